#pragma once
// The desktop style with its standard icons made once. Every new MDI window asks the style for
// the icons of its system menu and caption buttons, and the style reads and decodes each from its
// image files again: two thirds of the time it took to make an MDI window's frame.

// Makes the application's style the desktop style it already has, wrapped so that each standard
// icon is made once and handed out again. Call once the QApplication exists.
void keepStandardIcons();
