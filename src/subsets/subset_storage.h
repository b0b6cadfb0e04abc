#pragma once
// Storing subset definitions in the open cube: the pending definition that the definition windows
// fill, the add and change operations with their evaluation, the choice of the active and brush
// subsets, and the two kinds of cube write these need.
//
// The pending values of an atomic predicate are gSubsetValues (1..gSubsetValueCount); the
// operands of a boolean one are gNewBooleanLeft and gNewBooleanRight (subset_operations.h).

#include <cstdint>
#include <string>

#include "cube/cube_record.h"

extern int16_t gAssignedSubsetId;    // identifier of the subset being added: LastSubsetId + 1
extern int16_t gPredicateFieldKind;  // 0 dimension, 1 measure
extern int16_t gPredicateDimension;
extern int16_t gPredicateMeasure;
extern int16_t gPredicateOperator;   // 0 IN, 1 BETWEEN, 2 LESS THAN, 3 GREATER THAN
extern int16_t gPredicateNot;        // 1 = negated
extern int16_t gPredicateVerified;   // 0 the windows' Verify state, 1 their Create state
extern float gPredicateBoundA;       // bounds of a measure predicate
extern float gPredicateBoundB;
extern int16_t gPredicateHasA;       // 1 = bound confirmed
extern int16_t gPredicateHasB;
extern int16_t gBooleanOperator;     // 0 AND, 1 OR
extern int16_t gBooleanNot;          // 1 = NOT ( ... )
extern int16_t gBooleanShowNames;    // the boolean windows name operands by name (1) or ID (0)
extern SubsetRecord gNewSubset;      // the atomic or boolean subset being assembled
extern SubsetRecord gNewRegionSubset;  // the selected subset's record, for the change windows

// Builds the record list of one subset over all records (operation 11). The windows run it under
// the Processing window; without windows it runs at once.
extern void (*gEvaluateSubsetProcedure)(int16_t subset);


// Appends the pending atomic (boolean) subset with identifier gAssignedSubsetId, evaluates it,
// stores its record count and writes the whole cube; it becomes selectedSubset(). Raises error 6
// "Overflow" before anything changes when the cube holds 32,767 subsets.
void m031AddAtomicSubset();
void m012AddBooleanSubset();
// Rewrite subset selectedSubset() in place from the pending definition; evaluate; write.
void m031ChangeAtomicSubset();
void m031ChangeBooleanSubset();

// The cube's subset list grows by one: `subset` last, with no name and `values` as its value
// string, and made the selected subset; the header's SubsetCount follows and LastSubsetId takes
// the subset's Id. Nothing is written. Raises error 6 "Overflow" before anything changes when the
// cube holds 32,767 subsets. Every subset the program adds goes through here.
int16_t appendCubeSubset(const SubsetRecord& subset, const std::string& values);
// Takes back the append of subset n whose evaluation or write failed, unless a reset has closed
// the cube meanwhile: the count, the last identifier and the selected subset as they were. Never
// after a store that took in another program's change, which stored the subset
// (takingBackOnFailure).
void takeBackSubsetAppend(int16_t n, int16_t lastId, int16_t selected);
// The subset this program added and stored a moment ago: the last one, also where the store put
// another program's new subsets before it and gave this one the next number and identifier after
// theirs. What the windows say of it names it so ("XY-7"), never by the number it had before.
int16_t subsetAddedAndStored();
std::string subsetAddedAndStoredLabel();

// gAssignedSubsetId := LastSubsetId + 1 and its ID text ("S-8"); error 6 at 32,767.
std::string m031AssignSubsetId();

// Active and brush choices. A subset can become active unless it is already active or the brush
// subset; it can become the brush subset under the same rule and unless it is the Universal
// Subset. Both keep the number and the identifier in the header and write the header.
bool canBecomeActiveSubset(int16_t subset);
bool canBecomeBrushSubset(int16_t subset);
void m031SetActiveSubset(int16_t subset);
void m031SetBrushSubset(int16_t subset);
void m031ClearBrushSubset();
