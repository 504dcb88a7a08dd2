/*
 * Keeps a substance tab bar whose tabs are rebuilt for each model type, then adjusted to the
 * salinity and temperature modes of the current row by flow or boundary rules, as chosen at
 * construction.
 */
#include "ConstrutorForm.h"
#include "PaginasEntradaTransporte.h"
#include "SchemaColumns.h"
#include "SubstanceList.h"

#include <QTabBar>
#include <QVBoxLayout>

TPaginaSubstancia::TPaginaSubstancia(TJanelaModelo& j, const char* nomeAba, const char* nomeAbas, bool fluxo)
    : TPaginaTransporte(j), pagina_(aba(nomeAba)), fluxo_(fluxo)
{
    auto* lay = new QVBoxLayout(pagina_);
    abas_ = nomeado<QTabBar>(pagina_, nomeAbas);
    abas_->setExpanding(false);
    abas_->setUsesScrollButtons(true);
    lay->addWidget(abas_);
}

void TPaginaSubstancia::aplicaTipo(int tipo)
{
    tipo_ = tipo;
    // Rebuild first: ajustaAbas works on the tabs this creates.
    MontaAbasSubstancia(abas_, tipo);
    ajustaAbas();
}

void TPaginaSubstancia::ajustaAbas()
{
    auto& r = janela.tblModelo();
    TCalculoSubstancias calculo;
    calculo.temLinha = r.Active() && (!r.IsEmpty() || r.State() == dsInsert);
    if (calculo.temLinha) {
        calculo.salinidade = r.FieldByName(col::MODELOTRANSPORTE2DH::MT2TIPOCALCSALINIDADE).AsString();
        calculo.temperatura = r.FieldByName(col::MODELOTRANSPORTE2DH::MT2TIPOCALCTEMPERATURA).AsString();
    }
    if (fluxo_)
        AjustaAbasFluxo(abas_, tipo_, calculo);
    else
        AjustaAbasContorno(abas_, tipo_, calculo);
}

QString TPaginaSubstancia::letra() const
{
    const int i = abas_->currentIndex();
    // Types 0 and 20, no selected tab (index -1) and an index past the table all fall back to "E",
    // which also keeps the lookup below within bounds.
    if (tipo_ == 0 || tipo_ == 20 || i < 0 || i >= static_cast<int>(AbaParaSubstancia.size()))
        return QStringLiteral("E");
    return QString(LetraSubstancia(AbaParaSubstancia[static_cast<size_t>(i)]));
}
