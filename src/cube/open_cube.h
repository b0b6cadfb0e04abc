#pragma once
// Which cube file is open: its paths, the open file itself and the header length on disk. The
// loader makes a file the open cube, the saver writes to it and the temporary-copy code swaps
// it; all three share this state and none of them reaches into another for it.

#include <cstdint>
#include <string>

#include "cube/cube_header_record.h"

class RecordFile;

// A cube reached through a link is opened as the file at the end of its links (resolved once,
// when it is opened): every write, its journal, the new file of a whole write and the writers'
// turn are that file's, so that the link stays a link and a program that opens the cube by
// another path takes turns with this one. The windows and the control record show the path the
// user chose.
extern std::string gCubeFolder;        // folder of the cube the user chose, trailing "/"; "" = none
extern std::string gCubeFilePath;      // full path of that cube, as chosen (a link stays one); "" = none
extern int16_t gCubeFileNumber;        // 1 while a cube file is open, 0 when none
// The file actually open: the file behind the links of the path chosen, or a read-only cube's
// copy; "" = none.
extern std::string gOpenCubeFilePath;
extern std::string gReadOnlyCubePath;  // the read-only cube behind a temporary copy, as chosen, else ""
extern std::string gReadOnlyCubeFolder;  // its folder with the final "/", else ""
extern int16_t gNoCubeOpen;            // 1 when no cube is open
// The header's length in the open file, which a header rewrite must keep (rewriteCubeHeader).
extern uint64_t gCubeHeaderLengthOnDisk;
// Where the open file holds the measure values (cubeMeasureValuesOffset of the record last
// written whole or read), from which a setting's part is found for its rewrite in place; 0 =
// not known, and the next save writes the whole record.
extern uint64_t gCubeMeasureValuesOffsetOnDisk;
// The digest of the header's bytes as last read from the open file or written there
// (headerDigestOnDisk): a file whose header differs was changed behind the program's back (another
// cube copied over it), and is not written in place.
extern uint64_t gCubeHeaderDigestOnDisk;
// The open file's length as last read or written there: a file of another length was cut or
// extended behind the program's back, and is not written in place.
extern uint64_t gCubeFileLengthOnDisk;
// The open file's change time as last read or written there (RecordFile::settledChangeStamp,
// taken before the read, after the write): a file with another was written since by another
// program, even where its length and header stayed (an in-place write of another instance).
extern int64_t gCubeFileStampOnDisk;

// The open cube file; not open when gCubeFileNumber is 0.
RecordFile& openCubeFile();

// The signature check every cube reader makes on a file it has just opened: reads the signature,
// the version and the release into a blank `header` (only a release-33 file has the rest of the
// header). Not a cube file: status 1 with " NOT a Cube File" and `file` closed; else status is
// left as it was.
void checkCubeSignature(RecordFile& file, CubeHeaderRecord& header, int16_t& status,
                        std::string& message);
