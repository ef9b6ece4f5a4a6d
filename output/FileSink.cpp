/*
 * Converts a Qt paper's size into whole points for PDF pages.
 */
#include "FileSink.h"

#include <QSize>

namespace torimoa {

PageSize PointsOf(const QPageSize& paper) {
  const QSize points = paper.sizePoints();
  return {points.width(), points.height()};
}

}  // namespace torimoa
