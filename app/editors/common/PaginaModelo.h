// The pages of a model window. Each page (or group of pages that belong
// together) is one object in its own file, derived from TPaginaModelo. It
// builds its controls inside the window's page widget, holds the detail
// datasets of its inputs and reaches the window only through TJanelaModelo.
//
// Life of a page: the window creates every page once, right after its own
// controls, in the order of its page table, and destroys them with itself.
// At each showing the window opens the model record and then calls `abre`
// of every page; at each closing it posts a pending record edit and calls
// `fecha`. Between the two it calls `registroAtual`, `campoAlterado`,
// `bloqueio`, `antesDeGravar` and `depoisDeGravar` as the record moves.
#pragma once

#include "AbasModelo.h"
#include "ListasTempos.h"
#include "SqlDataset.h"
#include "TADOQueryZv.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTabWidget;
class QWidget;
class TADOConnectionZV;
class TDataSource;

// What the window offers its pages.
class TJanelaModelo {
public:
    virtual ~TJanelaModelo() = default;

    // The model record (the window's model table over the active study),
    // master of every detail dataset, and its data source for data-aware
    // controls.
    virtual corvane::SqlDataset& tblModelo() = 0;
    virtual TDataSource* srcModelo() const = 0;
    // Key of the current model (its descriptor's key column) and of its
    // mesh; 0 when there is no model.
    // A model being inserted has its key from the moment its row is made.
    virtual int IdModelo() const = 0;
    virtual int IdMalha() const = 0;
    // The project connection.
    virtual TADOConnectionZV& conexao() const = 0;

    // A page of `bokModelo` (or any page widget inside the window) by its
    // object name ("tabFronteira", ...); null when there is none.
    virtual QWidget* pagina(const QString& nome) const = 0;

    // The edit lock: whether the model's inputs may be changed now (a model
    // not run, verified or in debug and not running, or one being inserted).
    // The window passes the lock down to every control of `bokModelo`; a page
    // only applies it to what lies outside (dialogs) in `bloqueio`.
    virtual bool Editavel() const = 0;

    // After each change of an input kept outside the model record: a
    // verified model and the models built on it return to "NT".
    virtual void InvalidaVerificacao() = 0;

    // The one-shot insert permission of the series and station grids: an
    // insert button calls PermiteInserir and then appends; `BeforeInsert`
    // (the shared before-insert handler) stops every other insert silently.
    virtual void PermiteInserir() = 0;
    virtual void BeforeInsert(corvane::SqlDataset& ds) = 0;

    // A check failed: shows the pages of `controle` (none: no control),
    // focuses it when it is enabled and raises `texto` (shown by the
    // application's error box; an edit stays pending). The same for every
    // window; only a window without a form (a page test's) says otherwise.
    [[noreturn]] virtual void Recusa(QWidget* controle, const QString& texto);
    // A question of a check answered "Não": shows the pages of `controle`,
    // focuses it and gives the post up without a word (corvane::EAbort; the
    // edit stays pending, and a window closing stays open on it).
    [[noreturn]] void Desiste(QWidget* controle);
    // The pages of `controle` made current, from the window's outermost page
    // control in, and the control focused when it is enabled.
    void MostraControle(QWidget* controle);

    // The window's message boxes: a Yes/No question (true for Yes) and a box
    // with one OK button of the given kind (information, warning, error).
    virtual bool Pergunta(const QString& texto);
    virtual void Mensagem(const QString& texto, int tipo);
    // A result-time list ended at a stored field that is not whole:
    // `problema` names it (empty: the list was whole). The warning shows
    // once, though the lists are rebuilt on many changes; the same file is
    // named again only after a whole list or another problem.
    void AvisaTemposInterrompidos(const QString& problema);

    // A run of the model is in progress (the coupled editors then show
    // without blocking), and the simulation time the run starts from.
    virtual bool Executando() const { return false; }
    virtual double TempoComecoExec() const { return 0; }
    // Before a change that removes the model's results: the window's run
    // cancellation (the user is asked); true when no run goes on afterwards.
    virtual bool CancelaExecucao() { return !Executando(); }
    // The output-time lists rebuilt from the current model's results folder
    // (after its results changed outside a run).
    virtual void AtualizaTemposResultado() {}

    // The window's tabs, built from its table before any page.
    TAbasModelo abas;

    // The pages built so far while CriaPaginas builds the window's pages
    // from its table; null before and after (a page's constructor reaches an
    // earlier page through `TPaginaModelo::paginaCriada`).
    const std::vector<std::unique_ptr<TPaginaModelo>>* paginasEmConstrucao = nullptr;

    // The output-time lists of the current model's results, rebuilt from the
    // results folder when another model becomes current and kept in step by
    // a run; the result pages read and follow them.
    ListasTempos listasTempos;

    // The window as the parent of a page's dialogs (null when there is none).
    virtual QWidget* janelaWidget() { return nullptr; }

    // The isoline map of node values: the settings dialog (true once it
    // closed with OK; the base has none) and the map drawn with them.
    virtual bool EscolheIsolinhas() { return false; }
    virtual void MapaIsovalores(const std::vector<double>& x, const std::vector<double>& y,
                                const std::vector<double>& valores, const QString& titulo)
    {
        (void)x, (void)y, (void)valores, (void)titulo;
    }

private:
    QString temposInterrompidos_; // the last problem AvisaTemposInterrompidos showed
};

// When a detail dataset's changes invalidate a verified model.
enum class InvalidaQuando {
    PostEDelete, // after each post and each delete
    SoPost,      // after each post only (rows the model creates itself)
    Nunca,
};

class TPaginaModelo {
public:
    explicit TPaginaModelo(TJanelaModelo& janela) : janela(janela) {}
    virtual ~TPaginaModelo() = default;
    TPaginaModelo(const TPaginaModelo&) = delete;
    TPaginaModelo& operator=(const TPaginaModelo&) = delete;

    // The window is shown and `tblModelo` is open: the base opens the page's
    // detail datasets (in the order they were made).
    virtual void abre();
    // The window closes: the base closes the detail datasets.
    virtual void fecha();
    // Another model became current (also none, an insert, and after the
    // first post of a model).
    virtual void registroAtual() {}
    // A column of the record changed (`campo` empty: the whole record).
    virtual void campoAlterado(const QString& campo) { (void)campo; }
    // The edit lock changed (see TJanelaModelo::Editavel).
    virtual void bloqueio(bool editavel) { (void)editavel; }
    // Checks of the page before the record is stored: refuse with
    // janela.Recusa, or throw corvane::EAbort to stop silently.
    virtual void antesDeGravar() {}
    // The record was stored; `primeira`: the model's first post.
    virtual void depoisDeGravar(bool primeira) { (void)primeira; }

    // The page's detail datasets, for the window (pending edits are posted
    // before the record moves and before the window closes).
    const std::vector<std::unique_ptr<TADOQueryZv>>& detalhes() const { return detalhes_; }

protected:
    // A detail dataset of the current model: `sql` takes its parameters
    // (":MDHID", ":MALID", ...) from the model record's fields of the same
    // names and follows the record. `serie`: a series or station list whose
    // inserts need the one-shot permission. Owned by the page.
    TADOQueryZv& detalhe(const QString& sql, InvalidaQuando invalida, bool serie = false);

    // The tab `nome` of the window's table (null when it declares none) and
    // the page control holding the sub-tabs of tab `nome`.
    QWidget* aba(const char* nome) const { return janela.abas.aba(QString::fromLatin1(nome)); }
    QTabWidget* abasDe(const char* nome) const { return janela.abas.controle(QString::fromLatin1(nome)); }

    // A page of type P built before this one, while the window builds its
    // pages (null afterwards, or when there is none): the page whose group
    // this page's constructor places its controls in. Pages that read each
    // other later are linked once all exist.
    template <class P>
    P* paginaCriada() const;

    // Chains `depois` after whatever handler `evento` holds.
    static void encadeia(corvane::SqlDataset::Notify& evento, corvane::SqlDataset::Notify depois);

    TJanelaModelo& janela;

private:
    std::vector<std::unique_ptr<TADOQueryZv>> detalhes_;
};

// The page of type P among `paginas` (the last one; null when there is none).
template <class P>
P* PaginaDaLista(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas)
{
    P* achada = nullptr;
    for (const auto& p : paginas)
        if (auto* q = dynamic_cast<P*>(p.get()))
            achada = q;
    return achada;
}

template <class P>
P* TPaginaModelo::paginaCriada() const
{
    return janela.paginasEmConstrucao ? PaginaDaLista<P>(*janela.paginasEmConstrucao) : nullptr;
}
