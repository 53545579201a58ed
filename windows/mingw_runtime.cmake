# SPDX-License-Identifier: GPL-3.0-or-later
# LOTTERY_MINGW_RUNTIME_DLLS: the MinGW runtime DLLs that the program, its tests and Qt's
# DLLs link, where the cross compiler has them.
set(LOTTERY_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler does not know where ${dll} is")
  endif()
  file(REAL_PATH ${path} path)
  list(APPEND LOTTERY_MINGW_RUNTIME_DLLS ${path})
endforeach()
