// The station and nodal series exports of a transport run, on station and
// result files written here: headers by kind, the number masks, the water age,
// the bed change of the cohesive kind, short station files, the rows of the
// chosen nodes, a missing or damaged station file and a time that cannot be
// read.
#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "ResultFileFixture.h"
#include "SeriesTransporte.h"
#include "ShellTestSupport.h"
#include "StudyFolders.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using modeltest::doubleColumns;
using modeltest::writeResultFile;

// Gives every test a scratch folder with the station and result files in "res" and the export in
// "serie.txt" or "result.cds". A test writes its input with estacao or writeResultFile, runs an
// export with the context from contexto, and reads the text back with linhas. The callbacks of
// that context store what the export asks, rebuilds or reports in the lists below, so the tests
// can check it afterwards.
class SeriesTransporte : public ::testing::Test {
protected:
    shelltest::ScratchDir dir;
    QString pasta() const { return dir.path(QStringLiteral("res")); }
    QString saida() const { return dir.path(QStringLiteral("serie.txt")); }
    // The start date is a day number: 3600 s after it reads 45000.041666667, one twenty-fourth of
    // a day later. Times, items and substances are not set here, so a test that needs them fills
    // them in. The callbacks hold this fixture's pointer and are valid only while the fixture
    // lives.
    TContextoSeries contexto(int tipo)
    {
        TContextoSeries c;
        c.tipoModelo = tipo;
        c.mt2id = 7;
        c.pasta = pasta();
        c.T90 = 3600;
        c.dataInicial = 45000;
        // Answers yes to every question after noting it; a test that wants a no replaces this
        // callback.
        c.pergunta = [this](const QString& p) {
            perguntas << p;
            return true;
        };
        // Records the request and rebuilds nothing, so a damaged file stays damaged for the next
        // export.
        c.reconstroi = [this](TModelos m, int id, int n) { reconstrucoes.push_back({m, id, n}); };
        c.erro = [this](const QString& m) { erros << m; };
        c.log = [this](const QString& m) { logs << m; };
        return c;
    }
    // Station n's file: rows of tempo (ms) and the given columns.
    void estacao(int n, const TCamposArquivo& campos, const std::vector<std::vector<double>>& linhas)
    {
        QDir().mkpath(pasta());
        corvane::ClientDataSet ds;
        // The columns must be defined before the data set is created, and the rows appended before
        // values are set by index.
        for (const auto& f : campos)
            ds.addFieldDef(f.name, f.type, f.size);
        ds.createDataSet();
        ds.appendRows(linhas.size());
        // The position of a value in its row is the index of its column, so rows follow the order
        // of campos. A row longer than campos would address a column that does not exist.
        for (std::size_t r = 0; r < linhas.size(); ++r)
            for (std::size_t k = 0; k < linhas[r].size(); ++k)
                ds.setFloatAt(r, static_cast<int>(k), linhas[r][k]);
        // Uses the program's own naming function, so the files are where the export looks; the
        // first test below pins that name to a literal.
        ds.saveToFile(ArquivoEstacao(pasta(), n));
    }
    QStringList linhas(const QString& arquivo) const
    {
        QFile f(arquivo);
        // A file that cannot be opened fails the test but does not stop it, and the list comes
        // back empty. Callers that index the lines should check the size first.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QStringList perguntas, erros, logs;
    // One call of the rebuild callback; calls pile up in order through a whole test.
    struct Reconstrucao {
        TModelos tipo;
        int id, numero;
    };
    std::vector<Reconstrucao> reconstrucoes;
};

TEST_F(SeriesTransporte, StationFileNameHasFiveDigits)
{
    // Station 12 is padded to 00012. The second call passes a folder that already ends in a slash,
    // and the expected "r/EST" would not match if another slash were added.
    EXPECT_TRUE(ArquivoEstacao(QStringLiteral("/r"), 12).endsWith(QLatin1String("/EST00012.CDS")));
    EXPECT_TRUE(ArquivoEstacao(QStringLiteral("/r/"), 3).endsWith(QLatin1String("r/EST00003.CDS")));
}

TEST_F(SeriesTransporte, StationHeadersKeepOrDropTheBlanksOfTheName)
{
    // Station files hold milliseconds: 3600000 becomes 3600.00 s, 1.0000 h and 0.041667 days in
    // the row.
    estacao(1, doubleColumns({"tempo", "Concentracao"}), {{3600000, 0.01}});
    TContextoSeries c = contexto(0);
    ExportaSerieEstacoes(c, saida(), {{QStringLiteral("Ponto A"), 1}}, true, osIdadeHoras);
    const QStringList l = linhas(saida());
    ASSERT_EQ(l.size(), 2);
    // With kind 0 both headers keep the blank in "Ponto A", while the kind 2 headers further down
    // drop it.
    EXPECT_EQ(l[0].toStdString(), "Seg,Hora,dias,Data&Hora,CONC_ESTPonto A,IDADAGUA_EST_Ponto A");
    // t 3600 s, C 0.01: age 7200 s in hours.
    EXPECT_TRUE(l[1].startsWith(QLatin1String("3600.00,1.0000,0.041667,45000.041666667,0.01,2.")))
        << l[1].toStdString();

    // 1e-120 must come out as a plain 0, while 35 is written with no decimals.
    estacao(2, doubleColumns({"tempo", "CONC_SALINIDADE", "CONC_TEMPERATURA"}), {{0, 35, 1e-120}});
    TContextoSeries q = contexto(2);
    // Items and substances pair up by position. The blanks around " Salinidade " must be gone from
    // the header.
    q.itens = {QStringLiteral(" Salinidade "), QStringLiteral("Temperatura")};
    q.substancias = {TTipoSubstancia::Sal, TTipoSubstancia::Temp};
    ExportaSerieEstacoes(q, saida(), {{QStringLiteral("Ponto A"), 2}}, true, 0);
    const QStringList w = linhas(saida());
    EXPECT_EQ(w[0].toStdString(), "Seg,Hora,dias,Data&Hora,Salinidade_EST_PontoA,Temperatura_EST_PontoA");
    EXPECT_EQ(w[1].toStdString(), "0.00,0.0000,0.000000,45000.000000000,35,0");
}

TEST_F(SeriesTransporte, WaterAgeOfTheStationAndNodalExports)
{
    // C = 0.01, 0 and 2 at T90 3600 s.
    struct Caso {
        double C;
        int opcoes;
        double estacao, nodal;
    };
    // The ages fit -T90 * log10(C): 0.01 gives 3600 * 2 = 7200 s, or 2 h. When seconds and hours
    // are both asked for, seconds win. C = 0 has no logarithm and gives 10800 s, three times T90.
    // C = 2 gives 3600 * -0.30103 = -1083.7 s, which the nodal export writes as it is and the
    // station export raises to 0.
    const Caso casos[] = {
        {0.01, osIdadeHoras, 2, 2},
        {0.01, osIdadeSegundos | osIdadeHoras, 7200, 7200},
        {0.01, osIdadeDias, 7200.0 / 86400, 7200.0 / 86400},
        {0, osIdadeSegundos, 10800, 10800},
        {2, osIdadeSegundos, 0, -1083.7},
    };
    for (const Caso& k : casos) {
        // Both files are written again on each pass with the same single concentration, so the two
        // exports are compared on equal input.
        estacao(1, doubleColumns({"tempo", "Concentracao"}), {{0, k.C}});
        writeResultFile(pasta(), QStringLiteral("CON"), 0, doubleColumns({"CONCENTRACAO"}), {{k.C}});
        TContextoSeries c = contexto(0);
        // The nodal export takes its times from here, while the station export takes them from the
        // rows of the station file.
        c.tempos = {0};
        ExportaSerieEstacoes(c, saida(), {{QStringLiteral("E"), 1}}, true, k.opcoes);
        // Four time columns and the concentration come first, so the age is field 5 counted from
        // 0.
        const double e = linhas(saida())[1].section(QLatin1Char(','), 5).toDouble();
        EXPECT_NEAR(e, k.estacao, 1e-6 * std::max(1.0, k.estacao)) << k.C << " " << k.opcoes;
        ExportaSerieNodal(c, saida(), {1}, true, k.opcoes);
        const double n = linhas(saida())[1].section(QLatin1Char(','), 5).toDouble();
        // -1083.7 is itself rounded from -1083.708, hence the wider tolerance for C = 2. The max
        // keeps the other tolerances from shrinking to nothing when the expected age is small.
        EXPECT_NEAR(n, k.nodal, k.C == 2 ? 0.05 : 1e-6 * std::max(1.0, k.nodal)) << k.C << " " << k.opcoes;
    }
}

TEST_F(SeriesTransporte, CohesiveBedChangeInTheShortestFormAndInTheNodalMask)
{
    // The same moment in both units: 7200000 ms in the station file and 7200 s in the name of the
    // result file.
    estacao(4, doubleColumns({"tempo", "Concentracao", "HCORR"}), {{7200000, 1.5, 0.002}});
    writeResultFile(pasta(), QStringLiteral("CON"), 7200, doubleColumns({"CONCENTRACAO", "HCORR"}), {{1.5, 0.002}});
    TContextoSeries c = contexto(20);
    c.tempos = {7200};
    ExportaSerieEstacoes(c, saida(), {{QStringLiteral("P"), 4}}, true, osConcentracao | osDeltaH);
    QStringList l = linhas(saida());
    EXPECT_EQ(l[0].toStdString(), "Seg,Hora,dias,Data&Hora,CONC_ESTP,HCORR_ESTP,DELTAZ_EST_P");
    // DELTAZ is HCORR with its sign turned, 0.002 to -0.002. The station export writes the
    // shortest form of each number, whereas the nodal one below uses eight decimals and an
    // exponent.
    EXPECT_EQ(l[1].section(QLatin1Char(','), 4).toStdString(), "1.5,0.002,-0.002");
    ExportaSerieNodal(c, saida(), {1}, true, osConcentracao | osDeltaH);
    l = linhas(saida());
    EXPECT_EQ(l[0].toStdString(), "Seg,Hora,dias,Data&Hora,CONCENTRACAO_1,HCORR_1,DELTAZ_1");
    EXPECT_EQ(l[1].toStdString(), "7200.00,2.00000,0.08333,45000.083333,1.50000000E+00,2.00000000E-03,-2.00000000E-03");
}

TEST_F(SeriesTransporte, TheFirstStationSetsTheRowsAndAShorterOneRepeatsItsLastRow)
{
    // Station 1 holds 0 to 9 in ten rows and station 2 holds 10 to 17 in eight, so any value in
    // the output tells its station and row.
    std::vector<std::vector<double>> dez, oito;
    for (int r = 0; r < 10; ++r)
        dez.push_back({r * 1000.0, double(r)});
    for (int r = 0; r < 8; ++r)
        oito.push_back({r * 1000.0, 10.0 + r});
    estacao(1, doubleColumns({"tempo", "Concentracao"}), dez);
    estacao(2, doubleColumns({"tempo", "Concentracao"}), oito);
    TContextoSeries c = contexto(0);
    // The result is the number of rows written, ten as in station A, which is listed first.
    EXPECT_EQ(ExportaSerieEstacoes(c, saida(), {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}}, true, 0), 10);
    const QStringList l = linhas(saida());
    ASSERT_EQ(l.size(), 11);
    EXPECT_TRUE(l[10].endsWith(QLatin1String(",9,17"))) << l[10].toStdString();

    // Table mode: one row per station and time, TEMPO in seconds.
    const QString tabela = dir.path(QStringLiteral("result.cds"));
    ExportaSerieEstacoes(c, tabela, {{QString(), 2}}, false, 0);
    corvane::ClientDataSet ds;
    ds.loadFromFile(tabela);
    // Exported alone, station 2 sets its own row count, so there are eight rows and no repeats.
    // The last is at 7000 ms, read back as 7.0 s.
    ASSERT_EQ(ds.rowCount(), 8u);
    EXPECT_EQ(ds.floatAt(7, ds.fieldIndex(QStringLiteral("TEMPO"))), 7.0);
    EXPECT_EQ(ds.floatAt(7, ds.fieldIndex(QStringLiteral("CS"))), 17.0);
}

TEST_F(SeriesTransporte, MissingStationFileStopsBeforeWritingAndADamagedOneOffersItsRebuild)
{
    // Station 1 has a good file, so the failures below come from station 9 alone.
    estacao(1, doubleColumns({"tempo", "Concentracao", "HCORR", "CONC_SALINIDADE"}), {{0, 1, 0, 30}});
    TContextoSeries c = contexto(20);
    // Caught by hand because the text of the message is compared too, which EXPECT_THROW does not
    // do.
    try {
        ExportaSerieEstacoes(c, saida(), {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 9}}, true, 0);
        FAIL() << "a missing station file was exported";
    } catch (const std::runtime_error& x) {
        EXPECT_EQ(QString::fromUtf8(x.what()), QString::fromUtf8(textos_series_transporte::kEstacaoFalta));
    }
    // Station A is good and comes first, yet nothing was written: the files of all stations are
    // checked before the output is created.
    EXPECT_FALSE(QFile::exists(saida()));

    // A file that is not a data file: the question, the rebuild with the
    // kind's model type, and a silent end with no output.
    QFile f(ArquivoEstacao(pasta(), 9));
    // The folder exists already, made when station 1 was written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("estragado");
    f.close();
    // The export is aborted even though the question was answered yes: the rebuild is requested,
    // but the export does not go on by itself.
    EXPECT_THROW(ExportaSerieEstacoes(c, saida(), {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 9}}, true, 0),
                 corvane::EAbort);
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QString::fromUtf8(textos_series_transporte::kReconstroi));
    ASSERT_EQ(reconstrucoes.size(), 1u);
    EXPECT_EQ(reconstrucoes[0].tipo, TModelos::TolvikmentoCoesivo);
    // The id is the mt2id of the context and the number is that of the damaged station.
    EXPECT_EQ(reconstrucoes[0].id, 7);
    EXPECT_EQ(reconstrucoes[0].numero, 9);
    EXPECT_FALSE(QFile::exists(saida()));
    // Kind 0 and the water-quality kinds rebuild their own model types; No rebuilds nothing.
    for (const auto& [tipo, modelo] : {std::pair{0, TModelos::ModTranspEuleriano}, {5, TModelos::ModQualidadeAgua}}) {
        // A new context answers yes again, but its callbacks write to the same lists, so back() is
        // the rebuild of this pass.
        c = contexto(tipo);
        EXPECT_THROW(ExportaSerieEstacoes(c, saida(), {{QStringLiteral("B"), 9}}, true, 0), corvane::EAbort);
        EXPECT_EQ(reconstrucoes.back().tipo, modelo);
    }
    c.pergunta = [](const QString&) { return false; };
    EXPECT_THROW(ExportaSerieEstacoes(c, saida(), {{QStringLiteral("B"), 9}}, true, 0), corvane::EAbort);
    // One rebuild for kind 20 and one each for kinds 0 and 5 make three; the refused question adds
    // none.
    EXPECT_EQ(reconstrucoes.size(), 3u);
}

TEST_F(SeriesTransporte, NodalExportReadsTheRowsOfTheNodesAndRepeatsATimeThatCannotBeRead)
{
    // Row r holds 100 + r, so the value read back names its node: node 5 gives 105 and node 12
    // gives 112, with nodes counted from 1.
    std::vector<std::vector<double>> rows;
    for (int r = 1; r <= 12; ++r)
        rows.push_back({100.0 + r});
    writeResultFile(pasta(), QStringLiteral("CON"), 0, doubleColumns({"CONCENTRACAO"}), rows);
    // The later file holds the same rows 100 higher, which tells the two times apart.
    for (auto& r : rows)
        r[0] += 100;
    writeResultFile(pasta(), QStringLiteral("CON"), 7200, doubleColumns({"CONCENTRACAO"}), rows);
    TContextoSeries c = contexto(0);
    c.tempos = {0, 3600, 7200}; // the file of 3600 s is missing
    int passos = 0, avancos = 0;
    c.abreAguarde = [&](int n) { passos = n; };
    c.passo = [&](const QString&) { ++avancos; };
    // Two is the number of times that could be read, not of rows written, which is three.
    EXPECT_EQ(ExportaSerieNodal(c, saida(), {5, 12}, true, 0), 2);
    // Progress counts two nodes times three times. The steps of the unreadable time are still
    // taken, so the count ends at its total.
    EXPECT_EQ(passos, 6);
    EXPECT_EQ(avancos, 6);
    const QStringList l = linhas(saida());
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].toStdString(), "Seg,Hora,dias,Data&Hora,CONCENTRACAO_5,CONCENTRACAO_12");
    EXPECT_TRUE(l[1].endsWith(QLatin1String(",1.05000000E+02,1.12000000E+02"))) << l[1].toStdString();
    // The row keeps its own time of 3600 s and takes its values from time 0.
    EXPECT_TRUE(l[2].startsWith(QLatin1String("3600.00,"))) << l[2].toStdString();
    EXPECT_TRUE(l[2].endsWith(QLatin1String(",1.05000000E+02,1.12000000E+02"))) << l[2].toStdString();
    EXPECT_TRUE(l[3].endsWith(QLatin1String(",2.05000000E+02,2.12000000E+02"))) << l[3].toStdString();
    // The failure is reported once for the time and not once for each of the two nodes.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(NomeArquivoResultado(QStringLiteral("CON"), 3600)));
    EXPECT_EQ(logs.size(), 1);

    // Table mode: the failed time repeats the previous rows at its own time.
    const QString tabela = dir.path(QStringLiteral("result.cds"));
    ExportaSerieNodal(c, tabela, {12}, false, 0);
    corvane::ClientDataSet ds;
    ds.loadFromFile(tabela);
    ASSERT_EQ(ds.rowCount(), 3u);
    const int ct = ds.fieldIndex(QStringLiteral("TEMPO")), cs = ds.fieldIndex(QStringLiteral("CS"));
    EXPECT_EQ(ds.floatAt(1, ct), 3600.0);
    // Node 12 reads 112, 112 and 212 over the three times.
    EXPECT_EQ(ds.floatAt(1, cs), 112.0);
    EXPECT_EQ(ds.floatAt(2, cs), 212.0);
}

TEST_F(SeriesTransporte, NodalTimesAreTheSelectedRangeOrAllWithOneRowSelected)
{
    const std::vector<double> todos{0, 10, 20, 30};
    // Both ends are indexes from 0 and are included: 1 to 2 gives 10 and 20. An end before the
    // start, or a start of -1, gives the whole list.
    EXPECT_EQ(TemposSelecionados(todos, 1, 2), (std::vector<double>{10, 20}));
    EXPECT_EQ(TemposSelecionados(todos, 2, 1), todos);
    EXPECT_EQ(TemposSelecionados(todos, -1, 0), todos);
}

} // namespace
