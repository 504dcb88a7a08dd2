// The cloud animation: the rows it draws, the pictures named from the time
// with a decimal point in any number format, counter labels, reuse of
// stored pictures, a cancel that leaves the pictures and no animated file.
#include "NuvemFixture.h"

#include "ComposicaoMapa.h"
#include "DataPrograma.h"
#include "DelphiFormat.h"
#include "DialogoSurferNuvemML.h"
#include "DialogoTempoAnimacaoML.h"
#include "GifImage.h"
#include "MapProgram.h"
#include "MapaNuvemML.h"
#include "MessageDlg.h"
#include "PlainChoices.h"
#include "PlotDocument.h"
#include "ResultDataSource.h"
#include "TFrameAnimacao.h"
#include "TfrmDriftan.h"

#include <QCheckBox>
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
        QImage img(4, 4, QImage::Format_Indexed8);
        img.setColorTable({qRgb(255, 255, 255)});
        img.fill(0);
        TGravadorAnimacaoGIF g((nuvem.resultados + QStringLiteral("/GIF/") + QLatin1String(nome)).toStdString());
        g.AdicionaQuadro(img, false);
        g.Fecha();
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

// The animation through the window, from the list's first time (0 s, before
// the release at 600 s) without the base map: that frame is a map like the
// others, the labels start at the date the list shows (the hydrodynamic
// model's start), and a date label without a start date is refused.
class AnimacaoJanela : public NuvemTest {
protected:
    void SetUp() override
    {
        NuvemTest::SetUp();
        auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        DefineSurferDoModulo(std::move(s));
        corvane::setMessageBoxHook([](const corvane::MessageRequest&) { return int(mrNo); });
        exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLCALCULACONCENTRACAO='0'"));
        escreveNuvem(0, {});
        escreveNuvem(600, {{11, 10, 0, 1, 60}, {12, 20, 10, 1, 60}});
        escreveNuvem(1200, {{11, 30, 5, 1, 60}, {12, 60, 20, 1, 60}});
    }
    void TearDown() override
    {
        corvane::setMessageBoxHook({});
        DefineSurferDoModulo(nullptr);
        NuvemTest::TearDown();
    }
    QSize tamanho(const QString& nome) const
    {
        const corvane::GifImage g =
            corvane::GifImage::load((nuvem.resultados + QStringLiteral("/GIF/") + nome).toStdString());
        return g.frames.empty() ? QSize() : g.frames.front().image.size();
    }
    std::shared_ptr<corvane::MapApplication> servidor = std::make_shared<corvane::MapApplication>();
};

TEST_F(AnimacaoJanela, AFrameBeforeTheReleaseIsAMapAndTheLabelsStartAtTheModelsDate)
{
    TfrmDriftan& w = abre();
    ASSERT_EQ(w.fonteNuvem->RecordCount(), 3);
    w.janelaAnimacao = [] { return TJanelaAnimacao{}; };
    const QDateTime inicio(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    QDateTime dataRotulos;
    QString mostrada;
    std::function<void(TFrameAnimacao&)> mexe;
    w.executaDialogoSurferNuvem = [&](TDialogoSurferNuvemML& d) {
        d.chkMapaBase->setChecked(false);
        d.chkNuvem->setChecked(true);
        TFrameAnimacao& f = *d.fraAnima;
        f.cmbTempoInicial->setCurrentIndex(0);
        f.cmbTempoFinal->setCurrentIndex(2);
        f.txtArqAnimacao->setText(rascunho() + QStringLiteral("/nuvem.gif"));
        f.chkIncluiAnimacaoTempo->setChecked(true);
        f.chkIncluiAnimacaoTempoClick();
        f.chkTipoSaidaTempo->setItemIndex(TFrameAnimacao::kTipoDataHora);
        f.chkTipoSaidaTempoClick();
        mostrada = f.txtDataInicial->textoDigitado();
        if (mexe)
            mexe(f);
        dataRotulos = LeOpcoesAnimacao(f).dataInicial;
        return d.aoAceitar();
    };
    w.btnAnimacaoClick();
    EXPECT_EQ(mostrada, TextoDataPrograma(inicio, true));
    EXPECT_EQ(dataRotulos, inicio);
    const QStringList nomes{"GIF0.GIF", "GIF1200.GIF", "GIF600.GIF"};
    EXPECT_EQ(QDir(nuvem.resultados + QStringLiteral("/GIF")).entryList({QStringLiteral("*.GIF")}, QDir::Files), nomes);
    const QSize primeiro = tamanho(nomes[0]);
    EXPECT_GT(primeiro.height(), 100) << "a map frame, not the label alone";
    EXPECT_EQ(tamanho(nomes[1]), primeiro);
    EXPECT_EQ(tamanho(nomes[2]), primeiro);
    EXPECT_EQ(corvane::GifImage::load((rascunho() + QStringLiteral("/nuvem.gif")).toStdString()).frames.size(), 3u);

    // Without labels the frame before the release is a map all the same.
    QFile::remove(rascunho() + QStringLiteral("/nuvem.gif"));
    mexe = [](TFrameAnimacao& f) { f.chkIncluiAnimacaoTempo->setChecked(false); };
    EXPECT_NO_THROW(w.btnAnimacaoClick());
    EXPECT_GT(tamanho(nomes[0]).height(), 100);
    EXPECT_EQ(tamanho(nomes[1]), tamanho(nomes[0]));

    // An emptied start date is refused for date labels; the next opening
    // fills the empty box with the model's date again.
    mexe = [](TFrameAnimacao& f) { f.txtDataInicial->setDateTime(QDateTime()); };
    QFile::remove(rascunho() + QStringLiteral("/nuvem.gif"));
    try {
        w.btnAnimacaoClick();
        ADD_FAILURE() << "an empty start date was taken";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QString::fromUtf8("A data de início da informação de tempo deve ser preenchida."));
    }
    // A date the user types stays at the next opening.
    const QDateTime outra(QDate(2021, 2, 15), QTime(8, 30), Qt::UTC);
    mexe = [&](TFrameAnimacao& f) { f.txtDataInicial->setDateTime(outra); };
    QFile::remove(rascunho() + QStringLiteral("/nuvem.gif"));
    w.btnAnimacaoClick();
    EXPECT_EQ(mostrada, TextoDataPrograma(inicio, true));
    EXPECT_EQ(dataRotulos, outra);
    mexe = {};
    QFile::remove(rascunho() + QStringLiteral("/nuvem.gif"));
    w.btnAnimacaoClick();
    EXPECT_EQ(mostrada, TextoDataPrograma(outra, true));
    EXPECT_EQ(dataRotulos, outra);
}

} // namespace
} // namespace drifttest
