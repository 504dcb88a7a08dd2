// Map documents: layers, frames, z-order, the ".srf" file, rendering against
// a stored picture, and GIF pictures and animations.
#include <malloc.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <QImage>

#include <gtest/gtest.h>

#include "AddressSpaceCap.h"
#include "GifBytes.h"
#include "GifImage.h"
#include "GifRecords.h"
#include "MapProgram.h"
#include "MapRenderer.h"
#include "PlotDocument.h"

using namespace corvane;
namespace fs = std::filesystem;

namespace {

class MapDocumentTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("corvane-mapdoc-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& n) const { return (dir / n).string(); }

    // A small estuary: a depth grid, an island outline and a vector table.
    void writeScene()
    {
        SurferGrid g(41, 31, 0, 4000, 0, 3000);
        for (int j = 0; j < g.ny; ++j)
            for (int i = 0; i < g.nx; ++i) {
                const double x = g.x(i), y = g.y(j);
                g.at(i, j) = 10 + 8 * std::sin(x / 900) * std::cos(y / 700);
            }
        writeSurferGrid(g, path("depth.grd"), GridFormat::Binary7);
        BlnPolyline island;
        island.points = {{1500, 1200}, {2300, 1100}, {2600, 1700}, {1900, 2100}, {1400, 1700}, {1500, 1200}};
        BlnPolyline coast;
        coast.points = {{0, 2800}, {1000, 2950}, {2500, 2700}, {4000, 2900}};
        writeBlnFile(path("coast.bln"), {island, coast});
        std::ofstream v(path("vectors.dat"), std::ios::binary);
        for (int j = 0; j < 6; ++j)
            for (int i = 0; i < 8; ++i)
                v << 250 + 500 * i << '\t' << 250 + 500 * j << '\t' << 0.2 + 0.1 * ((i + j) % 5) << '\t' << 30 * (i - j)
                  << "\r\n";
    }

    // The map as the program composes it: base map, vectors, contours with a colour scale.
    std::shared_ptr<PlotDocument> compose()
    {
        writeScene();
        auto doc = std::make_shared<PlotDocument>();
        auto base = doc->AddBaseMap(path("coast.bln"));
        auto baseLayer = std::static_pointer_cast<BaseLayer>(base->Overlays[0]);
        baseLayer->Fill.Pattern = "Solid";
        baseLayer->Fill.ForeColor = {216, 196, 82};
        baseLayer->Line.ForeColor = MapColor::fromBgr(8421504);
        auto post = doc->AddPostMap(path("vectors.dat"), 1, 2, 0, 0, 4);
        auto vec = std::static_pointer_cast<PostLayer>(post->Overlays[0]);
        vec->Symbol.Set = "GS CENTERED";
        vec->Symbol.Index = 60;
        vec->SetSymbolScaling(2, 0, 1, 0, 0.6, 3);
        auto cont = doc->AddContourMap(path("depth.grd"));
        auto layer = std::static_pointer_cast<ContourLayer>(cont->Overlays[0]);
        layer->AutoGenerate(2, 18, 2);
        for (size_t k = 0; k < layer->Levels.size(); ++k) {
            const int t = int(k * 255 / (layer->Levels.size() - 1));
            layer->Levels[k].Fill.ForeColor = {255 - t, 200, t};
            layer->Levels[k].Fill.BackColor = layer->Levels[k].Fill.ForeColor;
        }
        layer->FillContours = true;
        layer->ColorScale.LabelFormat = {1, 0, "", ""};
        doc->SelectAll();
        EXPECT_TRUE(doc->OverlayMaps());
        doc->setZOrder(layer.get(), 2);
        layer->SetShowColorScale(true);
        return doc;
    }
};

// Share of pixels whose colour differs by more than `tol` in a channel.
double differingShare(const QImage& a, const QImage& b, int tol = 48)
{
    if (a.size() != b.size())
        return 1.0;
    size_t n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tol || std::abs(qGreen(p) - qGreen(q)) > tol ||
                std::abs(qBlue(p) - qBlue(q)) > tol)
                ++n;
        }
    return double(n) / double(a.width() * a.height());
}

} // namespace

TEST_F(MapDocumentTest, OverlayKeepsOneFrameWithTheLayersAndZOrderTwoSendsToTheBack)
{
    auto doc = compose();
    // Base map, vectors, contours joined into one frame, plus the colour scale.
    ASSERT_EQ(doc->Count(), 2);
    auto frame = std::static_pointer_cast<MapFrame>(doc->Item(1));
    ASSERT_EQ(frame->Overlays.size(), 3u);
    EXPECT_EQ(frame->Overlays[0]->layerType(), LayerType::Contour); // colour bands at the back
    EXPECT_EQ(frame->Overlays[1]->layerType(), LayerType::Base);
    EXPECT_EQ(frame->Overlays[2]->layerType(), LayerType::Post);
    EXPECT_EQ(doc->Item(2)->Type(), ShapeType::ColorScale);
    EXPECT_NEAR(frame->xMapPerPU(), 4000.0 / 15, 1e-9);

    // Scale and limits: the frame keeps its scale when the limits change.
    frame->SetScale(200, 200);
    EXPECT_NEAR(frame->Width, 20, 1e-12);
    frame->SetLimits(1000, 3000, 500, 2500);
    EXPECT_NEAR(frame->Width, 10, 1e-12);
    EXPECT_NEAR(frame->Height, 10, 1e-12);
    EXPECT_THROW(frame->SetLimits(3, 3, 0, 1), std::runtime_error);
    EXPECT_THROW(frame->setZOrder(frame->Overlays[0].get(), 7), std::runtime_error);
    EXPECT_EQ(frame->Overlays.size(), 3u);
    struct Case {
        size_t from;
        int code;
        size_t to;
    };
    for (const Case c : {Case{0, 0, 2}, Case{0, 1, 1}, Case{2, 2, 0}, Case{2, 3, 1}, Case{0, 3, 0}, Case{2, 1, 2}}) {
        const Layer* moved = frame->Overlays[c.from].get();
        frame->setZOrder(moved, c.code);
        EXPECT_EQ(frame->Overlays[c.to].get(), moved) << c.from << " " << c.code;
    }
}

TEST_F(MapDocumentTest, ContourMapRendersLikeTheStoredPicture)
{
    auto doc = compose();
    const QImage img = renderPlot(*doc, 20.0);
    const std::string golden = std::string(MAP_TEST_DIR) + "/golden/contour_map.png";
    if (qEnvironmentVariableIsSet("CORVANE_UPDATE_GOLDEN")) {
        fs::create_directories(fs::path(golden).parent_path());
        ASSERT_TRUE(img.save(QString::fromStdString(golden)));
    }
    QImage want(QString::fromStdString(golden));
    ASSERT_FALSE(want.isNull()) << "no stored picture " << golden;
    want = want.convertToFormat(QImage::Format_RGB32);
    // Fonts differ between machines; colours, bands and lines may not.
    EXPECT_LT(differingShare(img.convertToFormat(QImage::Format_RGB32), want), 0.01);
}

TEST_F(MapDocumentTest, SrfDocumentReopensWithItsData)
{
    auto doc = compose();
    doc->SaveAs(path("map.srf"));
    fs::remove(path("depth.grd")); // the exchange files may be overwritten later
    auto back = loadPlotDocument(path("map.srf"));
    ASSERT_EQ(back->Count(), 2);
    const auto& f = static_cast<const MapFrame&>(*back->Item(1));
    ASSERT_EQ(f.Overlays.size(), 3u);
    const auto& c = static_cast<const ContourLayer&>(*f.Overlays[0]);
    EXPECT_EQ(c.grid.nx, 41);
    EXPECT_TRUE(c.FillContours);
    EXPECT_EQ(c.Levels.size(), 9u);
    EXPECT_EQ(static_cast<const ColorScaleShape&>(*back->Item(2)).layer.lock().get(), &c);
    EXPECT_LT(differingShare(renderPlot(*doc, 10.0), renderPlot(*back, 10.0), 8), 0.001);
    // The reopened layer belongs to its document: hiding the scale removes its shape.
    const_cast<ContourLayer&>(c).SetShowColorScale(false);
    EXPECT_EQ(back->Count(), 1);

    std::ofstream(path("bad.srf")) << "{\"format\":\"corvane-map\",\"shapes\":[{\"type\":11,\"layers\":[5]}]}";
    std::ofstream(path("junk.srf")) << "not json";
    EXPECT_THROW(loadPlotDocument(path("bad.srf")), std::runtime_error);
    EXPECT_THROW(loadPlotDocument(path("junk.srf")), std::runtime_error);
}

// A contour grid's sizes are checked against the values the document holds
// before the grid is made: a document of 200 bytes asked 1.15 GB for a grid
// of 12000 x 12000 without values, and nx = -1 let a length error escape.
// Each is refused naming the file and the figures, under a cap of 64 MiB.
TEST_F(MapDocumentTest, ContourGridSizesAreCheckedAgainstTheirValues)
{
    const struct {
        const char* caso;
        int nx, ny;
        int valores;
        bool lido;
    } casos[] = {
        {"12000 x 12000 without values", 12000, 12000, 0, false},
        {"100000 x 100000 without values", 100000, 100000, 0, false},
        {"a product past int", 65536, 65536, 0, false},
        {"nx = -1", -1, 2, 0, false},
        {"a single row", 4, 1, 4, false},
        {"one value short", 2, 2, 3, false},
        {"whole", 2, 3, 6, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::string z;
        for (int k = 0; k < c.valores; ++k)
            z += (k ? ", " : "") + std::to_string(k);
        std::ofstream(path("grade.srf"))
            << R"({"format": "corvane-map", "page": {}, "layers": [{"kind": "contour", "file": "g.grd", "grid": {"nx": )"
            << c.nx << R"(, "ny": )" << c.ny << R"(, "xMin": 0, "xMax": 1, "yMin": 0, "yMax": 1, "z": [)" << z
            << R"(]}, "levels": []}], "shapes": []})";
        AddressSpaceCap cap(64u << 20);
        try {
            const auto doc = loadPlotDocument(path("grade.srf"));
            EXPECT_TRUE(c.lido) << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_FALSE(c.lido) << e.what();
            EXPECT_EQ(e.what(), "Mapa " + path("grade.srf") + " inválido: a grade do mapa de contornos tem " +
                                    std::to_string(c.nx) + " x " + std::to_string(c.ny) + " nós e " +
                                    std::to_string(c.valores) + " valores.");
        }
    }
}

TEST_F(MapDocumentTest, ExportHonoursTheHeightOption)
{
    auto doc = compose();
    double l, b, r, t;
    ASSERT_TRUE(doc->drawingExtent(l, b, r, t));
    doc->Export(path("frame.gif"), false, "Height=300,ColorDepth=8,KeepAspect=1");
    const GifImage gif = GifImage::load(path("frame.gif"));
    ASSERT_EQ(gif.frames.size(), 1u);
    EXPECT_EQ(gif.frames[0].image.height(), 300);
    EXPECT_NEAR(gif.frames[0].image.width(), 300 * (r - l) / (t - b), 1.0);
    doc->Export(path("frame.png"), false, "Height=200,ColorDepth=8,KeepAspect=1");
    EXPECT_EQ(QImage(QString::fromStdString(path("frame.png"))).height(), 200);
    EXPECT_THROW(doc->Export(path("x.png"), false, "Height=abc"), std::runtime_error);
    EXPECT_THROW(doc->Export(path("x.png"), false, "Depth=3"), std::runtime_error);
}

TEST_F(MapDocumentTest, AnimatedGifOfThreeFramesReadsBack)
{
    GifImage anim;
    for (int k = 0; k < 3; ++k) {
        QImage pic(40, 30, QImage::Format_RGB32);
        pic.fill(QColor(80 * k, 100, 200 - 60 * k));
        GifFrame& f = anim.addFrame(pic);
        if (anim.frames.size() == 1)
            f.loopCount = 0;
        f.hasControl = true;
        f.delayCs = 30;
        f.transparent = k > 0;
        f.transparentIndex = f.image.pixelIndex(0, f.image.height() - 1);
    }
    anim.save(path("anim.gif"));
    const GifImage back = GifImage::load(path("anim.gif"));
    ASSERT_EQ(back.frames.size(), 3u);
    ASSERT_TRUE(back.frames[0].loopCount.has_value());
    EXPECT_EQ(*back.frames[0].loopCount, 0);
    EXPECT_FALSE(back.frames[1].loopCount.has_value());
    for (const auto& f : back.frames) {
        EXPECT_TRUE(f.hasControl);
        EXPECT_EQ(f.delayCs, 30);
    }
    EXPECT_FALSE(back.frames[0].transparent);
    EXPECT_TRUE(back.frames[2].transparent);
    EXPECT_EQ(QColor(GifImage::toRgb(back.frames[2]).pixel(5, 5)), QColor(160, 100, 80));

    // Saved, loaded back and saved again: the same animation.
    back.save(path("anim2.gif"));
    EXPECT_EQ(GifImage::load(path("anim2.gif")).frames.size(), 3u);

    // The file really carries the looping block.
    std::ifstream in(path("anim.gif"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(bytes.find("NETSCAPE2.0"), std::string::npos);

    // Merging identical palette colours keeps every picture and the transparency.
    GifImage merged = back;
    QImage dup(4, 1, QImage::Format_Indexed8);
    dup.setColorTable({qRgb(1, 2, 3), qRgb(9, 9, 9), qRgb(1, 2, 3), qRgb(9, 9, 9)});
    for (int x = 0; x < 4; ++x)
        dup.setPixel(x, 0, uint(x));
    merged.frames.push_back({dup, 0, 0, true, 30, true, 3, std::nullopt});
    const QImage before = GifImage::toRgb(merged.frames.back());
    merged.mergeColors();
    EXPECT_EQ(merged.frames.back().image.colorCount(), 3); // the transparent entry stays apart
    EXPECT_EQ(GifImage::toRgb(merged.frames.back()), before);
    EXPECT_EQ(merged.frames.back().image.pixelIndex(3, 0), merged.frames.back().transparentIndex);
    EXPECT_NE(merged.frames.back().image.pixelIndex(1, 0), merged.frames.back().transparentIndex);
    EXPECT_EQ(GifImage::toRgb(merged.frames[1]), GifImage::toRgb(back.frames[1]));

    std::ofstream(path("bad.gif")) << "GIF89a garbage";
    EXPECT_THROW(GifImage::load(path("bad.gif")), std::runtime_error);
    EXPECT_THROW(GifImage().save(path("empty.gif")), std::runtime_error);
}

// A screen or frame beyond the bound is refused from its descriptor, naming
// the file and the size, before any pixel is decoded (a frame of 65535 x
// 32767 in 71 bytes asked for 2 GiB); one at the bound is read.
TEST_F(MapDocumentTest, GifScreensAndFramesBeyondTheBoundAreRefusedBeforeAnyPixel)
{
    const struct {
        int telaL, telaA, quadroL, quadroA;
        const char* recusa; // after the file name
    } casos[] = {
        {2, 2, 65535, 32767, ": o quadro 1 de 65535 x 32767 pixels passa do limite de 8192 pixels de lado."},
        {20000, 20000, 20000, 20000, ": a tela de 20000 x 20000 pixels passa do limite de 8192 pixels de lado."},
        {8193, 2, 1, 1, ": a tela de 8193 x 2 pixels passa do limite de 8192 pixels de lado."},
        {8192, 8192, 1, 8193, ": o quadro 1 de 1 x 8193 pixels passa do limite de 8192 pixels de lado."},
    };
    for (const auto& c : casos) {
        const std::string file = path("grande.gif");
        std::ofstream(file, std::ios::binary) << giftest::gifWithSizes(c.telaL, c.telaA, c.quadroL, c.quadroA);
        try {
            (void)GifImage::load(file);
            ADD_FAILURE() << c.recusa;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "Arquivo GIF " + file + c.recusa);
        }
    }
    QImage linha(kMaxLadoGif, 1, QImage::Format_Indexed8);
    linha.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    linha.fill(1);
    GifImage g;
    g.addFrame(linha);
    g.save(path("linha.gif"));
    const GifImage back = GifImage::load(path("linha.gif"));
    ASSERT_EQ(back.frames.size(), 1u);
    EXPECT_EQ(back.frames[0].image.width(), kMaxLadoGif);
    EXPECT_EQ(back.frames[0].image.pixel(kMaxLadoGif - 1, 0), qRgb(255, 255, 255));
}

// An interlaced frame stores its rows in four passes (every 8th from 0, every
// 8th from 4, every 4th from 2, every 2nd from 1): they are read back into
// picture order.
TEST_F(MapDocumentTest, AnInterlacedGifFrameIsReadInPictureOrder)
{
    constexpr int altura = 11;
    int err = 0;
    GifFileType* out = EGifOpenFileName(path("entrelacado.gif").c_str(), false, &err);
    ASSERT_TRUE(out);
    GifColorType cores[16];
    for (int k = 0; k < 16; ++k)
        cores[k] = {GifByteType(16 * k), 0, 0};
    ColorMapObject* mapa = GifMakeMapObject(16, cores);
    EXPECT_EQ(EGifPutScreenDesc(out, 3, altura, 8, 0, mapa), GIF_OK);
    EXPECT_EQ(EGifPutImageDesc(out, 0, 0, 3, altura, true, nullptr), GIF_OK);
    for (int y : {0, 8, 4, 2, 6, 10, 1, 3, 5, 7, 9}) {
        GifPixelType linha[3] = {GifPixelType(y), GifPixelType(y), GifPixelType(y)};
        EXPECT_EQ(EGifPutLine(out, linha, 3), GIF_OK);
    }
    EXPECT_EQ(EGifCloseFile(out, &err), GIF_OK);
    GifFreeMapObject(mapa);
    const GifImage back = GifImage::load(path("entrelacado.gif"));
    ASSERT_EQ(back.frames.size(), 1u);
    for (int y = 0; y < altura; ++y)
        EXPECT_EQ(back.frames[0].image.pixelIndex(1, y), y) << y;
}

// A frame is decoded into its picture: reading 16 MiB of pixels under a cap
// of 24 MiB fails when the file is first read whole and then copied.
TEST_F(MapDocumentTest, AGifFrameIsHeldOnceWhileItIsRead)
{
    {
        QImage grande(kMaxLadoGif, 2048, QImage::Format_Indexed8);
        grande.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        grande.fill(0);
        grande.setPixel(kMaxLadoGif - 1, 2047, 1);
        GifImage g;
        g.addFrame(grande);
        g.save(path("grande.gif"));
    }
    GifImage back;
    {
        AddressSpaceCap cap(24u << 20);
        if (!cap.active())
            GTEST_SKIP() << "the address space cannot be capped here";
        try {
            back = GifImage::load(path("grande.gif"));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    ASSERT_EQ(back.frames.size(), 1u);
    EXPECT_EQ(back.frames[0].image.pixel(kMaxLadoGif - 1, 2047), qRgb(255, 255, 255));
    EXPECT_EQ(back.frames[0].image.pixel(0, 0), qRgb(0, 0, 0));
}

// An animation of many frames is saved again and again by the animation
// windows: saving must hand back every frame's memory.
TEST_F(MapDocumentTest, SavingAGifKeepsNoMemory)
{
    GifImage anim;
    for (int k = 0; k < 4; ++k) {
        QImage pic(200, 150, QImage::Format_RGB32);
        pic.fill(QColor(50 * k, 90, 30));
        GifFrame& f = anim.addFrame(pic);
        f.hasControl = true;
        f.loopCount = 0;
    }
    anim.save(path("warm.gif"));
    const size_t before = mallinfo2().uordblks;
    for (int k = 0; k < 10; ++k)
        anim.save(path("again.gif"));
    // Ten saves of four 30000-pixel frames: a leak of the frames shows as over 1 MB.
    EXPECT_LT(mallinfo2().uordblks, before + 64 * 1024);
    EXPECT_EQ(GifImage::load(path("again.gif")).frames.size(), 4u);
}

// Frames written one by one: the screen is the frames' extent (or the size
// given), GIF87a until a frame needs its extensions, and a write that fails
// or is left unclosed leaves the file there was.
TEST_F(MapDocumentTest, AGifWrittenFrameByFrameTakesItsScreenAndVersionWhenItCloses)
{
    const auto frame = [](int w, int h, int left, bool control) {
        QImage pic(w, h, QImage::Format_Indexed8);
        pic.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        pic.fill(1);
        GifFrame f;
        f.image = pic;
        f.left = left;
        f.hasControl = control;
        return f;
    };
    const auto head = [&](const char* name) {
        std::ifstream in(path(name), std::ios::binary);
        std::string h(10, '\0');
        in.read(h.data(), 10);
        return h.substr(0, 6) + " " + std::to_string(uint8_t(h[6]) | (uint8_t(h[7]) << 8)) + "x" +
               std::to_string(uint8_t(h[8]) | (uint8_t(h[9]) << 8));
    };
    const struct {
        const char* caso;
        int width, height;
        bool secondControl;
        const char* cabeca;
    } casos[] = {
        {"extent, no extension", 0, 0, false, "GIF87a 310x40"},
        {"extent, the second frame's delay", 0, 0, true, "GIF89a 310x40"},
        {"size given", 400, 300, false, "GIF87a 400x300"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        GifWriter out(path("passo.gif"), c.width, c.height);
        out.put(frame(20, 10, 0, false));
        out.put(frame(300, 40, 10, c.secondControl));
        EXPECT_EQ(out.frames(), 2);
        out.close();
        EXPECT_EQ(head("passo.gif"), c.cabeca);
        const GifImage back = GifImage::load(path("passo.gif"));
        ASSERT_EQ(back.frames.size(), 2u);
        EXPECT_EQ(back.frames[1].left, 10);
        EXPECT_EQ(back.frames[1].image.pixel(299, 39), qRgb(255, 255, 255));
    }
    {
        GifWriter out(path("passo.gif"));
        out.put(frame(5, 5, 0, false));
        GifFrame rgb;
        rgb.image = QImage(5, 5, QImage::Format_RGB32);
        EXPECT_THROW(out.put(rgb), std::runtime_error);
    }
    EXPECT_EQ(head("passo.gif"), "GIF87a 400x300");
    EXPECT_FALSE(fs::exists(path("passo.gif.tmp")));
    GifWriter none(path("nada.gif"));
    EXPECT_THROW(none.close(), std::runtime_error);
    EXPECT_FALSE(fs::exists(path("nada.gif")));
}

TEST_F(MapDocumentTest, PostLabelsFormatAndSymbolScaling)
{
    std::ofstream(path("labels.dat")) << "X,Y,N\r\n10,20,3.14159\r\n30,40,2.5\r\n";
    PlotDocument doc;
    auto frame = doc.AddPostMap(path("labels.dat"), 1, 2, 3);
    auto& post = static_cast<PostLayer&>(*frame->Overlays[0]);
    EXPECT_EQ(post.points().size(), 2u); // the header line is no point
    LabelFormatProps fmt{1, 2, "", ""};
    EXPECT_EQ(fmt.format(3.14159), "3.14");
    fmt.postFix = " %";
    fmt.NumDigits = 0;
    EXPECT_EQ(fmt.format(12.6), "13 %");
    EXPECT_THROW(post.SetSymbolScaling(4, 0, 1, 0, 1, 3), std::runtime_error);
    EXPECT_THROW(doc.AddPostMap(path("none.dat"), 1, 2, 3), std::runtime_error);
    EXPECT_THROW(doc.Item(3), std::out_of_range);
}

namespace {

// Leftmost and rightmost dark pixel of a picture row segment, or {-1, -1}.
std::pair<int, int> inkRange(const QImage& img, int y, int x0, int x1)
{
    int lo = -1, hi = -1;
    for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
        if (qGray(img.pixel(x, y)) < 128) {
            if (lo < 0)
                lo = x;
            hi = x;
        }
    return {lo, hi};
}

} // namespace

TEST_F(MapDocumentTest, ArrowGlyphsAndLabelPositions)
{
    std::ofstream(path("one.dat")) << "50 50 1 0 WWWW\n";
    BlnPolyline square;
    square.points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    writeBlnFile(path("square.bln"), {square});
    const double ppcm = 20;
    struct Case {
        std::string set;
        int index, labelPos;
        int expectLeft, expectRight; // ink relative to the point, in pixels (sign only)
    };
    for (const Case& c : {Case{"GS CENTERED", 60, 0, -1, 1}, Case{"GS CENTERED", 57, 0, 0, 1},
                          Case{"Arial", 0, 1, 1, 1}, Case{"Arial", 0, 2, -1, -1}}) {
        PlotDocument doc;
        auto base = doc.AddBaseMap(path("square.bln"));
        static_cast<BaseLayer&>(*base->Overlays[0]).Line.Style = "Invisible";
        auto post = doc.AddPostMap(path("one.dat"), 1, 2, c.set == "Arial" ? 5 : 0, 0, 4);
        auto& layer = static_cast<PostLayer&>(*post->Overlays[0]);
        layer.Symbol.Set = c.set;
        layer.Symbol.Index = c.index;
        layer.Symbol.Size = 4; // cm
        layer.LabelPos = c.labelPos;
        layer.LabelFont.Size = 30;
        doc.SelectAll();
        ASSERT_TRUE(doc.OverlayMaps());
        const auto& f = static_cast<const MapFrame&>(*doc.Item(1));
        double l, b, r, t;
        ASSERT_TRUE(doc.drawingExtent(l, b, r, t));
        const QImage img = renderPlot(doc, ppcm);
        const int px = int(std::lround((f.Left + (50 - f.xMin) / f.xMapPerPU() - l) * ppcm));
        const int py = int(std::lround((t - (f.Top - f.Height + (50 - f.yMin) / f.yMapPerPU())) * ppcm));
        const int frameLeft = int((f.Left - l) * ppcm) + 3, frameRight = int((f.Left + f.Width - l) * ppcm) - 3;
        // Arrows lie on the point's row; labels may sit a little off it.
        std::pair<int, int> ink{-1, -1};
        for (int k = 0; k <= 24 && ink.first < 0; ++k)
            ink = inkRange(img, py + (k % 2 ? -(k + 1) / 2 : k / 2), frameLeft, frameRight);
        ASSERT_GE(ink.first, 0) << c.set << " " << c.index;
        auto side = [&](int x) { return std::abs(x - px) <= 3 ? 0 : (x < px ? -1 : 1); };
        EXPECT_EQ(side(ink.first), c.expectLeft) << c.set << " " << c.index << " pos " << c.labelPos;
        EXPECT_EQ(side(ink.second), c.expectRight) << c.set << " " << c.index << " pos " << c.labelPos;
    }
}

TEST_F(MapDocumentTest, SmoothedContoursFollowABicubicSurface)
{
    SurferGrid g(6, 6, 0, 5, 0, 5);
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i)
            g.at(i, j) = double(i * i);
    ContourLayer l;
    l.grid = g;
    EXPECT_DOUBLE_EQ(l.valueAt(2, 1), 4);     // nodes are kept
    EXPECT_DOUBLE_EQ(l.valueAt(2.5, 1), 6.5); // bilinear between nodes
    l.SmoothContours = 4;
    EXPECT_DOUBLE_EQ(l.valueAt(2, 1), 4);
    EXPECT_NEAR(l.valueAt(2.5, 1), 6.25, 1e-12); // the cubic reproduces x^2 inside the grid
    EXPECT_TRUE(SurferGrid::isBlank(l.valueAt(6, 1)));
    l.grid.at(3, 1) = kBlankValue;
    EXPECT_TRUE(SurferGrid::isBlank(l.valueAt(2.5, 1)));
}

namespace {

// A contour map of the grid z(x, y) on [0, 2000] x [0, 1000], with the levels
// 0, 2, ..., 20 of a level file whose "Flags" column is 1 at `flagged`; the
// lines are hidden and the bands filled, as the isoline maps are drawn.
std::shared_ptr<PlotDocument> labelledMap(const std::string& dir, double (*z)(double, double),
                                          const std::vector<int>& flagged)
{
    SurferGrid g(41, 21, 0, 2000, 0, 1000);
    for (int j = 0; j < g.ny; ++j)
        for (int i = 0; i < g.nx; ++i)
            g.at(i, j) = z(g.x(i), g.y(j));
    writeSurferGrid(g, dir + "/field.grd", GridFormat::Binary7);
    std::ofstream lvl(dir + "/levels.lvl", std::ios::binary);
    lvl << "LVL2\r\n'Level Flags LColor LStyle LWidth FFGColor FBGColor FPattern FMode FScale FType\r\n";
    for (int v = 0; v <= 20; v += 2) {
        const bool on = std::find(flagged.begin(), flagged.end(), v) != flagged.end();
        lvl << v << ' ' << (on ? 1 : 0) << " \"Black\" \"Solid\" 0 \"R" << 200 + 2 * v << " G230 B255\" \"R"
            << 200 + 2 * v << " G230 B255\" \"Solid\" 2 1 1\r\n";
    }
    lvl.close();
    auto doc = std::make_shared<PlotDocument>();
    auto frame = doc->AddContourMap(dir + "/field.grd");
    auto& layer = static_cast<ContourLayer&>(*frame->Overlays[0]);
    layer.loadLevels(dir + "/levels.lvl");
    layer.FillContours = true;
    for (auto& lv : layer.Levels)
        lv.Line.Style = "Invisible";
    return doc;
}

double plane(double x, double)
{
    return x / 100.0;
}
double cone(double x, double y)
{
    return std::hypot(x - 1000.0, y - 500.0) / 40.0;
}

const ContourLayer& contourOf(const PlotDocument& doc)
{
    return static_cast<const ContourLayer&>(*static_cast<const MapFrame&>(*doc.Item(1)).Overlays[0]);
}

} // namespace

TEST_F(MapDocumentTest, LevelsFlaggedInTheLevelFileAreLabelledOnTheirLines)
{
    struct Case {
        const char* what;
        double (*z)(double, double);
        std::vector<int> flagged;
    };
    const Case cases[] = {{"plane", plane, {4, 12}}, {"cone", cone, {6, 10}}, {"none", plane, {}}};
    for (const Case& c : cases) {
        auto doc = labelledMap(dir.string(), c.z, c.flagged);
        const ContourLayer& layer = contourOf(*doc);
        ASSERT_EQ(layer.Levels.size(), 11u);
        const auto labels = contourLabels(*doc, 20.0);
        std::set<int> seen;
        for (const ContourLabel& lab : labels) {
            const int v = int(std::lround(lab.value));
            seen.insert(v);
            EXPECT_EQ(lab.text, std::to_string(v)) << c.what;
            // On the level's own line, upright, inside the frame.
            EXPECT_NEAR(layer.valueAt(lab.x, lab.y), lab.value, 0.05) << c.what << " " << lab.text;
            EXPECT_GT(lab.angle, -90.0) << c.what;
            EXPECT_LE(lab.angle, 90.0) << c.what;
            EXPECT_TRUE(lab.x > 0 && lab.x < 2000 && lab.y > 0 && lab.y < 1000) << c.what;
            if (c.z == plane) {
                // Lines x = constant run up the page: one label, half way.
                EXPECT_NEAR(lab.angle, 90.0, 1e-9);
                EXPECT_NEAR(lab.y, 500.0, 1.0);
            }
        }
        EXPECT_EQ(seen, std::set<int>(c.flagged.begin(), c.flagged.end())) << c.what;
        const auto& frame = static_cast<const MapFrame&>(*doc->Item(1));
        for (int v : c.flagged) {
            const auto count = std::count_if(labels.begin(), labels.end(),
                                             [&](const ContourLabel& l) { return std::lround(l.value) == v; });
            if (c.z == plane) {
                EXPECT_EQ(count, 1) << c.what << " " << v;
            } else {
                // A closed circle of radius 40 v: one label per 6 cm of its
                // length on the page, at least one (circles of 11.3 and 18.8 cm).
                const double cm = 2 * M_PI * 40.0 * v / frame.xMapPerPU();
                EXPECT_EQ(count, std::max(1L, long(cm / 6.0))) << c.what << " " << v << " " << cm << " cm";
            }
        }
    }
    // Levels the program makes itself carry no flag, so no label.
    auto doc = labelledMap(dir.string(), plane, {4});
    auto& layer = const_cast<ContourLayer&>(contourOf(*doc));
    layer.AutoGenerate(0, 20, 2);
    EXPECT_TRUE(contourLabels(*doc, 20.0).empty());
}

TEST_F(MapDocumentTest, ContourLabelsAreDrawnAtTheirPlaceAndKeptByTheDocumentFile)
{
    auto labelled = labelledMap(dir.string(), plane, {4, 12});
    auto plain = labelledMap(dir.string(), plane, {});
    const double ppcm = 20.0;
    const QImage a = renderPlot(*labelled, ppcm), b = renderPlot(*plain, ppcm);
    ASSERT_EQ(a.size(), b.size());
    const auto labels = contourLabels(*labelled, ppcm);
    ASSERT_FALSE(labels.empty());
    const double reach = 20.0; // pixels: a 10 pt label at 20 pixels per cm is about 7 high and 10 wide
    size_t ink = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            const bool nearLabel = std::any_of(labels.begin(), labels.end(), [&](const ContourLabel& l) {
                return std::hypot(x + 0.5 - l.X, y + 0.5 - l.Y) < reach;
            });
            EXPECT_TRUE(nearLabel) << "a pixel changed at " << x << ", " << y;
            if (!nearLabel)
                return;
            ink += qGray(a.pixel(x, y)) < 128;
        }
    // Dark text on the light bands at every label.
    for (const ContourLabel& l : labels) {
        int dark = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                const int x = int(l.X) + dx, y = int(l.Y) + dy;
                if (a.valid(x, y) && qGray(a.pixel(x, y)) < 128)
                    ++dark;
            }
        EXPECT_GT(dark, 3) << "label " << l.text << " at " << l.X << ", " << l.Y;
    }
    EXPECT_GT(ink, 0u);
    // The flags travel with the levels through the document file.
    labelled->SaveAs(path("labels.srf"));
    auto back = loadPlotDocument(path("labels.srf"));
    const auto again = contourLabels(*back, ppcm);
    ASSERT_EQ(again.size(), labels.size());
    for (size_t k = 0; k < labels.size(); ++k) {
        EXPECT_EQ(again[k].text, labels[k].text);
        EXPECT_DOUBLE_EQ(again[k].X, labels[k].X);
        EXPECT_DOUBLE_EQ(again[k].Y, labels[k].Y);
    }
}
