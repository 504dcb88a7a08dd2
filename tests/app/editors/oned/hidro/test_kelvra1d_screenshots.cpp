// Pictures of the 1D hydrodynamic window: its parameters, boundary,
// initial-condition and results pages and the run page
// ("kelvra1d_parametros.png", "kelvra1d_fronteira.png",
// "kelvra1d_condicoes.png", "kelvra1d_resultados.png",
// "kelvra1d_execucao.png" in the test's folder). Runs offscreen and under Xvfb.
#include "Kelvra1DFixture.h"

#include "ModelMessages.h"
#include "WindowMessages.h"

#include <QImage>

namespace {

using oned1dtest::Kelvra1DProject;

TEST_F(Kelvra1DProject, PagesAndRunPage)
{
    TfrmKelvra1D w;
    w.resize(900, 660);
    w.show();
    const auto foto = [&](const char* aba, const char* nome) {
        if (aba)
            w.bokModelo->setCurrentWidget(w.abas.aba(QString::fromLatin1(aba)));
        QApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromLatin1(nome))) << nome;
    };
    EXPECT_EQ(w.txtTitulo->text(), "RIO");
    foto("tabParametros", "kelvra1d_parametros.png");
    foto("tabFronteira", "kelvra1d_fronteira.png");
    foto("tabCondicoesIniciais", "kelvra1d_condicoes.png");
    foto("tabResultados", "kelvra1d_resultados.png");
    corvane::sendMessage(&w, ModelMessage::InicioExecucao);
    auto s = std::make_shared<TStatusModelo>();
    s->tempo = 5400;
    s->passoTempo = 600;
    s->desempenho = 0.02;
    s->tempoExecucao = 1500;
    corvane::sendMessage(&w, ModelMessage::Progresso, s, 0, 1);
    foto(nullptr, "kelvra1d_execucao.png");
    EXPECT_EQ(w.boknavegacao->currentWidget(), w.tabExecuta);
}

} // namespace
