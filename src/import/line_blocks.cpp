#include "import/line_blocks.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/runtime/side_by_side.h"

namespace {

size_t gLineBlockBytes = kLineBlockBytes;

// The lines of a block, as the reader gives them one at a time: a line ends at CR, LF or CR LF.
void splitLines(LineBlock& block) {
  block.lines.clear();
  block.nonEmptyLines = 0;
  const char* p = block.text.data() + block.begin;
  const char* const end = block.text.data() + block.text.size();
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

// The batch read one block after the other, as the reader cuts them.
LineBatch readBlocksInTurn(FileSystem::TextFileReader& reader, std::vector<LineBlock>& blocks, size_t limit) {
  LineBatch batch;
  for (LineBlock& block : blocks) {
    block.begin = 0;
    block.text.clear();
    block.place = reader.plainPlace().value_or(UINT64_MAX);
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
  return batch;
}

// Where the line that begins at `begin` of the block ends, its end included: after its LF, its
// CR, or its CR LF. Nothing when the block holds no end of it, or when its end is a CR that ends
// the block (the first half of a CR LF, or all of its end: only the next bytes tell).
std::optional<size_t> afterLineEnd(std::string_view block, size_t begin) {
  const size_t stop = block.find_first_of("\r\n", begin);
  if (stop == std::string_view::npos) return std::nullopt;
  if (block[stop] == '\n') return stop + 1;
  if (stop + 1 == block.size()) return std::nullopt;
  return block[stop + 1] == '\n' ? stop + 2 : stop + 1;
}

// Where the last whole line of `block` from `begin` on ends, as the reader cuts a block it reads:
// after the last LF; without one, after the last CR but one that ends the block. `begin` when
// no line ends there.
size_t afterLastLineEnd(std::string_view block, size_t begin) {
  const std::string_view rest = block.substr(begin);
  if (const size_t lf = rest.rfind('\n'); lf != std::string_view::npos) return begin + lf + 1;
  if (rest.size() < 2) return begin;
  if (const size_t cr = rest.substr(0, rest.size() - 1).rfind('\r'); cr != std::string_view::npos) return begin + cr + 1;
  return begin;
}

// The batch read side by side, each block of plain bytes at its place from `place` on: false,
// with the reader where it was, where a line is as long as a block or a CR at a block's end
// leaves a line's end open (the reader then reads the batch one block after the other).
bool readBlocksAt(FileSystem::TextFileReader& reader, std::vector<LineBlock>& blocks, uint64_t place, size_t limit,
                  LineBatch& batch) {
  const size_t size = gLineBlockBytes;
  std::vector<size_t> got(blocks.size());
  runSideBySide(blocks.size(), [&](size_t k) {
    LineBlock& block = blocks[k];
    block.text.reserve(size + (size_t(4) << 10));
    block.text.resize(size);
    got[k] = reader.readAt(block.text.data(), size, place + k * size);
    block.text.resize(got[k]);
    block.begin = 0;
    // The end of its last line, taken from the next block, lies right after its own bytes.
    block.place = place + k * size;
  });
  // The blocks up to the end of the file; the block that holds it is the last.
  size_t count = 0;
  while (count < blocks.size() && got[count] > 0) {
    ++count;
    if (got[count - 1] < size) break;
  }
  // Each block takes from the next the end of its last line (block k + 1's `begin`).
  for (size_t k = 0; k + 1 < count; ++k) {
    const std::string_view text = blocks[k].text;
    const std::string_view next = blocks[k + 1].text;
    const size_t cut = afterLastLineEnd(text, blocks[k].begin);
    size_t taken = 0;
    if (cut < text.size()) {
      // The line that block k's end cuts: a CR that ends it may be the first half of a CR LF.
      if (text.back() == '\r') {
        taken = next.front() == '\n' ? 1 : 0;
      } else {
        const std::optional<size_t> after = afterLineEnd(next, 0);
        if (!after && (k + 2 != count || got[k + 1] == size)) return false;
        // Its end in the next block, or the file's end after a last line without one.
        taken = after ? *after : next.size();
        const size_t stop = after ? next.find_first_of("\r\n") : next.size();
        const size_t start = text.find_last_of("\r\n");
        const size_t lineStart = start == std::string_view::npos || start < blocks[k].begin ? blocks[k].begin : start + 1;
        if (text.size() - lineStart + stop > limit) return false;  // refused by the reader, as a long line
      }
    }
    blocks[k + 1].begin = taken;
  }
  for (size_t k = 0; k + 1 < count; ++k) blocks[k].text.append(blocks[k + 1].text, 0, blocks[k + 1].begin);
  // The last block's line that goes on past it is read again by the next batch.
  uint64_t after = place;
  if (count > 0) {
    LineBlock& last = blocks[count - 1];
    const size_t end = got[count - 1] < size ? last.text.size() : afterLastLineEnd(last.text, last.begin);
    // A full block without a line of its own: a line as long as a block, read in turn.
    if (end == last.begin && got[count - 1] == size) return false;
    last.text.resize(end);
    after = place + (count - 1) * size + end;
  }
  reader.moveTo(after);
  batch.blocks = count;
  for (size_t k = 0; k < count; ++k) batch.bytes += blocks[k].text.size() - blocks[k].begin;
  return true;
}

}  // namespace

size_t lineBlocksSideBySide() { return std::clamp<size_t>(processorsAtHand(), 1, 8); }

size_t lineBlockBytes() { return gLineBlockBytes; }

void setLineBlockBytes(size_t bytes) { gLineBlockBytes = std::max<size_t>(bytes, 1); }

LineBatch readLineBatch(FileSystem::TextFileReader& reader, std::vector<LineBlock>& blocks, size_t limit,
                        int32_t& firstLine) {
  LineBatch batch;
  // Blocks of a megabyte, each read at its place, when the reader is at the start of a line of
  // plain bytes and no line may be longer than a block without being refused.
  const std::optional<uint64_t> place = reader.plainPlace();
  const bool sideBySide = place && blocks.size() > 1 && limit >= gLineBlockBytes;
  if (!sideBySide || !readBlocksAt(reader, blocks, *place, limit, batch)) batch = readBlocksInTurn(reader, blocks, limit);
  runSideBySide(batch.blocks, [&](size_t k) {
    LineBlock& block = blocks[k];
    splitLines(block);
    // The bytes of UTF-16 text are looked at as units, by the reader.
    const size_t at = block.place == UINT64_MAX ? std::string_view::npos
                                                : firstByteNotText(std::string_view(block.text).substr(block.begin));
    block.notTextAt = at == std::string_view::npos ? at : block.begin + at;
  });
  for (size_t k = 0; k < batch.blocks; ++k) {
    blocks[k].firstLine = firstLine;
    firstLine += int32_t(blocks[k].lines.size());
    if (!batch.notText && blocks[k].notTextAt != std::string_view::npos)
      batch.notText = textFaultAt(blocks[k].text, blocks[k].notTextAt, blocks[k].place);
  }
  if (!batch.notText && reader.readsUtf16()) batch.notText = utf16FaultOf(reader);
  return batch;
}
