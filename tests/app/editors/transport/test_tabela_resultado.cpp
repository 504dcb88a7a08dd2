// The transport editor's result tables: the columns each kind's table has in
// the written file, the row rule (direct columns, sums, oxygen below
// saturation, columns a 3D file cannot fill left empty), and the level texts
// and depth keys of the 3D tables.
#include "MeshUnit.h"
#include "ResultDataSource.h"
#include "ResultFileFixture.h"
#include "ShellTestSupport.h"
#include "TabelaResultadoTransporte.h"
#include "TemposResultadoTransporte.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// One path for each scratch folder, so a table created later in a test takes the place of the one
// before it.
QString arquivo(shelltest::ScratchDir& s)
{
    return s.path(QStringLiteral("result.cds"));
}

TEST(TabelaResultadoTransporte, ColumnsOfEachKindAsWritten)
{
    // The expected column names stand in file order, separated by blanks, so one string comparison
    // checks both names and order.
    struct Case {
        int tipo;
        bool espacial;
        const char* colunas;
    };
    // Spatial tables start with X and Y and end with NO, while the others start with TEMPO. The
    // kinds differ in the middle: kind 2 closes with CDBO where kind 9 has CCOD.
    const Case cases[] = {
        {0, true, "X Y CS NO"},
        {20, false, "TEMPO CS DELTAH MASSA"},
        {20, true, "X Y CS DELTAH MASSA NO"},
        {1, true, "X Y CS CT CA CN CZ CNO CC NT NK CFI CFO FT COD COD_ODsat CDBO NO"},
        {2, false, "TEMPO CS CT COD COD_ODsat CDBO"},
        {3, false, "TEMPO CS CT CA CN CZ CNO CC NT NK"},
        {4, true, "X Y CS CT NO"},
        {7, false, "TEMPO CS CT CFI CFO FT"},
        {8, false, "TEMPO CS CT CA CN CZ CNO CC NT NK CFI CFO FT"},
        {9, true, "X Y CS CT COD COD_ODsat CCOD NO"},
    };
    shelltest::ScratchDir s;
    for (const Case& c : cases) {
        corvane::ClientDataSet t;
        CriaTabelaResultado(c.tipo, arquivo(s), c.espacial, t);
        // The table is closed before a second data set loads the file, so the names and types
        // checked come from the file and not from memory.
        t.close();
        corvane::ClientDataSet lido;
        lido.loadFromFile(arquivo(s));
        QStringList nomes;
        for (const auto& f : lido.fieldDefs()) {
            nomes << f.name;
            // NO is the one integer column; every other column must be a double.
            EXPECT_EQ(f.type, f.name == QLatin1String("NO") ? corvane::FieldType::Integer : corvane::FieldType::Double)
                << "kind " << c.tipo << " column " << f.name.toStdString();
        }
        EXPECT_EQ(nomes.join(QLatin1Char(' ')).toStdString(), c.colunas) << "kind " << c.tipo;
    }
    // The node number is a 32-bit integer in the file itself.
    const QString ncdump = QStandardPaths::findExecutable(QStringLiteral("ncdump"));
    // The check runs only where the ncdump tool is installed and is passed over silently
    // elsewhere.
    if (!ncdump.isEmpty()) {
        corvane::ClientDataSet t;
        CriaTabelaResultado(0, arquivo(s), true, t);
        t.close();
        QProcess p;
        // Option -h prints the header alone, where the variable types are declared. The word
        // boundaries in the patterns keep a longer name that begins with NO or CS from matching.
        p.start(ncdump, {QStringLiteral("-h"), arquivo(s)});
        ASSERT_TRUE(p.waitForFinished());
        const QString h = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(h.contains(QRegularExpression(QStringLiteral("\\bint NO\\b")))) << h.toStdString();
        EXPECT_TRUE(h.contains(QRegularExpression(QStringLiteral("\\bdouble CS\\b")))) << h.toStdString();
    }
}

// One source row of the named columns and values.
struct Fonte {
    corvane::ClientDataSet ds;
    Fonte(std::initializer_list<std::pair<const char*, double>> campos)
    {
        // Two passes over the list, because all columns must be defined before the data set is
        // created and can take values.
        for (const auto& c : campos)
            ds.addFieldDef(QString::fromLatin1(c.first), corvane::FieldType::Double);
        ds.createDataSet();
        ds.append();
        for (const auto& c : campos)
            ds.fieldByName(QString::fromLatin1(c.first)).setAsFloat(c.second);
        ds.post();
        // Puts the cursor on the only row, so that the data set can be passed on with its values
        // current.
        ds.first();
    }
};

// Reads the current record, so it is called right after AdicionaLinhaResultado, while the new row
// is still the current one.
double valor(corvane::ClientDataSet& t, const char* coluna)
{
    return t.fieldByName(QString::fromLatin1(coluna)).asFloat();
}
// Asks for null, which a column holding a real zero is not.
bool vazio(corvane::ClientDataSet& t, const char* coluna)
{
    return t.fieldByName(QString::fromLatin1(coluna)).isNull();
}

TEST(TabelaResultadoTransporte, RowRuleOfAFullQualityFile)
{
    // The values are all different, so a column filled from the wrong source shows up.
    Fonte f{{"CONC_SALINIDADE", 30},
            {"CONC_TEMPERATURA", 22},
            {"CONC_AMONIA", 0.1},
            {"CONC_NITRATO", 0.2},
            {"CONC_ZOOPLANCTON", 5},
            {"CONC_NITROGENIOORG", 0.4},
            {"CONC_FOSFOROINORG", 0.03},
            {"CONC_FOSFOROORG", 0.05},
            {"CONC_DBO", 3},
            {"CONC_OD", 6.5},
            {"CONC_CLOROFILA", 12},
            {"CONC_CARBORG", 9}};
    shelltest::ScratchDir s;
    corvane::ClientDataSet t;
    CriaTabelaResultado(1, arquivo(s), true, t);
    AdicionaLinhaResultado(1, f.ds, 250, t);
    EXPECT_EQ(valor(t, "CS"), 30);
    EXPECT_EQ(valor(t, "CT"), 22);
    EXPECT_EQ(valor(t, "CZ"), 5);
    EXPECT_EQ(valor(t, "CC"), 12);
    // NT adds ammonia, nitrate and organic nitrogen, 0.7 in all, while NK leaves the nitrate out
    // and gives 0.5. Sums are compared with a tolerance of a few last digits, since the order of
    // adding may change them.
    EXPECT_DOUBLE_EQ(valor(t, "NT"), 0.1 + 0.2 + 0.4);
    EXPECT_DOUBLE_EQ(valor(t, "NK"), 0.1 + 0.4);
    EXPECT_DOUBLE_EQ(valor(t, "FT"), 0.05 + 0.03);
    EXPECT_EQ(valor(t, "COD"), 6.5);
    // The 250 given to AdicionaLinhaResultado must reach the saturation function as its last
    // argument; the kind 9 row further down repeats the check with 0.
    EXPECT_DOUBLE_EQ(valor(t, "COD_ODsat"), ODSaturacao(6.5, 22, 30, 250));
    EXPECT_EQ(valor(t, "CDBO"), 3);
    EXPECT_TRUE(vazio(t, "X") && vazio(t, "NO")) << "the caller sets the place";

    // The same data set and path are used again for a table of another kind, this time without the
    // place columns.
    CriaTabelaResultado(9, arquivo(s), false, t);
    AdicionaLinhaResultado(9, f.ds, 0, t);
    // CCOD comes from CONC_CARBORG, a source column that the kind 1 checks above do not look at.
    EXPECT_EQ(valor(t, "CCOD"), 9);
    EXPECT_DOUBLE_EQ(valor(t, "COD_ODsat"), ODSaturacao(6.5, 22, 30, 0));
}

TEST(TabelaResultadoTransporte, RowRuleOfACohesiveFileAndOfA3DFile)
{
    shelltest::ScratchDir s;
    corvane::ClientDataSet t;
    // DELTAH takes HCORR with its sign kept, HLIM has no column in the table, and MASSA stays null
    // because no source column fills it.
    Fonte coesivo{{"CONCENTRACAO", 0.8}, {"HCORR", -0.02}, {"HLIM", 1}};
    CriaTabelaResultado(20, arquivo(s), false, t);
    AdicionaLinhaResultado(20, coesivo.ds, 0, t);
    EXPECT_EQ(valor(t, "CS"), 0.8);
    EXPECT_EQ(valor(t, "DELTAH"), -0.02);
    EXPECT_TRUE(vazio(t, "MASSA"));

    // A 3D file holds salinity and temperature only: the rest stays empty.
    Fonte nivel{{"CONC_SALINIDADE", 31}, {"CONC_TEMPERATURA", 19}, {"NIVEL", 2}};
    CriaTabelaResultado(1, arquivo(s), true, t);
    AdicionaLinhaResultado(1, nivel.ds, 0, t);
    EXPECT_EQ(valor(t, "CS"), 31);
    EXPECT_EQ(valor(t, "CT"), 19);
    // A sum whose parts are missing must be null and not 0, which would read as a measured value.
    // The same goes for the saturation column when there is no oxygen.
    for (const char* c : {"CA", "NT", "NK", "FT", "COD", "COD_ODsat", "CDBO"})
        EXPECT_TRUE(vazio(t, c)) << c;
}

TEST(TabelaResultadoTransporte, LevelTextsAndDepthKeys)
{
    // Levels count from 0 at the surface, so with five levels the bottom is 4 and level 2 shows
    // its number. A null level gives an empty text.
    EXPECT_EQ(TextoNivel3D(QVariant(), 5), QString());
    EXPECT_EQ(TextoNivel3D(0, 5), QStringLiteral("Superfície"));
    EXPECT_EQ(TextoNivel3D(2, 5), QStringLiteral("2Abaixo"));
    EXPECT_EQ(TextoNivel3D(4, 5), QStringLiteral("Fundo"));
    // The key is the depth times 100000 as a whole number with its sign kept, so 1.1 gives 110000.
    EXPECT_EQ(PlanoDaProfundidade(1.1), 110000);
    EXPECT_EQ(PlanoDaProfundidade(-1.1), -110000);
    EXPECT_EQ(PlanoDaProfundidade(0), 0);
}

TEST(TabelaResultadoTransporte, ResultTimesAreTheConsecutiveWholeFilesFromTheStart)
{
    constexpr std::size_t kNos = 3;
    // arquivos lists the times that get a file; t0, tf, dte and dt go to the function under test;
    // n and intervalo are what it must find.
    struct Case {
        const char* name;
        std::vector<double> arquivos;
        double t0, tf, dte, dt;
        int n;
        double intervalo;
        // No file time is negative, so -1 matches none of them and stands for a case with no bad
        // field.
        double curto = -1; // the time of a field cut short (rows short of the nodes)
        std::size_t linhasCurto = 0;
    };
    // In the gap case the files of 0 and 600 are found and 1200 is missing, so the count is 2 and
    // the file of 1800 is not reached. An interval of 10 s at steps of 60 s is raised to one whole
    // step.
    const Case cases[] = {
        {"every file up to the end", {0, 600, 1200, 1800}, 0, 1800, 600, 60, 4, 600},
        {"a gap ends the list", {0, 600, 1800}, 0, 1800, 600, 60, 2, 600},
        {"files past the end are not listed", {0, 600, 1200}, 0, 600, 600, 60, 2, 600},
        {"no file at the start", {600, 1200}, 0, 1800, 600, 60, 0, 600},
        {"a later start", {3600, 4200}, 3600, 7200, 600, 60, 2, 600},
        // 2.5 steps rounds to 2: the files a run writes every 2 steps
        {"an interval of a fraction of steps", {0, 120, 240}, 0, 240, 150, 60, 3, 120},
        {"an interval below one step", {0, 60, 120}, 0, 120, 10, 60, 3, 60},
        {"a short field ends the list", {0, 600, 1200, 1800}, 0, 1800, 600, 60, 2, 600, 1200, 2},
        {"an empty field ends the list", {0, 600, 1200}, 0, 1200, 600, 60, 0, 600, 0, 0},
        {"a field of too many rows ends the list", {0, 600, 1200}, 0, 1200, 600, 60, 1, 600, 600, kNos + 1},
    };
    for (const Case& c : cases) {
        shelltest::ScratchDir s;
        const QString pasta = s.path(QStringLiteral("MTE1"));
        // The exact comparison of doubles holds because both sides are the same literals from the
        // table.
        for (double t : c.arquivos)
            modeltest::writeField(pasta, QStringLiteral("CON"), t, CamposConcentracaoCoesivo(),
                                  t == c.curto ? c.linhasCurto : kNos);
        const TTemposResultado r = TemposResultadoTransporte(pasta, c.t0, c.tf, c.dte, c.dt, kNos);
        EXPECT_EQ(r.numTempos, c.n) << c.name;
        // The interval is expected even when no time is found, as in the case with no file at the
        // start.
        EXPECT_EQ(r.intervalo, c.intervalo) << c.name;
        // A field with the wrong number of rows is a problem that names its file and both counts.
        // A missing file just ends the list and leaves the text empty.
        if (c.curto >= 0) {
            const QString nome = NomeArquivoResultado(QStringLiteral("CON"), c.curto);
            EXPECT_TRUE(r.problema.contains(nome)) << c.name << ": " << r.problema.toStdString();
            EXPECT_TRUE(r.problema.contains(QStringLiteral("tem %1 linhas e o modelo precisa de %2")
                                                .arg(static_cast<qulonglong>(c.linhasCurto))
                                                .arg(static_cast<qulonglong>(kNos))))
                << c.name << ": " << r.problema.toStdString();
        } else {
            EXPECT_TRUE(r.problema.isEmpty()) << c.name << ": " << r.problema.toStdString();
        }
        TResultDataSource fonte;
        PreencheTemposResultado(fonte, r);
        // Stops here if the count is wrong, since the loop below reads rows up to that count.
        ASSERT_EQ(fonte.RecordCount(), c.n) << c.name;
        // Listed times run from the first file without a gap, so row j must be the time of file j.
        for (int j = 0; j < c.n; ++j)
            EXPECT_EQ(fonte.TempoSegundos(j), c.arquivos[static_cast<std::size_t>(j)]) << c.name << " row " << j;
    }

    // A file that is no field at all ends the list too, with the reader's word.
    shelltest::ScratchDir s;
    const QString pasta = s.path(QStringLiteral("MTE1"));
    modeltest::writeField(pasta, QStringLiteral("CON"), 0, CamposConcentracaoCoesivo(), kNos);
    // The file exists under the right name for 600 s but holds a single letter, so it fails on
    // reading and not for being absent.
    QFile f(pasta + QLatin1Char('/') + NomeArquivoResultado(QStringLiteral("CON"), 600));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    const TTemposResultado r = TemposResultadoTransporte(pasta, 0, 1200, 600, 60, kNos);
    // The good field of time 0 is kept; only the times from the damaged file on are dropped.
    EXPECT_EQ(r.numTempos, 1);
    EXPECT_TRUE(r.problema.contains(QStringLiteral("não pode ser lido"))) << r.problema.toStdString();
}

} // namespace
