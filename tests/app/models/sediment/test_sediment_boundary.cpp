// The solid-discharge boundary and the erodible-thickness limit of the
// non-cohesive sediment model.
#include "SedimentFixture.h"

#include "DatabaseError.h"
#include "TMalha.h"

#include <cmath>

namespace sedtest {
namespace {

class SedimentBoundary : public SedimentFixture {
protected:
    // Position (0-based) of node n on the boundary.
    int posicao(const TModSed& m, int n) const { return m.Front->posNo[n - 1] - 1; }
};

TEST_F(SedimentBoundary, ExternalContourStartsAtAVertexAndKeepsItsNormals)
{
    escreveTudoSed();
    // The first stored row, node (0, 0), stands as a mid-side node.
    exec(QStringLiteral("UPDATE [NO] SET NOVERTICE='F' WHERE NONUMERO=%1").arg(no(0, 0)));
    // An open end's row takes the open-boundary angle, never the land one.
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRANGNORMALXCALCABERTA=90, CFRANGNORMALXCALCTERRA=0 WHERE "
                        "NONUMERO=%1")
             .arg(no(ni() - 1, 1)));
    open();
    auto m = constroi();
    ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    const TFronteiraMS& f = *m->Front;
    const int n = 2 * (ni() - 1) + 2 * (nj() - 1);
    ASSERT_EQ(f.numNosContExt, n);
    EXPECT_EQ(f.NoDaPos[n - 1], no(0, 0));
    EXPECT_EQ(f.NoDaPos[0], no(1, 0));
    EXPECT_EQ(posicao(*m, no(0, 0)), n - 1);
    const int p = posicao(*m, no(ni() - 1, 1));
    EXPECT_NEAR(f.snx[p], 1.0, 1e-12);
    EXPECT_NEAR(f.cnx[p], 0.0, 1e-12);
    // Land row along y = 0: the land angle 270 degrees.
    const int q = posicao(*m, no(2, 0));
    EXPECT_NEAR(f.snx[q], -1.0, 1e-12);
    for (int k = 0; k < numNos(); ++k)
        EXPECT_TRUE(f.posNo[k] == -1 || f.NoDaPos[f.posNo[k] - 1] == k + 1);
}

TEST_F(SedimentBoundary, NodeOffTheContourTakesWholeDegreesAndSteadyDischargeInKgPerSecond)
{
    escreveTudoSed();
    const int meio = no(ni() / 2, nj() / 2);
    exec(QStringLiteral("INSERT INTO CONTORNO (CONID,MALID,CONTIPOCONTORNO,CONTITULO) VALUES (2,1,'IN','ilha')"));
    exec(QStringLiteral("INSERT INTO CONDICOESFRONTEIRA (MDHID,MALID,NONUMERO,CONID,CFRPOSICAO,CFRTIPOFRONTEIRA,"
                        "CFRTIPONO,CFRVAZAO,CFRANGNORMALXCALCABERTA,CFRANGNORMALXCALCTERRA) VALUES "
                        "(1,1,%1,2,1,'TE','1',0,0,44.6)")
             .arg(meio));
    exec(QStringLiteral("INSERT INTO CONDFRONTMODSED (MSDID,MALID,NONUMERO,CONID,FTSPOSICAO,FTSTIPONO) VALUES "
                        "(1,1,%1,2,1,'3')")
             .arg(meio));
    exec(QStringLiteral("INSERT INTO VAZAOMODSED VALUES (11,0,1,1,%1,2,86.4)").arg(meio));
    open();
    auto m = constroi();
    ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    const TFronteiraMS& f = *m->Front;
    ASSERT_EQ(f.numNos, f.numNosContExt + 1);
    const int p = f.numNos - 1;
    EXPECT_EQ(f.NoDaPos[p], meio);
    EXPECT_EQ(f.posNo[meio - 1], p + 1);
    EXPECT_EQ(f.tipoNO[p], 3);
    EXPECT_NEAR(f.snx[p], std::sin(M_PI / 4), 1e-12);
    EXPECT_NEAR(f.cnx[p], std::cos(M_PI / 4), 1e-12);
    EXPECT_NEAR(f.vazaoSol[p], 1.0, 1e-12);
    // Side lengths stand at the contour's odd positions, one element side
    // each; the engine may read every position's.
    ASSERT_EQ(f.compLado.size(), static_cast<std::size_t>(f.numNos));
    for (int k = 0; k < f.numNos; ++k)
        EXPECT_NEAR(f.compLado[k], k % 2 == 1 && k < f.numNosContExt ? lado : 0.0, 1e-9) << "position " << k;
    // Positions without a row keep type -1; the upstream rows have type 2.
    EXPECT_EQ(f.tipoNO[posicao(*m, no(2, 0))], -1);
    EXPECT_EQ(f.tipoNO[posicao(*m, no(0, 1))], 2);
}

// The varying discharge of one node, steps in kg/s/m (stored as t/day/m).
class VaryingDischarge : public SedimentBoundary {
protected:
    void escreveSerie(const std::vector<double>& passos)
    {
        escreveTudoSed({{"MDSMODODEVAZAOFRONT", "'2'"}, {"MSDINTTEMPOFRONT", "3600"}});
        QStringList v;
        for (std::size_t k = 0; k < passos.size(); ++k)
            v << QStringLiteral("(11,%1,1,1,%2,1,%3)").arg(k + 1).arg(no(0, 1)).arg(passos[k] * 86.4, 0, 'g', 17);
        exec(QStringLiteral("INSERT INTO VAZAOMODSED VALUES ") + v.join(','));
        open();
        m = constroi();
        ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    }
    double valor(double t)
    {
        m->Front->Recupera(*m, t);
        return m->Front->vazaoSol[posicao(*m, no(0, 1))];
    }
    std::unique_ptr<TModSed> m;
};

TEST_F(VaryingDischarge, ParabolaThroughThreeStepsAtTheModelTime)
{
    escreveSerie({10, 20, 40, 80, 160, 320});
    EXPECT_NEAR(valor(1800), 13.75, 1e-9);
    EXPECT_NEAR(valor(3600), 20, 1e-9);
    EXPECT_NEAR(valor(7200), 40, 1e-9);
    // A model step longer than the interval reads every step it passed.
    EXPECT_NEAR(valor(14400), 160, 1e-9);
    EXPECT_EQ(m->Front->PassoTempo(), 7);
}

// A step whose rows miss a varying node leaves that node at its previous
// step; the other nodes keep their own values.
TEST_F(VaryingDischarge, StepRowsGoToTheNodesTheyName)
{
    escreveTudoSed({{"MDSMODODEVAZAOFRONT", "'2'"}, {"MSDINTTEMPOFRONT", "3600"}});
    QStringList v;
    for (int k = 1; k <= 6; ++k) {
        v << QStringLiteral("(11,%1,1,1,%2,1,%3)").arg(k).arg(no(0, 0)).arg(86.4 * 10 * k);
        if (k != 3)
            v << QStringLiteral("(11,%1,1,1,%2,1,%3)").arg(k).arg(no(0, 2)).arg(86.4 * k);
    }
    exec(QStringLiteral("INSERT INTO VAZAOMODSED VALUES ") + v.join(','));
    open();
    m = constroi();
    ASSERT_EQ(m->Front->qtdVar, 2);
    m->Front->Recupera(*m, 0);
    const std::vector<double>& q = m->Front->vazaoSol;
    EXPECT_NEAR(q[posicao(*m, no(0, 0))], 10, 1e-9);
    EXPECT_NEAR(q[posicao(*m, no(0, 2))], 1, 1e-9);
    m->Front->Recupera(*m, 7200);
    EXPECT_NEAR(q[posicao(*m, no(0, 0))], 30, 1e-9);
    EXPECT_NEAR(q[posicao(*m, no(0, 2))], 2, 1e-9); // step 3 missing: step 2 holds
}

TEST_F(VaryingDischarge, OvershootIsHeldAtTheRangeOfTheThreeSteps)
{
    escreveSerie({30, 40, 0, 0, 0});
    // The parabola peaks at 42.25 at 0.7 of the interval.
    EXPECT_NEAR(valor(2520), 40, 1e-9);
}

TEST_F(VaryingDischarge, SeriesShorterThanTheRunStopsAtTheFirstStep)
{
    escreveTudoSed({{"MDSMODODEVAZAOFRONT", "'2'"}, {"MSDINTTEMPOFRONT", "60"}});
    exec(QStringLiteral("INSERT INTO VAZAOMODSED VALUES (11,1,1,1,%1,1,1),(11,2,1,1,%1,1,1)").arg(no(0, 1)));
    open();
    auto m = constroi();
    EXPECT_THROW(m->Front->Recupera(*m, 60), corvane::EAbort);
    EXPECT_EQ(m->codErro(), 101);
}

TEST_F(SedimentBoundary, SteadyModeReadsNoVaryingStep)
{
    escreveTudoSed();
    exec(QStringLiteral("UPDATE VAZAOMODSED SET VTSVAZAOSOLIDA=172.8 WHERE NONUMERO=%1").arg(no(0, 1)));
    exec(QStringLiteral("INSERT INTO VAZAOMODSED VALUES (11,1,1,1,%1,1,864),(11,2,1,1,%1,1,864)").arg(no(0, 1)));
    open();
    auto m = constroi();
    m->Front->Recupera(*m, 3600);
    EXPECT_EQ(m->Front->PassoTempo(), 0);
    EXPECT_NEAR(m->Front->vazaoSol[posicao(*m, no(0, 1))], 2.0, 1e-12);
}

// The two questions about boundary nodes that receive the hydrodynamic
// model's inflow: types 0 and 1, each with its node list; a refusal sends
// the nodes to the window and stops with 10000.
TEST_F(SedimentBoundary, InflowAtTypeZeroAndOneNodesIsAskedAbout)
{
    escreveCanalSed();
    escreveModeloSed();
    escreveClasses(1);
    escreveLimite([](int) { return 0.5; });
    escreveFundo(todosNos(), {100});
    escreveFronteiraSed({no(0, 0), no(1, 0)}, 0, 0);
    escreveFronteiraSed({no(2, 0)}, 1, 0);
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRVAZAO=-1 WHERE NONUMERO IN (%1,%2,%3)")
             .arg(no(0, 0))
             .arg(no(1, 0))
             .arg(no(2, 0)));
    open();
    janela.answerYes = true;
    auto m = constroi(true);
    EXPECT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    const QStringList q = textos(ModelMessage::Pergunta);
    ASSERT_EQ(q.size(), 2) << q.join('|').toStdString();
    EXPECT_EQ(q[0], QStringLiteral("O(s) nó(s) %1, %2 é(são) tipo 0 e possue(m) vazão entrando, sugere-se usar tipo "
                                   "2. Continua como está?")
                        .arg(no(0, 0))
                        .arg(no(1, 0)));
    EXPECT_TRUE(q[1].startsWith(QStringLiteral("O(f) nó(s) %1 é(são) tipo 1").arg(no(2, 0))));

    janela.received.clear();
    janela.answerYes = false;
    auto recusado = constroi(true);
    EXPECT_EQ(recusado->codErro(), 10000);
    const auto& r = janela.received;
    const auto lista =
        std::find_if(r.begin(), r.end(), [](const auto& x) { return x.number == ModelMessage::ListaNos; });
    ASSERT_NE(lista, r.end());
    EXPECT_EQ(lista->lParam, 1);
}

TEST_F(SedimentBoundary, NoBoundaryRowsStopWithThirtyThree)
{
    escreveCanalSed();
    escreveModeloSed();
    escreveClasses(1);
    escreveLimite([](int) { return 0.5; });
    open();
    exec(QStringLiteral("DELETE FROM CONDICOESFRONTEIRA"));
    auto m = constroi(true);
    EXPECT_EQ(m->codErro(), 33);
}

TEST_F(SedimentBoundary, NodalLengthIsHalfOfEachSideBetweenConsecutiveRows)
{
    escreveTudoSed();
    exec(QStringLiteral("UPDATE CONDFRONTMODSED SET FTSPOSICAO=NONUMERO"));
    open();
    auto m = constroi();
    std::vector<double> comp;
    m->Front->ComprimentoNos(*m, comp);
    ASSERT_EQ(comp.size(), static_cast<std::size_t>(numNos()));
    EXPECT_NEAR(comp[no(0, 0) - 1], lado / 4, 1e-9);
    EXPECT_NEAR(comp[no(0, 1) - 1], lado / 2, 1e-9);
    EXPECT_NEAR(comp[no(0, 2) - 1], lado / 4, 1e-9);
}

// The limit goes to each row's node whatever the rows' order; a node without
// a row keeps 0; a node outside the mesh stops the build.
TEST_F(SedimentBoundary, ErodibleLimitIsPlacedByNodeNumber)
{
    escreveCanalSed();
    escreveModeloSed();
    escreveClasses(1);
    escreveLimite([](int n) { return n == 3 ? -1.0 : 0.01 * n; });
    exec(QStringLiteral("DELETE FROM LIMITEEROSAOSED WHERE NONUMERO=5"));
    open();
    TEspessuraLimite lim(1, numNos());
    ASSERT_EQ(lim.Valor.size(), static_cast<std::size_t>(numNos()));
    EXPECT_DOUBLE_EQ(lim.Valor[0], 0.01);
    EXPECT_DOUBLE_EQ(lim.Valor[4], 0.0);
    EXPECT_DOUBLE_EQ(lim.Valor[numNos() - 1], 0.01 * numNos());
    EXPECT_FALSE(lim.noForaDaMalha.has_value());

    exec(QStringLiteral("INSERT INTO LIMITEEROSAOSED VALUES (1,1,%1,0.2)").arg(numNos() + 1));
    auto m = constroi();
    EXPECT_EQ(m->codErro(), 11);
    EXPECT_TRUE(textos(kErroModSed).join('|').contains(QString::number(numNos() + 1)));
}

} // namespace
} // namespace sedtest
