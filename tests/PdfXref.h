#pragma once

// The cross-reference table of a PDF that our writer made, read back the way
// a reader finds it: from startxref at the end. Shared by the file-layer
// tests and the PDF fuzz target.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace torimoa::test {

// The cross-reference table at the end of `pdf` as the offsets it gives for
// objects 1, 2, ...; `problem` tells what is wrong with it, if anything.
struct Xref {
  std::vector<std::int64_t> offsets;
  QString problem;
};

inline Xref ReadXref(const QByteArray& pdf, std::int64_t base = 0) {
  Xref xref;
  const qsizetype start = pdf.lastIndexOf("startxref\n");
  if (start < 0 || !pdf.endsWith("\n%%EOF\n")) {
    xref.problem = QStringLiteral("no startxref and %%EOF at the end");
    return xref;
  }
  const qsizetype at = pdf.mid(start + 10, pdf.size() - start - 10 - 7).toLongLong() - base;
  const qsizetype head = pdf.indexOf('\n', at + 5);
  if (at < 0 || !pdf.mid(at).startsWith("xref\n0 ") || head < 0) {
    xref.problem = QStringLiteral("startxref does not point at the table");
    return xref;
  }
  constexpr qsizetype kEntry = 20;  // bytes
  const qsizetype count = pdf.mid(at + 7, head - at - 7).toInt();
  const QByteArray entries = pdf.mid(head + 1, kEntry * count);
  if (count < 1 || entries.size() != kEntry * count ||
      !entries.startsWith("0000000000 65535 f \n")) {
    xref.problem = QStringLiteral("the table does not hold %1 entries").arg(count);
    return xref;
  }
  for (qsizetype i = 1; i < count; ++i) {
    const QByteArray entry = entries.mid(kEntry * i, kEntry);
    bool number = false;
    const std::int64_t offset = entry.left(10).toLongLong(&number);
    if (!number || entry.mid(10) != " 00000 n \n") {
      xref.problem = QStringLiteral("entry %1 is '%2'").arg(i).arg(QString::fromLatin1(entry));
      return xref;
    }
    xref.offsets.push_back(offset);
  }
  return xref;
}

}  // namespace torimoa::test
