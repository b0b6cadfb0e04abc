// The bar maker every window builds its message and status bars with: each look a window asks
// for, and what it leaves as the panel has it. The room a resizable window leaves its list.

#include <gtest/gtest.h>

#include <QWidget>
#include <optional>

#include "platform/controls/caption_fit.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "shell/ui/window_parts.h"

namespace {

// A rule message written for a window's message bar fits it in the window's font.
TEST(WindowParts, MessageBarHoldsItsLongestRuleMessage) {
  QWidget host;
  const auto bar = newBar(&host, "MessageBar", 60, 60, 3825, 225);
  bar->setCaption(" Can be NO only if Dimen = YES  (for Numeric data)");
  int cut = 0;
  setCaptionOverflowObserver([&](const QWidget*, const QString&, QSize, QSize) { ++cut; });
  bar->widget()->grab();
  setCaptionOverflowObserver({});
  EXPECT_EQ(cut, 0);
  EXPECT_EQ(messageBarFont().Name, FontSpec{}.Name);
}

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
      {"message bar", [] { return BarLook{}; }, messageBarFont(), 1, 1, 0, false},
      {"notes, top-left", [] { return BarLook{.alignment = 0}; }, messageBarFont(), 0, 1, 0,
       false},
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
    // Any other bar keeps the default font (Arial 9 bold).
    EXPECT_EQ(newBar(&host, "StatusBar", 60, 855, 4860, 255, row.look())->Font().Name,
              row.font.Name == messageBarFont().Name && row.font.Bold ? boldFont().Name
                                                                      : row.font.Name)
        << row.name;
    EXPECT_EQ(bar->BackColor(), row.blank ? 0 : plainPanel.BackColor()) << row.name;
    EXPECT_EQ(bar->ForeColor(), row.blank ? 0xFFFFFF : plainPanel.ForeColor()) << row.name;
  }
}

// A top-level window: until it is shown its outer and inner sizes are equal, so the margins are
// the band alone.
class SizedWindow : public Form {
public:
  SizedWindow() : Form(210, FormStyle{.MdiChild = false}) {}
};

TEST(WindowParts, FreeSizeIsWhatTheBandLeavesAndNothingLeftIsNoRoom) {
  const struct {
    const char* name;
    int width, height;  // twips, whole pixels so that the inner size reads back exactly
    int freeWidth, freeHeight;
    bool fits;
  } rows[] = {
      {"roomy", 5100, 4020, 4980, 2745, true},
      {"one pixel each", 135, 1290, 15, 15, true},
      {"no width left", 120, 4020, 0, 2745, false},
      {"no height left", 5100, 1275, 4980, 0, false},
      {"smaller than the band", 60, 600, -60, -675, false},
  };
  for (const auto& row : rows) {
    SizedWindow window;
    window.Move(0, 0, row.width, row.height);
    int w = 1, h = 1;
    EXPECT_EQ(freeSize(window, 120, 1275, w, h), row.fits) << row.name;
    EXPECT_EQ(w, row.freeWidth) << row.name;
    EXPECT_EQ(h, row.freeHeight) << row.name;
    const SizeMargins margins = sizeMargins(window, 120, 1275);
    w = h = 1;
    EXPECT_EQ(freeSize(window, margins, w, h), row.fits) << row.name;
    EXPECT_EQ(w, row.freeWidth) << row.name;
    EXPECT_EQ(h, row.freeHeight) << row.name;
  }
}

// Margins taken before the window had its frame keep the border of then; the band constants
// follow the border as it is now.
TEST(WindowParts, MarginsTakenAtLoadKeepTheBorderOfThen) {
  SizedWindow& window = form<SizedWindow>();
  window.Move(0, 0, 5100, 4020);
  const SizeMargins atLoad = sizeMargins(window, 120, 1275);
  EXPECT_EQ(atLoad.width, 120);
  EXPECT_EQ(atLoad.height, 1275);
  window.Show();
  ASSERT_GT(window.Width() - window.ScaleWidth(), 0) << "the shown window has its frame";
  int w = 0, h = 0;
  EXPECT_TRUE(freeSize(window, atLoad, w, h));
  EXPECT_EQ(w, 4980);
  EXPECT_EQ(h, 2745);
  EXPECT_TRUE(freeSize(window, 120, 1275, w, h));
  EXPECT_EQ(w, window.ScaleWidth() - 120);
  EXPECT_EQ(h, window.ScaleHeight() - 1275);
  FormRegistry::unloadAll();
  FormRegistry::collectGarbage();
}

}  // namespace
