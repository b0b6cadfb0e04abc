#pragma once
// The cubes the benchmarks build: from a small import through the cube builder, then grown in
// place to the size measured, so that memory holds only the cube itself.

#include <cstdint>
#include <filesystem>

// Sets the import's counts for a table of `records` records, `dimensions` dimensions of at most
// `maxValues` values and `measures` measures, and sizes its arrays, empty, for the caller to fill.
void sizeBenchImport(int32_t records, int16_t dimensions, int16_t measures, int32_t maxValues);

// gCube of `n` records, built from an import of `values` records ("D1".. of `values` values
// "value 1".., "M1".., all empty) and grown: measure m of record r (from 0) is
// (r mod 1000) / 4 + m, dimension d holds value (r + d) mod `values` + 1.
void buildGrownBenchCube(int32_t n, int16_t dimensions, int16_t measures, int32_t values);

// A new folder in the temporary folder, named `prefix` and six random characters; the run ends if
// it cannot be made.
std::filesystem::path makeBenchFolder(const char* prefix);

// The cell fixture's cube of `n` records grown to `measures` measures: measure k runs over its own
// range (0 to 1000) along a curve of the record number with a spread, so that every pair is a
// cloud.
void makeCurveMeasureCube(int32_t n, int16_t measures);

// Dimension 1 becomes the separation dimension, separating no value: one layer a cell.
void separateNoValue();

// The cell fixture's cube of `n` records with one dimension of one value, "All", that separates
// nothing.
void makeOneValueCellCube(int32_t n);
