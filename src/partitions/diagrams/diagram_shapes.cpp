/*
 * Holds the one shared set of overlay shapes and the callback that announces a change. Hiding
 * quietly and placing the grab square leave the announcement to their caller.
 */
#include "partitions/diagrams/diagram_shapes.h"

DiagramShapes gDiagramShapes;
void (*gDiagramShapesChanged)() = nullptr;

void hideAllDiagramShapes() {
  hideDiagramShapesQuietly();
  notifyDiagramShapesChanged();
}

void hideDiagramShapesQuietly() {
  DiagramShapes& s = gDiagramShapes;
  s.Grabbit.Visible = false;
  s.LineX.Visible = s.HorLine.Visible = s.VerLine.Visible = false;
  for (DiagramLineShape& l : s.Divs) l.Visible = false;
  for (DiagramBoxShape& c : s.Circles) c.Visible = false;
  for (DiagramBoxShape& c : s.CirclesB) c.Visible = false;
}

void placeGrabbit(float cx, float cy) {
  DiagramBoxShape& g = gDiagramShapes.Grabbit;
  // 75 is half the side of the 150-twip square: cx = 1000 gives Left = 925.
  g.Left = cx - 75;
  g.Top = cy - 75;
  g.Visible = true;
}

void notifyDiagramShapesChanged() {
  if (gDiagramShapesChanged) gDiagramShapesChanged();
}
