// The window on a print server that takes the connection and never answers
// (a laptop set up for the school's print server, opened at home), and on one
// over the network that nobody answers for: the press waits off the
// user-interface thread, shows "プリンタを確認しています…" with キャンセル,
// keeps the window going (a timer fires throughout), and ends in the offer to
// save a PDF instead, the same save dialog as without a printer.

#include <QtTest>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include "MainWindow.h"
#include "PdfProbe.h"
#include "RunTargets.h"
#include "SilentServer.h"
#include "SpinEdit.h"

using namespace torimoa;
using namespace torimoa::test;

namespace {

// Watches the modal dialogs and answers each as `answer` says, in order of
// appearance; keeps what each showed.
class DialogWatch {
 public:
  explicit DialogWatch(std::function<void(QWidget&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog != nullptr && dialog->isVisible() && dialog != last_) {
        last_ = dialog;
        seen_.push_back(dialog->objectName().isEmpty()
                            ? QString::fromLatin1(dialog->metaObject()->className())
                            : dialog->objectName());
        answer_(*dialog);
      }
    });
    timer_.start(20);
  }
  const QStringList& seen() const { return seen_; }

 private:
  std::function<void(QWidget&)> answer_;
  QTimer timer_;
  QPointer<QWidget> last_;
  QStringList seen_;
};

void Click(QAbstractButton* button) {
  QVERIFY(button != nullptr);
  QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
}

QAbstractButton* ButtonCaptioned(QWidget& dialog, const QString& caption) {
  for (auto* button : dialog.findChildren<QAbstractButton*>()) {
    if (button->text() == caption && button->isVisible()) {
      return button;
    }
  }
  return nullptr;
}

}  // namespace

class TestWindowServer : public QObject {
  Q_OBJECT

  QTemporaryDir home_;
  SilentServer silent_;
  QString pictures_;

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toLocal8Bit());
    QVERIFY(silent_.listening());
    // Every check runs on a new thread, which reads the server afresh.
    qputenv("CUPS_SERVER", silent_.name());
    pictures_ = qEnvironmentVariable("TORIMOA_SCREENSHOTS");
  }

  void silentServerOffersAPdf() {
    const QString file = home_.filePath(QStringLiteral("instead.pdf"));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<SpinEdit*>(QStringLiteral("sheetCount"))->setValue(2);

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(50);
    int ticksAtWaiting = -1;
    int ticksAtOffer = -1;
    QString waitingText;
    QString offerText;
    QStringList offerButtons;
    DialogWatch watch([&](QWidget& dialog) {
      if (auto* waiting = qobject_cast<QProgressDialog*>(&dialog)) {
        ticksAtWaiting = ticks;
        waitingText = waiting->labelText();
        QVERIFY(ButtonCaptioned(dialog, QStringLiteral("キャンセル")) != nullptr);
        if (!pictures_.isEmpty()) {
          window.window()->grab().save(pictures_ + QStringLiteral("/window-behind.png"));
          dialog.grab().save(pictures_ + QStringLiteral("/printer-check.png"));
        }
      } else if (dialog.objectName() == QStringLiteral("PdfInsteadBox")) {
        ticksAtOffer = ticks;
        auto& box = static_cast<QMessageBox&>(dialog);
        offerText = box.text() + box.informativeText();
        for (QAbstractButton* button : box.buttons()) {
          offerButtons << button->text();
        }
        if (!pictures_.isEmpty()) {
          dialog.grab().save(pictures_ + QStringLiteral("/pdf-instead.png"));
        }
        Click(ButtonCaptioned(dialog, QStringLiteral("PDFに保存")));
      } else if (auto* save = qobject_cast<QFileDialog*>(&dialog)) {
        auto* name = save->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setText(file);
        QMetaObject::invokeMethod(save, "accept", Qt::QueuedConnection);
      } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
      }
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("int-addsub-5")),
                      Qt::LeftButton);

    QCOMPARE(watch.seen().value(0), QStringLiteral("PrinterCheckDialog"));
    QCOMPARE(waitingText, QStringLiteral("プリンタを確認しています…"));
    QCOMPARE(watch.seen().value(1), QStringLiteral("PdfInsteadBox"));
    QCOMPARE(watch.seen().value(2), QStringLiteral("SavePdfDialog"));
    // The window went on while it waited: the timer kept firing.
    QVERIFY(ticksAtWaiting >= 0);
    QVERIFY2(ticksAtOffer > ticksAtWaiting + 1,
             qPrintable(QStringLiteral("%1 %2").arg(ticksAtWaiting).arg(ticksAtOffer)));
    QVERIFY2(offerText.contains(QString::fromLatin1(silent_.name())), qPrintable(offerText));
    QVERIFY2(offerText.contains(QStringLiteral("5秒待っても応答しませんでした")),
             qPrintable(offerText));
    QVERIFY2(offerText.contains(QStringLiteral("「PDFに保存」")), qPrintable(offerText));
    QCOMPARE(offerButtons.size(), 2);
    QVERIFY(offerButtons.contains(QStringLiteral("PDFに保存")));
    QVERIFY(offerButtons.contains(QStringLiteral("キャンセル")));
    QCOMPARE(ReadPdfInfo(file).pages, 2);
    QCOMPARE(window.statusMark(), StatusMark::Idle);
  }

  // キャンセル on the waiting dialog ends the press there: nothing more is
  // asked and nothing is printed.
  void cancelWhileWaitingPrintsNothing() {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DialogWatch watch([](QWidget& dialog) {
      if (qobject_cast<QProgressDialog*>(&dialog) != nullptr) {
        Click(ButtonCaptioned(dialog, QStringLiteral("キャンセル")));
      } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
      } else {
        QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection);
      }
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("frac-addsub-5")),
                      Qt::LeftButton);
    QCOMPARE(watch.seen(), QStringList{QStringLiteral("PrinterCheckDialog")});
    QCOMPARE(window.statusMark(), StatusMark::Idle);
  }

  // プリンタ設定 asks the server first too, and says why it cannot open.
  void printerSetupOnASilentServerSaysSo() {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString said;
    DialogWatch watch([&said, this](QWidget& dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        said = box->text();
        if (!pictures_.isEmpty()) {
          dialog.grab().save(pictures_ + QStringLiteral("/setup-trouble.png"));
        }
        QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
      }
    });
    window.openPrinterSetup();
    QCOMPARE(watch.seen(), (QStringList{QStringLiteral("PrinterCheckDialog"),
                                        QStringLiteral("PrinterSetupTroubleBox")}));
    QVERIFY2(said.contains(QStringLiteral("応答しませんでした")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("もう一度「プリンタ設定」を押してください")),
             qPrintable(said));
  }

  // No print service on this computer at all (libcups falls back to
  // localhost, where nothing listens): said so, in the teacher's words, and
  // the PDF offered at once; no word of a server.
  void noPrintServiceHereOffersAPdf() {
    const QByteArray closed = "localhost:" + ClosedPort().split(':').last();
    const QString offerText = OfferOfAPressWith(closed);
    QVERIFY2(offerText.startsWith(QString::fromUtf16(kNoPrinterHere)), qPrintable(offerText));
    QVERIFY2(!offerText.contains(QStringLiteral("サーバー")), qPrintable(offerText));
  }

  // A server over the network that nobody answers for is said to be
  // unreachable, with the same offer; no wait shows.
  void unreachableServerOffersAPdf() {
    const QByteArray closed = ClosedPort();
    const QString offerText = OfferOfAPressWith(closed);
    QVERIFY2(
        offerText.contains(QString::fromLatin1(closed) + QStringLiteral("」）につながりません")),
        qPrintable(offerText));
  }

 private:
  // A press with libcups pointed at `server`: the only dialog is the offer
  // of a PDF (declined), whose text this is.
  QString OfferOfAPressWith(const QByteArray& server) {
    qputenv("CUPS_SERVER", server);
    const auto back = qScopeGuard([this] { qputenv("CUPS_SERVER", silent_.name()); });
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
      return QStringLiteral("the window did not show");
    }
    QString offerText;
    DialogWatch watch([&offerText](QWidget& dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        offerText = box->text();
        Click(ButtonCaptioned(dialog, QStringLiteral("キャンセル")));
      } else {
        QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection);
      }
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("dec-addsub-5")),
                      Qt::LeftButton);
    if (watch.seen() != QStringList{QStringLiteral("PdfInsteadBox")}) {
      return QStringLiteral("dialogs seen: ") + watch.seen().join(QLatin1Char(','));
    }
    return offerText;
  }
};

QTEST_MAIN(TestWindowServer)
#include "tst_windowserver.moc"
