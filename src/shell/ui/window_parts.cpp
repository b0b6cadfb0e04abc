#include "shell/ui/window_parts.h"

#include "platform/controls/panel3d.h"
#include "platform/forms/form.h"
#include "shell/control_file.h"
#include "shell/start_values.h"

void clearMessageBar(Panel3D& bar) {
  bar.setCaption("");
  bar.setBackColor(0);
  bar.setForeColor(0xFFFFFF);
}

void showWarning(Panel3D& bar, const std::string& text) {
  bar.setBackColor(gWarningBackColour);
  bar.setForeColor(gWarningForeColour);
  bar.setCaption(text);
}

void showNotice(Panel3D& bar, const std::string& text) {
  bar.setBackColor(gNoticeBackColour);
  bar.setForeColor(gNoticeForeColour);
  bar.setCaption(text);
}

void placeFromSlot(Form& window, int slot, bool withSize) {
  const float left = gControl.WindowLeft(slot);
  const float top = gControl.WindowTop(slot);
  const float width = gControl.WindowWidth(slot);
  const float height = gControl.WindowHeight(slot);
  if (left == 0 && top == 0 && width == 0 && height == 0) return;
  const bool sized = withSize && width > 0 && height > 0;
  window.Move(int(left), int(top), sized ? int(width) : -1, sized ? int(height) : -1);
}

void storeToSlot(const Form& window, int slot, bool withSize, bool write) {
  gControl.WindowLeft(slot) = float(window.Left());
  gControl.WindowTop(slot) = float(window.Top());
  if (withSize) {
    gControl.WindowWidth(slot) = float(window.Width());
    gControl.WindowHeight(slot) = float(window.Height());
  }
  if (write) writeControlRecord();
}
