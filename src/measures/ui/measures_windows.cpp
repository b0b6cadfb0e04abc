#include "measures/ui/measures_windows.h"

#include "measures/ui/form105_measures.h"
#include "measures/ui/form106_define_function.h"
#include "measures/ui/form107_selected_measure.h"
#include "measures/ui/form120_dependencies.h"
#include "measures/ui/form144_functions_sv_manager.h"
#include "measures/ui/form145_add_measure.h"

void installMeasuresWindows() {
  installForm105();
  installForm106();
  installForm107();
  installForm120();
  installForm144();
  installForm145();
}
