#pragma once
// Processing-window operation 55: the scatter-scatter plot on W193's picture. The base, fixed and
// running measures are drawn as three scatter panels of a two-by-two grid; panels of one column
// share their horizontal measure and panels of one row their vertical one, so the grid reads as
// the lower triangle of a scatter plot matrix of the three. The upper right quadrant holds the
// window's buttons, a status block (subset, brush, measures) and the separation legend.
//
// Every drawing recomputes the layout from the picture size and rebuilds the record list once;
// the three panels reuse the point arrays of that size.

#include <cstdint>
#include <functional>
#include <string>

#include "subsets/plot_data_arrays.h"

class DrawingTarget;

// Layout values (twips), recomputed at every drawing from the picture size.
extern float gSSPictureWidth, gSSPictureHeight;  // W193's Pic1, set by its resize
extern float gSSOuterMargin;                     // 90
extern float gSSFrameLeft, gSSFrameTop;          // 90, 90: top left corner of the panel grid
extern float gSSPanelGap;                        // 150 between the columns and between the rows
extern float gSSInnerWidth, gSSInnerHeight;      // picture less both margins and one pixel
extern float gSSPanelWidth, gSSPanelHeight;
extern float gSSPanelInset;                          // 210: grey band around a panel's white rectangle
extern float gSSPanelInnerWidth, gSSPanelInnerHeight;  // the white rectangle
extern float gSSMarginTopOffset;                     // 90: white rectangle top to margin box
extern float gSSScaleBand;                           // 210: white rectangle left to margin box
extern float gSSDataMargin;                          // 75: margin colour around the data area
extern float gSSPanelLeft, gSSPanelTop;              // the panel being drawn
extern float gSSPanelInnerLeft, gSSPanelInnerTop;
extern int16_t gSSHorizontalRole, gSSVerticalRole;  // 0 base, 1 fixed, 2 running
extern float gSSLegendTop;                          // picture y of the legend's first row

// The panel values the shared title, scale, date, count and status operations read (twips). W193
// keeps its own in the gSS values above; another two-by-two plot points gPanelLayout at its own
// record while it draws, so that these operations serve it unchanged.
struct PanelLayout {
  float PicWidth = 0, PicHeight = 0;      // the picture the plot is laid out on
  float PanelMargin = 90;                 // panels from the picture's left and top edges
  float PanelGap = 150;                   // between the columns and between the rows
  float GridLeft = 90, GridTop = 90;      // top left corner of the panel grid
  float InnerWidth = 0, InnerHeight = 0;  // picture less both margins and one pixel
  float PanelWidth = 0, PanelHeight = 0;
  float PanelBorder = 210;                // grey band around a panel's white box
  float WhiteWidth = 0, WhiteHeight = 0;
  float PanelLeft = 0, PanelTop = 0;      // the panel being drawn
  float WhiteLeft = 0, WhiteTop = 0;
  float MarginTopInset = 90;              // white box top to margin box
  float MarginLeftInset = 210;            // white box left to margin box
  float DataInset = 75;                   // margin colour around the data area
  int16_t XTitleKind = 0, YTitleKind = 0; // 0 "Base", 1 "Fixed", 2 "Running"
  float SoloPadding = 60;                 // the SOLO label's box: text width plus this
  float LegendTop = 0;                    // picture y of the legend drawn by the status block
};
// Null while W193 draws; set by another plot for the length of its drawing.
extern PanelLayout* gPanelLayout;
// The layout the shared operations read now: *gPanelLayout, or W193's values.
PanelLayout ssActiveLayout();

// Arial 8, bold or not: the font the two-by-two plots write in.
void panelPlotFont(DrawingTarget& target, bool bold);
// A box filled and edged in one colour.
void panelPlotBox(DrawingTarget& target, float x1, float y1, float x2, float y2, int32_t colour);

// Places W193's Refresh and Help buttons (left, top in twips on the picture); the window sets it.
extern std::function<void(float left, float top)> gSSPlaceButtons;

inline constexpr const char* kSSEmptySubsetText = " Subset is EMPTY: it contains no records.";

// The horizontal and vertical roles of panel 0 (upper left), 1 (lower left) or 2 (lower right).
struct SSPanelRoles {
  int16_t Horizontal;
  int16_t Vertical;
};
SSPanelRoles ssPanelRoles(int16_t baseVertical, int panel);
// The working measure of a role, and its label ("Base", "Fixed", "Running").
int16_t ssRoleMeasure(int16_t role);
const char* ssRoleLabel(int16_t role);
// The layout values down to the data-area size, from gSSPictureWidth/Height.
void m041ComputeLayout();
// How many scale labels an axis of the given data-area extent gets: 5 all, 3 the two ends and the
// middle, 2 the ends. Widths are the texts' widths in the scale font.
int ssScaleLabelCount(float extent, float lowEndWidth, float highEndWidth, float middleWidth, float zeroWidth);

// Operation 55. Returns true when the three panels were drawn; an empty active subset shows the
// empty frame with the notice in the status block's place.
bool m041LockedInitForm193(DrawingTarget& target);

// The steps, in calling order.
void m041DrawSSPlotFrame(DrawingTarget& target);
void m041DrawPanelContents(DrawingTarget& target, PlotMeasures measures);
// One panel of a measure against another (`measures`, across and up), in the data area set by its
// frame: the grid, the data arrays from `buildData`, the counts on the panel's bar at `panelTop`,
// titles, scales and the data layers. The quantile-scatter plot draws its scatter panel with it
// too. `procName` names the caller in an error.
void m041DrawScatterPanel(DrawingTarget& target, float panelTop, PlotMeasures measures,
                          void (*buildData)(PlotMeasures), const char* procName);
void m041BuildDataArrays(PlotMeasures measures);
void m041DrawTitles(DrawingTarget& target, PlotMeasures measures);
void m041DrawScales(DrawingTarget& target);
void m041PrintExactHorDateScale(DrawingTarget& target, int16_t measure);
void m041PrintExactVerDateScale(DrawingTarget& target, int16_t measure);
void m041PrintPanelCount(DrawingTarget& target, float y, const std::string& text, int32_t colour);
void m041PrintCountOnBar(DrawingTarget& target, float y, const std::string& text, int32_t colour);
// The count read upwards, centred in the right band of the panel (the Solo count on a black bar),
// where the date labels across leave the top band no room.
void m041PrintPanelCountUp(DrawingTarget& target, const std::string& text, bool onBar);
void m041DrawStatusBlock(DrawingTarget& target);
void m041DrawSoloBadge(DrawingTarget& target);
// The frame a resize leaves: cleared picture, buttons placed, the upper left panel in grey.
void m041DrawNullFrame(DrawingTarget& target);
