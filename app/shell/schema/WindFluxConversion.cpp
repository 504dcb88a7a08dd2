// Step 32.6: the wind, evaporation, precipitation and infiltration inputs of
// the hydrodynamic and wave-generation models move from their own columns
// and tables into the shared wind tables (VENTO and its stations and series)
// and flux tables (FLUXOSPORAREA and its stations and series).
#include "MigrationSteps.h"

#include "SchemaAtVersion.h"
#include "SchemaEdit.h"
#include "SqliteDdl.h"
#include "StepKit.h"

namespace corvane::schema {

using namespace steps;

namespace {

// Wind, flux and infiltration modes 14 and 24 give values at specific nodes.
bool nodeSpecific(const QVariant& mode)
{
    // A null mode converts to 0 and so counts as general.
    const int m = mode.toInt();
    return m == 14 || m == 24;
}

// The new tables of the step: created as declared, the wind-station key and
// the node index of ESTACAOVENTONOESP left to the end of the wind part.
void createTables(UpgradeContext& ctx, std::initializer_list<const char*> names)
{
    // Collects the tables first and applies them in one go. The names must be declared in the
    // schema, because the result of the lookup is dereferenced directly.
    StepAdditions a;
    for (const char* n : names) {
        Table t = tableAtVersion(*ctx.schema().table(QString::fromLatin1(n)), 32.6);
        if (t.name == QLatin1String("ESTACAOVENTONOESP")) {
            // The changes are made to a local copy, so the declared schema keeps the index and the
            // key, and windCleanUp can add them once the rows are in. Keys to tables other than
            // VENTO stay and are created with the table.
            t.indexes.clear();
            std::erase_if(t.foreignKeys, [](const ForeignKey& k) { return k.references == QLatin1String("VENTO"); });
        }
        a.tables.push_back(t);
    }
    SchemaEdit edit(ctx.connection());
    applyAdditions(edit, a, sharedIndexNames(ctx.schema()));
}

// %1 is the column that ties the wind to its model, MDHID or MGOID, and :MODEL takes that model's
// id. The value list in insertWind follows the order of these markers.
const char* const kVentoInsert =
    "INSERT INTO VENTO (VENID,VENTIPODIRECAOGERAL,VENINTTEMPOGERAL,VENTIPODISTESPECIFICO,VENTIPODISTGERAL,"
    "VENDISTMINIMA,%1,VENTIPODIRECAOESPECIFICO,VENPOTENCIA,VENINTENSIDADE,VENANGULO,VENPARAMETROCWGERAL,"
    "VENPARAMETROCWESPECIFICO) VALUES (:VENID,:VENTIPODIRECAOGERAL,:VENINTTEMPOGERAL,:VENTIPODISTESPECIFICO,"
    ":VENTIPODISTGERAL,:VENDISTMINIMA,:MODEL,:VENTIPODIRECAOESPECIFICO,:VENPOTENCIA,:VENINTENSIDADE,:VENANGULO,"
    ":VENPARAMETROCWGERAL,:VENPARAMETROCWESPECIFICO)";

// One wind record of a model: its mode decides which distribution is the
// general and which the node-specific one.
struct WindRecord {
    // Filled by position, so a change of order here must be repeated in both functions that build
    // a record. Their SELECT lists use a different order.
    QVariant model, direction, interval, distance, power, intensity, angle, cw, mode;
};

// Writes one VENTO row and returns its new VENID, which callers need to attach stations and
// series. Mode 24 is stored as specific 24 and general 0; mode 2 as specific 0 and general 2, and
// windCleanUp later turns that specific 0 into 14. A null direction becomes 1, and direction and
// cw are written to both their general and specific columns.
long long insertWind(UpgradeContext& ctx, IdCounter& ids, const QString& modelColumn, const WindRecord& w)
{
    const long long id = ids.next();
    const QVariant direction = w.direction.isNull() ? QVariant(1) : w.direction;
    const bool specific = nodeSpecific(w.mode);
    const QVariant specificKind = specific ? w.mode : QVariant(0);
    const QVariant generalKind = specific ? QVariant(0) : w.mode;
    bound(ctx, QString::fromLatin1(kVentoInsert).arg(modelColumn),
          {id, direction, w.interval, specificKind, generalKind, w.distance, w.model, direction, w.power, w.intensity,
           w.angle, w.cw, w.cw});
    return id;
}

// Item 2: the wind of the hydrodynamic models, the series kept aside in AUXCOPIA.
void hydrodynamicWind(UpgradeContext& ctx, IdCounter& ids)
{
    // The rows are fetched as a list before the loop writes anything. The positions in this SELECT
    // are what the r.value() calls below rely on: 2 is the power, 6 the mode, 9 the cw parameter.
    const auto models = rowsOf(
        ctx, QStringLiteral("SELECT MDHID,MDHTITULORODADAMH,MDHPOTENCIA,MDHDISTMINADM,MDHINTERVALOTEMPOVENTO,"
                            "MDHINTENSIDADEVENTO, MDHMODOTIPOVENTO,MDHTIPODIRVENTO,MDHANGULOVENTO,MDHPARAMETROCW FROM "
                            "MODELOHIDRODINAMICO "));
    for (const QVariantList& r : models) {
        const QVariant cw = r.value(9).isNull() ? QVariant() : QVariant(r.value(9).toDouble());
        const WindRecord w{r.value(0), r.value(7), r.value(4), r.value(3), r.value(2),
                           r.value(5), r.value(8), cw,         r.value(6)};
        // The new VENID and the old MDHID, in the order in which :VENID and :MDHID appear in the
        // statements that use the pair.
        const QVariantList ids2{insertWind(ctx, ids, QStringLiteral("MDHID"), w), r.value(0)};
        // The mode decides where the model's stations go: those tied to a node (NONUMERO, MALID)
        // or those with their own coordinates. In both cases a station keeps its EVHID, so its
        // series can be copied under the same id without a lookup table.
        if (nodeSpecific(w.mode)) {
            bound(ctx,
                  QStringLiteral("INSERT INTO ESTACAOVENTONOESP (EVEID,NONUMERO,MALID,EVEANGULO,EVEINTENSIDADE,VENID) "
                                 "SELECT EVHID,NONUMERO,MALID,EVHDIRECAO,EVHINTENSIDADE,:VENID FROM ESTACAOVENTOKELVRA "
                                 "WHERE MDHID=:MDHID"),
                  ids2);
            // The series table is filtered through its stations, whose rows hold the MDHID; the
            // join picks the series of this model.
            bound(
                ctx,
                QStringLiteral("INSERT INTO VENTOVARTEMPONOESP (EVEID, VVEPASSOTEMPO,VVEANGULO,VVEINTENSIDADE) SELECT "
                               "V.EVHID,EVTPASSOTEMPO,EVTDIRECAO,EVTINTENSIDADE FROM ESTACAOVENTOVARTEMPOKELVRA "
                               "V,ESTACAOVENTOKELVRA E WHERE E.MDHID=:MDHID AND V.EVHID=E.EVHID"),
                {r.value(0)});
        } else {
            bound(ctx,
                  QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID,EVHESTACAO,EVHCOORDX,EVHCOORDY,EVHANGULO,"
                                 "EVHINTENSIDADE,VENID) SELECT EVHID,EVHESTACAO,EVHCOORDX,EVHCOORDY,EVHDIRECAO,"
                                 "EVHINTENSIDADE,:VENID FROM ESTACAOVENTOKELVRA WHERE MDHID=:MDHID"),
                  ids2);
            bound(ctx,
                  QStringLiteral("INSERT INTO ESTACAOVENTOVARTEMPO (EVHID, EVTPASSOTEMPO,EVTANGULO,EVTINTENSIDADE) "
                                 "SELECT V.EVHID,EVTPASSOTEMPO,EVTDIRECAO,EVTINTENSIDADE FROM "
                                 "ESTACAOVENTOVARTEMPOKELVRA V,ESTACAOVENTOKELVRA E WHERE E.MDHID=:MDHID AND "
                                 "V.EVHID=E.EVHID"),
                  {r.value(0)});
        }
        bound(ctx, QStringLiteral("UPDATE VENTOVARIAVELNOTEMPO SET VENID = :VENID WHERE MDHID=:MDHID"), ids2);
        // The series is set aside under its new VENID because keyedWindSeries drops and recreates
        // VENTOVARIAVELNOTEMPO.
        bound(ctx,
              QStringLiteral("INSERT INTO AUXCOPIA (VENID,VVTINTENSIDADE,VVTANGULO,VVTPASSOTEMPO) SELECT "
                             ":VENID,VVTINTENSIDADE,VVTANGULO,VVTPASSOTEMPO FROM VENTOVARIAVELNOTEMPO WHERE "
                             "MDHID=:MDHID"),
              ids2);
    }
}

// Item 3: the series under their (wind, time step) key; when two rows of a
// wind share a time step, the steps are numbered 1, 2, 3, ... per wind.
void keyedWindSeries(UpgradeContext& ctx)
{
    // Recreating the table replaces its old layout, keyed to the model, with one keyed by wind and
    // time step. It must run after hydrodynamicWind, since from here on AUXCOPIA holds the only
    // copy of the series.
    run(ctx, {"DROP TABLE VENTOVARIAVELNOTEMPO",
              "CREATE TABLE VENTOVARIAVELNOTEMPO (VENID LONG,VVTPASSOTEMPO LONG, VVTINTENSIDADE DOUBLE, VVTANGULO "
              "DOUBLE, PRIMARY KEY (VENID,VVTPASSOTEMPO))"});
    const char* copy =
        "INSERT INTO VENTOVARIAVELNOTEMPO (VENID,VVTPASSOTEMPO,VVTINTENSIDADE,VVTANGULO) SELECT "
        "VENID,VVTPASSOTEMPO,VVTINTENSIDADE,VVTANGULO FROM AUXCOPIA";
    // The plain copy keeps the original time steps and fails if a pair of VENID and step occurs
    // twice. SQLite undoes a failed INSERT as a whole, so the second copy starts from an empty
    // table. The renumbering covers all winds: if wind 3 has steps 0, 10, 10 they become 1, 2, 3,
    // and a wind 4 with 0, 10 becomes 1, 2 as well.
    if (!ctx.guarded([&] { run(ctx, {copy}); })) {
        // Time steps 1, 2, 3, ... per wind, in the order the rows were read.
        ctx.connection().executeNative(QStringLiteral(
            "UPDATE AUXCOPIA SET VVTPASSOTEMPO = N.n FROM (SELECT rowid AS r, ROW_NUMBER() OVER (PARTITION BY VENID "
            "ORDER BY rowid) AS n FROM AUXCOPIA) AS N WHERE N.r = AUXCOPIA.rowid"));
        guardedRun(ctx, {copy});
    }
    run(ctx, {"DROP TABLE AUXCOPIA", "DELETE FROM CODIGOSINTERNOS WHERE CITIPO='VENTOGERONDA' ",
              "DELETE FROM CODIGOSINTERNOS WHERE CITIPO='VENTO' ",
              "DELETE FROM CODIGOSINTERNOS WHERE CITIPO='VARMET' AND CISEQ>=6"});
}

// Item 4: the wind of the wave-generation models.
void waveWind(UpgradeContext& ctx, IdCounter& ids)
{
    // Here position 1 is the mode, 5 the kind of direction, 6 the angle and 7 the intensity,
    // unlike the list in hydrodynamicWind.
    const auto models =
        rowsOf(ctx, QStringLiteral("SELECT MGOID,MGOTIPOVENTO,MGOPOTENCIA,MGODISTMINADMISSIVEL,MGOINTTEMPOVENTO,"
                                   "MGOTIPODIRVENTO,MGODIRVENTO,MGOVELVENTO FROM MODGERACAOONDA "));
    for (const QVariantList& r : models) {
        // These models have no cw column in the SELECT, so 1.0 is written for both the general and
        // the specific parameter.
        const WindRecord w{r.value(0), r.value(5), r.value(4), r.value(3), r.value(2),
                           r.value(7), r.value(6), 1.0,        r.value(1)};
        // Draws from the same counter as the hydrodynamic winds, so the two groups do not share a
        // VENID.
        const QVariantList ids2{insertWind(ctx, ids, QStringLiteral("MGOID"), w), r.value(0)};
        // Stations are copied for general modes; with modes 14 and 24 just the wind row and its
        // series are written.
        if (!nodeSpecific(w.mode)) {
            bound(ctx,
                  QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID,EVHESTACAO,EVHCOORDX,EVHCOORDY,EVHANGULO,"
                                 "EVHINTENSIDADE,VENID) SELECT EVOID,EVOESTACAO,EVOCOORDX,EVOCOORDY,EVODIRECAO,"
                                 "EVOINTENSIDADE,:VENID FROM ESTACAOVENTOMODGERONDA WHERE MGOID=:MGOID"),
                  ids2);
            bound(ctx,
                  QStringLiteral("INSERT INTO ESTACAOVENTOVARTEMPO (EVHID, EVTPASSOTEMPO,EVTANGULO,EVTINTENSIDADE) "
                                 "SELECT V.EVOID,VVOPASSOTEMPO,VVODIRECAO,VVOINTENSIDADE FROM "
                                 "ESTACAOVENTOVARTEMPOMODGERONDA V,ESTACAOVENTOMODGERONDA E WHERE E.MGOID=:MGOID AND "
                                 "V.EVOID=E.EVOID"),
                  {r.value(0)});
        }
        // Written straight into the table that keyedWindSeries recreated. Run earlier, these rows
        // would be lost when that table is dropped.
        bound(ctx,
              QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO (VVTPASSOTEMPO,VVTANGULO,VVTINTENSIDADE,VENID) SELECT "
                             "VGOTEMPO,VGODIRECAO,VGOVELOCIDADE,:VENID FROM VENTOMODGERONDA WHERE MGOID=:MGOID"),
              ids2);
    }
}

// Item 5: the keys of the new wind tables, the old ones dropped.
void windCleanUp(UpgradeContext& ctx)
{
    // The keys wait until both groups of winds are stored, so rows are not held to them while they
    // are being moved.
    addDeclaredKey(ctx, QStringLiteral("VENTOVARIAVELNOTEMPO"), QStringLiteral("FK_VENTOVARIAVELTEMPO"));
    addDeclaredKey(ctx, QStringLiteral("ESTACAOVENTONOESP"), QStringLiteral("FK_VENTOVARIAVELTEMPONOESP"));
    // Runs after hydrodynamicWind and waveWind, which read the tables and columns dropped here.
    // MDHPARAMETROCW is read too but stays in its table. The unique index allows a node of a mesh
    // one station per wind, and the UPDATE gives general winds the specific kind 14 in place of
    // the 0 from insertWind.
    run(ctx, {"DROP TABLE ESTACAOVENTOVARTEMPOKELVRA", "DROP TABLE ESTACAOVENTOKELVRA",
              "CREATE UNIQUE INDEX IDX_NOUNICO ON ESTACAOVENTONOESP (VENID, NONUMERO, MALID)",
              "UPDATE [VENTO] SET VENTIPODISTESPECIFICO=14 WHERE VENTIPODISTESPECIFICO=0",
              "ALTER TABLE MODELOHIDRODINAMICO DROP COLUMN MDHTIPODIRVENTO, MDHMODOTIPOVENTO, MDHANGULOVENTO, "
              "MDHINTENSIDADEVENTO, MDHINTERVALOTEMPOVENTO, MDHDISTMINADM, MDHPOTENCIA",
              "ALTER TABLE MODGERACAOONDA DROP COLUMN MGOTIPOVENTO, MGOPOTENCIA, MGODISTMINADMISSIVEL, "
              "MGOINTTEMPOVENTO, MGOTIPODIRVENTO, MGODIRVENTO, MGOVELVENTO",
              "DROP TABLE VENTOMODGERONDA", "DROP TABLE ESTACAOVENTOVARTEMPOMODGERONDA",
              "DROP TABLE ESTACAOVENTOMODGERONDA"});
}

// One kind of flux: the model's columns (power, distance, interval, rate,
// mode) and its three tables (stations, station series, series) with their
// columns.
struct FluxKind {
    // Written to FLUTIPO, which tells the kinds apart in the shared table.
    int kind;
    const char* power;
    const char* distance;
    const char* interval;
    const char* rate;
    const char* mode;
    const char* stations; // id, name, x, y, rate
    const char* stationId;
    const char* stationName;
    const char* stationX;
    const char* stationY;
    const char* stationRate;
    const char* stationSeries; // time step, rate
    const char* stationStep;
    const char* stationSeriesRate;
    const char* series; // time step, rate
    const char* seriesStep;
    const char* seriesRate;
};

// The order matters for the result: the kinds take their FLUIDs from one counter in turn, so
// moving an entry changes which flux gets which id.
const FluxKind kFluxKinds[] = {
    {2, "MDHPOTENCIAEVAP", "MDHDISTMINADMEVAP", "MDHINTERVALOTEMPOEVAPORACAO", "MDHVAZAOEVAPORACAO",
     "MDHMODOTIPOEVAPORACAO", "ESTACAOEVAPORACAOMH", "EEVID", "EEVESTACAO", "EEVCOORDX", "EEVCOORDY", "EEVVAZAO",
     "ESTACAOEVAPORACAOVARTEMPOMH", "EETPASSOTEMPO", "EETVAZAO", "EVAPORACAOVARTEMPOMH", "EVTPASSOTEMPO", "EVTVAZAO"},
    {3, "MDHPOTENCIAPRECIP", "MDHDISTMINADMPRECIP", "MDHINTERVALOTEMPOPRECIPITACAO", "MDHTAXAPRECIPITACAO",
     "MDHMODOTIPOPRECIPITACAO", "ESTACAOPRECIPITACAOMH", "EPTID", "EPTESTACAO", "EPTCOORDX", "EPTCOORDY", "EPTTAXA",
     "ESTACAOPRECIPITACAOVARTEMPOMH", "EPVPASSOTEMPO", "EPVTAXA", "PRECIPITACAOVARTEMPOMH", "PVTPASSOTEMPO", "PVTTAXA"},
    {1, "MDHPOTENCIAINFILT", "MDHDISTMINADMINFILT", "MDHINTERVALOTEMPOINFILTRACAO", "MDHTAXAINFILTRACAO",
     "MDHMODOTIPOINFILTRACAO", "ESTACAOINFILTRACAOMH", "EITID", "EITESTACAO", "EITCOORDX", "EITCOORDY", "EITTAXA",
     "ESTACAOINFILTRACAOVARTEMPOMH", "EIVPASSOTEMPO", "EIVTAXA", "INFILTRACAOVARTEMPOMH", "IVTPASSOTEMPO", "IVTTAXA"},
};

// The statement text of a flux kind: %S stations, %I station id, ... of `f`.
QString fluxText(const FluxKind& f, const char* text)
{
    // Longer placeholders must come before those they begin with. If %STATIONS were replaced
    // first, %STATIONSERIES would turn into the station table's name followed by ERIES;
    // %SERIESSTEP and %SERIESRATE stand before %SERIES for the same reason.
    QString s = QString::fromLatin1(text);
    const std::pair<const char*, const char*> names[] = {
        {"%STATIONSERIES", f.stationSeries},
        {"%STATIONS", f.stations},
        {"%ID", f.stationId},
        {"%NAME", f.stationName},
        {"%X", f.stationX},
        {"%Y", f.stationY},
        {"%SRATE", f.stationSeriesRate},
        {"%SSTEP", f.stationStep},
        {"%RATE", f.stationRate},
        {"%SERIESSTEP", f.seriesStep},
        {"%SERIESRATE", f.seriesRate},
        {"%SERIES", f.series},
    };
    // Replaces all occurrences, so for kind 2 the join V.%ID=E.%ID becomes V.EEVID=E.EEVID.
    for (const auto& [key, value] : names)
        s.replace(QLatin1String(key), QLatin1String(value));
    return s;
}

// Item 7: one kind of flux of every hydrodynamic model, then its old columns
// and tables dropped.
void convertFlux(UpgradeContext& ctx, IdCounter& ids, const FluxKind& f)
{
    // The values come back as 0 model, 1 power, 2 distance, 3 interval, 4 rate and 5 mode,
    // whatever the kind.
    const auto models = rowsOf(ctx, QStringLiteral("SELECT MDHID,%1,%2,%3,%4,%5 FROM MODELOHIDRODINAMICO")
                                        .arg(QLatin1String(f.power), QLatin1String(f.distance),
                                             QLatin1String(f.interval), QLatin1String(f.rate), QLatin1String(f.mode)));
    // The kind is put into the text as a number, and the other nine values are bound.
    const QString insert =
        QStringLiteral(
            "INSERT INTO FLUXOSPORAREA (FLUID,FLUINTTEMPOESPECIFICO,FLUINTTEMPOGERAL,"
            "FLUTIPODISTESPECIFICO,FLUTIPODISTGERAL,FLUDISTMINIMA,MDHID,FLUPOTENCIA,FLUTAXA,"
            "FLUTIPO) VALUES (:FLUID,:FLUINTTEMPOESPECIFICO,:FLUINTTEMPOGERAL,"
            ":FLUTIPODISTESPECIFICO,:FLUTIPODISTGERAL,:FLUDISTMINIMA,:MDHID,:FLUPOTENCIA,:FLUTAXA,%1)")
            .arg(f.kind);
    for (const QVariantList& r : models) {
        const QVariant mode = r.value(5);
        const bool specific = nodeSpecific(mode);
        const long long id = ids.next();
        // Mode 24 gives specific 24 and general 0; mode 1 gives specific 14 and general 1. The 14
        // is written at once, with no later correction as for the wind. A null power becomes 2.0,
        // whereas insertWind keeps it null, and the one interval serves both the specific and the
        // general column.
        bound(ctx, insert,
              {id, r.value(3), r.value(3), specific ? mode : QVariant(14), specific ? QVariant(0) : mode, r.value(2),
               r.value(0), r.value(1).isNull() ? QVariant(2.0) : r.value(1), r.value(4)});
        const QVariantList ids2{id, r.value(0)};
        // As with the wind, stations keep their old id under the new FLUID, which lets the series
        // statement reuse that id.
        if (specific) {
            bound(ctx,
                  fluxText(f,
                           "INSERT INTO ESTACAOFLUXOSNOESP (EFEID,NONUMERO,MALID,EFETAXA,FLUID) SELECT "
                           "%ID,NONUMERO,MALID,%RATE,:FLUID FROM %STATIONS WHERE MDHID=:MDHID"),
                  ids2);
            bound(ctx,
                  fluxText(f,
                           "INSERT INTO FLUXOSVARTEMPONOESP (EFEID,FVTPASSOTEMPO,FVTTAXA) SELECT "
                           "V.%ID,%SSTEP,%SRATE FROM %STATIONSERIES V,%STATIONS E WHERE E.MDHID=:MDHID AND "
                           "V.%ID=E.%ID"),
                  {r.value(0)});
        } else {
            bound(ctx,
                  fluxText(f,
                           "INSERT INTO ESTACAODEFLUXOS (EFLID,EFLESTACAO,EFLCOORDX,EFLCOORDY,EFLTAXA,FLUID) "
                           "SELECT %ID,%NAME,%X,%Y,%RATE,:FLUID FROM %STATIONS WHERE MDHID=:MDHID"),
                  ids2);
            bound(ctx,
                  fluxText(f,
                           "INSERT INTO ESTACAOFLUXOVARTEMPO (EFLID,EFTPASSOTEMPO,EFTTAXA) SELECT "
                           "V.%ID,%SSTEP,%SRATE FROM %STATIONSERIES V,%STATIONS E WHERE E.MDHID=:MDHID AND "
                           "V.%ID=E.%ID"),
                  {r.value(0)});
        }
        // The model's own series is copied whatever the mode, and the new FLUID takes the place of
        // MDHID.
        bound(ctx,
              fluxText(f,
                       "INSERT INTO FLUXOVARIAVELNOTEMPO (FVTPASSOTEMPO,FVTTAXA,FLUID) SELECT "
                       "%SERIESSTEP,%SERIESRATE,:FLUID FROM %SERIES WHERE MDHID=:MDHID"),
              ids2);
    }
    // Safe for the kinds still to come, because each entry of kFluxKinds names its own columns and
    // tables. It has to follow the loop, whose statements read from these tables.
    ctx.execute(QStringLiteral("ALTER TABLE MODELOHIDRODINAMICO DROP COLUMN %1, %2, %3, %4, %5")
                    .arg(QLatin1String(f.power), QLatin1String(f.distance), QLatin1String(f.interval),
                         QLatin1String(f.rate), QLatin1String(f.mode)));
    // Series go before the stations they belong to, so a station table is dropped last.
    for (const char* t : {f.series, f.stationSeries, f.stations})
        ctx.execute(QStringLiteral("DROP TABLE ") + QLatin1String(t));
}

} // namespace

// Converts the wind completely before the fluxes. The order of the wind calls is fixed: the
// hydrodynamic series are set aside, the series table is rebuilt, the wave winds are added to it,
// and then the sources are dropped.
void windAndFluxStep(UpgradeContext& ctx)
{
    createTables(ctx, {"VENTO", "ESTACAOVENTO", "ESTACAOVENTOVARTEMPO", "ESTACAOVENTONOESP", "VENTOVARTEMPONOESP"});
    // hydrodynamicWind writes VENID into the old series table, so the column has to be there
    // first.
    ctx.execute(QStringLiteral("ALTER TABLE VENTOVARIAVELNOTEMPO ADD COLUMN VENID LONG"));
    // A working table that lives for this step alone: hydrodynamicWind fills it and
    // keyedWindSeries empties it into the rebuilt table and drops it.
    ctx.execute(
        QStringLiteral("CREATE TABLE AUXCOPIA (VENID LONG,VVTINTENSIDADE DOUBLE,VVTANGULO DOUBLE, "
                       "VVTPASSOTEMPO LONG)"));
    // Created once VENTO exists and passed to both wind functions, so numbering carries on from
    // one to the other.
    IdCounter winds(ctx, QStringLiteral("VENTO"), QStringLiteral("VENID"));
    hydrodynamicWind(ctx, winds);
    keyedWindSeries(ctx);
    waveWind(ctx, winds);
    windCleanUp(ctx);
    createTables(ctx, {"FLUXOSPORAREA", "ESTACAOFLUXOVARTEMPO", "ESTACAODEFLUXOS", "FLUXOVARIAVELNOTEMPO",
                       "ESTACAOFLUXOSNOESP", "FLUXOSVARTEMPONOESP"});
    // One counter for the three kinds, since their rows share FLUXOSPORAREA and its FLUID.
    IdCounter fluxes(ctx, QStringLiteral("FLUXOSPORAREA"), QStringLiteral("FLUID"));
    for (const FluxKind& f : kFluxKinds)
        convertFlux(ctx, fluxes, f);
}

} // namespace corvane::schema
