# Unity builds: the targets of app/ and tests/app compile their sources in
# batches, one translation unit per batch, so the program's own headers (and
# the templates they instantiate) are read and compiled once per batch
# instead of once per file. The engines and platform/ compile file by file:
# their sources are small and cheap, and the engines' numbers stay those of
# the files as written.
#
# A source that cannot share a batch with its neighbours (helpers of the same
# name in two anonymous namespaces, file-static names, macros or
# using-directives that leak into the next file) is listed below and compiled
# on its own. A new clash shows as a compile error in a unity_*.cxx file: add
# the file to the list (or give the helper a name of its own).
#
# Measured (cold, -j14): a batch of eight test sources under the sanitizers
# takes 51-67 s of CPU against 99-107 s file by file; the whole Release
# build went from 5,267 to 3,455 s of CPU with this, the -O1 of the test
# programs and AUTOMOC only where needed.
option(CORVANE_UNITY_BUILD "Compile the sources of app/ and its tests in batches (unity build)" ON)
set(CORVANE_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")

# Paths relative to the top of the tree.
set(_corvane_unity_alone
  app/components/widgets/FiltroGradeDialogo.cpp
  app/editors/common/SaidasResultado.cpp
  app/editors/common/TFormModelo.cpp
  app/editors/common/resultados/ResultadoTempo.cpp
  app/editors/common/resultados/Series3D.cpp
  app/editors/common/resultados/SeriesNodais.cpp
  app/editors/common/resultados/TextoCientificoPonto.cpp
  app/editors/common/resultados/dlgMapaVetores.cpp
  app/editors/hydro/PaginaNivelMedio.cpp
  app/editors/hydro/PaginaSerieVetores2D.cpp
  app/editors/hydro/TfrmModeloHidrodinamicoExecucao.cpp
  app/editors/oned/hidro/PaginaCondInicial1D.cpp
  app/editors/oned/hidro/PaginaFronteira1D.cpp
  app/editors/oned/hidro/PaginaParametros1D.cpp
  app/editors/oned/hidro/TfrmKelvra1DRegistro.cpp
  app/editors/oned/malha/PaginaConectividade1D.cpp
  app/editors/oned/transporte/ImportaCondInicialTransp1D.cpp
  app/editors/oned/transporte/PaginaCineticaTransp1D.cpp
  app/editors/oned/transporte/PaginaCondInicialTransp1D.cpp
  app/editors/oned/transporte/PaginaEstacoesTransp1D.cpp
  app/editors/oned/transporte/PaginaFronteiraTransp1D.cpp
  app/editors/oned/transporte/PaginaLimitesTransp1D.cpp
  app/editors/oned/transporte/PaginaMeteoTransp1D.cpp
  app/editors/particles/PaginaFontesML.cpp
  app/editors/particles/PaginaParametrosML.cpp
  app/editors/particles/PaginaRegioesML.cpp
  app/editors/particles/TfrmDriftanMapaNuvem.cpp
  app/editors/particles/TfrmDriftanRegistro.cpp
  app/editors/particles/emissarios/PaginaEmissariosML.cpp
  app/editors/particles/emissarios/SeriesEmissario.cpp
  app/editors/particles/nuvens/DialogoSurferNuvemML.cpp
  app/editors/particles/nuvens/MapaConcentracaoML.cpp
  app/editors/particles/nuvens/MapaNuvemML.cpp
  app/editors/sediment/DialogoMapaSed.cpp
  app/editors/sediment/PaginaCondInternaSed.cpp
  app/editors/sediment/PaginaFronteiraSed.cpp
  app/editors/transport/AcoplamentoTransporte.cpp
  app/editors/transport/CondicaoInicialTransporte.cpp
  app/editors/transport/FronteirasTransporte.cpp
  app/editors/transport/ImportaFronteiraTransporte.cpp
  app/editors/transport/paginas/PaginaCondicaoInicialTransporte.cpp
  app/editors/transport/paginas/PaginaCondicoesInternasTransporte.cpp
  app/editors/transport/paginas/PaginaEstacoesTransporte.cpp
  app/editors/transport/paginas/PaginaFiltrosTransporte.cpp
  app/editors/transport/paginas/PaginaFontesTransporte.cpp
  app/editors/transport/paginas/PaginaFronteirasTransporte.cpp
  app/editors/transport/paginas/PaginaInfiltracaoTransporte.cpp
  app/editors/transport/paginas/PaginaInterfaceTransporte.cpp
  app/editors/transport/paginas/PaginaMalhaTransporte.cpp
  app/editors/transport/paginas/PaginaSedimentosFinos.cpp
  app/editors/transport/paginas/PaginaT90Transporte.cpp
  app/editors/transport/paginas/TdlgGrapherPerfilTransporte.cpp
  app/editors/transport/paginas/TdlgSurferMapaTransporte.cpp
  app/editors/transport/resultados/GraficoSeriesTransporte.cpp
  app/editors/transport/resultados/MapasResultadoTransporte.cpp
  app/editors/transport/resultados/SeriesTransporte.cpp
  app/editors/transport/resultados/TabelaResultadoTransporte.cpp
  app/editors/waves/JanelaOndas.cpp
  app/editors/waves/PaginaGeralMPO.cpp
  app/editors/waves/PaginaGradesMPO.cpp
  app/editors/waves/PaginaInterpolacaoMPO.cpp
  app/editors/waves/PaginaOpcoesMPO.cpp
  app/editors/waves/PaginaSaidasMPO.cpp
  app/mesh/ArgusReader.cpp
  app/mesh/BoundaryContours.cpp
  app/mesh/BoundaryConversion.cpp
  app/mesh/BoundaryPage.cpp
  app/mesh/BoundaryPageActions.cpp
  app/mesh/DepthInterpolation.cpp
  app/mesh/InterpolationDialog.cpp
  app/mesh/InterpolationRun.cpp
  app/mesh/MapFiles.cpp
  app/mesh/Mesh1DFiles.cpp
  app/mesh/MeshDialogs.cpp
  app/mesh/MeshEditClose.cpp
  app/mesh/MeshEditWriteBack.cpp
  app/mesh/MeshGeneration.cpp
  app/mesh/MeshImport.cpp
  app/mesh/MeshMapDialog.cpp
  app/mesh/MeshMaps.cpp
  app/mesh/MeshSmoothing.cpp
  app/mesh/MeshStatistics.cpp
  app/mesh/MeshTrail.cpp
  app/mesh/MeshUnit.cpp
  app/mesh/MeshVerificationDialog.cpp
  app/mesh/MeshViewEditing.cpp
  app/mesh/MeshViewNodeEdits.cpp
  app/mesh/MeshViewRoutines.cpp
  app/mesh/NodeEditing.cpp
  app/mesh/NodeTools.cpp
  app/mesh/NodeToolsActions.cpp
  app/mesh/TfrmMalha.cpp
  app/mesh/TfrmMalhaRegistro.cpp
  app/mesh/TfrmVisualizaMalhaCarga.cpp
  app/mesh/TfrmVisualizaMalhaConstrucao.cpp
  app/mesh/TfrmVisualizaMalhaDesenho.cpp
  app/mesh/TfrmVisualizaMalhaEstruturas.cpp
  app/mesh/TfrmVisualizaMalhaInfo.cpp
  app/mesh/TfrmVisualizaMalhaJanela.cpp
  app/mesh/TfrmVisualizaMalhaMenu.cpp
  app/mesh/TfrmVisualizaMalhaMouse.cpp
  app/mesh/TideCurveDialog.cpp
  app/mesh/TideCurves.cpp
  app/mesh/TidePage.cpp
  app/models/LeitoresOnda.cpp
  app/models/ResultLayouts.cpp
  app/models/SubstanceList.cpp
  app/models/TVento.cpp
  app/models/hydro/GeracaoOndasAcoplada.cpp
  app/models/hydro/QualidadeHidro.cpp
  app/models/oned/ModelosMalha1D.cpp
  app/models/oned/TFrontAbertaPradun.cpp
  app/models/oned/TInfEmSecao.cpp
  app/models/oned/TKelvra1D.cpp
  app/models/oned/TMalha1D.cpp
  app/models/oned/TModTransporte1D.cpp
  app/models/oned/TModTransporte1DPasso.cpp
  app/models/oned/TSecoes.cpp
  app/models/waves/propagation/ExecutaMPOS.cpp
  app/output/FrameParts.h
  app/output/ProjectFiles.cpp
  app/shell/main/PrincipalDatabase.cpp
  app/shell/main/PrincipalStudy.cpp
  app/shell/main/PrincipalSystem.cpp
  app/shell/main/PrincipalUpdate.cpp
  app/shell/main/TdlgDownloadCorvane.cpp
  app/shell/main/TfrmPrincipal.cpp
  app/shell/main/TfrmProjeto.cpp
  app/shell/tools/SeriesResampling.cpp
  app/shell/tools/TextImport.cpp
  app/shell/tools/ToolCommands.cpp
  app/tools/convert/CombinaEstacoes.cpp
  app/tools/convert/ConverteDadosVento.cpp
  app/tools/convert/FiltroThompson.cpp
  app/tools/convert/GraficosThompson.cpp
  app/tools/convert/ResultadoParaTexto.cpp
  app/tools/convert/TfrmCds2Txt.cpp
  app/tools/convert/TfrmCombinaResultadoEstacoes.cpp
  app/tools/convert/TfrmConverteDadosVento.cpp
  app/tools/convert/TfrmExtraiValFrontDeResult.cpp
  app/tools/convert/TfrmFiltroDeThompson.cpp
  app/tools/convert/TfrmReduzBLN.cpp
  app/tools/convert/ValoresFronteira.cpp
  app/tools/copy/CopiaModelos2D.cpp
  app/tools/tide/AnaliseMare.cpp
  app/tools/tide/CopiaConstantesPrevisao.cpp
  app/tools/tide/CurvaPrevisaoMare.cpp
  app/tools/tide/EstacoesPrevisao.cpp
  app/tools/tide/GraficoSerieMare.cpp
  app/tools/tide/ImportaMedicoesMare.cpp
  app/tools/tide/PrevisaoMare.cpp
  app/tools/tide/TfrmAnaliseMare.cpp
  app/tools/tide/TfrmConstantesHarmonicas.cpp
  app/tools/tide/TfrmPrevisaoMare.cpp
  tests/app/editors/common/test_calcula_campos.cpp
  tests/app/editors/common/test_erros_execucao.cpp
  tests/app/editors/common/test_mapas_media_ocorrencia.cpp
  tests/app/editors/common/test_mensagens_execucao.cpp
  tests/app/editors/common/test_resultados_tempo.cpp
  tests/app/editors/frames/test_wind_imports.cpp
  tests/app/editors/hydro/test_mapas_resultado.cpp
  tests/app/editors/oned/transporte/test_transporte1d_real_exports.cpp
  tests/app/editors/waves/test_wave_propagation_window.cpp
  tests/app/importers/CasosVirgulaTransporte.cpp
  tests/app/models/oned/OnedFixture.h
  tests/app/models/test_nodal_fluxes.cpp
  tests/app/models/test_transport_readers.cpp
  tests/app/models/test_velocity_reader.cpp
  tests/app/models/test_wave_readers.cpp
  tests/app/models/test_wind.cpp
  tests/app/shell/schema/SchemaEditTest.cpp
  tests/app/shell/schema/Steps30To43Test.cpp
  tests/app/shell/schema/TADOMigrationTest.cpp
  tests/app/shell/schema/test_template_inventory.cpp
)

# Marks the listed sources in every target that compiles them and turns the
# unity build on for app/ and tests/app; call once, after the last
# add_subdirectory.
function(corvane_unity_build)
  if(NOT CORVANE_UNITY_BUILD)
    return()
  endif()
  set(alone "")
  foreach(rel IN LISTS _corvane_unity_alone)
    list(APPEND alone ${CMAKE_SOURCE_DIR}/${rel})
  endforeach()
  _corvane_targets_of(${CMAKE_SOURCE_DIR}/app app_targets)
  _corvane_targets_of(${CMAKE_SOURCE_DIR}/tests/app test_targets)
  foreach(t IN LISTS app_targets test_targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${CORVANE_UNITY_BATCH_SIZE})
    # In a batch every source is an included file, so g++ takes a fixture in
    # an anonymous namespace that a test class derives from for one in a
    # header. The file-by-file build (CORVANE_UNITY_BUILD=OFF) still reports
    # the real ones.
    target_compile_options(${t} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    get_target_property(dir ${t} SOURCE_DIR)
    get_target_property(sources ${t} SOURCES)
    foreach(s IN LISTS sources)
      if(s MATCHES "^\\$<")
        continue()
      endif()
      get_filename_component(path ${s} ABSOLUTE BASE_DIR ${dir})
      if(path IN_LIST alone)
        set_property(SOURCE ${path} TARGET_DIRECTORY ${t} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
endfunction()
