#pragma once
// The palettes file's one record: a head and seven palette libraries (five kinds and two reserved
// ones), and the palette state that each kind keeps in memory beside its library.
//
// A library of P rows and S slots keeps codes and colours as (palette 1..P, slot 1..S) arrays,
// the palette index varying fastest, exactly as the file stores them.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

class RecordReader;
class RecordWriter;

constexpr int32_t kPalettesSignature = 0x218DF4F5;
constexpr uint64_t kPalettesRecordBytes = 34838;

// Slots of each kind, in their fixed order.
constexpr int32_t kBrushSymbolSlots = 3;  // Data, Inside, Border
constexpr int32_t kSeparationSlots = 9;   // separation colours 1 to 8, then Others
constexpr int32_t kDataAreaSlots = 6;     // Data, Border, Back, Margin, Fore, Edge
constexpr int32_t kSunflowerSlots = 11;   // Deg 1..5 Back, Deg 1..5 Petal, Bin Edge
constexpr int32_t kUnivariateSlots = 9;   // Data .. Edge, Odd Bars, Even Bars, Median
constexpr int32_t kReservedASlots = 6;
constexpr int32_t kReservedBSlots = 3;

// Rows the file has room for in each library.
constexpr int32_t kLibraryFileRows = 100;
constexpr int32_t kSunflowerFileRows = 200;

// Palettes a library holds in memory. The sunflower library keeps the same 100 as the others
// although the file has room for 200: the library list is drawn for 100 rows, and Add, Delete and
// the start-up load all stay within this number.
constexpr int32_t kLibraryCapacity = 100;
constexpr int32_t kSunflowerLibraryCapacity = 100;

struct PalettesRecord {
  int32_t Magic = 0;              // kPalettesSignature in a valid file
  int16_t VersionMajor = 0;       // 3
  int16_t VersionMinor = 0;       // 3
  int16_t Build = 0;              // 66
  std::string CreationDate;       // 8 ANSI characters, yyyymmdd
  std::string CreationTime;       // 6 ANSI characters, hhmmss
  int16_t BrushSymbolCount = 0;   // palettes in the brush symbol library
  VbArray2<int16_t> BrushSymbolCodes{1, kLibraryFileRows, 1, kBrushSymbolSlots};
  VbArray2<int32_t> BrushSymbolColours{1, kLibraryFileRows, 1, kBrushSymbolSlots};
  int16_t SeparationCount = 0;
  VbArray2<int16_t> SeparationCodes{1, kLibraryFileRows, 1, kSeparationSlots};
  VbArray2<int32_t> SeparationColours{1, kLibraryFileRows, 1, kSeparationSlots};
  int16_t DataAreaCount = 0;
  VbArray2<int16_t> DataAreaCodes{1, kLibraryFileRows, 1, kDataAreaSlots};
  VbArray2<int32_t> DataAreaColours{1, kLibraryFileRows, 1, kDataAreaSlots};
  int16_t SunflowerCount = 0;
  VbArray2<int16_t> SunflowerCodes{1, kSunflowerFileRows, 1, kSunflowerSlots};
  VbArray2<int32_t> SunflowerColours{1, kSunflowerFileRows, 1, kSunflowerSlots};
  int16_t UnivariateCount = 0;
  VbArray2<int16_t> UnivariateCodes{1, kLibraryFileRows, 1, kUnivariateSlots};
  VbArray2<int32_t> UnivariateColours{1, kLibraryFileRows, 1, kUnivariateSlots};
  int16_t ReservedACount = 0;     // never read; 0 in a new file
  VbArray2<int16_t> ReservedACodes{1, kLibraryFileRows, 1, kReservedASlots};
  VbArray2<int32_t> ReservedAColours{1, kLibraryFileRows, 1, kReservedASlots};
  int16_t ReservedBCount = 0;     // never read; 0 in a new file
  VbArray2<int16_t> ReservedBCodes{1, kLibraryFileRows, 1, kReservedBSlots};
  VbArray2<int32_t> ReservedBColours{1, kLibraryFileRows, 1, kReservedBSlots};
};

// The record in file order: kPalettesRecordBytes bytes.
void writePalettesRecord(RecordWriter& writer, const PalettesRecord& record);
// Reads a whole record; a record shorter than kPalettesRecordBytes raises DamagedRecordError.
// The counts are taken as stored.
void readPalettesRecord(RecordReader& reader, PalettesRecord& record);

// One palette kind in memory: its built-in default, its library (the copy of the kind's library in
// the palettes record), and the current and undo palettes of its library window.
struct PaletteKindState {
  PaletteKindState(int32_t slotCount, int32_t capacity)
      : DefaultCodes(1, slotCount), DefaultColours(1, slotCount), CurrentCodes(1, slotCount),
        CurrentColours(1, slotCount), UndoCodes(1, slotCount), UndoColours(1, slotCount),
        LibraryCodes(1, capacity, 1, slotCount), LibraryColours(1, capacity, 1, slotCount) {}

  int32_t Slots() const { return int32_t(DefaultCodes.Count()); }
  int32_t Capacity() const { return int32_t(LibraryCodes.Count(1)); }

  VbArray<int16_t> DefaultCodes;      // the kind's built-in palette, number 0 of every list
  VbArray<int32_t> DefaultColours;
  int16_t LibraryCount = 0;           // palettes in the library, 0..Capacity()
  VbArray<int16_t> CurrentCodes;      // the palette the library window shows and applies
  VbArray<int32_t> CurrentColours;
  VbArray<int16_t> UndoCodes;         // the current palette before a pick replaced it
  VbArray<int32_t> UndoColours;
  VbArray2<int16_t> LibraryCodes;     // (palette 1..Capacity(), slot); rows above LibraryCount unused
  VbArray2<int32_t> LibraryColours;
};
