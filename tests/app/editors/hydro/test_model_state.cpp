// Run states as the window moves them: texts, the edit lock, invalidation of
// a verified model, the debug mark and interrupted runs.
#include "EstadoModelo.h"
#include "HydroFixture.h"
#include "TADOQueryZv.h"

namespace {

using hydrotest::HydroProject;

TEST(EstadoModelo, EditLockTable)
{
    struct Case {
        const char* estado;
        bool executando, inserindo, vazio, editavel;
    } cases[] = {
        {"NT", false, false, false, true},  {"VE", false, false, false, true},  {"DE", false, false, false, true},
        {"OK", false, false, false, false}, {"RP", false, false, false, false}, {"TA", false, false, false, false},
        {"NT", true, false, false, false}, // a run keeps the pages read-only whatever the stored state
        {"OK", false, true, false, true},   {"", false, false, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PodeEditar(c.estado, c.executando, c.inserindo, c.vazio), c.editavel)
            << c.estado << c.executando << c.inserindo << c.vazio;
}

TEST(EstadoModelo, TextsLevelsAndProfileMode)
{
    EXPECT_EQ(TextoEstadoExecucao("TA"), QString::fromUtf8("Execução interrompida"));
    EXPECT_EQ(TextoEstadoExecucao("VE"), QString::fromUtf8("Não Executado & Verificado"));
    EXPECT_EQ(TextoEstadoExecucao("XX"), "");
    EXPECT_EQ(ItensNivelGrafico(5), (QStringList{QString::fromUtf8("Superfície"), "1", "2", "3", "4"}));
    EXPECT_EQ(PerfilPorPontosVerticais(21), "MA");
    EXPECT_EQ(PerfilPorPontosVerticais(4), "NC");
}

class ModelState : public HydroProject {
protected:
    QString value(const QString& sql)
    {
        TADOQueryZv q(&conn(), sql);
        q.Open();
        return q.Eof() ? QStringLiteral("(none)") : q.Fields(0).AsString();
    }
};

TEST_F(ModelState, InvalidationTurnsOnlyVerifiedModelsAndTheirDependentsNT)
{
    exec(
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2ESTADOEXECUCAO) "
        "VALUES (1,1,1,12,1,'VE')");
    struct Case {
        const char* antes;
        bool invalida;
        const char* depois;
        const char* dependente;
    } cases[] = {{"VE", true, "NT", "NT"}, {"OK", false, "OK", "VE"}, {"NT", false, "NT", "VE"}};
    for (const Case& c : cases) {
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='%1', MDHGEROUBASE='T' WHERE MDHID=12; "
                            "UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO='VE'")
                 .arg(c.antes));
        EXPECT_EQ(InvalidaVerificacaoGravada(conn(), 12, 0), c.invalida) << c.antes;
        EXPECT_EQ(value("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), c.depois) << c.antes;
        EXPECT_EQ(value("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH WHERE MT2ID=1"), c.dependente) << c.antes;
        EXPECT_EQ(value("SELECT MDHGEROUBASE FROM MODELOHIDRODINAMICO WHERE MDHID=12"), c.invalida ? "F" : "T");
    }
    // The other model is never touched.
    EXPECT_EQ(value("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "OK");
}

TEST_F(ModelState, DebugMarksTheModelAndItsCoupledModels)
{
    exec(
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MDHID, MT2TIPOMODELO, MT2ESTADOEXECUCAO) VALUES "
        "(1,1,11,1,'OK'),(2,1,11,20,'OK'),(3,1,12,1,'OK')");
    exec("INSERT INTO MODELOSEDIMENTO (MSDID, ESTID, MSDESTADOEXECUCAO) VALUES (4,1,'OK')");
    exec("INSERT INTO MODGERACAOONDA (MGOID, ESTID, MALID, MGOESTADOEXECUCAO) VALUES (5,1,1,'OK')");
    exec("INSERT INTO KELVRA1D (MH1ID, ESTID, MH1ESTADOEXECUCAO) VALUES (6,1,'OK'),(7,1,'OK')");
    exec("INSERT INTO ACOPLAMENTO1D (MDHID, MH1ID, SE1ID, MALID, NOCENTRAL) VALUES (11,6,1,1,1),(11,6,2,1,5)");
    exec(
        "UPDATE MODELOHIDRODINAMICO SET MT2ID=1, MDHMQAACOPLADO=1, MSDID=4, MDHMT2ID_MSEDCOESIVO=2, MGOID=5 "
        "WHERE MDHID=11");
    exec("UPDATE MODELOHIDRODINAMICO SET MT2ID=3, MDHMQAACOPLADO=0 WHERE MDHID=12");
    MarcaDebug(conn(), 11);
    MarcaDebug(conn(), 12);
    const std::pair<const char*, const char*> expected[] = {
        {"SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11", "DE"},
        {"SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH WHERE MT2ID=1", "DE"},
        {"SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH WHERE MT2ID=2", "DE"},
        {"SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH WHERE MT2ID=3", "OK"}, // not coupled
        {"SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=4", "DE"},
        {"SELECT MGOESTADOEXECUCAO FROM MODGERACAOONDA WHERE MGOID=5", "DE"},
        {"SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID=6", "DE"},
        {"SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID=7", "OK"},
    };
    for (const auto& [sql, estado] : expected)
        EXPECT_EQ(value(sql), estado) << sql;
}

TEST_F(ModelState, RunsLeftExecutingAreMarkedInterrupted)
{
    exec("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='EX' WHERE MDHID=11");
    MarcaExecucoesInterrompidas(conn());
    EXPECT_EQ(value("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "TA");
    EXPECT_EQ(value("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "NT");
}

} // namespace
