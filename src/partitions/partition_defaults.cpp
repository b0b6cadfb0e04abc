#include "partitions/partition_defaults.h"

VbArray<int32_t> gPartColors;
VbArray2<std::string> gRegionNames;

void m043InitPartColors() {
  // The first part black, then strong hues that stay apart on a white plot; the last slot is the grey of
  // the "Unassigned" part.
  static constexpr int32_t kColours[kPartSlots] = {
      0x000000,  // black
      0x0000FF,  // red
      0xFF0000,  // blue
      0x00C000,  // green
      0x808000,  // teal
      0x8080FF,  // light red
      0xFF8080,  // light blue
      0xFF00FF,  // magenta
      0x000080,  // dark red
      0x008080,  // olive
      0xFFFF00,  // cyan
      0x0080FF,  // orange
      0xC0C0C0,  // grey
  };
  gPartColors.ReDim(1, kPartSlots);
  for (int32_t i = 1; i <= kPartSlots; ++i) gPartColors(i) = kColours[i - 1];
}

void m043InitRegionNames() {
  gRegionNames.ReDim(1, kDiagramKinds, 1, kPartSlots);
  auto region = [](int32_t number) { return "Region " + std::to_string(number); };
  // Dividers and bands: part 1 lies behind the first divider, outside the regions between them.
  // Slot 12 holds the name the outside part beyond the last divider gets with the most dividers.
  for (int32_t kind = 1; kind <= 2; ++kind) {
    gRegionNames(kind, 1) = "Outside Region 1";
    for (int32_t slot = 2; slot <= 11; ++slot) gRegionNames(kind, slot) = region(slot - 1);
    gRegionNames(kind, 12) = "Outside Region 10";
  }
  // Rings: the regions count from the centre; slot 12 is the outside part of eleven rings.
  for (int32_t slot = 1; slot <= 11; ++slot) gRegionNames(3, slot) = region(slot);
  gRegionNames(3, 12) = "Outside Region 11";
  for (int32_t slot = 1; slot <= 12; ++slot) gRegionNames(4, slot) = region(slot);
  for (int32_t kind = 1; kind <= kDiagramKinds; ++kind) gRegionNames(kind, kPartSlots) = "Unassigned";
}
