#pragma once

#include <span>

// What the subset windows share: the subset list grid, the message bar colours, the evaluation
// of a subset under the Processing window, and the seams to the windows of other subsystems.

#include <cstdint>
#include <string>

#include "shell/ui/window_parts.h"

class ListGrid;
class Panel3D;
class PushButton;
class Form;

// Fills the list with every subset, five columns; selects no row.
void m031BuildSubsetList(ListGrid& list);
// Makes row subset - 1 the current, selected row with the list's click handler kept quiet.
void markSubsetRow(ListGrid& list, int16_t subset);


// Operation 11 for one subset, unseen; raises OperationAbandoned (shell/ui/error_reporter.h) when
// it failed, already reported, or was cancelled.
void m013BuildRecordNoArray(int16_t subset);
// The per-value counts of the active subset made again from its own records (operation 21 in the
// visible Processing window, which writes them into the cube). Every change of the active subset
// ends with it, whatever list the last drawing left: the value lists of every SV count from them.
void m031CountActiveSubsetValues();
// Installs the evaluation above as the store's evaluation and registers the Subsets SV's
// procedures (start-up).
void installSubsetWindows();
// The Subsets SV's procedures, by the names its tables give them (installSubsetWindows runs it).
void registerSubsetsSVProcedures();
// After a deletion: W153 refreshed, the whole cube written, W152 and W48 set again.
void m031AfterSubsetDeleted();


// The seam to the record data window W48 (the subset windows' own). Unset, nothing happens.
extern void (*gInitForm048Procedure)();
// Light a button while its action runs (white), grey again afterwards.
constexpr int32_t kButtonBusyColour = 0xFFFFFF;
constexpr int32_t kButtonIdleColour = 0xE0E0E0;

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installSubsetWindows() adds.
std::span<const WindowCatalogueRow> subsetWindowRows();
