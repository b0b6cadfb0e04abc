#include "shell/processing_codes.h"

#include <array>
#include <map>

int16_t gProcessingOperation = 0;
int16_t gCancelRequested = 0;
float gProcessingWindowLeft = 10140;
float gProcessingWindowTop = 90;

namespace {
using E = EscNotices;
// Every metafile export shows the Esc notices while it runs: Esc cancels it as it cancels the
// screen's drawing, and an export of a big cube takes long enough for the user to want to.
constexpr std::array<ProcessingCodeRow, 63> kRows{{
    {1, "m043LockedInitForm109", E::Yes, true},
    {2, "m040LockedInitForm190", E::Yes, true},
    {3, "m008LockedInitForm024", E::Yes, true},
    {4, "m019Form024MetafileToClipboard", E::Yes, false},
    {5, "m014LockedInitForm067", E::Yes, true},
    {6, "m014LockedInitForm068", E::Yes, true},
    {7, "m019Form025MetafileToClipboard", E::Yes, false},
    {8, "m010LockedInitForm025", E::Yes, true},
    {9, "m011LockedInitForm038", E::Yes, true},
    {10, "m019Form038MetafileToClipboard", E::Yes, false},
    {11, "m013LockedBuildRecordNoArray", E::No, false},
    {12, "m031LockedInitForm048", E::Yes, false},
    {13, "m019Form067MetafileToClipboard", E::Yes, false},
    {14, "m019Form068MetafileToClipboard", E::Yes, false},
    {15, "m016LockedInitForm084", E::Own, true},
    {16, "m019Form084MetafileToClipboard", E::Yes, false},
    {17, "m020LockedInitForm089", E::Own, true},
    {18, "m019Form089MetafileToClipboard", E::Yes, false},
    {19, "m020LockedInitForm082", E::Own, true},
    {20, "m019Form082MetafileToClipboard", E::Yes, false},
    {21, "m018LockedBuildDimenActiveRecordCountArray", E::No, true},
    {22, "m019Form174MetafileToClipboard", E::Yes, false},
    {23, "m019Form137MetafileToClipboard", E::Yes, false},
    {24, "m019LockedInitForm101", E::Yes, true},
    {25, "m023LockedRemoveFMeasure", E::No, false},
    {26, "m015LockedInitForm174", E::Yes, true},
    {27, "m018LockedInitForm090", E::Yes, true},
    {28, "m018LockedInitForm066", E::Yes, true},
    {29, "m023LockedGenerateData", E::No, false},
    {30, "m023LockedInitForm108", E::No, false},
    {31, "m023LockedAddFMeasure", E::No, false},
    {32, "m023LockedInitForm107", E::No, false},
    {33, "m015LockedInitForm181", E::Yes, true},
    {34, "m023LockedGenerateZScoreData", E::No, false},
    {35, "m024LockedInitForm114", E::Yes, true},
    {36, "m019Form181MetafileToClipboard", E::Yes, false},
    {37, "m026LockedConvert22To23", E::No, false},
    {38, "m007LockedReadCube", E::No, false},
    {39, "m028LockedInitForm137", E::Yes, true},
    {40, "m032LockedConvert23To31", E::No, false},
    {41, "m033LockedInitForm162", E::Yes, true},
    {42, "m019Form162MetafileToClipboard", E::Yes, false},
    {43, "m034LockedInitForm171", E::Yes, true},
    {44, "m019Form171MetafileToClipboard", E::Yes, false},
    {45, "m036LockedInitForm064", E::Yes, true},
    {46, "m019Form114MetafileToClipboard", E::Yes, false},
    {47, "m019Form064MetafileToClipboard", E::Yes, false},
    {48, "m038LockedInitForm188", E::Yes, true},
    {49, "m024LockedDrawThreeDScatterPlot", E::Yes, true},
    {50, "m039LockedConvert31To32", E::No, false},
    {51, "m019Form188MetafileToClipboard", E::Yes, false},
    {52, "m024LockedBuildSameCountZIntervals", E::No, true},
    {53, "m019Form112MetafileToClipboard", E::Yes, false},
    {54, "m019Form190MetafileToClipboard", E::Yes, false},
    {55, "m041LockedInitForm193", E::Yes, true},
    {56, "m042LockedConvert32To33", E::No, false},
    {57, "m038LockedInitForm194", E::Yes, true},
    {58, "m044LockedInitForm200", E::Yes, true},
    {59, "m037LockedInitForm205", E::No, true},
    {60, "m019Form205MetafileToClipboard", E::Yes, false},
    {99, "", E::Yes, false},
    // Seen: a write of a large cube takes seconds, and its megabytes are the only sign of it. It
    // cannot stop halfway, so Esc asks nothing of it.
    {101, "lockedWriteWholeCube", E::No, true},
    // Seen: the import's first read of a large text file, which Esc stops (its guesses are then
    // made from the lines read, and said).
    {102, "readWholeFile", E::No, true},
}};

// Function-local so that no global object needs a constructor at start-up.
std::map<int16_t, ProcessingProcedure>& procedures() {
  static std::map<int16_t, ProcessingProcedure> table;
  return table;
}
}  // namespace

const ProcessingCodeRow* processingCodeRow(int16_t code) {
  if (code >= 1 && code <= 60) return &kRows[code - 1];
  if (code == 99) return &kRows[60];
  if (code == opWriteWholeCube) return &kRows[61];
  if (code == opReadTextFile) return &kRows[62];
  return nullptr;
}

void registerProcessingProcedure(int16_t code, ProcessingProcedure procedure) {
  if (!processingCodeRow(code)) return;  // a code outside the table never runs anything
  procedures()[code] = std::move(procedure);
}

void unregisterProcessingProcedure(int16_t code) { procedures().erase(code); }

const ProcessingProcedure* processingProcedure(int16_t code) {
  auto it = procedures().find(code);
  if (it == procedures().end() || !it->second) return nullptr;
  return &it->second;
}
