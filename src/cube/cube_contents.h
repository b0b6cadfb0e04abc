#pragma once
// The content lists of the open cube (dimensions, measures, values, units) and the edits the
// content windows make to names, descriptions and units. The lists are computed here as texts;
// a window measures the texts in its own font and sets its list control from them.
//
// Every confirmed edit is written at once with a whole-record write: names and descriptions lie
// after the header and change length, so a header rewrite cannot carry them.

#include <cstdint>
#include <string>
#include <vector>

#include "cube/cube_record.h"
#include "platform/runtime/vb_array.h"

extern int16_t gSelectedMeasure;    // measure chosen in W8, 1..M; 1 when a cube is chosen
extern int16_t gSelectedDimension;  // dimension chosen in W9, 1..D; W10 lists its values
// W57's working copy of the units: element m belongs to measure m, element 0 to no measure (a
// unit typed before any measure is chosen lands there and changes nothing).
extern VbArray<std::string> gWorkingUnits;
extern int16_t gUnitsRepeat;        // 1 while W57's Repeat box is ticked
extern int16_t gUnitsSelectedRow;   // measure chosen in W57's list, 0 = none
extern std::string gUnitRepeatText; // the unit Repeat gives to every clicked measure

// A list as the content windows show it. Column widths follow the texts: a text column is as
// wide as its bold header or its widest cell, plus 120 twips; the row-number column is 60 twips
// wider than numberSample; a column with a fixed width keeps it.
struct ContentList {
  std::vector<std::string> headers;    // one per column, "" for none
  std::vector<std::string> rows;       // cells joined by TAB
  int numberColumn = 0;                // column of the row numbers, -1 for none
  std::string numberSample;            // the widest row number as shown (the count)
  std::vector<int> fixedWidths;        // twips per column, 0 = measured; may be shorter
  std::vector<int32_t> columnColours;  // bold text colour per column, -1 = none; may be shorter
  int32_t firstTintedRow = -1;         // rows from this one on (0-based) are tinted, -1 = none
  // Name and label columns: a text longer than the name bound is cut (whole as its tip). With a
  // keptColumn (a count or value) they also give way to it where the list is too narrow for
  // both, so that the count stays in sight.
  std::vector<int> labelColumns;
  int keptColumn = -1;
};

// Back colour of the rows of added dimensions and defined measures (light yellow).
constexpr int32_t kAddedRowColour = 0xC0FFFF;

// Number, name, value count, description; rows of dimensions added after building are tinted.
ContentList dimensionContentList(const CubeRecord& cube);
// Number, name, unit, minimum, maximum, description; rows of defined measures are tinted.
ContentList measureContentList(const CubeRecord& cube);
// Number, value label, record count of dimension d, in value-number order.
ContentList valueContentList(const CubeRecord& cube, int16_t d);
// Number, measure name, working unit (units 1..M).
ContentList unitContentList(const CubeRecord& cube, const VbArray<std::string>& units);

// The refusal of a new measure name (typed, untrimmed), or "" when it may be stored: a name the
// cube cannot hold (kNameText), an empty name, or one that another measure has in any letter
// case, is refused.
std::string measureNameRefusal(const CubeRecord& cube, int16_t measure, const std::string& typed);
// The same for a dimension; besides a name the cube cannot hold, only a name another dimension
// has is refused (an empty name is accepted while no other dimension is unnamed).
std::string dimensionNameRefusal(const CubeRecord& cube, int16_t dimension,
                                 const std::string& typed);

// Where `file` holds element `chosen` of `held` (names 1..heldCount and 1..fileCount, of measures
// or dimensions): the element of the same name, or else, a rename of it waiting to be stored, the
// one of the same number where that one's name is none of held's others; 0 where the file holds
// it in neither way.
int16_t elementWhereFileHolds(const VbArray<std::string>& held, int16_t heldCount, int16_t chosen,
                              const VbArray<std::string>& file, int16_t fileCount);

// The confirmed edits of the content windows: each stores the text as its rule keeps it (trimmed,
// tabs as blanks: cube_texts.h) in gCube and writes it. A refused edit returns its message and
// changes nothing.
std::string m007RenameMeasure(int16_t measure, const std::string& typed);
// The cube's notes, checked already (W16), stored: the whole record is written, the notes lying
// after the header and changing length.
void m007StoreCubeNotes(std::string notes);
std::string m007SetMeasureDescription(int16_t measure, const std::string& typed);
std::string m007RenameDimension(int16_t dimension, const std::string& typed);
std::string m007SetDimensionDescription(int16_t dimension, const std::string& typed);
// W57's Apply: units 1..M from the working copy into the cube, then the whole-cube write.
void m007ApplyWorkingUnits();
// W8's Units button: a fresh working copy of the units, Repeat off, no measure chosen.
void m007StartUnitsEdit();
