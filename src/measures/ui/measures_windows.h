#pragma once
// The Functions SV's procedures, Processing operations and redraw, registered once at start-up.
void installMeasuresWindows();
