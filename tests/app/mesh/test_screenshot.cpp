// Level curves of an analytic hill on the map image beside the colour scale,
// with a mesh contour, an island and a densifier, grabbed as a picture
// ("mesh_view_shot.png" in the test's temporary folder). Runs offscreen and under Xvfb.
#include "Adensadores.h"
#include "ColorMap.h"
#include "ContornosMalha.h"
#include "CurvaNivel.h"
#include "ImageMap.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>

using namespace meshview;

TEST(MeshViewScreenshot, LevelCurvesBesideTheScale)
{
    QWidget window;
    window.setGeometry(300, 100, 620, 620);
    // The window owns the map as its child, so only the scale is deleted at the end.
    auto* map = new TImageMap(&window);
    map->setGeometry(10, 10, 600, 600);
    map->setBackGroundColor(Qt::white);
    map->Loaded();
    map->SetRealXI(0);
    // The first y is the larger one, so world y grows upwards while pixel rows grow downwards.
    map->SetRealYI(1000);
    map->SetRealXF(1000);
    map->SetRealYF(0);
    QImage square(100, 100, QImage::Format_RGB32);
    square.fill(Qt::white);
    map->LoadWMF(square);

    std::vector<Tpoint3D> pts;
    for (int j = 0; j <= 40; ++j)
        for (int i = 0; i <= 40; ++i) {
            const double x = 25.0 * i, y = 25.0 * j;
            const double r2 = (x - 450) * (x - 450) + (y - 550) * (y - 550);
            // The hill reaches about 20.9 at (450, 550) and falls almost to 0 at the origin. All
            // 21 levels, from 0.5 to 20.5, thus lie within its range.
            pts.push_back({float(x), float(y), float(20 * std::exp(-r2 / 60000.0) + 0.002 * x)});
        }
    std::vector<double> levels;
    for (int k = 0; k < 21; ++k)
        levels.push_back(0.5 + k);
    window.show();
    TfrmColorMap* scale =
        TfrmColorMap::CriaJanela(window.y(), window.x(), levels, "h = -Z do fundo (m)", 0x0000FF, 0x550000, false, 3);
    const TColorMap colours = scale->GetColorMap();
    ASSERT_EQ(colours.size(), levels.size());

    TContornosMalha contornos(map);
    for (auto [x, y] : {std::pair{50.0, 50.0}, {950.0, 80.0}, {900.0, 950.0}, {80.0, 900.0}})
        contornos.AcrescentaPonto(x, y);
    // Closing ends the current outline; the points added after it begin the second one, the
    // island.
    contornos.Fecha();
    for (auto [x, y] : {std::pair{700.0, 200.0}, {800.0, 250.0}, {720.0, 320.0}})
        contornos.AcrescentaPonto(x, y);
    contornos.Fecha();
    TAdensadores adensadores(map);
    for (auto [x, y] : {std::pair{150.0, 200.0}, {300.0, 150.0}, {450.0, 250.0}})
        adensadores.AcrescentaPonto(x, y);
    adensadores.SetConSel(-1); // none selected: drawn in fuchsia

    // Points, levels and overlays are captured by reference, so they must live as long as the map
    // can still redraw. The handler is set before the refresh, so that the refresh can draw them.
    map->setOnAfterDraw([&](TImageMap* m) {
        DesenhaCurvasNivel(pts, *m, levels, colours, false, true, 16000000.0);
        contornos.desenha();
        adensadores.Desenha();
    });
    map->Refresh();
    map->LimpaFundo();
    map->PosicionaJanelaVista(0, 0);
    QApplication::processEvents();

    QImage shot = map->grab().toImage();
    const QImage bands = scale->grab().toImage();
    QImage both(shot.width() + bands.width() + 10, std::max(shot.height(), bands.height()), QImage::Format_RGB32);
    both.fill(Qt::lightGray);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter p(&both);
        p.drawImage(0, 0, bands);
        p.drawImage(bands.width() + 10, 0, shot);
    }
    // The folder and the picture in it are removed when the test ends.
    QTemporaryDir pasta;
    EXPECT_TRUE(both.save(pasta.filePath(QStringLiteral("mesh_view_shot.png"))));
    // The first level's colour, the contours' purple and the densifier's fuchsia all show.
    int first = 0, purple = 0, fuchsia = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Only exact colours count, so pixels blended at the edge of a line are left out of
            // all three totals.
            first += c == ToQColor(colours[0]);
            purple += c == QColor(128, 0, 128);
            fuchsia += c == QColor(Qt::magenta);
        }
    EXPECT_GT(first, 50);
    EXPECT_GT(purple, 200);
    EXPECT_GT(fuchsia, 50);
    scale->close();
    delete scale;
}
