// The substance tabs of the per-substance pages (boundaries, initial
// conditions, infiltration, sources, internal conditions): twelve tabs for
// the water-quality kinds, one without a caption for kinds 0 and 20, and
// which of them a kind shows.
#pragma once

#include "Substancias.h"

#include <QString>
#include <QStringList>

#include <array>

class QTabBar;

// The substance behind each tab, in tab order; the thirteenth entry is the
// generic substance, which no tab reaches.
inline constexpr std::array<TTipoSubstancia, 13> AbaParaSubstancia = {
    TTipoSubstancia::Sal,       TTipoSubstancia::Temp,        TTipoSubstancia::OD,
    TTipoSubstancia::DBO,       TTipoSubstancia::Amonia,      TTipoSubstancia::Nitrato,
    TTipoSubstancia::NitOrg,    TTipoSubstancia::FosfInorg,   TTipoSubstancia::FosfOrg,
    TTipoSubstancia::Clorofila, TTipoSubstancia::Zooplancton, TTipoSubstancia::CarbonoOrganico,
    TTipoSubstancia::Euleriano,
};

// The captions of the twelve tabs of the water-quality kinds.
QStringList TitulosAbasSubstancia();

// How the current row computes salinity and temperature (MT2TIPOCALCSALINIDADE,
// MT2TIPOCALCTEMPERATURA); `temLinha` false when there is no model row, which
// shows the tabs as if both were computed by the model.
struct TCalculoSubstancias {
    bool temLinha = false;
    QString salinidade;
    QString temperatura;
};

// Whether tab `aba` of a boundary or initial-condition tab control is shown
// for kind `tipo` (salinity needs a type other than "2", the values of the
// quality model coupled to the hydrodynamic model; temperature likewise).
bool AbaContornoVisivel(int tipo, int aba, const TCalculoSubstancias& calculo);
// The same for the flux pages (infiltration, sources, internal conditions):
// salinity and temperature only when computed by the model ("1").
bool AbaFluxoVisivel(int tipo, int aba, const TCalculoSubstancias& calculo);

// Fills `tabs` with the kind's tabs (twelve, or one without caption and the
// tab row hidden) and returns whether the tab row shows.
bool MontaAbasSubstancia(QTabBar* tabs, int tipo);
// Shows the tabs the kind needs and selects the first visible one among all
// but the last; the last when none of those shows.
void AjustaAbasContorno(QTabBar* tabs, int tipo, const TCalculoSubstancias& calculo);
void AjustaAbasFluxo(QTabBar* tabs, int tipo, const TCalculoSubstancias& calculo);
