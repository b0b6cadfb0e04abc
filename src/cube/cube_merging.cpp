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

// How a member of the record is named to the user: what it holds ("the unit") and, for a list,
// what its elements are ("measure"), so that element 4 is "the unit of measure 4".
struct Label {
  const char* what;
  const char* of;  // "" for a member taken whole
};

// Calls f on each member of the record that the settings kept on disk hold, in `a`, `b` and `c`
// together, with the part of the record that holds it and its name for the user.
template <typename A, typename B, typename C, typename F>
void forEachSettingsMember(A& a, B& b, C& c, F&& f) {
  f(CubePart::Notes, Label{"the cube's notes", ""}, a.Notes, b.Notes, c.Notes);
  f(CubePart::Separations, Label{"the separation settings", "dimension"}, a.Separations, b.Separations, c.Separations);
  f(CubePart::SepArrays, Label{"the separation array settings", "dimension"}, a.SepArrays, b.SepArrays, c.SepArrays);
  f(CubePart::UniArrays, Label{"the quantile array settings", "dimension"}, a.UniArrays, b.UniArrays, c.UniArrays);
  f(CubePart::DimensionValueCounts, Label{"the value count", "dimension"}, a.DimensionValueCounts, b.DimensionValueCounts, c.DimensionValueCounts);
  f(CubePart::ValueLabels, Label{"the value labels", ""}, a.ValueLabels, b.ValueLabels, c.ValueLabels);
  f(CubePart::DimensionReserved, Label{"the reserved field", "dimension"}, a.DimensionReserved, b.DimensionReserved, c.DimensionReserved);
  f(CubePart::DimensionDataTypes, Label{"the data type", "dimension"}, a.DimensionDataTypes, b.DimensionDataTypes, c.DimensionDataTypes);
  f(CubePart::MeasureRanges, Label{"the minimum", "measure"}, a.MeasureMinimums, b.MeasureMinimums, c.MeasureMinimums);
  f(CubePart::MeasureRanges, Label{"the maximum", "measure"}, a.MeasureMaximums, b.MeasureMaximums, c.MeasureMaximums);
  f(CubePart::MeasureRanges, Label{"the reversed scale", "measure"}, a.MeasureReversed, b.MeasureReversed, c.MeasureReversed);
  f(CubePart::MeasureRanges, Label{"the reduced range", "measure"}, a.MeasureRangeReduced, b.MeasureRangeReduced, c.MeasureRangeReduced);
  f(CubePart::MeasureRanges, Label{"the reduced minimum", "measure"}, a.MeasureReducedMinimums, b.MeasureReducedMinimums, c.MeasureReducedMinimums);
  f(CubePart::MeasureRanges, Label{"the reduced maximum", "measure"}, a.MeasureReducedMaximums, b.MeasureReducedMaximums, c.MeasureReducedMaximums);
  f(CubePart::MeasureRanges, Label{"the jitter", "measure"}, a.MeasureJitter, b.MeasureJitter, c.MeasureJitter);
  f(CubePart::DimensionNames, Label{"the name", "dimension"}, a.DimensionNames, b.DimensionNames, c.DimensionNames);
  f(CubePart::DimensionDescriptions, Label{"the description", "dimension"}, a.DimensionDescriptions, b.DimensionDescriptions, c.DimensionDescriptions);
  f(CubePart::MeasureNames, Label{"the name", "measure"}, a.MeasureNames, b.MeasureNames, c.MeasureNames);
  f(CubePart::MeasureDescriptions, Label{"the description", "measure"}, a.MeasureDescriptions, b.MeasureDescriptions, c.MeasureDescriptions);
  f(CubePart::MeasureUnits, Label{"the unit", "measure"}, a.MeasureUnits, b.MeasureUnits, c.MeasureUnits);
  f(CubePart::MeasureScaleSpecs, Label{"the scale", "measure"}, a.MeasureScaleSpecs, b.MeasureScaleSpecs, c.MeasureScaleSpecs);
  f(CubePart::MeasureDataTypes, Label{"the data type", "measure"}, a.MeasureDataTypes, b.MeasureDataTypes, c.MeasureDataTypes);
  f(CubePart::SliceArrays, Label{"the slice settings", "measure"}, a.SliceArrays, b.SliceArrays, c.SliceArrays);
  f(CubePart::MeasureFirstDates, Label{"the first date", "measure"}, a.MeasureFirstDates, b.MeasureFirstDates, c.MeasureFirstDates);
  f(CubePart::MeasureLastDates, Label{"the last date", "measure"}, a.MeasureLastDates, b.MeasureLastDates, c.MeasureLastDates);
  f(CubePart::Subsets, Label{"the definition", "subset"}, a.Subsets, b.Subsets, c.Subsets);
  f(CubePart::SubsetNames, Label{"the name", "subset"}, a.SubsetNames, b.SubsetNames, c.SubsetNames);
  f(CubePart::SubsetValueStrings, Label{"the values", "subset"}, a.SubsetValueStrings, b.SubsetValueStrings, c.SubsetValueStrings);
  f(CubePart::Slides, Label{"the settings", "slide"}, a.Slides, b.Slides, c.Slides);
  f(CubePart::PartitionValueParts, Label{"the partition part", "value"}, a.PartitionValueParts, b.PartitionValueParts, c.PartitionValueParts);
  f(CubePart::PartitionPartNames, Label{"the name", "partition part"}, a.PartitionPartNames, b.PartitionPartNames, c.PartitionPartNames);
  f(CubePart::IndexSets, Label{"the settings", "index set"}, a.IndexSets, b.IndexSets, c.IndexSets);
  // Counted from the records of the active subset, not set by a user: named after every
  // change a user makes, so that the notice of another program's change names what its user did.
  f(CubePart::DimenActiveRecordCounts, Label{"the record counts of the active subset", ""}, a.DimenActiveRecordCounts, b.DimenActiveRecordCounts, c.DimenActiveRecordCounts);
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
    const char* name;
  };
  std::vector<Field> fields;
  void i16(int16_t& v, const char* name) { fields.push_back({&v, sizeof v, name}); }
  void i32(int32_t& v, const char* name) { fields.push_back({&v, sizeof v, name}); }
  void f32(float& v, const char* name) { fields.push_back({&v, sizeof v, name}); }
  void text(std::string& v, size_t, const char* name) { fields.push_back({&v, 0, name}); }
  void str16(std::string& v, const char* name) { fields.push_back({&v, 0, name}); }
  template <typename T, size_t N>
  void list(HeaderArray<T, N>& a, const char* name) {
    for (size_t i = 0; i < N; ++i) fields.push_back({a.data() + i, sizeof(T), name});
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
  forEachSettingsMember(kept, cube, cube, [](CubePart, Label, auto& into, const auto& from, const auto&) { into = from; });
}

void rememberCubeSettingsOnDisk(const RecordFile& file, const CubeRecord& cube, const std::vector<CubePart>& parts) {
  // Parts of another file are not known: the rest of the record is not this one's.
  if (file.path() != gCubeSettingsPath) {
    gCubeSettingsOnDisk = {};
    return;
  }
  CubeRecord& kept = gCubeSettingsOnDisk;
  kept.Header = cube.Header;
  forEachSettingsMember(kept, cube, cube, [&](CubePart part, Label, auto& into, const auto& from, const auto&) {
    if (std::find(parts.begin(), parts.end(), part) != parts.end()) into = from;
  });
}

bool cubeSettingsOnDiskKnown(const RecordFile& file, uint64_t headerDigest) {
  return file.isOpen() && file.path() == gCubeSettingsPath && gCubeSettingsOnDisk.Header.Magic == kCubeMagic &&
         recordDigest(cubeHeaderBytes(gCubeSettingsOnDisk.Header)) == headerDigest;
}

bool cubeSettingsAsOnDisk(const CubeRecord& cube) {
  const CubeRecord& kept = gCubeSettingsOnDisk;
  if (kept.Header.Magic != kCubeMagic || !(kept.Header == cube.Header)) return false;
  bool same = true;
  forEachSettingsMember(kept, cube, cube, [&](CubePart, Label, const auto& k, const auto& c, const auto&) {
    if (!(k == c)) same = false;
  });
  return same;
}

namespace {

// At most this many lines of each kind go into a question; the rest are counted.
constexpr size_t kLinesTold = 8;

void tell(std::vector<std::string>& lines, size_t& untold, std::string line) {
  if (lines.size() < kLinesTold) {
    lines.push_back(std::move(line));
  } else {
    ++untold;
  }
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string elementName(Label label, int32_t i) {
  std::string name = label.what;
  if (*label.of) name += std::string(" of ") + label.of + " " + std::to_string(i);
  return name;
}

// The header's counts, which fix the layout of the lists and the per-record data, in words.
struct CountField {
  const char* field;
  const char* things;
};
constexpr CountField kCountFields[] = {
    {"DimensionCount", "dimensions"}, {"MeasureCount", "measures"}, {"SubsetCount", "subsets"},
    {"IndexSetCount", "index sets"},  {"SlideCount", "slides"},     {"RecordCount", "records"},
};

const CountField* countField(const char* name) {
  for (const CountField& c : kCountFields)
    if (std::strcmp(c.field, name) == 0) return &c;
  return nullptr;
}

int64_t fieldNumber(const HeaderFields::Field& f) {
  if (f.bytes == sizeof(int16_t)) return *static_cast<const int16_t*>(f.at);
  if (f.bytes == sizeof(int32_t)) return *static_cast<const int32_t*>(f.at);
  return 0;
}

// The kinds of elements whose numbers a removal changes: subsets, whose numbers the header names
// in three known places, and all others (measures, slides, index sets, partition parts), whose
// numbers the plots' settings name all over the header.
enum ElementKinds : unsigned { kNoKinds = 0, kSubsets = 1, kOtherElements = 2 };

// Which kinds of elements a part of the record names by number, besides its own elements: a
// Boolean subset names two subsets and a region subset its measures, a slide holds a whole header
// of choices, the active record counts are those of the active subset.
unsigned kindsNamedIn(CubePart part) {
  switch (part) {
    case CubePart::Subsets:
    case CubePart::Slides:
      return kSubsets | kOtherElements;
    case CubePart::DimenActiveRecordCounts:
      return kSubsets;
    case CubePart::Separations:
    case CubePart::SepArrays:
    case CubePart::UniArrays:
    case CubePart::SliceArrays:
    case CubePart::IndexSets:
    case CubePart::PartitionValueParts:
      return kOtherElements;
    default:
      return kNoKinds;
  }
}

// A header field in the user's words, and the kinds of elements it names by number. Fields that
// only keep count of identifiers given out (they move with an element added, which is told by
// its count) have no words of their own.
struct FieldWords {
  const char* words;  // nullptr: not told
  unsigned names;
};

FieldWords headerFieldWords(const char* name) {
  struct Row {
    const char* field;
    FieldWords words;
  };
  static constexpr Row kRows[] = {
      {"ActiveSubset", {"the active subset", kSubsets}},
      {"ActiveSubsetId", {"the active subset", kSubsets}},
      {"BrushSubset", {"the brush subset", kSubsets}},
      {"BrushSubsetId", {"the brush subset", kSubsets}},
      {"SelectedSubset", {"the selected subset", kSubsets}},
      {"SampleChoice", {"the sample size", kNoKinds}},
      {"LastSVName", {"the SV last used", kNoKinds}},
      {"LastSubsetId", {nullptr, kNoKinds}},
      {"LastSlideId", {nullptr, kNoKinds}},
      {"IndexSetEntryCount", {nullptr, kNoKinds}},
      {"MaxValueCount", {nullptr, kNoKinds}},
      {"OriginalDimensionCount", {nullptr, kNoKinds}},
      {"OriginalMeasureCount", {nullptr, kNoKinds}},
  };
  for (const Row& row : kRows)
    if (std::strcmp(row.field, name) == 0) return row.words;
  return {"the settings of the windows and plots", kOtherElements};
}

// What one side (the other writer, or this program) did to `base`.
struct SideChanges {
  bool changed = false;
  bool layoutAsBase = true;  // every list and table of the shape it has in `base`
  bool anotherCube = false;  // records or dimensions of another count: another cube in its place
  unsigned removed = kNoKinds;  // the kinds of elements it renumbered by removing some
  std::vector<std::string> removedThings;  // those elements in words ("subsets")
  // What it changed that names elements by number, with the kinds named, in words.
  std::vector<std::pair<unsigned, std::string>> namings;
  bool fitsOther = true;  // every element and table it changed has its place in the other's cube

  void removes(unsigned kinds, const std::string& things) {
    removed |= kinds;
    if (std::find(removedThings.begin(), removedThings.end(), things) == removedThings.end())
      removedThings.push_back(things);
  }
  void names(unsigned kinds, const std::string& words) {
    if (kinds == kNoKinds) return;
    for (const auto& n : namings)
      if (n.second == words) return;
    namings.emplace_back(kinds, words);
  }
  std::string removedText() const {
    std::string text;
    for (size_t i = 0; i < removedThings.size(); ++i)
      text += (i == 0 ? "" : i + 1 == removedThings.size() ? " and " : ", ") + removedThings[i];
    return text;
  }
};

// The settings of `theirs` and `mine`, compared with `base`, side by side.
struct Comparison {
  CubeMerge merge;
  size_t untoldChanges = 0, untoldConflicts = 0;
  SideChanges theirs, mine;
};

template <typename T>
constexpr bool kIsText = std::is_same_v<T, std::string>;

// Where one side removed elements of a kind, the other's change of what names them by number
// would name others after the merge: the two touched one thing.
void conflictsOfRenumbering(Comparison& c, const SideChanges& removing, const SideChanges& naming,
                            const char* namingSide, const char* removingSide) {
  for (const auto& [kinds, words] : naming.namings)
    if (kinds & removing.removed)
      tell(c.merge.conflicts, c.untoldConflicts,
           words + ": changed " + namingSide + ", but " + removingSide + " removed " + removing.removedText());
}

Comparison compare(const CubeRecord& base, const CubeRecord& theirs, const CubeRecord& mine) {
  Comparison c;
  CubeHeaderRecord bh = base.Header, th = theirs.Header, mh = mine.Header;
  const HeaderFields b = fieldsOf(bh), t = fieldsOf(th), m = fieldsOf(mh);
  std::vector<std::string> settingsChanged;
  for (size_t i = 0; i < b.fields.size(); ++i) {
    const char* name = b.fields[i].name;
    const CountField* count = countField(name);
    const bool fixed = std::strcmp(name, "RecordCount") == 0 || std::strcmp(name, "DimensionCount") == 0;
    const int64_t before = count ? fieldNumber(b.fields[i]) : 0;
    for (auto [side, fields] : {std::pair{&c.mine, &m}, std::pair{&c.theirs, &t}}) {
      if (sameField(fields->fields[i], b.fields[i])) continue;
      side->changed = true;
      if (!count) {
        const FieldWords words = headerFieldWords(name);
        if (words.words) side->names(words.names, words.words);
      } else if (fixed) {
        side->anotherCube = true;
      } else if (fieldNumber(fields->fields[i]) < before) {
        side->removes(std::strcmp(name, "SubsetCount") == 0 ? kSubsets : kOtherElements, count->things);
      }
    }
    if (sameField(t.fields[i], b.fields[i])) continue;
    if (count) {
      tell(c.merge.theirChanges, c.untoldChanges,
           std::string("the ") + count->things + " went from " + std::to_string(fieldNumber(b.fields[i])) + " to " +
               std::to_string(fieldNumber(t.fields[i])));
    } else if (const char* words = headerFieldWords(name).words;
               words && std::find(settingsChanged.begin(), settingsChanged.end(), words) == settingsChanged.end()) {
      settingsChanged.push_back(words);
    }
  }
  forEachSettingsMember(base, theirs, mine, [&](CubePart part, Label label, const auto& bv, const auto& tv,
                                                const auto& mv) {
    using T = std::remove_cvref_t<decltype(bv)>;
    if (!sameShape(bv, mv)) c.mine.layoutAsBase = false;
    if (!sameShape(bv, tv)) c.theirs.layoutAsBase = false;
    if constexpr (IsList<T>::value) {
      using E = std::remove_cvref_t<decltype(bv(1))>;
      const unsigned ownKind = std::strcmp(label.of, "subset") == 0 ? kSubsets : kOtherElements;
      // A list that kept the first elements' numbers (the same, or more added at its end): its
      // element i is element i of `base`. One that lost elements numbers them anew.
      const auto keepsNumbers = [&bv](const auto& list) {
        return !bv.IsAllocated() ||
               (list.IsAllocated() && list.LBound() == bv.LBound() && list.UBound() >= bv.UBound());
      };
      const bool theirsKeep = keepsNumbers(tv), mineKeep = keepsNumbers(mv);
      const std::string things = std::string(label.of) + "s";
      if (!theirsKeep) c.theirs.removes(ownKind, things);
      if (!mineKeep) c.mine.removes(ownKind, things);
      const bool mineChangedList = !sameShape(bv, mv) || !(mv == bv);
      const bool theirsChangedList = !sameShape(bv, tv) || !(tv == bv);
      if (mineChangedList) c.mine.changed = true;
      if (theirsChangedList) c.theirs.changed = true;
      if (!bv.IsAllocated()) return;
      // The first element each side changed, named for the question.
      std::string mineFirst, theirFirst;
      for (int32_t i = bv.LBound(); i <= bv.UBound(); ++i) {
        const bool mineChangedIt = mineKeep && !(mv(i) == bv(i));
        const bool theirsChangedIt = theirsKeep && !(tv(i) == bv(i));
        const std::string name = elementName(label, i);
        if (mineChangedIt && mineFirst.empty()) mineFirst = name;
        if (theirsChangedIt && theirFirst.empty()) theirFirst = name;
        if (!theirsChangedIt) continue;
        if constexpr (kIsText<E>) {
          tell(c.merge.theirChanges, c.untoldChanges, name + " became " + quoted(tv(i)));
        } else {
          tell(c.merge.theirChanges, c.untoldChanges, name + " changed");
        }
        if (!mineChangedIt || mv(i) == tv(i)) continue;
        if constexpr (kIsText<E>) {
          tell(c.merge.conflicts, c.untoldConflicts,
               name + ": " + quoted(tv(i)) + " in the file, " + quoted(mv(i)) + " in this program");
        } else {
          tell(c.merge.conflicts, c.untoldConflicts, name + ": changed in the file and in this program");
        }
      }
      if (!mineFirst.empty()) c.mine.names(kindsNamedIn(part), mineFirst);
      if (!theirFirst.empty()) c.theirs.names(kindsNamedIn(part), theirFirst);
      // Where one side numbered the list anew, the other's change of it has no place.
      if (!theirsKeep && mineKeep && mineChangedList) {
        c.mine.fitsOther = false;
        tell(c.merge.conflicts, c.untoldConflicts,
             (mineFirst.empty() ? std::string(label.what) + " of the " + things : mineFirst) +
                 ": changed in this program, but the other program removed " + things);
      }
      if (!mineKeep && theirsKeep && theirsChangedList) {
        c.theirs.fitsOther = false;
        tell(c.merge.conflicts, c.untoldConflicts,
             (theirFirst.empty() ? std::string(label.what) + " of the " + things : theirFirst) +
                 ": changed in the file, but your change removed " + things);
      }
    } else {
      const bool mineChanged = !(mv == bv), theirsChanged = !(tv == bv);
      if (mineChanged) {
        c.mine.changed = true;
        c.mine.names(kindsNamedIn(part), label.what);
        if (!sameShape(tv, mv)) c.mine.fitsOther = false;
      }
      if (!theirsChanged) return;
      c.theirs.changed = true;
      c.theirs.names(kindsNamedIn(part), label.what);
      if (!sameShape(tv, mv)) c.theirs.fitsOther = false;
      tell(c.merge.theirChanges, c.untoldChanges, std::string(label.what) + " changed");
      if (mineChanged && !(mv == tv))
        tell(c.merge.conflicts, c.untoldConflicts,
             std::string(label.what) + ": changed in the file and in this program");
    }
  });
  for (const std::string& words : settingsChanged) tell(c.merge.theirChanges, c.untoldChanges, words + " changed");
  conflictsOfRenumbering(c, c.theirs, c.mine, "in this program", "the other program");
  conflictsOfRenumbering(c, c.mine, c.theirs, "in the file", "your change");
  if (c.untoldChanges > 0) c.merge.theirChanges.push_back("and " + std::to_string(c.untoldChanges) + " more");
  if (c.untoldConflicts > 0) c.merge.conflicts.push_back("and " + std::to_string(c.untoldConflicts) + " more");
  c.merge.theirLayoutChanged = !c.theirs.layoutAsBase;
  c.merge.mineLayoutChanged = !c.mine.layoutAsBase;
  c.merge.anotherCube = c.theirs.anotherCube;
  return c;
}

template <typename L>
bool holdsElement(const L& list, int32_t i) {
  return list.IsAllocated() && i >= list.LBound() && i <= list.UBound();
}

// Puts this program's changes of `base` into `theirs`, which then holds both: a header field or a
// whole member that `mine` changed is its own, a list element that `mine` changed goes to its
// number in `theirs` (whose elements beyond `base`'s are the other writer's additions).
void putMineOnTop(const CubeRecord& base, const CubeRecord& mine, CubeRecord& theirs) {
  CubeHeaderRecord bh = base.Header, mh = mine.Header;
  const HeaderFields b = fieldsOf(bh), t = fieldsOf(theirs.Header), m = fieldsOf(mh);
  for (size_t i = 0; i < b.fields.size(); ++i)
    if (!sameField(m.fields[i], b.fields[i])) copyField(m.fields[i], t.fields[i]);
  forEachSettingsMember(base, mine, theirs, [](CubePart, Label, const auto& bv, const auto& mv, auto& tv) {
    using T = std::remove_cvref_t<decltype(tv)>;
    if constexpr (IsList<T>::value) {
      if (!bv.IsAllocated()) return;
      for (int32_t i = bv.LBound(); i <= bv.UBound(); ++i)
        if (holdsElement(tv, i) && holdsElement(mv, i) && !(mv(i) == bv(i))) tv(i) = mv(i);
    } else {
      if (!(mv == bv)) tv = mv;
    }
  });
}

// Puts the other writer's changes of `base` into `mine`, whose lists may have grown at their ends:
// a header field or a whole member that `mine` left as it was takes the other's, and so does a list
// element of `base` that `mine` left.
void putTheirsUnder(const CubeRecord& base, const CubeRecord& theirs, CubeRecord& mine) {
  CubeHeaderRecord bh = base.Header, th = theirs.Header;
  const HeaderFields b = fieldsOf(bh), t = fieldsOf(th), m = fieldsOf(mine.Header);
  for (size_t i = 0; i < b.fields.size(); ++i)
    if (sameField(m.fields[i], b.fields[i])) copyField(t.fields[i], m.fields[i]);
  forEachSettingsMember(base, theirs, mine, [](CubePart, Label, const auto& bv, const auto& tv, auto& mv) {
    using T = std::remove_cvref_t<decltype(mv)>;
    if constexpr (IsList<T>::value) {
      if (!bv.IsAllocated()) return;
      for (int32_t i = bv.LBound(); i <= bv.UBound(); ++i)
        if (holdsElement(mv, i) && holdsElement(tv, i) && mv(i) == bv(i)) mv(i) = tv(i);
    } else {
      if (mv == bv) mv = tv;
    }
  });
}

}  // namespace

CubeMerge mergeCubeChanges(const CubeRecord& base, CubeRecord& theirs, CubeRecord& mine) {
  Comparison c = compare(base, theirs, mine);
  CubeMerge& merge = c.merge;
  if (!c.theirs.changed) {
    merge.outcome = CubeMerge::Outcome::MineKept;
  } else if (!c.mine.changed) {
    merge.outcome = CubeMerge::Outcome::TheirsTaken;
    mine = std::move(theirs);
  } else if (c.mine.layoutAsBase && c.mine.fitsOther && merge.conflicts.empty() && !c.theirs.anotherCube) {
    // The other added or removed elements, or kept the layout too: this program's change goes on
    // its cube.
    merge.outcome = CubeMerge::Outcome::Merged;
    putMineOnTop(base, mine, theirs);
    mine = std::move(theirs);
  } else if (c.theirs.layoutAsBase && c.theirs.fitsOther && merge.conflicts.empty() && !c.mine.anotherCube) {
    // This program added or removed elements (a subset, a measure), the other changed others.
    merge.outcome = CubeMerge::Outcome::Merged;
    putTheirsUnder(base, theirs, mine);
  } else {
    merge.outcome = CubeMerge::Outcome::Refused;
  }
  return std::move(merge);
}
