# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two manual pages of the program agree on what a page states in roff's own words: the
# header, the synopsis, the options, the environment and the exit statuses, in order; only
# their prose differs by language.
#   cmake -DENGLISH=... -DARABIC=... -P manual_pages_agree.cmake
function(facts_of page out)
    file(STRINGS ${page} lines)
    set(facts)
    foreach(line IN LISTS lines)
        # The lines that name something: macros for options, variables and statuses.
        if(line MATCHES "^\\.(RB \\[|BR \\\\-|B [A-Z0-9_]+$|B [0-9]$|TH )")
            if(line MATCHES "^\\.TH QELVARAN 1 \"([^\"]*)\" \"([^\"]*)\"")
                set(line "TH ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
            endif()
            # The punctuation after a name is the prose's.
            string(REGEX REPLACE " (\\\\~)?([,:.;]|،|؛)$" "" line "${line}")
            list(APPEND facts "${line}")
        endif()
    endforeach()
    set(${out} "${facts}" PARENT_SCOPE)
endfunction()

facts_of(${ENGLISH} english)
facts_of(${ARABIC} arabic)
list(LENGTH english count)
if(count LESS 10)
    message(FATAL_ERROR "too few facts in ${ENGLISH}: ${english}")
endif()
if(NOT english STREQUAL arabic)
    string(REPLACE ";" "\n  " english "${english}")
    string(REPLACE ";" "\n  " arabic "${arabic}")
    message(FATAL_ERROR "the manual pages differ:\nEnglish:\n  ${english}\nArabic:\n  ${arabic}")
endif()
message(STATUS "the manual pages agree on ${count} facts")
