/*
 * Holds, as constant tables, what happens around each SV: which slot keeps each window's place,
 * which steps start the SV, and what is redrawn once its windows are back at their defaults. Small
 * constexpr helpers build slots and steps, arrays list them per SV, and three tables tie the
 * arrays to their SV. Nothing is executed here: callers fetch a row through the find functions and
 * work through its lists. Steps of one variant apply by the free mode, as freeModeVariantChosen
 * decides. A window that a start shows also needs a slot in that SV's layout, so the two lists
 * change together.
 */
#include "workspaces/sv_tables.h"

#include <algorithm>
#include <array>

namespace {

using F = SlotFields;
using C = CloseRule;
using V = FreeModeVariant;
using K = SVStepKind;
using P = SVProc;

// Window and slot share one number here, and only the position is kept; all() below keeps the
// whole rectangle in the same way. Both store on close unless another close rule is given.
constexpr SVWindowSlot lt(int16_t w, C c = C::Store) { return {w, w, F::LeftTop, c}; }
constexpr SVWindowSlot all(int16_t w, C c = C::Store) { return {w, w, F::All, c}; }
// For a window that several SVs use: its place is kept in a slot other than its own number, so
// that each SV remembers a separate one. W125 uses slot 125 in the Separation Array, 413 in the
// Subset Array, 438 in the Dimension Array and 449 in Separation; giving two of them the same slot
// would make one SV move the other's window.
constexpr SVWindowSlot role(int16_t w, int16_t slot, F f, C c = C::Store) { return {w, slot, f, c}; }
// Works on a copy of the slot and returns it, so it can wrap any of the helpers above inside a
// constant array.
constexpr SVWindowSlot variant(SVWindowSlot s, V v) {
  s.variant = v;
  return s;
}
// Attaches a procedure to a window's slot, again on a copy; the window's number, slot and close
// rule stay as the inner helper set them.
constexpr SVWindowSlot then(SVWindowSlot s, SVProc procedure) {
  s.procedure = procedure;
  return s;
}
// W35 in the plot SVs: its own close procedure stores slot 35 and writes the control record.
constexpr SVWindowSlot selectedRecord(SVProc hideProcedure, ApplyRule a = ApplyRule::FromSlot) {
  // Written out in full because it needs the apply rule and the hide procedure, which the short
  // helpers leave at their defaults. The hide procedure differs by SV: the Double Scatter Plot
  // passes m010HideForm035, the others m008HideForm035.
  return {35, 35, F::All, C::SelectedRecord, V::Any, a, hideProcedure};
}
// W35 where only a click on a plotted point opens it: the SV's start leaves it closed, and the
// close puts it away with the plot it showed a record of, so that it never stands in the next SV.
constexpr SVWindowSlot onDemandRecord() {
  // Only the placing on start differs from selectedRecord; the close rule and slot 35 are the
  // same, so the record window has one remembered place across these SVs.
  return selectedRecord(P::m008HideForm035, ApplyRule::NotPlaced);
}

// ---- Layouts: the windows each SV stores on close and places on start, in placing order.
// The close handles them in the same order; nothing depends on the order between windows.

constexpr SVWindowSlot kCreateCubeW[] = {
    {140, 140, F::LeftTop, C::NotStored, V::Any, ApplyRule::CreateCubeCorner},  // SV Manager
    all(1), all(3), all(4, C::StoreIfVisible)};
constexpr SVWindowSlot kSelectCubeW[] = {lt(79), all(13), all(9), all(10), all(8), all(58)};
constexpr SVWindowSlot kFunctionsW[] = {lt(144), all(105), lt(107), lt(108), all(106)};
// W35 is an ordinary window of this SV, shown by its start, and so takes slot 446 with the plain
// store rule. Slot 35 stays with the plot SVs, whose place for the window is not disturbed from
// here.
constexpr SVWindowSlot kSubsetsW[] = {lt(152), all(153), all(48), all(47), all(46),
                                      role(35, 446, F::All)};
// W125 and W127 belong to the Separation Array, which keeps them in slots 125 and 127; here they
// are borrowed under 413 and 414.
constexpr SVWindowSlot kSubsetArrayW[] = {lt(187), role(125, 413, F::All), role(127, 414, F::All),
                                          all(189), all(190)};
constexpr SVWindowSlot kSingleScatterPlotW[] = {
    lt(70), all(21, C::StoreIfVisible), all(22, C::StoreIfVisible), lt(23, C::MatrixWindow),
    all(24), selectedRecord(P::m008HideForm035)};
// The windows of both variants are listed without a variant: the start shows W26, W27 and W28 or
// W30 and W34, and StoreIfVisible limits the storing to those that are open. A closed window of
// the other variant therefore keeps the place it had.
constexpr SVWindowSlot kDoubleScatterPlotW[] = {
    lt(71), all(26, C::StoreIfVisible), all(27, C::StoreIfVisible), all(28, C::StoreIfVisible),
    all(30, C::StoreIfVisible), all(34, C::StoreIfVisible), lt(29, C::MatrixWindow), all(25),
    selectedRecord(P::m010HideForm035)};
// Unlike the Double Scatter Plot, this layout also marks its slots by variant: W131 and W134
// belong to a free mode of 0, W172 and W73 to any other value.
constexpr SVWindowSlot kScatterPlotArrayW[] = {
    lt(138),
    variant(all(131, C::StoreIfVisible), V::Based), variant(all(134, C::StoreIfVisible), V::Based),
    variant(all(172, C::StoreIfVisible), V::Free), variant(all(73, C::StoreIfVisible), V::Free),
    lt(130, C::MatrixWindow), all(137)};
constexpr SVWindowSlot kScatterPlotMatrixW[] = {lt(72), all(36, C::StoreIfVisible),
                                                lt(39, C::MatrixWindow), all(38)};
constexpr SVWindowSlot kSeparationW[] = {lt(76), all(32), all(147), role(125, 449, F::All),
                                         role(127, 450, F::All), onDemandRecord(), all(66)};
// W141 and W142 are borrowed from the Partition Measures SV, where they use their own slots; 453
// and 454 keep their places here apart from those.
constexpr SVWindowSlot kPartitionDimensionsW[] = {
    lt(195), all(196), all(199), all(197), all(198), all(200),
    role(141, 453, F::All), role(142, 454, F::All)};
// The diagram saves run after their window's step whether or not the window was open.
constexpr SVWindowSlot kPartitionMeasuresW[] = {
    lt(201), all(141), all(142), all(204),
    then(lt(206, C::StoreIfVisible), P::m046SaveDiagram), lt(208, C::StoreIfVisible),
    then(lt(209, C::StoreIfVisible), P::m045SaveDiagram),
    then(lt(210, C::StoreIfVisible), P::m047SaveDiagram), all(109)};
// No step of the start shows W150, so it may well be closed when the SV ends; StoreIfVisible then
// leaves its slot as it was. The same holds for W166 in the Magnification SV.
constexpr SVWindowSlot kBrushingW[] = {lt(124), lt(150, C::StoreIfVisible), all(60), all(98),
                                       all(99), onDemandRecord(), all(90)};
constexpr SVWindowSlot kMagnificationW[] = {lt(100), lt(166, C::StoreIfVisible), all(92), all(93),
                                            onDemandRecord(), all(101)};
constexpr SVWindowSlot kDimensionArrayW[] = {lt(167), role(125, 438, F::All),
                                             role(127, 439, F::All), all(170), all(171)};
constexpr SVWindowSlot kSeparationArrayW[] = {lt(15), all(125), all(127), all(42), all(49),
                                              all(162)};
// No start shows W112, which is listed in both Z-space SVs with a hide rule in place of a store
// rule, so that a W112 opened during the SV is dealt with at the close.
constexpr SVWindowSlot kZSpaceExplorationW[] = {
    lt(87), all(177), all(178), all(179), lt(117), all(118), all(114),
    lt(112, C::HideIfVisible), onDemandRecord()};
constexpr SVWindowSlot kZSpaceSliceArrayW[] = {lt(168), lt(173), all(175), all(176), all(64),
                                               lt(112, C::HideIfVisible)};
// Shares W23 with the Single Scatter Plot, but under slot 404, so moving it in one SV leaves it in
// place in the other. The Quantile-Scatter Plot uses a third slot for it, 412.
constexpr SVWindowSlot kSingleSunflowerPlotW[] = {
    lt(85), all(122, C::StoreIfVisible), all(123, C::StoreIfVisible),
    role(23, 404, F::LeftTop, C::MatrixWindow), selectedRecord(P::m008HideForm035), all(84)};
// Each small window shared with the Double Scatter Plot gets a slot of its own: W26 to W28 use 417
// to 419, W29 uses 420, W30 uses 421 and W34 uses 422. Only W94 and W89 belong to this SV under
// their own numbers.
constexpr SVWindowSlot kDoubleSunflowerPlotW[] = {
    lt(94), role(26, 417, F::All, C::StoreIfVisible), role(27, 418, F::All, C::StoreIfVisible),
    role(28, 419, F::All, C::StoreIfVisible), role(30, 421, F::All, C::StoreIfVisible),
    role(34, 422, F::All, C::StoreIfVisible), role(29, 420, F::LeftTop, C::MatrixWindow),
    onDemandRecord(), all(89)};
constexpr SVWindowSlot kSunflowerPlotMatrixW[] = {lt(95), all(81, C::StoreIfVisible),
                                                  lt(86, C::MatrixWindow), all(82)};
constexpr SVWindowSlot kSingleQuantilePlotW[] = {lt(63), all(65), all(67), all(68)};
// W65 is borrowed from the Single Quantile Plot under slot 441. W205 has its own slot here and 456
// in the Multi-Measure Array; no start shows it directly, hence the rule that stores it only when
// open.
constexpr SVWindowSlot kQuantileSeparationArrayW[] = {
    lt(17), role(65, 441, F::All), all(69), all(148), all(174), all(205, C::StoreIfVisible)};
constexpr SVWindowSlot kQuantileMeasureArrayW[] = {lt(169), all(113), all(181),
                                                   role(205, 456, F::All, C::StoreIfVisible)};
constexpr SVWindowSlot kQuantileScatterPlotW[] = {
    lt(183), role(21, 401, F::All), role(22, 403, F::All), all(194),
    role(23, 412, F::LeftTop, C::MatrixWindow)};
// W21, W22 and W29 are all borrowed. W21 and W22 use slots 431 and 440 here, against 401 and 403
// in the Quantile-Scatter Plot above, so even these two similar SVs don't share places.
constexpr SVWindowSlot kScatterScatterPlotW[] = {
    lt(191), role(21, 431, F::All), role(22, 440, F::All), all(192), all(193),
    role(29, 452, F::LeftTop, C::MatrixWindow)};

using S = SVChecks;
// Each row points at the arrays above without copying them, which is why those stand at namespace
// scope. The checks repeat those in kStarts, and a change to one table needs the same change in
// the other. Most rows leave both procedure places empty; an empty place reads as SVProc::None,
// for which runSVProcedure does nothing.
constexpr std::array<SVLayoutTable, 26> kSVLayoutTables = {{
    {SV::CreateCube, S::None, kCreateCubeW, {}, {}},
    {SV::SelectCube, S::None, kSelectCubeW, {}, {}},
    {SV::Functions, S::Cube, kFunctionsW, {}, {}},
    {SV::Subsets, S::Cube, kSubsetsW, {}, {}},
    {SV::SubsetArray, S::Cube, kSubsetArrayW, {}, {}},
    {SV::SingleScatterPlot, S::Cube, kSingleScatterPlotW, {}, {}},
    {SV::DoubleScatterPlot, S::Cube, kDoubleScatterPlotW, {}, {}},
    {SV::ScatterPlotArray, S::Cube, kScatterPlotArrayW, {}, {}},
    {SV::ScatterPlotMatrix, S::Cube, kScatterPlotMatrixW, {}, {}},
    {SV::Separation, S::CubeDimsAfter, kSeparationW, {}, {}},
    {SV::PartitionDimensions, S::CubeDimsBefore, kPartitionDimensionsW, {}, {}},
    {SV::PartitionMeasures, S::Cube, kPartitionMeasuresW, {}, {}},
    // W159 outlives the SV, so the lock of its list must not.
    {SV::Brushing, S::Cube, kBrushingW, P::m018UnlockBrushingLists, {}},
    {SV::Magnification, S::Cube, kMagnificationW, {}, {}},
    {SV::DimensionArray, S::CubeDimsAfter, kDimensionArrayW, {}, {}},
    {SV::SeparationArray, S::CubeDimsAfter, kSeparationArrayW, {}, P::m033ClearSelectedCell},
    {SV::ZSpaceExploration, S::Cube, kZSpaceExplorationW, {}, {}},
    {SV::ZSpaceSliceArray, S::Cube, kZSpaceSliceArrayW, {}, {}},
    {SV::SingleSunflowerPlot, S::Cube, kSingleSunflowerPlotW, {}, P::m016ClearSelectedBins},
    {SV::DoubleSunflowerPlot, S::Cube, kDoubleSunflowerPlotW, {}, {}},
    {SV::SunflowerPlotMatrix, S::Cube, kSunflowerPlotMatrixW, {}, {}},
    {SV::SingleQuantilePlot, S::Cube, kSingleQuantilePlotW, {}, {}},
    {SV::QuantileSeparationArray, S::CubeDimsAfter, kQuantileSeparationArrayW, {}, {}},
    {SV::QuantileMeasureArray, S::Cube, kQuantileMeasureArrayW, {}, {}},
    {SV::QuantileScatterPlot, S::Cube, kQuantileScatterPlotW, {}, {}},
    {SV::ScatterScatterPlot, S::Cube, kScatterScatterPlotW, {}, {}},
}};

// ---- Start sequences, after the key, the text and the last-SV step. Start-up makes sure that
// every procedure entry is installed (requireSVProcedures).

constexpr SVStep call(SVProc p) { return {K::Call, 0, p}; }
// A show step carries only a window number; its procedure and variant stay at the defaults.
// Initialising the window is a separate call step, so a sequence can choose which of the two comes
// first.
constexpr SVStep show(int16_t w) { return {K::Show, w}; }
// For the matrix windows W23, W29, W39, W86 and W130, which a start leaves closed when their slot
// is flagged as hidden.
constexpr SVStep showUnlessHidden(int16_t w) { return {K::ShowUnlessHidden, w}; }
constexpr SVStep front(int16_t w) { return {K::Front, w}; }
// Restricts a step to one variant. A window's init and its show are wrapped separately, and both
// need the same variant, or a window would be initialised without being shown or the reverse.
constexpr SVStep only(SVStep s, V v) {
  s.variant = v;
  return s;
}
// These two carry neither window nor procedure. They are used as a pair around the showing and the
// first drawing of an array window, and one without the other would leave the start half marked.
constexpr SVStep kArrayStarting{K::ArrayStarting};
constexpr SVStep kArrayStarted{K::ArrayStarted};

// The variable lists are built after W3 is up and before W4 is initialised. The read-only check
// comes last, when all four windows stand.
constexpr SVStep kCreateCubeS[] = {
    call(P::m002InitForm140Buttons), show(140), call(P::m002StartUpForm001), show(1),
    call(P::m002SelectFirstVariable), call(P::m002InitForm003), show(3),
    call(P::m002BuildVariableNameArray), call(P::m002BuildVariableTypeArray),
    call(P::m002InitForm004), show(4), call(P::m002RepeatVariableTypeOff),
    call(P::m002CheckReadOnlyCube)};
constexpr SVStep kSelectCubeS[] = {
    call(P::m007InitForm079), show(79), call(P::m007StartUpForm013), show(13),
    call(P::m007InitForm009), show(9), call(P::m007InitForm010), show(10),
    call(P::m007InitForm008), show(8), call(P::m007InitForm058), show(58)};
// m023ClearGeneratedValues runs before any window is initialised. The focus step of W106 stands at
// the very end and not beside show(106), because W107 and W108 are still shown after it.
constexpr SVStep kFunctionsS[] = {
    call(P::m023ClearGeneratedValues), call(P::m023InitForm144), show(144),
    call(P::m023InitForm105), show(105), call(P::m023FocusForm105Dummy),
    call(P::m023InitForm106), show(106), call(P::m023InitForm107), show(107),
    call(P::m023InitForm108), show(108), call(P::m023FocusForm106Text)};
constexpr SVStep kSubsetsS[] = {
    call(P::m031EnableSubsetButtons), show(152), call(P::m031InitForm153), show(153),
    call(P::m012InitForm048), show(48), call(P::m031InitForm047), show(47),
    call(P::m031InitForm046), show(46), call(P::m008InitForm035), show(35)};
// The pair of array steps encloses only W190, the array window itself; the controls around it are
// initialised and shown before. W127 and W125 are set up by the Separation Array's own m033
// procedures, so a change to those reaches this SV too.
constexpr SVStep kSubsetArrayS[] = {
    call(P::m040InitForm187), show(187), call(P::m033InitForm127), show(127),
    call(P::m033InitForm125), show(125), call(P::m040InitForm189), show(189),
    kArrayStarting, show(190), call(P::m040InitForm190), kArrayStarted};
// Shows the order that most plot SVs follow: the small windows are initialised first and then
// shown, while the plot window comes last and is shown before its init runs. W24 is thus drawn
// when it is already on screen and the other windows are ready.
constexpr SVStep kSingleScatterPlotS[] = {
    call(P::m008InitForm023), showUnlessHidden(23), call(P::m017InitForm070), show(70),
    call(P::m008InitForm022), show(22), call(P::m008InitForm021), show(21),
    show(24), call(P::m008InitForm024)};
// With a free mode of 0 the sequence shows W29, W71, W28, W27, W26 and W25; with any other value
// it shows W29, W71, W34, W30 and W25. W29 is left out in both cases where its slot is flagged as
// hidden.
constexpr SVStep kDoubleScatterPlotS[] = {
    call(P::m010InitForm029), showUnlessHidden(29), call(P::m017InitForm071), show(71),
    only(call(P::m010InitForm028), V::Based), only(show(28), V::Based),
    only(call(P::m010InitForm027), V::Based), only(show(27), V::Based),
    only(call(P::m010InitForm026), V::Based), only(show(26), V::Based),
    only(call(P::m010InitForm034), V::Free), only(show(34), V::Free),
    only(call(P::m010InitForm030), V::Free), only(show(30), V::Free),
    show(25), call(P::m010InitForm025)};
// The cell is selected before any window is initialised, since the windows that follow describe
// the selected cell. The steps for both variants stand in one list, and each start runs just one
// of the two groups.
constexpr SVStep kScatterPlotArrayS[] = {
    call(P::m028SelectPlotArrayCell), call(P::m028InitForm130), showUnlessHidden(130),
    call(P::m028InitForm138), show(138),
    only(call(P::m028InitForm073), V::Free), only(show(73), V::Free),
    only(call(P::m028InitForm172), V::Free), only(show(172), V::Free),
    only(call(P::m028InitForm134), V::Based), only(show(134), V::Based),
    only(call(P::m028InitForm131), V::Based), only(show(131), V::Based),
    show(137), call(P::m028InitForm137)};
constexpr SVStep kScatterPlotMatrixS[] = {
    call(P::m011InitForm039), showUnlessHidden(39), call(P::m017InitForm072), show(72),
    call(P::m011InitForm036), show(36), show(38), call(P::m011InitForm038)};
// The value selection and the count come first, ahead of every window's init.
// m018CountDimensionValues opens the Separation Array's start as well.
constexpr SVStep kSeparationS[] = {
    call(P::m018SelectFirstValueButton), call(P::m018CountDimensionValues),
    call(P::m018InitForm076), show(76), call(P::m033InitForm127), show(127),
    call(P::m033InitForm125), show(125), call(P::m018InitForm032), show(32),
    call(P::m018InitForm147), show(147), show(66), call(P::m018InitForm066)};
// The partition values are prepared before the first window, and the dimension is refreshed
// between W195 and W196. W199, W197 and W198 are only shown: they have no init step in this
// sequence.
constexpr SVStep kPartitionDimensionsS[] = {
    call(P::m044PreparePartitionValues), call(P::m044InitForm195), show(195),
    call(P::m044RefreshPartitionDimension), call(P::m044InitForm196), show(196),
    show(199), show(197), show(198), call(P::m043InitForm142), show(142),
    call(P::m043InitForm141), show(141), show(200), call(P::m044InitForm200)};
// W206, W208, W209 and W210 are in this SV's layout but have no show step here.
// m043ChooseFirstDiagram has to precede W204's init, and the parts lists are built before W109
// appears.
constexpr SVStep kPartitionMeasuresS[] = {
    call(P::m043InitForm201), show(201), call(P::m043InitForm141), show(141),
    call(P::m043InitForm142), show(142), call(P::m043ChooseFirstDiagram),
    call(P::m043InitForm204), show(204), call(P::m043BuildAllPartsLists),
    show(109), call(P::m043InitForm109)};
// m018SetBrushSubsetMode runs first, ahead of every window. The last step follows the init of W90,
// so that what it sets on that window is not overwritten by the init.
constexpr SVStep kBrushingS[] = {
    call(P::m018SetBrushSubsetMode), call(P::m018InitForm124), show(124), show(60),
    call(P::m018InitForm060), call(P::m018InitForm099), show(99), call(P::m018InitForm098),
    show(98), show(90), call(P::m018InitForm090), call(P::m018DisableForm090Apply)};
constexpr SVStep kMagnificationS[] = {
    call(P::m019InitForm100), show(100), call(P::m019InitForm093), show(93),
    call(P::m019InitForm092), show(92), show(101), call(P::m019InitForm101)};
// The array cell is selected after the controls are up and before W171 is shown and drawn, so the
// first drawing already finds a selected cell. No array steps enclose W171, unlike W190 and W162.
constexpr SVStep kDimensionArrayS[] = {
    call(P::m034InitForm167), show(167), call(P::m033InitForm127), show(127),
    call(P::m033InitForm125), show(125), call(P::m034InitForm170), show(170),
    call(P::m034SelectDimensionArrayCell), show(171), call(P::m034InitForm171)};
// The dimension's values are counted before W15 is initialised. As in the Subset Array, the array
// steps enclose only the last window, here W162.
constexpr SVStep kSeparationArrayS[] = {
    call(P::m018CountDimensionValues), call(P::m033InitForm015), show(15),
    call(P::m033InitForm127), show(127), call(P::m033InitForm125), show(125),
    call(P::m033InitForm049), show(49), call(P::m033InitForm042), show(42),
    kArrayStarting, show(162), call(P::m033InitForm162), kArrayStarted};
// m024PrepareZSpace runs after the three windows W177 to W179 and before W118, W117 and W114. The
// closing front steps set the stacking: each raises its window above the earlier ones, so W177
// ends on top, over W118, W179 and W178.
constexpr SVStep kZSpaceExplorationS[] = {
    call(P::m024InitForm087), show(87), call(P::m024InitForm177), show(177),
    call(P::m024InitForm178), show(178), call(P::m024InitForm179), show(179),
    call(P::m024PrepareZSpace), show(118), call(P::m024InitForm118), call(P::m024InitForm117),
    show(117), show(114), call(P::m024InitForm114),
    front(178), front(179), front(118), front(177)};
// Here m024PrepareZSpace comes first of all, as every window that follows belongs to the slices.
constexpr SVStep kZSpaceSliceArrayS[] = {
    call(P::m024PrepareZSpace), call(P::m036InitForm168), show(168), call(P::m036InitForm175),
    show(175), call(P::m036InitForm176), show(176), call(P::m036InitForm173), show(173),
    show(64), call(P::m036InitForm064)};
constexpr SVStep kSingleSunflowerPlotS[] = {
    call(P::m008InitForm023), showUnlessHidden(23), call(P::m017InitForm085), show(85),
    call(P::m008InitForm123), show(123), call(P::m008InitForm122), show(122),
    show(84), call(P::m016InitForm084)};
// Differs from the Double Scatter Plot's sequence only in W94 for W71 and in the plot window, W89
// for W25. The windows between are the same ones with the same m010 procedures, so a change to
// those inits affects both SVs.
constexpr SVStep kDoubleSunflowerPlotS[] = {
    call(P::m010InitForm029), showUnlessHidden(29), call(P::m017InitForm094), show(94),
    only(call(P::m010InitForm028), V::Based), only(show(28), V::Based),
    only(call(P::m010InitForm027), V::Based), only(show(27), V::Based),
    only(call(P::m010InitForm026), V::Based), only(show(26), V::Based),
    only(call(P::m010InitForm034), V::Free), only(show(34), V::Free),
    only(call(P::m010InitForm030), V::Free), only(show(30), V::Free),
    show(89), call(P::m020InitForm089)};
constexpr SVStep kSunflowerPlotMatrixS[] = {
    call(P::m020InitForm086), showUnlessHidden(86), call(P::m017InitForm095), show(95),
    call(P::m020InitForm081), show(81), show(82), call(P::m020InitForm082)};
// The bar markers are drawn last, once both W68 and W67 have been initialised; the dock list keeps
// them last for the same reason.
constexpr SVStep kSingleQuantilePlotS[] = {
    call(P::m017InitForm063), show(63), call(P::m014InitForm065), show(65),
    show(68), call(P::m014InitForm068), show(67), call(P::m014InitForm067),
    call(P::m014ShowBarMarkersIfIntervals)};
// m037StartBoxPlots follows the init of the plot window W174. The Multi-Measure Array ends in the
// same way after W181.
constexpr SVStep kQuantileSeparationArrayS[] = {
    call(P::m015InitForm017), show(17), call(P::m014InitForm065), show(65),
    call(P::m017InitForm148), show(148), call(P::m017InitForm069), show(69),
    show(174), call(P::m015InitForm174), call(P::m037StartBoxPlots)};
constexpr SVStep kQuantileMeasureArrayS[] = {
    call(P::m015InitForm169), show(169), call(P::m015InitForm113), show(113),
    show(181), call(P::m015InitForm181), call(P::m037StartBoxPlots)};
// Here W23 and W29 stand in role slots whose hidden flags nothing sets: they are always shown.
constexpr SVStep kQuantileScatterPlotS[] = {
    call(P::m038InitForm183), show(183), call(P::m008InitForm022), show(22),
    call(P::m008InitForm021), show(21), call(P::m008InitForm023), show(23),
    show(194), call(P::m038InitForm194)};
constexpr SVStep kScatterScatterPlotS[] = {
    call(P::m041InitForm191), show(191), call(P::m008InitForm021), show(21),
    call(P::m008InitForm022), show(22), call(P::m041InitForm192), show(192),
    call(P::m010InitForm029), show(29), show(193), call(P::m041InitForm193)};

// Each row joins an SV to its start sequence. The name and the text are data, not code: renaming a
// procedure elsewhere doesn't change them. Only the two Z-space SVs fill the procedure place
// before the sequence, with m024SetZMeasures, which is kept apart from the m024PrepareZSpace call
// inside their steps.
constexpr std::array<SVStartTable, 26> kStarts = {{
    {SV::CreateCube, "m003StartCreateCubeSV", "Create Cube SV", S::None, false, false, {},
     kCreateCubeS},
    {SV::SelectCube, "m003StartSelectCubeSV", "Select Cube SV", S::None, false, true, {},
     kSelectCubeS},
    {SV::Functions, "m003StartFunctionsSV", "Functions SV", S::Cube, false, false, {}, kFunctionsS},
    {SV::Subsets, "m003StartSubsetsSV", "Subsets SV", S::Cube, false, false, {}, kSubsetsS},
    {SV::SubsetArray, "m003StartSubsetArraySV", "Subset Array SV", S::Cube, false, false, {},
     kSubsetArrayS},
    {SV::SingleScatterPlot, "m003StartSingleScatterPlotSV", "Single Scatter Plot SV", S::Cube, true,
     false, {}, kSingleScatterPlotS},
    {SV::DoubleScatterPlot, "m003StartDoubleScatterPlotSV", "Double Scatter Plot SV", S::Cube, true,
     false, {}, kDoubleScatterPlotS},
    {SV::ScatterPlotArray, "m003StartScatterPlotArraySV", "Scatter Plot Array", S::Cube, false,
     false, {}, kScatterPlotArrayS},
    {SV::ScatterPlotMatrix, "m003StartScatterPlotMatrixSV", "Scatter Plot Matrix SV", S::Cube, true,
     false, {}, kScatterPlotMatrixS},
    {SV::Separation, "m003StartSeparationSV", "Scatter Plot Separation SV", S::CubeDimsAfter, true,
     false, {}, kSeparationS},
    {SV::PartitionDimensions, "m003StartPartitionDimensionsSV", "Partition Dimensions SV",
     S::CubeDimsBefore, false, false, {}, kPartitionDimensionsS},
    {SV::PartitionMeasures, "m003StartPartitionMeasuresSV", "Partition Measures SV", S::Cube, false,
     false, {}, kPartitionMeasuresS},
    {SV::Brushing, "m003StartBrushingSV", "Scatter Plot Brushing SV", S::Cube, false, false, {},
     kBrushingS},
    {SV::Magnification, "m003StartMagnificationSV", "Magnify Scatter Plot SV", S::Cube, true, false,
     {}, kMagnificationS},
    {SV::DimensionArray, "m003StartDimensionArraySV", "Dimension Array SV", S::CubeDimsAfter, false,
     false, {}, kDimensionArrayS},
    {SV::SeparationArray, "m003StartSeparationArraySV", "Separation Array SV", S::CubeDimsAfter,
     false, false, {}, kSeparationArrayS},
    {SV::ZSpaceExploration, "m003StartZSpaceExplorationSV", "Z-Space Exploration SV", S::Cube, true,
     false, P::m024SetZMeasures, kZSpaceExplorationS},
    {SV::ZSpaceSliceArray, "m003StartZSpaceSliceArraySV", "ZSpace Slices SV", S::Cube, false, false,
     P::m024SetZMeasures, kZSpaceSliceArrayS},
    {SV::SingleSunflowerPlot, "m003StartSingleSunflowerPlotSV", "Single Sunflower Plot SV", S::Cube,
     true, false, {}, kSingleSunflowerPlotS},
    {SV::DoubleSunflowerPlot, "m003StartDoubleSunflowerPlotSV", "Double Sunflower Plot SV", S::Cube,
     true, false, {}, kDoubleSunflowerPlotS},
    {SV::SunflowerPlotMatrix, "m003StartSunflowerPlotMatrixSV", "Sunflower Plot Matrix SV", S::Cube,
     true, false, {}, kSunflowerPlotMatrixS},
    {SV::SingleQuantilePlot, "m003StartSingleQuantilePlotSV", "Single Quantile Plot  SV", S::Cube,
     false, false, {}, kSingleQuantilePlotS},
    {SV::QuantileSeparationArray, "m003StartQuantileSeparationArraySV", "Quantile Plot Array SV",
     S::CubeDimsAfter, false, false, {}, kQuantileSeparationArrayS},
    {SV::QuantileMeasureArray, "m003StartQuantileMeasureArraySV", "Multi-Measure Array SV", S::Cube,
     false, false, {}, kQuantileMeasureArrayS},
    {SV::QuantileScatterPlot, "m003StartQuantileScatterPlotSV", "Quantile-Scatter Plot SV", S::Cube,
     false, false, {}, kQuantileScatterPlotS},
    {SV::ScatterScatterPlot, "m003StartScatterScatterPlotSV", "Scatter-Scatter Plot SV", S::Cube,
     false, false, {}, kScatterScatterPlotS},
}};

// ---- Dock: what is shown, redrawn and fronted once the windows are back at their defaults.

constexpr SVStep kDockSelectCubeAlways[] = {front(10), front(8)};
// Where docking needs no window shown again, the list is just the init of the plot window, the
// same procedure that draws it in the start. The lists for W66, W200, W90, W101, W171, W162, W114,
// W64, W174 and W181 follow this form.
constexpr SVStep kDockSubsetArray[] = {call(P::m040InitForm190)};
// Uses a plain show for W23, where the start uses showUnlessHidden: docking brings the matrix
// window back even if its slot is flagged as hidden. W29, W130, W39 and W86 are treated alike
// below. The plot window is redrawn and then fronted, so it ends above the windows shown before
// it.
constexpr SVStep kDockSingleScatterPlot[] = {show(23), show(21), show(22),
                                             call(P::m008InitForm024), front(24)};
// A free mode of 0 shows W29, W26, W27 and W28, any other value W29, W30 and W34; W25 is redrawn
// and fronted in both cases.
constexpr SVStep kDockDoubleScatterPlot[] = {
    show(29), only(show(30), V::Free), only(show(34), V::Free), only(show(26), V::Based),
    only(show(27), V::Based), only(show(28), V::Based), call(P::m010InitForm025), front(25)};
constexpr SVStep kDockScatterPlotArray[] = {
    show(130), only(show(172), V::Free), only(show(73), V::Free), only(show(131), V::Based),
    only(show(134), V::Based), call(P::m028InitForm137), front(137)};
constexpr SVStep kDockScatterPlotMatrix[] = {show(36), show(39), call(P::m011InitForm038),
                                             front(38)};
constexpr SVStep kDockSeparation[] = {call(P::m018InitForm066)};
constexpr SVStep kDockPartitionDimensions[] = {call(P::m044InitForm200)};
constexpr SVStep kDockBrushing[] = {call(P::m018InitForm090)};
constexpr SVStep kDockMagnification[] = {call(P::m019InitForm101)};
constexpr SVStep kDockDimensionArray[] = {call(P::m034InitForm171)};
constexpr SVStep kDockSeparationArray[] = {call(P::m033InitForm162)};
constexpr SVStep kDockZSpaceExploration[] = {call(P::m024InitForm114)};
constexpr SVStep kDockZSpaceSliceArray[] = {call(P::m036InitForm064)};
// W23 appears here and in the Single Scatter Plot's list, but the redraw and the front step name
// W84, the plot window of this SV.
constexpr SVStep kDockSingleSunflowerPlot[] = {show(122), show(123), show(23),
                                               call(P::m016InitForm084), front(84)};
constexpr SVStep kDockDoubleSunflowerPlot[] = {
    show(29), only(show(30), V::Free), only(show(34), V::Free), only(show(26), V::Based),
    only(show(27), V::Based), only(show(28), V::Based), call(P::m020InitForm089), front(89)};
constexpr SVStep kDockSunflowerPlotMatrix[] = {show(86), show(81), call(P::m020InitForm082),
                                               front(82)};
// Redraws W67 and W68 in the opposite order to the start, which does no harm to the markers as
// long as they follow both.
constexpr SVStep kDockSingleQuantilePlot[] = {call(P::m014InitForm067), call(P::m014InitForm068),
                                              call(P::m014ShowBarMarkersIfIntervals)};
constexpr SVStep kDockQuantileSeparationArray[] = {call(P::m015InitForm174)};
constexpr SVStep kDockQuantileMeasureArray[] = {call(P::m015InitForm181)};

// Each row has two lists. Only the Select Cube SV uses the first, and the others that need steps
// use the second. An SV with both lists empty, such as Functions, still has its row, so a lookup
// tells "nothing to do" from an SV that is not in the table.
constexpr std::array<SVDockTable, 26> kDocks = {{
    {SV::CreateCube, {}, {}},
    {SV::SelectCube, kDockSelectCubeAlways, {}},
    {SV::Functions, {}, {}},
    {SV::Subsets, {}, {}},
    {SV::SubsetArray, {}, kDockSubsetArray},
    {SV::SingleScatterPlot, {}, kDockSingleScatterPlot},
    {SV::DoubleScatterPlot, {}, kDockDoubleScatterPlot},
    {SV::ScatterPlotArray, {}, kDockScatterPlotArray},
    {SV::ScatterPlotMatrix, {}, kDockScatterPlotMatrix},
    {SV::Separation, {}, kDockSeparation},
    {SV::PartitionDimensions, {}, kDockPartitionDimensions},
    {SV::PartitionMeasures, {}, {}},
    {SV::Brushing, {}, kDockBrushing},
    {SV::Magnification, {}, kDockMagnification},
    {SV::DimensionArray, {}, kDockDimensionArray},
    {SV::SeparationArray, {}, kDockSeparationArray},
    {SV::ZSpaceExploration, {}, kDockZSpaceExploration},
    {SV::ZSpaceSliceArray, {}, kDockZSpaceSliceArray},
    {SV::SingleSunflowerPlot, {}, kDockSingleSunflowerPlot},
    {SV::DoubleSunflowerPlot, {}, kDockDoubleSunflowerPlot},
    {SV::SunflowerPlotMatrix, {}, kDockSunflowerPlotMatrix},
    {SV::SingleQuantilePlot, {}, kDockSingleQuantilePlot},
    {SV::QuantileSeparationArray, {}, kDockQuantileSeparationArray},
    {SV::QuantileMeasureArray, {}, kDockQuantileMeasureArray},
    {SV::QuantileScatterPlot, {}, {}},
    {SV::ScatterScatterPlot, {}, {}},
}};

// Checked while compiling, because the array size alone would not catch a gap: an std::array of 26
// with one initialiser too few still compiles and fills the rest with default rows. A new SV needs
// a row in all three tables and the sizes raised with it.
static_assert(hasOneRowPerSV(kSVLayoutTables));
static_assert(hasOneRowPerSV(kStarts));
static_assert(hasOneRowPerSV(kDocks));

// Any stored value outside 0 to 5 becomes 5, including a negative one: 3 stays 3, 6 gives 5, and
// -1 gives 5 and not 0. The result can thus be used as an option number without a further range
// check.
int16_t clampedOption(int16_t stored) { return stored >= 0 && stored <= 5 ? stored : int16_t(5); }

}  // namespace

// The three spans refer to constant tables with static storage, so a caller may keep them, and
// pointers into them, for as long as the program runs.
std::span<const SVLayoutTable> svLayoutTables() { return kSVLayoutTables; }
std::span<const SVStartTable> svStartTables() { return kStarts; }
std::span<const SVDockTable> svDockTables() { return kDocks; }

// The lookups go by the SV value and not by row position, so the order of rows in the tables is
// free.
const SVLayoutTable* findSVLayoutTable(SV sv) { return findSVRow(kSVLayoutTables, sv); }
const SVStartTable* findSVStartTable(SV sv) { return findSVRow(kStarts, sv); }
const SVDockTable* findSVDockTable(SV sv) { return findSVRow(kDocks, sv); }

// The single rule for what a variant means: 0 is based and any other value is free, so both 1 and
// -1 choose the free steps. Any applies in either mode, and exactly one of Based and Free applies
// for a given value.
bool freeModeVariantChosen(FreeModeVariant variant, int16_t freeMode) {
  switch (variant) {
    case FreeModeVariant::Any:
      return true;
    case FreeModeVariant::Based:
      return freeMode == 0;
    case FreeModeVariant::Free:
      return freeMode != 0;
  }
  // Reached only by a value outside the three enumerators; such a step counts as applying. The
  // switch has no default, so a compiler can warn when a new variant is left out.
  return true;
}

// Both options share one range, 0 to 5, and one fallback. They have separate functions so that a
// caller names the option it reads, and one range can change without the other.
int16_t clampedBarWidthOption(int16_t stored) { return clampedOption(stored); }
int16_t clampedSunflowerBinSizeOption(int16_t stored) { return clampedOption(stored); }
