// Opens damaged cubes in every SV, as a user would: a small cube made by the program's own import
// gets one or more of its stored settings overwritten with a hostile value (negative, zero, huge,
// beyond an array, NaN for a real), is written, opened through the program's start with the cube
// named on the command line, and then every SV of the SV list is started in turn, its plots drawn
// on the screen and exported as metafiles. Built with the address and undefined-behaviour checks
// (MORVANE_FUZZ), a fault shows as a sanitizer report; a modal window that nobody expected (the
// error report of W14, a question) is printed as "MODAL", an error left recorded as "ERROR"; a
// case that runs longer than two minutes aborts as a hang. Each case is printed before it runs,
// so that a crash names it; a run stops there, and the next run starts at the case after it.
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
// MORVANE_SWEEP_CUBE=small starts from a cube of one dimension, one measure and two records.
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
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "drawing/metafile_export.h"
#include "frame/startup.h"
#include "import/default_import.h"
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
#include "shell/start_values.h"
#include "shell/sv_catalogue.h"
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
  if (gErrorOccurred != 0 || gErrorNumber != 0)
    std::printf("  ERROR %s: %d %s (%s)\n", where.c_str(), int(gErrorNumber), gErrorDescription.c_str(),
                gErrorSource.c_str());
  gErrorOccurred = 0;
  gErrorNumber = 0;
  gErrorDescription.clear();
}

// One damaged cube through the start and every SV.
void runSweepCube(const std::string& label, const std::function<void(CubeRecord&)>& damage) {
  std::printf("CASE %s\n", label.c_str());
  std::fflush(stdout);
  ::alarm(120);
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
  std::filesystem::remove(path);
  saveFileAtomic(path, [&](RecordWriter& w) { writeCubeRecord(w, cube); });
  gClosingProgram = 0;
  gErrorOccurred = 0;
  if (!m001Main(path)) {
    std::printf("  start refused\n");
    return;
  }
  reportState("start");
  const bool opened = gNoCubeOpen == 0 && gCubeFileNumber > 0;
  if (!opened) std::printf("  cube not opened\n");
  for (const SlideSV& sv : slideSVs()) {
    if (!opened || !gSweepSlides || gCube.Header.SlideCount < 1) break;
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
  for (int16_t row = 1; opened && !gSweepSlides && row <= gSVCount; ++row) {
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
  ::alarm(0);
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s list | run FIRST LAST | field NAME VALUE | random SEED COUNT\n", argv[0]);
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
  ModalDriver::setFailureHandler([](const std::string& m) { std::printf("  MODAL %s\n", m.c_str()); });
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
  }
  const std::vector<SweepCase> cases =
      mode == "list" || mode == "run" || mode == "slides" ? sweepCases(fields) : std::vector<SweepCase>{};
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
  if (mode == "run" && argc == 4) {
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
