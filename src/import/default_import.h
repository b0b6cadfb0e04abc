#pragma once
// The whole road from a delimited text file to a cube record with the program's defaults, as a
// user who accepts every proposal would take it: the delimiter guessed from the header, no quote
// removal, the guessed types, every variable chosen, each type's default of dimension and
// measure. The make-cube tool builds the sample cube this way.

#include <cstdint>
#include <string>

// Reads and builds; on success gCube holds the new cube (nothing is written) and the status is
// 0, else 1 with the message the user would have seen.
int16_t buildCubeWithDefaults(const std::string& textPath, std::string& message);

// buildCubeWithDefaults, then the cube written whole to `cubePath` (atomically: a failed write
// leaves no half file). Status 0, or 1 with the message.
int16_t makeCubeFileWithDefaults(const std::string& textPath, const std::string& cubePath,
                                 std::string& message);
