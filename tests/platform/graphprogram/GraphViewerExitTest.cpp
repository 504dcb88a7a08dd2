// Graph windows left open when the widget application ends: each window
// keeps its program and the program its window, so only the application's
// end routine frees them (else every recorded call outlives the process).
#include "GraphProgram.h"
#include "GraphViewer.h"

#include <QApplication>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace corvane;

TEST(GraphViewerExit, WindowsLeftOpenGoAtTheEndTakingTheirProgramAlong)
{
    std::weak_ptr<GraphApplication> shown, hidden;
    QPointer<QWidget> first, second;
    {
        auto a = GraphProgram::CreateObject("Grapher.Application");
        auto b = GraphProgram::CreateObject("Grapher.Application");
        auto c = GraphProgram::CreateObject("Grapher.Application");
        shown = a;
        hidden = c;
        for (GraphApplication* app : {a.get(), b.get()}) {
            app->Documents().add(0);
            app->setVisible(true);
        }
        c->Documents().add(0); // drawn hidden: no window holds it
        first = a->viewer();
        second = b->viewer();
        ASSERT_TRUE(first && second);
    }
    EXPECT_TRUE(hidden.expired());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown.expired()) << "an open window keeps its program";
    second->close(); // one closed by the user
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    ASSERT_FALSE(first.isNull());

    closeGraphViewers(); // what the widget application runs as it ends
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(shown.expired());
    closeGraphViewers(); // nothing left: nothing happens
}

// A graph added while the window shows others comes to the front on its own
// page ("Gráfico 2" shown, not "Gráfico 1" with the new one behind it).
TEST(GraphViewerPages, ANewGraphComesToTheFront)
{
    auto a = GraphProgram::CreateObject("Grapher.Application");
    a->Documents().add(0);
    a->setVisible(true);
    auto* viewer = dynamic_cast<GraphViewer*>(a->viewer());
    ASSERT_NE(viewer, nullptr);
    QTabWidget* pages = viewer->pages();
    ASSERT_EQ(pages->count(), 1);
    for (int n = 2; n <= 3; ++n) {
        GraphDocument& novo = a->Documents().add(0);
        ASSERT_EQ(pages->count(), n);
        EXPECT_EQ(pages->currentIndex(), n - 1);
        EXPECT_EQ(static_cast<GraphPageView*>(pages->currentWidget())->document(), &novo);
    }
    closeGraphViewers();
}
