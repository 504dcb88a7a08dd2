// The tabs of a model window, declared once per editor as a table and built
// by the window before any page: a page is handed the tabs it fills and never
// makes one, so the order in which pages are created does not decide where a
// tab appears.
#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTabWidget;
class QWidget;
class TJanelaModelo;
class TPaginaModelo;

// Makes one page object of a window.
using FabricaPagina = std::unique_ptr<TPaginaModelo> (*)(TJanelaModelo& janela);

// One tab: the page widget `nome` with the caption `titulo` (translated in
// the "Corvane" context), placed at `posicao` among the tabs of its parent
// tab `pai` (empty: the window's own page control). A tab with sub-tabs names
// the page control that holds them in `controle`; the window makes it inside
// the tab, and the page that lays the tab out places it. `paginas`: the page
// objects made for this tab, in this order, after every tab exists.
// `condicional`: the tab is shown only when a page asks for it
// (`TAbasModelo::mostra`); it is built out of the bar.
struct AbaModelo {
    const char* nome;
    const char* titulo;
    const char* pai = "";
    int posicao = 0;
    const char* controle = nullptr;
    std::vector<FabricaPagina> paginas = {};
    bool condicional = false;
};

// The tabs of one window as built from its table.
class TAbasModelo {
public:
    // Builds every tab of `tabela` into `raiz` (the window's page control):
    // parents before their sub-tabs, each control's tabs in `posicao` order
    // (ties in table order). A tab whose parent is not declared or holds no
    // page control, or a second tab of the same name, is a fault of the
    // table and throws std::logic_error.
    void monta(QTabWidget* raiz, const std::vector<AbaModelo>& tabela);

    // The tab `nome`; null when the table has none.
    QWidget* aba(const QString& nome) const;
    // The page control holding the sub-tabs of the tab `nome` (its
    // `controle`); null when it has none.
    QTabWidget* controle(const QString& nome) const;

    // Puts the tab `nome` into the bar of its page control at its place
    // among the tabs shown there, or takes it out of the bar (rather than
    // hiding it there: a hidden tab still counts in the bar's minimum
    // width). A tab the table lacks is left alone.
    void mostra(const QString& nome, bool visivel);
    // Whether the tab `nome` is in the bar of its page control.
    bool mostrada(const QString& nome) const;

private:
    void monta(QTabWidget* dono, const QString& pai, const std::vector<AbaModelo>& tabela);

    // Where a tab goes back when it is shown again.
    struct Lugar {
        QTabWidget* dono;
        QString titulo;
        int ordem; // among the tabs of `dono`, in the order they were built
    };

    QHash<QString, QWidget*> abas_;
    QHash<QString, QTabWidget*> controles_;
    QHash<QString, Lugar> lugares_;
};

// The page objects of `tabela`, row by row.
std::vector<std::unique_ptr<TPaginaModelo>> CriaPaginas(TJanelaModelo& janela, const std::vector<AbaModelo>& tabela);

// Places the page control `abas` in the vertical layout of the tab it lies on
// (made when the tab has none) with `esticamento`, once: when it already
// sits in a layout it is left where it is.
QTabWidget* ColocaNaAba(QTabWidget* abas, int esticamento = 0);

// The sub-tabs `abas` ask for the room of the page shown, not of the tallest
// one (a kind's page kept out of the bar included): a window opens showing
// its first page whole, and a taller sub-page scrolls only while it is shown.
void SegueSubpaginaAtual(QTabWidget* abas);
