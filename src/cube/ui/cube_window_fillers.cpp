/*
 * Prepares the delete confirmation window: its status line copies gConfirmDeleteText as it stands
 * now, so that text must be set before the call.
 */
#include "cube/ui/cube_window_fillers.h"

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/form053_please_confirm_delete.h"

void m007InitForm053() {
  gCurrentProcName = "m007InitForm053";
  Form053& w = form<Form053>();
  w.StatusBar->setCaption(" " + gConfirmDeleteText);
  m001StyleButton1(*w.DeleteButton);
  m001StyleButton1(*w.NotDeleteButton);
}
