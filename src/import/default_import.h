#pragma once
// The whole road from a delimited text file to a cube record with the program's defaults, as a
// user who accepts every proposal would take it: the delimiter guessed from the header, quotes
// kept unless asked otherwise, the guessed types, every variable chosen, each type's default of dimension and
// measure. The make-cube tool builds the sample cube this way.

#include <cstdint>
#include <string>
#include <vector>

#include "import/date_order.h"
#include "import/line_one.h"
#include "import/value_notes.h"

// Reads and builds; on success gCube holds the new cube (nothing is written) and the status is
// 0, else 1 with the message the user would have seen. `dimensions` names variables (as W4
// shows their names) that become dimensions besides those whose type makes them one, as Dimen?
// YES in W7 would: a Numeric variable named there stays a measure too. A name matches a
// variable's name without regard to letter case or to the double quotes that enclose it in the
// header ("PCTCHRT" finds a header that writes it in quotes, with "Remove Quotes" or without);
// a name that is, quotes aside, exactly the name a variable was given picks that variable ("g" the
// first of two columns headed "g", "g (2)" the second); a name that no variable has refuses the
// build, naming those it has, and so does another name that the header writes for several
// columns, naming them. Afterwards
// gSampleUnstorableTextCount says how many distinct texts of the sample keep characters as codes,
// and importReadNotes() what was not read as it stands (the names made among it, and each text
// column's values kept as codes, counted as W4 counts them).
// `removeQuotes` ticks "Remove Quotes": quoted fields lose their enclosing quotes.
// `delimiterChoice` (0 Comma, 1 Semicolon, 2 Tab, 3 Pipe) is the delimiter W3's buttons choose;
// -1 takes the guess from the file's lines. `lineOne` is the user's say over line 1 (W3's box
// "Line 1 holds the column names"; the tool's --header and --no-header), Judged for none.
// `dateOrders` is the user's say over the order of Date columns' dates (the tool's --date-order
// NAME=ymd|dmy|mdy, W4's order options), named as `dimensions` are: a name that no variable has,
// that several columns share, or that names a column not read as dates refuses the build.
// `missing` is the user's say over the missing marks (W3's box "Missing marks"; --missing).
struct DateOrderSaid {
  std::string name;
  DateOrder order = DateOrder::MonthFirst;
};
int16_t buildCubeWithDefaults(const std::string& textPath, std::string& message,
                              const std::vector<std::string>& dimensions = {}, bool removeQuotes = false,
                              int16_t delimiterChoice = -1, LineOneChoice lineOne = LineOneChoice::Judged,
                              const std::vector<DateOrderSaid>& dateOrders = {}, const MissingMarksChoice& missing = {});

// buildCubeWithDefaults, then the cube written whole to `cubePath` (atomically: a failed write
// leaves no half file), or where the link `cubePath` leads (the link stays). Status 0, or 1 with
// the message; a link that leads nowhere is refused before the text file is read.
int16_t makeCubeFileWithDefaults(const std::string& textPath, const std::string& cubePath,
                                 std::string& message,
                                 const std::vector<std::string>& dimensions = {},
                                 bool removeQuotes = false, int16_t delimiterChoice = -1,
                                 LineOneChoice lineOne = LineOneChoice::Judged,
                                 const std::vector<DateOrderSaid>& dateOrders = {},
                                 const MissingMarksChoice& missing = {});
// The delimiter choice of a name of the tool's --delimiter ("comma", "semicolon", "tab", "pipe",
// any letter case), -1 for another.
int16_t delimiterChoiceNamed(const std::string& name);

// The refusal of a dimension name that no variable of the file has, with the names it has. Where
// the file's line 1 reads as its first record (`firstLine`), the names are the ones made for its
// columns, and the refusal says why, and which column a value of that record given as a name is in.
std::string noVariableNamedMessage(const std::string& name, const std::vector<std::string>& names,
                                   const FirstLineReading& firstLine = {});

// A column of the header line, and the name its variable has.
struct ColumnNamed {
  int16_t column = 0;  // 1-based
  std::string name;
};
// The refusal of a dimension name that the header writes for several columns (in letter case or
// quotes): each of them with the name its variable has, by which the user can give the one meant.
std::string manyColumnsNamedMessage(const std::string& name, const std::vector<ColumnNamed>& columns);
