# One helper per kind of target, so that every folder's CMakeLists stays a few lines.
# Sources are gathered per folder: adding a file to a folder adds it to that folder's target.

# The tests' own code is compiled by the compiler MORVANE_TEST_LAUNCHER names, if any (CMakeLists.txt).
function(morvane_test_compiler target)
  if(MORVANE_TEST_LAUNCHER)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${MORVANE_TEST_LAUNCHER}")
  endif()
endfunction()

# The precompiled headers, each built once (by a target of its own) and reused by all that need it:
# one precompiled header per target cost 24 s and 300 MB each. Test code is compiled without
# optimisation (a third less compile time; the code under test is optimised as the program is),
# and a precompiled header is only used by compiles with its own optimisation level, so the tests
# have their own: the Qt classes and GoogleTest for the window tests, GoogleTest and the standard
# headers for the others (GoogleTest's header alone takes over a second to parse at every batch).
function(morvane_pch_target pch header)
  cmake_parse_arguments(ARG "TEST" "" "LIBS" ${ARGN})
  if(NOT TARGET ${pch})
    add_library(${pch} OBJECT ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    target_link_libraries(${pch} PRIVATE ${ARG_LIBS})
    target_precompile_headers(${pch} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${header})
    if(ARG_TEST)
      target_compile_options(${pch} PRIVATE -O0)
      morvane_test_compiler(${pch})
    endif()
  endif()
endfunction()

function(morvane_use_qt_pch name)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  if(ARG_TEST)
    morvane_pch_target(morvane_qt_test_pch qt_test_pch.h TEST LIBS Qt6::Widgets GTest::gtest)
    target_precompile_headers(${name} REUSE_FROM morvane_qt_test_pch)
  else()
    morvane_pch_target(morvane_qt_pch qt_pch.h LIBS Qt6::Widgets)
    target_precompile_headers(${name} REUSE_FROM morvane_qt_pch)
  endif()
endfunction()

# A folder's library. Its sources are compiled with those of the other folders of its kind, in
# unity batches that cross folders (morvane_folder_archive): a batch pays a large cost of its own
# (every inline function of the standard library, and of Qt, that it uses is generated once more),
# and most folders hold too little code to fill one. The folder's name stays a target of its own
# that links the archive, so that whatever names the folder links what it needs. File-local names
# must therefore be unique among all folders of a kind, since any two of them may meet in a batch.
# DEPENDS names the libraries the folder's code calls; those of other kinds are the archive's.
function(morvane_folder_library name kind)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE morvane_${kind}_code)
  set_property(GLOBAL APPEND PROPERTY MORVANE_${kind}_SOURCES ${sources})
  set_property(GLOBAL APPEND PROPERTY MORVANE_${kind}_DEPENDS ${ARG_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY MORVANE_${kind}_FOLDERS ${name})
endfunction()

# The archive of one kind of folder (core or window), made once every folder of that kind has
# added its sources: it links what its folders depend on, but for the folders themselves.
function(morvane_folder_archive kind)
  get_property(sources GLOBAL PROPERTY MORVANE_${kind}_SOURCES)
  get_property(depends GLOBAL PROPERTY MORVANE_${kind}_DEPENDS)
  get_property(folders GLOBAL PROPERTY MORVANE_${kind}_FOLDERS)
  list(REMOVE_DUPLICATES depends)
  list(REMOVE_ITEM depends ${folders})
  add_library(morvane_${kind}_code STATIC ${sources})
  if(MORVANE_ARCHIVE_UNITY_BATCH)
    set_target_properties(morvane_${kind}_code PROPERTIES UNITY_BUILD_BATCH_SIZE ${MORVANE_ARCHIVE_UNITY_BATCH})
  endif()
  target_include_directories(morvane_${kind}_code PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(morvane_${kind}_code PUBLIC ${depends})
endfunction()

# A Qt-free library: computation that links only the runtime, the record files and the
# standard library. A Qt include in such a folder fails to compile.
function(morvane_core_library name)
  morvane_folder_library(${name} core ${ARGN})
  set_property(GLOBAL APPEND PROPERTY MORVANE_CORE_LIBS ${name})
endfunction()

# The record files: a library of its own, since their tests link nothing above them.
function(morvane_records_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY MORVANE_CORE_LIBS ${name})
endfunction()

# The windows of a subsystem (its ui/ folder): forms and the module procedures that drive their
# controls. A window folder uses the window folders of lower layers only (the layer check holds
# the includes to that); the program and the window tests link them from the top down
# (morvane_windows in src/CMakeLists.txt).
function(morvane_window_library name)
  morvane_folder_library(${name} window ${ARGN})
  set_property(GLOBAL APPEND PROPERTY MORVANE_window_DEPENDS morvane_platform)
  set_property(GLOBAL APPEND PROPERTY MORVANE_WINDOW_LIBS ${name})
endfunction()

# The program's own static libraries that a target links, directly or through others.
function(morvane_program_libraries out)
  set(found "")
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue lib)
    if(NOT TARGET ${lib} OR lib IN_LIST found)
      continue()
    endif()
    get_target_property(type ${lib} TYPE)
    get_target_property(dir ${lib} SOURCE_DIR)
    if(type STREQUAL "STATIC_LIBRARY" AND dir MATCHES "^${PROJECT_SOURCE_DIR}/src(/|$)")
      list(APPEND found ${lib})
    endif()
    get_target_property(links ${lib} INTERFACE_LINK_LIBRARIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own ${lib} LINK_LIBRARIES)
      if(own)
        list(APPEND links ${own})
      endif()
    endif()
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The tests of an executable as CTest runs them: as one test, one process running all its cases,
# as a developer runs it, instead of a process per case (starting a window test's process costs
# more than most of its cases). A failure prints GoogleTest's report of the executable, which names
# each failed case. Window tests (QT) run offscreen.
# SPLIT names GoogleTest cases ("Suite.Case") that take long enough to be worth a process of
# their own: each runs as the test <name>_<Case>, the rest as <name>, so that CTest can run them
# side by side.
# SHARDS n runs the rest (every case, without SPLIT) as n tests <name>_1 ... <name>_n instead of
# one, each a process that runs every n-th case (GoogleTest's own sharding): an executable of many
# cases is shared among the processors with no list to keep, a new case falling into a shard by
# itself. A shard names its cases in its output; `<name> --gtest_filter=...` runs one alone.
# ENVIRONMENT adds variables to every test's own.
function(morvane_add_tests name executable)
  cmake_parse_arguments(ARG "QT" "SHARDS" "SPLIT;ENVIRONMENT" ${ARGN})
  set(environment ${ARG_ENVIRONMENT})
  if(ARG_QT)
    list(APPEND environment QT_QPA_PLATFORM=offscreen MORVANE_TEST=1)
  endif()
  set(rest "")
  foreach(case IN LISTS ARG_SPLIT)
    string(REGEX REPLACE "^.*\\." "" short "${case}")
    add_test(NAME ${name}_${short} COMMAND ${executable} --gtest_filter=${case})
    # Started first, since a fresh build has no record of how long each test takes.
    set_tests_properties(${name}_${short} PROPERTIES COST 1000)
    if(environment)
      set_tests_properties(${name}_${short} PROPERTIES ENVIRONMENT "${environment}")
    endif()
    string(APPEND rest ":${case}")
  endforeach()
  set(filter "")
  if(rest)
    string(SUBSTRING "${rest}" 1 -1 rest)
    set(filter --gtest_filter=-${rest})
  endif()
  if(ARG_SHARDS)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      math(EXPR number "${shard} + 1")
      add_test(NAME ${name}_${number} COMMAND ${executable} ${filter})
      set(shard_environment ${environment} GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${shard})
      # The shards of a long executable are the longest tests: started before the others, they do
      # not end alone on one processor after every other test.
      set_tests_properties(${name}_${number} PROPERTIES COST 2000
        ENVIRONMENT "${shard_environment}")
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${executable} ${filter})
    if(ARG_SPLIT)
      # The rest of an executable that needed splitting is the longest of its tests: started
      # before its parts, it does not end alone on one processor after every other test.
      set_tests_properties(${name} PROPERTIES COST 2000)
    endif()
    if(environment)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    endif()
  endif()
endfunction()

# A test executable of the given sources; QT for window tests, DEPENDS the libraries it tests.
function(morvane_test_executable name)
  cmake_parse_arguments(ARG "QT" "" "DEPENDS;SOURCES" ${ARGN})
  # The main comes first among the sources: a main for window tests makes the one QApplication
  # on the offscreen platform for the whole executable.
  if(ARG_QT)
    set(main ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
  else()
    set(main ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
  endif()
  add_executable(${name} ${main} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -O0)
  morvane_test_compiler(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock)
  # The code under test runs as optimised as in the program. A template function or inline
  # function that the program calls out of line (a string's assign, a fill of an array of
  # strings) is compiled into the tests as well, unoptimised, and the linker keeps the first copy
  # it meets: the test's, whose objects come first. Given first, the program's libraries give
  # theirs: the import's tests ran four times faster so.
  morvane_program_libraries(program_libraries ${ARG_DEPENDS})
  if(program_libraries)
    set(first "-Wl,--whole-archive")
    foreach(lib IN LISTS program_libraries)
      list(APPEND first "$<TARGET_FILE:${lib}>")
    endforeach()
    list(APPEND first "-Wl,--no-whole-archive")
    target_link_options(${name} PRIVATE ${first})
  endif()
  if(ARG_QT)
    morvane_use_qt_pch(${name} TEST)
  else()
    morvane_pch_target(morvane_test_pch test_pch.h TEST LIBS GTest::gtest)
    target_precompile_headers(${name} REUSE_FROM morvane_test_pch)
  endif()
endfunction()

# One test executable for the *.cpp files of the calling folder, run as its tests (QT, DEPENDS,
# SHARDS and SPLIT as above).
function(morvane_test name)
  cmake_parse_arguments(ARG "QT" "SHARDS" "DEPENDS;SPLIT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(qt "")
  if(ARG_QT)
    set(qt QT)
  endif()
  morvane_test_executable(${name} ${qt} DEPENDS ${ARG_DEPENDS} SOURCES ${sources})
  morvane_add_tests(${name} ${name} ${qt} SHARDS ${ARG_SHARDS} SPLIT ${ARG_SPLIT})
endfunction()

# One test executable for the files of several folders, each of which adds its own with
# morvane_test_folder (QT and DEPENDS as above). Compiling test code has a large cost for each
# unity batch whatever its length (the precompiled header loaded, the headers of the program
# parsed, every inline function of Qt, GoogleTest and the standard library that the batch uses
# generated once more): forty-odd executables of one short batch each cost twice the compile time
# of the same files in batches of thirty-two. Folders whose tests run in the same environment share
# an executable; a folder's own files then share their unity batches with the folders beside them,
# so file-local names must be unique across the group, not only within the folder. The tests still
# run folder by folder, each folder's in processes of their own (morvane_test_folder), so that no
# test meets what another folder's tests left behind.
function(morvane_test_group name)
  cmake_parse_arguments(ARG "QT" "" "DEPENDS" ${ARGN})
  set(qt "")
  if(ARG_QT)
    set(qt QT)
  endif()
  morvane_test_executable(${name} ${qt} DEPENDS ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES MORVANE_TEST_QT "${ARG_QT}")
  target_compile_definitions(${name} PRIVATE MORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# Adds the *.cpp files of the calling folder to the test group ${group} and runs them as the tests
# <folder>_tests (SHARDS and SPLIT as above): the group's executable runs only the cases written in
# this folder's files when MORVANE_TEST_FOLDER names it (tests/support/test_folder.h).
function(morvane_test_folder group)
  cmake_parse_arguments(ARG "" "SHARDS" "SPLIT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  target_sources(${group} PRIVATE ${sources})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  get_target_property(qt ${group} MORVANE_TEST_QT)
  set(qt_flag "")
  if(qt)
    set(qt_flag QT)
  endif()
  morvane_add_tests(${folder}_tests ${group} ${qt_flag} SHARDS ${ARG_SHARDS} SPLIT ${ARG_SPLIT}
    ENVIRONMENT MORVANE_TEST_FOLDER=${folder})
endfunction()
