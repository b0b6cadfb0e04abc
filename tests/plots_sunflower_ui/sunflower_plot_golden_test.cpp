// W84 on a small cube in memory against its golden picture, and the same plot exported to an EMF
// file and read back record by record: one polygon a sunflower and a legend hexagon, hexagons
// scaled to the export's width in whole pixels, and the petal legend's texts.
// Run with MORVANE_UPDATE_GOLDEN=1 to store the picture anew after an intended change.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../drawing/cell_fixture.h"
#include "../drawing/emf_records.h"
#include "../support/image_compare.h"
#include "../support/saved_metafile.h"
#include "sunflower_plot_fixture.h"
#include "drawing/cell_geometry.h"
#include "drawing/metafile_export.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/scatter/separation_legend.h"
#include "plots/sunflower/single_sunflower_plot.h"
#include "plots/sunflower/sunflower_bins.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "plots/sunflower/ui/form084_sunflower_plot.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/screen_metrics.h"
#include "workspaces/current_sv.h"

namespace {

using SunflowerPlotGolden = SunflowerPlotWindowTest;

TEST_F(SunflowerPlotGolden, W84MatchesTheGoldenPicture) {
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  ASSERT_GE(gSunflowerMaxDegree, 3);
  // The legend names the records a petal stands for at each degree drawn.
  const char* legend[] = {"", "Petal = 1 Obs.", "Petal = 6 Obs.", "Petal = 50 Obs.", "Petal = 300 Obs.",
                          "Petal = 1200 Obs."};
  for (int k = 1; k <= gSunflowerMaxDegree; ++k) EXPECT_EQ(gLegendEntryTexts(k), legend[k]) << k;
  EXPECT_TRUE(matchesGoldenPicture(form<Form084>().Pic1->image(),
                                   MORVANE_SOURCE_DIR "/tests/plots_sunflower_ui/golden/w84_curve.png"));
}

TEST_F(SunflowerPlotGolden, AnEmfFileReadsBackAsTheScaledPlot) {
  Form084& w = form<Form084>();
  ASSERT_EQ(m016Form084ExportRefusal(), "");
  const int32_t sunflowers = gSunflowerCount;
  const int16_t degrees = gSunflowerMaxDegree;
  const float firstX = gSunflowers[1].X;
  const std::vector<char> bytes = saveMetafileBytes(84, float(w.Pic1->ScaleWidth()), float(w.Pic1->ScaleHeight()), 1.25f * float(w.Pic1->ScaleWidth()), 1.25f * float(w.Pic1->ScaleHeight()));
  ASSERT_EQ(gMetafileExportFailure, "");
  const std::vector<EmfRecord> records = emfRecords(bytes);
  ASSERT_FALSE(records.empty());

  // Every sunflower and every legend entry is one closed polygon with its outline. The export
  // lays the screen's bin grid over a frame of its own size, so a few bins change; drawn on the
  // screen's frame the scaled grid would overflow it and lose a third of the sunflowers.
  const std::vector<EmfRecord> polygons = ofType(records, U_EMR_POLYGON);
  EXPECT_EQ(polygons.size(), ofType(records, U_EMR_POLYLINE).size());
  EXPECT_NEAR(double(polygons.size()), double(sunflowers + degrees), 0.15 * sunflowers);
  // A whole hexagon of 24-pixel bins is 30 pixels wide at 1.25 times the screen's width.
  int whole = 0;
  for (const EmfRecord& r : polygons) {
    if (r.u(24) != 7) continue;
    int32_t low = r.i(28), high = r.i(28);
    for (uint32_t k = 0; k < 7; ++k) {
      low = std::min(low, r.i(28 + 8 * k));
      high = std::max(high, r.i(28 + 8 * k));
    }
    if (high - low == 12) continue;  // a legend hexagon keeps its size
    EXPECT_NEAR(high - low, 30, 1);
    ++whole;
  }
  EXPECT_GT(whole, 0);

  std::vector<std::string> texts;
  for (const EmfRecord& r : ofType(records, U_EMR_EXTTEXTOUTW)) texts.push_back(textOf(r));
  for (const char* t : {"Petal = 1 Obs.", "Petal = 6 Obs.", "Petal = 50 Obs."})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
  EXPECT_NE(std::find(texts.begin(), texts.end(), "3,000 data points"), texts.end());

  // The screen's table answers clicks still.
  EXPECT_EQ(gSunflowerCount, sunflowers);
  EXPECT_FLOAT_EQ(gSunflowers[1].X, firstX);
  EXPECT_FLOAT_EQ(gHexagonWidth, 24 * 15);
}

}  // namespace
