/*
 * Draws the given points as a line chart in a dialog that lives only for the duration of the call.
 * The series goes to the chart and the chart to the view, each owner deleting what it received, so
 * nothing is left to free after exec() returns.
 */
#include "dlgPerfil.h"

#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineSeries>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace meshview {

void MostraDlgPerfil(const QString& titulo, const std::vector<QPointF>& pontos,
                     const std::function<void(QDialog&)>& aoMostrar)
{
    QDialog dlgPerfil;
    dlgPerfil.setObjectName(QStringLiteral("dlgPerfil"));
    dlgPerfil.setWindowTitle(titulo);
    auto* lay = new QVBoxLayout(&dlgPerfil);
    auto* serie = new QLineSeries;
    serie->setObjectName(QStringLiteral("graficoCotaZXYSeries1"));
    serie->setPointsVisible(true);
    for (const QPointF& p : pontos)
        serie->append(p);
    auto* grafico = new QChart;
    grafico->setTitle(titulo);
    grafico->legend()->hide();
    grafico->addSeries(serie);
    // Has to follow addSeries, because the default axes are made from the series the chart already
    // holds.
    grafico->createDefaultAxes();
    auto* view = new QChartView(grafico, &dlgPerfil);
    view->setObjectName(QStringLiteral("graficoCotaZ"));
    view->setMinimumSize(480, 320);
    lay->addWidget(view, 1);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, &dlgPerfil);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dlgPerfil, &QDialog::reject);
    lay->addWidget(botoes);
    // The zero timer is queued before exec() and fires in its event loop. Capturing the dialog by
    // reference works because exec() blocks until it is closed.
    if (aoMostrar)
        QTimer::singleShot(0, &dlgPerfil, [&dlgPerfil, aoMostrar] { aoMostrar(dlgPerfil); });
    dlgPerfil.exec();
}

} // namespace meshview
