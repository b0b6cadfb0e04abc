// The style keeps each standard icon it made, for the windows that ask for them by the dozen,
// and stays the desktop style it wraps.
#include <QApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include "platform/core/standard_icons.h"

TEST(StandardIcons, AreMadeOnceAndTheStyleDrawsAsTheDesktopStyle) {
  keepStandardIcons();  // the test main did it already: a second call changes nothing
  QStyle* style = QApplication::style();
  keepStandardIcons();
  ASSERT_EQ(QApplication::style(), style);

  const QIcon close = style->standardIcon(QStyle::SP_TitleBarCloseButton);
  EXPECT_FALSE(close.isNull());
  EXPECT_EQ(style->standardIcon(QStyle::SP_TitleBarCloseButton).cacheKey(), close.cacheKey());
  EXPECT_NE(style->standardIcon(QStyle::SP_TitleBarMinButton).cacheKey(), close.cacheKey());

  // Wrapped, the style is still the one the platform chose: its palette and its metrics.
  auto* proxy = qobject_cast<QProxyStyle*>(style);
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(style->standardPalette(), proxy->baseStyle()->standardPalette());
  EXPECT_EQ(style->pixelMetric(QStyle::PM_TitleBarHeight), proxy->baseStyle()->pixelMetric(QStyle::PM_TitleBarHeight));

  // A new MDI window takes its system menu's icons from the kept ones.
  QMdiArea area;
  auto* sub = area.addSubWindow(new QWidget);
  ASSERT_NE(sub->systemMenu(), nullptr);
  bool closeFound = false;
  for (QAction* action : sub->systemMenu()->actions())
    if (action->icon().cacheKey() == close.cacheKey()) closeFound = true;
  EXPECT_TRUE(closeFound);
}
