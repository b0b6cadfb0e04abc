#pragma once
// The measure and dimension choices that many SVs share — the base, fixed and running measures,
// which axis the base is on, the free mode, the separation dimension and the scale mode — are a
// block of the open cube's header with one owner: the plots and windows read them here and change
// them only through the setters, which store the header at once; the caller then redraws its SV.
//
// Two choices also have a working value beside the stored one, because some drawings use another
// value than the stored one without storing it: the separation dimension in use (the Dimension
// Array SV separates by its selected cell, and draws each cell by its own dimension; a conversion
// loads the separation settings of the old cube's dimension) and the scale mode in use (the
// magnified plot and the partition plots use the cube's ranges, the sunflower plots never the
// plot's own). Both follow the stored value whenever it is set or a cube's settings are taken.

#include <cstdint>

#include "cube/cube_header_record.h"

const MeasureChoiceBlock& measureChoices();  // gCube.Header.Choices

// 0 Based, 1 Free: a stored value other than 0 reads as Free.
int16_t freeMode();

void setBaseMeasure(int16_t measure);
void setFixedMeasure(int16_t measure);
void setRunningMeasure(int16_t measure);
void setBaseVertical(int16_t vertical);  // 1 = base measure vertical
void setFreeMode(int16_t mode);
void setSeparationDimension(int16_t dimension);  // the working value follows
void setScaleMode(int16_t mode);                 // the working value follows

// A plot chosen by clicks on a matrix changes its measures first and stores them as its last step
// (storeMeasureChoices); until then the header in memory holds the new choice and the file the
// old one.
void changeMeasureChoices(const MeasureChoiceBlock& choices);
void storeMeasureChoices();
// A new dimension separates: stored and in use, written with the whole cube by the caller.
void changeSeparationDimension(int16_t dimension);

// The separation dimension and scale mode that the drawing in progress uses.
int16_t separationDimensionInUse();
int16_t scaleModeInUse();
void useSeparationDimension(int16_t dimension);  // not stored
void useScaleMode(int16_t mode);                 // not stored

// Sets the working values from the stored ones (a cube opened, built, converted or a slide
// applied).
void takeStoredMeasureChoices();

// Draws with another scale mode for its life, and gives the one in use back at its end.
class ScaleModeInUse {
 public:
  explicit ScaleModeInUse(int16_t mode) : m_saved(scaleModeInUse()) { useScaleMode(mode); }
  ~ScaleModeInUse() { useScaleMode(m_saved); }
  ScaleModeInUse(const ScaleModeInUse&) = delete;
  ScaleModeInUse& operator=(const ScaleModeInUse&) = delete;

 private:
  int16_t m_saved;
};

struct MeasureRenumbering;

// The cube's measures renumbered (one removed, or others put in before some): the block's measure
// numbers follow (cube/measure_renumbering.h), in the open cube's header or in a slide's.
void renumberMeasureChoices(MeasureChoiceBlock& choices, const MeasureRenumbering& r);
