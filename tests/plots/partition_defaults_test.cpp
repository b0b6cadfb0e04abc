/*
 * Checks the start values of two global lists, the thirteen part colours and the region names by
 * kind and slot, each filled by its init call just before it is read.
 */
#include <gtest/gtest.h>

#include "partitions/partition_defaults.h"

namespace {

TEST(PartitionDefaults, PartColours) {
  m043InitPartColors();
  // Blue is the high byte and red the low one, so 0x0000FF is red.
  const int32_t expected[] = {0x000000, 0x0000FF, 0xFF0000, 0x00C000, 0x808000, 0x8080FF, 0xFF8080,
                              0xFF00FF, 0x000080, 0x008080, 0xFFFF00, 0x0080FF, 0xC0C0C0};
  ASSERT_EQ(gPartColors.LBound(), 1);
  ASSERT_EQ(gPartColors.UBound(), 13);
  for (int32_t i = 1; i <= 13; ++i) EXPECT_EQ(gPartColors(i), expected[i - 1]) << "part " << i;
}

// In kinds 1 and 2 slot 1 is the outside, which moves region 9 to slot 10; in kinds 3 and 4 region
// 11 or 12 keeps its own number as slot.
TEST(PartitionDefaults, RegionNames) {
  m043InitRegionNames();
  struct NameCase {
    int32_t kind, slot;
    const char* name;
  };
  const NameCase cases[] = {
      {1, 1, "Outside Region 1"}, {1, 2, "Region 1"},  {1, 11, "Region 10"},
      {2, 1, "Outside Region 1"}, {2, 10, "Region 9"}, {3, 1, "Region 1"},
      {3, 11, "Region 11"},       {4, 1, "Region 1"},  {4, 12, "Region 12"},
      {1, 13, "Unassigned"},      {2, 13, "Unassigned"}, {3, 13, "Unassigned"},
      {4, 13, "Unassigned"},
  };
  for (const NameCase& c : cases)
    EXPECT_EQ(gRegionNames(c.kind, c.slot), c.name) << "kind " << c.kind << " slot " << c.slot;
  for (int32_t kind = 1; kind <= 3; ++kind)
    EXPECT_EQ(gRegionNames(kind, 12).rfind("Outside Region ", 0), 0u) << kind;
}

}  // namespace
