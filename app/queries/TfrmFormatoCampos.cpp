/*
 * Edits the format of a query's result columns, one CT_CAMPOS row at a time. The constructor reads
 * the rows into rows_ and builds the controls; show copies a row to the controls, and store copies
 * them back to the row, the table and the apply callback. goTo and the exit button call store
 * first, so edits need no separate save. current_ must name the row whose values the controls
 * hold, and is -1 when the query has no rows.
 */
#include "TfrmFormatoCampos.h"

#include "PlainButtons.h"
#include "QueryHelp.h"
#include "TADOQueryZv.h"
#include "TField.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Builds a pair of radio buttons and hands them back through a and b. The box is the parent of
// both buttons and of the group, so they are deleted with it. The pair is exclusive: checking one
// unchecks the other, which is why show only ever checks the chosen button.
QGroupBox* choice(const QString& title, QRadioButton*& a, const QString& ta, QRadioButton*& b, const QString& tb,
                  QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* l = new QHBoxLayout(box);
    a = new QRadioButton(ta, box);
    b = new QRadioButton(tb, box);
    l->addWidget(a);
    l->addWidget(b);
    auto* group = new QButtonGroup(box);
    group->addButton(a);
    group->addButton(b);
    return box;
}

// Reads a text flag regardless of case and outer blanks: " t " is true, while "F", empty text or
// anything else is false. store writes the same T and F back.
bool yes(const TField& f)
{
    return f.AsString().trimmed().toUpper() == QLatin1String("T");
}

} // namespace

// The connection is kept by reference and used by each store, so it must outlive the dialog.
// memoColumns is needed only during construction.
TfrmFormatoCampos::TfrmFormatoCampos(TADOConnectionZV& db, int consultaId, const std::vector<bool>& memoColumns,
                                     std::function<void(const TCampoFormato&)> apply, QWidget* owner)
    : TFormZv(owner), db_(db), consultaId_(consultaId), apply_(std::move(apply))
{
    setObjectName(QStringLiteral("frmFormatoCampos"));
    setWindowTitle(QStringLiteral("Formatação dos campos"));
    TADOQueryZv q(&db_, QStringLiteral("SELECT * FROM CT_CAMPOS WHERE CONSULTAID = :ID ORDER BY SEQCAMPO"));
    q.SetParam(QStringLiteral("ID"), consultaId_);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        TCampoFormato r;
        r.seq = q.FieldByName(QStringLiteral("SEQCAMPO")).AsInteger();
        r.nome = q.FieldByName(QStringLiteral("NOME")).AsString();
        r.formato = q.FieldByName(QStringLiteral("FORMATO")).AsString();
        r.largura = q.FieldByName(QStringLiteral("LARGURA")).AsInteger();
        r.zoom = q.FieldByName(QStringLiteral("NUMLINHASZOOM")).AsInteger();
        r.visivel = yes(q.FieldByName(QStringLiteral("VISIVEL")));
        r.icones = yes(q.FieldByName(QStringLiteral("MEMOVISUALIZARICONES")));
        r.quebra = yes(q.FieldByName(QStringLiteral("IMPRIMIRQUEBRANDOLINHAS")));
        r.total = yes(q.FieldByName(QStringLiteral("RELATTOTAL")));
        // Anything other than an exact "V" is read as "G", so relat holds one of two values from
        // here on.
        r.relat = q.FieldByName(QStringLiteral("RELATDISPLAY")).AsString() == QLatin1String("V") ? QStringLiteral("V")
                                                                                                 : QStringLiteral("G");
        // SEQCAMPO serves as a zero-based index into memoColumns. A number outside it, such as 5
        // with four columns, counts as not a long text instead of being read out of range.
        r.memo = r.seq >= 0 && r.seq < static_cast<int>(memoColumns.size()) && memoColumns[size_t(r.seq)];
        // The position in rows_ need not equal SEQCAMPO, since the numbering may have gaps.
        // Navigation uses the position; the update uses r.seq.
        rows_.push_back(r);
    }

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    lblCampo_ = new QLabel(this);
    lblCampo_->setObjectName(QStringLiteral("lblCampo"));
    edtNome = new QLineEdit(this);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    edtFormato = new QLineEdit(this);
    edtFormato->setObjectName(QStringLiteral("edtFormato"));
    edtLargura = new QSpinBox(this);
    edtLargura->setObjectName(QStringLiteral("edtLargura"));
    // The spin box clamps what it is given: a stored width of 12000 appears as 9999, and that is
    // what store reads back.
    edtLargura->setRange(0, 9999);
    chkVisivel = new QCheckBox(QStringLiteral("Visível"), this);
    chkVisivel->setObjectName(QStringLiteral("chkVisivel"));
    edtZoom = new QSpinBox(this);
    edtZoom->setObjectName(QStringLiteral("edtZoom"));
    edtZoom->setRange(0, 99);
    form->addRow(QStringLiteral("Campo"), lblCampo_);
    form->addRow(QStringLiteral("Nome"), edtNome);
    form->addRow(QStringLiteral("Formato"), edtFormato);
    form->addRow(QStringLiteral("Largura"), edtLargura);
    form->addRow(QString(), chkVisivel);
    form->addRow(QStringLiteral("Zoom / Num. Linhas"), edtZoom);
    layout->addLayout(form);
    grpVisualizacao_ = choice(QStringLiteral("Visualização"), rbIcones, QStringLiteral("Icones"), rbTruncarMemo,
                              QStringLiteral("Truncar"), this);
    layout->addWidget(grpVisualizacao_);
    layout->addWidget(choice(QStringLiteral("Impressão"), rbQuebrar, QStringLiteral("Quebrar Linhas"), rbTruncar,
                             QStringLiteral("Truncar"), this));
    auto* relat = choice(QStringLiteral("Relatorio"), rbGrupo, QStringLiteral("Grupo ou Detalhe"), rbValor,
                         QStringLiteral("Valor"), this);
    // Placed beside the radio buttons through the layout that choice created, but kept out of the
    // button group, so it is ticked independently of them.
    chkTotalizar = new QCheckBox(QStringLiteral("Totalizar"), relat);
    chkTotalizar->setObjectName(QStringLiteral("chkTotalizar"));
    relat->layout()->addWidget(chkTotalizar);
    layout->addWidget(relat);
    // "Totalizar" only while "Valor" is chosen.
    connect(rbValor, &QRadioButton::toggled, chkTotalizar, &QWidget::setVisible);

    auto* buttons = new QHBoxLayout;
    auto* prior = new TBitBtnZv(this);
    prior->setObjectName(QStringLiteral("btnPrior"));
    prior->setText(QStringLiteral("<"));
    auto* next = new TBitBtnZv(this);
    next->setObjectName(QStringLiteral("btnNext"));
    next->setText(QStringLiteral(">"));
    auto* exit = new TBitBtnZv(this);
    exit->setObjectName(QStringLiteral("btnFormatExit"));
    exit->setText(QStringLiteral("Sai"));
    exit->setToolTip(QStringLiteral("Volta à consulta"));
    auto* help = new TBitBtnZv(this);
    help->setObjectName(QStringLiteral("btnFormatHelp"));
    help->setText(QStringLiteral("Ajuda"));
    buttons->addWidget(prior);
    buttons->addWidget(next);
    buttons->addStretch(1);
    buttons->addWidget(exit);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    // At the first row this asks for -1 and the other button asks for the row count at the last
    // one; goTo ignores both, so the buttons need no enabling logic.
    connect(prior, &QPushButton::clicked, this, [this] { goTo(current_ - 1); });
    connect(next, &QPushButton::clicked, this, [this] { goTo(current_ + 1); });
    connect(exit, &QPushButton::clicked, this, [this] { btnFormatExitClick(); });
    connect(help, &QPushButton::clicked, this, [] { openQueryHelp(5); });
    VCallHelp = [](TFormZv*) { openQueryHelp(5); };
    // With no rows, -1 fills the controls from a default TCampoFormato and turns store into a
    // no-op.
    show(rows_.empty() ? -1 : 0);
}

// Loads row i into the controls without saving the row being left, so callers store first. Within
// this class the name hides QWidget::show; it does not open the window.
void TfrmFormatoCampos::show(int i)
{
    current_ = i;
    const bool any = i >= 0 && i < static_cast<int>(rows_.size());
    const TCampoFormato r = any ? rows_[size_t(i)] : TCampoFormato();
    lblCampo_->setText(any ? QString::number(r.seq) : QString());
    edtNome->setText(r.nome);
    edtFormato->setText(r.formato);
    edtLargura->setValue(r.largura);
    chkVisivel->setChecked(r.visivel);
    edtZoom->setValue(r.zoom);
    (r.icones ? rbIcones : rbTruncarMemo)->setChecked(true);
    (r.quebra ? rbQuebrar : rbTruncar)->setChecked(true);
    (r.relat == QLatin1String("V") ? rbValor : rbGrupo)->setChecked(true);
    chkTotalizar->setChecked(r.total);
    // Set here as well because toggled fires only on a change: if the first row shown is "G",
    // rbValor was never checked and the signal would not hide the box.
    chkTotalizar->setVisible(rbValor->isChecked());
    // The display choice only means something for long texts.
    grpVisualizacao_->setEnabled(r.memo);
}

void TfrmFormatoCampos::store()
{
    if (current_ < 0 || current_ >= static_cast<int>(rows_.size()))
        return;
    // A reference, so the cached row changes too and shows the edited values when the user comes
    // back to it.
    TCampoFormato& r = rows_[size_t(current_)];
    r.nome = edtNome->text();
    r.formato = edtFormato->text();
    r.largura = edtLargura->value();
    r.visivel = chkVisivel->isChecked();
    r.zoom = edtZoom->value();
    r.icones = rbIcones->isChecked();
    // For a long text with "Truncar" chosen, quebra still becomes true, and the row shows "Quebrar
    // Linhas" on the next visit.
    r.quebra = rbQuebrar->isChecked() || r.memo; // long texts always wrap in print
    r.relat = rbValor->isChecked() ? QStringLiteral("V") : QStringLiteral("G");
    r.total = chkTotalizar->isChecked();
    auto tf = [](bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); };
    TADOQueryZv upd(&db_, QStringLiteral("UPDATE CT_CAMPOS SET NOME = :NOME, FORMATO = :FORMATO, LARGURA = :LARGURA, "
                                         "VISIVEL = :VISIVEL, NUMLINHASZOOM = :ZOOM, MEMOVISUALIZARICONES = :ICONES, "
                                         "IMPRIMIRQUEBRANDOLINHAS = :QUEBRA, RELATDISPLAY = :RELAT, RELATTOTAL = "
                                         ":TOTAL WHERE CONSULTAID = :ID AND SEQCAMPO = :SEQ"));
    upd.SetParam(QStringLiteral("NOME"), r.nome);
    upd.SetParam(QStringLiteral("FORMATO"), r.formato);
    upd.SetParam(QStringLiteral("LARGURA"), r.largura);
    upd.SetParam(QStringLiteral("VISIVEL"), tf(r.visivel));
    upd.SetParam(QStringLiteral("ZOOM"), r.zoom);
    upd.SetParam(QStringLiteral("ICONES"), tf(r.icones));
    upd.SetParam(QStringLiteral("QUEBRA"), tf(r.quebra));
    upd.SetParam(QStringLiteral("RELAT"), r.relat);
    upd.SetParam(QStringLiteral("TOTAL"), tf(r.total));
    upd.SetParam(QStringLiteral("ID"), consultaId_);
    upd.SetParam(QStringLiteral("SEQ"), r.seq);
    // If this throws, apply_ is not called and the caller does not move on or close. The controls
    // still hold the edits, and leaving the row again repeats the update.
    upd.ExecSQL();
    // Calling an empty std::function would throw, so without a callback only the table is written.
    if (apply_)
        apply_(r);
}

void TfrmFormatoCampos::goTo(int i)
{
    // With three rows, 0 to 2 are accepted. Asking for the current row neither stores nor reloads
    // it.
    if (i < 0 || i >= static_cast<int>(rows_.size()) || i == current_)
        return;
    // The order matters: store reads the controls on behalf of current_, and show replaces both.
    // Reversed, the edits would be overwritten before they were saved.
    store();
    show(i);
}

void TfrmFormatoCampos::btnFormatExitClick()
{
    // The row on screen has not been stored yet, because only leaving it does so. Closing first
    // would lose its edits if the update failed.
    store();
    done(mrOk);
}
