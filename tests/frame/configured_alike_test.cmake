# The run script's build step configures again only where the build folder is not configured for
# the options it gives: the check, on build folders written here.
# -DSCRIPT=<scripts/configured-alike.sh> -DWORK=<a folder of its own>
file(REMOVE_RECURSE "${WORK}")
set(cache "# a cache as CMake writes it\nCMAKE_BUILD_TYPE:STRING=Release\nMORVANE_TESTS:BOOL=OFF\n"
          "MORVANE_BENCH:BOOL=OFF\nMORVANE_TESTS_EXTRA:BOOL=ON\n")
file(WRITE "${WORK}/lean/CMakeCache.txt" ${cache})
file(WRITE "${WORK}/lean/build.ninja" "")
file(WRITE "${WORK}/unbuilt/CMakeCache.txt" ${cache})

# check(<case> <0 alike, 1 configure> <folder> OPTIONS...)
function(check case expected folder)
  execute_process(COMMAND bash "${SCRIPT}" "${WORK}/${folder}" ${ARGN} RESULT_VARIABLE got OUTPUT_QUIET ERROR_QUIET)
  if(NOT got STREQUAL "${expected}")
    message(SEND_ERROR "${case}: exit status ${got}, not ${expected}")
  endif()
endfunction()

check("the same options" 0 lean -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF -DMORVANE_BENCH=OFF)
check("an option with its type" 0 lean -DMORVANE_TESTS:BOOL=OFF)
check("no options" 0 lean)
check("another value" 1 lean -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=ON)
check("another value only at the end" 1 lean -DMORVANE_BENCH=OFFICIAL)
check("an option the cache lacks" 1 lean -DMORVANE_WERROR=ON)
check("a name that only starts a cached one" 1 lean -DMORVANE_TEST=OFF)
check("a value left empty" 1 lean -DMORVANE_TESTS=)
check("an option other than -D" 1 lean -G Ninja)
check("a cache without a build file" 1 unbuilt -DMORVANE_TESTS=OFF)
check("no build folder" 1 missing -DMORVANE_TESTS=OFF)
