// The SV tables: where each SV stores and places its windows, what its start runs, and their
// agreement with the default layouts and the role slots.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "workspaces/default_layouts.h"
#include "workspaces/slides.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/sv_tables.h"
#include "workspaces/window_roles.h"

namespace {

// Gives the SV's row for a window, or null when the SV has no table or the window is not in it.
// The pointer goes into the table itself, so nothing is copied or owned.
const SVWindowSlot* entryOf(SV sv, int window) {
  const SVLayoutTable* t = findSVLayoutTable(sv);
  if (!t) return nullptr;
  for (const SVWindowSlot& e : t->windows)
    if (e.window == window) return &e;
  return nullptr;
}

// One expected table row. The window is the number looked up, while the slot is where its position
// is stored, and the two differ when the SV uses a role slot.
struct SlotRow {
  const char* name;
  SV sv;
  int window;
  int slot;
  SlotFields fields;
  CloseRule close;
};

TEST(SVTables, WindowsStandInTheirSlotsPerSV) {
  using F = SlotFields;
  using C = CloseRule;
  // Window 21 shows the point of role slots: SingleScatterPlot keeps it in slot 21 and
  // QuantileScatterPlot in slot 401, so moving it in one SV does not move it in the other. The
  // close rule can differ too, here StoreIfVisible against Store.
  const SlotRow rows[] = {
      {"CreateCube manager never stored", SV::CreateCube, 140, 140, F::LeftTop, C::NotStored},
      {"CreateCube variables only when visible", SV::CreateCube, 4, 4, F::All, C::StoreIfVisible},
      {"SelectCube manager", SV::SelectCube, 79, 79, F::LeftTop, C::Store},
      {"SelectCube values list", SV::SelectCube, 10, 10, F::All, C::Store},
      {"Functions selected measure fixed size", SV::Functions, 107, 107, F::LeftTop, C::Store},
      {"Subsets selected record role", SV::Subsets, 35, 446, F::All, C::Store},
      {"SubsetArray base measure role", SV::SubsetArray, 125, 413, F::All, C::Store},
      {"SingleScatter base measure", SV::SingleScatterPlot, 21, 21, F::All, C::StoreIfVisible},
      {"SingleScatter matrix window", SV::SingleScatterPlot, 23, 23, F::LeftTop, C::MatrixWindow},
      {"SingleScatter selected record", SV::SingleScatterPlot, 35, 35, F::All, C::SelectedRecord},
      {"QuantileScatter base measure role", SV::QuantileScatterPlot, 21, 401, F::All, C::Store},
      {"QuantileScatter matrix role", SV::QuantileScatterPlot, 23, 412, F::LeftTop, C::MatrixWindow},
      {"ScatterScatter fixed measure role", SV::ScatterScatterPlot, 22, 440, F::All, C::Store},
      {"DoubleSunflower right measures role", SV::DoubleSunflowerPlot, 34, 422, F::All,
       C::StoreIfVisible},
      {"SingleSunflower matrix role", SV::SingleSunflowerPlot, 23, 404, F::LeftTop, C::MatrixWindow},
      {"Separation fixed measure role", SV::Separation, 127, 450, F::All, C::Store},
      {"DimensionArray base measure role", SV::DimensionArray, 125, 438, F::All, C::Store},
      {"SeparationArray base measure own slot", SV::SeparationArray, 125, 125, F::All, C::Store},
      {"PartitionDimensions base measure role", SV::PartitionDimensions, 141, 453, F::All, C::Store},
      {"PartitionMeasures diagram 2", SV::PartitionMeasures, 208, 208, F::LeftTop,
       C::StoreIfVisible},
      {"ZSpace 3D plot hidden not closed", SV::ZSpaceSliceArray, 112, 112, F::LeftTop,
       C::HideIfVisible},
      {"QuantileMeasureArray box plots role", SV::QuantileMeasureArray, 205, 456, F::All,
       C::StoreIfVisible},
      {"QuantileSeparationArray quantile measure role", SV::QuantileSeparationArray, 65, 441, F::All,
       C::Store},
      {"Brushing defined brush", SV::Brushing, 150, 150, F::LeftTop, C::StoreIfVisible},
  };
  for (const SlotRow& row : rows) {
    SCOPED_TRACE(row.name);
    const SVWindowSlot* e = entryOf(row.sv, row.window);
    // Stops the test here, since the checks below read through the pointer.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->slot, row.slot);
    EXPECT_EQ(e->fields, row.fields);
    EXPECT_EQ(e->close, row.close);
  }
}

// The four tables are parallel: index i must mean the same SV in each. The sizes are asserted
// first because the loop indexes all four up to 25.
TEST(SVTables, TwentySixSVsInTheDefaultLayoutsOrder) {
  const auto layouts = svLayoutTables();
  const auto starts = svStartTables();
  const auto docks = svDockTables();
  const auto defaults = defaultLayouts();
  ASSERT_EQ(layouts.size(), 26u);
  ASSERT_EQ(starts.size(), 26u);
  ASSERT_EQ(docks.size(), 26u);
  ASSERT_EQ(defaults.size(), 26u);
  for (size_t i = 0; i < 26; ++i) {
    const std::string key(svKeyText(defaults[i].sv));
    SCOPED_TRACE(key);
    EXPECT_EQ(layouts[i].sv, defaults[i].sv);
    EXPECT_EQ(starts[i].sv, defaults[i].sv);
    EXPECT_EQ(docks[i].sv, defaults[i].sv);
    // Procedure names are formed from the key, so SelectCube gives "m003StartSelectCubeSV". A
    // renamed key must be matched in the start table.
    EXPECT_EQ(starts[i].procedureName, "m003Start" + key + "SV");
  }
}

// Each of the 26 SVs finds its own row in every table, and SV::None finds none.
TEST(SVTables, EverySVFindsItsOwnRowByItsValue) {
  // Casting the row number relies on the SV values running from 1 to kSVCatalogueCount without a
  // gap. An SV added to the enumeration needs a row in all four tables, or the assertions here
  // stop the test.
  for (int16_t row = 1; row <= kSVCatalogueCount; ++row) {
    const SV sv = static_cast<SV>(row);
    SCOPED_TRACE(std::string(svKeyText(sv)));
    ASSERT_NE(findSVLayoutTable(sv), nullptr);
    ASSERT_NE(findSVStartTable(sv), nullptr);
    ASSERT_NE(findSVDockTable(sv), nullptr);
    ASSERT_NE(findDefaultLayout(sv), nullptr);
    EXPECT_EQ(findSVLayoutTable(sv)->sv, sv);
    EXPECT_EQ(findSVStartTable(sv)->sv, sv);
    EXPECT_EQ(findSVDockTable(sv)->sv, sv);
    EXPECT_EQ(findDefaultLayout(sv)->sv, sv);
  }
  EXPECT_EQ(findSVLayoutTable(SV::None), nullptr);
  EXPECT_EQ(findSVStartTable(SV::None), nullptr);
  EXPECT_EQ(findSVDockTable(SV::None), nullptr);
  EXPECT_EQ(findDefaultLayout(SV::None), nullptr);
  std::set<SV> slideSVsSeen;
  for (const SlideSV& s : slideSVs()) {
    EXPECT_NE(s.sv, SV::None);
    // Compares addresses, not contents: the lookup must return this very entry of the table, which
    // also rules out an earlier entry for the same SV.
    EXPECT_EQ(findSlideSV(s.sv), &s);
    slideSVsSeen.insert(s.sv);
  }
  // Counting in a set means 15 different SVs. Subsets is an SV with layout tables but not one that
  // slides can show, so its lookup gives null.
  EXPECT_EQ(slideSVsSeen.size(), 15u);
  EXPECT_EQ(findSlideSV(SV::None), nullptr);
  EXPECT_EQ(findSlideSV(SV::Subsets), nullptr);
}

// Every slot an SV places its windows from is one its default layout writes, so a Dock puts
// every window of the SV somewhere defined; and a role slot places the window the role table
// names.
TEST(SVTables, EveryPlacedSlotHasADefaultAndItsRole) {
  for (const SVLayoutTable& layout : svLayoutTables()) {
    const DefaultLayout* defaults = findDefaultLayout(layout.sv);
    ASSERT_NE(defaults, nullptr);
    std::set<int> written;
    for (const DefaultSlotRect& r : defaults->rows) written.insert(r.slot);
    for (const SVWindowSlot& e : layout.windows) {
      SCOPED_TRACE(std::string(svKeyText(layout.sv)) + " W" + std::to_string(e.window));
      // A window that is never placed needs no default rectangle, so only the others must have
      // their slot among those written.
      if (e.apply != ApplyRule::NotPlaced) {
        EXPECT_TRUE(written.contains(e.slot));
      }
      // Slots above 400 are role slots, whose number says nothing about the window, so the role
      // table must name it: slot 401 in QuantileScatterPlot needs a role that places window 21.
      // Every other slot must equal its window number.
      if (e.slot > 400) {
        bool found = false;
        for (const RoleSlot& role : roleSlots()) {
          if (role.slot == e.slot) found = role.placedWindow == e.window;
        }
        EXPECT_TRUE(found);
      } else {
        EXPECT_EQ(e.slot, e.window);
      }
    }
  }
}

TEST(SVTables, NineSVsRememberThemselvesInTheCube) {
  std::set<SV> writers;
  for (const SVStartTable& s : svStartTables())
    if (s.writesLastSV) writers.insert(s.sv);
  // The exact set is compared, so an SV that starts or stops writing itself as the last SV fails
  // here either way.
  const std::set<SV> expected = {
      SV::SingleScatterPlot,   SV::DoubleScatterPlot,   SV::ScatterPlotMatrix,
      SV::Magnification,       SV::Separation,          SV::ZSpaceExploration,
      SV::SingleSunflowerPlot, SV::DoubleSunflowerPlot, SV::SunflowerPlotMatrix};
  EXPECT_EQ(writers, expected);
  EXPECT_EQ(findSVStartTable(SV::ScatterPlotArray)->svText, "Scatter Plot Array");
  // The texts are compared character by character, including the two spaces before "SV" in this
  // one.
  EXPECT_EQ(findSVStartTable(SV::SingleQuantilePlot)->svText, "Single Quantile Plot  SV");
  EXPECT_EQ(findSVStartTable(SV::ZSpaceSliceArray)->svText, "ZSpace Slices SV");
  EXPECT_EQ(findSVStartTable(SV::SelectCube)->procedureName, "m003StartSelectCubeSV");
}

TEST(SVTables, ScatterPlotArrayPlacesOnlyTheChosenPair) {
  struct Row {
    const char* name;
    int window;
    int16_t freeMode;
    bool placed;
  };
  // Mode 0 is the based variant, and both 1 and 2 count as free. Window 137 belongs to either
  // variant, so it is placed whatever the mode.
  const Row rows[] = {
      {"Based: base measure", 131, 0, true}, {"Based: no free plots", 172, 0, false},
      {"Free: select 2 measures", 73, 1, true}, {"Free 2 counts as free", 172, 2, true},
      {"Free: no array measures", 134, 1, false}, {"Either: the plot", 137, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const SVWindowSlot* e = entryOf(SV::ScatterPlotArray, row.window);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(freeModeVariantChosen(e->variant, row.freeMode), row.placed);
  }
}

TEST(SVTables, StoredOptionsOutsideTheirRowTakeTheDefault) {
  struct Row {
    const char* name;
    int16_t stored;
    int16_t expected;
  };
  // Valid options run from 0 to 5 and the default is 5. The row with -1 shows that this is not a
  // clamp to the nearest end, which would give 0.
  const Row rows[] = {{"first", 0, 0}, {"last", 5, 5}, {"negative", -1, 5},
                      {"beyond the row", 6, 5}, {"damaged", 32767, 5}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(clampedBarWidthOption(row.stored), row.expected);
    EXPECT_EQ(clampedSunflowerBinSizeOption(row.stored), row.expected);
  }
}

TEST(SVProcedures, InstalledRunAndRemoved) {
  // The installed procedures are shared by the whole program, so the test clears them before it
  // expects the first run to find nothing.
  clearSVProcedures();
  int calls = 0;
  EXPECT_FALSE(runSVProcedure(SVProc::m008InitForm024));
  installSVProcedure(SVProc::m008InitForm024, [&] { ++calls; });
  EXPECT_TRUE(svProcedureInstalled(SVProc::m008InitForm024));
  EXPECT_TRUE(runSVProcedure(SVProc::m008InitForm024));
  EXPECT_EQ(calls, 1);
  // Installing an empty function removes the procedure: running it then returns false, and the
  // count stays at 1.
  installSVProcedure(SVProc::m008InitForm024, {});
  EXPECT_FALSE(runSVProcedure(SVProc::m008InitForm024));
  EXPECT_EQ(calls, 1);
}

}  // namespace
