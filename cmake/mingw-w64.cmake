# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
# mingw-w64.cmake: cross-builds the game for 64-bit Windows with Debian's MinGW-w64 compilers.
#
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64.cmake -DWORVANE_GUI=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(WORVANE_MINGW_PREFIX x86_64-w64-mingw32)
# The posix flavour: its libstdc++ has std::thread, std::mutex and friends, which GoogleTest uses.
set(CMAKE_C_COMPILER ${WORVANE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WORVANE_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${WORVANE_MINGW_PREFIX}-windres)

# Programs carry the compiler's run-time libraries inside, so each runs from its folder alone,
# without libgcc_s_seh-1.dll, libstdc++-6.dll or libwinpthread-1.dll beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Libraries and headers come from the MinGW sysroot and from the prefixes the build is given;
# programs such as the host's tools are still found on the host.
set(CMAKE_FIND_ROOT_PATH /usr/${WORVANE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows programs run here under wine, GoogleTest's test discovery included, each build folder
# with a wine prefix of its own so that no run touches the user's ~/.wine. The mono and gecko
# installers are turned off: the programs have no use for them and they would ask to download.
find_program(WORVANE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(WORVANE_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      env WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all
          WINEDLLOVERRIDES=mscoree,mshtml= ${WORVANE_WINE})
endif()
