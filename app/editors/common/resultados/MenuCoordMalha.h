// Grid helpers the model windows' node grids use: the first visible
// column of a table view, and the copy of a node grid's rows with each node's
// coordinates, depth and roughness.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QTableView;

// The index of the first visible column of the view, 0 when none is visible.
int PrimeiraColunaVisivel(const QTableView& view);

class TMenuComCoordMalhaEventHandler : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The text copied for the shown rows of `view` (first value = node number)
    // on mesh `malid` of the project: the column captions and "Coordenada_X", "Coordenada_Y",
    // "Coordenada_Z", "Rugosidade", then per row its texts and the node's
    // x, y ("0.00000000"), depth and roughness ("0.00"); TABs between, CR LF
    // line ends. A node not in the mesh repeats the last node located.
    static QString TextoComXYRh(const QTableView& view, int malid);
    // The same with the node number read from the view's column `colunaNo`
    // (a grid whose first shown column holds something else).
    static QString TextoComXYRh(const QTableView& view, int malid, int colunaNo);
    // Handler of the popup item "Copiar tabela com &x,y,h,rh": the text to
    // the clipboard.
    static void ExportaComXYRh(const QTableView& view, int malid);
    static void ExportaComXYRh(const QTableView& view, int malid, int colunaNo);
};

// Puts the item "Copiar tabela com &x,y,h,rh" (named "popExportaComCoordMalha")
// at the first position of the grid's popup menu (made when the grid has
// none); a click copies the grid's shown rows with the coordinates, depth and
// roughness of the nodes of mesh `malid()`. Returns the menu.
QMenu* AdicionaExportaComXYRh(QTableView& grade, std::function<int()> malid);
// The same item for a grid whose node number is in column `colunaNo()`
// (read at each click).
QMenu* AdicionaExportaComXYRh(QTableView& grade, std::function<int()> malid, std::function<int()> colunaNo);
