/*
 * Places dividers as large circles in pairs on either side of a rotated axis, the axis itself
 * being the middle divider of an odd count. placeCurvedDividers() leaves the circles and axis in
 * globals, and m046PartOfPoint() sorts points against them, so a placement must come before any
 * sorting. Placement in turn relies on m046SplitDividerCount() after a new count and on
 * diagram1CurvatureChanged() after a new curvature.
 */
#include "partitions/diagrams/curved_dividers.h"

#include <cmath>

#include "cube/cube_state.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/diagram_shapes.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"
#include "shell/screen_metrics.h"

int16_t gDiagram1OddCount = 0;
int16_t gDiagram1PairedCount = 0;
HeaderArray<float, 5> gDiagram1PairRadius;
// Circle numbers are odd on one side of the axis and even on the other: pair k has circles 2k - 1
// and 2k.
HeaderArray<float, 10> gDiagram1CircleX;
HeaderArray<float, 10> gDiagram1CircleY;
HeaderArray<float, 10> gDiagram1CircleRadius;
float gDiagram1AxisX1 = 0, gDiagram1AxisY1 = 0, gDiagram1AxisX2 = 0, gDiagram1AxisY2 = 0;
int16_t gDiagram1SizingSpacing = 1;
int16_t gDiagram1MinSpacing = 5;
int16_t gDiagram1MaxSpacing = 1200;
HeaderArray<int16_t, 11> gDiagram1SpacingsAtPress;

void m046SplitDividerCount() {
  const int16_t d = diagramEdits().Diagram1DividerCount;
  gDiagram1PairedCount = d;
  gDiagram1OddCount = 0;
  // Halves round to even, so an odd count never comes back when doubled: 5 gives 2 and then 4, 7
  // gives 4 and then 8. Five dividers are thus the axis and 4 paired circles.
  if (2 * int32_t(roundHalfEven(d / 2.0)) != d) {
    gDiagram1OddCount = 1;
    gDiagram1PairedCount = int16_t(d - 1);
  }
}

void diagram1CurvatureChanged() {
  // Only pair 1 is set here; placeCurvedDividers() works out the others. A curvature of 0.001
  // gives 1000 pixels.
  gDiagram1PairRadius(1) = toSingle(1.0 / double(diagramEdits().Diagram1Curvature));
}

void m046DrawDividers() { placeCurvedDividers(diagramEdits()); }

void placeCurvedDividers(const DividerDiagramsBlock& e) {
  const float t = gTwipsPerPixel;
  const float cx = gDiagram1CentreXTwips;
  const float cy = gDiagram1CentreYTwips;
  const HeaderArray<int16_t, 11>& S = e.Diagram1DividerSpacings;
  float hA = 0, hB = 0;
  if (e.Diagram1DividerCount % 2 == 0) {
    hA = toSingle(S(1) / 2.0 * t);
    hB = toSingle(S(2) / 2.0 * t);
  }
  const float sn = std::sin(e.Diagram1Rotation);
  const float cs = std::cos(e.Diagram1Rotation);
  DiagramShapes& shapes = gDiagramShapes;
  hideDiagramShapesQuietly();
  placeGrabbit(cx, cy);
  // The axis is at right angles to the line of circle centres, upright at rotation 0. Its ends are
  // set for even counts too, because m046PartOfPoint() reads them whatever the count.
  gDiagram1AxisX1 = toSingle(cx - 40000.0 * sn);
  gDiagram1AxisY1 = toSingle(cy + 40000.0 * cs);
  gDiagram1AxisX2 = toSingle(cx + 40000.0 * sn);
  gDiagram1AxisY2 = toSingle(cy - 40000.0 * cs);
  shapes.LineX = {gDiagram1OddCount == 1, gDiagram1AxisX1, gDiagram1AxisY1, gDiagram1AxisX2,
                  gDiagram1AxisY2, 0, 6};
  const int16_t paired = gDiagram1PairedCount;
  int placed = 0;
  float P = 0, Q = 0;
  for (int16_t k = 1; k <= 5 && placed < paired; ++k) {
    if (k >= 2) gDiagram1PairRadius(k) = toSingle(1.0 / toSingle(double(k) * e.Diagram1Curvature));
    const float R = gDiagram1PairRadius(k);
    // P and Q run on from pair to pair, adding up the spacings of their own side.
    P = toSingle(double(P) + S(2 * k - 1));
    Q = toSingle(double(Q) + S(2 * k));
    for (int side = 0; side < 2 && placed < paired; ++side) {
      // The centre lies one radius beyond the divider's place, so the arc's near edge falls at the
      // summed spacing whatever R is, less the half spacing of an even count.
      const float D = toSingle(double(t) * toSingle(double(R) + (side == 0 ? P : Q)));
      const float ox = side == 0 ? toSingle(cx + double(cs) * D) : toSingle(cx - double(cs) * D);
      const float oy = side == 0 ? toSingle(cy + double(sn) * D) : toSingle(cy - double(sn) * D);
      const float r = toSingle(toSingle(double(t) * R) + double(side == 0 ? hA : hB));
      const int16_t number = int16_t(2 * k - 1 + side);
      gDiagram1CircleX(number) = ox;
      gDiagram1CircleY(number) = oy;
      gDiagram1CircleRadius(number) = r;
      DiagramBoxShape& shape = side == 0 ? shapes.Circle(k) : shapes.CircleB(k);
      shape = {true, ox - r, oy - r, 2 * r, 2 * r};
      ++placed;
    }
  }
  notifyDiagramShapesChanged();
}

// Clears the part when the point is outside the circle and otherwise leaves it alone; the edge
// counts as inside. A circle number outside 1..10 changes nothing.
void m046CheckCircle(int16_t circle, int16_t& part, float x, float y) {
  if (circle < 1 || circle > 10) return;
  const double dx = double(x) - gDiagram1CircleX(circle);
  const double dy = double(y) - gDiagram1CircleY(circle);
  const float dsq = toSingle(dx * dx + dy * dy);
  const float r = gDiagram1CircleRadius(circle);
  const float rsq = toSingle(double(r) * r);
  if (dsq > rsq) part = 0;
}

int16_t m046PartOfPoint(float x, float y) {
  DividerDiagramsBlock& e = diagramEdits();
  const int16_t d = e.Diagram1DividerCount;
  const int16_t q = int16_t(gDiagram1PairedCount / 2);
  const float theta = e.Diagram1Rotation;
  // The side of the axis, in a frame whose y axis points up.
  int16_t side = 0;
  // An upright axis has no finite slope, so x alone is compared.
  if (gDiagram1AxisX2 == gDiagram1AxisX1) {
    if (x > gDiagram1AxisX1) side = theta >= 0 ? 2 : 1;
    else side = theta >= 0 ? 1 : 2;
  } else {
    const float h = toSingle(((100000.0 - gDiagram1AxisY2) - (100000.0 - gDiagram1AxisY1)) /
                             (double(gDiagram1AxisX2) - gDiagram1AxisX1));
    const float l = toSingle((100000.0 - gDiagram1CentreYTwips) - double(h) * gDiagram1CentreXTwips);
    const float v = toSingle(double(h) * x + l);
    const float w = toSingle(100000.0 - y);
    // Side 2 is that of the odd-numbered circles. It lies below the line for a positive rotation
    // and above it for a negative one, hence the swap.
    if (v >= w) side = theta >= 0 ? 2 : 1;
    else side = theta >= 0 ? 1 : 2;
  }
  // Being inside a circle means being beyond its divider, so the outermost pair is tried first.
  // With 4 dividers, circles 3 and 1 give parts 5 and 4, circles 4 and 2 give parts 1 and 2, and a
  // point in none of them is in part 3.
  for (int16_t j = q; j >= 1; --j) {
    int16_t part = int16_t(d + 1 - q + j);
    m046CheckCircle(int16_t(2 * j - 1), part, x, y);
    if (part != 0) return part;
  }
  for (int16_t j = q; j >= 1; --j) {
    int16_t part = int16_t(q + 1 - j);
    m046CheckCircle(int16_t(2 * j), part, x, y);
    if (part != 0) return part;
  }
  if (d % 2 == 0) return int16_t(q + 1);
  return side == 2 ? int16_t(q + 2) : int16_t(q + 1);
}

void m046AssignRecordPart(int32_t record, float x, float y) {
  diagramNoteRecordPart(gDiagram1RecordParts, diagramEdits().Diagram1PartRecordCounts, record,
                        m046PartOfPoint(x, y));
}

void m046SetDividerCount(int16_t d) {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m046SetDividerCount";
  if (d < 2) d = 2;
  if (d > 11) d = 11;
  e.Diagram1DividerCount = d;
  // Reads the count from the edits, so it has to follow the assignment above.
  m046SplitDividerCount();
  const int16_t s = d - 1 == 0 ? int16_t(1) : int16_t(d - 1);
  diagramPartsAfresh(1, int16_t(d + 2), s);
  e.Diagram1Setting852 = s;
  m046BuildPartsList(d);
  storeDiagramCount(1);
}

void m046FindSizingSpacing() {
  DividerDiagramsBlock& e = diagramEdits();
  // Row d - 3 of the table: the spacing of regions 2 .. d, 0 = the middle marker.
  static constexpr int8_t kSpacingOfRegion[9][10] = {
      {2, 1},
      {4, 0, 3},
      {4, 2, 1, 3},
      {6, 4, 0, 3, 5},
      {6, 4, 2, 1, 3, 5},
      {8, 6, 4, 0, 3, 5, 7},
      {8, 6, 4, 2, 1, 3, 5, 7},
      {10, 8, 6, 4, 0, 3, 5, 7, 9},
      {10, 8, 6, 4, 2, 1, 3, 5, 7, 9},
  };
  const int16_t d = e.Diagram1DividerCount;
  const int16_t r = e.Diagram1SelectedRegion;
  // The one inner region of two dividers is a middle region too.
  if (d == 2 && r == 2) {
    gDiagram1SizingSpacing = kMiddleSpacing;
    return;
  }
  // The outermost regions have no far divider and so no spacing; for them the earlier choice
  // stays. The check also keeps both table indexes in range: with 4 dividers, region 2 reads
  // spacing 4, region 3 the middle and region 4 spacing 3.
  if (d < 3 || d > 11 || r < 2 || r > d) return;
  const int8_t s = kSpacingOfRegion[d - 3][r - 2];
  gDiagram1SizingSpacing = s == 0 ? kMiddleSpacing : int16_t(s);
}

int16_t diagram1ShownSpacing() {
  const int16_t s = gDiagram1SizingSpacing;
  // The marker 21 is no index into the 11 spacings, so it and other values out of range become 1.
  return s == kMiddleSpacing || s < 1 || s > 11 ? int16_t(1) : s;
}
