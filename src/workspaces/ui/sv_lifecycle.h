#pragma once
// Starting and closing the SVs (analysis workspaces). Switching SVs is always the pair
// m003CloseCurrentSV and m003StartCurrentSV, with the new key stored in gCurrentSVName between
// the two. Each SV's own start and close procedures join the dispatch tables as their windows
// are built.

#include <cstdint>
#include <string>

#include "workspaces/current_sv.h"

extern std::string gCurrentSVText;  // its text for the error notification ("Select Cube SV")
extern int16_t gKeepSVLayout;       // 1: the next SV start keeps the windows where they are
extern int16_t gArrayWindowStarting;  // 1 while an array SV's start shows its array window
extern int16_t gUnloadAllowed;      // 1 while an SV close unloads a virtual matrix window

void m003StartCurrentSV();
void m003CloseCurrentSV();
void m003StartSelectCubeSV();
void m003StartCreateCubeSV();
void m003DockCurrentSV();
