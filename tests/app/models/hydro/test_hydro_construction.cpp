// Building the hydrodynamic model from its stored row: how the switches and
// coefficients become engine terms, the vertical mode and its interior nodes,
// the element viscosities, the step table, and the failures that must never
// read as a built model.
#include "ChannelFixture.h"

#include "ModelMessages.h"
#include "TExecMH.h"
#include "TFronteiraAbertaMH.h"
#include "TFronteiraTerraMH.h"
#include "TMalha.h"

using namespace hidrotest;

namespace {

// Tests start from the channel that canal() stores and change its rows with SQL before they build
// the model, so a test states only how it departs from that channel.
class HydroConstruction : public ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        canal();
    }
    // The text goes after SET as it stands: string values bring their own quotes, and several
    // columns fit in one call, separated by commas. There is no WHERE, so the change reaches every
    // row of the table.
    void coluna(const QString& atribuicao) { exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET ") + atribuicao); }
};

TEST_F(HydroConstruction, ChannelRowBuildsItsPartsWithoutMessagesBeyondReading)
{
    const auto h = constroi();
    EXPECT_EQ(h->codErro(), 0);
    EXPECT_EQ(window.numbers(), (std::vector<int>{ModelMessage::LendoInformacoes}));
    // 405 nodes are 81 by 5, which is what 80 nine-node elements give when laid 40 by 2. The
    // outline then has 2·81 + 2·5 − 4 = 168 nodes. The 5 open and 165 land nodes below add up to
    // 170, because the two corners where the boundaries meet count in both.
    EXPECT_EQ(h->mal().numNos, 405);
    EXPECT_EQ(h->mal().NumElementos, 80);
    EXPECT_EQ(h->fFA->NN1, 5);
    EXPECT_EQ(h->fFT->NN2, 165);
    EXPECT_EQ(h->fFA->contornos, (std::vector<std::pair<QString, int32_t>>{{QStringLiteral("1"), 5}}));
    EXPECT_EQ(h->fFT->nn1c, (std::vector<int32_t>{5}));
    EXPECT_EQ(h->fTipo3D, 0);
    EXPECT_EQ(h->fNumPontosVertical, 2);
    EXPECT_TRUE(h->fNim.empty());
    EXPECT_EQ(h->fPrefixoArq, (std::vector<QString>{QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("P")}));
    EXPECT_EQ(h->fIntResultEspacial, (std::vector<double>{3600, 3600, 3600}));
    EXPECT_DOUBLE_EQ(h->fIntResultTemporal, 600);
    EXPECT_DOUBLE_EQ(h->passoTempoExecucaoModelo(), 60);
    // The step table and the accessor above must agree: the entry that indPassoTempo() points at
    // is the same 60 s.
    EXPECT_DOUBLE_EQ(h->fPassosTempo[static_cast<size_t>(h->indPassoTempo())], 60) << "the step in force";
    EXPECT_DOUBLE_EQ(h->fTempo, 0);
    EXPECT_DOUBLE_EQ(h->fTempoFinalSimulacao, 90000);
    EXPECT_EQ(h->fEdVis, std::vector<double>(80, 1e-6));
    EXPECT_EQ(h->fDryNode, std::vector<int32_t>(405, 0));
    EXPECT_TRUE(h->fGRHS.empty()) << "no run follows: no initial state";
    EXPECT_DOUBLE_EQ(h->NivelMedioFA(), 0);
    EXPECT_EQ(h->TipoModelo(), QStringLiteral("MH"));
    // Addresses are compared because equal contents would also pass for a copy; the view must hand
    // out the model's own array.
    EXPECT_EQ(&h->Vista().fGRHS(), &h->fGRHS);
}

// One case: the mode and point count written to the row, then what the build must make of them,
// namely the 3D kind, the points really used and the size of the interior node list.
struct Vertical {
    const char* modo;
    int pontos;
    int tipo3D, pontosUsados;
    size_t interiores;
};

TEST_F(HydroConstruction, ProfileModeAndPointCountDecideThe3DKind)
{
    // NC drops the 10 points asked for and falls back to kind 0 with 2 points. MA does the same
    // with 4 points and becomes layered from 5. Layered kinds list the interior nodes: 405 less
    // the 168 of the outline, 237.
    const Vertical casos[] = {
        {"NC", 10, 0, 2, 0},
        {"MA", 4, 0, 2, 0},
        {"MA", 5, 1, 5, 405 - 168},
        {"MN", 11, 2, 11, 405 - 168},
    };
    // The database is opened once and the row changes afterwards, so the expected values hold only
    // if each build reads the row anew.
    open();
    for (const Vertical& c : casos) {
        coluna(QStringLiteral("MDHCALCULOPERFILVELOCIDADE='%1', MDHNUMPONTOSVERTICAL=%2")
                   .arg(QString::fromLatin1(c.modo))
                   .arg(c.pontos));
        const auto h = constroi();
        EXPECT_EQ(h->fTipo3D, c.tipo3D) << c.modo << c.pontos;
        EXPECT_EQ(h->fNumPontosVertical, c.pontosUsados) << c.modo << c.pontos;
        EXPECT_EQ(h->fNim.size(), c.interiores) << c.modo << c.pontos;
        if (!h->fNim.empty()) {
            // The list must be in ascending order. Nodes 1 to 6 all lie on the outline, which
            // makes 7 its first entry.
            EXPECT_TRUE(std::is_sorted(h->fNim.begin(), h->fNim.end()));
            EXPECT_EQ(h->fNim.front(), 7) << "the first node off both boundaries";
        }
    }
}

// One case: the assignments that differ from the reset in the loop, then the nine engine terms
// they must produce, in the order of the checks.
struct Termos {
    const char* atribuicao;
    double sedv, sfwx, sfwt, zbst, zcor;
    int adveccao, eqf, efi, vfi;
};

TEST_F(HydroConstruction, SwitchesCompareWithYExactlyExceptAdvection)
{
    // A lower-case 'y' turns advection on but leaves the eddy term at 0 in spite of its scale of
    // 3; with 'Y' that term is 3 · 0.4 / 6 = 0.2. In the last case the mode letter decides the
    // sign: U makes term 3 into −3, O gives 0 although the term is 4, and A keeps 2.
    const Termos casos[] = {
        {"MDHTERMOEQADV='y', MDHTERMOEQEDV='y', MDHESCALAVISCOSITURBULENTA=3", 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {"MDHTERMOEQEDV='Y', MDHESCALAVISCOSITURBULENTA=3", 3 * 0.4 / 6, 0, 0, 0, 0, 0, 0, 0, 0},
        {"MDHTERMOEQSFI='Y', MDHTERMOEQTFI='N', MDHESCALAFILTROESPACIALX=2, MDHESCALAFILTROESPACIALY=5, "
         "MDHESCALAFILTROTEMPORAL=7",
         0, 2, 0, 0, 0, 0, 0, 0, 0},
        {"MDHTERMOEQTFI='Y', MDHESCALAFILTROTEMPORAL=7, MDHTERMOEQBST='Y', MDHTERMOEQCOR='Y'", 0, 0, 7, 1, 1, 0, 0, 0,
         0},
        {"MDHMODOEQF='U', MDHTERMOEQEQF='3', MDHMODOEFI='O', MDHTERMOEQEFI='4', MDHMODOVFI='A', MDHTERMOEQVFI='2'", 0,
         0, 0, 0, 0, 0, -3, 0, 2},
    };
    open();
    for (const Termos& c : casos) {
        // Switches set by one case would otherwise carry over to the next. The scales are not
        // reset: the spatial scale of 2 from the third case is still stored in the fourth, where
        // the 'N' switch alone must hold fSfwx at 0.
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTERMOEQADV='N', MDHTERMOEQEDV='N', MDHTERMOEQSFI='N', "
                           "MDHTERMOEQTFI='N', MDHTERMOEQBST='N', MDHTERMOEQCOR='N', MDHMODOEQF='O', "
                           "MDHMODOEFI='O', MDHMODOVFI='O'"));
        coluna(QString::fromLatin1(c.atribuicao));
        const auto h = constroi();
        EXPECT_DOUBLE_EQ(h->fSedv, c.sedv) << c.atribuicao;
        EXPECT_DOUBLE_EQ(h->fSfwx, c.sfwx) << c.atribuicao;
        EXPECT_DOUBLE_EQ(h->fSfwt, c.sfwt) << c.atribuicao;
        EXPECT_DOUBLE_EQ(h->fZBST, c.zbst) << c.atribuicao;
        EXPECT_DOUBLE_EQ(h->fZCor, c.zcor) << c.atribuicao;
        EXPECT_EQ(h->fComAdveccao, c.adveccao) << c.atribuicao;
        EXPECT_EQ(h->fEQF, c.eqf) << c.atribuicao;
        EXPECT_EQ(h->fEFI, c.efi) << c.atribuicao;
        EXPECT_EQ(h->fVFI, c.vfi) << c.atribuicao;
    }
}

TEST_F(HydroConstruction, ElementViscositiesFromTheirRowsOthersKeepTheDefault)
{
    // Elements count from 1 and the array from 0, so rows 3 and 80 land in entries 2 and 79. Rows
    // 0 and 81 would fall just outside the 80 entries and must be dropped.
    exec(
        QStringLiteral("INSERT INTO VISCOSIDADEMH (MDHID,MALID,ELENUMERO,VISVISCOSIDADE) VALUES (1,1,3,0.5),"
                       "(1,1,80,2),(1,1,81,9),(1,1,0,9)"));
    // The stored −1 must come out as mode 1, and 2.6 as 3, which is rounding rather than cutting
    // off the decimals.
    coluna(QStringLiteral("MDHCALCINTVISCOSIDADE=-1, MDHCALIBRADORCELERIADE=2.6"));
    const auto h = constroi();
    EXPECT_EQ(h->fModoViscosidade, 1);
    EXPECT_DOUBLE_EQ(h->fEdVis[2], 0.5);
    EXPECT_DOUBLE_EQ(h->fEdVis[79], 2);
    EXPECT_DOUBLE_EQ(h->fEdVis[0], 1e-6);
    EXPECT_EQ(h->fEdVis.size(), 80u) << "rows of elements the mesh lacks go nowhere";
    EXPECT_DOUBLE_EQ(h->fCalibradorCeleridade, 3) << "read as an integer";
}

TEST_F(HydroConstruction, CallerTimesAndStepReplaceTheStoredOnes)
{
    open();
    TCriaMH a = argumentos(false, false);
    a.TIMINIC = 3600;
    a.TIMLIMC = 7200;
    a.dtc = 30;
    const HidroAberto h(a);
    EXPECT_DOUBLE_EQ(h.fTempoInicialSimulacao, 3600);
    EXPECT_DOUBLE_EQ(h.fTempoFinalSimulacao, 7200);
    // The caller's start moves the simulation and its clock to 3600 s, while the model's own start
    // stays at the stored 0.
    EXPECT_DOUBLE_EQ(h.TempoInicialModelo(), 0);
    EXPECT_DOUBLE_EQ(h.passoTempoModelo(), 30);
    EXPECT_DOUBLE_EQ(h.fTempo, 3600);
}

TEST_F(HydroConstruction, FormulaOfTheCoupledSedimentModel)
{
    open();
    EXPECT_EQ(THidro::QualFormulaSedimentosUsadaPeloMH(1), -1);
    // A formula counts only together with a sediment model. The next update sets just MSDID to 0
    // and leaves the switch and formula 3 in the row, yet the answer goes back to −1, the same as
    // for a model that is not stored.
    coluna(QStringLiteral("MDHCOMTOLVIK='1', MSDID=4, MDHFORMULATOLVIK=3"));
    EXPECT_EQ(THidro::QualFormulaSedimentosUsadaPeloMH(1), 3);
    coluna(QStringLiteral("MSDID=0"));
    EXPECT_EQ(THidro::QualFormulaSedimentosUsadaPeloMH(1), -1);
    EXPECT_EQ(THidro::QualFormulaSedimentosUsadaPeloMH(99), -1);
}

// A model that cannot be built must never read as built: the run thread
// takes code 0 as success.
struct Falha {
    const char* oque;
    // Statements separated by semicolons; the test splits the text at each one, so no value inside
    // may contain a semicolon.
    const char* sql;
    int mdhid;
    bool verifica;
    int codigo;
    const char* texto; // start of the 1026 text
};

class HydroConstructionFailure : public HydroConstruction, public ::testing::WithParamInterface<Falha> {};

TEST_P(HydroConstructionFailure, RecordsACodeShowsTheTextAndCloses1034AsFailed)
{
    const Falha& c = GetParam();
    // The damage is done before the database is opened for the build. GoogleTest makes a new
    // fixture for each case, so a dropped table or an added contour does not reach the next one.
    for (const QString& s : QString::fromUtf8(c.sql).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        exec(s);
    open();
    TCriaMH a = argumentos(false, c.verifica);
    a.mdhid = c.mdhid;
    // The constructor must not throw on these failures: the object has to exist for its code to be
    // read.
    const HidroAberto h(a);
    EXPECT_EQ(h.codErro(), c.codigo);
    const auto erros = recebidas(ModelMessage::Erro);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_TRUE(erros[0].status.msg.startsWith(QString::fromUtf8(c.texto))) << erros[0].status.msg.toStdString();
    const auto fim = recebidas(ModelMessage::FimVerificacao);
    // The closing message is expected in all the cases, although only the last one asks for a
    // verification; both of its parameters are 1 on failure.
    ASSERT_EQ(fim.size(), 1u);
    EXPECT_EQ(fim[0].wParam, 1);
    EXPECT_EQ(fim[0].lParam, 1);
}

// Node 999 lies beyond the 405 of the mesh, and its number merely coincides with the error code
// 999 of that case. The quality model fails here because a verification is asked for; the same
// columns build with code 0 when the inputs are only read. Cases are named by index because
// GoogleTest allows no spaces in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, HydroConstructionFailure,
    ::testing::Values(
        Falha{"missing row", "", 7, false, 998, "O modelo hidrodinâmico 7 não foi encontrado."},
        Falha{"database error", "DROP TABLE VISCOSIDADEMH", 1, false, 999, ""},
        Falha{"contour with two land nodes",
              "INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (2, 1, 'Ilha', 'IM');"
              "INSERT INTO CONDICOESFRONTEIRA (MDHID,MALID,NONUMERO,CONID,CFRPOSICAO,CFRTIPOFRONTEIRA,CFRTIPONO) "
              "VALUES (1,1,7,2,1,'TE','0'),(1,1,8,2,2,'TE','0');"
              "INSERT INTO FRONTEIRA (MALID,NONUMERO,CONID,FROPOSICAO) VALUES (1,7,2,1),(1,8,2,2)",
              1, false, 100, "Verifique o contorno Ilha."},
        Falha{"open node outside the mesh",
              "INSERT INTO FRONTEIRA (MALID,NONUMERO,CONID,FROPOSICAO,FROPOSICAOCONABERTO,FROTIPOFRONTEIRA) VALUES "
              "(1,999,1,200,9,'AG');"
              "INSERT INTO CONDICOESFRONTEIRA (MDHID,MALID,NONUMERO,CONID,CFRPOSICAO,CFRPOSICAOCONABERTO,"
              "CFRTIPOFRONTEIRA,CFRTIPONO) VALUES (1,1,999,1,200,9,'AG','0')",
              1, false, 999, "O nó 999 da fronteira aberta não pertence à malha."},
        Falha{"coupled quality model asked for", "UPDATE MODELOHIDRODINAMICO SET MT2ID=3, MDHMQAACOPLADO=1", 1, true,
              50, "Esta versão não executa o Modelo de Qualidade de Água acoplado"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(HydroConstruction, RunThreadBuildsTheRegisteredModel)
{
    // Registration comes before CriaMH, which builds the registered model.
    RegistraModeloHidro();
    open();
    TExecMH t;
    EXPECT_TRUE(t.CriaMH({.windowHnd = &window, .mdhid = 1, .fazVerificacao = true}));
    EXPECT_EQ(t.modelo(), nullptr) << "a verification frees its model at once";
    // The numbers are copied before the later builds add their own messages, so the positions
    // checked below belong to the first build alone.
    const std::vector<int> n = window.numbers();
    ASSERT_GE(n.size(), 3u);
    EXPECT_EQ(n[0], ModelMessage::LendoInformacoes);
    EXPECT_EQ(n[1], ModelMessage::InicioVerificacao);
    EXPECT_EQ(n.back(), ModelMessage::FimVerificacao);
    EXPECT_FALSE(t.CriaMH({.windowHnd = &window, .mdhid = 9, .iraExecutar = true}))
        << "a model that is not stored is no success";
    // Asking for a run as well as a verification keeps the model, unlike the first call. It also
    // shows that the failed build of model 9 does not block the thread from building again.
    EXPECT_TRUE(t.CriaMH({.windowHnd = &window, .mdhid = 1, .iraExecutar = true, .fazVerificacao = true}));
    ASSERT_NE(t.modelo(), nullptr);
    EXPECT_EQ(t.modelo()->TipoModelo(), QStringLiteral("MH"));
}

TEST_F(HydroConstruction, CoupledModelsAskedForOnlyToReadInputsAreLeftOut)
{
    coluna(QStringLiteral("MT2ID=3, MDHMQAACOPLADO=1, MDHCOMTOLVIK='1', MSDID=2"));
    const auto h = constroi();
    EXPECT_EQ(h->codErro(), 0) << "no run and no verification: the reader gets its mesh and boundaries";
}

} // namespace
