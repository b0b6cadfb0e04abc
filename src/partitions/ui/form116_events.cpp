// W116's renaming of the parts: a click on a part, typing its name, Enter, and the Add and Close
// buttons. The divider diagrams own this file; until then Close and Add only close the window.

#include "partitions/ui/form116_name_regions.h"

#include "shell/ui/window_parts.h"

void Form116::List1_Click() {}

void Form116::Text1_Change() {}

void Form116::Text1_KeyDown(int&, int) {}

void Form116::Text1_MouseDown(int, int, float, float) {}

void Form116::AddButton_Click() { Unload(); }

void Form116::CloseButton_Click() {
  storeToSlot(*this, 116);
  Unload();
}
