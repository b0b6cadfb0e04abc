// The list windows whose buttons act on the rows chosen in their list: a button is never on while
// the list shows no chosen row, and once the list is filled anew (by an action, or because the
// user left the SV and came back, which builds the window again) the buttons wait for the
// user's next choice. What was chosen before is not on the screen any more and must not be acted
// on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../partitions_ui/opened_cube_fixture.h"
#include "brushing/ui/brushing_windows.h"
#include "brushing/ui/form147_values.h"
#include "cube/cube_contents.h"
#include "cube/measure_choices.h"
#include "partitions/partition_state.h"
#include "partitions/ui/partition_windows.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/input_codes.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "plots/arrays/ui/arrays_windows.h"
#include "plots/arrays/ui/form049_values.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/arrays/ui/form170_dimensions.h"
#include "plots/matrix/ui/form036_measures.h"
#include "plots/matrix/ui/form134_array_measures.h"
#include "plots/matrix/ui/matrix_windows.h"
#include "plots/quantile-arrays/ui/form113_select_measures.h"
#include "plots/quantile-arrays/ui/form148_values.h"
#include "plots/quantile-arrays/ui/quantile_array_windows.h"
#include "plots/sunflower/ui/form081_measures.h"
#include "plots/sunflower/ui/sunflower_sv_windows.h"
#include "shell/control_file.h"
#include "shell/saved_locations.h"
#include "shell/start_values.h"
#include "shell/ui/form214_saved_locations.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/window_catalogue.h"

namespace {

// One cube serves the whole table of cases, because SetUp runs once per test and the cases are
// rows of a single test. Whatever a case needs beyond that cube, such as its SV, its dimension or
// its saved folders, its own open step has to set.
class ListChoiceButtons : public OpenedCubeWindowTest {
protected:
  void SetUp() override {
    OpenedCubeWindowTest::SetUp();
    m001OpenControlFile();
    m001SetMessageColours();
    installPartitionWindows();
    installSubsetWindows();
    installBrushingWindows();
    installArraysWindows();
    installMatrixWindows();
    installSunflowerSVWindows();
    installQuantileArrayWindows();
    // Kind holds four different texts, v1 to v4, and one empty field. The partition cases choose
    // rows by index up to 2, so a dimension with fewer than three values would leave them without
    // the row they ask for.
    ImportFixture f;
    f.records = 10;
    f.dimensions = {{"Kind", 2, {"v1", "v2", "v3", "v1", "v2", "v3", "v1", "v2", "v4", ""}},
                    {"Shade", 2, {"a", "b", "a", "b", "a", "b", "a", "b", "a", "b"}}};
    f.measures = {{"Weight", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                  {"Height", 0, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}};
    // A fatal assertion inside a helper only returns from that helper. The macro makes SetUp stop
    // as well, so nothing after the call runs on a cube that did not open.
    ASSERT_NO_FATAL_FAILURE(openBuiltCube(f, "choices.CUBE"));
  }
};

// The windows an SV's close unloads, loaded again by its start's layout step and filled by its
// start's steps.
void comeBackTo(const std::vector<int>& windows, const std::function<void()>& fill) {
  // A window of the group that is not loaded is passed over, so the list may name more windows
  // than are open.
  for (int n : windows)
    if (Form* w = FormRegistry::find(n)) w->Unload();
  // The whole group is unloaded and collected before the first window is loaded again, so that the
  // fill meets windows built anew and not the ones that held the earlier choice.
  FormRegistry::collectGarbage();
  // A failed load returns from this helper only: the fill is skipped, and the test that called it
  // goes on to its next check.
  for (int n : windows) ASSERT_NE(loadWindow(n), nullptr) << n;
  fill();
}

// Row numbers count from 0. Every row is cleared first, so the selection is exactly the rows
// given, and an empty vector leaves none selected. The handler passed in runs after the last row
// is set and therefore sees the finished selection.
void clickRows(ListGrid& list, const std::vector<int>& rows, const std::function<void()>& click) {
  for (int r = 0; r < list.ListCount(); ++r) list.setSelected(r, false);
  for (int r : rows) list.setSelected(r, true);
  click();
}

// The Partition Dimensions SV with part "A" current; W197, W198 and W199 filled and shown.
void startPartitionDimensions() {
  setCurrentSV(SV::PartitionDimensions);
  gSelectedDimension = 1;
  setWorkingPartitionDimension(0);
  m044InitForm195();
  m044RefreshPartitionDimension();
  // The casts give the three windows one common type, which the braced list needs before the loop
  // can run over it.
  for (Form* w : {static_cast<Form*>(&form<Form197>()), static_cast<Form*>(&form<Form198>()),
                  static_cast<Form*>(&form<Form199>())})
    w->Show();
  // The part is made by way of the window's own key handler, as if the user had typed its name and
  // pressed Return. It has to exist before assignW197Rows presses Assign, which puts the chosen
  // rows into the current part.
  Form199& parts = form<Form199>();
  parts.Text1->setText("A");
  int key = KeyCode::Return;
  parts.Text1_KeyDown(key, 0);
}

// The click handler runs before the press because Assign depends on the rows chosen. The cases use
// this both to prepare the partition and, for W198, as the action that fills its list anew.
void assignW197Rows(const std::vector<int>& rows) {
  Form197& w = form<Form197>();
  clickRows(*w.List1, rows, [&] { w.List1_Click(); });
  w.AssignButton->click();
}

// All three windows are built again, but neither the SV nor part "A" is set a second time: the
// refill relies on what startPartitionDimensions left outside the windows.
void refillPartitionWindows() {
  comeBackTo({197, 198, 199}, [] {
    m044RefreshPartitionDimension();
    form<Form197>().Show();
    form<Form198>().Show();
  });
}

void writeSavedFolders(const std::vector<std::string>& folders) { m002WriteSavedLocations(folders); }

// The list and the buttons are functions, not stored pointers, because a refill may unload the
// window and build another. Each call looks the form up again; a pointer taken before the refill
// could refer to a window that is gone.
struct ListChoiceCase {
  const char* name;
  std::function<void()> open;          // the window filled and shown as its SV shows it
  std::function<ListGrid&()> list;
  std::function<void()> click;         // the list's click handler
  std::function<std::vector<PushButton*>()> buttons;  // the buttons that act on the choice
  std::function<void()> refill;        // what fills the list anew
};

// A list window of measures or dimensions whose Plot draws the rows chosen in it, filled by
// `init` when its SV starts.
template <typename W>
ListChoiceCase plotListAfterReturn(const char* name, int number, SV sv, void (*init)()) {
  // The values follow the field order of ListChoiceCase. The lambdas capture by value since they
  // run long after this function has returned.
  return {name,
          [sv, init] {
            setCurrentSV(sv);
            init();
            form<W>().Show();
          },
          []() -> ListGrid& { return *form<W>().List1; }, [] { form<W>().List1_Click(); },
          [] { return std::vector<PushButton*>{form<W>().PlotButton.get()}; },
          [number, init] {
            // Only init and Show are repeated here. The SV set by the open step is still the
            // current one.
            comeBackTo({number}, [init] {
              init();
              form<W>().Show();
            });
          }};
}

std::vector<ListChoiceCase> listChoiceCases() {
  return {
      plotListAfterReturn<Form036>("W36 Plot, after a return to the Scatter Plot Matrix SV", 36,
                                   SV::ScatterPlotMatrix, &m011InitForm036),
      plotListAfterReturn<Form134>("W134 Plot, after a return to the Scatter Plot Array SV", 134,
                                   SV::ScatterPlotArray, &m028InitForm134),
      plotListAfterReturn<Form081>("W81 Plot, after a return to the Sunflower Plot Matrix SV", 81,
                                   SV::SunflowerPlotMatrix, &m020InitForm081),
      plotListAfterReturn<Form113>("W113 Plot, after a return to the Q Measure Array SV", 113,
                                   SV::QuantileMeasureArray, &m015InitForm113),
      plotListAfterReturn<Form170>("W170 Plot, after a return to the Dimension Array SV", 170,
                                   SV::DimensionArray, &m034InitForm170),
      {"W197 Assign and Fill, after W198's Remove",
       [] {
         // Two rows are assigned so that W198 has a row at index 1 for the refill to remove, while
         // row 0 stays.
         startPartitionDimensions();
         assignW197Rows({0, 1});
       },
       []() -> ListGrid& { return *form<Form197>().List1; }, [] { form<Form197>().List1_Click(); },
       [] { return std::vector<PushButton*>{form<Form197>().AssignButton.get(), form<Form197>().FillButton.get()}; },
       [] {
         Form198& w = form<Form198>();
         clickRows(*w.List1, {1}, [&] { w.List1_Click(); });
         w.RemoveButton->click();
       }},
      {"W197 Assign and Fill, after a return to the SV",
       [] {
         startPartitionDimensions();
         assignW197Rows({1});
       },
       []() -> ListGrid& { return *form<Form197>().List1; }, [] { form<Form197>().List1_Click(); },
       [] { return std::vector<PushButton*>{form<Form197>().AssignButton.get(), form<Form197>().FillButton.get()}; },
       &refillPartitionWindows},
      {"W198 Remove, after an Assign in W197",
       [] {
         // The list under test is W198's, which Assign fills, and the test requires more than one
         // row in it; hence two rows.
         startPartitionDimensions();
         assignW197Rows({0, 1});
       },
       []() -> ListGrid& { return *form<Form198>().List1; }, [] { form<Form198>().List1_Click(); },
       [] { return std::vector<PushButton*>{form<Form198>().RemoveButton.get()}; },
       [] { assignW197Rows({2}); }},
      {"W198 Remove, after a return to the SV",
       [] {
         startPartitionDimensions();
         assignW197Rows({0, 1});
       },
       []() -> ListGrid& { return *form<Form198>().List1; }, [] { form<Form198>().List1_Click(); },
       [] { return std::vector<PushButton*>{form<Form198>().RemoveButton.get()}; }, &refillPartitionWindows},
      {"W147 Plot, after a return to the Separation SV",
       [] {
         // The dimension is chosen before the fill and is not chosen again in the refill, so it
         // has to outlast the window.
         setCurrentSV(SV::Separation);
         useSeparationDimension(1);
         gCube.Header.Choices.SeparationDimension = 1;
         m018InitForm147();
         form<Form147>().Show();
       },
       []() -> ListGrid& { return *form<Form147>().List1; }, [] { form<Form147>().List1_Click(); },
       [] { return std::vector<PushButton*>{form<Form147>().PlotButton.get()}; },
       [] {
         comeBackTo({147}, [] {
           m018InitForm147();
           form<Form147>().Show();
         });
       }},
      {"W49 Plot, after a return to the Separation Array SV",
       [] {
         setCurrentSV(SV::SeparationArray);
         useSeparationDimension(1);
         gCube.Header.Choices.SeparationDimension = 1;
         m033InitForm049();
         form<Form049>().Show();
       },
       []() -> ListGrid& { return *form<Form049>().List1; }, [] { form<Form049>().List1_Click(); },
       [] { return std::vector<PushButton*>{form<Form049>().PlotButton.get()}; },
       [] {
         comeBackTo({49}, [] {
           m033InitForm049();
           form<Form049>().Show();
         });
       }},
      {"W148 Plot, after a return to the Q Separation Array SV",
       [] {
         // This case passes m017LimitForm148Selection as its click handler, where the other cases
         // call the form's own List1_Click.
         setCurrentSV(SV::QuantileSeparationArray);
         setUniArrayDimension(1);
         m017InitForm148();
         form<Form148>().Show();
       },
       []() -> ListGrid& { return *form<Form148>().List1; }, [] { m017LimitForm148Selection(); },
       [] { return std::vector<PushButton*>{form<Form148>().PlotButton.get()}; },
       [] {
         comeBackTo({148}, [] {
           m017InitForm148();
           form<Form148>().Show();
         });
       }},
      {"W214 Remove and Go, after the first folder is removed",
       [] {
         // Three folders leave two after the refill removes row 0. Row 0 then exists again but is
         // "/data/second", so a button still on from the earlier choice would act on a folder the
         // user never picked.
         writeSavedFolders({"/data/first", "/data/second", "/data/third"});
         m002InitForm214("/data/elsewhere", {});
         form<Form214>().Show();
       },
       []() -> ListGrid& { return *form<Form214>().List1; }, [] { form<Form214>().List1_Click(); },
       [] { return std::vector<PushButton*>{form<Form214>().RemoveButton.get(), form<Form214>().GoButton.get()}; },
       [] {
         Form214& w = form<Form214>();
         clickRows(*w.List1, {0}, [&] { w.List1_Click(); });
         w.RemoveButton->click();
       }},
  };
}

// Not the opposite of allOn: with Assign on and Fill off, this is true and allOn is false. The
// test asks for all on after a choice and for none on after a refill, so a half-switched pair
// fails both ways.
bool anyOn(const std::vector<PushButton*>& buttons) {
  for (const PushButton* b : buttons)
    if (b->Enabled()) return true;
  return false;
}

bool allOn(const std::vector<PushButton*>& buttons) {
  for (const PushButton* b : buttons)
    if (!b->Enabled()) return false;
  return true;
}

TEST_F(ListChoiceButtons, ActOnlyOnTheRowsTheListShowsChosen) {
  for (const ListChoiceCase& c : listChoiceCases()) {
    SCOPED_TRACE(c.name);
    c.open();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    // A failed ASSERT here ends the whole test, so the cases after this one do not run.
    ASSERT_GT(c.list().ListCount(), 1);
    // The user's choice turns the buttons on.
    clickRows(c.list(), {0}, c.click);
    EXPECT_TRUE(allOn(c.buttons()));
    // A click that leaves no row selected chooses nothing the list does not show.
    clickRows(c.list(), {}, c.click);
    // Two outcomes pass: the handler turns the buttons off, or it puts a row back into the
    // selection and leaves them on. Only a button that is on with no row selected fails.
    if (anyOn(c.buttons())) {
      EXPECT_GT(c.list().SelCount(), 0) << "a button acts on a row the list does not show chosen";
    }
    // Filled anew, the list waits for the user's next choice.
    clickRows(c.list(), {0}, c.click);
    // Row 0 was chosen just before, so the buttons have something to lose; without that click they
    // could be off already and the check below would prove nothing about the refill.
    c.refill();
    ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
    EXPECT_FALSE(anyOn(c.buttons()));
    // The next case must load its own windows, not find this one's with their lists filled and
    // buttons set.
    FormRegistry::unloadAll();
    FormRegistry::collectGarbage();
  }
  // The W214 case stored folders in the saved locations; writing an empty list takes them out
  // again.
  writeSavedFolders({});
}

}  // namespace
