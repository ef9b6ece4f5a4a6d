/*
 * Lets the user choose where a run goes: a print queue or a PDF file, the paper size, the
 * orientation and the number of copies. PrinterChoice carries these settings: ChoiceOf reads one
 * from a QPrinter and ApplyChoice writes one back. The dialog lists the queues with the default
 * first, then one "PDFファイルに保存" entry whose data is an empty name. The file row is shown only for
 * that entry. Changing the queue calls showPrinter, which refills the paper list through
 * fillPapers. wantedPaper_ keeps the paper the user last picked, so it stays selected across
 * queues that offer an equivalent size. choice() reads the widgets back into a PrinterChoice.
 */
#include "PrinterSetupDialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "RunTargets.h"

namespace torimoa {
namespace {

// Pairs a Qt size id with the label the list shows for it.
struct PaperName {
  QPageSize::PageSizeId id;
  const char16_t* name;
};

// The sizes a Japanese school uses, first in the list and in these words;
// Japanese B sizes are JIS sizes.
constexpr std::array<PaperName, 10> kKnownPapers{{
    {QPageSize::A4, u"A4"},
    {QPageSize::JisB5, u"B5"},
    {QPageSize::A3, u"A3"},
    {QPageSize::JisB4, u"B4"},
    {QPageSize::A5, u"A5"},
    {QPageSize::B5, u"B5（ISO）"},
    {QPageSize::B4, u"B4（ISO）"},
    {QPageSize::Letter, u"レター"},
    {QPageSize::Legal, u"リーガル"},
    {QPageSize::Postcard, u"はがき"},
}};

// The first five entries of kKnownPapers (A4, B5, A3, B4, A5), so reordering that array changes
// which sizes count as common.
constexpr int kCommonPapers = 5;  // A4 to A5: offered first

// A queue's other sizes are listed at once when they are this few; more wait
// behind one entry.
constexpr int kShortRest = 2;
// The data of that entry.
constexpr char kMorePapers[] = "more";

// Sizes are matched by id, not by dimensions. Any size missing from kKnownPapers gives -1.
int KnownIndex(const QPageSize& paper) {
  for (std::size_t i = 0; i < kKnownPapers.size(); ++i) {
    if (kKnownPapers[i].id == paper.id()) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The queues by what their owners call them, the default first.
struct Queue {
  QString name;
  QString label;
};

// Each description is trimmed, and an empty one falls back to the queue's name. The default queue
// is prepended when it is met, so it ends up first whatever its place in Qt's list.
QList<Queue> Queues() {
  const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
  const QString fallback = QPrinterInfo::defaultPrinterName();
  QList<Queue> queues;
  for (const QPrinterInfo& info : printers) {
    QString label = info.description().trimmed();
    if (label.isEmpty()) {
      label = info.printerName();
    }
    const Queue queue{info.printerName(), label};
    if (info.printerName() == fallback) {
      queues.prepend(queue);
    } else {
      queues.append(queue);
    }
  }
  // Two queues described alike are told apart by their names.
  for (Queue& queue : queues) {
    // The count includes the queue itself, so any value above one means another queue has the same
    // label. A label that already is the queue's name gets no suffix.
    const auto same = std::count_if(queues.begin(), queues.end(),
                                    [&](const Queue& other) { return other.label == queue.label; });
    if (same > 1 && queue.label != queue.name) {
      queue.label += QStringLiteral("（%1）").arg(queue.name);
    }
  }
  return queues;
}

// The papers offered for a queue (none: a PDF file), the common ones first.
QList<QPageSize> PapersFor(const QString& queue) {
  // An empty queue name is the PDF entry.
  if (queue.isEmpty()) {
    return PdfPaperSizes();
  }
  QList<QPageSize> offered = QPrinterInfo::printerInfo(queue).supportedPageSizes();
  // A queue that reports no sizes is offered the PDF list, so the paper list is never empty.
  if (offered.isEmpty()) {
    return PdfPaperSizes();
  }
  // Common sizes rank by their place in kKnownPapers (0 to 4) and every other size ranks 5. The
  // stable sort keeps the queue's own order within a rank, so [Letter, A3, A4, Legal] becomes [A4,
  // A3, Letter, Legal].
  std::stable_sort(offered.begin(), offered.end(), [](const QPageSize& a, const QPageSize& b) {
    const int ka = KnownIndex(a);
    const int kb = KnownIndex(b);
    const int ra = ka >= 0 && ka < kCommonPapers ? ka : kCommonPapers;
    const int rb = kb >= 0 && kb < kCommonPapers ? kb : kCommonPapers;
    return ra < rb;
  });
  return offered;
}

// The name is built from the current time. The dialog computes it once, in its constructor, and
// keeps it in proposed_.
QString ProposedPdf() {
  return QDir(DocumentsFolder()).filePath(DefaultPdfName(QDateTime::currentDateTime()));
}

}  // namespace

QList<QPageSize> PdfPaperSizes() {
  return {QPageSize(QPageSize::A4), QPageSize(QPageSize::JisB5), QPageSize(QPageSize::A3),
          QPageSize(QPageSize::Letter), QPageSize(QPageSize::Legal)};
}

// A4 gives "A4（210×297mm）". An unknown size uses Qt's own name, and both dimensions are rounded to
// whole millimetres.
QString PaperLabel(const QPageSize& paper) {
  const int known = KnownIndex(paper);
  const QString name = known >= 0
                           ? QString::fromUtf16(kKnownPapers[static_cast<std::size_t>(known)].name)
                           : paper.name();
  const QSizeF mm = paper.size(QPageSize::Millimeter);
  return QStringLiteral("%1（%2×%3mm）").arg(name).arg(qRound(mm.width())).arg(qRound(mm.height()));
}

PrinterChoice ChoiceOf(const QPrinter& printer) {
  PrinterChoice choice;
  // Only one of file and printer is filled, according to whether the printer writes to a file.
  if (PrintsToFile(printer)) {
    choice.file = printer.outputFileName();
  } else {
    choice.printer = printer.printerName();
  }
  const QPageLayout layout = printer.pageLayout();
  // An invalid page size leaves choice.paper at its default.
  if (layout.pageSize().isValid()) {
    choice.paper = layout.pageSize();
  }
  choice.orientation = layout.orientation();
  choice.copies = printer.copyCount();
  return choice;
}

void ApplyChoice(const PrinterChoice& choice, QPrinter& printer) {
  if (choice.toFile()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(choice.file);
  } else {
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(choice.printer);
  }
  // The page after the printer: choosing a printer resets it.
  printer.setPageSize(choice.paper);
  printer.setPageOrientation(choice.orientation);
  printer.setCopyCount(choice.copies);
}

// wantedPaper_ starts from the current choice's paper, so the first fillPapers selects it when the
// default queue offers it.
PrinterSetupDialog::PrinterSetupDialog(const PrinterChoice& current, QWidget* parent)
    : QDialog(parent), wantedPaper_(current.paper), proposed_(ProposedPdf()) {
  setObjectName(QStringLiteral("PrinterSetupDialog"));
  setWindowTitle(QStringLiteral("プリンタ設定"));

  printers_ = new QComboBox(this);
  printers_->setObjectName(QStringLiteral("printerList"));
  for (const Queue& queue : Queues()) {
    printers_->addItem(queue.label, queue.name);
  }
  // Always the last entry. Its empty data is how showPrinter, fillPapers and choice() tell the PDF
  // case.
  printers_->addItem(QStringLiteral("PDFファイルに保存"), QString());

  file_ = new QLineEdit(this);
  file_->setObjectName(QStringLiteral("pdfFile"));
  file_->setMinimumWidth(360);
  auto* browse = new QPushButton(QStringLiteral("変更…"), this);
  browse->setObjectName(QStringLiteral("choosePdfFile"));
  // Without this, Enter in the file field could open the file dialog instead of pressing OK.
  browse->setAutoDefault(false);
  fileNote_ = new QLabel(this);
  fileNote_->setObjectName(QStringLiteral("pdfFileNote"));
  fileNote_->setWordWrap(true);
  fileRow_ = new QWidget(this);
  auto* fileLine = new QHBoxLayout;
  fileLine->setContentsMargins(0, 0, 0, 0);
  fileLine->addWidget(file_, 1);
  fileLine->addWidget(browse);
  auto* fileColumn = new QVBoxLayout(fileRow_);
  fileColumn->setContentsMargins(0, 0, 0, 0);
  fileColumn->addLayout(fileLine);
  fileColumn->addWidget(fileNote_);

  papers_ = new QComboBox(this);
  papers_->setObjectName(QStringLiteral("paperList"));
  papers_->setMaxVisibleItems(15);

  portrait_ = new QRadioButton(QStringLiteral("縦"), this);
  portrait_->setObjectName(QStringLiteral("portrait"));
  landscape_ = new QRadioButton(QStringLiteral("横"), this);
  landscape_->setObjectName(QStringLiteral("landscape"));
  auto* turns = new QHBoxLayout;
  turns->addWidget(portrait_);
  turns->addWidget(landscape_);
  turns->addStretch(1);

  copies_ = new QSpinBox(this);
  copies_->setObjectName(QStringLiteral("copies"));
  copies_->setRange(1, kMostCopies);
  copies_->setSuffix(QStringLiteral(" 部"));
  auto* copiesNote = new QLabel(QStringLiteral("どのプリントも、この数だけ印刷します。"), this);
  auto* copiesLine = new QHBoxLayout;
  copiesLine->addWidget(copies_);
  copiesLine->addWidget(copiesNote, 1);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("プリンタ"), printers_);
  form->addRow(QStringLiteral("保存先"), fileRow_);
  form->addRow(QStringLiteral("用紙の大きさ"), papers_);
  form->addRow(QStringLiteral("用紙の向き"), turns);
  form->addRow(QStringLiteral("印刷部数"), copiesLine);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);

  // Connected before the initial selection. The explicit showPrinter call at the end of the
  // constructor covers the case where setCurrentIndex leaves the index unchanged and so emits
  // nothing.
  connect(printers_, &QComboBox::currentIndexChanged, this, &PrinterSetupDialog::showPrinter);
  // activated fires only on the user's picks, so the index that fillPapers sets never overwrites
  // wantedPaper_.
  connect(papers_, &QComboBox::activated, this, [this](int index) {
    if (papers_->itemData(index).toString() == QLatin1String(kMorePapers)) {
      // Every size the queue offers, the paper chosen so far still chosen.
      allPapers_ = true;
      fillPapers();
      papers_->showPopup();
      return;
    }
    wantedPaper_ = papers_->itemData(index).value<QPageSize>();
  });
  connect(browse, &QPushButton::clicked, this, &PrinterSetupDialog::chooseFile);
  connect(file_, &QLineEdit::textChanged, this, &PrinterSetupDialog::showFile);

  // Opens on what the next run does.
  int shown = printers_->count() - 1;
  if (!current.toFile()) {
    const int found = printers_->findData(current.printer);
    shown = found >= 0 ? found : 0;
  }
  // The current file is kept only for a PDF choice with a name; otherwise the field starts from
  // the proposal.
  file_->setText(current.toFile() && !current.file.isEmpty() ? current.file : proposed_);
  (current.orientation == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
  copies_->setValue(current.copies);
  printers_->setCurrentIndex(shown);
  showPrinter(shown);
}

void PrinterSetupDialog::showPrinter(int index) {
  const QString queue = printers_->itemData(index).toString();
  fileRow_->setVisible(queue.isEmpty());
  // The label of the row follows its field.
  if (auto* form = findChild<QFormLayout*>()) {
    if (QWidget* label = form->labelForField(fileRow_)) {
      label->setVisible(queue.isEmpty());
    }
  }
  // Each queue starts with its short list; the full list stays only until the queue changes.
  allPapers_ = false;
  fillPapers();
  // The file row may have appeared or vanished, so the dialog's size is recomputed.
  adjustSize();
}

void PrinterSetupDialog::fillPapers() {
  const QString queue = printers_->currentData().toString();
  // The PDF entry treats A4 as its default.
  const QPageSize queueDefault = queue.isEmpty()
                                     ? QPageSize(QPageSize::A4)
                                     : QPrinterInfo::printerInfo(queue).defaultPageSize();
  // The sizes a school prints on, the queue's own default and the paper
  // chosen before come first; a long rest waits behind 「その他の用紙…」.
  QList<QPageSize> first;
  QList<QPageSize> rest;
  for (const QPageSize& paper : PapersFor(queue)) {
    const int known = KnownIndex(paper);
    const bool common = known >= 0 && known < kCommonPapers;
    // A size goes first if it is common, is the queue's default or matches the wanted paper. First
    // keeps the sorted order from PapersFor.
    if (common || paper.isEquivalentTo(queueDefault) || paper.isEquivalentTo(wantedPaper_)) {
      first << paper;
    } else {
      rest << paper;
    }
  }
  // A rest of at most two sizes is listed directly, with no separator and no extra entry. With
  // three, "その他の用紙…" stands in for them until it is chosen, and then a separator and all three
  // follow the first group.
  const bool shortRest = rest.size() <= kShortRest;
  papers_->clear();
  int chosen = -1;
  int fallback = 0;
  const auto add = [&](const QPageSize& paper) {
    papers_->addItem(PaperLabel(paper), QVariant::fromValue(paper));
    // The first size equivalent to the wanted paper is selected. Failing that, the last equivalent
    // of the queue's default is selected, or else the first item.
    if (chosen < 0 && paper.isEquivalentTo(wantedPaper_)) {
      chosen = papers_->count() - 1;
    }
    if (paper.isEquivalentTo(queueDefault)) {
      fallback = papers_->count() - 1;
    }
  };
  for (const QPageSize& paper : first) {
    add(paper);
  }
  if (allPapers_ || shortRest) {
    if (!rest.isEmpty() && !shortRest) {
      papers_->insertSeparator(papers_->count());
    }
    for (const QPageSize& paper : rest) {
      add(paper);
    }
  } else if (!rest.isEmpty()) {
    // Its data is a QString, not a QPageSize. The activated handler checks for it, and choice()
    // skips it because its data does not convert to a valid QPageSize.
    papers_->addItem(QStringLiteral("その他の用紙…"), QString::fromLatin1(kMorePapers));
  }
  papers_->setCurrentIndex(chosen >= 0 ? chosen : fallback);
}

void PrinterSetupDialog::showFile(const QString& file) {
  // The note appears only for an existing file, and its text is cleared otherwise.
  const bool exists = QFileInfo::exists(file);
  fileNote_->setText(exists ? QStringLiteral("このファイルはもうあります。印刷するときに、"
                                             "置き換えてよいかをたずねます。")
                            : QString());
  fileNote_->setVisible(exists);
}

void PrinterSetupDialog::chooseFile() {
  const QFileInfo now(file_->text());
  // The dialog opens in the folder of the typed file, falling back to Documents when that path is
  // empty.
  QFileDialog dialog(this, QStringLiteral("PDFの保存先"),
                     now.absolutePath().isEmpty() ? DocumentsFolder() : now.absolutePath(),
                     QStringLiteral("PDFファイル (*.pdf)"));
  dialog.setObjectName(QStringLiteral("ChoosePdfDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  // The run asks before it replaces a file; asking here too would ask twice.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.selectFile(now.fileName());
  // Cancelling the file dialog, or accepting it with no file, leaves the field unchanged.
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    file_->setText(dialog.selectedFiles().constFirst());
  }
}

PrinterChoice PrinterSetupDialog::choice() const {
  PrinterChoice choice;
  choice.printer = printers_->currentData().toString();
  if (choice.toFile()) {
    choice.file = file_->text().trimmed();
    // An emptied name gets the proposal again: a PDF always has a file.
    if (choice.file.isEmpty()) {
      choice.file = proposed_;
    }
  }
  // (never 「その他の用紙…」, which gives way to the whole list when chosen)
  const QVariant paper = papers_->currentData();
  // When the current item holds no valid size, choice.paper keeps its default.
  if (paper.canConvert<QPageSize>() && paper.value<QPageSize>().isValid()) {
    choice.paper = paper.value<QPageSize>();
  }
  choice.orientation = landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
  choice.copies = copies_->value();
  return choice;
}

}  // namespace torimoa
