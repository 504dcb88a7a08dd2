// The upgrade steps 25.2 to 25.9: key clean-ups of older bases, the
// shallow-water constituents and the stations of the hydrodynamic model
// under their own keys, and the stations of the wave models.
#include "MigrationSteps.h"

#include "SchemaEdit.h"
#include "StepKit.h"

namespace corvane::schema {

using namespace steps;

namespace {

// 25.2: six keys again without cascade (a missing one ends the step), then
// the shallow-water constituents under their pair key.
void step25_2(UpgradeContext& ctx)
{
    // This drop has its own guard, so a base without CONCINFILTMALHA still goes on to the keys
    // below, whose drops run unguarded.
    ctx.guarded([&] { dropKey(ctx, QStringLiteral("CONCINFILTRACAO2DH"), QStringLiteral("CONCINFILTMALHA")); });
    // The key texts are spelled out here instead of going through addDeclaredKey, and none has an
    // ON DELETE or ON UPDATE clause. Each third field is pasted in after FOREIGN KEY, so it must
    // hold the column list and the REFERENCES part.
    const struct {
        const char* table;
        const char* name;
        const char* key;
    } keys[] = {
        {"CONDFRONTMODSED", "FK_CONDFRONTMODSED_1", "(MALID, NONUMERO) REFERENCES FRONTEIRA (MALID, NONUMERO)"},
        {"CONDCONTINUAMODSED", "FK_CONDCONTINUAMODSED_0", "(CLSID) REFERENCES CLASSESEDIMENTO (CLSID)"},
        {"CONDFRONTMODSED", "FK_CONDFRONTMODSED_2", "(CONID) REFERENCES CONTORNO (CONID)"},
        {"CONECSECAO1D", "CONECSECAODE", "(DESE1ID) REFERENCES SECAO1D (SE1ID)"},
        {"CONECSECAO1D", "CONECSECAOPARA", "(PARASE1ID) REFERENCES SECAO1D (SE1ID)"},
        {"CARACSEDIMENTO", "CARACSEDCLASSESED", "(CLSID) REFERENCES CLASSESEDIMENTO (CLSID)"},
    };
    // Drop and add alternate per key because the same constraint name is used again. An exception
    // leaves the loop at once, so neither the later keys nor the rebuild of
    // CONSTITUINTES_AGUAS_RASAS is reached.
    for (const auto& k : keys) {
        dropKey(ctx, QString::fromLatin1(k.table), QString::fromLatin1(k.name));
        ctx.execute(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY %3")
                        .arg(QString::fromLatin1(k.table), QString::fromLatin1(k.name), QString::fromLatin1(k.key)));
    }
    // The constraint list is replaced, not extended: the rebuilt table is described with the pair
    // key alone. One shallow-water constituent may thus appear with several principal ones, but
    // the same pair not twice. Foreign keys are no longer in that list, which is why the two
    // declared ones are added after the rebuild.
    SchemaEdit edit(ctx.connection());
    TableText t = edit.tableText(QStringLiteral("CONSTITUINTES_AGUAS_RASAS"));
    t.constraints = {QStringLiteral("PRIMARY KEY (\"CARNUMEROCONSTAGUARASA\", \"CARNUMEROCONSTPRINCIPAL\")")};
    edit.rebuild(QStringLiteral("CONSTITUINTES_AGUAS_RASAS"), t);
    addDeclaredKey(ctx, QStringLiteral("CONSTITUINTES_AGUAS_RASAS"), QStringLiteral("FK_CARNUMEROCONSTAGUARASA"));
    addDeclaredKey(ctx, QStringLiteral("CONSTITUINTES_AGUAS_RASAS"), QStringLiteral("FK_CARNUMEROCONSTPRINCIPAL"));
}

// 25.4: the stations get the mesh of the element that holds them; stations
// without a model, or whose model is gone, are not kept.
void step25_4(UpgradeContext& ctx)
{
    // The copy below runs even if this create fails, and then needs an ESTACAO2 that has the nine
    // columns listed next.
    ctx.guarded([&] {
        ctx.execute(
            QStringLiteral("CREATE TABLE ESTACAO2 (ESTID INTEGER NOT NULL, MALID INTEGER, NONUMERO INTEGER, MDHID "
                           "INTEGER NOT NULL, ESTCOORDENADAX FLOAT, ESTCOORDENADAY FLOAT, ESTELEMENTO INTEGER, "
                           "ESTNOME VARCHAR(40), ESTNUMERO TINYINT)"));
    });
    // One list serves both sides of both copies, so source and target columns cannot get out of
    // step. MALID_ELEMENTO is left out because ESTACAO2 does not have it; it starts as null in the
    // new ESTACAO.
    const QString columns =
        QStringLiteral("ESTID,MALID,NONUMERO,MDHID,ESTCOORDENADAX,ESTCOORDENADAY,ESTELEMENTO,ESTNOME,ESTNUMERO");
    // The filter is needed because MDHID is NOT NULL in the work table; a station without a model
    // would make the insert fail.
    ctx.execute(
        QStringLiteral("INSERT INTO ESTACAO2 (%1) SELECT %1 FROM ESTACAO WHERE MDHID IS NOT NULL").arg(columns));
    ctx.execute(QStringLiteral("DROP TABLE ESTACAO"));
    // Unlike the work table, this one has a primary key, so a repeated ESTID shows up as a failure
    // of the copy back.
    ctx.execute(
        QStringLiteral("CREATE TABLE ESTACAO (ESTID INTEGER NOT NULL, MALID INTEGER, NONUMERO INTEGER, MDHID INTEGER "
                       "NOT NULL, ESTCOORDENADAX FLOAT, ESTCOORDENADAY FLOAT, ESTELEMENTO INTEGER, ESTNOME "
                       "VARCHAR(40), ESTNUMERO TINYINT, MALID_ELEMENTO INTEGER, PRIMARY KEY (ESTID))"));
    ctx.execute(QStringLiteral("INSERT INTO ESTACAO (%1) SELECT %1 FROM ESTACAO2").arg(columns));
    ctx.execute(QStringLiteral("DROP TABLE ESTACAO2"));
    // The join is updated as if it were a table: E.* exposes MALID_ELEMENTO, and the alias MALIDMH
    // keeps the model's mesh apart from the station's own MALID. A station with ESTELEMENTO 12 and
    // MDHID 3, where model 3 has MALID 7, gets MALID_ELEMENTO 7. Stations without an element keep
    // null.
    ctx.execute(
        QStringLiteral("UPDATE (SELECT E.*,MH.MALID AS MALIDMH FROM ESTACAO E,MODELOHIDRODINAMICO MH WHERE "
                       "E.MDHID=MH.MDHID AND ESTELEMENTO IS NOT NULL) SET MALID_ELEMENTO=MALIDMH"));
    // Stations of vanished models go before the keys are added, so no key has to accept them.
    ctx.execute(QStringLiteral("DELETE FROM ESTACAO WHERE MDHID NOT IN (SELECT MDHID FROM MODELOHIDRODINAMICO)"));
    // The indexes of the old ESTACAO went with it when it was dropped, so they are made again
    // here.
    ctx.execute(QStringLiteral("CREATE INDEX MALID_NONUMERO ON ESTACAO (MALID, NONUMERO)"));
    ctx.execute(QStringLiteral("CREATE INDEX MDHID_ESTNOME ON ESTACAO (MDHID, ESTNOME)"));
    addDeclaredKey(ctx, QStringLiteral("ESTACAO"), QStringLiteral("PosicionamentoDaEstacao"));
    addDeclaredKey(ctx, QStringLiteral("ESTACAO"), QStringLiteral("ElementoContemEstacao"));
    // The new ESTACAO was created with just its primary key, so this drop may well find nothing;
    // the guard lets the add follow either way.
    ctx.guarded([&] { dropKey(ctx, QStringLiteral("ESTACAO"), QStringLiteral("EstacoesDoModeloHidrodinamico")); });
    addDeclaredKey(ctx, QStringLiteral("ESTACAO"), QStringLiteral("EstacoesDoModeloHidrodinamico"));
}

// Guarded drops of one table's constraints or columns, the block ending at
// the first failure.
void guardedDrops(UpgradeContext& ctx, const char* table, std::initializer_list<const char*> names,
                  bool columns = false)
{
    // One guard spans the whole loop, so order matters: if MSDTOLERANCIA cannot be dropped, the
    // three names after it in that call are not tried. The caller carries on regardless.
    ctx.guarded([&] {
        for (const char* n : names)
            ctx.execute(QStringLiteral("ALTER TABLE %1 DROP %2 %3")
                            .arg(QString::fromLatin1(table),
                                 columns ? QStringLiteral("COLUMN") : QStringLiteral("CONSTRAINT"),
                                 QString::fromLatin1(n)));
    });
}

// No guard here: an exception from one key skips the remaining pairs and reaches the caller.
void addKeys(UpgradeContext& ctx, std::initializer_list<std::pair<const char*, const char*>> keys)
{
    for (const auto& [table, name] : keys)
        addDeclaredKey(ctx, QString::fromLatin1(table), QString::fromLatin1(name));
}

// 25.5: the keys of older bases replaced by the named ones of the template.
void step25_5(UpgradeContext& ctx)
{
    guardedDrops(ctx, "MODELOSEDIMENTO", {"MSDTOLERANCIA", "MSDMASSAESPSED", "MSDDIAMETROSED", "MSDPOROSIDADE"}, true);
    guardedDrops(ctx, "FLUXOVARIAVELFRONTABERTAMT", {"FK_FLUXOVARFRONTABERTAMT_0"});
    guardedDrops(ctx, "VAZAOMONTANTEPRADUN", {"VAZAOHIDRO"});
    // FK_ESTRUTURASMHNO is added whether or not the old key could be dropped. After a failed drop
    // the error is thrown on, so the rest of 25.5 does not run. The add for the good case stands
    // outside the try, so its own failure does not lead to a second attempt in the handler.
    try {
        dropKey(ctx, QStringLiteral("ESTRUTURASMH"), QStringLiteral("ESTRUTURASMH_FK2"));
    } catch (...) {
        addKeys(ctx, {{"ESTRUTURASMH", "FK_ESTRUTURASMHNO"}});
        throw;
    }
    addKeys(ctx, {{"ESTRUTURASMH", "FK_ESTRUTURASMHNO"}});
    // Five drops on two tables share one guard: if FRONTABERTASECAO is missing, the other four are
    // skipped, ESTUDOKELVRA included.
    ctx.guarded([&] {
        for (const char* sql : {"ALTER TABLE FRONTABERTAPRADUN DROP CONSTRAINT FRONTABERTASECAO",
                                "ALTER TABLE FRONTABERTAPRADUN DROP CONSTRAINT FRONTLATSECAO",
                                "ALTER TABLE FRONTABERTAPRADUN DROP CONSTRAINT VAZAOSECAO",
                                "ALTER TABLE FRONTABERTAPRADUN DROP CONSTRAINT SECAOMALHA1D",
                                "ALTER TABLE KELVRA1D DROP CONSTRAINT ESTUDOKELVRA"})
            ctx.execute(QString::fromLatin1(sql));
    });
    // These names differ from those dropped above, for example FK_FRONTABERTASECAO against
    // FRONTABERTASECAO, so an old key that survived the guard does not clash by name.
    addKeys(ctx, {{"KELVRA1D", "FK_ESTUDODOKELVRA1D"},
                  {"FRONTABERTAPRADUN", "FK_FRONTABERTASECAO"},
                  {"FRONTLATERALPRADUN", "FK_FRONTLATSECAO"},
                  {"KELVRA1D", "FK_MALHA1DDOKELVRA1D"},
                  {"VAZAOMONTANTEPRADUN", "FK_VAZAOSECAO"},
                  {"SECAO1D", "FK_SECAOMALHA1D"}});
    // Not guarded, unlike the drops around it: an exception here ends the step before the sediment
    // keys are touched.
    dropKey(ctx, QStringLiteral("ESTACAOPRADUN"), QStringLiteral("ESTACAOMSECAO1D"));
    addKeys(ctx, {{"ESTACAOPRADUN", "FK_ESTACAOMSECAO1D"}});
    guardedDrops(ctx, "MODELOSEDIMENTO", {"ESTUDOMODSED", "MALHAMODSED", "KELVRAMODSED"});
    addKeys(ctx, {{"MODELOSEDIMENTO", "FK_ESTUDOMODSED"},
                  {"MODELOSEDIMENTO", "FK_MALHAMODSED"},
                  {"MODELOSEDIMENTO", "FK_KELVRAMODSED"}});
    // Both names are used again right away, so here the drop has to free them before the add.
    guardedDrops(ctx, "NOSDAREGIAOLEITO", {"FK_NOSPERTENCEMAREGIAO", "FK_NOSDAREGIAOSAONOSDAMALHA"});
    addKeys(ctx, {{"NOSDAREGIAOLEITO", "FK_NOSPERTENCEMAREGIAO"}, {"NOSDAREGIAOLEITO", "FK_NOSDAREGIAOSAONOSDAMALHA"}});
    guardedDrops(ctx, "VAZAOMODSED", {"FK_VAZAOMODSED_0"});
    addKeys(ctx, {{"VAZAOMODSED", "FK_CLASSEDOSEDIMENTODAVAZAO"}});
    for (const auto& [table, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"MALHA", "FK_MALHASDOESTUDO"},
             {"FRONTEIRA", "FK_NOFRONTEIRA"},
             {"GRUPOABSORCAO", "FK_GRUPOSDOKELVRA"},
             {"INFEREANALISEMARE", "FK_CONSTANALISADA"},
             {"INFEREANALISEMARE", "FK_CONSTINFERIDA"},
             {"MODELOHIDRODINAMICO", "FK_ModeloHidrodinamicoUtilizadoPelaMlaha"},
             {"CONDICAOINICIAL", "FK_NODACONDICAOINICIAL"},
             {"CONDICOESFRONTEIRA", "FK_CONDICAODONO"}}) {
        const QString t = QString::fromLatin1(table);
        ctx.AdicionaChaveEstrangeira(t, declaredKeyStatement(ctx, t, QString::fromLatin1(name)));
    }
}

} // namespace

// The group is dereferenced unchecked, so it must exist in the table beforehand. The second number
// of an entry lies just under its version: 25.6 has 25.50009, which a base at 25.5 is below and a
// base at 25.6 is above. A new entry should keep that spacing and the rising order.
void addSteps25_2To25_9(StepTable& table)
{
    addSteps(*table.group(QStringLiteral("24.1-43.9")),
             {
                 {25.2, 25.10009, step25_2},
                 {25.4, 25.30009, step25_4},
                 {25.5, 25.40009, step25_5},
                 {25.6, 25.50009, statements({"ALTER TABLE NOSDOFUNDO DROP CONSTRAINT NOSDOFUNDOMODSED"})},
                 {25.7, 25.60009,
                  [](UpgradeContext& ctx) {
                      // Step 25.2 made this key from a literal text without cascade; here the
                      // declared form takes its place under the same name, so the drop must come
                      // first.
                      dropKey(ctx, QStringLiteral("CARACSEDIMENTO"), QStringLiteral("CARACSEDCLASSESED"));
                      addDeclaredKey(ctx, QStringLiteral("CARACSEDIMENTO"), QStringLiteral("CARACSEDCLASSESED"));
                  }},
                 {25.9, 25.80009},
             });
}

} // namespace corvane::schema
