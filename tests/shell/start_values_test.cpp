/*
 * Checks how a path is taken from the command line text, and the start values that two init calls
 * leave in the shared bar width and bin size arrays.
 */
#include <gtest/gtest.h>

#include "shell/start_values.h"

TEST(CommandLineTest, PathFollowsTheQuoteAndLengthRules) {
  struct Row {
    const char* name;
    const char* text;
    const char* path;
  };
  // Quotes go only as a pair: a lone quote is both first and last character yet must stay, while
  // two quotes alone leave nothing.
  const Row rows[] = {
      {"empty", "", ""},
      {"one character is a path", "x", "x"},
      {"two characters are a path", "ab", "ab"},
      {"three characters are a path", "abc", "abc"},
      {"quotes are dropped", "\"/data/My Cubes/a.CUBE\"", "/data/My Cubes/a.CUBE"},
      {"an opening quote without its partner stays", "\"/data/a.CUBE", "\"/data/a.CUBE"},
      {"a closing quote without its partner stays", "/data/a.CUBE\"", "/data/a.CUBE\""},
      {"a lone quote stays", "\"", "\""},
      {"a pair of quotes round nothing is nothing", "\"\"", ""},
      {"blanks stay inside the one path", "/data/two words.csv", "/data/two words.csv"},
  };
  for (const Row& row : rows) EXPECT_EQ(commandLinePath(row.text), row.path) << row.name;
}

TEST(StartValuesTest, BarWidthsAndBinSizes) {
  // Both calls come before the reads, because the arrays are globals shared beyond this test.
  m001InitSixSteps();
  m001InitTwelveSteps();
  EXPECT_EQ(gBarWidths.LBound(), 0);
  EXPECT_EQ(gBarWidths(0), 4);
  EXPECT_EQ(gBarWidths(5), 24);
  EXPECT_EQ(gSunflowerBinSizes(0), 10);
  EXPECT_EQ(gSunflowerBinSizes(4), 20);
  EXPECT_EQ(gSunflowerBinSizes(11), 60);
}
