// The sediment result animation: the frames of the visited rows named from
// their time texts, joined into a looping GIF read back with giflib; reuse of
// stored frames (nothing drawn, or a missing frame named and no animation);
// a cancel at the second frame; "Imagens Acumuladas".
#include "MapasSedFixture.h"

#include <QFile>
#include <QFileInfo>

#include <gif_lib.h>

#include <cstring>

namespace {

using namespace sedtest;

// Builds animations from a table of eleven times and checks the rows read, the frame files and the
// joined GIF. leComGiflib() decodes the finished file into one QuadroLido per frame, whose
// defaults stay in place when a frame lacks the matching block. The fixture replaces the times of
// the map tests and hooks the progress window, so a test can count messages, cancel part way and
// see which file was opened. Frame files stay in the results folder between calls of gera() within
// one test, which the reuse checks depend on.
struct QuadroLido {
    int atraso = -1;
    bool transparente = false;
    int laco = 0;        // "NETSCAPE2.0" blocks before the frame
    int repeticoes = -1; // their loop count (0: for ever)
};

// Gives an empty list when the file cannot be opened, so a missing animation shows up as a wrong
// frame count.
std::vector<QuadroLido> leComGiflib(const QString& arquivo)
{
    int erro = 0;
    GifFileType* gif = DGifOpenFileName(arquivo.toLocal8Bit().constData(), &erro);
    if (!gif)
        return {};
    EXPECT_EQ(DGifSlurp(gif), GIF_OK);
    std::vector<QuadroLido> quadros;
    for (int k = 0; k < gif->ImageCount; ++k) {
        const SavedImage& im = gif->SavedImages[k];
        QuadroLido q;
        // giflib attaches the extension blocks read before an image to that image, so the loop
        // block is looked for frame by frame.
        for (int b = 0; b < im.ExtensionBlockCount; ++b) {
            const ExtensionBlock& e = im.ExtensionBlocks[b];
            // The length is tested first: the bytes are not a terminated string, and memcmp would
            // read past a shorter block.
            if (e.Function == APPLICATION_EXT_FUNC_CODE && e.ByteCount == 11 &&
                std::memcmp(e.Bytes, "NETSCAPE2.0", 11) == 0) {
                ++q.laco;
                // The loop count is in the following sub-block: a marker byte, then the count with
                // its low byte first. Bytes 1, 44, 1 would give 44 + 256 = 300; 1, 0, 0 give 0.
                if (b + 1 < im.ExtensionBlockCount && im.ExtensionBlocks[b + 1].ByteCount >= 3) {
                    const auto* d = im.ExtensionBlocks[b + 1].Bytes;
                    q.repeticoes = d[1] | (d[2] << 8);
                }
            }
        }
        GraphicsControlBlock gcb;
        // Fails for a frame without a graphic control block, leaving the delay at -1 and the frame
        // not transparent.
        if (DGifSavedExtensionToGCB(gif, k, &gcb) == GIF_OK) {
            q.atraso = gcb.DelayTime;
            q.transparente = gcb.TransparentColor != NO_TRANSPARENT_COLOR;
        }
        quadros.push_back(q);
    }
    // Frees the images as well; `quadros` holds plain copies and stays valid.
    DGifCloseFile(gif, &erro);
    return quadros;
}

class AnimacaoMapasSed : public MapasSedTeste {
protected:
    void SetUp() override
    {
        MapasSedTeste::SetUp();
        // The base class has filled in three times; both lists are emptied together to keep them
        // parallel.
        c.tempos.clear();
        c.textos.clear();
        // Times 0.5, 100.5 up to 1000.5. The fraction makes the frame names show how the point is
        // replaced: "500.5" becomes GIF500_5.GIF.
        for (int k = 0; k <= 10; ++k) {
            c.tempos.push_back(100.0 * k + 0.5);
            c.textos << QStringLiteral("%1.5").arg(100 * k);
        }
        // Every row gets a field that varies over the mesh, because a uniform one would stop the
        // map.
        resultados[-1] = porFormula(1, [](int, int n) { return 0.01 * n; });
        TOpcoesAnimacao& a = o.animacao;
        a.primeiro = 0;
        a.ultimo = 10;
        // Skipping four rows means a step of five: from 0 to 10 the rows visited are 0, 5 and 10.
        a.pulados = 4;
        a.resolucao = 10;
        a.arquivoAnimacao = pasta.filePath(QStringLiteral("sed.gif"));
        c.janelaAnimacao.passo = [this](const QString& m, int) { passos << m; };
        // Stays false while the limit is -1. Otherwise it turns true once that many progress
        // messages have arrived.
        c.janelaAnimacao.cancelado = [this] { return cancelaApos >= 0 && passos.size() >= cancelaApos; };
        c.janelaAnimacao.abreAnimador = [this](const QString& f) { abertos << f; };
    }
    QString quadro(const char* nome) const { return QDir(c.pastaResultados).filePath(QStringLiteral("GIF/") + nome); }

    QStringList passos, abertos;
    qsizetype cancelaApos = -1;
};

TEST_F(AnimacaoMapasSed, FramesOfTheVisitedRowsJoined)
{
    gera(true);
    EXPECT_EQ(lidos, (std::vector<int>{0, 5, 10}));
    for (const char* f : {"GIF0_5.GIF", "GIF500_5.GIF", "GIF1000_5.GIF"})
        EXPECT_TRUE(QFileInfo::exists(quadro(f))) << f;
    EXPECT_TRUE(perguntas.isEmpty()) << "no question for the times of an animation";
    const auto q = leComGiflib(o.animacao.arquivoAnimacao);
    ASSERT_EQ(q.size(), 3u);
    // The loop block belongs to the whole animation and must appear once, ahead of the first
    // frame.
    EXPECT_EQ(q[0].laco, 1);
    EXPECT_EQ(q[0].repeticoes, 0) << "loops for ever";
    for (const QuadroLido& k : q) {
        // GIF delays are in hundredths of a second, so 30 is 0.3 s per frame.
        EXPECT_EQ(k.atraso, 30);
        EXPECT_FALSE(k.transparente);
    }
    EXPECT_EQ(abertos, QStringList{o.animacao.arquivoAnimacao});
    EXPECT_EQ(passos.value(0), QStringLiteral("Criando imagem GIF do tempo 0.5."));
    EXPECT_FALSE(servidor->Visible()) << "an animation leaves the map program hidden";

    // Reusing the frames: none is drawn (a uniform field would stop a map),
    // the animation is joined again.
    QFile::remove(o.animacao.arquivoAnimacao);
    o.animacao.novasImagens = false;
    resultados[-1] = porFormula(1, [](int, int) { return 0.0; });
    gera(true);
    // The old animation was deleted before this run, so three frames prove that it was joined
    // anew.
    EXPECT_EQ(leComGiflib(o.animacao.arquivoAnimacao).size(), 3u);

    // The second frame missing: named, and no animation written.
    QFile::remove(o.animacao.arquivoAnimacao);
    QFile::remove(quadro("GIF500_5.GIF"));
    // `novasImagens` is still false, so the deleted frame is not redrawn and the join has to stop
    // at it.
    try {
        gera(true);
        ADD_FAILURE() << "a missing frame stops the animation";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("O arquivo %1 não foi encontrado").arg(quadro("GIF500_5.GIF")));
    }
    EXPECT_FALSE(QFileInfo::exists(o.animacao.arquivoAnimacao));
}

TEST_F(AnimacaoMapasSed, CancelAtTheSecondFrameWritesNoAnimation)
{
    // The first message already satisfies the cancel, yet the first frame is completed: the
    // request takes effect when the second row is reached, before it is read.
    cancelaApos = 1;
    gera(true);
    EXPECT_EQ(lidos, std::vector<int>{0});
    EXPECT_TRUE(QFileInfo::exists(quadro("GIF0_5.GIF")));
    EXPECT_FALSE(QFileInfo::exists(quadro("GIF500_5.GIF")));
    EXPECT_FALSE(QFileInfo::exists(o.animacao.arquivoAnimacao));
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(AnimacaoMapasSed, AccumulatedFramesAfterTheFirstAreTransparent)
{
    o.animacao.acumuladas = true;
    // Three different pictures, so the merge keeps three frames.
    resultados[5] = porFormula(1, [](int, int n) { return 0.01 * (14 - n); });
    // Row 0 rises from the first node to the last, row 5 falls, and this one repeats 0 to 0.04
    // along each line of five nodes.
    resultados[10] = porFormula(1, [](int, int n) { return 0.01 * (n % 5); });
    gera(true);
    const auto q = leComGiflib(o.animacao.arquivoAnimacao);
    ASSERT_EQ(q.size(), 3u);
    // The first frame has nothing beneath it to show through; the later ones are laid over what is
    // already there.
    EXPECT_FALSE(q[0].transparente);
    EXPECT_TRUE(q[1].transparente);
    EXPECT_TRUE(q[2].transparente);
}

} // namespace
