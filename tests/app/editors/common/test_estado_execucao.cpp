// The run states as the framework reads them: the stored codes with their
// texts, and whether a run may continue from stored results.
#include "EstadoModelo.h"
#include "EstadosExecucao.h"

#include <QString>

#include <set>

#include <gtest/gtest.h>

namespace {

TEST(EstadosExecucao, EveryStoredCodeKeepsItsCodeAndItsText)
{
    const std::vector<std::pair<const char*, const char*>> esperados = {
        {"NT", "Não Executado"},         {"VE", "Não Executado & Verificado"}, {"EX", "Executando"},
        {"OK", "Rodou sem Erros"},       {"RP", "Rodou Parcialmente"},         {"AC", "Resultados parciais aceitos"},
        {"TA", "Execução interrompida"}, {"CA", "Cancelado pelo usuário"},     {"DE", "Debug"},
    };
    ASSERT_EQ(EstadosExecucao().size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(EstadosExecucao()[i].codigo, QLatin1String(esperados[i].first));
        EXPECT_EQ(TextoEstadoExecucao(QString::fromLatin1(esperados[i].first)), QString::fromUtf8(esperados[i].second));
    }
    for (const char* c : {"", "XX", "nt", "OK "})
        EXPECT_TRUE(TextoEstadoExecucao(QString::fromLatin1(c)).isEmpty()) << c;
}

TEST(EstadosExecucao, ARunContinuesOnlyFromStoredResultsOfARunOfItsOwn)
{
    struct Caso {
        const char* estado;
        int tempos;
        bool continua;
    };
    const Caso casos[] = {
        // Not run, or verified (its results deleted): nothing to continue.
        {"NT", 3, false},
        {"VE", 3, false},
        // Any run of its own with a stored output time.
        {"OK", 3, true},
        {"RP", 1, true},
        {"AC", 1, true},
        {"TA", 2, true},
        {"CA", 1, true},
        {"DE", 1, true},
        // No output time stored: nothing to continue from, whatever the state.
        {"OK", 0, false},
        {"TA", 0, false},
        {"", 0, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PodeContinuarExecucao(QString::fromLatin1(c.estado), c.tempos), c.continua)
            << c.estado << " with " << c.tempos << " stored times";
}

TEST(EstadosExecucao, OnlyARunWithoutErrorsOrAcceptedPartialResultsFeedsAnotherModel)
{
    for (const TEstadoExecucao& e : EstadosExecucao()) {
        const bool aceito = e.codigo == QLatin1String("OK") || e.codigo == QLatin1String("AC");
        EXPECT_EQ(EstadoComResultadosAceitos(e.codigo), aceito) << e.codigo.data();
        const bool semResultados = e.codigo == QLatin1String("NT") || e.codigo == QLatin1String("VE");
        EXPECT_EQ(EstadoTemResultados(e.codigo), !semResultados) << e.codigo.data();
    }
}

// The states that lock a mesh under its models: every run that ended, but
// not a run in progress, whose files resetting would delete under it.
TEST(EstadosExecucao, OnlyARunThatEndedHoldsTheMeshUnderItsModel)
{
    const std::set<QString> terminadas = {"RP", "OK", "DE", "CA", "TA", "AC"};
    for (const TEstadoExecucao& e : EstadosExecucao())
        EXPECT_EQ(EstadoRodadaTerminada(e.codigo), terminadas.count(e.codigo) > 0) << e.codigo.data();
    EXPECT_FALSE(EstadoRodadaTerminada(QString()));
}

} // namespace
