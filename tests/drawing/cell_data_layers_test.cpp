// The order in which a plot cell draws its data layers: Others first, then the separated values
// from the last to the first, the selected value last so that it stands on top.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "brushing/colour_codes.h"
#include "cell_fixture.h"
#include "drawing/cell_geometry.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "plots/cell/cell_data_layers.h"
#include "recording_picture.h"
#include "shell/screen_metrics.h"

namespace {

// The slots of the drawn circles in drawing order, each run of one slot once.
std::vector<int> slotOrder(const RecordingPicture& p, const std::map<int32_t, int>& slotOfColour) {
  std::vector<int> order;
  for (const std::string& call : p.calls) {
    if (call.rfind("Circle ", 0) != 0) continue;
    const int32_t colour = std::stoi(call.substr(call.rfind(" c") + 2));
    const int slot = slotOfColour.at(colour);
    if (order.empty() || order.back() != slot) order.push_back(slot);
  }
  return order;
}

TEST(CellDataLayers, OthersThenTheValuesBackwardsThenTheSelectedOne) {
  gTwipsPerPixel = 15.0f;
  makeCellCube(40, 3);  // record r in slot r mod 4, 0 = Others
  std::map<int32_t, int> slotOfColour;
  for (int slot : {1, 2, 3}) {
    int16_t code = gSeparationColourCodes(slot);
    slotOfColour[m018GetPaletteColour(code)] = slot;
  }
  int16_t others = gSeparationColourCodes(9);
  slotOfColour[m018GetPaletteColour(others)] = 0;
  ASSERT_EQ(slotOfColour.size(), 4u) << "the four layers need four colours";

  struct Case {
    const char* name;
    int16_t selected;
    int16_t soloOption;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"value 2 selected", 2, 1, {0, 3, 1, 2}},
      {"value 1 selected", 1, 1, {0, 3, 2, 1}},
      {"Others selected", 4, 1, {3, 2, 1, 0}},
      {"solo shows the selected value alone", 2, 0, {2}},
  };
  for (const Case& c : cases) {
    gSelectedSeparationSlot = c.selected;
    ScatterInputs in = cellCubeInputs();
    in.showSoloOption = c.soloOption;
    RecordingPicture p;
    m051DrawData(p, in, 0);
    EXPECT_EQ(slotOrder(p, slotOfColour), c.order) << c.name;
  }
}

// The positions answer clicks on the screen's picture. A metafile drawing (another size, other
// positions) must neither overwrite them nor size arrays of its own for them.
TEST(CellDataLayers, OnlyAScreenDrawingKeepsThePointPositions) {
  gTwipsPerPixel = 15.0f;
  makeCellCube(40, 3);
  gDataAreaLeft = 300, gDataAreaTop = 300, gDataAreaWidth = 3000, gDataAreaHeight = 2000;
  gDataAreaRight = 3300, gDataAreaBottom = 2300;
  RecordingPicture screen;
  m051DrawData(screen, cellCubeInputs(), 0);
  ASSERT_TRUE(gPlotPointXs.inRange(40));
  const std::vector<float> xs(gPlotPointXs.begin(), gPlotPointXs.end());
  const std::vector<float> ys(gPlotPointYs.begin(), gPlotPointYs.end());

  gDataAreaWidth = 9000, gDataAreaHeight = 6000, gDataAreaRight = 9300, gDataAreaBottom = 6300;
  for (bool screenArraysAside : {false, true}) {
    VbArray<float> asideX, asideY;
    if (screenArraysAside) asideX = std::exchange(gPlotPointXs, {}), asideY = std::exchange(gPlotPointYs, {});
    ClassMetafile m;
    m009CreateMetafile(m, 0, 0, 14400, 9000, "");
    m051DrawData(m, cellCubeInputs(), 0);
    m009CloseMetafile(m);
    m009DeleteMetafile(m);
    if (screenArraysAside) {
      EXPECT_FALSE(gPlotPointXs.IsAllocated());
      gPlotPointXs = std::move(asideX), gPlotPointYs = std::move(asideY);
    }
    EXPECT_EQ(std::vector<float>(gPlotPointXs.begin(), gPlotPointXs.end()), xs) << screenArraysAside;
    EXPECT_EQ(std::vector<float>(gPlotPointYs.begin(), gPlotPointYs.end()), ys) << screenArraysAside;
  }
}

}  // namespace
