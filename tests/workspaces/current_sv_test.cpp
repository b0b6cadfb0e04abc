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
    setCurrentSV(std::string(sv.svKey));
    EXPECT_EQ(gCurrentSVName, sv.svKey);
    EXPECT_EQ(gPlotView, plotViewOfSV(sv.svKey)) << sv.svKey;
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
  };
  const Case cases[] = {
      {"exact", "SeparationArray", PlotView::SeparationArray},
      {"other case", "separationarray", PlotView::Other},
      {"longer", "SeparationArrays", PlotView::Other},
      {"prefix", "Separation", PlotView::Other},
      {"empty", "", PlotView::Other},
      {"no view of its own", "Brushing", PlotView::Other},
      {"unknown", "NoSuchSV", PlotView::Other},
  };
  for (const Case& c : cases) {
    setCurrentSV("ZSpaceExploration");
    ASSERT_EQ(gPlotView, PlotView::ZSpaceExploration);
    setCurrentSV(c.key);
    EXPECT_EQ(gCurrentSVName, c.key) << c.name;
    EXPECT_EQ(gPlotView, c.view) << c.name;
  }
  setCurrentSV("SelectCube");
}

}  // namespace
