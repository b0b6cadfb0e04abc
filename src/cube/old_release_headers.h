/*
 * Lists the header fields of releases 21, 22, 23, 31 and 32 as calls on a visitor, one function
 * per release. The visitor decides what a call does, such as reading, writing or counting bytes,
 * while the function fixes the order and the widths. Runs of fields that several releases share
 * sit in helper functions, so an edit to a helper moves fields in each release that calls it. No
 * function here tests a field's value, so the counts stored in a header do not change which fields
 * are visited.
 */
#pragma once
// The fields of each older cube header in file order, for its reader and writer alike (the
// visitors of record_visitors.h).

#include "cube/old_release_records.h"

// Visits each name slot whatever NameCount says: with NameCount = 2 the unused slots are still
// passed, 12 characters each, so CodeCount keeps its place in the file.
template <typename Header, typename Visitor>
constexpr void visitNames(Header& h, Visitor& v) {
  v.i16(h.NameCount, "NameCount");
  for (auto& name : h.Names.items) v.text(name, 12, "Names");
  v.i16(h.CodeCount, "CodeCount");
  v.list(h.Codes, "Codes");
}

// Brushing, the univariate plots and their colours, in the order releases 22 to 32 keep them.
template <typename Header, typename Visitor>
constexpr void visitBrushAndUnivariate(Header& h, Visitor& v) {
  // The brush fields lie directly before the univariate ones in each release that uses this pair,
  // so the two calls cannot be swapped.
  visitBrushSymbol(h, v);
  visitUnivariate(h, v);
}

// The only header here with parts that are passed over with skip rather than named. Those skips
// still count: leaving one out would shift each field after it.
template <typename Header, typename Visitor>
constexpr void visitCubeHeader21(Header& h, Visitor& v) {
  visitIdentity(h, v);
  v.i16(h.DimensionCount, "DimensionCount");
  v.i16(h.MeasureCount, "MeasureCount");
  v.i32(h.RecordCount, "RecordCount");
  // Only this release has the count; it sizes the two auxiliary lists and is checked together with
  // the other counts.
  v.i32(h.AuxiliaryCount, "AuxiliaryCount");
  v.i32(h.MaxValueCount, "MaxValueCount");
  v.i16(h.Choices.SeparationDimension, "SeparationDimension");
  v.i16(h.Choices.FreeMode, "FreeMode");
  v.i16(h.Choices.BaseMeasure, "BaseMeasure");
  v.i16(h.Choices.FixedMeasure, "FixedMeasure");
  v.i16(h.Choices.RunningMeasure, "RunningMeasure");
  // Four settings of two bytes each.
  v.skip(8, "four settings");
  v.i16(h.ScatterMatrix.MatrixMeasureCount, "MatrixMeasureCount");
  v.list(h.ScatterMatrix.MatrixMeasures, "MatrixMeasures");
  // Together 154 bytes, kept as three terms for the three lists they cover.
  v.skip(4 + 96 + 54, "lists of settings");
  v.i16(h.ScatterDisplay.ScatterSymbolType, "ScatterSymbolType");
  v.i16(h.ScatterDisplay.ScatterSymbolSize, "ScatterSymbolSize");
  v.skip(10, "five settings");
  v.i16(h.SubsetCount, "SubsetCount");
  v.skip(4, "two settings");
  v.i16(h.BrushSubset, "BrushSubset");
  // The last 106 bytes of the header. They hold no field used here but must be passed, because the
  // notes begin right after them.
  v.skip(16 + 90, "settings");
}

// Holds the name of the last SV right after the identity fields, and has no original dimension or
// measure counts, which first appear in release 23.
template <typename Header, typename Visitor>
constexpr void visitCubeHeader22(Header& h, Visitor& v) {
  visitIdentity(h, v);
  v.text(h.LastSVName, 50, "LastSVName");
  v.i16(h.DimensionCount, "DimensionCount");
  v.i16(h.MeasureCount, "MeasureCount");
  v.i32(h.RecordCount, "RecordCount");
  v.i32(h.MaxValueCount, "MaxValueCount");
  v.i16(h.Choices.SeparationDimension, "SeparationDimension");
  v.i16(h.Choices.FreeMode, "FreeMode");
  visitMeasureChoices(h, v);
  visitMatrices(h, v);
  // The show options lie between the scatter and the sunflower roles in this release, so the two
  // groups are visited by separate calls instead of the joint one used for releases 23 and 31.
  visitScatterRoles(h, v);
  v.i16(h.SeparationShow.ShowOthersOption, "ShowOthersOption");
  v.i16(h.SeparationShow.ShowSoloOption, "ShowSoloOption");
  visitSunflowerRoles(h, v);
  // Reserved fields are visited like any other, so their values are kept in the record instead of
  // being passed over as in release 21.
  v.i16(h.Reserved180, "Reserved180");
  v.i16(h.Choices.BaseVertical, "BaseVertical");
  v.i16(h.SubsetCount, "SubsetCount");
  v.i16(h.LastSubsetId, "LastSubsetId");
  v.i16(h.ActiveSubset, "ActiveSubset");
  // Sizes the slide array that comes after the header, so an error in the order before this point
  // would also spoil the array checks.
  v.i16(h.SlideCount, "SlideCount");
  v.i16(h.Sunflower.SunflowerBinSizeOption, "SunflowerBinSizeOption");
  v.i16(h.Reserved194, "Reserved194");
  visitPetals(h, v);
  v.i16(h.Sunflower.SunflowerShowBrushed, "SunflowerShowBrushed");
  v.i16(h.Reserved218, "Reserved218");
  v.i16(h.Sunflower.ShowHexagonBoundaries, "ShowHexagonBoundaries");
  v.i16(h.Sunflower.FractionalFirstPetal, "FractionalFirstPetal");
  v.i16(h.Reserved224, "Reserved224");
  v.i16(h.Reserved226, "Reserved226");
  // Release 22 keeps each level's bin and petal colours side by side.
  v.i16(h.Sunflower.SunflowerLevel1BinColour, "SunflowerLevel1BinColour");
  // Bin and petal alternate for each of the five levels. Regrouping them would leave the header at
  // 288 bytes, so the size check would not notice that the colours had changed places.
  v.i16(h.Sunflower.SunflowerLevel1PetalColour, "SunflowerLevel1PetalColour");
  v.i16(h.Sunflower.SunflowerLevel2BinColour, "SunflowerLevel2BinColour");
  v.i16(h.Sunflower.SunflowerLevel2PetalColour, "SunflowerLevel2PetalColour");
  v.i16(h.Sunflower.SunflowerLevel3BinColour, "SunflowerLevel3BinColour");
  v.i16(h.Sunflower.SunflowerLevel3PetalColour, "SunflowerLevel3PetalColour");
  v.i16(h.Sunflower.SunflowerLevel4BinColour, "SunflowerLevel4BinColour");
  v.i16(h.Sunflower.SunflowerLevel4PetalColour, "SunflowerLevel4PetalColour");
  v.i16(h.Sunflower.SunflowerLevel5BinColour, "SunflowerLevel5BinColour");
  v.i16(h.Sunflower.SunflowerLevel5PetalColour, "SunflowerLevel5PetalColour");
  v.i16(h.Sunflower.SunflowerBoundaryColour, "SunflowerBoundaryColour");
  v.i16(h.BrushSubset, "BrushSubset");
  visitBrushAndUnivariate(h, v);
}

// Adds the original counts, and moves the show options up before the measure choices, where
// release 22 has them after the scatter roles.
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
  v.i16(h.Choices.SeparationDimension, "SeparationDimension");
  v.i16(h.Choices.FreeMode, "FreeMode");
  v.i16(h.SeparationShow.ShowOthersOption, "ShowOthersOption");
  v.i16(h.SeparationShow.ShowSoloOption, "ShowSoloOption");
  v.i16(h.Reserved98, "Reserved98");
  visitMeasureChoices(h, v);
  visitMatrices(h, v);
  visitScatterAndSunflowerRoles(h, v);
  visitSunflowerBins(h, v);
  v.i16(h.Choices.BaseVertical, "BaseVertical");
  v.i16(h.SubsetCount, "SubsetCount");
  v.i16(h.LastSubsetId, "LastSubsetId");
  v.i16(h.ActiveSubset, "ActiveSubset");
  v.i16(h.SlideCount, "SlideCount");
  v.i16(h.Sunflower.SunflowerBinSizeOption, "SunflowerBinSizeOption");
  v.i16(h.BrushSubset, "BrushSubset");
  visitBrushAndUnivariate(h, v);
  v.i16(h.Reserved284, "Reserved284");
  v.list(h.Reserved286, "Reserved286");
  // Only the slice count and the current slice are kept in this release; release 31 adds the three
  // Z-space measures ahead of them.
  v.i16(h.ZSpace.ZSliceCount, "ZSliceCount");
  v.i16(h.ZSpace.CurrentZSlice, "CurrentZSlice");
  v.list(h.Reserved298, "Reserved298");
  v.list(h.Reserved310, "Reserved310");
  v.i16(h.PlotArray.PlotArraySelectedCell, "PlotArraySelectedCell");
  v.i16(h.PlotArray.PlotArrayMeasureCount, "PlotArrayMeasureCount");
  v.list(h.PlotArray.PlotArrayMeasures, "PlotArrayMeasures");
  visitNames(h, v);
}

// The dimension, measure and subset counts are not listed in this function, so they have to come
// from visitCounts3x, which must run before the subset fields.
template <typename Header, typename Visitor>
constexpr void visitCubeHeader31(Header& h, Visitor& v) {
  visitIdentity(h, v);
  visitCounts3x(h, v);
  v.i16(h.LastSubsetId, "LastSubsetId");
  v.i16(h.ActiveSubset, "ActiveSubset");
  v.i16(h.SlideCount, "SlideCount");
  // Comes after the counts and subset fields here, while releases 22 and 23 have it directly after
  // the identity.
  v.text(h.LastSVName, 50, "LastSVName");
  v.i32(h.RecordCount, "RecordCount");
  v.i32(h.MaxValueCount, "MaxValueCount");
  v.i16(h.Choices.SeparationDimension, "SeparationDimension");
  // ScaleMode, SampleChoice, ShowJitterMark and ShowUnits are not named in the functions for
  // releases 21 to 23; they are the four fields that setScaleSampleAndTitleDefaults fills.
  v.i16(h.Choices.ScaleMode, "ScaleMode");
  v.i16(h.Choices.FreeMode, "FreeMode");
  v.i16(h.SeparationShow.ShowOthersOption, "ShowOthersOption");
  v.i16(h.SeparationShow.ShowSoloOption, "ShowSoloOption");
  v.i16(h.SampleChoice, "SampleChoice");
  visitMeasureChoices(h, v);
  visitMatrices(h, v);
  v.i16(h.ScatterDisplay.ShowJitterMark, "ShowJitterMark");
  v.i16(h.ScatterDisplay.ShowUnits, "ShowUnits");
  visitScatterAndSunflowerRoles(h, v);
  visitSunflowerBins(h, v);
  v.i16(h.Sunflower.SunflowerBinSizeOption, "SunflowerBinSizeOption");
  v.i16(h.BrushSubset, "BrushSubset");
  visitBrushAndUnivariate(h, v);
  v.i16(h.ZSpace.ZMeasure, "ZMeasure");
  v.i16(h.ZSpace.ZSpaceXMeasure, "ZSpaceXMeasure");
  v.i16(h.ZSpace.ZSpaceYMeasure, "ZSpaceYMeasure");
  v.list(h.Reserved296, "Reserved296");
  v.i16(h.ZSpace.ZSliceCount, "ZSliceCount");
  v.i16(h.ZSpace.CurrentZSlice, "CurrentZSlice");
  v.i16(h.SliceLayoutChoice, "SliceLayoutChoice");
  v.i16(h.SliceMode, "SliceMode");
  v.list(h.Reserved310, "Reserved310");
  v.list(h.SliceCells, "SliceCells");
  visitThreeD(h, v);
  // Kept apart from ActiveSubset near the start of the header; the two are separate fields with
  // their own places.
  v.i16(h.SelectedSubset, "SelectedSubset");
  v.list(h.Reserved406, "Reserved406");
  visitArrayBlocks(h, v);
  visitNames(h, v);
  visitDimensionArray(h, v);
}

// Built almost wholly from shared helpers. A release-32 slide holds this same header inside it, so
// a change here alters both the cube header and each slide, and both compile-time size checks.
template <typename Header, typename Visitor>
constexpr void visitCubeHeader32(Header& h, Visitor& v) {
  visitHeadThroughSunflowers(h, v);
  visitBrushAndUnivariate(h, v);
  visitZSpaceThroughArrays(h, v);
  visitNames(h, v);
  visitDimensionArray(h, v);
  visitSubsetArrayAndHeaderPlaces(h, v);
  // The reserved list closes the header, after the header places; setNewCubeDefaults fills a list
  // of the same name with zeros.
  v.list(h.Reserved1310, "ReservedList");
}
