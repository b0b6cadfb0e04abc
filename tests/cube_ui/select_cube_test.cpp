#include <QApplication>
#include <QEnterEvent>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "../support/served_events.h"
#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/ui/form083_save_read_only_cube.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "select_cube_fixture.h"
#include "workspaces/current_sv.h"

namespace {

TEST_F(SelectCubeTest, AClickOpensTheCubeAndW58ShowsIt) {
  const std::string a = writeCube("Sales.CUBE", "first notes");
  const std::string b = writeCube("other.cube", "second notes");
  startSelectCube();
  EXPECT_EQ(form<Form058>().Caption(), " W58  No Cube selected");
  EXPECT_FALSE(form<Form079>().DeleteButton->Enabled());

  clickFile("Sales.CUBE");
  EXPECT_EQ(message(), "");
  EXPECT_EQ(gCubeFilePath, a);
  EXPECT_EQ(gNoCubeOpen, 0);
  EXPECT_EQ(Trim(gControl.CubeFilePath), a);
  EXPECT_EQ(Trim(gControl.CubeFolder), cubes);
  Form058& info = form<Form058>();
  EXPECT_EQ(info.Caption(), " W58  \"Sales.CUBE\"");
  EXPECT_EQ(info.StatusBar1->Caption(), " 3 Records");
  EXPECT_EQ(info.StatusBar2->Caption(), " 1 Measures");
  EXPECT_EQ(info.StatusBar3->Caption(), " 2 Dimensions");
  EXPECT_EQ(info.Notes->Caption(), "first notes");
  EXPECT_TRUE(form<Form079>().DeleteButton->Enabled());

  // The open cube's row reloads nothing: a change held only in memory survives the click.
  gCube.Notes = "in memory only";
  clickFile("Sales.CUBE");
  EXPECT_EQ(gCube.Notes, "in memory only");

  clickFile("other.cube");
  EXPECT_EQ(gCubeFilePath, b);
  EXPECT_EQ(info.Caption(), " W58  \"other.cube\"");
  EXPECT_EQ(info.Notes->Caption(), "second notes");

  gCube.Header.RecordCount = 1234567;
  m007InitForm058();
  EXPECT_EQ(info.StatusBar1->Caption(), " 1,234,567 Records");
}

TEST_F(SelectCubeTest, ARefusedFileKeepsThePreviousCubeCurrent) {
  const std::string a = writeCube("good.CUBE");
  std::ofstream(cubes + "broken.CUBE", std::ios::binary) << "not a cube at all";
  startSelectCube();
  clickFile("good.CUBE");
  clickFile("broken.CUBE");
  EXPECT_EQ(message(), " NOT a Cube File");
  EXPECT_EQ(form<Form013>().MessageBar->ForeColor(), gWarningForeColour);
  EXPECT_EQ(gCubeFilePath, a);
  EXPECT_EQ(gOpenCubeFilePath, a);
  EXPECT_EQ(Trim(gControl.CubeFilePath), a);
}

TEST_F(SelectCubeTest, DeleteAsksAndDeletesOnlyOnConfirmation) {
  const std::string a = writeCube("gone.CUBE");
  startSelectCube();
  clickFile("gone.CUBE");
  Form079& manager = form<Form079>();

  std::string asked, button;
  ModalDriver::script<Form053>(53, [&](Form053& w) {
    asked = w.StatusBar->Caption();
    button = w.DeleteButton->Caption();
    w.NotDeleteButton->click();
  });
  manager.DeleteButton->click();
  EXPECT_EQ(asked, " " + a);
  EXPECT_EQ(button, "&Delete This File");
  EXPECT_TRUE(std::filesystem::exists(a));
  EXPECT_EQ(gCubeFilePath, a);

  ModalDriver::script<Form053>(53, [](Form053& w) { w.DeleteButton->click(); });
  manager.DeleteButton->click();
  EXPECT_FALSE(std::filesystem::exists(a));
  EXPECT_EQ(message(), " \"" + a + "\" deleted");
  EXPECT_EQ(form<Form013>().MessageBar->ForeColor(), gNoticeForeColour);
  EXPECT_EQ(gCubeFilePath, "");
  EXPECT_EQ(gNoCubeOpen, 1);
  EXPECT_EQ(Trim(gControl.CubeFilePath), "");
  EXPECT_EQ(form<Form058>().Caption(), " W58  No Cube selected");
  EXPECT_FALSE(manager.DeleteButton->Enabled());
  EXPECT_FALSE(manager.DeselectButton->Enabled());
  EXPECT_EQ(form<Form013>().StatusBar->Caption(), " " + cubes + " ");
}

// A cube clicked through a link (one in the cubes folder to a cube in a shared folder) is shown and
// stored as the link, is written where the link leads, and Delete deletes the link, not the cube.
TEST_F(SelectCubeTest, ACubeClickedThroughALinkIsShownAndDeletedAsTheLink) {
  const std::string shared = cubes + "shared/";
  std::filesystem::create_directories(shared);
  const std::string real = writeCube("shared/Real.CUBE", "shared notes");
  const std::string link = cubes + "Latest.CUBE";
  std::filesystem::create_symlink("shared/Real.CUBE", link);
  startSelectCube();
  clickFile("Latest.CUBE");
  EXPECT_EQ(message(), "");
  EXPECT_EQ(gCubeFilePath, link);
  EXPECT_EQ(Trim(gControl.CubeFilePath), link);
  EXPECT_EQ(form<Form058>().Caption(), " W58  \"Latest.CUBE\"");
  EXPECT_EQ(form<Form058>().Notes->Caption(), "shared notes");
  gCube.Notes = "stored through the link";
  saveCubeParts({CubePart::Notes});
  EXPECT_EQ(readCubeOnDisk(real).Notes, "stored through the link");

  // The question says that the link alone goes.
  std::string asked, button;
  ModalDriver::script<Form053>(53, [&](Form053& w) {
    asked = w.StatusBar->Caption();
    button = w.DeleteButton->Caption();
    w.DeleteButton->click();
  });
  form<Form079>().DeleteButton->click();
  EXPECT_EQ(asked, " Only the link goes, not the cube it leads to: " + link);
  EXPECT_EQ(button, "&Delete This Link");
  EXPECT_EQ(message(), " \"" + link + "\" deleted");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
  EXPECT_TRUE(std::filesystem::exists(real)) << "the cube behind the link was deleted";
}

// A link among the cubes that leads to no file is left out of W13's list, and its message bar
// says so, naming the link and what it leads to: the user who knows the name looks no further.
TEST_F(SelectCubeTest, ALinkLeftOutOfTheListIsNamedInTheMessageBar) {
  struct Row {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // name, what it names
    const char* message;
  };
  const Row kRows[] = {
      {"a link to a cube that is gone", {{"Old.CUBE", "gone/Old.CUBE"}},
       " \"Old.CUBE\" not listed: a link to \"gone/Old.CUBE\", not there"},
      {"a loop of links", {{"Loop.CUBE", "Loop.CUBE"}}, " \"Loop.CUBE\" not listed: a link in a loop of links"},
      {"three links, one named", {{"A.CUBE", "x/A.CUBE"}, {"B.CUBE", "x/B.CUBE"}, {"C.CUBE", "C.CUBE"}},
       " (+2 more)"},
      {"a link that is no cube's name", {{"notes.txt", "gone.txt"}}, ""},
  };
  writeCube("Kept.CUBE");
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    for (const auto& [name, target] : row.links) std::filesystem::create_symlink(target, cubes + name);
    startSelectCube();
    Form013& w = form<Form013>();
    ASSERT_EQ(w.List1->ListCount(), 1);
    EXPECT_EQ(w.List1->CellText(0, 1), "Kept.CUBE");
    if (*row.message == '\0') {
      EXPECT_EQ(message(), "");
    } else if (row.links.size() == 1) {
      EXPECT_EQ(message(), row.message);
      EXPECT_EQ(w.MessageBar->ForeColor(), gNoticeForeColour);
    } else {
      // The bar names the first the folder lists; the tip begins with the bar's text and names
      // the other two, each whole.
      EXPECT_TRUE(message().ends_with(row.message)) << message();
      const std::string tip = w.MessageBar->ToolTipText();
      EXPECT_EQ(tip.rfind(message().substr(1) + "\n", 0), 0u) << tip;
      for (const std::string said : {"\"A.CUBE\" not listed: a link to \"x/A.CUBE\", not there",
                                     "\"B.CUBE\" not listed: a link to \"x/B.CUBE\", not there",
                                     "\"C.CUBE\" not listed: a link in a loop of links"})
        EXPECT_NE(tip.find(said), std::string::npos) << tip;
    }
    for (const auto& link : row.links) std::filesystem::remove(cubes + link.first);
  }
  // Without such links, nothing is said.
  startSelectCube();
  EXPECT_EQ(message(), "");
}

// W13's list follows its folder when it is shown again: a cube moved out of the folder by another
// program goes from the list, and a link whose cube came back is listed again, whether the user
// comes back to W13 from another window of the program, to the program from another, or to the
// Select Cube SV from another SV.
TEST_F(SelectCubeTest, TheListFollowsItsFolderWhenShownAgain) {
  struct Way {
    const char* name;
    std::function<void()> showAgain;
    bool startsAnew = false;  // the windows made again, their message bars empty
  };
  const Way kWays[] = {
      {"Select Cube left for another SV and started again", [this] {
         for (const int n : {58, 13, 79})
           if (Form* w = FormRegistry::find(n)) w->Unload();
         QCoreApplication::processEvents();
         startSelectCube();
       },
       true},
      {"W13 activated after W58", [] {
         form<Form058>().SetFocus();
         form<Form013>().SetFocus();
       }},
      {"the program brought back to the front", [] {
         form<Form013>().SetFocus();
         emit qApp->applicationStateChanged(Qt::ApplicationInactive);
         emit qApp->applicationStateChanged(Qt::ApplicationActive);
       }},
  };
  const std::string elsewhere = folder + "/elsewhere/";
  std::filesystem::create_directories(elsewhere);
  const auto listed = [] {
    std::string names;
    const ListGrid& list = *form<Form013>().List1;
    for (int r = 0; r < list.ListCount(); ++r) names += (names.empty() ? "" : ", ") + list.CellText(r, 1);
    return names;
  };
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    writeCube("Kept.CUBE");
    writeCube("Moved.CUBE");
    std::filesystem::create_symlink(elsewhere + "Back.CUBE", cubes + "Back.CUBE");
    startSelectCube();
    ASSERT_EQ(listed(), "Kept.CUBE, Moved.CUBE");
    ASSERT_NE(message().find("\"Back.CUBE\" not listed"), std::string::npos) << message();

    std::filesystem::rename(cubes + "Moved.CUBE", elsewhere + "Moved.CUBE");
    std::filesystem::copy_file(cubes + "Kept.CUBE", elsewhere + "Back.CUBE");
    way.showAgain();
    EXPECT_EQ(listed(), "Back.CUBE, Kept.CUBE");
    EXPECT_EQ(message(), "") << "the link listed is still said to be left out";

    // Nothing changed in the folder: the list and its message bar stay as they are.
    form<Form013>().showMessage(" Said before", gNoticeBackColour, gNoticeForeColour);
    way.showAgain();
    EXPECT_EQ(listed(), "Back.CUBE, Kept.CUBE");
    if (!way.startsAnew) {
      EXPECT_EQ(message(), " Said before");
    }

    for (const std::string& gone : {cubes + "Kept.CUBE", cubes + "Back.CUBE", elsewhere + "Moved.CUBE",
                                    elsewhere + "Back.CUBE"})
      std::filesystem::remove(gone);
  }
}

// Select Cube started again in another folder, deeper on the same path, lists that folder's cubes
// alone: nothing of the folder it showed before, nor of the levels above either.
TEST_F(SelectCubeTest, StartedAgainInADeeperFolderListsThatFolderAlone) {
  const auto listed = [] {
    std::string names;
    const ListGrid& list = *form<Form013>().List1;
    for (int r = 0; r < list.ListCount(); ++r) names += (names.empty() ? "" : ", ") + list.CellText(r, 1);
    return names;
  };
  std::filesystem::create_directories(cubes + "deeper");
  writeCube("Upper.CUBE");
  writeCube("deeper/Lower.CUBE");
  std::filesystem::copy_file(cubes + "Upper.CUBE", folder + "/Top.CUBE");
  startSelectCube();
  ASSERT_EQ(listed(), "deeper, Upper.CUBE");

  gControl.CubeFolder = fixedLengthText(cubes + "deeper/", kControlPathLength);
  for (const int n : {58, 13, 79})
    if (Form* w = FormRegistry::find(n)) w->Unload();
  QCoreApplication::processEvents();
  startSelectCube();
  EXPECT_EQ(listed(), "Lower.CUBE");
}

// A file under the journal's name that is not the cube's journal is left where it is, and W13's
// message bar names it, for a cube opened as it is and for one opened through its copy.
struct LeftJournalCase {
  const char* name;
  bool readOnly;
  const char* after;  // what the message bar says after the file's name
};

const LeftJournalCase kLeftJournals[] = {
    {"a cube that can be written", false, ""},
    {"a read-only cube", true, ". No Write Access--Opened as Read-Only"},
};

TEST_F(SelectCubeTest, AFileUnderTheJournalsNameIsNamedInTheMessageBar) {
  for (const LeftJournalCase& c : kLeftJournals) {
    writeCube(std::string(c.name) + ".CUBE");
    std::ofstream(journalPathOf(cubes + c.name + ".CUBE")) << "my notes on this cube\n";
  }
  startSelectCube();
  for (const LeftJournalCase& c : kLeftJournals) {
    SCOPED_TRACE(c.name);
    const std::string journal = journalPathOf(cubes + c.name + ".CUBE");
    if (c.readOnly) gCubeWriteProbe = [](RecordFile&) { return false; };
    clickFile(std::string(c.name) + ".CUBE");
    EXPECT_EQ(message(), leftJournalNotice(journal) + c.after);
    EXPECT_EQ(form<Form013>().MessageBar->ForeColor(), gWarningForeColour);
    EXPECT_TRUE(std::filesystem::exists(journal));
    gCubeWriteProbe = &cubeWriteProbe;
  }
}

// A cube opened through its copy says why in the message bar: the cube may not be written, or its
// folder may not, where every change is prepared beside the cube.
struct ReadOnlyReasonCase {
  const char* name;
  bool folder;  // the folder may not be written, else the cube
};

const ReadOnlyReasonCase kReadOnlyReasons[] = {
    {"a cube that may not be written", false},
    {"a cube in a folder that may not be written", true},
};

TEST_F(SelectCubeTest, AReadOnlyCubeSaysWhyInTheMessageBar) {
  for (const ReadOnlyReasonCase& c : kReadOnlyReasons) writeCube(std::string(c.name) + ".CUBE");
  startSelectCube();
  // The copy of the row before is dismissed when the next cube is clicked, unasked.
  const auto asked = gAskSaveReadOnlyCube;
  gAskSaveReadOnlyCube = [] { return int16_t(1); };
  for (const ReadOnlyReasonCase& c : kReadOnlyReasons) {
    SCOPED_TRACE(c.name);
    if (c.folder) {
      gCubeFolderWriteProbe = [](const std::string&) { return false; };
    } else {
      gCubeWriteProbe = [](RecordFile&) { return false; };
    }
    clickFile(std::string(c.name) + ".CUBE");
    EXPECT_EQ(message(), c.folder ? readOnlyFolderNotice() : readOnlyCubeNotice());
    EXPECT_EQ(form<Form013>().MessageBar->ForeColor(), gWarningForeColour);
    EXPECT_EQ(gReadOnlyCubePath, cubes + c.name + ".CUBE");
    gCubeWriteProbe = &cubeWriteProbe;
    gCubeFolderWriteProbe = &cubeFolderWriteProbe;
  }
  gAskSaveReadOnlyCube = asked;
}

TEST_F(SelectCubeTest, ReadOnlyCubeOpensThroughACopyAndDeselectDismissesIt) {
  const std::string a = writeCube("locked.CUBE");
  gCubeWriteProbe = [](RecordFile&) { return false; };
  startSelectCube();
  clickFile("locked.CUBE");
  EXPECT_EQ(message(), " No Write Access--Opened as Read-Only");
  EXPECT_EQ(gReadOnlyCubePath, a);
  const std::string copy = gCubeFilePath;
  EXPECT_NE(copy, a);
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(Trim(gControl.CubeFilePath), copy);
  EXPECT_EQ(Trim(gControl.CubeFolder), cubes);
  EXPECT_FALSE(form<Form079>().DeleteButton->Enabled());
  EXPECT_TRUE(form<Form079>().DeselectButton->Enabled());
  EXPECT_EQ(form<Form058>().Caption(), " W58  \"locked.CUBE\"");

  // The read-only file's own row counts as the open cube.
  clickFile("locked.CUBE");
  EXPECT_EQ(gCubeFilePath, copy);

  std::string info;
  ModalDriver::script<Form111>(111, [&](Form111& w) {
    info = w.InfoBar->Caption();
    w.NotSaveButton->click();
  });
  form<Form079>().DeselectButton->click();
  EXPECT_EQ(info, " Before another cube can be selected, changes made to this read-only cube "
                  "must be saved or dismissed.");
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_TRUE(std::filesystem::exists(a));
  EXPECT_EQ(gReadOnlyCubePath, "");
  EXPECT_EQ(gNoCubeOpen, 1);
  EXPECT_EQ(message(), " No Cube currently selected");
}

TEST_F(SelectCubeTest, SavingTheCopyThroughW83ThenOpeningTheClickedCube) {
  const std::string locked = writeCube("locked.CUBE", "edited in the copy");
  const std::string next = writeCube("next.CUBE");
  gCubeWriteProbe = [](RecordFile& f) { return f.path().find("locked") == std::string::npos; };
  startSelectCube();
  clickFile("locked.CUBE");
  const std::string copy = gCubeFilePath;

  // Save Copy, then Cancel in W83, then Save Copy again and Create: the nested windows unwind.
  ModalDriver::script<Form111>(111, [](Form111& w) { w.SaveButton->click(); });
  ModalDriver::script<Form083>(83, [](Form083& w) { w.CancelButton->click(); });
  ModalDriver::script<Form111>(111, [](Form111& w) { w.SaveButton->click(); });
  std::string verified;
  ModalDriver::script<Form083>(83, [&](Form083& w) {
    w.Text1->setText("kept");
    w.CreateButton->click();
    verified = w.StatusBar2->Caption();
    w.CreateButton->click();
  });
  clickFile("next.CUBE");
  const std::string saved = gOutputFilePath;
  EXPECT_EQ(std::filesystem::path(saved).filename(), "kept.CUBE");
  EXPECT_EQ(verified, " Save as \"" + saved + "\"");
  EXPECT_TRUE(std::filesystem::exists(saved));
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_EQ(gCubeFilePath, next) << message();
  EXPECT_EQ(gReadOnlyCubePath, "");

  // The saved file is a whole cube with the copy's notes.
  CubeRecord back;
  readCubeFile(RecordFile::open(saved, RecordFile::Access::ReadOnly), back);
  EXPECT_EQ(back.Notes, "edited in the copy");
}

TEST_F(SelectCubeTest, W111NamesTheActionThatLetsGoOfTheCopy) {
  struct Row {
    const char* name;
    int16_t closing;
    SV sv;
    const char* opening;
  };
  const Row rows[] = {
      {"closing", 1, SV::SelectCube, "Before Morvane can be closed, "},
      {"create cube", 0, SV::CreateCube, "Before a new cube can be created, "},
      {"another cube", 0, SV::SelectCube, "Before another cube can be selected, "},
  };
  gReadOnlyCubePath = "/x/locked.CUBE";
  for (const Row& row : rows) {
    gClosingProgram = row.closing;
    setCurrentSV(row.sv);
    ModalDriver::script<Form111>(111, [&](Form111& w) {
      EXPECT_EQ(w.InfoBar->Caption(), std::string(" ") + row.opening +
                                          "changes made to this read-only cube must be saved or "
                                          "dismissed.") << row.name;
      EXPECT_EQ(w.StatusBar->Caption(), " /x/locked.CUBE") << row.name;
      w.NotSaveButton->click();
    });
    EXPECT_EQ(m007AskSaveReadOnlyCube(), 1) << row.name;
  }
  gReadOnlyCubePath.clear();
  gClosingProgram = 0;
  setCurrentSV(SV::SelectCube);
}

}  // namespace

namespace {

TEST_F(SelectCubeTest, AFolderShortcutLightsItsLabelWhileThePointerIsOnIt) {
  startSelectCube();
  Form079& manager = form<Form079>();
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(manager.DesktopButton->widget(), &enter);
  EXPECT_EQ(manager.DesktopLabel->BackColor(), 0x800000);
  EXPECT_EQ(manager.MyCubesLabel->BackColor(), 0x808080);
  QApplication::sendEvent(manager.DesktopButton->widget(), &leave);
  EXPECT_EQ(manager.DesktopLabel->BackColor(), 0x808080);
}

}  // namespace

namespace {

// W13's list follows the folder it shows while it is open, as W1's does: a cube another program
// copies into the folder appears, one it removes or renames goes, and the open cube stays selected.
TEST_F(SelectCubeTest, W13ListsTheCubesCopiedIntoItsFolderWhileOpen) {
  const std::string open = writeCube("Open.CUBE");
  const std::string spare = writeCube("Spare.CUBE");
  startSelectCube();
  clickFile("Open.CUBE");
  ASSERT_EQ(gCubeFilePath, open);
  Form013& w = form<Form013>();
  const auto listed = [&](const std::string& name) {
    for (int r = 0; r < w.List1->ListCount(); ++r)
      if (w.List1->CellText(r, 1) == name) return true;
    return false;
  };
  const struct {
    const char* name;
    std::function<void()> change;  // what the other program does in the folder
    const char* file;
    bool shown;
  } rows[] = {
      {"a cube copied in", [&] { std::filesystem::copy_file(spare, cubes + "Copied.CUBE"); }, "Copied.CUBE", true},
      {"a cube removed", [&] { std::filesystem::remove(spare); }, "Spare.CUBE", false},
      {"a cube renamed: its old name goes",
       [&] { std::filesystem::rename(cubes + "Copied.CUBE", cubes + "Later.CUBE"); }, "Copied.CUBE", false},
      {"a cube renamed: its new name comes", [] {}, "Later.CUBE", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    row.change();
    // The watch tells of the change through the event loop.
    serveEventsUntil([&] { return listed(row.file) == row.shown; });
    EXPECT_EQ(listed(row.file), row.shown);
    ASSERT_GE(w.List1->ListIndex(), 0);
    EXPECT_EQ(w.List1->CellText(w.List1->ListIndex(), 1), "Open.CUBE") << "the open cube stays selected";
    EXPECT_EQ(gCubeFilePath, open);
  }
}

}  // namespace
