// The names of the scratch files that one part of the program writes into
// the study's "Rascunho" and another reads back (the result window, the graph
// and map programs): one constant each, used by every writer and reader, so
// that no two of them spell a name apart (Linux tells letter case apart).
#pragma once

#include <QString>

// The table the result window shows (`TfrmResultado::Mostra`).
inline const QString kArquivoResultado = QStringLiteral("result.cds");
// The element and property numbers the map program posts on a mesh map.
inline const QString kArquivoNumerosElementos = QStringLiteral("NUMELEM.DAT");
inline const QString kArquivoNumerosPropriedades = QStringLiteral("NUMPROP.DAT");
// The node series worksheet of the result graphs.
inline const QString kArquivoNoNodal = QStringLiteral("NONODAL.TXT");
// The tide curve and its levels, drawn by the graph program.
inline const QString kArquivoCurvaMare = QStringLiteral("CURVAMARE.TXT");
inline const QString kArquivoNiveisMare = QStringLiteral("NIVEISDEMARE.TXT");
// The 1D station worksheet.
inline const QString kArquivoEstacoes1D = QStringLiteral("ESTACOES1D.TXT");
// The tide stations' and result stations' worksheet of the graphs.
inline const QString kArquivoEstacoes = QStringLiteral("ESTACOES.TXT");
// The mesh outline and its inner lines, drawn under every mesh map.
inline const QString kArquivoContornoMalha = QStringLiteral("MALHA.BLN");
inline const QString kArquivoLinhasInternasMalha = QStringLiteral("LININTMALHA.BLN");
// The 1D network's section numbers, posted on its maps.
inline const QString kArquivoNumerosSecoes = QStringLiteral("SECTION.DAT");
// The 1D network's sections, as lines of the map program.
inline const QString kArquivoLinhasSecoes = QStringLiteral("Secoes.BLN");
// The section depths gridded for a 1D network's map.
inline const QString kArquivoBatimetriaSecoes = QStringLiteral("BatimetriaSecoes.txt");
// The 1D transport series by section.
inline const QString kArquivoSeriesSecoes = QStringLiteral("SECTIONSERIES.TXT");
// The vector table of a vector map and the values of a speed or level map.
inline const QString kArquivoVetores = QStringLiteral("VETORES.DAT");
inline const QString kArquivoIsoVelo = QStringLiteral("IsoVelo.TXT");
// The values of an isoline map and their grid.
inline const QString kArquivoIsovalores = QStringLiteral("ISOVAL.TXT");
inline const QString kArquivoGradeIsovalores = QStringLiteral("ISOVAL.GRD");
// The flux map's grid.
inline const QString kArquivoGradeFluxo = QStringLiteral("GRID.grd");
// The open boundary's variable and differential mean levels, drawn by the
// graph program.
inline const QString kArquivoNivelVariavel = QStringLiteral("NIVELFA.TXT");
inline const QString kArquivoNivelDiferencial = QStringLiteral("NIVELDF.TXT");
// The wave script's working table and its wave parameters' worksheet.
inline const QString kArquivoRoteiroOndas = QStringLiteral("ROTEIRO.CDS");
inline const QString kArquivoParametrosOnda = QStringLiteral("ParametrosOnda.TXT");
// The wind rose: its cardinal points and its wind table.
inline const QString kArquivoCardinais = QStringLiteral("Cardinais.txt");
inline const QString kArquivoVento = QStringLiteral("vento.txt");
// The particle clouds: the particles, those gone out, the accumulation,
// the statistics and the near field's profile.
inline const QString kArquivoNuvem = QStringLiteral("NUVEM.TXT");
inline const QString kArquivoFora = QStringLiteral("FORA.TXT");
inline const QString kArquivoAcumula = QStringLiteral("ACUMULA.TXT");
inline const QString kArquivoEstatistica = QStringLiteral("estatistica.txt");
inline const QString kArquivoCampoProximo = QStringLiteral("CAMPOPROXIMO.TXT");
// The sediment maps: the classes and the probability grid.
inline const QString kArquivoClassesSedimento = QStringLiteral("CLASSESEDIMENTO.TXT");
inline const QString kArquivoGradeProbabilidade = QStringLiteral("Probabilidade.grd");
// The mesh maps: depth and roughness values and their grids.
inline const QString kArquivoProfundidadeRugosidade = QStringLiteral("XYPROFRUG.TXT");
inline const QString kArquivoGradeProfundidade = QStringLiteral("Isoh-Z.GRD");
inline const QString kArquivoGradeRugosidade = QStringLiteral("IsoRug.GRD");
inline const QString kArquivoGradeProfundidadeZ = QStringLiteral("IsohZ.GRD");
// The tide analysis's observed series, by step and by date, and the tide
// forecast's series and extremes, drawn by the graph program.
inline const QString kArquivoDadosObservados = QStringLiteral("DADOSOBSERVADOS.TXT");
inline const QString kArquivoDadosObservadosPorData = QStringLiteral("DADOSOBSERVADOSPORDATA.TXT");
inline const QString kArquivoSerieTemporalValores = QStringLiteral("SERIETEMPORALVALORES.TXT");
inline const QString kArquivoSerieMaximosMinimos = QStringLiteral("SERIEMAXIMOSMINIMOS.TXT");
// The filter window's node values.
inline const QString kArquivoValoresFiltro = QStringLiteral("valores.cds");
// The Thompson filter: the periods set to zero, the series before and after
// the filter, the filter's result, and the filtered series and the filter's
// response drawn by the graph program.
inline const QString kArquivoPeriodosZerar = QStringLiteral("PERIODOSAZERAR.cds");
inline const QString kArquivoSerieFinal = QStringLiteral("SERIEFINAL.cds");
inline const QString kArquivoSerieFiltrada = QStringLiteral("SERIEFILTRADA.cds");
inline const QString kArquivoResultadoFiltro = QStringLiteral("RESULTADOFILTRO.cds");
inline const QString kArquivoValorFiltrado = QStringLiteral("valorFiltrado.txt");
inline const QString kArquivoRespostaFiltro = QStringLiteral("RL.txt");
