// The start on a cube whose active subset is judged through a web of boolean subsets: the long
// parts of the start, the read of the cube and the list of the active subset's records, run under
// the Processing window and show their progress there, so that the events are served while they
// last (on ten million records each of them takes longer than a user waits for a window).
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "../support/text_cube.h"
#include "cube/cube_file.h"
#include "frame/startup.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "records/record_file.h"
#include "shell/processing_codes.h"
#include "shell/ui/form051_processing.h"
#include "subsets/subset_definitions.h"
#include "whole_program_fixture.h"

namespace {

constexpr int kWebRecords = 3000;

std::string webCubeText() {
  std::string text = "Kind,Units\n";
  for (int r = 1; r <= kWebRecords; ++r)
    text += "K" + std::to_string(r % 5 + 1) + "," + std::to_string((r * 37) % 101) + "\n";
  return text;
}

// The packed values of an atomic subset, as the subset windows store them.
std::string packedValues(const std::vector<std::string>& values) {
  gSubsetValueCount = int32_t(values.size());
  gSubsetValues.ReDim(1, gSubsetValueCount);
  for (size_t i = 0; i < values.size(); ++i) gSubsetValues(int32_t(i + 1)) = values[i];
  m012PackSubsetValueString();
  return gPackedValueString;
}

// Adds to the cube at `path` two atomic subsets (Kind IN K1, K2; Units BETWEEN 20 AND 70) and a
// web of `count` booleans over them, S(k) = S(k-1) AND / OR S(k-2) by turns, every third negated,
// and makes its top the active subset.
void addBooleanWeb(const std::string& path, int count) {
  CubeRecord cube;
  readCubeFile(RecordFile::open(path, RecordFile::Access::ReadOnly), cube);
  CubeHeaderRecord& h = cube.Header;
  const int16_t first = int16_t(h.SubsetCount + 1);
  const int16_t last = int16_t(h.SubsetCount + 2 + count);
  cube.Subsets.ReDimPreserve(1, last);
  cube.SubsetNames.ReDimPreserve(1, last);
  cube.SubsetValueStrings.ReDimPreserve(1, last);
  auto store = [&](int16_t k, SubsetRecord s, const std::string& name, const std::string& values) {
    s.Id = int16_t(++h.LastSubsetId);
    cube.Subsets(k) = s;
    cube.SubsetNames(k) = name;
    cube.SubsetValueStrings(k) = values;
  };
  auto atomic = [](int16_t atomicClass, int16_t column, int16_t op) {
    SubsetRecord s;
    s.Kind = 1;
    s.AtomicClass = atomicClass;
    (atomicClass == 1 ? s.AtomicDimension : s.AtomicMeasure) = column;
    s.AtomicOperator = op;
    s.AtomicValueCount = 2;
    return s;
  };
  store(first, atomic(1, 1, 0), "Two kinds", packedValues({"K1", "K2"}));
  store(int16_t(first + 1), atomic(2, 1, 1), "Units 20 to 70", packedValues({"20", "70"}));
  for (int k = 1; k <= count; ++k) {
    const int16_t number = int16_t(first + 1 + k);
    SubsetRecord b;
    b.Kind = 2;
    b.BooleanLeft = int16_t(number - 1);
    b.BooleanRight = int16_t(number - 2);
    b.BooleanOperator = int16_t(k % 2);
    b.BooleanNot = int16_t(k % 3 == 0 ? 1 : 0);
    store(number, b, "Web " + std::to_string(k), "");
  }
  h.SubsetCount = last;
  h.ActiveSubset = last;
  h.ActiveSubsetId = cube.Subsets(last).Id;
  saveFileAtomic(path, [&](RecordWriter& w) { writeCubeRecord(w, cube); });
}

// The operation that the Processing window ran and its three panels, each time the event loop ran
// during the start.
struct Seen {
  int16_t operation;
  std::array<std::string, 3> panels;
};

class StartEvents : public WholeProgramFixture {};

TEST_F(StartEvents, TheReadAndTheActiveSubsetsListShowTheirProgressWhileTheyLast) {
  const std::string path = folder + "/web.CUBE";
  ASSERT_NO_FATAL_FAILURE(makeCubeFromText(folder + "/web.csv", webCubeText(), path));
  ASSERT_NO_THROW(addBooleanWeb(path, 30));

  std::vector<Seen> seen;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&seen] {
    if (const Form051* w = FormRegistry::findType<Form051>())
      seen.push_back({gProcessingOperation, {w->StatusBar0->Caption(), w->StatusBar1->Caption(), w->StatusBar2->Caption()}});
  });
  watch.start();
  ASSERT_TRUE(m001Main(path));
  watch.stop();
  ASSERT_EQ(gNoCubeOpen, 0);
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;

  // The read, with the values of the cube landed so far.
  const bool readShown = std::any_of(seen.begin(), seen.end(), [](const Seen& s) {
    return s.operation == opReadCube && !s.panels[2].empty();
  });
  EXPECT_TRUE(readShown) << "the events ran during the read of the cube, with its progress";
  // The list of the active subset's records, built by the drawing before it names a step of its own.
  const std::string firstThousand = " 1,000 out of " + std::to_string(kWebRecords / 1000) + ",000";
  const bool listShown = std::any_of(seen.begin(), seen.end(), [&](const Seen& s) {
    return s.operation != opReadCube && s.panels[0].find("Draw") != std::string::npos && s.panels[1].empty() &&
           s.panels[2] == firstThousand;
  });
  EXPECT_TRUE(listShown) << "the events ran while the active subset's list was built, with its progress";
}

}  // namespace
