#pragma once

// Looking into PDF files as a reader would: page count and size with pdfinfo,
// pixels with pdftoppm (poppler-utils). Poppler quietly repairs a broken
// file, so the file's structure is checked with qpdf, which reports it.

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "InkMeasure.h"

namespace torimoa::test {

struct PdfInfo {
  int pages = -1;
  QSizeF pageSizePoints;  // of the first page
};

inline PdfInfo ReadPdfInfo(const QString& file) {
  QProcess process;
  process.start(QStringLiteral("pdfinfo"), {file});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    return {};
  }
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  PdfInfo info;
  const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
  if (pages.hasMatch()) {
    info.pages = pages.captured(1).toInt();
  }
  const auto size =
      QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(text);
  if (size.hasMatch()) {
    info.pageSizePoints = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
  }
  return info;
}

// Page `page` (from 1) of the file at `dpi`, in grey; a null image on failure.
inline QImage RasterisePage(const QString& file, int page, int dpi) {
  QTemporaryDir dir;
  const QString stem = dir.filePath(QStringLiteral("page"));
  QProcess process;
  process.start(
      QStringLiteral("pdftoppm"),
      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
       QStringLiteral("-l"), QString::number(page), QStringLiteral("-gray"),
       QStringLiteral("-singlefile"), QStringLiteral("-png"), file, stem});
  if (!process.waitForFinished(120000) || process.exitCode() != 0) {
    return {};
  }
  return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// What `qpdf --check` says of a file: clean only when it finds no error and
// warns of nothing (exit 0, no warning), with everything it printed.
struct QpdfCheck {
  bool clean = false;
  QString output;
};

inline QpdfCheck CheckWithQpdf(const QString& file) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
  if (!process.waitForFinished(120000)) {
    return {false, QStringLiteral("qpdf did not run: %1").arg(process.errorString())};
  }
  const QString output = QString::fromUtf8(process.readAll());
  // qpdf exits with 2 for errors and 3 for warnings alone.
  const bool clean = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
                     !output.contains(QStringLiteral("WARNING"), Qt::CaseInsensitive) &&
                     output.contains(QStringLiteral("No syntax or stream encoding errors"));
  return {clean, output};
}

// Every object of the file as qpdf reads it ("obj:3 0 R" -> {"value": ...}
// or {"stream": {"dict": ...}}); empty when qpdf cannot read the file.
inline QJsonObject ObjectsByQpdf(const QString& file) {
  QProcess process;
  process.start(QStringLiteral("qpdf"),
                {QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"), file});
  if (!process.waitForFinished(120000) || process.exitCode() != 0) {
    return {};
  }
  const QJsonDocument json = QJsonDocument::fromJson(process.readAllStandardOutput());
  return json.object().value(QStringLiteral("qpdf")).toArray().at(1).toObject();
}

}  // namespace torimoa::test
