#pragma once
// The open cube: which file is current, opening and loading it, closing it.

#include <cstdint>
#include <string>

extern std::string gCubeFolder;        // folder of the cube the user chose, trailing "/"; "" = none
extern std::string gCubeFilePath;      // full path of that cube; "" = none
extern int16_t gCubeFileNumber;        // the open cube file, 0 when none
extern std::string gOpenCubeFilePath;  // the file actually open (a read-only cube's copy)
extern std::string gReadOnlyCubePath;  // the read-only cube behind a temporary copy, else ""
extern std::string gReadOnlyCubeFolder;
extern int16_t gNoCubeOpen;            // 1 when no cube is open

// Placeholders until the cube record is in: the open cube's record count N, and the sampling
// choice its header keeps (CubeHeaderRecord.SampleChoice, 0..10).

// Status 0 opened, 1 refused with a message, -1 opened read-only through a temporary copy,
// 7 to 11 a translated file error. Callers test gErrorOccurred first.
void m007LoadCube(int16_t& status, std::string& message);
void m007CloseCube();
// Offers to save the changes made to a read-only cube's temporary copy; the caller goes on
// either way.
void m007ProcessTempCube();
