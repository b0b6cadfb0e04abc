#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/sv_catalogue.h"
#include "subsets/plot_view.h"
#include "workspaces/current_sv.h"

namespace {

// The plot code tests the view where it once tested the SV key: a view that no SV of the
// catalogue reaches (a misspelt key in the view table) would silently draw that SV the common way.
TEST(CurrentSVTest, EveryPlotViewIsTheViewOfAnSVOfTheCatalogue) {
  std::set<PlotView> reached;
  for (const SVWindowTable& sv : svCatalogue()) {
    setCurrentSV(svOfKey(sv.svKey));
    EXPECT_EQ(currentSVKey(), sv.svKey);
    EXPECT_EQ(gPlotView, plotViewOfSV(svOfKey(sv.svKey))) << sv.svKey;
    reached.insert(gPlotView);
  }
  for (int v = int(PlotView::Other); v <= int(PlotView::Magnification); ++v)
    EXPECT_TRUE(reached.count(PlotView(v))) << "no SV key gives the view " << v;
}

// The keys were compared whole and case-sensitively; a switch to an SV with no view of its own
// leaves no view of the SV before behind.
TEST(CurrentSVTest, OnlyTheWholeKeyGivesAView) {
  struct Case {
    const char* name;
    const char* key;
    PlotView view;
    const char* heldKey;  // what the current SV's key reads after: empty for no SV of the 26
  };
  const Case cases[] = {
      {"exact", "SeparationArray", PlotView::SeparationArray, "SeparationArray"},
      {"other case", "separationarray", PlotView::Other, ""},
      {"longer", "SeparationArrays", PlotView::Other, ""},
      {"prefix", "Separation", PlotView::Other, "Separation"},
      {"empty", "", PlotView::Other, ""},
      {"no view of its own", "Brushing", PlotView::Other, "Brushing"},
      {"unknown", "NoSuchSV", PlotView::Other, ""},
  };
  for (const Case& c : cases) {
    setCurrentSV(SV::ZSpaceExploration);
    ASSERT_EQ(gPlotView, PlotView::ZSpaceExploration);
    setCurrentSV(svOfKey(c.key));
    EXPECT_EQ(currentSVKey(), c.heldKey) << c.name;
    EXPECT_EQ(gPlotView, c.view) << c.name;
  }
  setCurrentSV(SV::SelectCube);
}

}  // namespace
