#include "subsets/brush_subsets.h"

#include "brushing/brush_box.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/taking_back.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "shell/sampling.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"
#include "subsets/subset_storage.h"

namespace {
constexpr int16_t kBrushSubsetLimit = 32767;

void setRegion(SubsetRecord& s, int16_t xMeasure, float xLow, float xHigh, int16_t yMeasure,
               float yLow, float yHigh) {
  s.RegionXMeasure = xMeasure;
  s.RegionXLow = xLow;
  s.RegionXHigh = xHigh;
  s.RegionYMeasure = yMeasure;
  s.RegionYLow = yLow;
  s.RegionYHigh = yHigh;
}

// The count of subset n over all records: the sample in force is for drawing, not for storing.
// The kept sample stays as it is, so the plots keep showing the same records afterwards.
void countOverAllRecords(int16_t n) {
  struct AllRecords {
    int16_t disabled = gSamplingDisabled;
    int16_t drawn = gRecordNoArraySample;
    AllRecords() { gSamplingDisabled = 1; }
    ~AllRecords() {
      gSamplingDisabled = disabled;
      gRecordNoArraySample = drawn;
    }
  } allRecords;
  gEvaluateSubsetProcedure(n);
  gCube.Subsets(n).RecordCount = gActiveRecordCount;
}
}  // namespace

void m018CountRegionSubsets() {
  gRegionSubsetCount = 0;
  for (int16_t i = 1; i <= gCube.Header.SubsetCount && gCube.Subsets.inRange(i); ++i)
    if (gCube.Subsets(i).Kind == 3) ++gRegionSubsetCount;
}

bool isBrushSubsetRecord(const SubsetRecord& subset) {
  return subset.Kind == 3 && subset.RegionType == 2;
}

std::string brushSubsetCreationRefusal() {
  if (gCube.Header.SubsetCount >= kBrushSubsetLimit)
    return " The cube holds 32,767 subsets: no Brush Subset can be created";
  if (gCube.Header.LastSubsetId >= kBrushSubsetLimit)
    return " Subset ID 32,767 has been used: no Brush Subset can be created";
  return {};
}

int16_t m018StoreNewBrushSubset(int16_t xMeasure, float xLow, float xHigh, int16_t yMeasure,
                                float yLow, float yHigh) {
  gCurrentProcName = "m018CreateBrushSubset";
  if (!brushSubsetCreationRefusal().empty()) raiseError(ErrorNumber::Overflow, "Overflow");
  const int16_t lastId = gCube.Header.LastSubsetId;
  const int16_t selected = selectedSubset();
  const int16_t id = int16_t(lastId + 1);
  // A new record: the buffer may still hold the subset a change window last took, whose fields
  // (a measure of another cube among them) are no part of the brush box.
  gNewRegionSubset = SubsetRecord{};
  gNewRegionSubset.Id = id;
  gNewRegionSubset.Kind = 3;
  gNewRegionSubset.RegionType = 2;
  gNewRegionSubset.RecordCount = 0;
  setRegion(gNewRegionSubset, xMeasure, xLow, xHigh, yMeasure, yLow, yHigh);
  const int16_t n = appendCubeSubset(gNewRegionSubset, "");
  gPackedValueString.clear();
  // Unless a reset has closed the cube meanwhile, the cube in memory goes back to the file's.
  takingBackOnFailure([n] { countOverAllRecords(n); }, [&] { takeBackSubsetAppend(n, lastId, selected); });
  gNewRegionSubset = gCube.Subsets(n);
  placeBrushSubset(n);
  saveWholeCube();
  setSelectedSubset(subsetAddedAndStored());
  return subsetAddedAndStored();
}

void m018StoreBrushSubsetBounds(int16_t subset, int16_t xMeasure, float xLow, float xHigh,
                                int16_t yMeasure, float yLow, float yHigh) {
  gCurrentProcName = "m018UpdateBrushSubset";
  const SubsetRecord old = gCube.Subsets.at(subset);
  gNewRegionSubset = old;
  setRegion(gNewRegionSubset, xMeasure, xLow, xHigh, yMeasure, yLow, yHigh);
  gCube.Subsets(subset) = gNewRegionSubset;
  takingBackOnFailure([subset] { countOverAllRecords(subset); },
                      [&] {
                        if (gCube.Subsets.inRange(subset)) gCube.Subsets(subset) = old;
                      });
  gNewRegionSubset = gCube.Subsets(subset);
  saveCubeParts({CubePart::Subsets});
}

std::string brushSubsetLabel(int16_t subset) {
  const SubsetRecord& s = gCube.Subsets.at(subset);
  return m031GetSubsetPrefix(s) + vbFormat(s.Id, "###0");
}
