// Pictures of the sediment window: the parameters page of a new model and
// the progress page during a run ("sed_parametros.png", "sed_progresso.png"
// in the test's folder). Runs offscreen and under Xvfb.
#include "JanelaSedFixture.h"

#include "ModelMessages.h"

#include <QImage>

namespace {

using namespace sedtest;

class SedScreenshots : public JanelaSed {};

TEST_F(SedScreenshots, NewModelParametersAndProgress)
{
    abre();
    const auto foto = [&](const char* nome) {
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        EXPECT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromLatin1(nome))) << nome;
    };
    w->tblModelo().Append();
    campo("MSDTITULO").setValue(QString::fromUtf8("Baía - evolução do fundo"));
    foto("sed_parametros.png");
    w->tblModelo().Post();
    w->tempoComecoExec = 0;
    corvane::sendMessage(w.get(), ModelMessage::InicioExecucao);
    auto s = std::make_shared<TStatusModelo>();
    s->tempo = 2700;
    s->passoTempo = 600;
    s->desempenho = 0.25;
    s->tempoExecucao = 65000;
    s->tempoRestante = 130;
    campo("MSDTEMPOFINAL").setValue(7200);
    corvane::sendMessage(w.get(), ModelMessage::Progresso, s, 0, 1);
    foto("sed_progresso.png");
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabExecuta);
}

} // namespace
