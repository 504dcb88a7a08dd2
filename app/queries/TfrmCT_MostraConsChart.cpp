// The chart page of the run window.
#include "TfrmCT_MostraCons.h"

#include "DatabaseError.h"
#include "PrintSettings.h"
#include "TField.h"

#include <QCheckBox>
#include <QPainter>
#include <QPrinter>
#include <QStackedWidget>

// Builds the chart from the query's result, puts it on the chart page, and draws the same document
// again for an image or a printed page. MontaGrafico has to run first, since chartImage and
// printChart both read the document it leaves in chart_.
void TfrmCT_MostraCons::MontaGrafico(int kind)
{
    QueryChartInput in;
    in.kind = kind;
    in.title = titulo_;
    for (const QString& line : ParamPrint)
        if (!line.isEmpty())
            in.paramLines.append(line);
    in.onScreen = vgJpeg_ == nullptr;
    in.marks = chkMarcas_->isChecked();
    const QString v3d = consultaValue("VIEW3D").trimmed().toUpper();
    in.view3D = v3d == QLatin1String("T") || v3d == QLatin1String("Y") || v3d == QLatin1String("-1");
    in.tituloEixoX = consultaValue("TITULOEIXOX");
    in.tituloEixoY = consultaValue("TITULOEIXOY");
    // Painting stays off while page and document change; the local's destructor turns it on again
    // even when building the chart throws.
    setUpdatesEnabled(false);
    struct Release {
        QWidget* w;
        ~Release() { w->setUpdatesEnabled(true); }
    } release{this};
    pages_->setCurrentWidget(tabGrafico_);
    chart_->setDocument(::MontaGrafico(in, *sqlMutante_));
    if (vgJpeg_)
        *vgJpeg_ = chartImage();
}

QImage TfrmCT_MostraCons::chartImage() const
{
    // A view 50 pixels wide or less gives way to a fixed 470 x 380.
    const QSize size = chart_->size().width() > 50 ? chart_->size() : QSize(470, 380);
    return renderQueryChart(chart_->document(), size);
}

void TfrmCT_MostraCons::printChart(QPrinter* printer)
{
    printer = corvane::printerOrDefault(printer);
    if (!printer)
        return;
    const corvane::OrientationScope orientation(*printer, orientationOf(consultaValue("ORIENTACAOPAPEL"), *printer));
    QPainter p;
    if (!p.begin(printer))
        throw corvane::ComponentError(QStringLiteral("Não foi possível iniciar a impressão"));
    // The chart at its size on screen, scaled to the page's width.
    const QSize size = chart_->size().width() > 50 ? chart_->size() : QSize(470, 380);
    // The smaller ratio keeps the whole chart on the page: 500 x 400 on 5000 x 7000 pixels scales
    // by min(10, 17.5) = 10.
    const double scale = std::min(printer->width() / double(size.width()), printer->height() / double(size.height()));
    p.scale(scale, scale);
    drawQueryChart(p, QRect(QPoint(0, 0), size), chart_->document());
    p.end();
}
