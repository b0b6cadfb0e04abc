#pragma once
// Subset definitions: the packed value list of atomic subsets and the names a subset is shown by.
//
// Packed value list: for every value its length in characters as four digits ("0000"), then all
// values run together; [M, F] packs to "00010001MF". The value count is not in the text: it is
// SubsetRecord.AtomicValueCount.

#include <cstdint>
#include <string>

#include "cube/cube_record.h"
#include "platform/runtime/vb_array.h"

extern std::string gPackedValueString;     // the packed list being built or read
extern int32_t gSubsetValueCount;          // values in gSubsetValues
extern VbArray<std::string> gSubsetValues; // 1..gSubsetValueCount, the unpacked values

// Longest value the four-digit length field can hold.
constexpr int32_t kMaxSubsetValueLength = 9999;

// gPackedValueString from gSubsetValueCount and gSubsetValues. A value longer than 9999
// characters raises error 6 "Overflow": its length would not fit the field and would corrupt the
// list, so it is refused before anything is stored.
void m012PackSubsetValueString();
// gSubsetValues from gPackedValueString and gSubsetValueCount; with a count of 0 nothing changes.
void m012UnPackSubsetValueString();

// "S-" (kinds 0, 1, 2), "X-", "XY-", "XYZ-" (regions by type), "INDEX-" (index sets), else "".
std::string m031GetSubsetPrefix(const SubsetRecord& subset);
// "Universal Subset" for Id 1, else prefix, Id formatted "###0" and a closing double quote.
std::string m031GetSubsetDisplayName(const SubsetRecord& subset);
