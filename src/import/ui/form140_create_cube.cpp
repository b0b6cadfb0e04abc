/*
 * Builds the side panel of shortcuts and moves W1 to the folder a shortcut stands for. The
 * constructor makes the controls and ties their clicks to the handlers. The documents and desktop
 * handlers pass through goToShortcut, which finds a folder once, keeps it in a shared string and
 * shows it by showFolderInForm001; the saved locations window is given that same function to call.
 * m002InitForm140Buttons works on the registered form and sets the buttons' looks before the panel
 * is shown.
 */
#include "import/ui/form140_create_cube.h"

#include "import/ui/form001_select_text_file.h"
#include "import/ui/import_window_parts.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/errors.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/settings_folders.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form214_saved_locations.h"
#include "shell/ui/help_windows.h"

namespace {
std::unique_ptr<Label> makeStripLabel(QWidget* container, const char* name,
                                      const std::string& caption, int left, int top, int width) {
  auto label = std::make_unique<Label>(container);
  label->Name = name;
  label->setCaption(caption);
  label->setFont(arialFont(true));
  label->setForeColor(0xFFFFFF);
  label->setBackColor(0x808080);
  label->Move(left, top, width, 255);
  return label;
}

// The label beside a shortcut turns navy while its button is held down.
void linkPressLook(PushButton& button, Label& label) {
  // The handlers hold a reference to the label, so the label must live as long as the button; both
  // are members of the form. Colours are written blue, green, red: 0x800000 is navy.
  button.MouseDown = [&label](int, int, float, float) { label.setBackColor(0x800000); };
  button.MouseUp = [&label](int, int, float, float) { label.setBackColor(0x808080); };
}

// `cached` is one of the shared folder strings, filled at the first click only, so that `finder`
// is not asked again while it holds a path. A RuntimeError from finding or showing the folder ends
// in a report that names `action`, and the caller still goes on to move the focus.
void goToShortcut(std::string& cached, std::string (*finder)(), const char* action) {
  gErrorOccurred = 0;
  try {
    if (cached.empty()) cached = folderWithSlash(finder());
    showFolderInForm001(cached);
  } catch (const RuntimeError& e) {
    m005ReportError(errorActionText(kForm140HelpCaption, action), FormRegistry::find(0), e);
  }
}
}  // namespace

Form140::Form140()
    : Form(140, FormStyle{.Kind = FormKind::Borderless, .ControlBox = false, .MinButton = false,
                          .MaxButton = false}) {
  Move(120, 120, 2868, 3492);
  Label1 = makeStripLabel(client(), "Label1", " W140  Create Cube  SVm", 0, 0, 2880);
  Label1->setFont(arialFont(false));
  HelpButton = makeButton(client(), "HelpButton", "?", 2400, 330, 375, 375);
  SavedLocationsButton = makeButton(client(), "SavedLocationsButton", "", 75, 2460, 255, 255);
  SavedLocationsLabel = makeStripLabel(client(), "SavedLocationsLabel", " Saved Locations", 375, 2460, 2400);
  MyDocumentsButton = makeButton(client(), "MyDocumentsButton", "", 75, 2805, 255, 255);
  MyDocumentsLabel = makeStripLabel(client(), "MyDocumentsLabel", " \"My Documents\" Folder", 375, 2805, 2400);
  DesktopButton = makeButton(client(), "DesktopButton", "", 75, 3150, 255, 255);
  DesktopLabel = makeStripLabel(client(), "DesktopLabel", " \"Desktop\" Folder", 375, 3150, 2400);
  // Stands at -2000, left of the panel's edge and out of sight. The folder handlers give it the
  // focus after a click, so that the shortcut just used does not keep it.
  DummyButton = makeButton(client(), "DummyButton", "", -2000, 330);
  linkPressLook(*MyDocumentsButton, *MyDocumentsLabel);
  linkPressLook(*DesktopButton, *DesktopLabel);
  HelpButton->Click = [this] { HelpButton_Click(); };
  SavedLocationsButton->Click = [this] { SavedLocationsButton_Click(); };
  MyDocumentsButton->Click = [this] { MyDocumentsButton_Click(); };
  DesktopButton->Click = [this] { DesktopButton_Click(); };
}

Form140::~Form140() = default;

void Form140::HelpButton_Click() { m001ShowHelpWindow(140, kForm140HelpCaption); }

void Form140::MyDocumentsButton_Click() {
  goToShortcut(gDocumentsFolder, &m029GetUserPersonalFolder, "My Documents Button");
  DummyButton->SetFocus();
}

void Form140::DesktopButton_Click() {
  goToShortcut(gDesktopFolder, &m029GetUserDesktop, "Desktop Button");
  DummyButton->SetFocus();
}

void Form140::SavedLocationsButton_Click() {
  // W1 may not be loaded: findType then gives null, and the window opens with an empty folder in
  // place of the one W1 shows.
  Form001* w1 = FormRegistry::findType<Form001>();
  openSavedLocations(w1 ? shownFolder(*w1->StatusBar) : std::string(), &showFolderInForm001);
}

void m002InitForm140Buttons() {
  Form140& w = form<Form140>();
  m001StyleButton6(*w.HelpButton);
  for (PushButton* b : {w.MyDocumentsButton.get(), w.DesktopButton.get(), w.SavedLocationsButton.get()}) {
    m001StyleButton5(*b);
    b->setShowFocusBorder(false);
  }
}
