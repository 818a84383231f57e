# Puts the page and the game's module together in DIST, and writes the service worker with the
# list of files it keeps and a version made of their contents.
#   cmake -DPAGE=web -DMODULE=build/web/src/app -DDIST=build/web/dist -P web/MakeDist.cmake
set(files index.html page.js manifest.webmanifest icons/icon-192.png icons/icon-512.png)
set(module zarvo.js zarvo.wasm zarvo.data)

file(REMOVE_RECURSE ${DIST})
file(MAKE_DIRECTORY ${DIST}/icons)
foreach(f IN LISTS files)
  configure_file(${PAGE}/${f} ${DIST}/${f} COPYONLY)
endforeach()
foreach(f IN LISTS module)
  configure_file(${MODULE}/${f} ${DIST}/${f} COPYONLY)
endforeach()

set(digests "")
set(listed "'./'")
foreach(f IN LISTS files module)
  file(SHA256 ${DIST}/${f} digest)
  string(APPEND digests "${digest}")
  string(APPEND listed ", '${f}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 ZARVO_WEB_VERSION)
set(ZARVO_WEB_FILES "${listed}")
configure_file(${PAGE}/sw.js.in ${DIST}/sw.js @ONLY)
