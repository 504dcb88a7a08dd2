/*
 * Names, labels, exports and joins the GIF pictures of a map animation. The list of frame files is
 * the shared state: each time appends its file first, and both the reuse check and the export then
 * act on the last entry, so a call made before that append fails. Once the loop is over, monta()
 * reads the whole list back from disk, writes the animated file and rewrites it through the block
 * model. The window is reached through function hooks, each tested before use, so the steps also
 * run with none installed.
 */
#include "AnimacaoGIF.h"

#include "DataPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <stdexcept>

#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EsperaModelo.h"
#include "GIFImage.h"
#include "GIFOptimizer.h"
#include "GifImage.h"
#include "OutsideWindow.h"
#include "PlotDocument.h"
#include "TfrmAnimador.h"

namespace {

QString formata(const char* texto, const QString& arg)
{
    return Format(traduz(texto), {arg});
}

} // namespace

TJanelaAnimacao TJanelaAnimacao::padrao()
{
    TJanelaAnimacao j;
    // The installed wait window, read at each call.
    j.passo = [](const QString& mensagem, int incremento) {
        if (const auto espera = EsperaModelo())
            espera->passo(mensagem, incremento);
        // Runs even without a wait window; a click on Cancel is delivered here, before the next
        // cancelado() is asked.
        QCoreApplication::processEvents();
    };
    j.cancelado = [] {
        const auto espera = EsperaModelo();
        return espera && espera->cancelado();
    };
    j.abreAnimador = [](const QString& arquivo) {
        if (!frmAnimador)
            return;
        frmAnimador->DoOpenFile(arquivo);
        // In front of the model window, which shows modally.
        corvane::showOutsideModal(frmAnimador);
    };
    // Without a primary screen the default of 96 pixels per inch stays.
    if (auto* tela = QGuiApplication::primaryScreen())
        j.pixelsPorPolegada = tela->logicalDotsPerInchY();
    return j;
}

void MostraGerenteAnimacao()
{
    if (!frmAnimador)
        return;
    corvane::showOutsideModal(frmAnimador);
}

QString ArquivoQuadroGIF(const QString& pastaGIF, const QString& textoTempo)
{
    // Either separator: the same picture whatever locale wrote the text.
    QString nome = textoTempo.trimmed();
    // Stops at the first separator, so "12.5" and "12,5" both give GIF12_5.GIF; a second one would
    // stay in the name.
    for (QChar& c : nome)
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            c = QLatin1Char('_');
            break;
        }
    return QDir(pastaGIF).filePath(QStringLiteral("GIF") + nome + QStringLiteral(".GIF"));
}

int AlturaQuadroPixels(double alturaCm, double ppi, double resolucao)
{
    // The percentage is rounded before it is used: 25.4 cm at 96 ppi is 960 pixels at 100%, and
    // 50.5% counts as 50%, giving 480.
    const double r = RoundHalfEven(resolucao);
    return static_cast<int>(Round(alturaCm / 2.54 * ppi * r * 0.01));
}

QString TextoRotuloTempo(const TOpcoesAnimacao& o, int k, double t)
{
    if (o.tipoTempo == 2) {
        // One picture stands for pulados + 1 times, so the counter grows by one per picture: with
        // primeiro 3, pulados 1 and valorInicial 1, row 7 is labelled 3.
        const int passo = o.pulados + 1;
        return FormatFloat(QStringLiteral("#0"), (k - o.primeiro) / passo + o.valorInicial);
    }
    // Calendar arithmetic on the wall-clock date, as the user typed it.
    const QDateTime zero(o.dataInicial.date(), o.dataInicial.time(), Qt::UTC);
    // UTC has no daylight-saving jumps, so t seconds always move the label by t. Rounding to the
    // millisecond keeps a product just below a whole number from losing one.
    const QDateTime instante = zero.addMSecs(static_cast<qint64>(std::llround(t * 1000)));
    return TextoDataPrograma(instante, o.tipoTempo != 0);
}

int PassosAguardeAnimacao(const TOpcoesAnimacao& o)
{
    // Skipped times count too, which is why passoQuadro advances by pulados + 1 for a single
    // picture. Times 1 to 10, drawn and joined, give 20.
    const int tempos = o.ultimo - o.primeiro + 1;
    return o.novasImagens && o.geraAnimacao ? 2 * tempos : tempos;
}

TAnimacaoGIF::TAnimacaoGIF(TOpcoesAnimacao opcoes, const QString& pastaResultados, TJanelaAnimacao janela)
    : opcoes_(std::move(opcoes)),
      pastaGIF_(QDir(pastaResultados).filePath(QStringLiteral("GIF"))),
      janela_(std::move(janela))
{
    // mkpath also succeeds when the folder exists, so pictures of an earlier run stay there for
    // reuse.
    if (!QDir().mkpath(pastaGIF_))
        throw std::runtime_error(formata("Não foi possível criar a pasta %s.", pastaGIF_).toStdString());
}

void TAnimacaoGIF::passoQuadro(int, const QString& textoTempo)
{
    // Asked before the time is registered, so a cancelled time leaves no entry in the lists.
    if (janela_.cancelado && janela_.cancelado())
        throw corvane::EAbort();
    if (janela_.passo)
        janela_.passo(formata(textos_animacao::kCriandoImagem, textoTempo), opcoes_.pulados + 1);
    acrescentaQuadro(textoTempo);
}

void TAnimacaoGIF::acrescentaQuadro(const QString& textoTempo)
{
    // Both lists must grow together: monta() takes the text of picture j from the same position.
    quadros_.push_back(ArquivoQuadroGIF(pastaGIF_, textoTempo));
    textos_.push_back(textoTempo);
}

bool TAnimacaoGIF::desenhaMapa() const
{
    if (opcoes_.novasImagens)
        return true;
    // Checked time by time, so a missing picture stops the loop before monta() starts writing the
    // animated file.
    if (quadros_.empty() || !QFileInfo::exists(quadros_.back()))
        throw std::runtime_error(
            formata(textos_animacao::kNaoEncontrado, quadros_.empty() ? QString() : quadros_.back()).toStdString());
    return false;
}

void TAnimacaoGIF::rotuloTempo(corvane::PlotDocument& plot, int k, double t) const
{
    if (!opcoes_.incluiTempo)
        return;
    auto texto = plot.AddText(opcoes_.posX, opcoes_.posY, TextoRotuloTempo(opcoes_, k, t).toStdString());
    texto->Font.Face = opcoes_.fonte.toStdString();
    texto->Font.Size = opcoes_.tamanhoFonte;
}

void TAnimacaoGIF::exportaQuadro(const std::shared_ptr<corvane::PlotDocument>& plot) const
{
    if (quadros_.empty())
        throw std::logic_error("exportaQuadro before passoQuadro");
    // Shapes are numbered from 1; this guard makes the Item(1) fallback below valid.
    if (plot->Count() < 1)
        throw std::runtime_error("O mapa não tem o quadro do mapa base.");
    // The picture's height is the map frame's, not that of a label or a
    // colour scale drawn before it; a plot without one takes its first shape.
    const auto quadro = PrimeiroQuadroMapa(*plot);
    const double altura = quadro ? quadro->Height : plot->Item(1)->Height;
    const int pixels = AlturaQuadroPixels(altura, janela_.pixelsPorPolegada, opcoes_.resolucao);
    // Only the height is fixed; KeepAspect leaves the width to follow from the plot's proportions.
    const QString opcoes = Format(QStringLiteral("Height=%d,ColorDepth=8,KeepAspect=1"), {pixels});
    plot->Export(quadros_.back().toStdString(), false, opcoes.toStdString());
    plot->Close(corvane::kSaveChangesNo, "");
}

void TAnimacaoGIF::monta()
{
    if (!opcoes_.geraAnimacao)
        return;
    const std::string arquivo = opcoes_.arquivoAnimacao.toStdString();
    {
        // Written picture by picture: one picture held at a time.
        TGravadorAnimacaoGIF animacao(arquivo);
        for (size_t j = 0; j < quadros_.size(); ++j) {
            // Cancel is honoured between pictures; the exception leaves before the file is read
            // back or opened.
            if (janela_.cancelado && janela_.cancelado())
                throw corvane::EAbort();
            if (janela_.passo)
                janela_.passo(formata(textos_animacao::kAdicionando, textos_[j]), 1);
            const corvane::GifImage leitor = corvane::GifImage::load(quadros_[j].toStdString());
            if (leitor.frames.empty())
                throw std::runtime_error(formata(textos_animacao::kNaoEncontrado, quadros_[j]).toStdString());
            // Just the first frame of each picture file is used. The first picture is never
            // flagged as accumulated, having none before it to lie on.
            animacao.AdicionaQuadro(leitor.frames.front().image, j > 0 && opcoes_.acumuladas);
        }
        if (janela_.passo)
            janela_.passo(traduz(textos_animacao::kSalvando), 1);
        // The file must be complete before LoadFromFile reads it below, hence the explicit close
        // and the inner scope.
        animacao.Fecha();
    }
    // Read back in the animation manager's block model, which holds each
    // frame as the file stores it: accumulated pictures are merged there,
    // and the file it saves is the one it opens.
    gif::TGIFImage lido = gif::TGIFImage::LoadFromFile(arquivo);
    if (opcoes_.acumuladas)
        gif::Optimize(lido, gif::ooMerge);
    lido.SaveToFile(arquivo);
    // Comes after the second save, so the manager loads the rewritten file.
    if (janela_.abreAnimador)
        janela_.abreAnimador(opcoes_.arquivoAnimacao);
}
