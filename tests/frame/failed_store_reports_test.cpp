// A store the machine refuses, as the user meets it: the disk full, no permission to write, or
// another program (a process of its own) holding the writers' turn past the wait. W14 names the
// procedure that stored and shows its text whole, and once the program is reset the main window
// no longer says that the windows show the file with the change.
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "brushing/brush_box.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form016_cube_notes.h"
#include "cube/ui/form057_units.h"
#include "cube/ui/form079_select_cube_sv_manager.h"
#include "drawing/ui/form146_assign_scale.h"
#include "platform/controls/check_box.h"
#include "platform/controls/text_box.h"
#include "platform/core/input_codes.h"
#include "platform/listgrid/list_grid.h"
#include "plots/arrays/ui/form170_dimensions.h"
#include "plots/arrays/ui/form189_select_subsets.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "plots/sunflower/ui/form085_sv_manager.h"
#include "plots/zspace/ui/form087_zspace_exploration_sv.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form154_subset_type.h"
#include "subsets/ui/form155_select_left_field.h"
#include "subsets/ui/form156_define_dimension_predicate.h"
#include "workspaces/ui/form103_cube_slides.h"
#include "cube/cube_saving.h"
#include "frame/main_window.h"
#include "fresh_start_check.h"
#include "other_program.h"
#include "platform/controls/caption_fit.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/forms/screenshot.h"
#include "records/record_file.h"
#include "shell/error_state.h"
#include "shell/ui/form014_error_notification.h"
#include "whole_program_fixture.h"

namespace {

// Another program that holds the writers' turn of the cube until it is told to let go.
class TurnHeldElsewhere {
public:
  explicit TurnHeldElsewhere(const std::string& path) {
    if (::pipe(held_) != 0 || ::pipe(letGo_) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::close(letGo_[1]);
      WriteTurn turn;
      const char taken = turn.tryTake(path) == WriteTurn::Taken::Held ? 'y' : 'n';
      if (::write(held_[1], &taken, 1) != 1) ::_exit(3);
      char ignored;
      while (::read(letGo_[0], &ignored, 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(held_[1]);
    ::close(letGo_[0]);
    char taken = 0;
    holds_ = child_ > 0 && ::read(held_[0], &taken, 1) == 1 && taken == 'y';
  }
  // The other lets go once its end of the pipe closes.
  ~TurnHeldElsewhere() {
    ::close(letGo_[1]);
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
    ::close(held_[0]);
  }
  bool holds() const { return holds_; }

private:
  int held_[2] = {-1, -1};
  int letGo_[2] = {-1, -1};
  pid_t child_ = -1;
  bool holds_ = false;
};

enum class Refusal { DiskFull, NoPermission, TurnHeld };

struct RefusedStore {
  const char* name;
  Refusal refusal;
  int number;               // W14's error number
  const char* description;  // how W14's description line begins
};

const RefusedStore kRefusedStores[] = {
    {"the disk full", Refusal::DiskFull, 61, " Disk full"},
    {"no permission to write", Refusal::NoPermission, 70, " Permission denied"},
    {"the writers' turn held past the wait", Refusal::TurnHeld, 75, " The cube \""},
};

// What W14 showed, and whether its description line held its text whole.
struct Shown {
  std::string number, description, program;
  bool descriptionWhole = false;
};

class FailedStoreReports : public WholeProgramFixture {};

TEST_F(FailedStoreReports, W14NamesTheProcedureThatStoredAndShowsItsTextWhole) {
  for (const RefusedStore& c : kRefusedStores) {
    SCOPED_TRACE(c.name);
    std::string path;
    ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("refused", path));
    // The other's rename, taken in on the way into the SV and said on the main window; then one
    // that the store takes in before it writes.
    storeInAnotherProcess(path, [](CubeRecord& cube) { cube.MeasureNames(1) = "A_other"; });
    clickSV(SV::Brushing);
    ASSERT_EQ(gCurrentSV, SV::Brushing);
    ASSERT_NE(mainMessageText().find("the windows show it as the file holds it"), std::string::npos) << mainMessageText();
    storeInAnotherProcess(path, [](CubeRecord& cube) { cube.MeasureNames(2) = "B_other"; });
    ModalDriver::clear();
    Shown shown;
    ModalDriver::script<Form014>(14, [&](Form014& w) {
      shown.number = w.StatusBar3->Caption();
      shown.description = w.StatusBar4->Caption();
      shown.program = w.StatusBar5->Caption();
      std::vector<const QWidget*> cut;
      setCaptionOverflowObserver([&](const QWidget* control, const QString&, QSize, QSize) { cut.push_back(control); });
      EXPECT_TRUE(saveScreenshot(w, QDir::temp().filePath("morvane_w14_refused.png").toStdString()));
      setCaptionOverflowObserver({});
      shown.descriptionWhole = std::find(cut.begin(), cut.end(), w.StatusBar4->widget()) == cut.end();
      w.CloseButton->click();
    });
    form<Form060>().CreateButton->click();
    ASSERT_EQ(gBrushBoxMode, 1);
    std::chrono::milliseconds wait{};
    {
      std::unique_ptr<TurnHeldElsewhere> other;
      if (c.refusal == Refusal::TurnHeld) {
        other = std::make_unique<TurnHeldElsewhere>(path);
        ASSERT_TRUE(other->holds());
        wait = setCubeWriteTurnWait(std::chrono::milliseconds(200));
      } else {
        gWholeCubeSaveOptions.failOnWrite = 1;
        gWholeCubeSaveOptions.failErrno = c.refusal == Refusal::DiskFull ? ENOSPC : EACCES;
      }
      form<Form090>().ApplyButton->click();
      QCoreApplication::processEvents();
      gWholeCubeSaveOptions = {};
      if (wait.count() > 0) setCubeWriteTurnWait(wait);
    }
    EXPECT_EQ(shown.number, " Error Number " + std::to_string(c.number));
    EXPECT_EQ(shown.description.rfind(c.description, 0), 0u) << shown.description;
    EXPECT_TRUE(shown.descriptionWhole) << shown.description;
    EXPECT_EQ(shown.program, " PROGRAM = m018CreateBrushSubset");
    EXPECT_FALSE(FormRegistry::isLoaded(14));
    EXPECT_EQ(mainMessageText().find("the windows show it as the file holds it"), std::string::npos) << mainMessageText();
    EXPECT_EQ(fileCube(path).Header.SubsetCount, 1) << "the refused store wrote its subset";
    m001Shutdown();
  }
}

// ---- a store whose folder lets no file be made in it ----

void pressReturnIn(TextBox& box) {
  int key = KeyCode::Return;
  box.KeyDown(key, 0);
}

// One store of each kind a window makes (the whole record, parts of it), as the user asks for it.
struct FolderRefusedStore {
  const char* name;
  SV sv;
  void (*store)();
  const char* program;  // the procedure W14 names: the one that stored
  void (*prepare)() = nullptr;  // run on the cube before the SV starts
};

const FolderRefusedStore kFolderRefusedStores[] = {
    {"W90 a brush subset", SV::Brushing,
     [] {
       form<Form060>().CreateButton->click();
       form<Form090>().ApplyButton->click();
     },
     "m018CreateBrushSubset"},
    {"W156 an atomic subset", SV::Subsets,
     [] {
       ModalDriver::script<Form154>(154, [](Form154& w) { w.AtomicButton->click(); });
       ModalDriver::script<Form155>(155, [](Form155& w) {
         w.FTypeX[0]->setValue(true);
         w.List1->setListIndex(0);
       });
       ModalDriver::script<Form156>(156, [](Form156& w) {
         w.List1->setSelected(0, true);
         w.VerifyButton->click();
         w.VerifyButton->click();
       });
       form<Form152>().AddButton->click();
     },
     "m031AddAtomicSubset"},
    {"W103 a slide's description", SV::SingleScatterPlot,
     [] {
       ModalDriver::script<Form103>(103, [](Form103& w) {
         {
           // The slide added first, with the folder still letting files be made.
           const SaveOptions whole = std::exchange(gWholeCubeSaveOptions, {});
           const SaveOptions inPlace = std::exchange(gCubeInPlaceSaveOptions, {});
           w.AddButton->click();
           gWholeCubeSaveOptions = whole;
           gCubeInPlaceSaveOptions = inPlace;
         }
         w.Text1->setText("Described");
         pressReturnIn(*w.Text1);
       });
       form<MDIForm1>().SlidesButton->click();
     },
     "m022StoreCurrentSlide"},
    {"W146 a logarithmic scale", SV::SingleScatterPlot,
     [] {
       ModalDriver::script<Form146>(146, [](Form146& w) { w.BaseCheckLogarithmic->userClicked(); });
       form<Form024>().ScalesButton_Click();
     },
     "m049AssignScale"},
    {"W57 a unit", SV::SelectCube,
     [] {
       ModalDriver::script<Form057>(57, [](Form057& u) {
         u.List1->setListIndex(0);
         u.Text1->setText("kg");
         pressReturnIn(*u.Text1);
         u.ApplyButton->click();
       });
       form<Form008>().UnitsButton->click();
     },
     "m007ApplyWorkingUnits"},
    {"W8 a measure renamed", SV::SelectCube,
     [] {
       Form008& w = form<Form008>();
       w.List1->setListIndex(0);
       w.Text1->setText("X_B");
       pressReturnIn(*w.Text1);
     },
     "m007RenameMeasure"},
    {"W16 the cube's notes", SV::SelectCube,
     [] {
       ModalDriver::script<Form016>(16, [](Form016& w) {
         w.Text1->setText("Noted");
         w.ApplyButton->click();
       });
       form<Form079>().NotesButton->click();
     },
     "m007StoreCubeNotes"},
    // The view settings of the cube's header, each written by its owner's procedure.
    {"W85 a sunflower bin size", SV::SingleSunflowerPlot, [] { form<Form085>().BX[4]->click(); },
     "m016StoreSunflowerSettings"},
    {"W112 the 3D plot of the current slice", SV::ZSpaceExploration,
     [] { form<Form112>().OptionX[1]->setValue(true); }, "m024StoreZSpaceSettings"},
    {"W87 the local Z-space measures", SV::ZSpaceExploration, [] { form<Form087>().LocalButton->click(); },
     "m024StoreZSpaceSettings"},
    {"W170 the dimension array's dimensions", SV::DimensionArray,
     [] {
       Form170& w = form<Form170>();
       const int last = w.List1->ListCount() - 1;
       w.List1->setSelected(last, !w.List1->Selected(last));
       w.PlotButton->click();
     },
     "m034PutDimArrayData"},
    // A second subset beside the Universal Subset, shown with it.
    {"W189 the subset array's subsets", SV::SubsetArray,
     [] {
       Form189& w = form<Form189>();
       w.List1->setSelected(1, true);
       w.PlotButton->click();
     },
     "m040PutSubsetArrayData", [] { ASSERT_EQ(addKindOneSubset(), 2); }},
    // The slide's identifier is spent first, by the procedure that builds the slide.
    {"W103 Add", SV::SingleScatterPlot,
     [] {
       ModalDriver::script<Form103>(103, [](Form103& w) { w.AddButton->click(); });
       form<MDIForm1>().SlidesButton->click();
     },
     "m022BuildSlideRecord"},
};

TEST_F(FailedStoreReports, W14NamesTheProcedureThatStoredAndTheFolderThatRefusedEveryKindOfStore) {
  for (const FolderRefusedStore& c : kFolderRefusedStores) {
    SCOPED_TRACE(c.name);
    std::string path;
    ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("folder", path));
    if (c.prepare) ASSERT_NO_FATAL_FAILURE(c.prepare());
    clickSV(c.sv);
    ASSERT_EQ(gCurrentSV, c.sv);
    ModalDriver::clear();
    const CubeRecord before = fileCube(path);
    Shown shown;
    bool reported = false;
    ModalDriver::script<Form014>(14, [&](Form014& w) {
      reported = true;
      shown.number = w.StatusBar3->Caption();
      shown.description = w.StatusBar4->Caption();
      shown.program = w.StatusBar5->Caption();
      std::vector<const QWidget*> cut;
      setCaptionOverflowObserver([&](const QWidget* control, const QString&, QSize, QSize) { cut.push_back(control); });
      EXPECT_TRUE(saveScreenshot(w, QDir::temp().filePath("morvane_w14_folder.png").toStdString()));
      setCaptionOverflowObserver({});
      shown.descriptionWhole = std::find(cut.begin(), cut.end(), w.StatusBar4->widget()) == cut.end();
      w.CloseButton->click();
    });
    gWholeCubeSaveOptions.failMakingErrno = EACCES;
    gCubeInPlaceSaveOptions.failMakingErrno = EACCES;
    c.store();
    QCoreApplication::processEvents();
    gWholeCubeSaveOptions = {};
    gCubeInPlaceSaveOptions = {};
    ASSERT_TRUE(reported) << "the store did not fail";
    const std::string folder = std::filesystem::path(path).parent_path().string();
    EXPECT_EQ(shown.number, " Error Number 70");
    EXPECT_EQ(shown.description, " Permission denied: the folder \"" + folder + "\" lets no file be made in it");
    EXPECT_EQ(shown.program, " PROGRAM = " + std::string(c.program));
    EXPECT_TRUE(shown.descriptionWhole) << shown.description;
    const CubeRecord after = fileCube(path);
    EXPECT_EQ(after.Header.SubsetCount, before.Header.SubsetCount);
    EXPECT_TRUE(after.MeasureNames == before.MeasureNames && after.MeasureUnits == before.MeasureUnits &&
                after.Notes == before.Notes)
        << "the refused store wrote its change";
    m001Shutdown();
  }
}

}  // namespace
