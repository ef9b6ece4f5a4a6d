// Writes the engine's description (EngineDescription.h) to standard output:
// the browser page's board, built into dist/web by scripts/web.sh so that the
// page shows its buttons before the engine's WebAssembly has loaded.
//
//   torimoa_describe             the description as JSON
//   torimoa_describe --module    the same as an ES module: export default {...};

#include <cstdio>
#include <string>
#include <string_view>

#include "EngineDescription.h"

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (argc > 2 || (!mode.empty() && mode != "--module")) {
    std::fputs("usage: torimoa_describe [--module]\n", stderr);
    return 2;
  }
  std::string text = torimoa::EngineDescriptionJson();
  if (mode == "--module") {
    text =
        "// Made by torimoa_describe from the engine; do not edit.\nexport default " + text + ";\n";
  } else {
    text += '\n';
  }
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    std::perror("torimoa_describe: standard output");
    return 1;
  }
  return 0;
}
