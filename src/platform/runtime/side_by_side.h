#pragma once
// Work that splits into parts sharing nothing, run side by side on the processors this process
// may use. The program keeps one thread for its state: a part reads only the values it is
// handed and writes only its own result, and the call returns when every part is done, so no
// state is ever seen by two threads. The import reads a large file so, a block of lines a part.

#include <cstddef>
#include <functional>

// The processors this process may run on (its affinity, not the machine's count): at least 1.
size_t processorsAtHand();

// Runs part(0) … part(count - 1), the calling thread taking part 0 and helper threads the others
// (started at the first call and kept for the next), and returns when all are done. A part that
// throws does not stop the others; the exception of the first such part by index is thrown again
// once all are done. Called from the program's thread only, never from a part.
void runSideBySide(size_t count, const std::function<void(size_t part)>& part);
