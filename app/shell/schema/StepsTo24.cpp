// The upgrade steps from version 12.3 on to 24.0, run in every pass of the
// main loop: the group 12.3-13.9.
#include "MigrationSteps.h"

#include "StepKit.h"

namespace corvane::schema {

using namespace steps;

namespace {

void step12_4(UpgradeContext& ctx)
{
    ctx.execute(QStringLiteral("ALTER TABLE MODELOSEDIMENTO DROP COLUMN MSDMETODO"));
    addDeclared(ctx, 12.4, {QStringLiteral("MDHTIPOALAGASECA")});
    ctx.guarded([&] { addDeclaredColumn(ctx, QStringLiteral("MODELOHIDRODINAMICO"), QStringLiteral("MDHTIPOALAGASECA")); });
    ctx.execute(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTIPOALAGASECA='2' WHERE MDHTIPOALAGASECA IS NULL"));
}

// 13.1: the wind series gets its key, rows kept.
void step13_1(UpgradeContext& ctx)
{
    ctx.execute(QStringLiteral("CREATE TABLE AUXCOPIA (VVTID LONG,MDHID LONG,VVTINTENSIDADE DOUBLE,VVTANGULO DOUBLE, "
                               "VVTPASSOTEMPO LONG)"));
    ctx.execute(QStringLiteral("INSERT INTO AUXCOPIA (VVTID,MDHID,VVTINTENSIDADE,VVTANGULO,VVTPASSOTEMPO) SELECT VVTID,MDHID,"
                               "VVTINTENSIDADE,VVTANGULO,VVTPASSOTEMPO FROM VENTOVARIAVELNOTEMPO"));
    ctx.execute(QStringLiteral("DROP TABLE VENTOVARIAVELNOTEMPO"));
    ctx.execute(QStringLiteral("CREATE TABLE VENTOVARIAVELNOTEMPO (VVTID LONG,MDHID LONG,VVTINTENSIDADE DOUBLE,VVTANGULO DOUBLE, "
                               "VVTPASSOTEMPO LONG, PRIMARY KEY (VVTID))"));
    ctx.execute(QStringLiteral("ALTER TABLE VENTOVARIAVELNOTEMPO ADD CONSTRAINT VENTOVARTEMHIDRO FOREIGN KEY (MDHID) "
                               "REFERENCES MODELOHIDRODINAMICO (MDHID) ON UPDATE CASCADE ON DELETE CASCADE"));
    ctx.execute(QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO (VVTID,MDHID,VVTINTENSIDADE,VVTANGULO,VVTPASSOTEMPO) SELECT "
                               "VVTID,MDHID,VVTINTENSIDADE,VVTANGULO,VVTPASSOTEMPO FROM AUXCOPIA"));
    ctx.execute(QStringLiteral("DROP TABLE AUXCOPIA"));
}

// 13.8: the land boundary of the sediment model, in the layout steps 15.5
// and 16.0 replace.
void step13_8(UpgradeContext& ctx)
{
    ctx.execute(QStringLiteral(
        "CREATE TABLE CONDFRONTTERRAMODSED (MALID INTEGER NOT NULL, NONUMERO INTEGER NOT NULL, CONID INTEGER NOT NULL, "
        "MSDID INTEGER NOT NULL, FTSPOSICAO INTEGER, FTSVAZAOSOLIDA DOUBLE, FTSTIPONO CHAR(1), PRIMARY KEY "
        "(MALID,NONUMERO,MSDID))"));
    ctx.execute(QStringLiteral("ALTER TABLE CONDFRONTTERRAMODSED ADD CONSTRAINT CFRONTTERRAMODSEDNO FOREIGN KEY "
                               "(MALID,NONUMERO) REFERENCES [NO] (MALID,NONUMERO)"));
    ctx.execute(QStringLiteral("ALTER TABLE CONDFRONTTERRAMODSED ADD CONSTRAINT CFRONTTERRAMODSED FOREIGN KEY (MSDID) "
                               "REFERENCES MODELOSEDIMENTO (MSDID) ON DELETE CASCADE ON UPDATE CASCADE"));
    ctx.execute(QStringLiteral("ALTER TABLE CONDFRONTTERRAMODSED ADD CONSTRAINT CFRONTTERRACONTORNO FOREIGN KEY (CONID) "
                               "REFERENCES CONTORNO (CONID)"));
    for (const QVariantList& m : rowsOf(ctx, QStringLiteral("SELECT MSDID,MALID FROM MODELOSEDIMENTO")))
        bound(ctx,
              QStringLiteral("INSERT INTO CONDFRONTTERRAMODSED ( MALID, NONUMERO, MSDID, FTSPOSICAO, FTSVAZAOSOLIDA, "
                             "FTSTIPONO, CONID) SELECT DISTINCT MALID, NONUMERO, :MSDID,FROPOSICAO, 0.0,'0',CONID FROM "
                             "FRONTEIRA WHERE MALID = :MALID AND FROTIPOFRONTEIRA<>:TIPO"),
              {m.value(0), m.value(1), QStringLiteral("AG")});
    ctx.execute(QStringLiteral(
        "CREATE TABLE CONDTERRAVARIAVELMODSED (TVSID INTEGER NOT NULL, MSDID INTEGER NOT NULL, MALID INTEGER NOT NULL, "
        "NONUMERO INTEGER NOT NULL, TVSPASSOTEMPO INTEGER, TVSVAZAOSOLIDA DOUBLE, PRIMARY KEY (TVSID))"));
    ctx.execute(QStringLiteral("ALTER TABLE CONDTERRAVARIAVELMODSED ADD CONSTRAINT CONDTERRAVARMODSED FOREIGN KEY "
                               "(MALID,NONUMERO,MSDID) REFERENCES CONDFRONTTERRAMODSED (MALID,NONUMERO,MSDID) ON DELETE "
                               "CASCADE ON UPDATE CASCADE"));
}

} // namespace

void addSteps12_3To13_9(StepTable& table)
{
    addSteps(*table.group(QStringLiteral("12.3-13.9")), {
        {12.3, 12.2509},
        {12.4, 12.3009, step12_4},
        {12.5, 12.40009},
        {12.6, 12.50009, thenAdditions(12.6, [](UpgradeContext& ctx) {
             ctx.guarded([&] { ctx.execute(QStringLiteral("DROP TABLE PERFILSECAO1D ")); });
         })},
        {12.7, 12.60009}, {12.8, 12.70009}, {12.9, 12.80009},
        {13.0, 12.90009, thenAdditions(13.0, statements({
             "INSERT INTO CODIGOSINTERNOS (CITIPO,CICODIGO,CISEQ,CIDESCRICAO) VALUES ('TIPOCONTAMINANTE','T9',3,'Com T90 dado')"}))},
        {13.1, 13.00009, step13_1},
        {13.2, 13.10009, thenAdditions(13.2, statements({
             "UPDATE CODIGOSINTERNOS SET CITIPO='TIPODISTRIBUICAO' WHERE CITIPO='TIPODISTEFLUENTE'"}))},
        {13.3, 13.20009}, {13.4, 13.30009}, {13.5, 13.40009}, {13.6, 13.50009},
        {13.7, 13.60009, additionsThen(13.7, statements({"ALTER TABLE MODELOLAGRANGEANO DROP COLUMN MTLHORAINICIAL"}))},
        {13.8, 13.70009, step13_8},
        {13.9, 13.80009},
    });
}

} // namespace corvane::schema
