#include "helpviewer/viewer_window.h"

#include <QApplication>
#include <QTextEdit>
#include <cstdio>

#include "platform/controls/label.h"
#include "platform/core/screen.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/richtext/help_page.h"
#include "platform/richtext/rich_text_box.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "platform/system/single_instance.h"
#include "platform/system/special_folders.h"
#include "shell/settings_folders.h"

namespace {

ShellFileRecord readRecord(const RecordFile& file) {
  return decodeShellFileRecord(file.readAll(), file.path());
}

// Morvane holds its single-instance lock for its whole run; only a lock that a running process
// holds means Morvane started the viewer. A lock that cannot be made there was not made by a
// Morvane either, since none runs without it.
bool morvaneIsRunning() {
  SingleInstanceLock probe(kInstanceLockName, instanceLockFolder());
  return probe.tryLock() == SingleInstanceLock::State::HeldByAnother;
}

// Tests that start the viewer wait for this line to know the topic is on the screen; a user who
// starts the viewer gets no output.
void announceTopic(int topic) {
  if (!qEnvironmentVariableIsSet("MORVANE_VIEWER_ANNOUNCE")) return;
  std::printf("showing topic %d\n", topic);
  std::fflush(stdout);
}

// Started on its own (from a file manager or a terminal) there is no request to follow: the
// contents topic is shown, and the window ends the viewer when it is closed. The shell file is
// neither read nor written, as it belongs to a Morvane that may start later.
int showContentsAlone() {
  ViewerForm& w = form<ViewerForm>();
  m001ViewerLoadTopic(w, 0);
  w.Move(1440, 1440, 7200, 9000);
  w.setCaption(" Morvane Help ");
  w.Show();
  w.DummyButton->SetFocus();
  announceTopic(0);
  return QApplication::exec();
}
}  // namespace

ViewerForm::ViewerForm()
    : Form(0, FormStyle{.Kind = FormKind::Sizable,
                        .MdiChild = false,
                        .TopMost = true,
                        .MinButton = false,
                        .MaxButton = false}) {
  setCaption(" Help");
  Move(0, 0, 4680, 7545);
  makeHelpPage(client(), {Border1, Border2, Pic1, TextX});
  DummyButton = std::make_unique<PushButton>(client());
  DummyButton->Move(-2000, 0, 975, 375);
  DummyButton->setCaption("Dummy");
  Timer1 = std::make_unique<Timer>(client());
  Timer1->setEnabled(false);
  Timer1->OnTimer = [this] { Timer1_Timer(); };
}

ViewerForm::~ViewerForm() = default;

void ViewerForm::Form_Load() { setSizeLimits(3600, 3600, 14400, 0); }

// The window is the whole program: closed by hand (close box, Alt+F4) or at the shell file's
// request, the viewer ends with it. The close box only unloads the form, which Qt does not count
// as the last window closing; and quit() would first ask this still visible window to close,
// which the form refuses while it unloads, so the event loop is ended directly.
void ViewerForm::Form_Unload(int&) { QApplication::exit(0); }

void ViewerForm::Form_Resize() {
  layoutHelpPage(*Border1, *Border2, *Pic1, *TextX, ScaleWidth(), ScaleHeight());
}

void ViewerForm::watch(RecordFile file, const ShellFileRecord& record) {
  m_file = std::move(file);
  m_record = record;
  Timer1->setInterval(50);
  Timer1->setEnabled(true);
}

void ViewerForm::writeRectangle() {
  m_record.WindowLeft = static_cast<float>(Left());
  m_record.WindowTop = static_cast<float>(Top());
  m_record.WindowWidth = static_cast<float>(Width());
  m_record.WindowHeight = static_cast<float>(Height());
  m_file.writeRecord(encodeShellFileRecord(m_record));
}

void ViewerForm::Timer1_Timer() {
  try {
    ShellFileRecord now = readRecord(m_file);
    if (now.TopicNumber >= 0) return;
    m_record = now;
    Timer1->setEnabled(false);
    writeRectangle();
  } catch (const RuntimeError&) {
    // A shell file that can no longer be read cannot ask the viewer to stay either.
  }
  m_file.close();
  forceUnload();
}

void m001ViewerLoadTopic(ViewerForm& w, int topic) {
  const std::string path = helpTopicPath(SpecialFolders::programFolder(), topic);
  try {
    if (FileSystem::fileExists(path)) {
      w.TextX->LoadFile(path);
      return;
    }
  } catch (const RuntimeError&) {
    // Shown as missing below.
  }
  w.TextX->setText("There is no help topic for this window yet (Help" +
                   vbFormat(static_cast<double>(topic), "0000") +
                   ".rtf was not found beside the program).");
}

int m001ViewerMain() {
  if (!morvaneIsRunning()) return showContentsAlone();
  RecordFile file;
  ShellFileRecord record;
  try {
    const std::string path = shellFilePath();
    if (!FileSystem::fileExists(path)) return 1;  // no request: never create one
    file = RecordFile::open(path, RecordFile::Access::ReadWrite);
    const std::vector<uint8_t> bytes = file.readAll();
    if (bytes.size() < 4) return 1;
    const int32_t magic = static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                               uint32_t(bytes[3]) << 24);
    if (magic != kShellFileMagic) return 1;  // another program's file: show nothing
    record = decodeShellFileRecord(bytes, path);
  } catch (const RuntimeError&) {
    return 1;
  }

  ViewerForm& w = form<ViewerForm>();
  if (record.TopicNumber < 0) {
    // Asked to end before it showed anything: it leaves its initial rectangle, as every viewer
    // leaves its last one.
    w.watch(std::move(file), record);
    w.writeRectangle();
    w.forceUnload();
    return 0;
  }
  m001ViewerLoadTopic(w, record.TopicNumber);
  // The rectangle comes from a file any program may have written.
  fitRectangleToArea(record.WindowLeft, record.WindowTop, record.WindowWidth, record.WindowHeight,
                     Screen::AvailableArea());
  w.Move(static_cast<int>(record.WindowLeft), static_cast<int>(record.WindowTop),
         static_cast<int>(record.WindowWidth), static_cast<int>(record.WindowHeight));
  w.setCaption(Trim(record.Caption) + " ");
  w.watch(std::move(file), record);
  w.Show();
  w.DummyButton->SetFocus();
  announceTopic(record.TopicNumber);
  // Closing the window by hand ends the viewer without writing anything.
  return QApplication::exec();
}
