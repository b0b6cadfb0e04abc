#pragma once
// A measure added at the end of a cube's list, as W145 adds one, without its store: record r
// holds offset + r. The tests of two programs on one cube add it on either side.

#include <string>

#include "cube/cube_record.h"

inline void appendMeasureInMemory(CubeRecord& c, const std::string& name, float offset) {
  const int16_t k = int16_t(c.Header.MeasureCount + 1);
  const int32_t n = c.Header.RecordCount;
  const auto grow = [k](auto& list, auto value) {
    list.ReDimPreserve(1, k);
    list(k) = value;
  };
  grow(c.MeasureMinimums, offset + 1.0f);
  grow(c.MeasureMaximums, offset + float(n));
  grow(c.MeasureReversed, int16_t(0));
  grow(c.MeasureRangeReduced, int16_t(0));
  grow(c.MeasureReducedMinimums, 0.0f);
  grow(c.MeasureReducedMaximums, 0.0f);
  grow(c.MeasureJitter, int16_t(0));
  grow(c.MeasureNames, name);
  grow(c.MeasureDescriptions, std::string());
  grow(c.MeasureUnits, std::string());
  grow(c.MeasureScaleSpecs, std::string("0"));
  grow(c.MeasureDataTypes, int16_t(0));
  grow(c.SliceArrays, c.SliceArrays(1));
  grow(c.MeasureFirstDates, std::string());
  grow(c.MeasureLastDates, std::string());
  c.MeasureValues.ReDimPreserve(1, n, 1, k);
  for (int32_t r = 1; r <= n; ++r) c.MeasureValues(r, k) = offset + float(r);
  c.Header.MeasureCount = k;
}
