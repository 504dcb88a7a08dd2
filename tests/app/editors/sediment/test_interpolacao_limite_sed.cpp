// The erosion limit from a point cloud: the cloud's header, columns and
// ranges, the grid it suggests and the refused counts, and the whole chain
// through our map program under the C and a decimal-comma locale (a plane
// gridded by linear triangulation comes back at the nodes, a cloud beside the
// mesh is moved onto it, nodes off the grid are left NULL and named, values
// go to their own node number, a user's grid is kept).
#include "JanelaSedFixture.h"

#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DialogoInterpolacaoSed.h"
#include "EditNum.h"
#include "InterpolacaoLimiteSed.h"
#include "Isolinhas.h"
#include "MapProgram.h"
#include "PaginaLimiteErosaoSed.h"
#include "ShellState.h"
#include "TAppSurfer.h"
#include "TextFileLines.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <map>

namespace {

using namespace sedtest;
using editortest::Caixas;

TEST(NuvemLimiteSed, HeaderColumnsAndRanges)
{
    TNuvemLimiteSed n = AnalisaNuvemLimiteSed({"X,Y,LIMITE", "1,-2,-3", "4,-5,-0.5"});
    EXPECT_TRUE(n.cabecalho);
    EXPECT_EQ(ItensColunasNuvemSed(n), QStringList({"Coluna A: X", "Coluna B: Y", "Coluna C: LIMITE"}));
    EXPECT_EQ(n.pontos, 2);
    EXPECT_DOUBLE_EQ(n.maximo[1], -2) << "an all-negative column keeps its largest value";
    EXPECT_DOUBLE_EQ(n.minimo[1], -5);
    EXPECT_DOUBLE_EQ(n.maximo[2], -0.5);

    for (const char* primeira : {"-1\t2\t3", ".5 2 3", "7 2 3"}) {
        n = AnalisaNuvemLimiteSed({primeira, "8 9 10"});
        EXPECT_FALSE(n.cabecalho) << primeira;
        EXPECT_EQ(ItensColunasNuvemSed(n), QStringList({"Coluna A: ", "Coluna B: ", "Coluna C: "}));
        EXPECT_EQ(n.pontos, 2);
    }

    // The data stop at the first point without Y; an empty property is passed over.
    n = AnalisaNuvemLimiteSed({"X Y Z", "1,,3", "2 3 4"});
    EXPECT_EQ(n.pontos, 0);
    n = AnalisaNuvemLimiteSed({"X Y Z", "1 2", "2 3 4", "5 6"});
    EXPECT_EQ(n.pontos, 3);
    EXPECT_DOUBLE_EQ(n.maximo[2], 4);
    EXPECT_DOUBLE_EQ(n.minimo[2], 4);

    try {
        AnalisaNuvemLimiteSed({"X Y Z", "1 2 3", "2 abc 4"});
        FAIL() << "a field that is not a number is refused";
    } catch (const ENuvemLimiteSed& e) {
        EXPECT_STREQ(e.what(), "Arquivo com formato incorreto. Erro encontrado na linha 3. Campo abc");
    }
    // A decimal comma would split a number in two: refused with its line.
    try {
        AnalisaNuvemLimiteSed({"X Y Z", "1 2 3", "2 0,5 4"});
        FAIL() << "a decimal comma is refused";
    } catch (const ENuvemLimiteSed& e) {
        EXPECT_STREQ(e.what(),
                     "Arquivo com formato incorreto. Erro encontrado na linha 3: a vírgula entre dois "
                     "algarismos separa campos, e os valores lidos seriam outros números. Use o ponto como "
                     "separador decimal.");
    }
}

TEST(NuvemLimiteSed, GridOfTheCloud)
{
    const TNuvemLimiteSed n = AnalisaNuvemLimiteSed({"X Y Z", "100 50 1", "400 150 2"});
    TGeometriaLimiteSed g = GeometriaNuvemSed(n, 0, 1, 0, 0);
    EXPECT_EQ(g.nx, 200);
    EXPECT_EQ(g.ny, 67);
    EXPECT_NEAR(g.dx, 1.5075, 5e-5);
    EXPECT_NEAR(g.dy, 1.5152, 5e-5);
    // Counts already set stay; a change of columns changes only the spacings.
    g = GeometriaNuvemSed(n, 1, 0, 200, 67);
    EXPECT_EQ(g.nx, 200);
    EXPECT_NEAR(g.dx, 100.0 / 199, 1e-12);

    struct Caso {
        double ox, oy;
        TPosicaoNuvemSed esperado;
    };
    // Grid of 300 x 100 against a mesh [0, 40] x [0, 20].
    for (const Caso& c : {Caso{-10, -10, TPosicaoNuvemSed::dentro}, Caso{10, -10, TPosicaoNuvemSed::parcial},
                          Caso{100, 0, TPosicaoNuvemSed::fora}, Caso{-10, 25, TPosicaoNuvemSed::fora}})
        EXPECT_EQ(PosicaoNuvemSed(g, c.ox, c.oy, 0, 40, 0, 20), c.esperado) << c.ox << ' ' << c.oy;
}

class InterpolaLimiteSed : public JanelaSed, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        anterior = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        JanelaSed::SetUp();
        rascunho = base + QStringLiteral("Rascunho");
        QDir().mkpath(rascunho);
        setDiretorioRascunho(rascunho);
        auto s = std::make_unique<TAppSurfer>(
            corvane::MapServerFactory{nullptr, nullptr, [] { return std::make_shared<corvane::MapApplication>(); }});
        DefineSurferDoModulo(std::move(s));
    }
    void TearDown() override
    {
        DefineSurferDoModulo(nullptr);
        JanelaSed::TearDown();
        QLocale::setDefault(anterior);
    }
    void linhas() override
    {
        modelo(1);
        exec(
            QStringLiteral("INSERT INTO LIMITEEROSAOSED (MSDID, MALID, NONUMERO, LESLIMITE) SELECT 1, 1, "
                           "NONUMERO, 5.0 FROM [NO] WHERE MALID = 1"));
    }
    std::map<int, QVariant> limites()
    {
        std::map<int, QVariant> r;
        TADOQueryZv q(&conn(), QStringLiteral("SELECT NONUMERO, LESLIMITE FROM LIMITEEROSAOSED WHERE MSDID=1"));
        q.Open();
        for (; !q.Eof(); q.Next())
            r[q.Fields(0).AsInteger()] = q.Fields(1).IsNull() ? QVariant() : QVariant(q.Fields(1).AsFloat());
        return r;
    }
    // Text with a decimal point, whatever the locale (a decimal comma is
    // refused: HeaderColumnsAndRanges).
    static QString num(double v) { return QString::number(v, 'f', 6); }
    // A cloud of z(x, y) on [x0, x0 + largura] x [y0, y0 + altura], 2 m apart, tab separated.
    QString nuvem(double x0, double y0, const std::function<double(double, double)>& z, double largura = 40,
                  double altura = 20)
    {
        QString t = QStringLiteral("X\tY\tLIMITE\n");
        for (int i = 0; i <= largura / 2; ++i)
            for (int j = 0; j <= altura / 2; ++j) {
                const double x = x0 + 2 * i, y = y0 + 2 * j;
                t += num(x) + QLatin1Char('\t') + num(y) + QLatin1Char('\t') + num(z(x, y)) + QLatin1Char('\n');
            }
        const QString f = scratch.path(QStringLiteral("nuvem.txt"));
        QFile file(f);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(t.toUtf8());
        return f;
    }
    TPaginaLimiteErosaoSed& pagina() { return *w->paginaLimiteErosao(); }
    // Opens the dialog, analyses the cloud file, picks linear triangulation
    // and accepts.
    void interpola(const QString& arquivo, const std::function<void(TdlgInterpolarSed&)>& ajusta = {})
    {
        auto& p = pagina();
        p.executaInterpolacao = [&](TdlgInterpolarSed& d) {
            d.escolheNuvem = [&] { return arquivo; };
            d.btnAbreArquivoNuvem->click();
            d.cmbMetodo->setCurrentIndex(mgTriangulacaoLinear);
            if (ajusta)
                ajusta(d);
            d.btnAceitaInterpolacao->click();
        };
        p.Interpolar();
    }
    static double plano(double x, double y) { return 2 * x + 3 * y + 1; }

    QLocale anterior;
    QString rascunho;
};

TEST_P(InterpolaLimiteSed, APlaneComesBackAtTheNodes)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    // The row of node 2 is missing: the values still go to their own nodes.
    ExecutaSql(conn(), QStringLiteral("DELETE FROM LIMITEEROSAOSED WHERE MSDID=1 AND NONUMERO=2"));
    interpola(nuvem(-2, -2, plano, 44, 24));
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join('|').toStdString();
    auto l = limites();
    EXPECT_EQ(l.count(2), 0u) << "no row is made";
    for (int n : {7, 8, 9, 3, 13})
        EXPECT_NEAR(l[n].toDouble(), plano(((n - 1) % 5) * 10, ((n - 1) / 5) * 10), 1e-6) << "node " << n;
    EXPECT_FALSE(QFile::exists(rascunho + "/GRID_sed1.GRD")) << "the generated grid is removed";
    EXPECT_FALSE(QFile::exists(rascunho + "/NOSSed1.TXT")) << "the nodes file is removed";
    EXPECT_NEAR(pagina().sqlLimiteErosao.FieldByName("LESLIMITE").AsFloat(), plano(0, 0), 1e-6)
        << "the table was read again";
}

TEST_P(InterpolaLimiteSed, NodesOffTheGridAreLeftWithoutAValueAndNamed)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    // The cloud covers x from 0 to 20: nodes at x = 30 and 40 are off the grid.
    interpola(nuvem(0, 0, plano, 20, 20));
    ASSERT_EQ(caixas.textos.size(), 2) << caixas.textos.join('|').toStdString();
    EXPECT_EQ(caixas.textos[0], "Existem nós da malha que estão fora do limite da grade de pontos. Deseja continuar?");
    EXPECT_EQ(caixas.textos[1], "Os nós 4, 5, 9, 10, 14, 15 não possuem valor para o limite de erosao.");
    auto l = limites();
    for (int n : {4, 5, 9, 10, 14, 15})
        EXPECT_FALSE(l[n].isValid()) << "node " << n;
    EXPECT_NEAR(l[8].toDouble(), plano(20, 10), 1e-6);

    // Answering No stores nothing.
    ExecutaSql(conn(), QStringLiteral("UPDATE LIMITEEROSAOSED SET LESLIMITE=5"));
    caixas.textos.clear();
    caixas.respostas = {mrNo};
    interpola(nuvem(0, 0, plano, 20, 20));
    EXPECT_EQ(caixas.textos.size(), 1);
    EXPECT_DOUBLE_EQ(limites()[8].toDouble(), 5.0);
}

TEST_P(InterpolaLimiteSed, ACloudBesideTheMeshIsMovedOntoIt)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    auto& p = pagina();
    double oferecidoX = -1, oferecidoY = -1;
    p.pedeOrigem = [&](double& x, double& y) {
        oferecidoX = x;
        oferecidoY = y;
        x = -2;
        y = -2;
        return true;
    };
    // The plane laid out 1000 m east and 500 m north of the mesh.
    interpola(nuvem(
        998, 498, [](double x, double y) { return plano(x - 1000, y - 500); }, 44, 24));
    ASSERT_GE(caixas.textos.size(), 1);
    EXPECT_EQ(caixas.textos[0],
              "Todos os nós da malha estão fora do limite da grade de pontos. Para interpolar é "
              "necessário transladar a nuvem de pontos. Deseja transladar?");
    EXPECT_EQ(caixas.textos.size(), 1) << caixas.textos.join('|').toStdString();
    EXPECT_DOUBLE_EQ(oferecidoX, 0) << "the mesh's corner is offered";
    EXPECT_DOUBLE_EQ(oferecidoY, 0);
    for (auto [n, v] : limites())
        EXPECT_NEAR(v.toDouble(), plano(((n - 1) % 5) * 10, ((n - 1) / 5) * 10), 1e-6) << "node " << n;
    // The moved copy is written with decimal points whatever the locale.
    QStringList copia;
    ASSERT_TRUE(readUserTextLines(rascunho + "/LIMITEEROSAO1.TXT", copia));
    EXPECT_EQ(copia.value(0), "-2.0000,-2.0000," + RealParaTexto(plano(-2, -2)));

    // Cancelling the origin stores nothing.
    ExecutaSql(conn(), QStringLiteral("UPDATE LIMITEEROSAOSED SET LESLIMITE=5"));
    p.pedeOrigem = [](double&, double&) { return false; };
    interpola(nuvem(998, 498, plano, 44));
    EXPECT_DOUBLE_EQ(limites()[8].toDouble(), 5.0);
}

TEST_P(InterpolaLimiteSed, RefusalsKeepTheDialogOpenAndAUsersGridIsKept)
{
    abre();
    vaiPara(1);
    Caixas caixas;
    auto& p = pagina();
    const QString f = nuvem(-2, -2, plano, 44);
    for (const char* n : {"1", ""}) {
        caixas.textos.clear();
        interpola(f, [&](TdlgInterpolarSed& d) {
            d.txtSubDivisoesX->setText(QString::fromLatin1(n));
            d.sincroniza(d.txtSubDivisoesX);
        });
        ASSERT_EQ(caixas.textos.size(), 1);
        EXPECT_EQ(caixas.textos[0], "O número de subdivisões deve ser >= 2.");
        EXPECT_NE(p.dlgInterpolar().result(), QDialog::Accepted);
    }
    EXPECT_DOUBLE_EQ(limites()[8].toDouble(), 5.0);

    // A grid of the user's: sampled, neither moved nor deleted.
    TParamGrade g;
    g.arquivoDados = f.toStdString();
    g.arquivoGrade = scratch.path(QStringLiteral("usuario.grd")).toStdString();
    g.xMin = -2;
    g.xMax = 42;
    g.yMin = -2;
    g.yMax = 18;
    g.valorMax = 1;
    g.subDivisoesX = 45;
    g.subDivisoesY = 21;
    g.colValor = 3;
    int32_t metodo = mgTriangulacaoLinear;
    SurferDoModulo().Connect(true, false);
    GeraGradeSurfer(nullptr, metodo, g);
    caixas.textos.clear();
    p.executaInterpolacao = [&](TdlgInterpolarSed& d) {
        d.rgrUtilizarGrid->click();
        d.escolheGrade = [&] { return QString::fromStdString(g.arquivoGrade); };
        d.btnAbreArquivoGrid->click();
        d.btnAceitaInterpolacao->click();
    };
    p.Interpolar();
    ASSERT_EQ(caixas.textos.size(), 1) << caixas.textos.join('|').toStdString();
    EXPECT_EQ(caixas.textos[0], "Os nós 11, 12, 13, 14, 15 não possuem valor para o limite de erosao.")
        << "the row y = 20 lies off the grid";
    EXPECT_TRUE(QFile::exists(QString::fromStdString(g.arquivoGrade)));
    EXPECT_NEAR(limites()[7].toDouble(), plano(10, 10), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Locales, InterpolaLimiteSed, ::testing::Values("C", "pt_BR"));

} // namespace
