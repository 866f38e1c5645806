# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
# site.cmake: lays out the browser page's site, each loaded file named by a hash of its content.
#
# cmake -DPAGE=web/page -DPROGRAM=<the linked program's folder> -DLEXICON=<list> -DICON=<svg>
#       -DRSVG_CONVERT=<rsvg-convert> -DSITE=<out> -P site.cmake

# A fresh folder each time, so no file of an older build is left to be served.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
set(made ${SITE}.made)  # what is made here before it is named
file(MAKE_DIRECTORY ${made})
foreach(size 192 512)
  execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${made}/icon-${size}.png ${ICON}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "rsvg-convert could not draw the ${size} px icon")
  endif()
endforeach()

set(cached "")  # what the service worker keeps, as JSON strings
# Copies file into the site as STEM.HASH.EXT and sets variable to that name.
function(hashed variable file)
  file(SHA256 ${file} sum)
  string(SUBSTRING ${sum} 0 12 sum)
  get_filename_component(name ${file} NAME)
  string(REGEX REPLACE "^([^.]+)\\.(.*)$" "\\1.${sum}.\\2" name ${name})
  configure_file(${file} ${SITE}/${name} COPYONLY)
  set(${variable} ${name} PARENT_SCOPE)
  set(cached "${cached}, \"${name}\"" PARENT_SCOPE)
endfunction()

hashed(WASM ${PROGRAM}/worvane-web.wasm)
hashed(PROGRAM_JS ${PROGRAM}/worvane-web.js)
# The page's scripts in one file, in the order they run, with the board's copy that page.js
# draws first: one request instead of five.
file(READ ${PAGE}/boot.js boot_js)
file(READ ${PROGRAM}/board.json board_json)
string(STRIP "${board_json}" board_json)
file(READ ${PAGE}/layout.js layout_js)
file(READ ${PAGE}/contrast.js contrast_js)
file(READ ${PAGE}/page.js page_js)
set(copy_js "// The board and the level choice's state, as worvane-page-data wrote them at build time.\nwindow.worvaneBoardCopy = ${board_json};\n")
file(WRITE ${made}/page.js "${boot_js}${layout_js}${contrast_js}${copy_js}${page_js}")
hashed(PAGE_JS ${made}/page.js)
hashed(CSS ${PAGE}/worvane.css)
hashed(LEXICON_TXT ${LEXICON})
hashed(ICON_SVG ${ICON})
hashed(ICON_192 ${made}/icon-192.png)
hashed(ICON_512 ${made}/icon-512.png)
file(REMOVE_RECURSE ${made})

configure_file(${PAGE}/index.html ${SITE}/index.html @ONLY)
configure_file(${PAGE}/manifest.webmanifest ${SITE}/manifest.webmanifest @ONLY)
# The service worker's version changes with any file it keeps, so a new build replaces it.
file(SHA256 ${SITE}/index.html page_sum)
file(SHA256 ${SITE}/manifest.webmanifest manifest_sum)
string(SHA256 VERSION "${cached}${page_sum}${manifest_sum}")
string(SUBSTRING ${VERSION} 0 12 VERSION)
set(CACHED "\"./\", \"manifest.webmanifest\"${cached}")
configure_file(${PAGE}/sw.js ${SITE}/sw.js @ONLY)
