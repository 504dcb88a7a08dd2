// Pictures of the 1D mesh window on its pages: "malha1d_informacoes.png",
// "malha1d_geometria.png", "malha1d_conectividade.png" and "malha1d_mare.png"
// in the test's folder, of a small connected network with a tide station.
// Runs offscreen and under Xvfb.
#include "Malha1DFixture.h"

#include "RedeMalha1D.h"
#include "TfrmMalha1D.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>

using namespace malha1dtest;

namespace {

// Fills a mesh with a five-section chain, cross-section profiles and a tide station, then shows
// the mesh window and saves a picture of each page. The data, types and distances are stored
// before the window is built, and the mesh is located before the first picture. The checks cover
// only that each image exists and can be saved; its content is not compared.
class Fotos : public Malha1DFixture {};

TEST_F(Fotos, InformationGeometryConnectivityAndTidePages)
{
    for (int i = 0; i < 5; ++i) {
        const int id = secao(QStringLiteral("S-%1").arg(i + 1, 4, 10, QLatin1Char('0')), 250.0 * i, 40.0 * i);
        // Four points per section at 0, 3.33, 6.67 and 10: the ends are 0.5 deep and the middle
        // 3.0 + 0.2 * i, so 3.8 in the fifth section.
        for (int k = 0; k < 4; ++k)
            run("INSERT INTO PERFILSECAO1D (SE1ID, PS1ORDEM, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE) "
                "VALUES (?1, ?2, ?3, ?4, 0.025)",
                {id, k + 1, 10.0 * k / 3, k == 0 || k == 3 ? 0.5 : 3.0 + 0.2 * i});
    }
    liga({"S-0001", "S-0002", "S-0003", "S-0004", "S-0005"}, trecho());
    run("INSERT INTO ESTACOESDEMARE (EDMID, EDMNOME, M1DID, EDMCOORDENADAX, EDMCOORDENADAY) VALUES "
        "(801, 'Barra', 10, -50, 0)");
    run("INSERT INTO CONSTANTEDEMARE (EDMID, CTMPERIODO, CTMAMPLITUDE, CTMFASE) VALUES (801, 44714.16, 0.42, 81.5), "
        "(801, 43200, 0.21, 95)");
    ClassificaSecoes1D(10);
    CalculaDistancias1D(10);
    TfrmMalha1D w;
    w.resize(960, 680);
    w.show();
    ASSERT_TRUE(w.tblModelo().Locate("M1DID", {10}));
    const auto foto = [&](const char* nome) {
        // Lets pending layout and paint events run after a page change, before the grab.
        QApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromLatin1(nome))) << nome;
    };
    foto("malha1d_informacoes.png");
    w.bokModelo->setCurrentWidget(w.tabModelagem);
    QTabWidget* sub = w.abas.controle(QStringLiteral("tabModelagem"));
    // Must stop the test here, since the next line dereferences the pointer.
    ASSERT_NE(sub, nullptr);
    sub->setCurrentIndex(0);
    foto("malha1d_geometria.png");
    sub->setCurrentIndex(1);
    foto("malha1d_conectividade.png");
    w.bokModelo->setCurrentWidget(w.abas.aba(QStringLiteral("tabMare")));
    foto("malha1d_mare.png");
    w.close();
}

} // namespace
