/*
 * Creates the buttons and list of an array list window and later refits the list and the help
 * button to a new size.
 */
#include "plots/arrays/ui/array_list_window.h"

#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "shell/ui/window_parts.h"

void newArrayListWindowParts(QWidget* container, const char* buttonCaption, int buttonWidth,
                             bool multiSelect, std::unique_ptr<PushButton>& button,
                             std::unique_ptr<PushButton>& helpButton,
                             std::unique_ptr<ListGrid>& list) {
  button = newButton(container, "", buttonCaption, 60, 60, buttonWidth);
  helpButton = newButton(container, "", "?", 1725, 60, 375);
  list = std::make_unique<ListGrid>(container);
  if (multiSelect) list->setMultiSelect(true);
  list->Move(60, 540, 2040, 2175);
}

void fitArrayListWindow(ListGrid& list, PushButton& helpButton, int width, int height) {
  list.Move(list.Left(), list.Top(), width, height);
  // Lines up the right edges: the list starts at 60 and the button is 375 wide, so width 2040
  // gives 1725, its starting place.
  helpButton.setLeft(width + 60 - 375);
}
