/*
 * Moves the palettes record between gPalettes and its fixed-size file. Opening reads the file
 * whole and either parses it into gPalettes or starts a new record and writes that out;
 * m018LoadPaletteLibraries then fills the kind states, so it must run after the opening. One table
 * of libraries drives both reading and writing, which keeps the two orders the same. Later changes
 * rewrite the complete record from gPalettes. Failures while opening end in the error globals,
 * whereas writePalettesFile lets them rise to its caller.
 */
#include "brushing/palettes_file.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <span>

#include "brushing/default_palettes.h"
#include "platform/runtime/errors.h"
#include "records/record_file.h"
#include "records/record_reader.h"
#include "records/record_writer.h"
#include "shell/error_state.h"
#include "shell/stamps.h"

PalettesRecord gPalettes;
std::string gPalettesFilePath;
int16_t gPalettesFileNumber = 0;

namespace {

// A library on disk: its count, then P x S codes of 2 bytes and P x S colours of 4 bytes.
constexpr uint64_t libraryBytes(int32_t rows, int32_t slots) { return 2 + uint64_t(rows) * slots * 6; }
// The 24 bytes are the head: 4 for the signature, 3 x 2 for version, release and build, 8 for the
// date and 6 for the time. A brush symbol library takes 2 + 100 x 3 x 6 = 1802 bytes, the
// sunflower one 2 + 200 x 11 x 6 = 13202. A changed slot or row count stops the build here.
static_assert(24 + libraryBytes(kLibraryFileRows, kBrushSymbolSlots) +
                      libraryBytes(kLibraryFileRows, kSeparationSlots) +
                      libraryBytes(kLibraryFileRows, kDataAreaSlots) +
                      libraryBytes(kSunflowerFileRows, kSunflowerSlots) +
                      libraryBytes(kLibraryFileRows, kUnivariateSlots) +
                      libraryBytes(kLibraryFileRows, kReservedASlots) +
                      libraryBytes(kLibraryFileRows, kReservedBSlots) ==
                  kPalettesRecordBytes,
              "the palettes record's libraries must fill the file exactly");

// The seven libraries in file order, and the name a short read of each gives.
struct PalettesLibraryFields {
  // Pointers to members, so that the same entry serves whichever record is being read or written.
  int16_t PalettesRecord::*Count;
  VbArray2<int16_t> PalettesRecord::*Codes;
  VbArray2<int32_t> PalettesRecord::*Colours;
  const char* Name;
};
// The order of the entries is the file layout: moving one would misread existing files. The
// reserved libraries must stay in the table, as this is how their bytes are carried from a read to
// the next write.
constexpr PalettesLibraryFields kPalettesLibraries[] = {
    {&PalettesRecord::BrushSymbolCount, &PalettesRecord::BrushSymbolCodes, &PalettesRecord::BrushSymbolColours,
     "brush symbol library"},
    {&PalettesRecord::SeparationCount, &PalettesRecord::SeparationCodes, &PalettesRecord::SeparationColours,
     "separation library"},
    {&PalettesRecord::DataAreaCount, &PalettesRecord::DataAreaCodes, &PalettesRecord::DataAreaColours,
     "data area library"},
    {&PalettesRecord::SunflowerCount, &PalettesRecord::SunflowerCodes, &PalettesRecord::SunflowerColours,
     "sunflower library"},
    {&PalettesRecord::UnivariateCount, &PalettesRecord::UnivariateCodes, &PalettesRecord::UnivariateColours,
     "univariate library"},
    {&PalettesRecord::ReservedACount, &PalettesRecord::ReservedACodes, &PalettesRecord::ReservedAColours,
     "reserved library"},
    {&PalettesRecord::ReservedBCount, &PalettesRecord::ReservedBCodes, &PalettesRecord::ReservedBColours,
     "reserved library"},
};

// Every row is written, used or not, so the size never depends on the count. For the brush symbols
// that is 300 codes and 300 colours.
void writeLibrary(RecordWriter& w, int16_t count, const VbArray2<int16_t>& codes,
                  const VbArray2<int32_t>& colours) {
  w.writeI16(count);
  w.writeBlock(codes.data(), codes.Count());
  w.writeBlock(colours.data(), colours.Count());
}

// The array sizes decide how much is read, not the stored count, so a wild count cannot shift the
// libraries behind it.
void readLibrary(RecordReader& r, int16_t& count, VbArray2<int16_t>& codes,
                 VbArray2<int32_t>& colours, const char* what) {
  count = r.readI16(what);
  r.readBlock(codes.data(), codes.Count(), what);
  r.readBlock(colours.data(), colours.Count(), what);
}

// A stored -5 becomes 0, and 250 with a capacity of 100 becomes 100.
int16_t clampCount(int16_t count, int32_t capacity) {
  return int16_t(std::clamp<int32_t>(count, 0, capacity));
}

// The reset comes first, as it would wipe the head otherwise; it also sets all library counts to
// 0. The second result of the date stamp is not used.
void newPalettesRecord(PalettesRecord& record) {
  record = PalettesRecord{};
  record.Magic = kPalettesSignature;
  record.VersionMajor = 3;
  record.VersionMinor = 3;
  record.Build = 66;
  std::string rawDate;
  m001DateStamp(record.CreationDate, rawDate);
  m001TimeStamp(record.CreationTime);
}

std::vector<uint8_t> palettesRecordBytes(const PalettesRecord& record) {
  RecordWriter writer;
  writePalettesRecord(writer, record);
  return writer.takeBytes();
}

// The action is a fixed name, so this serves only failures of m018OpenPalettesFile.
void recordFailure(int32_t number, const std::string& description, const std::string& source) {
  gErrorOccurred = 1;
  gErrorAction = "m018OpenPalettesFile";
  gErrorDescription = description;
  gErrorNumber = number;
  gErrorSource = source;
}

// Copies element by element because the record may have more rows than the state: 200 against 100
// for sunflowers. Rows above the count are left as they were.
void loadLibrary(PaletteKindState& state, int16_t count, const VbArray2<int16_t>& codes,
                 const VbArray2<int32_t>& colours) {
  state.LibraryCount = clampCount(count, state.Capacity());
  for (int32_t p = 1; p <= state.LibraryCount; ++p) {
    for (int32_t s = 1; s <= state.Slots(); ++s) {
      state.LibraryCodes(p, s) = codes(p, s);
      state.LibraryColours(p, s) = colours(p, s);
    }
  }
}

}  // namespace

// Field order and widths must match readPalettesRecord and the size check above; change them
// together.
void writePalettesRecord(RecordWriter& w, const PalettesRecord& record) {
  w.writeI32(record.Magic);
  w.writeI16(record.VersionMajor);
  w.writeI16(record.VersionMinor);
  w.writeI16(record.Build);
  w.writeFixedString(record.CreationDate, 8);
  w.writeFixedString(record.CreationTime, 6);
  for (const PalettesLibraryFields& l : kPalettesLibraries)
    writeLibrary(w, record.*l.Count, record.*l.Codes, record.*l.Colours);
}

void readPalettesRecord(RecordReader& r, PalettesRecord& record) {
  record.Magic = r.readI32("signature");
  record.VersionMajor = r.readI16("version");
  record.VersionMinor = r.readI16("release");
  record.Build = r.readI16("build");
  record.CreationDate = r.readFixedString(8, "creation date");
  record.CreationTime = r.readFixedString(6, "creation time");
  for (const PalettesLibraryFields& l : kPalettesLibraries)
    readLibrary(r, record.*l.Count, record.*l.Codes, record.*l.Colours, l.Name);
}

// The file object is created at the first call, so it does not depend on the order in which
// globals are initialised.
RecordFile& palettesFile() {
  static RecordFile file;
  return file;
}

void closePalettesFile() {
  palettesFile().close();
  gPalettesFileNumber = 0;
}

// The record is turned into bytes before the file is touched. An error must reach the caller,
// since changeLibrary relies on it to undo its change.
void writePalettesFile() { palettesFile().writeRecord(palettesRecordBytes(gPalettes)); }

void m018OpenPalettesFile(PalettesFilePathFn palettesFilePath) {
  gCurrentProcName = "m018OpenPalettesFile";
  gErrorOccurred = 0;
  try {
    gPalettesFilePath = palettesFilePath();
    // Finding the path ran the settings-folder procedures: a failure from here on is this one's.
    gCurrentProcName = "m018OpenPalettesFile";
    // Closing first also sets the file number to 0, so it stays 0 if the open below throws.
    closePalettesFile();
    palettesFile() = RecordFile::open(gPalettesFilePath, RecordFile::Access::ReadWrite);
    gPalettesFileNumber = 1;

    // A file too short for a whole record cannot hold trustworthy libraries, whatever its first
    // bytes say: like a file without the signature it is replaced by a new record.
    const std::vector<uint8_t> bytes = palettesFile().readAll();
    // Stays 0 for a file of under four bytes, such as one just created, and so fails the signature
    // test.
    int32_t magic = 0;
    if (bytes.size() >= sizeof magic) std::memcpy(&magic, bytes.data(), sizeof magic);
    // Both conditions must hold: a file with the signature but only 34837 bytes gets a new record.
    if (magic == kPalettesSignature && bytes.size() >= kPalettesRecordBytes) {
      // Read into a local record, so that an error halfway leaves gPalettes untouched. Bytes
      // beyond the record's length are cut off by the span and ignored.
      PalettesRecord record;
      RecordReader reader(std::span(bytes.data(), size_t(kPalettesRecordBytes)), gPalettesFilePath);
      readPalettesRecord(reader, record);
      // Counts beyond what a library holds (a damaged or foreign file) would send the library
      // windows past their last row; clamped here they stay consistent with the kind states.
      record.BrushSymbolCount = clampCount(record.BrushSymbolCount, kLibraryCapacity);
      record.SeparationCount = clampCount(record.SeparationCount, kLibraryCapacity);
      record.DataAreaCount = clampCount(record.DataAreaCount, kLibraryCapacity);
      // Clamped to what memory holds, not to the 200 rows of the file: a stored 150 becomes 100.
      // The lowered count reaches the file with the next write.
      record.SunflowerCount = clampCount(record.SunflowerCount, kSunflowerLibraryCapacity);
      record.UnivariateCount = clampCount(record.UnivariateCount, kLibraryCapacity);
      gPalettes = std::move(record);
      return;
    }
    // If the write after this fails, gPalettes keeps the new empty record while the file is closed
    // again.
    newPalettesRecord(gPalettes);
    writePalettesFile();
  } catch (const RuntimeError& e) {
    // A failure at any step closes the file, so a file number of 1 means that the opening went
    // through. Errors without a source of their own are reported with the file's path.
    closePalettesFile();
    recordFailure(e.Number, e.Description, e.Source.empty() ? gPalettesFilePath : e.Source);
  } catch (const std::bad_alloc&) {
    closePalettesFile();
    recordFailure(ErrorNumber::OutOfMemory,
                  outOfMemoryWhile("reading the palettes file \"" + gPalettesFilePath + "\"").Description, gPalettesFilePath);
  }
}

// Fills only the library part of each state; default, current and undo palettes are not touched.
void m018LoadPaletteLibraries() {
  loadLibrary(gBrushSymbolPalettes, gPalettes.BrushSymbolCount, gPalettes.BrushSymbolCodes,
              gPalettes.BrushSymbolColours);
  loadLibrary(gSeparationPalettes, gPalettes.SeparationCount, gPalettes.SeparationCodes,
              gPalettes.SeparationColours);
  loadLibrary(gDataAreaPalettes, gPalettes.DataAreaCount, gPalettes.DataAreaCodes,
              gPalettes.DataAreaColours);
  loadLibrary(gSunflowerPalettes, gPalettes.SunflowerCount, gPalettes.SunflowerCodes,
              gPalettes.SunflowerColours);
  loadLibrary(gUnivariatePalettes, gPalettes.UnivariateCount, gPalettes.UnivariateCodes,
              gPalettes.UnivariateColours);
}
