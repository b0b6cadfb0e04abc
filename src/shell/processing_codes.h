#pragma once
// The operation codes of the Processing window. A caller stores a code in gProcessingOperation
// and shows the window; the window runs the procedure registered for that code. Each subsystem
// registers the procedures of its own codes when it starts (registerProcessingProcedure), so a
// code whose subsystem is not built yet runs nothing, exactly as a code outside the table.

#include <cstdint>
#include <functional>
#include <string>

extern int16_t gProcessingOperation;  // the code to run; kept after the run
extern int16_t gCancelRequested;      // 1 after Esc; long loops stop at their next progress point
extern float gProcessingWindowLeft;   // twips, where a seen Processing window is placed
extern float gProcessingWindowTop;

enum ProcessingCode : int16_t {
  opInitForm109 = 1,
  opInitForm190 = 2,
  opInitForm024 = 3,
  opForm024MetafileToClipboard = 4,
  opInitForm067 = 5,
  opInitForm068 = 6,
  opForm025MetafileToClipboard = 7,
  opInitForm025 = 8,
  opInitForm038 = 9,
  opForm038MetafileToClipboard = 10,
  opBuildRecordNoArray = 11,
  opInitForm048 = 12,
  opForm067MetafileToClipboard = 13,
  opForm068MetafileToClipboard = 14,
  opInitForm084 = 15,
  opForm084MetafileToClipboard = 16,
  opInitForm089 = 17,
  opForm089MetafileToClipboard = 18,
  opInitForm082 = 19,
  opForm082MetafileToClipboard = 20,
  opBuildDimenActiveRecordCountArray = 21,
  opForm174MetafileToClipboard = 22,
  opForm137MetafileToClipboard = 23,
  opInitForm101 = 24,
  opRemoveFMeasure = 25,
  opInitForm174 = 26,
  opInitForm090 = 27,
  opInitForm066 = 28,
  opGenerateData = 29,
  opInitForm108 = 30,
  opAddFMeasure = 31,
  opInitForm107 = 32,
  opInitForm181 = 33,
  opGenerateZScoreData = 34,
  opInitForm114 = 35,
  opForm181MetafileToClipboard = 36,
  opConvert22To23 = 37,
  opReadCube = 38,
  opInitForm137 = 39,
  opConvert23To31 = 40,
  opInitForm162 = 41,
  opForm162MetafileToClipboard = 42,
  opInitForm171 = 43,
  opForm171MetafileToClipboard = 44,
  opInitForm064 = 45,
  opForm114MetafileToClipboard = 46,
  opForm064MetafileToClipboard = 47,
  opInitForm188 = 48,
  opDrawThreeDScatterPlot = 49,
  opConvert31To32 = 50,
  opForm188MetafileToClipboard = 51,
  opBuildSameCountZIntervals = 52,
  opForm112MetafileToClipboard = 53,
  opForm190MetafileToClipboard = 54,
  opInitForm193 = 55,
  opConvert32To33 = 56,
  opInitForm194 = 57,
  opInitForm200 = 58,
  opInitForm205 = 59,
  opForm205MetafileToClipboard = 60,
  opSaveMetafile = 99,
  // Outside the numbers a caller could take for one of the program's codes (61 to 98 run nothing):
  // the whole write of the open cube, which saveWholeCube runs as a long operation.
  opWriteWholeCube = 101,
  opReadTextFile = 102,
};

// When the Esc notices of the main window are shown: before the call, never, or by the
// operation itself partway through (the sunflower plots).
enum class EscNotices { Yes, No, Own };

struct ProcessingCodeRow {
  int16_t Code;
  const char* Procedure;  // the name the failure text reports; empty for code 99
  EscNotices Notices;
  bool Seen;  // the callers show the window on the screen
};

// The row of a code, nullptr for a code outside the table.
const ProcessingCodeRow* processingCodeRow(int16_t code);

// The procedure of a code gets its target (a plot window's picture box, gRecordListSubset) from
// the closure its subsystem registers.
using ProcessingProcedure = std::function<void()>;
void registerProcessingProcedure(int16_t code, ProcessingProcedure procedure);
void unregisterProcessingProcedure(int16_t code);
// The registered procedure, nullptr when the code has none.
const ProcessingProcedure* processingProcedure(int16_t code);
