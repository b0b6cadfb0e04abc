#include "subsets/plot_data_arrays.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "brushing/separation_defaults.h"
#include "brushing/separation_show.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "shell/error_state.h"
#include "shell/progress.h"
#include "subsets/plot_view.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list_state.h"

int16_t gPlotXReversed = 0;
int16_t gPlotYReversed = 0;
VbArray<int32_t> gPlotRecordNumbers;
VbArray<float> gPlotXValues;
VbArray<float> gPlotYValues;
int32_t gPlotPointCount = 0;
VbArray<int16_t> gRecordSeparationSlots;
VbArray<int32_t> gXJitterPointIndexes;
VbArray<int32_t> gYJitterPointIndexes;
float gPlotXMin = 0, gPlotXMax = 0, gPlotXSpan = 0;
float gPlotYMin = 0, gPlotYMax = 0, gPlotYSpan = 0;
float gSubsetXMin = 0, gSubsetXMax = 0, gSubsetYMin = 0, gSubsetYMax = 0;
float gPlottedXMin = 0, gPlottedXMax = 0, gPlottedYMin = 0, gPlottedYMax = 0;
int16_t gPlotJitterX = 0;
int16_t gPlotJitterY = 0;
void (*gPlotJitterProcedure)() = nullptr;

namespace {

// Whether gRecordSeparationSlots may hold a slot other than 0. Clearing the record-sized array
// costs a write over the whole cube; a matrix builds once per cell, so with nothing separated it
// would clear an array that is already clear, cell after cell.
bool gSlotsMayBeSet = true;

// 1..n, every element zero; the block is reused when it already has that size.
template <typename T>
void sizeCleared(VbArray<T>& a, int32_t n) {
  if (a.IsAllocated() && a.LBound() == 1 && a.UBound() == n) {
    std::fill(a.begin(), a.end(), T{});
  } else {
    a.ReDim(1, n);
  }
}

// 1..n for arrays read only up to a count that the build sets.
template <typename T>
void sizeForPoints(VbArray<T>& a, int32_t n) {
  if (!(a.IsAllocated() && a.LBound() == 1 && a.UBound() == n)) a.ReDimForOverwrite(1, n);
}

// Everything one build needs to judge a record, read once before the loop.
struct PointFilter {
  const float* xs = nullptr;
  const float* ys = nullptr;
  bool xReduced = false, yReduced = false;
  float xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
  const int32_t* separationValues = nullptr;  // value number of each record, null = no slots
  std::vector<int16_t> slotOf;                // value number -> first separation slot
  const int32_t* cellValues = nullptr;        // separation array: value number of each record
  int32_t cellValue = 0;

  explicit PointFilter(PlotMeasures measures) {
    const int16_t mx = measures.x;
    const int16_t my = measures.y;
    xs = gCube.MeasureValues.column(mx);
    ys = gCube.MeasureValues.column(my);
    xReduced = gCube.MeasureRangeReduced.at(mx) != 0;
    yReduced = gCube.MeasureRangeReduced.at(my) != 0;
    xLow = gCube.MeasureReducedMinimums(mx);
    xHigh = gCube.MeasureReducedMaximums(mx);
    yLow = gCube.MeasureReducedMinimums(my);
    yHigh = gCube.MeasureReducedMaximums(my);
    // A dimension in use that the cube does not have (none chosen yet, or one left from the cube
    // open before) separates nothing: its column would lie outside the value numbers.
    const int16_t separation = separationDimensionInUse();
    if (dimensionCount() != 0 && separationInUse().ValueCount != 0 && gCube.RecordValueNumbers.inRange(1, separation)) {
      separationValues = gCube.RecordValueNumbers.column(separation);
      const int32_t labels = gCube.ValueLabels.UBound(1);
      slotOf.assign(size_t(labels) + 1, 0);
      for (int32_t v = 1; v <= labels; ++v) {
        int16_t slot = 0;
        m013FindSeparationSlot(v, slot);
        slotOf[size_t(v)] = slot;
      }
    }
  }

  int16_t slotOfRecord(int32_t r) const {
    if (separationValues == nullptr) return 0;
    const int32_t v = separationValues[r - 1];
    return v > 0 && size_t(v) < slotOf.size() ? slotOf[size_t(v)] : 0;
  }
};

// The smallest and largest data value of each measure over the record list (scale mode 1).
// Without branches: a missing or invalid value is replaced by one that moves neither bound.
struct SubsetRange {
  float xMin = kInvalidValue, xMax = kMissingValue, yMin = kInvalidValue, yMax = kMissingValue;
  void widen(float x, float y) {
    const bool xData = isDataValue(x);
    const bool yData = isDataValue(y);
    xMin = std::min(xMin, xData ? x : kInvalidValue);
    xMax = std::max(xMax, xData ? x : kMissingValue);
    yMin = std::min(yMin, yData ? y : kInvalidValue);
    yMax = std::max(yMax, yData ? y : kMissingValue);
  }
  void store() const {
    gSubsetXMin = xMin;
    gSubsetXMax = xMax;
    gSubsetYMin = yMin;
    gSubsetYMax = yMax;
  }
};

void startPlottedRange() {
  gPlottedXMin = gPlottedYMin = kInvalidValue;
  gPlottedXMax = gPlottedYMax = kMissingValue;
}

void widenPlottedRange(float x, float y) {
  if (y < gPlottedYMin) gPlottedYMin = y;
  if (y > gPlottedYMax) gPlottedYMax = y;
  if (x < gPlottedXMin) gPlottedXMin = x;
  if (x > gPlottedXMax) gPlottedXMax = x;
}

// Appends the plot's points straight into the three point arrays, counting in a local that goes
// to gPlotPointCount when the build ends: the loop runs once per active record.
class PointSink {
public:
  PointSink()
      : m_records(gPlotRecordNumbers.data()), m_xs(gPlotXValues.data()),
        m_ys(gPlotYValues.data()), m_capacity(gActiveRecordCount) {}
  ~PointSink() { gPlotPointCount = m_count; }
  void add(int32_t r, float x, float y) {
    if (m_count >= m_capacity) return;
    m_records[m_count] = r;
    m_xs[m_count] = x;
    m_ys[m_count] = y;
    ++m_count;
  }

private:
  int32_t* m_records;
  float* m_xs;
  float* m_ys;
  int32_t m_capacity;
  int32_t m_count = 0;
};

// The build of a plot with nothing separated and the scale of the data or the subset: every
// record with a data value on both axes (inside a reduced range) is a point. Without branches:
// each record is written at the next point and the count moves on only when it is kept, so a
// missing value among the records costs no mispredicted jump. The matrices build once per cell,
// a million records each time.
void keepDataPoints(const PointFilter& f, const int32_t* records, int32_t n, SubsetRange& found) {
  // Widened in a local: through the reference every record would store the four bounds.
  SubsetRange range = found;
  int32_t* outRecords = gPlotRecordNumbers.data();
  float* outXs = gPlotXValues.data();
  float* outYs = gPlotYValues.data();
  const float* xs = f.xs;
  const float* ys = f.ys;
  const bool xReduced = f.xReduced, yReduced = f.yReduced;
  const float xLow = f.xLow, xHigh = f.xHigh, yLow = f.yLow, yHigh = f.yHigh;
  int32_t count = 0;
  for (int32_t start = 0; start < n; start += 1000) {
    const int32_t end = std::min(n, start + 1000);
    for (int32_t j = start; j < end; ++j) {
      const int32_t r = records[j];
      const float x = xs[r - 1];
      const float y = ys[r - 1];
      range.widen(x, y);
      const bool xData = isDataValue(x);
      const bool yData = isDataValue(y);
      bool keep = xData & yData;
      if (xReduced) keep &= (x >= xLow) & (x <= xHigh);
      if (yReduced) keep &= (y >= yLow) & (y <= yHigh);
      // `count` never passes `j`, so the write stays inside the arrays sized to the list.
      outRecords[count] = r;
      outXs[count] = x;
      outYs[count] = y;
      count += keep ? 1 : 0;
    }
    if (end % 1000 == 0) {
      showProcessingProgress(end, n);
      if (gCancelRequested == 1) break;
    }
  }
  found = range;
  gPlotPointCount = count;
}

void axisRange(int16_t measure, float subsetMin, float subsetMax, float plottedMin,
               float plottedMax, float& low, float& high, float& span) {
  if (gCube.MeasureRangeReduced.at(measure) != 0) {
    low = gCube.MeasureReducedMinimums(measure);
    high = gCube.MeasureReducedMaximums(measure);
  } else if (scaleModeInUse() == 0) {
    low = gCube.MeasureMinimums(measure);
    high = gCube.MeasureMaximums(measure);
  } else if (scaleModeInUse() == 1) {
    low = subsetMin;
    high = subsetMax;
  } else {
    low = plottedMin;
    high = plottedMax;
  }
  span = (high == kMissingValue && low == kInvalidValue) ? 0.0f : drawableSpan(low, high);
}

}  // namespace

void noteRecordSeparationSlotsWritten() { gSlotsMayBeSet = true; }

void m013FindSeparationSlot(int32_t valueNumber, int16_t& slot) {
  slot = 0;
  for (int16_t s = 1; s <= separationInUse().ValueCount && s <= 9; ++s) {
    if (separationInUse().ValueNumbers(s) == valueNumber) {
      slot = s;
      return;
    }
  }
}

void m013GetPlotMinMax(PlotMeasures measures) {
  gCurrentProcName = "m013GetPlotMinMax";
  const float* xs = gCube.MeasureValues.column(measures.x);
  const float* ys = gCube.MeasureValues.column(measures.y);
  const int32_t* list = gActiveRecordNumbers.data();
  SubsetRange range;
  for (int32_t j = 0; j < gActiveRecordCount; ++j) {
    const int32_t r = list[j];
    range.widen(xs[r - 1], ys[r - 1]);
  }
  range.store();
}

void m013BuildXXXDataArrays(const PlotDataInputs& inputs) {
  gCurrentProcName = "m013BuildXXXDataArrays";
  gPlotPointCount = 0;
  const PointFilter f(inputs.measures);
  startPlottedRange();
  showProcessingStatus1(" Build Data Arrays");
  const bool separationArray = gPlotView == PlotView::SeparationArray;
  const int32_t* cellValues = nullptr;
  int32_t cellValue = 0;
  if (separationArray) {
    cellValues = gCube.RecordValueNumbers.column(separationDimensionInUse());
    cellValue = gSeparationArrayCellValue;
  }
  const bool hideOthers =
      separationInUse().ValueCount > 0 && !separationArray && inputs.showOthersOption == 1;
  // Solo is forced off while nothing is separated (the inputs come with it off then).
  const bool soloOff = inputs.showSoloOption == 1;
  const bool plotScale = scaleModeInUse() == 2;
  const bool othersNeverCount =
      dimensionCount() != 0 && separationInUse().ValueCount != 0 && inputs.showOthersOption != 0;
  int16_t* slots = gRecordSeparationSlots.data();
  if (f.separationValues != nullptr) gSlotsMayBeSet = true;
  const int32_t* records = gActiveRecordNumbers.data();
  // The subset's range (scale mode 1) is found on the way, as m013GetPlotMinMax finds it.
  SubsetRange range;
  const int32_t n = gActiveRecordCount;
  if (cellValues == nullptr && f.separationValues == nullptr && !hideOthers && !plotScale) {
    keepDataPoints(f, records, n, range);
    range.store();
    return;
  }
  PointSink points;
  for (int32_t j = 1; j <= n; ++j) {
    const int32_t r = records[j - 1];
    const float x = f.xs[r - 1];
    const float y = f.ys[r - 1];
    range.widen(x, y);
    const bool xData = isDataValue(x);
    const bool yData = isDataValue(y);
    bool keep = xData & yData;
    if (keep && cellValues != nullptr) keep = cellValues[r - 1] == cellValue;
    if (keep && f.xReduced) keep = x >= f.xLow && x <= f.xHigh;
    if (keep && f.yReduced) keep = y >= f.yLow && y <= f.yHigh;
    if (keep) {
      const int16_t slot = f.slotOfRecord(r);
      if (slot != 0) slots[r - 1] = slot;
      if (!(hideOthers && slot == 0)) {
        points.add(r, x, y);
        if (plotScale) {
          const bool solo = soloOff || slot == separationInUse().SelectedSlot;
          bool counts = solo;
          if (othersNeverCount) counts = separationArray || (slot != 0 && solo);
          if (counts) widenPlottedRange(x, y);
        }
      }
    }
    if (j % 1000 == 0) {
      showProcessingProgress(j, n);
      if (gCancelRequested == 1) break;
    }
  }
  range.store();
}

void m013BuildXXXDataArrays2(const PlotDataInputs& inputs) {
  gCurrentProcName = "m013BuildXXXDataArrays2";
  gPlotPointCount = 0;
  const PointFilter f(inputs.measures);
  startPlottedRange();
  showProcessingStatus1(" Build Data Arrays");
  const int16_t s = currentZSliceInUse();
  const bool hideOthers = separationInUse().ValueCount > 0 && inputs.showOthersOption == 1;
  const bool soloOff = inputs.showSoloOption == 1;
  const bool othersNeverCount =
      dimensionCount() != 0 && separationInUse().ValueCount != 0 && inputs.showOthersOption != 0;
  int16_t* slots = gRecordSeparationSlots.data();
  if (f.separationValues != nullptr) gSlotsMayBeSet = true;
  const int32_t total = gActiveRecordCount;
  int32_t seen = 0;
  bool cancelled = false;
  PointSink points;
  auto take = [&](int32_t r) {
    const float x = f.xs[r - 1];
    const float y = f.ys[r - 1];
    bool keep = isDataValue(x) && isDataValue(y);
    if (keep && f.xReduced) keep = x >= f.xLow && x <= f.xHigh;
    if (keep && f.yReduced) keep = y >= f.yLow && y <= f.yHigh;
    if (keep) {
      const int16_t slot = f.slotOfRecord(r);
      if (slot != 0) slots[r - 1] = slot;
      if (!(hideOthers && slot == 0)) {
        points.add(r, x, y);
        if (scaleModeInUse() == 2) {
          bool counts = soloOff || slot == separationInUse().SelectedSlot;
          if (othersNeverCount && slot == 0) counts = false;
          if (counts) widenPlottedRange(x, y);
        }
      }
    }
    seen += 1;
    if (seen % 1000 == 0) {
      showProcessingProgress(seen, total);
      if (gCancelRequested == 1) cancelled = true;
    }
  };
  if (zSliceModeInUse() == 1) {
    int32_t first = 0, last = 0;
    zSliceSortedPositions(s, first, last);
    for (int32_t p = first; p <= last && !cancelled; ++p) take(gZSortedRecords(p));
  } else {
    // The slice's range in locals: the loop passes every record of the list once per slice
    // drawn (36 times for a full slice array), and takes few of them.
    const ZSliceMembers slice(s);
    const float low = slice.low(), high = slice.high();
    const bool marksInside = slice.marksInside();
    const float* zs = gCube.MeasureValues.column(gCube.Header.ZSpace.ZMeasure);
    const int32_t* records = gActiveRecordNumbers.data();
    for (int32_t j = 0; j < total && !cancelled; ++j) {
      const int32_t r = records[j];
      const float z = zs[r - 1];
      if (low <= z && z <= high && (!marksInside || isDataValue(z))) take(r);
    }
  }
}

PlotDataInputs plotDataInputsOfView(PlotMeasures measures) {
  const SeparationShowBlock shown = separationShowOfView();
  return {measures, shown.ShowSoloOption, shown.ShowOthersOption};
}

void m013BuildDataArrays(int16_t mode, const PlotDataInputs& inputs) {
  const PlotMeasures measures = inputs.measures;
  gCurrentProcName = "m013BuildDataArrays";
  const int32_t n = gActiveRecordCount;
  sizeForPoints(gPlotRecordNumbers, n);
  sizeForPoints(gPlotXValues, n);
  sizeForPoints(gPlotYValues, n);
  const int32_t records = recordCount();
  if (gSlotsMayBeSet || !(gRecordSeparationSlots.IsAllocated() && gRecordSeparationSlots.LBound() == 1 &&
                          gRecordSeparationSlots.UBound() == records)) {
    sizeCleared(gRecordSeparationSlots, records);
    gSlotsMayBeSet = false;
  }
  // The jitter indexes are made by the jitter, only for an axis it jitters: a record-sized array
  // for each axis of every plot would hold memory that nothing reads.
  if (mode == 0 || (gPlotView == PlotView::ZSpaceExploration && gXYPlaneScope == 1)) {
    m013BuildXXXDataArrays(inputs);  // finds the subset's range itself
  } else {
    if (scaleModeInUse() == 1) m013GetPlotMinMax(measures);
    m013BuildXXXDataArrays2(inputs);
  }
  gCurrentProcName = "m013BuildDataArrays";
  if (gCancelRequested == 1) return;
  axisRange(measures.x, gSubsetXMin, gSubsetXMax, gPlottedXMin, gPlottedXMax, gPlotXMin,
            gPlotXMax, gPlotXSpan);
  axisRange(measures.y, gSubsetYMin, gSubsetYMax, gPlottedYMin, gPlottedYMax, gPlotYMin,
            gPlotYMax, gPlotYSpan);
  // Whether this build jittered an axis: the brushed records read the jitter indexes only then.
  gPlotJitterX = 0;
  gPlotJitterY = 0;
  if (gPlotPointCount != 0 && gPlotView != PlotView::PartitionMeasures) {
    gPlotJitterX = gCube.MeasureJitter.at(measures.x);
    gPlotJitterY = gCube.MeasureJitter.at(measures.y);
    if (gPlotJitterProcedure) gPlotJitterProcedure();
  }
}

void swapPlotDataAxes() {
  std::swap(gPlotXReversed, gPlotYReversed);
  std::swap(gPlotXValues, gPlotYValues);
  std::swap(gXJitterPointIndexes, gYJitterPointIndexes);
  std::swap(gPlotXMin, gPlotYMin);
  std::swap(gPlotXMax, gPlotYMax);
  std::swap(gPlotXSpan, gPlotYSpan);
  std::swap(gSubsetXMin, gSubsetYMin);
  std::swap(gSubsetXMax, gSubsetYMax);
  std::swap(gPlottedXMin, gPlottedYMin);
  std::swap(gPlottedXMax, gPlottedYMax);
  std::swap(gPlotJitterX, gPlotJitterY);
}

void releasePlotDataArrays() {
  gPlotRecordNumbers.Erase();
  gPlotXValues.Erase();
  gPlotYValues.Erase();
  gPlotPointCount = 0;
  gRecordSeparationSlots.Erase();
  gSlotsMayBeSet = true;
  gXJitterPointIndexes.Erase();
  gYJitterPointIndexes.Erase();
}
