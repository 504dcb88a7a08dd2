// The map program's window: one page per open plot document, kept open
// after the system has finished composing them, with opening of ".srf"
// documents, saving and picture export.
#pragma once

#include <memory>

#include <QMainWindow>

class QTabWidget;

namespace corvane {

class MapApplication;
class PlotDocument;

// Draws one plot document scaled to the widget.
class PlotView : public QWidget {
    Q_OBJECT
public:
    PlotView(std::shared_ptr<PlotDocument> doc, QWidget* parent = nullptr);
    const std::shared_ptr<PlotDocument>& document() const { return doc_; }
    QSize sizeHint() const override { return {800, 600}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::shared_ptr<PlotDocument> doc_;
};

class MapViewer : public QMainWindow {
    Q_OBJECT
public:
    // The window of the application, made on first use and kept while the
    // application lives (call from the window thread).
    static MapViewer* forApplication(const std::shared_ptr<MapApplication>& app);

    explicit MapViewer(std::shared_ptr<MapApplication> app, QWidget* parent = nullptr);
    ~MapViewer() override;

    // Pages follow the application's documents; the window its visibility,
    // caption and window state.
    void refresh();
    int pageCount() const;
    PlotView* page(int index) const;

    // Opens a ".srf" document as a new page; throws std::runtime_error.
    void openFile(const QString& fileName);

private:
    void openDialog();
    void saveDialog();
    void exportDialog();
    PlotDocument* currentDocument() const;

    std::shared_ptr<MapApplication> app_;
    QTabWidget* tabs_;
};

} // namespace corvane
