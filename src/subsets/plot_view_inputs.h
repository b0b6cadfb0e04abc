#pragma once
// Settings of neighbouring subsystems that the plot data arrays and the brush flags use: the
// separation's display options as the current view draws them (which the plots read here and
// hand to the build and the brush flags as values), the separation array cell and the Z-space
// interval. Declared here until their owners' own headers hold them; the plots set them before a
// build.

#include <cstdint>
#include <limits>
#include <vector>

#include "brushing/separation_defaults.h"
#include "brushing/separation_show.h"
#include "cube/cube_record.h"
#include "cube/header_array.h"
#include "platform/runtime/vb_array.h"

// Show Solo and Show Others as the plots of the current view draw them: the stored options, or No
// and No where they are forced (brushing/separation_show.h), the Separation Array's cells included.
SeparationShowBlock separationShowOfView();
// The scale mode the plots of the current view draw with: the chosen one in use, except that the
// Magnification's plot always runs over the cube's ranges (or the reduced ones). W41 shows this
// mode there, greyed, and the chosen one stays stored for the other views.
int16_t scaleModeOfView();

extern int16_t gSeparationArrayCell;  // 1..36, the separation-array cell being drawn
// The value number that cell shows (the Separation Array's cell value), set with the cell.
extern int32_t gSeparationArrayCellValue;

// The Z interval table, built by the Z-space (plots/zspace) and read here by the record filters
// of the current slice; the rest of the table lives with its builder. It is cut along the Z
// measure of the header's Z-space block (gCube.Header.ZSpace.ZMeasure).
//
// The Z measure's slice record in use (its SliceArrayRecord as the Z-space loads, edits and stores
// it with m036GetSliceArrayData and m036PutSliceArrayData) and the current slice in use: the
// Z-space's working values beside the stored ZSliceCount and CurrentZSlice
// (plots/zspace/zspace_settings.h says why they differ), kept here because the record filters
// below the plots cut by the record's count and mode. Only the Z-space sets them.
const SliceArrayRecord& sliceArrayInUse();
int16_t zSliceCountInUse();    // K, 1..100: the Z measure's own count
int16_t zSliceModeInUse();     // 0 equal width, 1 equal record count
int16_t currentZSliceInUse();  // 1..K
void useZSliceCount(int16_t count);
void useZSliceMode(int16_t sameCount);
void useCurrentZSlice(int16_t slice);
// The cells (count 1..36 and the slice each shows) and the grid shape of the slice array.
void useSliceArrayCells(int16_t count, const HeaderArray<int16_t, 36>& slices);
void useSliceArrayLayout(int16_t choice, int16_t rows, int16_t columns);
// A whole record in use, as m036GetSliceArrayData loads it.
void useSliceArray(const SliceArrayRecord& record);
extern HeaderArray<float, 100> gZSliceLowerBounds;
extern HeaderArray<float, 100> gZSliceUpperBounds;
extern HeaderArray<int32_t, 100> gZSliceRecordCounts;
// Records of the collected Z values, ascending Z (same-count cut only), positions 1..gZValueCount.
extern VbArray<int32_t> gZSortedRecords;
extern int32_t gZValueCount;        // n, the Z values collected by the last build
extern int16_t gZReversed;          // 1: the last build cut downward, slice 1 the highest
extern int16_t gXYPlaneScope;       // 0 current interval, 1 entire Z space

// The positions first..last of gZSortedRecords that same-count slice s holds (none when
// last < first): the positions after the summed counts of slices 1..s-1, counted from the top
// when the table was built downward. The one rule the data arrays and the brush flags share.
void zSliceSortedPositions(int16_t s, int32_t& first, int32_t& last);

// Whether a Z value lies beyond an equal-width cut, on the side of the slices built after it:
// above it when the slices were cut upward, below it when cut downward. A value on a cut
// belongs to the slice built first. The one comparison by which the table counts a value into
// its slice and by which every slice filter finds the value's records again.
constexpr bool zBeyondCut(float z, float cut, bool upward) { return upward ? z > cut : z < cut; }

// The records the Z interval table puts into one slice, for everything that draws, flags or
// shows a single slice (the data arrays, the brush flags, the 3D plot). Same-count slices: their
// positions in gZSortedRecords. Equal-width slices: a Z value within the slice's bounds and
// beyond the cut before it, that is the far bound of the slice built before (its upper bound
// cut upward, its lower bound cut downward), and not a missing or invalid mark. Bounds alone are
// not enough: a range of width zero puts every slice's bounds on the one value, and an empty
// slice keeps the cut it shares with the slice before as its bound, so a value on it would be
// drawn in two slices. Made once per pass over the record list; a slice outside 1..K, or a table
// without values, holds nothing.
//
// An equal-width slice is tested against one closed range of singles: the cut is folded into
// the near bound (the nearest single beyond it), and the marks need a test of their own only
// when the range reaches one of them (values at the very ends of the single range), so the loops
// over millions of records make two comparisons a record.
class ZSliceMembers {
public:
  explicit ZSliceMembers(int16_t slice);
  bool holds(int32_t record, float z) const {
    if (m_sameCount) return record >= 1 && size_t(record) < m_marked.size() && m_marked[size_t(record)] != 0;
    return holdsValue(z);
  }
  // Equal width (or no slice): whether a record with this Z value is one of the slice's.
  bool holdsValue(float z) const { return m_low <= z && z <= m_high && (!m_marksInside || isDataValue(z)); }
  // Equal width: the range the values lie in (empty, low above high, when none can), and
  // whether a mark lies within it.
  float low() const { return m_low; }
  float high() const { return m_high; }
  bool marksInside() const { return m_marksInside; }
  // An equal-width slice's values as one closed range, for a box that must hold the same
  // records. False for a same-count slice or one that holds nothing.
  bool zRange(float& low, float& high) const;

private:
  bool m_sameCount = false;
  std::vector<uint8_t> m_marked;  // same count: 1 at the slice's record numbers
  bool m_exists = false;          // equal width: the slice is one of a table with values
  // Equal width: the values held, the cut before the slice folded in; empty by default.
  float m_low = std::numeric_limits<float>::infinity();
  float m_high = -std::numeric_limits<float>::infinity();
  bool m_marksInside = false;  // kMissingValue or kInvalidValue lies within [m_low, m_high]
};
