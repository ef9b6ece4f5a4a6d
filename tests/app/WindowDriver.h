#pragma once

// Driving the window as a user does: typing into edits, clicking, and
// answering the message boxes that a press may show.

#include <QApplication>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "SpinEdit.h"

namespace torimoa::test {

// Types text into an edit over whatever it held, as a user who selects all
// and types; empty text just deletes. Text beyond ASCII arrives as an input
// method commits it.
inline void TypeInto(SpinEdit& edit, const QString& text) {
  edit.setFocus(Qt::MouseFocusReason);
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_Backspace);
  bool ascii = true;
  for (const QChar c : text) {
    ascii = ascii && c.unicode() < 0x80;
  }
  if (ascii) {
    QTest::keyClicks(&edit, text);
    return;
  }
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(&edit, &commit);
}

// Answers the modal dialogs of class T that open while it lives, each once,
// with `answer` (which closes it, or leaves it to close itself).
template <typename T>
class ModalAnswerer {
 public:
  explicit ModalAnswerer(std::function<void(T&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
      if (dialog != nullptr && dialog->isVisible() && dialog != last_) {
        last_ = dialog;
        ++answered_;
        answer_(*dialog);
      }
    });
    timer_.start(20);
  }
  int answered() const { return answered_; }

 private:
  std::function<void(T&)> answer_;
  QTimer timer_;
  QPointer<T> last_;
  int answered_ = 0;
};

// Answers every message box that opens while it lives, keeping its text and
// its details (the print server's own words).
class MessageCatcher {
 public:
  MessageCatcher() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts_.append(box->text());
        details_.append(box->detailedText());
        box->accept();
      }
    });
    timer_.start(20);
  }
  const QStringList& texts() const { return texts_; }
  const QStringList& details() const { return details_; }

 private:
  QTimer timer_;
  QStringList texts_;
  QStringList details_;
};

}  // namespace torimoa::test
