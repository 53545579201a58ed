# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree BUILD under the prefix /usr into a fresh folder STAGE, as a
# package would lay it out: cmake -DBUILD=... -DSTAGE=... -P stage.cmake
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr COMMAND_ERROR_IS_FATAL ANY)
