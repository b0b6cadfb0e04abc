#include "plots/matrix/ui/matrix_windows.h"

#include "plots/matrix/ui/form036_measures.h"
#include "plots/matrix/ui/form073_select_2_measures.h"
#include "plots/matrix/ui/form172_free_scatter_plots.h"
#include "workspaces/sv_procedures.h"

void installMatrixWindows() {
  registerSVProcedure("m011InitForm036", [] { m011InitForm036(); });
  registerSVProcedure("m028InitForm073", [] { m028InitForm073(); });
  registerSVProcedure("m028InitForm172", [] { m028InitForm172(); });
  registerSVProcedure("m028RefreshFreeArray", [] { m028RefreshFreeArray(); });
}
