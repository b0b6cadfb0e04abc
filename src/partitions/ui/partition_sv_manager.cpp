/*
 * Builds the panel with its title and buttons but gives the buttons no click handlers; the derived
 * window's constructor assigns those once this one has run.
 */
#include "partitions/ui/partition_sv_manager.h"

#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/runtime/colour_names.h"
#include "shell/ui/window_parts.h"

PartitionSVManager::PartitionSVManager(int number, const std::string& title)
    : Form(number, FormStyle{.Kind = FormKind::Borderless, .ControlBox = false, .MinButton = false,
                             .MaxButton = false}) {
  setCaption(" W195  SV Manager");
  Move(0, 0, 2868, 2832);
  QWidget* c = client();
  Label1 = std::make_unique<Label>(c);
  Label1->Move(0, 0, 2868, 255);
  Label1->setCaption(title);
  Label1->setBackColor(0x808080);
  Label1->setForeColor(kWhite);
  Label1->setFont(plainFont("Arial", 9));
  DisplayButton = newButton(c, "DisplayButton", "&Display", 60, 360, 975);
  AddButton = newButton(c, "AddButton", "&Add", 1095, 360, 975);
  // Placed from the right edge: 2868 - 60 - 375 = 2433, which leaves a margin of 60.
  HelpButton = newButton(c, "HelpButton", "?", 2868 - 60 - 375, 360, 375);
  DummyButton = newButton(c, "DummyButton", "Dummy", -2000, 0, 795);
}

// Defaulted here because unique_ptr needs the complete Label and PushButton, which the header only
// forward-declares.
PartitionSVManager::~PartitionSVManager() = default;
