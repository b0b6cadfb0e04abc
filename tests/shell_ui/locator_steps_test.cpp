// The locator steps every file window shares: opening a folder one level down, the refusal at
// the deepest level, and the failed scan's message as each window pads it.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/errors.h"
#include "shell/locator.h"
#include "shell/start_values.h"
#include "shell/ui/locator_grid.h"

namespace {

constexpr int16_t kEveryFile = 2;

// A bare locator window over a temporary folder that holds one sub-folder "sub"; the grid shows
// the temporary folder.
class LocatorSteps : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    root = m_dir.path().toStdString() + "/";
    std::filesystem::create_directory(root + "sub");
    gLocatorFileFilter = kEveryFile;
    m004BuildNameStack(root);
    m004InitLocator02(window, path);
  }
  void TearDown() override { ::chmod((root + "sub").c_str(), 0755); }

  QWidget host;
  Panel3D messageBar{&host}, statusBar{&host};
  ListGrid list{&host};
  PushButton drives{&host}, back{&host}, reset{&host};
  LocatorWindow window{&messageBar, &statusBar, &list, nullptr, &drives, &back, &reset};
  std::string root;
  std::string path;

private:
  QTemporaryDir m_dir;
};

TEST_F(LocatorSteps, OpeningASubFolderPushesItAndShowsIt) {
  const int16_t depth = gLocatorDepth;
  const LocatorClick click = locatorClickAt(0);
  ASSERT_EQ(click.kind, LocatorClick::Folder);
  EXPECT_EQ(locatorOpenFolder(window, click.path, kEveryFile, path), 0);
  EXPECT_EQ(gLocatorDepth, depth + 1);
  EXPECT_EQ(gLocatorPaths(gLocatorDepth), root + "sub/");
  EXPECT_EQ(shownFolder(statusBar), root + "sub/");
  EXPECT_EQ(messageBar.Caption(), "");
}

TEST_F(LocatorSteps, TheDeepestLevelRefusesBeforeItScans) {
  // The stack is full: the grid must keep showing the folder of the top level.
  gLocatorDepth = kLocatorMaxDepth;
  gLocatorPaths(kLocatorMaxDepth) = root;
  int16_t status = 0;
  std::string message;
  std::string shown = root;
  m004ScanFolder(shown, status, message);
  const LocatorClick click = locatorClickAt(0);
  ASSERT_EQ(click.kind, LocatorClick::Folder);
  try {
    locatorOpenFolder(window, click.path, kEveryFile, path);
    ADD_FAILURE() << "a level beyond the stack was opened";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, 9);
  }
  EXPECT_EQ(gLocatorDepth, kLocatorMaxDepth);
  ASSERT_EQ(gLocatorFolderCount, 1);
  EXPECT_EQ(gLocatorFolderPaths(1), root + "sub");
}

TEST_F(LocatorSteps, AFailedScanIsPaddedAsTheWindowHasItAndTheViewStays) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root: permissions do not stop root";
  const struct {
    const char* name;
    ScanMessagePad pad;
    const char* message;
  } rows[] = {
      {"blank after (W1, W2, W6, W59)", ScanMessagePad::After, " Access denied - not authorized "},
      {"blank before (W13, W37, W83)", ScanMessagePad::Before, "  Access denied - not authorized"},
  };
  ASSERT_EQ(::chmod((root + "sub").c_str(), 0), 0);
  for (const auto& row : rows) {
    const int16_t depth = gLocatorDepth;
    const LocatorClick click = locatorClickAt(0);
    ASSERT_EQ(click.kind, LocatorClick::Folder) << row.name;
    EXPECT_EQ(locatorOpenFolder(window, click.path, kEveryFile, path, row.pad), 9) << row.name;
    EXPECT_EQ(messageBar.Caption(), row.message) << row.name;
    EXPECT_EQ(messageBar.ForeColor(), gWarningForeColour) << row.name;
    EXPECT_EQ(gLocatorDepth, depth) << row.name;
    // The shown folder is listed again, so the next click finds its rows.
    ASSERT_EQ(gLocatorFolderCount, 1) << row.name;
    EXPECT_EQ(gLocatorFolderPaths(1), root + "sub") << row.name;
  }
}

}  // namespace
