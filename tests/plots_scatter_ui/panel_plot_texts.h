#pragma once
// The texts that the scatter-scatter or the quantile-scatter plot of the loaded cube writes, with
// where each stands, read from the text records of a metafile it is drawn into.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "cube/cube_state.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "plots/quantile-scatter/quantile_scatter_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/scatter-scatter/scatter_scatter_plot.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "workspaces/current_sv.h"

struct PlacedText {
  std::string text;
  float x = 0, y = 0;  // twips: the text's reference point
};

enum class PanelPlot : uint8_t { ScatterScatter, QuantileScatter };

constexpr float kPanelPlotWidth = 7320;   // twips
constexpr float kPanelPlotHeight = 6720;  // twips

// Draws `plot` with the cube's measure choices into a metafile of the plot's size and answers its
// texts; a failed drawing is a test failure.
inline std::vector<PlacedText> panelPlotTexts(PanelPlot plot) {
  m001InitColourTable();
  gTwipsPerPixel = 15.0f;
  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, int32_t(kPanelPlotWidth), int32_t(kPanelPlotHeight), "");
  if (plot == PanelPlot::ScatterScatter) {
    setCurrentSV(SV::ScatterScatterPlot);
    gSSPictureWidth = kPanelPlotWidth;
    gSSPictureHeight = kPanelPlotHeight;
    m041LockedInitForm193(m);
  } else {
    gBarWidthPixels = m014BarWidthPixels(gCube.Header.Quantile.BarWidthOption);
    setCurrentSV(SV::QuantileScatterPlot);
    int16_t subset = gCube.Header.ActiveSubset;
    m013BuildRecordNoArrayDirect(subset);
    gQSLayout = PanelLayout{};
    gQSLayout.PicWidth = kPanelPlotWidth;
    gQSLayout.PicHeight = kPanelPlotHeight;
    m038LockedInitForm188(m);
  }
  EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  m009CloseMetafile(m);
  std::vector<char> bytes;
  EXPECT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
  m009DeleteMetafile(m);
  std::vector<PlacedText> texts;
  for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW))
    texts.push_back({utf8TextOf(r), float(r.i(36)) * 15, float(r.i(40)) * 15});
  return texts;
}
