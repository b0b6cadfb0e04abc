#pragma once
// What each of the 26 SVs does with its windows, as data: where every window is stored when the
// SV closes and placed when it starts (the layout table), the order of init procedures and shows
// of its start, and what a Dock shows and redraws. The window code in workspaces/ui runs these
// tables; procedures of other subsystems are typed entries here (SVProc, sv_procedures.h) that
// their subsystems install, so a subsystem plugs its procedures in without touching a table.

#include <cstdint>
#include <span>
#include <string_view>

#include "workspaces/sv_procedures.h"
#include "shell/sv_catalogue.h"

// Which fields of a window slot a window stores and is placed from.
enum class SlotFields : uint8_t {
  LeftTop,  // SV Managers, fixed-border windows: their designed size stays
  All,      // Left, Top, Width and Height: the resizable windows
};

// What the SV's close does with a window.
enum class CloseRule : uint8_t {
  Store,           // store the rectangle, then close
  StoreIfVisible,  // store only while visible, close in any case
  MatrixWindow,    // store while visible; closed with gUnloadAllowed 1, as its close box hides it
  HideIfVisible,   // W112: while visible store and hide; never closed by an SV close
  SelectedRecord,  // W35 in the plot SVs: its own close procedure stores slot 35 while visible
  NotStored,       // closed, nothing stored (W140, whose place is a constant)
};

// Placement of a window at the SV's start.
enum class ApplyRule : uint8_t {
  FromSlot,
  CreateCubeCorner,  // W140 at Left 120, Top 120 whatever its slot holds
  NotPlaced,         // closed by the SV but never placed by it (W35 in Z-Space Exploration)
};

// The Based/Free measure choice (free mode 0 / anything else) that a row depends on.
enum class FreeModeVariant : uint8_t { Any, Based, Free };

struct SVWindowSlot {
  int16_t window;   // window number, 1..214
  int16_t slot;     // its slot in this SV: the window number or a role slot 401..456
  SlotFields fields;
  CloseRule close = CloseRule::Store;
  FreeModeVariant variant = FreeModeVariant::Any;  // placed only for this choice
  ApplyRule apply = ApplyRule::FromSlot;
  // For SelectedRecord the window's own close procedure, otherwise a step run right after the
  // window's close step (the divider diagrams' saves).
  SVProc procedure = SVProc::None;
};

// Refusals a start (and the matching close) tests before it touches the SV's windows.
enum class SVChecks : uint8_t {
  None,            // Create Cube, Select Cube
  Cube,            // W61 when no cube is open
  CubeDimsAfter,   // W61; W12 for a cube without dimensions, after the windows are placed
  CubeDimsBefore,  // W61; W12 before anything is placed (the close tests W12 itself)
};

struct SVLayoutTable {
  SV sv;
  SVChecks checks;
  std::span<const SVWindowSlot> windows;  // in placing order, the SV Manager first
  SVProc beforeClose;  // step before any window step, or None
  SVProc afterClose;   // step after the last window step, or None
};

// One step of a start or of a Dock.
enum class SVStepKind : uint8_t {
  Call,              // an installed procedure
  Show,              // show the window (not modal)
  ShowUnlessHidden,  // show it only while its own hidden flag is 0
  Front,             // bring the window to the front
  ArrayStarting,     // gArrayWindowStarting := 1
  ArrayStarted,      // gArrayWindowStarting := 0
};

struct SVStep {
  SVStepKind kind;
  int16_t window = 0;
  SVProc procedure = SVProc::None;
  FreeModeVariant variant = FreeModeVariant::Any;
};

struct SVStartTable {
  SV sv;
  std::string_view procedureName;  // stored in gCurrentProcName on entry
  std::string_view svText;         // gCurrentSVText
  SVChecks checks;
  bool writesLastSV;     // stores the key in CubeHeaderRecord.LastSVName and rewrites the header
  bool keyBeforeLayout;  // the key and text are set before the layout step (Select Cube)
  SVProc beforeKey;  // step after the layout step, before the key is set, or None
  std::span<const SVStep> steps;  // after the key, text and last-SV step
};

struct SVDockTable {
  SV sv;
  std::span<const SVStep> always;   // whether or not a cube is open
  std::span<const SVStep> withCube;  // side windows shown, redraws, the front window
};

// The 26 SVs in dispatch order (the order of the main window's start dispatcher).
std::span<const SVLayoutTable> svLayoutTables();
std::span<const SVStartTable> svStartTables();
std::span<const SVDockTable> svDockTables();
// By SV; nullptr for SV::None. Each table has one row for every other SV.
const SVLayoutTable* findSVLayoutTable(SV sv);
const SVStartTable* findSVStartTable(SV sv);
const SVDockTable* findSVDockTable(SV sv);

// Whether a row of the variant applies under the Based/Free choice (0 Based, anything else Free).
bool freeModeVariantChosen(FreeModeVariant variant, int16_t freeMode);

// The place of the Create Cube SV Manager, fixed whatever its slot holds.
constexpr float kCreateCubeManagerLeft = 120;  // twips
constexpr float kCreateCubeManagerTop = 120;   // twips
// Where the W61 and W12 notices stand.
constexpr int kNoticeLeft = 240;  // twips
constexpr int kNoticeTop = 240;   // twips
constexpr int kLastSVNameLength = 50;

// The histogram bar width and sunflower bin size choices (0..5) as stored in the cube header: a
// damaged or foreign header can hold any number, so the value is brought into range before it
// indexes the width and size tables; out of range it takes the default, the widest choice.
int16_t clampedBarWidthOption(int16_t stored);
int16_t clampedSunflowerBinSizeOption(int16_t stored);
