#include "workspaces/ui/sv_lifecycle.h"

#include "shell/error_state.h"

std::string gCurrentSVText;
int16_t gKeepSVLayout = 0;
int16_t gArrayWindowStarting = 0;
int16_t gUnloadAllowed = 0;

// No SV has windows yet: the dispatchers run only their common steps until the SVs are built.
void m003StartCurrentSV() { gCurrentProcName = "m003StartCurrentSV"; }

void m003CloseCurrentSV() { gCurrentProcName = "m003CloseCurrentSV"; }

void m003StartSelectCubeSV() {
  gCurrentProcName = "m003StartCreateCubeSV";
  gCurrentSVName = "SelectCube";
  gCurrentSVText = "Select Cube SV";
  gKeepSVLayout = 0;
}

void m003StartCreateCubeSV() {
  gCurrentProcName = "m003StartCreateCubeSV";
  gKeepSVLayout = 0;
  gCurrentSVName = "CreateCube";
  gCurrentSVText = "Create Cube SV";
}

void m003DockCurrentSV() { gCurrentProcName = "m003DockCurrentSV"; }
