// The work of the absorption page on the project base, free of widgets: the
// record checks, the automatic and the drawn node choice, the coefficients
// around a pivot, and a group's values (import and removal). Questions and
// messages go through TImportacaoUi (showError: the error or warning box).
// The groups' weights come first; the import of whole groups from one text
// file comes last.
#pragma once

#include "TextImport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

// The weights of the absorption groups: the automatic choice of the nodes
// inside a rotated rectangle, with weights falling off from its centre, and
// the coefficients recomputed around a pivot node.
// A rotated rectangle and its weight law, in the mesh's metric coordinates.
struct TRetanguloAbsorcao {
    double x0 = 0, y0 = 0; // centre
    double angulo = 0;     // length axis against x, degrees
    double comprimento = 0, largura = 0;
    double pesoMaximo = 1; // Pmax
    double alfa = 2;       // exponent
    int tipo = 1;          // 1: Pmax (1 − ξ^α)(1 − η^α); other: Pmax (1 − ξ)^α (1 − η)^α
};

// The corners, in the order of the local offsets (−L/2, +W/2), (+L/2, +W/2),
// (+L/2, −W/2), (−L/2, −W/2).
void CantosRetangulo(const TRetanguloAbsorcao& r, double xs[4], double ys[4]);
// The weight of a point of the rectangle (ξ, η its local offsets over the half sides).
double PesoAbsorcao(const TRetanguloAbsorcao& r, double x, double y);
// Every node n = 1..N (at x[n-1], y[n-1]) inside the rectangle with its
// weight, in node order: one test per node.
std::vector<std::pair<int, double>> NosNoRetangulo(const TRetanguloAbsorcao& r, const std::vector<double>& x,
                                                   const std::vector<double>& y);

// The coefficients of a group's nodes (at xs, ys) around the pivot (xp, yp):
// distances scaled by 1.05 times the largest offset in x and in y (never
// below the smallest positive double, so one node gives Pmax).
std::vector<double> CoeficientesPivot(const std::vector<double>& xs, const std::vector<double>& ys, double xp,
                                      double yp, double pesoMaximo, double alfa, int tipo);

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

// The import of whole absorption groups from one text file (header, node
// lines or automatic rectangles, values lines), in one transaction on the
// project connection.
// The mesh as the import sees it: its node count, the conversion of a
// rectangle's centre to metres (geographic meshes), and the metric node
// coordinates, loaded on first use through the window's cache.
struct TMalhaAbsorcao {
    int totalNos = 0;
    std::function<void(double& x, double& y)> centroParaMetrico;
    std::function<void(const std::vector<double>*& x, const std::vector<double>*& y)> coordenadas;
};

// Imports the groups of `linhas` into model `mdhid`. Every message is shown
// through ui (errors and the warnings over the wait window by showError, the
// notes by addLog). Returns whether the file was committed.
bool ImportaGruposAbsorcao(const QStringList& linhas, int mdhid, const TMalhaAbsorcao& malha, const TImportacaoUi& ui);
