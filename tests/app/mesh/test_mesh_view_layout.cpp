// The mesh view window at the screen size the test runs at (CTest runs it at
// 1366x768 and 1920x1080).
#include "LayoutCheck.h"
#include "MeshViewWindowFixture.h"
#include "TfrmVisualizaMalha.h"

#include <gtest/gtest.h>

using meshformtest::Boxes;
using namespace meshview;

namespace {

using meshviewtest::MeshViewWindow;

// The window laid out as the user sees it, with the coupled river's search
// rows and without them: the search panel holds its rows, every control at
// its minimum size, no text cut, the window on the screen.
TEST_F(MeshViewWindow, LayoutHoldsWithAndWithoutTheOneDSearchRows)
{
    open();
    Boxes boxes;
    QStringList comRio, semRio;
    aoAbrir([&comRio](TfrmVisualizaMalha& f) { comRio = testsupport::showAndCheckLayout(&f); });
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
    aoAbrir([&semRio](TfrmVisualizaMalha& f) { semRio = testsupport::showAndCheckLayout(&f); });
    TfrmVisualizaMalha::MostraMalha(1, 0);
    EXPECT_TRUE(comRio.isEmpty()) << comRio.join("\n").toStdString();
    EXPECT_TRUE(semRio.isEmpty()) << semRio.join("\n").toStdString();
}

} // namespace
