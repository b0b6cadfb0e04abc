#pragma once
// The fixed first part of every cube file: signature, release, the counts that size every array
// of the cube, and every per-cube view setting of every SV. On disk it is 1244 + L bytes, packed
// little-endian, where L is the length of PartitionSelectedPartName, its one variable-length
// field; every field after that name lies L bytes further on. Fields are in file order.
//
// Numbers that name things: measures 1..MeasureCount, dimensions 1..DimensionCount, subsets
// 1..SubsetCount (1 = the Universal Subset); colour codes are row * 100 + column of the 10 by 8
// colour grid (101..1008); a "layout" is the 1-based row of the grid shapes offered for a cell
// count.

#include <cstdint>
#include <string>

#include "cube/header_array.h"

// The header's fixed part: everything but the bytes of PartitionSelectedPartName.
constexpr uint64_t kCubeHeaderFixedBytes = 1244;
constexpr int32_t kCubeMagic = 0x218DF4F5;
constexpr int16_t kCubeVersion = 3;
constexpr int16_t kCubeRelease = 3;
constexpr int16_t kCubeBuild = 66;

// The Z-space and 3D scatter plot settings (the Z-space Exploration and Z Slice Array SVs). The
// measure mode lies with the shared measure choices on disk; the visitors keep the file order.
struct ZSpaceBlock {
  int16_t ZSpaceMeasureMode = 0;       // 0 the shared Z/X/Y measures, 1 the local ones
  int16_t ZMeasure = 0;                // measure numbers
  int16_t ZSpaceXMeasure = 0;
  int16_t ZSpaceYMeasure = 0;
  int16_t ZSpaceLocalZMeasure = 0;
  int16_t ZSpaceLocalXMeasure = 0;
  int16_t ZSpaceLocalYMeasure = 0;
  int16_t ZSliceCount = 0;             // number of Z intervals, 1..100
  int16_t CurrentZSlice = 0;           // 0 is read as 1
  int16_t ThreeDSymbolSize = 0;        // 0 small, 1 medium, 2 large, 3 pixel
  int16_t ThreeDDataColour = 0;        // colour codes
  int16_t ThreeDBorderColour = 0;
  int16_t ThreeDShadowColour = 0;
  int16_t ThreeDBoxSize = 0;           // size choice 0 or 1
  int16_t ThreeDCurrentSliceOnly = 0;  // 0 entire Z space, 1 current slice
  int16_t ThreeDShadowsXZ = 0;         // 1 = shadows on the XZ back plane
  int16_t ThreeDShadowsYZ = 0;
  int16_t ThreeDShadowsXY = 0;

  friend bool operator==(const ZSpaceBlock&, const ZSpaceBlock&) = default;
};

// The univariate plots' block: the measure they show, the look of the quantile plot and the
// histogram, and the box plots' switches. Its fields lie in three places of the file.
struct QuantileBlock {
  int16_t QuantileLocalMeasure = 0;    // 0 base measure, 1 QuantileMeasure
  int16_t ShowAdjacentValues = 0;      // check box Adjacent Values
  int16_t ShowOutsideData = 0;         // check box Outside Data
  int16_t UnivariateSymbolType = 0;    // 0 solid circle, 1 open circle
  int16_t UnivariateSymbolSize = 0;    // 0 small, 1 medium, 2 large
  int16_t BarWidthOption = 0;          // histogram bar width choice 0..5
  int16_t QuantileMeasure = 0;         // local quantile measure; 0 is read as 1
  int16_t UnivariateOddBarColour = 0;  // colour codes
  int16_t UnivariateEvenBarColour = 0;
  int16_t UnivariateDataColour = 0;
  int16_t UnivariateBorderColour = 0;
  int16_t UnivariateBackColour = 0;
  int16_t UnivariateForeColour = 0;
  int16_t UnivariateEdgeColour = 0;
  int16_t UnivariateMarginColour = 0;
  int16_t UnivariateMedianColour = 0;

  friend bool operator==(const QuantileBlock&, const QuantileBlock&) = default;
};

// The quantile arrays' block: the dimension whose values split the Q Separation Array, and the
// Quantile Measure Array's shape and measures.
struct QuantileArrayBlock {
  int16_t UniArrayDimension = 0;       // dimension that splits the Q Separation Array
  int16_t QuantileArrayLayout = 0;     // Quantile Measure Array
  int16_t QuantileArrayRows = 0;
  int16_t QuantileArrayColumns = 0;
  int16_t QuantileArrayMeasureCount = 0;  // at most 36
  HeaderArray<int16_t, 36> QuantileArrayMeasures;
  int16_t Setting744 = 0;              // kept with the Quantile Measure Array settings only

  friend bool operator==(const QuantileArrayBlock&, const QuantileArrayBlock&) = default;
};

// The sunflower plots' block of the header: the fields the three sunflower SVs keep in the cube.
// Its fields lie apart in the file (the visitors below place each one); the block holds them
// together so that one owner, plots/sunflower/sunflower_settings.h, reads and writes them.
struct SunflowerBlock {
  int16_t SunflowerMatrixMeasureCount = 0;      // at most 6; 0 is read as 1 with measure 1
  HeaderArray<int16_t, 6> SunflowerMatrixMeasures;
  int16_t SunflowerSymbolType = 0;     // 0 solid circle, 1 open circle
  int16_t SunflowerSymbolSize = 0;     // 0 small, 1 medium, 2 large
  int16_t SunflowerMarginColour = 0;   // colour codes from here
  int16_t SunflowerEdgeColour = 0;
  int16_t SunflowerDataColour = 0;
  int16_t SunflowerBorderColour = 0;
  int16_t SunflowerBackColour = 0;
  int16_t SunflowerForeColour = 0;
  int16_t PetalLowerLimit = 0;         // a bin with fewer records draws its points singly
  int16_t MaxPetals = 0;               // most petals on one flower
  int32_t ObsPerPetal2 = 0;            // records per petal at density level 2
  int32_t ObsPerPetal3 = 0;
  int32_t ObsPerPetal4 = 0;
  int32_t ObsPerPetal5 = 0;
  int16_t SunflowerShowBrushed = 0;    // 1 = draw brushed records
  int16_t ShowHexagonBoundaries = 0;   // 1 = draw the bin boundaries
  int16_t FractionalFirstPetal = 0;    // 1 = draw a fractional first petal
  int16_t SunflowerLevel1BinColour = 0;  // bin backgrounds by density level, colour codes
  int16_t SunflowerLevel2BinColour = 0;
  int16_t SunflowerLevel3BinColour = 0;
  int16_t SunflowerLevel4BinColour = 0;
  int16_t SunflowerLevel5BinColour = 0;
  int16_t SunflowerLevel1PetalColour = 0;  // petal colours by density level
  int16_t SunflowerLevel2PetalColour = 0;
  int16_t SunflowerLevel3PetalColour = 0;
  int16_t SunflowerLevel4PetalColour = 0;
  int16_t SunflowerLevel5PetalColour = 0;
  int16_t SunflowerBoundaryColour = 0;   // bin edge colour code
  int16_t SunflowerBinSizeOption = 0;    // bin size choice 0..5

  friend bool operator==(const SunflowerBlock&, const SunflowerBlock&) = default;
};

// The scatter plot matrix: which measures make its rows and columns.
struct ScatterMatrixBlock {
  int16_t MatrixMeasureCount = 0;               // cells of the scatter plot matrix, at most 12
  HeaderArray<int16_t, 12> MatrixMeasures;      // in row order; beyond the count unused

  friend bool operator==(const ScatterMatrixBlock&, const ScatterMatrixBlock&) = default;
};

// The Scatter Plot Array: its based cells (the base measure against each measure of a list) and
// its free plots (pairs of measures chosen freely), each with its grid.
struct PlotArrayBlock {
  int16_t PlotArrayLayout = 0;         // Scatter Plot Array, based mode
  int16_t PlotArrayRows = 0;
  int16_t PlotArrayColumns = 0;
  int16_t PlotArrayMeasureCount = 0;   // cells, at most 36
  HeaderArray<int16_t, 36> PlotArrayMeasures;
  int16_t PlotArraySelectedCell = 0;
  int16_t FreeArrayLayout = 0;         // Scatter Plot Array, free mode
  int16_t FreeArrayRows = 0;
  int16_t FreeArrayColumns = 0;
  int16_t FreePlotCount = 0;           // at most 36
  HeaderArray<int16_t, 36> FreePlotXMeasures;
  HeaderArray<int16_t, 36> FreePlotYMeasures;
  int16_t CurrentFreePlot = 0;         // 0 is read as 1

  friend bool operator==(const PlotArrayBlock&, const PlotArrayBlock&) = default;
};

// The Dimension Array: which dimensions its cells separate by, and its grid. On disk the rows and
// columns lie apart from the rest, beside the subset lists.
struct DimensionArrayBlock {
  int16_t DimensionArrayRows = 0;
  int16_t DimensionArrayColumns = 0;
  int16_t DimensionArrayCount = 0;     // cells, at most 9
  HeaderArray<int16_t, 9> DimensionArrayDimensions;
  int16_t DimensionArrayLayout = 0;
  int16_t DimensionArraySelectedCell = 0;

  friend bool operator==(const DimensionArrayBlock&, const DimensionArrayBlock&) = default;
};

// The Subset Array: which subsets its cells show, and its grid.
struct SubsetArrayBlock {
  int16_t SubsetArrayLayout = 0;
  int16_t SubsetArrayRows = 0;
  int16_t SubsetArrayColumns = 0;
  int16_t SubsetArrayCount = 0;        // cells, at most 16
  HeaderArray<int16_t, 16> SubsetArraySubsets;  // subset identifiers
  int16_t Setting1280 = 0;             // kept with the Subset Array settings only

  friend bool operator==(const SubsetArrayBlock&, const SubsetArrayBlock&) = default;
};

// How a separated plot shows its groups (W41's Show Others and Show Solo); owned by
// brushing/separation_show.h.
struct SeparationShowBlock {
  int16_t ShowOthersOption = 0;        // 0 Yes, 1 No; read as 1 when ShowSoloOption is 0
  int16_t ShowSoloOption = 0;          // 0 Yes, 1 No
  friend bool operator==(const SeparationShowBlock&, const SeparationShowBlock&) = default;
};

// The symbol drawn on the brushed records and its three colours (W31, the brush symbol palettes);
// owned by brushing/brush_symbol_settings.h.
struct BrushSymbolBlock {
  int16_t BrushSymbol = 0;             // 0..6
  int16_t BrushInsideColour = 0;       // colour codes
  int16_t BrushDataColour = 0;
  int16_t BrushBorderColour = 0;
  friend bool operator==(const BrushSymbolBlock&, const BrushSymbolBlock&) = default;
};

// How every scatter plot draws its points and titles (W41); owned by
// plots/cell/scatter_display_settings.h.
struct ScatterDisplayBlock {
  int16_t ShowJitterMark = 0;          // check box Jitter
  int16_t ShowUnits = 0;               // check box Unit
  int16_t ScatterSymbolType = 0;       // 0 solid circle, 1 open circle
  int16_t ScatterSymbolSize = 0;       // 0 small, 1 medium, 2 large, 3 pixel
  int16_t ScatterDataColour = 0;       // colour code
  int16_t ScatterBorderColour = 0;
  int16_t ScatterBackColour = 0;
  int16_t ScatterMarginColour = 0;
  int16_t ScatterEdgeColour = 0;
  int16_t ScatterForeColour = 0;
  friend bool operator==(const ScatterDisplayBlock&, const ScatterDisplayBlock&) = default;
};

// The divider diagrams' block of the header: the kind shown and each kind's centre, parts and
// shape. Centres are fractions 0..1 of the plot area, angles radians, spacings pixels.
struct DividerDiagramsBlock {
  int16_t CurrentDiagram = 0;          // 1 curved dividers, 2 bands, 3 rings, 4 sectors
  float Diagram1CentreX = 0;
  float Diagram1CentreY = 0;
  int16_t Diagram1PartCount = 0;       // dividers + 2, at most 13
  HeaderArray<int32_t, 13> Diagram1PartRecordCounts;
  int16_t Diagram1NewParts = 0;        // 1 compute new parts, 0 use previous parts
  int16_t Diagram1PreviousBaseMeasure = 0;   // 0 = none
  int16_t Diagram1PreviousFixedMeasure = 0;  // 0 = none
  int16_t Diagram1ShowParts = 0;       // 1 show, 0 hide
  int16_t Diagram1SelectedRegion = 0;
  int16_t Diagram1DividerCount = 0;    // 2..11
  HeaderArray<int16_t, 11> Diagram1DividerSpacings;
  int16_t Diagram1Setting846 = 0;      // radius addend of the divider circles
  float Diagram1Rotation = 0;
  int16_t Diagram1Setting852 = 0;      // region recorded with new dividers; not read
  float Diagram1Curvature = 0;         // 1 / radius; 0 is read as 0.001
  float Diagram2CentreX = 0;
  float Diagram2CentreY = 0;
  int16_t Diagram2PartCount = 0;       // dividers + 2
  HeaderArray<int32_t, 13> Diagram2PartRecordCounts;
  int16_t Diagram2NewParts = 0;
  int16_t Diagram2PreviousBaseMeasure = 0;
  int16_t Diagram2PreviousFixedMeasure = 0;
  int16_t Diagram2ShowParts = 0;
  int16_t Diagram2DividerCount = 0;    // 1..10
  HeaderArray<int16_t, 11> Diagram2DividerSpacings;
  float Diagram2Rotation = 0;
  int16_t Diagram2SizingBand = 0;
  int16_t Diagram2Spacing = 0;
  int16_t Diagram2SelectedRegion = 0;
  float Diagram3CentreX = 0;
  float Diagram3CentreY = 0;
  int16_t Diagram3PartCount = 0;       // rings + 2
  HeaderArray<int32_t, 13> Diagram3PartRecordCounts;
  int16_t Diagram3NewParts = 0;
  int16_t Diagram3PreviousBaseMeasure = 0;
  int16_t Diagram3PreviousFixedMeasure = 0;
  int16_t Diagram3ShowParts = 0;
  int16_t Diagram3SelectedRegion = 0;
  int16_t Diagram3RingCount = 0;       // 1..11
  HeaderArray<int16_t, 11> Diagram3RingSpacings;  // radius of each ring
  int16_t Diagram3SizingRing = 0;
  float Diagram4CentreX = 0;
  float Diagram4CentreY = 0;
  int16_t Diagram4SectorCount = 0;     // 3..12
  float Diagram4Rotation = 0;          // start ray of the first sector
  HeaderArray<float, 12> Diagram4SectorAngles;  // entry 12 unused
  int16_t Diagram4PartCount = 0;       // sectors + 1
  HeaderArray<int32_t, 13> Diagram4PartRecordCounts;
  int16_t Diagram4NewParts = 0;
  int16_t Diagram4PreviousBaseMeasure = 0;
  int16_t Diagram4PreviousFixedMeasure = 0;
  int16_t Diagram4ShowParts = 0;
  int16_t Diagram4SelectedRegion = 0;
  int16_t Diagram4Setting1198 = 0;     // set with the sectors; not read

  friend bool operator==(const DividerDiagramsBlock&, const DividerDiagramsBlock&) = default;
};

// The partition of a dimension's values into named parts, as the cube stores it (the value parts
// and the part names are element records of the cube).
struct PartitionBlock {
  int16_t PartitionDimension = 0;      // dimension being partitioned, 0 = none
  int16_t PartitionPartCount = 0;      // parts defined for it
  int16_t PartitionSelectedPart = 0;   // 0 = none
  std::string PartitionSelectedPartName;  // str16: the only field of variable length
  int32_t PartitionValueCount = 0;     // values of PartitionDimension (partition array length)

  friend bool operator==(const PartitionBlock&, const PartitionBlock&) = default;
};

// The measure and dimension choices that many SVs share (the base, fixed and running measures
// and which axis the base is on, the separation dimension, the scale and free modes); owned by
// cube/measure_choices.h.
// Where each plot window draws its plot's header: 1 inside the plot, 0 outside it (a strip above).
// The visitors keep the file order.
struct HeaderPlaceBlock {
  int16_t SingleScatterHeaderInside = 0;  // 1 = plot header inside the plot, per plot window
  int16_t DoubleScatterHeaderInside = 0;
  int16_t ScatterMatrixHeaderInside = 0;
  int16_t PlotArrayHeaderInside = 0;
  int16_t QSeparationArrayHeaderInside = 0;
  int16_t QMeasureArrayHeaderInside = 0;
  int16_t SingleSunflowerHeaderInside = 0;
  int16_t DoubleSunflowerHeaderInside = 0;
  int16_t SunflowerMatrixHeaderInside = 0;
  int16_t SubsetArrayHeaderInside = 0;
  int16_t DimensionArrayHeaderInside = 0;
  int16_t SeparationArrayHeaderInside = 0;
  int16_t ZSpaceHeaderInside = 0;
  int16_t ZSliceArrayHeaderInside = 0;

  friend bool operator==(const HeaderPlaceBlock&, const HeaderPlaceBlock&) = default;
};

struct MeasureChoiceBlock {
  int16_t SeparationDimension = 0;     // dimension whose values colour the plotted records
  int16_t ScaleMode = 0;               // 0 Cube, 1 Subset, 2 Plot
  int16_t FreeMode = 0;                // 0 Based, 1 Free measure choice
  int16_t BaseMeasure = 0;             // measure number
  int16_t FixedMeasure = 0;            // measure number
  int16_t RunningMeasure = 0;          // measure number
  int16_t BaseVertical = 0;            // 1 = base measure vertical, fixed measure horizontal
  friend bool operator==(const MeasureChoiceBlock&, const MeasureChoiceBlock&) = default;
};

// The measure pairs of the Double Scatter and Double Sunflower plots in Free mode (W30, W34, the
// clicks of W29): each plot's X measure, horizontal unless the axes are swapped, and its Y measure;
// owned by plots/scatter/double_plot_state.h.
struct DoublePlotMeasureBlock {
  int16_t DoubleScatterLeftXMeasure = 0;     // measure numbers; 0 is read as 1
  int16_t DoubleScatterLeftYMeasure = 0;
  int16_t DoubleScatterRightXMeasure = 0;
  int16_t DoubleScatterRightYMeasure = 0;
  int16_t DoubleSunflowerLeftXMeasure = 0;
  int16_t DoubleSunflowerLeftYMeasure = 0;
  int16_t DoubleSunflowerRightXMeasure = 0;
  int16_t DoubleSunflowerRightYMeasure = 0;
  friend bool operator==(const DoublePlotMeasureBlock&, const DoublePlotMeasureBlock&) = default;
};

struct CubeHeaderRecord {
  // Identity, counts and identifiers
  int32_t Magic = 0;                   // 0x218DF4F5; any other first four bytes: not a cube file
  int16_t Version = 0;                 // version of the writer; version-release = 10 * Version + Release
  int16_t Release = 0;                 // release of the writer (3: this layout is release 33)
  int16_t Build = 0;                   // build number of the writer; not read back
  std::string CreationDate;            // text[8], yyyymmdd of building or last conversion
  std::string CreationTime;            // text[6], hhmmss of the same event
  int16_t DimensionCount = 0;          // D
  int16_t MeasureCount = 0;            // M
  int16_t OriginalDimensionCount = 0;  // dimensions built with; later ones are partition dimensions
  int16_t OriginalMeasureCount = 0;    // measures built with; later ones are defined measures
  int16_t SubsetCount = 0;             // S, the Universal Subset included
  int16_t IndexSetCount = 0;           // number of index sets
  int32_t IndexSetEntryCount = 0;      // record numbers held by all index sets together
  int16_t LastSubsetId = 0;            // identifier of the newest subset; a new one takes this + 1
  int16_t LastSlideId = 0;             // identifier of the newest slide
  int16_t ActiveSubset = 0;            // subset number; beyond SubsetCount is read as 1
  int16_t ActiveSubsetId = 0;          // identifier beside it; never read back
  int16_t BrushSubset = 0;             // subset number, 0 = none; beyond SubsetCount is read as 0
  int16_t BrushSubsetId = 0;           // identifier beside it, 0 = none; never read back
  int16_t SlideCount = 0;              // number of slides
  std::string LastSVName;              // text[50], key of the SV last started, blank-padded
  int32_t RecordCount = 0;             // N
  int32_t MaxValueCount = 0;           // V, largest number of distinct values of a dimension

  // Measure and dimension choices shared by many SVs
  MeasureChoiceBlock Choices;          // separation dimension, scale and free modes, base, fixed
                                       // and running measures, base vertical
  SeparationShowBlock SeparationShow;  // Show Others, Show Solo
  int16_t SampleChoice = 0;            // sampling option 0..10, 0 = off
  DoublePlotMeasureBlock DoublePlotMeasures;   // the double plots' pairs in Free mode
  ScatterMatrixBlock ScatterMatrix;             // the scatter plot matrix's measures

  // Scatter plot display
  ScatterDisplayBlock ScatterDisplay;

  // Sunflower plots: their symbol and colours, bins and petals, and the Sunflower Plot Matrix's
  // measures
  SunflowerBlock Sunflower;

  // Brushing: the brush symbol and its colours
  BrushSymbolBlock Brush;

  // Univariate plots, quantile plots, histograms and box plots
  QuantileBlock Quantile;

  // Z-space and 3D scatter plot
  ZSpaceBlock ZSpace;

  // Subset lists and array windows
  int16_t SelectedSubset = 0;          // 0 or beyond SubsetCount is read as 1
  int16_t Setting422 = 0;              // carried along, read by nothing
  PlotArrayBlock PlotArray;            // the Scatter Plot Array, based and free
  QuantileArrayBlock QuantileArrays;   // Q Separation Array dimension, Quantile Measure Array

  // Divider diagrams
  DividerDiagramsBlock Diagrams;

  // Partitions, dimension and subset arrays, header flags and reserve
  PartitionBlock Partition;
  DimensionArrayBlock DimensionArray;  // its rows and columns lie with the subset lists on disk
  SubsetArrayBlock SubsetArray;
  HeaderPlaceBlock HeaderPlaces;       // where each plot window draws its header
  HeaderArray<int16_t, 10> Reserved1310;  // reserve; written back as read

  friend bool operator==(const CubeHeaderRecord&, const CubeHeaderRecord&) = default;
};

// Bytes of the header on disk as it stands now (the fixed part plus the part name's bytes).
uint64_t cubeHeaderLength(const CubeHeaderRecord& header);

// ---- blocks of fields that the releases from 21 to this one share, each in file order ----

template <typename Header, typename Visitor>
constexpr void visitIdentity(Header& h, Visitor& v) {
  v.i32(h.Magic, "Magic");
  v.i16(h.Version, "Version");
  v.i16(h.Release, "Release");
  v.i16(h.Build, "Build");
  v.text(h.CreationDate, 8, "CreationDate");
  v.text(h.CreationTime, 6, "CreationTime");
}

// Scatter symbol and role colours, then the sunflower ones; release 22 keeps the show options
// between the two, every release from 23 on keeps them side by side.
template <typename Header, typename Visitor>
constexpr void visitScatterRoles(Header& h, Visitor& v) {
  v.i16(h.ScatterDisplay.ScatterSymbolType, "ScatterSymbolType");
  v.i16(h.ScatterDisplay.ScatterSymbolSize, "ScatterSymbolSize");
  v.i16(h.ScatterDisplay.ScatterDataColour, "ScatterDataColour");
  v.i16(h.ScatterDisplay.ScatterBorderColour, "ScatterBorderColour");
  v.i16(h.ScatterDisplay.ScatterBackColour, "ScatterBackColour");
  v.i16(h.ScatterDisplay.ScatterMarginColour, "ScatterMarginColour");
  v.i16(h.ScatterDisplay.ScatterEdgeColour, "ScatterEdgeColour");
  v.i16(h.ScatterDisplay.ScatterForeColour, "ScatterForeColour");
}

template <typename Header, typename Visitor>
constexpr void visitSunflowerRoles(Header& h, Visitor& v) {
  v.i16(h.Sunflower.SunflowerSymbolType, "SunflowerSymbolType");
  v.i16(h.Sunflower.SunflowerSymbolSize, "SunflowerSymbolSize");
  v.i16(h.Sunflower.SunflowerMarginColour, "SunflowerMarginColour");
  v.i16(h.Sunflower.SunflowerEdgeColour, "SunflowerEdgeColour");
  v.i16(h.Sunflower.SunflowerDataColour, "SunflowerDataColour");
  v.i16(h.Sunflower.SunflowerBorderColour, "SunflowerBorderColour");
  v.i16(h.Sunflower.SunflowerBackColour, "SunflowerBackColour");
  v.i16(h.Sunflower.SunflowerForeColour, "SunflowerForeColour");
}

template <typename Header, typename Visitor>
constexpr void visitScatterAndSunflowerRoles(Header& h, Visitor& v) {
  visitScatterRoles(h, v);
  visitSunflowerRoles(h, v);
}

template <typename Header, typename Visitor>
constexpr void visitPetals(Header& h, Visitor& v) {
  v.i16(h.Sunflower.PetalLowerLimit, "PetalLowerLimit");
  v.i16(h.Sunflower.MaxPetals, "MaxPetals");
  v.i32(h.Sunflower.ObsPerPetal2, "ObsPerPetal2");
  v.i32(h.Sunflower.ObsPerPetal3, "ObsPerPetal3");
  v.i32(h.Sunflower.ObsPerPetal4, "ObsPerPetal4");
  v.i32(h.Sunflower.ObsPerPetal5, "ObsPerPetal5");
}

// The five bin colours, the five petal colours and the boundary colour (releases 23 on).
template <typename Header, typename Visitor>
constexpr void visitLevelColours(Header& h, Visitor& v) {
  v.i16(h.Sunflower.SunflowerLevel1BinColour, "SunflowerLevel1BinColour");
  v.i16(h.Sunflower.SunflowerLevel2BinColour, "SunflowerLevel2BinColour");
  v.i16(h.Sunflower.SunflowerLevel3BinColour, "SunflowerLevel3BinColour");
  v.i16(h.Sunflower.SunflowerLevel4BinColour, "SunflowerLevel4BinColour");
  v.i16(h.Sunflower.SunflowerLevel5BinColour, "SunflowerLevel5BinColour");
  v.i16(h.Sunflower.SunflowerLevel1PetalColour, "SunflowerLevel1PetalColour");
  v.i16(h.Sunflower.SunflowerLevel2PetalColour, "SunflowerLevel2PetalColour");
  v.i16(h.Sunflower.SunflowerLevel3PetalColour, "SunflowerLevel3PetalColour");
  v.i16(h.Sunflower.SunflowerLevel4PetalColour, "SunflowerLevel4PetalColour");
  v.i16(h.Sunflower.SunflowerLevel5PetalColour, "SunflowerLevel5PetalColour");
  v.i16(h.Sunflower.SunflowerBoundaryColour, "SunflowerBoundaryColour");
}

template <typename Header, typename Visitor>
constexpr void visitUnivariateColours(Header& h, Visitor& v) {
  v.i16(h.Quantile.UnivariateOddBarColour, "UnivariateOddBarColour");
  v.i16(h.Quantile.UnivariateEvenBarColour, "UnivariateEvenBarColour");
  v.i16(h.Quantile.UnivariateDataColour, "UnivariateDataColour");
  v.i16(h.Quantile.UnivariateBorderColour, "UnivariateBorderColour");
  v.i16(h.Quantile.UnivariateBackColour, "UnivariateBackColour");
  v.i16(h.Quantile.UnivariateForeColour, "UnivariateForeColour");
  v.i16(h.Quantile.UnivariateEdgeColour, "UnivariateEdgeColour");
  v.i16(h.Quantile.UnivariateMarginColour, "UnivariateMarginColour");
  v.i16(h.Quantile.UnivariateMedianColour, "UnivariateMedianColour");
}

// The sunflower bins from their petal limits to their level colours (releases 23 on).
template <typename Header, typename Visitor>
constexpr void visitSunflowerBins(Header& h, Visitor& v) {
  visitPetals(h, v);
  v.i16(h.Sunflower.SunflowerShowBrushed, "SunflowerShowBrushed");
  v.i16(h.Sunflower.ShowHexagonBoundaries, "ShowHexagonBoundaries");
  v.i16(h.Sunflower.FractionalFirstPetal, "FractionalFirstPetal");
  visitLevelColours(h, v);
}

template <typename Header, typename Visitor>
constexpr void visitMeasureChoices(Header& h, Visitor& v) {
  v.i16(h.Choices.BaseMeasure, "BaseMeasure");
  v.i16(h.Choices.FixedMeasure, "FixedMeasure");
  v.i16(h.Choices.RunningMeasure, "RunningMeasure");
  v.i16(h.DoublePlotMeasures.DoubleScatterLeftXMeasure, "DoubleScatterLeftXMeasure");
  v.i16(h.DoublePlotMeasures.DoubleScatterLeftYMeasure, "DoubleScatterLeftYMeasure");
  v.i16(h.DoublePlotMeasures.DoubleScatterRightXMeasure, "DoubleScatterRightXMeasure");
  v.i16(h.DoublePlotMeasures.DoubleScatterRightYMeasure, "DoubleScatterRightYMeasure");
}

template <typename Header, typename Visitor>
constexpr void visitMatrices(Header& h, Visitor& v) {
  v.i16(h.ScatterMatrix.MatrixMeasureCount, "MatrixMeasureCount");
  v.list(h.ScatterMatrix.MatrixMeasures, "MatrixMeasures");
  v.i16(h.Sunflower.SunflowerMatrixMeasureCount, "SunflowerMatrixMeasureCount");
  v.list(h.Sunflower.SunflowerMatrixMeasures, "SunflowerMatrixMeasures");
}

template <typename Header, typename Visitor>
constexpr void visitThreeD(Header& h, Visitor& v) {
  v.i16(h.ZSpace.ThreeDSymbolSize, "ThreeDSymbolSize");
  v.i16(h.ZSpace.ThreeDDataColour, "ThreeDDataColour");
  v.i16(h.ZSpace.ThreeDBorderColour, "ThreeDBorderColour");
  v.i16(h.ZSpace.ThreeDShadowColour, "ThreeDShadowColour");
  v.i16(h.ZSpace.ThreeDBoxSize, "ThreeDBoxSize");
  v.i16(h.ZSpace.ThreeDCurrentSliceOnly, "ThreeDCurrentSliceOnly");
  v.i16(h.ZSpace.ThreeDShadowsXZ, "ThreeDShadowsXZ");
  v.i16(h.ZSpace.ThreeDShadowsYZ, "ThreeDShadowsYZ");
  v.i16(h.ZSpace.ThreeDShadowsXY, "ThreeDShadowsXY");
}

// Scatter Plot Array (based and free) and Quantile Measure Array blocks, releases 31 on.
template <typename Header, typename Visitor>
constexpr void visitArrayBlocks(Header& h, Visitor& v) {
  v.i16(h.PlotArray.PlotArrayLayout, "PlotArrayLayout");
  v.i16(h.PlotArray.PlotArrayRows, "PlotArrayRows");
  v.i16(h.PlotArray.PlotArrayColumns, "PlotArrayColumns");
  v.i16(h.PlotArray.PlotArrayMeasureCount, "PlotArrayMeasureCount");
  v.list(h.PlotArray.PlotArrayMeasures, "PlotArrayMeasures");
  v.i16(h.PlotArray.PlotArraySelectedCell, "PlotArraySelectedCell");
  v.i16(h.PlotArray.FreeArrayLayout, "FreeArrayLayout");
  v.i16(h.PlotArray.FreeArrayRows, "FreeArrayRows");
  v.i16(h.PlotArray.FreeArrayColumns, "FreeArrayColumns");
  v.i16(h.PlotArray.FreePlotCount, "FreePlotCount");
  v.list(h.PlotArray.FreePlotXMeasures, "FreePlotXMeasures");
  v.list(h.PlotArray.FreePlotYMeasures, "FreePlotYMeasures");
  v.i16(h.PlotArray.CurrentFreePlot, "CurrentFreePlot");
  v.i16(h.QuantileArrays.QuantileArrayLayout, "QuantileArrayLayout");
  v.i16(h.QuantileArrays.QuantileArrayRows, "QuantileArrayRows");
  v.i16(h.QuantileArrays.QuantileArrayColumns, "QuantileArrayColumns");
  v.i16(h.QuantileArrays.QuantileArrayMeasureCount, "QuantileArrayMeasureCount");
  v.list(h.QuantileArrays.QuantileArrayMeasures, "QuantileArrayMeasures");
  v.i16(h.QuantileArrays.Setting744, "Setting744");
}

template <typename Header, typename Visitor>
constexpr void visitDimensionArray(Header& h, Visitor& v) {
  v.i16(h.DimensionArray.DimensionArrayCount, "DimensionArrayCount");
  v.list(h.DimensionArray.DimensionArrayDimensions, "DimensionArrayDimensions");
  v.i16(h.DimensionArray.DimensionArrayLayout, "DimensionArrayLayout");
  v.i16(h.DimensionArray.DimensionArraySelectedCell, "DimensionArraySelectedCell");
}

// The counts and identifiers at the head of releases 31 on up to SubsetCount.
template <typename Header, typename Visitor>
constexpr void visitCounts3x(Header& h, Visitor& v) {
  v.i16(h.DimensionCount, "DimensionCount");
  v.i16(h.MeasureCount, "MeasureCount");
  v.i16(h.OriginalDimensionCount, "OriginalDimensionCount");
  v.i16(h.OriginalMeasureCount, "OriginalMeasureCount");
  v.i16(h.Choices.BaseVertical, "BaseVertical");
  v.i16(h.SubsetCount, "SubsetCount");
}

template <typename Header, typename Visitor>
constexpr void visitBrushSymbol(Header& h, Visitor& v) {
  v.i16(h.Brush.BrushSymbol, "BrushSymbol");
  v.i16(h.Brush.BrushInsideColour, "BrushInsideColour");
  v.i16(h.Brush.BrushDataColour, "BrushDataColour");
  v.i16(h.Brush.BrushBorderColour, "BrushBorderColour");
}

template <typename Header, typename Visitor>
constexpr void visitUnivariate(Header& h, Visitor& v) {
  v.i16(h.Quantile.UnivariateSymbolType, "UnivariateSymbolType");
  v.i16(h.Quantile.UnivariateSymbolSize, "UnivariateSymbolSize");
  v.i16(h.Quantile.BarWidthOption, "BarWidthOption");
  v.i16(h.Quantile.QuantileMeasure, "QuantileMeasure");
  v.i16(h.QuantileArrays.UniArrayDimension, "UniArrayDimension");
  visitUnivariateColours(h, v);
}

// From the signature to the sunflower bin size: laid out so by release 32 and kept by release 33,
// which adds its own fields after it.
template <typename Header, typename Visitor>
constexpr void visitHeadThroughSunflowers(Header& h, Visitor& v) {
  visitIdentity(h, v);
  visitCounts3x(h, v);
  v.i16(h.IndexSetCount, "IndexSetCount");
  v.i32(h.IndexSetEntryCount, "IndexSetEntryCount");
  v.i16(h.LastSubsetId, "LastSubsetId");
  v.i16(h.LastSlideId, "LastSlideId");
  v.i16(h.ActiveSubset, "ActiveSubset");
  v.i16(h.ActiveSubsetId, "ActiveSubsetId");
  v.i16(h.BrushSubset, "BrushSubset");
  v.i16(h.BrushSubsetId, "BrushSubsetId");
  v.i16(h.SlideCount, "SlideCount");
  v.text(h.LastSVName, 50, "LastSVName");
  v.i32(h.RecordCount, "RecordCount");
  v.i32(h.MaxValueCount, "MaxValueCount");
  v.i16(h.Choices.SeparationDimension, "SeparationDimension");
  v.i16(h.Choices.ScaleMode, "ScaleMode");
  v.i16(h.Choices.FreeMode, "FreeMode");
  v.i16(h.Quantile.QuantileLocalMeasure, "QuantileLocalMeasure");
  v.i16(h.ZSpace.ZSpaceMeasureMode, "ZSpaceMeasureMode");
  v.i16(h.SeparationShow.ShowOthersOption, "ShowOthersOption");
  v.i16(h.SeparationShow.ShowSoloOption, "ShowSoloOption");
  v.i16(h.SampleChoice, "SampleChoice");
  visitMeasureChoices(h, v);
  v.i16(h.DoublePlotMeasures.DoubleSunflowerLeftXMeasure, "DoubleSunflowerLeftXMeasure");
  v.i16(h.DoublePlotMeasures.DoubleSunflowerLeftYMeasure, "DoubleSunflowerLeftYMeasure");
  v.i16(h.DoublePlotMeasures.DoubleSunflowerRightXMeasure, "DoubleSunflowerRightXMeasure");
  v.i16(h.DoublePlotMeasures.DoubleSunflowerRightYMeasure, "DoubleSunflowerRightYMeasure");
  visitMatrices(h, v);
  v.i16(h.ScatterDisplay.ShowJitterMark, "ShowJitterMark");
  v.i16(h.ScatterDisplay.ShowUnits, "ShowUnits");
  visitScatterAndSunflowerRoles(h, v);
  visitSunflowerBins(h, v);
  v.i16(h.Sunflower.SunflowerBinSizeOption, "SunflowerBinSizeOption");
}

// From the Z space measures to the array blocks, alike in releases 32 and 33.
template <typename Header, typename Visitor>
constexpr void visitZSpaceThroughArrays(Header& h, Visitor& v) {
  v.i16(h.ZSpace.ZMeasure, "ZMeasure");
  v.i16(h.ZSpace.ZSpaceXMeasure, "ZSpaceXMeasure");
  v.i16(h.ZSpace.ZSpaceYMeasure, "ZSpaceYMeasure");
  v.i16(h.ZSpace.ZSpaceLocalZMeasure, "ZSpaceLocalZMeasure");
  v.i16(h.ZSpace.ZSpaceLocalXMeasure, "ZSpaceLocalXMeasure");
  v.i16(h.ZSpace.ZSpaceLocalYMeasure, "ZSpaceLocalYMeasure");
  v.i16(h.ZSpace.ZSliceCount, "ZSliceCount");
  v.i16(h.ZSpace.CurrentZSlice, "CurrentZSlice");
  visitThreeD(h, v);
  v.i16(h.SelectedSubset, "SelectedSubset");
  v.i16(h.Setting422, "Setting422");
  v.i16(h.DimensionArray.DimensionArrayRows, "DimensionArrayRows");
  v.i16(h.DimensionArray.DimensionArrayColumns, "DimensionArrayColumns");
  visitArrayBlocks(h, v);
}

// The Subset Array and where each plot keeps its header, alike in releases 32 and 33.
template <typename Header, typename Visitor>
constexpr void visitSubsetArrayAndHeaderPlaces(Header& h, Visitor& v) {
  v.i16(h.SubsetArray.SubsetArrayLayout, "SubsetArrayLayout");
  v.i16(h.SubsetArray.SubsetArrayRows, "SubsetArrayRows");
  v.i16(h.SubsetArray.SubsetArrayColumns, "SubsetArrayColumns");
  v.i16(h.SubsetArray.SubsetArrayCount, "SubsetArrayCount");
  v.list(h.SubsetArray.SubsetArraySubsets, "SubsetArraySubsets");
  v.i16(h.SubsetArray.Setting1280, "Setting1280");
  v.i16(h.HeaderPlaces.SingleScatterHeaderInside, "SingleScatterHeaderInside");
  v.i16(h.HeaderPlaces.DoubleScatterHeaderInside, "DoubleScatterHeaderInside");
  v.i16(h.HeaderPlaces.ScatterMatrixHeaderInside, "ScatterMatrixHeaderInside");
  v.i16(h.HeaderPlaces.PlotArrayHeaderInside, "PlotArrayHeaderInside");
  v.i16(h.HeaderPlaces.QSeparationArrayHeaderInside, "QSeparationArrayHeaderInside");
  v.i16(h.HeaderPlaces.QMeasureArrayHeaderInside, "QMeasureArrayHeaderInside");
  v.i16(h.HeaderPlaces.SingleSunflowerHeaderInside, "SingleSunflowerHeaderInside");
  v.i16(h.HeaderPlaces.DoubleSunflowerHeaderInside, "DoubleSunflowerHeaderInside");
  v.i16(h.HeaderPlaces.SunflowerMatrixHeaderInside, "SunflowerMatrixHeaderInside");
  v.i16(h.HeaderPlaces.SubsetArrayHeaderInside, "SubsetArrayHeaderInside");
  v.i16(h.HeaderPlaces.DimensionArrayHeaderInside, "DimensionArrayHeaderInside");
  v.i16(h.HeaderPlaces.SeparationArrayHeaderInside, "SeparationArrayHeaderInside");
  v.i16(h.HeaderPlaces.ZSpaceHeaderInside, "ZSpaceHeaderInside");
  v.i16(h.HeaderPlaces.ZSliceArrayHeaderInside, "ZSliceArrayHeaderInside");
}

// Every field in file order, for the writer and the reader alike, so that the two cannot drift
// apart. A visitor has i16, i32, f32 (one number), text (fixed length), str16 and list (a
// HeaderArray) members, each taking the field and its name.
template <typename Header, typename Visitor>
constexpr void visitCubeHeader(Header& h, Visitor& v) {
  visitHeadThroughSunflowers(h, v);

  visitBrushSymbol(h, v);
  v.i16(h.Quantile.ShowAdjacentValues, "ShowAdjacentValues");
  v.i16(h.Quantile.ShowOutsideData, "ShowOutsideData");

  visitUnivariate(h, v);

  visitZSpaceThroughArrays(h, v);

  v.i16(h.Diagrams.CurrentDiagram, "CurrentDiagram");
  v.f32(h.Diagrams.Diagram1CentreX, "Diagram1CentreX");
  v.f32(h.Diagrams.Diagram1CentreY, "Diagram1CentreY");
  v.i16(h.Diagrams.Diagram1PartCount, "Diagram1PartCount");
  v.list(h.Diagrams.Diagram1PartRecordCounts, "Diagram1PartRecordCounts");
  v.i16(h.Diagrams.Diagram1NewParts, "Diagram1NewParts");
  v.i16(h.Diagrams.Diagram1PreviousBaseMeasure, "Diagram1PreviousBaseMeasure");
  v.i16(h.Diagrams.Diagram1PreviousFixedMeasure, "Diagram1PreviousFixedMeasure");
  v.i16(h.Diagrams.Diagram1ShowParts, "Diagram1ShowParts");
  v.i16(h.Diagrams.Diagram1SelectedRegion, "Diagram1SelectedRegion");
  v.i16(h.Diagrams.Diagram1DividerCount, "Diagram1DividerCount");
  v.list(h.Diagrams.Diagram1DividerSpacings, "Diagram1DividerSpacings");
  v.i16(h.Diagrams.Diagram1Setting846, "Diagram1Setting846");
  v.f32(h.Diagrams.Diagram1Rotation, "Diagram1Rotation");
  v.i16(h.Diagrams.Diagram1Setting852, "Diagram1Setting852");
  v.f32(h.Diagrams.Diagram1Curvature, "Diagram1Curvature");
  v.f32(h.Diagrams.Diagram2CentreX, "Diagram2CentreX");
  v.f32(h.Diagrams.Diagram2CentreY, "Diagram2CentreY");
  v.i16(h.Diagrams.Diagram2PartCount, "Diagram2PartCount");
  v.list(h.Diagrams.Diagram2PartRecordCounts, "Diagram2PartRecordCounts");
  v.i16(h.Diagrams.Diagram2NewParts, "Diagram2NewParts");
  v.i16(h.Diagrams.Diagram2PreviousBaseMeasure, "Diagram2PreviousBaseMeasure");
  v.i16(h.Diagrams.Diagram2PreviousFixedMeasure, "Diagram2PreviousFixedMeasure");
  v.i16(h.Diagrams.Diagram2ShowParts, "Diagram2ShowParts");
  v.i16(h.Diagrams.Diagram2DividerCount, "Diagram2DividerCount");
  v.list(h.Diagrams.Diagram2DividerSpacings, "Diagram2DividerSpacings");
  v.f32(h.Diagrams.Diagram2Rotation, "Diagram2Rotation");
  v.i16(h.Diagrams.Diagram2SizingBand, "Diagram2SizingBand");
  v.i16(h.Diagrams.Diagram2Spacing, "Diagram2Spacing");
  v.i16(h.Diagrams.Diagram2SelectedRegion, "Diagram2SelectedRegion");
  v.f32(h.Diagrams.Diagram3CentreX, "Diagram3CentreX");
  v.f32(h.Diagrams.Diagram3CentreY, "Diagram3CentreY");
  v.i16(h.Diagrams.Diagram3PartCount, "Diagram3PartCount");
  v.list(h.Diagrams.Diagram3PartRecordCounts, "Diagram3PartRecordCounts");
  v.i16(h.Diagrams.Diagram3NewParts, "Diagram3NewParts");
  v.i16(h.Diagrams.Diagram3PreviousBaseMeasure, "Diagram3PreviousBaseMeasure");
  v.i16(h.Diagrams.Diagram3PreviousFixedMeasure, "Diagram3PreviousFixedMeasure");
  v.i16(h.Diagrams.Diagram3ShowParts, "Diagram3ShowParts");
  v.i16(h.Diagrams.Diagram3SelectedRegion, "Diagram3SelectedRegion");
  v.i16(h.Diagrams.Diagram3RingCount, "Diagram3RingCount");
  v.list(h.Diagrams.Diagram3RingSpacings, "Diagram3RingSpacings");
  v.i16(h.Diagrams.Diagram3SizingRing, "Diagram3SizingRing");
  v.f32(h.Diagrams.Diagram4CentreX, "Diagram4CentreX");
  v.f32(h.Diagrams.Diagram4CentreY, "Diagram4CentreY");
  v.i16(h.Diagrams.Diagram4SectorCount, "Diagram4SectorCount");
  v.f32(h.Diagrams.Diagram4Rotation, "Diagram4Rotation");
  v.list(h.Diagrams.Diagram4SectorAngles, "Diagram4SectorAngles");
  v.i16(h.Diagrams.Diagram4PartCount, "Diagram4PartCount");
  v.list(h.Diagrams.Diagram4PartRecordCounts, "Diagram4PartRecordCounts");
  v.i16(h.Diagrams.Diagram4NewParts, "Diagram4NewParts");
  v.i16(h.Diagrams.Diagram4PreviousBaseMeasure, "Diagram4PreviousBaseMeasure");
  v.i16(h.Diagrams.Diagram4PreviousFixedMeasure, "Diagram4PreviousFixedMeasure");
  v.i16(h.Diagrams.Diagram4ShowParts, "Diagram4ShowParts");
  v.i16(h.Diagrams.Diagram4SelectedRegion, "Diagram4SelectedRegion");
  v.i16(h.Diagrams.Diagram4Setting1198, "Diagram4Setting1198");

  v.i16(h.Partition.PartitionDimension, "PartitionDimension");
  v.i16(h.Partition.PartitionPartCount, "PartitionPartCount");
  v.i16(h.Partition.PartitionSelectedPart, "PartitionSelectedPart");
  v.str16(h.Partition.PartitionSelectedPartName, "PartitionSelectedPartName");
  v.i32(h.Partition.PartitionValueCount, "PartitionValueCount");
  visitDimensionArray(h, v);
  visitSubsetArrayAndHeaderPlaces(h, v);
  v.list(h.Reserved1310, "Reserved1310");
}
