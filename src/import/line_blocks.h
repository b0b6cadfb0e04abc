#pragma once
// A large text file is read in blocks of whole lines, a few at a time, and the blocks of one
// batch are worked on side by side (side_by_side.h): each part gets its block and gives back
// what it found, and the program's thread adds the parts up in the order of the file, so that
// what is counted, and which line is "first", is the same as one pass over the lines gives.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/text_bytes.h"
#include "import/text_sample.h"
#include "platform/runtime/filesystem.h"

// The blocks of a batch lie side by side in one vector, each split by its own part: each begins
// a cache line of its own, so that one part's writes take no line from another.
struct alignas(64) LineBlock {
  std::string text;                     // whole lines, each with its end, after `begin` bytes
  size_t begin = 0;                     // bytes at the start of text that end the block before's line
  // The records without their ends, views into text: one line each, or the lines of a record
  // whose quoted field spans lines, joined in place (recordSpan, text_sample.h).
  std::vector<std::string_view> lines;
  int32_t firstLine = 0;                // the file's number of lines[0], the first line being 1
  size_t nonEmptyLines = 0;             // the lines that hold a byte
  size_t fileLines = 0;                 // the file's lines they are, the lines of a record each counted
  // Where a record spans lines: the file line of each of `lines` after firstLine (empty where
  // none does, each then its own line).
  std::vector<int32_t> lineAfterFirst;
  // The line breaks read as blanks inside quoted fields, and the first: the line (after
  // firstLine) and the field it lies in.
  int32_t quotedBreaks = 0;
  int32_t firstBreakAfterFirst = 0;
  int32_t firstBreakColumn = 0;
  // What its lines, each as the file writes it, show of how the file writes a quote inside quotes:
  // added up over the blocks in the order of the file, it is the file's decision.
  BackslashQuotesEvidence backslashQuotes;
  bool holdsQuotes = false;  // a double quote lies among its lines (most blocks hold none)
  // The records of lines whose quoted field spans them, found before any is joined: a block whose
  // first lines turn out to end a record the block before began is split again from its bytes as
  // read. The first line's index, the lines, and the field whose line break comes first.
  struct Join {
    size_t at;
    size_t lines;
    int32_t column;
  };
  std::vector<Join> joins;
  // The file line of lines[i].
  int32_t lineNumber(size_t i) const {
    return firstLine + (lineAfterFirst.empty() ? int32_t(i) : lineAfterFirst[i]);
  }
  uint64_t place = UINT64_MAX;          // the file offset of text[0]; UINT64_MAX for UTF-16 text read as UTF-8
  size_t notTextAt = std::string_view::npos;  // the first byte from `begin` on that no text holds (text_bytes.h)
};

struct LineBatch {
  size_t blocks = 0;      // the blocks read, in the order of the file
  uint64_t bytes = 0;     // the bytes they hold
  bool longLine = false;  // after them, the reader is inside a line longer than the limit
  // The first byte of the batch that no text holds, or of a UTF-16 file the first unit or its cut
  // end met by the reader: the file is no text, and its lines are not to be read as such.
  std::optional<TextFault> notText;
};

// Reads the next batch: up to blocks.size() blocks of about lineBlockBytes() each (fewer at the
// end of the file, or before a line longer than `limit`: see LineBatch). Splits each block's
// lines side by side, looks at their bytes for one that no text holds (notText), and numbers
// them from `firstLine` on; `firstLine` then names the line after the last of them. A file of plain bytes is read side by side too, each block at its
// place in the file; the line that a block's end cuts is finished from the next block's start.
// The lines are records split at `delimiter`, quotes escaped by `escape`: a quoted field that spans
// lines makes one record of them (recordSpan), wherever the blocks' ends cut it; the last block
// reads on to its end.
LineBatch readLineBatch(FileSystem::TextFileReader& reader, std::vector<LineBlock>& blocks, size_t limit,
                        int32_t& firstLine, char delimiter, QuoteEscape escape);

// The blocks worked on side by side: as many as the processors at hand, at most eight. The tests
// set another count (0: the processors' again), so that a file is read in 1 to 8 blocks on any
// machine.
size_t lineBlocksSideBySide();
void setLineBlocksSideBySide(size_t blocks);
// The bytes of a block: a megabyte, a few lines more or less; the tests make it small, so that
// every file crosses blocks.
constexpr size_t kLineBlockBytes = size_t(1) << 20;
size_t lineBlockBytes();
void setLineBlockBytes(size_t bytes);
