// Classed post layers: the class of each point by user limits, equal
// intervals and equal numbers, each class drawn with its own symbol, and the
// classes kept by a saved document.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QImage>

#include <gtest/gtest.h>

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
    const auto redAndBlue = [](const QImage& img) {
        int red = 0, blue = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                red += qRed(c) > 200 && qBlue(c) < 60 && qGreen(c) < 60;
                blue += qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60;
            }
        return std::pair{red, blue};
    };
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

} // namespace
