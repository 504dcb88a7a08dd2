// The upgrade steps 36.0 to 39.9: reaeration and sediment of the transport
// and Lagrangian models, the 1D transport coupling, the code table in two
// languages, the stored query of the 1D water-quality models, and the
// internal-condition and 1D open-boundary vocabularies.
#include "MigrationSteps.h"

#include "SchemaAtVersion.h"
#include "SchemaEdit.h"
#include "SqliteDdl.h"
#include "StepKit.h"

namespace corvane::schema {

using namespace steps;

namespace {

// 37.1: the 1D connections' keys again, the water density of the 1D meshes.
void step37_1(UpgradeContext& ctx)
{
    for (const char* k : {"CONECMALHA1D", "CONNECSETOR1D"}) {
        dropKey(ctx, QStringLiteral("CONECSECAO1D"), QString::fromLatin1(k));
        addDeclaredKey(ctx, QStringLiteral("CONECSECAO1D"), QString::fromLatin1(k));
    }
    addDeclaredColumns(ctx, QStringLiteral("MALHA1D"), 37.1);
}

// 37.2: the wave model's start date, 1 July 2000 without time of day.
void step37_2(UpgradeContext& ctx)
{
    addDeclaredColumn(ctx, QStringLiteral("MODGERACAOONDA"), QStringLiteral("MGODATAINICIALMODELO"));
    bound(ctx, QStringLiteral("UPDATE MODGERACAOONDA SET MGODATAINICIALMODELO = :D WHERE MGODATAINICIALMODELO IS NULL"),
          {QStringLiteral("2000-07-01 00:00:00")});
    ctx.execute(QStringLiteral("UPDATE MODGERACAOONDA SET MGODATAINICIALMODELO = INT(MGODATAINICIALMODELO)"));
}

// The English rows that the later steps 39.5, 39.7 and 43.7 write with their
// vocabularies.
const QStringList& laterVocabularies()
{
    static const QStringList v{QStringLiteral("TPCONDINT"), QStringLiteral("TPDISTFA1D"), QStringLiteral("TPTODOS"),
                               QStringLiteral("TPSAL"),     QStringLiteral("TPSAL_TEMP"), QStringLiteral("TPNIT_BIO"),
                               QStringLiteral("TPOD_DBO"),  QStringLiteral("TPTEMP"),     QStringLiteral("TPOD_COD"),
                               QStringLiteral("TPFLUXO"),   QStringLiteral("TPFOSFORO"),  QStringLiteral("TPFOS_NIT")};
    return v;
}

// 38.5: every code row becomes Portuguese under the key (type, code,
// language), then the English rows. The rebuild is one unit: a failure
// leaves the table as it was, with its rows and the version.
void step38_5(UpgradeContext& ctx)
{
    ctx.guarded([&] {
        atomically(ctx, [&] {
            ctx.execute(QStringLiteral("UPDATE CODIGOSINTERNOS SET CILINGUAGEM='P'"));
            const Table t = tableAtVersion(*ctx.schema().table(QStringLiteral("CODIGOSINTERNOS")), 38.5);
            SchemaEdit(ctx.connection())
                .rebuild(QStringLiteral("CODIGOSINTERNOS"), parseCreateTable(createTableStatement(t, {})));
        });
    });
    ctx.execute(QStringLiteral("DELETE FROM CODIGOSINTERNOS WHERE CILINGUAGEM='I'"));
    insertDeclaredRows(ctx, QStringLiteral("CODIGOSINTERNOS"), [](const QStringList& cols, const CsvRecord& r) {
        const qsizetype type = cols.indexOf(QStringLiteral("CITIPO"));
        const qsizetype language = cols.indexOf(QStringLiteral("CILINGUAGEM"));
        return r[size_t(language)].value_or(QString()) == QLatin1String("I") &&
               !laterVocabularies().contains(r[size_t(type)].value_or(QString()));
    });
    ctx.execute(QStringLiteral("DELETE FROM CONDFRONTEIRASORVEL  WHERE MT1ID NOT IN (SELECT MT1ID FROM FRONTEIRA1D)"));
    addDeclared(ctx, 38.5);
}

// 38.9: stored query 9, the 1D water-quality models, as the template has it.
void step38_9(UpgradeContext& ctx)
{
    const QStringList nine{QStringLiteral("9")};
    const auto ofNine = rowsWith(QStringLiteral("CONSULTAID"), nine);
    insertDeclaredRows(ctx, QStringLiteral("CT_CONSULTAS"), ofNine);
    insertDeclaredRows(ctx, QStringLiteral("CT_PARAMS"), ofNine);
    insertDeclaredRows(ctx, QStringLiteral("CT_CAMPOS"), ofNine);
}

// A vocabulary replaced by the template's rows in both languages.
Body replaceVocabulary(const char* type)
{
    const QString t = QString::fromLatin1(type);
    return [t](UpgradeContext& ctx) {
        bound(ctx, QStringLiteral("DELETE FROM CODIGOSINTERNOS WHERE CITIPO=:T"), {t});
        insertVocabulary(ctx, t, QStringLiteral("P"));
        insertVocabulary(ctx, t, QStringLiteral("I"));
    };
}

} // namespace

void addSteps36_0To39_9(StepTable& table)
{
    addSteps(
        *table.group(QStringLiteral("24.1-43.9")),
        {
            {36.0, 35.9009,
             [](UpgradeContext& ctx) {
                 ctx.guarded([&] {
                     addDeclaredColumn(ctx, QStringLiteral("MODELOTRANSPORTE2DH"),
                                       QStringLiteral("MT2CALIBRATAXAREAERACAO"));
                 });
                 ctx.execute(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2CALIBRATAXAREAERACAO=1.0"));
             }},
            {36.1, 36.00009,
             [](UpgradeContext& ctx) {
                 guardedRun(ctx, {"DROP TABLE ACOPLAMENTOMT1D"});
                 addDeclared(ctx, 36.1);
             }},
            {36.2, 36.1009},
            {36.3, 36.2009},
            {36.4, 36.3009},
            {36.7, 36.6009},
            {36.8, 36.7009},
            {36.9, 36.8009},
            {37.0, 36.9009},
            {37.1, 37.00009, step37_1},
            {37.2, 37.10009, step37_2},
            {37.3, 37.2009},
            {37.4, 37.3009, statements({"ALTER TABLE MODELOLAGRANGEANO DROP COLUMN MTLDIAMETROMEDIOSEDIMENTO"})},
            {38.0, 37.9009},
            {38.1, 38.0009},
            {38.2, 38.1009,
             thenAdditions(38.2,
                           statements({"ALTER TABLE MODTRANSP1D DROP COLUMN MT1COEFTEMPREAERACAO, MT1TEMPERATURA, "
                                       "MT1COEFTEMPDESOXIGENACAO, MT1SALINIDADEAGUA"}))},
            {38.3, 38.2009},
            {38.4, 38.3009},
            {38.5, 38.4009, step38_5},
            {38.6, 38.509, statements({"UPDATE CODIGOSINTERNOS SET CICODIGO=TRIM(CICODIGO)"})},
            {38.7, 38.609},
            {38.9, 38.809, step38_9},
            {39.1, 39.009, statements({"DELETE FROM NOSRECIRCULACAO WHERE NRETIPOSUBSTANCIA='  ' "})},
            {39.5, 39.409,
             [](UpgradeContext& ctx) {
                 replaceVocabulary("TPCONDINT")(ctx);
                 run(ctx, {"ALTER TABLE SOLEIRAMH DROP COLUMN SOLDIFNIVELMIN",
                           "ALTER TABLE DUTOMH DROP COLUMN DUTDIFNIVELMIN"});
                 addDeclared(ctx, 39.5);
             }},
            {39.6, 39.509},
            {39.7, 39.609,
             [](UpgradeContext& ctx) {
                 replaceVocabulary("TPDISTFA1D")(ctx);
                 addDeclared(ctx, 39.7);
             }},
            {39.8, 39.709},
            {39.9, 39.809,
             statements({"UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCSALINIDADE='1' WHERE MT2TIPOCALCSALINIDADE IS NULL",
                         "UPDATE MODELOTRANSPORTE2DH SET MT2TIPOCALCTEMPERATURA='0' WHERE MT2TIPOCALCTEMPERATURA IS "
                         "NULL"})},
        });
}

} // namespace corvane::schema
