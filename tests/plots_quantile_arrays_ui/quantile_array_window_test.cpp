// The layout that W174 and W181 share after a resize, for each window with its header inside and
// outside the picture: where the base panel, the header picture, the picture and ? stand, and the
// frame around cell 1 (none for a grid without rows, which only a damaged cube holds).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../plots_quantile_ui/quantile_window_setup.h"
#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"

namespace {

struct ArrayWindowCase {
  const char* name;
  int window;  // 174 or 181
  bool headerInside;
  bool noRows;
};

// What the resize left on the screen, read the same way from either window.
struct ArrayWindowLayout {
  int panelTop = 0, panelWidth = 0, panelHeight = 0;
  int headerTop = 0, headerWidth = 0, headerHeight = 0;
  int pictureWidth = 0, pictureHeight = 0;
  int helpLeft = 0, statusWidth = 0;
  bool boxShown = false;
  int boxLeft = 0, boxTop = 0;
};

template <class W>
ArrayWindowLayout layoutOf(W& w, ShapeControl& box) {
  ArrayWindowLayout l;
  l.panelTop = w.BasePanel->Top();
  l.panelWidth = w.BasePanel->Width();
  l.panelHeight = w.BasePanel->Height();
  l.headerTop = w.Pic2->Top();
  l.headerWidth = w.Pic2->Width();
  l.headerHeight = w.Pic2->Height();
  l.pictureWidth = w.Pic1->Width();
  l.pictureHeight = w.Pic1->Height();
  l.helpLeft = w.HelpButton->Left();
  l.statusWidth = w.StatusBar->Width();
  l.boxShown = box.Visible();
  l.boxLeft = box.Left();
  l.boxTop = box.Top();
  return l;
}

class QuantileArrayWindowLayout : public QuantileCubeTest, public testing::WithParamInterface<ArrayWindowCase> {
protected:
  void TearDown() override {
    for (int n : {174, 181})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    QuantileCubeTest::TearDown();
  }

  // The window shown, its rows emptied (when `noRows` is given), then moved to its design size and
  // resized.
  template <class W>
  ArrayWindowLayout resizedWindow(SV sv, void (*install)(), void (*resize)(), void (*noRows)(),
                                  std::unique_ptr<ShapeControl> W::*box) {
    setCurrentSV(sv);
    install();
    W& w = form<W>();
    w.Show();
    if (noRows) noRows();
    w.Move(5700, 120, 9195, 11025);
    resize();
    return layoutOf(w, *(w.*box));
  }

  ArrayWindowLayout resized(const ArrayWindowCase& c) {
    const int16_t inside = c.headerInside ? 1 : 0;
    if (c.window == 174) {
      gCube.Header.HeaderPlaces.QSeparationArrayHeaderInside = inside;
      return resizedWindow<Form174>(SV::QuantileSeparationArray, installForm174, m015ResizeForm174,
                                    c.noRows ? +[] {
                                      const UniArrayRecord& r = uniArrayInUse();
                                      useUniArrayLayout(r.LayoutChoice, 0, r.Columns);
                                    } : nullptr,
                                    &Form174::RedCellBox);
    }
    gCube.Header.HeaderPlaces.QMeasureArrayHeaderInside = inside;
    return resizedWindow<Form181>(SV::QuantileMeasureArray, installForm181, m015ResizeForm181,
                                  c.noRows ? +[] { quantileMeasureArrayWorking().QuantileArrayRows = 0; } : nullptr,
                                  &Form181::GrayCellBox);
  }
};

TEST_P(QuantileArrayWindowLayout, PanelHeaderAndFirstCellBoxStandInPlace) {
  const ArrayWindowCase& c = GetParam();
  openCube("Group,M1,M2\nA,1,2\nB,3,4\nC,5,6\n");
  const ArrayWindowLayout l = resized(c);
  const int header = c.window == 174 ? 450 : 225;
  const int legend = c.window == 181 ? 285 : 0;  // W181's row of role panels under the buttons
  EXPECT_EQ(l.panelTop, 855 + legend + (c.headerInside ? 0 : header + 120));
  EXPECT_EQ(l.headerTop, 855 + legend);
  EXPECT_EQ(l.headerHeight, header);
  EXPECT_EQ(l.headerWidth, l.panelWidth);
  EXPECT_EQ(l.statusWidth, l.panelWidth);
  EXPECT_EQ(l.pictureWidth, l.panelWidth - 120);
  EXPECT_EQ(l.pictureHeight, l.panelHeight - 120);
  EXPECT_EQ(l.helpLeft, l.panelWidth + 60 - 375);
  EXPECT_EQ(float(l.panelWidth), gArrayBaseWidth);
  EXPECT_EQ(float(l.panelHeight), gArrayBaseHeight);
  // The header outside takes its band from the panel's height.
  EXPECT_EQ(float(l.panelHeight), 11025 - gArrayFormExtraHeight - legend - (c.headerInside ? 0 : header + 120));
  EXPECT_EQ(l.boxShown, !c.noRows);
  if (!c.noRows) {
    EXPECT_EQ(l.boxLeft, 90 - 45);
    EXPECT_EQ(l.boxTop, 90 + 450 + 120 - 45);
  }
}

const ArrayWindowCase kQuantileArrayWindowCases[] = {
    {"W174HeaderInside", 174, true, false},   {"W174HeaderOutside", 174, false, false},
    {"W174NoRows", 174, true, true},          {"W181HeaderInside", 181, true, false},
    {"W181HeaderOutside", 181, false, false}, {"W181NoRows", 181, false, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, QuantileArrayWindowLayout, testing::ValuesIn(kQuantileArrayWindowCases),
                         [](const testing::TestParamInfo<ArrayWindowCase>& i) { return std::string(i.param.name); });

}  // namespace
