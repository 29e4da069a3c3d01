# Fails when a file of src/<folder> or tests/<folder> includes a header of a folder that
# <folder> may not use. Run by ctest:
#   cmake -DROOT=<source dir> "-DLAYERS=formula:;sheet:formula;..." -P check_includes.cmake
# LAYERS names, per folder, the folders it uses directly; a folder may include its own headers
# and those of every folder it uses directly or through others.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "ROOT and LAYERS are required")
endif()

set(folders "")
foreach(entry IN LISTS LAYERS)
  if(entry STREQUAL "")
    continue()
  endif()
  string(FIND "${entry}" ":" colon)
  string(SUBSTRING "${entry}" 0 ${colon} folder)
  math(EXPR start "${colon} + 1")
  string(SUBSTRING "${entry}" ${start} -1 uses)
  string(REPLACE "," ";" uses "${uses}")
  list(APPEND folders ${folder})
  set(uses_${folder} ${uses})
endforeach()

# Everything a folder may reach, itself included.
foreach(folder IN LISTS folders)
  set(reach ${folder})
  set(pending ${uses_${folder}})
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND pending ${uses_${next}})
    endif()
  endwhile()
  set(reach_${folder} ${reach})
endforeach()

set(faults "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files
    ${ROOT}/src/${folder}/*.h ${ROOT}/src/${folder}/*.cpp
    ${ROOT}/tests/${folder}/*.h ${ROOT}/tests/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" used "${line}")
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
      if(used IN_LIST folders AND NOT used IN_LIST reach_${folder})
        file(RELATIVE_PATH shown ${ROOT} ${file})
        list(APPEND faults "${shown}: ${folder} may not include ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes that point up or sideways:\n${text}")
endif()
list(LENGTH folders count)
message(STATUS "Includes of ${count} folders point only down")
