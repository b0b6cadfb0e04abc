/*
 * Holds the controls and handlers shared by windows that show a picture of plot cells. A derived
 * window makes its controls, partly with the helpers here, and then calls
 * connectPlotCellsControls. The click role is kept outside the window and held by reference: the
 * options write it and showClickRole reads it back. Refresh runs the init function given to the
 * constructor.
 */
#include "plots/matrix/ui/plot_cells_window.h"

#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/cell/plot_header.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

std::unique_ptr<OptionButton> newPlotCellsOption(QWidget* container, const char* caption, int left, int top,
                                                 int width, int height) {
  auto o = std::make_unique<OptionButton>(container);
  o->setCaption(caption);
  o->setFont(boldFont("Arial", 8));
  o->Move(left, top, width, height);
  return o;
}

// m_clickRole stays bound to the caller's variable, which must therefore outlive the window.
PlotCellsWindow::PlotCellsWindow(int windowNumber, int16_t& clickRole, void (*init)())
    : Form(windowNumber, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                                   .MinButton = false, .MaxButton = false}),
      m_clickRole(clickRole), m_init(init) {}

PlotCellsWindow::~PlotCellsWindow() = default;

void PlotCellsWindow::newClickRoleOptions(QWidget* container, int left, int fixedTop, int runningTop) {
  OptionF = newPlotCellsOption(container, "Fixed Plot", left, fixedTop, 1515, 210);
  // Colours are in blue-green-red order: 0x0000C0 is a dark red, and 0xFF0000 below is blue.
  OptionF->setBackColor(0x0000C0);
  OptionF->setForeColor(0xFFFFFF);
  OptionR = newPlotCellsOption(container, "Running Plot", left, runningTop, 1515, 210);
  OptionR->setBackColor(0xFF0000);
  OptionR->setForeColor(0xFFFFFF);
}

void PlotCellsWindow::newHeaderStrip(QWidget* container, int top, int width) {
  Pic2 = std::make_unique<PictureBox>(container);
  Pic2->setBorderStyle(0);
  Pic2->Move(60, top, width, 450);
  Pic2->setFillStyle(0);
  // Stays hidden until drawOutsideHeader is called.
  Pic2->setVisible(false);
}

// Each control used here must exist already, since its pointer is dereferenced at once. The mouse
// handler calls a virtual method, so a press reaches the derived window's own version.
void PlotCellsWindow::connectPlotCellsControls() {
  OptionF->Click = [this] { OptionF_Click(); };
  OptionR->Click = [this] { OptionR_Click(); };
  RefreshButton->Click = [this] { RefreshButton_Click(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

void PlotCellsWindow::OptionF_Click() {
  m_clickRole = 0;
  // Moves the focus off the option once the role is stored.
  DummyButton->SetFocus();
}

void PlotCellsWindow::OptionR_Click() {
  m_clickRole = 1;
  DummyButton->SetFocus();
}

void PlotCellsWindow::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    // If the init function throws, the focus is not moved.
    m_init();
    DummyButton->SetFocus();
  });
}

void PlotCellsWindow::MetafileButton_Click() {
  m001CloseHelpWindow2();
  // The metafile window receives this window's number and the current inner size of the cell
  // picture.
  m019OpenMetafileWindow(int16_t(Number()), float(Pic1->ScaleWidth()), float(Pic1->ScaleHeight()));
}

void PlotCellsWindow::HelpButton_Click() { m001ShowHelpWindow(int16_t(Number()), Caption()); }

void PlotCellsWindow::drawOutsideHeader(int16_t dimension) {
  Pic2->setVisible(true);
  // The strip keeps no trace of the previous header, which matters when the dimension changes.
  Pic2->Cls();
  m030DrawPlotHeader(*Pic2, 0, dimension, float(Pic2->ScaleWidth()));
}

void PlotCellsWindow::styleButtons() {
  m001StyleButton1(*MetafileButton);
  m001StyleButton7(*RefreshButton);
  m001StyleButton6(*HelpButton);
}

void PlotCellsWindow::showClickRole() {
  // Setting an option would otherwise run its click handler, which writes the role and moves the
  // focus. A role other than 1 shows as Fixed Plot.
  SuppressEvents quiet;
  if (m_clickRole == 1) OptionR->setValue(true);
  else OptionF->setValue(true);
}
