#include "cube/cube_merging.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "cube/cube_file.h"

CubeRecord gCubeSettingsOnDisk;

namespace {
std::string gCubeSettingsPath;  // the file gCubeSettingsOnDisk was taken from
}  // namespace

namespace {

// Calls f on each member of the record that the settings kept on disk hold, in `a`, `b` and `c`
// together, with the part of the record that holds it.
template <typename A, typename B, typename C, typename F>
void forEachSettingsMember(A& a, B& b, C& c, F&& f) {
  f(CubePart::Notes, a.Notes, b.Notes, c.Notes);
  f(CubePart::Separations, a.Separations, b.Separations, c.Separations);
  f(CubePart::SepArrays, a.SepArrays, b.SepArrays, c.SepArrays);
  f(CubePart::UniArrays, a.UniArrays, b.UniArrays, c.UniArrays);
  f(CubePart::DimensionValueCounts, a.DimensionValueCounts, b.DimensionValueCounts, c.DimensionValueCounts);
  f(CubePart::ValueLabels, a.ValueLabels, b.ValueLabels, c.ValueLabels);
  f(CubePart::DimensionReserved, a.DimensionReserved, b.DimensionReserved, c.DimensionReserved);
  f(CubePart::DimensionDataTypes, a.DimensionDataTypes, b.DimensionDataTypes, c.DimensionDataTypes);
  f(CubePart::DimenActiveRecordCounts, a.DimenActiveRecordCounts, b.DimenActiveRecordCounts, c.DimenActiveRecordCounts);
  f(CubePart::MeasureRanges, a.MeasureMinimums, b.MeasureMinimums, c.MeasureMinimums);
  f(CubePart::MeasureRanges, a.MeasureMaximums, b.MeasureMaximums, c.MeasureMaximums);
  f(CubePart::MeasureRanges, a.MeasureReversed, b.MeasureReversed, c.MeasureReversed);
  f(CubePart::MeasureRanges, a.MeasureRangeReduced, b.MeasureRangeReduced, c.MeasureRangeReduced);
  f(CubePart::MeasureRanges, a.MeasureReducedMinimums, b.MeasureReducedMinimums, c.MeasureReducedMinimums);
  f(CubePart::MeasureRanges, a.MeasureReducedMaximums, b.MeasureReducedMaximums, c.MeasureReducedMaximums);
  f(CubePart::MeasureRanges, a.MeasureJitter, b.MeasureJitter, c.MeasureJitter);
  f(CubePart::DimensionNames, a.DimensionNames, b.DimensionNames, c.DimensionNames);
  f(CubePart::DimensionDescriptions, a.DimensionDescriptions, b.DimensionDescriptions, c.DimensionDescriptions);
  f(CubePart::MeasureNames, a.MeasureNames, b.MeasureNames, c.MeasureNames);
  f(CubePart::MeasureDescriptions, a.MeasureDescriptions, b.MeasureDescriptions, c.MeasureDescriptions);
  f(CubePart::MeasureUnits, a.MeasureUnits, b.MeasureUnits, c.MeasureUnits);
  f(CubePart::MeasureScaleSpecs, a.MeasureScaleSpecs, b.MeasureScaleSpecs, c.MeasureScaleSpecs);
  f(CubePart::MeasureDataTypes, a.MeasureDataTypes, b.MeasureDataTypes, c.MeasureDataTypes);
  f(CubePart::SliceArrays, a.SliceArrays, b.SliceArrays, c.SliceArrays);
  f(CubePart::MeasureFirstDates, a.MeasureFirstDates, b.MeasureFirstDates, c.MeasureFirstDates);
  f(CubePart::MeasureLastDates, a.MeasureLastDates, b.MeasureLastDates, c.MeasureLastDates);
  f(CubePart::Subsets, a.Subsets, b.Subsets, c.Subsets);
  f(CubePart::SubsetNames, a.SubsetNames, b.SubsetNames, c.SubsetNames);
  f(CubePart::SubsetValueStrings, a.SubsetValueStrings, b.SubsetValueStrings, c.SubsetValueStrings);
  f(CubePart::Slides, a.Slides, b.Slides, c.Slides);
  f(CubePart::PartitionValueParts, a.PartitionValueParts, b.PartitionValueParts, c.PartitionValueParts);
  f(CubePart::PartitionPartNames, a.PartitionPartNames, b.PartitionPartNames, c.PartitionPartNames);
  f(CubePart::IndexSets, a.IndexSets, b.IndexSets, c.IndexSets);
}

template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<VbArray<T>> : std::true_type {};

template <typename T>
bool sameShape(const T& a, const T& b) {
  if constexpr (IsList<T>::value) {
    return a.IsAllocated() == b.IsAllocated() && a.Count() == b.Count() && (!a.IsAllocated() || a.LBound() == b.LBound());
  } else if constexpr (std::is_same_v<T, std::string>) {
    return true;
  } else {
    return a.IsAllocated() == b.IsAllocated() && a.Count() == b.Count() &&
           (!a.IsAllocated() || (a.Count(1) == b.Count(1) && a.LBound(1) == b.LBound(1) && a.LBound(2) == b.LBound(2)));
  }
}

// The header's fields, in file order, with what each holds, so that three headers can be walked
// side by side: a field is a number, a text, or one element of a list.
struct HeaderFields {
  struct Field {
    void* at;
    size_t bytes;  // 0: a std::string
  };
  std::vector<Field> fields;
  void i16(int16_t& v, const char*) { fields.push_back({&v, sizeof v}); }
  void i32(int32_t& v, const char*) { fields.push_back({&v, sizeof v}); }
  void f32(float& v, const char*) { fields.push_back({&v, sizeof v}); }
  void text(std::string& v, size_t, const char*) { fields.push_back({&v, 0}); }
  void str16(std::string& v, const char*) { fields.push_back({&v, 0}); }
  template <typename T, size_t N>
  void list(HeaderArray<T, N>& a, const char*) {
    for (size_t i = 0; i < N; ++i) fields.push_back({a.data() + i, sizeof(T)});
  }
  void skip(size_t, const char*) {}
};

HeaderFields fieldsOf(CubeHeaderRecord& h) {
  HeaderFields f;
  visitCubeHeader(h, f);
  return f;
}

bool sameField(const HeaderFields::Field& a, const HeaderFields::Field& b) {
  if (a.bytes == 0) return *static_cast<const std::string*>(a.at) == *static_cast<const std::string*>(b.at);
  return std::memcmp(a.at, b.at, a.bytes) == 0;
}

void copyField(const HeaderFields::Field& from, const HeaderFields::Field& to) {
  if (from.bytes == 0) {
    *static_cast<std::string*>(to.at) = *static_cast<const std::string*>(from.at);
  } else {
    std::memcpy(to.at, from.at, from.bytes);
  }
}

}  // namespace

void rememberCubeSettingsOnDisk(const RecordFile& file, const CubeRecord& cube) {
  gCubeSettingsPath = file.path();
  CubeRecord& kept = gCubeSettingsOnDisk;
  kept.Header = cube.Header;
  forEachSettingsMember(kept, cube, cube, [](CubePart, auto& into, const auto& from, const auto&) { into = from; });
}

void rememberCubeSettingsOnDisk(const RecordFile& file, const CubeRecord& cube, const std::vector<CubePart>& parts) {
  // Parts of another file are not known: the rest of the record is not this one's.
  if (file.path() != gCubeSettingsPath) {
    gCubeSettingsOnDisk = {};
    return;
  }
  CubeRecord& kept = gCubeSettingsOnDisk;
  kept.Header = cube.Header;
  forEachSettingsMember(kept, cube, cube, [&](CubePart part, auto& into, const auto& from, const auto&) {
    if (std::find(parts.begin(), parts.end(), part) != parts.end()) into = from;
  });
}

bool cubeSettingsOnDiskKnown(const RecordFile& file, uint64_t headerDigest) {
  return file.isOpen() && file.path() == gCubeSettingsPath && gCubeSettingsOnDisk.Header.Magic == kCubeMagic &&
         recordDigest(cubeHeaderBytes(gCubeSettingsOnDisk.Header)) == headerDigest;
}

bool mergeCubeChanges(const CubeRecord& base, const CubeRecord& theirs, CubeRecord& mine) {
  // The layout: every list of the settings and the per-record data of the same shape.
  bool layoutShared = true;
  forEachSettingsMember(base, theirs, mine, [&](CubePart, const auto& b, const auto& t, const auto& m) {
    layoutShared = layoutShared && sameShape(b, t) && sameShape(b, m);
  });
  layoutShared = layoutShared && sameShape(theirs.RecordValueNumbers, mine.RecordValueNumbers) &&
                 sameShape(theirs.MeasureValues, mine.MeasureValues) &&
                 sameShape(theirs.DimenRecordCounts, mine.DimenRecordCounts) &&
                 sameShape(theirs.IndexSetRecordNumbers, mine.IndexSetRecordNumbers);
  if (!layoutShared) return false;

  // The header field by field: what this program changed is its own, the rest is the file's.
  CubeHeaderRecord baseHeader = base.Header;
  CubeHeaderRecord merged = theirs.Header;
  const HeaderFields b = fieldsOf(baseHeader), t = fieldsOf(merged), m = fieldsOf(mine.Header);
  if (b.fields.size() != t.fields.size() || b.fields.size() != m.fields.size()) return false;
  for (size_t i = 0; i < b.fields.size(); ++i)
    if (!sameField(m.fields[i], b.fields[i])) copyField(m.fields[i], t.fields[i]);
  mine.Header = merged;

  // A list element by element, a text or a table whole.
  forEachSettingsMember(base, theirs, mine, [](CubePart, const auto& b, const auto& t, auto& m) {
    using T = std::remove_cvref_t<decltype(m)>;
    if constexpr (IsList<T>::value) {
      if (!m.IsAllocated()) return;
      for (int32_t i = m.LBound(); i <= m.UBound(); ++i)
        if (m(i) == b(i)) m(i) = t(i);
    } else {
      if (m == b) m = t;
    }
  });
  return true;
}
