#include "plots/sunflower/ui/sunflower_sv_windows.h"

#include "plots/sunflower/ui/form089_double_sunflower_plot.h"
#include "plots/sunflower/ui/form094_sv_manager.h"
#include "workspaces/sv_procedures.h"

void installSunflowerSVWindows() {
  installForm089();
  registerSVProcedure("m020InitForm089", [] { m020InitForm089(); });
  registerSVProcedure("m020ResizeForm089", [] { m020ResizeForm089(); });
  registerSVProcedure("m017InitForm094", [] { m017InitForm094(); });
  registerSVRedraw("DoubleSunflowerPlot", [] { m020InitForm089(); });
}
