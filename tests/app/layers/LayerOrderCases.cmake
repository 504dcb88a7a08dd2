# Runs the room-order check on small trees and compares what it says.
#   cmake -DCHECK=<CheckLayerOrder.cmake> -DWORK=<scratch folder> -P LayerOrderCases.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")

# run_case(<name> <ok|fail> <regex the output must hold, or "">
#          EXCEPTIONS <entries...> FILES <path> <content> [<path> <content>...])
function(run_case name outcome regex)
  cmake_parse_arguments(C "" "" "EXCEPTIONS;FILES" ${ARGN})
  set(root "${WORK}/${name}")
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}/models")
  set(files ${C_FILES})
  while(files)
    list(POP_FRONT files path content)
    file(WRITE "${root}/${path}" "${content}\n")
  endwhile()
  set(args -DAPP_DIR=${root} -DWIDGET_HEADERS_DIR=${WORK}/QtWidgets)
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
  endif()
endfunction()

# The widget module's header folder: two of its headers.
file(MAKE_DIRECTORY "${WORK}/QtWidgets")
file(WRITE "${WORK}/QtWidgets/QWidget" "")
file(WRITE "${WORK}/QtWidgets/QMessageBox" "")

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

# Nor through a lower room's header that includes one, at any depth (a cycle
# of headers ends the walk); a lower room's header without one is fine.
run_case(model_widget_deep fail
  "app/models/Run.cpp:1: models -> Qt widgets through Log.h -> Janela.h -> QWidget: Log.h"
  FILES "models/Run.cpp" "#include \"Log.h\""
        "components/system/Log.h" "#pragma once\n#include \"Ciclo.h\"\n#include \"../widgets/Janela.h\""
        "components/system/Ciclo.h" "#pragma once\n#include \"Log.h\""
        "components/widgets/Janela.h" "#pragma once\n#include <QWidget>")
run_case(model_lower_header ok ""
  FILES "models/Run.cpp" "#include \"Texto.h\""
        "components/system/Texto.h" "#pragma once\n#include \"Ciclo.h\"\n#include <QString>"
        "components/system/Ciclo.h" "#pragma once\n#include \"Texto.h\"")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
