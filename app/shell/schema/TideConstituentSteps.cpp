// The tide-constituent steps: 6.4 completes the constituent table and fills
// the satellite and shallow-water tables, 6.45 corrects the angular speeds of
// the main and most-used constituents, 7.65 renumbers constituents to the
// numbering the analysis uses (harmonic constants move along).
#include "MigrationSteps.h"

#include "SchemaEdit.h"
#include "SqliteDdl.h"
#include "StepKit.h"

#include <map>

namespace corvane::schema {

using namespace steps;

namespace {

// The declared constituent rows (the template's, which are the state the
// steps lead to), by number.
std::map<int, std::map<QString, CsvField>> declaredConstituents(const DeclaredSchema& schema)
{
    // Keys the declared rows by NCMNUMERO and stores their cells by column name, so callers need
    // not know the column order. A record needs at least as many cells as its row set has columns,
    // since one index walks both. If a number is declared twice, the later record replaces the
    // earlier one; an absent or non-numeric number ends up under 0.
    std::map<int, std::map<QString, CsvField>> out;
    for (const RowSet& rs : schema.rows()) {
        if (rs.table != QLatin1String("NOMECONSTANTEMARE"))
            continue;
        for (const CsvRecord& r : rs.records) {
            std::map<QString, CsvField> row;
            for (int i = 0; i < rs.columns.size(); ++i)
                row[rs.columns[i]] = r[size_t(i)];
            out[row[QStringLiteral("NCMNUMERO")].value_or(QString()).toInt()] = row;
        }
    }
    return out;
}

QVariant fieldValue(const CsvField& f)
{
    // A field without a value becomes an invalid QVariant, which Qt binds as SQL NULL, so a
    // declared gap clears the stored column.
    return f ? QVariant(*f) : QVariant();
}

// Writes a declared constituent's data over the stored row, or inserts it.
void writeConstituent(UpgradeContext& ctx, int number, const std::map<QString, CsvField>& row, bool exists)
{
    // The lists grow in step, so a marker and its value share a position; the map supplies the
    // columns in name order. Columns NCMNOME and NCMTIPO, for instance, give the assignments
    // NCMNOME=:NCMNOME and NCMTIPO=:NCMTIPO, with the column names quoted.
    QStringList names;
    QStringList assignments;
    QStringList markers;
    QVariantList values;
    for (const auto& [column, value] : row) {
        // An update finds its row by NCMNUMERO, so the number stays out of the SET list; an insert
        // has to write it.
        if (exists && column == QLatin1String("NCMNUMERO"))
            continue;
        names << quoteIdentifier(column);
        markers << QStringLiteral(":") + column;
        assignments << quoteIdentifier(column) + QStringLiteral("=:") + column;
        values << fieldValue(value);
    }
    if (exists) {
        // The :N of the WHERE clause comes after all the assignments, so its value goes last.
        values << number;
        bound(ctx,
              QStringLiteral("UPDATE NOMECONSTANTEMARE SET %1 WHERE NCMNUMERO=:N")
                  .arg(assignments.join(QLatin1Char(','))),
              values);
    } else {
        bound(ctx,
              QStringLiteral("INSERT INTO NOMECONSTANTEMARE (%1) VALUES (%2)")
                  .arg(names.join(QLatin1Char(',')), markers.join(QLatin1Char(','))),
              values);
    }
}

} // namespace

void tideConstituentsStep(UpgradeContext& ctx)
{
    ctx.execute(QStringLiteral("ALTER TABLE NOMECONSTANTEMARE DROP COLUMN AMP"));
    ctx.execute(QStringLiteral("ALTER TABLE NOMECONSTANTEMARE DROP COLUMN FREQ"));
    // The columns must exist before writeConstituent runs, because its statements name whatever
    // columns the declared rows have.
    for (const char* c : {"NCMTIPO", "NCMRAYLEIGHPAR", "NCMDODSON1", "NCMDODSON2", "NCMDODSON3", "NCMDODSON4",
                          "NCMDODSON5", "NCMDODSON6", "NCMCORRECAOFASE"})
        addDeclaredColumn(ctx, QStringLiteral("NOMECONSTANTEMARE"), QString::fromLatin1(c));
    // Gives a type to the stored rows that the declared list does not cover; a declared row that
    // carries NCMTIPO overwrites it below.
    ctx.execute(QStringLiteral("UPDATE NOMECONSTANTEMARE SET NCMTIPO='1'"));
    // Frequencies, periods, Rayleigh pairs, Doodson numbers, phase corrections
    // and the constituents the base lacks, as the analysis expects them.
    std::map<int, bool> stored;
    // Read before the first write, so it separates the declared rows to update from those to
    // insert. A stored number that is not declared keeps its data.
    for (const QVariantList& r : rowsOf(ctx, QStringLiteral("SELECT NCMNUMERO FROM NOMECONSTANTEMARE")))
        stored[r.value(0).toInt()] = true;
    for (const auto& [number, row] : declaredConstituents(ctx.schema()))
        writeConstituent(ctx, number, row, stored.count(number) > 0);
    ctx.writeVersion(6.4);
    addDeclaredTables(ctx, 6.4);
    createDeclaredTable(ctx, QStringLiteral("INFEREANALISEMARE"), 6.4);
    // The base may already have this table, so it is created only when missing; its declared rows
    // are inserted below either way.
    if (!SchemaEdit(ctx.connection()).hasTable(QStringLiteral("CONSTITUINTES_AGUAS_RASAS")))
        createDeclaredTable(ctx, QStringLiteral("CONSTITUINTES_AGUAS_RASAS"), 6.4);
    insertDeclaredRows(ctx, QStringLiteral("INF_SATELITE"));
    insertDeclaredRows(ctx, QStringLiteral("CONSTITUINTES_AGUAS_RASAS"));
}

// Rewrites NCMFREQUENCIA and leaves the other columns alone. To check an entry, divide 360 by it:
// about 30 degrees per hour, as for number 49, is a period of about 12 hours. A number the base
// lacks matches no row, and nothing is inserted for it.
void tideFrequenciesStep(UpgradeContext& ctx)
{
    // Angular speeds in degrees per hour, in the order the step writes them;
    // constituent 1 is corrected once more by the renumbering step.
    static const struct {
        int number;
        double frequency;
    } speeds[] = {
        {90, 73.0092771000},   {108, 88.0503457680},  {99, 86.4079380360},   {88, 71.9112440880},
        {107, 87.9682084920},  {33, 27.8953549200},   {96, 85.8635633880},   {28, 26.8794591480},
        {23, 15.9748271280},   {7, 12.8542862520},    {47, 29.9178627120},   {54, 31.0158957600},
        {111, 88.9841042280},  {56, 31.5602704440},   {122, 101.9933813520}, {136, 117.0344499840},
        {131, 115.3920422880}, {70, 56.9523127320},   {135, 116.9523127080}, {148, 130.9774856040},
        {153, 12.3827651640},  {22, 15.5854433160},   {18, 15.0410686320},   {51, 30.0821372640},
        {45, 29.4556253400},   {42, 28.9841042520},   {62, 43.4761563600},   {76, 57.9682084680},
        {102, 86.9523127200},  {132, 115.9364169720}, {5, 1.0980330480},     {64, 44.0251728840},
        {83, 59.0662415160},   {44, 29.0662415280},   {3, 0.5443746480},     {72, 57.4238338200},
        {89, 72.4649024520},   {87, 71.3668694040},   {59, 42.9271398360},   {82, 58.9841042400},
        {4, 1.0158957720},     {92, 74.0251728720},   {112, 89.0662415040},  {31, 30.5443746720},
        {103, 87.4238338080},  {34, 27.9682084800},   {37, 28.4397295680},   {69, 56.8794591360},
        {58, 42.3827651880},   {38, 28.5125831280},   {11, 13.9430355840},   {25, 16.1391016800},
        {40, 28.9019669760},   {30, 27.3509802360},   {16, 14.9589313560},   {20, 15.1232059080},
        {15, 14.9178646800},   {19, 15.0821353080},   {9, 13.3986609360},    {50, 30.0410666640},
        {10, 13.4715144960},   {17, 15.0000019560},   {49, 29.9999999880},   {85, 60.0000000120},
        {1, 0.0410666760},     {68, 45.0410686560},   {86, 60.0821372880},   {84, 59.5284788880},
        {80, 58.4397295560},   {36, 28.3575922920},   {24, 16.0569644040},   {63, 43.9430356080},
        {66, 44.9589313440},   {2, 0.0821372760},     {48, 29.9589333120},   {21, 15.5125897200},
    };
    for (const auto& s : speeds)
        bound(ctx, QStringLiteral("UPDATE NOMECONSTANTEMARE SET NCMFREQUENCIA=:FREQ WHERE NCMNUMERO=:N"),
              {s.frequency, s.number});
}

// Moves a constituent to a number whose row must already exist, since no row is inserted here;
// tideConstituentsStep adds the declared ones a base lacks. For 14, 155 and "chi1", the harmonic
// constants of 14 become those of 155, name row 14 is deleted, and row 155 gets type '2' and the
// name chi1. With old number 0 just the name is written.
void RenumeraConstituinte(UpgradeContext& ctx, int oldNumber, int newNumber, const QString& name)
{
    if (oldNumber > 0) {
        // The constants change number before the old name row goes, so they are not left pointing
        // at a deleted constituent.
        bound(ctx, QStringLiteral("UPDATE CONSTANTEDEMARE SET CTMNUMERO=:NOVO WHERE CTMNUMERO=:ANTIGO"),
              {newNumber, oldNumber});
        bound(ctx, QStringLiteral("DELETE FROM NOMECONSTANTEMARE WHERE NCMNUMERO=:ANTIGO"), {oldNumber});
        bound(ctx, QStringLiteral("UPDATE NOMECONSTANTEMARE SET NCMTIPO='2' WHERE NCMNUMERO=:NOVO"), {newNumber});
    }
    // An empty name means there is nothing better to write, so the stored one stays.
    if (!name.isEmpty())
        bound(ctx, QStringLiteral("UPDATE NOMECONSTANTEMARE SET NCMNOME=:NOME WHERE NCMNUMERO=:NOVO"),
              {name, newNumber});
}

void renumberConstituentsStep(UpgradeContext& ctx)
{
    // Replaces the speed that tideFrequenciesStep wrote for number 1, 0.0410666760, with
    // 0.0410686, and sets the Doodson numbers to match. It has no place in the list below because
    // its number does not change.
    ctx.execute(
        QStringLiteral("UPDATE NOMECONSTANTEMARE SET NCMNOME='Sa', NCMFREQUENCIA=0.0410686, NCMDODSON1=0, "
                       "NCMDODSON2=0, NCMDODSON3=1, NCMDODSON4=0, NCMDODSON5=0, NCMDODSON6=0 WHERE NCMNUMERO=1"));
    // (old number or 0, new number, name), in the order they run.
    static const struct {
        // No new number in the list is also an old one, so a constant moves at most once and no
        // freshly filled row is deleted by a later entry. Keep this true when adding entries.
        int from;
        int to;
        const char* name;
    } moves[] = {
        {14, 155, "chi1"},   {0, 2, "Ssa"},       {0, 166, "MSm"},       {0, 3, "Mm"},        {0, 4, "MSf"},
        {0, 5, "Mf"},        {8, 153, "alpha1"},  {0, 170, "sigma1"},    {0, 10, "ro1"},      {0, 154, "beta1"},
        {12, 214, "MP1"},    {13, 217, "M1"},     {0, 19, "psi1"},       {0, 20, "phi1"},     {0, 21, "theta1"},
        {26, 215, "KQ1"},    {27, 201, "2MN2S2"}, {29, 202, "3M2S2"},    {0, 172, "2NK2S2"},  {52, 156, "MNS2"},
        {32, 183, "MNK2S2"}, {0, 194, "2MS2K2"},  {0, 34, "mu2"},        {0, 38, "nu2"},      {0, 39, "2KN2S2"},
        {0, 158, "gamma2"},  {41, 159, "alpha2"}, {43, 160, "beta2"},    {0, 209, "M2(KS)2"}, {0, 210, "2SN(MK)2"},
        {0, 45, "lambda2"},  {53, 157, "KJ2"},    {0, 211, "2KM(SN)2"},  {55, 203, "2MS2N2"}, {0, 212, "2MNS4"},
        {71, 204, "MSNK4"},  {0, 213, "MNKS4"},   {74, 206, "2MSK4"},    {78, 173, "2MKS4"},  {0, 174, "3NKS6"},
        {0, 175, "2NMKS6"},  {101, 207, "3MSK6"}, {106, 208, "2(MS)K6"}, {116, 177, "2MNO7"}, {0, 178, "2NMK7"},
        {121, 179, "2NMK7"}, {126, 180, "MSKO7"}, {130, 181, "2(MN)8"},  {0, 182, "3MNKS8"},  {133, 184, "2MSN8"},
        {134, 185, "2MNK8"}, {137, 186, "MSNK8"}, {138, 187, "2(MS)8"},  {139, 188, "2MSK8"}, {0, 189, "2(MN)K9"},
        {146, 190, "3MNK9"}, {0, 191, "3MSK9"},   {0, 192, "4MN10"},     {0, 193, "3MSN10"},  {0, 195, "4MS10"},
        {0, 196, "2MNSK10"}, {0, 197, "3M2S10"},  {0, 198, "4MSK11"},    {0, 199, "5MS12"},   {0, 200, "3MNKS12"},
    };
    // Where the template's list names a constituent otherwise (39, 179, 205),
    // the template's name is written, so converted and new bases agree.
    const auto declared = declaredConstituents(ctx.schema());
    // Prefers the declared NCMNOME and falls back to the listed text when the number is not
    // declared or its name has no value.
    auto nameOf = [&](int number, const char* listed) {
        auto it = declared.find(number);
        if (it != declared.end()) {
            auto n = it->second.find(QStringLiteral("NCMNOME"));
            if (n != it->second.end() && n->second)
                return *n->second;
        }
        return QString::fromUtf8(listed);
    };
    for (const auto& m : moves)
        RenumeraConstituinte(ctx, m.from, m.to, nameOf(m.to, m.name));
    // Number 205 has no listed name, so it is renamed only if the schema declares one; otherwise
    // the empty text makes the call do nothing.
    RenumeraConstituinte(ctx, 0, 205, nameOf(205, ""));
    // The key comes after the moves, when the constants already carry their new numbers and the
    // old name rows are gone.
    ctx.execute(
        QStringLiteral("ALTER TABLE CONSTANTEDEMARE ADD CONSTRAINT CONSTMARENOME FOREIGN KEY (CTMNUMERO) "
                       "REFERENCES NOMECONSTANTEMARE (NCMNUMERO)"));
}

} // namespace corvane::schema
