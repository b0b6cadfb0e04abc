// Writes the seed corpus of the cube reader's fuzzer into the folder given: small cubes made by
// the program's own import and writer, so that the fuzzer starts from files the reader accepts and
// goes on from them into the drawing code.
//   cube_fuzz_seeds corpus/

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "cube/cube_file.h"
#include "cube/cube_state.h"
#include "import/default_import.h"
#include "records/record_file.h"

namespace {

struct CubeSeed {
  const char* name;
  const char* csv;
  std::function<void(CubeRecord&)> damage;  // values no import writes, set before writing
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const CubeSeed seeds[] = {
      {"ordinary", "Station,Month,Rain,Sun\nNorth,Jan,12.5,40\nSouth,Feb,3,61.5\nNorth,Mar,,55\n", nullptr},
      {"extreme_values", "Name,B,C\na,2e38,1\nb,-2e38,2\nc,0,3\n", nullptr},
      {"nan_and_infinities", "Name,B,C\na,1,1\nb,2,2\nc,3,3\n",
       [&](CubeRecord& c) {
         c.MeasureValues(1, 1) = nan;
         c.MeasureValues(2, 2) = inf;
         c.MeasureValues(3, 1) = -inf;
         c.MeasureMaximums(2) = inf;
         c.MeasureMinimums(1) = nan;
       }},
  };
  const std::filesystem::path csv = folder / "seed.csv.tmp";
  for (const CubeSeed& seed : seeds) {
    std::ofstream(csv) << seed.csv;
    std::string message;
    if (buildCubeWithDefaults(csv.string(), message) != 0) {
      std::fprintf(stderr, "%s: %s\n", seed.name, message.c_str());
      return 1;
    }
    if (seed.damage) seed.damage(gCube);
    saveFileAtomic((folder / (std::string(seed.name) + ".CUBE")).string(),
                   [](RecordWriter& w) { writeCubeRecord(w, gCube); });
  }
  std::filesystem::remove(csv);
  return 0;
}
