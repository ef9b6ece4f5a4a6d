// The window on the real printing stack: a private CUPS server whose default
// printer is a cups-pdf queue. A click on a count button prints sheets as
// jobs; the printer setup dialog chooses the printer and page of later runs.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include <QLineEdit>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include "CupsTestServer.h"

#include "GlyphTable.h"
#include "MainWindow.h"
#include "PdfProbe.h"
#include "RunTargets.h"
#include "SpinEdit.h"
#include "Translations.h"
#include "WindowDriver.h"
#include "WindowRecording.h"

using namespace torimoa;
using namespace torimoa::test;

namespace {

// Answers the modal dialogs that open while it lives, one step per dialog in
// the order given. Every action is queued, so a step that opens another
// dialog returns at once and the next step can answer that one.
class DialogScript {
 public:
  struct Step {
    const char* dialogClass;
    std::function<void(QWidget& dialog)> act;
  };

  explicit DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (next_ < steps_.size() && dialog != nullptr && dialog->isVisible() &&
          dialog->inherits(steps_[next_].dialogClass)) {
        steps_[next_++].act(*dialog);
      }
    });
    timer_.start(50);
  }
  bool done() const { return next_ == steps_.size(); }

 private:
  QTimer timer_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

void Queue(QObject* object, const char* method) {
  QMetaObject::invokeMethod(object, method, Qt::QueuedConnection);
}

// The steps that open the printer's properties from the print dialog, turn the
// page to landscape there and confirm the properties.
std::vector<DialogScript::Step> TurnToLandscape() {
  return {
      {"QPrintDialog",
       [](QWidget& dialog) {
         auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
         QVERIFY(properties != nullptr && properties->isEnabled());
         Queue(properties, "click");
       }},
      {"QPrintPropertiesDialog",
       [](QWidget& dialog) {
         auto* landscape = dialog.findChild<QRadioButton*>(QStringLiteral("landscape"));
         QVERIFY(landscape != nullptr);
         landscape->click();
         Queue(&dialog, "accept");
       }},
  };
}

// The last step: the print dialog closed by its own buttons, the one that
// confirms captioned "OK", since this dialog prints nothing.
DialogScript::Step Finish(bool confirm) {
  return {"QPrintDialog", [confirm](QWidget& dialog) {
            auto* box = dialog.findChild<QDialogButtonBox*>();
            QVERIFY(box != nullptr);
            QPushButton* ok = box->button(QDialogButtonBox::Ok);
            QVERIFY(ok != nullptr);
            QCOMPARE(ok->text(), QStringLiteral("OK"));
            Queue(confirm ? ok : box->button(QDialogButtonBox::Cancel), "click");
          }};
}

}  // namespace

class TestWindowPrinting : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  static QPushButton& button(QWidget& window, const char* name) {
    auto* widget = window.findChild<QPushButton*>(QString::fromLatin1(name));
    if (widget == nullptr) {
      qFatal("no button %s", name);
    }
    return *widget;
  }

 private slots:
  void initTestCase() {
    if (!CupsTestServer::configured()) {
      QSKIP("needs the private CUPS server of the test fixture");
    }
    // As the program does at start: Qt's dialogs speak Japanese.
    QVERIFY(InstallJapaneseTranslations(*QCoreApplication::instance()));
    QVERIFY(dir_.isValid());
  }

  void init() { CupsTestServer::clearOut(); }

  // A real click with two sheets and answers: two jobs, one page each, on the
  // default printer.
  void aClickPrintsOneJobPerSheetOnTheDefaultPrinter() {
    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.printer().printerName(), CupsTestServer::queue());

    TypeInto(*window.findChild<SpinEdit*>(QStringLiteral("sheetCount")), QStringLiteral("2"));
    QTest::mouseClick(window.findChild<QCheckBox*>(QStringLiteral("withAnswers")), Qt::LeftButton);
    const MessageCatcher messages;
    QTest::mouseClick(&button(window, "int-muldiv-10"), Qt::LeftButton);
    QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
    QCOMPARE(window.statusMark(), StatusMark::Idle);

    QVERIFY(CupsTestServer::waitUntilIdle(CupsTestServer::queue()));
    const QStringList files = CupsTestServer::arrived();
    QCOMPARE(files.size(), 2);
    for (const QString& file : files) {
      const PdfInfo info = ReadPdfInfo(file);
      QCOMPARE(info.pages, 1);
      // A4 portrait, as the window starts.
      QVERIFY2(qAbs(info.pageSizePoints.width() - 595.0) < 2.0, qPrintable(file));
      QVERIFY2(qAbs(info.pageSizePoints.height() - 842.0) < 2.0, qPrintable(file));
      // Something was drawn in the answer band at the bottom of the page.
      const QImage page = RasterisePage(file, 1, 50);
      QVERIFY(!page.isNull());
      QVERIFY(InkIn(page, QRect(0, page.height() * 4 / 5, page.width(), page.height() / 5)) > 0);
    }
  }

  void printerSetup_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancelled") << false;
    QTest::newRow("accepted") << true;
  }

  // The dialog turns the page to landscape; only a confirmed dialog changes
  // the page of the next run.
  void printerSetup() {
    QFETCH(bool, accept);
    Recording recording;
    MainWindow window(RecordInto(recording));
    window.show();

    QTest::mouseClick(&button(window, "int-addsub-10"), Qt::LeftButton);
    QCOMPARE(recording.runs.size(), std::size_t{1});
    const PageSize before = recording.runs[0]->page();
    QVERIFY(before.width > 0 && before.width < before.height);

    std::vector<DialogScript::Step> steps = TurnToLandscape();
    steps.push_back(Finish(accept));
    const DialogScript script(std::move(steps));
    QTest::mouseClick(&button(window, "printerSetup"), Qt::LeftButton);
    QVERIFY(script.done());
    // The dialog starts no printing.
    QCOMPARE(recording.runs.size(), std::size_t{1});

    QTest::mouseClick(&button(window, "int-addsub-10"), Qt::LeftButton);
    QCOMPARE(recording.runs.size(), std::size_t{2});
    const PageSize after = recording.runs[1]->page();
    if (accept) {
      QCOMPARE(after.width, before.height);
      QCOMPARE(after.height, before.width);
    } else {
      QCOMPARE(after, before);
    }
  }

  // Choosing a printer that refuses jobs: the next press says which printer
  // failed and why, and nothing arrives.
  void aChosenPrinterThatFailsIsNamed() {
    MainWindow window;
    window.show();
    const QString refusing = CupsTestServer::refusingQueue();
    const DialogScript script({
        {"QPrintDialog",
         [&refusing](QWidget& dialog) {
           auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
           QVERIFY(printers != nullptr);
           const int index = printers->findText(refusing);
           QVERIFY(index >= 0);
           printers->setCurrentIndex(index);
           Queue(&dialog, "accept");
         }},
    });
    QTest::mouseClick(&button(window, "printerSetup"), Qt::LeftButton);
    QVERIFY(script.done());
    QCOMPARE(window.printer().printerName(), refusing);

    const MessageCatcher messages;
    QTest::mouseClick(&button(window, "dec-addsub-10"), Qt::LeftButton);
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts()[0].contains(QStringLiteral("「%1」").arg(refusing)),
             qPrintable(messages.texts()[0]));
    QCOMPARE(window.statusMark(), StatusMark::Idle);
    QVERIFY(CupsTestServer::waitUntilIdle(CupsTestServer::queue()));
    QVERIFY(CupsTestServer::arrived().isEmpty());
  }

  // The setup dialog is Japanese, Qt's own words in it too.
  void setupDialogSpeaksJapanese() {
    MainWindow window;
    window.show();
    QString title;
    QString cancel;
    QStringList offered;
    const DialogScript script(
        {{"QPrintDialog", [&](QWidget& dialog) {
            title = dialog.windowTitle();
            // Only what a press honours is offered.
            for (const char* name : {"copies", "gbPrintRange", "reverse", "duplex"}) {
              auto* w = dialog.findChild<QWidget*>(QString::fromLatin1(name));
              if (w != nullptr && !w->isHidden()) {
                offered << QString::fromLatin1(name);
              }
            }
            auto* box = dialog.findChild<QDialogButtonBox*>();
            QVERIFY(box != nullptr);
            cancel = box->button(QDialogButtonBox::Cancel)->text();
            Queue(&dialog, "reject");
          }}});
    QTest::mouseClick(&button(window, "printerSetup"), Qt::LeftButton);
    QVERIFY(script.done());
    QCOMPARE(title, QStringLiteral("プリンタ設定"));
    QCOMPARE(cancel, QStringLiteral("キャンセル"));
    QCOMPARE(offered, QStringList{QStringLiteral("copies")});
  }

  // プリンタ設定 may choose a PDF file instead of a printer: a press then
  // writes one PDF, a page per sheet (each as many times as the copies ask),
  // the dialog opens on that choice again, and an existing file is replaced
  // only when the user says so.
  void printToFileFromTheSetup_data() {
    QTest::addColumn<int>("copies");
    QTest::newRow("one copy") << 1;
    QTest::newRow("two copies") << 2;
  }

  void printToFileFromTheSetup() {
    QFETCH(int, copies);
    MainWindow window;
    window.show();
    const QString file = dir_.filePath(QStringLiteral("chosen-%1.pdf").arg(copies));
    const DialogScript choose(
        {{"QPrintDialog", [&](QWidget& dialog) {
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            printers->setCurrentIndex(printers->count() - 1);
            dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
            dialog.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(copies);
            Queue(&dialog, "accept");
          }}});
    QTest::mouseClick(&button(window, "printerSetup"), Qt::LeftButton);
    QVERIFY(choose.done());
    QVERIFY(PrintsToFile(window.printer()));

    TypeInto(*window.findChild<SpinEdit*>(QStringLiteral("sheetCount")), QStringLiteral("3"));
    {
      const MessageCatcher messages;
      QTest::mouseClick(&button(window, "int-addsub-10"), Qt::LeftButton);
      QCOMPARE(messages.texts().size(), 1);
      QVERIFY2(messages.texts()[0].contains(QStringLiteral("保存しました")),
               qPrintable(messages.texts()[0]));
    }
    QCOMPARE(ReadPdfInfo(file).pages, 3 * copies);
    QCOMPARE(CupsTestServer::arrived(), QStringList());

    int shown = -1;
    int fileEntry = -2;
    QString name;
    const DialogScript reopen(
        {{"QPrintDialog", [&](QWidget& dialog) {
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            shown = printers->currentIndex();
            fileEntry = printers->count() - 1;
            name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->text();
            Queue(&dialog, "accept");
          }}});
    QTest::mouseClick(&button(window, "printerSetup"), Qt::LeftButton);
    QVERIFY(reopen.done());
    QCOMPARE(shown, fileEntry);
    QCOMPARE(name, file);
    QCOMPARE(window.printer().outputFileName(), file);

    // The file is there now: the next press asks, and キャンセル keeps it.
    const QDateTime written = QFileInfo(file).lastModified();
    QString asked;
    const ModalAnswerer<QMessageBox> keep([&asked](QMessageBox& box) {
      asked = box.text();
      for (QAbstractButton* choice : box.buttons()) {
        if (choice->text() == QStringLiteral("キャンセル")) {
          choice->click();
        }
      }
    });
    QTest::mouseClick(&button(window, "int-addsub-10"), Qt::LeftButton);
    QVERIFY2(asked.contains(QStringLiteral("置き換え")), qPrintable(asked));
    QCOMPARE(keep.answered(), 1);
    QCOMPARE(QFileInfo(file).lastModified(), written);
    QCOMPARE(window.statusMark(), StatusMark::Idle);
  }

  // A long run on the real server, stopped from its progress dialog: the
  // sheets sent before the stop arrive as whole jobs, nothing is held, and
  // the message counts them right.
  void stoppingALongRunKeepsWhatWasSent() {
    MainWindow window;
    window.show();
    TypeInto(*window.findChild<SpinEdit*>(QStringLiteral("sheetCount")), QStringLiteral("200"));
    const ModalAnswerer<QProgressDialog> stop([](QProgressDialog& dialog) {
      auto* cancel = dialog.findChild<QPushButton*>();
      QVERIFY(cancel != nullptr);
      QCOMPARE(cancel->text(), QStringLiteral("キャンセル"));
      cancel->click();
    });
    const MessageCatcher messages;
    QTest::mouseClick(&button(window, "int-addsub-5"), Qt::LeftButton);
    QCOMPARE(stop.answered(), 1);
    QCOMPARE(messages.texts().size(), 1);
    const auto sent =
        QRegularExpression(QStringLiteral("(\\d+)枚は印刷に回しました")).match(messages.texts()[0]);
    QVERIFY2(sent.hasMatch(), qPrintable(messages.texts()[0]));
    QVERIFY(CupsTestServer::waitUntilIdle(CupsTestServer::queue()));
    const QStringList files = CupsTestServer::arrived();
    QCOMPARE(files.size(), sent.captured(1).toInt());
    QVERIFY(files.size() > 0 && files.size() < 200);
    for (const QString& file : {files.constFirst(), files.constLast()}) {
      QCOMPARE(ReadPdfInfo(file).pages, 1);
    }
    QCOMPARE(window.statusMark(), StatusMark::Idle);
  }

  // A stopped queue takes the jobs and holds them: the press says they wait
  // until the printer is resumed, and is not a failure.
  void stoppedQueueHoldsTheJobsAndSaysSo() {
    const QString queue = CupsTestServer::queue();
    QVERIFY(CupsTestServer::run(QStringLiteral("cupsdisable"), {queue}));
    const auto resume =
        qScopeGuard([&queue] { CupsTestServer::run(QStringLiteral("cupsenable"), {queue}); });
    MainWindow window;
    window.show();
    TypeInto(*window.findChild<SpinEdit*>(QStringLiteral("sheetCount")), QStringLiteral("2"));
    QString text;
    bool warning = true;
    const ModalAnswerer<QMessageBox> told([&](QMessageBox& box) {
      text = box.text();
      warning = box.icon() == QMessageBox::Warning;
      box.accept();
    });
    QTest::mouseClick(&button(window, "int-addsub-10"), Qt::LeftButton);
    QVERIFY2(text.contains(QStringLiteral("一時停止")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("再開")), qPrintable(text));
    QVERIFY(!warning);
    const auto waiting =
        CupsTestServer::run(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
    QVERIFY(waiting);
    QCOMPARE(waiting->trimmed().split('\n').size(), 2);
    QVERIFY(CupsTestServer::run(QStringLiteral("cupsenable"), {queue}));
    QVERIFY(CupsTestServer::waitUntilIdle(queue));
    QCOMPARE(CupsTestServer::arrived().size(), 2);
  }
};

QTEST_MAIN(TestWindowPrinting)
#include "tst_windowprinting.moc"
