// Every SV finds, after start-up's installs, every procedure its tables name: an entry nobody
// installed would be skipped without a word, and the SV would start or dock without a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <span>
#include <string>
#include <vector>

#include "frame/startup.h"
#include "shell/control_file.h"
#include "shell/sv_catalogue.h"
#include "workspaces/default_layouts.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/sv_tables.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/ui/window_catalogue.h"

namespace {

// The procedures one SV names, with the windows it shows, places or fronts.
struct SVNames {
  std::vector<SVProc> procedures;
  std::set<int> windows;
};

void addSteps(SVNames& names, std::span<const SVStep> steps) {
  for (const SVStep& step : steps) {
    if (step.kind == SVStepKind::Call) names.procedures.push_back(step.procedure);
    if (step.window != 0) names.windows.insert(step.window);
  }
}

void addProcedure(SVNames& names, SVProc procedure) {
  if (procedure != SVProc::None) names.procedures.push_back(procedure);
}

SVNames namesOf(const SVStartTable& start) {
  SVNames names;
  addProcedure(names, start.beforeKey);
  addSteps(names, start.steps);
  if (const SVLayoutTable* layout = findSVLayoutTable(start.sv)) {
    addProcedure(names, layout->beforeClose);
    addProcedure(names, layout->afterClose);
    for (const SVWindowSlot& slot : layout->windows) {
      names.windows.insert(slot.window);
      addProcedure(names, slot.procedure);
    }
  }
  if (const SVDockTable* dock = findSVDockTable(start.sv)) {
    addSteps(names, dock->always);
    addSteps(names, dock->withCube);
  }
  return names;
}

TEST(SVProcedures, EveryBuiltSVFindsEveryProcedureItNames) {
  clearSVProcedures();
  installWindows();
  int built = 0;
  for (const SVStartTable& start : svStartTables()) {
    const SVNames names = namesOf(start);
    bool allBuilt = true;
    for (int window : names.windows) allBuilt = allBuilt && windowIsBuilt(window);
    if (!allBuilt) continue;
    ++built;
    for (SVProc procedure : names.procedures)
      EXPECT_TRUE(svProcedureInstalled(procedure))
          << svKeyText(start.sv) << " names " << svProcedureName(procedure) << ", which nobody installed";
  }
  // Create Cube, Select Cube and Subsets are built whole.
  EXPECT_GE(built, 3);
}

// Start-up installs every entry that a table or a window can run, m024Disable3DButtons among
// them; an entry left out stops start-up with its name.
TEST(SVProcedures, StartUpInstallsEveryEntryAndStopsOnAMissingOne) {
  clearSVProcedures();
  ASSERT_NO_THROW(installWindows());
  EXPECT_TRUE(missingSVProcedures().empty()) << svProcedureName(missingSVProcedures().front());
  EXPECT_TRUE(svProcedureInstalled(SVProc::m024Disable3DButtons));
  installSVProcedure(SVProc::m043InitForm109, {});
  try {
    requireSVProcedures();
    ADD_FAILURE() << "a missing entry passed";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("m043InitForm109"), std::string::npos) << e.what();
  }
  installWindows();
}

// A key read from the control file or a cube's LastSVName passes knownSVKeyOrSelectCube, so it is
// one of the catalogue's keys or "SelectCube": each of those has its rows in the three tables, and
// every step they name runs an installed procedure.
TEST(SVProcedures, EveryKeyAStoredFileCanHoldStartsThroughInstalledSteps) {
  installWindows();
  m001BuildSVCatalogue();
  ASSERT_EQ(gSVCount, 26);
  const std::span<const std::string> keys(gSVKeys.data(), size_t(gSVCount));
  std::vector<std::string> stored(keys.begin(), keys.end());
  stored.push_back("NoSuchSV");
  stored.push_back("");
  for (const std::string& text : stored) {
    const std::string key = knownSVKeyOrSelectCube(text, keys);
    const SV sv = svOfKey(key);
    const SVStartTable* start = findSVStartTable(sv);
    ASSERT_TRUE(start && findSVLayoutTable(sv) && findSVDockTable(sv)) << "stored \"" << text << '"';
    for (SVProc procedure : namesOf(*start).procedures)
      EXPECT_TRUE(svProcedureInstalled(procedure)) << key << " runs " << svProcedureName(procedure);
  }
}

// A display option, palette or subset choice stores its setting and asks the current SV to draw
// again: an SV whose row nobody registered would keep showing the old plot.
TEST(SVProcedures, EveryRowOfTheRedrawTableHasItsProcedure) {
  installWindows();
  for (const RedrawRow& row : redrawTable())
    EXPECT_TRUE(svRedrawRegistered(row.sv)) << svKeyText(row.sv) << " draws nothing again after a setting changes";
}

// Each window folder adds its own windows to the catalogue from its install routine. A window
// whose folder forgot its row would be skipped without a word when an SV starts, docks, lays
// out or lists it: after the real installs, every window the SV tables, the default layouts and
// the SV window lists name has a row, and those rows are the ones the window tests use.
TEST(SVProcedures, StartUpAddsARowForEveryWindowTheTablesName) {
  std::vector<int> testRows;
  for (const WindowCatalogueRow& row : windowCatalogue()) testRows.push_back(row.windowNumber);
  clearWindowCatalogue();
  installWindows();

  std::set<int> named;
  for (const SVStartTable& start : svStartTables()) {
    const SVNames names = namesOf(start);
    named.insert(names.windows.begin(), names.windows.end());
  }
  for (const DefaultLayout& layout : defaultLayouts())
    for (const DefaultSlotRect& rect : layout.rows)
      if (rect.slot <= 214) named.insert(rect.slot);
  for (const SVWindowTable& table : svCatalogue())
    for (std::span<const SVWindowRow> rows : {table.head, table.based, table.free, table.tail})
      for (const SVWindowRow& row : rows) named.insert(row.windowNumber);
  ASSERT_GT(named.size(), 150u);

  std::vector<int> installed;
  for (const WindowCatalogueRow& row : windowCatalogue()) {
    installed.push_back(row.windowNumber);
    EXPECT_NE(row.load, nullptr) << "W" << row.windowNumber;
  }
  // Windows that no folder builds yet: W11 and W40 are offered by the SV window lists, the rest
  // only keep a default rectangle in the control record. Once one is built it leaves the list.
  const std::set<int> notBuilt = {11, 40, 129, 135, 139, 143, 160, 161, 180};
  for (int window : named) {
    const bool hasRow = std::binary_search(installed.begin(), installed.end(), window);
    if (notBuilt.contains(window))
      EXPECT_FALSE(hasRow) << "W" << window << " has a row now: take it off the list of windows not built";
    else
      EXPECT_TRUE(hasRow) << "W" << window << " is named by the SV tables, but no window folder installs it";
  }
  EXPECT_EQ(installed, testRows);
}

}  // namespace
