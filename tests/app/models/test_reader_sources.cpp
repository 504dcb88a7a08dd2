// The readers' description queries on a project base: each reader finds
// its source run's folder, times, interval and entry count from the rows of
// the model, its study and its mesh.
#include "LeitoresOnda.h"
#include "LeitoresTransporte.h"
#include "ProjectFixture.h"
#include "TCampoVelocidade.h"

#include <gtest/gtest.h>

namespace {

// A study with its base folder, a mesh of three nodes and a 1D mesh, shared by the tests. Each
// test adds the rows of its runs with exec, calls open() and only then builds readers, which look
// their run up by id.
class ReaderSources : public modeltest::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        exec(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '/dados/estudo/')"));
        exec(QStringLiteral("INSERT INTO MALHA (MALID) VALUES (1)"));
        exec(QStringLiteral("INSERT INTO MALHA1D (M1DID, ESTID) VALUES (9, 1)"));
        exec(
            QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) VALUES (1, 1, 0, 0), "
                           "(1, 2, 1, 0), (1, 3, 2, 0)"));
    }
    // The state is compared with "C" for every source, so a run row checked here must store 'C'.
    // The checks are EXPECTs, so one wrong value does not hide the others, and the times are whole
    // seconds that doubles hold exactly.
    static void expectSource(const TResultModelo& r, const char* folder, double t0, double t1, double delta, int n)
    {
        EXPECT_EQ(r.DiretorioResultados(), QString::fromLatin1(folder));
        EXPECT_EQ(r.TempoInicialModelo(), t0);
        EXPECT_EQ(r.TempoFinalModelo(), t1);
        EXPECT_EQ(r.IntResultEspacial(), delta);
        EXPECT_EQ(r.NumNos(), n);
        EXPECT_EQ(r.EstadoExecucao(), QStringLiteral("C"));
    }
};

TEST_F(ReaderSources, WaterQualitySedimentOneDimensionalAndWaveRuns)
{
    // The blanks around ' mqa ' are deliberate: the expected folder ends in "/Resultados/mqa", so
    // the name must be trimmed, and the slash that ends the study's base folder must not be
    // doubled.
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MT2ESTADOEXECUCAO, "
                       "MT2TEMPOINICIALSIMULACAOTRANSP, MT2TEMPOFINALSIMULACAOTRANSP, MT2INTTEMPORESULTESP, "
                       "MT2DIRETORIO, MT2INTTEMPOSIMULACAOTRANSP) VALUES (4, 1, 1, 'C', 0, 7200, 600, ' mqa ', 30)"));
    // The start is 100 and not 0, so a start time left at zero would be noticed.
    exec(
        QStringLiteral("INSERT INTO MODELOSEDIMENTO (MSDID, ESTID, MALID, MSDESTADOEXECUCAO, MSDTEMPOINICIAL, "
                       "MSDTEMPOFINAL, MSDINTTEMPORESULTESP, MSDDIRETORIO, MSDPASSOTEMPO, MSDTIPOMODELO, "
                       "MSDFATORACELERACAOMORFOLOGICA) VALUES (5, 1, 1, 'C', 100, 900, 100, 'sed', 10, 0, 20)"));
    exec(
        QStringLiteral("INSERT INTO LIMITEEROSAOSED (MSDID, NONUMERO, LESLIMITE) VALUES (5, 1, 0.1), (5, 2, 0.2), "
                       "(5, 3, 0.3)"));
    // This run hangs on 1D mesh 9 instead of mesh 1. Its entries are the two sections inserted
    // next, hence the expected count of 2 where the other readers give 3 nodes.
    exec(
        QStringLiteral("INSERT INTO KELVRA1D (MH1ID, ESTID, M1DID, MH1ESTADOEXECUCAO, MH1TEMPOINICIAL, "
                       "MH1TEMPOFINAL, MH1INTTEMPORESULT, PRADUNIRETORIO) VALUES (6, 1, 9, 'C', 0, 3600, 60, 'rio')"));
    exec(QStringLiteral("INSERT INTO SECAO1D (SE1ID, M1DID) VALUES (1, 9), (2, 9)"));
    exec(
        QStringLiteral("INSERT INTO MODGERACAOONDA (MGOID, ESTID, MALID, MGOESTADOEXECUCAO, MGOTEMPOINICIAL, "
                       "MGOTEMPOFINAL, MGOINTTEMPORESULT, MGODIRETORIO) VALUES (7, 1, 1, 'C', 0, 1800, 900, 'ondas')"));
    // Run 8 has no folder, times or state of its own, only the link to wave run 7.
    // TResultGeracaoOnda(8) must follow that link to find 'ondas' and 0 to 1800 s.
    exec(QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MGOID) VALUES (8, 1, 1, 7)"));
    open();
    expectSource(TSalinidade(4, 3, false, 0, 0), "/dados/estudo/Resultados/mqa", 0, 7200, 600, 3);
    expectSource(TTemperatura(4, 3, false, 0, 0), "/dados/estudo/Resultados/mqa", 0, 7200, 600, 3);
    expectSource(TSedimentacaoCoesiva(4, false, 0, 0), "/dados/estudo/Resultados/mqa", 0, 7200, 600, 3);
    TSedimentacao sed(5, 1, false, 0, 0);
    expectSource(sed, "/dados/estudo/Resultados/sed", 100, 900, 100, 3);
    EXPECT_EQ(sed.fTipoModelo, 0);
    expectSource(TResultKelvra1D(6, 2, false, 0, 0), "/dados/estudo/Resultados/rio", 0, 3600, 60, 2);
    expectSource(TCampoOnda(7, 0, 3, false, 0, 0), "/dados/estudo/Resultados/ondas", 0, 1800, 900, 3);
    expectSource(TResultGeracaoOnda(8), "/dados/estudo/Resultados/ondas", 0, 1800, 900, 3);
}

TEST_F(ReaderSources, UnknownIdsGiveReadersWithoutValues)
{
    open();
    EXPECT_EQ(TSedimentacao(99, 1, false, 0, 0).NumValores(), 0);
    // Even without a source row the 1D reader keeps one zero for each of the 4 sections it was
    // told of, so a consumer can index the vector.
    EXPECT_EQ(TResultKelvra1D(99, 4, false, 0, 0).RH(), std::vector<double>(4, 0.0));
    EXPECT_EQ(TCampoOnda(99, 0, 2, false, 0, 0).NumValores(), 0);
}

TEST_F(ReaderSources, HydrodynamicRunWithItsStoredLevelsAndDepths)
{
    exec(
        QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHESTADOEXECUCAO, "
                       "MDHTEMPOINICIALSIMULACAO, MDHTEMPOFINALSIMULACAO, MDHINTTEMPORESULTESP, MDHDIRETORIO, "
                       "MDHPASSOTEMPOSIMULACAO, MDHINCLUIEFEITOONDAS, MDHNUMPONTOSVERTICAL) VALUES (8, 1, 1, 'C', 0, "
                       "86400, 3600, 'mh', 30, 1, 11)"));
    // Levels and depths are stored out of order so that the ascending order expected below cannot
    // come from the rows. Level 11 is there to be dropped: with 11 vertical points the levels kept
    // are those below 11.
    exec(QStringLiteral("INSERT INTO PLANORESULTADO3D VALUES (8, 5), (8, 0), (8, 11), (8, 3)"));
    exec(
        QStringLiteral("INSERT INTO PROFUNDIDADERESULTADO3D (PROID, MDHID, PROPROFUNDIDADE) VALUES (21, 8, 2.5), "
                       "(22, 8, -0.5)"));
    open();
    // No single level or depth is chosen here, so the reader takes all the stored ones.
    TCampoVelocidade all(8, nullptr, false, 0, 0, FaixaProfundidadesNiveis, QVariant(), QVariant(), true);
    expectSource(all, "/dados/estudo/Resultados/mh", 0, 86400, 3600, 3);
    EXPECT_EQ(all.IntervaloTempoModelo(), 30);
    EXPECT_EQ(all.InicComFaixas(), 6) << "the run stored its wave quantities";
    // Depths ascending, then the levels below the 11 vertical points.
    EXPECT_EQ(all.Faixas(), (std::vector<double>{-0.5, 2.5, 0, 3, 5}));
    EXPECT_EQ(all.NumPRf(), 2);
    // The depth is chosen by its row key: 21 leads to the stored 2.5, which the filter turns into
    // the plane label 2.5 x 100000 = 250000.
    TCampoVelocidade depth(8, nullptr, false, 0, 0, FaixaProfundidade, QVariant(), QVariant(21), false);
    ASSERT_TRUE(depth.Posicao().has_value());
    EXPECT_EQ(*depth.Posicao(), 2.5);
    EXPECT_EQ(depth.FiltroFaixa(0), QStringLiteral("PLANO = 250000"));
    // Unlike the depth's key, the 3 given here is the level number itself and goes into the filter
    // unchanged.
    TCampoVelocidade level(8, nullptr, false, 0, 0, FaixaNivel, QVariant(3), QVariant(), false);
    EXPECT_EQ(level.FiltroFaixa(0), QStringLiteral("NIVEL = 3"));
    EXPECT_EQ(TCampoVelocidade(0, nullptr, false, 0, 0, FaixaMedia, QVariant(), QVariant(), false).NumValores(), 0);
}

} // namespace
