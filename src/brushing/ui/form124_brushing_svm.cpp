/*
 * Lays out the Brushing manager panel, with a title label, three buttons and a notice label, and
 * binds each button to its handler. Both command handlers call m001CloseHelpWindow2 before they
 * open their window, while the help button asks for this panel's own help. The panel keeps no
 * brush or plot state itself.
 */
#include "brushing/ui/form124_brushing_svm.h"

#include "brushing/ui/form031_brush_symbol.h"
#include "brushing/ui/form041_scatter_plot_display.h"
#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

Form124::Form124()
    : Form(124, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm124Caption);
  Move(0, 0, 2868, 1665);
  QWidget* c = client();
  Label1 = std::make_unique<Label>(c);
  Label1->setFont(plainFont("Arial", 9));
  Label1->setCaption(kForm124Caption);
  Label1->setBackColor(0x808080);
  Label1->setForeColor(0xFFFFFF);
  Label1->Move(0, 0, 2880, 255);
  BrushButton = newButton(c, "", "&Brush", 60, 330, 975);
  DisplayButton = newButton(c, "", "&Display", 1140, 330, 975);
  HelpButton = newButton(c, "", "?", 2415, 330, 375);
  LogLabel = std::make_unique<Label>(c);
  LogLabel->setFont(boldFont("Arial", 9));
  LogLabel->setCaption("Measure uses Logarithmic scale.  Rectangular Brush region cannot be specified.");
  LogLabel->setAlignment(2);
  LogLabel->setWordWrap(true);
  LogLabel->setBackColor(0);
  LogLabel->setForeColor(0x00FFFF);
  LogLabel->Move(60, 855, 2715, 690);
  // The notice is built complete but hidden, in the space below the buttons, so showing it takes
  // only a change of visibility.
  LogLabel->setVisible(false);

  BrushButton->Click = [this] { BrushButton_Click(); };
  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form124::~Form124() = default;

void Form124::BrushButton_Click() {
  runHandler(this, "Brush Button", helpWindowToUnload(), [&] {
    m001CloseHelpWindow2();
    // The symbol window is placed and filled before ShowModal, which holds this handler until that
    // window closes. Code added after it would run only then.
    Form031& w = form<Form031>();
    placeFromSlot(w, 31, false);
    m018InitForm031();
    w.ShowModal();
  });
}

void Form124::DisplayButton_Click() {
  m001CloseHelpWindow2();
  m018OpenForm041();
}

void Form124::HelpButton_Click() { m001ShowHelpWindow(124, " W124  Brushing"); }
