// TGrapher over our graph program: connection, its failures, the members.
#include "DatabaseError.h"
#include "Grapher.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace corvane;

namespace {

// An application object that lacks the graph program's interface.
class ForeignApplication : public GraphApplication {
public:
    bool QueryInterface(const QString&) const override { return false; }
};

struct GrapherTest : ::testing::Test {
    void TearDown() override { GraphProgram::setFactory({}); }
};

void expectNotInstalled(TGrapher& g)
{
    try {
        g.Connect();
        FAIL() << "Connect should fail";
    } catch (const corvane::ComponentError& e) {
        EXPECT_STREQ(e.what(), "O Programa Grapher não esta instalado.");
    }
    EXPECT_FALSE(g.grapher);
}

} // namespace

TEST_F(GrapherTest, ConnectCreatesOnceAndTheMembersReachTheProgram)
{
    TGrapher g;
    EXPECT_FALSE(g.grapher);
    g.Connect();
    ASSERT_TRUE(g.grapher);
    auto first = g.grapher;
    g.Connect(); // a live object is kept
    EXPECT_EQ(g.grapher, first);
    g.Disconnect();
    EXPECT_EQ(g.grapher, first);

    EXPECT_EQ(g.Version(), "16.2.317");
    EXPECT_FALSE(g.Visible());
    g.Documents().add(0);
    EXPECT_EQ(g.Documents().Count(), 1);
    g.setVisible(true);
    g.setWindowState(1);
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(g.WindowState(), 1);
    ASSERT_TRUE(g.grapher->viewer());
    EXPECT_TRUE(g.grapher->viewer()->isVisible());
    EXPECT_TRUE(g.grapher->callTexts().contains("Application.Visible = true"));
    g.grapher->viewer()->close();
}

TEST_F(GrapherTest, ProgramThatCannotBeReachedIsNotInstalled)
{
    TGrapher g;
    // The factory fails, gives nothing, or gives an object without the interface.
    GraphProgram::setFactory([]() -> std::shared_ptr<GraphApplication> { throw GraphError("sem servidor"); });
    expectNotInstalled(g);
    GraphProgram::setFactory([] { return std::shared_ptr<GraphApplication>(); });
    expectNotInstalled(g);
    GraphProgram::setFactory([] { return std::make_shared<ForeignApplication>(); });
    expectNotInstalled(g);
    // Members before a connection are refused, not sent to nothing.
    EXPECT_THROW(g.Version(), corvane::ComponentError);
    EXPECT_THROW(g.setVisible(true), corvane::ComponentError);
    // Once the program can be reached, the same holder connects.
    GraphProgram::setFactory({});
    g.Connect();
    EXPECT_TRUE(g.grapher);
}
