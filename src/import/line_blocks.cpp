#include "import/line_blocks.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/side_by_side.h"

namespace {

size_t gLineBlockBytes = kLineBlockBytes;

// The lines of a block, as the reader gives them one at a time: a line ends at CR, LF or CR LF.
void splitLines(LineBlock& block) {
  block.lines.clear();
  block.nonEmptyLines = 0;
  const char* p = block.text.data();
  const char* const end = p + block.text.size();
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
    const char* limit = lf ? lf : end;
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(limit - p)));
    const char* stop = cr ? cr : limit;
    block.lines.emplace_back(p, size_t(stop - p));
    if (stop != p) ++block.nonEmptyLines;
    if (stop == end) break;
    p = stop + 1;
    if (*stop == '\r' && p < end && *p == '\n') ++p;
  }
}

}  // namespace

size_t lineBlocksSideBySide() { return std::clamp<size_t>(processorsAtHand(), 1, 8); }

size_t lineBlockBytes() { return gLineBlockBytes; }

void setLineBlockBytes(size_t bytes) { gLineBlockBytes = std::max<size_t>(bytes, 1); }

LineBatch readLineBatch(FileSystem::TextFileReader& reader, std::vector<LineBlock>& blocks, size_t limit,
                        int32_t& firstLine) {
  LineBatch batch;
  for (LineBlock& block : blocks) {
    block.text.clear();
    // A block ends with the line that makes its bytes; a line cut by the reader's buffer is
    // read to its end.
    block.text.reserve(gLineBlockBytes + (size_t(4) << 10));
    const FileSystem::TextFileReader::LinesRead read = reader.readLines(block.text, gLineBlockBytes, limit);
    if (read == FileSystem::TextFileReader::LinesRead::End) break;
    ++batch.blocks;
    batch.bytes += block.text.size();
    if (read == FileSystem::TextFileReader::LinesRead::LongLine) {
      batch.longLine = true;
      break;
    }
  }
  runSideBySide(batch.blocks, [&](size_t k) { splitLines(blocks[k]); });
  for (size_t k = 0; k < batch.blocks; ++k) {
    blocks[k].firstLine = firstLine;
    firstLine += int32_t(blocks[k].lines.size());
  }
  return batch;
}
