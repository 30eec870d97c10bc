# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix): the posix
# thread model, which std::thread and Qt need. Used for Qt itself, GoogleTest and Restolino by
# scripts/windows.sh. Programs and libraries are looked for only under the MinGW root and the paths
# given in CMAKE_PREFIX_PATH, never among the host's own Linux libraries.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(RESTOLINO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${RESTOLINO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RESTOLINO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${RESTOLINO_MINGW}-windres)

# More roots (the cross-built Qt, GoogleTest) come as -DCMAKE_FIND_ROOT_PATH=...
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${RESTOLINO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
