#include "plots/matrix/ui/virtual_matrix_window.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/push_button.h"
#include "platform/picture/picture_box.h"
#include "plots/matrix/matrix_diagram.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/ui/sv_lifecycle.h"
#include "workspaces/ui/sv_window_list.h"

void paintSwitchFace(PushButton& button) {
  button.setBackColor(measureChoices().BaseVertical != 0 ? kSwitchFaceVertical : kSwitchFaceHorizontal);
}

VirtualMatrixWindow::VirtualMatrixWindow(int windowNumber, const char* caption, const VirtualMatrixLook& look)
    : Form(windowNumber, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = true, .ControlBox = true,
                                   .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}),
      m_look(look) {
  setCaption(caption);
  Move(0, 0, 3840, 3600 + look.extraHeight + 400);
  QWidget* c = client();
  SwitchButton = newButton(c, "", "&Switch", 60, 60, look.switchWidth);
  HelpButton = newButton(c, "", "?", 3600 + 60 - 375, 60, 375);
  Pic1 = std::make_unique<PictureBox>(c);
  Pic1->setBorderStyle(0);
  Pic1->Move(60, look.pictureTop, 3600, 3600);
  Pic1->setBackColor(0xFFFFFF);
  Pic1->setFillStyle(0);
  Pic1->setAutoRedraw(true);

  SwitchButton->Click = [this] { SwitchButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

VirtualMatrixWindow::~VirtualMatrixWindow() = default;

void VirtualMatrixWindow::Form_Load() {
  m_extraWidth = Width() - ScaleWidth() + 120;
  m_extraHeight = Height() - ScaleHeight() + m_look.extraHeight;
}

void VirtualMatrixWindow::sizeToDiagram() {
  paintSwitchFace(*SwitchButton);
  m008SetMatrixDiagramSize(measureCount());
  const int side = static_cast<int>(gMatrixDiagramSize);
  Pic1->Move(Pic1->Left(), Pic1->Top(), side, side);
  HelpButton->setLeft(side + 60 - 375);
  Move(Left(), Top(), side + m_extraWidth, side + m_extraHeight);
}

// The close box hides the window and keeps it hidden in later starts of its SVs, until Dock. The
// close of an SV (gUnloadAllowed 1), a reset and the end of the program unload it: they unload
// in code, which the close box never does.
void VirtualMatrixWindow::Form_QueryUnload(int& cancel, int unloadMode) {
  if (gUnloadAllowed == 1 || unloadMode != UnloadMode::FormControlMenu) {
    gUnloadAllowed = 0;
    return;
  }
  cancel = 1;
  // In memory: the flag reaches the control file with its next write (the SV close at the latest).
  gControl.WindowHidden(Number()) = 1;
  m001ShowSVWindowList();
  Hide();
}

void VirtualMatrixWindow::cellOfPress(float x, float y, int16_t& row, int16_t& column) {
  column = matrixCellOfPress(x, gMatrixDiagramSize, measureCount());
  row = matrixCellOfPress(y, gMatrixDiagramSize, measureCount());
}

void VirtualMatrixWindow::Pic1_MouseDown(int, int, float, float) {}

void VirtualMatrixWindow::SwitchButton_Click() {
  runHandler(this, "Switch Button", [&] {
    setBaseVertical(measureChoices().BaseVertical != 0 ? int16_t(0) : int16_t(1));
    paintSwitchFace(*SwitchButton);
    redrawAfterSwitch();
  });
}

void VirtualMatrixWindow::HelpButton_Click() { m001ShowHelpWindow(int16_t(Number()), Caption()); }
