// The upgrade steps from version 12.3 on to 24.0, run in every pass of the
// main loop: the groups 12.3-13.9 and 14.0-18.8.
#include "MigrationSteps.h"

#include "SchemaAtVersion.h"
#include "SchemaEdit.h"
#include "SqliteDdl.h"
#include "StepKit.h"

namespace corvane::schema {

using namespace steps;

namespace {

// Drops one sediment column and adds the columns declared for 12.4. The name in the list passed to
// addDeclared is the column that the guarded call below adds on its own, so the two calls belong
// together and a rename has to reach both.
void step12_4(UpgradeContext& ctx)
{
    ctx.execute(QStringLiteral("ALTER TABLE MODELOSEDIMENTO DROP COLUMN MSDMETODO"));
    addDeclared(ctx, 12.4, {QStringLiteral("MDHTIPOALAGASECA")});
    ctx.guarded(
        [&] { addDeclaredColumn(ctx, QStringLiteral("MODELOHIDRODINAMICO"), QStringLiteral("MDHTIPOALAGASECA")); });
    // Only rows still NULL get '2', so a value already stored survives a repeated run. Step 17.5
    // later tests the same column for '3'.
    ctx.execute(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTIPOALAGASECA='2' WHERE MDHTIPOALAGASECA IS NULL"));
}

// 13.1: the wind series gets its key, rows kept.
void step13_1(UpgradeContext& ctx)
{
    // AUXCOPIA holds the rows while the real table is dropped and created again. It has no key, so
    // it takes the old rows even where VVTID repeats.
    ctx.execute(
        QStringLiteral("CREATE TABLE AUXCOPIA (VVTID LONG,MDHID LONG,VVTINTENSIDADE DOUBLE,VVTANGULO DOUBLE, "
                       "VVTPASSOTEMPO LONG)"));
    ctx.execute(
        QStringLiteral("INSERT INTO AUXCOPIA (VVTID,MDHID,VVTINTENSIDADE,VVTANGULO,VVTPASSOTEMPO) SELECT VVTID,MDHID,"
                       "VVTINTENSIDADE,VVTANGULO,VVTPASSOTEMPO FROM VENTOVARIAVELNOTEMPO"));
    // The old table may go only after the copy above has succeeded, because from here until the
    // copy back AUXCOPIA is the one place that holds the rows.
    ctx.execute(QStringLiteral("DROP TABLE VENTOVARIAVELNOTEMPO"));
    ctx.execute(QStringLiteral(
        "CREATE TABLE VENTOVARIAVELNOTEMPO (VVTID LONG,MDHID LONG,VVTINTENSIDADE DOUBLE,VVTANGULO DOUBLE, "
        "VVTPASSOTEMPO LONG, PRIMARY KEY (VVTID))"));
    ctx.execute(
        QStringLiteral("ALTER TABLE VENTOVARIAVELNOTEMPO ADD CONSTRAINT VENTOVARTEMHIDRO FOREIGN KEY (MDHID) "
                       "REFERENCES MODELOHIDRODINAMICO (MDHID) ON UPDATE CASCADE ON DELETE CASCADE"));
    // VVTID is now the primary key, so two old rows with the same VVTID would make this insert
    // fail. It has to come before the drop of AUXCOPIA.
    ctx.execute(
        QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO (VVTID,MDHID,VVTINTENSIDADE,VVTANGULO,VVTPASSOTEMPO) SELECT "
                       "VVTID,MDHID,VVTINTENSIDADE,VVTANGULO,VVTPASSOTEMPO FROM AUXCOPIA"));
    ctx.execute(QStringLiteral("DROP TABLE AUXCOPIA"));
}

// 13.8: the land boundary of the sediment model, in the layout steps 15.5
// and 16.0 replace.
void step13_8(UpgradeContext& ctx)
{
    // The key allows one row per node and sediment model. CONID stays outside it, so a node cannot
    // appear once per contour in this layout.
    ctx.execute(QStringLiteral(
        "CREATE TABLE CONDFRONTTERRAMODSED (MALID INTEGER NOT NULL, NONUMERO INTEGER NOT NULL, CONID INTEGER NOT NULL, "
        "MSDID INTEGER NOT NULL, FTSPOSICAO INTEGER, FTSVAZAOSOLIDA DOUBLE, FTSTIPONO CHAR(1), PRIMARY KEY "
        "(MALID,NONUMERO,MSDID))"));
    // Step 15.5 drops this constraint and the two after it by name, so the names must stay the
    // same in both places. The table name is bracketed because NO is an SQL keyword.
    ctx.execute(
        QStringLiteral("ALTER TABLE CONDFRONTTERRAMODSED ADD CONSTRAINT CFRONTTERRAMODSEDNO FOREIGN KEY "
                       "(MALID,NONUMERO) REFERENCES [NO] (MALID,NONUMERO)"));
    ctx.execute(
        QStringLiteral("ALTER TABLE CONDFRONTTERRAMODSED ADD CONSTRAINT CFRONTTERRAMODSED FOREIGN KEY (MSDID) "
                       "REFERENCES MODELOSEDIMENTO (MSDID) ON DELETE CASCADE ON UPDATE CASCADE"));
    ctx.execute(
        QStringLiteral("ALTER TABLE CONDFRONTTERRAMODSED ADD CONSTRAINT CFRONTTERRACONTORNO FOREIGN KEY (CONID) "
                       "REFERENCES CONTORNO (CONID)"));
    // One insert runs per sediment model. The values follow the order of the placeholders: model 7
    // on mesh 3 binds 7, 3 and 'AG', and gets the boundary nodes of mesh 3 whose type is not 'AG',
    // with discharge 0.0 and node type '0'. The 'AG' nodes are added in step 15.8. A NULL boundary
    // type fails the comparison and is left out.
    for (const QVariantList& m : rowsOf(ctx, QStringLiteral("SELECT MSDID,MALID FROM MODELOSEDIMENTO")))
        bound(ctx,
              QStringLiteral("INSERT INTO CONDFRONTTERRAMODSED ( MALID, NONUMERO, MSDID, FTSPOSICAO, FTSVAZAOSOLIDA, "
                             "FTSTIPONO, CONID) SELECT DISTINCT MALID, NONUMERO, :MSDID,FROPOSICAO, 0.0,'0',CONID FROM "
                             "FRONTEIRA WHERE MALID = :MALID AND FROTIPOFRONTEIRA<>:TIPO"),
              {m.value(0), m.value(1), QStringLiteral("AG")});
    // Holds discharges per time step for a boundary node, under an id of its own. The three
    // columns MALID, NONUMERO and MSDID tie a row to its boundary row, which must exist first.
    ctx.execute(QStringLiteral(
        "CREATE TABLE CONDTERRAVARIAVELMODSED (TVSID INTEGER NOT NULL, MSDID INTEGER NOT NULL, MALID INTEGER NOT NULL, "
        "NONUMERO INTEGER NOT NULL, TVSPASSOTEMPO INTEGER, TVSVAZAOSOLIDA DOUBLE, PRIMARY KEY (TVSID))"));
    ctx.execute(
        QStringLiteral("ALTER TABLE CONDTERRAVARIAVELMODSED ADD CONSTRAINT CONDTERRAVARMODSED FOREIGN KEY "
                       "(MALID,NONUMERO,MSDID) REFERENCES CONDFRONTTERRAMODSED (MALID,NONUMERO,MSDID) ON DELETE "
                       "CASCADE ON UPDATE CASCADE"));
}

// 15.2: one sediment class per model with its former grain data, one bottom
// per erosion-limit group with the group's nodes.
void step15_2(UpgradeContext& ctx)
{
    ctx.execute(QStringLiteral("ALTER TABLE MODELOSEDIMENTO ADD COLUMN MSDTIPOMODELO INTEGER"));
    // The column was added just above, so every model that already exists becomes type 1.
    ctx.execute(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDTIPOMODELO=1"));
    ctx.guarded([&] {
        // FUNDO comes first because NOSDOFUNDO refers to it. Deleting a bottom also deletes its
        // node rows through the cascade on FUNID.
        ctx.execute(
            QStringLiteral("CREATE TABLE FUNDO (FUNID INTEGER NOT NULL, FUNNOME VARCHAR(50), MSDID INTEGER, PRIMARY "
                           "KEY(FUNID), FOREIGN "
                           "KEY(MSDID) REFERENCES MODELOSEDIMENTO (MSDID) ON UPDATE CASCADE ON DELETE CASCADE)"));
        ctx.execute(QStringLiteral(
            "CREATE TABLE NOSDOFUNDO (MALID INTEGER NOT NULL, NONUMERO INTEGER NOT NULL, FUNID INTEGER NOT NULL, MSDID "
            "INTEGER NOT NULL,  PRIMARY KEY (MALID,NONUMERO,FUNID), FOREIGN KEY (MSDID) REFERENCES MODELOSEDIMENTO "
            "(MSDID) "
            "ON UPDATE CASCADE,FOREIGN KEY (MALID,NONUMERO) REFERENCES [NO] (MALID,NONUMERO) ON UPDATE CASCADE,FOREIGN "
            "KEY "
            "(FUNID) REFERENCES FUNDO (FUNID) ON UPDATE CASCADE ON DELETE CASCADE) "));
    });
    // The old table has to give up its name, since a table with the same name and a different
    // layout is created below. It is not copied: the new rows are built from MODELOSEDIMENTO and
    // LIMITEEROSAOSED.
    ctx.guarded([&] { ctx.execute(QStringLiteral("DROP TABLE CARACSEDIMENTO ")); });
    // Created before CARACSEDIMENTO, whose foreign key points here.
    ctx.execute(QStringLiteral(
        "CREATE TABLE CLASSESEDIMENTO (CLSID INTEGER NOT NULL, MSDID INTEGER NOT NULL,CLSNOME VARCHAR(50), "
        "CLSDIAMETROSEDIMENTO DOUBLE, CLSMASSAESPSED DOUBLE, CLSTOLERANCIA DOUBLE, CLSPOROSIDADE DOUBLE, PRIMARY KEY "
        "(CLSID), "
        "FOREIGN KEY (MSDID) REFERENCES MODELOSEDIMENTO (MSDID) ON UPDATE CASCADE ON DELETE CASCADE) "));
    ctx.execute(
        QStringLiteral("CREATE TABLE CARACSEDIMENTO (FUNID INTEGER NOT NULL, CSDESPESSURAINICIAL DOUBLE, CLSID INTEGER "
                       "NOT NULL, PRIMARY "
                       "KEY (FUNID,CLSID), FOREIGN KEY (FUNID) REFERENCES FUNDO (FUNID) ON UPDATE CASCADE ON DELETE "
                       "CASCADE, FOREIGN KEY "
                       "(CLSID) REFERENCES CLASSESEDIMENTO (CLSID) ON UPDATE CASCADE) "));
    // The primary key of NOSDOFUNDO includes FUNID and would let a node lie in several bottoms.
    // This index narrows that to one bottom per node within a model. Step 15.9 drops it by this
    // name.
    ctx.execute(QStringLiteral("CREATE UNIQUE INDEX NOSUNICOSPORMOD ON NOSDOFUNDO (MSDID,MALID,NONUMERO)"));
    // Gives one row per model and erosion-limit group, with the grain data in columns 1 to 4 and
    // the group value aux in column 5. Limits below 10 are grouped by their remainder, larger ones
    // by the limit itself, so 3 gives aux 3 and 12 gives aux 12. Rows with a NULL limit match
    // neither half and end up in no bottom.
    const std::vector<QVariantList> groups = rowsOf(
        ctx,
        QStringLiteral(
            "SELECT LE.MSDID,MSDDIAMETROSED,MSDMASSAESPSED,MSDTOLERANCIA,MSDPOROSIDADE,leslimite mod 10 as aux FROM "
            "LIMITEEROSAOSED AS LE, MODELOSEDIMENTO MS where leslimite<10 AND LE.MSDID=MS.MSDID GROUP BY LE.MSDID,"
            "MSDDIAMETROSED,MSDMASSAESPSED,MSDTOLERANCIA,MSDPOROSIDADE,leslimite mod 10 union SELECT "
            "LE.MSDID,MSDDIAMETROSED,"
            "MSDMASSAESPSED,MSDTOLERANCIA,MSDPOROSIDADE,leslimite as aux FROM LIMITEEROSAOSED AS LE, MODELOSEDIMENTO "
            "MS where "
            "leslimite>=10 AND LE.MSDID=MS.MSDID GROUP BY "
            "LE.MSDID,MSDDIAMETROSED,MSDMASSAESPSED,MSDTOLERANCIA,MSDPOROSIDADE,"
            "LESLIMITE"));
    // Bottom ids come from one counter above the largest id in the table, so
    // the groups of two models whose ids lie close never share an id.
    long long nextBottom =
        ctx.connection().value(QStringLiteral("SELECT COALESCE(MAX(FUNID),0) FROM FUNDO"))->toLongLong();
    // CLASSESEDIMENTO was created empty in this step, so its ids can simply count from 1, unlike
    // the bottom ids, which start above what FUNDO holds.
    long long classes = 0;
    QVariant lastModel;
    // With FUNDO empty, model 1 with limits 3 and 12 followed by model 2 with limit 3 gives
    // bottoms 1, 2 and 3. The first two share class 1, and the third uses class 2.
    for (const QVariantList& g : groups) {
        const QVariant model = g.value(0);
        // A change of model opens a new class, so the rows of one model must arrive next to each
        // other. If they were mixed with those of another model, the first model would get a
        // second class. The empty lastModel differs from any real id, which makes the first row
        // open class 1.
        if (model != lastModel) {
            ++classes;
            // The grain values are read by position, so this list and the column order of the
            // query above must change together.
            bound(ctx,
                  QStringLiteral("INSERT INTO CLASSESEDIMENTO (CLSID,MSDID,CLSNOME,CLSDIAMETROSEDIMENTO,CLSMASSAESPSED,"
                                 "CLSTOLERANCIA,CLSPOROSIDADE) VALUES (:C,:M,'SEDIMENTO',:D,:R,:T,:P)"),
                  {classes, model, g.value(1), g.value(2), g.value(3), g.value(4)});
            lastModel = model;
        }
        const long long bottom = ++nextBottom;
        // The bottom is inserted before its thickness row and its nodes, because both refer to it
        // by FUNID.
        bound(ctx, QStringLiteral("INSERT INTO FUNDO (FUNID,FUNNOME,MSDID) VALUES (:F,'Fundo',:M)"), {bottom, model});
        // The old data has no thickness per bottom to carry over here, so the initial thickness is
        // set to 1.
        bound(ctx, QStringLiteral("INSERT INTO CARACSEDIMENTO (FUNID,CLSID,CSDESPESSURAINICIAL) VALUES (:F,:C,1)"),
              {bottom, classes});
        // Of this insert and the next, one finds rows for a given group. Aux 3 matches here, while
        // the next also asks for a limit of at least 10. Aux 12 matches there, since a remainder
        // by 10 cannot be 12.
        bound(ctx,
              QStringLiteral("INSERT INTO NOSDOFUNDO (MALID,NONUMERO,FUNID,MSDID) SELECT MALID,NONUMERO,:F,MSDID FROM "
                             "LIMITEEROSAOSED WHERE MSDID=:M AND (LESLIMITE mod 10)=:A AND leslimite<10"),
              {bottom, model, g.value(5)});
        bound(ctx,
              QStringLiteral("INSERT INTO NOSDOFUNDO (MALID,NONUMERO,FUNID,MSDID) SELECT MALID,NONUMERO,:F,MSDID FROM "
                             "LIMITEEROSAOSED WHERE MSDID=:M AND LESLIMITE=:A AND leslimite>=10"),
              {bottom, model, g.value(5)});
    }
    // Both drops share one block, so an exception from the first also skips the second.
    ctx.guarded([&] {
        ctx.execute(QStringLiteral("DROP TABLE COMPOSICAOGRANULO"));
        ctx.execute(QStringLiteral("DROP TABLE GRANULOINICIAL"));
    });
}

// 15.5: the solid discharges move from the boundary nodes into a series per class.
void step15_5(UpgradeContext& ctx)
{
    // The order inside this block matters: copy the boundary, release the constraints, fill the
    // new series from both old tables, and only then drop and recreate. Moving a drop further up
    // would lose the discharges.
    ctx.guarded([&] {
        ctx.execute(QStringLiteral("ALTER TABLE MODELOSEDIMENTO ADD COLUMN MSDINTTEMPOFRONTTERRA DOUBLE"));
        ctx.execute(QStringLiteral("ALTER TABLE MODELOSEDIMENTO ADD COLUMN MDSMODODEVAZAOFRONTTERRA CHAR(1)"));
        ctx.execute(QStringLiteral(
            "UPDATE MODELOSEDIMENTO SET MDSMODODEVAZAOFRONTTERRA='1' WHERE MDSMODODEVAZAOFRONTTERRA IS NULL"));
        // A holding table for the boundary rows while the real one changes layout. The discharge
        // column is missing on purpose, as those values go to VAZAOTERRAMODSED.
        ctx.execute(QStringLiteral(
            "CREATE TABLE CONDFRONTTERRAMODSED2 (MSDID INTEGER NOT NULL, MALID INTEGER NOT NULL, "
            "NONUMERO INTEGER NOT NULL, CONID INTEGER NOT NULL, FTSPOSICAO INTEGER, FTSTIPONO CHAR(1) )"));
        // CONID is taken from FRONTEIRA and not from the old row. A node that FRONTEIRA lists
        // under two contours therefore becomes two rows, which the old primary key would have
        // refused; the new layout has no such key.
        ctx.execute(
            QStringLiteral("INSERT INTO CONDFRONTTERRAMODSED2 (MSDID,MALID,NONUMERO,CONID,FTSPOSICAO,FTSTIPONO) SELECT "
                           "C.MSDID,C.MALID,C.NONUMERO,F.CONID,FTSPOSICAO,FTSTIPONO FROM CONDFRONTTERRAMODSED C, "
                           "FRONTEIRA F WHERE C.NONUMERO=F.NONUMERO AND C.MALID=F.MALID "));
        // These are the names given in step 13.8.
        for (const char* key : {"CFRONTTERRAMODSEDNO", "CFRONTTERRAMODSED", "CFRONTTERRACONTORNO"})
            ctx.execute(QStringLiteral("ALTER TABLE CONDFRONTTERRAMODSED DROP CONSTRAINT %1").arg(QLatin1String(key)));
        // The time series refers to the boundary table, so its constraint is removed before that
        // table is dropped.
        ctx.execute(QStringLiteral("ALTER TABLE CONDTERRAVARIAVELMODSED DROP CONSTRAINT CONDTERRAVARMODSED"));
        ctx.execute(QStringLiteral(
            "CREATE TABLE VAZAOTERRAMODSED (CLSID INT NOT NULL,VTSPASSOTEMPO INT NOT NULL, MSDID INT NOT "
            "NULL, MALID INT NOT NULL,NONUMERO INT NOT NULL, CONID INT NOT NULL, VTSVAZAOSOLIDA DOUBLE)"));
        // Every class of a model receives the model's whole discharge. Step 15.2 creates one class
        // per model, so the total is not multiplied. A model without a class gets no rows, because
        // the loop runs over classes.
        for (const QVariantList& c : rowsOf(ctx, QStringLiteral("SELECT CLSID,MSDID FROM CLASSESEDIMENTO"))) {
            // Copies the time-dependent discharges with their time steps. The model id is bound
            // twice because :M and :M2 are separate placeholders.
            bound(ctx,
                  QStringLiteral("INSERT INTO VAZAOTERRAMODSED (CLSID, MSDID,MALID,NONUMERO,CONID,VTSPASSOTEMPO,"
                                 "VTSVAZAOSOLIDA) SELECT :C,:M,C.MALID,C.NONUMERO,F.CONID,TVSPASSOTEMPO,TVSVAZAOSOLIDA "
                                 "FROM CONDTERRAVARIAVELMODSED C,FRONTEIRA F WHERE C.MALID=F.MALID AND "
                                 "C.NONUMERO=F.NONUMERO AND MSDID=:M2"),
                  {c.value(0), c.value(1), c.value(1)});
            // The constant discharge of a node becomes a row at time step 0. For class 4 of model
            // 2, a node with 0.5 gives step 0 with 0.5.
            bound(ctx,
                  QStringLiteral("INSERT INTO VAZAOTERRAMODSED (CLSID, MSDID,MALID,NONUMERO,CONID,VTSPASSOTEMPO,"
                                 "VTSVAZAOSOLIDA) SELECT :C,:M,C.MALID,C.NONUMERO,F.CONID,0,FTSVAZAOSOLIDA FROM "
                                 "CONDFRONTTERRAMODSED C,FRONTEIRA F WHERE C.MALID=F.MALID AND C.NONUMERO=F.NONUMERO "
                                 "AND MSDID=:M2"),
                  {c.value(0), c.value(1), c.value(1)});
        }
        // Both loops above have read the discharges by now, and the remaining columns are in
        // CONDFRONTTERRAMODSED2.
        ctx.execute(QStringLiteral("DROP TABLE CONDFRONTTERRAMODSED"));
        ctx.execute(QStringLiteral(
            "CREATE TABLE CONDFRONTTERRAMODSED (MSDID INTEGER NOT NULL, MALID INTEGER NOT NULL, "
            "NONUMERO INTEGER NOT NULL, CONID INTEGER NOT NULL, FTSPOSICAO INTEGER, FTSTIPONO CHAR(1) )"));
        ctx.execute(
            QStringLiteral("INSERT INTO CONDFRONTTERRAMODSED (MSDID,MALID,NONUMERO,CONID,FTSPOSICAO,FTSTIPONO) SELECT "
                           "MSDID,MALID,NONUMERO,CONID,FTSPOSICAO,FTSTIPONO FROM CONDFRONTTERRAMODSED2 WHERE TRUE "));
        ctx.execute(QStringLiteral("DROP TABLE CONDFRONTTERRAMODSED2"));
        ctx.execute(QStringLiteral("DROP TABLE CONDTERRAVARIAVELMODSED "));
    });
    // Moves the open-boundary settings into the land-boundary columns, copying each value before
    // its source column is dropped. The mode copied here overwrites the '1' set above, even with
    // NULL; step 16.0 fills such gaps again.
    ctx.guarded([&] {
        ctx.execute(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDINTTEMPOFRONTTERRA=MSDINTTEMPOFRONTABERTA"));
        ctx.execute(QStringLiteral("ALTER TABLE MODELOSEDIMENTO DROP MSDINTTEMPOFRONTABERTA"));
        ctx.execute(QStringLiteral("UPDATE MODELOSEDIMENTO SET MDSMODODEVAZAOFRONTTERRA=MDSMODODEVAZAOFRONTABERTA"));
        ctx.execute(QStringLiteral("ALTER TABLE MODELOSEDIMENTO DROP MDSMODODEVAZAOFRONTABERTA"));
    });
}

// Completes the boundary with the 'AG' nodes that step 13.8 left out. It writes to the layout made
// in 15.5, so it must run after that step and before 16.0 drops both tables.
void step15_8(UpgradeContext& ctx)
{
    for (const QVariantList& m : rowsOf(ctx, QStringLiteral("SELECT MSDID,MALID FROM MODELOSEDIMENTO")))
        bound(ctx,
              QStringLiteral(
                  "INSERT INTO CONDFRONTTERRAMODSED ( MALID, NONUMERO, MSDID, FTSPOSICAO, FTSTIPONO, CONID) "
                  "SELECT DISTINCT MALID, NONUMERO, :M,FROPOSICAO,'0',CONID FROM FRONTEIRA WHERE MALID = :MALID "
                  "AND FROTIPOFRONTEIRA=:T"),
              {m.value(0), m.value(1), QStringLiteral("AG")});
    // Gives these nodes a discharge of 0 at time step 0 for every class of the model, in the same
    // form that 15.5 uses for constant discharges.
    for (const QVariantList& c :
         rowsOf(ctx, QStringLiteral("SELECT M.MSDID,CLSID,MALID FROM CLASSESEDIMENTO C,MODELOSEDIMENTO M "
                                    "WHERE C.MSDID=M.MSDID")))
        bound(ctx,
              QStringLiteral("INSERT INTO VAZAOTERRAMODSED ( MSDID,MALID, NONUMERO, CONID, CLSID,VTSPASSOTEMPO, "
                             "VTSVAZAOSOLIDA) SELECT :M, MALID, NONUMERO, CONID,:C, 0, 0 FROM FRONTEIRA WHERE MALID = "
                             ":MALID AND FROTIPOFRONTEIRA=:T"),
              {c.value(0), c.value(1), c.value(2), QStringLiteral("AG")});
}

// A table rebuilt into its declared definition at `version`, rows kept by column name.
void rebuildAsDeclared(UpgradeContext& ctx, const QString& table, double version)
{
    // The declared table is first cut down to what it holds at the given version, then turned into
    // a CREATE TABLE text and parsed back, which is the form rebuild takes. The name must exist in
    // the declared schema, since the lookup result is dereferenced directly.
    const Table t = tableAtVersion(*ctx.schema().table(table), version);
    SchemaEdit(ctx.connection())
        .rebuild(table, parseCreateTable(createTableStatement(t, sharedIndexNames(ctx.schema()))));
}

// Replaces the handwritten layouts from step 15.2 with the declared ones for 15.9. The index is
// dropped after its table is rebuilt, and its name must match the one used in 15.2.
void step15_9(UpgradeContext& ctx)
{
    rebuildAsDeclared(ctx, QStringLiteral("NOSDOFUNDO"), 15.9);
    // The rebuild of the original engine did not carry this index over (step 18.3 makes it again).
    ctx.guarded([&] { ctx.execute(QStringLiteral("DROP INDEX NOSUNICOSPORMOD ON NOSDOFUNDO")); });
    rebuildAsDeclared(ctx, QStringLiteral("CARACSEDIMENTO"), 15.9);
}

// Merges the land-boundary settings, nodes and discharges into general boundary columns and
// tables. The declared additions run first because the updates and inserts below need their
// targets to exist.
void step16_0(UpgradeContext& ctx)
{
    addDeclared(ctx, 16.0);
    // Kept as a lambda because it has to run on both the normal and the failing path.
    auto fill = [&] {
        ctx.execute(
            QStringLiteral("UPDATE MODELOSEDIMENTO SET MDSMODODEVAZAOFRONT='1' WHERE MDSMODODEVAZAOFRONT IS NULL"));
    };
    // The copy of the mode column has no condition and can carry NULL over, so the default must be
    // filled in afterwards; filled earlier, it would be overwritten.
    try {
        ctx.execute(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDINTTEMPOFRONT=MSDINTTEMPOFRONTTERRA"));
        ctx.execute(QStringLiteral("ALTER TABLE MODELOSEDIMENTO DROP COLUMN MSDINTTEMPOFRONTTERRA"));
        ctx.execute(QStringLiteral("UPDATE MODELOSEDIMENTO SET MDSMODODEVAZAOFRONT=MDSMODODEVAZAOFRONTTERRA"));
        ctx.execute(QStringLiteral("ALTER TABLE MODELOSEDIMENTO DROP COLUMN MDSMODODEVAZAOFRONTTERRA"));
        ctx.execute(
            QStringLiteral("INSERT INTO CONDFRONTMODSED (MSDID,MALID,NONUMERO,CONID,FTSPOSICAO,FTSTIPONO) SELECT MSDID,"
                           "MALID,NONUMERO,CONID,FTSPOSICAO,FTSTIPONO  FROM CONDFRONTTERRAMODSED"));
        ctx.execute(QStringLiteral(
            "INSERT INTO VAZAOMODSED (CLSID,VTSPASSOTEMPO,MSDID,MALID,NONUMERO,CONID,VTSVAZAOSOLIDA) "
            "SELECT CLSID,VTSPASSOTEMPO,MSDID,MALID,NONUMERO,CONID,VTSVAZAOSOLIDA FROM VAZAOTERRAMODSED"));
        // The old tables go last, once both inserts have copied their rows.
        ctx.execute(QStringLiteral("DROP TABLE VAZAOTERRAMODSED"));
        ctx.execute(QStringLiteral("DROP TABLE CONDFRONTTERRAMODSED"));
    } catch (...) {
        // Even when a statement above fails, the models get a mode before the error goes on to the
        // caller. If the fill itself throws, its exception replaces the first one.
        fill();
        throw;
    }
    fill();
}

// Replaces one filter plus a flag with two separate filter settings. With flag 1 and mode X, the
// new mode becomes X and the old one 'O'; with flag 0, the new mode becomes 'O' and the old one
// stays X. Step 14.9 turned NULL flags into 0, so the two cases cover those rows too.
void step17_6(UpgradeContext& ctx)
{
    addDeclared(ctx, 17.6);
    // The order is fixed: the old mode must be copied before it is set to 'O', and the flag is
    // read by three updates before its column is dropped.
    for (const char* sql :
         {"UPDATE MODELOSEDIMENTO SET MSDTERMOFILTRODHACUM=MSDTERMOFILTRO WHERE MSDTERMOFILTRODHACUM IS NULL",
          "UPDATE MODELOSEDIMENTO SET MSDPESOPONDFILTRODHACUM=MSDPESOPONDFILTRO WHERE MSDPESOPONDFILTRODHACUM IS NULL",
          "UPDATE MODELOSEDIMENTO SET MSDMODOFILTRODHACUM='O'  WHERE MSDMODOFILTRODHACUM IS NULL AND "
          "MSDFILTRADHACUMULADO=0 ",
          "UPDATE MODELOSEDIMENTO SET MSDMODOFILTRODHACUM=MSDMODOFILTRO WHERE MSDMODOFILTRODHACUM IS NULL AND "
          "MSDFILTRADHACUMULADO=1 ",
          "UPDATE MODELOSEDIMENTO SET MSDMODOFILTRO='O'  WHERE MSDFILTRADHACUMULADO=1 ",
          "ALTER TABLE MODELOSEDIMENTO DROP COLUMN MSDFILTRADHACUMULADO"})
        ctx.execute(QString::fromLatin1(sql));
}

void step18_0(UpgradeContext& ctx)
{
    ctx.guarded([&] {
        ctx.execute(
            QStringLiteral("CREATE TABLE SETOR (SETID INTEGER NOT NULL, SETNOME VARCHAR(50), M1DID INTEGER, "
                           "PRIMARY KEY (SETID))"));
    });
    // SETOR is listed because the statement above creates it separately, as with the column in
    // step 12.4.
    addDeclared(ctx, 18.0, {QStringLiteral("SETOR")});
}

} // namespace

// An entry holds the version it leads to, a number lying between the preceding version and its
// own, and optionally a function. For 12.4 that number is 12.3009. The entries are in ascending
// order, and later ones build on the tables and columns left by earlier ones.
void addSteps12_3To13_9(StepTable& table)
{
    // The group must already be in the table under exactly this name, because the result of the
    // lookup is dereferenced at once.
    addSteps(
        *table.group(QStringLiteral("12.3-13.9")),
        {
            {12.3, 12.2509},
            {12.4, 12.3009, step12_4},
            {12.5, 12.40009},
            {12.6, 12.50009,
             thenAdditions(12.6,
                           [](UpgradeContext& ctx) {
                               ctx.guarded([&] { ctx.execute(QStringLiteral("DROP TABLE PERFILSECAO1D ")); });
                           })},
            {12.7, 12.60009},
            {12.8, 12.70009},
            {12.9, 12.80009},
            {13.0, 12.90009,
             thenAdditions(13.0, statements({"INSERT INTO CODIGOSINTERNOS (CITIPO,CICODIGO,CISEQ,CIDESCRICAO) VALUES "
                                             "('TIPOCONTAMINANTE','T9',3,'Com T90 dado')"}))},
            {13.1, 13.00009, step13_1},
            {13.2, 13.10009,
             thenAdditions(
                 13.2,
                 statements({"UPDATE CODIGOSINTERNOS SET CITIPO='TIPODISTRIBUICAO' WHERE CITIPO='TIPODISTEFLUENTE'"}))},
            {13.3, 13.20009},
            {13.4, 13.30009},
            {13.5, 13.40009},
            {13.6, 13.50009},
            {13.7, 13.60009,
             additionsThen(13.7, statements({"ALTER TABLE MODELOLAGRANGEANO DROP COLUMN MTLHORAINICIAL"}))},
            {13.8, 13.70009, step13_8},
            {13.9, 13.80009},
        });
}

// Several entries depend on earlier ones: 15.5 needs the classes from 15.2, 15.8 the layout from
// 15.5, and 17.6 the flag filled in 14.9. Within 17.5 the order counts as well: models with type
// '3' first take their existing thickness, and then whatever is still NULL gets 0.5.
void addSteps14_0To18_8(StepTable& table)
{
    addSteps(
        *table.group(QStringLiteral("14.0-18.8")),
        {
            {14.0, 13.90009},
            {14.1, 14.00009},
            {14.2, 14.10009},
            {14.3, 14.20009},
            {14.4, 14.30009,
             thenAdditions(14.4,
                           [](UpgradeContext& ctx) {
                               // Step 14.6 rewords these two rows and finds them by CITIPO and
                               // CISEQ, so the sequence numbers 6 and 7 must agree with the ones
                               // used there.
                               insertVocabularyRows(ctx, QStringLiteral("VARMET"),
                                                    {{"14", 6, "Permanente e Variado em N nós"},
                                                     {"24", 7, "Variável e Variado em N nós"}});
                           })},
            {14.6, 14.50009,
             additionsThen(
                 14.6,
                 statements({"UPDATE CODIGOSINTERNOS SET CIDESCRICAO='Valores Locais Permanentes em Nós Específicos'  "
                             "WHERE CITIPO='VARMET' AND CISEQ=6",
                             "UPDATE CODIGOSINTERNOS SET CIDESCRICAO='Valores Locais Variáveis em Nós Específicos'  "
                             "WHERE CITIPO='VARMET' AND CISEQ=7",
                             "UPDATE CONDICOESFRONTEIRA SET CFRTEMPORADIACAO=0 WHERE CFRTEMPORADIACAO IS NULL"}))},
            {14.8, 14.70009,
             additionsThen(14.8,
                           statements({"UPDATE MODELOSEDIMENTO SET MSDTERMOFILTROVAZAOSOLIDA=MSDTERMOFILTRO WHERE "
                                       "MSDTERMOFILTROVAZAOSOLIDA IS NULL",
                                       "UPDATE MODELOSEDIMENTO SET MSDPESOPONDFILTROVAZAOSOLIDA=MSDPESOPONDFILTRO "
                                       "WHERE MSDPESOPONDFILTROVAZAOSOLIDA IS NULL",
                                       "UPDATE MODELOSEDIMENTO SET MSDMODOFILTROVAZAOSOLIDA=MSDMODOFILTRO WHERE "
                                       "MSDMODOFILTROVAZAOSOLIDA IS NULL"}))},
            {14.9, 14.80009,
             additionsThen(
                 14.9,
                 statements({"UPDATE MODELOSEDIMENTO SET MSDFILTRADHACUMULADO=0 WHERE MSDFILTRADHACUMULADO IS NULL"}))},
            {15.1, 15.00009},
            {15.2, 15.10009, step15_2},
            {15.3, 15.20009},
            {15.4, 15.3009},
            {15.5, 15.40009, step15_5},
            {15.6, 15.50009,
             additionsThen(15.6,
                           [](UpgradeContext& ctx) {
                               // Clearing the whole TPMODSED list first makes the five rows below
                               // its full content, and keeps entries from doubling if the step
                               // runs again.
                               ctx.execute(QStringLiteral("DELETE FROM CODIGOSINTERNOS WHERE CITIPO='TPMODSED'"));
                               insertVocabularyRows(ctx, QStringLiteral("TPMODSED"),
                                                    {{"VR", 1, "Van Rijn"},
                                                     {"MP", 2, "Meyer-Peter Müller"},
                                                     {"NI", 3, "Nielsen"},
                                                     {"EH", 4, "Engelund-Hansen"},
                                                     {"YA", 5, "Yalin"}});
                           })},
            {15.7, 15.60009},
            {15.8, 15.70009, additionsThen(15.8, step15_8)},
            {15.9, 15.80009, step15_9},
            {16.0, 15.90009, step16_0},
            {16.1, 16.00009,
             additionsThen(16.1,
                           [](UpgradeContext& ctx) {
                               // All three removals share one block, so an exception from one
                               // skips those after it.
                               ctx.guarded([&] {
                                   ctx.execute(QStringLiteral("DROP TABLE FRACAOINICIALSED"));
                                   ctx.execute(QStringLiteral("DROP TABLE DISTRIBINICIALSED"));
                                   ctx.execute(QStringLiteral("ALTER TABLE MODELOSEDIMENTO DROP MSTCOMCONDINICIAL"));
                               });
                           })},
            {16.2, 16.10009},
            {16.3, 16.20009,
             additionsThen(16.3, statements({"INSERT INTO CONCINFILTRACAO2DH (MT2ID, MALID, NONUMERO,CITCONCINFILTSAL, "
                                             "CITCONCINFILTTEMP, CITCONCINFILTAMONIA, "
                                             "CITCONCINFILTNITRATO,CITCONCINFILTBIOMASSA, CITCONCINFILTDBO, "
                                             "CITCONCINFILTOD, CITCONCINFILTNITORG,"
                                             "CITCONCINFILTFOSFORG, CITCONCINFILTFOSFINORG ) SELECT MT2ID, [NO].MALID, "
                                             "[NO].NONUMERO,0.0, 0.0, 0.0, 0.0, 0.0, "
                                             "0.0, 0.0, 0.0, 0.0, 0.0  FROM (MODELOTRANSPORTE2DH AS MT INNER JOIN "
                                             "MALHA ON MT.MALID = MALHA.MALID) INNER JOIN "
                                             "[NO] ON MALHA.MALID = [NO].MALID WHERE MT.MT2TIPOMODELO='0' ORDER BY "
                                             "MT2ID,[NO].MALID, [NO].NONUMERO"}))},
            {16.4, 16.30009},
            {16.5, 16.40009},
            {16.7, 16.60009},
            {16.8, 16.70009,
             additionsThen(16.8, statements({"ALTER TABLE REFDIF DROP COLUMN RDFFREQONDA",
                                             "ALTER TABLE REFDIF DROP COLUMN RDFFASEONDA"}))},
            {17.0, 16.90009},
            {17.1, 17.00009},
            {17.2, 17.10009},
            {17.3, 17.20009},
            {17.4, 17.30009},
            {17.5, 17.40009,
             additionsThen(
                 17.5,
                 statements({"UPDATE MODELOHIDRODINAMICO SET MDHESPESSURAMEIOPOROSORUGOSO=MDHESPESSURAMEIOPOROSO WHERE "
                             "MDHESPESSURAMEIOPOROSORUGOSO IS NULL AND MDHTIPOALAGASECA='3'",
                             "UPDATE MODELOHIDRODINAMICO SET MDHESPESSURAMEIOPOROSORUGOSO=0.5 WHERE "
                             "MDHESPESSURAMEIOPOROSORUGOSO IS NULL "}))},
            {17.6, 17.50009, step17_6},
            {17.7, 17.60009},
            {17.8, 17.70009},
            {17.9, 17.80009},
            {18.0, 17.90009, step18_0},
            {18.2, 18.10009},
            {18.3, 18.20009},
            {18.5, 18.40009},
            {18.8, 18.799999,
             [](UpgradeContext& ctx) {
                 // This entry is a plain function and therefore asks for the declared additions
                 // itself before it changes the type of the ESTUDO column.
                 addDeclared(ctx, 18.8);
                 SchemaEdit(ctx.connection())
                     .retypeColumn(QStringLiteral("ESTUDO"), QStringLiteral("ESTDIRETORIOBASE"),
                                   QStringLiteral("VARCHAR(250)"));
             }},
        });
}

} // namespace corvane::schema
