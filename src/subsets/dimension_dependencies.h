#pragma once
// What refers to a dimension and so keeps it in the cube: atomic subsets that test it, the
// boolean subsets built on those, the separation and quantile-separation dimensions and the
// cells of the dimension array. The lists grow as needed.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

extern int16_t gDimensionToRemove;  // the dimension the dependencies window is asked about

extern VbArray<std::string> gDependencyTexts;  // 1..gDependencyCount, one line each
extern int16_t gDependencyCount;
extern VbArray<int16_t> gDependentAtomicSubsets;    // 1..gDependentAtomicCount, subset numbers
extern VbArray<std::string> gDependentAtomicNames;  // their display names ("S-3")
extern int16_t gDependentAtomicCount;
extern VbArray<int16_t> gRemovalSubsets;  // 1..gRemovalSubsetCount, subset numbers
extern int16_t gRemovalSubsetCount;
extern VbArray<int16_t> gDependentBooleanFlags;  // 1..SubsetCount, 1 = depends on a listed atomic

// The atomic subsets whose dimension predicate tests `dimension`, in subset order.
void m025GetDependentSubsets(int16_t& dimension);
// Marks and lists ("Boolean Subset "S-4"") every boolean subset that reaches one of the
// gDependentAtomicSubsets through its operands, in subset order; appends them to
// gRemovalSubsets. Empties neither list.
void m023GetDependentBooleanSubsets();
// The whole dependency list of gDimensionToRemove, in the order the window shows it.
void m025BuildDependencyList();
