#pragma once
// What a click on a drawn sunflower plot reads: the geometry of the screen's drawing, the bins,
// the single points and the brushed positions. A metafile drawing runs through the same globals
// at the metafile's size, so it sets the state aside first and puts it back afterwards: an export
// never changes what a later click on the window finds.

#include <memory>

struct SunflowerClickCopy;
// Deleted where the copy is defined, so that a caller holding one needs only its name.
struct SunflowerClickCopyDeleter {
  void operator()(SunflowerClickCopy* copy) const;
};
using SunflowerClickCopyPtr = std::unique_ptr<SunflowerClickCopy, SunflowerClickCopyDeleter>;

// The screen's click state, set aside: the arrays of the plot's size (the plot's record numbers
// and positions, the bins' chains) are moved out rather than copied, since every metafile drawing
// builds them anew; the rest is copied. Setting it aside does not restore it.
SunflowerClickCopyPtr takeSunflowerClickState();
void restoreSunflowerClickState(SunflowerClickCopy&& state);

// Restores the copy when it goes out of scope, on every exit path of a metafile drawing.
class SunflowerClickRestore {
public:
  explicit SunflowerClickRestore(SunflowerClickCopyPtr copy);
  ~SunflowerClickRestore();
  SunflowerClickRestore(const SunflowerClickRestore&) = delete;
  SunflowerClickRestore& operator=(const SunflowerClickRestore&) = delete;

private:
  SunflowerClickCopyPtr m_copy;
};
