// The animation manager on GIF files: the block tree and its properties, the
// speed written into the delays on saving, palettes, comments, deletions,
// the optimizer, the clipboard, and a picture of the window on a GIF
// ("animador_shot.png" in the test's folder).
#include <filesystem>
#include <fstream>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "AddressSpaceCap.h"
#include "AnimadorViews.h"
#include "ComposicaoMapa.h"
#include "EnglishTexts.h"
#include "GIFDither.h"
#include "GIFOptimizer.h"
#include "GifBytes.h"
#include "GifRecords.h"
#include "TfrmAnimador.h"

using namespace gif;
namespace fs = std::filesystem;

namespace {

// A picture of a dot moving across a field.
QImage quadro(int t)
{
    QImage img(60, 40, QImage::Format_RGB32);
    img.fill(qRgb(230, 240, 255));
    QPainter p(&img);
    p.setBrush(QColor(200, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(10 + 20 * t, 20), 8, 8);
    return img;
}

class Animador : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("corvane-anim-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Three frames as the model windows assemble them.
        TGravadorAnimacaoGIF g(at("anim.gif"));
        for (int t = 0; t < 3; ++t)
            g.AdicionaQuadro(quadro(t), t > 0);
        g.Fecha();
        w = std::make_unique<TfrmAnimador>();
    }
    void TearDown() override
    {
        w.reset();
        fs::remove_all(dir);
    }
    std::string at(const char* n) const { return (dir / n).string(); }
    std::vector<int> delays(const TGIFImage& img) const
    {
        std::vector<int> d;
        for (const auto& f : img.Images)
            d.push_back(f->GraphicControlExtension() ? f->GraphicControlExtension()->Delay : -1);
        return d;
    }
    QStringList treeTexts() const
    {
        QStringList out;
        std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* it) {
            out << it->text(0);
            for (int k = 0; k < it->childCount(); ++k)
                walk(it->child(k));
        };
        if (w->TreeViewGIF->topLevelItemCount())
            walk(w->TreeViewGIF->topLevelItem(0));
        return out;
    }
    QString property(const QString& name) const
    {
        for (int k = 0; k < w->ListViewInfo->topLevelItemCount(); ++k)
            if (w->ListViewInfo->topLevelItem(k)->text(0) == name)
                return w->ListViewInfo->topLevelItem(k)->text(1);
        return "(none)";
    }
    fs::path dir;
    std::unique_ptr<TfrmAnimador> w;
};

// Every picture of the animation, in order.
std::vector<QImage> pictures(const TGIFImage& img)
{
    TComposicaoAnimacao c(img);
    std::vector<QImage> out;
    for (int k = 0; k < c.Quadros(); ++k)
        out.push_back(c.Quadro(k).imagem);
    return out;
}

} // namespace

TEST_F(Animador, ThreeFrameAnimationHasOneLoopBlockAndDelaysOfThirty)
{
    EXPECT_FALSE(w->acao("mnuSalvar")->isEnabled());
    EXPECT_FALSE(w->mnuOtimizar->isEnabled());
    w->DoOpenFile(QString::fromStdString(at("anim.gif")));
    EXPECT_EQ(w->Filename, QString::fromStdString(at("anim.gif")));
    EXPECT_EQ(w->windowTitle(), "Gerende de Animação GIFanim.gif");
    EXPECT_TRUE(w->acao("mnuSalvar")->isEnabled());
    EXPECT_TRUE(w->mnuOtimizar->isEnabled());
    EXPECT_EQ(treeTexts().count("Extensão de Ciclo"), 1);
    EXPECT_EQ(treeTexts().count("Extensão de Controle Gráfico"), 3);
    EXPECT_EQ(treeTexts().mid(0, 5),
              (QStringList{"anim.gif", "Paleta Global", "Imagem 0", "Paleta Local", "Extensão de Ciclo"}));
    EXPECT_EQ(delays(w->GIF), (std::vector<int>{30, 30, 30}));
    EXPECT_EQ(property("Quadros"), "3");
    EXPECT_EQ(property("Arquivo"), "anim.gif");
    EXPECT_EQ(property("Resolução de cor"), "256 cores");
    ASSERT_TRUE(w->SelecionaObjeto(w->GIF.Images[1]->GraphicControlExtension()));
    EXPECT_EQ(property("Atraso"), "300 mS");
    EXPECT_EQ(property("Transparente"), "Sim");
    EXPECT_EQ(property("Descarte"), "Não especificado");
    EXPECT_TRUE(w->CurrentElements & veFrame);
    EXPECT_FALSE(w->PageControl->isHidden());
    w->DoCloseFile();
    EXPECT_TRUE(treeTexts().isEmpty());
    EXPECT_FALSE(w->acao("mnuSalvarComo")->isEnabled());
}

// The properties speak the program's language: with the English module they
// read as the English names and values of the blocks.
TEST_F(Animador, PropertiesFollowTheProgramsLanguage)
{
    EnglishTexts english;
    w->DoOpenFile(QString::fromStdString(at("anim.gif")));
    const std::pair<const char*, const char*> imagem[] = {{"Filename", "anim.gif"},
                                                          {"Frames", "3"},
                                                          {"Global palette", "Yes"},
                                                          {"Color resolution", "256 colors"},
                                                          {"Bits per pixel", "8 bits"}};
    for (const auto& [nome, valor] : imagem)
        EXPECT_EQ(property(nome), valor) << nome;
    ASSERT_TRUE(w->SelecionaObjeto(w->GIF.Images[1].get()));
    EXPECT_EQ(property("Local palette"), "Yes");
    EXPECT_EQ(property("Interlaced"), "No");
    ASSERT_TRUE(w->SelecionaObjeto(w->GIF.Images[1]->GraphicControlExtension()));
    EXPECT_EQ(property("Delay"), "300 mS");
    EXPECT_EQ(property("Disposal"), "None specified");
    EXPECT_EQ(property("Prompt"), "No");
}

// The menus speak the program's language too, and follow a module loaded
// after the window was built: every caption but the speeds' numbers changes,
// and the Portuguese ones come back when the module goes.
TEST_F(Animador, MenusFollowTheProgramsLanguage)
{
    std::function<void(const QList<QAction*>&, QStringList&)> textos = [&](const QList<QAction*>& acoes,
                                                                           QStringList& out) {
        for (QAction* a : acoes) {
            if (a->isSeparator())
                continue;
            out << a->text();
            if (a->menu())
                textos(a->menu()->actions(), out);
        }
    };
    auto menus = [&] {
        QApplication::processEvents();
        QStringList out;
        textos(w->MainMenu1->actions(), out);
        return out;
    };
    const QStringList portugues = menus();
    ASSERT_GT(portugues.size(), 30);
    ASSERT_TRUE(portugues.contains("&Otimiza tudo"));
    {
        EnglishTexts english;
        const QStringList ingles = menus();
        ASSERT_EQ(ingles.size(), portugues.size());
        for (qsizetype k = 0; k < ingles.size(); ++k) {
            if (!portugues[k].contains('%')) {
                EXPECT_NE(ingles[k], portugues[k]) << "still Portuguese: " << portugues[k].toStdString();
            }
        }
        for (const char* c : {"&File", "&Open File", "&View", "A&nimation", "Speed", "&Optimize", "&Optimize all"})
            EXPECT_TRUE(ingles.contains(c)) << c;
        EXPECT_EQ(w->ListViewInfo->headerItem()->text(0), "Property");
        EXPECT_EQ(w->EditSpeed->parentWidget()->findChild<QLabel*>()->text(), "Speed");
    }
    EXPECT_EQ(menus(), portugues);
}

TEST_F(Animador, SpeedGoesIntoTheDelaysOfTheOpenFileOnly)
{
    const QString file = QString::fromStdString(at("anim.gif"));
    w->DoOpenFile(file);
    w->DefineVelocidade(200);
    // Another name: the file gets the halved delays, the window keeps its own.
    w->Salva(QString::fromStdString(at("copia.gif")));
    EXPECT_EQ(delays(TGIFImage::LoadFromFile(at("copia.gif"))), (std::vector<int>{15, 15, 15}));
    EXPECT_EQ(delays(w->GIF), (std::vector<int>{30, 30, 30}));
    EXPECT_EQ(w->Velocidade(), 200);
    EXPECT_EQ(w->Filename, file);
    // The open file: the speed becomes part of it and the display goes back to 100 %.
    w->Salva(file);
    EXPECT_EQ(delays(TGIFImage::LoadFromFile(at("anim.gif"))), (std::vector<int>{15, 15, 15}));
    EXPECT_EQ(w->Velocidade(), 100);
    EXPECT_TRUE(w->acao("mnuVelocidade100")->isChecked());
    EXPECT_FALSE(w->acao("mnuVelocidade200")->isChecked());
    // A paused display (0 %) keeps the delays.
    w->DefineVelocidade(0);
    w->Salva(file);
    EXPECT_EQ(delays(TGIFImage::LoadFromFile(at("anim.gif"))), (std::vector<int>{15, 15, 15}));
    // The speed dialog drives the display speed.
    w->DoOpenFile(file);
    w->EditSpeed->setValue(400);
    EXPECT_EQ(w->Velocidade(), 400);
}

TEST_F(Animador, PaletteGridAndColourEdits)
{
    const auto l256 = LayoutPaleta(256, 320, 320);
    EXPECT_EQ(l256.linhas, 16);
    EXPECT_EQ(l256.colunas, 16);
    EXPECT_EQ(l256.larguraCelula, 20);
    EXPECT_EQ(l256.indice(25, 45, 256), 1 + 2 * 16);
    const auto l2 = LayoutPaleta(2, 100, 50);
    EXPECT_EQ(l2.linhas, 1);
    EXPECT_EQ(l2.colunas, 2);
    EXPECT_EQ(l2.indice(75, 10, 2), 1);
    const auto l3 = LayoutPaleta(3, 90, 90); // 1 row of 3
    EXPECT_EQ(l3.indice(89, 89, 3), 2);
    EXPECT_EQ(LayoutPaleta(5, 100, 100).indice(99, 99, 5), -1); // 2 x 3 cells, the last one past the entries

    w->DoOpenFile(QString::fromStdString(at("anim.gif")));
    TGIFColorMap& map = w->GIF.Images[0]->ColorMap;
    ASSERT_TRUE(w->SelecionaObjeto(&map));
    EXPECT_TRUE(w->CurrentElements & vePaletteView);
    EXPECT_EQ(property("Quantidade"), QString::number(map.Count()));
    w->AlteraCor(map, 0, qRgb(1, 2, 3));
    EXPECT_EQ(map.cores[0], qRgb(1, 2, 3));
    EXPECT_TRUE(w->GIF.Images[0]->Rebuild);
    EXPECT_FALSE(w->GIF.Images[1]->Rebuild);
    EXPECT_EQ(animador::TextoCor(7, qRgb(255, 16, 1)), "  Indice: 7  Vermelho: 255  Verde: 16  Azul: 1  Hex: FF1001");
    // Clearing a palette drops its node.
    w->LimpaPaletaSelecionada();
    EXPECT_EQ(treeTexts().count("Paleta Local"), 2);
}

TEST_F(Animador, CommentsTextsAndUnknownBlocksShowTheirText)
{
    TGIFImage img = TGIFImage::LoadFromFile(at("anim.gif"));
    auto c = std::make_unique<TGIFCommentExtension>();
    c->Text = "Corrente de maré";
    img.Images[0]->Extensions.push_back(std::move(c));
    auto a = std::make_unique<TGIFApplicationExtension>();
    a->Identifier = "CORVANE ";
    a->Authentication = "1.0";
    a->Blocks = {{'A', 'b', 0x01, 'z', '[', 0xff}};
    img.Images[1]->Extensions.push_back(std::move(a));
    img.SaveToFile(at("notas.gif"));
    w->DoOpenFile(QString::fromStdString(at("notas.gif")));
    EXPECT_EQ(treeTexts().count("Extensão de Comentário"), 1);
    EXPECT_EQ(treeTexts().count("Extensão de Apicativo"), 1);
    auto* comment = dynamic_cast<TGIFCommentExtension*>(w->GIF.Images[0]->Extensions.back().get());
    ASSERT_TRUE(comment);
    ASSERT_TRUE(w->SelecionaObjeto(comment));
    EXPECT_TRUE(w->CurrentElements & veTextView);
    EXPECT_EQ(w->PageControl->currentIndex(), TfrmAnimador::pgTexto);
    EXPECT_EQ(w->MemoText->toPlainText().toStdString(), comment->Text);
    w->MemoText->setPlainText("Enchente");
    EXPECT_EQ(comment->Text, "Enchente");
    auto* app = w->GIF.Images[1]->Extensions.back().get();
    ASSERT_TRUE(w->SelecionaObjeto(app));
    EXPECT_EQ(property("Identificador"), "CORVANE ");
    EXPECT_EQ(property("Blocos de dados"), "1");
    EXPECT_EQ(w->MemoText->toPlainText(), "Block: 00   Size: 006 bytes\n" + QString(65, '-') + "\n41 62 01 7A 5B FF " +
                                              QString(30, ' ') + " Ab.z..\n\n");
    // Saved and read back, the edited comment and the unknown block stay.
    w->Salva(QString::fromStdString(at("notas.gif")));
    const TGIFImage back = TGIFImage::LoadFromFile(at("notas.gif"));
    EXPECT_EQ(static_cast<TGIFCommentExtension&>(*back.Images[0]->Extensions.back()).Text, "Enchente");
    EXPECT_EQ(static_cast<TGIFApplicationExtension&>(*back.Images[1]->Extensions.back()).Blocks[0].size(), 6u);
    // Deleting the frame that holds the comment.
    ASSERT_TRUE(w->SelecionaObjeto(w->GIF.Images[0].get()));
    w->ApagaSelecionado();
    EXPECT_EQ(w->GIF.Images.size(), 2u);
    EXPECT_EQ(treeTexts().count("Extensão de Comentário"), 0);
}

TEST_F(Animador, OptimizerOptions)
{
    TGIFImage img = TGIFImage::LoadFromFile(at("anim.gif"));
    img.Images.push_back(img.Images.back()->clone()); // a repeated last picture
    auto c = std::make_unique<TGIFCommentExtension>();
    c->Text = "x";
    img.Images[0]->Extensions.push_back(std::move(c));
    const auto shown = pictures(img);

    TGIFImage merged = img.clone();
    Optimize(merged, ooMerge);
    EXPECT_EQ(merged.Images.size(), 3u);
    EXPECT_EQ(delays(merged), (std::vector<int>{30, 30, 60}));

    TGIFImage clean = img.clone();
    Optimize(clean, ooCleanup | ooColorMap);
    EXPECT_EQ(clean.Images[0]->Extensions.size(), 2u); // loop and control blocks stay
    for (const auto& f : clean.Images)
        EXPECT_LE(f->ColorMap.Count(), 4); // three colours used, the transparent one kept apart

    TGIFImage global = img.clone();
    ASSERT_TRUE(OptimizeColorMap(global));
    EXPECT_GT(global.GlobalColorMap.Count(), 0);
    for (const auto& f : global.Images)
        EXPECT_EQ(f->ColorMap.Count(), 0);
    // The pictures shown are unchanged by every option.
    for (TGIFImage* o : {&clean, &global}) {
        const auto again = pictures(*o);
        ASSERT_EQ(again.size(), shown.size());
        for (size_t k = 0; k < again.size(); ++k)
            EXPECT_EQ(again[k], shown[k]) << k;
    }
    // Cropping the transparent border of a frame keeps its picture in place.
    TGIFImage cropped = img.clone();
    TGIFFrame& f = *cropped.Images[1];
    const int t = f.GraphicControlExtension()->TransparentColorIndex;
    std::vector<uint8_t> px(size_t(f.Width) * size_t(f.Height), uint8_t(t));
    px[size_t(10) * f.Width + 20] = uint8_t((t + 1) % f.ColorMap.Count());
    cropped.SetPixels(f, px);
    const auto before = pictures(cropped);
    Optimize(cropped, ooCrop);
    EXPECT_EQ(cropped.Images[1]->Width, 1);
    EXPECT_EQ(cropped.Images[1]->Left, 20);
    EXPECT_EQ(pictures(cropped)[1], before[1]);
    // Saved and read again after every option.
    Optimize(img, ooCrop | ooMerge | ooCleanup | ooColorMap);
    img.SaveToFile(at("otimo.gif"));
    EXPECT_EQ(TGIFImage::LoadFromFile(at("otimo.gif")).Images.size(), 3u);
}

TEST_F(Animador, ClipboardGifAndMalformedFiles)
{
    QMenu* arquivo = w->MainMenu1->actions().at(0)->menu();
    QGuiApplication::clipboard()->setText("sem imagem");
    QMetaObject::invokeMethod(arquivo, "aboutToShow");
    EXPECT_FALSE(w->acao("mnuAbrirClipboard")->isEnabled());
    auto* mime = new QMimeData;
    QFile f(QString::fromStdString(at("anim.gif")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    mime->setData("image/gif", f.readAll());
    QGuiApplication::clipboard()->setMimeData(mime);
    QMetaObject::invokeMethod(arquivo, "aboutToShow");
    EXPECT_TRUE(w->acao("mnuAbrirClipboard")->isEnabled());
    w->acao("mnuAbrirClipboard")->trigger();
    EXPECT_EQ(w->Filename, "[Clipboard]");
    EXPECT_EQ(w->GIF.Images.size(), 3u);
    EXPECT_FALSE(w->acao("mnuSalvar")->isEnabled());
    EXPECT_TRUE(w->acao("mnuSalvarComo")->isEnabled());

    // "/B" and a database are no picture: the window opens nothing by itself,
    // and a file that is not a GIF is refused with its name.
    {
        std::ofstream(at("Projeto.mdb")) << "not a gif";
    }
    EXPECT_THROW(w->DoOpenFile(QString::fromStdString(at("Projeto.mdb"))), std::runtime_error);
    EXPECT_TRUE(treeTexts().isEmpty());
    std::string bytes = TGIFImage::LoadFromFile(at("anim.gif")).SaveToBytes();
    bytes.resize(bytes.size() / 2);
    EXPECT_THROW(TGIFImage::LoadFromBytes(bytes), std::runtime_error);
}

// The manager reads a file's screen and frame descriptors before any pixel:
// a side beyond the bound is refused naming the file (or the clipboard) and
// the size, and nothing opens. A frame of 20000 x 20000 pixels took 31 s and
// 2.7 GB; one of 65535 x 32767 in 71 bytes asked for 2 GiB.
TEST_F(Animador, GifSizesBeyondTheBoundAreRefusedNamingTheFileAndTheSize)
{
    const struct {
        int telaL, telaA, quadroL, quadroA;
        std::string recusa;
    } casos[] = {
        {2, 2, 65535, 32767, "o quadro 1 de 65535 x 32767 pixels"},
        {20000, 20000, 20000, 20000, "a tela de 20000 x 20000 pixels"},
        {2, 8193, 1, 1, "a tela de 2 x 8193 pixels"},
        {8192, 8192, 8193, 1, "o quadro 1 de 8193 x 1 pixels"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recusa);
        const std::string bytes = giftest::gifWithSizes(c.telaL, c.telaA, c.quadroL, c.quadroA);
        const std::string fim = ": " + c.recusa + " passa do limite de 8192 pixels de lado.";
        std::ofstream(at("grande.gif"), std::ios::binary) << bytes;
        try {
            w->DoOpenFile(QString::fromStdString(at("grande.gif")));
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "Arquivo GIF " + at("grande.gif") + fim);
        }
        EXPECT_TRUE(treeTexts().isEmpty());
        EXPECT_TRUE(w->GIF.Images.empty());
        try {
            (void)TGIFImage::LoadFromBytes(bytes);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "Arquivo GIF [Clipboard]" + fim);
        }
    }
}

// Each frame's rows are decoded into its own pixels: 16 MiB of pixels read
// under a cap of 24 MiB, which a whole-file read and a copy overrun.
TEST_F(Animador, AGifFrameIsHeldOnceWhileItIsRead)
{
    {
        QImage grande(corvane::kMaxLadoGif, 2048, QImage::Format_Indexed8);
        grande.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        grande.fill(0);
        grande.setPixel(5, 2047, 1);
        corvane::GifImage g;
        g.addFrame(grande);
        g.save(at("grande.gif"));
    }
    TGIFImage img;
    {
        AddressSpaceCap cap(24u << 20);
        if (!cap.active())
            GTEST_SKIP() << "the address space cannot be capped here";
        try {
            img = TGIFImage::LoadFromFile(at("grande.gif"));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    ASSERT_EQ(img.Images.size(), 1u);
    const std::vector<uint8_t> px = img.Pixels(*img.Images[0]);
    ASSERT_EQ(px.size(), size_t(corvane::kMaxLadoGif) * 2048u);
    EXPECT_EQ(px[size_t(2047) * corvane::kMaxLadoGif + 5], 1);
    EXPECT_EQ(px[5], 0);
}

TEST_F(Animador, WindowOnAGif)
{
    w->DoOpenFile(QString::fromStdString(at("anim.gif")));
    w->resize(760, 520);
    w->show();
    ASSERT_TRUE(w->SelecionaObjeto(&w->GIF.Images[0]->ColorMap));
    w->SelecionaObjeto(&w->GIF);
    EXPECT_EQ(w->PageControl->currentIndex(), TfrmAnimador::pgAnimacao);
    QApplication::processEvents();
    const QPixmap shot = w->grab();
    ASSERT_TRUE(shot.save("animador_shot.png"));
    EXPECT_FALSE(w->ImagePreviewAnimate->pixmap().isNull());
}

namespace {

bool allInColourCube(const QImage& img)
{
    const QImage a = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            for (int c : {qRed(p), qGreen(p), qBlue(p)})
                if (c % 51 != 0)
                    return false;
        }
    return true;
}

} // namespace

// Dithering is in effect when on, or when automatic on a display of at most
// 8 bits; a dithered area of one colour between cube colours keeps its mean
// colour (a plain nearest-colour mapping would be off by up to 25 levels) and
// its transparent pixels.
TEST(GifDither, ModesDisplaysAndTheMeanColour)
{
    const struct {
        DitherMode mode;
        int depth;
        bool dithered;
    } cases[] = {{DitherMode::Off, 8, false}, {DitherMode::Off, 32, false},  {DitherMode::On, 32, true},
                 {DitherMode::On, 8, true},   {DitherMode::Auto, 32, false}, {DitherMode::Auto, 24, false},
                 {DitherMode::Auto, 8, true}, {DitherMode::Auto, 4, true}};
    QImage area(64, 64, QImage::Format_ARGB32);
    area.fill(qRgb(100, 140, 230));
    for (int x = 0; x < 64; ++x)
        area.setPixel(x, 0, qRgba(0, 0, 0, 0)); // a transparent first row
    for (const auto& c : cases) {
        EXPECT_EQ(DitherInEffect(c.mode, c.depth), c.dithered) << int(c.mode) << " " << c.depth;
        const QImage out = DitherForDisplay(area, c.mode, c.depth);
        if (!c.dithered) {
            EXPECT_EQ(out, area);
            continue;
        }
        EXPECT_TRUE(allInColourCube(out));
        double sum[3] = {0, 0, 0};
        for (int y = 1; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const QRgb p = out.pixel(x, y);
                EXPECT_EQ(qAlpha(p), 255);
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
            }
        const double n = 63 * 64;
        EXPECT_NEAR(sum[0] / n, 100, 1.0);
        EXPECT_NEAR(sum[1] / n, 140, 1.0);
        EXPECT_NEAR(sum[2] / n, 230, 1.0);
        for (int x = 0; x < 64; ++x)
            EXPECT_EQ(qAlpha(out.pixel(x, 0)), 0);
    }
}

// "&Coloração" dithers the preview; "C&oloração automática" leaves it to the
// display (the test's has more than 8 bits); unticked the frames show as they are.
TEST_F(Animador, DitheringOptionsOfThePreview)
{
    w->DoOpenFile(QString::fromStdString(at("anim.gif")));
    w->SelecionaObjeto(&w->GIF);
    ASSERT_GT(w->depth(), 8);
    const auto preview = [this] { return w->ImagePreviewAnimate->pixmap().toImage(); };
    EXPECT_FALSE(allInColourCube(preview()));
    w->acao("mnuColoracao")->trigger();
    EXPECT_TRUE(w->acao("mnuColoracaoAuto")->isEnabled());
    EXPECT_EQ(w->Coloracao, DitherMode::On);
    EXPECT_TRUE(allInColourCube(preview()));
    w->acao("mnuColoracaoAuto")->trigger();
    EXPECT_EQ(w->Coloracao, DitherMode::Auto);
    EXPECT_FALSE(allInColourCube(preview()));
    w->acao("mnuColoracaoAuto")->trigger();
    EXPECT_TRUE(allInColourCube(preview()));
    w->acao("mnuColoracao")->trigger();
    EXPECT_FALSE(w->acao("mnuColoracaoAuto")->isEnabled());
    EXPECT_EQ(w->Coloracao, DitherMode::Off);
    EXPECT_FALSE(allInColourCube(preview()));
}
