#pragma once
// A change of the cube in memory that is taken back when its store fails, so that a later whole
// write cannot store what the file never held, and the one notice of a store that is no failure.

#include <utility>

#include "cube/cube_saving.h"

// Runs `change`: a change of the cube in memory with its store, or a step before the store that
// may fail (the count of a new subset's records). Where it fails, `takeBack` returns the cube in
// memory to what it held before the change, and the failure rises. A store that ended with the
// file's cube in memory (CubeTakenFromFile: the user kept the other program's file, or the store
// closed a cube gone from its place) did not fail either: the cube in memory is the file's as it
// stands, which the take-back, made for this program's cube, would cut into, so nothing is taken
// back, and the notice rises on to the error reporter, which makes the windows again from the
// cube. Every block that takes back a change of the cube on failure goes through here: a
// `catch (...)` of its own would take the notice for a failure and change the file's cube in
// memory, which the next whole write would then store.
// A store that failed within `change` put memory back to the file's cube itself, which may hold
// what an earlier store of the change took in from another program: the take-back, made for the
// cube before the change, is not made over it.
template <class Change, class TakeBack>
void takingBackOnFailure(Change&& change, TakeBack&& takeBack) {
  const int putBack = failedStoresPutBack();
  try {
    std::forward<Change>(change)();
  } catch (const CubeTakenFromFile&) {
    throw;
  } catch (...) {
    if (failedStoresPutBack() == putBack) std::forward<TakeBack>(takeBack)();
    throw;
  }
}
