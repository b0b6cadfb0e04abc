// The Selected Record window belongs to the SV whose plot (or record list) opened it: a click on a
// point opens it, it stays while the user goes on in that SV, and it goes when the user leaves the
// SV through the SV list, as the SV's other windows go. A window left standing in the next SV
// shows a record of a plot that is no longer shown, over that SV's windows.

#include <QCoreApplication>
#include <set>
#include <string>

#include "fresh_start_check.h"
#include "whole_program_fixture.h"
#include "../support/text_cube.h"
#include "brushing/ui/form066_scatter_plot.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "cube/ui/form035_selected_record.h"
#include "frame/startup.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "plots/magnify/ui/form101_scatter_plot.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "plots/scatter/ui/form025_double_scatter_plot.h"
#include "plots/sunflower/ui/form084_sunflower_plot.h"
#include "plots/sunflower/ui/form089_double_sunflower_plot.h"
#include "plots/zspace/ui/form114_xy_plane.h"
#include "subsets/record_list_state.h"
#include "subsets/ui/definition_window_parts.h"
#include "subsets/ui/form048_subset_record_data.h"
#include "subsets/ui/form153_cube_subsets.h"

namespace {

// Clicks the window's plot as the user does, row by row from the top left, until a click falls
// on a plotted point and the Selected Record window opens; false when none does.
template <class W>
bool clickAPlottedPoint() {
  W& w = form<W>();
  const float width = w.Pic1->ScaleWidth();
  const float height = w.Pic1->ScaleHeight();
  for (float y = 0; y < height; y += 60)
    for (float x = 0; x < width; x += 60) {
      w.Pic1_MouseDown(1, 0, x, y);
      if (FormRegistry::isVisible(35)) return true;
    }
  return false;
}

struct SelectedRecordWindowRow {
  const char* name;
  SV sv;
  bool (*openRecord)();
};

// Every road to the Selected Record window: each plot that answers a click on a point with its
// record, and the Subsets SV's record list.
constexpr SelectedRecordWindowRow kSelectedRecordRows[] = {
    {"SingleScatterPlot_W24", SV::SingleScatterPlot, &clickAPlottedPoint<Form024>},
    {"DoubleScatterPlot_W25", SV::DoubleScatterPlot, &clickAPlottedPoint<Form025>},
    {"Separation_W66", SV::Separation, &clickAPlottedPoint<Form066>},
    {"Brushing_W90", SV::Brushing, &clickAPlottedPoint<Form090>},
    {"Magnification_W101", SV::Magnification, &clickAPlottedPoint<Form101>},
    {"ZSpaceExploration_W114", SV::ZSpaceExploration, &clickAPlottedPoint<Form114>},
    {"SingleSunflowerPlot_W84", SV::SingleSunflowerPlot, &clickAPlottedPoint<Form084>},
    {"DoubleSunflowerPlot_W89", SV::DoubleSunflowerPlot, &clickAPlottedPoint<Form089>},
    {"Subsets_W48", SV::Subsets, &clickFirstListedRecord},
};

// The SVs the user goes on to: one that never shows the window, and one whose plot opens it on
// a click of its own.
constexpr SV kSVsAfterARecord[] = {SV::SingleQuantilePlot, SV::SingleScatterPlot};

std::set<int> shownWindowNumbers() {
  std::set<int> shown;
  for (Form* w : FormRegistry::loaded())
    if (w->Visible() && w->client() && !dynamic_cast<MDIForm1*>(w)) shown.insert(w->Number());
  return shown;
}

std::string numbersText(const std::set<int>& numbers) {
  std::string text;
  for (int n : numbers) text += " W" + std::to_string(n);
  return text;
}

class SelectedRecordWindows : public WholeProgramFixture {
protected:
  static void startAfresh(SV sv) {
    clickSV(SV::SelectCube);
    clickSV(sv);
  }
};

TEST_F(SelectedRecordWindows, TheWindowGoesWithTheSVThatOpenedIt) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("kinds", path));
  for (SV next : kSVsAfterARecord) {
    // What the next SV shows when it is reached from an SV that opened nothing on demand.
    startAfresh(next);
    const std::set<int> nextAlone = shownWindowNumbers();
    ASSERT_FALSE(nextAlone.contains(35)) << svKeyText(next);
    for (const SelectedRecordWindowRow& row : kSelectedRecordRows) {
      if (row.sv == next) continue;
      SCOPED_TRACE(std::string(row.name) + " then " + std::string(svKeyText(next)));
      startAfresh(row.sv);
      ASSERT_EQ(gCurrentSV, row.sv);
      ASSERT_TRUE(row.openRecord()) << "no click opened the Selected Record window";
      QCoreApplication::processEvents();
      ASSERT_EQ(gErrorOccurred, 0);
      EXPECT_TRUE(FormRegistry::isVisible(35)) << "the window closed while its SV is still shown";
      EXPECT_NE(form<Form035>().MessageBar->Caption().find("Record Number"), std::string::npos);

      clickSV(next);
      ASSERT_EQ(gCurrentSV, next);
      EXPECT_FALSE(FormRegistry::isVisible(35)) << "the record of the SV left stays shown";
      const std::set<int> shown = shownWindowNumbers();
      EXPECT_EQ(shown, nextAlone) << "shown:" << numbersText(shown) << "; by the SV alone:"
                                  << numbersText(nextAlone);
    }
  }
  m001Shutdown();
}

}  // namespace

namespace {

// W35 in the Subsets SV shows the record W48 highlights: a new subset that leaves the shown
// record out is listed in W48 with its own first record highlighted, and W35 follows it, as a
// new start of the SV shows them.
class SelectedRecordFollowsTheList : public FreshStartFixture {};

TEST_F(SelectedRecordFollowsTheList, ANewSubsetListedInW48MovesW35ToItsHighlightedRecord) {
  const std::string path = folder + "/kinds.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/kinds.csv", sixtyRecordCubeText(), path));
  ASSERT_TRUE(m001Main(path));
  startAfresh(SV::Subsets);
  ASSERT_TRUE(clickFirstListedRecord());
  ASSERT_EQ(gSelectedRecordNo, 1);
  // Kind IN K1 holds records 3, 6, 9, ...: record 1 is not among them.
  addKindOneSubset();
  announceStoredSubset("Atomic", true);
  QCoreApplication::processEvents();
  ASSERT_EQ(gErrorOccurred, 0);
  Form048& list = form<Form048>();
  ASSERT_GE(list.List1->ListIndex(), 0);
  EXPECT_EQ(list.List1->CellText(list.List1->ListIndex(), 1), "3");
  EXPECT_EQ(gSelectedRecordNo, 3);
  // The notice of the new subset goes after a moment; a new start shows none.
  form<Form153>().Timer1_Timer();
  expectSameAsFreshStart("W35FollowsW48", SV::Subsets);
  m001Shutdown();
}

// A subset without records, listed in W48, leaves no row highlighted: W35 then shows no record, as
// a new start of the SV on that subset shows none, and not the record of the subset listed before.
TEST_F(SelectedRecordFollowsTheList, AnEmptySubsetListedInW48LeavesW35WithoutARecord) {
  const std::string path = folder + "/kinds.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/kinds.csv", sixtyRecordCubeText(), path));
  ASSERT_TRUE(m001Main(path));
  startAfresh(SV::Subsets);
  const int16_t empty = addEmptySubset();
  ASSERT_EQ(gCube.Subsets(empty).RecordCount, 0);
  announceStoredSubset("Atomic", true);
  Form153& subsets = form<Form153>();
  subsets.List1->setListIndex(0);
  subsets.List1_Click();
  ASSERT_TRUE(clickFirstListedRecord());
  ASSERT_EQ(gSelectedRecordNo, 1);

  subsets.List1->setListIndex(empty - 1);
  subsets.List1_Click();
  QCoreApplication::processEvents();
  ASSERT_EQ(gErrorOccurred, 0);
  ASSERT_EQ(form<Form048>().List1->ListCount(), 0);
  Form035& record = form<Form035>();
  EXPECT_EQ(record.MessageBar->Caption(), " This subset has NO records");
  EXPECT_EQ(record.List1->ListCount(), 0);
  subsets.Timer1_Timer();
  expectSameAsFreshStart("W35WithoutARecord", SV::Subsets);
  m001Shutdown();
}

}  // namespace
