// Stand-ins until the main window exists: the main window's own file replaces this one.
#include "shell/ui/main_window_link.h"

void showLockPanel(bool) {}
void showEscapeNotices(bool) {}
void selectCurrentSVInList() {}
