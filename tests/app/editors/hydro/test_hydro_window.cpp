// The hydrodynamic model window offscreen: pages following the record, the
// edit lock, a run refusing the close until its end message.
#include "HydroFixture.h"
#include "ModelMessages.h"
#include "TADOQueryZv.h"
#include "TfrmModeloHidrodinamico.h"
#include "TfrmVisualizaMalha.h"
#include "WindowMessages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

namespace {

using hydrotest::HydroProject;
using Registro = TfrmModeloHidrodinamico::RegistroAtual;

class HydroWindow : public HydroProject {
protected:
    QString estado(int mdhid)
    {
        TADOQueryZv q(&conn(),
                      QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=%1").arg(mdhid));
        q.Open();
        return q.Fields(0).AsString();
    }
    static int visibleTabs(const TfrmModeloHidrodinamico& w)
    {
        int n = 0;
        for (int i = 0; i < w.bokModelo->count(); ++i)
            n += w.bokModelo->isTabVisible(i) ? 1 : 0;
        return n;
    }
};

TEST_F(HydroWindow, PagesAndEditLockFollowTheRecord)
{
    TfrmModeloHidrodinamico w;
    EXPECT_EQ(w.windowTitle().contains(QString::fromUtf8("MH - Modelos Hidrodinâmicos")), true);
    EXPECT_EQ(w.bokModelo->count(), 9);
    w.tblHidroAfterScroll(Registro{0, 0, false, "NT", true, false});
    EXPECT_EQ(visibleTabs(w), 2);
    EXPECT_TRUE(w.Editavel());
    w.tblHidroAfterScroll(Registro{11, 0, false, "OK", false, false});
    EXPECT_EQ(visibleTabs(w), 9);
    EXPECT_FALSE(w.Editavel());
    EXPECT_TRUE(w.txtTitulo->isReadOnly());
    EXPECT_EQ(w.txtEstadoExecucao->text(), "Rodou sem Erros");
    w.tblHidroAfterScroll(Registro{11, 0, false, "DE", false, false});
    EXPECT_TRUE(w.Editavel());
}

TEST_F(HydroWindow, ShowingMarksInterruptedRuns)
{
    exec("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='EX' WHERE MDHID=11");
    TfrmModeloHidrodinamico w;
    w.show();
    EXPECT_EQ(estado(11), "TA");
    w.close();
}

TEST_F(HydroWindow, RunKeepsTheWindowOpenUntilItsEndMessage)
{
    TfrmModeloHidrodinamico w;
    w.show();
    w.tblHidroAfterScroll(Registro{12, 0, false, "NT", false, false});
    corvane::sendMessage(&w, 1032);
    EXPECT_TRUE(w.Executando());
    EXPECT_FALSE(w.Editavel()); // read-only during the run although still "NT"
    w.estadoExec = "CA";        // cancelled: still refuses until the end message
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    corvane::sendMessage(&w, 1025, std::make_shared<TStatusModelo>());
    EXPECT_FALSE(w.Executando());
    EXPECT_EQ(w.boknavegacao->currentWidget(), w.tabFimexecucao);
    EXPECT_EQ(estado(12), "CA");
    EXPECT_TRUE(w.close());
}

} // namespace

#include "ModelMessages.h"

namespace {

TEST_F(HydroWindow, ResultTimeMessagesOfARun)
{
    TfrmModeloHidrodinamico w;
    for (double t : {0.0, 3600.0, 7200.0}) {
        auto s = std::make_shared<TStatusModelo>();
        s->tempo = t;
        corvane::sendMessage(&w, 1030, s);
    }
    corvane::sendMessage(&w, 1029, {}, 2);
    EXPECT_EQ(w.listasTempos.tempos2D(), (std::vector<double>{0, 3600}));
    corvane::sendMessage(&w, 1069, std::make_shared<QStringList>(QStringList{"60.000", "120.000"}));
    EXPECT_EQ(w.listasTempos.perfis(), (std::vector<double>{60, 120}));
}

} // namespace

#include "DelphiFormat.h"

namespace {

TEST(RunMessages, CourantLabels)
{
    // Format's %e precision counts every digit of the mantissa.
    EXPECT_EQ(TextoCourant(250000, 12.34), QString::fromUtf8("Num. Courant: Máximo = 2.5E+005; Médio = 1.2E+001"));
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = ',';
    EXPECT_EQ(TextoCourant(12.34, 3.0), QString::fromUtf8("Num. Courant: Máximo = 12,3; Médio = 3,0"));
    FormatSettings() = saved;
}

TEST_F(HydroWindow, VerificationContinuationGaugeAndPartialResults)
{
    TfrmModeloHidrodinamico w;
    QStringList infos;
    w.informa = [&](const QString& t) { infos << t; };
    corvane::sendMessage(&w, 1034, {}, 1, 0); // not verifying: no box
    EXPECT_TRUE(infos.isEmpty());
    corvane::sendMessage(&w, 1037);
    corvane::sendMessage(&w, 1034, {}, 1, 1); // error: no box
    EXPECT_TRUE(infos.isEmpty());
    corvane::sendMessage(&w, 1037);
    corvane::sendMessage(&w, 1034, {}, 1, 0);
    EXPECT_EQ(infos, QStringList{QString::fromUtf8("Os dados foram verificados e estão consistentes.")});

    Registro r{12, 0, false, "NT", false, false};
    r.tempoInicial = 0;
    r.tempoFinal = 7200;
    w.tblHidroAfterScroll(r);
    w.tempoComecoExec = 3600; // a continuation from half the span
    corvane::sendMessage(&w, 1032);
    EXPECT_EQ(w.gauExecuta->value(), 500);
    auto s = std::make_shared<TStatusModelo>();
    s->tempo = 5400;
    s->CourantMaximo = 250000;
    corvane::sendMessage(&w, 1033, s);
    EXPECT_EQ(w.gauExecuta->value(), 750);
    EXPECT_TRUE(w.lblCourant->text().contains("2.5E+005"));

    w.pergunta = [](const QString&) { return true; };
    corvane::sendMessage(&w, 1027, s);
    EXPECT_EQ(w.estadoExec, "AC");
    corvane::sendMessage(&w, 1025, s);
    EXPECT_EQ(estado(12), "AC");
    TADOQueryZv q(&conn(), "SELECT MDHTEMPOFINALSIMULACAO FROM MODELOHIDRODINAMICO WHERE MDHID=12");
    q.Open();
    EXPECT_DOUBLE_EQ(q.Fields(0).AsFloat(), 5400);
}

} // namespace

namespace {

// A window that keeps the numbers of the window messages it receives.
class Registra : public QWidget {
public:
    std::vector<int> recebidas;
    bool event(QEvent* e) override
    {
        if (auto* m = dynamic_cast<corvane::WindowMessage*>(e))
            recebidas.push_back(m->number());
        return QWidget::event(e);
    }
};

TEST_F(HydroWindow, StepBackAnswersTheAskingWindowOnly)
{
    TfrmModeloHidrodinamico w;
    Registra outra;
    outra.show();
    // A handle that names no window of the program is ignored.
    corvane::sendMessage(&w, 1076, {}, 12345);
    corvane::sendMessage(&w, 1076, {}, 0);
    QApplication::processEvents();
    EXPECT_TRUE(outra.recebidas.empty());
    corvane::sendMessage(&w, 1076, {}, reinterpret_cast<std::intptr_t>(&outra));
    QApplication::processEvents();
    EXPECT_EQ(outra.recebidas, std::vector<int>{1077});
}

TEST_F(HydroWindow, ClosingClosesTheShownMeshView)
{
    meshview::TfrmVisualizaMalha vista;
    vista.show();
    TfrmModeloHidrodinamico w;
    w.show();
    w.close();
    EXPECT_FALSE(vista.isVisible());
}

} // namespace
