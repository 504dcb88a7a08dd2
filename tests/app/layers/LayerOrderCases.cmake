# Runs the room-order check on small trees and compares what it says.
#   cmake -DCHECK=<CheckLayerOrder.cmake> -DWORK=<scratch folder> -P LayerOrderCases.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")

# run_case(<name> <ok|fail> <regex the output must hold, or "">
#          [ABSENT <regex the output must not hold>]
#          EXCEPTIONS <entries...> FILES <path> <content> [<path> <content>...])
# A path under "platform/" is a file of the platform folder beside the app
# folder.
function(run_case name outcome regex)
  cmake_parse_arguments(C "" "ABSENT" "EXCEPTIONS;FILES" ${ARGN})
  set(root "${WORK}/${name}/app")
  set(platform "${WORK}/${name}/platform")
  file(REMOVE_RECURSE "${WORK}/${name}")
  file(MAKE_DIRECTORY "${root}/models" "${platform}")
  set(files ${C_FILES})
  while(files)
    list(POP_FRONT files path content)
    if(path MATCHES "^platform/(.*)")
      file(WRITE "${platform}/${CMAKE_MATCH_1}" "${content}\n")
    else()
      file(WRITE "${root}/${path}" "${content}\n")
    endif()
  endwhile()
  set(args -DAPP_DIR=${root} -DPLATFORM_DIR=${platform} -DWIDGET_HEADERS_DIR=${WORK}/QtWidgets)
  if(DEFINED C_EXCEPTIONS OR "EXCEPTIONS" IN_LIST ARGN)
    list(JOIN C_EXCEPTIONS "\\;" joined)
    list(APPEND args "-DLAYER_EXCEPTIONS=${joined}")
  else()
    list(APPEND args "-DLAYER_EXCEPTIONS=")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${args} -P ${CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(outcome STREQUAL "ok" AND NOT rc EQUAL 0)
    set(failures "${failures}\n${name}: expected to pass, said:\n${out}" PARENT_SCOPE)
  elseif(outcome STREQUAL "fail" AND rc EQUAL 0)
    set(failures "${failures}\n${name}: expected to fail, passed" PARENT_SCOPE)
  elseif(regex AND NOT out MATCHES "${regex}")
    set(failures "${failures}\n${name}: output lacks \"${regex}\":\n${out}" PARENT_SCOPE)
  elseif(C_ABSENT AND out MATCHES "${C_ABSENT}")
    set(failures "${failures}\n${name}: output holds \"${C_ABSENT}\":\n${out}" PARENT_SCOPE)
  endif()
endfunction()

# The widget module's header folder: two of its headers.
file(MAKE_DIRECTORY "${WORK}/QtWidgets")
file(WRITE "${WORK}/QtWidgets/QWidget" "")
file(WRITE "${WORK}/QtWidgets/QMessageBox" "")
file(WRITE "${WORK}/QtWidgets/QApplication" "")

# Downward includes by base name and by relative path, and a downward link.
run_case(downward ok ""
  FILES "output/Map.h" "#pragma once\n#include \"Model.h\""
        "output/Map.cpp" "#include \"../models/Model.h\"\n#include <QString>"
        "output/CMakeLists.txt" "target_link_libraries(corvane_output_x PUBLIC corvane_models_y corvane_platform_core)"
        "models/Model.h" "#pragma once")

# An include upwards by base name, on its own line number.
run_case(upward_by_name fail "app/models/Run.cpp:3: models -> output: Map.h"
  FILES "output/Map.h" "#pragma once"
        "models/Run.cpp" "#include \"Run.h\"\n\n#include \"Map.h\""
        "models/Run.h" "#pragma once")

# An include upwards by a relative path, in a sub-folder.
run_case(upward_by_path fail "app/shell/core/A.cpp:1: shell -> editors: ../../editors/hydro/Janela.h"
  FILES "editors/hydro/Janela.h" "#pragma once"
        "shell/core/A.cpp" "#include \"../../editors/hydro/Janela.h\"")

# Rooms on one level do not include each other.
run_case(same_level fail "editors -> tools: Ferramenta.h"
  FILES "tools/Ferramenta.h" "#pragma once"
        "editors/Editor.cpp" "#include \"Ferramenta.h\"")

# A link upwards in a room's CMake list; a comment naming one is no link.
run_case(upward_link fail "app/models/CMakeLists.txt:2: models -> mesh: corvane_mesh_form"
  FILES "models/CMakeLists.txt" "# corvane_editors_hydro is above us\ntarget_link_libraries(corvane_models PUBLIC corvane_mesh_form)")
run_case(link_in_comment ok ""
  FILES "models/CMakeLists.txt" "add_library(corvane_models A.cpp) # not corvane_output_maps")

# A base name held by the including room and a higher one is the room's own.
run_case(own_name_first ok ""
  FILES "editors/hydro/Acoplamento.h" "#pragma once"
        "models/hydro/Acoplamento.h" "#pragma once"
        "models/oned/B.h" "#include \"Acoplamento.h\"")

# A known exception is passed over; one that no longer occurs fails.
run_case(known_exception ok "" EXCEPTIONS "models/Run.cpp|Map.h"
  FILES "output/Map.h" "#pragma once"
        "models/Run.cpp" "#include \"Map.h\"")
run_case(stale_exception fail "no longer found.*models/Run.cpp\\|Map.h" EXCEPTIONS "models/Run.cpp|Map.h"
  FILES "models/Run.cpp" "#include <vector>")

# The models room includes no widget header, by name or by module path;
# other rooms and Qt's other modules may.
run_case(model_widget fail "app/models/Pergunta.cpp:2: models -> Qt widgets: QMessageBox"
  FILES "models/Pergunta.cpp" "#include <QString>\n#include <QMessageBox>")
run_case(model_widget_path fail "app/models/hydro/A.h:1: models -> Qt widgets: QtWidgets/QWidget"
  FILES "models/hydro/A.h" "#include <QtWidgets/QWidget>")
run_case(widgets_above_models ok ""
  FILES "output/Janela.cpp" "#include <QWidget>"
        "models/Modelo.cpp" "#include <QObject>\n#include <QtCore/QString>")

# A widget header reached through headers of our own tree, at any depth
# (relative paths, base names, the platform folder): the chain is shown
# where it leaves the models room, once, and not again for the room's files
# that reach it through the room's own header.
run_case(model_widget_through_header fail
  "app/models/Exec.h:2: models -> Qt widgets: Aplicacao.h, through app/models/Exec.h -> app/components/widgets/Aplicacao.h -> QApplication"
  ABSENT "Run.cpp"
  FILES "components/widgets/Aplicacao.h" "#pragma once\n#include <QApplication>"
        "models/Exec.h" "#include <QThread>\n#include \"Aplicacao.h\""
        "models/hydro/Run.cpp" "#include \"../Exec.h\"")
run_case(model_widget_deep fail
  "app/models/A.cpp:1: models -> Qt widgets: Base.h, through app/models/A.cpp -> app/shell/Base.h -> app/components/Meio.h -> platform/viewer/Janela.h -> QtWidgets/QWidget"
  FILES "models/A.cpp" "#include \"Base.h\""
        "shell/Base.h" "#include \"../components/Meio.h\""
        "components/Meio.h" "#include <QString>\n#include \"Janela.h\""
        "platform/viewer/Janela.h" "#include <QtWidgets/QWidget>")
# Headers that include each other, none reaching a widget; a widget header
# in a lower room that the models room never reaches.
run_case(no_widget_reached ok ""
  FILES "models/A.cpp" "#include \"Um.h\""
        "shell/Um.h" "#pragma once\n#include \"Dois.h\"\n#include <QObject>"
        "shell/Dois.h" "#pragma once\n#include \"Um.h\""
        "components/widgets/Botao.h" "#include <QWidget>"
        "shell/Janela.cpp" "#include \"Botao.h\"")
# A chain through a header left as a known exception is passed over.
run_case(known_exception_through_header ok "" EXCEPTIONS "models/Exec.h|Aplicacao.h"
  FILES "components/widgets/Aplicacao.h" "#include <QApplication>"
        "models/Exec.h" "#include \"Aplicacao.h\"")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
