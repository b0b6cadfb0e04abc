/*
 * Builds the controls that SV manager panels share and keeps their look in step with the stored
 * choices. A panel first makes its parts with the makers, then marks the current settings on them;
 * m017StyleButtonRow has to run before m017MarkButtonInRow, which disables one button but enables
 * none. For the header pair, set-up and click both end in m017DrawHeaderChoice, so the two paths
 * give the same colours. The global gSuppressEvents separates them: a click handler that finds it
 * at 1 returns at once.
 */
#include "shell/ui/sv_manager_panels.h"

#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/colour.h"
#include "platform/forms/form.h"
#include "platform/runtime/colour_names.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/window_parts.h"
#include "drawing/header_places.h"

// The option not chosen always gets the system colours back: a panel filled again after the
// stored choice went from inside to outside would otherwise show both options as chosen.
void m017MarkHeaderOption(Option3D& insideOption, Option3D& outsideOption, int16_t headerInside) {
  m017ShowHeaderChoice(insideOption, outsideOption, headerInside != 0);
}

void m017MarkBasedFree(PushButton& basedButton, PushButton& freeButton, int16_t freeMode) {
  // The button of the mode in force is the disabled one: 0 disables Based and enables Free, while
  // 1 or -1 does the reverse.
  basedButton.setEnabled(freeMode != 0);
  freeButton.setEnabled(freeMode == 0);
}

// Enabling every button also lifts the mark of an earlier choice. The pointers are used unchecked,
// so the row must hold no null.
void m017StyleButtonRow(std::span<PushButton* const> row) {
  for (PushButton* button : row) {
    m001StyleButton4(*button);
    button->setEnabled(true);
  }
}

int16_t m017MarkButtonInRow(std::span<PushButton* const> row, int16_t option) {
  // An empty row has no last button: `last` would be -1 and the index below far out of range.
  if (row.empty()) return option;
  const int16_t last = int16_t(row.size() - 1);
  // With six buttons `last` is 5: option 2 marks button 2, while 6 and -1 both mark button 5.
  const int16_t marked = option >= 0 && option <= last ? option : last;
  SuppressEvents quiet;
  PushButton& current = *row[size_t(marked)];
  current.setEnabled(false);
  // Preset 4 draws a disabled button grey; the current choice reads white on black.
  current.setDisabledFontColor(kWhite);
  current.setDisabledBackColor(0);
  return marked;
}

void m017SetBrushedCheck(CheckBox& brushedCheck, int16_t showBrushed) {
  SuppressEvents quiet;
  brushedCheck.setValue(int(showBrushed));
}

std::unique_ptr<Label> newSVManagerTitle(QWidget* container, const std::string& caption) {
  auto title = std::make_unique<Label>(container);
  title->setFont(plainFont("Arial", 9));
  title->setCaption(caption);
  title->setBackColor(0x808080);
  title->setForeColor(0xFFFFFF);
  title->Move(0, 0, 2880, 255);
  return title;
}

std::unique_ptr<PushButton> newSVManagerDummy(QWidget* container, int top) {
  // From -2000 and 795 wide, the button ends at -1205, left of the container's edge.
  return newButton(container, "", "Dummy", -2000, top, 795);
}

namespace {
std::unique_ptr<Option3D> newSVManagerHeaderOption(Panel3D& panel, const char* caption, int top,
                                                   int height) {
  auto option = std::make_unique<Option3D>(panel.inner());
  option->setCaption(caption);
  option->setFont(boldFont("MS Sans Serif", 7.8));
  option->Move(0, top, 2745, height);
  return option;
}
}  // namespace

void newHeaderOptions(QWidget* container, const HeaderOptionsPlace& place,
                      std::unique_ptr<Panel3D>& panel, std::unique_ptr<Option3D>& insideOption,
                      std::unique_ptr<Option3D>& outsideOption) {
  // The panel comes first because both options are made inside its inner widget.
  panel = std::make_unique<Panel3D>(container);
  panel->Move(60, place.top, 2745, 510);
  if (place.outsideFirst) {
    outsideOption = newSVManagerHeaderOption(*panel, "Header Outside Plot", 0, place.outsideHeight);
    insideOption = newSVManagerHeaderOption(*panel, "Header Inside Plot", 240, 225);
  } else {
    insideOption = newSVManagerHeaderOption(*panel, "Header Inside Plot", 0, 225);
    outsideOption =
        newSVManagerHeaderOption(*panel, "Header Outside Plot", 240, place.outsideHeight);
  }
}

// Sets colours only; the checked state comes from m017ShowHeaderChoice or from the user's click.
void m017DrawHeaderChoice(Option3D& chosen, Option3D& other) {
  other.setBackColor(SystemColour::ButtonFace);
  other.setForeColor(SystemColour::ButtonText);
  chosen.setBackColor(0);
  chosen.setForeColor(kYellow);
}

void m017ShowHeaderChoice(Option3D& insideOption, Option3D& outsideOption, bool headerInside) {
  SuppressEvents quiet;
  Option3D& chosen = headerInside ? insideOption : outsideOption;
  chosen.setValue(true);
  m017DrawHeaderChoice(chosen, headerInside ? outsideOption : insideOption);
}

// The handler's pointers and `redraw` must all be set before the first click, as none is tested
// here.
void m017HeaderOptionClick(const HeaderOptionHandler& handler, bool inside) {
  if (gSuppressEvents == 1) return;
  runHandler(handler.panel, "Header Button", [&] {
    handler.dummyButton->SetFocus();
    if (inside) m017DrawHeaderChoice(*handler.insideOption, *handler.outsideOption);
    else m017DrawHeaderChoice(*handler.outsideOption, *handler.insideOption);
    // Stored before the redraw, so that a plot reading the header place finds the new choice.
    setHeaderInside(handler.place, inside);
    handler.redraw();
  });
}
