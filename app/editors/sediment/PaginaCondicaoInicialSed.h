// "&Condição Inicial": the continuation condition of a sediment model. The
// switch, the rows (eroded height and percentage per node and class, edited
// in place) and their import from the bed state of another run at one of its
// stored times, through the dialog "Importa Condição de Continuação".
#pragma once

#include "ContinuacaoSed.h"
#include "PaginaEntradas.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QStackedWidget;
class TEditNum;

class TdlgImportaCondContinuacao : public QDialog {
public:
    // The sediment models of mesh `malid`, by title.
    TdlgImportaCondContinuacao(QWidget* pai, int malid);
    QComboBox *cmbTolvikmentos = nullptr, *cmbTolvikmentosAno2 = nullptr, *cmbTolvikmentosAno3 = nullptr,
              *cmbTempoModSed = nullptr;
    TEditNum* txtFatorMorfologico = nullptr;
    // The times of the chosen run, up to its first missing file.
    void preencheTempos();
    // The choice; false (with the error shown) when no time is chosen.
    bool escolha(TImportacaoContinuacaoSed& p) const;
    std::function<void(const QString&)> mostraErro;

private:
    std::vector<double> tempos_;
};

class TPaginaCondicaoInicialSed : public TPaginaEntradas {
public:
    explicit TPaginaCondicaoInicialSed(TJanelaModelo& janela);
    void abre() override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    TADOQueryZv& sqlCondContinuacao;
    QCheckBox* chkComCondContinuacao = nullptr;
    QStackedWidget* bokCondicaoContinuacao = nullptr;
    QWidget *tabregiao = nullptr, *tabImportaCondCont = nullptr;
    TGridZv* grdCondContinuacao = nullptr;
    TBitBtnZv* btnImportaOutroModelo = nullptr;

    // The import: the dialog, then the rows replaced.
    void ImportaOutroModelo();
    void Importa(const TImportacaoContinuacaoSed& p);
    // The dialog (tests script it): false when cancelled.
    std::function<bool(TImportacaoContinuacaoSed&)> pedeImportacao;
    // The window's cache of carried heights is stale after an import.
    std::function<void()> aoImportar;

private:
    void mostraSwitch();
};

std::unique_ptr<TPaginaModelo> CriaPaginaCondicaoInicialSed(TJanelaModelo& j);
