/*
 * Creates the application object, keeps its documents and call log, and ties it to the viewer
 * window. CreateObject returns an application from the installed factory or, after checking the
 * process and the thread, a new one. Puts of visible and windowstate arrive in afterSet, which
 * makes, hides or adjusts the viewer. The viewer receives a shared pointer to the application, and
 * changes to the documents are announced through changed and onChanged.
 */
#include "GraphProgram.h"

#include "GraphViewer.h"

#include <QApplication>
#include <QThread>

#include <algorithm>

namespace corvane {

namespace {

// A static inside a function is made on first use, so setFactory works however early it is called.
// Empty means that CreateObject makes the application itself.
GraphProgram::Factory& factory()
{
    static GraphProgram::Factory f;
    return f;
}

} // namespace

// ---------------------------------------------------------------- documents

GraphDocument& GraphDocuments::add(int type)
{
    application_->record({GraphCall::Method, "Application:Documents", "add", {type}});
    if (type != 0)
        throw GraphError(QString("Tipo de documento desconhecido: %1.").arg(type));
    return application_->addDocument();
}

int GraphDocuments::Count() const
{
    return int(application_->documents().size());
}

GraphDocument& GraphDocuments::item(int i) const
{
    if (i < 1 || i > Count())
        throw GraphError(QString("Não há o documento %1.").arg(i));
    return *application_->documents()[size_t(i - 1)];
}

// ---------------------------------------------------------------- application

GraphApplication::GraphApplication() : GraphObject(this, nullptr, "Application", "Application"), documents_(this)
{
}

GraphApplication::~GraphApplication()
{
    // Cleared first, so that nothing run by the teardown calls back through it. The QPointer is
    // null if the window has already gone, and the delete then does nothing.
    onChanged = nullptr;
    delete viewer_.data(); // a viewer that does not hold the application goes with it
}

void GraphApplication::viewerClosed()
{
    // With both dropped, changed no longer calls out to a window that is going, and the next
    // showViewer makes a new one.
    viewer_ = nullptr;
    onChanged = nullptr;
}

bool GraphApplication::knowsMember(const QString& member) const
{
    return member == "visible" || member == "windowstate" || member == "version" || member == "caption";
}

// A caption that was never put has no value here, so its get gives an invalid QVariant and no
// error.
QVariant GraphApplication::computed(const QString& member) const
{
    if (member == "visible")
        return false;
    if (member == "windowstate")
        return 1;
    if (member == "version")
        return QString(kVersion);
    return {};
}

QString GraphApplication::Version() const
{
    return kVersion;
}

bool GraphApplication::QueryInterface(const QString& interfaceId) const
{
    return interfaceId.compare(GraphProgram::kInterfaceId, Qt::CaseInsensitive) == 0;
}

void GraphApplication::afterSet(const QString& member)
{
    // The value is already kept when this runs, so Visible reads the new one. A window state put
    // while the viewer is hidden is only kept; showViewer applies it later.
    if (member == "visible") {
        if (Visible())
            showViewer();
        else if (viewer_)
            viewer_->hide();
    } else if (member == "windowstate" && viewer_ && Visible()) {
        applyWindowState(viewer_, WindowState());
    }
}

void GraphApplication::showViewer()
{
    if (!viewer_) {
        // The viewer holds the application: the graphs stay on screen after
        // the caller lets go of it, until the user closes the window.
        std::shared_ptr<GraphApplication> self = weak_from_this().lock();
        // The shared pointer is empty when no shared_ptr owns the application, so the plain
        // pointer goes along as well; the window is then deleted by the destructor.
        viewer_ = createGraphViewer(self, this);
    }
    applyWindowState(viewer_, WindowState());
}

GraphDocument& GraphApplication::addDocument()
{
    // The count never goes down, so a number is not used twice: after closing document 2 of 2 the
    // next is 3. Each document has its own allocation, so references to it survive the vector's
    // growth.
    docs_.push_back(std::make_unique<GraphDocument>(this, ++documentCount_));
    changed();
    return *docs_.back();
}

void GraphApplication::closeDocument(const GraphDocument* doc)
{
    // A pointer that matches no document removes nothing. After a match the document is destroyed,
    // and references to it must not be used again.
    docs_.erase(std::remove_if(docs_.begin(), docs_.end(), [&](const auto& d) { return d.get() == doc; }), docs_.end());
    changed();
}

void GraphApplication::changed()
{
    if (onChanged)
        onChanged();
}

QStringList GraphApplication::callTexts() const
{
    QStringList out;
    for (const GraphCall& c : calls_)
        out << c.text();
    return out;
}

std::vector<GraphCall> GraphApplication::callsOn(const QString& object, const QString& member) const
{
    std::vector<GraphCall> out;
    for (const GraphCall& c : calls_)
        if (c.object.compare(object, Qt::CaseInsensitive) == 0 &&
            (member.isEmpty() || c.member.compare(member, Qt::CaseInsensitive) == 0))
            out.push_back(c);
    return out;
}

// ---------------------------------------------------------------- creation

std::shared_ptr<GraphApplication> GraphProgram::CreateObject(const QString& progId)
{
    if (progId.compare(kProgId, Qt::CaseInsensitive) != 0)
        throw GraphError(QString("Classe não registrada: %1.").arg(progId));
    // Asked before the widget and thread checks, so a factory also serves a process without
    // windows. A null result becomes a GraphError, while an exception of the factory passes
    // through.
    if (factory()) {
        std::shared_ptr<GraphApplication> app = factory()();
        if (!app)
            throw GraphError(QString("O servidor %1 não respondeu.").arg(progId));
        return app;
    }
    // The graph program draws into windows: a process without a widget
    // application (a command-line tool, a worker process) cannot reach it.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw GraphError(QString("O servidor %1 precisa da interface gráfica.").arg(progId));
    // Its windows belong to the window thread.
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        throw GraphError(QString("O servidor %1 só atende a linha de execução das janelas.").arg(progId));
    // Has to be owned by a shared_ptr, or weak_from_this in showViewer would have nothing to hand
    // to the viewer.
    return std::make_shared<GraphApplication>();
}

void GraphProgram::setFactory(Factory f)
{
    factory() = std::move(f);
}

} // namespace corvane
