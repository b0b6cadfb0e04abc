#include <QCloseEvent>
#include <QProcess>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/message_box.h"
#include "platform/richtext/rich_text_box.h"
#include "platform/forms/help_key.h"
#include "platform/system/single_instance.h"
#include "../platform/forms_test_forms.h"
#include "helpviewer/viewer_window.h"
#include "shell/error_report_text.h"
#include "shell/settings_folders.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form000_help.h"
#include "shell/ui/form014_error_notification.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "shell_ui_fixture.h"

namespace {
using Dialogs = ShellWindowTest;

TEST_F(Dialogs, PendingChangesAnswers) {
  // The window whose text is asked about, which W52 names.
  TestForm<124>& asking = form<TestForm<124>>();
  asking.setCaption(" W124  Notes ");
  struct Row {
    const char* name;
    bool clickYes;
    bool apply;
  };
  for (const Row& row : {Row{"yes", true, true}, Row{"no", false, false}}) {
    int16_t whileOpen = -1;
    int16_t depth = -1;
    ModalDriver::script<Form052>(52, [&](Form052& w) {
      whileOpen = gDialogResult;
      depth = gModalFormCount;
      EXPECT_TRUE(w.AboutLabel->Visible()) << row.name;
      EXPECT_EQ(w.AboutLabel->Caption(), "In W124  Notes") << row.name;
      (row.clickYes ? w.YesButton : w.NoButton)->click();
    });
    gDialogResult = 7;
    EXPECT_EQ(m001AskPendingChanges(asking), row.apply) << row.name;
    EXPECT_EQ(whileOpen, 1) << row.name;
    EXPECT_EQ(depth, 1) << row.name;
    EXPECT_EQ(gModalFormCount, 0) << row.name;
  }
}

TEST_F(Dialogs, ConfirmDeleteAnswersAndWidens) {
  struct Row {
    const char* name;
    bool clickDelete;
    int16_t result;
  };
  for (const Row& row : {Row{"delete", true, 1}, Row{"keep", false, 2}}) {
    int statusRightMargin = -1;
    ModalDriver::script<Form053>(53, [&](Form053& w) {
      w.setWidth(9000);
      statusRightMargin = w.ScaleWidth() - (w.StatusBar->Left() + w.StatusBar->Width());
      (row.clickDelete ? w.DeleteButton : w.NotDeleteButton)->click();
    });
    Form053& w = form<Form053>();
    w.StatusBar->setCaption(" /home/user/My Cubes/sales.CUBE");
    w.ShowModal();
    EXPECT_EQ(gConfirmResult, row.result) << row.name;
    EXPECT_EQ(statusRightMargin, 60) << row.name;
    EXPECT_EQ(gModalFormCount, 0) << row.name;
  }
}

TEST_F(Dialogs, EmailEntryGatesSend) {
  gErrorAction = " Window W24  Scatter Plot" + std::string(20, ' ') + "ACTION: Refresh Button";
  gErrorNumber = 5;
  gErrorDescription = "Invalid procedure call";
  m005InitForm014();
  Form014& w = form<Form014>();
  EXPECT_EQ(w.StatusBar2->Caption(), gErrorAction);
  EXPECT_EQ(w.StatusBar3->Caption(), " Error Number 5");
  EXPECT_EQ(w.StatusBar4->Caption(), " Invalid procedure call");
  int enter = 13;
  w.Text2->setText("abcd");
  EXPECT_FALSE(w.SendButton->Enabled()) << "typing waits for Enter";
  w.Text2_KeyDown(enter, 0);
  EXPECT_FALSE(w.SendButton->Enabled());
  EXPECT_EQ(w.EmailNotice->Caption(), " Not a valid Email address");
  w.Text2->setText("a@b.c");
  w.Text2_KeyDown(enter, 0);
  EXPECT_TRUE(w.SendButton->Enabled());
  EXPECT_EQ(gErrorReportEmail, "a@b.c");
  EXPECT_EQ(w.Text2->BackColor(), 0xFFFFFF);
  w.Text2->setText("x");
  EXPECT_FALSE(w.SendButton->Enabled());
  w.Text2->setText("");
  EXPECT_TRUE(w.SendButton->Enabled()) << "an emptied box sends without an address";
}

TEST_F(Dialogs, SendStoresReportAndCubeCopyAndSaysWhere) {
  const std::string cube = folder + "/sales.CUBE";
  std::ofstream(cube) << "cube bytes";
  gCubeFilePath = cube;
  gErrorAction = " Window <b>";
  gErrorDescription = "bad & worse";
  m005InitForm014();
  Form014& w = form<Form014>();
  w.Text1->setText("x\ny");
  w.SendButton->click();
  EXPECT_FALSE(FormRegistry::isLoaded(14));
  ASSERT_EQ(ModalDriver::messages().size(), 1u);
  const std::string prompt = ModalDriver::messages()[0].Prompt;
  const std::string reports = m029GetLocalAppDataFolder() + "/ErrorReports";
  EXPECT_NE(prompt.find(reports), std::string::npos) << prompt;
  int html = 0, copies = 0;
  for (const auto& entry : std::filesystem::directory_iterator(reports)) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.rfind("ERR-3.3.66-", 0), 0u) << name;
    if (entry.path().extension() == ".html") {
      ++html;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), {});
      EXPECT_NE(text.find("<td>x<p>\r\ny</td>"), std::string::npos);
      EXPECT_NE(text.find(" Window &lt;b&gt;"), std::string::npos);
      EXPECT_NE(text.find("bad &amp; worse"), std::string::npos);
      EXPECT_NE(text.find("<b>Send Cube:</b></td><td>Yes"), std::string::npos);
    } else if (entry.path().extension() == ".CUBE") {
      ++copies;
    }
  }
  EXPECT_EQ(html, 1);
  EXPECT_EQ(copies, 1);
}

TEST_F(Dialogs, HelpWindowShowsNoticeForMissingTopic) {
  m001ResetHelpWindowRect();
  m001ShowHelpWindow(123, " W123  Nothing Yet");
  Form000* w = FormRegistry::findType<Form000>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Caption(), " W123  Nothing Yet");
  EXPECT_EQ(w->TextX->Text(), missingHelpTopicText(123));
  EXPECT_NE(missingHelpTopicText(123).find("Help0123.rtf"), std::string::npos);
}

// F1 in a window without a "?" button shows that window's own topic in W0; in W0 itself it
// changes nothing.
TEST_F(Dialogs, HelpKeyShowsTheWindowsOwnTopic) {
  installHelpKey();
  m001ResetHelpWindowRect();
  using W123 = TestForm<123>;
  W123& w = form<W123>();
  w.setCaption(" W123  Something");
  w.Show();
  pressHelpKey(w);
  Form000* help = FormRegistry::findType<Form000>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->Visible());
  EXPECT_EQ(gHelpTopicNumber, 123);
  EXPECT_EQ(help->Caption(), " W123  Something");
  pressHelpKey(*help);
  EXPECT_EQ(gHelpTopicNumber, 123);
  setHelpKeyHandler({});
}

std::vector<uint8_t> shellFileBytes(const std::string& path = gShellFilePath) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// The viewer runs in the test's account, so that it finds the settings folder, and Morvane's lock
// in it, where this process does. It says which topic it shows only when asked to, for tests that
// wait for it.
QProcessEnvironment viewerEnvironment(bool announcing = true) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_DATA_HOME", QString::fromStdString(gSpecialFolderFinders.localAppData()));
  if (announcing) env.insert("MORVANE_VIEWER_ANNOUNCE", "1");
  return env;
}

// This test plays the running Morvane: it holds the lock that Morvane holds for its whole run.
std::unique_ptr<SingleInstanceLock> holdMorvanesLock() {
  auto lock = std::make_unique<SingleInstanceLock>(kInstanceLockName, instanceLockFolder());
  EXPECT_EQ(lock->tryLock(), SingleInstanceLock::State::Held);
  return lock;
}

TEST_F(Dialogs, ModalHelpWritesShellFileAndCloseAsksForMinusOne) {
  m001OpenShellFile();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(gShellFilePath, folder + "/run/Morvane/ShellFile.QDX");
  setHelpViewerProgram(folder + "/no-viewer-here");  // nothing to start in this test
  m005InitForm014();
  form<Form014>().HelpButton->click();
  std::vector<uint8_t> b = shellFileBytes();
  ASSERT_EQ(b.size(), 122u);
  ShellFileRecord r = decodeShellFileRecord(b, gShellFilePath);
  EXPECT_EQ(r.TopicNumber, 14);
  EXPECT_EQ(r.Caption.substr(0, 26), " W14-M  Error Notification");
  form<Form014>().CloseButton->click();
  r = decodeShellFileRecord(shellFileBytes(), gShellFilePath);
  EXPECT_EQ(r.TopicNumber, -1);
}

TEST_F(Dialogs, ViewerShowsTopicAndClosesItselfOnMinusOne) {
  gHelpWindowLeft = 1500;
  gHelpWindowTop = 1200;
  gHelpWindowWidth = 6600;
  gHelpWindowHeight = 9600;
  m001OpenShellFile();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  setHelpViewerProgram(folder + "/no-viewer-here");
  m001ShowShellHelp(14, " W14-M  Error Notification");

  const auto running = holdMorvanesLock();
  QProcess viewer;
  viewer.setProcessEnvironment(viewerEnvironment());
  viewer.start(MORVANE_HELP_VIEWER, {});
  ASSERT_TRUE(viewer.waitForStarted(5000));
  // It says so once its window shows the topic, and then keeps showing it until asked to end.
  ASSERT_TRUE(viewer.waitForReadyRead(10000));
  EXPECT_EQ(viewer.readAllStandardOutput().toStdString(), "showing topic 14\n");
  EXPECT_FALSE(viewer.waitForFinished(100));
  m001CloseShellHelp();
  ASSERT_TRUE(viewer.waitForFinished(5000));
  EXPECT_EQ(viewer.exitCode(), 0);
  const ShellFileRecord r = decodeShellFileRecord(shellFileBytes(), gShellFilePath);
  EXPECT_EQ(r.TopicNumber, -1);
  EXPECT_EQ(r.WindowLeft, 1500.0f);
  EXPECT_EQ(r.WindowTop, 1200.0f);
  EXPECT_EQ(r.WindowWidth, 6600.0f);
  EXPECT_EQ(r.WindowHeight, 9600.0f);
}

TEST_F(Dialogs, ViewerIgnoresAnotherProgramsFile) {
  m001OpenShellFile();
  ShellFileRecord foreign;
  foreign.Magic = 0x12345678;
  foreign.TopicNumber = 3;
  const std::vector<uint8_t> bytes = encodeShellFileRecord(foreign);
  std::ofstream(gShellFilePath, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  const auto running = holdMorvanesLock();
  QProcess viewer;
  viewer.setProcessEnvironment(viewerEnvironment(false));
  viewer.start(MORVANE_HELP_VIEWER, {});
  ASSERT_TRUE(viewer.waitForFinished(5000));
  EXPECT_EQ(shellFileBytes(), bytes);
}

// Started by hand, with no Morvane running, the viewer shows its contents topic whatever the
// shell file holds (none, a stale request, another program's), leaves the file alone and prints
// nothing unless asked to.
TEST_F(Dialogs, ViewerStartedAloneShowsTheContentsTopic) {
  struct Row {
    const char* name;
    int16_t topic;  // of the record left in the shell file; 0x7FFF: no shell file
  };
  const Row rows[] = {{"no shell file", 0x7FFF}, {"a stale end request", -1},
                      {"a stale topic", 14}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::create_directories(folder + "/run/Morvane");
    const std::string shellFile = folder + "/run/Morvane/ShellFile.QDX";
    std::filesystem::remove(shellFile);
    std::vector<uint8_t> bytes;
    if (row.topic != 0x7FFF) {
      ShellFileRecord stale;
      stale.TopicNumber = row.topic;
      bytes = encodeShellFileRecord(stale);
      std::ofstream(shellFile, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    for (bool announcing : {true, false}) {
      QProcess viewer;
      viewer.setProcessEnvironment(viewerEnvironment(announcing));
      viewer.start(MORVANE_HELP_VIEWER, {});
      ASSERT_TRUE(viewer.waitForStarted(5000));
      if (announcing) {
        ASSERT_TRUE(viewer.waitForReadyRead(10000));
        EXPECT_EQ(viewer.readAllStandardOutput().toStdString(), "showing topic 0\n");
      }
      EXPECT_FALSE(viewer.waitForFinished(500)) << "the window stays until the user closes it";
      viewer.kill();
      viewer.waitForFinished(5000);
      if (!announcing) {
        EXPECT_EQ(viewer.readAllStandardOutput().toStdString(), "");
      }
    }
    EXPECT_EQ(std::filesystem::exists(shellFile), row.topic != 0x7FFF);
    if (row.topic != 0x7FFF) {
      EXPECT_EQ(shellFileBytes(shellFile), bytes);
    }
  }
}

// Runs the viewer's main here in-process and closes its window by hand at once, as the close box
// or Alt+F4 does; gives the caption it showed. A viewer that runs on without its window fails.
std::string captionOfViewerClosedByHand() {
  std::string shownCaption;
  QTimer::singleShot(0, [&] {
    ViewerForm* w = FormRegistry::findType<ViewerForm>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Visible());
    shownCaption = w->Caption();
    QCloseEvent close;  // what the window manager's close request becomes
    QCoreApplication::sendEvent(w->window(), &close);
  });
  // Only when the window did not take the program with it: the test must not hang.
  QTimer stuck;
  stuck.setSingleShot(true);
  QObject::connect(&stuck, &QTimer::timeout, [] {
    ADD_FAILURE() << "the viewer runs on without its window";
    QApplication::exit(1);
  });
  stuck.start(20000);
  EXPECT_EQ(m001ViewerMain(), 0);
  EXPECT_EQ(FormRegistry::findType<ViewerForm>(), nullptr);
  return shownCaption;
}

// The close box or Alt+F4 ends the viewer with its window, whether it was started alone or by
// Morvane; then it leaves the shell file as it was.
TEST_F(Dialogs, ViewerEndsWhenItsWindowIsClosedByHand) {
  for (bool startedByMorvane : {false, true}) {
    SCOPED_TRACE(startedByMorvane ? "started by Morvane" : "started alone");
    m001OpenShellFile();
    setHelpViewerProgram(folder + "/no-viewer-here");
    m001ShowShellHelp(14, " W14-M  Error Notification");
    const std::vector<uint8_t> request = shellFileBytes();
    std::unique_ptr<SingleInstanceLock> running;
    if (startedByMorvane) running = holdMorvanesLock();
    EXPECT_EQ(captionOfViewerClosedByHand(), startedByMorvane ? "W14-M  Error Notification " : " Morvane Help ");
    EXPECT_EQ(shellFileBytes(), request);
    m001CloseShellFile();
  }
}

// Only a running Morvane makes the viewer follow the shell file: a lock file that an ended run
// left in any state, or one that cannot be made, leaves the viewer started alone, with its
// contents.
TEST_F(Dialogs, ViewerTakesOnlyALiveLockForARunningMorvane) {
  m001OpenShellFile();
  setHelpViewerProgram(folder + "/no-viewer-here");
  m001ShowShellHelp(14, " W14-M  Error Notification");
  m001CloseShellFile();
  const std::string lockPath = SingleInstanceLock(kInstanceLockName, instanceLockFolder()).path();
  struct Row {
    const char* name;
    std::function<void()> make;
  };
  const Row rows[] = {
      {"empty", [&] { std::ofstream(lockPath, std::ios::trunc); }},
      {"random bytes", [&] { std::ofstream(lockPath, std::ios::binary) << std::string("\x7f\x00\xff\x12garbage", 12); }},
      {"a folder in its place",
       [&] {
         std::filesystem::remove(lockPath);
         std::filesystem::create_directory(lockPath);
       }},
  };
  for (const Row& row : rows) {
    row.make();
    EXPECT_EQ(captionOfViewerClosedByHand(), " Morvane Help ") << row.name;
  }
  std::filesystem::remove(lockPath);
}
}  // namespace
