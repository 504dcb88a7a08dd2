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

namespace {

class HydroScreenshots : public hydrotest::HydroProject {};

TEST_F(HydroScreenshots, ParametersProgressAndEndPages)
{
    TfrmModeloHidrodinamico w;
    w.resize(900, 640);
    w.show();
    TfrmModeloHidrodinamico::RegistroAtual r{12, 0, false, "NT", false, false};
    r.tempoFinal = 7200;
    w.tblHidroAfterScroll(r);
    w.txtTitulo->setText(QString::fromUtf8("Baía - maré de sizígia"));
    const auto shot = [&](const char* name) {
        QApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromLatin1(name))) << name;
    };
    shot("hydro_parametros.png");
    corvane::sendMessage(&w, 1032);
    auto s = std::make_shared<TStatusModelo>();
    s->tempo = 2700;
    s->CourantMaximo = 3.2;
    s->CourantMedio = 0.8;
    corvane::sendMessage(&w, 1033, s);
    shot("hydro_progresso.png");
    corvane::sendMessage(&w, 1025, s);
    shot("hydro_fim.png");
    EXPECT_EQ(w.boknavegacao->currentWidget(), w.tabFimexecucao);
}

} // namespace
