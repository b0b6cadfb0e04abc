// Window rectangles in twips: set before and after showing, read back, size limits, the user's
// drags, the main frame's state and aligned areas, and screenshots.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "forms_test_forms.h"
#include "platform/core/colour.h"
#include "platform/core/screen.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/screenshot.h"

namespace {
struct GeometryCase {
  const char* name;
  bool withFrame;    // an MDI frame exists, so MDI kinds become its children
  Form& (*load)();   // loads the form under test
  bool innerIsOuter; // no caption or border drawn around the client area
};
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

template <class F>
Form& loadForm() {
  return form<F>();
}

class FormGeometry : public FormsTest, public testing::WithParamInterface<GeometryCase> {};

// Multiples of 15 twips are whole pixels at 96 DPI, so they must come back exactly; odd values
// must come back exactly too, since the program reads back what it stored.
TEST_P(FormGeometry, RectangleSetBeforeShowRoundTrips) {
  const GeometryCase& c = GetParam();
  if (c.withFrame) {
    TestFrame& frame = form<TestFrame>();
    frame.Move(0, 0, 15000, 11250);
    frame.Show();
  }
  Form& f = c.load();
  f.setLeft(1200);
  f.setTop(607);
  f.setWidth(4503);
  f.setHeight(3000);
  EXPECT_FALSE(f.Visible()) << "placing a window never shows it";
  f.Show();
  EXPECT_EQ(f.Left(), 1200);
  EXPECT_EQ(f.Top(), 607);
  EXPECT_EQ(f.Width(), 4503);
  EXPECT_EQ(f.Height(), 3000);
  DoEvents();

  // The window stands where the twips say: 80, 40 pixels, 300 by 200 pixels outside.
  const QRect outer = f.window()->isWindow() ? f.window()->frameGeometry() : f.window()->geometry();
  EXPECT_EQ(outer, QRect(80, 40, 300, 200));
  if (c.innerIsOuter) {
    EXPECT_EQ(f.ScaleWidth(), 4500);
    EXPECT_EQ(f.ScaleHeight(), 3000);
  } else {
    EXPECT_LT(f.ScaleWidth(), 4500);
    EXPECT_LT(f.ScaleHeight(), 3000);
    EXPECT_GT(f.ScaleHeight(), 1500);
  }
  EXPECT_EQ(f.ScaleWidth(), pixelsToTwipsX(f.client()->width()));
  EXPECT_EQ(f.ScaleHeight(), pixelsToTwipsY(f.client()->height()));

  // The user's drag is read back in twips.
  if (f.style().Kind == FormKind::Sizable) {
    eventLog().clear();
    const QRect now = f.window()->geometry();
    f.window()->setGeometry(now.x() + 10, now.y(), now.width() + 20, now.height());
    DoEvents();
    EXPECT_EQ(f.Left(), 1350);
    EXPECT_EQ(f.Top(), 600) << "a drag takes the whole rectangle from the window";
    EXPECT_EQ(f.Width(), 4800);
    EXPECT_EQ(f.Height(), 3000);
    EXPECT_FALSE(eventLog().empty()) << "a drag that changes the size brings Resize";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FormGeometry,
    testing::Values(
        GeometryCase{"MdiSizable", true, &loadForm<TestForm<24>>, false},
        GeometryCase{"MdiFixed", true, &loadForm<TestForm<23, FormKind::FixedBorder>>, false},
        GeometryCase{"MdiBorderless", true, &loadForm<TestForm<140, FormKind::Borderless>>, true},
        GeometryCase{"TopLevelSizable", false, &loadForm<TestForm<0, FormKind::Sizable, false>>,
                     false},
        GeometryCase{"TopmostFrameless", true, &loadForm<TestForm<119, FormKind::TopmostFrameless>>,
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
  const char* name;
  int width;
  int height;
  int expectedWidth;
  int expectedHeight;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class FormSizeLimits : public FormsTest, public testing::WithParamInterface<LimitCase> {};

// The limits of W0, the help window: 3600 to 14400 twips wide, at least 3600 high.
TEST_P(FormSizeLimits, CodeAndUserStayInsideTheLimits) {
  const LimitCase& c = GetParam();
  auto& f = form<TestForm<0, FormKind::Sizable, false>>();
  f.setSizeLimits(3600, 3600, 14400, 0);
  f.Move(0, 0, c.width, c.height);
  EXPECT_EQ(f.Width(), c.expectedWidth);
  EXPECT_EQ(f.Height(), c.expectedHeight);
  f.Show();
  // The user's drag to the same size is held to the same limits by the window.
  const QSize frame = f.window()->frameGeometry().size() - f.window()->geometry().size();
  f.window()->resize(twipsToPixelsX(c.width) - frame.width(), twipsToPixelsY(c.height) - frame.height());
  DoEvents();
  EXPECT_EQ(f.Width(), c.expectedWidth);
  EXPECT_EQ(f.Height(), c.expectedHeight);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormSizeLimits,
                         testing::Values(LimitCase{"Inside", 6000, 4500, 6000, 4500},
                                         LimitCase{"TooNarrow", 1500, 4500, 3600, 4500},
                                         LimitCase{"TooWide", 20010, 4500, 14400, 4500},
                                         LimitCase{"TooLow", 6000, 0, 6000, 3600},
                                         LimitCase{"NoMaxHeight", 6000, 15000, 6000, 15000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormsTest, MdiChildIsPlacedInTheMdiAreaBesideTheAlignedPanels) {
  TestFrame& frame = form<TestFrame>();
  frame.Move(0, 0, 15000, 9000);
  frame.setAlignedSize(MdiFrame::Align::Left, 2100);
  frame.setAlignedSize(MdiFrame::Align::Top, 450);
  frame.Show();
  DoEvents();
  EXPECT_EQ(frame.alignedArea(MdiFrame::Align::Left)->width(), 140);
  EXPECT_EQ(frame.alignedArea(MdiFrame::Align::Top)->height(), 30);
  EXPECT_FALSE(frame.alignedArea(MdiFrame::Align::Right)->isVisible());

  auto& child = form<TestForm<24>>();
  child.Move(0, 0, 3000, 3000);
  child.Show();
  // Left and Top 0 are the corner of the MDI area, right of the side panel, below the top bar.
  const QPoint corner = child.window()->mapTo(frame.window(), QPoint(0, 0));
  EXPECT_EQ(corner, frame.mdiArea()->viewport()->mapTo(frame.window(), QPoint(0, 0)));
  EXPECT_GE(corner.x(), 140);
  EXPECT_GE(corner.y(), 30);
  EXPECT_EQ(child.Left(), 0);
}

TEST_F(FormsTest, FrameWindowStateAndNormalRectangle) {
  TestFrame& frame = form<TestFrame>();
  frame.Move(1500, 750, 12000, 9000);
  frame.Show();
  DoEvents();
  EXPECT_EQ(frame.WindowState(), 0);
  frame.setWindowState(2);
  DoEvents();
  EXPECT_EQ(frame.WindowState(), 2);
  frame.setWindowState(0);
  DoEvents();
  EXPECT_EQ(frame.WindowState(), 0);
  EXPECT_EQ(frame.Width(), 12000);
  EXPECT_EQ(frame.Height(), 9000);
}

TEST_F(FormsTest, ScreenshotsOfAFormAndOfTheWholeFrame) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TestFrame& frame = form<TestFrame>();
  frame.Move(0, 0, 9000, 6000);
  frame.Show();
  auto& child = form<TestForm<24>>();
  child.setBackColor(rgb(255, 255, 192));
  child.setCaption(" Scatter Plot");
  child.Move(300, 300, 4500, 3000);
  child.Show();
  DoEvents();

  const std::string childPng = dir.filePath("w24.png").toStdString();
  const std::string framePng = dir.filePath("frame.png").toStdString();
  ASSERT_TRUE(saveScreenshot(child, childPng));
  ASSERT_TRUE(saveMainFrameScreenshot(framePng));
  const QImage childImage(QString::fromStdString(childPng));
  const QImage frameImage(QString::fromStdString(framePng));
  EXPECT_EQ(childImage.size(), QSize(300, 200));
  EXPECT_EQ(frameImage.size(), QSize(twipsToPixelsX(frame.ScaleWidth()), twipsToPixelsY(frame.ScaleHeight())));
  // The client area shows the form's back colour.
  const QPoint inside = child.client()->mapTo(child.window(), QPoint(20, 20));
  EXPECT_EQ(childImage.pixelColor(inside), QColor(255, 255, 192));
  EXPECT_FALSE(saveScreenshot(child, dir.filePath("missing/dir/x.png").toStdString()));
}
}  // namespace
