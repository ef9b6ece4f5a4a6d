#pragma once

class QCoreApplication;

namespace torimoa {

// Qt's own dialogs and buttons (the printer setup, the save dialog, message
// boxes) in Japanese, whatever the system's language: the window around them
// is Japanese. Returns false when the translations are not installed (Debian's
// qt6-translations-l10n); the dialogs then stay in English.
bool InstallJapaneseTranslations(QCoreApplication& app);

}  // namespace torimoa
