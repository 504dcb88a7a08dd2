/*
 * Binds one window to the current row of CT_CONSULTAS and to the CT_PARAMS rows tied to it, from
 * opening to closing. The constructor makes the datasets, their event handlers and then the bound
 * controls; the first show calls FormShow, which filters and opens the data. From there dataset
 * events drive the window: moves and edits reach srcConsuTabDataChange, and stores pass through
 * tblConsutabBeforePost, which checks the row and matches the parameter rows to the statement.
 * These handlers share storedSql_, storedTipo_ and SQLModified to decide when the test result in
 * SQLCORRETA no longer holds. Closing goes through FormClose, which can refuse and keep the window
 * open.
 */
#include "TfrmCT_MontaConsAnc.h"

#include "DBControls.h"
#include "DBGrdPrn.h"
#include "DataSetZv.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "GridZv.h"
#include "Navzv.h"
#include "QueryDefinitionRules.h"
#include "QueryHelp.h"
#include "SingleStatement.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TMetaConsulta.h"
#include "TfrmCT_Permissoes.h"
#include "WindowActions.h"

#include <sqlite3.h>
#include <QApplication>
#include <QDate>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString noConnectionText()
{
    return QStringLiteral("QUELLAN: DatabaseName ou Connection não definida");
}

// The connection's tables without SQLite's own, sorted.
QStringList tableNames(TADOConnectionZV& c)
{
    // An underscore is a wildcard in LIKE, hence the escape: sqlite_sequence is left out, while a
    // user table named sqlitedata stays in the list.
    QStringList out;
    corvane::SqliteStatement st(c.handle(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                           "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    while (st.step())
        out << st.text(0);
    return out;
}

} // namespace

// ---- the statement being defined

void TConsultaDefinida::checkStatement(sqlite3_stmt* statement, const QString& tail) const
{
    // The base check runs first, so if it throws, the type list of the previous statement is left
    // untouched.
    TConsultaLeitura::checkStatement(statement, tail);
    // The same object takes one statement after another, so the old types must go before the new
    // ones are added.
    declared_.clear();
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        // SQLite gives null for a column that is not a plain table column. An empty entry is
        // stored for it, so list positions keep matching column numbers: SELECT ID, COUNT(*) with
        // ID declared INTEGER gives "INTEGER" and "".
        const char* d = sqlite3_column_decltype(statement, c);
        declared_ << (d ? QString::fromUtf8(d) : QString());
    }
}

// The column names of a table, in the table's order.
QStringList tableColumns(TADOConnectionZV& c, const QString& table)
{
    QStringList out;
    corvane::SqliteStatement st(c.handle(), QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
    st.bind(1, table);
    while (st.step())
        out << st.text(0);
    return out;
}

// ---- making the window

TfrmCT_MontaConsAnc::TfrmCT_MontaConsAnc(QWidget* owner) : TFormZv(owner)
{
    // Escape closes the window as its close box does, storing what was typed.
    setEscapeCloses(true);
    // Checked before anything is built, since the datasets below take this pointer and FormShow
    // later dereferences the table's connection.
    TADOConnectionZV* connection = MetaConsulta().Connection();
    if (!connection)
        throw corvane::ComponentError(noConnectionText());
    setObjectName(QStringLiteral("frmCT_MontaCons"));
    setWindowTitle(QStringLiteral("Definição de Consulta"));
    setHelpContext(1);
    UsrID = MetaConsulta().UsrID;

    tblConsutab_ = std::make_unique<TADOTableZV>(connection, QStringLiteral("CT_CONSULTAS"));
    tblConsutab_->setIdField(QStringLiteral("CONSULTAID"));
    tblConsutab_->setCursorLocation(clUseClient);
    tblConsutab_->setIndexFieldNames(QStringLiteral("NOMECONSULTA"));
    OwnDataSet(tblConsutab_.get());
    // The parameter has the name of the master's key column; with the master set below, the detail
    // rows follow the current query.
    sqlParams_ = DataSetNewQuery(*tblConsutab_, QStringLiteral("SELECT * FROM CT_PARAMS WHERE CONSULTAID = "
                                                               ":CONSULTAID ORDER BY CONSULTAID, SEQPARAM"));
    sqlParams_->setMasterDataSet(tblConsutab_.get());
    // The statement being defined runs on the catalogue's ReadConnection, apart from the
    // connection that stores the definitions.
    sqlMutante_ = std::make_unique<TConsultaDefinida>(&MetaConsulta().ReadConnection());

    srcConsuTab_ = new TDataSource(this, tblConsutab_.get());
    srcParams_ = new TDataSource(this, sqlParams_.get());
    // The handlers call virtual methods through this. Inside this constructor such a call would
    // still reach the base version, so the datasets stay closed until FormShow, when the
    // subclass's overrides are in place.
    tblConsutab_->OnNewRecord = [this](corvane::SqlDataset&) { tblConsutabNewRecord(); };
    tblConsutab_->BeforePost = [this](corvane::SqlDataset&) { tblConsutabBeforePost(); };
    // A cancelled edit puts the stored text back, so no change of the statement is pending.
    tblConsutab_->AfterCancel = [this](corvane::SqlDataset&) { SQLModified = false; };
    // The stored row is the copy later edits compare with; the new id a
    // first store writes is no edit of the statement.
    tblConsutab_->AfterPost = [this](corvane::SqlDataset&) {
        rememberStoredRow();
        SQLModified = false;
    };
    tblConsutab_->AfterDelete = [this](corvane::SqlDataset&) { tblConsutabAfterDelete(); };
    // Translates dataset events into the one flag of srcConsuTabDataChange: a changed field passes
    // false, while an event that may show another row or state passes true. The returned id is
    // kept for the destructor to unlink.
    consLink_ = tblConsutab_->AddDataLink([this](corvane::DataEvent e, int) {
        using corvane::DataEvent;
        if (e == DataEvent::Opened || e == DataEvent::Scrolled || e == DataEvent::RowUpdated ||
            e == DataEvent::StateChanged || e == DataEvent::RowRemoved)
            srcConsuTabDataChange(true);
        else if (e == DataEvent::FieldChanged)
            srcConsuTabDataChange(false);
    });
    // An edit inside a parameter row refreshes just the type box; opening, moving or storing also
    // applies the table choice again, with fill off.
    paramsLink_ = sqlParams_->AddDataLink([this](corvane::DataEvent e, int) {
        using corvane::DataEvent;
        if (e == DataEvent::Opened || e == DataEvent::Scrolled || e == DataEvent::FieldChanged ||
            e == DataEvent::RowUpdated) {
            syncTipoBox();
            if (e != DataEvent::FieldChanged)
                applyTableChoice(false);
        }
    });
    // The controls bind to the data sources made above, so the window is built after them, and the
    // size is taken last, when the layout knows its controls.
    buildWindow();
    buildParamDialog();
    fitToLayout();
}

// Each dimension takes the larger value: a hint of 480 by 560 gives 520 by 560. The hint covers
// the controls present at the call, so controls added later need another call to count.
void TfrmCT_MontaConsAnc::fitToLayout()
{
    // At least 520 by 500; the layout keeps the window from getting smaller
    // than its controls need.
    resize(sizeHint().expandedTo(QSize(520, 500)));
}

TfrmCT_MontaConsAnc::~TfrmCT_MontaConsAnc()
{
    // After a normal close the table is already inactive and the first step of FormClose is
    // skipped. The result is not used, since a destructor cannot keep the window open.
    FormClose();
    // The link callbacks capture this, and Qt deletes the child widgets after the dataset members
    // are gone. Links, grid and sources are therefore detached while the datasets still exist.
    tblConsutab_->RemoveDataLink(consLink_);
    sqlParams_->RemoveDataLink(paramsLink_);
    grdParams_->setDataSource(nullptr);
    srcParams_->setDataSet(nullptr);
    srcConsuTab_->setDataSet(nullptr);
}

// Defined here and not in the header, because turning a TDBEditZv pointer into a QLineEdit pointer
// needs the full class, which the header merely forward-declares.
QLineEdit* TfrmCT_MontaConsAnc::edtNome() const
{
    return edtNome_;
}
QLineEdit* TfrmCT_MontaConsAnc::edtTitulo() const
{
    return edtTitulo_;
}
QLineEdit* TfrmCT_MontaConsAnc::edtDescricao() const
{
    return edtDescricao_;
}
QPlainTextEdit* TfrmCT_MontaConsAnc::memSQL() const
{
    return memSQL_;
}
QPlainTextEdit* TfrmCT_MontaConsAnc::memSQLLookup() const
{
    return memSQLLookup_;
}
QFormLayout* TfrmCT_MontaConsAnc::formatacaoLayout() const
{
    // The cast is unchecked and relies on buildWindow giving this page a QFormLayout; with another
    // layout type the returned pointer would be invalid.
    return static_cast<QFormLayout*>(tabFormatacao_->layout());
}

// Picks the combo box or the bound edit of the same lookup field. The index is not checked and
// must be 0, 1 or 2.
QWidget* TfrmCT_MontaConsAnc::campoLookup(int which, bool lista) const
{
    if (lista)
        return cmbCampo_[which];
    return edtCampo_[which];
}

namespace {

// The object name is the prefix plus the field name, so TITULO gives edtTITULO. A maxLength of 0
// leaves the edit's own limit alone.
TDBEditZv* boundEdit(QWidget* parent, TDataSource* src, const char* field, int maxLength)
{
    auto* e = new TDBEditZv(parent);
    e->setObjectName(QStringLiteral("edt") + QString::fromLatin1(field));
    e->setDataSource(src);
    e->setDataField(QString::fromLatin1(field));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

} // namespace

void TfrmCT_MontaConsAnc::buildWindow()
{
    auto* top = new QVBoxLayout(this);
    bokConsultas_ = new QStackedWidget(this);
    bokConsultas_->setObjectName(QStringLiteral("bokConsultas"));
    top->addWidget(bokConsultas_);
    // Connected before any page is added: the stack reports page 0 when it receives its first
    // page, which already puts "Definição" into the title.
    connect(bokConsultas_, &QStackedWidget::currentChanged, this, [this](int page) {
        setWindowTitle(QCoreApplication::translate("Corvane", "Definição de Consultas - %1")
                           .arg(page == 0 ? QCoreApplication::translate("Corvane", "Definição")
                                          : QCoreApplication::translate("Corvane", "Construtor")));
    });

    // Main page.
    auto* main = new QWidget(bokConsultas_);
    auto* ml = new QVBoxLayout(main);
    ml->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    edtNome_ = boundEdit(main, srcConsuTab_, "NOMECONSULTA", 110);
    form->addRow(QStringLiteral("Nome:"), edtNome_);
    auto* tituloRow = new QHBoxLayout;
    edtTitulo_ = boundEdit(main, srcConsuTab_, "TITULO", 40);
    tituloRow->addWidget(edtTitulo_, 1);
    tituloRow->addWidget(new QLabel(QStringLiteral("Autor:"), main));
    lblAutor_ = new QLabel(main);
    lblAutor_->setObjectName(QStringLiteral("lblAutor"));
    lblAutor_->setFrameShape(QFrame::StyledPanel);
    lblAutor_->setMinimumWidth(140);
    tituloRow->addWidget(lblAutor_, 1);
    form->addRow(QStringLiteral("Título:"), tituloRow);
    edtDescricao_ = boundEdit(main, srcConsuTab_, "DESCRICAO", 110);
    form->addRow(QStringLiteral("Descrição:"), edtDescricao_);
    ml->addLayout(form);

    // Left empty here; this is the place between the name fields and the tabs where the subclass
    // puts its output controls.
    outputArea_ = new QVBoxLayout;
    ml->addLayout(outputArea_);

    pgcConsulta_ = new QTabWidget(main);
    pgcConsulta_->setObjectName(QStringLiteral("pgcConsulta"));
    auto* tabSQL = new QWidget(pgcConsulta_);
    auto* sl = new QVBoxLayout(tabSQL);
    memSQL_ = new TDBMemoZv(tabSQL);
    memSQL_->setObjectName(QStringLiteral("memSQL"));
    memSQL_->setDataSource(srcConsuTab_);
    memSQL_->setDataField(QStringLiteral("SQL"));
    memSQL_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memSQL_->setMinimumHeight(90);
    sl->addWidget(memSQL_, 1);
    lblEstado_ = new QLabel(tabSQL);
    lblEstado_->setObjectName(QStringLiteral("lblEstado"));
    sl->addWidget(lblEstado_);
    pgcConsulta_->addTab(tabSQL, QStringLiteral("&Consulta SQL"));

    auto* tabDados = new QWidget(pgcConsulta_);
    auto* dl = new QFormLayout(tabDados);
    for (const char* f : {"DATACRIACAO", "DATAULTIMAMODIFICACAO"}) {
        auto* e = boundEdit(tabDados, srcConsuTab_, f, 0);
        e->setReadOnly(true);
        // The fifth letter tells the two fields apart: DATACRIACAO has C there,
        // DATAULTIMAMODIFICACAO has U. Another field in the list would get the second label.
        dl->addRow(QString::fromUtf8(f[4] == 'C' ? "Criação:" : "Última modificação:"), e);
    }
    dl->addRow(QStringLiteral("Interessado:"), boundEdit(tabDados, srcConsuTab_, "INTERESSADO", 50));
    auto* objetivos = new TDBMemoZv(tabDados);
    objetivos->setObjectName(QStringLiteral("memObjetivos"));
    objetivos->setDataSource(srcConsuTab_);
    objetivos->setDataField(QStringLiteral("OBJETIVOS"));
    dl->addRow(QStringLiteral("Objetivos:"), objetivos);
    pgcConsulta_->addTab(tabDados, QStringLiteral("&Dados Gerais"));

    tabFormatacao_ = new QWidget(pgcConsulta_);
    auto* fl = new QFormLayout(tabFormatacao_);
    fl->addRow(QStringLiteral("Título do Eixo X"), boundEdit(tabFormatacao_, srcConsuTab_, "TITULOEIXOX", 30));
    fl->addRow(QStringLiteral("Título do Eixo Y"), boundEdit(tabFormatacao_, srcConsuTab_, "TITULOEIXOY", 30));
    pgcConsulta_->addTab(tabFormatacao_, QStringLiteral("&Formatação Gráfica"));
    ml->addWidget(pgcConsulta_, 1);

    auto* buttons = new QHBoxLayout;
    // Makes a button in the bottom row, with its click wrapped by guardedBy, and returns it so
    // that a caller can keep the pointer, as is done for the grants button.
    auto button = [&](const char* name, const QString& text, auto fn) {
        auto* b = new QPushButton(text, main);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, guardedBy(this, fn));
        buttons->addWidget(b);
        return b;
    };
    // Made without the helper because no click action is attached here; btnVisualizaClick belongs
    // to the subclass.
    btnVisualiza_ = new QPushButton(QStringLiteral("Visualiza"), main);
    btnVisualiza_->setObjectName(QStringLiteral("btnVisualiza"));
    buttons->addWidget(btnVisualiza_);
    button("btnConstrutor", QStringLiteral("Construtor de consultas"), [this] { btnConstrutorClick(); });
    button("btnParam", QStringLiteral("Parâmetros"), [this] { btnParamClick(); });
    btnPermissao_ = button("BtnPermissao", QStringLiteral("Permissões"), [this] { BtnPermissaoClick(); });
    buttons->addStretch(1);
    ml->addLayout(buttons);

    navConsultas_ = new TDBNavigatorZv(main);
    navConsultas_->setObjectName(QStringLiteral("navConsultas"));
    navConsultas_->setDataSource(srcConsuTab_);
    // Each constant is a bit position, and the masks combine the bits of the buttons to show, one
    // mask for the edit set and one for the insert set.
    navConsultas_->setVisibleEditBtn((1 << ebPrior) | (1 << ebNext) | (1 << ebInsert) | (1 << ebDelete) |
                                     (1 << ebUndo) | (1 << ebExit) | (1 << ebHelp));
    navConsultas_->setVisibleInsertBtn((1 << ibPost) | (1 << ibCancel) | (1 << ibHelp));
    navConsultas_->setConfirmDelete(true);
    navConsultas_->setLookupIndex(QStringLiteral("NOMECONSULTA"));
    navConsultas_->setLookupDisplay(QStringLiteral("NOMECONSULTA"));
    // An empty table is put into insert by FormShow and after a delete. Cancelling that insert
    // leaves no row to work on, so the window closes.
    navConsultas_->OnButtonClick = [this](TDBNavigatorZv*, TAllButtons b) {
        if (b == abHelpEdit || b == abHelpInsert)
            CallHelp();
        else if (b == abCancelInsert && tblConsutab_->Active() && tblConsutab_->IsEmpty())
            close();
    };
    ml->addWidget(navConsultas_);
    bokConsultas_->addWidget(main);

    auto* builder = new QWidget(bokConsultas_);
    buildBuilderPage(builder);
    bokConsultas_->addWidget(builder);
}

void TfrmCT_MontaConsAnc::buildBuilderPage(QWidget* page)
{
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    // A plain editor with no data binding: what is typed here stays out of the row until OK copies
    // it over.
    memConstrutor_ = new QPlainTextEdit(page);
    memConstrutor_->setObjectName(QStringLiteral("memConstrutor"));
    memConstrutor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    l->addWidget(memConstrutor_, 1);
    auto* lists = new QHBoxLayout;
    auto* tl = new QVBoxLayout;
    tl->addWidget(new QLabel(QStringLiteral("Tabelas"), page));
    lstTables_ = new QListWidget(page);
    lstTables_->setObjectName(QStringLiteral("lstTables"));
    tl->addWidget(lstTables_);
    auto* fl = new QVBoxLayout;
    fl->addWidget(new QLabel(QStringLiteral("Campos"), page));
    lstFields_ = new QListWidget(page);
    lstFields_->setObjectName(QStringLiteral("lstFields"));
    fl->addWidget(lstFields_);
    lists->addLayout(tl);
    lists->addLayout(fl);
    l->addLayout(lists, 1);
    // Qt reports a click before a double click, so double-clicking a table both lists its fields
    // and inserts its name.
    connect(lstTables_, &QListWidget::itemClicked, this, guardedBy(this, [this] { lstTablesClick(); }));
    connect(lstTables_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { insertAtCaret(it->text()); });
    connect(lstFields_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { insertAtCaret(it->text()); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), page);
    ok->setObjectName(QStringLiteral("btnSaiParametros"));
    auto* cancel = new QPushButton(QStringLiteral("Cancela"), page);
    cancel->setObjectName(QStringLiteral("btnCancelaParametro"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    l->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, guardedBy(this, [this] { btnSaiParametrosClick(); }));
    connect(cancel, &QPushButton::clicked, this, [this] { btnCancelaParametroClick(); });
}

// ---- opening and closing

void TfrmCT_MontaConsAnc::showEvent(QShowEvent* e)
{
    // Repeats the size rule before the first show, because the subclass may have added controls
    // since the base constructor. Later shows keep the size the user chose.
    if (!opened_)
        resize(size().expandedTo(minimumSizeHint()).expandedTo(QSize(520, 500)));
    TFormZv::showEvent(e);
    if (opened_)
        return;
    // Set before the call, so a FormShow that fails is not run again at the next show. Its
    // exceptions are caught here because they must not travel through Qt's event loop.
    opened_ = true;
    try {
        FormShow();
    } catch (const std::exception& ex) {
        corvane::showException(this, ex);
    }
}

void TfrmCT_MontaConsAnc::FormShow()
{
    TMetaConsulta& catalogue = MetaConsulta();
    TADOConnectionZV& c = *tblConsutab_->Connection();
    {
        // One group with the marker is enough: a user in three groups, one of them with GRPADMIN
        // "T", gets one row and so becomes Admin. The block ends the query's life before the main
        // table is opened.
        TADOQueryZv sqlAdmin(&c, QStringLiteral("SELECT G.GRPNOME\nFROM BIB_GRUPO G, BIB_GRPUSR GU\nWHERE G.GRPID = "
                                                "GU.GRPID\nAND GU.USRID = :USRID\nAND G.GRPADMIN = :ADMIN"));
        sqlAdmin.SetParam(QStringLiteral("USRID"), UsrID);
        sqlAdmin.SetParam(QStringLiteral("ADMIN"), adminMarker());
        sqlAdmin.Open();
        Admin = !sqlAdmin.IsEmpty();
    }
    HourGlass(true);
    SQLModified = false;
    pgcConsulta_->setCurrentIndex(0);
    btnPermissao_->setVisible(catalogue.UsesBibSecurity);
    // Administrators see the rows without these filters. For others the filter is set before Open,
    // so the first load is already limited; user 7 gets USRID=7.
    if (!Admin) {
        // Without a user identity (id 0) the rows without an owner, the
        // queries the base ships with, are the user's too.
        AddTableFilter(*tblConsutab_,
                       UsrID == 0 ? QStringLiteral("USRID=0 OR USRID IS NULL") : QStringLiteral("USRID=%1").arg(UsrID));
        // The name goes into the filter as a quoted literal, so its apostrophes are doubled: D'Oro
        // becomes APPNAME='D''Oro'.
        if (!catalogue.ApplicationName.isEmpty())
            AddTableFilter(*tblConsutab_,
                           QStringLiteral("APPNAME='%1'").arg(QString(catalogue.ApplicationName).replace('\'', "''")));
        tblConsutab_->setFiltered(true);
    }
    tblConsutab_->Open();
    // The bound controls need a row to write to, so an empty result starts an insert, which also
    // fills the defaults of tblConsutabNewRecord.
    if (tblConsutab_->IsEmpty())
        tblConsutab_->Append();
    for (const char* f : {"DATACRIACAO", "DATAULTIMAMODIFICACAO"})
        tblConsutab_->FieldByName(QString::fromLatin1(f)).setEditMask(QStringLiteral("!99/99/9999;1;_"));
    sqlParams_->Open();
    const QStringList tables = tableNames(c);
    lstTables_->clear();
    lstTables_->addItems(tables);
    cmbTabelas_->clear();
    cmbTabelas_->addItems(tables);
    // Added after the sorted names, so the lookup statement entry is last however many tables
    // there are.
    cmbTabelas_->addItem(kConsultaSQL);
    bokConsultas_->setCurrentIndex(0);
    HourGlass(false);
}

void TfrmCT_MontaConsAnc::closeEvent(QCloseEvent* e)
{
    // A refused store ignores the event, which keeps the window open with the input still in it.
    if (!FormClose()) {
        e->ignore();
        return;
    }
    TFormZv::closeEvent(e);
}

bool TfrmCT_MontaConsAnc::FormClose()
{
    if (tblConsutab_->Active() && corvane::isEditing(*tblConsutab_)) {
        // The text still being typed counts as a change.
        try {
            // Moves text still held by the controls into the row first; otherwise Modified below
            // could miss the last thing typed.
            tblConsutab_->UpdateRecord();
        } catch (const std::exception& e) {
            corvane::showException(this, e);
            return false;
        }
        // A row without changes is cancelled and not posted, so merely opening an edit does not
        // bring up the store checks.
        if (!tblConsutab_->Modified())
            tblConsutab_->Cancel();
    }
    // Returns before any dataset is closed, so a refused row remains in edit for the user to
    // correct.
    if (!postWindowInput(this, {tblConsutab_.get()}))
        return false;
    // The parameter rows depend on the current query row, so they are closed before their master.
    sqlParams_->Close();
    sqlMutante_->Close();
    tblConsutab_->Close();
    return true;
}

// ---- the row

void TfrmCT_MontaConsAnc::tblConsutabNewRecord()
{
    // A new row gets the same user id and application name that FormShow filters by, so it belongs
    // to the set of rows the user sees.
    TADOTableZV& t = *tblConsutab_;
    t.FieldByName(QStringLiteral("ORIENTACAOPAPEL")).setValue(QStringLiteral("R"));
    t.FieldByName(QStringLiteral("DATACRIACAO")).setValue(QDate::currentDate());
    t.FieldByName(QStringLiteral("USRID")).setValue(UsrID);
    if (!MetaConsulta().ApplicationName.isEmpty())
        t.FieldByName(QStringLiteral("APPNAME")).setValue(MetaConsulta().ApplicationName);
    t.FieldByName(QStringLiteral("TIPOCONSULTA")).setValue(0);
    if (isVisible())
        edtNome_->setFocus();
}

void TfrmCT_MontaConsAnc::tblConsutabAfterDelete()
{
    // After the last row is deleted an insert begins, as FormShow does for an empty table, so the
    // controls keep a row to edit.
    if (tblConsutab_->IsEmpty())
        tblConsutab_->Append();
}

// Takes the copy that later edits and stores are compared with, so it must be called while the row
// holds stored values, not edited ones.
void TfrmCT_MontaConsAnc::rememberStoredRow()
{
    storedSql_ = tblConsutab_->FieldValues(QStringLiteral("SQL"));
    storedTipo_ = tblConsutab_->FieldValues(QStringLiteral("TIPOCONSULTA"));
}

QString TfrmCT_MontaConsAnc::NomeDoUsuario(int id)
{
    TADOQueryZv sqlUserName(tblConsutab_->Connection(),
                            QStringLiteral("SELECT USRID, USRNOME\nFROM BIB_USER\nWHERE USRID = :PUSERID"));
    sqlUserName.SetParam(QStringLiteral("PUSERID"), id);
    sqlUserName.Open();
    // An id without a BIB_USER row gives an empty name, which simply leaves the author label
    // blank.
    return sqlUserName.IsEmpty() ? QString() : sqlUserName.FieldByName(QStringLiteral("USRNOME")).AsString();
}

void TfrmCT_MontaConsAnc::srcConsuTabDataChange(bool noField)
{
    TADOTableZV& t = *tblConsutab_;
    if (!t.Active())
        return;
    // A field change updates the flag and leaves the labels alone. The flag is set but not taken
    // back here: typing the original text again still counts as a change until a cancel or a store
    // clears it.
    if (!noField) {
        // The columns that tblConsutabBeforePost writes also raise field changes; without this
        // guard they could be taken for the user's edits.
        if (posting_)
            return;
        // SQL or TIPOCONSULTA edited since the row was stored.
        if (t.FieldValues(QStringLiteral("SQL")) != storedSql_ ||
            t.FieldValues(QStringLiteral("TIPOCONSULTA")) != storedTipo_)
            SQLModified = true;
        return;
    }
    // Copied in browse state alone. In edit or insert the fields hold the user's values, and
    // copying them would make the comparison find no difference.
    if (t.State() == dsBrowse)
        rememberStoredRow();
    // Three results share one column: null means not tested, "T" means correct, and another value
    // means wrong.
    const QVariant correta = t.FieldValues(QStringLiteral("SQLCORRETA"));
    if (correta.isNull()) {
        if (t.State() != dsInsert)
            lblEstado_->setText(QStringLiteral("Consulta ainda não Testada"));
    } else {
        lblEstado_->setText(correta.toString() == QLatin1String("T") ? QStringLiteral("Consulta Correta")
                                                                     : QStringLiteral("Consulta Errada"));
    }
    // A new row shows the window's user as author; a stored row shows the user in its USRID.
    if (t.State() == dsInsert)
        lblAutor_->setText(NomeDoUsuario(UsrID));
    else if (!t.IsEmpty())
        lblAutor_->setText(NomeDoUsuario(t.FieldByName(QStringLiteral("USRID")).AsInteger()));
}

// Checks come first and writing second: a refusal throws before any column is touched. Only after
// that are the name, the test result, the owner and dates, and the parameter rows brought up to
// date.
void TfrmCT_MontaConsAnc::tblConsutabBeforePost()
{
    TADOTableZV& t = *tblConsutab_;
    TField& nome = t.FieldByName(QStringLiteral("NOMECONSULTA"));
    const int tipo = t.FieldByName(QStringLiteral("TIPOCONSULTA")).AsInteger();
    const QString sql = memSQL_->toPlainText();
    std::optional<RecusaGravacao> r =
        verificaGravacao(tipo, nome.AsString(), t.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                         t.FieldByName(QStringLiteral("TITULO")).AsString(), sql);
    // Asked only when the field rules found nothing, so the user gets one message at a time, with
    // the rule's message first.
    if (!r && !textoSomenteLeitura(*t.Connection(), sql))
        r = RecusaGravacao{CampoConsulta::Texto, TConsultaLeitura::refusedText()};
    if (r) {
        QWidget* focus = memSQL_;
        switch (r->foco) {
        case CampoConsulta::Tabela:
            // Null stands for the "Tabela" box, which the subclass holds; it is reached through
            // focusTabela below.
            focus = nullptr;
            break;
        case CampoConsulta::Nome:
            focus = edtNome_;
            break;
        case CampoConsulta::Descricao:
            focus = edtDescricao_;
            break;
        case CampoConsulta::Titulo:
            focus = edtTitulo_;
            break;
        case CampoConsulta::Texto:
            focus = memSQL_;
            break;
        }
        if (focus)
            focus->setFocus();
        else
            focusTabela();
        throw corvane::DatabaseError(r->mensagem, 0);
    }
    // One leading "\\" goes, once the row is really stored (a refused store
    // keeps the name as typed).
    if (nome.AsString().startsWith(QLatin1Char('\\')))
        nome.setValue(nomeSemBarraInicial(nome.AsString()));
    // Compared once more at the store, because the flag otherwise depends on a field change having
    // been reported.
    if (t.FieldValues(QStringLiteral("SQL")) != storedSql_ ||
        t.FieldValues(QStringLiteral("TIPOCONSULTA")) != storedTipo_)
        SQLModified = true;
    // The columns written below are no edit of the user's.
    posting_ = true;
    // Clears the flag on every way out, including an exception from a write or from the parameter
    // synchronisation. Left set, it would stop later edits from being noticed.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{posting_};
    // A changed statement or output kind makes the old test result void, so the row returns to
    // untested. A store that changes just the title keeps its result.
    if (SQLModified) {
        t.FieldByName(QStringLiteral("SQLCORRETA")).setValue(QVariant());
        SQLModified = false;
    }
    // Written on every store and not just the first, so the row carries the user, application and
    // date of the last store.
    t.FieldByName(QStringLiteral("USRID")).setValue(MetaConsulta().UsrID);
    t.FieldByName(QStringLiteral("APPNAME")).setValue(MetaConsulta().ApplicationName);
    t.FieldByName(QStringLiteral("DATAULTIMAMODIFICACAO")).setValue(QDate::currentDate());
    // A new row receives its id from this very store, so there is no CONSULTAID yet for parameter
    // rows to refer to.
    if (t.State() != dsInsert) {
        // The text is replaced only when it differs, and the query is closed before it gets new
        // text. The parameter names read next come from this query, so it must hold the text being
        // stored.
        if (sqlMutante_->SQLText() != sql) {
            sqlMutante_->Close();
            sqlMutante_->setSQLText(sql);
        }
        SincronizaParametros();
    }
}

void TfrmCT_MontaConsAnc::gravaConsulta()
{
    if (corvane::isEditing(*tblConsutab_))
        tblConsutab_->Post();
}

// Collects the parameter names of the statement and passes them with the query id to the free
// function of the same name. The leading :: is needed there, since the plain name would find this
// member instead.
void TfrmCT_MontaConsAnc::SincronizaParametros()
{
    QStringList nomes;
    for (int i = 0; i < DataSetParamCount(sqlMutante_.get()); ++i)
        nomes << DataSetParamName(sqlMutante_.get(), i);
    // A blank name moves the focus to the statement but does not end the method.
    for (const QString& n : nomes)
        if (n.trimmed().isEmpty())
            memSQL_->setFocus();
    if (!sqlParams_->Active())
        sqlParams_->Open();
    ::SincronizaParametros(*sqlParams_, tblConsutab_->FieldByName(QStringLiteral("CONSULTAID")).AsInteger(), nomes,
                           ParamList);
}

// ---- builder page

void TfrmCT_MontaConsAnc::btnConstrutorClick()
{
    // Works on a copy of the memo's text, so typing in the builder leaves the row unchanged until
    // OK.
    memConstrutor_->setPlainText(memSQL_->toPlainText());
    bokConsultas_->setCurrentIndex(1);
    setHelpContext(2);
}

void TfrmCT_MontaConsAnc::btnSaiParametrosClick()
{
    // A field can be set only in edit or insert state, so a browsing row is put into edit first.
    // Setting the field also raises the field change that marks the statement as modified.
    if (!corvane::isEditing(*tblConsutab_))
        tblConsutab_->Edit();
    tblConsutab_->FieldByName(QStringLiteral("SQL")).setValue(memConstrutor_->toPlainText());
    bokConsultas_->setCurrentIndex(0);
    setHelpContext(1);
}

void TfrmCT_MontaConsAnc::btnCancelaParametroClick()
{
    // Nothing has to be undone in the row: the builder's text is dropped when the page is next
    // opened and filled again.
    bokConsultas_->setCurrentIndex(0);
    setHelpContext(1);
}

void TfrmCT_MontaConsAnc::lstTablesClick()
{
    QListWidgetItem* it = lstTables_->currentItem();
    // Cleared before the item is tested, so without a current table no fields of an earlier one
    // remain.
    lstFields_->clear();
    if (it)
        lstFields_->addItems(tableColumns(*tblConsutab_->Connection(), it->text()));
}

void TfrmCT_MontaConsAnc::insertAtCaret(const QString& text)
{
    // Although textCursor returns a copy, inserting through it changes the editor's document;
    // selected text is replaced.
    memConstrutor_->textCursor().insertText(text);
}

// ---- grants

void TfrmCT_MontaConsAnc::BtnPermissaoClick()
{
    setHelpContext(4);
    TADOTableZV& t = *tblConsutab_;
    // Grants refer to CONSULTAID, so a new row must be stored first, and declining ends the
    // action. A row in edit is stored without asking. If either store throws, the grants window
    // does not open.
    if (t.State() == dsInsert) {
        if (!confirma(this, QStringLiteral("É necessário gravar os dados antes de definir os usuários. Confirma a "
                                           "gravação?")))
            return;
        t.Post();
    } else if (t.State() == dsEdit) {
        t.Post();
    }
    TfrmCT_Permissoes::CreateModalWindow(t.FieldByName(QStringLiteral("CONSULTAID")).AsInteger(),
                                         MetaConsulta().DatabaseName(),
                                         t.FieldByName(QStringLiteral("TITULO")).AsString());
}

// ---- help

void TfrmCT_MontaConsAnc::CallHelp()
{
    // The builder page is tested before the open parameter dialog. With the builder showing, the
    // topic is P_TFRMCONSULTASAUTOMATICAS_2; the dialog gives 4 and the main page 1.
    int n = 1;
    if (bokConsultas_->currentIndex() == 1)
        n = 2;
    else if (dialogOpen_)
        n = 4;
    openHelpTopic(QStringLiteral("P_TFRMCONSULTASAUTOMATICAS_%1").arg(n));
}
