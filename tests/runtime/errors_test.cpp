/*
 * Checks that raiseError throws a RuntimeError carrying the number, description and source it was
 * given, all unchanged.
 */
#include <gtest/gtest.h>

#include "platform/runtime/errors.h"

TEST(RuntimeErrorTest, CarriesNumberDescriptionAndSource) {
  try {
    raiseError(ErrorNumber::FileNotFound, "File not found", "m007LoadCube");
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, 53);
    EXPECT_EQ(e.Description, "File not found");
    EXPECT_EQ(e.Source, "m007LoadCube");
  }
}
