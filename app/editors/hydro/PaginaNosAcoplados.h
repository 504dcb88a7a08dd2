// The two lists of mesh nodes at which wave results enter the model: the
// wave-generation list (group "Nós Acoplados" of `tabModGeracaoOndas`) and
// the wave propagation list (sub-page `tabNosAcoplados` of the propagation
// page). Rows are typed, removed, picked on the mesh or imported; a node
// stands in one list only.
#pragma once

#include "PaginaEntradas.h"
#include "SharedRoutines.h"

#include <array>
#include <functional>

class TPaginaNosAcoplados : public TPaginaEntradas {
public:
    explicit TPaginaNosAcoplados(TJanelaModelo& janela);

    void registroAtual() override;

    // One list: index 0 generation (kind 2), 1 propagation (kind 1).
    struct Lista {
        int tipo = 0;
        TADOQueryZv* ds = nullptr;
        TGridZv* grade = nullptr;
        TBitBtnZv *insere = nullptr, *remove = nullptr, *seleciona = nullptr, *importa = nullptr;
        int noAntes = 0; // the node of the row being edited, as stored
    };
    Lista& geracao() { return listas_[0]; }
    Lista& propagacao() { return listas_[1]; }

    void btnInsereNoAcopladoMGOClick() { insere(geracao()); }
    void btnInsereNosFundoClick() { insere(propagacao()); }
    void btnRemoveNoAcopladoMGOClick() { remove(geracao()); }
    void btnremoveNoDaRegiaoClick() { remove(propagacao()); }
    void btnSelecionaNosAcopladosMGOClick() { SelecionaNosAcoplados(geracao(), propagacao()); }
    void btnSelecionaNosAcopladosClick() { SelecionaNosAcoplados(propagacao(), geracao()); }
    void btnImportaNosAcopladoMGOClick() { importa(geracao()); }
    void btnImportaNosMPOClick() { importa(propagacao()); }

    // The nodes are chosen (the other list's nodes shown as taken) or, for a
    // locked model, shown on the mesh view (VistaMalhaHidro).
    // dlgOqueFazerNosMO for the conflicting nodes ("1, 2"): 1 propagation
    // only, 2 generation only (also when closed), 3 both.
    std::function<int(const QString& nos)> escolheConflito;

    TADOQueryZv& sqlNosAcopladosMGO;
    TADOQueryZv& sqlNosAcopladosMPO;

private:
    void criaLista(Lista& l, QWidget* pai, const char* grade, const char* insere, const char* remove,
                   const char* seleciona, const char* importa);
    void insere(Lista& l);
    void remove(Lista& l);
    void importa(Lista& l);
    void SelecionaNosAcoplados(Lista& l, Lista& outra);
    void habilita(bool on);
    void reabre();
    void niveis(Lista& l);
    std::array<Lista, 2> listas_;
};
