#include "plots/sunflower/ui/sunflower_sv_windows.h"

#include "plots/sunflower/double_sunflower_plot.h"
#include "plots/sunflower/ui/form081_measures.h"
#include "plots/sunflower/ui/form082_sunflower_plot_matrix.h"
#include "plots/sunflower/ui/form086_virtual_plot_matrix.h"
#include "plots/sunflower/ui/form089_double_sunflower_plot.h"
#include "plots/sunflower/ui/form094_sv_manager.h"
#include "plots/sunflower/ui/form095_sv_manager.h"
#include "shell/ui/frame_calls.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

void installSunflowerSVWindows() {
  gSunflowerEscNoticesProcedure = [] { showEscapeNotices(true); };
  installForm089();
  installSVProcedure(SVProc::m020InitForm089, [] { m020InitForm089(); });
  installSVProcedure(SVProc::m020ResizeForm089, [] { m020ResizeForm089(); });
  installSVProcedure(SVProc::m017InitForm094, [] { m017InitForm094(); });
  registerSVRedraw(SV::DoubleSunflowerPlot, [] { m020InitForm089(); });

  installForm082();
  installSVProcedure(SVProc::m020InitForm081, [] { m020InitForm081(); });
  installSVProcedure(SVProc::m020InitForm086, [] { m020InitForm086(); });
  installSVProcedure(SVProc::m017InitForm095, [] { m017InitForm095(); });
}
