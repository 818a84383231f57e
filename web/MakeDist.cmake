# Puts the page and the game's module together in DIST: the page names the build's version and
# each module file's size and digest (which it checks after downloading), and the service worker
# gets the list of files it keeps under that version.
#   cmake -DPAGE=web -DICONS=packaging/icons -DMODULE=build/web/src/app -DDIST=build/web/dist
#         -P web/MakeDist.cmake
set(files page.js manifest.webmanifest)
set(icons icons/zarvo_256.png icons/zarvo_512.png icons/zarvo_maskable_512.png)
set(module zarvo.js zarvo.wasm zarvo.data)

file(REMOVE_RECURSE ${DIST})
file(MAKE_DIRECTORY ${DIST}/icons)
foreach(f IN LISTS files)
  configure_file(${PAGE}/${f} ${DIST}/${f} COPYONLY)
endforeach()
foreach(f IN LISTS module)
  configure_file(${MODULE}/${f} ${DIST}/${f} COPYONLY)
endforeach()
# The game's own icons, drawn by tools/assetgen for the desktop as well.
foreach(f IN LISTS icons)
  get_filename_component(name ${f} NAME)
  configure_file(${ICONS}/${name} ${DIST}/${f} COPYONLY)
endforeach()

set(digests "")
foreach(f IN LISTS files icons module)
  file(SHA256 ${DIST}/${f} digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 ZARVO_WEB_VERSION)

# The files of this build as the page asks for them.
set(listed "'./', 'page.js?v=${ZARVO_WEB_VERSION}'")
foreach(f IN LISTS icons)
  string(APPEND listed ", '${f}'")
endforeach()
string(APPEND listed ", 'manifest.webmanifest'")
set(described "")
foreach(f IN LISTS module)
  string(APPEND listed ", '${f}?v=${ZARVO_WEB_VERSION}'")
  file(SIZE ${DIST}/${f} size)
  file(SHA256 ${DIST}/${f} digest)
  if(described)
    string(APPEND described ", ")
  endif()
  string(APPEND described "\"${f}\": {\"size\": ${size}, \"sha256\": \"${digest}\"}")
endforeach()
set(ZARVO_WEB_FILES "${listed}")
set(ZARVO_WEB_BUILD "{\"version\": \"${ZARVO_WEB_VERSION}\", \"files\": {${described}}}")
configure_file(${PAGE}/index.html ${DIST}/index.html @ONLY)
configure_file(${PAGE}/sw.js.in ${DIST}/sw.js @ONLY)
