/*
 * Draws sectors as rays from the centre, finds the sector of a point, and resizes one sector at
 * the expense of the linked ones. Each ray lies at the rotation plus the running sum of the
 * angles. The stored block holds the angles that the point test and a resize read; drawing and
 * resizing copy them into the edits afterwards. A resize must begin with diagram4BeginResize,
 * whose base angles every following step measures from.
 */
#include "partitions/diagrams/sectors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "cube/cube_state.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/diagram_shapes.h"
#include "platform/runtime/numbers.h"
#include "shell/error_state.h"

int16_t gDiagram4LinkedCount = 0;
HeaderArray<int16_t, 13> gDiagram4LinkedRegions;
HeaderArray<float, 12> gDiagram4BaseAngles;
float gDiagram4StartAngle = 0;
bool gDiagram4WindowShown = false;

namespace {

int16_t sectorCountInUse() { return std::clamp<int16_t>(diagramEdits().Diagram4SectorCount, 1, 12); }

// The ray ends depend only on the centre, the rotation and the angles: they are worked out once
// for a geometry and reused for every point until one of those changes.
struct SectorRays {
  float cx = 0, cy = 0, rotation = 0;
  int16_t n = 0;
  HeaderArray<float, 12> angles;
  std::array<float, 13> x{}, y{};  // ray 0 .. n ends, twips
  bool valid = false;
};
SectorRays gSectorRays;

// The result refers to the shared cache, so a later call after a change of geometry alters what an
// earlier caller still holds.
const SectorRays& currentRays() {
  DividerDiagramsBlock& e = diagramEdits();
  SectorRays& r = gSectorRays;
  const HeaderArray<float, 12>& angles = storedDiagrams().Diagram4SectorAngles;
  const int16_t n = sectorCountInUse();
  // Everything the rays are worked out from is compared. All twelve angles count, even those past
  // n, so a change in an unused one merely causes the rays to be worked out again.
  if (r.valid && r.cx == gDiagram4CentreXTwips && r.cy == gDiagram4CentreYTwips &&
      r.rotation == e.Diagram4Rotation && r.n == n &&
      std::memcmp(r.angles.data(), angles.data(), sizeof(float) * 12) == 0)
    return r;
  r.cx = gDiagram4CentreXTwips;
  r.cy = gDiagram4CentreYTwips;
  r.rotation = e.Diagram4Rotation;
  r.n = n;
  r.angles = angles;
  float direction = e.Diagram4Rotation;
  r.x[0] = toSingle(r.cx + 40000.0 * std::sin(direction));
  r.y[0] = toSingle(r.cy - 40000.0 * std::cos(direction));
  for (int16_t k = 1; k <= n; ++k) {
    // The sum is rounded to single at each step exactly as in m047DrawSectorLine, so the ray ends
    // tested agree with the lines drawn from the same angles.
    direction = toSingle(double(direction) + angles(k));
    r.x[size_t(k)] = toSingle(r.cx + 40000.0 * std::sin(direction));
    r.y[size_t(k)] = toSingle(r.cy - 40000.0 * std::cos(direction));
  }
  r.valid = true;
  return r;
}

}  // namespace

void m047ResetSectorLine(DiagramLineShape& line) {
  line.Visible = false;
  line.BorderColor = 0;
  line.DrawMode = 6;
}

// Direction and k carry over between calls: each call turns by one angle, draws the ray that
// closes sector k, and either moves k on or returns true at the last sector. The count is tested
// after drawing, so even a count of 0 shows one ray.
bool m047DrawSectorLine(DiagramLineShape& line, float& direction, float angle, int16_t& k,
                        int16_t sectorCount) {
  direction = toSingle(double(direction) + angle);
  const float cx = gDiagram4CentreXTwips, cy = gDiagram4CentreYTwips;
  line.X1 = cx;
  line.Y1 = cy;
  line.X2 = toSingle(cx + 40000.0 * std::sin(direction));
  line.Y2 = toSingle(cy - 40000.0 * std::cos(direction));
  if (gDiagram4WindowShown && k == sectorCount) {
    line.BorderColor = 255;
    line.DrawMode = 13;
  }
  line.Visible = true;
  if (k >= sectorCount) return true;
  ++k;
  return false;
}

// The angles in the cube's block are the ones being resized, so the edits take them first.
void m047DrawSectors() {
  DividerDiagramsBlock& e = diagramEdits();
  e.Diagram4SectorAngles = storedDiagrams().Diagram4SectorAngles;
  placeSectors(e);
}

void placeSectors(const DividerDiagramsBlock& e) {
  DiagramShapes& shapes = gDiagramShapes;
  hideDiagramShapesQuietly();
  // Hiding clears only Visible. Without this reset, going from five to six sectors would leave the
  // fifth ray with the colour and draw mode it had as the last one.
  for (int k = 1; k <= 12; ++k) m047ResetSectorLine(shapes.Div(k));
  float direction = e.Diagram4Rotation;
  int16_t k = 1;
  while (k <= 12) {
    // The call moves k on by reference, so the number of the line being drawn is kept apart.
    const int16_t line = k;
    if (m047DrawSectorLine(shapes.Div(line), direction, e.Diagram4SectorAngles(line), k, e.Diagram4SectorCount))
      break;
  }
  placeGrabbit(gDiagram4CentreXTwips, gDiagram4CentreYTwips);
  notifyDiagramShapesChanged();
}

int16_t m047PartOfPoint(float px, float py) {
  const SectorRays& r = currentRays();
  const float cx = r.cx, cy = r.cy;
  float ax = r.x[0], ay = r.y[0];
  for (int16_t k = 1; k <= r.n; ++k) {
    const float bx = r.x[size_t(k)], by = r.y[size_t(k)];
    // The three values tell on which side of each edge of the triangle centre, ray k - 1, ray k
    // the point lies; equal signs mean inside. With the centre at (0, 0), ray ends (0, -4) and (4,
    // 0) and the point (1, -1) they are 4, 8 and 4, so the point belongs to sector k. A triangle
    // can stand for a sector only while its angle is below half a turn.
    const float d1 = toSingle((double(py) - by) * (double(cx) - bx) - (double(px) - bx) * (double(cy) - by));
    const float d2 = toSingle((double(py) - ay) * (double(bx) - ax) - (double(px) - ax) * (double(by) - ay));
    const float d3 = toSingle((double(py) - cy) * (double(ax) - cx) - (double(px) - cx) * (double(ay) - cy));
    if (toSingle(double(d1) * d3) > 0 && toSingle(double(d3) * d2) > 0) return k;
    ax = bx;
    ay = by;
  }
  // A point exactly on a ray makes a product 0 and matches no sector there. Without a match the
  // part count itself serves as the part number.
  return std::clamp<int16_t>(diagramEdits().Diagram4PartCount, 1, 13);
}

void m047AssignRecordPart(int32_t record, float x, float y) {
  diagramNoteRecordPart(gDiagram4RecordParts, diagramEdits().Diagram4PartRecordCounts, record,
                        m047PartOfPoint(x, y));
}

void m047NewSectorCount(int16_t n) {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m047NewSectorCount";
  // Three is the fewest equal sectors that fit under kSectorMaxAngle: a third of a turn is 2.094,
  // while half a turn would be 3.142.
  n = std::clamp<int16_t>(n, 3, 12);
  e.Diagram4SectorCount = n;
  diagramPartsAfresh(4, int16_t(n + 1), int16_t(n - 1));
  e.Diagram4Setting1198 = int16_t(n - 1);
  e.Diagram4Rotation = 0;
  const float equal = toSingle(double(kFullTurn) / n);
  for (int16_t i = 1; i <= n; ++i) e.Diagram4SectorAngles(i) = equal;
  gDiagram4PartNames(n + 1) = "Unassigned";
  storeDiagramCount(4);
}

void diagram4EqualSectors() {
  const int16_t n = sectorCountInUse();
  const float equal = toSingle(double(kFullTurn) / n);
  // Starting from a copy of the stored angles keeps the entries past n as they were.
  HeaderArray<float, 12> angles = storedDiagrams().Diagram4SectorAngles;
  for (int16_t i = 1; i <= n; ++i) angles(i) = diagramEdits().Diagram4SectorAngles(i) = equal;
  setStoredSectorAngles(angles);
}

void m047AdjustLinkedSectors(float delta) {
  const int16_t k = gDiagram4LinkedCount;
  if (k <= 0) return;
  HeaderArray<float, 12> angles = storedDiagrams().Diagram4SectorAngles;
  for (int16_t i = 1; i <= k; ++i) {
    const int16_t j = gDiagram4LinkedRegions(i);
    if (j < 1 || j > 12) continue;
    // The share is taken from the base angle and not from the current one, so repeated steps of
    // one resize do not add up. A delta of 0.3 over three sectors takes 0.1 from each. The total
    // angle holds while every linked number lies in 1..12, since skipped ones still count in k.
    angles(j) = toSingle(double(gDiagram4BaseAngles(j)) - double(delta) / k);
  }
  setStoredSectorAngles(angles);
}

int16_t diagram4SizableSector(int16_t region) {
  return std::clamp<int16_t>(region, 1, sectorCountInUse());
}

void diagram4DefaultLinks() {
  const int16_t s = diagram4SizableSector(diagramEdits().Diagram4SelectedRegion);
  gDiagram4LinkedCount = 1;
  gDiagram4LinkedRegions(1) = s == 1 ? int16_t(2) : int16_t(s - 1);
}

void diagram4BeginResize() {
  const int16_t s = diagram4SizableSector(diagramEdits().Diagram4SelectedRegion);
  gDiagram4BaseAngles = storedDiagrams().Diagram4SectorAngles;
  // This angle belongs to the sector selected now, so choosing another sector calls for a new
  // start before resizing.
  gDiagram4StartAngle = storedDiagrams().Diagram4SectorAngles(s);
}

void diagram4ResizeSelected(float a, bool fromPad) {
  DividerDiagramsBlock& e = diagramEdits();
  const int16_t s = diagram4SizableSector(e.Diagram4SelectedRegion);
  if (gDiagram4LinkedCount <= 0) diagram4DefaultLinks();
  const int16_t k = gDiagram4LinkedCount;
  float m = 1e30f, M = -1e30f;
  for (int16_t i = 1; i <= k; ++i) {
    const int16_t j = gDiagram4LinkedRegions(i);
    if (j < 1 || j > 12) continue;
    m = std::min(m, gDiagram4BaseAngles(j));
    M = std::max(M, gDiagram4BaseAngles(j));
  }
  const float a0 = gDiagram4StartAngle;
  // Each linked sector bears one k-th of the change, so the smallest limits growth and the largest
  // limits shrinking. A start of 1.0 with linked angles 0.5 and 0.8 gives an upper limit of 1 + 2
  // * (0.5 - 0.087255), about 1.825.
  const float upper = toSingle(a0 + double(k) * toSingle(double(m) - kLinkedMinAngle));
  const float lower = toSingle(a0 - double(k) * toSingle(double(kSectorMaxAngle) - M));
  if (fromPad) {
    if (a > kSectorMaxAngle) a = kSectorMaxAngle;
    if (a < kSectorMinAngle) a = kSectorMinAngle;
  }
  if (a > upper) a = upper;
  if (a < lower) a = lower;
  const float delta = toSingle(double(a) - a0);
  HeaderArray<float, 12> angles = storedDiagrams().Diagram4SectorAngles;
  angles(s) = a;
  // The selected angle must be stored first: m047AdjustLinkedSectors reads the stored angles again
  // and changes only the linked ones.
  setStoredSectorAngles(angles);
  m047AdjustLinkedSectors(delta);
  e.Diagram4SectorAngles = storedDiagrams().Diagram4SectorAngles;
}
