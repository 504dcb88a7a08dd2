// The internal conditions of the hydrodynamic model: the checks in order,
// the new condition, the page of a kind, steps removed and their times.
#include "CondicaoInternaMH.h"
#include "EntradasFixture.h"

using hydrotest::EntradasProject;

namespace {

// Checks the rules of an internal condition on plain records first, then the removal of steps on
// real database rows. ChecaCondicaoInterna returns the message of the first rule broken, or an
// empty text when the record passes. The step functions identify a condition by model, node and
// value type, and a step's time follows from its number. Renumbering after a removal therefore
// moves the later steps in time.
TEST(InternalConditionChecks, InTheirOrder)
{
    struct Caso {
        TCondicaoInternaRegistro r;
        const char* mensagem;
    };
    const QVariant nada;
    // The fields run: conditioned node, node A, node B, type, then coefficients A, B and C. Some
    // rows break several rules at once to fix the order: the first has A and B both equal to 5 and
    // no coefficients, yet only A is reported.
    const Caso casos[] = {
        {{5, 5, 5, 0, nada, nada, nada}, "O nó A deve ser diferente do nó condicionado."},
        {{5, 4, 5, 0, nada, nada, nada}, "O nó B deve ser diferente do nó condicionado."},
        {{5, nada, 6, 0, 1, 1, 1}, "O nó A é de preenchimento obrigatório."},
        {{5, 4, nada, 0, 1, 1, 1}, "O nó B é de preenchimento obrigatório."},
        {{5, 4, 6, 0, nada, 1, 1}, "O coeficiente do nó A é de preenchimento obrigatório."},
        {{5, 4, 6, 0, 1, nada, 1}, "O coeficiente do nó B é de preenchimento obrigatório."},
        {{5, 4, 6, 0, 1, 1, nada}, "O coeficiente do nó C é de preenchimento obrigatório."},
        {{5, 4, 6, 2, nada, nada, nada}, ""},                                           // a sill needs no coefficients
        {{nada, nada, 6, 0, 1, 1, 1}, "O nó A deve ser diferente do nó condicionado."}, // empty as 0
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ChecaCondicaoInterna(c.r), QString::fromUtf8(c.mensagem));
}

TEST(InternalConditionChecks, NewConditionAndPages)
{
    const TCondicaoInternaRegistro n = NovaCondicaoInterna();
    EXPECT_EQ(n.coefA.toDouble(), 0.5);
    EXPECT_EQ(n.coefB.toDouble(), 0.5);
    EXPECT_EQ(n.coefC.toDouble(), 0.0);
    EXPECT_EQ(PaginaCondicaoInterna(n.tipo), TPaginaCondicao::Permanente);
    EXPECT_EQ(PaginaCondicaoInterna(1), TPaginaCondicao::Variavel);
    EXPECT_EQ(PaginaCondicaoInterna(3), TPaginaCondicao::Permanente);
}

class InternalConditionSteps : public EntradasProject {};

TEST_F(InternalConditionSteps, RemovingStepTwoOfFiveMovesTheLaterTimesOneIntervalEarlier)
{
    // The two conditions differ only in CIHTIPOVALOR; the second is the control that must keep its
    // five steps.
    exec(
        QStringLiteral("INSERT INTO CONDICAOINTERNAMH (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHNOA, CIHNOB, CIHTIPO, "
                       "CIHINTVARIACAO) VALUES (12, 5, 0, 4, 6, 1, 600), (12, 5, 1, 4, 6, 1, 600)"));
    for (int k = 1; k <= 5; ++k)
        exec(QStringLiteral("INSERT INTO CONDINTERNAMHVARTEMPO (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHPASSOTEMPO, "
                            "CVHCOEFC) VALUES (12, 5, 0, %1, %1), (12, 5, 1, %1, %1)")
                 .arg(k));
    EXPECT_EQ(ProximoPassoCondicao(12, 5, 0), 6);
    RemovePassoCondicao(12, 5, 0, 2);
    // The stored coefficient equals the original step number, so "2|3" reads as old step 3 now at
    // 2.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CIHPASSOTEMPO, CVHCOEFC FROM CONDINTERNAMHVARTEMPO WHERE CIHTIPOVALOR=0 "
                                    "ORDER BY 1")),
              (QStringList{"1|1", "2|3", "3|4", "4|5"}));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONDINTERNAMHVARTEMPO WHERE CIHTIPOVALOR=1")),
              QStringLiteral("5"));
    // The old step 3 now at step 2: one interval earlier.
    EXPECT_EQ(TempoPassoCondicao(2, 600, 100), 700);
    // 100 + (3 − 1) × 600 = 1300.
    EXPECT_EQ(TempoPassoCondicao(3, 600, 100), 1300);
}

} // namespace
