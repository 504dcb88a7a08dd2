// The infiltration of a substance: its general values (none, homogeneous
// permanent or in time, by permanent or time-varying stations at points) and
// its values at given nodes (permanent or in time), each with its lists,
// insert and remove buttons and text imports, the copy of the hydrodynamic
// model's infiltration nodes and the value written into the node stations
// the grid shows.
#pragma once

#include "FluxosHidro.h"
#include "PaginasEntradaTransporte.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QStackedWidget;
class TBitBtnZv;
class TDBRadioGroupZv;
class TdlgMapaDadosMet;

class TPaginaInfiltracaoTransporte : public TPaginaSubstancia {
public:
    explicit TPaginaInfiltracaoTransporte(TJanelaModelo& janela);
    void aplicaTipo(int tipo) override;
    void registroAtual() override;

    void tbcInfiltracaoChange();
    // The sheets of the general and of the node distribution, and the map
    // buttons of the rates.
    void mostraDistribuicao();
    void btnIncluiInfiltracaoDoMHClick();
    void btnAlteralInfiltracaoEstacoesNosEspecificosClick();
    void btnImportaEvapVarTempoClick();
    void btnInsEstacaoPermanenteClick();
    void btnInsereEstacaoVariavelClick();
    void btnInsereEstacaoPermEspClick();
    void btnInsEstVarEspClick();
    void btnRemoveEstacaoClick();
    void btnRemoveEstacaoEspClick();
    void btnImportaEstacoesPermanentesClick();
    void btnImportaEstacaoPermEspClick();
    void btnImportaEstacaoClick();
    void btnImportaEstVarNosEspClick();
    void btnImportaEstEspClick();

    // The file of an import (a dialog unless set).
    std::function<QString()> escolheArquivo;
    // "Valor " of the bulk edit, prefilled; none on Cancel (a dialog unless set).
    std::function<std::optional<QString>(const QString&)> pedeValor;

    // The rate map of the tab's substance (`partes`: PartesGeral for the
    // general values, PartesEspecifico for the node values) at the time of
    // the series step in focus, else at the model's start, after the map
    // dialog (its options; none when cancelled: a dialog unless set).
    void mapaTaxas(int partes);
    // The time (s) of the focused step of the series on show; false when no
    // series is on show.
    bool TempoSelecionado(double& tempoSeg) const;
    std::function<std::optional<TOpcoesMapaFluxo>(double tempo, bool temTempo)> pedeMapa;
    // The nodal values of the map (the model's infiltration unless set).
    TCalculaFluxo calculaFluxo;

    TDBRadioGroupZv* rgrDistGeral = nullptr;
    TDBRadioGroupZv* rgrDistEspecifico = nullptr;
    // The map of the general rates: usable for a distribution whose stations
    // are open, but not for a single station in time (no field to draw).
    TBitBtnZv* btnDesenhaTaxa = nullptr;
    // The map of the values at given nodes: read-only without node stations.
    TBitBtnZv* btnMostraFluxoEspVar = nullptr;
    QStackedWidget* bokFluxoGeral = nullptr;
    QStackedWidget* bokFluxoEsp = nullptr;
    TGridZv* grdEstacaoPermanente = nullptr;
    TGridZv* grdEstacaoFluxoVarTempo = nullptr;
    TGridZv* grdEstacaoVartempo = nullptr;
    TGridZv* grdInfiltVarTempo = nullptr;
    TGridZv* grdEstacaoPermEsp = nullptr;
    TGridZv* grdEstacaoVarNosEsp = nullptr;
    TGridZv* grdFluxoVarNoEsp = nullptr;

private:
    // The coordinate formats and the node look-ups of the station grids.
    void ligaColunasEstacoes();
    void ajustaMapas();
    int infid();
    QString arquivo();
    bool linhas(QStringList& l);
    void insereEstacao(corvane::SqlDataset& ds, QWidget* grade, bool noDaMalha);
    std::optional<TOpcoesMapaFluxo> dialogoMapa(double tempo, bool temTempo);
    // Made at first use, kept by the window.
    QPointer<TdlgMapaDadosMet> dlgMapaDadosMet_;
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};
