// The filter of a data grid as a structure, never as SQL text: criteria on
// the grid's columns (all of them hold, or with `ou` any of them), so that a
// list of node numbers joined by OR is one filter too. The grid shows the
// rows it accepts; the editing dialogs change the keys of those rows through
// bound parameters.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace corvane {
class SqlDataset;
}

// One criterion: column, comparison and value.
struct TCriterioFiltro {
    QString coluna;   // a column of the grid (NONUMERO, CFRTIPONO, TV, ...)
    QString operador; // "=", "<>", "<", "<=", ">", ">="
    QVariant valor;   // a number or a text
};

struct TFiltroGrade {
    std::vector<TCriterioFiltro> criterios;
    bool ou = false; // any criterion suffices (an OR list)

    bool vazio() const { return criterios.empty(); }
    // Whether a criterion names the column (case-insensitive).
    bool usaColuna(const QString& coluna) const;
    // Whether a row passes; `valor` gives the row's value of a column. Texts
    // compare without regard to case, numbers as numbers.
    bool aceita(const std::function<QVariant(const QString&)>& valor) const;
    // The dataset's filter expression; "" without criteria. Raises "Critério
    // de filtro inválido." for an unknown operator or a column name that is
    // not a plain name.
    QString expressao() const;

    // The OR list `coluna` = n for every number.
    static TFiltroGrade lista(const QString& coluna, const std::vector<int>& valores);
};

// A column the grid computes for a row (0-based) that the dataset lacks.
using TColunaCalculada = std::function<QVariant(int linha, const QString& coluna)>;

// The values of column `chave` of the rows of `ds` that the filter accepts, in
// row order (every row without criteria). A criterion on a column the
// dataset lacks is answered by `calculada` (none: the criterion is invalid).
std::vector<int> ChavesVisiveis(const corvane::SqlDataset& ds, const TFiltroGrade& filtro, const QString& chave,
                                const TColunaCalculada& calculada = {});
