# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The notices installed with the Windows program are those of the third-party code it links,
# no more and no fewer: installed into a scratch folder, they are compared with what the
# linker's map, Qt's attribution and the table of linked code say, and with what is known to be
# linked and not. Every member linked, the toolchain's too, has a notice or a stated reason.
#   cmake -DBUILD=<build folder> -DMAP=<linker map> -DQT_NOTICES=<Qt prefix>/share/qt-notices
#         -DTABLE=<linked_code.tsv> -P notices_cover_linked_code.cmake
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

# The library members the linker took, from its map's lines "ARCHIVE(MEMBER)".
file(STRINGS ${MAP} taken REGEX "\\.a\\([^)]+\\)")
list(TRANSFORM taken REPLACE "^.*[/\\]([^/\\]+\\.a\\([^)]+\\)).*$" "\\1")
list(REMOVE_DUPLICATES taken)
# What each owes: Qt's members the notices of Qt's attribution, the rows of the table theirs.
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
file(STRINGS ${TABLE} table REGEX "^[^#]")
foreach(each IN LISTS taken)
    string(REGEX MATCH "^(.+)\\((.+)\\)$" parts "${each}")
    set(archive ${CMAKE_MATCH_1})
    set(member ${CMAKE_MATCH_2})
    set(owes)
    foreach(row IN LISTS table)
        string(REPLACE "\t" ";" fields "${row}")
        list(LENGTH fields columns)
        list(GET fields 0 archives)
        list(GET fields 1 members)
        list(GET fields 2 notice)
        if(columns LESS 4)
            list(APPEND failures "a row of the table without its reason: ${row}")
        elseif(archive MATCHES "${archives}" AND member MATCHES "${members}")
            list(APPEND owes ${notice})
        endif()
    endforeach()
    if(NOT owes)
        list(APPEND failures "linked with no notice and no reason: ${each}")
    endif()
    list(REMOVE_ITEM owes qt -)
    list(TRANSFORM owes REPLACE "^mingw-w64$" "mingw-w64-runtime.txt")
    list(TRANSFORM owes REPLACE "\\.txt$" "")
    list(APPEND expected ${owes})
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

# The toolchain's pieces the program is known to take, and what their notices must say: the
# compiler's runtime is no part of Qt's attribution.
foreach(piece
        "libpthread.a(libwinpthread_la-thread.o):mingw-w64-runtime.txt:mingw-w64-libraries/winpthreads"
        "libmingwex.a(lib64_libmingwex_a-gdtoa.o):mingw-w64-runtime.txt:David M. Gay"
        "libmingw32.a(lib64_libmingw32_a-crt0_c.o):mingw-w64-runtime.txt:ZPL-2.1"
        "libstdc++.a(floating_from_chars.o):fast_float.txt:Copyright (c) 2021 The fast_float authors"
        "libQt6Gui.a(qbrush.cpp.obj):WebGradients.txt:Copyright (c) 2017 itmeo")
    string(REGEX MATCH "^(.+\\)):([^:]+):(.+)$" piece "${piece}")
    set(words "${CMAKE_MATCH_3}")
    set(name ${CMAKE_MATCH_2})
    if(NOT CMAKE_MATCH_1 IN_LIST taken)
        list(APPEND failures "${CMAKE_MATCH_1} is no longer linked: look again at what is")
    elseif(NOT name IN_LIST installed)
        list(APPEND failures "${name} is not installed")
    else()
        file(READ ${scratch}/licenses/${name} text)
        string(FIND "${text}" "${words}" at)
        if(at EQUAL -1)
            list(APPEND failures "${name} does not say «${words}»")
        endif()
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
# The carried DejaVu face has Arev's glyphs, whose notice the font states beside Bitstream's.
if("DejaVu-fonts.txt" IN_LIST installed)
    file(READ ${scratch}/licenses/DejaVu-fonts.txt text)
    foreach(words "Bitstream Vera Fonts Copyright" "Arev Fonts Copyright")
        string(FIND "${text}" "${words}" at)
        if(at EQUAL -1)
            list(APPEND failures "DejaVu-fonts.txt does not say «${words}»")
        endif()
    endforeach()
endif()

list(JOIN installed ", " shown)
message(STATUS "installed: ${shown}")
if(failures)
    list(JOIN failures "\n  " failures)
    message(FATAL_ERROR "The installed notices are wrong:\n  ${failures}")
endif()
