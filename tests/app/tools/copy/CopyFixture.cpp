/*
 * Fills a SQLite study database with linked test rows and answers small questions about its
 * content. The rows are built once, in a fixed table order, and name only the keys, links and
 * values that matter; on insertion the table's own schema decides what goes into the other
 * columns. Every function that takes a file opens its own connection, so nothing passes between
 * calls except through the database file and the cached rows. Foreign keys are not enforced while
 * writing, so broken links come to light only when the check for them is run. The tables must
 * exist beforehand, because none are created here.
 */
#include "CopyFixture.h"

#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace copytest {

namespace {

// One connection, held for the lifetime of the object. Closing it with a transaction still open
// makes SQLite roll that transaction back, and writeRows relies on this when an insert throws.
struct Db {
    explicit Db(const QString& file)
    {
        // Without the create flag a wrong path is an error and does not leave a new, empty
        // database behind.
        if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.toStdString());
        // The setting belongs to the connection, so it is made on every open. It lets rows name
        // parents that are inserted later: the hydrodynamic model holds kQualidade before
        // MODELOTRANSPORTE2DH is filled.
        exec("PRAGMA foreign_keys=OFF");
    }
    ~Db() { sqlite3_close(db); }
    void exec(const QString& sql)
    {
        char* err = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            // SQLite allocates the message, so it is copied first and then released; it can be
            // null, hence the fallback.
            const std::string e = err ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error(e + " in " + sql.toStdString());
        }
    }
    sqlite3* db = nullptr;
};

// What insertRow needs to know to choose a value for a column the row leaves out.
struct ColumnInfo {
    QString name, type;
    bool reference = false;
    bool required = false; // NOT NULL or part of the key
};

// Reads the schema in two passes: names, types and the required flag first, then the columns that
// refer to other tables. The order of the result is the table's column order.
std::vector<ColumnInfo> columnsOf(sqlite3* db, const QString& table)
{
    std::vector<ColumnInfo> cols;
    sqlite3_stmt* st = nullptr;
    // Result columns 1, 2, 3 and 5 are the name, the type, the NOT NULL flag and the position in
    // the primary key, which is 0 outside the key. Types are put in upper case because insertRow
    // compares them that way.
    sqlite3_prepare_v2(db, ("PRAGMA table_info(\"" + table + "\")").toUtf8().constData(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        cols.push_back({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))),
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))).toUpper(), false,
                        sqlite3_column_int(st, 3) != 0 || sqlite3_column_int(st, 5) != 0});
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, ("PRAGMA foreign_key_list(\"" + table + "\")").toUtf8().constData(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        // Column 3 is the referring column in this table. Its case may differ from the declared
        // name, so the match ignores case.
        const QString from = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        for (ColumnInfo& c : cols)
            if (c.name.compare(from, Qt::CaseInsensitive) == 0)
                c.reference = true;
    }
    sqlite3_finalize(st);
    // SQLite answers table_info for an unknown table with no rows, not with an error, so the empty
    // list is the only sign of a misspelt name.
    if (cols.empty())
        throw std::runtime_error("no table " + table.toStdString());
    return cols;
}

// The null test comes first because a null value can still carry a type. Whatever is neither a
// double nor a string is bound as a 64-bit integer, which covers the int keys of the fixture.
void bind(sqlite3_stmt* st, int i, const QVariant& v)
{
    if (v.isNull())
        sqlite3_bind_null(st, i);
    else if (v.typeId() == QMetaType::Double)
        sqlite3_bind_double(st, i, v.toDouble());
    else if (v.typeId() == QMetaType::QString)
        sqlite3_bind_text(st, i, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    else
        sqlite3_bind_int64(st, i, v.toLongLong());
}

// Inserts one row with a value for every column of the table, so the fixture can stay short and
// still satisfy NOT NULL columns. Throws if the row names an unknown column or SQLite refuses it.
void insertRow(sqlite3* db, const QString& table, const std::vector<ColumnInfo>& cols, const Row& row)
{
    QStringList names, marks;
    std::vector<QVariant> values;
    for (const ColumnInfo& c : cols) {
        QVariant v;
        bool given = false;
        // The loop does not stop at a match, so if a row names a column twice the later value
        // wins.
        for (const auto& [name, value] : row)
            if (c.name.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0) {
                v = value;
                given = true;
            }
        // An omitted optional reference stays NULL, so it points nowhere by accident. Other
        // omitted columns get a filler by type: INTEGER gives 1, REAL gives 1.5 and the rest the
        // text "t". A required reference is filled too, so a row should name its parents itself. A
        // null that was given is kept.
        if (!given && (!c.reference || c.required))
            v = c.type.startsWith("INT") ? QVariant(1) : c.type == "REAL" ? QVariant(1.5) : QVariant(QString("t"));
        names << '"' + c.name + '"';
        marks << "?";
        values.push_back(v);
    }
    // Without this check a misspelt name would go unnoticed, as the real column would quietly
    // receive its filler.
    for (const auto& [name, value] : row) {
        bool known = false;
        for (const ColumnInfo& c : cols)
            known = known || c.name.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0;
        if (!known)
            throw std::runtime_error("no column " + std::string(name) + " in " + table.toStdString());
    }
    const QString sql = "INSERT INTO \"" + table + "\" (" + names.join(',') + ") VALUES (" + marks.join(',') + ")";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    // SQLite numbers its parameters from 1, the vector from 0.
    for (size_t i = 0; i < values.size(); ++i)
        bind(st, static_cast<int>(i + 1), values[i]);
    // An INSERT that succeeds ends with SQLITE_DONE. The statement is released before the result
    // is judged, so the throwing path does not leave it open.
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in " + table.toStdString());
}

// Child rows repeat their parent's number by hand, so a changed id must be changed in every row
// that uses it. The order of the add calls is also the order of copiedTables().
std::vector<TableRows> buildRows()
{
    using V = QVariant;
    // Giving nul is not the same as leaving a column out: nul is stored as NULL, while an omitted
    // column may get a filler.
    const V nul;
    std::vector<TableRows> t;
    auto add = [&](const char* table, std::vector<Row> rows) { t.push_back({table, std::move(rows)}); };

    add("ESTUDO", {{{"ESTID", kEstudo}, {"ESTNOME", QString("Estudo")}}});
    // The mesh: four nodes, two triangles, two boundaries on three nodes.
    add("MALHA", {{{"MALID", kMalha}, {"ESTID", kEstudo}, {"MALNOME", QString("Baía")}}});
    std::vector<Row> nos, cis;
    // Each mesh node also gets a row for CONDICAOINICIAL, so both tables hold four rows.
    for (int n = 1; n <= 4; ++n) {
        nos.push_back({{"MALID", kMalha}, {"NONUMERO", n}});
        cis.push_back({{"MDHID", kHidro}, {"MALID", kMalha}, {"NONUMERO", n}});
    }
    add("NO", nos);
    add("ELEMENTO", {{{"MALID", kMalha}, {"ELENUMERO", 1}}, {{"MALID", kMalha}, {"ELENUMERO", 2}}});
    add("ESTACOESDEMARE", {{{"EDMID", 5}, {"MALID", kMalha}, {"M1DID", nul}}});
    add("CONSTANTEDEMARE", {{{"EDMID", 5}, {"CTMPERIODO", 12.42}}, {{"EDMID", 5}, {"CTMPERIODO", 12.0}}});
    // Stored out of title order: the copies follow the titles.
    add("CONTORNO", {{{"CONID", kContornoB}, {"MALID", kMalha}, {"CONTITULO", QString("B terra")}},
                     {{"CONID", kContornoA}, {"MALID", kMalha}, {"CONTITULO", QString("A mar")}}});
    // Nodes 1 and 2 belong to kContornoA, node 3 to kContornoB and node 4 to neither. Later rows
    // that carry both NONUMERO and CONID keep to these pairs.
    add("FRONTEIRA", {{{"MALID", kMalha}, {"NONUMERO", 1}, {"CONID", kContornoA}},
                      {{"MALID", kMalha}, {"NONUMERO", 2}, {"CONID", kContornoA}},
                      {{"MALID", kMalha}, {"NONUMERO", 3}, {"CONID", kContornoB}}});

    // The hydrodynamic model, coupled to a model of each kind.
    add("MODELOHIDRODINAMICO", {{{"MDHID", kHidro},
                                 {"MALID", kMalha},
                                 {"ESTID", kEstudo},
                                 {"MT2ID", kQualidade},
                                 {"MDHCOMTOLVIK", QString("1")},
                                 {"MDHMT2ID_MSEDCOESIVO", kCoesivo},
                                 {"MSDID", kSedimento},
                                 {"MGOID", kGeracaoOnda},
                                 {"RDFID", nul},
                                 {"MDHTITULORODADAMH", QString("Hidro")},
                                 {"MDHESTADOEXECUCAO", QString("OK")},
                                 {"MDHDIRETORIO", QString("MH1")}}});
    add("CONDICOESFRONTEIRA", {{{"MDHID", kHidro}, {"MALID", kMalha}, {"NONUMERO", 1}, {"CONID", kContornoA}},
                               {{"MDHID", kHidro}, {"MALID", kMalha}, {"NONUMERO", 3}, {"CONID", kContornoB}}});
    add("CONDICAOINICIAL", cis);
    const Row hn{{"MDHID", kHidro}, {"MALID", kMalha}, {"NONUMERO", 3}};
    add("VALORFRONTEIRATERRA", {hn});
    add("ELEVACAOFRONTEIRAABERTA", {{{"MDHID", kHidro}, {"MALID", kMalha}, {"NONUMERO", 1}}});
    add("NOSMODELOONDAACOPLADOS", {{{"MDHID", kHidro}, {"MALID", kMalha}, {"NONUMERO", 2}}});
    // ESTID numbers the row itself here, whereas in ESTUDO and MALHA it carries kEstudo. The same
    // name therefore needs different treatment from table to table.
    add("ESTACAO", {{{"ESTID", 301},
                     {"MDHID", kHidro},
                     {"MALID", kMalha},
                     {"NONUMERO", 1},
                     {"MALID_ELEMENTO", kMalha},
                     {"ESTELEMENTO", 1}}});
    add("PROFUNDIDADERESULTADO3D", {{{"PROID", 302}, {"MDHID", kHidro}}});
    add("PLANORESULTADO3D", {{{"MDHID", kHidro}, {"PLAPLANO", 1}}});
    add("PROPAGONDAACOPLADOMH", {{{"MDHID", kHidro}, {"RDFID", kPropagacaoOnda}}});
    // Section 701 and kHidro1D get their own rows only further down, with the 1D network.
    add("ACOPLAMENTO1D",
        {{{"MDHID", kHidro}, {"SE1ID", 701}, {"MALID", kMalha}, {"NOCENTRAL", 1}, {"MH1ID", kHidro1D}}});
    add("GRUPOABSORCAO", {{{"GABID", 303}, {"MDHID", kHidro}}});
    add("NOSGRUPOABSORCAO", {{{"GABID", 303}, {"NGANO", 1}}});
    add("VELABSORCAOVARIAVEL", {{{"GABID", 303}}});
    add("DUTOMH", {{{"DUTID", 304}, {"MDHID", kHidro}}});
    // The two end columns hold different nodes, here 1 and 2 and below 2 and 3, so a swap of the
    // ends would show.
    add("NOSDUTOMH", {{{"DUTID", 304}, {"MALID", kMalha}, {"NDTNOA", 1}, {"NDTNOB", 2}}});
    add("SOLEIRAMH", {{{"SOLID", 305}, {"MDHID", kHidro}}});
    add("NOSSOLEIRAMH", {{{"SOLID", 305}, {"MALID", kMalha}, {"NSLNOA", 2}, {"NSLNOB", 3}}});
    add("ESTRUTURASMH", {{{"ETRID", 306}, {"MDHID", kHidro}, {"MALID", kMalha}, {"NONUMERO", 4}}});
    add("ESTACAONIVELVARIAVEL", {{{"ENVID", 307}, {"MDHID", kHidro}}});
    add("VALORNIVELVARIAVEL", {{{"ENVID", 307}}});
    // The table serves two kinds of owner, and each row sets one link and leaves the other null.
    // The rows below follow both chains: 308 leads to 309 and 310, 511 to 512 and 513.
    add("VENTO", {{{"VENID", 308}, {"MDHID", kHidro}, {"MGOID", nul}},
                  {{"VENID", 511}, {"MDHID", nul}, {"MGOID", kGeracaoOnda}}});
    add("VENTOVARIAVELNOTEMPO", {{{"VENID", 308}, {"VVTPASSOTEMPO", 0}},
                                 {{"VENID", 308}, {"VVTPASSOTEMPO", 1}},
                                 {{"VENID", 511}, {"VVTPASSOTEMPO", 0}}});
    add("ESTACAOVENTO", {{{"EVHID", 309}, {"VENID", 308}}, {{"EVHID", 512}, {"VENID", 511}}});
    add("ESTACAOVENTOVARTEMPO", {{{"EVHID", 309}}, {{"EVHID", 512}}});
    add("ESTACAOVENTONOESP", {{{"EVEID", 310}, {"VENID", 308}, {"MALID", kMalha}, {"NONUMERO", 1}},
                              {{"EVEID", 513}, {"VENID", 511}, {"MALID", kMalha}, {"NONUMERO", 2}}});
    add("VENTOVARTEMPONOESP", {{{"EVEID", 310}}, {{"EVEID", 513}}});
    add("SEGMENTOFRONTABERTA", {{{"SFAID", 311},
                                 {"MDHID", kHidro},
                                 {"MALID", kMalha},
                                 {"SFANOINICIAL", 1},
                                 {"SFANOFINAL", 2},
                                 {"SFANOEIXOPIVOT", 1}}});
    add("SERIEGERADORNMD", {{{"SFAID", 311}}});
    // A chain of three levels: 312 owns 313 and 314, and each of these has a row of its own that
    // carries no other link.
    add("FLUXOSPORAREA", {{{"FLUID", 312}, {"MDHID", kHidro}}});
    add("FLUXOVARIAVELNOTEMPO", {{{"FLUID", 312}}});
    add("ESTACAODEFLUXOS", {{{"EFLID", 313}, {"FLUID", 312}}});
    add("ESTACAOFLUXOVARTEMPO", {{{"EFLID", 313}}});
    add("ESTACAOFLUXOSNOESP", {{{"EFEID", 314}, {"FLUID", 312}, {"MALID", kMalha}, {"NONUMERO", 2}}});
    add("FLUXOSVARTEMPONOESP", {{{"EFEID", 314}}});
    // The only table name here in mixed case. SQLite ignores case in table names, but
    // copiedTables() returns this spelling, so a plain string comparison has to expect it.
    add("EstruturaSuperficie", {{{"ESUID", 315}, {"MDHID", kHidro}}});
    add("MOVIMENTOESTRUTSUPERFICIE", {{{"ESUID", 315}}});
    add("GEOMETRIAESTRUTURASUP", {{{"ESUID", 315}}});

    // The three 2DH transport models: water quality, Eulerian (no source
    // parameters, no infiltration) and cohesive sediment.
    const std::vector<std::pair<int, int>> transportes = {{kQualidade, 1}, {kEuleriano, 0}, {kCoesivo, 20}};
    // One list per table: the loop goes model by model, while the add calls below need all rows of
    // a table together.
    std::vector<Row> mt2, pf, cft, cfa, ci2, conc, est, fon, vcf, fvf, nr, nrv, t90, rad, amt, gra, ngq, cvg;
    for (const auto& [m, tipo] : transportes) {
        mt2.push_back({{"MT2ID", m},
                       {"MT2TIPOMODELO", tipo},
                       {"MALID", kMalha},
                       {"MDHID", kHidro},
                       {"ESTID", kEstudo},
                       {"MT2TITULO", QString("T%1").arg(m)},
                       {"MT2ESTADOEXECUCAO", QString("OK")}});
        // PARAMFONTEMODTRANSP thus has two rows where most of the lists have three.
        if (m != kEuleriano)
            pf.push_back({{"MT2ID", m}});
        cft.push_back({{"MT2ID", m}, {"MALID", kMalha}, {"NONUMERO", 3}, {"CONID", kContornoB}});
        cfa.push_back({{"MT2ID", m}, {"MALID", kMalha}, {"NONUMERO", 1}});
        for (int n = 1; n <= 2; ++n)
            ci2.push_back({{"MT2ID", m}, {"MALID", kMalha}, {"NONUMERO", n}});
        // Ids are the model number times ten plus a digit from 1 to 7, so they stay distinct
        // between models. A model numbered 50 would get 501 here and 503 for FOEID, which the
        // VCFID row must repeat.
        conc.push_back({{"CFTID", m * 10 + 1}, {"MT2ID", m}, {"MALID", kMalha}});
        est.push_back({{"ESTID", m * 10 + 2}, {"MT2ID", m}, {"MALID", kMalha}});
        fon.push_back({{"FOEID", m * 10 + 3}, {"MT2ID", m}, {"MALID", kMalha}});
        vcf.push_back({{"VCFID", m * 10 + 4}, {"FOEID", m * 10 + 3}});
        fvf.push_back({{"MT2ID", m}, {"MALID", kMalha}, {"NONUMERO", 1}});
        nr.push_back({{"MT2ID", m}});
        nrv.push_back({{"MT2ID", m}});
        t90.push_back({{"MT2ID", m}});
        rad.push_back({{"MT2ID", m}});
        amt.push_back({{"AHTID", m * 10 + 5}, {"MT2ID", m}, {"MH1ID", kHidro1D}, {"MT1ID", kEuleriano1D}});
        gra.push_back({{"GRAID", m * 10 + 6}, {"MT2ID", m}});
        // This row names both the group and its model, so the two links have to keep pointing to
        // the same model.
        ngq.push_back({{"GRAID", m * 10 + 6}, {"MT2ID", m}, {"MALID", kMalha}});
        cvg.push_back({{"GRAID", m * 10 + 6}, {"CVGID", m * 10 + 7}});
    }
    add("MODELOTRANSPORTE2DH", mt2);
    add("PARAMFONTEMODTRANSP", pf);
    add("CONDFRONTTERRAEULERIANO", cft);
    add("CONDFRONTABERTAEULERIANO", cfa);
    add("CONDICAOINICIAL2DH", ci2);
    add("CONCENTRACAOFRONTTERRA", conc);
    add("ESTACAOMODTRANSP2DH", est);
    add("FONTEBRISOL", fon);
    add("VALORCONCFONTE", vcf);
    add("FLUXOVARIAVELFRONTABERTAMT", fvf);
    add("NOSRECIRCULACAO", nr);
    add("NOSRECIRCVARTEMPO", nrv);
    add("T90MODTRANSP", t90);
    add("RADTEMPARUMDMODTRANS", rad);
    add("ACOPLAMENTOMT1D", amt);
    add("GRUPOABSORCAOMT", gra);
    add("NOSGRUPOABSORCAOMT", ngq);
    add("CONCVARGRUPOABSMT", cvg);
    // The chain from 218 hangs on kQualidade alone: 218 owns 219 and 2101, and each of those has
    // one dependent row.
    add("INFILTRACAOMT", {{{"INFID", 218}, {"MT2ID", kQualidade}}});
    add("INFILTRACAOVARIAVELNOTEMPO", {{{"INFID", 218}}});
    add("ESTACAODEINFILTRACAOMT", {{{"EILID", 219}, {"INFID", 218}}});
    add("ESTACAOINFILTRACAOVARTEMPOMT", {{{"EILID", 219}}});
    add("ESTACAOINFILTRACAOMTNOESP", {{{"EIEID", 2101}, {"INFID", 218}, {"MALID", kMalha}, {"NONUMERO", 1}}});
    add("INFILTRACAOMTVARTEMPONOESP", {{{"EIEID", 2101}}});
    // Only kCoesivo has these rows. NOSDAREGIAOLEITO repeats the model next to the region, so both
    // links must agree.
    add("REGIAOLEITOBRISOL", {{{"RLTID", 231}, {"MT2ID", kCoesivo}}});
    add("NOSDAREGIAOLEITO", {{{"RLTID", 231}, {"MT2ID", kCoesivo}, {"MALID", kMalha}, {"NONUMERO", 1}}});
    add("ESTRATOSREGIAOLEITO", {{{"RLTID", 231}}});

    // The Lagrangian model.
    const Row lag{{"MTLID", kLagrangeano}};
    add("MODELOLAGRANGEANO", {{{"MTLID", kLagrangeano},
                               {"MALID", kMalha},
                               {"MDHID", kHidro},
                               {"ESTID", kEstudo},
                               {"MGOID", nul},
                               {"MTLTITULO", QString("Lag")}}});
    add("FONTEDRIFTAN", {{{"FONID", 3101}, {"MTLID", kLagrangeano}}});
    add("DECAIMENTOFONTE", {{{"DECID", 3102}, {"FONID", 3101}}});
    add("CONDFRONTTERRALAGRANGEANO", {{{"MTLID", kLagrangeano}, {"MALID", kMalha}, {"NONUMERO", 3}}});
    // These three tables hang directly on the model, with MTLID as the only value given.
    add("EMISSARIOCOBNEBULOSA", {lag});
    add("EMISSARIOPONTOORVALHO", {lag});
    add("EMISSARIORADSOLAR", {lag});
    add("REGIAODRIFTAN", {{{"REGID", 3103}, {"MTLID", kLagrangeano}}});
    add("DECAIMENTOREGIAO", {{{"DERID", 3104}, {"REGID", 3103}}});
    // The element is identified by mesh and number together; ELENUMERO 1 alone would not say which
    // mesh.
    add("COMPOSICAOREGIAOML", {{{"REGID", 3103}, {"MALID", kMalha}, {"ELENUMERO", 1}}});
    add("EMISSARIO", {{{"EMIID", 3105}, {"MTLID", kLagrangeano}}});
    add("EMISSARIOVAZAOEFLU", {{{"EMIID", 3105}}});
    add("EMISSARIOCONCEFLU", {{{"EMIID", 3105}}});
    add("EMISSARIOVISIBILIDADE", {{{"EMIID", 3105}}});
    // The deepest chain of this model: 3105 belongs to kLagrangeano, 3106 to 3105, and the
    // EMISSARIOTEMPSAL row to 3106.
    add("EMISSARIOPROFMEDICAO", {{{"EPMID", 3106}, {"EMIID", 3105}}});
    add("EMISSARIOTEMPSAL", {{{"EPMID", 3106}}});
    add("CONTENCAODRIFTAN", {{{"CTTID", 3107}, {"MTLID", kLagrangeano}}});
    add("POSICAOBARREIRACONTENCAO", {{{"CTTID", 3107}}});

    // The non-cohesive sediment model: two classes, three beds.
    add("MODELOSEDIMENTO", {{{"MSDID", kSedimento},
                             {"MALID", kMalha},
                             {"MDHID", kHidro},
                             {"ESTID", kEstudo},
                             {"MSDTITULO", QString("Sed")}}});
    add("CLASSESEDIMENTO", {{{"CLSID", 411}, {"MSDID", kSedimento}}, {{"CLSID", 412}, {"MSDID", kSedimento}}});
    const Row cfs{{"MSDID", kSedimento}, {"MALID", kMalha}, {"NONUMERO", 3}, {"CONID", kContornoB}};
    add("CONDFRONTMODSED", {cfs});
    std::vector<Row> vaz, ccs, nf, car;
    // Two classes give two rows each for VAZAOMODSED and CONDCONTINUAMODSED, and with three beds
    // six rows for CARACSEDIMENTO, one for each pair.
    for (int c : {411, 412}) {
        // Starts from a copy of the CONDFRONTMODSED row, so the boundary part of the two tables
        // cannot drift apart.
        Row v = cfs;
        v.push_back({"CLSID", c});
        vaz.push_back(v);
        ccs.push_back({{"MSDID", kSedimento}, {"MALID", kMalha}, {"NONUMERO", 1}, {"CLSID", c}});
        for (int f : {414, 415, 416})
            car.push_back({{"FUNID", f}, {"CLSID", c}});
    }
    add("VAZAOMODSED", vaz);
    add("CONDCONTINUAMODSED", ccs);
    add("ESTACAOMODSED", {{{"EMSID", 413}, {"MSDID", kSedimento}, {"MALID", kMalha}, {"NONUMERO", 1}}});
    add("LIMITEEROSAOSED", {{{"MSDID", kSedimento}, {"MALID", kMalha}, {"NONUMERO", 2}}});
    add("FUNDO", {{{"FUNID", 414}, {"MSDID", kSedimento}},
                  {{"FUNID", 415}, {"MSDID", kSedimento}},
                  {{"FUNID", 416}, {"MSDID", kSedimento}}});
    // Subtracting 413 puts bed 414 on node 1, 415 on node 2 and 416 on node 3.
    for (int f : {414, 415, 416})
        nf.push_back({{"FUNID", f}, {"MSDID", kSedimento}, {"MALID", kMalha}, {"NONUMERO", f - 413}});
    add("NOSDOFUNDO", nf);
    add("CARACSEDIMENTO", car);

    // Wave propagation and wave generation.
    add("REFDIF", {{{"RDFID", kPropagacaoOnda},
                    {"ESTID", kEstudo},
                    {"RDFTITULO", QString("Ref")},
                    {"MALIDBATIMETRIA", nul},
                    {"RDFMODELOACOPLADO", nul}}});
    add("REFDIFBATIMETRIA", {{{"RDFID", kPropagacaoOnda}}});
    add("REFDIFCORRENTE", {{{"RDFID", kPropagacaoOnda}}});
    // REFDIFCOMPONDA reaches the model only through 611, as it does not name RDFID itself.
    add("REFDIFCOMPFREQUENCIA", {{{"RCFID", 611}, {"RDFID", kPropagacaoOnda}}});
    add("REFDIFCOMPONDA", {{{"RCFID", 611}}});
    add("MODGERACAOONDA",
        {{{"MGOID", kGeracaoOnda}, {"MALID", kMalha}, {"ESTID", kEstudo}, {"MGOTITULO", QString("Ger")}}});

    // The 1D network and its models.
    add("MALHA1D", {{{"M1DID", kMalha1D}, {"ESTID", kEstudo}, {"M1DTITULO", QString("Rio")}}});
    std::vector<Row> sec, per, cip;
    // Four sections with two profile rows each make eight rows in PERFILSECAO1D and four in
    // CONDINICPRADUN.
    for (int s = 701; s <= 704; ++s) {
        sec.push_back({{"SE1ID", s}, {"M1DID", kMalha1D}, {"SE1NOME", QString("S%1").arg(s)}, {"SE1TIPO", 1}});
        per.push_back({{"SE1ID", s}, {"PS1ORDEM", 1}});
        per.push_back({{"SE1ID", s}, {"PS1ORDEM", 2}});
        cip.push_back({{"MH1ID", kHidro1D}, {"SE1ID", s}});
    }
    add("SECAO1D", sec);
    add("PERFILSECAO1D", per);
    // 713 is used by no connection below, so it can be found only through the network it belongs
    // to.
    add("SETOR", {{{"SETID", 711}, {"M1DID", kMalha1D}},
                  {{"SETID", 712}, {"M1DID", kMalha1D}},
                  {{"SETID", 713}, {"M1DID", kMalha1D}}});
    add("CONECSECAO1D", {{{"DESE1ID", 701}, {"PARASE1ID", 702}, {"SETID", 711}, {"M1DID", kMalha1D}},
                         {{"DESE1ID", 702}, {"PARASE1ID", 703}, {"SETID", 711}, {"M1DID", kMalha1D}},
                         {{"DESE1ID", 703}, {"PARASE1ID", 704}, {"SETID", 712}, {"M1DID", kMalha1D}}});
    add("KELVRA1D", {{{"MH1ID", kHidro1D}, {"M1DID", kMalha1D}, {"ESTID", kEstudo}, {"MH1TITULO", QString("H1")}}});
    // The three pairs of tables from here use sections 701, 702 and 704, and the station uses 703,
    // so a wrongly mapped section is visible.
    add("FRONTMONTANTEPRADUN", {{{"MH1ID", kHidro1D}, {"SE1ID", 701}}});
    add("VAZAOMONTANTEPRADUN", {{{"MH1ID", kHidro1D}, {"SE1ID", 701}}});
    add("FRONTLATERALPRADUN", {{{"MH1ID", kHidro1D}, {"SE1ID", 702}}});
    add("VAZAOLATERALPRADUN", {{{"MH1ID", kHidro1D}, {"SE1ID", 702}}});
    add("FRONTABERTAPRADUN", {{{"MH1ID", kHidro1D}, {"SE1ID", 704}}});
    add("ELEVFRONTABERTAVARIAVELPRADUN", {{{"MH1ID", kHidro1D}, {"SE1ID", 704}}});
    add("CONDINICPRADUN", cip);
    add("ESTACAOPRADUN", {{{"EH1ID", 811}, {"MH1ID", kHidro1D}, {"SE1ID", 703}}});
    std::vector<Row> mt1, fr1, cis1, cfs1, cfv1, dif, es1;
    for (const auto& [m, tipo] : {std::pair{kEuleriano1D, 0}, std::pair{kQualidade1D, 1}}) {
        mt1.push_back({{"MT1ID", m},
                       {"MT1TIPOMODELO", tipo},
                       {"M1DID", kMalha1D},
                       {"MH1ID", kHidro1D},
                       {"ESTID", kEstudo},
                       {"MT1TITULO", QString("T1D%1").arg(m)}});
        fr1.push_back({{"MT1ID", m}, {"FR1TIPO", 1}});
        cis1.push_back({{"MT1ID", m}, {"SE1ID", 701}});
        // FR1TIPO repeats the value of the FRONTEIRA1D row of the same model; the two have to be
        // changed together.
        cfs1.push_back({{"MT1ID", m}, {"SE1ID", 701}, {"FR1TIPO", 1}});
        cfv1.push_back({{"MT1ID", m}, {"SE1ID", 701}, {"FR1TIPO", 1}});
        dif.push_back({{"MT1ID", m}, {"SE1ID", 702}});
        es1.push_back({{"EQ1ID", m * 10 + 1}, {"MT1ID", m}, {"SE1ID", 703}});
    }
    add("MODTRANSP1D", mt1);
    add("FRONTEIRA1D", fr1);
    add("CONDICAOINICIALSORVEL", cis1);
    add("CONDFRONTEIRASORVEL", cfs1);
    add("CONDFRONTSORVELVARTEMPO", cfv1);
    add("DIFUSIVIDADEBETA", dif);
    add("ESTACAOSORVEL", es1);
    return t;
}

} // namespace

// The rows are built on the first call and live until the program ends, so the reference stays
// valid. It is const because all callers share the same rows.
const std::vector<TableRows>& fixtureRows()
{
    static const std::vector<TableRows> rows = buildRows();
    return rows;
}

// Lists the tables in fixture order, leaving out ESTUDO.
QStringList copiedTables()
{
    QStringList out;
    for (const TableRows& t : fixtureRows())
        if (QString::fromLatin1(t.table) != "ESTUDO")
            out << QString::fromLatin1(t.table);
    return out;
}

// All rows go in as one transaction. If any of them fails, the exception leaves before COMMIT and
// closing the connection discards the rest, so the file never keeps half a fixture.
void writeRows(const QString& file, const std::vector<TableRows>& rows)
{
    Db db(file);
    db.exec("BEGIN");
    for (const TableRows& t : rows) {
        // The schema is read once per table and reused for its rows.
        const auto cols = columnsOf(db.db, QString::fromLatin1(t.table));
        for (const Row& r : t.rows)
            insertRow(db.db, QString::fromLatin1(t.table), cols, r);
    }
    db.exec("COMMIT");
}

// Foreign keys are off here as well, so a statement may delete a parent and leave its children
// behind.
void execFile(const QString& file, const QString& sql)
{
    Db db(file);
    db.exec(sql);
}

// Returns the first column of the first row as an integer. If there is no row it returns -1, which
// a query could also produce as a real value.
qint64 scalar(const QString& file, const QString& sql)
{
    Db db(file);
    // Text without a space is taken as a table name: MALHA becomes SELECT COUNT(*) FROM "MALHA". A
    // query must therefore contain at least one space.
    const QString text = sql.contains(' ') ? sql : "SELECT COUNT(*) FROM \"" + sql + "\"";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db.db, text.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(db.db)) + " in " + text.toStdString());
    qint64 v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    return v;
}

// Names come in table order and with the spelling of the schema; an unknown table throws in
// columnsOf.
QStringList columnNames(const QString& file, const QString& table)
{
    Db db(file);
    QStringList out;
    for (const ColumnInfo& c : columnsOf(db.db, table))
        out << c.name;
    return out;
}

// Checks the whole database and returns one text per broken reference, for example "NO row 3 ->
// MALHA". An empty list means that none was found. The check works although enforcement is off on
// this connection.
QStringList foreignKeyProblems(const QString& file)
{
    Db db(file);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db.db, "PRAGMA foreign_key_check", -1, &st, nullptr);
    QStringList out;
    while (sqlite3_step(st) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + " row " +
                   QString::number(sqlite3_column_int64(st, 1)) + " -> " +
                   QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
    sqlite3_finalize(st);
    return out;
}

} // namespace copytest
