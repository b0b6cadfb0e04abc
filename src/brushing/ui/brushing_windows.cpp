#include "brushing/ui/brushing_windows.h"

#include "brushing/separation_counts.h"
#include "brushing/ui/palette_library_window.h"
#include "shell/processing_codes.h"
#include "subsets/record_list_state.h"

void installBrushingWindows() {
  registerProcessingProcedure(opBuildDimenActiveRecordCountArray, [] {
    m018LockedBuildDimenActiveRecordCountArray(gActiveRecordNumbers.data(), gActiveRecordCount);
  });
  installPaletteWindows();
}
