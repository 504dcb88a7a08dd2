/*
 * Shows the output times of the 2D and 3D results in two lists, each in one of four units, and
 * tells other pages which times are chosen. Both lists are built by the same routine, with four
 * columns of which one is visible, and a radio button switches the column without touching rows or
 * selection. The shared ListasTempos object calls back on a change, and the new times are merged
 * into the existing rows so that a growing list is not rebuilt. Pages for maps and fields receive
 * a pointer to this page and query it when they need the times.
 */
#include "PaginaTemposResultado.h"

#include "ColunasResultado.h"
#include "ConstrutorForm.h"
#include "GuardedAction.h"
#include "ListasTempos.h"
#include "MenuCoordMalha.h"
#include "OcorrenciaResultados.h"
#include "PaginaCamposResultado.h"
#include "PaginaMapasResultado.h"
#include "PapelControle.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "ResultDataSource.h"
#include "SchemaColumns.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace {

// The column captions by their index in the data source.
const char* const kCabecalhos[] = {QT_TRANSLATE_NOOP("Corvane", "Tempo (s)"), QT_TRANSLATE_NOOP("Corvane", "Tempo (h)"),
                                   QT_TRANSLATE_NOOP("Corvane", "Tempo (dias)"),
                                   QT_TRANSLATE_NOOP("Corvane", "Tempo (data hh:mm)")};
// The captions, these unit names and the radio names below share one order with the columns: index
// 2 is days in each of them. A change in one table must be made in all three.
const char* const kUnidades[] = {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                                 QT_TRANSLATE_NOOP("Corvane", "Dias"), QT_TRANSLATE_NOOP("Corvane", "Data hh:mm")};
const char* const kRadios[] = {"rgrSeg", "rgrHoras", "rgrDias", "rgrDataHora"};

// Adds only translated column captions to the result source; other roles, orientations and
// sections fall through to the base class.
class TFonteComCabecalho : public TResultDataSource {
public:
    using TResultDataSource::TResultDataSource;
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // A section is first mapped to its column id, or to itself when no id is listed for it.
        // The mask keeps the index within the four captions, so an id of 6 would read caption 2.
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
            return traduz(kCabecalhos[columnIds().value(section, section) & 3]);
        return TResultDataSource::headerData(section, o, role);
    }
};

} // namespace

// Either list may be null when its tab does not exist. The casts rely on constroi having installed
// a TResultDataSource as the model, and the callback is set last, once both sources are known.
TPaginaTemposResultado::TPaginaTemposResultado(TJanelaModelo& janela, ListasTempos& listas)
    : TPaginaModelo(janela), listas_(listas)
{
    vieResult2D = constroi("tab2d", false);
    vieResult3D = constroi("tab3d", true);
    fonte2D = vieResult2D ? static_cast<TResultDataSource*>(vieResult2D->model()) : nullptr;
    fonte3D = vieResult3D ? static_cast<TResultDataSource*>(vieResult3D->model()) : nullptr;
    listas_.mudou = [this] { preenche(); };
}

// The callback captures this page, so it is removed before the lists can call it again.
TPaginaTemposResultado::~TPaginaTemposResultado()
{
    listas_.mudou = nullptr;
}

QTableView* TPaginaTemposResultado::constroi(const char* nomeAba, bool tresD)
{
    QWidget* tab = aba(nomeAba);
    if (!tab)
        return nullptr;
    // The list down the page's left column, its groups to the right.
    QBoxLayout* lay = DivideColunasResultado(tab);
    const QString sufixo = tresD ? QStringLiteral("3D") : QStringLiteral("2D");
    auto* grd = new QWidget(tab);
    grd->setObjectName(QStringLiteral("grdResult") + sufixo);
    auto* linha = new QHBoxLayout(grd);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* v = new QTableView(grd);
    v->setObjectName(QStringLiteral("vieResult") + sufixo);
    auto* fonte = new TFonteComCabecalho(v);
    v->setModel(fonte);
    // setModel gives the view a new selection model, so the source must be handed the selection
    // after that call; taken earlier it would be the wrong one.
    fonte->setSelectionModel(v->selectionModel());
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The rows must stay in list order: preencheFonte compares row k-1 with entry k-1 of the
    // times, and sorting the view would break that match.
    v->setSortingEnabled(false);
    v->verticalHeader()->hide();
    // One column shows at a time, as wide as the list.
    v->horizontalHeader()->setStretchLastSection(true);
    linha->addWidget(v, 1);
    auto* grp = new TGroupBoxZv(grd);
    grp->setObjectName(QStringLiteral("grpTipoTempo") + sufixo);
    grp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Listagem")));
    // The unit the times are listed in, also on a model that ran.
    MarcaLeitura(grp);
    auto* col = new QVBoxLayout(grp);
    for (int i = 0; i < 4; ++i) {
        auto* r = new TRadioButtonZv(grp);
        r->setObjectName(QString::fromLatin1(kRadios[i]) + sufixo);
        r->setText(traduz(kUnidades[i]));
        // The first unit is checked before the signal is connected, so no slot runs for it; the
        // explicit mostraColuna(v, 0) at the end sets the matching column.
        r->setChecked(i == 0);
        col->addWidget(r);
        (tresD ? unidades3D_ : unidades2D_)[i] = r;
        QObject::connect(r, &QRadioButton::toggled, r, corvane::guarded(r, [this, v, i](bool on) {
                             if (on)
                                 mostraColuna(v, i);
                         }));
    }
    col->addStretch();
    // The unit choice beside the list, the map group under it.
    auto* lado = new QVBoxLayout;
    lado->addWidget(grp);
    lado->addStretch(1);
    (tresD ? lado3D_ : lado2D_) = lado;
    linha->addLayout(lado);
    if (lay)
        lay->addWidget(grd, 1);
    mostraColuna(v, 0);
    return v;
}

// For an index from 0 to 3 this leaves exactly one column visible, which is what the readers of
// the first visible column depend on for the shown unit.
void TPaginaTemposResultado::mostraColuna(QTableView* v, int coluna)
{
    for (int c = 0; c < 4; ++c)
        v->setColumnHidden(c, c != coluna);
}

// An empty field name is treated as a change of the whole record. A closed or empty model table
// passes an invalid date, so the date of the model shown before does not linger in either source.
void TPaginaTemposResultado::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo == QLatin1String(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO)) {
        const QDateTime d =
            janela.tblModelo().Active() && !janela.tblModelo().IsEmpty()
                ? janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime()
                : QDateTime();
        for (TResultDataSource* f : {fonte2D, fonte3D})
            if (f)
                f->setInitialDate(d);
    }
}

void TPaginaTemposResultado::preencheFonte(TResultDataSource& fonte, const std::vector<double>& tempos)
{
    // The lists only shrink at their end, grow by appending or empty: the
    // rows kept are those up to the list's length when the last of them
    // still matches.
    const int n = static_cast<int>(tempos.size());
    // Trimming first guarantees that the remaining row count does not exceed the list, which keeps
    // the index k-1 below in range.
    if (fonte.RecordCount() > n)
        fonte.setRecordCount(n);
    const int k = fonte.RecordCount();
    if (k > 0 && fonte.TempoSegundos(k - 1) != tempos[static_cast<size_t>(k - 1)])
        fonte.setRecordCount(0);
    // Only the part not yet present is appended: three rows kept out of five times add the last
    // two, a source just emptied takes all five, and an unchanged list adds nothing.
    fonte.AppendTimes(std::span<const double>(tempos).subspan(static_cast<size_t>(fonte.RecordCount())));
}

void TPaginaTemposResultado::preenche()
{
    for (bool tresD : {false, true}) {
        TResultDataSource* f = tresD ? fonte3D : fonte2D;
        QTableView* v = vista(tresD);
        if (!f || !v)
            continue;
        // This must be read before the refill. Only a list that was empty gets its focus set
        // below, so times appended during a run leave the user's row alone.
        const bool vazia = f->RecordCount() == 0;
        preencheFonte(*f, tresD ? listas_.tempos3D() : listas_.tempos2D());
        // A refilled list starts on its first row, none chosen: with no row
        // chosen, the maps and series take every time.
        if (vazia && f->RecordCount() > 0) {
            v->selectionModel()->clearSelection();
            // NoUpdate moves the focus without selecting the row. The focused row is thus
            // available to readers of a single time, while the selection stays empty.
            v->selectionModel()->setCurrentIndex(f->index(0, PrimeiraColunaVisivel(*v)), QItemSelectionModel::NoUpdate);
        }
    }
}

// The seconds and the texts are filled in parallel, so entry i of both describes the same row,
// with the text in the shown unit. LinhasEscolhidas decides which rows count, given the row total
// and the selected ones.
TTemposEscolhidos TPaginaTemposResultado::escolhidos(bool tresD) const
{
    TTemposEscolhidos e;
    QTableView* v = vista(tresD);
    auto* f = v ? static_cast<TResultDataSource*>(v->model()) : nullptr;
    if (!f)
        return e;
    std::vector<int> linhas;
    for (const QModelIndex& i : v->selectionModel()->selectedRows())
        linhas.push_back(i.row());
    const int coluna = PrimeiraColunaVisivel(*v);
    for (int r : LinhasEscolhidas(f->RecordCount(), linhas)) {
        e.tempos.push_back(f->TempoSegundos(r));
        e.textos << f->index(r, coluna).data().toString();
    }
    return e;
}

TListaTemposVista TPaginaTemposResultado::lista(bool tresD) const
{
    TListaTemposVista l;
    QTableView* v = vista(tresD);
    auto* f = v ? static_cast<TResultDataSource*>(v->model()) : nullptr;
    if (!f)
        return l;
    const int coluna = PrimeiraColunaVisivel(*v);
    for (int r = 0; r < f->RecordCount(); ++r) {
        l.tempos.push_back(f->TempoSegundos(r));
        // Column 0 holds the seconds whatever unit is shown, while the next line takes the visible
        // column; both texts are kept for each row.
        l.textos << f->index(r, 0).data().toString();
        l.textosUnidade << f->index(r, coluna).data().toString();
    }
    for (const QModelIndex& i : v->selectionModel()->selectedRows())
        l.selecionadas.push_back(i.row());
    // selectedRows() promises no order, so rows picked as 7, 2, 5 are returned as 2, 5, 7.
    std::sort(l.selecionadas.begin(), l.selecionadas.end());
    return l;
}

TPaginaTemposResultado* PaginaTemposResultado(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas)
{
    for (const auto& p : paginas)
        if (auto* t = dynamic_cast<TPaginaTemposResultado*>(p.get()))
            return t;
    return nullptr;
}

// Hands the page to the map and field pages found in the list. The pointer is not owning, and a
// list without a time page leaves them as they were.
void LigaTemposResultado(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas)
{
    TPaginaTemposResultado* t = PaginaTemposResultado(paginas);
    if (!t)
        return;
    for (const auto& p : paginas) {
        if (auto* m = dynamic_cast<TPaginaMapasResultado*>(p.get()))
            m->paginaTempos = t;
        else if (auto* c = dynamic_cast<TPaginaCamposResultado*>(p.get()))
            c->paginaTempos = t;
    }
}

// The page keeps a reference to the window's own time lists, so the window must outlive it.
std::unique_ptr<TPaginaModelo> CriaPaginaTemposResultado(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaTemposResultado>(janela, janela.listasTempos);
}
