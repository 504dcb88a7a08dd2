// Building a wave propagation model from its row: the columns and the rules
// of their reading, the offshore origin, the mesh that joins the
// bathymetry, the parts it owns, and a building that fails half-way.
#include "PropagationFixture.h"

#include "Coordinates.h"
#include "Estacoes.h"
#include "MensagensMPO.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "THidro.h"
#include "TMalha.h"
#include "transport/ChannelFixture.h"

#include <QFileInfo>

#include <cmath>

using wavetest::Colunas;
using wavetest::PropagationFixture;

namespace {

using Model = PropagationFixture;

// The constructor alone reads the row and creates the waves, bathymetry, currents and stations.
// The depth points are left for later, and without a mesh in the row both mesh pointers stay null.
TEST_F(Model, ReadsTheRowAndBuildsItsParts)
{
    escreve();
    const auto m = cria();
    // The waiting message has to be the first one, sent before the reading it announces.
    ASSERT_FALSE(window.received.empty());
    EXPECT_EQ(window.received.front().number, MensagemMPO::Texto);
    EXPECT_EQ(window.received.front().status.msg, QStringLiteral("Aguarde... Lendo os dados do modelo..."));
    EXPECT_EQ(m->fMPOID, 1);
    EXPECT_EQ(m->fTitulo, QStringLiteral("Baía"));
    // The grid has 11 x 6 points, the 66 values the sampling fills, and each LIO interval is cut
    // in 2 by fND.
    EXPECT_EQ(m->fMR, 11);
    EXPECT_EQ(m->fNR, 6);
    EXPECT_EQ(m->fND, 2);
    // The folder comes without a separator at its end, so one is needed before a file name is
    // added.
    EXPECT_EQ(m->DiretorioResultados(), base() + QStringLiteral("Resultados/ondas"));
    EXPECT_EQ(m->fDirRascunho, base() + QStringLiteral("Rascunho"));
    EXPECT_EQ(m->fGradeBat.MetodoInterpolacao, 2);
    EXPECT_EQ(m->fGradeBat.numDivX, 61);
    EXPECT_EQ(m->fGradeCor.maxY, 700);
    EXPECT_EQ(m->fNivelMedio, 0.5);
    EXPECT_EQ(m->fNivelMareOnda, 0.3);
    EXPECT_EQ(m->fTipoTransferenciaValores, 0);
    ASSERT_TRUE(m->fOnda && m->fBatimetria && m->fCorrente && m->fEstacao);
    EXPECT_EQ(m->fOnda->GetNumFreqs(), 2);
    EXPECT_EQ(m->fBatimetria->fnumValoresFixos, 0); // read by the checks or the run
    EXPECT_EQ(m->fEstacao->id, (std::vector<int>{5}));
    EXPECT_EQ(m->fMalha, nullptr);
    EXPECT_EQ(m->fKelvra, nullptr);
}

// The wave field type decides fiinput, and for type 3 the offshore flag decides between 3 and 1.
// Only type 0 keeps the coupled model's number; the other types give 0 even though the row holds
// 7.
TEST_F(Model, InputModeFollowsTheWaveFieldType)
{
    struct Caso {
        const char* tipo;
        const char* executaLargo;
        int fiinput, modeloAcoplado;
    };
    // A type-0 model never reads RDFEXECUTAMODELOLARGO.
    const Caso casos[] = {{"'0'", "1", 2, 7}, {"'3'", "1", 3, 0}, {"'3'", "0", 1, 0}, {"'1'", "2", 1, 0}};
    escreve();
    open();
    for (const Caso& c : casos) {
        // Model 2 is written again for each case, while model 1 and the tables shared with it
        // stay.
        exec(QStringLiteral("DELETE FROM REFDIF WHERE RDFID=2"));
        escreveModelo(
            {{"RDFTIPOCAMPOONDA", c.tipo}, {"RDFEXECUTAMODELOLARGO", c.executaLargo}, {"RDFMODELOACOPLADO", "7"}}, 2);
        // The third argument is the id of the row to read.
        const auto m = cria(false, 0, 2);
        EXPECT_EQ(m->fiinput, c.fiinput) << c.tipo << " " << c.executaLargo;
        EXPECT_EQ(m->fModeloAcoplado, c.modeloAcoplado) << c.tipo;
    }
}

// These columns are text, and just the text 1 turns an option on. Words such as true and the empty
// text count as off and raise no error.
TEST_F(Model, OutputOptionsAreOnOnlyForTheTextOne)
{
    escreve();
    open();
    const std::pair<const char*, bool> casos[] = {{"'1'", true}, {"'0'", false}, {"'true'", false}, {"''", false}};
    for (const auto& [valor, esperado] : casos) {
        // One value goes into the three columns at once, so each case checks that they follow the
        // same rule.
        exec(QStringLiteral("UPDATE REFDIF SET RDFCOMVELFUNDO=%1, RDFCOMTENSAORADSXX=%1, RDFCOMELEVSUPERFICIE=%1")
                 .arg(QLatin1String(valor)));
        const auto m = cria();
        EXPECT_EQ(m->fComVelFundo, esperado) << valor;
        EXPECT_EQ(m->fComTensaoRadSXX, esperado) << valor;
        EXPECT_EQ(m->fComElevacaoSuperficie, esperado) << valor;
        EXPECT_FALSE(m->fComLaminaDagua);
    }
}

// The method code is stored as text, and blanks around it must not spoil the conversion: ' 4 '
// reads as 4.
TEST_F(Model, GriddingMethodTextIsTrimmed)
{
    escreve({{"RDFMETINTPROF", "' 4 '"}});
    EXPECT_EQ(cria()->fGradeBat.MetodoInterpolacao, 4);
}

// The two angles of the row add up, 20 + 10 = 30 degrees. The offshore origin lies one offshore
// length back along LTC from the local origin, moved along LIO by the offset.
TEST_F(Model, OffshoreOriginOfARotatedGrid)
{
    escreve({{"RDFANGULONORTE", "20"}, {"RDFANGULOLTCNORTE", "10"}, {"RDFDESLOCORIGEM", "-150"}});
    const auto m = cria();
    const double a = 30 * M_PI / 180;
    // In numbers, x = -1732.05 + 100 + 75 = -1557.05 and y = -1000 + 100 - 129.90 = -1029.90. The
    // offset of -150 along LIO, whose direction is (-sin a, cos a), gives the last terms.
    EXPECT_NEAR(m->fOrigemXGrande, -2000 * std::cos(a) + 100 + 150 * std::sin(a), 1e-9);
    EXPECT_NEAR(m->fOrigemYGrande, -2000 * std::sin(a) + 100 - 150 * std::cos(a), 1e-9);
    // The offshore grid's far end along LTC lies on the local LIO side.
    const GeometriaGPO g = m->Geometria(true);
    // Point 20 is the end of the 2000 m along LTC. Taking the offset away again must lead back to
    // the local origin, (100, 100).
    EXPECT_NEAR(g.x(0, 20) - 150 * std::sin(a), 100, 1e-9);
    EXPECT_NEAR(g.y(0, 20) + 150 * std::cos(a), 100, 1e-9);
}

// A type 0 model also loads the columns of the model named in RDFMODELOACOPLADO, whose results
// feed it.
TEST_F(Model, ParentModelColumnsForAFedModel)
{
    escreve();
    escreveModelo({{"RDFTIPOCAMPOONDA", "'0'"}, {"RDFMODELOACOPLADO", "1"}, {"RDFDIRETORIO", "'filho'"}}, 2);
    // The two folders have different names, so reading the child's in place of the parent's would
    // show.
    exec(QStringLiteral("UPDATE REFDIF SET RDFDIRETORIO='pai' WHERE RDFID=1"));
    const auto m = cria(false, 0, 2);
    EXPECT_EQ(m->fModeloAcoplado, 1);
    EXPECT_EQ(m->fDiretorioModeloAcoplado, QStringLiteral("pai"));
    // The parent's LIO of 500 has 5 intervals between its 6 points, each cut in 2: a step of 50.
    EXPECT_DOUBLE_EQ(m->fdyrModeloAcoplado, 500.0 / 5 / 2);
    EXPECT_EQ(m->fndModeloAcoplado, 2);
    EXPECT_EQ(m->fPosicaoXOrigemModeloAcoplado, 100);
    EXPECT_EQ(m->fLTCModeloAcoplado, 1000);
    EXPECT_EQ(m->fLIOModeloAcoplado, 500);
    EXPECT_EQ(m->fOnda->freqs, (std::vector<double>{10, 8}));
}

// The grid origin, the depth points and the stations become metres in the
// frame of the mesh the model works on, whatever the program loaded before
// or after: the running model's mesh for a coupled model, else the mesh
// joining the bathymetry, else (no mesh) the program's flag with the model's
// own grid origin.
TEST_F(Model, PointsBecomeMetresInTheFrameOfItsMesh)
{
    // One way of building the model, with the frame its points must end up in.
    struct Caso {
        const char* nome;
        bool comMalha;     // mesh 3 (geographic, smallest node at -48.2, -27.3) joins the bathymetry
        bool comQuadroMH;  // a running model's frame is handed over
        bool flagPrograma; // the program-wide geographic flag when built
        bool geografica;   // the frame expected
        TOrigemGeografica origem;
    };
    // In the first case the origin is the model's own grid origin from the row. In the last, the
    // bathymetry mesh is present as well and the frame handed over still wins.
    const Caso casos[] = {
        {"sem malha", false, false, true, true, {-48.1, -27.2}},
        {"sem malha, programa métrico", false, false, false, false, {}},
        {"malha da batimetria", true, false, false, true, {-48.2, -27.3}},
        {"malha do modelo em execução", true, true, false, true, {-48.4, -27.5}},
    };
    escreve({{"RDFPOSICAOXORIGEM", "-48.1"}, {"RDFPOSICAOYORIGEM", "-27.2"}});
    exec(QStringLiteral("UPDATE ESTACAOMPO SET EPOCOORDENADAX=-48.05, EPOCOORDENADAY=-27.15"));
    // MALUSALONGLAT 1 marks the mesh as geographic. Its frame starts at the smallest x and the
    // smallest y of the nodes, taken separately: -48.2 from node 1 and -27.3 from node 2.
    exec(QStringLiteral("INSERT INTO MALHA (MALID,ESTID,MALCONSTANTEDAGRAVIDADE,MALUSALONGLAT) VALUES (3,1,9.81,1)"));
    exec(
        QStringLiteral("INSERT INTO [NO] (MALID,NONUMERO,NOCOORDENADAX,NOCOORDENADAY,NOCOORDENADAZ) VALUES "
                       "(3,1,-48.2,-27.1,4),(3,2,-48.0,-27.3,5),(3,3,-48.1,-27.2,6)"));
    open();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A mesh id of 0 stands for no mesh.
        exec(QStringLiteral("UPDATE REFDIF SET MALIDBATIMETRIA=%1").arg(c.comMalha ? 3 : 0));
        // Must be set before the building, as a model without a mesh takes its frame from this
        // flag at that moment.
        setMalhaGeografica(c.flagPrograma);
        const TGeoreferencia quadroMH{true, {-48.4, -27.5}};
        // The frame is passed as a pointer, null when there is no running model.
        const auto m = std::make_unique<TSwelkin>(&window, 1, c.comQuadroMH, 0, c.comQuadroMH ? &quadroMH : nullptr);
        // The program's flag moving later does not move this model's points.
        setMalhaGeografica(!c.flagPrograma);
        EXPECT_EQ(m->Georeferencia().geografica, c.geografica);
        const TGeoreferencia esperado{c.geografica, c.origem};
        double x = -48.1, y = -27.2;
        // The expected values use the same conversion as the model, so what is checked is the
        // choice of frame and not the projection.
        esperado.ParaMetrico(x, y);
        EXPECT_NEAR(m->fOrigemX, x, 1e-6);
        EXPECT_NEAR(m->fOrigemY, y, 1e-6);
        m->Verifica(false, false); // reads the depth points in the same frame
        // The first depth point is stored at (0, 0), and it goes through the conversion like any
        // other.
        double px = 0, py = 0;
        esperado.ParaMetrico(px, py);
        ASSERT_FALSE(m->fBatimetria->X.empty());
        EXPECT_NEAR(m->fBatimetria->X[0], px, 1e-6);
        EXPECT_NEAR(m->fBatimetria->Y[0], py, 1e-6);
        double sx = -48.05, sy = -27.15;
        esperado.ParaMetrico(sx, sy);
        EXPECT_NEAR(m->fEstacao->coordX[0], sx, 1e-6);
        EXPECT_NEAR(m->fEstacao->coordY[0], sy, 1e-6);
    }
    // The flag belongs to the whole program, so it is put back for the tests that follow.
    setMalhaGeografica(false);
}

// An id without a row does not make the constructor fail. It leaves the id at 0 and the parts
// null, so the checks have to stop before they use any part.
TEST_F(Model, WithoutARowKeepsDefaultsAndStopsAtTheFirstCheck)
{
    escreve();
    const auto m = cria(false, 0, 99);
    EXPECT_EQ(m->fMPOID, 0);
    EXPECT_EQ(m->fOnda, nullptr);
    EXPECT_EQ(m->fBatimetria, nullptr);
    EXPECT_EQ(m->fEstacao, nullptr);
    window.received.clear();
    m->Verifica(false, false);
    EXPECT_EQ(m->codErro(), 1);
    // The end of the verification is sent even when the first check fails, so a window that waits
    // for it is not left waiting.
    ASSERT_EQ(window.numbers(), (std::vector<int>{ModelMessage::InicioVerificacao, MensagemMPO::ErroVerificacao,
                                                  ModelMessage::FimVerificacao}));
    EXPECT_EQ(window.received[1].lParam, 1);
}

// A mesh named by MALIDBATIMETRIA is read directly from its tables: fMalha is set while fKelvra
// stays null.
TEST_F(Model, OwnMeshForTheBathymetry)
{
    escreve({{"MALIDBATIMETRIA", "3"}});
    exec(QStringLiteral("INSERT INTO MALHA (MALID,ESTID,MALCONSTANTEDAGRAVIDADE,MALUSALONGLAT) VALUES (3,1,9.81,0)"));
    exec(
        QStringLiteral("INSERT INTO [NO] (MALID,NONUMERO,NOCOORDENADAX,NOCOORDENADAY,NOCOORDENADAZ) VALUES "
                       "(3,1,0,0,4),(3,2,10,0,5),(3,3,0,10,6)"));
    const auto m = cria();
    ASSERT_NE(m->fMalha, nullptr);
    EXPECT_EQ(m->fMalha->malid, 3);
    EXPECT_EQ(m->fMalha->numNos, 3);
    EXPECT_EQ(m->fKelvra, nullptr);
}

// A mesh that cannot be read stops the building after the waves and
// before the stations; whatever was built is freed (the sanitizer build
// reports a leak otherwise).
TEST_F(Model, FailedBuildingFreesWhatItBuilt)
{
    // Mesh 3 gets a single node below, too few for an element, and its reading raises the
    // exception.
    escreve({{"MALIDBATIMETRIA", "3"}});
    exec(QStringLiteral("INSERT INTO MALHA (MALID,ESTID,MALCONSTANTEDAGRAVIDADE,MALUSALONGLAT) VALUES (3,1,9.81,0)"));
    exec(
        QStringLiteral("INSERT INTO [NO] (MALID,NONUMERO,NOCOORDENADAX,NOCOORDENADAY,NOCOORDENADAZ) VALUES "
                       "(3,1,0,0,4)"));
    exec(QStringLiteral("DROP TABLE ESTACAOMPO"));
    open();
    // When a constructor throws, the object's own destructor does not run. Each part already built
    // must therefore be held by a member that frees it.
    EXPECT_ANY_THROW(TSwelkin(&window, 1, false, 0));
}

// The result folder is emptied of its result files only when the row names
// one folder inside the study's "Resultados".
TEST_F(Model, ResultFolderMustBeOneNameInsideResultados)
{
    // An empty or blank name and '.' lead to Resultados itself, '..' to the study's folder and
    // '../fora' to one beside it. 'a/b' stays inside but is two names deep, and is refused too.
    for (const char* nome : {"''", "'.'", "'..'", "'a/b'", "'../fora'", "'  '"}) {
        // The tables are emptied because escreve inserts the whole set of rows again on each pass.
        exec(QStringLiteral("DELETE FROM REFDIF"));
        exec(QStringLiteral("DELETE FROM ESTUDO"));
        exec(QStringLiteral("DELETE FROM REFDIFCOMPFREQUENCIA"));
        exec(QStringLiteral("DELETE FROM REFDIFCOMPONDA"));
        exec(QStringLiteral("DELETE FROM ESTACAOMPO"));
        exec(QStringLiteral("DELETE FROM REFDIFBATIMETRIA"));
        escreve({{"RDFDIRETORIO", nome}});
        // These two files lie where a wrongly accepted name would delete: the first for an empty
        // name or '.', the second for '../fora'.
        shelltest::writeFile(base() + QStringLiteral("Resultados/X.CDS"), "fica");
        shelltest::writeFile(base() + QStringLiteral("fora/Y.CDS"), "fica");
        const auto m = cria();
        window.received.clear();
        EXPECT_FALSE(m->DiretorioResultadosValido()) << nome;
        EXPECT_FALSE(m->PreparaDiretorioResultadosMPO()) << nome;
        EXPECT_NE(m->codErro(), 0);
        // Two calls give one message: DiretorioResultadosValido only answers, and
        // PreparaDiretorioResultadosMPO reports the refusal and sets the error code.
        ASSERT_EQ(window.numbers(), (std::vector<int>{ModelMessage::Erro})) << nome;
        EXPECT_TRUE(window.received[0].status.msg.contains(m->DiretorioResultados())) << nome;
        EXPECT_TRUE(QFileInfo::exists(base() + QStringLiteral("Resultados/X.CDS"))) << nome;
        EXPECT_TRUE(QFileInfo::exists(base() + QStringLiteral("fora/Y.CDS"))) << nome;
    }
}

// Files ending in CDS are removed whatever the case of the letters. The stored depth grid must
// survive, since a run without regridding samples it.
TEST_F(Model, ResultFolderLosesOnlyItsResultFiles)
{
    // The blanks around the name are trimmed, so the model works on the same ondas folder the
    // files are put in.
    escreve({{"RDFDIRETORIO", "' ondas '"}});
    shelltest::writeFile(resultados() + QStringLiteral("RESULT.CDS"), "x");
    shelltest::writeFile(resultados() + QStringLiteral("estacao.cds"), "x");
    shelltest::writeFile(resultados() + QStringLiteral("BAT-1.grd"), "x");
    const auto m = cria();
    EXPECT_TRUE(m->PreparaDiretorioResultadosMPO());
    EXPECT_FALSE(QFileInfo::exists(resultados() + QStringLiteral("RESULT.CDS")));
    EXPECT_FALSE(QFileInfo::exists(resultados() + QStringLiteral("estacao.cds")));
    EXPECT_TRUE(QFileInfo::exists(resultados() + QStringLiteral("BAT-1.grd")));
    // A missing folder is made.
    QDir(resultados()).removeRecursively();
    // A folder that does not exist is no error: it is created and the call succeeds.
    EXPECT_TRUE(m->PreparaDiretorioResultadosMPO());
    EXPECT_TRUE(QFileInfo(resultados()).isDir());
    EXPECT_EQ(m->codErro(), 0);
}

// Sets up a channel with its own mesh and a wave model whose row takes the bathymetry from that
// channel, model 1, through MDHIDBATIMETRIA at time 1800.
class CoupledMesh : public transporttest::ChannelFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the rows below go into the study it prepares.
        ChannelFixture::SetUp();
        escreveCanal(3600);
        exec(
            QStringLiteral("INSERT INTO REFDIF (RDFID,RDFTITULO,ESTID,RDFMETINTPROF,RDFMETINTCOR,MDHIDBATIMETRIA,"
                           "RDFTEMPO,RDFDIRETORIO) VALUES (1,'Onda',1,'2','2',1,1800,'ondas')"));
        open();
    }
    modeltest::RecordingWindow window;
};

// The model is coupled and the running model is the very one its row names, so no second copy is
// built and both pointers stay null.
TEST_F(CoupledMesh, ScriptOfTheSameModelBuildsNoMesh)
{
    TSwelkin m(&window, 1, true, 1);
    EXPECT_EQ(m.fKelvra, nullptr);
    EXPECT_EQ(m.fMalha, nullptr);
}

// A coupled run of another model (5) and a run without coupling (0) both need the mesh of model 1,
// so that model is built here.
TEST_F(CoupledMesh, AnotherModelIsBuiltUnverifiedForItsMesh)
{
    for (const auto& [acoplado, mdhid] : {std::pair{true, 5}, std::pair{false, 0}}) {
        window.received.clear();
        TSwelkin m(&window, 1, acoplado, mdhid);
        ASSERT_NE(m.fKelvra, nullptr);
        EXPECT_EQ(m.fKelvra->mdhid(), 1);
        // fMalha points into the model held by fKelvra: it has no life of its own and must not be
        // freed or used after fKelvra is gone.
        EXPECT_EQ(m.fMalha, &m.fKelvra->mal());
        EXPECT_EQ(m.fMalha->numNos, numNos());
        // The time comes from RDFTEMPO in the wave model's row.
        EXPECT_EQ(m.fTempoMH, 1800);
        // Not verified: no verification of it ended.
        for (const auto& r : window.received)
            EXPECT_NE(r.number, ModelMessage::FimVerificacao);
    }
}

} // namespace
