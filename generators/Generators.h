#pragma once

#include "GenerationFrame.h"

namespace torimoa {

// The nine generators, one per row of count buttons. Each clears the table,
// makes its attempts and sets ProblemCount; printing the set is the press's
// next step, not the generator's.
void Image2Click(const Settings& settings, TableContext& ctx);
void Image3Click(const Settings& settings, TableContext& ctx);
void Image4Click(const Settings& settings, TableContext& ctx);
void Image5Click(const Settings& settings, TableContext& ctx);
void Image6Click(const Settings& settings, TableContext& ctx);
void Image7Click(const Settings& settings, TableContext& ctx);
void Image22Click(const Settings& settings, TableContext& ctx);
void Image23Click(const Settings& settings, TableContext& ctx);
void Image24Click(const Settings& settings, TableContext& ctx);

}  // namespace torimoa
