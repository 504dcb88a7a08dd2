// The mesh nodes at which wave results enter a hydrodynamic model
// (NOSMODELOONDAACOPLADOS): one list per wave model kind, 1 wave propagation,
// 2 wave generation. A node belongs to one of the two lists; the routines
// here keep it so and change a list in one transaction.
#pragma once

#include "TextImport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace NosOnda {
constexpr int Propagacao = 1;
constexpr int Geracao = 2;
// The other list's kind.
constexpr int Outro(int tipo)
{
    return tipo == Propagacao ? Geracao : Propagacao;
}
} // namespace NosOnda

// The node numbers of one list of model `mdhid`, ascending.
std::vector<int> NosAcopladosDoTipo(int mdhid, int tipo);

// The check of a row about to be stored in list `tipo`: the refusal text
// when the other list holds the node, else empty.
QString RecusaNoAcoplado(int mdhid, int no, int tipo);

// The selection made on the mesh for list `tipo`, stored in one transaction:
// the list's rows removed first when `removeExistentes`; an empty selection
// removes them all; otherwise each node not yet listed is added. A node the
// other list holds is not added but returned as a conflict. Any other failure
// rolls everything back and reaches the caller, so the old list stays whole.
std::vector<int> GravaSelecaoNosAcoplados(int mdhid, int malid, int tipo, const std::vector<int>& selecao,
                                          bool removeExistentes);

// The user's answer for the conflicts of a selection for list `tipo`:
// 1 only in the propagation list, 2 only in the generation list, 3 in both.
void ResolveConflitosNosAcoplados(int mdhid, int malid, int tipo, const std::vector<int>& conflitos, int escolha);

// What the node import asks of the window besides TImportacaoUi: a warning
// box (the wait window stays behind it).
struct TAvisosNosAcoplados {
    std::function<void(const QString&)> aviso;
};

// Imports list `tipo` from the lines of a text file, the node number being
// each line's first field ("#" lines are comments), in one transaction. Nodes
// already in the list (or met earlier in the file) and nodes of the other
// list are skipped and reported; the latter may be moved to this list. A
// line without a node number, or a node that cannot be stored, shows the
// format message with its line and rolls the file back. Returns whether the
// file was committed.
bool ImportaNosAcoplados(const QStringList& linhas, int mdhid, int malid, int tipo, const TImportacaoUi& ui,
                         const TAvisosNosAcoplados& avisos = {});
