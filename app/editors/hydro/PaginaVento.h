// The wind group of the meteorological page: the tab "&Vento" of
// `bokVariaveisMeteorologicas`, holding the wind frame `fraVento` bound to
// the model's wind row and its five lists. The page adds the defaults of a
// new wind row, the page and button rules, the node-point checks, the time
// columns, the wrappers of the frame's operations (posting the model, the
// insert permission, invalidation) and the rose and map buttons.
#pragma once

#include "Grapher.h"
#include "MapaSerieVetores.h"
#include "MapaVento.h"
#include "OpcoesFramesMapa.h"
#include "PaginaEntradas.h"
#include "TfraVento.h"

#include <functional>
#include <memory>

class QTabWidget;

// What the wind-map dialog shows and gives back.
struct TPedidoMapaVento {
    TTempoSelecionado tempo;                   // the selected row's time (−1: none)
    std::function<void(const QString&)> checa; // the OK check of a typed time (raises its message)
    QString textoTempo;                        // the time as the user left it (empty: unchanged)
    TConfigMapaVento config;                   // base map, gridding and isolines
};

// The isoline settings of the dialog's frame as the wind map takes them
// (subdivision modes 0, 1, 2 as the map program's 0, 6, 3).
TParamIsolinhas IsolinhasDoFrame(const TOpcoesFrameIsolinha& o);

class TPaginaVento;

// The rose, the map dialog and the model's winds as the wind page reaches
// them: the page's graph program, its dlgMapaDadosMet and the model's mesh
// and winds; tests override what they answer themselves.
class TSaidasVento {
public:
    virtual ~TSaidasVento() = default;
    // The rose (DesenhaRosaVentos on the page's graph program).
    virtual void desenhaRosa(TGrapher& grapher, int venid, int evhid, int eveid, int tipo, int tipoDirecao,
                             double anguloNorteX);
    // The wind-map dialog of the page; false when cancelled.
    virtual bool pedeMapa(TPaginaVento& pagina, TPedidoMapaVento& pedido);
    // The model's mesh and winds at model time t.
    virtual TDadosMapaVento dadosMapa(int mdhid, double t);
};

class TPaginaVento : public TPaginaEntradas {
public:
    explicit TPaginaVento(TJanelaModelo& janela);
    ~TPaginaVento() override;

    void abre() override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;
    // The first post lays the wind row: the list reads it.
    void depoisDeGravar(bool primeira) override;

    // The rose buttons: the uniform series, or the selected station.
    void fraVentobtnDesenhaRosaDosVentosInstavelHomogeneoClick();
    void fraVentobtnDesenhaRosaDosVentosClick();
    // The map buttons: the time, the dialog, then the map (1 general, 2 node values).
    void fraVentobtnDesenhaVentoClick();
    void fraVentobtnDesenhaSurferVentoEspecificoClick();
    // The map of the wind at model time t.
    void DesenhaMapaVento(int qual, double t, const TConfigMapaVento& config);

    // dlgMapaDadosMet: the time edits shown as the selected row's time asks,
    // the OK button closing only when the typed time passes the check; false
    // when cancelled.
    bool dialogoMapa(TPedidoMapaVento& pedido);

    // The rose, the map dialog and the winds (tests replace them).
    std::shared_ptr<TSaidasVento> saidas = std::make_shared<TSaidasVento>();
    // The vector series of the uniform wind or of a station, after its
    // dialog (none until bound).
    std::shared_ptr<TMapaSerieVetores> vetores;

    TfraVento* fraVento = nullptr;
    QTabWidget* bokVariaveisMeteorologicas = nullptr;
    QWidget* tabVento = nullptr;
    TADOQueryZv& sqlVento;
    TADOQueryZv& sqlModoVarMet;
    TADOQueryZv& tblVentoVariavelTempo;
    TADOQueryZv& sqlEstacaoVento;
    TADOQueryZv& sqlVentoVarTempoEstacao;
    TADOQueryZv& sqlEstacaoVentoEsp;
    TADOQueryZv& sqlVentoVarTempoNoEsp;
    TGrapher grapher;

private:
    std::unique_ptr<class TdlgMapaDadosMet> dlgMapa_;
    std::function<void(const QString&)> checa_;
    std::function<QString()> textoTempo_;
    void ligaDatasets();
    void ligaOperacoes();
    void regraTipoGeral();
    void regraTipoEspecifico();
    void regraEstacoes();
    void regraSeries();
    void vistoDoVento();
    void parametrosTempo();
    void formatos();
    void mapa(int qual);
    int totalNos() const;
    // The vector series map of a wind station or of the uniform wind: its
    // dialog, then the map when accepted.
    void geraSerieVetores(int evhid, int venid);
    bool geografica() const;
    double anguloNorteX() const;
    int inteiro(const char* campo) const;
    void nivel(const char* botao, bool usavel);
    QVariant vistoTipoGeral_, vistoTipoEsp_, vistoIntGeral_, vistoIntEsp_;
    bool lendo_ = false;
};
