#pragma once
// The control record: the user's working settings from one run to the next (current SV, main
// window placement, last folders and paths, the rectangle of every window slot). It is the one
// record of the control file, 13,986 bytes at byte 1, and lives in memory as gControl for the
// whole run (control_file.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/errors.h"

// A fixed array inside a record, indexed by the bounds the program uses (1 To 600), so no caller
// translates indexes. Plain data: zero when created, stored element Lower first.
template <typename T, int32_t Lower, int32_t Upper>
struct FixedArray {
  static_assert(Upper >= Lower);
  std::array<T, size_t(Upper - Lower + 1)> items{};

  static constexpr int32_t LBound() { return Lower; }
  static constexpr int32_t UBound() { return Upper; }
  static constexpr size_t size() { return size_t(Upper - Lower + 1); }
  T& operator()(int32_t i) { return items[offsetOf(i)]; }
  const T& operator()(int32_t i) const { return items[offsetOf(i)]; }
  T* data() { return items.data(); }
  const T* data() const { return items.data(); }
  void fill(const T& value) { items.fill(value); }

private:
  static size_t offsetOf(int32_t i) {
    if (i < Lower || i > Upper) raiseError(ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
    return size_t(i - Lower);
  }
};

constexpr int32_t kControlMagic = 0x218DF4F5;  // bytes F5 F4 8D 21: the program's own files
constexpr int16_t kControlVersionMajor = 3;
constexpr int16_t kControlVersionMinor = 3;
constexpr int16_t kControlBuild = 66;
constexpr size_t kControlRecordBytes = 13986;  // the record's size on disk

constexpr int32_t kWindowSlotCount = 600;  // slots 1..214 belong to W1..W214, 401..456 are roles
constexpr int32_t kFirstRoleSlot = 401;
constexpr int32_t kLastRoleSlot = 456;

// Lengths of the fixed text fields, in characters (= Windows-1252 bytes on disk).
constexpr int32_t kControlDateLength = 8;
constexpr int32_t kControlTimeLength = 6;
constexpr int32_t kControlSVNameLength = 40;
constexpr int32_t kControlPathLength = 300;

using SlotSingles = FixedArray<float, 1, kWindowSlotCount>;
using SlotIntegers = FixedArray<int16_t, 1, kWindowSlotCount>;

// Fields in file order. Text fields hold UTF-8 and are kept blank-padded to their lengths (a read
// gives them padded; writers pad with fixedLengthText); the file write cuts or pads them in any case.
struct ControlRecord {
  int32_t Magic = 0;                 // kControlMagic; anything else means "create the record anew"
  int16_t VersionMajor = 0;          // program version (3)
  int16_t VersionMinor = 0;          // program release (3)
  int16_t Build = 0;                 // program build (66)
  std::string CreationDate;          // 8 digits yyyymmdd of the record's creation
  std::string CreationTime;          // 6 digits hhmmss of the record's creation
  std::string CurrentSVName;         // 40 characters: key of the current SV, blank-padded
  int16_t MainWindowState = 0;       // 0 normal, 2 maximised (a minimised window is stored as 0)
  float MainWindowLeft = 0;          // twips, the normal (not maximised) rectangle
  float MainWindowTop = 0;           // twips
  float MainWindowWidth = 0;         // twips
  float MainWindowHeight = 0;        // twips
  std::string TextFolder;            // 300 characters: folder of the last text file, trailing "/"
  std::string TextFilePath;          // 300 characters: full path of the last text file
  std::string CubeFolder;            // 300 characters: folder of the current cube, trailing "/"
  std::string CubeFilePath;          // 300 characters: full path of the current cube; blank = none
  std::string MetafileFolder;        // 300 characters: folder of the last metafile written
  std::string MetafilePath;          // 300 characters: path of the last metafile written
  SlotSingles WindowLeft;            // twips, per window slot; 0 = never written
  SlotSingles WindowTop;             // twips, per window slot
  SlotSingles WindowWidth;           // twips, per slot; used for resizable windows only
  SlotSingles WindowHeight;          // twips, per slot; used for resizable windows only
  SlotIntegers SlotWindowNumber;     // role slots 401..456: the window the slot places; else 0
  SlotIntegers WindowHidden;         // 1 = closed with its close box, not shown again until docked
  int16_t Reserved1 = 0;             // kept as read
  int16_t Reserved2 = 0;             // kept as read
  float ActiveSubsetWindowLeft = 0;  // twips, W159 Active Subset and Brush (not slot 159)
  float ActiveSubsetWindowTop = 0;   // twips
  float ActiveSubsetWindowWidth = 0;   // twips
  float ActiveSubsetWindowHeight = 0;  // twips
  float SubsetDefinitionWindowLeft = 0;    // twips, W158 Subset Definition (not slot 158)
  float SubsetDefinitionWindowTop = 0;     // twips
  float SubsetDefinitionWindowWidth = 0;   // twips
  float SubsetDefinitionWindowHeight = 0;  // twips
  float DataAreaPalettesHeight = 0;     // twips, W54 Data Area Palettes
  float SunflowerPalettesHeight = 0;    // twips, W96 Sunflower Palettes
  float SeparationPalettesHeight = 0;   // twips, W97 Separation Palettes
  float BrushSymbolPalettesHeight = 0;  // twips, W102 Brush Symbol Palettes
  float UnivariatePalettesHeight = 0;   // twips, W78 Univariate Palettes
  float Reserved3 = 0;                  // kept as read (2715 in a new record)
  float Reserved4 = 0;                  // kept as read
  FixedArray<float, 1, 10> ReservedSingles;  // kept as read
};

// `text` cut or blank-padded to `length` characters, the in-memory form of a fixed text field.
std::string fixedLengthText(std::string_view text, int32_t length);

// A path for one of the record's six path fields in memory: blank-padded to 300 characters like
// a fixed text, but never cut, so that a longer path is still whole when the record is written
// (the record gets what fits; the control file's side entry keeps the rest).
std::string controlPathField(std::string_view path);

// Why `path` cannot be kept in a path field as it is, so that the next start would read back
// another path (" its path has a line break and ..."); "" when it can. The record holds a path of
// at most 300 bytes whose characters Windows-1252 has, the side entry any path without a line
// break. A path field that holds such a path is written blank: the program keeps it for the rest
// of the run, and the next start finds no path rather than another file.
std::string controlPathNotStoredReason(std::string_view path);

// The six path fields' side entries: for each field whose path the record cannot hold (longer
// than 300 bytes, or with characters Windows-1252 has not, which the record stores as "?") one
// line "Name=path" in UTF-8; "" when every path fits.
std::string controlPathSideText(const ControlRecord& record);
// Each side entry puts its whole path back into its field, but only while the field still holds
// what the record made of that path: a record written since by a program that knows no side
// entry wins.
void restoreControlPathsFromSideText(ControlRecord& record, std::string_view text);
