// The main of the tests without windows.
#include <gtest/gtest.h>

#include "test_folder.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  runOnlyTheNamedTestFolder();
  return RUN_ALL_TESTS();
}
