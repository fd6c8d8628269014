# Installs the built game into a fresh prefix and starts the installed binary headless from
# another folder, with no asset variables set: it must find everything under the prefix.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${err}")
endif()

set(missing "")
foreach(f bin/rumbler share/rumbler/assets/scenes/House.json share/rumbler/generated/audio
          share/applications/io.rumbler.Rumbler.desktop share/metainfo/io.rumbler.Rumbler.metainfo.xml
          share/icons/hicolor/scalable/apps/io.rumbler.Rumbler.svg)
  if(NOT EXISTS ${prefix}/${f})
    string(APPEND missing "  ${f}\n")
  endif()
endforeach()
# Each PNG is square at its folder's size (the width and height of the PNG header).
foreach(size ${SIZES})
  set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/io.rumbler.Rumbler.png)
  if(NOT EXISTS ${png})
    string(APPEND missing "  ${png}\n")
    continue()
  endif()
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hex_size}" 2 -1 digits)
  string(LENGTH "${digits}" n)
  math(EXPR pad "8 - ${n}")
  string(REPEAT "0" ${pad} zeros)
  set(want "${zeros}${digits}${zeros}${digits}")
  string(TOLOWER "${want}" want)
  if(NOT header STREQUAL want)
    string(APPEND missing "  ${png} is not ${size} x ${size} (header ${header})\n")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the install lacks:\n${missing}")
endif()

file(READ ${prefix}/share/applications/io.rumbler.Rumbler.desktop entry)
string(FIND "${entry}" "Exec=${prefix}/bin/rumbler" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the desktop entry does not start ${prefix}/bin/rumbler:\n${entry}")
endif()
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${prefix}/share/metainfo/io.rumbler.Rumbler.metainfo.xml
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli finds the metainfo invalid:\n${out}")
  endif()
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=RUMBLER_ASSETS --unset=RUMBLER_GENERATED_ASSETS
                        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                        ${prefix}/bin/rumbler --headless --scene House --frames 30 --data-dir ${WORK}/data
                        --state ${WORK}/state.json
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${rc}:\n${out}")
endif()
string(FIND "${out}" "assets: ${prefix}/share/rumbler/assets" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not read its assets from the prefix:\n${out}")
endif()
file(READ ${WORK}/state.json state)
string(JSON scene GET "${state}" scene)
if(NOT scene STREQUAL "House")
  message(FATAL_ERROR "the installed game is in scene ${scene}, not House")
endif()
file(REMOVE_RECURSE ${WORK})
