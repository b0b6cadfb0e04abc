// The bar maker every window builds its message and status bars with: each look a window asks
// for, and what it leaves as the panel has it.

#include <gtest/gtest.h>

#include <QWidget>
#include <optional>

#include "platform/controls/panel3d.h"
#include "shell/ui/window_parts.h"

namespace {

TEST(WindowParts, BarsHaveTheLookTheWindowAsksFor) {
  QWidget defaults;
  const Panel3D plainPanel(&defaults);  // a panel as it is made, before any window sets it
  const struct {
    const char* name;
    BarLook (*look)();  // a maker: GCC 12 misreads a std::optional kept in a table row
    FontSpec font;
    int alignment, bevel, border;
    bool blank;
  } rows[] = {
      {"message bar", [] { return BarLook{}; }, boldFont(), 1, 1, 0, false},
      {"notes, top-left", [] { return BarLook{.alignment = 0}; }, boldFont(), 0, 1, 0, false},
      {"own font", [] { return BarLook{.font = std::nullopt}; }, plainPanel.Font(), 1, 1, 0,
       false},
      {"plain font", [] { return BarLook{.font = plainFont()}; }, plainFont(), 1, 1, 0, false},
      {"black panel", blackPanelLook, plainPanel.Font(), 1, plainPanel.BevelOuter(),
       plainPanel.BorderWidth(), true},
  };
  for (const auto& row : rows) {
    QWidget host;
    const auto bar = newBar(&host, "MessageBar", 60, 855, 4860, 255, row.look());
    EXPECT_EQ(bar->Name, "MessageBar") << row.name;
    EXPECT_EQ(bar->Left(), 60) << row.name;
    EXPECT_EQ(bar->Top(), 855) << row.name;
    EXPECT_EQ(bar->Width(), 4860) << row.name;
    EXPECT_EQ(bar->Height(), 255) << row.name;
    EXPECT_EQ(bar->Font().Name, row.font.Name) << row.name;
    EXPECT_EQ(bar->Font().Size, row.font.Size) << row.name;
    EXPECT_EQ(bar->Font().Bold, row.font.Bold) << row.name;
    EXPECT_EQ(bar->Alignment(), row.alignment) << row.name;
    EXPECT_EQ(bar->BevelOuter(), row.bevel) << row.name;
    EXPECT_EQ(bar->BorderWidth(), row.border) << row.name;
    EXPECT_EQ(bar->Caption(), "") << row.name;
    EXPECT_EQ(bar->BackColor(), row.blank ? 0 : plainPanel.BackColor()) << row.name;
    EXPECT_EQ(bar->ForeColor(), row.blank ? 0xFFFFFF : plainPanel.ForeColor()) << row.name;
  }
}

}  // namespace
