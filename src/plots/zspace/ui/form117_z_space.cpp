/*
 * Shows the Z measure, its range and the picture of the Z space. m024InitForm117 loads the window
 * and fills texts and picture, while m024DrawForm117Picture repeats only the picture and does
 * nothing when the window is not loaded.
 */
#include "plots/zspace/ui/form117_z_space.h"

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/zspace/ui/z_space_window_parts.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/z_space_picture.h"
#include "shell/error_state.h"
#include "shell/ui/window_parts.h"

Form117::Form117()
    : Form(117, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(" W117  Z-Space");
  Move(3240, 120, 3588, 4800);
  QWidget* c = client();
  newZSpaceParts(c, MessageBar, StatusBar, BasePanel, Pic1);
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 795);
}

Form117::~Form117() = default;

void Form117::Form_Load() { fitZSpaceWindowHeight(*this); }

void Form117::ClearMessageBar() { clearMessageBar(*MessageBar); }

void m024InitForm117() {
  gCurrentProcName = "m024InitForm117";
  Form117& w = form<Form117>();
  w.MessageBar->setCaption(zMeasureCaption());
  std::string a, b;
  zRangeTexts(a, b);
  // Ends of 2 and 9 give " Z Range 2 ==> 9". Without any Z value there is no range, and the bar
  // gives the reason instead.
  w.StatusBar->setCaption(zSlicesHoldValues() ? " Z Range " + a + " ==> " + b : zNoSliceText());
  m036DrawZSpace(*w.Pic1);
}

void m024DrawForm117Picture() {
  if (Form117* w = FormRegistry::findType<Form117>()) m036DrawZSpace(*w->Pic1);
}
