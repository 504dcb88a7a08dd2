// The run console's pages: the end page's figures from a run's last status
// and the progress gauge's position over the simulated span.
#include "ModelMessages.h"
#include "PaginasExecucao.h"
#include "PlainButtons.h"

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(PaginasExecucao, EndPageShowsTheFiguresOfTheLastStatus)
{
    QWidget pagina;
    const TPaginaFim p = MontaPaginaFim(&pagina, {"lblFim", "lblDesempenho", "lblDecorrido", "lblGanho", "btnSai"});
    // The controls stand one under the other, in the page the window gave.
    auto* lay = qobject_cast<QVBoxLayout*>(pagina.layout());
    ASSERT_NE(lay, nullptr);
    const QWidget* ordem[] = {p.lblFim, p.lblDesempenho, p.lblTempoDecorrido, p.lblGanho, p.btnSai};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lay->itemAt(i)->widget(), ordem[i]) << "row " << i;
    EXPECT_EQ(pagina.findChild<QLabel*>(QStringLiteral("lblDecorrido")), p.lblTempoDecorrido);

    TStatusModelo s;
    s.desempenho = 2;
    s.passoTempo = 30;
    s.tempoExecucao = 65000;
    MostraFim(p, QStringLiteral("Fim"), &s);
    EXPECT_EQ(p.lblFim->text(), QStringLiteral("Fim"));
    EXPECT_TRUE(p.lblDesempenho->text().startsWith(QStringLiteral("Desempenho: 2")));
    EXPECT_TRUE(p.lblDesempenho->text().endsWith(QStringLiteral(" segundos/passo tempo")));
    EXPECT_TRUE(p.lblTempoDecorrido->text().startsWith(QStringLiteral("Tempo decorrido: ")));
    EXPECT_GT(p.lblTempoDecorrido->text().size(), QStringLiteral("Tempo decorrido: ").size());
    EXPECT_TRUE(p.lblGanho->text().startsWith(QStringLiteral("Ganho: 15"))) << p.lblGanho->text().toStdString();

    // An unknown performance leaves the last gain; no status leaves every figure.
    s.desempenho = 0;
    MostraFim(p, QStringLiteral("Interrompido"), &s);
    EXPECT_TRUE(p.lblGanho->text().startsWith(QStringLiteral("Ganho: 15")));
    const QString decorrido = p.lblTempoDecorrido->text();
    MostraFim(p, QStringLiteral("Sem status"), nullptr);
    EXPECT_EQ(p.lblFim->text(), QStringLiteral("Sem status"));
    EXPECT_EQ(p.lblTempoDecorrido->text(), decorrido);
}

TEST(PaginasExecucao, GaugePositionOverTheSimulatedSpan)
{
    const struct {
        double t, inicial, final;
        int atual, esperado;
    } casos[] = {
        {3600, 3600, 7200, 9, 0}, {7200, 3600, 7200, 9, 1000}, {4500, 3600, 7200, 9, 250},
        {1, 0, 2000, 9, 0},       {3, 0, 2000, 9, 2}, // halves round to even
        {500, 3600, 3600, 9, 9},                      // an empty span keeps the gauge
    };
    for (const auto& c : casos)
        EXPECT_EQ(PosicaoGauge(c.t, c.inicial, c.final, c.atual), c.esperado) << "t = " << c.t;
}
