/*
 * Builds the dissipative-interface page once, with an edit for every substance's limits, and then
 * shows or hides whole sheets to suit the model. A static table ties each limits sheet to the
 * kinds that use it and, for salinity and temperature, to a condition read from the model's row.
 * The constructor walks that table to mount the edits, and mostraFolhas walks it again to set what
 * is visible and which sheet is in front. aplicaTipo stores the kind before it calls mostraFolhas,
 * which registroAtual also calls, with the kind kept, when the record changes.
 */
#include "PaginaInterfaceTransporte.h"

#include "ConstrutorForm.h"
#include "SchemaColumns.h"
#include "TiposModeloTransporte.h"

#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace c = col::MODELOTRANSPORTE2DH;

namespace {

// Each sheet of the concentration limits: its name, the kinds that
// show it, whether it also needs salinity ("s") or temperature ("t") computed
// by the model, and its two edits.
struct FolhaLimites {
    // Object name under which aba() finds the sheet, so it has to match the name the window uses
    // for it.
    const char* folha;
    // Kind numbers compared with tipo_. Kind 10, for example, is listed in just the carbon and
    // detritus rows, so those two sheets are all it gets.
    std::vector<int> tipos;
    // 's' or 't' adds a condition on the model's row; 0 means that the kind alone decides.
    char calculo;
    TCampoTransporte minimo, maximo;
};

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference. A new substance needs one row here; mounting and visibility follow from it, but the
// choice of the front sheet in mostraFolhas is written out separately.
const std::vector<FolhaLimites>& folhas()
{
    // The labels are marked for translation and stored untranslated, so this static table does not
    // freeze the language that was active when it was first built.
    static const std::vector<FolhaLimites> f = {
        {"tabConcSal",
         {0, 1, 4, 5, 20},
         's',
         {"txtConcMinSal", c::MT2VALORMINIMODACONCENTRACAO, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
         {"txtConcMaxSal", c::MT2VALORMAXIMODACONCENTRACAO, QT_TRANSLATE_NOOP("Corvane", "Máximo")}},
        {"tabConcTemp",
         {1, 5, 6},
         't',
         {"txtConcMinTemp", c::MT2VALORMINCONCTEMPERATURA, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
         {"txtConcMaxTemp", c::MT2VALORMAXCONCTEMPERATURA, QT_TRANSLATE_NOOP("Corvane", "Máximo")}},
        {"tabConcAmonia",
         {1, 3, 8},
         0,
         {"txtConcMinAmonia", c::MT2VALORMINCONCAMONIA, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
         {"txtConcMaxAmonia", c::MT2VALORMAXCONCAMONIA, QT_TRANSLATE_NOOP("Corvane", "Máximo")}},
        {"tabConcNitrato",
         {1, 3, 8},
         0,
         {"txtConcMinNitrato", c::MT2VALORMINCONCNITRATO, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
         {"txtConcMaxNitrato", c::MT2VALORMAXCONCNITRATO, QT_TRANSLATE_NOOP("Corvane", "Máximo")}},
        {"tabConcZooplancton",
         {1, 3, 8},
         0,
         {"txtConcMinZooplancton", c::MT2VALORMINCONCZOOPLANCTON, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
         {"txtConcMaxZooplancton", c::MT2VALORMAXCONCZOOPLANCTON, QT_TRANSLATE_NOOP("Corvane", "Máximo")}},
        {"tabConcNitOrg",
         {1, 3, 8},
         0,
         {"txtConcMinNitOrg", c::MT2VALORMINCONCNITROGENIOORG, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
         {"txtConcMaxNitOrg", c::MT2VALORMAXCONCNITROGENIOORG, QT_TRANSLATE_NOOP("Corvane", "Máximo")}},
        {"tabConcFosfInorg",
         {1, 7, 8},
         0,
         {"txtConcMinFosfInorg", c::MT2VALORMINCONCFOSFOROINORG, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
         {"txtConcMaxFosfInorg", c::MT2VALORMAXCONCFOSFOROINORG, QT_TRANSLATE_NOOP("Corvane", "Máximo")}},
        {"tabConcFosfOrg",
         {1, 7, 8},
         0,
         {"txtConcMinFosfOrg", c::MT2VALORMINCONCFOSFOROORG, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
         {"txtConcMaxFosfOrg", c::MT2VALORMAXCONCFOSFOROORG, QT_TRANSLATE_NOOP("Corvane", "Máximo")}},
        {"tabConcOD",
         {1, 2, 9},
         0,
         {"txtConcMinOD", c::MT2VALORMINCONCOD, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
         {"txtConcMaxOd", c::MT2VALORMAXCONCOD, QT_TRANSLATE_NOOP("Corvane", "Máximo")}},
        {"tabConcDBO",
         {1, 2, 9},
         0,
         {"txtConcMinDbo", c::MT2VALORMINCONCDBO, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
         {"txtConcMaxDBO", c::MT2VALORMAXCONCDBO, QT_TRANSLATE_NOOP("Corvane", "Máximo")}},
        {"tabConcClorofila",
         {1, 3, 8},
         0,
         {"txtConcMinClorofila", c::MT2VALORMINCONCCLOROFILA, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
         {"txtConcMaxClorofila", c::MT2VALORMAXCONCCLOROFILA, QT_TRANSLATE_NOOP("Corvane", "Máximo")}},
        {"tabConcCarbInorg",
         {10},
         0,
         {"txtConcMinCarbInorg", c::MT2VALORMINCONCCARBINORG, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
         {"txtConcMaxCarbInorg", c::MT2VALORMAXCONCCARBINORG, QT_TRANSLATE_NOOP("Corvane", "Máximo")}},
        {"tabConcDetrito",
         {10},
         0,
         {"txtConcMinDetrito", c::MT2VALORMINCONCDETRITO, QT_TRANSLATE_NOOP("Corvane", "Mínimo")},
         {"txtConcMaxDetrito", c::MT2VALORMAXCONCDETRITO, QT_TRANSLATE_NOOP("Corvane", "Máximo")}},
    };
    return f;
}

} // namespace

TPaginaInterfaceTransporte::TPaginaInterfaceTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    // Every edit of the page is bound to this one source, the model's record.
    TDataSource* s = janela.srcModelo();
    MontaCampos(
        aba("tabInterface"), s,
        {{"txtForcaFiltro", c::MT2FORCAFILTRO, QT_TRANSLATE_NOOP("Corvane", "Peso de ponderação")},
         {"txtEscalaFiltroEspacialX", c::MT2TERMOXDAESCALA, QT_TRANSLATE_NOOP("Corvane", "Escala espacial x")},
         {"txtEscalaFiltroEspacialY", c::MT2TERMOYDAESCALA, QT_TRANSLATE_NOOP("Corvane", "Escala espacial y")},
         {"txtEscalaFiltrotemporal", c::MT2TERMODEFILTRAGEMNOTEMPO, QT_TRANSLATE_NOOP("Corvane", "Escala temporal")}});
    ColocaNaAba(abasDe("tabInterface"), 1);
    // The limits' row shows only the kind's substances: its least width is
    // theirs (a row with scroll buttons would count its first tab, hidden
    // for most kinds).
    ColocaNaAba(abasDe("tabInterfaceConcentracao"), 1)->setUsesScrollButtons(false);
    // Edits are mounted for all the sheets, whatever the kind, so a later change of kind has only
    // visibility to settle and creates no control.
    for (const FolhaLimites& f : folhas())
        MontaCampos(aba(f.folha), s, {f.minimo, f.maximo});
    MontaCampos(aba("tabInterfaceDeltaH"), s,
                {{"txtPesoPondDH", c::MT2PESOPONDFILTRODH, QT_TRANSLATE_NOOP("Corvane", "Peso de ponderação Delta h")},
                 {"txtPesoPondDHAcum", c::MT2PESOPONDFILTRODHACUM,
                  QT_TRANSLATE_NOOP("Corvane", "Peso de ponderação Delta h acumulado")}});
}

// Sets the outer sheets first and the limits sheets last. For kind 20 both outer sheets are
// reachable; for other kinds Delta h is hidden along with the tab row.
void TPaginaInterfaceTransporte::aplicaTipo(int tipo)
{
    // Has to come before mostraFolhas, which reads the kind from this field and not from a
    // parameter.
    tipo_ = tipo;
    QTabWidget* interface = abasDe("tabInterface");
    // Concentration and Delta h sheets as tabs only for the cohesive model.
    interface->tabBar()->setVisible(tipo == 20);
    interface->setTabVisible(interface->indexOf(aba("tabInterfaceDeltaH")), tipo == 20);
    // Brings the concentration sheet to the front for each kind, so a Delta h sheet left open
    // under kind 20 does not stay current after a change to another kind.
    interface->setCurrentWidget(aba("tabInterfaceConcentracao"));
    // Kinds 0 and 20 appear in the table under salinity alone, so a tab row would offer nothing to
    // choose.
    abasDe("tabInterfaceConcentracao")->tabBar()->setVisible(tipo != 0 && tipo != 20);
    mostraFolhas();
}

// Another record may compute salinity or temperature differently, so the sheets are worked out
// again for the same kind.
void TPaginaInterfaceTransporte::registroAtual()
{
    mostraFolhas();
}

// Visibility is the kind's list combined with the row's calculation columns. Kind 5 with salinity
// "1" and temperature "0", for example, shows the salinity sheet and hides the temperature one.
void TPaginaInterfaceTransporte::mostraFolhas()
{
    auto& r = janela.tblModelo();
    // An empty dataset still has a row to read while a new one is being inserted.
    const bool temLinha = r.Active() && (!r.IsEmpty() || r.State() == dsInsert);
    // Without a row the condition counts as met, so the sheets follow the kind alone. With a row,
    // just the exact text "1" counts as computed.
    const auto calculado = [&](const char* coluna) {
        return !temLinha || r.FieldByName(QString::fromLatin1(coluna)).AsString() == QLatin1String("1");
    };
    QTabWidget* limites = abasDe("tabInterfaceConcentracao");
    // Receives the final state of the one table row marked 's', and is used after the loop to pick
    // the front sheet.
    bool salMostrada = false;
    for (const FolhaLimites& f : folhas()) {
        bool mostra = std::find(f.tipos.begin(), f.tipos.end(), tipo_) != f.tipos.end();
        if (f.calculo == 's')
            mostra = mostra && calculado(c::MT2TIPOCALCSALINIDADE);
        if (f.calculo == 't')
            mostra = mostra && calculado(c::MT2TIPOCALCTEMPERATURA);
        // Tabs are addressed by position, so the index is looked up from the sheet's widget and
        // does not depend on the table's order.
        limites->setTabVisible(limites->indexOf(aba(f.folha)), mostra);
        if (f.calculo == 's')
            salMostrada = mostra;
    }
    // Salinity when shown, else the kind's leading substance.
    const char* ativa = salMostrada                ? "tabConcSal"
                        : tipo_ == 6               ? "tabConcTemp"
                        : TipoEm(tipo_, {1, 3, 8}) ? "tabConcAmonia"
                        : tipo_ == 7               ? "tabConcFosfInorg"
                        : TipoEm(tipo_, {2, 9})    ? "tabConcOD"
                                                   : nullptr;
    // Kind 10, or kind 5 without computed salinity, has no leading sheet here, and the tab widget
    // keeps whichever visible one it has. Kind 1 without computed salinity opens on ammonia.
    if (ativa)
        limites->setCurrentWidget(aba(ativa));
}
