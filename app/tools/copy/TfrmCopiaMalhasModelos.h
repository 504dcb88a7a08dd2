// The mesh and model copy window: a 2D mesh, a 1D mesh and models of eleven
// kinds, each chosen in a source list and given a new name, copied in one
// run within the project database or into a study of another one. The
// window reads the choices and checks them; the run is TEstadoCopia's.
#pragma once

#include "EstadoCopia.h"
#include "formCorvane.h"

#include <array>
#include <functional>

class QLabel;
class QTabWidget;
class TBitBtnZv;
class TCheckBoxZv;
class TComboBoxZv;
class TEditZv;
class TGroupBoxZv;

class TfrmCopiaMalhasModelos : public TformCorvane {
    Q_OBJECT
public:
    explicit TfrmCopiaMalhasModelos(QWidget* owner = nullptr);
    ~TfrmCopiaMalhasModelos() override;

    // ---- controls (names as the user's manual gives them)
    TCheckBoxZv* chkCopiaParaOutraBase;
    TGroupBoxZv* grpOutraBase;
    TEditZv* txtParaBase;
    TBitBtnZv* btnProcuraOutraBase;
    TComboBoxZv* cmbEstudoPara;
    QTabWidget* bokCopia;
    QWidget* tab2D;
    QWidget* tab1D;
    TCheckBoxZv* chkutilizaMalha;
    TCheckBoxZv* chkutilizaMalha1D;
    TBitBtnZv* btnOKCopia;
    TBitBtnZv* btnCancelaCopia;
    // The source chooser ("De") and the new-name field ("Para") of each item.
    TComboBoxZv* origem(corvane::copy::TItemCopia item) const { return origens_[idx(item)]; }
    TEditZv* novoNome(corvane::copy::TItemCopia item) const { return novos_[idx(item)]; }

    // The choices as they stand.
    corvane::copy::TEscolhaCopia escolha() const;
    // Chooses the row of `key` in a source chooser (0 empties it).
    void escolhe(corvane::copy::TItemCopia item, int key);
    // Called inside each step's savepoint (tests inject faults).
    std::function<void(corvane::copy::TItemCopia)> aoFimDoPasso;

    void formCorvaneShow();
    void chkCopiaParaOutraBaseClick();
    void txtParaBaseChange();
    void btnProcuraOutraBaseClick();
    void cmbMalhaVelhaChange();
    void cmbMalhaVelha1DPropertiesChange();
    void txtMalhaNovaExit();
    void cmbEstudoParaChange();
    void cmbKelvraVelhoChange();
    void chkutilizaMalhaClick();
    void chkutilizaMalha1DClick();
    void btnOKCopiaClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    static size_t idx(corvane::copy::TItemCopia item) { return static_cast<size_t>(item); }
    QWidget* criaPagina(const std::vector<corvane::copy::TItemCopia>& itens, const std::vector<QString>& titulos);
    void nivelDoVinculo(bool pagina1D);
    void preencheLista(corvane::copy::TItemCopia item);
    void refazListas();
    void refazLista1D();
    void esvaziaModelos(bool pagina1D);
    void mostraFalha(const QString& msg, QWidget* foco);

    std::array<TComboBoxZv*, corvane::copy::kNumItensCopia> origens_{};
    std::array<TEditZv*, corvane::copy::kNumItensCopia> novos_{};
    bool filling_ = false;
};
