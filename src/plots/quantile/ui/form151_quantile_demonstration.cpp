/*
 * Runs a modal window that builds up a quantile plot one press of Next at a time. Opening checks
 * for a refusal first, then fills, places and shows the window. Progress is held in the global
 * gDemoStep, not in the form. Restart goes through the same m014InitForm151 as opening, so both
 * begin with the same button states and picture.
 */
#include "plots/quantile/ui/form151_quantile_demonstration.h"

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/quantile/quantile_demo.h"
#include "plots/quantile/ui/form067_quantile_plot.h"
#include "shell/modal_stack.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

Form151::Form151()
    : Form(151, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .ControlBox = false,
                          .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm151Caption);
  setDesignedSize(8004, 8676);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 7890, 225, BarLook{.blank = true});
  NextButton = newButton(c, "", "&Next", 60, 375, 975);
  RestartButton = newButton(c, "", "&Restart", 1140, 375, 975);
  CloseButton = newButton(c, "", "&Close", 2220, 375, 975);
  HelpButton = newButton(c, "", "?", 7575, 375, 375);
  // Placed left of the client area, so it is out of view, and it gets no click handler.
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 795);
  StatusBar = newBar(c, "StatusBar", 60, 855, 7890, 225, BarLook{.blank = true});
  BasePanel = std::make_unique<Panel3D>(c);
  BasePanel->Move(60, 1200, 7890, 7410);
  Pic1 = std::make_unique<PictureBox>(BasePanel->inner());
  Pic1->setBorderStyle(0);
  Pic1->Move(60, 60, 7770, 7290);
  Pic1->setBackColor(0xFFFFFF);
  Pic1->setForeColor(0);
  NextButton->Click = [this] { NextButton_Click(); };
  RestartButton->Click = [this] { RestartButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

// Defined here because the header only forward-declares the control classes, and unique_ptr needs
// their full types to delete them.
Form151::~Form151() = default;

void Form151::Form_Load() { m005PushModalForm("Form151"); }

// Pops the name that Form_Load pushed; the two strings must stay the same.
void Form151::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form151");
}

void Form151::NextButton_Click() {
  if (gDemoStep >= 8) return;
  ++gDemoStep;
  RestartButton->setEnabled(true);
  StatusBar->setCaption(m014DemoStepText(gDemoStep));
  m014DrawPartialQuantilePlot(*Pic1);
  // The press that goes from step 7 to 8 still draws, then disables Next.
  if (gDemoStep >= 8) NextButton->setEnabled(false);
}

void Form151::RestartButton_Click() { m014InitForm151(); }

void Form151::CloseButton_Click() {
  // The place is stored while the window still exists, before Unload.
  storeToSlot(*this, 151, false);
  Unload();
}

void Form151::HelpButton_Click() { m001ShowShellHelp(151, Caption()); }

void m014InitForm151() {
  Form151& w = form<Form151>();
  m001StyleButton1(*w.CloseButton);
  m001StyleButton5(*w.NextButton);
  m001StyleButton5(*w.RestartButton);
  m001StyleButton6(*w.HelpButton);
  w.RestartButton->setEnabled(false);
  // Needed on a restart, since step 8 left Next disabled.
  w.NextButton->setEnabled(true);
  w.MessageBar->setCaption("");
  w.StatusBar->setCaption("");
  m014DrawDemoStart(*w.Pic1);
}

void m014OpenForm151() {
  const std::string refusal = m014DemoRefusal();
  if (!refusal.empty()) {
    // Without an open W67 the refusal goes unshown, and W151 stays closed either way.
    if (Form067* q = FormRegistry::findType<Form067>()) showWarning(*q->MessageBar, refusal);
    return;
  }
  m014InitForm151();
  Form151& w = form<Form151>();
  placeFromSlot(w, 151, false);
  w.ShowModal();
}
