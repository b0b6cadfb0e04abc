#pragma once
// Comparing a drawn picture with a stored one. Fonts may render a little differently from one
// system to the next, so a pixel counts as different only when no pixel of its colour lies
// within one pixel of the same place in the other picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QtGlobal>

// Pixels of `a` with no pixel of the same colour in `b` within one pixel.
inline int differingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb c = a.pixel(x, y);
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          const int u = x + dx, v = y + dy;
          found = u >= 0 && v >= 0 && u < b.width() && v < b.height() && b.pixel(u, v) == c;
        }
      if (!found) ++count;
    }
  return count;
}

// Compares a drawn picture with the golden one at `path`, allowing 1 pixel in 200 to differ
// each way. With MORVANE_UPDATE_GOLDEN set it first stores the drawn picture there (look at it
// before committing it).
inline ::testing::AssertionResult matchesGoldenPicture(const QImage& drawn, const QString& path) {
  const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
  if (qEnvironmentVariableIsSet("MORVANE_UPDATE_GOLDEN") && !image.save(path))
    return ::testing::AssertionFailure() << "could not store " << path.toStdString();
  const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
  if (expected.isNull())
    return ::testing::AssertionFailure() << "no golden picture " << path.toStdString()
                                         << "; run with MORVANE_UPDATE_GOLDEN=1 to store it";
  if (expected.size() != image.size())
    return ::testing::AssertionFailure() << "drawn " << image.width() << "x" << image.height()
                                         << ", golden " << expected.width() << "x" << expected.height();
  const int limit = image.width() * image.height() / 200;
  const int missing = differingPixels(image, expected);
  const int extra = differingPixels(expected, image);
  if (missing > limit || extra > limit)
    return ::testing::AssertionFailure() << missing << " and " << extra << " pixels differ, at most "
                                         << limit << " may";
  return ::testing::AssertionSuccess();
}
