// Node series rebuilt from synthetic spatial result files of a 15-node mesh.
#include "EsperaFalsa.h"
#include "SeriesFixture.h"
#include "SeriesNodais.h"

#include <numbers>

namespace {

using namespace seriestest;

// The fixture writes one spatial file per time, fills selecao and args, and runs
// ReconstituiSeriesNodais through escreve. Both members keep their values between calls, so a test
// that runs several cases changes just what differs.
class SeriesNodais : public SeriesFixture {
protected:
    SelecaoSeriesNodais selecao;
    ArgumentosSeriesNodais args;

    QString saida() const { return caminho("nos.txt"); }

    // Spatial files at 600, 1200, ... (n of them), listed in the time list.
    void gravaTempos(int n, bool ondas, const std::function<ValoresM(int no, int i)>& f)
    {
        for (int i = 0; i < n; ++i) {
            const double t = 600.0 * (i + 1);
            gravaM(t, ondas, [&](int no) { return f(no, i); });
            selecao.tempos.push_back(t);
            // The labels run parallel to the times: the progress text of a time is taken from the
            // same row.
            selecao.textosTempos << QString::number(t);
        }
    }

    // Overwrites the output form and the angle in args at each call, so an angle from an earlier
    // call does not linger. The result is the index of the last time written, not a count: two
    // times give 1.
    int escreve(ModoSaidaSerie modo, double angulo = kSemSecao)
    {
        args.modoSaida = modo;
        args.anguloSecao = angulo;
        return ReconstituiSeriesNodais(saida(), selecao, args, ctx);
    }

    QString ultimaColuna(int linha) const { return lerLinhas(saida())[linha].section(',', -1); }
};

TEST_F(SeriesNodais, ThreeNodeSectionUsesSimpsonsRuleWithDrySides)
{
    // Nodes 1, 2, 3 along X (ends 100 m apart); only the middle one carries V = 1 over 2 m.
    gravaTempos(2, false, [](int no, int) { return ValoresM{0, 0, no == 2 ? 1.0 : 0.0}; });
    selecao.nos = {"1", "2", "3"};
    EXPECT_EQ(escreve(ModoSaidaSerie::Planilha, 0), 1);
    EXPECT_TRUE(lerLinhas(saida())[0].endsWith(",Q"));
    // Velocity 1 over 2 m gives a unit discharge of 2 at the middle node and 0 at the ends.
    // Simpson's rule over 100 m gives 100 / 6 * (0 + 4 * 2 + 0) = 133.33.
    EXPECT_EQ(ultimaColuna(1), "1.3333333E+02");
    EXPECT_EQ(ultimaColuna(2), "1.3333333E+02");
    // Four nodes: the trapezoidal rule over 50 m spans.
    selecao.nos = {"1", "2", "3", "4"};
    escreve(ModoSaidaSerie::Planilha, 0);
    // The spans beside node 2 give 50 * (0 + 2) / 2 = 50 each and the third gives nothing, so the
    // total is 100.
    EXPECT_EQ(ultimaColuna(1), "1.0000000E+02");
}

TEST_F(SeriesNodais, TwoNodeSectionSignFollowsTheDirection)
{
    gravaTempos(1, false, [](int, int) { return ValoresM{0, 0, 1}; });
    selecao.nos = {"1", "3"};
    escreve(ModoSaidaSerie::Planilha, 0);
    // Velocity 1 * column 2 * length 100 = 200. The opposite direction, pi, only changes the sign.
    EXPECT_EQ(ultimaColuna(1), "2.0000000E+02");
    escreve(ModoSaidaSerie::Planilha, std::numbers::pi);
    EXPECT_EQ(ultimaColuna(1), "-2.0000000E+02");
}

TEST_F(SeriesNodais, WorksheetHeaderAndValuesFollowTheGridOrder)
{
    gravaTempos(1, true, [](int no, int) { return ValoresM{0.1 * no, 0.5, 0, 0.2, std::numbers::pi / 2, 7, 1.25}; });
    selecao.nos = {"7", "2"};
    args.comOndas = true;
    args.usaRN = true;
    // The offset enters the elevation but not the water column. Node 7 has 0.7 stored, so it shows
    // 0.7 + 1 = 1.7 as elevation and 2 + 0.7 = 2.7 as column.
    args.diferencaRN = 1;
    escreve(ModoSaidaSerie::Planilha);
    const QStringList l = lerLinhas(saida());
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0],
              "Seg,Hora,dias,Data&Hora,Elevação_7,U_7,V_7,Mod-Vel_7,Coluna-de-Água_7,Q_U_7,Q_V_7,Mod_Q_7,"
              "TensaoFundo_7,Hs_7,Dp_7,Ubmax_7,TP_7,Elevação_2,U_2,V_2,Mod-Vel_2,Coluna-de-Água_2,Q_U_2,Q_V_2,"
              "Mod_Q_2,TensaoFundo_2,Hs_2,Dp_2,Ubmax_2,TP_2");
    const QStringList c = l[1].split(',');
    // With waves each node takes 13 columns, so the second selected node starts at 4 + 13 = 17.
    // Blocks follow the selection, 7 before 2, and not the node numbers.
    ASSERT_EQ(c.size(), 4 + 2 * 13);
    EXPECT_EQ(c.mid(0, 4).join(' '), "600.00 0.16667 0.006944 45000.006944444");
    EXPECT_EQ(c[4], "1.7000000E+00");  // node 7: E + offset
    EXPECT_EQ(c[8], "2.7000000E+00");  // column
    EXPECT_EQ(c[14], "9.0000000E+01"); // direction in degrees
    EXPECT_EQ(c[17], "1.2000000E+00"); // node 2
}

TEST_F(SeriesNodais, ListFormWritesAPointInEveryLocale)
{
    // Kept in scope for the whole test, so that a number written with the locale's decimal comma
    // would break the comparisons.
    FormatoBrasileiro br;
    gravaTempos(3, false, [](int, int i) { return ValoresM{0, 0.5, -0.25 * i}; });
    selecao.nos = {"4", "9"};
    EXPECT_EQ(escreve(ModoSaidaSerie::Lista), 2);
    const QStringList l = lerLinhas(saida());
    // The list has no header: three times with two nodes each give six lines of time, U and V.
    ASSERT_EQ(l.size(), 6);
    // At the first time V is -0.25 * 0, a negative zero in floating point; it must be written as
    // 0, without a sign.
    EXPECT_EQ(l[0], "600\t0.5\t0");
    EXPECT_EQ(l[5], "1800\t0.5\t-0.5");
}

TEST_F(SeriesNodais, TableRowsAndTheDryRule)
{
    // Node 5 dry (elevation -2 over 2 m): column min(0.5, 0.05), no current.
    gravaTempos(2, false, [](int no, int) { return ValoresM{no == 5 ? -2.0 : 0.5, 0.3, 0.4}; });
    // Rows 0 and 1 are nodes 5 and 1 at 600 s, rows 2 and 3 the same nodes at 1200 s. Node 5 comes
    // first because it is listed first.
    selecao.nos = {"5", "1"};
    escreve(ModoSaidaSerie::Tabela);
    ClientDataSet ds(saida());
    ds.open();
    ASSERT_EQ(ds.rowCount(), 4u); // time by time, nodes in grid order
    const auto v = [&](std::size_t r, const char* c) { return ds.floatAt(r, ds.fieldIndex(c)); };
    EXPECT_EQ(v(0, "COLUNA_AGUA"), 0.05);
    EXPECT_EQ(v(0, "U"), 0.0);
    EXPECT_EQ(v(0, "MOD_TENSAO_FUNDO"), 0.0);
    EXPECT_DOUBLE_EQ(v(1, "COLUNA_AGUA"), 2.5);
    // Node 1 has a speed of 0.5, from 0.3 and 0.4, over a column of 2.5, so the discharge is 1.25.
    EXPECT_DOUBLE_EQ(v(1, "MOD_Q"), 1.25);
    EXPECT_EQ(v(3, "TEMPO"), 1200.0);
}

TEST_F(SeriesNodais, PeriodKeepsThePreviousTimesValueWhenAFileLacksIt)
{
    // The last argument leaves the period out of the file, so the 9 here and the 3 at 1800 must
    // never reach the output. The first time has no earlier value and gives 0; the third repeats
    // the 6 read at 1200.
    gravaM(
        600, true, [](int) { return ValoresM{0, 0, 0, 0, 0, 9}; }, true);
    gravaM(1200, true, [](int) { return ValoresM{0, 0, 0, 0, 0, 6}; });
    gravaM(
        1800, true, [](int) { return ValoresM{0, 0, 0, 0, 0, 3}; }, true);
    selecao.tempos = {600, 1200, 1800};
    selecao.nos = {"3"};
    args.comOndas = true;
    escreve(ModoSaidaSerie::Tabela);
    ClientDataSet ds(saida());
    ds.open();
    const int tp = ds.fieldIndex("TP");
    EXPECT_EQ(ds.floatAt(0, tp), 0.0);
    EXPECT_EQ(ds.floatAt(1, tp), 6.0);
    EXPECT_EQ(ds.floatAt(2, tp), 6.0);
}

TEST_F(SeriesNodais, EachFileIsReadOnceForward)
{
    gravaTempos(3, false, [](int, int) { return ValoresM{}; });
    selecao.nos = {"12", "2", "7"};
    std::vector<std::pair<QString, std::size_t>> lidas;
    // The hook records the file and the row of each read, in order, so both the number of reads
    // and their direction can be checked.
    ctx.linhaLida = [&](const QString& f, std::size_t r) { lidas.emplace_back(f, r); };
    escreve(ModoSaidaSerie::Tabela);
    ASSERT_EQ(lidas.size(), 9u);
    for (std::size_t i = 0; i < lidas.size(); ++i) {
        EXPECT_TRUE(lidas[i].first.endsWith(NomeArquivoResultado("M", 600.0 * (i / 3 + 1))));
        // A node's row is its number minus one. The rows are read in ascending order, 1, 6, 11,
        // although the nodes are listed as 12, 2, 7.
        EXPECT_EQ(lidas[i].second, std::vector<std::size_t>({1, 6, 11})[i % 3]);
    }
}

TEST_F(SeriesNodais, TheSelectedRowsAreExactlyTheOnesUsed)
{
    gravaTempos(8, false, [](int, int i) { return ValoresM{0.01 * i}; });
    selecao.nos = {"1"};
    struct Caso {
        std::vector<int> selecionadas, usadas;
    };
    // A selection of two or more rows is used as it stands, with or without gaps. One selected
    // row, like none, means the whole list.
    for (const Caso& c : {Caso{{3, 4, 7}, {3, 4, 7}}, Caso{{3, 4, 5}, {3, 4, 5}}, Caso{{2}, {0, 1, 2, 3, 4, 5, 6, 7}},
                          Caso{{}, {0, 1, 2, 3, 4, 5, 6, 7}}}) {
        selecao.selecionadas = c.selecionadas;
        // A new counter for each case, since the steps and texts would otherwise add up over the
        // cases.
        auto espera = std::make_shared<editortest::EsperaFalsa>();
        ctx.espera = espera;
        EXPECT_EQ(escreve(ModoSaidaSerie::Lista), int(c.usadas.size()) - 1);
        EXPECT_EQ(espera->passos, int(c.usadas.size())); // the gauge counts times
        const QStringList& passos = espera->textos;
        ASSERT_EQ(passos.size(), int(c.usadas.size()));
        EXPECT_EQ(espera->avancos, int(c.usadas.size()));
        EXPECT_FALSE(espera->aberta);
        const QStringList l = lerLinhas(saida());
        for (std::size_t i = 0; i < c.usadas.size(); ++i)
            EXPECT_EQ(l[int(i)].section('\t', 0, 0), QString::number(600 * (c.usadas[i] + 1)));
        // The label comes from the row in the full list: for the selection 3, 4, 7 the first text
        // is that of row 3, not of row 0.
        EXPECT_EQ(passos[0], "Recuperando valores no tempo: " + selecao.textosTempos[c.usadas[0]]);
    }
}

// Only the listed rows of a netCDF file are read; a file in the XML packet
// format is loaded whole: both give the same series, and a file shorter
// than a listed node fails in either format.
TEST_F(SeriesNodais, AnXmlPacketFileGivesTheSameSeriesAndAShortFileFails)
{
    gravaTempos(2, true,
                [](int no, int i) { return ValoresM{0.1 * no + i, 0.2 + 0.01 * no, -0.1 * i, 0.5, 0.3, 7, 1.5}; });
    selecao.nos = {"12", "2", "7"};
    args.comOndas = true;
    escreve(ModoSaidaSerie::Planilha);
    const QStringList netcdf = lerLinhas(saida());
    // Makes sure there is a header and both times to compare, so that two empty outputs cannot
    // pass as equal.
    ASSERT_GT(netcdf.size(), 2);
    const QString arquivo = caminho(NomeArquivoResultado("M", 1200));
    ClientDataSet ds(arquivo);
    ds.open();
    // Replaces the second file under the same name, so one run reads a netCDF file and then an XML
    // packet one. The format check that follows proves the file really changed.
    ds.saveToFile(arquivo, corvane::DataFormat::XmlPacket);
    ASSERT_EQ(ClientDataSet::detectFormat(arquivo), corvane::DataFormat::XmlPacket);
    escreve(ModoSaidaSerie::Planilha);
    EXPECT_EQ(lerLinhas(saida()), netcdf);

    // Ten rows are left, for nodes 1 to 10, while node 12 needs row 11.
    ds.deleteRows(10, ds.rowCount() - 10); // node 12 is past the end
    for (const auto formato : {corvane::DataFormat::NetCdf, corvane::DataFormat::XmlPacket}) {
        ds.saveToFile(arquivo, formato);
        EXPECT_ANY_THROW(escreve(ModoSaidaSerie::Planilha)) << static_cast<int>(formato);
    }
}

TEST_F(SeriesNodais, AMissingFileKeepsWhatWasCollectedAndFails)
{
    gravaTempos(2, false, [](int, int) { return ValoresM{}; });
    selecao.tempos.push_back(99999);
    selecao.nos = {"1"};
    auto espera = std::make_shared<editortest::EsperaFalsa>();
    ctx.espera = espera;
    EXPECT_ANY_THROW(escreve(ModoSaidaSerie::Lista));
    // The wait window is closed exactly once even though the pass ends in an exception, and the
    // lines of the two times already read are still written.
    EXPECT_EQ(espera->fechamentos, 1);
    EXPECT_EQ(lerLinhas(saida()).size(), 2);
    // Cancel after the first time ends the pass there.
    espera->cancela = true;
    // Drops the time without a file, so the short output can only come from the cancel. The result
    // 0 is the index of the one time written.
    selecao.tempos.pop_back();
    EXPECT_EQ(escreve(ModoSaidaSerie::Lista), 0);
    EXPECT_EQ(lerLinhas(saida()).size(), 1);
}

TEST_F(SeriesNodais, ThreeDimensionalSeriesUseTheLevelVelocityAndTheLayerColumn)
{
    constexpr int npv = 3;
    EscolhaVertical3D vertical;
    vertical.pastaResultados = pasta.path();
    vertical.numPontosVertical = npv;
    vertical.textoNivel = QStringLiteral("Superfície");
    vertical.niveis = {0, 1, 2};
    // The depth-averaged velocity is 1, unlike any value in the level file, so a U of 0.3 shows
    // that the level's velocity was used.
    gravaTempos(1, false, [](int, int) { return ValoresM{0, 1, 1}; });
    ClientDataSet n(caminho(NomeArquivoResultado("N", 600)));
    CriaArquivoNiveis(n, CamposNiveis3D(), kNumNos, vertical.niveis);
    for (int no = 0; no < kNumNos; ++no)
        for (int k = 0; k < npv; ++k) {
            // The surface level, k = 0, gets 0.3 and the ones below it 0.2 and 0.1.
            n.setFloatAt(LinhaVertical(no, k, npv), 1, 0.3 - 0.1 * k);
            n.setFloatAt(LinhaVertical(no, k, npv), 2, 0.0);
        }
    n.close();
    selecao.nos = {"6"};
    // Only a pointer is stored, so vertical must outlive the calls to escreve.
    selecao.vertical = &vertical;
    args.is2DH = false;
    args.numPontosVertical = npv;
    escreve(ModoSaidaSerie::Tabela);
    ClientDataSet ds(saida());
    ds.open();
    EXPECT_EQ(ds.fieldIndex("ELEVACAO"), -1);
    EXPECT_EQ(ds.fieldIndex("COLUNA_AGUA"), -1);
    EXPECT_DOUBLE_EQ(ds.floatAt(0, ds.fieldIndex("U")), 0.3);
    // Three levels bound two layers. The column of 2 m gives layers of 2 / (3 - 1) = 1 m, and the
    // discharge is 0.3 * 1 = 0.3.
    EXPECT_DOUBLE_EQ(ds.floatAt(0, ds.fieldIndex("Q_U")), 0.3 * 2.0 / (npv - 1));
    escreve(ModoSaidaSerie::Planilha);
    // The worksheet keeps the column that the table leaves out, but with the thickness of one
    // layer in it.
    EXPECT_EQ(lerLinhas(saida())[1].split(',')[8], "1.0000000E+00"); // 2 m over two layers
}

} // namespace
