// Our own graph program, run inside the process: the application object with
// its documents, created by program identifier as callers of an automation
// server create it, and shown in a viewer window that keeps its graphs open
// after the caller lets go of it.
#pragma once

#include "GraphDocument.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace corvane {

class GraphApplication;

// The documents collection of the application.
class GraphDocuments {
public:
    explicit GraphDocuments(GraphApplication* application) : application_(application) {}
    // A new document; type 0 is a plot document (the only type).
    GraphDocument& add(int type = 0);
    int Count() const;
    GraphDocument& item(int i) const; // 1-based

private:
    GraphApplication* application_;
};

class GraphApplication : public GraphObject, public std::enable_shared_from_this<GraphApplication> {
public:
    // The version text this graph program reports.
    static constexpr const char* kVersion = "16.2.317";

    GraphApplication();
    ~GraphApplication() override;

    // Members: Visible (shows or hides the viewer), WindowState (1 normal,
    // 2 minimised, 3 maximised), Version.
    bool Visible() const { return flag("visible"); }
    void setVisible(bool visible) { set("Visible", visible); }
    int WindowState() const { return integer("windowstate", 1); }
    void setWindowState(int state) { set("WindowState", state); }
    QString Version() const;
    GraphDocuments& Documents() { return documents_; }
    // Whether the application offers the interface with this identifier.
    virtual bool QueryInterface(const QString& interfaceId) const;

    // Documents of the application (the collection's storage).
    const std::vector<std::unique_ptr<GraphDocument>>& documents() const { return docs_; }
    GraphDocument& addDocument();
    // Adds a document read from our document file; throws GraphError.
    GraphDocument& openDocument(const QString& fileName);
    void closeDocument(const GraphDocument* doc);

    // Every call made on the application and its documents, in order.
    const std::vector<GraphCall>& calls() const { return calls_; }
    QStringList callTexts() const;
    void record(GraphCall call) { calls_.push_back(std::move(call)); }
    // Calls on one object path ("Graph 1:Plot 1") whose member matches
    // (case-insensitive); an empty member takes them all.
    std::vector<GraphCall> callsOn(const QString& object, const QString& member = {}) const;

    // The viewer window while shown (null before, and after the user closes it).
    QWidget* viewer() const { return viewer_.data(); }
    // Called by the viewer as it goes.
    void viewerClosed();
    // Called when documents or their shapes change (the viewer repaints).
    std::function<void()> onChanged;
    void changed();

protected:
    bool knowsMember(const QString& member) const override;
    QVariant computed(const QString& member) const override;

private:
    void afterSet(const QString& member) override;
    void showViewer();
    GraphDocuments documents_;
    std::vector<std::unique_ptr<GraphDocument>> docs_;
    std::vector<GraphCall> calls_;
    QPointer<QWidget> viewer_;
    int documentCount_ = 0;
};

// Creation of the graph program by its program identifier.
class GraphProgram {
public:
    static constexpr const char* kProgId = "Grapher.Application";
    static constexpr const char* kInterfaceId = "{3955E3DF-0A02-4128-AC44-86AA7112631A}";

    // A new application for "Grapher.Application". The program cannot be
    // reached (GraphError) when the identifier is another, when the process
    // runs without a widget application (nothing could show a graph), when
    // called from another thread than the window thread, or when the
    // installed factory fails.
    static std::shared_ptr<GraphApplication> CreateObject(const QString& progId);

    using Factory = std::function<std::shared_ptr<GraphApplication>()>;
    // Replaces how applications are made (tests make it fail or return null);
    // an empty factory restores ours.
    static void setFactory(Factory factory);
};

} // namespace corvane
