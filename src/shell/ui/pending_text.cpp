#include "shell/ui/pending_text.h"

#include <vector>

#include "platform/forms/form.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/suppress_events.h"
#include "shell/start_values.h"
#include "shell/ui/form052_pending_changes.h"

bool PendingTextBoxes::hasPendingText() const {
  for (const std::unique_ptr<TextBox>* box : m_boxes)
    if (*box && (*box)->BackColor() == gPendingEditColour) return true;
  return false;
}

bool PendingTextBoxes::confirmPendingText() {
  for (const std::unique_ptr<TextBox>* held : m_boxes) {
    TextBox* box = held->get();
    if (box == nullptr || box->BackColor() != gPendingEditColour || !box->KeyDown) continue;
    int key = 13;
    box->KeyDown(key, 0);
    // A confirmation that starts the SV again takes the window with it: the text was taken.
    const auto* self = dynamic_cast<const Form*>(this);
    if (self != nullptr && !self->isLoaded()) return true;
    if (box->BackColor() == gPendingEditColour) return false;  // refused, its reason shown
  }
  return true;
}

void showEditState(TextBox& box, const std::string& stored) {
  box.setBackColor(box.Text() == stored ? 0xFFFFFF : gPendingEditColour);
}

bool settlePendingText(Form& window) {
  auto* holder = dynamic_cast<PendingTextWindow*>(&window);
  if (holder == nullptr || !window.isLoaded() || !holder->hasPendingText()) return true;
  // In front, so that its yellow box is seen while W52 names it.
  if (window.Visible()) window.ZOrder(0);
  if (!m001AskPendingChanges(window)) return true;  // no, W52's close box or Alt+F4: dropped
  if (holder->confirmPendingText()) return true;
  // Refused: the window stays, with its reason in its bar, where the user can see it.
  if (window.Visible()) window.ZOrder(0);
  return false;
}

bool settlePendingTextForAnotherRow(Form& window, ListGrid& list, int shownRow) {
  if (settlePendingText(window)) return true;
  SuppressEvents quiet;
  list.setListIndex(shownRow);
  return false;
}

bool settleEveryPendingText() {
  // By number: a question runs the event loop, and a window unloaded meanwhile is gone.
  std::vector<int> numbers;
  for (const Form* window : FormRegistry::loaded()) numbers.push_back(window->Number());
  for (int number : numbers) {
    Form* window = FormRegistry::find(number);
    if (window != nullptr && !settlePendingText(*window)) return false;
  }
  return true;
}
