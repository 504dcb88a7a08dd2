// Where the coupling pages put their controls: groups join the layout a page
// widget already has, and tabs are found or made in a page control.
#pragma once

class QBoxLayout;
class QComboBox;
class QString;
class QTabWidget;
class QWidget;

// The vertical layout of `pagina`: its own when it has one, else a new one.
QBoxLayout* LayoutDaPagina(QWidget* pagina);

// The tab `nome` of `bok`, made at the end with `titulo` when missing.
QWidget* AbaDe(QTabWidget* bok, const char* nome, const char* titulo);

// A page control `nome` inside `pagina`, made when missing.
QTabWidget* PaginasDentro(QWidget* pagina, const char* nome);

class TJanelaModelo;
// The sub-page `nome` of the wave propagation page (`tabSwelkin` of the
// waves page's `bokModeloOndas`, its own page control
// `bokModeloPropagOndas`), made with `titulo` when missing.
QWidget* AbaPropagacaoOndas(TJanelaModelo& janela, const char* nome, const char* titulo);

namespace corvane {
class SqlDataset;
}
// Fills a list box with the rows of `ds` (item data the `chave` column, text
// the `texto` column) after an empty first entry for none, with `atual`
// chosen (the empty entry when it is not there).
void EncheLista(QComboBox* c, const corvane::SqlDataset& ds, const char* chave, const char* texto, int atual);
