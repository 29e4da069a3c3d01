# Fails when a file includes a header of a folder that its layer may not use. Run by the build
# (target layering_check) and by ctest:
#   cmake -DROOT=<source dir> "-DLAYERS=formula:|sheet:formula|..." "-DUNITS=bench:commands|..."
#         -P check_includes.cmake
# (the entries of both lists joined by "|" or ";")
# LAYERS names, per folder of src/, the folders it uses directly; a folder may include its own
# headers and those of every folder it uses directly or through others. src/<folder> and
# tests/<folder> belong to that folder's layer.
# UNITS places every other file that includes project headers: "<path>:<folder>,<folder>" says
# that the files at or under <path> (relative to ROOT) may use what those folders reach, and
# nothing above; the longest path that matches a file decides. A header directly under tests/
# that no unit names fails: a new shared test header must say which layer it belongs to.
# Both "#include "folder/..."" and "#include <folder/...>" count.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "ROOT and LAYERS are required")
endif()
string(REPLACE "|" ";" LAYERS "${LAYERS}")
string(REPLACE "|" ";" UNITS "${UNITS}")

# "<name>:<a>,<b>" -> name in out_name, the list a;b in out_uses.
function(split_entry entry out_name out_uses)
  string(FIND "${entry}" ":" colon)
  string(SUBSTRING "${entry}" 0 ${colon} name)
  math(EXPR start "${colon} + 1")
  string(SUBSTRING "${entry}" ${start} -1 uses)
  string(REPLACE "," ";" uses "${uses}")
  set(${out_name} "${name}" PARENT_SCOPE)
  set(${out_uses} "${uses}" PARENT_SCOPE)
endfunction()

set(folders "")
foreach(entry IN LISTS LAYERS)
  if(entry STREQUAL "")
    continue()
  endif()
  split_entry("${entry}" folder uses)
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

# The folders named by the file's includes that `allowed` does not hold become faults.
function(check_file file allowed)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"/]+/")
  set(found "")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"/]+)/.*$" "\\1" used "${line}")
    string(REGEX REPLACE "^[^<\"]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
    if(used IN_LIST folders AND NOT used IN_LIST allowed)
      file(RELATIVE_PATH shown ${ROOT} ${file})
      list(APPEND found "${shown}: may not include ${header}")
    endif()
  endforeach()
  set(faults ${faults} ${found} PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files
    ${ROOT}/src/${folder}/*.h ${ROOT}/src/${folder}/*.cpp
    ${ROOT}/tests/${folder}/*.h ${ROOT}/tests/${folder}/*.cpp)
  foreach(file IN LISTS files)
    check_file(${file} "${reach_${folder}}")
  endforeach()
endforeach()

# The other units: each file goes to the longest unit path that holds it.
set(unit_paths "")
foreach(entry IN LISTS UNITS)
  if(entry STREQUAL "")
    continue()
  endif()
  split_entry("${entry}" path uses)
  set(reach "")
  foreach(used IN LISTS uses)
    if(NOT used IN_LIST folders)
      message(FATAL_ERROR "Unit ${path} names ${used}, which is no layer")
    endif()
    list(APPEND reach ${reach_${used}})
  endforeach()
  list(APPEND unit_paths ${path})
  string(MAKE_C_IDENTIFIER "${path}" key)
  set(unit_reach_${key} ${reach})
endforeach()

file(GLOB_RECURSE unit_files
  ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp ${ROOT}/fuzz/*.h ${ROOT}/fuzz/*.cpp)
file(GLOB test_headers ${ROOT}/tests/*.h)
foreach(file IN LISTS unit_files test_headers)
  file(RELATIVE_PATH relative ${ROOT} ${file})
  set(best "")
  string(LENGTH "" best_length)
  foreach(path IN LISTS unit_paths)
    if(relative STREQUAL path OR relative MATCHES "^${path}/")
      string(LENGTH "${path}" length)
      if(length GREATER best_length)
        set(best ${path})
        set(best_length ${length})
      endif()
    endif()
  endforeach()
  if(best STREQUAL "")
    list(APPEND faults "${relative}: belongs to no layer (name it among the include test's units)")
    continue()
  endif()
  string(MAKE_C_IDENTIFIER "${best}" key)
  check_file(${file} "${unit_reach_${key}}")
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes that point up or sideways:\n${text}")
endif()
list(LENGTH folders count)
list(LENGTH unit_paths units)
message(STATUS "Includes of ${count} folders and ${units} further units point only down")
