/*
 * Makes the controls that several display windows have in common, and closes such a window. The
 * makers fill the caller's pointers, so the window owns the controls, and one that a pointer
 * already held is destroyed.
 */
#include "shell/ui/display_window_parts.h"

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "shell/control_file.h"
#include "shell/ui/window_parts.h"

void newDisplayWindowHead(QWidget* c, std::unique_ptr<Panel3D>& messageBar, std::unique_ptr<PushButton>& palettes,
                          std::unique_ptr<PushButton>& close, std::unique_ptr<PushButton>& help,
                          std::unique_ptr<PushButton>& dummy) {
  messageBar = std::make_unique<Panel3D>(c);
  messageBar->Move(60, 60, 3375, 225);
  messageBar->setAlignment(1);
  clearMessageBar(*messageBar);
  palettes = newButton(c, "", "&Palettes", 60, 375, 975);
  close = newButton(c, "", "&Close", 1140, 375, 975);
  help = newButton(c, "", "?", 3060, 375, 375);
  // Its right edge lies at -2000 + 795 = -1205, left of the container's visible area.
  dummy = newButton(c, "", "Dummy", -2000, 60, 795);
}

void newColourRole(QWidget* c, const char* caption, int left, int top, std::unique_ptr<PushButton>& button,
                   std::unique_ptr<Panel3D>& swatch) {
  button = newButton(c, "", caption, left, top, 1215);
  swatch = std::make_unique<Panel3D>(c);
  // The button ends at left + 1215, so the swatch leaves a gap of 45 and the pair spans 1635
  // twips.
  swatch->Move(left + 1260, top, 375, 375);
}

void newColourGridPicture(QWidget* c, int top, int width, int height, std::unique_ptr<PictureBox>& grid,
                          std::unique_ptr<ShapeControl>& frame) {
  grid = std::make_unique<PictureBox>(c);
  grid->setBorderStyle(0);
  grid->Move(60, top, width, height);
  // As a child of the grid's widget, the frame is placed in the grid's coordinates, not the
  // window's.
  frame = std::make_unique<ShapeControl>(grid->widget());
  frame->Move(0, 0, 420, 420);
  frame->setBorderWidth(3);
}

void closeDisplayWindow(Form& window, int slot) {
  // Storing comes before Unload, while the window is still loaded and has its place.
  if (slot != 0) storeToSlot(window, slot, false);
  else writeControlRecord();
  window.Unload();
}
