# SPDX-License-Identifier: GPL-3.0-or-later
# make windows: the installer lottery-generator-<version>-win64-setup.exe (NSIS, in
# Russian or English, packaging/NSIS.template.in) and lottery-generator-<version>-win64.zip, both of
# the folder that windows/CMakeLists.txt installs.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME lottery-generator)
set(CPACK_PACKAGE_VENDOR "${LOTTERY_AUTHOR}")
set(CPACK_PACKAGE_FILE_NAME lottery-generator-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY lottery-generator)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY lottery-generator)
set(CPACK_STRIP_FILES ON)
# The installer's file name differs from the zip's (packaging/windows_file_names.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows_file_names.cmake)

set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_PACKAGE_NAME "Генератор лотерейных номеров")
set(CPACK_NSIS_DISPLAY_NAME "Генератор лотерейных номеров")
set(CPACK_NSIS_SHORTCUT_NAME "Генератор лотерейных номеров")
# The mutex that the running program holds (runtime/running_mark.cpp).
set(CPACK_LOTTERY_RUNNING_MUTEX "${LOTTERY_RUNNING_MUTEX}")
set(CPACK_NSIS_INSTALLED_ICON_NAME lottery-generator.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/pictures/png/icon.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/pictures/png/icon.ico)
