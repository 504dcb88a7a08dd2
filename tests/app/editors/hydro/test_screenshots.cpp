// Pictures of the hydrodynamic window in its three modes (editing the
// parameters, a run in progress, the end of a run): "hydro_parametros.png",
// "hydro_progresso.png" and "hydro_fim.png" in the test's folder. Runs
// offscreen and under Xvfb.
#include "HydroFixture.h"
#include "ModelMessages.h"
#include "TfrmModeloHidrodinamico.h"
#include "WindowMessages.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>

namespace {

class HydroScreenshots : public hydrotest::HydroProject {};

TEST_F(HydroScreenshots, ParametersProgressAndEndPages)
{
    // The row is written before the window is created, so that whatever the window loads for model
    // 12 already has the title that txtTitulo is checked against.
    exec(
        QString::fromUtf8("UPDATE MODELOHIDRODINAMICO SET MDHTITULORODADAMH='Baía - maré de sizígia', "
                          "MDHTEMPOINICIALSIMULACAO=0, MDHTEMPOFINALSIMULACAO=7200, MDHPASSOTEMPOSIMULACAO=30, "
                          "MDHINTTEMPORESULTESP=3600, MDHNUMPONTOSVERTICAL=2, MDHDATAINICIALMODELO='2024-03-01 "
                          "00:00:00', MDHPESOPONDELEV=0.5, MDHMODOEFI='N', MDHTERMOEQEFI=1 WHERE MDHID=12"));
    TfrmModeloHidrodinamico w;
    w.resize(900, 640);
    w.show();
    ASSERT_TRUE(w.tblModelo().Locate("MDHID", {12}));
    EXPECT_EQ(w.txtTitulo->text(), QString::fromUtf8("Baía - maré de sizígia"));
    // Pending events run before the grab so that queued layout and paint work reaches the picture.
    // The name has no folder, so the file goes to the current directory.
    const auto shot = [&](const char* name) {
        QApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromLatin1(name))) << name;
    };
    auto* dados = w.findChild<QTabWidget*>("bokDados");
    ASSERT_NE(dados, nullptr);
    dados->setCurrentWidget(w.findChild<QWidget*>("tabFiltragem"));
    shot("hydro_parametros.png");
    // The order is that of a run: 1032, then 1033 with the status for the progress picture, then
    // 1025 with the same status object for the last one.
    corvane::sendMessage(&w, 1032);
    auto s = std::make_shared<TStatusModelo>();
    s->tempo = 2700;
    s->CourantMaximo = 3.2;
    s->CourantMedio = 0.8;
    corvane::sendMessage(&w, 1033, s);
    shot("hydro_progresso.png");
    corvane::sendMessage(&w, 1025, s);
    shot("hydro_fim.png");
    // Saving a picture succeeds whichever page is in front, so the page is checked by itself.
    EXPECT_EQ(w.boknavegacao->currentWidget(), w.tabFimexecucao);
}

} // namespace
