/*
 * Checks how each special folder is worked out from environment variables, the user-dirs.dirs file
 * and the home folder, and what it falls back to when these are unset or unusable. Each test that
 * depends on the environment first builds a CleanEnvironment, so the settings of the person
 * running it cannot leak in, and then sets just the variables of its row. The old values return
 * when that object goes out of scope.
 */
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/system/special_folders.h"
#include "system_test_support.h"

using namespace SpecialFolders;

namespace {

// Every variable the special folders read, cleared, with a made-up home.
struct CleanEnvironment {
  // Tests set further variables through this same member. It saves a variable's value only at the
  // first set, so the original comes back even when a name is cleared here and set again later.
  ScopedEnvironment env;
  CleanEnvironment(const char* home) {
    env.set("HOME", home);
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR", "XDG_DOCUMENTS_DIR",
                             "XDG_DESKTOP_DIR"})
      env.set(name, nullptr);
  }
};

}  // namespace

TEST(SystemSpecialFoldersTest, LocalAppDataFollowsXdgDataHome) {
  struct Row {
    const char* name;
    const char* dataHome;
    const char* expected;
  };
  // Only an absolute path counts. Empty and relative values fall back to .local/share under the
  // home, just as an unset variable does.
  const Row rows[] = {
      {"set", "/x/data", "/x/data"},
      {"trailing separator", "/x/data/", "/x/data"},
      {"unset", nullptr, "/h/u/.local/share"},
      {"empty", "", "/h/u/.local/share"},
      {"relative is ignored", "data", "/h/u/.local/share"},
  };
  for (const Row& row : rows) {
    CleanEnvironment clean("/h/u");
    clean.env.set("XDG_DATA_HOME", row.dataHome);
    EXPECT_EQ(localAppDataFolder(), row.expected) << row.name;
  }
}

TEST(SystemSpecialFoldersTest, TemporaryFollowsTmpdir) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string existing = dir.path().toStdString();
  // The rows keep bare pointers into these strings, so the strings must outlive the loop.
  const std::string withSlash = existing + "/";
  const std::string missing = existing + "/missing";
  struct Row {
    const char* name;
    const char* tmpdir;
    std::string expected;
  };
  // TMPDIR is taken only when it is absolute and the folder exists; otherwise the answer is /tmp.
  const Row rows[] = {
      {"existing folder", existing.c_str(), existing},
      {"trailing separator", withSlash.c_str(), existing},
      {"missing folder", missing.c_str(), "/tmp"},
      {"relative", "tmp", "/tmp"},
      {"unset", nullptr, "/tmp"},
  };
  for (const Row& row : rows) {
    CleanEnvironment clean("/h/u");
    clean.env.set("TMPDIR", row.tmpdir);
    EXPECT_EQ(temporaryFolder(), row.expected) << row.name;
  }
}

TEST(SystemSpecialFoldersTest, DocumentsAndDesktopFollowUserDirs) {
  struct Row {
    const char* name;
    const char* userDirsFile;  // nullptr: no file
    const char* documentsVariable;
    const char* documents;
    const char* desktop;
  };
  // Without a usable entry documents means the home itself, but desktop means Desktop below it. In
  // the escaped row the file holds "/data/my \"docs\"" and the backslashes are dropped, giving
  // /data/my "docs". For documents the file wins over the variable, which is used only when the
  // file has no entry for it.
  const Row rows[] = {
      {"no file", nullptr, nullptr, "/h/u", "/h/u/Desktop"},
      {"home-relative entries",
       "# written by xdg-user-dirs-update\n"
       "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
       "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
       nullptr, "/h/u/Dokumente", "/h/u/Schreibtisch"},
      {"absolute entry with escaped quote", "XDG_DOCUMENTS_DIR=\"/data/my \\\"docs\\\"\"\n", nullptr,
       "/data/my \"docs\"", "/h/u/Desktop"},
      {"relative entry is ignored", "XDG_DOCUMENTS_DIR=\"Documents\"\n", nullptr, "/h/u",
       "/h/u/Desktop"},
      {"last entry wins", "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\n", nullptr,
       "/h/u/B", "/h/u/Desktop"},
      {"$HOME alone means home", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", nullptr, "/h/u",
       "/h/u/Desktop"},
      {"environment when the file is silent", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/env/docs",
       "/env/docs", "/h/u/Desktop"},
      {"file before environment", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "/env/docs", "/h/u/Docs",
       "/h/u/Desktop"},
  };
  for (const Row& row : rows) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    CleanEnvironment clean("/h/u");
    // Points at an empty temporary folder even in the row without a file, so no real
    // user-dirs.dirs is read.
    clean.env.set("XDG_CONFIG_HOME", config.path().toUtf8().constData());
    clean.env.set("XDG_DOCUMENTS_DIR", row.documentsVariable);
    if (row.userDirsFile)
      writeFileBytes(config.filePath("user-dirs.dirs").toStdString(), row.userDirsFile);
    EXPECT_EQ(personalFolder(), row.documents) << row.name;
    EXPECT_EQ(desktopFolder(), row.desktop) << row.name;
  }
}

TEST(SystemSpecialFoldersTest, ConfigFolderDefaultsToHomeConfig) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // XDG_CONFIG_HOME stays unset here, which sends the search to .config under the home. The home
  // must therefore be a real folder, unlike the made-up /h/u elsewhere.
  CleanEnvironment clean(home.path().toUtf8().constData());
  ASSERT_TRUE(QDir(home.path()).mkpath(".config"));
  writeFileBytes(home.filePath(".config/user-dirs.dirs").toStdString(),
                 "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
  EXPECT_EQ(personalFolder(), home.path().toStdString() + "/Papers");
}

TEST(SystemSpecialFoldersTest, ProgramAndWindowsFolders) {
  EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath().toStdString());
  EXPECT_TRUE(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath().toStdString() ==
              programFolder());
  EXPECT_EQ(windowsFolder(), "/usr/bin");
}
