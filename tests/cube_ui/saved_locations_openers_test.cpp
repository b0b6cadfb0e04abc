// W214 Saved Locations as each side panel opens it for its file window: W140 for W1 (text files)
// and W79 for W13 (cube files). W214 must show the saved folders and the file window's folder,
// Add must keep that folder, and Go must move that file window to the chosen folder and store it
// as the folder the window starts in.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../support/list_clicks.h"
#include "import/ui/form001_select_text_file.h"
#include "import/ui/form140_create_cube.h"
#include "import/ui/import_window_parts.h"
#include "select_cube_fixture.h"
#include "shell/saved_locations.h"
#include "shell/ui/form214_saved_locations.h"

namespace {

// Runs the same two W214 scenarios once per row of a table, where a row holds the calls that
// start, click and read one pair of side panel and file window. A test seeds the saved folders,
// starts the row's windows, registers a script for W214 and then clicks the side panel's button,
// which lets the script work W214. The results are read back through the row's status bar and
// control record readers. Windows are unloaded at the end of a row, so the next one starts with
// its own.
struct SavedLocationsOpener {
  const char* name;
  // Shows the file window at `folder` with its side panel, as the SV's start does.
  void (*start)(const std::string& folder);
  void (*clickSavedLocations)();
  void (*clickDrives)();          // the file window's Drives button
  std::string (*shownFolder)();   // the file window's status bar, trimmed
  std::string (*storedFolder)();  // the control record's start folder, trimmed
};

const std::vector<SavedLocationsOpener>& savedLocationsOpeners() {
  // The lambdas capture nothing, which is what lets them convert to the plain function pointers of
  // the struct; a row that needs test state must get it as a parameter, as start does with its
  // folder.
  static const std::vector<SavedLocationsOpener> rows = {
      {"W140 for W1",
       [](const std::string& folder) {
         storeControlPath(gControl.TextFilePath, "");
         storeControlPath(gControl.TextFolder, folder);
         m002InitForm140Buttons();
         form<Form140>().Show();
         m002StartUpForm001();
         form<Form001>().Show();
       },
       [] { form<Form140>().SavedLocationsButton->click(); },
       [] { form<Form001>().DrivesButton->click(); },
       [] { return Trim(form<Form001>().StatusBar->Caption()); },
       [] { return Trim(gControl.TextFolder); }},
      {"W79 for W13",
       [](const std::string& folder) {
         gControl.CubeFolder = controlPathField(folder);
         gControl.CubeFilePath = controlPathField("");
         m007InitForm079();
         form<Form079>().Show();
         m007StartUpForm013();
         form<Form013>().Show();
       },
       [] { form<Form079>().SavedLocationsButton->click(); },
       [] { form<Form013>().DrivesButton->click(); },
       [] { return Trim(form<Form013>().StatusBar->Caption()); },
       [] { return Trim(gControl.CubeFolder); }},
  };
  return rows;
}

class SavedLocationsOpeners : public SelectCubeTest {
protected:
  // The returned path ends with "/" because the tests compare it for exact equality with the
  // status bar and the stored folder. A folder that already exists is no error.
  std::string makeFolder(const std::string& name) {
    const std::string path = folder + "/" + name + "/";
    std::filesystem::create_directories(path);
    return path;
  }
};

// Reads column 2 of the rows in list order, so a comparison with the result checks the order of
// the folders as well as their presence.
std::vector<std::string> listedPaths(const ListGrid& list) {
  std::vector<std::string> paths;
  for (int r = 0; r < list.ListCount(); ++r) paths.push_back(list.CellText(r, 2));
  return paths;
}

TEST_F(SavedLocationsOpeners, FillAddAndGoServeTheWindowThatOpenedThem) {
  for (const SavedLocationsOpener& opener : savedLocationsOpeners()) {
    SCOPED_TRACE(opener.name);
    // The opener's name is part of the folder name, as in "W140 for W1 first", so a path left over
    // from the previous row cannot satisfy this row's checks.
    const std::string first = makeFolder(std::string(opener.name) + " first");
    const std::string second = makeFolder(std::string(opener.name) + " second");
    const std::string shown = makeFolder(std::string(opener.name) + " shown");
    // Written afresh for each row: the list expected below is exactly first and second, without
    // the folder that Add kept in the row before.
    m002WriteSavedLocations({first, second});
    opener.start(shown);
    ASSERT_EQ(opener.shownFolder(), shown);

    bool scripted = false;
    // The script has to be registered before the click that opens W214. A failed ASSERT inside it
    // leaves this lambda, not the test.
    ModalDriver::script<Form214>(214, [&](Form214& w) {
      scripted = true;
      EXPECT_EQ(w.StatusBar->Caption(), "Current folder is \"" + shown + "\"");
      EXPECT_EQ(listedPaths(*w.List1), (std::vector<std::string>{first, second}));
      ASSERT_TRUE(w.AddButton->Enabled());

      w.AddButton->click();
      EXPECT_EQ(listedPaths(*w.List1), (std::vector<std::string>{first, second, shown}));
      std::vector<std::string> file;
      int16_t count = 0;
      m002ReadSavedLocations(file, count);
      // The file is read back to show that Add stored the folder at once, before W214 closes. The
      // read gives one empty entry after the three paths, hence four elements.
      EXPECT_EQ(file, (std::vector<std::string>{first, second, shown, ""}));

      // Row 1 is the second folder, counted from 0. It differs from the folder the file window
      // shows, so the move made by Go is visible.
      clickListRow(*w.List1, 1);
      ASSERT_TRUE(w.GoButton->Enabled());
      w.GoButton->click();
    });
    opener.clickSavedLocations();
    EXPECT_TRUE(scripted);
    EXPECT_EQ(opener.shownFolder(), second);
    EXPECT_EQ(opener.storedFolder(), second);

    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
  }
}

TEST_F(SavedLocationsOpeners, AtTheDriveListNothingCanBeAddedAndCloseLeavesTheWindowThere) {
  for (const SavedLocationsOpener& opener : savedLocationsOpeners()) {
    SCOPED_TRACE(opener.name);
    const std::string saved = makeFolder(std::string(opener.name) + " saved");
    m002WriteSavedLocations({saved});
    opener.start(makeFolder(std::string(opener.name) + " shown"));
    opener.clickDrives();
    ASSERT_EQ(opener.shownFolder(), kDriveListLocation);
    // Taken after the Drives click, so the later comparison covers just what W214 and its Close
    // button do to the stored folder.
    const std::string stored = opener.storedFolder();

    bool scripted = false;
    ModalDriver::script<Form214>(214, [&](Form214& w) {
      scripted = true;
      EXPECT_EQ(w.StatusBar->Caption(), "Current Location is the Drive List");
      EXPECT_EQ(w.MessageBar->Caption(), "Present location cannot be added.");
      EXPECT_FALSE(w.AddButton->Enabled());
      EXPECT_EQ(listedPaths(*w.List1), (std::vector<std::string>{saved}));
      w.CloseButton->click();
    });
    opener.clickSavedLocations();
    // Without this check the test could pass with W214 never opened, since the location and the
    // stored folder are expected to stay unchanged.
    EXPECT_TRUE(scripted);
    EXPECT_EQ(opener.shownFolder(), kDriveListLocation);
    EXPECT_EQ(opener.storedFolder(), stored);

    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
  }
}

}  // namespace
