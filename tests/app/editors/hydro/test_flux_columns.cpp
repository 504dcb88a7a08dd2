// The flux pages of the window show the station names 10 characters wide in
// both station grids of every flux, with the stations loaded; the local-value
// kinds sit in two columns.
#include "DBControls.h"
#include "EntradasFixture.h"
#include "GridZv.h"
#include "PaginaFluxos.h"
#include "TfraFluxosPorArea.h"
#include "TfrmModeloHidrodinamico.h"

#include <QHeaderView>

#include <algorithm>

namespace {

class FluxColumns : public hydrotest::PaginasProject {
protected:
    void SetUp() override
    {
        PaginasProject::SetUp();
        exec(
            "INSERT INTO FLUXOSPORAREA (FLUID, MDHID, FLUTIPO, FLUTIPODISTGERAL, FLUTIPODISTESPECIFICO, "
            "FLUINTTEMPOGERAL) VALUES (301,12,1,13,14,3600),(302,12,2,23,14,3600),(303,12,3,0,14,NULL)");
        exec(
            "INSERT INTO ESTACAODEFLUXOS (EFLID, FLUID, EFLESTACAO, EFLCOORDX, EFLCOORDY, EFLTAXA) VALUES "
            "(1,301,'Estação Longa Demais',0,0,1),(2,302,'B',10,0,2)");
    }
};

TEST_F(FluxColumns, StationNamesTenCharactersWideInEveryFlux)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaFluxos>();
    ASSERT_NE(p, nullptr);
    for (int tipo : {FluxoInfiltracao, FluxoEvaporacao, FluxoPrecipitacao}) {
        TfraFluxosPorArea& fr = *p->fluxo(tipo).fra;
        for (TGridZv* g : {fr.grdEstacaoPermanente, fr.grdEstacaoFluxoVarTempo}) {
            SCOPED_TRACE(g->objectName().toStdString() + " of flux " + std::to_string(tipo));
            ASSERT_GE(g->model()->columnCount(), 3) << "the stations are bound";
            const QFontMetrics fm = g->fontMetrics();
            EXPECT_EQ(g->columnWidth(0), g->characterColumnWidth(10));
            EXPECT_GE(g->columnWidth(0), fm.horizontalAdvance(QStringLiteral("0000000000")));
            EXPECT_LT(g->columnWidth(0), fm.horizontalAdvance(QStringLiteral("000000000000")));
            // Without a width of its own, a column is as wide as its caption needs.
            EXPECT_EQ(g->columnWidth(1), std::max(g->horizontalHeader()->defaultSectionSize(), g->captionWidth(1)));
        }
        EXPECT_EQ(fr.rgrTipoDistEsp->Columns(), 2);
    }
}

} // namespace
