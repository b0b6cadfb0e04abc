#include "plots/zspace/three_d_plot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "brushing/colour_codes.h"
#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/drawing_interface.h"
#include "drawing/metafile_export.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_settings.h"
#include "plots/zspace/zspace_state.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/record_list_state.h"

int32_t gThreeDPointCount = 0;
float gThreeDPictureWidth = 0;
float gThreeDPictureHeight = 0;

namespace {

// Every intermediate of the geometry is a Single, as the drawing has always rounded it.
float single(double v) { return static_cast<float>(v); }

constexpr int32_t kThreeDLightGrey = 0xC0C0C0;
constexpr int32_t kThreeDBlack = 0;
constexpr int32_t kThreeDYAxisColour = 0xC00000;
constexpr int32_t kThreeDXAxisColour = 0xC0;
constexpr int32_t kThreeDZCaptionColour = 0x8000;
constexpr int32_t kThreeDYCaptionColour = 0xFF0000;
constexpr int32_t kThreeDWhite = 0xFFFFFF;

// Working arrays, kept to be resized by the next drawing rather than freed.
VbArray<float> gThreeDZValues;
VbArray<int32_t> gThreeDRecords;
VbArray<ThreeDProjection> gThreeDProjections;

struct ThreeDAxis {
  int16_t measure;
  float minimum, maximum;
  bool reduced;
};

ThreeDAxis threeDAxisOf(int16_t m) {
  ThreeDAxis a{m, gCube.MeasureMinimums.at(m), gCube.MeasureMaximums.at(m),
               gCube.MeasureRangeReduced.at(m) != 0};
  if (a.reduced) {
    a.minimum = gCube.MeasureReducedMinimums.at(m);
    a.maximum = gCube.MeasureReducedMaximums.at(m);
  }
  return a;
}

int32_t threeDPaletteColour(int16_t code, int16_t fallback) {
  // A code read from a damaged file that names no cell draws in the default's colour instead of
  // failing every drawing of the plot.
  if (colourCodeNamesCell(code)) return m018GetPaletteColour(code);
  return paletteColourOr(code, fallback);
}

void threeDFont(DrawingTarget& t, const char* name, float size) {
  m009SetFontName(t, name);
  m009SetFontSize(t, size);
  m009SetFontBold(t, true);
}

// " X Meas "name" " in the current font, no wider than `room` twips with its box's margin: a
// name too long for it is cut and ended with "…".
std::string threeDMeasureCaption(DrawingTarget& t, const char* axis, int16_t measure, float room) {
  const std::string before = std::string(" ") + axis + " Meas \"", after = "\" ";
  std::string name = gCube.MeasureNames.inRange(measure) ? gCube.MeasureNames(measure) : std::string();
  const TextWidthInTwips width = [&t](std::string_view s) { return m009GetTextWidth(t, std::string(s)); };
  fitNameToWidth(width, name, room - 30 - m009GetTextWidth(t, before + after));
  return before + name + after;
}

void threeDCaption(DrawingTarget& t, const std::string& text, int32_t colour, float left, float top,
                   float right, float bottom) {
  m009SetFillColor(t, colour);
  m009DrawSolidBox(t, left, top, right, bottom, colour);
  m009SetForeColor(t, kThreeDWhite);
  m009DrawText(t, left + 15, top, text, 0);
}

// One loop of symbols (a face of shadows or the points) in sorted order. Returns false after Esc.
template <typename Position>
bool drawThreeDSymbols(DrawingTarget& t, int32_t n, float radius, int32_t pixelColour,
                       int32_t circleColour, Position position) {
  const PointCircle symbol{radius, radius != 0 ? circleColour : pixelColour};
  std::optional<PointBatch> batch;
  if (!t.IsMetafile()) batch.emplace(static_cast<PictureTarget&>(t), std::span(&symbol, 1));
  ProcessingProgress progress(n);
  for (int32_t i = 1; i <= n; ++i) {
    float x = 0, y = 0;
    position(gThreeDProjections(i), x, y);
    if (batch) batch->add(x, y);
    else m009DrawPoint(t, x, y, radius, pixelColour, circleColour);
    if (progress.step(i)) return false;
  }
  return true;
}

}  // namespace

ThreeDBox threeDBox(int16_t boxSize) {
  ThreeDBox b;
  b.E = boxSize == 0 ? 5400.0f : 4005.0f;
  b.A = boxSize == 0 ? 9330.0f : 6970.0f;
  const float E = b.E;
  const float e707 = single(0.707 * E) + 120.0f;  // 0.707 E + 120
  b.Ox = single(0.966 * E) + 120.0f;
  b.Zty = e707 + single(0.259 * E);
  b.Oy = b.Zty + E;
  b.Xex = b.A - 120.0f;
  b.Xty = single(0.259 * E) + 120.0f;
  b.Xey = b.Xty + E;
  b.Yex = 120.0f;
  b.Yty = e707;
  b.Yey = e707 + E;
  b.Bx = e707;
  b.Bty = 120.0f;
  b.Bby = 120.0f + E;
  return b;
}

float threeDAxisPlace(float value, float minimum, float maximum) {
  // A constant measure stands in the middle of its axis, as in every scatter plot.
  if (maximum == minimum) return 0.5f;
  return (value - minimum) / (maximum - minimum);
}

ThreeDProjection projectThreeDPoint(const ThreeDBox& b, float tx, float ty, float tz) {
  const float E = b.E;
  const float a = b.Ox - single(0.966 * E * ty);
  const float bb = b.Ox + single(0.707 * E * tx);
  const float c = b.Oy - single(tz * (b.Oy - b.Zty));
  ThreeDProjection p;
  p.x = a + (bb - b.Ox);
  p.y = single(single(c - single(0.259 * (b.Ox - a))) - single(0.966 * (bb - b.Ox)));
  const float uxz = single((a - 120.0f) / 0.966);
  p.xzX = single(p.x - 0.966 * uxz);
  p.xzY = single(p.y - 0.259 * uxz);
  const float uyz = single(((b.A - 120.0f) - bb) / 0.707);
  p.yzX = single(p.x + 0.707 * uyz);
  p.yzY = single(p.y - 0.707 * uyz);
  p.xyX = p.x;
  p.xyY = p.y + (b.Oy - c);
  return p;
}

std::array<gdi::POINT, 3> arrowHeadPixels(float x, float y, float angle, float tpp) {
  const float s = std::sin(angle);
  const float c = std::cos(angle);
  auto pixel = [tpp](float twipsX, float twipsY) {
    return gdi::POINT{m009Nearest(twipsX / tpp), m009Nearest(twipsY / tpp)};
  };
  return {pixel(x, y), pixel(x - 120 * s - 60 * c, y + 120 * c - 60 * s),
          pixel(x - 120 * s + 60 * c, y + 120 * c + 60 * s)};
}

void m024DrawArrowHead(DrawingTarget& picture, float x, float y, float angle, int32_t colour) {
  gCurrentProcName = "m024DrawArrowHead";
  if (picture.IsMetafile()) return;
  PictureTarget& p = static_cast<PictureTarget&>(picture);
  p.setDrawWidth(1);
  p.setFillColor(colour);
  p.setForeColor(colour);
  const std::array<gdi::POINT, 3> head = arrowHeadPixels(x, y, angle, gTwipsPerPixel);
  const gdi::POINT points[4] = {head[0], head[1], head[2], head[0]};
  const gdi::HDC dc = p.hDC();
  // The device context draws with its own pen and brush: give it the head's colour for both.
  const gdi::HGDIOBJ pen = gdi::CreatePen(int32_t(gdi::PS_SOLID), 1, gdi::COLORREF(colour));
  const gdi::HGDIOBJ brush = gdi::CreateSolidBrush(gdi::COLORREF(colour));
  const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, pen);
  const gdi::HGDIOBJ oldBrush = gdi::SelectObject(dc, brush);
  gdi::Polygon(dc, points, 4);
  gdi::Polyline(dc, points, 4);
  gdi::SelectObject(dc, oldPen);
  gdi::SelectObject(dc, oldBrush);
  gdi::DeleteObject(pen);
  gdi::DeleteObject(brush);
}

ThreeDInputs threeDInputs() { return {zSpaceSettings(), currentZSliceInUse()}; }

void m024LockedDrawThreeDScatterPlot(DrawingTarget& t, const ThreeDInputs& in) {
  gCurrentProcName = "m024LockedDrawThreeDScatterPlot";
  const bool metafile = t.IsMetafile();
  PictureTarget* picture = metafile ? nullptr : &static_cast<PictureTarget&>(t);
  const float W = metafile ? gMetafileBaseWidth : gThreeDPictureWidth;
  const float H = metafile ? gMetafileBaseWidth / gMetafileAspectRatio : gThreeDPictureHeight;
  gCancelRequested = 0;
  m001SetProcessingTitle(" Draw 3D Scatter Plot");
  t.Cls();
  const float hw = picture ? picture->TextWidth("z") / 2 : 0.0f;
  if (metafile) {
    m009SetFillColor(t, kThreeDWhite);
    m009DrawSolidBox(t, 0, 0, W, H, kThreeDLightGrey);
  }
  threeDFont(t, "Arial", 9);
  const ZSpaceBlock& z = in.settings;
  const ThreeDBox b = threeDBox(z.ThreeDBoxSize);

  m009SetDrawWidth(t, 2);
  m009DrawLine(t, b.Bx, b.Bby, b.Bx, b.Bty, kThreeDLightGrey, false);
  m009DrawLine(t, b.Bx, b.Bby, b.Yex, b.Yey, kThreeDLightGrey, false);
  m009DrawLine(t, b.Bx, b.Bby, b.Xex, b.Xey, kThreeDLightGrey, false);

  m009SetDrawWidth(t, 1);
  const float tpp = gTwipsPerPixel;
  const float radius = z.ThreeDSymbolSize == 0 ? 2 * tpp
                     : z.ThreeDSymbolSize == 1 ? 3 * tpp
                     : z.ThreeDSymbolSize == 2 ? 4 * tpp
                                              : 0.0f;
  const int32_t dataColour = threeDPaletteColour(z.ThreeDDataColour, 608);
  const int32_t borderColour = threeDPaletteColour(z.ThreeDBorderColour, 101);
  const int32_t shadowColour = threeDPaletteColour(z.ThreeDShadowColour, 104);

  ThreeDAxis ax = threeDAxisOf(z.ZSpaceXMeasure);
  ThreeDAxis ay = threeDAxisOf(z.ZSpaceYMeasure);
  ThreeDAxis az = threeDAxisOf(z.ZMeasure);
  const float* xs = gCube.MeasureValues.column(ax.measure);
  const float* ys = gCube.MeasureValues.column(ay.measure);
  const float* zs = gCube.MeasureValues.column(az.measure);
  const int32_t listCount = gActiveRecordCount;
  const bool subsetScale = threeDScaleMode(scaleModeInUse()) == 1;
  if (subsetScale) {
    // The list's own extent; a reduced range neither shortens an axis nor hides a record then.
    float lo[3] = {kInvalidValue, kInvalidValue, kInvalidValue};
    float hi[3] = {kMissingValue, kMissingValue, kMissingValue};
    for (int32_t i = 1; i <= listCount; ++i) {
      const int32_t r = gActiveRecordNumbers(i);
      const float v[3] = {xs[r - 1], ys[r - 1], zs[r - 1]};
      if (!(isDataValue(v[0]) && isDataValue(v[1]) && isDataValue(v[2]))) continue;
      for (int k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], v[k]);
        hi[k] = std::max(hi[k], v[k]);
      }
    }
    ThreeDAxis* axes[3] = {&ax, &ay, &az};
    for (int k = 0; k < 3; ++k) {
      axes[k]->reduced = false;
      if (lo[k] <= hi[k]) {
        axes[k]->minimum = lo[k];
        axes[k]->maximum = hi[k];
      }
    }
  }
  const bool sliceOnly = threeDCurrentSliceOnly(z);
  // The records the X-Y plane draws for the slice, by the same rule.
  std::optional<ZSliceMembers> slice;
  if (sliceOnly) slice.emplace(in.currentSlice);

  const int32_t size = std::max<int32_t>(listCount, 1);
  if (!gThreeDZValues.IsAllocated() || gThreeDZValues.UBound() < size) {
    gThreeDZValues.ReDimForOverwrite(1, size);
    gThreeDRecords.ReDimForOverwrite(1, size);
  }
  int32_t n = 0;
  float* zOut = gThreeDZValues.data();
  int32_t* rOut = gThreeDRecords.data();
  for (int32_t i = 1; i <= listCount; ++i) {
    const int32_t r = gActiveRecordNumbers(i);
    const float x = xs[r - 1], y = ys[r - 1], z = zs[r - 1];
    if (!(isDataValue(x) && isDataValue(y) && isDataValue(z))) continue;
    if (ax.reduced && (x < ax.minimum || x > ax.maximum)) continue;
    if (ay.reduced && (y < ay.minimum || y > ay.maximum)) continue;
    if (az.reduced && (z < az.minimum || z > az.maximum)) continue;
    if (slice && !slice->holds(r, z)) continue;
    zOut[n] = z;
    rOut[n] = r;
    ++n;
  }
  gThreeDPointCount = n;

  if (n > 0) {
    sortZValuesWithRecords(n, gThreeDZValues, gThreeDRecords);
    gCurrentProcName = "m024LockedDrawThreeDScatterPlot";
    gThreeDProjections.ReDimForOverwrite(1, n);
    for (int32_t i = 1; i <= n; ++i) {
      const int32_t r = gThreeDRecords(i);
      gThreeDProjections(i) =
          projectThreeDPoint(b, threeDAxisPlace(xs[r - 1], ax.minimum, ax.maximum),
                             threeDAxisPlace(ys[r - 1], ay.minimum, ay.maximum),
                             threeDAxisPlace(gThreeDZValues(i), az.minimum, az.maximum));
    }
    // Esc ends the symbol loops; the edges and captions below are still drawn, so the picture
    // never stays half made.
    bool going = true;
    m009SetFillColor(t, shadowColour);
    if (going && z.ThreeDShadowsXZ == 1)
      going = drawThreeDSymbols(t, n, radius, shadowColour, shadowColour,
                                [](const ThreeDProjection& p, float& x, float& y) { x = p.xzX; y = p.xzY; });
    if (going && z.ThreeDShadowsYZ == 1)
      going = drawThreeDSymbols(t, n, radius, shadowColour, shadowColour,
                                [](const ThreeDProjection& p, float& x, float& y) { x = p.yzX; y = p.yzY; });
    if (going && z.ThreeDShadowsXY == 1)
      going = drawThreeDSymbols(t, n, radius, shadowColour, shadowColour,
                                [](const ThreeDProjection& p, float& x, float& y) { x = p.xyX; y = p.xyY; });
    m009SetFillColor(t, dataColour);
    if (going)
      drawThreeDSymbols(t, n, radius, dataColour, borderColour,
                        [](const ThreeDProjection& p, float& x, float& y) { x = p.x; y = p.y; });
  }

  if (picture) {
    threeDFont(t, "Times New Roman", 16);
    m009SetDrawWidth(t, 1);
    m009DrawLine(t, b.Yex, b.Yty, b.Ox, b.Zty, kThreeDBlack, false);
    m009DrawLine(t, b.Ox, b.Zty, b.Xex, b.Xty, kThreeDBlack, false);
    m009DrawLine(t, b.Xex, b.Xty, b.Bx, b.Bty, kThreeDBlack, false);
    m009DrawLine(t, b.Bx, b.Bty, b.Yex, b.Yty, kThreeDBlack, false);
    m009SetDrawWidth(t, 3);
    m009DrawLine(t, b.Yex, b.Yey, b.Ox, b.Oy, kThreeDYAxisColour, false);
    m024DrawArrowHead(t, b.Yex, b.Yey, 5.01f, kThreeDYAxisColour);
    m009SetForeColor(t, kThreeDYAxisColour);
    m009DrawText(t, 120 - hw, b.Yey + tpp, "y", 0);
    m009SetDrawWidth(t, 3);
    m009DrawLine(t, b.Ox, b.Oy, b.Xex, b.Xey, kThreeDXAxisColour, false);
    m024DrawArrowHead(t, b.Xex, b.Xey, 0.779f, kThreeDXAxisColour);
    m009SetForeColor(t, kThreeDXAxisColour);
    m009DrawText(t, b.A - 120 - hw - 3 * tpp, b.Xey + 3 * tpp, "x", 0);
    m009SetDrawWidth(t, 1);
    m009DrawLine(t, b.Yex, b.Yty, b.Yex, b.Yey, kThreeDBlack, false);
    m009DrawLine(t, b.Ox, b.Zty, b.Ox, b.Oy, kThreeDBlack, false);
    m009DrawLine(t, b.Xex, b.Xty, b.Xex, b.Xey, kThreeDBlack, false);
  } else {
    m009SetDrawWidth(t, 1);
    const float lines[9][4] = {{b.Yex, b.Yty, b.Ox, b.Zty}, {b.Ox, b.Zty, b.Xex, b.Xty},
                               {b.Xex, b.Xty, b.Bx, b.Bty}, {b.Bx, b.Bty, b.Yex, b.Yty},
                               {b.Yex, b.Yey, b.Ox, b.Oy},  {b.Ox, b.Oy, b.Xex, b.Xey},
                               {b.Yex, b.Yty, b.Yex, b.Yey}, {b.Ox, b.Zty, b.Ox, b.Oy},
                               {b.Xex, b.Xty, b.Xex, b.Xey}};
    for (const auto& l : lines) m009DrawLine(t, l[0], l[1], l[2], l[3], kThreeDBlack, false);
  }

  threeDFont(t, "Arial", 9);
  // Each caption on its own band of the picture: a long name ends with "…" inside it, and the
  // Z caption, centred over the box's corner, stays between the picture's edges.
  const std::string zText = threeDMeasureCaption(t, "Z", z.ZMeasure, W - 60);
  const float zw = m009GetTextWidth(t, zText);
  const float zLeft = std::max(30.0f, std::min(b.Bx - zw / 2, W - 30 - zw));
  threeDCaption(t, zText, kThreeDZCaptionColour, zLeft, 30, zLeft + zw, 240);
  // The Y and X captions stand below the box, left and right of its lower corner, and neither
  // reaches over it: the Y caption ends where the Y axis comes down into its band, the X caption
  // begins where the X axis has risen out of its band, each a little short of the axis. Below the
  // axes the picture holds no point, so a long name is cut ("…") rather than laid over points.
  const float yTop = H - 480;
  float yRight = b.Ox;
  if (b.Oy > b.Yey && yTop < b.Oy)
    yRight = b.Yex + std::max(0.0f, yTop - b.Yey) / (b.Oy - b.Yey) * (b.Ox - b.Yex);
  const std::string yText = threeDMeasureCaption(t, "Y", z.ZSpaceYMeasure, std::min(W - 60, yRight - 90));
  const float yw = m009GetTextWidth(t, yText);
  threeDCaption(t, yText, kThreeDYCaptionColour, 30, yTop, 30 + yw, H - 270);
  const float xBottom = H - 45;
  float xLeft = b.Ox;
  if (b.Oy > b.Xey && xBottom < b.Oy)
    xLeft = b.Ox + std::min(1.0f, (b.Oy - xBottom) / (b.Oy - b.Xey)) * (b.Xex - b.Ox);
  const std::string xText = threeDMeasureCaption(t, "X", z.ZSpaceXMeasure, std::min(W - 75, W - 45 - xLeft - 60));
  const float xw = m009GetTextWidth(t, xText);
  threeDCaption(t, xText, kThreeDXAxisColour, W - 45 - xw, H - 255, W - 45, xBottom);
}
