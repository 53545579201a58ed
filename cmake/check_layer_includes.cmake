# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of a layer includes a file of the source tree outside the layers that
# its arrows reach (layers.cmake), or when the arrows form a cycle.
# Usage: cmake -P check_layer_includes.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# The layer itself and every layer its arrows reach.
function(reachable_layers layer out)
  set(reached ${layer})
  set(pending ${LOTTERY_ARROWS_${layer}})
  while(pending)
    list(POP_FRONT pending next)
    if(next STREQUAL layer)
      message(FATAL_ERROR "The layer arrows form a cycle through ${layer}")
    endif()
    if(NOT next IN_LIST reached)
      list(APPEND reached ${next})
      list(APPEND pending ${LOTTERY_ARROWS_${next}})
    endif()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(layer IN LISTS LOTTERY_LAYERS)
  reachable_layers(${layer} allowed)
  file(GLOB_RECURSE sources RELATIVE ${root} ${root}/${layer}/*.cpp ${root}/${layer}/*.h)
  foreach(source IN LISTS sources)
    get_filename_component(source_dir ${root}/${source} DIRECTORY)
    file(STRINGS ${root}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
      # A header is looked for beside the file, then from the source root, as the
      # compiler does; what is found in neither (Qt, the standard library, generated
      # headers) is no layer's.
      if(EXISTS ${source_dir}/${header})
        set(found ${source_dir}/${header})
      elseif(EXISTS ${root}/${header})
        set(found ${root}/${header})
      else()
        continue()
      endif()
      file(RELATIVE_PATH found ${root} ${found})
      string(REGEX REPLACE "/.*" "" header_layer ${found})
      if(NOT header_layer IN_LIST allowed)
        list(JOIN allowed ", " allowed_text)
        string(APPEND faults "${source} includes ${found}: ${layer} may include only ${allowed_text}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes across the layer arrows:\n${faults}")
endif()
