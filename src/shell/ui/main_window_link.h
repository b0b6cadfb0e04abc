#pragma once
// What the Processing window and the error path ask of the main window. The main window owns
// the panels and the SV list; these calls are the whole of what the shell's windows need of it.

// The "BUSY" panel, shown while an operation runs or a report is stored.
void showLockPanel(bool visible);
// The two panels "To Abort" / "Press Escape" of the operations that Esc can cancel.
void showEscapeNotices(bool visible);
// Selects the row of gCurrentSVName in the SV list without switching SV (events suppressed).
void selectCurrentSVInList();
