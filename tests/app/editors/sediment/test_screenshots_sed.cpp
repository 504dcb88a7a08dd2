// Pictures of the sediment window: the parameters page of a new model, the
// progress page during a run and the bed page's classes, regions and erosion
// limits and the boundary page ("sed_parametros.png", "sed_progresso.png",
// "sed_fundo_*.png", "sed_fronteira.png" in the test's folder). Runs
// offscreen and under Xvfb.
#include "JanelaSedFixture.h"

#include "ModelMessages.h"

#include <QImage>

namespace {

using namespace sedtest;

class SedScreenshots : public JanelaSed {
protected:
    void foto(const char* nome)
    {
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        EXPECT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromLatin1(nome))) << nome;
    }
};

TEST_F(SedScreenshots, NewModelParametersAndProgress)
{
    abre();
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

class SedFundoScreenshots : public SedScreenshots {
protected:
    void linhas() override
    {
        modelo(1, QStringLiteral("NT"), QStringLiteral(", MSDVISCSINEMATICA"), QStringLiteral(", 1e-6"));
        exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDTIPOMODELO=0"));
        exec(QStringLiteral("UPDATE MALHA SET MALMASSAESPECIFICAAGUA = 1000, MALCONSTANTEDAGRAVIDADE = 9.81"));
        exec(
            QStringLiteral("INSERT INTO CLASSESEDIMENTO (CLSID, MSDID, CLSNOME, CLSDIAMETROSEDIMENTO, "
                           "CLSMASSAESPSED, CLSPOROSIDADE, CLSTOLERANCIA) VALUES (11, 1, 'fina', 0.2, 2650, 0.33, "
                           "16.6667), (12, 1, 'grossa', 0.5, 2650, 0.35, 20)"));
        exec(QStringLiteral("INSERT INTO FUNDO (FUNID, FUNNOME, MSDID) VALUES (101, 'canal', 1)"));
        exec(
            QStringLiteral("INSERT INTO CARACSEDIMENTO (FUNID, CLSID, CSDESPESSURAINICIAL) VALUES (101, 11, 40), "
                           "(101, 12, 60)"));
        exec(
            QStringLiteral("INSERT INTO NOSDOFUNDO (MALID, NONUMERO, FUNID, MSDID) VALUES (1, 2, 101, 1), "
                           "(1, 7, 101, 1)"));
        exec(
            QStringLiteral("INSERT INTO LIMITEEROSAOSED (MSDID, MALID, NONUMERO, LESLIMITE) SELECT 1, 1, "
                           "NONUMERO, 5.0 FROM [NO] WHERE MALID = 1"));
    }
};

TEST_F(SedFundoScreenshots, ClassesRegionsAndErosionLimits)
{
    abre();
    w->bokModelo->setCurrentWidget(w->abas.aba(QStringLiteral("tabFundo")));
    auto* fundo =
        qobject_cast<QTabWidget*>(w->abas.aba(QStringLiteral("tabClassesSedimentos"))->parentWidget()->parentWidget());
    ASSERT_NE(fundo, nullptr);
    for (const char* aba : {"tabClassesSedimentos", "tabCurvasGranulometricas", "tabLimiteErosao"}) {
        fundo->setCurrentWidget(w->abas.aba(QString::fromLatin1(aba)));
        foto(QByteArray("sed_fundo_").append(aba).append(".png").constData());
    }
    w->bokModelo->setCurrentWidget(w->abas.aba(QStringLiteral("tabFronteira")));
    foto("sed_fronteira.png");
}

} // namespace
