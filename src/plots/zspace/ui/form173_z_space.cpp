#include "plots/zspace/ui/form173_z_space.h"

#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/zspace/ui/form117_z_space.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/z_space_picture.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_view_inputs.h"

Form173::Form173()
    : Form(173, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(" W173  Z-Space");
  Move(48, 336, 3564, 4800);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 3450);
  StatusBar = newBar(c, "StatusBar", 60, 360, 3450);
  BasePanel = std::make_unique<Panel3D>(c);
  BasePanel->Move(60, 720, 3450, 4005);
  Pic1 = newZSpacePicture(BasePanel->inner());
}

Form173::~Form173() = default;

// The picture's panel ends 4725 twips down the inside of the window: the window takes the
// height of its own border and caption on top of that, so that the picture's letters are seen.
void Form173::Form_Load() { setHeight(Height() - ScaleHeight() + 4785); }

void m036InitForm173() {
  gCurrentProcName = "m036InitForm173";
  Form173& w = form<Form173>();
  w.MessageBar->setCaption(" Z = " + (gCube.MeasureNames.inRange(gZMeasure) ? gCube.MeasureNames(gZMeasure) : ""));
  std::string a, b;
  m001FormatNumber(gZRangeStart, a);
  m001FormatNumber(gZRangeEnd, b);
  w.StatusBar->setCaption(" Z Range is ( " + a + " , " + b + " )");
  m036DrawZSpace(*w.Pic1);
}

void m036DrawForm173Picture() {
  if (Form173* w = FormRegistry::findType<Form173>()) m036DrawZSpace(*w->Pic1);
}
