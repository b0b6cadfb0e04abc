#include "import/ui/import_window_parts.h"

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "import/text_sample.h"
#include "import/variable_types.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "shell/locator.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"

FontSpec arialFont(bool bold, double size) {
  return bold ? boldFont("Arial", size) : plainFont("Arial", size);
}

std::unique_ptr<Panel3D> makeBar(QWidget* container, const char* name, int left, int top,
                                 int width, int height) {
  return newBar(container, name, left, top, width, height, {.blank = true});
}

std::unique_ptr<PushButton> makeButton(QWidget* container, const char* name,
                                       const std::string& caption, int left, int top, int width,
                                       int height) {
  return newButton(container, name, caption, left, top, width, height);
}



#include "platform/forms/form.h"
#include "shell/control_file.h"

void storeControlPath(std::string& field, const std::string& text) {
  field = controlPathField(text);
}





void fillVariableList(ListGrid& list) {
  list.Clear();
  list.setColumns(3);
  for (int16_t i = 1; i <= gVariableCount; ++i)
    list.AddItem(vbFormat(i, "##0") + "\t" + gVariableNames(i) + "\t" + dataTypeName(gVariableTypes(i)));
  list.setColHeaderText(0, "");
  list.setColHeaderText(1, "Name");
  list.setColHeaderText(2, "Data Type");
  list.setColumnHeaders(true);
  list.FitColumns(0);
  // A header field makes a name of up to 156 characters: it gives way to the type beside it.
  list.setYieldingColumns({1}, 2);
}
