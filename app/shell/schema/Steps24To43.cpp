// The first upgrade steps of the main loop's guard, 24.1 to 25.0 (the tide
// stations that take over the meshes' harmonic constants); the later ones
// follow in Steps25.cpp to Steps40To43.cpp.
#include "MigrationSteps.h"

#include "SchemaEdit.h"
#include "StepKit.h"

namespace corvane::schema {

using namespace steps;

namespace {

// 24.6: the coupled wave nodes get their node kind, in a table of their own.
void step24_6(UpgradeContext& ctx)
{
    // Both constraint names are used again on the new table, so the old ones are dropped first. If
    // the first drop fails, the second is not tried.
    ctx.guarded([&] {
        ctx.execute(QStringLiteral("ALTER TABLE NOSPROPAGONDAACOPLADOS DROP CONSTRAINT NosAcoplados"));
        ctx.execute(QStringLiteral("ALTER TABLE NOSPROPAGONDAACOPLADOS DROP CONSTRAINT ImportaTensaoRadiacaoDosNos"));
    });
    // The key includes MDHID, so one mesh node can be coupled to several hydrodynamic models, once
    // to each.
    ctx.execute(
        QStringLiteral("CREATE TABLE NOSMODELOONDAACOPLADOS (MALID INTEGER NOT NULL, NONUMERO INTEGER NOT NULL, "
                       "MDHID INTEGER NOT NULL, NOATIPO INTEGER, PRIMARY KEY (MALID, NONUMERO, MDHID))"));
    ctx.execute(
        QStringLiteral("ALTER TABLE NOSMODELOONDAACOPLADOS ADD CONSTRAINT NosAcoplados FOREIGN KEY (MALID, NONUMERO) "
                       "REFERENCES [NO] (MALID, NONUMERO) ON UPDATE CASCADE"));
    ctx.execute(
        QStringLiteral("ALTER TABLE NOSMODELOONDAACOPLADOS ADD CONSTRAINT ImportaTensaoRadiacaoDosNos FOREIGN KEY "
                       "(MDHID) REFERENCES MODELOHIDRODINAMICO (MDHID) ON DELETE CASCADE"));
    // Every node taken over gets kind 1. The old table is dropped only afterwards, and since
    // nothing here is guarded, a failed copy leaves it in place.
    ctx.execute(
        QStringLiteral("INSERT INTO NOSMODELOONDAACOPLADOS (MALID, NONUMERO, MDHID, NOATIPO) SELECT MALID, NONUMERO, "
                       "MDHID, 1 FROM NOSPROPAGONDAACOPLADOS"));
    ctx.execute(QStringLiteral("DROP TABLE NOSPROPAGONDAACOPLADOS"));
}

// 24.7: the critical erosion stress moves from the transport model to its bed regions.
void step24_7(UpgradeContext& ctx)
{
    addDeclared(ctx, 24.7);
    // The query gives id and then stress, but the statement takes :T before :M, so the two values
    // are swapped when bound. All bed regions of a model receive the same stress, NULL included,
    // and the old column is dropped only after the last model.
    for (const QVariantList& m :
         rowsOf(ctx, QStringLiteral("SELECT MT2ID,MT2TENSAOCRITICAEROSAO FROM MODELOTRANSPORTE2DH")))
        bound(ctx, QStringLiteral("UPDATE REGIAOLEITOBRISOL R SET RLTTENSAOEROSAO = :T WHERE MT2ID=:M"),
              {m.value(1), m.value(0)});
    ctx.execute(QStringLiteral("ALTER TABLE MODELOTRANSPORTE2DH DROP COLUMN MT2TENSAOCRITICAEROSAO"));
}

// 25.0: one tide station per mesh that has harmonic constants, numbered in
// mesh order; the constants then belong to the station.
void step25_0(UpgradeContext& ctx)
{
    // The column starts out nullable because existing rows have no station yet; the rebuild below
    // makes it NOT NULL once all rows are numbered.
    ctx.execute(QStringLiteral("ALTER TABLE CONSTANTEDEMARE ADD COLUMN EDMID INTEGER"));
    ctx.execute(
        QStringLiteral("CREATE TABLE ESTACOESDEMARE (EDMID INTEGER NOT NULL, EDMNOME VARCHAR(100), MALID INTEGER NOT "
                       "NULL, EDMCOORDENADAX DOUBLE, EDMCOORDENADAY DOUBLE, PRIMARY KEY (EDMID))"));
    ctx.execute(
        QStringLiteral("ALTER TABLE ESTACOESDEMARE ADD CONSTRAINT FK_EstacoesMare FOREIGN KEY (MALID) REFERENCES "
                       "MALHA (MALID) ON DELETE CASCADE ON UPDATE CASCADE"));
    // The station number goes up whenever the mesh changes, so rows of meshes 3, 3 and 7 get
    // stations 1, 1 and 2. This depends on ORDER BY MALID: without it a mesh that came up again
    // later would get a second station.
    long long station = 0;
    QVariant previous;
    for (const QVariantList& r :
         rowsOf(ctx, QStringLiteral("SELECT rowid, MALID FROM CONSTANTEDEMARE ORDER BY MALID"))) {
        // Testing for station 0 makes the first row open a station whatever its mesh is, since
        // `previous` holds nothing yet.
        if (station == 0 || r.value(1) != previous) {
            ++station;
            // All stations get the same name, and their coordinates stay NULL.
            bound(ctx, QStringLiteral("INSERT INTO ESTACOESDEMARE (EDMID,EDMNOME,MALID) VALUES (:N,:NOME,:MALID)"),
                  {station, QStringLiteral("Estação de Maré"), r.value(1)});
            previous = r.value(1);
        }
        // The rowid picks out exactly one constant, whatever key the table has at this point.
        bound(ctx, QStringLiteral("UPDATE CONSTANTEDEMARE SET EDMID=:N WHERE rowid=:R"), {station, r.value(0)});
    }
    // The rebuild with the station key; the mesh column is not carried over.
    TableText t;
    t.columns = {QStringLiteral("\"EDMID\" INTEGER NOT NULL"), QStringLiteral("\"CTMPERIODO\" REAL NOT NULL"),
                 QStringLiteral("\"CTMAMPLITUDE\" REAL"), QStringLiteral("\"CTMFASE\" REAL"),
                 QStringLiteral("\"CTMNUMERO\" INTEGER")};
    // A period may now occur only once per station, and deleting a station deletes its constants.
    t.constraints = {
        QStringLiteral("PRIMARY KEY (\"EDMID\", \"CTMPERIODO\")"),
        QStringLiteral("FOREIGN KEY (\"EDMID\") REFERENCES \"ESTACOESDEMARE\" (\"EDMID\") ON DELETE CASCADE "
                       "ON UPDATE CASCADE")};
    SchemaEdit(ctx.connection()).rebuild(QStringLiteral("CONSTANTEDEMARE"), t);
    // Added after the rebuild because the constraints given to it hold only the primary key and
    // the station key.
    ctx.execute(
        QStringLiteral("ALTER TABLE CONSTANTEDEMARE ADD CONSTRAINT CONSTMARENOME FOREIGN KEY (CTMNUMERO) REFERENCES "
                       "NOMECONSTANTEMARE (NCMNUMERO)"));
    // The declared additions come last and so meet CONSTANTEDEMARE in its rebuilt form.
    addDeclared(ctx, 25.0);
}

} // namespace

void addSteps24_1To25_0(StepTable& table)
{
    // The group reaches up to 43.9, but only the steps to 25.0 are added here. addSteps appends,
    // so this has to be called before the functions that add later steps to the same group, or the
    // steps would run out of order.
    addSteps(*table.group(QStringLiteral("24.1-43.9")),
             {
                 {24.1, 24.00009},
                 {24.2, 24.10009},
                 {24.4, 24.30009},
                 {24.5, 24.40009,
                  statements({"UPDATE MODELOHIDRODINAMICO SET MDHNUMVEZFILTRAMPO=1 WHERE MDHNUMVEZFILTRAMPO=0 OR "
                              "MDHNUMVEZFILTRAMPO IS NULL"})},
                 {24.6, 24.50009, step24_6},
                 {24.7, 24.60009, step24_7},
                 {24.8, 24.70009},
                 {24.9, 24.80009,
                  statements({"UPDATE MODELOLAGRANGEANO SET MTLCALCULARADIACAOSOLAR=1 WHERE MTLCALCULARADIACAOSOLAR "
                              "IS NULL"})},
                 {25.0, 24.90009, step25_0},
             });
}

} // namespace corvane::schema
