#pragma once
// The control file <settings folder>/66/ControlFile.QDX and its one record, gControl. The record
// is read once at start-up; from then on the copy in memory is the only truth. Whoever changes a
// stored setting changes gControl and calls writeControlRecord(), which writes the whole record
// at byte 1 of the open file. The file stays open from start-up to shutdown.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/control_record.h"

class RecordReader;

extern ControlRecord gControl;
extern std::string gControlFilePath;  // set by m001OpenControlFile
extern int16_t gFirstRun;  // 1 when m001OpenControlFile had to create the record, else 0

// Opens the control file and reads gControl, or creates the record with its defaults (also for a
// file that is too short to hold the record: a damaged file counts as a first run). Never
// raises: on failure it sets gErrorOccurred to 1 and records the error (gErrorAction,
// gErrorDescription, gErrorNumber, gErrorSource) for start-up to show.
void m001OpenControlFile();

// Writes the whole of gControl at byte 1 of the open control file. The file is never shortened:
// a longer old tail stays behind the record, unread. No open file raises 52; a failing write
// raises its file error.
void writeControlRecord();

// Shutdown: closes the control file (gControl stays in memory).
void closeControlFile();
bool controlFileIsOpen();

// The screen's size in twips, from which a new record takes its main window size (three
// quarters of it). This library sees no windowing system: start-up sets it from the screen
// before m001OpenControlFile. Unset, a 1920 by 1080 screen at 15 twips per pixel is assumed.
void setScreenSizeForNewControlRecord(float widthTwips, float heightTwips);

// gControl set to a new record's values: signature, version 3.3.66, today's stamps, the SV
// ("SingleScatterPlot" when the sample cube is in the My Cubes folder, else "CreateCube"),
// the main window, the folders, every slot zero and then the default layouts of all SVs.
void setNewControlRecord();
// What writes the default layouts of all SVs into gControl's window slots (m003SetAllDefaultLayouts
// of the workspaces, which set it here at start-up). Unset, a new record's slots stay zero.
extern void (*gSetDefaultLayouts)();

// The record's bytes on disk, and back. The reader raises DamagedRecordError when bytes are
// missing; rectangle values that are not finite numbers come back as 0, the value of a slot
// that was never written, so that no window is moved to an impossible place.
std::vector<uint8_t> encodeControlRecord(const ControlRecord& record);
void readControlRecord(RecordReader& reader, ControlRecord& record);

// The record's folders and paths are full ones. One that is not (an earlier build stored a
// command line's "./Mine.CUBE" as it was typed) would name another file from every other working
// folder: it is blanked in `record`, as if never stored. Returns the cube path so blanked, for
// start-up to say why that cube did not open; "" when the cube path was full or blank.
std::string forgetRelativeControlPaths(ControlRecord& record);

// The SV key to start from a stored key: trimmed, and "SelectCube" when it is not one of the
// catalogue's keys (compared whole and case-sensitively).
std::string knownSVKeyOrSelectCube(std::string_view storedKey,
                                   std::span<const std::string> catalogueKeys);
