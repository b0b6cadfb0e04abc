#pragma once
// The magnification box over W101's plot and the ranges it stands for. The box is a selection
// box like the brush's (grab, drag and edges are those of brushing/brush_box.h); what differs is
// how it becomes data bounds: the right and bottom edges are taken one pixel in, where the box's
// border is drawn, and a box that spans an axis to within two pixels leaves that axis alone.
// Pure arithmetic in single precision, as the stored bounds are Singles.

#include <cstdint>

#include "brushing/brush_box.h"

// The box of W101 (twips of its picture) and the bounds W166 shows (data units of the
// horizontal and vertical measure).
extern SelectionBox gMagnifyBox;
extern float gDefinedRangeXMin, gDefinedRangeXMax;
extern float gDefinedRangeYMin, gDefinedRangeYMax;

// What W101 drew last: the picture shows a plot of these measures on this data area and these
// axis ranges. A box is converted with this, never with the plot state of another drawing.
struct MagnifiedPlot {
  bool Shown = false;        // false: nothing drawn, cleared, an empty subset or cancelled
  int16_t BaseMeasure = 0;
  int16_t FixedMeasure = 0;
  int16_t BaseVertical = 0;
  int16_t XMeasure = 0;      // the horizontal measure of the drawing
  int16_t YMeasure = 0;
  BoxDataArea Area;
  BoxAxes Axes;
  float Pixel = 15;          // twips per screen pixel at the drawing
};
extern MagnifiedPlot gMagnifiedPlot;

// True while W101 shows a plot of the base and fixed measure now chosen, in their orientation.
bool magnifiedPlotIsCurrent();

// The box of Range: the middle 80 % of the data area.
SelectionBox magnifyRangeBox(const BoxDataArea& area);

// The bounds of the box on axes of the given ranges; the vertical minimum is raised to the
// axis minimum, the horizontal bounds are not clamped.
BoxBounds magnifyBoxToRange(const SelectionBox& box, const BoxDataArea& area, const BoxAxes& axes,
                            float pixel);

// Whether the box spans the whole width (height) of the data area to within two pixels, so that
// Magnify leaves the horizontal (vertical) measure as it is.
bool magnifyBoxSpansWidth(const SelectionBox& box, const BoxDataArea& area, float pixel);
bool magnifyBoxSpansHeight(const SelectionBox& box, const BoxDataArea& area, float pixel);

// True when the base or the fixed measure has a logarithmic scale: no box can be mapped then.
bool magnifyMeasureIsLogarithmic();

// Fills gDefinedRange* from the box (boxShown) over the last drawing, else from the current range
// of each measure: its reduced bounds where it is reduced, else its full range.
void m019ComputeDefinedRange(bool boxShown);

// Magnify's change of the cube record: the defined range of the box becomes the reduced range of
// each plotted measure that the box does not span. The caller stores the record.
void m019ReduceMeasuresToBox();

// Takes the reduced range off a measure: flag and bounds zeroed together.
void m019ClearReducedRange(int16_t measure);
