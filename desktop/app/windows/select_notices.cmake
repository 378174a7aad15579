# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Gathers the notices of exactly the third-party code linked into the program: the linker's map
# names every library member it took, and Qt's build recorded which notices each member needs.
#   cmake -DMAP=qelvaran.map -DQT_NOTICES=<Qt prefix>/share/qt-notices -DOUT=<folder>
#         -P select_notices.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable MAP QT_NOTICES OUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "select_notices.cmake: ${variable} is not set")
    endif()
endforeach()

# The map's first part lists each member taken, as "ARCHIVE(MEMBER)" at the start of a line.
file(STRINGS ${MAP} taken REGEX "^[^ \t][^(]*\\.a\\([^)]+\\)")
set(linked "|")
foreach(line IN LISTS taken)
    string(REGEX MATCH "([^/\\\\]+\\.a)\\(([^)]+)\\)" member "${line}")
    string(APPEND linked "${CMAKE_MATCH_1}(${CMAKE_MATCH_2})|")
endforeach()
if(linked STREQUAL "|")
    message(FATAL_ERROR "select_notices.cmake: ${MAP} names no library member")
endif()

file(STRINGS ${QT_NOTICES}/members.tsv rows)
set(needed)
foreach(row IN LISTS rows)
    string(REPLACE "\t" ";" fields "${row}")
    list(GET fields 0 archive)
    list(GET fields 1 member)
    list(GET fields 2 ids)
    string(FIND "${linked}" "|${archive}(${member})|" at)
    if(at GREATER -1)
        string(REPLACE " " ";" ids "${ids}")
        list(APPEND needed ${ids})
    endif()
endforeach()
list(REMOVE_DUPLICATES needed)
list(SORT needed)

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(id IN LISTS needed)
    file(COPY_FILE ${QT_NOTICES}/notices/${id}.txt ${OUT}/${id}.txt)
endforeach()
list(JOIN needed ", " shown)
message(STATUS "Notices of the linked third-party code: ${shown}")
