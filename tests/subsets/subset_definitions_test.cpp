/*
 * Checks how the values of a subset definition are packed into one string and unpacked again, and
 * how a subset's display name is formed. Packing reads gSubsetValueCount and gSubsetValues and
 * writes gPackedValueString, and unpacking goes the other way. The count is not part of the
 * string, so it must be set before either call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/errors.h"
#include "subsets/subset_definitions.h"

namespace {

// With no values only the count is set, so the array keeps whatever it held before.
void setValues(const std::vector<std::string>& values) {
  gSubsetValueCount = int32_t(values.size());
  if (values.empty()) return;
  gSubsetValues.ReDim(1, gSubsetValueCount);
  for (size_t i = 0; i < values.size(); ++i) gSubsetValues(int32_t(i + 1)) = values[i];
}

// All lengths come first, four digits each, then the texts without separators: "a", "" and "bc"
// give 0001, 0000, 0002 and then abc.
TEST(PackedValueString, PacksAndUnpacks) {
  struct Row {
    const char* name;
    std::vector<std::string> values;
    std::string packed;
  };
  const Row rows[] = {
      {"two labels", {"M", "F"}, "00010001MF"},
      {"one number text", {"12.5"}, "000412.5"},
      {"empty value among others", {"a", "", "bc"}, "000100000002abc"},
      {"characters, not bytes", {"\xC3\xA9t\xC3\xA9"}, "0003\xC3\xA9t\xC3\xA9"},
      {"no values", {}, ""},
  };
  for (const Row& row : rows) {
    setValues(row.values);
    m012PackSubsetValueString();
    EXPECT_EQ(gPackedValueString, row.packed) << row.name;
    if (row.values.empty()) continue;
    // Erased so that the values checked below can come only from the packed string; the count from
    // setValues stays in place for unpacking.
    gSubsetValues.Erase();
    m012UnPackSubsetValueString();
    ASSERT_EQ(gSubsetValues.UBound(), int32_t(row.values.size())) << row.name;
    for (size_t i = 0; i < row.values.size(); ++i)
      EXPECT_EQ(gSubsetValues(int32_t(i + 1)), row.values[i]) << row.name;
  }
}

TEST(PackedValueString, UnpacksWhatTheStringHolds) {
  struct Row {
    const char* name;
    int32_t count;
    std::string packed;
    std::vector<std::string> values;
  };
  // Lengths count characters: "\xC3\xA9" is one.
  std::string manyLengths;
  std::string manyValues;
  std::vector<std::string> many;
  // Even numbers get a two-byte letter in front and odd ones ".5" behind, so byte and character
  // counts drift apart along the string. For 10 the text has three characters but four bytes, and
  // its length is written 0003.
  for (int32_t i = 0; i < 300; ++i) {
    const std::string digits = std::to_string(i);
    many.push_back(i % 2 == 0 ? "\xC3\xA9" + digits : digits + ".5");
    const size_t characters = digits.size() + (i % 2 == 0 ? 1 : 2);
    manyLengths += std::string(4 - std::to_string(characters).size(), '0') + std::to_string(characters);
    manyValues += many.back();
  }
  // In the first row three lengths need twelve characters and the string has ten, so all three
  // values come back empty, even those whose lengths could be read.
  const Row rows[] = {
      {"values cut short", 3, "00020001ab", {"", "", ""}},
      {"lengths past a multibyte value", 2, "00010002\xC3\xA9xy", {"\xC3\xA9", "xy"}},
      {"three hundred values, some multibyte", 300, manyLengths + manyValues, many},
  };
  for (const Row& row : rows) {
    gSubsetValueCount = row.count;
    gPackedValueString = row.packed;
    m012UnPackSubsetValueString();
    ASSERT_EQ(gSubsetValues.UBound(), row.count) << row.name;
    for (int32_t i = 1; i <= row.count; ++i)
      EXPECT_EQ(gSubsetValues(i), row.values[size_t(i - 1)]) << row.name << ", value " << i;
  }
}

// Four digits can state a length of at most 9999. A longer value raises an overflow and must leave
// the earlier packed string as it was, not half written.
TEST(PackedValueString, LongestValueFitsAndLongerIsRefused) {
  setValues({std::string(9999, 'x')});
  m012PackSubsetValueString();
  EXPECT_EQ(gPackedValueString.substr(0, 4), "9999");
  gPackedValueString = "unchanged";
  setValues({std::string(10000, 'x')});
  try {
    m012PackSubsetValueString();
    FAIL() << "a value of 10000 characters was packed";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, ErrorNumber::Overflow);
  }
  EXPECT_EQ(gPackedValueString, "unchanged");
}

// With a count of zero, unpacking returns without reading the string, so older values stay in the
// array.
TEST(PackedValueString, CountZeroLeavesTheValuesAlone) {
  setValues({"kept"});
  gSubsetValueCount = 0;
  gPackedValueString = "00010001MF";
  m012UnPackSubsetValueString();
  EXPECT_EQ(gSubsetValues(1), "kept");
}

// The name is a prefix chosen by kind, then the id and a closing double quote. Regions choose
// theirs by region type as well, an unknown kind gets no prefix, and kind 0 gives a fixed text
// without the id.
TEST(SubsetNames, PrefixAndDisplayName) {
  struct Row {
    const char* name;
    int16_t id, kind, regionType;
    const char* display;
  };
  const Row rows[] = {
      {"universal", 1, 0, 0, "Universal Subset"},
      {"atomic", 12, 1, 0, "S-12\""},
      {"boolean", 3, 2, 0, "S-3\""},
      {"x region", 4, 3, 1, "X-4\""},
      {"xy region", 5, 3, 2, "XY-5\""},
      {"xyz region", 6, 3, 3, "XYZ-6\""},
      {"index set", 7, 4, 0, "INDEX-7\""},
      {"unknown kind", 8, 9, 0, "8\""},
  };
  for (const Row& row : rows) {
    SubsetRecord s;
    s.Id = row.id;
    s.Kind = row.kind;
    s.RegionType = row.regionType;
    EXPECT_EQ(m031GetSubsetDisplayName(s), row.display) << row.name;
  }
}

}  // namespace
