// W109's own events: the drag of the diagram's centre on the plot and the Show/Hide Parts choice.

#include "partitions/ui/form109_current_partition.h"

#include "partitions/ui/diagram_events.h"
#include "platform/controls/push_button.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"

void Form109::Pic1_MouseDown(int button, int, float x, float y) { diagramPlotMouseDown(button, x, y); }

void Form109::Pic1_MouseMove(int, int, float x, float y) { diagramPlotMouseMove(*Pic1, x, y); }

void Form109::Pic1_MouseUp(int, int, float x, float y) {
  diagramPlotMouseUp(x, y, [this] { RefreshButton->SetFocus(); });
}

void Form109::SHX_Click(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Show/Hide Button", [&] {
    DummyButton->SetFocus();
    diagramShowPartsChosen(index);
  });
}
