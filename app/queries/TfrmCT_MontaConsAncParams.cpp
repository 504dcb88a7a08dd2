// The parameter side of the query definition window: the dialog in which the
// parameter rows of the current query are typed, labelled, ordered and given
// lookups, and the test values of a test run.
#include "TfrmCT_MontaConsAnc.h"

#include "DBControls.h"
#include "DBGrdPrn.h"
#include "DataSetModel.h"
#include "DataSetZv.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "QueryDefinitionRules.h"
#include "SecurityZV.h"
#include "SingleStatement.h"
#include "TADOConnectionZV.h"
#include "TMetaConsulta.h"
#include "WindowActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

// Declared here by hand and called by applyTableChoice to fill the field combos, so the signature
// must match the definition exactly.
QStringList tableColumns(TADOConnectionZV& c, const QString& table);

namespace {

// The index is shared: entry i names the dataset column behind cmbCampo_[i] and edtCampo_[i], and
// captions[i] in buildParamDialog labels it. Reordering one of them without the others binds a
// control to the wrong column.
const char* const kLookupColumns[3] = {"LOOKUPFIELD", "DISPLAYFIELD", "SELFRELATIONFIELD"};

// The type column shows the type's name.
class TipoDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Changes the painted text alone; the cell's value stays the numeric type that the rest of the
    // dialog calculates with.
    QString displayText(const QVariant& value, const QLocale&) const override { return nomeTipoParametro(value); }
};

// Any level other than alFull disables the widget; there is no read-only state in between.
void setLevel(QWidget* w, TAccessLevel level)
{
    w->setEnabled(level == alFull);
}

} // namespace

// Builds the dialog once and leaves it hidden; btnParamClick shows it later through Execute.
// Controls bound to srcParams_ follow the current parameter row by themselves, while the combos
// and the check box are unbound and are filled by syncTipoBox and applyTableChoice.
void TfrmCT_MontaConsAnc::buildParamDialog()
{
    dlgParametro_ = new TDialogZv(this);
    dlgParametro_->setObjectName(QStringLiteral("dlgParametro"));
    dlgParametro_->setCaption(QStringLiteral("Definição dos Parâmetros"));
    dlgParametro_->hide();
    auto* l = new QVBoxLayout(dlgParametro_);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Tipo"), dlgParametro_));
    cmbTipo_ = new QComboBox(dlgParametro_);
    cmbTipo_->setObjectName(QStringLiteral("cmbTipo"));
    // Types run from 1 to 7 and combo indexes from 0 to 6, so type t sits at index t - 1.
    // cmbTipoChange adds the 1 back and syncTipoBox takes it off.
    for (int t = 1; t <= 7; ++t)
        cmbTipo_->addItem(nomeTipoParametro(t));
    top->addWidget(cmbTipo_);
    auto* up = new QPushButton(QStringLiteral("▲"), dlgParametro_);
    up->setObjectName(QStringLiteral("btnUp"));
    up->setToolTip(QStringLiteral("Sobe"));
    auto* down = new QPushButton(QStringLiteral("▼"), dlgParametro_);
    down->setObjectName(QStringLiteral("btnDown"));
    down->setToolTip(QStringLiteral("Desce"));
    top->addWidget(up);
    top->addWidget(down);
    top->addStretch(1);
    l->addLayout(top);

    grdParams_ = new TDBPrintGrid(dlgParametro_);
    grdParams_->setObjectName(QStringLiteral("grdparams"));
    grdParams_->setDataSource(srcParams_);
    // Column 2 is TIPOPARAM because setupParamGrid lists that field third. A view does not take
    // ownership of its delegate, so the grid is passed as the parent that deletes it.
    grdParams_->setItemDelegateForColumn(2, new TipoDelegate(grdParams_));
    grdParams_->setMinimumHeight(120);
    l->addWidget(grdParams_, 1);

    chkBusca_ = new QCheckBox(QStringLiteral("Habilita busca"), dlgParametro_);
    chkBusca_->setObjectName(QStringLiteral("chkBusca"));
    l->addWidget(chkBusca_);

    grpLookup_ = new QGroupBox(dlgParametro_);
    grpLookup_->setObjectName(QStringLiteral("grpLookup"));
    auto* form = new QFormLayout(grpLookup_);
    cmbTabelas_ = new QComboBox(grpLookup_);
    cmbTabelas_->setObjectName(QStringLiteral("cmbTabelas"));
    form->addRow(QStringLiteral("Tabela"), cmbTabelas_);
    const char* const captions[3] = {"Campo com valor", "Campo mostrado", "Campo de autorelacionamento"};
    for (int i = 0; i < 3; ++i) {
        auto* row = new QHBoxLayout;
        cmbCampo_[i] = new QComboBox(grpLookup_);
        cmbCampo_[i]->setObjectName(QStringLiteral("cmb") + QString::fromLatin1(kLookupColumns[i]));
        // The shown field (i == 1) may hold text that is no plain column name, so its combo
        // accepts typing; the other two offer a choice from the list.
        cmbCampo_[i]->setEditable(i == 1);
        edtCampo_[i] = new TDBEditZv(grpLookup_);
        edtCampo_[i]->setObjectName(QStringLiteral("edt") + QString::fromLatin1(kLookupColumns[i]));
        edtCampo_[i]->setDataSource(srcParams_);
        edtCampo_[i]->setDataField(QString::fromLatin1(kLookupColumns[i]));
        // Combo and edit share one form row for the same column; applyTableChoice shows the combo
        // for a table and the edit for a typed SQL.
        edtCampo_[i]->setVisible(false);
        row->addWidget(cmbCampo_[i], 1);
        row->addWidget(edtCampo_[i], 1);
        form->addRow(QString::fromUtf8(captions[i]), row);
        const QString field = QString::fromLatin1(kLookupColumns[i]);
        // Captures the column name by value, since the loop variable is gone when the signal
        // arrives. With no parameter row there is nothing to write to, so the text is dropped.
        auto write = [this, field](const QString& text) {
            if (!sqlParams_->Active() || sqlParams_->IsEmpty())
                return;
            sqlParams_->FieldByName(field).setValue(text);
        };
        // textActivated, like textEdited below, is emitted for user actions only, so refilling the
        // combos in applyTableChoice does not write back into the row.
        connect(cmbCampo_[i], &QComboBox::textActivated, this, write);
        // lineEdit() is null for a combo that is not editable, so this connection is made for the
        // shown field alone.
        if (cmbCampo_[i]->lineEdit())
            connect(cmbCampo_[i]->lineEdit(), &QLineEdit::textEdited, this, write);
    }
    edtMascara_ = new TDBEditZv(grpLookup_);
    edtMascara_->setObjectName(QStringLiteral("edtDISPLAYMASCARA"));
    edtMascara_->setDataSource(srcParams_);
    edtMascara_->setDataField(QStringLiteral("DISPLAYMASCARA"));
    form->addRow(QStringLiteral("Máscara do campo mostrado"), edtMascara_);
    lblSQLLookup_ = new QLabel(QStringLiteral("SQL:"), grpLookup_);
    memSQLLookup_ = new TDBMemoZv(grpLookup_);
    memSQLLookup_->setObjectName(QStringLiteral("memSQLLOOKUP"));
    memSQLLookup_->setDataSource(srcParams_);
    memSQLLookup_->setDataField(QStringLiteral("SQLLOOKUP"));
    memSQLLookup_->setMinimumHeight(60);
    form->addRow(lblSQLLookup_, memSQLLookup_);
    l->addWidget(grpLookup_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), dlgParametro_);
    ok->setObjectName(QStringLiteral("btnSaiParam"));
    auto* cancel = new QPushButton(QStringLiteral("Cancela"), dlgParametro_);
    cancel->setObjectName(QStringLiteral("btnCancelaParam"));
    auto* help = new QPushButton(QStringLiteral("Ajuda"), dlgParametro_);
    help->setObjectName(QStringLiteral("btnHelpParam"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    l->addLayout(buttons);
    dlgParametro_->resize(560, 520);

    QWidget* self = this;
    auto guard = [self](auto fn) { return guardedBy(self, fn); };
    connect(up, &QPushButton::clicked, this, guard([this] { btnUpClick(); }));
    connect(down, &QPushButton::clicked, this, guard([this] { btnDownClick(); }));
    connect(ok, &QPushButton::clicked, this, guard([this] { btnSaiParamClick(); }));
    connect(cancel, &QPushButton::clicked, this, guard([this] { btnCancelaParamClick(); }));
    connect(help, &QPushButton::clicked, this, [this] { CallHelp(); });
    // The signal carries the chosen index while the guarded callables take no argument, so the
    // index is captured in a fresh callable that is wrapped and run on the spot.
    connect(cmbTipo_, &QComboBox::activated, this, [this, guard](int k) { guard([this, k] { cmbTipoChange(k); })(); });
    connect(chkBusca_, &QCheckBox::clicked, this, guard([this] { chkBuscaClick(); }));
    connect(cmbTabelas_, &QComboBox::activated, this, guard([this] { cmbTabelasChange(); }));
    connect(grdParams_, &QAbstractItemView::doubleClicked, this, guard([this] { grdparamsDblClick(); }));
    // Only the label is typed in the grid.
    connect(
        grdParams_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
            // Runs at each move to another cell and sets the triggers for the whole grid, so the
            // type and name columns refuse typing while the label column accepts it.
            TField* f = grdParams_->dataModel()->fieldOf(current.column());
            const bool label = f && f->FieldName().toUpper() == QLatin1String("NOMEPARAMDISPLAY");
            grdParams_->setEditTriggers(label ? QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                                                    QAbstractItemView::SelectedClicked
                                              : QAbstractItemView::NoEditTriggers);
        });
    // The flag is raised after BeginTrans succeeds, so dialogTrans_ being true means there is a
    // transaction still to be committed or rolled back.
    dlgParametro_->OnExecute = [this](TFormZv*) {
        sqlParams_->Connection()->BeginTrans();
        dialogTrans_ = true;
    };
    // Brings the unbound controls in line with the current row each time the dialog opens. RecNo
    // counts from 1 and grid rows from 0, hence the - 1.
    dlgParametro_->OnShow = [this](TFormZv*) {
        dialogOpen_ = true;
        setupParamGrid();
        syncTipoBox();
        applyTableChoice(false);
        if (!sqlParams_->IsEmpty())
            grdParams_->selectRow(sqlParams_->RecNo() - 1);
    };
}

// Sets the labels and widths on the dataset's fields and again on the grid's model. It runs when
// the dialog opens and once more after trocaComVizinho has re-read the rows.
void TfrmCT_MontaConsAnc::setupParamGrid()
{
    const bool bold = grdParams_->font().bold();
    for (int i = 0; i < sqlParams_->FieldCount(); ++i) {
        TField& f = sqlParams_->Fields(i);
        const QString n = f.FieldName().toUpper();
        f.setVisible(n == QLatin1String("NOMEPARAM") || n == QLatin1String("NOMEPARAMDISPLAY") ||
                     n == QLatin1String("TIPOPARAM"));
        if (n == QLatin1String("NOMEPARAM")) {
            f.setDisplayLabel(QStringLiteral("Parâmetro"));
            f.setDisplayWidth(bold ? 13 : 17);
        } else if (n == QLatin1String("NOMEPARAMDISPLAY")) {
            f.setDisplayLabel(QStringLiteral("Nome Visível"));
            f.setDisplayWidth(bold ? 32 : 35);
        } else if (n == QLatin1String("TIPOPARAM")) {
            f.setDisplayLabel(QStringLiteral("Tipo"));
            f.setDisplayWidth(bold ? 8 : 10);
        }
    }
    // This order fixes the column numbers: TIPOPARAM must stay third, as buildParamDialog puts the
    // type delegate on column 2.
    grdParams_->dataModel()->setFieldNames(
        {QStringLiteral("NOMEPARAM"), QStringLiteral("NOMEPARAMDISPLAY"), QStringLiteral("TIPOPARAM")});
    grdParams_->dataModel()->setCaptions(
        {QStringLiteral("Parâmetro"), QStringLiteral("Nome Visível"), QStringLiteral("Tipo")});
    const QFontMetrics fm(grdParams_->font());
    // Widths are in characters, narrower for a bold font. With an average character of 7 pixels,
    // the plain name column gets 17 * 7 + 8 = 127 pixels, the 8 being padding.
    const int widths[3] = {bold ? 13 : 17, bold ? 32 : 35, bold ? 8 : 10};
    for (int c = 0; c < 3; ++c)
        grdParams_->setColumnWidth(c, widths[c] * fm.averageCharWidth() + 8);
}

// Parses the memo's SQL to find its parameters, brings the parameter rows in step with them and
// runs the dialog inside a transaction. Posting the query's own row and synchronising happen
// before Execute, so cancelling the dialog does not take them back.
void TfrmCT_MontaConsAnc::btnParamClick()
{
    sqlMutante_->Close();
    sqlMutante_->setSQLText(memSQL_->toPlainText());
    sqlParams_->Close();
    srcParams_->setDataSet(sqlParams_.get());
    sqlParams_->Open();
    if (DataSetParamCount(sqlMutante_.get()) == 0) {
        corvane::MessageRequest r;
        r.parent = this;
        r.type = mtError;
        r.text = QStringLiteral("Não foram definidos parametros para a consulta.");
        r.buttons = mbOK;
        corvane::askWithArrowCursor(r);
        return;
    }
    // A definition still being inserted is stored first, so that the parameter rows are
    // synchronised against a query row that exists.
    if (tblConsutab_->State() == dsInsert)
        tblConsutab_->Post();
    SincronizaParametros();
    sqlParams_->First();
    setHelpContext(3);
    TModalResult result = mrCancel;
    try {
        result = dlgParametro_->Execute();
    } catch (...) {
        dialogOpen_ = false;
        // Still set when the failure came before a commit. The flag is lowered before the rollback
        // so that no later path tries to end the same transaction again.
        if (dialogTrans_) {
            dialogTrans_ = false;
            sqlParams_->Connection()->RollbackTrans();
        }
        sqlParams_->Requery();
        throw;
    }
    // Closed either way: what OK did not commit is rolled back.
    dialogOpen_ = false;
    if (dialogTrans_) {
        dialogTrans_ = false;
        // A half-typed row is dropped before the rollback; otherwise the re-read below would meet
        // a dataset still in edit state.
        if (corvane::isEditing(*sqlParams_))
            sqlParams_->Cancel();
        sqlParams_->Connection()->RollbackTrans();
    }
    // After a rollback the rows in memory still show the discarded changes, so they are read again
    // from the database.
    sqlParams_->Requery();
    setHelpContext(1);
    lastDialogResult_ = result;
}

// Posts the open row if it was changed, commits and closes, in that order: if the post or the
// commit throws, the dialog stays open and dialogTrans_ stays true, so btnParamClick still rolls
// back.
void TfrmCT_MontaConsAnc::btnSaiParamClick()
{
    if (corvane::isEditing(*sqlParams_)) {
        if (sqlParams_->Modified())
            sqlParams_->Post();
        else
            sqlParams_->Cancel();
    }
    if (dialogTrans_) {
        sqlParams_->Connection()->CommitTrans();
        dialogTrans_ = false;
    }
    dlgParametro_->Close(mrOk);
}

// Drops the unposted row and closes; rows already posted are undone by the rollback in
// btnParamClick once Execute returns, because dialogTrans_ is still set.
void TfrmCT_MontaConsAnc::btnCancelaParamClick()
{
    if (corvane::isEditing(*sqlParams_))
        sqlParams_->Cancel();
    dlgParametro_->Close(mrCancel);
}

namespace {

int seqOf(corvane::SqlDataset& p)
{
    return p.FieldByName(QStringLiteral("SEQPARAM")).AsInteger();
}

// Posts at once, so each call is a separate write and the key must be free at that moment.
void storeSeq(corvane::SqlDataset& p, int seq)
{
    p.Edit();
    p.FieldByName(QStringLiteral("SEQPARAM")).setValue(seq);
    p.Post();
}

} // namespace

void TfrmCT_MontaConsAnc::btnUpClick()
{
    // Numbers start at 1, so the row holding 1 has no neighbour above.
    if (sqlParams_->IsEmpty() || seqOf(*sqlParams_) == 1)
        return;
    trocaComVizinho(-1);
}

void TfrmCT_MontaConsAnc::btnDownClick()
{
    TADOQueryZv& p = *sqlParams_;
    if (p.IsEmpty())
        return;
    const int id = tblConsutab_->FieldByName(QStringLiteral("CONSULTAID")).AsInteger();
    const int count =
        ConsultaValorConexao(*MetaConsulta().Connection(),
                             QStringLiteral("Select Count(*) from Ct_Params Where Consultaid = %1").arg(id))
            .toInt();
    // Either test marks the last row. With numbers 1, 2, 4 the count is 3 and does not match 4,
    // but RecNo 3 equals RecordCount 3, so the row still does not move past the end.
    if (seqOf(p) == count || p.RecNo() == p.RecordCount())
        return;
    trocaComVizinho(1);
}

// Swaps the current row with the one step places away. Moving down from number 2 at position 2
// gives a = 2, b = 3 and other = 3: the row is stored as 0, the neighbour as 2, and after the
// re-read the row at the top becomes 3. Inside the dialog these posts belong to its transaction,
// so Cancel undoes the move.
void TfrmCT_MontaConsAnc::trocaComVizinho(int step)
{
    // The current row parks at 0 (a number no row holds), the neighbour
    // takes its number, and the parked row, first after the re-read, takes
    // the neighbour's: the key (CONSULTAID, SEQPARAM) is never held twice.
    TADOQueryZv& p = *sqlParams_;
    corvane::postPendingEdit(p);
    // Painting is held back so that the passing order, with the parked row on top, is not seen.
    grdParams_->setUpdatesEnabled(false);
    const int a = seqOf(p);
    const int pos = p.RecNo();
    p.MoveBy(step);
    const int b = seqOf(p);
    const int other = p.RecNo();
    p.setRecNo(pos);
    storeSeq(p, 0);
    p.setRecNo(other);
    storeSeq(p, a);
    p.Requery();
    p.First();
    storeSeq(p, b);
    p.Requery();
    // The moved row now stands where its neighbour was, so the cursor follows it and a repeated
    // click moves the same row on.
    p.setRecNo(other);
    setupParamGrid();
    grdParams_->setUpdatesEnabled(true);
}

void TfrmCT_MontaConsAnc::grdparamsDblClick()
{
    TADOQueryZv& p = *sqlParams_;
    if (!p.Active() || p.IsEmpty())
        return;
    p.Edit();
    TField& t = p.FieldByName(QStringLiteral("TIPOPARAM"));
    // Steps to the next type and wraps round: 1 becomes 2, 7 becomes 1, and an unset 0 becomes 1.
    // The row is left in edit state; btnSaiParamClick posts it.
    t.setValue(t.AsInteger() % 7 + 1);
}

// While AllowParameterChange is true, this method and syncTipoBox both return at once. That keeps
// the write to the row and the refresh of the combo from calling each other, so the flag must be
// lowered on the error path too.
void TfrmCT_MontaConsAnc::cmbTipoChange(int index)
{
    if (AllowParameterChange || !sqlParams_->Active() || sqlParams_->IsEmpty() || index < 0)
        return;
    AllowParameterChange = true;
    try {
        sqlParams_->Edit();
        sqlParams_->FieldByName(QStringLiteral("TIPOPARAM")).setValue(index + 1);
    } catch (...) {
        AllowParameterChange = false;
        throw;
    }
    AllowParameterChange = false;
}

void TfrmCT_MontaConsAnc::syncTipoBox()
{
    if (AllowParameterChange || !cmbTipo_ || !sqlParams_->Active())
        return;
    AllowParameterChange = true;
    const int t = sqlParams_->IsEmpty() ? 0 : sqlParams_->FieldByName(QStringLiteral("TIPOPARAM")).AsInteger();
    // A type outside 1 to 7, or no row at all, gives index -1 and leaves the combo blank; type 3
    // selects index 2.
    cmbTipo_->setCurrentIndex(t >= 1 && t <= 7 ? t - 1 : -1);
    AllowParameterChange = false;
}

void TfrmCT_MontaConsAnc::chkBuscaClick()
{
    if (!sqlParams_->Active())
        return;
    if (!sqlParams_->IsEmpty()) {
        const QString v = chkBusca_->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
        // Writes when the letter differs, so a click that changes nothing does not mark the row as
        // modified.
        if (sqlParams_->FieldByName(QStringLiteral("BUSCA")).AsString() != v)
            sqlParams_->FieldByName(QStringLiteral("BUSCA")).setValue(v);
    }
    const TAccessLevel level = BoolToAccessLevel(chkBusca_->isChecked());
    setLevel(grpLookup_, level);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbTabelas_, edtMascara_, memSQLLookup_})
        setLevel(w, level);
    for (int i = 0; i < 3; ++i) {
        setLevel(cmbCampo_[i], level);
        setLevel(edtCampo_[i], level);
    }
}

void TfrmCT_MontaConsAnc::cmbTabelasChange()
{
    if (!sqlParams_->Active() || sqlParams_->IsEmpty())
        return;
    const QString t = cmbTabelas_->currentText();
    sqlParams_->FieldByName(QStringLiteral("NOMETABELA")).setValue(t);
    // An invalid QVariant stores null: a real table makes the typed SQL obsolete, while choosing
    // the SQL entry keeps what was there.
    if (t != kConsultaSQL)
        sqlParams_->FieldByName(QStringLiteral("SQLLOOKUP")).setValue(QVariant());
    applyTableChoice(true);
}

// Shows the current row's lookup settings. The value kConsultaSQL in NOMETABELA switches from
// column combos to free edits and the SQL memo. It reads the dataset and writes nothing back, so
// it can be called at any time after the dialog is built.
void TfrmCT_MontaConsAnc::applyTableChoice(bool /*fill*/)
{
    if (!cmbTabelas_ || !sqlParams_->Active())
        return;
    const bool empty = sqlParams_->IsEmpty();
    const QString t = empty ? QString() : sqlParams_->FieldByName(QStringLiteral("NOMETABELA")).AsString();
    const bool sql = t == kConsultaSQL;
    {
        const QSignalBlocker block(cmbTabelas_);
        // A name missing from the list gives -1, which clears the selection while the stored name
        // stays in the row.
        cmbTabelas_->setCurrentIndex(cmbTabelas_->findText(t));
    }
    for (int i = 0; i < 3; ++i) {
        cmbCampo_[i]->setVisible(!sql);
        edtCampo_[i]->setVisible(sql);
    }
    lblSQLLookup_->setVisible(sql);
    memSQLLookup_->setVisible(sql);
    if (!sql) {
        QStringList columns;
        // Columns are looked up for names found in the list alone; for an empty or unknown name
        // the combos are left without entries.
        if (!t.isEmpty() && cmbTabelas_->findText(t) >= 0)
            columns = tableColumns(*sqlParams_->Connection(), t);
        for (int i = 0; i < 3; ++i) {
            const QSignalBlocker block(cmbCampo_[i]);
            cmbCampo_[i]->clear();
            cmbCampo_[i]->addItems(columns);
            const QString v =
                empty ? QString() : sqlParams_->FieldByName(QString::fromLatin1(kLookupColumns[i])).AsString();
            // The editable combo can show a value that is not among the columns. The others fall
            // back to no selection, and the row keeps its value.
            if (cmbCampo_[i]->isEditable())
                cmbCampo_[i]->setEditText(v);
            else
                cmbCampo_[i]->setCurrentIndex(cmbCampo_[i]->findText(v));
        }
    }
    {
        const QSignalBlocker block(chkBusca_);
        chkBusca_->setChecked(!empty && buscaHabilitada(sqlParams_->FieldValues(QStringLiteral("BUSCA"))));
    }
    const TAccessLevel level = BoolToAccessLevel(chkBusca_->isChecked());
    setLevel(grpLookup_, level);
}

// ---- test values

void TfrmCT_MontaConsAnc::AtribuiValorTeste(int tipoParam, const QString& nome)
{
    const QVariant v = valorTeste(tipoParam);
    // An invalid value means there is no test value for this type, and the parameter is left as it
    // was.
    if (v.isValid())
        sqlMutante_->SetParam(nome, v, ftUnknown);
}

// Gives each parameter a test value by type: first the type the dataset reports, then, if that
// maps to 0, the one typed in the parameter rows. It stops with false at the first parameter
// without a type, and those before it keep the values already set.
bool TfrmCT_MontaConsAnc::AtribuiValoresTeste()
{
    for (int i = 0; i < DataSetParamCount(sqlMutante_.get()); ++i) {
        const QString nome = DataSetParamName(sqlMutante_.get(), i);
        int t = TipoDoParametro(fieldTypeCode(DataSetParamType(sqlMutante_.get(), nome)));
        // Locate moves the current row of sqlParams_, so the cursor may stand elsewhere after a
        // test run.
        if (t == 0 && sqlParams_->Active() && sqlParams_->Locate(QStringLiteral("NOMEPARAM"), {nome}))
            t = sqlParams_->FieldByName(QStringLiteral("TIPOPARAM")).AsInteger();
        if (t == 0)
            return false;
        AtribuiValorTeste(t, nome);
    }
    return true;
}
