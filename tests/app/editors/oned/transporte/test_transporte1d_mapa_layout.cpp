// The map dialog of the 1D transport window as the user sees it, at the
// screen size the test runs at, for the generic kind (its output choice)
// and for a water-quality kind (its value types), and its picture
// ("transporte1d_mapa.png" in the test's folder; offscreen or under Xvfb).
#include "Transporte1DFixture.h"

#include "DialogoMapaTransp1D.h"
#include "LayoutCheck.h"

#include <QApplication>
#include <QImage>

namespace {

using transp1dtest::Transporte1DProject;

TEST_F(Transporte1DProject, MapDialogLaysOutOnTheScreen)
{
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        TdlgSurferMapaTransp1D d;
        const auto itens = tipo == 0 ? std::vector<TItemValorMapa1D>{} : ItensValorMapa1D(conn(), tipo);
        d.prepara(tipo, itens, ItensValorHabilitados1D(tipo, 1, 1, itens.size()), {"0", "180"}, 50, 0, 4000, 0, 10);
        const QStringList problemas = testsupport::showAndCheckLayout(&d);
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(Transporte1DProject, MapDialogPicture)
{
    TdlgSurferMapaTransp1D d;
    const auto itens = ItensValorMapa1D(conn(), 3);
    d.prepara(3, itens, ItensValorHabilitados1D(3, 0, 0, itens.size()), {"0", "180", "360"}, 50, 0, 4000, 0, 10);
    d.show();
    QApplication::processEvents();
    const QImage img = d.grab().toImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(QStringLiteral("transporte1d_mapa.png")));
}

} // namespace
