// 2DH station series rebuilt from synthetic station files.
#include "DatabaseError.h"
#include "SeriesEstacoes.h"
#include "SeriesFixture.h"

#include <numbers>

namespace {

using namespace seriestest;

// The fixture writes synthetic station files with gravaE2D, rebuilds them through escreve and
// reads the result back, as text lines for the worksheet or as a ClientDataSet for the table. Each
// test has one output path, so a second escreve replaces the first result. Settings placed in ctx
// stay in force for the later calls of the same test.
class SeriesEstacoes : public SeriesFixture {
protected:
    QString saida() const { return caminho("serie.txt"); }

    // The element is left at its default, so the station is located by its node. A test that wants
    // a station inside an element passes node 0 and sets elemento itself.
    static TEstacao noEstacao(int numero, int no, double x, double y)
    {
        TEstacao e;
        e.nome = QStringLiteral("E%1").arg(numero);
        e.numero = numero;
        e.no = no;
        e.coordx = x;
        e.coordy = y;
        return e;
    }

    int escreve(const TEstacaoArray& estacoes, ArgumentosSeriesEstacoes a, int* colunasOnda = nullptr)
    {
        // No expected count of wave columns is -1, so a call that never set the count would show
        // up in the comparison.
        int w = -1;
        const int n = ReconstituiEstacoesTemporais(saida(), estacoes, a, w, ctx);
        if (colunasOnda)
            *colunasOnda = w;
        return n;
    }

    // Selects the comma-separated worksheet. With kSemSecao a line ends after the last station
    // block; a real angle appends one discharge column, Q.
    static ArgumentosSeriesEstacoes planilha(double angulo = kSemSecao)
    {
        ArgumentosSeriesEstacoes a;
        a.textoGrapher = true;
        a.anguloSecao = angulo;
        return a;
    }

    // Column `c` of every data line of the worksheet.
    std::vector<QString> coluna(int c) const
    {
        std::vector<QString> v;
        const QStringList l = lerLinhas(saida());
        // Starts at 1 to skip the header. The split keeps empty cells, so column numbers hold even
        // where a station has no value: 0 to 3 are times, 4 opens the first station's block and,
        // without waves, 13 opens the second's.
        for (int i = 1; i < l.size(); ++i)
            v.push_back(l[i].split(QLatin1Char(','))[c]);
        return v;
    }
};

TEST_F(SeriesEstacoes, WaveFieldsGiveBlocksOfNineTwelveOrThirteenValues)
{
    struct Caso {
        int campos, bloco, colunasOnda;
    };
    // Nine values are written for any station and the wave fields add to them: 7 fields give 9 + 3
    // = 12 and 8 give 9 + 4 = 13. A ninth field adds no column.
    for (const Caso c : {Caso{4, 9, 0}, Caso{7, 12, 3}, Caso{8, 13, 4}, Caso{9, 13, 4}}) {
        SCOPED_TRACE(c.campos);
        gravaE2D(1, c.campos, serie(3, 600, [](int k) { return LinhaE2D{0, 0.1 * k, 0.5, 0.2, 1, 1.5, 0.3, 8, 1.4}; }));
        int w = -1;
        EXPECT_EQ(escreve({noEstacao(1, 1, 0, 0)}, planilha(), &w), 3);
        EXPECT_EQ(w, c.colunasOnda);
        const QStringList l = lerLinhas(saida());
        ASSERT_EQ(l.size(), 4);
        // The header and every data line have the four time columns and one block.
        for (const QString& linha : l)
            EXPECT_EQ(linha.split(QLatin1Char(',')).size(), 4 + c.bloco) << linha.toStdString();
        if (c.colunasOnda > 0) { // Hs (= ATO), DpX in degrees, Ubmax
            // The wave values start at column 4 + 9 = 13. The stored direction of 1 radian comes
            // out as 180 / pi = 57.29578 degrees.
            EXPECT_EQ(l[1].split(QLatin1Char(',')).mid(13, 3).join(' '), "1.500000E+00 5.729578E+01 3.000000E-01");
        }
    }
}

TEST_F(SeriesEstacoes, TableHoldsTheDerivedQuantities)
{
    gravaE2D(1, 4, serie(2, 3600, [](int) { return LinhaE2D{0, 0.5, 0.6, 0.8}; }));
    ArgumentosSeriesEstacoes a;
    a.usaRN = true;
    a.diferencaRN = 3; // the table keeps the stored elevation
    EXPECT_EQ(escreve({noEstacao(1, 1, 0, 0)}, a), 2);
    ClientDataSet ds(saida());
    ds.open();
    ASSERT_EQ(ds.rowCount(), 2u);
    // Reads row 1, the second time, so TEMPO is one step of 3600 s.
    const auto v = [&](const char* c) { return ds.floatAt(1, ds.fieldIndex(c)); };
    EXPECT_DOUBLE_EQ(v("TEMPO"), 3600);
    EXPECT_DOUBLE_EQ(v("ELEVACAO"), 0.5);
    EXPECT_DOUBLE_EQ(v("MODVEL"), 1.0);
    // Elevation 0.5 over a depth of 2 gives a column of 2.5. The unit discharges are velocity
    // times column: 0.6 * 2.5 = 1.5 and 0.8 * 2.5 = 2.
    EXPECT_DOUBLE_EQ(v("COLUNA_AGUA"), 2.5);
    EXPECT_DOUBLE_EQ(v("Q_U"), 1.5);
    EXPECT_DOUBLE_EQ(v("Q_V"), 2.0);
    EXPECT_DOUBLE_EQ(v("MOD_Q"), 2.5);
    // With a column of 2.5 the logarithm is log10(300), about 2.477, so C is about 44.59 and the
    // expected stress, at a speed of 1, about 4.93.
    const double C = 18 * std::log10(6 * 2.5 / 0.05);
    EXPECT_NEAR(v("MOD_TENSAO_FUNDO"), 9810 / (C * C), 1e-12);
    // A four-field station file has no wave data, so the table lacks the wave field altogether;
    // fieldIndex gives -1 for an absent name.
    EXPECT_EQ(ds.fieldIndex("DPO"), -1);
}

TEST_F(SeriesEstacoes, DryStationWritesZerosUnlessThePorousLayerIsOn)
{
    // Elevation -2.5 over a depth of 2 puts the surface 0.5 below the bed. The stored velocity is
    // not zero, so zeros in the table can only come from the dry rule; the elevation itself is
    // kept.
    gravaE2D(1, 4, serie(1, 600, [](int) { return LinhaE2D{0, -2.5, 0.6, 0.8}; }));
    escreve({noEstacao(1, 1, 0, 0)}, {});
    ClientDataSet ds(saida());
    ds.open();
    for (const char* c : {"U", "V", "MODVEL", "COLUNA_AGUA", "Q_U", "Q_V", "MOD_Q", "MOD_TENSAO_FUNDO"})
        EXPECT_EQ(ds.floatAt(0, ds.fieldIndex(c)), 0.0) << c;
    EXPECT_EQ(ds.floatAt(0, ds.fieldIndex("ELEVACAO")), -2.5);

    ArgumentosSeriesEstacoes poroso;
    poroso.comMeioPoroso = true;
    ctx.alagaSeca.permeabilidade = 0.99; // the linear layer: a column of 1 m over the bed
    ctx.alagaSeca.espessura = 1;
    // The station file is the same as before. With the layer on, the stored velocity passes
    // through and the column is the layer's thickness of 1, although the surface lies below the
    // bed.
    escreve({noEstacao(1, 1, 0, 0)}, poroso);
    ClientDataSet p(saida());
    p.open();
    EXPECT_EQ(p.floatAt(0, p.fieldIndex("U")), 0.6);
    EXPECT_DOUBLE_EQ(p.floatAt(0, p.fieldIndex("COLUNA_AGUA")), 1.0);
}

TEST_F(SeriesEstacoes, SectionDischargeThroughTwoStations)
{
    // (0, 0) and (0, 100), U = 1 and column 2 at both.
    gravaE2D(1, 4, serie(3, 600, [](int) { return LinhaE2D{0, 0, 1, 0}; }));
    gravaE2D(2, 4, serie(3, 600, [](int) { return LinhaE2D{0, 0, 1, 0}; }));
    const TEstacao a = noEstacao(1, 1, 0, 0), b = noEstacao(2, 11, 0, 100);
    struct Caso {
        double angulo;
        bool invertida;
        const char* Q;
    };
    const double pi = std::numbers::pi;
    // The discharge is velocity 1 * column 2 * length 100 = 200. Its sign follows the angle and
    // not the order of the stations: swapping them changes nothing, while turning the angle by pi
    // negates it. At angle 0 a current along X gives none.
    for (const Caso c : {Caso{pi / 2, false, "2.000000E+02"}, Caso{pi / 2, true, "2.000000E+02"},
                         Caso{3 * pi / 2, false, "-2.000000E+02"}, Caso{0, false, "0.000000E+00"}}) {
        SCOPED_TRACE(c.angulo);
        escreve(c.invertida ? TEstacaoArray{b, a} : TEstacaoArray{a, b}, planilha(c.angulo));
        EXPECT_TRUE(lerLinhas(saida())[0].endsWith(",Q"));
        // Four time columns and two blocks of nine come first, so Q is column 22.
        for (const QString& q : coluna(4 + 2 * 9))
            EXPECT_EQ(q, c.Q);
    }
}

TEST_F(SeriesEstacoes, WorksheetElevationTakesTheDatumDifferenceOnlyWhenAsked)
{
    gravaE2D(1, 4, serie(1, 600, [](int) { return LinhaE2D{0, 0.25, 0, 0}; }));
    ArgumentosSeriesEstacoes a = planilha();
    escreve({noEstacao(1, 1, 0, 0)}, a);
    EXPECT_EQ(coluna(4)[0], "2.500000E-01");
    a.usaRN = true;
    // The difference is added to the stored elevation: 0.25 + 1.5 = 1.75. The table form, by
    // contrast, ignores it.
    a.diferencaRN = 1.5;
    escreve({noEstacao(1, 1, 0, 0)}, a);
    EXPECT_EQ(coluna(4)[0], "1.750000E+00");
    // Time columns: seconds, hours, days and the day number from the start date.
    EXPECT_EQ(lerLinhas(saida())[1].section(',', 0, 3), "0.00,0.0000,0.000000,45000.000000000");
}

TEST_F(SeriesEstacoes, StationsArePairedByTimeLeavingMissingCellsEmpty)
{
    gravaE2D(1, 4, serie(3, 600, [](int) { return LinhaE2D{0, 0.1, 0, 0}; }));
    auto depois = serie(3, 600, [](int) { return LinhaE2D{0, 0.2, 0, 0}; });
    // The times of a station row are in milliseconds, so this moves the second series 600 s later,
    // to 600, 1200 and 1800. The two stations then share only 600 and 1200.
    for (LinhaE2D& l : depois)
        l.tempo += 600000;
    gravaE2D(2, 4, depois);
    escreve({noEstacao(1, 1, 0, 0), noEstacao(2, 2, 50, 0)}, planilha(0));
    const QStringList l = lerLinhas(saida());
    ASSERT_EQ(l.size(), 5); // times 0, 600, 1200, 1800
    const auto campos = [&](int i) { return l[i].split(QLatin1Char(',')); };
    EXPECT_EQ(campos(1)[4], "1.000000E-01");
    EXPECT_EQ(campos(1)[13], ""); // station 2 has no row at 0
    EXPECT_EQ(campos(1)[22], ""); // nor a section discharge
    EXPECT_EQ(campos(2)[13], "2.000000E-01");
    EXPECT_EQ(campos(2)[22], "0.000000E+00");
    EXPECT_EQ(campos(4)[4], ""); // station 1 has none at 1800
    EXPECT_EQ(campos(4)[13], "2.000000E-01");
    // A missing value still gets its separator, so the header and all data lines have 4 + 9 + 9 +
    // 1 = 23 cells.
    for (int i = 0; i < l.size(); ++i)
        EXPECT_EQ(campos(i).size(), 23);
}

TEST_F(SeriesEstacoes, BedChangeInterpolatesAndHoldsItsLastSample)
{
    // The samples fall at 600, 1200 and 1800 s. At 900 the result is halfway between 0 and 0.1,
    // that is 0.05; after 1800 the last value, 0.2, is held.
    const SerieFundoEstacao s{600, 600, {0.0, 0.1, 0.2}};
    struct Caso {
        double t, b;
    };
    for (const Caso c : {Caso{0, 0}, Caso{600, 0}, Caso{900, 0.05}, Caso{1800, 0.2}, Caso{2000, 0.2}, Caso{1e6, 0.2}})
        EXPECT_NEAR(VariacaoFundoSerie(s, c.t), c.b, 1e-12) << c.t;

    // A station may have several bed series and their changes are summed. The second has a single
    // sample, so it adds 0.5 at all times.
    ctx.seriesFundoEstacao = [&](int numero) {
        EXPECT_EQ(numero, 1);
        return std::vector<SerieFundoEstacao>{s, {0, 3600, {0.5}}};
    };
    gravaE2D(1, 4, serie(6, 600, [](int) { return LinhaE2D{}; }));
    escreve({noEstacao(1, 1, 0, 0)}, {});
    ClientDataSet ds(saida());
    ds.open();
    const int c = ds.fieldIndex("COLUNA_AGUA");
    // Row 1 is at 600 s: depth 2 + 0 + 0.5. Row 5 is at 3000 s, where the first series holds 0.2:
    // 2 + 0.2 + 0.5 = 2.7.
    EXPECT_NEAR(ds.floatAt(1, c), 2.5, 1e-12);
    EXPECT_NEAR(ds.floatAt(5, c), 2.7, 1e-12); // past the series' end
}

TEST_F(SeriesEstacoes, StationInAnElementTakesTheInterpolatedDepth)
{
    // The depth varies linearly with x, so interpolation inside the element must reproduce it: at
    // x = 25 it is 2 + 0.25 = 2.25.
    for (int k = 0; k < kNumNos; ++k)
        h[k] = 2 + 0.01 * xc[k];
    gravaE2D(1, 4, serie(1, 600, [](int) { return LinhaE2D{}; }));
    TEstacao e = noEstacao(1, 0, 25, 25);
    e.elemento = 1;
    escreve({e}, {});
    ClientDataSet ds(saida());
    ds.open();
    EXPECT_NEAR(ds.floatAt(0, ds.fieldIndex("COLUNA_AGUA")), 2.25, 1e-9);

    ctx.calcEst = [](int32_t, int32_t, int32_t, int32_t* nn, int32_t* status, double, double, const double*,
                     const double*, double*, const int32_t*) { *nn = 9, *status = 2; };
    try {
        escreve({e}, {});
        FAIL();
    } catch (const std::runtime_error& x) {
        EXPECT_STREQ(x.what(), "Provavelmente a estação E1 esta com o elemento errado.");
    }
}

TEST_F(SeriesEstacoes, MissingFileRaisesItsTextAndWritesNothing)
{
    gravaE2D(1, 4, serie(1, 600, [](int) { return LinhaE2D{}; }));
    try {
        // The good station comes first, so the final check also shows that no output is created
        // before the missing file is noticed.
        escreve({noEstacao(1, 1, 0, 0), noEstacao(7, 2, 0, 0)}, planilha());
        FAIL();
    } catch (const std::runtime_error& x) {
        EXPECT_STREQ(x.what(), "O arquivo com os resultados da estação não foi encontrado.");
    }
    EXPECT_FALSE(QFile::exists(saida()));
}

TEST_F(SeriesEstacoes, UnreadableFileAsksAndRebuildsOnYes)
{
    // The file exists but cannot be read, which leads to a question instead of the missing-file
    // error. The rebuild callback below only records the number, so the file is still unreadable
    // in the second round.
    QFile f(caminho(NomeArquivoEstacao(2, 4)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a result file");
    f.close();
    for (const bool sim : {true, false}) {
        QStringList perguntas;
        std::vector<int> reconstruidas;
        ctx.pergunta = [&](const QString& p) {
            perguntas << p;
            return sim;
        };
        ctx.reconstroiEstacao = [&](int numero) { reconstruidas.push_back(numero); };
        // The call aborts after either answer. Yes starts the rebuild of station 4 but does not go
        // on to write the series.
        EXPECT_THROW(escreve({noEstacao(4, 1, 0, 0)}, {}), corvane::EAbort);
        EXPECT_EQ(perguntas, QStringList{"Não foi possível abrir o arquivo, provavelmente esta corrompido. Deseja "
                                         "fazer a reconstituição da série temporal?"});
        EXPECT_EQ(reconstruidas, sim ? std::vector<int>{4} : std::vector<int>{});
    }
}

} // namespace
