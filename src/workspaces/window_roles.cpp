#include "workspaces/window_roles.h"

#include "shell/control_file.h"
#include "shell/error_state.h"

namespace {

// Slot, stored number, placed window; the comment names the window and the SV that uses the
// slot. The stored number is not always the placed window (455 stores 202 for W203, 456 stores
// 203 for W205), and some slots store a number though nothing uses them: the table is kept as
// the file has always carried it.
constexpr RoleSlot kRoleSlots[] = {
    {401, 21, 21},  // W21 Base Measure; QuantileScatterPlot
    {402, 41, 0},  // no window placed; PartitionMeasures (W41-M), ZSpaceExploration (W80-M)
    {403, 22, 22},  // W22 Fixed Measure; QuantileScatterPlot
    {404, 23, 23},  // W23 Virtual Scatter Plot Matrix; SingleSunflowerPlot
    {405, 18, 18},  // W18-M Univariate Plot Display; QuantileScatterPlot
    {406, 41, 41},  // W41-M Scatter Plot Display; ZSpaceExploration
    {407, 41, 41},  // W41-M Scatter Plot Display; ScatterPlotArray
    {408, 41, 41},  // W41-M Scatter Plot Display; ZSpaceSliceArray
    {409, 41, 41},  // W41-M Scatter Plot Display; QuantileScatterPlot
    {410, 131, 0},  // not used
    {411, 130, 0},  // not used
    {412, 23, 23},  // W23 Virtual Scatter Plot Matrix; QuantileScatterPlot
    {413, 125, 125},  // W125 Base Measure; SubsetArray
    {414, 127, 127},  // W127 Fixed Measure; SubsetArray
    {415, 41, 41},  // W41-M Scatter Plot Display; SubsetArray
    {417, 26, 26},  // W26 Base Measure; DoubleSunflowerPlot
    {418, 27, 27},  // W27 Fixed Measure; DoubleSunflowerPlot
    {419, 28, 28},  // W28 Running Measure; DoubleSunflowerPlot
    {420, 29, 29},  // W29 Virtual Scatter Plot Matrix; DoubleSunflowerPlot
    {421, 30, 30},  // W30 Left Measures; DoubleSunflowerPlot
    {422, 34, 34},  // W34 Right Measures; DoubleSunflowerPlot
    {423, 18, 18},  // W18-M Univariate Plot Display; Functions
    {424, 134, 0},  // not used
    {425, 41, 41},  // W41-M Scatter Plot Display; ScatterScatterPlot
    {427, 77, 77},  // W77-M Sunflower Display; DoubleSunflowerPlot
    {428, 80, 80},  // W80-M Sunflower Plot Display; DoubleSunflowerPlot
    {430, 41, 41},  // W41-M Scatter Plot Display; Brushing
    {431, 21, 21},  // W21 Base Measure; ScatterScatterPlot
    {432, 41, 41},  // W41-M Scatter Plot Display; DimensionArray
    {433, 77, 77},  // W77-M Sunflower Display; SunflowerPlotMatrix
    {434, 80, 80},  // W80-M Sunflower Plot Display; SunflowerPlotMatrix
    {435, 41, 41},  // W41-M Scatter Plot Display; SingleScatterPlot
    {436, 41, 41},  // W41-M Scatter Plot Display; DoubleScatterPlot
    {437, 41, 41},  // W41-M Scatter Plot Display; ScatterPlotMatrix
    {438, 125, 125},  // W125 Base Measure; DimensionArray
    {439, 127, 127},  // W127 Fixed Measure; DimensionArray
    {440, 22, 22},  // W22 Fixed Measure; ScatterScatterPlot
    {441, 65, 65},  // W65 Quantile Measure; QuantileSeparationArray
    {442, 18, 0},  // no window placed; QuantileSeparationArray, QuantileMeasureArray (W18-M)
    {443, 35, 0},  // not used
    {444, 18, 0},  // not used
    {445, 41, 41},  // W41-M Scatter Plot Display; SeparationArray
    {446, 35, 35},  // W35 Selected Record; Subsets
    {447, 41, 41},  // W41-M Scatter Plot Display; Magnification
    {448, 121, 121},  // W121-M Sunflower Petals; DoubleSunflowerPlot
    {449, 125, 125},  // W125 Base Measure; Separation
    {450, 127, 127},  // W127 Fixed Measure; Separation
    {451, 121, 121},  // W121-M Sunflower Petals; SunflowerPlotMatrix
    {452, 29, 29},  // W29 Virtual Scatter Plot Matrix; ScatterScatterPlot
    {453, 141, 141},  // W141 Base Measure; PartitionDimensions
    {454, 142, 142},  // W142 Fixed Measure; PartitionDimensions
    {455, 202, 203},  // W203-M Partition Display; PartitionMeasures
    {456, 203, 205},  // W205 Box and Whisker Plots; QuantileMeasureArray
};

}  // namespace

std::span<const RoleSlot> roleSlots() { return kRoleSlots; }

void m017InitWindowTable() {
  gCurrentProcName = "m017InitWindowTable";
  for (const RoleSlot& role : kRoleSlots) gControl.SlotWindowNumber(role.slot) = role.storedNumber;
  writeControlRecord();
}
