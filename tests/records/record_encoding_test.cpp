#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "record_test_support.h"
#include "records/record_reader.h"
#include "records/record_writer.h"

namespace {

// An element record as the cube keeps them: fixed numbers and a fixed text.
struct PairRecord {
  int16_t Id = 0;
  float Weight = 0;
  std::string Label;  // text[3]
  friend bool operator==(const PairRecord&, const PairRecord&) = default;
};
constexpr size_t kPairRecordBytes = 2 + 4 + 3;

void writePair(RecordWriter& w, const PairRecord& p) {
  w.writeI16(p.Id);
  w.writeF32(p.Weight);
  w.writeFixedString(p.Label, 3);
}
void readPair(RecordReader& r, PairRecord& p) {
  p.Id = r.readI16("PairRecord.Id");
  p.Weight = r.readF32("PairRecord.Weight");
  p.Label = r.readFixedString(3, "PairRecord.Label");
}

struct EncodingCase {
  const char* name;
  void (*write)(RecordWriter&);
  const char* expected;
};

TEST(RecordEncoding, BytesAreExact) {
  const EncodingCase cases[] = {
      {"i16 negative", [](RecordWriter& w) { w.writeI16(-2); }, "FE FF"},
      {"i32 signature", [](RecordWriter& w) { w.writeI32(0x218DF4F5); }, "F5 F4 8D 21"},
      {"f32 1.5", [](RecordWriter& w) { w.writeF32(1.5f); }, "00 00 C0 3F"},
      {"f32 missing marker", [](RecordWriter& w) { w.writeF32(-3.4e38f); }, "9E C9 7F FF"},
      {"f64 1", [](RecordWriter& w) { w.writeF64(1.0); }, "00 00 00 00 00 00 F0 3F"},
      {"fixed string padded with blanks",
       [](RecordWriter& w) { w.writeFixedString("Cube", 6); }, "43 75 62 65 20 20"},
      {"fixed string cut at its length",
       [](RecordWriter& w) { w.writeFixedString("abcdef", 3); }, "61 62 63"},
      {"fixed string measured in ANSI bytes",
       [](RecordWriter& w) { w.writeFixedString("\xC3\xA9\xE2\x82\xAC", 4); }, "E9 80 20 20"},
      {"fixed string cut after a non-ASCII char",
       [](RecordWriter& w) { w.writeFixedString("Z\xC3\xBCrich", 2); }, "5A FC"},
      {"fixed string character without byte",
       [](RecordWriter& w) { w.writeFixedString("\xE2\x86\x92", 2); }, "3F 20"},
      {"empty variable string", [](RecordWriter& w) { w.writeString(""); }, "00 00"},
      {"variable string in ANSI bytes",
       [](RecordWriter& w) { w.writeString("Ab\xE2\x82\xAC"); }, "03 00 41 62 80"},
      {"fixed block without descriptor",
       [](RecordWriter& w) { const int16_t v[] = {1, -1}; w.writeBlock(v, 2); }, "01 00 FF FF"},
      {"1-D array from 0",
       [](RecordWriter& w) {
         VbArray<int16_t> a(0, 2);
         a(0) = 7, a(1) = 8, a(2) = 9;
         w.writeArray(a);
       },
       "01 00 | 03 00 00 00 | 00 00 00 00 | 07 00 08 00 09 00"},
      {"1-D array from -5",
       [](RecordWriter& w) {
         VbArray<int32_t> a(-5, -4);
         a(-5) = 1, a(-4) = 2;
         w.writeArray(a);
       },
       "01 00 | 02 00 00 00 | FB FF FF FF | 01 00 00 00 02 00 00 00"},
      {"2-D array: last dimension's pair first, first index fastest",
       [](RecordWriter& w) {
         VbArray2<int32_t> a(1, 3, 1, 2);  // 3 records by 2 dimensions
         const int32_t values[2][3] = {{1, 2, 1}, {1, 0, 2}};
         for (int d = 1; d <= 2; ++d)
           for (int r = 1; r <= 3; ++r) a(r, d) = values[d - 1][r - 1];
         w.writeArray(a);
       },
       "02 00 | 02 00 00 00 01 00 00 00 | 03 00 00 00 01 00 00 00 |"
       " 01 00 00 00 02 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 02 00 00 00"},
      {"2-D array with other lower bounds",
       [](RecordWriter& w) {
         VbArray2<int16_t> a(0, 1, 5, 7);  // 2 by 3
         for (int j = 5; j <= 7; ++j)
           for (int i = 0; i <= 1; ++i) a(i, j) = int16_t(10 * j + i);
         w.writeArray(a);
       },
       "02 00 | 03 00 00 00 05 00 00 00 | 02 00 00 00 00 00 00 00 |"
       " 32 00 33 00 3C 00 3D 00 46 00 47 00"},
      {"array without bounds", [](RecordWriter& w) { w.writeArray(VbArray<float>()); }, "00 00"},
      {"2-D array without bounds", [](RecordWriter& w) { w.writeArray(VbArray2<float>()); }, "00 00"},
      {"array of one empty dimension",
       [](RecordWriter& w) { w.writeArray(VbArray<float>(1, 0)); }, "01 00 00 00 00 00 01 00 00 00"},
      {"string array",
       [](RecordWriter& w) {
         VbArray<std::string> a(1, 2);
         a(1) = "a";
         w.writeArray(a);
       },
       "01 00 02 00 00 00 01 00 00 00 | 01 00 61 | 00 00"},
      {"element record array",
       [](RecordWriter& w) {
         VbArray<PairRecord> a(1, 1);
         a(1) = {3, 2.0f, "ab"};
         w.writeRecordArray(a, writePair);
       },
       "01 00 01 00 00 00 01 00 00 00 | 03 00 00 00 00 40 61 62 20"},
  };
  for (const EncodingCase& c : cases) {
    RecordWriter w;
    c.write(w);
    EXPECT_EQ(hexText(w.bytes()), hexText(hexBytes(c.expected))) << c.name;
  }
}

TEST(RecordEncoding, TooLongVariableStringIsRefused) {
  RecordWriter w;
  try {
    w.writeString(std::string(70000, 'x'));
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, ErrorNumber::InvalidProcedureCall);
  }
  RecordWriter fits;
  fits.writeString(std::string(65535, 'x'));
  EXPECT_EQ(fits.size(), 65537u);
}

// One record with every kind of field, as a cube record mixes them.
struct SampleRecord {
  int32_t Magic = 0x218DF4F5;
  int16_t Version = 3;
  double Stamp = 20240131.5;
  std::string Name = "Gr\xC3\xB6\xC3\x9F" "e";  // text[10]
  std::string Notes = "line one\r\nline two \xE2\x82\xAC";
  float Fixed[3] = {1.0f, -2.5f, 3.0e38f};
  VbArray<int32_t> Counts{1, 4};
  VbArray2<float> Values{1, 5, 1, 3};
  VbArray2<std::string> Labels{1, 2, 1, 2};
  VbArray<int16_t> Empty;                 // never given bounds
  VbArray<int16_t> NoElements{1, 0};      // one dimension of no elements
  VbArray<PairRecord> Pairs{0, 2};

  SampleRecord() {
    for (int32_t i = 1; i <= 4; ++i) Counts(i) = i * 1000 - 7;
    for (int32_t m = 1; m <= 3; ++m)
      for (int32_t r = 1; r <= 5; ++r) Values(r, m) = float(r) / float(m);
    Labels(1, 1) = "red";
    Labels(2, 1) = "blue";
    Labels(1, 2) = "S";
    Pairs(0) = {1, 0.5f, "abc"};
    Pairs(2) = {-1, -0.25f, "\xC3\xA9"};
  }

  void write(RecordWriter& w) const {
    w.writeI32(Magic);
    w.writeI16(Version);
    w.writeF64(Stamp);
    w.writeFixedString(Name, 10);
    w.writeString(Notes);
    w.writeBlock(Fixed, 3);
    w.writeArray(Counts);
    w.writeArray(Values);
    w.writeArray(Labels);
    w.writeArray(Empty);
    w.writeArray(NoElements);
    w.writeRecordArray(Pairs, writePair);
  }
  void read(RecordReader& r) {
    Magic = r.readI32("Magic");
    Version = r.readI16("Version");
    Stamp = r.readF64("Stamp");
    Name = r.readFixedString(10, "Name");
    Notes = r.readString("Notes");
    r.readBlock(Fixed, 3, "Fixed");
    r.readArray(Counts, "Counts");
    r.readArray(Values, "Values");
    r.readArray(Labels, "Labels");
    r.readArray(Empty, "Empty");
    r.readArray(NoElements, "NoElements");
    r.readRecordArray(Pairs, kPairRecordBytes, readPair, "Pairs");
  }
};

void expectSame(const SampleRecord& a, const SampleRecord& b, const char* how) {
  EXPECT_EQ(a.Magic, b.Magic) << how;
  EXPECT_EQ(a.Version, b.Version) << how;
  EXPECT_EQ(a.Stamp, b.Stamp) << how;
  EXPECT_EQ(a.Name, b.Name + "     ") << how << ": fixed text comes back with its blanks";
  EXPECT_EQ(a.Notes, b.Notes) << how;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a.Fixed[i], b.Fixed[i]) << how;
  EXPECT_EQ(a.Counts, b.Counts) << how;
  EXPECT_EQ(a.Values, b.Values) << how;
  EXPECT_EQ(a.Labels, b.Labels) << how;
  EXPECT_FALSE(a.Empty.IsAllocated()) << how;
  EXPECT_TRUE(a.NoElements.IsAllocated()) << how;
  EXPECT_EQ(a.NoElements.LBound(), 1) << how;
  EXPECT_EQ(a.NoElements.UBound(), 0) << how;
  EXPECT_EQ(a.Pairs.LBound(), 0) << how;
  ASSERT_EQ(a.Pairs.Count(), 3u) << how;
  EXPECT_EQ(a.Pairs(0), (PairRecord{1, 0.5f, "abc"})) << how;
  EXPECT_EQ(a.Pairs(1), (PairRecord{0, 0.0f, "   "})) << how;
  EXPECT_EQ(a.Pairs(2), (PairRecord{-1, -0.25f, "\xC3\xA9  "})) << how;
}

std::vector<uint8_t> sampleBytes() {
  RecordWriter w;
  SampleRecord().write(w);
  return w.takeBytes();
}

TEST(RecordRoundTrip, EveryKindOfFieldComesBack) {
  const std::vector<uint8_t> bytes = sampleBytes();
  const SampleRecord original;

  SampleRecord fromSpan;
  fromSpan.Empty.ReDim(1, 5);  // a read must also clear what was there
  RecordReader spanReader(bytes, "sample.rec");
  fromSpan.read(spanReader);
  EXPECT_EQ(spanReader.bytesLeft(), 0u);
  expectSame(fromSpan, original, "from a span");

  // Tiny blocks make every field cross a block edge somewhere; a block larger than the record
  // takes it in one read.
  for (size_t block : {size_t(16), size_t(17), size_t(23), size_t(64), RecordReader::kDefaultBlockSize}) {
    MemorySource source(bytes);
    RecordReader streamReader(source, bytes.size(), "sample.rec", block);
    SampleRecord fromStream;
    fromStream.read(streamReader);
    EXPECT_EQ(streamReader.bytesLeft(), 0u);
    expectSame(fromStream, original, ("from a source in blocks of " + std::to_string(block)).c_str());
    if (block > bytes.size()) {
      EXPECT_EQ(source.calls, 1) << "blocks of " << block;
    }
  }
}

TEST(RecordRoundTrip, StreamingWriterGivesTheSameBytes) {
  const std::vector<uint8_t> bytes = sampleBytes();
  for (size_t block : {1u, 7u, 32u, 4096u}) {
    MemorySink sink;
    RecordWriter w(sink, block);
    SampleRecord().write(w);
    w.finish();
    EXPECT_EQ(sink.bytes, bytes) << "blocks of " << block;
    EXPECT_EQ(w.size(), bytes.size()) << "blocks of " << block;
  }
}

TEST(RecordRoundTrip, BulkBlocksBypassTheBuffer) {
  VbArray<float> big(1, 100000);
  for (int32_t i = 1; i <= 100000; ++i) big(i) = float(i);
  MemorySink sink;
  RecordWriter w(sink, 4096);
  w.writeI16(7);
  w.writeArray(big);
  w.finish();
  EXPECT_LE(sink.calls, 3) << "header fields, then the block in one write";

  MemorySource source(sink.bytes);
  RecordReader r(source, sink.bytes.size(), "big.rec", 4096);
  EXPECT_EQ(r.readI16(), 7);
  VbArray<float> back;
  r.readArray(back, "big");
  EXPECT_EQ(back, big);
  EXPECT_LE(source.calls, 3);
}

// Counts the bytes the reader had its source deliver into its own block instead of their place.
class PlacementSource : public ByteSource {
public:
  PlacementSource(const std::vector<uint8_t>& bytes, const uint8_t* target, size_t targetBytes)
      : m_memory(bytes), m_target(target), m_targetBytes(targetBytes) {}
  void read(uint8_t* data, size_t n) override {
    m_memory.read(data, n);
    if (!(data >= m_target && data + n <= m_target + m_targetBytes)) bytesOutside += n;
  }
  size_t bytesOutside = 0;

private:
  MemorySource m_memory;
  const uint8_t* m_target;
  size_t m_targetBytes;
};

TEST(RecordRoundTrip, BulkPiecesLandInPlaceOnce) {
  // Four megabytes of numbers behind a short field: with the default block (no smaller than a
  // piece) the end of each piece falls a few bytes past what the block holds.
  VbArray2<int32_t> big(1, 1000, 1, 1000);
  for (size_t i = 0; i < big.Count(); ++i) big.data()[i] = int32_t(i);
  RecordWriter w;
  w.writeI16(7);
  w.writeArray(big);
  const std::vector<uint8_t> bytes = w.takeBytes();

  VbArray2<int32_t> back(1, 1000, 1, 1000);  // the same shape: the read reuses its block
  PlacementSource source(bytes, reinterpret_cast<const uint8_t*>(back.data()), back.Count() * sizeof(int32_t));
  RecordReader r(source, bytes.size(), "big.rec");
  EXPECT_EQ(r.readI16(), 7);
  size_t landed = 0;
  r.readArrayInPieces(back, "big", RecordReader::kDefaultMaxElements, [&](size_t first, size_t count) {
    EXPECT_EQ(first, landed);
    landed += count;
  });
  EXPECT_EQ(landed, back.Count());
  EXPECT_EQ(back, big);
  EXPECT_EQ(r.bytesLeft(), 0u);
  // One block's worth at the start may pass through the block; the rest goes straight in.
  EXPECT_LE(source.bytesOutside, RecordReader::kDefaultBlockSize);
}

// Keeps where each write call began and ended, as a file's page cache sees a whole write.
class CallSpanSink : public ByteSink {
public:
  void write(const uint8_t* data, size_t n) override {
    calls.push_back({bytes.size(), bytes.size() + n});
    bytes.insert(bytes.end(), data, data + n);
  }
  struct Span {
    uint64_t begin, end;
  };
  std::vector<Span> calls;
  std::vector<uint8_t> bytes;
};

// The page cache keeps what one write call brings in pages as large as the call and its offset
// allow, and memory in 2 MB pages is dear to come by: a whole write of a large cube in calls that
// each fill a 2 MB page of the file took two to three times the kernel time. So no write call of a
// bulk block may cover a whole 2 MB page of the file, wherever the block lies, and the pieces
// still add up to the record's bytes.
TEST(RecordRoundTrip, BulkBlockWriteCallsLeaveLargePagesToSmallOnes) {
  constexpr uint64_t kLargePage = uint64_t(2) << 20;
  struct Case {
    const char* name;
    size_t blockSize;    // the writer's buffer for small fields
    size_t leading;      // bytes of small fields before the blocks, 1,000 per field at most
    std::vector<size_t> blocks;  // bulk blocks, one behind the other
  };
  const Case cases[] = {
      {"a block from the file's start", RecordWriter::kDefaultBlockSize, 0, {(size_t(5) << 20) + 123}},
      {"a block behind fields that end on a page's start", 4096, kLargePage, {size_t(6) << 20}},
      {"a block behind a short field, as a cube's values", RecordWriter::kDefaultBlockSize, 2, {size_t(6) << 20}},
      {"a block behind fields that went out in buffers", 4096, 5000, {size_t(6) << 20}},
      {"blocks one behind the other", RecordWriter::kDefaultBlockSize, 2, {(size_t(3) << 20) + 7, size_t(5) << 20}},
      {"a block that starts just before a page's end", 65536, kLargePage - 100, {size_t(4) << 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> fields(c.leading);
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = uint8_t(i * 7);
    size_t total = 0;
    for (size_t n : c.blocks) total += n;
    std::vector<uint8_t> numbers(total);
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = uint8_t(i * 13 + (i >> 16));

    CallSpanSink sink;
    RecordWriter streamed(sink, c.blockSize);
    RecordWriter inMemory;
    for (RecordWriter* w : {&streamed, &inMemory}) {
      for (size_t at = 0; at < fields.size(); at += 1000)
        w->writeBytes(fields.data() + at, std::min<size_t>(1000, fields.size() - at));
      size_t at = 0;
      for (size_t n : c.blocks) {
        w->writeBytes(numbers.data() + at, n);
        at += n;
      }
    }
    streamed.finish();
    ASSERT_EQ(sink.bytes, inMemory.takeBytes());

    for (const CallSpanSink::Span& call : sink.calls) {
      const uint64_t firstWholePage = (call.begin + kLargePage - 1) / kLargePage * kLargePage;
      EXPECT_GT(firstWholePage + kLargePage, call.end)
          << "the write call of bytes " << call.begin << " to " << call.end << " covers the whole page at "
          << firstWholePage;
    }
  }
}

}  // namespace
