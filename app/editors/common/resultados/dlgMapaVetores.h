// "Saída de séries temporais de vetores pelo Surfer": the dialog before a
// vector time-series map (the current at a node or station, or the model's
// wind). The user picks the start and end among the model's temporal output
// times, the resampling interval, a prescribed isoline pattern and the
// colour scale; the accepted choices are read back as a TOpcoesSerieVetores.
#pragma once

#include "SerieVetores.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QWidget;
class TBitBtnZv;
class TCheckBoxZv;
class TDialogZv;
class TEditNumKqz;
class TEditZv;
class TGroupBoxZv;

// The model's values the show handler works from, read after the model
// record's pending edit is posted.
struct TModeloMapaVetores {
    double intervaloResultados = 0; // MDHINTTEMPORESULTTEMP (s)
    double tempoInicial = 0;        // MDHTEMPOINICIALSIMULACAO (s)
    double tempoFinal = 0;          // MDHTEMPOFINALSIMULACAO (s)
    int unidade = 0;                // the 2DH time list's shown unit: 0 s, 1 h, 2 days, 3 date
    QDateTime dataInicial;          // MDHDATAINICIALMODELO
    // The interval field of the page the map is asked from: the wind
    // frame's on the wind page, txtTempoResultadoTemporal elsewhere.
    QString textoIntervalo;
};

// What the dialog asks of the window when it opens.
struct TJanelaMapaVetores {
    std::function<void()> postaModelo;          // posts a pending edit of the model record
    std::function<TModeloMapaVetores()> modelo; // the values above
    // Shows the results page's configuration sub-page, focuses
    // txtTempoResultadoTemporal and raises the text.
    std::function<void(const QString& texto)> recusaIntervaloResultados;
};

class TdlgMapaVetores : public QObject {
public:
    explicit TdlgMapaVetores(QWidget* janela);

    // Shows the dialog over the window's values; true when it closed with OK.
    // A failed show step raises its message and shows nothing.
    bool Executa(const TJanelaMapaVetores& janela);

    // The show handler over the window's values: the record posted, the
    // result interval required, the start items, the page's interval
    // required, the end items and the end proposed for the first start.
    void dlgMapaVetoresExecute(const TJanelaMapaVetores& janela);
    // The end proposed for the chosen start: 31 days later, or the last item.
    void cmbTempoInicialMapaVetChange();
    // The program's level-file open dialog; the picked name to txtNomeArquivoLVL.
    void btnAbreArqLVLClick();
    // The accept checks; closes the dialog with OK when they pass, else
    // raises the first failure's text (the dialog stays open).
    void btnAceitaClick();
    void chkUsaPadraoIsolinhaClick();
    void chkEscalaCoresClick();

    // The choices as the map routine reads them (the unit and start date of
    // the last show; the base map and the wave flag are the caller's).
    TOpcoesSerieVetores opcoes() const;

    TDialogZv* dlgMapaVetores;
    QComboBox *cmbTempoInicialMapaVet, *cmbTempoFinalMapaVet;
    TEditNumKqz* txtIntTempoValores;
    TCheckBoxZv* chkUsaPadraoIsolinha;
    TGroupBoxZv* grpArqIsolinha;
    TEditZv* txtNomeArquivoLVL;
    TBitBtnZv* btnAbreArqLVL;
    TCheckBoxZv* chkEscalaCores;
    TGroupBoxZv* grpEscalaCores;
    TEditNumKqz *txtEscalaLeft, *txtEscalaTop, *txtEscalaLargura, *txtEscalaAltura;
    TBitBtnZv *btnAceita, *btnCancela;

private:
    void buildTempos();
    void buildIsolinhas();
    void liga();
    QWidget* janela_;
    TJanelaMapaVetores fonte_;
    TModeloMapaVetores modelo_;
};

namespace textos_mapa_vetores {
inline constexpr const char* kTitulo = "Saída de séries temporais de vetores pelo Surfer";
inline constexpr const char* kSemIntervaloResultados =
    "O intervalo de tempo dos resultados temporal deve ser preenchido.";
inline constexpr const char* kSemIntervalo = "O intervalo de tempo deve ser preenchido.";
} // namespace textos_mapa_vetores
