// Outline files, the composed base map and the mesh colours over a dark picture.
#include "MeshViewBaseMap.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>

using namespace meshview;

namespace {

// The file is closed when f goes out of scope at the return, so the text is fully written before a
// reader opens the path.
QString escreve(const QTemporaryDir& dir, const QString& nome, const QString& texto)
{
    const QString caminho = dir.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(texto.toUtf8());
    return caminho;
}

TEST(ProximoToken, SeparatorRunsCountAsOne)
{
    // The string is taken by reference and shortened with each call. Once it is used up the result
    // is an empty token, the same as for a string that was empty from the start.
    QString l = QStringLiteral("  4,\t0 , 255");
    EXPECT_EQ(ProximoToken(l), "4");
    EXPECT_EQ(ProximoToken(l), "0");
    EXPECT_EQ(ProximoToken(l), "255");
    EXPECT_EQ(ProximoToken(l), "");
    QString vazia;
    EXPECT_EQ(ProximoToken(vazia), "");
}

// Gathers what a reading returns. The bounds start inverted, at -1e300 for the maxima and 1e300
// for the minima, so that the first point read replaces them all.
struct Leitura {
    TListaPoligono lista;
    TCorContorno cores;
    double xmax = -1e300, ymax = -1e300, xmin = 1e300, ymin = 1e300;
    QStringList avisos;
    bool le(const QString& arquivo)
    {
        return LeArquivoContorno(arquivo, lista, xmax, ymax, xmin, ymin, cores, kCorTerra, kCorTerra,
                                 [this](const QString& t) { avisos << t; });
    }
};

TEST(OutlineFile, HeadersColoursBlankLinesAndBounds)
{
    QTemporaryDir dir;
    Leitura r;
    // Three outlines: a header without colours, one with pen 255 and brush 65280 separated by
    // commas, and one whose second field is "x". The blank lines between the first two must not be
    // taken for a header or a point.
    ASSERT_TRUE(r.le(
        escreve(dir, "a.bln", "4 0\n0 0\n10 0\n10 10\n0 0\n\n   \n3,1,255,65280\n1.5 2\n3 4\n5 -6\n2 x\n1 1\n2 2\n")));
    ASSERT_EQ(r.lista.size(), 3u);
    EXPECT_EQ(r.lista[0].size(), 4u);
    EXPECT_EQ(r.cores[0].pen, kCorTerra);
    EXPECT_EQ(r.cores[1].pen, 255u);
    EXPECT_EQ(r.cores[1].brush, 65280u);
    EXPECT_DOUBLE_EQ(r.lista[1][0].x, 1.5);
    EXPECT_EQ(r.cores[2].pen, kCorTerra) << "a second token that is not a number still loads";
    // The bounds cover all outlines together: 10 comes from the first one and -6 from the second.
    EXPECT_DOUBLE_EQ(r.xmax, 10);
    EXPECT_DOUBLE_EQ(r.ymin, -6);
    EXPECT_TRUE(r.avisos.isEmpty());
}

TEST(OutlineFile, MalformedFileIsReportedWithItsLineAndGivesNothing)
{
    QTemporaryDir dir;
    // Besides a bad field and a missing line: coordinates no map holds, and
    // digits of other scripts (an Arabic-Indic five, a full-width zero).
    for (const char* texto : {"2 0\n0 0\n1 x\n", "3 0\n0 0\n1 1\n", "dois 0\n0 0\n", "1 0\n1e300 0\n", "1 0\n0 -2e10\n",
                              "1 0\n1\u06655 0\n", "1 0\n2\uff10 1\n", "1 0\n1e400 0\n"}) {
        // A new reader for each text keeps the checks on the empty list and the single warning
        // from seeing results of the text before.
        Leitura r;
        const QString arq = escreve(dir, "b.bln", texto);
        EXPECT_FALSE(r.le(arq)) << texto;
        // Most of these texts hold valid lines before the bad one; what was read from them is
        // dropped too, so no partial outline reaches the map.
        EXPECT_TRUE(r.lista.empty());
        ASSERT_EQ(r.avisos.size(), 1);
        EXPECT_TRUE(r.avisos[0].startsWith("Erro durante a leitura na linha ")) << r.avisos[0].toStdString();
    }
    Leitura r;
    r.le(escreve(dir, "c.bln", "2 0\n0 0\n1 x\n"));
    EXPECT_EQ(r.avisos[0], "Erro durante a leitura na linha 3 do arquivo " + dir.filePath("c.bln") + ".");
}

TEST(OutlineFile, BothFilesSetTheBoundsAndAMissingOneIsEmpty)
{
    QTemporaryDir dir;
    TContornosMapa c;
    // The land file does not exist. That is no error, and the sea file alone is enough to make the
    // map exist and to set its bounds.
    LeContornosMapa(dir.filePath("nenhum.bln"), escreve(dir, "mar.bln", "2 0\n-5 1\n5 9\n"), c);
    EXPECT_TRUE(c.ExisteMapaContorno);
    EXPECT_TRUE(c.VTerra.empty());
    ASSERT_EQ(c.VCorMar.size(), 1u);
    EXPECT_EQ(c.VCorMar[0].brush, kCorMar);
    // The window's first corner is west and north: the smallest x, -5, and the largest y, 9.
    EXPECT_DOUBLE_EQ(c.CoordXIMapaTela, -5);
    EXPECT_DOUBLE_EQ(c.CoordYIMapaTela, 9);
    TContornosMapa nada;
    LeContornosMapa(dir.filePath("x"), dir.filePath("y"), nada);
    EXPECT_FALSE(nada.ExisteMapaContorno);
}

TEST(BaseMapPolygons, PointsFarOutsideTheWindowStayOnTheIntegerRange)
{
    // The window is given as left, top, right, bottom, so on a 100 x 100 picture one world unit is
    // one pixel. Results are held within ±1,000,000,000, because converting a double outside the
    // int range is undefined in C++. The y stays positive towards the north; it is not flipped
    // here.
    const TRetanguloMundo janela{0, 100, 100, 0};
    const struct {
        double x, y;
        int px, py;
    } casos[] = {{50, 50, 50, 50},
                 {1e10, 50, 1000000000, 50},
                 {-1e10, -1e10, -1000000000, -1000000000},
                 {50, 1e300, 50, 1000000000}};
    for (const auto& c : casos) {
        int px = 0, py = 0;
        CoordenadaImagem(janela, c.x, c.y, px, py, 100, 100);
        EXPECT_EQ(px, c.px) << c.x << ", " << c.y;
        EXPECT_EQ(py, c.py) << c.x << ", " << c.y;
    }
}

// The polygons drawn on a 100 x 100 picture of the world square 0..100.
QImage desenha(const TListaPoligono& pol, const TCorContorno& cores)
{
    QImage im(100, 100, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    // Picture rows grow downwards while the polygon coordinates grow northwards, so the painter is
    // flipped: a world y of 10 lands near row 90.
    p.translate(0, 100);
    p.scale(1, -1);
    DesenhaPoligonos(pol, p, {0, 100, 100, 0}, 100, 100, cores, true);
    return im;
}

TEST(BaseMapPolygons, ClosedHeaderFillsThreeCornersOpenOneIsARedLine)
{
    // The last point repeats the first, so this is a closed ring. Pixel (30, 70) is about world
    // (30, 30), below the hypotenuse x + y = 100; pixel (80, 20) is about (80, 80), beyond it.
    const TListaPoligono fechado{{{10, 10}, {90, 10}, {10, 90}, {10, 10}}};
    const QImage a = desenha(fechado, {{0x0000FF, 0x00FF00}});
    EXPECT_EQ(a.pixelColor(30, 70), QColor(0, 255, 0)) << "inside the triangle (y north)";
    EXPECT_EQ(a.pixelColor(80, 20), QColor(Qt::white)) << "outside its hypotenuse";
    // The ends differ, so it is drawn as a line. Pixel (40, 40) is about world (40, 60), which
    // would be inside the shape if it were filled; white there shows that the green brush was left
    // out.
    const TListaPoligono aberto{{{10, 50}, {50, 50}, {50, 90}}};
    const QImage b = desenha(aberto, {{255, 65280}});
    EXPECT_EQ(b.pixelColor(30, 50), QColor(255, 0, 0));
    EXPECT_EQ(b.pixelColor(40, 40), QColor(Qt::white)) << "a line takes no brush";
}

TEST(BaseMapComposition, ScaleOfAGeographicWindowAndPictureSize)
{
    // The expected scales are powers of ten that bring the larger side into the millions: 0.03 *
    // 1e8 = 3,000,000 and 2e6 * 1 = 2,000,000. A zero extent never gets there, so the search must
    // stop at a limit.
    EXPECT_DOUBLE_EQ(EscalaMapaBase(0.03, 0.02), 1e8);
    EXPECT_DOUBLE_EQ(EscalaMapaBase(2e6, 10), 1);
    EXPECT_DOUBLE_EQ(EscalaMapaBase(0, 0), 1e15) << "no extent ends the search";
    TPedidoMapaBase p;
    p.janela = {-48.53, -27.58, -48.50, -27.60};
    p.limites = p.janela;
    double s = 0;
    // The scale s is an output of the composition and is read after it. The view box is the
    // window's extent times that scale: 0.03 x 0.02 degrees gives 3,000,000 x 2,000,000.
    QSvgRenderer svg(ComposicaoMapaBase(p, s));
    EXPECT_DOUBLE_EQ(s, 1e8);
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 3000000, 2000000));
    // An empty mesh's window spans the whole real range: a plain frame, no
    // size computed past what an integer holds.
    p.janela = {-1.1e38, 1.1e38, 1.1e38, -1.1e38};
    p.limites = p.janela;
    EXPECT_EQ(QSvgRenderer(ComposicaoMapaBase(p, s)).viewBox(), QRect(0, 0, 1000, 1000));
}

TEST(BaseMapComposition, OutlinesAndPictureLandInTheirPlaces)
{
    QTemporaryDir dir;
    QImage foto(10, 10, QImage::Format_RGB32);
    foto.fill(QColor(0, 0, 200));
    const QString arq = dir.filePath("foto.png");
    foto.save(arq);
    TContornosMapa c;
    // Land covers the south-west quarter of the world square, away from the picture's quarter, so
    // each can be checked by one pixel of its own.
    c.VTerra = {{{0, 0}, {50, 0}, {50, 50}, {0, 50}, {0, 0}}};
    c.VCorTerra = {{0x000000, 0x00FF00}};
    TPedidoMapaBase p;
    p.janela = {0, 100, 100, 0};
    p.limites = p.janela;
    p.comContornos = true;
    p.comImagem = true;
    p.arquivoImagem = arq;
    p.imagem = {50, 100, 100, 50}; // north-east quarter
    p.contornos = &c;
    double s = 0;
    QSvgRenderer svg(ComposicaoMapaBase(p, s));
    // The drawing is rendered into 100 x 100 pixels for a 100 x 100 world, north up: pixel (25,
    // 75) is world (25, 25) and pixel (75, 25) is world (75, 75).
    QImage im(100, 100, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter pintor(&im);
    svg.render(&pintor);
    pintor.end();
    EXPECT_EQ(im.pixelColor(25, 75), QColor(0, 255, 0)) << "land in the south-west";
    EXPECT_EQ(im.pixelColor(75, 25), QColor(0, 0, 200)) << "picture in the north-east";
    EXPECT_EQ(im.pixelColor(25, 25), QColor(Qt::white));
}

TEST(BaseMapColours, DarkPhotoTurnsLinesWhite)
{
    QImage escura(20, 20, QImage::Format_RGB32);
    escura.fill(QColor(20, 30, 40));
    QImage clara(20, 20, QImage::Format_RGB32);
    clara.fill(QColor(200, 220, 210));
    TCoresMalha cores;
    // A light picture leaves the colours at their starting values, with black lines.
    cores.AplicaFundo(EscuridaoMedia(clara));
    EXPECT_EQ(cores.linha, 0u);
    EXPECT_EQ(cores.no[0], 0x880000u);
    cores.AplicaFundo(EscuridaoMedia(escura));
    // 16777215 is 0xFFFFFF, white. Node colour 0 changes as well, from 0x880000 to 14020607, which
    // is 0xD5EFFF, while node colour 1 does not depend on the background.
    EXPECT_EQ(cores.linha, 16777215u);
    EXPECT_EQ(cores.verticeSelecionado, 16777215u);
    EXPECT_EQ(cores.no[0], 14020607u);
    EXPECT_EQ(cores.no[1], 0x6C7EA8u) << "boundary colours stay";
    // Takes the dark-background colours back without needing another picture.
    cores.Reinicia();
    EXPECT_EQ(cores.linha, 0u);
}

} // namespace
