/*
 * Runs sendToServer() against temporary settings folders and looks at what ends up in their
 * ErrorReports sub-folder. The tests cover a report with and without a cube copy, a name already
 * taken, refused names and a cube that is gone. They compare both the returned SendResult and the
 * folder's listing, because a failed call may still have stored something.
 */
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/system/error_report.h"
#include "system_test_support.h"

namespace {

// The CR LF pairs and the lone byte E9, which is not valid UTF-8 here, show up any text conversion
// on the way to the file.
const char* kReport = "<html><body><table cellpadding=\"5\" border=\"1\">\r\n"
                      "<tr><td>Comments:</td><td>x<p>\r\ny \xE9</td></tr>\r\n"
                      "</table></body></html>";

// Hidden entries are listed too, so a leftover dot file would fail a comparison. A folder that
// does not exist gives an empty list.
QStringList entriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                QDir::Name);
}

}  // namespace

TEST(SystemErrorReportTest, StoresReportAndCubeCopyInErrorReports) {
  QTemporaryDir settings;
  ASSERT_TRUE(settings.isValid());
  const std::string cube = settings.filePath("current.CUBE").toStdString();
  // The length is given by hand and must follow the literal: 4 escaped bytes and the 11 characters
  // of " cube bytes" make 15.
  writeFileBytes(cube, std::string("\xF5\xF4\x8D\x21 cube bytes", 15));

  SendResult result = sendToServer(settings.path().toStdString(), kReport, cube, "bugs",
                                    "A1B2C3D4E5", "ERR-3.3.66-20240131235959.CUBE",
                                    "ERR-3.3.66-20240131235959.html");
  ASSERT_TRUE(result.ok) << result.description;
  const QString folder = settings.filePath("ErrorReports");
  EXPECT_EQ(entriesOf(folder), (QStringList{"ERR-3.3.66-20240131235959.CUBE",
                                            "ERR-3.3.66-20240131235959.html"}));
  EXPECT_EQ(result.reportPath, (folder + "/ERR-3.3.66-20240131235959.html").toStdString());
  EXPECT_EQ(readFileBytes(result.reportPath), kReport);
  EXPECT_EQ(readFileBytes(result.cubeCopyPath), readFileBytes(cube));
}

TEST(SystemErrorReportTest, WithoutCubeOnlyTheReportIsStored) {
  QTemporaryDir settings;
  ASSERT_TRUE(settings.isValid());
  SendResult result =
      sendToServer(settings.path().toStdString(), kReport, "", "bugs", "A1B2C3D4E5", "", "r.html");
  ASSERT_TRUE(result.ok) << result.description;
  EXPECT_TRUE(result.cubeCopyPath.empty());
  EXPECT_EQ(entriesOf(settings.filePath("ErrorReports")), QStringList{"r.html"});
}

TEST(SystemErrorReportTest, ASecondReportOfTheSameNameKeepsTheFirst) {
  QTemporaryDir settings;
  ASSERT_TRUE(settings.isValid());
  const std::string folder = settings.path().toStdString();
  ASSERT_TRUE(sendToServer(folder, "first", "", "bugs", "k", "", "ERR-1.html").ok);
  SendResult second = sendToServer(folder, "second", "", "bugs", "k", "", "ERR-1.html");
  ASSERT_TRUE(second.ok);
  const QString reports = settings.filePath("ErrorReports");
  // The number goes before the extension. In the sorted list "ERR-1-2.html" comes first because
  // '-' sorts before '.'.
  EXPECT_EQ(entriesOf(reports), (QStringList{"ERR-1-2.html", "ERR-1.html"}));
  EXPECT_EQ(readFileBytes((reports + "/ERR-1.html").toStdString()), "first");
  EXPECT_EQ(second.reportPath, (reports + "/ERR-1-2.html").toStdString());
}

TEST(SystemErrorReportTest, NamesThatCouldLeaveTheFolderAreRefused) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  // The settings folder lies one level below root, so "../../escape.html", taken from
  // ErrorReports, would land in root, where the listing after the loop would show it.
  ASSERT_TRUE(QDir(root.path()).mkdir("settings"));
  const std::string settings = root.filePath("settings").toStdString();
  const std::string cube = root.filePath("c.CUBE").toStdString();
  writeFileBytes(cube, "cube");
  struct Row {
    const char* name;
    std::string cubeName;  // empty with no cube path: no cube copy asked for
    std::string reportName;
    bool withCube;
  };
  // The last two rows have a good report name and a bad cube name. They too must leave
  // ErrorReports empty, so both names have to be checked before anything is written. An empty cube
  // name is an error only when a cube path is given.
  const Row rows[] = {
      {"report up one level", "", "../escape.html", false},
      {"report up two levels", "", "../../escape.html", false},
      {"report is ..", "", "..", false},
      {"report in a sub-folder", "", "sub/r.html", false},
      {"report absolute", "", "/tmp/escape.html", false},
      {"report with backslash", "", "..\\escape.html", false},
      {"report hidden", "", ".r.html", false},
      {"report empty", "", "", false},
      {"report with line end", "", "r\n.html", false},
      {"cube up one level", "../escape.CUBE", "r.html", true},
      {"cube name empty", "", "r.html", true},
  };
  for (const Row& row : rows) {
    SendResult result = sendToServer(settings, "report", row.withCube ? cube : std::string(),
                                     "bugs", "k", row.cubeName, row.reportName);
    EXPECT_FALSE(result.ok) << row.name;
    EXPECT_FALSE(result.description.empty()) << row.name;
  }
  EXPECT_EQ(entriesOf(root.path()), (QStringList{"c.CUBE", "settings"}));
  // Holds whether the folder was never made or was made and left empty.
  EXPECT_TRUE(entriesOf(root.filePath("settings/ErrorReports")).isEmpty());
}

// Unlike a refused name, a cube that cannot be read is noticed with the report already kept. A
// caller must therefore not take a false ok to mean that nothing was stored.
TEST(SystemErrorReportTest, AMissingCubeFailsButKeepsTheReport) {
  QTemporaryDir settings;
  ASSERT_TRUE(settings.isValid());
  SendResult result = sendToServer(settings.path().toStdString(), "report",
                                   settings.filePath("gone.CUBE").toStdString(), "bugs", "k",
                                   "ERR-1.CUBE", "ERR-1.html");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.description.find("File not found"), std::string::npos) << result.description;
  EXPECT_EQ(entriesOf(settings.filePath("ErrorReports")), QStringList{"ERR-1.html"});
}
