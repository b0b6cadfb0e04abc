#pragma once
// Role slots: a window that several SVs show at different places keeps one rectangle per SV; its
// plain slot (its window number) serves one SV and a role slot 401..456 each further one. The
// control record also carries which window each role slot places (SlotWindowNumber); it is
// written anew at every start and nothing reads it back, so it only documents the file.

#include <cstdint>
#include <span>

struct RoleSlot {
  int16_t slot;          // 401..456
  int16_t storedNumber;  // what goes into SlotWindowNumber
  int16_t placedWindow;  // the window the code places from the slot; 0 when none does
};

// The 53 assigned role slots, by slot. 416, 426 and 429 are not assigned and not listed.
std::span<const RoleSlot> roleSlots();

// Sets SlotWindowNumber of the assigned role slots (416, 426 and 429 keep what they hold) and
// writes the control record.
void m017InitWindowTable();
