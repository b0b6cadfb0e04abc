/*
 * Connects the buttons inherited from PartitionSVManager to their actions: Display and Add each
 * open their window through runHandler, while Help calls the help window directly. m043InitForm201
 * styles the buttons and does not show the panel.
 */
#include "partitions/ui/form201_partition_measures_svm.h"

#include "partitions/ui/form203_partition_display.h"
#include "partitions/ui/partition_measures_windows.h"
#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/colour_names.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

Form201::Form201() : PartitionSVManager(201, " W201   Partition Measures SV") {
  DisplayButton->Click = [this] { DisplayButton_Click(); };
  AddButton->Click = [this] { AddButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form201::~Form201() = default;

void Form201::DisplayButton_Click() {
  runHandler(this, "Display Button", [] { m044ShowForm203(); });
}

void Form201::AddButton_Click() {
  runHandler(this, "Add Button", [] { m043ShowForm116(); });
}

// The help title is written out here and differs from the window's caption, so changing one does
// not change the other.
void Form201::HelpButton_Click() { m001ShowHelpWindow(201, " W201  Partition Measures"); }

void m043InitForm201() {
  gCurrentProcName = "m043InitForm201";
  Form201& w = form<Form201>();
  m001StyleButton5(*w.DisplayButton);
  m001StyleButton5(*w.AddButton);
  m001StyleButton6(*w.HelpButton);
}
