// What the animation manager tells its user while the GIF classes work: the
// warnings box while "&Avisos" is ticked (Abort, Ignore, All), the image's
// progress on the progress bar and the first status panel, and the palette
// view's guard when it is painted without a colour map.
#include <filesystem>
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "AnimadorViews.h"
#include "MessageDlg.h"
#include "TfrmAnimador.h"

using namespace gif;
namespace fs = std::filesystem;

namespace {

// Two frames of 4 x 2 whose pixels index four colours, on a global map of
// two (so both frames have pixels past it), after a block of an unknown kind.
std::string gifComAvisos()
{
    TGIFImage img;
    img.Width = 4;
    img.Height = 2;
    img.GlobalColorMap.cores = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(1, 1, 1), qRgb(2, 2, 2)};
    for (int k = 0; k < 2; ++k) {
        auto f = std::make_unique<TGIFFrame>();
        f->Width = 4;
        f->Height = 2;
        img.SetPixels(*f, {0, 1, 2, 3, 3, 2, 1, 0});
        img.Images.push_back(std::move(f));
    }
    std::string bytes = img.SaveToBytes();
    // The global map cut to two entries (its size bits 0, four bytes out).
    bytes[10] = char(bytes[10] & ~0x07);
    bytes.erase(13 + 6, 6);
    bytes.insert(13 + 6, std::string("\x21\x42\x03"
                                     "abc"
                                     "\x00",
                                     7));
    return bytes;
}

class AnimadorAvisos : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("corvane-anim-avisos-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::ofstream(at("avisos.gif"), std::ios::binary) << gifComAvisos();
        w = std::make_unique<TfrmAnimador>();
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            caixas.push_back(r);
            barra.push_back(w->ProgressBar->value());
            painel.push_back(w->StatusPanel[0]->text());
            return respostas.empty() ? mrIgnore : respostas.takeFirst();
        });
    }
    void TearDown() override
    {
        corvane::setMessageBoxHook({});
        w.reset();
        fs::remove_all(dir);
    }
    std::string at(const char* n) const { return (dir / n).string(); }
    QAction* avisos() const { return w->acao("mnuAvisos"); }
    fs::path dir;
    std::unique_ptr<TfrmAnimador> w;
    std::vector<corvane::MessageRequest> caixas;
    std::vector<int> barra;
    QStringList painel;
    QList<int> respostas;
};

} // namespace

TEST_F(AnimadorAvisos, WarningsAreAskedOnlyWhileTheItemIsTickedAndItsAnswersAreKept)
{
    const QString arquivo = QString::fromStdString(at("avisos.gif"));
    const struct {
        const char* caso;
        bool marcado;
        QList<int> respostas;
        int caixas;
        bool abre, marcadoDepois;
    } casos[] = {
        {"not ticked", false, {}, 0, true, false},
        {"Ignore to each", true, {mrIgnore, mrIgnore, mrIgnore}, 3, true, true},
        {"All at the first", true, {mrAll}, 1, true, false},
        {"Abort at the second", true, {mrIgnore, mrAbort}, 2, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        caixas.clear();
        respostas = c.respostas;
        avisos()->setChecked(c.marcado);
        bool abriu = true;
        try {
            w->DoOpenFile(arquivo);
        } catch (const std::runtime_error& e) {
            abriu = false;
            EXPECT_STREQ(e.what(), "GIF Aborted");
        }
        EXPECT_EQ(abriu, c.abre);
        EXPECT_EQ(int(caixas.size()), c.caixas);
        EXPECT_EQ(avisos()->isChecked(), c.marcadoDepois);
        EXPECT_EQ(w->GIF.Images.size(), c.abre ? 2u : 0u);
        EXPECT_EQ(w->TreeViewGIF->topLevelItemCount(), c.abre ? 1 : 0);
        for (const auto& r : caixas) {
            EXPECT_EQ(r.type, mtWarning);
            EXPECT_EQ(r.buttons, mbAbort | mbIgnore | mbAll);
        }
    }
}

TEST_F(AnimadorAvisos, TheBoxNamesTheSourceTheSeverityAndTheMessage)
{
    avisos()->setChecked(true);
    w->DoOpenFile(QString::fromStdString(at("avisos.gif")));
    ASSERT_EQ(caixas.size(), 3u);
    EXPECT_EQ(caixas[0].text,
              "GIF Warning:\nSource:   TGIFFrame\nSeverity: Warning\n"
              "Message:  Quadro 1: bloco de tipo desconhecido (66) descartado.");
    EXPECT_EQ(caixas[2].text,
              "GIF Warning:\nSource:   TGIFFrame\nSeverity: Warning\n"
              "Message:  Quadro 2: há pixels além da paleta de 2 cores, mostrados com a primeira cor.");
    EXPECT_EQ(TextoAvisoGIF("TGIFColorMap", TGIFSeverity::Info, "x"),
              "GIF Warning:\nSource:   TGIFColorMap\nSeverity: Info\nMessage:  x");
    EXPECT_EQ(TextoAvisoGIF("TGIFImage", TGIFSeverity::Error, "y"),
              "GIF Warning:\nSource:   TGIFImage\nSeverity: Error\nMessage:  y");
    // Pixels past the map are shown in its first colour.
    EXPECT_EQ(w->GIF.Pixels(*w->GIF.Images[1]), (std::vector<uint8_t>{0, 1, 0, 0, 0, 0, 1, 0}));
    // A global map the frames' colours do not fit in is a warning of the optimizer.
    caixas.clear();
    // A frame of 256 colours of its own beside the two of the others.
    auto mais = std::make_unique<TGIFFrame>();
    mais->Width = 256;
    mais->Height = 1;
    std::vector<uint8_t> px(256);
    for (int k = 0; k < 256; ++k) {
        mais->ColorMap.cores.push_back(qRgb(k, 10, 7));
        px[size_t(k)] = uint8_t(k);
    }
    w->GIF.SetPixels(*mais, px);
    w->GIF.Images.push_back(std::move(mais));
    w->Otimiza(0, true);
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_TRUE(caixas[0].text.startsWith("GIF Warning:\nSource:   TGIFColorMap\nSeverity: Warning\nMessage:  "))
        << caixas[0].text.toStdString();
}

// While the image is read the progress bar and the first status panel show
// how far it is; when it ends they are blank again.
TEST_F(AnimadorAvisos, TheImagesProgressIsOnTheBarAndTheStatusPanel)
{
    avisos()->setChecked(true);
    w->DoOpenFile(QString::fromStdString(at("avisos.gif")));
    ASSERT_EQ(barra.size(), 3u);
    EXPECT_EQ(barra[0], 0); // at the first frame
    EXPECT_GT(barra[2], 0); // the first frame read
    EXPECT_LT(barra[2], 100);
    for (const QString& p : painel)
        EXPECT_EQ(p, "Lendo a imagem GIF");
    EXPECT_EQ(w->ProgressBar->value(), 0);
    EXPECT_EQ(w->StatusPanel[0]->text(), "");
}

// The palette view painted with no colour map is the program's error, said
// once until it is given a map again; with a map it paints without one.
TEST_F(AnimadorAvisos, ThePaletteViewWithoutAColourMapIsAnInternalError)
{
    w->DoOpenFile(QString::fromStdString(at("avisos.gif")));
    w->resize(700, 500);
    w->show();
    w->PageControl->show();
    w->PageControl->setCurrentIndex(TfrmAnimador::pgPaleta);
    w->PaletteBox->setMap(nullptr);
    for (int k = 0; k < 2; ++k) {
        w->PaletteBox->repaint();
        QApplication::processEvents();
    }
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(caixas[0].type, mtError);
    EXPECT_EQ(caixas[0].text, "Internal error: TPaintBox.Tag = 0");
    w->PaletteBox->setMap(&w->GIF.GlobalColorMap);
    w->PaletteBox->repaint();
    QApplication::processEvents();
    EXPECT_EQ(caixas.size(), 1u);
}
