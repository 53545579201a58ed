# SPDX-License-Identifier: GPL-3.0-or-later
# The tool that stores the drawn PNGs ready to be shown; included by pictures/CMakeLists.txt
# and, when cross-compiling, by the host build in pictures/host.
add_executable(make-ready-pictures ${CMAKE_CURRENT_LIST_DIR}/make_ready_pictures.cpp
                                   ${CMAKE_CURRENT_LIST_DIR}/ready_picture.cpp)
target_link_libraries(make-ready-pictures PRIVATE Qt6::Gui)
