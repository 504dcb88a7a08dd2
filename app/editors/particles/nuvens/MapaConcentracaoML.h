// The concentration map of one stored time in the map program: base map,
// mesh and the isolines of the set of clouds or of each source's cloud,
// with the accept checks of its dialog.
#pragma once

#include "AnimacaoGIF.h"
#include "ComposicaoMapa.h"
#include "DialogoSurferConcML.h"
#include "NuvemML.h"

#include <QString>
#include <QStringList>

#include <functional>

struct TContextoMapaConcentracao {
    QString pastaResultados, pastaRascunho, mapaBaseMalha;
    double diferencaRN = 0;
    double minXMalha = 0, maxXMalha = 0, minYMalha = 0, maxYMalha = 0;
    bool concPorFonte = false; // MTLCONCPORFONTE is "1"
    TListaFontes fontes;       // the origins (number text, id)
    QStringList numerosFontes; // the sources of the dialog's list after "Todas"
    std::function<void(const TOpcoesFrameMalha&, double diferencaRN)> escreveMalha;
};

// The accept checks in order; raises the failing one's text; false when the
// accept ends silently (No to an overwrite, a missing level file after its box).
bool VerificaMapaConcentracao(const TOpcoesMapaConcentracao& o, const TContextoMapaConcentracao& c,
                              const std::function<bool(const QString&)>& pergunta,
                              const std::function<void(const QString&)>& erro);

// The map of time `tempo` (`textoTempo` as the list shows it).
void DesenhaConcentracao(QWidget* janela, const TOpcoesMapaConcentracao& o, const TContextoMapaConcentracao& c,
                         double tempo, const QString& textoTempo);

// The animation of the rows `a` chooses: the frames of the cloud animation's
// rules (their pictures named as the cloud's, so frames of one time replace
// each other), joined into the animated GIF.
void AnimaConcentracao(QWidget* janela, const TOpcoesMapaConcentracao& o, const TContextoMapaConcentracao& c,
                       const TOpcoesAnimacao& a, const std::vector<double>& tempos, const QStringList& textos,
                       const TJanelaAnimacao& janelaAnimacao);

// The row of the first time without a point at or above the threshold
// (`limites` in the rows' order), -1 when there is none.
int PrimeiroSemConcentracao(const std::vector<bool>& comPontos);
