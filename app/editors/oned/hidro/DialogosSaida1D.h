// The output dialogs of the 1D result page: "Series em Seções para Grapher"
// (the quantities, the time axis, the stations to plot and the worksheet)
// and "Saída para o Surfer" (map kinds, the isoline quantity, the arrows).
#pragma once

#include "GraficosPradun.h"
#include "MapaPradun.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class TRadioGroupZv;

class TdlgGrapherPerfil1D : public QDialog {
    Q_OBJECT
public:
    // `estacoes`: the model's station names; `selecionadas` start checked.
    TdlgGrapherPerfil1D(const QStringList& estacoes, const QStringList& selecionadas, const QString& arquivo,
                        QWidget* pai = nullptr);

    // The request the dialog's choices make (names, quantities, time axis).
    TPedidoGrafico1D pedido() const;
    QString arquivo() const;
    // "OK": a station and a file name are needed; true closes the dialog.
    bool aceita();

    std::array<QCheckBox*, 6> quantidades{};
    TRadioGroupZv* rgrTipoTempo = nullptr;
    QListWidget* lstEstacoes = nullptr;
    QLineEdit* txtArquivoPerfil = nullptr;
    std::function<void(const QString&)> erro;
};

class TdlgSurferMapa1D : public QDialog {
    Q_OBJECT
public:
    explicit TdlgSurferMapa1D(QWidget* pai = nullptr);
    TMapa1D mapa() const;
    // "OK": something to draw and, with limits, minimum below maximum.
    bool aceita();

    QCheckBox *chkIsolinhas = nullptr, *chkMapaBase = nullptr, *chkVetores = nullptr, *chkDefineEscala = nullptr,
              *chkDefineLImites = nullptr;
    TRadioGroupZv* rgrTIpoIsolinha2D = nullptr;
    TRadioGroupZv* rgrSimbolo = nullptr;
    TRadioGroupZv* rgrProporcaoModulo = nullptr;
    QDoubleSpinBox *txtAlturaMinima = nullptr, *txtAlturaMaxima = nullptr, *txtValorMinimo = nullptr,
                   *txtValorMaximo = nullptr, *txtXminimo = nullptr, *txtXmaximo = nullptr, *txtYMinimo = nullptr,
                   *txtYMaximo = nullptr;
    std::function<void(const QString&)> erro;
};
