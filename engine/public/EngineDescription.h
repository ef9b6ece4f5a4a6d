#pragma once

// The engine describes itself to a face that cannot link it: the browser
// page builds its whole board from this one JSON document (written into the
// page's folder when it is built, so the buttons show before the engine has
// loaded). It holds:
//   "program", "summary", "hint", "headings": the board's titles and what
//     the program does in a line;
//   "kinds": each number kind's name, caption and tile tip;
//   "rows": each row's name, kind, group, tile word and tip, and its counts
//     with each button's name and tip;
//   "controls": the settings and choices in the window's order: id, kind
//     (number, check, choice), the request field it sets, caption, tip,
//     default, limits and a choice's items;
//   "fields": the request's fields: JSON key, kind, the command line's
//     option, limits and the command line's names of a choice's items;
//   "phrases": the words of the progress, the preview and the messages,
//     with {slots} where values go;
//   "mostSheets", "mostPreviewSheets": the limits of a run and a preview;
//   "tileSigns": the sign glyphs of the operation tiles as SVG documents.

#include <string>

namespace torimoa {

std::string EngineDescriptionJson();

}  // namespace torimoa
