#pragma once
// The fields of each older cube header in file order, for its reader and writer alike (the
// visitors of record_visitors.h).

#include "cube/old_release_records.h"

template <typename Header, typename Visitor>
constexpr void visitIdentity(Header& h, Visitor& v) {
  v.i32(h.Magic, "Magic");
  v.i16(h.Version, "Version");
  v.i16(h.Release, "Release");
  v.i16(h.Build, "Build");
  v.text(h.CreationDate, 8, "CreationDate");
  v.text(h.CreationTime, 6, "CreationTime");
}

template <typename Header, typename Visitor>
constexpr void visitNames(Header& h, Visitor& v) {
  v.i16(h.NameCount, "NameCount");
  for (auto& name : h.Names.items) v.text(name, 12, "Names");
  v.i16(h.CodeCount, "CodeCount");
  v.list(h.Codes, "Codes");
}

// Scatter, sunflower symbol and role colours, in the order every release from 23 on keeps them.
template <typename Header, typename Visitor>
constexpr void visitScatterAndSunflowerRoles(Header& h, Visitor& v) {
  v.i16(h.ScatterSymbolType, "ScatterSymbolType");
  v.i16(h.ScatterSymbolSize, "ScatterSymbolSize");
  v.i16(h.ScatterDataColour, "ScatterDataColour");
  v.i16(h.ScatterBorderColour, "ScatterBorderColour");
  v.i16(h.ScatterBackColour, "ScatterBackColour");
  v.i16(h.ScatterMarginColour, "ScatterMarginColour");
  v.i16(h.ScatterEdgeColour, "ScatterEdgeColour");
  v.i16(h.ScatterForeColour, "ScatterForeColour");
  v.i16(h.SunflowerSymbolType, "SunflowerSymbolType");
  v.i16(h.SunflowerSymbolSize, "SunflowerSymbolSize");
  v.i16(h.SunflowerMarginColour, "SunflowerMarginColour");
  v.i16(h.SunflowerEdgeColour, "SunflowerEdgeColour");
  v.i16(h.SunflowerDataColour, "SunflowerDataColour");
  v.i16(h.SunflowerBorderColour, "SunflowerBorderColour");
  v.i16(h.SunflowerBackColour, "SunflowerBackColour");
  v.i16(h.SunflowerForeColour, "SunflowerForeColour");
}

template <typename Header, typename Visitor>
constexpr void visitPetals(Header& h, Visitor& v) {
  v.i16(h.PetalLowerLimit, "PetalLowerLimit");
  v.i16(h.MaxPetals, "MaxPetals");
  v.i32(h.ObsPerPetal2, "ObsPerPetal2");
  v.i32(h.ObsPerPetal3, "ObsPerPetal3");
  v.i32(h.ObsPerPetal4, "ObsPerPetal4");
  v.i32(h.ObsPerPetal5, "ObsPerPetal5");
}

// The five bin colours, the five petal colours and the boundary colour (releases 23 on).
template <typename Header, typename Visitor>
constexpr void visitLevelColours(Header& h, Visitor& v) {
  v.i16(h.SunflowerLevel1BinColour, "SunflowerLevel1BinColour");
  v.i16(h.SunflowerLevel2BinColour, "SunflowerLevel2BinColour");
  v.i16(h.SunflowerLevel3BinColour, "SunflowerLevel3BinColour");
  v.i16(h.SunflowerLevel4BinColour, "SunflowerLevel4BinColour");
  v.i16(h.SunflowerLevel5BinColour, "SunflowerLevel5BinColour");
  v.i16(h.SunflowerLevel1PetalColour, "SunflowerLevel1PetalColour");
  v.i16(h.SunflowerLevel2PetalColour, "SunflowerLevel2PetalColour");
  v.i16(h.SunflowerLevel3PetalColour, "SunflowerLevel3PetalColour");
  v.i16(h.SunflowerLevel4PetalColour, "SunflowerLevel4PetalColour");
  v.i16(h.SunflowerLevel5PetalColour, "SunflowerLevel5PetalColour");
  v.i16(h.SunflowerBoundaryColour, "SunflowerBoundaryColour");
}

template <typename Header, typename Visitor>
constexpr void visitUnivariateColours(Header& h, Visitor& v) {
  v.i16(h.UnivariateOddBarColour, "UnivariateOddBarColour");
  v.i16(h.UnivariateEvenBarColour, "UnivariateEvenBarColour");
  v.i16(h.UnivariateDataColour, "UnivariateDataColour");
  v.i16(h.UnivariateBorderColour, "UnivariateBorderColour");
  v.i16(h.UnivariateBackColour, "UnivariateBackColour");
  v.i16(h.UnivariateForeColour, "UnivariateForeColour");
  v.i16(h.UnivariateEdgeColour, "UnivariateEdgeColour");
  v.i16(h.UnivariateMarginColour, "UnivariateMarginColour");
  v.i16(h.UnivariateMedianColour, "UnivariateMedianColour");
}

// Brushing, the univariate plots and their colours, in the order every release from 22 on keeps
// them.
template <typename Header, typename Visitor>
constexpr void visitBrushAndUnivariate(Header& h, Visitor& v) {
  v.i16(h.BrushSymbol, "BrushSymbol");
  v.i16(h.BrushInsideColour, "BrushInsideColour");
  v.i16(h.BrushDataColour, "BrushDataColour");
  v.i16(h.BrushBorderColour, "BrushBorderColour");
  v.i16(h.UnivariateSymbolType, "UnivariateSymbolType");
  v.i16(h.UnivariateSymbolSize, "UnivariateSymbolSize");
  v.i16(h.BarWidthOption, "BarWidthOption");
  v.i16(h.QuantileMeasure, "QuantileMeasure");
  v.i16(h.UniArrayDimension, "UniArrayDimension");
  visitUnivariateColours(h, v);
}

// The sunflower bins from their petal limits to their level colours (releases 23 on).
template <typename Header, typename Visitor>
constexpr void visitSunflowerBins(Header& h, Visitor& v) {
  visitPetals(h, v);
  v.i16(h.SunflowerShowBrushed, "SunflowerShowBrushed");
  v.i16(h.ShowHexagonBoundaries, "ShowHexagonBoundaries");
  v.i16(h.FractionalFirstPetal, "FractionalFirstPetal");
  visitLevelColours(h, v);
}

template <typename Header, typename Visitor>
constexpr void visitMeasureChoices(Header& h, Visitor& v) {
  v.i16(h.BaseMeasure, "BaseMeasure");
  v.i16(h.FixedMeasure, "FixedMeasure");
  v.i16(h.RunningMeasure, "RunningMeasure");
  v.i16(h.DoubleScatterLeftXMeasure, "DoubleScatterLeftXMeasure");
  v.i16(h.DoubleScatterLeftYMeasure, "DoubleScatterLeftYMeasure");
  v.i16(h.DoubleScatterRightXMeasure, "DoubleScatterRightXMeasure");
  v.i16(h.DoubleScatterRightYMeasure, "DoubleScatterRightYMeasure");
}

template <typename Header, typename Visitor>
constexpr void visitMatrices(Header& h, Visitor& v) {
  v.i16(h.MatrixMeasureCount, "MatrixMeasureCount");
  v.list(h.MatrixMeasures, "MatrixMeasures");
  v.i16(h.SunflowerMatrixMeasureCount, "SunflowerMatrixMeasureCount");
  v.list(h.SunflowerMatrixMeasures, "SunflowerMatrixMeasures");
}

template <typename Header, typename Visitor>
constexpr void visitThreeD(Header& h, Visitor& v) {
  v.i16(h.ThreeDSymbolSize, "ThreeDSymbolSize");
  v.i16(h.ThreeDDataColour, "ThreeDDataColour");
  v.i16(h.ThreeDBorderColour, "ThreeDBorderColour");
  v.i16(h.ThreeDShadowColour, "ThreeDShadowColour");
  v.i16(h.ThreeDBoxSize, "ThreeDBoxSize");
  v.i16(h.ThreeDCurrentSliceOnly, "ThreeDCurrentSliceOnly");
  v.i16(h.ThreeDShadowsXZ, "ThreeDShadowsXZ");
  v.i16(h.ThreeDShadowsYZ, "ThreeDShadowsYZ");
  v.i16(h.ThreeDShadowsXY, "ThreeDShadowsXY");
}

// Scatter Plot Array (based and free) and Quantile Measure Array blocks, releases 31 and 32.
template <typename Header, typename Visitor>
constexpr void visitArrayBlocks(Header& h, Visitor& v) {
  v.i16(h.PlotArrayLayout, "PlotArrayLayout");
  v.i16(h.PlotArrayRows, "PlotArrayRows");
  v.i16(h.PlotArrayColumns, "PlotArrayColumns");
  v.i16(h.PlotArrayMeasureCount, "PlotArrayMeasureCount");
  v.list(h.PlotArrayMeasures, "PlotArrayMeasures");
  v.i16(h.PlotArraySelectedCell, "PlotArraySelectedCell");
  v.i16(h.FreeArrayLayout, "FreeArrayLayout");
  v.i16(h.FreeArrayRows, "FreeArrayRows");
  v.i16(h.FreeArrayColumns, "FreeArrayColumns");
  v.i16(h.FreePlotCount, "FreePlotCount");
  v.list(h.FreePlotXMeasures, "FreePlotXMeasures");
  v.list(h.FreePlotYMeasures, "FreePlotYMeasures");
  v.i16(h.CurrentFreePlot, "CurrentFreePlot");
  v.i16(h.QuantileArrayLayout, "QuantileArrayLayout");
  v.i16(h.QuantileArrayRows, "QuantileArrayRows");
  v.i16(h.QuantileArrayColumns, "QuantileArrayColumns");
  v.i16(h.QuantileArrayMeasureCount, "QuantileArrayMeasureCount");
  v.list(h.QuantileArrayMeasures, "QuantileArrayMeasures");
  v.i16(h.Setting744, "Setting744");
}

template <typename Header, typename Visitor>
constexpr void visitDimensionArray(Header& h, Visitor& v) {
  v.i16(h.DimensionArrayCount, "DimensionArrayCount");
  v.list(h.DimensionArrayDimensions, "DimensionArrayDimensions");
  v.i16(h.DimensionArrayLayout, "DimensionArrayLayout");
  v.i16(h.DimensionArraySelectedCell, "DimensionArraySelectedCell");
}

template <typename Header, typename Visitor>
constexpr void visitCubeHeader21(Header& h, Visitor& v) {
  visitIdentity(h, v);
  v.i16(h.DimensionCount, "DimensionCount");
  v.i16(h.MeasureCount, "MeasureCount");
  v.i32(h.RecordCount, "RecordCount");
  v.i32(h.AuxiliaryCount, "AuxiliaryCount");
  v.i32(h.MaxValueCount, "MaxValueCount");
  v.i16(h.SeparationDimension, "SeparationDimension");
  v.i16(h.FreeMode, "FreeMode");
  v.i16(h.BaseMeasure, "BaseMeasure");
  v.i16(h.FixedMeasure, "FixedMeasure");
  v.i16(h.RunningMeasure, "RunningMeasure");
  v.skip(8, "four settings");
  v.i16(h.MatrixMeasureCount, "MatrixMeasureCount");
  v.list(h.MatrixMeasures, "MatrixMeasures");
  v.skip(4 + 96 + 54, "lists of settings");
  v.i16(h.ScatterSymbolType, "ScatterSymbolType");
  v.i16(h.ScatterSymbolSize, "ScatterSymbolSize");
  v.skip(10, "five settings");
  v.i16(h.SubsetCount, "SubsetCount");
  v.skip(4, "two settings");
  v.i16(h.BrushSubset, "BrushSubset");
  v.skip(16 + 90, "settings");
}

template <typename Header, typename Visitor>
constexpr void visitCubeHeader22(Header& h, Visitor& v) {
  visitIdentity(h, v);
  v.text(h.LastSVName, 50, "LastSVName");
  v.i16(h.DimensionCount, "DimensionCount");
  v.i16(h.MeasureCount, "MeasureCount");
  v.i32(h.RecordCount, "RecordCount");
  v.i32(h.MaxValueCount, "MaxValueCount");
  v.i16(h.SeparationDimension, "SeparationDimension");
  v.i16(h.FreeMode, "FreeMode");
  visitMeasureChoices(h, v);
  visitMatrices(h, v);
  v.i16(h.ScatterSymbolType, "ScatterSymbolType");
  v.i16(h.ScatterSymbolSize, "ScatterSymbolSize");
  v.i16(h.ScatterDataColour, "ScatterDataColour");
  v.i16(h.ScatterBorderColour, "ScatterBorderColour");
  v.i16(h.ScatterBackColour, "ScatterBackColour");
  v.i16(h.ScatterMarginColour, "ScatterMarginColour");
  v.i16(h.ScatterEdgeColour, "ScatterEdgeColour");
  v.i16(h.ScatterForeColour, "ScatterForeColour");
  v.i16(h.ShowOthersOption, "ShowOthersOption");
  v.i16(h.ShowSoloOption, "ShowSoloOption");
  v.i16(h.SunflowerSymbolType, "SunflowerSymbolType");
  v.i16(h.SunflowerSymbolSize, "SunflowerSymbolSize");
  v.i16(h.SunflowerMarginColour, "SunflowerMarginColour");
  v.i16(h.SunflowerEdgeColour, "SunflowerEdgeColour");
  v.i16(h.SunflowerDataColour, "SunflowerDataColour");
  v.i16(h.SunflowerBorderColour, "SunflowerBorderColour");
  v.i16(h.SunflowerBackColour, "SunflowerBackColour");
  v.i16(h.SunflowerForeColour, "SunflowerForeColour");
  v.i16(h.Reserved180, "Reserved180");
  v.i16(h.BaseVertical, "BaseVertical");
  v.i16(h.SubsetCount, "SubsetCount");
  v.i16(h.LastSubsetId, "LastSubsetId");
  v.i16(h.ActiveSubset, "ActiveSubset");
  v.i16(h.SlideCount, "SlideCount");
  v.i16(h.SunflowerBinSizeOption, "SunflowerBinSizeOption");
  v.i16(h.Reserved194, "Reserved194");
  visitPetals(h, v);
  v.i16(h.SunflowerShowBrushed, "SunflowerShowBrushed");
  v.i16(h.Reserved218, "Reserved218");
  v.i16(h.ShowHexagonBoundaries, "ShowHexagonBoundaries");
  v.i16(h.FractionalFirstPetal, "FractionalFirstPetal");
  v.i16(h.Reserved224, "Reserved224");
  v.i16(h.Reserved226, "Reserved226");
  // Release 22 keeps each level's bin and petal colours side by side.
  v.i16(h.SunflowerLevel1BinColour, "SunflowerLevel1BinColour");
  v.i16(h.SunflowerLevel1PetalColour, "SunflowerLevel1PetalColour");
  v.i16(h.SunflowerLevel2BinColour, "SunflowerLevel2BinColour");
  v.i16(h.SunflowerLevel2PetalColour, "SunflowerLevel2PetalColour");
  v.i16(h.SunflowerLevel3BinColour, "SunflowerLevel3BinColour");
  v.i16(h.SunflowerLevel3PetalColour, "SunflowerLevel3PetalColour");
  v.i16(h.SunflowerLevel4BinColour, "SunflowerLevel4BinColour");
  v.i16(h.SunflowerLevel4PetalColour, "SunflowerLevel4PetalColour");
  v.i16(h.SunflowerLevel5BinColour, "SunflowerLevel5BinColour");
  v.i16(h.SunflowerLevel5PetalColour, "SunflowerLevel5PetalColour");
  v.i16(h.SunflowerBoundaryColour, "SunflowerBoundaryColour");
  v.i16(h.BrushSubset, "BrushSubset");
  visitBrushAndUnivariate(h, v);
}

template <typename Header, typename Visitor>
constexpr void visitCubeHeader23(Header& h, Visitor& v) {
  visitIdentity(h, v);
  v.text(h.LastSVName, 50, "LastSVName");
  v.i16(h.DimensionCount, "DimensionCount");
  v.i16(h.MeasureCount, "MeasureCount");
  v.i16(h.OriginalDimensionCount, "OriginalDimensionCount");
  v.i16(h.OriginalMeasureCount, "OriginalMeasureCount");
  v.i32(h.RecordCount, "RecordCount");
  v.i32(h.MaxValueCount, "MaxValueCount");
  v.i16(h.SeparationDimension, "SeparationDimension");
  v.i16(h.FreeMode, "FreeMode");
  v.i16(h.ShowOthersOption, "ShowOthersOption");
  v.i16(h.ShowSoloOption, "ShowSoloOption");
  v.i16(h.Reserved98, "Reserved98");
  visitMeasureChoices(h, v);
  visitMatrices(h, v);
  visitScatterAndSunflowerRoles(h, v);
  visitSunflowerBins(h, v);
  v.i16(h.BaseVertical, "BaseVertical");
  v.i16(h.SubsetCount, "SubsetCount");
  v.i16(h.LastSubsetId, "LastSubsetId");
  v.i16(h.ActiveSubset, "ActiveSubset");
  v.i16(h.SlideCount, "SlideCount");
  v.i16(h.SunflowerBinSizeOption, "SunflowerBinSizeOption");
  v.i16(h.BrushSubset, "BrushSubset");
  visitBrushAndUnivariate(h, v);
  v.i16(h.Reserved284, "Reserved284");
  v.list(h.Reserved286, "Reserved286");
  v.i16(h.ZSliceCount, "ZSliceCount");
  v.i16(h.CurrentZSlice, "CurrentZSlice");
  v.list(h.Reserved298, "Reserved298");
  v.list(h.Reserved310, "Reserved310");
  v.i16(h.PlotArraySelectedCell, "PlotArraySelectedCell");
  v.i16(h.PlotArrayMeasureCount, "PlotArrayMeasureCount");
  v.list(h.PlotArrayMeasures, "PlotArrayMeasures");
  visitNames(h, v);
}

// The counts and identifiers at the head of releases 31 and 32 up to SubsetCount.
template <typename Header, typename Visitor>
constexpr void visitCounts3x(Header& h, Visitor& v) {
  v.i16(h.DimensionCount, "DimensionCount");
  v.i16(h.MeasureCount, "MeasureCount");
  v.i16(h.OriginalDimensionCount, "OriginalDimensionCount");
  v.i16(h.OriginalMeasureCount, "OriginalMeasureCount");
  v.i16(h.BaseVertical, "BaseVertical");
  v.i16(h.SubsetCount, "SubsetCount");
}

template <typename Header, typename Visitor>
constexpr void visitCubeHeader31(Header& h, Visitor& v) {
  visitIdentity(h, v);
  visitCounts3x(h, v);
  v.i16(h.LastSubsetId, "LastSubsetId");
  v.i16(h.ActiveSubset, "ActiveSubset");
  v.i16(h.SlideCount, "SlideCount");
  v.text(h.LastSVName, 50, "LastSVName");
  v.i32(h.RecordCount, "RecordCount");
  v.i32(h.MaxValueCount, "MaxValueCount");
  v.i16(h.SeparationDimension, "SeparationDimension");
  v.i16(h.ScaleMode, "ScaleMode");
  v.i16(h.FreeMode, "FreeMode");
  v.i16(h.ShowOthersOption, "ShowOthersOption");
  v.i16(h.ShowSoloOption, "ShowSoloOption");
  v.i16(h.SampleChoice, "SampleChoice");
  visitMeasureChoices(h, v);
  visitMatrices(h, v);
  v.i16(h.ShowJitterMark, "ShowJitterMark");
  v.i16(h.ShowUnits, "ShowUnits");
  visitScatterAndSunflowerRoles(h, v);
  visitSunflowerBins(h, v);
  v.i16(h.SunflowerBinSizeOption, "SunflowerBinSizeOption");
  v.i16(h.BrushSubset, "BrushSubset");
  visitBrushAndUnivariate(h, v);
  v.i16(h.ZMeasure, "ZMeasure");
  v.i16(h.ZSpaceXMeasure, "ZSpaceXMeasure");
  v.i16(h.ZSpaceYMeasure, "ZSpaceYMeasure");
  v.list(h.Reserved296, "Reserved296");
  v.i16(h.ZSliceCount, "ZSliceCount");
  v.i16(h.CurrentZSlice, "CurrentZSlice");
  v.i16(h.SliceLayoutChoice, "SliceLayoutChoice");
  v.i16(h.SliceMode, "SliceMode");
  v.list(h.Reserved310, "Reserved310");
  v.list(h.SliceCells, "SliceCells");
  visitThreeD(h, v);
  v.i16(h.SelectedSubset, "SelectedSubset");
  v.list(h.Reserved406, "Reserved406");
  visitArrayBlocks(h, v);
  visitNames(h, v);
  visitDimensionArray(h, v);
}

template <typename Header, typename Visitor>
constexpr void visitCubeHeader32(Header& h, Visitor& v) {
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
  v.i16(h.SeparationDimension, "SeparationDimension");
  v.i16(h.ScaleMode, "ScaleMode");
  v.i16(h.FreeMode, "FreeMode");
  v.i16(h.QuantileLocalMeasure, "QuantileLocalMeasure");
  v.i16(h.ZSpaceMeasureMode, "ZSpaceMeasureMode");
  v.i16(h.ShowOthersOption, "ShowOthersOption");
  v.i16(h.ShowSoloOption, "ShowSoloOption");
  v.i16(h.SampleChoice, "SampleChoice");
  visitMeasureChoices(h, v);
  v.i16(h.DoubleSunflowerLeftXMeasure, "DoubleSunflowerLeftXMeasure");
  v.i16(h.DoubleSunflowerLeftYMeasure, "DoubleSunflowerLeftYMeasure");
  v.i16(h.DoubleSunflowerRightXMeasure, "DoubleSunflowerRightXMeasure");
  v.i16(h.DoubleSunflowerRightYMeasure, "DoubleSunflowerRightYMeasure");
  visitMatrices(h, v);
  v.i16(h.ShowJitterMark, "ShowJitterMark");
  v.i16(h.ShowUnits, "ShowUnits");
  visitScatterAndSunflowerRoles(h, v);
  visitSunflowerBins(h, v);
  v.i16(h.SunflowerBinSizeOption, "SunflowerBinSizeOption");
  visitBrushAndUnivariate(h, v);
  v.i16(h.ZMeasure, "ZMeasure");
  v.i16(h.ZSpaceXMeasure, "ZSpaceXMeasure");
  v.i16(h.ZSpaceYMeasure, "ZSpaceYMeasure");
  v.i16(h.ZSpaceLocalZMeasure, "ZSpaceLocalZMeasure");
  v.i16(h.ZSpaceLocalXMeasure, "ZSpaceLocalXMeasure");
  v.i16(h.ZSpaceLocalYMeasure, "ZSpaceLocalYMeasure");
  v.i16(h.ZSliceCount, "ZSliceCount");
  v.i16(h.CurrentZSlice, "CurrentZSlice");
  visitThreeD(h, v);
  v.i16(h.SelectedSubset, "SelectedSubset");
  v.i16(h.Setting422, "Setting422");
  v.i16(h.DimensionArrayRows, "DimensionArrayRows");
  v.i16(h.DimensionArrayColumns, "DimensionArrayColumns");
  visitArrayBlocks(h, v);
  visitNames(h, v);
  visitDimensionArray(h, v);
  v.i16(h.SubsetArrayLayout, "SubsetArrayLayout");
  v.i16(h.SubsetArrayRows, "SubsetArrayRows");
  v.i16(h.SubsetArrayColumns, "SubsetArrayColumns");
  v.i16(h.SubsetArrayCount, "SubsetArrayCount");
  v.list(h.SubsetArraySubsets, "SubsetArraySubsets");
  v.i16(h.Setting1280, "Setting1280");
  v.i16(h.SingleScatterHeaderInside, "SingleScatterHeaderInside");
  v.i16(h.DoubleScatterHeaderInside, "DoubleScatterHeaderInside");
  v.i16(h.ScatterMatrixHeaderInside, "ScatterMatrixHeaderInside");
  v.i16(h.PlotArrayHeaderInside, "PlotArrayHeaderInside");
  v.i16(h.QSeparationArrayHeaderInside, "QSeparationArrayHeaderInside");
  v.i16(h.QMeasureArrayHeaderInside, "QMeasureArrayHeaderInside");
  v.i16(h.SingleSunflowerHeaderInside, "SingleSunflowerHeaderInside");
  v.i16(h.DoubleSunflowerHeaderInside, "DoubleSunflowerHeaderInside");
  v.i16(h.SunflowerMatrixHeaderInside, "SunflowerMatrixHeaderInside");
  v.i16(h.SubsetArrayHeaderInside, "SubsetArrayHeaderInside");
  v.i16(h.DimensionArrayHeaderInside, "DimensionArrayHeaderInside");
  v.i16(h.SeparationArrayHeaderInside, "SeparationArrayHeaderInside");
  v.i16(h.ZSpaceHeaderInside, "ZSpaceHeaderInside");
  v.i16(h.ZSliceArrayHeaderInside, "ZSliceArrayHeaderInside");
  v.list(h.Reserved1310, "ReservedList");
}
