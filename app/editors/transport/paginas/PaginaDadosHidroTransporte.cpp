/*
 * Lays out the hydrodynamic parameters of the transport model: dispersion and resuspension fields
 * bound to the model's record, and a grid for the 1D couplings.
 */
#include "PaginaDadosHidroTransporte.h"

#include "ConstrutorForm.h"
#include "SchemaColumns.h"

#include <QTabWidget>

namespace c = col::MODELOTRANSPORTE2DH;

TPaginaDadosHidroTransporte::TPaginaDadosHidroTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    // Runs first, since the tabs filled below belong to this page's own tab set.
    ColocaNaAba(abasDe("tabParamHidro"), 1);
    TDataSource* s = janela.srcModelo();
    MontaCampos(aba("tabDifusao"), s,
                {{"txtParX", c::MT2DXX, QT_TRANSLATE_NOOP("Corvane", "Dispersão longitudinal (x)")},
                 {"txtParTransversal", c::MT2DXY, QT_TRANSLATE_NOOP("Corvane", "Dispersão transversal (xy)")},
                 {"txtParY", c::MT2DYY, QT_TRANSLATE_NOOP("Corvane", "Dispersão (y)")},
                 {"txtEscalaDifusaoLongitudinal", c::MT2ESCALADIFUSAOLONGITUDINAL,
                  QT_TRANSLATE_NOOP("Corvane", "Escala de difusão longitudinal")},
                 {"txtEscalaDifusaoTransversal", c::MT2ESCALADIFUSAOTRANSVERSAL,
                  QT_TRANSLATE_NOOP("Corvane", "Escala de difusão transversal")}});
    MontaCampos(
        aba("tabReacoes"), s,
        {{"txtFatorRessuspensao", c::MT2FATORRESSUSPENSAO, QT_TRANSLATE_NOOP("Corvane", "Fator de ressuspensão")}});
    MontaGrade(aba("tabAcoplamento1D"), nullptr, "grdAcoplamento1D");
}

// Resuspension applies to type 0 alone, so type 20, for example, hides its tab. Selecting the
// dispersion tab afterwards keeps the current tab from being the one just hidden.
void TPaginaDadosHidroTransporte::aplicaTipo(int tipo)
{
    QTabWidget* dados = abasDe("tabParamHidro");
    dados->setTabVisible(dados->indexOf(aba("tabReacoes")), tipo == 0);
    dados->setCurrentWidget(aba("tabDifusao"));
}
