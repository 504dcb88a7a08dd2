// The internal-condition page of the hydrodynamic model window: the level
// and velocity lists, each in one internal-condition frame, with their time
// series; every edit, removal and import invalidates a verified model.
#pragma once

#include "PaginaEntradas.h"

class QTabWidget;
class TframeCondicaoInterna;

class TPaginaCondicaoInterna : public TPaginaEntradas {
public:
    explicit TPaginaCondicaoInterna(TJanelaModelo& janela);

    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    // The handlers both frames share; they act on the sub-page showing.
    void fraCondInternabtnInsereNoRecirculacaoClick();
    void fraCondInternabtnRemoveCondInternaClick();
    void fraCondInternabtnImportaCondicaoInternaClick();
    void fraCondInternabtnInsereVarTempoCondInternaClick();
    void fraCondInternabtnremoveVarTempoCondIntClick();
    void fraCondInternabtnImportaCondInternaClick();

    QWidget* tabCondInterna = nullptr;
    QTabWidget* bokCondicaoInterna = nullptr;
    QWidget* tabCIElevacao = nullptr;
    QWidget* tabCIVelocidade = nullptr;
    TframeCondicaoInterna* fraCondInterna = nullptr;
    TframeCondicaoInterna* fraCondInternaVel = nullptr;
    TADOQueryZv& sqlCondInterna;
    TADOQueryZv& sqlCondInternaVel;
    TADOQueryZv& sqlNosCondInternaVarTempo;
    TADOQueryZv& sqlNosCondInternaVelVarTempo;

private:
    // The value type of the sub-page showing (its tag): 0 level, 1 velocity.
    int tipoValor() const;
    TADOQueryZv& condicoes() { return tipoValor() ? sqlCondInternaVel : sqlCondInterna; }
    TADOQueryZv& passos() { return tipoValor() ? sqlNosCondInternaVelVarTempo : sqlNosCondInternaVarTempo; }
    TframeCondicaoInterna* frame() const;
    void prepara(TADOQueryZv& cond, TADOQueryZv& passos, int tipo);
    void segue(int tipo);
};
