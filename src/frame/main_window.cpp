/*
 * Fills the SV list, switches from one SV to another, brings the sampling window up to date and
 * writes the main window's status line. SVs are counted from 1 in the catalogue and from 0 in the
 * list, so each crossing between the two shifts by one. Code that sets a selection does so under
 * SuppressEvents, because a click handler would otherwise take it for the user's choice. Other
 * windows reach the small display functions through the table that installFrameCalls() hands over;
 * these look the main window up at each call and do nothing when it is not loaded.
 */
#include "cube/cube_state.h"
#include "frame/main_window.h"

#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "frame/mdiform1_main_window.h"
#include "platform/controls/check_box.h"
#include "platform/controls/control_array.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/sampling_choices.h"
#include "shell/suppress_events.h"
#include "shell/sv_catalogue.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/frame_calls.h"
#include "subsets/subset_choices.h"
#include "workspaces/ui/form091_sampling_options.h"
#include "workspaces/ui/sv_lifecycle.h"


MDIForm1* mainWindowIfLoaded() { return FormRegistry::findType<MDIForm1>(); }

void m001FillSVList() {
  gCurrentProcName = "m001FillSVList";
  // The catalogue comes first: the row count, names and colours read below depend on it.
  m001BuildSVCatalogue();
  MDIForm1& w = form<MDIForm1>();
  ListGrid& list = *w.List1;
  list.setRedraw(false);
  list.Clear();
  // Stays -1 when the current SV has no row in the catalogue; the list is then left without a
  // selection being set.
  int currentRow = -1;
  for (int16_t row = 1; row <= gSVCount; ++row) {
    list.AddItem(gSVDisplayNames(row));
    if (row == svCatalogueRow(gCurrentSV)) currentRow = row - 1;
  }
  list.setColumns(1);
  list.setColWidth(0, 1860);
  if (currentRow >= 0) {
    // List1_Click returns at once while events are suppressed; without this, filling the list
    // would start a switch of SV.
    SuppressEvents quiet;
    list.setListIndex(currentRow);
  }
  for (int16_t row = 1; row <= gSVCount; ++row) list.setRowBackColor(row - 1, svListBandColour(row));
  list.setRowHeight(210);
  // 210 twips a row plus 15: 26 rows give 5475, the height buildLeftPanel() first gave the list.
  list.setHeight(gSVCount * 210 + 15);
  list.setTopIndex(0);
  list.setRedraw(true);
}

static void mainWindowSelectSVInList() {
  gCurrentProcName = "m001SelectSVInList";
  MDIForm1* w = mainWindowIfLoaded();
  if (!w) return;
  const int16_t row = svCatalogueRow(gCurrentSV);
  // Catalogue row 5 is list index 4; row 0, an SV not found, falls back to the first entry.
  const int index = row == 0 ? 0 : row - 1;
  // Also covers a list not filled yet, where even index 0 is out of range.
  if (index >= w->List1->ListCount()) return;
  {
    SuppressEvents quiet;
    w->List1->setListIndex(index);
  }
  w->List1->setTopIndex(0);
}

// List1_Click calls this to put the highlight back when a pending text stops the switch.
void selectCurrentSVInList() { m001SelectSVInList(); }

void m001SwitchSV(int16_t& row) {
  gCurrentProcName = "m001SwitchSV";
  // An out-of-range row leaves the current SV open and the control record untouched.
  if (row < 1 || row > gSVCount) return;
  const SV chosen = svOfCatalogueRow(row);
  std::string takenFromFile;
  try {
    m003CloseCurrentSV();
  } catch (const CubeTakenFromFile& taken) {
    // A store of the close (Partition Measures keeps its diagram as it goes) that had nothing of
    // this program's to store found another program's subsets or measures added or removed: the
    // cube in memory is the file's now. The click asked for another SV and gets it, started on
    // that cube and saying what came in, in place of the SV left made again. The close goes on
    // where the store broke it off; its further stores find nothing to store.
    if (gNoCubeOpen == 1) throw;
    // Kept until the new SV has started, since the notice is to stand beside the windows it
    // explains.
    takenFromFile = taken.Description;
    m003CloseCurrentSV();
  }
  setCurrentSV(chosen);
  // Written before the start, so the record already names the chosen SV if starting it throws.
  gControl.CurrentSVName = fixedLengthText(currentSVKey(), kControlSVNameLength);
  writeControlRecord();
  m003StartCurrentSV();
  if (!takenFromFile.empty()) showMainNoticeOfTheFile(takenFromFile);
}

static void mainWindowRefreshSamplingOptions() {
  gCurrentProcName = "m001RefreshSamplingOptions";
  Form091& options = form<Form091>();
  m001StyleButton5(*options.CloseButton);
  m001StyleButton6(*options.HelpButton);
  // A choice without an option button leaves the selection as it was.
  if (options.CX.exists(sampleChoice())) {
    SuppressEvents quiet;
    options.CX(sampleChoice()).setValue(true);
  }
  const std::string text = sampleChoiceText(sampleChoice());
  options.StatusBar1->setCaption(text);
  if (MDIForm1* w = mainWindowIfLoaded())
    w->SampleButton->setCaption(sampleChoice() == 0 ? text : " Use random sample of" + text);
  // All are enabled first to undo what an earlier, smaller record count disabled. The second loop
  // begins at 1, so choice 0 stays available whatever the count.
  for (int16_t i = 0; i < kSampleChoiceCount; ++i) options.CX(i).setEnabled(true);
  for (int16_t i = 1; i < kSampleChoiceCount; ++i)
    if (!sampleChoiceOffered(i, recordCount())) options.CX(i).setEnabled(false);
}

void styleMainWindowButtons() {
  MDIForm1& w = form<MDIForm1>();
  m001StyleButton5(*w.DockButton);
  m001StyleButton5(*w.DockAllButton);
  m001StyleButton1(*w.WindowsButton);
  m001StyleButton5(*w.UserForumButton);
  m001StyleButton5(*w.SubsetButton);
  m001StyleButton5(*w.SlidesButton);
  m001StyleButton5(*w.HelpButton);
}

static void mainWindowShowLockPanel(bool visible) {
  if (MDIForm1* w = mainWindowIfLoaded()) w->LockPanel->setVisible(visible);
}

static void mainWindowShowEscapeNotices(bool visible) {
  if (MDIForm1* w = mainWindowIfLoaded()) {
    w->EscapeNotice2->setVisible(visible);
    w->EscapeNotice->setVisible(visible);
  }
}

// A read-only cube is shown by gReadOnlyCubePath in preference to gCubeFilePath, but only while
// gCubeFilePath is set.
static void mainWindowShowCurrentCube() {
  if (gCubeFilePath.empty())
    setMainStatusText("");
  else if (!gReadOnlyCubePath.empty())
    setMainStatusText(" Read-only Cube: \"" + gReadOnlyCubePath + "\"");
  else
    setMainStatusText(" Current Cube: \"" + gCubeFilePath + "\"");
  // Runs after the cube line is set; with no cube open it leaves the message standing, so a report
  // of a cube that failed to open stays readable.
  forgetMainMessageOfAnotherCube();
}

static void mainWindowSetSubsetButtonColour(int32_t colour) {
  if (MDIForm1* w = mainWindowIfLoaded()) w->SubsetButton->setBackColor(colour);
}

std::string webPageNotOpenedText(const std::string& address) {
  return "There was a problem in trying to open your default browser.\n\nThe page is at\n" +
         address + "\n\n(select the address to copy it into a browser).";
}

void setMainStatusText(const std::string& text) {
  if (MDIForm1* w = mainWindowIfLoaded()) w->StatusBar->setCaption(text);
}

// An empty result can mean a blank status bar or a main window that is not loaded.
std::string mainStatusText() {
  MDIForm1* w = mainWindowIfLoaded();
  return w ? w->StatusBar->Caption() : std::string();
}

namespace {

void mainWindowSetSampleButtonEnabled(bool enabled) {
  if (MDIForm1* w = mainWindowIfLoaded()) w->SampleButton->setEnabled(enabled);
}

void mainWindowSetSampleButtonCaption(const std::string& text) {
  if (MDIForm1* w = mainWindowIfLoaded()) w->SampleButton->setCaption(text);
}

void mainWindowSetSubsetButtonEnabled(bool enabled) {
  if (MDIForm1* w = mainWindowIfLoaded()) w->SubsetButton->setEnabled(enabled);
}

}  // namespace

// The entries are plain functions holding no window pointer, so the table can be installed before
// the main window exists and stays usable after it is unloaded.
void installFrameCalls() {
  FrameCalls calls;
  calls.showLockPanel = &mainWindowShowLockPanel;
  calls.showEscapeNotices = &mainWindowShowEscapeNotices;
  calls.showCurrentCube = &mainWindowShowCurrentCube;
  calls.selectSVInList = &mainWindowSelectSVInList;
  calls.refreshSamplingOptions = &mainWindowRefreshSamplingOptions;
  calls.setSampleButtonEnabled = &mainWindowSetSampleButtonEnabled;
  calls.setSampleButtonCaption = &mainWindowSetSampleButtonCaption;
  calls.setSubsetButtonEnabled = &mainWindowSetSubsetButtonEnabled;
  calls.setSubsetButtonColour = &mainWindowSetSubsetButtonColour;
  calls.showMainMessage = &mainWindowShowMessage;
  calls.showStoreNotice = &showMainMessageAboutAStore;
  setFrameCalls(calls);
}
