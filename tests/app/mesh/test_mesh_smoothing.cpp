// Smoothing of a mesh's node values through the linked filtro library and
// the node-table paste: limits, kept boundary and selected nodes, straight
// elements after a coordinate smoothing, only the filtered rows written, the
// refusals of a pasted table and a line that cannot be stored.
#include "MeshFormFixture.h"
#include "MeshSmoothing.h"
#include "TMalha.h"

#include <algorithm>

#include <gtest/gtest.h>

using meshformtest::linkedFiltro;
using meshformtest::MeshBase;
using meshformtest::UserLocale;

namespace {

// 2 x 2 nine-node quadrilaterals on a 5 x 5 lattice of 10 m (node j*5+i+1),
// the centre nodes moved off their place; depths and roughness scattered.
class MeshSmoothing : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        // Set before a test smooths anything, and taken back in TearDown before the base class
        // closes down.
        setFiltroEngines(&linkedFiltro());
        QStringList sql{
            "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
            "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'Baía');"};
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i) {
                const int n = j * 5 + i + 1;
                // Odd column and odd row mark the centre node of an element: 7, 9, 17 and 19. They
                // are moved by (3, -2), so node 7 stands at (13, 8) instead of (10, 10). The depth
                // 1 + (n * 37) % 11 takes all whole values from 1 to 11; node 7 gets 1 + 259 % 11
                // = 7.
                const bool interior = i % 2 == 1 && j % 2 == 1;
                sql << QStringLiteral(
                           "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, "
                           "NOCOORDENADAZ, NORUGOSIDADE) VALUES (1, %1, %2, %3, %4, %5);")
                           .arg(n)
                           .arg(10 * i + (interior ? 3 : 0))
                           .arg(10 * j + (interior ? -2 : 0))
                           .arg(1 + (n * 37) % 11)
                           .arg(0.01 * (1 + (n * 13) % 7));
            }
        auto no = [](int i, int j) { return j * 5 + i + 1; };
        int e = 0;
        for (int b = 0; b < 2; ++b)
            for (int a = 0; a < 2; ++a) {
                // Slots 1 to 4 are the corners counter-clockwise, 5 to 8 the midsides in the same
                // turn, 9 the centre. The first element is 1, 3, 13, 11, 2, 8, 12, 6, 7.
                const int i = 2 * a, j = 2 * b;
                sql << QStringLiteral(
                           "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, "
                           "ELENO5, ELENO6, ELENO7, ELENO8, ELENO9) VALUES (1, %1, %2, %3, %4, %5, %6, %7, "
                           "%8, %9, %10);")
                           .arg(++e)
                           .arg(no(i, j))
                           .arg(no(i + 2, j))
                           .arg(no(i + 2, j + 2))
                           .arg(no(i, j + 2))
                           .arg(no(i + 1, j))
                           .arg(no(i + 2, j + 1))
                           .arg(no(i + 1, j + 2))
                           .arg(no(i, j + 1))
                           .arg(no(i + 1, j + 1));
            }
        exec(sql.join(QString()));
        open();
        int cache = 0;
        CarregaMalha(1, cache, malha);
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i)
                if (i == 0 || j == 0 || i == 4 || j == 4)
                    fronteira.push_back(no(i, j));
    }
    void TearDown() override
    {
        setFiltroEngines(nullptr);
        MeshBase::TearDown();
    }
    TRealArray coluna(const char* campo)
    {
        TRealArray v;
        for (const QString& r : rows(QStringLiteral("SELECT %1 FROM [NO] WHERE MALID = 1 ORDER BY NONUMERO")
                                         .arg(QString::fromLatin1(campo))))
            v.push_back(r.toDouble());
        return v;
    }
    static TIntArray todos()
    {
        TIntArray n(25);
        for (int i = 0; i < 25; ++i)
            n[size_t(i)] = i + 1;
        return n;
    }
    TIntArray fronteira;
    // The mesh as the windows load it, under the names of the routines' arguments.
    TMalha malha;
    // References into malha: a test that hands x or y straight to a smoothing changes the loaded
    // mesh, so tests that compare with the old values smooth copies.
    TIntArray& nod = malha.Elementos;
    TRealArray &x = malha.nos.XOriginal, &y = malha.nos.YOriginal;
    TRealArray &h = malha.nos.Profundidade, &rh = malha.nos.Rugosidade;
};

TEST_F(MeshSmoothing, DepthWithinTheLimitsOrItsOwnRange)
{
    for (bool limites : {true, false}) {
        TRealArray hx = h, rx = rh, xx = x, yx = y;
        TParamSuavizacao p;
        p.coordenadas = false;
        p.batimetria = true;
        p.passos = 3;
        p.limites = limites;
        p.valorMin = 2;
        p.valorMax = 10;
        SuavizaMalha(nod, xx, yx, hx, rx, p);
        GravaNosSuavizados(1, todos(), xx, yx, hx, rx, p);
        const TRealArray z = coluna("NOCOORDENADAZ");
        const auto [lo, hi] = std::minmax_element(z.begin(), z.end());
        // The loaded depths run from 1 to 11, so the limits 2 and 10 do bite. Without limits the
        // smoothed values must not overshoot the original range.
        EXPECT_GE(*lo, limites ? 2 : *std::min_element(h.begin(), h.end())) << limites;
        EXPECT_LE(*hi, limites ? 10 : *std::max_element(h.begin(), h.end())) << limites;
        EXPECT_EQ(coluna("NORUGOSIDADE"), rh) << "roughness untouched";
        EXPECT_EQ(coluna("NOCOORDENADAX"), x) << "coordinates untouched";
    }
}

TEST_F(MeshSmoothing, BoundaryAndListedNodesKeepTheirValues)
{
    TParamSuavizacao p;
    p.coordenadas = true;
    p.batimetria = p.rugosidade = true;
    p.nosFronteira = fronteira;
    p.nosSelecionados = {7};
    TRealArray hx = h, rx = rh, xx = x, yx = y;
    SuavizaMalha(nod, xx, yx, hx, rx, p);
    for (int n : fronteira) {
        const auto i = size_t(n - 1);
        EXPECT_EQ(hx[i], h[i]) << n;
        EXPECT_EQ(rx[i], rh[i]) << n;
        // (n - 1) % 5 is the column and (n - 1) / 5 the row; both even means an element corner.
        // Node 3 in column 2, row 0 is one; node 2 in column 1 is a midside, whose coordinates are
        // not checked here.
        const bool canto = (n - 1) % 5 % 2 == 0 && (n - 1) / 5 % 2 == 0;
        if (canto) {
            EXPECT_EQ(xx[i], x[i]) << n;
            EXPECT_EQ(yx[i], y[i]) << n;
        }
    }
    EXPECT_EQ(hx[6], h[6]) << "listed node 7";
    EXPECT_EQ(rx[6], rh[6]);
    // Node 13 is in neither list; a change there shows that the smoothing ran and the equalities
    // above are not trivial.
    EXPECT_NE(hx[12], h[12]) << "the middle corner node is smoothed";
}

TEST_F(MeshSmoothing, CoordinatesLeaveStraightElements)
{
    TParamSuavizacao p;
    p.nosFronteira = fronteira;
    TRealArray hx = h, rx = rh;
    SuavizaMalha(nod, x, y, hx, rx, p);
    // The connectivity has 11 values per element, stored slot by slot: all first slots, then all
    // second ones. With ne = 4, slot 5 of element index 2 is at 4 * 4 + 2 = 18; the - 1 turns the
    // node number into an index.
    const size_t ne = nod.size() / 11;
    auto at = [&](size_t e, int slot) { return size_t(nod[(slot - 1) * ne + e] - 1); };
    for (size_t e = 0; e < ne; ++e) {
        for (int m = 5; m <= 8; ++m) {
            // Midside m lies between corners m - 4 and m - 3; 8 closes the ring between 4 and 1.
            const size_t a = at(e, m - 4), b = at(e, m == 8 ? 1 : m - 3), k = at(e, m);
            EXPECT_NEAR(x[k], (x[a] + x[b]) / 2, 1e-12) << e << " " << m;
            EXPECT_NEAR(y[k], (y[a] + y[b]) / 2, 1e-12) << e << " " << m;
        }
        // The centre must be the mean of the four midsides. Node 7 is loaded at x = 13 while nodes
        // 2, 8, 12 and 6 average (10 + 20 + 10 + 0) / 4 = 10, so without a coordinate smoothing
        // this would fail.
        const size_t c = at(e, 9);
        EXPECT_NEAR(x[c], (x[at(e, 5)] + x[at(e, 6)] + x[at(e, 7)] + x[at(e, 8)]) / 4, 1e-12) << e;
    }
}

TEST_F(MeshSmoothing, OnlyTheFilteredRowsAreWritten)
{
    const QString expr = ExpressaoFiltroNos({{"NONUMERO", "<=", 10}});
    EXPECT_EQ(expr, "NONUMERO <= 10");
    TADOQueryZv q(&ProjectConnection(), "SELECT * FROM [NO] WHERE MALID = 1 ORDER BY NONUMERO");
    q.Open();
    q.setFilter(expr);
    q.setFiltered(true);
    TIntArray filtrados;
    for (q.First(); !q.Eof(); q.Next())
        filtrados.push_back(q.FieldByName("NONUMERO").AsInteger());
    ASSERT_EQ(filtrados.size(), 10u);
    TParamSuavizacao p;
    p.coordenadas = false;
    p.batimetria = true;
    // 99 is beyond the loaded depths, so a row holding it was written by this call. Ten such rows
    // with 10 as the highest number can only be nodes 1 to 10.
    TRealArray hx(h.size(), 99.0);
    GravaNosSuavizados(1, filtrados, x, y, hx, rh, p);
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM [NO] WHERE NOCOORDENADAZ = 99"), "10");
    EXPECT_EQ(ConsultaValor("SELECT MAX(NONUMERO) FROM [NO] WHERE NOCOORDENADAZ = 99"), "10");
    EXPECT_EQ(ExpressaoFiltroNos({{"CONTITULO", "=", QString("d'Ilha")}}), "CONTITULO = 'd''Ilha'");
    EXPECT_THROW(ExpressaoFiltroNos({{"NONUMERO; DROP", "=", 1}}), std::runtime_error);
    EXPECT_THROW(ExpressaoFiltroNos({{"NONUMERO", "LIKE", 1}}), std::runtime_error);
}

TEST_F(MeshSmoothing, PastedNodeTable)
{
    UserLocale brasil(true);
    QStringList linhas;
    for (int n = 1; n <= 25; ++n)
        linhas << QStringLiteral("%1\t%2,5\t%3\t%4\t0,02").arg(100 + n).arg(n).arg(2 * n).arg(n == 7 ? "x" : "3,5");
    EXPECT_EQ(ConfereTabelaNos(linhas.mid(1), 25), TConferenciaTabela::OutroNumeroLinhas);
    QStringList quatro = linhas;
    quatro[3] = "1\t2\t3\t4";
    EXPECT_EQ(ConfereTabelaNos(quatro, 25), TConferenciaTabela::SemCincoColunas);
    EXPECT_EQ(ConfereTabelaNos(linhas, 25), TConferenciaTabela::Ok);
    EXPECT_EQ(LinhasDaAreaTransferencia(linhas.join("\r\n") + "\r\n"), linhas);

    const int falhas = ColaTabelaNos(1, linhas);
    EXPECT_EQ(falhas, 1);
    EXPECT_EQ(MensagemColagemNos(falhas), "Houve 1 linha não inserida na importação!");
    EXPECT_EQ(MensagemColagemNos(3), "Não foram inseridas 3 linhas na importação!");
    EXPECT_EQ(ConsultaValor("SELECT NOCOORDENADAX || ' ' || NOCOORDENADAZ FROM [NO] WHERE NONUMERO = 1"), "1.5 3.5")
        << "line 1 goes to node 1 whatever its first column";
    // Node 7 keeps x = 13; the pasted line would have made it 7.5.
    EXPECT_EQ(ConsultaValor("SELECT NOCOORDENADAX FROM [NO] WHERE NONUMERO = 7"), QString::number(x[6]))
        << "the line that cannot be read leaves its node";
}

} // namespace
