// W109's own events: the drag of the diagram's centre on the plot and the Show/Hide Parts choice.
// The divider diagrams own this file; until their engines exist a press on the plot does nothing.

#include "partitions/ui/form109_current_partition.h"

void Form109::Pic1_MouseDown(int, int, float, float) {}

void Form109::Pic1_MouseMove(int, int, float, float) {}

void Form109::Pic1_MouseUp(int, int, float, float) {}

void Form109::SHX_Click(int) {}
