// Settings of a cube as the open leaves them: a damaged one that the reader admits but the plots
// cannot use as they stand is brought into range, in the header the plots read as well as in its
// working copy, and the cube opens without an error; a sound one reaches every working copy as
// stored.

#include <functional>
#include <type_traits>

#include "brushing/separation_show.h"
#include "cube/measure_choices.h"
#include "cube_loading_support.h"
#include "brushing/brush_symbol_settings.h"
#include "brushing/separation_defaults.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/partition_state.h"
#include "plots/arrays/array_defaults.h"
#include "plots/arrays/array_settings.h"
#include "plots/cell/scatter_display_settings.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/matrix/scatter_matrix_settings.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/scatter/double_plot_state.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "shell/sampling.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"

namespace {

struct DamagedSettingCase {
  const char* name;
  void (*damage)(CubeHeaderRecord&);
  void (*expect)(const CubeHeaderRecord&);
};

const DamagedSettingCase kDamagedSettingCases[] = {
    {"active subset 0 is the Universal Subset", [](CubeHeaderRecord& h) { h.ActiveSubset = 0; },
     [](const CubeHeaderRecord& h) {
       EXPECT_EQ(h.ActiveSubset, 1);
       EXPECT_EQ(activeSubset(), 1);
     }},
    {"active subset beyond the count is the Universal Subset",
     [](CubeHeaderRecord& h) { h.ActiveSubset = 7; },
     [](const CubeHeaderRecord& h) {
       EXPECT_EQ(h.ActiveSubset, 1);
       EXPECT_EQ(activeSubset(), 1);
     }},
    {"brush subset beyond the count is none", [](CubeHeaderRecord& h) { h.BrushSubset = 40; },
     [](const CubeHeaderRecord& h) {
       EXPECT_EQ(h.BrushSubset, 0);
       EXPECT_EQ(brushSubset(), 0);
     }},
    {"selected subset beyond the count is the Universal Subset",
     [](CubeHeaderRecord& h) { h.SelectedSubset = 9; }, [](const CubeHeaderRecord&) { EXPECT_EQ(selectedSubset(), 1); }},
    {"separation dimension 0 is dimension 1", [](CubeHeaderRecord& h) { h.Choices.SeparationDimension = 0; },
     [](const CubeHeaderRecord& h) {
       EXPECT_EQ(h.Choices.SeparationDimension, 1);
       EXPECT_EQ(separationDimensionInUse(), 1);
     }},
    {"Q Separation Array dimension 0 is dimension 1",
     [](CubeHeaderRecord& h) { h.QuantileArrays.UniArrayDimension = 0; },
     [](const CubeHeaderRecord& h) {
       EXPECT_EQ(h.QuantileArrays.UniArrayDimension, 1);
       EXPECT_EQ(gCube.Header.QuantileArrays.UniArrayDimension, 1);
     }},
};

TEST_F(CubeLoadingTest, DamagedSettingsAreBroughtIntoRange) {
  for (const DamagedSettingCase& c : kDamagedSettingCases) {
    SCOPED_TRACE(c.name);
    buildCube(threeRecordImport());
    c.damage(gCube.Header);
    const std::string path = folder + "Damaged.CUBE";
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    forgetOpenCube();
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    EXPECT_EQ(gErrorOccurred, 0) << gErrorDescription;
    c.expect(gCube.Header);
    forgetOpenCube();
  }
}

// A boolean subset that names itself, made the active subset, is refused when the cube is read,
// with the reader's message naming the file and the field: its record list, which would judge
// the subset within itself without end, is never built, and the cube is not opened.
TEST_F(CubeLoadingTest, AnActiveSubsetThatNamesItselfIsRefusedWhenRead) {
  buildCube(threeRecordImport());
  gCube.Header.SubsetCount = 2;
  gCube.Subsets.ReDimPreserve(1, 2);
  gCube.SubsetNames.ReDimPreserve(1, 2);
  gCube.SubsetValueStrings.ReDimPreserve(1, 2);
  gCube.Subsets(2).Id = 2;
  gCube.Subsets(2).Kind = 2;
  gCube.Subsets(2).BooleanLeft = 2;
  gCube.Subsets(2).BooleanRight = 2;
  gCube.Header.ActiveSubset = 2;
  const std::string path = folder + "Ring.CUBE";
  saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  forgetOpenCube();
  std::string message;
  load(path, message);
  EXPECT_EQ(gErrorOccurred, 1);
  EXPECT_EQ(gErrorDescription.rfind("Damaged record file \"" + path +
                                        "\": SubsetRecord.BooleanLeft: subset 2 names itself as its operand",
                                    0),
            0u)
      << gErrorDescription;
  EXPECT_EQ(gCubeFileNumber, 0);
}

// A sound cube keeps its settings as stored.
TEST_F(CubeLoadingTest, SoundSettingsAreKept) {
  buildCube(threeRecordImport());
  gCube.Header.Choices.SeparationDimension = 2;
  gCube.Header.QuantileArrays.UniArrayDimension = 2;
  const CubeHeaderRecord stored = gCube.Header;
  const std::string path = folder + "Sound.CUBE";
  saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  forgetOpenCube();
  std::string message;
  ASSERT_EQ(load(path, message), 0) << message;
  EXPECT_EQ(gCube.Header, stored);
}

// ---- every stored setting reaches its working copy when the cube is opened ----

// One setting a cube stores: a value other than a new cube's default, and the working copy the
// plots read. `forget` gives the working copy another value first, so that a copy the open
// leaves out is seen whatever value the program started with.
struct StoredSetting {
  const char* name;
  void (*store)(CubeHeaderRecord&);
  void (*forget)();
  bool (*opened)();  // the working copy holds the stored value
};

template <typename T>
using Plain = std::remove_cvref_t<T>;

#define KEPT(field, working, value)                                                       \
  StoredSetting {                                                                          \
    #field, [](CubeHeaderRecord& h) { h.field = value; },                                  \
        [] { working = Plain<decltype(working)>(value + 1); },                             \
        [] { return working == Plain<decltype(working)>(value); }                          \
  }
// A setting of a header block that its owner reads where it is stored: `forget` changes the
// header in memory, so only the open can bring the stored value back.
#define OWNED(block, field, owned, value)                                                 \
  StoredSetting {                                                                          \
    #field, [](CubeHeaderRecord& h) { h.block.field = value; },                            \
        [] { gCube.Header.block.field = int16_t(value + 1); },                             \
        [] { return owned == int16_t(value); }                                             \
  }
#define OWNED_AT(block, field, k, owned, value)                                            \
  StoredSetting {                                                                          \
    #field "(" #k ")", [](CubeHeaderRecord& h) { h.block.field(k) = value; },              \
        [] { gCube.Header.block.field(k) = int16_t(value + 1); },                          \
        [] { return owned(k) == int16_t(value); }                                          \
  }
// A shared choice whose owner keeps a working value beside the stored one: `forget` changes the
// working value.
#define IN_USE(field, inUse, use, value)                                                   \
  StoredSetting {                                                                          \
    #field, [](CubeHeaderRecord& h) { h.Choices.field = value; },                          \
        [] { use(int16_t(value + 1)); }, [] { return inUse == int16_t(value); }             \
  }
#define KEPT_AT(field, k, working, value)                                                  \
  StoredSetting {                                                                          \
    #field "(" #k ")", [](CubeHeaderRecord& h) { h.field(k) = value; },                    \
        [] { working(k) = Plain<decltype(working(k))>(value + 1); },                       \
        [] { return working(k) == Plain<decltype(working(k))>(value); }                    \
  }

// A header field that its owner reads where it is stored.
#define HEADER(field, owned, value)                                                        \
  StoredSetting {                                                                          \
    #field, [](CubeHeaderRecord& h) { h.field = value; },                                  \
        [] { gCube.Header.field = int16_t(value + 1); },                                   \
        [] { return owned == int16_t(value); }                                             \
  }
// A working value its owner takes from the header when a cube is opened.
#define TAKEN(field, working, set, value)                                                  \
  StoredSetting {                                                                          \
    #field, [](CubeHeaderRecord& h) { h.field = value; }, [] { set(int16_t(value + 1)); }, \
        [] { return working == int16_t(value); }                                           \
  }

// A setting of the sunflower block, which has no working copy: its owner's value after the open.
#define SUNFLOWER(field, value) OWNED(Sunflower, field, sunflowerSettings().field, value)

// A cube of 6 records, 3 dimensions, 5 measures and 3 subsets (the two added ones universal, so
// that any of them can be active), whose dimension Size is partitioned into Small and Big.
void buildSettingsCube() {
  ImportFixture f;
  f.records = 6;
  f.dimensions = {{"Colour", 2, {"r", "g", "b", "r", "g", "b"}},
                  {"Size", 2, {"S", "M", "L", "S", "M", "L"}},
                  {"Shape", 2, {"o", "x", "o", "x", "o", "x"}}};
  f.measures = {{"A", 0, {1, 2, 3, 4, 5, 6}}, {"B", 0, {6, 5, 4, 3, 2, 1}}, {"C", 0, {1, 3, 5, 2, 4, 6}},
                {"D", 0, {2, 2, 3, 3, 4, 4}}, {"E", 0, {9, 8, 9, 8, 9, 8}}};
  buildCube(f);
  CubeRecord& c = gCube;
  c.Subsets.ReDimPreserve(1, 3);
  c.SubsetNames.ReDimPreserve(1, 3);
  c.SubsetValueStrings.ReDimPreserve(1, 3);
  for (int16_t s = 2; s <= 3; ++s) {
    c.Subsets(s) = c.Subsets(1);
    c.Subsets(s).Id = s;
    c.SubsetNames(s) = "All " + std::to_string(s);
  }
  c.Header.SubsetCount = 3;
  c.Header.LastSubsetId = 3;
  c.PartitionValueParts.ReDim(1, 3);
  c.PartitionValueParts(1) = 1;
  c.PartitionValueParts(2) = 2;
  c.PartitionValueParts(3) = 2;
  c.PartitionPartNames.ReDim(1, 2);
  c.PartitionPartNames(1) = "Small";
  c.PartitionPartNames(2) = "Big";
}

const StoredSetting kStoredSettings[] = {
    OWNED(Choices, BaseVertical, measureChoices().BaseVertical, 1),
    HEADER(ActiveSubset, activeSubset(), 2),
    HEADER(BrushSubset, brushSubset(), 3),
    IN_USE(SeparationDimension, separationDimensionInUse(), useSeparationDimension, 2),
    IN_USE(ScaleMode, scaleModeInUse(), useScaleMode, 2),
    OWNED(Choices, FreeMode, freeMode(), 1),
    OWNED(Quantile, QuantileLocalMeasure, quantileSettings().QuantileLocalMeasure, 1),
    OWNED(ZSpace, ZSpaceMeasureMode, zSpaceSettings().ZSpaceMeasureMode, 1),
    OWNED(SeparationShow, ShowOthersOption, showOthersOption(), 1),
    OWNED(SeparationShow, ShowSoloOption, showSoloOption(), 0),
    HEADER(SampleChoice, sampleChoice(), 3),
    OWNED(Choices, BaseMeasure, measureChoices().BaseMeasure, 2),
    OWNED(Choices, FixedMeasure, measureChoices().FixedMeasure, 3),
    OWNED(Choices, RunningMeasure, measureChoices().RunningMeasure, 4),
    OWNED(DoublePlotMeasures, DoubleScatterLeftXMeasure, freePair(DoublePlot::Scatter, 1).first, 2),
    OWNED(DoublePlotMeasures, DoubleScatterLeftYMeasure, freePair(DoublePlot::Scatter, 1).second, 4),
    OWNED(DoublePlotMeasures, DoubleScatterRightXMeasure, freePair(DoublePlot::Scatter, 2).first, 3),
    OWNED(DoublePlotMeasures, DoubleScatterRightYMeasure, freePair(DoublePlot::Scatter, 2).second, 5),
    OWNED(DoublePlotMeasures, DoubleSunflowerLeftXMeasure, freePair(DoublePlot::Sunflower, 1).first, 4),
    OWNED(DoublePlotMeasures, DoubleSunflowerLeftYMeasure, freePair(DoublePlot::Sunflower, 1).second, 3),
    OWNED(DoublePlotMeasures, DoubleSunflowerRightXMeasure, freePair(DoublePlot::Sunflower, 2).first, 5),
    OWNED(DoublePlotMeasures, DoubleSunflowerRightYMeasure, freePair(DoublePlot::Sunflower, 2).second, 2),
    OWNED(ScatterMatrix, MatrixMeasureCount, scatterMatrixSettings().MatrixMeasureCount, 4),
    OWNED_AT(ScatterMatrix, MatrixMeasures, 4, scatterMatrixSettings().MatrixMeasures, 5),
    SUNFLOWER(SunflowerMatrixMeasureCount, 4),
    {"SunflowerMatrixMeasures(4)", [](CubeHeaderRecord& h) { h.Sunflower.SunflowerMatrixMeasures(4) = 5; },
     [] { gCube.Header.Sunflower.SunflowerMatrixMeasures(4) = 6; },
     [] { return sunflowerMatrixMeasures(sunflowerSettings(), measureCount()).Measures[4] == 5; }},
    SUNFLOWER(SunflowerSymbolType, 1),
    SUNFLOWER(SunflowerSymbolSize, 2),
    SUNFLOWER(SunflowerMarginColour, 602),
    SUNFLOWER(SunflowerEdgeColour, 603),
    SUNFLOWER(SunflowerDataColour, 604),
    SUNFLOWER(SunflowerBorderColour, 605),
    SUNFLOWER(SunflowerBackColour, 606),
    SUNFLOWER(SunflowerForeColour, 607),
    SUNFLOWER(PetalLowerLimit, 2),
    SUNFLOWER(MaxPetals, 10),
    SUNFLOWER(ObsPerPetal2, 4),
    SUNFLOWER(ObsPerPetal3, 10),
    SUNFLOWER(ObsPerPetal4, 40),
    SUNFLOWER(ObsPerPetal5, 100),
    SUNFLOWER(SunflowerShowBrushed, 0),
    SUNFLOWER(ShowHexagonBoundaries, 1),
    SUNFLOWER(FractionalFirstPetal, 1),
    SUNFLOWER(SunflowerLevel1BinColour, 301),
    SUNFLOWER(SunflowerLevel2BinColour, 302),
    SUNFLOWER(SunflowerLevel3BinColour, 303),
    SUNFLOWER(SunflowerLevel4BinColour, 304),
    SUNFLOWER(SunflowerLevel5BinColour, 305),
    SUNFLOWER(SunflowerLevel1PetalColour, 401),
    SUNFLOWER(SunflowerLevel2PetalColour, 402),
    SUNFLOWER(SunflowerLevel3PetalColour, 403),
    SUNFLOWER(SunflowerLevel4PetalColour, 404),
    SUNFLOWER(SunflowerLevel5PetalColour, 405),
    SUNFLOWER(SunflowerBoundaryColour, 501),
    SUNFLOWER(SunflowerBinSizeOption, 2),
    OWNED(ScatterDisplay, ShowJitterMark, scatterDisplaySettings().ShowJitterMark, 1),
    OWNED(ScatterDisplay, ShowUnits, scatterDisplaySettings().ShowUnits, 1),
    OWNED(ScatterDisplay, ScatterSymbolType, scatterDisplaySettings().ScatterSymbolType, 1),
    OWNED(ScatterDisplay, ScatterSymbolSize, scatterDisplaySettings().ScatterSymbolSize, 3),
    OWNED(ScatterDisplay, ScatterDataColour, scatterDisplaySettings().ScatterDataColour, 201),
    OWNED(ScatterDisplay, ScatterBorderColour, scatterDisplaySettings().ScatterBorderColour, 202),
    OWNED(ScatterDisplay, ScatterBackColour, scatterDisplaySettings().ScatterBackColour, 203),
    OWNED(ScatterDisplay, ScatterMarginColour, scatterDisplaySettings().ScatterMarginColour, 204),
    OWNED(ScatterDisplay, ScatterEdgeColour, scatterDisplaySettings().ScatterEdgeColour, 205),
    OWNED(ScatterDisplay, ScatterForeColour, scatterDisplaySettings().ScatterForeColour, 206),
    OWNED(Brush, BrushSymbol, brushSymbolSettings().BrushSymbol, 4),
    OWNED(Brush, BrushInsideColour, brushSymbolSettings().BrushInsideColour, 601),
    OWNED(Brush, BrushDataColour, brushSymbolSettings().BrushDataColour, 602),
    OWNED(Brush, BrushBorderColour, brushSymbolSettings().BrushBorderColour, 603),
    OWNED(Quantile, UnivariateSymbolType, quantileSettings().UnivariateSymbolType, 1),
    OWNED(Quantile, UnivariateSymbolSize, quantileSettings().UnivariateSymbolSize, 0),
    OWNED(Quantile, BarWidthOption, quantileSettings().BarWidthOption, 1),
    TAKEN(Quantile.QuantileMeasure, quantileMeasureInUse(), useQuantileMeasure, 5),
    OWNED(QuantileArrays, UniArrayDimension, quantileArraySettings().UniArrayDimension, 3),
    OWNED(Quantile, UnivariateOddBarColour, quantileSettings().UnivariateOddBarColour, 701),
    OWNED(Quantile, UnivariateEvenBarColour, quantileSettings().UnivariateEvenBarColour, 702),
    OWNED(Quantile, UnivariateDataColour, quantileSettings().UnivariateDataColour, 703),
    OWNED(Quantile, UnivariateBorderColour, quantileSettings().UnivariateBorderColour, 704),
    OWNED(Quantile, UnivariateBackColour, quantileSettings().UnivariateBackColour, 705),
    OWNED(Quantile, UnivariateForeColour, quantileSettings().UnivariateForeColour, 706),
    OWNED(Quantile, UnivariateEdgeColour, quantileSettings().UnivariateEdgeColour, 707),
    OWNED(Quantile, UnivariateMarginColour, quantileSettings().UnivariateMarginColour, 708),
    OWNED(Quantile, UnivariateMedianColour, quantileSettings().UnivariateMedianColour, 709),
    OWNED(ZSpace, ZMeasure, zSpaceSettings().ZMeasure, 4),
    OWNED(ZSpace, ZSpaceXMeasure, zSpaceSettings().ZSpaceXMeasure, 5),
    OWNED(ZSpace, ZSpaceYMeasure, zSpaceSettings().ZSpaceYMeasure, 1),
    OWNED(ZSpace, ZSpaceLocalZMeasure, zSpaceSettings().ZSpaceLocalZMeasure, 5),
    OWNED(ZSpace, ZSpaceLocalXMeasure, zSpaceSettings().ZSpaceLocalXMeasure, 4),
    OWNED(ZSpace, ZSpaceLocalYMeasure, zSpaceSettings().ZSpaceLocalYMeasure, 2),
    TAKEN(ZSpace.ZSliceCount, zSliceCountInUse(), useZSliceCount, 6),
    TAKEN(ZSpace.CurrentZSlice, currentZSliceInUse(), useCurrentZSlice, 5),
    OWNED(ZSpace, ThreeDSymbolSize, zSpaceSettings().ThreeDSymbolSize, 3),
    OWNED(ZSpace, ThreeDDataColour, zSpaceSettings().ThreeDDataColour, 801),
    OWNED(ZSpace, ThreeDBorderColour, zSpaceSettings().ThreeDBorderColour, 802),
    OWNED(ZSpace, ThreeDShadowColour, zSpaceSettings().ThreeDShadowColour, 803),
    OWNED(ZSpace, ThreeDBoxSize, zSpaceSettings().ThreeDBoxSize, 0),
    OWNED(ZSpace, ThreeDCurrentSliceOnly, zSpaceSettings().ThreeDCurrentSliceOnly, 1),
    OWNED(ZSpace, ThreeDShadowsXZ, zSpaceSettings().ThreeDShadowsXZ, 0),
    OWNED(ZSpace, ThreeDShadowsYZ, zSpaceSettings().ThreeDShadowsYZ, 0),
    OWNED(ZSpace, ThreeDShadowsXY, zSpaceSettings().ThreeDShadowsXY, 0),
    TAKEN(SelectedSubset, selectedSubset(), setSelectedSubset, 3),
    OWNED(DimensionArray, DimensionArrayCount, dimensionArraySettings().DimensionArrayCount, 2),
    OWNED_AT(DimensionArray, DimensionArrayDimensions, 2, dimensionArraySettings().DimensionArrayDimensions, 3),
    OWNED(DimensionArray, DimensionArrayLayout, dimensionArraySettings().DimensionArrayLayout, 2),
    OWNED(DimensionArray, DimensionArrayRows, dimensionArraySettings().DimensionArrayRows, 2),
    OWNED(DimensionArray, DimensionArrayColumns, dimensionArraySettings().DimensionArrayColumns, 2),
    OWNED(DimensionArray, DimensionArraySelectedCell, dimensionArraySettings().DimensionArraySelectedCell, 2),
    OWNED(PlotArray, PlotArrayLayout, plotArraySettings().PlotArrayLayout, 1),
    OWNED(PlotArray, PlotArrayRows, plotArraySettings().PlotArrayRows, 1),
    OWNED(PlotArray, PlotArrayColumns, plotArraySettings().PlotArrayColumns, 4),
    OWNED(PlotArray, PlotArrayMeasureCount, plotArraySettings().PlotArrayMeasureCount, 4),
    OWNED_AT(PlotArray, PlotArrayMeasures, 4, plotArraySettings().PlotArrayMeasures, 5),
    OWNED(PlotArray, PlotArraySelectedCell, plotArrayWorkingSelectedCell(), 4),
    OWNED(PlotArray, FreeArrayLayout, plotArraySettings().FreeArrayLayout, 2),
    OWNED(PlotArray, FreeArrayRows, plotArraySettings().FreeArrayRows, 3),
    OWNED(PlotArray, FreeArrayColumns, plotArraySettings().FreeArrayColumns, 1),
    OWNED(PlotArray, FreePlotCount, plotArraySettings().FreePlotCount, 3),
    OWNED_AT(PlotArray, FreePlotXMeasures, 3, plotArraySettings().FreePlotXMeasures, 4),
    OWNED_AT(PlotArray, FreePlotYMeasures, 3, plotArraySettings().FreePlotYMeasures, 5),
    OWNED(PlotArray, CurrentFreePlot, plotArraySettings().CurrentFreePlot, 3),
    KEPT(QuantileArrays.QuantileArrayLayout, quantileMeasureArrayWorking().QuantileArrayLayout, 1),
    KEPT(QuantileArrays.QuantileArrayRows, quantileMeasureArrayWorking().QuantileArrayRows, 1),
    KEPT(QuantileArrays.QuantileArrayColumns, quantileMeasureArrayWorking().QuantileArrayColumns, 4),
    KEPT(QuantileArrays.QuantileArrayMeasureCount, quantileMeasureArrayWorking().QuantileArrayMeasureCount, 4),
    KEPT_AT(QuantileArrays.QuantileArrayMeasures, 4, quantileMeasureArrayWorking().QuantileArrayMeasures, 5),
    KEPT(QuantileArrays.Setting744, quantileMeasureArrayWorking().Setting744, 0),
    KEPT(Diagrams.CurrentDiagram, diagramEdits().CurrentDiagram, 3),
    KEPT(Diagrams.Diagram1CentreX, diagramEdits().Diagram1CentreX, 0.25f),
    KEPT(Diagrams.Diagram1CentreY, diagramEdits().Diagram1CentreY, 0.75f),
    KEPT(Diagrams.Diagram1PartCount, diagramEdits().Diagram1PartCount, 8),
    KEPT_AT(Diagrams.Diagram1PartRecordCounts, 1, diagramEdits().Diagram1PartRecordCounts, 2),
    KEPT(Diagrams.Diagram1ShowParts, diagramEdits().Diagram1ShowParts, 0),
    KEPT(Diagrams.Diagram1SelectedRegion, diagramEdits().Diagram1SelectedRegion, 5),
    KEPT(Diagrams.Diagram1DividerCount, diagramEdits().Diagram1DividerCount, 6),
    KEPT_AT(Diagrams.Diagram1DividerSpacings, 1, diagramEdits().Diagram1DividerSpacings, 60),
    KEPT(Diagrams.Diagram1Setting846, diagramEdits().Diagram1Setting846, 40),
    KEPT(Diagrams.Diagram1Rotation, diagramEdits().Diagram1Rotation, 0.5f),
    KEPT(Diagrams.Diagram1Setting852, diagramEdits().Diagram1Setting852, 4),
    KEPT(Diagrams.Diagram1Curvature, diagramEdits().Diagram1Curvature, 0.002f),
    KEPT(Diagrams.Diagram2CentreX, diagramEdits().Diagram2CentreX, 0.3125f),
    KEPT(Diagrams.Diagram2CentreY, diagramEdits().Diagram2CentreY, 0.625f),
    KEPT(Diagrams.Diagram2PartCount, diagramEdits().Diagram2PartCount, 7),
    KEPT_AT(Diagrams.Diagram2PartRecordCounts, 1, diagramEdits().Diagram2PartRecordCounts, 3),
    KEPT(Diagrams.Diagram2ShowParts, diagramEdits().Diagram2ShowParts, 0),
    KEPT(Diagrams.Diagram2DividerCount, diagramEdits().Diagram2DividerCount, 5),
    KEPT_AT(Diagrams.Diagram2DividerSpacings, 1, diagramEdits().Diagram2DividerSpacings, 70),
    KEPT(Diagrams.Diagram2Rotation, diagramEdits().Diagram2Rotation, 0.25f),
    KEPT(Diagrams.Diagram2SizingBand, diagramEdits().Diagram2SizingBand, 2),
    KEPT(Diagrams.Diagram2Spacing, diagramEdits().Diagram2Spacing, 60),
    KEPT(Diagrams.Diagram2SelectedRegion, diagramEdits().Diagram2SelectedRegion, 4),
    KEPT(Diagrams.Diagram3CentreX, diagramEdits().Diagram3CentreX, 0.375f),
    KEPT(Diagrams.Diagram3CentreY, diagramEdits().Diagram3CentreY, 0.625f),
    KEPT(Diagrams.Diagram3PartCount, diagramEdits().Diagram3PartCount, 5),
    KEPT_AT(Diagrams.Diagram3PartRecordCounts, 1, diagramEdits().Diagram3PartRecordCounts, 4),
    KEPT(Diagrams.Diagram3ShowParts, diagramEdits().Diagram3ShowParts, 0),
    KEPT(Diagrams.Diagram3SelectedRegion, diagramEdits().Diagram3SelectedRegion, 4),
    KEPT(Diagrams.Diagram3RingCount, diagramEdits().Diagram3RingCount, 3),
    KEPT_AT(Diagrams.Diagram3RingSpacings, 1, diagramEdits().Diagram3RingSpacings, 30),
    KEPT(Diagrams.Diagram3SizingRing, diagramEdits().Diagram3SizingRing, 2),
    KEPT(Diagrams.Diagram4CentreX, diagramEdits().Diagram4CentreX, 0.4375f),
    KEPT(Diagrams.Diagram4CentreY, diagramEdits().Diagram4CentreY, 0.5625f),
    KEPT(Diagrams.Diagram4SectorCount, diagramEdits().Diagram4SectorCount, 3),
    KEPT(Diagrams.Diagram4Rotation, diagramEdits().Diagram4Rotation, 0.5f),
    // Three sectors that close the circle.
    {"Diagram4SectorAngles",
     [](CubeHeaderRecord& h) {
       h.Diagrams.Diagram4SectorAngles(1) = 2.0f;
       h.Diagrams.Diagram4SectorAngles(2) = 2.0f;
       h.Diagrams.Diagram4SectorAngles(3) = 2.2831853f;
     },
     [] { diagramEdits().Diagram4SectorAngles(1) = 1.0f; }, [] { return diagramEdits().Diagram4SectorAngles(1) == 2.0f; }},
    KEPT(Diagrams.Diagram4PartCount, diagramEdits().Diagram4PartCount, 4),
    KEPT_AT(Diagrams.Diagram4PartRecordCounts, 1, diagramEdits().Diagram4PartRecordCounts, 5),
    KEPT(Diagrams.Diagram4ShowParts, diagramEdits().Diagram4ShowParts, 0),
    KEPT(Diagrams.Diagram4SelectedRegion, diagramEdits().Diagram4SelectedRegion, 3),
    KEPT(Diagrams.Diagram4Setting1198, diagramEdits().Diagram4Setting1198, 3),
    KEPT(Partition.PartitionDimension, editWorkingPartition().PartitionDimension, 2),
    KEPT(Partition.PartitionPartCount, editWorkingPartition().PartitionPartCount, 2),
    KEPT(Partition.PartitionSelectedPart, editWorkingPartition().PartitionSelectedPart, 2),
    {"PartitionSelectedPartName", [](CubeHeaderRecord& h) { h.Partition.PartitionSelectedPartName = "Big"; },
     [] { editWorkingPartition().PartitionSelectedPartName = "Small"; }, [] { return workingPartition().PartitionSelectedPartName == "Big"; }},
    KEPT(Partition.PartitionValueCount, editWorkingPartition().PartitionValueCount, 3),
    OWNED(SubsetArray, SubsetArrayLayout, subsetArraySettings().SubsetArrayLayout, 2),
    OWNED(SubsetArray, SubsetArrayRows, subsetArraySettings().SubsetArrayRows, 3),
    OWNED(SubsetArray, SubsetArrayColumns, subsetArraySettings().SubsetArrayColumns, 2),
    OWNED(SubsetArray, SubsetArrayCount, subsetArraySettings().SubsetArrayCount, 3),
    OWNED_AT(SubsetArray, SubsetArraySubsets, 1, subsetArraySettings().SubsetArraySubsets, 3),
    OWNED(SubsetArray, Setting1280, subsetArraySettings().Setting1280, 0),
};

#undef KEPT
#undef KEPT_AT
#undef OWNED
#undef SUNFLOWER
#undef HEADER
#undef TAKEN

// A cube whose stored settings all differ from a new cube's, written by the program's writer and
// opened through the program's open: every working copy holds what the cube stores.
TEST_F(CubeLoadingTest, EveryStoredSettingReachesItsWorkingCopy) {
  buildSettingsCube();
  const CubeHeaderRecord defaults = gCube.Header;
  for (const StoredSetting& s : kStoredSettings) {
    CubeHeaderRecord one = defaults;
    s.store(one);
    EXPECT_NE(one, defaults) << s.name << " is stored as a new cube has it";
    s.store(gCube.Header);
  }
  const std::string path = folder + "Settings.CUBE";
  saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  forgetOpenCube();
  for (const StoredSetting& s : kStoredSettings) s.forget();
  std::string message;
  ASSERT_EQ(load(path, message), 0) << message;
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  for (const StoredSetting& s : kStoredSettings) EXPECT_TRUE(s.opened()) << s.name;
}

// Show Solo hides the Others, so a Show Others stored beside a Show Solo of Yes opens as No; with
// Show Solo No both open as stored.
TEST_F(CubeLoadingTest, ShowSoloAndShowOthersOpenAsStored) {
  struct Case {
    int16_t solo, others, openedOthers;
  } const cases[] = {{1, 0, 0}, {1, 1, 1}, {0, 0, 1}, {0, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Show Solo " << c.solo << ", Show Others " << c.others);
    buildCube(threeRecordImport());
    gCube.Header.SeparationShow.ShowSoloOption = c.solo;
    gCube.Header.SeparationShow.ShowOthersOption = c.others;
    const std::string path = folder + "Solo.CUBE";
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    forgetOpenCube();
    gCube.Header.SeparationShow.ShowSoloOption = int16_t(1 - c.solo);
    gCube.Header.SeparationShow.ShowOthersOption = int16_t(1 - c.openedOthers);
    std::string message;
    ASSERT_EQ(load(path, message), 0) << message;
    EXPECT_EQ(showSoloOption(), c.solo);
    EXPECT_EQ(showOthersOption(), c.openedOthers);
    forgetOpenCube();
  }
}

// The subset lists' selection is the user's working choice: the open takes the stored one, the
// copy step that also runs after a measure is removed leaves it, and neither stores it.
TEST_F(CubeLoadingTest, OnlyTheOpenTakesTheStoredSelectedSubset) {
  buildSettingsCube();
  for (const StoredSetting& s : kStoredSettings) s.store(gCube.Header);  // stores subset 3
  const std::string path = folder + "Selected.CUBE";
  saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  forgetOpenCube();
  setSelectedSubset(2);
  std::string message;
  ASSERT_EQ(load(path, message), 0) << message;
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(selectedSubset(), 3);
  setSelectedSubset(2);
  m007CopyCubeSettings();
  EXPECT_EQ(selectedSubset(), 2);
  EXPECT_EQ(gCube.Header.SelectedSubset, 3);
}

}  // namespace
