// Pictures of the wind inputs, for a look by eye: "hydro_vento.png" (the wind
// page on the stations of a varying field) and "rosa_ventos.png" (the rose of
// a uniform series). Runs offscreen and under xvfb-run with QT_QPA_PLATFORM=xcb.
#include "EntradasFixture.h"
#include "GraphProgram.h"
#include "Grapher.h"
#include "PaginaVento.h"
#include "RosaVentos.h"
#include "TfrmModeloHidrodinamico.h"

#include <QApplication>
#include <QImage>

#include <cmath>

namespace {

class WindScreenshots : public hydrotest::EntradasProject {};

TEST_F(WindScreenshots, WindPageAndWindRose)
{
    // The general distribution is 23, the stations, which is what the page shows; the rose further
    // down is drawn with 21 and reads the uniform series instead.
    exec(
        QStringLiteral("INSERT INTO VENTO (VENID, MDHID, VENTIPODISTGERAL, VENTIPODISTESPECIFICO, VENTIPODIRECAOGERAL, "
                       "VENTIPODIRECAOESPECIFICO, VENINTTEMPOGERAL, VENDISTMINIMA, VENPOTENCIA, VENPARAMETROCWGERAL) "
                       "VALUES (50, 12, 23, 14, 1, 1, 3600, 1, 2, 1)"));
    exec(
        QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, EVHCOORDY) VALUES "
                       "(70, 50, 'Farol', 12.5, 3.25), (71, 50, 'Porto', 40, 20)"));
    QStringList serie, uniforme;
    for (int k = 1; k <= 120; ++k) {
        // The sum before fmod is at least 60 - 40 + 7 = 27, so the angle stays within 0 to 360 and
        // is never negative.
        const double d = std::fmod(60 + 40 * std::sin(k * 0.21) + k * 7.0, 360.0);
        // Speeds lie between 1 and 1 + 6 + 4.8 = 11.8, which spreads the rose over several
        // classes.
        const double v = 1 + 6 * std::fabs(std::sin(k * 0.13)) + (k % 7) * 0.8;
        // The column order differs: the station table takes angle then speed, the uniform one
        // speed then angle. Only station 70 gets a series.
        serie << QStringLiteral("(70, %1, %2, %3)").arg(k).arg(d).arg(v);
        uniforme << QStringLiteral("(50, %1, %2, %3)").arg(k).arg(v).arg(d);
    }
    exec(QStringLiteral("INSERT INTO ESTACAOVENTOVARTEMPO (EVHID, EVTPASSOTEMPO, EVTANGULO, EVTINTENSIDADE) VALUES ") +
         serie.join(','));
    exec(QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO VALUES ") + uniforme.join(','));
    TfrmModeloHidrodinamico w;
    w.resize(1000, 720);
    w.show();
    // The model must be the current record before its wind page is opened.
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    w.bokModelo->setCurrentWidget(w.pagina(QStringLiteral("tabVariaveisMeteorologicas")));
    w.paginaDe<TPaginaVento>()->fraVento->rgrHoras->click();
    // Lets the pending events of the click run, so the grab shows the page after the change.
    QApplication::processEvents();
    const QImage pagina = w.grab().toImage();
    EXPECT_FALSE(pagina.isNull());
    EXPECT_TRUE(pagina.save(QStringLiteral("hydro_vento.png")));
    w.close();

    std::shared_ptr<corvane::GraphApplication> grafico;
    // The lambda writes to a local variable by reference, so it must not be called once this test
    // has returned.
    corvane::GraphProgram::setFactory([&] {
        grafico = std::make_shared<corvane::GraphApplication>();
        return grafico;
    });
    TGrapher app;
    ASSERT_TRUE(DesenhaRosaVentos(app, 50, 0, 0, 21, 1, 0));
    grafico->Documents().item(1).exportImage(QStringLiteral("rosa_ventos.png"), 1400);
    // Reading the file back checks that it holds a picture that can be decoded.
    EXPECT_FALSE(QImage(QStringLiteral("rosa_ventos.png")).isNull());
    corvane::GraphProgram::setFactory({});
}

} // namespace
