// The water-quality step with the recording Tarvex: the calls and their
// arguments, the undoing of a failed call (the whole step restored from its
// snapshot and the same time repeated), the solver settings at the tenth
// step, and the end of a run that an engine error stops.
#include "QualityModel.h"
#include "TFonteEuleriano.h"
#include "TFronteiraTerraMT.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace transporttest;

namespace {

class QualityRun : public QualityModelFixture {
protected:
    // Kind 2 with salinity and without temperature: three constituents
    // (salinity, BOD, oxygen), results at every step.
    void escreve(const Colunas& mudancas = {})
    {
        escreveCanal();
        Colunas c{{"MT2INTTEMPORESULTESP", "60"},
                  {"MT2INTTEMPORESULTTEMP", "60"},
                  {"MT2TERMOXDAESCALA", "1.5"},
                  {"MT2TERMOYDAESCALA", "1.25"},
                  {"MT2TERMODEFILTRAGEMNOTEMPO", "1.1"}};
        escreveQualidade(2, testsupport::comMudancas(std::move(c), mudancas), 1, 0);
        escreveFronteirasQualidade();
        std::array<double, 11> v;
        for (std::size_t k = 0; k < v.size(); ++k)
            v[k] = 1.0 + k;
        escreveInicialQualidade(v);
        open();
    }
    bool existeCon(const Qualidade& m, double t) const
    {
        return QFileInfo::exists(m.ArquivoResultado(QStringLiteral("CON"), t));
    }
    struct Estado {
        std::vector<double> conc, c1, c2, tind;
        double x, y, t;
        bool operator==(const Estado&) const = default;
    };
    static Estado estado(const Qualidade& m) { return {m.conc, m.C1, m.C2, m.fTIND, m.fCSFWX, m.fCSFWY, m.fCSFWT}; }
};

TEST_F(QualityRun, EachActiveConstituentGetsOneCallInListOrder)
{
    static_assert(TarvexAdtmmqPositions::count == 162);
    escreve();
    auto m = inicia();
    ASSERT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    ASSERT_EQ(m->fISubst, (std::vector<int32_t>{1, 9, 10}));
    m->ExecutaUmPassoTempo(nullptr);
    m->ExecutaUmPassoTempo(nullptr);
    ASSERT_EQ(tarvex.chamadas.size(), 6u);
    const int n = numNos();
    for (std::size_t c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        const TarvexAdtmmqArgs& a = tarvex.chamadas[c].args;
        const int s = m->fISubst[c % 3] - 1;
        EXPECT_EQ(a.ISUB, s + 1);
        EXPECT_EQ(a.NSUBATIVAS, 3);
        EXPECT_EQ(a.NSUBST, 12);
        EXPECT_EQ(a.NN, n);
        EXPECT_EQ(a.PRIMEIRO, c < 3 ? 1 : 0);
        EXPECT_EQ(a.TEMPO, c < 3 ? 60.0 : 120.0);
        EXPECT_EQ(a.DT, 60.0);
        EXPECT_EQ(a.AMAXC, 100.0);
        EXPECT_EQ(a.ISUBST, m->fISubst.data());
        EXPECT_EQ(a.CONC, m->conc.data());
        EXPECT_EQ(a.C2, m->C2.data());
        EXPECT_EQ(a.C1, m->C1.data());
        EXPECT_EQ(a.CIN, m->fCIN[s].data());
        EXPECT_EQ(a.CV2, m->_ft->_CV2[s].data());
        EXPECT_EQ(a.CNF, m->fonte[s]->cnf.data());
        EXPECT_EQ(a.NPONTOSVERT, 0);
        EXPECT_EQ(a.TIPORADTA, 1);
        EXPECT_EQ(a.CTEVONKARMAN, 0.4);
        EXPECT_EQ(a.ANO, 2010);
        EXPECT_EQ(a.MES, 3);
        EXPECT_EQ(a.DIA, 1);
    }
    // Salinity of node 1 as the first call of the first step saw it.
    EXPECT_EQ(tarvex.chamadas[0].conc[0], 1.0);
    EXPECT_EQ(tarvex.chamadas[0].conc[8 * n], 9.0);
}

// A model run alone takes the wind of its hydrodynamic model's row.
TEST_F(QualityRun, TheHydrodynamicWindReachesTheEngine)
{
    escreve();
    module.reset();
    exec(
        QStringLiteral("INSERT INTO VENTO (VENID, MDHID, VENTIPODISTGERAL, VENTIPODISTESPECIFICO, "
                       "VENTIPODIRECAOGERAL, VENTIPODIRECAOESPECIFICO, VENINTTEMPOGERAL, VENINTTEMPOESPECIFICO, "
                       "VENDISTMINIMA, VENPOTENCIA, VENINTENSIDADE, VENANGULO, VENPARAMETROCWGERAL, "
                       "VENPARAMETROCWESPECIFICO) VALUES (7, 1, 11, 0, 1, 0, 0, 0, 0, 2, 6, 45, 1, 1)"));
    open();
    auto m = inicia();
    m->ExecutaUmPassoTempo(nullptr);
    ASSERT_FALSE(tarvex.chamadas.empty());
    const TarvexAdtmmqArgs& a = tarvex.chamadas[0].args;
    EXPECT_EQ(a.VENTO[0], 6.0);
    EXPECT_EQ(a.VENTO[numNos() - 1], 6.0);
}

// A recoverable code on the second of three calls: the third is not made,
// the step is restored whole, no result is written and the same time comes
// again with more Krylov terms (the hard step took more than three
// iterations, which is when the shared handler widens the solver).
TEST_F(QualityRun, AFailedCallUndoesTheWholeStepAndRepeatsTheTime)
{
    escreve();
    auto m = inicia();
    tarvex.efeito = [](const TarvexAdtmmqArgs& a) {
        EfeitoPrimeiroConstituinte(a);
        *a.NUMITER = 5;
    };
    tarvex.codigo = [](int chamada) { return chamada == 5 ? 9 : 0; };
    m->ExecutaUmPassoTempo(nullptr);
    ASSERT_TRUE(existeCon(*m, 60));
    const Estado antes = estado(*m);
    const int termos = m->ParamGMRES().numTermosExec;
    m->ExecutaUmPassoTempo(nullptr);
    EXPECT_EQ(tarvex.chamadas.size(), 5u);
    EXPECT_TRUE(estado(*m) == antes);
    EXPECT_FALSE(existeCon(*m, 120));
    EXPECT_EQ(m->Tempo(), 120.0);
    EXPECT_EQ(m->codErro(), 0);
    EXPECT_EQ(m->ParamGMRES().numTermosExec, termos + 2);

    m->ExecutaUmPassoTempo(nullptr);
    ASSERT_EQ(tarvex.chamadas.size(), 8u);
    EXPECT_EQ(tarvex.chamadas[5].args.TEMPO, 120.0);
    EXPECT_EQ(tarvex.chamadas[5].conc, antes.conc);
    EXPECT_EQ(tarvex.chamadas[5].c1, antes.c1);
    EXPECT_TRUE(existeCon(*m, 120));
}

// The first call replaces the filter widths; a first step undone twice
// starts each time from the widths of the row.
TEST_F(QualityRun, AFirstStepRepeatedTwiceKeepsTheWidths)
{
    escreve();
    auto m = inicia();
    tarvex.efeito = EfeitoPrimeiroConstituinte;
    tarvex.codigo = [](int chamada) { return chamada == 2 || chamada == 3 ? 9 : 0; }; // the first step twice
    for (int k = 0; k < 3; ++k)
        m->ExecutaUmPassoTempo(nullptr);
    ASSERT_EQ(tarvex.chamadas.size(), 6u);
    for (std::size_t c : {0u, 2u, 3u}) {
        EXPECT_EQ(tarvex.chamadas[c].args.PRIMEIRO, 1);
        EXPECT_EQ(tarvex.chamadas[c].csfwx, 1.5);
        EXPECT_EQ(tarvex.chamadas[c].csfwy, 1.25);
        EXPECT_EQ(tarvex.chamadas[c].csfwt, 1.1);
    }
    EXPECT_EQ(m->fCSFWX, 2.25);
    EXPECT_EQ(m->Tempo(), 120.0);
}

TEST_F(QualityRun, TheTenthGoodStepRestoresTheSolverSettings)
{
    escreve();
    auto m = inicia();
    tarvex.codigo = [](int chamada) { return chamada == 7 ? 9 : 0; }; // third step, first call
    tarvex.efeito = [](const TarvexAdtmmqArgs& a) { *a.NUMITER = 5; };
    const int configurado = m->ParamGMRES().numTermos;
    for (int k = 0; k < 10; ++k)
        m->ExecutaUmPassoTempo(nullptr);
    EXPECT_EQ(m->Tempo(), 600.0); // nine good steps and the repeat
    EXPECT_EQ(m->ParamGMRES().numTermosExec, std::max(configurado, 10) + 2);
    m->ExecutaUmPassoTempo(nullptr);
    EXPECT_EQ(m->ParamGMRES().numTermosExec, configurado);
    EXPECT_EQ(m->ParamGMRES().tolConvExec, m->ParamGMRES().tolConvergencia);
}

// An error the handler cannot recover stops the run: the handler sends its
// text, and the message box of the run names the time and the model with an
// empty text of its own.
TEST_F(QualityRun, AnUnrecoverableCodeEndsTheRunWithItsText)
{
    escreve({{"MT2TEMPOFINALSIMULACAOTRANSP", "600"}});
    auto m = constroi();
    m->ConfiguraExecucao(false, 1e-8, 1e-8, 0, 10, 0);
    tarvex.codigo = [](int chamada) { return chamada == 2 ? 7 : 0; };
    window.received.clear();
    m->Executa();
    EXPECT_EQ(tarvex.chamadas.size(), 2u);
    EXPECT_EQ(m->codErro(), 20);
    EXPECT_EQ(tarvex.liberacoes, 1);
    std::vector<QString> erros;
    for (const auto& r : window.received)
        if (r.number == ModelMessage::Erro)
            erros.push_back(r.status.msg);
    ASSERT_EQ(erros.size(), 2u);
    EXPECT_EQ(erros[0], QStringLiteral("Erro no pré-condicionador."));
    EXPECT_EQ(erros[1], QStringLiteral("Tempo:       0.0000 - Erro na execução do Modelo de Qualidade de Água:  "));
    EXPECT_EQ(window.received.back().number, ModelMessage::FimExecucao);
}

} // namespace
