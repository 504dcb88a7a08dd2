// Pictures of the transport window for the Eulerian (kind 0), the dissolved
// oxygen and BOD (kind 2) and the cohesive-sediment (kind 20) models, on the
// dissipative interface's limits: "transporte_me.png", "transporte_mqa.png"
// and "transporte_msc.png" in the test's folder. Runs offscreen and under
// Xvfb. At 1366x768: the parameters page with the hydrodynamic run chosen
// by its title, the infiltration page and the rate map it drew
// ("transporte_parametros_1366.png", "transporte_infiltracao_1366.png",
// "transporte_mapa_taxas.png").
#include "TransporteFixture.h"

#include "ComposicaoMapa.h"
#include "EditorFixture.h"
#include "MapProgram.h"
#include "MapViewer.h"
#include "PaginaInfiltracaoTransporte.h"
#include "TAppSurfer.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>

using namespace transptest;

namespace {
// Adds nothing to the fixture it derives from and only gives these picture tests a suite name of
// their own. Each test puts its rows in the database first, then opens a window with janela, picks
// a model with vaiPara and grabs what w shows.
class TransporteScreenshots : public Transporte {};
} // namespace

TEST_F(TransporteScreenshots, TheWindowOfEachClassOfKinds)
{
    // Only model 24 is inserted here; models 21 and 23, also opened below, are used without an
    // insert in this test.
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                       "MT2DIRETORIO, MT2ESTADOEXECUCAO, MT2TIPOCALCSALINIDADE) VALUES (24, 1, 1, 5, 20, "
                       "'Lama do canal', 'MSC24', 'NT', '1')"));
    exec(QString::fromUtf8("UPDATE MODELOTRANSPORTE2DH SET MT2TITULO = 'Baía - OD e DBO' WHERE MT2ID = 21"));
    const struct {
        int tipo, id;
        const char* arquivo;
    } casos[] = {{0, 23, "transporte_me.png"}, {2, 21, "transporte_mqa.png"}, {20, 24, "transporte_msc.png"}};
    // The second argument of janela is false for kind 2 alone. The trace adds the kind to a
    // failure message, since the three passes share the same lines.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        janela(c.tipo, c.tipo != 2);
        w->resize(1000, 700);
        vaiPara(c.id);
        // Turns the inner tab control to the interface page, so that the limits are what the
        // picture shows.
        w->abas.controle(QStringLiteral("tabParamHidro"))
            ->setCurrentWidget(w->abas.aba(QStringLiteral("tabInterface")));
        // Lets the pending resize and layout events run before the grab, which would otherwise
        // picture a window not yet settled.
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        // The name is relative, so the picture lands in the directory the test runs from.
        EXPECT_TRUE(img.save(QString::fromLatin1(c.arquivo))) << c.arquivo;
        w->close();
    }
}

// Every input page of the three classes of kinds at 1366x768, the whole
// window: "transporte_<kind>_<page>.png".
TEST_F(TransporteScreenshots, EveryPageAt1366x768)
{
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                       "MT2DIRETORIO, MT2ESTADOEXECUCAO, MT2TIPOCALCSALINIDADE) VALUES (24, 1, 1, 5, 20, "
                       "'Lama do canal', 'MSC24', 'NT', '1')"));
    const struct {
        int tipo, id;
    } casos[] = {{0, 23}, {2, 21}, {20, 24}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        janela(c.tipo, c.tipo != 2);
        w->resize(1366, 768);
        vaiPara(c.id);
        // Pages hidden for the kind are skipped by their index, so the set of pictures differs
        // with what each kind shows.
        for (int i = 0; i < w->bokMain->count(); ++i) {
            if (!w->bokMain->isTabVisible(i))
                continue;
            w->bokMain->setCurrentIndex(i);
            QApplication::processEvents();
            // The kind and the page's object name make the file name: a page named tabX under kind
            // 20 gives "transporte_20_tabX.png", so no kind overwrites another's picture.
            const QString nome =
                QStringLiteral("transporte_%1_%2.png").arg(c.tipo).arg(w->bokMain->widget(i)->objectName());
            EXPECT_TRUE(w->grab().toImage().save(nome)) << nome.toStdString();
        }
        w->close();
    }
}

TEST_F(TransporteScreenshots, TheRunByItsTitleAndADrawnRateMapAt1366x768)
{
    // Oxygen enters at three nodes of the model's mesh.
    exec(
        QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTITULORODADAMH = 'Maré na baía', "
                       "MDHTEMPOINICIALSIMULACAO = 0, MDHTEMPOFINALSIMULACAO = 86400, MDHINTTEMPORESULTESP = 600, "
                       "MDHDATAINICIALMODELO = '2020-03-02 00:00:00' WHERE MDHID = 5"));
    exec(
        QStringLiteral("INSERT INTO INFILTRACAOMT (INFID, MT2ID, INFTIPOSUBST, INFTIPODISTGERAL, "
                       "INFTIPODISTESPECIFICO) VALUES (91, 21, 'O', 0, 14)"));
    // The three rates hang on infiltration 91, inserted just above for model 21, and name nodes 1,
    // 8 and 15 of mesh 1.
    exec(
        QStringLiteral("INSERT INTO ESTACAOINFILTRACAOMTNOESP (EIEID, EIETAXA, INFID, MALID, NONUMERO) VALUES (101, "
                       "3.6, 91, 1, 1), (102, 1.2, 91, 1, 8), (103, 2.4, 91, 1, 15)"));
    // The factory hands out this same application on every call, which is what lets the test find
    // the viewer by it after the click.
    auto servidor = std::make_shared<corvane::MapApplication>();
    DefineSurferDoModulo(
        std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [servidor] { return servidor; }}));
    editortest::Caixas caixas;
    janela(2);
    w->resize(1366, 768);
    vaiPara(21);
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().toImage().save(QStringLiteral("transporte_parametros_1366.png")));

    w->bokMain->setCurrentWidget(w->abas.aba(QStringLiteral("tabFluxo")));
    w->abas.controle(QStringLiteral("tabFluxo"))->setCurrentWidget(w->abas.aba(QStringLiteral("tabFluxoEsp")));
    auto* p = w->paginaDe<TPaginaInfiltracaoTransporte>();
    // Set before the click below, this handler ignores both arguments and returns fixed map
    // options, so no one has to answer for them.
    p->pedeMapa = [](double, bool) -> std::optional<TOpcoesMapaFluxo> {
        TOpcoesMapaFluxo o;
        o.gradeXMax = 40;
        o.gradeYMax = 20;
        o.subDivisoesX = 41;
        o.subDivisoesY = 21;
        return o;
    };
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().toImage().save(QStringLiteral("transporte_infiltracao_1366.png")));
    // click() runs directly connected handlers before it returns, so the viewer can be looked up
    // on the next line.
    p->btnMostraFluxoEspVar->click();
    corvane::MapViewer* mapa = corvane::MapViewer::forApplication(servidor);
    // An assert and not an expectation, because the pointer is used right after it.
    ASSERT_NE(mapa, nullptr);
    // Leaves a maximized or minimized state first, so that the size set next is the one that
    // holds.
    mapa->showNormal();
    mapa->resize(1366, 768);
    QApplication::processEvents();
    // Without a page the grab would still save a picture, but of an empty viewer.
    EXPECT_GT(mapa->pageCount(), 0);
    EXPECT_TRUE(mapa->grab().toImage().save(QStringLiteral("transporte_mapa_taxas.png")));
    w->close();
    // The surfer was installed for the whole module, so it is taken out before the test ends and
    // does not reach the next one. The viewer is then deleted by hand.
    DefineSurferDoModulo(nullptr);
    delete mapa;
}
