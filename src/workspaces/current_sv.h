#pragma once
// The key of the current SV. Kept apart from the SV start and close procedures because the
// computation of several subsystems (record lists, plot data, brushing) tests it.

#include <string>

extern std::string gCurrentSVName;  // key of the current SV ("SelectCube", "CreateCube", ...)
