// The point sources of a substance: the source type of the substance picks
// the sheet (none, permanent, a time series per node, between daily limits
// or with a daily cycle, without liquid flow); the sources are inserted,
// removed, edited by node range, imported from text and removed all at once,
// and a node's time series is edited and imported.
#pragma once

#include "PaginasEntradaTransporte.h"

#include <functional>
#include <memory>

class QFormLayout;
class TDBEditZv;
class TDBRadioGroupZv;
class TdlgAlteraFonte;
struct TFontesSubstancia;

class TPaginaFontesTransporte : public TPaginaSubstancia {
public:
    explicit TPaginaFontesTransporte(TJanelaModelo& janela);
    void aplicaTipo(int tipo) override;
    void registroAtual() override;

    // The stored source type of the substance ("I" when none).
    QChar tipoFonte() const;

    void tbcFonteChange();
    void rgrFonteChange();
    void btnInsere1FonteClick(QWidget* grade);
    void btnRemoveFonteClick();
    void btnEditaFonteClick();
    void btnImportaFonteClick();
    void btnInsereConcentracaoFonteClick();
    void btnRemoveConcentracaoFonteClick();
    void btnImportarConcentracaoFonteClick();
    void btnRemoveTodasFontesClick();

    // The file of an import (a dialog unless set).
    std::function<QString()> escolheArquivo;
    // Runs "Altera Fonte " (modally unless set); true on OK.
    std::function<bool(TdlgAlteraFonte&)> executaDialogo;

    TDBRadioGroupZv* rgrFonte = nullptr;
    TGridZv* grdFontePermanente = nullptr;
    TGridZv* grdFonteVariavel = nullptr;
    TGridZv* grdValorConcFonte = nullptr;
    TGridZv* grdFonteLimites = nullptr;
    TGridZv* grdFonteSemVazao = nullptr;

private:
    TFontesSubstancia substancia() const;
    QString arquivo();
    // Shows the sheet of source type `t`.
    void mostraTipo(QChar t);
    QWidget* btnImportaLimites_ = nullptr;
    QFormLayout* formSemVazao_ = nullptr;
    TDBEditZv* txtIntervalo_ = nullptr;
    TDBEditZv* txtRazao_ = nullptr;
    TDBEditZv* txtTaxa_ = nullptr;
    // Gone with the page: the parameter row's link then does nothing.
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};
