// The isovalue map of node values: the "ISOVAL.TXT" table in any locale, the
// isoline routine's arguments in their order, the map with and without the
// base map, the constant field (message after the plot is shown), the
// dialog's accept checks and the window's two forms on a 15-node mesh.
#include "MapaIsovalores.h"

#include "BlnFile.h"
#include "ComposicaoMapa.h"
#include "ContourLayer.h"
#include "DelphiFormat.h"
#include "DialogoIsovalores.h"
#include "EditNum.h"
#include "HydroFixture.h"
#include "MapViewer.h"
#include "MessageDlg.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "PlotDocument.h"
#include "SettingsFrames.h"
#include "TfrmModeloHidrodinamico.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace corvane;

namespace {

// Our map program, noting the screen updating at the gridding.
class Servidor : public MapApplication {
public:
    // Notes the state before handing the call on, and still does the real gridding, so the map
    // that follows has a grid to draw.
    bool GridData(GridDataMember m, const GridDataArgs& a) override
    {
        atualizandoNaGrade.push_back(ScreenUpdating);
        return MapApplication::GridData(m, a);
    }
    // One entry per gridding, so its length also tells how many times the grid was made.
    std::vector<bool> atualizandoNaGrade;
};

// Opened without the text flag, so CR LF pairs arrive unchanged and can be compared and counted.
// The check is an EXPECT because ASSERT cannot be used in a function that returns a value.
QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    return f.readAll();
}

// A 5 x 3 grid of points 10 apart with a field rising to the east.
struct Pontos {
    // Parallel vectors: entry 5 × j + i of each belongs to the same point. The last one, i = 4 and
    // j = 2, lies at (40, 20) with the value 2.2.
    std::vector<double> x, y, v;
    Pontos(bool constante = false)
    {
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 5; ++i) {
                x.push_back(10.0 * i);
                y.push_back(10.0 * j);
                v.push_back(constante ? 2.5 : 0.5 * i + 0.1 * j);
            }
    }
};

// Calls the map routine directly, with no window or dialog, on a map program the test can look
// into. Options are set in o before desenha(). Afterwards camadas() gives what was drawn and
// fechouComoDeve() checks the state left behind.
class Isovalores : public ::testing::Test {
protected:
    void SetUp() override
    {
        servidor = std::make_shared<Servidor>();
        // The factory returns the fixture's own servidor, so the test still holds the program
        // after the map routine has let go of it.
        auto s = std::make_unique<TAppSurfer>(MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        // Connected here because no dialog runs in these tests to do it, and the routine is
        // expected to find ISurfer already set.
        s->Connect(true, false);
        DefineSurferDoModulo(std::move(s));
        // Answers OK at once and keeps the text, so that a message cannot stop the run waiting for
        // a user.
        setMessageBoxHook([this](const MessageRequest& r) {
            caixas << r.text;
            return mrOk;
        });
        o.pastaRascunho = pasta.path();
        // The limits and extents are those of Pontos: five points 10 apart end at x = 40 and three
        // end at y = 20.
        o.gradeXMax = 40;
        o.gradeYMax = 20;
        o.subDivisoesX = 21;
        o.subDivisoesY = 11;
        o.extensaoX = 40;
        o.extensaoY = 20;
        o.metodo = 2; // linear triangulation
        o.escalaCores = false;
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it must be gone before the fixture is destroyed.
        setMessageBoxHook({});
        // The viewer the shown map opened lives as long as the map program.
        delete MapViewer::forApplication(servidor);
        DefineSurferDoModulo(nullptr);
    }
    // A base map document with a land outline.
    QString mapaBase()
    {
        BlnPolyline terra;
        // The ring is closed by repeating its first point. The land begins at y = 20, where the
        // point grid ends, so both maps share one coordinate range.
        terra.points = {{0, 20}, {40, 20}, {40, 30}, {0, 30}, {0, 20}};
        writeBlnFile(pasta.filePath("terra.bln").toStdString(), {terra});
        PlotDocument base;
        base.AddBaseMap(pasta.filePath("terra.bln").toStdString());
        base.SaveAs(pasta.filePath("base.srf").toStdString());
        return pasta.filePath("base.srf");
    }
    // The callback notes each switch of the hour-glass in order, which lets a test see one that
    // was left on or switched twice.
    void desenha(const Pontos& p)
    {
        MapaIsovalores(nullptr, o, p.x, p.y, p.v, "Infiltração", [this](bool on) { ampulheta.push_back(on); });
    }
    // The layers of the plot the map program shows.
    std::vector<std::shared_ptr<Layer>> camadas() const
    {
        // Collects the overlays of every map frame in drawing order and skips other shapes.
        // Without an active plot it reports a failure and returns an empty list, so callers check
        // the size before they index.
        std::vector<std::shared_ptr<Layer>> l;
        auto plot = std::dynamic_pointer_cast<PlotDocument>(servidor->ActiveDocument());
        EXPECT_TRUE(plot);
        if (!plot)
            return l;
        for (const auto& s : plot->Shapes)
            if (auto f = std::dynamic_pointer_cast<MapFrame>(s))
                l.insert(l.end(), f->Overlays.begin(), f->Overlays.end());
        return l;
    }
    // The state expected after any run that got as far as showing a plot, including the one that
    // ends in an exception: the hour-glass on once and off once, the screen updating restored and
    // the program visible but no longer held by the module.
    void fechouComoDeve()
    {
        EXPECT_EQ(ampulheta, (std::vector<bool>{true, false}));
        EXPECT_TRUE(servidor->Visible());
        EXPECT_TRUE(servidor->ScreenUpdating);
        EXPECT_EQ(SurferDoModulo().ISurfer, nullptr) << "the map program is released";
    }

    QTemporaryDir pasta;
    std::shared_ptr<Servidor> servidor;
    TOpcoesIsovalores o;
    QStringList caixas;
    std::vector<bool> ampulheta;
};

} // namespace

TEST(IsovaloresTabela, PointDecimalsAndCrLfUnderPtBR)
{
    // The format settings are global, so they are saved here and restored before the first check.
    // Otherwise the decimal comma would carry over into later tests.
    const TFormatSettings salvo = FormatSettings();
    FormatSettings() = formatSettingsOf(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTemporaryDir pasta;
    const QString f = pasta.filePath("ISOVAL.TXT");
    // Whole, fractional and negative numbers, so that the table shows 100 without decimals as well
    // as 250.5 and -3.25 with a point where pt-BR would put a comma.
    const std::vector<double> x{100, 250.5, 0}, y{200, 10, -3.25}, v{0.5, 1.25, 3};
    double minimo = 0, maximo = 0;
    // The last two arguments are outputs, filled with the range of the values: 0.5 and 3 for this
    // table.
    EscreveArquivoIsovalores(f, x, y, v, minimo, maximo);
    FormatSettings() = salvo;
    EXPECT_EQ(conteudo(f), "X Y VALOR\r\n100 200 0.5\r\n250.5 10 1.25\r\n0 -3.25 3\r\n");
    EXPECT_EQ(minimo, 0.5);
    EXPECT_EQ(maximo, 3);
    // One value for three points is refused as a bad argument, while a folder that does not exist
    // is reported as a run-time error, so callers can tell the two apart.
    const std::vector<double> curto{1};
    EXPECT_THROW(EscreveArquivoIsovalores(f, x, y, curto, minimo, maximo), std::invalid_argument);
    EXPECT_THROW(EscreveArquivoIsovalores(pasta.filePath("nao/ha/ISOVAL.TXT"), x, y, v, minimo, maximo),
                 std::runtime_error);
}

TEST(IsovaloresParametros, TheIsolineArgumentsInTheirOrder)
{
    TOpcoesIsovalores o;
    o.usaPadraoIsolinha = true;
    o.arquivoNiveis = "/m/niveis.lvl";
    o.escalaCores = true;
    // The numbers run from 1 to 12 with no repeats, so two arguments exchanged on the way show up
    // as a wrong position in the vectors compared below.
    o.escalaEsquerda = 1;
    o.escalaTopo = 2;
    o.escalaAltura = 3;
    o.escalaLargura = 4;
    o.gradeXMin = 5;
    o.gradeXMax = 6;
    o.gradeYMin = 7;
    o.gradeYMax = 8;
    o.subDivisoesX = 9;
    o.subDivisoesY = 10;
    o.extensaoX = 11;
    o.extensaoY = 12;
    o.formatoRotulo = 2;
    o.casasDecimais = 2.5;         // halves to even
    o.digitosSignificativos = 3.5; // halves to even
    o.pastaRascunho = "/r";
    struct Caso {
        int item;
        uint8_t modo;
    };
    // The dialog's item is not passed on as it is: items 0, 1 and 2 become the scale modes 0, 6
    // and 3.
    for (const Caso c : {Caso{0, 0}, Caso{1, 6}, Caso{2, 3}}) {
        o.modoSubdivisao = c.item;
        const TParamIsolinhas p = ParametrosIsovalores(o, "Infiltração", -1.5, 4, 15);
        EXPECT_TRUE(p.desenha);
        EXPECT_TRUE(p.niveisPrescritos);
        EXPECT_FALSE(p.naoUsado);
        EXPECT_TRUE(p.escalaCores);
        EXPECT_FALSE(p.apagaDados);
        EXPECT_FALSE(p.apagaGrade);
        EXPECT_EQ(p.titulo, "Infiltração");
        EXPECT_EQ(p.arquivoDados, "/r/ISOVAL.TXT");
        EXPECT_EQ(p.arquivoGrade, "/r/ISOVAL.GRD");
        EXPECT_EQ(p.arquivoNiveis, "/m/niveis.lvl");
        EXPECT_EQ(std::vector<double>({p.escalaEsquerda, p.escalaTopo, p.escalaAltura, p.escalaLargura}),
                  std::vector<double>({1, 2, 3, 4}));
        EXPECT_EQ(p.minimo, -1.5);
        EXPECT_EQ(p.maximo, 4);
        EXPECT_EQ(std::vector<double>({p.gradeXMin, p.gradeXMax, p.gradeYMin, p.gradeYMax, p.subDivisoesX,
                                       p.subDivisoesY, p.extensaoX, p.extensaoY}),
                  std::vector<double>({5, 6, 7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(p.numPontos, 15);
        // The value is the third column of the "X Y VALOR" table, counted from 1.
        EXPECT_EQ(p.colunaValor, 3);
        EXPECT_EQ(p.modoEscala, c.modo);
        EXPECT_EQ(p.formatoRotulo, 2);
        // Both fractions end in a half and go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        // Rounding halves up would give 3 for the first.
        EXPECT_EQ(p.casasDecimais, 2);
        EXPECT_EQ(p.digitosSignificativos, 4);
        // None of the fields from here to valorLimite was set in the options above; the routine
        // must receive these fixed values whatever the dialog holds.
        EXPECT_EQ(p.passesFiltro, 0);
        EXPECT_TRUE(p.arquivoBranco.empty());
        EXPECT_FALSE(p.perguntaRefazGrade);
        EXPECT_FALSE(p.inverteNiveis);
        EXPECT_EQ(p.limiteRaioX, 0);
        EXPECT_EQ(p.limiteRaioY, 0);
        EXPECT_EQ(p.valorLimite, 0);
        EXPECT_EQ(p.pastaRascunho, "/r");
    }
}

TEST_F(Isovalores, IsolinesOverTheBaseMap)
{
    o.arquivoMapaBase = mapaBase();
    desenha(Pontos());
    EXPECT_TRUE(QFile::exists(pasta.filePath("ISOVAL.GRD")));
    // Exactly one gridding, made while the screen updating was off. fechouComoDeve() then checks
    // that it was switched on again.
    EXPECT_EQ(servidor->atualizandoNaGrade, (std::vector<bool>{false}));
    const auto l = camadas();
    ASSERT_EQ(l.size(), 2u);
    // Counted by type because the order of the layers is not part of what is tested. Each cast
    // that succeeds adds 1.
    int contornos = 0, bases = 0;
    for (const auto& c : l) {
        contornos += std::dynamic_pointer_cast<ContourLayer>(c) != nullptr;
        bases += std::dynamic_pointer_cast<BaseLayer>(c) != nullptr;
    }
    EXPECT_EQ(contornos, 1);
    EXPECT_EQ(bases, 1);
    fechouComoDeve();
    EXPECT_TRUE(caixas.isEmpty()) << caixas.join('|').toStdString();
}

TEST_F(Isovalores, WithoutTheBaseMapOnlyIsolines)
{
    // The base map's file name stays set, so it is the flag mapaBase alone that must keep the
    // layer out.
    o.arquivoMapaBase = mapaBase();
    o.mapaBase = false;
    desenha(Pontos());
    const auto l = camadas();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<ContourLayer>(l[0]), nullptr);
    fechouComoDeve();
}

TEST_F(Isovalores, ConstantFieldShowsTheBaseMapThenFails)
{
    o.arquivoMapaBase = mapaBase();
    // Caught by hand because the message text is compared as well as the type. FAIL returns from
    // the test if no exception comes.
    try {
        desenha(Pontos(true));
        FAIL() << "a constant field was mapped";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), textos_isolinhas::kCampoConstante);
    }
    // The base map is already on the plot when the error is raised, and there is no isoline layer
    // over it.
    const auto l = camadas();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<BaseLayer>(l[0]), nullptr);
    fechouComoDeve();
    // One header line and 15 points make 16 line ends, so the whole table was written although the
    // field could not be mapped.
    EXPECT_EQ(conteudo(pasta.filePath("ISOVAL.TXT")).count("\r\n"), 16);
}

TEST_F(Isovalores, UnwritableTableLeavesTheMapProgramAlone)
{
    // The table is the first thing to fail here, after the hour-glass goes on but before the
    // program is used. That is why ISurfer must still be set, unlike after a map that was shown.
    o.pastaRascunho = pasta.filePath("nao/existe");
    EXPECT_THROW(desenha(Pontos()), std::runtime_error);
    EXPECT_EQ(ampulheta, (std::vector<bool>{true, false}));
    EXPECT_TRUE(servidor->ScreenUpdating);
    EXPECT_NE(SurferDoModulo().ISurfer, nullptr);
}

namespace {

// The same map through the real window and its dialog, over the project's database. The program is
// installed but not connected here, since the dialog's accept has to do that itself.
class IsovaloresJanela : public hydrotest::HydroProject {
protected:
    void SetUp() override
    {
        // Must run first: the path base, used for the scratch folder below, belongs to the project
        // set up there.
        HydroProject::SetUp();
        servidor = std::make_shared<Servidor>();
        auto s = std::make_unique<TAppSurfer>(MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        DefineSurferDoModulo(std::move(s));
        setMessageBoxHook([this](const MessageRequest& r) {
            caixas << r.text;
            return mrOk;
        });
        rascunho = base + "Rascunho";
        QDir().mkpath(rascunho);
        // The window writes its table to this folder, and the test reads ISOVAL.TXT back from it.
        setDiretorioRascunho(rascunho);
    }
    void TearDown() override
    {
        setMessageBoxHook({});
        delete MapViewer::forApplication(servidor);
        DefineSurferDoModulo(nullptr);
        // Goes last, mirroring SetUp, so the viewer and the map program are gone before the
        // project is taken down.
        HydroProject::TearDown();
    }
    std::shared_ptr<Servidor> servidor;
    QStringList caixas;
    QString rascunho;
};

} // namespace

TEST_F(IsovaloresJanela, AcceptChecksThePrescribedLevelFile)
{
    TfrmModeloHidrodinamico w;
    TdlgDesenhaIsolinha& d = *w.dlgDesenhaIsolinha();
    // A second call must return the same dialog, because the fields filled in through d are the
    // ones the window reads later.
    EXPECT_EQ(w.dlgDesenhaIsolinha(), &d);
    d.fraIso->chkUsaPadraoIsolinha->setChecked(true);
    // Blanks alone count as no name. That case throws, whereas a name whose file is missing shows
    // a message and returns false, leaving the dialog open to be corrected.
    d.fraIso->txtNomeArquivoLVL->setText("  ");
    try {
        d.btnAceitaDesenhaIsolinhaClick();
        FAIL() << "an empty level file name was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Especifique o arquivo de níveis para padrão de isolinhas, que será utilizado pelo Surfer.");
    }
    EXPECT_TRUE(SurferDoModulo().ISurfer) << "connected first";
    const QString lvl = base + "niveis.lvl";
    d.fraIso->txtNomeArquivoLVL->setText(lvl);
    EXPECT_FALSE(d.btnAceitaDesenhaIsolinhaClick());
    EXPECT_EQ(caixas, QStringList{"O arquivo " + lvl + " não foi encontrado"});
    // An empty file is enough for the accept, which tests that the file exists and not what it
    // contains.
    QFile f(lvl);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(d.btnAceitaDesenhaIsolinhaClick());

    // Shown for the mesh: the grid limits from its nodes, OK closes it.
    QTimer::singleShot(0, [&d] { d.btnAceitaDesenhaIsolinha->click(); });
    EXPECT_TRUE(d.Executa(1));
    // The largest node coordinates of the mesh, 40 by 20, which nothing in this test has typed in.
    EXPECT_EQ(d.fraIso->txtMaximoDirX->Value(), 40);
    EXPECT_EQ(d.fraIso->txtMaximoDirY->Value(), 20);
    QTimer::singleShot(0, [&d] { d.btnCancelaDesenhaIsolinha->click(); });
    EXPECT_FALSE(d.Executa(1));
}

TEST_F(IsovaloresJanela, WindowMapsTheMeshNodesOverTheMeshBaseMap)
{
    QDir().mkpath(base + "Mapas");
    BlnPolyline terra;
    terra.points = {{0, 20}, {40, 20}, {40, 30}, {0, 30}, {0, 20}};
    writeBlnFile((base + "terra.bln").toStdString(), {terra});
    PlotDocument mapa;
    mapa.AddBaseMap((base + "terra.bln").toStdString());
    mapa.SaveAs((base + "Mapas/baia.srf").toStdString());
    // The mesh record holds the bare file name, and MapaBaseDaMalha puts the project's "Mapas"
    // folder in front of it.
    exec("UPDATE MALHA SET MALNOMEARQUIVOGRAFICOBASE='baia.srf' WHERE MALID=1");
    EXPECT_EQ(MapaBaseDaMalha(1), base + "Mapas/baia.srf");

    TfrmModeloHidrodinamico w;
    w.show();
    // The window takes its mesh from the current model record, so this must come before the dialog
    // is fetched and the map asked for.
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {11}));
    TdlgDesenhaIsolinha& d = *w.dlgDesenhaIsolinha();
    d.fraIso->ConfiguraCampos(1, 0, 40, 0, 20, 0, 0, 0, 0, 100, 40);
    d.fraIso->cmbMetodoInterpolacao->setCurrentIndex(2);
    // Called directly, without showing the dialog. It is still needed, as this is the step that
    // connects the map program.
    d.btnAceitaDesenhaIsolinhaClick();
    std::vector<double> valores;
    // Values are in node order, node n at index n - 1. Node 2 at (10, 0) gets 0.2, which the
    // second row of the table must show.
    for (int n = 1; n <= 15; ++n)
        valores.push_back(0.1 * n);
    w.MapaIsovalores(valores, "Infiltração");
    const QByteArray tabela = conteudo(rascunho + "/ISOVAL.TXT");
    EXPECT_TRUE(tabela.startsWith("X Y VALOR\r\n0 0 0.1\r\n10 0 0.2\r\n"));
    EXPECT_EQ(tabela.count("\r\n"), 16);
    auto plot = std::dynamic_pointer_cast<PlotDocument>(servidor->ActiveDocument());
    ASSERT_TRUE(plot);
    std::vector<std::string> nomes;
    for (const auto& s : plot->Shapes)
        if (auto f = std::dynamic_pointer_cast<MapFrame>(s))
            for (const auto& l : f->Overlays)
                nomes.push_back(l->name);
    // Two layers: the base map and the isolines, the latter carrying the title given to
    // MapaIsovalores as its name.
    EXPECT_EQ(nomes.size(), 2u);
    EXPECT_NE(std::find(nomes.begin(), nomes.end(), "Infiltração"), nomes.end());
    EXPECT_TRUE(servidor->Visible());
    EXPECT_FALSE(QApplication::overrideCursor()) << "the hour-glass is off";
    EXPECT_TRUE(caixas.isEmpty()) << caixas.join('|').toStdString();
    w.close();
}
