#include "measures/measure_removal.h"

#include <algorithm>
#include <cstring>

#include "cube/cube_events.h"
#include "cube/cube_record.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/measure_renumbering.h"
#include "measures/defined_measure.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/matrix/scatter_matrix_settings.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/scatter/double_plot_state.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/zspace/zspace_settings.h"
#include "shell/error_state.h"
#include "shell/processing_progress.h"
#include "subsets/dimension_dependencies.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"

VbArray<int16_t> gDependentSlides;
int16_t gDependentSlideCount = 0;

namespace {

// Puts `value` at position count + 1, growing the list by blocks of 100.
template <typename T>
void removalAppend(VbArray<T>& list, int16_t& count, T value) {
  const int32_t next = int32_t(count) + 1;
  if (!list.IsAllocated() || list.UBound() < next) list.ReDimPreserve(1, next + 99);
  list(next) = std::move(value);
  count = int16_t(next);
}

std::string removalSubsetLabel(int16_t subset) {
  const SubsetRecord& s = gCube.Subsets.at(subset);
  return m031GetSubsetPrefix(s) + vbFormat(s.Id, "###0");
}

bool removalSubsetTests(const SubsetRecord& s, int16_t m) {
  if (s.Kind == 1) return s.AtomicMeasure == m;
  if (s.Kind != 3) return false;
  if (s.RegionXMeasure == m) return true;
  if (s.RegionType >= 2 && s.RegionYMeasure == m) return true;
  return s.RegionType >= 3 && s.RegionZMeasure == m;
}

template <size_t N>
bool removalListHas(const HeaderArray<int16_t, N>& list, int16_t count, int16_t m) {
  const int32_t n = std::clamp<int32_t>(count, 0, int32_t(N));
  for (int32_t i = 1; i <= n; ++i)
    if (list(i) == m) return true;
  return false;
}

}  // namespace

void m023RenumberMeasureReference(int16_t& value, int16_t removed, int16_t oldCount) {
  renumberMeasureAfterRemoval(value, removed, oldCount);
}

namespace {

// Each block's owner renumbers its own measures.
void renumberHeaderMeasures(CubeHeaderRecord& h, const MeasureRenumbering& r) {
  renumberMeasureChoices(h.Choices, r);
  renumberDoublePlotMeasures(h.DoublePlotMeasures, r);
  renumberQuantileMeasure(h.Quantile, r);
  renumberZSpaceMeasures(h.ZSpace, r);
  renumberDiagramPreviousMeasures(h.Diagrams, r);
  renumberPlotArrayMeasures(h.PlotArray, r);
  renumberScatterMatrixMeasures(h.ScatterMatrix, r);
  renumberSunflowerMatrixMeasures(h.Sunflower, r);
  renumberQuantileArrayMeasures(h.QuantileArrays, r);
}

}  // namespace

void m023RenumberHeaderMeasures(CubeHeaderRecord& h, int16_t removed, int16_t oldCount) {
  renumberHeaderMeasures(h, MeasureRenumbering::removal(removed, oldCount));
}

void m023MoveHeaderMeasures(CubeHeaderRecord& h, int16_t from, int16_t by) {
  renumberHeaderMeasures(h, MeasureRenumbering::insertion(from, by));
}

void m023RenumberSlideMeasures(SlideRecord& slide, int16_t removed, int16_t oldCount) {
  m023RenumberHeaderMeasures(slide.Header, removed, oldCount);
}

void m023GetDependentSubsets(int16_t& measure) {
  gCurrentProcName = "m023GetDependentSubsets";
  gDependentAtomicCount = 0;
  int16_t names = 0;
  for (int16_t s = 1; s <= gCube.Header.SubsetCount; ++s) {
    if (!removalSubsetTests(gCube.Subsets.at(s), measure)) continue;
    removalAppend(gDependentAtomicNames, names, removalSubsetLabel(s));
    removalAppend(gDependentAtomicSubsets, gDependentAtomicCount, s);
    removalAppend(gRemovalSubsets, gRemovalSubsetCount, s);
  }
}

bool m023HeaderShowsMeasure(const CubeHeaderRecord& h, int16_t m) {
  const int16_t singles[] = {h.Choices.BaseMeasure, h.Choices.FixedMeasure, h.Choices.RunningMeasure,
                             h.DoublePlotMeasures.DoubleScatterLeftXMeasure, h.DoublePlotMeasures.DoubleScatterLeftYMeasure,
                             h.DoublePlotMeasures.DoubleScatterRightXMeasure, h.DoublePlotMeasures.DoubleScatterRightYMeasure,
                             h.ZSpace.ZMeasure, h.ZSpace.ZSpaceXMeasure, h.ZSpace.ZSpaceYMeasure};
  bool depends = std::find(std::begin(singles), std::end(singles), m) != std::end(singles);
  depends = depends || removalListHas(h.ScatterMatrix.MatrixMeasures, h.ScatterMatrix.MatrixMeasureCount, m) ||
            removalListHas(h.Sunflower.SunflowerMatrixMeasures, h.Sunflower.SunflowerMatrixMeasureCount, m) ||
            removalListHas(h.PlotArray.PlotArrayMeasures, h.PlotArray.PlotArrayMeasureCount, m) ||
            removalListHas(h.PlotArray.FreePlotXMeasures, h.PlotArray.FreePlotCount, m) ||
            removalListHas(h.PlotArray.FreePlotYMeasures, h.PlotArray.FreePlotCount, m) ||
            removalListHas(h.QuantileArrays.QuantileArrayMeasures, h.QuantileArrays.QuantileArrayMeasureCount, m);
  return depends;
}

void m023GetDependentSlides(const CubeHeaderRecord& h, int16_t& slide, const std::string& description) {
  if (!m023HeaderShowsMeasure(h, gFunctionsSelectedMeasure)) return;
  removalAppend(gDependencyTexts, gDependencyCount,
                "Slide " + vbFormat(slide, "###0") + " [" + description + "]");
  removalAppend(gDependentSlides, gDependentSlideCount, slide);
}

void m023BuildDependencyList() {
  gCurrentProcName = "m023BuildDependencyList";
  gDependencyCount = 0;
  gRemovalSubsetCount = 0;
  int16_t m = gFunctionsSelectedMeasure;
  m023GetDependentSubsets(m);
  if (gDependentAtomicCount > 0) {
    for (int16_t i = 1; i <= gDependentAtomicCount; ++i)
      removalAppend(gDependencyTexts, gDependencyCount, "Atomic Subset \"" + gDependentAtomicNames(i) + "\"");
    m023GetDependentBooleanSubsets();
  }
  gCurrentProcName = "m023BuildDependencyList";
  gDependentSlideCount = 0;
  const int16_t slides = gCube.Header.SlideCount;
  for (int16_t j = 1; j <= slides && j <= gCube.Slides.UBound(); ++j) {
    const SlideRecord& s = gCube.Slides(j);
    int16_t number = j;
    m023GetDependentSlides(s.Header, number, Trim(s.Head.Description));
  }
}

void m023RemoveDependentAtomicSubsets() {
  gCurrentProcName = "m023RemoveDependentAtomicSubsets";
  const int16_t m = gFunctionsSelectedMeasure;
  const int16_t oldCount = measureCount();
  const int16_t count = gCube.Header.SubsetCount;
  std::vector<bool> dropped(size_t(count) + 1, false);
  for (int16_t i = 1; i <= gRemovalSubsetCount; ++i) {
    const int16_t s = gRemovalSubsets(i);
    if (s >= 1 && s <= count) dropped[size_t(s)] = true;
  }
  // The subsets kept name measures by number too.
  for (int16_t j = 1; j <= count; ++j) {
    if (dropped[size_t(j)]) continue;
    SubsetRecord& s = gCube.Subsets(j);
    if (s.Kind == 1 && s.AtomicMeasure != 0) m023RenumberMeasureReference(s.AtomicMeasure, m, oldCount);
    if (s.Kind == 3) {
      m023RenumberMeasureReference(s.RegionXMeasure, m, oldCount);
      if (s.RegionType >= 2) m023RenumberMeasureReference(s.RegionYMeasure, m, oldCount);
      if (s.RegionType >= 3) m023RenumberMeasureReference(s.RegionZMeasure, m, oldCount);
    }
  }
  removeCubeSubsets(dropped);
}

void m023RemoveDependentSlides() {
  gCurrentProcName = "m023RemoveDependentSlides";
  CubeHeaderRecord& h = gCube.Header;
  const int16_t n = h.SlideCount;
  if (n == 0) return;
  const int16_t m = gFunctionsSelectedMeasure;
  const int16_t oldCount = measureCount();
  int16_t kept = 0;
  for (int16_t j = 1; j <= n; ++j) {
    bool drop = false;
    for (int16_t i = 1; i <= gDependentSlideCount; ++i) drop = drop || gDependentSlides(i) == j;
    if (drop) continue;
    SlideRecord s = gCube.Slides(j);
    m023RenumberSlideMeasures(s, m, oldCount);
    gCube.Slides(++kept) = std::move(s);
  }
  if (kept > 0) gCube.Slides.ReDimPreserve(1, kept);
  else gCube.Slides.Erase();
  h.SlideCount = kept;
}

void m023RemoveMeasureDependents() {
  gCurrentProcName = "m023RemoveMeasureDependents";
  m023RenumberHeaderMeasures(gCube.Header, gFunctionsSelectedMeasure, measureCount());
  m023RemoveDependentAtomicSubsets();
  m023RemoveDependentSlides();
}

void m023LockedRemoveFMeasure() {
  gCurrentProcName = "m023LockedRemoveFMeasure";
  m001SetProcessingTitle(" Remove Measure from Cube");
  m001SetProcessingStep(" Remove values . . .");
  CubeRecord& c = gCube;
  const int16_t m = gFunctionsSelectedMeasure;
  const int16_t l = measureCount();
  const int16_t k = int16_t(l - 1);
  const std::string removed = c.MeasureNames(m);
  auto shift = [&](auto& a) {
    for (int16_t i = m; i <= l - 1; ++i) a(i) = std::move(a(i + 1));
    a.ReDimPreserve(1, std::max<int16_t>(k, 1));
  };
  shift(c.MeasureMinimums);
  shift(c.MeasureMaximums);
  shift(c.MeasureReversed);
  shift(c.MeasureRangeReduced);
  shift(c.MeasureReducedMinimums);
  shift(c.MeasureReducedMaximums);
  shift(c.MeasureJitter);
  shift(c.MeasureNames);
  shift(c.MeasureDescriptions);
  shift(c.MeasureUnits);
  shift(c.MeasureScaleSpecs);
  shift(c.MeasureDataTypes);
  shift(c.SliceArrays);
  shift(c.MeasureFirstDates);
  shift(c.MeasureLastDates);
  // Records run fastest, so the columns after the removed one move down as one block.
  const int32_t n = std::max<int32_t>(recordCount(), 1);
  if (m < l) {
    float* to = &c.MeasureValues(1, m);
    const float* from = &c.MeasureValues(1, int16_t(m + 1));
    std::memmove(to, from, size_t(n) * size_t(l - m) * sizeof(float));
  }
  c.MeasureValues.ReDimPreserve(1, n, 1, std::max<int16_t>(k, 1));
  c.Header.MeasureCount = k;
  // The measures above the ones built with stay defined measures (tinted in the lists, removable).
  if (m <= c.Header.OriginalMeasureCount) --c.Header.OriginalMeasureCount;
  // The working copies of the renumbered header fields follow the header.
  runCopySettingsHooks(c.Header);
  m001SetProcessingStep(" Write Cube . . .");
  try {
    saveWholeCube();
  } catch (const CubeTakenFromFile&) {
    // Not removed (the user kept the other program's cube): the windows are made again from the
    // file, and the measure stays the user's choice where the file holds it (the other may have
    // renamed it, or moved it by a removal of its own); one the other removed leaves the first
    // chosen, as a fresh start chooses it.
    gFunctionsSelectedMeasure = 1;
    if (m <= measureCount() && gCube.MeasureNames(m) == removed) {
      gFunctionsSelectedMeasure = m;
    } else {
      bool named = false;
      for (int16_t i = 1; i <= measureCount(); ++i)
        if (gCube.MeasureNames(i) == removed) {
          gFunctionsSelectedMeasure = i;
          named = true;
        }
      // Renamed by the other, under its number still.
      if (!named && m <= measureCount() && m > gCube.Header.OriginalMeasureCount && measureCount() == l)
        gFunctionsSelectedMeasure = m;
    }
    throw;
  }
  // The measure before the one removed is the choice now, set once the store has ended: one that
  // took in another program's change hands the file's settings out anew (which starts the choice
  // at measure 1) before the windows are made again from the cube, and W105 and W107 made then
  // must show this choice. A merge keeps this program's measures in their order, the other's
  // new ones after them, so the number still names the measure the user had before the removed one.
  gFunctionsSelectedMeasure = int16_t(m - 1);
}
