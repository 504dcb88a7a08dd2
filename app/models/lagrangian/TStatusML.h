// The status record with which a particle model reports to its window; a
// status block holds exactly one. For a question (1035) the window writes
// its answer into `tempo` (1.0 yes).
#pragma once

#include <QString>

#include <cstdint>

struct TStatusML {
    double tempoInicial = 0;
    double passoTempo = 0;
    double tempo = 0;
    double tempoExecucao = 0;
    double desempenho = 0;
    int32_t NumPartRessuspensas = 0;
    int32_t NumPartLancadas = 0;
    int32_t NumPartExistentes = 0;
    QString msg;
};
