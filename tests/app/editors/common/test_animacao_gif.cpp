// The animation pictures and the animated GIF: frame file names in either
// locale, picture height at a screen resolution, the time labels, a whole
// run of three maps with accumulated pictures read back with giflib (one
// looping block, delays, transparency), reuse of stored pictures, a
// missing one, cancel, and no animated file when none is asked for.
#include "AnimacaoGIF.h"

#include "BlnFile.h"
#include "ComposicaoMapa.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "GifImage.h"
#include "MapViewer.h"
#include "PlotDocument.h"
#include "TAppSurfer.h"
#include "TfrmAnimador.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace corvane;

namespace {

// What giflib reads of an animated file, frame by frame.
struct QuadroLido {
    // Stays -1 when the frame has no graphics control block, so a missing delay can't pass for a
    // real one.
    int atraso = -1;
    bool transparente = false;
    int laco = 0; // "NETSCAPE2.0" blocks before the frame
    int altura = 0;
};

// Reads the whole file into memory with giflib and copies out what the tests compare. When the
// file can't be opened it records a failure and returns an empty list, so the caller's check on
// the number of frames fails instead of a null pointer being used.
std::vector<QuadroLido> leComGiflib(const QString& arquivo)
{
    int erro = 0;
    GifFileType* gif = DGifOpenFileName(arquivo.toLocal8Bit().constData(), &erro);
    EXPECT_NE(gif, nullptr) << arquivo.toStdString();
    if (!gif)
        return {};
    // EXPECT, not ASSERT: a fatal assertion needs a function returning void, and the file must
    // still be closed below.
    EXPECT_EQ(DGifSlurp(gif), GIF_OK);
    std::vector<QuadroLido> quadros;
    for (int k = 0; k < gif->ImageCount; ++k) {
        const SavedImage& im = gif->SavedImages[k];
        QuadroLido q;
        q.altura = im.ImageDesc.Height;
        for (int b = 0; b < im.ExtensionBlockCount; ++b) {
            const ExtensionBlock& e = im.ExtensionBlocks[b];
            // The length is tested first, so memcmp compares exactly the 11 bytes of the block.
            // The loop count follows in a continuation block with another function code and is not
            // counted as a second one.
            if (e.Function == APPLICATION_EXT_FUNC_CODE && e.ByteCount == 11 &&
                std::memcmp(e.Bytes, "NETSCAPE2.0", 11) == 0)
                ++q.laco;
        }
        // Filled only when the call gives GIF_OK; otherwise the frame keeps its -1 and false.
        // DelayTime is in hundredths of a second.
        GraphicsControlBlock gcb;
        if (DGifSavedExtensionToGCB(gif, k, &gcb) == GIF_OK) {
            q.atraso = gcb.DelayTime;
            q.transparente = gcb.TransparentColor != NO_TRANSPARENT_COLOR;
        }
        quadros.push_back(q);
    }
    // Closing frees the saved images, so everything needed was copied into `quadros` before.
    DGifCloseFile(gif, &erro);
    return quadros;
}

class Animacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory hands out this same object, so the module's TAppSurfer and the test work on
        // one map program and TearDown can find its viewer.
        servidor = std::make_shared<MapApplication>();
        auto s = std::make_unique<TAppSurfer>(MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        s->Connect(true, false);
        DefineSurferDoModulo(std::move(s));
        // These callbacks write to the fixture, where the tests read the messages, the sum of the
        // steps and the file opened. `cancela` is read at each call, so a test can cancel halfway
        // through a run.
        janela.passo = [this](const QString& m, int n) {
            mensagens << m;
            passos += n;
        };
        janela.cancelado = [this] { return cancela; };
        janela.abreAnimador = [this](const QString& f) { aberto = f; };
        // A fixed resolution keeps the picture height the same on every screen: 15 cm / 2.54 x 96
        // gives 567 pixels.
        janela.pixelsPorPolegada = 96;
        opcoes.arquivoAnimacao = pasta.filePath("filme.gif");
    }
    void TearDown() override
    {
        // The viewer a visible map program opens lives as long as the program.
        delete MapViewer::forApplication(servidor);
        // The factory holds a pointer to this fixture, so the program must not stay in the module
        // after the test ends.
        DefineSurferDoModulo(nullptr);
    }

    // A plot of the map program with one map frame `altura` cm high and a
    // shape that differs from time to time.
    std::shared_ptr<PlotDocument> mapa(double altura, int k)
    {
        BlnPolyline contorno;
        // Closed by repeating the first point. The third corner moves 10 units left at each time,
        // (100, 100) for k = 0 and (80, 100) for k = 2, so no two pictures of a run are equal.
        contorno.points = {{0, 0}, {100, 0}, {100 - 10.0 * k, 100}, {0, 100}, {0, 0}};
        const std::string bln = pasta.filePath(QStringLiteral("c%1.bln").arg(k)).toStdString();
        writeBlnFile(bln, {contorno});
        auto plot = std::static_pointer_cast<PlotDocument>(SurferDoModulo().AddDocumentX(int(DocumentType::Plot)));
        auto quadro = plot->AddBaseMap(bln);
        quadro->SetLimits(0, 100, 0, 100);
        // Map units per centimetre: 100 units over 15 cm is about 6.67, which makes the frame 15
        // cm high and wide.
        quadro->SetScale(100 / altura, 100 / altura);
        return plot;
    }
    // The map loop over three times, drawing and exporting when asked.
    int percorre(TAnimacaoGIF& a, const QStringList& textos)
    {
        int desenhados = 0;
        for (int k = 0; k < textos.size(); ++k) {
            // Called for every time, drawn or not, because it also puts the frame file in the
            // list. Only then does desenhaMapa tell whether the map has to be made.
            a.passoQuadro(k, textos[k]);
            if (!a.desenhaMapa())
                continue;
            ++desenhados;
            auto plot = mapa(15, k);
            a.rotuloTempo(*plot, k, textos[k].toDouble());
            a.exportaQuadro(plot);
        }
        return desenhados;
    }

    QTemporaryDir pasta;
    std::shared_ptr<MapApplication> servidor;
    TJanelaAnimacao janela;
    TOpcoesAnimacao opcoes;
    QStringList mensagens;
    int passos = 0;
    bool cancela = false;
    QString aberto;
};

} // namespace

TEST(AnimacaoNomes, FrameFilesInEitherLocale)
{
    const QString gif = QStringLiteral("/r/GIF");
    EXPECT_EQ(ArquivoQuadroGIF(gif, "0"), "/r/GIF/GIF0.GIF");
    EXPECT_EQ(ArquivoQuadroGIF(gif, "1800"), "/r/GIF/GIF1800.GIF");
    EXPECT_EQ(ArquivoQuadroGIF(gif, "3600"), "/r/GIF/GIF3600.GIF");
    // The decimal separator becomes an underscore, which leaves the extension's dot as the only
    // one in the name.
    EXPECT_EQ(ArquivoQuadroGIF(gif, "3600.5"), "/r/GIF/GIF3600_5.GIF");
    // The time list's text under pt_BR.
    TFormatSettings ptBR = formatSettingsOf(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Makes sure the text really has a comma; without it the next line would repeat the case of
    // the dot.
    ASSERT_EQ(FloatToStr(3600.5, ptBR), "3600,5");
    EXPECT_EQ(ArquivoQuadroGIF(gif, FloatToStr(3600.5, ptBR)), "/r/GIF/GIF3600_5.GIF");
}

TEST(AnimacaoNomes, PictureHeightAndLabels)
{
    // 15 cm / 2.54 x 96 = 566.9, rounded to 567.
    EXPECT_EQ(AlturaQuadroPixels(15, 96, 100), 567);
    // 50.4 % counts as 50 %, which gives 283.5 less a little and so 283; unrounded it would be
    // 286.
    EXPECT_EQ(AlturaQuadroPixels(15, 96, 50.4), 283); // the percentage rounded first
    EXPECT_EQ(AlturaQuadroPixels(2.54, 120, 1200), 1440);

    TOpcoesAnimacao o;
    o.tipoTempo = 2;
    o.primeiro = 4;
    o.pulados = 2;
    o.valorInicial = 10;
    // The label counts the pictures shown, not the times: with two times skipped between pictures
    // it grows by one every three, so time 7 gives 10 + (7 - 4) / 3 = 11. The seconds play no
    // part.
    EXPECT_EQ(TextoRotuloTempo(o, 4, 0), "10");
    EXPECT_EQ(TextoRotuloTempo(o, 7, 0), "11");
    EXPECT_EQ(TextoRotuloTempo(o, 10, 0), "12");

    o.dataInicial = QDateTime(QDate(2020, 2, 28), QTime(18, 0));
    // Both formats are global to the program, so they are kept here and put back below. The checks
    // between are EXPECT, which never leave the test before that.
    const TFormatSettings salvo = FormatSettings(), salvoPrograma = FormatoPrograma();
    const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
    FormatSettings() = formatSettingsOf(ptBR);
    rebuildFormatoPrograma(ptBR);
    o.tipoTempo = 0;
    // One day and a quarter after 18:00 on 28 February is midnight of 1 March, since 2020 has a 29
    // February.
    EXPECT_EQ(TextoRotuloTempo(o, 0, 86400 * 1.25), "01/03/2020");
    o.tipoTempo = 1;
    EXPECT_EQ(TextoRotuloTempo(o, 0, 86400 * 1.25), "01/03/2020 00:00");
    FormatSettings() = salvo;
    FormatoPrograma() = salvoPrograma;

    TOpcoesAnimacao g;
    g.primeiro = 2;
    g.ultimo = 6;
    // Times 2 to 6, both included, are five pictures: two steps each when they are drawn and
    // added, one when stored ones are only added.
    EXPECT_EQ(PassosAguardeAnimacao(g), 10);
    g.novasImagens = false;
    EXPECT_EQ(PassosAguardeAnimacao(g), 5);
}

TEST_F(Animacao, AccumulatedPicturesReadBackWithGiflib)
{
    opcoes.acumuladas = true;
    opcoes.incluiTempo = true;
    opcoes.tipoTempo = 2;
    opcoes.fonte = "DejaVu Sans";
    opcoes.tamanhoFonte = 14;
    TAnimacaoGIF a(opcoes, pasta.path(), janela);
    // The constructor makes the folder, before any picture is exported.
    EXPECT_TRUE(QDir(pasta.filePath("GIF")).exists());
    EXPECT_EQ(percorre(a, {"0", "1800", "3600"}), 3);
    EXPECT_EQ(a.quadros(), (std::vector<QString>{pasta.filePath("GIF/GIF0.GIF"), pasta.filePath("GIF/GIF1800.GIF"),
                                                 pasta.filePath("GIF/GIF3600.GIF")}));
    // Each plot is closed once its picture is out, 567 pixels high.
    EXPECT_EQ(SurferDoModulo().GetNumDocs(), 0);
    for (const QString& f : a.quadros())
        EXPECT_EQ(GifImage::load(f.toStdString()).frames.at(0).image.height(), 567) << f.toStdString();

    a.monta();
    const auto lidos = leComGiflib(opcoes.arquivoAnimacao);
    ASSERT_EQ(lidos.size(), 3u);
    // The looping block belongs to the file as a whole, so it stands once, ahead of the first
    // frame.
    EXPECT_EQ(lidos[0].laco, 1);
    EXPECT_EQ(lidos[1].laco + lidos[2].laco, 0);
    for (const auto& q : lidos)
        EXPECT_EQ(q.atraso, 30);
    // The first picture is opaque and the later ones are transparent, so that what was drawn
    // before shows through them.
    EXPECT_FALSE(lidos[0].transparente);
    EXPECT_TRUE(lidos[1].transparente);
    EXPECT_TRUE(lidos[2].transparente);
    EXPECT_EQ(aberto, opcoes.arquivoAnimacao);
    EXPECT_EQ(mensagens,
              (QStringList{"Criando imagem GIF do tempo 0.", "Criando imagem GIF do tempo 1800.",
                           "Criando imagem GIF do tempo 3600.", "Adicionado ao GIF animado a imagem do tempo 0.",
                           "Adicionado ao GIF animado a imagem do tempo 1800.",
                           "Adicionado ao GIF animado a imagem do tempo 3600.", "Salvando o GIF animado."}));
    // One step for each picture drawn, one for each picture added and one for saving, in line with
    // the seven messages.
    EXPECT_EQ(passos, 3 + 3 + 1);
}

TEST_F(Animacao, TimeLabelOnThePlot)
{
    opcoes.incluiTempo = true;
    opcoes.tipoTempo = 2;
    opcoes.pulados = 2;
    opcoes.valorInicial = 10;
    opcoes.posX = 7;
    opcoes.posY = 6;
    opcoes.fonte = "Arial";
    opcoes.tamanhoFonte = 11;
    TAnimacaoGIF a(opcoes, pasta.path(), janela);
    auto plot = mapa(15, 0);
    a.rotuloTempo(*plot, 3, 10800);
    // The base map and the label. Item counts from 1, and the type is checked before the cast
    // below, which checks nothing itself.
    ASSERT_EQ(plot->Count(), 2);
    ASSERT_EQ(plot->Item(2)->Type(), ShapeType::Text);
    const auto& t = static_cast<const TextShape&>(*plot->Item(2));
    EXPECT_EQ(t.Text, "11");
    EXPECT_EQ(t.x, 7);
    EXPECT_EQ(t.y, 6);
    EXPECT_EQ(t.Font.Face, "Arial");
    EXPECT_EQ(t.Font.Size, 11);
    // Labelling reports no progress; the wait steps come from the other calls of the loop.
    EXPECT_EQ(passos, 0);

    opcoes.incluiTempo = false;
    TAnimacaoGIF sem(opcoes, pasta.path(), janela);
    sem.rotuloTempo(*plot, 3, 10800);
    EXPECT_EQ(plot->Count(), 2);
}

TEST_F(Animacao, ReuseDrawsNothingAndAMissingPictureStops)
{
    {
        // This first run only leaves the three pictures on disk for the objects below to find.
        TAnimacaoGIF nova(opcoes, pasta.path(), janela);
        percorre(nova, {"0", "1800", "3600"});
    }
    opcoes.novasImagens = false;
    TAnimacaoGIF reusa(opcoes, pasta.path(), janela);
    // No map is drawn, yet the frame list is filled, which is all that monta needs.
    EXPECT_EQ(percorre(reusa, {"0", "1800", "3600"}), 0);
    reusa.monta();
    EXPECT_EQ(leComGiflib(opcoes.arquivoAnimacao).size(), 3u);

    QFile::remove(pasta.filePath("GIF/GIF1800.GIF"));
    TAnimacaoGIF falta(opcoes, pasta.path(), janela);
    try {
        percorre(falta, {"0", "1800", "3600"});
        // FAIL returns from the test and throws nothing, so the handler below can't swallow it.
        FAIL() << "a missing picture went unnoticed";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "O arquivo " + pasta.filePath("GIF/GIF1800.GIF") + " não foi encontrado");
    }
    // The frame is listed before its file is looked for: the time 0 and the missing 1800 are
    // there, 3600 was never reached.
    EXPECT_EQ(falta.quadros().size(), 2u);

    // A loop that does its own wait steps only appends the frame file.
    const int antes = passos;
    TAnimacaoGIF so(opcoes, pasta.path(), janela);
    // No such picture exists and reuse is on, but this call doesn't look for the file.
    so.acrescentaQuadro("3600,5");
    EXPECT_EQ(so.quadros(), std::vector<QString>{pasta.filePath("GIF/GIF3600_5.GIF")});
    EXPECT_EQ(passos, antes);
}

TEST_F(Animacao, CancelAndNoAnimatedFile)
{
    opcoes.geraAnimacao = false;
    TAnimacaoGIF a(opcoes, pasta.path(), janela);
    // The pictures are still written; only the joined file and its opening are left out.
    percorre(a, {"0", "1800"});
    a.monta();
    EXPECT_FALSE(QFile::exists(opcoes.arquivoAnimacao));
    EXPECT_TRUE(aberto.isEmpty());
    EXPECT_TRUE(QFile::exists(pasta.filePath("GIF/GIF1800.GIF")));

    cancela = true;
    EXPECT_THROW(a.passoQuadro(2, "3600"), EAbort);
    // monta must have a file to make here, or it would have nothing to cancel.
    opcoes.geraAnimacao = true;
    TAnimacaoGIF b(opcoes, pasta.path(), janela);
    // Cleared so that the picture gets drawn, then set again, so that the cancel is met inside
    // monta.
    cancela = false;
    percorre(b, {"0"});
    cancela = true;
    EXPECT_THROW(b.monta(), EAbort);
    EXPECT_FALSE(QFile::exists(opcoes.arquivoAnimacao));
}

TEST_F(Animacao, TheProgramsManagerOpensTheFile)
{
    TAnimacaoGIF a(opcoes, pasta.path(), janela);
    percorre(a, {"0", "1800"});
    TfrmAnimador gerente;
    frmAnimador = &gerente;
    // Goes through the fixture's own abreAnimador, which only notes the name, so the manager stays
    // hidden. The default window's callback, called next, is the one that shows it.
    a.monta();
    EXPECT_FALSE(gerente.isVisible());
    TJanelaAnimacao::padrao().abreAnimador(opcoes.arquivoAnimacao);
    EXPECT_TRUE(gerente.isVisible());
    EXPECT_EQ(gerente.Filename, opcoes.arquivoAnimacao);
    EXPECT_EQ(gerente.GIF.Images.size(), 2u);
    gerente.hide();
    MostraGerenteAnimacao();
    EXPECT_TRUE(gerente.isVisible());
    // The manager lives on this test's stack, so the global pointer must be cleared before it is
    // destroyed.
    frmAnimador = nullptr;
}
