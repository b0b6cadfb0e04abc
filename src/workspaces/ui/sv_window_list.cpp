#include "workspaces/ui/sv_window_list.h"

#include <algorithm>
#include <string>

#include "cube/measure_choices.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/sv_catalogue.h"
#include "shell/ui/button_presets.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/form119_sv_window_list.h"
#include "workspaces/ui/sv_lifecycle.h"

namespace {
constexpr int kRowHeight = 210;  // twips
constexpr int kMinListWidth = 1995;
constexpr int32_t kHiddenRowColour = 0xC0C0C0;
}  // namespace

void m001BuildSVWindowList() {
  gCurrentProcName = "m001BuildSVWindowList";
  buildSVWindowList(gCurrentSV, freeMode());
}

SVWindowListSize svWindowListSize(int rows, int columnsWidth) {
  SVWindowListSize s{};
  s.listWidth = std::max(columnsWidth, kMinListWidth);
  // One row height per window and one pixel line: the list shows its rows and nothing else
  // (the column headers are named but not shown), so a pop-up of twenty rows still fits.
  s.listHeight = rows * kRowHeight + 15;
  s.windowWidth = s.listWidth + 165 + 15;
  s.windowHeight = s.listHeight + 570 + 15;
  s.helpButtonLeft = s.windowWidth - 60 - 375;
  return s;
}

void m001ShowSVWindowList() {
  gCurrentProcName = "m001ShowSVWindowList";
  Form119& w = form<Form119>();
  m001StyleButton1(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  m001BuildSVWindowList();

  ListGrid& list = *w.List1;
  int nameWidth = list.TextWidth("Name", true) + 120;
  int numberWidth = 0;
  list.setRedraw(false);
  list.Clear();
  for (int16_t r = 1; r <= gSVWindowCount; ++r) {
    const std::string number = "W" + std::to_string(gSVWindowNumbers(r));
    numberWidth = std::max(numberWidth, list.TextWidth(number) + 60);
    nameWidth = std::max(nameWidth, list.TextWidth(gSVWindowCaptions(r)) + 120);
    list.AddItem(number + "\t" + gSVWindowCaptions(r));
  }
  list.setColumns(2);
  list.setColWidth(0, numberWidth);
  list.setColHeaderText(0, "");
  list.setColWidth(1, nameWidth);
  list.setColHeaderText(1, "Name");
  list.setColumnHeaders(false);
  for (int16_t r = 1; r <= gSVWindowCount; ++r) {
    const int16_t n = gSVWindowNumbers(r);
    if (n >= 1 && n <= kWindowSlotCount && gControl.WindowHidden(n) != 0)
      list.setRowBackColor(r - 1, kHiddenRowColour);
  }
  list.setRedraw(true);

  const SVWindowListSize size = svWindowListSize(gSVWindowCount, numberWidth + nameWidth);
  list.Move(120, 510, size.listWidth, size.listHeight);
  w.HelpButton->setLeft(size.helpButtonLeft);
  w.Move(w.Left(), w.Top(), size.windowWidth, size.windowHeight);
}

void m001BringWindowToFront(int16_t& row) {
  gCurrentProcName = "m001BringWindowToFront";
  if (row < 1 || row > gSVWindowCount) return;
  const int16_t n = gSVWindowNumbers(row);
  Form* window = FormRegistry::find(n);
  if (!window) return;
  switch (n) {
    // Their close box only hides these windows: choosing the row shows them again.
    case 23:
    case 26:
    case 29:
    case 39:
    case 86:
    case 130:
      window->Show();
      break;
    // The 3D plot is drawn afresh when it comes back; the Z-space windows install the redraw
    // and the switch-off of their 3D buttons.
    case 112:
      runSVProcedure(SVProc::m024InitForm112);
      window->Show();
      runSVProcedure(SVProc::m024Disable3DButtons);
      break;
    default:
      break;
  }
  window->ZOrder(0);
}
