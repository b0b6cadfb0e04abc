#include "cube/ui/cube_loading_windows.h"

#include <QCoreApplication>
#include <array>
#include <filesystem>
#include <initializer_list>

#include "conversion/release_conversion.h"
#include "cube/cube_events.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/open_cube.h"
#include "cube/temp_cube.h"
#include "cube/ui/cube_windows.h"
#include "cube/ui/form002_select_cube_file_for_importing_subsets.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form009_dimensions.h"
#include "cube/ui/form010_values.h"
#include "cube/ui/form013_select_cube_file.h"
#include "cube/ui/form016_cube_notes.h"
#include "cube/ui/form035_selected_record.h"
#include "cube/ui/form055_select_subsets_for_import.h"
#include "cube/ui/form057_units.h"
#include "cube/ui/form058_cube_information.h"
#include "cube/ui/form074_slide_notes.h"
#include "cube/ui/form079_select_cube_sv_manager.h"
#include "cube/ui/form083_save_read_only_cube.h"
#include "cube/ui/form111_save_read_only_copy.h"
#include "cube/ui/form128_slide_notes.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/message_box.h"
#include "shell/ui/error_reporter.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/frame_calls.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/window_catalogue.h"

namespace {
// After the cube was closed: W13 shows no cube selected, the cube windows and the main window's
// cube line are emptied.
void afterCloseCube() {
  if (Form013* w = FormRegistry::findType<Form013>()) {
    LocatorWindow grid = w->locator();
    std::string none;
    m004InitLocator02(grid, none);
  }
  m007RefreshCubeWindows();
  m006ShowCurrentCube();
}

}  // namespace

void m007StartReadCube() {
  gCurrentProcName = "m007StartReadCube";
  // The Active Subset and Brush window keeps its place in the control record across the load.
  if (controlFileIsOpen()) writeControlRecord();
  // The read runs under the Processing window, which the user does not see for it.
  m001ShowProcessing(opReadCube, false);
}

void startWholeCubeWrite() {
  // A long operation that shows its progress already (the Processing window, or a window that
  // shows it in bars of its own with its buttons off) takes the write as one more step.
  if (processingPanelSinkInstalled()) return lockedWriteWholeCube();
  m001ShowProcessing(opWriteWholeCube);
  // A write is never stopped halfway; an Esc pressed while its window was up must not stop the
  // next operation, some of which read the flag without clearing it first.
  gCancelRequested = 0;
}

namespace {
bool askWhetherToWriteOver(const std::string& path, const CubeMerge& merge);

// The question of a store that finds the cube changed by another program in a way it cannot merge:
// what the other program changed, and where both changed one field, each one's value. Yes loses
// the other program's work (where both changed one thing each its own way and nothing else stands
// in the way, only its side of those), so an Enter still held from the typing answers No.
bool askWriteOverChangedCube(const std::string& path, const CubeMerge& merge) {
  // The main window's line names the store the question is about while it waits, not a store of
  // the other's taken in before; after a Yes nothing of the other's is left to name.
  showMainNoticeOfTheFile(questionWaitingText(merge));
  const bool yes = askWhetherToWriteOver(path, merge);
  if (yes) showMainNoticeOfTheFile("");
  return yes;
}

bool askWhetherToWriteOver(const std::string& path, const CubeMerge& merge) {
  // The damage is this program's: its write went on into what another program wrote meanwhile.
  if (merge.damagedByThisWrite)
    return MsgBox(" The cube \"" + path +
                      "\" was written by another program while this one stored your change in it, and it was damaged "
                      "by this program's write, which went on into what the other wrote (a part of your change, or "
                      "the cut of its end)" +
                      (merge.noCube ? std::string(": it no longer reads as a cube.") : std::string(".")) +
                      "\n\nWrite the cube as this program holds it over the file, losing what the other program "
                      "wrote? No leaves the file as it is, without your change, and " +
                      (merge.noCube ? "closes the cube." : "the windows then show the cube as the file holds it."),
                  vbYesNo | vbQuestion | vbDefaultButton2, "Morvane") == vbYes;
  if (merge.noCube)
    return MsgBox(" The cube \"" + path +
                      "\" was changed by another program after this one read it, and it no longer reads as a cube "
                      "(written over in part, cut short or emptied; the other program may still be writing it)."
                      "\n\nWrite the cube as this program holds it over the file, losing what the other program "
                      "wrote? No leaves the file as it is, without your change, and closes the cube.",
                  vbYesNo | vbQuestion | vbDefaultButton2, "Morvane") == vbYes;
  std::string text = " The cube \"" + path + "\" was changed by another program after this one read it";
  if (merge.theirChanges.empty()) {
    text += ", in a way this program cannot tell apart from your change.";
  } else {
    text += ":";
    for (const std::string& line : merge.theirChanges) text += "\n - " + line;
  }
  if (!merge.conflicts.empty()) {
    text += "\n\nIt changed what your change changes:";
    for (const std::string& line : merge.conflicts) text += "\n - " + line;
  } else if (merge.anotherCube) {
    text += "\n\nYour change cannot be added to it: the file holds another cube put in its place (made at another "
            "time, or of other records).";
  } else if (merge.theirLayoutChanged || merge.mineLayoutChanged) {
    text += "\n\nYour change cannot be added to it: measures, subsets, slides or records were added or removed by "
            "both programs, or where your change lies.";
  }
  if (merge.yesKeepsTheirOtherChanges)
    text += "\n\nStore your change over the file's where both changed one thing, keeping the other program's other "
            "changes? Yes keeps this program's side of each of these and drops the file's, and keeps the rest of what "
            "the other program changed beside your change. No keeps the file as it is, without your change, and the "
            "windows then show the cube as the file holds it.";
  else
    text += "\n\nWrite the cube as this program holds it over the file, losing the other program's changes? No keeps "
            "the file as it is, without your change, and the windows then show the cube as the file holds it.";
  return MsgBox(text, vbYesNo | vbQuestion | vbDefaultButton2, "Morvane") == vbYes;
}
}  // namespace

void m007StartConversionStep(int16_t operation) {
  // Like the read, a conversion step runs under the Processing window, off the screen.
  m001ShowProcessing(operation, false);
}

namespace {
// What became of the cube's file, in the question's words.
std::string whatBecameOf(const std::string& path, const CubeWhereabouts& where) {
  const std::string now = "\"" + where.nowAt + "\"";
  switch (where.known) {
    case CubeWhereabouts::Known::MovedTo: {
      std::error_code error;
      const std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::path(path).parent_path(), error);
      if (!error && std::filesystem::path(where.nowAt).parent_path() == folder)
        return "another program renamed it in its folder, to " + now + ".";
      return "another program moved it to " + now + ".";
    }
    case CubeWhereabouts::Known::OutOfSight:
      return "another program moved it where this program cannot follow it.";
    case CubeWhereabouts::Known::SameCubeAt:
      return "the file this program read was deleted or written anew, and the one cube made at the same time lies in "
             "its folder as " + now + " (another program may have stored it anew and then renamed it).";
    case CubeWhereabouts::Known::Deleted:
      break;
  }
  return "another program deleted it, or stored it anew and then moved it where this program cannot follow it.";
}
}  // namespace

// Yes makes a second cube where one was moved from, so an Enter still held from the typing
// answers No.
bool askStoreMovedAwayCube(const std::string& path, const CubeWhereabouts& where) {
  return MsgBox(" The cube \"" + path + "\" is no longer there: " + whatBecameOf(path, where) +
                    "\n\nStore the cube as this program holds it, with your change, as a new cube \"" + path +
                    "\"? No stores nothing and closes the cube" +
                    (where.nowAt.empty() ? "." : ": open \"" + where.nowAt + "\" to go on with the cube where it is now."),
                vbYesNo | vbQuestion | vbDefaultButton2, "Morvane") == vbYes;
}

void registerSelectCubeSVProcedures() {
  installSVProcedure(SVProc::m007InitForm079, &m007InitForm079);
  installSVProcedure(SVProc::m007StartUpForm013, &m007StartUpForm013);
  installSVProcedure(SVProc::m007InitForm009, &m007InitForm009);
  installSVProcedure(SVProc::m007InitForm010, &m007InitForm010);
  installSVProcedure(SVProc::m007InitForm008, &m007InitForm008);
  installSVProcedure(SVProc::m007InitForm058, &m007InitForm058);
}

std::span<const WindowCatalogueRow> cubeWindowRows() {
  static constexpr std::array kRows = {
      WindowCatalogueRow{2, &loadWindowForm<Form002>},
      WindowCatalogueRow{8, &loadWindowForm<Form008>},
      WindowCatalogueRow{9, &loadWindowForm<Form009>},
      WindowCatalogueRow{10, &loadWindowForm<Form010>},
      WindowCatalogueRow{13, &loadWindowForm<Form013>},
      WindowCatalogueRow{16, &loadWindowForm<Form016>},
      WindowCatalogueRow{35, &loadWindowForm<Form035>},
      WindowCatalogueRow{55, &loadWindowForm<Form055>},
      WindowCatalogueRow{57, &loadWindowForm<Form057>},
      WindowCatalogueRow{58, &loadWindowForm<Form058>},
      WindowCatalogueRow{74, &loadWindowForm<Form074>},
      WindowCatalogueRow{79, &loadWindowForm<Form079>},
      WindowCatalogueRow{83, &loadWindowForm<Form083>},
      WindowCatalogueRow{111, &loadWindowForm<Form111>},
      WindowCatalogueRow{128, &loadWindowForm<Form128>},
  };
  return kRows;
}

void installCubeLoadingWindows() {
  addWindows(cubeWindowRows());
  registerProcessingProcedure(opReadCube, [] { m007LockedReadCube(); });
  gStartReadCube = &m007StartReadCube;
  registerProcessingProcedure(opWriteWholeCube, [] {
    std::string last, folder;
    m004SplitPath(gCubeFilePath, last, folder);  // as chosen: a link keeps its name
    m001SetProcessingTitle(" Write Cube \"" + last + "\"");
    lockedWriteWholeCube();
  });
  gStartWholeCubeWrite = &startWholeCubeWrite;
  gAskWriteOverChangedCube = &askWriteOverChangedCube;
  gCubeFollowedFile = &remakeWindowsShowingCube;
  gAskStoreMovedAwayCube = &askStoreMovedAwayCube;
  registerProcessingProcedure(opConvert22To23, [] { m026LockedConvert22To23(); });
  registerProcessingProcedure(opConvert23To31, [] { m032LockedConvert23To31(); });
  registerProcessingProcedure(opConvert31To32, [] { m039LockedConvert31To32(); });
  registerProcessingProcedure(opConvert32To33, [] { m042LockedConvert32To33(); });
  gRunConversionOperation = &m007StartConversionStep;
  gAskSaveReadOnlyCube = &m007AskSaveReadOnlyCube;
  gAfterCloseCube = &afterCloseCube;
  // The wait comes before the read's Processing window: the main window's bar says it, painted
  // at once, while no input is taken.
  gCubeOpenWaiting = [](const std::string& text) {
    showMainMessage(text);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  registerSelectCubeSVProcedures();
  for (void (*listed)(const CubeRecord&) :
       {&listMeasuresInForm008, &listDimensionsInForm009, &listValuesInForm010, &listNotesInForm074, &listNotesInForm128}) {
    CubeEventHooks lists;
    lists.elementsListed = listed;
    addCubeEventHooks(lists);
  }
  installSVProcedure(SVProc::m007InitForm074, [] { m007InitForm074(); });
}
