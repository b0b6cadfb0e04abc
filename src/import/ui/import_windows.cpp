#include "import/ui/import_windows.h"

#include <array>

#include "import/file_reading.h"
#include "import/text_sample.h"
#include "import/ui/form001_select_text_file.h"
#include "import/ui/form003_text_file.h"
#include "import/ui/form004_variables.h"
#include "import/ui/form005_select_variables.h"
#include "import/ui/form006_name_cube.h"
#include "import/ui/form007_dimensions_and_measures.h"
#include "import/ui/form056_build_cube.h"
#include "import/ui/form140_create_cube.h"
#include "import/variable_types.h"
#include "shell/locator.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/ui/form051_processing.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/window_catalogue.h"

void registerCreateCubeSVProcedures() {
  // The first variable is selected before the Create Cube SV's windows exist.
  installSVProcedure(SVProc::m002SelectFirstVariable, [] { gSelectedVariable = 1; });
  installSVProcedure(SVProc::m002InitForm140Buttons, &m002InitForm140Buttons);
  installSVProcedure(SVProc::m002StartUpForm001, &m002StartUpForm001);
  // A new SV start guesses the delimiter of the text file afresh.
  installSVProcedure(SVProc::m002InitForm003, [] { m002InitForm003(true); });
  installSVProcedure(SVProc::m002BuildVariableNameArray, &m002BuildVariableNameArray);
  installSVProcedure(SVProc::m002BuildVariableTypeArray, &m002BuildVariableTypeArray);
  installSVProcedure(SVProc::m002InitForm004, &m002InitForm004);
  installSVProcedure(SVProc::m002RepeatVariableTypeOff, [] { gRepeatMode = 0; });
  installSVProcedure(SVProc::m002CheckReadOnlyCube, &m002CheckReadOnlyCube);
}

std::span<const WindowCatalogueRow> importWindowRows() {
  static constexpr std::array kRows = {
      WindowCatalogueRow{1, &loadWindowForm<Form001>},
      WindowCatalogueRow{3, &loadWindowForm<Form003>},
      WindowCatalogueRow{4, &loadWindowForm<Form004>},
      WindowCatalogueRow{5, &loadWindowForm<Form005>},
      WindowCatalogueRow{6, &loadWindowForm<Form006>},
      WindowCatalogueRow{7, &loadWindowForm<Form007>},
      WindowCatalogueRow{56, &loadWindowForm<Form056>},
      WindowCatalogueRow{140, &loadWindowForm<Form140>},
  };
  return kRows;
}

namespace {
// The read of a large text file runs under the Processing window, which counts its megabytes and
// takes Esc as the request to stop it.
std::function<void()> gTextFileRead;

void runLongFileRead(const std::function<void()>& read) {
  gTextFileRead = read;
  gCancelRequested = 0;
  m001ShowProcessing(opReadTextFile);
  gTextFileRead = nullptr;
  // Esc stopped this read, and no other operation.
  gCancelRequested = 0;
}
}  // namespace

void installImportWindows() {
  addWindows(importWindowRows());
  registerCreateCubeSVProcedures();
  registerProcessingProcedure(opReadTextFile, [] {
    std::string name, folder;
    m004SplitPath(gTextFilePath, name, folder);
    m001SetProcessingTitle(" Read Text File \"" + name + "\"");
    m001SetProcessingStep(" Every line, for the guesses (Esc stops)");
    if (gTextFileRead) gTextFileRead();
  });
  gRunLongFileRead = &runLongFileRead;
  gShowSampleReadAgain = &m002DisplayForm003List;
}
