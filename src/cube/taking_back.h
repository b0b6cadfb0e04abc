#pragma once
// A change of the cube in memory that is taken back when its store fails, so that a later whole
// write cannot store what the file never held, and the one notice of a store that is no failure.

#include <utility>

#include "cube/cube_saving.h"

// Runs `change`: a change of the cube in memory with its store, or a step before the store that
// may fail (the count of a new subset's records). Where it fails, `takeBack` returns the cube in
// memory to what it held before the change, and the failure rises. A store that took in another
// program's change (CubeTakenFromFile) did not fail: the cube in memory is then the file's, with
// this program's change where it was stored and numbered as the file numbers it (or no cube, where
// the store closed it), so nothing is taken back, and the notice rises on to the error reporter,
// which makes the windows again from the cube. Every block that takes back a change of the cube
// on failure goes through here: a `catch (...)` of its own would take the notice for a failure,
// cut the stored change out of memory, and let the next whole write drop it from the file.
template <class Change, class TakeBack>
void takingBackOnFailure(Change&& change, TakeBack&& takeBack) {
  try {
    std::forward<Change>(change)();
  } catch (const CubeTakenFromFile&) {
    throw;
  } catch (...) {
    std::forward<TakeBack>(takeBack)();
    throw;
  }
}
