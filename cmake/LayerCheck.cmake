# The include check of the layers of src/ (the order and the known exceptions are set at the top of
# src/CMakeLists.txt). Used in two ways:
#   include(): morvane_check_layers() checks at configure time and writes the lists for the test;
#   cmake -DMORVANE_LAYER_FILE=<lists> -P LayerCheck.cmake: the same check, run by the tests.
#
# A folder of src/ may include its own headers and those of folders in lower layers. An include
# of a folder in a higher layer, or of another folder in the same layer, fails, unless the pair
# "from -> to" is one of the known exceptions; an exception that no longer occurs fails as well,
# so that the list only shrinks. Every ui/ folder counts as the one folder "ui", except a ui/
# folder that has a layer of its own (the window kit, shell/ui). A folder below the layer "ui"
# includes no window at all, not even one of a window folder placed below it.

cmake_policy(VERSION 3.25)

# The folder a path of src/ belongs to for the check: the longest layer folder it lies in, or
# "ui" for a window folder without a layer of its own.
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
    set(best "ui")
  endif()
  set(${out} "${best}" PARENT_SCOPE)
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

  file(GLOB_RECURSE files RELATIVE "${src_dir}" "${src_dir}/*.h" "${src_dir}/*.cpp")
  set(found "")
  set(problems "")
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
         AND rank_of_${from} LESS rank_of_ui)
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

if(CMAKE_SCRIPT_MODE_FILE AND MORVANE_LAYER_FILE)
  include("${MORVANE_LAYER_FILE}")
  _morvane_run_layer_check("${MORVANE_LAYER_SRC}" "${MORVANE_LAYERS}" "${MORVANE_LAYER_EXCEPTIONS}")
  message(STATUS "Layer check of src/: every include goes to a lower layer or a known exception")
endif()
