// Check boxes of the hydrodynamic window that open or lock a group of
// options, and the open-boundary distance options, bound by control name
// to whichever page built them.
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Binds every option box present to its group (each click sets the group's
// access level: alFull when ticked, alReadOnly otherwise) and applies the
// boxes' present state: "Gradiente de Densidade (Baroclínico)" to the
// coupled salinity and temperature group, "Inclui efeito de ondas" to the
// wave model pages. `controle` finds a control of the window by name.
void LigaCaixasOpcao(const std::function<QWidget*(const QString&)>& controle);
void AplicaCaixasOpcao(const std::function<QWidget*(const QString&)>& controle);

// Whether the power and minimum-distance edits of the open boundary show:
// for the harmonic kinds "2" and "4", or with the variable mean level.
bool MostraDistanciaFronteiraAberta(const QString& tipoFronteira, bool nivelMedioVariavel);
// Applies the rule to txtPotenciaFA, lblPotenciaFA, txtDistMinimaFA and
// lblDistMinimaFA (those present), with the box chkUtilizaNivelMedioVariavel.
void AjustaDistanciaFronteiraAberta(const std::function<QWidget*(const QString&)>& controle,
                                    const QString& tipoFronteira);
