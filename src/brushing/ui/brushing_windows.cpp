#include "brushing/ui/brushing_windows.h"

#include "brushing/separation_counts.h"
#include "shell/processing_codes.h"

void installBrushingWindows() {
  registerProcessingProcedure(opBuildDimenActiveRecordCountArray, [] { m018LockedBuildDimenActiveRecordCountArray(); });
}
