#include "cube/measure_choices.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_renumbering.h"

namespace {

int16_t separationInUse = 0;
int16_t scaleInUse = 0;

MeasureChoiceBlock& stored() { return gCube.Header.Choices; }

void store(int16_t& field, int16_t value) {
  field = value;
  saveCubeHeader();
}

}  // namespace

const MeasureChoiceBlock& measureChoices() { return gCube.Header.Choices; }

int16_t freeMode() { return stored().FreeMode != 0 ? int16_t(1) : int16_t(0); }

void setBaseMeasure(int16_t measure) { store(stored().BaseMeasure, measure); }
void setFixedMeasure(int16_t measure) { store(stored().FixedMeasure, measure); }
void setRunningMeasure(int16_t measure) { store(stored().RunningMeasure, measure); }
void setBaseVertical(int16_t vertical) { store(stored().BaseVertical, vertical); }
void setFreeMode(int16_t mode) { store(stored().FreeMode, mode); }

void setSeparationDimension(int16_t dimension) {
  separationInUse = dimension;
  store(stored().SeparationDimension, dimension);
}

void setScaleMode(int16_t mode) {
  scaleInUse = mode;
  store(stored().ScaleMode, mode);
}

void changeMeasureChoices(const MeasureChoiceBlock& choices) { stored() = choices; }
void storeMeasureChoices() { saveCubeHeader(); }

void changeSeparationDimension(int16_t dimension) {
  separationInUse = dimension;
  stored().SeparationDimension = dimension;
}

int16_t separationDimensionInUse() { return separationInUse; }
int16_t scaleModeInUse() { return scaleInUse; }
void useSeparationDimension(int16_t dimension) { separationInUse = dimension; }
void useScaleMode(int16_t mode) { scaleInUse = mode; }

void takeStoredMeasureChoices() {
  separationInUse = stored().SeparationDimension;
  scaleInUse = stored().ScaleMode;
}

void renumberMeasureChoices(MeasureChoiceBlock& choices, const MeasureRenumbering& r) {
  for (int16_t* m : {&choices.BaseMeasure, &choices.FixedMeasure, &choices.RunningMeasure})
    r.follow(*m);
}
