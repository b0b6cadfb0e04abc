/*
 * Shows the Z measure, its range and the Z-space picture: m036InitForm173 refills the captions and
 * the picture, while m036DrawForm173Picture redraws the picture alone.
 */
#include "plots/zspace/ui/form173_z_space.h"

#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/zspace/ui/z_space_window_parts.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/z_space_picture.h"
#include "shell/error_state.h"

Form173::Form173()
    : Form(173, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(" W173  Z-Space");
  Move(48, 336, 3564, 4800);
  newZSpaceParts(client(), MessageBar, StatusBar, BasePanel, Pic1);
}

Form173::~Form173() = default;

void Form173::Form_Load() { fitZSpaceWindowHeight(*this); }

void m036InitForm173() {
  gCurrentProcName = "m036InitForm173";
  Form173& w = form<Form173>();
  w.MessageBar->setCaption(zMeasureCaption());
  std::string a, b;
  zRangeTexts(a, b);
  // When the slices hold no values, the range texts go unused and the bar shows the no-slice text.
  w.StatusBar->setCaption(zSlicesHoldValues() ? " Z Range is ( " + a + " , " + b + " )" : zNoSliceText());
  m036DrawZSpace(*w.Pic1);
}

void m036DrawForm173Picture() {
  // findType gives null when W173 is not loaded, so a redraw does not load the window.
  if (Form173* w = FormRegistry::findType<Form173>()) m036DrawZSpace(*w->Pic1);
}
