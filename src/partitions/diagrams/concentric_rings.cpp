/*
 * Draws concentric rings, sorts points into the parts between them and resizes them. The radii in
 * diagramEdits() are the lasting form; the widths, each the gap between neighbouring radii, are
 * scratch values that the resizes change before summing them back into radii. A proportional
 * resize reads the widths saved by diagram3WidthsAtPressFromRadii(), and a single resize reads the
 * current widths, so one of the width functions has to run before either.
 */
#include "partitions/diagrams/concentric_rings.h"

#include <algorithm>
#include <cmath>

#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/diagram_shapes.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"
#include "shell/screen_metrics.h"

HeaderArray<int16_t, 11> gDiagram3RingWidths;
HeaderArray<int16_t, 11> gDiagram3WidthsAtPress;
int16_t gDiagram3SpacingFloor = 5;
int16_t gDiagram3MinSpacing = 5;
int16_t gDiagram3MaxSpacing = 1200;

namespace {
// Held to 0..11 because the count drives loops over 11-entry arrays.
int16_t ringCountOf(const DividerDiagramsBlock& e) { return std::clamp<int16_t>(e.Diagram3RingCount, 0, 11); }
float ringRadiusTwipsOf(const DividerDiagramsBlock& e, int16_t i) {
  return toSingle(double(float(e.Diagram3RingSpacings(i))) * gTwipsPerPixel);
}
int16_t ringCountInUse() { return ringCountOf(diagramEdits()); }
float ringRadiusTwips(int16_t i) { return ringRadiusTwipsOf(diagramEdits(), i); }
}  // namespace

void m045DrawRings() { placeConcentricRings(diagramEdits()); }

void placeConcentricRings(const DividerDiagramsBlock& edits) {
  const float cx = gDiagram3CentreXTwips;
  const float cy = gDiagram3CentreYTwips;
  DiagramShapes& shapes = gDiagramShapes;
  // Hidden before placing, so that circles beyond the present ring count do not stay from an
  // earlier drawing; the change is announced once, after the last circle is set.
  hideDiagramShapesQuietly();
  placeGrabbit(cx, cy);
  for (int16_t i = 1; i <= ringCountOf(edits); ++i) {
    const float r = ringRadiusTwipsOf(edits, i);
    shapes.Circle(i) = {true, cx - r, cy - r, 2 * r, 2 * r};
  }
  notifyDiagramShapesChanged();
}

// Tests the rings from the outermost inwards and compares squared distances, so no root is needed.
// With radii 20, 40, 60 and 80 pixels, a point 50 pixels out is inside rings 4 and 3 but outside
// ring 2, which gives part 3. A point exactly on a ring belongs to the part inside it.
int16_t m045PartOfPoint(float x, float y) {
  const int16_t n = ringCountInUse();
  if (n == 0) return diagramEdits().Diagram3PartCount;
  const float dx = toSingle(double(x) - gDiagram3CentreXTwips);
  const float dy = toSingle(double(y) - gDiagram3CentreYTwips);
  const float d2 = toSingle(double(dx) * dx + double(dy) * dy);
  for (int16_t k = n; k >= 1; --k) {
    const float r = ringRadiusTwips(k);
    const float r2 = toSingle(double(r) * r);
    if (d2 > r2) return int16_t(k + 1);
  }
  return 1;
}

void m045AssignRecordPart(int32_t record, float x, float y) {
  const int16_t part = m045PartOfPoint(x, y);
  // Without rings no part is written for the record; it is counted in the last part only.
  if (ringCountInUse() != 0 && gDiagram3RecordParts.inRange(record)) gDiagram3RecordParts(record) = part;
  // The count is added to, not set, so sorting all records again needs counts that start from
  // zero.
  if (part >= 1 && part <= 13) diagramEdits().Diagram3PartRecordCounts(part) += 1;
}

void m045NewRingCount(int16_t n) {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m045NewRingCount";
  n = std::clamp<int16_t>(n, 1, 11);
  diagramCentreInMiddle(3);
  e.Diagram3RingCount = n;
  for (int16_t i = 1; i <= n; ++i) e.Diagram3RingSpacings(i) = int16_t(20 * i);
  // The ring inside the outermost one is sized first; a single ring has none inside it, so ring 1
  // is taken instead of 0.
  const int16_t s = n == 1 ? int16_t(1) : int16_t(n - 1);
  diagramPartsAfresh(3, int16_t(n + 2), s);
  e.Diagram3SizingRing = s;
  // Comes last, so that the count is stored with the radii and sizing ring already set in the
  // edits.
  storeDiagramCount(3);
}

// Radii 20, 55, 75 give widths 20, 35, 20, the first being measured from the centre. Entries past
// the ring count keep old values.
void diagram3WidthsFromRadii() {
  DividerDiagramsBlock& e = diagramEdits();
  const int16_t n = ringCountInUse();
  for (int16_t i = 1; i <= n; ++i)
    gDiagram3RingWidths(i) =
        int16_t(e.Diagram3RingSpacings(i) - (i == 1 ? 0 : e.Diagram3RingSpacings(i - 1)));
}

void diagram3RadiiFromWidths() {
  const int16_t n = ringCountInUse();
  int32_t radius = 0;
  for (int16_t i = 1; i <= n; ++i) {
    radius += gDiagram3RingWidths(i);
    // Summed in 32 bits and capped before the cast, since a sum past 32767 would not fit the
    // 16-bit radius.
    diagramEdits().Diagram3RingSpacings(i) = int16_t(std::min<int32_t>(radius, kDiagram3MaxRadius));
  }
}

// Taken when a drag begins: diagram3ProportionalResize() scales this copy on each call, so
// rounding does not build up from one mouse move to the next.
void diagram3WidthsAtPressFromRadii() {
  diagram3WidthsFromRadii();
  gDiagram3WidthsAtPress = gDiagram3RingWidths;
}

void diagram3ComputeSpacingFloor() {
  const int16_t n = ringCountInUse();
  const int16_t s = diagram3SizableRing(diagramEdits().Diagram3SizingRing);
  int16_t m = 10000;
  for (int16_t i = 1; i <= n; ++i) m = std::min(m, gDiagram3RingWidths(i));
  if (n == 0 || m == gDiagram3RingWidths(s) || m <= 0) {
    gDiagram3SpacingFloor = gDiagram3MinSpacing;
    return;
  }
  // The floor keeps the narrowest ring from shrinking below about 5 pixels. With a sizing ring of
  // 50 and a narrowest of 20, q is 2.5 and the floor is 12 + 1 = 13, at which the narrowest ring
  // is 5.2 pixels, rounded to 5.
  const float q = toSingle(double(float(gDiagram3RingWidths(s))) / m);
  gDiagram3SpacingFloor = int16_t(vbInt(toSingle(5.0 * q)) + 1);
}

void diagram3ProportionalResize(float target) {
  const int16_t n = ringCountInUse();
  if (n == 0) return;
  const int16_t s = diagram3SizableRing(diagramEdits().Diagram3SizingRing);
  if (target > gDiagram3MaxSpacing) target = gDiagram3MaxSpacing;
  // Applied after the maximum, so a floor above gDiagram3MaxSpacing wins.
  if (target < gDiagram3SpacingFloor) target = gDiagram3SpacingFloor;
  const float w0 = gDiagram3WidthsAtPress(s);
  if (w0 <= 0) return;
  float factor = toSingle(double(target) / w0);
  // Radii are 16-bit: a factor that would carry the outer ring past that is brought back to the
  // largest one that fits, so every ring keeps its share.
  int64_t pressTotal = 0;
  for (int16_t i = 1; i <= n; ++i) pressTotal += gDiagram3WidthsAtPress(i);
  auto scaledTotal = [&](float f) {
    int64_t total = 0;
    for (int16_t i = 1; i <= n; ++i)
      total += int64_t(roundHalfEven(toSingle(double(gDiagram3WidthsAtPress(i)) * f)));
    return total;
  };
  if (scaledTotal(factor) > kDiagram3MaxRadius) {
    // Widths are rounded one by one, so even the exact quotient can give a total slightly past the
    // limit; the loop then steps down one representable float at a time until the rounded total
    // fits.
    factor = toSingle(double(kDiagram3MaxRadius) / double(pressTotal));
    while (factor > 0 && scaledTotal(factor) > kDiagram3MaxRadius) factor = std::nextafter(factor, 0.0f);
  }
  for (int16_t i = 1; i <= n; ++i)
    gDiagram3RingWidths(i) = int16_t(roundHalfEven(toSingle(double(gDiagram3WidthsAtPress(i)) * factor)));
  diagram3RadiiFromWidths();
}

void diagram3SingleResize(float target) {
  const int16_t n = ringCountInUse();
  if (n == 0) return;
  const int16_t s = diagram3SizableRing(diagramEdits().Diagram3SizingRing);
  if (target > gDiagram3MaxSpacing) target = gDiagram3MaxSpacing;
  if (target < gDiagram3MinSpacing) target = gDiagram3MinSpacing;
  int32_t width = int32_t(roundHalfEven(target));
  // The rings outside move with the sizing ring; the outermost radius stays within 16 bits.
  int32_t others = 0;
  for (int16_t i = 1; i <= n; ++i)
    if (i != s) others += gDiagram3RingWidths(i);
  width = std::min<int32_t>(width, kDiagram3MaxRadius - others);
  // The minimum is applied last and wins over the room left: if the other rings take 32765 pixels,
  // the width goes to 2 and back up to 5, and diagram3RadiiFromWidths() then holds the outer
  // radius at 32767.
  width = std::max<int32_t>(width, gDiagram3MinSpacing);
  gDiagram3RingWidths(s) = int16_t(width);
  diagram3RadiiFromWidths();
}

void diagram3EqualWidths() {
  const int16_t n = ringCountInUse();
  if (n == 0) return;
  const int16_t s = diagram3SizableRing(diagramEdits().Diagram3SizingRing);
  diagram3WidthsFromRadii();
  int32_t w = gDiagram3RingWidths(s);
  // Dividing the limit by the ring count keeps the rings equal right to the outermost: 11 rings
  // get at most 2978 pixels each, 32758 in all.
  w = std::min<int32_t>(w, kDiagram3MaxRadius / n);
  for (int16_t i = 1; i <= n; ++i) gDiagram3RingWidths(i) = int16_t(w);
  diagram3RadiiFromWidths();
}

int16_t diagram3SizableRing(int16_t region) {
  // At least 1 even without rings, since std::clamp needs an upper bound no lower than its lower
  // one.
  const int16_t n = std::max<int16_t>(ringCountInUse(), 1);
  return std::clamp<int16_t>(region, 1, n);
}
