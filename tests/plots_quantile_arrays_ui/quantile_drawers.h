#pragma once
// The drawers that count a histogram or draw a quantile plot per cell or panel (W174, W181, the
// quantile-scatter panels, W67 and W68), each run as its window or SV runs it on the cube the
// test opened, into a metafile whose texts it returns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../drawing/metafile_texts.h"
#include "../plots_quantile_ui/quantile_window_setup.h"
#include "brushing/separation_counts.h"
#include "cube/cube_state.h"
#include "drawing/drawing_interface.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "plots/quantile-arrays/value_selection.h"
#include "plots/quantile-scatter/quantile_scatter_plot.h"
#include "plots/quantile/histogram.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"

class QuantileDrawersTest : public QuantileCubeTest {
protected:
  void TearDown() override {
    for (int n : {174, 181})
      if (Form* f = FormRegistry::find(n)) f->forceUnload();
    gUnivariatePlotKind = 0;
    gArrayOrderDown = 0;
    QuantileCubeTest::TearDown();
  }

  static void buildRecordList() {
    int16_t subset = gCube.Header.ActiveSubset;
    m013BuildRecordNoArrayDirect(subset);
  }

  // W174 with a cell for each of the first dimension's `cells` values (A, B, C ...), drawn on
  // the screen, then into a metafile.
  static std::vector<std::string> drawW174(int16_t cells = 3) {
    gCube.Header.QuantileArrays.UniArrayDimension = 1;
    m015GetUniArrayData(gCube.Header.QuantileArrays.UniArrayDimension);
    buildRecordList();
    m018LockedBuildDimenActiveRecordCountArray(gActiveRecordNumbers.data(), gActiveRecordCount);
    m017LimitForm148Selection(std::vector<bool>(size_t(cells), true));
    m017ApplyValueSelectionCells(6720, 6720);
    setCurrentSV(SV::QuantileSeparationArray);
    installForm174();
    Form174& w = form<Form174>();
    w.Move(5700, 120, 9195, 11025);
    w.Show();
    m015ResizeForm174();
    m015InitForm174();
    EXPECT_EQ(uniArrayInUse().CellCount, cells);
    return textsDrawnInMetafile(gArrayPicWidth, gArrayPicHeight, [](DrawingTarget& t) { m015LockedInitForm174(t); });
  }

  // W181 with the cells M1 and M2.
  static std::vector<std::string> drawW181() {
    setCurrentSV(SV::QuantileMeasureArray);
    installForm181();
    Form181& w = form<Form181>();
    w.Move(5700, 120, 9195, 11025 + 285);
    w.Show();
    m015ResizeForm181();
    m015InitForm181();
    EXPECT_EQ(quantileMeasureArrayWorking().QuantileArrayMeasureCount, 2);
    return textsDrawnInMetafile(gArrayPicWidth, gArrayPicHeight, [](DrawingTarget& t) { m015LockedInitForm181(t); });
  }

  // The quantile-scatter plot with M1 across (the NW panel) and M2 up (the SE panel).
  static std::vector<std::string> drawQuantileScatter() {
    gCube.Header.Choices.BaseMeasure = 2;
    gCube.Header.Choices.FixedMeasure = 1;
    gCube.Header.Choices.BaseVertical = 0;
    gBarWidthPixels = m014BarWidthPixels(gCube.Header.Quantile.BarWidthOption);
    setCurrentSV(SV::QuantileScatterPlot);
    buildRecordList();
    gQSLayout = PanelLayout{};
    gQSLayout.PicWidth = 7320;
    gQSLayout.PicHeight = 6720;
    return textsDrawnInMetafile(7320, 6720, [](DrawingTarget& t) { m038LockedInitForm188(t); });
  }

  // W67 of M1, then of M2.
  static std::vector<std::string> drawW67() {
    setCurrentSV(SV::SingleQuantilePlot);
    buildRecordList();
    gUnivariatePicWidth = 6000;
    gUnivariatePicHeight = 5000;
    useQuantileMeasure(1);
    textsDrawnInMetafile(6000, 5000, [](DrawingTarget& t) { m014LockedInitForm067(t); });
    useQuantileMeasure(2);
    return textsDrawnInMetafile(6000, 5000, [](DrawingTarget& t) { m014LockedInitForm067(t); });
  }
};
