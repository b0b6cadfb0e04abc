// morvane-big-cube: the driver of bench/big_cube.sh. Not a test: it measures, it asserts nothing.
//
//   morvane-big-cube --text FILE RECORDS   writes the table of the big cube: three text columns
//                                         of 7, 500 and 12 values and four numeric ones
//   morvane-big-cube --compare A.emf B.emf plays both metafiles and counts the pixels that differ
//   morvane-big-cube --web CUBE COUNT      adds to CUBE a web of COUNT boolean subsets, S(k) built
//                                         on S(k-1) and S(k-2), and makes its top the active subset
//   morvane-big-cube --run CUBE FOLDER     starts the program on CUBE as the command line does,
//                                         switches through every SV, exports each shown plot as a
//                                         metafile into FOLDER and prints one line per SV
//
// First the start: start_ms from the call of the program's start until the events it posted are
// handled (the first SV drawn), max_gap_ms the longest stretch without events over it, peak_mb the
// highest resident memory. Then per SV: draw_ms from the choice in the SV list until the events it posted are handled;
// export_ms the metafile files of its shown plot windows together; max_gap_ms the longest
// stretch that a 50 ms timer saw without events, over both; peak_mb the highest resident memory
// since the SV was chosen. Lines starting "#" give the export of each window, the resident
// memory after each SV (and the spare large blocks in it), and the paints of the large widgets
// and of the plot pictures during the start.
//
// After each SV: a line "click sv=... what=..." per click that stores a setting: Active on subsets
// 2 and 1 through W159 (and back on the active subset of before), then the SV's own setting
// stores (the separation, univariate and slice arrays, a scale spec as W146 stores it, the range of
// W104 cleared, the brush box); each with ms, max_gap_ms, the bytes it wrote and whether the cube
// file was kept or replaced by a whole write, and the processor time it took (cpu_ms, sys_ms the
// kernel's part). BIG_CUBE_CLICKS=0 leaves them out.
//
// To look closer: BIG_CUBE_SVS="Subsets,PartitionMeasures" measures only those SVs (to run under
// perf); BIG_CUBE_GAPS=1 prints each stretch without events longer than 150 ms (BIG_CUBE_GAPS=80:
// longer than 80 ms) and the span of each SV's drawing in CLOCK_MONOTONIC
// seconds (match them with `perf record -k CLOCK_MONOTONIC`, `perf report --time A,B`); BIG_CUBE_PNG=1 keeps a picture of
// each exported window beside its metafile; BIG_CUBE_WINDOWS=1 lists the windows each SV shows;
// BIG_CUBE_PAINTS=1 prints every paint of a large widget during the start, with its region.

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>

#include "cube/cube_file.h"
#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/open_cube.h"
#include "drawing/measure_scales.h"
#include "drawing/metafile_export.h"
#include "frame/main_window.h"
#include "frame/startup.h"
#include "platform/core/fonts.h"
#include "platform/gdi/core/emf_device_context.h"
#include "platform/gdi/emf_player.h"
#include "platform/gdi/qt_gdi_services.h"
#include "platform/runtime/large_blocks.h"
#include "records/record_file.h"
#include "records/record_writer.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/controls/push_button.h"
#include "platform/listgrid/list_grid.h"
#include "plots/arrays/array_defaults.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile/ui/form104_univariate_range.h"
#include "plots/zspace/zspace_state.h"
#include "subsets/brush_subsets.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_storage.h"
#include "frame/mdiform1_main_window.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/processing_codes.h"
#include "shell/sv_catalogue.h"
#include "shell/ui/form051_processing.h"

namespace {

int writeTable(const char* path, long records) {
  std::FILE* out = std::fopen(path, "w");
  if (!out) {
    std::perror(path);
    return 1;
  }
  static char buffer[1 << 20];
  std::setvbuf(out, buffer, _IOFBF, sizeof buffer);
  std::fputs("Region,Store,Month,Sales,Units,Price,Margin\n", out);
  static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::mt19937_64 random(20261214);
  std::normal_distribution<double> normal(0.0, 1.0);
  std::uniform_int_distribution<int> region(0, 6), store(1, 500), month(0, 11);
  for (long r = 0; r < records; ++r) {
    const int g = region(random), s = store(random), m = month(random);
    // Clouds with some structure: the measures depend on the region, the month and each other.
    const double units = std::max(1.0, std::round(40 + 6 * g + 10 * std::sin(m * 0.52) + 12 * normal(random)));
    const double price = std::max(0.5, 20 + 3 * g + 4 * normal(random));
    const double sales = units * price * (1 + 0.1 * normal(random));
    const double margin = 0.25 * sales - 0.8 * units + 30 * normal(random);
    std::fprintf(out, "Region %c,Store %03d,%s,%.2f,%.0f,%.2f,%.2f\n", 'A' + g, s, months[m], sales, units,
                 price, margin);
  }
  if (std::fclose(out) != 0) {
    std::perror(path);
    return 1;
  }
  return 0;
}

// Adds to the cube a web of `count` boolean subsets over two atomic ones: Region IN four of the
// seven regions, and Units BETWEEN 30 AND 70. S(k) = S(k-1) OR S(k-2) for odd k, AND for even k,
// every third negated: each boolean names the two below it, so the lower ones are named as often
// as the Fibonacci numbers grow. The top becomes the active subset. Every subset gets its record
// count, judged here one record at a time, so that the lists show what the program would.
int addWeb(const std::string& path, int count) {
  CubeRecord cube;
  try {
    RecordFile file = RecordFile::open(path, RecordFile::Access::ReadOnly);
    readCubeFile(file, cube);
  } catch (const RuntimeError& e) {
    std::fprintf(stderr, "morvane-big-cube: %s\n", e.Description.c_str());
    return 1;
  }
  CubeHeaderRecord& h = cube.Header;
  auto position = [](const VbArray<std::string>& names, const char* name) {
    for (int32_t i = 1; i <= names.UBound(); ++i)
      if (names(i) == name) return int16_t(i);
    return int16_t(0);
  };
  const int16_t region = position(cube.DimensionNames, "Region");
  const int16_t units = position(cube.MeasureNames, "Units");
  if (region == 0 || units == 0 || count < 1 || h.SubsetCount + 2 + count > 32000) {
    std::fprintf(stderr, "morvane-big-cube: %s has no Region and Units, or the web does not fit\n", path.c_str());
    return 1;
  }
  const int32_t n = h.RecordCount;
  const int16_t first = int16_t(h.SubsetCount + 1);
  const int16_t last = int16_t(h.SubsetCount + 2 + count);
  cube.Subsets.ReDimPreserve(1, last);
  cube.SubsetNames.ReDimPreserve(1, last);
  cube.SubsetValueStrings.ReDimPreserve(1, last);
  // Members of the two subsets below the one being made, one flag a record.
  const size_t records = size_t(std::max(n, 0));
  std::vector<uint8_t> below(records), lower(records), made(records);
  auto store = [&](int16_t k, SubsetRecord s, const std::vector<uint8_t>& members, const std::string& name) {
    s.Id = int16_t(++h.LastSubsetId);
    s.RecordCount = 0;
    for (uint8_t m : members) s.RecordCount += m;
    cube.Subsets(k) = s;
    cube.SubsetNames(k) = name;
  };

  SubsetRecord regions;
  regions.Kind = 1;
  regions.AtomicClass = 1;
  regions.AtomicDimension = region;
  regions.AtomicOperator = 0;
  regions.AtomicValueCount = 4;
  cube.SubsetValueStrings(first) = "0008000800080008Region ARegion BRegion CRegion D";
  const int32_t* values = cube.RecordValueNumbers.column(region);
  std::vector<uint8_t> chosen(size_t(cube.ValueLabels.UBound(1)) + 1, 0);
  for (int32_t v = 1; v <= cube.ValueLabels.UBound(1); ++v) {
    const std::string& label = cube.ValueLabels(v, region);
    chosen[size_t(v)] = label == "Region A" || label == "Region B" || label == "Region C" || label == "Region D";
  }
  for (int32_t r = 0; r < n; ++r) lower[size_t(r)] = values[r] >= 1 ? chosen[size_t(values[r])] : 0;
  store(first, regions, lower, "Four regions");

  SubsetRecord between;
  between.Kind = 1;
  between.AtomicClass = 2;
  between.AtomicMeasure = units;
  between.AtomicOperator = 1;
  between.AtomicValueCount = 2;
  cube.SubsetValueStrings(first + 1) = "0002000230" "70";
  const float* x = cube.MeasureValues.column(units);
  for (int32_t r = 0; r < n; ++r) below[size_t(r)] = x[r] >= 30.0f && x[r] <= 70.0f;
  store(int16_t(first + 1), between, below, "Units 30 to 70");

  for (int k = 1; k <= count; ++k) {
    const int16_t number = int16_t(first + 1 + k);
    SubsetRecord b;
    b.Kind = 2;
    b.BooleanLeft = int16_t(number - 1);
    b.BooleanRight = int16_t(number - 2);
    b.BooleanOperator = int16_t(k % 2);
    b.BooleanNot = int16_t(k % 3 == 0 ? 1 : 0);
    const bool isAnd = b.BooleanOperator == 0;
    for (int32_t r = 0; r < n; ++r) {
      const bool both = isAnd ? (below[size_t(r)] & lower[size_t(r)]) : (below[size_t(r)] | lower[size_t(r)]);
      made[size_t(r)] = uint8_t(both != (b.BooleanNot == 1));
    }
    store(number, b, made, "Web " + std::to_string(k));
    std::swap(lower, below);
    std::swap(below, made);
  }
  h.SubsetCount = last;
  h.ActiveSubset = last;
  h.ActiveSubsetId = cube.Subsets(last).Id;
  saveFileAtomic(path, [&](RecordWriter& w) { writeCubeRecord(w, cube); });
  std::printf("# web of %d boolean subsets over %d records; the top, S-%d, holds %d records\n", count, n,
              int(cube.Subsets(last).Id), int(cube.Subsets(last).RecordCount));
  return 0;
}

long statusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t length = std::string(field).size();
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + length);
  return 0;
}
long minorFaults() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// The process's processor time so far, in its own code and in the kernel's on its behalf. On a
// machine shared with other work a click's wall time swings with the neighbours', this much less.
struct ProcessorTime {
  double userMs = 0;
  double systemMs = 0;
};
ProcessorTime processorTime() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
  return {ms(usage.ru_utime), ms(usage.ru_stime)};
}

long peakKilobytes() { return statusKilobytes("VmHWM:"); }

// Starts the peak over from the memory in use now.
void resetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

// Handles what the last step posted (paints, deferred calls) until nothing is left.
void drain() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

double monotonicSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The stretches BIG_CUBE_GAPS lists: longer than its number of milliseconds, 150 for "1".
qint64 gapShown() {
  const char* given = std::getenv("BIG_CUBE_GAPS");
  const long ms = given ? std::atol(given) : 0;
  return ms > 1 ? ms : 150;
}

// The longest stretch without events: a 50 ms timer notes when it gets through.
class GapWatch {
public:
  GapWatch() {
    m_timer.setInterval(50);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { note(); });
  }
  void start() {
    m_clock.start();
    m_last = 0;
    m_max = 0;
    m_timer.start();
  }
  qint64 stop() {
    note();
    m_timer.stop();
    return m_max;
  }

private:
  void note() {
    const qint64 now = m_clock.elapsed();
    // BIG_CUBE_GAPS=1 says where the long stretches were, in CLOCK_MONOTONIC seconds, to be
    // matched with the samples of `perf record -k CLOCK_MONOTONIC`.
    if (now - m_last > gapShown() && std::getenv("BIG_CUBE_GAPS")) {
      const double end = monotonicSeconds();
      std::fprintf(stderr, "# gap %.3f %.3f\n", end - double(now - m_last) / 1000.0, end);
    }
    m_max = std::max(m_max, now - m_last);
    m_last = now;
  }
  QTimer m_timer;
  QElapsedTimer m_clock;
  qint64 m_last = 0;
  qint64 m_max = 0;
};

struct ExportResult {
  qint64 ms = 0;
  qint64 gap = 0;
};

ExportResult exportShownPlots(const std::string& folder, const std::string& key, GapWatch& watch) {
  ExportResult result;
  std::vector<int> windows;
  std::string shown;
  for (Form* f : FormRegistry::loaded()) {
    if (f->Number() < 0 || !FormRegistry::isVisible(f->Number())) continue;
    shown += " W" + std::to_string(f->Number());
    // The Quantile Scatter Plot's window exports through the row of its plot window.
    if (f->Number() == 194 && metafilePlot(188)) windows.push_back(188);
    else if (metafilePlot(int16_t(f->Number()))) windows.push_back(f->Number());
  }
  if (std::getenv("BIG_CUBE_WINDOWS")) std::printf("# sv=%s shown:%s\n", key.c_str(), shown.c_str());
  for (int n : windows) {
    const MetafilePlot* row = metafilePlot(int16_t(n));
    if (!row) continue;
    if (!m019MetafileExportRefusal(int16_t(n)).empty()) {
      std::printf("# sv=%s window=%d refused:%s\n", key.c_str(), n, m019MetafileExportRefusal(int16_t(n)).c_str());
      continue;
    }
    float width = 0, height = 0;
    if (row->PictureWidth && row->PictureHeight) {
      width = *row->PictureWidth;
      height = *row->PictureHeight;
    } else if (row->OwnPictureWidth && row->OwnPictureHeight) {
      width = row->OwnPictureWidth();
      height = row->OwnPictureHeight();
    } else if (Form* f = FormRegistry::find(n == 188 ? 194 : n)) {
      // No size pair: the client area stands in for the plot picture the Metafile button gives.
      width = float(f->ScaleWidth());
      height = float(f->ScaleHeight());
    }
    if (width <= 0 || height <= 0) continue;
    m019SetMetafileSource(int16_t(n), width, height);
    m019ComputeMetafileSize();
    gOutputFilePath = folder + "/" + key + "_W" + std::to_string(n) + ".emf";
    QElapsedTimer clock;
    watch.start();
    clock.start();
    gMetafileExportFailure.clear();
    m001ShowProcessing(opSaveMetafile, false);
    drain();
    const qint64 ms = clock.elapsed();
    const qint64 gap = watch.stop();
    // BIG_CUBE_PNG=1 keeps the screen's picture beside the metafile, to hold the two side by side.
    if (std::getenv("BIG_CUBE_PNG")) {
      if (Form* f = FormRegistry::find(n == 188 ? 194 : n)) {
        QWidget* largest = nullptr;
        for (QWidget* w : f->window()->findChildren<QWidget*>())
          if (!largest || w->width() * w->height() > largest->width() * largest->height()) largest = w;
        if (largest) largest->grab().save(QString::fromStdString(folder + "/" + key + "_W" + std::to_string(n) + ".png"));
      }
    }
    std::ifstream file(gOutputFilePath, std::ios::binary | std::ios::ate);
    const long kb = file ? long(file.tellg() / 1024) : -1;
    std::printf("# sv=%s window=%d export_ms=%lld max_gap_ms=%lld emf_kb=%ld%s\n", key.c_str(), n,
                (long long)ms, (long long)gap, kb, gMetafileExportFailure.c_str());
    std::fflush(stdout);
    result.ms += ms;
    result.gap = std::max(result.gap, gap);
  }
  return result;
}

// Counts the paint events of every large widget (the plot pictures among them) until the start
// has settled.
class PaintCounter : public QObject {
public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      const QWidget* w = static_cast<QWidget*>(watched);
      if (w->width() >= 200 && w->height() >= 200 && !w->isWindow()) {
        ++m_counts[watched];
        // The plot pictures apart from the panels and client areas round them, which also
        // paint the small regions of the controls placed on them.
        if (std::string_view(typeid(*w).name()).find("PictureWidget") != std::string_view::npos)
          ++m_pictureCounts[watched];
        // BIG_CUBE_PAINTS=1 says which widget painted what, to find the paints that are too many.
        if (std::getenv("BIG_CUBE_PAINTS")) {
          const QRect r = static_cast<QPaintEvent*>(event)->rect();
          const Form* f = FormRegistry::formOfWidget(w);
          std::fprintf(stderr, "# paint W%d %s %dx%d: %d,%d %dx%d at %lld ms%s\n", f ? f->Number() : -2,
                       w->metaObject()->className(), w->width(), w->height(), r.x(), r.y(), r.width(), r.height(),
                       (long long)m_clock.elapsed(), LongOperation::running() ? " (operation running)" : "");
        }
      }
    }
    return false;
  }
  int most() const {
    int m = 0;
    for (const auto& [w, n] : m_counts) m = std::max(m, n);
    return m;
  }
  size_t pictures() const { return m_counts.size(); }
  // "W24:3 W23:1": the paints of each window's large widgets (or of its plot pictures only).
  std::string perWindow(bool picturesOnly = false) const {
    std::map<int, int> windows;
    for (const auto& [w, n] : picturesOnly ? m_pictureCounts : m_counts) {
      const Form* f = FormRegistry::formOfWidget(static_cast<const QWidget*>(w));
      int& most = windows[f ? f->Number() : -2];
      most = std::max(most, n);
    }
    std::string text;
    for (const auto& [number, n] : windows) text += " W" + std::to_string(number) + ":" + std::to_string(n);
    return text;
  }

private:
  std::map<QObject*, int> m_counts;
  std::map<QObject*, int> m_pictureCounts;
  QElapsedTimer m_clock = [] {
    QElapsedTimer clock;
    clock.start();
    return clock;
  }();
};

// ---- the clicks that store a setting: what each writes and how long it holds the events ----

// The bytes this process has handed to write calls so far.
uint64_t bytesWrittenSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  uint64_t value = 0;
  while (io >> key >> value)
    if (key == "wchar:") return value;
  return 0;
}

ino_t openCubeInode() {
  struct stat st {};
  return ::stat(gOpenCubeFilePath.c_str(), &st) == 0 ? st.st_ino : 0;
}

// One click, measured: ms until the events it posted are handled, the longest stretch without
// events, the bytes written, and whether the cube file was replaced (a whole write) or kept.
void measureClick(const std::string& key, const std::string& what, GapWatch& watch, const std::function<void()>& click) {
  const ino_t inode = openCubeInode();
  const uint64_t before = bytesWrittenSoFar();
  const ProcessorTime cpuBefore = processorTime();
  QElapsedTimer clock;
  watch.start();
  clock.start();
  click();
  drain();
  const qint64 ms = clock.elapsed();
  const qint64 gap = watch.stop();
  const ProcessorTime cpuAfter = processorTime();
  const uint64_t written = bytesWrittenSoFar() - before;
  std::printf("click sv=%s what=%s ms=%lld max_gap_ms=%lld written_kb=%llu file=%s cpu_ms=%.0f sys_ms=%.0f%s\n",
              key.c_str(), what.c_str(), (long long)ms, (long long)gap, (unsigned long long)(written / 1024),
              openCubeInode() == inode ? "kept" : "replaced",
              cpuAfter.userMs + cpuAfter.systemMs - cpuBefore.userMs - cpuBefore.systemMs,
              cpuAfter.systemMs - cpuBefore.systemMs, gErrorOccurred ? " error" : "");
  std::fflush(stdout);
  gErrorOccurred = 0;
}

// Active on subset `subset` through W159, as the user clicks it.
void clickActiveSubset(int16_t subset) {
  MDIForm1& main = form<MDIForm1>();
  if (gSubsetWindowShown == 0) main.SubsetButton->click();
  drain();
  Form159& w = form<Form159>();
  w.List1->setListIndex(subset - 1);
  w.ActiveSubsetButton->click();
}

// The setting stores of the SVs that own one, each as its click ends.
struct SettingClick {
  const char* sv;
  const char* what;
  void (*click)();
};

const SettingClick kSettingClicks[] = {
    {"SeparationArray", "separation_array", [] { m033PutSepArrayData(separationDimensionInUse()); }},
    {"QuantileSeparationArray", "univariate_array",
     [] { m015PutUniArrayData(quantileArraySettings().UniArrayDimension); }},
    {"ZSpaceSliceArray", "slice_array", [] { m036PutSliceArrayData(); }},
    {"SingleScatterPlot", "scale_spec_W146",
     [] {
       const int16_t m = measureChoices().BaseMeasure;
       std::string spec;
       m049BuildLogScaleSpec(m, spec);
       m049StoreScaleSpec(m, int16_t(std::atoi(spec.c_str())), 1, 5);
       m018RedrawCurrentSV();
     }},
    {"SingleQuantilePlot", "univariate_range_clear_W104", [] { form<Form104>().ClearButton_Click(); }},
    // A brush box drawn over the lower half of the first two measures (a subset added, a whole
    // write), then moved.
    {"Brushing", "brush_box_drawn",
     [] {
       if (brushSubset() >= 1 || gCube.Header.MeasureCount < 2) return;
       auto middle = [](int16_t m) { return (gCube.MeasureMinimums(m) + gCube.MeasureMaximums(m)) / 2; };
       m018StoreNewBrushSubset(1, gCube.MeasureMinimums(1), middle(1), 2, gCube.MeasureMinimums(2), middle(2));
     }},
    {"Brushing", "brush_box_moved",
     [] {
       const int16_t b = brushSubset();
       if (b < 1) return;
       const SubsetRecord s = gCube.Subsets(b);
       const float shift = (s.RegionXHigh - s.RegionXLow) / 10;
       m018StoreBrushSubsetBounds(b, s.RegionXMeasure, s.RegionXLow + shift, s.RegionXHigh + shift, s.RegionYMeasure,
                                  s.RegionYLow, s.RegionYHigh);
     }},
};

// BIG_CUBE_CLICKS=0 leaves the clicks out, for figures comparable with runs made without them.
bool clicksSkipped() {
  const char* given = std::getenv("BIG_CUBE_CLICKS");
  return given && std::string(given) == "0";
}

// In each SV that offers W159: Active on subset 2, then on subset 1, then back on the active
// subset of before (when that was another); then the SV's own setting clicks.
void measureSettingClicks(const std::string& key, GapWatch& watch) {
  if (gCube.Header.SubsetCount >= 2 && form<MDIForm1>().SubsetButton->Enabled()) {
    const int16_t before = activeSubset();
    for (int16_t subset : {int16_t(2), int16_t(1), before}) {
      if (!canBecomeActiveSubset(subset)) continue;
      measureClick(key, "active_" + std::to_string(subset), watch, [subset] { clickActiveSubset(subset); });
    }
  }
  for (const SettingClick& c : kSettingClicks)
    if (key == c.sv) measureClick(key, c.what, watch, c.click);
}

// The start as the user meets it, watched as an SV's drawing is: from the call of the program's
// start (which reads the cube, judges its subsets and starts the cube's last SV) until the events
// it posted are handled, the first SV's windows shown and painted. Prints
//   start start_ms=<n> max_gap_ms=<n> peak_mb=<n>
// where max_gap_ms is the longest stretch that the 50 ms timer saw without events: that long the
// program's windows neither paint nor take a key. False when the program did not start.
bool watchStart(const std::string& cube) {
  PaintCounter paints;
  qApp->installEventFilter(&paints);
  GapWatch watch;
  QElapsedTimer startClock;
  watch.start();
  startClock.start();
  const bool started = m001Main(cube);
  if (started) drain();
  const qint64 startMs = startClock.elapsed();
  const qint64 gap = watch.stop();
  qApp->removeEventFilter(&paints);
  if (!started) {
    std::fprintf(stderr, "morvane-big-cube: the program did not start\n");
    return false;
  }
  if (std::getenv("BIG_CUBE_GAPS")) {
    const double end = monotonicSeconds();
    std::fprintf(stderr, "# start %.3f %.3f\n", end - double(startMs) / 1000.0, end);
  }
  std::printf("start start_ms=%lld max_gap_ms=%lld peak_mb=%ld\n", (long long)startMs, (long long)gap,
              peakKilobytes() / 1024);
  std::printf("# start_ms=%lld peak_mb=%ld rss_mb=%ld large_widgets=%zu most_paints=%d\n", (long long)startMs,
              peakKilobytes() / 1024, statusKilobytes("VmRSS:") / 1024, paints.pictures(), paints.most());
  std::printf("# start paints:%s\n", paints.perWindow().c_str());
  std::printf("# start picture paints:%s\n", paints.perWindow(true).c_str());
  std::fflush(stdout);
  return true;
}

int run(const std::string& cube, const std::string& folder) {
  if (!watchStart(cube)) return 1;
  GapWatch watch;
  // BIG_CUBE_SVS="Subsets,PartitionMeasures" measures only those (to profile one).
  const std::string only = std::getenv("BIG_CUBE_SVS") ? std::getenv("BIG_CUBE_SVS") : "";
  for (int16_t row = 1; row <= gSVCount; ++row) {
    const std::string key = gSVKeys(row);
    if (!only.empty() && ("," + only + ",").find("," + key + ",") == std::string::npos) continue;
    resetPeak();
    QElapsedTimer clock;
    watch.start();
    const long faultsBefore = minorFaults();
    clock.start();
    int16_t chosen = row;
    m001SwitchSV(chosen);
    drain();
    const qint64 drawMs = clock.elapsed();
    if (std::getenv("BIG_CUBE_GAPS")) {
      const double end = monotonicSeconds();
      std::fprintf(stderr, "# sv=%s drawn %.3f %.3f\n", key.c_str(), end - double(drawMs) / 1000.0, end);
    }
    const long drawFaults = minorFaults() - faultsBefore;
    const qint64 drawGap = watch.stop();
    const ExportResult exported = exportShownPlots(folder, key, watch);
    std::printf("sv=%s draw_ms=%lld export_ms=%lld max_gap_ms=%lld peak_mb=%ld\n", key.c_str(),
                (long long)drawMs, (long long)exported.ms, (long long)std::max(drawGap, exported.gap),
                peakKilobytes() / 1024);
    // Spares: large blocks let go and kept for the next array (resident until reused).
    // Faults: pages the drawing took fresh from the system (a 2 MB huge page counts once).
    std::printf("# sv=%s rss_mb=%ld spare_mb=%zu draw_faults=%ld\n", key.c_str(), statusKilobytes("VmRSS:") / 1024,
                largeBlockCounts().spareBytes >> 20, drawFaults);
    std::fflush(stdout);
    if (gErrorOccurred != 0) {
      std::printf("# sv=%s ended in an error\n", key.c_str());
      gErrorOccurred = 0;
    }
    if (!clicksSkipped()) measureSettingClicks(key, watch);
  }
  return 0;
}

// Plays two metafiles with the program's own player and counts the pixels that differ: a file
// written before a change against one written after it.
int compareMetafiles(const char* a, const char* b) {
  std::vector<char> first, second;
  if (!gdi::EmfDeviceContext::readFile(a, first) || !gdi::EmfDeviceContext::readFile(b, second)) {
    std::fprintf(stderr, "morvane-big-cube: cannot read the metafiles\n");
    return 1;
  }
  const QImage x = gdi::renderEnhancedMetafile(first).convertToFormat(QImage::Format_RGB32);
  const QImage y = gdi::renderEnhancedMetafile(second).convertToFormat(QImage::Format_RGB32);
  if (x.size() != y.size()) {
    std::printf("sizes differ\n");
    return 1;
  }
  long differing = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int column = 0; column < x.width(); ++column) differing += x.pixel(column, row) != y.pixel(column, row);
  std::printf("%dx%d pixels, %ld differ\n", x.width(), x.height(), differing);
  return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--text") return writeTable(argv[2], std::atol(argv[3]));
  if (argc == 4 && std::string(argv[1]) == "--web") return addWeb(argv[2], std::atoi(argv[3]));
  if (argc == 4 && std::string(argv[1]) == "--compare") {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    pinFonts();
    QApplication app(argc, argv);
    gdi::installQtGdiServices();
    return compareMetafiles(argv[2], argv[3]);
  }
  if (argc != 4 || std::string(argv[1]) != "--run") {
    std::fputs("usage: morvane-big-cube --text FILE RECORDS | --web CUBE COUNT | --run CUBE FOLDER\n", stderr);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  pinFonts();
  QApplication app(argc, argv);
  const int result = run(argv[2], argv[3]);
  // Ends as the program does when the user closes it: the cube keeps the last SV's layout, so
  // that a later run on a kept cube starts as the program would.
  m001Shutdown();
  FormRegistry::unloadAll();
  FormRegistry::collectGarbage();
  return result;
}
