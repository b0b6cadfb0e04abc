/*
 * Holds one test that succeeds whenever the test program builds and runs.
 */
#include <gtest/gtest.h>
TEST(RecordsPlaceholder, Builds) { SUCCEED(); }
