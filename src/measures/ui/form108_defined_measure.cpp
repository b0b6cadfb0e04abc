/*
 * Shows whether generated values await adding: a count other than zero requests the drawing
 * operation, whose handler installForm107 registers, while zero blanks the caption and picture at
 * once, without the Processing window.
 */
#include "measures/ui/form108_defined_measure.h"

#include "measures/defined_measure.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/ui/form051_processing.h"

Form108::Form108() : FunctionsPlotWindow(108, kForm108Caption) {}

void m023InitForm108() {
  gCurrentProcName = "m023InitForm108";
  Form108& w = form<Form108>();
  if (gGeneratedValueCount != 0) {
    w.StatusBar->setCaption(" NO NAME (not ADDed yet)");
    m001ShowProcessing(opInitForm108, false);
  } else {
    w.StatusBar->setCaption("");
    w.Pic1->Cls();
  }
}
