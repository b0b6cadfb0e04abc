// Every array of scatter cells writes a title on each cell's dark band: a separation value, a
// dimension name, a subset, a Z slice. A title longer than its band is cut with "…" within the
// cell instead of running into the next cell. Each array is drawn into a metafile narrow enough
// for its titles to need the cut, and the metafile's text records say what was written where.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../drawing/emf_records.h"
#include "../drawing/metafile_texts.h"
#include "../support/text_cube.h"
#include "brushing/separation_defaults.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/array_grid.h"
#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/dimension_array.h"
#include "plots/arrays/separation_array.h"
#include "plots/arrays/subset_array.h"
#include "plots/zspace/slice_array.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "scatter_window_setup.h"
#include "shell/colour_table.h"
#include "shell/error_state.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/subset_choices.h"

namespace {

struct CellTitleText {
  std::string text;
  float x = 0;  // twips: the text's reference point
};

struct CellTitleRow {
  const char* name;
  SV sv;
  ArrayGridGeometry* geometry;
  void (*prepare)();             // the array's working values, the cube loaded
  void (*draw)(DrawingTarget&);  // the whole array, as its export draws it
  const char* titleStart;        // how each cell's title begins
  bool bold;                     // the titles' font
};

// Two dimensions whose names and values are long, and three measures.
std::string titlesCsv() {
  std::string text = "Weather station of the northern uplands,Kind of the measurement taken,X,Y,Z\n";
  for (int r = 0; r < 60; ++r)
    text += "Northern upland station number " + std::to_string(r % 4 + 1) + ",Manual reading " +
            std::to_string(r % 3 + 1) + "," + std::to_string(r) + "," + std::to_string((r * 37) % 101) + "," +
            std::to_string(r % 13) + "\n";
  return text;
}

const CellTitleRow kCellTitleRows[] = {
    {"SeparationArray", SV::SeparationArray, &gSepArrayGeometry,
     [] {
       useSeparationDimension(1);
       m033GetSepArrayData(1);
       HeaderArray<int32_t, 36> values;
       for (int32_t v = 1; v <= 4; ++v) values(v) = v;
       useSepArrayCells(4, values);
       useSepArrayLayout(1, 2, 2);
     },
     [](DrawingTarget& t) { m033DrawArrayFrame(t, true); }, "Northern", true},
    {"DimensionArray", SV::DimensionArray, &gDimensionArrayGeometry, [] { m034GetDimArrayData(); },
     [](DrawingTarget& t) { m034DrawArrayFrame(t, true); }, "Weather", true},
    {"SubsetArray", SV::SubsetArray, &gSubsetArrayGeometry,
     [] {
       if (!gCube.SubsetNames.inRange(1)) gCube.SubsetNames.ReDim(1, 1);
       gCube.SubsetNames(1) = "Stations of the northern uplands";
       m040GetSubsetArrayData();
     },
     [](DrawingTarget& t) { m040DrawArrayFrame(t, true); }, "Stations", true},
    {"ZSpaceSliceArray", SV::ZSpaceSliceArray, &gSliceArrayGeometry,
     [] {
       m024SetZMeasures();
       gZIntervalsStale = 1;
       m024BuildEqualWidthZIntervals();
       m036BuildSliceIntervals();
       HeaderArray<int16_t, 36> cells;
       for (int16_t s = 1; s <= 4; ++s) cells(s) = s;
       useSliceArrayCells(4, cells);
       gSliceArrayXMeasure = 1;
       gSliceArrayYMeasure = 2;
     },
     [](DrawingTarget& t) { m036DrawSliceArrayFrame(t, true); }, "(", false},
};

using ArrayCellTitles = ScatterCubeTest<testing::TestWithParam<CellTitleRow>>;

TEST_P(ArrayCellTitles, ALongTitleIsCutWithAMarkWithinItsCell) {
  const CellTitleRow& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/titles.csv", titlesCsv(), folder + "/Titles.CUBE"));
  ASSERT_NO_FATAL_FAILURE(loadCubeOf(folder, folder + "/Titles.CUBE"));
  m001InitColourTable();
  gTwipsPerPixel = 15.0f;
  setCurrentSV(row.sv);
  int16_t subset = activeSubset();
  m013BuildRecordNoArrayDirect(subset);
  row.prepare();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;

  // Narrow cells: no title of this cube fits in a band of this width.
  constexpr float kWidth = 1800, kHeight = 6000;
  row.geometry->PictureWidth = kWidth;
  row.geometry->PictureHeight = kHeight;
  const std::vector<EmfRecord> records = textRecordsDrawnInMetafile(kWidth, kHeight, row.draw);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription << " in " << gCurrentProcName;
  const float cellWidth = row.geometry->CellWidth;
  const float fontSize = row.geometry->CellFontSize;
  std::vector<CellTitleText> texts;
  for (const EmfRecord& r : records) texts.push_back({utf8TextOf(r), float(r.i(36)) * 15});

  ClassMetafile measure;
  m009CreateMetafile(measure, 0, 0, int32_t(kWidth), int32_t(kHeight), "");
  setPlotFont(measure, fontSize, row.bold);
  int titles = 0;
  for (const CellTitleText& title : texts) {
    if (!title.text.starts_with(row.titleStart) || title.text.size() < 4) continue;
    ++titles;
    EXPECT_TRUE(title.text.ends_with("\u2026")) << title.text;
    // The band's 30 twips at its start are left at its end too.
    EXPECT_LE(m009GetTextWidth(measure, title.text), cellWidth - 60 + 1) << title.text;
  }
  EXPECT_GE(titles, 1) << "a cell title";
  m009CloseMetafile(measure);
  m009DeleteMetafile(measure);
}

INSTANTIATE_TEST_SUITE_P(Arrays, ArrayCellTitles, testing::ValuesIn(kCellTitleRows),
                         [](const testing::TestParamInfo<CellTitleRow>& i) { return std::string(i.param.name); });

}  // namespace
