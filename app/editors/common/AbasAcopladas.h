// Where the coupling pages put their controls: groups join the layout a page
// widget already has, on the tabs of the window's table.
#pragma once

class QBoxLayout;
class QComboBox;
class QString;
class QTabWidget;
class QWidget;

// The vertical layout of `pagina`: its own when it has one, else a new one.
QBoxLayout* LayoutDaPagina(QWidget* pagina);

class TJanelaModelo;
// The tab `nome` of the waves page's generation (`bokModeloOndas`) or
// propagation (`tabSwelkin`'s `bokModeloPropagOndas`) page controls, with
// both controls placed in their tabs.
QWidget* AbaOndas(TJanelaModelo& janela, const char* nome);

namespace corvane {
class SqlDataset;
}
// Fills a list box with the rows of `ds` (item data the `chave` column, text
// the `texto` column) after an empty first entry for none, with `atual`
// chosen (the empty entry when it is not there).
void EncheLista(QComboBox* c, const corvane::SqlDataset& ds, const char* chave, const char* texto, int atual);
