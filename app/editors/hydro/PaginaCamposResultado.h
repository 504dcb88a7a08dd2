// The field and occurrence groups of the result pages: on the 2DH page the
// table of the field of the focused output time (`grpMapaFilme2D`,
// btnVeEuv) and the occurrence clauses with their table (`grpProbabilidade`:
// vieFiltro2D, btnVeResultadoProbabilidade); on the 3D page the clause grid
// vieFiltro3d (`grpProbabilidade3D`), whose output buttons the 3D page adds.
#pragma once

#include "CalculaCampos.h"
#include "PaginaModelo.h"
#include "TMalha.h"

#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QAbstractItemView;
class TBitBtnZv;
class TGradeClausulas;
class TGroupBoxZv;
class TPaginaMapasResultado;
class TPaginaTemposResultado;

class TPaginaCamposResultado : public TPaginaModelo {
public:
    explicit TPaginaCamposResultado(TJanelaModelo& janela);

    void abre() override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    TGroupBoxZv *grpMapaFilme2D = nullptr, *grpProbabilidade = nullptr, *grpProbabilidade3D = nullptr;
    TBitBtnZv* btnVeEuv = nullptr;
    TBitBtnZv* btnVeResultadoProbabilidade = nullptr;
    TGradeClausulas *vieFiltro2D = nullptr, *vieFiltro3d = nullptr;

    // btnVeEuvClick: the field of the focused 2DH time as "result.cds", shown
    // in the result viewer's 2DH table (kind 1), "Resultado do tempo %s".
    void btnVeEuvClick();
    // btnVeResultadoProbabilidade2Click: the percentages of vieFiltro2D over
    // the chosen 2DH times (kind 26), "Resultado de % Ocorrência".
    void btnVeResultadoProbabilidade2Click();
    // The model's context for CalculaCamposResultado (mesh loaded on demand).
    TContextoCampos Contexto();

    // The time-list page, whose 2DH list vieResult2D the buttons read, and the
    // result maps, whose dialog's flow choice the field table follows; linked
    // by the window (null: no list, velocities).
    const TPaginaTemposResultado* paginaTempos = nullptr;
    const TPaginaMapasResultado* mapas = nullptr;

    // The 2DH time list the buttons read (over a TResultDataSource): the
    // focused time with its text in the shown unit, and the times of the
    // chosen rows (all when fewer than two are selected). Tests replace them.
    std::function<std::optional<std::pair<double, QString>>()> tempoFocado;
    std::function<std::vector<double>()> temposEscolhidos;

private:
    void buildTab2d();
    void buildTab3d();
    void preencheVariaveis();
    QAbstractItemView* listaTempos2D() const;
    int malhaCarregada_ = 0;
    TMalha malha_;
};

// Binds the map page's occurrence clauses to the grids of the field page
// (both among `paginas`; nothing when either is missing).
void LigaClausulasMapas(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);
