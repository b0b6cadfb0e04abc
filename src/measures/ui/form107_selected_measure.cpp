/*
 * Names the selected measure and has its plot drawn in two steps: the init procedure sets the
 * caption and requests a Processing operation, and the handler registered for that operation
 * paints the picture box. The registrations must therefore run before a plot is requested. W108's
 * handlers are registered here as well, so that window depends on installForm107.
 */
#include "measures/ui/form107_selected_measure.h"

#include "cube/cube_state.h"
#include "measures/defined_measure.h"
#include "measures/defined_views.h"
#include "measures/ui/form108_defined_measure.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/ui/form051_processing.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

Form107::Form107() : FunctionsPlotWindow(107, kForm107Caption) {}

void m023InitForm107() {
  gCurrentProcName = "m023InitForm107";
  Form107& w = form<Form107>();
  const int16_t m = gFunctionsSelectedMeasure;
  // An index outside the measure names leaves the caption empty instead of being used to read a
  // name.
  w.StatusBar->setCaption(gCube.MeasureNames.inRange(m) ? " " + gCube.MeasureNames(m) : "");
  m001ShowProcessing(opInitForm107, false);
}

void m023ResetForm108Caption() {
  if (Form108* w = FormRegistry::findType<Form108>()) w->setCaption(kForm108Caption);
}

void m023BringForm107ToFront() {
  if (Form107* w = FormRegistry::findType<Form107>()) w->ZOrder(0);
}

void installForm107() {
  installSVProcedure(SVProc::m023InitForm107, [] { m023InitForm107(); });
  registerSVRedraw(SV::Functions, [] { m023InitForm107(); });
  installSVProcedure(SVProc::m023InitForm108, [] { m023InitForm108(); });
  installSVProcedure(SVProc::m023ResetForm108Caption, &m023ResetForm108Caption);
  installSVProcedure(SVProc::m023BringForm107ToFront, &m023BringForm107ToFront);
  registerProcessingProcedure(opInitForm107, [] {
    PictureBox& pic = *form<Form107>().Pic1;
    pic.Cls();
    // When the draw returns false, the second Cls wipes whatever it had already painted.
    if (!m023DrawSelectedMeasurePlot(pic)) pic.Cls();
  });
  registerProcessingProcedure(opInitForm108, [] {
    PictureBox& pic = *form<Form108>().Pic1;
    pic.Cls();
    if (!m023DrawDefinedMeasurePlot(pic)) pic.Cls();
  });
}
