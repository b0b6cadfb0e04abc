#pragma once
// The box-and-whisker rows that accompany the quantile arrays: one row per cell, drawn from the
// statistics the array drawing stored, each on its measure's cube range, with the adjacent
// values and the data outside them found again from the cell's records. Also the scroll
// arithmetic of the window that shows them and the selected cell it shares with the arrays.

#include <cstdint>
#include <functional>
#include <string>

#include "cube/cube_header_record.h"
#include "cube/header_array.h"

class DrawingTarget;

extern int16_t gSelectedArrayCell;  // 1-based cell marked in the rows and the arrays, 0 = none

// Geometry of the last drawing, twips. The value axis takes the width of the view that the
// margins and the names leave, down to the least length its texts need.
extern float gBoxPlotBoxSize, gBoxPlotGap, gBoxPlotMargin, gBoxPlotLineHeight, gBoxPlotAxisLength;
extern float gBoxPlotLeastAxisLength;
extern float gBoxPlotHeaderHeight, gBoxPlotLabelWidth;
extern float gBoxPlotPictureWidth, gBoxPlotPictureHeight;
// The window's viewport, the picture's place in it (0 or negative) and the room the window
// needs around the viewport.
extern float gBoxPlotViewWidth, gBoxPlotViewHeight;
extern float gBoxPlotPictureLeft, gBoxPlotPictureTop;
extern float gBoxPlotFrameWidth, gBoxPlotFrameHeight;
// The rectangle of each drawn cell name, by cell.
extern HeaderArray<float, 36> gBoxNameLeft, gBoxNameTop, gBoxNameWidth, gBoxNameHeight;

// On a picture the drawing first gives the picture its size (the window's Pic2); null: keep it.
extern std::function<void(float width, float height)> gForm205PictureSizer;

constexpr const char* kBoxPlotNoDataText = "No Data . . . ";

// The fences of a cell: 1.5 interquartile ranges beyond the quartiles, within the cell's values.
struct BoxWhiskerFences {
  float lower = 0, upper = 0;
};
BoxWhiskerFences boxWhiskerFences(float lowerQuartile, float upperQuartile, float cellMin, float cellMax);

// The adjacent values are the smallest value at or above the lower fence and the largest at or
// below the upper one; the others are outside. The values come in any order, one at a time.
class BoxWhiskerReach {
public:
  explicit BoxWhiskerReach(BoxWhiskerFences fences) : m_fences(fences) {}
  // Answers whether v lies outside the fences.
  bool add(float v) {
    bool outside = false;
    if (v >= m_fences.lower) {
      if (v < m_lowerAdjacent) m_lowerAdjacent = v;
    } else {
      ++m_lowerOutside;
      outside = true;
    }
    if (v <= m_fences.upper) {
      if (v > m_upperAdjacent) m_upperAdjacent = v;
    } else {
      ++m_upperOutside;
      outside = true;
    }
    return outside;
  }
  float lowerAdjacent() const { return m_lowerAdjacent; }
  float upperAdjacent() const { return m_upperAdjacent; }
  int32_t lowerOutside() const { return m_lowerOutside; }
  int32_t upperOutside() const { return m_upperOutside; }

private:
  BoxWhiskerFences m_fences;
  float m_lowerAdjacent = 3.4e38f, m_upperAdjacent = -3.4e38f;
  int32_t m_lowerOutside = 0, m_upperOutside = 0;
};

// The x of value v on the axis of a measure with cube range min..max.
float boxPlotValueX(float v, float min, float max);
// The axis a view `viewWidth` twips wide has room for beside the margins and names `labelWidth`
// wide, and at least `leastAxis`: the names show whole beside the rows and the boxes take the
// rest of the view's width. Without a view (0: a drawing for no window) the axis is 5100 long.
float boxPlotAxisLengthFor(float viewWidth, float labelWidth, float leastAxis);
// The widest names' column (twips, with its 60 twips of room) a view `viewWidth` twips wide gives
// the names: what the view has beyond a standard axis, and at least a third of it; 2550 without a
// view. Longer names are cut with "…".
float boxPlotNameRoomFor(float viewWidth);
// The right end of the value axis of the last drawing; the names start 120 twips right of it.
float boxPlotAxisRight();
// The picture's size for `cells` rows and names `labelWidth` wide (the widest name + 60).
float boxPlotPictureWidthFor(float labelWidth);
float boxPlotPictureHeightFor(int16_t cells);

// Operation 59 (a picture) and 60 (a metafile): header, data area, scale ends and one row per
// cell of the array last drawn.
void m037LockedInitForm205(DrawingTarget& target);
void m037DrawForm205Header(DrawingTarget& target);
// The text of header band 1..4: dimension, measure, quartiles and extremes of the selected cell.
std::string boxPlotHeaderText(int band);
// One row: `settings` says whether the adjacent values and the outside data are drawn.
void m037DrawBoxAndWhisker(DrawingTarget& target, int16_t& cell, float& rowTop, const QuantileBlock& settings);

// The cell whose name band holds y (x is not looked at), 0 for none.
int16_t boxPlotCellAt(float y);

// Keeping a scroll position through a change of the viewport: `position` the picture's offset
// (0 or negative), `view` and `picture` the sizes. Answers the scroll value (0..32767, rounded
// halves to even) and the offset it stands for.
struct BoxPlotScroll {
  int16_t value = 0;
  float position = 0;
};
BoxPlotScroll boxPlotKeptScroll(float position, float view, float picture);
// The offset of a scroll value.
float boxPlotScrollPosition(int32_t value, float view, float picture);
// The steps of a scroll bar whose 0..32767 run over the part of the picture outside the view: an
// arrow moves the picture 300 twips (20 pixels) and a click beside the thumb a whole view, however
// small or large that part is; each at least 1 and at most the whole run.
struct BoxPlotScrollSteps {
  int small = 1;
  int large = 1;
};
BoxPlotScrollSteps boxPlotScrollSteps(float view, float picture);
