// What the animation manager holds whatever a GIF file says: each frame as
// the file stores it, decoded when it is shown, and the pictures composed as
// they are shown (never one per frame).
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <QTreeWidget>

#include <gif_lib.h>

#include <gtest/gtest.h>

#include "AddressSpaceCap.h"
#include "GIFOptimizer.h"
#include "GifBytes.h"
#include "GifRecords.h"
#include "TfrmAnimador.h"

using namespace gif;
namespace fs = std::filesystem;

namespace {

const QRgb kCores[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(200, 200, 0)};

// A frame of one colour (index into kCores) with its disposal, on the
// image's global map.
std::unique_ptr<TGIFFrame> quadro(const TGIFImage& img, int left, int top, int width, int height, int cor, int disposal)
{
    auto f = std::make_unique<TGIFFrame>();
    f->Left = left;
    f->Top = top;
    f->Width = width;
    f->Height = height;
    img.SetPixels(*f, std::vector<uint8_t>(size_t(width) * size_t(height), uint8_t(cor)));
    auto g = std::make_unique<TGIFGraphicControlExtension>();
    g->Disposal = disposal;
    g->Delay = 10 + cor;
    f->Extensions.push_back(std::move(g));
    return f;
}

TGIFImage tela(int width, int height)
{
    TGIFImage img;
    img.Width = width;
    img.Height = height;
    img.GlobalColorMap.cores.assign(std::begin(kCores), std::end(kCores));
    return img;
}

QRgb opaca(int cor)
{
    return kCores[cor] | 0xff000000u;
}

class AnimadorLimites : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("corvane-anim-limites-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string at(const char* n) const { return (dir / n).string(); }
    fs::path dir;
};

} // namespace

// A frame put back to the picture before it (disposal 3), one cleared to the
// background (2) and one left (1): each picture is the screen as the frames
// before it leave it, asked for in order, backwards or skipping frames.
TEST(GifComposition, DisposalsInAnyOrderOfAsking)
{
    TGIFImage img = tela(4, 4);
    img.Images.push_back(quadro(img, 0, 0, 4, 4, 0, 1));
    img.Images.push_back(quadro(img, 1, 1, 1, 1, 1, 3));
    img.Images.push_back(quadro(img, 2, 2, 1, 1, 2, 2));
    img.Images.push_back(quadro(img, 0, 0, 1, 1, 3, 1));
    // The pixels that differ from the first frame's colour, per picture.
    const std::vector<std::vector<std::tuple<int, int, QRgb>>> esperado = {
        {},
        {{1, 1, opaca(1)}},
        {{2, 2, opaca(2)}},                            // frame 1 put back: (1, 1) is the first colour again
        {{2, 2, qRgba(0, 0, 0, 0)}, {0, 0, opaca(3)}}, // frame 2 cleared to the background
    };
    const auto confere = [&](TComposicaoAnimacao& c, int k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        const TQuadroAnimado q = c.Quadro(k);
        EXPECT_EQ(q.atraso, 10 + k);
        ASSERT_EQ(q.imagem.size(), QSize(4, 4));
        QImage e(4, 4, QImage::Format_ARGB32);
        e.fill(opaca(0));
        for (const auto& [x, y, cor] : esperado[size_t(k)])
            e.setPixel(x, y, cor);
        EXPECT_EQ(q.imagem, e);
    };
    for (const std::vector<int>& ordem : {std::vector<int>{0, 1, 2, 3, 0, 1}, {3, 2, 1, 0}, {2, 3, 1, 3}}) {
        TComposicaoAnimacao c(img);
        ASSERT_EQ(c.Quadros(), 4);
        for (int k : ordem)
            confere(c, k);
    }
    TComposicaoAnimacao c(img);
    EXPECT_THROW(c.Quadro(4), std::out_of_range);
}

// 300 frames of one pixel on a screen of 1024 x 1024, each put back to the
// picture before it: a picture per frame would be 300 x 4 MiB. The window
// opens the file and every picture is composed under a cap of 256 MiB.
TEST_F(AnimadorLimites, ThePicturesOfAnAnimationAreComposedAsTheyAreShown)
{
    {
        TGIFImage img = tela(1024, 1024);
        for (int k = 0; k < 300; ++k)
            img.Images.push_back(quadro(img, k, 0, 1, 1, k % 4, 3));
        img.SaveToFile(at("muitos.gif"));
    }
    auto w = std::make_unique<TfrmAnimador>();
    // The drawing's threads (and their allocation arenas) start before the cap.
    w->DoOpenFile(QString::fromStdString(at("muitos.gif")));
    w->DoCloseFile();
    AddressSpaceCap cap(256u << 20);
    if (!cap.active())
        GTEST_SKIP() << "the address space cannot be capped here";
    try {
        w->DoOpenFile(QString::fromStdString(at("muitos.gif")));
        TComposicaoAnimacao c(w->GIF);
        ASSERT_EQ(c.Quadros(), 300);
        for (int k = 0; k < 300; ++k) {
            const QImage p = c.Quadro(k).imagem;
            ASSERT_EQ(p.pixel(k, 0), opaca(k % 4)) << k;
            if (k > 0) {
                ASSERT_EQ(qAlpha(p.pixel(k - 1, 0)), 0) << k; // the frame before put back
            }
        }
    } catch (const std::bad_alloc&) {
        ADD_FAILURE() << "out of memory";
    }
    EXPECT_EQ(w->TreeViewGIF->topLevelItemCount(), 1);
}

// Five frames of 8192 x 8192 on a screen of that size (320 Mi pixels, 1.25
// GiB as pictures) are read by the manager under a cap of 64 MiB: each is
// held as its codes and decodes to its pixels when asked for.
TEST_F(AnimadorLimites, FramesOfTheLargestSideAreHeldAsTheFileStoresThem)
{
    const int lado = corvane::kMaxLadoGif;
    std::string bytes;
    {
        TGIFImage img = tela(lado, lado);
        img.Images.push_back(quadro(img, 0, 0, lado, lado, 1, 1));
        const std::string um = img.SaveToBytes();
        // Header, screen descriptor and the global map of four colours,
        // then the frame's blocks up to the trailer.
        const size_t cabeca = 13 + 3 * 4;
        ASSERT_EQ(um.back(), ';');
        const std::string blocos = um.substr(cabeca, um.size() - cabeca - 1);
        bytes = um.substr(0, cabeca);
        for (int k = 0; k < 5; ++k)
            bytes += blocos;
        bytes += ';';
    }
    std::ofstream(at("cinco.gif"), std::ios::binary) << bytes;
    TGIFImage lido;
    {
        AddressSpaceCap cap(64u << 20);
        if (!cap.active())
            GTEST_SKIP() << "the address space cannot be capped here";
        try {
            lido = TGIFImage::LoadFromFile(at("cinco.gif"));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    ASSERT_EQ(lido.Images.size(), 5u);
    const std::vector<uint8_t> px = lido.Pixels(*lido.Images[4]);
    ASSERT_EQ(px.size(), size_t(lado) * size_t(lado));
    EXPECT_TRUE(std::all_of(px.begin(), px.end(), [](uint8_t p) { return p == 1; }));
}

// Frames that claim the largest side in a few bytes (frames of 8192 x 8192
// whose data end after one pixel, 36 bytes a frame): refused at the first
// frame, under a cap far below one frame's area, before anything opens.
TEST_F(AnimadorLimites, FramesClaimingTheLargestSideInAFewBytesAreRefusedCheaply)
{
    const int lado = corvane::kMaxLadoGif;
    const std::string um = giftest::gifWithSizes(lado, lado, lado, lado);
    const size_t cabeca = 13 + 3 * 2;
    std::string bytes = um.substr(0, cabeca);
    for (int k = 0; k < 8; ++k)
        bytes += um.substr(cabeca, um.size() - cabeca - 1);
    bytes += ';';
    std::ofstream(at("poucos.gif"), std::ios::binary) << bytes;
    auto w = std::make_unique<TfrmAnimador>();
    AddressSpaceCap cap(16u << 20);
    if (!cap.active())
        GTEST_SKIP() << "the address space cannot be capped here";
    try {
        w->DoOpenFile(QString::fromStdString(at("poucos.gif")));
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), "Arquivo GIF " + at("poucos.gif") + ": o arquivo termina antes do fim dos dados.");
    }
    EXPECT_TRUE(w->GIF.Images.empty());
    EXPECT_EQ(w->TreeViewGIF->topLevelItemCount(), 0);
}

// A frame is written back with the codes it was read with when they are
// coded for the map it is written with (an interlaced frame stays
// interlaced); for a map of another size it is decoded and coded again. The
// pixels read back are the same either way.
TEST_F(AnimadorLimites, AFrameIsWrittenWithItsOwnCodesOrCodedAgainForItsMap)
{
    constexpr int altura = 11, largura = 3;
    {
        int err = 0;
        GifFileType* out = EGifOpenFileName(at("entrelacado.gif").c_str(), false, &err);
        ASSERT_TRUE(out);
        GifColorType cores[16];
        for (int k = 0; k < 16; ++k)
            cores[k] = {GifByteType(16 * k), 0, 0};
        ColorMapObject* mapa = GifMakeMapObject(16, cores);
        EXPECT_EQ(EGifPutScreenDesc(out, largura, altura, 8, 0, mapa), GIF_OK);
        EXPECT_EQ(EGifPutImageDesc(out, 0, 0, largura, altura, true, nullptr), GIF_OK);
        for (int y : {0, 8, 4, 2, 6, 10, 1, 3, 5, 7, 9}) {
            GifPixelType linha[largura] = {GifPixelType(y), GifPixelType(y), GifPixelType(y)};
            EXPECT_EQ(EGifPutLine(out, linha, largura), GIF_OK);
        }
        EXPECT_EQ(EGifCloseFile(out, &err), GIF_OK);
        GifFreeMapObject(mapa);
    }
    std::vector<uint8_t> esperado;
    for (int y = 0; y < altura; ++y)
        esperado.insert(esperado.end(), largura, uint8_t(y));
    TGIFImage img = TGIFImage::LoadFromFile(at("entrelacado.gif"));
    ASSERT_EQ(img.Images.size(), 1u);
    EXPECT_EQ(img.Pixels(*img.Images[0]), esperado);
    const corvane::GifCodes lidos = img.Images[0]->Codes;
    img.SaveToFile(at("mesmo.gif"));
    const TGIFImage mesmo = TGIFImage::LoadFromFile(at("mesmo.gif"));
    EXPECT_TRUE(mesmo.Images[0]->Interlaced);
    EXPECT_EQ(mesmo.Images[0]->Codes.codeSize, lidos.codeSize);
    EXPECT_EQ(mesmo.Images[0]->Codes.blocks, lidos.blocks);
    EXPECT_EQ(mesmo.Pixels(*mesmo.Images[0]), esperado);
    // A global map of 200 entries: codes of 8 bits, not the file's 4.
    img.GlobalColorMap.cores.resize(200, qRgb(1, 2, 3));
    img.SaveToFile(at("outro.gif"));
    const TGIFImage outro = TGIFImage::LoadFromFile(at("outro.gif"));
    EXPECT_FALSE(outro.Images[0]->Interlaced);
    EXPECT_EQ(outro.Images[0]->Codes.codeSize, 8);
    EXPECT_EQ(outro.Pixels(*outro.Images[0]), esperado);
}

// A GIF the manager cannot read is refused in the program's words, naming
// the file or the clipboard: the GIF library's own texts never reach the box.
TEST_F(AnimadorLimites, GifRefusalsAreSaidInTheProgramsWords)
{
    std::string inteiro;
    {
        TGIFImage img = tela(4, 4);
        img.Images.push_back(quadro(img, 0, 0, 4, 4, 1, 1));
        inteiro = img.SaveToBytes();
    }
    const struct {
        const char* caso;
        std::string bytes;
        const char* texto;
    } casos[] = {
        {"no GIF", "PNG not a gif at all", "o arquivo não é uma imagem GIF."},
        {"cut in the frame's pixels", inteiro.substr(0, inteiro.size() - 4), "não foi possível ler o arquivo."},
        {"no frame", inteiro.substr(0, 13 + 3 * 4) + ";", "nenhum quadro."},
        {"a block of no known kind", inteiro.substr(0, 13 + 3 * 4) + "\x07", "há um bloco de tipo desconhecido."},
    };
    const auto w = std::make_unique<TfrmAnimador>();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::ofstream(at("ruim.gif"), std::ios::binary) << c.bytes;
        try {
            w->DoOpenFile(QString::fromStdString(at("ruim.gif")));
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "Arquivo GIF " + at("ruim.gif") + ": " + c.texto);
        }
        try {
            (void)TGIFImage::LoadFromBytes(c.bytes);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), std::string("Arquivo GIF [Clipboard]: ") + c.texto);
        }
    }
    try {
        w->DoOpenFile(QString::fromStdString(at("nenhum.gif")));
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), "Arquivo GIF " + at("nenhum.gif") + ": não foi possível abrir o arquivo.");
    }
}
