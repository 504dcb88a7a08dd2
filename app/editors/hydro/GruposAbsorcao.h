// The work of the absorption page on the project base, free of widgets: the
// record checks, the automatic and the drawn node choice, the coefficients
// around a pivot, and a group's values (import and removal). Questions and
// messages go through TImportacaoUi (showError: the error or warning box).
#pragma once

#include "PesosAbsorcao.h"
#include "TextImport.h"

#include <QString>
#include <QStringList>

#include <unordered_map>
#include <vector>

// Which group of a model each node belongs to, read once and kept up to date
// by the routines that add nodes (so a whole import tests each node in memory).
class TNosDosGrupos {
public:
    void carrega(int mdhid);
    int grupoDe(int no) const; // GABID, 0 for none
    QString titulo(int gabid) const;
    void marca(int no, int gabid, const QString& titulo);

private:
    std::unordered_map<int, int> grupo_;
    std::unordered_map<int, QString> titulos_;
};

// "O nó %d não foi incluído pois já faz parte do grupo %d.", the group named
// by its title (groups carry no number).
QString TextoNoEmOutroGrupo(int no, const QString& tituloGrupo);

// A new record id for `coluna` of `tabela`, above the largest one stored.
int NovoIdRegistro(const QString& tabela, const QString& coluna);

// Checks before a group or a node row is stored: the message, or empty.
QString ChecaGrupoAbsorcao(int valorAbsorvido);
QString ChecaNoAbsorcao(const QVariant& no, const QVariant& coeficiente);
// The message of a node row the database refused: this group, another group
// (by its title), or empty when the node is in no group (the database's own
// message stands).
QString MensagemNoRecusado(int no, int mdhid, int gabid);

// The automatic choice into group `gabid`: the nodes of the mesh (metric x, y)
// inside the rectangle, with their weights; nodes of a group are left out with
// the warning through ui.showError and the log. Asks first whether to remove
// the group's nodes. Returns the nodes stored.
int EscolheNosAutomaticos(int gabid, int mdhid, const TRetanguloAbsorcao& r, const std::vector<double>& x,
                          const std::vector<double>& y, const TImportacaoUi& ui);

// The selection drawn in the mesh view stored as the group's composition:
// new nodes (empty coefficient), dropped nodes removed; nodes of other groups
// set aside and, when the user agrees, moved into this group.
void SalvaSelecaoNos(int gabid, int mdhid, const std::vector<int>& selecao, bool fezAlteracao, const TImportacaoUi& ui);

// The coefficients of the group's nodes around the pivot node (x, y metric,
// node n at n − 1).
void RecalculaCoeficientesPivot(int gabid, int pivo, double pesoMaximo, double alfa, int tipo,
                                const std::vector<double>& x, const std::vector<double>& y);

// The group's values from the lines of a file: "#" lines skipped, field 1 an
// index, then the level (when absorbed) and U, V (when absorbed). On No to the
// removal the steps continue after the group's last. A failure rolls back and
// shows its own message. Returns whether the values were stored.
bool ImportaValoresAbsorcao(const QStringList& linhas, int gabid, int valorAbsorvido, const TImportacaoUi& ui);

// Removes step k of the group's values and numbers the later ones down by one.
void RemoveValorAbsorcao(int gabid, int passo);
