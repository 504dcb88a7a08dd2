// The upgrade steps from version 1.1 to 12.2: four groups, each step its
// version, threshold and what it does beyond the additions the declared
// schema gives for its version.
#include "MigrationSteps.h"

#include "SchemaEdit.h"
#include "SchemaError.h"
#include "StepKit.h"

namespace corvane::schema {

using namespace steps;

namespace {

// 1.1: the land-boundary nodes of each Lagrangian model's mesh.
void copyLandBoundaryNodes(UpgradeContext& ctx)
{
    // Each model gets its own copy of the boundary, even when two models share a mesh. DISTINCT
    // removes repeated nodes, boundaries of type 'AG' are left out, and so are rows with a null
    // type, because a null never satisfies <>. The absorption starts at 0.0.
    for (const QVariantList& m : rowsOf(ctx, QStringLiteral("SELECT MTLID, MALID FROM MODELOLAGRANGEANO")))
        bound(ctx,
              QStringLiteral(
                  "INSERT INTO CONDFRONTTERRALAGRANGEANO ( MALID, NONUMERO, MTLID, CTLPOSICAO, CTLABSORCAO) "
                  "SELECT DISTINCT MALID, NONUMERO, :MTLID,FROPOSICAO, 0.0 FROM FRONTEIRA WHERE MALID = :MALID "
                  "AND FROTIPOFRONTEIRA<>:TIPO"),
              {m.value(0), m.value(1), QStringLiteral("AG")});
}

// 1.2, 1.3: the station number becomes a name, and the number is read back from it.
Body stationNumberToName(const char* table, const char* key, bool dropIndexFirst)
{
    // The names are turned into strings and captured by value because the returned body runs
    // later, when the upgrade reaches its step.
    const QString t = QString::fromLatin1(table);
    const QString k = QString::fromLatin1(key);
    // A station number 7 becomes the name '7', and the new BYTE column reads 7 back from it. The
    // order matters: the name has to be filled before ESTNUMERO is dropped, as it is the only
    // source for the new column.
    return [t, k, dropIndexFirst](UpgradeContext& ctx) {
        ctx.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN ESTNOME VARCHAR(50)").arg(t));
        // The index covers the number column and must go before that column can be dropped. Only
        // the caller for ESTACAO asks for this.
        if (dropIndexFirst)
            ctx.execute(QStringLiteral("DROP INDEX MDHID_ESTNUMERO ON %1").arg(t));
        ctx.execute(QStringLiteral("UPDATE %1 SET ESTNOME=ESTNUMERO").arg(t));
        ctx.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN ESTNUMERO").arg(t));
        ctx.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN ESTNUMERO BYTE").arg(t));
        ctx.execute(QStringLiteral("UPDATE %1 SET ESTNUMERO=ESTNOME").arg(t));
        // The table fills %1 and the key column both places of %2, so the key MDHID gives an index
        // MDHID_ESTNOME on MDHID and ESTNOME.
        ctx.execute(QStringLiteral("CREATE INDEX %2_ESTNOME ON %1 (%2, ESTNOME)").arg(t, k));
    };
}

// 1.7: a counter key gives way to the natural key of the series.
void naturalSeriesKey(UpgradeContext& ctx, const QString& table, const QString& counter, const QString& step)
{
    SchemaEdit edit(ctx.connection());
    // In SQLite's table information pk is the position of a column within the primary key, so pk=1
    // finds the key's first column. The result is empty when the table has no primary key.
    const std::optional<QVariant> first =
        ctx.connection().value(QStringLiteral("SELECT name FROM pragma_table_info('%1') WHERE pk=1").arg(table));
    // A table whose key does not begin with the counter is left as it is. That includes a table
    // already converted, whose key begins with MDHID, so a second run changes nothing.
    if (!first || first->toString().compare(counter, Qt::CaseInsensitive) != 0)
        return;
    // The key can be a named constraint, which can be dropped by that name, or part of the
    // column's own definition, which only a rebuild can remove. The text of the table tells which
    // of the two it is.
    const TableText text = edit.tableText(table);
    bool named = text.constraintIndex(counter) >= 0;
    if (named)
        ctx.execute(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(table, counter));
    else {
        // A key written on the column itself: the column goes with a rebuild.
        TableText t = text;
        t.columns.removeAt(t.columnNames().indexOf(counter));
        edit.rebuild(table, t);
    }
    // After the rebuild the counter is already gone; after dropping a named constraint it is still
    // there. The check covers both cases.
    if (edit.hasColumn(table, counter))
        ctx.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, counter));
    // Rows without a model, mesh or node number cannot take part in the new key and are deleted
    // first. The rows that stay must be unique over the four key columns, or the next statement
    // fails.
    ctx.execute(QStringLiteral("DELETE FROM %1 WHERE MDHID IS NULL OR MALID IS NULL OR NONUMERO IS NULL").arg(table));
    ctx.execute(QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY (MDHID, MALID, NONUMERO, %2)").arg(table, step));
}

void step1_7(UpgradeContext& ctx)
{
    // The two series tables are converted one after the other with the same rules, each with its
    // own counter and time-step column. An early return for the first does not keep the second
    // from being checked.
    naturalSeriesKey(ctx, QStringLiteral("VALORFRONTEIRATERRA"), QStringLiteral("VFRID"),
                     QStringLiteral("VFRPASSOTEMPO"));
    naturalSeriesKey(ctx, QStringLiteral("ELEVACAOFRONTEIRAABERTA"), QStringLiteral("EFRID"),
                     QStringLiteral("EFRPASSOTEMPO"));
}

void step4_42(UpgradeContext& ctx)
{
    ctx.execute(QStringLiteral("DELETE * FROM CODIGOSINTERNOS WHERE CITIPO='VENTO'"));
    // The codes are written out here and not taken from the template, so this step always produces
    // these seven rows. The old rows of the type are deleted first so that no code appears twice.
    insertVocabularyRows(ctx, QStringLiteral("VENTO"),
                         {{"0", 1, "Sem Vento"},
                          {"11", 2, "Permanente e Uniforme"},
                          {"21", 3, "Variável e Uniforme"},
                          {"13", 4, "Permanente e Variado em N estações"},
                          {"23", 5, "Variável e Variado em N estações"},
                          {"12", 6, "Permanente e Variado nos elementos"},
                          {"22", 7, "Variável e Variado nos elementos"}});
    // The old station column is dropped before the new one is added, so its values are not carried
    // over to EVHESTACAO.
    ctx.execute(QStringLiteral("ALTER TABLE ESTACAOVENTOKELVRA DROP COLUMN ESTESTACAO"));
    ctx.execute(QStringLiteral("ALTER TABLE ESTACAOVENTOKELVRA ADD COLUMN EVHESTACAO CHAR(10)"));
}

// 5.4 (block B), 6.5: the bounds and hours of the sources.
void addFoeBounds(UpgradeContext& ctx)
{
    // Step 5.4 calls this at the start of its second guarded block, and step 6.5 uses it as its
    // whole body. SQLite itself adds one column per ALTER statement, so a list like this relies on
    // the context's execute().
    ctx.execute(
        QStringLiteral("ALTER TABLE FONTEBRISOL ADD COLUMN FOECONCMAX DOUBLE, FOECONCMIN DOUBLE, "
                       "FOEHORAINICIAL INTEGER, FOEHORAFINAL INTEGER"));
}

// 11.0: rows of substance 'B' of one transport model copied as 'C', their
// value scaled by the model's chlorophyll factor; a counter column takes
// new numbers after the largest.
void copyScaled(UpgradeContext& ctx, const QString& table, const QString& letter, const QString& value,
                const QString& counter, const QVariant& model, double factor)
{
    // The columns are read from the table as it is now, so columns that came with earlier steps
    // are copied too, without being named here.
    const QStringList columns = SchemaEdit(ctx.connection()).columns(table);
    QStringList selected;
    // Each column adds exactly one expression, so the two lists stay in step and the insert puts
    // each value in its own column. A null counter name matches no column, which is how the tables
    // without a counter use this function.
    for (const QString& c : columns) {
        if (c.compare(letter, Qt::CaseInsensitive) == 0)
            selected << QStringLiteral("'C'");
        else if (c.compare(value, Qt::CaseInsensitive) == 0)
            selected << c + QStringLiteral("*:F");
        else if (c.compare(counter, Qt::CaseInsensitive) == 0)
            selected
                << QStringLiteral("(SELECT MAX(%1) FROM %2) + ROW_NUMBER() OVER (ORDER BY %1)").arg(counter, table);
        else
            selected << c;
    }
    // With 40 as the largest counter, three 'B' rows numbered 5, 9 and 12 are copied as 41, 42 and
    // 43. The factor is bound first because :F stands in the select list, ahead of :MT2ID. The
    // original 'B' rows stay as they are, so a second run would copy them again.
    bound(ctx,
          QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE MT2ID=:MT2ID AND %4='B'")
              .arg(table, columns.join(QLatin1Char(',')), selected.join(QLatin1Char(',')), letter),
          {factor, model});
}

// 5.4: the recirculation tables gain their substance column.
void step5_4(UpgradeContext& ctx)
{
    // These lists are used for copying out and for copying back. NNN1 and NNN2 are filled without
    // naming their columns, so the order here must be the order of their definitions below.
    static const char* recirculation =
        "MT2ID, NRENORESULT, NRENO_A, NRENO_B, NRETIPORECIRCULACAO, NREINTVARIACAO, NREA, NREB, NREC";
    static const char* series = "MT2ID, NRENORESULT, NVTPASSOTEMPO, NVTA, NVTB, NVTC";
    // The holding tables are created outside the guards: without them the copies would have
    // nowhere to go, and a failure here ends the step before the old tables are touched.
    ctx.execute(
        QStringLiteral("CREATE TABLE NNN1 (MT2ID INTEGER, NRENORESULT INTEGER, NRENO_A INTEGER, NRENO_B INTEGER, "
                       "NRETIPORECIRCULACAO CHAR(1), NREINTVARIACAO DOUBLE, NREA DOUBLE, NREB DOUBLE, NREC DOUBLE)"));
    ctx.execute(
        QStringLiteral("CREATE TABLE NNN2 (MT2ID INTEGER, NRENORESULT INTEGER, NVTPASSOTEMPO INTEGER, "
                       "NVTA DOUBLE, NVTB DOUBLE, NVTC DOUBLE)"));
    // Both copies come before both drops. If a copy fails the block is left at that point and the
    // old tables remain. The series table is dropped before the table of the recirculation nodes.
    ctx.guarded([&] {
        ctx.execute(
            QStringLiteral("INSERT INTO NNN1 SELECT %1 FROM NOSRECIRCULACAO").arg(QLatin1String(recirculation)));
        ctx.execute(QStringLiteral("INSERT INTO NNN2 SELECT %1 FROM NOSRECIRCVARTEMPO").arg(QLatin1String(series)));
        ctx.execute(QStringLiteral("DROP TABLE NOSRECIRCVARTEMPO"));
        ctx.execute(QStringLiteral("DROP TABLE NOSRECIRCULACAO"));
    });
    ctx.guarded([&] {
        addFoeBounds(ctx);
        createDeclaredTable(ctx, QStringLiteral("NOSRECIRCULACAO"), 5.4);
        // Old rows had no substance and all get 'E'. The column list replaces both marks %1, so
        // names and values line up, and NRETIPOSUBSTANCIA takes the constant at the end.
        ctx.execute(QStringLiteral("INSERT INTO NOSRECIRCULACAO (%1, NRETIPOSUBSTANCIA) SELECT %1, 'E' FROM NNN1")
                        .arg(QLatin1String(recirculation)));
        createDeclaredTable(ctx, QStringLiteral("NOSRECIRCVARTEMPO"), 5.4);
        ctx.execute(QStringLiteral("INSERT INTO NOSRECIRCVARTEMPO (%1, NRETIPOSUBSTANCIA) SELECT %1, 'E' FROM NNN2")
                        .arg(QLatin1String(series)));
        addDeclaredColumns(ctx, QStringLiteral("MODELOTRANSPORTE2DH"), 5.4);
    });
    ctx.guarded([&] {
        ctx.execute(QStringLiteral("DROP TABLE NNN1"));
        ctx.execute(QStringLiteral("DROP TABLE NNN2"));
    });
}

void step5_5(UpgradeContext& ctx)
{
    // The value is SQL text put straight into the statement, so text values carry their own
    // quotes, as in "'P'", and numbers do not. Another default needs only another line here.
    static const struct {
        const char* table;
        const char* column;
        const char* value;
    } fills[] = {
        {"MODELOTRANSPORTE2DH", "MT2TIPODAFONTENITORG", "'P'"},
        {"MODELOTRANSPORTE2DH", "MT2TIPODAFONTEFOSFINORG", "'P'"},
        {"MODELOTRANSPORTE2DH", "MT2TIPODAFONTEFOSFORG", "'P'"},
        {"CONDICAOINICIAL2DH", "CINCONCNITORG", "0.0"},
        {"CONDICAOINICIAL2DH", "CINCONCFOSFORG", "0.0"},
        {"CONDICAOINICIAL2DH", "CINCONCFOSFINORG", "0.0"},
        {"CONDFRONTTERRAEULERIANO", "CFECONCFOSFINORG", "0.0"},
        {"CONDFRONTTERRAEULERIANO", "CFECONCNITORG", "0.0"},
        {"CONDFRONTTERRAEULERIANO", "CFECONCFOSFORG", "0.0"},
        {"CONDFRONTABERTAEULERIANO", "CFACONCFOSFINORG", "0.0"},
        {"CONDFRONTABERTAEULERIANO", "CFACONCNITORG", "0.0"},
        {"CONDFRONTABERTAEULERIANO", "CFACONCFOSFORG", "0.0"},
        {"CONDFRONTTERRAEULERIANO", "CFETIPONOFOSFINORG", "0"},
        {"CONDFRONTTERRAEULERIANO", "CFETIPONONITORG", "0"},
        {"CONDFRONTTERRAEULERIANO", "CFETIPONOFOSFORG", "0"},
        {"MODELOTRANSPORTE2DH", "MT2RELFOSFOROCARBONO", "0.025"},
        {"MODELOTRANSPORTE2DH", "MT2COEFMINERALIFOSFORO", "0.20"},
        {"MODELOTRANSPORTE2DH", "MT2FRACAOPORGDISSOLVIDO", "0.85"},
        {"MODELOTRANSPORTE2DH", "MT2HORA", "0"},
        {"MODELOTRANSPORTE2DH", "MT2RELNITROGENIOCARBONO", "0.25"},
        {"MODELOTRANSPORTE2DH", "MT2COEFMINERALINITROGENIO", "0.08"},
        {"MODELOTRANSPORTE2DH", "MT2FRACAONORGDISSOLV", "1.0"},
        {"MODELOTRANSPORTE2DH", "MT2FRACAODBODISSOLVIDA", "0.5"},
        {"MODELOTRANSPORTE2DH", "MT2DEMANDAO2SEDIMENTO", "1.0"},
        {"MODELOTRANSPORTE2DH", "MT2MEIACTEMINIRALIFITO", "1.0"},
        {"MODELOTRANSPORTE2DH", "MT2FRACAOMORTERESPFITOBIO", "0.5"},
        {"MODELOTRANSPORTE2DH", "MT2FATORCONVCLOROFILA", "30"},
    };
    // Only null values are replaced, so entered data stays and a repeated run changes nothing.
    // There is no guard: a column that the base lacks ends the step, and the fills after it are
    // not done.
    for (const auto& f : fills)
        ctx.execute(QStringLiteral("UPDATE %1 SET %2=%3 WHERE %2 IS NULL").arg(f.table, f.column, f.value));
}

void step7_0(UpgradeContext& ctx)
{
    // The loop writes to minimum and maximum columns for nine substances, so the additions of 7.0
    // must come before it.
    addDeclared(ctx, 7.0);
    for (const char* s :
         {"TEMPERATURA", "AMONIA", "NITRATO", "NITROGENIOORG", "FOSFOROINORG", "FOSFOROORG", "OD", "DBO", "BIOMASSA"}) {
        // The name completes the target column: OD gives MT2VALORMINCONCOD and MT2VALORMAXCONCOD.
        // Every model's general limits are copied to all nine substances, 18 statements in total,
        // and replace what these columns held.
        const QString sub = QString::fromLatin1(s);
        ctx.execute(
            QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2VALORMINCONC%1=MT2ValorMinimoDaConcentracao").arg(sub));
        ctx.execute(
            QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2VALORMAXCONC%1=MT2ValorMaximoDaConcentracao").arg(sub));
    }
}

void step7_2(UpgradeContext& ctx)
{
    // The row is a marker and is written only when none of its type exists, so repeating the step
    // does not add another. The phases themselves are not touched here.
    const std::optional<QVariant> n =
        ctx.connection().value(QStringLiteral("SELECT COUNT(*) FROM CODIGOSINTERNOS WHERE CITIPO='FASEMAREEMGRAU'"));
    if (n && n->toInt() == 0)
        ctx.execute(
            QStringLiteral("INSERT INTO CODIGOSINTERNOS (CITIPO,CICODIGO,CIDESCRICAO) VALUES ('FASEMAREEMGRAU','0',"
                           "'Realizou a troca da fase das constantes de maré de radiano para grau')"));
}

void step7_8(UpgradeContext& ctx)
{
    // A node can appear in several boundary conditions; DISTINCT reduces it to one row, and the
    // update below then reaches all its conditions at once. The list is read in full before the
    // first update.
    const std::vector<QVariantList> nodes = rowsOf(
        ctx, QStringLiteral("SELECT DISTINCT C.MALID, C.NONUMERO, N.NOCOORDENADAZ FROM CONDICOESFRONTEIRA C, NO N "
                            "WHERE N.MALID=C.MALID AND N.NONUMERO=C.NONUMERO"));
    for (const QVariantList& r : nodes)
        bound(
            ctx,
            QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRCOTAALAGAMENTO=:COTA WHERE MALID=:MALID AND NONUMERO=:NO"),
            {r.value(2).isNull() ? QVariant() : QVariant(-r.value(2).toDouble()), r.value(0), r.value(1)});
}

void step7_9(UpgradeContext& ctx)
{
    // The two blocks are independent: a failure in this one skips its remaining statements, but
    // the distribution of the Lagrangian models is still handled below. The fills touch null
    // values only, so settings already made are kept.
    ctx.guarded([&] {
        addDeclaredColumn(ctx, QStringLiteral("REGIAODRIFTAN"), QStringLiteral("REGVELSEDIMENTACAO"));
        addDeclaredColumn(ctx, QStringLiteral("FONTEDRIFTAN"), QStringLiteral("FONVELSEDIMENTACAO"));
        ctx.execute(QStringLiteral("UPDATE REGIAODRIFTAN SET REGVELSEDIMENTACAO=0.0 WHERE REGVELSEDIMENTACAO IS NULL"));
        ctx.execute(QStringLiteral("UPDATE FONTEDRIFTAN SET FONVELSEDIMENTACAO=0.0 WHERE FONVELSEDIMENTACAO IS NULL"));
        ctx.execute(
            QStringLiteral("UPDATE FONTEDRIFTAN SET FONVALORCONDICIONANTE=0.0001 WHERE FONVALORCONDICIONANTE IS NULL"));
        ctx.execute(QStringLiteral(
            "UPDATE REGIAODRIFTAN SET REGVALORCONDICIONANTE=0.0001 WHERE REGVALORCONDICIONANTE IS NULL"));
    });
    ctx.guarded([&] {
        addDeclaredColumn(ctx, QStringLiteral("MODELOLAGRANGEANO"), QStringLiteral("MTLDISTRIBUICAO"));
        ctx.execute(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLDISTRIBUICAO='1' WHERE MTLDISTRIBUICAO IS NULL"));
    });
}

void step8_6(UpgradeContext& ctx)
{
    // The rows are copied with SELECT * and no column names, so the table declared for 8.6 must
    // have the same columns in the same order as the old one. The old table is dropped only after
    // the copy.
    createDeclaredTable(ctx, QStringLiteral("INFEREANALISEMARE"), 8.6);
    ctx.execute(QStringLiteral("INSERT INTO INFEREANALISEMARE SELECT * FROM INFERENCIAS_ANALISEMARE"));
    ctx.execute(QStringLiteral("DROP TABLE INFERENCIAS_ANALISEMARE"));
}

void step8_9(UpgradeContext& ctx)
{
    // PROID has to exist before it can be filled, so the additions come first.
    addDeclared(ctx, 8.9);
    long long n = 0;
    // The rows are addressed by SQLite's rowid and get 1, 2, 3 and so on in the order they are
    // read. The query has no ORDER BY, so nothing may rely on the numbers following the depth.
    for (const QVariantList& r : rowsOf(ctx, QStringLiteral("SELECT rowid FROM PROFUNDIDADERESULTADO3D")))
        bound(ctx, QStringLiteral("UPDATE PROFUNDIDADERESULTADO3D SET PROID=:N WHERE rowid=:R"), {++n, r.value(0)});
    ctx.execute(QStringLiteral("DROP INDEX PROPROFUNDIDADE ON PROFUNDIDADERESULTADO3D"));
}

void step9_98(UpgradeContext& ctx)
{
    addDeclared(ctx, 9.98); // CONCINFILTRACAO2DH among them
    // As with the wind codes in step 4.42, the old set is deleted and a fixed one written. The
    // codes 12 and 22, which vary by element, are not in this set.
    ctx.execute(QStringLiteral("DELETE * FROM CODIGOSINTERNOS WHERE CITIPO='VARMET'"));
    insertVocabularyRows(ctx, QStringLiteral("VARMET"),
                         {{"0", 1, "Inexistente"},
                          {"11", 2, "Permanente e Uniforme"},
                          {"21", 3, "Variável e Uniforme"},
                          {"13", 4, "Permanente e Variado em N estações"},
                          {"23", 5, "Variável e Variado em N estações"}});
    // The join gives one row for each model and each node of its mesh, with ten concentrations at
    // 0.0: a model on a mesh of 500 nodes gets 500 rows. Type '0' is left out, and so is a null
    // type, which never satisfies <>.
    ctx.execute(QStringLiteral(
        "INSERT INTO CONCINFILTRACAO2DH (MT2ID, MALID, NONUMERO, CITCONCINFILTSAL, CITCONCINFILTTEMP, "
        "CITCONCINFILTAMONIA, CITCONCINFILTNITRATO, CITCONCINFILTBIOMASSA, CITCONCINFILTDBO, CITCONCINFILTOD, "
        "CITCONCINFILTNITORG, CITCONCINFILTFOSFINORG, CITCONCINFILTFOSFORG) "
        "SELECT M.MT2ID, N.MALID, N.NONUMERO, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0 "
        "FROM MODELOTRANSPORTE2DH M, NO N WHERE N.MALID=M.MALID AND M.MT2TIPOMODELO<>'0' "
        "ORDER BY M.MT2ID, N.MALID, N.NONUMERO"));
}

void step9_9912(UpgradeContext& ctx)
{
    addDeclared(ctx, 9.9912);
    // Contour and open-boundary rows are matched through the mesh alone. If a mesh has two
    // contours of type 'EX', the second update overwrites the first and the CONID read last
    // remains.
    for (const QVariantList& c :
         rowsOf(ctx, QStringLiteral("SELECT CONID, MALID FROM CONTORNO WHERE CONTIPOCONTORNO='EX'")))
        bound(ctx, QStringLiteral("UPDATE CONDFRONTABERTAEULERIANO SET CONID=:CONID WHERE MALID=:MALID"),
              {c.value(0), c.value(1)});
    ctx.execute(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2TAXADECAIODDOB=MT2TAXADECAIFITO"));
}

void step9_993(UpgradeContext& ctx)
{
    addDeclared(ctx, 9.993);
    // The settings move from the model down to its sources and regions, so they are read once here
    // and written below for each model.
    const std::vector<QVariantList> models = rowsOf(
        ctx,
        QStringLiteral("SELECT MTLID, MTLTIPOVELOCIDADE, MTLNIVELVEL, MTLPROFVEL, MTLUSAPROFLOCAL, MTLALTURACAMADA "
                       "FROM MODELOLAGRANGEANO"));
    for (const QVariantList& m : models) {
        const QString kind = m.value(1).toString();
        // Kind "2" is the only one with a depth kind of "1". With kind "2" and MTLNIVELVEL 0.6 the
        // sources get depth 0.6 and kind "1"; with kind "1" they get 0.0 and "0". Any other kind,
        // a null one included, takes MTLPROFVEL and "0".
        const QString depthKind = kind == QLatin1String("2") ? QStringLiteral("1") : QStringLiteral("0");
        const QVariant depth = kind == QLatin1String("1")   ? QVariant(0.0)
                               : kind == QLatin1String("2") ? m.value(2)
                                                            : m.value(3);
        // All sources of the model receive the same values, and whatever they held in these
        // columns is replaced. FONTIPOPROFFONTE is dropped again by step 11.7, so this step has to
        // run before that one.
        bound(ctx,
              QStringLiteral("UPDATE FONTEDRIFTAN SET FONPROFFONTE=:P, FONTIPOPROFFONTE=:T, FONUSAPROFLOCAL=:U, "
                             "FONESPESSURAFONTE=:E WHERE MTLID=:MTLID"),
              {depth, depthKind, m.value(4), m.value(5), m.value(0)});
        // The regions take only the local-depth flag and the layer thickness; the depth and its
        // kind are written to the sources alone.
        bound(ctx, QStringLiteral("UPDATE REGIAODRIFTAN SET REGUSAPROFLOCAL=:U, REGESPESSURA=:E WHERE MTLID=:MTLID"),
              {m.value(4), m.value(5), m.value(0)});
    }
}

// The models' chlorophyll conversion factor, read as a number (null: 0).
std::vector<std::pair<QVariant, double>> chlorophyllFactors(UpgradeContext& ctx)
{
    // The id stays a QVariant, just as it was read, so that it can be bound again unchanged. A
    // factor of 0 from a null makes the scaled values 0 and not null. Step 5.5 puts 30 in place of
    // the nulls it finds, so this concerns models that got a null after it.
    std::vector<std::pair<QVariant, double>> out;
    for (const QVariantList& r :
         rowsOf(ctx, QStringLiteral("SELECT MT2ID, MT2FATORCONVCLOROFILA FROM MODELOTRANSPORTE2DH")))
        out.push_back({r.value(0), r.value(1).toDouble()});
    return out;
}

void step10_2(UpgradeContext& ctx)
{
    // Each model's rows are scaled by its own factor: with 30, a biomass of 0.02 becomes 0.6. The
    // source column is left unchanged and the target is overwritten.
    for (const auto& [id, f] : chlorophyllFactors(ctx))
        bound(ctx,
              QStringLiteral("UPDATE CONDICAOINICIAL2DH SET CINCONCBIOMASSAFITO=CINCONCBIOMASSA*:F WHERE MT2ID=:MT2ID"),
              {f, id});
}

void step11_0(UpgradeContext& ctx)
{
    ctx.compactOnce();
    // One guard covers the additions and the whole loop. A failure at one model also skips the
    // models after it, but the upgrade goes on.
    ctx.guarded([&] {
        addDeclared(ctx, 11.0);
        for (const auto& [id, f] : chlorophyllFactors(ctx)) {
            // The four statements use the same two placeholders in the same order, so one loop can
            // bind the factor and the model for all of them.
            static const char* scaled[] = {
                "UPDATE CONCINFILTRACAO2DH SET CITCONCINFILTCLOROFILA=CITCONCINFILTBIOMASSA*:F WHERE MT2ID=:MT2ID",
                "UPDATE CONDICAOINICIAL2DH SET CINCONCCLOROFILA=CINCONCBIOMASSAFITO*:F WHERE MT2ID=:MT2ID",
                "UPDATE CONDFRONTTERRAEULERIANO SET CFECONCCLOROFILA=CFECONCBIOMASSA*:F WHERE MT2ID=:MT2ID",
                "UPDATE CONDFRONTABERTAEULERIANO SET CFACONCCLOROFILA=CFACONCBIOMASSA*:F WHERE MT2ID=:MT2ID",
            };
            for (const char* s : scaled)
                bound(ctx, QString::fromLatin1(s), {f, id});
            // FONTEBRISOL numbers its rows with FOEID, so the copies need new numbers. The maximum
            // is looked up again for each model: if the first one adds 41 to 43, the next begins
            // at 44.
            copyScaled(ctx, QStringLiteral("FONTEBRISOL"), QStringLiteral("FOETIPOCONC"),
                       QStringLiteral("FOECONCENTRACAO"), QStringLiteral("FOEID"), id, f);
            // The recirculation rows have no counter. Their copies differ from the originals only
            // in the substance letter and the scaled value.
            copyScaled(ctx, QStringLiteral("NOSRECIRCULACAO"), QStringLiteral("NRETIPOSUBSTANCIA"),
                       QStringLiteral("NREC"), QString(), id, f);
            copyScaled(ctx, QStringLiteral("NOSRECIRCVARTEMPO"), QStringLiteral("NRETIPOSUBSTANCIA"),
                       QStringLiteral("NVTC"), QString(), id, f);
        }
    });
}

void step11_6(UpgradeContext& ctx)
{
    addDeclared(ctx, 11.6);
    // value() yields a single ESTID, so with several studies in the base all tide forecasts are
    // assigned to the same one.
    const std::optional<QVariant> study = ctx.connection().value(QStringLiteral("SELECT ESTID FROM ESTUDO"));
    // Without a study there is nothing to assign. The exception ends the step even when
    // PREVISAOMARE has no rows, and it comes after the additions of 11.6.
    if (!study)
        throw SchemaError(QStringLiteral("Nenhum estudo na base: ESTID de PREVISAOMARE não pôde ser preenchido."));
    bound(ctx, QStringLiteral("UPDATE PREVISAOMARE SET ESTID=:ESTID"), {*study});
}

// 11.9, 12.1: the Lagrangian model's tolerance where its sources or regions have none.
Body toleranceOf(const char* table, const char* column, double version)
{
    const QString t = QString::fromLatin1(table);
    const QString c = QString::fromLatin1(column);
    // The additions of the version run first, so the tolerance column can be among them. Names are
    // captured by value because the body runs later. A tolerance already set stays, and a model
    // whose own tolerance is null leaves its rows null.
    return additionsThen(version, [t, c](UpgradeContext& ctx) {
        for (const QVariantList& m : rowsOf(ctx, QStringLiteral("SELECT MTLID, MTLTOLERANCIA FROM MODELOLAGRANGEANO")))
            bound(ctx, QStringLiteral("UPDATE %1 SET %2=:TOL WHERE MTLID=:MTLID AND %2 IS NULL").arg(t, c),
                  {m.value(1), m.value(0)});
    });
}

} // namespace

void addStepsTo12_2(StepTable& table)
{
    // Each call fills one named group, and group() must find it because the result is dereferenced
    // at once. Here the thresholds lie just below the step's own version: 1.69999 for step 1.7 is
    // above 1.5 and below 1.7.
    addSteps(
        *table.group(QStringLiteral("1.1-4.8")),
        {
            {1.1, 0.999, additionsThen(1.1, copyLandBoundaryNodes)},
            {1.2, 1.1999, stationNumberToName("ESTACAO", "MDHID", true)},
            {1.3, 1.29999,
             [](UpgradeContext& ctx) {
                 // This column is added by name, before the station conversion that makes up the
                 // rest of the step.
                 addDeclaredColumn(ctx, QStringLiteral("MODELOLAGRANGEANO"), QStringLiteral("MTLTEMPOINICIALNUVEM"));
                 // The call builds the body and the trailing (ctx) runs it at once. The last
                 // argument is false, so for this table no index is dropped first.
                 stationNumberToName("ESTACAOMODTRANSP2DH", "MT2ID", false)(ctx);
             }},
            {1.4, 1.39999},
            {1.5, 1.49999, additionsThen(1.5, statements({"DROP INDEX FOEID ON FONTEBRISOL"}))},
            {1.7, 1.69999, step1_7},
            {1.8, 1.79999},
            {1.9, 1.89999},
            {2.0, 1.99999,
             statements({"UPDATE MODELOTRANSPORTE2DH SET MT2TIPOMODELO='0' WHERE MT2TIPOMODELO IS NULL"})},
            {2.1, 2.09999},
            {2.2, 2.19999,
             statements({"UPDATE MODELOTRANSPORTE2DH SET MT2USAESPESSURA='2' WHERE MT2USAESPESSURA='1'",
                         "UPDATE MODELOTRANSPORTE2DH SET MT2USAESPESSURA='1' WHERE MT2USAESPESSURA='0'",
                         "UPDATE MODELOTRANSPORTE2DH SET MT2USAESPESSURA='0' WHERE MT2USAESPESSURA='2'",
                         "UPDATE MODELOTRANSPORTE2DH SET MT2USAESPESSURA='0' WHERE MT2USAESPESSURA='F'"})},
            {2.3, 2.29999,
             additionsThen(
                 2.3, statements({"UPDATE MODELOHIDRODINAMICO SET MDHGEROUBASE='T' WHERE MDHESTADOEXECUCAO<>'NT'",
                                  "UPDATE MODELOHIDRODINAMICO SET MDHGEROUBASE='F' WHERE MDHESTADOEXECUCAO='NT'"}))},
            {2.4, 2.39999,
             additionsThen(2.4, statements({"UPDATE FONTEBRISOL SET FOETIPOCONC='E' WHERE FOETIPOCONC IS NULL",
                                            "ALTER TABLE MODELOTRANSPORTE2DH DROP COLUMN MT2FATORDILUICAO"}))},
            {2.51, 2.509999},
            {2.52, 2.519999, [](UpgradeContext& ctx) { addDeclared(ctx, 1.4); }},
            {2.53, 2.5299999, thenAdditions(2.53, statements({"DELETE * FROM VELABSORCAOVARIAVEL"}))},
            {2.54, 2.5399999,
             statements({"ALTER TABLE NOSGRUPOABSORCAO DROP COLUMN NGACOEFICIENTE",
                         "ALTER TABLE NOSGRUPOABSORCAO ADD COLUMN NGACOEFICIENTE DOUBLE NOT NULL"})},
            {2.55, 2.5499999,
             statements({"UPDATE MODELOHIDRODINAMICO SET MDHTIPOABSORCAO='1' WHERE MDHTIPOABSORCAO IS NULL"})},
            {2.6, 2.599999,
             statements({"UPDATE NOMECONSTANTEMARE SET NCMNOME='mu2' WHERE NCMNUMERO=34",
                         "UPDATE NOMECONSTANTEMARE SET NCMNOME='nu2' WHERE NCMNUMERO=38"})},
            {2.7, 2.699999},
            {2.8, 2.79999,
             additionsThen(
                 2.8, statements({"UPDATE CONCENTRACAOFRONTTERRA SET CFTTIPOCONC='S' WHERE CFTTIPOCONC IS NULL"}))},
            // The source intervals of the transport model are one block whose failure is swallowed.
            {2.9, 2.8999, [](UpgradeContext& ctx) { ctx.guarded([&] { addDeclared(ctx, 2.9); }); }},
            {2.95, 2.949999,
             statements({"UPDATE MODELOLAGRANGEANO SET MTLCONCPORFONTE='0' WHERE MTLCONCPORFONTE IS NULL"})},
            {3.0, 2.99999,
             additionsThen(3.0,
                           statements({"UPDATE GRUPOABSORCAO SET GABTIPOABSORCAO='1' WHERE GABTIPOABSORCAO IS NULL",
                                       "ALTER TABLE MODELOHIDRODINAMICO DROP COLUMN MDHTIPOABSORCAO"}))},
            {4.0, 3.99999},
            {4.1, 4.09999},
            {4.2, 4.199999,
             statements({"ALTER TABLE MODELOLAGRANGEANO ADD COLUMN MTLTRANSPCONDICIONADO CHAR(1)",
                         "UPDATE MODELOLAGRANGEANO SET MTLTRANSPCONDICIONADO='0'",
                         "ALTER TABLE MODELOLAGRANGEANO ADD COLUMN MTLTIPOCONDICIONAMENTO CHAR(1)",
                         "UPDATE MODELOLAGRANGEANO SET MTLTIPOCONDICIONAMENTO='1'",
                         "ALTER TABLE MODELOLAGRANGEANO ADD COLUMN MTLCICLOONDA CHAR(1)",
                         "UPDATE MODELOLAGRANGEANO SET MTLCICLOONDA='F'"})},
            {4.3, 4.299999},
            {4.4, 4.399999},
            {4.41, 4.409999, statements({"UPDATE MODELOHIDRODINAMICO SET MDHTIPODIRVENTO='0'"})},
            {4.42, 4.419999, step4_42},
            {4.5, 4.49999},
            {4.6, 4.599999},
            {4.7, 4.69999, [](UpgradeContext& ctx) { addDeclared(ctx, 4.6); }},
            {4.8, 4.79999},
        });
    // Some steps here also run when the version equals the threshold, which is what LessOrEqual
    // asks for. Step 6.8 passes nullptr as its body only to reach that argument. For step 6.4 the
    // body has to write the version itself.
    addSteps(
        *table.group(QStringLiteral("5.0-7.0")),
        {
            {5.0, 4.999999},
            {5.1, 5.09999},
            {5.4, 5.39999, step5_4},
            {5.5, 5.499999, step5_5},
            {6.1, 6.099999},
            {6.2, 6.19999},
            {6.3, 6.299999},
            {6.4, 6.39999, tideConstituentsStep, StepComparison::LessOrEqual, VersionWrite::ByBody},
            {6.45, 6.40999, tideFrequenciesStep, StepComparison::LessOrEqual},
            {6.5, 6.499999, addFoeBounds},
            {6.6, 6.599999},
            {6.8, 6.799999, nullptr, StepComparison::LessOrEqual},
            {6.9, 6.89999,
             thenAdditions(6.9,
                           [](UpgradeContext& ctx) {
                               // The guard allows for a base without this table. thenAdditions()
                               // runs the drop before the additions of 6.9, the reverse of
                               // additionsThen().
                               ctx.guarded([&] { ctx.execute(QStringLiteral("DROP TABLE RESULTADO_ANALISEMARE")); });
                           }),
             StepComparison::LessOrEqual},
            {7.0, 6.9999, step7_0},
        });
    // In step 8.0 a source is kept only if a transport model exists with both the same MT2ID and
    // the same MALID; a match on one of the two is not enough.
    addSteps(*table.group(QStringLiteral("7.2-8.9")),
             {
                 {7.2, 7.199999, additionsThen(7.2, step7_2)},
                 {7.3, 7.299999},
                 {7.6, 7.599999},
                 {7.65, 7.6499999, renumberConstituentsStep},
                 {7.8, 7.799999, step7_8},
                 {7.9, 7.89999, step7_9},
                 {8.0, 7.99999,
                  statements({"DELETE FROM FONTEBRISOL WHERE NOT EXISTS (SELECT 1 FROM MODELOTRANSPORTE2DH M "
                              "WHERE M.MALID=FONTEBRISOL.MALID AND M.MT2ID=FONTEBRISOL.MT2ID)"})},
                 {8.1, 8.09999},
                 {8.2, 8.199999},
                 {8.3, 8.299999,
                  [](UpgradeContext& ctx) {
                      addDeclared(ctx, 8.3);
                      // This step is registered with VersionWrite::ByBody, so the body records 8.3
                      // itself. The write comes after the additions: if they throw, the version is
                      // not advanced.
                      ctx.writeVersion(8.3);
                  },
                  StepComparison::Less, VersionWrite::ByBody},
                 {8.5, 8.499999},
                 {8.6, 8.59999, step8_6},
                 {8.8, 8.799999},
                 {8.9, 8.89999, step8_9},
             });
    // Versions are compared as decimal numbers, so 9.98, 9.99, 9.9912, 9.992 and 9.993 all come
    // before 10.0, and the thresholds carry enough digits to lie between them. Some steps build on
    // earlier ones: the general salinity and temperature settings of 9.2 must be there before 9.9
    // and 9.95 fill in what is still null.
    addSteps(
        *table.group(QStringLiteral("9.0-12.2")),
        {
            {9.0, 8.999999,
             additionsThen(9.0, [](UpgradeContext& ctx) { insertVocabulary(ctx, QStringLiteral("TPINTERPOLACAO")); })},
            {9.2, 9.19999,
             additionsThen(
                 9.2,
                 statements({"UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCSALINIDADE='0', MT2TIPOCALCTEMPERATURA='0'",
                             "UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCSALINIDADE='1' WHERE (MT2TIPOMODELO='1') OR "
                             "(MT2TIPOMODELO='5') OR (MT2TIPOMODELO='4')",
                             "UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCTEMPERATURA='1' WHERE (MT2TIPOMODELO='4') OR "
                             "(MT2TIPOMODELO='5') OR (MT2TIPOMODELO='1') OR (MT2TIPOMODELO='6')"}))},
            {9.4, 9.399999},
            {9.5, 9.49999},
            {9.7, 9.69999},
            {9.9, 9.89999,
             statements({"UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCTEMPERATURA='1' WHERE MT2TIPOMODELO='5' OR "
                         "MT2TIPOMODELO='1'",
                         "UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCTEMPERATURA='1' WHERE MT2TIPOMODELO='6' AND "
                         "MT2TIPOCALCTEMPERATURA IS NULL",
                         "UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCSALINIDADE='0' WHERE MT2TIPOMODELO='6' AND "
                         "MT2TIPOCALCSALINIDADE IS NULL",
                         "UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCTEMPERATURA='0' WHERE MT2TIPOMODELO='4' AND "
                         "MT2TIPOCALCTEMPERATURA IS NULL"})},
            {9.92, 9.91999},
            {9.95, 9.94999,
             statements(
                 {"UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCSALINIDADE='1' WHERE (MT2TIPOMODELO='1' OR "
                  "MT2TIPOMODELO='5' OR MT2TIPOMODELO='4') AND MT2TIPOCALCSALINIDADE IS NULL",
                  "UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCTEMPERATURA='1' WHERE (MT2TIPOMODELO='4' OR "
                  "MT2TIPOMODELO='5' OR MT2TIPOMODELO='1' OR MT2TIPOMODELO='6') AND MT2TIPOCALCTEMPERATURA IS NULL"})},
            {9.97, 9.96999},
            {9.98, 9.979999, step9_98},
            {9.99, 9.989999},
            {9.9912, 9.990999, step9_9912},
            {9.992, 9.991999},
            {9.993, 9.992999, step9_993},
            {10.0, 9.9999,
             additionsThen(10.0,
                           [](UpgradeContext& ctx) {
                               // The codes are two letters here, while the numbers beside them
                               // start again at 1 for each of the two types.
                               insertVocabularyRows(ctx, QStringLiteral("TIPODISTEFLUENTE"),
                                                    {{"PE", 1, "Permanente"}, {"VA", 2, "Variável"}});
                               insertVocabularyRows(ctx, QStringLiteral("TIPOCONTAMINANTE"),
                                                    {{"EC", 1, "E.Coli"}, {"ET", 2, "Enterococos"}});
                           })},
            {10.1, 10.08},
            {10.2, 10.18, step10_2},
            {10.3, 10.28},
            {10.4, 10.38},
            {10.5, 10.4999},
            {10.6, 10.5999,
             statements(
                 {"UPDATE MODELOLAGRANGEANO SET MTLTIPOCOBNEBULOSA='1' WHERE MTLTIPOCOBNEBULOSA IS NULL",
                  "UPDATE MODELOLAGRANGEANO SET MTLTIPOTEMPPTOORVALHO='1' WHERE MTLTIPOTEMPPTOORVALHO IS NULL"})},
            {10.7, 10.69999,
             statements({"UPDATE MODELOTRANSPORTE2DH SET MT2DXX=0.0 WHERE MT2DXX IS NULL",
                         "UPDATE MODELOTRANSPORTE2DH SET MT2DXY=0.0 WHERE MT2DXY IS NULL",
                         "UPDATE MODELOTRANSPORTE2DH SET MT2DYY=0.0 WHERE MT2DYY IS NULL"})},
            {10.8, 10.79999,
             additionsThen(
                 10.8,
                 statements({"UPDATE MODELOTRANSPORTE2DH SET MT2COMCONDINTERNACLOROFILA=MT2COMCONDINTERNABIOMASSA",
                             "UPDATE MODELOTRANSPORTE2DH SET MT2MODODEFLUXOCLOROFILA=MT2MODODEFLUXOBIOMASSA"}))},
            {10.9, 10.89999,
             statements({"UPDATE MODELOTRANSPORTE2DH SET MT2TIPODAFONTEZOOPLANCTON='P', MT2TIPODAFONTECLOROFILA='P', "
                         "MT2COMCONDINTERNAZOOPLANCTON='0', MT2COMCONDINTERNACLOROFILA='0'"})},
            {11.0, 10.9999, step11_0},
            {11.1, 11.0999,
             additionsThen(11.1, statements({"UPDATE EMISSARIO SET EMIQTDDIFUSORES=EMINUMEROORIF",
                                             "ALTER TABLE EMISSARIO DROP COLUMN EMINUMEROORIF"}))},
            {11.2, 11.1999},
            {11.3, 11.2999},
            {11.4, 11.3999},
            {11.5, 11.4999,
             additionsThen(11.5,
                           [](UpgradeContext& ctx) {
                               // The numbers of this list start at 0, for 'S', while the other
                               // lists written out in these steps start at 1.
                               insertVocabularyRows(
                                   ctx, QStringLiteral("TPPORTABASCUALNTE"),
                                   {{"S", 0, "Ausente"}, {"A", 1, "Para o Lado A"}, {"B", 2, "Para o Lado B"}});
                           })},
            {11.6, 11.5999, step11_6},
            {11.7, 11.6999, statements({"ALTER TABLE FONTEDRIFTAN DROP COLUMN FONTIPOPROFFONTE"})},
            {11.8, 11.7999},
            {11.9, 11.8999, toleranceOf("FONTEDRIFTAN", "FONTOLERANCIA", 11.9)},
            {12.1, 12.0009, toleranceOf("REGIAODRIFTAN", "REGTOLERANCIA", 12.1)},
            {12.2, 12.1009},
        });
}

} // namespace corvane::schema
