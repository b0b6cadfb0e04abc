/*
 * Covers the two ways of starting something outside the program: startProgram(), which runs a
 * program with its arguments, and openWithDefaultHandler(), which hands one address to the
 * desktop. Opening is tested first with a handler set by setOpenHandlerForTests(), which records
 * the QUrl, and then with a made-up xdg-open found through PATH. The handler has to be removed
 * before the second kind of test, or the script would not be run.
 */
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/system/launch.h"
#include "system_test_support.h"

using namespace Launch;

TEST(SystemLaunchTest, ProgramsThatCannotStartFailCleanly) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string notExecutable = dir.filePath("plain.txt").toStdString();
  writeFileBytes(notExecutable, "not a program");
  struct Row {
    const char* name;
    std::string program;
  };
  // The last row matters because a folder usually has its execute bit set, so a check of that bit
  // alone would let it pass.
  const Row rows[] = {
      {"missing path", "/nonexistent/folder/MorvaneShellProject"},
      {"missing name on PATH", "morvane-no-such-program-anywhere"},
      {"empty", ""},
      {"not executable", notExecutable},
      {"a folder", dir.path().toStdString()},
  };
  for (const Row& row : rows) EXPECT_FALSE(startProgram(row.program, {"x"})) << row.name;
}

TEST(SystemLaunchTest, ArgumentsReachTheProgramUnchanged) {
  const QString touch = QStandardPaths::findExecutable("touch");
  if (touch.isEmpty()) GTEST_SKIP() << "no touch program on this system";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Through a shell this name would create "pwned" and run id; as one argument it is a name.
  const std::string name = "a b;touch pwned;$(id)`id`|x";
  // The third argument is the working folder: touch gets a relative name, and the file is expected
  // in dir.
  ASSERT_TRUE(startProgram(touch.toStdString(), {name}, dir.path().toStdString()));
  const QString expected = dir.filePath(QString::fromStdString(name));
  QDeadlineTimer deadline(20000);  // the program runs detached: wait for its file to appear
  while (!QFileInfo::exists(expected) && !deadline.hasExpired()) QThread::msleep(10);
  EXPECT_TRUE(QFileInfo::exists(expected));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("pwned")));
  // Exactly one file: had the name been split at its blanks, touch would have made several.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(SystemLaunchTest, OpeningGivesTheDesktopOneAddress) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string readme = dir.filePath("README.txt").toStdString();
  const std::string oddName = dir.filePath("notes; rm -rf ~ $(id).txt").toStdString();
  writeFileBytes(readme, "read me");
  writeFileBytes(oddName, "x");

  struct Row {
    const char* name;
    std::string target;
    int result;
    QUrl opened;  // empty: the desktop must not be asked
  };
  // A file that is missing from an existing folder and a file whose folder is missing give
  // different results. Blanks around a web address are dropped, and a file address ends as the
  // same QUrl as the plain path.
  const Row rows[] = {
      {"web page", "https://example.org/support", OpenSucceeded,
       QUrl("https://example.org/support")},
      {"web page with blanks around", " http://example.org ", OpenSucceeded,
       QUrl("http://example.org")},
      {"file", readme, OpenSucceeded, QUrl::fromLocalFile(QString::fromStdString(readme))},
      {"file with shell characters", oddName, OpenSucceeded,
       QUrl::fromLocalFile(QString::fromStdString(oddName))},
      {"file address", QUrl::fromLocalFile(QString::fromStdString(readme)).toString().toStdString(),
       OpenSucceeded, QUrl::fromLocalFile(QString::fromStdString(readme))},
      {"missing file", dir.filePath("missing.txt").toStdString(), OpenFileNotFound, QUrl()},
      {"missing folder", dir.filePath("no/README.txt").toStdString(), OpenPathNotFound, QUrl()},
      {"empty", "", OpenFileNotFound, QUrl()},
      {"web address without host", "http://", OpenBadFormat, QUrl()},
      {"other scheme", "javascript:alert(1)", OpenNoAssociation, QUrl()},
  };
  for (const Row& row : rows) {
    QUrl opened;
    // The handler refers to this turn's opened, so it must not be called after the turn ends. The
    // next turn, or the failing handler after the loop, replaces it.
    setOpenHandlerForTests([&](const QUrl& url) {
      opened = url;
      return true;
    });
    EXPECT_EQ(openWithDefaultHandler(row.target), row.result) << row.name;
    EXPECT_EQ(opened, row.opened) << row.name;
  }

  setOpenHandlerForTests([](const QUrl&) { return false; });
  int failed = openWithDefaultHandler("https://example.org");
  EXPECT_LT(failed, 32) << "a handler that fails is reported below 32";
  // An empty handler brings back the real way of opening, which the next test needs.
  setOpenHandlerForTests({});
}

// The desktop's opener tells of a missing browser only by its exit code; a page that cannot be
// opened must be reported, not taken for opened.
TEST(SystemLaunchTest, OpenerExitCodeDecidesWhetherThePageOpened) {
  struct Row {
    const char* name;
    const char* script;  // the body of a stand-in xdg-open
    int result;
  };
  // In the killed row $$ is the script's own process number, so it ends by a signal and leaves no
  // normal exit code. That has to count as a failure like exit 3.
  const Row rows[] = {
      {"browser found", "exit 0", OpenSucceeded},
      {"no browser", "echo 'xdg-open: no method available' >&2; exit 3", OpenNoAssociation},
      {"killed", "kill -9 $$", OpenNoAssociation},
      {"browser keeps the opener waiting", "sleep 5", OpenSucceeded},
  };
  for (const Row& row : rows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString opener = dir.filePath("xdg-open");
    const std::string seen = dir.filePath("seen").toStdString();
    // The script first writes its first argument to the seen file and only then runs the row's
    // body, so the killed row leaves its record too. printf '%s' adds no line end and leaves the
    // %20 as it is.
    writeFileBytes(opener.toStdString(), std::string("#!/bin/sh\nprintf '%s' \"$1\" > '") + seen +
                                             "'\n" + row.script + "\n");
    // Without the execute permission the script would be passed over in the PATH search; the shell
    // also needs to read it.
    QFile::setPermissions(opener, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ScopedEnvironment env;
    // The row's folder comes first, so its xdg-open is found before an installed one. The system
    // folders stay for commands such as sleep.
    env.set("PATH", (dir.path().toStdString() + ":/usr/bin:/bin").c_str());
    EXPECT_EQ(openWithDefaultHandler("https://example.org/support?a=1&b=%20"), row.result) << row.name;
    QFile seenFile(QString::fromStdString(seen));
    ASSERT_TRUE(seenFile.open(QIODevice::ReadOnly)) << row.name;
    EXPECT_EQ(seenFile.readAll().toStdString(), "https://example.org/support?a=1&b=%20") << row.name;
  }
}
