// The graph dialog of the 1D transport window, dlgGrapherPerfil "Series em
// Seções para Grapher": the value types (water-quality kinds) or the
// concentration and water age (the generic kind), the exchange file, the
// time axis and the stations or sections to plot. Its choices stay between
// showings; the lists are set again each time.
#pragma once

#include "GraficoTransp1D.h"
#include "ListasSeriesTransp1D.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class TADOConnectionZV;
class TBitBtnZv;
class TRadioGroupZv;

// The value types of kind `tipo` in list order (captions and code letters
// of CODIGOSINTERNOS in Portuguese): first salinity and temperature while
// computed, for the kinds other than 1 whose two choices are editable, then
// the kind's own vocabulary. None for the generic kind.
std::vector<TItemTipoValor1D> ItensTipoValorTransp1D(TADOConnectionZV& conexao, int tipo, int calcSalinidade,
                                                     int calcTemperatura);

class TdlgGrapherTransp1D : public QDialog {
    Q_OBJECT
public:
    explicit TdlgGrapherTransp1D(QWidget* pai = nullptr);

    // What a showing starts from.
    struct TPreparo {
        TOpcoesSaida1D opcoes;               // kind and calculation choices
        std::vector<TItemTipoValor1D> itens; // the value types (ticks of a type kept from the last showing)
        QStringList estacoes;                // the model's station names in grid order
        QStringList selecionadas;            // those selected in the result page's grid
        bool porSecao = false;
        QString arquivo;
        QStringList secoes;     // the mesh's section names
        QString secaoEscolhida; // the result page's section, listed when not yet
    };
    // The set-up before the dialog shows: a salinity (kinds 1, 4, 5) or
    // temperature (kinds 1, 5; kind 6's first item) type is enabled only
    // while the model computes it, and loses its tick when disabled.
    void prepara(const TPreparo& p);

    // "OK": the checks in order, each failure through `erro` keeping the
    // dialog open; true closes it.
    bool aceita();
    // The request of the dialog's choices.
    TPedidoGraficoTransp1D pedido() const;
    // The export options: 1 with "Concentração", and the water age in the
    // time axis' unit (4 seconds, 8 hours, 16 days).
    int opcoes() const;
    bool porSecao() const;
    QString arquivo() const;

    void btnAbreArquivoPerfilClick();

    QLabel* lblTipoConcEst = nullptr;
    QListWidget* cmbTipoConcEst = nullptr;
    QGroupBox* grpVariaveis = nullptr;
    QCheckBox *chkConcentracao = nullptr, *chkIdadeAgua = nullptr;
    QLineEdit* txtArquivoPerfil = nullptr;
    TBitBtnZv* btnAbreArquivoPerfil = nullptr;
    TRadioGroupZv* rgrTipoTempo = nullptr;
    // The station and section lists (`bokLista`).
    TListasSeriesTransp1D listas;
    TBitBtnZv *btnChamaGrapher = nullptr, *btnCancelaGrapher = nullptr;

    std::function<void(const QString&)> erro;
    std::function<bool(const QString&)> pergunta;
    // The save dialog (empty: cancelled).
    std::function<QString(const QString& atual)> escolheArquivo;

private:
    void constroiTipos(class QVBoxLayout* lay);
    std::vector<TItemTipoValor1D> itens() const;
    TOpcoesSaida1D opcoes_;
};
