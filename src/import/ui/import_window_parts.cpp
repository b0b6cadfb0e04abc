#include "import/ui/import_window_parts.h"

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "import/text_sample.h"
#include "platform/runtime/errors.h"
#include "shell/locator.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"

FontSpec arialFont(bool bold, double size) {
  FontSpec font;
  font.Name = "Arial";
  font.Size = size;
  font.Bold = bold;
  return font;
}

std::unique_ptr<Panel3D> makeBar(QWidget* container, const char* name, int left, int top,
                                 int width, int height) {
  auto bar = std::make_unique<Panel3D>(container);
  bar->Name = name;
  bar->Move(left, top, width, height);
  bar->setAlignment(1);
  bar->setFont(arialFont(true));
  bar->setBackColor(0);
  bar->setForeColor(0xFFFFFF);
  bar->setBevelOuter(1);
  bar->setBorderWidth(0);
  return bar;
}

std::unique_ptr<PushButton> makeButton(QWidget* container, const char* name,
                                       const std::string& caption, int left, int top, int width,
                                       int height) {
  auto button = std::make_unique<PushButton>(container);
  button->Name = name;
  button->setCaption(caption);
  button->Move(left, top, width, height);
  return button;
}



#include "platform/forms/form.h"
#include "shell/control_file.h"

void storeControlPath(std::string& field, const std::string& text) {
  field = fixedLengthText(text, kControlPathLength);
}




