// The upgrade steps of group 18.9-24.0: wave-generation wind kinds, sediment
// formula codes, source parameters of the water-quality models, the model
// kind as a number, stored queries and the cells of the Lagrangian regions.
#include "MigrationSteps.h"

#include "ElementCentre.h"
#include "ElementGeometry.h"
#include "SchemaEdit.h"
#include "StepKit.h"

namespace corvane::schema {

using namespace steps;

namespace {

// Replaces the wind kinds '0' and '1' of wave generation by the codes 11 and 21, then adds the
// wind station tables and the link from the hydrodynamic model to its waves. The vocabulary part
// is unguarded, so a failure there ends the step, while the later blocks each stop on their own.
void step18_9(UpgradeContext& ctx)
{
    // The same four codes are inserted just below; deleting them first keeps a base that already
    // has some of them from ending up with duplicates.
    ctx.execute(
        QStringLiteral("DELETE FROM CODIGOSINTERNOS WHERE CITIPO='VENTOGERONDA' AND (CICODIGO='11' OR "
                       "CICODIGO='21' OR CICODIGO='23' OR CICODIGO='13')"));
    insertVocabularyRows(ctx, QStringLiteral("VENTOGERONDA"),
                         {{"11", 2, "Permanente e Uniforme"},
                          {"21", 3, "Variável e Uniforme"},
                          {"13", 4, "Permanente e Variado em N estações"},
                          {"23", 5, "Variável e Variado em N estações"}});
    // The column changes to SMALLINT by way of MGOTIPOVENTO1, because its name is free again only
    // after the old column is dropped. A '0' becomes 11 and a '1' becomes 21; other values match
    // neither update and end as NULL. The order matters: each copy must precede the drop of its
    // source, and the first failure leaves the rest of the list unrun.
    ctx.guarded([&] {
        for (const char* sql :
             {"ALTER TABLE MODGERACAOONDA ADD COLUMN MGOTIPOVENTO1 SMALLINT",
              "UPDATE MODGERACAOONDA SET MGOTIPOVENTO1=11 WHERE MGOTIPOVENTO='0'",
              "UPDATE MODGERACAOONDA SET MGOTIPOVENTO1=21 WHERE MGOTIPOVENTO='1'",
              "ALTER TABLE MODGERACAOONDA DROP COLUMN MGOTIPOVENTO",
              "ALTER TABLE MODGERACAOONDA ADD COLUMN MGOTIPOVENTO SMALLINT",
              "UPDATE MODGERACAOONDA SET MGOTIPOVENTO=MGOTIPOVENTO1",
              "ALTER TABLE MODGERACAOONDA DROP COLUMN MGOTIPOVENTO1",
              "ALTER TABLE MODGERACAOONDA ADD COLUMN MGODISTMINADMISSIVEL DOUBLE, MGOPOTENCIA DOUBLE",
              "UPDATE MODGERACAOONDA SET MGODISTMINADMISSIVEL=0.001 WHERE MGODISTMINADMISSIVEL IS NULL",
              "UPDATE MODGERACAOONDA SET MGOPOTENCIA=2 WHERE MGOPOTENCIA IS NULL"})
            ctx.execute(QString::fromUtf8(sql));
    });
    ctx.guarded([&] {
        // Each table has its own inner guard, so one that cannot be created, for instance because
        // it already exists, does not keep the hydrodynamic columns below from being added.
        ctx.guarded([&] {
            ctx.execute(
                QStringLiteral("CREATE TABLE [ESTACAOVENTOMODGERONDA] (EVOID INTEGER NOT NULL, MGOID INTEGER, "
                               "EVOESTACAO CHAR(10), EVOCOORDX DOUBLE, EVOCOORDY DOUBLE, EVODIRECAO DOUBLE, "
                               "EVOINTENSIDADE DOUBLE, PRIMARY KEY (EVOID))"));
        });
        ctx.guarded([&] {
            ctx.execute(
                QStringLiteral("CREATE TABLE [ESTACAOVENTOVARTEMPOMODGERONDA] (EVOID INTEGER NOT NULL, VVOPASSOTEMPO "
                               "INTEGER NOT NULL, VVODIRECAO DOUBLE, VVOINTENSIDADE DOUBLE, PRIMARY KEY (EVOID, "
                               "VVOPASSOTEMPO))"));
            // The two keys share the guard of the table above and are added only when it was
            // created in this run. The first key needs both station tables, the second only the
            // one from the previous block.
            ctx.execute(
                QStringLiteral("ALTER TABLE [ESTACAOVENTOVARTEMPOMODGERONDA] ADD CONSTRAINT "
                               "[VentoVariavelVariadoModGerOnda] FOREIGN KEY ([EVOID]) REFERENCES "
                               "[ESTACAOVENTOMODGERONDA] ([EVOID]) ON DELETE CASCADE"));
            ctx.execute(
                QStringLiteral("ALTER TABLE [ESTACAOVENTOMODGERONDA] ADD CONSTRAINT [VentoVariadoEspacoModGerOnda] "
                               "FOREIGN KEY ([MGOID]) REFERENCES [MODGERACAOONDA] ([MGOID]) ON DELETE CASCADE"));
        });
        // MGOID must exist before the UsaOndasde key can name it. The updates write 1 and 0 into
        // existing rows explicitly and do not rely on the column defaults. The columns share one
        // guard, so a failure on an early one also leaves out RDFID at the end.
        for (const char* sql :
             {"ALTER TABLE [MODELOHIDRODINAMICO] ADD COLUMN [MDHTIPOEFEITOONDAS] SMALLINT DEFAULT 1",
              "ALTER TABLE [MODELOHIDRODINAMICO] ADD COLUMN [MDHINCLUIEFEITOONDAS] SMALLINT DEFAULT 0",
              "ALTER TABLE [MODELOHIDRODINAMICO] ADD COLUMN [MGOID] INTEGER",
              "ALTER TABLE [MODELOHIDRODINAMICO] ADD CONSTRAINT [UsaOndasde] FOREIGN KEY ([MGOID]) "
              "REFERENCES [MODGERACAOONDA] ([MGOID])",
              "UPDATE [MODELOHIDRODINAMICO] SET [MDHTIPOEFEITOONDAS] = 1",
              "UPDATE [MODELOHIDRODINAMICO] SET [MDHINCLUIEFEITOONDAS] = 0",
              "ALTER TABLE [MODELOHIDRODINAMICO] ADD COLUMN [RDFID] INTEGER"})
            ctx.execute(QString::fromUtf8(sql));
    });
}

void step19_3(UpgradeContext& ctx)
{
    // The formula code and the van Rijn flag become two flags. A row with code 0 and flag 'T' ends
    // with MSDVANRIJN2007 'T' and MSDVANRIJN 'F'; a row with code 1 and 'T' ends with 'F' and 'T'.
    // The new flag must be set before the old one is cleared, since it is derived from it, and the
    // code column goes last because both updates read it. Step 19.0 wrote code 1 into all rows
    // present then.
    addDeclaredColumn(ctx, QStringLiteral("MODELOSEDIMENTO"), QStringLiteral("MSDVANRIJN2007"));
    for (const char* sql :
         {"UPDATE MODELOSEDIMENTO SET MSDVANRIJN2007='F'",
          "UPDATE MODELOSEDIMENTO SET MSDVANRIJN2007='T' WHERE MSDTIPOFORMULACAOVR=0 AND MSDVANRIJN='T'",
          "UPDATE MODELOSEDIMENTO SET MSDVANRIJN='F' WHERE MSDTIPOFORMULACAOVR=0",
          "ALTER TABLE MODELOSEDIMENTO DROP MSDTIPOFORMULACAOVR"})
        ctx.execute(QString::fromLatin1(sql));
}

void step19_4(UpgradeContext& ctx)
{
    addDeclared(ctx, 19.4);
    // Each pair is the new number and then the old one, so old formula 4 becomes 2 and old formula
    // 2 becomes 5. The updates read one column and write another, so no row is translated twice
    // and the order of the pairs does not matter. Old values outside 1 to 5 are left alone. The
    // first pair spells out its type because bare braces cannot supply it.
    for (const auto& [tolvik, old] : {std::pair{2, 4}, {5, 2}, {6, 3}, {7, 1}, {8, 5}})
        bound(ctx, QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHFORMULATOLVIK=:N WHERE MDHFORMULAMODSED=:O"),
              {tolvik, old});
    insertVocabularyRows(ctx, QStringLiteral("TPTOLVIK"),
                         {{"AW", 1, "Ackers & White"},
                          {"EH", 2, "Engelund & Hansen"},
                          {"V7", 3, "van Rijn (2007)"},
                          {"MA", 4, "Madsen"},
                          {"MP", 5, "Meyer-Peter & Müller"},
                          {"NI", 6, "Nielsen"},
                          {"VR", 7, "van Rijn (1984)"},
                          {"YA", 8, "Yalin"}});
}

void step19_5(UpgradeContext& ctx)
{
    // Fills in the boundary condition of open-boundary nodes that have none, taken from the
    // boundary entry with the same mesh and node. The selected columns stand in the order of the
    // markers :C, :M, :MALID and :N, so each row is bound as it comes; a change to one list needs
    // the same change in the other. If a node has several boundary entries, all were read
    // beforehand and the last one written stays.
    for (const QVariantList& r : rowsOf(
             ctx,
             QStringLiteral(
                 "SELECT F.CONID,CFA.MT2ID,CFA.MALID,CFA.NONUMERO FROM CONDFRONTABERTAEULERIANO CFA, FRONTEIRA F WHERE "
                 "CFA.MALID=F.MALID AND CFA.NONUMERO=F.NONUMERO AND CFA.CONID IS NULL")))
        bound(ctx,
              QStringLiteral(
                  "UPDATE CONDFRONTABERTAEULERIANO SET CONID=:C WHERE MT2ID=:M AND MALID=:MALID AND NONUMERO=:N"),
              r);
}

// 19.9: the source parameters of each water-quality model move into their own table.
void step19_9(UpgradeContext& ctx)
{
    // Guarded apart from the copy, so a table that already exists does not prevent the rows from
    // being copied into it.
    ctx.guarded([&] { createDeclaredTable(ctx, QStringLiteral("PARAMFONTEMODTRANSP"), 19.9); });
    ctx.guarded([&] {
        // `to` and `from` are parallel lists: entry n of one receives entry n of the other, and
        // every block below must append equally to both. With MT2ID they reach 49 entries each,
        // from 1 + 13 + 11 + 2 + 11 + 11.
        QStringList to{QStringLiteral("MT2ID")}, from{QStringLiteral("MT2ID")};
        for (const char* s : {"SAL", "TEMP", "AMONIA", "NITRATO", "ZOO", "NITORG", "FOSFINORG", "FOSFORG", "OD", "DBO",
                              "CLOROFILA", "CARBINORG", "DETRITO"}) {
            to << QStringLiteral("PFTTAXASOLUBCARBONO") + QLatin1String(s);
            // One rate of the old model feeds all thirteen substance columns, so the source name
            // carries no suffix.
            from << QStringLiteral("MT2TAXASOLUBCARBONO");
        }
        // The empty suffix stands for the general column itself, PFTTIPODAFONTE from
        // MT2TIPODAFONTE.
        for (const char* s : {"", "TEMP", "AMONIA", "NITRATO", "DBO", "OD", "NITORG", "FOSFORG", "FOSFINORG",
                              "CLOROFILA", "ZOOPLANCTON"}) {
            to << QStringLiteral("PFTTIPODAFONTE") + QLatin1String(s);
            from << QStringLiteral("MT2TIPODAFONTE") + QLatin1String(s);
        }
        to << QStringLiteral("PFTTIPODAFONTECARBINORG") << QStringLiteral("PFTTIPODAFONTEDETRITO");
        from << QStringLiteral("'I'") << QStringLiteral("'I'");
        for (const char* s : {"", "TEMP", "AMONIA", "NITRATO", "DBO", "OD", "NITORG", "FOSFINORG", "FOSFORG",
                              "CLOROFILA", "ZOOPLANCTON"}) {
            to << QStringLiteral("PFTINTTEMPOFONTE") + QLatin1String(s);
            from << QStringLiteral("MT2INTTEMPOFONTE") + QLatin1String(s);
        }
        for (const char* s :
             {"SAL", "TEMP", "AMONIA", "NITRATO", "ZOO", "NITORG", "FOSFINORG", "FOSFORG", "OD", "DBO", "CLOROFILA"}) {
            to << QStringLiteral("PFTRAZAOSUBSTCARBOX") + QLatin1String(s);
            from << QStringLiteral("MT2RAZAOSUBSTCARBOX") + QLatin1String(s);
        }
        // A comparison with NULL is not true in SQL, so models without a kind are left out along
        // with those of kind '0'. The kind is still compared as text here; step 21.6 turns it into
        // a number.
        ctx.execute(QStringLiteral("INSERT INTO PARAMFONTEMODTRANSP (%1) SELECT %2 FROM MODELOTRANSPORTE2DH WHERE "
                                   "MT2TIPOMODELO <>'0'")
                        .arg(to.join(u','), from.join(u',')));
        // The drops share the guard of the copy and follow it, so a failed INSERT leaves these
        // source columns in place. The BIOMASSA interval is dropped without having been copied.
        for (const char* c : {"MT2INTTEMPOFONTETEMP", "MT2INTTEMPOFONTEAMONIA", "MT2INTTEMPOFONTENITRATO",
                              "MT2INTTEMPOFONTEDBO", "MT2INTTEMPOFONTEOD", "MT2INTTEMPOFONTENITORG",
                              "MT2INTTEMPOFONTEFOSFINORG", "MT2INTTEMPOFONTEFOSFORG", "MT2INTTEMPOFONTEBIOMASSA"})
            ctx.execute(QStringLiteral("ALTER TABLE MODELOTRANSPORTE2DH DROP COLUMN %1").arg(QLatin1String(c)));
    });
    // The MT2RAZAOSUBSTCARBOX columns are read by the copy above, so this block must stay after
    // it. The first column that cannot be dropped ends the block, and the compaction is then not
    // reached.
    ctx.guarded([&] {
        for (const char* c : {"MT2RAZAOSUBSTCARBOXTEMP",    "MT2RAZAOSUBSTCARBOXAMONIA",
                              "MT2RAZAOSUBSTCARBOXNITRATO", "MT2RAZAOSUBSTCARBOXZOO",
                              "MT2RAZAOSUBSTCARBOXNITORG",  "MT2RAZAOSUBSTCARBOXFOSFINORG",
                              "MT2RAZAOSUBSTCARBOXFOSFORG", "MT2RAZAOSUBSTCARBOXOD",
                              "MT2RAZAOSUBSTCARBOXDBO",     "MT2RAZAOSUBSTCARBOXCLOROFILA",
                              "MT2TIPODAFONTEBIOMASSA",     "MT2VALORMINCONCBIOMASSA",
                              "MT2VALORMAXCONCBIOMASSA",    "MT2MODODEFLUXOBIOMASSA",
                              "MT2INTTEMPOCONCBIOMASSA",    "MT2TEMPPONTOORVALHO",
                              "MT2RELNITROGENIOCARBONO",    "MT2RELFOSFOROCARBONO",
                              "MT2TAXADECAIFITO",           "MT2FATORCONVCLOROFILA",
                              "MT2TAXADECAIODDOB",          "MT2RESPFITO",
                              "MT2MEIACTEMINIRALIFITO",     "MT2COMCONDINTERNABIOMASSA"})
            ctx.execute(QStringLiteral("ALTER TABLE MODELOTRANSPORTE2DH DROP COLUMN %1").arg(QLatin1String(c)));
        ctx.compact();
    });
    // The table was created at the start of the step, so it is skipped here; otherwise the
    // additions would try to create it again.
    addDeclared(ctx, 19.9, {QStringLiteral("PARAMFONTEMODTRANSP")});
    // Each source takes over the minimum water column of its model. The value comes first in the
    // SELECT because :V is the first marker. This has to happen before step 21.7, which drops
    // MT2COLAGUAMIN.
    for (const QVariantList& m : rowsOf(ctx, QStringLiteral("SELECT MT2COLAGUAMIN,MT2ID FROM MODELOTRANSPORTE2DH")))
        bound(ctx, QStringLiteral("UPDATE FONTEBRISOL SET FOECOLUNAAGUAMINIMA = :V WHERE MT2ID=:M "), m);
}

void step21_6(UpgradeContext& ctx)
{
    // Makes the model kind an INTEGER column through a temporary second column: copy, drop, add
    // again under the old name, copy back. Nothing is guarded, so a failure stops the step before
    // the next drop can lose values.
    for (const char* sql :
         {"ALTER TABLE MODELOTRANSPORTE2DH ADD COLUMN MT2TIPOMODELO2 INTEGER",
          "UPDATE MODELOTRANSPORTE2DH SET MT2TIPOMODELO2=MT2TIPOMODELO WHERE MT2TIPOMODELO IS NOT NULL"})
        ctx.execute(QString::fromLatin1(sql));
    // Models without a kind get 20. The condition reads the old column, so this must run before
    // that column is dropped below.
    bound(ctx, QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2TIPOMODELO2=:K WHERE MT2TIPOMODELO IS NULL"), {20});
    for (const char* sql : {"ALTER TABLE MODELOTRANSPORTE2DH DROP MT2TIPOMODELO",
                            "ALTER TABLE MODELOTRANSPORTE2DH ADD MT2TIPOMODELO INTEGER",
                            "UPDATE MODELOTRANSPORTE2DH SET MT2TIPOMODELO=MT2TIPOMODELO2",
                            "ALTER TABLE MODELOTRANSPORTE2DH DROP MT2TIPOMODELO2"})
        ctx.execute(QString::fromLatin1(sql));
}

void step21_7(UpgradeContext& ctx)
{
    // MT2COLAGUAMIN can go because step 19.9 copied it into the sources. The first failing drop
    // leaves the later names of the list in place.
    ctx.guarded([&] {
        for (const char* c :
             {"MT2TENSAOCRITICALEITOESTRAT", "MT2COLAGUAMIN", "MT2FRACAOMORTERESPFITOBIO", "MT2FRACAOMORTERESPFITO"})
            ctx.execute(QStringLiteral("ALTER TABLE MODELOTRANSPORTE2DH DROP COLUMN %1").arg(QLatin1String(c)));
    });
    // A guard of its own makes this drop run even when one of the four above failed.
    ctx.guarded([&] {
        ctx.execute(QStringLiteral("ALTER TABLE MODELOTRANSPORTE2DH DROP COLUMN MT2MASSAESPECIFICADEPOSICAO"));
    });
    addDeclared(ctx, 21.7);
    ctx.compact();
}

// 23.4: the stored queries of a new base, in place of every stored query.
void step23_4(UpgradeContext& ctx)
{
    // Parameters and fields go before the queries they belong to, and the inserts below run the
    // other way round, queries first.
    for (const char* sql : {"DELETE FROM CT_CAMPOS", "DELETE FROM CT_PARAMS", "DELETE FROM CT_CONSULTAS"})
        ctx.execute(QString::fromLatin1(sql));
    // Keeps ids up to 8: query 8 is inserted, query 9 is not. A row without an id is left out,
    // while an id that is not a number reads as 0 and is kept. All three tables are filtered
    // alike, so no parameter or field arrives without its query.
    auto upToEight = [](const QStringList& columns, const CsvRecord& r) {
        const qsizetype id = columns.indexOf(QStringLiteral("CONSULTAID"));
        return id >= 0 && r[size_t(id)] && r[size_t(id)]->toInt() <= 8;
    };
    insertDeclaredRows(ctx, QStringLiteral("CT_CONSULTAS"), upToEight);
    insertDeclaredRows(ctx, QStringLiteral("CT_PARAMS"), upToEight);
    insertDeclaredRows(ctx, QStringLiteral("CT_CAMPOS"), upToEight);
}

// 23.5: the elements of each Lagrangian region, those whose centre lies in
// the region's quadrilateral; elements and nodes by their numbers.
void step23_5(UpgradeContext& ctx)
{
    addDeclared(ctx, 23.5);
    // The column positions are used below: 0 is the mesh, 1 the region, 2 to 5 the X and 6 to 9
    // the Y of the four corners.
    const std::vector<QVariantList> regions = rowsOf(
        ctx,
        QStringLiteral(
            "SELECT ML.MALID,REGID,REGCOORDXPONTO1,REGCOORDXPONTO2,REGCOORDXPONTO3,REGCOORDXPONTO4,REGCOORDYPONTO1,"
            "REGCOORDYPONTO2,REGCOORDYPONTO3,REGCOORDYPONTO4 FROM MODELOLAGRANGEANO ML, REGIAODRIFTAN R WHERE "
            "ML.MTLID=R.MTLID "));
    for (const QVariantList& r : regions) {
        // The nodes are read anew for each region, even when regions share a mesh, and keyed by
        // number for the lookup of element nodes.
        std::map<int, NodeXY> xy;
        for (const QVariantList& n : rowsOf(ctx, QStringLiteral("SELECT NONUMERO, NOCOORDENADAX, NOCOORDENADAY FROM NO "
                                                                "WHERE MALID=%1")
                                                     .arg(r.value(0).toLongLong())))
            xy[n.value(0).toInt()] = {n.value(1).toDouble(), n.value(2).toDouble()};
        // A mesh with fewer than two nodes is passed over, and its region gets no elements.
        if (xy.size() < 2)
            continue;
        // Corner n takes its X from position n + 1 and its Y from position n + 5, so corner 1 uses
        // 2 and 6 and corner 4 uses 5 and 9.
        const std::array<NodeXY, 4> corners{
            NodeXY{r.value(2).toDouble(), r.value(6).toDouble()}, NodeXY{r.value(3).toDouble(), r.value(7).toDouble()},
            NodeXY{r.value(4).toDouble(), r.value(8).toDouble()}, NodeXY{r.value(5).toDouble(), r.value(9).toDouble()}};
        for (const QVariantList& e :
             rowsOf(ctx, QStringLiteral("SELECT ELENUMERO,ELENO1,ELENO2,ELENO3,ELENO4,ELENO5,ELENO6,"
                                        "ELENO7,ELENO8,ELENO9 FROM ELEMENTO WHERE MALID=%1 "
                                        "ORDER BY ELENUMERO")
                             .arg(r.value(0).toLongLong()))) {
            std::array<int, 9> nodes{};
            // Position 0 holds the element number, so node i is at i + 1. A NULL node reads as 0,
            // which is how an element with fewer than nine nodes arrives at elementCentre.
            for (size_t i = 0; i < 9; ++i)
                nodes[i] = e.value(int(i) + 1).toInt();
            NodeXY c;
            // The centre is used only when elementCentre reports success. The quadrilateral test
            // takes the four X values first and then the four Y values, in the same corner order.
            // Regions are tested independently, so an element whose centre lies in two overlapping
            // regions is inserted for both.
            if (elementCentre(nodes, xy, c) &&
                PontoNoQuadrilatero(c.x, c.y, corners[0].x, corners[1].x, corners[2].x, corners[3].x, corners[0].y,
                                    corners[1].y, corners[2].y, corners[3].y))
                bound(ctx, QStringLiteral("INSERT INTO COMPOSICAOREGIAOML (REGID,MALID,ELENUMERO) VALUES (:R,:M,:E)"),
                      {r.value(1), r.value(0), e.value(0)});
        }
    }
}

void step23_9(UpgradeContext& ctx)
{
    // Each table has its own guard, so one that already exists does not keep the other two from
    // being created.
    for (const char* t : {"REGIAOLEITOBRISOL", "NOSDAREGIAOLEITO", "ESTRATOSREGIAOLEITO"})
        ctx.guarded([&] { createDeclaredTable(ctx, QString::fromLatin1(t), 23.9); });
    // The three names repeat the list above; a table missing here would be created a second time,
    // this time outside any guard.
    addDeclared(ctx, 23.9,
                {QStringLiteral("REGIAOLEITOBRISOL"), QStringLiteral("NOSDAREGIAOLEITO"),
                 QStringLiteral("ESTRATOSREGIAOLEITO")});
}

} // namespace

void addSteps18_9To24_0(StepTable& table)
{
    // Entries run in list order, and several rely on earlier ones, so a new step belongs at its
    // place by version. Each gives the version, the threshold and at most a body; comparison and
    // version write keep their defaults, Less and BeforeBody. The threshold is written by hand and
    // is not computed from the version. The group must already exist in the table, because the
    // pointer is used without a test.
    addSteps(
        *table.group(QStringLiteral("18.9-24.0")),
        {
            {18.9, 18.81009, step18_9},
            {18.92, 18.91009,
             statements(
                 {"ALTER TABLE [ESTACAOVENTOVARTEMPOMODGERONDA] drop constraint VentoVariavelVariadoModGerOnda ",
                  "ALTER TABLE [ESTACAOVENTOVARTEMPOMODGERONDA] ADD CONSTRAINT [VentoVariavelVariadoModGerOnda] "
                  "FOREIGN KEY "
                  "([EVOID]) REFERENCES [ESTACAOVENTOMODGERONDA] ([EVOID]) ON DELETE CASCADE ON UPDATE CASCADE"})},
            {19.0, 18.92009, additionsThen(19.0, statements({"UPDATE MODELOSEDIMENTO SET MSDTIPOFORMULACAOVR=1"}))},
            {19.1, 19.00009},
            {19.11, 19.10009},
            {19.2, 19.11009},
            {19.3, 19.2009, step19_3},
            {19.4, 19.3009, step19_4},
            {19.5, 19.4009, step19_5},
            {19.51, 19.5009},
            {19.81, 19.8009,
             [](UpgradeContext& ctx) {
                 ctx.compactOnce();
                 addDeclared(ctx, 19.81);
             }},
            {19.84, 19.8309,
             [](UpgradeContext& ctx) {
                 // The table is rebuilt empty in its 19.84 form and its rows are not kept. The
                 // guard lets a base without the table go on to the creation.
                 ctx.guarded([&] { ctx.execute(QStringLiteral("DROP TABLE PROPAGONDAACOPLADOMH ")); });
                 createDeclaredTable(ctx, QStringLiteral("PROPAGONDAACOPLADOMH"), 19.84);
             }},
            {19.85, 19.8409,
             [](UpgradeContext& ctx) {
                 addDeclared(ctx, 19.85);
                 // Not guarded: if the index cannot be dropped, the error leaves the step before
                 // the key below is added.
                 ctx.execute(QStringLiteral("DROP INDEX ESTID ON MODELOHIDRODINAMICO"));
                 // This key lasts only until step 20.0, which drops it by this same name before
                 // making its own additions.
                 ctx.execute(QStringLiteral(
                     "ALTER TABLE [REFDIF] ADD CONSTRAINT acrescentaBatKelvra FOREIGN KEY (MDHIDBATIMETRIA) "
                     "REFERENCES MODELOHIDRODINAMICO (MDHID)"));
             }},
            {19.86, 19.85009},
            {19.87, 19.86009,
             statements({"UPDATE MODELOSEDIMENTO SET MSDCONST2YALIN=2.45 WHERE MSDCONST2YALIN IS NULL"})},
            {19.88, 19.87009,
             [](UpgradeContext& ctx) {
                 // The additions are made exactly once on either path. When the index cannot be
                 // dropped they still run, and the original error is then passed on; an error from
                 // the additions themselves would take its place.
                 try {
                     ctx.execute(QStringLiteral("DROP index PASSOTEMPOCONCFRONTTERRA on CONCENTRACAOFRONTTERRA"));
                 } catch (...) {
                     addDeclared(ctx, 19.88);
                     throw;
                 }
                 addDeclared(ctx, 19.88);
             }},
            {19.9, 19.88009, step19_9},
            {20.0, 19.90009,
             thenAdditions(20.0, statements({"ALTER TABLE [REFDIF] DROP CONSTRAINT acrescentaBatKelvra"}))},
            {21.0, 20.00009},
            {21.1, 21.00009,
             [](UpgradeContext& ctx) {
                 SchemaEdit(ctx.connection())
                     .retypeColumn(QStringLiteral("MALHA"), QStringLiteral("MALNUMNOS"), QStringLiteral("INTEGER"));
             }},
            {21.2, 21.10009},
            {21.3, 21.20009},
            {21.4, 21.30009},
            {21.6, 21.50009, step21_6},
            {21.7, 21.60009, step21_7},
            {21.8, 21.70009},
            {21.9, 21.80009},
            {23.0, 22.90009,
             additionsThen(
                 23.0,
                 statements({"UPDATE REFDIF SET RDFNUMDIVINTYLARGO=RDFNUMDIVINTY WHERE RDFNUMDIVINTYLARGO IS NULL"}))},
            {23.1, 23.00009},
            {23.2, 23.10009},
            {23.4, 23.30009, step23_4},
            {23.5, 23.40009, step23_5},
            {23.9, 23.80009, step23_9},
            {24.0, 23.90009, statements({"ALTER TABLE VAZAOMODSED DROP CONSTRAINT CLASSESEDIMENTOVAZAOMODSED "})},
        });
}

} // namespace corvane::schema
