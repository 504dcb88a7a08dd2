// The pages of the 1D transport window that follow the model's kind: the
// limit sub-pages with the temperature choice, and the kinetic sub-pages
// per kind with the page hidden where the kind has no kinetics.
#include "Transporte1DFixture.h"

#include "DBControls.h"
#include "PaginaLimitesTransp1D.h"

#include <QTabWidget>

namespace {

using transp1dtest::Transporte1DWindow;

// Opens the window for a given kind, creates a model on mesh 50 and asks which tabs are visible.
// Tab controls and their pages are both looked up by name through `w->abas`, so the tests do not
// depend on tab positions. Visibility is read from the tab itself, not from what is on the screen.
class Transporte1DPaginas : public Transporte1DWindow {
protected:
    bool visivel(const char* controle, const char* aba)
    {
        // A null tab control gives false instead of being dereferenced. A page that is not in the
        // control gets index -1, for which Qt also reports not visible.
        QTabWidget* abas = w->abas.controle(QString::fromLatin1(controle));
        return abas && abas->isTabVisible(abas->indexOf(w->abas.aba(QString::fromLatin1(aba))));
    }
};

TEST_F(Transporte1DPaginas, LimitSubPagesFollowTheKindAndTheTemperatureChoice)
{
    abre(3);
    novoModelo(50, QStringLiteral("limites"));
    auto* pg = w->paginaDe<TPaginaLimitesTransp1D>();
    ASSERT_NE(pg, nullptr);
    EXPECT_TRUE(visivel("tabInterfaceDissipativa", "tabLimNitrato"));
    EXPECT_FALSE(visivel("tabInterfaceDissipativa", "tabLimEuleriano"));
    EXPECT_FALSE(visivel("tabInterfaceDissipativa", "tabLimOD"));
    // The tab has to follow the field while the record is still being edited; nothing is posted
    // between the two checks.
    edita("MT1TIPOCALCTEMPERATURA", 1);
    EXPECT_TRUE(visivel("tabInterfaceDissipativa", "tabLimTemperatura"));
    edita("MT1TIPOCALCTEMPERATURA", 0);
    EXPECT_FALSE(visivel("tabInterfaceDissipativa", "tabLimTemperatura"));
    auto* maximo = pg->subPagina(TTipoSubstancia::Nitrato)->findChild<TDBEditZv*>(QStringLiteral("txtMaximoNitrato"));
    ASSERT_NE(maximo, nullptr);
    EXPECT_EQ(maximo->DataField(), "MT1VALORMAXCONCNITRATO");
}

TEST_F(Transporte1DPaginas, KineticSubPagesOfEachKind)
{
    // `pagina` is the kinetic page's own tab in the outer control; the other flags are the
    // sub-tabs inside that page.
    struct Caso {
        int tipo;
        bool pagina, odDbo, nitrogenio, fosforo, comuns;
    };
    // For kind 3 the page shows with nitrogen and the common tab, without OD/DBO and phosphorus.
    // Kind 0 expects the common tab visible although its page is hidden, since a sub-tab keeps its
    // own flag whatever its parent's state.
    const Caso casos[] = {
        {0, false, false, false, false, true},  {1, true, true, true, true, true},
        {2, true, true, false, false, true},    {3, true, false, true, false, true},
        {4, false, false, false, false, false}, {7, true, false, false, true, true},
        {9, true, true, false, false, true},
    };
    for (const Caso& c : casos) {
        abre(c.tipo);
        novoModelo(50, QStringLiteral("cinética %1").arg(c.tipo));
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(visivel("tabParametros", "tabReacoesCineticas"), c.pagina);
        EXPECT_EQ(visivel("tabReacoesCineticas", "tabCinODDBO"), c.odDbo);
        EXPECT_EQ(visivel("tabReacoesCineticas", "tabCinNitrogenio"), c.nitrogenio);
        EXPECT_EQ(visivel("tabReacoesCineticas", "tabCinFosforo"), c.fosforo);
        EXPECT_EQ(visivel("tabReacoesCineticas", "tabCinComuns"), c.comuns);
        auto* kdbo = w->findChild<TDBEditZv*>(QStringLiteral("txtMT1KDBO"));
        ASSERT_NE(kdbo, nullptr);
        EXPECT_EQ(kdbo->DataField(), "MT1KDBO");
        if (c.tipo == 9) {
            QTabWidget* abas = w->abas.controle(QStringLiteral("tabReacoesCineticas"));
            // Qt takes a single & in a tab text as a shortcut mark, so the doubled one is what
            // displays "OD & COD".
            EXPECT_EQ(abas->tabText(abas->indexOf(w->abas.aba(QStringLiteral("tabCinODDBO")))), "OD && COD");
        }
        w.reset();
    }
}

} // namespace
