// The absorption page of the hydrodynamic model window: the groups, their
// nodes (by hand, drawn in the mesh view, chosen in a rectangle, weighted
// around a pivot) and their permanent or variable values, and the import of
// whole groups. Group, node and value changes invalidate a verified model.
#pragma once

#include "GruposAbsorcao.h"
#include "PaginaEntradas.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "TMalha.h"

#include <QStackedWidget>

#include <functional>
#include <memory>

class QTableView;
class TDataSetModel;
class TEditNum;
class TDBEditZv;

// The two dialogs of the absorption page: the program's by default; tests
// override what they answer themselves. Each returns false when cancelled.
class TDialogosAbsorcao {
public:
    virtual ~TDialogosAbsorcao() = default;
    // The rectangle of the automatic node choice of group `titulo`.
    virtual bool retangulo(const QString& titulo, TRetanguloAbsorcao& r);
    // The pivot, maximum weight, alpha and kind of the coefficient recalculation.
    virtual bool pivo(const std::vector<int>& nos, int& pivo, double& pmax, double& alfa, int& tipo);
};

class TPaginaAbsorcao : public TPaginaEntradas {
public:
    explicit TPaginaAbsorcao(TJanelaModelo& janela);

    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    void dlgInsereGrupoClick();
    void btnRemoveGrupoAbsorcaoClick();
    void btnImportarAbsorcaoClick();
    void btnInsereNoAbsorcaoClick();
    void btnRemoveNoGrupoAbsorcaoClick();
    void btnInsereValorVariavelAbsorcaoClick();
    void btnRemoveValoresVariavelClick();
    void btnImportaValoresAbsorcaoClick();
    void btnSelecionaNosAbsorcaoClick();
    void btnAutoNosClick();
    void btnCalculaCoefNosAbsorcaoClick();
    // The page and the value rows of the selected group; the button levels.
    void apresenta();
    // The two dialogs (tests replace them).
    std::shared_ptr<TDialogosAbsorcao> dialogos = std::make_shared<TDialogosAbsorcao>();

    QTableView* grdValoresPermanentes = nullptr; // the value cards: one column per step
    TDataSetModel* vieConcAbsorvidas = nullptr;
    TGridZv *grdAbsorcao = nullptr, *grdCoefNosAbsorcao = nullptr;
    QStackedWidget* bokAbsorcao = nullptr;
    QWidget *tabGrupoConstanteTodasSubst = nullptr, *tabGrupoVariavel = nullptr;
    TDBEditZv *txtElevacaoAbsorvida = nullptr, *txtVelXAbsorvida = nullptr, *txtVelYAbsorvida = nullptr,
              *txtIntTempoAbsorcao = nullptr;
    TBitBtnZv *btnInsereGrupoAbsorcao = nullptr, *btnRemoveGrupoAbsorcao = nullptr, *btnImportarAbsorcao = nullptr;
    TBitBtnZv *btnInsereValorVariavelAbsorcao = nullptr, *btnRemoveValoresVariavel = nullptr,
              *btnImportaValoresAbsorcao = nullptr;
    TBitBtnZv *btnInsereNosGrupoAbsorcao = nullptr, *btnRemoveNoGrupoAbsorcao = nullptr,
              *btnSelecionaNosAbsorcao = nullptr, *btnAutoNos = nullptr, *btnCalculaCoefNosAbsorcao = nullptr;
    TADOQueryZv& sqlGrupoAbsorcao;
    TADOQueryZv& sqlNosAbsorcao;
    TADOQueryZv& sqlVelAbsorcaoVariavel;

private:
    void montaGrupos(QWidget* p);
    void montaValores(QWidget* p);
    void montaNos(QWidget* p);
    void regras();
    int gabid() const { return ChaveAtual(sqlGrupoAbsorcao, col::GRUPOABSORCAO::GABID); }
    // The model's mesh in metres, read once while it stays the model's mesh.
    void malhaMetrica(const std::vector<double>*& x, const std::vector<double>*& y);
    int malhaId_ = 0;
    TMalha malha_;
};
