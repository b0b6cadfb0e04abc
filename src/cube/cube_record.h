#pragma once
// The whole cube as it is in memory and in its file: the header, the notes and 36 dynamic arrays,
// written in this order without gaps. Every array of the cube has lower bound 1; the first index
// varies fastest, so a measure's values for all records are one contiguous run.
//
// The element records are packed on disk; in memory they are ordinary structs, and each one's
// disk size is pinned by a static_assert over its fields.

#include <cmath>
#include <cstdint>
#include <string>

#include "cube/cube_header_record.h"
#include "cube/header_array.h"
#include "platform/runtime/vb_array.h"

// Separation settings of one dimension: the chosen values and their colours.
struct SeparationRecord {
  int16_t ValueCount = 0;                 // separation values in use, 0 = not separated, at most 9
  int16_t SelectedSlot = 0;               // separation value drawn on top or shown alone
  HeaderArray<int32_t, 9> ValueNumbers;   // value numbers of separation values 1..9
  HeaderArray<int16_t, 9> ColourCodes;    // colour codes of values 1..8 and of Others (9)

  static constexpr size_t kDiskBytes = 58;
  friend bool operator==(const SeparationRecord&, const SeparationRecord&) = default;
};
static_assert(sizeof(SeparationRecord::ValueCount) + sizeof(SeparationRecord::SelectedSlot) +
                  decltype(SeparationRecord::ValueNumbers)::diskBytes() +
                  decltype(SeparationRecord::ColourCodes)::diskBytes() ==
              SeparationRecord::kDiskBytes);

// Separation Array layout of one dimension.
struct SepArrayRecord {
  int16_t LayoutChoice = 0;               // chosen grid layout for the cell count
  int16_t Rows = 0;                       // grid rows
  int16_t Columns = 0;                    // grid columns
  int16_t CellCount = 0;                  // cells 1..36, 0 = not yet set
  HeaderArray<int32_t, 36> CellValues;    // value number shown in each cell

  static constexpr size_t kDiskBytes = 152;
  friend bool operator==(const SepArrayRecord&, const SepArrayRecord&) = default;
};
static_assert(4 * sizeof(int16_t) + decltype(SepArrayRecord::CellValues)::diskBytes() ==
              SepArrayRecord::kDiskBytes);

// Q Separation Array layout of one dimension: a SepArrayRecord plus the cells' record counts.
struct UniArrayRecord {
  int16_t LayoutChoice = 0;
  int16_t Rows = 0;
  int16_t Columns = 0;
  int16_t CellCount = 0;                        // cells 1..36, 0 = not yet set
  HeaderArray<int32_t, 36> CellValues;          // value number shown in each cell
  HeaderArray<int32_t, 36> CellRecordCounts;    // records of each cell's value in the active
                                                // subset when the cells were chosen

  static constexpr size_t kDiskBytes = 296;
  friend bool operator==(const UniArrayRecord&, const UniArrayRecord&) = default;
};
static_assert(4 * sizeof(int16_t) + decltype(UniArrayRecord::CellValues)::diskBytes() +
                  decltype(UniArrayRecord::CellRecordCounts)::diskBytes() ==
              UniArrayRecord::kDiskBytes);

// Z-slice array settings of one measure.
struct SliceArrayRecord {
  int16_t LayoutChoice = 0;               // chosen grid layout
  int16_t Rows = 0;
  int16_t Columns = 0;
  int16_t SliceMode = 0;                  // 0 equal-width Z intervals, 1 same-count intervals
  int16_t SliceCount = 0;                 // Z intervals, at most 100
  int16_t CellCount = 0;                  // cells 1..36
  HeaderArray<int16_t, 36> CellSlices;    // slice shown in each cell

  static constexpr size_t kDiskBytes = 84;
  friend bool operator==(const SliceArrayRecord&, const SliceArrayRecord&) = default;
};
static_assert(6 * sizeof(int16_t) + decltype(SliceArrayRecord::CellSlices)::diskBytes() ==
              SliceArrayRecord::kDiskBytes);

// The grid shape of a Separation Array, Q Separation Array or slice array record: the layout
// chosen among those offered for its cells, and that layout's rows and columns.
template <class ArrayRecord>
void setArrayRecordShape(ArrayRecord& record, int16_t choice, int16_t rows, int16_t columns) {
  record.LayoutChoice = choice;
  record.Rows = rows;
  record.Columns = columns;
}

// One subset definition. Only the fields of its kind are used; the others stay 0.
struct SubsetRecord {
  int16_t Id = 0;                 // identifier, 1 = Universal Subset
  int16_t Kind = 0;               // 0 universal, 1 atomic, 2 boolean, 3 region, 4 index set
  int32_t RecordCount = 0;        // records in the subset when it was built
  int16_t AtomicClass = 0;        // 1 predicate on a dimension, 2 on a measure
  int16_t AtomicDimension = 0;    // dimension number, 0 for a measure predicate
  int16_t AtomicMeasure = 0;      // measure number, 0 for a dimension predicate
  int16_t AtomicOperator = 0;     // 0 IN, 1 BETWEEN (inclusive), 2 LESS THAN, 3 GREATER THAN
  int16_t AtomicNot = 0;          // 1 = negated
  int32_t AtomicValueCount = 0;   // values packed in the subset's value string
  int16_t BooleanLeft = 0;        // first operand, a subset number
  int16_t BooleanRight = 0;       // second operand, a subset number
  int16_t BooleanOperator = 0;    // 0 AND, 1 OR
  int16_t BooleanNot = 0;         // 1 = NOT of the combination
  int16_t RegionType = 0;         // 1 X interval, 2 XY rectangle, 3 XYZ box
  int16_t RegionXMeasure = 0;     // measure of the X bounds
  float RegionXLow = 0;           // inclusive bounds from here on
  float RegionXHigh = 0;
  int16_t RegionYMeasure = 0;
  float RegionYLow = 0;
  float RegionYHigh = 0;
  int16_t RegionZMeasure = 0;
  float RegionZLow = 0;
  float RegionZHigh = 0;
  HeaderArray<uint8_t, 20> Reserved;  // zero in new records; written back as read

  static constexpr size_t kDiskBytes = 82;
  friend bool operator==(const SubsetRecord&, const SubsetRecord&) = default;
};
static_assert(15 * sizeof(int16_t) + 2 * sizeof(int32_t) + 6 * sizeof(float) +
                  decltype(SubsetRecord::Reserved)::diskBytes() ==
              SubsetRecord::kDiskBytes);

// What a subset's identifier is shown after ("S-12", "XY-14"): its kind's letters, "" for a kind
// or region type no release writes.
inline std::string subsetIdPrefix(const SubsetRecord& subset) {
  switch (subset.Kind) {
    case 0:
    case 1:
    case 2:
      return "S-";
    case 3:
      if (subset.RegionType == 1) return "X-";
      if (subset.RegionType == 2) return "XY-";
      if (subset.RegionType == 3) return "XYZ-";
      return "";
    case 4:
      return "INDEX-";
    default:
      return "";
  }
}

// One index set: a contiguous run of CubeRecord.IndexSetRecordNumbers.
struct IndexSetRecord {
  std::string Name;               // text[12]: "INDEX-" and the subset's identifier, blank-padded
  int32_t FirstEntry = 0;         // position of the first record number in the run
  int32_t EntryCount = 0;         // record numbers in the set

  static constexpr size_t kNameBytes = 12;
  static constexpr size_t kDiskBytes = 20;
  friend bool operator==(const IndexSetRecord&, const IndexSetRecord&) = default;
};
static_assert(IndexSetRecord::kNameBytes + 2 * sizeof(int32_t) == IndexSetRecord::kDiskBytes);

// Identity and window place of a slide.
struct SlideHeadRecord {
  int16_t Id = 0;                 // slide identifier
  std::string Description;        // text[100]
  std::string SVName;             // text[24], key of the slide's SV
  float WindowLeft = 0;           // twips, the SV's plot window
  float WindowTop = 0;
  float WindowWidth = 0;
  float WindowHeight = 0;

  static constexpr size_t kDescriptionBytes = 100;
  static constexpr size_t kSVNameBytes = 24;
  static constexpr size_t kDiskBytes = 142;
  friend bool operator==(const SlideHeadRecord&, const SlideHeadRecord&) = default;
};
static_assert(sizeof(int16_t) + SlideHeadRecord::kDescriptionBytes + SlideHeadRecord::kSVNameBytes +
                  4 * sizeof(float) ==
              SlideHeadRecord::kDiskBytes);

// A stored view: 1978 bytes on disk plus its header's part name and its notes.
struct SlideRecord {
  SlideHeadRecord Head;
  CubeHeaderRecord Header;        // copy of the cube header when the slide was made
  std::string Notes;              // str16
  SeparationRecord Separation;    // of the separation dimension
  SepArrayRecord SepArray;        // of the separation dimension
  UniArrayRecord UniArray;        // of the Q Separation Array dimension
  SliceArrayRecord SliceArray;    // of the Z measure

  // Bytes on disk without the two variable texts (str16 counts included).
  static constexpr uint64_t kFixedDiskBytes = 1978;
  friend bool operator==(const SlideRecord&, const SlideRecord&) = default;
};
static_assert(SlideHeadRecord::kDiskBytes + kCubeHeaderFixedBytes + 2 + SeparationRecord::kDiskBytes +
                  SepArrayRecord::kDiskBytes + UniArrayRecord::kDiskBytes +
                  SliceArrayRecord::kDiskBytes ==
              SlideRecord::kFixedDiskBytes);

// The whole cube. D = Header.DimensionCount, M = MeasureCount, N = RecordCount,
// V = MaxValueCount, S = SubsetCount.
struct CubeRecord {
  CubeHeaderRecord Header;
  std::string Notes;                               // str16, the cube notes
  VbArray<SeparationRecord> Separations;           //  1: 1..D (no bounds when D = 0)
  VbArray<SepArrayRecord> SepArrays;               //  2: 1..D (no bounds when D = 0)
  VbArray<UniArrayRecord> UniArrays;               //  3: 1..D (no bounds when D = 0)
  VbArray<int32_t> DimensionValueCounts;           //  4: 1..D, distinct values of each dimension
  VbArray2<int32_t> RecordValueNumbers;            //  5: 1..N, 1..D; 1..count, 0 missing, -1 invalid
  VbArray2<std::string> ValueLabels;               //  6: 1..V, 1..D, first-appearance order
  VbArray<int16_t> DimensionReserved;              //  7: 1..D, carried along, 0 in new cubes
  VbArray<int16_t> DimensionDataTypes;             //  8: 1..D, 0 Numeric, 1 Date, 2 Character
  VbArray2<int32_t> DimenRecordCounts;             //  9: 1..V, 1..D, records per value
  VbArray2<int32_t> DimenActiveRecordCounts;       // 10: 1..V, 1..D, the same in the active subset
  VbArray2<float> MeasureValues;                   // 11: 1..N, 1..M; -3.4E38 missing, +3.4E38 invalid
  VbArray<float> MeasureMinimums;                  // 12: 1..M, smallest valid value
  VbArray<float> MeasureMaximums;                  // 13: 1..M, largest valid value
  VbArray<int16_t> MeasureReversed;                // 14: 1..M, 1 = reversed scale
  VbArray<int16_t> MeasureRangeReduced;            // 15: 1..M, 1 = shown over its reduced range
  VbArray<float> MeasureReducedMinimums;           // 16: 1..M
  VbArray<float> MeasureReducedMaximums;           // 17: 1..M
  VbArray<int16_t> MeasureJitter;                  // 18: 1..M, 1 = jitter plotted values
  VbArray<std::string> DimensionNames;             // 19: 1..D
  VbArray<std::string> DimensionDescriptions;      // 20: 1..D
  VbArray<std::string> MeasureNames;               // 21: 1..M
  VbArray<std::string> MeasureDescriptions;        // 22: 1..M
  VbArray<std::string> MeasureUnits;               // 23: 1..M
  VbArray<std::string> MeasureScaleSpecs;          // 24: 1..M, "0" none, else "a,b,c"
  VbArray<int16_t> MeasureDataTypes;               // 25: 1..M, 0 Numeric, 1 Date
  VbArray<SliceArrayRecord> SliceArrays;           // 26: 1..M
  VbArray<std::string> MeasureFirstDates;          // 27: 1..M, yyyymmdd of a date measure
  VbArray<std::string> MeasureLastDates;           // 28: 1..M
  VbArray<SubsetRecord> Subsets;                   // 29: 1..S, entry 1 the Universal Subset
  VbArray<std::string> SubsetNames;                // 30: 1..S
  VbArray<std::string> SubsetValueStrings;         // 31: 1..S, packed values of an atomic subset
  VbArray<SlideRecord> Slides;                     // 32: 1..SlideCount
  VbArray<int16_t> PartitionValueParts;            // 33: 1..Partition.PartitionValueCount, 0 = unassigned
  VbArray<std::string> PartitionPartNames;         // 34: 1..Partition.PartitionPartCount
  VbArray<IndexSetRecord> IndexSets;               // 35: 1..IndexSetCount
  VbArray<int32_t> IndexSetRecordNumbers;          // 36: 1..IndexSetEntryCount, runs of the sets

  friend bool operator==(const CubeRecord&, const CubeRecord&) = default;
};

// The single-precision marks of a missing and of an invalid measure value; only values strictly
// between them are data.
constexpr float kMissingValue = -3.4e38f;
constexpr float kInvalidValue = 3.4e38f;

// A measure value that is data. Both comparisons are made (& rather than &&): over a column of
// real data they go either way at random, and a branch per comparison costs more than doing both.
constexpr bool isDataValue(float x) { return (x != kMissingValue) & (x != kInvalidValue); }

// The length of a plot range [low, high] as a scale divides by it. Two data values near the ends
// of the single range (-2e38 and 2e38) are a length no single holds: such a range is drawn as one
// without length, every point at its start, rather than with infinite or NaN positions.
inline float drawableSpan(float low, float high) {
  const float span = high - low;
  return std::isfinite(span) ? span : 0.0f;
}
