// The vector time-series buttons of the result pages and of the wind page
// bound to the window's one dialog and routine; the result pages' node
// buttons read the nodal series page's node combos.
#include "MapaSerieVetores.h"
#include "PaginaResultados3D.h"
#include "PaginaSerieNodal.h"
#include "PaginaSerieVetores2D.h"
#include "PaginaVento.h"
#include "SerieVetoresJanela.h"
#include "TfrmModeloHidrodinamico.h"

namespace {

// The window's dialog and routine for one page; the node count is the nodal
// series page's.
class MapaSerieVetoresJanela : public TMapaSerieVetores {
public:
    MapaSerieVetoresJanela(TfrmModeloHidrodinamico& janela, TSerieVetoresJanela& s, TPaginaVetores pagina)
        : janela_(janela), s_(s), pagina_(pagina)
    {
    }
    bool mostraDialogo() override { return s_.mostraDialogo(pagina_); }
    void gera(int no, int estacaoVento, int vento) override { s_.gera(pagina_, no, estacaoVento, vento); }
    int totalNos() override
    {
        const TPaginaSerieNodal* p = janela_.paginaDe<TPaginaSerieNodal>();
        return p && p->fonte.totalNos ? p->fonte.totalNos() : 0;
    }

private:
    TfrmModeloHidrodinamico& janela_;
    TSerieVetoresJanela& s_;
    TPaginaVetores pagina_;
};

} // namespace

void LigaSerieVetores(TfrmModeloHidrodinamico& janela)
{
    // The routine is a child of the window and lives as long as its pages.
    auto* s = new TSerieVetoresJanela(janela);
    const auto liga = [&janela, s](TPaginaVetores pagina) {
        return std::make_shared<MapaSerieVetoresJanela>(janela, *s, pagina);
    };
    const TPaginaSerieNodal* nodal = janela.paginaDe<TPaginaSerieNodal>();
    if (auto* p = janela.paginaDe<TPaginaSerieVetores2D>()) {
        p->vetores = liga(TPaginaVetores::Resultados2D);
        p->noNodal = nodal ? nodal->cmbNoNodal : nullptr;
    }
    if (auto* p = janela.paginaDe<TPaginaResultados3D>()) {
        p->vetores = liga(TPaginaVetores::Resultados3D);
        p->noNodal3d = nodal ? nodal->cmbNoNodal3d : nullptr;
    }
    if (auto* p = janela.paginaDe<TPaginaVento>())
        p->vetores = liga(TPaginaVetores::Vento);
}
