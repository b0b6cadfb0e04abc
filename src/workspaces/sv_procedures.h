#pragma once
// The procedures that the SV tables name (init procedures of windows, redraws, the extra steps of
// a start or close) and that a window of one subsystem runs in another's: a typed entry each. The
// subsystem that owns a procedure installs it from the install routine of its windows, which
// start-up calls (installScatterWindows, installSubsetWindows, ...); start-up then refuses to go on
// while an entry is not installed (requireSVProcedures), so a step cannot vanish unnoticed. Tests
// install only what they need, or stand-ins, and a call of an entry not installed does nothing.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// clang-format off
#define MORVANE_SV_PROCEDURES(X) \
  X(m002BuildVariableNameArray) X(m002BuildVariableTypeArray) X(m002CheckReadOnlyCube) \
  X(m002InitForm003) X(m002InitForm004) X(m002InitForm140Buttons) X(m002RepeatVariableTypeOff) \
  X(m002SelectFirstVariable) X(m002StartUpForm001) \
  X(m007InitForm008) X(m007InitForm009) X(m007InitForm010) X(m007InitForm058) X(m007InitForm074) \
  X(m007InitForm079) X(m007StartUpForm013) \
  X(m008HideForm035) X(m008InitForm021) X(m008InitForm022) X(m008InitForm023) X(m008InitForm024) \
  X(m008InitForm035) X(m008InitForm122) X(m008InitForm123) \
  X(m010HideForm035) X(m010InitForm025) X(m010InitForm026) X(m010InitForm027) X(m010InitForm028) \
  X(m010InitForm029) X(m010InitForm030) X(m010InitForm034) \
  X(m011InitForm036) X(m011InitForm038) X(m011InitForm039) X(m011ShowBlueBox) X(m011ShowRedBox) \
  X(m012InitForm048) \
  X(m014InitForm018) X(m014InitForm065) X(m014InitForm067) X(m014InitForm068) X(m014OpenForm018) \
  X(m014ShowBarMarkersIfIntervals) \
  X(m015InitForm017) X(m015InitForm113) X(m015InitForm169) X(m015InitForm174) X(m015InitForm181) \
  X(m016ClearSelectedBins) X(m016InitForm077) X(m016InitForm080) X(m016InitForm084) \
  X(m016InitForm121) \
  X(m017InitForm063) X(m017InitForm069) X(m017InitForm070) X(m017InitForm071) X(m017InitForm072) \
  X(m017InitForm085) X(m017InitForm094) X(m017InitForm095) X(m017InitForm148) \
  X(m018ClickValuesList) X(m018CountDimensionValues) X(m018DisableForm090Apply) \
  X(m018InitForm019) X(m018InitForm031) X(m018InitForm032) X(m018InitForm054) X(m018InitForm060) \
  X(m018InitForm066) X(m018InitForm076) X(m018InitForm078) X(m018InitForm090) X(m018InitForm096) \
  X(m018InitForm097) X(m018InitForm098) X(m018InitForm099) X(m018InitForm102) X(m018InitForm124) \
  X(m018InitForm147) X(m018InitForm150) X(m018OpenForm054) X(m018PlotValuesButton) \
  X(m018SelectFirstValueButton) X(m018SetBrushSubsetMode) X(m018UnlockBrushingLists) \
  X(m019InitForm092) X(m019InitForm093) X(m019InitForm100) X(m019InitForm101) X(m019InitForm166) \
  X(m020InitForm081) X(m020InitForm082) X(m020InitForm086) X(m020InitForm089) \
  X(m020ResizeForm082) X(m020ResizeForm089) X(m020ShowBlueBox) X(m020ShowRedBox) \
  X(m023BringForm107ToFront) X(m023ClearGeneratedValues) X(m023DisableForm144Transformations) \
  X(m023EnableForm105Remove) X(m023FocusForm105Dummy) X(m023FocusForm106Text) X(m023InitForm105) \
  X(m023InitForm106) X(m023InitForm107) X(m023InitForm108) X(m023InitForm144) X(m023OpenForm145) \
  X(m023ResetForm108Caption) X(m023SelectForm105Measure) X(m023ShowForm105Added) \
  X(m024Disable3DButtons) X(m024InitForm087) X(m024InitForm112) X(m024InitForm114) \
  X(m024InitForm117) X(m024InitForm118) X(m024InitForm126) X(m024InitForm177) X(m024InitForm178) \
  X(m024InitForm179) X(m024PrepareZSpace) X(m024SetZMeasures) \
  X(m028InitForm073) X(m028InitForm130) X(m028InitForm131) X(m028InitForm134) X(m028InitForm137) \
  X(m028InitForm138) X(m028InitForm172) X(m028LocateSelectedCell) X(m028RefreshFreeArray) \
  X(m028SelectPlotArrayCell) X(m028ShowVioletBox) \
  X(m031CountActiveSubsetValues) X(m031EnableSubsetButtons) X(m031InitForm046) X(m031InitForm047) X(m031InitForm153) \
  X(m031HideSubsetWindows) X(m031InitForm158) X(m031InitForm159) \
  X(m031ShowSubsetWindowsAfterSVStart) X(m031UnlockForm159List) \
  X(m033ClearSelectedCell) X(m033InitForm015) X(m033InitForm042) X(m033InitForm049) \
  X(m033InitForm125) X(m033InitForm127) X(m033InitForm162) \
  X(m034InitForm167) X(m034InitForm170) X(m034InitForm171) X(m034SelectDimensionArrayCell) \
  X(m036InitForm064) X(m036InitForm168) X(m036InitForm173) X(m036InitForm175) X(m036InitForm176) \
  X(m037InitForm205) X(m037ResetSelectedCell) X(m037ShowBoxPlots) X(m037ShowNameBox174) \
  X(m037ShowNameBox181) X(m037StartBoxPlots) \
  X(m038InitForm183) X(m038InitForm194) \
  X(m040InitForm187) X(m040InitForm189) X(m040InitForm190) \
  X(m041InitForm191) X(m041InitForm192) X(m041InitForm193) \
  X(m043BuildAllPartsLists) X(m043ChooseFirstDiagram) X(m043InitForm109) X(m043InitForm141) \
  X(m043InitForm142) X(m043InitForm201) X(m043InitForm204) \
  X(m044InitForm195) X(m044InitForm196) X(m044InitForm200) X(m044PreparePartitionValues) \
  X(m044RefreshPartitionDimension) \
  X(m045DrawRings) X(m045InitForm209) X(m045SaveDiagram) \
  X(m046DrawDividers) X(m046InitForm206) X(m046SaveDiagram) \
  X(m047DrawSectors) X(m047InitForm210) X(m047SaveDiagram) \
  X(m048DrawBands) X(m048InitForm208) X(m048SaveDiagram)
// clang-format on

enum class SVProc : uint16_t {
  None,  // no step
#define MORVANE_SV_PROCEDURE_ENUM(name) name,
  MORVANE_SV_PROCEDURES(MORVANE_SV_PROCEDURE_ENUM)
#undef MORVANE_SV_PROCEDURE_ENUM
  Count
};

using SVProcedure = std::function<void()>;

// Installs (or replaces) the procedure of an entry; an empty function removes it.
void installSVProcedure(SVProc entry, SVProcedure procedure);
bool svProcedureInstalled(SVProc entry);
// Runs the procedure of the entry; returns false, doing nothing, when none is installed (and for
// SVProc::None). Errors of the procedure rise to the caller.
bool runSVProcedure(SVProc entry);
// Forgets every installation (tests).
void clearSVProcedures();
// The procedure's own name, for messages and logs.
std::string_view svProcedureName(SVProc entry);
// The entries nobody installed, in enum order.
std::vector<SVProc> missingSVProcedures();
// Throws std::logic_error naming every entry not installed: start-up calls it after the installs.
void requireSVProcedures();
