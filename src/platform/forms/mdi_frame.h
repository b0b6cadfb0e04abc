#pragma once
// The base of the main frame MDIForm1: a QMainWindow whose centre is the MDI area that holds
// the program's child windows. It is a Form with window number -1 (Caption, Left/Top/Width/
// Height of the outer rectangle in screen twips, QueryUnload/Unload, Resize ...).
//
// The frame's own controls sit in aligned areas around the MDI area, as controls aligned to an
// edge of an MDI frame did: a top bar and a bottom bar across the whole width, a left and a right
// panel between them. An area with size 0 is hidden. Controls are placed in an area's widget in
// twips from its top-left corner.
//
// There is one frame at a time. Forms constructed while it exists become its MDI children (when
// their style says so); without a frame they are top-level windows, which is what tests of a
// single window get.
//
// Closing the frame (close box or Unload) runs its QueryUnload; unless that cancels, every other
// loaded form is unloaded (UnloadMode::FormMDIForm, reverse load order, no cancel), then the
// frame's own Unload runs.

#include <QMainWindow>
#include <QMdiArea>

#include "platform/forms/form.h"

class MdiFrame : public Form {
public:
  MdiFrame();
  ~MdiFrame() override;

  // The frame that MDI children attach to, nullptr when there is none.
  static MdiFrame* current();

  QMainWindow* mainWindow() const;
  QMdiArea* mdiArea() const { return m_mdiArea; }

  // 0 normal, 1 minimised, 2 maximised.
  int WindowState() const;
  void setWindowState(int state);

  enum class Align { Top, Bottom, Left, Right };
  QWidget* alignedArea(Align align) const;
  // Height of a top or bottom bar, width of a left or right panel, in twips; 0 hides it.
  void setAlignedSize(Align align, int twips);
  int alignedSize(Align align) const;
  // Where the MDI area's top-left corner stands on the screen, in twips: a top-level window that
  // belongs beside the child windows is placed from it, clear of the aligned panels.
  int mdiAreaScreenLeft() const;
  int mdiAreaScreenTop() const;
  // Where the frame's client area stands on the screen, in twips: below the caption and its
  // buttons, which the window manager draws above it. A window placed over the frame from here
  // leaves the caption free.
  int clientScreenLeft() const;
  int clientScreenTop() const;

private:
  QPointer<QMdiArea> m_mdiArea;
  QPointer<QWidget> m_areas[4];
  int m_areaSizes[4] = {0, 0, 0, 0};
};
