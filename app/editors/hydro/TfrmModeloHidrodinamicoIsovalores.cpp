/*
 * Draws isoline maps of values over the window's current mesh, taking the options from the same
 * dialog instance that EscolheIsolinhas runs.
 */
#include "TfrmModeloHidrodinamico.h"

#include <cmath>

#include "DialogoIsovalores.h"
#include "MapaIsovalores.h"
#include "MeshLoader.h"
#include "MeshMaps.h"
#include "PlainChoices.h"
#include "SettingsFrames.h"
#include "ShellState.h"

TdlgDesenhaIsolinha* TfrmModeloHidrodinamico::dlgDesenhaIsolinha()
{
    // Created on first use, so a map can read the dialog's controls even if EscolheIsolinhas was
    // never called.
    if (!dlgDesenhaIsolinha_)
        dlgDesenhaIsolinha_ = new TdlgDesenhaIsolinha(this);
    return dlgDesenhaIsolinha_;
}

bool TfrmModeloHidrodinamico::EscolheIsolinhas()
{
    return dlgDesenhaIsolinha()->Executa(IdMalha());
}

void TfrmModeloHidrodinamico::MapaIsovalores(const std::vector<double>& x, const std::vector<double>& y,
                                             const std::vector<double>& valores, const QString& titulo)
{
    TdlgDesenhaIsolinha& d = *dlgDesenhaIsolinha();
    const TLimitesMalha l = LeLimitesMalha(IdMalha());
    // Width and height go in as magnitudes: limits of 500 and 200 give 300 in either order. The
    // leading :: below is needed, as the plain name would find only this class's own overloads.
    const TOpcoesIsovalores o =
        LeOpcoesIsovalores(*d.fraIso, d.chkMapaBaseIsoValor->isChecked(), MapaBaseDaMalha(IdMalha()),
                           std::fabs(l.maxX - l.minX), std::fabs(l.maxY - l.minY), DiretorioRascunho());
    ::MapaIsovalores(this, o, x, y, valores, titulo, [this](bool on) { HourGlass(on); });
}

void TfrmModeloHidrodinamico::MapaIsovalores(const std::vector<double>& valores, const QString& titulo)
{
    TRealArray x, y, h, rh, xc, yc;
    // Only x and y reach the map; the other arrays just complete the call.
    LeNosMalha(IdMalha(), x, y, h, rh, xc, yc, false);
    MapaIsovalores(x, y, valores, titulo);
}
