// The window of the graph program: one page per document, drawn to fit,
// with opening and saving of our graph documents and export to PNG.
#pragma once

#include <QMainWindow>
#include <QWidget>

#include <memory>

class QTabWidget;

namespace corvane {

class GraphApplication;
class GraphDocument;

// One document's page, redrawn to fit the widget.
class GraphPageView : public QWidget {
public:
    GraphPageView(GraphDocument* document, QWidget* parent = nullptr);
    GraphDocument* document() const { return document_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GraphDocument* document_;
};

class GraphViewer : public QMainWindow {
public:
    // `keep` (may be null) keeps the application alive while the window is open.
    GraphViewer(std::shared_ptr<GraphApplication> keep, GraphApplication* app);
    ~GraphViewer() override;
    // Rebuilds the pages from the application's documents.
    void refresh();
    QTabWidget* pages() const { return tabs_; }

    void openDocument(const QString& fileName);
    void saveCurrent(const QString& fileName);
    void exportCurrent(const QString& fileName);

private:
    GraphDocument* current() const;
    std::shared_ptr<GraphApplication> keep_;
    GraphApplication* app_;
    QTabWidget* tabs_;
};

// The caption of a document's page: its file's name, or "Gráfico n" (in the
// program's language) for a document not saved yet.
QString pageCaption(const GraphDocument& document);
// Creates and shows the viewer of the application.
QWidget* createGraphViewer(std::shared_ptr<GraphApplication> keep, GraphApplication* app);
// Deletes every open viewer, and with it the application it keeps. The
// widget application runs it as it ends: a window the user left open holds
// its application, which holds the window, and neither would go otherwise.
void closeGraphViewers();
// Window state 1 normal, 2 minimised, 3 maximised.
void applyWindowState(QWidget* window, int state);

} // namespace corvane
