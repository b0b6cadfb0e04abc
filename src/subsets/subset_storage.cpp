/*
 * Stores new and changed subsets in the cube and sets the active and brush subsets. The windows
 * leave their choices in the globals below; an add or change copies them into a SubsetRecord, puts
 * it in the cube, evaluates it to get its record count, and only then saves. A new subset needs
 * m031AssignSubsetId to have been called first, as its identifier comes from gAssignedSubsetId. If
 * the evaluation fails, the cube in memory is put back before the error goes on.
 */
#include "subsets/subset_storage.h"

#include "cube/cube_saving.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/taking_back.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/format.h"
#include "records/record_file.h"
#include "shell/error_state.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"

int16_t gAssignedSubsetId = 0;
int16_t gPredicateFieldKind = 0;
int16_t gPredicateDimension = 0;
int16_t gPredicateMeasure = 0;
int16_t gPredicateOperator = 0;
int16_t gPredicateNot = 0;
int16_t gPredicateVerified = 0;
float gPredicateBoundA = 0;
float gPredicateBoundB = 0;
int16_t gPredicateHasA = 0;
int16_t gPredicateHasB = 0;
int16_t gBooleanOperator = 0;
int16_t gBooleanNot = 0;
int16_t gBooleanShowNames = 0;
SubsetRecord gNewSubset;
SubsetRecord gNewRegionSubset;

namespace {
void evaluateDirect(int16_t subset) {
  int16_t s = subset;
  // Passes a local copy, because the callee takes a variable and the subset number here is a plain
  // value.
  m013LockedBuildRecordNoArray(s);
}

// Subset numbers and identifiers are held in int16_t, so this is the largest either can be.
constexpr int16_t kMaxSubsetNumber = 32767;

// Evaluates subset n over all records and stores its record count. An evaluation that fails or
// is cancelled calls `undo` before the error rises, so the cube in memory stays what the file
// holds and no subset is kept with a count it never had.
template <class Undo>
void evaluateAndCount(int16_t n, Undo undo) {
  gRecordNoArraySample = 0;
  takingBackOnFailure([n] { gEvaluateSubsetProcedure(n); }, undo);
  // The evaluation leaves its result in gActiveRecordCount, which is read straight away, before
  // anything else can rebuild the record list.
  gCube.Subsets(n).RecordCount = gActiveRecordCount;
}

void undoChange(int16_t n, const SubsetRecord& old, const std::string& values) {
  // Does nothing if the row no longer exists, so that taking back a change cannot raise an error
  // of its own.
  if (!gCube.Subsets.inRange(n)) return;
  gCube.Subsets(n) = old;
  gCube.SubsetValueStrings(n) = values;
}

}  // namespace

// Can be replaced by another evaluation; whatever is put here has to leave the count of subset n
// in gActiveRecordCount and raise an error on failure.
void (*gEvaluateSubsetProcedure)(int16_t subset) = &evaluateDirect;

int16_t appendCubeSubset(const SubsetRecord& subset, const std::string& values) {
  CubeHeaderRecord& h = gCube.Header;
  // Checked before anything is changed, so a full cube raises the error with header and arrays
  // untouched.
  if (h.SubsetCount >= kMaxSubsetNumber) raiseError(ErrorNumber::Overflow, "Overflow");
  // The identifier is used up here and not when it is assigned. Identifiers therefore keep rising
  // and are not the same as subset numbers once a subset has been deleted.
  h.LastSubsetId = subset.Id;
  const int16_t n = int16_t(h.SubsetCount + 1);
  gCube.Subsets.ReDimPreserve(1, n);
  gCube.SubsetNames.ReDimPreserve(1, n);
  gCube.SubsetValueStrings.ReDimPreserve(1, n);
  h.SubsetCount = n;
  setSelectedSubset(n);
  gCube.Subsets(n) = subset;
  gCube.SubsetNames(n) = "";
  gCube.SubsetValueStrings(n) = values;
  return n;
}

void takeBackSubsetAppend(int16_t n, int16_t lastId, int16_t selected) {
  CubeHeaderRecord& h = gCube.Header;
  // Acts only while the appended subset is still the last one; with any other count the last row
  // would belong to a different subset.
  if (h.SubsetCount != n) return;
  h.SubsetCount = int16_t(n - 1);
  h.LastSubsetId = lastId;
  gCube.Subsets.ReDimPreserve(1, h.SubsetCount);
  gCube.SubsetNames.ReDimPreserve(1, h.SubsetCount);
  gCube.SubsetValueStrings.ReDimPreserve(1, h.SubsetCount);
  setSelectedSubset(selected);
}


// An added subset is the last one after the store too, though its number may differ from the one
// appendCubeSubset returned.
int16_t subsetAddedAndStored() { return gCube.Header.SubsetCount; }

std::string subsetAddedAndStoredLabel() {
  const SubsetRecord& s = gCube.Subsets.at(subsetAddedAndStored());
  return subsetIdPrefix(s) + vbFormat(s.Id, "###0");
}

namespace {
// The windows name and select the subset added where the store put it. The store's taking in of
// the other's subsets made the working selection the cube's stored one again.
void selectSubsetAdded() { setSelectedSubset(subsetAddedAndStored()); }
}  // namespace

std::string m031AssignSubsetId() {
  gCurrentProcName = "m031InitForm154";
  if (gCube.Header.LastSubsetId >= kMaxSubsetNumber) raiseError(ErrorNumber::Overflow, "Overflow");
  // Only proposes the identifier: with LastSubsetId 12 it gives 13 and the label "S-13". The
  // header stays unchanged until the append, so a window that is closed without adding uses
  // nothing up.
  gAssignedSubsetId = int16_t(gCube.Header.LastSubsetId + 1);
  return "S-" + vbFormat(gAssignedSubsetId, "###0");
}

void m031AddAtomicSubset() {
  gCurrentProcName = "m031AddAtomicSubset";
  gNewSubset = SubsetRecord{};
  gNewSubset.Id = gAssignedSubsetId;
  gNewSubset.Kind = 1;
  if (gPredicateFieldKind == 0) {
    gNewSubset.AtomicClass = 1;
    gNewSubset.AtomicDimension = gPredicateDimension;
  } else {
    gNewSubset.AtomicClass = 2;
    gNewSubset.AtomicMeasure = gPredicateMeasure;
  }
  gNewSubset.AtomicOperator = gPredicateOperator;
  gNewSubset.AtomicNot = gPredicateNot;
  gNewSubset.AtomicValueCount = gSubsetValueCount;
  // Packs the chosen values into gPackedValueString, which the append below stores as the row's
  // value string.
  m012PackSubsetValueString();
  // Both are read before the append, which overwrites them; they are what takeBackSubsetAppend
  // puts back.
  const int16_t lastId = gCube.Header.LastSubsetId;
  const int16_t selected = selectedSubset();
  const int16_t n = appendCubeSubset(gNewSubset, gPackedValueString);
  evaluateAndCount(n, [&] { takeBackSubsetAppend(n, lastId, selected); });
  // Copied again after the evaluation to pick up the record count, and before the save, which may
  // move the subset to another number.
  gNewSubset = gCube.Subsets(n);
  saveWholeCube();
  selectSubsetAdded();
}

void m012AddBooleanSubset() {
  gCurrentProcName = "m012AddBooleanSubset";
  gNewSubset = SubsetRecord{};
  gNewSubset.Id = gAssignedSubsetId;
  gNewSubset.Kind = 2;
  gNewSubset.BooleanLeft = gNewBooleanLeft;
  gNewSubset.BooleanRight = gNewBooleanRight;
  gNewSubset.BooleanOperator = gBooleanOperator;
  gNewSubset.BooleanNot = gBooleanNot;
  gPackedValueString.clear();
  // Kept for undoing the append, as in m031AddAtomicSubset.
  const int16_t lastId = gCube.Header.LastSubsetId;
  const int16_t selected = selectedSubset();
  const int16_t n = appendCubeSubset(gNewSubset, "");
  evaluateAndCount(n, [&] { takeBackSubsetAppend(n, lastId, selected); });
  gNewSubset = gCube.Subsets(n);
  saveWholeCube();
  selectSubsetAdded();
}

void m031ChangeAtomicSubset() {
  gCurrentProcName = "m031ChangeAtomicSubset";
  const int16_t n = selectedSubset();
  SubsetRecord s = gCube.Subsets.at(n);
  // Record and values are copied before the change, since a failed evaluation must restore both
  // together.
  const SubsetRecord old = s;
  const std::string oldValues = gCube.SubsetValueStrings.at(n);
  // The class of the subset does not change here, only the dimension or measure within it; the
  // field of the other class is set to 0.
  if (s.AtomicClass == 1) {
    s.AtomicDimension = gPredicateDimension;
    s.AtomicMeasure = 0;
  } else {
    s.AtomicDimension = 0;
    s.AtomicMeasure = gPredicateMeasure;
  }
  s.AtomicOperator = gPredicateOperator;
  s.AtomicNot = gPredicateNot;
  s.AtomicValueCount = gSubsetValueCount;
  m012PackSubsetValueString();
  // The new definition must be in the cube before the evaluation, which is given only the subset
  // number.
  gCube.SubsetValueStrings(n) = gPackedValueString;
  gCube.Subsets(n) = s;
  evaluateAndCount(n, [&] { undoChange(n, old, oldValues); });
  // A change leaves the header and the names alone, so only the two parts it touched are written.
  saveCubeParts({CubePart::Subsets, CubePart::SubsetValueStrings});
}

void m031ChangeBooleanSubset() {
  gCurrentProcName = "m031ChangeBooleanSubset";
  const int16_t n = selectedSubset();
  SubsetRecord s = gCube.Subsets.at(n);
  const SubsetRecord old = s;
  s.BooleanLeft = gNewBooleanLeft;
  s.BooleanRight = gNewBooleanRight;
  s.BooleanOperator = gBooleanOperator;
  s.BooleanNot = gBooleanNot;
  gCube.Subsets(n) = s;
  evaluateAndCount(n, [&] { undoChange(n, old, ""); });
  saveCubeParts({CubePart::Subsets});
}

bool canBecomeActiveSubset(int16_t subset) {
  // The active and the brush subset must differ, so a subset already in either role is refused.
  return subset >= 1 && subset <= gCube.Header.SubsetCount && subset != activeSubset() &&
         subset != brushSubset();
}

// Subset 1, the Universal Subset, is not allowed as brush: it would brush every record.
bool canBecomeBrushSubset(int16_t subset) { return canBecomeActiveSubset(subset) && subset != 1; }

// The store of a choice may take in another program's change that moved the subsets: the subset
// chosen is then the one the store found under its identifier, and the lists' selection, which
// named it, follows it there.
void m031SetActiveSubset(int16_t subset) {
  gCurrentProcName = "m031SetActiveSubset";
  if (!canBecomeActiveSubset(subset)) return;
  // Asked before the store, because afterwards the same number may name another subset.
  const bool selected = subset == selectedSubset();
  setActiveSubsetAndId(subset);
  if (selected) setSelectedSubset(activeSubset());
}

void m031SetBrushSubset(int16_t subset) {
  gCurrentProcName = "m031SetBrushSubset";
  if (!canBecomeBrushSubset(subset)) return;
  const bool selected = subset == selectedSubset();
  setBrushSubset(subset);
  if (selected) setSelectedSubset(brushSubset());
}

void m031ClearBrushSubset() {
  gCurrentProcName = "m031ClearBrushSubset";
  // The number 0 stands for no brush subset.
  setBrushSubset(0);
}
