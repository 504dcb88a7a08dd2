// The output dialogs of the 1D result page: "Series em Seções para Grapher"
// (the quantities, the time axis, the stations to plot and the worksheet)
// and "Saída para o Surfer" (map kinds, the isoline quantity, the arrows).
#pragma once

#include "GraficosPradun.h"
#include "MapaPradun.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QStackedWidget;
class TBitBtnZv;
class QDoubleSpinBox;
class QLineEdit;
class QGroupBox;
class QListWidget;
class QTabWidget;
class TframeIsolinha;
class TframeMalha;
class TRadioGroupZv;

// The graph dialog shows one of two pages: the stations, moved between the
// list of those to plot and the others, or the sections, chosen one by one
// from the network's names.
class TdlgGrapherPerfil1D : public QDialog {
    Q_OBJECT
public:
    // `estacoes`: the model's station names in the grid's order, of which
    // `selecionadas` start in the list to plot; `secoes`: the network's
    // section names, `secoesListadas` those already listed; `porSecao`
    // shows the section page. The worksheet starts as `arquivo`.
    TdlgGrapherPerfil1D(const QStringList& estacoes, const QStringList& selecionadas, const QStringList& secoes,
                        const QStringList& secoesListadas, bool porSecao, const QString& arquivo,
                        QWidget* pai = nullptr);

    // The request the dialog's choices make (names, quantities, time axis).
    TPedidoGrafico1D pedido() const;
    QString arquivo() const;
    // "OK": a station (or section) and a file name are needed, an existing
    // file is replaced only when the user agrees; true closes the dialog.
    bool aceita();

    // The names in a list, from its first row.
    static QStringList nomes(const QListWidget* lista);
    bool porSecao() const;

    // The station page: the focused name goes to the other list.
    void btnSelecionaEstacaoClick();
    void btnDesselecionaEstacaoClick();
    // The section page: the chosen section appended, the focused one removed.
    void btnInsereNoListaClick();
    void btnRemoveNoListaClick();
    // "...": the worksheet's name through the save dialog.
    void btnAbreArquivoPerfilClick();

    std::array<QCheckBox*, 6> quantidades{};
    TRadioGroupZv* rgrTipoTempo = nullptr;
    QStackedWidget* bokLista = nullptr;
    QWidget *tabEstacoes = nullptr, *tabSecoes = nullptr;
    QListWidget *grdEstSel = nullptr, *grdEstNaoSel = nullptr, *grdsecaoSel = nullptr;
    QComboBox* cmbSecaoSel = nullptr;
    TBitBtnZv *btnSelecionaEstacao = nullptr, *btnDesselecionaEstacao = nullptr, *btnInsereNoLista = nullptr,
              *btnRemoveNoLista = nullptr, *btnAbreArquivoPerfil = nullptr, *btnChamaGrapher = nullptr,
              *btnCancelaGrapher = nullptr;
    QLineEdit* txtArquivoPerfil = nullptr;
    std::function<void(const QString&)> erro;
    std::function<bool(const QString&)> pergunta;
    // The save dialog (empty: cancelled).
    std::function<QString(const QString& atual)> escolheArquivo;

private:
    void move(QListWidget* de, QListWidget* para);
    void atualizaBotoes();
};

// The map dialog: the map kinds, the limits with an alternative base map,
// the datum, and the pages of the isolines (the shared isoline frame and the
// quantity), the mesh (the shared label frame) and the arrows.
class TdlgSurferMapa1D : public QDialog {
    Q_OBJECT
public:
    explicit TdlgSurferMapa1D(QWidget* pai = nullptr);
    // The frames for mesh m1did over its extremes; opens on "&Isolinhas".
    void prepara(int m1did, double minX, double maxX, double minY, double maxY);
    TMapa1D mapa() const;
    // "OK": the level and label files, something to draw and, with limits,
    // minimum below maximum; an existing label file is replaced only when
    // the user agrees. True closes the dialog.
    bool aceita();
    // "Isolinhas", "Malha" and "Define Escala da Seta" enable their controls.
    void aplicaEscolhas();
    // "...": the alternative base map (*.srf).
    void btnProcuraMapaBaseAlternativoClick();

    QCheckBox *chkMalha = nullptr, *chkIsolinhas = nullptr, *chkMapaBase = nullptr, *chkVetores = nullptr,
              *chkDefineEscala = nullptr, *chkDefineLImites = nullptr, *chkUsaRNProjeto_Surfer = nullptr;
    QLineEdit* txtArqMapaBaseAlternativo = nullptr;
    TBitBtnZv* btnProcuraMapaBaseAlternativo = nullptr;
    QTabWidget* bokSurferMapa = nullptr;
    TframeIsolinha* fraIsoSurfer = nullptr;
    TframeMalha* fraMalha = nullptr;
    QGroupBox* grpLimiteEscala = nullptr;
    TRadioGroupZv* rgrTIpoIsolinha2D = nullptr;
    TRadioGroupZv* rgrSimbolo = nullptr;
    TRadioGroupZv* rgrProporcaoModulo = nullptr;
    QDoubleSpinBox *txtAlturaMinima = nullptr, *txtAlturaMaxima = nullptr, *txtValorMinimo = nullptr,
                   *txtValorMaximo = nullptr, *txtXminimo = nullptr, *txtXmaximo = nullptr, *txtYMinimo = nullptr,
                   *txtYMaximo = nullptr;
    std::function<void(const QString&)> erro;
    std::function<bool(const QString&)> pergunta;
    // The open dialog of the alternative base map (empty: cancelled).
    std::function<QString()> escolheMapaBase;
};
