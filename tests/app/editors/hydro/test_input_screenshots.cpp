// Pictures of the input pages: "hydro_dutos.png" (duct cards and the
// calculator), "hydro_absorcao.png" and "hydro_estruturas_superficie.png".
#include "EditNum.h"
#include "EntradasFixture.h"
#include "PaginaAbsorcao.h"
#include "PaginaDutos.h"
#include "PaginaEstruturas.h"
#include "TfrmModeloHidrodinamico.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>

namespace {

// Fills one model with ducts, an absorption group and surface structures, then saves a picture of
// each of three pages of the window. The pictures go to the working directory and are not compared
// with anything; the test asks only that each one is non-null and can be written. The rows go in
// before the window is created, so it opens on the complete data.
class InputScreenshots : public hydrotest::EntradasProject {};

TEST_F(InputScreenshots, DuctsAbsorptionAndSurfaceStructures)
{
    exec(
        QStringLiteral("INSERT INTO DUTOMH (DUTID, MDHID, DUTNOME, DUTCOMPRIMENTO, DUTAREAHIDRAULICA, "
                       "DUTRAIOHIDRAULICO, DUTRUGOSIDADE, DUTPERDACARGANOA, DUTPERDACARGANOB, DUTOUTRASPERDASCARGA, "
                       "DUTNIVELNOA, DUTNIVELNOB, DUTPORTABASCULANTE, DUTTEMPOTRANSICAO) VALUES "
                       "(1, 12, 'Galeria norte', 100, 1, 0.25, 0.01, 0.5, 0.5, 0.5, 7, 9, 'S', 600), "
                       "(2, 12, 'Bueiro', 40, 0.5, 0.2, 0.02, 0.5, 0.5, 0, 8, 9, 'A', 300)"));
    exec(
        QStringLiteral("INSERT INTO NOSDUTOMH (DUTID, NDTNOA, NDTNOB, MALID, NDTFATORDISTNOA, NDTFATORDISTNOB) "
                       "VALUES (1, 1, 11, 1, 1, 1)"));
    exec(
        QStringLiteral("INSERT INTO GRUPOABSORCAO (GABID, MDHID, GABTITULO, GABTIPOABSORCAO, GABVALORABSORVIDO) "
                       "VALUES (1, 12, '1', '1', 3)"));
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHINTTEMPABSORCAO=3600 WHERE MDHID=12"));
    exec(
        QStringLiteral("INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, NGACOEFICIENTE, MDHID) VALUES (1, 5, 1, 12), "
                       "(1, 10, 0.75, 12), (1, 15, 0.5, 12)"));
    exec(
        QStringLiteral("INSERT INTO VELABSORCAOVARIAVEL (GABID, VAVPASSOTEMPO, VAVELEVACAO, VAVVELOCIDADEX, "
                       "VAVVELOCIDADEY) VALUES (1, 1, 0.5, 0.1, 0), (1, 2, 0.7, 0.2, 0)"));
    // The two structures differ on purpose: type 1 without an interval, and type 0 with
    // distribution 2 and an interval of 60.
    exec(
        QStringLiteral("INSERT INTO ESTRUTURASUPERFICIE (ESUID, MDHID, ESUTIPO, ESUTIPODISTRIBUICAO, ESUNOME, "
                       "ESUINTERVALOTEMPO) VALUES (5, 12, 1, 0, 'Cais', NULL), (6, 12, 0, 2, 'Balsa', 60)"));
    exec(
        QStringLiteral("INSERT INTO GEOMETRIAESTRUTURASUP (ESUID, GESPOSICAO, GESXINICIAL, GESYINICIAL, GESCALADO) "
                       "VALUES (5,1,0,0,2),(5,2,10,0,2),(5,3,10,10,2)"));
    TfrmModeloHidrodinamico w;
    // A fixed size keeps the pictures comparable from run to run.
    w.resize(1000, 700);
    w.show();
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    // Events are processed between the page change and the grab, so that pending layout and paint
    // work is done before the picture is taken. The checks are EXPECT, so one failed picture does
    // not stop the rest.
    const auto shot = [&](const char* pagina, const char* nome) {
        w.bokModelo->setCurrentWidget(w.pagina(QString::fromLatin1(pagina)));
        QApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromLatin1(nome))) << nome;
    };
    auto* d = w.paginaDe<TPaginaDutos>();
    d->txtNivelADuto->setValue(1);
    // The result follows from setting the level alone; no button is pressed.
    EXPECT_EQ(d->txtQDuto->text(), QStringLiteral("1.7222"));
    shot("tabDutos", "hydro_dutos.png");
    shot("tabAbsorcao", "hydro_absorcao.png");
    auto* e = w.paginaDe<TPaginaEstruturas>();
    // shot changes just the outer book, so the inner one has to be on the surface structures
    // beforehand.
    e->bokEstrutura->setCurrentWidget(e->tabEstruturaSuperficie);
    shot("tabEstruturas", "hydro_estruturas_superficie.png");
    w.close();
}

} // namespace
