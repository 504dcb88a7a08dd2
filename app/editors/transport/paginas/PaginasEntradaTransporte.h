// The per-substance input pages of the transport editor: boundaries, point
// sources, initial conditions, internal conditions and infiltration, each
// with its substance tab row (AjustaAbasContorno / AjustaAbasFluxo), and the
// results and fine-sediment pages.
#pragma once

#include "AbasSubstancia.h"
#include "PaginaTransporte.h"

class QRadioButton;
class QTabBar;
class QTableView;
class TResultDataSource;

// A page with a substance tab row at its top.
class TPaginaSubstancia : public TPaginaTransporte {
public:
    TPaginaSubstancia(TJanelaModelo& janela, const char* aba, const char* nomeAbas, bool fluxo);
    void aplicaTipo(int tipo) override;
    // Shows the tabs the kind needs now (also after the calculation types
    // of salinity or temperature change).
    void ajustaAbas();
    QTabBar* abas() const { return abas_; }

protected:
    QWidget* pagina_;

private:
    QTabBar* abas_;
    bool fluxo_;
    int tipo_ = 0;
};

class TPaginaFronteirasTransporte : public TPaginaSubstancia {
public:
    explicit TPaginaFronteirasTransporte(TJanelaModelo& janela);
};

class TPaginaFontesTransporte : public TPaginaSubstancia {
public:
    explicit TPaginaFontesTransporte(TJanelaModelo& janela);
};

class TPaginaCondicaoInicialTransporte : public TPaginaSubstancia {
public:
    explicit TPaginaCondicaoInicialTransporte(TJanelaModelo& janela);
};

class TPaginaCondicoesInternasTransporte : public TPaginaSubstancia {
public:
    explicit TPaginaCondicoesInternasTransporte(TJanelaModelo& janela);
};

class TPaginaInfiltracaoTransporte : public TPaginaSubstancia {
public:
    explicit TPaginaInfiltracaoTransporte(TJanelaModelo& janela);
};

// The result intervals, and the list of the stored result times with the
// unit it is listed in ("Listagem").
class TPaginaResultadosTransporte : public TPaginaTransporte {
public:
    explicit TPaginaResultadosTransporte(TJanelaModelo& janela);
    void registroAtual() override;
    // Lists the stored times of the current model row again.
    void ListaTempos();
    // Exactly the column of the checked listing radio is visible.
    void rgrResultClick();

    QTableView* vieResult = nullptr;
    TResultDataSource* fonteTempos = nullptr;
    QRadioButton* rgrSegResult = nullptr;
    QRadioButton* rgrHorasResult = nullptr;
    QRadioButton* rgrDiasResult = nullptr;
    QRadioButton* rgrDataHoraResult = nullptr;
};

class TPaginaSedimentosFinos : public TPaginaTransporte {
public:
    explicit TPaginaSedimentosFinos(TJanelaModelo& janela);
};

class TPaginaAbsorcaoTransporte : public TPaginaTransporte {
public:
    explicit TPaginaAbsorcaoTransporte(TJanelaModelo& janela);
};
