#include "workspaces/default_layouts.h"

#include <array>

#include "shell/control_file.h"
#include "shell/error_state.h"

namespace {
// Named, so that the tables do not meet the SV catalogue's tables of the same SVs where files are
// compiled together.
namespace default_slots {

// Rows per SV, in the order each layout writes them. Window names with "-M" are modal dialogs;
// "(role)" marks a role slot, whose window is named.

// CreateCube
constexpr DefaultSlotRect kCreateCube[] = {
    {140, 120, 120, kKeep, kKeep},  // W140 SV Manager
    {1, 120, 3855, 4200, 3990},  // W1 Select Text File
    {3, 4440, 120, 6615, 4800},  // W3 Text File
    {4, 11175, 120, 4065, 3615},  // W4 Variables
    {214, 3000, 3000, 4200, 4500},  // W214 Saved Locations
    {5, 5835, 4800, 4065, 3660},  // W5-M Select Variables
    {7, 5835, 4800, 4065, 4425},  // W7-M Dimensions and Measures
    {6, 5835, 4800, 5265, 4665},  // W6-M Name Cube
    {56, 5835, 4800, kKeep, kKeep},  // W56-M Build Cube
};

// SelectCube
constexpr DefaultSlotRect kSelectCube[] = {
    {79, 120, 120, kKeep, kKeep},  // W79 SV Manager
    {13, 120, 3855, 5100, 4020},  // W13 Select Cube File
    {9, 5340, 120, 4065, 4320},  // W9 Dimensions
    {8, 120, 7995, 4065, 4320},  // W8 Measures
    {10, 5340, 4560, 2400, 4035},  // W10 Values
    {58, 9525, 120, 6000, 4935},  // W58 Cube Information
    {59, 2640, 5295, 5100, 4665},  // W59-M Extract Text File From Subset
    {16, 11565, 8580, 6015, 3495},  // W16-M Cube Notes
    {53, 2640, 5295, 6015, kKeep},  // W53-M Please Confirm Delete
    {57, 8475, 8445, 4065, 4035},  // W57-M Units
    {139, 3120, 3120, kKeep, kKeep},  // no window
    {149, 3120, 3120, kKeep, kKeep},  // W149-M Dependencies
    {143, 4020, 4410, 6015, 3900},  // W143-M Dependencies
};

// Functions
constexpr DefaultSlotRect kFunctions[] = {
    {144, 120, 120, kKeep, kKeep},  // W144 SV Manager
    {105, 120, 3600, 4800, 3690},  // W105 Measures
    {106, 5160, 120, 6255, 4140},  // W106 Define Function
    {107, 5160, 4500, kKeep, kKeep},  // W107 Selected Measure
    {108, 10605, 4500, kKeep, kKeep},  // W108 Defined Measure
    {145, 8115, 5955, kKeep, kKeep},  // W145-M Add Measure
    {423, 330, 3015, kKeep, kKeep},  // W18-M Univariate Plot Display (role)
    {62, 10725, 7920, 3600, 4485},  // W62-M Invalid Data
    {120, 7830, 3060, kKeep, kKeep},  // W120-M Dependencies
    {180, 3240, 2205, 15750, 10905},  // no window
};

// Subsets
constexpr DefaultSlotRect kSubsets[] = {
    {152, 120, 120, kKeep, kKeep},  // W152 SV Manager
    {153, 3225, 120, 6315, 4800},  // W153 Cube Subsets
    {48, 120, 6000, 5265, 4770},  // W48 Subset Record Data
    {47, 5625, 6000, 2280, 3660},  // W47 Dimensions
    {46, 8025, 6000, 2280, 3660},  // W46 Measures
    {446, 10545, 6000, 3480, 2835},  // W35 Selected Record (role)
    {2, 6000, 4200, 5100, 4020},  // W2-M Select Cube File For Importing Subsets
    {55, 7200, 5400, 6315, 4800},  // W55-M Select Subsets For Import
    {154, 2400, 2400, kKeep, kKeep},  // W154-M Subset Type
    {155, 3000, 3000, 4500, 4020},  // W155-M Select Left Field
    {43, 3000, 3000, 6015, 4380},  // W43-M Define Boolean Subset
    {44, 3000, 3000, kKeep, kKeep},  // W44-M Confirm Delete Subset
    {45, 3000, 3000, 6015, 4020},  // W45-M Replace Subset Warning
    {185, 4200, 4200, 6015, 4020},  // W185-M Confirm Delete Slides
    {129, 3000, 3000, 6015, 4020},  // W129-M Replace Subset
    {156, 3600, 3600, 5100, 4770},  // W156-M Define Dimension Predicate
    {157, 3600, 3600, 5100, 4020},  // W157-M Define Measure Predicate
    {160, 7815, 8880, kKeep, kKeep},  // W160-M Record Ranges
    {161, 7815, 8880, kKeep, kKeep},  // no window
    {163, 3600, 3600, 5100, 5820},  // W163-M Change Measure Predicate
    {164, 3600, 3600, 5100, 4770},  // W164-M Change Dimension Predicate
    {165, 3600, 3600, 6015, 4380},  // W165-M Change Boolean Subset
};

// SubsetArray
constexpr DefaultSlotRect kSubsetArray[] = {
    {187, 120, 120, kKeep, kKeep},  // W187 SV Manager
    {413, 120, 4035, 2880, 2835},  // W125 Base Measure (role)
    {414, 120, 6990, 2880, 2835},  // W127 Fixed Measure (role)
    {189, 3240, 120, 2880, 3135},  // W189 Select Subsets
    {190, 6360, 120, 9195, 11025},  // W190 Subset Array
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {415, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display (role)
};

// SingleScatterPlot
constexpr DefaultSlotRect kSingleScatterPlot[] = {
    {70, 120, 120, kKeep, kKeep},  // W70 SV Manager
    {21, 120, 3195, 3540, 2835},  // W21 Base Measure
    {22, 120, 6150, 3540, 2835},  // W22 Fixed Measure
    {23, 3900, 120, kKeep, kKeep},  // W23 Virtual Scatter Plot Matrix
    {24, 4170, 1215, 10755, 8820},  // W24 Scatter Plot
    {35, 5580, 120, 3480, 2835},  // W35 Selected Record
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {180, 9000, 6000, 5625, 6405},  // no window
    {146, 17250, 2370, 4770, 4920},  // W146-M Assign Scale
    {435, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display (role)
    {150, 2700, 4560, kKeep, kKeep},  // W150 Defined Brush
    {126, 2625, 8835, kKeep, kKeep},  // W126-M Confirm Create
};

// DoubleScatterPlot
constexpr DefaultSlotRect kDoubleScatterPlot[] = {
    {71, 120, 120, kKeep, kKeep},  // W71 SV Manager
    {26, 5760, 8970, 2880, 2835},  // W26 Base Measure
    {27, 8760, 8970, 2880, 2835},  // W27 Fixed Measure
    {28, 11760, 8970, 2880, 2835},  // W28 Running Measure
    {30, 5760, 8970, 4260, 2835},  // W30 Left Measures
    {34, 10140, 8970, 4260, 2835},  // W34 Right Measures
    {29, 120, 4530, kKeep, kKeep},  // W29 Virtual Scatter Plot Matrix
    {25, 3240, 120, 11760, 7470},  // W25 Double Scatter Plot
    {35, 5580, 120, 3480, 2835},  // W35 Selected Record
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {436, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display (role)
    {103, 330, 3015, 6015, 3675},  // W103-M Cube Slides
    {128, 12330, 3015, 6015, 3495},  // W128-M Slide Notes
};

// ScatterPlotArray
constexpr DefaultSlotRect kScatterPlotArray[] = {
    {138, 120, 120, kKeep, kKeep},  // W138 SV Manager
    {131, 3105, 120, 2880, 3315},  // W131 Base Measure
    {134, 3105, 3555, 2880, 3660},  // W134 Array Measures
    {172, 3105, 120, 2880, 3315},  // W172 Free Scatter Plots
    {73, 3105, 3555, 4260, 3495},  // W73 Select 2 Measures
    {130, 120, 4950, kKeep, kKeep},  // W130 Virtual Scatter Plot Matrix
    {137, 7605, 120, 9195, 11025},  // W137 Scatter Plot Array
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {407, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display (role)
};

// ScatterPlotMatrix
constexpr DefaultSlotRect kScatterPlotMatrix[] = {
    {72, 120, 120, kKeep, kKeep},  // W72 SV Manager
    {36, 120, 3195, 2880, 4800},  // W36 Measures
    {39, 120, 5280, kKeep, kKeep},  // W39 Virtual Plot Matrix
    {38, 6000, 120, 9720, 10335},  // W38 Scatter Plot Matrix
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {437, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display (role)
};

// Separation
constexpr DefaultSlotRect kSeparation[] = {
    {76, 120, 120, kKeep, kKeep},  // W76 SV Manager
    {32, 3945, 120, 2220, 3135},  // W32 Dimensions
    {147, 3945, 5175, 2220, 3135},  // W147 Values
    {449, 3945, 8550, 2880, 3315},  // W125 Base Measure (role)
    {450, 6945, 8550, 2880, 3315},  // W127 Fixed Measure (role)
    {66, 6405, 120, 7080, 8175},  // W66 Scatter Plot
    {41, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display
    {33, 2280, 3615, kKeep, kKeep},  // W33-M Order the Array
    {19, 2280, 3615, 2280, 6075},  // W19-M Order Values
};

// PartitionDimensions
constexpr DefaultSlotRect kPartitionDimensions[] = {
    {195, 120, 120, kKeep, kKeep},  // W195 SV Manager
    {196, 120, 3195, 2885, 3720},  // W196 Dimensions
    {197, 3245, 120, 2865, 4035},  // W197 Dimension Values
    {199, 6350, 120, 3300, 4515},  // W199 Build Parts
    {198, 6350, 4875, 3000, 4035},  // W198 Part Values
    {200, 9890, 120, 7080, 8175},  // W200 Current Partition
    {453, 120, 7515, 2880, 2835},  // W141 Base Measure (role)
    {454, 3240, 7515, 2880, 2835},  // W142 Fixed Measure (role)
    {149, 3120, 3120, kKeep, kKeep},  // W149-M Dependencies
    {203, 330, 2190, kKeep, kKeep},  // W203-M Partition Display
    {202, 330, 4500, 3180, 4545},  // W202-M Add Dimension
};

// PartitionMeasures
constexpr DefaultSlotRect kPartitionMeasures[] = {
    {201, 120, 120, kKeep, kKeep},  // W201 SV Manager
    {141, 120, 4920, 2880, 2835},  // W141 Base Measure
    {142, 120, 7995, 2880, 2835},  // W142 Fixed Measure
    {204, 3240, 120, 3015, 5100},  // W204 Divider Diagrams
    {206, 3210, 5820, kKeep, kKeep},  // W206 Diagram 1
    {208, 3210, 5820, kKeep, kKeep},  // W208 Diagram 2
    {209, 3210, 5820, kKeep, kKeep},  // W209 Diagram 3
    {210, 3210, 5820, kKeep, kKeep},  // W210 Diagram 4
    {109, 9000, 120, 7080, 8175},  // W109 Current Partition
    {455, 5595, 3000, 3180, 4545},  // W203-M Partition Display (role)
    {135, 8230, 6060, 4800, 4245},  // no window
    {116, 330, 4500, 3015, 5280},  // W116-M Name Regions
    {115, 7695, 6990, 2475, 4965},  // W115-M Size Region
    {211, 7695, 6990, 2475, 4605},  // W211-M Size Region
    {212, 7695, 6990, 2475, 4605},  // W212-M Size Region
    {213, 7695, 6990, 2475, 4605},  // W213-M Size Region
};

// Brushing
constexpr DefaultSlotRect kBrushing[] = {
    {124, 120, 120, kKeep, kKeep},  // W124 SV Manager
    {98, 120, 3855, 2880, 2535},  // W98 Base Measure
    {99, 3120, 3855, 2880, 2535},  // W99 Fixed Measure
    {60, 120, 6630, 5535, 3330},  // W60 Brush Subsets
    {90, 6600, 120, 7080, 8475},  // W90 Scatter Plot
    {150, 14280, 120, kKeep, kKeep},  // W150 Defined Brush
    {31, 330, 2190, kKeep, kKeep},  // W31-M Brush Symbol
    {430, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display (role)
};

// Magnification
constexpr DefaultSlotRect kMagnification[] = {
    {100, 120, 120, kKeep, kKeep},  // W100 SV Manager
    {92, 120, 3930, 2880, 3855},  // W92 Base Measure
    {93, 120, 8025, 2880, 3855},  // W93 Fixed Measure
    {101, 3240, 120, 7080, 8175},  // W101 Scatter Plot
    {166, 10920, 120, kKeep, kKeep},  // W166 Defined Range
    {447, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display (role)
};

// DimensionArray
constexpr DefaultSlotRect kDimensionArray[] = {
    {167, 120, 120, kKeep, kKeep},  // W167 SV Manager
    {438, 120, 4035, 2880, 2835},  // W125 Base Measure (role)
    {439, 120, 6990, 2880, 2835},  // W127 Fixed Measure (role)
    {170, 3240, 120, 2220, 3135},  // W170 Dimensions
    {171, 5700, 120, 9195, 11025},  // W171 Dimension Array
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {432, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display (role)
};

// SeparationArray
constexpr DefaultSlotRect kSeparationArray[] = {
    {15, 120, 120, kKeep, kKeep},  // W15 SV Manager
    {125, 120, 4035, 2880, 2835},  // W125 Base Measure
    {127, 120, 6990, 2880, 2835},  // W127 Fixed Measure
    {42, 3240, 120, 2220, 3135},  // W42 Dimensions
    {49, 3240, 3495, 2220, 3135},  // W49 Values
    {162, 5700, 120, 9195, 11025},  // W162 Separation Array
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {445, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display (role)
};

// ZSpaceExploration
constexpr DefaultSlotRect kZSpaceExploration[] = {
    {87, 120, 120, kKeep, kKeep},  // W87 SV Manager
    {178, 120, 5835, 2880, 2535},  // W178 X-Measure
    {179, 120, 8490, 2880, 2535},  // W179 Y-Measure
    {117, 3240, 120, kKeep, kKeep},  // W117 Z-Space
    {177, 3120, 5835, 2880, 2535},  // W177 Z-Measure
    {118, 7155, 120, 2880, 5115},  // W118 Select Slice
    {180, 3240, 6015, kKeep, kKeep},  // no window
    {186, 3240, 6015, kKeep, kKeep},  // W186 Acknowledge
    {114, 10275, 120, 8880, 9375},  // W114 The X-Y Plane
    {112, 9000, 990, kKeep, kKeep},  // W112 3D Scatter Plot
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {406, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display (role)
    {184, 330, 2190, kKeep, kKeep},  // W184-M 3D Scatter Plot Display
};

// ZSpaceSliceArray
constexpr DefaultSlotRect kZSpaceSliceArray[] = {
    {168, 120, 120, kKeep, kKeep},  // W168 SV Manager
    {173, 120, 6300, kKeep, kKeep},  // W173 Z-Space
    {175, 4020, 120, 2880, 5400},  // W175 Intervals
    {176, 4020, 5640, 2880, 3960},  // W176 Select Interval
    {64, 7140, 120, 9195, 11025},  // W64 Slice Array
    {112, 9000, 990, kKeep, kKeep},  // W112 3D Scatter Plot
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {408, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display (role)
    {184, 330, 2190, kKeep, kKeep},  // W184-M 3D Scatter Plot Display
};

// SingleSunflowerPlot
constexpr DefaultSlotRect kSingleSunflowerPlot[] = {
    {85, 120, 120, kKeep, kKeep},  // W85 SV Manager
    {122, 120, 3930, 2880, 2835},  // W122 Base Measure
    {123, 120, 6885, 2880, 2835},  // W123 Fixed Measure
    {404, 3120, 120, kKeep, kKeep},  // W23 Virtual Scatter Plot Matrix (role)
    {35, 5580, 120, 3480, 2835},  // W35 Selected Record
    {84, 4170, 1215, 10755, 8820},  // W84 Sunflower Plot
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {182, 12870, 1275, kKeep, kKeep},  // W182-M Create Index Set
    {77, 330, 2190, kKeep, kKeep},  // W77-M Sunflower Display
    {121, 330, 2190, kKeep, kKeep},  // W121-M Sunflower Petals
    {80, 330, 2190, kKeep, kKeep},  // W80-M Sunflower Plot Display
};

// DoubleSunflowerPlot
constexpr DefaultSlotRect kDoubleSunflowerPlot[] = {
    {94, 120, 120, kKeep, kKeep},  // W94 SV Manager
    {417, 5760, 8970, 2880, 2835},  // W26 Base Measure (role)
    {418, 8880, 8970, 2880, 2835},  // W27 Fixed Measure (role)
    {419, 12000, 8970, 2880, 2835},  // W28 Running Measure (role)
    {421, 5760, 8970, 4260, 2835},  // W30 Left Measures (role)
    {422, 10260, 8970, 4260, 2835},  // W34 Right Measures (role)
    {420, 120, 4530, kKeep, kKeep},  // W29 Virtual Scatter Plot Matrix (role)
    {89, 3360, 120, 11760, 7470},  // W89 Double Sunflower Plot
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {427, 330, 2190, kKeep, kKeep},  // W77-M Sunflower Display (role)
    {448, 330, 2190, kKeep, kKeep},  // W121-M Sunflower Petals (role)
    {428, 330, 2190, kKeep, kKeep},  // W80-M Sunflower Plot Display (role)
};

// SunflowerPlotMatrix
constexpr DefaultSlotRect kSunflowerPlotMatrix[] = {
    {95, 120, 120, kKeep, kKeep},  // W95 SV Manager
    {81, 900, 6630, 2880, 4800},  // W81 Measures
    {86, 120, 4530, kKeep, kKeep},  // W86 Virtual Plot Matrix
    {82, 5040, 120, 7080, 8175},  // W82 Sunflower Plot Matrix
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {433, 330, 2190, kKeep, kKeep},  // W77-M Sunflower Display (role)
    {451, 330, 2190, kKeep, kKeep},  // W121-M Sunflower Petals (role)
    // W95's Display button opens W80-M at this slot; without a default it would open at (0, 0)
    // on a new control file and never come back to a sane place on Dock.
    {434, 330, 2190, kKeep, kKeep},  // W80-M Sunflower Plot Display (role)
};

// SingleQuantilePlot
constexpr DefaultSlotRect kSingleQuantilePlot[] = {
    {63, 120, 120, kKeep, kKeep},  // W63 SV Manager
    {65, 120, 6000, 2880, 4800},  // W65 Quantile Measure
    {67, 3960, 120, 5880, 7575},  // W67 Quantile Plot
    {68, 10080, 120, 5880, 6975},  // W68 Histogram
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {104, 2610, 3420, 2910, 7020},  // W104-M Univariate Range
    {186, 9765, 4935, 5880, 6975},  // W186 Acknowledge
    {18, 330, 3990, kKeep, kKeep},  // W18-M Univariate Plot Display
    {151, 2700, 4560, kKeep, kKeep},  // W151 Construct Quantile Plot Demonstration
};

// QuantileSeparationArray
constexpr DefaultSlotRect kQuantileSeparationArray[] = {
    {17, 120, 120, kKeep, kKeep},  // W17 SV Manager
    {441, 120, 5805, 2880, 4800},  // W65 Quantile Measure (role)
    {69, 3240, 120, 2220, 3135},  // W69 Dimensions
    {148, 3240, 3495, 2220, 3135},  // W148 Values
    {174, 5700, 120, 9195, 11025},  // W174 Quantile Separation Array
    {205, 11700, 1620, 5895, 6780},  // W205 Box and Whisker Plots, below the array's button row
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {442, 2040, 3015, kKeep, kKeep},  // W18-M Univariate Plot Display (role)
    {33, 2190, 5070, 4575, 3930},  // W33-M Order the Array
};

// QuantileMeasureArray
constexpr DefaultSlotRect kQuantileMeasureArray[] = {
    {169, 120, 120, kKeep, kKeep},  // W169 SV Manager
    {113, 120, 5805, 2880, 4800},  // W113 Select Measures
    {181, 3225, 120, 9195, 11025},  // W181 Quantile Measure Array
    {456, 11700, 1620, 5895, 6780},  // W205 Box and Whisker Plots (role), below the array's button row
    {88, 4560, 6000, kKeep, kKeep},  // W88-M Create Metafile
    {442, 2040, 3015, kKeep, kKeep},  // W18-M Univariate Plot Display (role)
    {132, 2190, 5070, 4575, 3930},  // W132-M Order the Array
};

// QuantileScatterPlot
constexpr DefaultSlotRect kQuantileScatterPlot[] = {
    {183, 120, 120, kKeep, kKeep},  // W183 SV Manager
    {401, 120, 3585, 3540, 3315},  // W21 Base Measure (role)
    {403, 120, 7020, 3540, 3315},  // W22 Fixed Measure (role)
    {194, 3960, 120, 9195, 11025},  // W194 Quantile-Scatter Plot
    {412, 13590, 120, kKeep, kKeep},  // W23 Virtual Scatter Plot Matrix (role)
    {405, 330, 2190, kKeep, kKeep},  // W18-M Univariate Plot Display (role)
    {409, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display (role)
};

// ScatterScatterPlot
constexpr DefaultSlotRect kScatterScatterPlot[] = {
    {191, 120, 120, kKeep, kKeep},  // W191 SV Manager
    {431, 120, 3585, 3540, 3315},  // W21 Base Measure (role)
    {440, 120, 7020, 3540, 3315},  // W22 Fixed Measure (role)
    {192, 15045, 7020, 2880, 3315},  // W192 Running Measure
    {193, 3900, 120, 9195, 11025},  // W193 Scatter-Scatter Plot
    {452, 13590, 120, kKeep, kKeep},  // W29 Virtual Scatter Plot Matrix (role)
    {425, 330, 2190, kKeep, kKeep},  // W41-M Scatter Plot Display (role)
};

constexpr std::array<DefaultLayout, 26> kDefaultLayouts = {{
    {SV::CreateCube, "m003DefaultLayoutCreateCubeSV", kCreateCube, 0},
    {SV::SelectCube, "m003DefaultLayoutSelectCubeSV", kSelectCube, 0},
    {SV::Functions, "m003DefaultLayoutFunctionsSV", kFunctions, 0},
    {SV::Subsets, "m003DefaultLayoutSubsetsSV", kSubsets, 0},
    {SV::SubsetArray, "m003DefaultLayoutSubsetArraySV", kSubsetArray, 0},
    {SV::SingleScatterPlot, "m003DefaultLayoutSingleScatterPlotSV", kSingleScatterPlot, 23},
    {SV::DoubleScatterPlot, "m003DefaultLayoutDoubleScatterPlotSV", kDoubleScatterPlot, 29},
    {SV::ScatterPlotArray, "m003DefaultLayoutScatterPlotArraySV", kScatterPlotArray, 130},
    {SV::ScatterPlotMatrix, "m003DefaultLayoutScatterPlotMatrixSV", kScatterPlotMatrix, 39},
    {SV::Separation, "m003DefaultLayoutSeparationSV", kSeparation, 0},
    {SV::PartitionDimensions, "m003DefaultLayoutPartitionDimensionsSV", kPartitionDimensions, 0},
    {SV::PartitionMeasures, "m003DefaultLayoutPartitionMeasuresSV", kPartitionMeasures, 0},
    {SV::Brushing, "m003DefaultLayoutBrushingSV", kBrushing, 0},
    {SV::Magnification, "m003DefaultLayoutMagnificationSV", kMagnification, 0},
    {SV::DimensionArray, "m003DefaultLayoutDimensionArraySV", kDimensionArray, 0},
    {SV::SeparationArray, "m003DefaultLayoutSeparationArraySV", kSeparationArray, 0},
    {SV::ZSpaceExploration, "m003DefaultLayoutZSpaceExplorationSV", kZSpaceExploration, 0},
    {SV::ZSpaceSliceArray, "m003DefaultLayoutZSpaceSliceArraySV", kZSpaceSliceArray, 0},
    {SV::SingleSunflowerPlot, "m003DefaultLayoutSingleSunflowerPlotSV", kSingleSunflowerPlot, 23},
    {SV::DoubleSunflowerPlot, "m003DefaultLayoutDoubleSunflowerPlotSV", kDoubleSunflowerPlot, 29},
    {SV::SunflowerPlotMatrix, "m003DefaultLayoutSunflowerPlotMatrixSV", kSunflowerPlotMatrix, 86},
    {SV::SingleQuantilePlot, "m003DefaultLayoutSingleQuantilePlotSV", kSingleQuantilePlot, 0},
    {SV::QuantileSeparationArray, "m003DefaultLayoutQuantileSeparationArraySV", kQuantileSeparationArray, 0},
    {SV::QuantileMeasureArray, "m003DefaultLayoutQuantileMeasureArraySV", kQuantileMeasureArray, 0},
    {SV::QuantileScatterPlot, "m003DefaultLayoutQuantileScatterPlotSV", kQuantileScatterPlot, 0},
    {SV::ScatterScatterPlot, "m003DefaultLayoutScatterScatterPlotSV", kScatterScatterPlot, 0},
}};

}  // namespace default_slots
using default_slots::kDefaultLayouts;

static_assert(hasOneRowPerSV(kDefaultLayouts));

void writeDefaultLayoutOf(SV sv) { writeDefaultLayout(*findDefaultLayout(sv)); }

}  // namespace

std::span<const DefaultLayout> defaultLayouts() { return kDefaultLayouts; }

const DefaultLayout* findDefaultLayout(SV sv) { return findSVRow(kDefaultLayouts, sv); }

void writeDefaultLayout(const DefaultLayout& layout) {
  gCurrentProcName = std::string(layout.procedureName);
  for (const DefaultSlotRect& row : layout.rows) {
    gControl.WindowLeft(row.slot) = row.left;
    gControl.WindowTop(row.slot) = row.top;
    if (row.width != kKeep) gControl.WindowWidth(row.slot) = row.width;
    if (row.height != kKeep) gControl.WindowHeight(row.slot) = row.height;
  }
}

void m003SetAllDefaultLayouts() {
  gCurrentProcName = "m003SetAllDefaultLayouts";
  for (const DefaultLayout& layout : kDefaultLayouts) {
    writeDefaultLayout(layout);
    if (layout.closableMatrixWindow != 0) gControl.WindowHidden(layout.closableMatrixWindow) = 0;
  }
}

void m003DefaultLayoutCreateCubeSV() { writeDefaultLayoutOf(SV::CreateCube); }
void m003DefaultLayoutSelectCubeSV() { writeDefaultLayoutOf(SV::SelectCube); }
void m003DefaultLayoutFunctionsSV() { writeDefaultLayoutOf(SV::Functions); }
void m003DefaultLayoutSubsetsSV() { writeDefaultLayoutOf(SV::Subsets); }
void m003DefaultLayoutSubsetArraySV() { writeDefaultLayoutOf(SV::SubsetArray); }
void m003DefaultLayoutSingleScatterPlotSV() { writeDefaultLayoutOf(SV::SingleScatterPlot); }
void m003DefaultLayoutDoubleScatterPlotSV() { writeDefaultLayoutOf(SV::DoubleScatterPlot); }
void m003DefaultLayoutScatterPlotArraySV() { writeDefaultLayoutOf(SV::ScatterPlotArray); }
void m003DefaultLayoutScatterPlotMatrixSV() { writeDefaultLayoutOf(SV::ScatterPlotMatrix); }
void m003DefaultLayoutSeparationSV() { writeDefaultLayoutOf(SV::Separation); }
void m003DefaultLayoutPartitionDimensionsSV() { writeDefaultLayoutOf(SV::PartitionDimensions); }
void m003DefaultLayoutPartitionMeasuresSV() { writeDefaultLayoutOf(SV::PartitionMeasures); }
void m003DefaultLayoutBrushingSV() { writeDefaultLayoutOf(SV::Brushing); }
void m003DefaultLayoutMagnificationSV() { writeDefaultLayoutOf(SV::Magnification); }
void m003DefaultLayoutDimensionArraySV() { writeDefaultLayoutOf(SV::DimensionArray); }
void m003DefaultLayoutSeparationArraySV() { writeDefaultLayoutOf(SV::SeparationArray); }
void m003DefaultLayoutZSpaceExplorationSV() { writeDefaultLayoutOf(SV::ZSpaceExploration); }
void m003DefaultLayoutZSpaceSliceArraySV() { writeDefaultLayoutOf(SV::ZSpaceSliceArray); }
void m003DefaultLayoutSingleSunflowerPlotSV() { writeDefaultLayoutOf(SV::SingleSunflowerPlot); }
void m003DefaultLayoutDoubleSunflowerPlotSV() { writeDefaultLayoutOf(SV::DoubleSunflowerPlot); }
void m003DefaultLayoutSunflowerPlotMatrixSV() { writeDefaultLayoutOf(SV::SunflowerPlotMatrix); }
void m003DefaultLayoutSingleQuantilePlotSV() { writeDefaultLayoutOf(SV::SingleQuantilePlot); }
void m003DefaultLayoutQuantileSeparationArraySV() { writeDefaultLayoutOf(SV::QuantileSeparationArray); }
void m003DefaultLayoutQuantileMeasureArraySV() { writeDefaultLayoutOf(SV::QuantileMeasureArray); }
void m003DefaultLayoutQuantileScatterPlotSV() { writeDefaultLayoutOf(SV::QuantileScatterPlot); }
void m003DefaultLayoutScatterScatterPlotSV() { writeDefaultLayoutOf(SV::ScatterScatterPlot); }
