/*
 * Finds cut texts by letting the view's own delegate paint each cell onto a device that has no
 * pixels, only a list of the texts drawn. The list is emptied before each cell, so what it holds
 * afterwards belongs to that cell alone. A cell counts as cut when a drawn text has an ellipsis
 * that the model's text lacks.
 */
#include "CelulasCortadas.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTableView>

#include <algorithm>

namespace testsupport {
namespace {

// Keeps the texts drawn; everything else is dropped.
class GravaTextos : public QPaintEngine {
public:
    // Claims every feature so that QPainter passes the drawing on as it is instead of emulating
    // parts of it.
    GravaTextos() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { textos << item.text(); }
    Type type() const override { return QPaintEngine::User; }

    QStringList textos;
};

class Superficie : public QPaintDevice {
public:
    explicit Superficie(QSize tamanho) : fTamanho(tamanho) {}
    QPaintEngine* paintEngine() const override { return &fMotor; }
    QStringList textos() const { return fMotor.textos; }
    void limpa() { fMotor.textos.clear(); }

protected:
    // One device pixel per logical pixel at 96 dpi, so fonts sized in points measure the same
    // whatever the screen.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return fTamanho.width();
        case PdmHeight:
            return fTamanho.height();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    QSize fTamanho;
    // Mutable because paintEngine() is const yet must hand out an engine that painting changes.
    mutable GravaTextos fMotor;
};

} // namespace

// The view's own options for a cell (the routine is protected in the view).
struct AbreVisao : QTableView {
    using QTableView::initViewItemOption;
};

std::vector<CelulaCortada> celulasCortadas(QTableView* view, int maxLinhas)
{
    std::vector<CelulaCortada> cortadas;
    const QAbstractItemModel* m = view->model();
    if (!m)
        return cortadas;
    // The using declaration only opens the access: the pointer still belongs to a base class of
    // the view, so it applies to any QTableView without a cast to AbreVisao.
    constexpr auto opcoesDaVisao = &AbreVisao::initViewItemOption;
    Superficie superficie(view->viewport()->size().expandedTo(QSize(1, 1)));
    QPainter pintor(&superficie);
    pintor.setFont(view->font());
    // Each cell painted by the view's delegate in the rectangle and with the
    // options the view paints it with, scrolled into view or not.
    for (int c = 0; c < m->columnCount(); ++c) {
        if (view->isColumnHidden(c))
            continue;
        for (int r = 0; r < std::min(m->rowCount(), maxLinhas); ++r) {
            const QModelIndex i = m->index(r, c);
            const QString texto = i.data(Qt::DisplayRole).toString();
            if (texto.isEmpty())
                continue;
            QStyleOptionViewItem opcao;
            (view->*opcoesDaVisao)(&opcao);
            // The grid line takes one pixel of the cell each way: a column 100 wide leaves 99 for
            // the text.
            const int grade = view->showGrid() ? 1 : 0;
            opcao.rect = QRect(0, 0, view->columnWidth(c) - grade, view->rowHeight(r) - grade);
            superficie.limpa();
            // Whatever pen, font or clip the delegate leaves set must not reach the next cell.
            pintor.save();
            view->itemDelegateForIndex(i)->paint(&pintor, opcao, i);
            pintor.restore();
            const QStringList pintados = superficie.textos();
            // A delegate may draw several texts in one cell, and each one cut adds its own entry.
            // A model text with an ellipsis of its own is never reported, since the two cannot be
            // told apart.
            for (const QString& t : pintados)
                if (t.contains(QChar(0x2026)) && !texto.contains(QChar(0x2026)))
                    cortadas.push_back({r, c, texto, t});
        }
    }
    return cortadas;
}

// Rows and columns count from 0, and the list runs column by column. Without a model the row limit
// is 0 and the list empty.
QStringList celulasCortadas(QTableView* view)
{
    QStringList s;
    for (const CelulaCortada& c : celulasCortadas(view, view->model() ? view->model()->rowCount() : 0))
        s << QStringLiteral("row %1 column %2: %3").arg(c.linha).arg(c.coluna).arg(c.pintado);
    return s;
}

} // namespace testsupport
