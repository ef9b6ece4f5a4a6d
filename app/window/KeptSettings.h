#pragma once

// What the window keeps between starts, in the user's configuration
// (torimoa/torimoa.ini under the XDG config folder, written whole or not at
// all): the settings a teacher set, whether to preview, the printer setup's
// choice, and the last press with its set number, so that the same sheets
// can be printed again the next morning. The settings and the press are kept
// in the engine's own words (the request as JSON, the press as a link) and
// read back through its reader, so a kept value is never taken unchecked.

#include <QString>

#include <memory>
#include <optional>

#include "PressRequest.h"
#include "PrinterSetupDialog.h"

class QSettings;

namespace torimoa {

struct KeptBoard {
  Settings settings;  // perSheet is not kept: a press sets it
  bool previewFirst = false;
};

// The printer setup's choice as kept: for a PDF file its folder, since a new
// file name is proposed at every start.
struct KeptPrinter {
  PrinterChoice choice;
  QString pdfFolder;
};

class KeptSettings {
 public:
  KeptSettings();
  ~KeptSettings();
  KeptSettings(const KeptSettings&) = delete;
  KeptSettings& operator=(const KeptSettings&) = delete;

  // What was kept; nothing where nothing was, or what was cannot be read.
  std::optional<KeptBoard> board() const;
  std::optional<KeptPrinter> printer() const;
  std::optional<PressRequest> lastPress() const;

  void keepBoard(const KeptBoard& board);
  void keepPrinter(const PrinterChoice& choice);
  void keepLastPress(const PressRequest& press);
  // The settings and the printer forgotten: the next start has the first
  // settings. The last press stays.
  void forgetSettings();

  // Writes what was kept; false when the file could not be written.
  bool write();
  QString fileName() const;

 private:
  std::unique_ptr<QSettings> file_;
};

}  // namespace torimoa
