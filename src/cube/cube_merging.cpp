#include "cube/cube_merging.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "cube/cube_events.h"
#include "cube/cube_file.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

CubeRecord gCubeSettingsOnDisk;
std::string (*gSubsetDefinitionText)(const CubeRecord& cube, int16_t subset) = nullptr;

namespace {
std::string gCubeSettingsPath;  // the file gCubeSettingsOnDisk was taken from
}  // namespace

namespace {

// How a member of the record is named to the user: what it holds ("the unit") and, for a list,
// what its elements are ("measure"), so that the unit of measure 4, "glu", is "the unit of
// measure "glu"".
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

namespace {
// What tells a subset or a slide given an identifier by one program from another's given the same
// one, as no change of either's alters it: a subset's kind (and a region's shape), and the
// dimension a predicate on one names, by its name or its values' labels (a change of the
// predicate picks other values, never another dimension; a rename or a relabelling changes one of
// the two); a slide's SV, window and the counts its view was taken with. Not the
// numbers they hold of other elements, which a removal moves, nor what a user types for them (a
// name, a description, notes), nor what a change of a subset sets anew (values, bounds, operands).
struct GivenElement {
  std::vector<int32_t> numbers;
  std::vector<float> bounds;
  std::string text, labels;
  bool operator==(const GivenElement& o) const {
    // Bounds by their bits: a slide whose rectangle is not a number is still itself.
    const bool sameBounds = bounds.size() == o.bounds.size() &&
                            (bounds.empty() || std::memcmp(bounds.data(), o.bounds.data(), bounds.size() * sizeof(float)) == 0);
    return numbers == o.numbers && sameBounds && (text == o.text || (!labels.empty() && labels == o.labels));
  }
};

GivenElement givenSubset(const CubeRecord& c, int32_t n) {
  const SubsetRecord& s = c.Subsets(n);
  GivenElement given{{s.Kind, s.AtomicClass, s.Kind == 3 ? s.RegionType : int16_t(0)}, {}, {}, {}};
  const int16_t d = s.AtomicDimension;
  if (s.Kind == 1 && s.AtomicClass == 1 && c.DimensionNames.inRange(d)) {
    given.text = Trim(c.DimensionNames(d));
    const int32_t values = c.DimensionValueCounts.inRange(d) ? c.DimensionValueCounts(d) : 0;
    for (int32_t v = 1; v <= values && c.ValueLabels.inRange(v, d); ++v) given.labels += c.ValueLabels(v, d) + '\t';
  }
  return given;
}

GivenElement givenSlideRecord(const SlideRecord& s) {
  return {{s.Header.SlideCount, s.Header.LastSubsetId, s.Header.SubsetCount},
          {s.Head.WindowLeft, s.Head.WindowTop, s.Head.WindowWidth, s.Head.WindowHeight},
          s.Head.SVName,
          {}};
}

GivenElement givenSlide(const CubeRecord& c, int32_t n) { return givenSlideRecord(c.Slides(n)); }

// The elements this program gave identifiers to in the open cube, by identifier.
std::map<int16_t, GivenElement> gSubsetsGiven, gSlidesGiven;

// The elements of `written` that `before` lacked are this program's new ones, and those it gave
// stay its own as written now (a change of its own kept), but only where the file before the write
// still held what this program gave: a store that took in another's element under the same
// identifier (given again after a copy put back) leaves what this program gave remembered, so
// that the other's is still told from it.
template <typename List, typename IdOf, typename Given>
void rememberGiven(const CubeRecord& before, const List& beforeList, int32_t beforeCount, const CubeRecord& written,
                   const List& writtenList, int32_t count, IdOf idOf, Given given,
                   std::map<int16_t, GivenElement>& kept) {
  std::map<int16_t, int32_t> held;
  for (int32_t i = 1; i <= beforeCount && beforeList.inRange(i); ++i) held.emplace(idOf(beforeList(i)), i);
  for (int32_t j = 1; j <= count && writtenList.inRange(j); ++j) {
    const int16_t id = idOf(writtenList(j));
    const auto was = held.find(id);
    const auto mine = kept.find(id);
    if (was == held.end() || (mine != kept.end() && given(before, was->second) == mine->second))
      kept[id] = given(written, j);
  }
}
}  // namespace

void rememberElementsGiven(const CubeRecord& before, const CubeRecord& written) {
  if (before.Header.Magic != kCubeMagic) return;
  rememberGiven(before, before.Subsets, before.Header.SubsetCount, written, written.Subsets, written.Header.SubsetCount,
                [](const SubsetRecord& s) { return s.Id; }, &givenSubset, gSubsetsGiven);
  rememberGiven(before, before.Slides, before.Header.SlideCount, written, written.Slides, written.Header.SlideCount,
                [](const SlideRecord& s) { return s.Head.Id; }, &givenSlide, gSlidesGiven);
}

bool slideGivenAgainByAnother(const SlideRecord& held, const SlideRecord& file) {
  const auto given = gSlidesGiven.find(file.Head.Id);
  if (given == gSlidesGiven.end() || held.Head.Id != file.Head.Id) return false;
  const GivenElement inFile = givenSlideRecord(file);
  return !(inFile == given->second) && !(inFile == givenSlideRecord(held));
}

void forgetElementsGiven() {
  gSubsetsGiven.clear();
  gSlidesGiven.clear();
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
// in three known places; measures and dimensions, whose numbers the plots' settings name all over
// the header, and which the header follows across a removal as the removal renumbers it; index
// sets, which it does not; and the stored partition's parts and values, which only the partition
// itself (its block of the header and its lists) and the slides name.
enum ElementKinds : unsigned {
  kNoKinds = 0, kSubsets = 1, kIndexSets = 2, kMeasuresAndDimensions = 4, kPartitionElements = 8
};
constexpr unsigned kOtherElements = kIndexSets | kPartitionElements;
constexpr unsigned kAllButSubsets = kOtherElements | kMeasuresAndDimensions;
// What a header field outside the partition's block may name: no partition part or value.
constexpr unsigned kAllButSubsetsAndParts = kIndexSets | kMeasuresAndDimensions;
// What the stored partition names: its dimension and its parts, no subset or index set.
constexpr unsigned kPartitionNames = kMeasuresAndDimensions | kPartitionElements;

// Which kinds of elements a part of the record names by number, besides its own elements: a
// Boolean subset names two subsets and a region subset its measures, a slide holds a whole header
// of choices, a value's partition part names a part. The active record counts name nothing: they
// are counted from the records, whatever subset is active.
unsigned kindsNamedIn(CubePart part) {
  switch (part) {
    case CubePart::Subsets:
    case CubePart::Slides:
      return kSubsets | kAllButSubsets;
    case CubePart::Separations:
    case CubePart::SepArrays:
    case CubePart::UniArrays:
    case CubePart::SliceArrays:
    case CubePart::IndexSets:
      return kAllButSubsetsAndParts;
    case CubePart::PartitionValueParts:
      return kPartitionNames;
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
      // The stored partition names its dimension and its parts.
      {"PartitionDimension", {"the partition", kPartitionNames}},
      {"PartitionPartCount", {"the partition", kPartitionNames}},
      {"PartitionSelectedPart", {"the partition", kPartitionNames}},
      {"PartitionSelectedPartName", {"the partition", kPartitionNames}},
      {"PartitionValueCount", {"the partition", kPartitionNames}},
      // Counted from the records in the diagrams' parts: they name no element.
      {"Diagram1PartRecordCounts", {"the settings of the windows and plots", kNoKinds}},
      {"Diagram2PartRecordCounts", {"the settings of the windows and plots", kNoKinds}},
      {"Diagram3PartRecordCounts", {"the settings of the windows and plots", kNoKinds}},
      {"Diagram4PartRecordCounts", {"the settings of the windows and plots", kNoKinds}},
  };
  for (const Row& row : kRows)
    if (std::strcmp(row.field, name) == 0) return row.words;
  return {"the settings of the windows and plots", kAllButSubsetsAndParts};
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

template <typename L>
bool holdsElement(const L& list, int32_t i) {
  return list.IsAllocated() && i >= list.LBound() && i <= list.UBound();
}

// The kinds of elements that lists hold, each numbered 1.. in its lists.
enum Kind : int { kDimension, kMeasure, kSubset, kSlide, kIndexSet, kPartitionPart, kPartitionValue, kKindCount };
constexpr const char* kKindWords[kKindCount] = {"dimension", "measure", "subset", "slide", "index set",
                                                "partition part", "value"};

int kindOf(Label label) {
  for (int k = 0; k < kKindCount; ++k)
    if (std::strcmp(label.of, kKindWords[k]) == 0) return k;
  return -1;
}

std::string elementWords(const CubeRecord& cube, int kind, int32_t i);

// Element `i` of `kind` in `cube` in a sentence, as the windows show it: a subset or a slide as
// elementWords names it (`S-6 "Adults"`, `S-7 age > 40`, `slide 4 "..."`), the others after what
// they are (`measure "glu"`, `dimension "sex"`, `partition part 3` for a part without a name, by
// its number as the parts list shows it).
std::string elementCalled(const CubeRecord& cube, int kind, int32_t i) {
  if (kind < 0) return "element " + std::to_string(i);
  const std::string words = elementWords(cube, kind, i);
  if (kind == kSubset || kind == kSlide || words.rfind(kKindWords[kind], 0) == 0) return words;
  return std::string(kKindWords[kind]) + " " + words;
}

// A member of element `i` of the list `label` names, `cube` numbering it: "the unit of measure
// "glu"", "the definition of S-6 "Adults""; a member taken whole by its words alone.
std::string memberWords(Label label, const CubeRecord& cube, int32_t i) {
  std::string name = label.what;
  if (*label.of) name += " of " + elementCalled(cube, kindOf(label), i);
  return name;
}

// Text element `i` of `cube` (`text`, as the list holds it) in the user's words: a subset's values,
// which the list holds packed as stored, by the definition that names them by their labels as the
// subset lists show it (`discipline IN "A", "B"`); any other text in quotes.
std::string textWords(Label label, const CubeRecord& cube, int32_t i, const std::string& text) {
  if (kindOf(label) == kSubset && std::strcmp(label.what, "the values") == 0 && gSubsetDefinitionText &&
      i >= 1 && i <= cube.Header.SubsetCount) {
    const std::string definition = gSubsetDefinitionText(cube, int16_t(i));
    if (!definition.empty()) return definition;
  }
  return doubleQuoted(text);
}

// Part `p` of the partition `cube` holds, as W197 assigns it: by its name, none for 0.
std::string partCalled(const CubeRecord& cube, int32_t p) {
  return p <= 0 ? "no part" : elementCalled(cube, kPartitionPart, p);
}

// What an element names that the merged cube no longer holds, or holds under a number that cannot
// be told: its kind and its number as the list that names it numbers it (0: every element of the
// kind, whose new numbers cannot be told).
struct Gone {
  int kind = -1;
  int32_t number = 0;
};

// `gone` in words, `cube` numbering it.
std::string goneWords(const CubeRecord& cube, const Gone& gone) {
  if (gone.kind < 0) return "elements";
  if (gone.number <= 0) return std::string(kKindWords[gone.kind]) + "s";
  return elementCalled(cube, gone.kind, gone.number);
}

int32_t countOf(const CubeHeaderRecord& h, int kind) {
  switch (kind) {
    case kDimension: return h.DimensionCount;
    case kMeasure: return h.MeasureCount;
    case kSubset: return h.SubsetCount;
    case kSlide: return h.SlideCount;
    case kIndexSet: return h.IndexSetCount;
    case kPartitionPart: return h.Partition.PartitionPartCount;
    default: return h.Partition.PartitionValueCount;
  }
}

// Where one side holds the elements of one kind that `base` had. A removal moves the later ones
// down; elements added since come after them.
struct KindPlaces {
  int32_t baseCount = 0, count = 0;
  bool known = true;         // false: the side lost elements that nothing tells apart
  std::vector<int32_t> at;   // base element i is element at[i - 1] here, 0 where it went; empty: i
  // The side's number of base element i: 0 where it went, -1 where that cannot be told.
  int32_t of(int32_t i) const {
    if (!known) return -1;
    if (at.empty()) return i;
    return i >= 1 && size_t(i) <= at.size() ? at[size_t(i) - 1] : -1;
  }
  bool keepsNumbers() const { return known && at.empty(); }
  bool layoutChanged() const { return count != baseCount || !keepsNumbers(); }
};
using Numbering = std::array<KindPlaces, kKindCount>;

// Subsets, slides and index sets carry identifiers given out once (an index set's name holds its
// subset's): each is found by its own.
// `sideIdOf(j)`, where given, tells the side's element j by another key than its own identifier.
template <typename List, typename IdOf, typename SideIdOf>
bool placeByIdentifier(const List& base, const List& side, int32_t baseCount, int32_t count, IdOf idOf,
                       KindPlaces& places, SideIdOf sideIdOf) {
  using Key = std::remove_cvref_t<decltype(idOf(side(1)))>;
  std::map<Key, int32_t> sideNumber;
  for (int32_t j = 1; j <= count; ++j) {
    if (!holdsElement(side, j) || idOf(side(j)) == Key{}) return false;
    Key key = idOf(side(j));
    if constexpr (!std::is_same_v<SideIdOf, std::nullptr_t>)
      if (sideIdOf) key = Key(sideIdOf(j));
    if (!sideNumber.emplace(key, j).second) return false;
  }
  std::set<Key> baseIds;
  places.at.assign(size_t(baseCount), 0);
  for (int32_t i = 1; i <= baseCount; ++i) {
    if (!holdsElement(base, i) || idOf(base(i)) == Key{} || !baseIds.insert(idOf(base(i))).second) return false;
    const auto found = sideNumber.find(idOf(base(i)));
    places.at[size_t(i) - 1] = found == sideNumber.end() ? 0 : found->second;
  }
  return true;
}

template <typename List, typename IdOf>
bool placeByIdentifier(const List& base, const List& side, int32_t baseCount, int32_t count, IdOf idOf,
                       KindPlaces& places) {
  return placeByIdentifier(base, side, baseCount, count, idOf, places, nullptr);
}

// A digest of bytes (FNV-1a), four bytes a step: a column of millions of records is digested in
// milliseconds.
uint64_t digestOf(uint64_t digest, const void* bytes, size_t length) {
  const auto* p = static_cast<const uint8_t*>(bytes);
  size_t i = 0;
  for (; i + 4 <= length; i += 4) {
    uint32_t word;
    std::memcpy(&word, p + i, 4);
    digest = (digest ^ word) * 0x100000001b3ULL;
  }
  for (; i < length; ++i) digest = (digest ^ p[i]) * 0x100000001b3ULL;
  return digest;
}

// What each measure or dimension holds for every record, which no setting changes, as digests: a
// measure's values, a dimension's value numbers with its values' labels.
std::vector<uint64_t> recordDigests(const CubeRecord& c, int kind, int32_t count) {
  std::vector<uint64_t> digests(size_t(std::max(count, 0)), 0xcbf29ce484222325ULL);
  for (int32_t j = 1; j <= count; ++j) {
    uint64_t& d = digests[size_t(j) - 1];
    if (kind == kMeasure) {
      const auto& v = c.MeasureValues;
      if (v.IsAllocated() && j >= v.LBound(2) && j <= v.UBound(2)) d = digestOf(d, v.column(j), v.Count(1) * sizeof(float));
      continue;
    }
    const auto& v = c.RecordValueNumbers;
    if (v.IsAllocated() && j >= v.LBound(2) && j <= v.UBound(2)) d = digestOf(d, v.column(j), v.Count(1) * sizeof(int32_t));
    const auto& labels = c.ValueLabels;
    if (!holdsElement(c.DimensionValueCounts, j) || !labels.IsAllocated() || j > labels.UBound(2)) continue;
    const int32_t values = std::min<int32_t>(c.DimensionValueCounts(j), labels.UBound(1));
    for (int32_t v2 = 1; v2 <= values; ++v2) d = digestOf(d, labels(v2, j).data(), labels(v2, j).size() + 1);
  }
  return digests;
}

// The pairs of measures (or dimensions) weighed against each other at most: a table of them is
// kept, 4 bytes each.
constexpr size_t kMostPairsWeighed = size_t(1) << 22;

// Measures and dimensions carry no identifier: each is found by what it holds for the records,
// in order (a removal keeps the order of the rest), the names telling apart two that hold alike.
// `reference` holds them as `base` numbers them.
void placeByRecords(const CubeRecord& base, const CubeRecord& reference, const CubeRecord& side, int kind,
                    KindPlaces& places) {
  const int32_t n = places.baseCount, m = places.count;
  const std::vector<uint64_t> was = recordDigests(reference, kind, n), now = recordDigests(side, kind, m);
  const auto& baseNames = kind == kMeasure ? base.MeasureNames : base.DimensionNames;
  const auto& sideNames = kind == kMeasure ? side.MeasureNames : side.DimensionNames;
  const auto score = [&](int32_t i, int32_t j) {
    if (was[size_t(i) - 1] != now[size_t(j) - 1]) return -1;
    const bool sameName = holdsElement(baseNames, i) && holdsElement(sideNames, j) && baseNames(i) == sideNames(j);
    return sameName ? 3 : 2;
  };
  places.at.assign(size_t(n), 0);
  // Very many of them: each matched with the first alike after the last matched, which tells two
  // that hold alike apart by their order alone.
  if (size_t(n + 1) * size_t(m + 1) > kMostPairsWeighed) {
    for (int32_t i = 1, j = 1; i <= n && j <= m; ++i)
      for (int32_t k = j; k <= m; ++k)
        if (was[size_t(i) - 1] == now[size_t(k) - 1]) {
          places.at[size_t(i) - 1] = k;
          j = k + 1;
          break;
        }
    return;
  }
  // The best matching in order (the longest common subsequence, weighted).
  std::vector<int32_t> best(size_t(n + 1) * size_t(m + 1), 0);
  const auto at = [&](int32_t i, int32_t j) -> int32_t& { return best[size_t(i) * size_t(m + 1) + size_t(j)]; };
  for (int32_t i = n; i >= 1; --i)
    for (int32_t j = m; j >= 1; --j) {
      const int32_t s = score(i, j);
      at(i - 1, j - 1) = std::max({at(i, j - 1), at(i - 1, j), s < 0 ? 0 : s + at(i, j)});
    }
  for (int32_t i = 1, j = 1; i <= n && j <= m;) {
    const int32_t s = score(i, j);
    if (s >= 0 && at(i - 1, j - 1) == s + at(i, j)) {
      places.at[size_t(i) - 1] = j;
      ++i, ++j;
    } else if (at(i - 1, j - 1) == at(i, j - 1)) {
      ++i;  // base element i went
    } else {
      ++j;  // side element j was added
    }
  }
}

// Where `side` holds each element of `base`; `other` is the other side's cube, whose records tell
// the measures and dimensions apart where it kept their numbers.
// The identifier by which `side`'s element `j` is placed: its own, but the negative where it holds
// an identifier this program gave, not what this program gave it, while `base` still holds what it
// gave under it (an identifier given again after a copy put back): another's element.
template <typename List, typename Given>
int32_t placedIdentifier(const CubeRecord& base, const List& baseList, int32_t baseCount, const CubeRecord& side,
                         int32_t j, int16_t id, const std::map<int16_t, GivenElement>& given, Given givenOf) {
  const auto found = given.find(id);
  if (found == given.end() || givenOf(side, j) == found->second) return id;
  for (int32_t i = 1; i <= baseCount && baseList.inRange(i); ++i) {
    const auto& e = baseList(i);
    int16_t baseId = 0;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(e)>, SubsetRecord>) baseId = e.Id;
    else baseId = e.Head.Id;
    if (baseId == id) return givenOf(base, i) == found->second ? -int32_t(id) : id;
  }
  return id;
}

Numbering numberingOf(const CubeRecord& base, const CubeRecord& side, const CubeRecord& other,
                      bool sideIsTheFile = false) {
  Numbering numbering;
  for (int k = 0; k < kKindCount; ++k) {
    KindPlaces& p = numbering[size_t(k)];
    p.baseCount = countOf(base.Header, k);
    p.count = countOf(side.Header, k);
    bool placed = false;
    if (k == kSubset) {
      std::function<int32_t(int32_t)> placedAs;
      if (sideIsTheFile && !gSubsetsGiven.empty())
        placedAs = [&](int32_t j) {
          return placedIdentifier(base, base.Subsets, p.baseCount, side, j, side.Subsets(j).Id, gSubsetsGiven,
                                  &givenSubset);
        };
      placed = placeByIdentifier(base.Subsets, side.Subsets, p.baseCount, p.count,
                                 [](const SubsetRecord& s) { return int32_t(s.Id); }, p, placedAs);
    } else if (k == kSlide) {
      std::function<int32_t(int32_t)> placedAs;
      if (sideIsTheFile && !gSlidesGiven.empty())
        placedAs = [&](int32_t j) {
          return placedIdentifier(base, base.Slides, p.baseCount, side, j, side.Slides(j).Head.Id, gSlidesGiven,
                                  &givenSlide);
        };
      placed = placeByIdentifier(base.Slides, side.Slides, p.baseCount, p.count,
                                 [](const SlideRecord& s) { return int32_t(s.Head.Id); }, p, placedAs);
    } else if (k == kIndexSet) {
      placed = placeByIdentifier(base.IndexSets, side.IndexSets, p.baseCount, p.count,
                                 [](const IndexSetRecord& s) { return s.Name; }, p);
    } else if ((k == kMeasure || k == kDimension) && p.count != p.baseCount &&
               countOf(other.Header, k) == p.baseCount) {
      placeByRecords(base, other, side, k, p);
      placed = true;
    }
    if (!placed) {
      p.at.clear();
      p.known = p.count >= p.baseCount;
    }
    bool same = true;
    for (size_t i = 0; i < p.at.size(); ++i) same = same && p.at[i] == int32_t(i) + 1;
    if (same) p.at.clear();
  }
  return numbering;
}

// How numbers of each kind go from one numbering to another: through a side's places of the
// elements of `base`, or kept.
struct Renumbering {
  std::array<const KindPlaces*, kKindCount> by{};
  // Element n's new number: 0 where it went, -1 where that cannot be told.
  int32_t operator()(int kind, int32_t n) const { return n <= 0 || !by[size_t(kind)] ? n : by[size_t(kind)]->of(n); }
  bool keeps(int kind) const { return !by[size_t(kind)] || by[size_t(kind)]->keepsNumbers(); }
};

// From the numbers of `base` to those of a side.
Renumbering towards(const Numbering& side) {
  Renumbering r;
  for (int k = 0; k < kKindCount; ++k)
    if (side[size_t(k)].layoutChanged()) r.by[size_t(k)] = &side[size_t(k)];
  return r;
}

// From the numbers of one side to those of the merged cube, which numbers each kind as the side
// that added or removed elements of it does (the two never both do).
Renumbering intoMerged(const Numbering& from, const Numbering& other) {
  Renumbering r;
  for (int k = 0; k < kKindCount; ++k)
    if (!from[size_t(k)].layoutChanged() && other[size_t(k)].layoutChanged()) r.by[size_t(k)] = &other[size_t(k)];
  return r;
}

// An element renumbered as its numbers go (`r`); false where it names an element that went, or
// one whose new number cannot be told. Most elements name no others.
template <typename E>
bool renumber(E&, const Renumbering&, Gone&) {
  return true;
}

bool follow(int kind, int16_t& n, const Renumbering& r, Gone& gone) {
  const int32_t to = r(kind, n);
  if (n > 0 && to <= 0) {
    gone = {kind, n};
    return false;
  }
  n = int16_t(to);
  return true;
}

// A subset names a dimension or a measure (atomic), two subsets (Boolean) or its measures
// (region), as the removals follow them.
bool renumber(SubsetRecord& s, const Renumbering& r, Gone& gone) {
  switch (s.Kind) {
    case 1:
      return s.AtomicClass == 2 ? follow(kMeasure, s.AtomicMeasure, r, gone)
                                : follow(kDimension, s.AtomicDimension, r, gone);
    case 2:
      return follow(kSubset, s.BooleanLeft, r, gone) && follow(kSubset, s.BooleanRight, r, gone);
    case 3:
      return follow(kMeasure, s.RegionXMeasure, r, gone) &&
             (s.RegionType < 2 || follow(kMeasure, s.RegionYMeasure, r, gone)) &&
             (s.RegionType < 3 || follow(kMeasure, s.RegionZMeasure, r, gone));
    default:
      return true;
  }
}

// The measures of `base` that a side removed, the last first, where it only removed measures (the
// rest keep their order, and any it added follow them); false where it did more.
bool removedMeasures(const KindPlaces& places, std::vector<int16_t>& removed) {
  if (!places.known) return false;
  int32_t kept = 0;
  for (int32_t i = 1; i <= places.baseCount; ++i) {
    const int32_t at = places.of(i);
    if (at == 0) {
      removed.insert(removed.begin(), int16_t(i));
    } else if (at != ++kept) {
      return false;
    }
  }
  return true;
}

// The measure numbers of a header followed across a side's removals of measures (`r`), as each
// removal renumbers the header; with `shown`, false where the header shows a measure removed.
bool followRemovedMeasures(CubeHeaderRecord& h, const Renumbering& r, bool shown, Gone& gone) {
  if (r.keeps(kMeasure)) return true;
  const KindPlaces& places = *r.by[kMeasure];
  std::vector<int16_t> removed;
  if (!removedMeasures(places, removed)) {
    gone = {kMeasure, 0};
    return false;
  }
  int16_t count = int16_t(places.baseCount);
  for (const int16_t m : removed) {
    if ((shown && headerShowsMeasure(h, m)) || !followMeasureRemoval(h, m, count--)) {
      gone = {kMeasure, m};
      return false;
    }
  }
  return true;
}

// The dimension numbers of a header followed across a removal of dimensions, as the removal
// follows them: one that went becomes none, and a partition of a dimension that went goes whole.
bool followRemovedDimensions(CubeHeaderRecord& h, const Renumbering& r) {
  if (r.keeps(kDimension)) return true;
  const auto follow = [&](int16_t& n) {
    const int32_t to = r(kDimension, n);
    n = int16_t(std::max(to, 0));
    return to >= 0;
  };
  bool followed = follow(h.Choices.SeparationDimension) && follow(h.QuantileArrays.UniArrayDimension);
  for (int32_t i = 1; i <= 9; ++i) followed = followed && follow(h.DimensionArray.DimensionArrayDimensions(i));
  const int16_t partition = h.Partition.PartitionDimension;
  if (!follow(h.Partition.PartitionDimension)) return false;
  if (partition > 0 && h.Partition.PartitionDimension == 0) h.Partition = PartitionBlock{};
  return followed;
}

// The active or the brush subset of a slide's header (its number there) that `r` removes; 0 where
// both stay.
int16_t subsetGoneFromSlide(const CubeHeaderRecord& h, const Renumbering& r) {
  for (const int16_t n : {h.ActiveSubset, h.BrushSubset})
    if (n > 1 && r(kSubset, n) == 0) return n;
  return 0;
}

// A slide holds a whole header of choices. Its measure numbers follow a removal of measures as the
// removal renumbers every slide kept (one that shows a measure removed goes with it), its
// dimension and subset numbers as their removals follow them in every slide (one that went
// becomes none, or the Universal Subset); index sets and partition parts, which it names too, go
// to another numbering with none removed only.
bool renumber(SlideRecord& s, const Renumbering& r, Gone& gone) {
  for (int k : {kIndexSet, kPartitionPart, kPartitionValue}) {
    if (r.keeps(k)) continue;
    gone = {k, 0};
    return false;
  }
  CubeHeaderRecord& h = s.Header;
  if (!followRemovedMeasures(h, r, true, gone)) return false;
  const auto followOr = [&](int kind, int16_t& n, int16_t none) {
    const int32_t to = r(kind, n);
    if (to < 0) gone = {kind, n};
    n = int16_t(to == 0 ? none : to);
    return to >= 0;
  };
  bool fits = followOr(kDimension, h.Choices.SeparationDimension, 0) &&
              followOr(kDimension, h.QuantileArrays.UniArrayDimension, 0) &&
              followOr(kSubset, h.ActiveSubset, 1) && followOr(kSubset, h.BrushSubset, 0) &&
              followOr(kSubset, h.SelectedSubset, 1);
  for (int32_t i = 1; i <= 9; ++i) fits = fits && followOr(kDimension, h.DimensionArray.DimensionArrayDimensions(i), 0);
  return fits;
}

// The settings of `theirs` and `mine`, compared with `base`, side by side.
// One kind of the other program's changes (theirKinds): its first change, and how many more.
struct KindTold {
  std::string kind;
  std::string first;
  size_t more = 0;
  bool derived = false;  // follows from other changes (the active subset's record counts)
};

struct Comparison {
  CubeMerge merge;
  size_t untoldChanges = 0, untoldConflicts = 0;
  std::vector<KindTold> theirKinds;
  // The lines of changes that follow from others (a table reshaped by a dimension added, the
  // active subset's counts counted anew): told only where nothing else is.
  std::vector<std::string> derivedChanges;
  SideChanges theirs, mine;
  Numbering theirPlaces, minePlaces;
  bool bothLaidOut = false;  // both added or removed elements of one kind
  // Where both changed one element each its own way, this program's side is put together (the
  // user's Yes), and such conflicts are counted as settled; the others settle nothing.
  bool mineOnConflicts = false;
  size_t settledConflicts = 0;
  bool allConflictsSettled = false;  // every conflict told is one this program's side settles
  size_t theirsBeside = 0;  // changes of the other's that this program's change left alone
  // The active and the brush subset of the merged cube, followed by identity where a side's
  // numbers are not the merged ones (-1: as the header fields are put together).
  std::array<int32_t, 2> subsetChoices{-1, -1};
  // The three headers with their numbers of measures and dimensions as the merged cube numbers
  // them, where that can be told (`headersFollow`).
  bool headersFollow = false;
  CubeHeaderRecord baseHeader, theirHeader, mineHeader;
  // The three cubes compared, whose lists name their elements to the user (a number in the
  // numbering of the cube that holds it).
  const CubeRecord* base = nullptr;
  const CubeRecord* theirCube = nullptr;
  const CubeRecord* mineCube = nullptr;
};

template <typename T>
constexpr bool kIsText = std::is_same_v<T, std::string>;

// What of a slide a side changed, as the user changed it: its description (typed in W103), its
// notes, or its stored view.
struct SlideChange {
  bool description = false, notes = false, view = false;
};

SlideChange slideChange(const SlideRecord& was, const SlideRecord& now) {
  SlideChange change;
  change.description = Trim(was.Head.Description) != Trim(now.Head.Description);
  change.notes = was.Notes != now.Notes;
  SlideRecord rest = now;
  rest.Head.Description = was.Head.Description;
  rest.Notes = was.Notes;
  change.view = !(rest == was);
  return change;
}

// The slide a side changed, named by what it changed and by the description `named` holds (the
// other's words where the other changed it): "the description of slide 7 "June"".
std::string slideMemberWords(const SlideRecord& was, const SlideRecord& now, const SlideRecord& named) {
  const SlideChange change = slideChange(was, now);
  std::string what = change.view || (!change.description && !change.notes) ? "the settings"
                     : change.description && change.notes                    ? "the description and notes"
                     : change.description                                    ? "the description"
                                                                             : "the notes";
  std::string words = what + " of slide " + std::to_string(named.Head.Id);
  const std::string description = Trim(named.Head.Description);
  return description.empty() ? words : words + " " + doubleQuoted(description);
}

// The other's change of a slide in one line: a description by its old and new words, notes and
// the view as changed.
std::string slideChangeLine(const SlideRecord& was, const SlideRecord& now) {
  const SlideChange change = slideChange(was, now);
  if (!change.description) return slideMemberWords(was, now, now) + " changed";
  std::string line = "the description of slide " + std::to_string(was.Head.Id);
  if (!Trim(was.Head.Description).empty()) line += " " + doubleQuoted(Trim(was.Head.Description));
  line += " became " + doubleQuoted(Trim(now.Head.Description));
  if (change.notes) line += ", and its notes changed";
  if (change.view) line += ", and its view";
  return line;
}

// Tells a change of the other program's: as a line of the list, and by its kind (`kind`: the same
// words for every element of one list).
void tellTheirs(Comparison& c, const std::string& kind, std::string line, bool derived = false) {
  for (KindTold& k : c.theirKinds) {
    if (k.kind != kind) continue;
    ++k.more;
    if (!k.derived) tell(c.merge.theirChanges, c.untoldChanges, std::move(line));
    return;
  }
  c.theirKinds.push_back({kind, line, 0, derived});
  if (derived) {
    c.derivedChanges.push_back(std::move(line));
  } else {
    tell(c.merge.theirChanges, c.untoldChanges, std::move(line));
  }
}

std::vector<std::string> kindsText(const std::vector<KindTold>& kinds) {
  std::vector<std::string> text;
  const bool othersNamed = std::any_of(kinds.begin(), kinds.end(), [](const KindTold& k) { return !k.derived; });
  for (const KindTold& k : kinds) {
    if (k.derived && othersNamed) continue;
    text.push_back(k.more == 0 ? k.first : k.first + ", and " + std::to_string(k.more) + " more like it");
  }
  return text;
}

// Where one side removed elements of a kind, the other's change of what names them by number
// would name others after the merge: the two touched one thing.
std::string firstWords(const std::vector<std::string>& words, int32_t more);

// What a side removed (`places`: where it holds base's elements), named: of each kind, the
// elements as the windows show them (the first three, then how many more); the kind itself where
// which went cannot be told.
std::string removedElementsText(const CubeRecord& base, const SideChanges& side, const Numbering& places) {
  std::vector<std::string> parts;
  for (const std::string& things : side.removedThings) {
    int kind = -1;
    for (int k = 0; k < kKindCount; ++k)
      if (things == std::string(kKindWords[k]) + "s") kind = k;
    std::vector<std::string> gone;
    int32_t more = 0;
    bool told = kind >= 0 && places[size_t(kind)].known;
    for (int32_t i = 1; told && i <= places[size_t(kind)].baseCount; ++i) {
      const int32_t at = places[size_t(kind)].of(i);
      if (at < 0) told = false;
      if (at != 0) continue;
      if (gone.size() < 3) {
        gone.push_back(elementCalled(base, kind, i));
      } else {
        ++more;
      }
    }
    parts.push_back(told && !gone.empty() ? firstWords(gone, more) : things);
  }
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i)
    text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return text;
}

std::string partitionRemovalWords(const CubeRecord& base, const CubeRecord& removing);

void conflictsOfRenumbering(Comparison& c, const SideChanges& removing, const SideChanges& naming,
                            const Numbering& removingPlaces, const char* namingSide, const char* removingSide,
                            const CubeRecord& removingCube) {
  for (const auto& [kinds, words] : naming.namings) {
    if (!(kinds & removing.removed)) continue;
    // The partition's parts and values gone with the whole partition: the partition is named by
    // its dimension and the other side's step by what it did with it.
    const int16_t d = c.base->Header.Partition.PartitionDimension;
    if (words == "the partition" && (removing.removed & ~unsigned(kPartitionElements)) == 0) {
      tell(c.merge.conflicts, c.untoldConflicts,
           words + (d > 0 && d <= c.base->Header.DimensionCount ? " of " + elementCalled(*c.base, kDimension, d) : "") +
               ": changed " + namingSide + ", but " + removingSide + " " + partitionRemovalWords(*c.base, removingCube));
      continue;
    }
    tell(c.merge.conflicts, c.untoldConflicts,
         words + ": changed " + namingSide + ", but " + removingSide + " removed " +
             removedElementsText(*c.base, removing, removingPlaces));
  }
}

// The dimension numbers a header holds, each with its words for the user.
std::vector<std::pair<int16_t, const char*>> dimensionsNamedIn(const CubeHeaderRecord& h) {
  std::vector<std::pair<int16_t, const char*>> named = {
      {h.Choices.SeparationDimension, "the separation dimension"},
      {h.QuantileArrays.UniArrayDimension, "the Q Separation Array dimension"},
      {h.Partition.PartitionDimension, "the partition"}};
  for (int32_t i = 1; i <= 9; ++i) named.emplace_back(h.DimensionArray.DimensionArrayDimensions(i), "the Dimension Array");
  return named;
}

// A side's view settings changed to show a measure or a dimension that the other removed, whose
// number the merged cube gives another or none: the two touched one thing.
void conflictsOfShowingRemoved(Comparison& c, const CubeRecord& baseCube, const CubeHeaderRecord& changed,
                               const Numbering& removing, const char* changedSide, const char* removingSide) {
  const CubeHeaderRecord& base = baseCube.Header;
  const KindPlaces& measures = removing[kMeasure];
  if (measures.layoutChanged())
    for (int32_t m = 1; m <= measures.baseCount; ++m)
      if (measures.of(m) == 0 && headerShowsMeasure(changed, int16_t(m)) && !headerShowsMeasure(base, int16_t(m)))
        tell(c.merge.conflicts, c.untoldConflicts,
             std::string("the settings of the windows and plots: changed ") + changedSide + " to show " +
                 elementCalled(baseCube, kMeasure, m) + ", which " + removingSide + " removed");
  const KindPlaces& dimensions = removing[kDimension];
  if (!dimensions.layoutChanged()) return;
  const auto was = dimensionsNamedIn(base), now = dimensionsNamedIn(changed);
  for (size_t i = 0; i < now.size(); ++i)
    if (now[i].first != was[i].first && now[i].first > 0 && dimensions.of(now[i].first) == 0)
      tell(c.merge.conflicts, c.untoldConflicts,
           std::string(now[i].second) + ": changed " + changedSide + " to " +
               elementCalled(baseCube, kDimension, now[i].first) + ", which " + removingSide + " removed");
  if (base.Partition.PartitionDimension > 0 && dimensions.of(base.Partition.PartitionDimension) == 0 &&
      !(changed.Partition == base.Partition) && changed.Partition.PartitionDimension == base.Partition.PartitionDimension)
    tell(c.merge.conflicts, c.untoldConflicts,
         std::string("the partition: changed ") + changedSide + ", but " + removingSide + " removed its dimension");
}

// The headers numbered as the merged cube numbers measures and dimensions, so that a view setting
// changed by one side goes across the other's removal of measures or dimensions (the settings
// that name none, such as a colour, unchanged; those that name one, renumbered as the removal
// renumbers its own); a setting changed to show what the other removed conflicts. Where this can
// be told, a removal of measures or dimensions no longer touches every view setting.
void followRemovalsInHeaders(Comparison& c, const CubeRecord& base, const CubeRecord& theirs, const CubeRecord& mine) {
  Renumbering fromBase;
  for (int k = 0; k < kKindCount; ++k) {
    if (c.theirPlaces[size_t(k)].layoutChanged()) fromBase.by[size_t(k)] = &c.theirPlaces[size_t(k)];
    else if (c.minePlaces[size_t(k)].layoutChanged()) fromBase.by[size_t(k)] = &c.minePlaces[size_t(k)];
  }
  const Renumbering theirsInto = intoMerged(c.theirPlaces, c.minePlaces);
  const Renumbering mineInto = intoMerged(c.minePlaces, c.theirPlaces);
  c.baseHeader = base.Header;
  c.theirHeader = theirs.Header;
  c.mineHeader = mine.Header;
  Gone gone;
  c.headersFollow = followRemovedMeasures(c.baseHeader, fromBase, false, gone) &&
                    followRemovedDimensions(c.baseHeader, fromBase) &&
                    followRemovedMeasures(c.theirHeader, theirsInto, false, gone) &&
                    followRemovedDimensions(c.theirHeader, theirsInto) &&
                    followRemovedMeasures(c.mineHeader, mineInto, false, gone) &&
                    followRemovedDimensions(c.mineHeader, mineInto);
  if (!c.headersFollow) return;
  c.theirs.removed &= ~unsigned(kMeasuresAndDimensions);
  c.mine.removed &= ~unsigned(kMeasuresAndDimensions);
  conflictsOfShowingRemoved(c, base, mine.Header, c.theirPlaces, "in this program", "the other program");
  conflictsOfShowingRemoved(c, base, theirs.Header, c.minePlaces, "in the file", "your change");
}

// Two copies of one cube made at one time, of the same records: the file is the cube this
// program read, however its settings, added measures and dimensions changed since. Only the
// creation stamp, the record count and what the measures and dimensions built with hold for every
// record are beyond any change the program makes to a cube (`sameCube`); a removal takes some of
// those out, and the count of them with them.
bool madeAsOne(const CubeHeaderRecord& a, const CubeHeaderRecord& b) {
  return a.Magic == b.Magic && a.CreationDate == b.CreationDate && a.CreationTime == b.CreationTime &&
         a.RecordCount == b.RecordCount;
}

int32_t builtWith(const CubeHeaderRecord& h, int kind) {
  return kind == kMeasure ? h.OriginalMeasureCount : h.OriginalDimensionCount;
}

// Where each side holds the dimensions and measures of `base` (indexed by kind), for telling
// whether the file still holds the cube this program read.
struct IdentityPlaces {
  std::array<KindPlaces, 2> theirs, mine;
};
static_assert(kDimension == 0 && kMeasure == 1);

// The comparison's places of a side (`own`); where those cannot be told (it removed some while the
// other side added some), what it holds for the records placed against the other side, whose
// first ones are then base's.
KindPlaces placesForIdentity(const CubeRecord& base, const CubeRecord& side, const CubeRecord& other,
                             const KindPlaces& own, const KindPlaces& others, int kind) {
  if (own.known || !others.keepsNumbers()) return own;
  KindPlaces p{own.baseCount, own.count, true, {}};
  placeByRecords(base, other, side, kind, p);
  return p;
}

IdentityPlaces identityPlaces(const CubeRecord& base, const CubeRecord& theirs, const CubeRecord& mine,
                              const Numbering& theirPlaces, const Numbering& minePlaces) {
  IdentityPlaces at;
  for (int k : {kDimension, kMeasure}) {
    at.theirs[size_t(k)] = placesForIdentity(base, theirs, mine, theirPlaces[size_t(k)], minePlaces[size_t(k)], k);
    at.mine[size_t(k)] = placesForIdentity(base, mine, theirs, minePlaces[size_t(k)], theirPlaces[size_t(k)], k);
  }
  return at;
}

// Base's element `i` where a side holds it: where its places cannot be told, under its own number.
int32_t identityPlace(const KindPlaces& p, int32_t i) {
  const int32_t at = p.known ? p.of(i) : -1;
  return at < 0 ? i : at;
}

// A side's counts of dimensions and measures built with are base's, fewer by those of them it no
// longer holds: a removal that takes one of them out counts it out, and a side placed by its
// records that lost more of them than it counted out holds other records (another cube in the
// file's place).
bool builtWithAsBase(const CubeHeaderRecord& base, const CubeHeaderRecord& side,
                     const std::array<KindPlaces, 2>& places) {
  for (int k : {kDimension, kMeasure}) {
    const int32_t built = builtWith(base, k);
    int32_t removed = 0;
    for (int32_t i = 1; i <= built; ++i) removed += identityPlace(places[size_t(k)], i) == 0 ? 1 : 0;
    if (builtWith(side, k) != built - removed) return false;
  }
  return true;
}

// Column `ja` of `a` and column `jb` of `b` hold the same, bit for bit: a value is the same value
// only in the same bits.
template <typename A>
bool sameColumn(const A& a, const A& b, int32_t ja, int32_t jb) {
  if (!a.IsAllocated() || !b.IsAllocated()) return a.IsAllocated() == b.IsAllocated();
  if (a.Count(1) != b.Count(1) || ja < a.LBound(2) || ja > a.UBound(2) || jb < b.LBound(2) || jb > b.UBound(2))
    return false;
  return std::memcmp(a.column(ja), b.column(jb), a.Count(1) * sizeof(*a.column(ja))) == 0;
}

template <typename A>
bool sameColumns(const A& a, const A& b, int32_t columns) {
  if (!a.IsAllocated() || !b.IsAllocated()) return a.IsAllocated() == b.IsAllocated();
  for (int32_t j = 1; j <= columns; ++j)
    if (!sameColumn(a, b, j, j)) return false;
  return a.Count(1) == b.Count(1);
}

// Each dimension and measure built with that both sides still hold holds the same for the records
// on both, wherever a removal of either side (of one built with too) has put it.
bool sameCube(const CubeRecord& base, const CubeRecord& theirs, const CubeRecord& mine, const IdentityPlaces& at) {
  const CubeHeaderRecord& h = base.Header;
  if (!madeAsOne(h, theirs.Header) || !builtWithAsBase(h, theirs.Header, at.theirs)) return false;
  // The cube in memory holds the records as read: placed by them against the file's, it lost no
  // more of those built with than its removal counted out.
  const bool mineAsRead = madeAsOne(h, mine.Header);
  if (mineAsRead && !builtWithAsBase(h, mine.Header, at.mine)) return false;
  for (int k : {kDimension, kMeasure}) {
    const KindPlaces& t = at.theirs[size_t(k)];
    const KindPlaces& m = at.mine[size_t(k)];
    for (int32_t i = 1; i <= builtWith(h, k); ++i) {
      const int32_t ti = identityPlace(t, i), mi = identityPlace(m, i);
      if (ti == 0) continue;
      if (k == kDimension && (!holdsElement(theirs.DimensionValueCounts, ti) ||
                              !holdsElement(base.DimensionValueCounts, i) ||
                              theirs.DimensionValueCounts(ti) != base.DimensionValueCounts(i)))
        return false;
      if (!mineAsRead || mi == 0) continue;
      if (k == kMeasure ? !sameColumn(theirs.MeasureValues, mine.MeasureValues, ti, mi)
                        : !sameColumn(theirs.RecordValueNumbers, mine.RecordValueNumbers, ti, mi))
        return false;
    }
  }
  return true;
}

// What the removing side did to the stored partition, in the user's words: made its parts a
// dimension of their own (W202's Add), partitioned another dimension, or took its parts away.
std::string partitionRemovalWords(const CubeRecord& base, const CubeRecord& removing) {
  const PartitionBlock& was = base.Header.Partition;
  const PartitionBlock& now = removing.Header.Partition;
  if (now.PartitionDimension == 0 && removing.Header.DimensionCount > base.Header.DimensionCount)
    return "made its parts the new " + elementCalled(removing, kDimension, removing.Header.DimensionCount);
  if (now.PartitionDimension != was.PartitionDimension && now.PartitionDimension > 0)
    return "partitioned " + elementCalled(removing, kDimension, now.PartitionDimension) + " in its place";
  return "took its parts away";
}

// A change of the partition's parts or values on one side (`changed`, numbered as `bv`) that the
// other side's removal of them leaves no place for: the partition by its dimension, the parts or
// values changed by their names and labels, and what the other side did to the partition.
template <typename L>
std::string partitionAtStakeWords(const Comparison& c, Label label, const L& bv, const L& changed, bool mineLost) {
  using E = std::remove_cvref_t<decltype(bv(1))>;
  const CubeRecord& base = *c.base;
  const CubeRecord& changer = mineLost ? *c.theirCube : *c.mineCube;
  const CubeRecord& remover = mineLost ? *c.mineCube : *c.theirCube;
  const int kind = kindOf(label);
  std::vector<std::string> what;
  int more = 0;
  const int32_t first = bv.IsAllocated() ? bv.LBound() : 1, last = bv.IsAllocated() ? bv.UBound() : 0;
  for (int32_t i = first; i <= last; ++i) {
    if (!holdsElement(changed, i) || changed(i) == bv(i)) continue;
    if (what.size() >= 3) {
      ++more;
      continue;
    }
    std::string line = elementCalled(base, kind, i);
    if constexpr (kIsText<E>) line += " became " + doubleQuoted(changed(i));
    else if constexpr (std::is_integral_v<E>) line += " put in " + partCalled(changer, changed(i));
    what.push_back(line);
  }
  const int16_t d = base.Header.Partition.PartitionDimension;
  std::string text = "the partition" + (d > 0 && d <= base.Header.DimensionCount ? " of " + elementCalled(base, kDimension, d) : "");
  text += ": ";
  for (size_t i = 0; i < what.size(); ++i) text += (i == 0 ? "" : ", ") + what[i];
  if (more > 0) text += " and " + std::to_string(more) + " more";
  if (what.empty()) text += std::string(label.what) + " of its " + label.of + "s changed";
  text += mineLost ? " in the file, but your change " : " in this program, but the other program ";
  return text + partitionRemovalWords(base, remover);
}

// Compares one list of `base` with the two sides, element by element through each side's places
// of base's elements; with `merged` (the other writer's list) given, puts the two together in it.
template <typename L>
void mergeList(Comparison& c, Label label, const L& bv, const L& theirsList, const L& mv, L* merged) {
  using E = std::remove_cvref_t<decltype(bv(1))>;
  const int kind = kindOf(label);
  if (kind < 0) return;
  const KindPlaces& tp = c.theirPlaces[size_t(kind)];
  const KindPlaces& mp = c.minePlaces[size_t(kind)];
  const bool mineChangedList = !sameShape(bv, mv) || !(mv == bv);
  const bool theirsChangedList = !sameShape(bv, theirsList) || !(theirsList == bv);
  if (mineChangedList) c.mine.changed = true;
  if (theirsChangedList) c.theirs.changed = true;
  const std::string things = std::string(label.of) + "s";
  // Nothing names a slide by its number.
  const unsigned ownKind = kind == kSubset                          ? kSubsets
                           : kind == kSlide                         ? kNoKinds
                           : kind == kMeasure || kind == kDimension ? kMeasuresAndDimensions
                           : kind == kIndexSet                      ? kIndexSets
                                                                    : kPartitionElements;
  if (tp.count < tp.baseCount) c.theirs.removes(ownKind, things);
  if (mp.count < mp.baseCount) c.mine.removes(ownKind, things);
  if (!mineChangedList && !theirsChangedList) return;
  if (tp.layoutChanged()) ++c.theirsBeside;
  if (tp.layoutChanged() && mp.layoutChanged()) {
    c.bothLaidOut = true;
    // Nothing is put together, but what the other changed in the elements both sides still hold
    // is told, so that the question names what a Yes drops: a name or text by its words, a slide
    // by its description and notes (what else a slide holds names elements by numbers that moved).
    if constexpr (kIsText<E> || std::is_same_v<E, SlideRecord>) {
      const int32_t from = bv.IsAllocated() ? bv.LBound() : 1, to = bv.IsAllocated() ? bv.UBound() : 0;
      for (int32_t i = from; i <= to; ++i) {
        const int32_t t = tp.of(i);
        if (t <= 0 || !holdsElement(theirsList, t)) continue;
        if constexpr (kIsText<E>) {
          if (!(theirsList(t) == bv(i)))
            tellTheirs(c, std::string(label.what) + " of " + label.of,
                       memberWords(label, *c.base, i) + " became " + textWords(label, *c.theirCube, t, theirsList(t)));
        } else {
          const SlideRecord& now = theirsList(t);
          const SlideChange change = slideChange(bv(i), now);
          if (change.description || change.notes) {
            SlideRecord told = bv(i);
            told.Head.Description = now.Head.Description;
            told.Notes = now.Notes;
            tellTheirs(c, std::string(label.what) + " of " + label.of, slideChangeLine(bv(i), told));
          }
        }
      }
    }
    return;
  }
  // Where one side lost elements that nothing tells apart, the other's change of the list has no
  // place, and the list is that side's whole.
  if (!tp.known || !mp.known) {
    const bool mineLost = !mp.known;
    if (mineLost ? theirsChangedList : mineChangedList) {
      if (kind == kPartitionPart || kind == kPartitionValue) {
        tell(c.merge.conflicts, c.untoldConflicts, partitionAtStakeWords(c, label, bv, mineLost ? theirsList : mv, mineLost));
        return;
      }
      tell(c.merge.conflicts, c.untoldConflicts,
           std::string(label.what) + " of the " + things +
               (mineLost ? ": changed in the file, but your change removed "
                         : ": changed in this program, but the other program removed ") +
               things);
    } else if (merged && mineLost) {
      *merged = mv;
    }
    return;
  }
  // The merged list is laid out as the one of the side that added or removed elements, each
  // element of `base` at its number there.
  const bool mineLaysOut = mp.layoutChanged();
  const L theirsCopy = merged && mineLaysOut ? theirsList : L{};
  const L& tv = merged && mineLaysOut ? theirsCopy : theirsList;
  if (merged && mineLaysOut) *merged = mv;
  const Renumbering toTheirs = towards(c.theirPlaces), toMine = towards(c.minePlaces);
  const Renumbering mineIntoMerged = intoMerged(c.minePlaces, c.theirPlaces);
  const Renumbering theirsIntoMerged = intoMerged(c.theirPlaces, c.minePlaces);
  // Whether a side's element differs from base's, numbered as the side numbers the others.
  const auto changedOn = [&](const L& list, int32_t at, const Renumbering& towardsSide, int32_t i) {
    if (at <= 0 || !holdsElement(list, at)) return false;
    E was = bv(i);
    Gone gone;
    return !renumber(was, towardsSide, gone) || !(list(at) == was);
  };
  const int32_t first = bv.IsAllocated() ? bv.LBound() : 1, last = bv.IsAllocated() ? bv.UBound() : 0;
  for (int32_t i = first; i <= last; ++i) {
    const int32_t t = std::max(tp.of(i), 0), m = std::max(mp.of(i), 0);
    const bool theirsChangedIt = changedOn(tv, t, toTheirs, i);
    const bool mineChangedIt = changedOn(mv, m, toMine, i);
    if (theirsChangedIt && !mineChangedIt) ++c.theirsBeside;
    std::string name = memberWords(label, *c.base, i);
    if constexpr (std::is_same_v<E, SlideRecord>) {
      // A slide is named by what was changed in it, and by the description the file holds where
      // the other typed one.
      if (theirsChangedIt) name = slideMemberWords(bv(i), tv(t), tv(t));
      else if (mineChangedIt) name = slideMemberWords(bv(i), mv(m), bv(i));
    }
    if (theirsChangedIt) {
      const std::string kind = std::string(label.what) + " of " + label.of;
      if constexpr (kIsText<E>) {
        tellTheirs(c, kind, name + " became " + textWords(label, *c.theirCube, t, tv(t)));
      } else if constexpr (std::is_same_v<E, SlideRecord>) {
        tellTheirs(c, kind, slideChangeLine(bv(i), tv(t)));
      } else if constexpr (std::is_integral_v<E>) {
        if (kindOf(label) == kPartitionValue) tellTheirs(c, kind, name + " became " + partCalled(*c.theirCube, tv(t)));
        else tellTheirs(c, kind, name + " changed");
      } else {
        tellTheirs(c, kind, name + " changed");
      }
    }
    if (t == 0 && mineChangedIt) {
      tell(c.merge.conflicts, c.untoldConflicts,
           name + ": changed in this program, but the other program removed it");
      continue;
    }
    if (m == 0 && theirsChangedIt) {
      tell(c.merge.conflicts, c.untoldConflicts,
           name + ": changed in the file, but your change removed it");
      continue;
    }
    if (!theirsChangedIt && !mineChangedIt) {
      // Left by both: the list's own element, naming the others by the merged numbers.
      const int32_t at = mineLaysOut ? m : t;
      if (at <= 0 || !holdsElement(mineLaysOut ? mv : tv, at)) continue;
      E kept = mineLaysOut ? mv(at) : tv(at);
      Gone gone;
      if (!renumber(kept, mineLaysOut ? mineIntoMerged : theirsIntoMerged, gone)) {
        tell(c.merge.conflicts, c.untoldConflicts,
             name + ": names " + goneWords(*c.base, gone) +
                 (mineLaysOut ? ", which the other program removed or renumbered"
                              : ", which your change removed or renumbered"));
      } else if (merged) {
        (*merged)(at) = std::move(kept);
      }
      continue;
    }
    // The change goes to the element's number in the merged cube, naming the others by theirs.
    E theirsMerged = theirsChangedIt ? tv(t) : E{}, mineMerged = mineChangedIt ? mv(m) : E{};
    Gone theirGone, mineGone;
    if (mineChangedIt && !renumber(mineMerged, mineIntoMerged, mineGone)) {
      tell(c.merge.conflicts, c.untoldConflicts,
           name + ": changed in this program, but it names " + goneWords(*c.base, mineGone) +
               ", which the other program removed or renumbered");
      continue;
    }
    if (theirsChangedIt && !renumber(theirsMerged, theirsIntoMerged, theirGone)) {
      tell(c.merge.conflicts, c.untoldConflicts,
           name + ": changed in the file, but it names " + goneWords(*c.base, theirGone) +
               ", which your change removed or renumbered");
      continue;
    }
    if (theirsChangedIt && mineChangedIt && !(theirsMerged == mineMerged)) {
      if (c.mineOnConflicts) {
        ++c.settledConflicts;
        if (merged) (*merged)(mineLaysOut ? m : t) = mineMerged;
      }
      if constexpr (kIsText<E>) {
        tell(c.merge.conflicts, c.untoldConflicts,
             name + ": " + textWords(label, *c.theirCube, t, tv(t)) + " in the file, " +
                 textWords(label, *c.mineCube, m, mv(m)) + " in this program");
      } else if constexpr (std::is_integral_v<E>) {
        if (kindOf(label) == kPartitionValue)
          tell(c.merge.conflicts, c.untoldConflicts,
               name + ": " + partCalled(*c.theirCube, tv(t)) + " in the file, " + partCalled(*c.mineCube, mv(m)) +
                   " in this program");
        else
          tell(c.merge.conflicts, c.untoldConflicts, name + ": changed in the file and in this program");
      } else {
        tell(c.merge.conflicts, c.untoldConflicts, name + ": changed in the file and in this program");
      }
      continue;
    }
    if (merged) (*merged)(mineLaysOut ? m : t) = mineChangedIt ? std::move(mineMerged) : std::move(theirsMerged);
  }
  // The elements that the side laying the list out added name the others by the merged numbers.
  const L& layingOut = mineLaysOut ? mv : tv;
  const KindPlaces& places = mineLaysOut ? mp : tp;
  if (!layingOut.IsAllocated() || !(mineLaysOut ? mineChangedList : theirsChangedList)) return;
  std::vector<bool> fromBase(size_t(std::max(layingOut.UBound(), 0)) + 1, false);
  for (int32_t i = first; i <= last; ++i)
    if (const int32_t at = places.of(i); at > 0 && size_t(at) < fromBase.size()) fromBase[size_t(at)] = true;
  const Renumbering& into = mineLaysOut ? mineIntoMerged : theirsIntoMerged;
  for (int32_t j = std::max<int32_t>(layingOut.LBound(), 1); j <= std::min(layingOut.UBound(), places.count); ++j) {
    if (fromBase[size_t(j)]) continue;
    E added = layingOut(j);
    Gone gone;
    if constexpr (std::is_same_v<E, SlideRecord>) {
      // A new slide that shows a subset the other side deleted would show the Universal Subset
      // after the merge: not the slide its maker stored, and W44 deletes no subset a slide shows.
      if (const int16_t shown = subsetGoneFromSlide(added.Header, into); shown > 0) {
        const CubeRecord& maker = mineLaysOut ? *c.mineCube : *c.theirCube;
        tell(c.merge.conflicts, c.untoldConflicts,
             elementCalled(maker, kSlide, j) +
                 (mineLaysOut ? ": added in this program, but it shows " + elementCalled(maker, kSubset, shown) +
                                    ", which the other program deleted"
                              : ": added in the file, but it shows " + elementCalled(maker, kSubset, shown) +
                                    ", which your change deleted"));
        continue;
      }
    }
    if (!renumber(added, into, gone)) {
      // The element is the laying-out side's; what it names that went is numbered as base numbers it.
      const std::string what = memberWords(label, mineLaysOut ? *c.mineCube : *c.theirCube, j);
      tell(c.merge.conflicts, c.untoldConflicts,
           what + (mineLaysOut ? ": added in this program, but it names " + goneWords(*c.base, gone) +
                                     ", which the other program removed or renumbered"
                               : ": added in the file, but it names " + goneWords(*c.base, gone) +
                                     ", which your change removed or renumbered"));
      continue;
    }
    if (merged) (*merged)(j) = std::move(added);
  }
}

// Compares a member taken whole (a text, a table of values by dimension).
template <typename T>
void mergeWhole(Comparison& c, CubePart part, Label label, const T& bv, const T& tv, const T& mv, T* merged) {
  const bool mineChanged = !(mv == bv), theirsChanged = !(tv == bv);
  // A table reshaped (the value labels and active counts of dimensions, after a removal) was
  // renumbered, not changed in what it names; the main window names it only where the other
  // changed nothing else, as the removal that reshaped it is named.
  if (mineChanged) {
    c.mine.changed = true;
    if (sameShape(bv, mv)) c.mine.names(kindsNamedIn(part), label.what);
  }
  if (theirsChanged) {
    c.theirs.changed = true;
    if (!mineChanged) ++c.theirsBeside;
    if (sameShape(bv, tv)) c.theirs.names(kindsNamedIn(part), label.what);
    tellTheirs(c, label.what, std::string(label.what) + " changed",
               part == CubePart::DimenActiveRecordCounts || !sameShape(bv, tv));
    if (mineChanged && !(mv == tv)) {
      // The table goes as this program holds it (below), whichever way the conflict is settled.
      if (c.mineOnConflicts) ++c.settledConflicts;
      tell(c.merge.conflicts, c.untoldConflicts, std::string(label.what) + ": changed in the file and in this program");
    }
  }
  if (merged && mineChanged) *merged = mv;
}

// Column `j` of a table with a column per dimension, `rows` long, rows it lacks holding 0; empty
// where it has no such column.
std::vector<int32_t> dimensionColumn(const VbArray2<int32_t>& table, int32_t j, int32_t rows) {
  if (!table.IsAllocated() || j < table.LBound(2) || j > table.UBound(2)) return {};
  std::vector<int32_t> column(size_t(std::max(rows, 0)), 0);
  const int32_t* in = table.column(j);
  std::copy(in, in + std::min<int32_t>(rows, int32_t(table.Count(1))), column.begin());
  return column;
}

// The active subset's record counts, a column per dimension, are counted from the records: no
// user's choice, and never a conflict of their own (the active subset they were counted for is
// compared as a header field). The merged table holds, for each dimension of the merged cube, the
// column of the side that counted it anew, this program's where both did (its active subset is
// the one the merged header keeps), and a new dimension's column from the side that added it.
void mergeActiveCounts(Comparison& c, Label label, const VbArray2<int32_t>& bv, const VbArray2<int32_t>& tv,
                       const VbArray2<int32_t>& mv, VbArray2<int32_t>* merged) {
  const bool mineChanged = !(mv == bv), theirsChanged = !(tv == bv);
  const KindPlaces& tp = c.theirPlaces[kDimension];
  const KindPlaces& mp = c.minePlaces[kDimension];
  const auto rowsOf = [](const VbArray2<int32_t>& t) { return t.IsAllocated() ? int32_t(t.Count(1)) : 0; };
  if (mineChanged) c.mine.changed = true;
  if (theirsChanged) {
    c.theirs.changed = true;
    // A table reshaped by a dimension added or removed, or by more values, holds the counts it
    // held for the dimensions kept: only a column of one of them counted otherwise is a change.
    bool counted = !tp.known;
    const int32_t rows = std::max(rowsOf(bv), rowsOf(tv));
    for (int32_t i = 1; !counted && i <= tp.baseCount; ++i)
      if (const int32_t at = tp.of(i); at > 0) counted = dimensionColumn(tv, at, rows) != dimensionColumn(bv, i, rows);
    if (counted) tellTheirs(c, label.what, std::string(label.what) + " changed", true);
  }
  if (!merged || !mineChanged) return;
  if (!theirsChanged || !tp.known || !mp.known || (tp.layoutChanged() && mp.layoutChanged())) {
    *merged = mv;
    return;
  }
  const bool mineLaysOut = mp.layoutChanged();
  const KindPlaces& layingOut = mineLaysOut ? mp : tp;
  const int32_t dimensions = layingOut.count;
  // As many values as the side laying the dimensions out holds labels for.
  const int32_t rows = std::max(rowsOf(mineLaysOut ? mv : tv), 1);
  // The base dimension each merged column holds, 0 for one the laying-out side added.
  std::vector<int32_t> baseOf(size_t(std::max(dimensions, 0)) + 1, 0);
  for (int32_t i = 1; i <= layingOut.baseCount; ++i)
    if (const int32_t j = layingOut.of(i); j > 0 && j <= dimensions) baseOf[size_t(j)] = i;
  VbArray2<int32_t> out(1, rows, 1, std::max(dimensions, 1));
  for (int32_t j = 1; j <= dimensions; ++j) {
    const int32_t i = baseOf[size_t(j)];
    std::vector<int32_t> mineColumn = dimensionColumn(mv, i == 0 ? j : std::max(mp.of(i), 0), rows);
    std::vector<int32_t> theirColumn = dimensionColumn(tv, i == 0 ? j : std::max(tp.of(i), 0), rows);
    std::vector<int32_t> column;
    if (i == 0) {
      column = mineLaysOut ? mineColumn : theirColumn;
    } else {
      const bool mineCounted = mineColumn != dimensionColumn(bv, i, rows);
      column = mineCounted || theirColumn.empty() ? mineColumn : theirColumn;
    }
    if (!column.empty()) std::copy(column.begin(), column.end(), out.column(j));
  }
  *merged = std::move(out);
}

// Element `i` of `kind` in `base` as the user knows it: a subset by its identifier and name (its
// definition where it has none, unquoted as the subset lists show it: a definition quotes its
// values, and quotes around them would nest), a slide by its identifier and description, a
// measure, dimension or index set by its name.
std::string elementWords(const CubeRecord& base, int kind, int32_t i) {
  const auto named = [](std::string words, const std::string& name) {
    const std::string trimmed = Trim(name);
    return trimmed.empty() ? words : words + " " + doubleQuoted(trimmed);
  };
  switch (kind) {
    case kSubset: {
      if (!holdsElement(base.Subsets, i)) break;
      const std::string id = subsetIdPrefix(base.Subsets(i)) + std::to_string(base.Subsets(i).Id);
      const std::string name = holdsElement(base.SubsetNames, i) ? Trim(base.SubsetNames(i)) : std::string();
      if (!name.empty()) return named(id, name);
      const std::string definition = gSubsetDefinitionText ? gSubsetDefinitionText(base, int16_t(i)) : std::string();
      return definition.empty() ? id : id + " " + definition;
    }
    case kSlide:
      if (!holdsElement(base.Slides, i)) break;
      return named("slide " + std::to_string(base.Slides(i).Head.Id), base.Slides(i).Head.Description);
    case kMeasure:
      if (holdsElement(base.MeasureNames, i)) return doubleQuoted(Trim(base.MeasureNames(i)));
      break;
    case kDimension:
      if (holdsElement(base.DimensionNames, i)) return doubleQuoted(Trim(base.DimensionNames(i)));
      break;
    case kIndexSet:
      if (holdsElement(base.IndexSets, i)) return doubleQuoted(Trim(base.IndexSets(i).Name));
      break;
    case kPartitionPart:
      if (holdsElement(base.PartitionPartNames, i) && !Trim(base.PartitionPartNames(i)).empty())
        return doubleQuoted(Trim(base.PartitionPartNames(i)));
      break;
    case kPartitionValue: {
      // A value of the partition's dimension by its label, as W197 lists it ("0", not value 1).
      const VbArray2<std::string>& labels = base.ValueLabels;
      const int32_t d = base.Header.Partition.PartitionDimension;
      if (labels.IsAllocated() && i >= labels.LBound(1) && i <= labels.UBound(1) && d >= labels.LBound(2) &&
          d <= labels.UBound(2))
        return doubleQuoted(Trim(labels(i, d)));
      break;
    }
  }
  return std::string(kKindWords[kind]) + " " + std::to_string(i);
}

// The first three of `words`, then how many more ("A, B and 2 more").
std::string firstWords(const std::vector<std::string>& words, int32_t more) {
  std::string text;
  for (size_t j = 0; j < words.size(); ++j)
    text += (j == 0 ? "" : j + 1 == words.size() && more == 0 ? " and " : ", ") + words[j];
  if (more > 0) text += " and " + std::to_string(more) + " more";
  return text;
}

// Measures or dimensions that the other removed where its places cannot be told from the records
// (this program changed their list too, so that no cube holds base's records): told by their
// names, where the other only took out some, each name of the rest still its own.
std::string removedByNameText(const CubeRecord& base, const CubeRecord& theirs, int kind) {
  if (kind != kMeasure && kind != kDimension) return {};
  const auto& baseNames = kind == kMeasure ? base.MeasureNames : base.DimensionNames;
  const auto& theirNames = kind == kMeasure ? theirs.MeasureNames : theirs.DimensionNames;
  const int32_t baseCount = countOf(base.Header, kind), count = countOf(theirs.Header, kind);
  if (count >= baseCount) return {};
  std::vector<std::string> kept;
  for (int32_t j = 1; j <= count && holdsElement(theirNames, j); ++j) kept.push_back(Trim(theirNames(j)));
  std::vector<std::string> gone;
  int32_t went = 0, more = 0;
  for (int32_t i = 1; i <= baseCount && holdsElement(baseNames, i); ++i) {
    const auto found = std::find(kept.begin(), kept.end(), Trim(baseNames(i)));
    if (found != kept.end()) {
      kept.erase(found);
      continue;
    }
    ++went;
    if (gone.size() < 3) gone.push_back(elementWords(base, kind, i));
    else ++more;
  }
  if (went != baseCount - count || !kept.empty()) return {};
  return ": " + firstWords(gone, more) + " removed";
}

// The elements the other removed, named after its count ("the subsets went from 7 to 6: S-7
// rate < 100 removed"), as its renames are named: the first three, then how many more. The
// elements it added are named after them ("slide 6 "B" removed, slide 5 "A" added"; "S-8 "B"
// added" where it only added), so that the user knows what a Yes drops. Nothing where the count
// is not one of a kind of elements, nothing went or came, or what went cannot be told.
std::string removedText(const CubeRecord& base, const CubeRecord& theirs, const char* countName,
                        const Numbering& theirPlaces) {
  static constexpr std::pair<const char*, int> kKindOfCount[] = {
      {"DimensionCount", kDimension}, {"MeasureCount", kMeasure}, {"SubsetCount", kSubset},
      {"IndexSetCount", kIndexSet},   {"SlideCount", kSlide},
  };
  int kind = -1;
  for (const auto& [field, k] : kKindOfCount)
    if (std::strcmp(field, countName) == 0) kind = k;
  if (kind < 0) return {};
  const KindPlaces& places = theirPlaces[size_t(kind)];
  std::vector<std::string> gone;
  int32_t more = 0;
  for (int32_t i = 1; i <= places.baseCount; ++i) {
    const int32_t at = places.of(i);
    if (at < 0) return removedByNameText(base, theirs, kind);
    if (at != 0 && at <= places.count) continue;
    if (gone.size() < 3) {
      gone.push_back(elementWords(base, kind, i));
    } else {
      ++more;
    }
  }
  std::string text = gone.empty() ? std::string() : ": " + firstWords(gone, more) + " removed";
  std::vector<bool> fromBase(size_t(std::max(places.count, 0)) + 1, false);
  for (int32_t i = 1; i <= places.baseCount; ++i)
    if (const int32_t at = places.of(i); at > 0 && at <= places.count) fromBase[size_t(at)] = true;
  std::vector<std::string> added;
  int32_t moreAdded = 0;
  for (int32_t j = 1; j <= places.count; ++j) {
    if (fromBase[size_t(j)]) continue;
    if (added.size() < 3) {
      added.push_back(elementWords(theirs, kind, j));
    } else {
      ++moreAdded;
    }
  }
  if (!added.empty()) text += (text.empty() ? ": " : ", ") + firstWords(added, moreAdded) + " added";
  return text;
}

// The active, the brush or the selected subset kept by the other under another number: subsets
// before it were added or removed, which the count tells, and the subset itself, told by its
// identifier, did not change.
bool onlyItsNumberMoved(const char* field, const CubeRecord& base, const CubeRecord& theirs) {
  const auto number = [field](const CubeHeaderRecord& h) -> int16_t {
    if (std::strcmp(field, "ActiveSubset") == 0) return h.ActiveSubset;
    if (std::strcmp(field, "BrushSubset") == 0) return h.BrushSubset;
    if (std::strcmp(field, "SelectedSubset") == 0) return h.SelectedSubset;
    return 0;
  };
  const int16_t was = number(base.Header), now = number(theirs.Header);
  if (!holdsElement(base.Subsets, was) || !holdsElement(theirs.Subsets, now)) return false;
  return base.Subsets(was).Id == theirs.Subsets(now).Id;
}

// The header's choices of a subset (the active and the brush subset, and the selected one, which
// only a removal moves), which name a subset by its number: each is the subset the side chose, as
// its identifier and definition tell it, wherever the other side's removals and additions put it.
bool isSubsetChoice(const char* field) {
  for (const char* choice : {"ActiveSubset", "ActiveSubsetId", "BrushSubset", "BrushSubsetId", "SelectedSubset"})
    if (std::strcmp(choice, field) == 0) return true;
  return false;
}

// Base's element that a side's element `n` is (0 none chosen, -1 one the side added, -2 where
// that cannot be told).
int32_t baseElementOf(const KindPlaces& places, int32_t n) {
  if (n <= 0) return 0;
  if (!places.known) return -2;
  if (places.at.empty()) return n <= places.baseCount ? n : -1;
  for (size_t i = 0; i < places.at.size(); ++i)
    if (places.at[i] == n) return int32_t(i) + 1;
  return -1;
}

// Whether `side` holds base's subset `i` at `at` as base defines it: its kind, its operands as the
// side numbers what they name, and its values; its name and record count aside.
bool sameSubsetDefinition(const CubeRecord& base, int32_t i, const CubeRecord& side, int32_t at,
                          const Renumbering& towardsSide) {
  if (!holdsElement(side.Subsets, at) || !holdsElement(base.Subsets, i)) return false;
  SubsetRecord was = base.Subsets(i);
  Gone gone;
  if (!renumber(was, towardsSide, gone)) return false;
  was.RecordCount = side.Subsets(at).RecordCount;
  const auto values = [](const CubeRecord& c, int32_t k) {
    return holdsElement(c.SubsetValueStrings, k) ? c.SubsetValueStrings(k) : std::string();
  };
  return was == side.Subsets(at) && values(base, i) == values(side, at);
}

// The active and the brush subset each side chose, followed by identifier and definition into the
// merged cube's numbering (in `c.subsetChoices`, -1 where the field is as putMineOnTop leaves it):
// where one side added or removed subsets, a subset the other chose is found there under its own
// identifier, and only one that side removed, or whose definition the file changed, touches what
// the other did. A subset chosen by both goes as this program chose it, as every header field.
void followSubsetChoicesByIdentity(Comparison& c, const CubeRecord& base, const CubeRecord& theirs,
                                   const CubeRecord& mine) {
  const KindPlaces& tp = c.theirPlaces[kSubset];
  const KindPlaces& mp = c.minePlaces[kSubset];
  if (tp.layoutChanged() && mp.layoutChanged()) return;
  struct Choice {
    int16_t CubeHeaderRecord::*number;
    const char* words;
  };
  constexpr Choice kChoices[] = {{&CubeHeaderRecord::ActiveSubset, "the active subset"},
                                 {&CubeHeaderRecord::BrushSubset, "the brush subset"}};
  const Renumbering toTheirs = towards(c.theirPlaces);
  for (size_t k = 0; k < std::size(kChoices); ++k) {
    const Choice& choice = kChoices[k];
    const int16_t b = base.Header.*choice.number, t = theirs.Header.*choice.number, m = mine.Header.*choice.number;
    const int32_t theirsChose = baseElementOf(tp, t), mineChose = baseElementOf(mp, m);
    if (theirsChose == -2 || mineChose == -2) continue;
    if (mineChose != b) {
      if (mineChose <= 0) continue;
      const int32_t at = tp.of(mineChose);
      if (at == 0) {
        tell(c.merge.conflicts, c.untoldConflicts,
             std::string(choice.words) + ": changed in this program to " + elementCalled(mine, kSubset, m) +
                 ", which the other program removed");
      } else if (at > 0 && !sameSubsetDefinition(base, mineChose, theirs, at, toTheirs)) {
        tell(c.merge.conflicts, c.untoldConflicts,
             std::string(choice.words) + ": changed in this program to " + elementCalled(mine, kSubset, m) +
                 ", whose definition the other program changed");
      } else if (at > 0 && tp.layoutChanged()) {
        c.subsetChoices[k] = at;
      }
    } else if (theirsChose != b && mp.layoutChanged()) {
      if (theirsChose == 0) {
        c.subsetChoices[k] = 0;
        continue;
      }
      const int32_t at = theirsChose > 0 ? mp.of(theirsChose) : -1;
      if (at == 0) {
        tell(c.merge.conflicts, c.untoldConflicts,
             std::string(choice.words) + ": changed in the file to " + elementCalled(theirs, kSubset, t) +
                 ", which your change removed");
      } else if (at > 0) {
        c.subsetChoices[k] = at;
      }
    }
  }
}

Comparison compare(const CubeRecord& base, CubeRecord& theirs, const CubeRecord& mine, bool putTogether,
                   bool mineOnConflicts = false) {
  Comparison c;
  c.mineOnConflicts = mineOnConflicts;
  c.base = &base;
  c.theirCube = &theirs;
  c.mineCube = &mine;
  c.theirPlaces = numberingOf(base, theirs, mine, true);
  c.minePlaces = numberingOf(base, mine, theirs);
  CubeHeaderRecord bh = base.Header, th = theirs.Header, mh = mine.Header;
  const HeaderFields b = fieldsOf(bh), t = fieldsOf(th), m = fieldsOf(mh);
  std::vector<std::string> settingsChanged;
  for (size_t i = 0; i < b.fields.size(); ++i) {
    const char* name = b.fields[i].name;
    const CountField* count = countField(name);
    const int64_t before = count ? fieldNumber(b.fields[i]) : 0;
    for (auto [side, fields] : {std::pair{&c.mine, &m}, std::pair{&c.theirs, &t}}) {
      if (sameField(fields->fields[i], b.fields[i])) continue;
      side->changed = true;
      if (!count) {
        const FieldWords words = headerFieldWords(name);
        if (words.words && !isSubsetChoice(name)) side->names(words.names, words.words);
      } else if (fieldNumber(fields->fields[i]) < before) {
        const bool measuresOrDimensions =
            std::strcmp(name, "MeasureCount") == 0 || std::strcmp(name, "DimensionCount") == 0;
        side->removes(std::strcmp(name, "SubsetCount") == 0  ? kSubsets
                      : std::strcmp(name, "SlideCount") == 0 ? kNoKinds
                      : measuresOrDimensions                 ? kMeasuresAndDimensions
                      : std::strcmp(name, "IndexSetCount") == 0 ? kIndexSets
                                                             : kOtherElements,
                      count->things);
      }
    }
    if (!sameField(t.fields[i], b.fields[i]) && sameField(m.fields[i], b.fields[i])) ++c.theirsBeside;
    if (sameField(t.fields[i], b.fields[i])) {
      // The count stayed, but the other took elements out and brought as many others (a copy of
      // the cube put back in its place): that is said as a change of the count would be.
      if (count)
        if (const std::string replaced = removedText(base, theirs, name, c.theirPlaces); !replaced.empty())
          tellTheirs(c, count->field,
                     std::string("the ") + count->things + " went from " + std::to_string(before) + " to " +
                         std::to_string(before) + replaced);
      continue;
    }
    if (count) {
      tellTheirs(c, count->field,
                 std::string("the ") + count->things + " went from " + std::to_string(fieldNumber(b.fields[i])) + " to " +
                     std::to_string(fieldNumber(t.fields[i])) + removedText(base, theirs, name, c.theirPlaces));
    } else if (const char* words = headerFieldWords(name).words;
               words && !onlyItsNumberMoved(name, base, theirs) &&
               std::find(settingsChanged.begin(), settingsChanged.end(), words) == settingsChanged.end()) {
      settingsChanged.push_back(words);
    }
  }
  forEachSettingsMember(base, theirs, mine, [&](CubePart part, Label label, const auto& bv, auto& tv, const auto& mv) {
    using T = std::remove_cvref_t<decltype(bv)>;
    if (!sameShape(bv, mv)) c.mine.layoutAsBase = false;
    if (!sameShape(bv, tv)) c.theirs.layoutAsBase = false;
    if constexpr (IsList<T>::value) {
      mergeList(c, label, bv, tv, mv, putTogether ? &tv : nullptr);
    } else if constexpr (std::is_same_v<T, VbArray2<int32_t>>) {
      if (part == CubePart::DimenActiveRecordCounts) {
        mergeActiveCounts(c, label, bv, tv, mv, putTogether ? &tv : nullptr);
      } else {
        mergeWhole(c, part, label, bv, tv, mv, putTogether ? &tv : nullptr);
      }
    } else {
      mergeWhole(c, part, label, bv, tv, mv, putTogether ? &tv : nullptr);
    }
  });
  for (const std::string& words : settingsChanged) tellTheirs(c, words, words + " changed");
  followSubsetChoicesByIdentity(c, base, theirs, mine);
  followRemovalsInHeaders(c, base, theirs, mine);
  conflictsOfRenumbering(c, c.theirs, c.mine, c.theirPlaces, "in this program", "the other program", theirs);
  conflictsOfRenumbering(c, c.mine, c.theirs, c.minePlaces, "in the file", "your change", mine);
  // The record counts of the active subset "changed" beside a dimension added are no change a user
  // made: such lines are told only where they are all there is.
  if (c.merge.theirChanges.empty())
    for (std::string& line : c.derivedChanges) tell(c.merge.theirChanges, c.untoldChanges, std::move(line));
  if (c.untoldChanges > 0) c.merge.theirChanges.push_back("and " + std::to_string(c.untoldChanges) + " more");
  c.allConflictsSettled = c.merge.conflicts.size() + c.untoldConflicts == c.settledConflicts;
  if (c.untoldConflicts > 0) c.merge.conflicts.push_back("and " + std::to_string(c.untoldConflicts) + " more");
  c.merge.theirLayoutChanged = !c.theirs.layoutAsBase;
  c.merge.mineLayoutChanged = !c.mine.layoutAsBase;
  const IdentityPlaces identity = identityPlaces(base, theirs, mine, c.theirPlaces, c.minePlaces);
  c.merge.anotherCube = !sameCube(base, theirs, mine, identity);
  c.merge.theirKinds = kindsText(c.theirKinds);
  if (c.merge.anotherCube) {
    // What differs between two cubes is no change of anybody's: the user is told what lies there.
    const int32_t records = theirs.Header.RecordCount;
    c.merge.theirChanges = {"another cube of " + vbFormat(records, "##,###,##0") + (records == 1 ? " record" : " records") +
                            " was put in its place"};
    c.merge.theirKinds = c.merge.theirChanges;
  }
  c.theirs.anotherCube = c.merge.anotherCube;
  c.mine.anotherCube = !madeAsOne(base.Header, mine.Header) || !builtWithAsBase(base.Header, mine.Header, identity.mine);
  return c;
}

// Puts this program's change into `theirs` (the file's cube), which then holds both: the lists
// were put together by compare; a header field that `mine` changed is its own, and the records of
// a kind that this program added or removed come from it.
void putMineOnTop(const CubeRecord& base, CubeRecord& mine, CubeRecord& theirs, bool mineOnConflicts = false) {
  Comparison c = compare(base, theirs, mine, true, mineOnConflicts);
  CubeHeaderRecord bh = base.Header, mh = mine.Header;
  if (c.headersFollow) {
    theirs.Header = c.theirHeader;
    bh = c.baseHeader;
    mh = c.mineHeader;
  }
  const HeaderFields b = fieldsOf(bh), t = fieldsOf(theirs.Header), m = fieldsOf(mh);
  for (size_t i = 0; i < b.fields.size(); ++i)
    if (!sameField(m.fields[i], b.fields[i])) copyField(m.fields[i], t.fields[i]);
  if (c.subsetChoices[0] >= 0) theirs.Header.ActiveSubset = int16_t(c.subsetChoices[0]);
  if (c.subsetChoices[1] >= 0) theirs.Header.BrushSubset = int16_t(c.subsetChoices[1]);
  const Numbering& minePlaces = c.minePlaces;
  if (minePlaces[kMeasure].layoutChanged()) theirs.MeasureValues = std::move(mine.MeasureValues);
  if (minePlaces[kDimension].layoutChanged()) {
    theirs.RecordValueNumbers = std::move(mine.RecordValueNumbers);
    theirs.DimenRecordCounts = std::move(mine.DimenRecordCounts);
  }
  if (minePlaces[kIndexSet].layoutChanged() || mine.Header.IndexSetEntryCount != base.Header.IndexSetEntryCount)
    theirs.IndexSetRecordNumbers = std::move(mine.IndexSetRecordNumbers);
}


// ---- both programs added elements of one kind ----

// One kind of element whose lists both programs lengthened, each keeping the elements it read
// where they were: the merged cube keeps the file's new elements under the numbers the other
// program gave them, and this program's follow them.
struct Appended {
  int32_t base = 0, theirs = 0, mine = 0;  // the counts
  bool both() const { return theirs > base && mine > base; }
  // The merged number of this program's element `n`.
  int32_t moved(int32_t n) const { return both() && n > base ? n + theirs - base : n; }
  int32_t count() const { return theirs + mine - base; }
};
using Appendings = std::array<Appended, kKindCount>;

// Base's elements, identified as `idOf` tells, are the side's first ones in base's order, and
// every element the side added is a new one.
template <typename List, typename IdOf>
bool appendedByIdentifier(const List& base, const List& side, int32_t baseCount, int32_t count, IdOf idOf) {
  using Key = std::remove_cvref_t<decltype(idOf(side(1)))>;
  std::set<Key> baseIds;
  for (int32_t i = 1; i <= baseCount; ++i) {
    if (!holdsElement(base, i) || !holdsElement(side, i) || !(idOf(base(i)) == idOf(side(i)))) return false;
    baseIds.insert(idOf(base(i)));
  }
  for (int32_t j = baseCount + 1; j <= count; ++j)
    if (!holdsElement(side, j) || baseIds.count(idOf(side(j))) > 0) return false;
  return true;
}

// The index sets' record numbers: those of base's sets where they were on both sides, and every
// set a side added running after them.
bool indexEntriesAppended(const CubeRecord& base, const CubeRecord& side, const CubeRecord& other) {
  const int32_t entries = base.Header.IndexSetEntryCount;
  const auto& a = side.IndexSetRecordNumbers;
  const auto& b = other.IndexSetRecordNumbers;
  if (entries > 0 && (!holdsElement(a, entries) || !holdsElement(b, entries) ||
                      !std::equal(&a(1), &a(1) + entries, &b(1))))
    return false;
  for (int32_t j = base.Header.IndexSetCount + 1; j <= side.Header.IndexSetCount; ++j)
    if (side.IndexSets(j).FirstEntry <= entries && side.IndexSets(j).EntryCount > 0) return false;
  return true;
}

// The kinds both programs added elements to (`a`), where each side kept base's elements in
// place: told by the identifiers of subsets, slides and index sets, and by what the measures and
// dimensions hold for the records. False where no kind was added to by both, where one also
// removed or moved elements of such a kind, or where the merged lists would run past their
// largest count.
bool bothAppended(const CubeRecord& base, const CubeRecord& theirs, const CubeRecord& mine, Appendings& a) {
  bool any = false;
  for (int k : {kDimension, kMeasure, kSubset, kSlide, kIndexSet}) {
    Appended& e = a[size_t(k)];
    e = {countOf(base.Header, k), countOf(theirs.Header, k), countOf(mine.Header, k)};
    if (!e.both()) continue;
    any = true;
    if (e.count() > INT16_MAX) return false;
    bool kept = false;
    switch (k) {
      case kSubset: {
        const auto id = [](const SubsetRecord& s) { return s.Id; };
        kept = appendedByIdentifier(base.Subsets, theirs.Subsets, e.base, e.theirs, id) &&
               appendedByIdentifier(base.Subsets, mine.Subsets, e.base, e.mine, id);
        break;
      }
      case kSlide: {
        const auto id = [](const SlideRecord& s) { return s.Head.Id; };
        kept = appendedByIdentifier(base.Slides, theirs.Slides, e.base, e.theirs, id) &&
               appendedByIdentifier(base.Slides, mine.Slides, e.base, e.mine, id);
        break;
      }
      case kIndexSet: {
        const auto name = [](const IndexSetRecord& s) { return s.Name; };
        kept = appendedByIdentifier(base.IndexSets, theirs.IndexSets, e.base, e.theirs, name) &&
               appendedByIdentifier(base.IndexSets, mine.IndexSets, e.base, e.mine, name) &&
               indexEntriesAppended(base, theirs, mine) && indexEntriesAppended(base, mine, theirs);
        break;
      }
      case kMeasure:
        kept = sameColumns(theirs.MeasureValues, mine.MeasureValues, e.base);
        break;
      default:
        kept = sameColumns(theirs.RecordValueNumbers, mine.RecordValueNumbers, e.base);
        for (int32_t d = 1; kept && d <= e.base; ++d)
          kept = holdsElement(theirs.DimensionValueCounts, d) && holdsElement(mine.DimensionValueCounts, d) &&
                 theirs.DimensionValueCounts(d) == mine.DimensionValueCounts(d);
        break;
    }
    if (!kept) return false;
  }
  return any;
}

// A list of a kind both added to, laid out as the merged cube lays it out: base's elements as
// `from` holds them (`fromCount` elements in all), the file's new ones, then those `from` added.
template <typename L>
void putAfterTheirs(L& from, const L& theirs, const Appended& a, int32_t fromCount) {
  const int32_t added = fromCount - a.base;
  L out(1, a.theirs + added);
  for (int32_t i = 1; i <= a.base; ++i)
    if (holdsElement(from, i)) out(i) = std::move(from(i));
  for (int32_t i = a.base + 1; i <= a.theirs; ++i)
    if (holdsElement(theirs, i)) out(i) = theirs(i);
  for (int32_t j = 1; j <= added; ++j)
    if (holdsElement(from, a.base + j)) out(a.theirs + j) = std::move(from(a.base + j));
  from = std::move(out);
}

// The same for a table with a column per element (per dimension, per measure), of as many rows
// as the longer of the two has; rows one of them lacks hold nothing.
template <typename T>
VbArray2<T> columnsAfterTheirs(const VbArray2<T>& from, const VbArray2<T>& theirs, const Appended& a,
                               int32_t fromCount) {
  const auto rowsOf = [](const VbArray2<T>& t) { return t.IsAllocated() ? int32_t(t.Count(1)) : 0; };
  const int32_t rows = std::max({rowsOf(from), rowsOf(theirs), 1});
  VbArray2<T> out(1, rows, 1, a.theirs + fromCount - a.base);
  const auto copy = [&](const VbArray2<T>& source, int32_t column, int32_t into) {
    if (!source.IsAllocated() || column < source.LBound(2) || column > source.UBound(2)) return;
    const T* in = source.column(column);
    std::copy(in, in + rowsOf(source), out.column(into));
  };
  for (int32_t j = 1; j <= a.base; ++j) copy(from, j, j);
  for (int32_t j = a.base + 1; j <= a.theirs; ++j) copy(theirs, j, j);
  for (int32_t j = a.base + 1; j <= fromCount; ++j) copy(from, j, j + a.theirs - a.base);
  return out;
}

// What this program's new subsets and slides are identified by in the merged cube: identifiers
// after all the file's, given out in order. Empty where none is left to give.
std::map<int16_t, int16_t> newIdentifiers(const std::vector<int16_t>& theirIds, int16_t theirLast,
                                          const std::vector<int16_t>& mineAdded) {
  std::map<int16_t, int16_t> to;
  int32_t next = theirLast;
  for (const int16_t id : theirIds) next = std::max<int32_t>(next, id);
  for (const int16_t id : mineAdded) {
    if (++next > INT16_MAX) return {};
    to[id] = int16_t(next);
  }
  return to;
}

int16_t followId(int16_t id, const std::map<int16_t, int16_t>& to) {
  const auto found = to.find(id);
  return found == to.end() ? id : found->second;
}

// What numbers a header of this program's holds (the cube's, or a slide's copy), as the merged
// cube numbers its subsets, dimensions and measures, with the subsets' identifiers it names;
// false where the measures cannot be followed.
bool moveHeader(CubeHeaderRecord& h, const Appendings& a, const std::map<int16_t, int16_t>& subsetIds) {
  const auto move = [&](int kind, int16_t& n) { n = int16_t(a[size_t(kind)].moved(n)); };
  for (int16_t* n : {&h.ActiveSubset, &h.BrushSubset, &h.SelectedSubset}) move(kSubset, *n);
  for (int16_t* id : {&h.ActiveSubsetId, &h.BrushSubsetId}) *id = followId(*id, subsetIds);
  for (int32_t i = 1; i <= h.SubsetArray.SubsetArraySubsets.Count; ++i)
    h.SubsetArray.SubsetArraySubsets(i) = followId(h.SubsetArray.SubsetArraySubsets(i), subsetIds);
  move(kDimension, h.Choices.SeparationDimension);
  move(kDimension, h.QuantileArrays.UniArrayDimension);
  move(kDimension, h.Partition.PartitionDimension);
  for (int32_t i = 1; i <= 9; ++i) move(kDimension, h.DimensionArray.DimensionArrayDimensions(i));
  const Appended& measures = a[kMeasure];
  return !measures.both() || followMeasuresMoved(h, int16_t(measures.base + 1), int16_t(measures.theirs - measures.base));
}

// The cube's header of this program's with its numbers moved where this program changed them:
// a field it left as base holds it names base's element, whatever its number.
bool moveChangedHeaderFields(CubeHeaderRecord& h, const CubeHeaderRecord& base, const Appendings& a,
                             const std::map<int16_t, int16_t>& subsetIds) {
  CubeHeaderRecord moved = h, was = base, now = h;
  if (!moveHeader(moved, a, subsetIds)) return false;
  const HeaderFields b = fieldsOf(was), m = fieldsOf(now), into = fieldsOf(moved);
  for (size_t i = 0; i < b.fields.size(); ++i)
    if (sameField(m.fields[i], b.fields[i])) copyField(m.fields[i], into.fields[i]);
  h = moved;
  return true;
}

// The subset's numbers of other elements as the merged cube numbers them.
void moveSubset(SubsetRecord& s, const Appendings& a) {
  const auto move = [&](int kind, int16_t& n) { n = int16_t(a[size_t(kind)].moved(n)); };
  switch (s.Kind) {
    case 1:
      if (s.AtomicClass == 2) {
        move(kMeasure, s.AtomicMeasure);
      } else {
        move(kDimension, s.AtomicDimension);
      }
      break;
    case 2:
      move(kSubset, s.BooleanLeft);
      move(kSubset, s.BooleanRight);
      break;
    case 3:
      move(kMeasure, s.RegionXMeasure);
      if (s.RegionType >= 2) move(kMeasure, s.RegionYMeasure);
      if (s.RegionType >= 3) move(kMeasure, s.RegionZMeasure);
      break;
    default:
      break;
  }
}

// The per-record data of `mine` that the merge may take (measure values, value numbers and
// record counts, index set records), lent to its rebuilt copy and given back where the merge
// does not take it.
struct RecordData {
  VbArray2<float> measureValues;
  VbArray2<int32_t> valueNumbers, recordCounts;
  VbArray<int32_t> indexRecords;
  static RecordData takenFrom(CubeRecord& c) {
    return {std::move(c.MeasureValues), std::move(c.RecordValueNumbers), std::move(c.DimenRecordCounts),
            std::move(c.IndexSetRecordNumbers)};
  }
  void giveTo(CubeRecord& c) {
    c.MeasureValues = std::move(measureValues);
    c.RecordValueNumbers = std::move(valueNumbers);
    c.DimenRecordCounts = std::move(recordCounts);
    c.IndexSetRecordNumbers = std::move(indexRecords);
  }
};

// The index sets' record numbers of two programs joined: `first`'s first `firstCount`, then
// `second`'s `secondCount` from entry `secondFrom` on.
VbArray<int32_t> joinedEntries(const VbArray<int32_t>& first, int32_t firstCount, const VbArray<int32_t>& second,
                               int32_t secondFrom, int32_t secondCount) {
  VbArray<int32_t> records(1, std::max(firstCount + secondCount, 1));
  if (firstCount > 0) std::copy(&first(1), &first(1) + firstCount, &records(1));
  if (secondCount > 0)
    std::copy(&second(secondFrom), &second(secondFrom) + secondCount, &records(firstCount + 1));
  return records;
}

// This program's new index sets (those after the file's `theirCount` of the `count` it lays out)
// with their runs of records after the file's, and the counts of `base` and of this program's
// header as the file's and the merged cube's.
void putMineRunsAfterTheirs(const CubeRecord& theirs, CubeRecord& base, CubeRecord& mine, const RecordData& read,
                            int32_t theirCount, int32_t count) {
  CubeHeaderRecord& bh = base.Header;
  CubeHeaderRecord& mh = mine.Header;
  const int32_t entries = bh.IndexSetEntryCount, theirEntries = theirs.Header.IndexSetEntryCount;
  const int32_t mineAdded = mh.IndexSetEntryCount - entries;
  for (int32_t j = theirCount + 1; j <= count; ++j)
    if (mine.IndexSets(j).EntryCount > 0) mine.IndexSets(j).FirstEntry += theirEntries - entries;
  mine.IndexSetRecordNumbers =
      joinedEntries(theirs.IndexSetRecordNumbers, theirEntries, read.indexRecords, entries + 1, mineAdded);
  bh.IndexSetCount = theirs.Header.IndexSetCount;
  bh.IndexSetEntryCount = theirEntries;
  mh.IndexSetCount = int16_t(count);
  mh.IndexSetEntryCount = theirEntries + mineAdded;
}

// The cube `base` and this program's `mine` with the file's new elements of each kind both
// added to put in before this program's, which follow them renumbered, with everything of this
// program's that names them: `base` then holds the file's additions as if this program had read
// them, and `mine` holds them unchanged, so that the merge sees this program's additions alone.
// False where this program's cannot be renumbered (no identifiers left, measures named that no
// subsystem follows).
bool putMineAfterTheirs(const Appendings& a, const CubeRecord& theirs, CubeRecord& base, CubeRecord& mine,
                        const RecordData& read) {
  std::map<int16_t, int16_t> subsetIds;
  if (a[kSubset].both()) {
    std::vector<int16_t> theirIds, added;
    for (int32_t j = 1; j <= a[kSubset].theirs; ++j) theirIds.push_back(theirs.Subsets(j).Id);
    for (int32_t j = a[kSubset].base + 1; j <= a[kSubset].mine; ++j) added.push_back(mine.Subsets(j).Id);
    subsetIds = newIdentifiers(theirIds, theirs.Header.LastSubsetId, added);
    if (subsetIds.empty()) return false;
    for (int32_t j = a[kSubset].base + 1; j <= a[kSubset].mine; ++j)
      mine.Subsets(j).Id = followId(mine.Subsets(j).Id, subsetIds);
    // An index set's name holds its subset's identifier.
    for (int32_t j = 1; j <= mine.Header.IndexSetCount && holdsElement(mine.IndexSets, j); ++j) {
      std::string& name = mine.IndexSets(j).Name;
      for (const auto& [from, to] : subsetIds) {
        if (Trim(name) != "INDEX-" + vbFormat(from, "###0")) continue;
        name = "INDEX-" + vbFormat(to, "###0");
        name.resize(IndexSetRecord::kNameBytes, ' ');
        break;
      }
    }
  }
  if (a[kSlide].both()) {
    std::vector<int16_t> theirIds, added;
    for (int32_t j = 1; j <= a[kSlide].theirs; ++j) theirIds.push_back(theirs.Slides(j).Head.Id);
    for (int32_t j = a[kSlide].base + 1; j <= a[kSlide].mine; ++j) added.push_back(mine.Slides(j).Head.Id);
    const std::map<int16_t, int16_t> slideIds = newIdentifiers(theirIds, theirs.Header.LastSlideId, added);
    if (slideIds.empty()) return false;
    for (int32_t j = a[kSlide].base + 1; j <= a[kSlide].mine; ++j)
      mine.Slides(j).Head.Id = followId(mine.Slides(j).Head.Id, slideIds);
    mine.Header.LastSlideId = std::max(theirs.Header.LastSlideId, mine.Slides(a[kSlide].mine).Head.Id);
  }
  // What this program changed or added names the merged numbers; what it left as read names
  // base's elements, which keep theirs.
  const auto changed = [](const auto& list, const auto& read, int32_t i) {
    return !holdsElement(read, i) || !(list(i) == read(i));
  };
  for (int32_t j = 1; j <= mine.Header.SubsetCount && holdsElement(mine.Subsets, j); ++j)
    if (changed(mine.Subsets, base.Subsets, j)) moveSubset(mine.Subsets(j), a);
  for (int32_t j = 1; j <= mine.Header.SlideCount && holdsElement(mine.Slides, j); ++j)
    if (changed(mine.Slides, base.Slides, j) && !moveHeader(mine.Slides(j).Header, a, subsetIds)) return false;
  if (!moveChangedHeaderFields(mine.Header, base.Header, a, subsetIds)) return false;

  // The lists laid out anew, the file's new elements before this program's.
  forEachSettingsMember(base, theirs, mine, [&](CubePart, Label label, auto& b, const auto& t, auto& m) {
    using T = std::remove_cvref_t<decltype(b)>;
    if constexpr (IsList<T>::value) {
      const int kind = kindOf(label);
      if (kind < 0 || !a[size_t(kind)].both()) return;
      putAfterTheirs(b, t, a[size_t(kind)], a[size_t(kind)].base);
      putAfterTheirs(m, t, a[size_t(kind)], a[size_t(kind)].mine);
    }
  });
  CubeHeaderRecord& bh = base.Header;
  CubeHeaderRecord& mh = mine.Header;
  const CubeHeaderRecord& th = theirs.Header;
  if (const Appended& d = a[kDimension]; d.both()) {
    base.ValueLabels = columnsAfterTheirs(base.ValueLabels, theirs.ValueLabels, d, d.base);
    base.DimenActiveRecordCounts = columnsAfterTheirs(base.DimenActiveRecordCounts, theirs.DimenActiveRecordCounts, d, d.base);
    mine.ValueLabels = columnsAfterTheirs(mine.ValueLabels, theirs.ValueLabels, d, d.mine);
    mine.DimenActiveRecordCounts = columnsAfterTheirs(mine.DimenActiveRecordCounts, theirs.DimenActiveRecordCounts, d, d.mine);
    mine.RecordValueNumbers = columnsAfterTheirs(read.valueNumbers, theirs.RecordValueNumbers, d, d.mine);
    mine.DimenRecordCounts = columnsAfterTheirs(read.recordCounts, theirs.DimenRecordCounts, d, d.mine);
    bh.DimensionCount = th.DimensionCount;
    bh.MaxValueCount = th.MaxValueCount;
    mh.DimensionCount = int16_t(d.count());
    mh.MaxValueCount = std::max(th.MaxValueCount, mh.MaxValueCount);
  }
  if (const Appended& m = a[kMeasure]; m.both()) {
    mine.MeasureValues = columnsAfterTheirs(read.measureValues, theirs.MeasureValues, m, m.mine);
    bh.MeasureCount = th.MeasureCount;
    mh.MeasureCount = int16_t(m.count());
  }
  if (const Appended& s = a[kSubset]; s.both()) {
    bh.SubsetCount = th.SubsetCount;
    bh.LastSubsetId = th.LastSubsetId;
    mh.SubsetCount = int16_t(s.count());
    mh.LastSubsetId = std::max(th.LastSubsetId, mine.Subsets(s.count()).Id);
  }
  if (const Appended& s = a[kSlide]; s.both()) {
    bh.SlideCount = th.SlideCount;
    bh.LastSlideId = th.LastSlideId;
    mh.SlideCount = int16_t(s.count());
  }
  if (const Appended& x = a[kIndexSet]; x.both()) putMineRunsAfterTheirs(theirs, base, mine, read, x.theirs, x.count());
  return true;
}

// The kinds of per-record data that a merge laid out anew rebuilt in its copy of this program's
// cube; the rest is this program's own, lent to the copy.
struct RebuiltData {
  bool measures = false, dimensions = false, indexSets = false;
};

// A merge that lays elements out anew in copies of base and of this program's cube (`layOut`),
// then compares the copy with the file as a plain merge does. `layOut` returns false where it
// cannot lay them out, naming in its last argument what refuses the merge, if anything: false is
// returned where nothing does, and the merge is refused as before. This program's per-record data,
// which may run to gigabytes, is lent to the copy rather than copied, and given back where the
// merge does not take the copy.
template <typename LayOut>
bool mergeLaidOutAnew(const CubeRecord& base, CubeRecord& theirs, CubeRecord& mine, CubeMerge& merge,
                      RebuiltData rebuilt, LayOut layOut) {
  RecordData lent = RecordData::takenFrom(mine);
  CubeRecord base2 = base, mine2 = mine;
  bool lentToCopy = false;
  const auto giveBack = [&] {
    if (lentToCopy) {
      if (!rebuilt.measures) lent.measureValues = std::move(mine2.MeasureValues);
      if (!rebuilt.dimensions) {
        lent.valueNumbers = std::move(mine2.RecordValueNumbers);
        lent.recordCounts = std::move(mine2.DimenRecordCounts);
      }
      if (!rebuilt.indexSets) lent.indexRecords = std::move(mine2.IndexSetRecordNumbers);
    }
    lent.giveTo(mine);
  };
  try {
    std::vector<std::string> named;
    if (!layOut(base2, mine2, lent, named)) {
      giveBack();
      if (named.empty()) return false;
      merge.conflicts = std::move(named);
      merge.outcome = CubeMerge::Outcome::Refused;
      return true;
    }
    // The kinds laid out anew have their data rebuilt; the others' is this program's own.
    lentToCopy = true;
    if (!rebuilt.measures) mine2.MeasureValues = std::move(lent.measureValues);
    if (!rebuilt.dimensions) {
      mine2.RecordValueNumbers = std::move(lent.valueNumbers);
      mine2.DimenRecordCounts = std::move(lent.recordCounts);
    }
    if (!rebuilt.indexSets) mine2.IndexSetRecordNumbers = std::move(lent.indexRecords);
    Comparison c = compare(base2, theirs, mine2, false);
    merge.conflicts = std::move(c.merge.conflicts);
    for (auto [from, into] : {std::pair{&c.merge.theirChanges, &merge.theirChanges},
                              std::pair{&c.merge.theirKinds, &merge.theirKinds}})
      for (std::string& line : *from)
        if (std::find(into->begin(), into->end(), line) == into->end()) into->push_back(std::move(line));
    if (!merge.conflicts.empty() || c.bothLaidOut || c.theirs.anotherCube || c.mine.anotherCube) {
      merge.outcome = CubeMerge::Outcome::Refused;
      giveBack();
      return true;
    }
    merge.outcome = CubeMerge::Outcome::Merged;
    if (c.theirs.changed) {
      putMineOnTop(base2, mine2, theirs);
      mine = std::move(theirs);
    } else {
      mine = std::move(mine2);
    }
    return true;
  } catch (...) {
    giveBack();
    throw;
  }
}

// Both programs added elements of one kind, each keeping the elements it read where they were:
// the merge goes on with this program's new elements after the file's. What the other changed
// is told as the plain comparison told it (`merge`), with what only the renumbered one sees; the
// conflicts are those left once this program's new elements are renumbered. False where this
// cannot be told, and the merge is refused as before.
bool mergeAfterTheirAdditions(const CubeRecord& base, CubeRecord& theirs, CubeRecord& mine, CubeMerge& merge) {
  Appendings a;
  if (!bothAppended(base, theirs, mine, a)) return false;
  const RebuiltData rebuilt{a[kMeasure].both(), a[kDimension].both(), a[kIndexSet].both()};
  return mergeLaidOutAnew(base, theirs, mine, merge, rebuilt,
                          [&](CubeRecord& base2, CubeRecord& mine2, RecordData& lent, std::vector<std::string>&) {
                            return putMineAfterTheirs(a, theirs, base2, mine2, lent);
                          });
}

// ---- this program removed elements of a kind that the other added to ----

// One kind of element of which this program removed some while the other appended new ones, each
// keeping the rest where they were: the merged cube holds this program's list (base's elements
// but those it removed, in their order), then the file's new elements, which name the others as
// this program's removal renumbered them.
struct RemovalBeside {
  int32_t base = 0, theirs = 0, mine = 0;  // the counts
  std::vector<int32_t> mineAt;             // this program's number of base element i, 0 where removed
  bool applies() const { return theirs > base && mine < base; }
  int32_t count() const { return mine + theirs - base; }
  // This program's number (in the merged cube) of the file's element n: 0 where it went.
  int32_t of(int32_t n) const {
    if (n <= 0) return n;
    if (n > base) return mine + n - base;
    return size_t(n) <= mineAt.size() ? mineAt[size_t(n) - 1] : 0;
  }
};
using RemovalsBeside = std::array<RemovalBeside, kKindCount>;

// Where a side holds base's elements (`p`), true where it only removed some: the rest in their
// order, nothing added; `at` then holds each one's number.
bool onlyRemoved(const KindPlaces& p, std::vector<int32_t>& at) {
  if (!p.known) return false;
  at.assign(size_t(p.baseCount), 0);
  int32_t kept = 0;
  for (int32_t i = 1; i <= p.baseCount; ++i) {
    const int32_t j = p.of(i);
    if (j < 0) return false;
    if (j == 0) continue;
    if (j != ++kept) return false;
    at[size_t(i) - 1] = j;
  }
  return kept == p.count && kept < p.baseCount;
}

// The index sets this program kept hold the records they held in the file, and the sets the file
// added keep their records after those of base's sets.
bool indexEntriesBeside(const CubeRecord& base, const CubeRecord& theirs, const CubeRecord& mine,
                        const RemovalBeside& x) {
  const int32_t entries = base.Header.IndexSetEntryCount;
  for (int32_t i = 1; i <= x.base; ++i) {
    const IndexSetRecord& was = base.IndexSets(i);
    if (!(theirs.IndexSets(i) == was)) return false;
    const int32_t j = x.mineAt[size_t(i) - 1];
    if (j == 0 || was.EntryCount <= 0) continue;
    const IndexSetRecord& kept = mine.IndexSets(j);
    if (kept.EntryCount != was.EntryCount) return false;
    for (int32_t e = 0; e < was.EntryCount; ++e)
      if (!holdsElement(mine.IndexSetRecordNumbers, kept.FirstEntry + e) ||
          !holdsElement(theirs.IndexSetRecordNumbers, was.FirstEntry + e) ||
          mine.IndexSetRecordNumbers(kept.FirstEntry + e) != theirs.IndexSetRecordNumbers(was.FirstEntry + e))
        return false;
  }
  for (int32_t j = x.base + 1; j <= x.theirs; ++j) {
    const IndexSetRecord& added = theirs.IndexSets(j);
    if (added.EntryCount > 0 && (added.FirstEntry <= entries ||
                                 added.FirstEntry + added.EntryCount - 1 > theirs.Header.IndexSetEntryCount))
      return false;
  }
  return mine.Header.IndexSetEntryCount <= entries && theirs.Header.IndexSetEntryCount >= entries;
}

// Whether `adder` only appended elements of kind `k` to base's `n` (`added` of them in all), and
// where base's stand among the `kept` of `remover`, which only removed some (`places`).
bool placedBesideAppended(const CubeRecord& base, int32_t n, const CubeRecord& adder, int32_t added,
                          const CubeRecord& remover, int32_t kept, int k, KindPlaces& places) {
  switch (k) {
    case kSubset: {
      const auto id = [](const SubsetRecord& s) { return int32_t(s.Id); };
      return appendedByIdentifier(base.Subsets, adder.Subsets, n, added, id) &&
             placeByIdentifier(base.Subsets, remover.Subsets, n, kept, id, places);
    }
    case kSlide: {
      const auto id = [](const SlideRecord& s) { return int32_t(s.Head.Id); };
      return appendedByIdentifier(base.Slides, adder.Slides, n, added, id) &&
             placeByIdentifier(base.Slides, remover.Slides, n, kept, id, places);
    }
    case kIndexSet: {
      const auto name = [](const IndexSetRecord& s) { return s.Name; };
      return appendedByIdentifier(base.IndexSets, adder.IndexSets, n, added, name) &&
             placeByIdentifier(base.IndexSets, remover.IndexSets, n, kept, name, places);
    }
    default:
      // The adder's first measures (dimensions) are base's, as it appended to them: what each
      // holds for the records tells which the remover kept.
      placeByRecords(base, adder, remover, k, places);
      return true;
  }
}

// The kinds of which this program removed elements while the other appended some (`r`), with how
// the file's numbers of every kind go to those of the merged cube (`into`): a kind that this
// program alone renumbered as it did, one both laid out as above, the rest as they are. False
// where no kind was so, where both laid out a kind otherwise, or where the other renumbered a
// kind (its new elements would then name its own numbers of it, which nothing here follows).
bool removedBesideTheirAdditions(const CubeRecord& base, const CubeRecord& theirs, const CubeRecord& mine,
                                 RemovalsBeside& r, Numbering& into) {
  const Numbering tp = numberingOf(base, theirs, mine, true), mp = numberingOf(base, mine, theirs);
  bool any = false;
  for (int k = 0; k < kKindCount; ++k) {
    RemovalBeside& e = r[size_t(k)];
    e = {countOf(base.Header, k), countOf(theirs.Header, k), countOf(mine.Header, k), {}};
    KindPlaces& to = into[size_t(k)];
    const bool theirsLaidOut = tp[size_t(k)].layoutChanged(), mineLaidOut = mp[size_t(k)].layoutChanged();
    if (!(theirsLaidOut && mineLaidOut)) {
      if (theirsLaidOut && !tp[size_t(k)].keepsNumbers()) return false;
      if (mineLaidOut && !mp[size_t(k)].known) return false;
      if (mineLaidOut) {
        to = mp[size_t(k)];
      } else {
        to = {e.theirs, e.theirs, true, {}};
      }
      continue;
    }
    if (!e.applies() || k == kPartitionPart || k == kPartitionValue) return false;
    KindPlaces mine2{e.base, e.mine, true, {}};
    if (!placedBesideAppended(base, e.base, theirs, e.theirs, mine, e.mine, k, mine2) || !onlyRemoved(mine2, e.mineAt)) return false;
    if (k == kIndexSet && !indexEntriesBeside(base, theirs, mine, e)) return false;
    if (k == kDimension)
      for (int32_t i = 1; i <= e.base; ++i)
        if (const int32_t j = e.mineAt[size_t(i) - 1];
            j > 0 && (!holdsElement(theirs.DimensionValueCounts, i) || !holdsElement(mine.DimensionValueCounts, j) ||
                      theirs.DimensionValueCounts(i) != mine.DimensionValueCounts(j)))
          return false;
    if (e.count() > INT16_MAX) return false;
    to = {e.theirs, e.count(), true, {}};
    for (int32_t n = 1; n <= e.theirs; ++n) to.at.push_back(e.of(n));
    any = true;
  }
  return any;
}

// A list of a kind laid out as the merged cube lays it out: this program's elements, then the
// file's new ones.
template <typename L>
void putTheirsAfterMine(L& mine, const L& theirs, const RemovalBeside& a) {
  L out(1, std::max(a.count(), 1));
  for (int32_t i = 1; i <= a.mine; ++i)
    if (holdsElement(mine, i)) out(i) = std::move(mine(i));
  for (int32_t j = a.base + 1; j <= a.theirs; ++j)
    if (holdsElement(theirs, j)) out(a.mine + j - a.base) = theirs(j);
  mine = std::move(out);
}

// The same for a table with a column per element, `rows` long: this program's columns, then the
// file's new ones.
template <typename T>
VbArray2<T> columnsOfTheirsAfterMine(const VbArray2<T>& mine, const VbArray2<T>& theirs, const RemovalBeside& a,
                                     int32_t rows) {
  VbArray2<T> out(1, std::max(rows, 1), 1, std::max(a.count(), 1));
  const auto copy = [&](const VbArray2<T>& source, int32_t column, int32_t into) {
    if (!source.IsAllocated() || column < source.LBound(2) || column > source.UBound(2)) return;
    const T* in = source.column(column);
    std::copy(in, in + std::min<int32_t>(rows, int32_t(source.Count(1))), out.column(into));
  };
  for (int32_t j = 1; j <= a.mine; ++j) copy(mine, j, j);
  for (int32_t j = a.base + 1; j <= a.theirs; ++j) copy(theirs, j, a.mine + j - a.base);
  return out;
}

// The active, brush and selected subset that the other program chose among what it added (a
// subset it makes is made the brush subset): where this program left them as its removal left
// them, taken as if this program had read them, under the numbers its removal gives them, so that
// the merge sees this program's removal alone. Where the other chose a subset this program
// removed, they stay the other's change, which the merge refuses.
void takeTheirSubsetChoices(const CubeHeaderRecord& th, const RemovalBeside& s, CubeHeaderRecord& bh,
                            CubeHeaderRecord& mh) {
  const auto leftByRemoval = [&](int16_t was, int16_t now, int16_t none) {
    if (now == was) return true;
    int32_t below = 0;
    for (int32_t i = 1; i < was && size_t(i) <= s.mineAt.size(); ++i) below += s.mineAt[size_t(i) - 1] == 0 ? 1 : 0;
    const int32_t followed = was >= 1 && was <= s.base ? (s.of(was) == 0 ? none : s.of(was)) : was - below;
    return now == followed || now == was - below;
  };
  struct Choice {
    int16_t CubeHeaderRecord::*number;
    int16_t CubeHeaderRecord::*id;  // nullptr: none kept
    int16_t none;
  };
  for (const Choice& c : {Choice{&CubeHeaderRecord::ActiveSubset, &CubeHeaderRecord::ActiveSubsetId, 1},
                          Choice{&CubeHeaderRecord::BrushSubset, &CubeHeaderRecord::BrushSubsetId, 0},
                          Choice{&CubeHeaderRecord::SelectedSubset, nullptr, 1}}) {
    const int16_t chosen = th.*c.number;
    if (chosen == bh.*c.number || !leftByRemoval(bh.*c.number, mh.*c.number, c.none)) continue;
    const int32_t to = chosen >= 1 && chosen <= s.theirs ? s.of(chosen) : chosen;
    if (chosen >= 1 && to <= 0) continue;
    bh.*c.number = chosen;
    mh.*c.number = int16_t(to);
    if (c.id && th.*c.id != bh.*c.id) bh.*c.id = mh.*c.id = th.*c.id;
  }
}

// The cube `base` and this program's `mine` with the file's new elements of each kind this
// program removed elements of put in: `base` then holds them as if this program had read them,
// and `mine` after its own, naming the others by this program's numbers, so that the merge sees
// this program's removal alone. False where that cannot be done (identifiers given out since, a
// new element naming one removed, told in `conflicts`).
bool putTheirsAfterMine(const RemovalsBeside& a, const Numbering& into, const CubeRecord& theirs, CubeRecord& base,
                        CubeRecord& mine, const RecordData& read, std::vector<std::string>& conflicts) {
  CubeHeaderRecord& bh = base.Header;
  CubeHeaderRecord& mh = mine.Header;
  const CubeHeaderRecord& th = theirs.Header;
  if ((a[kSubset].applies() && mh.LastSubsetId != bh.LastSubsetId) ||
      (a[kSlide].applies() && mh.LastSlideId != bh.LastSlideId))
    return false;
  // The file's new elements, named by this program's numbers.
  const Renumbering r = towards(into);
  Renumbering forSlides = r;
  // A slide's copy of the header names the index sets only by their count.
  forSlides.by[kIndexSet] = nullptr;
  // The file's settings (not its per-record data), with its new elements named by this
  // program's numbers.
  CubeRecord added;
  forEachSettingsMember(added, theirs, theirs, [](CubePart, Label, auto& into2, const auto& from, const auto&) { into2 = from; });
  Gone gone;
  // The file numbers its new element and what it names.
  const auto refuse = [&](int kind, int32_t n) {
    const Label label = kind == kSubset ? Label{"the definition", "subset"} : Label{"the settings", "slide"};
    conflicts.push_back(memberWords(label, theirs, n) + ": added in the file, but it names " + goneWords(theirs, gone) +
                        ", which your change removed");
    return false;
  };
  if (a[kSubset].applies())
    for (int32_t j = bh.SubsetCount + 1; j <= th.SubsetCount && holdsElement(added.Subsets, j); ++j)
      if (!renumber(added.Subsets(j), r, gone)) return refuse(kSubset, j);
  if (a[kSlide].applies())
    for (int32_t j = bh.SlideCount + 1; j <= th.SlideCount && holdsElement(added.Slides, j); ++j)
      if (!renumber(added.Slides(j), forSlides, gone)) return refuse(kSlide, j);
  if (const RemovalBeside& x = a[kIndexSet]; x.applies())
    for (int32_t j = x.base + 1; j <= x.theirs; ++j)
      if (added.IndexSets(j).EntryCount > 0)
        added.IndexSets(j).FirstEntry += mh.IndexSetEntryCount - bh.IndexSetEntryCount;
  if (a[kSubset].applies()) takeTheirSubsetChoices(th, a[kSubset], bh, mh);

  // `base` takes the file's new elements as the file holds them, `mine` as renumbered.
  forEachSettingsMember(base, theirs, theirs, [&](CubePart, Label label, auto& b, const auto& t, const auto&) {
    using T = std::remove_cvref_t<decltype(b)>;
    if constexpr (IsList<T>::value) {
      const int kind = kindOf(label);
      if (kind < 0 || !a[size_t(kind)].applies()) return;
      const RemovalBeside& e = a[size_t(kind)];
      putAfterTheirs(b, t, Appended{e.base, e.theirs, e.base}, e.base);
    }
  });
  forEachSettingsMember(mine, added, added, [&](CubePart, Label label, auto& m, const auto& t, const auto&) {
    using T = std::remove_cvref_t<decltype(m)>;
    if constexpr (IsList<T>::value) {
      const int kind = kindOf(label);
      if (kind < 0 || !a[size_t(kind)].applies()) return;
      putTheirsAfterMine(m, t, a[size_t(kind)]);
    }
  });
  if (const RemovalBeside& d = a[kDimension]; d.applies()) {
    int32_t values = 0;
    for (int32_t j = 1; j <= d.count(); ++j) values = std::max(values, mine.DimensionValueCounts(j));
    const Appended asRead{d.base, d.theirs, d.base};
    base.ValueLabels = columnsAfterTheirs(base.ValueLabels, theirs.ValueLabels, asRead, d.base);
    base.DimenActiveRecordCounts = columnsAfterTheirs(base.DimenActiveRecordCounts, theirs.DimenActiveRecordCounts, asRead, d.base);
    mine.ValueLabels = columnsOfTheirsAfterMine(mine.ValueLabels, theirs.ValueLabels, d, values);
    mine.DimenActiveRecordCounts = columnsOfTheirsAfterMine(mine.DimenActiveRecordCounts, theirs.DimenActiveRecordCounts, d, values);
    mine.RecordValueNumbers = columnsOfTheirsAfterMine(read.valueNumbers, theirs.RecordValueNumbers, d, th.RecordCount);
    mine.DimenRecordCounts = columnsOfTheirsAfterMine(read.recordCounts, theirs.DimenRecordCounts, d, values);
    bh.DimensionCount = th.DimensionCount;
    bh.MaxValueCount = th.MaxValueCount;
    mh.DimensionCount = int16_t(d.count());
    mh.MaxValueCount = values;
  }
  if (const RemovalBeside& m = a[kMeasure]; m.applies()) {
    mine.MeasureValues = columnsOfTheirsAfterMine(read.measureValues, theirs.MeasureValues, m, th.RecordCount);
    bh.MeasureCount = th.MeasureCount;
    mh.MeasureCount = int16_t(m.count());
  }
  if (const RemovalBeside& s = a[kSubset]; s.applies()) {
    bh.SubsetCount = th.SubsetCount;
    bh.LastSubsetId = mh.LastSubsetId = th.LastSubsetId;
    mh.SubsetCount = int16_t(s.count());
  }
  if (const RemovalBeside& s = a[kSlide]; s.applies()) {
    bh.SlideCount = th.SlideCount;
    bh.LastSlideId = mh.LastSlideId = th.LastSlideId;
    mh.SlideCount = int16_t(s.count());
  }
  if (const RemovalBeside& x = a[kIndexSet]; x.applies()) {
    const int32_t entries = bh.IndexSetEntryCount, theirEntries = th.IndexSetEntryCount;
    const int32_t mineEntries = mh.IndexSetEntryCount, theirAdded = theirEntries - entries;
    mine.IndexSetRecordNumbers =
        joinedEntries(read.indexRecords, mineEntries, theirs.IndexSetRecordNumbers, entries + 1, theirAdded);
    bh.IndexSetCount = th.IndexSetCount;
    bh.IndexSetEntryCount = theirEntries;
    mh.IndexSetCount = int16_t(x.count());
    mh.IndexSetEntryCount = mineEntries + theirAdded;
  }
  return true;
}

// This program removed elements of a kind that the other added to, each keeping the rest where
// they were: the merge goes on with the file's new elements after this program's, as if this
// program had read them before its removal. What the other changed is told as the plain
// comparison told it (`merge`); the conflicts are those left once the file's new elements are
// renumbered, or a new element that names one removed. False where this cannot be told, and the
// merge is refused as before.
bool mergeBesideTheirAdditions(const CubeRecord& base, CubeRecord& theirs, CubeRecord& mine, CubeMerge& merge) {
  RemovalsBeside a;
  Numbering into;
  if (!removedBesideTheirAdditions(base, theirs, mine, a, into)) return false;
  const RebuiltData rebuilt{a[kMeasure].applies(), a[kDimension].applies(), a[kIndexSet].applies()};
  return mergeLaidOutAnew(
      base, theirs, mine, merge, rebuilt,
      [&](CubeRecord& base2, CubeRecord& mine2, RecordData& lent, std::vector<std::string>& named) {
        return putTheirsAfterMine(a, into, theirs, base2, mine2, lent, named);
      });
}


// ---- the other removed elements of a kind that this program added to ----

// One kind of element of which the other removed some while this program appended new ones,
// each keeping the rest where they were: the merged cube holds the file's list (base's elements
// but those the other removed, in their order), then this program's new elements, which name the
// others as the other's removal renumbered them.
struct AdditionBeside {
  int32_t base = 0, theirs = 0, mine = 0;  // the counts
  std::vector<int32_t> theirAt;            // the file's number of base element i, 0 where removed
  bool applies() const { return theirs < base && mine > base; }
  int32_t count() const { return theirs + mine - base; }
  // The merged number of this program's element n (one of base's, or one it added): 0 where the
  // other removed it.
  int32_t of(int32_t n) const {
    if (n <= 0) return n;
    if (n > base) return theirs + n - base;
    return size_t(n) <= theirAt.size() ? theirAt[size_t(n) - 1] : 0;
  }
};
using AdditionsBeside = std::array<AdditionBeside, kKindCount>;

// The kinds of which the other removed elements while this program appended some (`a`), with how
// base's numbers (`fromBase`) and this program's (`fromMine`) go to those of the merged cube, the
// other kinds kept as they are. False where no kind was so, where both laid out a kind otherwise,
// or where this program renumbered a kind (its new elements would then name its own numbers of
// it, which nothing here follows).
bool addedBesideTheirRemovals(const CubeRecord& base, const CubeRecord& theirs, const CubeRecord& mine,
                              AdditionsBeside& a, Numbering& fromBase, Numbering& fromMine) {
  const Numbering tp = numberingOf(base, theirs, mine, true), mp = numberingOf(base, mine, theirs);
  bool any = false;
  for (int k = 0; k < kKindCount; ++k) {
    AdditionBeside& e = a[size_t(k)];
    e = {countOf(base.Header, k), countOf(theirs.Header, k), countOf(mine.Header, k), {}};
    const bool theirsLaidOut = tp[size_t(k)].layoutChanged(), mineLaidOut = mp[size_t(k)].layoutChanged();
    if (!(theirsLaidOut && mineLaidOut)) {
      if (mineLaidOut && !mp[size_t(k)].keepsNumbers()) return false;
      if (theirsLaidOut && !tp[size_t(k)].known) return false;
      fromBase[size_t(k)] = {e.base, e.base, true, {}};
      fromMine[size_t(k)] = {e.mine, e.mine, true, {}};
      continue;
    }
    if (!e.applies() || k == kPartitionPart || k == kPartitionValue) return false;
    KindPlaces theirs2{e.base, e.theirs, true, {}};
    if (!placedBesideAppended(base, e.base, mine, e.mine, theirs, e.theirs, k, theirs2) || !onlyRemoved(theirs2, e.theirAt)) return false;
    if (k == kIndexSet) {
      // The sets the other kept hold the records they held, and this program's new ones hold
      // records of their own after those of base's sets.
      const int32_t entries = base.Header.IndexSetEntryCount;
      for (int32_t i = 1; i <= e.base; ++i) {
        const int32_t j = e.theirAt[size_t(i) - 1];
        const IndexSetRecord& was = mine.IndexSets(i);
        if (!(was == base.IndexSets(i))) return false;
        if (j == 0 || was.EntryCount <= 0) continue;
        const IndexSetRecord& kept = theirs.IndexSets(j);
        if (kept.EntryCount != was.EntryCount) return false;
        for (int32_t n = 0; n < was.EntryCount; ++n)
          if (!holdsElement(mine.IndexSetRecordNumbers, was.FirstEntry + n) ||
              !holdsElement(theirs.IndexSetRecordNumbers, kept.FirstEntry + n) ||
              mine.IndexSetRecordNumbers(was.FirstEntry + n) != theirs.IndexSetRecordNumbers(kept.FirstEntry + n))
            return false;
      }
      for (int32_t j = e.base + 1; j <= e.mine; ++j)
        if (mine.IndexSets(j).EntryCount > 0 && mine.IndexSets(j).FirstEntry <= entries) return false;
      if (mine.Header.IndexSetEntryCount < entries || theirs.Header.IndexSetEntryCount > entries) return false;
    }
    if (k == kDimension)
      for (int32_t i = 1; i <= e.base; ++i)
        if (const int32_t j = e.theirAt[size_t(i) - 1];
            j > 0 && (!holdsElement(theirs.DimensionValueCounts, j) || !holdsElement(mine.DimensionValueCounts, i) ||
                      theirs.DimensionValueCounts(j) != mine.DimensionValueCounts(i)))
          return false;
    if (e.count() > INT16_MAX) return false;
    fromBase[size_t(k)] = {e.base, e.theirs, true, e.theirAt};
    KindPlaces& m = fromMine[size_t(k)];
    m = {e.mine, e.count(), true, {}};
    for (int32_t n = 1; n <= e.mine; ++n) m.at.push_back(e.of(n));
    any = true;
  }
  return any;
}

// A list of a kind the other removed elements of, laid out as the merged cube lays it out: base's
// elements that the other kept, in their order, then those this program added (`count` elements
// in all in `list`). Laid out empty, it takes the file's empty list (`theirs`).
template <typename L>
void putMineAfterTheirRemoval(L& list, const L& theirs, const AdditionBeside& a, int32_t count) {
  if (a.theirs + count - a.base <= 0) {
    list = theirs;
    return;
  }
  L out(1, a.theirs + count - a.base);
  for (int32_t i = 1; i <= a.base; ++i)
    if (const int32_t at = a.theirAt[size_t(i) - 1]; at > 0 && holdsElement(list, i)) out(at) = std::move(list(i));
  for (int32_t j = a.base + 1; j <= count; ++j)
    if (holdsElement(list, j)) out(a.theirs + j - a.base) = std::move(list(j));
  list = std::move(out);
}

// The same for a table with a column per element, `rows` long.
template <typename T>
VbArray2<T> columnsAfterTheirRemoval(const VbArray2<T>& table, const AdditionBeside& a, int32_t count, int32_t rows) {
  VbArray2<T> out(1, std::max(rows, 1), 1, std::max(a.theirs + count - a.base, 1));
  const auto copy = [&](int32_t column, int32_t into) {
    if (into <= 0 || !table.IsAllocated() || column < table.LBound(2) || column > table.UBound(2)) return;
    const T* in = table.column(column);
    std::copy(in, in + std::min<int32_t>(rows, int32_t(table.Count(1))), out.column(into));
  };
  for (int32_t i = 1; i <= std::min(a.base, count); ++i) copy(i, a.theirAt[size_t(i) - 1]);
  for (int32_t j = a.base + 1; j <= count; ++j) copy(j, a.theirs + j - a.base);
  return out;
}

// The active, brush and selected subset of `base` and of this program's cube, as the merged cube
// numbers the subsets: one of base's that the other removed is what the other's removal made of
// it, in both, where this program left it; one this program chose, that the other removed, is
// told in `conflicts`.
bool followSubsetChoices(const CubeHeaderRecord& th, const AdditionBeside& s, CubeHeaderRecord& bh,
                         CubeHeaderRecord& mh, const CubeRecord& mine, std::vector<std::string>& conflicts) {
  struct Choice {
    int16_t CubeHeaderRecord::*number;
    int16_t CubeHeaderRecord::*id;  // nullptr: none kept
    const char* words;
  };
  bool followed = true;
  constexpr Choice kChoices[] = {
      {&CubeHeaderRecord::ActiveSubset, &CubeHeaderRecord::ActiveSubsetId, "the active subset"},
      {&CubeHeaderRecord::BrushSubset, &CubeHeaderRecord::BrushSubsetId, "the brush subset"},
      {&CubeHeaderRecord::SelectedSubset, nullptr, "the selected subset"}};
  for (const Choice& c : kChoices) {
    const bool leftByMine = mh.*c.number == bh.*c.number && (!c.id || mh.*c.id == bh.*c.id);
    const int16_t was = bh.*c.number;
    const int32_t to = was >= 1 && was <= s.base ? s.of(was) : was;
    if (to > 0 || was <= 0) {
      bh.*c.number = int16_t(to);
    } else {
      bh.*c.number = th.*c.number;
      if (c.id) bh.*c.id = th.*c.id;
    }
    if (leftByMine) {
      mh.*c.number = bh.*c.number;
      if (c.id) mh.*c.id = bh.*c.id;
      continue;
    }
    const int16_t chosen = mh.*c.number;
    const int32_t at = chosen >= 1 && chosen <= s.mine ? s.of(chosen) : chosen;
    if (chosen >= 1 && at <= 0) {
      conflicts.push_back(std::string(c.words) + ": changed in this program to " +
                          elementCalled(mine, kSubset, chosen) + ", which the other program removed");
      followed = false;
      continue;
    }
    mh.*c.number = int16_t(at);
  }
  return followed;
}

int16_t identifierOf(const SubsetRecord& s) { return s.Id; }
int16_t identifierOf(const SlideRecord& s) { return s.Head.Id; }

// The cube `base` and this program's `mine` with the other's removals of elements of each kind
// this program added to made in them, as if this program had read the file after the removal:
// `base` then holds the file's list, and `mine` the same with its own new elements after, naming
// the others by the merged numbers, so that the merge sees this program's additions alone. False
// where that cannot be done: an element of this program's that names one the other removed, told
// in `conflicts`, or identifiers the other gave out since.
bool putMineAfterTheirRemovals(const AdditionsBeside& a, const Numbering& fromBase, const Numbering& fromMine,
                               const CubeRecord& theirs, CubeRecord& base, CubeRecord& mine, const RecordData& read,
                               std::vector<std::string>& conflicts) {
  CubeHeaderRecord& bh = base.Header;
  CubeHeaderRecord& mh = mine.Header;
  const CubeHeaderRecord& th = theirs.Header;
  // An identifier the other gave meanwhile is an addition of its own beside its removal, which
  // this is not; one that went back (a copy of the cube from before put back in its place, which
  // only lacks elements) gives this program's new elements no identifier the file holds.
  if ((a[kSubset].applies() && th.LastSubsetId > bh.LastSubsetId) ||
      (a[kSlide].applies() && th.LastSlideId > bh.LastSlideId) ||
      mh.OriginalDimensionCount != bh.OriginalDimensionCount || mh.OriginalMeasureCount != bh.OriginalMeasureCount)
    return false;
  const CubeRecord mineAsRead = [&] {
    CubeRecord settings;
    forEachSettingsMember(settings, mine, mine,
                          [](CubePart, Label, auto& into, const auto& from, const auto&) { into = from; });
    settings.Header = mine.Header;
    return settings;
  }();
  const Renumbering rb = towards(fromBase), rm = towards(fromMine);
  // A slide's copy of the header names the index sets only by their count.
  Renumbering rbSlides = rb, rmSlides = rm;
  rbSlides.by[kIndexSet] = rmSlides.by[kIndexSet] = nullptr;

  // A view set here to show what the other removed, and an element the other removed that this
  // program changed, are one thing touched by both.
  Comparison shown;
  conflictsOfShowingRemoved(shown, base, mh, fromBase, "in this program", "the other program");
  conflicts = std::move(shown.merge.conflicts);
  size_t changedRemoved = shown.untoldConflicts;
  forEachSettingsMember(base, mine, mine, [&](CubePart, Label label, const auto& b, const auto& m, const auto&) {
    using T = std::remove_cvref_t<decltype(b)>;
    if constexpr (IsList<T>::value) {
      const int kind = kindOf(label);
      if (kind < 0 || !a[size_t(kind)].applies()) return;
      for (int32_t i = 1; i <= a[size_t(kind)].base; ++i)
        if (a[size_t(kind)].theirAt[size_t(i) - 1] == 0 && holdsElement(b, i) && holdsElement(m, i) &&
            !(b(i) == m(i)))
          tell(conflicts, changedRemoved,
               memberWords(label, base, i) + ": changed in this program, but the other program removed it");
    }
  });
  // A dimension's value labels, without the empty rows a longer column of another leaves it.
  const auto labelsOf = [](const VbArray2<std::string>& t, int32_t j) {
    std::vector<std::string> column;
    if (!t.IsAllocated() || j < t.LBound(2) || j > t.UBound(2)) return column;
    for (int32_t v = t.LBound(1); v <= t.UBound(1); ++v) column.push_back(t(v, j));
    while (!column.empty() && column.back().empty()) column.pop_back();
    return column;
  };
  if (const AdditionBeside& d = a[kDimension]; d.applies())
    for (int32_t i = 1; i <= d.base; ++i)
      if (d.theirAt[size_t(i) - 1] == 0 && labelsOf(base.ValueLabels, i) != labelsOf(mine.ValueLabels, i))
        tell(conflicts, changedRemoved,
             "the value labels of " + elementCalled(base, kDimension, i) +
                 ": changed in this program, but the other program removed it");
  if (!conflicts.empty()) {
    if (changedRemoved > 0) conflicts.push_back("and " + std::to_string(changedRemoved) + " more");
    return false;
  }

  // The lists laid out anew: base's as the file holds them, this program's with its new elements
  // after.
  forEachSettingsMember(base, mine, theirs, [&](CubePart, Label label, auto& b, auto& m, const auto& t) {
    using T = std::remove_cvref_t<decltype(b)>;
    if constexpr (IsList<T>::value) {
      const int kind = kindOf(label);
      if (kind < 0 || !a[size_t(kind)].applies()) return;
      const AdditionBeside& e = a[size_t(kind)];
      putMineAfterTheirRemoval(b, t, e, e.base);
      putMineAfterTheirRemoval(m, t, e, e.mine);
    }
  });

  // What the elements name, renumbered in both; where one of base's names what the other removed,
  // the other's removal made something of it that this program, having left it, takes too.
  const auto follow = [&](auto& baseList, auto& mineList, const auto& theirList, int32_t baseCount, int32_t mineCount,
                          Label label, const Renumbering& fromB, const Renumbering& fromM) {
    for (int32_t j = 1; j <= mineCount && holdsElement(mineList, j); ++j) {
      const bool ofBase = j <= baseCount && holdsElement(baseList, j);
      const bool leftByMine = ofBase && mineList(j) == baseList(j);
      Gone gone;
      if (ofBase) {
        auto was = baseList(j);
        if (renumber(was, fromB, gone)) {
          baseList(j) = std::move(was);
        } else if (holdsElement(theirList, j) && identifierOf(theirList(j)) == identifierOf(baseList(j))) {
          baseList(j) = theirList(j);
        } else {
          return false;
        }
        if (leftByMine) {
          mineList(j) = baseList(j);
          continue;
        }
      }
      if (!renumber(mineList(j), fromM, gone)) {
        // The element under its merged number, what it names under this program's.
        conflicts.push_back(memberWords(label, mine, j) + (ofBase ? ": changed" : ": added") +
                            " in this program, but it names " + goneWords(mineAsRead, gone) +
                            ", which the other program removed");
        return false;
      }
    }
    return true;
  };
  const auto count = [](const auto& list) { return list.IsAllocated() ? int32_t(list.UBound()) : 0; };
  if (!follow(base.Subsets, mine.Subsets, theirs.Subsets, count(base.Subsets), count(mine.Subsets),
              Label{"the definition", "subset"}, rb, rm) ||
      !follow(base.Slides, mine.Slides, theirs.Slides, count(base.Slides), count(mine.Slides),
              Label{"the settings", "slide"}, rbSlides, rmSlides))
    return false;

  // The headers.
  if (a[kSubset].applies() && !followSubsetChoices(th, a[kSubset], bh, mh, mineAsRead, conflicts)) return false;
  Gone gone;
  if (!followRemovedMeasures(bh, rb, false, gone) || !followRemovedDimensions(bh, rb) ||
      !followRemovedMeasures(mh, rm, false, gone) || !followRemovedDimensions(mh, rm))
    return false;

  if (const AdditionBeside& d = a[kDimension]; d.applies()) {
    const auto rowsOf = [](const auto& t) { return t.IsAllocated() ? int32_t(t.Count(1)) : 0; };
    int32_t values = rowsOf(theirs.ValueLabels);
    for (int32_t j = d.theirs + 1; j <= d.count(); ++j) values = std::max(values, mine.DimensionValueCounts(j));
    base.ValueLabels = columnsAfterTheirRemoval(base.ValueLabels, d, d.base, rowsOf(theirs.ValueLabels));
    base.DimenActiveRecordCounts =
        columnsAfterTheirRemoval(base.DimenActiveRecordCounts, d, d.base, rowsOf(theirs.DimenActiveRecordCounts));
    mine.ValueLabels = columnsAfterTheirRemoval(mine.ValueLabels, d, d.mine, values);
    mine.DimenActiveRecordCounts = columnsAfterTheirRemoval(mine.DimenActiveRecordCounts, d, d.mine, values);
    mine.RecordValueNumbers = columnsAfterTheirRemoval(read.valueNumbers, d, d.mine, th.RecordCount);
    mine.DimenRecordCounts = columnsAfterTheirRemoval(read.recordCounts, d, d.mine, values);
    bh.DimensionCount = th.DimensionCount;
    bh.MaxValueCount = th.MaxValueCount;
    mh.DimensionCount = int16_t(d.count());
    mh.MaxValueCount = std::max<int32_t>(th.MaxValueCount, values);
  }
  if (const AdditionBeside& m = a[kMeasure]; m.applies()) {
    mine.MeasureValues = columnsAfterTheirRemoval(read.measureValues, m, m.mine, th.RecordCount);
    bh.MeasureCount = th.MeasureCount;
    mh.MeasureCount = int16_t(m.count());
  }
  bh.OriginalDimensionCount = mh.OriginalDimensionCount = th.OriginalDimensionCount;
  bh.OriginalMeasureCount = mh.OriginalMeasureCount = th.OriginalMeasureCount;
  if (const AdditionBeside& s = a[kSubset]; s.applies()) {
    bh.SubsetCount = th.SubsetCount;
    mh.SubsetCount = int16_t(s.count());
  }
  if (const AdditionBeside& s = a[kSlide]; s.applies()) {
    bh.SlideCount = th.SlideCount;
    mh.SlideCount = int16_t(s.count());
  }
  if (const AdditionBeside& x = a[kIndexSet]; x.applies()) {
    // The sets the other kept hold their records where its removal put them, in both.
    for (int32_t j = 1; j <= x.theirs; ++j)
      if (base.IndexSets(j) == mine.IndexSets(j)) base.IndexSets(j) = mine.IndexSets(j) = theirs.IndexSets(j);
    putMineRunsAfterTheirs(theirs, base, mine, read, x.theirs, x.count());
  }
  return true;
}

// The other removed elements of a kind that this program added to, each keeping the rest where
// they were: the merge goes on with this program's new elements after the file's, as if this
// program had read the file after the removal. What the other changed is told as the plain
// comparison told it (`merge`); the conflicts are those left once this program's elements are
// renumbered, or one of them that names an element removed. False where this cannot be told, and
// the merge is refused as before.
bool mergeBesideTheirRemovals(const CubeRecord& base, CubeRecord& theirs, CubeRecord& mine, CubeMerge& merge) {
  AdditionsBeside a;
  Numbering fromBase, fromMine;
  if (!addedBesideTheirRemovals(base, theirs, mine, a, fromBase, fromMine)) return false;
  // What the other changed, told anew now that its removals are told apart from this program's
  // additions: each removal with what it removed by name, then the rest as the comparison with
  // base laid out as the file lays it out tells it (a slide renumbered by the removal is no change).
  const std::vector<std::string> toldChanges = merge.theirChanges, toldKinds = merge.theirKinds;
  merge.theirChanges.clear();
  merge.theirKinds.clear();
  for (const auto& [field, kind] : {std::pair{"DimensionCount", kDimension}, std::pair{"MeasureCount", kMeasure},
                                    std::pair{"SubsetCount", kSubset}, std::pair{"IndexSetCount", kIndexSet},
                                    std::pair{"SlideCount", kSlide}}) {
    const AdditionBeside& e = a[size_t(kind)];
    if (!e.applies()) continue;
    const std::string line = std::string("the ") + countField(field)->things + " went from " +
                             std::to_string(e.base) + " to " + std::to_string(e.theirs) +
                             removedText(base, theirs, field, fromBase);
    merge.theirChanges.push_back(line);
    merge.theirKinds.push_back(line);
  }
  const RebuiltData rebuilt{a[kMeasure].applies(), a[kDimension].applies(), a[kIndexSet].applies()};
  const bool settled = mergeLaidOutAnew(
      base, theirs, mine, merge, rebuilt,
      [&](CubeRecord& base2, CubeRecord& mine2, RecordData& lent, std::vector<std::string>& named) {
        return putMineAfterTheirRemovals(a, fromBase, fromMine, theirs, base2, mine2, lent, named);
      });
  if (!settled) {
    merge.theirChanges = toldChanges;
    merge.theirKinds = toldKinds;
  }
  return settled;
}

}  // namespace

// The slides of `base` that both sides removed, told by their identifiers: `without` is then base
// without them, as this program would have read the file after the other's removal. False where
// this program removed none, or one the file still holds.
bool slidesRemovedByBoth(const CubeRecord& base, const CubeRecord& theirs, const CubeRecord& mine, CubeRecord& without) {
  const auto holds = [](const CubeRecord& c, int16_t id) {
    for (int16_t s = 1; s <= c.Header.SlideCount && holdsElement(c.Slides, s); ++s)
      if (c.Slides(s).Head.Id == id) return true;
    return false;
  };
  std::vector<SlideRecord> kept;
  bool removedByBoth = false;
  for (int16_t s = 1; s <= base.Header.SlideCount && holdsElement(base.Slides, s); ++s) {
    const int16_t id = base.Slides(s).Head.Id;
    if (holds(mine, id)) {
      kept.push_back(base.Slides(s));
    } else if (holds(theirs, id)) {
      return false;
    } else {
      removedByBoth = true;
    }
  }
  if (!removedByBoth) return false;
  without = base;
  without.Slides.Erase();
  if (!kept.empty()) {
    without.Slides.ReDim(1, int32_t(kept.size()));
    for (size_t k = 0; k < kept.size(); ++k) without.Slides(int32_t(k + 1)) = std::move(kept[k]);
  }
  without.Header.SlideCount = int16_t(kept.size());
  return true;
}

// The subsets of `base` that both sides deleted, told by their identifiers: `without` is then base
// without them, every number that names a subset lowered as a deletion lowers it (the header's
// choices, the operands of Boolean subsets, the choices of the slides' views), as this program
// would have read the file after the other's deletion. False where none was deleted by both, or
// one was an index subset, whose set goes with it, or is still named by a subset kept.
bool subsetsRemovedByBoth(const CubeRecord& base, const CubeRecord& theirs, const CubeRecord& mine, CubeRecord& without) {
  const auto holds = [](const CubeRecord& c, int16_t id) {
    for (int16_t s = 1; s <= c.Header.SubsetCount && holdsElement(c.Subsets, s); ++s)
      if (c.Subsets(s).Id == id) return true;
    return false;
  };
  std::vector<int16_t> removed;  // base's numbers, the last first
  for (int16_t s = base.Header.SubsetCount; s >= 2 && holdsElement(base.Subsets, s); --s) {
    const int16_t id = base.Subsets(s).Id;
    if (holds(mine, id) || holds(theirs, id)) continue;
    if (base.Subsets(s).Kind == 4) return false;
    removed.push_back(s);
  }
  if (removed.empty()) return false;
  without = base;
  for (const int16_t s : removed) {
    const int16_t count = without.Header.SubsetCount;
    for (int16_t k = s; k < count; ++k) {
      without.Subsets(k) = without.Subsets(k + 1);
      without.SubsetNames(k) = without.SubsetNames(k + 1);
      without.SubsetValueStrings(k) = without.SubsetValueStrings(k + 1);
    }
    without.Subsets.ReDimPreserve(1, count - 1);
    without.SubsetNames.ReDimPreserve(1, count - 1);
    without.SubsetValueStrings.ReDimPreserve(1, count - 1);
    without.Header.SubsetCount = int16_t(count - 1);
    const auto lower = [s](int16_t& n) {
      if (n > s) --n;
    };
    const auto lowerChoices = [&](CubeHeaderRecord& h) {
      for (int16_t* n : {&h.ActiveSubset, &h.BrushSubset, &h.SelectedSubset}) lower(*n);
    };
    lowerChoices(without.Header);
    for (int16_t k = 1; k < count; ++k) {
      SubsetRecord& kept = without.Subsets(k);
      if (kept.Kind != 2) continue;
      if (kept.BooleanLeft == s || kept.BooleanRight == s) return false;
      lower(kept.BooleanLeft);
      lower(kept.BooleanRight);
    }
    for (int16_t k = 1; k <= without.Header.SlideCount && holdsElement(without.Slides, k); ++k)
      lowerChoices(without.Slides(k).Header);
  }
  return true;
}

// Both sides changed the stored partition alike (each made a dimension of its parts, which clears
// it): `alike` is then base holding the partition as both do, as this program would have read the
// file after the other's change. False where they hold it otherwise, or as base does.
bool partitionChangedAlikeByBoth(const CubeRecord& base, const CubeRecord& theirs, const CubeRecord& mine,
                                 CubeRecord& alike) {
  const auto same = [](const CubeRecord& a, const CubeRecord& b) {
    return a.Header.Partition == b.Header.Partition && sameShape(a.PartitionValueParts, b.PartitionValueParts) &&
           a.PartitionValueParts == b.PartitionValueParts && sameShape(a.PartitionPartNames, b.PartitionPartNames) &&
           a.PartitionPartNames == b.PartitionPartNames;
  };
  if (!same(theirs, mine) || same(base, theirs)) return false;
  alike = base;
  alike.Header.Partition = theirs.Header.Partition;
  alike.PartitionValueParts = theirs.PartitionValueParts;
  alike.PartitionPartNames = theirs.PartitionPartNames;
  return true;
}

CubeMerge mergeCubeChanges(const CubeRecord& base, CubeRecord& theirs, CubeRecord& mine, bool mineOnConflicts) {
  // One change made alike by both is no conflict: the rest of the two changes is merged as if
  // this program had read the file after the other's, and its store goes on as one that put its
  // change on top of the other's.
  if (CubeRecord alike; partitionChangedAlikeByBoth(base, theirs, mine, alike)) {
    CubeMerge merge = mergeCubeChanges(alike, theirs, mine, mineOnConflicts);
    if (merge.outcome == CubeMerge::Outcome::TheirsTaken) merge.outcome = CubeMerge::Outcome::Merged;
    return merge;
  }
  // A slide both deleted is no conflict: the rest of the two changes is merged as if this program
  // had read the file after the other's deletion. This program's deletion is then in the file
  // already, and its store goes on as one that put its change on top of the other's.
  if (CubeRecord without; slidesRemovedByBoth(base, theirs, mine, without)) {
    CubeMerge merge = mergeCubeChanges(without, theirs, mine, mineOnConflicts);
    if (merge.outcome == CubeMerge::Outcome::TheirsTaken) merge.outcome = CubeMerge::Outcome::Merged;
    return merge;
  }
  // So is a subset both deleted: the choices of the subsets after it, lowered by both, are no
  // change of either's.
  if (CubeRecord without; subsetsRemovedByBoth(base, theirs, mine, without)) {
    CubeMerge merge = mergeCubeChanges(without, theirs, mine, mineOnConflicts);
    if (merge.outcome == CubeMerge::Outcome::TheirsTaken) merge.outcome = CubeMerge::Outcome::Merged;
    return merge;
  }
  Comparison c = compare(base, theirs, mine, false, mineOnConflicts);
  CubeMerge& merge = c.merge;
  if (!c.theirs.changed) {
    merge.outcome = CubeMerge::Outcome::MineKept;
  } else if (!c.mine.changed) {
    merge.outcome = CubeMerge::Outcome::TheirsTaken;
    mine = std::move(theirs);
  } else if (c.bothLaidOut && !c.merge.anotherCube && !c.mine.anotherCube &&
             mergeAfterTheirAdditions(base, theirs, mine, merge)) {
    // Both added elements of one kind: settled with this program's new elements after the file's.
  } else if (c.bothLaidOut && !c.merge.anotherCube && !c.mine.anotherCube &&
             mergeBesideTheirAdditions(base, theirs, mine, merge)) {
    // This program removed elements of a kind the other added to: settled with the file's new
    // elements after this program's.
  } else if (c.bothLaidOut && !c.merge.anotherCube && !c.mine.anotherCube &&
             mergeBesideTheirRemovals(base, theirs, mine, merge)) {
    // The other removed elements of a kind this program added to: settled with this program's new
    // elements after the file's.
  } else if ((merge.conflicts.empty() || (mineOnConflicts && c.allConflictsSettled)) && !c.bothLaidOut &&
             !c.theirs.anotherCube && !c.mine.anotherCube) {
    // Each added or removed elements of other kinds, or neither did: the file's cube takes this
    // program's change, each element's under its number there (this program's side where both
    // changed one, once the user said so).
    merge.outcome = CubeMerge::Outcome::Merged;
    putMineOnTop(base, mine, theirs, mineOnConflicts);
    mine = std::move(theirs);
  } else {
    merge.outcome = CubeMerge::Outcome::Refused;
  }
  return std::move(merge);
}

bool conflictsGoToMine(const CubeRecord& base, CubeRecord& theirs, const CubeRecord& mine) {
  if (CubeRecord alike; partitionChangedAlikeByBoth(base, theirs, mine, alike)) return conflictsGoToMine(alike, theirs, mine);
  if (CubeRecord without; slidesRemovedByBoth(base, theirs, mine, without)) return conflictsGoToMine(without, theirs, mine);
  if (CubeRecord without; subsetsRemovedByBoth(base, theirs, mine, without)) return conflictsGoToMine(without, theirs, mine);
  const Comparison c = compare(base, theirs, mine, false, true);
  return c.theirs.changed && c.mine.changed && !c.merge.conflicts.empty() && c.allConflictsSettled && c.theirsBeside > 0 &&
         !c.bothLaidOut && !c.theirs.anotherCube && !c.mine.anotherCube;
}
