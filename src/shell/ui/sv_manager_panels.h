#pragma once
// The set-up steps that the SV Manager panels of the plot SVs share: before a panel is shown it
// marks the current choice of every setting it offers, so that its handlers find it in that
// state. In a group of buttons the current one is disabled and the others enabled; in the
// header option pair the checked option is yellow on black. Every step sets its controls with
// change events suppressed, so no handler runs while a panel is being set up.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "drawing/header_places.h"

class CheckBox;
class Form;
class Label;
class Option3D;
class Panel3D;
class PushButton;
class QWidget;

// Checks "Header Inside Plot" for a nonzero flag, else "Header Outside Plot", and draws the
// checked one yellow on black, the other in the system button colours (m017ShowHeaderChoice).
void m017MarkHeaderOption(Option3D& insideOption, Option3D& outsideOption, int16_t headerInside);
// Based mode (0) marks Based, any other value Free.
void m017MarkBasedFree(PushButton& basedButton, PushButton& freeButton, int16_t freeMode);
// The six square buttons of a bar-width or bin-size row: look preset 4, all enabled.
void m017StyleButtonRow(std::span<PushButton* const> row);
// Disables the current button of the row, white on black. An option outside the row (only a
// damaged cube holds one) marks the last button; the option marked is returned.
int16_t m017MarkButtonInRow(std::span<PushButton* const> row, int16_t option);
// The "Display brushed records" check box shows the stored choice (0 or 1).
void m017SetBrushedCheck(CheckBox& brushedCheck, int16_t showBrushed);

// The parts that every SV manager panel is built from. Each maker makes one part where the panel
// makes it, so a panel keeps the creation order (and so the tab order) it always had.

// The grey strip across the top of a panel that names the window and its SV (" W70  ...SVm").
std::unique_ptr<Label> newSVManagerTitle(QWidget* container, const std::string& caption);
// The off-panel Dummy button that takes the focus from a clicked header option.
std::unique_ptr<PushButton> newSVManagerDummy(QWidget* container, int top);

// Where a panel's header option pair sits: the 3-D panel's top (twips) and which option is above.
struct HeaderOptionsPlace {
  int top = 0;                // twips
  bool outsideFirst = false;  // "Header Outside Plot" above (and made before) "Header Inside Plot"
  int outsideHeight = 225;    // twips
};
// The 3-D panel with "Header Inside Plot" and "Header Outside Plot"; the panel connects their
// clicks itself.
void newHeaderOptions(QWidget* container, const HeaderOptionsPlace& place,
                      std::unique_ptr<Panel3D>& panel, std::unique_ptr<Option3D>& insideOption,
                      std::unique_ptr<Option3D>& outsideOption);

// The chosen header option yellow on black, the other in the system button colours.
void m017DrawHeaderChoice(Option3D& chosen, Option3D& other);
// Checks the option of the stored placement and draws the pair with m017DrawHeaderChoice, with
// change events suppressed.
void m017ShowHeaderChoice(Option3D& insideOption, Option3D& outsideOption, bool headerInside);

// What a panel keeps per header option pair: the controls, the header field that stores the
// choice (1 inside, 0 outside) and the redraw of the SV's plot after a change.
struct HeaderOptionHandler {
  Form* panel = nullptr;
  PushButton* dummyButton = nullptr;
  Option3D* insideOption = nullptr;
  Option3D* outsideOption = nullptr;
  HeaderPlace place = HeaderPlace::SingleScatter;  // whose header place the pair chooses
  std::function<void()> redraw;
};
// The click of a header option ("Header Button"): focus to the Dummy button, the pair drawn, the
// choice stored in the cube header and saved, the plot redrawn. Does nothing while events are
// suppressed, so setting an option from code runs no redraw.
void m017HeaderOptionClick(const HeaderOptionHandler& handler, bool inside);
