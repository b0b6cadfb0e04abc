// Two programs on one cube, the other storing while a dialog of this one is open: the dialog's
// store then takes in the other's change, and the windows are made again from the file's cube
// inside that store (the SV starts again behind the dialog, which stores its header). No store of
// this program may wait on a turn this program holds itself: the dialog's store ends at once, no
// error is shown, the cube stays open, both changes are in the file and in memory, and the dialog
// goes on as after a plain store.

#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <string>

#include "../support/region_subset.h"
#include "../support/appended_slide.h"
#include "../support/text_cube.h"
#include "../support/window_system_input.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "cube/cube_state.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form009_dimensions.h"
#include "cube/ui/form016_cube_notes.h"
#include "cube/ui/form057_units.h"
#include "cube/ui/form079_select_cube_sv_manager.h"
#include "cube/ui/measure_role_window.h"
#include "drawing/ui/form146_assign_scale.h"
#include "frame/main_window.h"
#include "frame/startup.h"
#include "measures/ui/form105_measures.h"
#include "measures/ui/form106_define_function.h"
#include "measures/ui/form145_add_measure.h"
#include "other_program.h"
#include "partition_parts.h"
#include "partitions/partition_dimension.h"
#include "partitions/ui/form116_name_regions.h"
#include "partitions/ui/form201_partition_measures_svm.h"
#include "partitions/ui/form202_add_dimension.h"
#include "partitions/ui/partition_windows.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/input_codes.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/text.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "shell/error_state.h"
#include "subsets/subset_choices.h"
#include "subsets/ui/form043_define_boolean_subset.h"
#include "subsets/ui/form044_confirm_delete_subset.h"
#include "subsets/ui/form048_subset_record_data.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form154_subset_type.h"
#include "subsets/ui/form155_select_left_field.h"
#include "subsets/ui/form156_define_dimension_predicate.h"
#include "whole_program_fixture.h"
#include "workspaces/slides.h"
#include "workspaces/ui/form103_cube_slides.h"

namespace dialog_stores {

// What the other program stores while this one's dialog is open.
constexpr const char* kOthersSubset = "Made by the other";

void othersSubset(CubeRecord& c) { addRegionSubset(c, kOthersSubset); }

// A Z-slice subset, as the other's Z space makes one: the records in a box of three measures.
void othersZSliceSubset(CubeRecord& c) { addZSliceSubset(c, kOthersSubset, 10, 0, 40); }

// The other made its second subset the active one.
void othersActiveSubset(CubeRecord& c) {
  c.Header.ActiveSubset = 2;
  c.Header.ActiveSubsetId = c.Subsets(2).Id;
}

bool holdsOthersSubset(const CubeRecord& c) {
  for (int16_t s = 1; s <= c.Header.SubsetCount; ++s)
    if (c.SubsetNames(s) == kOthersSubset) return true;
  return false;
}

void pressReturn(TextBox& box) {
  int key = KeyCode::Return;
  box.KeyDown(key, 0);
}

std::string listRow(const ListGrid& list, int row) { return row >= 0 && row < list.ListCount() ? list.List(row) : ""; }

class TwoProgramDialogs : public WholeProgramFixture {
protected:
  // The sixty-record cube opened in `sv`, with `before` stored by the other program first.
  void openIn(const std::string& name, SV sv, void (*before)(CubeRecord&) = nullptr) {
    path = folder + "/" + name + ".CUBE";
    std::filesystem::remove(path);
    ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/" + name + ".csv", sixtyRecordCubeText(), path));
    if (before) storeInAnotherProcess(path, before);
    ASSERT_TRUE(m001Main(path));
    clickSV(sv);
    ASSERT_EQ(gCurrentSV, sv);
    ModalDriver::clear();
  }
  // The other program's store, made now, while this program's dialog is open.
  void othersStore(void (*change)(CubeRecord&) = &othersSubset) { storeInAnotherProcess(path, change); }
  // After the dialog's store: nothing failed or waited, the cube is open in the SV, the file holds
  // the cube in memory with the other's change, and the main window names the other's change.
  void expectBothStored(SV sv, bool (*othersKept)(const CubeRecord&) = &holdsOthersSubset) {
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    EXPECT_EQ(gErrorOccurred, 0);
    EXPECT_EQ(gNoCubeOpen, 0) << "the cube was closed";
    EXPECT_EQ(gCurrentSV, sv);
    const CubeRecord onDisk = fileCube(path);
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    EXPECT_TRUE(othersKept(onDisk)) << "the other's change was lost";
    EXPECT_TRUE(othersKept(gCube)) << "the other's change is not in memory";
    EXPECT_EQ(mainMessageText().rfind(" Another program changed the cube", 0), 0u) << mainMessageText();
  }
  // The rows of the table below named, in turn.
  void dialogRows(std::initializer_list<const char*> names);
  std::string path;
};

// ---- W103: the description of the slide shown, confirmed after the other's store ----

// W103 on a slide of its own: the slide just added, or one picked in the list (the SV showing it,
// W103 open again over it).
enum class OnSlide { Added, Picked };

TEST_F(TwoProgramDialogs, ADescriptionConfirmedInW103AfterTheOthersStoreIsStoredAtOnceBesideIt) {
  for (const OnSlide on : {OnSlide::Added, OnSlide::Picked}) {
    SCOPED_TRACE(on == OnSlide::Added ? "the slide just added" : "a slide picked");
    ASSERT_NO_FATAL_FAILURE(openIn("described", SV::SingleScatterPlot));
    bool stayed = false;
    std::string row;
    const auto describe = [&](Form103& w) {
      w.Text1->setText("Seen by both");
      othersStore();
      pressReturn(*w.Text1);
      stayed = w.isLoaded();
      if (!stayed) return;
      EXPECT_EQ(gCurrentSlide, 1);
      row = Trim(w.List1->CellText(0, 3));
      w.CloseButton->click();
    };
    if (on == OnSlide::Added) {
      ModalDriver::script<Form103>(103, [&](Form103& w) {
        w.AddButton->click();
        describe(w);
      });
    } else {
      ModalDriver::script<Form103>(103, [](Form103& w) {
        w.AddButton->click();
        w.CloseButton->click();
      });
      form<MDIForm1>().SlidesButton->click();
      QCoreApplication::processEvents();
      // A click on the slide's row shows it; W103 opens again over the SV showing it.
      ModalDriver::script<Form103>(103, [](Form103& w) { w.List1->setListIndex(0); });
      ModalDriver::script<Form103>(103, describe);
    }
    form<MDIForm1>().SlidesButton->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(stayed) << "W103 closed with the description's store";
    EXPECT_EQ(row, "Seen by both");
    ASSERT_NO_FATAL_FAILURE(expectBothStored(SV::SingleScatterPlot));
    const CubeRecord onDisk = fileCube(path);
    ASSERT_EQ(onDisk.Header.SlideCount, 1);
    EXPECT_EQ(Trim(onDisk.Slides(1).Head.Description), "Seen by both");
    m001Shutdown();
  }
}

// ---- Partition Measures: W202's Add after the other's Z-slice subset or active subset ----

struct PartitionMeasuresCase {
  const char* name;
  void (*before)(CubeRecord&);  // stored by the other before this program opens the cube
  void (*other)(CubeRecord&);   // stored by the other while W202 is open
  bool (*othersKept)(const CubeRecord&);
};

const PartitionMeasuresCase kPartitionMeasuresCases[] = {
    {"the other made a Z-slice subset", nullptr, &othersZSliceSubset,
     [](const CubeRecord& c) { return holdsOthersSubset(c) && c.Subsets(c.Header.SubsetCount).RegionType == 3; }},
    {"the other made another subset active", &othersSubset, &othersActiveSubset,
     [](const CubeRecord& c) { return c.Header.ActiveSubset == 2; }},
};

TEST_F(TwoProgramDialogs, W202sAddInPartitionMeasuresAfterTheOthersSubsetStoresTheDimensionAtOnce) {
  for (const PartitionMeasuresCase& c : kPartitionMeasuresCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(openIn("regions", SV::PartitionMeasures, c.before));
    const int16_t dimensions = dimensionCount();
    bool stayed = false;
    ModalDriver::script<Form116>(116, [&](Form116& parts) {
      ModalDriver::script<Form202>(202, [&](Form202& w) {
        w.Text1->setText("Regions");
        int key = KeyCode::Return;
        w.Text1_KeyDown(key, 0);
        othersStore(c.other);
        w.AddButton->click();
        stayed = w.isLoaded();
        if (!stayed) return;
        EXPECT_EQ(w.MessageBar->Caption(), " New Dimension Added");
        EXPECT_EQ(dimensionCount(), dimensions + 1);
        for (const int window : {141, 142}) {
          ASSERT_TRUE(FormRegistry::isLoaded(window)) << "W" << window;
          const ListGrid& list = *dynamic_cast<MeasureRoleWindow&>(*FormRegistry::find(window)).List1;
          EXPECT_GE(list.ListCount(), 4) << "W" << window;
        }
        w.CloseButton->click();
      });
      parts.AddButton->click();
    });
    form<Form201>().AddButton->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(stayed) << "W202 closed with its Add";
    ASSERT_NO_FATAL_FAILURE(expectBothStored(SV::PartitionMeasures, c.othersKept));
    const CubeRecord onDisk = fileCube(path);
    ASSERT_EQ(onDisk.Header.DimensionCount, dimensions + 1);
    EXPECT_EQ(Trim(onDisk.DimensionNames(dimensions + 1)), "Regions");
    if (c.other == &othersZSliceSubset) {
      EXPECT_EQ(gCube.Header.SubsetCount, 2);
    }
    m001Shutdown();
  }
}

// ---- the notice of the other's removal of a subset names it ----

TEST_F(TwoProgramDialogs, TheOthersRemovalOfASubsetBesideThisProgramsBrushSubsetIsMergedAndNamed) {
  ASSERT_NO_FATAL_FAILURE(openIn("removal", SV::Brushing, [](CubeRecord& c) { addRegionSubset(c, "rate < 100"); }));
  const int16_t id = gCube.Subsets(2).Id;
  othersStore([](CubeRecord& c) {
    c.Subsets.ReDimPreserve(1, 1);
    c.SubsetNames.ReDimPreserve(1, 1);
    c.SubsetValueStrings.ReDimPreserve(1, 1);
    c.Header.SubsetCount = 1;
  });
  // A brush subset of this program's own: the lists were laid out anew on both sides, and both
  // are kept without a question, this program's subset after the file's.
  form<Form060>().CreateButton_Click();
  form<Form090>().ApplyButton_Click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
  EXPECT_NE(mainMessageText().find("the subsets went from 2 to 1: X-" + std::to_string(id) + " \"rate < 100\" removed"),
            std::string::npos)
      << mainMessageText();
  const CubeRecord onDisk = fileCube(path);
  ASSERT_EQ(onDisk.Header.SubsetCount, 2);
  EXPECT_GT(onDisk.Subsets(2).Id, id) << "an identifier given out again";
  EXPECT_EQ(onDisk.Header.BrushSubset, 2);
  m001Shutdown();
}

// ---- every dialog that stores: the other's store between its opening and its store ----

struct StoringDialog {
  const char* name;
  SV sv;
  void (*ready)();  // what the user does in the SV before the dialog opens
  // Opens the dialog, calls `others` once it is open and the user's change is begun, then makes
  // the dialog's store and checks what the dialog shows afterwards.
  void (*store)(const std::function<void()>& others);
  bool (*mineKept)(const CubeRecord&);
  void (*before)(CubeRecord&) = nullptr;  // stored by the other before this program opens the cube
  void (*othersChange)(CubeRecord&) = &othersSubset;  // stored by the other while the dialog is open
  bool (*othersKept)(const CubeRecord&) = &holdsOthersSubset;
};

// A slide of the other's, added at the end as its Slides window adds one.
constexpr const char* kOthersSlide = "Slide of the other";

void othersSlide(CubeRecord& c) { appendSlideInMemory(c, kOthersSlide); }

bool holdsOthersSlide(const CubeRecord& c) {
  for (int16_t s = 1; s <= c.Header.SlideCount; ++s)
    if (Trim(c.Slides(s).Head.Description) == kOthersSlide) return true;
  return false;
}

void nothingBefore() {}

// Two subsets of the other's, stored before this program opens the cube: the operands of a Boolean
// subset.
void twoEarlierSubsets(CubeRecord& c) {
  addRegionSubset(c, "Earlier 1");
  addRegionSubset(c, "Earlier 2");
}

// The Functions SV with a measure defined ("M3", a copy of C), ready for W106's Add.
void measureDefined() {
  form<Form106>().Text1->setText("M3");
  form<Form106>().VerifyButton->click();
  QCoreApplication::processEvents();
}

void slidesWindow(std::function<void(Form103&)> inside) {
  ModalDriver::script<Form103>(103, std::move(inside));
  form<MDIForm1>().SlidesButton->click();
  QCoreApplication::processEvents();
}

// W202 opened by W195's or W116's Add: the name typed and confirmed, the other's store, Add; W202
// stays open saying so.
void addInW202(const std::function<void()>& others) {
  ModalDriver::script<Form202>(202, [others](Form202& w) {
    w.Text1->setText("Parted");
    int key = KeyCode::Return;
    w.Text1_KeyDown(key, 0);
    others();
    w.AddButton->click();
    ASSERT_TRUE(w.isLoaded()) << "W202 closed with its Add";
    EXPECT_EQ(w.MessageBar->Caption(), " New Dimension Added");
    EXPECT_EQ(w.List1->ListIndex(), dimensionCount() - 1);
    w.CloseButton->click();
  });
}

bool lastDimensionParted(const CubeRecord& c) { return Trim(c.DimensionNames(c.Header.DimensionCount)) == "Parted"; }

// The other's W202 Add of a dimension of the same stored partition's parts, as its own program
// makes one (the other process's cube is the one it works on).
void othersDimensionOfTheSameParts(CubeRecord& c) {
  const PartitionBlock p = c.Header.Partition;
  const int16_t d = p.PartitionDimension;
  VbArray<std::string> names(1, p.PartitionPartCount);
  VbArray<int32_t> counts(1, p.PartitionPartCount);
  VbArray<int16_t> parts(1, c.Header.RecordCount);
  for (int16_t k = 1; k <= p.PartitionPartCount; ++k) names(k) = c.PartitionPartNames(k);
  for (int32_t r = 1; r <= c.Header.RecordCount; ++r) {
    const int32_t v = c.RecordValueNumbers(r, d);
    parts(r) = v >= 1 && v <= p.PartitionValueCount ? c.PartitionValueParts(v) : int16_t(0);
    if (parts(r) >= 1 && parts(r) <= p.PartitionPartCount) ++counts(parts(r));
  }
  gCube = std::move(c);
  addPartitionDimensionInMemory(p.PartitionPartCount, names, parts, counts, "Parted by the other");
  c = std::move(gCube);
}

bool holdsOthersDimension(const CubeRecord& c) {
  for (int16_t d = 1; d <= c.Header.DimensionCount; ++d)
    if (Trim(c.DimensionNames(d)) == "Parted by the other") return true;
  return false;
}

// The subset W153 and W48 name and select after this program's new subset was stored: the last,
// after the other's (`afterOthers`) or after those the other's removal left, under the identifier
// it has there.
void expectSubsetAddedNamed(const char* kind, bool afterOthers = true) {
  const int16_t added = gCube.Header.SubsetCount;
  ASSERT_GE(added, afterOthers ? 3 : 2);
  if (afterOthers) {
    EXPECT_EQ(gCube.SubsetNames(added - 1), kOthersSubset) << "the other's subset keeps its number";
  }
  EXPECT_EQ(selectedSubset(), added);
  Form153& w153 = form<Form153>();
  EXPECT_EQ(w153.List1->ListIndex(), added - 1);
  const std::string id = "S-" + std::to_string(gCube.Subsets(added).Id);
  const std::string bar = w153.MessageBar->Caption();
  EXPECT_EQ(bar.rfind(" " + std::string(kind) + " Subset " + id, 0), 0u) << bar;
  EXPECT_EQ(bar.find("Universal"), std::string::npos) << bar;
  if (Form* w48 = FormRegistry::find(48)) {
    const std::string listed = dynamic_cast<Form048&>(*w48).StatusBar->Caption();
    EXPECT_NE(listed.find(id), std::string::npos) << listed;
  }
}

// The atomic subset "Kind = K1" made through W152's Add, W154, W155 and W156, the other's store
// between W156's opening and its Create: W153 and W48 then name and select the subset added.
void atomicSubsetMadeInW156(const std::function<void()>& others, bool afterOthers) {
  ModalDriver::script<Form154>(154, [](Form154& w) { w.AtomicButton->click(); });
  ModalDriver::script<Form155>(155, [](Form155& w) {
    w.FTypeX[0]->setValue(true);
    w.List1->setListIndex(0);
  });
  ModalDriver::script<Form156>(156, [others](Form156& w) {
    w.List1->setSelected(0, true);
    w.VerifyButton->click();
    others();
    w.VerifyButton->click();
  });
  form<Form152>().AddButton->click();
  QCoreApplication::processEvents();
  expectSubsetAddedNamed("Atomic", afterOthers);
}

void atomicSubsetInW156(const std::function<void()>& others) { atomicSubsetMadeInW156(others, true); }

// The same beside the other's removal of its second earlier subset.
void atomicSubsetInW156BesideRemoval(const std::function<void()>& others) { atomicSubsetMadeInW156(others, false); }

void removeSecondEarlierSubset(CubeRecord& c) {
  const int16_t kept = int16_t(c.Header.SubsetCount - 1);
  c.Subsets.ReDimPreserve(1, kept);
  c.SubsetNames.ReDimPreserve(1, kept);
  c.SubsetValueStrings.ReDimPreserve(1, kept);
  c.Header.SubsetCount = kept;
}

bool holdsOnlyFirstEarlierSubset(const CubeRecord& c) {
  bool first = false;
  for (int16_t s = 1; s <= c.Header.SubsetCount; ++s) {
    if (c.SubsetNames(s) == "Earlier 2") return false;
    first = first || c.SubsetNames(s) == "Earlier 1";
  }
  return first;
}

// The Boolean subset of the other's two earlier subsets, made through W152's Add, W154 and W43,
// the other's store between W43's opening and its Create.
void booleanSubsetInW43(const std::function<void()>& others) {
  ModalDriver::script<Form154>(154, [](Form154& w) { w.BooleanButton->click(); });
  ModalDriver::script<Form043>(43, [others](Form043& w) {
    w.List1->setSelected(1, true);
    w.List1->setSelected(2, true);
    others();
    w.CreateButton->click();
  });
  form<Form152>().AddButton->click();
  QCoreApplication::processEvents();
  expectSubsetAddedNamed("Boolean");
}

// The view of a slide this program adds: "Shown" (X-7, after identifiers given out to subsets since
// deleted) the active subset, beside "Chosen by the other"; the other then deletes "Shown",
// making its own the active subset.
void shownActiveSubset(CubeRecord& c) {
  c.Header.LastSubsetId = int16_t(c.Header.LastSubsetId + 5);
  addRegionSubset(c, "Shown");
  addRegionSubset(c, kOthersSubset);
  c.Header.ActiveSubset = 2;
  c.Header.ActiveSubsetId = c.Subsets(2).Id;
}

void othersDeleteOfTheShownSubset(CubeRecord& c) {
  c.Subsets(2) = c.Subsets(3);
  c.SubsetNames(2) = c.SubsetNames(3);
  c.SubsetValueStrings(2) = c.SubsetValueStrings(3);
  c.Subsets.ReDimPreserve(1, 2);
  c.SubsetNames.ReDimPreserve(1, 2);
  c.SubsetValueStrings.ReDimPreserve(1, 2);
  c.Header.SubsetCount = 2;
  c.Header.ActiveSubset = 2;
  c.Header.ActiveSubsetId = c.Subsets(2).Id;
}

bool holdsNoShownSubset(const CubeRecord& c) {
  for (int16_t s = 1; s <= c.Header.SubsetCount; ++s)
    if (c.SubsetNames(s) == "Shown") return false;
  return holdsOthersSubset(c);
}

const StoringDialog kStoringDialogs[] = {
    {"W103 Add", SV::SingleScatterPlot, &nothingBefore,
     [](const std::function<void()>& others) {
       slidesWindow([others](Form103& w) {
         others();
         w.AddButton->click();
         ASSERT_TRUE(w.isLoaded());
         EXPECT_EQ(w.List1->ListCount(), 1);
         EXPECT_EQ(w.Text1->Text(), kNewSlideDescription);
         w.CloseButton->click();
       });
     },
     [](const CubeRecord& c) { return c.Header.SlideCount == 1; }},
    {"W103 description", SV::SingleScatterPlot, &nothingBefore,
     [](const std::function<void()>& others) {
       slidesWindow([others](Form103& w) {
         w.AddButton->click();
         w.Text1->setText("Described");
         others();
         pressReturn(*w.Text1);
         ASSERT_TRUE(w.isLoaded());
         EXPECT_EQ(Trim(w.List1->CellText(0, 3)), "Described");
         w.CloseButton->click();
       });
     },
     [](const CubeRecord& c) { return c.Header.SlideCount == 1 && Trim(c.Slides(1).Head.Description) == "Described"; }},
    {"W103 Delete", SV::SingleScatterPlot, &nothingBefore,
     [](const std::function<void()>& others) {
       slidesWindow([others](Form103& w) {
         w.AddButton->click();
         others();
         w.DeleteButton->click();
         ASSERT_TRUE(w.isLoaded());
         EXPECT_EQ(w.List1->ListCount(), 0);
         w.CloseButton->click();
       });
     },
     [](const CubeRecord& c) { return c.Header.SlideCount == 0 && c.Header.LastSlideId == 1; }},
    {"W202 from W195", SV::PartitionDimensions, &assignTwoPartsInPartitionDimensionsSV,
     [](const std::function<void()>& others) {
       addInW202(others);
       form<Form195>().AddButton->click();
       QCoreApplication::processEvents();
     },
     &lastDimensionParted},
    {"W202 from W116", SV::PartitionMeasures, &nothingBefore,
     [](const std::function<void()>& others) {
       ModalDriver::script<Form116>(116, [others](Form116& w) {
         addInW202(others);
         w.AddButton->click();
       });
       form<Form201>().AddButton->click();
       QCoreApplication::processEvents();
     },
     &lastDimensionParted},
    // W116's Add opens W202, whose Add stores the parts as a dimension, the name typed in W116 its
    // first value's.
    {"W116 a part renamed, then Add", SV::PartitionMeasures, &nothingBefore,
     [](const std::function<void()>& others) {
       ModalDriver::script<Form116>(116, [others](Form116& w) {
         w.List1->setListIndex(0);
         w.Text1->setText("Lowest");
         int key = KeyCode::Return;
         w.Text1_KeyDown(key, 0);
         others();
         addInW202([] {});
         w.AddButton->click();
       });
       form<Form201>().AddButton->click();
       QCoreApplication::processEvents();
     },
     [](const CubeRecord& c) {
       const int32_t d = c.Header.DimensionCount;
       if (!lastDimensionParted(c)) return false;
       for (int32_t v = 1; v <= c.DimensionValueCounts(d); ++v)
         if (Trim(c.ValueLabels(v, d)) == "Lowest") return true;
       return false;
     }},
    {"W145 Add", SV::Functions, &measureDefined,
     [](const std::function<void()>& others) {
       ModalDriver::script<Form145>(145, [others](Form145& f) {
         f.Text1->setText("Z1");
         f.Text_KeyDown(0, 13);
         others();
         f.AddButton->click();
       });
       form<Form106>().AddButton->click();
       QCoreApplication::processEvents();
       EXPECT_FALSE(FormRegistry::isLoaded(145)) << "W145 stayed open";
       ASSERT_TRUE(FormRegistry::isLoaded(105));
       EXPECT_EQ(form<Form105>().StatusBar->Caption(), " Measure \"Z1\" added to Cube");
       EXPECT_EQ(form<Form105>().List1->ListIndex(), measureCount() - 1);
     },
     [](const CubeRecord& c) { return c.MeasureNames(c.Header.MeasureCount) == "Z1"; }},
    {"W146 a logarithmic scale", SV::SingleScatterPlot, &nothingBefore,
     [](const std::function<void()>& others) {
       ModalDriver::script<Form146>(146, [others](Form146& w) {
         others();
         w.BaseCheckLogarithmic->userClicked();
         ASSERT_TRUE(w.isLoaded());
         EXPECT_TRUE(w.BaseCheckLogarithmic->Value());
         w.CloseButton->click();
       });
       form<Form024>().ScalesButton_Click();
       QCoreApplication::processEvents();
     },
     [](const CubeRecord& c) { return c.MeasureScaleSpecs(1) != "0" || c.MeasureScaleSpecs(2) != "0"; }},
    {"W153 an atomic subset", SV::Subsets, &nothingBefore, &atomicSubsetInW156,
     [](const CubeRecord& c) { return c.Subsets(c.Header.SubsetCount).Kind == 1; }},
    {"W153 a Boolean subset", SV::Subsets, &nothingBefore, &booleanSubsetInW43,
     [](const CubeRecord& c) { return c.Subsets(c.Header.SubsetCount).Kind == 2; }, &twoEarlierSubsets},
    {"W57 a unit", SV::SelectCube, &nothingBefore,
     [](const std::function<void()>& others) {
       ModalDriver::script<Form057>(57, [others](Form057& u) {
         u.List1->setListIndex(0);
         u.Text1->setText("kg");
         others();
         pressReturn(*u.Text1);
         u.ApplyButton->click();
       });
       form<Form008>().UnitsButton->click();
       QCoreApplication::processEvents();
     },
     [](const CubeRecord& c) { return Trim(c.MeasureUnits(1)) == "kg"; }},
    {"W8 a measure renamed", SV::SelectCube, &nothingBefore,
     [](const std::function<void()>& others) {
       Form008& w = form<Form008>();
       w.List1->setListIndex(0);
       w.Text1->setText("X_B");
       others();
       pressReturn(*w.Text1);
       QCoreApplication::processEvents();
       ASSERT_TRUE(FormRegistry::isLoaded(8));
       EXPECT_NE(listRow(*form<Form008>().List1, 0).find("X_B"), std::string::npos);
     },
     [](const CubeRecord& c) { return c.MeasureNames(1) == "X_B"; }},
    {"W9 a dimension renamed", SV::SelectCube, &nothingBefore,
     [](const std::function<void()>& others) {
       Form009& w = form<Form009>();
       w.List1->setListIndex(0);
       w.List1_Click();
       w.Text1->setText("Sort");
       others();
       pressReturn(*w.Text1);
       QCoreApplication::processEvents();
       ASSERT_TRUE(FormRegistry::isLoaded(9));
       EXPECT_NE(listRow(*form<Form009>().List1, 0).find("Sort"), std::string::npos);
     },
     [](const CubeRecord& c) { return Trim(c.DimensionNames(1)) == "Sort"; }},
    {"W16 the cube's notes", SV::SelectCube, &nothingBefore,
     [](const std::function<void()>& others) {
       ModalDriver::script<Form016>(16, [others](Form016& w) {
         w.Text1->setText("Kept by both");
         others();
         w.ApplyButton->click();
         ASSERT_TRUE(w.isLoaded());
         w.CloseButton->click();
       });
       form<Form079>().NotesButton->click();
       QCoreApplication::processEvents();
     },
     [](const CubeRecord& c) { return c.Notes == "Kept by both"; }},
    // This program's slide deleted after the other added one: both kept, the list showing the
    // other's.
    {"W103 Delete beside the other's slide", SV::SingleScatterPlot, &nothingBefore,
     [](const std::function<void()>& others) {
       slidesWindow([others](Form103& w) {
         w.AddButton->click();
         others();
         w.DeleteButton->click();
         ASSERT_TRUE(w.isLoaded());
         EXPECT_EQ(w.List1->ListCount(), 1);
         w.CloseButton->click();
       });
     },
     [](const CubeRecord& c) { return c.Header.SlideCount == 1 && c.Header.LastSlideId == 2; }, nullptr,
     &othersSlide, &holdsOthersSlide},
    // This program's subset deleted through W152 and W44 after the other added one: both kept, W153
    // listing the other's after the rest.
    {"W152 Delete beside the other's subset", SV::Subsets, &nothingBefore,
     [](const std::function<void()>& others) {
       Form153& list = form<Form153>();
       list.List1->setListIndex(1);
       list.List1_Click();
       ModalDriver::script<Form044>(44, [others](Form044& w) {
         others();
         w.DeleteButton->click();
       });
       form<Form152>().DeleteButton->click();
       QCoreApplication::processEvents();
       EXPECT_EQ(form<Form153>().List1->ListCount(), 3);
     },
     [](const CubeRecord& c) {
       return c.Header.SubsetCount == 3 && c.SubsetNames(2) == "Earlier 2" && c.SubsetNames(3) == kOthersSubset;
     },
     &twoEarlierSubsets},
    // This program's subset added after the other deleted one: both kept, W153 listing this
    // program's after what the other left.
    {"W153 an atomic subset beside the other's deletion", SV::Subsets, &nothingBefore,
     &atomicSubsetInW156BesideRemoval,
     [](const CubeRecord& c) { return c.Header.SubsetCount == 3 && c.Subsets(3).Kind == 1; }, &twoEarlierSubsets,
     &removeSecondEarlierSubset, &holdsOnlyFirstEarlierSubset},
    // Both made a dimension of the same partition's parts: both kept, the other's first.
    {"W202 from W195 beside the other's dimension of the same parts", SV::PartitionDimensions,
     &assignTwoPartsInPartitionDimensionsSV,
     [](const std::function<void()>& others) {
       addInW202(others);
       form<Form195>().AddButton->click();
       QCoreApplication::processEvents();
     },
     &lastDimensionParted, nullptr, &othersDimensionOfTheSameParts, &holdsOthersDimension},
    // The other deleted the active subset the plot showed: the slide stores the view as the cube
    // then holds it, and W103 says which subset it shows in place of the one shown, and why.
    {"W103 Add beside the other's delete of the active subset", SV::SingleScatterPlot, &nothingBefore,
     [](const std::function<void()>& others) {
       slidesWindow([others](Form103& w) {
         others();
         w.AddButton->click();
         ASSERT_TRUE(w.isLoaded());
         EXPECT_EQ(w.List1->ListCount(), 1);
         EXPECT_EQ(w.StatusBar->Caption(),
                   " Slide 1 shows X-8 \"Made by the other\" as the active subset, not X-7 \"Shown\": another "
                   "program deleted that one");
         w.CloseButton->click();
       });
     },
     [](const CubeRecord& c) {
       return c.Header.SlideCount == 1 && c.SubsetNames(c.Slides(1).Header.ActiveSubset) == kOthersSubset;
     },
     &shownActiveSubset, &othersDeleteOfTheShownSubset, &holdsNoShownSubset},
    // Both deleted the slide this program added (the other adding a subset as well): no question,
    // the slide gone once, W103 open listing none.
    {"W103 Delete of the slide the other deleted", SV::SingleScatterPlot, &nothingBefore,
     [](const std::function<void()>& others) {
       slidesWindow([others](Form103& w) {
         w.AddButton->click();
         others();
         w.DeleteButton->click();
         ASSERT_TRUE(w.isLoaded()) << "W103 closed with the Delete";
         EXPECT_EQ(w.List1->ListCount(), 0);
         EXPECT_EQ(w.StatusBar->Caption().rfind(" Slide 1 ", 0), 0u) << w.StatusBar->Caption();
         w.CloseButton->click();
       });
     },
     [](const CubeRecord& c) { return c.Header.SlideCount == 0 && c.Header.LastSlideId == 1; }, nullptr,
     [](CubeRecord& c) {
       c.Slides.Erase();
       c.Header.SlideCount = 0;
       othersSubset(c);
     }},
};

// One row: the cube opened in the row's SV, the dialog's store with the other's between its
// opening and its store.
void TwoProgramDialogs::dialogRows(std::initializer_list<const char*> names) {
  for (const char* wanted : names) {
    const StoringDialog* row = nullptr;
    for (const StoringDialog& d : kStoringDialogs)
      if (std::string(d.name) == wanted) row = &d;
    if (!row) {
      ADD_FAILURE() << "no row \"" << wanted << "\"";
      continue;
    }
    SCOPED_TRACE(row->name);
    ASSERT_NO_FATAL_FAILURE(openIn("dialog", row->sv, row->before));
    ASSERT_NO_FATAL_FAILURE(row->ready());
    ModalDriver::clear();
    int stores = 0;
    row->store([&] {
      ++stores;
      othersStore(row->othersChange);
    });
    EXPECT_EQ(stores, 1) << "the other's store was not made while the dialog was open";
    EXPECT_TRUE(ModalDriver::messages().empty()) << ModalDriver::messages().front().Prompt;
    ASSERT_NO_FATAL_FAILURE(expectBothStored(row->sv, row->othersKept));
    EXPECT_TRUE(row->mineKept(fileCube(path))) << "this program's change is not in the file";
    m001Shutdown();
  }
}

// The rows in parts, so that each runs beside the rest of the suite.
TEST_F(TwoProgramDialogs, SlidesDialogsStoreAtOnceAfterTheOthersStore) {
  dialogRows({"W103 Add", "W103 description", "W103 Delete", "W103 Delete beside the other's slide",
              "W103 Delete of the slide the other deleted", "W103 Add beside the other's delete of the active subset"});
}

TEST_F(TwoProgramDialogs, PartitionDialogsStoreAtOnceAfterTheOthersStore) {
  dialogRows({"W202 from W195", "W202 from W116", "W116 a part renamed, then Add",
              "W202 from W195 beside the other's dimension of the same parts"});
}

TEST_F(TwoProgramDialogs, MeasureScaleAndSubsetDialogsStoreAtOnceAfterTheOthersStore) {
  dialogRows({"W145 Add", "W146 a logarithmic scale", "W153 an atomic subset", "W153 a Boolean subset",
              "W152 Delete beside the other's subset", "W153 an atomic subset beside the other's deletion"});
}

TEST_F(TwoProgramDialogs, CubeWindowsStoreAtOnceAfterTheOthersStore) {
  dialogRows({"W57 a unit", "W8 a measure renamed", "W9 a dimension renamed", "W16 the cube's notes"});
}

// ---- a question left open holds up no store of the other's ----

// This program's rename of measure 1 asks (the other renamed it too); while the question waits,
// the other stores the unit of measure 2, taking the writers' turn. It lands within its wait, and
// the store, finding the file changed under its question, asks again naming that unit too.
TEST_F(TwoProgramDialogs, AQuestionLeftOpenHoldsUpNoStoreOfTheOtherAndIsAskedAgainAfterIt) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    ASSERT_NO_FATAL_FAILURE(openIn("asked", SV::SelectCube));
    Form008& w = form<Form008>();
    w.List1->setListIndex(0);
    w.List1_Click();
    othersStore([](CubeRecord& c) { c.MeasureNames(1) = "X_A"; });
    bool landed = false;
    ModalDriver::playMsgBox([&](QWidget& box) {
      landed = storeInAnotherProcessTakingTheTurn(path, [](CubeRecord& c) { c.MeasureUnits(2) = "unit by A"; });
      ModalDriver::answerMsgBox(yes ? vbYes : vbNo);
      pressKeyAsUser(&box, Qt::Key_Escape, Qt::NoModifier);
    });
    w.Text1->setText("X_B");
    pressReturn(*w.Text1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(landed) << "the other's store waited for the question and failed";
    ASSERT_EQ(ModalDriver::messages().size(), 2u) << "the store did not ask again after the other's store";
    const std::string& again = ModalDriver::messages()[1].Prompt;
    for (const char* words : {"the unit of measure", "\"unit by A\"", "\"X_A\" in the file, \"X_B\" in this program"})
      EXPECT_NE(again.find(words), std::string::npos) << "lacks: " << words << "\n" << again;
    EXPECT_FALSE(FormRegistry::isLoaded(14)) << gErrorDescription;
    EXPECT_EQ(gNoCubeOpen, 0) << "the cube was closed";
    const CubeRecord onDisk = fileCube(path);
    EXPECT_EQ(onDisk.MeasureNames(1), yes ? "X_B" : "X_A");
    EXPECT_EQ(Trim(onDisk.MeasureUnits(2)), "unit by A");
    EXPECT_TRUE(onDisk == gCube) << "the cube in memory is not the file's";
    m001Shutdown();
  }
}

}  // namespace dialog_stores

namespace dialog_stores {

// The other describes the slide this program added; this program, holding its own description,
// deletes it and is asked; while the question waits the other deletes it too. The notice of the
// delete quotes the description the file held, which the question named, not this program's.
TEST_F(TwoProgramDialogs, ANoticeOfASlideBothDeletedQuotesTheDescriptionTheFileHeld) {
  ASSERT_NO_FATAL_FAILURE(openIn("both", SV::SingleScatterPlot));
  std::string notice;
  std::vector<std::string> asked;
  slidesWindow([&](Form103& w) {
    w.AddButton->click();
    othersStore([](CubeRecord& c) {
      c.Slides(1).Head.Description = "Described by the other";
      c.Slides(1).Head.Description.resize(SlideHeadRecord::kDescriptionBytes, ' ');
    });
    ModalDriver::playMsgBox([&](QWidget& box) {
      storeInAnotherProcessTakingTheTurn(path, [](CubeRecord& c) {
        c.Slides.Erase();
        c.Header.SlideCount = 0;
      });
      ModalDriver::answerMsgBox(vbYes);
      pressKeyAsUser(&box, Qt::Key_Escape, Qt::NoModifier);
    });
    w.DeleteButton->click();
    notice = w.StatusBar->Caption();
    if (w.isLoaded()) w.CloseButton->click();
  });
  for (const auto& m : ModalDriver::messages()) asked.push_back(m.Prompt);
  ASSERT_FALSE(asked.empty());
  EXPECT_NE(asked[0].find("Described by the other"), std::string::npos) << asked[0];
  EXPECT_EQ(fileCube(path).Header.SlideCount, 0);
  EXPECT_NE(notice.find("\"Described by the other\""), std::string::npos) << notice;
  m001Shutdown();
}

}  // namespace dialog_stores
