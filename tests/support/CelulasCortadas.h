// The cells of a table view whose text the view paints cut (elided with
// "…"), found by painting the view's whole contents through a paint engine
// that records the texts drawn: what the user would see, whatever the
// style, delegate and fonts do.
#pragma once

#include <QStringList>

#include <vector>

class QTableView;

namespace testsupport {

struct CelulaCortada {
    int linha;
    int coluna;
    QString texto;   // the model's text
    QString pintado; // what the view paints
};

// The cells painted elided in `view`, of its first `maxLinhas` rows (every
// shown column, scrolled into view or not); empty when none.
std::vector<CelulaCortada> celulasCortadas(QTableView* view, int maxLinhas);

// The same for every row, each as "row r column c: text painted".
QStringList celulasCortadas(QTableView* view);

} // namespace testsupport
