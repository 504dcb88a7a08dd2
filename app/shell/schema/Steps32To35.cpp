// The upgrade steps 32.6 to 35.9: the wind and flux conversion, the source
// columns of the transport model, key replacements, the initial conditions
// by level, the tide stations of the 1D meshes, the stored queries of the
// new model kinds, the floating structures and the 1D transport model.
#include "MigrationSteps.h"

#include "SchemaAtVersion.h"
#include "SchemaEdit.h"
#include "SqliteDdl.h"
#include "StepKit.h"

namespace corvane::schema {

using namespace steps;

namespace {

// 32.7: the source columns that moved to the source parameters; the
// baroclinic flag comes in any case.
void step32_7(UpgradeContext& ctx)
{
    // Both the normal path and the failure path need this work, so it sits in one lambda. The fill
    // has no WHERE clause: all rows of MODELOTRANSPORTE2DH get 0, whatever the column held before.
    auto baroclinic = [&] {
        addDeclaredColumn(ctx, QStringLiteral("MODELOTRANSPORTE2DH"), QStringLiteral("MT2BAROCLINICO"));
        ctx.execute(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2BAROCLINICO=0"));
    };
    // Each column goes in its own statement and the loop stops at the first drop that throws. The
    // columns after it and the compaction are then skipped, while those before it have already
    // been dropped by their own statements.
    try {
        for (const char* c : {"MT2TIPODAFONTEZOOPLANCTON", "MT2TIPODAFONTETEMP", "MT2TIPODAFONTEAMONIA",
                              "MT2TIPODAFONTENITRATO", "MT2TIPODAFONTEDBO", "MT2TIPODAFONTEOD", "MT2TIPODAFONTENITORG",
                              "MT2TIPODAFONTEFOSFINORG", "MT2TIPODAFONTEFOSFORG", "MT2TIPODAFONTECLOROFILA",
                              "MT2INTTEMPOFONTEZOOPLANCTON", "MT2INTTEMPOFONTECLOROFILA"})
            ctx.execute(QStringLiteral("ALTER TABLE MODELOTRANSPORTE2DH DROP COLUMN ") + QLatin1String(c));
        ctx.compact();
    } catch (...) {
        // The column is added before the rethrow, so the caller still sees the error of the failed
        // drop. Should this call throw too, its own exception takes the place of the caught one.
        baroclinic();
        throw;
    }
    baroclinic();
}

// 33.0: the dilution factor of each source on its concentration values.
void step33_0(UpgradeContext& ctx)
{
    addDeclaredColumn(ctx, QStringLiteral("VALORCONCFONTE"), QStringLiteral("VCFDILUICAO"));
    // The values are bound in the order of the placeholders, factor first. One source can own
    // several VALORCONCFONTE rows, and they all take its factor: a source with FOEID 12 and factor
    // 0.5 writes 0.5 on each row with FOEID 12.
    for (const QVariantList& s : rowsOf(ctx, QStringLiteral("SELECT FOEFATORDILUICAO,FOEID FROM FONTEBRISOL")))
        bound(ctx, QStringLiteral("UPDATE VALORCONCFONTE V SET VCFDILUICAO=:F WHERE FOEID=:I"),
              {s.value(0), s.value(1)});
}

void replaceKey(UpgradeContext& ctx, const char* table, const char* key, bool guardedDrop)
{
    const QString t = QString::fromLatin1(table);
    // The key name is read as UTF-8 because step 35.2 passes one with a cedilla, written as the
    // two bytes c3 a7. Read as Latin-1 these would become two characters, and neither the drop nor
    // the declaration would find the key.
    const QString k = QString::fromUtf8(key);
    // With guardedDrop a base that lacks the key goes on to the addition below. Without it a
    // failed drop leaves the function, and the key is not added.
    if (guardedDrop)
        ctx.guarded([&] { dropKey(ctx, t, k); });
    else
        dropKey(ctx, t, k);
    addDeclaredKey(ctx, t, k);
}

// 33.3: keys again with their cascades.
void step33_3(UpgradeContext& ctx)
{
    // The first and third keys may be absent from the base. The second must exist, since its drop
    // is not guarded and a failure there ends the step before the later keys are reached.
    replaceKey(ctx, "CONDINTERNAMHVARTEMPO", "FK_CONDINTERNAVARNOTEMPO", true);
    replaceKey(ctx, "NOSDAREGIAOLEITO", "FK_NOSDAREGIAODOMODSEDCOESIVO", false);
    replaceKey(ctx, "VISCOSIDADEMH", "FK_VISCOSIDADEMH", true);
    for (const char* k : {"FK_NOMECONSTLEIGH", "FK_NOMECONSTITUINTE"})
        ctx.AdicionaChaveEstrangeira(
            QStringLiteral("CONSTAGUARASA_ANALISEMARE"),
            declaredKeyStatement(ctx, QStringLiteral("CONSTAGUARASA_ANALISEMARE"), QString::fromLatin1(k)));
    addDeclaredKey(ctx, QStringLiteral("ACOPLAMENTO1D"), QStringLiteral("FK_ACOPLAMENTODOKELVRA"));
    // The mesh key of KELVRA1D can stand under any of three names, so each drop has a guard of its
    // own and a missing name does not stop the next. The name added afterwards is among them,
    // which clears the way for it.
    for (const char* k : {"MALHAKELVRA", "FK_MALHA1DDOKELVRA1D", "FK_MALHAKELVRA"})
        ctx.guarded([&] { dropKey(ctx, QStringLiteral("KELVRA1D"), QString::fromLatin1(k)); });
    addDeclaredKey(ctx, QStringLiteral("KELVRA1D"), QStringLiteral("FK_MALHA1DDOKELVRA1D"));
    ctx.AdicionaChaveEstrangeira(
        QStringLiteral("CONCVARGRUPOABSMT"),
        declaredKeyStatement(ctx, QStringLiteral("CONCVARGRUPOABSMT"), QStringLiteral("FK_CONCVARGRUPOABSMT")));
}

// 33.5: the initial conditions of the transport models by level. Only the
// columns below survive; rows of models that no longer exist stay behind.
void step33_5(UpgradeContext& ctx)
{
    // This one list picks the columns of CI and names them in both copies. Source and target are
    // always listed in the same order, so the order of columns inside the tables does not matter.
    const QString kept = QStringLiteral(
        "MT2ID,MALID,NONUMERO,CINCONCENTRACAOINICIAL,CINCONCTEMP,CINCONCAMONIA,CINCONCNITRATO,CINCONCZOOPLANCTON,"
        "CINCONCCLOROFILA,CINCONCDBO,CINCONCOD,CINCONCNITORG,CINCONCFOSFORG,CINCONCFOSFINORG,CINDELTAH");
    Table ci = tableAtVersion(*ctx.schema().table(QStringLiteral("CONDICAOINICIAL2DH")), 33.5);
    const QStringList keptColumns = kept.split(u',');
    // The comparison is case-sensitive. A name spelled differently here and in the declared schema
    // would be missing from CI, and the INSERT that lists it would fail.
    std::erase_if(ci.columns, [&](const Column& c) { return !keptColumns.contains(c.name); });
    ci.name = QStringLiteral("CI");
    ci.primaryKey.reset();
    ci.foreignKeys.clear();
    ci.indexes.clear();
    // CI is only a holding table, without keys or indexes. Lifting the not-null marks lets old
    // rows with empty values into it.
    for (Column& c : ci.columns)
        c.notNull = false;
    ctx.connection().executeNative(createTableStatement(ci, {}));
    // The copy runs once for each MT2ID found in MODELOTRANSPORTE2DH. A row with any other MT2ID
    // is never selected and is lost when the old table is dropped.
    for (const QVariantList& m : rowsOf(ctx, QStringLiteral("SELECT MT2ID FROM MODELOTRANSPORTE2DH")))
        bound(ctx, QStringLiteral("INSERT INTO CI (%1) SELECT %1 FROM CONDICAOINICIAL2DH WHERE MT2ID=:M").arg(kept),
              {m.value(0)});
    ctx.execute(QStringLiteral("DROP TABLE CONDICAOINICIAL2DH"));
    // The declaration is fetched a second time because `ci` was cut down above. This copy keeps
    // all its columns, CINNIVEL among them, and leaves out the keys so that the rows go in first.
    Table fresh = tableAtVersion(*ctx.schema().table(QStringLiteral("CONDICAOINICIAL2DH")), 33.5);
    fresh.primaryKey.reset();
    fresh.foreignKeys.clear();
    ctx.connection().executeNative(createTableStatement(fresh, {}));
    // Old rows had no level and become level 0: the row for MT2ID 3, MALID 1, NONUMERO 40 comes
    // back as 3, 1, 40, 0. Columns outside the kept list are not filled by this statement.
    ctx.execute(QStringLiteral("INSERT INTO CONDICAOINICIAL2DH (%1,CINNIVEL) SELECT %1,0 FROM CI").arg(kept));
    // With CINNIVEL in the key a node can hold one row for each level. All rows are at level 0
    // now, so two old rows with the same model, mesh and node would make this statement fail.
    SchemaEdit(ctx.connection())
        .addPrimaryKey(
            QStringLiteral("CONDICAOINICIAL2DH"), QString(),
            {QStringLiteral("MT2ID"), QStringLiteral("MALID"), QStringLiteral("NONUMERO"), QStringLiteral("CINNIVEL")});
    addDeclared(ctx, 33.5);
    // CI is dropped last, so the copied rows stay available until the new table has its rows, its
    // key and the other additions of 33.5.
    ctx.execute(QStringLiteral("DROP TABLE CI"));
}

// The table rebuilt as declared at `version`, rows kept, without its keys.
void rebuildWithoutKeys(UpgradeContext& ctx, const QString& table, double version)
{
    // Only the foreign keys are removed; the declared primary key stays. The declaration is turned
    // into SQL text and parsed back because rebuild() takes a parsed table, not a schema Table.
    Table t = tableAtVersion(*ctx.schema().table(table), version);
    t.foreignKeys.clear();
    SchemaEdit(ctx.connection()).rebuild(table, parseCreateTable(createTableStatement(t, {})));
}

// 33.8: tide stations of 1D meshes too; the 1D model's tide and start data.
void step33_8(UpgradeContext& ctx)
{
    // Both tables get their new form before any foreign key is added. The rebuild leaves them
    // without foreign keys, so the three declared ones below have to be put back here.
    rebuildWithoutKeys(ctx, QStringLiteral("CONSTANTEDEMARE"), 33.8);
    rebuildWithoutKeys(ctx, QStringLiteral("ESTACOESDEMARE"), 33.8);
    addDeclaredKey(ctx, QStringLiteral("ESTACOESDEMARE"), QStringLiteral("FK_EstacoesMare1D"));
    addDeclaredKey(ctx, QStringLiteral("ESTACOESDEMARE"), QStringLiteral("FK_EstacoesMare"));
    addDeclaredKey(ctx, QStringLiteral("CONSTANTEDEMARE"), QStringLiteral("FK_ConstantesDaEstacao"));
    addDeclaredColumns(ctx, QStringLiteral("MALHA1D"), 33.8);
    // The constraint goes first, since a column that a constraint still uses cannot be dropped by
    // itself.
    run(ctx, {"ALTER TABLE SECAO1D DROP CONSTRAINT SECAOMARE", "ALTER TABLE SECAO1D DROP COLUMN PRMID"});
    addDeclaredColumns(ctx, QStringLiteral("KELVRA1D"), 33.8);
    ctx.execute(QStringLiteral("ALTER TABLE KELVRA1D DROP COLUMN PRADUNATAINCIALMARE"));
}

// The stored-query rows of the template for the queries `ids`.
void declaredQueries(UpgradeContext& ctx, const QStringList& ids)
{
    // Deleting first keeps the fields of a query from appearing twice. The ids arrive as text for
    // matching the template's rows and are turned into numbers for the table.
    for (const QString& id : ids)
        bound(ctx, QStringLiteral("DELETE FROM CT_CAMPOS WHERE CONSULTAID=:Q"), {id.toInt()});
    insertDeclaredRows(ctx, QStringLiteral("CT_CAMPOS"), rowsWith(QStringLiteral("CONSULTAID"), ids));
}

// The SQL text of stored query `id` as the template has it.
QString declaredQueryText(UpgradeContext& ctx, int id)
{
    for (const RowSet& rs : ctx.schema().rows()) {
        if (rs.table != QLatin1String("CT_CONSULTAS"))
            continue;
        // The columns are found by name, so their order in the template is free, but both must be
        // listed there. The first row with the id wins; a row with a null id is passed over, and a
        // null SQL gives an empty text.
        const qsizetype key = rs.columns.indexOf(QStringLiteral("CONSULTAID"));
        const qsizetype sql = rs.columns.indexOf(QStringLiteral("SQL"));
        for (const CsvRecord& r : rs.records)
            if (r[size_t(key)] && r[size_t(key)]->toInt() == id)
                return r[size_t(sql)].value_or(QString());
    }
    // An id that the template lacks ends here with a null string, so callers should ask only for
    // queries it holds.
    return {};
}

// 34.1: the counts of the stored queries 1 and 2 with the cohesive-sediment
// models; the node fluxes get their mesh.
void step34_1(UpgradeContext& ctx)
{
    // This is an UPDATE, so queries 1 and 2 must already have their rows in CT_CONSULTAS. Their
    // fields are replaced right after, which keeps text and field list from the same template.
    for (int q : {1, 2})
        bound(ctx, QStringLiteral("UPDATE CT_CONSULTAS SET SQL=:S WHERE CONSULTAID=:Q"),
              {declaredQueryText(ctx, q), q});
    declaredQueries(ctx, {QStringLiteral("1"), QStringLiteral("2")});
    // The mesh is reached from the flux through its hydrodynamic model, and must exist in MALHA. A
    // flux 7 whose model uses mesh 2 sets MALID to 2 on the ESTACAOFLUXOSNOESP rows with FLUID 7.
    for (const QVariantList& f :
         rowsOf(ctx, QStringLiteral("SELECT FLUID,MH.MALID FROM FLUXOSPORAREA F,MODELOHIDRODINAMICO MH,MALHA M WHERE "
                                    "MH.MDHID=F.MDHID AND MH.MALID=M.MALID ")))
        bound(ctx, QStringLiteral("UPDATE ESTACAOFLUXOSNOESP SET MALID=:M WHERE FLUID =:F"), {f.value(1), f.value(0)});
}

// 34.8: the model's start date, from the tide's start date or 1 July 2000,
// without its time of day.
void step34_8(UpgradeContext& ctx)
{
    // The guard lets a base that already has the column go on. Dates already in it survive the two
    // fills below, which touch null rows only. The tide date must come first, or the fixed date
    // would take its place.
    ctx.guarded(
        [&] { addDeclaredColumn(ctx, QStringLiteral("MODELOHIDRODINAMICO"), QStringLiteral("MDHDATAINICIALMODELO")); });
    ctx.execute(
        QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDATAINICIALMODELO=MDHDATAINCIALMARE WHERE "
                       "MDHDATAINCIALMARE IS NOT NULL AND MDHDATAINICIALMODELO IS NULL"));
    bound(ctx,
          QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDATAINICIALMODELO = :D WHERE MDHDATAINICIALMODELO IS NULL"),
          {QStringLiteral("2000-07-01 00:00:00")});
    ctx.execute(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDATAINICIALMODELO = INT(MDHDATAINICIALMODELO) "));
}

// 35.1: the floating structures start anew.
void step35_1(UpgradeContext& ctx)
{
    // The old rows are not copied anywhere. The tables may be missing, hence the guarded drops;
    // creating MOVIMENTOESTRUTSUPERFICIE below is not guarded and must succeed.
    guardedRun(ctx, {"DROP TABLE ESTRUTURASUPERFICIE", "DROP TABLE GEOMETRIAESTRUTURASUP",
                     "DROP TABLE MOVIMENTOESTRUTSUPERFICIE"});
    ctx.guarded([&] { createDeclaredTable(ctx, QStringLiteral("ESTRUTURASUPERFICIE"), 35.1); });
    createDeclaredTable(ctx, QStringLiteral("MOVIMENTOESTRUTSUPERFICIE"), 35.1);
    insertVocabulary(ctx, QStringLiteral("TPESTSUPERF"));
}

// 35.4: the corners of the structures moved to their geometry; the image
// offsets of the meshes come in any case.
void step35_4(UpgradeContext& ctx)
{
    // As in step 32.7, the work that must be done in either case is shared by the normal path and
    // the path that rethrows.
    auto offsets = [&] { addDeclaredColumns(ctx, QStringLiteral("MALHA"), 35.4); };
    try {
        // The loops give X1 to X4, Y1 to Y4, then X5 to X8 and Y5 to Y8. With ESUCALADO that makes
        // 17 columns, each dropped by its own statement.
        QStringList columns{QStringLiteral("ESUCALADO")};
        for (int first : {1, 5})
            for (const char* axis : {"X", "Y"})
                for (int i = first; i < first + 4; ++i)
                    columns << QStringLiteral("ESUPOSINICIAL%1%2").arg(QLatin1String(axis)).arg(i);
        for (const QString& c : columns)
            ctx.execute(QStringLiteral("ALTER TABLE ESTRUTURASUPERFICIE DROP COLUMN ") + c);
    } catch (...) {
        offsets();
        throw;
    }
    offsets();
}

// 35.6: the discharge filter of the 1D model from its level filter.
void step35_6(UpgradeContext& ctx)
{
    addDeclared(ctx, 35.6);
    // Mode and term are copied from the level filter, but the force is not: both force columns
    // simply get 0.5 where they are null. Values already entered stay.
    run(ctx, {"UPDATE KELVRA1D SET MH1MODOFILTROVAZAO=MH1MODOFILTRO WHERE MH1MODOFILTROVAZAO IS NULL",
              "UPDATE KELVRA1D SET MH1TERMOFILTROVAZAO=MH1TERMOFILTRO WHERE MH1TERMOFILTROVAZAO IS NULL",
              "UPDATE KELVRA1D SET MH1FORCAFILTROVAZAO=0.5 WHERE MH1FORCAFILTROVAZAO IS NULL",
              "UPDATE KELVRA1D SET MH1FORCAFILTRO=0.5 WHERE MH1FORCAFILTRO IS NULL"});
}

} // namespace

void addSteps32_6To35_9(StepTable& table)
{
    // A threshold lies a little above the version before: 32.6009 for step 32.7 is above 32.6 and
    // below 32.7. An entry without a body has only the declared additions; a body that needs them
    // has to ask for them itself, as step33_5 and step35_6 do.
    addSteps(*table.group(QStringLiteral("24.1-43.9")),
             {
                 {32.6, 32.5009, windAndFluxStep},
                 {32.7, 32.6009, step32_7},
                 {32.8, 32.7009},
                 {32.99, 32.98009,
                  [](UpgradeContext& ctx) { replaceKey(ctx, "FLUXOSPORAREA", "FK_FluxosDoKelvra", false); }},
                 {33.0, 32.99009, step33_0},
                 {33.2, 33.10009,
                  statements({"UPDATE VENTO SET VENPARAMETROCWGERAL=1 WHERE VENPARAMETROCWGERAL IS NULL",
                              "UPDATE VENTO SET VENPARAMETROCWESPECIFICO=1 WHERE VENPARAMETROCWESPECIFICO IS NULL"})},
                 {33.3, 33.20009, step33_3},
                 {33.5, 33.40009, step33_5},
                 {33.8, 33.70009, step33_8},
                 {33.9, 33.80009,
                  [](UpgradeContext& ctx) { replaceKey(ctx, "CONDICAOINICIAL2DH", "FK_CONDICAOINICIAL", false); }},
                 {34.1, 34.00009, step34_1},
                 {34.2, 34.10009},
                 {34.3, 34.20009, [](UpgradeContext&) {}},
                 {34.4, 34.3009,
                  [](UpgradeContext& ctx) {
                      ctx.execute(QStringLiteral("DELETE FROM CODIGOSINTERNOS WHERE CITIPO='TIPOSECAO1D'"));
                      insertVocabulary(ctx, QStringLiteral("TIPOSECAO1D"));
                  }},
                 // The column is there since 7.3: the statement fails on every base.
                 {34.6, 34.50009, statements({"ALTER TABLE PREVISAOMARE ADD COLUMN PRMNIVELMEDIO DOUBLE"})},
                 {34.7, 34.60009,
                  [](UpgradeContext& ctx) {
                      // DELETE * is the Access form, which SQLite's own grammar does not accept,
                      // so such statements have to go through the context's execute().
                      ctx.execute(QStringLiteral("DELETE * FROM CONSTITUINTES_AGUAS_RASAS"));
                      insertDeclaredRows(ctx, QStringLiteral("CONSTITUINTES_AGUAS_RASAS"));
                  }},
                 {34.8, 34.70009, step34_8},
                 {34.9, 34.80009,
                  statements({"UPDATE MODELOTRANSPORTE2DH SET MT2TOLERANCIA = MT2TOLERANCIA*100 WHERE MT2TOLERANCIA "
                              "<= 1"})},
                 {35.0, 34.90009, statements({"ALTER TABLE MODELOHIDRODINAMICO DROP COLUMN MDHPARAMETROCW"})},
                 {35.1, 35.00009, step35_1},
                 {35.2, 35.10009,
                  [](UpgradeContext& ctx) {
                      // The literal is split after \xa7 because a hex escape takes in every hex
                      // digit that follows it, and the next letter, a, is one.
                      replaceKey(ctx, "MOVIMENTOESTRUTSUPERFICIE",
                                 "FK_Mundan\xc3\xa7"
                                 "aPosicaoEstrutura",
                                 false);
                  }},
                 {35.3, 35.20009},
                 {35.4, 35.30009, step35_4},
                 {35.5, 35.40009,
                  [](UpgradeContext& ctx) {
                      const QString start = QStringLiteral("PRADUNATAINICIALMODELO");
                      ctx.guarded([&] { addDeclaredColumn(ctx, QStringLiteral("KELVRA1D"), start); });
                      addDeclared(ctx, 35.5, {start});
                  }},
                 {35.6, 35.50009, step35_6},
                 {35.8, 35.70009},
                 {35.9, 35.80009},
             });
}

} // namespace corvane::schema
