# The assets the page packs: the asset folder without the pictures the game draws itself at load
# (card faces, felt, menu backdrops, countdown: src/art/pictures.cpp) and the sounds it
# synthesises (src/art/sound/sounds.cpp), and the font cut to the characters the game sets,
# its names (and so its licence notice) kept.
#   cmake -DASSETS=assets -DOUT=build/web/web-assets -DPYTHON=/usr/bin/python3
#         -P web/StageAssets.cmake
cmake_minimum_required(VERSION 3.25)
set(drawn
  images/cards/card_*.png
  images/cards/four_colour/*
  images/table.png
  images/menu_background*.png
  images/countdown_*.png
  sounds/*.wav
)
set(font fonts/DejaVuSans-Bold.ttf)
# Latin-1 and the few signs the game's texts use (· – — … ‹ › arrows ● ○ ★ ☆).
set(characters
  "U+0020-007E,U+00A0-00FF,U+2013,U+2014,U+2026,U+2039,U+203A,U+2190-2193,U+25CB,U+25CF,U+2605,U+2606")

file(REMOVE_RECURSE ${OUT})
file(GLOB_RECURSE all RELATIVE ${ASSETS} ${ASSETS}/*)
set(skip ${font})
foreach(pattern IN LISTS drawn)
  file(GLOB matched RELATIVE ${ASSETS} ${ASSETS}/${pattern})
  list(APPEND skip ${matched})
endforeach()
foreach(f IN LISTS all)
  if(NOT f IN_LIST skip)
    configure_file(${ASSETS}/${f} ${OUT}/${f} COPYONLY)
  endif()
endforeach()
execute_process(
  COMMAND ${PYTHON} -m fontTools.subset ${ASSETS}/${font} --unicodes=${characters}
          --name-IDs=* --name-legacy --name-languages=* --output-file=${OUT}/${font}
  RESULT_VARIABLE subset)
if(NOT subset EQUAL 0)
  message(FATAL_ERROR "cannot cut the font to the game's characters (python3-fonttools)")
endif()
