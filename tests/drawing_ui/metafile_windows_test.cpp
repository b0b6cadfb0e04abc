// W88 Create Metafile and W37 Create Metafile driven as the user does, through the modal
// driver: the shown size and its units, the clipboard export, the file export with its Verify
// protocol, refusals, the confirmation before replacing a file, and what the control record
// keeps.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "../support/failing_clipboard.h"
#include "../drawing/emf_records.h"
#include "../drawing/test_plot.h"
#include "drawing/ui/form037_create_metafile.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal_driver.h"
#include "platform/gdi/core/device_context.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/modal_stack.h"
#include "shell/screen_metrics.h"
#include "shell/settings_folders.h"
#include "shell/start_values.h"
#include "shell/ui/form052_pending_changes.h"

namespace {
namespace fs = std::filesystem;

// Reads the whole file in binary mode, so no byte is translated. A file that cannot be opened
// gives an empty vector rather than an error, so callers check the content they get.
std::vector<char> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a temporary folder of its own, the test plot registered as window 24, and a
// control record that names that folder and no remembered file. The windows keep their state in
// globals, so SetUp resets what an earlier test may have left.
class MetafileWindows : public testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so no test works on a folder that was
    // not created.
    ASSERT_TRUE(m_dir.isValid());
    // The path ends in a slash: the tests append file names to it directly, and the windows show
    // and store it in this form.
    folder = m_dir.path().toStdString() + "/";
    gdi::installQtGdiServices();
    // 15 twips per pixel is 1440 twips per inch at 96 pixels per inch.
    gTwipsPerPixel = 15.0f;
    m001SetMessageColours();
    gErrorOccurred = 0;
    // The chosen unit outlives the window, and the size test expects its first W88 to start with
    // unit 0, inches.
    gMetafileUnit = 0;
    m005ClearModalForms();
    // The registered row holds pointers to this plot's width and height and a drawing function
    // that captures its address, so it must not outlive the fixture; TearDown takes it out again.
    plot.registerAs();
    // Control record texts are stored at a fixed length, which is why the checks below trim them
    // before comparing.
    gControl.MetafileFolder = fixedLengthText(folder, kControlPathLength);
    gControl.MetafilePath = fixedLengthText("", kControlPathLength);
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
    ModalDriver::clear();
    unregisterMetafilePlot(24);
    unregisterProcessingProcedure(opSaveMetafile);
    // A test may have set a clipboard sink that is a local object of its body. Installing the
    // services again keeps a later test from exporting through a pointer to it, even when the test
    // ended early.
    gdi::installQtGdiServices();
  }
  // Opens W88 from the test plot's Metafile button with `inW88` as the user's part.
  void openW88(std::function<void(Form088&)> inW88) {
    // The script has to be queued before the window opens, because the opening call is modal and
    // returns only after W88 has closed. Whatever a test wants to know about the window must
    // therefore be read inside its part.
    ModalDriver::script<Form088>(88, [inW88](Form088& w) {
      inW88(w);
      // A window left open would keep the modal call from returning; the check allows for a part
      // that has already closed it.
      if (w.isLoaded()) w.CloseButton->click();
    });
    m019OpenMetafileWindow(24, plot.width, plot.height);
  }
  // From W88's File button, with `inW37` as the user's part in W37.
  void openW37(Form088& w88, std::function<void(Form037&)> inW37) {
    // Queued while W88's own script is still running, so W37 opens above W88 and the click below
    // returns when W37 has closed.
    ModalDriver::script<Form037>(37, [inW37](Form037& w) {
      inW37(w);
      // Create closes W37 after writing the file, and one test presses Cancel itself, so Cancel is
      // pressed here only when the window is still there.
      if (w.isLoaded()) w.CancelButton->click();
    });
    w88.FileButton->click();
  }
  // Replaces the whole text in one step: typing "rains" after "rain" leaves "rains", not both
  // names joined.
  static void type(Form037& w, const std::string& name) { w.Text1->setText(name); }

  TestPlot plot;
  std::string folder;

private:
  // Deletes the folder and its files when the fixture is destroyed, which is after TearDown has
  // unloaded the windows.
  QTemporaryDir m_dir;
};

TEST_F(MetafileWindows, SizeIsShownInTheChosenUnitWhichStaysForTheNextOpening) {
  std::vector<std::string> shown;
  openW88([&](Form088& w) {
    EXPECT_EQ(w.Caption(), " W88-M  Create Metafile");
    EXPECT_EQ(gModalFormCount, 1);
    EXPECT_TRUE(w.UnitX(0).Value());
    shown.push_back(w.PlotWidthValue->Caption() + "|" + w.PlotHeightValue->Caption());
    w.UnitX(1).userClicked();
    shown.push_back(w.PlotWidthValue->Caption() + "|" + w.PlotHeightValue->Caption());
    w.UnitX(0).userClicked();
    shown.push_back(w.PlotWidthValue->Caption() + "|" + w.PlotHeightValue->Caption());
    // Leaves centimetres chosen and the window moved, which the second opening below must find
    // again.
    w.UnitX(1).userClicked();
    w.setLeft(1500);
  });
  // 6720 twips / 1440 = 4.667 inches, shown as 4.67; times 2.54 that is 11.853 cm, shown as 11.85.
  // Converting the rounded 4.67 would give 11.86, so the centimetres must come from the twips.
  EXPECT_EQ(shown, (std::vector<std::string>{"4.67 inches|4.67 inches", "11.85 cm|11.85 cm",
                                             "4.67 inches|4.67 inches"}));
  EXPECT_EQ(gModalFormCount, 0);
  EXPECT_EQ(gControl.WindowLeft(88), 1500.0f) << "Close keeps the window's place";

  // 8640 twips are 6 inches or 15.24 cm, and 5760 twips are 4 inches or 10.16 cm. The unequal
  // sides also show up a swap of width and height.
  plot.width = 8640;
  plot.height = 5760;
  openW88([&](Form088& w) {
    EXPECT_TRUE(w.UnitX(1).Value()) << "the unit of the last W88 is preselected";
    EXPECT_EQ(w.PlotWidthValue->Caption(), "15.24 cm");
    EXPECT_EQ(w.PlotHeightValue->Caption(), "10.16 cm");
    EXPECT_EQ(w.Left(), 1500);
  });
}

TEST_F(MetafileWindows, ClipboardButtonReportsWhatReallyHappened) {
  FailingClipboard refusing;
  struct Row {
    const char* name;
    std::string refusal;
    gdi::ClipboardSink* sink;  // nullptr: the system clipboard
    std::string message;
    bool notice;
    // Tells the two refusals apart: the plot's own refusal is asked for before anything is drawn,
    // so the count stays 0, while a clipboard that refuses is met only after the plot was drawn
    // once.
    int draws;
  } rows[] = {
      {"exported", "", nullptr, " Metafile sent to Clipboard", true, 1},
      {"plot refuses", " There are no records to export", nullptr, " There are no records to export", false, 0},
      {"clipboard refuses", "", &refusing, " The Clipboard could not be opened: nothing was copied", false, 1},
  };
  for (const Row& row : rows) {
    // Without this the metafile placed by the first row would still be there and count as placed
    // in the rows after it.
    QGuiApplication::clipboard()->clear();
    if (row.sink) gdi::setClipboardSink(row.sink);
    plot.refusal = row.refusal;
    plot.draws = 0;
    std::string message;
    int32_t back = -1;
    int32_t fore = -1;
    openW88([&](Form088& w) {
      w.ClipboardButton->click();
      message = w.MessageBar->Caption();
      back = w.MessageBar->BackColor();
      fore = w.MessageBar->ForeColor();
      EXPECT_TRUE(w.isLoaded()) << row.name << ": W88 stays open";
    });
    // Puts the normal clipboard sink back before the checks, so that the refusing one serves its
    // own row only.
    gdi::installQtGdiServices();
    EXPECT_EQ(message, row.message) << row.name;
    EXPECT_EQ(back, row.notice ? gNoticeBackColour : gWarningBackColour) << row.name;
    EXPECT_EQ(fore, row.notice ? gNoticeForeColour : gWarningForeColour) << row.name;
    EXPECT_EQ(plot.draws, row.draws) << row.name;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const bool placed = mime && mime->hasFormat("image/emf");
    EXPECT_EQ(placed, row.notice) << row.name;
    // A refusal is reported in the message bar alone and must not leave the program's error state
    // set.
    EXPECT_EQ(gErrorOccurred, 0) << row.name;
  }
}

TEST_F(MetafileWindows, FileIsVerifiedThenCreatedAndRemembered) {
  // Each entry joins the button's caption with what the window shows at that moment, so the
  // comparison at the end checks the whole sequence of Verify and Create at once.
  std::vector<std::string> steps;
  std::string w88Message;
  openW88([&](Form088& w88) {
    openW37(w88, [&](Form037& w) {
      EXPECT_EQ(w.Caption(), " W37-M  Create Metafile");
      EXPECT_EQ(w.StatusBar->Caption(), " " + folder + " ");
      EXPECT_EQ(gModalFormCount, 2);
      EXPECT_TRUE(w.Text1->Enabled());
      EXPECT_FALSE(w.CreateButton->Enabled());
      type(w, "rain");
      steps.push_back(w.CreateButton->Caption() + "|" + std::to_string(w.Text1->BackColor() == gPendingEditColour));
      w.CreateButton->click();  // Verify
      steps.push_back(w.CreateButton->Caption() + "|" + w.StatusBar2->Caption());
      type(w, "rains");  // one character more: the verification no longer holds
      steps.push_back(w.CreateButton->Caption() + "|" + w.StatusBar2->Caption());
      int keyCode = 13;
      w.Text1_KeyDown(keyCode, 0);  // Enter verifies a pending name
      steps.push_back(w.CreateButton->Caption() + "|" + w.StatusBar2->Caption());
      w.CreateButton->click();  // Create
      EXPECT_FALSE(w.isLoaded()) << "W37 closes after writing the file";
    });
    // Read after W37 has closed, since the result of the file export is reported in the bar of W88
    // beneath it.
    w88Message = w88.MessageBar->Caption();
  });
  const std::string path = folder + "rains.emf";
  EXPECT_EQ(steps, (std::vector<std::string>{"Verify|1", "Create| Save as \"" + folder + "rain.emf\"", "Verify|",
                                             "Create| Save as \"" + path + "\""}));
  EXPECT_EQ(w88Message, "\"" + path + "\" created");
  // This name was verified but then changed, so a file here would mean that Verify itself writes.
  EXPECT_FALSE(fs::exists(folder + "rain.emf"));
  const auto records = emfRecords(readBytes(path));
  ASSERT_FALSE(records.empty());
  // The test plot writes one text, its title, so one text record shows that the plot was drawn
  // once into the file.
  EXPECT_EQ(ofType(records, U_EMR_EXTTEXTOUTW).size(), 1u);
  EXPECT_EQ(Trim(gControl.MetafilePath), path);
  EXPECT_EQ(Trim(gControl.MetafileFolder), folder);
  // A created file leaves 2 here; the test of refused names, which ends in Cancel, expects 0.
  EXPECT_EQ(gDialogResult, 2);
  EXPECT_EQ(gModalFormCount, 0);
}

TEST_F(MetafileWindows, VerifyRefusesAndNeverWritesOverAFile) {
  // The temporary stream is closed at the end of this statement, so the file is complete on disk
  // before W37 looks for it. Typing "old" must find it, because the window adds ".emf" to the
  // name.
  std::ofstream(folder + "old.emf") << "keep me";
  struct Row {
    const char* name;
    std::string typed;
    std::string message;
    std::string textAfter;
    std::string saveAs;
    bool createEnabled;
  } rows[] = {
      {"existing name", "old", " This file already exists", "old", "", true},
      {"blanks only", "   ", "", "", " Enter a file name", false},
  };
  for (const Row& row : rows) {
    openW88([&](Form088& w88) {
      openW37(w88, [&](Form037& w) {
        type(w, row.typed);
        // The button is pressed only where typing left it enabled; the expectations that follow
        // describe the state after both steps.
        if (w.CreateButton->Enabled()) w.CreateButton->click();
        EXPECT_EQ(w.MessageBar->Caption(), row.message) << row.name;
        EXPECT_EQ(w.Text1->Text(), row.textAfter) << row.name;
        EXPECT_EQ(w.StatusBar2->Caption(), row.saveAs) << row.name;
        // The caption has to stay at Verify, as it is the Create state in which a press writes the
        // file.
        EXPECT_EQ(w.CreateButton->Caption(), "Verify") << row.name;
        EXPECT_EQ(w.CreateButton->Enabled(), row.createEnabled) << row.name;
      });
      EXPECT_EQ(w88.MessageBar->Caption(), "") << row.name << ": Cancel leaves W88's bar empty";
    });
  }
  EXPECT_EQ(readBytes(folder + "old.emf"), (std::vector<char>{'k', 'e', 'e', 'p', ' ', 'm', 'e'}));
  EXPECT_EQ(gDialogResult, 0);
}

TEST_F(MetafileWindows, FileThatAppearsAfterVerifyIsReplacedOnlyWhenConfirmed) {
  struct Row {
    const char* name;
    int answer;
    bool replaced;
  } rows[] = {{"keep it", vbNo, false}, {"replace it", vbYes, true}};
  for (const Row& row : rows) {
    // The answer is part of the name, so each row has a file of its own and the second does not
    // find the one the first row kept.
    const std::string path = folder + "late-" + std::to_string(row.answer) + ".emf";
    bool stillOpen = false;
    std::string message;
    openW88([&](Form088& w88) {
      openW37(w88, [&](Form037& w) {
        type(w, "late-" + std::to_string(row.answer));
        w.CreateButton->click();  // Verify
        // Written between the two presses: Verify found the name free, so only a second look by
        // Create can notice this file.
        std::ofstream(path) << "another program's";
        // The answer is queued before the click, because the message box is modal and opens inside
        // it.
        ModalDriver::answerMsgBox(row.answer);
        w.CreateButton->click();  // Create
        stillOpen = w.isLoaded();
        if (stillOpen) {
          message = w.MessageBar->Caption();
          EXPECT_EQ(w.CreateButton->Caption(), "Verify") << row.name;
        }
      });
    });
    ASSERT_EQ(ModalDriver::messages().size(), 1u) << row.name;
    // The low three bits of a message box's button value hold the button set; the mask drops the
    // bits for icon and default button.
    EXPECT_EQ(ModalDriver::messages().back().Buttons & 7, vbYesNo) << row.name;
    EXPECT_EQ(stillOpen, !row.replaced) << row.name;
    if (!row.replaced) {
      EXPECT_EQ(message, " This file already exists") << row.name;
    }
    // The kept file holds plain text, which yields no metafile records, so records are found only
    // where the export has replaced it.
    EXPECT_EQ(!emfRecords(readBytes(path)).empty(), row.replaced) << row.name;
    // Also drops the recorded message boxes; otherwise the next row would count two instead of
    // one.
    ModalDriver::clear();
  }
}

TEST_F(MetafileWindows, FolderWalkingAndCancelDecideWhereTheNextOpeningStarts) {
  fs::create_directories(folder + "sub");
  std::ofstream(folder + "notes.txt") << "x";
  // Lies one level down, so it must not appear in the list of the top folder, which is expected to
  // have two rows.
  std::ofstream(folder + "sub/inner.emf") << "x";
  openW88([&](Form088& w88) {
    openW37(w88, [&](Form037& w) {
      ASSERT_EQ(w.List1->ListCount(), 2);  // the folder "sub", then the file
      EXPECT_EQ(w.List1->CellText(0, 1), "sub");
      EXPECT_EQ(w.List1->CellText(1, 1), "notes.txt");
      type(w, "rain");
      w.CreateButton->click();  // verified in the top folder
      w.List1->setListIndex(1);  // a file row: nothing is chosen
      EXPECT_EQ(w.StatusBar->Caption(), " " + folder + " ");
      EXPECT_EQ(w.CreateButton->Caption(), "Create");
      w.List1->setListIndex(0);  // into "sub": the verification does not hold there
      EXPECT_EQ(w.StatusBar->Caption(), " " + folder + "sub/ ");
      EXPECT_EQ(w.CreateButton->Caption(), "Verify");
      EXPECT_EQ(w.StatusBar2->Caption(), "");
      EXPECT_TRUE(w.ResetButton->Enabled());
      w.BackButton->click();  // back in the verified folder: restored without a new check
      EXPECT_EQ(w.CreateButton->Caption(), "Create");
      EXPECT_EQ(w.CreateButton->BackColor(), 0x80FFFF);
      EXPECT_EQ(w.StatusBar2->Caption(), " Save as \"" + folder + "rain.emf\"");
      // Leaves W37 in "sub" before Cancel: the folder reached is remembered for the next opening
      // although no file was created.
      w.List1->setListIndex(0);
      w.CancelButton->click();
    });
  });
  EXPECT_EQ(Trim(gControl.MetafileFolder), folder + "sub/");
  EXPECT_FALSE(fs::exists(folder + "rain.emf"));

  // The remembered file was deleted outside the program: it is forgotten, the folder stays.
  gControl.MetafilePath = fixedLengthText(folder + "deleted.emf", kControlPathLength);
  // Called directly instead of through W88, so no modal script is involved and the test has to
  // unload the form itself.
  m009InitForm037();
  EXPECT_EQ(gMetafilePath, "");
  EXPECT_EQ(Trim(gControl.MetafilePath), "");
  EXPECT_EQ(form<Form037>().StatusBar->Caption(), " " + folder + "sub/ ");
  form<Form037>().Unload();
}

TEST_F(MetafileWindows, MissingRememberedFolderFallsBackToTheDocumentsFolder) {
  gControl.MetafileFolder = fixedLengthText(folder + "vanished/", kControlPathLength);
  m009InitForm037();
  const std::string documents = m029GetUserPersonalFolder() + "/";
  // The fallback replaces both the folder in use and the one in the control record, so the
  // vanished folder is not tried again at the next opening.
  EXPECT_EQ(gMetafileFolder, documents);
  EXPECT_EQ(Trim(gControl.MetafileFolder), documents);
  EXPECT_EQ(form<Form037>().StatusBar->Caption(), " " + documents + " ");
  form<Form037>().Unload();
}

}  // namespace
