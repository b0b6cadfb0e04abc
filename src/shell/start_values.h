#pragma once
// The working state that start-up sets once for the whole run: message colours, the short marks
// of missing and invalid values, the bar widths and sunflower bin sizes offered by the SV
// managers, and the reading of the command line.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

// Message bars: refusals and warnings, success notices, and a typed entry not yet confirmed.
extern int32_t gWarningBackColour;  // 0, black
extern int32_t gWarningForeColour;  // &HC0C0FF, light red
extern int32_t gNoticeBackColour;   // 0, black
extern int32_t gNoticeForeColour;   // &HFFFF, yellow
extern int32_t gPendingEditColour;  // &H80FFFF, light yellow
extern std::string gMissingMark;    // "=m", shown for a missing value in record lists
extern std::string gInvalidMark;    // "=i", shown for an invalid value
extern int32_t gZSliceColour;       // &H80FF80, the current Z slice
extern int16_t gClosingProgram;     // 1 once shutdown has begun

extern VbArray<int16_t> gBarWidths;          // 0 To 5: bar widths in pixels
extern VbArray<int16_t> gSunflowerBinSizes;  // 0 To 11: hexagonal bin sizes in pixels

void m001SetMessageColours();
void m001InitSixSteps();
void m001InitTwelveSteps();

// The path named on the command line. The whole argument text is one path, however short; a
// text enclosed in a pair of double quotes loses them, and a double quote that has no partner at
// the other end stays part of the name the user gave.
std::string commandLinePath(const std::string& argumentText);

// What the command-line path names: 0 nothing usable, 1 a cube file, 2 a text file.
enum CommandLineFileKind : int16_t { kNoFile = 0, kCubeFile = 1, kTextFile = 2 };
