// Every box that writes a text into the cube, driven in the running program as a user drives it:
// it shows the stored text whole (an imported name of 60 characters too) and an edit keeps it
// whole; it stores a text as long as its field keeps and says what is longer; a pasted tab is
// stored as a blank; characters the cube file cannot hold (日本) are said, and nothing is stored.

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../support/text_cube.h"
#include "../support/window_system_input.h"
#include "whole_program_fixture.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/cube_texts.h"
#include "cube/slide_buffer.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form009_dimensions.h"
#include "cube/ui/form016_cube_notes.h"
#include "cube/ui/form055_select_subsets_for_import.h"
#include "cube/ui/form057_units.h"
#include "cube/ui/form074_slide_notes.h"
#include "cube/ui/form079_select_cube_sv_manager.h"
#include "cube/ui/form128_slide_notes.h"
#include "drawing/measure_scales.h"
#include "drawing/ui/form146_assign_scale.h"
#include "frame/startup.h"
#include "measures/defined_measure.h"
#include "measures/measure_adding.h"
#include "measures/ui/form106_define_function.h"
#include "measures/ui/form145_add_measure.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/partition_dimension.h"
#include "partitions/partition_state.h"
#include "partitions/ui/form116_name_regions.h"
#include "partitions/ui/form201_partition_measures_svm.h"
#include "partitions/ui/form202_add_dimension.h"
#include "partitions/ui/form206_diagram_1.h"
#include "partitions/ui/partition_measures_windows.h"
#include "partitions/ui/partition_windows.h"
#include "cube/ui/form013_select_cube_file.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/modal_driver.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/text.h"
#include "plots/quantile/univariate_range.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "plots/quantile/ui/form104_univariate_range.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "plots/sunflower/sunflower_settings.h"
#include "plots/sunflower/ui/form085_sv_manager.h"
#include "plots/sunflower/ui/form121_sunflower_petals.h"
#include "plots/zspace/ui/form118_select_slice.h"
#include "plots/zspace/ui/form175_intervals.h"
#include "shell/error_state.h"
#include "shell/start_values.h"
#include "shell/ui/form052_pending_changes.h"
#include "subsets/plot_view_inputs.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_import.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form043_define_boolean_subset.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form154_subset_type.h"
#include "subsets/ui/form155_select_left_field.h"
#include "subsets/ui/form156_define_dimension_predicate.h"
#include "subsets/ui/form157_define_measure_predicate.h"
#include "workspaces/slides.h"
#include "workspaces/ui/form103_cube_slides.h"

namespace {

// A second subset, "Universal AND Universal", for W153 to name; answers the subset count.
int16_t addSecondSubset() {
  m031AssignSubsetId();
  gNewBooleanLeft = 1;
  gNewBooleanRight = 1;
  gBooleanOperator = 1;
  gBooleanNot = 0;
  m012AddBooleanSubset();
  return gCube.Header.SubsetCount;
}

// Names as long as a survey sheet's headers make them: the import keeps them whole.
const std::string kSurveyDimension = "Kind of the site as the surveyor noted it on the first visit";
const std::string kSurveyMeasure = "Area of the plot in square metres after the second measuring";

// The box of a window while it is open, and how its text is confirmed (Enter, or Apply).
struct OpenBox {
  TextBox& box;
  Panel3D& bar;
  std::function<void()> confirmText;
  bool confirmed = false;  // the text was confirmed while the window was open
  void confirm() {
    confirmText();
    confirmed = true;
  }
  // The box took its text: confirmed, and no longer pending.
  bool took() const { return confirmed && box.BackColor() != gPendingEditColour; }
};
using UseBox = std::function<void(OpenBox&)>;

void pressEnter(TextBox& box) {
  int key = 13;
  box.KeyDown(key, 0);
}

// A window whose pending text is left by its Close (or Apply) asks about it: it is dropped.
void dropPendingOnClose(const TextBox& box) {
  if (box.BackColor() == gPendingEditColour)
    ModalDriver::script<Form052>(52, [](Form052& f) { f.NoButton->click(); });
}

void showSV(SV sv) {
  if (gCurrentSV != sv) {
    form<MDIForm1>().List1->setListIndex(svCatalogueRow(sv) - 1);
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(gCurrentSV, sv);
}

// What W145 took from a confirmed box: its Close drops the pending measure. W202's name the same.
std::string gW145Taken[3];
std::string gW202Taken;
// What a slide took from a confirmed box (description, notes): each opening takes a new slide.
std::string gSlideTaken[2];

void openW145(int box, const UseBox& use) {
  showSV(SV::Functions);
  Form106& define = form<Form106>();
  define.Text1->setText("M1+M2");
  define.VerifyButton->click();
  QCoreApplication::processEvents();
  ModalDriver::script<Form145>(145, [box, &use](Form145& w) {
    TextBox* boxes[3] = {w.Text1.get(), w.Text2.get(), w.Text3.get()};
    TextBox& t = *boxes[box];
    OpenBox open{t, *w.MessageBar, [&t] { pressEnter(t); }};
    use(open);
    if (open.took()) {
      const std::string* taken[3] = {&gDefinedMeasureName, &gDefinedMeasureUnit, &gDefinedMeasureDescription};
      gW145Taken[box] = *taken[box];
    }
    dropPendingOnClose(t);
    w.CloseButton->click();
  });
  define.AddButton->click();
}

// Opens W103, takes a new slide, the current one, and runs `inside` while the window waits.
void withSlidesWindow(const std::function<void(Form103&)>& inside) {
  showSV(SV::SingleScatterPlot);
  ModalDriver::script<Form103>(103, [&inside](Form103& w) {
    w.AddButton->click();
    ASSERT_EQ(gCurrentSlide, slideCount());
    inside(w);
    dropPendingOnClose(*w.Text1);
    w.CloseButton->click();
  });
  form<MDIForm1>().SlidesButton_Click();
}

struct BoxRow {
  const char* name;
  StoredTextRule rule;
  bool importedLong;                          // the box shows an imported 60-character name
  bool showsStored;                           // the box opens on the stored text, not empty
  void (*open)(const UseBox& use);            // opens the window, runs `use`, closes it
  std::string (*stored)();                    // the text the cube holds now
};

const BoxRow kBoxRows[] = {
    {"W9 dimension name", kNameText, true, true,
     [](const UseBox& use) {
       showSV(SV::SelectCube);
       Form009& w = form<Form009>();
       w.List1->setListIndex(0);
       OpenBox open{*w.Text1, *w.MessageBar, [&w] { pressEnter(*w.Text1); }};
       use(open);
     },
     [] { return gCube.DimensionNames(1); }},
    {"W9 dimension description", kDescriptionText, false, true,
     [](const UseBox& use) {
       showSV(SV::SelectCube);
       Form009& w = form<Form009>();
       w.List1->setListIndex(0);
       OpenBox open{*w.Text2, *w.MessageBar, [&w] { pressEnter(*w.Text2); }};
       use(open);
     },
     [] { return gCube.DimensionDescriptions(1); }},
    {"W8 measure name", kNameText, true, true,
     [](const UseBox& use) {
       showSV(SV::SelectCube);
       Form008& w = form<Form008>();
       w.List1->setListIndex(0);
       OpenBox open{*w.Text1, *w.MessageBar, [&w] { pressEnter(*w.Text1); }};
       use(open);
     },
     [] { return gCube.MeasureNames(1); }},
    {"W8 measure description", kDescriptionText, false, true,
     [](const UseBox& use) {
       showSV(SV::SelectCube);
       Form008& w = form<Form008>();
       w.List1->setListIndex(0);
       OpenBox open{*w.Text2, *w.MessageBar, [&w] { pressEnter(*w.Text2); }};
       use(open);
     },
     [] { return gCube.MeasureDescriptions(1); }},
    {"W57 unit", kUnitText, false, true,
     [](const UseBox& use) {
       showSV(SV::SelectCube);
       ModalDriver::script<Form057>(57, [&use](Form057& u) {
         u.List1->setListIndex(0);
         OpenBox open{*u.Text1, *u.MessageBar, [&u] { pressEnter(*u.Text1); }};
         use(open);
         dropPendingOnClose(*u.Text1);
         u.ApplyButton->click();
       });
       form<Form008>().UnitsButton->click();
     },
     [] { return gCube.MeasureUnits(1); }},
    {"W16 cube notes", kCubeNotesText, false, true,
     [](const UseBox& use) {
       showSV(SV::SelectCube);
       ModalDriver::script<Form016>(16, [&use](Form016& n) {
         OpenBox open{*n.Text1, *n.MessageBar, [&n] { n.ApplyButton->click(); }};
         use(open);
         dropPendingOnClose(*n.Text1);
         n.CloseButton->click();
       });
       form<Form079>().NotesButton->click();
     },
     [] { return gCube.Notes; }},
    {"W153 subset name", kSubsetNameText, false, true,
     [](const UseBox& use) {
       showSV(SV::Subsets);
       Form153& w = form<Form153>();
       w.List1->setListIndex(1);
       OpenBox open{*w.Text1, *w.MessageBar, [&w] { pressEnter(*w.Text1); }};
       use(open);
     },
     [] { return gCube.SubsetNames(2); }},
    {"W55 subset of another cube", kSubsetNameText, false, true,
     [](const UseBox& use) {
       // The other cube is a copy of this one, with its second subset to import.
       if (gOtherCube.Header.SubsetCount < 2) gOtherCube = gCube;
       m048InitForm055();
       Form055& w = form<Form055>();
       w.List1->setListIndex(1);
       OpenBox open{*w.Text1, *w.MessageBar, [&w] { pressEnter(*w.Text1); }};
       use(open);
     },
     [] { return gOtherCube.SubsetNames(2); }},
    {"W145 new measure's name", kNameText, false, false, [](const UseBox& use) { openW145(0, use); },
     [] { return gW145Taken[0]; }},
    {"W145 new measure's unit", kUnitText, false, false, [](const UseBox& use) { openW145(1, use); },
     [] { return gW145Taken[1]; }},
    {"W145 new measure's description", kDescriptionText, false, false,
     [](const UseBox& use) { openW145(2, use); }, [] { return gW145Taken[2]; }},
    {"W199 part name", kPartNameText, false, false,
     [](const UseBox& use) {
       showSV(SV::PartitionDimensions);
       Form199& w = form<Form199>();
       OpenBox open{*w.Text1, *w.MessageBar, [&w] { pressEnter(*w.Text1); }};
       use(open);
     },
     [] {
       const int16_t parts = gCube.Header.Partition.PartitionPartCount;
       return parts > 0 ? gCube.PartitionPartNames(parts) : std::string();
     }},
    {"W202 new dimension's name", kNameText, false, false,
     [](const UseBox& use) {
       showSV(SV::PartitionDimensions);
       m044InitForm202();
       Form202& w = form<Form202>();
       OpenBox open{*w.Text1, *w.MessageBar, [&w] { pressEnter(*w.Text1); }};
       use(open);
       if (open.took()) gW202Taken = gNewDimensionName;
       dropPendingOnClose(*w.Text1);
       w.CloseButton->click();
     },
     [] { return gW202Taken; }},
    {"W116 part of a measure diagram", kValueText, false, true,
     [](const UseBox& use) {
       showSV(SV::PartitionMeasures);
       m043InitForm116();
       Form116& w = form<Form116>();
       w.List1->setListIndex(0);
       OpenBox open{*w.Text1, *w.MessageBar, [&w] { pressEnter(*w.Text1); }};
       use(open);
     },
     [] { return diagramPartNames(diagramEdits().CurrentDiagram)(1); }},
    {"W103 slide description", kSlideDescriptionText, false, false,
     [](const UseBox& use) {
       withSlidesWindow([&use](Form103& w) {
         OpenBox open{*w.Text1, *w.StatusBar, [&w] { pressEnter(*w.Text1); }};
         use(open);
         if (open.took())
           gSlideTaken[0] = Trim(gCube.Slides(gCurrentSlide).Head.Description);
       });
     },
     [] { return gSlideTaken[0]; }},
    {"W128 slide notes", kSlideNotesText, false, false,
     [](const UseBox& use) {
       withSlidesWindow([&use](Form103& w) {
         ModalDriver::script<Form074>(74, [&use](Form074& notes) {
           ModalDriver::script<Form128>(128, [&use](Form128& edit) {
             OpenBox open{*edit.Text1, *edit.MessageBar, [&edit] { edit.ApplyButton->click(); }};
             use(open);
             if (open.took())
               gSlideTaken[1] = gCube.Slides(gCurrentSlide).Notes;
             dropPendingOnClose(*edit.Text1);
             edit.CloseButton->click();
           });
           notes.UpdateButton->click();
           notes.CloseButton->click();
         });
         w.NotesButton->click();
       });
     },
     [] { return gSlideTaken[1]; }},
};

// A text as a failure shows it: a long one by its start and its length.
std::string shown(const std::string& text) {
  if (text.size() <= 40) return "\"" + text + "\"";
  return "\"" + text.substr(0, 20) + "...\" (" + std::to_string(text.size()) + " bytes)";
}
#define EXPECT_TEXT(actual, expected, what) \
  EXPECT_TRUE((actual) == (expected)) << (what) << ": " << shown(actual) << ", not " << shown(expected)

class StoredTextBoxes : public WholeProgramFixture {};

TEST_F(StoredTextBoxes, EveryBoxKeepsTheWholeTextStoresNoTabAndSaysWhatTheCubeCannotHold) {
  ASSERT_EQ(kSurveyDimension.size(), 60u);
  ASSERT_EQ(kSurveyMeasure.size(), 60u);
  std::string text = sixtyRecordCubeText();
  text.replace(0, 4, kSurveyDimension);      // "Kind"
  text.replace(text.find(",A,"), 3, "," + kSurveyMeasure + ",");
  const std::string path = folder + "/long.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/long.csv", text, path));
  ASSERT_TRUE(m001Main(path));
  ASSERT_EQ(gNoCubeOpen, 0);
  ASSERT_EQ(gCube.DimensionNames(1), kSurveyDimension);
  ASSERT_EQ(gCube.MeasureNames(1), kSurveyMeasure);
  // A second subset, for W153 to name.
  ASSERT_EQ(addSecondSubset(), 2);

  for (const BoxRow& row : kBoxRows) {
    SCOPED_TRACE(row.name);
    // The text typed into the box and confirmed.
    auto typeAndConfirm = [&row](const std::string& typed) {
      row.open([&typed](OpenBox& o) {
        o.box.setText(typed);
        o.confirm();
      });
    };
    if (row.importedLong) {
      const std::string imported = row.stored();
      row.open([&imported](OpenBox& o) {
        EXPECT_TEXT(o.box.Text(), imported, "the box shows the imported name whole");
        o.box.setText(o.box.Text() + "x");
        o.box.setText(o.box.Text().substr(0, o.box.Text().size() - 1));
        o.confirm();
      });
      EXPECT_TEXT(row.stored(), imported, "an edit that ends where it began keeps the name whole");
    }
    // A field of the cube's own limit takes a text longer than a one-line box took before
    // (32,767 characters); the refusal past that limit is the same check as the others'.
    const bool cubeLimit = row.rule.maxCharacters == kTextFieldBytes;
    const int32_t longest = cubeLimit ? 33000 : row.rule.maxCharacters;
    const std::string full = "L" + std::string(size_t(longest - 1), 'o');
    typeAndConfirm(full);
    EXPECT_TEXT(row.stored(), full, "as long as the field keeps");
    row.open([&](OpenBox& o) {
      if (row.showsStored) {
        EXPECT_TEXT(o.box.Text(), row.stored(), "the box shows the stored text whole");
      }
      if (cubeLimit) return;
      o.box.setText(full + "o");
      o.confirm();
      EXPECT_NE(o.bar.Caption().find("Too long"), std::string::npos) << o.bar.Caption();
      EXPECT_TEXT(o.box.Text(), full + "o", "the refused text stays for the user to mend");
    });
    EXPECT_TEXT(row.stored(), full, "a longer text is not stored, nor cut");

    typeAndConfirm("Min\tMax");
    EXPECT_TEXT(row.stored(), "Min Max", "a pasted tab is stored as a blank");

    row.open([](OpenBox& o) {
      o.box.setText("日本 é");
      o.confirm();
      EXPECT_EQ(o.bar.Caption(), " Not Western European: 日本");
      EXPECT_TEXT(o.box.Text(), "日本 é", "still to be mended");
    });
    EXPECT_TEXT(row.stored(), "Min Max", "nothing stored");
    // Each row its own: a measure's name may not be another's.
    const std::string western = "Größe é " + std::to_string(&row - kBoxRows);
    typeAndConfirm(western);
    EXPECT_TEXT(row.stored(), western, "Western European letters are kept");
    EXPECT_EQ(gErrorOccurred, 0);
  }
  m001Shutdown();
}

// Every modal window whose Close leaves a text typed and not confirmed asks about it through
// W52 first, whichever way it is left (its Close, its frame's Alt+F4): yes stores the text as
// Enter or Apply does, no and the question's own close box drop it. Each row types a value the
// window accepts.
// The window's box, and the button that leaves it keeping what it took (Close, or Apply).
using TypeAndLeave = std::function<void(Form&, TextBox&, PushButton&)>;

std::string gW116NameAdded;  // the name of part 1 that W116's Add took on to W202
struct PendingRow {
  const char* name;
  const char* typed;
  void (*prepare)();  // what the window needs before a text can be typed, or nullptr
  // Opens the window, types `typed` into its box and leaves the window by `leave`.
  void (*open)(const TypeAndLeave& typeAndLeave);
  std::string (*stored)();
  bool frameCancels = false;  // the frame presses Cancel, which drops everything unasked
  const char* kept = nullptr;  // what a yes keeps of `typed`, where not the text itself
};

const PendingRow kPendingRows[] = {
    {"W16 cube notes", "Seen in June", nullptr,
     [](const TypeAndLeave& typeAndLeave) {
       showSV(SV::SelectCube);
       ModalDriver::script<Form016>(16, [&](Form016& w) { typeAndLeave(w, *w.Text1, *w.CloseButton); });
       form<Form079>().NotesButton->click();
     },
     [] { return gCube.Notes; }},
    {"W103 slide description", "Seen in June",
     [] {
       showSV(SV::SingleScatterPlot);
       ModalDriver::script<Form103>(103, [](Form103& w) {
         w.AddButton->click();
         w.CloseButton->click();
       });
       form<MDIForm1>().SlidesButton_Click();
     },
     [](const TypeAndLeave& typeAndLeave) {
       showSV(SV::SingleScatterPlot);
       // The first pick shows slide 1 and brings the window back with it current.
       ModalDriver::script<Form103>(103, [](Form103& w) { w.List1->setListIndex(0); });
       ModalDriver::script<Form103>(103, [&](Form103& w) {
         ASSERT_EQ(gCurrentSlide, 1);
         typeAndLeave(w, *w.Text1, *w.CloseButton);
       });
       form<MDIForm1>().SlidesButton_Click();
     },
     [] { return slideCount() > 0 ? Trim(gCube.Slides(1).Head.Description) : std::string(); }},
    {"W121 petal lower limit", "4", nullptr,
     [](const TypeAndLeave& typeAndLeave) {
       showSV(SV::SingleSunflowerPlot);
       ModalDriver::script<Form121>(121, [&](Form121& w) { typeAndLeave(w, *w.Text[0], *w.CloseButton); });
       form<Form085>().PetalsButton->click();
     },
     [] { return std::to_string(sunflowerSettings().PetalLowerLimit); }},
    {"W146 steps of a logarithmic scale", "7",
     [] {
       showSV(SV::SingleScatterPlot);
       ModalDriver::script<Form146>(146, [](Form146& w) {
         w.BaseCheckLogarithmic->setValue(1);
         w.CloseButton->click();
       });
       form<Form024>().ScalesButton_Click();
     },
     [](const TypeAndLeave& typeAndLeave) {
       showSV(SV::SingleScatterPlot);
       ModalDriver::script<Form146>(146, [&](Form146& w) { typeAndLeave(w, *w.Text1, *w.CloseButton); });
       form<Form024>().ScalesButton_Click();
     },
     [] {
       int16_t a = 0, b = 1, c = 0;
       m049ParseScaleSpec(measureChoices().BaseMeasure, a, b, c);
       return std::to_string(c);
     }},
    {"W57 unit, left by Apply", "kg", nullptr,
     [](const TypeAndLeave& typeAndLeave) {
       showSV(SV::SelectCube);
       ModalDriver::script<Form057>(57, [&](Form057& w) {
         w.List1->setListIndex(0);
         typeAndLeave(w, *w.Text1, *w.ApplyButton);
       });
       form<Form008>().UnitsButton->click();
     },
     [] { return gCube.MeasureUnits(1); }, true},
    {"W104 maximum of the range", "50.5",
     [] {
       // Opened once, so that the range holds its first bounds (the largest value the maximum).
       showSV(SV::SingleQuantilePlot);
       ModalDriver::script<Form104>(104, [](Form104& w) { w.CloseButton->click(); });
       form<Form063>().RangeButton_Click();
     },
     [](const TypeAndLeave& typeAndLeave) {
       showSV(SV::SingleQuantilePlot);
       ModalDriver::script<Form104>(104, [&](Form104& w) { typeAndLeave(w, *w.Text1, *w.CloseButton); });
       form<Form063>().RangeButton_Click();
     },
     // The bound it last had: it lasts while the window is open, and is read when it was closed.
     [] { return gRangeValueCount > 0 ? std::to_string(int(gRangeValues(gRangeMaxRow + 1))) : std::string(); },
     false, "50"},  // the listed value next below
    {"W145 new measure's name", "Ratio", nullptr,
     [](const TypeAndLeave& typeAndLeave) {
       showSV(SV::Functions);
       Form106& define = form<Form106>();
       define.Text1->setText("M1+M2");
       define.VerifyButton->click();
       QCoreApplication::processEvents();
       ModalDriver::script<Form145>(145, [&](Form145& w) { typeAndLeave(w, *w.Text1, *w.CloseButton); });
       define.AddButton->click();
     },
     // Yes adds the measure, as Add does: the cube's last measure.
     [] { return gCube.MeasureNames(measureCount()); }},
    {"W202 new dimension's name", "Regions", nullptr,
     [](const TypeAndLeave& typeAndLeave) {
       showSV(SV::PartitionMeasures);
       ModalDriver::script<Form202>(202, [&](Form202& w) { typeAndLeave(w, *w.Text1, *w.CloseButton); });
       m044ShowForm202();
     },
     // Yes adds the dimension, as Add does: the cube's last dimension.
     [] { return Trim(gCube.DimensionNames(dimensionCount())); }},
    {"W116 name of a part of a measure diagram", "Lowest", nullptr,
     [](const TypeAndLeave& typeAndLeave) {
       showSV(SV::PartitionMeasures);
       ModalDriver::script<Form116>(116, [&](Form116& w) {
         w.List1->setListIndex(0);
         typeAndLeave(w, *w.Text1, *w.CloseButton);
       });
       // Yes goes on to Add, as W145's does: W202 then shows the parts with the name typed.
       ModalDriver::script<Form202>(202, [](Form202& w) {
         gW116NameAdded = Trim(diagramPartNames(diagramEdits().CurrentDiagram)(1));
         w.CloseButton->click();
       });
       form<Form201>().AddButton->click();
       ModalDriver::clear();
     },
     [] { return gW116NameAdded; }},
};

TEST_F(StoredTextBoxes, EveryModalWindowAsksAboutATypedTextBeforeItIsLeft) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("pending", path));
  enum class Answer { Yes, No, FrameOfTheQuestion };
  // How the window is left: its Close (or Apply), its frame's Alt+F4 (the close box), or Esc.
  enum class Leave { Button, AltF4, Esc };
  struct Way {
    const char* name;
    Leave leave;
    Answer answer;
    bool typedBack = false;  // the box typed back to the text it showed: nothing to ask about
  };
  const Way ways[] = {{"Close, no", Leave::Button, Answer::No},
                      {"Alt+F4, the question's close box", Leave::AltF4, Answer::FrameOfTheQuestion},
                      {"Esc, no", Leave::Esc, Answer::No},
                      {"Close after the text was typed back", Leave::Button, Answer::No, true},
                      {"Alt+F4 after the text was typed back", Leave::AltF4, Answer::No, true},
                      {"Close, yes", Leave::Button, Answer::Yes}};
  for (const PendingRow& row : kPendingRows) {
    if (row.prepare) row.prepare();
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(row.name) + ", " + way.name);
      const std::string before = row.stored();
      ASSERT_NE(before, row.kept ? row.kept : row.typed);
      // Where the frame presses Cancel, it drops the text with everything else, unasked.
      const bool cancelled = way.leave != Leave::Button && row.frameCancels;
      int asked = 0;
      row.open([&](Form& w, TextBox& box, PushButton& leave) {
        const std::string shown = box.Text();
        box.setText(row.typed);
        ASSERT_EQ(box.BackColor(), gPendingEditColour);
        if (way.typedBack) {
          // Emptied where the box showed nothing, or the stored text typed again.
          box.setText(shown);
          EXPECT_NE(box.BackColor(), gPendingEditColour) << "typed back to \"" << shown << "\"";
        }
        if (!cancelled && !way.typedBack) {
          ModalDriver::script<Form052>(52, [&](Form052& question) {
            ++asked;
            if (way.answer == Answer::FrameOfTheQuestion)
              pressCloseBoxOf(question.window());
            else
              (way.answer == Answer::Yes ? question.YesButton : question.NoButton)->click();
          });
        }
        if (way.leave == Leave::AltF4) {
          pressAltF4(w.window());
        } else if (way.leave == Leave::Esc) {
          QWidget* focus = QApplication::focusWidget();
          pressKeyAsUser(focus && focus->window() == w.window() ? focus : w.window(), Qt::Key_Escape,
                         Qt::NoModifier);
        } else {
          leave.click();
        }
      });
      EXPECT_EQ(asked, cancelled || way.typedBack ? 0 : 1);
      EXPECT_EQ(row.stored(), way.answer == Answer::Yes ? std::string(row.kept ? row.kept : row.typed) : before);
      EXPECT_EQ(gErrorOccurred, 0);
    }
  }
  m001Shutdown();
}

// What W52 named, and the window it was asked from, for each question of a table.
struct Asking {
  std::string caption;  // the asking window's caption, trimmed
  std::vector<std::string> named;  // what each question named ("" where it named nothing)
};

// Scripts W52's next question: what it names is noted, and No drops what was begun.
void noteQuestion(Asking& asking) {
  ModalDriver::script<Form052>(52, [&asking](Form052& question) {
    asking.named.push_back(question.AboutLabel->Visible() ? question.AboutLabel->Caption() : "");
    question.NoButton->click();
  });
}

// The windows whose question is no typed text: a definition begun in a define window of the
// Subsets SV's add road, left by Done or Close.
struct DefinitionAsker {
  const char* name;
  void (*ask)(Asking& asking);
};

// W152 Add, W154 Atomic, and in W155 the first field of `kind` (0 a dimension, 1 a measure).
template <class W>
void onAddRoad(int window, int16_t kind, std::function<void(W&)> inside) {
  showSV(SV::Subsets);
  ModalDriver::script<Form154>(154, [](Form154& w) { w.AtomicButton->click(); });
  ModalDriver::script<Form155>(155, [kind](Form155& w) {
    w.FTypeX[kind]->setValue(true);
    w.List1->setListIndex(0);
  });
  ModalDriver::script<W>(window, std::move(inside));
  form<Form152>().AddButton->click();
}

const DefinitionAsker kDefinitionAskers[] = {
    {"W156 a value picked, Done",
     [](Asking& asking) {
       onAddRoad<Form156>(156, 0, [&asking](Form156& w) {
         asking.caption = Trim(w.Caption());
         w.List1->setSelected(0, true);
         noteQuestion(asking);
         w.DoneButton->click();
       });
     }},
    {"W157 a bound typed, Done",
     [](Asking& asking) {
       onAddRoad<Form157>(157, 1, [&asking](Form157& w) {
         asking.caption = Trim(w.Caption());
         w.Text1->setText("3.5");
         noteQuestion(asking);
         w.DoneButton->click();
       });
     }},
    {"W43 two subsets picked, Done",
     [](Asking& asking) {
       if (gCube.Header.SubsetCount < 2) addSecondSubset();
       showSV(SV::Subsets);
       ModalDriver::script<Form154>(154, [](Form154& w) { w.BooleanButton->click(); });
       ModalDriver::script<Form043>(43, [&asking](Form043& w) {
         asking.caption = Trim(w.Caption());
         w.List1->setSelected(0, true);
         w.List1->setSelected(1, true);
         noteQuestion(asking);
         w.DoneButton->click();
       });
       form<Form152>().AddButton->click();
     }},
    {"W128 slide notes",
     [](Asking& asking) {
       withSlidesWindow([&asking](Form103& w) {
         ModalDriver::script<Form074>(74, [&asking](Form074& notes) {
           ModalDriver::script<Form128>(128, [&asking](Form128& edit) {
             asking.caption = Trim(edit.Caption());
             edit.Text1->setText("Seen in June");
             noteQuestion(asking);
             edit.CloseButton->click();
           });
           notes.UpdateButton->click();
           notes.CloseButton->click();
         });
         w.NotesButton->click();
       });
     }},
};

// W52 names the window it asks about, whichever window asks: the modal windows with a typed text
// (the table above) and the define windows of the Subsets SV with a definition begun. (The windows
// beside the others are asked in turn by an SV switch: their table checks the name too.)
TEST_F(StoredTextBoxes, W52NamesTheWindowOfEveryQuestion) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("askers", path));
  std::vector<std::pair<std::string, Asking>> asked;
  for (const PendingRow& row : kPendingRows) {
    if (row.prepare) row.prepare();
    Asking asking;
    row.open([&](Form& w, TextBox& box, PushButton& leave) {
      asking.caption = Trim(w.Caption());
      box.setText(row.typed);
      noteQuestion(asking);
      leave.click();
    });
    asked.emplace_back(row.name, asking);
    ModalDriver::clear();
  }
  for (const DefinitionAsker& row : kDefinitionAskers) {
    Asking asking;
    row.ask(asking);
    asked.emplace_back(row.name, asking);
    ModalDriver::clear();
  }
  for (const auto& [name, asking] : asked) {
    SCOPED_TRACE(name);
    ASSERT_EQ(asking.named.size(), 1u);
    EXPECT_FALSE(asking.caption.empty());
    EXPECT_EQ(asking.named.front(), "In " + asking.caption);
  }
  EXPECT_EQ(gErrorOccurred, 0);
  m001Shutdown();
}

// A part's name typed in W116 and left by a click on another part is asked about first: no
// drops it, yes renames the part as Enter does; either way the box then shows the other part's
// name as stored, nothing waiting, and the window stays, so that Close asks about nothing.
TEST_F(StoredTextBoxes, W116AsksAboutANameTypedBeforeAnotherPartTakesTheBox) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(openSixtyRecordCube("parts", path));
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    showSV(SV::PartitionMeasures);
    int asked = 0;
    std::string named, part1, part2, box, caption;
    bool pending = true, stayed = false, w202 = false;
    ModalDriver::script<Form116>(116, [&](Form116& w) {
      const int16_t kind = diagramEdits().CurrentDiagram;
      const std::string stored1 = diagramPartNames(kind)(1);
      w.List1->setListIndex(0);
      w.Text1->setText("Lowest");
      ASSERT_EQ(w.Text1->BackColor(), gPendingEditColour);
      // The same part clicked again keeps the name typed.
      w.List1->setListIndex(-1);
      w.List1->setListIndex(0);
      EXPECT_EQ(w.Text1->Text(), "Lowest");
      EXPECT_EQ(w.Text1->BackColor(), gPendingEditColour);
      caption = Trim(w.Caption());
      ModalDriver::script<Form052>(52, [&](Form052& question) {
        ++asked;
        named = question.AboutLabel->Caption();
        (yes ? question.YesButton : question.NoButton)->click();
      });
      w.List1->setListIndex(1);
      stayed = FormRegistry::isLoaded(116);
      part1 = Trim(diagramPartNames(kind)(1));
      part2 = diagramPartNames(kind)(2);
      box = w.Text1->Text();
      pending = w.Text1->BackColor() == gPendingEditColour;
      EXPECT_EQ(w.List1->ListIndex(), 1);
      if (!yes) {
        EXPECT_EQ(part1, Trim(stored1));
      }
      // Nothing waits: Close asks nothing (the driver fails an unanswered question) and adds nothing.
      ModalDriver::script<Form202>(202, [&](Form202& add) {
        w202 = true;
        add.CloseButton->click();
      });
      w.CloseButton->click();
    });
    form<Form201>().AddButton->click();
    ModalDriver::clear();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(named, "In " + caption);
    EXPECT_TRUE(stayed);
    if (yes) {
      EXPECT_EQ(part1, "Lowest");
    }
    EXPECT_EQ(box, part2);
    EXPECT_FALSE(pending);
    EXPECT_FALSE(w202) << "Close went on to Add";
    EXPECT_FALSE(FormRegistry::isLoaded(116));
    EXPECT_EQ(gErrorOccurred, 0);
  }
  m001Shutdown();
}

// A window that stays open beside the others, with a box whose text waits for Enter.
struct ModelessBox {
  Form& window;
  TextBox& box;
  Panel3D& bar;
};

struct ModelessRow {
  const char* name;
  SV sv;
  int window;  // its number
  ModelessBox (*open)();  // shows the window on the element whose text is stored
  std::string (*stored)();
  // A text the window takes, other than the stored one.
  std::string (*typed)(const std::string& stored, int round);
  // A text the window refuses and keeps pending with its reason; nullptr where the window puts
  // the stored value back instead (a count that is no number).
  const char* refused;
  // Clicks another element in the window's list, whose texts then take the boxes; nullptr for a
  // window without one.
  void (*clickOtherRow)() = nullptr;
  // Typed back to the text it showed, the box waits for nothing. Not yet so in the diagram
  // windows, whose entries still turn pending at any change.
  bool typedBackIsNothing = true;
};

std::string aNewName(const std::string&, int round) { return "Seen " + std::to_string(round); }
std::string anotherSliceCount(const std::string& stored, int) { return stored == "4" ? "6" : "4"; }

// A window that lists the elements its boxes show (W8, W9, W153): `box` on its list's first
// element, and a click on the second.
template <class W, std::unique_ptr<TextBox> W::*box>
ModelessBox onFirstListed() {
  W& w = form<W>();
  w.List1->setListIndex(0);
  return ModelessBox{w, *(w.*box), *w.MessageBar};
}
template <class W>
void clickSecondListed() {
  form<W>().List1->setListIndex(1);
}

const ModelessRow kModelessRows[] = {
    {"W9 dimension name", SV::SelectCube, 9, &onFirstListed<Form009, &Form009::Text1>,
     [] { return gCube.DimensionNames(1); }, aNewName, "日本", &clickSecondListed<Form009>},
    {"W8 measure description", SV::SelectCube, 8, &onFirstListed<Form008, &Form008::Text2>,
     [] { return gCube.MeasureDescriptions(1); }, aNewName, "日本", &clickSecondListed<Form008>},
    {"W153 subset name", SV::Subsets, 153, &onFirstListed<Form153, &Form153::Text1>,
     [] { return gCube.SubsetNames(1); }, aNewName, "日本", &clickSecondListed<Form153>},
    {"W199 part name", SV::PartitionDimensions, 199,
     [] {
       Form199& w = form<Form199>();
       return ModelessBox{w, *w.Text1, *w.MessageBar};
     },
     [] {
       const int16_t parts = gCube.Header.Partition.PartitionPartCount;
       return parts > 0 ? gCube.PartitionPartNames(parts) : std::string();
     },
     aNewName, "日本"},
    {"W118 slice count", SV::ZSpaceExploration, 118,
     [] {
       Form118& w = form<Form118>();
       return ModelessBox{w, *w.Text1, *w.StatusBar};
     },
     [] { return std::to_string(zSliceCountInUse()); }, anotherSliceCount, nullptr},
    {"W175 slice count", SV::ZSpaceSliceArray, 175,
     [] {
       Form175& w = form<Form175>();
       return ModelessBox{w, *w.Text1, *w.MessageBar};
     },
     [] { return std::to_string(zSliceCountInUse()); }, anotherSliceCount, nullptr},
    {"W206 number of dividers", SV::PartitionMeasures, 206,
     [] {
       Form206& w = form<Form206>();
       // No bar of its own: a number it cannot take is put back, never kept refused.
       return ModelessBox{w, *w.Text1, *w.BaseMeasPanel};
     },
     [] { return std::to_string(diagramEdits().Diagram1DividerCount); },
     [](const std::string& stored, int) { return std::string(stored == "4" ? "6" : "4"); }, nullptr, nullptr,
     false},
};

// Clicks the row of W13's list that names the cube file `name`, as the user does.
bool openListedCube(const std::string& name) {
  ListGrid& list = *form<Form013>().List1;
  for (int row = 0; row < list.ListCount(); ++row)
    if (list.CellText(row, 0) == "file" && list.CellText(row, 1) == name) {
      list.setListIndex(row);
      QCoreApplication::processEvents();
      return true;
    }
  return false;
}

TEST_F(StoredTextBoxes, EveryModelessWindowAsksAboutATypedTextBeforeItIsLeft) {
  const std::string path = folder + "/modeless.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/modeless.csv", sixtyRecordCubeText(), path));
  // Another cube beside it, for W13 to open.
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/other.csv", sixtyRecordCubeText(), folder + "/other.CUBE"));
  ASSERT_TRUE(m001Main(path));
  ASSERT_EQ(gNoCubeOpen, 0);
  // A second subset, for W153's other row.
  ASSERT_EQ(addSecondSubset(), 2);
  enum class Answer { Yes, No, FrameOfTheQuestion, NotAsked };
  // Ways to leave: another SV in the main window's list; the program's end (the main window's
  // close box, also Alt+F4 in a window inside it: these windows have no close box of their own);
  // another row of the window's list; another cube opened in W13.
  enum class Leave { SVSwitch, Quit, OtherRow, OtherCube, Deselect };
  struct Way {
    const char* name;
    Leave leave;
    Answer answer;
    bool refused;  // the text typed is one the window refuses
    bool typedBack = false;  // the stored text typed again after another: nothing to ask about
  };
  const Way ways[] = {{"SV switch, no", Leave::SVSwitch, Answer::No, false},
                      {"SV switch, the question's close box", Leave::SVSwitch, Answer::FrameOfTheQuestion, false},
                      {"SV switch, yes refused", Leave::SVSwitch, Answer::Yes, true},
                      {"SV switch, yes", Leave::SVSwitch, Answer::Yes, false},
                      {"SV switch after the stored text was typed back", Leave::SVSwitch, Answer::NotAsked, false, true},
                      {"quit, no", Leave::Quit, Answer::No, false},
                      {"quit, yes refused", Leave::Quit, Answer::Yes, true},
                      {"quit, the question's close box", Leave::Quit, Answer::FrameOfTheQuestion, false},
                      {"quit after the stored text was typed back", Leave::Quit, Answer::NotAsked, false, true},
                      {"quit, yes", Leave::Quit, Answer::Yes, false},
                      {"another row, no", Leave::OtherRow, Answer::No, false},
                      {"another row, yes refused", Leave::OtherRow, Answer::Yes, true},
                      {"another row, yes", Leave::OtherRow, Answer::Yes, false},
                      {"another cube, no", Leave::OtherCube, Answer::No, false},
                      {"another cube, yes refused", Leave::OtherCube, Answer::Yes, true},
                      {"another cube, yes", Leave::OtherCube, Answer::Yes, false},
                      {"the cube deselected, no", Leave::Deselect, Answer::No, false},
                      {"the cube deselected, yes refused", Leave::Deselect, Answer::Yes, true},
                      {"the cube deselected, yes", Leave::Deselect, Answer::Yes, false}};
  int round = 0;
  for (const ModelessRow& row : kModelessRows) {
    for (const Way& way : ways) {
      if (way.leave == Leave::OtherRow && row.clickOtherRow == nullptr) continue;
      if ((way.leave == Leave::OtherCube || way.leave == Leave::Deselect) && row.sv != SV::SelectCube) continue;
      if (way.typedBack && !row.typedBackIsNothing) continue;
      SCOPED_TRACE(std::string(row.name) + ", " + way.name);
      ++round;
      const SV other = row.sv == SV::SelectCube ? SV::Subsets : SV::SelectCube;
      showSV(row.sv);
      ModelessBox open = row.open();
      ASSERT_TRUE(open.window.style().MdiChild);
      ASSERT_TRUE(open.window.Visible());  // one of the SV's windows, on screen
      if (way.refused && row.refused == nullptr) continue;
      const std::string before = row.stored();
      // A new text each round, so that a yes shows as a change.
      const std::string typed = way.refused ? std::string(row.refused) : row.typed(before, round);
      ASSERT_NE(before, typed);
      const std::string shown = open.box.Text();
      open.box.setText(typed);
      ASSERT_EQ(open.box.BackColor(), gPendingEditColour);
      if (way.typedBack) {
        open.box.setText(shown);
        EXPECT_NE(open.box.BackColor(), gPendingEditColour) << "typed back to \"" << shown << "\"";
      }
      int asked = 0;
      std::string about;
      const std::string caption = Trim(open.window.Caption());
      if (way.answer != Answer::NotAsked)
        ModalDriver::script<Form052>(52, [&](Form052& question) {
          ++asked;
          about = question.AboutLabel->Visible() ? question.AboutLabel->Caption() : "";
          if (way.answer == Answer::FrameOfTheQuestion)
            pressCloseBoxOf(question.window());
          else
            (way.answer == Answer::Yes ? question.YesButton : question.NoButton)->click();
        });
      switch (way.leave) {
        case Leave::SVSwitch:
          form<MDIForm1>().List1->setListIndex(svCatalogueRow(other) - 1);
          QCoreApplication::processEvents();
          break;
        case Leave::Quit:
          pressCloseBoxOf(form<MDIForm1>().window());
          QCoreApplication::processEvents();
          break;
        case Leave::OtherRow:
          row.clickOtherRow();
          QCoreApplication::processEvents();
          break;
        case Leave::OtherCube:
          ASSERT_TRUE(openListedCube("other.CUBE"));
          break;
        case Leave::Deselect:
          form<Form079>().DeselectButton->click();
          QCoreApplication::processEvents();
          break;
      }
      EXPECT_EQ(asked, way.answer == Answer::NotAsked ? 0 : 1);
      if (asked == 1) {
        // Several windows may ask in turn: the question names the one it is about.
        EXPECT_EQ(about, "In " + caption);
      }
      EXPECT_EQ(gErrorOccurred, 0);
      const bool kept = way.answer == Answer::Yes && !way.refused;
      if (way.refused) {
        // The leaving stops: the program, its SV, its cube and the window stay, with the text and
        // the reason in the window's bar.
        EXPECT_EQ(gNoCubeOpen, 0);
        EXPECT_EQ(gCubeFilePath, path);
        EXPECT_EQ(gCurrentSV, row.sv);
        ASSERT_TRUE(open.window.isLoaded());
        EXPECT_EQ(open.box.Text(), typed);
        EXPECT_EQ(open.box.BackColor(), gPendingEditColour);
        EXPECT_FALSE(Trim(open.bar.Caption()).empty());
        EXPECT_EQ(row.stored(), before);
        // Put back for the next round: the switch asks again, and no drops the text.
        ModalDriver::script<Form052>(52, [](Form052& question) { question.NoButton->click(); });
        form<MDIForm1>().List1->setListIndex(svCatalogueRow(other) - 1);
        QCoreApplication::processEvents();
        ModalDriver::clear();
        continue;
      }
      if (way.leave == Leave::SVSwitch) {
        EXPECT_EQ(gCurrentSV, other);
      }
      if (way.leave == Leave::OtherRow || way.leave == Leave::OtherCube || way.leave == Leave::Deselect) {
        // The boxes show the other element's stored texts, nothing waiting: the next switch of
        // SV asks about nothing (the driver fails a question it was given no answer for).
        ASSERT_TRUE(open.window.isLoaded());
        EXPECT_NE(open.box.BackColor(), gPendingEditColour);
        ModalDriver::clear();
        form<MDIForm1>().List1->setListIndex(svCatalogueRow(other) - 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(gCurrentSV, other);
      }
      if (way.leave == Leave::OtherCube || way.leave == Leave::Deselect) {
        EXPECT_EQ(gCubeFilePath, way.leave == Leave::OtherCube ? folder + "/other.CUBE" : std::string());
        showSV(SV::SelectCube);
        ASSERT_TRUE(openListedCube("modeless.CUBE"));
        ASSERT_EQ(gCubeFilePath, path);
      }
      if (way.leave == Leave::Quit) {
        // The program ended; what it stored is in the file.
        EXPECT_FALSE(FormRegistry::isLoaded(row.window));
        ModalDriver::clear();
        ASSERT_TRUE(m001Main(path));
        ASSERT_EQ(gNoCubeOpen, 0);
      }
      EXPECT_EQ(row.stored(), kept ? typed : before);
      ModalDriver::clear();
    }
  }
  m001Shutdown();
}

}  // namespace
