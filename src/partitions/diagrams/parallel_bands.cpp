/*
 * Turns the centre, rotation and spacings of the parallel bands into an axis with its dividers,
 * and sorts points into the parts between them. Placing the shapes also fills the anchor arrays.
 * The point test reads those anchors together with the current rotation and count, so the bands
 * must be placed again after a change of geometry before points are sorted.
 */
#include "partitions/diagrams/parallel_bands.h"

#include <algorithm>
#include <cmath>

#include "cube/cube_state.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/diagram_shapes.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"
#include "shell/screen_metrics.h"

HeaderArray<float, 13> gDiagram2DividerX;
HeaderArray<float, 13> gDiagram2DividerY;
int16_t gDiagram2MinSpacing = 5;
int16_t gDiagram2MaxSpacing = 1200;

void m048DrawBands() { placeParallelBands(diagramEdits()); }

void placeParallelBands(const DividerDiagramsBlock& e) {
  const float s = std::sin(e.Diagram2Rotation);
  const float c = std::cos(e.Diagram2Rotation);
  const float cx = gDiagram2CentreXTwips;
  const float cy = gDiagram2CentreYTwips;
  const int16_t n = std::clamp<int16_t>(e.Diagram2DividerCount, 1, 11);
  DiagramShapes& shapes = gDiagramShapes;
  hideDiagramShapesQuietly();
  placeGrabbit(cx, cy);
  shapes.LineX = {true, toSingle(cx - 40000.0 * s), toSingle(cy + 40000.0 * c),
                  toSingle(cx + 40000.0 * s), toSingle(cy - 40000.0 * c), 0, 6};
  gDiagram2DividerX(1) = cx;
  gDiagram2DividerY(1) = cy;
  float sum = 0;
  for (int16_t k = 2; k <= n; ++k) {
    // Spacing k is the distance in pixels from divider k - 1 to divider k, so entry 1 is not read.
    // Spacings of 20 and 30 for k = 2 and 3 put the anchors 20 and 50 pixels from the centre,
    // straight below it at rotation 0.
    sum = toSingle(double(sum) + e.Diagram2DividerSpacings(k));
    const float d = toSingle(double(sum) * gTwipsPerPixel);
    gDiagram2DividerX(k) = toSingle(cx - double(d) * s);
    gDiagram2DividerY(k) = toSingle(cy + double(d) * c);
  }
  for (int16_t k = 1; k <= n; ++k) {
    const float ax = gDiagram2DividerX(k), ay = gDiagram2DividerY(k);
    shapes.Div(k) = {true, toSingle(ax - 40000.0 * c), toSingle(ay - 40000.0 * s),
                     toSingle(ax + 40000.0 * c), toSingle(ay + 40000.0 * s), 0, 6};
  }
  notifyDiagramShapesChanged();
}

int16_t m048PartOfPoint(float x, float y) {
  const DividerDiagramsBlock& edits = diagramEdits();
  const int16_t n = std::clamp<int16_t>(edits.Diagram2DividerCount, 1, 11);
  const float s = std::sin(edits.Diagram2Rotation);
  const float c = std::cos(edits.Diagram2Rotation);
  const float e = toSingle(double(s) * 40000.0);
  const float f = toSingle(double(c) * -40000.0);
  const float g = toSingle(double(e) / f);
  const float t = std::fabs(diagramRotationDegrees(edits.Diagram2Rotation));
  const float o = toSingle(100000.0 - y);
  // The dividers are tried in order from the centre, and the first one with the point on its near
  // side gives the part.
  for (int16_t i = 1; i <= n; ++i) {
    const float px = gDiagram2DividerX(i), py = gDiagram2DividerY(i);
    if (g > 1000) {
      if (x < px) return i;
    } else if (g < -1000) {
      if (x > px) return i;
    } else {
      // Heights are counted upward from 100000 because y grows downward. At rotation 0 a divider
      // at 3000 and a point at 2000 give u = 97000 and o = 98000, so the point lies above the
      // divider and gets part i.
      const float u = toSingle((double(x) - px) * g + (100000.0 - py));
      if (t > 90 ? u > o : u < o) return i;
    }
  }
  return int16_t(n + 1);
}

void m048AssignRecordPart(int32_t record, float x, float y) {
  diagramNoteRecordPart(gDiagram2RecordParts, diagramEdits().Diagram2PartRecordCounts, record,
                        m048PartOfPoint(x, y));
}

void m048SetDividerCount(int16_t n) {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m048SetDividerCount";
  n = std::clamp<int16_t>(n, 1, 10);
  e.Diagram2DividerCount = n;
  const int16_t s = n == 1 ? int16_t(1) : int16_t(n - 1);
  // n + 2 is one more than the highest part that m048PartOfPoint returns: four dividers separate
  // five parts, and the sixth is reached by no point.
  diagramPartsAfresh(2, int16_t(n + 2), s);
  e.Diagram2SizingBand = s;
  m048BuildPartsList(n);
  storeDiagramCount(2);
}

int16_t diagram2SizableBand(int16_t region) {
  const int16_t n = std::clamp<int16_t>(diagramEdits().Diagram2DividerCount, 1, 10);
  return std::clamp<int16_t>(region, 1, n);
}
