/*
 * Brings a cube of release 21, 22, 23, 31 or 32 up to the current release, one step per release,
 * in memory. runReleaseChain enters at the file's own release; each step takes the record its
 * predecessor left in gChain, or reads the file when there is none, builds the next record mostly
 * by moving arrays, and leaves it for the next step. A step's failure is kept in gChain and ends
 * the chain. The last step leaves bytes that have been read back successfully, and only these
 * replace the file. As gChain is shared, one chain can run at a time.
 */
#include "conversion/release_conversion.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "brushing/separation_defaults.h"
#include "cube/cube_building.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/new_cube_defaults.h"
#include "cube/old_release_headers.h"
#include "cube/record_visitors.h"
#include "drawing/grid_shapes.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "platform/runtime/errors.h"
#include "plots/arrays/array_defaults.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/processing_codes.h"
#include "shell/stamps.h"
#include "subsets/subset_conversion.h"

// The steps from release 22 on run through this hook. A function put here instead must see to it
// that runConversionWorker runs for the operation before it returns, since the chain looks for the
// result straight afterwards.
void (*gRunConversionOperation)(int16_t) = &runConversionWorker;
SaveOptions gReleaseConversionSaveOptions;

namespace {

constexpr float kEmptyLow = 3.4e38f;    // bounds of an empty region: low above high
constexpr float kEmptyHigh = -3.4e38f;

// A problem in the record being converted that stops the chain (the file stays as it was).
[[noreturn]] void refuse(const std::string& what, const std::string& problem) {
  throw DamagedRecordError(ErrorNumber::InputPastEnd,
                           "Damaged cube of an older release: " + what + ": " + problem, what);
}

void setIdentity(CubeHeaderRecord& h) {
  setCubeIdentity(h);
  std::string rawDate;
  // rawDate only receives the second output of the stamp and is dropped.
  m001DateStamp(h.CreationDate, rawDate);
  m001TimeStamp(h.CreationTime);
}

// A header built in memory may hold fields its layout does not; writing and reading it back
// through its own field list leaves exactly what the file of that release would hold.
template <typename H, typename F>
void keepOnlyLayoutFields(H& h, F visit) {
  // Call this after the last change to the header, as a field set later would escape the filter. A
  // field that the visitor does not name comes back with the value a fresh H has.
  RecordWriter w;
  HeaderWriter out{w};
  visit(std::as_const(h), out);
  RecordReader r(w.bytes(), "header");
  H fresh;
  HeaderReader in{r};
  visit(fresh, in);
  h = std::move(fresh);
}

template <typename T>
void oneElement(VbArray<T>& a) {
  a.ReDim(1, 1);
}
template <typename T>
void oneElement(VbArray2<T>& a) {
  a.ReDim(1, 1, 1, 1);
}
template <typename T>
void sized(VbArray<T>& a, int64_t count, const T& value = T{}) {
  // A count of 0 leaves the array unallocated, unlike oneElement. Otherwise the elements 1 to
  // count all get the same value.
  if (count <= 0) return a.Erase();
  a.ReDim(1, int32_t(count));
  for (T& e : a) e = value;
}

// Per-dimension arrays that release 21 to 33 all carry; without dimensions one element each.
template <typename New, typename Old>
void moveDimensionArrays(New& c, Old& old, bool hasDimensions) {
  // The arrays change owner instead of being copied, which saves holding large cubes twice.
  // Afterwards a step must not read them from the old record; its header is left alone and can
  // still be used.
  if (hasDimensions) {
    c.DimensionValueCounts = std::move(old.DimensionValueCounts);
    c.RecordValueNumbers = std::move(old.RecordValueNumbers);
    c.ValueLabels = std::move(old.ValueLabels);
    c.DimensionReserved = std::move(old.DimensionReserved);
    c.DimensionDataTypes = std::move(old.DimensionDataTypes);
    c.DimenRecordCounts = std::move(old.DimenRecordCounts);
    c.DimensionNames = std::move(old.DimensionNames);
  } else {
    oneElement(c.DimensionValueCounts);
    oneElement(c.RecordValueNumbers);
    oneElement(c.ValueLabels);
    oneElement(c.DimensionReserved);
    oneElement(c.DimensionDataTypes);
    oneElement(c.DimenRecordCounts);
    oneElement(c.DimensionNames);
  }
}

template <typename New, typename Old>
void moveMeasureArrays(New& c, Old& old) {
  c.MeasureValues = std::move(old.MeasureValues);
  c.MeasureMinimums = std::move(old.MeasureMinimums);
  c.MeasureMaximums = std::move(old.MeasureMaximums);
  c.MeasureReversed = std::move(old.MeasureReversed);
  c.MeasureRangeReduced = std::move(old.MeasureRangeReduced);
  c.MeasureReducedMinimums = std::move(old.MeasureReducedMinimums);
  c.MeasureReducedMaximums = std::move(old.MeasureReducedMaximums);
  c.MeasureJitter = std::move(old.MeasureJitter);
  c.MeasureNames = std::move(old.MeasureNames);
  c.MeasureDescriptions = std::move(old.MeasureDescriptions);
  c.MeasureUnits = std::move(old.MeasureUnits);
  c.MeasureDataTypes = std::move(old.MeasureDataTypes);
  c.MeasureFirstDates = std::move(old.MeasureFirstDates);
  c.MeasureLastDates = std::move(old.MeasureLastDates);
}

// From release 22 on a step loads the separation settings of the separation dimension, which
// must therefore name a dimension of a cube that has any.
void checkSeparationDimension(const CubeHeaderRecord& h) {
  // With 3 dimensions, 1 to 3 pass while 0 and 4 are refused. A cube without dimensions passes
  // with whatever number it holds, as there are no settings to look up.
  if (h.DimensionCount > 0 && (h.Choices.SeparationDimension < 1 || h.Choices.SeparationDimension > h.DimensionCount))
    refuse("SeparationDimension", "the dimension " + std::to_string(h.Choices.SeparationDimension) +
                                      " lies outside 1.." + std::to_string(h.DimensionCount));
}

// What a step from release 22 on takes from the old header before it builds the new record: the
// separation dimension whose settings it carries. (The defaults a step sets count the measures
// of the header they fill, not of the open cube.)
void takeStepSettings(const CubeHeaderRecord& h) {
  // The check stands first, so that a number outside the cube is refused before it becomes the
  // separation dimension in use.
  checkSeparationDimension(h);
  useSeparationDimension(h.Choices.SeparationDimension);
}

// The Z, X and Y measures of a cube of M measures: 1, 2, 3 as far as there are measures.
void defaultZMeasures(CubeHeaderRecord& h) {
  // One measure gives Z, X, Y = 1, 1, 1; two give 1, 2, 2; three or more give 1, 2, 3. So no
  // measure number exceeds the count.
  const int16_t m = h.MeasureCount;
  h.ZSpace.ZMeasure = 1;
  h.ZSpace.ZSpaceXMeasure = m == 1 ? 1 : 2;
  h.ZSpace.ZSpaceYMeasure = m == 1 ? 1 : m == 2 ? 2 : 3;
}

// Rows and columns of the grid that layout choice `choice` names for `cellCount` cells. A record
// never set (no cells) has no grid; a choice the windows never offered for the count (an old file's
// leftover) gets the default grid for the count, choice included.
void gridOfRecord(int16_t cellCount, int16_t& choice, int16_t& rows, int16_t& columns,
                  const std::string& what) {
  rows = 0;
  columns = 0;
  // A count above 36 also ends here with a grid of 0 by 0, and the choice is neither checked nor
  // changed.
  if (cellCount < 1 || cellCount > 36) return;
  if (choice < 1 || choice > 6)
    refuse(what, "the layout choice " + std::to_string(choice) + " lies outside 1..6");
  // The choice count and the tables of rows and columns are shared state for one cell count, so
  // they are built anew for this record before they are read.
  m040BuildArrayChoices(cellCount);
  if (choice > gArrayChoiceCount) {
    // The choice is passed by reference and comes back replaced, so that it agrees with the rows
    // and columns stored beside it.
    m028GridForCellCount(cellCount, choice, rows, columns);
    return;
  }
  rows = gArrayChoiceRows(choice);
  columns = gArrayChoiceCols(choice);
}

int16_t subsetIdOf(const VbArray<SubsetRecord>& subsets, int16_t subset, const char* what) {
  // An array that was never allocated counts as empty, so that each subset number is refused
  // instead of indexing into nothing.
  const int32_t count = subsets.IsAllocated() ? int32_t(subsets.Count()) : 0;
  if (subset < 1 || subset > count)
    refuse(what, "the subset " + std::to_string(subset) + " lies outside 1.." + std::to_string(count));
  // The subset number is a position counted from 1, while the Id is stored in the record itself;
  // the two need not be equal.
  return subsets(subset).Id;
}

// A cube saved without subsets gets the Universal Subset, which every later step and the current
// reader expect as subset 1.
template <typename C>
void ensureUniversalSubset(C& c) {
  // A cube that has subsets is left as it is. The change is made in the old record, so a step must
  // call this before it looks up subset Ids or moves the subset arrays.
  if (c.Header.SubsetCount > 0) return;
  c.Header.SubsetCount = 1;
  // Id 1 is taken from now on, so the last Id given must be at least 1; a higher one stays.
  c.Header.LastSubsetId = std::max<int16_t>(c.Header.LastSubsetId, 1);
  c.Subsets.ReDim(1, 1);
  c.Subsets(1) = SubsetRecord{};
  c.Subsets(1).Id = 1;
  c.Subsets(1).Kind = 0;
  c.Subsets(1).RecordCount = c.Header.RecordCount;
  // Names and value strings run parallel to the subsets and therefore get one element too.
  c.SubsetNames.ReDim(1, 1);
  c.SubsetValueStrings.ReDim(1, 1);
}

template <size_t N, typename T>
void copyCells(HeaderArray<T, 36>& to, const HeaderArray<T, N>& from, int32_t cells, T after) {
  // Entries beyond the cell count or beyond the old array's size N get `after`. With N = 25 and 25
  // cells, entries 26 to 36 are filled with it; with N = 36 and 4 cells, entries 5 to 36 are.
  for (int32_t i = 1; i <= 36; ++i) to(i) = i <= cells && i <= int32_t(N) ? from(i) : after;
}


// Which cells of a grid record the steps from releases 31 and 32 carry: the step from 31 takes
// all 36 as they were read, the step from 32 clears those beyond the record's cell count.
enum class GridCellsKept { All, UpToCellCount };

// The separation settings and the Separation Array and Q Separation Array grids of each
// dimension, for the steps from releases 31 and 32; each grid gets the rows and columns of its
// layout choice (`sepWhat` and `uniWhat` name the choice when it fits no layout). Without
// dimensions the per-dimension arrays hold one element.
template <typename New, typename Old>
void moveDimensionGrids(New& c, Old& old, GridCellsKept kept, const char* sepWhat, const char* uniWhat) {
  const int16_t D = old.Header.DimensionCount;
  const int32_t V = old.Header.MaxValueCount;
  moveDimensionArrays(c, old, D > 0);
  if (D > 0) {
    c.Separations = std::move(old.Separations);
    c.SepArrays.ReDim(1, D);
    c.UniArrays.ReDim(1, D);
    for (int16_t d = 1; d <= D; ++d) {
      const auto& s = old.SepArrays(d);
      SepArrayRecord& n = c.SepArrays(d);
      n.LayoutChoice = s.LayoutChoice;
      n.CellCount = s.CellCount;
      // With All the 36 entries pass through unchanged. With UpToCellCount a record of 4 cells
      // keeps entries 1 to 4, and 5 to 36 become 0.
      copyCells(n.CellValues, s.CellValues, kept == GridCellsKept::All ? 36 : s.CellCount, 0);
      // Count and choice must be in the new record by now: the grid is worked out from both, and
      // an unfitting choice is replaced in place.
      gridOfRecord(n.CellCount, n.LayoutChoice, n.Rows, n.Columns, sepWhat);
      const auto& u = old.UniArrays(d);
      UniArrayRecord& m = c.UniArrays(d);
      const int32_t uniCells = kept == GridCellsKept::All ? 36 : u.CellCount;
      m.LayoutChoice = u.LayoutChoice;
      m.CellCount = u.CellCount;
      copyCells(m.CellValues, u.CellValues, uniCells, 0);
      copyCells(m.CellRecordCounts, u.CellRecordCounts, uniCells, 0);
      gridOfRecord(m.CellCount, m.LayoutChoice, m.Rows, m.Columns, uniWhat);
    }
    // Only the size is set, the largest value count by the number of dimensions; the old record's
    // active counts are not carried over.
    c.DimenActiveRecordCounts.ReDim(1, V, 1, D);
    // Decided at compile time for each old record type: descriptions are moved where the type has
    // them, and otherwise each dimension gets an empty one.
    if constexpr (requires { old.DimensionDescriptions; })
      c.DimensionDescriptions = std::move(old.DimensionDescriptions);
    else
      sized(c.DimensionDescriptions, D);
  } else {
    // Separations gets no element here, in contrast to the other per-dimension arrays.
    oneElement(c.SepArrays);
    oneElement(c.UniArrays);
    oneElement(c.DimenActiveRecordCounts);
    oneElement(c.DimensionDescriptions);
  }
}
}  // namespace

std::string convertedReleaseNotice() { return " Cube has been converted to Release 3.3"; }

// ---------------------------------------------------------------------------------- 21 to 22

SubsetRecord22 m021ConvertSubsetRecord21To22(const SubsetRecord21& old) {
  SubsetRecord22 s;
  // The assignment through the base copies the release 21 fields in one go; only the region fields
  // are then left to set.
  static_cast<SubsetRecord21&>(s) = old;
  // Measures count from 1, so 0 names none. The bounds set below exclude every value, since
  // nothing is both at least 3.4e38 and at most -3.4e38.
  s.RegionYMeasure = 0;
  s.RegionXMeasure = 0;
  s.RegionYLow = kEmptyLow;
  s.RegionYHigh = kEmptyHigh;
  s.RegionXLow = kEmptyLow;
  s.RegionXHigh = kEmptyHigh;
  s.RegionThirdMeasure = 0;
  s.RegionThirdLow = kEmptyLow;
  s.RegionThirdHigh = kEmptyHigh;
  return s;
}

CubeRecord22 m021BuildSSSMoving21To22(CubeRecord21& old) {
  gCurrentProcName = "m021BuildSSSMoving21To22";
  const CubeHeaderRecord21& o = old.Header;
  const int16_t D = o.DimensionCount;
  const int16_t M = o.MeasureCount;
  const int16_t S = o.SubsetCount;
  // This step works with dimension 1, whatever the old header says; the later steps check and use
  // the header's own separation dimension.
  useSeparationDimension(1);

  CubeRecord22 c;
  moveDimensionArrays(c, old, D > 0);
  c.MeasureValues = std::move(old.MeasureValues);
  c.MeasureMinimums = std::move(old.MeasureMinimums);
  c.MeasureMaximums = std::move(old.MeasureMaximums);
  // Nothing is taken from the old record for reversal, reduced ranges and descriptions; each
  // measure starts with the default of the element type.
  sized(c.MeasureReversed, M);
  sized(c.MeasureRangeReduced, M);
  sized(c.MeasureReducedMinimums, M);
  sized(c.MeasureReducedMaximums, M);
  c.MeasureJitter = std::move(old.MeasureJitter);
  c.MeasureNames = std::move(old.MeasureNames);
  sized(c.MeasureDescriptions, M);
  c.MeasureUnits = std::move(old.MeasureUnits);
  c.MeasureDataTypes = std::move(old.MeasureDataTypes);
  c.MeasureFirstDates = std::move(old.MeasureFirstDates);
  c.MeasureLastDates = std::move(old.MeasureLastDates);

  CubeHeaderRecord22& h = c.Header;
  // Only the CubeHeaderRecord part is copied, and it overwrites that part of the new header. It
  // must therefore come before the identity and the defaults, which replace some of the copied
  // values.
  static_cast<CubeHeaderRecord&>(h) = o;
  setIdentity(h);
  setStartingViewDefaults(h);
  setDoubleScatterPairsFromChoices(h);
  // Entries after the count are cleared: with 3 matrix measures, entries 4 to 12 become 0.
  for (int32_t i = 1; i <= 12; ++i)
    if (i > h.ScatterMatrix.MatrixMeasureCount) h.ScatterMatrix.MatrixMeasures(i) = 0;
  SunflowerBlock& sunflower = h.Sunflower;
  // At most the first three measures are used: a cube of 2 measures gets the count 2 and the list
  // 1, 2, 0, 0, 0, 0.
  sunflower.SunflowerMatrixMeasureCount = M < 3 ? M : 3;
  for (int16_t i = 1; i <= 6; ++i)
    sunflower.SunflowerMatrixMeasures(i) = i <= sunflower.SunflowerMatrixMeasureCount ? i : 0;
  // The colours come from the program's current data area palette, not from the old cube. Mind the
  // slots: edge takes 6 and fore takes 5, against the order of the lines.
  h.ScatterDisplay.ScatterDataColour = gDataAreaColourCodes(1);
  h.ScatterDisplay.ScatterBorderColour = gDataAreaColourCodes(2);
  h.ScatterDisplay.ScatterBackColour = gDataAreaColourCodes(3);
  h.ScatterDisplay.ScatterMarginColour = gDataAreaColourCodes(4);
  h.ScatterDisplay.ScatterEdgeColour = gDataAreaColourCodes(6);
  h.ScatterDisplay.ScatterForeColour = gDataAreaColourCodes(5);
  setSeparationShowDefaults(h);
  setSunflowerHeaderDefaults(h);
  h.Reserved180 = 0;
  setSubsetListDefaults(h);
  setNoSlides(h);
  h.Reserved194 = 4;
  h.Reserved218 = 0;
  h.Reserved224 = 0;
  h.Reserved226 = 1;
  setBrushSymbolDefaults(h);
  // Release 22 began with open small symbols in the border colour; release 31 took a new cube's.
  h.Quantile.UnivariateSymbolType = 1;
  h.Quantile.UnivariateSymbolSize = 0;
  h.Quantile.BarWidthOption = 0;
  setQuantileChoiceDefaults(h);
  setUnivariateColourDefaults(h);
  // Set after the colour defaults, so that this value is the one that stands.
  h.Quantile.UnivariateDataColour = 101;
  keepOnlyLayoutFields(h, [](auto& x, auto& v) { visitCubeHeader22(x, v); });

  if (D > 0) {
    // The colours of release 21 give way to the current separation palette.
    c.Separations.ReDim(1, D);
    for (int16_t d = 1; d <= D; ++d) {
      const SeparationRecord21& s = old.Separations(d);
      SeparationRecord& n = c.Separations(d);
      n.ValueCount = s.ValueCount;
      n.SelectedSlot = s.SelectedSlot;
      // Eight slots are taken over from the release 21 record; the ninth is cleared, so that it
      // names no value.
      for (int32_t i = 1; i <= 8; ++i) n.ValueNumbers(i) = s.ValueNumbers(i);
      n.ValueNumbers(9) = 0;
      n.ColourCodes = gSeparationPaletteCodes;
    }
    UniValueRecord22 fresh;
    // Each cell starts with a record count of 1, the same value the next step gives to the cells
    // it adds.
    fresh.CellRecordCounts.fill(1);
    sized(c.UniValues, D, fresh);
  }
  // A cube without subsets keeps its subset arrays unallocated here; the step from release 31
  // supplies the Universal Subset.
  if (S > 0) {
    c.Subsets.ReDim(1, S);
    for (int16_t i = 1; i <= S; ++i) c.Subsets(i) = m021ConvertSubsetRecord21To22(old.Subsets(i));
    c.SubsetValueStrings = std::move(old.SubsetValueStrings);
  }
  c.Notes = std::move(old.Notes);
  return c;
}

// ---------------------------------------------------------------------------------- 22 to 23

namespace {
SlideRecord23 m026ConvertSlideRecord22To23(const SlideRecord22& old) {
  SlideRecord23 s;
  s.Head = old.Head;
  s.Separation = old.Separation;
  s.Settings = old.Settings;
  s.Text = old.Text;
  s.FourValues = old.FourValues;
  // These three entries have no source in the release 22 slide and get fixed starting values.
  s.Added(1) = 0;
  s.Added(2) = 0;
  s.Added(3) = 1;
  s.List = old.List;
  return s;
}
}  // namespace

CubeRecord23 m026BuildSSAMoving22To23(CubeRecord22& old) {
  gCurrentProcName = "m026BuildSSAMoving22To23";
  const CubeHeaderRecord22& o = old.Header;
  const int16_t D = o.DimensionCount;
  takeStepSettings(o);

  CubeRecord23 c;
  moveDimensionArrays(c, old, D > 0);
  if (D > 0) {
    c.Separations = std::move(old.Separations);
    c.UniValues.ReDim(1, D);
    for (int16_t d = 1; d <= D; ++d) {
      const UniValueRecord22& u = old.UniValues(d);
      UniValueRecord23& n = c.UniValues(d);
      n.CellCount = u.CellCount;
      n.Reserved = u.Reserved;
      // The 25 old cells are carried whatever the cell count says; cells 26 to 36 get value 0 and
      // record count 1.
      copyCells(n.CellValues, u.CellValues, 25, 0);
      copyCells(n.CellRecordCounts, u.CellRecordCounts, 25, 1);
    }
  }
  moveMeasureArrays(c, old);
  // One zero per record of the cube; a cube without records leaves the array unallocated.
  sized<int16_t>(c.RecordReserved, o.RecordCount);

  CubeHeaderRecord23& h = c.Header;
  static_cast<CubeHeaderRecord&>(h) = o;
  setIdentity(h);
  h.OriginalDimensionCount = o.DimensionCount;
  h.OriginalMeasureCount = o.MeasureCount;
  h.Reserved286(1) = 8;
  h.Reserved286(2) = 4;
  h.Reserved286(3) = 8;
  h.Reserved286(4) = 4;
  h.ZSpace.ZSliceCount = 8;
  h.ZSpace.CurrentZSlice = 4;
  m028StoreDefaultBasedArray(h);
  h.PlotArray.PlotArraySelectedCell = 1;

  c.Subsets = std::move(old.Subsets);
  c.SubsetValueStrings = std::move(old.SubsetValueStrings);
  // Slides of the types 2 and 5 have no counterpart in release 23 and are dropped.
  int16_t kept = 0;
  // Counted first because ReDim needs the final size, so both loops must test for the same types.
  // Slides of types 1, 2, 4 and 5 give a count of 2, and types 1 and 4 land in places 1 and 2.
  // With none kept, the array stays unallocated.
  for (const SlideRecord22& s : old.Slides)
    if (s.SlideType() != 2 && s.SlideType() != 5) ++kept;
  if (kept > 0) {
    c.Slides.ReDim(1, kept);
    int16_t k = 0;
    for (const SlideRecord22& s : old.Slides)
      if (s.SlideType() != 2 && s.SlideType() != 5) c.Slides(++k) = m026ConvertSlideRecord22To23(s);
  }
  // The count must be that of the slides kept, and it must be set before the header passes through
  // its layout below.
  h.SlideCount = kept;
  keepOnlyLayoutFields(h, [](auto& x, auto& v) { visitCubeHeader23(x, v); });
  c.Notes = std::move(old.Notes);
  return c;
}

// ---------------------------------------------------------------------------------- 23 to 31

CubeRecord31 m032BuildSSBMoving23To31(CubeRecord23& old) {
  gCurrentProcName = "m032BuildSSBMoving23To31";
  const CubeHeaderRecord23& o = old.Header;
  const int16_t D = o.DimensionCount;
  const int16_t M = o.MeasureCount;
  const int32_t V = o.MaxValueCount;
  const int16_t S = o.SubsetCount;
  takeStepSettings(o);

  CubeRecord31 c;
  moveDimensionArrays(c, old, D > 0);
  if (D > 0) {
    c.Separations = std::move(old.Separations);
    // Each dimension starts with the same Separation Array: layout 1 with a single cell that shows
    // value 1.
    SepArrayRecord31 sepArray;
    sepArray.LayoutChoice = 1;
    sepArray.CellCount = 1;
    sepArray.CellValues(1) = 1;
    sized(c.SepArrays, D, sepArray);
    useSepArrayCells(0, sepArrayInUse().CellValues);
    c.UniArrays.ReDim(1, D);
    for (int16_t d = 1; d <= D; ++d) {
      const UniValueRecord23& u = old.UniValues(d);
      UniArrayRecord31& n = c.UniArrays(d);
      if (u.CellCount > 0) {
        // Rows and columns are needed only for the call. The release 31 record gets the layout
        // choice alone, and the next step works out the grid from it.
        int16_t rows = 0, columns = 0;
        m028GridForCellCount(u.CellCount, n.LayoutChoice, rows, columns);
        n.CellCount = u.CellCount;
        n.CellValues = u.CellValues;
        n.CellRecordCounts = u.CellRecordCounts;
      } else {
        // A dimension without cells gets a single cell, value 1 with record count 1, so that the
        // record has a layout and a cell count of at least 1.
        n.LayoutChoice = 1;
        n.CellCount = 1;
        n.CellValues(1) = 1;
        n.CellRecordCounts(1) = 1;
      }
    }
    c.DimenActiveRecordCounts.ReDim(1, V, 1, D);
  } else {
    oneElement(c.SepArrays);
    oneElement(c.UniArrays);
    oneElement(c.DimenActiveRecordCounts);
  }
  moveMeasureArrays(c, old);
  // Each measure starts with four cells, cell i showing slice i. This agrees with the ZSliceCount
  // and SliceCells that the header gets further down.
  SliceArrayRecord31 slices;
  slices.SliceCount = 4;
  slices.CellCount = 4;
  for (int16_t i = 1; i <= 4; ++i) slices.CellSlices(i) = i;
  sized(c.SliceArrays, M, slices);
  sized<int16_t>(c.RecordReserved, o.RecordCount);

  CubeHeaderRecord31& h = c.Header;
  static_cast<CubeHeaderRecord&>(h) = o;
  setIdentity(h);
  // The slides of release 23 are not carried into the new record, and the header has to agree with
  // that.
  setNoSlides(h);
  setScaleSampleAndTitleDefaults(h);
  setUnivariateSymbolDefaults(h);
  defaultZMeasures(h);
  h.ZSpace.ZSliceCount = 4;
  h.ZSpace.CurrentZSlice = 3;
  h.SliceLayoutChoice = 1;
  h.SliceMode = 0;
  h.Reserved310(1) = 4;
  h.Reserved310(2) = 4;
  for (int16_t i = 1; i <= 4; ++i) h.SliceCells(i) = i;
  h.ZSpace.ThreeDSymbolSize = 1;
  h.ZSpace.ThreeDDataColour = 608;
  h.ZSpace.ThreeDBorderColour = 101;
  h.ZSpace.ThreeDShadowColour = 104;
  h.ZSpace.ThreeDBoxSize = 1;
  h.ZSpace.ThreeDCurrentSliceOnly = 0;
  h.ZSpace.ThreeDShadowsXZ = 1;
  h.ZSpace.ThreeDShadowsYZ = 1;
  h.ZSpace.ThreeDShadowsXY = 1;
  setSelectedSubsetDefault(h);
  h.PlotArray.PlotArrayLayout = 0;
  h.PlotArray.PlotArrayRows = 0;
  h.PlotArray.PlotArrayColumns = 0;
  // The layout for the existing number of plot array measures is worked out anew; the call returns
  // choice, rows and columns through its arguments.
  m028GridForCellCount(h.PlotArray.PlotArrayMeasureCount, h.PlotArray.PlotArrayLayout, h.PlotArray.PlotArrayRows, h.PlotArray.PlotArrayColumns);
  PlotArrayBlock freePlots;  // lists cleared, so that entries after the count are 0
  m028DefaultLayout(freePlots, h.MeasureCount);
  // Only the free array's members are taken from the scratch block, so that the plot array grid
  // found just above is not overwritten.
  h.PlotArray.FreeArrayLayout = freePlots.FreeArrayLayout;
  h.PlotArray.FreeArrayRows = freePlots.FreeArrayRows;
  h.PlotArray.FreeArrayColumns = freePlots.FreeArrayColumns;
  h.PlotArray.FreePlotCount = freePlots.FreePlotCount;
  h.PlotArray.FreePlotXMeasures = freePlots.FreePlotXMeasures;
  h.PlotArray.FreePlotYMeasures = freePlots.FreePlotYMeasures;
  h.PlotArray.CurrentFreePlot = 0;  // read as 1
  m015SetMultiArrayDefaults(h);
  m034SetDimArrayDefaults(h);
  h.NameCount = o.NameCount;
  h.Names = o.Names;
  h.CodeCount = o.CodeCount;
  h.Codes = o.Codes;
  keepOnlyLayoutFields(h, [](auto& x, auto& v) { visitCubeHeader31(x, v); });

  if (S > 0) {
    c.Subsets.ReDim(1, S);
    for (int16_t i = 1; i <= S; ++i) m031ConvertSubsetRecord23To31(c.Subsets(i), old.Subsets(i));
    // The names start empty, one per subset, to keep the array parallel to Subsets.
    c.SubsetNames.ReDim(1, S);
    c.SubsetValueStrings = std::move(old.SubsetValueStrings);
  }
  c.Notes = std::move(old.Notes);
  return c;
}

// ---------------------------------------------------------------------------------- 31 to 32

CubeRecord32 m039BuildCCCMoving31To32(CubeRecord31& old) {
  gCurrentProcName = "m039BuildCCCMoving31To32";
  // Needed before the Id look-ups below: in a cube without subsets they would refuse even subset
  // 1.
  ensureUniversalSubset(old);
  const CubeHeaderRecord31& o = old.Header;
  takeStepSettings(o);

  CubeRecord32 c;
  moveDimensionGrids(c, old, GridCellsKept::All, "SepArrayRecord31.LayoutChoice",
                     "UniArrayRecord31.LayoutChoice");
  moveMeasureArrays(c, old);
  if (old.SliceArrays.IsAllocated()) {
    c.SliceArrays.ReDim(1, int32_t(old.SliceArrays.Count()));
    for (int32_t m = 1; m <= int32_t(old.SliceArrays.Count()); ++m) {
      const SliceArrayRecord31& s = old.SliceArrays(m);
      SliceArrayRecord& n = c.SliceArrays(m);
      // Release 31 keeps one slice layout for the whole cube. Each measure gets its own copy,
      // because gridOfRecord may replace the choice to suit that measure's cell count.
      n.LayoutChoice = o.SliceLayoutChoice;
      n.SliceMode = s.SliceMode;
      n.SliceCount = s.SliceCount;
      n.CellCount = s.CellCount;
      n.CellSlices = s.CellSlices;
      gridOfRecord(n.CellCount, n.LayoutChoice, n.Rows, n.Columns, "SliceLayoutChoice");
    }
  }

  CubeHeaderRecord32& h = c.Header;
  static_cast<CubeHeaderRecord&>(h) = o;
  setIdentity(h);
  setEmptyListDefaults(h);
  // An active subset of 0 becomes subset 1. A brush subset of 0 is kept and gets the Id 0, so only
  // a non-zero number is looked up and can be refused.
  if (h.ActiveSubset == 0) h.ActiveSubset = 1;
  h.ActiveSubsetId = subsetIdOf(old.Subsets, h.ActiveSubset, "ActiveSubset");
  h.BrushSubsetId = h.BrushSubset == 0 ? int16_t(0) : subsetIdOf(old.Subsets, h.BrushSubset, "BrushSubset");
  h.ZSpace.ZSpaceMeasureMode = 1;
  setDoubleSunflowerPairsFromScatter(h);
  // The local measures start equal to the Z, X and Y measures the cube already has.
  h.ZSpace.ZSpaceLocalZMeasure = h.ZSpace.ZMeasure;
  h.ZSpace.ZSpaceLocalXMeasure = h.ZSpace.ZSpaceXMeasure;
  h.ZSpace.ZSpaceLocalYMeasure = h.ZSpace.ZSpaceYMeasure;
  gridOfRecord(h.DimensionArray.DimensionArrayCount, h.DimensionArray.DimensionArrayLayout, h.DimensionArray.DimensionArrayRows,
               h.DimensionArray.DimensionArrayColumns, "DimensionArrayLayout");
  // The subset array starts as a 1 by 1 grid whose only cell shows subset 1, which
  // ensureUniversalSubset has made sure of.
  h.SubsetArray.SubsetArrayLayout = 1;
  h.SubsetArray.SubsetArrayRows = 1;
  h.SubsetArray.SubsetArrayColumns = 1;
  h.SubsetArray.SubsetArrayCount = 1;
  h.SubsetArray.SubsetArraySubsets.fill(0);
  h.SubsetArray.SubsetArraySubsets(1) = 1;
  h.SubsetArray.Setting1280 = 1;
  keepOnlyLayoutFields(h, [](auto& x, auto& v) { visitCubeHeader32(x, v); });

  c.Subsets = std::move(old.Subsets);
  c.SubsetNames = std::move(old.SubsetNames);
  c.SubsetValueStrings = std::move(old.SubsetValueStrings);
  c.Notes = std::move(old.Notes);
  return c;
}

// ---------------------------------------------------------------------------------- 32 to 33

CubeRecord m042BuildCCCMoving32To33(CubeRecord32& old) {
  gCurrentProcName = "m042BuildCCCMoving32To33";
  ensureUniversalSubset(old);
  const CubeHeaderRecord32& o = old.Header;
  const int16_t M = o.MeasureCount;
  takeStepSettings(o);

  CubeRecord c;
  moveDimensionGrids(c, old, GridCellsKept::UpToCellCount, "SepArrayRecord.LayoutChoice",
                     "UniArrayRecord.LayoutChoice");
  moveMeasureArrays(c, old);
  // Each measure gets the text "0" as its scale specification, not an empty string.
  sized<std::string>(c.MeasureScaleSpecs, M, "0");
  c.SliceArrays = std::move(old.SliceArrays);
  // Rows and columns are worked out again from choice and cell count, so the values read from the
  // old file do not survive if they disagree.
  for (SliceArrayRecord& s : c.SliceArrays)
    gridOfRecord(s.CellCount, s.LayoutChoice, s.Rows, s.Columns, "SliceArrayRecord.LayoutChoice");

  CubeHeaderRecord& h = c.Header;
  // The release 32 header is assigned as its CubeHeaderRecord base, so whatever it holds beyond
  // that base is left behind.
  h = o;
  setIdentity(h);
  // Subset Ids, sunflower pairs and local measures are set again although the previous step did
  // so, because a file of release 32 enters the chain here without having passed that step.
  if (h.ActiveSubset == 0) h.ActiveSubset = 1;
  h.ActiveSubsetId = subsetIdOf(old.Subsets, h.ActiveSubset, "ActiveSubset");
  h.BrushSubsetId = h.BrushSubset == 0 ? int16_t(0) : subsetIdOf(old.Subsets, h.BrushSubset, "BrushSubset");
  setDoubleSunflowerPairsFromScatter(h);
  setBoxPlotDefaults(h);
  h.ZSpace.ZSpaceLocalZMeasure = h.ZSpace.ZMeasure;
  h.ZSpace.ZSpaceLocalXMeasure = h.ZSpace.ZSpaceXMeasure;
  h.ZSpace.ZSpaceLocalYMeasure = h.ZSpace.ZSpaceYMeasure;
  // Whatever the header copy brought into this block is discarded, so the reset has to stand
  // before any call that fills the block.
  h.Partition = PartitionBlock{};
  diagramsStartWithKind(h, 1);
  m046SetDefaults(h);
  m048SetDefaults(h);
  m045SetDefaults(h);
  m047SetDefaults(h);
  gridOfRecord(h.DimensionArray.DimensionArrayCount, h.DimensionArray.DimensionArrayLayout, h.DimensionArray.DimensionArrayRows,
               h.DimensionArray.DimensionArrayColumns, "DimensionArrayLayout");

  c.Subsets = std::move(old.Subsets);
  c.SubsetNames = std::move(old.SubsetNames);
  c.SubsetValueStrings = std::move(old.SubsetValueStrings);
  // A slide keeps its head, notes and settings records; its copy of the header becomes the
  // converted cube's header.
  if (old.Slides.IsAllocated() && old.Slides.Count() > 0) {
    c.Slides.ReDim(1, int32_t(old.Slides.Count()));
    for (int32_t s = 1; s <= int32_t(old.Slides.Count()); ++s) {
      SlideRecord32& from = old.Slides(s);
      SlideRecord& to = c.Slides(s);
      to.Head = std::move(from.Head);
      // The cube's header must be finished by now, since each slide takes a full copy that later
      // changes to h would not reach.
      to.Header = h;
      to.Notes = std::move(from.Notes);
      to.Separation = from.Separation;
      to.SepArray = from.SepArray;
      to.UniArray = from.UniArray;
      to.SliceArray = from.SliceArray;
    }
  }
  c.IndexSets = std::move(old.IndexSets);
  c.IndexSetRecordNumbers = std::move(old.IndexSetRecordNumbers);
  c.Notes = std::move(old.Notes);
  return c;
}

// ---------------------------------------------------------------------------------- the chain

namespace {

// The records between the steps, in memory, and what stopped the chain.
struct ReleaseChain {
  // Borrowed from the caller of runReleaseChain and never deleted here; it is null again once the
  // chain has been cleared.
  RecordFile* file = nullptr;
  std::optional<CubeRecord21> r21;
  std::optional<CubeRecord22> r22;
  std::optional<CubeRecord23> r23;
  std::optional<CubeRecord31> r31;
  std::optional<CubeRecord32> r32;
  std::optional<CubeRecord> r33;
  std::vector<uint8_t> bytes;  // the release-33 record as it will be written
  // Having a value is the sign that a step failed; the chain tests it after each step.
  std::optional<RuntimeError> failure;
  std::string failedProcedure;
};
// Global because the hook passes nothing but an operation number: the steps find their input and
// leave their result here.
ReleaseChain gChain;

// The record of a step's own release: the previous step's result or, at the chain's entry
// point, the file.
template <typename C, typename Read>
C takeInput(std::optional<C>& slot, Read read) {
  if (slot) {
    C c = std::move(*slot);
    // A moved-from optional still counts as filled. Without the reset the slot would look occupied
    // and keep a hollow record.
    slot.reset();
    return c;
  }
  if (!gChain.file || !gChain.file->isOpen())
    raiseError(ErrorNumber::InvalidProcedureCall, "No cube file to convert", "release conversion");
  std::optional<C> c;
  gChain.file->read([&](RecordReader& r) { c = read(r); });
  return std::move(*c);
}

template <typename F>
void runWorker(const char* procedure, F work) {
  gCurrentProcName = procedure;
  // A failing step leaves its output slot empty, because the slot is assigned only after the build
  // has succeeded. Exceptions other than these two kinds pass on to the caller.
  try {
    work();
  } catch (const RuntimeError& e) {
    gChain.failure = e;
    gChain.failedProcedure = procedure;
  } catch (const std::bad_alloc&) {
    // Running out of memory is turned into a runtime error that names the cube and the step, so
    // that it is reported the same way as the others.
    const std::string cube = gChain.file ? gChain.file->path() : std::string();
    gChain.failure = outOfMemoryWhile("converting the cube \"" + cube + "\" to the current release (" + procedure + ")", procedure);
    gChain.failedProcedure = procedure;
  }
}

// A step's failure as the chain reports it: a file error by its status and message, any other
// by the error globals.
void reportFailure(int16_t& status, std::string& message) {
  const RuntimeError e = *gChain.failure;
  int16_t translated = 0;
  m004FileErrorText(e.Number, translated, message);
  // A non-zero translation marks a file error, which goes out through status and message and
  // leaves the error globals untouched. Callers must therefore look at both channels.
  if (translated != 0) {
    status = translated;
    return;
  }
  gErrorOccurred = 1;
  gErrorAction = " " + gChain.failedProcedure;
  gErrorDescription = e.Description;
  gErrorNumber = e.Number;
  gErrorSource = e.Source;
}

void runOperation(const char* entry, int16_t operation) {
  gCurrentProcName = entry;
  gProcessingOperation = operation;
  gRunConversionOperation(operation);
  // Set again because the step has put its own name there in the meantime.
  gCurrentProcName = entry;
}

}  // namespace

void runConversionWorker(int16_t operation) {
  switch (operation) {
    case opConvert22To23: return m026LockedConvert22To23();
    case opConvert23To31: return m032LockedConvert23To31();
    case opConvert31To32: return m039LockedConvert31To32();
    case opConvert32To33: return m042LockedConvert32To33();
    // An unknown operation does nothing and records no failure.
    default: break;
  }
}

void m021Convert21To22(int16_t& status, std::string& message) {
  gCurrentProcName = "m021Convert21To22";
  gErrorOccurred = 0;
  runWorker("m021Convert21To22", [] {
    CubeRecord21 old = takeInput(gChain.r21, readCubeRecord21);
    gChain.r22 = m021BuildSSSMoving21To22(old);
  });
  // This step reports its failure itself, while the steps behind the hook leave theirs for
  // runReleaseChain.
  if (gChain.failure) reportFailure(status, message);
}

// Status and message go unused in these four: a failure stays in gChain.failure, and
// runReleaseChain turns it into status, message or the error globals.
void m026Convert22To23(int16_t&, std::string&) { runOperation("m026Convert22To23", opConvert22To23); }
void m032Convert23To31(int16_t&, std::string&) { runOperation("m032Convert23To31", opConvert23To31); }
void m039Convert31To32(int16_t&, std::string&) { runOperation("m039Convert31To32", opConvert31To32); }
void m042Convert32To33(int16_t&, std::string&) { runOperation("m042Convert32To33", opConvert32To33); }

void m026LockedConvert22To23() {
  runWorker("m026LockedConvert22To23", [] {
    // The old record lives only until the step ends, so what was not moved out of it is freed
    // before the next step begins.
    CubeRecord22 old = takeInput(gChain.r22, readCubeRecord22);
    gChain.r23 = m026BuildSSAMoving22To23(old);
  });
}

void m032LockedConvert23To31() {
  runWorker("m032LockedConvert23To31", [] {
    CubeRecord23 old = takeInput(gChain.r23, readCubeRecord23);
    gChain.r31 = m032BuildSSBMoving23To31(old);
  });
}

void m039LockedConvert31To32() {
  runWorker("m039LockedConvert31To32", [] {
    CubeRecord31 old = takeInput(gChain.r31, readCubeRecord31);
    gChain.r32 = m039BuildCCCMoving31To32(old);
  });
}

void m042LockedConvert32To33() {
  runWorker("m042LockedConvert32To33", [] {
    CubeRecord32 old = takeInput(gChain.r32, readCubeRecord32);
    CubeRecord built = m042BuildCCCMoving32To33(old);
    // The converted record must pass every check of the current reader before it may replace
    // the file: it is written in memory and read back, and the file gets exactly these bytes.
    RecordWriter w;
    writeCubeRecord(w, built);
    // The bytes go into gChain before the check, so that what is read back is the very buffer
    // written to the file later.
    gChain.bytes = w.takeBytes();
    CubeRecord checked;
    RecordReader r(gChain.bytes, gChain.file ? gChain.file->path() : std::string("converted cube"));
    readCubeRecord(r, checked);
    // The record read back is kept, not the one built, so that the caller gets exactly what the
    // file will hold.
    gChain.r33 = std::move(checked);
  });
}

void runReleaseChain(RecordFile& file, int16_t versionRelease, int16_t& status,
                     std::string& message, CubeRecord& converted) {
  gCurrentProcName = "m007ConvertCubeRelease";
  // Any other release is turned away with status 1 before gChain is touched or the file is read.
  if (versionRelease != 21 && versionRelease != 22 && versionRelease != 23 &&
      versionRelease != 31 && versionRelease != 32) {
    status = 1;
    message = " This cube has invalid Version-Release = " + std::to_string(versionRelease);
    return;
  }
  // Starting empty is essential: takeInput prefers a filled slot to the file, so a record left
  // from an earlier run would be converted in place of this cube.
  gChain = ReleaseChain{};
  gChain.file = &file;
  using Step = void (*)(int16_t&, std::string&);
  struct Entry {
    int16_t from;
    Step step;
  };
  // The order must stay ascending, since each step consumes what the one before it produced.
  static constexpr Entry kSteps[] = {{21, m021Convert21To22},
                                     {22, m026Convert22To23},
                                     {23, m032Convert23To31},
                                     {31, m039Convert31To32},
                                     {32, m042Convert32To33}};
  for (const Entry& e : kSteps) {
    // A cube of release 31 skips the first three entries and runs the steps from 31 and 32; as r31
    // is empty, the first of them reads the file.
    if (e.from < versionRelease) continue;
    e.step(status, message);
    // The step from release 21 may have reported already, so a failure is reported here only while
    // neither channel shows an error.
    if (gChain.failure && !gErrorOccurred && status < 1) reportFailure(status, message);
    if (status >= 1 || gErrorOccurred) {
      // Clearing the chain frees the records held between the steps; the file has not been written
      // at this point.
      gChain = ReleaseChain{};
      return;
    }
  }
  if (!gChain.r33) {  // the last operation never ran (no Processing window behind the hook)
    gChain = ReleaseChain{};
    raiseError(ErrorNumber::InvalidProcedureCall, "The cube was not converted", "m007ConvertCubeRelease");
  }
  // One atomic replacement: a failure here (a full disk) leaves the old file as it was.
  try {
    file.replaceAtomically([&](RecordWriter& w) { w.writeBytes(gChain.bytes.data(), gChain.bytes.size()); },
                           gReleaseConversionSaveOptions);
  } catch (const RuntimeError& e) {
    // The write error is put into the chain so that reportFailure can handle it like a step's
    // failure, under the name of the last step.
    gChain.failure = e;
    gChain.failedProcedure = "m042LockedConvert32To33";
    reportFailure(status, message);
    gChain = ReleaseChain{};
    return;
  }
  // The caller's record is filled only after the file has been replaced; on each earlier exit it
  // stays as it was.
  converted = std::move(*gChain.r33);
  gChain = ReleaseChain{};
}

void installReleaseConversion() { gRunReleaseChain = &runReleaseChain; }
