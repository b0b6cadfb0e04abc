/*
 * Resizes the controls round a stretching list and turns its selection into flags, up to a limit.
 */
#include "shell/ui/list_window_parts.h"

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "shell/suppress_events.h"

void fitListAndMessageBar(const Form& window, const SizeMargins& margins, ListGrid& list, Panel3D& messageBar,
                          PushButton& help) {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(window, margins, w, h)) return;
  list.Move(list.Left(), list.Top(), w, h);
  messageBar.Move(messageBar.Left(), messageBar.Top(), w, messageBar.Height());
  help.setLeft(w + 60 - 375);
}

ListRowsChosen flagChosenRows(ListGrid& list, VbArray<int16_t>& flags, int most) {
  ListRowsChosen chosen;
  for (int row = 0; row < list.ListCount(); ++row) {
    if (!list.Selected(row)) continue;
    // With most = 2 and rows 0, 1, 3 and 5 selected, rows 0 and 1 set flags 1 and 2; row 3 then
    // starts the clearing, which deselects 3 and 5 and ends the search.
    if (chosen.Count < most) {
      ++chosen.Count;
      if (flags.inRange(row + 1)) flags(row + 1) = 1;
      continue;
    }
    SuppressEvents quiet;
    for (int below = row; below < list.ListCount(); ++below)
      if (list.Selected(below)) list.setSelected(below, false);
    chosen.Dropped = true;
    break;
  }
  return chosen;
}
