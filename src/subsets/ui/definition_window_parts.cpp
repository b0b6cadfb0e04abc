#include "subsets/ui/definition_window_parts.h"

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/control_file.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_definitions.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form154_subset_type.h"
#include "subsets/ui/form155_select_left_field.h"
#include "subsets/ui/subset_windows.h"

FormStyle modalDefinitionStyle(FormKind kind) {
  return FormStyle{.Kind = kind,
                   .MdiChild = false,
                   .ControlBox = false,
                   .MinButton = false,
                   .MaxButton = false,
                   .ShowInTaskbar = false};
}

std::unique_ptr<PushButton> makeButton(QWidget* c, const char* name, const char* caption,
                                       int left, int top, int width) {
  return newButton(c, name, caption, left, top, width);
}

std::unique_ptr<Panel3D> makeBar(QWidget* c, const char* name, int top, int width) {
  return newBar(c, name, 60, top, width, 255, blackPanelLook());
}

std::unique_ptr<OptionButton> makeOption(QWidget* c, const char* caption, int index, int left,
                                         int top, int width, int32_t colour) {
  auto o = std::make_unique<OptionButton>(c);
  o->Name = "OpX";
  o->Index = index;
  o->setCaption(caption);
  o->setFont(boldFont());
  o->setForeColor(colour);
  o->Move(left, top, width, 255);
  return o;
}

std::unique_ptr<CheckBox> makeNotBox(QWidget* c, int left, int top) {
  auto b = std::make_unique<CheckBox>(c);
  b->Name = "Check1";
  b->setCaption("NOT");
  b->setFont(boldFont());
  b->setForeColor(0x0000C0);
  b->Move(left, top, 855, 255);
  return b;
}

std::unique_ptr<Panel3D> makeLegend(QWidget* c, const char* caption, int left, int top,
                                    int width) {
  auto p = std::make_unique<Panel3D>(c);
  p->Move(left, top, width, 255);
  p->setCaption(caption);
  p->setBackColor(0x808080);
  p->setForeColor(0xFFFFFF);
  return p;
}

void finishAddRoad(Form& window) {
  storeToSlot(window, window.Number());
  window.Unload();
  if (auto* w155 = FormRegistry::findType<Form155>()) {
    storeToSlot(*w155, 155);
    w155->Unload();
  }
  if (auto* w154 = FormRegistry::findType<Form154>()) {
    storeToSlot(*w154, 154, false);
    w154->Unload();
  }
}

void announceStoredSubset(const std::string& kindWord, bool created, bool refreshRecords) {
  m031InitForm153();
  m031ShowTimedMessage(" " + kindWord + " Subset " +
                       m031GetSubsetDisplayName(gCube.Subsets(gSelectedSubset)) +
                       (created ? " has been created" : " has been changed"));
  m031EnableSubsetButtons();
  if (refreshRecords && gInitForm048Procedure) gInitForm048Procedure();
}
