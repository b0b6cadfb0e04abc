#pragma once
// Start-up and shutdown of the program.

// Ends the program: never returns to its caller's work (the main window calls it last in its
// close request).
void m001Shutdown();
