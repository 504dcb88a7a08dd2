#include "QueryStart.h"

#include "TMetaConsulta.h"
#include "TfrmPrincipal.h"

namespace corvane {

void installStoredQueries()
{
    // The main window gives the catalogue the project connection, lists the
    // queries of every user and builds its menu.
    setStoredQueryMenuBuilder([](QMenu& consultas, TADOConnectionZV& project) {
        TMetaConsulta& catalogue = MetaConsulta();
        catalogue.setConnection(&project);
        catalogue.UsesBibSecurity = false;
        catalogue.MontaMenu(consultas);
    });
}

} // namespace corvane
