# The include check of the layers of src/ (the order and the known exceptions are set at the top of
# src/CMakeLists.txt). Used in three ways:
#   include(): morvane_check_layers() checks at configure time and writes the lists for the test;
#   cmake -DMORVANE_LAYER_FILE=<lists> -P LayerCheck.cmake: the same check, run by the tests;
#   cmake -DMORVANE_LAYER_CASES=<folder> -P LayerCheck.cmake: the check's own cases on small trees.
#
# A folder of src/ may include its own headers and those of folders in lower layers. An include
# of a folder in a higher layer, or of another folder in the same layer, fails, unless the pair
# "from -> to" is one of the known exceptions; an exception that no longer occurs fails as well,
# so that the list only shrinks. Every ui/ folder (a window folder) has a layer of its own. The
# window folders of the subsystems are ranked as their cores are (X/ui below Y/ui exactly when the
# core X lies below Y, and in one layer when the cores share one), so a window folder includes the
# windows of lower subsystems only; the kit (shell/ui) and the window services (workspaces/ui) lie
# below them. A folder that is not a window folder and lies below the highest window layer
# includes no window at all, not even one of a window folder placed below it.

cmake_policy(VERSION 3.25)

# The folder a path of src/ belongs to for the check: the longest layer folder it lies in. A path
# in a window folder without a layer of its own belongs to none.
function(_morvane_layer_folder path folders out)
  set(best "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}" n)
    string(LENGTH "${best}" b)
    if(path MATCHES "^${folder}/" AND n GREATER b)
      set(best "${folder}")
    endif()
  endforeach()
  if(path MATCHES "(^|/)ui/" AND NOT best MATCHES "(^|/)ui$")
    set(best "")
  endif()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The window folders of the subsystems must be ranked as their cores are: appends to `problems_var`
# each window folder without a core in the list, and each pair ranked otherwise.
function(_morvane_check_window_order folders problems_var)
  set(problems "${${problems_var}}")
  set(windows "")
  foreach(folder IN LISTS folders)
    if(folder MATCHES "^(.+)/ui$" AND NOT folder STREQUAL "shell/ui" AND NOT folder STREQUAL "workspaces/ui")
      if(DEFINED rank_of_${CMAKE_MATCH_1})
        list(APPEND windows "${folder}")
      else()
        string(APPEND problems "\n  the window folder ${folder} has no core folder in the layers")
      endif()
    endif()
  endforeach()
  foreach(a IN LISTS windows)
    string(REGEX REPLACE "/ui$" "" core_a "${a}")
    foreach(b IN LISTS windows)
      string(REGEX REPLACE "/ui$" "" core_b "${b}")
      if(rank_of_${a} LESS rank_of_${b} AND NOT rank_of_${core_a} LESS rank_of_${core_b})
        string(APPEND problems "\n  ${a} lies below ${b}, but its core does not lie below ${core_b}")
      elseif(rank_of_${a} EQUAL rank_of_${b} AND NOT rank_of_${core_a} EQUAL rank_of_${core_b})
        string(APPEND problems "\n  ${a} shares a layer with ${b}, but its core does not share one with ${core_b}")
      endif()
    endforeach()
  endforeach()
  set(${problems_var} "${problems}" PARENT_SCOPE)
endfunction()

function(_morvane_run_layer_check src_dir layers exceptions)
  # Rank of every folder: its layer's place in the order.
  set(folders "")
  set(rank 0)
  foreach(layer IN LISTS layers)
    string(REPLACE " " ";" members "${layer}")
    foreach(folder IN LISTS members)
      list(APPEND folders "${folder}")
      set(rank_of_${folder} ${rank})
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()
  # The highest window layer: a folder below it that is no window folder includes no window.
  set(windows_top -1)
  foreach(folder IN LISTS folders)
    if(folder MATCHES "(^|/)ui$" AND rank_of_${folder} GREATER windows_top)
      set(windows_top ${rank_of_${folder}})
    endif()
  endforeach()

  file(GLOB_RECURSE files RELATIVE "${src_dir}" "${src_dir}/*.h" "${src_dir}/*.cpp")
  set(found "")
  set(problems "")
  _morvane_check_window_order("${folders}" problems)
  foreach(file IN LISTS files)
    _morvane_layer_folder("${file}" "${folders}" from)
    if(from STREQUAL "")
      string(APPEND problems "\n  ${file}: its folder has no layer")
      continue()
    endif()
    file(STRINGS "${src_dir}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      if(NOT EXISTS "${src_dir}/${included}")
        continue()  # a header beside the file, or not one of src/
      endif()
      _morvane_layer_folder("${included}" "${folders}" to)
      if(to STREQUAL "" OR to STREQUAL from)
        continue()
      endif()
      # A folder below the windows includes no window, whatever the window folder's layer.
      set(windows_from_below FALSE)
      if(included MATCHES "(^|/)ui/" AND NOT from MATCHES "(^|/)ui$"
         AND rank_of_${from} LESS windows_top)
        set(windows_from_below TRUE)
      endif()
      if(rank_of_${to} LESS rank_of_${from} AND NOT windows_from_below)
        continue()
      endif()
      set(pair "${from} -> ${to}")
      if(pair IN_LIST exceptions)
        list(APPEND found "${pair}")
      else()
        if(windows_from_below)
          string(APPEND problems "\n  ${file} includes \"${included}\" (${pair}: a window, below the windows)")
        else()
          string(APPEND problems "\n  ${file} includes \"${included}\" (${pair}: not a lower layer)")
        endif()
      endif()
    endforeach()
  endforeach()
  foreach(pair IN LISTS exceptions)
    if(NOT pair IN_LIST found)
      string(APPEND problems "\n  the exception \"${pair}\" no longer occurs: remove it from the list")
    endif()
  endforeach()
  if(problems)
    message(FATAL_ERROR "Layer check of src/ failed:${problems}")
  endif()
endfunction()

# Checks now and writes the lists that the test `layer_check` reads.
function(morvane_check_layers)
  _morvane_run_layer_check("${PROJECT_SOURCE_DIR}/src" "${MORVANE_LAYERS}" "${MORVANE_LAYER_EXCEPTIONS}")
  file(WRITE "${PROJECT_BINARY_DIR}/morvane_layers.cmake"
    "set(MORVANE_LAYER_SRC [==[${PROJECT_SOURCE_DIR}/src]==])\n"
    "set(MORVANE_LAYERS [==[${MORVANE_LAYERS}]==])\n"
    "set(MORVANE_LAYER_EXCEPTIONS [==[${MORVANE_LAYER_EXCEPTIONS}]==])\n")
endfunction()

# The check's own cases (cmake -DMORVANE_LAYER_CASES=<folder of the build> -P LayerCheck.cmake):
# each writes a small src/ tree of "file>included file" pairs, runs the check on it with `layers`,
# and fails unless the check reports `expected` ("": unless it passes).
function(_morvane_layer_case name expected layers)
  set(dir "${MORVANE_LAYER_CASES}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}/src")
  set(included_files "")
  foreach(pair IN LISTS ARGN)
    string(REPLACE ">" ";" parts "${pair}")
    list(GET parts 0 from)
    list(GET parts 1 to)
    file(APPEND "${dir}/src/${from}" "#include \"${to}\"\n")
    list(APPEND included_files "${to}")
  endforeach()
  foreach(to IN LISTS included_files)
    if(NOT EXISTS "${dir}/src/${to}")
      file(WRITE "${dir}/src/${to}" "#pragma once\n")
    endif()
  endforeach()
  file(WRITE "${dir}/layers.cmake" "set(MORVANE_LAYER_SRC [==[${dir}/src]==])\n"
    "set(MORVANE_LAYERS [==[${layers}]==])\nset(MORVANE_LAYER_EXCEPTIONS \"\")\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DMORVANE_LAYER_FILE=${dir}/layers.cmake -P ${CMAKE_SCRIPT_MODE_FILE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \n]+" " " err "${err}")
  if(expected STREQUAL "" AND NOT rc EQUAL 0)
    set(failed "${name}: the check refused a sound tree:${err}")
  elseif(NOT expected STREQUAL "" AND (rc EQUAL 0 OR NOT err MATCHES "${expected}"))
    set(failed "${name}: the check did not report \"${expected}\":${err}")
  endif()
  if(failed)
    set_property(GLOBAL APPEND PROPERTY MORVANE_LAYER_CASE_FAILURES "${failed}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND MORVANE_LAYER_CASES)
  set(layers "a" "b c" "shell/ui" "workspaces" "workspaces/ui" "a/ui" "b/ui c/ui" "frame")
  set(misranked "a" "b c" "shell/ui" "workspaces" "workspaces/ui" "a/ui" "b/ui" "c/ui" "frame")
  _morvane_layer_case(WindowsOfALowerCoreTheKitAndTheServices "" "${layers}"
    "b/ui/w.cpp>a/ui/v.h" "a/ui/v.h>workspaces/ui/s.h" "workspaces/ui/s.h>shell/ui/k.h"
    "frame/f.cpp>b/ui/w.h" "a/ui/v.h>c/core.h")
  _morvane_layer_case(WindowsOfTheSameCoreLayer "b/ui -> c/ui: not a lower layer" "${layers}"
    "b/ui/w.cpp>c/ui/x.h")
  _morvane_layer_case(WindowsOfAHigherCore "a/ui -> b/ui: not a lower layer" "${layers}"
    "a/ui/v.cpp>b/ui/w.h")
  _morvane_layer_case(ServicesIncludeASubsystemsWindows "workspaces/ui -> a/ui: not a lower layer"
    "${layers}" "workspaces/ui/s.cpp>a/ui/v.h")
  _morvane_layer_case(ACoreIncludesTheKit "workspaces -> shell/ui: a window, below the windows"
    "${layers}" "workspaces/t.cpp>shell/ui/k.h")
  _morvane_layer_case(WindowFolderRankedOtherwiseThanItsCore
    "b/ui lies below c/ui, but its core does not lie below c" "${misranked}" "a/x.cpp>a/y.h")
  _morvane_layer_case(WindowFolderWithoutALayer "d/ui/y.cpp: its folder has no layer" "${layers}"
    "d/ui/y.cpp>a/v.h")
  get_property(failures GLOBAL PROPERTY MORVANE_LAYER_CASE_FAILURES)
  if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "Cases of the layer check failed:\n  ${text}")
  endif()
  message(STATUS "Cases of the layer check: each reports what it must")
endif()

if(CMAKE_SCRIPT_MODE_FILE AND MORVANE_LAYER_FILE)
  include("${MORVANE_LAYER_FILE}")
  _morvane_run_layer_check("${MORVANE_LAYER_SRC}" "${MORVANE_LAYERS}" "${MORVANE_LAYER_EXCEPTIONS}")
  message(STATUS "Layer check of src/: every include goes to a lower layer or a known exception")
endif()
