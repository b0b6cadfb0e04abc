/*
 * Keeps the program's settings in gControl and in a control file of fixed layout. Opening the file
 * either decodes its record into gControl or builds a default record and writes it at once; each
 * later write encodes the whole of gControl again. A path that the record would cut or change also
 * goes as a name=path line into a side file in the same folder, written after the record and
 * merged back after the record is read. Encoding and decoding must name the same fields in the
 * same order and widths.
 */
#include "shell/control_file.h"

#include "shell/stamps.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>

#include "platform/runtime/dates.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/ansi.h"
#include "platform/runtime/text.h"
#include "records/record_file.h"
#include "records/record_reader.h"
#include "records/record_writer.h"
#include "shell/error_state.h"
#include "shell/settings_folders.h"
#include "shell/sv_catalogue.h"

ControlRecord gControl;
std::string gControlFilePath;
// Optional hook, skipped while null. It runs as the last step of setNewControlRecord, so it finds
// the other defaults already in gControl and may replace them.
void (*gSetDefaultLayouts)() = nullptr;
// 1 when the last open set out to make a new record. It is set before that record is written, so
// it stays 1 if the write fails.
int16_t gFirstRun = 0;

namespace {

RecordFile gControlFile;  // open from m001OpenControlFile until shutdown

// Used only to size the main window of a new record: 28800 by 16200 twips until
// setScreenSizeForNewControlRecord replaces them.
float gScreenWidthTwips = 1920 * 15;
float gScreenHeightTwips = 1080 * 15;

constexpr const char* kSampleCubeName = "Weather Data.CUBE";

// The date and time stamps of a new record, both from one reading of the clock so that a record
// created at midnight does not get the next day's date with the old day's time.
void stampsNow(std::string& date, std::string& time) {
  const double now = vbNow();
  date = dateStampOfRawDate(rawDateOf(now));
  time = timeStampOf(now);
}

// The element count comes from the array's bounds and is not written to the file, so a change of
// bounds moves every field behind the array.
template <typename T, int32_t L, int32_t U>
void writeFixed(RecordWriter& w, const FixedArray<T, L, U>& a) {
  w.writeBlock(a.data(), a.size());
}

template <typename T, int32_t L, int32_t U>
void readFixed(RecordReader& r, FixedArray<T, L, U>& a, std::string_view what) {
  r.readBlock(a.data(), a.size(), what);
}

// A NaN or infinite rectangle value can only come from a damaged file; 0 is what an unwritten
// slot holds and what every reader of the slots copes with.
float finiteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

// Needed as a separate pass because readFixed copies a whole block without looking at the single
// values.
template <int32_t L, int32_t U>
void makeFinite(FixedArray<float, L, U>& a) {
  for (float& v : a.items) v = finiteOrZero(v);
}

// m001OpenControlFile reports its failures through these globals instead of throwing, so its
// caller has to look at gErrorOccurred.
void recordError(const std::string& description, int32_t number, const std::string& source) {
  gErrorOccurred = 1;
  gErrorAction = "m001OpenControlFile";
  gErrorDescription = description;
  gErrorNumber = number;
  gErrorSource = source;
}

}  // namespace

// Cuts or pads to the length as Len counts it: "abc" at length 5 gets two blanks, at length 2 it
// becomes "ab".
std::string fixedLengthText(std::string_view text, int32_t length) {
  const int32_t have = Len(text);
  if (have >= length) return Left(text, length);
  return std::string(text) + Space(length - have);
}

// Pads like fixedLengthText but never cuts. A longer path stays whole in gControl, which is what
// lets controlPathSideText save it; the cut to the field's width happens only when the record is
// encoded.
std::string controlPathField(std::string_view path) {
  const int32_t have = Len(path);
  if (have >= kControlPathLength) return std::string(path);
  return std::string(path) + Space(kControlPathLength - have);
}

namespace {
// Ties the name used in the side file to a member of the record, so that one loop can serve the
// path fields of whichever record it is given.
struct ControlPathFieldRef {
  const char* name;
  std::string ControlRecord::*field;
};
// The names are the keys of the side file. Renaming one makes entries already on disk match no
// field, and they are then skipped.
constexpr ControlPathFieldRef kControlPathFields[] = {
    {"TextFolder", &ControlRecord::TextFolder},         {"TextFilePath", &ControlRecord::TextFilePath},
    {"CubeFolder", &ControlRecord::CubeFolder},         {"CubeFilePath", &ControlRecord::CubeFilePath},
    {"MetafileFolder", &ControlRecord::MetafileFolder}, {"MetafilePath", &ControlRecord::MetafilePath},
};

// What a path field reads back as from the record: its Windows-1252 bytes, cut to the field.
std::string storedControlPath(std::string_view path) {
  // Windows-1252 has one byte per character, so the cut cannot split a character. Comparing the
  // result with the path itself is the test for whether the record alone can hold it.
  std::string ansi = ansiFromUtf8(path);
  if (ansi.size() > size_t(kControlPathLength)) ansi.resize(size_t(kControlPathLength));
  return Trim(utf8FromAnsi(ansi));
}

// What the record's bytes hold for a path field: the field itself, or blanks for a path that
// would come back as another one.
std::string_view controlPathFieldAsWritten(const std::string& field) {
  // Blanks are written only for a path that has a line break and would also come back changed. A
  // path that is merely too long is still written cut, because restoreControlPathsFromSideText
  // needs the cut form to recognise its entry.
  return controlPathNotStoredReason(Trim(field)).empty() ? std::string_view(field) : std::string_view();
}

// Lies in the folder of the control file. The result is empty when that path has no slash, and the
// callers then do without a side file.
std::string controlPathSideFile() {
  const size_t slash = gControlFilePath.find_last_of('/');
  if (slash == std::string::npos) return {};
  return gControlFilePath.substr(0, slash + 1) + "ControlPaths.txt";
}

// The side entries last written (none known yet after an open), so that the many writes of the
// record write the side file only when it changes.
std::optional<std::string> gWrittenControlPathSideText;

void writeControlPathSideFile() {
  const std::string text = controlPathSideText(gControl);
  // An unset optional equals no string, not even an empty one, so the first write after an open
  // that left it unset always goes through.
  if (text == gWrittenControlPathSideText) return;
  const std::string path = controlPathSideFile();
  if (path.empty()) return;
  if (text.empty()) {
    // With nothing left to say the file is removed, so that its old entries are not read at the
    // next open.
    std::remove(path.c_str());
  } else {
    saveFileAtomic(path, [&](RecordWriter& w) { w.writeBytes(text.data(), text.size()); });
  }
  // Reached only when the save did not throw; after a failure the old value stays and the next
  // write of the record tries again.
  gWrittenControlPathSideText = text;
}

void readControlPathSideFile() {
  // Cleared before the read, so that a read that throws leaves the state unknown and the next
  // write does not skip the side file.
  gWrittenControlPathSideText.reset();
  const std::string path = controlPathSideFile();
  if (path.empty()) return;
  // A few entries of a path each (a path is at most 4,096 bytes here): a file that says more, or
  // is a pipe or a device, is not read past that.
  std::string text;
  for (const std::string& line : FileSystem::readSettingLines(path, 16 * 1024, 64)) text += line + "\n";
  restoreControlPathsFromSideText(gControl, text);
  // Taken from the merged record rather than from the lines read, since this is the form
  // writeControlPathSideFile compares with.
  gWrittenControlPathSideText = controlPathSideText(gControl);
}
}  // namespace

// Empty when the path can be kept. Both conditions are needed for a refusal: without a line break
// the side file can take the path, and with one the record can still hold it if it comes back
// unchanged.
std::string controlPathNotStoredReason(std::string_view path) {
  if (path.find_first_of("\r\n") == std::string_view::npos || storedControlPath(path) == path) return {};
  bool lost = false;
  utf8AsAnsiHolds(path, lost);
  return lost ? " its path has a line break and characters the control file cannot hold"
              : " its path has a line break and is longer than the control file holds (300 bytes)";
}

// A cube folder with a Greek name gives the one line "CubeFolder=" followed by the full path.
// Paths that the record returns unchanged get no line, so the text is often empty.
std::string controlPathSideText(const ControlRecord& record) {
  std::string text;
  for (const ControlPathFieldRef& f : kControlPathFields) {
    const std::string path = Trim(record.*f.field);
    if (path.empty() || storedControlPath(path) == path) continue;
    // A line break cannot be part of an entry; such a path is left to the record.
    if (path.find_first_of("\r\n") != std::string::npos) continue;
    text += std::string(f.name) + "=" + path + "\n";
  }
  return text;
}

// Lines without an equals sign and lines with an unknown name are passed over, so a damaged side
// file cannot disturb the other fields.
void restoreControlPathsFromSideText(ControlRecord& record, std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // For a last line without a line break this is one past the end of the text, which ends the
    // loop.
    start = end + 1;
    // The first equals sign ends the name; later ones belong to the path.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, equals);
    const std::string path(line.substr(equals + 1));
    for (const ControlPathFieldRef& f : kControlPathFields) {
      if (name != f.name) continue;
      std::string& field = record.*f.field;
      // The entry counts only if storing its path would have produced just what the record holds.
      // A path of 310 plain bytes is taken when the field holds its first 300; if another path was
      // stored since, the field differs and the old entry is ignored.
      if (Trim(field) == storedControlPath(path)) field = controlPathField(path);
    }
  }
}

// Blanks each path that does not start with a slash and returns the cube file path if it was among
// them. The result is empty when that path was blank or absolute; other relative paths are dropped
// without being reported.
std::string forgetRelativeControlPaths(ControlRecord& record) {
  std::string cubePath;
  for (const ControlPathFieldRef& f : kControlPathFields) {
    std::string& field = record.*f.field;
    const std::string path = Trim(field);
    if (path.empty() || path.front() == '/') continue;
    // The field is recognised by its address, since the loop sees only member pointers.
    if (&field == &record.CubeFilePath) cubePath = path;
    field = controlPathField("");
  }
  return cubePath;
}

// Has an effect only on records made afterwards, so it must come before the open that may create
// the file. A record read from disk keeps its own window size.
void setScreenSizeForNewControlRecord(float widthTwips, float heightTwips) {
  gScreenWidthTwips = widthTwips;
  gScreenHeightTwips = heightTwips;
}

// The writer has no sink, so the bytes collect in memory and are moved out at the end. Strings are
// cut or padded and arrays have fixed bounds, so the length is the same whatever the contents.
std::vector<uint8_t> encodeControlRecord(const ControlRecord& c) {
  RecordWriter w;
  w.writeI32(c.Magic);
  w.writeI16(c.VersionMajor);
  w.writeI16(c.VersionMinor);
  w.writeI16(c.Build);
  w.writeFixedString(c.CreationDate, kControlDateLength);
  w.writeFixedString(c.CreationTime, kControlTimeLength);
  w.writeFixedString(c.CurrentSVName, kControlSVNameLength);
  w.writeI16(c.MainWindowState);
  w.writeF32(c.MainWindowLeft);
  w.writeF32(c.MainWindowTop);
  w.writeF32(c.MainWindowWidth);
  w.writeF32(c.MainWindowHeight);
  w.writeFixedString(controlPathFieldAsWritten(c.TextFolder), kControlPathLength);
  w.writeFixedString(controlPathFieldAsWritten(c.TextFilePath), kControlPathLength);
  w.writeFixedString(controlPathFieldAsWritten(c.CubeFolder), kControlPathLength);
  w.writeFixedString(controlPathFieldAsWritten(c.CubeFilePath), kControlPathLength);
  w.writeFixedString(controlPathFieldAsWritten(c.MetafileFolder), kControlPathLength);
  w.writeFixedString(controlPathFieldAsWritten(c.MetafilePath), kControlPathLength);
  writeFixed(w, c.WindowLeft);
  writeFixed(w, c.WindowTop);
  writeFixed(w, c.WindowWidth);
  writeFixed(w, c.WindowHeight);
  writeFixed(w, c.SlotWindowNumber);
  writeFixed(w, c.WindowHidden);
  w.writeI16(c.Reserved1);
  w.writeI16(c.Reserved2);
  w.writeF32(c.ActiveSubsetWindowLeft);
  w.writeF32(c.ActiveSubsetWindowTop);
  w.writeF32(c.ActiveSubsetWindowWidth);
  w.writeF32(c.ActiveSubsetWindowHeight);
  w.writeF32(c.SubsetDefinitionWindowLeft);
  w.writeF32(c.SubsetDefinitionWindowTop);
  w.writeF32(c.SubsetDefinitionWindowWidth);
  w.writeF32(c.SubsetDefinitionWindowHeight);
  w.writeF32(c.DataAreaPalettesHeight);
  w.writeF32(c.SunflowerPalettesHeight);
  w.writeF32(c.SeparationPalettesHeight);
  w.writeF32(c.BrushSymbolPalettesHeight);
  w.writeF32(c.UnivariatePalettesHeight);
  w.writeF32(c.Reserved3);
  w.writeF32(c.Reserved4);
  writeFixed(w, c.ReservedSingles);
  return w.takeBytes();
}

// Must follow encodeControlRecord field by field: the file holds no names or markers, so a field
// left out or swapped shifts the meaning of what follows.
void readControlRecord(RecordReader& r, ControlRecord& c) {
  c.Magic = r.readI32("Magic");
  c.VersionMajor = r.readI16("VersionMajor");
  c.VersionMinor = r.readI16("VersionMinor");
  c.Build = r.readI16("Build");
  c.CreationDate = r.readFixedString(kControlDateLength, "CreationDate");
  c.CreationTime = r.readFixedString(kControlTimeLength, "CreationTime");
  c.CurrentSVName = r.readFixedString(kControlSVNameLength, "CurrentSVName");
  c.MainWindowState = r.readI16("MainWindowState");
  c.MainWindowLeft = finiteOrZero(r.readF32("MainWindowLeft"));
  c.MainWindowTop = finiteOrZero(r.readF32("MainWindowTop"));
  c.MainWindowWidth = finiteOrZero(r.readF32("MainWindowWidth"));
  c.MainWindowHeight = finiteOrZero(r.readF32("MainWindowHeight"));
  c.TextFolder = r.readFixedString(kControlPathLength, "TextFolder");
  c.TextFilePath = r.readFixedString(kControlPathLength, "TextFilePath");
  c.CubeFolder = r.readFixedString(kControlPathLength, "CubeFolder");
  c.CubeFilePath = r.readFixedString(kControlPathLength, "CubeFilePath");
  c.MetafileFolder = r.readFixedString(kControlPathLength, "MetafileFolder");
  c.MetafilePath = r.readFixedString(kControlPathLength, "MetafilePath");
  readFixed(r, c.WindowLeft, "WindowLeft");
  readFixed(r, c.WindowTop, "WindowTop");
  readFixed(r, c.WindowWidth, "WindowWidth");
  readFixed(r, c.WindowHeight, "WindowHeight");
  readFixed(r, c.SlotWindowNumber, "SlotWindowNumber");
  readFixed(r, c.WindowHidden, "WindowHidden");
  c.Reserved1 = r.readI16("Reserved1");
  c.Reserved2 = r.readI16("Reserved2");
  c.ActiveSubsetWindowLeft = finiteOrZero(r.readF32("ActiveSubsetWindowLeft"));
  c.ActiveSubsetWindowTop = finiteOrZero(r.readF32("ActiveSubsetWindowTop"));
  c.ActiveSubsetWindowWidth = finiteOrZero(r.readF32("ActiveSubsetWindowWidth"));
  c.ActiveSubsetWindowHeight = finiteOrZero(r.readF32("ActiveSubsetWindowHeight"));
  c.SubsetDefinitionWindowLeft = finiteOrZero(r.readF32("SubsetDefinitionWindowLeft"));
  c.SubsetDefinitionWindowTop = finiteOrZero(r.readF32("SubsetDefinitionWindowTop"));
  c.SubsetDefinitionWindowWidth = finiteOrZero(r.readF32("SubsetDefinitionWindowWidth"));
  c.SubsetDefinitionWindowHeight = finiteOrZero(r.readF32("SubsetDefinitionWindowHeight"));
  c.DataAreaPalettesHeight = finiteOrZero(r.readF32("DataAreaPalettesHeight"));
  c.SunflowerPalettesHeight = finiteOrZero(r.readF32("SunflowerPalettesHeight"));
  c.SeparationPalettesHeight = finiteOrZero(r.readF32("SeparationPalettesHeight"));
  c.BrushSymbolPalettesHeight = finiteOrZero(r.readF32("BrushSymbolPalettesHeight"));
  c.UnivariatePalettesHeight = finiteOrZero(r.readF32("UnivariatePalettesHeight"));
  // The reserved numbers are kept as read, without the check for finite values that the window
  // numbers get.
  c.Reserved3 = r.readF32("Reserved3");
  c.Reserved4 = r.readF32("Reserved4");
  readFixed(r, c.ReservedSingles, "ReservedSingles");
  makeFinite(c.WindowLeft);
  makeFinite(c.WindowTop);
  makeFinite(c.WindowWidth);
  makeFinite(c.WindowHeight);
}

// Fills gControl only; writing it to the file is left to the caller.
void setNewControlRecord() {
  gCurrentProcName = "setNewControlRecord";
  const std::string myCubes = m029GetMyCubesFolder();
  const std::string sampleCube = FileSystem::buildPath(myCubes, kSampleCubeName);

  ControlRecord& c = gControl;
  c = ControlRecord{};  // every slot, number and reserved field 0
  c.Magic = kControlMagic;
  c.VersionMajor = kControlVersionMajor;
  c.VersionMinor = kControlVersionMinor;
  c.Build = kControlBuild;
  stampsNow(c.CreationDate, c.CreationTime);
  // The start view depends on whether the sample cube is there. CubeFilePath below names the
  // sample in both cases.
  c.CurrentSVName = fixedLengthText(
      svKeyText(FileSystem::fileExists(sampleCube) ? SV::SingleScatterPlot : SV::CreateCube),
      kControlSVNameLength);
  c.MainWindowState = 2;
  c.MainWindowLeft = 240;
  c.MainWindowTop = 240;
  // Three quarters of the screen: 21600 by 12150 twips with the built-in screen size.
  c.MainWindowWidth = 0.75f * gScreenWidthTwips;
  c.MainWindowHeight = 0.75f * gScreenHeightTwips;
  c.TextFolder = Space(kControlPathLength);
  c.TextFilePath = Space(kControlPathLength);
  c.CubeFolder = controlPathField(myCubes + "/");
  c.CubeFilePath = controlPathField(sampleCube);
  c.MetafileFolder = Space(kControlPathLength);
  c.MetafilePath = Space(kControlPathLength);
  c.ActiveSubsetWindowLeft = 9630;
  c.ActiveSubsetWindowTop = 9210;
  c.ActiveSubsetWindowWidth = 4830;
  c.ActiveSubsetWindowHeight = 2610;
  c.SubsetDefinitionWindowLeft = 13710;
  c.SubsetDefinitionWindowTop = 9210;
  c.SubsetDefinitionWindowWidth = 3960;
  c.SubsetDefinitionWindowHeight = 2610;
  c.DataAreaPalettesHeight = 5400;
  c.SunflowerPalettesHeight = 5400;
  c.SeparationPalettesHeight = 4590;
  c.BrushSymbolPalettesHeight = 4620;
  c.UnivariatePalettesHeight = 5205;
  c.Reserved3 = 2715;
  // Comes last because the assignment of an empty record above would wipe out anything the hook
  // had set earlier.
  if (gSetDefaultLayouts) gSetDefaultLayouts();
}

// Opens the file, then either takes over its record or makes a new one. Standard and runtime
// errors end up in the error globals; gControl keeps its former contents if the failure comes
// before a record was decoded or a new one begun.
void m001OpenControlFile() {
  gCurrentProcName = "m001OpenControlFile";
  gFirstRun = 0;
  gErrorOccurred = 0;
  // The remembered text belongs to the file opened before, so it must go even if this open fails.
  gWrittenControlPathSideText.reset();
  try {
    gControlFilePath = m029GetControlFilePath();
    gCurrentProcName = "m001OpenControlFile";
    // Closed first, so that a failing open leaves no earlier file behind for writeControlRecord to
    // write into.
    gControlFile.close();
    gControlFile = RecordFile::open(gControlFilePath, RecordFile::Access::ReadWrite);

    // A file too short to hold the whole record is damaged (an interrupted first write, or
    // another file of that name): like a file without the signature it is made anew, rather
    // than read past its end.
    const uint64_t size = gControlFile.size();
    bool hasSignature = false;
    // The signature is a 32-bit number, so a shorter file, such as one just created, is not read
    // at all.
    if (size >= 4) {
      gControlFile.read([&](RecordReader& r) { hasSignature = r.readI32("Magic") == kControlMagic; });
    }
    // A longer file is accepted and the bytes behind the record are not looked at.
    if (hasSignature && size >= kControlRecordBytes) {
      // Decoded into a local record, so that a read that throws halfway does not leave gControl
      // half filled.
      ControlRecord record;
      gControlFile.read([&](RecordReader& r) { readControlRecord(r, record); });
      gControl = std::move(record);
      try {
        readControlPathSideFile();
      } catch (const RuntimeError&) {
        // An unreadable side file only means the record's own paths are used.
      }
      return;
    }

    gFirstRun = 1;
    setNewControlRecord();
    // setNewControlRecord has put its own name here.
    gCurrentProcName = "m001OpenControlFile";
    writeControlRecord();
  } catch (const RuntimeError& e) {
    recordError(e.Description, e.Number, e.Source.empty() ? "m001OpenControlFile" : e.Source);
  } catch (const std::bad_alloc&) {
    // Must stand ahead of the handler for std::exception, the base class of bad_alloc, or a lack
    // of memory would be reported as a file access error.
    recordError(outOfMemoryWhile("reading the control file \"" + gControlFilePath + "\"").Description,
                ErrorNumber::OutOfMemory, "m001OpenControlFile");
  } catch (const std::exception& e) {
    recordError(e.what(), ErrorNumber::PathFileAccess, "m001OpenControlFile");
  }
}

// Writes the record first and the side file second. A failure of the record reaches the caller,
// while a runtime error from the side file does not.
void writeControlRecord() {
  if (!gControlFile.isOpen())
    raiseError(ErrorNumber::BadFileName, "Bad file name or number", "writeControlRecord");
  gControlFile.writeRecord(encodeControlRecord(gControl));
  try {
    writeControlPathSideFile();
  } catch (const RuntimeError&) {
    // The record is written; a side file that cannot be only loses what the record cannot hold,
    // as before there was one, and the next write tries again.
  }
}

// After this writeControlRecord raises an error until the file is opened again.
void closeControlFile() { gControlFile.close(); }

bool controlFileIsOpen() { return gControlFile.isOpen(); }

// The stored key comes blank-padded from its fixed field and is trimmed before the comparison,
// which is exact and respects case. A blank key, or one the catalogue no longer has, gives
// "SelectCube", as does an empty catalogue.
std::string knownSVKeyOrSelectCube(std::string_view storedKey,
                                   std::span<const std::string> catalogueKeys) {
  std::string key = Trim(storedKey);
  for (const std::string& known : catalogueKeys)
    if (known == key) return key;
  return "SelectCube";
}
