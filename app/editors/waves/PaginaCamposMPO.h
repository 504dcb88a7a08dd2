// The input pages of the wave-propagation window that edit columns of the
// model record: each page is a table of groups of fields (an edit, a check
// box on a "1"/"0" column, a radio group or a look-up list), built and bound
// here; a page file holds only its table.
#pragma once

#include "PaginaEntradas.h"

#include <QStringList>

#include <vector>

struct TCampoMPO {
    enum Tipo { Edit, Chave, Radios, Lista };
    const char* nome;
    const char* coluna;
    const char* rotulo;
    Tipo tipo = Edit;
    // Radios: the items and the values they write. Lista: the list's query
    // (":ESTID" the active study, ":RDFID" the current model, ":LINGUA" the
    // program's language), its key and its text column.
    QStringList itens{};
    QStringList valores{};
    const char* sqlLista = nullptr;
    const char* chaveLista = nullptr;
    const char* textoLista = nullptr;
};

struct TGrupoCamposMPO {
    const char* nome;
    const char* titulo;
    std::vector<TCampoMPO> campos;
};

// Whether the edit of `coluna` takes a minus sign.
bool AceitaNegativo(const char* coluna);

class TPaginaCamposMPO : public TPaginaEntradas {
public:
    TPaginaCamposMPO(TJanelaModelo& janela, const char* aba, const std::vector<TGrupoCamposMPO>& grupos);

    void abre() override;
    void fecha() override;
    void registroAtual() override;

private:
    // The look-up lists: of the active study, the current model left out.
    void abreListas();
    std::vector<std::unique_ptr<TADOQueryZv>> listas_;
    int modeloListas_ = -1;
};
