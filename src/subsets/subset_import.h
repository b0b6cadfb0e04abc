#pragma once
// Another cube read beside the open one, to list its subsets for import. Only a release-33 cube
// is accepted: nothing is converted for this purpose, and the open cube is never touched.

#include <cstdint>
#include <string>

#include "cube/cube_record.h"

class RecordFile;
struct ContentList;

extern CubeRecord gOtherCube;            // the other cube, header and all arrays
extern std::string gOtherCubeFolder;     // folder chosen in W2, trailing "/"; "" until chosen
extern std::string gOtherCubePath;       // cube chosen in W2; "" until chosen
extern std::string gOtherCubeOpenPath;   // the other cube file that is open (behind the links of the
                                         // path chosen); "" after a refusal
extern int16_t gOtherCubeFileNumber;     // 1 while the other cube file is open, else 0
extern int16_t gOtherSubsetRow;          // subset of gOtherCube chosen in W55 (1-based)

// The other cube file, open for reading until another one is read for import.
RecordFile& otherCubeFile();

// Opens `path` for reading and reads its header. Status 1 with " Not a ".CUBE" file",
// " File not found" or " NOT a Cube File" (the file is then closed). A change of the cube cut off
// by a kill is undone first (the cube's journal): the message then says so with status 0; a cube
// that cannot be written to undo it is refused (status 1).
void m048OpenCubeFile(const std::string& path, RecordFile& file, CubeHeaderRecord& header,
                      int16_t& status, std::string& message);
// Reads the cube named by gOtherCubePath into gOtherCube. Status 0 with the notice
// ` "name.CUBE" has been read`; 1 refused with its message (an older or later release, not a
// cube, damaged); 7..11 a translated file error. A refused file leaves gOtherCube as it was.
void m048LoadCube(int16_t& status, std::string& message);
// Reads the whole record of the open other cube file into gOtherCube.
void m048ReadCube();

// W55's list: identifier, name, record count and description of every subset of gOtherCube.
ContentList otherSubsetContentList();
