// Every message a bar gives where the user must act on it (a refusal, its limit, its advice) is
// read whole in the bar at the window's own size: measured with the bar's font as it paints,
// never cut with "…" before its point. One row a bar of a window that can refuse, with every
// message it gives; the refusals of the text boxes are made by the check that stores the text,
// at their longest.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "brushing/ui/form060_brush_subsets.h"
#include "cube/cube_saving.h"
#include "cube/ui/form083_save_read_only_cube.h"
#include "drawing/ui/form037_create_metafile.h"
#include "import/cube_construction.h"
#include "import/dimension_choice.h"
#include "import/text_sample.h"
#include "import/ui/form003_text_file.h"
#include "import/ui/form004_variables.h"
#include "import/ui/form005_select_variables.h"
#include "import/ui/form007_dimensions_and_measures.h"
#include "import/ui/form056_build_cube.h"
#include "measures/ui/form106_define_function.h"
#include "partitions/ui/partition_measures_windows.h"
#include "plots/matrix-plot/scatter_array_drawing.h"
#include "plots/matrix/ui/form186_acknowledge.h"
#include "plots/quantile/ui/form067_quantile_plot.h"
#include "plots/quantile/ui/form104_univariate_range.h"
#include "plots/sunflower/sunflower_petals.h"
#include "plots/sunflower/ui/form121_sunflower_petals.h"
#include "plots/zspace/ui/form064_slice_array.h"
#include "shell/ui/form214_saved_locations.h"
#include "subsets/subset_catalogue.h"
#include "subsets/ui/form043_define_boolean_subset.h"
#include "subsets/ui/form156_define_dimension_predicate.h"
#include "subsets/ui/form157_define_measure_predicate.h"
#include "subsets/ui/form182_create_index_set.h"
#include "cube/cube_texts.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form009_dimensions.h"
#include "cube/ui/form016_cube_notes.h"
#include "cube/ui/form055_select_subsets_for_import.h"
#include "cube/ui/form057_units.h"
#include "cube/ui/form128_slide_notes.h"
#include "measures/ui/form145_add_measure.h"
#include "partitions/ui/form116_name_regions.h"
#include "partitions/ui/form202_add_dimension.h"
#include "partitions/ui/partition_windows.h"
#include "platform/controls/caption_fit.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/runtime/stored_text.h"
#include "shell/colour_table.h"
#include "shell/control_file.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/window_parts.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "workspaces/ui/form103_cube_slides.h"
#include "workspaces/ui/window_catalogue.h"
#include "../support/bar_fit.h"

namespace {

// A text the user might paste: `count` characters of one kind.
std::string repeated(const char* character, int count) {
  std::string s;
  // Each pass appends the whole string behind the pointer, so a letter that takes several bytes in
  // UTF-8 is repeated intact and `count` counts copies, not bytes. A count of zero or less gives
  // an empty string.
  for (int i = 0; i < count; ++i) s += character;
  return s;
}

// The refusals of a box that stores by `rule`, each at its longest: characters the cube cannot
// hold, more than are named, and a pasted text far over the limit. The characters are wide ones
// the test's fonts draw (Cyrillic): Chinese or Japanese, drawn full width where a font for them
// is installed, would measure as narrow boxes here.
std::vector<std::string> storedTextRefusals(const StoredTextRule& rule) {
  // Nine letters, three different ones each repeated three times. Only the refusal is kept from
  // the result; were a rule to accept this text and leave its refusal empty, the empty-text check
  // in the test would stop the row.
  std::vector<std::string> texts{storedText("ЖЩЮЖЩЮЖЩЮ", rule).refusal};
  // A rule whose maximum is zero or less gives no over-length refusal, so it yields one message
  // instead of two. The excess is added to the rule's own limit: a maximum of 40 would make a text
  // of 100,039 characters. Since "x" draws no complaint about its kind, the length is what gets
  // refused.
  if (rule.maxCharacters > 0) texts.push_back(storedText(repeated("x", rule.maxCharacters + 99999), rule).refusal);
  return texts;
}
// Joins two lists in order and keeps duplicates. The first is taken by value so that the result of
// another call can be extended and handed on, which lets calls nest; the second may be a braced
// list of literals.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One test case. Both function members are plain pointers, so filling the table before main runs
// loads no window and makes no text; the test calls them once its fixture is set up.
struct BarRow {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores. Two rows for one window therefore need different names, as W51ProcessingStep
  // and W51ProcessingCount have.
  const char* name;
  // Must be the number of the same form that `bar` names: the test loads the window by this number
  // but reaches the panel through the form's type, and the compiler cannot check that the two
  // agree.
  int window;
  Panel3D* (*bar)();
  std::vector<std::string> (*texts)();
};

// A macro because the panel's member name differs from form to form (MessageBar, StatusBar, Ack).
// The lambda captures nothing, so it converts to the plain pointer in the row, and get() hands out
// the panel while the form keeps owning it.
#define MESSAGE_BAR(F, member) [] { return form<F>().member.get(); }

// The texts each bar gives where the user must act. Where the program makes a text by a function
// or keeps it in a constant, the row takes it from there; the others are the windows' own words.
const BarRow kMessageBarRows[] = {
    {"W3TextFile", 3, MESSAGE_BAR(Form003, MessageBar),
     [] {
       // The vector type is spelled out here and in the other rows that return a bare list,
       // because a lambda cannot deduce its return type from braces. The blank that opens a
       // literal is part of the message and takes up width in the bar.
       return std::vector<std::string>{kNoDelimiterMessage, kHeaderSplitAloneMessage, " No text file selected",
                                       kFieldsSplitByOneBlankMessage};
     }},
    {"W4Variables", 4, MESSAGE_BAR(Form004, MessageBar),
     [] {
       // The counts are long ones, seven and ten digits, because a message that fits with a small
       // number can still overflow with a large one.
       return std::vector<std::string>{" No text file specified", unstorableLabelsMessage(1234567),
                                       " Stopped: types guessed from 1,234,567,890 lines", kNoDelimiterMessage, kHeaderSplitAloneMessage,
                                       " NO measures: a cube cannot be created", kFieldsSplitByOneBlankMessage};
     }},
    {"W5SelectVariables", 5, MESSAGE_BAR(Form005, StatusBar), [] { return std::vector<std::string>{" Select at least one variable"}; }},
    {"W7DimensionsAndMeasures", 7, MESSAGE_BAR(Form007, MessageBar),
     [] {
       // Literals are measured exactly as typed here, so a change of wording in the window must be
       // repeated in its row, or the row goes on measuring the old text. The constant follows its
       // source by itself.
       return std::vector<std::string>{kNoDimensionChosenMessage,
                                       " Can be NO only if Meas = YES  (for Numeric data)",
                                       " Can be NO only if Dimen = YES  (for Numeric data)",
                                       " Dimen cannot be NO for Character data", " Meas cannot be YES for Character data"};
     }},
    {"W8Measures", 8, MESSAGE_BAR(Form008, MessageBar),
     [] {
       // Two stored-text rules report in this one bar, so the refusals of both are joined before
       // the fixed messages. With a maximum on each rule that makes 2 + 2 + 3 = 7 texts.
       return with(with(storedTextRefusals(kNameText), storedTextRefusals(kDescriptionText)),
                   {" This name is already being used", " You must input a name", " No Cube currently selected"});
     }},
    {"W9Dimensions", 9, MESSAGE_BAR(Form009, MessageBar),
     [] {
       // The same texts as the W8 row, measured again because they are painted in another form's
       // panel.
       return with(with(storedTextRefusals(kNameText), storedTextRefusals(kDescriptionText)),
                   {" This name is already being used", " You must input a name", " No Cube currently selected"});
     }},
    {"W16CubeNotes", 16, MESSAGE_BAR(Form016, MessageBar), [] { return storedTextRefusals(kCubeNotesText); }},
    {"W37CreateMetafile", 37, MESSAGE_BAR(Form037, MessageBar), [] { return std::vector<std::string>{" A file name cannot contain \"/\""}; }},
    {"W43DefineBooleanSubset", 43, MESSAGE_BAR(Form043, MessageBar), [] { return std::vector<std::string>{" You must select exactly two subsets"}; }},
    {"W51ProcessingStep", 51, MESSAGE_BAR(Form051, StatusBar1), [] { return std::vector<std::string>{kWaitingForWriterText}; }},
    {"W51ProcessingCount", 51, MESSAGE_BAR(Form051, StatusBar2), [] { return std::vector<std::string>{kWaitingForWriterText2}; }},
    {"W55SelectSubsetsForImport", 55, MESSAGE_BAR(Form055, MessageBar), [] { return storedTextRefusals(kSubsetNameText); }},
    {"W56BuildCube", 56, MESSAGE_BAR(Form056, MessageBar), [] { return std::vector<std::string>{kCsvFileNotFoundMessage, kNoMeasuresMessage}; }},
    {"W56BuildCubeRefusals", 56, MESSAGE_BAR(Form056, MessageBar),
     [] {
       // A second row for the bar of W56BuildCube. Each row runs as a test of its own, so a
       // failure here is reported apart from the messages kept in constants.
       return std::vector<std::string>{" NO data records: a cube cannot be built",
                                       " All dimension values invalid or missing ... cube cannot be created",
                                       " The new cube could not be opened"};
     }},
    {"W57Units", 57, MESSAGE_BAR(Form057, MessageBar), [] { return storedTextRefusals(kUnitText); }},
    {"W60BrushSubsets", 60, MESSAGE_BAR(Form060, MessageBar),
     [] {
       // Counts and IDs are written with five digits, INDEX-32767 included: a short ID such as 7
       // would make a narrower message and prove less.
       return std::vector<std::string>{" The cube holds 32,767 subsets: no Brush Subset can be created",
                                       " Subset ID 32,767 has been used: no Brush Subset can be created",
                                       " Select a Brush Subset . . .",
                                       " Brush Subset INDEX-32767 is the Active Subset: it cannot be the Brush Subset"};
     }},
    {"W64SliceArray", 64, MESSAGE_BAR(Form064, StatusBar),
     [] { return std::vector<std::string>{" This subset has NO records", " No record of this subset has a Z value"}; }},
    {"W67QuantilePlot", 67, MESSAGE_BAR(Form067, MessageBar),
     [] {
       return std::vector<std::string>{" No data values: nothing to magnify",
                                       " Set a maximum above the minimum",
                                       " No data values: the range cannot be set"};
     }},
    {"W83SaveReadOnlyCube", 83, MESSAGE_BAR(Form083, MessageBar), [] { return std::vector<std::string>{" A file name cannot contain \"/\""}; }},
    {"W103CubeSlides", 103, MESSAGE_BAR(Form103, StatusBar), [] { return storedTextRefusals(kSlideDescriptionText); }},
    {"W103CubeSlidesAdd", 103, MESSAGE_BAR(Form103, StatusBar),
     [] {
       return std::vector<std::string>{" The cube holds 32,767 slides: delete one first",
                                       " All 32,767 slide IDs are used: no slide can be added"};
     }},
    {"W104UnivariateRange", 104, MESSAGE_BAR(Form104, MessageBar),
     [] {
       return std::vector<std::string>{" No value lies between the bounds", " No data values: nothing to magnify",
                                       " Set a maximum above the minimum"};
     }},
    {"W106DefineFunction", 106, MESSAGE_BAR(Form106, MessageBar),
     [] {
       // All the wordings are listed rather than the one with the most characters, since width
       // depends on the letters and the font, not on the count alone.
       return std::vector<std::string>{" There is no input", " Stopped by Esc: no values were generated",
                                       " The Definition is longer than 32,767 characters",
                                       " The First parenthesis cannot be a Right parenthesis",
                                       " There are more Left parentheses than Right parentheses",
                                       " There are more than 50 pairs of parentheses", " No matching Left parenthesis",
                                       " Invalid Expression", " Invalid Token", " No such Measure"};
     }},
    {"W116NameRegions", 116, MESSAGE_BAR(Form116, MessageBar),
     [] { return with(storedTextRefusals(kValueText), {" Enter name of part", " This name already in use"}); }},
    {"W121SunflowerPetals", 121, MESSAGE_BAR(Form121, MessageBar),
     [] {
       // The refusal comes back through the last argument and the call's own result is ignored.
       // "x" is passed because it is not a number; an accepted entry would have no refusal to
       // measure.
       std::string message;
       sunflowerRangedBox("x", 6, 12, message);
       return std::vector<std::string>{message};
     }},
    {"W128SlideNotes", 128, MESSAGE_BAR(Form128, MessageBar), [] { return storedTextRefusals(kSlideNotesText); }},
    {"W145AddMeasure", 145, MESSAGE_BAR(Form145, MessageBar),
     [] {
       return with(with(with(storedTextRefusals(kNameText), storedTextRefusals(kUnitText)), storedTextRefusals(kDescriptionText)),
                   {" You must enter new measure name", " This is the name of an existing measure"});
     }},
    {"W153CubeSubsets", 153, MESSAGE_BAR(Form153, MessageBar), [] { return storedTextRefusals(kSubsetNameText); }},
    {"W156DefineDimensionPredicate", 156, MESSAGE_BAR(Form156, MessageBar),
     [] { return std::vector<std::string>{dimensionChoiceRefusal(0, 0), dimensionChoiceRefusal(1, 3), dimensionChoiceRefusal(2, 3)}; }},
    {"W157DefineMeasurePredicate", 157, MESSAGE_BAR(Form157, MessageBar),
     [] {
       // The arguments must be combinations the functions refuse. An empty answer would fail the
       // empty-text check and end the row before its later messages were measured.
       return std::vector<std::string>{" Enter a numeric value", boundOrderRefusal(), measureChoiceRefusal(1, 1, 0, 0, 0),
                                       measureChoiceRefusal(1, 1, 1, 2, 1), measureChoiceRefusal(2, 0, 0, 0, 0)};
     }},
    {"W182CreateIndexSet", 182, MESSAGE_BAR(Form182, MessageBar),
     [] {
       return std::vector<std::string>{" No Records: no bins were selected", " No more subsets: the cube holds 32,767",
                                       " No more subset IDs: all 32,767 given out"};
     }},
    {"W186Acknowledge", 186, MESSAGE_BAR(Form186, Ack), [] { return std::vector<std::string>{plotArrayAddedText(false)}; }},
    {"W199BuildParts", 199, MESSAGE_BAR(Form199, MessageBar),
     [] { return with(storedTextRefusals(kPartNameText), {" Enter name of part", " This part name is already used"}); }},
    {"W202AddDimension", 202, MESSAGE_BAR(Form202, MessageBar),
     [] {
       return with(storedTextRefusals(kNameText),
                   {" This name is already being used", kNoPartsComputedMessage});
     }},
    {"W214SavedLocations", 214, MESSAGE_BAR(Form214, MessageBar), [] { return std::vector<std::string>{"The saved locations could not be written."}; }},
};

// Uses WithParamInterface rather than TestWithParam because the fixture base already brings in
// testing::Test, and a second copy of it would make the class ambiguous.
class MessageBarFit : public bar_fit::WindowsOfAnAccount, public testing::WithParamInterface<BarRow> {};

// Loads the row's window, shows its messages one after another in the same bar, paints after each,
// and reports the overflows together at the end.
TEST_P(MessageBarFit, EveryMessageReadsWholeInTheBar) {
  const BarRow& row = GetParam();
  Form* window = bar_fit::loadWindow(row.window);
  ASSERT_NE(window, nullptr);
  // Asked for only after the window has loaded, because the row reaches the panel through the
  // form.
  Panel3D* bar = row.bar();
  ASSERT_NE(bar, nullptr);
  // Set up before the first message, so that the paint of every text in the loop is observed; one
  // collector serves the whole row.
  bar_fit::Overflows cut(*bar);
  for (const std::string& text : row.texts()) {
    // An empty text would fit any bar and pass without proving anything. The assertion leaves the
    // test at once, so the remaining texts go unmeasured and the overflows found so far are not
    // listed.
    ASSERT_FALSE(text.empty());
    showWarning(*bar, text);
    // Renders the window and its children straight away, without waiting for the event loop; the
    // picture itself is thrown away. Without this paint each message would be replaced by the next
    // before it had been drawn, and so measured.
    window->window()->grab();
  }
  // ADD_FAILURE does not stop the test, so one run names every text that was cut.
  for (const std::string& c : cut.texts) ADD_FAILURE() << c;
}

// Copies the rows and makes one test of each, named by the row instead of by its index, so that
// inserting a row does not rename the others:
// Bars/MessageBarFit.EveryMessageReadsWholeInTheBar/W8Measures.
INSTANTIATE_TEST_SUITE_P(Bars, MessageBarFit, testing::ValuesIn(kMessageBarRows),
                         [](const testing::TestParamInfo<BarRow>& i) { return std::string(i.param.name); });

}  // namespace
