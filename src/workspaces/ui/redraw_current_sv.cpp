/*
 * Maps each SV to the procedure that redraws its plot and to an optional step run when the active
 * subset changes. Both are kept in arrays indexed by the SV's value, filled through the register
 * functions and emptied through the unregister ones. The run functions look up gCurrentSV at the
 * moment of the call and do nothing when its slot is empty. Only redraw procedures are tied to the
 * fixed table of rows; steps may be set for an SV that has no row.
 */
#include "workspaces/ui/redraw_current_sv.h"

#include <array>

#include "workspaces/current_sv.h"

void (*gBrushChangedProcedure)() = nullptr;

namespace {
// The strings only describe what a row runs; nothing here calls by them. The array's size follows
// from the entries.
constexpr std::array kRows = {
    RedrawRow{SV::SubsetArray, "m040InitForm190"},
    RedrawRow{SV::SingleScatterPlot, "m008InitForm024"},
    RedrawRow{SV::DoubleScatterPlot, "m010InitForm025"},
    RedrawRow{SV::ScatterPlotMatrix, "m011InitForm038"},
    RedrawRow{SV::Separation, "m018InitForm066"},
    RedrawRow{SV::SeparationArray, "m033InitForm162"},
    RedrawRow{SV::DimensionArray, "m034InitForm171"},
    RedrawRow{SV::PartitionMeasures, "m043InitForm109"},
    RedrawRow{SV::Brushing, "m018InitForm090"},
    RedrawRow{SV::SingleQuantilePlot, "m014InitForm067, m014InitForm068, bar markers when gShowIntervals is -1"},
    RedrawRow{SV::QuantileSeparationArray, "m015InitForm174"},
    RedrawRow{SV::SingleSunflowerPlot, "m016InitForm084"},
    RedrawRow{SV::DoubleSunflowerPlot, "m020InitForm089"},
    RedrawRow{SV::SunflowerPlotMatrix, "m020InitForm082"},
    RedrawRow{SV::Magnification, "m019InitForm101"},
    RedrawRow{SV::Functions, "m023InitForm107"},
    RedrawRow{SV::ScatterPlotArray, "m028InitForm137"},
    RedrawRow{SV::ZSpaceExploration, "m024InitForm087, m024InitForm114, gThreeDPlotStale = 1, m024InitForm112"},
    RedrawRow{SV::ZSpaceSliceArray, "m036InitForm064, gThreeDPlotStale = 1, m024InitForm112"},
    RedrawRow{SV::PartitionDimensions, "m044InitForm200"},
    RedrawRow{SV::QuantileMeasureArray, "m015InitForm181"},
    RedrawRow{SV::QuantileScatterPlot, "m038InitForm194"},
    RedrawRow{SV::ScatterScatterPlot, "m041InitForm193"},
};

// Indexed by the SV's value; the slot of an SV without a row stays empty.
std::array<std::function<void()>, kSVValueCount>& procedures() {
  // A function-local static is built on first use, so a registration made during another file's
  // static initialisation still finds a constructed array.
  static std::array<std::function<void()>, kSVValueCount> registered;
  return registered;
}

std::array<std::function<void()>, kSVValueCount>& activeSubsetSteps() {
  static std::array<std::function<void()>, kSVValueCount> registered;
  return registered;
}

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// SV has no row.
const RedrawRow* rowOf(SV sv) {
  for (const RedrawRow& row : kRows)
    if (sv == row.sv) return &row;
  return nullptr;
}
}  // namespace

std::span<const RedrawRow> redrawTable() { return kRows; }

// An SV without a row is refused before anything is stored. A later registration replaces the
// earlier one, and an empty function leaves the slot counting as unregistered.
bool registerSVRedraw(SV sv, std::function<void()> procedure) {
  if (!rowOf(sv)) return false;
  procedures()[size_t(sv)] = std::move(procedure);
  return true;
}

void unregisterSVRedraw(SV sv) { procedures()[size_t(sv)] = nullptr; }

bool svRedrawRegistered(SV sv) { return bool(procedures()[size_t(sv)]); }

void m018RedrawCurrentSV() {
  if (!rowOf(gCurrentSV)) return;
  const std::function<void()>& registered = procedures()[size_t(gCurrentSV)];
  if (!registered) return;
  // A copy: the procedure may register or unregister rows while it runs.
  const std::function<void()> procedure = registered;
  procedure();
}

bool redrawsForNewActiveSubset(SV sv) {
  return sv != SV::ZSpaceExploration && sv != SV::ZSpaceSliceArray && sv != SV::QuantileSeparationArray &&
         sv != SV::SubsetArray;
}

void registerActiveSubsetStep(SV sv, std::function<void()> step) { activeSubsetSteps()[size_t(sv)] = std::move(step); }

void unregisterActiveSubsetStep(SV sv) { activeSubsetSteps()[size_t(sv)] = nullptr; }

bool activeSubsetStepRegistered(SV sv) { return bool(activeSubsetSteps()[size_t(sv)]); }

void runActiveSubsetStep() {
  // No row is looked up first, unlike m018RedrawCurrentSV, so gCurrentSV itself must be a valid
  // index below kSVValueCount.
  const std::function<void()>& registered = activeSubsetSteps()[size_t(gCurrentSV)];
  if (!registered) return;
  // A copy: a step that starts the SV again may register steps while it runs.
  const std::function<void()> step = registered;
  step();
}
