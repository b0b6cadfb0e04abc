// Scale label texts, grid shapes of array windows and subset labels of the header block.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cell_fixture.h"
#include "drawing/date_scale_text.h"
#include "drawing/grid_shapes.h"
#include "plots/cell/cell_grid_scales.h"
#include "plots/cell/plot_header.h"

using Labels = std::array<std::string, 5>;

// Checks the texts and grid shapes placed around plot cells: axis labels, array layouts, subset
// names and dates on scales. The label tests mostly compare returned strings. The grid tests work
// through shared choice lists, which must be built for a cell count before a choice is looked up
// in them. The subset test needs the fixture's cube, because names and ids are read from there.
TEST(ScaleLabels, LinearAxes) {
  struct Row {
    const char* name;
    float minimum, maximum;
    bool reversed, vertical;
    Labels labels;
  } rows[] = {
      {"Y 0..200 top down", 0, 200, false, true, {"200", "150", "100", "50.0", "0"}},
      {"X 1000..5000 left to right", 1000, 5000, false, false, {"1.00K", "2.00K", "3.00K", "4.00K", "5.00K"}},
      {"reversed Y shows the minimum on top", 0, 200, true, true, {"0", "50.0", "100", "150", "200"}},
      {"reversed X shows the maximum at the left", 1000, 5000, true, false,
       {"5.00K", "4.00K", "3.00K", "2.00K", "1.00K"}},
  };
  // Vertical labels are listed from the top down, so an axis that is not reversed starts with its
  // maximum there, but with its minimum when horizontal.
  for (const Row& r : rows)
    EXPECT_EQ(linearAxisLabels(r.minimum, r.maximum, r.maximum - r.minimum, r.reversed, r.vertical), r.labels)
        << r.name;
}

TEST(ScaleLabels, LogAxes) {
  EXPECT_EQ(logTickLabel(2), "+2");
  EXPECT_EQ(logTickLabel(0), "0");
  EXPECT_EQ(logTickLabel(-1), "-1");
  // The smaller value stands first on a normal axis. A reversed one swaps the ends and turns the
  // arrows.
  EXPECT_EQ(logAxisRangeLabel(0.5f, 5000, false), "0.500 >> 5.00K");
  EXPECT_EQ(logAxisRangeLabel(0.5f, 5000, true), "5.00K  << 0.500");
}

TEST(GridShapes, DefaultShapeByProportions) {
  struct Row {
    int16_t cells;
    float ratio;
    int16_t choice;
    const char* caption;
  } rows[] = {
      {1, 3.0f, 1, "1 Rows      1 Cols"},
      {2, 0.9f, 2, "2 Rows      1 Cols"},
      {2, 0.944f, 1, "1 Rows      2 Cols"},
      {8, 1.0f, 2, "3 Rows      3 Cols"},
      {8, 0.638f, 3, "4 Rows      2 Cols"},
      {8, 1.122f, 1, "2 Rows      4 Cols"},
      {10, 0.5f, 4, "5 Rows      2 Cols"},
      {29, 1.0f, 1, "5 Rows      6 Cols"},
      {36, 0.2f, 1, "6 Rows      6 Cols"},
  };
  for (const Row& r : rows) {
    m040BuildArrayChoices(r.cells);
    int16_t choice = 0;
    // Only the ratio of width to height varies here. Eight cells give 2 x 4 at 1.122, 3 x 3 at 1.0
    // and 4 x 2 at 0.638. The result is a 1-based index into the lists built above.
    m040ChooseArrayLayout(r.cells, choice, r.ratio * 1000, 1000);
    EXPECT_EQ(choice, r.choice) << r.cells << " cells at " << r.ratio;
    EXPECT_EQ(gArrayChoiceCaptions(choice), r.caption) << r.cells << " cells at " << r.ratio;
    EXPECT_GE(gArrayChoiceRows(choice) * gArrayChoiceCols(choice), r.cells);
  }
}

TEST(GridShapes, EveryCountOffersShapesThatHoldIt) {
  for (int16_t n = 1; n <= 36; ++n) {
    m040BuildArrayChoices(n);
    // Without at least one shape the loop below would check nothing and pass.
    ASSERT_GE(gArrayChoiceCount, 1) << n;
    for (int16_t k = 1; k <= gArrayChoiceCount; ++k) {
      EXPECT_GE(gArrayChoiceRows(k) * gArrayChoiceCols(k), n) << n;
      // Rows must rise strictly from choice to choice, so no shape is offered twice.
      if (k > 1) {
        EXPECT_GT(gArrayChoiceRows(k), gArrayChoiceRows(k - 1)) << n;
      }
    }
  }
}

TEST(GridShapes, CountsOutsideTheTableChangeNothing) {
  // Fills the lists with the two shapes for 29 cells, so that a later change by 0 or 37 would
  // show.
  m040BuildArrayChoices(29);
  for (int16_t n : {int16_t(0), int16_t(37)}) {
    m040BuildArrayChoices(n);
    EXPECT_EQ(gArrayChoiceCount, 2);
    EXPECT_EQ(gArrayChoiceCaptions(1), "5 Rows      6 Cols");
    // Starts beyond the two choices on offer, so it can't be mistaken for a picked one.
    int16_t choice = 5;
    m040ChooseArrayLayout(n, choice, 100, 100);
    EXPECT_EQ(choice, 5);
  }
  // The lists still hold the shapes for 29, whose square choice is 1. The 2 expected here thus
  // follows from the count of 8 passed in.
  int16_t choice = 0;
  m040ChooseArrayLayout(8, choice, 100, 0);  // no height: taken as square
  EXPECT_EQ(choice, 2);
}

TEST(PlotHeader, SubsetLabels) {
  makeCellCube(10, 0);
  // The fixture makes this subset a region of kind 3, while the rows below expect the labels of an
  // atomic one. Its label number comes from its Id, 12, not from its index, 2.
  gCube.Subsets(2).Kind = 1;
  struct Row {
    const char* name;
    int16_t subset;
    const char* subsetName;
    bool quote;
    const char* label;
  } rows[] = {
      {"universal", 1, "", true, "Universal Subset"},
      {"unnamed atomic", 2, "", false, "\"S-12\""},
      {"named, quoted", 2, "Adults", true, "\"Adults\" (S-12)"},
      {"named, plain", 2, "Adults", false, "Adults (S-12)"},
  };
  for (const Row& r : rows) {
    gCube.SubsetNames(r.subset) = r.subsetName;
    std::string text;
    m030FormatSubsetLabel(r.subset, r.quote, text);
    EXPECT_EQ(text, r.label) << r.name;
  }
}

TEST(DateScaleText, ValuesReadAsTheDatesTheyStandFor) {
  // Only the year of the first date counts. For 2/12 + 14/365 the two whole twelfths lead to
  // March, and the remaining 14 days to the 15th.
  struct Row {
    const char* name;
    const char* firstDate;
    float value;
    const char* text;
  } rows[] = {
      {"0 is 1 January of the first date's year", "20000315", 0, "2000-01-01"},
      {"half a year is 1 July", "20000315", 0.5f, "2000-07-01"},
      {"a whole year", "20000315", 1, "2001-01-01"},
      {"months count twelfths, days 365ths", "20000315", 2.0f / 12 + 14.0f / 365, "2000-03-15"},
      {"a first date with dashes", "2000-03-15", 1, "2001-01-01"},
      {"no first date", "", 1, ""},
      {"the sentinel of a measure without dates", "99999999", 1, ""},
  };
  for (const Row& r : rows) {
    // The old text must be replaced even when there is no date to show, so the last two rows
    // expect it emptied.
    std::string text = "stale";
    m008ScaleValueToDateText(r.firstDate, r.value, text);
    EXPECT_EQ(text, r.text) << r.name;
  }
  std::string dashed = "20240131";
  m008DashDateText(dashed);
  EXPECT_EQ(dashed, "2024-01-31");
}
