/*
 * Holds the working side of the palette libraries, where each kind has an in-memory state and a
 * matching library in gPalettes that must stay equal. Add and delete run through changeLibrary,
 * which edits both copies, writes the file and rolls both back if the write throws. Finding,
 * taking and undoing work on the current palette of a kind. Finding only returns a number; of the
 * functions here only the undo restore assigns gSelectedPalette, so callers store the rest. The
 * scroll conversions read the shared geometry, so setPaletteListGeometry and the visible height
 * must come first.
 */
#include "brushing/palette_library.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "brushing/brush_symbol_settings.h"
#include "brushing/colour_codes.h"
#include "brushing/default_palettes.h"
#include "brushing/palettes_file.h"
#include "shell/error_state.h"

int16_t gSelectedPalette = -1;
int16_t gUndoSelectedPalette = -1;
float gPaletteListHeight = 0;
float gPaletteListPictureHeight = 0;
float gPaletteListAreaHeight = 0;
float gPaletteListTop = 0;

namespace {

// A kind's library inside gPalettes.
struct FileLibraryOfKind {
  // References into gPalettes, so an assignment through this struct, the rollback included,
  // changes the record that gets written.
  int16_t& count;
  VbArray2<int16_t>& codes;
  VbArray2<int32_t>& colours;
};

// Univariate leaves the switch and is returned below it, so that each path returns a value. A new
// kind without its own case here and in paletteKindState would silently work on the univariate
// library.
FileLibraryOfKind fileLibrary(PaletteKind kind) {
  PalettesRecord& p = gPalettes;
  switch (kind) {
    case PaletteKind::BrushSymbol: return {p.BrushSymbolCount, p.BrushSymbolCodes, p.BrushSymbolColours};
    case PaletteKind::Separation: return {p.SeparationCount, p.SeparationCodes, p.SeparationColours};
    case PaletteKind::DataArea: return {p.DataAreaCount, p.DataAreaCodes, p.DataAreaColours};
    case PaletteKind::Sunflower: return {p.SunflowerCount, p.SunflowerCodes, p.SunflowerColours};
    case PaletteKind::Univariate: break;
  }
  return {p.UnivariateCount, p.UnivariateCodes, p.UnivariateColours};
}

// Runs a library change; a failed write of the palettes file puts the kind's library and
// gPalettes back, so that the next start does not show what this run's windows no longer show.
template <class Change>
void changeLibrary(PaletteKind kind, Change&& change) {
  // The copies are taken before the change runs and cover whole arrays, because a delete can shift
  // nearly all rows. State and record are kept apart since their sunflower arrays differ in size.
  PaletteKindState& state = paletteKindState(kind);
  const int16_t oldCount = state.LibraryCount;
  const VbArray2<int16_t> oldCodes = state.LibraryCodes;
  const VbArray2<int32_t> oldColours = state.LibraryColours;
  FileLibraryOfKind file = fileLibrary(kind);
  const int16_t oldFileCount = file.count;
  const VbArray2<int16_t> oldFileCodes = file.codes;
  const VbArray2<int32_t> oldFileColours = file.colours;
  change(state, file);
  // By now both copies in memory are changed. Whatever the write throws is passed on after the
  // rollback, so the caller still learns of the failure.
  try {
    writePalettesFile();
  } catch (...) {
    state.LibraryCount = oldCount;
    state.LibraryCodes = oldCodes;
    state.LibraryColours = oldColours;
    file.count = oldFileCount;
    file.codes = oldFileCodes;
    file.colours = oldFileColours;
    throw;
  }
}

// The code is stored as given even when its colour falls back to the default, so findPalette still
// compares the original code.
void setCurrent(PaletteKindState& state, int32_t slot, int16_t code) {
  state.CurrentCodes(slot) = code;
  // A code from a damaged cube that names no cell shows as the kind's default colour of the slot
  // rather than keeping the window from opening.
  state.CurrentColours(slot) = paletteColourOr(code, state.DefaultCodes(slot));
}

}  // namespace

PaletteKindState& paletteKindState(PaletteKind kind) {
  switch (kind) {
    case PaletteKind::BrushSymbol: return gBrushSymbolPalettes;
    case PaletteKind::Separation: return gSeparationPalettes;
    case PaletteKind::DataArea: return gDataAreaPalettes;
    case PaletteKind::Sunflower: return gSunflowerPalettes;
    case PaletteKind::Univariate: break;
  }
  return gUnivariatePalettes;
}

// The library is searched before the default, so a library palette equal to the default gives its
// own number and not 0. If palettes 2 and 5 are both equal to the current one, the result is 2.
// With an empty library only the default is compared.
int16_t findPalette(PaletteKind kind) {
  const PaletteKindState& state = paletteKindState(kind);
  const int32_t slots = state.Slots();
  for (int32_t p = 1; p <= state.LibraryCount; ++p) {
    bool same = true;
    for (int32_t s = 1; s <= slots && same; ++s) same = state.LibraryCodes(p, s) == state.CurrentCodes(s);
    if (same) return int16_t(p);
  }
  for (int32_t s = 1; s <= slots; ++s)
    if (state.DefaultCodes(s) != state.CurrentCodes(s)) return -1;
  return 0;
}

// A negative n also takes the default. An n of 1 or more must not exceed LibraryCount, as rows
// above it hold no palette. Colours are copied as stored, without a new lookup.
void takePalette(PaletteKind kind, int16_t n) {
  PaletteKindState& state = paletteKindState(kind);
  for (int32_t s = 1; s <= state.Slots(); ++s) {
    if (n >= 1) {
      state.CurrentCodes(s) = state.LibraryCodes(n, s);
      state.CurrentColours(s) = state.LibraryColours(n, s);
    } else {
      state.CurrentCodes(s) = state.DefaultCodes(s);
      state.CurrentColours(s) = state.DefaultColours(s);
    }
  }
}

// Must run before the current palette is overwritten. The undo arrays belong to the kind but the
// kept number is shared by all kinds, so keep and restore have to be paired for the same kind.
void keepUndoPalette(PaletteKind kind) {
  PaletteKindState& state = paletteKindState(kind);
  gUndoSelectedPalette = gSelectedPalette;
  state.UndoCodes = state.CurrentCodes;
  state.UndoColours = state.CurrentColours;
}

void restoreUndoPalette(PaletteKind kind) {
  PaletteKindState& state = paletteKindState(kind);
  state.CurrentCodes = state.UndoCodes;
  state.CurrentColours = state.UndoColours;
  gSelectedPalette = gUndoSelectedPalette;
}

void addCurrentPalette(PaletteKind kind) {
  changeLibrary(kind, [](PaletteKindState& state, FileLibraryOfKind& file) {
    // With 4 palettes the new one goes to row 5; with 100 the minimum of 101 and 100 keeps row
    // 100, which is then overwritten.
    state.LibraryCount = int16_t(std::min<int32_t>(state.LibraryCount + 1, state.Capacity()));
    const int16_t row = state.LibraryCount;
    for (int32_t s = 1; s <= state.Slots(); ++s) {
      state.LibraryCodes(row, s) = state.CurrentCodes(s);
      state.LibraryColours(row, s) = state.CurrentColours(s);
      file.codes(row, s) = state.CurrentCodes(s);
      file.colours(row, s) = state.CurrentColours(s);
    }
    file.count = state.LibraryCount;
  });
}

void deleteLibraryPalette(PaletteKind kind, int16_t index) {
  const PaletteKindState& current = paletteKindState(kind);
  // Only a listed palette can be deleted; anything else would shift rows that are not shown.
  if (index < 1 || index > current.LibraryCount) return;
  changeLibrary(kind, [index](PaletteKindState& state, FileLibraryOfKind& file) {
    // Rows move in ascending order, so each is read before it is overwritten. Deleting 2 of 4
    // copies row 3 to 2 and row 4 to 3, and the count becomes 3; old row 4 stays behind, outside
    // the count. Deleting the last palette moves nothing.
    for (int32_t i = index; i <= state.LibraryCount - 1; ++i) {
      for (int32_t s = 1; s <= state.Slots(); ++s) {
        state.LibraryCodes(i, s) = state.LibraryCodes(i + 1, s);
        state.LibraryColours(i, s) = state.LibraryColours(i + 1, s);
        file.codes(i, s) = file.codes(i + 1, s);
        file.colours(i, s) = file.colours(i + 1, s);
      }
    }
    state.LibraryCount = int16_t(state.LibraryCount - 1);
    file.count = int16_t(file.count - 1);
  });
}

// 0 takes the second form, so the default palette reads as #0.
std::string paletteLibraryMessage(int16_t selected) {
  if (selected < 0) return " Current Palette is Not in Library";
  return " Current Palette is #" + std::to_string(selected) + " in Library";
}

// The extra row is the default palette, so an empty library still gives 255. Four palettes give 5
// x 255 = 1275 and a picture height of 1335; a full library gives 25755.
void setPaletteListGeometry(PaletteKind kind) {
  // At most 101 rows of 255 twips: within the 16 bits the picture's height is given in.
  const int16_t height = int16_t((paletteKindState(kind).LibraryCount + 1) * int16_t(kPaletteRowHeight));
  gPaletteListHeight = height;
  gPaletteListPictureHeight = gPaletteListHeight + 60;
}

// The result is 0 or less as long as the picture is at least as high as the visible area. With an
// area of 1355 and a picture of 2355, value 32767 gives -1000.
float paletteListTopForValue(int32_t value) {
  return (gPaletteListAreaHeight - gPaletteListPictureHeight) / float(kPaletteScrollMax) * float(value);
}

// Inverse of paletteListTopForValue. With a difference of -1000 and a top of -250 the value is
// 8191.75, rounded to 8192. Equal heights leave nothing to scroll and would divide by zero, hence
// the 0.
int32_t paletteScrollValueForTop() {
  const float d = gPaletteListAreaHeight - gPaletteListPictureHeight;
  float v = d == 0 ? 0.0f : float(kPaletteScrollMax) * gPaletteListTop / d;
  if (!(v >= 0)) v = 0;  // also a value that is not a number
  // A grown visible area can leave the old top beyond the new range: top -250 with a difference of
  // -200 gives 40958.75, held at 32767.
  if (v > float(kPaletteScrollMax)) v = float(kPaletteScrollMax);
  return int32_t(std::nearbyint(v));  // halves to even, the default rounding mode
}

void m018FindBrushPalette(int16_t& result) { result = findPalette(PaletteKind::BrushSymbol); }
void m018FindSeparationPalette(int16_t& result) { result = findPalette(PaletteKind::Separation); }
void m018FindDataAreaPalette(int16_t& result) { result = findPalette(PaletteKind::DataArea); }
void m018FindSunflowerPalette(int16_t& result) { result = findPalette(PaletteKind::Sunflower); }
void m018FindUnivariatePalette(int16_t& result) { result = findPalette(PaletteKind::Univariate); }

// Each delete wrapper sets gCurrentProcName before the work, so its name is in place when the file
// write starts.
void m018DeleteBrushSymbolPalette(const int16_t& index) {
  gCurrentProcName = "m018DeleteBrushSymbolPalette";
  deleteLibraryPalette(PaletteKind::BrushSymbol, index);
}
void m018DeleteSeparationPalette(const int16_t& index) {
  gCurrentProcName = "m018DeleteSeparationPalette";
  deleteLibraryPalette(PaletteKind::Separation, index);
}
void m018DeleteDataAreaPalette(const int16_t& index) {
  gCurrentProcName = "m018DeleteDataAreaPalette";
  deleteLibraryPalette(PaletteKind::DataArea, index);
}
void m018DeleteSunflowerPalette(const int16_t& index) {
  gCurrentProcName = "m018DeleteSunflowerPalette";
  deleteLibraryPalette(PaletteKind::Sunflower, index);
}
void m018DeleteUnivariatePalette(const int16_t& index) {
  gCurrentProcName = "m018DeleteUnivariatePalette";
  deleteLibraryPalette(PaletteKind::Univariate, index);
}

// Only the current palette changes; findPalette has to run afterwards to learn where it stands.
void m018SetBrushColours() {
  gCurrentProcName = "m018SetBrushColours";
  const BrushSymbolBlock& brush = brushSymbolSettings();
  setCurrent(gBrushSymbolPalettes, 1, brush.BrushDataColour);
  setCurrent(gBrushSymbolPalettes, 2, brush.BrushInsideColour);
  setCurrent(gBrushSymbolPalettes, 3, brush.BrushBorderColour);
}

void setCurrentPaletteCode(PaletteKind kind, int32_t slot, int16_t code) {
  setCurrent(paletteKindState(kind), slot, code);
}
