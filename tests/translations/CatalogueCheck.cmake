# Fails when the committed catalogue (CATALOGUE) is not what lupdate makes of the library's
# sources, read as the update_translations target reads them (its lupdate PROJECT, written by
# Qt's GENERATE script) with OPTIONS, or when a source below SOURCES hands a widget, a title or
# an alert a literal text without tr(). LUPDATE is the lupdate program, WORK a folder of the
# build.

# 1. Up to date: lupdate run over a copy of the catalogue leaves it as committed. It keeps the
# order of the texts it already holds, so only new, changed or dropped texts make a difference.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${CATALOGUE} NAME)
set(fresh ${WORK}/${name})
file(COPY_FILE ${CATALOGUE} ${fresh})
set(options ${OPTIONS})
string(REPLACE ";" " " options_shown "${OPTIONS}")
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT}.cmake -DOUT_FILE=${WORK}/project.json
                        -P ${GENERATE} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The lupdate project ${PROJECT}.cmake could not be read.")
endif()
execute_process(COMMAND ${LUPDATE} -project ${WORK}/project.json ${options} -ts ${fresh}
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "lupdate failed:\n${said}")
endif()
file(READ ${CATALOGUE} committed)
file(READ ${fresh} made)
if(NOT committed STREQUAL made)
  string(REGEX MATCHALL "Found [^\n]*|Removed [^\n]*" counts "${said}")
  string(REPLACE ";" "\n  " counts "${counts}")
  message(FATAL_ERROR
          "The catalogue ${CATALOGUE} is out of date with the sources:\n  ${counts}\n"
          "Bring it up to date with `cmake --build build --target update_translations`, "
          "review the texts and commit it.")
endif()

# 2. No literal text for the user outside tr(): a title, a widget's text, a field's
# placeholder, a tab or an alert given QStringLiteral("... a letter ...").
set(shows "setTitle|setText|setPlaceholderText|setToolTip|setWindowTitle|addTab|Alert::show")
set(widgets "QPushButton|QLabel|QCheckBox|QRadioButton|QToolButton")
set(literal "(${shows}|new (${widgets}))\\( *QStringLiteral\\(\"[^\"]*[A-Za-z][^\"]*\"")
file(GLOB_RECURSE screens ${SOURCES}/view/*.cpp ${SOURCES}/helper/*.cpp ${SOURCES}/toolkit/*.cpp)
set(bypasses)
foreach(screen ${screens})
  file(STRINGS ${screen} lines REGEX "${literal}")
  file(RELATIVE_PATH shown ${SOURCES} ${screen})
  foreach(line ${lines})
    string(STRIP "${line}" line)
    list(APPEND bypasses "${shown}: ${line}")
  endforeach()
endforeach()
if(bypasses)
  list(LENGTH bypasses count)
  string(REPLACE ";" "\n  " bypasses "${bypasses}")
  message(FATAL_ERROR "${count} texts for the user bypass tr() and the catalogue:\n  ${bypasses}")
endif()
message(STATUS "The catalogue holds every text of the sources (${options_shown}).")
