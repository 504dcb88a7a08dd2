// The station rebuild window: a model of the active study, some of its
// stations and a time interval; the button rebuilds those stations' series
// from the stored spatial results. Opened free from the main menu or locked
// to one model and one station by a model window.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "ReconstroiEstacoes.h"
#include "RunState.h"
#include "formCorvane.h"

class QComboBox;
class QListWidget;
class QPushButton;
class TComboBoxZv;
class TRadioGroupZv;

// A model row of the window's model query.
struct TLinhaModeloReconstrucao {
    int id = 0;
    QString titulo;
    QString diretorio;
    TModeloReconstrucao modelo; // its folder already the results folder
    int temOnda = 0;
    int tipoModeloQualidade = 0;
    int numPontosVertical = 0;
};

// Where the window reads its models and stations and finds the services of
// the rebuild. The program's source runs the window's queries on the
// project database; tests give their own.
struct TFonteReconstrucao {
    std::function<std::vector<TLinhaModeloReconstrucao>(int tipo, int estudoId)> modelos;
    std::function<std::vector<TEstacaoReconstrucao>(int tipo, int modeloId)> estacoes;
    // The rebuild's services for a model row (mesh loader, weights, sediment model, layout).
    std::function<TServicosReconstrucao(const TLinhaModeloReconstrucao&)> servicos;
    std::function<int()> estudoId;
};
void DefineFonteReconstrucao(TFonteReconstrucao fonte);
const TFonteReconstrucao& FonteReconstrucao();

// The spatial output times of a results folder listed from the model's
// start every station interval up to the last file of the prefix, in the
// user's number format ("#0.000"). Throws when there is no such file, when
// the list would hold more than kMaxTemposListados times, or when two
// consecutive times would read the same (both naming the folder).
QStringList TemposDeResultado(const QString& pasta, const QString& prefixo, double tempoInicial,
                              double intervaloEstacao);

class TfrmResconstroiResultTemporais : public TformCorvane {
    Q_OBJECT
public:
    explicit TfrmResconstroiResultTemporais(QWidget* owner = nullptr);

    // Opens a new window (free with idModelo 0, else locked to the model and
    // the station of number NumeroEstacao), shows it modally and frees it.
    static void ReconstroiModelo(TModelos tipoModelo, int idModelo, int NumeroEstacao);
    // What ReconstroiModelo does before showing the window.
    void Prepara(TModelos tipoModelo, int idModelo, int NumeroEstacao);

    // The ESTID of each listed station, in list order, and the checked ones.
    std::vector<int> estacaoID;
    std::vector<int> EstacoesMarcadas() const;
    QString prefixoArq;

    // Handlers.
    void rgrTipoDoModeloClick();
    void cmbModeloPropertiesChange();
    void btnRefazResultTemporalClick();

    TRadioGroupZv* rgrTipoDoModelo = nullptr;
    TComboBoxZv* cmbModelo = nullptr;
    QListWidget* cmbEstacoes = nullptr;
    TComboBoxZv* cmbTempoInicial = nullptr;
    TComboBoxZv* cmbTempoFinal = nullptr;
    QPushButton* btnRefazResultTemporal = nullptr;
    QPushButton* btnFechar = nullptr;

private:
    void modeloMudou();
    const TLinhaModeloReconstrucao* modeloAtual() const;
    std::vector<TLinhaModeloReconstrucao> modelos_;
    std::vector<TEstacaoReconstrucao> estacoes_;
};
