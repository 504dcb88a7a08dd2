/*
 * Shows the open graph documents in a window, one tab for each, with a menu to open, save and
 * export them. The application holds the documents and the pages merely point at them, so
 * refresh() matches the tabs to the application's list whenever the application reports a change.
 * Errors thrown while painting, opening, saving or exporting are caught here and shown to the
 * user. A viewer deletes itself when closed, and those still open are deleted when the Qt
 * application object goes.
 */
#include "GraphViewer.h"

#include "OutsideWindow.h"

#include "GraphProgram.h"
#include "GraphRenderer.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTabWidget>

#include <vector>

namespace corvane {

QString pageCaption(const GraphDocument& document)
{
    if (!document.fileName.isEmpty())
        return QFileInfo(document.fileName).fileName();
    return QCoreApplication::translate("Corvane", "Gráfico %1").arg(document.number());
}

GraphPageView::GraphPageView(GraphDocument* document, QWidget* parent) : QWidget(parent), document_(document)
{
    setMinimumSize(200, 280);
    // Without this a child widget does not paint its palette's window colour, and the grey around
    // the page would be missing.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(pal);
}

void GraphPageView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // An exception must not escape into Qt's event handling, so a failed drawing shows its message
    // in place of the page.
    try {
        GraphRenderer::paint(*document_, p, QRectF(rect()).adjusted(8, 8, -8, -8));
    } catch (const std::exception& e) {
        p.setPen(Qt::red);
        p.drawText(rect(), Qt::AlignCenter, QString::fromStdString(e.what()));
    }
}

GraphViewer::GraphViewer(std::shared_ptr<GraphApplication> keep, GraphApplication* app)
    : keep_(std::move(keep)), app_(app), tabs_(new QTabWidget(this))
{
    // Closing destroys the viewer, so the destructor is where the application learns of it,
    // whether the window was closed by the user or deleted by closeGraphViewers().
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false); // closing a graph never ends the program
    setWindowTitle("Corvane Gráficos");
    setCentralWidget(tabs_);
    // A page's proportions where the screen has room, within it where not.
    resize(800, 1000);
    keepOutsideWindowOnScreen(this);
    QMenu* file = menuBar()->addMenu("&Arquivo");
    file->addAction("&Abrir...", this, [this] {
        QString f = QFileDialog::getOpenFileName(this, "Abrir gráfico", {}, "Gráficos (*.grf)");
        if (!f.isEmpty())
            openDocument(f);
    });
    file->addAction("&Salvar como...", this, [this] {
        QString f = QFileDialog::getSaveFileName(this, "Salvar gráfico", {}, "Gráficos (*.grf)");
        if (!f.isEmpty())
            saveCurrent(f);
    });
    file->addAction("&Exportar imagem...", this, [this] {
        QString f = QFileDialog::getSaveFileName(this, "Exportar imagem", {}, "Imagem PNG (*.png)");
        if (!f.isEmpty())
            exportCurrent(f);
    });
    file->addSeparator();
    file->addAction("&Fechar", this, [this] { close(); });
    // The callback holds a bare pointer to this viewer and is valid just as long as the viewer is.
    // The call after it adds pages for documents that were open before the window existed.
    app_->onChanged = [this] { refresh(); };
    refresh();
}

GraphViewer::~GraphViewer()
{
    // The members are released after this body, so whatever keep_ holds is still alive during the
    // call.
    app_->viewerClosed();
}

void GraphViewer::refresh()
{
    // Keep pages of documents still open, add pages of new ones.
    for (int i = tabs_->count() - 1; i >= 0; --i) {
        auto* view = static_cast<GraphPageView*>(tabs_->widget(i));
        bool open = false;
        for (const auto& d : app_->documents())
            open = open || d.get() == view->document();
        if (!open) {
            tabs_->removeTab(i);
            // removeTab() takes the page out of the tabs without deleting it.
            delete view;
        }
    }
    for (const auto& d : app_->documents()) {
        bool shown = false;
        for (int i = 0; i < tabs_->count(); ++i)
            shown = shown || static_cast<GraphPageView*>(tabs_->widget(i))->document() == d.get();
        // A new graph comes to the front, as a new map does.
        if (!shown)
            tabs_->setCurrentIndex(tabs_->addTab(new GraphPageView(d.get()), pageCaption(*d)));
    }
    // A document saved or opened since takes its file's name.
    for (int i = 0; i < tabs_->count(); ++i) {
        tabs_->setTabText(i, pageCaption(*static_cast<GraphPageView*>(tabs_->widget(i))->document()));
        // Schedules a repaint, so that pages kept from before show changes to their documents.
        tabs_->widget(i)->update();
    }
}

GraphDocument* GraphViewer::current() const
{
    auto* view = static_cast<GraphPageView*>(tabs_->currentWidget());
    // Null when there are no tabs; saving and exporting then do nothing.
    return view ? view->document() : nullptr;
}

void GraphViewer::openDocument(const QString& fileName)
{
    try {
        app_->openDocument(fileName);
        // Pages that already exist are kept, so refreshing again adds no duplicates. New pages go
        // to the end, which is why the last tab is selected.
        refresh();
        tabs_->setCurrentIndex(tabs_->count() - 1);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(e.what()));
    }
}

void GraphViewer::saveCurrent(const QString& fileName)
{
    if (GraphDocument* d = current()) {
        try {
            d->save(fileName);
        } catch (const std::exception& e) {
            QMessageBox::critical(this, windowTitle(), QString::fromStdString(e.what()));
        }
    }
}

void GraphViewer::exportCurrent(const QString& fileName)
{
    if (GraphDocument* d = current()) {
        try {
            d->exportImage(fileName);
        } catch (const std::exception& e) {
            QMessageBox::critical(this, windowTitle(), QString::fromStdString(e.what()));
        }
    }
}

namespace {

// Registers closeGraphViewers with the running application, once for each
// application object. Its destructor calls the routines first, while widgets
// still work.
void closeViewersWithTheApplication()
{
    // The guarded pointer turns null when its application object is destroyed, so a later
    // application is registered afresh even if it has the same address.
    static QPointer<QCoreApplication> registeredWith;
    QCoreApplication* running = QCoreApplication::instance();
    if (!running || registeredWith == running)
        return;
    qAddPostRoutine(closeGraphViewers);
    registeredWith = running;
}

} // namespace

QWidget* createGraphViewer(std::shared_ptr<GraphApplication> keep, GraphApplication* app)
{
    closeViewersWithTheApplication();
    // The window is returned unshown and without a parent. It deletes itself on closing, so a
    // caller that keeps the pointer needs a guarded one.
    return new GraphViewer(std::move(keep), app);
}

void closeGraphViewers()
{
    // Pointers first: deleting a viewer deletes its own windows (dialogs) too.
    std::vector<QPointer<GraphViewer>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = dynamic_cast<GraphViewer*>(w))
            open.emplace_back(v);
    // A viewer destroyed as a side effect of deleting another leaves a null pointer here, and
    // deleting null does nothing.
    for (const QPointer<GraphViewer>& v : open)
        delete v.data();
}

void applyWindowState(QWidget* window, int state)
{
    // 2 minimizes and 3 maximizes; any other value, 0 and negatives included, shows the window at
    // its normal size.
    if (state == 2)
        window->showMinimized();
    else if (state == 3)
        window->showMaximized();
    else
        window->showNormal();
    if (state != 2)
        showOutsideModal(window);
}

} // namespace corvane
