#pragma once
// The data of the partition plot: the part of each record of the active list, the points that
// have both measures (within a reduced range where one is set), and the order in which they are
// drawn: unassigned points first in grey, then other parts, the current part last on top.

#include <cstdint>
#include <functional>

#include "platform/runtime/vb_array.h"
#include "subsets/plot_data_arrays.h"

class DrawingTarget;
struct WorkingPartition;

constexpr int32_t kPartitionNoPartColour = 0xC0C0C0;
constexpr int32_t kPartitionOtherPartColour = 0x8080FF;
constexpr int32_t kPartitionCurrentPartColour = 0xFF0000;

extern VbArray<int16_t> gActiveRecordParts;  // 1..gActiveRecordCount, part of each listed record
extern VbArray<int16_t> gPlotPointParts;     // 1..gPlotPointCount, parallel to gPlotRecordNumbers

// gActiveRecordParts from gActiveRecordNumbers and `partition`.
void m044BuildActiveRecordParts(const WorkingPartition& partition);
// Hands back gActiveRecordParts and gPlotPointParts: for the SV left, since every drawing of the
// partition plot builds them anew.
void releasePartitionPlotArrays();
// gPlotRecordNumbers, gPlotXValues, gPlotYValues and gPlotPointParts for the records of the
// active list with a value in both of `measures`. `progress` (may be empty) is told every 1000
// records and returns false to stop.
void m044BuildXXXDataArrays(PlotMeasures measures, const std::function<bool(int32_t done, int32_t total)>& progress);
// The three passes over the points: `draw` gets each point's index (1..gPlotPointCount) and its
// colour, grey points first, then the parts other than `currentPart`, the current part's last.
void partitionPointsInDrawingOrder(int16_t currentPart,
                                   const std::function<void(int32_t point, int32_t colour)>& draw);

// The point arrays of the partition plot with the Processing window's progress (" Build Data
// Arrays"), then the axis ranges: a measure's reduced range where it has one, else the range of
// the active subset; a span of 0 when the subset has no value on that axis. False on Esc.
bool m044BuildDataArrays(PlotMeasures measures);
// The points in their three passes (" Draw Data"), `currentPart` last, each a filled circle of
// gSymbolRadius in its pass colour, or one pixel when the radius is 0. Stops at the next 1000
// points on Esc.
void m044DrawData(DrawingTarget& target, int16_t currentPart);
// gSymbolRadius for a symbol size: 0, 1, 2 give 2, 3, 4 pixels, 3 (and any other) a pixel.
float partitionSymbolRadius(int16_t symbolSize);
