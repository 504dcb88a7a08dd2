// The bathymetry and the current pages of the wave-propagation window: the
// model's points fetched as the grid scrolls, their count, and the text
// import that replaces them (x, y and the values, one transaction).
#pragma once

#include "ModeloPontosMPO.h"
#include "PaginaEntradas.h"

class QLabel;
class QTableView;

class TPaginaPontosMPO : public TPaginaEntradas {
public:
    TPaginaPontosMPO(TJanelaModelo& janela, PontosMPO tipo);

    void registroAtual() override;

    // "Importa...": the chosen file's points replace the model's; the grid
    // and the count follow. False when cancelled or refused.
    bool importa();
    // The import of given lines (the file already read).
    bool importaLinhas(const QStringList& linhas);
    // "Remove": every point of the model, after the question.
    void removeTodos();

    TModeloPontosMPO* modelo = nullptr;
    QTableView* grdPontos = nullptr;
    QLabel* lblTotal = nullptr;
    TBitBtnZv* btnImporta = nullptr;
    TBitBtnZv* btnRemove = nullptr;

private:
    void mostraTotal();
    PontosMPO tipo_;
};
