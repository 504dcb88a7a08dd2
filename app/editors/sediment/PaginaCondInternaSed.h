// "Condição &Interna": the internal conditions of a sediment model. The
// switch, the list of conditions (conditioned node, nodes A and B, kind) and
// the page of the current condition's kind (permanent coefficients, a
// time-varying series, a sill with its gate, a duct); the import and export
// of the condition file, the import of a series, and the sill and duct
// conditions taken from the hydrodynamic model.
#pragma once

#include "FronteiraSed.h"
#include "PaginaEntradas.h"

#include <functional>

class QCheckBox;
class QStackedWidget;
class TDBEditZv;
class TDBRadioGroupZv;

class TPaginaCondInternaSed : public TPaginaEntradas {
public:
    explicit TPaginaCondInternaSed(TJanelaModelo& janela);
    void abre() override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    TADOQueryZv& sqlCondInterna;
    TADOQueryZv& sqlCondInternaVariavel;
    QCheckBox* chkConsideraCondInternaAmonia = nullptr;
    TGridZv *grdCondInterna = nullptr, *grdNosCondInternaVarTempo = nullptr;
    TBitBtnZv *btnInsereNoRecirculacao = nullptr, *btnRemoveCondInterna = nullptr, *btnImportaCondicaoInterna = nullptr,
              *btnExportaCondicaoInterna = nullptr, *btnInsereCondIntSoleiraMH = nullptr,
              *btnInsereVarTempoCondInterna = nullptr, *btnremoveVarTempoCondInt = nullptr,
              *btnImportaCondInternaVariavel = nullptr;
    QStackedWidget* bokCondInterna = nullptr;
    QWidget *tabCIPermanente = nullptr, *tabCIVariavel = nullptr, *tabCISoleira = nullptr, *tabCIDuto = nullptr;
    TDBRadioGroupZv* rgrComporta = nullptr;

    // The page of a kind (1 series, 0 permanent, 2 sill, else duct) and the
    // "Nó Cond. B" column for kinds 2 and 3.
    void MostraPaginaCondInterna(int tipo);

    void InsereCondicao();
    void RemoveCondicao();
    void InserePasso();
    void RemovePasso();
    // The file operations on lines (the buttons read and write the files).
    void ImportaCondicoes(const QStringList& linhas);
    void ImportaSerie(const QStringList& linhas);
    QStringList ExportaCondicoes();
    void CondicoesDoHidro();

    // The save dialog of the export: the chosen file, empty when cancelled.
    std::function<QString()> escolheArquivoExportacao;
    // Writing the export (tests read the lines instead).
    std::function<bool(const QStringList&, const QString&)> gravaLinhas;

private:
    void montaPaginas(QWidget* p);
    int tipoAtual() const;
    // The kind of the current condition as read (an edit that changes it moves the page).
    int tipoDoRegistro_ = 0;
};

std::unique_ptr<TPaginaModelo> CriaPaginaCondInternaSed(TJanelaModelo& j);
