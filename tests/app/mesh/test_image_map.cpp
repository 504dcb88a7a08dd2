#include "ImageMap.h"
#include "MapRegions.h"
#include "MessageDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

using meshview::RegionAt;
using meshview::RegionHit;
using meshview::TImageMap;

TEST(MapRegions, HitTestsByKind)
{
    struct Case {
        const char* line;
        int x, y;
        bool hit;
    };
    const Case cases[] = {
        {"p 0,0,10,0,10,10,0,10", 5, 5, true},
        {"p 0,0,10,0,10,10,0,10", 15, 5, false},
        {"p 0,0,10,0,5,10,2147483646,7", 5, 4, true},
        {"c 50,50,5", 52, 53, true},
        {"c 50,50,5", 55, 50, false},
        {"c 50,50,5,9", 46, 54, true},
        {"r 10,10,20,20", 10, 10, true},
        {"r 10,10,20,20", 20, 15, false},
        {"x 0,0,100,100", 5, 5, false},
        {"", 0, 0, false},
        {"r 10,,20,20", 15, 15, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegionHit(QString::fromLatin1(c.line), c.x, c.y), c.hit) << c.line << " at " << c.x << "," << c.y;
}

TEST(MapRegions, LaterLineWins)
{
    const QStringList map{"r 0,0,100,100", "c 50,50,5", "r 200,200,210,210"};
    EXPECT_EQ(RegionAt(map, 50, 50), 1);
    EXPECT_EQ(RegionAt(map, 10, 10), 0);
    EXPECT_EQ(RegionAt(map, 150, 150), -1);
    EXPECT_FALSE(meshview::CreateRegion(map, 1).isEmpty());
    EXPECT_TRUE(meshview::CreateRegion(map, 0).isEmpty());
    EXPECT_TRUE(meshview::CreateRegion(map, 7).isEmpty());
}

namespace {

// A map image in a 600 x 600 box over the world rectangle x 0..2000,
// y 1000 (top) .. 0, with a 2:1 background picture.
struct MapFixture : ::testing::Test {
    QWidget host;
    TImageMap* img = nullptr;
    QStringList messages;

    void SetUp() override
    {
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            messages << r.text;
            return int(mrOk);
        });
        host.resize(700, 700);
        img = new TImageMap(&host);
        img->setGeometry(0, 0, 600, 600);
        img->Loaded();
        img->SetRealXI(0);
        img->SetRealYI(1000);
        img->SetRealXF(2000);
        img->SetRealYF(0);
        QImage pic(200, 100, QImage::Format_RGB32);
        pic.fill(Qt::white);
        img->LoadWMF(pic);
    }
    void TearDown() override { corvane::setMessageBoxHook({}); }
    // A move with no button down (QTest moves the cursor only).
    void hover(QPoint p)
    {
        QMouseEvent ev(QEvent::MouseMove, p, img->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(img, &ev);
    }
};

} // namespace

TEST_F(MapFixture, TwoToOnePictureFitsTheBox)
{
    EXPECT_EQ(img->WidthMap(), 600);
    EXPECT_EQ(img->HeightMap(), 300);
    EXPECT_DOUBLE_EQ(img->Janela().Aspecto, 2.0);
    EXPECT_EQ(img->width(), 600);
    EXPECT_EQ(img->height(), 300);
    int px = -1, py = -1;
    img->RealToWindow(2000, 0, px, py);
    EXPECT_EQ(px, 600);
    EXPECT_EQ(py, 300);
    double rx, ry;
    img->WindowToReal(300, 150, rx, ry);
    EXPECT_DOUBLE_EQ(rx, 1000);
    EXPECT_DOUBLE_EQ(ry, 500);
}

TEST_F(MapFixture, ZoomToLowerCornerFirstIsRefused)
{
    img->ZoomTo(0, 0, 1000, 500);
    EXPECT_EQ(messages, QStringList{"Resolução máxima atingida!"});
    EXPECT_EQ(img->Historico().size(), 1u);
    EXPECT_DOUBLE_EQ(img->Janela().Lado, 1.0);
}

TEST_F(MapFixture, ZoomToHalfAndBackOut)
{
    img->ZoomTo(0, 1000, 1000, 500);
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(img->Historico().size(), 2u);
    EXPECT_DOUBLE_EQ(img->Janela().Lado, 0.5);
    EXPECT_NEAR(img->WindowXF(), 1000, 1e-9);
    // The control takes its whole box again, so it shows twice the height.
    EXPECT_NEAR(img->WindowYF(), 0, 1e-9);
    img->ZoomOut();
    EXPECT_EQ(img->Historico().size(), 1u);
    EXPECT_DOUBLE_EQ(img->Janela().Lado, 1.0);
    img->ZoomOut();
    EXPECT_EQ(img->Historico().size(), 1u);
}

TEST_F(MapFixture, RubberBandEitherWayZoomsTheSame)
{
    auto drag = [this](QPoint a, QPoint b) {
        img->SetZoomIn(true);
        int ended = 0;
        img->setOnEndZoom([&ended](TImageMap*) { ++ended; });
        QTest::mousePress(img, Qt::LeftButton, {}, a);
        QTest::mouseMove(img, (a + b) / 2);
        QTest::mouseMove(img, b);
        QTest::mouseRelease(img, Qt::LeftButton, {}, b);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(img->ZoomIn());
        const meshview::TJanela j = img->Janela();
        img->ZoomClear();
        return j;
    };
    const auto ltr = drag({150, 75}, {450, 225});
    const auto rtl = drag({450, 225}, {150, 75});
    EXPECT_DOUBLE_EQ(ltr.Lado, 0.5);
    EXPECT_DOUBLE_EQ(ltr.Lado, rtl.Lado);
    EXPECT_DOUBLE_EQ(ltr.x, rtl.x);
    EXPECT_DOUBLE_EQ(ltr.y, rtl.y);
    EXPECT_NEAR(ltr.x, 0.25, 1e-3);
}

TEST_F(MapFixture, ZeroHeightBandIsRefusedSilentlyAndEndsTheZoom)
{
    img->SetZoomIn(true);
    int ended = 0;
    img->setOnEndZoom([&ended](TImageMap*) { ++ended; });
    QTest::mousePress(img, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(img, {200, 100});
    QTest::mouseRelease(img, Qt::LeftButton, {}, {200, 100});
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(img->Historico().size(), 1u);
}

TEST_F(MapFixture, RightDragIsAClickAndDoesNotPan)
{
    img->ZoomTo(0, 1000, 1000, 500);
    const double x0 = img->Janela().x;
    img->setMap({"r 0,0,600,300"});
    QList<int> clicked;
    img->setOnClickRegion([&clicked](TImageMap*, int, int, int region) { clicked << region; });
    hover({100, 100});
    QTest::mousePress(img, Qt::RightButton, {}, {100, 100});
    QTest::mouseMove(img, {50, 100});
    QTest::mouseRelease(img, Qt::RightButton, {}, {50, 100});
    EXPECT_EQ(clicked, QList<int>{0});
    EXPECT_DOUBLE_EQ(img->Janela().x, x0);
}

TEST_F(MapFixture, LeftDragPansWithoutTouchingTheHistory)
{
    img->ZoomTo(0, 1000, 1000, 500);
    QTest::mousePress(img, Qt::LeftButton, {}, {300, 150});
    QTest::mouseMove(img, {200, 150});
    QTest::mouseRelease(img, Qt::LeftButton, {}, {200, 150});
    EXPECT_NEAR(img->Janela().x, 100 * 0.5 / 600, 1e-3);
    EXPECT_EQ(img->Historico().size(), 2u);
}

TEST_F(MapFixture, WheelKeepsTheCornerAtTheFullView)
{
    auto wheel = [this](int delta) {
        QWheelEvent ev(QPointF(300, 150), img->mapToGlobal(QPointF(300, 150)), {}, QPoint(0, delta), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(img, &ev);
    };
    wheel(120);
    EXPECT_NEAR(img->Janela().Lado, 1 - 0.018, 1e-12);
    EXPECT_EQ(img->Janela().x, 0.0);
    EXPECT_EQ(img->Janela().y, 0.0);
    img->ZoomClear();
    wheel(-120);
    EXPECT_GT(img->Janela().Lado, 1.0);
    EXPECT_EQ(img->Janela().x, 0.0);
    EXPECT_EQ(img->Historico().size(), 2u);
}

TEST_F(MapFixture, LoadingABackgroundClearsTheRegions)
{
    img->setMap({"c 1,1,5"});
    QImage pic(100, 100, QImage::Format_RGB32);
    img->LoadWMF(pic);
    EXPECT_TRUE(img->Map().isEmpty());
    EXPECT_THROW(img->LoadWMFFromFile("/nonexistent/fundo.svg"), std::runtime_error);
    EXPECT_EQ(img->Historico().size(), 1u);
}
