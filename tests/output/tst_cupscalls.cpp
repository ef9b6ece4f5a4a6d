// Every call the program looks up in libcups is the library's function of
// that name: the look-up goes by the name written as text, which the
// compiler cannot hold against the member it fills (cupsServer and cupsUser,
// say, have the same type). This program links libcups itself to compare.

#include <QtTest>

#include <cups/cups.h>

#include "CupsLibrary.h"

using namespace torimoa;

namespace {

// One row: the address found for `name` and the one the linker gave `linked`;
// both of the member's own type.
template <typename Function>
void Row(const char* name, Function found, Function linked) {
  QTest::newRow(name) << reinterpret_cast<quintptr>(found) << reinterpret_cast<quintptr>(linked);
}

}  // namespace

class TestCupsCalls : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY2(Cups() != nullptr, CupsMissingReason().c_str()); }

  void eachCallIsTheLibrarysOwn_data() {
    QTest::addColumn<quintptr>("found");
    QTest::addColumn<quintptr>("linked");
    const CupsCalls& calls = *Cups();
    Row("cupsDoRequest", calls.cupsDoRequest, &::cupsDoRequest);
    Row("cupsLastError", calls.cupsLastError, &::cupsLastError);
    Row("cupsLastErrorString", calls.cupsLastErrorString, &::cupsLastErrorString);
    Row("cupsServer", calls.cupsServer, &::cupsServer);
    Row("cupsSetServer", calls.cupsSetServer, &::cupsSetServer);
    Row("cupsUser", calls.cupsUser, &::cupsUser);
    Row("cupsEncryption", calls.cupsEncryption, &::cupsEncryption);
    Row("cupsGetJobs2", calls.cupsGetJobs2, &::cupsGetJobs2);
    Row("cupsFreeJobs", calls.cupsFreeJobs, &::cupsFreeJobs);
    Row("cupsCancelJob2", calls.cupsCancelJob2, &::cupsCancelJob2);
    Row("ippNewRequest", calls.ippNewRequest, &::ippNewRequest);
    Row("ippDelete", calls.ippDelete, &::ippDelete);
    Row("ippAddString", calls.ippAddString, &::ippAddString);
    Row("ippAddStrings", calls.ippAddStrings, &::ippAddStrings);
    Row("ippAddInteger", calls.ippAddInteger, &::ippAddInteger);
    Row("ippAddBoolean", calls.ippAddBoolean, &::ippAddBoolean);
    Row("ippFindAttribute", calls.ippFindAttribute, &::ippFindAttribute);
    Row("ippFirstAttribute", calls.ippFirstAttribute, &::ippFirstAttribute);
    Row("ippNextAttribute", calls.ippNextAttribute, &::ippNextAttribute);
    Row("ippGetName", calls.ippGetName, &::ippGetName);
    Row("ippGetString", calls.ippGetString, &::ippGetString);
    Row("ippGetInteger", calls.ippGetInteger, &::ippGetInteger);
    Row("ippGetBoolean", calls.ippGetBoolean, &::ippGetBoolean);
    Row("ippGetCount", calls.ippGetCount, &::ippGetCount);
    Row("ippGetStatusCode", calls.ippGetStatusCode, &::ippGetStatusCode);
    Row("ippErrorString", calls.ippErrorString, &::ippErrorString);
    Row("ippPort", calls.ippPort, &::ippPort);
    Row("httpAssembleURIf", calls.httpAssembleURIf, &::httpAssembleURIf);
    Row("httpAddrGetList", calls.httpAddrGetList, &::httpAddrGetList);
    Row("httpAddrFreeList", calls.httpAddrFreeList, &::httpAddrFreeList);
    Row("httpAddrFamily", calls.httpAddrFamily, &::httpAddrFamily);
    Row("httpAddrLength", calls.httpAddrLength, &::httpAddrLength);
    Row("httpConnect2", calls.httpConnect2, &::httpConnect2);
    Row("httpReconnect2", calls.httpReconnect2, &::httpReconnect2);
    Row("httpSetTimeout", calls.httpSetTimeout, &::httpSetTimeout);
    Row("httpClose", calls.httpClose, &::httpClose);
  }

  void eachCallIsTheLibrarysOwn() {
    QFETCH(quintptr, found);
    QFETCH(quintptr, linked);
    QVERIFY(found != 0);
    QCOMPARE(found, linked);
  }
};

QTEST_GUILESS_MAIN(TestCupsCalls)
#include "tst_cupscalls.moc"
