#pragma once
// What judging a subset holds in memory besides the cube and the record list: the buffers that
// keep an operand's member flags until the boolean naming it has combined them. They are counted
// while they live, so that what an evaluation holds can be seen, and the memory an evaluation
// takes passes a check first, where a test can make it fail as memory running out does.
//
// Running out of memory while a subset is judged is reported by what was being done and for
// which cube and subset, never as the bare failure of an allocation.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "cube/cube_record.h"
#include "platform/runtime/errors.h"

// The buffers of operands' flags held now, and the most held at once since the last clear.
struct OperandBuffers {
  int32_t live = 0;
  int32_t peak = 0;
};
OperandBuffers operandBuffers();
void clearOperandBufferPeak();

// Operand buffers taken and let go.
void noteOperandBuffersTaken(int32_t count);
void noteOperandBuffersReleased(int32_t count);

// Runs before an evaluation takes `bytes` for a record list or for operands' flags.
void checkEvaluationMemory(size_t bytes);
// Tests put a check there that may throw std::bad_alloc; an empty function removes it.
void setEvaluationMemoryCheckForTests(std::function<void(size_t bytes)> check);

// How messages name a subset: "\"Web 60\" (S-62)" when it has a name, else "\"S-62\"". The number
// is trusted only while it still holds that definition (0 for one that is not stored).
std::string subsetTextForMessages(int16_t number, const SubsetRecord& subset);

// The error of memory running out while `doing` ("evaluating the subset ..."), for the open cube.
RuntimeError outOfMemoryError(const std::string& doing);
