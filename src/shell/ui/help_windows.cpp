#include "shell/ui/help_windows.h"

#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/help_key.h"
#include "platform/richtext/rich_text_box.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/format.h"
#include "platform/system/launch.h"
#include "platform/system/special_folders.h"
#include "records/record_file.h"
#include "shell/error_state.h"
#include "shell/ui/form000_help.h"

float gHelpWindowLeft = 0;
float gHelpWindowTop = 0;
float gHelpWindowWidth = 6600;
float gHelpWindowHeight = 9600;
int16_t gHelpTopicNumber = 0;
std::string gShellFilePath;
int16_t gShellFileNumber = 0;
ShellFileRecord gShellFile;

namespace {
RecordFile& shellFile() {
  static RecordFile file;
  return file;
}

std::string& viewerOverride() {
  static std::string path;
  return path;
}

void writeShellFile() {
  if (!shellFile().isOpen()) raiseError(ErrorNumber::BadFileName, "The shell file is not open");
  shellFile().writeRecord(encodeShellFileRecord(gShellFile));
}

// The modal window whose help the viewer was last asked to show, nullptr when none: the viewer
// ends with that window's modal showing. Held only while that showing runs.
const Form*& viewerOwner() {
  static const Form* owner = nullptr;
  return owner;
}

// Topic -1: every running viewer stores its place and ends.
void endViewer();

void takeHelpRectangle(const Form& w) {
  gHelpWindowLeft = static_cast<float>(w.Left());
  gHelpWindowTop = static_cast<float>(w.Top());
  gHelpWindowWidth = static_cast<float>(w.Width());
  gHelpWindowHeight = static_cast<float>(w.Height());
}
}  // namespace

void m001ResetHelpWindowRect() {
  gHelpWindowWidth = 6600;
  gHelpWindowHeight = 9600;
  gHelpWindowLeft = static_cast<float>(Screen::Width() - 240 - 6600);
  gHelpWindowTop = static_cast<float>(Screen::Height() - 750 - 9600);
  form<Form000>().Move(static_cast<int>(gHelpWindowLeft), static_cast<int>(gHelpWindowTop),
                       static_cast<int>(gHelpWindowWidth), static_cast<int>(gHelpWindowHeight));
}

void m001CloseHelpWindow() {
  if (Form000* w = FormRegistry::findType<Form000>()) {
    if (w->Visible()) takeHelpRectangle(*w);
    w->forceUnload();
  }
}

void m001CloseHelpWindow2() { m001CloseHelpWindow(); }

std::string missingHelpTopicText(int topic) {
  return "There is no help topic for this window yet (Help" +
         vbFormat(static_cast<double>(topic), "0000") + ".rtf was not found beside the program).";
}

void m001LoadHelpTopic() {
  Form000& w = form<Form000>();
  const std::string path = helpTopicPath(SpecialFolders::programFolder(), gHelpTopicNumber);
  try {
    if (FileSystem::fileExists(path)) {
      w.TextX->LoadFile(path);
      return;
    }
  } catch (const RuntimeError&) {
    // An unreadable topic shows the same notice as a missing one.
  }
  w.TextX->setText(missingHelpTopicText(gHelpTopicNumber));
}

void m001ShowHelpWindow(int16_t topic, const std::string& caption) {
  // W0 cannot be reached while a modal window blocks the others: the viewer shows the topic
  // over it instead, and W0 stays as it was.
  if (FormRegistry::innermostModal()) return m001ShowShellHelp(topic, caption);
  m001CloseHelpWindow();
  Form000& w = form<Form000>();
  w.Move(static_cast<int>(gHelpWindowLeft), static_cast<int>(gHelpWindowTop),
         static_cast<int>(gHelpWindowWidth), static_cast<int>(gHelpWindowHeight));
  w.setCaption(caption);
  gHelpTopicNumber = topic;
  m001LoadHelpTopic();
  form<Form000>().Show();
}

void installHelpKey() {
  setHelpKeyHandler([](Form& window) {
    if (window.Number() == 0) return;  // the help window shows its topic already
    if (window.Number() < 0) return m001ShowHelpWindow(0, " M O R V A N E");
    m001ShowHelpWindow(static_cast<int16_t>(window.Number()), window.Caption());
  });
  setModalEndHandler([](Form& window) {
    if (viewerOwner() == &window) endViewer();
  });
}

void m001OpenShellFile() {
  gCurrentProcName = "m001OpenShellFile";
  gErrorOccurred = 0;
  try {
    gShellFilePath = shellFilePath();
    shellFile() = RecordFile::open(gShellFilePath, RecordFile::Access::ReadWrite);
    gShellFileNumber = 1;
    gShellFile = ShellFileRecord{};
    gShellFile.Caption = std::string(kShellCaptionBytes, ' ');
    gShellFile.WindowLeft = gHelpWindowLeft;
    gShellFile.WindowTop = gHelpWindowTop;
    gShellFile.WindowWidth = gHelpWindowWidth;
    gShellFile.WindowHeight = gHelpWindowHeight;
    writeShellFile();
  } catch (const RuntimeError& e) {
    gErrorOccurred = 1;
    gErrorAction = "m001OpenShellFile";
    gErrorDescription = e.Description;
    gErrorNumber = e.Number;
    gErrorSource = e.Source;
  }
}

void m001ShowShellHelp(int16_t topic, const std::string& caption) {
  gCurrentProcName = "m001ShowShellHelp";
  gShellFile.TopicNumber = topic;
  gShellFile.Caption = caption;  // cut or padded to 100 bytes when written
  gShellFile.WindowLeft = gHelpWindowLeft;
  gShellFile.WindowTop = gHelpWindowTop;
  gShellFile.WindowWidth = gHelpWindowWidth;
  gShellFile.WindowHeight = gHelpWindowHeight;
  writeShellFile();
  viewerOwner() = FormRegistry::innermostModal();
  // Started with no arguments and never through a shell; a viewer that cannot start only means
  // no help is shown.
  Launch::startProgram(helpViewerProgram(), {});
}

void m001CloseShellHelp() {
  // The viewer of a window that still waits ends only as that window closes (the modal end
  // above): a window closed over it (W37 over W88) calls this as it goes, and must leave it.
  if (FormRegistry::isWaitingModally(viewerOwner())) return;
  endViewer();
}

namespace {
void endViewer() {
  viewerOwner() = nullptr;
  try {
    gShellFile.TopicNumber = -1;
    writeShellFile();
  } catch (const RuntimeError&) {
    // Nothing to close: no viewer can be running without the file.
  }
}
}  // namespace

void m001CloseShellFile() {
  shellFile().close();
  gShellFileNumber = 0;
}

void setHelpViewerProgram(const std::string& path) { viewerOverride() = path; }

std::string helpViewerProgram() {
  if (!viewerOverride().empty()) return viewerOverride();
  return SpecialFolders::programFolder() + "/MorvaneShellProject";
}
