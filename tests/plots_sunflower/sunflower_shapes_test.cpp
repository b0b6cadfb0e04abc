// The glyph shapes at the edges of the data area, read back from a metafile: a whole hexagon
// inside, the half that lies inside at a side (a quadrilateral), the lower or upper half at the
// top or bottom edge (five corners), a quarter at a corner, and with Edge Bins whole shapes as far as
// the margin around the data area.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../drawing/emf_records.h"
#include "drawing/class_metafile.h"
#include "drawing/cell_geometry.h"
#include "drawing/drawing_interface.h"
#include "platform/gdi/qt_gdi_services.h"
#include "plots/sunflower/sunflower_bins.h"
#include "shell/screen_metrics.h"

namespace {

constexpr float kShapeW = 360.0f;
constexpr float kShapeLeft = 600, kShapeTop = 600;
constexpr float kShapeRight = kShapeLeft + 19 * kShapeW;
constexpr float kShapeBottom = kShapeTop + 10 * 623.5383f;

struct EdgeShapeCase {
  const char* name;
  float x, y;
  int16_t edgeBins;
  uint32_t points;  // corners and the closing point; 0 for a shape cut at the margin
  bool insideLeft, insideTop, insideRight, insideBottom;
  float room = 90;  // twips around the data area that an edge bin may cover
};
const EdgeShapeCase kEdgeShapes[] = {
    {"inside", kShapeLeft + 5 * kShapeW, kShapeTop + 2 * 623.5383f, 0, 7, true, true, true, true},
    {"left side", kShapeLeft, kShapeTop + 623.5383f, 0, 5, true, false, false, false},
    {"right side", kShapeRight, kShapeTop + 623.5383f, 0, 5, false, false, true, false},
    {"top edge", kShapeLeft + 4 * kShapeW, kShapeTop, 0, 6, false, true, false, false},
    {"bottom edge", kShapeLeft + 4 * kShapeW, kShapeBottom, 0, 6, false, false, false, true},
    {"top left corner", kShapeLeft, kShapeTop, 0, 5, true, true, false, false},
    {"bottom right corner", kShapeRight, kShapeBottom, 0, 5, false, false, true, true},
    {"corner with Edge Bins and room for it", kShapeLeft, kShapeTop, 1, 7, false, false, false, false, 250},
    {"corner with Edge Bins cut at the margin", kShapeLeft, kShapeTop, 1, 0, false, false, false, false, 90},
    {"side with Edge Bins cut at the margin", kShapeRight, kShapeTop + 623.5383f, 1, 0, false, false, false, false, 90},
};

TEST(SunflowerShapes, EdgeBinsAreCutToTheDataArea) {
  gdi::installQtGdiServices();
  gTwipsPerPixel = 15.0f;
  gHexagonWidth = kShapeW;
  gDataAreaLeft = kShapeLeft;
  gDataAreaTop = kShapeTop;
  gDataAreaRight = kShapeRight;
  gDataAreaBottom = kShapeBottom;
  for (const EdgeShapeCase& c : kEdgeShapes) {
    gEdgeBins = c.edgeBins;
    ClassMetafile m;
    m009CreateMetafile(m, 0, 0, 12000, 12000, "");
    m016DrawSunflower(m, 0, c.x, c.y, 0, 0xFFFFFF, c.room);
    m009CloseMetafile(m);
    std::vector<char> bytes;
    ASSERT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes)) << c.name;
    m009DeleteMetafile(m);
    const std::vector<EmfRecord> polygons = ofType(emfRecords(bytes), U_EMR_POLYGON);
    ASSERT_EQ(polygons.size(), size_t(1)) << c.name;
    const EmfRecord& r = polygons[0];
    const uint32_t n = r.u(24);
    if (c.points != 0) {
      EXPECT_EQ(n, c.points) << c.name;
    }
    int32_t left = r.i(28), right = left, top = r.i(32), bottom = top;
    for (uint32_t k = 0; k < n; ++k) {
      left = std::min(left, r.i(28 + 8 * k));
      right = std::max(right, r.i(28 + 8 * k));
      top = std::min(top, r.i(32 + 8 * k));
      bottom = std::max(bottom, r.i(32 + 8 * k));
    }
    // The part drawn lies on the data area's side of each edge it was cut at.
    if (c.insideLeft) {
      EXPECT_GE(left, int32_t(kShapeLeft / 15)) << c.name;
    }
    if (c.insideRight) {
      EXPECT_LE(right, int32_t(kShapeRight / 15) + 1) << c.name;
    }
    if (c.insideTop) {
      EXPECT_GE(top, int32_t(kShapeTop / 15)) << c.name;
    }
    if (c.insideBottom) {
      EXPECT_LE(bottom, int32_t(kShapeBottom / 15) + 1) << c.name;
    }
    // Edge Bins draws the hexagon across the edge, as far as the margin around the data area.
    if (c.edgeBins == 1) {
      EXPECT_TRUE(left < int32_t(kShapeLeft / 15) || right > int32_t(kShapeRight / 15) + 1) << c.name;
      EXPECT_GE(left, int32_t((kShapeLeft - c.room) / 15) - 1) << c.name;
      EXPECT_LE(right, int32_t((kShapeRight + c.room) / 15) + 1) << c.name;
      EXPECT_GE(top, int32_t((kShapeTop - c.room) / 15) - 1) << c.name;
      EXPECT_LE(bottom, int32_t((kShapeBottom + c.room) / 15) + 1) << c.name;
    }
  }
  gEdgeBins = 0;
}

}  // namespace
