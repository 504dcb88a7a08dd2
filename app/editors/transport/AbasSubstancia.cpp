/*
 * Decides which substance tabs a page shows and which one becomes current. MontaAbasSubstancia
 * rebuilds the tab row for a kind, then AjustaAbasContorno or AjustaAbasFluxo hides what that kind
 * does not use, each passing its own visibility rule to the shared ajusta. Tab positions tie the
 * parts together: the captions, the case numbers of both rules and AbaParaSubstancia must keep the
 * same order.
 */
#include "AbasSubstancia.h"

#include "ConstrutorForm.h"
#include "TiposModeloTransporte.h"

#include <QLayout>
#include <QTabBar>

#include <functional>

namespace {

bool salContorno(const TCalculoSubstancias& c)
{
    // Type "2" alone hides the tab here, so a type of "0" would still show it, whereas salFluxo
    // would hide it.
    return !c.temLinha || c.salinidade != QLatin1String("2");
}

bool tempContorno(const TCalculoSubstancias& c)
{
    return !c.temLinha || c.temperatura != QLatin1String("2");
}

bool salFluxo(const TCalculoSubstancias& c)
{
    return !c.temLinha || c.salinidade == QLatin1String("1");
}

bool tempFluxo(const TCalculoSubstancias& c)
{
    return !c.temLinha || c.temperatura == QLatin1String("1");
}

void ajusta(QTabBar* tabs, int tipo, const std::function<bool(int)>& visivel)
{
    // Without tabs there is nothing to select, so a call made before MontaAbasSubstancia has
    // filled the bar has no effect.
    if (!tabs || tabs->count() == 0)
        return;
    // The visibility rules are bypassed for the single-tab kinds: they list the quality kinds and
    // would hide tab 0 for kind 0.
    if (!TipoQualidade(tipo)) {
        tabs->setTabVisible(0, true);
        tabs->setCurrentIndex(0);
        return;
    }
    int primeira = -1;
    for (int i = 0; i < tabs->count(); ++i) {
        const bool mostra = visivel(i);
        tabs->setTabVisible(i, mostra);
        if (mostra && primeira < 0 && i < tabs->count() - 1)
            primeira = i;
    }
    // Done after the loop because hiding the current tab makes Qt move the selection by itself. On
    // a flux page kind 9 shows tabs 2 and 11 and gets 2; with no earlier tab visible the index is
    // 11.
    tabs->setCurrentIndex(primeira >= 0 ? primeira : tabs->count() - 1);
}

} // namespace

QStringList TitulosAbasSubstancia()
{
    static const char* const titulos[] = {
        QT_TRANSLATE_NOOP("Corvane", "&Salinidade (ups)"),
        QT_TRANSLATE_NOOP("Corvane", "&Temperatura (°C)"),
        QT_TRANSLATE_NOOP("Corvane", "&OD (mg/L)"),
        QT_TRANSLATE_NOOP("Corvane", "&DBO (mg/L)"),
        QT_TRANSLATE_NOOP("Corvane", "&Amônio (mg/L)"),
        QT_TRANSLATE_NOOP("Corvane", "&Nitrato (mg/L)"),
        QT_TRANSLATE_NOOP("Corvane", "Nitro&gênio Orgânico (mg/L)"),
        QT_TRANSLATE_NOOP("Corvane", "Fósforo &Inorgânico (mg/L)"),
        QT_TRANSLATE_NOOP("Corvane", "&Fósforo Orgânico (mg/L)"),
        QT_TRANSLATE_NOOP("Corvane", "&Clorofila (μg/L)"),
        QT_TRANSLATE_NOOP("Corvane", "&Zooplâncton (mg/L)"),
        QT_TRANSLATE_NOOP("Corvane", "&COD (mg/L)"),
    };
    QStringList l;
    for (const char* t : titulos)
        l << traduz(t);
    return l;
}

bool AbaContornoVisivel(int tipo, int aba, const TCalculoSubstancias& c)
{
    switch (aba) {
    case 0:
        // Both conditions must hold: kind 7 has no salinity tab whatever the row says, and kind 1
        // loses it when the type is "2".
        return TipoEm(tipo, {1, 2, 3, 4, 5, 6, 8, 9}) && salContorno(c);
    case 1:
        return TipoEm(tipo, {1, 2, 3, 5, 6, 7, 8, 9}) && tempContorno(c);
    case 2:
    case 4:
    case 5:
        return TipoEm(tipo, {1, 2, 3, 8, 9});
    case 3:
        return TipoEm(tipo, {1, 2});
    case 6:
        return TipoEm(tipo, {1, 3, 8});
    case 7:
    case 8:
        return TipoEm(tipo, {1, 7, 8});
    case 9:
    case 10:
        return TipoEm(tipo, {1, 2, 3, 7, 8, 9});
    case 11:
        return tipo == 9;
    default:
        return false;
    }
}

bool AbaFluxoVisivel(int tipo, int aba, const TCalculoSubstancias& c)
{
    switch (aba) {
    case 0:
        return TipoEm(tipo, {1, 4, 5}) && salFluxo(c);
    case 1:
        return TipoEm(tipo, {1, 5, 6}) && tempFluxo(c);
    case 2:
        return TipoEm(tipo, {1, 2, 9});
    case 3:
        return TipoEm(tipo, {1, 2});
    case 4:
    case 5:
    case 6:
    case 9:
    case 10:
        return TipoEm(tipo, {1, 3, 8});
    case 7:
    case 8:
        return TipoEm(tipo, {1, 7, 8});
    case 11:
        return tipo == 9;
    default:
        return false;
    }
}

bool MontaAbasSubstancia(QTabBar* tabs, int tipo)
{
    // Emptying the bar first lets the call be repeated when the kind changes. Here tabs must not
    // be null, unlike in ajusta.
    while (tabs->count() > 0)
        tabs->removeTab(0);
    const bool qualidade = TipoQualidade(tipo);
    if (qualidade)
        for (const QString& t : TitulosAbasSubstancia())
            tabs->addTab(t);
    else
        tabs->addTab(QString());
    tabs->setVisible(qualidade);
    // The row's height follows its new tabs even while its page is hidden.
    tabs->updateGeometry();
    if (QWidget* pai = tabs->parentWidget(); pai && pai->layout())
        pai->layout()->invalidate();
    return qualidade;
}

void AjustaAbasContorno(QTabBar* tabs, int tipo, const TCalculoSubstancias& calculo)
{
    ajusta(tabs, tipo, [&](int i) { return AbaContornoVisivel(tipo, i, calculo); });
}

void AjustaAbasFluxo(QTabBar* tabs, int tipo, const TCalculoSubstancias& calculo)
{
    ajusta(tabs, tipo, [&](int i) { return AbaFluxoVisivel(tipo, i, calculo); });
}
