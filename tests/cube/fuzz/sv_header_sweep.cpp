// Opens damaged cubes in every SV, as a user would: a small cube made by the program's own import
// gets one or more of its stored settings overwritten with a hostile value (negative, zero, huge,
// beyond an array, NaN for a real), is written, opened through the program's start with the cube
// named on the command line, and then every SV of the SV list is started in turn, its plots drawn
// on the screen and exported as metafiles. Built with the address and undefined-behaviour checks
// (MORVANE_FUZZ), a fault shows as a sanitizer report; an error report in W14 is "REFUSED" when
// it is the cube reader's refusal naming the file and a field, else a "FAULT"; any other modal
// window that nobody expected (a question) is printed as "MODAL", an error left recorded as
// "ERROR"; a case that runs longer than two minutes aborts as a hang. Each case is printed before
// it runs, so that a crash names it; a run stops there, and the next run starts at the case after
// it.
//
// Build (clang, the checks on) and run for a bounded time:
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMORVANE_FUZZ=ON
//   ninja -C build-fuzz -j3 sv_header_sweep
//   ASAN_OPTIONS=detect_leaks=0 ./build-fuzz/tests/cube/fuzz/sv_header_sweep run 0 400
//
//   sv_header_sweep list                       the cases, numbered
//   sv_header_sweep run FIRST LAST             cases FIRST..LAST (one cube each)
//   sv_header_sweep slides FIRST LAST          the same damage in a slide, shown in each slide SV
//   sv_header_sweep field NAME VALUE           one field (or "Name[3]" of a list; records too)
//   sv_header_sweep random SEED COUNT          COUNT cubes with 1..5 random settings damaged
//   sv_header_sweep elements list              the cases of damaged element records, numbered
//   sv_header_sweep elements FIRST LAST        those cases; ends with a summary of the counts
// MORVANE_SWEEP_CUBE=small starts from a cube of one dimension, one measure and two records.
//
// The elements mode damages the element records instead (subsets of every kind, their value
// lists, rings of boolean operands, webs of boolean subsets, the index set, a slide), each case
// with the damaged subset active and the cube's last SV started through the real start; a
// reader's refusal must reach the Error Notification naming the file and a field ("REFUSED"),
// anything else reported there is a "FAULT". A damaged slide is shown in every slide SV and then
// committed, as closing the Slides window does, and the cube is opened once more: the program
// must read what it wrote, so any report then is a "FAULT". Run it with UBSAN_OPTIONS=halt_on_error=1 so that undefined behaviour stops the
// run at its case; the cases are independent, so ranges may run side by side.
//
// Case numbers: each value of the value table applied to one group of settings at a time (a few
// neighbouring header fields, or one record field for every record of its kind); a group that
// shows a fault is then narrowed down with "field". A setting that the reader refuses by itself
// is left out of its group, so that the refusal hides no other fault. The counts that size the
// cube's arrays are left to the cube reader's own fuzzer (cube_reader_fuzzer): a change of them
// only makes the reader refuse the file.

#include <QApplication>
#include <QUrl>
#include <QtGlobal>
#include <algorithm>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

#include "../../support/memory_clipboard.h"
#include "cube/cube_file.h"
#include "cube/record_visitors.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "drawing/metafile_export.h"
#include "frame/startup.h"
#include "import/default_import.h"
#include "platform/controls/push_button.h"
#include "platform/core/fonts.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/modal_driver.h"
#include "platform/gdi/core/device_context.h"
#include "platform/system/launch.h"
#include "records/record_file.h"
#include "records/record_reader.h"
#include "records/record_writer.h"
#include "platform/runtime/errors.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/start_values.h"
#include "shell/sv_catalogue.h"
#include "shell/ui/form014_error_notification.h"
#include "workspaces/current_sv.h"
#include "frame/main_window.h"
#include "workspaces/subsystem_install.h"
#include "workspaces/slides.h"
#include "workspaces/ui/slide_showing.h"
#include "shell/control_record.h"
#include "cube/slide_buffer.h"

namespace {

// What one damage does to the cube before it is written.
struct SweepField {
  std::string name;
  std::function<void(CubeRecord&, double)> set;
  int kind;  // 0 whole number, 1 real
};

// The fields of the header that size arrays or identify the file: the reader checks them.
bool isStructuralField(const std::string& n) {
  static const char* const kSweepStructural[] = {
      "Magic", "Version", "Release", "Build", "CreationDate", "CreationTime", "DimensionCount",
      "MeasureCount", "OriginalDimensionCount", "OriginalMeasureCount", "SubsetCount",
      "IndexSetCount", "IndexSetEntryCount", "SlideCount", "RecordCount", "MaxValueCount",
      "PartitionValueCount", "PartitionSelectedPartName"};
  for (const char* s : kSweepStructural)
    if (n == s) return true;
  return false;
}

template <typename T>
T sweepCast(double v) {
  if constexpr (std::is_floating_point_v<T>) {
    return T(v);
  } else {
    if (std::isnan(v)) return 0;
    if (v < double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (v > double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return T(v);
  }
}

// Collects the header's fields through the same visitor the reader and writer use; element
// `index` of a list is a field of its own ("MatrixMeasures[3]"), index 0 stands for all of them.
struct HeaderFieldCollector {
  std::vector<SweepField>* out;
  int fieldNumber = 0;
  template <typename T>
  void number(T& field, const char* name, int kind) {
    const ptrdiff_t offset = reinterpret_cast<char*>(&field) - reinterpret_cast<char*>(&probe);
    out->push_back({name, [offset](CubeRecord& c, double v) {
                      *reinterpret_cast<T*>(reinterpret_cast<char*>(&c.Header) + offset) = sweepCast<T>(v);
                    }, kind});
  }
  void i16(int16_t& f, const char* n) { number(f, n, 0); }
  void i32(int32_t& f, const char* n) { number(f, n, 0); }
  void f32(float& f, const char* n) { number(f, n, 1); }
  void text(std::string&, size_t, const char* n) {
    if (std::string(n) != "LastSVName") return;
    out->push_back({n, [](CubeRecord& c, double v) {
                      c.Header.LastSVName = v < 0 ? std::string(50, '\xff') : "NoSuchSV";
                    }, 0});
  }
  void str16(std::string&, const char*) {}
  template <typename A>
  void list(A& a, const char* n) {
    using T = std::remove_reference_t<decltype(a(1))>;
    const ptrdiff_t offset = reinterpret_cast<char*>(&a) - reinterpret_cast<char*>(&probe);
    const int length = A::Count;
    out->push_back({std::string(n) + "[*]", [offset](CubeRecord& c, double v) {
                      A& arr = *reinterpret_cast<A*>(reinterpret_cast<char*>(&c.Header) + offset);
                      for (int i = 1; i <= A::Count; ++i) arr(i) = sweepCast<T>(v);
                    }, std::is_floating_point_v<T> ? 1 : 0});
    for (int i = 1; i <= length; ++i)
      out->push_back({std::string(n) + "[" + std::to_string(i) + "]",
                      [offset, i](CubeRecord& c, double v) {
                        A& arr = *reinterpret_cast<A*>(reinterpret_cast<char*>(&c.Header) + offset);
                        arr(i) = sweepCast<T>(v);
                      }, std::is_floating_point_v<T> ? 1 : 0});
  }
  CubeHeaderRecord probe;
};

// Fields of the element records, each set in every record of its kind.
template <typename R, typename F>
SweepField recordField(const char* name, VbArray<R> CubeRecord::*array, F R::*member) {
  return {name, [array, member](CubeRecord& c, double v) {
            VbArray<R>& a = c.*array;
            for (int32_t i = a.LBound(); i <= a.UBound(); ++i) a(i).*member = sweepCast<F>(v);
          }, std::is_floating_point_v<F> ? 1 : 0};
}

template <typename R, typename A>
SweepField recordList(const char* name, VbArray<R> CubeRecord::*array, A R::*member) {
  using T = std::remove_reference_t<decltype((std::declval<A&>())(1))>;
  return {name, [array, member](CubeRecord& c, double v) {
            VbArray<R>& a = c.*array;
            for (int32_t i = a.LBound(); i <= a.UBound(); ++i) {
              A& l = a(i).*member;
              for (int j = 1; j <= A::Count; ++j) l(j) = sweepCast<T>(v);
            }
          }, 0};
}

std::vector<SweepField> allSweepFields() {
  std::vector<SweepField> fields;
  HeaderFieldCollector collector{&fields, 0, {}};
  visitCubeHeader(collector.probe, collector);
  const SweepField records[] = {
      recordField("Separations.ValueCount", &CubeRecord::Separations, &SeparationRecord::ValueCount),
      recordField("Separations.SelectedSlot", &CubeRecord::Separations, &SeparationRecord::SelectedSlot),
      recordList("Separations.ValueNumbers", &CubeRecord::Separations, &SeparationRecord::ValueNumbers),
      recordList("Separations.ColourCodes", &CubeRecord::Separations, &SeparationRecord::ColourCodes),
      recordField("SepArrays.LayoutChoice", &CubeRecord::SepArrays, &SepArrayRecord::LayoutChoice),
      recordField("SepArrays.Rows", &CubeRecord::SepArrays, &SepArrayRecord::Rows),
      recordField("SepArrays.Columns", &CubeRecord::SepArrays, &SepArrayRecord::Columns),
      recordField("SepArrays.CellCount", &CubeRecord::SepArrays, &SepArrayRecord::CellCount),
      recordList("SepArrays.CellValues", &CubeRecord::SepArrays, &SepArrayRecord::CellValues),
      recordField("UniArrays.LayoutChoice", &CubeRecord::UniArrays, &UniArrayRecord::LayoutChoice),
      recordField("UniArrays.Rows", &CubeRecord::UniArrays, &UniArrayRecord::Rows),
      recordField("UniArrays.Columns", &CubeRecord::UniArrays, &UniArrayRecord::Columns),
      recordField("UniArrays.CellCount", &CubeRecord::UniArrays, &UniArrayRecord::CellCount),
      recordList("UniArrays.CellValues", &CubeRecord::UniArrays, &UniArrayRecord::CellValues),
      recordList("UniArrays.CellRecordCounts", &CubeRecord::UniArrays, &UniArrayRecord::CellRecordCounts),
      recordField("SliceArrays.LayoutChoice", &CubeRecord::SliceArrays, &SliceArrayRecord::LayoutChoice),
      recordField("SliceArrays.Rows", &CubeRecord::SliceArrays, &SliceArrayRecord::Rows),
      recordField("SliceArrays.Columns", &CubeRecord::SliceArrays, &SliceArrayRecord::Columns),
      recordField("SliceArrays.SliceMode", &CubeRecord::SliceArrays, &SliceArrayRecord::SliceMode),
      recordField("SliceArrays.SliceCount", &CubeRecord::SliceArrays, &SliceArrayRecord::SliceCount),
      recordField("SliceArrays.CellCount", &CubeRecord::SliceArrays, &SliceArrayRecord::CellCount),
      recordList("SliceArrays.CellSlices", &CubeRecord::SliceArrays, &SliceArrayRecord::CellSlices),
  };
  for (const SweepField& f : records) fields.push_back(f);
  return fields;
}

const double kSweepWholeValues[] = {-1, 0, 7, 40, 32767, -32768, 2147483647.0};
const double kSweepRealValues[] = {std::nan(""), INFINITY, -INFINITY, 1e30, -1e30, 0, -1};

std::string gSweepFolder;
std::string sweepDataFolder() { return gSweepFolder + "/.local/share"; }

// 40 records: two dimensions and four measures, one with a missing value.
// MORVANE_SWEEP_CUBE=small gives one dimension, one measure and two records instead: the counts
// at which many settings have little to name.
std::string sweepCsv() {
  const char* kind = std::getenv("MORVANE_SWEEP_CUBE");
  if (kind && std::string(kind) == "small") return "Kind,A\nK1,1\nK2,2\n";
  std::string text = "Kind,Site,A,B,C,D\n";
  for (int r = 1; r <= 40; ++r)
    text += "K" + std::to_string(r % 3 + 1) + ",S" + std::to_string(r % 5 + 1) + "," +
            std::to_string((r * 37) % 101) + "," + std::to_string(r % 13) + "," +
            (r == 7 ? std::string() : std::to_string(r)) + "," + std::to_string((r * r) % 17) + "\n";
  return text;
}

CubeRecord gSweepCleanCube;
// In the slides mode the damage goes into a slide of the cube instead of its header, and every
// slide SV is shown from it as a pick in the Slides window shows it.
bool gSweepSlides = false;
// In the elements mode the damage is in the element records of a cube that holds them all; a
// case that damages the slide shows it in every slide SV as the slides mode does.
bool gSweepElementSlide = false;
std::string gSweepCubePath;
// Faults of the running case (sanitizer reports end the run instead), and the run's counts.
int gSweepCaseFaults = 0;
int gSweepCaseCount = 0;
int gSweepCleanCount = 0;
int gSweepRefusedCount = 0;
// While the cube is opened again after a slide was committed: no refusal is expected then.
bool gSweepReopening = false;

// Whether the cube reader refuses the clean cube with this one damage: such a field is left out of
// the groups, so that its refusal does not hide the faults of the others.
bool readerRefuses(const SweepField& f, double v) {
  CubeRecord cube = gSweepCleanCube;
  f.set(cube, v);
  RecordWriter w;
  writeCubeRecord(w, cube);
  RecordReader r(std::span<const uint8_t>(w.bytes()), "sweep.CUBE");
  CubeRecord back;
  try {
    readCubeRecord(r, back);
  } catch (const RuntimeError&) {
    return true;
  }
  return false;
}

void sweepAlarm(int) {
  const char message[] = "HANG: case ran longer than its limit\n";
  (void)!::write(2, message, sizeof message - 1);
  std::abort();
}

// Draws every shown plot window that can export into a metafile.
void exportShownPlots() {
  for (int16_t n = 0; n <= 214; ++n) {
    if (!FormRegistry::isVisible(n) || !metafilePlot(n)) continue;
    if (!m019MetafileExportRefusal(n).empty()) continue;
    gMetafileWidth = 6000;
    gMetafileHeight = 4500;
    m019MetafileToClipboard(n);
  }
}

void reportState(const std::string& where) {
  if (gErrorOccurred != 0 || gErrorNumber != 0) {
    ++gSweepCaseFaults;
    std::printf("  ERROR %s: %d %s (%s)\n", where.c_str(), int(gErrorNumber), gErrorDescription.c_str(),
                gErrorSource.c_str());
  }
  gErrorOccurred = 0;
  gErrorNumber = 0;
  gErrorDescription.clear();
}

// One damaged cube through the start and every SV.
void runSweepCube(const std::string& label, const std::function<void(CubeRecord&)>& damage) {
  std::printf("CASE %s\n", label.c_str());
  std::fflush(stdout);
  ::alarm(120);
  gSweepCaseFaults = 0;
  CubeRecord cube = gSweepCleanCube;
  damage(cube);
  if (gSweepSlides) {
    SlideRecord slide;
    slide.Head.Id = 1;
    slide.Head.Description = fixedLengthText("Damaged", SlideHeadRecord::kDescriptionBytes);
    slide.Head.SVName = fixedLengthText("SingleScatterPlot", SlideHeadRecord::kSVNameBytes);
    slide.Head.WindowWidth = 6000;
    slide.Head.WindowHeight = 4500;
    slide.Header = cube.Header;
    slide.Separation = cube.Separations(1);
    slide.SepArray = cube.SepArrays(1);
    slide.UniArray = cube.UniArrays(1);
    slide.SliceArray = cube.SliceArrays(1);
    cube = gSweepCleanCube;
    cube.Header.SlideCount = 1;
    cube.Header.LastSlideId = 1;
    slide.Header.SlideCount = 1;
    slide.Header.LastSlideId = 1;
    cube.Slides.ReDim(1, 1);
    cube.Slides(1) = slide;
  }
  const std::string path = gSweepFolder + "/Damaged.CUBE";
  gSweepCubePath = path;
  std::filesystem::remove(path);
  saveFileAtomic(path, [&](RecordWriter& w) { writeCubeRecord(w, cube); });
  gClosingProgram = 0;
  gErrorOccurred = 0;
  if (!m001Main(path)) {
    std::printf("  start refused\n");
    ::alarm(0);
    ++gSweepCaseCount;
    return;
  }
  reportState("start");
  const bool opened = gNoCubeOpen == 0 && gCubeFileNumber > 0;
  if (!opened) std::printf("  cube not opened\n");
  const bool showSlides = gSweepSlides || gSweepElementSlide;
  if (opened && gSweepElementSlide && gCube.Header.SlideCount >= 1) {
    // The slide as the file holds it, before each slide SV is named in it.
    std::printf("  slide as stored\n");
    std::fflush(stdout);
    gCurrentSlide = 1;
    m022ShowSlide();
    reportState("stored slide");
    QCoreApplication::processEvents();
    exportShownPlots();
    reportState("stored slide metafile");
  }
  for (const SlideSV& sv : slideSVs()) {
    if (!opened || !showSlides || gCube.Header.SlideCount < 1) break;
    std::printf("  slide in %s\n", std::string(svKeyText(sv.sv)).c_str());
    std::fflush(stdout);
    gCube.Slides(1).Head.SVName = fixedLengthText(std::string(svKeyText(sv.sv)), SlideHeadRecord::kSVNameBytes);
    gCurrentSlide = 1;
    m022ShowSlide();
    reportState(std::string(svKeyText(sv.sv)) + " slide");
    QCoreApplication::processEvents();
    exportShownPlots();
    reportState(std::string(svKeyText(sv.sv)) + " slide metafile");
  }
  if (opened && showSlides && gCurrentSlide >= 1) {
    // Closing the Slides window commits the slide shown last: nothing of a damaged slide may
    // reach the cube, which must open again below.
    std::printf("  slide committed\n");
    std::fflush(stdout);
    m022RestoreStateAfterSlides();
    reportState("slide committed");
  }
  if (opened && gCube.Header.SlideCount >= 1) {
    std::string name, folder;
    m004SplitPath(path, name, folder);
    const std::string damage = slideDamageText(1, name);
    if (!damage.empty()) std::printf("  slide refused in the Slides window:%s\n", damage.c_str());
  }
  for (int16_t row = 1; opened && !showSlides && row <= gSVCount; ++row) {
    const std::string key = gSVKeys(row);
    std::printf("  SV %s\n", key.c_str());
    std::fflush(stdout);
    int16_t r = row;
    m001SwitchSV(r);
    reportState(key);
    QCoreApplication::processEvents();
    exportShownPlots();
    reportState(key + " metafile");
  }
  m001Shutdown();
  FormRegistry::collectGarbage();
  gErrorOccurred = 0;
  if (opened && showSlides) {
    // What the program wrote is read by its own reader: any report at this start is a fault.
    std::printf("  reopened\n");
    std::fflush(stdout);
    gSweepReopening = true;
    const bool started = m001Main(path);
    gSweepReopening = false;
    if (!started || gNoCubeOpen != 0 || gCubeFileNumber == 0) {
      std::printf("  FAULT the cube does not open again after its slide was committed\n");
      ++gSweepCaseFaults;
    }
    reportState("reopened");
    if (started) m001Shutdown();
    FormRegistry::collectGarbage();
    gErrorOccurred = 0;
  }
  ::alarm(0);
  ++gSweepCaseCount;
  if (gSweepCaseFaults == 0) ++gSweepCleanCount;
}

struct SweepCase {
  std::string label;
  std::vector<const SweepField*> fields;
  double value;
};

std::vector<SweepCase> sweepCases(const std::vector<SweepField>& fields) {
  // Groups of up to six neighbouring settings of one kind; the list elements are swept through
  // their "[*]" entries only.
  std::vector<std::vector<const SweepField*>> groups;
  for (const SweepField& f : fields) {
    if (isStructuralField(f.name)) continue;
    if (f.name.find('[') != std::string::npos && f.name.find("[*]") == std::string::npos) continue;
    if (groups.empty() || groups.back().size() >= 6 || groups.back().front()->kind != f.kind)
      groups.emplace_back();
    groups.back().push_back(&f);
  }
  std::vector<SweepCase> cases;
  for (const auto& g : groups) {
    const bool real = g.front()->kind == 1;
    const std::span<const double> values = real ? std::span<const double>(kSweepRealValues)
                                                : std::span<const double>(kSweepWholeValues);
    for (double v : values) {
      std::string label;
      std::vector<const SweepField*> read;
      for (const SweepField* f : g) {
        if (readerRefuses(*f, v)) continue;
        read.push_back(f);
        label += (label.empty() ? "" : ",") + f->name;
      }
      if (!read.empty()) cases.push_back({label + " = " + std::to_string(v), read, v});
    }
  }
  return cases;
}

// ---- element records (mode "elements") ----
// The clean cube gets a subset of every kind, an index set and a slide. A case damages one field
// of one of them, a subset's value list, or the boolean operands (a subset that names itself, a
// ring, a deep chain); the damaged subset becomes the active and the selected subset and a cell
// of the Subset Array, every other case the brush subset too; the cube names one SV after
// another as its last. The program then starts with the cube: either the reader refuses it, and
// the Error Notification must name the file and a field, or the cube's SV starts, and every SV
// (or, for a damaged slide, every slide SV) is shown and exported as in "run".

// The subsets, by number: 2 Kind IN (K1, K2); 3 Site BETWEEN S2 AND S4; 4 A < 50; 5 NOT B > 3;
// 6 C IN (7, 8); 7 S-2 AND S-4; 8 NOT (S-3 OR S-9), on a later subset; 9 X region of A;
// 10 X-Y region of A, B; 11 X-Y-Z region of A, B, C; 12 an index set; 13 S-7 OR S-12.
constexpr int16_t kElementSubsets = 13;
constexpr int16_t kIndexSetSubset = 12;

CubeRecord gSweepElementCube;

CubeRecord elementCube(const CubeRecord& clean) {
  CubeRecord c = clean;
  CubeHeaderRecord& h = c.Header;
  const int16_t D = std::max<int16_t>(h.DimensionCount, 1);
  const int16_t M = std::max<int16_t>(h.MeasureCount, 1);
  auto dimension = [D](int16_t d) { return int16_t(1 + (d - 1) % D); };
  auto measure = [M](int16_t m) { return int16_t(1 + (m - 1) % M); };
  h.SubsetCount = kElementSubsets;
  h.LastSubsetId = kElementSubsets;
  c.Subsets.ReDimPreserve(1, kElementSubsets);
  c.SubsetNames.ReDimPreserve(1, kElementSubsets);
  c.SubsetValueStrings.ReDimPreserve(1, kElementSubsets);
  for (int16_t i = 2; i <= kElementSubsets; ++i) {
    c.Subsets(i) = SubsetRecord{};
    c.Subsets(i).Id = i;
    c.Subsets(i).RecordCount = 1;
    c.SubsetNames(i) = "Subset " + std::to_string(i);
    c.SubsetValueStrings(i).clear();
  }
  auto atomic = [&](int16_t i, int16_t cls, int16_t number, int16_t op, int16_t notFlag,
                    int32_t count, const char* packed) {
    SubsetRecord& s = c.Subsets(i);
    s.Kind = 1;
    s.AtomicClass = cls;
    (cls == 1 ? s.AtomicDimension : s.AtomicMeasure) = cls == 1 ? dimension(number) : measure(number);
    s.AtomicOperator = op;
    s.AtomicNot = notFlag;
    s.AtomicValueCount = count;
    c.SubsetValueStrings(i) = packed;
  };
  atomic(2, 1, 1, 0, 0, 2, "00020002K1K2");
  atomic(3, 1, 2, 1, 0, 2, "00020002S2S4");
  atomic(4, 2, 1, 2, 0, 1, "000250");
  atomic(5, 2, 2, 3, 1, 1, "00013");
  atomic(6, 2, 3, 0, 0, 2, "0001000178");
  auto boolean = [&](int16_t i, int16_t left, int16_t right, int16_t op, int16_t notFlag) {
    SubsetRecord& s = c.Subsets(i);
    s.Kind = 2;
    s.BooleanLeft = left;
    s.BooleanRight = right;
    s.BooleanOperator = op;
    s.BooleanNot = notFlag;
  };
  boolean(7, 2, 4, 0, 0);
  boolean(8, 3, 9, 1, 1);
  boolean(13, 7, 12, 1, 0);
  auto region = [&](int16_t i, int16_t type) {
    SubsetRecord& s = c.Subsets(i);
    s.Kind = 3;
    s.RegionType = type;
    s.RegionXMeasure = measure(1);
    s.RegionXLow = 10;
    s.RegionXHigh = 60;
    if (type >= 2) {
      s.RegionYMeasure = measure(2);
      s.RegionYLow = 0;
      s.RegionYHigh = 8;
    }
    if (type == 3) {
      s.RegionZMeasure = measure(3);
      s.RegionZLow = 5;
      s.RegionZHigh = 30;
    }
  };
  region(9, 1);
  region(10, 2);
  region(11, 3);
  c.Subsets(kIndexSetSubset).Kind = 4;
  const int32_t N = h.RecordCount;
  h.IndexSetCount = 1;
  h.IndexSetEntryCount = 4;
  c.IndexSets.ReDim(1, 1);
  c.IndexSets(1).Name = fixedLengthText("INDEX-   12", IndexSetRecord::kNameBytes);
  c.IndexSets(1).FirstEntry = 1;
  c.IndexSets(1).EntryCount = 4;
  c.IndexSetRecordNumbers.ReDim(1, 4);
  const int32_t picked[] = {1, 5, 9, 40};
  for (int32_t k = 1; k <= 4; ++k) c.IndexSetRecordNumbers(k) = std::min(picked[k - 1], N);

  SlideRecord slide;
  slide.Head.Id = 1;
  slide.Head.Description = fixedLengthText("Element slide", SlideHeadRecord::kDescriptionBytes);
  slide.Head.SVName = fixedLengthText("SingleScatterPlot", SlideHeadRecord::kSVNameBytes);
  slide.Head.WindowWidth = 6000;
  slide.Head.WindowHeight = 4500;
  h.SlideCount = 1;
  h.LastSlideId = 1;
  slide.Header = h;
  slide.Separation = c.Separations(1);
  slide.SepArray = c.SepArrays(1);
  slide.UniArray = c.UniArrays(1);
  slide.SliceArray = c.SliceArrays(1);
  c.Slides.ReDim(1, 1);
  c.Slides(1) = slide;
  return c;
}

// One damage of the element cube; `target` is the subset made active (and, every other case,
// the brush subset).
struct ElementCase {
  std::string label;
  int16_t target;
  bool slide;
  std::function<void(CubeRecord&)> damage;
  std::string expectedReport = {};  // an error report that is the designed end of a sound cube
};

// A setter for each number field of an element record, collected through its field list.
template <typename R>
struct ElementFieldCollector {
  std::vector<std::pair<std::string, std::function<void(R&, double)>>>* out;
  std::vector<int>* kinds;  // 0 whole number, 1 real
  R probe{};
  template <typename T>
  void number(T& field, const char* name, int kind) {
    const ptrdiff_t offset = reinterpret_cast<char*>(&field) - reinterpret_cast<char*>(&probe);
    out->push_back({name, [offset](R& r, double v) {
                      *reinterpret_cast<T*>(reinterpret_cast<char*>(&r) + offset) = sweepCast<T>(v);
                    }});
    kinds->push_back(kind);
  }
  void i16(int16_t& f, const char* n) { number(f, n, 0); }
  void i32(int32_t& f, const char* n) { number(f, n, 0); }
  void f32(float& f, const char* n) { number(f, n, 1); }
  void text(std::string& f, size_t length, const char* n) {
    const ptrdiff_t offset = reinterpret_cast<char*>(&f) - reinterpret_cast<char*>(&probe);
    out->push_back({n, [offset, length](R& r, double v) {
                      std::string& t = *reinterpret_cast<std::string*>(reinterpret_cast<char*>(&r) + offset);
                      t = v < 0 ? std::string(length, '\xff') : v == 0 ? std::string(length, ' ') : "NoSuchName";
                    }});
    kinds->push_back(2);
  }
  void str16(std::string&, const char*) {}
  template <typename A>
  void list(A& a, const char* n) {
    using T = std::remove_reference_t<decltype(a(1))>;
    if constexpr (!std::is_same_v<T, uint8_t>) {
      const ptrdiff_t offset = reinterpret_cast<char*>(&a) - reinterpret_cast<char*>(&probe);
      out->push_back({std::string(n) + "[*]", [offset](R& r, double v) {
                        A& arr = *reinterpret_cast<A*>(reinterpret_cast<char*>(&r) + offset);
                        for (int i = 1; i <= A::Count; ++i) arr(i) = sweepCast<T>(v);
                      }});
      kinds->push_back(std::is_floating_point_v<T> ? 1 : 0);
    }
  }
  void skip(size_t, const char*) {}
};

template <typename R>
void collectElementFields(std::vector<std::pair<std::string, std::function<void(R&, double)>>>& out,
                          std::vector<int>& kinds) {
  ElementFieldCollector<R> collector{&out, &kinds};
  visitElement(collector.probe, collector);
}

// The fields each kind of subset is read by, besides Id, Kind and RecordCount.
bool subsetFieldMatters(const std::string& name, int16_t kind) {
  if (name == "SubsetRecord.Id" || name == "SubsetRecord.Kind" || name == "SubsetRecord.RecordCount")
    return true;
  if (name.starts_with("SubsetRecord.Atomic")) return kind == 1;
  if (name.starts_with("SubsetRecord.Boolean")) return kind == 2;
  if (name.starts_with("SubsetRecord.Region")) return kind == 3;
  return false;
}

std::vector<ElementCase> elementCases() {
  const double wholeValues[] = {-1, 0, 1, 2, 3, 4, 40, 32767, -32768, 2147483647.0};
  // 1e9 twips is a slide window of millions of pixels, were it not fitted to the screen.
  const double realValues[] = {std::nan(""), INFINITY, -INFINITY, 1e30, -1e30, 1e9, 0};
  const double textValues[] = {-1, 0, 1};
  auto valuesOf = [&](int kind) {
    return kind == 1 ? std::span<const double>(realValues)
                     : kind == 2 ? std::span<const double>(textValues) : std::span<const double>(wholeValues);
  };
  std::vector<ElementCase> cases;

  std::vector<std::pair<std::string, std::function<void(SubsetRecord&, double)>>> subsetFields;
  std::vector<int> subsetKinds;
  collectElementFields<SubsetRecord>(subsetFields, subsetKinds);
  for (int16_t t = 2; t <= kElementSubsets; ++t) {
    const int16_t kind = gSweepElementCube.Subsets(t).Kind;
    for (size_t f = 0; f < subsetFields.size(); ++f) {
      if (!subsetFieldMatters(subsetFields[f].first, kind)) continue;
      std::vector<double> values(valuesOf(subsetKinds[f]).begin(), valuesOf(subsetKinds[f]).end());
      if (subsetKinds[f] == 0) values.push_back(t);  // the subset's own number: a self-reference
      for (double v : values) {
        const auto set = subsetFields[f].second;
        cases.push_back({"S" + std::to_string(t) + " " + subsetFields[f].first + " = " + std::to_string(v), t, false,
                         [set, t, v](CubeRecord& c) { set(c.Subsets(t), v); }});
      }
    }
    if (kind != 1) continue;
    const char* const lists[] = {"", "0", "000", "0003", "00020002K1", "-001x", "00-1K1K2", "9999x",
                                 "0003\xff\xfe\xfd", "0001000x", "00100001", "00021e40"};
    for (const char* packed : lists) {
      cases.push_back({"S" + std::to_string(t) + " SubsetValueStrings = \"" + packed + "\"", t, false,
                       [t, packed](CubeRecord& c) { c.SubsetValueStrings(t) = packed; }});
    }
    // As long a list as a record field holds.
    cases.push_back({"S" + std::to_string(t) + " SubsetValueStrings of 10000 values", t, false, [t](CubeRecord& c) {
                       std::string lengths, values;
                       for (int k = 0; k < 10000; ++k) {
                         lengths += "0002";
                         values += "K1";
                       }
                       c.SubsetValueStrings(t) = lengths + values;
                       c.Subsets(t).AtomicValueCount = 10000;
                     }});
  }

  // Rings of boolean operands, and what the program may write itself.
  auto operands = [](int16_t i, int16_t left, int16_t right) {
    return [i, left, right](CubeRecord& c) {
      c.Subsets(i).BooleanLeft = left;
      c.Subsets(i).BooleanRight = right;
    };
  };
  cases.push_back({"ring S7 -> S7 (names itself)", 7, false, operands(7, 7, 4)});
  cases.push_back({"ring S7 -> S8 -> S7", 7, false, [=](CubeRecord& c) {
                     operands(7, 2, 8)(c);
                     operands(8, 7, 9)(c);
                   }});
  cases.push_back({"ring S13 -> S8 -> S7 -> S13", 13, false, [=](CubeRecord& c) {
                     operands(13, 8, 12)(c);
                     operands(8, 3, 7)(c);
                     operands(7, 13, 4)(c);
                   }});
  cases.push_back({"S7 on the later S11 (sound)", 7, false, operands(7, 2, 11)});
  // A nesting deeper than the evaluation follows ends in its error 28, reported.
  for (int16_t depth : {int16_t(1000), int16_t(32000)}) {
    cases.push_back({"chain of " + std::to_string(depth) + " boolean subsets (sound)", depth, false,
                     [depth](CubeRecord& c) {
                       const int16_t first = int16_t(kElementSubsets + 1);
                       const int16_t last = depth;
                       c.Header.SubsetCount = last;
                       c.Header.LastSubsetId = last;
                       c.Subsets.ReDimPreserve(1, last);
                       c.SubsetNames.ReDimPreserve(1, last);
                       c.SubsetValueStrings.ReDimPreserve(1, last);
                       for (int16_t i = first; i <= last; ++i) {
                         SubsetRecord& s = c.Subsets(i);
                         s = SubsetRecord{};
                         s.Id = i;
                         s.Kind = 2;
                         s.BooleanLeft = int16_t(i - 1);
                         s.BooleanRight = 4;
                         s.BooleanOperator = 1;
                       }
                       c.Header.LastSubsetId = last;
                     },
                     depth > 1000 ? "Out of stack space: the boolean subset \"S-" + std::to_string(depth) + "\""
                                  : std::string()});
  }
  // Webs of boolean subsets, each naming the two below it, 40 deep: judged once per operand, they
  // open and run every SV at once (judged at every mention, they would take minutes).
  struct Web {
    const char* name;
    int leftBack, rightBack;
    int16_t op, notEvery;
  };
  const Web webs[] = {{"S(k) = S(k-1) AND S(k-2)", 1, 2, 0, 0},
                      {"S(k) = S(k-2) OR S(k-1), every third negated", 2, 1, 1, 3},
                      {"S(k) = S(k-1) AND S(k-1)", 1, 1, 0, 0}};
  // Constants, so that the lambdas below read them without capturing them.
  constexpr int16_t first = int16_t(kElementSubsets + 1);
  constexpr int16_t top = int16_t(kElementSubsets + 40);
  for (const Web& web : webs) {
    cases.push_back({std::string("web of 40 boolean subsets, ") + web.name + " (sound)", top, false,
                     [web](CubeRecord& c) {
                       c.Header.SubsetCount = top;
                       c.Header.LastSubsetId = top;
                       c.Subsets.ReDimPreserve(1, top);
                       c.SubsetNames.ReDimPreserve(1, top);
                       c.SubsetValueStrings.ReDimPreserve(1, top);
                       // The two lowest stand on the atomic subsets 4 and 5.
                       auto below = [](int16_t i, int back) {
                         const int16_t n = int16_t(i - back);
                         return n >= first ? n : int16_t(n == first - 1 ? 4 : 5);
                       };
                       for (int16_t i = first; i <= top; ++i) {
                         SubsetRecord& s = c.Subsets(i);
                         s = SubsetRecord{};
                         s.Id = i;
                         s.Kind = 2;
                         s.BooleanLeft = below(i, web.leftBack);
                         s.BooleanRight = below(i, web.rightBack);
                         s.BooleanOperator = web.op;
                         s.BooleanNot = int16_t(web.notEvery > 0 && i % web.notEvery == 0 ? 1 : 0);
                         c.SubsetNames(i) = "Web " + std::to_string(i - first + 1);
                       }
                     }});
  }

  // The index set and its entries.
  std::vector<std::pair<std::string, std::function<void(IndexSetRecord&, double)>>> setFields;
  std::vector<int> setKinds;
  collectElementFields<IndexSetRecord>(setFields, setKinds);
  for (size_t f = 0; f < setFields.size(); ++f)
    for (double v : valuesOf(setKinds[f])) {
      const auto set = setFields[f].second;
      cases.push_back({"IndexSets(1) " + setFields[f].first + " = " + std::to_string(v), kIndexSetSubset, false,
                       [set, v](CubeRecord& c) { set(c.IndexSets(1), v); }});
    }
  for (double v : wholeValues)
    cases.push_back({"IndexSetRecordNumbers(2) = " + std::to_string(v), kIndexSetSubset, false,
                     [v](CubeRecord& c) { c.IndexSetRecordNumbers(2) = sweepCast<int32_t>(v); }});

  // The slide: its head, its settings records, and the subsets its copied header names.
  auto slideCases = [&](auto recordOf, auto probeTag, const std::string& prefix) {
    using R = decltype(probeTag);
    std::vector<std::pair<std::string, std::function<void(R&, double)>>> fields;
    std::vector<int> kinds;
    collectElementFields<R>(fields, kinds);
    for (size_t f = 0; f < fields.size(); ++f)
      for (double v : valuesOf(kinds[f])) {
        const auto set = fields[f].second;
        cases.push_back({prefix + fields[f].first + " = " + std::to_string(v), 7, true,
                         [set, v, recordOf](CubeRecord& c) { set(recordOf(c.Slides(1)), v); }});
      }
  };
  slideCases([](SlideRecord& s) -> SlideHeadRecord& { return s.Head; }, SlideHeadRecord{}, "Slides(1) ");
  slideCases([](SlideRecord& s) -> SeparationRecord& { return s.Separation; }, SeparationRecord{}, "Slides(1) ");
  slideCases([](SlideRecord& s) -> SepArrayRecord& { return s.SepArray; }, SepArrayRecord{}, "Slides(1) ");
  slideCases([](SlideRecord& s) -> UniArrayRecord& { return s.UniArray; }, UniArrayRecord{}, "Slides(1) ");
  slideCases([](SlideRecord& s) -> SliceArrayRecord& { return s.SliceArray; }, SliceArrayRecord{}, "Slides(1) ");
  for (int16_t t = 2; t <= kElementSubsets; ++t)
    cases.push_back({"Slides(1) shows S" + std::to_string(t) + " active and brushed", t, true, [t](CubeRecord& c) {
                       CubeHeaderRecord& h = c.Slides(1).Header;
                       h.ActiveSubset = t;
                       h.ActiveSubsetId = c.Subsets(t).Id;
                       h.BrushSubset = t;
                       h.BrushSubsetId = c.Subsets(t).Id;
                     }});
  return cases;
}

std::string gSweepExpectedReport;

void runElementCase(size_t number, const ElementCase& c) {
  gSweepElementSlide = c.slide;
  gSweepExpectedReport = c.expectedReport;
  const std::string lastSV = gSVKeys(int16_t(1 + number % size_t(std::max<int16_t>(gSVCount, 1))));
  runSweepCube(std::to_string(number) + " " + c.label + " (last SV " + lastSV + ")", [&](CubeRecord& cube) {
    cube = gSweepElementCube;
    c.damage(cube);
    CubeHeaderRecord& h = cube.Header;
    const int16_t t = std::min<int16_t>(c.target, h.SubsetCount);
    h.ActiveSubset = t;
    h.ActiveSubsetId = cube.Subsets(t).Id;
    h.SelectedSubset = t;
    h.BrushSubset = number % 2 == 0 ? t : int16_t(0);
    h.BrushSubsetId = number % 2 == 0 ? cube.Subsets(t).Id : int16_t(0);
    h.SubsetArray.SubsetArrayCount = 2;
    h.SubsetArray.SubsetArraySubsets(1) = 1;
    // A cell holds an identifier: one that no file may hold would only make the reader refuse.
    h.SubsetArray.SubsetArraySubsets(2) = std::max<int16_t>(cube.Subsets(t).Id, 0);
    h.LastSVName = lastSV;
  });
  gSweepElementSlide = false;
}

// The Error Notification: a reader's refusal that names the cube file and a field is the expected
// end of a damaged record; any other report is a fault.
void classifyErrorReport(Form& w) {
  const std::string named = "Damaged record file \"" + gSweepCubePath + "\": ";
  const std::string& d = gErrorDescription;
  const size_t field = named.size();
  if (gSweepReopening) {
    std::printf("  FAULT reopening the committed cube: %d %s\n", int(gErrorNumber), d.c_str());
    ++gSweepCaseFaults;
  } else if (d.rfind(named, 0) == 0 && d.find(": ", field) != std::string::npos && d.find(": ", field) > field) {
    std::printf("  REFUSED %s\n", d.substr(field).c_str());
    ++gSweepRefusedCount;
  } else if (!gSweepExpectedReport.empty() && d.rfind(gSweepExpectedReport, 0) == 0 &&
             d.find("\"" + gSweepCubePath + "\"") != std::string::npos) {
    std::printf("  REPORTED as designed: %s\n", d.c_str());
  } else {
    std::printf("  FAULT error report: %d %s (%s) in %s\n", int(gErrorNumber), d.c_str(), gErrorSource.c_str(),
                gErrorAction.c_str());
    ++gSweepCaseFaults;
  }
  gErrorNumber = 0;
  gErrorDescription.clear();
  static_cast<Form014&>(w).CloseButton->click();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s list | run FIRST LAST | slides FIRST LAST | field NAME VALUE | random SEED COUNT"
                         " | elements list | elements FIRST LAST\n", argv[0]);
    return 2;
  }
  std::string mode = argv[1];
  char pattern[] = "/tmp/morvane-sv-sweep-XXXXXX";
  if (!::mkdtemp(pattern)) return 1;
  gSweepFolder = pattern;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("HOME", gSweepFolder.c_str(), 1);
  ::setenv("XDG_DATA_HOME", sweepDataFolder().c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (gSweepFolder + "/run").c_str(), 1);
  std::filesystem::create_directories(gSweepFolder + "/run");
  std::filesystem::permissions(gSweepFolder + "/run", std::filesystem::perms::owner_all);
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
    if (type >= QtCriticalMsg) std::printf("  QT %s\n", m.toStdString().c_str());
  });
  std::filesystem::create_directories(gSweepFolder + "/Documents");
  ::setenv("MORVANE_TEST", "1", 1);
  pinFonts();
  QApplication app(argc, argv);
  ModalDriver::setUnderTest(true);
  ModalDriver::setFailureHandler([](const std::string& m) {
    std::printf("  MODAL %s\n", m.c_str());
    ++gSweepCaseFaults;
  });
  Launch::setOpenHandlerForTests([](const QUrl&) { return true; });
  MemoryClipboard clipboard;
  gdi::setClipboardSink(&clipboard);
  std::signal(SIGALRM, &sweepAlarm);

  const std::vector<SweepField> fields = allSweepFields();
  // The clean cube, made by the import once; m001Main installs the subsystems again later.
  {
    installSubsystems();
    const std::string csv = gSweepFolder + "/sweep.csv";
    std::ofstream(csv) << sweepCsv();
    std::string message;
    if (buildCubeWithDefaults(csv, message) != 0) {
      std::fprintf(stderr, "import: %s\n", message.c_str());
      return 1;
    }
    gSweepCleanCube = gCube;
    gSweepElementCube = elementCube(gSweepCleanCube);
  }
  const std::vector<SweepCase> cases =
      mode == "list" || mode == "run" || mode == "slides" ? sweepCases(fields) : std::vector<SweepCase>{};
  const std::vector<ElementCase> elements = mode == "elements" ? elementCases() : std::vector<ElementCase>{};
  if (mode == "elements" && argc == 3 && std::string(argv[2]) == "list") {
    for (size_t i = 0; i < elements.size(); ++i) std::printf("%zu %s\n", i, elements[i].label.c_str());
    std::filesystem::remove_all(gSweepFolder);
    return 0;
  }
  if (mode == "list") {
    for (size_t i = 0; i < cases.size(); ++i) std::printf("%zu %s\n", i, cases[i].label.c_str());
    std::filesystem::remove_all(gSweepFolder);
    return 0;
  }

  // A first start without a cube creates the settings files, as the first run of the program.
  runSweepCube("clean cube", [](CubeRecord&) {});

  auto applyAll = [](const std::vector<const SweepField*>& fs, double v) {
    return [fs, v](CubeRecord& c) {
      for (const SweepField* f : fs) f->set(c, v);
    };
  };
  if (mode == "slides" && argc == 4) {
    gSweepSlides = true;
    mode = "run";
  }
  // A group of settings that the reader refuses together (though it admits each alone) is
  // refused by name, as a damaged element record is.
  ModalDriver::scriptAlways(14, &classifyErrorReport);
  if (mode == "elements" && argc == 4) {
    const size_t first = std::stoul(argv[2]);
    const size_t last = std::min(std::stoul(argv[3]), elements.size() - 1);
    // The clean start above is no case of the run.
    gSweepCaseCount = gSweepCleanCount = 0;
    for (size_t i = first; i <= last; ++i) runElementCase(i, elements[i]);
    std::printf("SUMMARY %d cases, %d clean (%d refused by the reader naming the file and a field), %d with faults\n",
                gSweepCaseCount, gSweepCleanCount, gSweepRefusedCount, gSweepCaseCount - gSweepCleanCount);
  } else if (mode == "run" && argc == 4) {
    const size_t first = std::stoul(argv[2]);
    const size_t last = std::min(std::stoul(argv[3]), cases.size() - 1);
    for (size_t i = first; i <= last; ++i)
      runSweepCube(std::to_string(i) + " " + cases[i].label, applyAll(cases[i].fields, cases[i].value));
  } else if (mode == "field" && argc == 4) {
    const std::string name = argv[2];
    const double v = std::strtod(argv[3], nullptr);
    bool found = false;
    for (const SweepField& f : fields)
      if (f.name == name) {
        found = true;
        runSweepCube(name + " = " + argv[3], applyAll({&f}, v));
      }
    if (!found) std::fprintf(stderr, "no field %s\n", name.c_str());
  } else if (mode == "random" && argc == 4) {
    // Mostly single settings (the list elements are many and alike), values near the small
    // numbers that counts, layouts and options take as often as the extremes, and the mode
    // switches set at random so that the other branches of the SVs are reached too.
    std::vector<const SweepField*> scalars, lists;
    for (const SweepField& f : fields) {
      if (isStructuralField(f.name)) continue;
      (f.name.find('[') == std::string::npos ? scalars : lists).push_back(&f);
    }
    const char* const kSweepModes[] = {"FreeMode", "ZSpaceMeasureMode", "QuantileLocalMeasure",
                                       "ThreeDCurrentSliceOnly", "ScaleMode", "CurrentDiagram",
                                       "BaseVertical", "ShowOthersOption", "ShowSoloOption"};
    std::mt19937 rng(std::stoul(argv[2]));
    const int count = std::stoi(argv[3]);
    for (int i = 0; i < count; ++i) {
      std::vector<const SweepField*> chosen;
      std::string label;
      std::vector<double> values;
      for (const char* m : kSweepModes) {
        if (rng() % 2 != 0) continue;
        for (const SweepField& f : fields)
          if (f.name == m) {
            const double v = double(rng() % (std::string(m) == "CurrentDiagram" ? 5 : 3));
            chosen.push_back(&f);
            values.push_back(v);
            label += f.name + "=" + std::to_string(int(v)) + " ";
          }
      }
      const int n = 1 + int(rng() % 5);
      for (int k = 0; k < n; ++k) {
        const SweepField* f = rng() % 5 < 4 ? scalars[rng() % scalars.size()] : lists[rng() % lists.size()];
        double v = 0;
        switch (rng() % 3) {
          case 0: v = double(int(rng() % 16) - 2); break;
          case 1: v = double(int(rng() % 80) - 10); break;
          default: v = kSweepWholeValues[rng() % std::size(kSweepWholeValues)]; break;
        }
        if (f->kind == 1) v = rng() % 2 ? kSweepRealValues[rng() % std::size(kSweepRealValues)] : v / 7.0;
        if (readerRefuses(*f, v)) continue;
        chosen.push_back(f);
        values.push_back(v);
        label += f->name + "=" + std::to_string(v) + " ";
      }
      runSweepCube("random " + std::to_string(i) + ": " + label, [chosen, values](CubeRecord& c) {
        for (size_t k = 0; k < chosen.size(); ++k) chosen[k]->set(c, values[k]);
      });
    }
  } else {
    std::fprintf(stderr, "bad arguments\n");
    return 2;
  }
  std::printf("DONE\n");
  std::filesystem::remove_all(gSweepFolder);
  return 0;
}
