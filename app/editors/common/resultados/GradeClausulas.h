// The clause grid of the occurrence percentages (`vieFiltro2D` on the 2DH
// result page, `vieFiltro3d` on the 3D one): one row per clause, quantity,
// operator, threshold and the link to the next row, with its insert and
// remove buttons. The rows live only while the window is open.
//
// Other result groups read the clauses through the grid found by name:
//   auto* g = janela.pagina("tab2d")->findChild<TGradeClausulas*>("vieFiltro2D");
//   std::vector<ClausulaOcorrencia> c = g->Clausulas();
#pragma once

#include "AvaliaClausulas.h"

#include <QStringList>
#include <QTableView>

#include <vector>

class QStandardItemModel;
class TBitBtnZv;

// The list edits behind the grid, without widgets.
// Appends "U", "<", 0; the row that was last gets the AND text " e ".
void InsereClausula(std::vector<ClausulaOcorrencia>& clausulas);
// Deletes row `i` (nothing when out of range); the new last row loses its link.
void RemoveClausula(std::vector<ClausulaOcorrencia>& clausulas, int i);
// The link of row `i`: the AND text becomes the OR text, any other (the OR
// text, or the empty link of the last row) the AND text.
void AlternaLigacao(std::vector<ClausulaOcorrencia>& clausulas, int i);

class TGradeClausulas : public QTableView {
    Q_OBJECT
public:
    // Columns of the grid, in their order.
    enum Coluna { Tipo, Operador, Valor, Ligacao, NumColunas };

    // `nome` is the view's object name ("vieFiltro2D", "vieFiltro3d").
    TGradeClausulas(QWidget* pai, const QString& nome);

    // The quantities the type column offers (VariaveisOcorrencia; the 3D grid
    // without the wave items). Rows keep their texts.
    void setVariaveis(const QStringList& variaveis);
    const QStringList& Variaveis() const { return variaveis_; }

    // The clauses in row order, as the occurrence pass takes them.
    std::vector<ClausulaOcorrencia> Clausulas() const;
    int NumClausulas() const;

    // The buttons beside the grid; their levels follow the rows (remove:
    // alFull with rows, else alDenied).
    TBitBtnZv* btnInsere = nullptr;
    TBitBtnZv* btnRemove = nullptr;
    // Builds the two buttons in `pai` (object names given) and binds them.
    void criaBotoes(QWidget* pai, const QString& nomeInsere, const QString& nomeRemove);

    // btnInsereFiltro2dClick / btnInsereFiltro3dClick.
    void insere();
    // btnRemoveFiltro2dClick: removes the focused row.
    void remove();
    // vieFiltro3dCellDblClick: toggles the link of `linha` when `coluna` is
    // the link column; other columns do nothing.
    void celulaDuploClique(int linha, int coluna);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void carrega(const std::vector<ClausulaOcorrencia>& clausulas);
    void atualizaBotoes();
    QStandardItemModel* modelo_;
    QStringList variaveis_;
};
