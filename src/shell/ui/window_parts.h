#pragma once
// What every window does alike: its message bar, and its rectangle kept in a slot of the control
// record so that it opens where the user left it.

#include <string>

class Form;
class Panel3D;

// The bar's look while nothing is said: no caption, white on black.
void clearMessageBar(Panel3D& bar);
// A refusal or a failure, in the warning colours.
void showWarning(Panel3D& bar, const std::string& text);
// A confirmation of what was done, in the notice colours.
void showNotice(Panel3D& bar, const std::string& text);

// Places the window at the rectangle of its control-record slot. A slot never written keeps the
// window where it is, a size never stored keeps the design size, and `withSize` false takes only
// Left and Top (fixed-size windows).
void placeFromSlot(Form& window, int slot, bool withSize = true);
// Stores the window's rectangle (or only Left and Top) into its slot and, unless `write` is
// false, writes the control record.
void storeToSlot(const Form& window, int slot, bool withSize = true, bool write = true);
