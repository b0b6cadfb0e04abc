/*
 * Wires the program together at start-up: it stores the address of m003SetAllDefaultLayouts in
 * gSetDefaultLayouts and then runs the install routine of each subsystem in one fixed sequence.
 */
#include "workspaces/subsystem_install.h"

#include "brushing/separation_defaults.h"
#include "conversion/release_conversion.h"
#include "measures/defined_measure.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/partition_state.h"
#include "plots/arrays/array_defaults.h"
#include "plots/matrix/plot_array_state.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/scatter/double_plot_state.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "plots/zspace/zspace_state.h"
#include "shell/control_file.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_operations.h"
#include "workspaces/default_layouts.h"
#include "workspaces/slides.h"

void installSubsystems() {
  // Code that knows only the pointer can set the layouts without including workspaces; it is
  // assigned before the first install routine runs.
  gSetDefaultLayouts = &m003SetAllDefaultLayouts;
  // The order is the order in which a new cube's defaults and an opened cube's working copies
  // have always been set.
  installSunflowerPlots();
  installSeparation();
  installPlotArrays();
  installArrays();
  installQuantileArrays();
  installDiagrams();
  installPartitions();
  installZSpace();
  installRecordLists();
  installSubsetDefinitionTexts();
  installDoublePlots();
  installQuantilePlots();
  installReleaseConversion();
  installDefinedMeasures();
  // The slides come last, so a subsystem added above still takes its turn before them.
  installSlides();
}
