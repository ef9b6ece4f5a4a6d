#pragma once

// Driving the window as a user does: typing into edits, clicking, and
// answering the message boxes that a press may show.

#include <QApplication>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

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

// Answers every message box that opens while it lives, keeping its text.
class MessageCatcher {
 public:
  MessageCatcher() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts_.append(box->text());
        box->accept();
      }
    });
    timer_.start(20);
  }
  const QStringList& texts() const { return texts_; }

 private:
  QTimer timer_;
  QStringList texts_;
};

}  // namespace torimoa::test
