# The MIT licence of LICENSE travels word for word with every copy: in the package's copyright
# file, in the AppStream metadata and in the page's about box (the window's about box reads
# LICENSE itself, tested in tests/qt). And no file names an address that leads nowhere: the
# only ones are the copyright format's, the SVG namespace, the local server of scripts/web.sh
# and the maintainer's address in the domain reserved for documentation.
#
#   cmake -DROOT=<source tree> -P check_licence.cmake
cmake_policy(VERSION 3.25)
set(problems "")
macro(problem text)
  string(APPEND problems "\n  ${text}")
endmacro()

# The words of a text, one blank between them: line breaks and indentation differ by copy.
function(words text out)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  string(STRIP "${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${ROOT}/LICENSE licence)
set(heading "MIT License\n\nCopyright (c) 2026 Die Tessaro-Entwickler\n\n")
string(LENGTH "${heading}" heading_length)
string(SUBSTRING "${licence}" 0 ${heading_length} start)
if(NOT start STREQUAL heading)
  problem("LICENSE does not begin with the MIT licence of 2026 Die Tessaro-Entwickler")
endif()
string(SUBSTRING "${licence}" ${heading_length} -1 permission)  # from "Permission is hereby"

# debian/copyright: the project's files under Expat, and its text as a paragraph of its own,
# each line indented by one blank and an empty line written " .".
file(READ ${ROOT}/debian/copyright copyright)
if(NOT copyright MATCHES "\nFiles: \\*\nCopyright: 2026 Die Tessaro-Entwickler\nLicense: Expat\n")
  problem("debian/copyright does not put the project's files (Files: *) under Expat")
endif()
string(FIND "${copyright}" "\n\nLicense: Expat\n" at)
if(at LESS 0)
  problem("debian/copyright has no paragraph with the text of the licence Expat")
else()
  math(EXPR at "${at} + 17")
  string(SUBSTRING "${copyright}" ${at} -1 text)
  string(FIND "${text}" "\n\n" end)
  if(end GREATER_EQUAL 0)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${text}" 0 ${end} text)
  endif()
  string(REGEX REPLACE "(^|\n) \\.\n" "\\1\n" text "${text}")
  string(REGEX REPLACE "(^|\n) " "\\1" text "${text}")
  if(NOT text STREQUAL permission)
    problem("the text of Expat in debian/copyright is not the one of LICENSE:\n${text}")
  endif()
endif()

file(READ ${ROOT}/data/io.github.tessaro_trainer.Tessaro.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<project_license>MIT</project_license>")
  problem("the AppStream metadata does not name the project's licence MIT")
endif()

# The page: "Lizenz: MIT" opens the licence's paragraphs in the about dialog.
file(READ ${ROOT}/web/index.html page)
if(NOT page MATCHES "<dialog id=\"about\"[^\n]*\n([^<]|<[^/]|</[^d])*<summary>Lizenz: MIT</summary>")
  problem("the page's about dialog has no \"Lizenz: MIT\"")
endif()
if(NOT page MATCHES "<div class=\"licence-text\"[^>]*>(([^<]|<[^/]|</[^d])*)</div>")
  problem("the page's about dialog has no licence text")
else()
  string(REGEX REPLACE "<[^>]*>" " " shown "${CMAKE_MATCH_1}")
  words("${shown}" shown)
  words("${licence}" wanted)
  if(NOT shown STREQUAL wanted)
    problem("the page's licence text is not the one of LICENSE:\n${shown}")
  endif()
endif()

# Addresses in every text of the project that a user or a distributor reads.
set(allowed_urls
    "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    "http://www.w3.org/2000/svg"
    "http://localhost:8080")
set(allowed_mails "tessaro@example.org")
# Of debian/ only the sources: a package build leaves its own files there.
file(GLOB_RECURSE texts LIST_DIRECTORIES false
     ${ROOT}/src/* ${ROOT}/web/* ${ROOT}/help/* ${ROOT}/docs/* ${ROOT}/data/* ${ROOT}/scripts/*)
foreach(file README.md CMakeLists.txt debian/control debian/changelog debian/copyright debian/rules)
  list(APPEND texts ${ROOT}/${file})
endforeach()
list(FILTER texts EXCLUDE REGEX "\\.png$")
foreach(file ${texts})
  file(READ ${file} text)
  file(RELATIVE_PATH name ${ROOT} ${file})
  string(REGEX MATCHALL "[a-z]+://[^] \t\r\n\"'<>)`]*" urls "${text}")
  foreach(url ${urls})
    if(NOT url IN_LIST allowed_urls)
      problem("${name} names the address ${url}")
    endif()
  endforeach()
  string(REGEX MATCHALL "[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*\\.[A-Za-z]+" mails
         "${text}")
  foreach(mail ${mails})
    if(NOT mail IN_LIST allowed_mails)
      problem("${name} names the mail address ${mail}")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "The licence or the addresses are not as they should be:${problems}")
endif()
