# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The notices installed with the Windows program are those of the third-party code it links,
# no more and no fewer: installed into a scratch folder, they are compared with what the
# linker's map and Qt's attribution say, and with what is known to be linked and not.
#   cmake -DBUILD=<build folder> -DMAP=<linker map> -DQT_NOTICES=<Qt prefix>/share/qt-notices
#         -P notices_cover_linked_code.cmake
cmake_minimum_required(VERSION 3.25)
set(scratch ${BUILD}/notices-check)
file(REMOVE_RECURSE ${scratch})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${scratch}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "installing into ${scratch} failed")
endif()
file(GLOB installed RELATIVE ${scratch}/licenses ${scratch}/licenses/*)

set(failures)
# One extension a name.
foreach(name IN LISTS installed)
    if(name MATCHES "\\.[A-Za-z]+\\.[A-Za-z]+$")
        list(APPEND failures "a doubled extension: ${name}")
    endif()
    file(SIZE ${scratch}/licenses/${name} size)
    if(size EQUAL 0)
        list(APPEND failures "an empty notice: ${name}")
    endif()
endforeach()

# The attribution entries of the library members the linker took, read here from the table
# Qt's build wrote: a member per line "ARCHIVE<TAB>MEMBER<TAB>ID...". The map's lines that
# name a member taken hold "ARCHIVE(MEMBER)".
file(STRINGS ${MAP} taken REGEX "\\.a\\([^)]+\\)")
list(TRANSFORM taken REPLACE "^.*[/\\]([^/\\]+\\.a\\([^)]+\\)).*$" "\\1")
list(REMOVE_DUPLICATES taken)
file(STRINGS ${QT_NOTICES}/members.tsv rows)
set(expected)
foreach(row IN LISTS rows)
    if(row MATCHES "^([^\t]+)\t([^\t]+)\t(.+)$")
        if("${CMAKE_MATCH_1}(${CMAKE_MATCH_2})" IN_LIST taken)
            string(REPLACE " " ";" ids "${CMAKE_MATCH_3}")
            list(APPEND expected ${ids})
        endif()
    endif()
endforeach()
list(REMOVE_DUPLICATES expected)
set(notices ${installed})
list(FILTER notices EXCLUDE REGEX "^(Qt-|Noto-|DejaVu-)")
list(TRANSFORM notices REPLACE "\\.txt$" "")
foreach(id IN LISTS expected)
    if(NOT id IN_LIST notices)
        list(APPEND failures "no notice for linked code: ${id}")
    endif()
endforeach()
foreach(id IN LISTS notices)
    if(NOT id IN_LIST expected)
        list(APPEND failures "a notice for code not linked: ${id}")
    endif()
endforeach()

# What the program is known to link (Qt's hashing, curves, image scaling, regions, Unicode
# tables, regular expressions, text shaping, PNG) and not (Qt Test's helpers, JPEG, network,
# other platforms' code), with Qt's own licence and the fonts'.
foreach(id rfc6234 easing smooth-scaling-algorithm xserverhelper unicode-character-database
           pcre2 harfbuzz-ng libpng zlib)
    if(NOT id IN_LIST notices)
        list(APPEND failures "no notice for ${id}, which the program links")
    endif()
endforeach()
foreach(id valgrind cycle linuxperf libjpeg libpsl xcb forkfd qeventdispatcher_cf)
    if(id IN_LIST notices)
        list(APPEND failures "a notice for ${id}, which the program does not link")
    endif()
endforeach()
foreach(name Qt-LGPL-3.0.txt Qt-GPL-3.0.txt Noto-fonts-OFL-1.1.txt DejaVu-fonts.txt)
    if(NOT name IN_LIST installed)
        list(APPEND failures "${name} is not installed")
    endif()
endforeach()

list(JOIN installed ", " shown)
message(STATUS "installed: ${shown}")
if(failures)
    list(JOIN failures "\n  " failures)
    message(FATAL_ERROR "The installed notices are wrong:\n  ${failures}")
endif()
