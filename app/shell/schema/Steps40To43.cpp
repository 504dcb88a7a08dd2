// The upgrade steps 40.0 to 43.9: infiltration of the transport models, the
// wind of wave models without one, the source parameters, the solar
// radiation unit of the Lagrangian models, the decay of the water-quality
// sources and the sediment coefficient's unit.
#include "MigrationSteps.h"

#include "SchemaEdit.h"
#include "StepKit.h"

namespace corvane::schema {

using namespace steps;

namespace {

// 41.0: the study name widened to 150 characters; its index is not made again.
void step41_0(UpgradeContext& ctx)
{
    // ESTNOME2 holds the names while the column is made again. The index has to go before the
    // column it covers, and from that drop until the second copy ESTNOME2 is the only place where
    // the names exist. The new ESTNOME ends up as the last column of the table.
    run(ctx, {"ALTER TABLE ESTUDO ADD COLUMN ESTNOME2 VARCHAR(150)", "UPDATE ESTUDO SET ESTNOME2=ESTNOME",
              "DROP INDEX ESTNOME ON ESTUDO", "ALTER TABLE ESTUDO DROP COLUMN ESTNOME",
              "ALTER TABLE ESTUDO ADD COLUMN ESTNOME VARCHAR(150)", "UPDATE ESTUDO SET ESTNOME=ESTNOME2",
              "ALTER TABLE ESTUDO DROP COLUMN ESTNOME2"});
}

// 41.2: a wind record for each wave-generation model that has none.
void step41_2(UpgradeContext& ctx)
{
    // Each inserted row takes its VENID from this counter, so next() is called once for each model
    // found without a wind record.
    IdCounter ids(ctx, QStringLiteral("VENTO"), QStringLiteral("VENID"));
    // The left join leaves V.MGOID null where no wind record matches; the inner query renames it
    // so that the outer one can test it. With models 1, 2 and 3 and winds for 1 and 3, only 2
    // comes back. Seven values are bound in placeholder order and the last three are written in
    // the statement.
    for (const QVariantList& m :
         rowsOf(ctx, QStringLiteral("SELECT MGOID FROM (SELECT M.MGOID, V.MGOID AS MGOIDVENTO FROM MODGERACAOONDA M "
                                    "LEFT JOIN VENTO V ON (V.MGOID=M.MGOID)  ) WHERE MGOIDVENTO IS NULL")))
        bound(ctx,
              QStringLiteral("INSERT INTO VENTO (VENID,VENTIPODIRECAOGERAL,VENTIPODISTESPECIFICO,VENTIPODISTGERAL,"
                             "VENDISTMINIMA,MGOID,VENTIPODIRECAOESPECIFICO,VENPOTENCIA,VENPARAMETROCWGERAL,"
                             "VENPARAMETROCWESPECIFICO) VALUES (:VENID,:VENTIPODIRECAOGERAL,:VENTIPODISTESPECIFICO,"
                             ":VENTIPODISTGERAL,:VENDISTMINIMA,:MGOID,:VENTIPODIRECAOESPECIFICO,2.0,1.0,1.0)"),
              {ids.next(), 0, 14, 11, 0.001, m.value(0), 0});
}

// 41.6: the source parameters of the Eulerian and cohesive-sediment models
// in their own table; a model whose row cannot be written is skipped.
void step41_6(UpgradeContext& ctx)
{
    // Only model types 0 and 20 are read. A null MT2TIPODAFONTE never satisfies the <> test in
    // SQL, so such a model gets no row in the new table.
    for (const QVariantList& m :
         rowsOf(ctx, QStringLiteral("SELECT MT2ID,MT2TIPODAFONTE,MT2INTTEMPOFONTE,MT2RAZAOSUBSTCARBOXSAL,"
                                    "MT2TAXASOLUBCARBONO FROM MODELOTRANSPORTE2DH WHERE (MT2TIPOMODELO=0 OR "
                                    "MT2TIPOMODELO=20) AND MT2TIPODAFONTE<>''")))
        ctx.guarded([&] {
            // The guard is inside the loop, so it covers one insert at a time, and a row that is
            // refused does not keep the following models from getting theirs.
            bound(ctx,
                  QStringLiteral("INSERT INTO PARAMFONTEMODTRANSP (MT2ID,PFTTIPODAFONTE,PFTINTTEMPOFONTE,"
                                 "PFTRAZAOSUBSTCARBOXSAL,PFTTAXASOLUBCARBONOSAL) VALUES (:A,:B,:C,:D,:E)"),
                  {m.value(0), m.value(1), m.value(2), m.value(3), m.value(4)});
        });
}

// 41.9: the source kinds of the source parameters, 'I' where not set.
void step41_9(UpgradeContext& ctx)
{
    // The column name replaces both marks %1, in the assignment and in the test, so a kind that is
    // already set stays. Of these columns step41_6 fills only PFTTIPODAFONTE; the others depend on
    // this step for the rows it inserted.
    for (const char* c :
         {"PFTTIPODAFONTE", "PFTTIPODAFONTETEMP", "PFTTIPODAFONTEAMONIA", "PFTTIPODAFONTENITRATO", "PFTTIPODAFONTEDBO",
          "PFTTIPODAFONTEOD", "PFTTIPODAFONTENITORG", "PFTTIPODAFONTEFOSFORG", "PFTTIPODAFONTEFOSFINORG",
          "PFTTIPODAFONTECLOROFILA", "PFTTIPODAFONTECARBINORG", "PFTTIPODAFONTEDETRITO", "PFTTIPODAFONTEZOOPLANCTON"})
        bound(ctx, QStringLiteral("UPDATE PARAMFONTEMODTRANSP SET %1= :V WHERE %1 IS NULL").arg(QLatin1String(c)),
              {QStringLiteral("I")});
}

// 42.8: solar radiation series of the old unit (largest value below 150)
// to the new one.
void step42_8(UpgradeContext& ctx)
{
    // The largest value decides for the whole series of a model, so its values keep their
    // proportions. A series with a maximum of 100 ends with 1162.6, and one with exactly 150 is
    // left alone. The step must run only once: a maximum of 12 becomes 139.512, which is still
    // below the limit and would be scaled again.
    for (const QVariantList& m :
         rowsOf(ctx, QStringLiteral("SELECT MTLID,MAX(ERSRADIACAOSOLAR) FROM EMISSARIORADSOLAR GROUP BY MTLID")))
        if (m.value(1).toDouble() < 150)
            bound(ctx,
                  QStringLiteral("UPDATE EMISSARIORADSOLAR SET ERSRADIACAOSOLAR=ERSRADIACAOSOLAR*11.626 WHERE "
                                 "MTLID=:M"),
                  {m.value(0)});
}

// 43.0: unique sources per node and kind, the decay of the chemical oxygen
// demand, the old coupling table dropped.
void step43_0(UpgradeContext& ctx)
{
    // Duplicate sources in FONTEBRISOL make a unique index fail, and the guard keeps that from
    // ending the step. The table DECAIFITOMQACOD made here lasts only until step 43.8 drops it.
    guardedRun(ctx, {"CREATE UNIQUE INDEX FOEID_FONTEBRISOL ON FONTEBRISOL (FOEID)",
                     "CREATE TABLE DECAIFITOMQACOD (MT2ID INTEGER NOT NULL, DFCPASSOTEMPO INTEGER NOT NULL, DFCTAXA "
                     "DOUBLE, PRIMARY KEY (MT2ID, DFCPASSOTEMPO))",
                     "CREATE UNIQUE INDEX NOUNICO ON FONTEBRISOL (MT2ID, MALID, NONUMERO, FOETIPOCONC)"});
    ctx.compact();
    addDeclaredColumns(ctx, QStringLiteral("MODELOTRANSPORTE2DH"), 43.0);
    // This drop has no guard, so ACOPLAKELVRA must still exist. It comes last, when the column
    // additions are already done.
    ctx.execute(QStringLiteral("DROP TABLE ACOPLAKELVRA"));
}

// 43.7: the ten substance vocabularies anew, English first; the flux
// substances stay empty.
void step43_7(UpgradeContext& ctx)
{
    // Ten types are deleted but the list below has nine: TPFLUXO loses its rows and gets none
    // back. All ten are also among laterVocabularies() of the earlier steps, which keeps their
    // English rows out of step 38.5.
    ctx.execute(
        QStringLiteral("DELETE FROM CODIGOSINTERNOS WHERE CITIPO IN ('TPTODOS','TPSAL','TPSAL_TEMP',"
                       "'TPNIT_BIO','TPOD_DBO','TPTEMP','TPOD_COD','TPFLUXO','TPFOSFORO','TPFOS_NIT')"));
    const char* types[] = {"TPTODOS", "TPSAL",    "TPSAL_TEMP", "TPNIT_BIO", "TPOD_DBO",
                           "TPTEMP",  "TPOD_COD", "TPFOSFORO",  "TPFOS_NIT"};
    // The outer loop is the language, so the nine English sets are written before the first
    // Portuguese one. Swapping the loops would mix the two languages in the insertion order.
    for (const char* language : {"I", "P"})
        for (const char* t : types)
            insertVocabulary(ctx, QString::fromLatin1(t), QString::fromLatin1(language));
}

} // namespace

void addSteps40_0To43_9(StepTable& table)
{
    // These entries go into the group that also takes the steps 32.6 to 39.9. The thresholds
    // follow the versions even where these are closer together: 42.359 for step 42.4 lies just
    // above 42.35.
    addSteps(
        *table.group(QStringLiteral("24.1-43.9")),
        {
            {40.0, 39.909},
            {40.1, 40.009,
             [](UpgradeContext& ctx) {
                 // Only the drop is guarded, so a missing key is tolerated while a failed addition
                 // still ends the step. replaceKey() of the earlier steps does the same but is
                 // local to its own source file.
                 ctx.guarded([&] {
                     dropKey(ctx, QStringLiteral("VAZAOMODSED"), QStringLiteral("FK_CLASSEDOSEDIMENTODAVAZAO"));
                 });
                 addDeclaredKey(ctx, QStringLiteral("VAZAOMODSED"), QStringLiteral("FK_CLASSEDOSEDIMENTODAVAZAO"));
             }},
            {40.2, 40.109,
             [](UpgradeContext& ctx) {
                 // Unlike step 34.1 this query does not join MALHA, so the mesh number is taken
                 // from the model even when no such mesh row exists. The model's MALID is bound
                 // first, then the FLUID that selects the rows.
                 for (const QVariantList& f :
                      rowsOf(ctx, QStringLiteral("SELECT FLUID,MALID FROM FLUXOSPORAREA F, MODELOHIDRODINAMICO M WHERE "
                                                 "M.MDHID=F.MDHID")))
                     bound(ctx, QStringLiteral("UPDATE ESTACAOFLUXOSNOESP SET MALID=:M WHERE FLUID=:F"),
                           {f.value(1), f.value(0)});
             }},
            {40.3, 40.209,
             statements({"UPDATE MODELOTRANSPORTE2DH SET MT2BAROCLINICO=0",
                         "UPDATE CODIGOSINTERNOS SET CIDESCRICAO='Salinity' WHERE CIDESCRICAO='Sal'"})},
            {40.4, 40.309,
             statements(
                 {"UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCTEMPERATURA=0 WHERE MT2TIPOCALCTEMPERATURA IS NULL",
                  "UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCSALINIDADE=0 WHERE MT2TIPOCALCSALINIDADE IS NULL"})},
            {40.5, 40.409, [](UpgradeContext& ctx) { ConverteInfiltracaoTransporte(ctx, QString()); }},
            {40.6, 40.509,
             statements({"UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCSALINIDADE=1 WHERE (MT2TIPOMODELO=0) OR "
                         "(MT2TIPOMODELO=20) "})},
            {40.7, 40.609,
             [](UpgradeContext& ctx) { ConverteInfiltracaoTransporte(ctx, QStringLiteral("WHERE MT2TIPOMODELO=20")); }},
            {41.0, 40.909, step41_0},
            {41.1, 41.009, statements({"UPDATE CONDICAOINICIAL2DH SET CINDELTAH=0.0 WHERE CINDELTAH IS NULL"})},
            {41.2, 41.109, step41_2},
            {41.3, 41.209},
            {41.4, 41.309,
             statements({"DROP TABLE CONCINFILTRACAO2DH",
                         "UPDATE CT_CAMPOS SET NOME='MSnC',LARGURA=5 WHERE CONSULTAID=2 AND SEQCAMPO=3"})},
            {41.6, 41.509, step41_6},
            {41.8, 41.709,
             additionsThen(41.8, statements({"UPDATE MODELOSEDIMENTO SET MSDCOMCONDINTERNA=0 WHERE MSDCOMCONDINTERNA "
                                             "IS NULL"}))},
            {41.9, 41.809, step41_9},
            {42.0, 41.909},
            {42.1, 42.009},
            {42.2, 42.109},
            {42.35, 42.309},
            {42.4, 42.359,
             statements({"UPDATE FLUXOVARIAVELFRONTABERTAMT SET FVATIPOSUBST='E' WHERE FVATIPOSUBST='S' AND MT2ID IN "
                         "(SELECT MT2ID FROM MODELOTRANSPORTE2DH WHERE MT2TIPOMODELO=20)"})},
            {42.5, 42.409},
            {42.7, 42.609, statements({"ALTER TABLE [NO] DROP COLUMN NOAREAINFLUENCIA"})},
            {42.8, 42.709, step42_8},
            {43.0, 42.9009, step43_0},
            {43.4, 43.3009},
            {43.5, 43.4009,
             statements({"UPDATE CODIGOSINTERNOS SET CIDESCRICAO='Ammonium' WHERE CIDESCRICAO='Ammonia' AND "
                         "CILINGUAGEM='I'"})},
            {43.6, 43.5009,
             statements({"UPDATE CODIGOSINTERNOS SET CIDESCRICAO='Amônia' WHERE CIDESCRICAO='Amônio' AND "
                         "CILINGUAGEM='P'"})},
            {43.7, 43.6009, step43_7},
            {43.8, 43.7009, additionsThen(43.8, statements({"DROP TABLE DECAIFITOMQACOD"}))},
            {43.9, 43.8009,
             thenAdditions(43.9, statements({"UPDATE MODELOSEDIMENTO SET MSDCOEFICIENTEK=MSDCOEFICIENTEK/0.0000022 "
                                             "WHERE MSDCOEFICIENTEK<0.1"}))},
        });
}

} // namespace corvane::schema
