// The map requests of the sediment window's results page: "Mapa..." opens
// the map dialog in mode 1 and draws the accepted map from the window's
// model, mesh and reader; "Animação..." opens it in mode 2 and the
// probability "Mapa" in mode 3; a declined dialog draws nothing.
#include "JanelaSedFixture.h"

#include "ComposicaoMapa.h"
#include "ContourLayer.h"
#include "DialogoMapaSed.h"
#include "MapFrame.h"
#include "MapProgram.h"
#include "MapViewer.h"
#include "PaginaEstacoesSed.h"
#include "PaginasSed.h"
#include "PlotDocument.h"
#include "SettingsFrames.h"
#include "ShellState.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <set>

namespace {

using namespace sedtest;
using editortest::Caixas;

class MapasJanelaSed : public JanelaSed {
protected:
    void linhas() override
    {
        modelo(1, QStringLiteral("OK"));
        exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDVANRIJN='T'"));
        classes(1, 1);
        exec(
            QStringLiteral("INSERT INTO ESTACAOMODSED (EMSID, MSDID, EMSNOME, MALID, NONUMERO, EMSNUMERO, "
                           "EMSCOORDENADAX, EMSCOORDENADAY) VALUES (1, 1, 'A', 1, 7, 1, 20, 10)"));
        exec(
            QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
                           "ELENO7, ELENO8, ELENO9) VALUES (1,1,1,3,13,11,2,8,12,6,7), (1,2,3,5,15,13,4,10,14,8,9)"));
    }
    void SetUp() override
    {
        JanelaSed::SetUp();
        const QString rascunho = base + QStringLiteral("Rascunho");
        QDir().mkpath(rascunho);
        setDiretorioRascunho(rascunho);
        auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        DefineSurferDoModulo(std::move(s));
    }
    void TearDown() override
    {
        DefineSurferDoModulo(nullptr);
        JanelaSed::TearDown();
    }
    std::shared_ptr<corvane::MapApplication> servidor = std::make_shared<corvane::MapApplication>();
};

TEST_F(MapasJanelaSed, ResultPageButtonsOpenTheDialogAndDraw)
{
    resultado(QStringLiteral("sed1"), 0);
    resultado(QStringLiteral("sed1"), 3600);
    abre();
    vaiPara(1);
    Caixas caixas;
    auto* r = w->paginaResultados();
    r->MostraTempos({0, 3600}, QDateTime());
    r->vieResult->selectionModel()->select(r->vieResult->model()->index(1, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    std::vector<double> lidos;
    r->leResultado = [&](double t) {
        lidos.push_back(t);
        TResultadoEspacialMS s; // Meyer-Peter and van Rijn (1984), formula-major
        for (int n = 0; n < 30; ++n) {
            s.dh.push_back(0.01 * n);
            s.qx.push_back(1);
            s.qy.push_back(0);
        }
        return s;
    };
    std::vector<QString> titulos;
    bool aceita = true;
    w->executaDialogoMapa = [&](TdlgSurferMapaSed& d) {
        titulos.push_back(d.windowTitle());
        d.chkMapaBase->setChecked(false);
        return aceita && d.btnChamaSurferClick();
    };
    ASSERT_TRUE(r->btnsurferMapas && r->btnAnimacao && r->btnGerenteAnimacao && r->btnVeMapaProbabilidade);
    EXPECT_TRUE(r->btnsurferMapas->isEnabled()) << "the model has results";
    r->btnsurferMapas->click();
    EXPECT_EQ(titulos, std::vector<QString>{QStringLiteral("Saída para o Surfer")});
    EXPECT_EQ(lidos, std::vector<double>{3600}) << caixas.textos.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(servidor->documents().size(), 1u);
    auto plot = std::dynamic_pointer_cast<corvane::PlotDocument>(servidor->documents().front());
    ASSERT_TRUE(plot);
    bool isolinhas = false;
    for (int k = 1; k <= plot->Count(); ++k)
        if (auto f = std::dynamic_pointer_cast<corvane::MapFrame>(plot->Item(k)))
            for (const auto& l : f->Overlays)
                isolinhas = isolinhas || l->name == "Isolinhas de Delta h";
    EXPECT_TRUE(isolinhas);
    EXPECT_TRUE(servidor->Visible());
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join(QLatin1Char('|')).toStdString();

    // The stations' map button is the same request.
    aceita = false;
    w->paginaEstacoes()->btnMapaEstacao->click();
    ASSERT_EQ(titulos.size(), 2u);
    EXPECT_EQ(titulos.back(), QStringLiteral("Saída para o Surfer"));

    // The animation and the probability map open the dialog in their modes;
    // declined, nothing is drawn.
    aceita = false;
    r->btnAnimacao->click();
    EXPECT_EQ(titulos.back(), QStringLiteral("Gera Animação GIF"));
    TdlgSurferMapaSed& d = w->dlgSurferMapa();
    EXPECT_GE(d.bokSurferMapa->indexOf(d.tabAnimacao), 0);
    r->btnVeMapaProbabilidade->click();
    EXPECT_EQ(titulos.size(), 4u);
    EXPECT_LT(d.bokSurferMapa->indexOf(d.tabVetores), 0) << "the probability map has no vectors";
    EXPECT_EQ(servidor->documents().size(), 1u);
    EXPECT_EQ(lidos.size(), 1u);
}

// "Define Limites do Mapa" without a base map: the map's frame takes the
// limits and shows the labels of its four axes, with no message. Leaves
// "sed_mapa_limites.png", the map program's window at 1366x768, in the
// test's folder.
TEST_F(MapasJanelaSed, LimitsWithoutABaseMap)
{
    resultado(QStringLiteral("sed1"), 0);
    resultado(QStringLiteral("sed1"), 3600);
    abre();
    vaiPara(1);
    Caixas caixas;
    auto* r = w->paginaResultados();
    r->MostraTempos({0, 3600}, QDateTime());
    r->vieResult->selectionModel()->select(r->vieResult->model()->index(1, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    r->leResultado = [&](double) {
        TResultadoEspacialMS s;
        for (int n = 0; n < 30; ++n) {
            s.dh.push_back(0.01 * (n % 15));
            s.qx.push_back(1);
            s.qy.push_back(0);
        }
        return s;
    };
    int mostrado = 0;
    w->executaDialogoMapa = [&](TdlgSurferMapaSed& d) {
        ++mostrado;
        d.chkMapaBase->setChecked(false);
        d.chkDefineLImites->setChecked(true);
        d.txtXminimo->setText(QStringLiteral("-10"));
        d.txtXmaximo->setText(QStringLiteral("60"));
        d.txtYMinimo->setText(QStringLiteral("-5"));
        d.txtYMaximo->setText(QStringLiteral("25"));
        d.erro = [](const QString& t) { ADD_FAILURE() << t.toStdString(); };
        return d.btnChamaSurferClick();
    };
    ASSERT_TRUE(r->btnsurferMapas->isEnabled());
    r->btnsurferMapas->click();
    EXPECT_EQ(mostrado, 1);
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(servidor->documents().size(), 1u);
    auto plot = std::dynamic_pointer_cast<corvane::PlotDocument>(servidor->documents().front());
    ASSERT_TRUE(plot && plot->Count() >= 1);
    auto quadro = std::dynamic_pointer_cast<corvane::MapFrame>(plot->Item(1));
    ASSERT_TRUE(quadro) << "the first shape is the map frame";
    EXPECT_DOUBLE_EQ(quadro->xMin, -10);
    EXPECT_DOUBLE_EQ(quadro->xMax, 60);
    EXPECT_DOUBLE_EQ(quadro->yMin, -5);
    EXPECT_DOUBLE_EQ(quadro->yMax, 25);
    for (const corvane::AxisProps& eixo : quadro->Axes)
        EXPECT_TRUE(eixo.ShowLabels);

    corvane::MapViewer* viewer = corvane::MapViewer::forApplication(servidor);
    viewer->refresh();
    viewer->showNormal();
    viewer->resize(1366, 768);
    QApplication::processEvents();
    EXPECT_TRUE(viewer->grab().toImage().save(QStringLiteral("sed_mapa_limites.png")));
    viewer->hide();
}

// The bed-change legend at the frame's format: levels of millimetres in
// "Decimal" with two decimals get the decimals that tell them apart; metres
// keep the two the frame gives, and "Compacto" its significant digits.
TEST_F(MapasJanelaSed, BedChangeLegendTellsItsLevelsApart)
{
    resultado(QStringLiteral("sed1"), 0);
    resultado(QStringLiteral("sed1"), 3600);
    abre();
    vaiPara(1);
    Caixas caixas;
    auto* r = w->paginaResultados();
    r->MostraTempos({0, 3600}, QDateTime());
    r->vieResult->selectionModel()->select(r->vieResult->model()->index(1, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    struct Caso {
        double escala; // metres of bed change per node number
        int formato;   // "Formato Numérico" item
        int tipo, digitosMinimos, digitosMaximos;
    };
    // Micrometres of change need more than six decimals: their labels go to
    // exponent form, short enough for the scale.
    const Caso casos[] = {{1e-5, 1, 2, 2, 6}, {1e-3, 1, 1, 3, 6}, {1, 1, 1, 2, 2}, {1, 2, 3, 5, 5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.escala << " m, format " << c.formato);
        r->leResultado = [&](double) {
            TResultadoEspacialMS s;
            for (int n = 0; n < 30; ++n) {
                s.dh.push_back(c.escala * (n % 15));
                s.qx.push_back(1);
                s.qy.push_back(0);
            }
            return s;
        };
        w->executaDialogoMapa = [&](TdlgSurferMapaSed& d) {
            d.chkMapaBase->setChecked(false);
            d.fraIsoConc->rgrFormatoLabel->setItemIndex(c.formato);
            return d.btnChamaSurferClick();
        };
        const std::size_t antes = servidor->documents().size();
        // Each map in a plot of its own.
        if (antes > 0)
            caixas.respostas = {mrNo};
        r->btnsurferMapas->click();
        ASSERT_EQ(servidor->documents().size(), antes + 1) << caixas.textos.join(QLatin1Char('|')).toStdString();
        auto plot = std::dynamic_pointer_cast<corvane::PlotDocument>(servidor->documents().back());
        ASSERT_TRUE(plot);
        std::shared_ptr<corvane::ContourLayer> camada;
        for (int k = 1; k <= plot->Count(); ++k)
            if (auto f = std::dynamic_pointer_cast<corvane::MapFrame>(plot->Item(k)))
                for (const auto& l : f->Overlays)
                    if (l->name == "Isolinhas de Delta h")
                        camada = std::dynamic_pointer_cast<corvane::ContourLayer>(l);
        ASSERT_TRUE(camada && camada->ShowColorScale() && camada->Levels.size() > 2);
        const corvane::LabelFormatProps& f = camada->ColorScale.LabelFormat;
        EXPECT_EQ(f.type, c.tipo);
        EXPECT_GE(f.NumDigits, c.digitosMinimos);
        EXPECT_LE(f.NumDigits, c.digitosMaximos);
        // One label per level value.
        std::set<double> valores;
        std::set<std::string> rotulos;
        std::string lidos;
        std::size_t maisLongo = 0;
        for (const auto& n : camada->Levels) {
            valores.insert(n.Value);
            rotulos.insert(f.format(n.Value));
            lidos += f.format(n.Value) + ' ';
            maisLongo = std::max(maisLongo, f.format(n.Value).size());
        }
        EXPECT_EQ(rotulos.size(), valores.size()) << lidos;
        // Short enough for the scale: no label of a dozen fixed decimals.
        EXPECT_LE(maisLongo, 10u) << lidos;
    }
    for (const QString& t : caixas.textos)
        EXPECT_TRUE(t.startsWith(QStringLiteral("Deseja que a saída seja feita no mapa"))) << t.toStdString();
}

} // namespace
