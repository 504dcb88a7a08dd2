// "Estações" of the results page: the stations of a sediment model on nodes
// or points of its mesh, typed, imported or copied from the hydrodynamic
// model.
#pragma once

#include "EstacoesSed.h"
#include "PaginaEntradas.h"

#include <functional>

class QGroupBox;
class TBitBtnZv;

class TPaginaEstacoesSed : public TPaginaEntradas {
public:
    explicit TPaginaEstacoesSed(TJanelaModelo& janela);

    TADOQueryZv& sqlEstacao;
    QGroupBox* grpEstacoes = nullptr;
    TGridZv* grdEstacao = nullptr;
    TBitBtnZv *btnInsereEstacao = nullptr, *btnRemoveEstacao = nullptr, *btnImportaEstacoes = nullptr,
              *btnCopiaEstacoes = nullptr, *btnVePerfil = nullptr, *btnGrapherPerfil = nullptr,
              *btnMapaEstacao = nullptr;
    // The graph of the selected stations (the window's graph output) and
    // the result map (the window's map dialog).
    std::function<void()> aoGrafico, aoMapa;
    // The names of the selected rows (the current one when none is selected) and of the others.
    void nomesSelecionados(QStringList& selecionadas, QStringList& outras) const;
    // The result buttons stay usable under the edit lock: full when the
    // model is locked (or "DE") and has stations, else read-only.
    void bloqueio(bool editavel) override;

    void InsereEstacao();
    void RemoveEstacao();
    void ImportaEstacoes();
    void ImportaEstacoesDeLinhas(const QStringList& linhas);
    // Replaces the stations by those of the model's hydrodynamic model.
    void CopiaEstacoesHidrodinamico();
    // The series of the current station as a table of the result window.
    void VePerfil();
    // The result window (tests record the call).
    std::function<void(const QString& titulo, int tipo)> mostraResultado;

private:
    void regras();
    void consistencia();
    void antesDeGravarEstacao(corvane::SqlDataset& ds);
    void acrescenta();
    void niveisResultados();
    bool editavel_ = true;
    TMalhaEstacoesSed malha_;
    bool atualizando_ = false;
    QVariant ultimoNo_, ultimoX_, ultimoY_;
};
