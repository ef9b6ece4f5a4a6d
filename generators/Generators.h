#pragma once

#include "GenerationFrame.h"

namespace torimoa {

// The nine generators, one per row of count buttons. Each clears the table,
// makes its attempts, sets ProblemCount and hands the set to its printer.
void Image2Click(const Settings& settings, GenerationContext& ctx, const PrintHandoff& print);
void Image3Click(const Settings& settings, GenerationContext& ctx, const PrintHandoff& print);
void Image4Click(const Settings& settings, GenerationContext& ctx, const PrintHandoff& print);
void Image5Click(const Settings& settings, GenerationContext& ctx, const PrintHandoff& print);
void Image6Click(const Settings& settings, GenerationContext& ctx, const PrintHandoff& print);
void Image7Click(const Settings& settings, GenerationContext& ctx, const PrintHandoff& print);
void Image22Click(const Settings& settings, GenerationContext& ctx, const PrintHandoff& print);
void Image23Click(const Settings& settings, GenerationContext& ctx, const PrintHandoff& print);
void Image24Click(const Settings& settings, GenerationContext& ctx, const PrintHandoff& print);

}  // namespace torimoa
