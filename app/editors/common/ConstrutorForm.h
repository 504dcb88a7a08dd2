// Small builders every model editor shares: translated texts, named controls,
// data-aware fields and radio groups, buttons, a grid with its buttons, the
// wait cursor, and single statements with every value bound.
#pragma once

#include <QCursor>
#include <QDateTime>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

class QHBoxLayout;
class QLayout;
class TADOConnectionZV;
class TBitBtnZv;
class TDBEditZv;
class TDBRadioGroupZv;
class TDataSource;
namespace corvane {
class SqliteStatement;
}

// ---- texts

// `texto` in the program's translation context.
QString traduz(const char* texto);

// ---- named controls (tests and the window reach them by object name)

// A new W on `pai`, named `nome`.
template <class W>
W* nomeado(QWidget* pai, const char* nome)
{
    auto* w = new W(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// `w`, made by the caller, named `nome`. (A name of its own: with one name
// for both, nomeado<W>(pai, nome) on a parent of type W renamed the parent.)
template <class W>
W* nomeia(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// `w` named `nome` at `geometria` on its parent (the dialogs laid out by hand).
template <class W>
W* nomeia(W* w, const char* nome, const QRect& geometria)
{
    nomeia(w, nome)->setGeometry(geometria);
    return w;
}

// A read-only edit named `nome` for a value the window computes, added to
// `f` with the translated label `rotulo`.
QLineEdit* campoCalculado(QFormLayout* f, const char* nome, const char* rotulo);

// The read-only fields of the hydrodynamic run a model is computed on: its
// start, end, result interval and start date, with their names and
// captions; start and end go to `a`, interval and date to `b` (the same
// layout for one column).
struct TCamposRodadaHidro {
    QLineEdit* inicio;
    QLineEdit* fim;
    QLineEdit* intervalo;
    QLineEdit* data;
};
TCamposRodadaHidro camposRodadaHidro(QFormLayout* a, QFormLayout* b);
// Shows a run in them: the texts of its times and its start date (none when
// null) in the program's date style.
void mostraRodadaHidro(const TCamposRodadaHidro& c, const QString& inicio, const QString& fim, const QString& intervalo,
                       const QDateTime& data);

// ---- data-aware controls

// A data-aware control (an edit unless told) named `nome` on `coluna` of
// `fonte`, added to `f` with the translated label `rotulo`; a null source or
// column is left for the caller to bind later. `comprimento` > 0 limits the
// characters an edit takes.
template <class C = TDBEditZv>
C* campo(QFormLayout* f, TDataSource* fonte, const char* nome, const char* coluna, const char* rotulo,
         int comprimento = 0)
{
    auto* c = nomeado<C>(f->parentWidget(), nome);
    if constexpr (requires { c->setMaxLength(comprimento); })
        if (comprimento > 0)
            c->setMaxLength(comprimento);
    if (fonte)
        c->setDataSource(fonte);
    if (coluna)
        c->setDataField(QString::fromLatin1(coluna));
    f->addRow(traduz(rotulo), c);
    return c;
}

// A radio group named `nome` titled `titulo` on `coluna` of `fonte`: item i
// writes valores[i].
TDBRadioGroupZv* radios(QWidget* pai, TDataSource* fonte, const char* nome, const char* coluna, const char* titulo,
                        const QStringList& itens, const QStringList& valores);

// ---- buttons

// A button named `nome` with the translated caption `texto` and hint `dica`
// (either may be null), added to `lay` when one is given.
TBitBtnZv* botao(QWidget* pai, const char* nome, const char* texto, const char* dica = nullptr, QLayout* lay = nullptr);
// The same, running `acao` on each click (nothing for an empty `acao`) under
// the program's guard: an exception shows in the error box over the window.
TBitBtnZv* botao(QWidget* pai, const char* nome, const char* texto, const char* dica, std::function<void()> acao,
                 QLayout* lay = nullptr);

// A grid with its buttons stacked at its right, the grid taking the width.
// Those that insert or remove the grid's rows (named btnIns..., btnRemov...,
// btnDeleta..., btnExclui..., btnInclui...) are the grid's own: they act on a
// row being typed before it is posted (TGridZv::addOwnButton).
QHBoxLayout* comBotoes(QWidget* grade, std::initializer_list<QWidget*> botoes);
// A button named as one that inserts or removes a grid's rows.
bool botaoDeLinhas(const QWidget* botao);

// ---- wait cursor

// The hourglass over the program while a long routine runs, restored on every
// way out (an exception included).
class TCursorEspera {
public:
    TCursorEspera() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~TCursorEspera() { QGuiApplication::restoreOverrideCursor(); }
    TCursorEspera(const TCursorEspera&) = delete;
    TCursorEspera& operator=(const TCursorEspera&) = delete;
};

// ---- single statements with bound values

// Values for the :NAME parameters of a statement, by name (a name the text
// uses twice is bound in both places).
using TParametrosSql = std::vector<std::pair<QString, QVariant>>;

// The first column of the first row of `sql` (the project's dialect) on
// `conexao`; an invalid QVariant when there is no row. A name that `sql` does
// not declare raises, so a misspelt parameter never passes unnoticed.
QVariant ValorSql(TADOConnectionZV& conexao, const QString& sql, const TParametrosSql& parametros = {});

// Runs the command `sql`; returns the rows it changed.
int ExecutaSql(TADOConnectionZV& conexao, const QString& sql, const TParametrosSql& parametros = {});

// Binds `valores` in order to the markers ?1, ?2, ... of a statement in
// SQLite's own dialect.
void VinculaValores(corvane::SqliteStatement& st, const QVariantList& valores);

// Runs `f` in one transaction of `conexao` (a TADOConnectionZV): committed
// when `f` returns, whose value it returns; rolled back, and the exception
// raised again, when `f` or the commit throws.
template <class Conexao, class F>
auto NumaTransacao(Conexao& conexao, F&& f) -> decltype(f())
{
    conexao.BeginTrans();
    try {
        if constexpr (std::is_void_v<decltype(f())>) {
            f();
            conexao.CommitTrans();
        } else {
            auto r = f();
            conexao.CommitTrans();
            return r;
        }
    } catch (...) {
        conexao.RollbackTrans();
        throw;
    }
}
