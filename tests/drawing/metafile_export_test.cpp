// The metafile export driven by the plot table: the clipboard procedure and operation 99 on a
// small test plot, read back record by record; the shown size and its units; the Verify step.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "../support/failing_clipboard.h"
#include "emf_records.h"
#include "platform/gdi/core/device_context.h"
#include "platform/gdi/emf_player.h"
#include "platform/gdi/qt_gdi_services.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/new_file_names.h"
#include "shell/screen_metrics.h"
#include "test_plot.h"

namespace {
namespace fs = std::filesystem;


// A path that cannot be opened gives an empty vector, not an error, so callers check that records
// were found. Binary mode keeps the length equal to the file's, which the header's byte count is
// compared with.
std::vector<char> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Holds one test plot and one scratch folder per test. The export talks through globals, so SetUp
// puts the unit, scale and source size back to known values before a test changes them.
class MetafileExport : public testing::Test {
protected:
  void SetUp() override {
    gdi::installQtGdiServices();
    gdi::setDisplayMetricsSource(&display96);
    // 1440 twips to the inch at 96 pixels to the inch makes 15 twips a pixel; the expected pixel
    // sizes below rest on it.
    gTwipsPerPixel = 15.0f;
    gMetafileUnit = 0;
    plot.registerAs();
    // The source size has to be set before the compute call, which derives the metafile's width
    // and height and the shown sizes from it.
    m019SetMetafileSource(24, plot.width, plot.height);
    m019ComputeMetafileSize();
    // The process id keeps test programs running at the same time out of each other's folder. The
    // removal that follows clears what an earlier run with the same id may have left.
    folder = fs::temp_directory_path() / ("morvane-export-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // The window entry and the save procedure are taken out while the plot still exists, as the
    // fixture destroys its members after TearDown.
    unregisterMetafilePlot(24);
    unregisterProcessingProcedure(opSaveMetafile);
    gdi::setDisplayMetricsSource(&gdi::screenDisplayMetrics);
    // A test may have pointed the clipboard sink at one of its own locals, gone by now, so the Qt
    // services are installed again.
    gdi::installQtGdiServices();
    fs::remove_all(folder);
  }
  // The folder's entries, hidden ones too.
  std::vector<std::string> entries() const {
    // Directory order is unspecified and subfolders are not entered; callers therefore compare at
    // most one name or search through all of them.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
  }
  TestPlot plot;
  fs::path folder;
};

TEST_F(MetafileExport, ClipboardGetsTheRedrawnPlotOnePixelLargerUnderEveryFormat) {
  plot.width = 6720;
  // The procedure is looked up by its code, not called by name, so a missing registration fails
  // here too.
  const ProcessingProcedure* run = processingProcedure(opForm024MetafileToClipboard);
  ASSERT_NE(run, nullptr) << "the row registers its clipboard code";
  const size_t metafilesBefore = gdi::liveMetafileCount();
  (*run)();
  EXPECT_EQ(gMetafileExportFailure, "");
  EXPECT_EQ(gCurrentProcName, "m019Form024MetafileToClipboard");
  EXPECT_TRUE(plot.sawMetafile);
  EXPECT_EQ(plot.draws, 1);
  EXPECT_EQ(gdi::liveMetafileCount(), metafilesBefore) << "the clipboard owns the only copy";

  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  for (const char* format : {"image/emf", "image/x-emf", "image/png"})
    EXPECT_TRUE(mime->hasFormat(format)) << format;
  // Both EMF names must offer identical bytes, since a pasting program may ask for either.
  const QByteArray emf = mime->data("image/emf");
  EXPECT_EQ(emf, mime->data("image/x-emf"));
  const std::vector<char> bytes(emf.begin(), emf.end());
  const auto records = emfRecords(bytes);
  ASSERT_FALSE(records.empty());
  // 6720 + 15 twips = 449 pixels at 96 pixels an inch = 118.80 mm.
  const auto header = records.front().at<U_EMRHEADER>(0);
  EXPECT_EQ(header.rclFrame.left, 0);
  EXPECT_EQ(header.rclFrame.top, 0);
  // rclFrame counts hundredths of a millimetre, so 118.80 mm is stored as 11880.
  EXPECT_EQ(header.rclFrame.right, 11880);
  EXPECT_EQ(header.rclFrame.bottom, 11880);
  EXPECT_EQ(ofType(records, U_EMR_LINETO).size(), 4u + 3u);
  const auto texts = ofType(records, U_EMR_EXTTEXTOUTW);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(textOf(texts[0]), "Rainfall");
  // Square line ends for every pen of the export.
  for (const auto& pen : ofType(records, U_EMR_EXTCREATEPEN))
    EXPECT_EQ(pen.u(28) & gdi::PS_ENDCAP_MASK, gdi::PS_ENDCAP_SQUARE);

  const QImage png = QImage::fromData(mime->data("image/png"), "PNG");
  // 6720 / 15 = 448 pixels, and the extra pixel makes 449 in both directions.
  EXPECT_EQ(png.size(), QSize(449, 449));
  const QImage played = gdi::renderEnhancedMetafile(bytes);
  ASSERT_EQ(played.size(), QSize(449, 449));
  // 90 / 15 = 6 gives the column, and row 200 lies well inside the 449 rows.
  EXPECT_EQ(played.pixelColor(6, 200), QColor(0, 0, 0)) << "the frame's left side at x = 90 twips";
}

// During a clipboard export the plot's own size pair holds the metafile's size. It has to come
// back even when the drawing raises, or the screen would go on with the export's geometry.
TEST_F(MetafileExport, PictureSizePairIsReplacedForTheDrawingAndGivenBack) {
  struct Row {
    const char* name;
    bool fail;
  } rows[] = {{"drawing succeeds", false}, {"drawing raises", true}};
  for (const Row& row : rows) {
    plot.width = 6720;
    plot.height = 4480;
    // The first row leaves gMetafileWidth at 7000; setting the source and computing again brings
    // it back to 6720, so both rows start alike.
    m019SetMetafileSource(24, plot.width, plot.height);
    m019ComputeMetafileSize();
    // A step before the drawing (the histogram's whole bars) may widen the metafile.
    gMetafileWidth = 7000;
    plot.fail = row.fail;
    const size_t metafilesBefore = gdi::liveMetafileCount();
    const size_t objectsBefore = gdi::liveObjectCount();
    if (row.fail)
      EXPECT_THROW(m019MetafileToClipboard(24), RuntimeError) << row.name;
    else
      m019MetafileToClipboard(24);
    // 7000 can come only from gMetafileWidth, as the plot itself was set to 6720: the drawing saw
    // the replaced pair.
    EXPECT_EQ(plot.drawnWidth, 7000) << row.name;
    EXPECT_EQ(plot.drawnHeight, 4480) << row.name;
    EXPECT_EQ(plot.width, 6720) << row.name << ": the screen's geometry is back";
    EXPECT_EQ(plot.height, 4480) << row.name;
    // The counts must also match after the raise, so the half-drawn metafile and its pens, brushes
    // and fonts are released on that path too.
    EXPECT_EQ(gdi::liveMetafileCount(), metafilesBefore) << row.name;
    EXPECT_EQ(gdi::liveObjectCount(), objectsBefore) << row.name;
  }
}

TEST_F(MetafileExport, ClipboardThatCannotBeOpenedIsReportedAsAFailure) {
  FailingClipboard refusing;
  // The sink is a local object, and TearDown installs the Qt services again once it is gone.
  gdi::setClipboardSink(&refusing);
  const size_t metafilesBefore = gdi::liveMetafileCount();
  m019MetafileToClipboard(24);
  EXPECT_FALSE(gMetafileExportFailure.empty());
  // Text alone would not prove a failure, so the success wording is ruled out as well.
  EXPECT_NE(gMetafileExportFailure, " Metafile sent to Clipboard");
  EXPECT_EQ(gdi::liveMetafileCount(), metafilesBefore) << "the unplaced metafile is freed";
}

// Unit 0 is inches and 1 is centimetres. 6720 / 1440 = 4.667, shown as 4.67 inches, and 4.667 *
// 2.54 = 11.853, shown as 11.85 cm.
TEST_F(MetafileExport, ShownSizeInEitherUnitAndBack) {
  struct Row {
    const char* name;
    float width;
    float height;
    int16_t startUnit;
    const char* shownWidth;
    const char* shownHeight;
    int16_t switchTo;
    const char* switchedWidth;
  } rows[] = {
      {"square in inches", 6720, 6720, 0, "4.67 inches", "4.67 inches", 1, "11.85 cm"},
      {"square in centimetres", 6720, 6720, 1, "11.85 cm", "11.85 cm", 0, "4.67 inches"},
      {"wide picture", 8640, 5760, 0, "6.00 inches", "4.00 inches", 1, "15.24 cm"},
  };
  for (const Row& row : rows) {
    // The unit is set before the size is computed, because the shown values are already in that
    // unit.
    gMetafileUnit = row.startUnit;
    m019SetMetafileSource(24, row.width, row.height);
    m019ComputeMetafileSize();
    // The metafile's own size stays in twips whichever unit is shown.
    EXPECT_FLOAT_EQ(gMetafileWidth, row.width) << row.name;
    EXPECT_FLOAT_EQ(gMetafileHeight, row.height) << row.name;
    EXPECT_EQ(m019ShownSizeText(gMetafileShownWidth), row.shownWidth) << row.name;
    EXPECT_EQ(m019ShownSizeText(gMetafileShownHeight), row.shownHeight) << row.name;
    m019ChangeMetafileUnit(row.switchTo);
    EXPECT_EQ(m019ShownSizeText(gMetafileShownWidth), row.switchedWidth) << row.name;
    m019ChangeMetafileUnit(row.startUnit);
    EXPECT_EQ(m019ShownSizeText(gMetafileShownWidth), row.shownWidth) << row.name << ", and back";
    EXPECT_EQ(gMetafileUnit, row.startUnit) << row.name;
  }
}

TEST_F(MetafileExport, FileHasThePlotAndNothingElseIsLeftInTheFolder) {
  // The procedure takes no arguments: the path and the window number reach it through these two
  // globals, which must be set before it runs.
  gOutputFilePath = (folder / "rain.emf").string();
  gMetafileDrawWindowNumber = 24;
  const ProcessingProcedure* run = processingProcedure(opSaveMetafile);
  ASSERT_NE(run, nullptr);
  (*run)();
  EXPECT_EQ(gMetafileExportFailure, "");
  EXPECT_TRUE(plot.sawMetafile);
  EXPECT_EQ(plot.drawnWidth, 6720) << "operation 99 replaces no size pair";
  // An exact match of the listing also catches a partial file left beside the finished one.
  EXPECT_EQ(entries(), std::vector<std::string>{"rain.emf"});
  const std::vector<char> bytes = readBytes(folder / "rain.emf");
  const auto records = emfRecords(bytes);
  ASSERT_FALSE(records.empty());
  const auto header = records.front().at<U_EMRHEADER>(0);
  // The header must state the real file length, so a cut-off write or stray bytes at the end fail
  // here.
  EXPECT_EQ(header.nBytes, bytes.size());
  EXPECT_EQ(header.rclFrame.right, 11880);
  EXPECT_EQ(header.rclFrame.bottom, 11880);
  EXPECT_EQ(ofType(records, U_EMR_EXTTEXTOUTW).size(), 1u);
  EXPECT_EQ(gdi::renderEnhancedMetafile(bytes).size(), QSize(449, 449));
}

TEST_F(MetafileExport, FileThatCannotBeWrittenIsAFailureAndLeavesNothing) {
  struct Row {
    const char* name;
    std::string path;
    std::function<void()> arrange;
    std::string expected;
  };
  // The "gone" folder is never made, so creating the file fails at the start.
  const std::string gone = (folder / "gone" / "rain.emf").string();
  const std::string taken = (folder / "taken.emf").string();
  const Row rows[] = {
      {"folder removed after the check", gone, [] {}, " Cannot create metafile " + gone},
      {"a folder took the name", taken, [&] { fs::create_directories(fs::path(taken) / "inside"); },
       " The metafile could not be written to \"" + taken + "\""},
  };
  gMetafileDrawWindowNumber = 24;
  for (const Row& row : rows) {
    // The obstacle is put in place just before the save; for the second row it is a non-empty
    // folder bearing the file's name.
    row.arrange();
    gOutputFilePath = row.path;
    m009SaveMetafile();
    EXPECT_EQ(gMetafileExportFailure, row.expected) << row.name;
    // The second row leaves its own "taken.emf" folder, so the listing cannot be expected empty;
    // the check looks for the ".mrv" mark of a partial file instead.
    for (const std::string& name : entries())
      EXPECT_EQ(name.find(".mrv"), std::string::npos) << row.name << ": a partial file stayed: " << name;
  }
}

// Esc during the drawing: neither the file nor the clipboard gets half a picture.
TEST_F(MetafileExport, EscapeLeavesNoFileAndTheClipboardAsItWas) {
  plot.escape = true;
  gOutputFilePath = (folder / "rain.emf").string();
  gMetafileDrawWindowNumber = 24;
  m009SaveMetafile();
  EXPECT_EQ(gMetafileExportFailure, " The metafile was not made");
  EXPECT_TRUE(entries().empty());

  // Known text is placed first, so an untouched clipboard can be told from an emptied one.
  QGuiApplication::clipboard()->setText("kept");
  const size_t metafilesBefore = gdi::liveMetafileCount();
  m019MetafileToClipboard(24);
  EXPECT_EQ(gMetafileExportFailure, " The metafile was not made");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  EXPECT_EQ(gdi::liveMetafileCount(), metafilesBefore);
  // The cancel flag is global and would otherwise reach the tests that run later.
  gCancelRequested = 0;
}

// An accepted name leaves its full path, folder and name in globals; a refused one gives a message
// and empties the folder and name.
TEST(SaveNameCheck, VerifyRefusesOrGivesThePathWithTheExtension) {
  const fs::path folder = fs::temp_directory_path() / ("morvane-verify-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "old.emf") << "x";
  const std::string f = folder.string() + "/";
  struct Row {
    const char* name;
    std::string folderShown;
    std::string typed;
    bool accepted;
    std::string result;  // the message, or the verified path
  } rows[] = {
      {"plain name", " " + f + " ", "plot", true, f + "plot.emf"},
      {"extension typed too", f, "plot.emf", true, f + "plot.emf.emf"},
      {"blanks around the name", f, "  plot  ", true, f + "plot.emf"},
      {"folder without its slash", folder.string(), "plot", true, f + "plot.emf"},
      {"no folder", "", "plot", false, " You must specify an existing folder"},
      {"missing folder", f + "nowhere/", "plot", false, " This folder does not exist"},
      {"no name", f, "   ", false, " You must specify a new file name"},
      {"existing file", f, "old", false, " This file already exists"},
  };
  for (const Row& row : rows) {
    // Cleared per row, so a path left by the row before cannot pass for this one's result.
    gOutputFilePath.clear();
    std::string message;
    // The extension is always appended to an accepted name: typing "plot.emf" gives
    // "plot.emf.emf". For "old" the existing old.emf is found only after it is added.
    const bool accepted = verifyNewFileName(row.folderShown, row.typed, ".emf", message);
    EXPECT_EQ(accepted, row.accepted) << row.name;
    if (row.accepted) {
      EXPECT_EQ(message, "") << row.name;
      EXPECT_EQ(gOutputFilePath, row.result) << row.name;
      // The stored folder has one form, without outer blanks and with a closing slash, however it
      // was shown.
      EXPECT_EQ(gNewFileFolder, f) << row.name;
    } else {
      EXPECT_EQ(message, row.result) << row.name;
      // The accepted rows come first, so empty values here mean that a refusal withdrew the
      // earlier verification.
      EXPECT_EQ(gNewFileFolder, "") << row.name;
      EXPECT_EQ(gNewFileName, "") << row.name;
    }
  }
  EXPECT_EQ(fs::directory_iterator(folder)->path().filename(), "old.emf") << "the test write leaves nothing";
  fs::remove_all(folder);
}

// An empty name disables the button whatever else holds. A name and folder equal to the verified
// pair restore the action; otherwise a button already reading "Create" goes back to Verify, and
// one reading "Verify" sends the focus to the name. Folder case counts: "/data/Plots/" is not
// "/data/plots/".
TEST(SaveNameCheck, MovingToAFolderRestoresOrRevokesTheVerification) {
  gNewFileFolder = "/data/plots/";
  gNewFileName = "rain";
  struct Row {
    const char* name;
    std::string typed;
    std::string shown;
    std::string caption;
    VerifyRefresh expected;
  } rows[] = {
      {"empty name", "", "/data/plots/", "Create", VerifyRefresh::DisableButton},
      {"back in the verified folder", "rain", "/data/plots/", "Verify", VerifyRefresh::RestoreAction},
      {"verified elsewhere", "rain", "/data/", "Create", VerifyRefresh::BackToVerify},
      {"never verified here", "rain", "/data/", "Verify", VerifyRefresh::FocusName},
      {"name edited since", "snow", "/data/plots/", "Verify", VerifyRefresh::FocusName},
      {"folder spelled in other case", "rain", "/data/Plots/", "Create", VerifyRefresh::BackToVerify},
  };
  for (const Row& row : rows)
    EXPECT_EQ(refreshVerifyDecision(row.typed, row.shown, row.caption, "Create"), row.expected) << row.name;
}

}  // namespace
