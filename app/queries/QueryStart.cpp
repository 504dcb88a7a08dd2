#include "QueryStart.h"

#include "EntryPoints.h"
#include "MainMenu.h"
#include "MessageDlg.h"
#include "TMetaConsulta.h"
#include "TfrmCT_MontaCons.h"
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

void registerQueryEntryPoints()
{
    // "&Definição de Consultas...": the definition window, after which the
    // main window's "&Consultas" menu is built again.
    registerEntryPoint(QStringLiteral("TfrmCT_MontaCons::MostraDefinicao"), [](int) {
        MetaConsulta().ApplicationName = QStringLiteral("Corvane");
        TfrmPrincipal* main = frmPrincipal();
        QMenu* consultas = main ? main->menu().menu(QStringLiteral("mnuConsultas")) : nullptr;
        try {
            TfrmCT_MontaCons::MostraDefinicao(consultas);
        } catch (const std::exception& e) {
            corvane::showException(main, e);
        }
    });
}

} // namespace corvane
