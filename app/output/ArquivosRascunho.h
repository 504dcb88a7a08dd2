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
