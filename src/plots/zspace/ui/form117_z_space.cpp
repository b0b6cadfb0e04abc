#include "plots/zspace/ui/form117_z_space.h"

#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/z_space_picture.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_view_inputs.h"

std::unique_ptr<PictureBox> newZSpacePicture(QWidget* container) {
  auto p = std::make_unique<PictureBox>(container);
  p->setBorderStyle(0);
  p->Move(60, 60, 3330, 3885);
  p->setBackColor(0xFFFFFF);
  p->setForeColor(0);
  p->setFillStyle(0);
  FontSpec font = boldFont("Times New Roman", 15.6);
  font.Italic = true;
  p->setFont(font);
  return p;
}

Form117::Form117()
    : Form(117, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(" W117  Z-Space");
  Move(3240, 120, 3588, 4800);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 3450);
  StatusBar = newBar(c, "StatusBar", 60, 360, 3450);
  BasePanel = std::make_unique<Panel3D>(c);
  BasePanel->Move(60, 720, 3450, 4005);
  Pic1 = newZSpacePicture(BasePanel->inner());
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 795);
}

Form117::~Form117() = default;

// The picture's panel ends 4725 twips down the inside of the window: the window takes the
// height of its own border and caption on top of that, so that the picture's letters are seen.
void Form117::Form_Load() { setHeight(Height() - ScaleHeight() + 4785); }

void Form117::ClearMessageBar() { clearMessageBar(*MessageBar); }

void m024InitForm117() {
  gCurrentProcName = "m024InitForm117";
  Form117& w = form<Form117>();
  w.MessageBar->setCaption(" Z = " + (gCube.MeasureNames.inRange(gZMeasure) ? gCube.MeasureNames(gZMeasure) : ""));
  std::string a, b;
  m001FormatNumber(gZRangeStart, a);
  m001FormatNumber(gZRangeEnd, b);
  w.StatusBar->setCaption(" Z Range " + a + " ==> " + b);
  m036DrawZSpace(*w.Pic1);
}

void m024DrawForm117Picture() {
  if (Form117* w = FormRegistry::findType<Form117>()) m036DrawZSpace(*w->Pic1);
}
