#pragma once
// The six-record cube of the subset tests, built through the cube builder, and helpers that add
// subset definitions to it as the subset windows would.

#include <cstdint>
#include <string>
#include <vector>

#include "../cube/cube_test_support.h"
#include "cube/cube_state.h"
#include "shell/sampling.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_definitions.h"

// Size: value numbers [1, 2, 3, 0, 2, -1] over the labels "10", "9", "2" (Numeric);
// W: [1.5, missing, 12.5, 12.50001, invalid, 30]; V: 1..6.
inline void installSixRecordCube() {
  ImportFixture f;
  f.records = 6;
  f.dimensions = {{"Size", 0, {"10", "9", "2", "", "9", "?"}},
                  {"Sex", 2, {"M", "F", "F", "M", "", "F"}}};
  f.measures = {{"W", 0, {1.5f, kMissingValue, 12.5f, 12.50001f, kInvalidValue, 30.0f}},
                {"V", 0, {1, 2, 3, 4, 5, 6}}};
  f.install();
  m007BuildCCC(takeImportedTable());
  gCube.Header.SampleChoice = 0;
  gSampleSize = 0;
  gSamplingDisabled = 0;
  gRecordNoArraySample = 0;
  gActiveRecordCount = 0;
  gActiveRecordNumbers.Erase();
}

// Twelve records: dimension Kind "a", "b", "a", … and measure X 0..11.
inline void installTwelveRecordCube() {
  ImportFixture f;
  f.records = 12;
  ImportFixture::Dimension d{"Kind", 2, {}};
  ImportFixture::Measure m{"X", 0, {}};
  for (int i = 0; i < 12; ++i) {
    d.texts.push_back(i % 2 == 0 ? "a" : "b");
    m.values.push_back(float(i));
  }
  f.dimensions = {d};
  f.measures = {m};
  buildCube(f);
}

// Appends a subset as the add windows do (next identifier, packed values) and returns its number.
inline int16_t addSubset(SubsetRecord s, const std::vector<std::string>& values = {}) {
  CubeHeaderRecord& h = gCube.Header;
  const int16_t k = int16_t(h.SubsetCount + 1);
  h.LastSubsetId = int16_t(h.LastSubsetId + 1);
  s.Id = h.LastSubsetId;
  std::string packed;
  if (s.Kind == 1) {
    gSubsetValueCount = int32_t(values.size());
    gSubsetValues.ReDim(1, gSubsetValueCount);
    for (size_t i = 0; i < values.size(); ++i) gSubsetValues(int32_t(i + 1)) = values[i];
    m012PackSubsetValueString();
    packed = gPackedValueString;
    s.AtomicValueCount = int32_t(values.size());
  }
  gCube.Subsets.ReDimPreserve(1, k);
  gCube.SubsetNames.ReDimPreserve(1, k);
  gCube.SubsetValueStrings.ReDimPreserve(1, k);
  gCube.Subsets(k) = s;
  gCube.SubsetValueStrings(k) = packed;
  h.SubsetCount = k;
  return k;
}

inline SubsetRecord dimensionPredicate(int16_t dimension, int16_t op, int16_t negated = 0) {
  SubsetRecord s;
  s.Kind = 1;
  s.AtomicClass = 1;
  s.AtomicDimension = dimension;
  s.AtomicOperator = op;
  s.AtomicNot = negated;
  return s;
}

inline SubsetRecord measurePredicate(int16_t measure, int16_t op, int16_t negated = 0) {
  SubsetRecord s;
  s.Kind = 1;
  s.AtomicClass = 2;
  s.AtomicMeasure = measure;
  s.AtomicOperator = op;
  s.AtomicNot = negated;
  return s;
}

inline SubsetRecord booleanOf(int16_t left, int16_t op, int16_t right, int16_t negated = 0) {
  SubsetRecord s;
  s.Kind = 2;
  s.BooleanLeft = left;
  s.BooleanRight = right;
  s.BooleanOperator = op;
  s.BooleanNot = negated;
  return s;
}

inline SubsetRecord xRegion(int16_t measure, float low, float high) {
  SubsetRecord s;
  s.Kind = 3;
  s.RegionType = 1;
  s.RegionXMeasure = measure;
  s.RegionXLow = low;
  s.RegionXHigh = high;
  return s;
}

// An index set subset with its records stored in the given order.
inline int16_t addIndexSet(const std::vector<int32_t>& records) {
  SubsetRecord s;
  s.Kind = 4;
  const int16_t k = addSubset(s);
  CubeHeaderRecord& h = gCube.Header;
  const int32_t first = h.IndexSetEntryCount + 1;
  h.IndexSetEntryCount += int32_t(records.size());
  gCube.IndexSetRecordNumbers.ReDimPreserve(1, h.IndexSetEntryCount);
  for (size_t i = 0; i < records.size(); ++i)
    gCube.IndexSetRecordNumbers(first + int32_t(i)) = records[i];
  h.IndexSetCount += 1;
  gCube.IndexSets.ReDimPreserve(1, h.IndexSetCount);
  IndexSetRecord set;
  set.Name = "INDEX-" + std::to_string(gCube.Subsets(k).Id);
  set.FirstEntry = first;
  set.EntryCount = int32_t(records.size());
  gCube.IndexSets(h.IndexSetCount) = set;
  return k;
}

// The record list as a vector, by its count.
inline std::vector<int32_t> recordList() {
  std::vector<int32_t> list;
  for (int32_t j = 1; j <= gActiveRecordCount; ++j) list.push_back(gActiveRecordNumbers(j));
  return list;
}

inline std::vector<int32_t> evaluate(int16_t subset) {
  m013LockedBuildRecordNoArray(subset);
  return recordList();
}
