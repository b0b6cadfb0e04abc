// Window tests of the program's own windows run in a throw-away account: a temporary folder that
// stands in for the user's data and documents folders, with a control file created in it, so
// that windows which store their layout or read settings work as at a real start and never touch
// the real account.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "brushing/ui/brushing_windows.h"
#include "cube/ui/cube_loading_windows.h"
#include "drawing/ui/drawing_windows.h"
#include "frame/main_window.h"
#include "frame/startup.h"
#include "import/ui/import_windows.h"
#include "measures/ui/measures_windows.h"
#include "partitions/ui/partition_windows.h"
#include "plots/arrays/ui/arrays_windows.h"
#include "plots/magnify/ui/magnify_windows.h"
#include "plots/matrix/ui/matrix_windows.h"
#include "plots/quantile-arrays/ui/quantile_array_windows.h"
#include "plots/quantile-scatter/ui/quantile_scatter_windows.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "plots/scatter-scatter/ui/scatter_scatter_windows.h"
#include "plots/scatter/ui/scatter_windows.h"
#include "plots/sunflower/ui/sunflower_sv_windows.h"
#include "plots/zspace/ui/zspace_windows.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/settings_folders.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/subsystem_install.h"
#include "workspaces/ui/window_catalogue.h"
#include "workspaces/ui/workspace_windows.h"

namespace {

std::string gAccountFolder;

// The rows of every window folder, as start-up's installs add them (the test SVProcedures
// StartUpAddsARowForEveryWindowTheTablesName holds the two the same), without the rest of those
// installs: the window tests install the procedures they drive themselves.
void addEveryWindowRow() {
  for (std::span<const WindowCatalogueRow> rows :
       {workspaceWindowRows(), drawingWindowRows(), cubeWindowRows(), importWindowRows(),
        subsetWindowRows(), brushingWindowRows(), scatterWindowRows(), arraysWindowRows(),
        zspaceWindowRows(), matrixWindowRows(), scatterScatterWindowRows(),
        quantileScatterWindowRows(), quantileWindowRows(), quantileArrayWindowRows(),
        magnificationWindowRows(), sunflowerWindowRows(), measuresWindowRows(),
        partitionWindowRows()})
    addWindows(rows);
}

std::string dataFolder() { return gAccountFolder + "/.local/share"; }
std::string documentsFolder() { return gAccountFolder + "/Documents"; }
std::string desktopFolder() { return gAccountFolder + "/Desktop"; }

class ShellTestEnvironment : public testing::Environment {
public:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "morvane-window-tests-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    gAccountFolder = pattern;
    std::filesystem::create_directories(documentsFolder());
    gSpecialFolderFinders = {&dataFolder, &documentsFolder, &desktopFolder};
    // A new control record takes the default layouts of the installed workspaces.
    installSubsystems();
    // A failure reported in a window ends in the Select Cube SV, as at a real start.
    installErrorRestart();
    // The windows' calls on the main window reach it, as at a real start.
    installFrameCalls();
    addEveryWindowRow();
    m001OpenControlFile();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  }

  void TearDown() override {
    closeControlFile();
    std::error_code ignored;
    std::filesystem::remove_all(gAccountFolder, ignored);
  }
};

const testing::Environment* const gEnvironment =
    testing::AddGlobalTestEnvironment(new ShellTestEnvironment);

}  // namespace
