#pragma once
// The texts that the scatter-scatter or the quantile-scatter plot of the loaded cube writes, with
// where each stands, read from the text records of a metafile it is drawn into.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../drawing/metafile_texts.h"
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

// The measures (numbered from 1) that take each role in a panel plot.
struct PanelPlotRoles {
  int16_t base, fixed, running;
  int16_t baseVertical;
};

// Gives the cube's measures `roles`, draws `plot` with them into a metafile of the plot's size and
// answers its texts; a failed drawing is a test failure.
inline std::vector<PlacedText> panelPlotTexts(PanelPlot plot, const PanelPlotRoles& roles) {
  gCube.Header.Choices.BaseMeasure = roles.base;
  gCube.Header.Choices.FixedMeasure = roles.fixed;
  gCube.Header.Choices.RunningMeasure = roles.running;
  gCube.Header.Choices.BaseVertical = roles.baseVertical;
  // A metafile takes the twips per pixel in force when it is made, so they are set first.
  m001InitColourTable();
  gTwipsPerPixel = 15.0f;
  const auto draw = [plot](DrawingTarget& m) {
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
  };
  std::vector<PlacedText> texts;
  for (const EmfRecord& r : textRecordsDrawnInMetafile(kPanelPlotWidth, kPanelPlotHeight, draw))
    texts.push_back({utf8TextOf(r), float(r.i(36)) * 15, float(r.i(40)) * 15});
  return texts;
}

// Widths (twips) of texts in the panel plots' font, measured in a metafile of the plot's size
// that lives as long as this does.
class PanelPlotTextWidths {
 public:
  PanelPlotTextWidths() {
    m009CreateMetafile(measure_, 0, 0, int32_t(kPanelPlotWidth), int32_t(kPanelPlotHeight), "");
    panelPlotFont(measure_, false);
  }
  ~PanelPlotTextWidths() {
    m009CloseMetafile(measure_);
    m009DeleteMetafile(measure_);
  }
  PanelPlotTextWidths(const PanelPlotTextWidths&) = delete;
  PanelPlotTextWidths& operator=(const PanelPlotTextWidths&) = delete;

  float operator()(const std::string& text) { return m009GetTextWidth(measure_, text); }

 private:
  ClassMetafile measure_;
};
