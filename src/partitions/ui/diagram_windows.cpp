/*
 * Joins the divider diagram code to the windows through function pointers and registered
 * procedures, so the callers need not know the forms. installDiagramWindows sets the two hooks and
 * registers the save, init and draw procedures under their SVProc names. When the shapes in
 * gDiagramShapes change, the first hook copies their places and visibility onto W109's controls;
 * the second marks a part's row in W204. Both hooks look their window up at the time of the call
 * and do nothing when it is not loaded.
 */
#include "partitions/ui/diagram_windows.h"

#include <algorithm>
#include <cmath>

#include "partitions/diagrams/concentric_rings.h"
#include "partitions/diagrams/curved_dividers.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/parallel_bands.h"
#include "partitions/diagrams/sectors.h"
#include "partitions/diagrams/diagram_shapes.h"
#include "partitions/ui/diagram_window_parts.h"
#include "partitions/ui/form109_current_partition.h"
#include "partitions/ui/form204_divider_diagrams.h"
#include "partitions/ui/form206_diagram_1.h"
#include "partitions/ui/form208_diagram_2.h"
#include "partitions/ui/form209_diagram_3.h"
#include "partitions/ui/form210_diagram_4.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/shape_controls.h"
#include "workspaces/sv_procedures.h"

namespace {

// The clamp comes before the rounding so that a huge coordinate still fits an int: 3.0e9 becomes
// 2000000000. Halves round away from zero, so 149.5 gives 150 and -149.5 gives -150.
int diagramShapeTwips(float v) { return int(std::lround(std::clamp(double(v), -2.0e9, 2.0e9))); }

void applyDiagramBox(ShapeControl* control, const DiagramBoxShape& b) {
  if (!control) return;
  // A hidden shape keeps its former place, as its coordinates are not read. A visible one is moved
  // before it is shown, so it does not appear at the old place first.
  if (b.Visible) control->Move(diagramShapeTwips(b.Left), diagramShapeTwips(b.Top), diagramShapeTwips(b.Width), diagramShapeTwips(b.Height));
  control->setVisible(b.Visible);
}

void applyDiagramLine(LineControl* control, const DiagramLineShape& l) {
  if (!control) return;
  if (l.Visible) {
    control->setPoints(l.X1, l.Y1, l.X2, l.Y2);
    control->setBorderColor(l.BorderColor);
    control->setDrawMode(l.DrawMode);
  }
  control->setVisible(l.Visible);
}

// W109's shape controls take the places the diagram engines gave the shapes.
void applyDiagramShapesToW109() {
  Form109* w = FormRegistry::findType<Form109>();
  if (!w) return;
  const DiagramShapes& s = gDiagramShapes;
  applyDiagramBox(w->Grabbit.get(), s.Grabbit);
  applyDiagramLine(w->LineX.get(), s.LineX);
  applyDiagramLine(w->HorLine.get(), s.HorLine);
  applyDiagramLine(w->VerLine.get(), s.VerLine);
  // The loops are bounded by the arrays in gDiagramShapes but index W109's arrays too, so those
  // must be at least as long; a change of either size has to be made in both.
  for (size_t i = 0; i < s.Divs.size(); ++i) applyDiagramLine(w->Div[i].get(), s.Divs[i]);
  for (size_t i = 0; i < s.Circles.size(); ++i) applyDiagramBox(w->Circle[i].get(), s.Circles[i]);
  for (size_t i = 0; i < s.CirclesB.size(); ++i) applyDiagramBox(w->CircleB[i].get(), s.CirclesB[i]);
}

void selectW204PartRow(int16_t part) {
  Form204* w = FormRegistry::findType<Form204>();
  // Parts count from 1 and rows from 0, so part 3 is row 2. A part outside the list leaves the
  // selection as it was.
  if (!w || part < 1 || part > w->List1->ListCount()) return;
  w->List1->setListIndex(part - 1);
  w->List1->setSelected(part - 1, true);
}

}  // namespace

void installDiagramWindows() {
  gDiagramShapesChanged = &applyDiagramShapesToW109;
  gW204SelectPartRow = &selectW204PartRow;
  installSVProcedure(SVProc::m046SaveDiagram, [] { m046SaveDiagram(); });
  installSVProcedure(SVProc::m048SaveDiagram, [] { m048SaveDiagram(); });
  installSVProcedure(SVProc::m045SaveDiagram, [] { m045SaveDiagram(); });
  installSVProcedure(SVProc::m047SaveDiagram, [] { m047SaveDiagram(); });
  installSVProcedure(SVProc::m046InitForm206, [] { m046InitForm206(); });
  installSVProcedure(SVProc::m048InitForm208, [] { m048InitForm208(); });
  installSVProcedure(SVProc::m045InitForm209, [] { m045InitForm209(); });
  installSVProcedure(SVProc::m047InitForm210, [] { m047InitForm210(); });
  installSVProcedure(SVProc::m046DrawDividers, [] { m046DrawDividers(); });
  installSVProcedure(SVProc::m048DrawBands, [] { m048DrawBands(); });
  installSVProcedure(SVProc::m045DrawRings, [] { m045DrawRings(); });
  installSVProcedure(SVProc::m047DrawSectors, [] { m047DrawSectors(); });
  // The start of the Partition Measures SV, unless the SV's own windows registered them.
  if (!svProcedureInstalled(SVProc::m043ChooseFirstDiagram))
    installSVProcedure(SVProc::m043ChooseFirstDiagram, [] {
      // A diagram number from 1 to 4 is kept, so an earlier choice survives; another value, such
      // as 0, falls back to diagram 1.
      if (diagramEdits().CurrentDiagram < 1 || diagramEdits().CurrentDiagram > 4) setCurrentDiagram(1);
    });
  // The test sees what is registered at this moment, so the SV's own windows have to register
  // before this function runs for their version to be found.
  if (!svProcedureInstalled(SVProc::m043BuildAllPartsLists))
    installSVProcedure(SVProc::m043BuildAllPartsLists, [] {
      m046BuildPartsList(diagramEdits().Diagram1DividerCount);
      m046SplitDividerCount();
      m045BuildPartsList(diagramEdits().Diagram3RingCount);
      m047BuildPartsList(diagramEdits().Diagram4SectorCount);
      m048BuildPartsList(diagramEdits().Diagram2DividerCount);
    });
}
