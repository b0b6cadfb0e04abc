#include "shell/random_index.h"

#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

void m001RandomIndex(int32_t n, int32_t& index) {
  if (n == 1) {
    index = 1;
    return;
  }
  const float r = Rnd();
  const float p = toSingle(double(r) * double(n));
  // p is rounded to single precision, so for a large n it can reach n itself: the whole part
  // plus one would then be n + 1, one past the last record.
  int64_t drawn = int64_t(vbInt(p)) + 1;
  if (drawn > n) drawn = n;
  index = int32_t(drawn);
}
