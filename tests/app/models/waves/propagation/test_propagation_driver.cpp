// The run driver: offshore then local runs, the end message, and the
// transfer of a coupled run's fields to the 2DH nodes (by node and gridded)
// with their smoothing, on the recording Swelkin library.
#include "FakeMH.h"
#include "PropagationFixture.h"
#include "SwelkinFake.h"

#include "MensagensMPO.h"
#include "ModelMessages.h"
#include "SurferGrid.h"
#include "TAppControl.h"
#include "TMalha.h"
#include "TravaSwelkin.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <thread>

using wavetest::FakeMH;
using wavetest::PropagationFixture;

namespace {

// Every FILTRAVET call's field, in order.
std::vector<const double*>& filtrados()
{
    static std::vector<const double*> f;
    return f;
}

int32_t filtraRegistrado(CORVANE_PARAMS(FILTRO_FILTRAVET_ARGS))
{
    (void)NE, (void)NN, (void)NumPassos, (void)Modo, (void)Elementos, (void)NODREP, (void)X, (void)Y, (void)Peso;
    filtrados().push_back(Campo);
    return FILTRO_OK;
}

class Driver : public PropagationFixture {
protected:
    corvane::EngineBindings tabelas;
    FakeMH mh;

    void SetUp() override
    {
        PropagationFixture::SetUp();
        tabelas = modeltest::linkedEngines();
        swelkinfake::instala(tabelas);
        tabelas.filtro.FILTRAVET = &filtraRegistrado;
        filtrados().clear();
    }
    std::unique_ptr<TSwelkin> modelo(const wavetest::Colunas& c = {})
    {
        escreve(c);
        auto m = cria(true, 7);
        return m;
    }
    // Nodes 2 and 4 of the 6-node mesh are coupled (between rows 3 and 4, and 5 and 6).
    TnosAcoplados nos() const { return {{2, 4}, {mh.X[1], mh.X[3]}, {mh.Y[1], mh.Y[3]}}; }
    int conta(int numero) const
    {
        int n = 0;
        for (const auto& r : window.received)
            n += r.number == numero;
        return n;
    }
};

TEST_F(Driver, ByNodeCopiesTheNineValuesToTheirNodes)
{
    auto m = modelo();
    mh.X[1] = 250;
    TCamposNosMPO saida;
    saida.Dimensiona(6);
    saida.SXX[0] = 99; // cleared first
    const TnosAcoplados n = nos();
    m->Executa(&mh, &n, saida);
    // Node 2 (x 250, xg 1.5) lies between rows 2 and 3, node 4 (x 500) on
    // row 5: the fake's height there is 2.7 and 5.2 (last frequency),
    // breaking on row 3.
    EXPECT_NEAR(saida.altura[1], 2.7, 1e-12);
    EXPECT_NEAR(saida.altura[3], 5.2, 1e-12);
    EXPECT_EQ(saida.arrebentou[1], 1);
    EXPECT_EQ(saida.arrebentou[3], 0);
    EXPECT_NEAR(saida.SXX[1], 1, 1e-12);
    EXPECT_NEAR(saida.dirx[3], 1, 1e-12);
    for (int i : {0, 2, 4, 5}) {
        EXPECT_EQ(saida.SXX[i], 0) << i;
        EXPECT_EQ(saida.altura[i], 0) << i;
    }
    // A coupled run sends no end message and writes no result file.
    EXPECT_EQ(conta(ModelMessage::FimExecucao), 0);
    EXPECT_FALSE(QFileInfo::exists(resultados() + QStringLiteral("RESULT.CDS")));
    EXPECT_TRUE(filtrados().empty());
}

TEST_F(Driver, SmoothingTakesTheEightFieldsInOrder)
{
    auto m = modelo();
    mh.filtro = {true, 3, 0.5};
    TCamposNosMPO saida;
    saida.Dimensiona(6);
    const TnosAcoplados n = nos();
    m->Executa(&mh, &n, saida);
    EXPECT_EQ(filtrados(), (std::vector<const double*>{saida.SXX.data(), saida.SXY.data(), saida.SYY.data(),
                                                       saida.dirx.data(), saida.diry.data(), saida.UBM.data(),
                                                       saida.wmsl.data(), saida.altura.data()}));
}

TEST_F(Driver, GriddedTransferWritesTheTextAndGridsOnlyVaryingFields)
{
    auto m = modelo();
    m->fTipoTransferenciaValores = 2;
    TCamposNosMPO saida;
    saida.Dimensiona(6);
    const TnosAcoplados n = nos();
    m->Executa(&mh, &n, saida);
    QFile f(rascunho() + QStringLiteral("RADIACAO.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas[0], QStringLiteral("X\tY\tSXX\tSXY\tSYY\tDIR-X\tDIR-Y\tUBM\twmsl\talt"));
    // Row 1 and the ten row steps of each frequency, six lines each.
    EXPECT_EQ(linhas.size(), 1 + 2 * 11 * 6);
    // Row 2 of the first frequency, line 0: X0 + dx, Y0; stresses 1, 3, 2.
    EXPECT_EQ(linhas[7], QStringLiteral("200\t100\t1\t3\t2\t1\t0\t0\t0.01\t2.1"));
    // SXY is 3 on every row after the first but 0 on row 1: gridded; DIR-Y
    // is 0 everywhere: every node takes it without a grid, and no flag.
    EXPECT_FALSE(QFileInfo::exists(rascunho() + QStringLiteral("DIRY.grd")));
    EXPECT_TRUE(QFileInfo::exists(rascunho() + QStringLiteral("alt.grd")));
    EXPECT_EQ(saida.diry[1], 0);
    EXPECT_EQ(saida.arrebentou[1], 0);
    EXPECT_GT(saida.altura[1], 2);
    EXPECT_EQ(saida.altura[0], 0);
}

// RADIACAO.txt line by line: the header, then per frequency row 1 and the
// ten row steps, six lines each (X0 = Y0 = 100, spacings 100, no rotation).
// The fake's rows after the first: stresses 1, 3, 2, direction 0, level
// 0.01 k, height k + 1 + j / 10; row 1 has no amplitude, so no stress.
TEST_F(Driver, GriddedTransferTextHoldsEveryLine)
{
    auto m = modelo();
    m->fTipoTransferenciaValores = 2;
    TCamposNosMPO saida;
    saida.Dimensiona(6);
    const TnosAcoplados n = nos();
    m->Executa(&mh, &n, saida);
    QFile f(rascunho() + QStringLiteral("RADIACAO.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList esperado{QStringLiteral("X\tY\tSXX\tSXY\tSYY\tDIR-X\tDIR-Y\tUBM\twmsl\talt")};
    auto num = [](double v) { return QString::number(v, 'g', 15); };
    for (int j = 1; j <= 2; ++j)
        for (int k = 0; k <= 10; ++k)
            for (int l = 0; l < 6; ++l) {
                const QString xy = num(100 + 100 * k) + '\t' + num(100 + 100 * l) + '\t';
                esperado << (k == 0 ? xy + QStringLiteral("0\t0\t0\t1\t0\t0\t0\t") + num(1 + j / 10.0)
                                    : xy + QStringLiteral("1\t3\t2\t1\t0\t0\t") + num(0.01 * k) + '\t' +
                                          num(k + 1 + j / 10.0));
            }
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts), esperado);
}

// A uniform field gives every coupled node its value without a grid: the
// fake's direction is 0 on every row, so DIR-X is 1 and DIR-Y 0 everywhere.
TEST_F(Driver, GriddedTransferUniformFieldNeedsNoGrid)
{
    auto m = modelo();
    m->fTipoTransferenciaValores = 2;
    TCamposNosMPO saida;
    saida.Dimensiona(6);
    const TnosAcoplados n = nos();
    m->Executa(&mh, &n, saida);
    for (const char* g : {"DIRX.grd", "DIRY.grd", "UBM.grd"})
        EXPECT_FALSE(QFileInfo::exists(rascunho() + QString::fromLatin1(g))) << g;
    for (int i : {1, 3}) {
        EXPECT_EQ(saida.dirx[i], 1) << i;
        EXPECT_EQ(saida.diry[i], 0) << i;
        EXPECT_EQ(saida.UBM[i], 0) << i;
        EXPECT_EQ(saida.arrebentou[i], 0) << i;
    }
    for (int i : {0, 2, 4, 5})
        EXPECT_EQ(saida.dirx[i], 0) << i;
}

// Nodes are read only inside the grid: z = x + 10 y on [0, 200] x [0, 100]
// is bilinear, so nodes inside and on the border take it exactly; nodes
// past any side keep 0 and are logged once.
TEST_F(Driver, GriddedTransferReadsNothingOutsideTheGrid)
{
    auto m = modelo();
    corvane::SurferGrid g(3, 3, 0, 200, 0, 100, 0.0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            g.at(i, j) = g.x(i) + 10 * g.y(j);
    const QString arquivo = rascunho() + QStringLiteral("SXX.grd");
    corvane::writeSurferGrid(g, arquivo.toStdString(), corvane::GridFormat::Binary7);
    const TnosAcoplados n{{1, 2, 3, 4, 5, 6}, {50, 200, 0, 200.5, -0.5, 100}, {25, 100, 0, 50, 50, 100.5}};
    std::vector<double> alvo(6, 0.0);
    ASSERT_NE(AppControl, nullptr);
    const int antes = AppControl->GetLog().filter(QStringLiteral("fora da grade")).size();
    m->InterpolaNosAcoplados(n, arquivo, 0, 1200, alvo);
    EXPECT_EQ(alvo, (std::vector<double>{300, 1200, 0, 0, 0, 0}));
    const QStringList log = AppControl->GetLog().filter(QStringLiteral("fora da grade"));
    ASSERT_EQ(log.size(), antes + 1);
    EXPECT_TRUE(log.back().endsWith(QStringLiteral(": 4, 5, 6"))) << log.back().toStdString();
}

TEST_F(Driver, StandaloneRunsOffshoreFirstAndEndsOnce)
{
    escreve({{"RDFEXECUTAMODELOLARGO", "1"}});
    auto m = cria();
    ASSERT_EQ(m->fiinput, 3);
    m->Executa();
    EXPECT_EQ(m->fiinput, 3);
    // Two runs: the offshore grid (21 rows) then the own grid from its last row.
    EXPECT_EQ(swelkinfake::registro().conta("INREF"), 2);
    EXPECT_EQ(swelkinfake::registro().liberacoes(), 2);
    EXPECT_EQ(conta(ModelMessage::FimExecucao), 1);
    std::vector<std::intptr_t> largo;
    for (const auto& r : window.received)
        if (r.number == MensagemMPO::InicioCorrida)
            largo.push_back(r.lParam);
    EXPECT_EQ(largo, (std::vector<std::intptr_t>{1, 0}));
    EXPECT_TRUE(QFileInfo::exists(resultados() + QStringLiteral("RESULT.CDS")));

    // Cancelled in the offshore run: no local run, still one 1025.
    swelkinfake::instala(tabelas);
    tabelas.swelkin.GRID = [](CORVANE_PARAMS(SWELKIN_GRID_ARGS)) {
        swelkinfake::grid(CORVANE_ARG_NAMES(SWELKIN_GRID_ARGS));
        *status = 1;
    };
    window.answerYes = false;
    window.received.clear();
    m->Executa();
    EXPECT_EQ(swelkinfake::registro().conta("INREF"), 1);
    EXPECT_EQ(conta(ModelMessage::FimExecucao), 1);
}

TEST_F(Driver, ABedChangeReaderFailureWarnsAndGoesOn)
{
    escreve();
    auto m = cria();
    m->fBatimetria->LeValores(m->ArquivoProjeto(), m->fMPOID, m->Georeferencia());
    TDadosNos nos;
    nos.X = {1, 2};
    nos.Y = {3, 4};
    nos.Profundidade = {5, 6};
    m->fLeAlteracaoFundo = [](std::vector<double>& dz, QString& msg) {
        dz.assign(2, 1.0);
        msg = QStringLiteral("sem resultado");
        return false;
    };
    m->AbsorveMalha(nos);
    EXPECT_EQ(m->codErro(), 1);
    EXPECT_EQ(conta(ModelMessage::Aviso), 1);
    ASSERT_EQ(m->fBatimetria->Z.size(), 7u);
    EXPECT_EQ(m->fBatimetria->Z[5], 5);
    m->fLeAlteracaoFundo = [](std::vector<double>& dz, QString&) {
        dz.assign(2, 1.0);
        return true;
    };
    m->AbsorveMalha(nos);
    EXPECT_EQ(m->fBatimetria->Z[6], 7);
}

// Two runs in one process take turns in the library.
TEST(SwelkinLock, SecondRunWaitsForTheFirst)
{
    auto primeira = std::make_unique<TravaSwelkin>();
    EXPECT_TRUE(TravaSwelkin::EmUso());
    std::atomic<bool> entrou{false};
    std::thread outra([&] {
        TravaSwelkin segunda;
        entrou = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(entrou.load());
    primeira.reset();
    outra.join();
    EXPECT_TRUE(entrou.load());
    EXPECT_FALSE(TravaSwelkin::EmUso());
}

} // namespace
