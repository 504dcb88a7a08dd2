// Run-state propagation on a fixture base: states written into the dependent
// and coupled models, exclusions, and the result files removed on "VE" only
// inside the models' own results folders.
#include "RunState.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "SingleStatement.h"

#include <gtest/gtest.h>
#include <QFileInfo>

namespace {

using shelltest::writeFile;

class RunStateBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::isolateSettings();
        file_ = dir_.path("base.mdb");
        shelltest::copyTemplate(file_);
        // Hydrodynamic models 7 and 8; transport 12, 13 and two with unsafe
        // folder names (15, 16) on 7, transport 14 on 8; Lagrangian 20 and
        // sediment 30 on 7; wave generation 3 and 4; 1D model 40 coupled to 7
        // at two nodes, 1D model 41 not coupled.
        shelltest::execRaw(file_, R"(
            INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'E');
            INSERT INTO MODELOHIDRODINAMICO (MDHID, MDHDIRETORIO, MDHESTADOEXECUCAO) VALUES
              (7, 'hid7', 'OK'), (8, 'hid8', 'OK');
            INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MDHID, MT2DIRETORIO, MT2ESTADOEXECUCAO) VALUES
              (12, 7, 't12', 'OK'), (13, 7, ' t13 ', 'OK'), (14, 8, 't14', 'OK'),
              (15, 7, '../../fora', 'OK'), (16, 7, '', 'OK');
            INSERT INTO MODELOLAGRANGEANO (MTLID, MDHID, MTLDIRETORIO, MTLESTADOEXECUCAO) VALUES (20, 7, 'lag20', 'OK');
            INSERT INTO MODELOSEDIMENTO (MSDID, ESTID, MDHID, MSDDIRETORIO, MSDESTADOEXECUCAO) VALUES (30, 1, 7, 'sed30', 'OK');
            INSERT INTO MODGERACAOONDA (MGOID, MALID, ESTID, MGODIRETORIO, MGOESTADOEXECUCAO) VALUES
              (3, 1, 1, 'onda3', 'OK'), (4, 1, 1, 'onda4', 'OK');
            INSERT INTO KELVRA1D (MH1ID, ESTID, PRADUNIRETORIO, MH1ESTADOEXECUCAO) VALUES
              (40, 1, 'p40', 'OK'), (41, 1, 'p41', 'OK');
            INSERT INTO ACOPLAMENTO1D (SE1ID, MALID, NOCENTRAL, MDHID, MH1ID) VALUES (1, 1, 1, 7, 40), (1, 1, 2, 7, 40);
        )");
        setDiretorioBase(dir_.path("estudo"));
        for (const char* d : {"hid7", "hid8", "t12", "t13", "t14", "sed30", "onda3", "onda4", "p40", "p41"})
            writeFile(result(d), "r");
        writeFile(dir_.path("estudo/Resultados/top.CDS"), "keep");
        writeFile(dir_.path("estudo/Mapas/mapa.srf"), "keep");
        writeFile(dir_.path("fora/outside.CDS"), "keep");
        module_ = shelltest::openModule(file_, rec_);
        ASSERT_TRUE(module_->bdKqzADO.Connected()) << rec_.log.join("\n").toStdString();
    }
    void TearDown() override { setDiretorioBase(QString()); }

    QString result(const QString& folder) const
    {
        return dir_.path("estudo/Resultados/" + folder + "/M00003600m000.CDS");
    }
    bool hasResult(const QString& folder) const { return QFileInfo::exists(result(folder)); }
    QString state(const char* table, const char* key, int id, const char* column) const
    {
        return ConsultaValorConexao(module_->bdKqzADO,
                                    QString("SELECT %1 FROM %2 WHERE %3=%4").arg(column, table, key).arg(id));
    }
    QString hid(int id) const { return state("MODELOHIDRODINAMICO", "MDHID", id, "MDHESTADOEXECUCAO"); }
    QString transport(int id) const { return state("MODELOTRANSPORTE2DH", "MT2ID", id, "MT2ESTADOEXECUCAO"); }
    QString wave(int id) const { return state("MODGERACAOONDA", "MGOID", id, "MGOESTADOEXECUCAO"); }
    QString oneD(int id) const { return state("KELVRA1D", "MH1ID", id, "MH1ESTADOEXECUCAO"); }
    bool untouchedOutside() const
    {
        return QFileInfo::exists(dir_.path("estudo/Resultados/top.CDS")) &&
               QFileInfo::exists(dir_.path("estudo/Mapas/mapa.srf")) &&
               QFileInfo::exists(dir_.path("fora/outside.CDS"));
    }

    shelltest::ScratchDir dir_;
    QString file_;
    shelltest::Recorder rec_;
    std::unique_ptr<TdmKqz> module_;
};

TEST_F(RunStateBase, NotRunMarksDependantsExceptTheExcludedModelAndDeletesNothing)
{
    PropagaEstadoExecucao(7, "NT", std::nullopt, {{TModelos::Kelvradinamico, 7}});
    EXPECT_EQ(hid(7), "OK");
    for (int t : {12, 13, 15, 16})
        EXPECT_EQ(transport(t), "NT") << t;
    EXPECT_EQ(transport(14), "OK");
    EXPECT_EQ(state("MODELOLAGRANGEANO", "MTLID", 20, "MTLESTADOEXECUCAO"), "NT");
    EXPECT_EQ(state("MODELOSEDIMENTO", "MSDID", 30, "MSDESTADOEXECUCAO"), "NT");
    EXPECT_EQ(wave(3), "OK");
    EXPECT_EQ(wave(4), "OK");
    EXPECT_EQ(oneD(40), "NT");
    EXPECT_EQ(oneD(41), "OK");
    EXPECT_EQ(hid(8), "OK");
    for (const char* d : {"hid7", "t12", "t13", "sed30", "p40"})
        EXPECT_TRUE(hasResult(d)) << d;
    EXPECT_TRUE(untouchedOutside());
}

TEST_F(RunStateBase, TheCoupledWaveGenerationModelGetsTheStateToo)
{
    PropagaEstadoExecucao(7, "NT", 3, {});
    EXPECT_EQ(hid(7), "NT");
    EXPECT_EQ(wave(3), "NT");
    EXPECT_EQ(wave(4), "OK");
    PropagaEstadoExecucao(7, "EX", 4, {{TModelos::ModGeracaoOnda, 4}, {TModelos::ModGeracaoOnda, 3}});
    EXPECT_EQ(wave(4), "OK"); // the first entry of a kind counts
    EXPECT_EQ(hid(7), "EX");
}

TEST_F(RunStateBase, VerifiedRemovesStaleResultsOfEveryModelReachedAndNothingElse)
{
    PropagaEstadoExecucao(7, "VE", 3, {{TModelos::ModTranspEuleriano, 12}, {TModelos::Kelvradinamico1D, 40}});
    EXPECT_EQ(hid(7), "VE");
    EXPECT_EQ(transport(12), "OK"); // excluded: keeps its state ...
    EXPECT_FALSE(hasResult("t12")); // ... but not its stale results
    EXPECT_EQ(transport(13), "VE");
    EXPECT_EQ(oneD(40), "OK");
    for (const char* d : {"hid7", "t12", "t13", "sed30", "onda3", "p40"})
        EXPECT_FALSE(hasResult(d)) << d;
    for (const char* d : {"hid8", "t14", "onda4", "p41"})
        EXPECT_TRUE(hasResult(d)) << d;
    // The model folders "../../fora" and "" are refused; the missing
    // Lagrangian folder is skipped.
    EXPECT_TRUE(untouchedOutside());
    EXPECT_TRUE(QFileInfo(dir_.path("estudo/Resultados/t13")).isDir());
}

// "VE" says a model was checked: a model never checked (or changed since)
// stays "NT", whatever its kind, its stale results going all the same; a
// model that was verified or ran takes "VE".
TEST_F(RunStateBase, VerifiedLeavesAModelNeverCheckedNotRun)
{
    module_->bdKqzADO.ExecuteNative(
        "UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO='NT' WHERE MT2ID=13;"
        "UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO='VE' WHERE MT2ID=15;"
        "UPDATE MODELOSEDIMENTO SET MSDESTADOEXECUCAO='NT' WHERE MSDID=30;"
        "UPDATE MODGERACAOONDA SET MGOESTADOEXECUCAO='NT' WHERE MGOID=3;"
        "UPDATE KELVRA1D SET MH1ESTADOEXECUCAO='NT' WHERE MH1ID=40;");
    PropagaEstadoExecucao(7, "VE", 3, {{TModelos::Kelvradinamico, 7}});
    EXPECT_EQ(hid(7), "OK");
    EXPECT_EQ(transport(12), "VE");
    EXPECT_EQ(transport(13), "NT");
    EXPECT_EQ(transport(15), "VE");
    EXPECT_EQ(state("MODELOSEDIMENTO", "MSDID", 30, "MSDESTADOEXECUCAO"), "NT");
    EXPECT_EQ(state("MODELOLAGRANGEANO", "MTLID", 20, "MTLESTADOEXECUCAO"), "VE");
    EXPECT_EQ(wave(3), "NT");
    EXPECT_EQ(oneD(40), "NT");
    for (const char* d : {"t12", "t13", "sed30", "onda3", "p40"})
        EXPECT_FALSE(hasResult(d)) << d;
    EXPECT_TRUE(hasResult("hid7")) << "the excluded hydrodynamic model is left alone";
    // "NT" itself still reaches every dependent model.
    PropagaEstadoExecucao(7, "NT", 3, {});
    for (int t : {12, 13, 15})
        EXPECT_EQ(transport(t), "NT") << t;
    EXPECT_EQ(hid(7), "NT");
}

TEST_F(RunStateBase, AModelWithoutDependantsUpdatesOnlyItself)
{
    PropagaEstadoExecucao(8, "VE", std::nullopt, {});
    EXPECT_EQ(hid(8), "VE");
    EXPECT_EQ(transport(14), "VE");
    EXPECT_EQ(hid(7), "OK");
    EXPECT_EQ(transport(12), "OK");
    EXPECT_FALSE(hasResult("hid8"));
    EXPECT_TRUE(hasResult("hid7"));
}

// The state is a value bound to the statements, never part of their text:
// a quote in it is stored as it is and ends no statement.
TEST_F(RunStateBase, TheStateIsStoredAsAValue)
{
    PropagaEstadoExecucao(7, "N'", std::nullopt, {});
    EXPECT_EQ(hid(7), "N'");
    EXPECT_EQ(transport(12), "N'");
    EXPECT_EQ(oneD(40), "N'");
    EXPECT_EQ(hid(8), "OK");
}

TEST_F(RunStateBase, ADatabaseErrorReachesTheCallerAfterTheStatementsRunSoFar)
{
    module_->bdKqzADO.ExecuteNative("DROP TABLE MODELOLAGRANGEANO");
    EXPECT_THROW(PropagaEstadoExecucao(7, "NT", std::nullopt, {}), std::exception);
    EXPECT_EQ(hid(7), "NT");
    EXPECT_EQ(transport(12), "NT");
    EXPECT_EQ(oneD(40), "OK");
}

} // namespace
