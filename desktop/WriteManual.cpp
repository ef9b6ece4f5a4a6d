// Writes the manual page torimoa(1), laid out from the command line's tables,
// into the file named by its one argument. The build compresses and installs it.

#include <fstream>
#include <iostream>
#include <string>

#include "Usage.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: torimoa_write_manual FILE\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << torimoa::ManualPage();
  out.close();
  if (!out) {
    std::cerr << "torimoa_write_manual: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
