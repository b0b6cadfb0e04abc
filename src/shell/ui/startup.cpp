/*
 * Starts the program, picks the cube and SV to open, and closes everything at the end. m001Main
 * takes the single-instance lock, installs the platform hooks and windows, opens the control,
 * palettes and shell files, and only then reads the command line, shows the main window, loads the
 * cube and starts the SV. The global gControl carries choices from one run to the next, and
 * gErrorOccurred tells whether a step failed. A false result ends the start, while a failure in
 * the cube load or the SV start is reported and the program goes on. m001Shutdown lets go of the
 * lock after the files.
 */
#include "shell/ui/startup.h"

#include <QCoreApplication>
#include <memory>
#include <span>

#include "brushing/default_palettes.h"
#include "brushing/palettes_file.h"
#include "brushing/ui/brushing_windows.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/temp_cube.h"
#include "cube/ui/cube_loading_windows.h"
#include "import/ui/import_windows.h"
#include "partitions/partition_defaults.h"
#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/message_box.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/text.h"
#include "platform/system/drives.h"
#include "platform/system/launch.h"
#include "platform/system/single_instance.h"
#include "platform/system/special_folders.h"
#include "plots/quantile/normal_table.h"
#include "plots/scatter/ui/scatter_windows.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/processing_codes.h"
#include "shell/sampling.h"
#include "shell/screen_metrics.h"
#include "shell/settings_folders.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/sv_catalogue.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/main_window.h"
#include "shell/ui/mdiform1_main_window.h"
#include "subsets/record_list.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/subsystem_install.h"
#include "workspaces/ui/sv_lifecycle.h"
#include "workspaces/sv_tables.h"
#include "workspaces/window_roles.h"
#include "platform/runtime/errors.h"

namespace {

// Held for the whole run: a second start finds it taken.
std::unique_ptr<SingleInstanceLock> gInstanceLock;

std::vector<LocatorDrive> platformDrives() {
  std::vector<LocatorDrive> drives;
  for (const Drive& d : driveList()) drives.push_back({d.root, static_cast<int16_t>(d.kind)});
  return drives;
}

// A failure to open one of the three files of the run: the notification, then the end.
bool stopWithErrorWindow() {
  // The report comes before unloadAll, which would close its window as well; the false result goes
  // straight back through m001Main.
  m005ShowForm014();
  FormRegistry::unloadAll();
  return false;
}

// Written to the control record at once, so the next start does not try this cube again; the cube
// folder is kept.
void forgetCube() {
  gCubeFilePath.clear();
  gNoCubeOpen = 1;
  gControl.CubeFilePath = fixedLengthText("", kControlPathLength);
  writeControlRecord();
}

}  // namespace

void m001ReadCommandLineFile(const std::string& path, int16_t& kind, std::string& refusal) {
  gCurrentProcName = "m001ReadCommandLineFile";
  kind = kNoFile;
  refusal.clear();
  if (path.empty()) {
    gCubeFolder = Trim(gControl.CubeFolder);
    gCubeFilePath = Trim(gControl.CubeFilePath);
    return;
  }
  // The length test asks for two characters before the extension: "ab.csv" has 6 and is taken as
  // text, while "a.csv" has 5 and goes to the cube check.
  const std::string last4 = UCase(Right(path, 4));
  if (Len(path) >= 6 && (last4 == ".CSV" || last4 == ".TXT")) {
    if (FileSystem::fileExists(path)) {
      std::string name, folder;
      m004SplitPath(path, name, folder);
      gControl.TextFolder = fixedLengthText(folder, kControlPathLength);
      gControl.TextFilePath = fixedLengthText(path, kControlPathLength);
      writeControlRecord();
    } else {
      refusal = " File not found";
    }
    // A missing text file still counts as one, so m001Main picks CreateCube and shows the refusal;
    // the stored text paths stay unchanged.
    kind = kTextFile;
  } else {
    int16_t status = 0;
    m004CheckCubeFile(path, status, refusal);
    if (status == 0) {
      refusal.clear();
      std::string name, folder;
      m004SplitPath(path, name, folder);
      gCubeFolder = folder;
      gCubeFilePath = path;
      // The record names the new cube before it has been loaded; m001Main puts the previous one
      // back if the load is refused.
      gControl.CubeFolder = fixedLengthText(folder, kControlPathLength);
      gControl.CubeFilePath = fixedLengthText(path, kControlPathLength);
      writeControlRecord();
      kind = kCubeFile;
      return;
    }
  }
  gCubeFolder = Trim(gControl.CubeFolder);
  gCubeFilePath = Trim(gControl.CubeFilePath);
}

std::string commandLineRefusalText(const std::string& path, const std::string& reason) {
  return " Could not open \"" + path + "\":" + reason;
}

void m001SetStartValues() {
  gModalFormCount = 0;
  gKeepSVLayout = 0;
  gUnloadAllowed = 0;
  gArrayWindowStarting = 0;
  gProcessingWindowLeft = 10140;
  gProcessingWindowTop = 90;
}

void installWindows() {
  installCubeLoadingWindows();
  installImportWindows();
  registerProcessingProcedure(opBuildRecordNoArray, &m013RunBuildRecordNoArrayOperation);
  installSubsetWindows();
  installBrushingWindows();
  installScatterWindows();
  installHelpKey();
}

bool m001Main(const std::string& argumentText) {
  gCurrentProcName = "MAIN";
  // Taken before the control, palettes and shell files are opened, so a second copy leaves without
  // touching them.
  gInstanceLock = std::make_unique<SingleInstanceLock>();
  if (!gInstanceLock->tryLock()) {
    MsgBox("You can only run a single copy of Morvane", vbOKOnly, "Morvane");
    return false;
  }
  const std::string commandPath = commandLinePath(argumentText);

  installSubsystems();
  m001ResetHelpWindowRect();
  gTwipsPerPixel = static_cast<float>(Screen::TwipsPerPixelX());
  gdi::installQtGdiServices();
  m005InstallUnhandledErrorHook();
  installWindows();
  gLocatorDriveFinder = &platformDrives;
  gSpecialFolderFinders = {&SpecialFolders::localAppDataFolder, &SpecialFolders::personalFolder,
                           &SpecialFolders::desktopFolder};
  setScreenSizeForNewControlRecord(static_cast<float>(Screen::Width()),
                                   static_cast<float>(Screen::Height()));

  m001SetMessageColours();
  m037InitNormalTable();
  m001InitColourTable();
  m001SetDefaultPalettes();
  gZSliceColour = 0x80FF80;
  m043InitRegionNames();
  m043InitPartColors();
  m001InitTwelveSteps();
  m001InitSixSteps();

  m001OpenControlFile();
  // The open steps report failure through gErrorOccurred, not through a result, so it is tested
  // after each of the three files and a failure ends the start.
  if (gErrorOccurred == 1) return stopWithErrorWindow();

  MDIForm1& main = form<MDIForm1>();
  m001SetSampleSize(gCube.Header.SampleChoice);
  m001RefreshSamplingOptions();

  m018OpenPalettesFile(&m029GetPalettesFilePath);
  if (gErrorOccurred == 1) return stopWithErrorWindow();
  m001BuildSVCatalogue();
  gCurrentSVName = knownSVKeyOrSelectCube(
      gControl.CurrentSVName, std::span<const std::string>(gSVKeys.data(), size_t(gSVCount)));
  if (const SVStartTable* start = findSVStartTable(gCurrentSVName))
    gCurrentSVText = std::string(start->svText);  // for a failure before the SV has started
  m018LoadPaletteLibraries();
  m001OpenShellFile();
  if (gErrorOccurred == 1) return stopWithErrorWindow();
  m017InitWindowTable();

  main.setLeft(static_cast<int>(gControl.MainWindowLeft));
  main.setTop(static_cast<int>(gControl.MainWindowTop));
  {
    SuppressEvents quiet;
    main.setWidth(static_cast<int>(gControl.MainWindowWidth));
    main.setHeight(static_cast<int>(gControl.MainWindowHeight));
    main.setWindowState(gControl.MainWindowState);
  }
  setMainStatusText("");
  m001FillSVList();
  gNoCubeOpen = 0;

  // The cube that was current before: it stays current when the command line's cube fails.
  const std::string previousCubeFolder = Trim(gControl.CubeFolder);
  const std::string previousCubePath = Trim(gControl.CubeFilePath);
  int16_t kind = kNoFile;
  std::string refusal;
  // This call may overwrite both cube fields of gControl, which is why the previous values are
  // copied first.
  m001ReadCommandLineFile(commandPath, kind, refusal);
  if (!refusal.empty()) refusal = commandLineRefusalText(commandPath, refusal);
  m001SetStartValues();
  styleMainWindowButtons();
  main.Show();

  int16_t status = 0;
  std::string message;
  m007LoadCube(status, message);
  // A status above 0 is a refusal with a message, gErrorOccurred an error for the report window;
  // only a refusal leads to a second try with the previous cube. kind falls back to kNoFile so
  // that the SV in that cube's header is not taken below.
  if (kind == kCubeFile && gErrorOccurred == 0 && status > 0) {
    refusal = commandLineRefusalText(commandPath, message);
    kind = kNoFile;
    gCubeFolder = previousCubeFolder;
    gCubeFilePath = previousCubePath;
    gControl.CubeFolder = fixedLengthText(previousCubeFolder, kControlPathLength);
    gControl.CubeFilePath = fixedLengthText(previousCubePath, kControlPathLength);
    writeControlRecord();
    m007LoadCube(status, message);
  }
  // Kept apart from failed, which a failing SV start can set too: only a failed load makes the
  // cube be forgotten at the end.
  const bool loadFailed = gErrorOccurred == 1;
  bool failed = loadFailed;
  if (!loadFailed) {
    // After a second try, status is that of the previous cube, so a refused command line file
    // alone does not forget a cube that still loads.
    if (status > 0) forgetCube();
    if (gCubeFilePath.empty()) gNoCubeOpen = 1;
    m006ShowCurrentCube();
    // A cube from the command line opens in the SV stored in its header, a text file leads to
    // CreateCube, and otherwise the key from the control record stays.
    if (kind == kCubeFile && gNoCubeOpen == 0)
      gCurrentSVName = knownSVKeyOrSelectCube(
          gCube.Header.LastSVName, std::span<const std::string>(gSVKeys.data(), size_t(gSVCount)));
    else if (kind == kTextFile)
      gCurrentSVName = "CreateCube";
    // An SV not built yet (named by an older control file or cube) gives way to Select Cube.
    std::string refusedSV;
    if (findSVStartTable(gCurrentSVName) && !svIsBuilt(gCurrentSVName)) {
      refusedSV = gCurrentSVName;
      gCurrentSVName = "SelectCube";
    }
    // Selecting the row does not switch the SV, so the start is a step of its own, taken once the
    // key is final.
    m001SelectSVInList();
    m003StartCurrentSV();
    failed = gErrorOccurred != 0;
    if (!refusedSV.empty()) showMainMessage(svNotAvailableText(refusedSV));
  }
  if (!refusal.empty()) showMainMessage(refusal);
  if (failed) {
    m005ShowForm014();
    // The report could copy the cube that failed to load; only now is it let go.
    if (loadFailed) forgetCube();
    // The error is cleared and the start still counts as successful: the program stays open,
    // without a cube if the load had failed.
    m005ResetAfterError();
    gErrorOccurred = 0;
    return true;
  }
  if (gFirstRun == 1)
    Launch::openWithDefaultHandler(
        FileSystem::buildPath(SpecialFolders::programFolder(), "README.txt"));
  return true;
}

void m001Shutdown() {
  gCurrentProcName = "m001Shutdown";
  gClosingProgram = 1;
  // Each step has its own guard, so an error in one does not keep the rest from running. The SV
  // closes before the windows are unloaded and the cube is closed, and the control record is
  // written before its file is closed.
  ignoringErrors([] { m007ProcessTempCube(); });
  ignoringErrors([] { m003CloseCurrentSV(); });
  ignoringErrors([] { writeControlRecord(); });
  ignoringErrors([] { closeControlFile(); });
  ignoringErrors([] { FormRegistry::unloadAll(); });
  ignoringErrors([] { m007CloseCube(); });
  ignoringErrors([] { closePalettesFile(); });
  ignoringErrors([] { m001CloseShellFile(); });
  // The next copy of the program may start as soon as this one has let go of its files.
  gInstanceLock.reset();
  QCoreApplication::quit();
}
