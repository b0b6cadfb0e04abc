// A number column made a dimension has one value for each number, on both roads from a text
// file to a cube: the Create Cube SV's build and the make-cube tool. Numbers written differently
// are one value (1.50, 01.5 and 1.5 are "1.5"); numbers that differ, however closely and however
// many digits they have, are not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "import_test_support.h"
#include "../support/make_cube_run.h"

namespace {

// Each line's number, and the label of the value it must become.
struct NumberLine {
  const char* field;
  const char* label;
};

constexpr NumberLine kNumberLines[] = {
    {"100000001", "100000001"},   // ids a Single's seven digits all made "1E+08"
    {"100000002", "100000002"},
    {"100000003", "100000003"},
    {"0.49838599", "0.49838599"},  // decimals that differ in their eighth digit
    {"0.49838601", "0.49838601"},
    {"1.50", "1.5"},               // one number written three ways
    {"01.5", "1.5"},
    {"1.5", "1.5"},
    {"-0", "0"},                    // zero of either sign
    {"0.0", "0"},
    {"1E+20", "1E+20"},
    {"100000000000000000001", "1.00000000000000000001E+20"},  // 21 digits, past a double's: still its own
    {"1234567890123456789", "1234567890123456789"},      // ids that a double makes one, as written
    {"1234567890123456788", "1234567890123456788"},
    {"12345678901234567", "12345678901234567"},          // a 17-digit id, not in exponent form
    {"1.2345678901234568E+16", "12345678901234568"},    // a whole number, whatever its writing
    {"x", "x"},                     // no number: a value as written, as a code among numbers
};

enum class Road { CreateCubeSV, MakeCubeTool };

class NumericLabels : public ImportFolder, public testing::WithParamInterface<Road> {
protected:
  // The cube made of "id,v" and the lines above, with id a dimension, on the road of the case.
  CubeRecord buildNumbers() {
    std::vector<std::string> lines{"id,v"};
    int k = 0;
    for (const NumberLine& line : kNumberLines) lines.push_back(std::string(line.field) + "," + std::to_string(++k));
    const std::string textPath = writeFile("ids.csv", lines);
    if (GetParam() == Road::CreateCubeSV) {
      readVariables(textPath);
      EXPECT_EQ(toggleChoiceDimen(1), "");  // id, a Numeric variable, becomes a dimension too
      gBuildResuming = 0;
      EXPECT_EQ(m006ConstructCube(), BuildReadResult::Complete);
      int16_t status = -1;
      std::string message;
      m006BuildCube(status, message);
      EXPECT_EQ(status, 0) << message;
      return gCube;
    }
    const std::string cube = (m_folder / "ids.CUBE").string();
    const ToolRun run = runMakeCube(m_folder, {"--dimension", "id", textPath, cube});
    EXPECT_EQ(run.status, 0);
    // The one field that is no number is said (the measure's, the dimension keeping it), and the
    // long ids that the measure of the column rounds; nothing else is.
    EXPECT_EQ(run.said, (std::vector<std::string>{
                            "morvane-make-cube: 1 value of \"id\" is no number a cube can hold (first: line 18, column "
                            "1, \"x\"): stored as invalid",
                            "morvane-make-cube: 9 values of \"id\" have more digits than single precision holds (first: "
                            "line 2, column 1, \"100000001\"): stored rounded in the measure, where numbers that differ "
                            "only in those digits (long ids) become one value; a dimension of the column keeps each "
                            "number as written"}));
    return readCubeBack(cube);
  }
};

TEST_P(NumericLabels, NumbersThatDifferAreValuesOfTheirOwn) {
  const CubeRecord cube = buildNumbers();
  ASSERT_EQ(cube.Header.DimensionCount, 1);
  ASSERT_EQ(cube.DimensionNames(1), "id");
  ASSERT_EQ(cube.Header.RecordCount, int32_t(std::size(kNumberLines)));

  std::vector<std::string> labels;
  for (int32_t v = 1; v <= cube.DimensionValueCounts(1); ++v) labels.push_back(cube.ValueLabels(v, 1));
  EXPECT_EQ(labels, (std::vector<std::string>{"100000001", "100000002", "100000003", "0.49838599", "0.49838601",
                                               "1.5", "0", "1E+20", "1.00000000000000000001E+20",
                                               "1234567890123456789", "1234567890123456788", "12345678901234567",
                                               "12345678901234568", "x"}));
  for (int32_t r = 1; r <= cube.Header.RecordCount; ++r) {
    const NumberLine& line = kNumberLines[size_t(r - 1)];
    SCOPED_TRACE(line.field);
    const int32_t value = cube.RecordValueNumbers(r, 1);
    if (*line.label == '\0') {
      EXPECT_EQ(value, -1);
    } else {
      ASSERT_GE(value, 1);
      EXPECT_EQ(cube.ValueLabels(value, 1), line.label);
    }
  }
  // The measure of the same lines keeps single precision.
  ASSERT_GE(cube.Header.MeasureCount, 1);
  EXPECT_EQ(cube.MeasureNames(1), "id");
  EXPECT_EQ(cube.MeasureValues(1, 1), 100000001.0f);
  EXPECT_EQ(cube.MeasureValues(1, 1), cube.MeasureValues(2, 1));
}

INSTANTIATE_TEST_SUITE_P(Roads, NumericLabels, testing::Values(Road::CreateCubeSV, Road::MakeCubeTool),
                         [](const auto& info) {
                           return std::string(info.param == Road::CreateCubeSV ? "CreateCubeSV" : "MakeCubeTool");
                         });

}  // namespace
