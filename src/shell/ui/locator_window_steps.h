#pragma once
// Steps the windows that pick a file or a folder through the locator grid share, on their
// controls. Any window with the members List1 (the grid), MessageBar, StatusBar (the folder
// shown) and HelpButton works with the sizing; the windows that name a new file, with Text1 (the
// name box) and DummyButton as well, with the others.

#include <string>

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/listgrid/list_grid.h"
#include "shell/locator.h"
#include "shell/ui/window_parts.h"

// A resize: the grid takes the free size (the window less the band of 120 x `bandHeight` twips
// around it), the message and status bars the free width, the status bar shows the folder again,
// and the Help button keeps to the right edge. False, with nothing moved, when the window is too
// small; `width` is the free width either way.
template <class W>
bool layOutLocatorWindow(W& w, int bandHeight, int& width) {
  int height = 0;
  if (!freeSize(w, 120, bandHeight, width, height)) return false;
  w.List1->Move(w.List1->Left(), w.List1->Top(), width, height);
  w.MessageBar->setWidth(width);
  w.StatusBar->setWidth(width);
  w.StatusBar->setCaption(gLocatorStatusText);
  w.HelpButton->setLeft(width + 60 - 375);
  return true;
}

// The status bar's tooltip spells out a folder too long for its `width`, and is empty otherwise.
template <class W>
void tipLongLocatorFolder(W& w, int width) {
  w.StatusBar->setToolTipText(w.List1->TextWidth(gLocatorStatusText, true) > width ? gLocatorStatusText
                                                                                     : std::string());
}

// The window comes to the front: the name box takes the focus while a name may be typed, the
// hidden DummyButton otherwise.
template <class W>
void focusNameBoxOrDummy(W& w) {
  if (w.Text1->Enabled())
    w.Text1->SetFocus();
  else
    w.DummyButton->SetFocus();
}

// The grid shows the drive list: no file counted, and neither a name nor `action` until a folder
// is opened.
template <class W>
void disableNamingOnDriveList(W& w, PushButton& action) {
  gLocatorFileCount = 0;
  w.Text1->setEnabled(false);
  action.setEnabled(false);
}
