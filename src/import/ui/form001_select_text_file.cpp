/*
 * Lets the user walk through drives and folders in a list and turns a click on a file row into the
 * import's current text file. The button and list handlers change the locator's shared globals
 * (depth, path stack, file filter), have the locator steps redraw the window through `locator()`,
 * then save the folder in the control record and point the folder watch at what is now listed.
 * Choosing a file goes further: it resets the per-file choices, has W3 read the file and then
 * rebuilds the variables and W4. `m002StartUpForm001` sets the filter and the start folder before
 * the first listing.
 */
#include "import/ui/form001_select_text_file.h"

#include "import/text_sample.h"
#include "import/ui/form003_text_file.h"
#include "import/ui/form004_variables.h"
#include "import/variable_types.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/filesystem.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/settings_folders.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/folder_watch.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/locator_window_steps.h"
#include "shell/ui/window_parts.h"

std::string gTextFileFolder;
std::string gDocumentsFolder;

namespace {
// Runs `f` with the error flag cleared. A RuntimeError is reported under W1's caption and `action`
// and goes no further, so the steps of `f` after the throw are skipped; exceptions of other types
// pass through to the caller.
template <class F>
void guarded(const char* action, F&& f) {
  gErrorOccurred = 0;
  try {
    f();
  } catch (const RuntimeError& e) {
    m005ReportError(errorActionText(kForm001Caption, action), FormRegistry::find(0), e);
  }
}

// Saves the browsed folder in the control record only. `gTextFileFolder` keeps the folder of the
// chosen file, which is what lets Reset put it back after browsing elsewhere.
void storeTextFolder(const std::string& folder) {
  storeControlPath(gControl.TextFolder, folder);
  writeControlRecord();
}
}  // namespace

// The watch's callback uses the list and both bars. `m_folderWatch` is declared after them in the
// class, so it is built later and destroyed earlier than the controls; keep that order.
Form001::Form001()
    : Form(1, FormStyle{.ControlBox = false, .MinButton = false, .MaxButton = false}),
      m_folderWatch([this] { followShownFolder(); }) {
  setCaption(kForm001Caption);
  Move(0, 0, 4200, 4008);
  MessageBar = makeBar(client(), "MessageBar", 60, 60, 3960);
  DrivesButton = makeButton(client(), "DrivesButton", "&Drives", 60, 375);
  BackButton = makeButton(client(), "BackButton", "&Back", 1140, 375);
  ResetButton = makeButton(client(), "ResetButton", "&Reset", 2220, 375);
  HelpButton = makeButton(client(), "HelpButton", "?", 3645, 375, 375, 375);
  StatusBar = makeBar(client(), "StatusBar", 60, 840, 3960);
  List1 = std::make_unique<ListGrid>(client());
  List1->Name = "List1";
  List1->Move(60, 1200, 3960, 2310);
  // Placed left of the window's edge, out of sight: it exists to take the focus away from the
  // button or list just clicked.
  DummyButton = makeButton(client(), "DummyButton", "", -2000, 375);
  DrivesButton->Click = [this] { DrivesButton_Click(); };
  BackButton->Click = [this] { BackButton_Click(); };
  ResetButton->Click = [this] { ResetButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
  // W3's bar is cleared here too, because `List1_Click` reaches W3 for a file row but not for a
  // folder row.
  List1->MouseDown = [this](int, int, float, float) {
    ClearMessageBar();
    if (Form003* w3 = FormRegistry::findType<Form003>()) w3->MessageBar->setCaption("");
  };
}

Form001::~Form001() = default;

void Form001::watchShownFolder() { m_folderWatch.followShownFolder(kTextFileFilter); }

// The folder shown changed on disk: listed again as it is now, the file chosen still selected and
// the rows in view kept. Only while W1 is shown with its own listing: the locator's lists are
// shared with the windows that pick cubes, and the Create Cube SV lists W1's folder anew on its
// way in.
void Form001::followShownFolder() {
  guarded("Folder Changed", [&] {
    if (!Visible() || gLocatorDepth < 1 || gLocatorFileFilter != kTextFileFilter) return;
    std::string folder = gLocatorPaths(gLocatorDepth);
    // The bar may show the folder with or without its closing slash, so both forms are tried:
    // "/data/" on the stack matches a bar showing "/data".
    if (folder != folderWithSlash(shownFolder(*StatusBar)) && folder != shownFolder(*StatusBar)) return;
    int16_t status = 0;
    std::string message;
    m004ScanFolder(folder, status, message);
    if (status != 0) return;  // gone: its listing stays until the user moves on
    // The scroll position and the bar's text must be read before the relisting, which can change
    // both.
    const int top = List1->TopIndex();
    const std::string bar = MessageBar->Caption();
    const std::string tip = MessageBar->ToolTipText();
    m004InitLocator02(locator(), gTextFilePath);
    // Put back only if the relisting left the bar empty, so that a message it has just set wins
    // over the old one.
    if (!bar.empty() && MessageBar->Caption().empty()) {
      MessageBar->setCaption(bar);
      MessageBar->setToolTipText(tip);
    }
    // The list may have become shorter: with top row 40 and 12 rows left, the result is 11; with
    // no rows it is 0, not -1.
    List1->setTopIndex(std::min(top, std::max(0, List1->ListCount() - 1)));
    watchShownFolder();
  });
}

// Hands out raw pointers to the controls; the form still owns them, so the result must not outlive
// it.
LocatorWindow Form001::locator() {
  return LocatorWindow{MessageBar.get(), StatusBar.get(), List1.get(), nullptr, DrivesButton.get(),
                       BackButton.get(), ResetButton.get()};
}

void Form001::Form_Load() {
  setSizeLimits(4200, 3990);
}

void Form001::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0;
  layOutLocatorWindow(*this, 1275, w);
}

void Form001::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form001::DrivesButton_Click() {
  guarded("Drive Button", [&] {
    DummyButton->SetFocus();
    ClearMessageBar();
    locatorDrives(locator(), gTextFilePath);
    storeTextFolder("");
    watchShownFolder();
  });
}

void Form001::BackButton_Click() {
  guarded("Back Button", [&] {
    DummyButton->SetFocus();
    ClearMessageBar();
    locatorBack(locator(), kTextFileFilter, gTextFilePath);
    // A depth below 1 means no folder is open, so an empty folder is stored instead of the bar's
    // text.
    storeTextFolder(gLocatorDepth < 1 ? std::string() : shownFolder(*StatusBar));
    watchShownFolder();
  });
}

void Form001::ResetButton_Click() {
  guarded("Reset Button", [&] {
    if (gTextFilePath.empty()) return;
    // The path stack has to be rebuilt from the file's path first, since browsing has moved it;
    // the next call lists from it.
    m004BuildNameStack(gTextFilePath);
    m004InitLocator02(locator(), gTextFilePath);
    storeControlPath(gControl.TextFolder, gTextFileFolder);
    storeControlPath(gControl.TextFilePath, gTextFilePath);
    writeControlRecord();
    watchShownFolder();
  });
}

void Form001::HelpButton_Click() { m001ShowHelpWindow(1, Caption()); }

void Form001::List1_Click() {
  if (gSuppressEvents == 1) return;
  ClearMessageBar();
  const int row = List1->ListIndex();
  if (row < 0) return;
  guarded("Click List", [&] {
    const LocatorClick click = locatorClickAt(row);
    if (click.kind == LocatorClick::Folder) {
      // The folder is stored only if it could be opened, while the watch is renewed either way.
      if (locatorOpenFolder(locator(), click.path, kTextFileFilter, gTextFilePath) == 0)
        storeTextFolder(shownFolder(*StatusBar));
      watchShownFolder();
      if (gLocatorDepth > 0) DummyButton->SetFocus();
    } else if (click.kind == LocatorClick::File) {
      ResetButton->setEnabled(false);
      chooseTextFile(click.path);
    }
  });
}

void chooseTextFile(const std::string& path) {
  // Compared before the assignment below, after which the two would be equal for every file.
  const bool refresh = path == gTextFilePath;
  gTextFilePath = path;
  std::string last;
  m004SplitPath(path, last, gTextFileFolder);
  // These choices belong to the previous file and must be reset before `m002InitForm003`, which
  // reads the file and sets its boxes by them.
  gRemoveQuotes = 0;
  gLineOneChoice = LineOneChoice::Judged;
  // The file chosen again has its missing marks judged again, as its line 1 is.
  forgetGivenMissingMarks();
  gSelectedVariable = 1;
  // The path is stored once the file was read: one that cannot be (a pipe, a device, a header line
  // without end) is not read again at the next visit to Create Cube, which reads the stored one.
  if (m002InitForm003(true) == 0) {
    storeControlPath(gControl.TextFolder, gTextFileFolder);
    storeControlPath(gControl.TextFilePath, gTextFilePath);
    writeControlRecord();
  }
  // Also done when the file was refused. The names come first, then the types, then W4, the same
  // order as after a change of delimiter in W3.
  m002BuildVariableNameArray();
  m002BuildVariableTypeArray();
  m002InitForm004();
  // The second click of a double-click reads the file again: what W3's bar says of it (every
  // field in quotes, comment lines, no delimiter) outweighs the refresh, which is said only alone.
  if (refresh)
    if (Form003* w3 = FormRegistry::findType<Form003>(); w3 && w3->MessageBar->Caption().empty())
      w3->MessageBar->setCaption(" Text File Refreshed");
}

// Works without an open W1 as well: the stack and the stored folder are set, and only the listing
// and the watch are left out.
void showFolderInForm001(const std::string& folder) {
  Form001* w = FormRegistry::findType<Form001>();
  gLocatorFileFilter = kTextFileFilter;
  m004BuildNameStack(folder);
  if (w) m004InitLocator02(w->locator(), gTextFilePath);
  storeTextFolder(folder);
  if (w) w->watchShownFolder();
}

// Runs again after a read-only cube has been dealt with, so it takes everything afresh from the
// control record.
void m002StartUpForm001() {
  Form001& w = form<Form001>();
  for (PushButton* b : {w.DrivesButton.get(), w.BackButton.get(), w.ResetButton.get()})
    m001StyleButton5(*b);
  m001StyleButton6(*w.HelpButton);
  w.DrivesButton->setEnabled(true);
  w.BackButton->setEnabled(true);
  w.HelpButton->setEnabled(true);
  gLocatorFileFilter = kTextFileFilter;
  gTextFilePath = std::string(trimBlanks(gControl.TextFilePath));
  gTextFileFolder = std::string(trimBlanks(gControl.TextFolder));
  // A stored file that is gone still decides the folder: for a missing "/data/a.csv" the path is
  // cleared and browsing starts in "/data/", whatever folder was stored.
  if (!gTextFilePath.empty() && !FileSystem::fileExists(gTextFilePath)) {
    std::string last;
    m004SplitPath(gTextFilePath, last, gTextFileFolder);
    gTextFilePath.clear();
  }
  storeControlPath(gControl.TextFilePath, gTextFilePath);
  if (gTextFileFolder.empty() && !gTextFilePath.empty()) {
    std::string last;
    m004SplitPath(gTextFilePath, last, gTextFileFolder);
  }
  if (gTextFilePath.empty() && !FileSystem::folderExists(gTextFileFolder)) {
    std::string documents(trimBlanks(m029GetUserPersonalFolder()));
    // The test for empty keeps a missing documents folder from turning into "/", which would pass
    // as an existing folder.
    if (!documents.empty() && documents.back() != '/') documents += '/';
    gTextFileFolder = FileSystem::folderExists(documents) ? documents : std::string();
    storeControlPath(gControl.TextFolder, gTextFileFolder);
  }
  writeControlRecord();
  if (!gTextFileFolder.empty()) {
    // A file's path is preferred over its folder when there is one.
    m004BuildNameStack(gTextFilePath.empty() ? gTextFileFolder : gTextFilePath);
  } else {
    // With no start folder, depth 0 tells the locator that none is open, and the count drops files
    // left from an earlier listing.
    gLocatorFileCount = 0;
    gLocatorDepth = 0;
  }
  m004InitLocator02(w.locator(), gTextFilePath);
  w.watchShownFolder();
}
