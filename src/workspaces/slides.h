#pragma once
// Slides: stored views of the plot SVs, kept inside the cube record (CubeRecord.Slides) so that
// they travel with the cube. A slide holds the SV key, the plot window's rectangle, a copy of the
// whole cube header and the four per-dimension or per-measure settings records in force when it
// was taken. Showing a slide puts its view into the cube while the cube's live counts stay;
// committing it makes the slide's settings of the current SV's kind the cube's own, in the file.
//
// The windows (W103 Cube Slides and the notes windows) and the SV restart around a shown slide
// live in workspaces/ui; everything here works on gCube and the working copies alone.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "cube/cube_record.h"
#include "shell/sv_catalogue.h"

// One SV whose view a slide can hold, and the window whose rectangle the slide keeps: the
// rectangle is taken from that window and given back to its window slot when the slide is shown.
struct SlideSV {
  SV sv;
  int plotWindow;  // window number, also its window slot
};
// The fifteen plot SVs, in the order of the capture table.
std::span<const SlideSV> slideSVs();
// The row of an SV, nullptr for an SV without slides. A slide's stored key is converted with
// svOfKey (after trimming), so a key that is not exactly one of these SVs finds no row.
const SlideSV* findSlideSV(SV sv);

extern int16_t gSlidePicked;                // 1 once a W103 row was clicked since it opened
extern CubeHeaderRecord gHeaderBeforeSlide;  // the live header when a slide was last shown

// A window's rectangle, twips.
struct SlideRect {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
};

constexpr int16_t kMaxSlideNumber = 32767;  // both the slide count and the identifiers are Integers
constexpr const char* kSlideNotesAtCreation = "Enter Notes";

// The position of the open cube's slide that holds the identifier `id`, 0 where none does.
int16_t slideWithIdentifier(int16_t id);
// The slides' row of the cube's events: wherever the cube in memory is taken from its file (read
// whole, another program's change taken in on a store or an SV start, put back after a failed
// store), the current slide is the one whose identifier its working copy holds, at whatever place
// the other's change put it, and none where that slide is gone. A position kept across such a
// take-in could name another slide: the Slides window would show it as current and act on it.
void installSlides();

// Why no slide can be added to the open cube (the count or the last identifier at its limit),
// empty when one can.
std::string slideAddRefusal();

// Fills `slide` from the current state: a new identifier (LastSlideId + 1, written to the file
// at once), the window's rectangle, the description cut to 100 characters, the current SV's key,
// a copy of the header and the settings records of the current separation dimension, uni-array
// dimension and Z measure (left empty where the cube has no such entry). Raises error 6 when
// LastSlideId is at its limit.
void m022BuildSlideRecord(SlideRecord& slide, const SlideRect& window,
                          const std::string& description);
// Builds a slide into gSlideBuffer and appends it as the current slide; writes the whole cube.
// Raises error 6, with nothing changed but the raised identifier, at either limit. Where a store
// on the way takes in another program's change, the slide is added to the file's cube, after its
// slides, under an identifier none of them holds. Where its write fails, or the user keeps the
// other's file, the cube in memory is the file's, without the slide, and the current slide stays.
// The change taken in may have deleted the active or the brush subset the view showed when the
// user asked for the slide, or chosen another: the slide stores the view as the cube then holds
// it, and the words returned say so for the user (" Slide 9 shows XY-8 "B" as the active subset,
// not S-7 "A": another program deleted that one"); "" where it shows the subsets shown before.
std::string m022AddSlide(const SlideRect& window, const std::string& description);

// Which settings records of a slide fit the cube: each belongs to a dimension or measure that the
// slide's header names, and a number of 0 or beyond the live count names none; a record that
// holds a number the cube's own records may not hold (a damaged slide) fits nowhere, so that
// neither showing nor committing a slide can put into the cube what its reader refuses.
struct SlideRecordsFit {
  bool separation = false;  // Separation and SepArray, of SeparationDimension
  bool uniArray = false;    // of UniArrayDimension
  bool slice = false;       // of ZMeasure
};
SlideRecordsFit slideRecordsFit(const SlideRecord& slide, const CubeHeaderRecord& live);

// Why slide `position` of the open cube is not shown: the slide, the cube file's name and the
// first field of its settings records that is out of range. Empty for a sound slide.
std::string slideDamageText(int16_t position, const std::string& cubeFileName);

// Makes `live` a copy of a slide's header but for what describes the cube's arrays rather than a
// view: identity, the counts, the ID counters and the partition fields stay, and SlideCount
// becomes `slideCount`. A separation or uni-array dimension or Z measure that names none of the
// cube's keeps its live value; an active or brush subset beyond SubsetCount becomes 1 or 0.
void applySlideHeader(CubeHeaderRecord& live, const CubeHeaderRecord& slideHeader,
                      int16_t slideCount);
// Copies the slide's settings records that fit into the elements of the working separation
// dimension, uni-array dimension and Z measure.
void copySlideSettingsRecords(CubeRecord& cube, const SlideRecord& slide, SlideRecordsFit fit);
// Copies the settings groups that belong to the SV `sv` from a slide's header into `live`,
// with the same guards as applySlideHeader. An SV with no groups copies nothing.
void copySlideSettingsOfSV(CubeHeaderRecord& live, const CubeHeaderRecord& slideHeader,
                           SV sv);

// Steps 1 to 8 of showing slide gCurrentSlide once the SV on screen is closed: loads it into
// gSlideBuffer, keeps the live header in gHeaderBeforeSlide, applies the slide's header and
// settings records and reloads the working copies. Writes nothing.
void m022ApplySlide();
// Makes the shown slide's settings of the current SV's kind and its settings records the cube's
// own, writes the whole cube and reloads the working copies.
void m022RestoreStateAfterSlides();
// Deletes slide gCurrentSlide (nothing when none is current), closes the gap, writes the whole
// cube, and leaves no slide current; the header then takes the deleted slide's view with the live
// counts kept.
void m022DeleteCurrentSlide();
// Stores gSlideBuffer at gCurrentSlide and writes the whole cube.
void m022StoreCurrentSlide();
