// The window on the real printing stack: a private CUPS server whose default
// printer is a cups-pdf queue. A click on a count button prints sheets as
// jobs; the printer setup dialog chooses the printer and page of later runs.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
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
#include "PrinterSetupDialog.h"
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

constexpr const char* kSetupDialog = "torimoa::PrinterSetupDialog";

template <typename T>
T& Child(QWidget& dialog, const char* name) {
  auto* child = dialog.findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr) {
    qFatal("no %s in the dialog", name);
  }
  return *child;
}

// Chooses the entry of `list` whose data is `value`, as a user does.
void ChooseData(QComboBox& list, const QVariant& value) {
  const int index = list.findData(value);
  QVERIFY2(index >= 0, qPrintable(value.toString()));
  list.setCurrentIndex(index);
  emit list.activated(index);
}

// Chooses the paper of that id in the setup dialog's list.
void ChoosePaper(QWidget& dialog, QPageSize::PageSizeId id) {
  auto& papers = Child<QComboBox>(dialog, "paperList");
  for (int i = 0; i < papers.count(); ++i) {
    if (papers.itemData(i).value<QPageSize>().id() == id) {
      papers.setCurrentIndex(i);
      emit papers.activated(i);
      return;
    }
  }
  QFAIL("the paper is not offered");
}

// The setup dialog closed by its own buttons: OK (it prints nothing) or キャンセル.
void Finish(QWidget& dialog, bool confirm) {
  auto* box = dialog.findChild<QDialogButtonBox*>();
  QVERIFY(box != nullptr);
  QPushButton* ok = box->button(QDialogButtonBox::Ok);
  QPushButton* cancel = box->button(QDialogButtonBox::Cancel);
  QVERIFY(ok != nullptr && cancel != nullptr);
  QCOMPARE(ok->text(), QStringLiteral("OK"));
  QCOMPARE(cancel->text(), QStringLiteral("キャンセル"));
  Queue(confirm ? ok : cancel, "click");
}

// Answers the large-run question with the button captioned `answer` (or with
// Escape when it is empty), keeping its text, and every other message box
// with OK, keeping its text.
class LargeRunAnswer {
 public:
  explicit LargeRunAnswer(QString answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) {
        return;
      }
      if (box->objectName() != QStringLiteral("LargeRunQuestion")) {
        messages_ << box->text();
        box->accept();
        return;
      }
      questions_ << box->text();
      if (answer_.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
      }
      for (QAbstractButton* choice : box->buttons()) {
        if (choice->text() == answer_) {
          choice->click();
          return;
        }
      }
      qFatal("no button %s", qPrintable(answer_));
    });
    timer_.start(20);
  }
  const QStringList& questions() const { return questions_; }
  const QStringList& messages() const { return messages_; }

 private:
  QString answer_;
  QTimer timer_;
  QStringList questions_;
  QStringList messages_;
};

// JIS B5 in points.
constexpr double kB5Short = 515.9;
constexpr double kB5Long = 728.5;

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

  void init() {
    CupsTestServer::clearOut();
    // Every window starts as at the first start: nothing kept.
    QFile::remove(KeptSettings().fileName());
  }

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

    const DialogScript script({{kSetupDialog, [accept](QWidget& dialog) {
                                  Child<QRadioButton>(dialog, "landscape").click();
                                  Finish(dialog, accept);
                                }}});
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
        {kSetupDialog,
         [&refusing](QWidget& dialog) {
           ChooseData(Child<QComboBox>(dialog, "printerList"), refusing);
           Finish(dialog, true);
         }},
    });
    QTest::mouseClick(&button(window, "printerSetup"), Qt::LeftButton);
    QVERIFY(script.done());
    QCOMPARE(window.printer().printerName(), refusing);

    // First the offer of a PDF (not taken here), then what failed.
    const MessageCatcher messages;
    QTest::mouseClick(&button(window, "dec-addsub-10"), Qt::LeftButton);
    QCOMPARE(messages.texts().size(), 2);
    QVERIFY2(messages.texts()[0].contains(QStringLiteral("「%1」").arg(refusing)) &&
                 messages.texts()[0].contains(QStringLiteral("「PDFに保存」")),
             qPrintable(messages.texts()[0]));
    QVERIFY2(messages.texts()[1].contains(QStringLiteral("「%1」").arg(refusing)),
             qPrintable(messages.texts()[1]));
    QCOMPARE(window.statusMark(), StatusMark::Idle);
    QVERIFY(CupsTestServer::waitUntilIdle(CupsTestServer::queue()));
    QVERIFY(CupsTestServer::arrived().isEmpty());
  }

  // The setup dialog is Japanese: its title, every caption, every printer
  // entry it adds, its buttons. It lists every queue by its description, the
  // default first, and the PDF file last; a queue offers its own paper sizes.
  void setupDialogSpeaksJapanese() {
    MainWindow window;
    window.show();
    QString title;
    QStringList captions;
    QStringList printers;
    QStringList queues;
    QStringList queuePapers;
    QStringList allQueuePapers;
    QStringList pdfPapers;
    const DialogScript script({{kSetupDialog, [&](QWidget& dialog) {
                                  title = dialog.windowTitle();
                                  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                                    captions << label->text();
                                  }
                                  for (const QAbstractButton* button :
                                       dialog.findChildren<QAbstractButton*>()) {
                                    captions << button->text();
                                  }
                                  auto& list = Child<QComboBox>(dialog, "printerList");
                                  for (int i = 0; i < list.count(); ++i) {
                                    printers << list.itemText(i);
                                    queues << list.itemData(i).toString();
                                  }
                                  auto& papers = Child<QComboBox>(dialog, "paperList");
                                  for (int i = 0; i < papers.count(); ++i) {
                                    queuePapers << papers.itemText(i);
                                  }
                                  // The rest of the queue's sizes, on asking.
                                  emit papers.activated(papers.count() - 1);
                                  papers.hidePopup();
                                  for (int i = 0; i < papers.count(); ++i) {
                                    allQueuePapers << papers.itemText(i);
                                  }
                                  list.setCurrentIndex(list.count() - 1);
                                  for (int i = 0; i < papers.count(); ++i) {
                                    pdfPapers << papers.itemText(i);
                                  }
                                  Finish(dialog, false);
                                }}});
    QTest::mouseClick(&button(window, "printerSetup"), Qt::LeftButton);
    QVERIFY(script.done());
    QCOMPARE(title, QStringLiteral("プリンタ設定"));
    for (const QString& caption : captions) {
      QString rest = caption;
      rest.remove(QStringLiteral("OK")).remove(QStringLiteral("PDF"));
      QVERIFY2(!rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(caption));
    }
    QVERIFY(captions.contains(QStringLiteral("縦")) && captions.contains(QStringLiteral("横")));
    QVERIFY(captions.contains(QStringLiteral("印刷部数")));
    QVERIFY(captions.contains(QStringLiteral("用紙の大きさ")));
    // The fixture's queues, the default first, and the file last.
    QCOMPARE(queues.constFirst(), CupsTestServer::queue());
    for (const QString& queue : {CupsTestServer::refusingQueue(), CupsTestServer::holdingQueue()}) {
      QVERIFY2(queues.contains(queue), qPrintable(queues.join(',')));
    }
    QCOMPARE(printers.constLast(), QStringLiteral("PDFファイルに保存"));
    QVERIFY(queues.constLast().isEmpty());
    // The sizes a school uses first, in its words, and the queue's many
    // others behind one entry that brings them all; a PDF's five.
    QVERIFY2(queuePapers.size() <= 8, qPrintable(queuePapers.join(',')));
    QVERIFY2(queuePapers.constFirst().startsWith(QStringLiteral("A4（210×297mm）")),
             qPrintable(queuePapers.join(',')));
    for (const QString& paper :
         {QStringLiteral("B5（182×257mm）"), QStringLiteral("A3（297×420mm）"),
          QStringLiteral("B4（257×364mm）"), QStringLiteral("A5（148×210mm）")}) {
      QVERIFY2(queuePapers.contains(paper), qPrintable(paper + ':' + queuePapers.join(',')));
    }
    QCOMPARE(queuePapers.constLast(), QStringLiteral("その他の用紙…"));
    QVERIFY2(allQueuePapers.size() > 10, qPrintable(allQueuePapers.join(',')));
    QCOMPARE(allQueuePapers.mid(0, queuePapers.size() - 1),
             queuePapers.mid(0, queuePapers.size() - 1));
    QVERIFY(!allQueuePapers.contains(QStringLiteral("その他の用紙…")));
    QCOMPARE(pdfPapers,
             (QStringList{QStringLiteral("A4（210×297mm）"), QStringLiteral("B5（182×257mm）"),
                          QStringLiteral("A3（297×420mm）"), QStringLiteral("レター（216×279mm）"),
                          QStringLiteral("リーガル（216×356mm）")}));
  }

  // B5 and 横 chosen in プリンタ設定 give B5 landscape sheets: on the queue
  // (the jobs' PDFs) and in a PDF file; the dialog reopens on that choice.
  void paperAndOrientationFromTheSetup_data() {
    QTest::addColumn<bool>("toFile");
    QTest::newRow("on the queue") << false;
    QTest::newRow("in a PDF") << true;
  }

  void paperAndOrientationFromTheSetup() {
    QFETCH(bool, toFile);
    MainWindow window;
    window.show();
    const QString file = dir_.filePath(QStringLiteral("b5.pdf"));
    QFile::remove(file);
    const DialogScript choose({{kSetupDialog, [&](QWidget& dialog) {
                                  auto& list = Child<QComboBox>(dialog, "printerList");
                                  if (toFile) {
                                    list.setCurrentIndex(list.count() - 1);
                                    Child<QLineEdit>(dialog, "pdfFile").setText(file);
                                  }
                                  ChoosePaper(dialog, QPageSize::JisB5);
                                  Child<QRadioButton>(dialog, "landscape").click();
                                  Finish(dialog, true);
                                }}});
    QTest::mouseClick(&button(window, "printerSetup"), Qt::LeftButton);
    QVERIFY(choose.done());

    TypeInto(*window.findChild<SpinEdit*>(QStringLiteral("sheetCount")), QStringLiteral("2"));
    {
      const MessageCatcher messages;
      QTest::mouseClick(&button(window, "frac-addsub-10"), Qt::LeftButton);
      QCOMPARE(messages.texts().size(), toFile ? 1 : 0);
    }
    QStringList pages;
    if (toFile) {
      pages << file;
      QCOMPARE(ReadPdfInfo(file).pages, 2);
    } else {
      QVERIFY(CupsTestServer::waitUntilIdle(CupsTestServer::queue()));
      pages = CupsTestServer::arrived();
      QCOMPARE(pages.size(), 2);
    }
    for (const QString& page : pages) {
      const QSizeF size = ReadPdfInfo(page).pageSizePoints;
      // The file's pages are B5 turned. The queue puts the turned sheet on B5
      // paper as it is fed (cups-pdf writes the page upright with the content
      // turned), so there the paper is B5 either way round.
      const double across = toFile ? size.width() : std::max(size.width(), size.height());
      const double down = toFile ? size.height() : std::min(size.width(), size.height());
      // The fixture's driver rounds B5 to 518 x 727 points.
      QVERIFY2(qAbs(across - kB5Long) < 3.0, qPrintable(page));
      QVERIFY2(qAbs(down - kB5Short) < 3.0, qPrintable(page));
    }
    // The sheets were laid out on B5 landscape: wider than high, at the
    // sheets' 600 dots per inch.
    const QPageLayout layout = window.printer().pageLayout();
    QCOMPARE(layout.orientation(), QPageLayout::Landscape);
    QCOMPARE(layout.pageSize().id(), QPageSize::JisB5);
    if (!toFile) {
      QVERIFY(window.printer().width() > window.printer().height());
    }

    // Opened again, the dialog shows what the runs do now.
    QString paper;
    bool landscape = false;
    QString queue = QStringLiteral("unread");
    const DialogScript reopen(
        {{kSetupDialog, [&](QWidget& dialog) {
            paper = Child<QComboBox>(dialog, "paperList").currentText();
            landscape = Child<QRadioButton>(dialog, "landscape").isChecked();
            queue = Child<QComboBox>(dialog, "printerList").currentData().toString();
            Finish(dialog, false);
          }}});
    QTest::mouseClick(&button(window, "printerSetup"), Qt::LeftButton);
    QVERIFY(reopen.done());
    QCOMPARE(paper, QStringLiteral("B5（182×257mm）"));
    QVERIFY(landscape);
    QCOMPARE(queue, toFile ? QString() : CupsTestServer::queue());
  }

  // The PDF entry proposes a file named for the moment in the documents
  // folder, as the run without a printer does, and says when it exists.
  void pdfChoiceProposesTheDocumentsFolder() {
    MainWindow window;
    window.show();
    QString proposed;
    bool rowShown = false;
    QString note = QStringLiteral("unread");
    QString existingNote;
    const QString existing = dir_.filePath(QStringLiteral("there.pdf"));
    QFile there(existing);
    QVERIFY(there.open(QIODevice::WriteOnly));
    there.close();
    const DialogScript script({{kSetupDialog, [&](QWidget& dialog) {
                                  auto& list = Child<QComboBox>(dialog, "printerList");
                                  list.setCurrentIndex(list.count() - 1);
                                  proposed = Child<QLineEdit>(dialog, "pdfFile").text();
                                  rowShown = Child<QLineEdit>(dialog, "pdfFile").isVisible();
                                  note = Child<QLabel>(dialog, "pdfFileNote").text();
                                  Child<QLineEdit>(dialog, "pdfFile").setText(existing);
                                  existingNote = Child<QLabel>(dialog, "pdfFileNote").text();
                                  Finish(dialog, false);
                                }}});
    const QDateTime before = QDateTime::currentDateTime();
    QTest::mouseClick(&button(window, "printerSetup"), Qt::LeftButton);
    QVERIFY(script.done());
    QVERIFY(rowShown);
    const QFileInfo info(proposed);
    QCOMPARE(info.absolutePath(), QDir(DocumentsFolder()).absolutePath());
    QVERIFY2(QRegularExpression(QStringLiteral("^トリモア-\\d{8}-\\d{4}\\.pdf$"))
                 .match(info.fileName())
                 .hasMatch(),
             qPrintable(proposed));
    QVERIFY(info.fileName() == DefaultPdfName(before) ||
            info.fileName() == DefaultPdfName(QDateTime::currentDateTime()));
    QVERIFY(note.isEmpty());
    QVERIFY2(existingNote.contains(QStringLiteral("置き換えて")), qPrintable(existingNote));
    // Cancelled: the runs still go to the printer.
    QVERIFY(!PrintsToFile(window.printer()));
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
    const DialogScript choose({{kSetupDialog, [&](QWidget& dialog) {
                                  auto& printers = Child<QComboBox>(dialog, "printerList");
                                  printers.setCurrentIndex(printers.count() - 1);
                                  Child<QLineEdit>(dialog, "pdfFile").setText(file);
                                  Child<QSpinBox>(dialog, "copies").setValue(copies);
                                  Finish(dialog, true);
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
    int copiesShown = 0;
    const DialogScript reopen({{kSetupDialog, [&](QWidget& dialog) {
                                  auto& printers = Child<QComboBox>(dialog, "printerList");
                                  shown = printers.currentIndex();
                                  fileEntry = printers.count() - 1;
                                  name = Child<QLineEdit>(dialog, "pdfFile").text();
                                  copiesShown = Child<QSpinBox>(dialog, "copies").value();
                                  Finish(dialog, true);
                                }}});
    QTest::mouseClick(&button(window, "printerSetup"), Qt::LeftButton);
    QVERIFY(reopen.done());
    QCOMPARE(shown, fileEntry);
    QCOMPARE(name, file);
    QCOMPARE(copiesShown, copies);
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
  // queue keeps none of the run's jobs; the sheets that print all the same
  // arrive whole, and the message counts them as the server does.
  void stoppingALongRunWithdrawsWhatTheQueueHolds_data() {
    QTest::addColumn<bool>("holding");
    QTest::newRow("jobs printing as they come") << false;
    QTest::newRow("jobs held by a stopped queue") << true;
  }

  void stoppingALongRunWithdrawsWhatTheQueueHolds() {
    QFETCH(bool, holding);
    const QString queue = holding ? CupsTestServer::holdingQueue() : CupsTestServer::queue();
    const auto clean = qScopeGuard([&queue] { CupsTestServer::cancelAll(queue); });
    const QList<int> before = CupsTestServer::waitingJobs(queue);
    MainWindow window;
    window.show();
    window.printer().setPrinterName(queue);
    TypeInto(*window.findChild<SpinEdit*>(QStringLiteral("sheetCount")), QStringLiteral("200"));
    const ModalAnswerer<QProgressDialog> stop([](QProgressDialog& dialog) {
      auto* cancel = dialog.findChild<QPushButton*>();
      QVERIFY(cancel != nullptr);
      QCOMPARE(cancel->text(), QStringLiteral("キャンセル"));
      cancel->click();
    });
    const LargeRunAnswer answer(QStringLiteral("印刷"));
    QTest::mouseClick(&button(window, "int-addsub-5"), Qt::LeftButton);
    QCOMPARE(answer.questions(),
             QStringList{QStringLiteral("200枚を印刷します。よろしいですか？")});
    QCOMPARE(stop.answered(), 1);
    QCOMPARE(answer.messages().size(), 1);
    const QString& text = answer.messages()[0];
    if (holding) {
      // Nothing of the run waits in the queue any more.
      QCOMPARE(CupsTestServer::waitingJobs(queue), before);
      QCOMPARE(text, QStringLiteral(
                         "印刷を中止しました。\n200枚とも取り消したので、1枚も印刷されません。"));
      QCOMPARE(CupsTestServer::arrived(), QStringList());
    } else {
      const auto counts =
          QRegularExpression(
              QStringLiteral("^印刷を中止しました。\n(\\d+)枚は印刷済み（または印刷中）です。"
                             "残りの(\\d+)枚は取り消しました。$"))
              .match(text);
      QVERIFY2(counts.hasMatch(), qPrintable(text));
      QCOMPARE(counts.captured(1).toInt() + counts.captured(2).toInt(), 200);
      QVERIFY(CupsTestServer::waitUntilIdle(queue));
      const QStringList files = CupsTestServer::arrived();
      QCOMPARE(files.size(), counts.captured(1).toInt());
      QVERIFY(files.size() > 0 && files.size() < 200);
      for (const QString& file : {files.constFirst(), files.constLast()}) {
        QCOMPARE(ReadPdfInfo(file).pages, 1);
      }
    }
    QCOMPARE(window.statusMark(), StatusMark::Idle);
  }

  // More than 100 sheets to a printer: the window asks first. キャンセル (or
  // Escape) sends nothing and says nothing more; 100 sheets, or a PDF, are
  // not asked about.
  void aLargeRunAsksFirst_data() {
    QTest::addColumn<int>("sheets");
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("sent");
    QTest::newRow("101, キャンセル") << 101 << false << QStringLiteral("キャンセル") << 0;
    QTest::newRow("101, Escape") << 101 << false << QString() << 0;
    QTest::newRow("101, 印刷") << 101 << false << QStringLiteral("印刷") << 101;
    QTest::newRow("100: not asked") << 100 << false << QString() << 100;
    QTest::newRow("101 into a PDF: not asked") << 101 << true << QString() << 101;
  }

  void aLargeRunAsksFirst() {
    QFETCH(int, sheets);
    QFETCH(bool, toFile);
    QFETCH(QString, answer);
    QFETCH(int, sent);
    const QString queue = CupsTestServer::holdingQueue();
    const auto clean = qScopeGuard([&queue] { CupsTestServer::cancelAll(queue); });
    const QList<int> before = CupsTestServer::waitingJobs(queue);
    const QString file = dir_.filePath(QStringLiteral("large.pdf"));
    QFile::remove(file);
    MainWindow window;
    window.show();
    if (toFile) {
      window.printer().setOutputFileName(file);
    } else {
      window.printer().setPrinterName(queue);
    }
    window.findChild<SpinEdit*>(QStringLiteral("sheetCount"))->setValue(sheets);
    const LargeRunAnswer answering(answer);
    QTest::mouseClick(&button(window, "int-addsub-5"), Qt::LeftButton);
    const bool asked = sheets > 100 && !toFile;
    QCOMPARE(answering.questions().size(), asked ? 1 : 0);
    if (toFile) {
      QCOMPARE(ReadPdfInfo(file).pages, sent);
      return;
    }
    // A stopped queue says so after the run; a declined run says nothing.
    QCOMPARE(answering.messages().size(), sent > 0 ? 1 : 0);
    QCOMPARE(CupsTestServer::waitingJobs(queue).size(), before.size() + sent);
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
