// The per-area fluxes of the model: infiltration in the group
// `grpInfiltracao` of the infiltration and viscosity page, evaporation and
// precipitation on the tabs `tabEvaporacao` and `tabPrecipitacao` of the
// meteorological page (the wind keeps its own tab there). Each flux is one
// TfraFluxosPorArea over six lists of the model; posts and deletes of every
// list, and every import, return a verified model to "NT".
#pragma once

#include "FluxosHidro.h"
#include "PaginaEntradas.h"
#include "TfraFluxosPorArea.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QGroupBox;
class TfraFluxosPorArea;

class TPaginaFluxos;

// The isovalue map, its settings dialog and the meteorological-data map
// dialog as the flux page reaches them: the window's map and dialog and the
// page's dlgMapaDadosMet; tests override what they answer themselves.
class TSaidasFluxos {
public:
    virtual ~TSaidasFluxos() = default;
    // The window's isoline settings dialog; true when accepted.
    virtual bool escolheIsolinhas(TJanelaModelo& janela);
    // The window's isovalue map of node values.
    virtual void mapaIsovalores(TJanelaModelo& janela, const TRealArray& x, const TRealArray& y,
                                const std::vector<double>& valores, const QString& titulo);
    // The meteorological-data map dialog with the time it shows: its
    // settings, nullopt when cancelled.
    virtual std::optional<TOpcoesMapaFluxo> pedeMapaDadosMet(TPaginaFluxos& pagina, double tempo, bool temTempo,
                                                             bool ehData);
};

class TPaginaFluxos : public TPaginaEntradas {
public:
    explicit TPaginaFluxos(TJanelaModelo& janela);

    void abre() override;
    void fecha() override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    // One flux: its frame and its lists (index 0 infiltration, 1 evaporation,
    // 2 precipitation, as FLUTIPO - 1).
    struct Fluxo {
        int tipo = 0; // FLUTIPO
        TfraFluxosPorArea* fra = nullptr;
        TADOQueryZv *fluxo = nullptr, *uniforme = nullptr, *estacoes = nullptr, *serieEstacao = nullptr, *nos = nullptr,
                    *serieNo = nullptr;
    };
    Fluxo& fluxo(int tipo) { return fluxos_[static_cast<std::size_t>(tipo - 1)]; }
    TfraFluxosPorArea* fraInfilt = nullptr;
    TfraFluxosPorArea* fraEvap = nullptr;
    TfraFluxosPorArea* fraPrecip = nullptr;
    QGroupBox* grpInfiltracao = nullptr;
    TBitBtnZv* btnMostraDistSurfer = nullptr;

    // The page rules of a flux: the page of its mode and the levels of its
    // buttons.
    void niveis(Fluxo& f);

    // The infiltration distribution: every node's infiltration at the
    // simulation start to the isovalue map.
    void fraInfiltbtnMostraDistSurferClick();

    // The map buttons of a frame: the rates (`partes` PartesGeral for
    // btnDesenhaTaxa, PartesEspecifico for btnMostraFluxoEspVar) at the
    // selected step's time, or at the simulation start without one.
    void mapaTaxas(Fluxo& f, int partes);
    // dlgMapaDadosMet (made at first use, kept by the window) with the time
    // it shows: its settings, nullopt when cancelled or without a window.
    std::optional<TOpcoesMapaFluxo> dialogoMapaDadosMet(double tempo, bool temTempo, bool ehData);
    // The isovalue map, its dialog and the map dialog (tests replace them).
    std::shared_ptr<TSaidasFluxos> saidas = std::make_shared<TSaidasFluxos>();
    // The flux of the model at a time (the model object built not for a run).
    TCalculaFluxo calculaFluxo;

private:
    Fluxo constroi(int tipo, QWidget* pai);
    void ligaListas(Fluxo& f);
    void ligaFrame(Fluxo& f);
    // The display formats and node drop-downs of a frame's grids.
    void ligaColunas(Fluxo& f);
    // Whether the model's mesh is in geographic coordinates, read again when
    // the model or its mesh changes (the coordinate columns' decimals).
    void leGeografica();
    double tempoDoPasso(const Fluxo& f, TSerieFluxo serie, int passo) const;
    const TRealArray& areas();
    std::array<Fluxo, 3> fluxos_;
    // The modes of the general field ("VARMET" in the user's language).
    TADOQueryZv sqlModoVarMet;
    TRealArray areas_;
    class TdlgMapaDadosMet* dlgMapaDadosMet_ = nullptr;
    int idAreaMalhaAreaNos = 0;
    bool geografica_ = false;
};
