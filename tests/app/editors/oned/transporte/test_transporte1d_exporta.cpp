// The station and section exports of a 1D transport model: the text tables
// the graph program reads, column by column, and the result-window tables,
// from files in the model's own layouts.
#include "ExportaResultadosTransp1D.h"
#include "ResultadosTransp1DArquivos.h"

#include "ClientDataSet.h"
#include "MeshUnit.h"
#include "SharedRoutines.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace transp1dtest;

// A file's lines as one text, so a failure shows it.
std::string texto(const QStringList& l)
{
    return l.join(QLatin1Char('\n')).toStdString();
}

// One record of every water-quality field.
const std::map<QString, double> kQualidade = {
    {"CONC_SALINIDADE", 30},
    {"CONC_TEMPERATURA", 20},
    {"CONC_AMONIA", 0.1},
    {"CONC_NITRATO", 0.2},
    {"CONC_ZOOPLANCTON", 0.003},
    {"CONC_NITROGENIOORG", 0.4},
    {"CONC_FOSFOROINORG", 0.05},
    {"CONC_FOSFOROORG", 0.06},
    {"CONC_DBO", 2},
    {"CONC_OD", 7},
    {"CONC_CLOROFILA", 5},
    {"CONC_CARBORG", 9},
};

// The index is ignored, so every row and time holds the same values. A field name absent from the
// map makes at() throw, so a layout asking for an unexpected field fails the test.
double qualidade(const QString& campo, int)
{
    return kQualidade.at(campo);
}

class Exporta1D : public ::testing::Test {
protected:
    // Both constituents count as computed unless a test says otherwise, and these two flags must
    // match the ones the result file is written with. A T90 of 3600 s makes one decade of decay
    // exactly one hour, which keeps the expected ages easy to work out. Day 45000 is the base of
    // the Data&Hora column: 180 s later is 45000 + 180/86400 = 45000.002083333.
    TModeloExporta1D modelo(int tipo, int sal = 1, int temp = 1)
    {
        TModeloExporta1D m;
        m.tipo = tipo;
        m.calcSalinidade = sal;
        m.calcTemperatura = temp;
        m.pasta = pasta.path();
        m.T90 = 3600;
        m.dataInicial = 45000;
        return m;
    }
    QString saida(const char* nome = "ESTACOES1D.TXT")
    {
        return QDir(pasta.path()).filePath(QString::fromLatin1(nome));
    }
    QTemporaryDir pasta;
};

TEST_F(Exporta1D, GenericStationTextWithAndWithoutWaterAge)
{
    // Station 1 "A" at 1, 0 and 2; station 2 "Ponte B" at 0.5, 1, 0.
    const std::vector<double> c1 = {1, 0, 2}, c2 = {0.5, 1, 0};
    // After the folder come the station's id, the kind, the salinity and temperature flags and the
    // times; the function gives the value of a field at a time index.
    gravaEstacao(pasta.path(), 1, 0, 0, 0, {0, 180, 360}, [&](const QString&, int i) { return c1[std::size_t(i)]; });
    gravaEstacao(pasta.path(), 2, 0, 0, 0, {0, 180, 360}, [&](const QString&, int i) { return c2[std::size_t(i)]; });
    const TEstacao1DArray est = {{"A", 1}, {"Ponte B", 2}};

    // The count returned includes the header: one line plus three times is 4.
    EXPECT_EQ(ExportaResultadoEstacoes(modelo(0), saida(), est, true, oeConcentracao), 4);
    EXPECT_EQ(texto(linhasArquivo(saida())),
              texto(QStringList(
                  {"Seg,Hora,dias,Data&Hora,CONC_ESTA,CONC_ESTPonte B", "0.00,0.0000,0.000000,45000.000000000,1,0.5",
                   "180.00,0.0500,0.002083,45000.002083333,0,1", "360.00,0.1000,0.004167,45000.004166667,2,0"})));

    // Age in hours: 0 at C = 1, 3·T90 at C ≤ 0, and 0 for the negative age of C > 1.
    ExportaResultadoEstacoes(modelo(0), saida(), est, true, oeConcentracao | oeIdadeHoras);
    // With a T90 of one hour the age at C = 0.5 is ln 2 / 2.302585 = 0.30103000782162. The divisor
    // is a rounded ln 10, which is why the digits differ from log10(2) = 0.30102999566 after the
    // seventh decimal; an exact ln 10 would break this comparison.
    EXPECT_EQ(
        texto(linhasArquivo(saida())),
        texto(QStringList({"Seg,Hora,dias,Data&Hora,CONC_ESTA,IDADAGUA_EST_A,CONC_ESTPonte B,IDADAGUA_EST_Ponte B",
                           "0.00,0.0000,0.000000,45000.000000000,1,0,0.5,0.30103000782162",
                           "180.00,0.0500,0.002083,45000.002083333,0,3,1,0",
                           "360.00,0.1000,0.004167,45000.004166667,2,0,0,3"})));
}

TEST_F(Exporta1D, WaterQualityStationTextAndTable)
{
    gravaEstacao(pasta.path(), 7, 1, 1, 1, {60}, qualidade);
    const TEstacao1DArray est = {{"Ponte B", 7}};
    ExportaResultadoEstacoes(modelo(1), saida(), est, true, oeConcentracao);
    // The arguments are the oxygen, temperature and salinity of the record, then altitude 0. Since
    // the same function gives the expected value, the test checks which inputs reach the column
    // and not the formula itself.
    const QString deficit = RealParaTexto(ODSaturacao(7, 20, 30, 0));
    // The sums are built from the stored parts: Kjeldahl 0.1 + 0.4 = 0.5, total nitrogen 0.5 + 0.2
    // = 0.7 and total phosphorus 0.05 + 0.06 = 0.11. Blanks in the station name become underscores
    // here, unlike in the header of the generic kind.
    EXPECT_EQ(
        texto(linhasArquivo(saida())),
        texto(QStringList(
            {QString::fromUtf8("Seg,Hora,dias,Data&Hora,Salinidade_EST_Ponte_B,Temperatura_EST_Ponte_B,OD_EST_Ponte_B,"
                               "DBO_EST_Ponte_B,OD_Saturado_EST_Ponte_B,Amônio_EST_Ponte_B,Nitrato_EST_Ponte_B,"
                               "Nitrogênio_Orgânico_EST_Ponte_B,Nitrogênio_Kjeldahl_EST_Ponte_B,"
                               "Nitrogênio_Total_EST_Ponte_B,Fósforo_Inorgânico_EST_Ponte_B,"
                               "Fósforo_Orgânico_EST_Ponte_B,Fósforo_Total_EST_Ponte_B,Zooplâncton_EST_Ponte_B,"
                               "Clorofila_EST_Ponte_B"),
             // Zooplankton × 1000 in the text only.
             "60.00,0.0167,0.000694,45000.000694444,30,20,7,2," + deficit +
                 ",0.1,0.2,0.4,0.5,0.7,0.05,0.06,0.11,3,5"})));

    const QString tabela = saida("result.cds");
    // The false flag asks for the table in place of the text, from the same station file.
    ExportaResultadoEstacoes(modelo(1), tabela, est, false, kOpcoesTabela1D);
    corvane::ClientDataSet ds(tabela);
    ds.open();
    QStringList campos;
    for (const auto& f : ds.fieldDefs())
        campos << f.name;
    // NK comes before NT in the station table, while the section table has them the other way
    // round and adds COD_ODsat at the end.
    EXPECT_EQ(campos, QStringList({"TEMPO", "CS", "CT", "CA", "CN", "CZ", "CNO", "CC", "NK", "NT", "CFI", "CFO", "FT",
                                   "COD", "CDBO"}));
    ASSERT_EQ(ds.rowCount(), 1u);
    EXPECT_DOUBLE_EQ(ds.fieldByName("TEMPO").asFloat(), 60);
    // The factor of 1000 belongs to the text, so the table keeps the stored 0.003.
    EXPECT_DOUBLE_EQ(ds.fieldByName("CZ").asFloat(), 0.003);
    EXPECT_DOUBLE_EQ(ds.fieldByName("NK").asFloat(), 0.5);
    EXPECT_DOUBLE_EQ(ds.fieldByName("NT").asFloat(), 0.7);
    EXPECT_DOUBLE_EQ(ds.fieldByName("FT").asFloat(), 0.11);
}

TEST_F(Exporta1D, SalinityNotComputedLeavesTheStationTextButNotTheSectionText)
{
    gravaEstacao(pasta.path(), 1, 5, 0, 1, {0}, qualidade);
    ExportaResultadoEstacoes(modelo(5, 0, 1), saida(), {{"E 1", 1}}, true, oeConcentracao);
    EXPECT_EQ(
        texto(linhasArquivo(saida())),
        texto(QStringList({"Seg,Hora,dias,Data&Hora,Temperatura_EST_E_1", "0.00,0.0000,0.000000,45000.000000000,20"})));

    // The section file is written with the same flags, and the 30 expected below is read from it:
    // the spatial layout holds salinity even when it is not computed.
    gravaEspacial(pasta.path(), 0, 5, 0, 1, {"S 1"}, qualidade);
    const QString secoes = saida("SECTIONSERIES.TXT");
    ExportaSerieSecoes(modelo(5, 0, 1), secoes, {"S 1"}, {0}, true, oeConcentracao);
    // The section text has its own format: the header ends with a blank, the hours have five
    // decimals, and values are in exponent form.
    EXPECT_EQ(texto(linhasArquivo(secoes)),
              texto(QStringList({"Seg,Hora,dias,Data&Hora,Conc_Salinidade_S 1,Conc_Temperatura_S 1 ",
                                 "0.00,0.00000,0.00000,45000.000000,3.00000000E+01,2.00000000E+01"})));
}

TEST_F(Exporta1D, StationFilesMissingOrLongerThanTheFirst)
{
    // The first station stops at 180 and the second goes on to 360, so the last line exists only
    // because of the second file.
    gravaEstacao(pasta.path(), 1, 0, 0, 0, {0, 180}, [](const QString&, int i) { return i + 1.0; });
    gravaEstacao(pasta.path(), 2, 0, 0, 0, {0, 180, 360}, [](const QString&, int i) { return 10 + i; });
    // A later file with more times: its new time gets a line, the first station's values empty.
    EXPECT_EQ(ExportaResultadoEstacoes(modelo(0), saida(), {{"A", 1}, {"B", 2}}, true, oeConcentracao), 4);
    // The header is skipped. At 360 the two commas in a row hold the place of station A, which
    // keeps 12 under station B.
    EXPECT_EQ(texto(linhasArquivo(saida()).mid(1)), texto(QStringList({"0.00,0.0000,0.000000,45000.000000000,1,10",
                                                                       "180.00,0.0500,0.002083,45000.002083333,2,11",
                                                                       "360.00,0.1000,0.004167,45000.004166667,,12"})));

    // A missing file stops with its message; the text keeps what was gathered.
    try {
        ExportaResultadoEstacoes(modelo(0), saida(), {{"A", 1}, {"C", 3}}, true, oeConcentracao);
        // Without this line an export that ends quietly would pass the test.
        FAIL() << "a missing station file was exported";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QString::fromUtf8("O arquivo com os resultados da estação não foi encontrado."));
    }
    // The header names only station A: a station enters the text once its file has been read, and
    // the lines gathered so far are written although the call threw.
    EXPECT_EQ(texto(linhasArquivo(saida())),
              texto(QStringList({"Seg,Hora,dias,Data&Hora,CONC_ESTA", "0.00,0.0000,0.000000,45000.000000000,1",
                                 "180.00,0.0500,0.002083,45000.002083333,2"})));
}

TEST_F(Exporta1D, SectionSeriesFindsRowsByNameAndWarnsOfMissingOnes)
{
    // Rows in another order at 180 s, where S3 is missing.
    const auto conc = [](double t) {
        // The inner function keeps its own copy of the time. At 0 the rows hold 0.1, 0.2 and 0.3;
        // at any other time they hold 1/2, 1/3 and so on by position.
        return [t](const QString&, int i) { return t == 0 ? 0.1 * (i + 1) : 1.0 / (i + 2); };
    };
    gravaEspacial(pasta.path(), 0, 0, 0, 0, {"S1", "S2", "S3"}, conc(0));
    // S1 is the second row here and holds 1/3. Reading by the position it had at time 0 would give
    // the 1/2 of S2.
    gravaEspacial(pasta.path(), 180, 0, 0, 0, {"S2", "S1"}, conc(180));
    gravaEspacial(pasta.path(), 360, 0, 0, 0, {"S1", "S2", "S3"}, conc(0));
    const QString arquivo = saida("SECTIONSERIES.TXT");
    QString aviso;
    QStringList passos;
    // Asking only for the age in days still writes the concentration column before it for each
    // section.
    const int n = ExportaSerieSecoes(
        modelo(0), arquivo, {"S1", "S3"}, {0, 180, 360}, true, oeIdadeDias,
        [&](const QString& t) {
            passos << t;
            return true;
        },
        &aviso);
    EXPECT_EQ(n, 2);
    // Two sections at three times give six steps, the missing S3 included.
    EXPECT_EQ(passos.size(), 6);
    // The second step is already S3 at time 0, so the sections run inside each time, which is what
    // a file with one line per time needs.
    EXPECT_EQ(passos[1], QString::fromUtf8("Recuperando valores da seção S3 no tempo: 0.00"));
    // Age in days: −ln(C)·T90/2.302585/86400; S1 at 180 s holds 1/3.
    const auto e8 = [](double x) { return FormataReal(QStringLiteral("0.00000000E+00"), x); };
    // At C = 0.1 this gives about 3600/86400 = 0.041667 days, one T90.
    const auto idade = [](double c) { return -std::log(c) * 3600 / 2.302585 / 86400; };
    // At 180 s section S3 leaves both its fields empty, so the line ends in two commas and still
    // has the header's number of columns.
    EXPECT_EQ(texto(linhasArquivo(arquivo)),
              texto(QStringList({"Seg,Hora,dias,Data&Hora,CONCENTRACAO_S1,IDADEAGUA_S1,CONCENTRACAO_S3,IDADEAGUA_S3 ",
                                 "0.00,0.00000,0.00000,45000.000000," + e8(0.1) + "," + e8(idade(0.1)) + "," + e8(0.3) +
                                     "," + e8(idade(0.3)),
                                 "180.00,0.05000,0.00208,45000.002083," + e8(1.0 / 3) + "," + e8(idade(1.0 / 3)) + ",,",
                                 "360.00,0.10000,0.00417,45000.004167," + e8(0.1) + "," + e8(idade(0.1)) + "," +
                                     e8(0.3) + "," + e8(idade(0.3))})));
    // The warning names the section together with the time it is missing from; S1 was found at
    // every time and must not appear.
    EXPECT_TRUE(aviso.contains(QStringLiteral("S3: 180.00"))) << aviso.toStdString();
    EXPECT_FALSE(aviso.contains(QStringLiteral("S1"))) << aviso.toStdString();

    // Cancelling at the second step keeps the header and no partial line.
    int chamadas = 0;
    // The callback returns true once and then false, so the export stops after S1 was read for
    // time 0 but before its line is complete.
    ExportaSerieSecoes(modelo(0), arquivo, {"S1", "S3"}, {0, 180, 360}, true, oeConcentracao,
                       [&](const QString&) { return ++chamadas < 2; });
    EXPECT_EQ(linhasArquivo(arquivo).size(), 1);

    // A missing file raises the data layer's error.
    EXPECT_THROW(ExportaSerieSecoes(modelo(0), arquivo, {"S1"}, {0, 540}, true, oeConcentracao), std::exception);
}

TEST_F(Exporta1D, WaterQualitySectionTextHoldsEveryGroupInItsOrder)
{
    gravaEspacial(pasta.path(), 60, 1, 1, 1, {"S1", "S 2"}, qualidade);
    const QString arquivo = saida("SECTIONSERIES.TXT");
    // Only "S 2" is asked for although the file holds two sections, and its blank stays in the
    // column names.
    ExportaSerieSecoes(modelo(1), arquivo, {"S 2"}, {60}, true, oeConcentracao | oeIdadeHoras);
    const auto e8 = [](double x) { return FormataReal(QStringLiteral("0.00000000E+00"), x); };
    QStringList valores;
    // Zooplankton as stored; no water age for a water-quality kind.
    for (double v : {30.0, 20.0, 7.0, 2.0, 0.1, 0.2, 0.4, 0.5, 0.7, 0.05, 0.06, 0.11, 0.003, 5.0})
        valores << e8(v);
    // Oxygen less saturation closes the section text, while in the station text it is the fifth
    // value.
    valores << e8(ODSaturacao(7, 20, 30, 0));
    EXPECT_EQ(texto(linhasArquivo(arquivo)),
              texto({QString::fromUtf8("Seg,Hora,dias,Data&Hora,Conc_Salinidade_S 2,Conc_Temperatura_S 2,Conc_OD_S 2,"
                                       "Conc_DBO_S 2,Conc_Amônio_S 2,Conc_Nitrato_S 2,Conc_Nitrogênio_Org_S 2,"
                                       "Conc_Nit_Kjeldahl_S 2,Conc_Nit_Total_S 2,Conc_Fósforo_Inorg_S 2,"
                                       "Conc_Fósforo_Org_S 2,Conc_Fósforo_Total_S 2,Conc_Zooplâncton_S 2,"
                                       "Conc_Clorofila_S 2,Conc_OD_ODSat_S 2 "),
                     "60.00,0.01667,0.00069,45000.000694," + valores.join(',')}));
}

TEST_F(Exporta1D, SectionSeriesTableHoldsTheLayoutFields)
{
    gravaEspacial(pasta.path(), 60, 1, 1, 1, {"S1", "S2"}, qualidade);
    const QString tabela = saida("result.cds");
    ExportaSerieSecoes(modelo(1), tabela, {"S2"}, {60}, false, kOpcoesTabela1D);
    corvane::ClientDataSet ds(tabela);
    ds.open();
    QStringList campos;
    for (const auto& f : ds.fieldDefs())
        campos << f.name;
    EXPECT_EQ(campos, QStringList({"TEMPO", "CS", "CT", "CA", "CN", "CZ", "CNO", "CC", "NT", "NK", "CFI", "CFO", "FT",
                                   "COD", "CDBO", "COD_ODsat"}));
    ASSERT_EQ(ds.rowCount(), 1u);
    EXPECT_DOUBLE_EQ(ds.fieldByName("TEMPO").asFloat(), 60);
    EXPECT_DOUBLE_EQ(ds.fieldByName("NT").asFloat(), 0.7);
    EXPECT_DOUBLE_EQ(ds.fieldByName("COD_ODsat").asFloat(), ODSaturacao(7, 20, 30, 0));
    // Any netCDF tool sees the same fields in the same order.
    const QString ncdump = QStandardPaths::findExecutable(QStringLiteral("ncdump"));
    // The check by the outside tool runs only where it is installed; elsewhere the field list
    // compared above has to do.
    if (!ncdump.isEmpty()) {
        QProcess p;
        p.start(ncdump, {QStringLiteral("-h"), tabela});
        ASSERT_TRUE(p.waitForFinished(30000));
        QStringList variaveis;
        // Matches the declarations of the form "double NAME(row)" in the printed header and
        // captures the name. The multiline option lets ^ match at each line; without it only the
        // very start of the output could match.
        static const QRegularExpression var(QStringLiteral(R"(^\s*double (\w+)\(row\))"),
                                            QRegularExpression::MultilineOption);
        for (auto it = var.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();)
            variaveis << it.next().captured(1);
        EXPECT_EQ(texto(variaveis), texto(campos));
    }

    // Kind 9: its organic carbon in CCOD, CDBO empty.
    gravaEspacial(pasta.path(), 60, 9, 1, 1, {"S1"}, qualidade);
    ExportaSerieSecoes(modelo(9), tabela, {"S1"}, {60}, false, kOpcoesTabela1D);
    corvane::ClientDataSet k9(tabela);
    k9.open();
    EXPECT_DOUBLE_EQ(k9.fieldByName("CCOD").asFloat(), 9);
    // The layout keeps the CDBO field for kind 9, so a reader finds it by name, but the record
    // holds no value, not a zero.
    EXPECT_TRUE(k9.fieldByName("CDBO").isNull());

    // The profile form: X first and SECAO last.
    auto perfil = CriaTabelaResultado(modelo(0), tabela, true);
    QStringList p;
    for (const auto& f : perfil->fieldDefs())
        p << f.name;
    EXPECT_EQ(p, QStringList({"X", "CONC", "SECAO"}));
}

TEST(TemposExportados1D, OneOrNoSelectedRowExportsEveryTime)
{
    const std::vector<double> t = {0, 180, 360, 540};
    struct Caso {
        std::vector<int> selecionadas;
        std::vector<double> esperado;
    };
    // The selection counts as a start and a length, not as a set. Rows 3 and 1 give start 1 and
    // length 2, so times 180 and 360 go out and 540, which was selected, does not.
    const Caso casos[] = {
        {{}, t},
        {{2}, t},
        {{1, 2}, {180, 360}},
        {{3, 1}, {180, 360}}, // from the first selected row, as many as selected
        {{2, 3, 0}, {0, 180, 360}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TemposExportados1D(t, c.selecionadas), c.esperado);
    // With no times stored, "every time" is an empty list.
    EXPECT_TRUE(TemposExportados1D({}, {}).empty());
}

} // namespace
