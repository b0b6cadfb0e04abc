#pragma once
// Evaluating a subset into the record list: the base list (all records or the kept random
// sample), the membership tables of every kind of definition, and the compaction of the list.
//
// A membership table has one entry per position of the current list (1 = member), so that a
// record drawn twice into a sample is judged twice. The table builders judge the records of the
// current gActiveRecordNumbers and leave the list alone; the caller creates the table zeroed.
//
// Memory running out while a subset is evaluated raises error 7 "Out of memory while evaluating
// the subset ... of the cube ...", never the bare failure of an allocation.

#include <cstdint>
#include <string>

#include "cube/cube_record.h"
#include "platform/runtime/vb_array.h"

// Builds gActiveRecordNumbers and gActiveRecordCount for the subset at that position; 0 is taken
// as 1 and written back. Index sets ignore sampling and keep their stored order.
void m013LockedBuildRecordNoArray(int16_t& subset);
// The same, called from an operation already running under the Processing window: the build
// shows its progress there every 1000 positions, so that the events are served while a long one
// lasts, and leaves a cancel request (Esc) to the operation's loops after it.
void m013BuildRecordNoArrayDirect(int16_t& subset);
// The same for an operation that builds many lists in a row: progress every 1000 positions, and
// a cancel request (Esc) ends the build with an empty list.
void m013BuildRecordNoArrayWatched(int16_t& subset);
// Operation 11 of the Processing window: m013LockedBuildRecordNoArray(gRecordListSubset), with
// " n out of total" every 1000 positions of the list; a cancel request ends it with an empty
// list (gActiveRecordCount 0).
void m013RunBuildRecordNoArrayOperation();

// Kind 1; the caller has unpacked the subset's values into gSubsetValues first.
void m013BuildAtomicTruthTable(const SubsetRecord& subset, VbArray<int16_t>& table, int32_t& count);
// Kind 2, operands judged over the same list: by blocks, each subset below once however often
// the definition names it, or by tables where the blocks cannot take it (see below).
void m013ProcessSubsetPair(const SubsetRecord& subset, VbArray<int16_t>& table, int32_t& count);
// Kind 3, region types 1, 2 and 3; bounds inclusive and used as stored.
void m013BuildXTruthTable(const SubsetRecord& subset, VbArray<int16_t>& table, int32_t& count);
void m013BuildXYTruthTable(const SubsetRecord& subset, VbArray<int16_t>& table, int32_t& count);
void m013BuildXYZTruthTable(const SubsetRecord& subset, VbArray<int16_t>& table, int32_t& count);

// Judges subset `number` of the cube by its kind into the table (the Universal Subset and
// unknown kinds mark nothing); what the boolean operands and the brush subset go through.
void judgeSubsetOperand(int16_t number, VbArray<int16_t>& table, int32_t& count);
// The same with every operand of a boolean judged into a table of the whole list, one after
// another: what a definition that the blocks cannot take goes through (a ring, a nesting deeper
// than kMaxBooleanNesting, an operand whose definition fails to compile), and what the blocks
// are held to.
void judgeSubsetOperandByTables(int16_t number, VbArray<int16_t>& table, int32_t& count);

// How messages name the subset whose records the list holds (the one evaluated last); "" before
// any evaluation.
std::string recordListSubsetText();

