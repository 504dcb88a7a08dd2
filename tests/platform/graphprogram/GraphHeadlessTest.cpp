// A process without a widget application cannot reach the graph program.
#include "GraphProgram.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace corvane;

TEST(GraphProgramHeadless, CannotBeReachedWithoutWidgets)
{
    int argc = 1;
    char name[] = "graph_headless";
    char* argv[] = {name, nullptr};
    QCoreApplication core(argc, argv);
    EXPECT_THROW(GraphProgram::CreateObject("Grapher.Application"), GraphError);
}
