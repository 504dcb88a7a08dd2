// Pictures of the result graphs as the graph program renders them and of the
// graph dialog: "grafico_series.png" (two stations, U and V),
// "grafico_elipse.png" (a tidal current ellipse, axes through the origin)
// and "dialogo_grapher.png", in the test's folder. Runs offscreen and under
// Xvfb.
#include "DialogZv.h"
#include "DialogoGrapherPerfil.h"
#include "GraficosResultado.h"
#include "GraphProgram.h"
#include "Grapher.h"
#include "PlainButtons.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A tidal record of two stations every 10 minutes over a day: elevation
// and currents of a 12.42 h tide, the second station weaker and later.
QString planilhaMare(const QString& arquivo)
{
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    QStringList cab{"Seg", "Hora", "Dia", "Data"};
    for (int k = 0; k < 18; ++k)
        cab << QStringLiteral("C%1").arg(k + 5);
    f.write(cab.join(',').toUtf8() + '\n');
    for (int i = 0; i <= 144; ++i) {
        const double t = 600.0 * i, w = 2 * std::numbers::pi / (12.42 * 3600);
        QStringList l{QString::number(t), QString::number(t / 3600), QString::number(t / 86400),
                      QString::number(45000 + t / 86400, 'g', 15)};
        for (int k = 0; k < 2; ++k) {
            const double a = 1.0 - 0.4 * k, fase = 0.6 * k;
            const double e = 0.8 * a * std::cos(w * t - fase), u = 0.6 * a * std::sin(w * t - fase),
                         v = 0.25 * a * std::cos(w * t - fase);
            l << QString::number(e) << QString::number(u) << QString::number(v) << QString::number(std::hypot(u, v));
            for (int c = 4; c < 9; ++c)
                l << "0";
        }
        f.write(l.join(',').toUtf8() + '\n');
    }
    return arquivo;
}

TEST(GraficosScreenshots, SeriesEllipseAndDialog)
{
    QTemporaryDir pasta;
    std::shared_ptr<corvane::GraphApplication> grapher;
    corvane::GraphProgram::setFactory([&] {
        grapher = std::make_shared<corvane::GraphApplication>();
        return grapher;
    });
    TGrapher app;
    TPedidoGrafico p;
    p.arquivo = planilhaMare(pasta.filePath("ESTACOES.TXT"));
    p.linhas = 145;
    p.pontos = {"Barra", "Canal"};
    p.variaveis[vsVelocidadeU] = p.variaveis[vsVelocidadeV] = true;
    corvane::GraphDocument& series = DesenhaGraficoResultados(app, p);
    EXPECT_EQ(series.graphs().front()->plotCount(), 4);
    EXPECT_TRUE(series.render(1400).save("grafico_series.png"));

    p.tipo = TTipoGrafico::Elipses;
    p.eixoX = 1;
    p.eixoY = {false, false, true};
    corvane::GraphDocument& elipse = DesenhaGraficoResultados(app, p);
    const corvane::GraphGraph& g = *elipse.graphs().front();
    EXPECT_DOUBLE_EQ(g.axis(1).effectiveMax(), -g.axis(1).effectiveMin());
    EXPECT_TRUE(elipse.render(1400).save("grafico_elipse.png"));

    QWidget janela;
    TDialogoGrapherPerfil d(&janela);
    PreencheGradeNomes(*d.grdEstSel, {"Barra", "Canal"});
    PreencheGradeNomes(*d.grdEstNaoSel, {"Porto"});
    // The window as the user sees it: opened as the model window opens it,
    // grabbed whole, with OK and Cancela inside it.
    QImage img;
    QTimer::singleShot(0, [&] {
        QWidget* w = d.dlgGrapherPerfil->FormInstance();
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        img = w->grab().toImage();
        for (QWidget* b : std::initializer_list<QWidget*>{d.btnChamaGrapher, d.btnCancelaGrapher}) {
            EXPECT_TRUE(b->isVisible());
            EXPECT_TRUE(w->rect().contains(QRect(b->mapTo(w, QPoint(0, 0)), b->size())));
        }
        d.dlgGrapherPerfil->Close(mrCancel);
    });
    d.dlgGrapherPerfil->Execute();
    EXPECT_FALSE(img.isNull());
    EXPECT_TRUE(img.save("dialogo_grapher.png"));
    corvane::GraphProgram::setFactory({});
}

} // namespace
