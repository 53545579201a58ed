# SPDX-License-Identifier: GPL-3.0-or-later
# This release: the newest entry of the Debian changelog names its version and date, and the
# project's version must be that one, so a new version cannot go out without its entry.
# Sets LOTTERY_RELEASE_DATE (YYYY-MM-DD) for the metainfo and the manual page.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog.in changelog_lines ENCODING UTF-8)
list(GET changelog_lines 0 changelog_head)
if(NOT changelog_head MATCHES "^lottery-generator \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog.in begins with «${changelog_head}», not with version ${PROJECT_VERSION}")
endif()
list(FILTER changelog_lines INCLUDE REGEX "^ -- ")
list(GET changelog_lines 0 changelog_trailer)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT changelog_trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog.in: no date in «${changelog_trailer}»")
endif()
set(year ${CMAKE_MATCH_3})
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
math(EXPR day "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^([1-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([1-9])$" "0\\1" day ${day})
set(LOTTERY_RELEASE_DATE ${year}-${month}-${day})
