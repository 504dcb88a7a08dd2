// The result readers and writers of the 1D hydrodynamic window: one time of
// the spatial results, the section profile as a data packet and as the map
// table, the bottom stress from the section's own roughness, the arrow
// angles and ranges, and the station worksheet.
#include "Kelvra1DFixture.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ResultDataSource.h"
#include "ResultLayouts.h"
#include "ResultadosPradun.h"
#include "SharedRoutines.h"
#include "TMalha1D.h"

#include <QTextStream>

#include <cmath>

namespace {

using oned1dtest::Kelvra1DProject;

// Writes small result files by hand and reads them back through the code under test. The values
// are the same for every section or time, so the expected texts can be worked out from the
// arguments.
class Resultados1D : public Kelvra1DProject {
protected:
    void preenche() override
    {
        Kelvra1DProject::preenche();
        // The name gets an ampersand, a less-than sign and a quote, the characters an XML
        // attribute cannot hold as they are. The base class must run first, since it stores the
        // section renamed here.
        exec(QStringLiteral("UPDATE SECAO1D SET SE1NOME = 'A&B<\"C' WHERE SE1ID = 2"));
    }
    QString le(const QString& arquivo)
    {
        QFile f(arquivo);
        // EXPECT and not ASSERT, because an ASSERT returns without a value and this function has
        // to return a string.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
    // A spatial result of time t: every section with the given values, and
    // one row of a section the mesh lacks.
    void resultado(double t, double E, double U, double RH)
    {
        // The fields come from CamposHidro1D, so the test file follows the shared layout instead
        // of a copy of it.
        corvane::ClientDataSet ds;
        for (const auto& c : CamposHidro1D())
            ds.addFieldDef(c.name, c.type, c.size);
        ds.createDataSet();
        for (const QString& s : {QStringLiteral("S1"), QStringLiteral("A&B<\"C"), QStringLiteral("S3"),
                                 QStringLiteral("S4"), QStringLiteral("S5"), QStringLiteral("FORA")}) {
            ds.append();
            ds.fieldByName(QStringLiteral("SECAO")).setAsString(s);
            ds.fieldByName(QStringLiteral("ELEVACAO")).setAsFloat(E);
            ds.fieldByName(QStringLiteral("VELOCIDADE")).setAsFloat(U);
            // Discharge and area are fixed, which is why 10 and 20 turn up in the expected lines
            // of every spatial result below.
            ds.fieldByName(QStringLiteral("VAZAO")).setAsFloat(10);
            ds.fieldByName(QStringLiteral("AREA")).setAsFloat(20);
            ds.fieldByName(QStringLiteral("RAIOHIDRAULICO")).setAsFloat(RH);
            ds.post();
        }
        QDir().mkpath(resultados("rio"));
        ds.saveToFile(resultados("rio") + NomeArquivoResultado(PrefixoResultado::Hidro1D, t));
    }
    // The times are given in milliseconds, while the worksheet shows seconds: 600000 here is
    // 600.00 there.
    void estacao(int numero, const std::vector<double>& temposMs)
    {
        corvane::ClientDataSet ds;
        for (const char* c : {"TEMPO", "ELEVACAO", "VELOCIDADE", "VAZAO", "RAIOHIDRAULICO", "AREA"})
            ds.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
        ds.createDataSet();
        for (double t : temposMs) {
            ds.append();
            ds.fieldByName(QStringLiteral("TEMPO")).setAsFloat(t);
            ds.fieldByName(QStringLiteral("ELEVACAO")).setAsFloat(1.25);
            // Zero velocity and zero hydraulic radius make the bottom stress 0, so the last cell
            // of each station is known.
            ds.fieldByName(QStringLiteral("VELOCIDADE")).setAsFloat(0);
            ds.fieldByName(QStringLiteral("VAZAO")).setAsFloat(3);
            ds.fieldByName(QStringLiteral("RAIOHIDRAULICO")).setAsFloat(0);
            ds.fieldByName(QStringLiteral("AREA")).setAsFloat(4);
            ds.post();
        }
        QDir().mkpath(resultados("rio"));
        // The number is padded with zeros to five digits: station 1 is read from E1D00001.CDS.
        ds.saveToFile(resultados("rio") + QStringLiteral("E1D%1.CDS").arg(numero, 5, 10, QLatin1Char('0')));
    }
};

TEST_F(Resultados1D, ATimeListedAsItsSecondsReadsItsOwnFile)
{
    TResultDataSource fonte;
    // Two times from 0 in steps of 3600, so row 1 is 3600 s. The same time has to give both the
    // text of the list and the name of the file, or a listed time would open another file.
    fonte.TimeSeries(0, 3600, 2);
    EXPECT_EQ(fonte.GetValue(1, 0).toString(), FormatFloat(QStringLiteral("#0.000"), 3600.0));
    EXPECT_EQ(NomeArquivoResultado(PrefixoResultado::Hidro1D, fonte.TempoSegundos(1)), "M1D00003600m000.CDS");
    resultado(3600, 1.5, 0.25, 0);
    TMalha1D m(10);
    QStringList fora;
    const TSecoesResultado r = LeResultadoEspacial(resultados("rio"), 3600, m.secao(), &fora);
    // The file has six rows and the mesh five sections. The name that matches no section is handed
    // back in the list and takes no place in the arrays.
    EXPECT_EQ(fora, QStringList{"FORA"});
    ASSERT_EQ(r.E.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(r.E[static_cast<std::size_t>(k)], 1.5) << k;
}

// A field cut short by a killed run (rows short of the sections, or none)
// is refused with the file and the counts instead of leaving sections at 0.
TEST_F(Resultados1D, AFieldCutShortIsRefusedNamingTheFileAndTheCounts)
{
    const TMalha1D m(10);
    // A field with some of its rows and one with none: an empty table must be refused as well, not
    // taken for a field of zeros.
    for (const std::size_t linhas : {std::size_t{3}, std::size_t{0}}) {
        // Adds the row count to any failure in this round, since both rounds run the same checks.
        SCOPED_TRACE(linhas);
        campo1D(resultados("rio") + NomeArquivoResultado(PrefixoResultado::Hidro1D, 3600), 10, linhas);
        try {
            LeResultadoEspacial(resultados("rio"), 3600, m.secao());
            ADD_FAILURE() << "a short field read";
        } catch (const std::exception& x) {
            const QString t = QString::fromUtf8(x.what());
            EXPECT_TRUE(
                t.contains(QStringLiteral("M1D00003600m000.CDS tem %1 linhas e o modelo precisa de 5 (uma por seção)")
                               .arg(linhas)))
                << t.toStdString();
        }
    }
}

TEST_F(Resultados1D, ProfilePacketNamesEveryFieldAndEscapesTheNames)
{
    resultado(0, 1.5, 0.25, 0);
    TMalha1D m(10);
    const TSecoes& s = m.secao();
    const TSecoesResultado r = LeResultadoEspacial(resultados("rio"), 0, s);
    const QString arquivo = scratch.path(QStringLiteral("result.cds"));
    // The false asks for the data packet the result window reads; true, in the next test, asks for
    // the text table of the map.
    GravaResultadoSecoes(arquivo, false, s, 1025, 9.81, r);
    QString esperado = QStringLiteral(
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"SECAO\" fieldtype=\"string\" WIDTH=\"20\"/><FIELD attrname=\"DISTANCIA\" fieldtype=\"r8\"/>"
        "<FIELD attrname=\"ELEV\" fieldtype=\"r8\"/><FIELD attrname=\"VELOCIDADE\" fieldtype=\"r8\"/>"
        "<FIELD attrname=\"VAZAO\" fieldtype=\"r8\"/><FIELD attrname=\"AH\" fieldtype=\"r8\"/>"
        "<FIELD attrname=\"RH\" fieldtype=\"r8\"/><FIELD attrname=\"TF\" fieldtype=\"r8\"/></FIELDS>"
        "<PARAMS LCID=\"2057\"/></METADATA><ROWDATA>");
    for (int k = 0; k < s.NumSecoes(); ++k) {
        QString nome = s.fNome[static_cast<std::size_t>(k)];
        // The ampersand is replaced first. Done last, it would also escape the ampersands that the
        // other two replacements have just written.
        nome.replace("&", "&amp;").replace("<", "&lt;").replace("\"", "&quot;");
        esperado += QStringLiteral(
                        "<ROW SECAO=\"%1\" DISTANCIA=\"%2\" ELEV=\"1.5\" VELOCIDADE=\"0.25\" VAZAO=\"10\" "
                        "AH=\"20\" RH=\"0\" TF=\"0\"/>")
                        .arg(nome)
                        .arg(s.fX[static_cast<std::size_t>(k)]);
    }
    esperado += QStringLiteral("</ROWDATA></DATAPACKET>\n");
    const QString escrito = le(arquivo);
    EXPECT_EQ(escrito, esperado);
    EXPECT_TRUE(escrito.contains("SECAO=\"A&amp;B&lt;&quot;C\""));
    // The result window reads it back with the name unchanged.
    corvane::ClientDataSet ds(arquivo);
    ds.open();
    bool achou = false;
    for (std::size_t i = 0; i < ds.rowCount(); ++i)
        achou = achou || ds.stringAt(i, 0) == QLatin1String("A&B<\"C");
    EXPECT_TRUE(achou);
}

TEST_F(Resultados1D, ProfileTableHasThreeLinesPerSectionInExponentForm)
{
    resultado(0, 0, 0, 0);
    TMalha1D m(10);
    const TSecoes& s = m.secao();
    const QString arquivo = scratch.path(QStringLiteral("IsoVelo.TXT"));
    GravaResultadoSecoes(arquivo, true, s, 1025, 9.81, LeResultadoEspacial(resultados("rio"), 0, s));
    const QStringList linhas = le(arquivo).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One title line and three lines for each of the five sections, 16 in all.
    ASSERT_EQ(linhas.size(), 1 + 3 * s.NumSecoes());
    EXPECT_EQ(linhas[0], "X,Y,Elevação,Velocidade,Vazão,Área,Raio_Hidraulico,Tensão_Fundo,Seção,Angulo");
    // Section of the first line: its centre, then the right and left banks.
    const QString nome = s.fNome[0];
    const QString x = FormataReal(QStringLiteral("0.000000000E+00"), s.fX[0]);
    // The banks lie at 0 and 10, so the centre is at 5. With no velocity the angle is 90, along
    // the section from its right to its left bank.
    EXPECT_EQ(linhas[1], QStringLiteral("%1,5.000000000E+00,0.000000000E+00,0.000000000E+00,1.000000000E+01,"
                                        "2.000000000E+01,0.000000000E+00,0.000000000E+00,%2,9.000000000E+01")
                             .arg(x, nome));
    EXPECT_TRUE(linhas[2].startsWith(x + ",0.000000000E+00,"));
    EXPECT_TRUE(linhas[3].startsWith(x + ",1.000000000E+01,"));
}

TEST_F(Resultados1D, BottomStressAnglesAndRanges)
{
    // A hydraulic radius of 0 must give 0 and not reach the logarithm, with the sign kept or not.
    EXPECT_EQ(TensaoFundo1D(1025, 9.81, 1.0, 0.0, 0.05, false), 0.0);
    EXPECT_EQ(TensaoFundo1D(1025, 9.81, -1.0, 0.0, 0.05, true), 0.0);
    // C is 18 * log10(240), about 42.84, so the stress comes to about 1.37. The last argument
    // decides whether it takes the sign of the velocity, here -0.5, or is given as a size.
    const double C = 18 * std::log10(6 * 2.0 / 0.05);
    EXPECT_NEAR(TensaoFundo1D(1025, 9.81, -0.5, 2.0, 0.05, true), -1025 * 9.81 * 0.25 / (C * C), 1e-12);
    EXPECT_NEAR(TensaoFundo1D(1025, 9.81, -0.5, 2.0, 0.05, false), 1025 * 9.81 * 0.25 / (C * C), 1e-12);
    // Right bank (0,0), left bank (0,10): across the section to the north.
    EXPECT_DOUBLE_EQ(AnguloSeta1D(0, 0, 0, 10, 0), 90.0);
    // The section points north, so positive flow crosses it to the east at 0 degrees and negative
    // flow to the west at 180.
    EXPECT_DOUBLE_EQ(AnguloSeta1D(0, 0, 0, 10, 0.3), 0.0);
    EXPECT_DOUBLE_EQ(AnguloSeta1D(0, 0, 0, 10, -0.3), 180.0);
    const TFaixas1D f = FaixasIniciais1D();
    // The level starts from limits that any real value replaces, but the maximum of the velocity
    // starts at 0. That is why a field with only negative velocities keeps a maximum of 0 below.
    EXPECT_EQ(f.minimo[0], 1e100);
    EXPECT_EQ(f.maximo[0], -1e100);
    EXPECT_EQ(f.maximo[1], 0.0);

    resultado(0, -2, -0.5, 1);
    TMalha1D m(10);
    const TFaixas1D r = GravaResultadoSecoes(scratch.path(QStringLiteral("r.cds")), false, m.secao(), 1025, 9.81,
                                             LeResultadoEspacial(resultados("rio"), 0, m.secao()));
    EXPECT_EQ(r.maximo[0], -2.0) << "the highest of negative levels";
    EXPECT_EQ(r.maximo[1], 0.0) << "negative velocities leave the maximum at its start";
    EXPECT_EQ(r.minimo[1], -0.5);
}

TEST_F(Resultados1D, TheRoughnessIsTheSectionsOwnWeightedByWetWidth)
{
    // Section 3: bed at -3 everywhere; roughness 0.01, 0.05 and 0.09 at
    // 0, 5 and 10 m: both segments wet, equal widths.
    exec(QStringLiteral("UPDATE PERFILSECAO1D SET PS1RUGOSIDADE = 0.01 + PS1DISTANCIA * 0.008 WHERE SE1ID = 3"));
    // The mesh is built after the update, so that it holds the new roughness. The two segments
    // average 0.03 and 0.07 over 5 m each: (0.15 + 0.35) / 10 = 0.05.
    TMalha1D m(10);
    const TSecoes& s = m.secao();
    const int k = s.BuscaPosicao(int32_t(3));
    // The position is used as an index next, so the test stops here if section 3 was not found.
    ASSERT_GE(k, 0);
    EXPECT_NEAR(RugosidadeSecao(s, k, 0.0), 0.05, 1e-12);
    // Other sections keep their own 0.05 whatever their place in the arrays.
    EXPECT_NEAR(RugosidadeSecao(s, s.BuscaPosicao(int32_t(4)), 0.0), 0.05, 1e-12);
}

TEST_F(Resultados1D, StationWorksheetHasSixTitlesPerStationAndAlignsRowsByTime)
{
    // Between them the files hold three times, and stations 1 and 4 each lack one of them. The
    // rows have to be matched by time and not by their place in the file.
    estacao(1, {0, 600000});
    estacao(2, {0, 600000, 1200000});
    // The third station lacks the middle time the others have.
    estacao(4, {0, 1200000});
    TMalha1D m(10);
    const QString arquivo = scratch.path(QStringLiteral("ESTACOES1D.TXT"));
    QStringList fora;
    // There is no file for number 3, so SEM is handed back in the list, gets no columns and does
    // not count: 3 stations are written out of 4.
    const int n = GravaSerieEstacoes(arquivo, {{"E1", 1, 2}, {"SEM", 3, 0}, {"E2", 2, 3}, {"E4", 4, 4}}, true,
                                     resultados("rio"), m.secao(), 1025, 9.81, 46023, &fora);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(fora, QStringList{"SEM"});
    const QStringList linhas = le(arquivo).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0],
              "Seg,Hora,dias,Data&Hora,Elevação_E1,Velocidade_E1,Vazão_E1,Area_Hidraulica_E1,"
              "Raio_Hidraulico_E1,Tensão_Fundo_E1,Elevação_E2,Velocidade_E2,Vazão_E2,Area_Hidraulica_E2,"
              "Raio_Hidraulico_E2,Tensão_Fundo_E2,Elevação_E4,Velocidade_E4,Vazão_E4,Area_Hidraulica_E4,"
              "Raio_Hidraulico_E4,Tensão_Fundo_E4");
    // The six cells of one station: level, velocity, discharge, area, radius and stress. The area
    // comes before the radius here, the other way round from the order in the station file.
    const QString v = QStringLiteral("1.25,0.000000000E+00,3,4,0.000000000E+00,0.000000000E+00");
    // Each row opens with the time in seconds, hours and days and then the days added to the start
    // passed in: 600 s is 0.17 h and 0.006944 days, hence 46023.006944 in the next row.
    EXPECT_EQ(linhas[1], "0.00,0.00,0.000000,46023.000000," + v + ',' + v + ',' + v);
    // The middle time: the third station's cells are empty, not shifted.
    EXPECT_EQ(linhas[2], "600.00,0.17,0.006944,46023.006944," + v + ',' + v + ",,,,,,");
    // The last time the first station lacks: its columns left blank.
    EXPECT_EQ(linhas[3], "1200.00,0.33,0.013889,46023.013889,,,,,,," + v + ',' + v);
    // Four time columns need 3 commas and each station adds 6, so every line has 21, blank cells
    // included. One comma less would shift the stations to the right of the gap.
    for (const QString& l : linhas)
        EXPECT_EQ(l.count(QLatin1Char(',')), 3 + 3 * 6) << l.toStdString();

    // When no station of the list has a file there is nothing to write, and the call throws.
    EXPECT_THROW(GravaSerieEstacoes(arquivo, {{"E9", 9, 2}}, false, resultados("rio"), m.secao(), 1025, 9.81, 0),
                 corvane::ComponentError);
}

TEST_F(Resultados1D, SectionSeriesCoversTheSelectedBlockOrEveryTime)
{
    using P = std::pair<int, int>;
    // The pair is the first and the last row of the block. With {1, 3} it starts at 1 and is 2
    // long, so it ends at 2 and not at 3.
    EXPECT_EQ(FaixaTempos1D({}, 5), P(0, 4));
    EXPECT_EQ(FaixaTempos1D({2}, 5), P(0, 4)) << "one row selected: every time";
    EXPECT_EQ(FaixaTempos1D({1, 3}, 5), P(1, 2)) << "as long as the selection, gaps and all";
    // The order of the selection does not matter: the block starts at the smallest row, 1, and is
    // 3 long, so it ends at 3.
    EXPECT_EQ(FaixaTempos1D({3, 1, 4}, 5), P(1, 3));

    resultado(0, 1.0, 0.5, 0);
    resultado(3600, 2.0, 0.5, 0);
    TMalha1D m(10);
    const QString arquivo = scratch.path(QStringLiteral("SECOES.TXT"));
    QStringList fora;
    // The result counts the sections written, and the name the mesh does not have is handed back
    // as with the stations.
    EXPECT_EQ(GravaSerieSecoes(arquivo, true, {"S3", "NENHUMA"}, {0, 3600}, resultados("rio"), m.secao(), 1025, 9.81,
                               46023, &fora),
              1);
    EXPECT_EQ(fora, QStringList{"NENHUMA"});
    const QStringList linhas = le(arquivo).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0],
              "Seg,Horas,dias,Data&Hora,Elevação_S3,Velocidade_S3,Vazão_S3,Area_Hidraulica_S3,"
              "Raio_Hidraulico_S3,Tensão_Fundo_S3");
    // 3600 s is 1 hour and 0.041667 days. The level is the 2.0 of the second file, which shows
    // that each row reads the file of its own time.
    EXPECT_EQ(linhas[2],
              "3600.00,1.00000,0.041667,46023.041667,2.0000E+00,5.0000E-01,1.0000E+01,2.0000E+01,"
              "0.0000E+00,0.0000E+00");
    // The result window's table: the first section only.
    const QString cds = scratch.path(QStringLiteral("result.cds"));
    GravaSerieSecoes(cds, false, {"S3"}, {0, 3600}, resultados("rio"), m.secao(), 1025, 9.81, 0);
    corvane::ClientDataSet ds(cds);
    ds.open();
    // The table has one row per time, so row 1 is 3600 s with its level of 2.0.
    ASSERT_EQ(ds.rowCount(), 2u);
    EXPECT_EQ(ds.floatAt(1, ds.fieldIndex(QStringLiteral("ELEV"))), 2.0);
}

} // namespace
