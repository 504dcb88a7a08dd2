// The upgrade steps 27.1 to 29.7: absorption groups of both models, the
// Lagrangian regions, the filters and kinetics of the transport model, and
// the coupled wave nodes under their kind.
#include "MigrationSteps.h"

#include "SchemaEdit.h"
#include "StepKit.h"

namespace corvane::schema {

using namespace steps;

namespace {

// 27.2: the transport model's absorption groups start anew.
void step27_2(UpgradeContext& ctx)
{
    // The node and concentration tables go before the group table. The second list repeats the
    // first two drops without GRUPOABSORCAOMQA, so they get another try where that third drop was
    // the one that failed.
    guardedRun(ctx, {"DROP TABLE CONCVARGRUPOABSMQA", "DROP TABLE NOSGRUPOABSORCAOMQA", "DROP TABLE GRUPOABSORCAOMQA"});
    guardedRun(ctx, {"DROP TABLE CONCVARGRUPOABSMQA", "DROP TABLE NOSGRUPOABSORCAOMQA"});
    guardedRun(ctx, {"DROP TABLE GRUPOABSORCAOMT"});
    // Comes after the drops, so that a table 27.2 declares under one of these names finds it free.
    addDeclared(ctx, 27.2);
}

// 27.3: the hydrodynamic model's absorption groups get a title and one value
// of what they absorb; their nodes know their model.
void step27_3(UpgradeContext& ctx)
{
    SchemaEdit edit(ctx.connection());
    addDeclaredColumn(ctx, QStringLiteral("GRUPOABSORCAO"), QStringLiteral("GABTITULO"));
    // The title is taken from GABNUMERO, so this has to run before that column is dropped further
    // down.
    ctx.execute(QStringLiteral("UPDATE GRUPOABSORCAO SET GABTITULO=STR(GABNUMERO) "));
    addDeclaredColumn(ctx, QStringLiteral("NOSGRUPOABSORCAO"), QStringLiteral("MDHID"));
    // The nodes know just their group, so the model is carried over group by group: for a group
    // with GABID 5 and MDHID 2, the nodes with GABID 5 get MDHID 2. Nodes whose group does not
    // exist are not touched.
    for (const QVariantList& g : rowsOf(ctx, QStringLiteral("SELECT MDHID,GABID FROM GRUPOABSORCAO ")))
        bound(ctx, QStringLiteral("UPDATE NOSGRUPOABSORCAO SET MDHID=:M WHERE GABID=:G"), {g.value(0), g.value(1)});
    // Can be built only once MDHID is filled. It allows a node once per model, across its groups:
    // node 40 may be in a group of model 2 and one of model 3, but not in two groups of model 2.
    // Existing repeats make the statement fail, and nothing here guards it.
    ctx.execute(QStringLiteral("CREATE UNIQUE INDEX NOSUNICOSPORGRUPOABSMH ON NOSGRUPOABSORCAO (MDHID, NGANO)"));
    ctx.execute(QStringLiteral("ALTER TABLE GRUPOABSORCAO DROP COLUMN GABNUMERO"));
    ctx.execute(QStringLiteral("ALTER TABLE GRUPOABSORCAO ADD COLUMN GABVALORABSORVIDO SMALLINT"));
    // Packs two flags into one number. With flags of 0 and 1 the result is 0 for neither, 1 for
    // elevation, 2 for velocity and 3 for both; a null flag gives null. The two source columns can
    // be dropped only after this.
    ctx.execute(QStringLiteral("UPDATE GRUPOABSORCAO SET GABVALORABSORVIDO=GABABSORVEELEVACAO+GABABSORVEVELOCIDADE*2"));
    edit.retypeColumn(QStringLiteral("VELABSORCAOVARIAVEL"), QStringLiteral("VAVVELOCIDADEX"),
                      QStringLiteral("DOUBLE"));
    edit.retypeColumn(QStringLiteral("VELABSORCAOVARIAVEL"), QStringLiteral("VAVVELOCIDADEY"),
                      QStringLiteral("DOUBLE"));
    ctx.execute(QStringLiteral("ALTER TABLE GRUPOABSORCAO DROP COLUMN GABABSORVEELEVACAO"));
    ctx.execute(QStringLiteral("ALTER TABLE GRUPOABSORCAO DROP COLUMN GABABSORVEVELOCIDADE"));
    edit.retypeColumn(QStringLiteral("NOSGRUPOABSORCAO"), QStringLiteral("NGACOEFICIENTE"), QStringLiteral("DOUBLE"));
}

void step27_4(UpgradeContext& ctx)
{
    // Compaction is asked for before the step changes the schema, as in step 28.2.
    ctx.compactOnce();
    addDeclared(ctx, 27.4);
}

// 28.0: the composition of the Lagrangian regions by initial condition
// starts anew.
void step28_0(UpgradeContext& ctx)
{
    // The column drop shares a guard with the first table, while PARTICULASPORCONDINICIAL has its
    // own, so trouble in the first list does not keep that table in place.
    guardedRun(
        ctx, {"DROP TABLE COMPREGIAOMLPORCONDINICIAL", "ALTER TABLE REGIAODRIFTAN DROP COLUMN REGTIPOFORMACAOREGIAO"});
    guardedRun(ctx, {"DROP TABLE PARTICULASPORCONDINICIAL"});
    addDeclared(ctx, 28.0);
}

void step28_1(UpgradeContext& ctx)
{
    SchemaEdit(ctx.connection())
        .retypeColumn(QStringLiteral("REGIAODRIFTAN"), QStringLiteral("REGTOLERANCIA"), QStringLiteral("REAL"));
}

// 28.2: the accumulated filter of the transport model, then its plain filter.
void step28_2(UpgradeContext& ctx)
{
    ctx.compactOnce();
    // The list is used twice: these columns are added by name in the guard below, and then handed
    // to addDeclared as the ones it is to leave out.
    const QStringList accumulated{QStringLiteral("MT2MODOFILTRODHACUM"), QStringLiteral("MT2TERMOFILTRODHACUM"),
                                  QStringLiteral("MT2PESOPONDFILTRODHACUM")};
    // If one of the columns cannot be added, the guard also skips the update to 'O', and the step
    // goes on with the other additions.
    ctx.guarded([&] {
        for (const QString& c : accumulated)
            addDeclaredColumn(ctx, QStringLiteral("MODELOTRANSPORTE2DH"), c);
        ctx.execute(
            QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2MODOFILTRODHACUM='O' WHERE MT2MODOFILTRODHACUM IS NULL"));
    });
    addDeclared(ctx, 28.2, accumulated);
    // Unguarded, and the last statement needs MT2TERMOFILTRODHACUM to exist by now. For the two
    // term columns both 0 and null become 1, while a 3 stays 3; the mode is changed only where it
    // is null.
    run(ctx,
        {"UPDATE MODELOTRANSPORTE2DH SET MT2MODOFILTRODH='O' WHERE MT2MODOFILTRODH IS NULL",
         "UPDATE MODELOTRANSPORTE2DH SET MT2TERMOFILTRODH=1 WHERE MT2TERMOFILTRODH=0 OR MT2TERMOFILTRODH IS NULL",
         "UPDATE MODELOTRANSPORTE2DH SET MT2TERMOFILTRODHACUM=1 WHERE MT2TERMOFILTRODHACUM=0 OR MT2TERMOFILTRODHACUM "
         "IS NULL"});
}

// 28.5: plankton kinetics of the transport model, each part on its own.
void step28_5(UpgradeContext& ctx)
{
    const QString carbon = QStringLiteral("MT2RELCARBONOCLORFILA");
    // The carbon ratio is held back from the general additions and added in the next guard, so a
    // failure among the others does not keep it out.
    ctx.guarded([&] { addDeclared(ctx, 28.5, {carbon}); });
    // The order ties the drop to the add: where the carbon column cannot be added,
    // MT2QTDOXIGENIOGERADA stays. Ratios already set are kept, as 10 goes only into nulls.
    ctx.guarded([&] {
        addDeclaredColumn(ctx, QStringLiteral("MODELOTRANSPORTE2DH"), carbon);
        run(ctx, {"UPDATE MODELOTRANSPORTE2DH SET MT2RELCARBONOCLORFILA=10 WHERE MT2RELCARBONOCLORFILA IS NULL",
                  "ALTER TABLE MODELOTRANSPORTE2DH DROP COLUMN MT2QTDOXIGENIOGERADA"});
    });
}

// 29.1: the 1D model leaves the hydrodynamic model; initial conditions and
// winds of vanished models go, under keys that cascade.
void step29_1(UpgradeContext& ctx)
{
    // The constraint goes ahead of the column, since a foreign key on MDHID would stand in the way
    // of dropping it.
    guardedRun(ctx, {"ALTER TABLE KELVRA1D DROP CONSTRAINT KELVRA1DKELVRA", "ALTER TABLE KELVRA1D DROP COLUMN MDHID"});
    guardedRun(ctx, {"DROP INDEX MALID ON MODELOHIDRODINAMICO"});
    // Orphans are deleted first because the new key cannot be added while rows point to missing
    // models: with models 1 and 2, a row with MDHID 9 goes. A row with a null MDHID passes the NOT
    // IN test undeleted, and the key accepts it.
    guardedRun(ctx, {"DELETE FROM CONDICAOINICIAL WHERE MDHID NOT IN (SELECT MDHID FROM MODELOHIDRODINAMICO)",
                     "ALTER TABLE CONDICAOINICIAL ADD CONSTRAINT FK_CONDINICKELVRA FOREIGN KEY (MDHID) REFERENCES "
                     "MODELOHIDRODINAMICO (MDHID) ON DELETE CASCADE ON UPDATE CASCADE"});
    // Same order as for the initial conditions, under a separate guard, so a failure in one table
    // does not hold up the other.
    guardedRun(ctx, {"DELETE FROM VENTOEVISCOSIDADE WHERE MDHID NOT IN (SELECT MDHID FROM MODELOHIDRODINAMICO)",
                     "ALTER TABLE VENTOEVISCOSIDADE ADD CONSTRAINT FK_VENTOVISCMODHDIRO FOREIGN KEY (MDHID) REFERENCES "
                     "MODELOHIDRODINAMICO (MDHID) ON DELETE CASCADE ON UPDATE CASCADE"});
}

// 29.3: the node kind joins the key of the coupled wave nodes.
void step29_3(UpgradeContext& ctx)
{
    SchemaEdit edit(ctx.connection());
    TableText t = edit.tableText(QStringLiteral("NOSMODELOONDAACOPLADOS"));
    // Replaces the whole constraint list, older foreign keys included; the two that are wanted are
    // added again after the rebuild. With NOATIPO in the key, one node of a model can be stored
    // once per kind.
    t.constraints = {QStringLiteral("PRIMARY KEY (\"MALID\", \"NONUMERO\", \"MDHID\", \"NOATIPO\")")};
    // A key column must not be null, so NOATIPO gets NOT NULL unless its text has it already;
    // without the test the words would appear twice. The name is compared without regard to case,
    // but NOT NULL is looked for in capitals.
    for (QString& c : t.columns)
        if (leadingName(c).compare(QStringLiteral("NOATIPO"), Qt::CaseInsensitive) == 0 &&
            !c.contains(QStringLiteral("NOT NULL")))
            c += QStringLiteral(" NOT NULL");
    edit.rebuild(QStringLiteral("NOSMODELOONDAACOPLADOS"), t);
    // NO is also an SQL keyword, hence the brackets. The two keys act differently: deleting a
    // model takes its coupled nodes along, whereas the node key cascades updates only, so deleting
    // a mesh node still in use is refused.
    run(ctx,
        {"ALTER TABLE NOSMODELOONDAACOPLADOS ADD CONSTRAINT NosAcoplados FOREIGN KEY (MALID, NONUMERO) REFERENCES [NO] "
         "(MALID, NONUMERO) ON UPDATE CASCADE",
         "ALTER TABLE NOSMODELOONDAACOPLADOS ADD CONSTRAINT ImportaTensaoRadiacaoDosNos FOREIGN KEY (MDHID) REFERENCES "
         "MODELOHIDRODINAMICO (MDHID) ON DELETE CASCADE"});
}

// 29.5: the texts of the stored queries 1 and 2 (the counts per model kind).
void step29_5(UpgradeContext& ctx)
{
    // The :ESTID in these texts is part of the stored query and is not bound here. The counts are
    // subqueries, so a mesh without models is still listed, with zeros. MT2TIPOMODELO 0 separates
    // the first transport count from the second.
    const char* texts[] = {
        "SELECT MALNOME,(SELECT COUNT(MDHID) FROM MODELOHIDRODINAMICO MH WHERE MH.MALID = M.MALID) AS QMH, (SELECT "
        "COUNT(MT2ID) FROM MODELOTRANSPORTE2DH ME WHERE ME.MALID = M.MALID AND MT2TIPOMODELO=0) AS QME, (SELECT "
        "COUNT(MT2ID) FROM MODELOTRANSPORTE2DH MQA WHERE MQA.MALID = M.MALID AND MT2TIPOMODELO<>0) AS QMQA, (SELECT "
        "COUNT(MTLID) FROM MODELOLAGRANGEANO ML WHERE ML.MALID = M.MALID) AS QML, (SELECT COUNT(MSDID) FROM "
        "MODELOSEDIMENTO MS WHERE MS.MALID =M.MALID) AS QMS, (SELECT COUNT(MGOID) FROM MODGERACAOONDA MGO WHERE "
        "MGO.MALID =M.MALID) AS QMGO FROM MALHA M WHERE ESTID=:ESTID ORDER BY MALNOME ",
        "SELECT MDHTITULORODADAMH,MALNOME, (SELECT MSDTITULO FROM MODELOSEDIMENTO MS WHERE MS.MSDID=MH.MSDID),"
        "MDHESTADOEXECUCAO, (SELECT COUNT(MT2ID) FROM MODELOTRANSPORTE2DH MT WHERE MT.MDHID=MH.MDHID AND "
        "MT2TIPOMODELO=0),(SELECT COUNT(MT2ID) FROM MODELOTRANSPORTE2DH MT WHERE MT.MDHID=MH.MDHID AND "
        "MT2TIPOMODELO>0),(SELECT COUNT(MTLID) FROM MODELOLAGRANGEANO ML WHERE ML.MDHID=MH.MDHID), (SELECT "
        "COUNT(MSDID) FROM MODELOSEDIMENTO MSED WHERE MSED.MDHID=MH.MDHID) FROM MODELOHIDRODINAMICO MH, MALHA M WHERE "
        "MH.ESTID=:ESTID AND MH.MALID=M.MALID ORDER BY MDHTITULORODADAMH",
    };
    // Query q takes texts[q - 1], so the order of the array is the numbering. This is an update
    // only: a base without row 1 or 2 gets no new row.
    for (int q = 1; q <= 2; ++q)
        bound(ctx, QStringLiteral("UPDATE CT_CONSULTAS SET SQL=:S WHERE CONSULTAID=:Q"),
              {QString::fromUtf8(texts[q - 1]), q});
}

} // namespace

// Entries are in rising order, each with a bound just under its version: 28.0 has 27.90009, so a
// base at 27.8 is below it and one at 28.0 above. The bound of 27.3 is 27.2509, which also lets a
// base at 27.25 fall below it. In 29.4 the additions come before the update, which can therefore
// set a column that the same step adds.
void addSteps27_1To29_7(StepTable& table)
{
    addSteps(
        *table.group(QStringLiteral("24.1-43.9")),
        {
            {27.1, 27.0009},
            {27.2, 27.1009, step27_2},
            {27.3, 27.2509, step27_3},
            {27.4, 27.3009, step27_4},
            {27.5, 27.4009, statements({"UPDATE GRUPOABSORCAO SET GABTIPOABSORCAO = '1' WHERE GABTIPOABSORCAO='2'"})},
            {27.8, 27.70009},
            {28.0, 27.90009, step28_0},
            {28.1, 28.00009, step28_1},
            {28.2, 28.10009, step28_2},
            {28.3, 28.20009},
            {28.4, 28.30009},
            {28.5, 28.40009, step28_5},
            {28.6, 28.50009},
            {28.7, 28.60009},
            {28.8, 28.70009},
            {28.9, 28.8009},
            {29.1, 29.0009, step29_1},
            {29.2, 29.1009},
            {29.3, 29.2009, step29_3},
            {29.4, 29.3009,
             additionsThen(29.4, statements({"UPDATE MODELOHIDRODINAMICO SET MDHUSAFORMFRONTGENERICAANTIGA=1"}))},
            {29.5, 29.4009, step29_5},
            {29.7, 29.60009, statements({"ALTER TABLE MALHA DROP COLUMN MALTIPOGEOREFERENCIA"})},
        });
}

} // namespace corvane::schema
