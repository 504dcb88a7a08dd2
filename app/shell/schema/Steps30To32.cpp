// The upgrade steps 30.1 to 32.5: the 1D coupling, the internal conditions
// of the hydrodynamic model by value kind, the open-boundary segments, the
// element counts as integers, the drop of the older 1D layout, and the
// sediment and title changes before the wind conversion.
#include "MigrationSteps.h"

#include "SchemaAtVersion.h"
#include "SchemaEdit.h"
#include "SqliteDdl.h"
#include "StepKit.h"

namespace corvane::schema {

using namespace steps;

namespace {

// Creates the declared table as it stood at `version` under another name,
// without its keys (a work table).
void createWorkTable(UpgradeContext& ctx, const QString& declared, const QString& work, double version)
{
    Table t = tableAtVersion(*ctx.schema().table(declared), version);
    t.name = work;
    t.foreignKeys.clear();
    t.indexes.clear();
    ctx.connection().executeNative(createTableStatement(t, {}));
}

// Copies the rows of `from` into `to` by the column names both have; the
// value kind `CIHTIPOVALOR` is 0 where `from` lacks it.
void copyWithValueKind(UpgradeContext& ctx, const QString& from, const QString& to)
{
    SchemaEdit edit(ctx.connection());
    const QStringList source = edit.columns(from);
    QStringList names;
    QStringList values;
    for (const QString& c : edit.columns(to)) {
        if (source.contains(c, Qt::CaseInsensitive)) {
            names << quoteIdentifier(c);
            values << quoteIdentifier(c);
        } else if (c.compare(QStringLiteral("CIHTIPOVALOR"), Qt::CaseInsensitive) == 0) {
            names << quoteIdentifier(c);
            values << QStringLiteral("0");
        }
    }
    ctx.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                    .arg(quoteIdentifier(to), names.join(u','), values.join(u','), quoteIdentifier(from)));
}

const char* const kInternal = "CONDICAOINTERNAMH";
const char* const kInternalSeries = "CONDINTERNAMHVARTEMPO";

// 31.4: the internal conditions get their value kind; the rows wait in the
// work tables until step 31.6.
void step31_4(UpgradeContext& ctx)
{
    const QString internal = QString::fromLatin1(kInternal);
    const QString series = QString::fromLatin1(kInternalSeries);
    addDeclaredColumn(ctx, QStringLiteral("MODELOHIDRODINAMICO"), QStringLiteral("MDHCOMCONDINTERNAVELOCIDADE"));
    ctx.execute(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHCOMCONDINTERNAVELOCIDADE=0"));
    createWorkTable(ctx, series, series + u'2', 31.4);
    createWorkTable(ctx, internal, internal + u'2', 31.4);
    ctx.guarded([&] {
        copyWithValueKind(ctx, internal, internal + u'2');
        copyWithValueKind(ctx, series, series + u'2');
    });
    ctx.guarded([&] {
        ctx.execute(QStringLiteral("DROP TABLE ") + series);
        ctx.execute(QStringLiteral("DROP TABLE ") + internal);
    });
    ctx.guarded([&] {
        addDeclaredColumn(ctx, QStringLiteral("MODELOHIDRODINAMICO"), QStringLiteral("MDHCOMCONDINTERNA"));
        ctx.execute(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHCOMCONDINTERNA=0"));
    });
    createDeclaredTable(ctx, internal, 31.4);
    createDeclaredTable(ctx, series, 31.4);
}

// 31.5: open-boundary segments with their calibration factor, the
// viscosities per element in a table of their own.
void step31_5(UpgradeContext& ctx)
{
    const QString factor = QStringLiteral("SFAFATORCALIBRACAOGNMD");
    ctx.guarded([&] {
        Table segments = tableAtVersion(*ctx.schema().table(QStringLiteral("SEGMENTOFRONTABERTA")), 31.5);
        std::erase_if(segments.columns, [&](const Column& c) { return c.name == factor; });
        std::erase_if(segments.foreignKeys,
                      [](const ForeignKey& k) { return k.name == QLatin1String("FK_KELVRADOSEGMENTOFA"); });
        ctx.connection().executeNative(createTableStatement(segments, {}));
        createDeclaredTable(ctx, QStringLiteral("SERIEGERADORNMD"), 31.5);
    });
    guardedRun(ctx, {"DROP INDEX MDHTITULORODADAMH ON MODELOHIDRODINAMICO"});
    ctx.guarded(
        [&] { addDeclaredKey(ctx, QStringLiteral("SEGMENTOFRONTABERTA"), QStringLiteral("FK_KELVRADOSEGMENTOFA")); });
    ctx.guarded([&] {
        addDeclaredColumn(ctx, QStringLiteral("SEGMENTOFRONTABERTA"), factor);
        for (const QVariantList& m :
             rowsOf(ctx, QStringLiteral("SELECT MDHFATORCALIBRACAOGNMD,MDHID FROM MODELOHIDRODINAMICO")))
            bound(ctx, QStringLiteral("UPDATE SEGMENTOFRONTABERTA SET SFAFATORCALIBRACAOGNMD=:F WHERE MDHID=:M "),
                  {m.value(0), m.value(1)});
        ctx.execute(QStringLiteral("ALTER TABLE MODELOHIDRODINAMICO DROP COLUMN MDHFATORCALIBRACAOGNMD"));
    });
    ctx.guarded([&] { createDeclaredTable(ctx, QStringLiteral("VISCOSIDADEMH"), 31.5); });
    ctx.execute(
        QStringLiteral("INSERT INTO VISCOSIDADEMH (MDHID,MALID,ELENUMERO,VISVISCOSIDADE) SELECT "
                       "MDHID,MALID,ELENUMERO,VEVVISCOSIDADE FROM VENTOEVISCOSIDADE WHERE VEVVISCOSIDADE>0 "));
}

// 31.6: the internal conditions back from the work tables.
void step31_6(UpgradeContext& ctx)
{
    const QString internal = QString::fromLatin1(kInternal);
    const QString series = QString::fromLatin1(kInternalSeries);
    ctx.guarded([&] {
        copyWithValueKind(ctx, internal + u'2', internal);
        copyWithValueKind(ctx, series + u'2', series);
        ctx.execute(QStringLiteral("DROP TABLE ") + series + u'2');
        ctx.execute(QStringLiteral("DROP TABLE ") + internal + u'2');
    });
    addDeclared(ctx, 31.6);
}

// 31.7: the element counts of the meshes as integers; the work columns stay.
void step31_7(UpgradeContext& ctx)
{
    for (const char* c : {"MALNUMELEMENTOS", "MALNUMELEMTRIAN", "MALNUMELEMQUAD"}) {
        const QString column = QString::fromLatin1(c);
        const QString work = column + u'1';
        ctx.execute(QStringLiteral("ALTER TABLE MALHA ADD COLUMN %1 INTEGER").arg(work));
        ctx.execute(QStringLiteral("UPDATE MALHA SET %1=%2").arg(work, column));
        ctx.execute(QStringLiteral("ALTER TABLE MALHA DROP COLUMN %1").arg(column));
        ctx.execute(QStringLiteral("ALTER TABLE MALHA ADD COLUMN %1 INTEGER").arg(column));
        ctx.execute(QStringLiteral("UPDATE MALHA SET %1=%2").arg(column, work));
    }
}

// After 31.7: the tables of the older 1D layout go. A base that has them
// drops them and stands at 12.4, from which the later steps of the same pass
// go on; a base without them stays at 31.8 with its 1D tables.
void dropOlder1DLayout(UpgradeContext& ctx)
{
    try {
        run(ctx, {"DROP TABLE CONECSECAOPRADUN", "DROP TABLE PERFILSECAOPRADUN", "DROP TABLE SECAOPRADUN",
                  "DROP TABLE SETOR"});
        guardedRun(ctx, {"DROP TABLE MALHA1D"});
        run(ctx, {"DROP TABLE ACOPLAMENTO1D", "DROP TABLE PERFILSECAO1D"});
        ctx.writeVersion(12.4);
    } catch (const std::exception&) {
        ctx.writeVersion(31.8);
    }
}

// 32.4: title columns widened to 160 characters.
void step32_4(UpgradeContext& ctx)
{
    const std::pair<const char*, const char*> titles[] = {
        {"MALHA", "MALNOME"},
        {"MODELOHIDRODINAMICO", "MDHTITULORODADAMH"},
        {"REFDIF", "RDFTITULO"},
        {"ANALISEMARE", "ANMNOMEESTACAO"},
        {"MODELOTRANSPORTE2DH", "MT2TITULO"},
        {"MODELOLAGRANGEANO", "MTLTITULO"},
        {"MODELOSEDIMENTO", "MSDTITULO"},
        {"MODGERACAOONDA", "MGOTITULO"},
        {"MALHA1D", "M1DTITULO"},
        {"KELVRA1D", "MH1TITULO"},
    };
    for (const auto& [table, column] : titles)
        ctx.execute(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 VARCHAR(160)")
                        .arg(QString::fromLatin1(table), QString::fromLatin1(column)));
}

} // namespace

void addSteps30_1To32_5(StepTable& table)
{
    addSteps(*table.group(QStringLiteral("24.1-43.9")),
             {
                 {30.1, 30.0009,
                  [](UpgradeContext& ctx) {
                      guardedRun(ctx, {"DROP TABLE ACOPLASECOES"});
                      addDeclared(ctx, 30.1);
                  }},
                 {30.4, 30.3009,
                  thenAdditions(30.4, statements({"ALTER TABLE SECAO1D DROP COLUMN SE1LIMAREAHIDMD, SE1LIMAREAHIDME, "
                                                  "SE1PROFAREAHIDMD, SE1PROFAREAHIDME"}))},
                 {30.9, 30.80009},
                 {31.0, 30.90009},
                 {31.4, 31.30009, step31_4},
                 {31.5, 31.40009, step31_5},
                 {31.6, 31.50009, step31_6},
                 {31.7, 31.60009, step31_7},
                 // The version the block writes when the older layout is not there.
                 {31.8, 31.70009, dropOlder1DLayout, StepComparison::Less, VersionWrite::ByBody},
                 {32.0, 31.90009},
                 {32.1, 32.00009,
                  statements({"UPDATE NOMECONSTANTEMARE SET NCMFREQUENCIA=1.64240775, NCMTIPO='1', NCMDODSON1=0, "
                              "NCMDODSON2=3, NCMDODSON3=0, NCMDODSON4=-1, NCMDODSON5=0, NCMDODSON6=0, "
                              "NCMCORRECAOFASE=0, NCMRAYLEIGHPAR=4 WHERE NCMNUMERO=6"})},
                 {32.3, 32.2009,
                  statements({"UPDATE CODIGOSINTERNOS SET CIDESCRICAO='Confluente de Efluentes' WHERE "
                              "(CITIPO='TIPOSECAO1D' AND CISEQ=3) ",
                              "UPDATE CODIGOSINTERNOS SET CIDESCRICAO='Afluentes de Entroncamento' WHERE "
                              "(CITIPO='TIPOSECAO1D' AND CISEQ=4) ",
                              "UPDATE CODIGOSINTERNOS SET CIDESCRICAO='Confluente de Afluentes' WHERE "
                              "(CITIPO='TIPOSECAO1D' AND CISEQ=5) ",
                              "UPDATE CODIGOSINTERNOS SET CIDESCRICAO='Efluentes de Entroncamento' WHERE "
                              "(CITIPO='TIPOSECAO1D' AND CISEQ=7) "})},
                 {32.4, 32.3009, step32_4},
                 {32.42, 32.4109},
                 {32.43, 32.4209},
                 {32.46, 32.4509, statements({"UPDATE MODELOHIDRODINAMICO SET MDHPARAMETROCW=1.0"})},
                 {32.5, 32.4809, statements({"DROP TABLE VENTOVARIAVELTEMPOESPACO", "DROP TABLE VENTOEVISCOSIDADE"})},
             });
}

} // namespace corvane::schema
