// Placement in twips and the painted look: the disabled colours of a choice button, the pressed
// face, caption alignment, access keys and message-bar colours.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <memory>

#include "controls_test_support.h"
#include "platform/controls/caption_fit.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/text_box.h"
#include "platform/core/screen.h"

// The shortcut map sees a key before the widget does; Qt's own test library sends keys this way.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

using namespace controls_test;

namespace {
FontSpec arialBold9() {
  FontSpec f;
  f.Name = "Arial";
  f.Size = 9;
  f.Bold = true;
  return f;
}

// The look every preset gives a button, with the disabled colours of one preset.
void styleButton(PushButton& b, int32_t disabledFore, int32_t disabledBack) {
  b.setShowFocusBorder(true);
  b.setEnableMouseInProperties(true);
  b.setAppearance(0);
  b.setAppearanceEffects(0);
  b.setCornerStyle("0;0;0;0");
  b.setDownBackColor(rgb(192, 255, 255));
  b.setMouseInGradient(true);
  b.setMouseInGradientStyle(7);
  b.setClickSound(0);
  b.setMouseInSound(0);
  b.setFont(arialBold9());
  b.setDisabledFont(arialBold9());
  b.setDisabledFontColor(disabledFore);
  b.setDisabledBackColor(disabledBack);
  b.setDisabledBorderColor(disabledBack);
  b.setDownFont(arialBold9());
  b.setMouseInFont(arialBold9());
}

// Leftmost column holding a pixel of `colour` (within a tolerance), -1 when none.
int leftmostColumn(const QImage& image, int32_t colour) {
  for (int x = 0; x < image.width(); ++x)
    if (hasColour(image, colour, QRect(x, 0, 1, image.height()), 40)) return x;
  return -1;
}
}  // namespace

TEST(ControlsLook, PlacementInTwips) {
  ASSERT_DOUBLE_EQ(Screen::TwipsPerPixelX(), 15.0) << "the offscreen screen is 96 DPI";
  struct Row {
    const char* name;
    std::function<std::unique_ptr<Control>(QWidget*)> make;
    int left, top, width, height;
    QRect pixels;
  };
  const Row rows[] = {
      {"push button", [](QWidget* c) { return std::make_unique<PushButton>(c); }, 1440, 720, 1215, 375,
       QRect(96, 48, 81, 25)},
      {"off-screen DummyButton", [](QWidget* c) { return std::make_unique<PushButton>(c); }, -2000, 900,
       100, 100, QRect(-133, 60, 6, 7)},
      {"3-D panel", [](QWidget* c) { return std::make_unique<Panel3D>(c); }, 60, 660, 3375, 225,
       QRect(4, 44, 225, 15)},
      {"label", [](QWidget* c) { return std::make_unique<Label>(c); }, 0, 0, 1860, 210, QRect(0, 0, 124, 14)},
      {"text box", [](QWidget* c) { return std::make_unique<TextBox>(c); }, 120, 120, 1200, 285,
       QRect(8, 8, 80, 19)},
      {"vertical scroll bar", [](QWidget* c) { return std::make_unique<VScrollBar>(c); }, 3000, 0, 255,
       2415, QRect(200, 0, 17, 161)},
  };
  for (const Row& row : rows) {
    QWidget container;
    auto control = row.make(&container);
    control->Move(row.left, row.top, row.width, row.height);
    EXPECT_EQ(control->widget()->geometry(), row.pixels) << row.name;
    EXPECT_EQ(control->Left(), row.left) << row.name << ": twips read back as written";
    EXPECT_EQ(control->Width(), row.width) << row.name;
  }
}

TEST(ControlsLook, DisabledButtonPaintsItsDisabledColours) {
  struct Row { const char* name; int32_t fore, back; };
  const Row rows[] = {
      {"current choice, white on black", rgb(255, 255, 255), rgb(0, 0, 0)},
      {"unavailable action, light grey on dark grey", rgb(192, 192, 192), rgb(128, 128, 128)},
      {"help button, white on dark grey", rgb(255, 255, 255), rgb(128, 128, 128)},
  };
  for (const Row& row : rows) {
    QWidget container;
    PushButton b(&container);
    b.Move(0, 0, 1215, 375);
    styleButton(b, row.fore, row.back);
    // A face colour that no blend of the disabled colours can produce.
    b.setBackColor(rgb(200, 230, 160));
    b.setCaption("Quantile");
    b.setEnabled(false);
    const QImage image = grabImage(b.widget());
    EXPECT_EQ(pixelColour(image, 0, 0), row.back) << row.name << ": border";
    EXPECT_EQ(pixelColour(image, 3, image.height() / 2), row.back) << row.name << ": face";
    EXPECT_TRUE(hasColour(image, row.fore, QRect(), 8)) << row.name << ": caption colour";
    EXPECT_FALSE(hasColour(image, rgb(200, 230, 160), QRect(), 8)) << row.name << ": no enabled face";

    b.setEnabled(true);
    const QImage enabled = grabImage(b.widget());
    EXPECT_EQ(pixelColour(enabled, 3, enabled.height() / 2), rgb(200, 230, 160)) << row.name;
  }
}

TEST(ControlsLook, PressedAndHoveredFaces) {
  struct Row { const char* name; int appearance; };
  const Row rows[] = {{"flat, as the presets set", 0}, {"three-dimensional", 1}};
  for (const Row& row : rows) {
    QWidget container;
    PushButton b(&container);
    b.Move(0, 0, 1215, 375);
    styleButton(b, rgb(255, 255, 255), 0);
    b.setAppearance(row.appearance);
    b.setBackColor(rgb(224, 224, 224));
    b.setCaption("Apply");
    const QPoint inside(4, 4);
    sendMouse(b.widget(), QEvent::MouseButtonPress);
    const QImage down = grabImage(b.widget());
    EXPECT_EQ(pixelColour(down, inside.x(), inside.y()), rgb(192, 255, 255)) << row.name;
    sendMouse(b.widget(), QEvent::MouseButtonRelease);
    const QImage up = grabImage(b.widget());
    EXPECT_EQ(pixelColour(up, inside.x(), inside.y()), rgb(224, 224, 224)) << row.name;

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(b.widget(), &enter);
    const QImage hovered = grabImage(b.widget());
    EXPECT_NE(pixelColour(hovered, 3, 3), pixelColour(hovered, 3, hovered.height() - 4))
        << row.name << ": a gradient runs from top to bottom";
  }
}

TEST(ControlsLook, CaptionAlignmentsDiffer) {
  QWidget container;
  int left[3];
  for (int alignment = 0; alignment < 3; ++alignment) {
    PushButton b(&container);
    b.Move(0, 0, 2400, 375);
    b.setFont(arialBold9());
    b.setCaption("12");
    b.setCaptionHAlignment(alignment);
    left[alignment] = leftmostColumn(grabImage(b.widget()).copy(2, 2, 156, 21), 0);
  }
  EXPECT_GE(left[0], 0);
  EXPECT_LT(left[0], left[1]) << "left before centred";
  EXPECT_LT(left[1], left[2]) << "centred before right";
}

TEST(ControlsLook, AccessKeyIsUnderlinedAndClicks) {
  QWidget window;
  window.resize(400, 200);
  PushButton apply(&window), plain(&window);
  for (PushButton* b : {&apply, &plain}) {
    b->Move(0, 0, 1215, 375);
    b->setFont(arialBold9());
  }
  plain.setVisible(false);
  apply.setCaption("&Apply");
  plain.setCaption("Apply");
  const QImage withKey = grabImage(apply.widget());
  const QImage without = grabImage(plain.widget());
  // Only the underline differs: the same text, one or two rows of difference under the "A".
  int rows = 0;
  int right = 0;
  for (int y = 0; y < withKey.height(); ++y) {
    bool differs = false;
    for (int x = 0; x < withKey.width(); ++x)
      if (withKey.pixel(x, y) != without.pixel(x, y)) {
        differs = true;
        right = std::max(right, x);
      }
    rows += differs;
  }
  EXPECT_GE(rows, 1);
  EXPECT_LE(rows, 2);
  EXPECT_LT(right, withKey.width() / 2) << "the underline is under the first letter";

  CheckBox logScale(&window);
  logScale.Move(0, 600, 1800, 300);
  logScale.setCaption("&Log scale");
  int clicks = 0;
  apply.Click = [&] { ++clicks; };
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  QApplication::processEvents();
  EXPECT_TRUE(qt_sendShortcutOverrideEvent(apply.widget(), 0, Qt::Key_A, Qt::AltModifier, "a", false, 1));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(qt_sendShortcutOverrideEvent(apply.widget(), 0, Qt::Key_L, Qt::AltModifier, "l", false, 1));
  EXPECT_EQ(logScale.Value(), 1);
  apply.setEnabled(false);
  qt_sendShortcutOverrideEvent(apply.widget(), 0, Qt::Key_A, Qt::AltModifier, "a", false, 1);
  EXPECT_EQ(clicks, 1) << "a disabled button ignores its access key";
}

TEST(ControlsLook, MessageBarColours) {
  struct Row { const char* name; std::string caption; int32_t back, fore; };
  const Row rows[] = {
      {"warning", "Present location cannot be added.", 0, 0xC0C0FF},
      {"notice", "Current folder saved.", 0, 0xFFFF},
      {"cleared", "", 0, 0xFFFFFF},
  };
  for (const Row& row : rows) {
    QWidget container;
    Panel3D bar(&container);
    bar.Move(0, 0, 4500, 285);
    bar.setFont(arialBold9());
    bar.setCaption(row.caption);
    bar.setBackColor(row.back);
    bar.setForeColor(row.fore);
    const QImage image = grabImage(bar.widget());
    const QRect inside = image.rect().adjusted(2, 2, -2, -2);
    EXPECT_EQ(pixelColour(image, 2, 2), row.back) << row.name;
    EXPECT_EQ(hasColour(image, row.fore, inside, 8), !row.caption.empty()) << row.name;
  }
}

TEST(ControlsLook, LabelBackStyle) {
  QWidget container;
  container.setAutoFillBackground(true);
  QPalette pal = container.palette();
  pal.setColor(QPalette::Window, Qt::red);
  container.setPalette(pal);
  container.resize(200, 100);
  Label transparent(&container), opaque(&container);
  transparent.Move(0, 0, 1500, 300);
  opaque.Move(0, 600, 1500, 300);
  transparent.setBackStyle(0);
  opaque.setBackColor(rgb(255, 255, 192));
  const QImage image = grabImage(&container);
  EXPECT_EQ(pixelColour(image, 90, 5), rgb(255, 0, 0)) << "transparent shows the container";
  EXPECT_EQ(pixelColour(image, 90, 45), rgb(255, 255, 192)) << "opaque shows its BackColor";
}

namespace {
// A caption wraps only where its control holds more than one line. In a one-line control a
// too-long caption stays on its line, starting at the left, and is reported; in a taller one it
// wraps and fits.
TEST(ControlsLook, CaptionsWrapOnlyWhereThereIsRoomForLines) {
  const std::string longText = "Dimen1 = \"Alpha\" OR Dimen1 = \"Beta\" OR Dimen1 = \"Gamma\"";
  struct Row {
    const char* name;
    int heightTwips;
    std::string text;
    bool reported;
    bool inkOnSecondLine;  // anything painted below the first line's height
  };
  const Row rows[] = {
      {"one line, fits", 255, "Short", false, false},
      {"one line, too long", 255, longText, true, false},
      {"three lines, wraps", 3 * 255, longText, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QWidget host;
    host.resize(400, 200);
    Panel3D panel(&host);
    panel.Move(0, 0, 2400, row.heightTwips);
    panel.setBevelOuter(0);
    panel.setBackColor(0xFFFFFF);
    panel.setForeColor(0);
    panel.setAlignment(1);  // left, middle
    panel.setCaption(row.text);
    int reports = 0;
    setCaptionOverflowObserver([&](const QWidget*, const QString&, QSize, QSize) { ++reports; });
    const QImage image = controls_test::grabImage(panel.widget());
    setCaptionOverflowObserver({});
    EXPECT_EQ(reports > 0, row.reported);
    // A one-line panel's text is centred on that line: nothing is painted in its top rows.
    const int lineHeight = QFontMetrics(makeFont(panel.Font())).height();
    if (row.heightTwips == 255) {
      EXPECT_FALSE(controls_test::hasColour(image, 0, QRect(0, 0, image.width(), 1), 100));
    }
    EXPECT_EQ(controls_test::hasColour(image, 0, QRect(0, lineHeight + 2, image.width(),
                                                       image.height() - lineHeight - 2), 100),
              row.inkOnSecondLine);
    // The beginning of a too-long caption is painted at the panel's left edge.
    EXPECT_TRUE(controls_test::hasColour(image, 0, QRect(0, 0, 12, image.height()), 100));
  }
}
}  // namespace

namespace {
// A cut caption can be read whole as the panel's tip; one that fits needs none, and a tip the
// program set stays as it is.
TEST(ControlsLook, CutCaptionIsOfferedWholeAsTheTip) {
  QWidget host;
  host.resize(400, 100);
  Panel3D bar(&host);
  bar.Move(0, 0, 1500, 255);
  const std::string path = " Save as \"/home/someone/My Cubes/Grunfeld investment panel.CUBE\"";
  bar.setCaption(path);
  bar.widget()->grab();
  EXPECT_EQ(bar.ToolTipText(), path);
  bar.setCaption(" Save as");
  bar.widget()->grab();
  EXPECT_EQ(bar.ToolTipText(), "");
  bar.setToolTipText("the program's own tip");
  bar.setCaption(path);
  bar.widget()->grab();
  EXPECT_EQ(bar.ToolTipText(), "the program's own tip");
}
}  // namespace

namespace {
// Where a one-line box paints its first character, in its own pixels: below 0 when the text is
// scrolled so that its beginning is out of view. The line edit works out its scrolling when it
// paints, so the box is painted first.
int firstCharacterX(const TextBox& box) {
  auto* line = qobject_cast<QLineEdit*>(box.widget());
  line->grab();
  const QFontMetrics fm(line->font());
  const int caretX = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  return caretX - fm.horizontalAdvance(line->text().left(line->cursorPosition()));
}

// A text wider than the box reads as its beginning: "6.042324E+09" set by the program in a box
// narrower than it never shows as "042324E+09". In the box the user is in, the caret stands at the
// start; in a box the user is not in, the text is cut at the right with "…", a number in the
// exponent form at the right of its mantissa, keeping the exponent that says its size.
TEST(ControlsLook, LongTextSetFromCodeShowsItsBeginning) {
  struct Row {
    const char* name;
    std::string text;
    bool focused;
    bool cut;           // shown with "…" while the box has no focus
    std::string kept;   // what follows the mark
  };
  const Row rows[] = {
      {"number, not in the box", "6.042324E+09", false, true, "E+09"},
      {"negative number, not in the box", "-1.208465E-12", false, true, "E-12"},
      {"number, in the box", "6.042324E+09", true, false, ""},
      {"name, not in the box", "Long name of a measure that runs on", false, true, ""},
      {"short number", "12.5", false, false, ""},
  };
  const std::string mark = "\u2026";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QWidget host;
    host.resize(300, 100);
    TextBox box(&host);
    box.setBorderStyle(0);
    box.Move(0, 0, 855, 225);  // as narrow as the range fields of the univariate windows
    host.show();
    if (row.focused) {
      host.activateWindow();
      box.SetFocus();
      QCoreApplication::processEvents();
      ASSERT_TRUE(box.hasFocus());
    }
    box.setText(row.text);
    EXPECT_EQ(box.Text(), row.text);
    EXPECT_GE(firstCharacterX(box), 0) << "the beginning is scrolled out of view";
    const std::string shown = box.shownText();
    if (!row.cut) {
      EXPECT_EQ(shown, row.text);
      continue;
    }
    EXPECT_EQ(box.ToolTipText(), row.text) << "the whole value is offered as the tip";
    const size_t at = shown.find(mark);
    ASSERT_NE(at, std::string::npos) << shown;
    ASSERT_GT(at, 0u) << shown;
    EXPECT_EQ(row.text.rfind(shown.substr(0, at), 0), 0u) << shown;
    EXPECT_EQ(shown.substr(at + mark.size()), row.kept) << shown;
  }
}

// What the user types goes where the caret is: at the end of a long value the caret stays at the
// end and the view follows it; the program setting the same text again leaves the caret alone.
TEST(ControlsLook, TypingInALongValueKeepsTheCaretWhereTheUserPutsIt) {
  QWidget host;
  host.resize(300, 100);
  TextBox box(&host);
  box.Move(0, 0, 855, 285);
  host.show();
  host.activateWindow();
  box.SetFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(box.hasFocus());
  box.setText("6.042324E+09");
  sendKey(box.widget(), Qt::Key_End);
  sendKey(box.widget(), Qt::Key_1, "1");
  EXPECT_EQ(box.Text(), "6.042324E+091");
  EXPECT_EQ(box.SelStart(), 13);
  auto* line = qobject_cast<QLineEdit*>(box.widget());
  line->grab();
  const QPoint caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  EXPECT_TRUE(line->rect().contains(caret)) << "the caret is out of view";
  EXPECT_EQ(box.shownText(), "6.042324E+091") << "the box the user is in shows what is typed";
  int changes = 0;
  box.Change = [&changes] { ++changes; };
  box.setSelStart(4);
  box.setText("6.042324E+091");
  EXPECT_EQ(box.SelStart(), 4);
  EXPECT_EQ(changes, 0);
  sendKey(box.widget(), Qt::Key_Home);
  sendKey(box.widget(), Qt::Key_Minus, "-");
  EXPECT_EQ(box.Text(), "-6.042324E+091");
  EXPECT_EQ(changes, 1);
}

// A one-line caption too wide for its control is painted as its beginning and "…", exactly as a
// caption of that cut text would be: the cut shows.
TEST(ControlsLook, TooWideCaptionIsCutWithAMark) {
  const std::string name = "Average monthly precipitation at the northern stations";
  struct Row {
    const char* name;
    std::function<std::unique_ptr<Control>(QWidget*, const std::string&)> make;
  };
  const Row rows[] = {
      {"label", [](QWidget* c, const std::string& text) {
         auto l = std::make_unique<Label>(c);
         l->Move(0, 0, 1500, 225);
         l->setCaption(text);
         return std::unique_ptr<Control>(std::move(l));
       }},
      {"panel", [](QWidget* c, const std::string& text) {
         auto p = std::make_unique<Panel3D>(c);
         p->Move(0, 0, 1500, 255);
         p->setAlignment(1);
         p->setCaption(text);
         return std::unique_ptr<Control>(std::move(p));
       }},
      {"frame", [](QWidget* c, const std::string& text) {
         auto f = std::make_unique<Frame3D>(c);
         f->Move(0, 0, 1500, 600);
         f->setCaption(text);
         return std::unique_ptr<Control>(std::move(f));
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QWidget host;
    host.resize(300, 100);
    const std::unique_ptr<Control> whole = row.make(&host, name);
    const QImage painted = grabImage(whole->widget());
    const QImage blank = grabImage(row.make(&host, "")->widget());
    ASSERT_NE(painted, blank);
    // Some beginning of the name and the mark, painted as a caption of its own that fits its
    // control, looks the same.
    bool matched = false;
    for (size_t length = 1; length < name.size() && !matched; ++length) {
      int reports = 0;
      setCaptionOverflowObserver([&](const QWidget*, const QString&, QSize, QSize) { ++reports; });
      const QImage cut = grabImage(row.make(&host, name.substr(0, length) + "\u2026")->widget());
      setCaptionOverflowObserver({});
      matched = reports == 0 && cut == painted;
    }
    EXPECT_TRUE(matched) << "the caption is not painted as its beginning and a mark";
  }
}
}  // namespace
