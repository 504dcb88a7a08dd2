// Pictures of the sediment window: the parameters page of a new model, the
// progress page during a run and the bed page's classes, regions and erosion
// limits, the erosion-limit interpolation dialog over an analysed cloud, the
// boundary page with a time-varying series, and the internal-conditions and
// continuation pages ("sed_parametros.png", "sed_progresso.png",
// "sed_fundo_*.png", "sed_interpolacao.png", "sed_fronteira.png",
// "sed_cond_interna.png", "sed_continuacao.png" in the test's folder). Runs
// offscreen and under Xvfb.
#include "JanelaSedFixture.h"

#include "DialogoInterpolacaoSed.h"
#include "ModelMessages.h"
#include "PaginaFronteiraSed.h"
#include "PaginaLimiteErosaoSed.h"

#include <QImage>

namespace {

using namespace sedtest;

// Pictures are taken from the fixture's window w, so a test only has to bring the page it wants to
// the front and call foto with a file name.
class SedScreenshots : public JanelaSed {
protected:
    // Pending events are handled first, so that the page just chosen is laid out before it is
    // grabbed. The checks are EXPECT ones: a picture that cannot be saved fails the test but the
    // later pictures are still taken. The name is relative, so the file lands in the current
    // folder.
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
    // The title is set between Append and Post, so the first picture shows a new record still
    // being edited.
    campo("MSDTITULO").setValue(QString::fromUtf8("Baía - evolução do fundo"));
    foto("sed_parametros.png");
    w->tblModelo().Post();
    w->tempoComecoExec = 0;
    corvane::sendMessage(w.get(), ModelMessage::InicioExecucao);
    // The status puts the run at 2700 of the final time 7200 set below, which is 37.5 % of it. The
    // final time has to be in the record before the progress message goes out.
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
    // The order of the inserts matters: the classes, the region and the boundary nodes come before
    // the rows that name them or are selected from them.
    void linhas() override
    {
        modelo(1, QStringLiteral("NT"), QStringLiteral(", MSDVISCSINEMATICA"), QStringLiteral(", 1e-6"));
        // Type 0 is the model of several classes, which the two classes inserted below need.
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
        exec(QStringLiteral("UPDATE CONTORNO SET CONTIPOCONTORNO = 'TE', CONTITULO = 'Contorno' WHERE CONID = 1"));
        exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MDSMODODEVAZAOFRONT = '2', MSDINTTEMPOFRONT = 3600"));
        exec(
            QStringLiteral("INSERT INTO CONDFRONTMODSED (MALID, NONUMERO, MSDID, FTSPOSICAO, FTSTIPONO, CONID) SELECT "
                           "MALID, NONUMERO, 1, FROPOSICAO, '0', 1 FROM FRONTEIRA WHERE MALID = 1"));
        // The join has no condition between the two tables, so it gives one row per boundary node
        // and class, with 0.5 at step 0.
        exec(
            QStringLiteral("INSERT INTO VAZAOMODSED (MSDID, MALID, NONUMERO, CONID, CLSID, VTSPASSOTEMPO, "
                           "VTSVAZAOSOLIDA) SELECT 1, F.MALID, F.NONUMERO, F.CONID, S.CLSID, 0, 0.5 FROM "
                           "CONDFRONTMODSED F, CLASSESEDIMENTO S WHERE F.MSDID = 1 AND S.MSDID = 1"));
        // Boundary node 1 gets steps 1 to 3 as well, 0.1, 0.2 and 0.3 for both classes. K starts
        // at 1 because step 0 is already there, so its series reads 0.5, 0.1, 0.2, 0.3.
        exec(
            QStringLiteral("INSERT INTO VAZAOMODSED (MSDID, MALID, NONUMERO, CONID, CLSID, VTSPASSOTEMPO, "
                           "VTSVAZAOSOLIDA) SELECT 1, 1, NONUMERO, 1, CLSID, K, 0.1 * K FROM CONDFRONTMODSED, "
                           "CLASSESEDIMENTO, (SELECT 1 AS K UNION SELECT 2 UNION SELECT 3) WHERE "
                           "CONDFRONTMODSED.NONUMERO = 1 AND CLASSESEDIMENTO.MSDID = 1"));
        exec(
            QStringLiteral("INSERT INTO CONDICAOINTERNAMODSED (MSDID, CISNOCONDICIONADO_A, CISNOCONDICIONADO_B, "
                           "CISNO_A, CISNO_B, CISTIPO, CISCOEF_B, CISVALORINDEPENDENTE, CISTIPOCOMPORTA) VALUES (1, "
                           "8, 9, 7, 10, 2, 1.5, -1.25, 2)"));
        // The eroded height grows with the node number, 0.007 at node 7 for example, so the rows
        // of the grid can be told apart. Only class 11 gets them.
        exec(
            QStringLiteral("INSERT INTO CONDCONTINUAMODSED (MSDID, MALID, NONUMERO, CLSID, CCSALTURAERODIDA, "
                           "CCSPERCENTAGEM) SELECT 1, 1, NONUMERO, 11, 0.001 * NONUMERO, 40 FROM [NO] WHERE MALID = "
                           "1"));
        exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDCOMCONDCONTINUACAO = 1"));
    }
};

TEST_F(SedFundoScreenshots, ClassesRegionsAndErosionLimits)
{
    abre();
    w->bokModelo->setCurrentWidget(w->abas.aba(QStringLiteral("tabFundo")));
    // A QTabWidget keeps its pages in an inner stacked widget, so the tab widget is two parents
    // above the page. The cast gives null if the page sits elsewhere.
    auto* fundo =
        qobject_cast<QTabWidget*>(w->abas.aba(QStringLiteral("tabClassesSedimentos"))->parentWidget()->parentWidget());
    ASSERT_NE(fundo, nullptr);
    for (const char* aba : {"tabClassesSedimentos", "tabCurvasGranulometricas", "tabLimiteErosao"}) {
        fundo->setCurrentWidget(w->abas.aba(QString::fromLatin1(aba)));
        // The page's object name becomes part of the file name, as in
        // "sed_fundo_tabLimiteErosao.png". The temporary byte array lives until foto returns.
        foto(QByteArray("sed_fundo_").append(aba).append(".png").constData());
    }
    w->bokModelo->setCurrentWidget(w->abas.aba(QStringLiteral("tabFronteira")));
    auto* fronteira = w->paginaFronteira();
    fronteira->SelecionaSegmento(1);
    fronteira->sqlCondFronteira.First();
    foto("sed_fronteira.png");
    w->bokModelo->setCurrentWidget(w->abas.aba(QStringLiteral("tabCondInterna")));
    foto("sed_cond_interna.png");
    w->bokModelo->setCurrentWidget(w->abas.aba(QStringLiteral("tabCondicaoInciial")));
    foto("sed_continuacao.png");

    // The interpolation dialog over a cloud of 300 m x 100 m.
    TdlgInterpolarSed& d = w->paginaLimiteErosao()->dlgInterpolar();
    // The lines are handed over directly and the test creates no file at that path. The two points
    // span 400 - 100 = 300 in X and 150 - 50 = 100 in Y.
    d.analisaNuvem(QStringLiteral("/dados/levantamento.txt"),
                   {QStringLiteral("X Y LIMITE"), QStringLiteral("100 50 1.5"), QStringLiteral("400 150 3.0")});
    d.cmbMetodo->setCurrentIndex(2);
    // The dialog is shown with show(), which returns at once, so the test can go on and grab it.
    // It is a window of its own, so foto, which grabs w, would not picture it.
    d.show();
    QApplication::processEvents();
    const QImage img = d.grab().toImage();
    EXPECT_TRUE(img.save(QStringLiteral("sed_interpolacao.png")));
    d.hide();
}

} // namespace
