#pragma once
// What every window does alike: its buttons, message and status bars and their fonts, what its
// message bar says, and its rectangle kept in a slot of the control record so that it opens where
// the user left it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/fonts.h"

class Form;
class Panel3D;
class PushButton;
class QWidget;

// A font of a Windows face name and a size in points.
FontSpec boldFont(const char* face = "Arial", double size = 9);
FontSpec plainFont(const char* face = "Arial", double size = 8.25);

// A push button at a twips rectangle. An empty name leaves Name as it is (empty).
std::unique_ptr<PushButton> newButton(QWidget* container, const std::string& name,
                                      const std::string& caption, int left, int top, int width,
                                      int height = 375);

// How a bar differs from the usual message or status bar of a window.
struct BarLook {
  std::optional<FontSpec> font = boldFont();  // none: the panel's own font
  int alignment = 1;                          // left-middle: the texts begin with a blank
  bool flat = true;    // BevelOuter 1 with no border; false keeps the panel's raised bevel
  bool blank = false;  // starts in the empty look of clearMessageBar
};
// The font of a bar named "MessageBar" made with the default look: the window font in bold.
FontSpec messageBarFont();
// A black bar in the panel's own font and raised bevel.
BarLook blackPanelLook();
// A message or status bar at a twips rectangle. With the default font, a bar named "MessageBar"
// takes messageBarFont() instead.
std::unique_ptr<Panel3D> newBar(QWidget* container, const std::string& name, int left, int top,
                                int width, int height = 225, const BarLook& look = {});

// The bar's look while nothing is said: no caption, white on black.
void clearMessageBar(Panel3D& bar);
// `before` + `path` + `after` in the bar, the path shortened in its middle ("/home/…/data.csv") as
// far as the bar's width asks, so that the end of the text and the file's name stay readable;
// the whole text is then the bar's tool tip. A bar later made wider or narrower needs the call
// again.
void showPathCaption(Panel3D& bar, const std::string& before, const std::string& path, const std::string& after);
// The same for a text of words and names in turn (`pieces`, each with whether it is a name): the
// widest name is shortened in its middle first, then the next, until the text fits, the words
// staying whole; the whole text is then the tip.
struct CaptionPiece {
  std::string text;
  bool name = false;
};
void showNamesCaption(Panel3D& bar, const std::vector<CaptionPiece>& pieces);
// A refusal or a failure, in the warning colours.
void showWarning(Panel3D& bar, const std::string& text);
// A confirmation of what was done, in the notice colours.
void showNotice(Panel3D& bar, const std::string& text);

// A notice a window shows now, by its window and bar: what the window says it did ("Brush Subset
// XY-5 has been created"). The windows made again from the cube after a store that took in
// another program's change show them again, as the windows a plain store leaves standing do.
struct ShownNotice {
  int window = 0;
  std::string bar;  // the bar's Name
  int index = -1;   // its Index in a control array
  std::string text;
  int32_t backColour = 0;
  int32_t foreColour = 0;
};
// The bars of loaded windows whose last text was a notice and still reads so.
std::vector<ShownNotice> noticesShown();
// Each notice on its bar of the window loaded now, where that window has such a bar.
void showNoticesAgain(const std::vector<ShownNotice>& notices);

// What of a window's outer size, in twips, its stretching controls (a list, a notes box) never
// get: the border (outer less inner size) plus the fixed band of controls around them.
struct SizeMargins {
  int width = 0;
  int height = 0;
};
// The margins of `window` with its border as it is now and a band of `bandWidth` x `bandHeight`.
SizeMargins sizeMargins(const Form& window, int bandWidth, int bandHeight);
// The width and height the stretching controls get: the outer size less `margins`. False when
// either is not positive (the window is too small for them); `width` and `height` are set anyway.
bool freeSize(const Form& window, const SizeMargins& margins, int& width, int& height);
// The same with the margins taken from the border as it is now: a window that resizes with
// these follows a border that changes after load.
bool freeSize(const Form& window, int bandWidth, int bandHeight, int& width, int& height);

// True when the outer rectangles of two windows share any area.
bool formsOverlap(const Form& a, const Form& b);

// Places the window at the rectangle of its control-record slot. A slot never written keeps the
// window where it is, a size never stored keeps the design size, and `withSize` false takes only
// Left and Top (fixed-size windows).
void placeFromSlot(Form& window, int slot, bool withSize = true);
// Stores the window's rectangle (or only Left and Top) into its slot and, unless `write` is
// false, writes the control record.
void storeToSlot(const Form& window, int slot, bool withSize = true, bool write = true);
