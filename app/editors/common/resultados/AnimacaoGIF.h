// The animation steps of the result maps: one GIF picture per mapped output
// time, exported from its own plot into the results folder's "GIF" folder
// (or reused from an earlier run), then joined into one animated GIF that
// the animation manager opens.
//
// The result-map loop calls, for every mapped time k:
//   passoQuadro(k, text)        at the start of the time;
//   desenhaMapa()               false: the picture is reused, draw nothing;
//   ... the map in a new plot (DesenhaMapaBase with a new document) ...
//   rotuloTempo(plot, k, t)     the time label, before the limits;
//   exportaQuadro(plot)         after the limits;
// and monta() after the loop when an animated file is wanted.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "OpcoesAnimacao.h"

namespace corvane {
class PlotDocument;
}

// What the animation needs of the window: the wait window (already
// configured by the map routine), pending events, the screen's pixels per
// inch and the animation manager. `padrao()` gives the program's own.
struct TJanelaAnimacao {
    std::function<void(const QString& mensagem, int incremento)> passo;
    std::function<bool()> cancelado;
    std::function<void(const QString& arquivo)> abreAnimador;
    double pixelsPorPolegada = 96;
    static TJanelaAnimacao padrao();
};

// "Chama o gerente de animação" (the result pages' animation buttons): the
// program's animation manager shown without waiting for it.
void MostraGerenteAnimacao();

// The frame file of a time: `pastaGIF`/"GIF" + the time text with its
// decimal separator ("." or ",") replaced by "_" + ".GIF", so a locale
// change finds the same pictures.
QString ArquivoQuadroGIF(const QString& pastaGIF, const QString& textoTempo);

// Picture height (pixels) of a map frame `alturaCm` high at `ppi` pixels per
// inch and `resolucao` percent (rounded first), halves to even.
int AlturaQuadroPixels(double alturaCm, double ppi, double resolucao);

// The label of time t (seconds) of row k: the date `dataInicial` + t, the
// date and time, or the picture counter.
QString TextoRotuloTempo(const TOpcoesAnimacao& o, int k, double t);

// Steps of the wait window's gauge for the animation: twice the times when
// new pictures are made and joined, else once.
int PassosAguardeAnimacao(const TOpcoesAnimacao& o);

class TAnimacaoGIF {
public:
    // `pastaResultados`: the model's results folder; its "GIF" folder is
    // made when missing.
    TAnimacaoGIF(TOpcoesAnimacao opcoes, const QString& pastaResultados, TJanelaAnimacao janela);

    const TOpcoesAnimacao& opcoes() const { return opcoes_; }
    const QString& pastaGIF() const { return pastaGIF_; }
    // The frame files so far, in time order.
    const std::vector<QString>& quadros() const { return quadros_; }

    // Start of time k: a pressed Cancel ends the run silently
    // (corvane::EAbort); the wait window advances by the skip + 1; the
    // time's frame file joins the list.
    void passoQuadro(int k, const QString& textoTempo);
    // The time's frame file joins the list (passoQuadro's last step, for a
    // map loop that checks Cancel and advances the wait window itself).
    void acrescentaQuadro(const QString& textoTempo);

    // Whether the map of the time is drawn. Reusing pictures it is not, and
    // a missing picture fails with "O arquivo %s não foi encontrado".
    bool desenhaMapa() const;

    // The time label as a text shape of the plot, when asked for.
    void rotuloTempo(corvane::PlotDocument& plot, int k, double t) const;

    // The picture of the plot into the time's frame file, at the height of
    // the plot's first map frame; the plot is then closed unsaved.
    void exportaQuadro(const std::shared_ptr<corvane::PlotDocument>& plot) const;

    // Joins the frame files into the animated file (transparent and merged
    // with "Imagens Acumuladas") and opens it in the animation manager.
    // Nothing when no animated file is wanted.
    void monta();

private:
    TOpcoesAnimacao opcoes_;
    QString pastaGIF_;
    TJanelaAnimacao janela_;
    std::vector<QString> quadros_, textos_;
};

namespace textos_animacao {
inline constexpr const char* kCriandoImagem = "Criando imagem GIF do tempo %s.";
inline constexpr const char* kAdicionando = "Adicionado ao GIF animado a imagem do tempo %s.";
inline constexpr const char* kSalvando = "Salvando o GIF animado.";
inline constexpr const char* kNaoEncontrado = "O arquivo %s não foi encontrado";
} // namespace textos_animacao
