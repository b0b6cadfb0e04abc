// The redraw of the current SV by its table, and the Assign Scale window's tick entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/ui/form146_assign_scale.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "shell/start_values.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/redraw_current_sv.h"

// Checks that a redraw request reaches only the callback registered for the current SV, and that
// the Assign Scale window turns its inputs into scale specs. The first test fills the redraw table
// with recording callbacks, then switches the current SV and compares what ran. The fixture loads
// a two-measure cube, counts redraws through the same registry and fills the window. Its tests
// then drive the controls and read back gCube, captions and the redraw count.
TEST(RedrawCurrentSV, RunsOnlyTheCurrentSVsRow) {
  EXPECT_EQ(redrawTable().size(), 23u);
  std::vector<SV> calls;
  for (const RedrawRow& row : redrawTable()) {
    const SV sv = row.sv;
    ASSERT_TRUE(registerSVRedraw(sv, [&calls, sv] { calls.push_back(sv); }));
  }
  // An SV without a row in the table is refused, so its redraw further down runs nothing.
  EXPECT_FALSE(registerSVRedraw(SV::Subsets, [] {}));
  EXPECT_FALSE(registerSVRedraw(SV::None, [] {}));
  struct Row {
    SV current;
    std::vector<SV> expected;
  } rows[] = {
      {SV::SingleScatterPlot, {SV::SingleScatterPlot}},
      {SV::ZSpaceSliceArray, {SV::ZSpaceSliceArray}},
      {SV::Subsets, {}},
      {SV::CreateCube, {}},
      {SV::None, {}},
  };
  for (const Row& r : rows) {
    calls.clear();
    setCurrentSV(r.current);
    m018RedrawCurrentSV();
    EXPECT_EQ(calls, r.expected) << svKeyText(r.current);
  }
  // The callbacks hold a reference to the local calls vector, so they must leave the registry
  // before this test returns.
  for (const RedrawRow& row : redrawTable()) unregisterSVRedraw(row.sv);
  calls.clear();
  setCurrentSV(SV::SingleScatterPlot);
  m018RedrawCurrentSV();  // a row nobody registered yet draws nothing
  EXPECT_TRUE(calls.empty());
}

class AssignScale : public testing::Test {
protected:
  void SetUp() override {
    gCube = CubeRecord{};
    gCube.Header.MeasureCount = 2;
    auto two = [](auto& a, auto v1, auto v2) {
      a.ReDim(1, 2);
      a(1) = v1;
      a(2) = v2;
    };
    two(gCube.MeasureNames, std::string("Income"), std::string("Age"));
    // The third field is the tick count: "4,1,5" shows 5 in Text1, while "0" is linear and leaves
    // Text2 disabled.
    two(gCube.MeasureScaleSpecs, std::string("4,1,5"), std::string("0"));
    two(gCube.MeasureMinimums, 0.5f, 18.0f);
    two(gCube.MeasureMaximums, 5000.0f, 90.0f);
    two(gCube.MeasureRangeReduced, int16_t(0), int16_t(1));
    gCube.Header.Choices.BaseMeasure = 1;
    gCube.Header.Choices.FixedMeasure = 2;
    gCube.Header.Choices.BaseVertical = 0;
    gPendingEditColour = 0x80FFFF;
    setCurrentSV(SV::SingleScatterPlot);
    registerSVRedraw(SV::SingleScatterPlot, [this] { ++redraws; });
    // Runs last because the window takes its captions and checks from the cube values set above.
    m049InitForm146();
  }
  void TearDown() override {
    // The callback captures this, and the registry outlives the fixture object.
    unregisterSVRedraw(SV::SingleScatterPlot);
    form<Form146>().Unload();
  }
  int redraws = 0;
};

TEST_F(AssignScale, FilledForBothMeasures) {
  Form146& f = form<Form146>();
  EXPECT_EQ(f.BaseCheckLogarithmic->Value(), 1);
  EXPECT_EQ(f.BaseCheckLinear->Value(), 0);
  EXPECT_EQ(f.Text1->Text(), "5");
  EXPECT_TRUE(f.Text1->Enabled());
  EXPECT_EQ(f.BaseStatusBar->Caption(), " Scale = Logarithmic");
  EXPECT_EQ(f.FixedCheckLinear->Value(), 1);
  EXPECT_FALSE(f.Text2->Enabled());
  EXPECT_FALSE(f.FixedCheckLogarithmic->Enabled());  // a magnified measure
  EXPECT_EQ(f.FixedStatusBar->Caption(), " Magnified measure: Logarithmic scale disabled");
}

TEST_F(AssignScale, EnteredTickCountIsKeptWithinThreeToTen) {
  // The rows share one cube, so order matters: "many" keeps the 10 stored by "99999". Halves round
  // to the even number: 7.5 gives 8, 6.5 gives 6.
  struct Row {
    const char* entry;
    const char* spec;
    const char* shown;
  } rows[] = {{"2", "4,1,3", "3"},   {"11", "4,1,10", "10"}, {"7.5", "4,1,8", "8"},
              {"6.5", "4,1,6", "6"}, {"99999", "4,1,10", "10"}, {"many", "4,1,10", "10"}};
  Form146& f = form<Form146>();
  for (const Row& r : rows) {
    f.Text1->setText(r.entry);
    EXPECT_EQ(f.Text1->BackColor(), gPendingEditColour) << r.entry;
    int key = 13;
    f.Text1_KeyDown(key, 0);
    EXPECT_EQ(gCube.MeasureScaleSpecs(1), r.spec) << r.entry;
    EXPECT_EQ(f.Text1->Text(), r.shown) << r.entry;
    EXPECT_EQ(f.Text1->BackColor(), 0xFFFFFF) << r.entry;
  }
  EXPECT_EQ(redraws, 5);  // the text that is no number redraws nothing
}

TEST_F(AssignScale, CheckBoxesSwitchTheScaleKind) {
  Form146& f = form<Form146>();
  f.BaseCheckLinear->Click();
  EXPECT_EQ(gCube.MeasureScaleSpecs(1), "0");
  EXPECT_EQ(f.BaseStatusBar->Caption(), " Scale = Linear");
  // The stored spec is "0" by now and holds no tick count, yet the 5 comes back.
  f.BaseCheckLogarithmic->Click();
  EXPECT_EQ(gCube.MeasureScaleSpecs(1), "4,1,5");
  EXPECT_EQ(redraws, 2);
}
