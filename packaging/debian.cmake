# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
# debian.cmake: Debian's build flags, the package's own files and the .deb that CPack makes.

# Debian's hardening flags (fortified functions, stack protector, read-only relocations bound at
# start); the build type keeps choosing optimisation and debug information.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-O|^-g")
  set(debian_${kind} ${flags})
endforeach()
target_compile_options(worvane_options INTERFACE ${debian_CPPFLAGS} ${debian_CXXFLAGS})
target_link_options(worvane_options INTERFACE ${debian_LDFLAGS})
# Position-independent programs, so the loader can place them anywhere.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

# The changelog and the metadata's newest release both name the version the build declares.
file(STRINGS packaging/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^worvane \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not start with version ${PROJECT_VERSION}")
endif()
file(READ data/worvane.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<releases>[ \n]*<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "data/worvane.metainfo.xml's newest release is not ${PROJECT_VERSION}")
endif()

# The copyright file: the game's licence and, as the text of its own licence paragraph, the word
# list's notice, each line indented and each blank line a lone dot.
file(READ data/Lexicon.COPYRIGHT LEXICON_NOTICE)
string(REGEX REPLACE "\n+$" "" LEXICON_NOTICE "${LEXICON_NOTICE}")
string(REPLACE "\n" "\n " LEXICON_NOTICE " ${LEXICON_NOTICE}")
foreach(pass 1 2)
  string(REPLACE "\n \n" "\n .\n" LEXICON_NOTICE "${LEXICON_NOTICE}")
endforeach()
configure_file(packaging/copyright.in packaging/copyright @ONLY)

add_custom_command(OUTPUT packaging/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog packaging/changelog
  COMMAND gzip -9nf packaging/changelog
  DEPENDS packaging/changelog VERBATIM)
add_custom_target(worvane_changelog ALL DEPENDS packaging/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION share/doc/worvane)
install(FILES packaging/lintian-overrides DESTINATION share/lintian/overrides RENAME worvane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME worvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The project has no mail address, so the field names the developers alone (see
# lintian-overrides).
set(CPACK_PACKAGE_CONTACT "The Worvane developers")
# The libraries come from dpkg-shlibdeps; the fonts are those the board draws with; Qt's Wayland
# platform is a plugin, which no library names, for a Wayland session without X11.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-wayland")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word game against the computer")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Three secret six-letter words are drawn from a word list and their eighteen
letters are dealt: six to you, six to the computer and six to a swap panel.
The first and fourth letters of each secret word are shown.

Rearrange your letters into words to score points, buy hidden letters of the
secret words, and guess all three to double your score before the computer
claims them. Six levels set how hard the computer plays. An English word list
comes with the game.")
include(CPack)
