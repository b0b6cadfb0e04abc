/*
 * Turns the open cube into tab-joined text rows for the content windows and takes their edits back
 * into gCube. Building a list changes nothing in the cube. A typed name or description first
 * passes through storedText; a refusal is returned before gCube is touched, otherwise the text is
 * stored and the part it belongs to saved. Units go through a working copy instead, which
 * m007StartUnitsEdit must size and fill before m007ApplyWorkingUnits reads it.
 */
#include "cube/cube_contents.h"

#include <initializer_list>
#include <utility>

#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/cube_texts.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"

int16_t gSelectedMeasure = 1;
int16_t gSelectedDimension = 1;
VbArray<std::string> gWorkingUnits;
int16_t gUnitsRepeat = 0;
int16_t gUnitsSelectedRow = 0;
std::string gUnitRepeatText;

namespace {
std::string joinCells(std::initializer_list<std::string> cells) {
  std::string row;
  bool first = true;
  for (const std::string& c : cells) {
    // The flag, not an empty row, tells the first cell: a row that begins with an empty cell still
    // gets its tab, so the later cells keep their columns.
    if (!first) row += '\t';
    row += c;
    first = false;
  }
  return row;
}

// Case-insensitive equality of `name` with any of names 1..count except `self`.
bool nameTaken(const VbArray<std::string>& names, int16_t count, int16_t self,
               const std::string& name) {
  const std::string wanted = UCase(name);
  for (int16_t i = 1; i <= count; ++i) {
    // An element's own name is passed over, so that it can be changed in letter case alone, as
    // from "Price" to "PRICE".
    if (i == self) continue;
    if (UCase(names(i)) == wanted) return true;
  }
  return false;
}

constexpr const char* kNameTaken = " This name is already being used";
constexpr const char* kNameMissing = " You must input a name";
}  // namespace

ContentList dimensionContentList(const CubeRecord& cube) {
  const int16_t D = cube.Header.DimensionCount;
  ContentList list;
  list.headers = {"", "Name", "No.Values", "Description"};
  list.labelColumns = {1};
  list.keptColumn = 2;
  // The count is also the last row's number, so no row number has more digits than this sample.
  list.numberSample = vbFormat(D, "##0");
  for (int16_t d = 1; d <= D; ++d)
    list.rows.push_back(joinCells({vbFormat(d, "##0"), cube.DimensionNames(d),
                                   vbFormat(cube.DimensionValueCounts(d), "###,##0"),
                                   cube.DimensionDescriptions(d)}));
  // Dimension d stands in row d - 1 counted from 0, so the original count is itself the first
  // added row: with 3 original dimensions of 5, dimension 4 is row 3.
  if (D > cube.Header.OriginalDimensionCount) list.firstTintedRow = cube.Header.OriginalDimensionCount;
  return list;
}

ContentList measureContentList(const CubeRecord& cube) {
  const int16_t M = cube.Header.MeasureCount;
  ContentList list;
  list.headers = {"", "Name", "Unit", "Minimum", "Maximum", "Description"};
  list.labelColumns = {1, 2};
  list.keptColumn = 4;
  list.numberSample = vbFormat(M, "##0");
  for (int16_t m = 1; m <= M; ++m) {
    std::string minimum, maximum;
    m001FormatNumber(cube.MeasureMinimums(m), minimum);
    m001FormatNumber(cube.MeasureMaximums(m), maximum);
    list.rows.push_back(joinCells({vbFormat(m, "##0"), cube.MeasureNames(m), cube.MeasureUnits(m),
                                   minimum, maximum, cube.MeasureDescriptions(m)}));
  }
  if (M > cube.Header.OriginalMeasureCount) list.firstTintedRow = cube.Header.OriginalMeasureCount;
  return list;
}

ContentList valueContentList(const CubeRecord& cube, int16_t d) {
  const int32_t V = cube.DimensionValueCounts(d);
  ContentList list;
  list.headers = {"", "Value", "No.Recs"};
  list.labelColumns = {1};
  list.keptColumn = 2;
  list.numberSample = vbFormat(V, "###,##0");
  // A negative count cast to size_t would ask for an enormous reserve; it is taken as 0, and the
  // loop then adds no row.
  list.rows.reserve(size_t(V > 0 ? V : 0));
  for (int32_t v = 1; v <= V; ++v)
    list.rows.push_back(joinCells({vbFormat(v, "###,##0"), cube.ValueLabels(v, d),
                                   vbFormat(cube.DimenRecordCounts(v, d), "###,##0")}));
  return list;
}

ContentList unitContentList(const CubeRecord& cube, const VbArray<std::string>& units) {
  const int16_t M = cube.Header.MeasureCount;
  ContentList list;
  list.headers = {"", "Name", "Unit"};
  list.labelColumns = {1};
  list.numberSample = vbFormat(M, "##0");
  // A measure outside the bounds of units gets an empty cell, so the list still has one row per
  // measure.
  for (int16_t m = 1; m <= M; ++m)
    list.rows.push_back(joinCells({vbFormat(m, "##0"), cube.MeasureNames(m),
                                   units.inRange(m) ? units(m) : std::string()}));
  return list;
}

std::string measureNameRefusal(const CubeRecord& cube, int16_t measure, const std::string& typed) {
  const StoredText checked = storedText(typed, kNameText);
  if (!checked.refusal.empty()) return checked.refusal;
  // The checks go by the text as it would be stored, not as typed: blanks alone are trimmed to
  // nothing and count as a missing name.
  const std::string& name = checked.text;
  if (name.empty()) return kNameMissing;
  if (nameTaken(cube.MeasureNames, cube.Header.MeasureCount, measure, name)) return kNameTaken;
  return "";
}

std::string dimensionNameRefusal(const CubeRecord& cube, int16_t dimension,
                                 const std::string& typed) {
  const StoredText checked = storedText(typed, kNameText);
  if (!checked.refusal.empty()) return checked.refusal;
  const std::string& name = checked.text;
  if (nameTaken(cube.DimensionNames, cube.Header.DimensionCount, dimension, name)) return kNameTaken;
  return "";
}

// Names are compared exactly, letter case included. With held A, B2, C and file A, B, C, choosing
// 2 finds no B2; the file's second name, B, is none of held's others, so the answer is 2. With
// held A, B, C and file A, C, choosing 2 meets C there, which is held's third, so the answer is 0.
int16_t elementWhereFileHolds(const VbArray<std::string>& held, int16_t heldCount, int16_t chosen,
                              const VbArray<std::string>& file, int16_t fileCount) {
  if (chosen < 1 || chosen > heldCount || !held.inRange(heldCount) || !file.inRange(fileCount)) return 0;
  for (int16_t e = 1; e <= fileCount; ++e)
    if (file(e) == held(chosen)) return e;
  if (chosen > fileCount) return 0;
  for (int16_t e = 1; e <= heldCount; ++e)
    if (e != chosen && held(e) == file(chosen)) return 0;
  return chosen;
}

void m007StoreCubeNotes(std::string notes) {
  gCurrentProcName = "m007StoreCubeNotes";
  gCube.Notes = std::move(notes);
  saveWholeCube();
}

std::string m007RenameMeasure(int16_t measure, const std::string& typed) {
  gCurrentProcName = "m007RenameMeasure";
  std::string refusal = measureNameRefusal(gCube, measure, typed);
  if (!refusal.empty()) return refusal;
  // Worked out again because the refusal check hands back only a message; the text stored is the
  // one that was checked.
  gCube.MeasureNames(measure) = storedText(typed, kNameText).text;
  saveCubeParts({CubePart::MeasureNames});
  return "";
}

std::string m007SetMeasureDescription(int16_t measure, const std::string& typed) {
  gCurrentProcName = "m007SetMeasureDescription";
  StoredText checked = storedText(typed, kDescriptionText);
  if (!checked.refusal.empty()) return checked.refusal;
  gCube.MeasureDescriptions(measure) = std::move(checked.text);
  saveCubeParts({CubePart::MeasureDescriptions});
  return "";
}

std::string m007RenameDimension(int16_t dimension, const std::string& typed) {
  gCurrentProcName = "m007RenameDimension";
  std::string refusal = dimensionNameRefusal(gCube, dimension, typed);
  if (!refusal.empty()) return refusal;
  gCube.DimensionNames(dimension) = storedText(typed, kNameText).text;
  saveCubeParts({CubePart::DimensionNames});
  return "";
}

std::string m007SetDimensionDescription(int16_t dimension, const std::string& typed) {
  gCurrentProcName = "m007SetDimensionDescription";
  StoredText checked = storedText(typed, kDescriptionText);
  if (!checked.refusal.empty()) return checked.refusal;
  gCube.DimensionDescriptions(dimension) = std::move(checked.text);
  saveCubeParts({CubePart::DimensionDescriptions});
  return "";
}

void m007ApplyWorkingUnits() {
  gCurrentProcName = "m007ApplyWorkingUnits";
  // Each unit is read without a range test, so the working copy must have been made for the
  // present measure count.
  for (int16_t m = 1; m <= measureCount(); ++m) gCube.MeasureUnits(m) = gWorkingUnits(m);
  saveCubeParts({CubePart::MeasureUnits});
}

void m007StartUnitsEdit() {
  // The lower bound 0 keeps a selected row of 0 a valid index into the working copy.
  gWorkingUnits.ReDim(0, measureCount());
  for (int16_t m = 1; m <= measureCount(); ++m) gWorkingUnits(m) = gCube.MeasureUnits(m);
  gUnitsRepeat = 0;
  gUnitsSelectedRow = 0;
  gUnitRepeatText.clear();
}
