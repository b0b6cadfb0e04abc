#include "frame/startup.h"

#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

#include "brushing/default_palettes.h"
#include "brushing/palettes_file.h"
#include "brushing/ui/brushing_windows.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/temp_cube.h"
#include "cube/ui/cube_loading_windows.h"
#include "drawing/ui/drawing_windows.h"
#include "frame/main_window.h"
#include "frame/mdiform1_main_window.h"
#include "import/default_import.h"
#include "import/text_sample.h"
#include "import/ui/import_windows.h"
#include "partitions/partition_defaults.h"
#include "platform/core/events.h"
#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/message_box.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/text.h"
#include "platform/system/drives.h"
#include "platform/system/launch.h"
#include "platform/system/single_instance.h"
#include "platform/system/special_folders.h"
#include "measures/ui/measures_windows.h"
#include "plots/quantile/normal_table.h"
#include "partitions/ui/partition_windows.h"
#include "partitions/ui/diagram_windows.h"
#include "partitions/ui/partition_measures_windows.h"
#include "plots/arrays/ui/arrays_windows.h"
#include "plots/magnify/ui/magnify_windows.h"
#include "plots/sunflower/ui/form084_sunflower_plot.h"
#include "plots/sunflower/ui/sunflower_sv_windows.h"
#include "plots/matrix/ui/matrix_windows.h"
#include "plots/scatter-scatter/ui/scatter_scatter_windows.h"
#include "plots/quantile-scatter/ui/quantile_scatter_windows.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "plots/quantile-arrays/ui/quantile_array_windows.h"
#include "plots/quantile-arrays/ui/form017_sv_manager.h"
#include "plots/quantile-arrays/ui/form113_select_measures.h"
#include "plots/quantile-arrays/ui/form148_values.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "plots/quantile-arrays/ui/form205_box_and_whisker_plots.h"
#include "plots/scatter/ui/scatter_windows.h"
#include "plots/zspace/ui/zspace_windows.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/processing_codes.h"
#include "shell/sampling.h"
#include "shell/screen_metrics.h"
#include "shell/settings_folders.h"
#include "shell/stale_temporary_files.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/sv_catalogue.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/subsystem_install.h"
#include "workspaces/ui/sv_lifecycle.h"
#include "workspaces/ui/workspace_windows.h"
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
  m005ShowForm014();
  FormRegistry::unloadAll();
  return false;
}

void forgetCube() {
  gCubeFilePath.clear();
  gNoCubeOpen = 1;
  gControl.CubeFilePath = controlPathField("");
  writeControlRecord();
}

// The sample data shipped beside the program, from which a first start makes the sample cube.
constexpr const char* kSampleDataFile = "weather.csv";

// Makes the sample cube at `cubePath` from the sample data beside the program, as the run script
// does with the make-cube tool. The build goes through gCube and the import's working values;
// the program's own are as they were afterwards, whatever happened. False when there is no data
// file or the cube could not be made: a first start then simply has no cube.
bool makeSampleCube(const std::string& cubePath) {
  const std::string data = FileSystem::buildPath(SpecialFolders::programFolder(), kSampleDataFile);
  if (!FileSystem::fileExists(data)) return false;
  CubeRecord previous = std::move(gCube);
  const std::string textPath = gTextFilePath;
  bool made = false;
  try {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(cubePath).parent_path(), ec);
    std::string message;
    made = makeCubeFileWithDefaults(data, cubePath, message) == 0;
  } catch (const RuntimeError&) {
  } catch (const std::exception&) {
  }
  gCube = std::move(previous);
  gTextFilePath = textPath;
  m007CopyCubeSettings();
  m007GetSeparationSettings();
  gErrorOccurred = 0;
  return made;
}

// A first start greets the user with the sample cube in My Cubes, made now when it is not there
// yet; the new record is then made again, so that it starts in the sample's scatter plot. Without
// the sample the program starts with no cube and says nothing: no cube was ever asked for.
void takeSampleCubeOnFirstStart() {
  const std::string sample = Trim(gControl.CubeFilePath);
  if (sample.empty() || FileSystem::fileExists(sample)) return;
  if (makeSampleCube(sample))
    setNewControlRecord();
  else
    gControl.CubeFilePath = controlPathField("");
  ignoringErrors([] { writeControlRecord(); });
}

// The window rectangles of the control file as the screen can show them; what the file held is
// replaced at the next write.
void fitControlRectanglesToScreen() {
  const Screen::Area screen = Screen::AvailableArea();
  const Screen::Area inside = Screen::FrameInsideArea();
  ControlRecord& c = gControl;
  fitRectangleToArea(c.MainWindowLeft, c.MainWindowTop, c.MainWindowWidth, c.MainWindowHeight, screen);
  for (int32_t slot = 1; slot <= kWindowSlotCount; ++slot)
    fitRectangleToArea(c.WindowLeft(slot), c.WindowTop(slot), c.WindowWidth(slot), c.WindowHeight(slot), inside);
  fitRectangleToArea(c.ActiveSubsetWindowLeft, c.ActiveSubsetWindowTop, c.ActiveSubsetWindowWidth,
                     c.ActiveSubsetWindowHeight, inside);
  fitRectangleToArea(c.SubsetDefinitionWindowLeft, c.SubsetDefinitionWindowTop, c.SubsetDefinitionWindowWidth,
                     c.SubsetDefinitionWindowHeight, inside);
}

// Files that runs killed in the middle of a save or with a read-only copy open left behind, as
// their list records them. Says nothing unless one cannot be removed: then one line for the
// message bar, naming the first.
std::vector<std::string> removeLeftoversOfKilledRuns() {
  std::vector<std::string> failures;
  try {
    const std::string temporaryCubes = std::filesystem::path(m029GetTempFilePath("x")).parent_path().string();
    failures = removeRecordedTemporaryFiles(temporaryFolderListPath(), temporaryCubes);
  } catch (const RuntimeError&) {
    // Without a settings folder there is no list, and nothing to remove.
  }
  if (failures.empty()) return {};
  std::string notice = " Could not remove a temporary file left by an earlier run: " + failures.front();
  if (failures.size() > 1) notice += " (and " + std::to_string(failures.size() - 1) + " more)";
  return {notice};
}

// Starts the current SV as a click in the SV list does: an error it raises reaches the error
// reporter, which shows it and resets the program to the Select Cube SV, instead of ending the
// program. False when the start failed and was reported so, by the error it raised or by one of
// its operations (a drawing under the Processing window reports its own failure): the error exit
// of the start would only report it a second time.
bool startCurrentSVAsAnEvent() {
  const int reportedBefore = m005ReportedErrorCount();
  bool started = false;
  try {
    fireEvent(std::function<void()>([&] {
      m003StartCurrentSV();
      started = true;
    }));
  } catch (const OperationAbandoned&) {
    // The step that gave up has reported its failure itself.
  }
  return started && m005ReportedErrorCount() == reportedBefore;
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
  const std::string last4 = UCase(Right(path, 4));
  if (Len(path) >= 6 && (last4 == ".CSV" || last4 == ".TXT")) {
    // The file is read before its path is stored: one that cannot be read (a pipe, a device, a
    // header line without end) is refused now, and no later start reads it again.
    int16_t status = 0;
    std::string message;
    m002ReadTextRecords(path, status, message);
    if (status == 0) {
      std::string name, folder;
      m004SplitPath(path, name, folder);
      gControl.TextFolder = controlPathField(folder);
      gControl.TextFilePath = controlPathField(path);
      writeControlRecord();
    } else {
      refusal = status == 1 ? std::string(" File not found") : withoutTextFileNamed(message, path);
    }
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
      gControl.CubeFolder = controlPathField(folder);
      gControl.CubeFilePath = controlPathField(path);
      writeControlRecord();
      kind = kCubeFile;
      return;
    }
  }
  gCubeFolder = Trim(gControl.CubeFolder);
  gCubeFilePath = Trim(gControl.CubeFilePath);
}

std::string instanceLockFailureText(const SingleInstanceLock& lock) {
  const std::string file = std::filesystem::path(lock.path()).filename().string();
  return "Morvane cannot start: it could not make its lock file \"" + file + "\" in the folder \"" + lock.folder() +
         "\" (" + lock.failure() + ").";
}

std::string commandLineRefusalText(const std::string& path, const std::string& reason) {
  return " Could not open \"" + path + "\":" + reason;
}

std::string notRememberedText(const std::string& reason) {
  return " Not remembered for the next start:" + reason;
}

void m001SetStartValues() {
  gModalFormCount = 0;
  gKeepSVLayout = 0;
  gUnloadAllowed = 0;
  gArrayWindowStarting = 0;
  gProcessingWindowLeft = 10140;
  gProcessingWindowTop = 90;
}

void installErrorRestart() {
  setRestartAfterErrorHook([] {
    forgetMainMessageOfAStore();
    setCurrentSV(SV::SelectCube);
    m003StartSelectCubeSV();
    SuppressEvents quiet;
    selectCurrentSVInList();
  });
  // Another program's change of the cube taken from the file: the SV the user is in starts again
  // on it, as a start on the file would show it.
  setRestartShowingCubeHook([](const std::string& notice) {
    // A cube closed by the store (it went from its place) leaves Select Cube to start.
    if (gCurrentSV == SV::None || gNoCubeOpen != 0) setCurrentSV(SV::SelectCube);
    if (!startCurrentSVAsAnEvent()) return;
    {
      SuppressEvents quiet;
      selectCurrentSVInList();
    }
    showMainMessageAboutAStore(notice);
  });
  gCubeChangeStored = &forgetMainMessageOfAnEarlierStore;
  gCubeStoredWithoutExchange = &showMainMessageAboutAStore;
}

void installWindows() {
  installWorkspaceWindows();
  installDrawingWindows();
  installCubeLoadingWindows();
  installImportWindows();
  installSubsetWindows();
  installBrushingWindows();
  installScatterWindows();
  installArraysWindows();
  installZSpaceWindows();
  installMatrixWindows();
  installScatterScatterWindows();
  installQuantileScatterWindows();
  installQuantileWindows();
  installQuantileArrayWindows();
  installMagnificationWindows();
  installSunflowerWindows();
  installSunflowerSVWindows();
  installMeasuresWindows();
  installPartitionWindows();
  installPartitionMeasuresWindows();
  installDiagramWindows();
  installHelpKey();
  // An SV step whose procedure nobody installed would be skipped without a word: stop here.
  requireSVProcedures();
}

bool m001Main(const std::string& argumentText) {
  gCurrentProcName = "MAIN";
  gSpecialFolderFinders = {&SpecialFolders::localAppDataFolder, &SpecialFolders::personalFolder,
                           &SpecialFolders::desktopFolder};
  gInstanceLock = std::make_unique<SingleInstanceLock>(kInstanceLockName, instanceLockFolder());
  switch (gInstanceLock->tryLock()) {
  case SingleInstanceLock::State::Held:
    break;
  case SingleInstanceLock::State::HeldByAnother:
    MsgBox("You can only run a single copy of Morvane", vbOKOnly, "Morvane");
    return false;
  case SingleInstanceLock::State::CannotBeMade:
    // Without the lock a second copy could write the same settings files at the same time.
    MsgBox(instanceLockFailureText(*gInstanceLock), vbOKOnly, "Morvane");
    return false;
  }
  // A file named on the command line is the one the user's shell meant, in the folder the
  // program was started from; its full path names it still when read back from another folder.
  const std::string commandPath = FileSystem::fullPath(commandLinePath(argumentText));

  installSubsystems();
  installTemporaryFileRecords();
  m001ResetHelpWindowRect();
  gTwipsPerPixel = static_cast<float>(Screen::TwipsPerPixelX());
  gdi::installQtGdiServices();
  m005InstallUnhandledErrorHook();
  installErrorRestart();
  installFrameCalls();
  installWindows();
  gLocatorDriveFinder = &platformDrives;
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
  if (gErrorOccurred == 1) return stopWithErrorWindow();
  const std::string relativeCubePath = forgetRelativeControlPaths(gControl);
  if (gFirstRun == 1) takeSampleCubeOnFirstStart();
  fitControlRectanglesToScreen();
  std::vector<std::string> startNotices = removeLeftoversOfKilledRuns();

  MDIForm1& main = form<MDIForm1>();
  m001SetSampleSize(gCube.Header.SampleChoice);
  m001RefreshSamplingOptions();

  m018OpenPalettesFile(&m029GetPalettesFilePath);
  if (gErrorOccurred == 1) return stopWithErrorWindow();
  m001BuildSVCatalogue();
  setCurrentSV(svOfKey(knownSVKeyOrSelectCube(
      gControl.CurrentSVName, std::span<const std::string>(gSVKeys.data(), size_t(gSVCount)))));
  if (const SVStartTable* start = findSVStartTable(gCurrentSV))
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
  m001ReadCommandLineFile(commandPath, kind, refusal);
  if (!refusal.empty()) refusal = commandLineRefusalText(commandPath, refusal);
  // A file opened now whose path the control file cannot keep as it is: the next start will
  // not open it again, and the user learns that now rather than then.
  if (refusal.empty() && kind != kNoFile) {
    const std::string reason = controlPathNotStoredReason(commandPath);
    if (!reason.empty()) startNotices.insert(startNotices.begin(), notRememberedText(reason));
  }
  // Every refusal but that of a text file is about a cube, and goes once another cube is current.
  const bool refusalAboutText = !refusal.empty() && kind == kTextFile;
  // The stored cube whose path named no folder is not opened: the user learns why it is gone.
  if (refusal.empty() && kind != kCubeFile && !relativeCubePath.empty())
    refusal = commandLineRefusalText(relativeCubePath, " Not a full path");
  m001SetStartValues();
  styleMainWindowButtons();
  main.Show();

  int16_t status = 0;
  std::string message;
  const std::string cubeAsked = gCubeFilePath;
  m007LoadCube(status, message);
  if (kind == kCubeFile && gErrorOccurred == 0 && status > 0) {
    refusal = commandLineRefusalText(commandPath, message);
    kind = kNoFile;
    gCubeFolder = previousCubeFolder;
    gCubeFilePath = previousCubePath;
    gControl.CubeFolder = controlPathField(previousCubeFolder);
    gControl.CubeFilePath = controlPathField(previousCubePath);
    writeControlRecord();
    m007LoadCube(status, message);
  }
  // A cube whose last change was cut off opened as it was before it: the user learns so first.
  if (gCubeWasRestored == 1) startNotices.insert(startNotices.begin(), restoredCubeNotice());
  if (!gCubeJournalLeftAlone.empty()) startNotices.insert(startNotices.begin(), leftJournalNotice(gCubeJournalLeftAlone));
  if (!gCubeJournalOfReplacedFile.empty())
    startNotices.insert(startNotices.begin(), replacedJournalNotice(gCubeJournalOfReplacedFile));
  // A cube opened through its copy says so, and why (the cube or its folder may not be written),
  // after what its journal told, as W13 says it.
  if (status < 0 && gErrorOccurred == 0 && !message.empty()) {
    const bool journalTold =
        gCubeWasRestored == 1 || !gCubeJournalLeftAlone.empty() || !gCubeJournalOfReplacedFile.empty();
    if (journalTold) {
      startNotices.front() += "." + message;
    } else {
      startNotices.insert(startNotices.begin(), message);
    }
  }
  const bool loadFailed = gErrorOccurred == 1;
  bool failed = loadFailed;
  if (!loadFailed) {
    // A cube that cannot be opened (not a cube, a later release, no access) is not opened, and
    // the user learns why rather than finding no cube.
    if (status > 0 && !message.empty() && refusal.empty())
      refusal = commandLineRefusalText(cubeAsked, message);
    if (status > 0) forgetCube();
    if (gCubeFilePath.empty()) gNoCubeOpen = 1;
    m006ShowCurrentCube();
    if (kind == kCubeFile && gNoCubeOpen == 0)
      setCurrentSV(lastSVOfCube());
    else if (kind == kTextFile)
      setCurrentSV(SV::CreateCube);
    m001SelectSVInList();
    if (!startCurrentSVAsAnEvent()) {
      gErrorOccurred = 0;
      return true;
    }
    failed = gErrorOccurred != 0;
    if (!failed && !startNotices.empty()) showMainMessage(startNotices.front());
  }
  if (!refusal.empty()) {
    if (refusalAboutText)
      showMainMessage(refusal);
    else
      showMainMessageAboutCube(refusal);
  }
  if (failed) {
    m005ShowForm014();
    // The report could copy the cube that failed to load; only now is it let go.
    if (loadFailed) forgetCube();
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
