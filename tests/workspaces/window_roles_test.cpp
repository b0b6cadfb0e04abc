/*
 * Checks the table that links role slots to window numbers, both as m017InitWindowTable stores it
 * in the control record and as roleSlots() lists it. The first test spoils the record, runs the
 * start step and compares memory with the file's bytes.
 */
#include <gtest/gtest.h>

#include <map>

#include "../shell/control_test_support.h"
#include "workspaces/window_roles.h"

using namespace control_test;

namespace {

class WindowRolesTest : public TemporaryAccount {};

TEST_F(WindowRolesTest, StartFillsTheRoleTableAndWritesTheRecord) {
  m001OpenControlFile();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  // What an older file may hold: other numbers in the table and in the unassigned slots.
  for (int slot = 1; slot <= 600; ++slot) gControl.SlotWindowNumber(slot) = 0;
  // Slot 401 is assigned, so its 99 must be replaced by 21. Slots 416 and 426 are unassigned, and
  // their 7 and 8 must survive.
  gControl.SlotWindowNumber(401) = 99;
  gControl.SlotWindowNumber(416) = 7;
  gControl.SlotWindowNumber(426) = 8;

  m017InitWindowTable();

  const std::map<int, int> expected = {
      {401, 21}, {402, 41}, {405, 18},  {410, 131}, {411, 130}, {416, 7},   {424, 134}, {426, 8},
      {429, 0},  {434, 80}, {442, 18},  {443, 35},  {446, 35},  {448, 121}, {453, 141}, {455, 202},
      {456, 203}, {400, 0}, {457, 0},
  };
  const std::vector<uint8_t> b = readBytes(controlFilePath());
  ASSERT_EQ(b.size(), 13986u);
  for (const auto& [slot, number] : expected) {
    EXPECT_EQ(gControl.SlotWindowNumber(slot), number) << "slot " << slot;
    EXPECT_EQ(i16At(b, slotWindowNumberOffset(slot)), number) << "slot " << slot << " in the file";
  }
}

TEST_F(WindowRolesTest, TableHoldsTheFiftyThreeAssignedSlots) {
  const auto roles = roleSlots();
  ASSERT_EQ(roles.size(), 53u);
  // Starting from 400 and demanding growth proves the slots ascend without duplicates.
  int previous = 400;
  for (const RoleSlot& role : roles) {
    EXPECT_GT(role.slot, previous);
    EXPECT_LE(role.slot, 456);
    EXPECT_NE(role.storedNumber, 0) << "slot " << role.slot;
    previous = role.slot;
  }
  // The number stored is not always the window the slot places.
  const auto find = [&](int slot) {
    for (const RoleSlot& role : roles)
      if (role.slot == slot) return role;
    return RoleSlot{};
  };
  // Slot 455 stores 202 but places 203.
  EXPECT_EQ(find(455).placedWindow, 203);
  EXPECT_EQ(find(456).placedWindow, 205);
  EXPECT_EQ(find(402).placedWindow, 0);
  EXPECT_EQ(find(436).placedWindow, 41);
}

}  // namespace
