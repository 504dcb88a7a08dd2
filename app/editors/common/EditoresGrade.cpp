/*
 * Provides the cell delegates of the input grids, the Enter key's movement and the queries that
 * fill the look-up lists. When a cell is painted, its edit value goes through a row-specific text
 * function and, if that gives nothing, through the delegate's `legenda`. When a cell is edited,
 * createEditor builds the widget, setEditorData selects what matches the stored value, and
 * setModelData hands the chosen value to `grava`, which skips unchanged ones. Button editors pair
 * the k-th button with the k-th item, so the item order must stay the same between these calls.
 */
#include "EditoresGrade.h"

#include "ConsultaVinculada.h"
#include "DelphiFormat.h"
#include "GridZv.h"
#include "LanguageChoice.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Values compare as texts: a grid column holds "1" or 1 for the same code.
bool mesmo(const QVariant& a, const QVariant& b)
{
    // A null equals nothing, not even another null, so an empty cell selects no item. Outer blanks
    // are ignored: " 1" matches 1.
    return !a.isNull() && !b.isNull() && a.toString().trimmed() == b.toString().trimmed();
}

// A row of buttons on a plain background, the editor of a radio or check cell.
QWidget* linhaDeBotoes(QWidget* pai, const TItensGrade& itens, bool exclusivos)
{
    auto* w = new QWidget(pai);
    // Without a filled background the cell's painted text would show between the buttons.
    w->setAutoFillBackground(true);
    auto* lay = new QHBoxLayout(w);
    lay->setContentsMargins(2, 0, 2, 0);
    auto* grupo = new QButtonGroup(w);
    // Exclusive for radio items; check boxes must be free to be ticked together or not at all.
    grupo->setExclusive(exclusivos);
    for (const TItemGrade& it : itens) {
        QAbstractButton* b = exclusivos ? static_cast<QAbstractButton*>(new QRadioButton(it.texto, w))
                                        : static_cast<QAbstractButton*>(new QCheckBox(it.texto, w));
        grupo->addButton(b);
        lay->addWidget(b);
    }
    return w;
}

QList<QAbstractButton*> botoes(QWidget* editor)
{
    // The buttons come in the order linhaDeBotoes created them, which is what lets callers index
    // the items by button position.
    return editor->findChildren<QAbstractButton*>();
}

TItensGrade linhas(const QString& sql, const QVariantList& valores, bool comDetalhe)
{
    TItensGrade r;
    TADOQueryZv q(&ProjectConnection(), sql);
    // The first value fills :P1, the second :P2, so the SQL must number its parameters from 1 in
    // list order.
    for (int i = 0; i < valores.size(); ++i)
        q.SetParam(QStringLiteral("P%1").arg(i + 1), valores[i]);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QVariant v = q.Fields(0).Value();
        // The value keeps the type the query gave it while the caption is its text. With
        // `comDetalhe` the query must select a second column.
        r.push_back({v, v.toString(), comDetalhe ? q.Fields(1).AsString() : QString()});
    }
    return r;
}

} // namespace

TDelegadoGrade::TDelegadoGrade(QObject* dono) : QStyledItemDelegate(dono)
{
}

QString TDelegadoGrade::legenda(const QVariant& valor) const
{
    return valor.toString();
}

void TDelegadoGrade::initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const
{
    QStyledItemDelegate::initStyleOption(o, i);
    const QVariant v = i.data(Qt::EditRole);
    // The function gets the row as well as the value, so equal values may read differently from
    // row to row.
    const QString proprio = texto_ ? texto_(i.row(), v) : QString();
    o->text = proprio.isEmpty() ? legenda(v) : proprio;
}

void TDelegadoGrade::grava(QAbstractItemModel* m, const QModelIndex& i, const QVariant& v)
{
    // Picking 1 over a stored "1" writes nothing, so merely opening and closing an editor does not
    // touch the model.
    if (!mesmo(v, i.data(Qt::EditRole)) || v.isNull() != i.data(Qt::EditRole).isNull())
        m->setData(i, v, Qt::EditRole);
}

TDelegadoLista::TDelegadoLista(QObject* dono, TFonteItens itens, bool mostraTexto)
    : TDelegadoGrade(dono), fonte_(std::move(itens)), mostraTexto_(mostraTexto)
{
}

const TItensGrade& TDelegadoLista::itens() const
{
    // Painting asks for captions cell by cell, so the source is read once and kept until
    // createEditor clears `lido_`.
    if (!lido_ && fonte_) {
        // A cell painted while no project is open shows its bare value.
        try {
            cache_ = fonte_();
        } catch (const std::exception&) {
            cache_.clear();
        }
        // Set after a failure too: otherwise a failing source would be queried again at each
        // paint. The next editor to open tries again.
        lido_ = true;
    }
    return cache_;
}

QWidget* TDelegadoGrade::createEditor(QWidget* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    // With no editor returned, the view leaves the cell as it is.
    return editavel(i) ? QStyledItemDelegate::createEditor(p, o, i) : nullptr;
}

QWidget* TDelegadoLista::createEditor(QWidget* p, const QStyleOptionViewItem&, const QModelIndex& i) const
{
    if (!editavel(i))
        return nullptr;
    lido_ = false; // the list may have changed since the last editor
    auto* c = new QComboBox(p);
    const TItensGrade& lista = itens();
    // One item with a detail is enough to give the whole list its second column.
    const bool duas = std::any_of(lista.begin(), lista.end(), [](const TItemGrade& t) { return !t.detalhe.isEmpty(); });
    auto* modelo = new QStandardItemModel(int(lista.size()), duas ? 2 : 1, c);
    for (int r = 0; r < int(lista.size()); ++r) {
        auto* item = new QStandardItem(lista[size_t(r)].texto);
        // The stored value travels in the user role of column 0, where setModelData picks it up;
        // the caption is never read back.
        item->setData(lista[size_t(r)].valor, Qt::UserRole);
        modelo->setItem(r, 0, item);
        if (duas)
            modelo->setItem(r, 1, new QStandardItem(lista[size_t(r)].detalhe));
    }
    c->setModel(modelo);
    if (duas) {
        // Node number and outline title side by side, no header.
        auto* v = new QTableView(c);
        v->horizontalHeader()->hide();
        v->verticalHeader()->hide();
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->horizontalHeader()->setStretchLastSection(true);
        c->setView(v);
        c->view()->setMinimumWidth(240);
    }
    return c;
}

void TDelegadoLista::setEditorData(QWidget* editor, const QModelIndex& i) const
{
    auto* c = static_cast<QComboBox*>(editor);
    const QVariant v = i.data(Qt::EditRole);
    // Same cache that createEditor just filled, so position r here is row r of the drop-down.
    const TItensGrade& lista = itens();
    for (int r = 0; r < int(lista.size()); ++r)
        if (mesmo(lista[size_t(r)].valor, v)) {
            c->setCurrentIndex(r);
            return;
        }
    // A stored value missing from the list leaves the box blank, and setModelData then writes
    // nothing, so the value survives until another is picked.
    c->setCurrentIndex(-1);
}

void TDelegadoLista::setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const
{
    auto* c = static_cast<QComboBox*>(editor);
    if (c->currentIndex() >= 0)
        grava(m, i, c->itemData(c->currentIndex(), Qt::UserRole));
}

QString TDelegadoLista::legenda(const QVariant& valor) const
{
    // Lists that show the bare value return here, so painting them never runs the look-up query.
    if (!mostraTexto_ || valor.isNull())
        return valor.toString();
    for (const TItemGrade& it : itens())
        if (mesmo(it.valor, valor))
            return it.texto;
    // A code absent from the list still shows itself rather than an empty cell.
    return valor.toString();
}

TDelegadoOpcoes::TDelegadoOpcoes(QObject* dono, TItensGrade opcoes) : TDelegadoGrade(dono), opcoes_(std::move(opcoes))
{
}

QWidget* TDelegadoOpcoes::createEditor(QWidget* p, const QStyleOptionViewItem&, const QModelIndex& i) const
{
    return editavel(i) ? linhaDeBotoes(p, opcoes_, true) : nullptr;
}

void TDelegadoOpcoes::setEditorData(QWidget* editor, const QModelIndex& i) const
{
    const QList<QAbstractButton*> b = botoes(editor);
    for (int k = 0; k < b.size() && k < int(opcoes_.size()); ++k)
        b[k]->setChecked(mesmo(opcoes_[size_t(k)].valor, i.data(Qt::EditRole)));
}

void TDelegadoOpcoes::setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const
{
    const QList<QAbstractButton*> b = botoes(editor);
    // With no radio ticked nothing is written, and a code not chosen yet stays as it was.
    for (int k = 0; k < b.size() && k < int(opcoes_.size()); ++k)
        if (b[k]->isChecked())
            grava(m, i, opcoes_[size_t(k)].valor);
}

QString TDelegadoOpcoes::legenda(const QVariant& valor) const
{
    for (const TItemGrade& it : opcoes_)
        if (mesmo(it.valor, valor))
            return it.texto;
    // A code none of the items names (a movement not chosen yet) shows nothing.
    return QString();
}

TDelegadoBits::TDelegadoBits(QObject* dono, TItensGrade bits) : TDelegadoGrade(dono), bits_(std::move(bits))
{
}

QWidget* TDelegadoBits::createEditor(QWidget* p, const QStyleOptionViewItem&, const QModelIndex& i) const
{
    return editavel(i) ? linhaDeBotoes(p, bits_, false) : nullptr;
}

void TDelegadoBits::setEditorData(QWidget* editor, const QModelIndex& i) const
{
    // An empty or non-numeric cell reads as 0 and ticks nothing.
    const int v = i.data(Qt::EditRole).toInt();
    const QList<QAbstractButton*> b = botoes(editor);
    // A stored 3 ticks the items of bits 1 and 2; a stored 2 ticks the second alone.
    for (int k = 0; k < b.size() && k < int(bits_.size()); ++k)
        b[k]->setChecked((v & bits_[size_t(k)].valor.toInt()) != 0);
}

void TDelegadoBits::setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const
{
    // Rebuilt from the ticks alone, 1 | 2 giving 3; a bit that no item names is not carried over.
    int v = 0;
    const QList<QAbstractButton*> b = botoes(editor);
    for (int k = 0; k < b.size() && k < int(bits_.size()); ++k)
        if (b[k]->isChecked())
            v |= bits_[size_t(k)].valor.toInt();
    // Nothing ticked is stored as 0, which the group's check refuses.
    grava(m, i, v);
}

QString TDelegadoBits::legenda(const QVariant& valor) const
{
    QStringList r;
    for (const TItemGrade& it : bits_)
        if ((valor.toInt() & it.valor.toInt()) != 0)
            r << it.texto;
    return r.join(QStringLiteral("; "));
}

QWidget* TDelegadoMemo::createEditor(QWidget* p, const QStyleOptionViewItem&, const QModelIndex& i) const
{
    if (!editavel(i))
        return nullptr;
    auto* e = new QPlainTextEdit(p);
    // Tab then leaves the memo for the next cell instead of inserting a tab character.
    e->setTabChangesFocus(true);
    return e;
}

void TDelegadoMemo::setEditorData(QWidget* editor, const QModelIndex& i) const
{
    static_cast<QPlainTextEdit*>(editor)->setPlainText(i.data(Qt::EditRole).toString());
}

void TDelegadoMemo::setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const
{
    grava(m, i, static_cast<QPlainTextEdit*>(editor)->toPlainText());
}

void TDelegadoMemo::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& o, const QModelIndex&) const
{
    // Room for three lines below the cell's top.
    QRect r = o.rect;
    // With a font height of 16 the editor is at least 56 pixels tall: a cell of 24 grows to 56,
    // one of 80 keeps its 80.
    r.setHeight(std::max(r.height(), 3 * o.fontMetrics.height() + 8));
    editor->setGeometry(r);
}

TDelegadoFormato::TDelegadoFormato(QObject* dono, std::function<QString()> formato)
    : TDelegadoGrade(dono), formato_(std::move(formato))
{
}

QString TDelegadoFormato::legenda(const QVariant& valor) const
{
    // The model gives the value's full text in the user's format.
    double v = 0;
    const QString t = valor.toString().trimmed();
    // An empty cell stays empty instead of showing as a formatted zero, and text that is no number
    // is shown unchanged.
    if (t.isEmpty() || !formato_ || !TryStrToFloat(t, v))
        return t;
    // The format is asked for at each call, so a changed format shows at the next repaint.
    return FormatFloat(formato_(), v);
}

void FormataColunas(QAbstractItemView* g, const std::vector<std::pair<int, QString>>& formatos, bool porLinha)
{
    for (const auto& [k, f] : formatos) {
        // The view does not take ownership of a delegate, so the grid is made its parent. The
        // format is copied into the function because the delegate outlives `formatos`.
        auto* d = new TDelegadoFormato(g, [f] { return f; });
        if (porLinha)
            g->setItemDelegateForRow(k, d);
        else
            g->setItemDelegateForColumn(k, d);
    }
}

namespace {

class AvancaComEnter : public QObject {
public:
    // Parented to the grid it watches, so the filter lives as long as `g_` does.
    AvancaComEnter(QAbstractItemView* g, bool porLinha) : QObject(g), g_(g), porLinha_(porLinha) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // While a cell is edited its editor takes the keys, not the view.
        if (e->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Return is the main key and Enter the keypad's; other keys go on to the view.
        if (k != Qt::Key_Return && k != Qt::Key_Enter)
            return false;
        const QAbstractItemModel* m = g_->model();
        QModelIndex i = g_->currentIndex();
        if (!m || !i.isValid())
            return false;
        int r = i.row(), c = i.column();
        if (porLinha_) {
            // With three rows, row 2 of card 0 leads to row 0 of card 1. On the last card the
            // column is held, so Enter returns to that card's top.
            if (++r >= m->rowCount()) {
                r = 0;
                c = std::min(c + 1, m->columnCount() - 1);
            }
        } else if (++c >= m->columnCount()) {
            c = 0;
            // From the end of the last row the cursor goes back to that row's first cell; no row
            // is added.
            r = std::min(r + 1, m->rowCount() - 1);
        }
        QModelIndex proxima = m->index(r, c);
        // A computed column is passed by, as Tab passes it.
        if (auto* grade = qobject_cast<TGridZv*>(g_); grade && !porLinha_) {
            // When no cell is found past the computed ones, the cursor stays where it was.
            const QModelIndex livre = grade->cellPastComputed(proxima, true, true);
            proxima = livre.isValid() ? livre : i;
        }
        g_->setCurrentIndex(proxima);
        // Consumes the key, so the view does not also act on it.
        return true;
    }

private:
    QAbstractItemView* g_;
    bool porLinha_;
};

} // namespace

void EnterAvanca(QAbstractItemView* g, bool porLinha)
{
    g->installEventFilter(new AvancaComEnter(g, porLinha));
}

TItensGrade ItensNosMalha(int malid)
{
    // NO is an SQL keyword, hence the brackets around the table name.
    return linhas(QStringLiteral("SELECT NONUMERO FROM [NO] WHERE MALID=:P1 ORDER BY NONUMERO"), {malid}, false);
}

TItensGrade ItensNosTerra(int malid)
{
    // The join needs a matching outline in the same mesh, so a node without one is not listed. The
    // title becomes the detail, which gives the drop-down two columns.
    return linhas(QStringLiteral("SELECT F.NONUMERO, C.CONTITULO FROM FRONTEIRA F, CONTORNO C WHERE F.MALID=:P1 AND "
                                 "C.MALID=F.MALID AND C.CONID=F.CONID AND F.FROTIPOFRONTEIRA IN ('TE', 'TA') "
                                 "ORDER BY C.CONTITULO, F.NONUMERO"),
                  {malid}, true);
}

TItensGrade ItensElementosMalha(int malid)
{
    return linhas(QStringLiteral("SELECT ELENUMERO FROM ELEMENTO WHERE MALID=:P1 ORDER BY ELENUMERO"), {malid}, false);
}

TItensGrade PalavrasComporta()
{
    return ItensCodigos(QStringLiteral("TPPORTABASCUALNTE"), col::CODIGOSINTERNOS::CICODIGO);
}

TItensGrade ItensNosAbertos(int malid)
{
    // Sorted by position on the open boundary, so neighbours in the list are neighbours there even
    // when their numbers are not consecutive.
    return linhas(QStringLiteral("SELECT NONUMERO FROM FRONTEIRA WHERE MALID=:P1 AND FROTIPOFRONTEIRA IN ('AG', 'TA') "
                                 "ORDER BY FROPOSICAOCONABERTO"),
                  {malid}, false);
}

TItensGrade ItensCodigos(const QString& tipo, const QString& chave)
{
    // A column name cannot be bound as a parameter, so it is picked from two constants; anything
    // other than CISEQ, in either case, means CICODIGO.
    const QString coluna = chave.compare(QLatin1String(col::CODIGOSINTERNOS::CISEQ), Qt::CaseInsensitive) == 0
                               ? QString::fromLatin1(col::CODIGOSINTERNOS::CISEQ)
                               : QString::fromLatin1(col::CODIGOSINTERNOS::CICODIGO);
    TItensGrade r = linhas(QStringLiteral("SELECT %1, CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO=:P1 AND "
                                          "CILINGUAGEM=:P2 ORDER BY CISEQ")
                               .arg(coluna),
                           {tipo, corvane::languageTag()}, true);
    // The query leaves the code as caption and the description as detail. Moving it turns (1, "1",
    // "Fixa") into (1, "Fixa", ""), and the empty detail keeps the drop-down to one column.
    for (TItemGrade& it : r) {
        it.texto = it.detalhe;
        it.detalhe.clear();
    }
    return r;
}
