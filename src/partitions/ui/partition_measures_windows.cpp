#include "partitions/ui/partition_measures_windows.h"

#include "partitions/ui/form109_current_partition.h"
#include "partitions/ui/form116_name_regions.h"
#include "partitions/ui/form141_partition_measures.h"
#include "partitions/ui/form201_partition_measures_svm.h"
#include "partitions/ui/form204_divider_diagrams.h"
#include "platform/forms/form_registry.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"

void m043InitForm109() {}

void m043InitForm204() {}

void m043ShowPartsList() {}

void m043ShowPartsColorList(Form&, int16_t) {}

void m043InitForm116() {}

void m043ShowForm116() {
  m001CloseHelpWindow();
  m043InitForm116();
  Form116& w = form<Form116>();
  placeFromSlot(w, 116);
  w.ShowModal();
  m043InitForm204();
}

void m043CloseDiagramWindow() {}

void m043ReloadForm204() {}

void installPartitionMeasuresWindows() {
  registerSVProcedure("m043InitForm109", &m043InitForm109);
  registerSVProcedure("m043InitForm204", &m043InitForm204);
  registerSVProcedure("m043InitForm201", &m043InitForm201);
  registerSVProcedure("m043InitForm141", &m043InitForm141);
  registerSVProcedure("m043InitForm142", &m043InitForm142);
}
