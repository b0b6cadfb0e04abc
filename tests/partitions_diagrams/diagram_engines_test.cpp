// The four divider diagrams: which part a point falls in (boundaries included), the parts lists,
// the geometry edits and their bounds, the header block after a save and a reload, the drawing
// of the records by part, the grab test and the centre moves.

#include <unistd.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "../cube/cube_test_support.h"
#include "cube/cube_events.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "drawing/cell_geometry.h"
#include "partitions/diagrams/concentric_rings.h"
#include "partitions/diagrams/curved_dividers.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/diagram_shapes.h"
#include "partitions/diagrams/parallel_bands.h"
#include "partitions/diagrams/sectors.h"
#include "partitions/partition_defaults.h"
#include "../drawing/recording_picture.h"
#include "drawing/scatter_cell_inputs.h"
#include "records/record_file.h"
#include "shell/processing_codes.h"
#include "subsets/plot_data_arrays.h"
#include "shell/screen_metrics.h"

namespace {

// x and y are twips on the picture, the same space as the diagram centres, and part is the 1-based
// number the sorter should return.
struct PointCase {
  const char* name;
  float x, y;
  int16_t part;
};

// Each case's point sorted into its part by `partOf`; a failure names the case.
void expectPartsOfPoints(int16_t (*partOf)(float, float), std::initializer_list<PointCase> cases) {
  // EXPECT, not ASSERT, so one wrong point does not hide the results of the cases after it.
  for (const PointCase& c : cases) EXPECT_EQ(partOf(c.x, c.y), c.part) << c.name;
}

// A diagram's centre put at (x, y) twips on the picture, its fractions left as they are.
void centreTwipsAt(float& centreXTwips, float& centreYTwips, float x, float y) {
  centreXTwips = x;
  centreYTwips = y;
}

// The engines work on globals: the cube, the data area and the edits. Each test therefore starts
// from the state rebuilt here, and a test that changes the data area or a count leaves nothing for
// the next one to inherit.
class DiagramEngines : public testing::Test {
protected:
  void SetUp() override {
    // Spacings and radii are kept in pixels while positions are in twips, so expected positions
    // below are pixel values times 15: a spacing of 50 becomes 750 twips.
    gTwipsPerPixel = 15;
    m043InitPartColors();
    m043InitRegionNames();
    gCube = CubeRecord{};
    diagramDefaultsForTest();
  }
  // The data area is a 6000-twip square at the origin, so a centre fraction converts easily: 0.25
  // is 1500 twips and 0.5 is 3000.
  static void diagramDefaultsForTest() {
    gDataAreaLeft = 0;
    gDataAreaTop = 0;
    // Width and height are globals of their own beside right and bottom. Nothing here derives one
    // from the other, so a test that moves the area has to set them all in agreement.
    gDataAreaWidth = gDataAreaHeight = 6000;
    gDataAreaRight = gDataAreaBottom = 6000;
    m046SetDefaults(gCube.Header);
    m048SetDefaults(gCube.Header);
    m045SetDefaults(gCube.Header);
    m047SetDefaults(gCube.Header);
  }
};

// With three dividers there is one pair of circles and a straight line between them. The near
// edges lie 50 pixels (750 twips) from the centre: circle 1 is centred at 3000 + 750 + 15000 =
// 18750 and circle 2 at 3000 - 750 - 15000 = -12750. The edges therefore cross the horizontal at
// 3750 and 2250. A point on circle 1's edge counts as inside it, and one on the straight line goes
// to the lower-numbered part.
TEST_F(DiagramEngines, CurvedDividersPlaceTheirCirclesAndSortPoints) {
  // The defaults' curvature 0.001 with its radius of 1000 pixels.
  m046SetDividerCount(3);
  // Without rotation the circle centres lie level with the diagram centre, so the expected
  // coordinates are plain sums.
  diagramEdits().Diagram1Rotation = 0;
  centreTwipsAt(gDiagram1CentreXTwips, gDiagram1CentreYTwips, 3000, 3000);
  // Has to follow the centre and rotation set above, since the circle positions checked next are
  // worked out from them.
  m046DrawDividers();
  EXPECT_FLOAT_EQ(gDiagram1CircleX(1), 18750);
  EXPECT_FLOAT_EQ(gDiagram1CircleY(1), 3000);
  EXPECT_FLOAT_EQ(gDiagram1CircleX(2), -12750);
  EXPECT_FLOAT_EQ(gDiagram1CircleRadius(1), 15000);
  // An odd count has a middle divider, and that one is the straight line. With the four dividers
  // of the next test it is hidden.
  EXPECT_TRUE(gDiagramShapes.LineX.Visible);
  expectPartsOfPoints(&m046PartOfPoint, {
      {"inside A1", 3800, 3000, 4},   {"on A1", 3750, 3000, 4},
      {"right of axis", 3500, 3000, 3}, {"on the vertical axis", 3000, 3000, 2},
      {"inside B1", 2200, 3000, 1},
  });
}

// Four dividers make two pairs, their edges 25 and 75 pixels from the centre. Circle 1 has radius
// 1000 x 15 + 375 = 15375 and its centre another 375 out, at 15750. Circle 3 has 500 x 15 + 375 =
// 7875 and its centre 1125 further, at 9000. The gaps between neighbouring edges thus come to 750
// twips, the middle one included.
TEST_F(DiagramEngines, CurvedDividerDefaultsAtFifteenTwipsAPixel) {
  centreTwipsAt(gDiagram1CentreXTwips, gDiagram1CentreYTwips, 3000, 3000);
  m046DrawDividers();
  EXPECT_EQ(gDiagram1PairedCount, 4);
  EXPECT_FLOAT_EQ(gDiagram1PairRadius(1), 1000);
  EXPECT_FLOAT_EQ(gDiagram1PairRadius(2), 500);
  EXPECT_FLOAT_EQ(gDiagram1CircleRadius(1), 15375);
  EXPECT_FLOAT_EQ(gDiagram1CircleRadius(3), 7875);
  // The distance from the diagram centre is compared instead of x and y because it is the same at
  // whatever angle the defaults turn the dividers.
  EXPECT_NEAR(std::hypot(gDiagram1CircleX(1) - 3000, gDiagram1CircleY(1) - 3000), 15750, 0.5);
  EXPECT_NEAR(std::hypot(gDiagram1CircleX(3) - 3000, gDiagram1CircleY(3) - 3000), 9000, 0.5);
  EXPECT_FALSE(gDiagramShapes.LineX.Visible);
  EXPECT_EQ(diagramEdits().Diagram1PartCount, 6);
  // The centre lies in the middle region.
  EXPECT_EQ(m046PartOfPoint(3000, 3000), 3);
}

// The spacing to size follows from the divider count and the selected region. d dividers give
// regions 1 to d + 1, the first and last being outside. An even count has a true middle region, d
// / 2 + 1, which gets kMiddleSpacing. Above the middle the spacing numbers are odd and rise by two
// per region: with 11 dividers region 7 gives 1 and region 11 gives 9.
TEST_F(DiagramEngines, SizingSpacingOfEachRegion) {
  struct Row {
    int16_t d, region, spacing;
  } rows[] = {{3, 2, 2}, {3, 3, 1}, {4, 3, kMiddleSpacing}, {4, 4, 3}, {11, 7, 1}, {11, 11, 9},
              {10, 6, kMiddleSpacing}, {2, 2, kMiddleSpacing}};
  for (const Row& r : rows) {
    gDiagram1SizingSpacing = 1;
    diagramEdits().Diagram1DividerCount = r.d;
    diagramEdits().Diagram1SelectedRegion = r.region;
    m046FindSizingSpacing();
    EXPECT_EQ(gDiagram1SizingSpacing, r.spacing) << r.d << " dividers, region " << r.region;
  }
  // Seven is not an answer for region 1 of five dividers, so finding it again afterwards shows
  // that the call left the old value alone.
  gDiagram1SizingSpacing = 7;
  diagramEdits().Diagram1DividerCount = 5;
  diagramEdits().Diagram1SelectedRegion = 1;  // an outside region leaves it
  m046FindSizingSpacing();
  EXPECT_EQ(gDiagram1SizingSpacing, 7);
}

// The first divider runs through the centre and the others follow downwards at 750-twip steps:
// 3000, 3750, 4500. A point exactly on a divider belongs to the part beyond it, so y = 3749 is
// part 2 and y = 3750 is part 3.
TEST_F(DiagramEngines, BandsSortPointsByTheNearSideOfEachDivider) {
  diagramEdits().Diagram2DividerCount = 3;
  diagramEdits().Diagram2DividerSpacings.fill(50);
  // Unrotated bands are horizontal, so only y decides the part. The cases vary x between 1000 and
  // 5000 to show that it has no influence.
  diagramEdits().Diagram2Rotation = 0;
  centreTwipsAt(gDiagram2CentreXTwips, gDiagram2CentreYTwips, 3000, 3000);
  m048DrawBands();
  EXPECT_FLOAT_EQ(gDiagram2DividerY(1), 3000);
  EXPECT_FLOAT_EQ(gDiagram2DividerY(2), 3750);
  EXPECT_FLOAT_EQ(gDiagram2DividerY(3), 4500);
  expectPartsOfPoints(&m048PartOfPoint, {
      {"above the centre line", 3000, 2999, 1}, {"on the centre line", 3000, 3000, 2},
      {"just short of divider 2", 5000, 3749, 2}, {"on divider 2", 3000, 3750, 3},
      {"on the last divider", 1000, 4500, 4},
  });
}

// The three points lie on the diagonal through the centre, so the test fixes the side on which the
// parts are numbered upwards without depending on the exact default angle.
TEST_F(DiagramEngines, BandsAtTheDefaultRotationLieToTheLowerRight) {
  centreTwipsAt(gDiagram2CentreXTwips, gDiagram2CentreYTwips, 3000, 3000);
  m048DrawBands();
  expectPartsOfPoints(&m048PartOfPoint, {
      {"upper left", 2000, 2000, 1}, {"just lower right", 3300, 3300, 2},
      {"far lower right", 6000, 6000, 4},
  });
}

// Parts are numbered from the centre outwards, and a point on a ring belongs to the part inside
// it. Radii of 10 and 30 pixels are 150 and 450 twips, so y = 2450 is still part 2 while y = 2451
// is part 3, the outside region.
TEST_F(DiagramEngines, RingsSortPointsFromTheOutsideIn) {
  diagramEdits().Diagram3RingCount = 2;
  // Two rings, the outside region and the unassigned part make 4. It is set by hand because the
  // ring count was written directly and not through m045NewRingCount, which would also reset the
  // radii.
  diagramEdits().Diagram3PartCount = 4;
  // Despite their name the ring spacings hold radii measured from the centre, not the widths
  // between rings.
  diagramEdits().Diagram3RingSpacings(1) = 10;
  diagramEdits().Diagram3RingSpacings(2) = 30;
  centreTwipsAt(gDiagram3CentreXTwips, gDiagram3CentreYTwips, 2000, 2000);
  expectPartsOfPoints(&m045PartOfPoint, {
      {"on ring 1", 2150, 2000, 1}, {"centre", 2000, 2000, 1}, {"between", 2300, 2000, 2},
      {"on ring 2", 2000, 2450, 2}, {"just outside", 2000, 2451, 3},
  });
  // Without rings there is no region to fall in, and even the centre goes to the last part, the
  // unassigned one, whose number is read from the part count.
  diagramEdits().Diagram3RingCount = 0;
  EXPECT_EQ(m045PartOfPoint(2000, 2000), 4);
}

// Resizes work on ring widths and add them up again into radii. Proportional scales every width by
// one factor: 10 to 15 is 1.5, so radii 10, 30 become 15, 45. Single changes one width and shifts
// the rings outside it: 10, 30 become 15, 35. Equal gives every ring the width of the sizing ring:
// ring 2 is 20 wide, so the result is 20, 40.
TEST_F(DiagramEngines, RingResizes) {
  struct Row {
    const char* name;
    int16_t sizing;
    int kind;  // 0 proportional, 1 single, 2 equal
    // The wanted width of the sizing ring in pixels, not its radius: ring 3 of 20, 40, 60, 80 is
    // 20 wide, so a target of 30 scales by 1.5. The equal resize takes no target.
    float target;
    std::vector<int16_t> radii, expected;
  } rows[] = {
      {"proportional ring 1", 1, 0, 15, {10, 30}, {15, 45}},
      {"single ring 1", 1, 1, 15, {10, 30}, {15, 35}},
      {"equal on ring 2", 2, 2, 0, {10, 30}, {20, 40}},
      {"proportional ring 3", 3, 0, 30, {20, 40, 60, 80}, {30, 60, 90, 120}},
      {"single ring 3", 3, 1, 35, {20, 40, 60, 80}, {20, 40, 75, 95}},
      {"floor stops the narrow rings", 3, 0, 2, {20, 40, 80}, {6, 12, 23}},
      {"floor with two rings", 2, 0, 1, {20, 50}, {5, 13}},
      {"single past the maximum", 1, 1, 5000, {10, 30}, {1200, 1220}},
      // Widths 5 and 1200 with ring 1 at 1200 would carry ring 2 past 16 bits.
      {"proportional capped at 16 bits", 1, 0, 1200, {5, 1205}, {136, 32767}},
  };
  // In the floor case widths 20, 20, 40 would shrink to 1, 1, 2 but stop at 6, 6, 11. A single
  // width is held at 1200, and ring 2 keeps its 20 beyond that, giving 1220. In the 16-bit case
  // the factor of 240 is cut to 32767 / 1205, about 27.19, so the widths become 136 and 32631 and
  // the outer radius lands exactly on 32767.
  for (const Row& r : rows) {
    diagramEdits().Diagram3RingCount = int16_t(r.radii.size());
    for (size_t i = 0; i < r.radii.size(); ++i) diagramEdits().Diagram3RingSpacings(int32_t(i + 1)) = r.radii[i];
    diagramEdits().Diagram3SizingRing = r.sizing;
    // The resizes scale the widths as they stood at the press, so these have to be taken after the
    // row's radii and count are in place and before any resize changes them.
    diagram3WidthsAtPressFromRadii();
    if (r.kind == 0) {
      // The floor depends on the current rings, so it is worked out anew for each proportional
      // row; one left from an earlier row would stop the shrinking at the wrong width.
      diagram3ComputeSpacingFloor();
      diagram3ProportionalResize(r.target);
    } else if (r.kind == 1) {
      diagram3SingleResize(r.target);
    } else {
      diagram3EqualWidths();
    }
    std::vector<int16_t> got;
    for (size_t i = 0; i < r.radii.size(); ++i) got.push_back(diagramEdits().Diagram3RingSpacings(int32_t(i + 1)));
    EXPECT_EQ(got, r.expected) << r.name;
  }
}

// Three equal sectors run clockwise from ray 0, which points straight up. Only points strictly
// inside a sector's triangle belong to it: the centre, a point on a ray and one past the chord
// that closes the triangle all fall to part 4, the unassigned one.
TEST_F(DiagramEngines, SectorsSortPointsInsideTheirTriangles) {
  m047NewSectorCount(3);
  centreTwipsAt(gDiagram4CentreXTwips, gDiagram4CentreYTwips, 3000, 3000);
  expectPartsOfPoints(&m047PartOfPoint, {
      {"upper right", 3500, 2500, 1}, {"below", 3000, 3500, 2}, {"upper left", 2500, 2500, 3},
      {"on ray 0", 3000, 2000, 4},   {"the centre", 3000, 3000, 4},
      {"beyond the chord", 3000, 3000 + 20001, 4},
  });
  // Sectors have no outside region, so the part count is the sector count plus one, where the
  // other three kinds add two.
  EXPECT_EQ(diagramEdits().Diagram4PartCount, 4);
  EXPECT_EQ(diagramEdits().Diagram4SelectedRegion, 2);
}

// What the selected sector loses, its linked sector gains, and sector 3 keeps its 120 degrees.
// Asking for 100 degrees moves 20 over, leaving about 100 and 140. Asking for 80 stops at 90, so
// sector 1 ends at 150 (2.618 radians).
TEST_F(DiagramEngines, SectorResizeGivesWayInTheLinkedSectors) {
  m047NewSectorCount(3);
  diagramEdits().Diagram4SelectedRegion = 2;
  diagram4DefaultLinks();
  EXPECT_EQ(gDiagram4LinkedRegions(1), 1);
  diagram4BeginResize();
  diagram4ResizeSelected(100 / kDegreesPerRadian, false);
  EXPECT_NEAR(gCube.Header.Diagrams.Diagram4SectorAngles(2), 1.745322, 2e-6);
  EXPECT_NEAR(gCube.Header.Diagrams.Diagram4SectorAngles(1), 2.443467, 2e-6);
  // The second resize is a press of its own and starts from the 100 and 140 degrees the first one
  // left, not from the equal sectors.
  diagram4BeginResize();
  diagram4ResizeSelected(80 / kDegreesPerRadian, false);
  EXPECT_NEAR(gCube.Header.Diagrams.Diagram4SectorAngles(2), 1.57079, 2e-5);
  EXPECT_NEAR(gCube.Header.Diagrams.Diagram4SectorAngles(1), 2.618, 2e-6);
  // However the angles are shared out, they must still close the circle; otherwise a gap or an
  // overlap would appear at the last ray.
  double sum = 0;
  for (int i = 1; i <= 3; ++i) sum += gCube.Header.Diagrams.Diagram4SectorAngles(i);
  EXPECT_NEAR(sum, kFullTurn, 1e-5);
}

// The change is split evenly over the linked sectors: sector 1 grows by 0.2, so sectors 2 and 4
// give up 0.1 each, and sector 3, which is not linked, stays at a quarter turn.
TEST_F(DiagramEngines, SectorResizeSharedByTwoLinkedSectors) {
  m047NewSectorCount(4);
  diagramEdits().Diagram4SelectedRegion = 1;
  // The links are set by hand here, so the count has to match the entries filled in below it.
  gDiagram4LinkedCount = 2;
  gDiagram4LinkedRegions(1) = 2;
  gDiagram4LinkedRegions(2) = 4;
  diagram4BeginResize();
  diagram4ResizeSelected(1.5708f + 0.2f, true);
  EXPECT_NEAR(gCube.Header.Diagrams.Diagram4SectorAngles(2), 1.5708 - 0.1, 1e-5);
  EXPECT_NEAR(gCube.Header.Diagrams.Diagram4SectorAngles(4), 1.5708 - 0.1, 1e-5);
  EXPECT_NEAR(gCube.Header.Diagrams.Diagram4SectorAngles(3), 1.5708, 1e-5);
}

// n dividers or rings give n + 2 parts and n sectors give n + 1, the unassigned part coming last
// each time. For bands the last outside region is named after n - 1, so a single divider yields
// "Outside Region 0". Curved dividers carry the same outside name at both ends, as their regions
// mirror each other around the middle.
TEST_F(DiagramEngines, PartsListsOfEachKind) {
  struct Row {
    int16_t kind, n;
    std::vector<std::string> names;
  } rows[] = {
      {2, 3, {"Outside Region 1", "Region 1", "Region 2", "Outside Region 2", "Unassigned"}},
      {1, 2, {"Outside Region 1", "Region 1", "Outside Region 1", "Unassigned"}},
      {2, 1, {"Outside Region 1", "Outside Region 0", "Unassigned"}},
      {3, 4, {"Region 1", "Region 2", "Region 3", "Region 4", "Outside Region 4", "Unassigned"}},
      {4, 4, {"Region 1", "Region 2", "Region 3", "Region 4", "Unassigned"}},
  };
  for (const Row& r : rows) {
    switch (r.kind) {
      case 1: m046BuildPartsList(r.n); break;
      case 2: m048BuildPartsList(r.n); break;
      case 3: m045BuildPartsList(r.n); break;
      default: m047BuildPartsList(r.n); break;
    }
    std::vector<std::string> got;
    for (int16_t i = 1; i <= diagramPartCount(r.kind); ++i) got.push_back(diagramPartNames(r.kind)(i));
    EXPECT_EQ(got, r.names) << "kind " << r.kind << ", n " << r.n;
    // Whatever the kind, its last part is the unassigned one, and that is painted light grey.
    EXPECT_EQ(diagramPartColors(r.kind)(diagramPartCount(r.kind)), 0xC0C0C0);
  }
  // Twelve sectors make 13 parts, which just fills the 13 entries of a part record count array.
  m047BuildPartsList(12);
  EXPECT_EQ(diagramEdits().Diagram4PartCount, 13);
}

// Each kind's shapes come from the edits handed to it, not from the owner's: a value of 2 rings,
// 5 bands or 3 sectors shows that many while the owner holds another count.
TEST_F(DiagramEngines, ShapesAreDrawnFromTheEditsGiven) {
  // A copy, so changing its counts leaves the owner's edits as they were.
  DividerDiagramsBlock given = diagramEdits();
  given.Diagram3RingCount = 2;
  given.Diagram3RingSpacings(1) = 10;
  given.Diagram3RingSpacings(2) = 30;
  given.Diagram2DividerCount = 5;
  given.Diagram4SectorCount = 3;
  gDiagram3CentreXTwips = gDiagram3CentreYTwips = 3000;
  const int16_t ownRings = diagramEdits().Diagram3RingCount;
  placeConcentricRings(given);
  EXPECT_EQ(diagramEdits().Diagram3RingCount, ownRings);
  EXPECT_TRUE(gDiagramShapes.Circle(2).Visible);
  EXPECT_FALSE(gDiagramShapes.Circle(3).Visible);
  // A circle shape is placed by its bounding box: 10 pixels of radius are 150 twips, hence a width
  // of 300, and ring 2 with 450 twips starts 450 left of the centre.
  EXPECT_FLOAT_EQ(gDiagramShapes.Circle(1).Width, 300);
  EXPECT_FLOAT_EQ(gDiagramShapes.Circle(2).Left, 3000 - 450);
  placeParallelBands(given);
  EXPECT_TRUE(gDiagramShapes.Div(5).Visible);
  EXPECT_FALSE(gDiagramShapes.Div(6).Visible);
  // Bands and sectors share the Div shapes. The five bands just placed left Div 4 and 5 visible,
  // so placing three sectors has to hide the surplus as well as show its own.
  placeSectors(given);
  EXPECT_TRUE(gDiagramShapes.Div(3).Visible);
  EXPECT_FALSE(gDiagramShapes.Div(4).Visible);
}

// The grab area reaches 150 twips from the shape's left and top, the limit included: 150 grabs and
// 150.5 does not. A hit starts the drag and also brings the diagram's centre to the pointer.
TEST_F(DiagramEngines, GrabTestIsInclusiveOf150Twips) {
  centreTwipsAt(gDiagram1CentreXTwips, gDiagram1CentreYTwips, 3000, 3000);
  m046DrawDividers();
  // Read before the hits, because a successful one moves the centre that the expected position is
  // compared with.
  const float left = gDiagramShapes.Grabbit.Left;
  const float top = gDiagramShapes.Grabbit.Top;
  diagramHitGrabbit(1, left + 150.5f, top + 10);
  EXPECT_EQ(gDiagram1Dragging, 0);
  diagramHitGrabbit(1, left + 150, top + 150);
  EXPECT_EQ(gDiagram1Dragging, 1);
  EXPECT_FLOAT_EQ(gDiagram1CentreXTwips, left + 150);
}

// A centre is first held within the data area and then turned into a fraction of it. x = 99999
// becomes 5600, and (5600 - 600) / 5000 = 1; y = -500 becomes 400, and so 0. The offset of the
// area counts: 3100 gives (3100 - 600) / 5000 = 0.5.
TEST_F(DiagramEngines, CentreMovesStayInTheDataArea) {
  gDataAreaLeft = 600;
  gDataAreaTop = 400;
  gDataAreaWidth = 5000;
  gDataAreaHeight = 4000;
  gDataAreaRight = 5600;
  gDataAreaBottom = 4400;
  m047SetCentre(99999, -500);
  EXPECT_FLOAT_EQ(gDiagram4CentreXTwips, 5600);
  EXPECT_FLOAT_EQ(gDiagram4CentreYTwips, 400);
  EXPECT_FLOAT_EQ(diagramEdits().Diagram4CentreX, 1);
  EXPECT_FLOAT_EQ(diagramEdits().Diagram4CentreY, 0);
  m047SetCentre(3100, 2400);
  EXPECT_FLOAT_EQ(diagramEdits().Diagram4CentreX, 0.5f);
  EXPECT_FLOAT_EQ(diagramEdits().Diagram4CentreY, 0.5f);
}

// Opposite corners share a pointer: 8 at upper left and lower right, 6 at the other two. The left
// side gives 9, the top 7, the inside 15 and anything outside 0. The enlarged limits themselves
// still count as hits, so 970 gives a pointer and 969 does not.
TEST_F(DiagramEngines, ShapePointerNearTheEdges) {
  // Shape 1000,1000 300x300, t = 15: enlarged 970..1330, edge band 90.
  struct Row {
    float x, y;
    int16_t pointer;
  } rows[] = {{969, 1100, 0}, {970, 1100, 9}, {1150, 1150, 15}, {970, 970, 8}, {1330, 970, 6},
              {1330, 1330, 8}, {975, 1330, 6}, {1150, 971, 7}, {1331, 1150, 0}};
  for (const Row& r : rows)
    EXPECT_EQ(shapeMousePointer(1000, 1000, 300, 300, 0, r.x, r.y, 15), r.pointer) << r.x << "," << r.y;
  // This test does not enlarge the shape: the box ends at 100 + 150 = 250, which is still inside,
  // while 250.5 is not.
  EXPECT_EQ(insideMousePointer(100, 100, 150, 150, 250, 250), 15);
  EXPECT_EQ(insideMousePointer(100, 100, 150, 150, 250.5f, 250), 0);
}

// Counts read from a header later index fixed-size arrays, so a load brings them into range: 40
// dividers become 11, no band divider becomes 1, 12 rings become 11, 2 sectors become 3.
// Selections follow the corrected counts, so region 99 ends at 13, the part count of 11 dividers.
TEST_F(DiagramEngines, LoadHoldsADamagedBlockWithinTheArrays) {
  CubeHeaderRecord& h = gCube.Header;
  h.Diagrams.Diagram1DividerCount = 40;
  h.Diagrams.Diagram1SelectedRegion = 99;
  // Zero has no usable radius, since the radius is the inverse of the curvature (0.001 gives 1000
  // pixels). The load falls back to that default.
  h.Diagrams.Diagram1Curvature = 0;
  h.Diagrams.Diagram1DividerSpacings(3) = -4;
  h.Diagrams.Diagram2DividerCount = 0;
  h.Diagrams.Diagram3RingCount = 12;
  // Rings that all lie at radius 0 are spread out again to at least 5 pixels apart, which puts
  // ring 1 at 5 and ring 11 at 55.
  h.Diagrams.Diagram3RingSpacings.fill(0);
  h.Diagrams.Diagram3SizingRing = 20;
  h.Diagrams.Diagram4SectorCount = 2;
  // Three angles of 1 radian do not fill a turn, so they are replaced by equal sectors of
  // 2.094395. That repair is checked in the cube's own block.
  h.Diagrams.Diagram4SectorAngles.fill(1);
  h.Diagrams.Diagram4SelectedRegion = 0;
  m046LoadDiagram();
  m048LoadDiagram();
  m045LoadDiagram();
  m047LoadDiagram();
  EXPECT_EQ(diagramEdits().Diagram1DividerCount, 11);
  EXPECT_EQ(diagramEdits().Diagram1PartCount, 13);
  EXPECT_EQ(diagramEdits().Diagram1SelectedRegion, 13);
  EXPECT_FLOAT_EQ(diagramEdits().Diagram1Curvature, 0.001f);
  EXPECT_EQ(diagramEdits().Diagram1DividerSpacings(3), 5);
  EXPECT_EQ(diagramEdits().Diagram2DividerCount, 1);
  EXPECT_EQ(diagramEdits().Diagram2PartCount, 3);
  EXPECT_EQ(diagramEdits().Diagram3RingCount, 11);
  EXPECT_EQ(diagramEdits().Diagram3RingSpacings(1), 5);
  EXPECT_EQ(diagramEdits().Diagram3RingSpacings(11), 55);
  EXPECT_EQ(diagramEdits().Diagram3SizingRing, 11);
  EXPECT_EQ(diagramEdits().Diagram4SectorCount, 3);
  EXPECT_EQ(diagramEdits().Diagram4SelectedRegion, 1);
  EXPECT_NEAR(gCube.Header.Diagrams.Diagram4SectorAngles(1), 2.094395, 1e-6);
}

// A new count selects region n - 1, but never below 1, as the single band divider shows. Rings are
// laid out again at 20-pixel steps, so the radius of 300 set by hand is lost and ring 2 returns to
// 40.
TEST_F(DiagramEngines, NewCountsResetTheirDiagram) {
  m046SetDividerCount(12);
  EXPECT_EQ(diagramEdits().Diagram1DividerCount, 11);
  EXPECT_EQ(diagramEdits().Diagram1SelectedRegion, 10);
  m046SetDividerCount(2);
  EXPECT_EQ(diagramEdits().Diagram1SelectedRegion, 1);
  EXPECT_EQ(diagramEdits().Diagram1PartCount, 4);
  m048SetDividerCount(1);
  EXPECT_EQ(diagramEdits().Diagram2SizingBand, 1);
  EXPECT_EQ(diagramEdits().Diagram2PartCount, 3);
  diagramEdits().Diagram3RingSpacings(2) = 300;
  m045NewRingCount(5);
  EXPECT_EQ(diagramEdits().Diagram3RingSpacings(2), 40);
  EXPECT_EQ(diagramEdits().Diagram3RingSpacings(5), 100);
  EXPECT_EQ(diagramEdits().Diagram3PartCount, 7);
  EXPECT_EQ(diagramEdits().Diagram3SizingRing, 4);
  m047NewSectorCount(5);
  EXPECT_NEAR(diagramEdits().Diagram4SectorAngles(1), 1.2566371, 1e-6);
  EXPECT_EQ(diagramEdits().Diagram4SelectedRegion, 4);
  EXPECT_EQ(diagramEdits().Diagram4PartCount, 6);
  diagram4EqualSectors();
  // Twelve sectors of a twelfth of a turn each: 6.28318 / 12 = 0.5235987.
  m047NewSectorCount(12);
  EXPECT_NEAR(diagramEdits().Diagram4SectorAngles(7), 0.5235987, 1e-6);
}

// Each kind's shared header fields, named here apart from the code's own map of them.
struct KindBlockRow {
  const char* name;
  int16_t kind;
  void (*newCount)(int16_t);
  void (*load)();
  int16_t count, partCount, selected;  // a new count, and the part count and selection it gives
  // Pointers to members let one test body reach the same field of all four kinds, written as
  // block.*row.centreX.
  float DividerDiagramsBlock::*centreX;
  float DividerDiagramsBlock::*centreY;
  int16_t DividerDiagramsBlock::*partCountField;
  HeaderArray<int32_t, 13> DividerDiagramsBlock::*counts;
  int16_t DividerDiagramsBlock::*newParts;
  int16_t DividerDiagramsBlock::*previousBase;
  int16_t DividerDiagramsBlock::*previousFixed;
  int16_t DividerDiagramsBlock::*showParts;
  int16_t DividerDiagramsBlock::*selectedField;
};

// Value-initialised, so all 13 entries are zero, for comparing whole count arrays at once.
const HeaderArray<int32_t, 13> kNoPartRecordCounts{};

// Each row asks for a count of 5. That gives 7 parts for the first three kinds but 6 for sectors,
// and selects region 4 throughout.
const KindBlockRow kKindBlockRows[] = {
    {"curved dividers", 1, &m046SetDividerCount, &m046LoadDiagram, 5, 7, 4,
     &DividerDiagramsBlock::Diagram1CentreX, &DividerDiagramsBlock::Diagram1CentreY,
     &DividerDiagramsBlock::Diagram1PartCount, &DividerDiagramsBlock::Diagram1PartRecordCounts,
     &DividerDiagramsBlock::Diagram1NewParts, &DividerDiagramsBlock::Diagram1PreviousBaseMeasure,
     &DividerDiagramsBlock::Diagram1PreviousFixedMeasure, &DividerDiagramsBlock::Diagram1ShowParts,
     &DividerDiagramsBlock::Diagram1SelectedRegion},
    {"bands", 2, &m048SetDividerCount, &m048LoadDiagram, 5, 7, 4,
     &DividerDiagramsBlock::Diagram2CentreX, &DividerDiagramsBlock::Diagram2CentreY,
     &DividerDiagramsBlock::Diagram2PartCount, &DividerDiagramsBlock::Diagram2PartRecordCounts,
     &DividerDiagramsBlock::Diagram2NewParts, &DividerDiagramsBlock::Diagram2PreviousBaseMeasure,
     &DividerDiagramsBlock::Diagram2PreviousFixedMeasure, &DividerDiagramsBlock::Diagram2ShowParts,
     &DividerDiagramsBlock::Diagram2SelectedRegion},
    {"rings", 3, &m045NewRingCount, &m045LoadDiagram, 5, 7, 4,
     &DividerDiagramsBlock::Diagram3CentreX, &DividerDiagramsBlock::Diagram3CentreY,
     &DividerDiagramsBlock::Diagram3PartCount, &DividerDiagramsBlock::Diagram3PartRecordCounts,
     &DividerDiagramsBlock::Diagram3NewParts, &DividerDiagramsBlock::Diagram3PreviousBaseMeasure,
     &DividerDiagramsBlock::Diagram3PreviousFixedMeasure, &DividerDiagramsBlock::Diagram3ShowParts,
     &DividerDiagramsBlock::Diagram3SelectedRegion},
    {"sectors", 4, &m047NewSectorCount, &m047LoadDiagram, 5, 6, 4,
     &DividerDiagramsBlock::Diagram4CentreX, &DividerDiagramsBlock::Diagram4CentreY,
     &DividerDiagramsBlock::Diagram4PartCount, &DividerDiagramsBlock::Diagram4PartRecordCounts,
     &DividerDiagramsBlock::Diagram4NewParts, &DividerDiagramsBlock::Diagram4PreviousBaseMeasure,
     &DividerDiagramsBlock::Diagram4PreviousFixedMeasure, &DividerDiagramsBlock::Diagram4ShowParts,
     &DividerDiagramsBlock::Diagram4SelectedRegion},
};

// Every field is first set to something the new count must change, in the cube's block and in the
// edits, so a reset that reached only one copy would show.
TEST_F(DiagramEngines, ANewCountStartsTheKindsPartsAfreshInBothCopies) {
  for (const KindBlockRow& r : kKindBlockRows) {
    SCOPED_TRACE(r.name);
    CubeHeaderRecord& h = gCube.Header;
    (h.Diagrams.*r.counts).fill(5);
    h.Diagrams.*r.newParts = 0;
    h.Diagrams.*r.previousBase = 7;
    h.Diagrams.*r.previousFixed = 8;
    h.Diagrams.*r.showParts = 0;
    diagramPartRecordCounts(r.kind).fill(5);
    diagramNewParts(r.kind) = 0;
    diagramShowParts(r.kind) = 0;
    r.newCount(r.count);
    EXPECT_EQ(h.Diagrams.*r.partCountField, r.partCount);
    EXPECT_EQ(h.Diagrams.*r.counts, kNoPartRecordCounts);
    EXPECT_EQ(h.Diagrams.*r.newParts, 1);
    EXPECT_EQ(h.Diagrams.*r.previousBase, 0);
    EXPECT_EQ(h.Diagrams.*r.previousFixed, 0);
    EXPECT_EQ(h.Diagrams.*r.showParts, 1);
    EXPECT_EQ(h.Diagrams.*r.selectedField, r.selected);
    EXPECT_EQ(diagramPartCount(r.kind), r.partCount);
    EXPECT_EQ(diagramPartRecordCounts(r.kind), kNoPartRecordCounts);
    EXPECT_EQ(diagramNewParts(r.kind), 1);
    EXPECT_EQ(diagramShowParts(r.kind), 1);
    EXPECT_EQ(diagramSelectedRegion(r.kind), r.selected);
  }
}

// A new count is stored at once: the count and what comes with it in the edits are the cube's
// block's too (the header write follows them).
struct NewCountStoredRow {
  const char* name;
  void (*newCount)();
  // Takes the cube's block first and the edits second. Both are compared with the expected count
  // and not just with each other, since two unchanged copies would also agree.
  bool (*same)(const DividerDiagramsBlock& stored, const DividerDiagramsBlock& edits);
};

const NewCountStoredRow kNewCountStoredRows[] = {
    {"curved dividers", [] { m046SetDividerCount(5); },
     [](const DividerDiagramsBlock& b, const DividerDiagramsBlock& e) {
       return b.Diagram1DividerCount == 5 && e.Diagram1DividerCount == 5 && b.Diagram1Setting852 == e.Diagram1Setting852;
     }},
    {"parallel bands", [] { m048SetDividerCount(4); },
     [](const DividerDiagramsBlock& b, const DividerDiagramsBlock& e) {
       return b.Diagram2DividerCount == 4 && e.Diagram2DividerCount == 4 && b.Diagram2SizingBand == e.Diagram2SizingBand;
     }},
    {"concentric rings", [] { m045NewRingCount(6); },
     [](const DividerDiagramsBlock& b, const DividerDiagramsBlock& e) {
       // Six rings at 20-pixel steps put the last one at 120.
       return b.Diagram3RingCount == 6 && e.Diagram3RingCount == 6 && b.Diagram3RingSpacings(6) == 120 &&
              e.Diagram3RingSpacings(6) == 120 && b.Diagram3SizingRing == e.Diagram3SizingRing &&
              b.Diagram3CentreX == 0.5f;
     }},
    {"sectors", [] { m047NewSectorCount(7); },
     [](const DividerDiagramsBlock& b, const DividerDiagramsBlock& e) {
       return b.Diagram4SectorCount == 7 && e.Diagram4SectorCount == 7 && b.Diagram4Rotation == 0 &&
              b.Diagram4SectorAngles(7) == e.Diagram4SectorAngles(7) && b.Diagram4Setting1198 == 6;
     }},
};

TEST_F(DiagramEngines, ANewCountIsInTheCubesBlockAtOnce) {
  for (const NewCountStoredRow& r : kNewCountStoredRows) {
    SCOPED_TRACE(r.name);
    // Moved off the middle so the rings row can tell that the new count put the stored centre back
    // to 0.5.
    gCube.Header.Diagrams.Diagram3CentreX = 0.25f;
    r.newCount();
    EXPECT_TRUE(r.same(storedDiagrams(), diagramEdits()));
  }
}

// The centre at 1500, 4500 twips in the 6000-twip area must be stored as the fractions 0.25 and
// 0.75. A save writes part counts only for the parts in use, while a load takes the whole array,
// which is why the 99 in entry 13 turns up in the edits at the end.
TEST_F(DiagramEngines, ASaveWritesTheKindsSharedFieldsAndALoadReadsThemBack) {
  for (const KindBlockRow& r : kKindBlockRows) {
    SCOPED_TRACE(r.name);
    CubeHeaderRecord& h = gCube.Header;
    r.newCount(r.count);
    diagramSetCentre(r.kind, 1500, 4500);
    diagramNewParts(r.kind) = 0;
    diagramShowParts(r.kind) = 0;
    diagramSelectedRegion(r.kind) = 2;
    diagramPartRecordCounts(r.kind).fill(0);
    diagramPartRecordCounts(r.kind)(1) = 11;
    diagramPartRecordCounts(r.kind)(r.partCount) = 12;
    (h.Diagrams.*r.counts)(13) = 99;  // beyond the parts in use: a save leaves it
    diagramSaveDiagram(r.kind);
    EXPECT_FLOAT_EQ(h.Diagrams.*r.centreX, 0.25f);
    EXPECT_FLOAT_EQ(h.Diagrams.*r.centreY, 0.75f);
    EXPECT_EQ(h.Diagrams.*r.partCountField, r.partCount);
    EXPECT_EQ((h.Diagrams.*r.counts)(1), 11);
    EXPECT_EQ((h.Diagrams.*r.counts)(r.partCount), 12);
    EXPECT_EQ((h.Diagrams.*r.counts)(13), 99);
    EXPECT_EQ(h.Diagrams.*r.newParts, 0);
    EXPECT_EQ(h.Diagrams.*r.showParts, 0);
    EXPECT_EQ(h.Diagrams.*r.selectedField, 2);

    // The edits are moved away from what was saved, so the values found after the load can only
    // have come from the cube's block.
    diagramSetCentre(r.kind, 3000, 3000);
    diagramNewParts(r.kind) = 1;
    diagramSelectedRegion(r.kind) = 1;
    diagramPartRecordCounts(r.kind).fill(0);
    r.load();
    EXPECT_EQ(diagramNewParts(r.kind), 0);
    EXPECT_EQ(diagramShowParts(r.kind), 0);
    EXPECT_EQ(diagramSelectedRegion(r.kind), 2);
    EXPECT_EQ(diagramPartCount(r.kind), r.partCount);
    EXPECT_EQ(diagramPartRecordCounts(r.kind)(1), 11);
    EXPECT_EQ(diagramPartRecordCounts(r.kind)(13), 99);
  }
}

// Six of ten records plotted around a centre in the middle of a 6000-twip square, value 5 each way.
void plotSixOfTenRecords() {
  // Set by hand because there is no real cube behind the plot. The records without a point are
  // counted from it: 10 - 6 = 4.
  gCube.Header.RecordCount = 10;
  gLogAxesEnabled = 0;
  gPlotXReversed = gPlotYReversed = 0;
  gPlotXMin = gPlotYMin = 0;
  // Ten units over 6000 twips make 600 twips a unit, so value 5 is at 3000, the default centre.
  // The points then fall two in the upper right, one lower right, one lower left and two upper
  // left.
  gPlotXSpan = gPlotYSpan = 10;
  gSymbolRadius = 30;
  const float xs[] = {7, 8, 7, 3, 3, 2};
  const float ys[] = {7, 8, 3, 3, 7, 8};
  gPlotPointCount = 6;
  gPlotRecordNumbers.ReDim(1, 6);
  gPlotXValues.ReDim(1, 6);
  gPlotYValues.ReDim(1, 6);
  for (int32_t j = 1; j <= 6; ++j) {
    // Record numbers run from 3 to 8, so they differ from the point numbers, and code that mixed
    // up the two would fill the wrong entries. Records 1, 2, 9 and 10 have no point.
    gPlotRecordNumbers(j) = j + 2;
    gPlotXValues(j) = xs[j - 1];
    gPlotYValues(j) = ys[j - 1];
  }
}

TEST_F(DiagramEngines, DrawDataCountsThePartsAndDrawsTheSelectedRegionLast) {
  plotSixOfTenRecords();
  // The cancel flag is a global that an earlier test may have left set, and it is cleared before
  // drawing.
  gCancelRequested = 0;
  m047BuildPartsList(4);
  diagramEdits().Diagram4SelectedRegion = 1;
  RecordingPicture picture;
  m047DrawData(picture);
  const int32_t expected[] = {2, 1, 1, 2, 4};  // sectors 1..4, then the four records not plotted
  for (int16_t p = 1; p <= 5; ++p) EXPECT_EQ(diagramEdits().Diagram4PartRecordCounts(p), expected[p - 1]) << "part " << p;
  // A record without a point keeps part 0 here, although it is counted under the last part above.
  EXPECT_EQ(gDiagram4RecordParts(1), 0);
  EXPECT_EQ(gDiagram4RecordParts(3), 1);
  EXPECT_EQ(gDiagram4RecordParts(8), 4);
  // The two points of sector 1 (black) come after all the others.
  ASSERT_GE(picture.calls.size(), 3u);
  // The selected sector's two circles follow a single fill colour call, so the last three calls
  // are that colour and the two circles.
  EXPECT_EQ(picture.calls[picture.calls.size() - 3], "FillColor 0");
  EXPECT_EQ(picture.calls.back().rfind("Circle", 0), 0u);
  EXPECT_EQ(picture.calls.back().substr(picture.calls.back().size() - 3), " c0");

  // With no point plotted nothing changes, not even the counts.
  gPlotPointCount = 0;
  RecordingPicture empty;
  m047DrawData(empty);
  EXPECT_TRUE(empty.calls.empty());
  EXPECT_EQ(diagramEdits().Diagram4PartRecordCounts(5), 4);
}

// Hiding the parts affects only the colours: all six circles come out in 12632256, the 0xC0C0C0 of
// the unassigned part, while the records are still sorted and counted.
TEST_F(DiagramEngines, HiddenPartsDrawEveryPointGreyAndKeepTheOrder) {
  plotSixOfTenRecords();
  gCancelRequested = 0;
  m047BuildPartsList(4);
  diagramEdits().Diagram4ShowParts = 0;
  RecordingPicture picture;
  m047DrawData(picture);
  int circles = 0;
  for (const std::string& c : picture.calls)
    if (c.rfind("Circle", 0) == 0) {
      ++circles;
      EXPECT_EQ(c.substr(c.size() - 10), " c12632256") << c;
    }
  EXPECT_EQ(circles, 6);
  EXPECT_EQ(diagramEdits().Diagram4PartRecordCounts(5), 4);
}

// A cube on disk, for the header bytes after a save and a reload.
class DiagramStore : public DiagramEngines {
protected:
  void SetUp() override {
    // The base must run first: it replaces gCube and sets the diagram defaults, and would wipe out
    // the cube built below if it came later.
    DiagramEngines::SetUp();
    ImportFixture f;
    f.records = 10;
    f.measures = {ImportFixture::Measure{"X", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                  ImportFixture::Measure{"Y", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
    buildCube(f);
    path = (std::filesystem::temp_directory_path() / ("diagram-store-" + std::to_string(::getpid()) + ".cub")).string();
    saveFileAtomic(path, [](RecordWriter& w) { writeCubeRecord(w, gCube); });
    openCubeFile() = RecordFile::open(path, RecordFile::Access::ReadWrite);
    // Has to match the header just written to the file, as it records the length that the saves
    // find there.
    gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
    m007CopyCubeSettings();
  }
  void TearDown() override {
    // The file is closed before it is removed, so no handle outlives the test that opened it.
    openCubeFile().close();
    std::filesystem::remove(path);
  }
  // Goes through the same steps as opening a cube: read the file, refresh the working copies, then
  // run the read hooks. The file is opened for writing again at the end so that a later save still
  // has somewhere to go.
  void reopen() {
    openCubeFile().close();
    readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), gCube);
    m007CopyCubeSettings();
    runCubeReadHooks(gCube);
    openCubeFile() = RecordFile::open(path, RecordFile::Access::ReadWrite);
  }
  // Reads the file into a record of its own, so gCube is not touched and can be compared with the
  // result. The open handle is given up for the read and taken again afterwards.
  std::vector<uint8_t> headerOnDisk() {
    openCubeFile().close();
    CubeRecord c;
    readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), c);
    openCubeFile() = RecordFile::open(path, RecordFile::Access::ReadWrite);
    return cubeHeaderBytes(c.Header);
  }
  std::string path;
};

TEST_F(DiagramStore, RingsSaveAtTheirOffsets) {
  setCurrentDiagram(3);
  diagramEdits().Diagram3RingCount = 2;
  diagramEdits().Diagram3RingSpacings(1) = 15;
  diagramEdits().Diagram3RingSpacings(2) = 45;
  diagramEdits().Diagram3SizingRing = 1;
  m045SaveDiagram();
  const std::vector<uint8_t> b = headerOnDisk();
  // The checks below index fixed offsets, so a header that is too short must end the test here.
  ASSERT_GT(b.size(), 1117u);
  // Radii are stored as 16-bit numbers with the low byte first: 15 is 0F 00 and 45 is 2D 00, one
  // after the other from byte 966.
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 966, b.begin() + 970), (std::vector<uint8_t>{0x0F, 0, 0x2D, 0}));
  EXPECT_EQ(b[988], 1);
  EXPECT_EQ(b[989], 0);
  // The kind shown is saved along with the rings, as the same kind of 16-bit number.
  EXPECT_EQ(b[678], 3);
  EXPECT_EQ(b[679], 0);
}

// The windows change the edits; the cube's block, in memory and on disk, takes them (and the kind
// shown) only with the kind's save, and then nothing of the other kinds changes.
TEST_F(DiagramStore, EditsReachTheCubeOnlyWithTheKindsSave) {
  struct Row {
    const char* name;
    int16_t kind;
    void (*edit)();
    bool (*stored)(const DividerDiagramsBlock&);
  };
  const Row rows[] = {
      {"dividers", 1, [] { diagramEdits().Diagram1Rotation = 0.5f; },
       [](const DividerDiagramsBlock& b) { return b.Diagram1Rotation == 0.5f; }},
      {"bands", 2, [] { diagramEdits().Diagram2DividerSpacings(1) = 70; },
       [](const DividerDiagramsBlock& b) { return b.Diagram2DividerSpacings(1) == 70; }},
      {"rings", 3, [] { diagramEdits().Diagram3RingSpacings(2) = 55; },
       [](const DividerDiagramsBlock& b) { return b.Diagram3RingSpacings(2) == 55; }},
      {"sectors", 4, [] { diagramEdits().Diagram4SelectedRegion = 3; },
       [](const DividerDiagramsBlock& b) { return b.Diagram4SelectedRegion == 3; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Copies of the block and of the header bytes on disk, taken before the edit, so that both can
    // be shown unchanged until the save.
    const DividerDiagramsBlock before = storedDiagrams();
    const std::vector<uint8_t> onDisk = headerOnDisk();
    setCurrentDiagram(r.kind);
    r.edit();
    EXPECT_EQ(storedDiagrams(), before);
    EXPECT_EQ(headerOnDisk(), onDisk);
    diagramSaveDiagram(r.kind);
    EXPECT_TRUE(r.stored(storedDiagrams()));
    EXPECT_EQ(storedDiagrams().CurrentDiagram, r.kind);
    EXPECT_EQ(headerOnDisk(), cubeHeaderBytes(gCube.Header));
    // diagramHeaderBlock takes a whole header, so the two blocks are put into headers that are
    // otherwise default.
    CubeHeaderRecord was, now;
    was.Diagrams = before;
    now.Diagrams = storedDiagrams();
    for (int16_t k = 1; k <= 4; ++k) {
      if (k == r.kind) continue;
      const DiagramHeaderBlock a = diagramHeaderBlock(k, was), b = diagramHeaderBlock(k, now);
      EXPECT_EQ(a.CentreX, b.CentreX) << k;
      EXPECT_EQ(a.PartCount, b.PartCount) << k;
      EXPECT_EQ(a.SelectedRegion, b.SelectedRegion) << k;
      EXPECT_EQ(a.PartRecordCounts, b.PartRecordCounts) << k;
    }
  }
}

TEST_F(DiagramStore, AReloadComputesNewPartsAndKeepsTheGeometry) {
  setCurrentDiagram(4);
  m047NewSectorCount(6);
  // Saved as 0, yet 1 after the reopen: a load alone keeps the stored value, but the full opening
  // sequence asks for the parts to be computed anew.
  diagramEdits().Diagram4NewParts = 0;
  diagramEdits().Diagram4CentreX = 0.25f;
  m047SaveDiagram();
  // An off value in a global kept outside the block, to show that reopening sets it back to 1 and
  // does not carry it over from the previous cube.
  gDiagram1SizingSpacing = 9;
  reopen();
  EXPECT_EQ(diagramEdits().CurrentDiagram, 4);
  EXPECT_EQ(diagramEdits().Diagram4SectorCount, 6);
  EXPECT_EQ(diagramEdits().Diagram4PartCount, 7);
  EXPECT_EQ(diagramEdits().Diagram4NewParts, 1);
  EXPECT_FLOAT_EQ(diagramEdits().Diagram4CentreX, 0.25f);
  EXPECT_EQ(gDiagram1SizingSpacing, 1);
}

}  // namespace
