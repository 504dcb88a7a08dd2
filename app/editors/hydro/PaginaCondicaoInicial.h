// The initial-conditions page: the node table (rows made with the model,
// never inserted here), the node search and the on-mesh selection that
// filters it, the edit of many nodes, the text import, the import from a
// stored result and the smoothing of the initial levels. Every change but a
// typed post (which invalidates through the table) returns a verified model
// to "NT" once.
#pragma once

#include "CondicaoInicialHidro.h"
#include "PaginaEntradas.h"
#include "TMalha.h"

#include <memory>
#include <optional>

class TEditZv;
class TframeFiltragem;

// The dialogs of the initial-conditions page: the program's by default;
// tests override what they answer themselves.
class TDialogosCondicaoInicial {
public:
    virtual ~TDialogosCondicaoInicial() = default;
    // dlgEditaCondicaoInicial, preset with the only visible row (or empty).
    virtual std::optional<TEdicaoCondicaoInicial> edicao(const std::optional<TEdicaoCondicaoInicial>& linha);
    // dlgImportaCondInicial: the chosen time's text, nullopt when cancelled.
    virtual std::optional<QString> tempo(const QStringList& tempos);
    // dlgFiltraCondInicial over the page's frame: true when accepted (the
    // frame holds the choices).
    virtual bool filtragem(TframeFiltragem& f);
};

class TPaginaCondicaoInicial : public TPaginaEntradas {
public:
    explicit TPaginaCondicaoInicial(TJanelaModelo& janela);

    void btnBuscaNOClick();
    void btnSelecionaNosClick();
    void btnEditaCondicaoInicialClick();
    void btnImportaCondicaoInicialClick();
    void btnImportaCondInicialResultadoClick();
    void btnFiltraElevacaoInicialClick();

    // The grid's filter: the node numbers it shows (none: every row).
    void filtraNos(const std::optional<std::vector<int>>& nos);
    const std::optional<std::vector<int>>& filtro() const { return filtro_; }

    // The page's dialogs (tests replace them).
    std::shared_ptr<TDialogosCondicaoInicial> dialogos = std::make_shared<TDialogosCondicaoInicial>();
    // The 1D side of the result import.
    TLado1D lado1D;

    TGridZv* grdCondicaoInicial = nullptr;
    TBitBtnZv *btnEditaCondicaoInicial = nullptr, *btnImportaCondicaoInicial = nullptr,
              *btnImportaCondInicialResultado = nullptr, *btnBuscaNO = nullptr, *btnSelecionaNos = nullptr,
              *btnFiltraElevacaoInicial = nullptr;
    TEditZv* txtBuscaNo = nullptr;
    TframeFiltragem* fraFiltraCondInicial = nullptr;
    TADOQueryZv& sqlCondicaoInicial;

private:
    void reabre();
    // The 2DH output times of the model (seconds), the start time first.
    std::vector<double> temposResultado() const;
    std::optional<TEdicaoCondicaoInicial> linhaUnica() const;
    void posImportacaoResultado(double tempo);
    std::optional<std::vector<int>> filtro_;
    TMalha malha_;
    int malhaCarregada_ = 0;
};
