// Classed post layers: the class of each point by user limits, equal
// intervals and equal numbers, each class drawn with its own symbol, the
// legend of the classes, and all of it kept by a saved document.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <QImage>

#include <gtest/gtest.h>

#include "ClassLegend.h"
#include "ClassedPostLayer.h"
#include "MapRenderer.h"
#include "PlotDocument.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane;

class ClassedPost : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("corvane-classed-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // A header, then X, Y, label and value as a cloud file holds them.
        std::ofstream(path("nuvem.txt")) << "Posicao_X Posicao_Y Fonte Massa\n"
                                            "0 0 1 5\n10 0 10 15\n20 0 2 25\n30 0 2 35\n";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& n) const { return (dir / n).string(); }
    fs::path dir;
};

// Pixels of pure red and of pure blue in a picture.
std::pair<int, int> redAndBlue(const QImage& img)
{
    int red = 0, blue = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            red += qRed(c) > 200 && qBlue(c) < 60 && qGreen(c) < 60;
            blue += qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60;
        }
    return {red, blue};
}

TEST_F(ClassedPost, ClassOfEachPointByEachBinning)
{
    PlotDocument doc;
    auto frame = doc.AddClassedPostMap(path("nuvem.txt"), 1, 2, 3);
    auto& l = dynamic_cast<ClassedPostLayer&>(*frame->Overlays[0]);
    ASSERT_EQ(l.points().size(), 4u) << "the header is no point";
    // User limits: labels 1, 10, 2 in text order; 10 and 2 each a class of its own.
    l.SetNumClasses(3);
    l.SetBinLimits({1, 2, 10, 11, 2, 3});
    l.setBinningMethod(3);
    EXPECT_EQ(l.classes(), (std::vector<int>{1, 2, 3, 3})) << "an upper limit opens the next class";
    l.SetBinLimits({1, 2, 10, 11, 1, 2});
    EXPECT_EQ(l.classes(), (std::vector<int>{1, 2, 3, 3})) << "the last class holds its upper limit";
    l.SetBinLimits({100, 200});
    EXPECT_EQ(l.classes(), (std::vector<int>{0, 0, 0, 0})) << "a value in no class";
    // Equal intervals over the values 5..35 of column 4, and equal numbers.
    l.SetInputData(path("nuvem.txt"), 1, 2, 4);
    l.SetNumClasses(3);
    l.setBinningMethod(2);
    EXPECT_EQ(l.classes(), (std::vector<int>{1, 2, 3, 3}));
    l.SetNumClasses(2);
    l.setBinningMethod(1);
    EXPECT_EQ(l.classes(), (std::vector<int>{1, 1, 2, 2}));
    EXPECT_THROW(l.BinSymbol(3), std::runtime_error);
    EXPECT_THROW(l.setBinningMethod(4), std::runtime_error);
    EXPECT_THROW(l.SetNumClasses(0), std::runtime_error);
}

TEST_F(ClassedPost, EachClassDrawnInItsColourAndKeptBySaving)
{
    auto doc = std::make_unique<PlotDocument>();
    auto frame = doc->AddClassedPostMap(path("nuvem.txt"), 1, 2, 4);
    auto& l = dynamic_cast<ClassedPostLayer&>(*frame->Overlays[0]);
    l.SetNumClasses(2);
    l.SetBinLimits({0, 20, 20, 40});
    l.setBinningMethod(3);
    l.BinSymbol(1) = {"GSI Default Symbols", 4, 0.5, 0x0000FF}; // red (BGR), a circle
    l.BinSymbol(2) = {"GSI Default Symbols", 0, 0.5, 0xFF0000}; // blue, a square
    const auto [red, blue] = redAndBlue(renderPlot(*doc, 20));
    EXPECT_GT(red, 0);
    // Two squares of a side against two circles of that diameter.
    EXPECT_GT(blue, red * 1.1);
    doc->SaveAs(path("nuvem.srf"));
    const auto again = loadPlotDocument(path("nuvem.srf"));
    const auto& f = dynamic_cast<const MapFrame&>(*again->Item(1));
    const auto* c = dynamic_cast<const ClassedPostLayer*>(f.Overlays[0].get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->NumClasses(), 2);
    EXPECT_EQ(c->classCol, 4);
    EXPECT_EQ(c->BinSymbol(2).Color, 0xFF0000);
    EXPECT_EQ(c->binLimits(), (std::vector<double>{0, 20, 20, 40}));
    EXPECT_EQ(redAndBlue(renderPlot(*again, 20)), std::pair(red, blue));
}

// The limits each legend line writes, by binning: the given limits, the
// equal intervals over the values 5..35, the values of each class.
TEST_F(ClassedPost, LegendLinesFromTheTemplateByEachBinning)
{
    PlotDocument doc;
    auto& l = dynamic_cast<ClassedPostLayer&>(*doc.AddClassedPostMap(path("nuvem.txt"), 1, 2, 4)->Overlays[0]);
    l.Legend.Template = "\\sym   \\lower a \\upper";
    const auto linhas = [&] {
        std::vector<std::string> out;
        for (const auto& runs : layoutClassLegend(l).lines) {
            std::string s;
            for (const auto& r : runs)
                s += r.symbol ? "[s]" : r.text;
            out.push_back(s);
        }
        return out;
    };
    struct Caso {
        int metodo, classes;
        std::vector<double> limites;
        std::vector<std::string> esperadas;
    };
    const Caso casos[] = {
        {3, 2, {0.0625, 0.25, 0.25, 1.5}, {"[s]   0.0625 a 0.25", "[s]   0.25 a 1.5"}},
        {3, 3, {1, 2}, {"[s]   1 a 2", "[s]    a ", "[s]    a "}},
        {2, 3, {}, {"[s]   5 a 15", "[s]   15 a 25", "[s]   25 a 35"}},
        {1, 2, {}, {"[s]   5 a 15", "[s]   25 a 35"}},
    };
    for (const Caso& c : casos) {
        l.SetNumClasses(c.classes);
        l.SetBinLimits(c.limites);
        l.setBinningMethod(c.metodo);
        EXPECT_EQ(linhas(), c.esperadas) << "binning " << c.metodo;
    }
    l.Legend.Template = "\\lower\\sym";
    EXPECT_EQ(linhas().front(), "5[s]") << "a symbol after the text";
}

// The legend box: margins and symbol size in ten-thousandths of a cm, its
// width grows with the longest line, it stands where it is put or else in
// the frame's upper-right corner, and the picture shows it.
TEST_F(ClassedPost, LegendBoxPlacedDrawnAndKept)
{
    auto doc = std::make_unique<PlotDocument>();
    auto frame = doc->AddClassedPostMap(path("nuvem.txt"), 1, 2, 4);
    auto& l = dynamic_cast<ClassedPostLayer&>(*frame->Overlays[0]);
    l.SetNumClasses(2);
    l.SetBinLimits({0, 20, 20, 40});
    l.setBinningMethod(3);
    l.BinSymbol(1) = {"GSI Default Symbols", 0, 0.05, 0x0000FF};
    l.BinSymbol(2) = {"GSI Default Symbols", 0, 0.05, 0xFF0000};
    ClassLegendProps& g = l.Legend;
    g.Title = "Diâmetro (mm)";
    g.Template = "\\sym   \\lower";
    g.FrameLine.Style = "Invisible";
    g.margins = 990;
    g.Titlefont.Size = 8;
    g.LabelFont.Size = 8;
    g.SymbolSize = 5000;
    const ClassLegendLayout box = layoutClassLegend(l);
    EXPECT_DOUBLE_EQ(box.margin, 0.099);
    EXPECT_DOUBLE_EQ(box.symbolSize, 0.5);
    EXPECT_NEAR(box.height, 2 * 0.099 + box.titleHeight + 2 * box.lineHeight, 1e-12);
    EXPECT_GT(box.titleHeight, 0.2) << "8 pt is 0.28 cm";
    EXPECT_DOUBLE_EQ(l.legendWidth(), box.width);
    g.Template = "\\sym   \\lower (diâmetro mínimo da classe)";
    EXPECT_GT(l.legendWidth(), box.width + 1) << "a longer line widens the box";
    g.Template = "\\sym   \\lower";

    double x, y;
    classLegendCorner(l, *frame, box, x, y);
    EXPECT_DOUBLE_EQ(x, frame->Left + frame->Width - box.width);
    EXPECT_DOUBLE_EQ(y, frame->Top);

    // Placed beyond the frame's right edge: the picture grows to hold it.
    const QImage sem = renderPlot(*doc, 20);
    l.ShowLegend = true;
    g.Left = frame->Left + frame->Width + 1;
    g.top = frame->Top;
    const QImage com = renderPlot(*doc, 20);
    EXPECT_GT(com.width(), sem.width() + 20 * box.width) << "room for the legend";
    // The legend's two squares of 0.5 cm (10 px a side) beside the points'.
    const auto [r0, b0] = redAndBlue(sem);
    const auto [r1, b1] = redAndBlue(com);
    EXPECT_GT(b1 - b0, 60);
    EXPECT_GT(r1 - r0, 60);
    // Its title in black beside the frame, where the picture without it is white.
    constexpr double ppcm = 60;
    const QImage fina = renderPlot(*doc, ppcm);
    int escuros = 0;
    const int x0 = int((*g.Left - (frame->Left - 2.0)) * ppcm), y0 = int((frame->Top + 0.3 - *g.top) * ppcm);
    for (int py = y0; py < y0 + int(ppcm * (box.margin + box.titleHeight)); ++py)
        for (int px = x0; px < std::min(fina.width(), x0 + int(ppcm * box.width)); ++px)
            escuros += qGray(fina.pixel(px, py)) < 128;
    EXPECT_GT(escuros, 100) << "the title is drawn";

    doc->SaveAs(path("legenda.srf"));
    const auto again = loadPlotDocument(path("legenda.srf"));
    const auto* c =
        dynamic_cast<const ClassedPostLayer*>(dynamic_cast<const MapFrame&>(*again->Item(1)).Overlays[0].get());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->ShowLegend);
    EXPECT_EQ(c->Legend.Title, "Diâmetro (mm)");
    EXPECT_EQ(c->Legend.Template, "\\sym   \\lower");
    EXPECT_EQ(c->Legend.FrameLine.Style, "Invisible");
    EXPECT_DOUBLE_EQ(c->Legend.margins, 990);
    EXPECT_DOUBLE_EQ(c->Legend.Titlefont.Size, 8);
    EXPECT_DOUBLE_EQ(c->Legend.LabelFont.Size, 8);
    EXPECT_DOUBLE_EQ(c->Legend.SymbolSize, 5000);
    EXPECT_EQ(c->Legend.Left, g.Left);
    EXPECT_EQ(c->Legend.top, g.top);
    EXPECT_EQ(renderPlot(*again, 20), com);
}

} // namespace
