#pragma once
// The layouts of the cube files of the older releases 21, 22, 23, 31 and 32, which are converted
// step by step to the current layout when such a cube is opened.
//
// An older header is the current header's fields that its release holds, at that release's own
// offsets (visitCubeHeaderNN lists them in file order), plus the fields of its own. A field named
// like a field of CubeHeaderRecord has that field's meaning; fields the release does not hold stay
// 0 and are never written. Reserved fields are kept so that a writer of the old layout can put
// back the values the release held there.

#include <cstdint>
#include <string>

#include "cube/cube_record.h"
#include "records/record_reader.h"
#include "platform/runtime/vb_array.h"

// ---- release 21 ----

// 366 bytes. Fields read: the counts, AuxiliaryCount, the measure choices, the matrix measures,
// the scatter symbol, SubsetCount and BrushSubset; the separation dimension is read and dropped.
struct CubeHeaderRecord21 : CubeHeaderRecord {
  int32_t AuxiliaryCount = 0;  // length of the two auxiliary lists, which are not carried
};

// 68 bytes: the first eight separation values; the colours of release 21 are not carried.
struct SeparationRecord21 {
  int16_t ValueCount = 0;
  int16_t SelectedSlot = 0;
  HeaderArray<int32_t, 8> ValueNumbers;  // separation values 1..8
  HeaderArray<uint8_t, 32> Unread;       // not read by any step
  static constexpr size_t kDiskBytes = 68;
};

// 26 bytes: the leading fields of SubsetRecord22, with their meaning.
struct SubsetRecord21 {
  int16_t Id = 0;
  int16_t SubsetType = 0;        // 0 atomic, 1 boolean, 2 universal
  int16_t BooleanLeft = 0;
  int16_t BooleanRight = 0;
  int16_t AtomicClass = 0;
  int16_t AtomicDimension = 0;
  int16_t AtomicMeasure = 0;
  int16_t Operator = 0;          // the atomic or the boolean operator
  int16_t NotFlag = 0;           // the atomic or the boolean NOT
  int32_t AtomicValueCount = 0;
  int32_t RecordCount = 0;
  static constexpr size_t kDiskBytes = 26;
};

struct CubeRecord21 {
  CubeHeaderRecord21 Header;
  std::string Notes;
  VbArray<int32_t> DimensionValueCounts;        //  1: 1..D
  VbArray2<int32_t> RecordValueNumbers;         //  2: 1..N, 1..D
  VbArray2<std::string> ValueLabels;            //  3: 1..V, 1..D
  VbArray<int16_t> DimensionReserved;           //  4: 1..D
  VbArray<int16_t> DimensionDataTypes;          //  5: 1..D
  VbArray2<int32_t> DimenRecordCounts;          //  6: 1..V, 1..D
  VbArray2<int32_t> DimenActiveRecordCounts;    //  7: 1..V, 1..D, dropped
  VbArray2<float> MeasureValues;                //  8: 1..N, 1..M
  VbArray<float> MeasureMinimums;               //  9: 1..M
  VbArray<float> MeasureMaximums;               // 10: 1..M
  VbArray<int16_t> MeasureJitter;               // 11: 1..M
  VbArray<int32_t> AuxiliaryListA;              // 12: 1..AuxiliaryCount, dropped
  VbArray<int32_t> AuxiliaryListB;              // 13: 1..AuxiliaryCount, dropped
  VbArray<std::string> DimensionNames;          // 14: 1..D
  VbArray<SeparationRecord21> Separations;      // 15: 1..D
  VbArray<std::string> MeasureNames;            // 16: 1..M
  VbArray<std::string> MeasureUnits;            // 17: 1..M
  VbArray<int16_t> MeasureDataTypes;            // 18: 1..M
  VbArray<std::string> MeasureFirstDates;       // 19: 1..M
  VbArray<std::string> MeasureLastDates;        // 20: 1..M
  VbArray<SubsetRecord21> Subsets;              // 21: 1..S
  VbArray<std::string> SubsetValueStrings;      // 22: 1..S
};

// ---- release 22 ----

// 288 bytes.
struct CubeHeaderRecord22 : CubeHeaderRecord {
  int16_t Reserved180 = 0;
  int16_t Reserved194 = 0;
  int16_t Reserved218 = 0;
  int16_t Reserved224 = 0;
  int16_t Reserved226 = 0;
};

// 56 bytes, in releases 22 and 23.
struct SubsetRecord22 : SubsetRecord21 {
  // SubsetType: 0 atomic, 1 boolean, 2 universal, 3 XY region, 4 X region, 5 XYZ region
  int16_t RegionYMeasure = 0;      // XY and XYZ regions
  int16_t RegionXMeasure = 0;
  float RegionYLow = 0;
  float RegionYHigh = 0;
  float RegionXLow = 0;
  float RegionXHigh = 0;
  int16_t RegionThirdMeasure = 0;  // Z of an XYZ region, X of an X region
  float RegionThirdLow = 0;
  float RegionThirdHigh = 0;
  static constexpr size_t kDiskBytes = 56;
};

// 204 bytes: the Q Separation Array cells of one dimension, 25 of them.
struct UniValueRecord22 {
  int16_t CellCount = 0;
  int16_t Reserved = 0;
  HeaderArray<int32_t, 25> CellValues;        // value numbers of the cells
  HeaderArray<int32_t, 25> CellRecordCounts;
  static constexpr size_t kDiskBytes = 204;
};

// 364 bytes, in blocks whose meaning beyond the slide type is not known; they are moved as bytes.
struct SlideRecord22 {
  HeaderArray<int16_t, 24> Head;        // entry 6 (offset 10) is the slide type
  HeaderArray<uint8_t, 4> Gap;
  SeparationRecord Separation;
  HeaderArray<uint8_t, 98> Settings;
  std::string Text;                     // text[100]
  HeaderArray<uint8_t, 16> FourValues;
  HeaderArray<int16_t, 17> List;
  HeaderArray<uint8_t, 6> Tail;
  int16_t SlideType() const { return Head(6); }
  static constexpr size_t kTextBytes = 100;
  static constexpr size_t kDiskBytes = 364;
};

struct CubeRecord22 {
  CubeHeaderRecord22 Header;
  std::string Notes;
  VbArray<int32_t> DimensionValueCounts;        //  1: 1..D
  VbArray2<int32_t> RecordValueNumbers;         //  2: 1..N, 1..D
  VbArray2<std::string> ValueLabels;            //  3: 1..V, 1..D
  VbArray<int16_t> DimensionReserved;           //  4: 1..D
  VbArray<int16_t> DimensionDataTypes;          //  5: 1..D
  VbArray2<int32_t> DimenRecordCounts;          //  6: 1..V, 1..D
  VbArray2<float> MeasureValues;                //  7: 1..N, 1..M
  VbArray<float> MeasureMinimums;               //  8: 1..M
  VbArray<float> MeasureMaximums;               //  9
  VbArray<int16_t> MeasureReversed;             // 10
  VbArray<int16_t> MeasureRangeReduced;         // 11
  VbArray<float> MeasureReducedMinimums;        // 12
  VbArray<float> MeasureReducedMaximums;        // 13
  VbArray<int16_t> MeasureJitter;               // 14
  VbArray<std::string> DimensionNames;          // 15: 1..D
  VbArray<SeparationRecord> Separations;        // 16: 1..D
  VbArray<UniValueRecord22> UniValues;          // 17: 1..D
  VbArray<std::string> MeasureNames;            // 18: 1..M
  VbArray<std::string> MeasureDescriptions;     // 19
  VbArray<std::string> MeasureUnits;            // 20
  VbArray<int16_t> MeasureDataTypes;            // 21
  VbArray<std::string> MeasureFirstDates;       // 22
  VbArray<std::string> MeasureLastDates;        // 23
  VbArray<SubsetRecord22> Subsets;              // 24: 1..S
  VbArray<std::string> SubsetValueStrings;      // 25: 1..S
  VbArray<SlideRecord22> Slides;                // 26: 1..SlideCount
};

// ---- release 23 ----

// 508 bytes.
struct CubeHeaderRecord23 : CubeHeaderRecord {
  int16_t Reserved98 = 0;
  int16_t Reserved284 = 0;
  HeaderArray<int16_t, 4> Reserved286;
  HeaderArray<int16_t, 6> Reserved298;
  HeaderArray<int16_t, 2> Reserved310;
  int16_t NameCount = 0;
  HeaderArray<std::string, 8> Names;    // text[12] each
  int16_t CodeCount = 0;
  HeaderArray<int16_t, 9> Codes;        // indexed 0 to 8 by the program: entry k + 1 here
};

// 292 bytes: the Q Separation Array cells of one dimension, 36 of them.
struct UniValueRecord23 {
  int16_t CellCount = 0;
  int16_t Reserved = 0;
  HeaderArray<int32_t, 36> CellValues;
  HeaderArray<int32_t, 36> CellRecordCounts;
  static constexpr size_t kDiskBytes = 292;
};

// 360 bytes: SlideRecord22 without its gap and tail, with three new Integers before the list.
struct SlideRecord23 {
  HeaderArray<int16_t, 24> Head;
  SeparationRecord Separation;
  HeaderArray<uint8_t, 98> Settings;
  std::string Text;                     // text[100]
  HeaderArray<uint8_t, 16> FourValues;
  HeaderArray<int16_t, 3> Added;
  HeaderArray<int16_t, 17> List;
  static constexpr size_t kDiskBytes = 360;
};

struct CubeRecord23 {
  CubeHeaderRecord23 Header;
  std::string Notes;
  VbArray<int32_t> DimensionValueCounts;        //  1..6 and 15 as in release 22
  VbArray2<int32_t> RecordValueNumbers;
  VbArray2<std::string> ValueLabels;
  VbArray<int16_t> DimensionReserved;
  VbArray<int16_t> DimensionDataTypes;
  VbArray2<int32_t> DimenRecordCounts;
  VbArray2<float> MeasureValues;                //  7..14 as in release 22
  VbArray<float> MeasureMinimums;
  VbArray<float> MeasureMaximums;
  VbArray<int16_t> MeasureReversed;
  VbArray<int16_t> MeasureRangeReduced;
  VbArray<float> MeasureReducedMinimums;
  VbArray<float> MeasureReducedMaximums;
  VbArray<int16_t> MeasureJitter;
  VbArray<std::string> DimensionNames;
  VbArray<SeparationRecord> Separations;        // 16: 1..D
  VbArray<UniValueRecord23> UniValues;          // 17: 1..D
  VbArray<std::string> MeasureNames;            // 18..23 as in release 22
  VbArray<std::string> MeasureDescriptions;
  VbArray<std::string> MeasureUnits;
  VbArray<int16_t> MeasureDataTypes;
  VbArray<std::string> MeasureFirstDates;
  VbArray<std::string> MeasureLastDates;
  VbArray<SubsetRecord22> Subsets;              // 24: 1..S
  VbArray<std::string> SubsetValueStrings;      // 25: 1..S
  VbArray<SlideRecord23> Slides;                // 26: 1..SlideCount
  VbArray<int16_t> RecordReserved;              // 27: 1..N
};

// ---- release 31 ----

// 876 bytes.
struct CubeHeaderRecord31 : CubeHeaderRecord {
  HeaderArray<int16_t, 3> Reserved296;
  int16_t SliceLayoutChoice = 0;        // one Z-slice layout choice for all measures
  int16_t SliceMode = 0;
  HeaderArray<int16_t, 2> Reserved310;
  HeaderArray<int16_t, 36> SliceCells;
  HeaderArray<int16_t, 5> Reserved406;
  int16_t NameCount = 0;
  HeaderArray<std::string, 8> Names;    // text[12] each
  int16_t CodeCount = 0;
  HeaderArray<int16_t, 9> Codes;
};

// 148 bytes: SepArrayRecord without rows and columns.
struct SepArrayRecord31 {
  int16_t LayoutChoice = 0;
  int16_t CellCount = 0;
  HeaderArray<int32_t, 36> CellValues;
  static constexpr size_t kDiskBytes = 148;
};

// 292 bytes: UniArrayRecord without rows and columns.
struct UniArrayRecord31 {
  int16_t LayoutChoice = 0;
  int16_t CellCount = 0;
  HeaderArray<int32_t, 36> CellValues;
  HeaderArray<int32_t, 36> CellRecordCounts;
  static constexpr size_t kDiskBytes = 292;
};

// 78 bytes: SliceArrayRecord without its layout (the header holds one choice for all measures).
struct SliceArrayRecord31 {
  int16_t SliceMode = 0;
  int16_t SliceCount = 0;
  int16_t CellCount = 0;
  HeaderArray<int16_t, 36> CellSlices;
  static constexpr size_t kDiskBytes = 78;
};

struct CubeRecord31 {
  CubeHeaderRecord31 Header;
  std::string Notes;
  VbArray<SeparationRecord> Separations;        //  1: 1..D
  VbArray<SepArrayRecord31> SepArrays;          //  2: 1..D
  VbArray<UniArrayRecord31> UniArrays;          //  3: 1..D
  VbArray<int32_t> DimensionValueCounts;        //  4: 1..D
  VbArray2<int32_t> RecordValueNumbers;         //  5
  VbArray2<std::string> ValueLabels;            //  6
  VbArray<int16_t> DimensionReserved;           //  7
  VbArray<int16_t> DimensionDataTypes;          //  8
  VbArray2<int32_t> DimenRecordCounts;          //  9
  VbArray2<int32_t> DimenActiveRecordCounts;    // 10
  VbArray2<float> MeasureValues;                // 11: 1..N, 1..M
  VbArray<float> MeasureMinimums;               // 12
  VbArray<float> MeasureMaximums;               // 13
  VbArray<int16_t> MeasureReversed;             // 14
  VbArray<int16_t> MeasureRangeReduced;         // 15
  VbArray<float> MeasureReducedMinimums;        // 16
  VbArray<float> MeasureReducedMaximums;        // 17
  VbArray<int16_t> MeasureJitter;               // 18
  VbArray<std::string> DimensionNames;          // 19: 1..D
  VbArray<std::string> MeasureNames;            // 20: 1..M
  VbArray<std::string> MeasureDescriptions;     // 21
  VbArray<std::string> MeasureUnits;            // 22
  VbArray<int16_t> MeasureDataTypes;            // 23
  VbArray<SliceArrayRecord31> SliceArrays;      // 24
  VbArray<std::string> MeasureFirstDates;       // 25
  VbArray<std::string> MeasureLastDates;        // 26
  VbArray<SubsetRecord> Subsets;                // 27: 1..S
  VbArray<std::string> SubsetNames;             // 28
  VbArray<std::string> SubsetValueStrings;      // 29
  VbArray<SlideRecord> Slides;                  // 30: 1..SlideCount, always empty
  VbArray<int16_t> RecordReserved;              // 31: 1..N
};

// ---- release 32 ----

// 906 bytes.
struct CubeHeaderRecord32 : CubeHeaderRecord {
  int16_t NameCount = 0;
  HeaderArray<std::string, 8> Names;    // text[12] each
  int16_t CodeCount = 0;
  HeaderArray<int16_t, 9> Codes;
  // The ten reserved Integers at the end are CubeHeaderRecord::Reserved1310 (ReservedList).
};

// A slide: SlideRecord with the release-32 header in place of the current one.
struct SlideRecord32 {
  SlideHeadRecord Head;
  CubeHeaderRecord32 Header;
  std::string Notes;
  SeparationRecord Separation;
  SepArrayRecord SepArray;
  UniArrayRecord UniArray;
  SliceArrayRecord SliceArray;
  static constexpr uint64_t kFixedDiskBytes = 1640;
};

struct CubeRecord32 {
  CubeHeaderRecord32 Header;
  std::string Notes;
  VbArray<SeparationRecord> Separations;        //  1: 1..D
  VbArray<SepArrayRecord> SepArrays;            //  2: 1..D
  VbArray<UniArrayRecord> UniArrays;            //  3: 1..D
  VbArray<int32_t> DimensionValueCounts;        //  4
  VbArray2<int32_t> RecordValueNumbers;         //  5
  VbArray2<std::string> ValueLabels;            //  6
  VbArray<int16_t> DimensionReserved;           //  7
  VbArray<int16_t> DimensionDataTypes;          //  8
  VbArray2<int32_t> DimenRecordCounts;          //  9
  VbArray2<int32_t> DimenActiveRecordCounts;    // 10
  VbArray2<float> MeasureValues;                // 11
  VbArray<float> MeasureMinimums;               // 12
  VbArray<float> MeasureMaximums;               // 13
  VbArray<int16_t> MeasureReversed;             // 14
  VbArray<int16_t> MeasureRangeReduced;         // 15
  VbArray<float> MeasureReducedMinimums;        // 16
  VbArray<float> MeasureReducedMaximums;        // 17
  VbArray<int16_t> MeasureJitter;               // 18
  VbArray<std::string> DimensionNames;          // 19
  VbArray<std::string> DimensionDescriptions;   // 20
  VbArray<std::string> MeasureNames;            // 21
  VbArray<std::string> MeasureDescriptions;     // 22
  VbArray<std::string> MeasureUnits;            // 23
  VbArray<int16_t> MeasureDataTypes;            // 24
  VbArray<SliceArrayRecord> SliceArrays;        // 25
  VbArray<std::string> MeasureFirstDates;       // 26
  VbArray<std::string> MeasureLastDates;        // 27
  VbArray<SubsetRecord> Subsets;                // 28: 1..S
  VbArray<std::string> SubsetNames;             // 29
  VbArray<std::string> SubsetValueStrings;      // 30
  VbArray<SlideRecord32> Slides;                // 31: 1..SlideCount
  VbArray<int16_t> RecordReserved;              // 32: 1..N when present, not carried
  VbArray<IndexSetRecord> IndexSets;            // 33: 1..IndexSetCount
  VbArray<int32_t> IndexSetRecordNumbers;       // 34: 1..IndexSetEntryCount
};

// Readers check every array against the header's counts (a truncated or foreign file is refused
// with a DamagedRecordError naming the file and the field); writers give tests and the chain the
// old layouts.
CubeRecord21 readCubeRecord21(RecordReader& r);
CubeRecord22 readCubeRecord22(RecordReader& r);
CubeRecord23 readCubeRecord23(RecordReader& r);
CubeRecord31 readCubeRecord31(RecordReader& r);
CubeRecord32 readCubeRecord32(RecordReader& r);
void writeCubeRecord21(RecordWriter& w, const CubeRecord21& c);
void writeCubeRecord22(RecordWriter& w, const CubeRecord22& c);
void writeCubeRecord23(RecordWriter& w, const CubeRecord23& c);
void writeCubeRecord31(RecordWriter& w, const CubeRecord31& c);
void writeCubeRecord32(RecordWriter& w, const CubeRecord32& c);

// Bytes on disk of each older header.
uint64_t cubeHeaderBytes21();
uint64_t cubeHeaderBytes22();
uint64_t cubeHeaderBytes23();
uint64_t cubeHeaderBytes31();
uint64_t cubeHeaderBytes32();
