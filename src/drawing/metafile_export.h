#pragma once
// Export of a plot window's picture as an enhanced metafile, to the clipboard or to a ".emf"
// file. Nothing is copied from the screen: the plot window's own draw procedure draws the plot
// once more with a metafile object as its drawing target.
//
// Every plot window joins with one row in the metafile plot table (registerMetafilePlot): its
// window number, the Processing-window code of its clipboard export, its draw procedure and the
// picture-size pair that draw procedure reads. The clipboard procedures of all plot windows and
// operation 99 (the file) are the same few steps driven by that row.
//
// A plot window's Metafile button calls m019OpenMetafileWindow (the window side, in
// drawing/ui/form088_create_metafile.h) after the plot was drawn on the screen.

#include <cstdint>
#include <functional>
#include <string>

class DrawingTarget;

// Set by the plot window's Metafile button (m019SetMetafileSource).
extern int16_t gMetafileWindowNumber;      // the plot window; its row gives the clipboard code
extern int16_t gMetafileDrawWindowNumber;  // the same number; operation 99 dispatches on it
extern float gMetafileBaseWidth;           // twips, the plot picture's width
extern float gMetafileAspectRatio;         // the plot picture's width / its height
extern float gOnScreenPlotWidth;           // twips, the plot picture as drawn on the screen
extern float gOnScreenPlotHeight;          // twips

// Held by the export.
extern float gMetafileWidth;   // twips, the metafile's picture: the plot picture's size, unless
extern float gMetafileHeight;  // a step before the drawing widened it (whole histogram bars)
extern int16_t gMetafileUnit;  // unit of the shown size: 0 inches, 1 centimetres; for the run
extern std::string gMetafileUnitText;  // " inches" or " cm"
extern float gMetafileShownWidth;      // the two numbers shown, in that unit
extern float gMetafileShownHeight;
extern std::string gMetafileFolder;    // working copy of ControlRecord.MetafileFolder (ends "/")
extern std::string gMetafilePath;      // working copy of ControlRecord.MetafilePath

// The outcome of the last export: "" when the metafile reached the clipboard or its file, else
// the message that says why not (with its leading blank). A failed write is never reported as
// success.
extern std::string gMetafileExportFailure;

// One plot window's row of the metafile plot table.
struct MetafilePlot {
  int16_t WindowNumber = 0;         // the plot window (24 for the Single Scatter Plot)
  int16_t ClipboardCode = 0;        // its Processing-window code (opForm024MetafileToClipboard)
  std::string ClipboardProcedure;   // the code's procedure name, "m019Form024MetafileToClipboard"
  // Draws the plot on a target; seeing a metafile target it takes its size from the size pair.
  std::function<void(DrawingTarget&)> Draw;
  // The picture-size pair (twips) that Draw reads, replaced by the metafile's size for a
  // clipboard export and given back afterwards. Both null for a window that draws a metafile at
  // the size of its own picture (OwnPictureWidth/Height then give that size).
  float* PictureWidth = nullptr;
  float* PictureHeight = nullptr;
  std::function<float()> OwnPictureWidth;
  std::function<float()> OwnPictureHeight;
  // Runs before a clipboard export replaces the size pair; may widen gMetafileWidth/Height.
  std::function<void()> StepBefore;
  // Why the plot cannot be exported now (" ..." for the message bar), "" when it can: a plot
  // whose record list is empty or out of date refuses rather than exporting a wrong picture.
  std::function<std::string()> Refusal;
};

// Enters a plot window into the table (a second row for the same window replaces the first) and
// registers its clipboard code and operation 99 with the Processing window.
void registerMetafilePlot(MetafilePlot plot);
void unregisterMetafilePlot(int16_t windowNumber);
// The row of a window, nullptr when it has none.
const MetafilePlot* metafilePlot(int16_t windowNumber);

// The Metafile button's part: records the window and its picture size (twips) for W88.
void m019SetMetafileSource(int16_t windowNumber, float pictureWidth, float pictureHeight);

// The size of the metafile and the numbers W88 shows for it in the current unit:
// gMetafileWidth/Height from the base width and aspect ratio, then the shown values.
void m019ComputeMetafileSize();
// A click of a unit option: the shown values are converted, not recomputed from the twips
// (x 2.54 to centimetres, x 0.3937 back to inches), so that the numbers the user saw go through
// the same rounding each time.
void m019ChangeMetafileUnit(int16_t unit);
// "4.67 inches": a shown value formatted "#0.00" and the unit text.
std::string m019ShownSizeText(float shownValue);

// The refusal of the window's row ("" when it has none or no row exists).
std::string m019MetafileExportRefusal(int16_t windowNumber);

// The clipboard procedure of a window (the Processing window runs it for the window's code):
// records the plot at gMetafileWidth x gMetafileHeight into a metafile in memory, one pixel
// wider and higher than the plot, and gives it to the clipboard. Sets gMetafileExportFailure.
void m019MetafileToClipboard(int16_t windowNumber);

// Operation 99: draws the plot of gMetafileDrawWindowNumber into the file gOutputFilePath. The
// metafile is recorded into a hidden file beside it and renamed over it only when complete, so
// a failed write leaves no half-written picture under the user's name. Sets
// gMetafileExportFailure.
void m009SaveMetafile();
