#pragma once
// The Separation SV's windows W76, W147, W19, W32 and W66: their procedures by the names the SV
// tables give them, operation 28, and the step after a new active subset (start-up).
void installSeparationWindows();
