/*
 * Keeps the shared measure and dimension choices in the open cube's header, with working copies of
 * two of them beside it. Setters change the header in memory and then write it to the file, while
 * the change and use functions write nothing.
 */
#include "cube/measure_choices.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_renumbering.h"

namespace {

// Both start at 0 and not from the header, so takeStoredMeasureChoices must run after a cube's
// settings are replaced.
int16_t usedSeparationDimension = 0;
int16_t usedScaleMode = 0;

MeasureChoiceBlock& storedChoices() { return gCube.Header.Choices; }

// `field` must refer into gCube.Header, since saveCubeHeader writes that and takes no value.
void storeChoice(int16_t& field, int16_t value) {
  field = value;
  saveCubeHeader();
}

}  // namespace

const MeasureChoiceBlock& measureChoices() { return gCube.Header.Choices; }

int16_t freeMode() { return storedChoices().FreeMode != 0 ? int16_t(1) : int16_t(0); }

void setBaseMeasure(int16_t measure) { storeChoice(storedChoices().BaseMeasure, measure); }
void setFixedMeasure(int16_t measure) { storeChoice(storedChoices().FixedMeasure, measure); }
void setRunningMeasure(int16_t measure) { storeChoice(storedChoices().RunningMeasure, measure); }
void setBaseVertical(int16_t vertical) { storeChoice(storedChoices().BaseVertical, vertical); }
void setFreeMode(int16_t mode) { storeChoice(storedChoices().FreeMode, mode); }

void setSeparationDimension(int16_t dimension) {
  // Set before the store, which may replace the cube in memory and hand its settings out anew.
  usedSeparationDimension = dimension;
  storeChoice(storedChoices().SeparationDimension, dimension);
}

void setScaleMode(int16_t mode) {
  usedScaleMode = mode;
  storeChoice(storedChoices().ScaleMode, mode);
}

void changeMeasureChoices(const MeasureChoiceBlock& choices) { storedChoices() = choices; }
void storeMeasureChoices() { saveCubeHeader(); }

void changeSeparationDimension(int16_t dimension) {
  usedSeparationDimension = dimension;
  storedChoices().SeparationDimension = dimension;
}

int16_t separationDimensionInUse() { return usedSeparationDimension; }
int16_t scaleModeInUse() { return usedScaleMode; }
void useSeparationDimension(int16_t dimension) { usedSeparationDimension = dimension; }
void useScaleMode(int16_t mode) { usedScaleMode = mode; }

void takeStoredMeasureChoices() {
  usedSeparationDimension = storedChoices().SeparationDimension;
  usedScaleMode = storedChoices().ScaleMode;
}

void renumberMeasureChoices(MeasureChoiceBlock& choices, const MeasureRenumbering& r) {
  // Only these three fields hold measure numbers to follow. With measure 3 of 5 removed, 4 becomes
  // 3; with two put in before 3, 4 becomes 6.
  for (int16_t* m : {&choices.BaseMeasure, &choices.FixedMeasure, &choices.RunningMeasure})
    r.follow(*m);
}
