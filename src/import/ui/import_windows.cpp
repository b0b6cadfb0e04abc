#include "import/ui/import_windows.h"

#include <array>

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

void installImportWindows() {
  addWindows(importWindowRows());
  registerCreateCubeSVProcedures();
}
