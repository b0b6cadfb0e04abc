/*
 * Builds the controls that several Z-space windows have in common and formats the Z measure and
 * range texts they show. The builders create the controls and hand them to the caller's
 * unique_ptrs, so each window owns its own set, while the texts are read afresh from the settings
 * and the shared range on each call.
 */
#include "plots/zspace/ui/z_space_window_parts.h"

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form.h"
#include "platform/picture/picture_box.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_settings.h"
#include "shell/number_formatting.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_view_inputs.h"

std::string zMeasureCaption() {
  const int16_t z = zSpaceSettings().ZMeasure;
  // A measure index outside the name table leaves the caption as " Z = " with no name, instead of
  // reading past the table.
  return " Z = " + (gCube.MeasureNames.inRange(z) ? gCube.MeasureNames(z) : "");
}

void zRangeTexts(std::string& start, std::string& end) {
  m001FormatNumber(gZRangeStart, start);
  m001FormatNumber(gZRangeEnd, end);
}

void newZSpaceParts(QWidget* container, std::unique_ptr<Panel3D>& messageBar, std::unique_ptr<Panel3D>& statusBar,
                    std::unique_ptr<Panel3D>& basePanel, std::unique_ptr<PictureBox>& picture) {
  messageBar = newBar(container, "MessageBar", 60, 60, 3450);
  statusBar = newBar(container, "StatusBar", 60, 360, 3450);
  // The panel starts at 720 and is 4005 high, so it ends at 4725. fitZSpaceWindowHeight() allows
  // 4785 inside, which leaves a margin of 60 below it; change these numbers together.
  newPlotPicture(container, 720, 3450, 4005, basePanel, picture);
  FontSpec font = boldFont("Times New Roman", 15.6);
  font.Italic = true;
  picture->setFont(font);
}

void newZScopeOptions(QWidget* container, int left, int entireTop, int currentTop,
                      std::unique_ptr<OptionButton>& entire, std::unique_ptr<OptionButton>& current) {
  // `container` and `left` are captured by value, and the lambda is used only within this call.
  // Both options share the container.
  const auto option = [container, left](const char* caption, int top) {
    auto o = std::make_unique<OptionButton>(container);
    o->setCaption(caption);
    o->setFont(boldFont("Arial", 8.4));
    o->Move(left, top, 1575, 225);
    return o;
  };
  entire = option("Entire Z Space", entireTop);
  current = option("Current Slice", currentTop);
}

// The window takes the height of its own border and caption on top of the panel, so that the
// picture's letters are seen.
void fitZSpaceWindowHeight(Form& window) { window.setHeight(window.Height() - window.ScaleHeight() + 4785); }
