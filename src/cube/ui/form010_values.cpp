#include "cube/ui/form010_values.h"

#include "cube/cube_contents.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/ui/content_lists.h"
#include "cube/ui/content_window_parts.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"

Form010::Form010()
    : Form(10, FormStyle{.Kind = FormKind::Sizable,
                         .MdiChild = true,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false}) {
  setCaption(kForm010Caption);
  Move(0, 0, 2280, 3624);
  QWidget* c = client();
  StatusBar = makeMessageBar(c, 60, 60, 2175, 225);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 420, 2175, 3135);
  DummyButton = makeButton(c, "", -2000, 420, 975, 375);
}

Form010::~Form010() = default;

void Form010::Form_Load() {
  m_margins = sizeMargins(*this, 120, 495);
  setSizeLimits(2400, 4035);
}

void Form010::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  StatusBar->setWidth(w);
}

void m007InitForm010() {
  gCurrentProcName = "m007InitForm010";
  Form010& w = form<Form010>();
  if (!gCubeFilePath.empty() && dimensionCount() > 0 && gSelectedDimension >= 1 &&
      gSelectedDimension <= dimensionCount()) {
    w.StatusBar->setCaption(" " + gCube.DimensionNames(gSelectedDimension));
    w.List1->setEnabled(true);
    showContentList(*w.List1, valueContentList(gCube, gSelectedDimension));
    return;
  }
  w.StatusBar->setCaption(gCubeFilePath.empty() ? " No Cube Selected" : " No Dimensions");
  w.List1->setColumns(0);
  w.List1->Clear();
  w.List1->setEnabled(false);
}
