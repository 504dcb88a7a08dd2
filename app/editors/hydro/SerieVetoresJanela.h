// The vector time-series maps as the hydrodynamic window draws them: its one
// dialog dlgMapaVetores, the model's values the dialog opens with, the
// sources of the raw series read from the window (the nodal writer's list
// form, the 2DH station file, the 3D station writer's list form, the wind
// rows) and the map routine GeraSerieVetores.
#pragma once

#include "SerieVetores.h"
#include "Series3D.h"
#include "VerificaResultados3D.h"
#include "dlgMapaVetores.h"

#include <QObject>

#include <memory>

class TfrmModeloHidrodinamico;

// The page a map is asked from: it picks the time list, the station grid
// and the interval field the dialog requires.
enum class TPaginaVetores { Resultados2D, Resultados3D, Vento };

// The dialog shown and the map drawn: the program's by default; tests
// override what they answer themselves.
class TSaidasSerieVetores {
public:
    virtual ~TSaidasSerieVetores() = default;
    // Shows the dialog (TdlgMapaVetores::Executa); true when accepted.
    virtual bool executa(TdlgMapaVetores& d, const TJanelaMapaVetores& j);
    // The map routine: GeraSerieVetores over `janela` into the scratch folder.
    virtual void rotina(QWidget* janela, int no, int estacaoVento, int vento, const TOpcoesSerieVetores& o,
                        const TFontesSerieVetores& f);
};

class TSerieVetoresJanela : public QObject {
public:
    explicit TSerieVetoresJanela(TfrmModeloHidrodinamico& janela);

    // The dialog for a map asked from `pagina`; true when it was accepted.
    bool mostraDialogo(TPaginaVetores pagina);
    // The map of the accepted choices from exactly one source: the node
    // (no > 0), the wind station, the uniform wind, else the page's station.
    void gera(TPaginaVetores pagina, int no, int estacaoVento, int vento);

    // What the dialog reads of the window for a map from `pagina`.
    TJanelaMapaVetores janelaDialogo(TPaginaVetores pagina);
    // The raw series' sources of the window for a map from `pagina`.
    TFontesSerieVetores fontes(TPaginaVetores pagina);
    // The accepted choices with the mesh's base map and the wave flag.
    TOpcoesSerieVetores opcoes();

    TdlgMapaVetores* dialogo;

    // The dialog and the map routine (tests replace them).
    std::shared_ptr<TSaidasSerieVetores> saidas = std::make_shared<TSaidasSerieVetores>();

private:
    // The station name of the first selected row of a result page's station
    // grid (`tbvGrafico` or `grdGrafico` on tab2d, `tbvGrafico3D` or
    // `grdGrafico3D` on tab3d; column ESTNOME); empty when none is selected.
    QString estacaoSelecionada(bool tresD) const;
    void serieNo(TPaginaVetores pagina, int no, const QString& arquivo, bool comOndas);
    void serieEstacao(TPaginaVetores pagina, const QString& arquivo, const TOpcoesSerieVetores& o);
    QString textoIntervalo(TPaginaVetores pagina) const;
    double intervaloVento() const;
    TfrmModeloHidrodinamico& w_;
};

// The window's vector-series object (made by LigaSerieVetores); null before.
TSerieVetoresJanela* SerieVetoresDaJanela(const TfrmModeloHidrodinamico& janela);

// Binds the vector-series buttons of the result pages and of the wind page
// to the window's dialog and routine (once, with the other page bindings).
void LigaSerieVetores(TfrmModeloHidrodinamico& janela);
