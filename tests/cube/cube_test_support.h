#pragma once
// Fixtures of the cube tests, made in code: the import arrays of small text files, and an
// appender that spells expected bytes out little-endian, field by field.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cube/cube_building.h"
#include "cube/cube_state.h"
#include "import/import_arrays.h"

struct Bytes {
  std::vector<uint8_t> b;
  Bytes& i16(int16_t v) { return raw(&v, 2); }
  Bytes& i32(int32_t v) { return raw(&v, 4); }
  Bytes& f32(float v) { return raw(&v, 4); }
  Bytes& zeros(size_t n) {
    b.insert(b.end(), n, 0);
    return *this;
  }
  Bytes& str16(const std::string& s) {
    i16(int16_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& raw(const void* p, size_t n) {
    const auto* q = static_cast<const uint8_t*>(p);
    b.insert(b.end(), q, q + n);
    return *this;
  }
  // Descriptor of a one-dimensional array 1..n.
  Bytes& list(int32_t n) { return i16(1).i32(n).i32(1); }
  // Descriptor of an array (1..n1, 1..n2): the last dimension's pair first.
  Bytes& grid(int32_t n1, int32_t n2) { return i16(2).i32(n2).i32(1).i32(n1).i32(1); }
};

// Import arrays of a text file with the given dimension columns (texts, "" = empty) and measure
// columns (values, kMissingValue = empty). Labels are numbered in order of first appearance.
struct ImportFixture {
  struct Dimension {
    std::string name;
    int16_t dataType = 2;
    std::vector<std::string> texts;
  };
  struct Measure {
    std::string name;
    int16_t dataType = 0;
    std::vector<float> values;
  };
  std::vector<Dimension> dimensions;
  std::vector<Measure> measures;
  int32_t records = 0;

  void install() const;
};

inline void ImportFixture::install() const {
  const int32_t N = records;
  const int16_t D = int16_t(dimensions.size());
  const int16_t M = int16_t(measures.size());
  gImportRecordCount = N;
  gImportDimensionCount = D;
  gImportMeasureCount = M;
  std::vector<std::vector<std::string>> labels(D);
  int32_t V = 0;
  for (int16_t d = 0; d < D; ++d) {
    for (const std::string& t : dimensions[d].texts) {
      if (t.empty() || t == "?") continue;
      bool seen = false;
      for (const std::string& l : labels[d]) seen = seen || l == t;
      if (!seen) labels[d].push_back(t);
    }
    V = std::max<int32_t>(V, int32_t(labels[d].size()));
  }
  gImportMaxValueCount = V;
  if (D > 0) {
    gImportDimensionNames.ReDim(1, D);
    gImportDimensionDescriptions.ReDim(1, D);
    gImportDimensionDataTypes.ReDim(1, D);
    gImportValueCounts.ReDim(1, D);
    gImportValueLabels.ReDim(1, V, 1, D);
    gImportRecordValueNumbers.ReDim(1, N, 1, D);
  } else {
    gImportDimensionNames.Erase();
    gImportDimensionDescriptions.Erase();
    gImportDimensionDataTypes.Erase();
    gImportValueCounts.Erase();
    gImportValueLabels.Erase();
    gImportRecordValueNumbers.Erase();
  }
  for (int16_t d = 1; d <= D; ++d) {
    const Dimension& dim = dimensions[size_t(d - 1)];
    gImportDimensionNames(d) = dim.name;
    gImportDimensionDataTypes(d) = dim.dataType;
    gImportValueCounts(d) = int32_t(labels[size_t(d - 1)].size());
    for (size_t v = 0; v < labels[size_t(d - 1)].size(); ++v)
      gImportValueLabels(int32_t(v + 1), d) = labels[size_t(d - 1)][v];
    for (int32_t r = 1; r <= N; ++r) {
      const std::string& t = dim.texts[size_t(r - 1)];
      int32_t number = t.empty() ? 0 : t == "?" ? -1 : 0;
      for (size_t v = 0; v < labels[size_t(d - 1)].size(); ++v)
        if (labels[size_t(d - 1)][v] == t) number = int32_t(v + 1);
      gImportRecordValueNumbers(r, d) = number;
    }
  }
  gImportMeasureNames.ReDim(1, M);
  gImportMeasureDataTypes.ReDim(1, M);
  gImportMeasureValues.ReDim(1, N, 1, M);
  gImportMeasureMinimums.ReDim(1, M);
  gImportMeasureMaximums.ReDim(1, M);
  gImportMeasureMinimumTexts.ReDim(1, M);
  gImportMeasureMaximumTexts.ReDim(1, M);
  for (int16_t m = 1; m <= M; ++m) {
    const Measure& meas = measures[size_t(m - 1)];
    gImportMeasureNames(m) = meas.name;
    gImportMeasureDataTypes(m) = meas.dataType;
    float lo = kInvalidValue, hi = kMissingValue;
    for (int32_t r = 1; r <= N; ++r) {
      const float v = meas.values[size_t(r - 1)];
      gImportMeasureValues(r, m) = v;
      if (v != kMissingValue && v != kInvalidValue) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
    }
    gImportMeasureMinimums(m) = lo;
    gImportMeasureMaximums(m) = hi;
  }
}

// The cube of three records: Colour {red, blue, red}, Size {S, empty, M}, Weight {1.5, empty, 2}.
inline ImportFixture threeRecordImport() {
  ImportFixture f;
  f.records = 3;
  f.dimensions = {{"Colour", 2, {"red", "blue", "red"}}, {"Size", 2, {"S", "", "M"}}};
  f.measures = {{"Weight", 0, {1.5f, kMissingValue, 2.0f}}};
  return f;
}

// Builds gCube from the fixture with fixed stamps, so that its bytes do not depend on the clock.
inline void buildCube(const ImportFixture& f) {
  f.install();
  m007BuildCCC(takeImportedTable());
  gCube.Header.CreationDate = "20240131";
  gCube.Header.CreationTime = "093005";
  gCube.Notes = "Cube file created on 01-31-2024.";
  // A fixed-length text comes back from the file blank-padded; so the fixture holds it.
  gCube.Header.LastSVName.resize(50, ' ');
}
