// The results page of the wave-propagation window: the result tables the
// model's folder holds (RESULT.CDS, ESTACAO.CDS) and the chosen one shown in
// the result window with the fields of the model's output options.
#pragma once

#include "CamposResultadoMPO.h"
#include "PaginaModelo.h"

class QListWidget;
class TBitBtnZv;

class TPaginaResultadosMPO : public TPaginaModelo {
public:
    explicit TPaginaResultadosMPO(TJanelaModelo& janela);

    void registroAtual() override;
    // The list read again from the folder.
    void releArquivos();
    // The output options of the current model as its run writes them.
    TOpcoesResultadoMPO opcoes() const;
    // "Mostra Tabela": the selected table in the result window; false when
    // none is selected or it cannot be read.
    bool mostraTabela();

    QListWidget* lstArquivos = nullptr;
    TBitBtnZv* btnMostraTabela = nullptr;

private:
    QString pastaModelo() const;
};
