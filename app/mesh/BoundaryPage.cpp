/*
 * Lays out the boundary page and keeps it in step with the window's current contour. Two queries
 * on FRONTEIRA follow that contour, one with its land and junction nodes, the other with its open
 * and junction nodes, and their data links call applyLevels when a list is opened or scrolled.
 * applyLevels turns the run lock, the contour kind and the emptiness of the lists into button
 * levels and grid edit triggers. The constructor has to create the data sources, then the widgets,
 * then the dataset hooks, because each stage uses pointers set by the one before. A refused action
 * ends in a thrown EAbort.
 */
#include "BoundaryPage.h"

#include "BoundaryConversion.h"
#include "MeshModels.h"
#include "MeshUnit.h"
#include "SharedRoutines.h"
#include "TdmKqz.h"
#include "TfrmMalha.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

TGridColumn column(const char* field, const char* caption)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Caption = txt(caption);
    return c;
}

TGridZv* grid(QWidget* parent, TDataSource* src, const char* name, const std::vector<TGridColumn>& cols, const QRect& g)
{
    auto* grd = new TGridZv(parent);
    grd->setObjectName(QString::fromLatin1(name));
    grd->setDataSource(src);
    grd->setColumns(cols);
    grd->setGeometry(g);
    return grd;
}

QComboBox* nodeBox(QWidget* parent, const char* name, const char* label, int y)
{
    (new QLabel(txt(label), parent))->move(12, y + 3);
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setGeometry(100, y, 120, 24);
    return c;
}

// The outer-basin column shows and takes "Sim"/"Não" for the stored "T"/"F".
class BaciaExternaDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override { return TextoBaciaExterna(value); }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(parent);
        // The choices must be the same translated texts that ValorBaciaExterna compares with, or a
        // chosen "Sim" would be stored as "F".
        c->addItems({txt("Sim"), txt("Não")});
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QComboBox*>(editor)->setCurrentText(TextoBaciaExterna(index.data(Qt::EditRole)));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The combo's text is turned back into the stored letter here, so the dataset receives "T"
        // or "F" and not the caption shown.
        model->setData(index, ValorBaciaExterna(static_cast<QComboBox*>(editor)->currentText()));
    }
};

TADOConnectionZV* connection()
{
    // Without the data module the queries are built with a null connection, so the page object
    // itself can still be constructed.
    return dmKqz ? &dmKqz->bdKqzADO : nullptr;
}

} // namespace

QString TextoBaciaExterna(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    return valor.toString() == QLatin1String("T") ? txt("Sim") : txt("Não");
}

QString ValorBaciaExterna(const QString& texto)
{
    // Compares with the translated caption, not a fixed literal, so it stays the inverse of
    // TextoBaciaExterna in whatever language is loaded. Only the null case has no way back: its
    // blank text would become "F".
    return texto == txt("Sim") ? QStringLiteral("T") : QStringLiteral("F");
}

// Junction nodes ('TA') satisfy both filters, so a junction appears in the land list and in the
// open list. The two lists are ordered by different columns: FROPOSICAO for land,
// FROPOSICAOCONABERTO for open water. janela_ is set in the initialiser list because the build
// functions already read from it.
TpagFronteiras::TpagFronteiras(TfrmMalha* janela)
    : sqlFronteiraTerra(connection(), QStringLiteral("SELECT * FROM FRONTEIRA WHERE CONID = :CONID AND "
                                                     "FROTIPOFRONTEIRA IN ('TE','TA') ORDER BY FROPOSICAO")),
      sqlFronteiraAberta(connection(), QStringLiteral("SELECT * FROM FRONTEIRA WHERE CONID = :CONID AND "
                                                      "FROTIPOFRONTEIRA IN ('AG','TA') ORDER BY FROPOSICAOCONABERTO")),
      janela_(janela)
{
    setObjectName(QStringLiteral("pagFronteiras"));
    // Both sources must exist before buildLandPage and buildOpenPage run, since the grids there
    // are handed these pointers.
    srcFronteiraTerra = new TDataSource(this, &sqlFronteiraTerra);
    srcfronteiraAberta = new TDataSource(this, &sqlFronteiraAberta);
    btnInsereContorno = corvane::placeButton(this, "btnInsereContorno", txt("Insere"), {8, 160, 90, 26});
    btnRemoveContorno = corvane::placeButton(this, "btnRemoveContorno", txt("Remove"), {104, 160, 90, 26});
    pgcFronteira = new QTabWidget(this);
    pgcFronteira->setObjectName(QStringLiteral("pgcFronteira"));
    pgcFronteira->setGeometry(8, 192, 720, 240);
    buildLandPage();
    buildOpenPage();
    buildDialog();
    bindDataSets();
    // Handlers can throw, for instance the EAbort of recusa or of the insert gate, so clicks
    // connected here go through corvane::guarded instead of calling the member directly.
    auto on = [this](QPushButton* b, void (TpagFronteiras::*handler)()) {
        connect(b, &QPushButton::clicked, this, corvane::guarded(this, [this, handler] { (this->*handler)(); }));
    };
    on(btnInsereContorno, &TpagFronteiras::btnInsereContornoClick);
    on(btnRemoveContorno, &TpagFronteiras::btnRemoveContornoClick);
    on(btnInsereNoTerra, &TpagFronteiras::btnInsereNoTerraClick);
    on(btnRemoveNoTerra, &TpagFronteiras::btnRemoveNoTerraClick);
    on(btnBuscaNOFronteiraTerra, &TpagFronteiras::btnBuscaNOFronteiraTerraClick);
    on(btnBuscaNoFrontAberta, &TpagFronteiras::btnBuscaNoFrontAbertaClick);
    on(btnTransfAberto, &TpagFronteiras::btnTransfAbertoClick);
    on(btnConvFronteiraTerra, &TpagFronteiras::btnConvFronteiraTerraClick);
    // Connected apart from the others because this handler returns bool and does not fit the void
    // member pointer that `on` takes. The result is dropped here: a refusal has already shown its
    // message.
    connect(btnAceitaConvAberta, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnAceitaConvAbertaClick(); }));
    // Cancelling only closes the dialog. Nothing has been written by then, and abreConversao
    // clears the pending removal of models once Execute returns.
    connect(btnCancelaConvAberta, &QPushButton::clicked, this, [this] { dlgConvFronteira->Close(mrCancel); });
}

// The queries are members and die before the base class deletes the page's child objects. Each
// source is therefore detached first, or it would hold a pointer to a destroyed dataset while it
// waits for its own deletion.
TpagFronteiras::~TpagFronteiras()
{
    fecha();
    srcFronteiraTerra->setDataSet(nullptr);
    srcfronteiraAberta->setDataSet(nullptr);
}

void TpagFronteiras::buildLandPage()
{
    tabTerra = new QWidget;
    tabTerra->setObjectName(QStringLiteral("tabTerra"));
    grdFronteiraTerra =
        grid(tabTerra, srcFronteiraTerra, "grdFronteiraTerra", {column("NONUMERO", "Nó")}, {8, 8, 220, 190});
    btnTransfAberto = corvane::placeButton(tabTerra, "btnTransfAberto", txt("Aberta..."), {240, 8, 100, 26});
    btnInsereNoTerra = corvane::placeButton(tabTerra, "btnInsereNoTerra", txt("Insere"), {240, 40, 100, 26});
    btnRemoveNoTerra = corvane::placeButton(tabTerra, "btnRemoveNoTerra", txt("Remove"), {240, 72, 100, 26});
    grdFronteiraTerra->addOwnButton(btnInsereNoTerra);
    grdFronteiraTerra->addOwnButton(btnRemoveNoTerra);
    txtBuscaTerra = new TEditZv(tabTerra);
    txtBuscaTerra->setObjectName(QStringLiteral("txtBuscaTerra"));
    txtBuscaTerra->setGeometry(240, 120, 100, 24);
    btnBuscaNOFronteiraTerra =
        corvane::placeButton(tabTerra, "btnBuscaNOFronteiraTerra", txt("Busca"), {346, 119, 70, 26});
    pgcFronteira->addTab(tabTerra, txt("Terra "));
}

void TpagFronteiras::buildOpenPage()
{
    tabAberta = new QWidget;
    tabAberta->setObjectName(QStringLiteral("tabAberta"));
    grdFronteiraAberta =
        grid(tabAberta, srcfronteiraAberta, "grdFronteiraAberta",
             {column("NONUMERO", "Nó"), column("FROPERTENCEBACIAEXTERNA", "Bacia Ext.")}, {8, 8, 260, 190});
    // Index 1 is the position of FROPERTENCEBACIAEXTERNA in the column list above, so reordering
    // the columns means changing it too. The view does not take ownership of a delegate; the grid
    // is passed as parent so that it gets deleted.
    grdFronteiraAberta->setItemDelegateForColumn(1, new BaciaExternaDelegate(grdFronteiraAberta));
    btnConvFronteiraTerra =
        corvane::placeButton(tabAberta, "btnConvFronteiraTerra", txt("Terra..."), {280, 8, 100, 26});
    auto* bacia = new QGroupBox(txt("Bacia Externa"), tabAberta);
    bacia->setGeometry(280, 44, 200, 60);
    auto* area = new TDBEditZv(bacia);
    area->setObjectName(QStringLiteral("txtAreaBaciaExterna"));
    // This edit is bound to the mesh record, not to a boundary row, so the area is one value for
    // the whole mesh. The window must have created srcMalha before it constructs this page, as the
    // pointer is read here.
    area->setDataSource(janela_->srcMalha);
    area->setDataField(QStringLiteral("MALAREABACIAEXTERNA"));
    area->setGeometry(8, 24, 180, 24);
    txtBuscaAberta = new TEditZv(tabAberta);
    txtBuscaAberta->setObjectName(QStringLiteral("txtBuscaAberta"));
    txtBuscaAberta->setGeometry(280, 120, 100, 24);
    btnBuscaNoFrontAberta = corvane::placeButton(tabAberta, "btnBuscaNoFrontAberta", txt("Busca"), {386, 119, 70, 26});
    pgcFronteira->addTab(tabAberta, txt("Aberta "));
}

void TpagFronteiras::buildDialog()
{
    dlgConvFronteira = new TDialogZv(this);
    dlgConvFronteira->setObjectName(QStringLiteral("dlgConvFronteira"));
    dlgConvFronteira->setCaption(txt("Converte a fronteira"));
    dlgConvFronteira->resize(260, 150);
    cmbDoNo = nodeBox(dlgConvFronteira, "cmbDoNo", "Nó Inicial", 10);
    cmbAteNo = nodeBox(dlgConvFronteira, "cmbAteNo", "Nó Final", 42);
    chkCondbaciaExterna = new TCheckBoxZv(dlgConvFronteira);
    chkCondbaciaExterna->setObjectName(QStringLiteral("chkCondbaciaExterna"));
    chkCondbaciaExterna->setText(txt("Pertence a bacia externa"));
    chkCondbaciaExterna->setGeometry(12, 76, 220, 22);
    btnAceitaConvAberta = corvane::placeButton(dlgConvFronteira, "btnAceitaConvAberta", txt("OK"), {40, 110, 90, 26});
    btnCancelaConvAberta =
        corvane::placeButton(dlgConvFronteira, "btnCancelaConvAberta", txt("Cancela"), {140, 110, 90, 26});
    // editingFinished comes on Enter as well as on loss of focus, so a typed number is checked in
    // both cases. The loop variable is captured by value, which gives each connection its own box.
    for (QComboBox* c : {cmbDoNo, cmbAteNo})
        connect(c->lineEdit(), &QLineEdit::editingFinished, this,
                corvane::guarded(this, [this, c] { validaCaixa(c); }));
    // Runs for each opening of the dialog, after abreConversao has set ConvParaAberta and filled
    // the boxes. The outer-basin choice applies to open water alone, so it is hidden for a
    // conversion to land, and its tick never carries over from the previous run. The final node is
    // emptied to make the user choose it.
    dlgConvFronteira->OnExecute = [this](TFormZv*) {
        chkCondbaciaExterna->setVisible(ConvParaAberta);
        chkCondbaciaExterna->SetCheck(false);
        cmbAteNo->setCurrentIndex(-1);
        cmbAteNo->setEditText(QString());
    };
}

void TpagFronteiras::bindDataSets()
{
    for (TADOQueryZv* q : {&sqlFronteiraTerra, &sqlFronteiraAberta}) {
        q->setMasterDataSet(&janela_->sqlContorno);
        // Whether a list has rows decides the remove and conversion buttons, so the levels are
        // worked out again when its rows change under the cursor.
        q->AddDataLink([this](corvane::DataEvent e, int) {
            if (e == corvane::DataEvent::Opened || e == corvane::DataEvent::Scrolled)
                applyLevels();
        });
    }
    // Moving to another contour brings the land tab to the front, and the new contour's kind may
    // lock or unlock the editing of nodes.
    janela_->sqlContorno.AddDataLink([this](corvane::DataEvent e, int) {
        if (e == corvane::DataEvent::Opened || e == corvane::DataEvent::Scrolled) {
            pgcFronteira->setCurrentWidget(tabTerra);
            applyLevels();
        }
    });
    // Rows go in only through the insert buttons.
    auto gate = [this](corvane::SqlDataset&) {
        // The permission is good for one insertion: it is read and cleared before the decision. A
        // click sets it to true, Append passes and leaves it false, and a further insertion
        // started from the grid, say, is aborted until a button sets it again. The contour and
        // land datasets share this one flag.
        const bool allowed = permiteInsercao;
        permiteInsercao = false;
        if (!allowed)
            throw corvane::EAbort();
    };
    janela_->sqlContorno.BeforeInsert = gate;
    sqlFronteiraTerra.BeforeInsert = gate;
    // Open rows are never typed in by hand; nodes reach this list through the conversion of a land
    // run.
    sqlFronteiraAberta.BeforeInsert = [](corvane::SqlDataset&) { throw corvane::EAbort(); };
    janela_->sqlContorno.OnNewRecord = [this](corvane::SqlDataset& ds) {
        // "IU" is the kind that applyLevels opens for editing and that btnRemoveContornoClick
        // agrees to delete, so contours added here stay editable.
        ds.FieldByName(QStringLiteral("CONTIPOCONTORNO")).setValue(QStringLiteral("IU"));
        ds.FieldByName(QStringLiteral("MALID")).setValue(janela_->MalID());
    };
    // Fills the keys and defaults that the grid does not show; the user types just NONUMERO.
    // conid() reads the current contour, so that contour must already be posted, which
    // btnInsereNoTerraClick sees to. New nodes start as land ("TE") and take their position from
    // the row count of the list.
    sqlFronteiraTerra.OnNewRecord = [this](corvane::SqlDataset& ds) {
        const std::pair<const char*, QVariant> values[] = {{"MALID", janela_->MalID()},
                                                           {"CONID", conid()},
                                                           {"FROTIPOFRONTEIRA", QStringLiteral("TE")},
                                                           {"FROPOSICAO", sqlFronteiraTerra.RecordCount()},
                                                           {"FROCONTORNOMALHA", QStringLiteral("F")}};
        for (const auto& [f, v] : values)
            ds.FieldByName(QString::fromLatin1(f)).setValue(v);
    };
    sqlFronteiraTerra.BeforePost = [this](corvane::SqlDataset&) { noTerraBeforePost(); };
    // Rereads the list after a cancelled row, including the cancel made by noTerraBeforePost for a
    // node already held by a contour.
    sqlFronteiraTerra.AfterCancel = [this](corvane::SqlDataset&) { sqlFronteiraTerra.Requery(); };
}

void TpagFronteiras::abre()
{
    sqlFronteiraTerra.Open();
    sqlFronteiraAberta.Open();
}

void TpagFronteiras::fecha()
{
    sqlFronteiraTerra.Close();
    sqlFronteiraAberta.Close();
}

// Gives 0 when the contour list is closed or empty, so callers can use it without testing the
// dataset first.
int TpagFronteiras::conid() const
{
    const TADOQueryZv& c = janela_->sqlContorno;
    return c.Active() && !c.IsEmpty() ? c.FieldByName(QStringLiteral("CONID")).AsInteger() : 0;
}

QString TpagFronteiras::tipoContorno() const
{
    const TADOQueryZv& c = janela_->sqlContorno;
    return c.Active() && !c.IsEmpty() ? c.FieldByName(QStringLiteral("CONTIPOCONTORNO")).AsString() : QString();
}

// Safe to call at any moment of the page's life after the widgets exist: each dataset is tested
// for Active before IsEmpty, because data links can fire while another query is still closed. The
// run lock overrides everything else.
void TpagFronteiras::applyLevels()
{
    const bool vazio = !janela_->sqlContorno.Active() || janela_->sqlContorno.IsEmpty();
    const bool travada = janela_->jarodou;
    // Only contours of kind "IU" allow nodes to be typed or removed by hand. With no current
    // contour tipoContorno() is empty, so this is false as well.
    const bool iu = !travada && tipoContorno() == QLatin1String("IU");
    btnRemoveContorno->S()->setInterfaceLevel(vazio || travada ? alReadOnly : alFull);
    btnInsereContorno->S()->setInterfaceLevel(travada ? alReadOnly : alFull);
    btnTransfAberto->S()->setInterfaceLevel(travada ? alReadOnly : alFull);
    grdFronteiraTerra->setEditTriggers(iu ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                          : QAbstractItemView::NoEditTriggers);
    btnInsereNoTerra->S()->setInterfaceLevel(iu ? alFull : alReadOnly);
    const bool terra = sqlFronteiraTerra.Active() && !sqlFronteiraTerra.IsEmpty();
    // Removing needs a row to remove, while inserting does not: an empty user contour has Insere
    // enabled and Remove disabled.
    btnRemoveNoTerra->S()->setInterfaceLevel(iu && terra ? alFull : alReadOnly);
    const bool aberta = sqlFronteiraAberta.Active() && !sqlFronteiraAberta.IsEmpty();
    // Conversion does not depend on the contour kind, unlike the editing of nodes; it needs an
    // unlocked mesh and at least one row in the open list.
    btnConvFronteiraTerra->S()->setInterfaceLevel(aberta && !travada ? alFull : alReadOnly);
    grdFronteiraAberta->setEditTriggers(travada ? QAbstractItemView::NoEditTriggers
                                                : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
}

// Never returns. The message comes first, then the focus moves to the offending control, if one is
// given, and EAbort stops the caller and whatever dataset operation called it.
void TpagFronteiras::recusa(QWidget* control, const QString& message)
{
    TFormZv::MessageDlg(message, mtError, mbOK);
    if (control)
        control->setFocus();
    throw corvane::EAbort();
}

// A conversion moves nodes from one list to the other and can change the junctions shown in both,
// so both are reread. The runs are reread because the models may have been removed with it.
// applyLevels comes last so that it judges the fresh rows.
void TpagFronteiras::refresh()
{
    sqlFronteiraTerra.Requery();
    sqlFronteiraAberta.Requery();
    janela_->sqlRodada.Requery();
    applyLevels();
}
