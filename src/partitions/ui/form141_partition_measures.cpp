#include "partitions/ui/form141_partition_measures.h"

#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"

// Only the two partition SVs show these lists; each redraws its own plot by name, since the
// general redraw of the current SV would also redraw what a measure change leaves alone.
void PartitionMeasureWindow::redrawAfterChoice(bool) {
  if (gCurrentSV == SV::PartitionMeasures) runSVProcedure(SVProc::m043InitForm109);
  else if (gCurrentSV == SV::PartitionDimensions) runSVProcedure(SVProc::m044InitForm200);
}

Form141::Form141() : PartitionMeasureWindow(141, kForm141Caption) {}
int16_t Form141::roleMeasure() { return measureChoices().BaseMeasure; }
void Form141::storeRoleMeasure(int16_t measure) { setBaseMeasure(measure); }

Form142::Form142() : PartitionMeasureWindow(142, kForm142Caption) {}
int16_t Form142::roleMeasure() { return measureChoices().FixedMeasure; }
void Form142::storeRoleMeasure(int16_t measure) { setFixedMeasure(measure); }

void m043InitForm141() {
  gCurrentProcName = "m043InitForm141";
  form<Form141>().fill();
}

void m043InitForm142() {
  gCurrentProcName = "m043InitForm142";
  form<Form142>().fill();
}
