#pragma once

// A whole-number edit with up and down arrows, as the window's settings use
// it. It keeps whatever the user types while the edit has the focus; when the
// focus leaves, text that is not a whole number becomes the lower limit (0
// without limits) and a limited edit brings its value back to the nearest
// limit. Reading always goes through the text, so a value is never seen out of
// range, even while the user is still typing.

#include <QSpinBox>

#include <cstdint>
#include <optional>

#include "RequestFields.h"

namespace torimoa {

class SpinEdit final : public QSpinBox {
  Q_OBJECT

 public:
  // Without limits the edit takes every 32-bit whole number, negatives too.
  SpinEdit(std::optional<FieldLimits> limits, std::int32_t value, QWidget* parent);

  // What a generator or printer sees now.
  std::int32_t reading() const;
  std::optional<FieldLimits> limits() const { return limits_; }

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;

 private:
  std::optional<FieldLimits> limits_;
};

// ASCII digits and signs for the full-width ones a Japanese input method
// types ("１２", "－３"); everything else is left as it is.
QString NarrowDigits(const QString& text);

}  // namespace torimoa
