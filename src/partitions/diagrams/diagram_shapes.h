#pragma once
// The shapes that the divider diagrams lay over W109's plot picture: the grab handle at the
// diagram centre, the axis and divider lines and the divider and ring circles. The engines only
// place them here (twips on the picture, as the window's own shapes); W109 paints them over the
// plot and is told after each change through gDiagramShapesChanged.

#include <array>
#include <cstddef>
#include <cstdint>

struct DiagramLineShape {
  bool Visible = false;
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // twips
  int32_t BorderColor = 0;
  int16_t DrawMode = 6;  // 6 inverts what lies beneath, 13 draws in the border colour
};

struct DiagramBoxShape {
  bool Visible = false;
  float Left = 0, Top = 0, Width = 0, Height = 0;  // twips
};

struct DiagramShapes {
  DiagramBoxShape Grabbit{false, 0, 0, 150, 150};  // the 150-twip grab square
  DiagramLineShape LineX, HorLine, VerLine;
  std::array<DiagramLineShape, 12> Divs;      // Div1 .. Div12
  std::array<DiagramBoxShape, 11> Circles;    // Circle1 .. Circle11 (circle in its box)
  std::array<DiagramBoxShape, 5> CirclesB;    // Circle1B .. Circle5B
  DiagramLineShape& Div(int k) { return Divs[size_t(k - 1)]; }
  DiagramBoxShape& Circle(int k) { return Circles[size_t(k - 1)]; }
  DiagramBoxShape& CircleB(int k) { return CirclesB[size_t(k - 1)]; }
};

extern DiagramShapes gDiagramShapes;
// W109 repaints its shapes; empty while W109 is not loaded.
extern void (*gDiagramShapesChanged)();

// Every divider shape hidden (the grab handle too), as a redraw or a resize of W109 starts.
void hideAllDiagramShapes();
// The same without telling W109: a kind's shape drawer starts from nothing shown, so that no
// shape of another kind or of a larger count stays behind.
void hideDiagramShapesQuietly();
// Places the grab square centred on (cx, cy) twips and shows it.
void placeGrabbit(float cx, float cy);
void notifyDiagramShapesChanged();
