/*
 * Keeps a mesh's tide stations and their harmonic constants editable in two grids linked as master
 * and detail: the window's mesh table drives the stations, and the current station drives the
 * constants. Dataset events set which buttons are enabled, pair a constant's period with its
 * catalogue constituent, and check a constant before it is stored. Pasted rows first pass through
 * PreparaLinhaConstante. The grids hold data only after abre has opened the datasets; fecha closes
 * them and also runs on destruction.
 */
#include "TidePage.h"

#include "MessageDlg.h"
#include "SecurityZV.h"
#include "TdmKqz.h"
#include "TfrmMalha.h"
#include "WindowParts.h"

#include <QCoreApplication>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

TGridColumn column(const char* field, const QString& caption)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Caption = caption;
    return c;
}

TADOConnectionZV* connection()
{
    // Null when the data module does not exist; the page's three queries take this value once, at
    // construction.
    return dmKqz ? &dmKqz->bdKqzADO : nullptr;
}

bool pergunta(const QString& texto)
{
    return corvane::showMessageBox(nullptr, mtConfirmation, texto, mbYes | mbNo) == mrYes;
}

} // namespace

TpagConstantesHarmonicas::TpagConstantesHarmonicas(TfrmMalha* janela, QWidget* parent)
    : QWidget(parent),
      sqlEstacaoMare(connection(), QStringLiteral("SELECT EDMNOME,MALID,EDMID,EDMCOORDENADAX,EDMCOORDENADAY\nFROM "
                                                  "ESTACOESDEMARE\nWHERE MALID = :MALID\nORDER BY EDMNOME")),
      sqlConstanteMare(connection(), QStringLiteral("SELECT *\nFROM CONSTANTEDEMARE\nWHERE EDMID = :EDMID\nORDER BY "
                                                    "CTMAMPLITUDE DESC,CTMPERIODO DESC")),
      sqlNomeConstanteMare(connection(), QStringLiteral("SELECT *\nFROM NOMECONSTANTEMARE\nWHERE "
                                                        "NCMNUMERO<>216\nORDER BY NCMNOME")),
      janela_(janela)
{
    setObjectName(QStringLiteral("pagConstantesHarmonicas"));
    sqlEstacaoMare.setIdField(QStringLiteral("EDMID"));
    srcEstacaoMare = new TDataSource(this, &sqlEstacaoMare);
    srcConstanteMare = new TDataSource(this, &sqlConstanteMare);
    buildGrids();
    buildDialog();
    bindDataSets();
    // The button pointer is copied at the call, so buildGrids and buildDialog must have created
    // the buttons before this helper is used.
    auto on = [this](QPushButton* b, void (TpagConstantesHarmonicas::*handler)()) {
        connect(b, &QPushButton::clicked, this, corvane::guarded(this, [this, handler] { (this->*handler)(); }));
    };
    on(btnInsereEstacaoMare, &TpagConstantesHarmonicas::btnInsereEstacaoMareClick);
    on(btnRemoveEstacaoMare, &TpagConstantesHarmonicas::btnRemoveEstacaoMareClick);
    on(btnInsereConstante, &TpagConstantesHarmonicas::btnInsereConstanteClick);
    on(btnRemoveConstante, &TpagConstantesHarmonicas::btnRemoveConstanteClick);
    on(btnCurvaMare, &TpagConstantesHarmonicas::btnCurvaMareClick);
    on(btnveCurvaMare, &TpagConstantesHarmonicas::btnveCurvaMareClick);
    on(btnCurvaMareTodasEstacoes, &TpagConstantesHarmonicas::btnCurvaMareTodasEstacoesClick);
    on(btnMostraCurvaMareTodasEstacoes, &TpagConstantesHarmonicas::btnMostraCurvaMareTodasEstacoesClick);
    on(btnAbreArquivoPerfil, &TpagConstantesHarmonicas::btnAbreArquivoPerfilClick);
    // This handler returns bool, which the helper's void signature does not accept, so the lambda
    // drops the result.
    connect(btnCalculaCurvaMare, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnCalculaCurvaMareClick(); }));
    connect(btnCancelaCurvaMare, &QPushButton::clicked, this, [this] { dlgCurvaMare->Close(mrCancel); });
}

TpagConstantesHarmonicas::~TpagConstantesHarmonicas()
{
    fecha();
    // The datasets are members and are destroyed before the QWidget base deletes its children.
    // Detaching them here keeps the sources, and the grids behind them, from pointing at datasets
    // that are already gone.
    srcEstacaoMare->setDataSet(nullptr);
    srcConstanteMare->setDataSet(nullptr);
}

void TpagConstantesHarmonicas::buildGrids()
{
    grdEstacaoMare = new TGridZv(this);
    grdEstacaoMare->setObjectName(QStringLiteral("grdEstacaoMare"));
    grdEstacaoMare->setDataSource(srcEstacaoMare);
    grdEstacaoMare->setColumns({column("EDMNOME", txt("Nome")), column("EDMCOORDENADAX", txt("Coord. X")),
                                column("EDMCOORDENADAY", txt("Coord. Y"))});
    grdEstacaoMare->setGeometry(0, 0, 330, 250);
    btnInsereEstacaoMare = corvane::placeButton(this, "btnInsereEstacaoMare", txt("Insere"), {0, 256, 80, 26});
    btnRemoveEstacaoMare = corvane::placeButton(this, "btnRemoveEstacaoMare", txt("Remove"), {86, 256, 80, 26});
    grdEstacaoMare->addOwnButton(btnInsereEstacaoMare);
    grdEstacaoMare->addOwnButton(btnRemoveEstacaoMare);
    btnCurvaMareTodasEstacoes =
        corvane::placeButton(this, "btnCurvaMareTodasEstacoes", txt("Curva no nó..."), {0, 288, 120, 26});
    btnMostraCurvaMareTodasEstacoes =
        corvane::placeButton(this, "btnMostraCurvaMareTodasEstacoes", txt("Tabela no nó..."), {126, 288, 120, 26});
    for (TBitBtnZv* b : {btnCurvaMareTodasEstacoes, btnMostraCurvaMareTodasEstacoes})
        b->setToolTip(txt("Produz curva de maré"));

    // The cell shows the constituent's NCMNOME while the record keeps its number: CTMNUMERO is
    // matched to NCMNUMERO in the catalogue.
    TGridColumn numero = column("CTMNUMERO", txt("Constante"));
    numero.LookupDataSet = &sqlNomeConstanteMare;
    numero.KeyFieldName = QStringLiteral("NCMNUMERO");
    numero.ListFieldNames = QStringLiteral("NCMNOME");
    grdConstanteMare = new TGridZv(this);
    grdConstanteMare->setObjectName(QStringLiteral("grdConstanteMare"));
    grdConstanteMare->setDataSource(srcConstanteMare);
    grdConstanteMare->setColumns({numero, column("CTMPERIODO", txt("Período (seg)")),
                                  column("CTMAMPLITUDE", txt("Amplitude (m)")), column("CTMFASE", txt("Fase (grau)"))});
    grdConstanteMare->setAllowPaste(true);
    // A constant is stored once its name, amplitude and phase are typed.
    grdConstanteMare->setPostWhenComplete(true);
    grdConstanteMare->setGeometry(340, 0, 380, 250);
    btnInsereConstante = corvane::placeButton(this, "btnInsereConstante", txt("Insere"), {340, 256, 80, 26});
    btnRemoveConstante = corvane::placeButton(this, "btnRemoveConstante", txt("Remove"), {426, 256, 80, 26});
    grdConstanteMare->addOwnButton(btnInsereConstante);
    grdConstanteMare->addOwnButton(btnRemoveConstante);
    btnCurvaMare = corvane::placeButton(this, "btnCurvaMare", txt("Curva..."), {340, 288, 100, 26});
    btnCurvaMare->setToolTip(txt("Produz curva de maré"));
    btnveCurvaMare = corvane::placeButton(this, "btnveCurvaMare", txt("Tabela..."), {446, 288, 100, 26});
    btnveCurvaMare->setToolTip(txt("Produz curva de maré da estação selecionada na tabela ao lado"));
}

void TpagConstantesHarmonicas::bindDataSets()
{
    // The :MALID and :EDMID parameters of the two queries are named after the key fields of their
    // masters, so the links run mesh, station, constant.
    sqlEstacaoMare.setMasterDataSet(&janela_->tblMalha);
    sqlConstanteMare.setMasterDataSet(&sqlEstacaoMare);
    sqlEstacaoMare.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(QStringLiteral("MALID")).setValue(janela_->MalID());
    };
    // A new constant belongs to the station that is current at that moment.
    sqlConstanteMare.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(QStringLiteral("EDMID")).setValue(sqlEstacaoMare.FieldByName(QStringLiteral("EDMID")).Value());
    };
    sqlConstanteMare.BeforePost = [this](corvane::SqlDataset&) { constanteBeforePost(); };
    // A change in the set of rows evaluates the remove button again; moving between stations or
    // changing state only copies its present level to the other buttons.
    sqlEstacaoMare.AddDataLink([this](corvane::DataEvent e, int) {
        if (e == corvane::DataEvent::Opened || e == corvane::DataEvent::RowInserted ||
            e == corvane::DataEvent::RowRemoved)
            estacaoLevels(true);
        else if (e == corvane::DataEvent::Scrolled || e == corvane::DataEvent::StateChanged)
            estacaoLevels(false);
    });
    sqlConstanteMare.AddDataLink([this](corvane::DataEvent e, int) {
        // A field change runs the matching rules against the remembered values. The other events
        // listed renew those values, with null variants when there is no record.
        if (e == corvane::DataEvent::FieldChanged) {
            constanteChanged(QString());
        } else if (e == corvane::DataEvent::Scrolled || e == corvane::DataEvent::StateChanged ||
                   e == corvane::DataEvent::Opened) {
            // The rules compare with the record as it was when its edit began.
            const bool linha = sqlConstanteMare.Active() && !sqlConstanteMare.IsEmpty();
            setProperty("ctmNumero",
                        linha ? sqlConstanteMare.FieldByName(QStringLiteral("CTMNUMERO")).Value() : QVariant());
            setProperty("ctmPeriodo",
                        linha ? sqlConstanteMare.FieldByName(QStringLiteral("CTMPERIODO")).Value() : QVariant());
        }
        constanteLevels();
    });
    // A new paste starts a new running mean of the phases.
    connect(grdEstacaoMare, &QAbstractItemView::pressed, this, [this] { colagem = {}; });
    connect(grdConstanteMare, &QAbstractItemView::pressed, this, [this] { colagem = {}; });
    grdConstanteMare->OnBeforeSetPasteData = [this](TGridZv* g, QStringList& valores) {
        // The phase-unit decision travels from row to row in the grid's Tag, so it is loaded
        // before the row is prepared and put back afterwards, while the running mean stays in
        // colagem. Without a data module the phases are taken to be wanted in degrees (1).
        colagem.Tag = g->Tag();
        PreparaLinhaConstante(valores, colagem, dmKqz ? dmKqz->TipoFase() : 1, pergunta);
        g->setTag(colagem.Tag);
    };
    grdConstanteMare->OnPasteError = [](TGridZv*, int falhas) {
        corvane::showMessageBox(nullptr, mtError,
                                Format(txt("Não foram inseridas %d linhas na importação!") + QLatin1Char(' ') +
                                           txt("Veja a lista de constantes harmonicas disponíveis, no item maré da "
                                               "tela de abertura do Corvane."),
                                       {falhas}));
    };
}

void TpagConstantesHarmonicas::abre()
{
    // The catalogue opens first because the constants grid looks its names up there, and the
    // stations open before the constants that depend on them.
    sqlNomeConstanteMare.Open();
    sqlEstacaoMare.Open();
    sqlConstanteMare.Open();
    estacaoLevels(true);
}

void TpagConstantesHarmonicas::fecha()
{
    // Closes in the reverse order of abre, so the constants are never left open on closed
    // stations.
    sqlConstanteMare.Close();
    sqlEstacaoMare.Close();
    sqlNomeConstanteMare.Close();
}

// With refresh, the remove button gets its level from whether a station exists; without it, that
// level stays as it was. The other three buttons then take the level read back from the remove
// button, so with no station no constant can be inserted and no node curve requested.
void TpagConstantesHarmonicas::estacaoLevels(bool refresh)
{
    const bool vazio = !sqlEstacaoMare.Active() || sqlEstacaoMare.IsEmpty();
    if (refresh)
        btnRemoveEstacaoMare->S()->setInterfaceLevel(vazio ? alDenied : alFull);
    const TAccessLevel nivel = btnRemoveEstacaoMare->S()->InterfaceLevel();
    for (TBitBtnZv* b : {btnMostraCurvaMareTodasEstacoes, btnCurvaMareTodasEstacoes, btnInsereConstante})
        b->S()->setInterfaceLevel(nivel);
    constanteLevels();
}

// The two curve buttons follow the remove button's level, so a station without constants offers
// neither a removal nor a curve.
void TpagConstantesHarmonicas::constanteLevels()
{
    const bool vazio = !sqlConstanteMare.Active() || sqlConstanteMare.IsEmpty();
    btnRemoveConstante->S()->setInterfaceLevel(vazio ? alDenied : alFull);
    for (TBitBtnZv* b : {btnveCurvaMare, btnCurvaMare})
        b->S()->setInterfaceLevel(btnRemoveConstante->S()->InterfaceLevel());
}

// A constituent chosen brings its catalogue period; a period typed brings the
// constituent of the same hundredth of a second. Each assignment runs the
// other rule, which ends once both agree.
void TpagConstantesHarmonicas::constanteChanged(const QString&)
{
    const TDataSetState st = sqlConstanteMare.State();
    if (st != dsEdit && st != dsInsert)
        return;
    // The assignments below raise FieldChanged and enter this method again. The depth is counted
    // per thread and allows at most five nested runs; Saida lowers it on every way out, also when
    // an assignment throws.
    static thread_local int profundidade = 0;
    if (profundidade > 4)
        return;
    ++profundidade;
    struct Saida {
        ~Saida() { --profundidade; }
    } saida;
    TField& numero = sqlConstanteMare.FieldByName(QStringLiteral("CTMNUMERO"));
    TField& periodo = sqlConstanteMare.FieldByName(QStringLiteral("CTMPERIODO"));
    const QVariant n = numero.Value(), p = periodo.Value();
    // The old pair is read and the new one stored before any assignment, so a nested run sees as
    // changed only the field that was just assigned.
    const QVariant nAntes = property("ctmNumero"), pAntes = property("ctmPeriodo");
    setProperty("ctmNumero", n);
    setProperty("ctmPeriodo", p);
    // When both fields changed, the constituent wins. Suppose 100.004 is typed and the catalogue
    // has 100.007: both lie in 100.00 to 100.01, so the second branch sets the constituent. The
    // nested run sees the new number and replaces the period with 100.007, and the run after that
    // finds the same constituent and stops.
    if (n != nAntes && !n.isNull()) {
        const TField* catalogo =
            sqlNomeConstanteMare.IsEmpty() ? nullptr : &sqlNomeConstanteMare.FieldByName(QStringLiteral("NCMPERIODO"));
        if (!catalogo || p.isNull() || p.toDouble() != catalogo->AsFloat())
            if (sqlNomeConstanteMare.Locate(QStringLiteral("NCMNUMERO"), {n}))
                periodo.setValue(sqlNomeConstanteMare.FieldByName(QStringLiteral("NCMPERIODO")).Value());
    } else if (p != pAntes && !p.isNull()) {
        // With no catalogue match the result is null, which clears the constituent and leaves the
        // typed period alone.
        const QVariant achado = ConstituintePorPeriodo(p.toDouble());
        if (achado != n)
            numero.setValue(achado);
    }
}

void TpagConstantesHarmonicas::constanteBeforePost()
{
    auto v = [this](const char* f) { return sqlConstanteMare.FieldByName(QString::fromLatin1(f)).Value(); };
    // Raises on a null or negative value, so the query below runs only with a usable period.
    VerificaConstanteMare(v("CTMPERIODO"), v("CTMAMPLITUDE"), v("CTMFASE"));
    // A station holds one constant of each period.
    TADOQueryZv q(connection(), QStringLiteral("SELECT COUNT(*) FROM CONSTANTEDEMARE WHERE EDMID = :EDMID AND "
                                               "CTMPERIODO = :P AND NOT (CTMPERIODO = :ANTIGO AND :EDITA = 1)"));
    q.SetParam(QStringLiteral("EDMID"), v("EDMID"), ftInteger);
    q.SetParam(QStringLiteral("P"), v("CTMPERIODO"), ftFloat);
    // An edited record must not count itself. Editing 100 and keeping it gives NOT (100 = 100 AND
    // 1 = 1), so the row drops out; changing it to 200 while another row has 200 counts that row
    // and is refused. On an insert EDITA is 0, so ANTIGO has no effect and every equal period
    // counts.
    const bool edita = sqlConstanteMare.State() == dsEdit;
    q.SetParam(QStringLiteral("ANTIGO"),
               edita ? sqlConstanteMare.valueAt(sqlConstanteMare.RecNo() - 1,
                                                sqlConstanteMare.FieldByName(QStringLiteral("CTMPERIODO")).Index())
                     : QVariant(0.0),
               ftFloat);
    q.SetParam(QStringLiteral("EDITA"), edita ? 1 : 0, ftInteger);
    q.Open();
    if (q.Fields(0).AsInteger() > 0) {
        corvane::showMessageBox(nullptr, mtError, txt("Já  foi cadastrada uma constante com este período."));
        // The exception leaves the handler before the record is stored; the user has already seen
        // the reason.
        throw corvane::EAbort();
    }
}

void TpagConstantesHarmonicas::btnInsereEstacaoMareClick()
{
    sqlEstacaoMare.Append();
    grdEstacaoMare->setFocus();
}

void TpagConstantesHarmonicas::btnRemoveEstacaoMareClick()
{
    // With no station the method ends before the question is asked.
    if (sqlEstacaoMare.IsEmpty() || !pergunta(txt("Confirma a remoção da estação de maré?")))
        return;
    sqlEstacaoMare.Delete();
    // Another station, or none, is now current, so the constants are read again.
    sqlConstanteMare.Requery();
}

void TpagConstantesHarmonicas::btnInsereConstanteClick()
{
    // The new constant copies the current station's EDMID, so a station still being edited is
    // stored before its key is read.
    corvane::postPendingEdit(sqlEstacaoMare);
    sqlConstanteMare.Append();
    grdConstanteMare->setFocus();
}

void TpagConstantesHarmonicas::btnRemoveConstanteClick()
{
    if (sqlConstanteMare.IsEmpty() || !pergunta(txt("Confirma a remoção da constante de maré?")))
        return;
    sqlConstanteMare.Delete();
}
