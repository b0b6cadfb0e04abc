#include "measures/ui/functions_plot_window.h"

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/picture/picture_box.h"
#include "shell/ui/window_parts.h"

FunctionsPlotWindow::FunctionsPlotWindow(int number, const char* caption)
    : Form(number, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = true, .ControlBox = false,
                             .MinButton = false, .MaxButton = false}) {
  setCaption(caption);
  // The client holds the whole picture: the band below the plot's frame carries the count of
  // values, which a window sized by its outer edge cuts off under its caption.
  setDesignedSize(60 + 5100 + 60, 375 + 4800 + 60);
  QWidget* c = client();
  StatusBar = newBar(c, "StatusBar", 60, 60, 5100, 225);
  BasePanel = std::make_unique<Panel3D>(c);
  BasePanel->Move(60, 375, 5100, 4800);
  Pic1 = std::make_unique<PictureBox>(BasePanel->inner());
  Pic1->setBorderStyle(0);
  Pic1->Move(60, 60, 4980, 4680);
  Pic1->setBackColor(0xFFFFFF);
  Pic1->setForeColor(0);
  Pic1->setFillStyle(0);
  Pic1->setFont(boldFont("Arial", 8.4));
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 795);
}

FunctionsPlotWindow::~FunctionsPlotWindow() = default;
