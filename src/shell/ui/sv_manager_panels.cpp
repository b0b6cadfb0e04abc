#include "shell/ui/sv_manager_panels.h"

#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/core/colour.h"
#include "platform/runtime/colour_names.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"

namespace {
void drawOptionChosen(Option3D& option) {
  option.setValue(true);
  option.setBackColor(0);
  option.setForeColor(kYellow);
}
}  // namespace

void m017MarkHeaderOption(Option3D& insideOption, Option3D& outsideOption, int16_t headerInside) {
  SuppressEvents quiet;
  outsideOption.setBackColor(SystemColour::ButtonFace);
  outsideOption.setForeColor(SystemColour::ButtonText);
  drawOptionChosen(headerInside != 0 ? insideOption : outsideOption);
}

void m017MarkBasedFree(PushButton& basedButton, PushButton& freeButton, int16_t freeMode) {
  basedButton.setEnabled(freeMode != 0);
  freeButton.setEnabled(freeMode == 0);
}

void m017StyleButtonRow(std::span<PushButton* const> row) {
  for (PushButton* button : row) {
    m001StyleButton4(*button);
    button->setEnabled(true);
  }
}

int16_t m017MarkButtonInRow(std::span<PushButton* const> row, int16_t option) {
  if (row.empty()) return option;
  const int16_t last = int16_t(row.size() - 1);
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
