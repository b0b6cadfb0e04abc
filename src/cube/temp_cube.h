#pragma once
// A cube file that can be read but not written is never worked on in place: it is copied into
// the "Temp" folder of the settings and the copy is opened as the cube. Before the program lets
// go of the copy (closing, Create Cube, another cube, Deselect) the user saves it as a new cube
// file or dismisses the changes.

#include <cstdint>
#include <string>

#include "cube/cube_header_record.h"

class RecordFile;

// Copies the read-only cube `cubePath` (open in `file` as `cubeFile`, the file behind its links,
// header as read from it) into the temporary folder, under the name of the path chosen, and opens
// the copy in `file`; a change cut off in the cube is undone in the copy from `cubeFile`'s
// journal. `message` holds on entry why the cube cannot be written (m007OpenCubeFile's), else
// " No Write Access--Opened as Read-Only" is meant. Status -1 with that message and `cubePath` the
// copy's path; status 1 with "Your copy of Morvane is too old to read this cube."
// for a release that no Morvane wrote. `readOnlyPath` and `readOnlyFolder` receive the read-only
// cube and its folder as chosen, which become the read-only state once the copy has been read.
void m007CreateTempCube(std::string& cubePath, const std::string& cubeFile, RecordFile& file,
                        const CubeHeaderRecord& header, int16_t& status, std::string& message,
                        std::string& readOnlyPath, std::string& readOnlyFolder);

// The read-only check: with a copy open, asks the user (W111) to save or dismiss it. Dismissed,
// the copy is closed and deleted and no cube is open. The caller's action goes on either way.
void m007ProcessTempCube();
// Shows W111 modally and gives the answer: 2 saved through W83, anything else dismissed. The
// windows set it; unset, the changes are dismissed.
extern int16_t (*gAskSaveReadOnlyCube)();

// Writes gCube whole into `newPath` (atomically), makes it the open cube file and deletes the
// copy `cubePath`, which then names the new file. A copy that has vanished meanwhile is no
// error: the cube in memory is what is saved.
void m007SaveTempCube(std::string& cubePath, const std::string& newPath);
// W83's Create: m007SaveTempCube to gOutputFilePath, then the new file is the current cube
// (folder, paths, control record) and the read-only state is over.
void saveReadOnlyCubeAsNewFile();
