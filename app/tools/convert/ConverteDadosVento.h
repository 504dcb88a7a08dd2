// Converting a TAB-separated wind file between components U and V, speed
// with azimuth and speed with angle X: the two chosen columns are rewritten,
// every other column is copied as read.
#pragma once

#include "WindRecords.h"

#include <QString>
#include <functional>
#include <vector>

namespace corvane::convert {

struct OpcoesConversaoVento {
    TipoVento entrada = TipoVento::UV;
    TipoVento saida = TipoVento::Azimute;
    bool comTitulos = false; // the first line holds the column titles
    int primeira = 0;        // 0-based column of U or the speed
    int segunda = 1;         // 0-based column of V, the azimuth or the angle X
};

// The azimuths and speeds of the rows converted, in file order.
struct RegistroVento {
    std::vector<double> azimutes;
    std::vector<double> velocidades;
};

// Converts `entrada` into `saida` (replaced). The checks before reading
// raise their messages and write nothing; a row that fails ends the run with
// the rows before it written, and raises the row's message. `inicio` gets
// the number of rows before the first, `passo` runs once per converted row.
struct ProgressoConversao {
    std::function<void(int linhas)> inicio;
    std::function<void()> passo;
};
RegistroVento ConverteDadosVento(const QString& entrada, const QString& saida, const OpcoesConversaoVento& opcoes,
                                 const ProgressoConversao& progresso = {});

// The checks of a conversion that come before the replacement question.
void VerificaConversaoVento(const QString& entrada, const QString& saida, const OpcoesConversaoVento& opcoes);

// The text "Vento Dominante %s. Vento Reinante %s." of a record.
QString TextoVentoDominante(const RegistroVento& registro);

} // namespace corvane::convert
