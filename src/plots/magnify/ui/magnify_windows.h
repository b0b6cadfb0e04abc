#pragma once
// The Magnification SV's windows: operation 24, the procedures its tables name, its redraw and
// its marker hider. Start-up calls it once.
void installMagnificationWindows();
