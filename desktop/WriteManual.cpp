// Writes a manual page laid out from the command line's tables into the file
// named by its second argument: torimoa(1) in English ("en") or in Japanese
// ("ja"). The build compresses and installs them.

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "Usage.h"

int main(int argc, char* argv[]) {
  const std::string_view language = argc == 3 ? argv[1] : "";
  if (language != "en" && language != "ja") {
    std::cerr << "usage: torimoa_write_manual en|ja FILE\n";
    return 2;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << (language == "ja" ? torimoa::JapaneseManualPage() : torimoa::ManualPage());
  out.close();
  if (!out) {
    std::cerr << "torimoa_write_manual: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
