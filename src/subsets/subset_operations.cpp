/*
 * Works on the subset definitions of the open cube: it flags the brushed records among the plotted
 * ones, refuses boolean subsets that would refer back to themselves, finds dependants, removes
 * subsets and words definitions as text. A subset is one row across three parallel arrays
 * (Subsets, SubsetNames, SubsetValueStrings), so their rows move and are resized together, with
 * Header.SubsetCount kept in step. Subset numbers are positions in those arrays, which is why
 * closing a gap must also renumber boolean operands, header, slides and the record list's subset.
 * Describing an atomic subset goes through the shared value buffers, and its packed values must be
 * in gPackedValueString beforehand.
 */
#include "subsets/subset_operations.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "brushing/separation_defaults.h"
#include "brushing/separation_show.h"
#include "cube/cube_merging.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/progress.h"
#include "subsets/index_sets.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/plot_view.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"

VbArray<int16_t> gDependentSubsets;
int16_t gDependentSubsetCount = 0;
int16_t gNewBooleanLeft = 0;
int16_t gNewBooleanRight = 0;
VbArray<int16_t> gBrushFlags;
VbArray<float> gBrushedPointXs, gBrushedPointYs;
VbArray<float> gBrushedPointXs2, gBrushedPointYs2;
int16_t gAddingSubset = 0;
void (*gSubsetDeletedProcedure)() = nullptr;
void (*gSubsetNumbersLowered)(const CubeHeaderRecord&) = nullptr;

namespace {

// [low, high] of a plot axis: the reduced range of a magnified measure, else the cube's range.
void plotRange(int16_t measure, float& low, float& high) {
  // The reduced flag belongs to one measure, so the two axes of a plot can take their ranges from
  // different sources.
  if (gCube.MeasureRangeReduced.at(measure) != 0) {
    low = gCube.MeasureReducedMinimums(measure);
    high = gCube.MeasureReducedMaximums(measure);
  } else {
    low = gCube.MeasureMinimums(measure);
    high = gCube.MeasureMaximums(measure);
  }
}

// Display name without the closing quote: prefix and identifier.
std::string shortName(const SubsetRecord& s) {
  return m031GetSubsetPrefix(s) + vbFormat(s.Id, "###0");
}

// A well-formed cube has no ring of boolean subsets; a walk longer than the subset count can
// only go round one, and is then taken as reaching the selected subset. A boolean subset whose
// operands were all followed without reaching it is not followed again: a web of boolean subsets
// names the same lower subsets ever more often, and followed at every mention a web 40 deep would
// take hours.
void verifyPair(int16_t a, int16_t b, int16_t& found, int32_t depth, std::vector<uint8_t>& cleared) {
  // The depth starts at 0 and grows by one for each boolean level, so a chain without a ring
  // cannot get past the subset count.
  if (depth > gCube.Header.SubsetCount) {
    found = 1;
    return;
  }
  for (int16_t x : {a, b}) {
    const SubsetRecord& s = gCube.Subsets.at(x);
    // Only Kind 2 has operands to follow; every other kind ends the walk on this side.
    if (s.Kind != 2) continue;
    if (size_t(x) < cleared.size() && cleared[size_t(x)] != 0) continue;
    // The test looks at the operands of x, not at x itself: the caller must compare the first pair
    // with the selected subset. Example: subset 5 is being changed to use 6 and 3, and 6 is made
    // of 5 and 2; at x = 6 the left operand is 5, so the ring is found.
    if (s.BooleanLeft == selectedSubset() || s.BooleanRight == selectedSubset()) {
      found = 1;
      return;
    }
    verifyPair(s.BooleanLeft, s.BooleanRight, found, depth + 1, cleared);
    if (found == 1) return;
    // Marked only after the whole walk below x came back without a find, so a mark holds for the
    // rest of this check. It must not outlive the check, since it depends on the selected subset.
    if (size_t(x) < cleared.size()) cleared[size_t(x)] = 1;
  }
}

void lowerAbove(int16_t& number, int16_t deleted) {
  // With 4 deleted, 7 becomes 6 while 3 stays 3. The deleted number itself is left as it is, so
  // anything that still named it has to be dealt with separately.
  if (number > deleted) number = int16_t(number - 1);
}

}  // namespace

void m012BuildRecordFlagArray(VbArray<int16_t>& flags, int32_t& count) {
  gCurrentProcName = "m012BuildRecordFlagArray";
  // Judges the brush subset on its own; the active subset plays no part here, unlike in
  // m012ProcessIntersection.
  judgeSubsetOperand(brushSubset(), flags, count);
}

void m012ProcessIntersection(VbArray<int16_t>& flags, int32_t& count) {
  gCurrentProcName = "m012ProcessIntersection";
  // A temporary boolean subset that is never stored: active AND brush (operator 0), so that the
  // ordinary pair evaluation does the work. It has no row in the cube, and its other fields keep
  // the defaults of SubsetRecord.
  SubsetRecord both;
  both.Kind = 2;
  both.BooleanLeft = activeSubset();
  both.BooleanRight = brushSubset();
  both.BooleanOperator = 0;
  m013ProcessSubsetPair(both, flags, count);
}

BrushFlagInputs brushFlagInputsFor(int16_t xMeasure, int16_t yMeasure) {
  return {.xMeasure = xMeasure,
          .yMeasure = yMeasure,
          .showSoloOption = separationShowOfView().ShowSoloOption,
          .showOthersOption = separationShowOfView().ShowOthersOption};
}

BrushFlagInputs brushFlagInputsWithoutSolo(int16_t xMeasure, int16_t yMeasure) {
  BrushFlagInputs in = brushFlagInputsFor(xMeasure, yMeasure);
  // The value 1 makes m012BuildBrushFlagArray skip the test against the selected slot. Show Others
  // keeps its stored choice and can still leave records out.
  in.showSoloOption = 1;
  return in;
}

void m012BuildBrushFlagArray(int16_t plot, const BrushFlagInputs& in) {
  gCurrentProcName = "m012BuildBrushFlagArray";
  const int32_t n = gActiveRecordCount;
  // With an empty record list nothing is resized, so the arrays keep their earlier size and
  // content; callers must go by gActiveRecordCount.
  if (n == 0) return;
  gBrushFlags.ReDim(1, n);
  if (plot == 0) {
    gBrushedPointXs.ReDim(1, n);
    gBrushedPointYs.ReDim(1, n);
  } else {
    gBrushedPointXs2.ReDim(1, n);
    gBrushedPointYs2.ReDim(1, n);
  }
  VbArray<int16_t> candidates(1, n);
  int32_t count = 0;
  const bool separationArray = gPlotView == PlotView::SeparationArray;
  // Subset 1 is the Universal Subset and limits nothing, so the brush subset alone gives the same
  // answer as the intersection. In the Subset Array view the single active subset is not what
  // limits the plot, so it is left out there too.
  if (gPlotView == PlotView::SubsetArray || activeSubset() == 1) {
    m012BuildRecordFlagArray(candidates, count);
  } else {
    m012ProcessIntersection(candidates, count);
  }
  // The calls above put their own names in gCurrentProcName, so this one is set again for errors
  // raised from here on.
  gCurrentProcName = "m012BuildBrushFlagArray";
  // The flag and position arrays are already sized to the record list at this point, so leaving
  // here still replaces those of an earlier plot.
  if (count == 0) return;
  float xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
  plotRange(in.xMeasure, xLow, xHigh);
  plotRange(in.yMeasure, yLow, yHigh);
  showProcessingStatus1(" Finding Brushed Records...");
  const float* xs = gCube.MeasureValues.column(in.xMeasure);
  const float* ys = gCube.MeasureValues.column(in.yMeasure);
  const bool zSlice = in.currentZSliceOnly;
  // The records the data arrays draw in the current slice, by the same rule.
  std::optional<ZSliceMembers> slice;
  const float* zs = nullptr;
  if (zSlice) {
    // The Z column is fetched only together with the slice, so zs is null exactly when slice is
    // empty, and the loop tests slice before it reads zs.
    slice.emplace(currentZSliceInUse());
    zs = gCube.MeasureValues.column(gCube.Header.ZSpace.ZMeasure);
  }
  // The Separation Array picks its records by cell value further down, so neither Show Solo nor
  // Show Others applies to it.
  const bool soloIgnored = in.showSoloOption == 1 || separationArray;
  // Others can be left out only when a separation is in force, with dimensions in the cube and at
  // least one separated value. Without that test every record would count as an other and no flag
  // would be set.
  const bool dropOthers = !separationArray && dimensionCount() != 0 && separationInUse().ValueCount != 0 &&
                          in.showOthersOption == 1;
  for (int32_t i = 1; i <= n; ++i) {
    if (candidates(i) == 0) continue;
    // Position i in the record list and record number r are different things: flags go by i, cube
    // data by r. The column pointers count from 0, hence r - 1. Example: if list entry 3 is record
    // 17, the values come from xs[16] and ys[16] and the result goes to gBrushFlags(3).
    const int32_t r = gActiveRecordNumbers(i);
    if (slice && !slice->holds(r, zs[r - 1])) continue;
    const float x = xs[r - 1];
    const float y = ys[r - 1];
    // Both ends of the range count as inside, and a value that is not data fails on either axis. A
    // record outside a magnified range is therefore never flagged, even when it belongs to the
    // brush subset.
    if (!(isDataValue(x) && x >= xLow && x <= xHigh)) continue;
    if (!(isDataValue(y) && y >= yLow && y <= yHigh)) continue;
    if (separationArray &&
        gCube.RecordValueNumbers(r, separationDimensionInUse()) != gSeparationArrayCellValue)
      continue;
    // Slot 0 means the record has none of the separated values; a record number outside the slot
    // array is treated the same way.
    const int16_t slot = gRecordSeparationSlots.inRange(r) ? gRecordSeparationSlots(r) : 0;
    if (soloIgnored) {
      if (dropOthers && slot == 0) continue;
    } else if (!(slot == separationInUse().SelectedSlot || (slot == 0 && separationInUse().SelectedSlot == 9))) {
      continue;
    }
    gBrushFlags(i) = 1;
  }
}

void m012GetMeasureMinMax(float& minimum, float& maximum, int16_t measure) {
  gCurrentProcName = "m012GetMeasureMinMax";
  // The starting values are markers, not data: the minimum must start above and the maximum below
  // any data value for the comparisons to work. If no active record has a data value both come
  // back unchanged, so a caller has to recognise them before using the range.
  minimum = kInvalidValue;
  maximum = kMissingValue;
  const float* xs = gCube.MeasureValues.column(measure);
  for (int32_t j = 1; j <= gActiveRecordCount; ++j) {
    const float x = xs[gActiveRecordNumbers(j) - 1];
    if (!isDataValue(x)) continue;
    if (x < minimum) minimum = x;
    if (x > maximum) maximum = x;
  }
}

void m012VerifyBooleanSubset(int16_t& refused, std::string& message) {
  gCurrentProcName = "m012VerifyBooleanSubset";
  // On acceptance only refused is set, and message keeps whatever the caller had in it.
  refused = 0;
  const int16_t left = gNewBooleanLeft;
  const int16_t right = gNewBooleanRight;
  // A direct self-reference is possible only while a stored subset is being changed. When one is
  // being added, the selected subset is a different one and may well be an operand.
  if (gAddingSubset == 0 && (left == selectedSubset() || right == selectedSubset())) {
    refused = 1;
    message = " A boolean subset cannot reference itself";
    return;
  }
  int16_t found = 0;
  m012VerifySubsetPair(left, right, found);
  if (found == 1) {
    refused = 1;
    message = " This subset is now recursively referenced.";
  }
}

void m012VerifySubsetPair(int16_t left, int16_t right, int16_t& found) {
  gCurrentProcName = "m012VerifySubsetPair";
  // One mark per subset number, with element 0 unused, made fresh for each check. A negative count
  // is taken as 0 so that the size cannot wrap round.
  std::vector<uint8_t> cleared(size_t(std::max<int16_t>(gCube.Header.SubsetCount, 0)) + 1, 0);
  verifyPair(left, right, found, 0, cleared);
}

void m012BuildDependentSubsetArray(int16_t subset) {
  gCurrentProcName = "m012BuildDependentSubsetArray";
  const int16_t count = gCube.Header.SubsetCount;
  // Passes until nothing is added: a boolean subset may reach `subset` through one with a
  // higher number.
  std::vector<uint8_t> depends(size_t(count) + 1, 0);
  bool added = true;
  // Example with subset 3 asked for, 4 made of 5 and 2, and 5 made of 3 and 2: the first pass
  // marks 5 but has already gone by 4, the second marks 4, the third adds nothing and ends the
  // loop. Each pass that continues marks at least one more subset, so the loop ends even if the
  // operands form a ring.
  while (added) {
    added = false;
    for (int16_t i = 2; i <= count; ++i) {
      // The subset asked about is never listed as its own dependant.
      if (i == subset || depends[size_t(i)] != 0) continue;
      const SubsetRecord& s = gCube.Subsets.at(i);
      if (s.Kind != 2) continue;
      auto reaches = [&](int16_t op) {
        return op == subset || (op >= 1 && op <= count && depends[size_t(op)] != 0);
      };
      if (reaches(s.BooleanLeft) || reaches(s.BooleanRight)) {
        depends[size_t(i)] = 1;
        added = true;
      }
    }
  }
  gDependentSubsetCount = 0;
  for (int16_t i = 2; i <= count; ++i) gDependentSubsetCount += depends[size_t(i)];
  // With no dependants the array is not touched and may hold an earlier result, so
  // gDependentSubsetCount has to be read first.
  if (gDependentSubsetCount > 0) gDependentSubsets.ReDim(1, gDependentSubsetCount);
  int16_t k = 0;
  for (int16_t i = 2; i <= count; ++i)
    if (depends[size_t(i)] != 0) gDependentSubsets(++k) = i;
}

void lowerSubsetNumbersAbove(int16_t deleted) {
  CubeHeaderRecord& h = gCube.Header;
  // SubsetCount must already be the lowered one and the rows already closed up, because the
  // operand loop below runs over the rows that remain. The header goes first so that
  // gSubsetNumbersLowered is handed the new numbers.
  lowerHeaderSubsetsAbove(h, deleted);
  lowerAbove(gRecordListSubset, deleted);
  if (gSubsetNumbersLowered) gSubsetNumbersLowered(h);
  for (int16_t i = 2; i <= h.SubsetCount; ++i) {
    SubsetRecord& s = gCube.Subsets(i);
    if (s.Kind != 2) continue;
    lowerAbove(s.BooleanLeft, deleted);
    lowerAbove(s.BooleanRight, deleted);
  }
  // Each slide stores a header of its own, whose subset numbers would otherwise point one row too
  // far when the slide is shown.
  for (int32_t i = 1; i <= h.SlideCount && gCube.Slides.inRange(i); ++i)
    lowerHeaderSubsetsAbove(gCube.Slides(i).Header, deleted);
}

void removeCubeSubsets(const std::vector<bool>& dropped) {
  CubeHeaderRecord& h = gCube.Header;
  const int16_t count = h.SubsetCount;
  // Maps old numbers to new ones, with 0 for a removed subset. With five subsets and 2 and 4
  // dropped, 1 stays 1, 3 becomes 2 and 5 becomes 3.
  std::vector<int16_t> newNumber(size_t(count) + 1, 0);
  int16_t kept = 0;
  for (int16_t j = 1; j <= count; ++j) {
    if (size_t(j) < dropped.size() && dropped[size_t(j)]) continue;
    newNumber[size_t(j)] = ++kept;
    // Nothing has been dropped so far, so the row is already in place; going on would move its
    // strings onto themselves. Otherwise kept is below j, and a move only overwrites a row that
    // was already handled.
    if (kept == j) continue;
    gCube.Subsets(kept) = gCube.Subsets(j);
    gCube.SubsetNames(kept) = std::move(gCube.SubsetNames(j));
    gCube.SubsetValueStrings(kept) = std::move(gCube.SubsetValueStrings(j));
  }
  auto follow = [&](int16_t& n) {
    // An operand that is out of range or names a removed subset stays as it is, so subsets whose
    // operands are removed should be dropped along with them.
    if (n >= 1 && n <= count && newNumber[size_t(n)] != 0) n = newNumber[size_t(n)];
  };
  for (int16_t k = 1; k <= kept; ++k) {
    SubsetRecord& s = gCube.Subsets(k);
    if (s.Kind != 2) continue;
    follow(s.BooleanLeft);
    follow(s.BooleanRight);
  }
  followSubsetRenumbering(h, newNumber);
  // If the subset of the record list was itself removed, the list falls back to subset 1, the
  // Universal Subset.
  if (gRecordListSubset >= 1 && gRecordListSubset <= count)
    gRecordListSubset = newNumber[size_t(gRecordListSubset)] != 0 ? newNumber[size_t(gRecordListSubset)] : int16_t(1);
  // A slide shown later puts its stored subset numbers back in force: they must name the same
  // subsets they named when it was made.
  for (int16_t j = 1; j <= h.SlideCount && gCube.Slides.inRange(j); ++j)
    followSubsetRenumbering(gCube.Slides(j).Header, newNumber);
  // The arrays keep at least one row even when no subset is left, while SubsetCount tells the true
  // number.
  const int16_t rows = std::max<int16_t>(kept, 1);
  gCube.Subsets.ReDimPreserve(1, rows);
  gCube.SubsetNames.ReDimPreserve(1, rows);
  gCube.SubsetValueStrings.ReDimPreserve(1, rows);
  h.SubsetCount = kept;
  // A selection still beyond the last remaining subset is moved to that one.
  if (selectedSubset() > kept) setSelectedSubset(kept);
}

void m012DeleteSubset() {
  gCurrentProcName = "m012DeleteSubset";
  const int16_t k = selectedSubset();
  CubeHeaderRecord& h = gCube.Header;
  // The index set goes first, while k still names this subset; after the rows are closed up k
  // would be the next one.
  if (gCube.Subsets.at(k).Kind == 4) m037DeleteIndexSet(k);
  gCurrentProcName = "m012DeleteSubset";
  const int16_t count = h.SubsetCount;
  // Rows are moved down in rising order, so each target has already been copied or is the deleted
  // row itself.
  for (int16_t i = int16_t(k + 1); i <= count; ++i) {
    gCube.SubsetValueStrings(i - 1) = std::move(gCube.SubsetValueStrings(i));
    gCube.SubsetNames(i - 1) = std::move(gCube.SubsetNames(i));
    gCube.Subsets(i - 1) = gCube.Subsets(i);
  }
  const int16_t s = int16_t(count - 1);
  gCube.SubsetValueStrings.ReDimPreserve(1, s);
  gCube.SubsetNames.ReDimPreserve(1, s);
  gCube.Subsets.ReDimPreserve(1, s);
  // The count has to be lowered before lowerSubsetNumbersAbove, which loops up to it over the
  // shortened arrays.
  h.SubsetCount = s;
  lowerSubsetNumbersAbove(k);
  // The last remaining subset becomes the selected one, whichever was deleted. The procedure
  // called next can therefore rely on a valid selection and finished numbers.
  setSelectedSubset(s);
  if (gSubsetDeletedProcedure) gSubsetDeletedProcedure();
}

std::string subsetDefinitionText(const CubeRecord& cube, int16_t subset) {
  if (!cube.Subsets.inRange(subset) || !cube.SubsetValueStrings.inRange(subset)) return {};
  // The description unpacks the values through the working buffers, which a definition window
  // may hold as the user's pending choice: they are put back as they were, on every way out.
  struct WorkingValuesKept {
    std::string packed = gPackedValueString, procedure = gCurrentProcName;
    int32_t count = gSubsetValueCount;
    VbArray<std::string> values = gSubsetValues;
    ~WorkingValuesKept() {
      gPackedValueString = std::move(packed);
      gCurrentProcName = std::move(procedure);
      gSubsetValueCount = count;
      gSubsetValues = std::move(values);
    }
  } kept;
  std::string text;
  // m012BuildSubsetDesc takes the values of an atomic subset from this buffer and not from the
  // cube it is given, so they are loaded first.
  gPackedValueString = cube.SubsetValueStrings(subset);
  // The text only names a removed subset in a notice of a store that has already written: a
  // definition it cannot describe is named by its number alone, never a failure of the store.
  try {
    m012BuildSubsetDesc(cube, cube.Subsets(subset), text);
  } catch (const RuntimeError&) {
    text.clear();
  }
  return Trim(text);
}

void installSubsetDefinitionTexts() { gSubsetDefinitionText = &subsetDefinitionText; }

std::string boxBoundText(const CubeRecord& cube, int16_t measure, float bound, BoundSide side, std::string usual) {
  float shown = 0;
  // The usual text stays only if it reads back as exactly the same number. A rounded one such as
  // 2.3 for 2.34 goes on to the search for a text that keeps the same records.
  if (readFormattedNumber(usual, shown) && shown == bound) return usual;
  if (!cube.MeasureValues.inRange(1, measure)) return usual;
  // The data values next to the cut: a lower bound keeps v >= bound, an upper one v <= bound.
  float below = -std::numeric_limits<float>::infinity();
  float above = std::numeric_limits<float>::infinity();
  const float* values = cube.MeasureValues.column(measure);
  const int32_t n = cube.MeasureValues.UBound(1) - cube.MeasureValues.LBound(1) + 1;
  for (int32_t r = 0; r < n; ++r) {
    const float v = values[r];
    if (!isDataValue(v)) continue;
    // A value equal to the bound is kept by either side, but lands differently. With bound 2.5 and
    // values 1, 2.5 and 4, a lower bound gives below = 1 and above = 2.5, an upper bound below =
    // 2.5 and above = 4. An infinity remains where no data lies on that side.
    const bool overTheCut = side == BoundSide::Lower ? v >= bound : v > bound;
    if (overTheCut) {
      if (v < above) above = v;
    } else if (v > below) {
      below = v;
    }
  }
  return boundTextMakingTheCut(bound, side, below, above, std::move(usual));
}

void m012BuildSubsetDesc(const CubeRecord& cube, const SubsetRecord& subset, std::string& text) {
  gCurrentProcName = "m012BuildSubsetDesc";
  // Cleared first, so an unknown Kind or RegionType gives an empty text.
  text.clear();
  switch (subset.Kind) {
    case 0:
      text = "Universal Set";
      return;
    case 1: {
      const bool hasDimensions = cube.Header.DimensionCount > 0;
      bool quoted = false;
      if (subset.AtomicClass == 1) {
        // In a cube without dimensions the field name stays empty, and no dimension array is read.
        if (hasDimensions) {
          text = cube.DimensionNames.at(subset.AtomicDimension);
          quoted = cube.DimensionDataTypes.at(subset.AtomicDimension) != 0;
        }
      } else {
        text = cube.MeasureNames.at(subset.AtomicMeasure);
      }
      // The count is set before unpacking because m012UnPackSubsetValueString works on the shared
      // buffers. The caller must have put this subset's packed values in gPackedValueString, or
      // another subset's values would be shown.
      gSubsetValueCount = subset.AtomicValueCount;
      m012UnPackSubsetValueString();
      auto value = [&](int32_t i) {
        const std::string& v = gSubsetValues.at(i);
        return quoted ? "\"" + v + "\"" : v;
      };
      switch (subset.AtomicOperator) {
        case 0: {
          text += "  IN  ";
          // At most five values are listed: seven of them give the first five followed by ",
          // etc.".
          const int32_t shown = std::min<int32_t>(gSubsetValueCount, 5);
          for (int32_t i = 1; i <= shown; ++i) text += (i > 1 ? ", " : "") + value(i);
          if (gSubsetValueCount > 5) text += ", etc.";
          break;
        }
        case 1:
          text += "  BETWEEN  " + value(1) + " AND " + value(2);
          break;
        case 2:
          // Strict tests, so the description says so rather than " <= ".
          text += " < " + value(1);
          break;
        // Any operator other than 0, 1 and 2 is worded as a strict greater-than.
        default:
          text += " > " + value(1);
          break;
      }
      if (subset.AtomicNot == 1) text = "NOT{" + text + "}";
      return;
    }
    case 2: {
      auto operand = [&](int16_t number) {
        const std::string& name = cube.SubsetNames.at(number);
        // A name given by the user takes precedence over prefix and identifier. The operands are
        // looked up in the cube passed in, so this also works for a cube that is not the open one.
        return name.empty() ? shortName(cube.Subsets.at(number)) : name;
      };
      text = "{" + operand(subset.BooleanLeft) + "}" +
             (subset.BooleanOperator == 0 ? "  AND  " : "  OR  ") + "{" +
             operand(subset.BooleanRight) + "}";
      if (subset.BooleanNot == 1) text = "NOT{" + text + "}";
      return;
    }
    case 3: {
      auto axis = [&](int16_t measure, float low, float high, bool shortNumbers) {
        std::string lo = singleToText(low);
        std::string hi = singleToText(high);
        if (shortNumbers) {
          m001FormatNumber(low, lo);
          m001FormatNumber(high, hi);
        }
        // Either way of writing the number may round it, so each bound goes through boxBoundText,
        // which replaces a text that would not keep the same records.
        lo = boxBoundText(cube, measure, low, BoundSide::Lower, std::move(lo));
        hi = boxBoundText(cube, measure, high, BoundSide::Upper, std::move(hi));
        return lo + " <= " + cube.MeasureNames.at(measure) + " <= " + hi;
      };
      if (subset.RegionType == 1) {
        text = axis(subset.RegionXMeasure, subset.RegionXLow, subset.RegionXHigh, false);
      } else if (subset.RegionType == 2) {
        text = "{" + axis(subset.RegionXMeasure, subset.RegionXLow, subset.RegionXHigh, true) +
               "} AND {" + axis(subset.RegionYMeasure, subset.RegionYLow, subset.RegionYHigh, false) +
               "}";
      } else if (subset.RegionType == 3) {
        text = "{" + axis(subset.RegionXMeasure, subset.RegionXLow, subset.RegionXHigh, false) +
               "} AND {" + axis(subset.RegionYMeasure, subset.RegionYLow, subset.RegionYHigh, false) +
               "} AND {" + axis(subset.RegionZMeasure, subset.RegionZLow, subset.RegionZHigh, false) +
               "}";
      }
      return;
    }
    case 4:
      text = "Using Single Sunflower Plot";
      return;
    default:
      return;
  }
}

void m012BuildBooleanDescription(const SubsetRecord& subset, std::string& text) {
  gCurrentProcName = "m012BuildBooleanDescription";
  // Operands appear by prefix and identifier even where they have names, and are looked up in the
  // open cube, unlike in m012BuildSubsetDesc.
  text = "(" + shortName(gCube.Subsets.at(subset.BooleanLeft)) + ")" +
         (subset.BooleanOperator == 0 ? "  AND  " : "  OR  ") + "(" +
         shortName(gCube.Subsets.at(subset.BooleanRight)) + ")";
  if (subset.BooleanNot == 1) text = "NOT ( " + text + " )";
}
