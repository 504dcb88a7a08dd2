// Run states as the window moves them: texts, the edit lock, invalidation of
// a verified model, the debug mark and interrupted runs.
#include "EstadoModelo.h"
#include "HydroFixture.h"
#include "ModelosCarregados.h"
#include "TADOQueryZv.h"

namespace {

using hydrotest::HydroProject;

TEST(EstadoModelo, EditLockTable)
{
    // The fields are the stored state, the three flags in the order PodeEditar takes them, and the
    // expected answer. The rows also fix which one wins: a run locks "NT", while inserting opens
    // "OK" and an empty table opens a blank state.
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
    // An unknown code gives an empty text, not the code itself and not an exception.
    EXPECT_EQ(TextoEstadoExecucao("XX"), "");
    // Five levels give five entries: level 0 is shown as the surface, and the rest carry their
    // numbers, 1 to 4.
    EXPECT_EQ(ItensNivelGrafico(5), (QStringList{QString::fromUtf8("Superfície"), "1", "2", "3", "4"}));
    // The two counts lie on either side of the change of mode: 21 points give "MA" and 4 give
    // "NC". The exact limit between them is not fixed here.
    EXPECT_EQ(PerfilPorPontosVerticais(21), "MA");
    EXPECT_EQ(PerfilPorPontosVerticais(4), "NC");
}

// Fixture for the state tests, which set states by SQL, call one function and read the states back
// as text.
class ModelState : public HydroProject {
protected:
    // Gives "(none)" when the query has no row, so a missing row can't pass for a blank state.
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
    // The last two fields are the states expected afterwards, of the model and of the transport
    // model that depends on it.
    struct Case {
        const char* antes;
        bool invalida;
        const char* depois;
        const char* dependente;
    } cases[] = {{"VE", true, "NT", "NT"}, {"OK", false, "OK", "VE"}, {"NT", false, "NT", "VE"}};
    for (const Case& c : cases) {
        // Both states are set again on each pass, because the "VE" case leaves the dependent model
        // at "NT" and the next case expects to find it at "VE". MDHGEROUBASE starts at 'T' so that
        // its reset can be seen.
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='%1', MDHGEROUBASE='T' WHERE MDHID=12; "
                            "UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO='VE'")
                 .arg(c.antes));
        // The result tells whether anything was invalidated. It is true for "VE" alone; for "OK"
        // and "NT" the call has to leave both tables as they were.
        EXPECT_EQ(InvalidaVerificacaoGravada(conn(), 12, 0), c.invalida) << c.antes;
        EXPECT_EQ(value("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), c.depois) << c.antes;
        EXPECT_EQ(value("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH WHERE MT2ID=1"), c.dependente) << c.antes;
        // The flag goes back to "F" together with the invalidation. For an "OK" model it stays
        // "T".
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
    // Both couplings of model 11 name 1D model 6. Model 7 exists but is in neither, so it serves
    // as the one that must stay "OK".
    exec("INSERT INTO ACOPLAMENTO1D (MDHID, MH1ID, SE1ID, MALID, NOCENTRAL) VALUES (11,6,1,1,1),(11,6,2,1,5)");
    exec(
        "UPDATE MODELOHIDRODINAMICO SET MT2ID=1, MDHMQAACOPLADO=1, MSDID=4, MDHMT2ID_MSEDCOESIVO=2, MGOID=5, "
        "MDHCOMTOLVIK='1', MDHINCLUIEFEITOONDAS=1 WHERE MDHID=11");
    // Model 12 names transport model 3 but has its coupling switched off, so marking model 12 must
    // pass model 3 by.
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
    // The query is the failure label, as it names the table and the row whose state is wrong.
    for (const auto& [sql, estado] : expected)
        EXPECT_EQ(value(sql), estado) << sql;

    // The mark goes by the model's keys: the sediment and wave-generation
    // models are marked with their switches off too; the water-quality model
    // only while it is coupled.
    exec(
        "UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO='OK'; UPDATE MODELOSEDIMENTO SET MSDESTADOEXECUCAO='OK'; "
        "UPDATE MODGERACAOONDA SET MGOESTADOEXECUCAO='OK'");
    // The switches go off while the keys stay in the row, which separates the two conditions: what
    // is still marked after this is found by its key.
    exec("UPDATE MODELOHIDRODINAMICO SET MDHCOMTOLVIK='0', MDHINCLUIEFEITOONDAS=0, MDHMQAACOPLADO=0 WHERE MDHID=11");
    MarcaDebug(conn(), 11);
    // The inner query sorts by MT2ID so that the joined text reads in that order. Model 1 stays
    // "OK" because its coupling is off, model 2 is marked through MDHMT2ID_MSEDCOESIVO, and model
    // 3 is not named by model 11.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(MT2ESTADOEXECUCAO) FROM (SELECT * FROM MODELOTRANSPORTE2DH ORDER BY MT2ID)"),
              "OK,DE,OK");
    EXPECT_EQ(value("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO"), "DE");
    EXPECT_EQ(value("SELECT MGOESTADOEXECUCAO FROM MODGERACAOONDA"), "DE");
}

// Which models a run carries, as the hydrodynamic model builds them: each
// coupled model only while the row's switch of its kind is on, every 1D
// model of the couplings once; a transport run carries its coupled 1D
// transport models; other runs carry none.
TEST_F(ModelState, TheModelsARunCarriesFollowTheSwitchesOfItsRow)
{
    exec(
        "INSERT INTO ACOPLAMENTO1D (MDHID, MH1ID, SE1ID, MALID, NOCENTRAL) VALUES (11,7,1,1,1),(11,6,2,1,5),"
        "(11,6,3,1,9)");
    // 1D transport models 31 and 32 belong to transport model 1, and 33 to model 2. A run of model
    // 1 must therefore list the first two and leave 33 out.
    exec("INSERT INTO ACOPLAMENTOMT1D (MT2ID, AHTID, MH1ID, MT1ID) VALUES (1,1,6,31),(1,2,7,32),(2,3,6,33)");
    // Writes the list as "table.key.state=id" entries parted by spaces, so one comparison covers
    // the content, the order and repeats. An empty list gives an empty text.
    const auto texto = [this](const char* tabela, int id) {
        QStringList r;
        // The first arg call fills %1 to %3 in one go and the second fills %4 with the id.
        for (const TModeloCarregado& m : ModelosCarregados(conn(), QLatin1String(tabela), id))
            r << QStringLiteral("%1.%2.%3=%4")
                     .arg(QLatin1String(m.tabela), QLatin1String(m.chave), QLatin1String(m.estado))
                     .arg(m.id);
        return r.join(QLatin1Char(' '));
    };
    // The coupled models have no rows yet; they are inserted further down. The list thus comes
    // from the keys and switches of row 11 and from the coupling tables alone.
    const struct {
        const char* linha; // the switches and keys of model 11
        const char* carregados;
    } casos[] = {
        {"MT2ID=1, MDHMQAACOPLADO=1, MSDID=4, MDHMT2ID_MSEDCOESIVO=2, MDHCOMTOLVIK='1', MGOID=5, "
         "MDHINCLUIEFEITOONDAS=1",
         "MODELOTRANSPORTE2DH.MT2ID.MT2ESTADOEXECUCAO=1 MODELOSEDIMENTO.MSDID.MSDESTADOEXECUCAO=4 "
         "MODELOTRANSPORTE2DH.MT2ID.MT2ESTADOEXECUCAO=2 MODGERACAOONDA.MGOID.MGOESTADOEXECUCAO=5 "
         "KELVRA1D.MH1ID.MH1ESTADOEXECUCAO=6 KELVRA1D.MH1ID.MH1ESTADOEXECUCAO=7"},
        {"MT2ID=1, MDHMQAACOPLADO=0, MSDID=4, MDHMT2ID_MSEDCOESIVO=2, MDHCOMTOLVIK='0', MGOID=5, "
         "MDHINCLUIEFEITOONDAS=0",
         "KELVRA1D.MH1ID.MH1ESTADOEXECUCAO=6 KELVRA1D.MH1ID.MH1ESTADOEXECUCAO=7"},
        {"MT2ID=NULL, MDHMQAACOPLADO=1, MSDID=NULL, MDHMT2ID_MSEDCOESIVO=2, MDHCOMTOLVIK='1', MGOID=NULL, "
         "MDHINCLUIEFEITOONDAS=1",
         "MODELOTRANSPORTE2DH.MT2ID.MT2ESTADOEXECUCAO=2 KELVRA1D.MH1ID.MH1ESTADOEXECUCAO=6 "
         "KELVRA1D.MH1ID.MH1ESTADOEXECUCAO=7"},
    };
    // Model 6 is in two couplings and 7 was inserted before it, yet the list gives 6 once and
    // ahead of 7. With the switches off the 1D models remain. In the last case the switches are on
    // but MT2ID, MSDID and MGOID are null, so of the 2D models just the one in
    // MDHMT2ID_MSEDCOESIVO is listed.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET %1 WHERE MDHID=11").arg(QLatin1String(c.linha)));
        EXPECT_EQ(texto("MODELOHIDRODINAMICO", 11), QLatin1String(c.carregados));
    }
    EXPECT_EQ(texto("MODELOHIDRODINAMICO", 12), "") << "nothing coupled";
    // The table name is given in lower case here and must still be recognised as a transport run.
    EXPECT_EQ(texto("modelotransporte2dh", 1),
              "MODTRANSP1D.MT1ID.MT1ESTADOEXECUCAO=31 MODTRANSP1D.MT1ID.MT1ESTADOEXECUCAO=32");
    EXPECT_EQ(texto("MODELOSEDIMENTO", 4), "");
    // Id 0, which matches no model, gives an empty list and no error.
    EXPECT_EQ(texto("MODELOHIDRODINAMICO", 0), "");

    // Their state, every one of them and nothing else.
    exec(
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MDHID, MT2TIPOMODELO, MT2ESTADOEXECUCAO) VALUES "
        "(1,1,11,5,'OK'),(2,1,11,20,'OK'),(3,1,11,0,'OK')");
    exec("INSERT INTO KELVRA1D (MH1ID, ESTID, MH1ESTADOEXECUCAO) VALUES (6,1,'OK'),(7,1,'OK'),(8,1,'OK')");
    // Row 11 still holds the last case above: MT2ID null and MDHMT2ID_MSEDCOESIVO=2. So model 2
    // turns "TA", while models 1 and 3 stay "OK" although their own MDHID is 11: the list follows
    // the keys in the hydrodynamic row.
    GravaEstadoCarregados(conn(), ModelosCarregados(conn(), QStringLiteral("MODELOHIDRODINAMICO"), 11),
                          QStringLiteral("TA"));
    EXPECT_EQ(value("SELECT GROUP_CONCAT(MT2ID || ':' || MT2ESTADOEXECUCAO) FROM (SELECT * FROM "
                    "MODELOTRANSPORTE2DH ORDER BY MT2ID)"),
              "1:OK,2:TA,3:OK");
    // 1D model 8 is in no coupling and keeps its state, while 6 and 7 take the new one.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(MH1ID || ':' || MH1ESTADOEXECUCAO) FROM (SELECT * FROM KELVRA1D ORDER BY "
                    "MH1ID)"),
              "6:TA,7:TA,8:OK");
}

TEST_F(ModelState, RunsLeftExecutingAreMarkedInterrupted)
{
    exec("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='EX' WHERE MDHID=11");
    // The call takes no model id: it looks for the state "EX" in the table, so a row in another
    // state, like model 12 at "NT", is left alone.
    MarcaExecucoesInterrompidas(conn());
    EXPECT_EQ(value("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=11"), "TA");
    EXPECT_EQ(value("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "NT");
}

} // namespace
