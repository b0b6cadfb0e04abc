#pragma once
// Writing the records of a subset to a new tab-separated text file: the header of field names and
// one line per record of the list, in the columns chosen for the record data window.
//
// Format: Windows-1252, CR LF after every line (the last one too). Each chosen dimension gives
// its value label (empty when missing, "=i" when invalid) and a tab; the chosen measures follow,
// separated by single tabs: the single's default text, "=i" for invalid, empty for missing. With
// no measure chosen every line ends with a tab. A tab or line break inside a name or label would
// break the columns or the lines, so each becomes a blank.

#include <string>

#include "platform/runtime/vb_array.h"

extern std::string gExtractFilePath;
extern std::string gExtractHeaderLine;
extern VbArray<std::string> gExtractLines;  // 1..gActiveRecordCount, in list order

// gExtractHeaderLine and gExtractLines from the record list and the chosen columns.
void m013BuildExtractLines();
// Writes the header and the data lines to a new file at the path; an existing file is replaced
// only once the new one is complete.
void m013WriteTextFile(const std::string& path);

// The name check behind the Verify button: the path is folder, name and ".txt" (added in every
// case). Returns the refusal shown in the message bar, or "" with `path` set when accepted.
std::string checkExtractFileName(const std::string& folder, const std::string& name,
                                 std::string& path);
