#include "import/line_blocks.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "import/text_sample.h"
#include "platform/runtime/side_by_side.h"

namespace {

size_t gLineBlockBytes = kLineBlockBytes;

size_t gLineBlocksSideBySide = 0;

// The records of a block whose lines hold a double quote: a record whose quoted field goes on
// past its line takes the lines up to the quote that closes it (recordSpan). Only found here, the
// text left as read (joinQuotedLines joins them). Where `more` lines may come and the block's
// last record is still open at its end, the index of that record's line (the block is split again
// once its end is known); npos otherwise.
size_t findQuotedLines(LineBlock& block, char delimiter, QuoteEscape escape, bool more) {
  const std::vector<std::string_view>& lines = block.lines;
  const size_t count = lines.size();
  for (size_t i = 0; i < count;) {
    if (!std::memchr(lines[i].data(), '"', lines[i].size())) {
      ++i;
      continue;
    }
    const RecordSpan span = recordSpan(lines.data() + i, count - i, delimiter, escape, more);
    if (span.pending) {
      block.joins.clear();
      return i;
    }
    if (span.lines > 1) block.joins.push_back({i, span.lines, span.firstColumn});
    i += span.lines;
  }
  return std::string_view::npos;
}

// The records found joined in place, each line end a blank (a line end is a byte or two, so the
// text only moves back), and the line breaks so read counted.
void joinQuotedLines(LineBlock& block) {
  std::vector<std::string_view>& lines = block.lines;
  const size_t count = lines.size();
  const std::vector<LineBlock::Join>& joins = block.joins;
  if (joins.empty()) return;
  char* const base = block.text.data();
  block.lineAfterFirst.reserve(count);
  block.firstBreakAfterFirst = int32_t(joins.front().at);
  block.firstBreakColumn = joins.front().column;
  size_t out = 0;
  size_t i = 0;
  for (const LineBlock::Join& join : joins) {
    for (; i < join.at; ++i) {
      block.lineAfterFirst.push_back(int32_t(i));
      lines[out++] = lines[i];
    }
    const std::string_view line = lines[i];
    char* const start = base + (line.data() - base);
    char* to = start + line.size();
    for (size_t k = 1; k < join.lines; ++k) {
      const std::string_view next = lines[i + k];
      *to++ = ' ';
      std::memmove(to, next.data(), next.size());
      to += next.size();
    }
    // A line end after the record, as after every line: the readers of its last field stop at
    // the byte after it, which would otherwise be what the move left behind.
    const std::string_view last = lines[i + join.lines - 1];
    if (to < last.data() + last.size()) *to = '\n';
    block.quotedBreaks += int32_t(join.lines - 1);
    block.lineAfterFirst.push_back(int32_t(i));
    lines[out++] = std::string_view(start, size_t(to - start));
    i += join.lines;
  }
  for (; i < count; ++i) {
    block.lineAfterFirst.push_back(int32_t(i));
    lines[out++] = lines[i];
  }
  lines.resize(out);
  block.nonEmptyLines = size_t(std::count_if(lines.begin(), lines.end(), [](std::string_view l) { return !l.empty(); }));
}

// The lines of a block, as the reader gives them one at a time: a line ends at CR, LF or CR LF.
// Where they hold a double quote (and `join`), the records whose quoted field spans lines are
// found (findQuotedLines); the index of a record left open at the block's end, else npos. The
// text stays as read.
size_t splitLines(LineBlock& block, char delimiter, QuoteEscape escape, bool more, bool join) {
  block.lines.clear();
  block.nonEmptyLines = 0;
  block.lineAfterFirst.clear();
  block.quotedBreaks = 0;
  block.firstBreakAfterFirst = 0;
  block.firstBreakColumn = 0;
  block.joins.clear();
  block.backslashQuotes = BackslashQuotesEvidence{};
  const char* p = block.text.data() + block.begin;
  const char* const end = block.text.data() + block.text.size();
  while (p < end) {
    const char* stop = FileSystem::lineEndIn(p, end);
    block.lines.emplace_back(p, size_t(stop - p));
    if (stop != p) ++block.nonEmptyLines;
    if (stop == end) break;
    p = stop + 1;
    if (*stop == '\r' && p < end && *p == '\n') ++p;
  }
  block.fileLines = block.lines.size();
  // Most blocks hold no double quote: one look at their bytes.
  const char* const from = block.text.data() + block.begin;
  block.holdsQuotes = std::memchr(from, '"', size_t(end - from)) != nullptr;
  if (!join || !block.holdsQuotes) return std::string_view::npos;
  return findQuotedLines(block, delimiter, escape, more);
}

// The block's lines as the file writes them looked at for \" (a block without one is passed over
// at a glance), then its records joined.
void finishBlock(LineBlock& block, char delimiter) {
  const std::string_view text = std::string_view(block.text).substr(block.begin);
  if (block.holdsQuotes && ::memmem(text.data(), text.size(), "\\\"", 2))
    for (size_t i = 0; i < block.lines.size(); ++i)
      block.backslashQuotes.noteLine(block.lines[i], block.firstLine + int32_t(i), delimiter);
  joinQuotedLines(block);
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
  // Searched from the end a word at a time: a block of lines ended by CR alone holds no LF.
  const auto after = [&](const void* end) { return begin + size_t(static_cast<const char*>(end) - rest.data()) + 1; };
  if (const void* lf = ::memrchr(rest.data(), '\n', rest.size())) return after(lf);
  if (rest.size() < 2) return begin;
  if (const void* cr = ::memrchr(rest.data(), '\r', rest.size() - 1)) return after(cr);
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

size_t lineBlocksSideBySide() {
  return std::clamp<size_t>(gLineBlocksSideBySide > 0 ? gLineBlocksSideBySide : processorsAtHand(), 1, 8);
}

void setLineBlocksSideBySide(size_t blocks) { gLineBlocksSideBySide = blocks; }

size_t lineBlockBytes() { return gLineBlockBytes; }

void setLineBlockBytes(size_t bytes) { gLineBlockBytes = std::max<size_t>(bytes, 1); }

LineBatch readLineBatch(FileSystem::TextFileReader& reader, std::vector<LineBlock>& blocks, size_t limit,
                        int32_t& firstLine, char delimiter, QuoteEscape escape) {
  LineBatch batch;
  // Blocks of a megabyte, each read at its place, when the reader is at the start of a line of
  // plain bytes and no line may be longer than a block without being refused.
  const std::optional<uint64_t> place = reader.plainPlace();
  const bool sideBySide = place && blocks.size() > 1 && limit >= gLineBlockBytes;
  if (!sideBySide || !readBlocksAt(reader, blocks, *place, limit, batch)) batch = readBlocksInTurn(reader, blocks, limit);
  constexpr size_t npos = std::string_view::npos;
  std::vector<size_t> open(batch.blocks, npos);
  runSideBySide(batch.blocks, [&](size_t k) {
    LineBlock& block = blocks[k];
    // The bytes of UTF-16 text are looked at as units, by the reader. Before the lines are
    // split, whose records may be joined in place: the offset is of the bytes as read.
    const size_t at = block.place == UINT64_MAX ? npos : firstByteNotText(std::string_view(block.text).substr(block.begin));
    block.notTextAt = at == npos ? at : block.begin + at;
    open[k] = splitLines(block, delimiter, escape, true, block.notTextAt == npos);
  });
  // A record that a block's end leaves open goes on in the next block: its lines begin that
  // block, which is split again. The last block reads on from the file until it closes or may
  // not (a record spans at most kMaxQuotedFieldLines lines).
  for (size_t k = 0; k < batch.blocks; ++k) {
    LineBlock& block = blocks[k];
    if (open[k] == npos) continue;
    if (k + 1 < batch.blocks) {
      LineBlock& next = blocks[k + 1];
      const size_t from = size_t(block.lines[open[k]].data() - block.text.data());
      const size_t tail = block.text.size() - from;
      std::string text;
      text.reserve(tail + next.text.size() - next.begin);
      text.append(block.text, from, tail);
      text.append(next.text, next.begin, npos);
      if (next.notTextAt != npos) next.notTextAt = next.notTextAt - next.begin + tail;
      if (next.place != UINT64_MAX && block.place != UINT64_MAX) next.place = block.place + from;
      next.text = std::move(text);
      next.begin = 0;
      // The block ends where that record begins: split again, its records joined.
      block.text.resize(from);
      splitLines(block, delimiter, escape, false, block.notTextAt == npos);
      open[k + 1] = splitLines(next, delimiter, escape, true, next.notTextAt == npos);
      continue;
    }
    for (size_t pending = open[k]; pending != npos;) {
      bool more = !batch.longLine;
      if (more) {
        const size_t before = block.text.size();
        const FileSystem::TextFileReader::LinesRead read = reader.readLines(block.text, size_t(64) << 10, limit);
        batch.bytes += block.text.size() - before;
        if (read != FileSystem::TextFileReader::LinesRead::Lines) more = false;
        if (read == FileSystem::TextFileReader::LinesRead::LongLine) batch.longLine = true;
        if (block.place != UINT64_MAX && block.notTextAt == npos)
          if (const size_t at = firstByteNotText(std::string_view(block.text).substr(before)); at != npos)
            block.notTextAt = before + at;
      }
      pending = splitLines(block, delimiter, escape, more, block.notTextAt == npos);
    }
  }
  for (size_t k = 0; k < batch.blocks; ++k) {
    blocks[k].firstLine = firstLine;
    firstLine += int32_t(blocks[k].fileLines);
    if (!batch.notText && blocks[k].notTextAt != npos)
      batch.notText = textFaultAt(blocks[k].text, blocks[k].notTextAt, blocks[k].place);
  }
  // Each block's records are joined once the blocks' ends are settled: a block split again after
  // a record from the block before came into it is split from its bytes as read, so that no line
  // break is counted twice or lost, however many blocks the batch has.
  runSideBySide(batch.blocks, [&](size_t k) {
    if (blocks[k].notTextAt == npos) finishBlock(blocks[k], delimiter);
  });
  if (!batch.notText && reader.readsUtf16()) batch.notText = utf16FaultOf(reader);
  return batch;
}
