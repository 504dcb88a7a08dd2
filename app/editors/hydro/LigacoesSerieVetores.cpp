// The vector time-series buttons of the result pages and of the wind page
// bound to the window's one dialog and routine.
#include "PaginaResultados3D.h"
#include "PaginaSerieNodal.h"
#include "PaginaSerieVetores2D.h"
#include "PaginaVento.h"
#include "SerieVetoresJanela.h"
#include "TfrmModeloHidrodinamico.h"

void LigaSerieVetores(TfrmModeloHidrodinamico& janela)
{
    auto* s = new TSerieVetoresJanela(janela);
    const auto totalNos = [&janela] {
        const TPaginaSerieNodal* p = janela.paginaDe<TPaginaSerieNodal>();
        return p && p->fonte.totalNos ? p->fonte.totalNos() : 0;
    };
    if (auto* p = janela.paginaDe<TPaginaSerieVetores2D>()) {
        p->mostraMapaVetores = [s] { return s->mostraDialogo(TPaginaVetores::Resultados2D); };
        p->GeraSerieVetores = [s](int no, int e, int v) { s->gera(TPaginaVetores::Resultados2D, no, e, v); };
        p->totalNos = totalNos;
    }
    if (auto* p = janela.paginaDe<TPaginaResultados3D>()) {
        p->mostraMapaVetores = [s] { return s->mostraDialogo(TPaginaVetores::Resultados3D); };
        p->GeraSerieVetores = [s](int no, int e, int v) { s->gera(TPaginaVetores::Resultados3D, no, e, v); };
        p->totalNos = totalNos;
    }
    // The wind page's buttons call the routine directly: the dialog first.
    if (auto* p = janela.paginaDe<TPaginaVento>())
        p->GeraSerieVetores = [s](int no, int e, int v) {
            if (s->mostraDialogo(TPaginaVetores::Vento))
                s->gera(TPaginaVetores::Vento, no, e, v);
        };
}
