/*
 * Builds and lays out the plot window W109, with the diagram's shapes created hidden on top of the
 * plot picture. The constructor wires the buttons and mouse events, and Form_Load measures the
 * borders that Form_Resize needs to fit the plot panel. A resize clears the plot and hides the
 * shapes, because both belong to the old size; the Refresh button then has the window filled again
 * through m043InitForm109.
 */
#include "partitions/ui/form109_current_partition.h"

#include "drawing/scatter_cell_inputs.h"
#include "partitions/diagrams/diagram_shapes.h"
#include "partitions/ui/partition_measures_windows.h"
#include "partitions/ui/partition_plots.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"

namespace {

// Starts hidden, as a line has no meaningful place until a diagram has been laid out. Colours are
// written blue-green-red, so 0xFF0000 is blue.
std::unique_ptr<LineControl> newDiagramLine(QWidget* picture) {
  auto line = std::make_unique<LineControl>(picture);
  line->setBorderColor(0xFF0000);
  line->setVisible(false);
  return line;
}

std::unique_ptr<ShapeControl> newDiagramCircle(QWidget* picture) {
  auto circle = std::make_unique<ShapeControl>(picture);
  circle->setShape(3);
  circle->setBorderColor(0xFF0000);
  circle->Move(0, 0, 300, 300);
  circle->setVisible(false);
  return circle;
}

}  // namespace

Form109::Form109()
    : Form(109, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}),
      SHX(client(), "SHX") {
  setCaption(kForm109Caption);
  Move(0, 0, 7080, 8175);
  QWidget* c = client();
  RefreshButton = newButton(c, "RefreshButton", "R", 60, 75, 375);
  OptionButton& show = SHX.add(1);
  show.setCaption("Show Parts");
  show.Move(600, 105, 1275, 255);
  OptionButton& hide = SHX.add(0);
  hide.setCaption("Hide Parts");
  hide.Move(1935, 105, 1275, 255);
  HelpButton = newButton(c, "HelpButton", "?", 6525, 75, 375);
  // Placed at -2000, left of the visible area: it exists to take the focus away from the buttons
  // the user sees, as RefreshButton_Click does.
  DummyButton = newButton(c, "DummyButton", "Dummy", -2000, 0, 795);
  MessageBar = newBar(c, "MessageBar", 60, 510, 6840);
  // This call fills BasePanel and Pic1, so it must come before the shapes below, which are created
  // on Pic1's widget.
  newPlotPicture(c, kPartitionPlotTop, 6840, 6840, BasePanel, Pic1);
  QWidget* p = Pic1->widget();
  LineX = newDiagramLine(p);
  HorLine = newDiagramLine(p);
  VerLine = newDiagramLine(p);
  for (auto& line : Div) line = newDiagramLine(p);
  for (auto& circle : Circle) circle = newDiagramCircle(p);
  for (auto& circle : CircleB) circle = newDiagramCircle(p);
  Grabbit = std::make_unique<ShapeControl>(p);
  Grabbit->setShape(1);
  Grabbit->setBorderColor(0);
  Grabbit->Move(0, 0, 150, 150);
  Grabbit->setVisible(false);

  SHX.on(&OptionButton::Click, [this](int i) { SHX_Click(i); });
  RefreshButton->Click = [this] { RefreshButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
  Pic1->onMouseMove = [this](int b, int s, float x, float y) { Pic1_MouseMove(b, s, x, y); };
  Pic1->onMouseUp = [this](int b, int s, float x, float y) { Pic1_MouseUp(b, s, x, y); };
}

Form109::~Form109() = default;

void Form109::Form_Load() {
  // The window's frame is its outer height less its inner height. With a frame of 400 twips the
  // sum is 1330, the part of the window's height that the plot panel cannot use.
  m_borderHeight = Height() - ScaleHeight() + 930;
  m_borderWidth = Width() - ScaleWidth() + 120;
  setSizeLimits(7080, 8175);
}

void Form109::Form_Resize() {
  if (gSuppressEvents == 1) return;
  // A failure of any step leaves the window as it is: the plot is drawn again on Refresh.
  try {
    // A false result ends the resize here, with the present plot and shapes left untouched.
    if (!fitPartitionPlotPanel(*this, m_borderWidth, m_borderHeight, *BasePanel, *MessageBar, *Pic1,
                               *HelpButton))
      return;
    Pic1->Cls();
    m043HideDiagramShapes();
    RefreshButton->setEnabled(true);
    // A resize can arrive before the window is shown, and the focus is moved only once it is
    // visible.
    if (Visible()) RefreshButton->SetFocus();
  } catch (...) {
  }
}

void Form109::HelpButton_Click() { m001ShowHelpWindow(109, Caption()); }

void Form109::ClearMessageBar() { clearMessageBar(*MessageBar); }

void m043HideDiagramShapes() {
  // This call is made even when W109 is not loaded; the controls below need the window and are
  // hidden directly, without waiting for the shapes to be copied to them.
  hideAllDiagramShapes();
  Form109* w = FormRegistry::findType<Form109>();
  if (!w) return;
  w->HorLine->setVisible(false);
  w->VerLine->setVisible(false);
  w->LineX->setVisible(false);
  w->Grabbit->setVisible(false);
  for (auto& circle : w->Circle) circle->setVisible(false);
  for (auto& circle : w->CircleB) circle->setVisible(false);
  for (auto& line : w->Div) line->setVisible(false);
}

void Form109::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    m043InitForm109();
    // The window is looked up again after the refill instead of being reached through this, so the
    // focus moves only if a W109 is still registered.
    if (Form109* w = FormRegistry::findType<Form109>()) w->DummyButton->SetFocus();
  });
}
