/*
 * Builds a small record in memory and damages it, then checks that RecordReader refuses the input
 * with a DamagedRecordError instead of reading on. One test cuts a valid record at each length,
 * and another feeds in handwritten array descriptors whose numbers cannot be true. The last two
 * cover the accepted forms of an empty array and a refusal raised by the caller through fail().
 * The write and read helpers must stay in step, because the format is read back purely by
 * position.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "record_test_support.h"
#include "records/record_reader.h"
#include "records/record_writer.h"

namespace {

// A small record with a fixed part, a string and arrays of both shapes.
std::vector<uint8_t> smallRecord() {
  RecordWriter w;
  w.writeI32(0x218DF4F5);
  // The width of 6 is part of the format: readSmallRecord must ask for the same 6, or each later
  // field is read from the wrong offset.
  w.writeFixedString("Cube", 6);
  w.writeString("notes");
  VbArray<int16_t> kinds(1, 2);
  kinds(1) = 4;
  w.writeArray(kinds);
  VbArray2<float> values(1, 2, 1, 2);
  values(2, 2) = 1.5f;
  w.writeArray(values);
  VbArray<std::string> names(1, 2);
  names(1) = "x";
  w.writeArray(names);
  return w.takeBytes();
}

// Mirrors smallRecord field by field and drops the values, since the callers only care whether the
// reads run through or throw.
void readSmallRecord(RecordReader& r) {
  r.readI32("Magic");
  r.readFixedString(6, "Name");
  r.readString("Notes");
  VbArray<int16_t> kinds;
  r.readArray(kinds, "Kinds");
  VbArray2<float> values;
  r.readArray(values, "Values");
  VbArray<std::string> names;
  r.readArray(names, "Names");
}

TEST(RecordHostile, TruncatedAtEveryByteIsRefused) {
  const std::vector<uint8_t> whole = smallRecord();
  {
    // The uncut record must read to exactly its last byte. Only then does each shorter prefix lack
    // something a read needs, so that the loop below may expect an error at every cut.
    RecordReader r(whole, "small.rec");
    readSmallRecord(r);
    EXPECT_EQ(r.bytesLeft(), 0u);
  }
  // Starts at 0, the empty input, and stops one byte short of the whole record, which is valid.
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    const std::vector<uint8_t> part(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
    try {
      RecordReader r(part, "small.rec");
      readSmallRecord(r);
      // ADD_FAILURE does not leave the test, so the remaining cuts are still tried.
      ADD_FAILURE() << "cut at " << cut << ": read without error";
    } catch (const DamagedRecordError& e) {
      EXPECT_EQ(e.Number, ErrorNumber::InputPastEnd) << "cut at " << cut;
      EXPECT_NE(e.Description.find("small.rec"), std::string::npos) << "cut at " << cut;
    }
    // The same cut again through a MemorySource, where only the type of the exception is checked.
    try {
      MemorySource source(part);
      RecordReader r(source, part.size(), "small.rec", 16);
      readSmallRecord(r);
      ADD_FAILURE() << "cut at " << cut << ": streamed read without error";
    } catch (const DamagedRecordError&) {
    }
  }
}

struct HostileCase {
  const char* name;
  const char* bytes;    // a descriptor and what follows it
  void (*read)(RecordReader&);
  const char* message;  // part of the refusal's text
};

void read1(RecordReader& r) {
  VbArray<int32_t> a;
  r.readArray(a, "CubeRecord.DimensionValueCounts");
}
void read2(RecordReader& r) {
  VbArray2<float> a;
  r.readArray(a, "CubeRecord.MeasureValues");
}
void readStrings(RecordReader& r) {
  VbArray<std::string> a;
  r.readArray(a, "CubeRecord.MeasureNames");
}
// Passes a limit of 2 elements, so a count of 3 is refused even though its 12 bytes are all
// present.
void readLimited(RecordReader& r) {
  VbArray<int32_t> a;
  r.readArray(a, "CubeRecord.DimensionValueCounts", 2);
}
void readRecords(RecordReader& r) {
  VbArray<int32_t> a;
  // Declares 58 bytes per element while the lambda takes only 4. Two elements need 116 bytes and 4
  // are left, so the expected text shows the refusal comes from the declared size, not from a
  // failed element read.
  r.readRecordArray(a, 58, [](RecordReader& rr, int32_t& v) { v = rr.readI32(); },
                    "CubeRecord.Separations");
}

TEST(RecordHostile, ImpossibleDescriptorsAreRefused) {
  // Numbers are little-endian: a 16-bit dimension count, then a 32-bit element count and lower
  // bound per dimension. The upper bound is lower + count - 1, so 2 elements from 2147483647
  // overflow at the top, and 0 elements from -2147483648 at the bottom. In 2-D, 65536 x 65536 is
  // 2^32, which would wrap to 0 in 32 bits, while 256 x 256 floats pass the limit but need 262144
  // bytes.
  const HostileCase cases[] = {
      {"negative count", "01 00 | FF FF FF FF 01 00 00 00", read1, "negative element count"},
      {"count beyond the bytes left", "01 00 | 00 00 10 00 01 00 00 00 | 00 00 00 00", read1,
       "only 4 bytes are left"},
      {"huge count", "01 00 | FF FF FF 7F 01 00 00 00 | 00 00 00 00", read1, "exceeds the limit of"},
      {"count beyond the caller's limit", "01 00 | 03 00 00 00 01 00 00 00 | 01 00 00 00 02 00 00 00 03 00 00 00",
       readLimited, "exceeds the limit of 2"},
      {"upper bound overflows", "01 00 | 02 00 00 00 FF FF FF 7F | 00 00 00 00 00 00 00 00", read1,
       "overflow"},
      {"empty array at the lowest lower bound", "01 00 | 00 00 00 00 00 00 00 80", read1, "overflow"},
      {"three dimensions", "03 00 | 01 00 00 00 01 00 00 00", read1, "stored with 3"},
      {"two dimensions where one is expected", "02 00 | 01 00 00 00 01 00 00 00 | 01 00 00 00 01 00 00 00",
       read1, "stored with 2"},
      {"negative dimension count", "FF FF", read1, "stored with -1"},
      {"one non-empty dimension where two are expected", "01 00 | 01 00 00 00 01 00 00 00 | 00 00 00 00",
       read2, "stored with 1 dimension"},
      {"2-D product beyond the bytes left", "02 00 | 00 00 01 00 01 00 00 00 | 00 00 01 00 01 00 00 00",
       read2, "exceed the limit"},
      {"2-D product within the limit but beyond the bytes", "02 00 | 00 01 00 00 01 00 00 00 | 00 01 00 00 01 00 00 00",
       read2, "only 0 bytes are left"},
      {"strings counted beyond the bytes left", "01 00 | 00 00 00 10 01 00 00 00 | 00 00", readStrings,
       "only 2 bytes are left"},
      {"string longer than the bytes left", "01 00 | 01 00 00 00 01 00 00 00 | FF FF 41", readStrings,
       "needs 65535 bytes"},
      {"element records beyond the bytes left", "01 00 | 02 00 00 00 01 00 00 00 | 00 00 00 00", readRecords,
       "elements of 58 bytes"},
      {"truncated descriptor", "01 00 | 02 00 00", read1, "needs 4 bytes"},
  };
  for (const HostileCase& c : cases) {
    const std::vector<uint8_t> bytes = hexBytes(c.bytes);
    try {
      RecordReader r(bytes, "hostile.CUBE");
      c.read(r);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const DamagedRecordError& e) {
      // The text must match the row's own reason, so a row refused by a different check fails too.
      EXPECT_NE(e.Description.find(c.message), std::string::npos) << c.name << ": " << e.Description;
      EXPECT_NE(e.Description.find("hostile.CUBE"), std::string::npos) << c.name;
      // Works for all rows because each read function passes a field name starting with this
      // prefix.
      EXPECT_NE(e.Description.find("CubeRecord."), std::string::npos) << c.name << ": names the field";
      EXPECT_EQ(e.Source, "hostile.CUBE") << c.name;
    }
  }
}

// A dimension count of 0 leaves either shape unallocated. One dimension of 0 elements gives an
// allocated, empty 1-D array, but an unallocated 2-D one; with elements in it, that single
// dimension is refused for 2-D, as the table above shows.
TEST(RecordHostile, BothFormsOfAnArrayWithoutBoundsAreAccepted) {
  struct Case {
    const char* name;
    const char* bytes;
    bool twoDimensions;
    bool allocated;
  };
  const Case cases[] = {
      {"dimension count 0", "00 00", false, false},
      {"dimension count 0, 2-D", "00 00", true, false},
      {"one dimension of no elements", "01 00 00 00 00 00 01 00 00 00", false, true},
      {"one dimension of no elements, 2-D", "01 00 00 00 00 00 01 00 00 00", true, false},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> bytes = hexBytes(c.bytes);
    RecordReader r(bytes, "empty.rec");
    if (c.twoDimensions) {
      // Starts with bounds 1 to 3 so that the read has to replace an allocated array, not just
      // leave a fresh one alone.
      VbArray2<int16_t> a(1, 3, 1, 3);
      r.readArray(a, "a");
      EXPECT_EQ(a.IsAllocated(), c.allocated) << c.name;
    } else {
      VbArray<int16_t> a(1, 3);
      r.readArray(a, "a");
      EXPECT_EQ(a.IsAllocated(), c.allocated) << c.name;
      EXPECT_EQ(a.Count(), 0u) << c.name;
    }
    EXPECT_EQ(r.bytesLeft(), 0u) << c.name;
  }
}

TEST(RecordHostile, CallerCanRefuseAValueWithTheFileNamed) {
  const std::vector<uint8_t> bytes = hexBytes("05 00");
  RecordReader r(bytes, "odd.CUBE");
  // Consumes both bytes, which is why the message below reports offset 2, the position after the
  // value.
  const int16_t dims = r.readI16("CubeHeaderRecord.DimensionCount");
  try {
    r.fail("CubeHeaderRecord.DimensionCount", "value " + std::to_string(dims) + " disagrees with the arrays");
    // Reached only if fail() returns instead of throwing.
    FAIL();
  } catch (const DamagedRecordError& e) {
    EXPECT_EQ(e.Description,
              "Damaged record file \"odd.CUBE\": CubeHeaderRecord.DimensionCount: value 5 disagrees with "
              "the arrays (at byte offset 2)");
  }
}

}  // namespace
