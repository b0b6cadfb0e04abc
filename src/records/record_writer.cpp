#include "records/record_writer.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/runtime/ansi.h"
#include "platform/runtime/errors.h"

RecordWriter::RecordWriter() = default;

RecordWriter::RecordWriter(ByteSink& sink, size_t blockSize)
    : m_sink(&sink), m_blockSize(blockSize == 0 ? 1 : blockSize) {
  m_buffer.reserve(m_blockSize);
}

void RecordWriter::appendSmall(const void* data, size_t n) {
  const auto* p = static_cast<const uint8_t*>(data);
  m_buffer.insert(m_buffer.end(), p, p + n);
  if (m_sink && m_buffer.size() >= m_blockSize) flush();
}

void RecordWriter::writeBytes(const void* data, size_t n) {
  if (n == 0) return;
  if (m_sink && n >= m_blockSize) {
    // A bulk block skips the buffer: no copy. It goes in pieces of kBulkPieceBytes from its own
    // start, wherever that lies in the file, so that no write call covers a whole 2 MB page of the
    // file: the page cache keeps what one call brings in pages as large as the call and its offset
    // allow, and a 2 MB page of memory is dear to come by (whole free pages are handed back to the
    // host on a virtual machine, and are compacted for elsewhere): the brush box's whole write of a
    // cube of 273 MB took two to three times the kernel time in pieces of 2 MB on 2 MB boundaries.
    flush();
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t done = 0; done < n;) {
      const size_t piece = std::min(kBulkPieceBytes, n - done);
      m_sink->write(p + done, piece);
      done += piece;
      m_written += piece;
    }
    return;
  }
  appendSmall(data, n);
}

void RecordWriter::writeFixedString(std::string_view utf8, size_t length) {
  std::string ansi = ansiFromUtf8(utf8);
  ansi.resize(length, ' ');
  writeBytes(ansi.data(), ansi.size());
}

void RecordWriter::writeString(std::string_view utf8) {
  const std::string ansi = ansiFromUtf8(utf8);
  if (ansi.size() > std::numeric_limits<uint16_t>::max())
    raiseError(ErrorNumber::InvalidProcedureCall,
               "A text of " + std::to_string(ansi.size()) +
                   " bytes is longer than a record field can hold (65535 bytes)");
  const uint16_t length = uint16_t(ansi.size());
  appendSmall(&length, sizeof length);
  writeBytes(ansi.data(), ansi.size());
}

void RecordWriter::writePair(size_t count, int32_t lowerBound) {
  if (count > size_t(std::numeric_limits<int32_t>::max()))
    raiseError(ErrorNumber::Overflow, "An array of " + std::to_string(count) +
                                          " elements is too large for a record file");
  writeI32(int32_t(count));
  writeI32(lowerBound);
}

void RecordWriter::flush() {
  if (!m_sink || m_buffer.empty()) return;
  m_sink->write(m_buffer.data(), m_buffer.size());
  m_written += m_buffer.size();
  m_buffer.clear();
}

void RecordWriter::finish() { flush(); }
