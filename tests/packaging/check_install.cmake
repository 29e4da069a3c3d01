# cmake --install puts every file where a desktop, its menu and man(1) look for it, and what the
# files say keeps step with the programs: each option a program's --help names is in its manual
# page and each option of a manual page is in the --help, the pages and the AppStream metadata
# carry the project's version, and the desktop entry and the metadata pass their validators.
#
#   cmake -DBUILD_DIR=... -DROOT=... -DVERSION=... -DCHECK=... -DPROVE=... -P check_install.cmake
set(id io.github.tessaro_trainer.Tessaro)
set(problems "")
macro(problem text)
  string(APPEND problems "\n  ${text}")
endmacro()

file(REMOVE_RECURSE ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${ROOT}/usr
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${error}")
endif()

set(expected
    bin/tessaro bin/tessaro-check bin/tessaro-prove
    share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${id}.svg
    share/man/man1/tessaro.1 share/man/man1/tessaro-check.1 share/man/man1/tessaro-prove.1)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${ROOT}/usr/${file})
    problem("not installed: ${file}")
  endif()
endforeach()

# The options a text names: "--json", "--streng", ... (man(7) writes them "\-\-json").
function(options_in text out)
  string(REPLACE "\\-" "-" text "${text}")
  string(REGEX MATCHALL "--[a-z][a-z-]*" found "${text}")
  list(REMOVE_DUPLICATES found)
  list(SORT found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

foreach(program CHECK PROVE)
  get_filename_component(name ${${program}} NAME)
  execute_process(COMMAND ${${program}} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    problem("${name} --help ended with ${status}")
  endif()
  set(page ${ROOT}/usr/share/man/man1/${name}.1)
  if(EXISTS ${page})
    file(READ ${page} manual)
    options_in("${help}" in_help)
    list(APPEND in_help --help)  # it answered --help, whether or not its text names it
    list(REMOVE_DUPLICATES in_help)
    list(SORT in_help)
    options_in("${manual}" in_manual)
    if(NOT in_help STREQUAL in_manual)
      problem("${name}: --help names ${in_help}, the manual page ${in_manual}")
    endif()
  endif()
endforeach()

foreach(page tessaro tessaro-check tessaro-prove)
  set(file ${ROOT}/usr/share/man/man1/${page}.1)
  if(EXISTS ${file})
    file(STRINGS ${file} heading REGEX "^\\.TH ")
    if(NOT heading MATCHES "\"Tessaro ${VERSION}\"")
      problem("${page}.1 is not of version ${VERSION}: ${heading}")
    endif()
  endif()
endforeach()

set(metainfo ${ROOT}/usr/share/metainfo/${id}.metainfo.xml)
if(EXISTS ${metainfo})
  file(READ ${metainfo} text)
  string(REGEX MATCH "<release version=\"([^\"]*)\"" newest "${text}")
  if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    problem("the newest release of the AppStream metadata is '${CMAKE_MATCH_1}', not ${VERSION}")
  endif()
endif()

find_program(desktop_file_validate desktop-file-validate)
find_program(appstreamcli appstreamcli)
if(NOT desktop_file_validate OR NOT appstreamcli)
  problem("desktop-file-validate or appstreamcli missing: scripts/setup.sh installs them")
else()
  execute_process(COMMAND ${desktop_file_validate} ${ROOT}/usr/share/applications/${id}.desktop
                  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0 OR said MATCHES "error:")
    problem("desktop-file-validate: ${said}")
  endif()
  execute_process(COMMAND ${appstreamcli} validate --no-net ${metainfo}
                  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    problem("appstreamcli validate: ${said}")
  endif()
endif()

if(problems)
  message(FATAL_ERROR "The installation is not as a desktop and man(1) expect:${problems}")
endif()
