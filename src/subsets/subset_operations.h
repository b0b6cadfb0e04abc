#pragma once
// Operations on subset definitions without a window of their own: brush flags over the record
// list, the recursion check of boolean subsets, dependants, deletion with renumbering and the
// one-line descriptions of the subset lists.

#include <cstdint>
#include <string>
#include <vector>

#include "cube/cube_record.h"
#include "platform/runtime/vb_array.h"
#include "shell/number_formatting.h"

extern VbArray<int16_t> gDependentSubsets;  // 1..gDependentSubsetCount
extern int16_t gDependentSubsetCount;
extern int16_t gNewBooleanLeft;   // operands chosen in the boolean subset windows
extern int16_t gNewBooleanRight;
extern VbArray<int16_t> gBrushFlags;  // 1..gActiveRecordCount, parallel to the record list
extern VbArray<float> gBrushedPointXs, gBrushedPointYs;    // first plot
extern VbArray<float> gBrushedPointXs2, gBrushedPointYs2;  // second plot of a double plot
// 1 while the windows that add a subset are open (the Subsets manager's Add button is marked);
// 0 while a subset is being changed.
extern int16_t gAddingSubset;

// Called by m012DeleteSubset after the renumbering: refills the subset list, writes the whole
// cube record and refreshes the record data window.
extern void (*gSubsetDeletedProcedure)();

void m012BuildRecordFlagArray(VbArray<int16_t>& flags, int32_t& count);
void m012ProcessIntersection(VbArray<int16_t>& flags, int32_t& count);
// What the brush flags of one plot are found for, taken from what the plot draws: its two
// measures, its Show Solo and Show Others choices, and whether only the current Z slice counts.
struct BrushFlagInputs {
  int16_t xMeasure = 0;
  int16_t yMeasure = 0;
  int16_t showSoloOption = 1;    // 0: only the records of the selected separated value
  int16_t showOthersOption = 0;  // 1: the records of no separated value are left out
  bool currentZSliceOnly = false;
};
// A plot of the two measures under the stored Show Solo and Show Others choices.
BrushFlagInputs brushFlagInputsFor(int16_t xMeasure, int16_t yMeasure);
// The same for a plot that draws every separated value whatever Show Solo says (the sunflowers).
BrushFlagInputs brushFlagInputsWithoutSolo(int16_t xMeasure, int16_t yMeasure);
// The brushed records among the plotted ones: gBrushFlags and, for plot 0 (first) or 1 (second
// plot), the arrays of their positions, sized to the record list.
void m012BuildBrushFlagArray(int16_t plot, const BrushFlagInputs& in);
void m012GetMeasureMinMax(float& minimum, float& maximum, int16_t measure);

void m012VerifyBooleanSubset(int16_t& refused, std::string& message);
void m012VerifySubsetPair(int16_t left, int16_t right, int16_t& found);
// Every boolean subset that reaches `subset` through its operands, however deep, in number order.
// Called by lowerSubsetNumbersAbove once the header is renumbered: the working copies that other
// subsystems keep of the header's subset numbers follow it. Unset, nothing.
extern void (*gSubsetNumbersLowered)(const CubeHeaderRecord& header);

void m012BuildDependentSubsetArray(int16_t subset);
void m012DeleteSubset();
// Lowers every subset number above `deleted` held in the cube, its slides and the working copies.
void lowerSubsetNumbersAbove(int16_t deleted);
// Removes the subsets marked in `dropped` (indexed by number, 1..SubsetCount; never the Universal
// Subset) from the cube in memory. The others keep their order under new numbers, which the
// boolean subsets' operands, the header's and every slide's subset numbers, the record list's
// subset and the working selection follow. No write.
void removeCubeSubsets(const std::vector<bool>& dropped);

// The text of one bound of a box over measure `measure` that keeps the records of `cube` the
// bound keeps: `usual` where it does, else the shortest text that does (boundTextMakingTheCut).
std::string boxBoundText(const CubeRecord& cube, int16_t measure, float bound, BoundSide side, std::string usual);

void m012BuildSubsetDesc(const CubeRecord& cube, const SubsetRecord& subset, std::string& text);
// Subset `subset` of `cube` described as the subset lists describe it, the working value buffers
// left as they were; "" where its record names what `cube` does not hold. Start-up hands it to the
// cube store (gSubsetDefinitionText), which names a removed subset by it.
std::string subsetDefinitionText(const CubeRecord& cube, int16_t subset);
void installSubsetDefinitionTexts();
void m012BuildBooleanDescription(const SubsetRecord& subset, std::string& text);
