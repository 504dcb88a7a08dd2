/*
 * Puts a maximum and a minimum edit for a substance into its sub-tab, bound to the model record,
 * and afterwards only shows or hides those tabs. The table from SubPaginas drives the constructor,
 * the lookup by substance and the visibility, so an entry added there reaches all three. The edits
 * are made once; registroAtual and campoAlterado then lead to mostraSubPaginas, which reads the
 * record afresh and keeps no state between calls.
 */
#include "PaginaLimitesTransp1D.h"

#include "ColunasSubstancia1D.h"
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "SchemaColumns.h"
#include "TiposTransporte1D.h"

#include <QFormLayout>
#include <QTabWidget>

#include <algorithm>

namespace {

QString nome(const char* c)
{
    return QString::fromLatin1(c);
}

} // namespace

const std::vector<TPaginaLimitesTransp1D::TSubPaginaLimite>& TPaginaLimitesTransp1D::SubPaginas()
{
    using S = TTipoSubstancia;
    static const std::vector<TSubPaginaLimite> tabela = {
        {S::Euleriano, "tabLimEuleriano"}, {S::Sal, "tabLimSalinidade"},  {S::Temp, "tabLimTemperatura"},
        {S::Amonia, "tabLimAmonia"},       {S::Nitrato, "tabLimNitrato"}, {S::NitOrg, "tabLimNitOrg"},
        {S::Clorofila, "tabLimClorofila"}, {S::Zooplancton, "tabLimZoo"}, {S::FosfOrg, "tabLimFosfOrg"},
        {S::FosfInorg, "tabLimFosfInorg"}, {S::OD, "tabLimOD"},           {S::DBO, "tabLimDBO"},
    };
    return tabela;
}

TPaginaLimitesTransp1D::TPaginaLimitesTransp1D(TJanelaModelo& j) : TPaginaEntradas(j)
{
    // A kind may show a single short tab: the bar is sized by its tabs.
    ColocaNaAba(abasDe("tabInterfaceDissipativa"), 1)->setUsesScrollButtons(false);
    for (const TSubPaginaLimite& s : SubPaginas()) {
        QWidget* tab = aba(s.aba);
        if (!tab)
            continue;
        const TColunasSubstancia1D& c = ColunasSubstancia1D(s.substancia);
        auto* f = new QFormLayout(tab);
        // Drops the six letters of "tabLim": "tabLimSalinidade" leaves "Salinidade", so the edits
        // become txtMaximoSalinidade and txtMinimoSalinidade. A tab name in the table has to keep
        // that prefix.
        const QString sufixo = QString::fromLatin1(s.aba).mid(6);
        campo(f, janela.srcModelo(), QStringLiteral("txtMaximo%1").arg(sufixo).toLatin1().constData(), c.maximo,
              QT_TRANSLATE_NOOP("Corvane", "Máximo"));
        campo(f, janela.srcModelo(), QStringLiteral("txtMinimo%1").arg(sufixo).toLatin1().constData(), c.minimo,
              QT_TRANSLATE_NOOP("Corvane", "Mínimo"));
    }
}

void TPaginaLimitesTransp1D::campoAlterado(const QString& c)
{
    // An empty name stands for the whole record, so the tabs are worked out again then too.
    if (c.isEmpty() || c == nome(col::MODTRANSP1D::MT1TIPOCALCSALINIDADE) ||
        c == nome(col::MODTRANSP1D::MT1TIPOCALCTEMPERATURA))
        mostraSubPaginas();
}

QWidget* TPaginaLimitesTransp1D::subPagina(TTipoSubstancia t) const
{
    for (const TSubPaginaLimite& s : SubPaginas())
        if (s.substancia == t)
            return aba(s.aba);
    return nullptr;
}

void TPaginaLimitesTransp1D::mostraSubPaginas()
{
    QTabWidget* abas = abasDe("tabInterfaceDissipativa");
    if (!abas)
        return;
    auto& r = janela.tblModelo();
    // A first record still being inserted counts as present although the dataset is empty. Without
    // a record tipo is -1, visiveis stays empty and the loop below hides the tabs.
    const bool vazio = !r.Active() || (r.IsEmpty() && r.State() != dsInsert);
    const int tipo = vazio ? -1 : r.FieldByName(nome(col::MODTRANSP1D::MT1TIPOMODELO)).AsInteger();
    std::vector<TTipoSubstancia> visiveis;
    if (tipo >= 0)
        visiveis = LimitesVisiveis1D(tipo, r.FieldByName(nome(col::MODTRANSP1D::MT1TIPOCALCSALINIDADE)).AsInteger(),
                                     r.FieldByName(nome(col::MODTRANSP1D::MT1TIPOCALCTEMPERATURA)).AsInteger());
    for (const TSubPaginaLimite& s : SubPaginas()) {
        // indexOf gives -1 for a widget that is not in the tab bar, and such an entry is passed
        // over.
        const int i = abas->indexOf(aba(s.aba));
        if (i >= 0)
            abas->setTabVisible(i, std::find(visiveis.begin(), visiveis.end(), s.substancia) != visiveis.end());
    }
    // Kind 9 carries the chemical oxygen demand in the DBO columns.
    if (const int i = abas->indexOf(aba("tabLimDBO")); i >= 0)
        abas->setTabText(
            i, tipo == 9 ? traduz(QT_TRANSLATE_NOOP("Corvane", "&COD")) : traduz(QT_TRANSLATE_NOOP("Corvane", "&DBO")));
}
