// Every SV whose windows are all built finds, after start-up's installs, every procedure its
// tables name: a name nobody registered would be skipped without a word, and the SV would start
// or dock without a step.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "frame/startup.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/sv_tables.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/ui/window_catalogue.h"

namespace {

// The procedures one SV names, with the windows it shows, places or fronts.
struct SVNames {
  std::vector<std::string> procedures;
  std::set<int> windows;
};

void addSteps(SVNames& names, std::span<const SVStep> steps) {
  for (const SVStep& step : steps) {
    if (step.kind == SVStepKind::Call) names.procedures.emplace_back(step.procedure);
    if (step.window != 0) names.windows.insert(step.window);
  }
}

void addProcedure(SVNames& names, std::string_view procedure) {
  if (!procedure.empty()) names.procedures.emplace_back(procedure);
}

SVNames namesOf(const SVStartTable& start) {
  SVNames names;
  addProcedure(names, start.beforeKey);
  addSteps(names, start.steps);
  if (const SVLayoutTable* layout = findSVLayoutTable(start.svKey)) {
    addProcedure(names, layout->beforeClose);
    addProcedure(names, layout->afterClose);
    for (const SVWindowSlot& slot : layout->windows) {
      names.windows.insert(slot.window);
      addProcedure(names, slot.procedure);
    }
  }
  if (const SVDockTable* dock = findSVDockTable(start.svKey)) {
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
    for (const std::string& procedure : names.procedures)
      EXPECT_TRUE(svProcedureRegistered(procedure))
          << std::string(start.svKey) << " names " << procedure << ", which nobody registered";
  }
  // Create Cube, Select Cube and Subsets are built whole.
  EXPECT_GE(built, 3);
}

// A display option, palette or subset choice stores its setting and asks the current SV to draw
// again: an SV whose row nobody registered would keep showing the old plot.
TEST(SVProcedures, EveryRowOfTheRedrawTableHasItsProcedure) {
  installWindows();
  for (const RedrawRow& row : redrawTable())
    EXPECT_TRUE(svRedrawRegistered(row.sv)) << svKeyText(row.sv) << " draws nothing again after a setting changes";
}

}  // namespace
