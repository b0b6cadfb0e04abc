/*
 * Checks the built-in window layouts through the global gControl record, whose left, top, width,
 * height and hidden entries are indexed by slot number. Some tests run the layout procedures, for
 * all SVs or for one, and read the slots back; the last walks the table behind defaultLayouts()
 * row by row. Because several SVs write the same slot, the expected numbers depend on which
 * layouts have run and in what order. The fixture therefore starts each test from a fresh record.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/control_file.h"
#include "workspaces/default_layouts.h"

namespace {

struct SlotCase {
  const char* name;
  int slot;
  float left, top, width, height;  // 0 where no layout writes the field
};

class DefaultLayoutsTest : public ::testing::Test {
protected:
  // gControl is global, so without this reset a slot written by one test could pass or fail a
  // check in the next.
  void SetUp() override { gControl = ControlRecord{}; }
};

// After all layouts, where several SVs write one slot the later SV in dispatch order stands.
TEST_F(DefaultLayoutsTest, AllLayoutsGiveTheTableRectangles) {
  m003SetAllDefaultLayouts();
  // These values hold only after the whole sequence. Slot 33 shows it: the Separation layout alone
  // puts it at (2280, 3615), but a later SV moves it to (2190, 5070).
  const SlotCase cases[] = {
      {"W33 OrderTheArray, QuantileSeparationArray last", 33, 2190, 5070, 4575, 3930},
      {"Slot180 ZSpace place, SingleScatterPlot size", 180, 3240, 6015, 5625, 6405},
      {"Slot186 SingleQuantilePlot after ZSpace", 186, 9765, 4935, 5880, 6975},
      {"W140 CreateCube manager, no size", 140, 120, 120, 0, 0},
      {"W150 DefinedBrush, Brushing last", 150, 14280, 120, 0, 0},
      {"W24 ScatterPlot", 24, 4170, 1215, 10755, 8820},
      {"W53 ConfirmDelete, width only", 53, 2640, 5295, 6015, 0},
      {"W88 CreateMetafile", 88, 4560, 6000, 0, 0},
      {"W103 CubeSlides", 103, 330, 3015, 6015, 3675},
      {"W214 SavedLocations", 214, 3000, 3000, 4200, 4500},
      {"Role455 PartitionDisplay", 455, 5595, 3000, 3180, 4545},
      {"Role442 UnivariateDisplay", 442, 2040, 3015, 0, 0},
      {"Role456 BoxPlots", 456, 11700, 1620, 5895, 6780},
      {"Role434 SunflowerPlotDisplay", 434, 330, 2190, 0, 0},
      {"Role402 unwritten", 402, 0, 0, 0, 0},
      {"W112 3DScatterPlot", 112, 9000, 990, 0, 0},
      {"W64 SliceArray", 64, 7140, 120, 9195, 11025},
      {"Slot215 unused", 215, 0, 0, 0, 0},
  };
  for (const SlotCase& c : cases) {
    EXPECT_EQ(gControl.WindowLeft(c.slot), c.left) << c.name;
    EXPECT_EQ(gControl.WindowTop(c.slot), c.top) << c.name;
    EXPECT_EQ(gControl.WindowWidth(c.slot), c.width) << c.name;
    EXPECT_EQ(gControl.WindowHeight(c.slot), c.height) << c.name;
  }
}

TEST_F(DefaultLayoutsTest, OneSVsLayoutOverwritesSharedSlotsAndKeepsUndashedSizes) {
  // Running every layout first gives the shared slots another SV's values, so the checks below see
  // the single layout really overwrite them.
  m003SetAllDefaultLayouts();
  // 999 must survive while the same slot's left is written as 120, which shows that a row can set
  // a position and leave the size alone.
  gControl.WindowWidth(76) = 999;  // a size the user gave the Separation SV Manager
  m003DefaultLayoutSeparationSV();
  EXPECT_EQ(gControl.WindowLeft(33), 2280.0f);
  EXPECT_EQ(gControl.WindowTop(33), 3615.0f);
  EXPECT_EQ(gControl.WindowWidth(33), 4575.0f);
  EXPECT_EQ(gControl.WindowHeight(33), 3930.0f);
  EXPECT_EQ(gControl.WindowLeft(76), 120.0f);
  EXPECT_EQ(gControl.WindowWidth(76), 999.0f);

  // Slot 150 stood at (14280, 120) after all layouts; this one moves it.
  m003DefaultLayoutSingleScatterPlotSV();
  EXPECT_EQ(gControl.WindowLeft(150), 2700.0f);
  EXPECT_EQ(gControl.WindowTop(150), 4560.0f);
}

// W205 opens beside a quantile array window, over its right part: it stays below the array's
// caption and button row (1500 twips from its top), where the "?" button stands at the right end.
TEST_F(DefaultLayoutsTest, TheBoxPlotsLeaveTheArraysButtonRowInSight) {
  const struct {
    const char* name;
    SV sv;
    int array, boxes;
  } cases[] = {{"QuantileSeparationArray", SV::QuantileSeparationArray, 174, 205},
               {"QuantileMeasureArray", SV::QuantileMeasureArray, 181, 456}};
  for (const auto& c : cases) {
    // Starts each pair from an empty record, so only the one layout written next decides where
    // both windows stand.
    gControl = ControlRecord{};
    writeDefaultLayout(*findDefaultLayout(c.sv));
    const float arrayRight = gControl.WindowLeft(c.array) + gControl.WindowWidth(c.array);
    // Either condition is enough: a window starting at or past the array's right edge can't cover
    // its buttons, however high it sits.
    const bool beside = gControl.WindowLeft(c.boxes) >= arrayRight;
    const bool below = gControl.WindowTop(c.boxes) >= gControl.WindowTop(c.array) + 1500;
    EXPECT_TRUE(beside || below) << c.name;
  }
}

TEST_F(DefaultLayoutsTest, AllLayoutsClearTheClosablePlotMatrixFlagsOnly) {
  // The flags are set first because a fresh record already reads 0, which would hide whether the
  // layouts clear them. Slots 112 and 24 are the counter-check: the layouts place these windows
  // but must leave their flags at 1.
  for (int w : {23, 29, 39, 86, 130, 112, 24}) gControl.WindowHidden(w) = 1;
  m003SetAllDefaultLayouts();
  for (int w : {23, 29, 39, 86, 130}) EXPECT_EQ(gControl.WindowHidden(w), 0) << "W" << w;
  EXPECT_EQ(gControl.WindowHidden(112), 1);
  EXPECT_EQ(gControl.WindowHidden(24), 1);
}

TEST_F(DefaultLayoutsTest, TwentySixSVsInDispatchOrderWithValidSlots) {
  const auto layouts = defaultLayouts();
  ASSERT_EQ(layouts.size(), 26u);
  EXPECT_EQ(layouts.front().sv, SV::CreateCube);
  EXPECT_EQ(layouts[5].sv, SV::SingleScatterPlot);
  EXPECT_EQ(layouts.back().sv, SV::ScatterScatterPlot);
  std::set<SV> svs;
  for (const DefaultLayout& layout : layouts) {
    const std::string key(svKeyText(layout.sv));
    // insert reports false for a repeated SV, so together with the size check this proves 26
    // different ones.
    EXPECT_TRUE(svs.insert(layout.sv).second) << key;
    // The name is built from the key: "Separation" gives "m003DefaultLayoutSeparationSV".
    EXPECT_EQ(layout.procedureName, "m003DefaultLayout" + key + "SV");
    EXPECT_FALSE(layout.rows.empty()) << key;
    // Every SV Manager sits at (120, 120) with no size of its own.
    EXPECT_EQ(layout.rows.front().left, 120.0f) << key;
    EXPECT_EQ(layout.rows.front().width, kKeep) << key;
    for (const DefaultSlotRect& row : layout.rows) {
      // Slots 215 to 400 belong to neither range, so a row naming one fails here.
      const bool plain = row.slot >= 1 && row.slot <= 214;
      const bool role = row.slot >= 401 && row.slot <= 456;
      EXPECT_TRUE(plain || role) << key << " slot " << row.slot;
      EXPECT_GT(row.left, 0.0f) << key << " slot " << row.slot;
      EXPECT_GT(row.top, 0.0f) << key << " slot " << row.slot;
    }
  }
  EXPECT_EQ(findDefaultLayout(SV::Brushing)->rows.size(), 8u);
}

}  // namespace
