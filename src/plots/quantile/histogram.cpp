/*
 * Counts the values of the measure in use into equal bars and draws them with labels, title and
 * median, on the window or a metafile. A width adjustment comes first: it fixes the bar width and
 * gHistogramBinCount, which the counting and the drawing both rely on. m014LockedInitForm068 then
 * draws the frame, which sets the data area, has the values collected and counted, and draws the
 * bars if the build left something drawable. These steps hand their results on through globals, so
 * their order matters. Click lookup, bar markers and the export refusal read the same globals
 * later, with gHistogramCounted telling whether a finished count stands behind them.
 */
#include "plots/quantile/histogram.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "brushing/colour_codes.h"
#include "cube/cube_state.h"
#include "drawing/drawing_interface.h"
#include "drawing/metafile_export.h"
#include "platform/runtime/format.h"
#include "plots/quantile/histogram_bars.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "shell/start_values.h"
#include "subsets/plot_view.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"

int16_t gHistogramBinCount = 1;
VbArray<float> gHistogramValues;
int32_t gHistogramValueCount = 0;
VbArray<float> gHistogramCounts;
float gHistogramMaxCount = 0;
int16_t gHistogramCounted = 0;
float gHistogramPicWidth = 0, gHistogramPicHeight = 0;
float gForm068WidthExtra = 0;
float gHistogramPanelWidth = 0;
float gHistogramDataLeft = 0, gHistogramDataRight = 0, gHistogramDataTop = 0, gHistogramDataBottom = 0;
float gHistogramDataWidth = 0, gHistogramDataHeight = 0;

namespace {
constexpr const char* kHistogramTooFewText = " Less than 2 valid data points: histogram cannot be drawn";
constexpr const char* kHistogramNoRangeText = " No range of data: histogram cannot be drawn";

float barPixelsOfOption() { return m014BarWidthPixels(quantileSettings().BarWidthOption); }

// The message goes through a hook that may be unset; without one the text is dropped.
void histogramMessage(const std::string& text, int32_t back, int32_t fore) {
  if (gForm068Message) gForm068Message(text, back, fore);
}

// The message the screen shows for the last build, "" when the histogram can be drawn.
std::string histogramRefusalOfBuild() {
  // A single value also has a range of 0, so the count is tested first and gives the more exact
  // reason.
  if (gHistogramValueCount < 2) return kHistogramTooFewText;
  if (gUnivariateRange == 0) return kHistogramNoRangeText;
  return {};
}
}  // namespace

// The room for bars is what remains after the window's extra, 120 for the panel, two borders of
// 195 and six gaps of 90. With an extra of 120 and bars of 60 twips, a request of 6000 leaves
// 4830, which holds 80 bars; the picture becomes 5730, the panel 5850 and the window 5970. The
// caller's width is overwritten with that result.
void m014AdjustForm068Width(float& width) {
  gCurrentProcName = "m014AdjustForm068Width";
  gUnivariateGap = 90;
  gUnivariateBorderWidth = 195;
  const float available = width - gForm068WidthExtra - 120 - 2 * 195 - 6 * 90;
  gBarWidthPixels = barPixelsOfOption();
  gBarWidthTwips = gBarWidthPixels * gTwipsPerPixel;
  int32_t n = std::max(int32_t(0), int32_t(std::floor(available / gBarWidthTwips)));
  // Rounding down can leave the window under its minimum or without a bar, so bars are added until
  // both conditions hold. In the example above 78 bars would give 5850, below 5880, and a 79th
  // brings it to 5910.
  for (;;) {
    gHistogramDataWidth = float(n) * gBarWidthTwips;
    gHistogramPicWidth = 6 * 90 + gHistogramDataWidth + 2 * 195;
    gHistogramPanelWidth = gHistogramPicWidth + 120;
    width = gHistogramPanelWidth + gForm068WidthExtra;
    if (width >= kForm068MinimumWidth && n >= 1) break;
    ++n;
  }
  // The bar count is a 16-bit global, hence the cap before the cast.
  gHistogramBinCount = int16_t(std::min(n, int32_t(32767)));
}

// Unlike the window's version this one leaves gUnivariateGap and gUnivariateBorderWidth alone and
// uses the values they hold on entry, so they must already suit the export. It changes the shared
// bar width and bar count, and with them the number of intervals the next build counts into.
void m014AdjustForm068MetafileWidth(float& width) {
  gCurrentProcName = "m014AdjustForm068MetafileWidth";
  const float scale = gOnScreenPlotWidth > 0 ? gMetafileWidth / gOnScreenPlotWidth : 1.0f;
  const float available = width - 2 * gUnivariateBorderWidth - 6 * gUnivariateGap;
  gBarWidthPixels = barPixelsOfOption();
  // The screen bar is enlarged by the ratio of metafile to screen width and then rounded to whole
  // pixels: 3 pixels at a ratio of 2 become 6, while at 0.1 the 0.3 would round to 0 and is lifted
  // to 1.
  const float scaledPixels = scale * (gBarWidthPixels * gTwipsPerPixel) / gTwipsPerPixel;
  // A bar narrower than one pixel would never widen the picture: one pixel is the least.
  const int32_t pixels = std::max(int32_t(1), m009Nearest(scaledPixels));
  gBarWidthTwips = float(pixels) * gTwipsPerPixel;
  int32_t n = std::max(int32_t(0), int32_t(std::floor(available / gBarWidthTwips)));
  for (;;) {
    gHistogramDataWidth = float(n) * gBarWidthTwips;
    gHistogramPicWidth = 6 * gUnivariateGap + gHistogramDataWidth + 2 * gUnivariateBorderWidth;
    width = gHistogramPicWidth;
    if (width >= gOnScreenPlotWidth && n >= 1) break;
    ++n;
  }
  gHistogramBinCount = int16_t(std::min(n, int32_t(32767)));
}

void m014DrawForm068Frame(DrawingTarget& t, const QuantileBlock& settings) {
  gCurrentProcName = "m014DrawForm068Frame";
  setUnivariatePlotFont(t);
  const int32_t back = univariateColour(settings.UnivariateBackColour);
  const int32_t fore = univariateColour(settings.UnivariateForeColour);
  const int32_t margin = univariateColour(settings.UnivariateMarginColour);
  const int32_t edge = univariateColour(settings.UnivariateEdgeColour);
  const float w = gHistogramPicWidth, h = gHistogramPicHeight;
  // A metafile gets its own white ground and grey outline before the frame is drawn over them.
  if (t.IsMetafile()) {
    m009SetFillColor(t, 0xFFFFFF);
    m009DrawSolidBox(t, 0, 0, w, h, 0xC0C0C0);
  }
  drawUnivariateFrame(t, w, h);
  const float gap = gUnivariateGap;
  m009SetFillColor(t, margin);
  m009DrawSolidBox(t, gUnivariateFrameLeft + gap, gUnivariateFrameTop + gap, gUnivariateFrameRight - gap,
                   gUnivariateFrameBottom - gap, edge);
  // The margin box lies one gap inside the frame and the data area two gaps inside it. Width and
  // height are taken anew from these edges, replacing the width that the fitting computed, and the
  // bars, clicks and markers all measure from them.
  gHistogramDataLeft = gUnivariateFrameLeft + 2 * gap;
  gHistogramDataTop = gUnivariateFrameTop + 2 * gap;
  gHistogramDataRight = gUnivariateFrameRight - 2 * gap;
  gHistogramDataBottom = gUnivariateFrameBottom - 2 * gap;
  gHistogramDataWidth = gHistogramDataRight - gHistogramDataLeft;
  gHistogramDataHeight = gHistogramDataBottom - gHistogramDataTop;
  m009SetFillColor(t, back);
  m009DrawSolidBox(t, gHistogramDataLeft, gHistogramDataTop, gHistogramDataRight, gHistogramDataBottom, fore);
}

void m014BuildHistogramData(int16_t measure) {
  gCurrentProcName = "m014BuildHistogramData";
  // Cleared at the start and set to 1 only where a count is complete, so an early return, a cancel
  // included, leaves the histogram marked as not counted.
  gHistogramCounted = 0;
  if (gActiveRecordCount == 0) {
    gHistogramValueCount = 0;
    return;
  }
  // The record count is the upper limit for the values; the filter may pass fewer, so n, not the
  // array's size, tells how many elements are valid.
  gHistogramValues.ReDimForOverwrite(1, gActiveRecordCount);
  const bool reduced = gCube.MeasureRangeReduced.at(measure) == 1;
  const UnivariateValueFilter filter = univariateViewFilter(measure, reduced);
  // Shifted back by one so that out[1] is the first element, matching the array's lower bound of
  // 1.
  float* out = gHistogramValues.data() - 1;
  int32_t n = 0;
  float lowest = 3.4e38f, highest = -3.4e38f;
  gHistogramValueCount = 0;
  m001SetProcessingStep(" Build Data Value Array . . .");
  UnivariateKeyBuckets buckets{};
  // Minimum, maximum and the key buckets for the median are gathered in the same pass that stores
  // the values, which saves reading them again. A false result means the user cancelled.
  const bool cancelled = !forEachUnivariateValue(filter, [&](float x) {
    if (x < lowest) lowest = x;
    if (x > highest) highest = x;
    out[++n] = x;
    countUnivariateKey(buckets, x);
  });
  gHistogramValueCount = n;
  gUnivariateMin = lowest;
  gUnivariateMax = highest;
  gUnivariateMedian = 0;
  // The range, the median and the bars are always this build's own: the cells of an array build
  // one after another, and what an earlier cell left must never be drawn as this one's.
  const int32_t bins = gHistogramBinCount;
  // This comes before the cancel test, so that even a cancelled build leaves a maximum of 0, at
  // which m014DrawHistogram draws nothing.
  gHistogramCounts.ReDim(0, bins);
  gHistogramMaxCount = 0;
  if (cancelled) return;
  if (n == 0) {
    gUnivariateRange = 0;
    return;
  }
  gUnivariateRange = gUnivariateMax - gUnivariateMin;
  if (n >= 2) {
    m001SetProcessingStep(" Sorting " + processingCountText(n) + " Values . . .");
    m001SetProcessingPanel(2, " please wait");
    m001ProcessingDoEvents();
    if (gCancelRequested == 1) return;
    // Only the median needs an order, and selection finds it without sorting the values.
    gUnivariateMedian = univariateMedian(out + 1, n, &buckets);
  } else {
    gUnivariateMedian = out[1];
  }
  // Without a range the bar width would be 0 and no place could be computed, so the interval
  // counting is bypassed. With 80 bars the values all go to bar 40, with 7 bars to bar 4.
  if (gUnivariateRange == 0) {
    if (bins < 1) return;
    // One value, however often: every value in one bar, as high as the data area.
    const int16_t k = histogramBarOfOneValue(int16_t(bins));
    gHistogramCounts(k) = float(std::min(n, int32_t(1) << 24));
    gHistogramMaxCount = gHistogramCounts(k);
    gHistogramCounted = 1;
    return;
  }
  const float width = gUnivariateRange / float(bins);
  // A tiny range can underflow to 0 when divided by the number of bars; the build then ends
  // without a count.
  if (width == 0) return;
  m001SetProcessingStep(" Compute Interval Counts . . .");
  float* counts = gHistogramCounts.data();
  // Whole counts, made the bars' singles once at the end (and at a cancel) as adding one to a
  // single at a time would have made them: a single stops growing at 2^24. Four sets of counts,
  // taken in turn, so that neighbouring values of one bar do not wait for each other's count.
  const size_t stride = size_t(bins) + 1;
  // Bars are numbered from 1, so each set has an unused element 0. With 80 bars the stride is 81,
  // the sets start at 0, 81, 162 and 243, and the last bar of the last set is element 323 of 324.
  std::vector<int32_t> whole(4 * stride, 0);
  const auto settle = [&] {
    for (int32_t k = 1; k <= bins; ++k) {
      const size_t b = size_t(k);
      const int32_t c = whole[b] + whole[stride + b] + whole[2 * stride + b] + whole[3 * stride + b];
      counts[k] = float(std::min(c, int32_t(1) << 24));
      gHistogramMaxCount = std::max(gHistogramMaxCount, counts[k]);
    }
  };
  int32_t* bar = whole.data();
  const HistogramBars bars(gUnivariateMin, gUnivariateMax, bins);
  int32_t barOf[1000];
  // In runs of 1000 values, with the progress reported between them.
  ProcessingProgress counting(n);
  // With 2500 values the runs start at 1, 1001 and 2001, the last one 500 long. The length is also
  // what keeps barOf, which has room for 1000, from overflowing.
  for (int32_t first = 1; first <= n; first += 1000) {
    const int32_t length = std::min(n - first + 1, int32_t(1000));
    bars.barsOf(out + first, length, barOf);
    int32_t j = 0;
    for (; j + 4 <= length; j += 4) {
      ++bar[barOf[j]];
      ++bar[stride + size_t(barOf[j + 1])];
      ++bar[2 * stride + size_t(barOf[j + 2])];
      ++bar[3 * stride + size_t(barOf[j + 3])];
    }
    // Up to three values left over from the groups of four go into the first set; the sum in
    // settle makes the choice of set irrelevant.
    for (; j < length; ++j) ++bar[barOf[j]];
    if (counting.steps(length, first + length - 1)) {
      // The partial counts are still written out, but gHistogramCounted stays 0, so callers can
      // tell them from a full count.
      settle();
      return;
    }
  }
  settle();
  gHistogramCounted = 1;
}

void m014DrawHistogram(DrawingTarget& t, const QuantileBlock& settings) {
  gCurrentProcName = "m014DrawHistogram";
  // Besides skipping an empty histogram this protects the division by the maximum just below.
  if (gHistogramMaxCount <= 0) return;
  const int32_t odd = univariateColour(settings.UnivariateOddBarColour);
  const int32_t even = univariateColour(settings.UnivariateEvenBarColour);
  // The tallest bar fills the data area exactly. With a height of 3000 and a maximum of 50, one
  // value is 60 twips high and a bar of 20 values 1200.
  const float scale = gHistogramDataHeight / gHistogramMaxCount;
  const float gap = gUnivariateGap, border = gUnivariateBorderWidth, tpp = gTwipsPerPixel;
  for (int32_t k = 1; k <= gHistogramBinCount; ++k) {
    const float c = gHistogramCounts(k);
    if (c == 0) continue;
    const int32_t colour = k % 2 == 1 ? odd : even;
    // Bar k starts k - 1 bar widths from the left edge and ends 15 twips short of the next one,
    // which leaves a thin gap. With bars of 60 twips, bar 3 covers 120 to 165.
    const float x1 = gHistogramDataLeft + float(k - 1) * gBarWidthTwips;
    m009SetFillColor(t, colour);
    m009DrawSolidBox(t, x1, gHistogramDataBottom - c * scale, x1 + gBarWidthTwips - 15, gHistogramDataBottom, colour);
  }
  m009SetForeColor(t, 0);
  // The title stands centred on the line of the end labels: it may take the room between them.
  const float middle = (gUnivariateFrameLeft + gUnivariateFrameRight) / 2;
  float titleRoom = gUnivariateFrameRight - gUnivariateFrameLeft;
  float titleX = -1;  // where a title beside the one value starts, or centred when below 0
  const bool flat = gUnivariateRange == 0;
  // Below 900 twips of data width there is no room for value labels, so neither branch runs and
  // the title keeps the full frame width.
  if (gHistogramDataWidth >= 900 && flat) {
    // A measure of one value: that value once, under its bar in the middle of the axis; the title
    // then takes the line's room right of it.
    const float y = gHistogramDataBottom + 2 * gap;
    std::string text;
    m001FormatNumber(gUnivariateMin, text);
    const float w = m009GetTextWidth(t, text);
    const float x = gHistogramDataLeft + (gHistogramDataWidth - w) / 2;
    m009DrawText(t, x, y, text, 0);
    titleX = x + w + 4 * gap;
    titleRoom = gUnivariateFrameRight - gap - titleX;
  } else if (gHistogramDataWidth >= 900) {
    const float y = gHistogramDataBottom + 2 * gap;
    std::string text;
    m001FormatNumber(gUnivariateMin, text);
    // Each end label is centred on its edge of the data area, then pushed inwards if it would
    // leave the picture: the left one starts no nearer than one gap from the picture's edge, the
    // right one ends within a gap and a border of the data area.
    float x = gHistogramDataLeft - m009GetTextWidth(t, text) / 2;
    if (x < gap) x = gap;
    m009DrawText(t, x, y, text, 0);
    const float minEnd = x + m009GetTextWidth(t, text);
    m001FormatNumber(gUnivariateMax, text);
    const float w = m009GetTextWidth(t, text);
    x = gHistogramDataRight - w / 2;
    const float rightmost = gHistogramDataRight + gap + border;
    if (x + w > rightmost) x = rightmost - w;
    m009DrawText(t, x, y, text, 0);
    // A centred title grows equally to both sides, so the narrower side decides, less two gaps of
    // clearance, and counts twice. With the middle at 3000, the left label ending at 800, the
    // right one starting at 5000 and a gap of 90, the room is 2 x (2000 - 180) = 3640.
    titleRoom = 2 * (std::min(middle - minEnd, x - middle) - 2 * gap);
  }
  const std::string count = vbFormat(gHistogramMaxCount, "#,###,##0");
  // The highest count labels the top of the count axis. Its text width is added to y rather than
  // x, because the label's length runs along the vertical axis.
  m009DrawText(t, gHistogramDataLeft - 2 * gap - border - tpp, gHistogramDataTop - gap + m009GetTextWidth(t, count), count, 1);
  std::string title;
  // The cells of an array show their number of values in place of the measure's name.
  if (gPlotView == PlotView::QuantileSeparationArray || gPlotView == PlotView::QuantileMeasureArray) {
    title = vbFormat(gHistogramValueCount, "###,##0") + " Recs";
  } else if (gCube.MeasureNames.inRange(quantileMeasureInUse())) {
    title = gCube.MeasureNames(quantileMeasureInUse());
    const int16_t measure = quantileMeasureInUse();
    const std::string units = gCube.MeasureUnits.inRange(measure) ? gCube.MeasureUnits(measure) : "";
    if (!units.empty()) title += "  " + units;
  }
  // Bold is switched on before the title is fitted and measured, since bold text is wider and the
  // widths must be those of the text as drawn.
  m009SetFontBold(t, true);
  // In the array views the short record title is left uncut, except beside a single value's label,
  // where the room is limited.
  if (titleX >= 0 || (gPlotView != PlotView::QuantileSeparationArray && gPlotView != PlotView::QuantileMeasureArray)) {
    const TextWidthInTwips width = [&t](std::string_view s) { return m009GetTextWidth(t, std::string(s)); };
    fitNameToWidth(width, title, titleRoom);
  }
  const float titleWidth = m009GetTextWidth(t, title);
  // Beside a single value's label the title is centred if that keeps it clear of the label, and
  // otherwise starts at titleX.
  m009DrawText(t, titleX >= 0 ? std::max(titleX, middle - titleWidth / 2) : middle - titleWidth / 2,
               gUnivariateFrameBottom, title, 0);
  m009SetFontBold(t, false);
  std::string number;
  m001FormatNumber(gUnivariateMedian, number);
  const std::string median = "Median = " + number;
  const float w = m009GetTextWidth(t, median);
  const float y = gHistogramDataTop - 2 * gap - border;
  const float x = gHistogramDataLeft + (gHistogramDataWidth - w) / 2;
  const int32_t back = univariateColour(settings.UnivariateBackColour);
  // A box in the background colour, 30 twips wider than the text on both sides, covers what the
  // frame drew there, so that the median stays readable.
  m009SetFillColor(t, back);
  m009DrawSolidBox(t, x - 30, y, x - 30 + w + 60, y + border - tpp, back);
  m009SetForeColor(t, univariateColour(settings.UnivariateMedianColour));
  m009DrawText(t, x, y, median, 0);
  m009SetForeColor(t, 0);
}

// Draws the whole histogram for the window or an export. The window rebuilds the record list for
// the active subset first; an export works on the list already there, but counts again because its
// bar count can differ from the window's.
void m014LockedInitForm068(DrawingTarget& t) {
  gCurrentProcName = "m014LockedInitForm068";
  const bool metafile = t.IsMetafile();
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw Histogram");
  t.Cls();
  // The empty-subset return below comes before any build, so the flag has to be cleared here to
  // keep the old count from passing as current.
  if (!metafile) gHistogramCounted = 0;
  const QuantileBlock settings = quantileSettings();
  m014DrawForm068Frame(t, settings);
  if (!metafile) {
    int16_t subset = activeSubset();
    m013BuildRecordNoArrayDirect(subset);
    if (gActiveRecordCount == 0) {
      histogramMessage(kUnivariateEmptySubsetText, gWarningBackColour, gWarningForeColour);
      return;
    }
    histogramMessage("", 0, 0xFFFFFF);
  }
  m014BuildHistogramData(quantileMeasureInUse());
  if (metafile) {
    // An export never divides by an empty counting: the refusal has told the user already.
    if (gCancelRequested != 1 && histogramRefusalOfBuild().empty()) m014DrawHistogram(t, settings);
    return;
  }
  // A cancel leaves the empty frame standing without a message.
  if (gCancelRequested == 1) {
    gHistogramCounted = 0;
    return;
  }
  const std::string refusal = histogramRefusalOfBuild();
  if (refusal.empty()) {
    m014DrawHistogram(t, settings);
    return;
  }
  // The build may have counted a single value's bar, but the window shows a message instead of
  // bars, so the flag is withdrawn and the frame wiped.
  gHistogramCounted = 0;
  t.Cls();
  histogramMessage(refusal, gWarningBackColour, gWarningForeColour);
}

// The order of the tests matters: refusing a histogram also clears gHistogramCounted, so the real
// reason has to be looked for before the histogram is called out of date.
std::string m014Form068ExportRefusal() {
  if (gActiveRecordCount == 0) return kUnivariateEmptySubsetText;
  const std::string refusal = histogramRefusalOfBuild();
  if (!refusal.empty()) return refusal;
  if (gHistogramCounted == 0) return " The histogram is out of date: press Refresh first";
  return {};
}

int16_t m014HistogramBarAt(float x, float y) {
  if (gHistogramBinCount < 1) return 0;
  if (x < gHistogramDataLeft || x > gHistogramDataRight || y < gHistogramDataTop || y > gHistogramDataBottom) return 0;
  // With 80 bars over 4800 twips, a point 125 twips in gives 2 + 1 = bar 3. A point exactly on the
  // right edge would give 81 and is put back to bar 80.
  int32_t b = int32_t(std::floor((x - gHistogramDataLeft) / (gHistogramDataWidth / gHistogramBinCount))) + 1;
  if (b > gHistogramBinCount) b = gHistogramBinCount;
  return int16_t(b);
}

bool m014BarMarkerPlaces(BarMarkerPlaces& p) {
  if (gHistogramCounted == 0 || gHistogramBinCount < 1 || !gHistogramCounts.inRange(gHistogramBinCount)) return false;
  // W68 draws no histogram of fewer than two values or of values without a range (it says why
  // instead), so there is no bar to mark.
  if (!histogramRefusalOfBuild().empty()) return false;
  // The selection is kept across redraws while the bar count may shrink with the window, so it is
  // brought into range before it is used as an index.
  if (gSelectedBar > gHistogramBinCount) gSelectedBar = gHistogramBinCount;
  if (gSelectedBar < 1) gSelectedBar = 1;
  p.quantileLeft = gUnivariateDataLeft;
  p.quantileWidth = gUnivariateDataWidth + gTwipsPerPixel;
  p.quantileHeight = gUnivariateDataHeight / gHistogramBinCount;
  // Values rise upwards in the quantile plot, so the bands are counted from the bottom. With the
  // bottom at 5000 and 80 bands over 4000 twips, a band is 50 high and that of bar 3 starts at
  // 5015 - 150 = 4865.
  p.quantileTop = gUnivariateDataBottom + 15 - gSelectedBar * p.quantileHeight;
  // A band that starts less than 30 twips below the top edge, or above it, is set on the edge.
  // With the top at 1000, bar 80 comes to 1015 and is moved to 1000.
  if (gUnivariateDataTop + 30 > p.quantileTop) p.quantileTop = gUnivariateDataTop;
  p.histogramWidth = gHistogramDataWidth / gHistogramBinCount;
  p.histogramHeight = gHistogramDataHeight + gTwipsPerPixel;
  p.histogramTop = gHistogramDataTop;
  p.histogramLeft = float(gSelectedBar - 1) * p.histogramWidth + gHistogramDataLeft;
  p.count = int32_t(gHistogramCounts(gSelectedBar));
  return true;
}
