// W204's choices: another kind of diagram from its picture, another region from the parts list.

#include "partitions/ui/form204_divider_diagrams.h"

#include "partitions/ui/diagram_events.h"
#include "partitions/ui/partition_measures_windows.h"
#include "platform/listgrid/list_grid.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"

void Form204::Pic_Click(int kind) {
  m043CloseDiagramWindow();
  diagramKindChosen(int16_t(kind), [] { m043ReloadForm204(); });
}

void Form204::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click Part", [&] {
    const int r = List1->ListIndex() + 1;
    // The handler counts rows from 1 and the list from 0: a click at index 2 passes 3, and the
    // callback selects index 2 again.
    diagramRegionRowClicked(r, [this](int row) {
      // Held until the callback returns, so a List1_Click raised by setting the selection leaves
      // at its first line.
      SuppressEvents quiet;
      if (row - 1 < List1->ListCount()) {
        List1->setListIndex(row - 1);
        List1->setSelected(row - 1, true);
      }
    });
  });
}
