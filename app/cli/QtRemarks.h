#pragma once

// Qt's own remarks (about the session, fonts, the platform) would break the
// one-line messages of a command-line word; only its errors get through,
// after the word's name like the word's own messages.

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <iostream>

#include "CommandLine.h"

namespace torimoa {

template <Word W>
void KeepQtRemarksOffTheTerminal(QtMsgType type, const QMessageLogContext& /*context*/,
                                 const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::cerr << "torimoa " << WordOf(W).name << ": " << message.toStdString() << '\n';
  }
}

}  // namespace torimoa
