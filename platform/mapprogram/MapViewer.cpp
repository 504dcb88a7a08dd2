/*
 * Shows the plot documents of a map application as tabs of one window and keeps the two in step.
 * The application's change callback leads to refresh, which compares the document list with the
 * tabs and then applies caption, visibility and window state. In the other direction, switching
 * tabs sets the application's active document. A page renders its document anew whenever it is
 * painted, scaled to the widget. Saving and exporting act on the page in front, and errors from
 * the menu's file operations end in message boxes.
 */
#include "MapViewer.h"

#include "OutsideWindow.h"

#include <map>

#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QTabWidget>

#include "MapProgram.h"
#include "MapRenderer.h"

namespace corvane {

PlotView::PlotView(std::shared_ptr<PlotDocument> doc, QWidget* parent) : QWidget(parent), doc_(std::move(doc))
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(160, 160, 160));
    setPalette(p);
}

void PlotView::paintEvent(QPaintEvent*)
{
    double l, b, r, t;
    if (!doc_->drawingExtent(l, b, r, t))
        return;
    // The smaller ratio makes the whole drawing fit: 20 by 10 cm in an 800 by 600 widget gives
    // min(40, 60) = 40 pixels per cm at zoom 1.
    const double ppcm = std::min(width() / (r - l), height() / (t - b)) * doc_->zoom;
    // Written as a negation so that NaN is turned away along with zero and negative scales.
    if (!(ppcm > 0))
        return;
    QImage img;
    try {
        img = renderPlot(*doc_, ppcm);
    } catch (const std::exception&) {
        // An exception must not pass through Qt's event handling; the page stays grey until the
        // next paint.
        return;
    }
    QPainter pt(this);
    pt.drawImage(QPointF((width() - img.width()) / 2.0, (height() - img.height()) / 2.0), img);
}

namespace {
std::map<const MapApplication*, MapViewer*>& viewers()
{
    static std::map<const MapApplication*, MapViewer*> v;
    return v;
}
} // namespace

// The window holds a shared pointer to its application, so the raw address used as key stays valid
// until the destructor takes the entry out.
MapViewer* MapViewer::forApplication(const std::shared_ptr<MapApplication>& app)
{
    auto& v = viewers();
    auto it = v.find(app.get());
    if (it != v.end())
        return it->second;
    auto* w = new MapViewer(app);
    v[app.get()] = w;
    return w;
}

MapViewer::MapViewer(std::shared_ptr<MapApplication> app, QWidget* parent)
    : QMainWindow(parent), app_(std::move(app)), tabs_(new QTabWidget(this))
{
    setCentralWidget(tabs_);
    keepOutsideWindowOnScreen(this);
    auto* file = menuBar()->addMenu(tr("&Arquivo"));
    file->addAction(tr("&Abrir..."), this, &MapViewer::openDialog);
    file->addAction(tr("&Salvar como..."), this, &MapViewer::saveDialog);
    file->addAction(tr("&Exportar..."), this, &MapViewer::exportDialog);
    // Connected before the refresh below, so the first tab added there already sets the active
    // document. The index is -1 once the last tab is gone, and page then returns null.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
        if (auto* v = page(i))
            app_->setActiveDocument(v->document().get());
    });
    app_->onChanged = [this] { refresh(); };
    refresh();
}

MapViewer::~MapViewer()
{
    viewers().erase(app_.get());
    // The callback captures this window, and the application may outlive it.
    app_->onChanged = nullptr;
}

int MapViewer::pageCount() const
{
    return tabs_->count();
}

PlotView* MapViewer::page(int index) const
{
    return qobject_cast<PlotView*>(tabs_->widget(index));
}

void MapViewer::refresh()
{
    if (!app_->alive()) {
        hide();
        return;
    }
    // Pages for new plot documents; pages of closed documents go.
    std::vector<std::shared_ptr<PlotDocument>> plots;
    for (const auto& d : app_->documents())
        if (auto p = std::dynamic_pointer_cast<PlotDocument>(d))
            plots.push_back(p);
    // Runs from the last tab down, because a removal shifts the indexes behind it.
    for (int i = tabs_->count() - 1; i >= 0; --i) {
        auto* v = page(i);
        if (std::find(plots.begin(), plots.end(), v->document()) == plots.end()) {
            tabs_->removeTab(i);
            // removeTab leaves the page widget alive, so it has to be deleted separately.
            v->deleteLater();
        }
    }
    for (const auto& p : plots) {
        bool shown = false;
        for (int i = 0; i < tabs_->count() && !shown; ++i)
            shown = page(i)->document() == p;
        // A new map comes to the front, not behind the tab that was shown.
        if (!shown)
            tabs_->setCurrentIndex(tabs_->addTab(new PlotView(p), QString::fromStdString(p->Name)));
    }
    setWindowTitle(QString::fromStdString(app_->Caption));
    if (app_->Visible()) {
        // With screen updating off only the repaint requests are left out; tabs, caption and
        // window state still follow.
        if (app_->ScreenUpdating)
            for (int i = 0; i < tabs_->count(); ++i)
                page(i)->update();
        if (app_->WindowState == int(WindowState::Maximized))
            showMaximized();
        else if (app_->WindowState == int(WindowState::Minimized))
            showMinimized();
        else if (!isVisible())
            show();
        if (app_->WindowState != int(WindowState::Minimized))
            showOutsideModal(this);
    } else {
        hide();
    }
}

void MapViewer::openFile(const QString& fileName)
{
    app_->Open(fileName.toStdString());
}

PlotDocument* MapViewer::currentDocument() const
{
    // With no tab open the current index is -1 and page gives null, which saving and exporting
    // take as nothing to do.
    auto* v = page(tabs_->currentIndex());
    return v ? v->document().get() : nullptr;
}

void MapViewer::openDialog()
{
    const QString name = QFileDialog::getOpenFileName(this, tr("Abrir mapa"), {}, tr("Mapas (*.srf)"));
    if (name.isEmpty())
        return;
    try {
        openFile(name);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(e.what()));
    }
}

void MapViewer::saveDialog()
{
    auto* doc = currentDocument();
    if (!doc)
        return;
    const QString name = QFileDialog::getSaveFileName(this, tr("Salvar mapa"), {}, tr("Mapas (*.srf)"));
    if (name.isEmpty())
        return;
    try {
        doc->SaveAs(name.toStdString());
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(e.what()));
    }
}

void MapViewer::exportDialog()
{
    auto* doc = currentDocument();
    if (!doc)
        return;
    const QString name = QFileDialog::getSaveFileName(this, tr("Exportar imagem"), {}, tr("Imagens (*.png *.gif)"));
    if (name.isEmpty())
        return;
    try {
        // Exports the whole drawing, whatever is selected, asking for a height of 1000 pixels.
        doc->Export(name.toStdString(), false, "Height=1000,KeepAspect=1");
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(e.what()));
    }
}

} // namespace corvane
