#include "SpinEdit.h"

#include <limits>

namespace torimoa {

namespace {

constexpr char16_t kFullWidthZero = u'０';
constexpr char16_t kFullWidthNine = u'９';
constexpr char16_t kFullWidthMinus = u'－';
constexpr char16_t kFullWidthPlus = u'＋';
constexpr char16_t kMinusSign = u'−';

// Optional sign, then digits only: what may stand in the edit while typing.
bool LooksNumeric(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    const bool sign = i == 0 && (c == u'-' || c == u'+');
    if (!sign && (c < u'0' || c > u'9')) {
      return false;
    }
  }
  return true;
}

std::int32_t ReadText(const QString& text, std::optional<FieldLimits> limits) {
  const QByteArray ascii = NarrowDigits(text.trimmed()).toLatin1();
  return ReadFieldText(std::string_view(ascii.constData(), static_cast<std::size_t>(ascii.size())),
                       limits);
}

}  // namespace

QString NarrowDigits(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    if (u >= kFullWidthZero && u <= kFullWidthNine) {
      c = QChar(static_cast<char16_t>(u'0' + (u - kFullWidthZero)));
    } else if (u == kFullWidthMinus || u == kMinusSign) {
      c = QChar(u'-');
    } else if (u == kFullWidthPlus) {
      c = QChar(u'+');
    }
  }
  return out;
}

SpinEdit::SpinEdit(std::optional<FieldLimits> limits, std::int32_t value, QWidget* parent)
    : QSpinBox(parent), limits_(limits) {
  if (limits_) {
    setRange(limits_->low, limits_->high);
  } else {
    setRange(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  }
  // Values out of range are brought to the nearest limit, not back to the
  // value before the typing.
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  setValue(value);
}

std::int32_t SpinEdit::reading() const {
  return ReadText(cleanText(), limits_);
}

QValidator::State SpinEdit::validate(QString& input, int& /*pos*/) const {
  const QString narrow = NarrowDigits(input.trimmed());
  if (!LooksNumeric(narrow)) {
    return QValidator::Invalid;
  }
  // Anything that is not yet a whole number in range (empty, a lone sign, too
  // many digits, outside the limits, full-width digits) may stay while the
  // user types; fixup() settles it when the focus leaves.
  const QByteArray ascii = narrow.toLatin1();
  const auto parsed =
      ParseWholeNumber(std::string_view(ascii.constData(), static_cast<std::size_t>(ascii.size())));
  if (!parsed || narrow != input) {
    return QValidator::Intermediate;
  }
  if (limits_ && ClampToLimits(*parsed, *limits_) != *parsed) {
    return QValidator::Intermediate;
  }
  return QValidator::Acceptable;
}

void SpinEdit::fixup(QString& input) const {
  input = QString::number(ReadText(input, limits_));
}

int SpinEdit::valueFromText(const QString& text) const {
  return ReadText(text, limits_);
}

QString SpinEdit::textFromValue(int value) const {
  return QString::number(value);
}

}  // namespace torimoa
