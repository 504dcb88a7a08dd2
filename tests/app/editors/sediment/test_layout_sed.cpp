// The sediment window and its run dialog as the user sees them, at the
// screen size of the run: every page of the window with a model current and
// while a run goes on, the run dialog, the erosion-limit edit and
// interpolation dialogs (with the cloud's translation) and the boundary
// change and import dialogs, the continuation import and the mesh view's
// confirmation and the graph dialog.
#include "JanelaSedFixture.h"

#include "DialogoExecucaoSed.h"
#include "DialogoFronteiraSed.h"
#include "DialogoGraficoSed.h"
#include "DialogoInterpolacaoSed.h"
#include "DialogoMapaSed.h"
#include "LayoutCheck.h"
#include "ModelMessages.h"
#include "PaginaCondicaoInicialSed.h"
#include "PaginaFronteiraSed.h"
#include "PaginaLimiteErosaoSed.h"

namespace {

using namespace sedtest;

class LayoutSed : public JanelaSed {
protected:
    void linhas() override
    {
        // The kind of several classes shows every page.
        modelo(7);
        exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDTIPOMODELO=0 WHERE MSDID=7"));
    }
};

TEST_F(LayoutSed, WindowAndRunDialogFitTheScreen)
{
    w = std::make_unique<TfrmModeloSedimentos>();
    w->fabricaExecucao = [this] { return std::make_unique<ExecucaoFalsa>(execucao); };
    // The first page, with a model of several classes current, shows whole.
    QStringList problemas = testsupport::showAndCheckLayout(w.get(), true);
    ASSERT_EQ(w->tblModelo().RecordCount(), 1);
    EXPECT_TRUE(w->bokModelo->isTabVisible(w->bokModelo->indexOf(w->abas.aba(QStringLiteral("tabFundo")))));
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
    // The progress page of a run.
    corvane::sendMessage(w.get(), ModelMessage::InicioExecucao);
    problemas = testsupport::layoutProblems(w.get());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
    w->hide();

    TDialogoExecucaoSed& d = *w->dialogoExecucao();
    problemas = testsupport::showAndCheckLayout(&d);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
    d.hide();

    TdlgEditaLimiteErosao limite(w.get());
    problemas = testsupport::showAndCheckLayout(&limite);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
    limite.hide();

    TdlgAlteraFronteiraTerra fronteira(w.get());
    problemas = testsupport::showAndCheckLayout(&fronteira);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
    fronteira.hide();

    TdlgImportaVazaoSolida importa(
        w.get(), {{QStringLiteral("Areia fina"), 1, QString()}, {QStringLiteral("Areia grossa"), 2, QString()}});
    problemas = testsupport::showAndCheckLayout(&importa);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
    importa.hide();

    TdlgImportaCondContinuacao continuacao(w.get(), 1);
    problemas = testsupport::showAndCheckLayout(&continuacao);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
    continuacao.hide();

    TdlgConfirmaAlteracaoMalha confirma(w.get(), 3);
    problemas = testsupport::showAndCheckLayout(&confirma);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
    confirma.hide();

    TdlgGrapherPerfilSed grafico(w.get());
    problemas = testsupport::showAndCheckLayout(&grafico);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
    grafico.hide();

    TdlgInterpolarSed interpolar(w.get());
    problemas = testsupport::showAndCheckLayout(&interpolar);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
    interpolar.hide();

    TdlgTransladaNuvemSed translada(w.get());
    problemas = testsupport::showAndCheckLayout(&translada);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("\n").toStdString();
    translada.hide();
}

TEST(LayoutMapaSed, TheMapDialogFitsInEachMode)
{
    for (const int modo : {1, 2, 3}) {
        SCOPED_TRACE(modo);
        TdlgSurferMapaSed d(nullptr);
        TPreparoMapaSed p;
        p.modo = modo;
        p.formulas = {7};
        p.classes = {QStringLiteral("Areia")};
        p.tempos = {QStringLiteral("0"), QStringLiteral("3600")};
        d.prepara(p);
        for (int aba = 0; aba < d.bokSurferMapa->count(); ++aba) {
            d.bokSurferMapa->setCurrentIndex(aba);
            const QStringList problemas = testsupport::showAndCheckLayout(&d);
            EXPECT_TRUE(problemas.isEmpty()) << aba << ": " << problemas.join(QLatin1Char('\n')).toStdString();
            d.close();
        }
    }
}

} // namespace
