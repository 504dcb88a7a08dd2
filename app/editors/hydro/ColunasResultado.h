// The result sub-pages of the hydrodynamic window ("2DH" and "3D") in two
// columns: on the left the output-time list, as tall as the page, with its
// unit choice and the map group beside it; on the right the page's result
// groups, one under the other.
#pragma once

class QBoxLayout;
class QWidget;

// Splits `aba` into its two columns, once: the left column goes first in the
// page's layout (made when it has none), the right one takes the rest of the
// width. Returns the left column's layout.
QBoxLayout* DivideColunasResultado(QWidget* aba);

// The layout a result group of `aba` is added to: the right column of a
// split page, else the page's own layout (made when it has none).
QBoxLayout* ColunaGruposResultado(QWidget* aba);
