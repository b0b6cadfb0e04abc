# The make-cube tool run as a user runs it, on files written here: its usage text, a file of
# numbers alone without and with --dimension, a name the file lacks, and a UTF-8 file whose label
# holds characters a cube has no byte for (kept as their codes, said, and the cube built); quoted fields that hold the
# delimiter (read whole: nothing said with --remove-quotes, their quotes kept said without), lines that do not fit the header and numbers no cube holds
# (said, built), a field too long for a label (refused by line and column); --help; a cube file
# named through a link, and a link that leads nowhere.
# -DTOOL=<the tool> -DWORK=<a folder of its own>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/numbers.csv" "Height,Weight,Age\n170,65,30\n180,80,41\n165,58,30\n")
file(WRITE "${WORK}/towns.csv" "Town,Rain\nZürich,3.5\n東京,12\n")
file(WRITE "${WORK}/quoted.csv" "Country,Pop\n\"Korea, Rep.\",51.7\n\"Congo, Dem. Rep.\",99.0\nFrance,67.4\n")
file(WRITE "${WORK}/ragged.csv" "Town,Rain,Wind\nA,1,2\nB,2\nC,3,4,5\nD,NaN,1\n")
string(REPEAT "x" 70000 long)
file(WRITE "${WORK}/long.csv" "Town,Rain\nA,1\n${long},2\n")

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
run_tool("an option of line 1 given without its dash" 2 "[--header | --no-header]" FALSE --noheader
         "${WORK}/numbers.csv" "${WORK}/out.CUBE")
run_tool("numbers alone" 1 "morvane-make-cube: NO dimensions: a cube cannot be built" FALSE
         "${WORK}/numbers.csv" "${WORK}/out.CUBE")
run_tool("numbers alone, the way out" 1 "--dimension NAME" FALSE "${WORK}/numbers.csv" "${WORK}/out.CUBE")
run_tool("numbers with a dimension named" 0 "" TRUE --dimension Age "${WORK}/numbers.csv" "${WORK}/out.CUBE")
run_tool("two named, one as --dimension=" 0 "" TRUE --dimension=Height "${WORK}/numbers.csv" --dimension Age
         "${WORK}/out.CUBE")
run_tool("a name the file lacks" 1 "No variable named \"Sex\" in the header line" FALSE
         --dimension Sex "${WORK}/numbers.csv" "${WORK}/out.CUBE")
run_tool("a label with characters kept as codes" 0 "each such character is kept as its code (\"<U+6771><U+4EAC>\")" TRUE
         "${WORK}/towns.csv" "${WORK}/out.CUBE")
run_tool("quoted fields that hold the delimiter" 0 "" TRUE --remove-quotes "${WORK}/quoted.csv" "${WORK}/out.CUBE")
run_tool("quoted fields, quotes kept" 0
  "The texts in double quotes keep them (first: line 2, column 1, \"Korea, Rep.\"), as Remove Quotes is off, though the names are written without them: tick Remove Quotes (--remove-quotes) to drop them"
  TRUE "${WORK}/quoted.csv" "${WORK}/out.CUBE")
run_tool("a short line" 0 "morvane-make-cube: 1 line has fewer fields than the header's 3 (first: line 3)" TRUE
         "${WORK}/ragged.csv" "${WORK}/out.CUBE")
run_tool("a long line" 0 "morvane-make-cube: 1 line has more fields than the header's 3 (first: line 4)" TRUE
         "${WORK}/ragged.csv" "${WORK}/out.CUBE")
run_tool("NaN, one of NA's kin" 0 "1 value of \"Rain\" is NA or its kin (NA, NaN, N/A, NULL, #N/A, \\N, \".\", \"-\") (first: line 5, column 2, \"NaN\")"
         TRUE "${WORK}/ragged.csv" "${WORK}/out.CUBE")
run_tool("a field too long for a label" 1
         "Line 3, column 1: a field of 70,000 characters, more than a label holds (65,535), in \"${WORK}/long.csv\""
         FALSE "${WORK}/long.csv" "${WORK}/out.CUBE")

# Asked for, the usage goes to standard output with status 0.
execute_process(COMMAND "${TOOL}" --help RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT got STREQUAL "0" OR NOT err STREQUAL "")
  message(SEND_ERROR "--help: exit status ${got}, standard error \"${err}\"")
endif()
string(FIND "${out}" "usage: morvane-make-cube" at)
if(at EQUAL -1)
  message(SEND_ERROR "--help: no usage on standard output: \"${out}\"")
endif()
# Every option is in the usage: those of line 1 and of the missing marks too.
foreach(option "--header " "--no-header " "--missing ")
  string(FIND "${out}" "  ${option}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "--help: no \"${option}\" explained")
  endif()
endforeach()
# A message that names nothing shows as "()": none may.
execute_process(COMMAND "${TOOL}" "${WORK}/long.csv" "${WORK}/out.CUBE" ERROR_VARIABLE err OUTPUT_QUIET)
string(FIND "${err}" "()" at)
if(NOT at EQUAL -1)
  message(SEND_ERROR "an empty source in \"${err}\"")
endif()
# A cube file named through a link (relative, from the link's folder) is written where the link
# leads: the link stays one, the cube behind it is the new one, and neither folder gets a file of
# the tool's. A link that leads nowhere is refused, naming where it leads, and nothing is made.
file(MAKE_DIRECTORY "${WORK}/shared" "${WORK}/mine")
file(WRITE "${WORK}/shared/real.CUBE" "an old cube")
file(CREATE_LINK "../shared/real.CUBE" "${WORK}/mine/latest.CUBE" SYMBOLIC)
execute_process(COMMAND "${TOOL}" --dimension Age "${WORK}/numbers.csv" "${WORK}/mine/latest.CUBE"
                RESULT_VARIABLE got ERROR_VARIABLE err OUTPUT_QUIET)
file(READ_SYMLINK "${WORK}/mine/latest.CUBE" target)
file(SIZE "${WORK}/shared/real.CUBE" size)
file(GLOB mine LIST_DIRECTORIES true RELATIVE "${WORK}/mine" "${WORK}/mine/*" "${WORK}/mine/.*")
file(GLOB shared LIST_DIRECTORIES true RELATIVE "${WORK}/shared" "${WORK}/shared/*" "${WORK}/shared/.*")
if(NOT got STREQUAL "0" OR NOT target STREQUAL "../shared/real.CUBE" OR size LESS 100 OR NOT mine STREQUAL "latest.CUBE"
   OR NOT shared STREQUAL "real.CUBE")
  message(SEND_ERROR "through a link: exit status ${got}, link to \"${target}\", ${size} bytes behind it, "
                     "\"${mine}\" beside the link, \"${shared}\" beside the cube\n${err}")
endif()
file(CREATE_LINK "../shared/gone.CUBE" "${WORK}/mine/gone.CUBE" SYMBOLIC)
execute_process(COMMAND "${TOOL}" --dimension Age "${WORK}/numbers.csv" "${WORK}/mine/gone.CUBE"
                RESULT_VARIABLE got ERROR_VARIABLE err OUTPUT_QUIET)
string(FIND "${err}" "morvane-make-cube: A link to \"../shared/gone.CUBE\", which is not there" at)
if(NOT got STREQUAL "1" OR at EQUAL -1 OR EXISTS "${WORK}/shared/gone.CUBE" OR NOT IS_SYMLINK "${WORK}/mine/gone.CUBE")
  message(SEND_ERROR "a link that leads nowhere: exit status ${got}\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
