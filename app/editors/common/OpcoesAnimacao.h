// The settings of the animation page as an editor's animation routine reads
// them, taken from the frame once when the routine starts.
#pragma once

#include <QDateTime>
#include <QString>

class TFrameAnimacao;

struct TOpcoesAnimacao {
    int primeiro = 0, ultimo = 0; // rows of the result-time list (cmbTempoInicial, cmbTempoFinal)
    int pulados = 0;              // times skipped between two pictures
    bool novasImagens = true;     // "Não usa arquivos GIF gerados anteriormente"
    bool geraAnimacao = true;     // "Gerar arquivo com animação"
    bool acumuladas = false;      // "Imagens Acumuladas": pictures after the first transparent
    double resolucao = 100;       // picture size, percent of the plot page
    QString arquivoAnimacao;      // the animated GIF
    QString arquivoMapaBase;      // base map of the pictures; empty: the editor's own choice
    bool incluiTempo = false;     // "Inclui informação de tempo"
    double posX = 7, posY = 6;    // label position on the page (cm)
    int tipoTempo = 0;            // 0 date, 1 date and time, 2 picture counter
    QDateTime dataInicial;        // the date of time zero
    double valorInicial = 0;      // the counter's first value
    QString fonte;                // label font face
    double tamanhoFonte = 11;     // label font size (points)
};

TOpcoesAnimacao LeOpcoesAnimacao(const TFrameAnimacao& f);
