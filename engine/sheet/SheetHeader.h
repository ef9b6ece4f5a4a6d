#pragma once

#include "PageGeometry.h"
#include "SheetCanvas.h"

namespace torimoa {

// The name field at the top of every sheet: 名前 ending at the middle of the
// page, and parentheses around the right half for the pupil's name.
void DrawNameHeader(SheetCanvas& canvas, const PageGeometry& g);

}  // namespace torimoa
