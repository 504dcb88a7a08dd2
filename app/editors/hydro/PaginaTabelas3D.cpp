/*
 * Computes result tables for the 3D tab and keeps that tab's combos in step with the model, the
 * stored planes and the list of output times. The page owns little data: it reaches the 3D page,
 * the field page, the stations page and the time list through pointers set after construction, and
 * its helpers fall back to empty values while these are null. Changes in the time list arrive as
 * model signals or through the perfisMudaram callback and refill the time combo. A table click
 * checks the plane choice, builds a context, has calcula write a scratch file and passes that file
 * to the installed output.
 */
#include "PaginaTabelas3D.h"
#include "ArquivosRascunho.h"
#include "ColunasResultado.h"
#include "FonteResultadosHidro.h"

#include "Aguarde.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "EstadoModelo.h"
#include "GradeClausulas.h"
#include "GridZv.h"
#include "ItensResultados3D.h"
#include "ListasTempos.h"
#include "MenuCoordMalha.h"
#include "PaginaCamposResultado.h"
#include "PaginaEstacoes.h"
#include "PaginaResultados3D.h"
#include "PaginaTemposResultado.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "ResultDataSource.h"
#include "SaidasResultado.h"
#include "SchemaColumns.h"
#include "TemposModelo.h"
#include "WindowParts.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

TBitBtnZv* botaoTabela(QWidget* pai, QBoxLayout* lay, const char* nome)
{
    return botao(pai, nome, QT_TRANSLATE_NOOP("Corvane", "Tabela"),
                 QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"), lay);
}

// The cast yields null both for a missing view and for a view on another kind of model, so callers
// need to test only the returned pointer.
TResultDataSource* fonteDe(QTableView* v)
{
    return v ? qobject_cast<TResultDataSource*>(v->model()) : nullptr;
}

// The dataset behind a grid of the configuration tab.
corvane::SqlDataset* dadosDaGrade(const TGridZv* g)
{
    return g && g->DataSource() ? g->DataSource()->DataSet() : nullptr;
}

// Reads one field from all rows by row number, without moving the dataset's cursor itself. Null
// values are skipped, so rows holding 1, null and 3 give {1, 3}, and a position in the result is
// not a row number. A missing or closed dataset gives an empty vector.
template <class T>
std::vector<T> coluna(corvane::SqlDataset* ds, const char* campo)
{
    std::vector<T> v;
    if (!ds || !ds->Active())
        return v;
    const int i = ds->FieldByName(QString::fromLatin1(campo)).Index();
    for (int r = 0; r < ds->RecordCount(); ++r) {
        const QVariant x = ds->valueAt(r, i);
        if (!x.isNull() && x.isValid())
            v.push_back(x.value<T>());
    }
    return v;
}

// Replaces the items of `combo`; the chosen one kept when `manter` and still there.
void trocaItens(QComboBox* combo, const QStringList& itens, bool manter)
{
    if (!combo)
        return;
    // The index must be read before clear(), which resets it. The choice is kept by position, not
    // by text: index 2 survives if the new list has at least three items and becomes -1, no
    // choice, if it has two.
    const int antes = combo->currentIndex();
    combo->clear();
    combo->addItems(itens);
    combo->setCurrentIndex(manter && antes < combo->count() ? antes : -1);
}

} // namespace

// Without the 3D tab nothing is built and the button pointers stay null, a state that the later
// methods test for.
TPaginaTabelas3D::TPaginaTabelas3D(TJanelaModelo& j) : TPaginaModelo(j)
{
    QWidget* tab = aba("tab3d");
    if (!tab)
        return;
    buildTab3d(tab);
    ligaListas(tab);
}

void TPaginaTabelas3D::buildTab3d(QWidget* tab)
{
    grpMapaFilme3D = new TGroupBoxZv(tab);
    grpMapaFilme3D->setObjectName(QStringLiteral("grpMapaFilme3D"));
    grpMapaFilme3D->setTitle(traduz("Mapa ou Filme"));
    grpMapaFilme3D->S()->setParentLevel(false); // results stay usable under the edit lock
    if (QBoxLayout* l = ColunaGruposResultado(tab))
        l->addWidget(grpMapaFilme3D);
    auto* lm = new QHBoxLayout(grpMapaFilme3D);
    btnVeResultadosEspacial3D = botaoTabela(grpMapaFilme3D, lm, "btnVeResultadosEspacial3D");
    lm->addStretch();
    // The occurrence table beside the clause grid's buttons.
    const TPaginaCamposResultado* c = paginaCriada<TPaginaCamposResultado>();
    if (QWidget* g = c ? c->grpProbabilidade3D : nullptr) {
        // The second item of the group's layout is expected to be the column of buttons. If it is
        // absent or is not a box layout, the button goes into the group's own layout instead;
        // changing the order of that layout moves the button.
        QLayoutItem* coluna = g->layout() ? g->layout()->itemAt(1) : nullptr;
        auto* botoes = coluna ? qobject_cast<QBoxLayout*>(coluna->layout()) : nullptr;
        btnVeResultadoProbabilidade3D =
            botaoTabela(g, botoes ? botoes : qobject_cast<QBoxLayout*>(g->layout()), "btnVeResultadoProbabilidade3D");
    }
    QWidget* w = tab->window();
    QObject::connect(btnVeResultadosEspacial3D, &QPushButton::clicked, btnVeResultadosEspacial3D,
                     corvane::guarded(w, [this] { btnVeResultadosEspacial3DClick(); }));
    if (btnVeResultadoProbabilidade3D)
        QObject::connect(btnVeResultadoProbabilidade3D, &QPushButton::clicked, btnVeResultadoProbabilidade3D,
                         corvane::guarded(w, [this] { btnVeResultadoProbabilidade3D2Click(); }));
}

void TPaginaTabelas3D::ligaTempos(const TPaginaTemposResultado& tempos)
{
    // This must be set before lista() is used below, because the view is reached through this
    // pointer.
    tempos_ = &tempos;
    QWidget* tab = aba("tab3d");
    if (!tab)
        return;
    for (QAbstractButton* b : tempos.botoesUnidade(true))
        if (b)
            QObject::connect(b, &QAbstractButton::toggled, b, corvane::guarded(b, [this](bool on) {
                                 // A change of unit toggles two radio buttons, one off and one on.
                                 // Acting only on the one going on refills the combo once.
                                 if (on)
                                     rgrTipoTempo3DClick();
                             }));
    // The profile times follow the 3D list while a run appends to it; the
    // item chosen stays chosen.
    if (TResultDataSource* f = fonteDe(lista())) {
        const auto segue = [this] {
            preencheTempos(true);
            atualizaBotoes();
        };
        // These two signals share one signature and so fit in a single list; modelReset and
        // dataChanged differ and are connected separately.
        for (auto sinal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            QObject::connect(f, sinal, tab, segue);
        QObject::connect(f, &QAbstractItemModel::modelReset, tab, segue);
        QObject::connect(f, &QAbstractItemModel::dataChanged, tab, segue);
    }
}

void TPaginaTabelas3D::ligaListas(QWidget* tab)
{
    if (QTabWidget* bok = abasDe("tabResultado"))
        QObject::connect(bok, &QTabWidget::currentChanged, tab, [this, bok, tab] {
            // currentChanged reports a move to whichever tab, so the combos are refilled only when
            // the 3D tab is the one now shown.
            if (bok->currentWidget() == tab)
                bokResultadosChange();
        });
}

std::optional<std::pair<double, QString>> TPaginaTabelas3D::tempoFocado() const
{
    QTableView* v = lista();
    TResultDataSource* f = fonteDe(v);
    if (!f || !f->SelectedTime().isValid())
        return std::nullopt;
    // The view is not null here, since a source was obtained from it. The text comes from the
    // visible column, so a table title shows the time in the unit the user has chosen.
    const int linha = v->currentIndex().row();
    return std::pair{f->SelectedTime().toDouble(), f->index(linha, PrimeiraColunaVisivel(*v)).data().toString()};
}

std::vector<double> TPaginaTabelas3D::temposEscolhidos() const
{
    return tempos_ ? tempos_->escolhidos(true).tempos : std::vector<double>{};
}

std::vector<int> TPaginaTabelas3D::planos() const
{
    return coluna<int>(dadosDaGrade(estacoes ? estacoes->grdPlano3D : nullptr), col::PLANORESULTADO3D::PLAPLANO);
}

std::vector<double> TPaginaTabelas3D::profundidades() const
{
    return coluna<double>(dadosDaGrade(estacoes ? estacoes->grdProf3d : nullptr),
                          col::PROFUNDIDADERESULTADO3D::PROPROFUNDIDADE);
}

TEscolhaMapa3D TPaginaTabelas3D::escolhaMapa() const
{
    return resultados3D && resultados3D->cmbNivelZMapa ? resultados3D->escolhaMapa() : TEscolhaMapa3D{};
}

TContextoCampos TPaginaTabelas3D::contexto() const
{
    return campos ? campos->Contexto() : TContextoCampos{};
}

void TPaginaTabelas3D::planosPreenchidos()
{
    if (resultados3D && resultados3D->cmbNivelZMapa)
        resultados3D->FiltroMapaClick();
}

QTableView* TPaginaTabelas3D::lista() const
{
    return tempos_ ? tempos_->vista(true) : nullptr;
}

std::vector<double> TPaginaTabelas3D::temposLista() const
{
    std::vector<double> t;
    if (TResultDataSource* f = fonteDe(lista()))
        for (int r = 0; r < f->RecordCount(); ++r)
            t.push_back(f->TempoSegundos(r));
    return t;
}

// The position of the button is the unit number: with the third one checked the result is 2. The
// first checked button wins, and 0 also covers the case of none checked.
int UnidadeTempo3D(const TPaginaTemposResultado* tempos)
{
    if (!tempos)
        return 0;
    const auto& botoes = tempos->botoesUnidade(true);
    for (int i = 0; i < int(botoes.size()); ++i)
        if (botoes[i] && botoes[i]->isChecked())
            return i;
    return 0;
}

void TPaginaTabelas3D::rgrTipoTempo3DClick()
{
    preencheTempos(false);
}

// The combo joins the station times of `listas` with those of the 3D list. The initial date is
// needed for the date unit; without a source an invalid date is passed.
void TPaginaTabelas3D::preencheTempos(bool manterEscolha)
{
    TResultDataSource* f = fonteDe(lista());
    if (QComboBox* c = resultados3D ? resultados3D->cmbTempo : nullptr)
        PreencheTemposPerfil(*c, TemposPerfil(listas, temposLista()), UnidadeTempo3D(tempos_),
                             f ? f->InitialDate() : QDateTime(), manterEscolha);
}

// The callback captures this page, while the lists belong to the window. Clearing it keeps a later
// change of the times from calling into a destroyed page.
TPaginaTabelas3D::~TPaginaTabelas3D()
{
    if (listas)
        listas->perfisMudaram = nullptr;
}

void TPaginaTabelas3D::segueListas(ListasTempos* l)
{
    listas = l;
    if (l)
        l->perfisMudaram = [this] { preencheTempos(true); };
}

// The stored planes and depths are read again on each entry to the tab, so edits made meanwhile in
// the configuration grids show up. Both combos restart with nothing chosen, and the map choice is
// read again only after both are filled.
void TPaginaTabelas3D::bokResultadosChange()
{
    trocaItens(
        resultados3D ? resultados3D->cmbNivelZMapa : nullptr,
        ItensPlanosMapa(planos(),
                        janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL).AsInteger()),
        false);
    trocaItens(resultados3D ? resultados3D->cmbProfundidadeMapa3D : nullptr, ItensProfundidadesMapa(profundidades()),
               false);
    planosPreenchidos();
}

void TPaginaTabelas3D::registroAtual()
{
    // Another model: its planes are read again on entering the tab.
    if (resultados3D)
        for (QComboBox* c : {resultados3D->cmbNivelZMapa, resultados3D->cmbProfundidadeMapa3D})
            if (c)
                c->clear();
    planosPreenchidos();
    // The graph levels depend only on the model record, so they are refreshed at once instead of
    // waiting for the tab to be entered.
    preencheNiveisGrafico();
    atualizaBotoes();
}

void TPaginaTabelas3D::campoAlterado(const QString& campo)
{
    if (campo == QLatin1String(col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL))
        preencheNiveisGrafico();
}

void TPaginaTabelas3D::preencheNiveisGrafico()
{
    QComboBox* c = resultados3D ? resultados3D->cmbNivelZGrafico : nullptr;
    const auto& t = janela.tblModelo();
    if (!c || !t.Active() || t.IsEmpty())
        return;
    const int n = t.FieldByName(col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL).AsInteger();
    // The number of items stands for the number of levels. With 10 items and 10 points the combo
    // is left alone and the chosen level survives; a change to 12 rebuilds it with none chosen.
    if (c->count() != n)
        trocaItens(c, ItensNivelGrafico(n), false);
}

// Both table buttons need at least one listed time; an empty or missing list denies access to
// them.
void TPaginaTabelas3D::atualizaBotoes()
{
    TResultDataSource* f = fonteDe(lista());
    const TAccessLevel n = f && f->RecordCount() > 0 ? alFull : alDenied;
    for (TBitBtnZv* b : {btnVeResultadosEspacial3D, btnVeResultadoProbabilidade3D})
        if (b)
            b->S()->setAccessLevel(n);
}

// The context is taken by value because it receives a pointer to the local vertical choice. That
// pointer is valid only until this method returns, so it must not reach the caller's copy.
QString TPaginaTabelas3D::calcula(double tempo, bool probabilidade, TContextoCampos c)
{
    const EscolhaVertical3D v = resultados ? resultados->vertical() : EscolhaVertical3D{};
    c.vertical = &v;
    const QString arquivo = ArquivoRascunho(kArquivoResultado);
    CalculaCamposResultado(arquivo, tempo, false, probabilidade, true, c);
    return arquivo;
}

void Recusa3D(TJanelaModelo& janela, const std::optional<TRecusa3D>& r)
{
    if (r)
        janela.Recusa(r->controle.isEmpty() ? nullptr : janela.pagina(r->controle), r->mensagem);
}

void TPaginaTabelas3D::btnVeResultadosEspacial3DClick()
{
    const TEscolhaMapa3D e = escolhaMapa();
    // A refusal raises its message, so the steps after this line run only with an accepted plane
    // or depth.
    Recusa3D(janela, VerificaPlanoMapa3D(e));
    const auto tempo = tempoFocado();
    if (!tempo)
        return;
    const QString arquivo = calcula(tempo->first, false, contexto());
    SaidasResultadoInstaladas()->mostra(arquivo, TituloCampos3D(tempo->second, e), kTabelaCampos3D);
}

void TPaginaTabelas3D::btnVeResultadoProbabilidade3D2Click()
{
    Recusa3D(janela, VerificaPlanoMapa3D(escolhaMapa()));
    TContextoCampos c = contexto();
    c.tempos = temposEscolhidos();
    const TGradeClausulas* g = campos ? campos->vieFiltro3d : nullptr;
    c.filtros = g ? g->Clausulas() : std::vector<ClausulaOcorrencia>{};
    // The wait window over the pass, with its cancel button.
    TfrmAguarde* espera = TfrmAguarde::Configura(std::max<int>(int(c.tempos.size()) - 1, 1), true);
    c.avancaTempo = [espera](double t) {
        espera->passo(Format(traduz("Recuperando valores no tempo: %s"), {FloatToStr(t)}), 1);
    };
    c.cancelado = [espera] { return espera->Cancelado(); };
    QString arquivo;
    // The callbacks in the context hold the wait window's pointer, so it stays open until calcula
    // has ended. A failure closes it before passing the exception on, and success closes it before
    // the table is shown.
    try {
        arquivo = calcula(0, true, std::move(c));
    } catch (...) {
        espera->close();
        throw;
    }
    espera->close();
    SaidasResultadoInstaladas()->mostra(arquivo, traduz(textos_resultados_3d::kTituloOcorrencia), kTabelaOcorrencia3D);
}

// The lists are attached here, not in the constructor, so a page built directly has none until
// segueListas is called.
std::unique_ptr<TPaginaModelo> CriaPaginaTabelas3D(TJanelaModelo& janela)
{
    auto p = std::make_unique<TPaginaTabelas3D>(janela);
    p->segueListas(&janela.listasTempos);
    return p;
}

// Runs once the pages exist, since it looks each one up in the list. A page not found leaves a
// null pointer, which the methods above accept; without a time page, ligaTempos is not called and
// the time list stays unknown.
void LigaTabelas3D(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas)
{
    auto* tabelas = PaginaDaLista<TPaginaTabelas3D>(paginas);
    auto* r3d = PaginaDaLista<TPaginaResultados3D>(paginas);
    auto* campos = PaginaDaLista<TPaginaCamposResultado>(paginas);
    auto* tempos = PaginaDaLista<TPaginaTemposResultado>(paginas);
    if (!tabelas)
        return;
    tabelas->resultados3D = r3d;
    tabelas->campos = campos;
    tabelas->estacoes = PaginaDaLista<TPaginaEstacoes>(paginas);
    if (tempos) {
        tabelas->ligaTempos(*tempos);
    }
}
