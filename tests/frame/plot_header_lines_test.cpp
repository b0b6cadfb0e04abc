// The header block and the info lines of every plot name the subset, the separating dimension, the
// brush and the measures. A name too long for its band is cut with "…" and ends before whatever
// stands to its right on the same line (the next band, the scale mode's letter), in every plot
// window. Each window's plot is exported as a metafile, whose text records say what was written
// where; the screen draws through the same calls.

#include <QCoreApplication>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../support/saved_metafile.h"
#include "../support/text_cube.h"
#include "whole_program_fixture.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/header_places.h"
#include "drawing/metafile_export.h"
#include "frame/startup.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "shell/sv_catalogue.h"
#include "subsets/brush_subsets.h"
#include "subsets/subset_choices.h"
#include "workspaces/current_sv.h"

namespace {

constexpr const char* kLongDimension =
    "region_with_a_rather_long_name_that_no_band_of_any_plot_header_has_room_for_on_any_screen";
constexpr const char* kLongMeasure =
    "precipitation_at_the_northern_stations_of_the_upper_valley_in_millimetres_per_day_measured";
constexpr const char* kLongSubset =
    "Stations of the northern uplands that reported every day of the year without a single gap";

// Two dimensions (the first with the long name, and separating) and three measures, the first
// with the long name, over 48 records.
std::string longNamesCubeText() {
  std::string text = std::string(kLongDimension) + ",Site," + kLongMeasure + ",B,C\n";
  for (int r = 1; r <= 48; ++r)
    text += "R" + std::to_string(r % 3 + 1) + ",S" + std::to_string(r % 4 + 1) + "," + std::to_string((r * 37) % 101) +
            "," + std::to_string(r % 13) + "," + std::to_string(r) + "\n";
  return text;
}

struct HeaderText {
  std::string text;
  float left = 0, right = 0, top = 0;  // twips
};

// The texts of a window's plot exported at the size of its picture.
std::vector<HeaderText> exportedTexts(Form& f, int16_t number, const MetafilePlot& row) {
  float width = float(f.ScaleWidth()), height = float(f.ScaleHeight());
  if (row.PictureWidth && row.PictureHeight) {
    width = *row.PictureWidth;
    height = *row.PictureHeight;
  } else if (row.OwnPictureWidth && row.OwnPictureHeight) {
    width = row.OwnPictureWidth();
    height = row.OwnPictureHeight();
  }
  const std::vector<char> bytes = saveMetafileBytes(number, width, height, width, height);
  EXPECT_EQ(gMetafileExportFailure, "") << "W" << number;
  std::vector<HeaderText> texts;
  // The reference point at 36 and the text cell's bounds at 8, in pixels of 15 twips.
  for (const EmfRecord& r : ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW))
    texts.push_back({utf8TextOf(r), float(r.i(36)) * 15, float(r.i(16)) * 15, float(r.i(40)) * 15});
  return texts;
}

// The lines of a header block or an info block that carry a name.
bool isHeaderLine(const std::string& text) {
  for (const char* start : {" Subset ", " Dimension ", " Brush is ", " Measure ", " Z Measure ", " Base Meas",
                            " Fixed Meas", " Running Meas"})
    if (text.starts_with(start)) return true;
  return false;
}

bool namesALongName(const std::string& text) {
  for (const char* start : {"region_with", "precipitation_at", "Stations of the"})
    if (text.find(start) != std::string::npos) return true;
  return false;
}

struct HeaderRow {
  const char* name;
  SV sv;
  bool dimensionLine;  // its header names the separating dimension
};

// Every SV with a plot window that draws a header block or an info block and exports its plot.
// The Separation, Brushing and Magnification SVs' plots draw their header through the same frame
// as W24, and the scatter-scatter plot's info block is the quantile-scatter plot's.
constexpr HeaderRow kHeaderRows[] = {
    {"SubsetArray", SV::SubsetArray, true},
    {"QuantileSeparationArray", SV::QuantileSeparationArray, true},
    {"QuantileMeasureArray", SV::QuantileMeasureArray, false},
    {"QuantileScatterPlot", SV::QuantileScatterPlot, true},
    {"SingleScatterPlot", SV::SingleScatterPlot, true},
    {"DoubleScatterPlot", SV::DoubleScatterPlot, true},
    {"ScatterPlotArray", SV::ScatterPlotArray, true},
    {"ScatterPlotMatrix", SV::ScatterPlotMatrix, true},
    {"DimensionArray", SV::DimensionArray, true},
    {"SeparationArray", SV::SeparationArray, true},
    {"ZSpaceExploration", SV::ZSpaceExploration, true},
    {"ZSpaceSliceArray", SV::ZSpaceSliceArray, true},
    {"SingleSunflowerPlot", SV::SingleSunflowerPlot, true},
    {"DoubleSunflowerPlot", SV::DoubleSunflowerPlot, true},
    {"SunflowerPlotMatrix", SV::SunflowerPlotMatrix, true},
};

constexpr HeaderPlace kHeaderPlaces[] = {
    HeaderPlace::SingleScatter,   HeaderPlace::DoubleScatter,   HeaderPlace::ScatterMatrix,
    HeaderPlace::PlotArray,       HeaderPlace::QSeparationArray, HeaderPlace::QMeasureArray,
    HeaderPlace::SingleSunflower, HeaderPlace::DoubleSunflower, HeaderPlace::SunflowerMatrix,
    HeaderPlace::SubsetArray,     HeaderPlace::DimensionArray,  HeaderPlace::SeparationArray,
    HeaderPlace::ZSpace,          HeaderPlace::ZSliceArray,
};

class PlotHeaderLines : public WholeProgramFixture {};

TEST_F(PlotHeaderLines, ALongNameIsCutWithAMarkBeforeWhatStandsBesideIt) {
  const std::string path = folder + "/long.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/long.csv", longNamesCubeText(), path));
  ASSERT_TRUE(m001Main(path));
  ASSERT_EQ(gNoCubeOpen, 0);
  // Every header in the plot's picture, so that the metafile carries it.
  for (HeaderPlace place : kHeaderPlaces) setHeaderInside(place, true);
  setSeparationDimension(1);
  gCube.SubsetNames(1) = kLongSubset;
  clickSV(SV::Brushing);
  ASSERT_EQ(brushSubsetCreationRefusal(), "");
  m018StoreNewBrushSubset(1, 0, 50, 2, 0, 6.5f);
  ASSERT_NE(brushSubset(), 0);

  for (const HeaderRow& row : kHeaderRows) {
    SCOPED_TRACE(row.name);
    clickSV(row.sv);
    ASSERT_EQ(gCurrentSV, row.sv);
    QCoreApplication::processEvents();
    bool dimensionSeen = false, lineSeen = false;
    for (Form* f : FormRegistry::loaded()) {
      if (f->Number() < 0 || !FormRegistry::isVisible(f->Number())) continue;
      // The Quantile Scatter Plot's window exports through the row of its plot window.
      const int16_t number = int16_t(f->Number() == 194 ? 188 : f->Number());
      const MetafilePlot* plot = metafilePlot(number);
      if (!plot || !m019MetafileExportRefusal(number).empty()) continue;
      const std::vector<HeaderText> texts = exportedTexts(*f, number, *plot);
      for (const HeaderText& line : texts) {
        if (!isHeaderLine(line.text) || !namesALongName(line.text)) continue;
        SCOPED_TRACE("W" + std::to_string(number) + " \"" + line.text + "\"");
        lineSeen = true;
        dimensionSeen |= line.text.starts_with(" Dimension ");
        EXPECT_TRUE(line.text.ends_with("\u2026")) << "a long name without the mark";
        for (const HeaderText& beside : texts) {
          if (beside.top == line.top && beside.left > line.left) {
            EXPECT_LE(line.right, beside.left) << "runs under \"" << beside.text << "\"";
          }
        }
      }
    }
    EXPECT_TRUE(lineSeen) << "no header line names a long name";
    EXPECT_EQ(dimensionSeen, row.dimensionLine);
  }
  EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
  m001Shutdown();
}

}  // namespace
