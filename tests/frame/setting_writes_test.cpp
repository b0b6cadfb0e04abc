// A setting stored while the user works writes its own part of the cube file in place: the file
// is never replaced by a whole write for it, and its bytes stay those a whole write of the same
// record gives. The walk of a user who makes subsets active in several SVs and then changes the
// settings that live in the array records and the scale specs.

#include <sys/stat.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "whole_program_fixture.h"
#include "../support/text_cube.h"
#include "cube/cube_file.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/open_cube.h"
#include "drawing/measure_scales.h"
#include "frame/startup.h"
#include "platform/controls/push_button.h"
#include "plots/arrays/array_defaults.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile/ui/form104_univariate_range.h"
#include "plots/zspace/zspace_state.h"
#include "records/record_file.h"
#include "shell/error_state.h"
#include "subsets/brush_subsets.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/form159_active_subset_and_brush.h"

namespace {

std::string walkFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

ino_t walkInodeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_ino;
}

// Adds the boolean subset "S(left) OR S(right)" as W157 does and answers its number.
int16_t addBoolean(int16_t left, int16_t right) {
  m031AssignSubsetId();
  gNewBooleanLeft = left;
  gNewBooleanRight = right;
  gBooleanOperator = 1;
  gBooleanNot = 0;
  m012AddBooleanSubset();
  return gCube.Header.SubsetCount;
}

struct WalkStep {
  const char* name;
  SV sv;
  void (*act)();
  bool addsSubset = false;  // a change of the record's layout: the whole write replaces the file
};

void activeThroughW159(int16_t subset) {
  if (gSubsetWindowShown == 0) form<MDIForm1>().SubsetButton->click();
  Form159& w = form<Form159>();
  w.List1->setListIndex(subset - 1);
  w.ActiveSubsetButton->click();
}

// Active on subsets 2 and 1 in seven SVs, then the settings of the array records, a scale spec of
// another length as W146 stores it, the range of W104 cleared and a brush box moved.
const WalkStep kWalk[] = {
    {"SingleQuantilePlot_active_2", SV::SingleQuantilePlot, [] { activeThroughW159(2); }},
    {"SingleQuantilePlot_active_1", SV::SingleQuantilePlot, [] { activeThroughW159(1); }},
    {"QuantileSeparationArray_active_2", SV::QuantileSeparationArray, [] { activeThroughW159(2); }},
    {"QuantileSeparationArray_active_1", SV::QuantileSeparationArray, [] { activeThroughW159(1); }},
    {"QuantileMeasureArray_active_2", SV::QuantileMeasureArray, [] { activeThroughW159(2); }},
    {"QuantileMeasureArray_active_1", SV::QuantileMeasureArray, [] { activeThroughW159(1); }},
    {"SingleScatterPlot_active_2", SV::SingleScatterPlot, [] { activeThroughW159(2); }},
    {"SingleScatterPlot_active_1", SV::SingleScatterPlot, [] { activeThroughW159(1); }},
    {"Separation_active_2", SV::Separation, [] { activeThroughW159(2); }},
    {"Separation_active_1", SV::Separation, [] { activeThroughW159(1); }},
    {"SeparationArray_active_2", SV::SeparationArray, [] { activeThroughW159(2); }},
    {"SeparationArray_active_1", SV::SeparationArray, [] { activeThroughW159(1); }},
    {"ZSpaceSliceArray_active_2", SV::ZSpaceSliceArray, [] { activeThroughW159(2); }},
    {"ZSpaceSliceArray_active_1", SV::ZSpaceSliceArray, [] { activeThroughW159(1); }},
    {"separation_array_put", SV::SeparationArray, [] { m033PutSepArrayData(separationDimensionInUse()); }},
    {"univariate_array_put", SV::QuantileSeparationArray,
     [] { m015PutUniArrayData(quantileArraySettings().UniArrayDimension); }},
    {"slice_array_put", SV::ZSpaceSliceArray, [] { m036PutSliceArrayData(); }},
    {"scale_spec_W146", SV::SingleScatterPlot, [] { m049StoreScaleSpec(measureChoices().BaseMeasure, 3, 1, 5); }},
    {"univariate_range_cleared_W104", SV::SingleQuantilePlot, [] { form<Form104>().ClearButton_Click(); }},
    {"brush_box_created", SV::Brushing, [] { m018StoreNewBrushSubset(1, 10, 60, 2, 2, 9); }, true},
    {"brush_box_moved", SV::Brushing,
     [] {
       const int16_t b = gCube.Header.SubsetCount;
       m018StoreBrushSubsetBounds(b, 1, 20, 70, 2, 3, 10);
     }},
};

class SettingWrites : public WholeProgramFixture {};

TEST_F(SettingWrites, EachStepOfTheWalkWritesItsPartInPlace) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("kinds", path));
  // Two booleans over the Universal Subset, as the walk's cube has.
  ASSERT_EQ(addBoolean(1, 1), 2);
  ASSERT_EQ(addBoolean(2, 1), 3);
  for (const WalkStep& step : kWalk) {
    SCOPED_TRACE(step.name);
    if (gCurrentSV != step.sv) clickSV(step.sv);
    ASSERT_EQ(gCurrentSV, step.sv);
    const ino_t inode = walkInodeOf(gOpenCubeFilePath);
    step.act();
    QCoreApplication::processEvents();
    ASSERT_EQ(gErrorOccurred, 0);
    if (step.addsSubset) {
      EXPECT_NE(walkInodeOf(gOpenCubeFilePath), inode) << "a subset added is a whole write";
    } else {
      EXPECT_EQ(walkInodeOf(gOpenCubeFilePath), inode) << "the cube file was replaced";
    }
    const ino_t kept = walkInodeOf(gOpenCubeFilePath);
    const std::string inPlace = walkFileBytes(gOpenCubeFilePath);
    const std::string whole = gOpenCubeFilePath + ".whole";
    saveFileAtomic(whole, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    EXPECT_EQ(inPlace == walkFileBytes(whole), true) << "the file differs from a whole write of the cube";
    std::filesystem::remove(whole);
    EXPECT_EQ(walkInodeOf(gOpenCubeFilePath), kept);
  }
  m001Shutdown();
}

}  // namespace
