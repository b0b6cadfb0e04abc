#pragma once
// The histogram of W68: the values of the quantile measure counted into equal intervals, the
// fitting of the window (or a metafile) to a whole number of bars, the frame, the bars and their
// labels, operation 6 that ties them together, and where a click or the bar markers fall.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

class DrawingTarget;
struct QuantileBlock;

extern int16_t gHistogramBinCount;           // bars; follows from the width, never chosen
extern VbArray<float> gHistogramValues;       // 1..n, in the order of the record list
extern int32_t gHistogramValueCount;
extern VbArray<float> gHistogramCounts;       // 0..bins; element k the values in bar k
extern float gHistogramMaxCount;              // the largest count, 0 when nothing was counted
// Which counting the bars describe: 0 when the histogram now shown came from no counting
// (empty subset, no values, cancelled, or only the frame drawn yet). Values that are all one
// value are counted too, all of them in one bar (histogramBarOfOneValue).
extern int16_t gHistogramCounted;

// The bar that holds every value when they are all one value: with no range there are no
// intervals to divide it into, so the one value stands in the middle of the value axis.
inline int16_t histogramBarOfOneValue(int16_t bins) { return int16_t((int32_t(bins) + 1) / 2); }

extern float gHistogramPicWidth, gHistogramPicHeight;  // twips, the picture drawn on
extern float gForm068WidthExtra;     // W68's outer less inner width, plus 120
extern float gHistogramPanelWidth;   // W68's base panel: picture + 120
extern float gHistogramDataLeft, gHistogramDataRight, gHistogramDataTop, gHistogramDataBottom;
extern float gHistogramDataWidth, gHistogramDataHeight;

constexpr float kForm068MinimumWidth = 5880;  // twips, W68 never narrower

// The window width asked for (twips) made the width that holds a whole number of bars.
void m014AdjustForm068Width(float& width);
// A clipboard export's width made the picture width actually drawn: the bar scaled to whole
// pixels (never below one), as many as fill the width, never narrower than the screen picture.
void m014AdjustForm068MetafileWidth(float& width);
// The frame and the bars take the quantile block they draw with as a value; operation 6 reads it
// from its owner once.
void m014DrawForm068Frame(DrawingTarget& target, const QuantileBlock& settings);
// Collects the measure's values of the current view and counts them into the bars. Whatever it
// finds, it leaves the count, minimum, maximum, range and median of these values (the median
// of one value is that value), never those of an earlier build.
void m014BuildHistogramData(int16_t measure);
// The bars, the value and count labels, the title and the median. Values without a range have
// their one value at both ends of the value axis, their one bar between them.
void m014DrawHistogram(DrawingTarget& target, const QuantileBlock& settings);
// Operation 6.
void m014LockedInitForm068(DrawingTarget& target);
// Why W68 cannot be exported now (the message the screen shows then), "" when it can.
std::string m014Form068ExportRefusal();

// The bar under (x, y) of W68's picture, 0 outside the data area.
int16_t m014HistogramBarAt(float x, float y);

// Where the bar markers go (twips): the band over W67's data area and the box over the bar.
struct BarMarkerPlaces {
  float quantileLeft, quantileTop, quantileWidth, quantileHeight;
  float histogramLeft, histogramTop, histogramWidth, histogramHeight;
  int32_t count;  // values in the selected bar
};
// Clamps gSelectedBar to the bar count and places both markers. False when no counting stands
// behind the histogram shown: no markers then.
bool m014BarMarkerPlaces(BarMarkerPlaces& places);
