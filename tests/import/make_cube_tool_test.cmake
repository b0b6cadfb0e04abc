# The make-cube tool run as a user runs it, on files written here: its usage text, a file of
# numbers alone without and with --dimension, a name the file lacks, and a UTF-8 file whose label
# loses characters to "?" (said, and the cube built all the same).
# -DTOOL=<the tool> -DWORK=<a folder of its own>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/numbers.csv" "Height,Weight,Age\n170,65,30\n180,80,41\n165,58,30\n")
file(WRITE "${WORK}/towns.csv" "Town,Rain\nZürich,3.5\n東京,12\n")

set(failures 0)
# run_tool(<case> <exit status> <text standard error must hold, or "" for none> <cube made?> ARGS...)
function(run_tool case code said cube)
  file(REMOVE "${WORK}/out.CUBE")
  execute_process(COMMAND "${TOOL}" ${ARGN} RESULT_VARIABLE got ERROR_VARIABLE err OUTPUT_QUIET)
  set(problem "")
  if(NOT got STREQUAL "${code}")
    string(APPEND problem " exit status ${got}, not ${code};")
  endif()
  if(said STREQUAL "")
    if(NOT err STREQUAL "")
      string(APPEND problem " said something;")
    endif()
  else()
    string(FIND "${err}" "${said}" at)
    if(at EQUAL -1)
      string(APPEND problem " did not say \"${said}\";")
    endif()
  endif()
  if(EXISTS "${WORK}/out.CUBE")
    set(made TRUE)
  else()
    set(made FALSE)
  endif()
  if(NOT made STREQUAL "${cube}")
    string(APPEND problem " cube made: ${made};")
  endif()
  if(NOT problem STREQUAL "")
    message(SEND_ERROR "${case}:${problem}\n${err}")
  endif()
endfunction()

run_tool("no arguments" 2 "--dimension NAME" FALSE)
run_tool("an unknown option" 2 "--dimension NAME" FALSE --dimensions Age "${WORK}/numbers.csv" "${WORK}/out.CUBE")
run_tool("numbers alone" 1 "morvane-make-cube: NO dimensions: a cube cannot be built" FALSE
         "${WORK}/numbers.csv" "${WORK}/out.CUBE")
run_tool("numbers alone, the way out" 1 "--dimension NAME" FALSE "${WORK}/numbers.csv" "${WORK}/out.CUBE")
run_tool("numbers with a dimension named" 0 "" TRUE --dimension Age "${WORK}/numbers.csv" "${WORK}/out.CUBE")
run_tool("two named, one as --dimension=" 0 "" TRUE --dimension=Height "${WORK}/numbers.csv" --dimension Age
         "${WORK}/out.CUBE")
run_tool("a name the file lacks" 1 "No variable named \"Sex\" in the header line" FALSE
         --dimension Sex "${WORK}/numbers.csv" "${WORK}/out.CUBE")
run_tool("a label that loses characters" 0 "morvane-make-cube: 1 label loses characters to \"?\"" TRUE
         "${WORK}/towns.csv" "${WORK}/out.CUBE")
file(REMOVE_RECURSE "${WORK}")
