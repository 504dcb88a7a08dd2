// The cloud animation: the rows it draws, the pictures named from the time
// with a decimal point in any number format, counter labels, reuse of
// stored pictures, a cancel that leaves the pictures and no animated file.
#include "NuvemFixture.h"

#include "ComposicaoMapa.h"
#include "DelphiFormat.h"
#include "GifImage.h"
#include "MapProgram.h"
#include "MapaNuvemML.h"
#include "MessageDlg.h"
#include "PlotDocument.h"

#include <QDir>
#include <QFileInfo>

namespace drifttest {
namespace {

class AnimacaoNuvem : public NuvemTest {
protected:
    void SetUp() override
    {
        NuvemTest::SetUp();
        auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        s->Connect(true, false);
        DefineSurferDoModulo(std::move(s));
        corvane::setMessageBoxHook([](const corvane::MessageRequest&) { return int(mrNo); });
        o.mapaBase = false;
        c.diretorio = QStringLiteral("ML101");
        a.arquivoAnimacao = rascunho() + QStringLiteral("/nuvem.gif");
        a.resolucao = 20;
        janela.passo = [this](const QString& m, int) { passos << m; };
        janela.cancelado = [this] { return cancelaApos >= 0 && passos.size() >= cancelaApos; };
        janela.abreAnimador = [this](const QString& f) { abertos << f; };
        for (int k = 0; k < 4; ++k) {
            tempos.push_back(k == 1 ? 1800.5 : 3600.0 * k);
            textos << QString::number(tempos.back());
            escreveNuvem(tempos.back(), {{11, 10.0 * k, 0, 1, 60}, {12, 10.0 * k, 10, 1, 60}});
        }
    }
    void TearDown() override
    {
        corvane::setMessageBoxHook({});
        DefineSurferDoModulo(nullptr);
        NuvemTest::TearDown();
    }
    void anima()
    {
        SurferDoModulo().Connect(true, false);
        AnimaNuvem(nullptr, nuvem, o, c, a, tempos, textos, janela);
    }
    QStringList imagens() const
    {
        return QDir(nuvem.resultados + QStringLiteral("/GIF"))
            .entryList({QStringLiteral("*.GIF")}, QDir::Files, QDir::Name);
    }

    std::shared_ptr<corvane::MapApplication> servidor = std::make_shared<corvane::MapApplication>();
    TOpcoesMapaNuvem o;
    TContextoMapaNuvem c;
    TOpcoesAnimacao a;
    TJanelaAnimacao janela;
    std::vector<double> tempos;
    QStringList textos, passos, abertos;
    qsizetype cancelaApos = -1;
};

TEST(LinhasAnimacao, FirstRowThenEveryStepUpToTheLast)
{
    EXPECT_EQ(LinhasAnimacao(2, 9, 1), (std::vector<int>{2, 4, 6, 8}));
    EXPECT_EQ(LinhasAnimacao(0, -1, 0), std::vector<int>{0}) << "no end time: the start frame only";
    EXPECT_EQ(LinhasAnimacao(3, 3, 4), std::vector<int>{3});
}

// Every row drawn and joined: the pictures take the time with a point
// (also under a decimal comma), the animated file loops over four frames.
TEST_F(AnimacaoNuvem, PicturesNamedFromTheTimeAndJoined)
{
    TFormatSettings& usuario = FormatSettings();
    const QChar antes = usuario.DecimalSeparator;
    usuario.DecimalSeparator = QLatin1Char(',');
    a.primeiro = 0;
    a.ultimo = 3;
    anima();
    usuario.DecimalSeparator = antes;
    EXPECT_EQ(imagens(), (QStringList{"GIF0.GIF", "GIF10800.GIF", "GIF1800_5.GIF", "GIF7200.GIF"}));
    const corvane::GifImage gif = corvane::GifImage::load(a.arquivoAnimacao.toStdString());
    EXPECT_EQ(gif.frames.size(), 4u);
    for (const auto& f : gif.frames)
        EXPECT_EQ(f.delayCs, 30);
    EXPECT_EQ(abertos, QStringList{a.arquivoAnimacao});
    EXPECT_EQ(servidor->NumDocs(), 0) << "every frame's plot closed";
}

// A cloud that spreads: every picture has the map size of the first one.
TEST_F(AnimacaoNuvem, EveryPictureHasTheFirstOnesMapSize)
{
    escreveNuvem(tempos[1], {{11, 0, 0, 1, 60}, {12, 40, 30, 1, 60}});
    escreveNuvem(tempos[2], {{11, -50, 0, 1, 60}, {12, 90, 5, 1, 60}});
    a.primeiro = 0;
    a.ultimo = 2;
    a.geraAnimacao = false;
    anima();
    const QStringList nomes = imagens();
    ASSERT_EQ(nomes.size(), 3);
    QList<QSize> tamanhos;
    for (const QString& n : nomes) {
        const corvane::GifImage g =
            corvane::GifImage::load((nuvem.resultados + QStringLiteral("/GIF/") + n).toStdString());
        ASSERT_FALSE(g.frames.empty()) << n.toStdString();
        tamanhos << g.frames.front().image.size();
    }
    EXPECT_EQ(tamanhos[1], tamanhos[0]) << nomes[1].toStdString();
    EXPECT_EQ(tamanhos[2], tamanhos[0]) << nomes[2].toStdString();
}

// Reuse with every picture stored draws no map; a missing one fails with its
// name; a cancel keeps the pictures made and writes no animated file.
TEST_F(AnimacaoNuvem, ReuseAndCancel)
{
    a.primeiro = 0;
    a.ultimo = 3;
    a.pulados = 1;
    a.geraAnimacao = false;
    anima();
    EXPECT_EQ(imagens(), (QStringList{"GIF0.GIF", "GIF7200.GIF"}));
    EXPECT_FALSE(QFileInfo::exists(a.arquivoAnimacao));
    a.novasImagens = false;
    a.geraAnimacao = true;
    QDir(nuvem.resultados).removeRecursively();
    QDir().mkpath(nuvem.resultados + QStringLiteral("/GIF"));
    // Stored pictures only: no cloud file is read, so none is needed.
    EXPECT_THROW(anima(), std::exception) << "GIF0.GIF missing";
    for (const char* nome : {"GIF0.GIF", "GIF7200.GIF"}) {
        corvane::GifImage g;
        QImage img(4, 4, QImage::Format_Indexed8);
        img.setColorTable({qRgb(255, 255, 255)});
        img.fill(0);
        AdicionaQuadroGIF(g, img, false);
        g.save((nuvem.resultados + QStringLiteral("/GIF/") + QLatin1String(nome)).toStdString());
    }
    anima();
    EXPECT_EQ(corvane::GifImage::load(a.arquivoAnimacao.toStdString()).frames.size(), 2u);
    QFile::remove(a.arquivoAnimacao);
    // A cancel during the joining: pictures stay, no animated file.
    cancelaApos = 3;
    passos.clear();
    anima();
    EXPECT_FALSE(QFileInfo::exists(a.arquivoAnimacao));
    EXPECT_EQ(imagens().size(), 2);
}

} // namespace
} // namespace drifttest
