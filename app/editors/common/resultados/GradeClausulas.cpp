/*
 * Shows filter clauses in a table and lets the user edit them. The item model holds the rows:
 * in-cell edits reach it through the column delegates, while inserting and removing read it into a
 * vector with Clausulas, apply a list function that needs no widget and write the whole list back
 * with carrega. That reload also refreshes the remove button and the hint painted over an empty
 * grid. The buttons exist after criaBotoes has run, so the grid also works without them.
 */
#include "GradeClausulas.h"

#include "ConstrutorForm.h"
#include "GuardedAction.h"
#include "ImportLine.h"
#include "PlainButtons.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <functional>

namespace {

QStringList operadores()
{
    return {QStringLiteral("="), QStringLiteral(">"), QStringLiteral("<"), QStringLiteral(">="), QStringLiteral("<=")};
}

// A fixed drop-down list of the texts `itens` gives when the editor opens.
class ListaDelegate : public QStyledItemDelegate {
public:
    // The list comes as a function, called each time an editor opens, so a list changed by
    // setVariaveis shows in the next editor without a new delegate.
    ListaDelegate(QObject* pai, std::function<QStringList()> itens) : QStyledItemDelegate(pai), itens_(std::move(itens))
    {
    }
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(pai);
        c->addItems(itens_());
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        // findText gives -1 for a text missing from the list, for instance after setVariaveis; the
        // first entry is then preselected.
        c->setCurrentIndex(std::max(0, c->findText(index.data().toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    std::function<QStringList()> itens_;
};

// The threshold: shown and typed in the user's number format (a decimal
// point is read too); a text that is no number leaves the value alone.
class ValorDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& v, const QLocale& l) const override
    {
        // Fifteen significant digits keep what a double can hold of a typed decimal, so 0.1 does
        // not show binary noise.
        return l.toString(v.toDouble(), 'g', 15);
    }
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return new QLineEdit(pai);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QLineEdit*>(editor)->setText(QLocale().toString(index.data().toDouble(), 'g', 15));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        try {
            // The conversion runs before setData is entered, so a throw on bad text leaves the
            // earlier threshold in the model.
            model->setData(index, LeRealImportacao(static_cast<QLineEdit*>(editor)->text().trimmed()));
        } catch (const std::exception&) {
        }
    }
};

} // namespace

void InsereClausula(std::vector<ClausulaOcorrencia>& clausulas)
{
    // The link belongs to the upper of two rows, so the old last row gets it before the new one is
    // appended. An empty list has no such row, and back() on it would be undefined.
    if (!clausulas.empty())
        clausulas.back().ligacao = TextoE();
    clausulas.push_back({QStringLiteral("U"), QStringLiteral("<"), 0.0, QString()});
}

void RemoveClausula(std::vector<ClausulaOcorrencia>& clausulas, int i)
{
    if (i < 0 || i >= static_cast<int>(clausulas.size()))
        return;
    clausulas.erase(clausulas.begin() + i);
    // With three rows, removing the third makes the second the last, and its link would point to
    // no row; removing the only row leaves nothing to clear.
    if (!clausulas.empty())
        clausulas.back().ligacao.clear();
}

void AlternaLigacao(std::vector<ClausulaOcorrencia>& clausulas, int i)
{
    if (i < 0 || i >= static_cast<int>(clausulas.size()))
        return;
    QString& l = clausulas[static_cast<std::size_t>(i)].ligacao;
    l = l == TextoE() ? TextoOu() : TextoE();
}

TGradeClausulas::TGradeClausulas(QWidget* pai, const QString& nome)
    : QTableView(pai), modelo_(new QStandardItemModel(0, NumColunas, this)), variaveis_(VariaveisOcorrencia(false))
{
    setObjectName(nome);
    setModel(modelo_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Double click is left out of the triggers, so it does not open an editor and can toggle the
    // link in celulaDuploClique.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // The view does not take ownership of its delegates, so they are made its children. The lambda
    // reads the member when called, not a copy taken here.
    setItemDelegateForColumn(Tipo, new ListaDelegate(this, [this] { return variaveis_; }));
    setItemDelegateForColumn(Operador, new ListaDelegate(this, operadores));
    setItemDelegateForColumn(Valor, new ValorDelegate(this));
    connect(this, &QAbstractItemView::doubleClicked, this,
            corvane::guarded(this, [this](const QModelIndex& i) { celulaDuploClique(i.row(), i.column()); }));
}

void TGradeClausulas::setVariaveis(const QStringList& variaveis)
{
    variaveis_ = variaveis;
}

std::vector<ClausulaOcorrencia> TGradeClausulas::Clausulas() const
{
    std::vector<ClausulaOcorrencia> c;
    // item() can be used without a null test because carrega fills all four columns of a row it
    // appends. The threshold is read as a number from the edit role, not from the displayed text.
    for (int r = 0; r < modelo_->rowCount(); ++r)
        c.push_back({modelo_->item(r, Tipo)->text(), modelo_->item(r, Operador)->text(),
                     modelo_->item(r, Valor)->data(Qt::EditRole).toDouble(), modelo_->item(r, Ligacao)->text()});
    return c;
}

int TGradeClausulas::NumClausulas() const
{
    return modelo_->rowCount();
}

void TGradeClausulas::carrega(const std::vector<ClausulaOcorrencia>& clausulas)
{
    // Dropping the rows also loses the current cell, which is why insere and remove set it again
    // after the reload.
    modelo_->setRowCount(0);
    for (const ClausulaOcorrencia& c : clausulas) {
        auto* valor = new QStandardItem;
        valor->setData(c.valor, Qt::EditRole);
        auto* ligacao = new QStandardItem(c.ligacao);
        // The link cell takes no typed text; its value changes by double click or through the list
        // functions.
        ligacao->setEditable(false);
        modelo_->appendRow({new QStandardItem(c.tipo), new QStandardItem(c.operador), valor, ligacao});
    }
    atualizaBotoes();
    // The hint of paintEvent depends on the row count, so the viewport is repainted when rows come
    // or go.
    viewport()->update();
}

void TGradeClausulas::criaBotoes(QWidget* pai, const QString& nomeInsere, const QString& nomeRemove)
{
    btnInsere = new TBitBtnZv(pai);
    btnInsere->setObjectName(nomeInsere);
    btnInsere->setText(QStringLiteral("+"));
    btnInsere->setToolTip(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Inclui uma nova clausula do filtro de % de ocorrência")));
    btnRemove = new TBitBtnZv(pai);
    btnRemove->setObjectName(nomeRemove);
    btnRemove->setText(QStringLiteral("-"));
    btnRemove->setToolTip(traduz(QT_TRANSLATE_NOOP("Corvane", "Remove a clausula selecionada")));
    connect(btnInsere, &QPushButton::clicked, this, corvane::guarded(btnInsere, [this] { insere(); }));
    connect(btnRemove, &QPushButton::clicked, this, corvane::guarded(btnRemove, [this] { remove(); }));
    // Sets the starting level: a grid without rows begins with the remove button denied.
    atualizaBotoes();
}

void TGradeClausulas::insere()
{
    std::vector<ClausulaOcorrencia> c = Clausulas();
    InsereClausula(c);
    carrega(c);
    setCurrentIndex(modelo_->index(modelo_->rowCount() - 1, Tipo));
}

void TGradeClausulas::remove()
{
    const int r = currentIndex().isValid() ? currentIndex().row() : -1;
    if (r < 0)
        return;
    std::vector<ClausulaOcorrencia> c = Clausulas();
    RemoveClausula(c, r);
    carrega(c);
    // The row that moved up into the place of the removed one becomes current, so repeated clicks
    // go on removing. After removing row 2 of rows 0 to 2, two rows remain and min(2, 1) picks row
    // 1.
    if (!c.empty())
        setCurrentIndex(modelo_->index(std::min(r, modelo_->rowCount() - 1), Tipo));
}

void TGradeClausulas::celulaDuploClique(int linha, int coluna)
{
    if (coluna != Ligacao || linha < 0 || linha >= modelo_->rowCount())
        return;
    std::vector<ClausulaOcorrencia> c = Clausulas();
    AlternaLigacao(c, linha);
    // Just the link text is written back, without carrega, so the current cell and the selection
    // stay as they are.
    modelo_->item(linha, Ligacao)->setText(c[static_cast<std::size_t>(linha)].ligacao);
}

void TGradeClausulas::atualizaBotoes()
{
    // The button pointer is null until criaBotoes, and carrega may run before that.
    if (btnRemove)
        btnRemove->S()->setInterfaceLevel(modelo_->rowCount() > 0 ? alFull : alDenied);
}

void TGradeClausulas::paintEvent(QPaintEvent* e)
{
    QTableView::paintEvent(e);
    if (modelo_->rowCount() > 0)
        return;
    // The painter opens on the viewport, as a scroll area draws its content there, and after the
    // base class has painted, so the hint lies on top.
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.drawText(viewport()->rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
               traduz(QT_TRANSLATE_NOOP("Corvane",
                                        "Clique no +/- ao lado para definir caso. Aplica-se ao conjunto de "
                                        "resultados, ou a um subconjunto se selecionado entre os tempos na "
                                        "tabela acima.")));
}
