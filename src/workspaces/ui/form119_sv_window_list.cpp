/*
 * Builds a small frameless popup whose list rows stand for the current SV's windows, and turns a
 * click on a row into that window coming to the front. The rows are filled elsewhere; a click
 * reads the shared gSVWindowNumbers and gSVWindowCount, so the list must keep their order. A pick
 * also clears the window's hidden flag in the control record.
 */
#include "workspaces/ui/form119_sv_window_list.h"

#include <QAbstractScrollArea>
#include <QFrame>

#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "shell/control_file.h"
#include "shell/suppress_events.h"
#include "shell/sv_catalogue.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/ui/sv_window_list.h"

Form119::Form119()
    : Form(119, FormStyle{.Kind = FormKind::TopmostFrameless,
                          .MdiChild = false,
                          .TopMost = true,
                          .ControlBox = false,
                          .MinButton = false,
                          .MaxButton = false,
                          .ShowInTaskbar = false}) {
  setCaption("SV Window List");
  setBackColor(0xC0C0FF);
  Move(0, 0, 2280, 3012);

  CloseButton = newButton(client(), "CloseButton", "&Close", 120, 60, 975);
  CloseButton->Click = [this] { CloseButton_Click(); };

  HelpButton = newButton(client(), "HelpButton", "?", 2280 - 435, 60, 375);
  HelpButton->Click = [this] { HelpButton_Click(); };

  List1 = std::make_unique<ListGrid>(client());
  List1->Name = "List1";
  List1->Move(120, 510, 1995, 225);
  List1->setRowHeight(210);
  // Sized to hold every row exactly (m001ShowSVWindowList): no frame inside that size and no
  // scroll bars, which would cover the last row.
  List1->view()->setFrameShape(QFrame::NoFrame);
  List1->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  List1->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  List1->Click = [this] { List1_Click(); };
}

// Defined here, where PushButton and ListGrid are complete types, because the header only
// forward-declares what the unique_ptr members destroy.
Form119::~Form119() = default;

void Form119::List1_Click() {
  if (gSuppressEvents) return;
  CloseButton->SetFocus();
  // Rows count from 1 here and from 0 in the list: ListIndex 2 gives row 3, and no selection (-1)
  // gives 0, which is refused.
  int16_t row = static_cast<int16_t>(List1->ListIndex() + 1);
  if (row == 0 || row > gSVWindowCount) return;
  const int16_t n = gSVWindowNumbers(row);
  // Only a number with a slot may index WindowHidden; other windows are still brought forward.
  if (n >= 1 && n <= kWindowSlotCount) {
    gControl.WindowHidden(n) = 0;
    writeControlRecord();
  }
  List1->setRowBackColor(row - 1, ListGrid::kNoColour);
  m001BringWindowToFront(row);
}

void Form119::CloseButton_Click() { Unload(); }

void Form119::HelpButton_Click() {
  m001CloseHelpWindow();
  m001ShowHelpWindow(119, "SV Window List");
}
