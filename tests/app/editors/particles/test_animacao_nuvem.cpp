// The cloud animation: the rows it draws, the pictures named from the time
// with a decimal point in any number format, counter labels, reuse of
// stored pictures, a cancel that leaves the pictures and no animated file.
#include "NuvemFixture.h"

#include "ComposicaoMapa.h"
#include "DelphiFormat.h"
#include "DialogoTempoAnimacaoML.h"
#include "GifImage.h"
#include "MapProgram.h"
#include "MapaNuvemML.h"
#include "MessageDlg.h"
#include "PlotDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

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

// The progress window: the gauge's steps, each step's text and gauge, and
// a Cancel that asks first (No goes on, Yes stops the animation silently
// before any picture).
TEST_F(AnimacaoNuvem, TheProgressWindow)
{
    const struct {
        int primeiro, ultimo;
        bool novas, gera;
        int passos;
    } casos[] = {{2, 9, true, true, 17}, {2, 9, false, true, 9}, {2, 9, true, false, 9}, {3, -1, true, true, 3}};
    for (const auto& c : casos) {
        TOpcoesAnimacao o;
        o.primeiro = c.primeiro, o.ultimo = c.ultimo, o.novasImagens = c.novas, o.geraAnimacao = c.gera;
        EXPECT_EQ(PassosGaugeAnimacao(o), c.passos) << c.primeiro << ".." << c.ultimo;
    }
    TDialogoTempoAnimacaoML d(nullptr);
    d.inicia(5);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Criando a Animação"));
    const TJanelaAnimacao j = d.janela();
    j.passo(QStringLiteral("Criando imagem GIF do tempo 0."), 2);
    EXPECT_EQ(d.lblStatusAnima->text(), QStringLiteral("Criando imagem GIF do tempo 0."));
    EXPECT_EQ(d.gauAnima->value(), 2);
    EXPECT_EQ(d.gauAnima->maximum(), 5);
    int resposta = mrNo;
    QStringList perguntas;
    corvane::setMessageBoxHook([&](const corvane::MessageRequest& r) {
        perguntas << r.text;
        return resposta;
    });
    d.btnCancelaAnimacao->click();
    EXPECT_FALSE(j.cancelado());
    resposta = mrYes;
    d.btnCancelaAnimacao->click();
    EXPECT_TRUE(j.cancelado());
    EXPECT_EQ(perguntas, QStringList(2, QStringLiteral("Deseja realmente cancelar a animação?")));
    janela.cancelado = j.cancelado;
    a.ultimo = 3;
    anima();
    EXPECT_TRUE(imagens().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(a.arquivoAnimacao));
    d.inicia(5);
    EXPECT_FALSE(j.cancelado()) << "a new animation starts without the cancel";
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
