# Puts the page and the game's module together in DIST, and writes the service worker with the
# list of files it keeps and a version made of their contents.
#   cmake -DPAGE=web -DICONS=packaging/icons -DMODULE=build/web/src/app -DDIST=build/web/dist
#         -P web/MakeDist.cmake
set(files index.html page.js manifest.webmanifest)
set(icons icons/zarvo_256.png icons/zarvo_512.png)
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
set(listed "'./'")
foreach(f IN LISTS files icons module)
  file(SHA256 ${DIST}/${f} digest)
  string(APPEND digests "${digest}")
  string(APPEND listed ", '${f}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 ZARVO_WEB_VERSION)
set(ZARVO_WEB_FILES "${listed}")
configure_file(${PAGE}/sw.js.in ${DIST}/sw.js @ONLY)
