// The names of the series files: the stations' (one prefix per kind of
// model) and the containment booms' collected volumes, each built by one
// routine used by the models that write the files and by every reader,
// rebuild and tool that opens them.
#pragma once

#include <QLatin1String>
#include <QString>

inline constexpr QLatin1String kPrefixoEstacoesHidro1D{"E1D"};
inline constexpr QLatin1String kPrefixoEstacoesHidro2D{"E2D"};
inline constexpr QLatin1String kPrefixoEstacoesHidro3D{"E3D"};
inline constexpr QLatin1String kPrefixoEstacoesTransporte{"EST"}; // 2DH transport, cohesive sediment
inline constexpr QLatin1String kPrefixoEstacoesTransporte1D{"E1Q"};
inline constexpr QLatin1String kPrefixoEstacoesSedimento{"EMS"}; // non-cohesive sediment

// The series file name of a station: prefix, the number in five digits
// (more when it needs them), ".CDS".
QString NomeArquivoSerieEstacao(const QString& prefixo, int numero);

// The file of the volumes collected by the containment boom `barreira` (its
// key) during a particle run: "RECOLHA", the key as it stands, ".CDS".
QString NomeArquivoRecolha(int barreira);
