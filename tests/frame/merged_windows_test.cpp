// Windows that agree with each other after a store that took in another program's change (a
// process of its own stored it between this program's opening of the cube and its store), as they
// do after a plain store: the measure W105 highlights is the one W107 draws and Remove offers, the
// focus stays in the window the user worked in, a delete says what it deleted, and the main
// window names only what the other really changed, its notice going with this program's next
// change stored. W181 over an empty active subset, one program alone, draws no frames of the
// cells drawn before.

#include <QApplication>
#include <QCoreApplication>
#include <map>
#include <QImage>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../support/appended_measure.h"
#include "../support/appended_slide.h"
#include "../support/region_subset.h"
#include "../support/window_system_input.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "brushing/ui/form150_defined_brush.h"
#include "cube/cube_contents.h"
#include "cube/cube_state.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form009_dimensions.h"
#include "cube/ui/form010_values.h"
#include "cube/ui/form074_slide_notes.h"
#include "cube/ui/form128_slide_notes.h"
#include "fresh_start_check.h"
#include "frame/main_window.h"
#include "frame/mdiform1_main_window.h"
#include "frame/startup.h"
#include "measures/defined_measure.h"
#include "measures/ui/form105_measures.h"
#include "measures/ui/form107_selected_measure.h"
#include "measures/ui/form120_dependencies.h"
#include "other_program.h"
#include "partition_parts.h"
#include "partitions/partition_dimension.h"
#include "partitions/ui/partition_windows.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/shape_controls.h"
#include "platform/runtime/text.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "shell/error_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/ui/form044_confirm_delete_subset.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "user_steps.h"
#include "workspaces/ui/form103_cube_slides.h"

namespace merged_windows {

// What the other program stores before this one's store: nothing (a plain store, the reference),
// a rename, which leaves the lists as they were, or a subset or a slide of its own, after which
// the store hands the file's settings out anew.
struct OtherStore {
  const char* name;
  void (*change)(CubeRecord&);
};

void othersSubset(CubeRecord& c) { addRegionSubset(c, "Made by the other"); }

// The other's slide, as its Slides window adds one, under the next identifier.
void othersSlide(CubeRecord& c) { appendSlideInMemory(c, "slide A"); }

const OtherStore kOtherStores[] = {
    {"a plain store", nullptr},
    {"the other renamed a measure", [](CubeRecord& c) { c.MeasureNames(2) = "Y_A"; }},
    {"the other added a subset", &othersSubset},
    {"the other added a slide", &othersSlide},
};

// The cube as every row starts from: three measures added after the four it was built with
// ("Z1" to "Z3", removable), two subsets, and a slide, all stored once; each row opens a copy.
void elementsOfTheStart(CubeRecord& c) {
  for (const char* name : {"Z1", "Z2", "Z3"}) appendMeasureInMemory(c, name, 0.0f);
  addRegionSubset(c, "Earlier 1");
  addRegionSubset(c, "Earlier 2");
}

class MergedWindows : public FreshStartFixture {
protected:
  std::string path;
  void SetUp() override {
    FreshStartFixture::SetUp();
    const std::string start = folder + "/start.CUBE";
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/start.csv", sixtyRecordCubeText(), start));
    storeInAnotherProcess(start, &elementsOfTheStart);
    path = folder + "/merged.CUBE";
  }
  // A copy of the start cube opened in `sv`, what the user does first (`before`), then the other's
  // store, unless the row makes it later.
  void openIn(SV sv, void (*change)(CubeRecord&), void (*before)() = nullptr, bool othersStoreNow = true) {
    std::filesystem::remove(path);
    std::filesystem::copy_file(folder + "/start.CUBE", path);
    ASSERT_TRUE(m001Main(path));
    clickSV(sv);
    ASSERT_EQ(gCurrentSV, sv);
    if (before) ASSERT_NO_FATAL_FAILURE(before());
    ModalDriver::clear();
    if (othersStoreNow) storeInAnotherProcess(path, change);
  }
  // After the store: nothing asked or failed, the cube open in the SV, the file's cube in memory.
  void expectStored(SV sv) const {
    EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    EXPECT_EQ(gNoCubeOpen, 0);
    EXPECT_EQ(gCurrentSV, sv);
    EXPECT_TRUE(fileCube(path) == gCube) << "the cube in memory is not the file's";
  }
};

// ---- W105 and W107 after W120's Remove ----

std::string rowOf(const ListGrid& list, int row) { return row >= 0 && row < list.ListCount() ? list.List(row) : ""; }

// "Z2" chosen in W105's list, as a click chooses it.
void chooseZ2InW105() {
  Form105& w = form<Form105>();
  for (int row = 0; row < w.List1->ListCount(); ++row)
    if (rowOf(*w.List1, row).find("Z2") != std::string::npos) {
      w.List1->setListIndex(row);
      w.List1->Click();
    }
  ASSERT_EQ(gCube.MeasureNames(gFunctionsSelectedMeasure), "Z2");
  ASSERT_EQ(form<Form107>().StatusBar->Caption(), " Z2");
}

// "Z3", the last measure, chosen in W105's list.
void chooseZ3InW105() {
  Form105& w = form<Form105>();
  w.List1->setListIndex(w.List1->ListCount() - 1);
  w.List1->Click();
  ASSERT_EQ(gCube.MeasureNames(gFunctionsSelectedMeasure), "Z3");
}

// W105's Remove, W120's Remove pressed; the bar of W105 afterwards.
std::string removeInW120() {
  ModalDriver::script<Form120>(120, [](Form120& f) { f.RemoveButton->click(); });
  form<Form105>().RemoveButton->click();
  QCoreApplication::processEvents();
  return FormRegistry::isLoaded(105) ? form<Form105>().StatusBar->Caption() : "W105 closed";
}

// What the other stores before W120's Remove of "Z2", whether the store asks (and the user's
// answer), and the measure chosen afterwards.
struct RemoveCase {
  const char* name;
  void (*change)(CubeRecord&);
  int answer;           // 0: no question
  const char* chosen;   // the measure W105 highlights, W107 draws and Remove offers afterwards
};

const RemoveCase kRemoves[] = {
    {"a plain store", nullptr, 0, "Z1"},
    {"the other renamed a measure", [](CubeRecord& c) { c.MeasureNames(2) = "Y_A"; }, 0, "Z1"},
    {"the other added a subset", &othersSubset, 0, "Z1"},
    {"the other added a measure", [](CubeRecord& c) { appendMeasureInMemory(c, "W_A", 0.0f); }, 0, "Z1"},
    // Not removed: the measure the user chose stays the choice, under the other's name.
    {"the other renamed the measure removed, No", [](CubeRecord& c) { c.MeasureNames(6) = "Z2_A"; }, vbNo, "Z2_A"},
};

// After "Z2" is removed, the measure before it is chosen, and after a No the measure the user
// chose stays chosen: W105 highlights it, W107 draws it, and W105's Remove offers it, whether or
// not the store took in the other's change.
TEST_F(MergedWindows, W105AndW107AgreeOnTheMeasureChosenAfterARemove) {
  for (const RemoveCase& row : kRemoves) {
    SCOPED_TRACE(row.name);
    ASSERT_NO_FATAL_FAILURE(openIn(SV::Functions, row.change, &chooseZ2InW105));
    if (row.answer != 0) ModalDriver::answerMsgBox(row.answer);
    const std::string said = removeInW120();
    EXPECT_EQ(ModalDriver::messages().size(), row.answer != 0 ? 1u : 0u);
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    EXPECT_EQ(gNoCubeOpen, 0);
    EXPECT_EQ(gCurrentSV, SV::Functions);
    const CubeRecord onDisk = fileCube(path);
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    bool removed = true;
    for (int16_t m = 1; m <= onDisk.Header.MeasureCount; ++m) removed = removed && onDisk.MeasureNames(m).rfind("Z2", 0) != 0;
    EXPECT_EQ(removed, row.answer == 0);
    if (row.answer == 0) EXPECT_EQ(said, " \"Z2\" has been removed");
    ASSERT_TRUE(FormRegistry::isLoaded(105) && FormRegistry::isLoaded(107));
    const int16_t chosen = gFunctionsSelectedMeasure;
    EXPECT_EQ(gCube.MeasureNames.inRange(chosen) ? gCube.MeasureNames(chosen) : "no measure", row.chosen);
    const ListGrid& list = *form<Form105>().List1;
    EXPECT_EQ(list.ListIndex(), chosen - 1);
    EXPECT_NE(rowOf(list, list.ListIndex()).find(row.chosen), std::string::npos) << rowOf(list, list.ListIndex());
    EXPECT_EQ(form<Form107>().StatusBar->Caption(), " " + std::string(row.chosen));
    EXPECT_TRUE(form<Form105>().RemoveButton->Enabled());
    std::string offered = "W120 not shown";
    ModalDriver::script<Form120>(120, [&](Form120& f) {
      offered = f.StatusBar->Caption();
      f.CloseButton->click();
    });
    form<Form105>().RemoveButton->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(offered, " Remove \"" + std::string(row.chosen) + "\"");
    m001Shutdown();
  }
}

// ---- the focus after W90's Create ----

// W60's Create, then a click in W90, whose Apply creates the subset, as the user takes the steps:
// the focus stays in W90, beside W150 shown by the Create, whatever the store took in.
TEST_F(MergedWindows, W90KeepsTheFocusAfterItsCreateAsAfterAPlainOne) {
  for (const OtherStore& other : kOtherStores) {
    SCOPED_TRACE(other.name);
    ASSERT_NO_FATAL_FAILURE(openIn(SV::Brushing, other.change, [] {
      form<Form060>().CreateButton->click();
      ASSERT_EQ(gBrushBoxMode, 1);
      ASSERT_TRUE(FormRegistry::isVisible(150));
      form<Form090>().SetFocus();
      ASSERT_EQ(FormRegistry::active(), FormRegistry::find(90));
    }));
    form<Form090>().ApplyButton->click();
    QCoreApplication::processEvents();
    expectStored(SV::Brushing);
    EXPECT_EQ(form<Form060>().MessageBar->Caption().rfind(" Brush Subset ", 0), 0u) << form<Form060>().MessageBar->Caption();
    EXPECT_TRUE(FormRegistry::isVisible(150)) << "W150 closed";
    const Form* active = FormRegistry::active();
    EXPECT_EQ(active, FormRegistry::find(90)) << "the focus is in W" << (active ? active->Number() : -1);
    m001Shutdown();
  }
}

// ---- the bars after deletes ----

// A delete through a window: what the user does first, then the delete with the other's store
// (`others`) made while its window is open, and the bar that says what was deleted, read where the
// user reads it (a dialog before it closes).
struct DeleteCase {
  const char* name;
  SV sv;
  void (*ready)();
  std::string (*deleteAndRead)(const std::function<void()>& others);
  const char* said;
};

// "Earlier 1" chosen in W153's list.
void earlierOneChosen() {
  Form153& w = form<Form153>();
  w.List1->setListIndex(1);
  w.List1_Click();
  ASSERT_EQ(gCube.SubsetNames(selectedSubset()), "Earlier 1");
}

std::string deleteInW152(const std::function<void()>& others) {
  ModalDriver::script<Form044>(44, [others](Form044& w) {
    others();
    w.DeleteButton->click();
  });
  form<Form152>().DeleteButton->click();
  QCoreApplication::processEvents();
  return FormRegistry::isLoaded(153) ? form<Form153>().MessageBar->Caption() : "W153 closed";
}

// A slide added and described in W103, then deleted there.
std::string deleteInW103(const std::function<void()>& others) {
  std::string said = "W103 not shown";
  ModalDriver::script<Form103>(103, [&](Form103& w) {
    w.AddButton->click();
    w.Text1->setText("Before the delete");
    int key = 13;
    w.Text1_KeyDown(key, 0);
    others();
    w.DeleteButton->click();
    said = FormRegistry::isLoaded(103) ? w.StatusBar->Caption() : "W103 closed";
    if (FormRegistry::isLoaded(103)) w.CloseButton->click();
  });
  form<MDIForm1>().SlidesButton->click();
  QCoreApplication::processEvents();
  return said;
}

std::string removeInW120WithTheOthers(const std::function<void()>& others) {
  others();
  return removeInW120();
}

const DeleteCase kDeletes[] = {
    {"W152 Delete, W153's bar", SV::Subsets, &earlierOneChosen, &deleteInW152,
     " Subset X-2 has been deleted: \"Earlier 1\""},
    {"W103 Delete", SV::SingleScatterPlot, [] {}, &deleteInW103, " Slide 1 has been deleted: \"Before the delete\""},
    {"W120 Remove, W105's bar", SV::Functions, &chooseZ2InW105, &removeInW120WithTheOthers,
     " \"Z2\" has been removed"},
};

// Each delete says what it deleted, by the identifier and name its list showed, after a plain
// store as after one that took in the other's change.
TEST_F(MergedWindows, ADeleteSaysWhatItDeleted) {
  for (const DeleteCase& d : kDeletes)
    for (const OtherStore& other : kOtherStores) {
      SCOPED_TRACE(std::string(d.name) + ", " + other.name);
      ASSERT_NO_FATAL_FAILURE(openIn(d.sv, nullptr, d.ready, false));
      int stores = 0;
      EXPECT_EQ(d.deleteAndRead([&] {
        ++stores;
        storeInAnotherProcess(path, other.change);
      }),
                d.said);
      EXPECT_EQ(stores, 1) << "the other's store was not made while the window was open";
      expectStored(d.sv);
      m001Shutdown();
    }
}

// ---- a list behind the store's question ----

// The rows of a window's list, one text each; none where the window is not loaded.
template <class W>
std::vector<std::string> rowsOf() {
  std::vector<std::string> rows;
  if (!FormRegistry::findType<W>()) return rows;
  const ListGrid& list = *form<W>().List1;
  for (int row = 0; row < list.ListCount(); ++row) rows.push_back(list.List(row));
  return rows;
}

// A slide added in W103, then deleted there once the other's store is made; W103's list as the
// user reads it before closing the window.
std::vector<std::string> deleteTheAddedSlideInW103(std::vector<std::string>& before, const std::function<void()>& others) {
  std::vector<std::string> after = {"W103 not shown"};
  ModalDriver::script<Form103>(103, [&](Form103& w) {
    w.AddButton->click();
    before = rowsOf<Form103>();
    others();
    w.DeleteButton->click();
    after = rowsOf<Form103>();
    if (FormRegistry::isLoaded(103)) w.CloseButton->click();
  });
  form<MDIForm1>().SlidesButton->click();
  QCoreApplication::processEvents();
  if (!after.empty()) return after;
  // Made again from the file, W103 went with the other windows: opened again, it lists the file's.
  ModalDriver::script<Form103>(103, [&](Form103& w) {
    after = rowsOf<Form103>();
    w.CloseButton->click();
  });
  form<MDIForm1>().SlidesButton->click();
  QCoreApplication::processEvents();
  return after;
}

// Two slides added in W103, the second then deleted there once the other's store is made; W103's
// list as the user reads it before closing the window.
std::vector<std::string> deleteTheSecondAddedSlideInW103(std::vector<std::string>& before,
                                                         const std::function<void()>& others) {
  std::vector<std::string> after = {"W103 not shown"};
  ModalDriver::script<Form103>(103, [&](Form103& w) {
    w.AddButton->click();
    w.AddButton->click();
    before = rowsOf<Form103>();
    others();
    w.DeleteButton->click();
    after = rowsOf<Form103>();
    if (FormRegistry::isLoaded(103)) w.CloseButton->click();
  });
  form<MDIForm1>().SlidesButton->click();
  QCoreApplication::processEvents();
  if (!after.empty()) return after;
  ModalDriver::script<Form103>(103, [&](Form103& w) {
    after = rowsOf<Form103>();
    w.CloseButton->click();
  });
  form<MDIForm1>().SlidesButton->click();
  QCoreApplication::processEvents();
  return after;
}

// The last subset taken out of the other's cube, as its Delete takes one out.
void removeLastSubset(CubeRecord& c) {
  const int16_t kept = int16_t(c.Header.SubsetCount - 1);
  c.Subsets.ReDimPreserve(1, kept);
  c.SubsetNames.ReDimPreserve(1, kept);
  c.SubsetValueStrings.ReDimPreserve(1, kept);
  c.Header.SubsetCount = kept;
  if (c.Header.SelectedSubset > kept) c.Header.SelectedSubset = kept;
}

// The last measure taken out of the other's cube (one no subset, slide or plot names).
void removeLastMeasure(CubeRecord& c) {
  const int16_t k = int16_t(c.Header.MeasureCount - 1);
  const auto cut = [k](auto& list) { list.ReDimPreserve(1, k); };
  cut(c.MeasureMinimums);
  cut(c.MeasureMaximums);
  cut(c.MeasureReversed);
  cut(c.MeasureRangeReduced);
  cut(c.MeasureReducedMinimums);
  cut(c.MeasureReducedMaximums);
  cut(c.MeasureJitter);
  cut(c.MeasureNames);
  cut(c.MeasureDescriptions);
  cut(c.MeasureUnits);
  cut(c.MeasureScaleSpecs);
  cut(c.MeasureDataTypes);
  cut(c.SliceArrays);
  cut(c.MeasureFirstDates);
  cut(c.MeasureLastDates);
  c.MeasureValues.ReDimPreserve(1, c.Header.RecordCount, 1, k);
  c.Header.MeasureCount = k;
}

// After No: W105 highlights the measure chosen and W107 draws it, as a fresh start shows them.
void measureChosenInW105AndW107() {
  ASSERT_TRUE(FormRegistry::isLoaded(105) && FormRegistry::isLoaded(107));
  const int16_t chosen = gFunctionsSelectedMeasure;
  ASSERT_TRUE(gCube.MeasureNames.inRange(chosen)) << "no measure chosen";
  const ListGrid& list = *form<Form105>().List1;
  EXPECT_EQ(list.ListIndex(), chosen - 1);
  EXPECT_NE(rowOf(list, list.ListIndex()).find(gCube.MeasureNames(chosen)), std::string::npos);
  EXPECT_EQ(form<Form107>().StatusBar->Caption(), " " + gCube.MeasureNames(chosen));
}

// Row `row` of W8's or W9's list chosen, as a click chooses it.
template <class W, int row>
void chooseRow() {
  W& w = form<W>();
  w.List1->setListIndex(row);
  w.List1_Click();
  ASSERT_EQ(w.List1->ListIndex(), row);
}

// A text typed into W8's or W9's name or description box (`box`) and confirmed with Enter once
// the other's store is made; the list of `Listed` as the user reads it before and afterwards.
template <class W, std::unique_ptr<TextBox> W::*box, class Listed>
std::vector<std::string> enterTyped(const char* typed, std::vector<std::string>& before,
                                    const std::function<void()>& others) {
  before = rowsOf<Listed>();
  W& w = form<W>();
  (w.*box)->setText(typed);
  others();
  int key = 13;
  (w.*box)->KeyDown(key, 0);
  QCoreApplication::processEvents();
  return rowsOf<Listed>();
}

// After No: W8's or W9's list marks the element chosen (the second measure added, the second
// dimension), and its boxes hold the file's name and description of it, as a fresh start shows
// them; W10 is headed by the file's name of the dimension.
void w8ShowsTheFilesMeasure() {
  ASSERT_TRUE(FormRegistry::isLoaded(8));
  const Form008& w = form<Form008>();
  EXPECT_EQ(gSelectedMeasure, 6);
  EXPECT_EQ(w.List1->ListIndex(), gSelectedMeasure - 1);
  EXPECT_EQ(w.Text1->Text(), gCube.MeasureNames(gSelectedMeasure));
  EXPECT_EQ(w.Text2->Text(), gCube.MeasureDescriptions(gSelectedMeasure));
}

void w10ShowsTheFilesDimension() {
  ASSERT_TRUE(FormRegistry::isLoaded(10));
  EXPECT_EQ(form<Form010>().StatusBar->Caption(), " " + gCube.DimensionNames(gSelectedDimension));
}

void w9ShowsTheFilesDimension() {
  ASSERT_TRUE(FormRegistry::isLoaded(9));
  const Form009& w = form<Form009>();
  EXPECT_EQ(gSelectedDimension, 2);
  EXPECT_EQ(w.List1->ListIndex(), gSelectedDimension - 1);
  EXPECT_EQ(w.Text1->Text(), gCube.DimensionNames(gSelectedDimension));
  EXPECT_EQ(w.Text2->Text(), gCube.DimensionDescriptions(gSelectedDimension));
}

// A store through a window whose list names what it changes, while the other changed the very
// element changed, or the list's layout beside it: the store asks. `ready` is what the user does
// first, `change` the store with its window open, which reads the list just before the other's
// store (`others`) and returns it as the user reads it afterwards; `list` reads it behind the
// question; `renamed` is a name of the other's, which the list shows behind the question and after
// No, and `gone` (where given) one of an element the other removed, which it shows in neither.
struct ListBehindCase {
  const char* name;
  SV sv;
  void (*ready)();
  std::vector<std::string> (*change)(std::vector<std::string>& before, const std::function<void()>& others);
  std::vector<std::string> (*list)();
  void (*others)(CubeRecord&);
  const char* renamed;
  int grown = 0;                // the elements the other added, less those it removed
  const char* gone = nullptr;
  void (*afterNo)() = nullptr;  // what else the windows show after No
};

// W202 opened by W195's Add, a name confirmed, the other's store, Add; W202's list as the user
// reads it after the answer.
std::vector<std::string> addInW202FromW195(std::vector<std::string>& before, const std::function<void()>& others) {
  std::vector<std::string> after = {"W202 closed"};
  ModalDriver::script<Form202>(202, [&](Form202& w) {
    w.Text1->setText("Parted");
    int key = KeyCode::Return;
    w.Text1_KeyDown(key, 0);
    before = rowsOf<Form202>();
    others();
    w.AddButton->click();
    if (!FormRegistry::isLoaded(202)) return;
    after = rowsOf<Form202>();
    w.CloseButton->click();
  });
  form<Form195>().AddButton->click();
  QCoreApplication::processEvents();
  if (after != std::vector<std::string>{"W202 closed"}) return after;
  // Made again from the file, W202 went with the other windows: opened again, it lists the file's.
  ModalDriver::script<Form202>(202, [&](Form202& w) {
    after = rowsOf<Form202>();
    w.CloseButton->click();
  });
  form<Form195>().AddButton->click();
  QCoreApplication::processEvents();
  return after;
}

const ListBehindCase kListsBehind[] = {
    {"W152 Delete, W153's subsets", SV::Subsets, &earlierOneChosen,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       before = rowsOf<Form153>();
       others();
       deleteInW152([] {});
       return rowsOf<Form153>();
     },
     &rowsOf<Form153>, [](CubeRecord& c) { c.SubsetNames(2) = "Renamed by the other"; }, "Renamed by the other"},
    {"W103 Delete, W103's slides", SV::SingleScatterPlot, [] {}, &deleteTheAddedSlideInW103, &rowsOf<Form103>,
     [](CubeRecord& c) {
       c.Slides(c.Header.SlideCount).Head.Description = std::string("Other slide").append(SlideHeadRecord::kDescriptionBytes - 11, ' ');
     },
     "Other slide"},
    {"W120 Remove, W105's measures", SV::Functions, &chooseZ2InW105,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       before = rowsOf<Form105>();
       others();
       removeInW120();
       return rowsOf<Form105>();
     },
     &rowsOf<Form105>, [](CubeRecord& c) { c.MeasureNames(6) = "Z2_A"; }, "Z2_A"},
    {"W199 Remove, W199's parts", SV::PartitionDimensions, &assignTwoPartsInPartitionDimensionsSV,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       before = rowsOf<Form199>();
       others();
       form<Form199>().RemoveButton->click();
       QCoreApplication::processEvents();
       return rowsOf<Form199>();
     },
     &rowsOf<Form199>, [](CubeRecord& c) { c.PartitionPartNames(2) = "P2_A"; }, "P2_A"},
    {"W199 Remove, W196's dimensions, the other renamed one", SV::PartitionDimensions,
     &assignTwoPartsInPartitionDimensionsSV,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       before = rowsOf<Form196>();
       others();
       form<Form199>().RemoveButton->click();
       QCoreApplication::processEvents();
       return rowsOf<Form196>();
     },
     &rowsOf<Form196>,
     [](CubeRecord& c) {
       c.PartitionPartNames(2) = "P2_A";
       c.DimensionNames(3) = "Day by A";
     },
     "Day by A"},
    {"W202 Add, W202's dimensions, the other renamed one and a part", SV::PartitionDimensions,
     &assignTwoPartsInPartitionDimensionsSV, &addInW202FromW195, &rowsOf<Form202>,
     [](CubeRecord& c) {
       c.PartitionPartNames(2) = "P2_A";
       c.DimensionNames(3) = "Day by A";
     },
     "Day by A"},
    {"W120 Remove, W105's measures, the measure chosen after No", SV::Functions, &chooseZ2InW105,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       before = rowsOf<Form105>();
       others();
       removeInW120();
       return rowsOf<Form105>();
     },
     &rowsOf<Form105>, [](CubeRecord& c) { c.MeasureNames(6) = "Z2_A"; }, "Z2_A", 0, nullptr, &measureChosenInW105AndW107},
    {"W152 Delete, W153's subsets, the other removed another", SV::Subsets, &earlierOneChosen,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       before = rowsOf<Form153>();
       others();
       deleteInW152([] {});
       return rowsOf<Form153>();
     },
     &rowsOf<Form153>, &removeLastSubset, "Earlier 1", -1, "Earlier 2"},
    {"W152 Delete, W153's subsets, the other renamed it and added one", SV::Subsets, &earlierOneChosen,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       before = rowsOf<Form153>();
       others();
       deleteInW152([] {});
       return rowsOf<Form153>();
     },
     &rowsOf<Form153>,
     [](CubeRecord& c) {
       c.SubsetNames(2) = "Renamed by the other";
       othersSubset(c);
     },
     "Made by the other", 1},
    {"W103 Delete, W103's slides, the other removed the slide before and described this one", SV::SingleScatterPlot,
     [] {}, &deleteTheSecondAddedSlideInW103, &rowsOf<Form103>,
     [](CubeRecord& c) {
       c.Slides(1) = c.Slides(2);
       c.Slides.ReDimPreserve(1, 1);
       c.Header.SlideCount = 1;
       c.Slides(1).Head.Description = std::string("Other slide").append(SlideHeadRecord::kDescriptionBytes - 11, ' ');
     },
     "Other slide", -1, kNewSlideDescription},
    {"W120 Remove, W105's measures, the other removed another", SV::Functions, &chooseZ2InW105,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       before = rowsOf<Form105>();
       others();
       removeInW120();
       return rowsOf<Form105>();
     },
     &rowsOf<Form105>, &removeLastMeasure, "Z2", -1, "Z3", &measureChosenInW105AndW107},
    {"W120 Remove, W105's measures, the other removed the measure removed", SV::Functions, &chooseZ3InW105,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       before = rowsOf<Form105>();
       others();
       removeInW120();
       return rowsOf<Form105>();
     },
     &rowsOf<Form105>, &removeLastMeasure, "Z2", -1, "Z3", &measureChosenInW105AndW107},
    {"W8 rename, W8's measures", SV::SelectCube, &chooseRow<Form008, 5>,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       return enterTyped<Form008, &Form008::Text1, Form008>("Z2 by B", before, others);
     },
     &rowsOf<Form008>, [](CubeRecord& c) { c.MeasureNames(6) = "Z2 by A"; }, "Z2 by A", 0, "Z2 by B",
     &w8ShowsTheFilesMeasure},
    {"W8 description, W8's measures", SV::SelectCube, &chooseRow<Form008, 5>,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       return enterTyped<Form008, &Form008::Text2, Form008>("Said by B", before, others);
     },
     &rowsOf<Form008>, [](CubeRecord& c) { c.MeasureDescriptions(6) = "Said by A"; }, "Said by A", 0, "Said by B",
     &w8ShowsTheFilesMeasure},
    {"W9 rename, W9's dimensions", SV::SelectCube, &chooseRow<Form009, 1>,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       return enterTyped<Form009, &Form009::Text1, Form009>("Site by B", before, others);
     },
     &rowsOf<Form009>, [](CubeRecord& c) { c.DimensionNames(2) = "Site by A"; }, "Site by A", 0, "Site by B",
     &w9ShowsTheFilesDimension},
    {"W9 description, W9's dimensions", SV::SelectCube, &chooseRow<Form009, 1>,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       return enterTyped<Form009, &Form009::Text2, Form009>("Said by B", before, others);
     },
     &rowsOf<Form009>, [](CubeRecord& c) { c.DimensionDescriptions(2) = "Said by A"; }, "Said by A", 0, "Said by B",
     &w9ShowsTheFilesDimension},
    {"W9 rename, W10's values of the dimension, the other relabelled one", SV::SelectCube, &chooseRow<Form009, 1>,
     [](std::vector<std::string>& before, const std::function<void()>& others) {
       return enterTyped<Form009, &Form009::Text1, Form010>("Site by B", before, others);
     },
     &rowsOf<Form010>,
     [](CubeRecord& c) {
       c.DimensionNames(2) = "Site by A";
       c.ValueLabels(1, 2) = "S2 by A";
     },
     "S2 by A", 0, nullptr, &w10ShowsTheFilesDimension},
};

// While the store's question waits for the user, the list behind it shows the elements as the
// file holds them, the other's change among them and this program's not stored yet, so that the
// user answers reading what the file holds; after No, the same, and the cube in memory is the
// file's.
TEST_F(MergedWindows, AListBehindTheStoresQuestionShowsWhatTheFileHolds) {
  for (const ListBehindCase& road : kListsBehind) {
    SCOPED_TRACE(road.name);
    ASSERT_NO_FATAL_FAILURE(openIn(road.sv, nullptr, road.ready, false));
    std::vector<std::string> before = {"the window not shown"};
    std::vector<std::string> behindTheQuestion = {"no question"};
    ModalDriver::playMsgBox([&](QWidget& box) {
      behindTheQuestion = road.list();
      QWidget* focus = QApplication::focusWidget();
      pressKeyAsUser(focus && focus->window() == &box ? focus : &box, Qt::Key_Escape, Qt::NoModifier);
    });
    const std::vector<std::string> after = road.change(before, [&] { storeInAnotherProcess(path, road.others); });
    ASSERT_EQ(ModalDriver::messages().size(), 1u) << "the store did not ask";
    EXPECT_EQ(behindTheQuestion, after) << "the list behind the question is not the file's";
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    EXPECT_TRUE(fileCube(path) == gCube) << "the cube in memory is not the file's";
    EXPECT_EQ(int(after.size()), int(before.size()) + road.grown);
    const auto shows = [](const std::vector<std::string>& rows, const char* text) {
      for (const std::string& row : rows)
        if (row.find(text) != std::string::npos) return true;
      return false;
    };
    EXPECT_TRUE(shows(after, road.renamed)) << "the list lacks \"" << road.renamed << "\"";
    EXPECT_TRUE(shows(behindTheQuestion, road.renamed)) << "the list behind the question lacks \"" << road.renamed << "\"";
    if (road.gone) {
      EXPECT_FALSE(shows(behindTheQuestion, road.gone)) << "the list behind the question shows \"" << road.gone << "\"";
      EXPECT_FALSE(shows(after, road.gone)) << "the list shows \"" << road.gone << "\"";
    }
    if (road.afterNo) ASSERT_NO_FATAL_FAILURE(road.afterNo());
    m001Shutdown();
  }
}

// ---- the windows behind the store's question against a fresh start on the file ----

// The picture of window `number` as the screen shows it; empty where it is not shown.
QImage pictureOf(int number) {
  const std::map<int, QImage> shown = shownWindows();
  const auto found = shown.find(number);
  return found == shown.end() ? QImage() : found->second;
}

// "Earlier 2" (the last subset) taken out of the other's cube, and the other's choices with it:
// the Universal Subset active where it was.
void othersRemovalOfEarlierTwo(CubeRecord& c) {
  removeLastSubset(c);
  if (c.Header.ActiveSubset > c.Header.SubsetCount) {
    c.Header.ActiveSubset = 1;
    c.Header.ActiveSubsetId = c.Subsets(1).Id;
  }
}

// The name typed into W153's box for the subset selected, confirmed with Enter once the other's
// store is made.
void renameSelectedInW153(const std::function<void()>& others) {
  Form153& w = form<Form153>();
  w.Text1->setText("Renamed here");
  others();
  int key = KeyCode::Return;
  w.Text1_KeyDown(key, 0);
  QCoreApplication::processEvents();
}

// "Earlier 2" chosen in W153 (W48 then lists its records) and made the active subset.
void earlierTwoChosenAndActive() {
  Form153& w = form<Form153>();
  w.List1->setListIndex(2);
  w.List1_Click();
  ASSERT_EQ(gCube.SubsetNames(selectedSubset()), "Earlier 2");
  w.ActiveButton->click();
  QCoreApplication::processEvents();
  ASSERT_EQ(gCube.SubsetNames(activeSubset()), "Earlier 2");
}

// A store whose question waits while the windows behind it show what the file holds: each window
// named is drawn as a start of the SV on the file draws it (after No, the cube in memory is the
// file's), and W153's label names the active subset of the list it stands over.
struct BehindCase {
  const char* name;
  SV sv;
  void (*ready)();
  void (*step)(const std::function<void()>& others);
  void (*others)(CubeRecord&);
  std::vector<int> windows;  // drawn as a fresh start draws them
};

void othersRenameOfPartTwo(CubeRecord& c);

// W199's Remove of the current part once the other's store is made.
void removeInW199(const std::function<void()>& others) {
  others();
  form<Form199>().RemoveButton->click();
  QCoreApplication::processEvents();
}

const BehindCase kBehind[] = {
    {"W153 rename of the subset W48 lists, which the other removed", SV::Subsets, &earlierTwoChosenAndActive,
     &renameSelectedInW153, &othersRemovalOfEarlierTwo, {48}},
    {"W199 Remove beside the other's rename of the part W197 shows", SV::PartitionDimensions,
     &assignTwoPartsInPartitionDimensionsSV, &removeInW199, &othersRenameOfPartTwo, {197}},
};

// The last slide taken out of the other's cube, as its W103 Delete takes one out.
void othersRemovalOfTheLastSlide(CubeRecord& c) {
  const int16_t kept = int16_t(c.Header.SlideCount - 1);
  if (kept > 0) c.Slides.ReDimPreserve(1, kept);
  else c.Slides.Erase();
  c.Header.SlideCount = kept;
}

// The other's notes of the last slide, typed in its W128.
void othersNotesOfTheLastSlide(CubeRecord& c) { c.Slides(c.Header.SlideCount).Notes = "Seen there"; }

// Notes typed in W128 for the slide W103 just added, stored, then typed again and applied once the
// other changed that slide: while the store's question waits, W74 behind it shows the notes the
// file holds for the slide this program shows (none where the other deleted it), and after No,
// W103 stays open on the file's slides, the notes windows over it on the slide shown where the
// file still holds it. Rows: the other's change, and what the windows show.
struct NotesCase {
  const char* name;
  void (*others)(CubeRecord&);
  const char* behind;      // W74's notes behind the question
  bool notesStayOpen;      // W74 and W128 after No
  const char* notesAfter;  // W74's notes and W128's box after No
};

const NotesCase kNotesCases[] = {
    {"the other deleted the slide", &othersRemovalOfTheLastSlide, "", false, ""},
    {"the other typed notes of its own", &othersNotesOfTheLastSlide, "Seen there", true, "Seen there"},
};

TEST_F(MergedWindows, TheSlideWindowsShowTheFilesSlidesBehindTheStoresQuestionAndAfterNo) {
  for (const NotesCase& row : kNotesCases) {
    SCOPED_TRACE(row.name);
    ASSERT_NO_FATAL_FAILURE(openIn(SV::SingleScatterPlot, nullptr, nullptr, false));
    std::string behind = "no question";
    ModalDriver::playMsgBox([&](QWidget& box) {
      if (FormRegistry::isLoaded(74)) behind = form<Form074>().Notes->Caption();
      QWidget* focus = QApplication::focusWidget();
      pressKeyAsUser(focus && focus->window() == &box ? focus : &box, Qt::Key_Escape, Qt::NoModifier);
    });
    bool slidesOpen = false, notesOpen = false, editOpen = false;
    std::string notesAfter = "W74 closed", editAfter = "W128 closed";
    std::vector<std::string> listed;
    ModalDriver::script<Form103>(103, [&](Form103& w) {
      w.AddButton->click();
      ModalDriver::script<Form074>(74, [&](Form074& notes) {
        ModalDriver::script<Form128>(128, [&](Form128& edit) {
          edit.Text1->setText("Seen here");
          edit.ApplyButton->click();
          ASSERT_EQ(fileCube(path).Slides(fileCube(path).Header.SlideCount).Notes, "Seen here");
          storeInAnotherProcess(path, row.others);
          edit.Text1->setText("Seen here again");
          edit.ApplyButton->click();
          slidesOpen = FormRegistry::isLoaded(103);
          notesOpen = FormRegistry::isLoaded(74);
          editOpen = FormRegistry::isLoaded(128);
          if (notesOpen) notesAfter = notes.Notes->Caption();
          if (editOpen) editAfter = edit.Text1->Text();
          if (slidesOpen) listed = rowsOf<Form103>();
          if (FormRegistry::isLoaded(128)) edit.CloseButton->click();
        });
        notes.UpdateButton->click();
        if (FormRegistry::isLoaded(74)) notes.CloseButton->click();
      });
      w.NotesButton->click();
      if (FormRegistry::isLoaded(103)) w.CloseButton->click();
    });
    form<MDIForm1>().SlidesButton->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(ModalDriver::messages().size(), 1u) << "the store did not ask";
    EXPECT_EQ(behind, row.behind) << "W74 behind the question";
    EXPECT_TRUE(slidesOpen) << "W103 closed with the No";
    EXPECT_EQ(notesOpen, row.notesStayOpen);
    EXPECT_EQ(editOpen, row.notesStayOpen);
    if (row.notesStayOpen) {
      EXPECT_EQ(notesAfter, row.notesAfter);
      EXPECT_EQ(editAfter, row.notesAfter);
    }
    const CubeRecord onDisk = fileCube(path);
    EXPECT_EQ(int(listed.size()), int(onDisk.Header.SlideCount)) << "W103 does not list the file's slides";
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    m001Shutdown();
  }
}

TEST_F(MergedWindows, TheWindowsBehindTheStoresQuestionAreDrawnAsAStartOnTheFileDrawsThem) {
  for (const BehindCase& row : kBehind) {
    SCOPED_TRACE(row.name);
    ASSERT_NO_FATAL_FAILURE(openIn(row.sv, nullptr, row.ready, false));
    std::map<int, QImage> behind;
    std::string label = "no question";
    ModalDriver::playMsgBox([&](QWidget& box) {
      for (int number : row.windows) behind[number] = pictureOf(number);
      if (FormRegistry::isLoaded(153)) label = form<Form153>().StatusBar->Caption();
      QWidget* focus = QApplication::focusWidget();
      pressKeyAsUser(focus && focus->window() == &box ? focus : &box, Qt::Key_Escape, Qt::NoModifier);
    });
    row.step([&] { storeInAnotherProcess(path, row.others); });
    ASSERT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    ASSERT_EQ(ModalDriver::messages().size(), 1u) << "the store did not ask";
    ASSERT_TRUE(fileCube(path) == gCube) << "the cube in memory is not the file's";
    deleteUnloadedWindows();
    startAfresh(row.sv);
    for (int number : row.windows) {
      const QImage afresh = pictureOf(number);
      ASSERT_FALSE(afresh.isNull()) << "W" << number << " is not shown after a fresh start";
      if (behind[number] != afresh) {
        const std::string stem = testing::TempDir() + "behind_W" + std::to_string(number);
        behind[number].save(QString::fromStdString(stem + "_question.png"));
        afresh.save(QString::fromStdString(stem + "_afresh.png"));
        ADD_FAILURE() << "W" << number << " behind the question differs from a fresh start (" << stem << "_*.png)";
      }
    }
    if (FormRegistry::isLoaded(153)) EXPECT_EQ(label, form<Form153>().StatusBar->Caption());
    m001Shutdown();
  }
}

// ---- the main window's line while a store's question waits ----

// A rename in W8 stored on top of the other's rename of another measure, the main window's line
// naming that; then the other renames the measure W8 renames again: while the store's question
// waits, the line names the other's latest store, not the earlier one taken in before.
TEST_F(MergedWindows, TheMainWindowsLineNamesTheOthersLatestStoreWhileTheQuestionWaits) {
  ASSERT_NO_FATAL_FAILURE(openIn(SV::SelectCube, nullptr, &chooseRow<Form008, 5>, false));
  std::vector<std::string> before;
  enterTyped<Form008, &Form008::Text1, Form008>("Z2 by B", before, [&] {
    storeInAnotherProcess(path, [](CubeRecord& c) { c.MeasureNames(2) = "Y_A"; });
  });
  ASSERT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
  ASSERT_NE(mainMessageText().find("\"Y_A\""), std::string::npos) << mainMessageText();
  std::string behind = "no question";
  ModalDriver::playMsgBox([&](QWidget& box) {
    behind = mainMessageText();
    QWidget* focus = QApplication::focusWidget();
    pressKeyAsUser(focus && focus->window() == &box ? focus : &box, Qt::Key_Escape, Qt::NoModifier);
  });
  enterTyped<Form008, &Form008::Text1, Form008>("Z2 by B again", before, [&] {
    storeInAnotherProcess(path, [](CubeRecord& c) { c.MeasureNames(6) = "Z2 by A"; });
  });
  ASSERT_EQ(ModalDriver::messages().size(), 1u) << "the store did not ask";
  EXPECT_NE(behind.find("the name of measure \"Z2 by B\" became \"Z2 by A\""), std::string::npos) << behind;
  EXPECT_EQ(behind.find("Y_A"), std::string::npos) << "the line names the earlier store: " << behind;
  EXPECT_TRUE(fileCube(path) == gCube) << "the cube in memory is not the file's";
}

// ---- W199's parts after a store that took in the other's rename ----

// A part typed into W199 and added with Enter, as the user adds one.
void addPartInW199(const std::string& name) {
  Form199& parts = form<Form199>();
  parts.Text1->setText(name);
  int key = KeyCode::Return;
  parts.Text1_KeyDown(key, 0);
  QCoreApplication::processEvents();
}

// The other renamed part 2 (the part shown as current, so its name in the header too).
void othersRenameOfPartTwo(CubeRecord& c) {
  c.PartitionPartNames(2) = "P2_A";
  if (c.Header.Partition.PartitionSelectedPart == 2) c.Header.Partition.PartitionSelectedPartName = "P2_A";
}

// This program's Add, stored on top of the other's rename of another part, shows the other's
// name, and its next store keeps it: the partition this program edits is the one the store took
// in, not the one it read before, which would write "P2" back over the other's "P2_A" unseen.
TEST_F(MergedWindows, W199sPartsFollowTheOthersRenameThatAStoreTookIn) {
  ASSERT_NO_FATAL_FAILURE(openIn(SV::PartitionDimensions, &othersRenameOfPartTwo, &assignTwoPartsInPartitionDimensionsSV));
  const auto named = [](const std::vector<std::string>& rows, const std::string& name) {
    for (const std::string& row : rows)
      if (row.find("\t" + name + "\t") != std::string::npos) return true;
    return false;
  };
  addPartInW199("P3");
  expectStored(SV::PartitionDimensions);
  EXPECT_TRUE(named(rowsOf<Form199>(), "P2_A")) << "W199 lacks the other's name of part 2";
  addPartInW199("P4");
  expectStored(SV::PartitionDimensions);
  const CubeRecord onDisk = fileCube(path);
  ASSERT_EQ(onDisk.Header.Partition.PartitionPartCount, 4);
  EXPECT_EQ(onDisk.PartitionPartNames(2), "P2_A") << "a later store wrote this program's older name back";
  EXPECT_EQ(onDisk.PartitionPartNames(4), "P4");
  m001Shutdown();
}

// ---- the notice of the other's change of the active or brush subset ----

// The other's subsets before this program opens the cube: "Earlier 3" after the two of the
// start, "Earlier 2" the active subset and "Earlier 3" the brush and the selected
// subset, with the active subset's counts (every region subset holds the records whose A lies up to 50).
void activeAndBrushSubsets(CubeRecord& c) {
  addRegionSubset(c, "Earlier 3");
  c.Header.ActiveSubset = 3;
  c.Header.ActiveSubsetId = c.Subsets(3).Id;
  c.Header.BrushSubset = 4;
  c.Header.BrushSubsetId = c.Subsets(4).Id;
  c.Header.SelectedSubset = 4;
  const int16_t dimensions = c.Header.DimensionCount;
  c.DimenActiveRecordCounts = VbArray2<int32_t>(1, std::max<int32_t>(c.Header.MaxValueCount, 1), 1, dimensions);
  for (int32_t r = 1; r <= c.Header.RecordCount; ++r)
    if (c.MeasureValues(r, 1) <= 50)
      for (int16_t d = 1; d <= dimensions; ++d) ++c.DimenActiveRecordCounts(c.RecordValueNumbers(r, d), d);
  for (int16_t s = 2; s <= c.Header.SubsetCount; ++s) c.Subsets(s).RecordCount = c.Subsets(3).RecordCount;
}

// "Earlier 1" deleted by the other: the active, the brush and the selected subset keep
// their identifiers under numbers one lower.
void earlierOneDeleted(CubeRecord& c) {
  const int16_t n = c.Header.SubsetCount;
  for (int16_t s = 2; s < n; ++s) {
    c.Subsets(s) = c.Subsets(s + 1);
    c.SubsetNames(s) = c.SubsetNames(s + 1);
    c.SubsetValueStrings(s) = c.SubsetValueStrings(s + 1);
  }
  c.Subsets.ReDimPreserve(1, n - 1);
  c.SubsetNames.ReDimPreserve(1, n - 1);
  c.SubsetValueStrings.ReDimPreserve(1, n - 1);
  c.Header.SubsetCount = int16_t(n - 1);
  --c.Header.ActiveSubset;
  --c.Header.BrushSubset;
  if (c.Header.SelectedSubset > 2) --c.Header.SelectedSubset;
}

struct NoticeCase {
  const char* name;
  void (*change)(CubeRecord&);
  bool activeChanged, brushChanged;
};

const NoticeCase kNotices[] = {
    {"the other deleted a subset before both", &earlierOneDeleted, false, false},
    {"the other made another subset the active one",
     [](CubeRecord& c) {
       c.Header.ActiveSubset = 2;
       c.Header.ActiveSubsetId = c.Subsets(2).Id;
     },
     true, false},
    {"the other made another subset the brush one",
     [](CubeRecord& c) {
       c.Header.BrushSubset = 2;
       c.Header.BrushSubsetId = c.Subsets(2).Id;
     },
     false, true},
};

// The other's change taken in on the way into another SV: the main window's notice says the
// active or the brush subset changed only where another subset took its place, not where it only
// moved to another number; the subsets then still hold the same active and brush subset.
TEST_F(MergedWindows, TheNoticeSaysTheActiveOrBrushSubsetChangedOnlyWhereItDid) {
  storeInAnotherProcess(folder + "/start.CUBE", &activeAndBrushSubsets);
  for (const NoticeCase& n : kNotices) {
    SCOPED_TRACE(n.name);
    ASSERT_NO_FATAL_FAILURE(openIn(SV::SingleScatterPlot, n.change));
    clickSV(SV::Subsets);
    const std::string notice = mainMessageText();
    EXPECT_EQ(notice.rfind(" Another program changed the cube", 0), 0u) << notice;
    EXPECT_EQ(notice.find("the active subset changed") != std::string::npos, n.activeChanged) << notice;
    EXPECT_EQ(notice.find("the brush subset changed") != std::string::npos, n.brushChanged) << notice;
    EXPECT_EQ(notice.find("the selected subset changed"), std::string::npos) << notice;
    EXPECT_EQ(gCube.SubsetNames(activeSubset()), n.activeChanged ? "Earlier 1" : "Earlier 2");
    EXPECT_EQ(gCube.SubsetNames(brushSubset()), n.brushChanged ? "Earlier 1" : "Earlier 3");
    m001Shutdown();
  }
}

// ---- the notice of the other's change, after this program's next change ----

// This program's change by one road, stored after a step that took in the other's change and put
// its notice on the main window; `between` comes just before the road's store (it reads the notice
// and may have the other store again). A road in W103 takes the other's change in with W103's own
// Add, in the same stay of the window, as the user goes on there.
struct NoticeRoad {
  const char* name;
  SV openedIn;      // where it differs from `sv`, the move into `sv` takes the other's change in
  SV sv;
  void (*ready)();  // in `sv`, before the road
  void (*store)(const std::function<void()>& between);
};

// W103 open (its opening takes in what the other stored before), the other's store of another
// change, a slide added (its store takes that change in), then the road in W103.
void inW103AfterAnAdd(const std::function<void()>& between, void (*road)(Form103&)) {
  ModalDriver::script<Form103>(103, [&](Form103& w) {
    storeInAnotherProcess(gCubeFilePath, [](CubeRecord& c) { c.MeasureNames(4) = "Y_D"; });
    w.AddButton->click();
    between();
    road(w);
    if (FormRegistry::isLoaded(103)) w.CloseButton->click();
  });
  form<MDIForm1>().SlidesButton->click();
  QCoreApplication::processEvents();
}

const NoticeRoad kNoticeRoads[] = {
    {"W103 Delete", SV::SingleScatterPlot, SV::SingleScatterPlot, nullptr,
     [](const std::function<void()>& between) {
       inW103AfterAnAdd(between, [](Form103& w) { w.DeleteButton->click(); });
     }},
    {"W103 Add", SV::SingleScatterPlot, SV::SingleScatterPlot, nullptr,
     [](const std::function<void()>& between) {
       inW103AfterAnAdd(between, [](Form103& w) { w.AddButton->click(); });
     }},
    {"W103 a description", SV::SingleScatterPlot, SV::SingleScatterPlot, nullptr,
     [](const std::function<void()>& between) {
       inW103AfterAnAdd(between, [](Form103& w) {
         w.Text1->setText("Described here");
         int key = 13;
         w.Text1_KeyDown(key, 0);
       });
     }},
    {"W152 Delete", SV::SelectCube, SV::Subsets, &earlierOneChosen,
     [](const std::function<void()>& between) { deleteInW152(between); }},
    {"W120 Remove", SV::SelectCube, SV::Functions, &chooseZ2InW105,
     [](const std::function<void()>& between) { removeInW120WithTheOthers(between); }},
    {"W159 active subset", SV::SelectCube, SV::SingleScatterPlot, nullptr,
     [](const std::function<void()>& between) {
       if (!FormRegistry::isVisible(159)) form<MDIForm1>().SubsetButton->click();
       Form159& w = form<Form159>();
       w.List1->setListIndex(1);
       between();
       w.ActiveSubsetButton->click();
       QCoreApplication::processEvents();
     }},
};

// The notice of the other's change stays until this program's next change is stored, on every
// road, also where the road is a later click in the modal window whose earlier click's store took
// the other's change in; where that next store takes in another change of the other's, its own
// notice is what shows.
TEST_F(MergedWindows, TheNoticeOfTheOthersChangeGoesWithThisProgramsNextStoredChange) {
  constexpr const char* kNotice = " Another program changed the cube \"merged.CUBE\"";
  for (const NoticeRoad& road : kNoticeRoads)
    for (const bool othersAgain : {false, true}) {
      SCOPED_TRACE(std::string(road.name) + (othersAgain ? ", the other stored again" : ""));
      ASSERT_NO_FATAL_FAILURE(openIn(road.openedIn, [](CubeRecord& c) { c.MeasureNames(2) = "Y_A"; }));
      if (road.openedIn != road.sv) clickSV(road.sv);
      ASSERT_EQ(gCurrentSV, road.sv);
      if (road.ready) ASSERT_NO_FATAL_FAILURE(road.ready());
      std::string before = "the road did not store";
      road.store([&] {
        before = mainMessageText();
        if (othersAgain) storeInAnotherProcess(path, [](CubeRecord& c) { c.MeasureNames(3) = "Y_C"; });
      });
      EXPECT_EQ(before.rfind(kNotice, 0), 0u) << "no notice before the road's store: " << before;
      const std::string after = mainMessageText();
      if (othersAgain) {
        EXPECT_EQ(after.rfind(kNotice, 0), 0u) << after;
        EXPECT_NE(after, before) << "the notice does not name the other's latest change";
      } else {
        EXPECT_EQ(after, "");
      }
      expectStored(road.sv);
      EXPECT_EQ(gCube.MeasureNames(2), "Y_A");
      if (othersAgain) EXPECT_EQ(gCube.MeasureNames(3), "Y_C");
      m001Shutdown();
    }
}

// ---- W181 over an empty active subset ----

int shownRoleFrames() {
  Form181& w = form<Form181>();
  int shown = 0;
  for (const ShapeControl* s : {w.RedCellBox.get(), w.GreenCellBox.get(), w.BlueCellBox.get(), w.VioletCellBox.get(),
                                w.LittleRedSquare.get(), w.LittleGreenSquare.get(), w.LittleBlueSquare.get()})
    shown += s->Visible() ? 1 : 0;
  return shown;
}

// W181 marks the cells of the base, fixed and running measures; once the active subset holds no
// record it draws no cell, and no frame of the cells drawn before stays over the empty picture.
TEST_F(MergedWindows, W181DrawsNoFramesOfTheCellsBeforeOnceTheActiveSubsetIsEmpty) {
  std::filesystem::copy_file(folder + "/start.CUBE", path);
  ASSERT_TRUE(m001Main(path));
  const int16_t empty = addEmptySubset();
  clickSV(SV::QuantileMeasureArray);
  ASSERT_EQ(gCurrentSV, SV::QuantileMeasureArray);
  ASSERT_TRUE(FormRegistry::isVisible(181));
  ASSERT_GT(shownRoleFrames(), 0) << "no cell marked before the subset is chosen";
  if (!FormRegistry::isVisible(159)) form<MDIForm1>().SubsetButton->click();
  Form159& w159 = form<Form159>();
  w159.List1->setListIndex(empty - 1);
  w159.ActiveSubsetButton->click();
  QCoreApplication::processEvents();
  ASSERT_EQ(activeSubset(), empty);
  EXPECT_EQ(shownRoleFrames(), 0);
  m001Shutdown();
}

// ---- a window left without a store, or opened, after the other's store ----

// A step that stores nothing, with the other's store made while its window is open (`others`),
// or before it opens; `list` reads the list the user reads afterwards.
struct UnstoredStepCase {
  const char* name;
  SV sv;
  void (*ready)();
  void (*step)(const std::function<void()>& others);
  std::vector<std::string> (*list)();
  void (*change)(CubeRecord&);
  const char* shown;           // the other's, in the list afterwards
  void (*alsoShown)() = nullptr;
};

std::vector<std::string> gRowsInW103;

const UnstoredStepCase kUnstoredSteps[] = {
    {"W120 Close, W105's measures", SV::Functions, &chooseZ2InW105,
     [](const std::function<void()>& others) {
       ModalDriver::script<Form120>(120, [others](Form120& f) {
         others();
         f.CloseButton->click();
       });
       form<Form105>().RemoveButton->click();
       QCoreApplication::processEvents();
     },
     &rowsOf<Form105>, [](CubeRecord& c) { c.MeasureNames(2) = "Y_A"; }, "Y_A",
     [] {
       EXPECT_EQ(gCube.MeasureNames(gFunctionsSelectedMeasure), "Z2");
       ASSERT_NO_FATAL_FAILURE(measureChosenInW105AndW107());
     }},
    {"W44 Close, W153's subsets", SV::Subsets, &earlierOneChosen,
     [](const std::function<void()>& others) {
       ModalDriver::script<Form044>(44, [others](Form044& w) {
         others();
         w.CloseButton->click();
       });
       form<Form152>().DeleteButton->click();
       QCoreApplication::processEvents();
     },
     &rowsOf<Form153>, &othersSubset, "Made by the other"},
    // W103's list read as it opens, before any click in it.
    {"W103 opened, its slides", SV::SingleScatterPlot, [] {},
     [](const std::function<void()>& others) {
       others();
       gRowsInW103 = {"W103 not shown"};
       ModalDriver::script<Form103>(103, [](Form103& w) {
         gRowsInW103 = rowsOf<Form103>();
         w.CloseButton->click();
       });
       form<MDIForm1>().SlidesButton->click();
       QCoreApplication::processEvents();
     },
     [] { return gRowsInW103; }, &othersSlide, "slide A"},
};

// A dialog left without its store (Close, Esc), or W103 opened, after the other's store: the
// windows show what the file holds at once, the other's change named on the main window, as after
// a store that took it in, not only after the next store or SV move.
TEST_F(MergedWindows, AStepThatStoresNothingShowsTheOthersChangeAtOnce) {
  for (const UnstoredStepCase& row : kUnstoredSteps) {
    SCOPED_TRACE(row.name);
    ASSERT_NO_FATAL_FAILURE(openIn(row.sv, nullptr, row.ready, false));
    int stores = 0;
    row.step([&] {
      ++stores;
      storeInAnotherProcess(path, row.change);
    });
    EXPECT_EQ(stores, 1);
    expectStored(row.sv);
    const std::vector<std::string> rows = row.list();
    bool shown = false;
    for (const std::string& r : rows) shown = shown || r.find(row.shown) != std::string::npos;
    EXPECT_TRUE(shown) << "the list lacks \"" << row.shown << "\"";
    EXPECT_EQ(mainMessageText().rfind(" Another program changed the cube", 0), 0u) << mainMessageText();
    if (row.alsoShown) ASSERT_NO_FATAL_FAILURE(row.alsoShown());
    m001Shutdown();
  }
}

// ---- the question names what the answer keeps or drops ----

// A store that asks, on a cube whose identifiers are not the numbers: `step` makes this program's
// change with the other's store (`others`) made just before it; the question's text names each
// element by identifier and name, with the other's words, and lacks the words of `lacks`.
struct QuestionCase {
  const char* name;
  SV sv;
  void (*ready)();
  void (*step)(const std::function<void()>& others);
  void (*others)(CubeRecord&);
  std::vector<const char*> says;
  std::vector<const char*> lacks;
};

// "Earlier 2" (X-3, the second subset once the other deleted X-2) chosen in W153's list.
void earlierTwoChosen() {
  Form153& w = form<Form153>();
  w.List1->setListIndex(1);
  w.List1_Click();
  ASSERT_EQ(gCube.SubsetNames(selectedSubset()), "Earlier 2");
  ASSERT_EQ(gCube.Subsets(selectedSubset()).Id, 3);
}

// The other's dimension of two parts of Kind ("K1" and the rest), made as its W195 Add makes one;
// the active subset's counts gain its column, and count nothing anew for the others.
void othersDimensionOfParts(CubeRecord& c) {
  const int16_t d = 1;
  VbArray<std::string> names(1, 2);
  names(1) = "K1";
  names(2) = "Other kinds";
  VbArray<int32_t> counts(1, 2);
  VbArray<int16_t> parts(1, c.Header.RecordCount);
  for (int32_t r = 1; r <= c.Header.RecordCount; ++r) {
    parts(r) = Trim(c.ValueLabels(c.RecordValueNumbers(r, d), d)) == "K1" ? int16_t(1) : int16_t(2);
    ++counts(parts(r));
  }
  gCube = std::move(c);
  addPartsDimensionInMemory(2, names, parts, counts, "Parted by the other", "Unassigned");
  c = std::move(gCube);
}

// The other's subset of the records whose first dimension is "K1", left without a name, so that
// only its definition tells it.
void othersNamelessSubsetOfK1(CubeRecord& c) {
  addRegionSubset(c, "");
  SubsetRecord& s = c.Subsets(c.Header.SubsetCount);
  s.Kind = 1;
  s.AtomicClass = 1;
  s.AtomicDimension = 1;
  s.AtomicOperator = 0;
  s.AtomicValueCount = 1;
  gSubsetValueCount = 1;
  gSubsetValues.ReDim(1, 1);
  gSubsetValues(1) = "K1";
  m012PackSubsetValueString();
  c.SubsetValueStrings(c.Header.SubsetCount) = gPackedValueString;
}

// The other's slide showing "Earlier 2" (X-3, the second subset) as its active subset, under an
// identifier that is not its number.
void othersSlideShowingEarlierTwo(CubeRecord& c) {
  c.Header.LastSlideId = int16_t(c.Header.LastSlideId + 4);
  SlideRecord& s = appendSlideInMemory(c, "Shows Earlier 2");
  s.Header.ActiveSubset = 2;
  s.Header.ActiveSubsetId = c.Subsets(2).Id;
}

// The value P1 holds (the first W197 lists) put in no part by the other.
void othersValueOfPartOneUnassigned(CubeRecord& c) {
  for (int16_t v = 1; v <= c.Header.Partition.PartitionValueCount; ++v)
    if (c.PartitionValueParts(v) == 1) c.PartitionValueParts(v) = 0;
}

// The values of part 1 moved by the other to a third part it added without a name.
void othersValueOfPartOneInANamelessPart(CubeRecord& c) {
  const int16_t part = int16_t(c.Header.Partition.PartitionPartCount + 1);
  c.PartitionPartNames.ReDimPreserve(1, part);
  c.PartitionPartNames(part) = "";
  c.Header.Partition.PartitionPartCount = part;
  for (int16_t v = 1; v <= c.Header.Partition.PartitionValueCount; ++v)
    if (c.PartitionValueParts(v) == 1) c.PartitionValueParts(v) = part;
}

// The first value W197 lists assigned to the current part (P2, the last one added).
void firstValueToPartTwo(const std::function<void()>& others) {
  others();
  Form197& values = form<Form197>();
  for (int row = 0; row < values.List1->ListCount(); ++row) values.List1->setSelected(row, row == 0);
  values.List1_Click();
  values.AssignButton->click();
  QCoreApplication::processEvents();
}

// This program's subset "Kind IN K1" added and stored, then "Earlier 2" chosen.
void kindOneAddedThenEarlierTwoChosen() {
  addKindOneSubset();
  earlierTwoChosen();
}

// The other's "Kind IN K1" (the last subset) given a second value, and "Earlier 2" renamed.
void othersSecondValueOfKindOne(CubeRecord& c) {
  const int16_t s = c.Header.SubsetCount;
  c.Subsets(s).AtomicValueCount = 2;
  gSubsetValueCount = 2;
  gSubsetValues.ReDim(1, 2);
  gSubsetValues(1) = "K1";
  gSubsetValues(2) = "K2";
  m012PackSubsetValueString();
  c.SubsetValueStrings(s) = gPackedValueString;
  c.SubsetNames(2) = "Renamed by the other";
}

// The other's W202 Add: its new dimension of the partition's parts, and the stored partition
// emptied into it.
void othersPartitionMadeADimension(CubeRecord& c) {
  othersDimensionOfParts(c);
  PartitionBlock& p = c.Header.Partition;
  p.PartitionDimension = 0;
  p.PartitionPartCount = 0;
  p.PartitionSelectedPart = 0;
  p.PartitionSelectedPartName.clear();
  p.PartitionValueCount = 0;
  c.PartitionValueParts.Erase();
  c.PartitionPartNames.Erase();
}

const QuestionCase kQuestions[] = {
    // Only the name conflicts: Yes would keep this program's name and the other's unit beside it.
    {"W8 rename of a measure the other renamed beside a unit it set", SV::SelectCube, &chooseRow<Form008, 5>,
     [](const std::function<void()>& others) {
       std::vector<std::string> before;
       enterTyped<Form008, &Form008::Text1, Form008>("Z2 by B", before, others);
     },
     [](CubeRecord& c) {
       c.MeasureNames(6) = "Z2 by A";
       c.MeasureUnits(1) = "unit by A";
     },
     {"\"Z2 by A\" in the file, \"Z2 by B\" in this program", "became \"unit by A\"",
      "keeping the other program's other changes? Yes keeps this program's side of each of these and drops the file's"},
     {"losing the other program's changes"}},
    // The active subset's counts gain the new dimension's column and count nothing anew.
    {"W152 Delete of a subset the other renamed beside a dimension it added", SV::Subsets, &earlierTwoChosen,
     [](const std::function<void()>& others) { deleteInW152(others); },
     [](CubeRecord& c) {
       c.SubsetNames(2) = "Renamed by the other";
       othersDimensionOfParts(c);
     },
     {"the dimensions went from 3 to 4: \"Parted by the other\" added",
      "the name of X-3 \"Earlier 2\": changed in the file, but your change removed it"},
     {"the record counts of the active subset"}},
    // Merged, the other's slide would show the Universal Subset in place of the one deleted.
    {"W152 Delete of a subset the other's new slide shows", SV::Subsets, &earlierTwoChosen,
     [](const std::function<void()>& others) { deleteInW152(others); }, &othersSlideShowingEarlierTwo,
     {"the slides went from 0 to 1: slide 5 \"Shows Earlier 2\" added",
      "slide 5 \"Shows Earlier 2\": added in the file, but it shows X-3 \"Earlier 2\", which your change deleted"},
     {"slide 1"}},
    {"W197 Assign of a value the other put in no part", SV::PartitionDimensions,
     &assignTwoPartsInPartitionDimensionsSV, &firstValueToPartTwo, &othersValueOfPartOneUnassigned,
     {"the partition part of value \"K1\" became no part",
      "the partition part of value \"K1\": no part in the file, partition part \"P2\" in this program"},
     {"value 1", "value 2", "value 3"}},
    {"W152 Delete of a subset the other renamed beside one it added", SV::Subsets, &earlierTwoChosen,
     [](const std::function<void()>& others) { deleteInW152(others); },
     [](CubeRecord& c) {
       c.SubsetNames(2) = "Renamed by the other";
       othersSubset(c);
     },
     {"the subsets went from 2 to 3: X-4 \"Made by the other\" added",
      "the name of X-3 \"Earlier 2\" became \"Renamed by the other\""},
     {"X-2"}},
    // Slides 1 and 3 left once this program's second slide went: slide 3 is the second.
    {"W103 Delete of a slide the other described", SV::SingleScatterPlot, [] {},
     [](const std::function<void()>& others) {
       ModalDriver::script<Form103>(103, [others](Form103& w) {
         w.AddButton->click();
         w.AddButton->click();
         w.DeleteButton->click();
         w.AddButton->click();
         ASSERT_EQ(gCube.Slides(2).Head.Id, 3);
         others();
         w.DeleteButton->click();
         if (FormRegistry::isLoaded(103)) w.CloseButton->click();
       });
       form<MDIForm1>().SlidesButton->click();
       QCoreApplication::processEvents();
     },
     [](CubeRecord& c) {
       c.Slides(2).Head.Description = std::string("Typed by the other").append(SlideHeadRecord::kDescriptionBytes - 18, ' ');
     },
     {"the description of slide 3 \"Enter Description\" became \"Typed by the other\"",
      "the description of slide 3 \"Typed by the other\": changed in the file, but your change removed it"},
     {"the settings of slide", "slide 2"}},
    // A subset without a name is told by its definition, whose quoted values no quotes enclose.
    {"W152 Delete of a subset the other renamed beside one it added without a name", SV::Subsets,
     &earlierTwoChosen, [](const std::function<void()>& others) { deleteInW152(others); },
     [](CubeRecord& c) {
       c.SubsetNames(2) = "Renamed by the other";
       othersNamelessSubsetOfK1(c);
     },
     {"the subsets went from 2 to 3: S-4 Kind  IN  \"K1\" added"}, {"S-4 \"", "\"\""}},
    // A part without a name is told by its number, as W199 lists it.
    {"W197 Assign of a value the other put in a part it added without a name", SV::PartitionDimensions,
     &assignTwoPartsInPartitionDimensionsSV, &firstValueToPartTwo, &othersValueOfPartOneInANamelessPart,
     {"the partition part of value \"K1\" became partition part 3",
      "the partition part of value \"K1\": partition part 3 in the file, partition part \"P2\" in this program"},
     {"\"\""}},
    // A subset's values are named by their labels, as its definition names them, not as stored.
    {"W152 Delete of a subset the other renamed beside the values it gave another", SV::Subsets,
     &kindOneAddedThenEarlierTwoChosen, [](const std::function<void()>& others) { deleteInW152(others); },
     &othersSecondValueOfKindOne, {"the values of S-4 Kind  IN  \"K1\" became Kind  IN  \"K1\", \"K2\""},
     {"became \"0"}},
    // The partition by its dimension, the parts and values at stake by their names, and what the
    // side that emptied the partition did with it.
    {"W202 Add beside the other's rename of a part", SV::PartitionDimensions, &assignTwoPartsInPartitionDimensionsSV,
     [](const std::function<void()>& others) {
       std::vector<std::string> before;
       addInW202FromW195(before, others);
     },
     &othersRenameOfPartTwo,
     {"the partition of dimension \"Kind\": partition part \"P2\" became \"P2_A\" in the file, but your change made "
      "its parts the new dimension \"Parted\""},
     {"removed partition parts", "removed values"}},
    {"W197 Assign beside the other's W202 Add", SV::PartitionDimensions, &assignTwoPartsInPartitionDimensionsSV,
     &firstValueToPartTwo, &othersPartitionMadeADimension,
     {"the partition of dimension \"Kind\": value \"K1\" put in partition part \"P2\" in this program, but the other "
      "program made its parts the new dimension \"Parted by the other\""},
     {"removed values", "removed partition"}},
    {"W120 Remove beside the other's removal of another measure", SV::Functions, &chooseZ2InW105,
     [](const std::function<void()>& others) { removeInW120WithTheOthers(others); }, &removeLastMeasure,
     {"the measures went from 7 to 6: \"Z3\" removed"}, {}},
};

// "Earlier 1" taken out of the start cube, so that the identifiers after it are not the
// numbers.
void earlierOneTakenOut(CubeRecord& c) {
  const int16_t n = c.Header.SubsetCount;
  for (int16_t s = 2; s < n; ++s) {
    c.Subsets(s) = c.Subsets(s + 1);
    c.SubsetNames(s) = c.SubsetNames(s + 1);
    c.SubsetValueStrings(s) = c.SubsetValueStrings(s + 1);
  }
  c.Subsets.ReDimPreserve(1, n - 1);
  c.SubsetNames.ReDimPreserve(1, n - 1);
  c.SubsetValueStrings.ReDimPreserve(1, n - 1);
  c.Header.SubsetCount = int16_t(n - 1);
  for (int16_t* chosen : {&c.Header.ActiveSubset, &c.Header.BrushSubset, &c.Header.SelectedSubset})
    *chosen = *chosen == 2 ? int16_t(0) : *chosen > 2 ? int16_t(*chosen - 1) : *chosen;
  if (c.Header.SelectedSubset < 1) c.Header.SelectedSubset = 1;
  if (c.Header.ActiveSubset < 1) c.Header.ActiveSubset = 1;
  c.Header.ActiveSubsetId = c.Subsets(c.Header.ActiveSubset).Id;
  c.Header.BrushSubsetId = c.Header.BrushSubset > 0 ? c.Subsets(c.Header.BrushSubset).Id : 0;
}

TEST_F(MergedWindows, TheQuestionNamesWhatTheAnswerKeepsOrDropsInTheOthersWords) {
  storeInAnotherProcess(folder + "/start.CUBE", &earlierOneTakenOut);
  for (const QuestionCase& q : kQuestions) {
    SCOPED_TRACE(q.name);
    ASSERT_NO_FATAL_FAILURE(openIn(q.sv, nullptr, q.ready, false));
    ModalDriver::answerMsgBox(vbNo);
    q.step([&] { storeInAnotherProcess(path, q.others); });
    ASSERT_EQ(ModalDriver::messages().size(), 1u) << "the store did not ask";
    const std::string& asked = ModalDriver::messages().front().Prompt;
    for (const char* words : q.says) EXPECT_NE(asked.find(words), std::string::npos) << "lacks: " << words << "\n" << asked;
    for (const char* words : q.lacks) EXPECT_EQ(asked.find(words), std::string::npos) << "says: " << words << "\n" << asked;
    EXPECT_TRUE(fileCube(path) == gCube) << "the cube in memory is not the file's";
    m001Shutdown();
  }
}

}  // namespace merged_windows
