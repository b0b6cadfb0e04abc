/*
 * Checks that nested SuppressEvents guards each restore the flag value they found, here 1, then 0.
 */
#include <gtest/gtest.h>

#include "shell/suppress_events.h"

TEST(SuppressEventsTest, RestoresPreviousValueWhenNested) {
  gSuppressEvents = 0;
  {
    SuppressEvents outer;
    EXPECT_EQ(gSuppressEvents, 1);
    {
      SuppressEvents inner;
      EXPECT_EQ(gSuppressEvents, 1);
    }
    EXPECT_EQ(gSuppressEvents, 1);
  }
  EXPECT_EQ(gSuppressEvents, 0);
}
