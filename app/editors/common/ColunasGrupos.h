// Group boxes of a page laid side by side in columns, so that a page of many
// groups fits a short screen: the groups keep their order, down the first
// column and then down the next.
#pragma once

#include <vector>

class QHBoxLayout;
class QWidget;

// Where each column starts when the heights `alturas`, in their order, are
// split into at most `colunas` runs with `espaco` between two of a run, the
// tallest run as short as can be (the first start is 0; an empty list gives
// no column).
std::vector<int> InicioColunas(const std::vector<int>& alturas, int colunas, int espaco);

// `grupos` laid in at most `colunas` columns of equal width, split by their
// height hints, each column with its groups at the top; the caller adds the
// row of columns where it belongs.
QHBoxLayout* EmColunas(const std::vector<QWidget*>& grupos, int colunas);

// The columns given, each a list of groups from the top, side by side and of
// equal width: for a page whose groups change height once shown (a group
// that shows more controls in one mode), where the split is the page's own.
QHBoxLayout* EmColunas(const std::vector<std::vector<QWidget*>>& colunas);
