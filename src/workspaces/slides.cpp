#include "workspaces/slides.h"

#include <algorithm>
#include <array>

#include "cube/cube_events.h"
#include "cube/cube_file.h"
#include "cube/cube_loading.h"
#include "cube/cube_merging.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/slide_buffer.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"
#include "shell/control_record.h"
#include "shell/error_state.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_operations.h"
#include "workspaces/current_sv.h"

int16_t gSlidePicked = 0;
CubeHeaderRecord gHeaderBeforeSlide;

namespace {

// The Quantile-Scatter Plot SV shows its plot in W194; its slides keep and place that window.
constexpr std::array<SlideSV, 15> kSlideSVRows = {{
    {SV::QuantileScatterPlot, 194},
    {SV::SingleScatterPlot, 24},
    {SV::DoubleScatterPlot, 25},
    {SV::ScatterPlotMatrix, 38},
    {SV::ScatterPlotArray, 137},
    {SV::DimensionArray, 171},
    {SV::SubsetArray, 190},
    {SV::SingleQuantilePlot, 67},
    {SV::QuantileSeparationArray, 174},
    {SV::QuantileMeasureArray, 181},
    {SV::SingleSunflowerPlot, 84},
    {SV::DoubleSunflowerPlot, 89},
    {SV::SunflowerPlotMatrix, 82},
    {SV::ZSpaceExploration, 114},
    {SV::ZSpaceSliceArray, 64},
}};

bool slideNamesOneOf(int16_t number, int16_t count) { return number >= 1 && number <= count; }

// A slide's header that brought another active subset: what is drawn from the old one is out of
// date in every SV.
void activeSubsetTakenFrom(const CubeHeaderRecord& before) {
  if (gCube.Header.ActiveSubset != before.ActiveSubset) runShownChangedHooks();
}

// The Z measure in force: the header's, which its working copy follows.
int16_t slideZMeasure() { return gCube.Header.ZSpace.ZMeasure; }

// Puts back the live values of the fields a slide's header must not change: a number that names
// none of the cube's dimensions, measures or subsets.
void keepSlideNumbersValid(CubeHeaderRecord& live, const CubeHeaderRecord& before) {
  if (!slideNamesOneOf(live.Choices.SeparationDimension, before.DimensionCount))
    live.Choices.SeparationDimension = before.Choices.SeparationDimension;
  if (!slideNamesOneOf(live.QuantileArrays.UniArrayDimension, before.DimensionCount))
    live.QuantileArrays.UniArrayDimension = before.QuantileArrays.UniArrayDimension;
  if (!slideNamesOneOf(live.ZSpace.ZMeasure, before.MeasureCount)) live.ZSpace.ZMeasure = before.ZSpace.ZMeasure;
  if (live.ActiveSubset > before.SubsetCount || live.ActiveSubset < 1) live.ActiveSubset = 1;
  if (live.BrushSubset > before.SubsetCount || live.BrushSubset < 0) live.BrushSubset = 0;
}

template <class Record, class... Fields>
void copySlideFields(Record& to, const Record& from, Fields... fields) {
  ((to.*fields = from.*fields), ...);
}

void copyScatterGroup(CubeHeaderRecord& to, const CubeHeaderRecord& from) {
  using H = CubeHeaderRecord;
  using C = MeasureChoiceBlock;
  copySlideFields(to.Choices, from.Choices, &C::SeparationDimension, &C::ScaleMode, &C::BaseVertical,
                  &C::BaseMeasure, &C::FixedMeasure, &C::RunningMeasure);
  copySlideFields(to, from, &H::BrushSubset, &H::ActiveSubset);
  // The scatter display travels with the slide, all but the Unit check box.
  const int16_t units = to.ScatterDisplay.ShowUnits;
  to.ScatterDisplay = from.ScatterDisplay;
  to.ScatterDisplay.ShowUnits = units;
}

// The sunflower block but its matrix measures, which the Sunflower Plot Matrix's slides alone carry.
void copySunflowerGroup(CubeHeaderRecord& to, const CubeHeaderRecord& from) {
  using H = SunflowerBlock;
  copySlideFields(to.Sunflower, from.Sunflower, &H::SunflowerSymbolType, &H::SunflowerSymbolSize,
                  &H::SunflowerMarginColour, &H::SunflowerEdgeColour, &H::SunflowerDataColour,
                  &H::SunflowerBorderColour, &H::SunflowerBackColour, &H::SunflowerForeColour,
                  &H::PetalLowerLimit, &H::MaxPetals, &H::ObsPerPetal2, &H::ObsPerPetal3,
                  &H::ObsPerPetal4, &H::ObsPerPetal5, &H::SunflowerShowBrushed,
                  &H::ShowHexagonBoundaries, &H::FractionalFirstPetal,
                  &H::SunflowerLevel1BinColour, &H::SunflowerLevel2BinColour,
                  &H::SunflowerLevel3BinColour, &H::SunflowerLevel4BinColour,
                  &H::SunflowerLevel5BinColour, &H::SunflowerLevel1PetalColour,
                  &H::SunflowerLevel2PetalColour, &H::SunflowerLevel3PetalColour,
                  &H::SunflowerLevel4PetalColour, &H::SunflowerLevel5PetalColour,
                  &H::SunflowerBoundaryColour, &H::SunflowerBinSizeOption);
}

void copyUnivariateGroup(CubeHeaderRecord& to, const CubeHeaderRecord& from) {
  using Q = QuantileBlock;
  to.QuantileArrays.UniArrayDimension = from.QuantileArrays.UniArrayDimension;
  copySlideFields(to.Quantile, from.Quantile, &Q::UnivariateSymbolType,
                  &Q::UnivariateSymbolSize, &Q::BarWidthOption, &Q::QuantileMeasure,
                  &Q::UnivariateOddBarColour, &Q::UnivariateEvenBarColour,
                  &Q::UnivariateDataColour, &Q::UnivariateBorderColour, &Q::UnivariateBackColour,
                  &Q::UnivariateForeColour, &Q::UnivariateEdgeColour, &Q::UnivariateMarginColour,
                  &Q::UnivariateMedianColour);
}

void copyZGroup(CubeHeaderRecord& to, const CubeHeaderRecord& from) {
  using Z = ZSpaceBlock;
  copySlideFields(to.ZSpace, from.ZSpace, &Z::ZMeasure, &Z::ZSpaceXMeasure, &Z::ZSpaceYMeasure,
                  &Z::ZSliceCount, &Z::CurrentZSlice);
}

// The whole cube record goes to the file; the header copy of the slide already carries its
// counts.
void writeSlidesCube() { saveWholeCube(); }

int16_t slidePositionIn(const CubeRecord& cube, int16_t id) {
  const int16_t count = std::min<int16_t>(cube.Header.SlideCount, int16_t(cube.Slides.Count()));
  for (int16_t i = 1; i <= count; ++i)
    if (cube.Slides(i).Head.Id == id) return i;
  return 0;
}

// Whether a slide of the open cube holds the identifier `id`.
bool slideIdentifierTaken(int16_t id) { return slidePositionIn(gCube, id) != 0; }

// The current slide is followed by its identifier, unless the slide now under it is another
// program's given it again after a copy put back: this program's slide is then gone.
void followCurrentSlide(CubeRecord& cube) {
  if (gCurrentSlide == 0) return;
  gCurrentSlide = slidePositionIn(cube, gSlideBuffer.Head.Id);
  if (gCurrentSlide != 0 && slideGivenAgainByAnother(gSlideBuffer, cube.Slides(gCurrentSlide))) gCurrentSlide = 0;
}
}  // namespace

int16_t slideWithIdentifier(int16_t id) { return slidePositionIn(gCube, id); }

void installSlides() {
  CubeEventHooks row;
  row.cubeRead = &followCurrentSlide;
  addCubeEventHooks(row);
}

std::span<const SlideSV> slideSVs() { return kSlideSVRows; }

const SlideSV* findSlideSV(SV sv) {
  for (const SlideSV& row : kSlideSVRows)
    if (row.sv == sv) return &row;
  return nullptr;
}

std::string slideAddRefusal() {
  if (slideCount() >= kMaxSlideNumber)
    return " The cube holds 32,767 slides: delete one first";
  if (gCube.Header.LastSlideId >= kMaxSlideNumber)
    return " All 32,767 slide IDs are used: no slide can be added";
  return {};
}

SlideRecordsFit slideRecordsFit(const SlideRecord& slide, const CubeHeaderRecord& live) {
  const CubeHeaderRecord& slideHeader = slide.Header;
  const SlideRecordFaults faults = slideRecordFaults(slide, live);
  SlideRecordsFit fit;
  fit.separation = slideNamesOneOf(slideHeader.Choices.SeparationDimension, live.DimensionCount) &&
                   faults.separation.Field.empty();
  fit.uniArray = slideNamesOneOf(slideHeader.QuantileArrays.UniArrayDimension, live.DimensionCount) &&
                 faults.uniArray.Field.empty();
  fit.slice = slideNamesOneOf(slideHeader.ZSpace.ZMeasure, live.MeasureCount) && faults.slice.Field.empty();
  return fit;
}

std::string slideDamageText(int16_t position, const std::string& cubeFileName) {
  if (!gCube.Slides.inRange(position)) return {};
  const SlideRecord& slide = gCube.Slides(position);
  const SlideRecordFault fault = slideRecordFaults(slide, gCube.Header).first();
  if (fault.Field.empty()) return {};
  return " Slide " + std::to_string(position) + " (ID " + std::to_string(slide.Head.Id) +
         ") is damaged and is not shown: " + fault.Field + ", " + fault.Problem + " (cube file \"" +
         cubeFileName + "\").";
}

void m022BuildSlideRecord(SlideRecord& slide, const SlideRect& window,
                          const std::string& description) {
  const ProcedureOnTheWay named("m022BuildSlideRecord");
  if (gCube.Header.LastSlideId >= kMaxSlideNumber)
    raiseError(ErrorNumber::Overflow, "Overflow", "m022BuildSlideRecord");
  // The identifier is spent at once, so that a failure later on never gives it out twice.
  gCube.Header.LastSlideId = int16_t(gCube.Header.LastSlideId + 1);
  saveCubeHeader();

  SlideRecord built;
  built.Head.Id = gCube.Header.LastSlideId;
  built.Head.WindowLeft = window.Left;
  built.Head.WindowTop = window.Top;
  built.Head.WindowWidth = window.Width;
  built.Head.WindowHeight = window.Height;
  built.Head.Description = fixedLengthText(description, SlideHeadRecord::kDescriptionBytes);
  built.Head.SVName = fixedLengthText(currentSVKey(), SlideHeadRecord::kSVNameBytes);
  built.Header = gCube.Header;
  built.Notes = kSlideNotesAtCreation;
  // A cube without dimensions or measures has no record to copy; the slide keeps empty ones.
  const int16_t D = gCube.Header.DimensionCount;
  if (slideNamesOneOf(separationDimensionInUse(), D) && gCube.Separations.inRange(separationDimensionInUse()) &&
      gCube.SepArrays.inRange(separationDimensionInUse())) {
    built.Separation = gCube.Separations(separationDimensionInUse());
    built.SepArray = gCube.SepArrays(separationDimensionInUse());
  }
  const int16_t uniArrayDimension = gCube.Header.QuantileArrays.UniArrayDimension;
  if (slideNamesOneOf(uniArrayDimension, D) && gCube.UniArrays.inRange(uniArrayDimension))
    built.UniArray = gCube.UniArrays(uniArrayDimension);
  const int16_t z = slideZMeasure();
  if (slideNamesOneOf(z, gCube.Header.MeasureCount) && gCube.SliceArrays.inRange(z))
    built.SliceArray = gCube.SliceArrays(z);
  slide = std::move(built);
}

namespace {
// A subset chosen for the view, as the subset lists show it: its identifier, with its name in
// quotes or, without one, its definition; identifier 0 for none.
struct ShownSubset {
  int16_t id = 0;
  std::string words;
};

ShownSubset shownSubset(int16_t n) {
  if (n < 1 || !gCube.Subsets.inRange(n)) return {};
  const std::string& name = gCube.SubsetNames.inRange(n) ? gCube.SubsetNames(n) : std::string();
  const std::string words = Trim(name).empty() ? subsetDefinitionText(gCube, n) : doubleQuoted(Trim(name));
  return {gCube.Subsets(n).Id, subsetIdText(gCube.Subsets(n)) + (words.empty() ? "" : " " + words)};
}

bool subsetIdentifierHeld(int16_t id) {
  for (int16_t s = 1; s <= gCube.Header.SubsetCount && gCube.Subsets.inRange(s); ++s)
    if (gCube.Subsets(s).Id == id) return true;
  return false;
}

// The slide `id` stores `now` as the active or brush subset (`role`) where the view showed
// `before` when the slide was asked for: what another program's change, taken in by the slide's
// store, made of it. "" where it is the same subset.
std::string shownOtherwise(const char* role, const ShownSubset& before, const ShownSubset& now) {
  if (before.id == now.id) return {};
  const std::string shows = now.id == 0 ? std::string("no ") + role : now.words + " as the " + role;
  if (before.id == 0) return shows + ": another program chose it";
  return shows + ", not " + before.words + ": another program " +
         (subsetIdentifierHeld(before.id) ? (now.id == 0 ? "cleared it" : "chose it in its place") : "deleted that one");
}
}  // namespace

std::string m022AddSlide(const SlideRect& window, const std::string& description) {
  gCurrentProcName = "m022AddSlide";
  const ShownSubset active = shownSubset(gCube.Header.ActiveSubset), brush = shownSubset(gCube.Header.BrushSubset);
  if (slideCount() >= kMaxSlideNumber) raiseError(ErrorNumber::Overflow, "Overflow", "m022AddSlide");
  // Built first and appended after, so that a failed build leaves no empty slide behind. The store
  // that spends the identifier may take in another program's change (a slide added, a measure
  // removed): the cube in memory is then the file's with the identifier spent, and the slide is
  // built from it and goes after the file's slides. The other program may have given out the same
  // identifier to a slide of its own, from the same last one: another is spent then, so that no
  // two slides share one.
  // The working copy stays the current slide's until the slide is stored, so that a store on the
  // way that takes the cube from the file keeps that one current.
  SlideRecord added;
  m022BuildSlideRecord(added, window, description);
  while (slideIdentifierTaken(added.Head.Id)) m022BuildSlideRecord(added, window, description);
  const int16_t count = int16_t(slideCount() + 1);
  gCube.Slides.ReDimPreserve(1, count);
  gCube.Header.SlideCount = count;
  added.Header = gCube.Header;
  gCube.Slides(slideCount()) = std::move(added);
  // A failed store puts memory back to the file's cube, which lacks the slide: only a slide
  // stored becomes the current one. The store may have put another program's new slides before
  // it, under an identifier of its own: the slide is the last one, as the store numbered it.
  writeSlidesCube();
  gCurrentSlide = slideCount();
  gSlideBuffer = gCube.Slides(gCurrentSlide);
  const CubeHeaderRecord& stored = gSlideBuffer.Header;
  std::string told;
  for (const std::string& part : {shownOtherwise("active subset", active, shownSubset(stored.ActiveSubset)),
                                  shownOtherwise("brush subset", brush, shownSubset(stored.BrushSubset))})
    if (!part.empty()) told += (told.empty() ? "" : "; and ") + part;
  return told.empty() ? told : " Slide " + std::to_string(gSlideBuffer.Head.Id) + " shows " + told;
}

void applySlideHeader(CubeHeaderRecord& live, const CubeHeaderRecord& slideHeader,
                      int16_t slideCount) {
  using H = CubeHeaderRecord;
  const CubeHeaderRecord before = live;
  live = slideHeader;
  // What describes the cube's arrays and identity stays live: the arrays do not change with a
  // view. Keeping the partition name also keeps the header's length on disk.
  copySlideFields(live, before, &H::Magic, &H::Version, &H::Release, &H::Build, &H::CreationDate,
                  &H::CreationTime, &H::DimensionCount, &H::MeasureCount,
                  &H::OriginalDimensionCount, &H::OriginalMeasureCount, &H::SubsetCount,
                  &H::IndexSetCount, &H::IndexSetEntryCount, &H::LastSubsetId, &H::LastSlideId,
                  &H::RecordCount, &H::MaxValueCount, &H::Partition);
  live.SlideCount = slideCount;
  keepSlideNumbersValid(live, before);
}

void copySlideSettingsRecords(CubeRecord& cube, const SlideRecord& slide, SlideRecordsFit fit) {
  if (fit.separation && cube.Separations.inRange(separationDimensionInUse()) &&
      cube.SepArrays.inRange(separationDimensionInUse())) {
    cube.Separations(separationDimensionInUse()) = slide.Separation;
    cube.SepArrays(separationDimensionInUse()) = slide.SepArray;
  }
  // The slide's record belongs to the slide's dimension, which the fit has checked.
  const int16_t uniArrayDimension = slide.Header.QuantileArrays.UniArrayDimension;
  if (fit.uniArray && cube.UniArrays.inRange(uniArrayDimension)) cube.UniArrays(uniArrayDimension) = slide.UniArray;
  const int16_t z = cube.Header.ZSpace.ZMeasure;
  if (fit.slice && cube.SliceArrays.inRange(z)) cube.SliceArrays(z) = slide.SliceArray;
}

void copySlideSettingsOfSV(CubeHeaderRecord& live, const CubeHeaderRecord& slideHeader,
                           SV sv) {
  using H = CubeHeaderRecord;
  const CubeHeaderRecord before = live;
  const H& s = slideHeader;
  if (sv == SV::QuantileScatterPlot) {
    copyScatterGroup(live, s);
    copyUnivariateGroup(live, s);
  } else if (sv == SV::SingleScatterPlot || sv == SV::SeparationArray) {
    copyScatterGroup(live, s);
  } else if (sv == SV::DoubleScatterPlot) {
    copyScatterGroup(live, s);
    live.Choices.FreeMode = s.Choices.FreeMode;
    using D = DoublePlotMeasureBlock;
    copySlideFields(live.DoublePlotMeasures, s.DoublePlotMeasures, &D::DoubleScatterLeftXMeasure,
                    &D::DoubleScatterLeftYMeasure, &D::DoubleScatterRightXMeasure, &D::DoubleScatterRightYMeasure);
  } else if (sv == SV::ScatterPlotArray) {
    copyScatterGroup(live, s);
    live.Choices.FreeMode = s.Choices.FreeMode;
    copySlideFields(live, s, &H::PlotArray);
  } else if (sv == SV::ScatterPlotMatrix) {
    copyScatterGroup(live, s);
    copySlideFields(live, s, &H::ScatterMatrix);
  } else if (sv == SV::DimensionArray) {
    copyScatterGroup(live, s);
    using DA = DimensionArrayBlock;
    copySlideFields(live.DimensionArray, s.DimensionArray, &DA::DimensionArrayCount, &DA::DimensionArrayDimensions,
                    &DA::DimensionArrayLayout, &DA::DimensionArraySelectedCell);
  } else if (sv == SV::SubsetArray) {
    copyScatterGroup(live, s);
    using SA = SubsetArrayBlock;
    copySlideFields(live.SubsetArray, s.SubsetArray, &SA::SubsetArrayCount, &SA::SubsetArraySubsets,
                    &SA::SubsetArrayLayout, &SA::SubsetArrayRows, &SA::SubsetArrayColumns);
  } else if (sv == SV::SingleSunflowerPlot) {
    copySunflowerGroup(live, s);
  } else if (sv == SV::DoubleSunflowerPlot) {
    copySunflowerGroup(live, s);
    live.Choices.FreeMode = s.Choices.FreeMode;
    using D = DoublePlotMeasureBlock;
    copySlideFields(live.DoublePlotMeasures, s.DoublePlotMeasures, &D::DoubleSunflowerLeftXMeasure,
                    &D::DoubleSunflowerLeftYMeasure, &D::DoubleSunflowerRightXMeasure,
                    &D::DoubleSunflowerRightYMeasure);
  } else if (sv == SV::SunflowerPlotMatrix) {
    copySunflowerGroup(live, s);
    copySlideFields(live.Sunflower, s.Sunflower, &SunflowerBlock::SunflowerMatrixMeasureCount,
                    &SunflowerBlock::SunflowerMatrixMeasures);
  } else if (sv == SV::SingleQuantilePlot || sv == SV::QuantileSeparationArray) {
    copyUnivariateGroup(live, s);
  } else if (sv == SV::ZSpaceExploration || sv == SV::ZSpaceSliceArray) {
    copyZGroup(live, s);
  }
  keepSlideNumbersValid(live, before);
}

void m022ApplySlide() {
  gCurrentProcName = "m022ApplySlide";
  gSlideBuffer = gCube.Slides(gCurrentSlide);
  gHeaderBeforeSlide = gCube.Header;
  const int16_t slideCount = gCube.Header.SlideCount;
  const SlideRecordsFit fit = slideRecordsFit(gSlideBuffer, gHeaderBeforeSlide);
  applySlideHeader(gCube.Header, gSlideBuffer.Header, slideCount);
  m007CopyCubeSettings();
  copySlideSettingsRecords(gCube, gSlideBuffer, fit);
  m007GetSeparationSettings();
  activeSubsetTakenFrom(gHeaderBeforeSlide);
}

void m022RestoreStateAfterSlides() {
  gCurrentProcName = "m022RestoreStateAfterSlides";
  const CubeHeaderRecord slideHeader = gSlideBuffer.Header;
  const SlideRecordsFit fit = slideRecordsFit(gSlideBuffer, gCube.Header);
  const CubeHeaderRecord before = gCube.Header;
  copySlideSettingsOfSV(gCube.Header, slideHeader, gCurrentSV);
  copySlideSettingsRecords(gCube, gSlideBuffer, fit);
  activeSubsetTakenFrom(before);
  writeSlidesCube();
  m007CopyCubeSettings();
}

void m022DeleteCurrentSlide() {
  gCurrentProcName = "m022DeleteCurrentSlide";
  if (gCurrentSlide < 1 || gCurrentSlide > slideCount()) return;
  for (int32_t i = gCurrentSlide; i < slideCount(); ++i) gCube.Slides(i) = gCube.Slides(i + 1);
  gCube.Header.SlideCount = int16_t(slideCount() - 1);
  if (slideCount() > 0) {
    gCube.Slides.ReDimPreserve(1, slideCount());
  } else {
    // No slide left: the list goes as a cube without slides has it, so that no deleted slide
    // stays behind in the file. (A cube of an earlier write may hold one element here, which
    // the reader passes over while SlideCount is 0.)
    gCube.Slides.Erase();
  }
  writeSlidesCube();
  gCurrentSlide = 0;
  gSlidePicked = 0;
  // The header takes the view of the deleted slide, as when that slide was shown.
  const CubeHeaderRecord before = gCube.Header;
  applySlideHeader(gCube.Header, gSlideBuffer.Header, slideCount());
  m007CopyCubeSettings();
  activeSubsetTakenFrom(before);
}

void m022StoreCurrentSlide() {
  gCurrentProcName = "m022StoreCurrentSlide";
  if (gCurrentSlide < 1 || !gCube.Slides.inRange(gCurrentSlide)) return;
  gCube.Slides(gCurrentSlide) = gSlideBuffer;
  writeSlidesCube();
}
