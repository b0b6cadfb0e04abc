#pragma once
// What a click on a drawn sunflower plot reads: the geometry of the screen's drawing, the bins,
// the single points and the brushed positions. A metafile drawing runs through the same globals
// at the metafile's size, so it takes a copy first and puts it back afterwards: an export never
// changes what a later click on the window finds.

#include <memory>

struct SunflowerClickCopy;

// A copy of the screen's click state; the copy's destructor does not restore it.
std::unique_ptr<SunflowerClickCopy> captureSunflowerClickState();
void restoreSunflowerClickState(const SunflowerClickCopy& copy);

// Restores the copy when it goes out of scope, on every exit path of a metafile drawing.
class SunflowerClickRestore {
public:
  explicit SunflowerClickRestore(std::unique_ptr<SunflowerClickCopy> copy);
  ~SunflowerClickRestore();
  SunflowerClickRestore(const SunflowerClickRestore&) = delete;
  SunflowerClickRestore& operator=(const SunflowerClickRestore&) = delete;

private:
  std::unique_ptr<SunflowerClickCopy> m_copy;
};
