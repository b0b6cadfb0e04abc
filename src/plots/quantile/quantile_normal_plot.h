#pragma once
// The quantile-normal plot of the quantile array cells: the sorted values (y) against the normal
// scores of their plotting positions (x), with a reference line from the lower left to the upper
// right corner of the data area, on which values of a normal distribution lie. It draws into the
// frame and data area the cell drawer laid out, from the univariate data and the normal scores
// computed last.

class DrawingTarget;
struct QuantileBlock;

// Scales, title and points, in the colours and symbol of `settings`.
void m014DrawQuantileNormalPlot(DrawingTarget& target, const QuantileBlock& settings);
// Score labels above the data area, value labels beside it, the centre line (dotted on a
// picture) and the reference line.
void m037DrawQuantileNormalPlotScales(DrawingTarget& target, const QuantileBlock& settings);
// The points, with progress every 1000; on a picture a point on the pixel of the one drawn
// before it is left out.
void m037DrawQuantileNormalData(DrawingTarget& target, const QuantileBlock& settings);
