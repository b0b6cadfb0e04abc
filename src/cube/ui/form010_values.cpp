/*
 * Fills the window with the values of one dimension of gCube, or empties and disables its list
 * when there is no such dimension to show. Two entry points share listValuesOf. m007InitForm010
 * goes straight by gSelectedDimension, while listValuesInForm010 acts only on a window already
 * registered and first looks up where gCube holds the dimension chosen in another record.
 */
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
  // Resizes that happen while events are suppressed leave the controls as they are.
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  StatusBar->setWidth(w);
}

namespace {
// W10 filled with the values of dimension `d` of gCube, or emptied under `none`.
void listValuesOf(Form010& w, int16_t d, const std::string& none) {
  // Dimensions count from 1: with three in gCube, 0 and 4 both end in the emptied list. The list
  // is enabled again here because that other branch disables it.
  if (!gCubeFilePath.empty() && d >= 1 && d <= dimensionCount()) {
    w.StatusBar->setCaption(" " + gCube.DimensionNames(d));
    w.List1->setEnabled(true);
    showContentList(*w.List1, valueContentList(gCube, d));
    return;
  }
  w.StatusBar->setCaption(none);
  w.List1->setColumns(0);
  w.List1->Clear();
  w.List1->setEnabled(false);
}
}  // namespace

void m007InitForm010() {
  gCurrentProcName = "m007InitForm010";
  listValuesOf(form<Form010>(), gSelectedDimension, gCubeFilePath.empty() ? " No Cube Selected" : " No Dimensions");
}

void listValuesInForm010(const CubeRecord& held) {
  Form010* w = FormRegistry::findType<Form010>();
  if (!w || gCubeFilePath.empty()) return;
  // Read before the refill replaces the rows and put back after it, with events still suppressed.
  const int top = w->List1->TopIndex();
  SuppressEvents quiet;
  // A dimension the file no longer holds has no values to show.
  listValuesOf(*w,
               elementWhereFileHolds(held.DimensionNames, held.Header.DimensionCount, gSelectedDimension,
                                     gCube.DimensionNames, dimensionCount()),
               " ");
  w->List1->setTopIndex(top);
}
