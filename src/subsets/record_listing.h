#pragma once
// The rows of the subset record list (W48): what one listing shows, the text of a row, made only
// when the row is shown or read, and the few texts that bound every row's cells, from which the
// list fits its columns without making millions of rows.

#include <cstdint>
#include <string>
#include <vector>

// What one listing shows: the record numbers of the listed positions and the chosen columns as
// they were when it was made, so that a record list rebuilt later (every SV builds its own)
// changes no row already listed.
struct RecordListing {
  int32_t firstPosition = 1;     // the position of row 0 in the subset's record list
  std::vector<int32_t> records;  // record numbers, one per row
  std::vector<int16_t> dimensions;
  std::vector<int16_t> measures;
};

// One row: the position in the subset's record list, the record number, then the chosen
// dimensions' value labels and the chosen measures' values, with the marks of missing and
// invalid values, cells parted by tabs. Measures read as they do on the plots' scales. Written
// over `row`, so that a loop over many rows keeps one buffer.
void writeRecordRow(const RecordListing& listing, int index, std::string& row);
std::string recordRowText(const RecordListing& listing, int index);

// Per column, texts no narrower than any of the listing's cells of that column in a font whose
// widest digit is `digit`: the largest position and record number with every digit that digit,
// the labels and marks that occur in each chosen dimension, and per measure the marks that occur
// and the few formatted values that bound the rest. Reads each listed record once per column and
// formats no more than a few dozen numbers, however many records are listed.
std::vector<std::vector<std::string>> recordListingWidestCells(const RecordListing& listing, char digit);
