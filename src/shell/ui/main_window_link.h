#pragma once
// What the Processing window and the error path ask of the main window: the calls live with
// the main window's other procedures.
#include "shell/ui/main_window.h"
