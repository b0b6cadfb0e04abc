/*
 * Builds a small borderless window whose buttons open the scatter plot display and the help
 * window. The constructor creates the controls and connects the two clicks; m041InitForm191
 * applies the button styles afterwards, loading the window first if there is none.
 */
#include "plots/scatter-scatter/ui/form191_sv_manager.h"

#include "brushing/ui/form041_scatter_plot_display.h"
#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

Form191::Form191()
    : Form(191, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm191Caption);
  Move(0, 0, 2868, 3228);
  QWidget* c = client();
  Label1 = std::make_unique<Label>(c);
  Label1->setFont(plainFont("Arial", 9));
  Label1->setCaption(kForm191Caption);
  Label1->setBackColor(0x808080);
  Label1->setForeColor(0xFFFFFF);
  Label1->Move(0, 0, 2880, 255);
  DisplayButton = newButton(c, "", "&Display", 60, 330, 1035);
  HelpButton = newButton(c, "", "?", 2430, 330, 375);
  // At left -2000 the button lies outside the client area, so it exists as a control without being
  // seen.
  DummyButton = newButton(c, "", "Dummy", -2000, 330, 795);

  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form191::~Form191() = default;

void Form191::DisplayButton_Click() {
  // White while W41 is up, so the user sees which panel opened it.
  DisplayButton->setBackColor(0xFFFFFF);
  m018OpenForm041();
  // Looked up again rather than reached through this: if no Form191 is registered once W41's
  // opening returns, the recolouring is skipped.
  if (Form191* w = FormRegistry::findType<Form191>()) w->DisplayButton->setBackColor(0xE0E0E0);
}

void Form191::HelpButton_Click() { m001ShowHelpWindow(191, kForm191Caption); }

void m041InitForm191() {
  gCurrentProcName = "m041InitForm191";
  Form191& w = form<Form191>();
  m001StyleButton5(*w.DisplayButton);
  m001StyleButton6(*w.HelpButton);
}
