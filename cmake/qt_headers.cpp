// SPDX-License-Identifier: GPL-3.0-or-later
// The translation unit that compiles the precompiled Qt headers (qt_headers in CMakeLists.txt).
