// The internal conditions of a substance: the conditioned nodes with their
// nodes A and B and the editor of their type (permanent coefficients, a time
// series, a sill, a duct), the substance's flag, the imports and export of
// the conditions, and their copy from the hydrodynamic model's sills and
// ducts.
#pragma once

#include "PaginasEntradaTransporte.h"

#include <functional>
#include <memory>

class QStackedWidget;
class TDBEditZv;
class TDBRadioGroupZv;
class TframeCondicaoInterna;

class TPaginaCondicoesInternasTransporte : public TPaginaSubstancia {
public:
    explicit TPaginaCondicoesInternasTransporte(TJanelaModelo& janela);
    void aplicaTipo(int tipo) override;
    void registroAtual() override;
    void campoAlterado(const QString& campo) override;

    void tbcCondicaoInternaChange();
    // The editor of the selected condition's type.
    void vieCondInterna_TipoPropertiesChange();
    void btnInsereNoRecirculacaoClick();
    void btnRemoveCondInternaClick();
    void btnInsereVarTempoCondInternaClick();
    void btnremoveVarTempoCondIntClick();
    void btnImportaCondInternaClick();
    void btnImportaCondicaoInternaClick();
    void btnExportaCondicaoInternaClick();
    void btnInsereCondIntSoleiraMHClick();

    // The file of an import (an open dialog unless set) and of the export
    // (a save dialog unless set).
    std::function<QString()> escolheArquivo;
    std::function<QString()> escolheArquivoGravar;

    TframeCondicaoInterna* frame = nullptr;
    QWidget* tabCISoleira = nullptr;
    QWidget* tabCIDuto = nullptr;

private:
    QString arquivoAberto();
    void mostraFlag();
    TDBEditZv* txtCotaCrista_ = nullptr;
    TDBEditZv* txtAlturaComporta_ = nullptr;
    TDBRadioGroupZv* rgrComporta_ = nullptr;
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};
