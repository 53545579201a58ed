# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: the Debian package; first its name and description.
set(CPACK_PACKAGE_NAME lottery-generator)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lottery number generator for the desktop")
set(CPACK_PACKAGE_DESCRIPTION [[
Picks random numbers for the tickets of six lotteries (Спортлото 5 из 36 and
6 из 45, EuroMillions, EuroJackpot, PowerBall and MegaMillions) in an animated
draw, crosses them out on the lottery's ticket and keeps a list of eighteen
variants.

The variants go into the program's own notepad, which saves, opens and prints
text files. The window is in Russian. No money is staked: the program only
picks numbers.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# The Debian package: its library dependencies are computed by dpkg-shlibdeps (libqt6gui6
# among them, which also holds the xcb platform plugin), plus what the program loads by
# name at run time: the fonts it maps the window's fonts to and Qt's Russian translations.
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LOTTERY_AUTHOR} <${LOTTERY_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://${LOTTERY_WEB_ADDRESS}/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
