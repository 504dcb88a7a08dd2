/*
 * Edits the script of wave propagation models coupled to a hydrodynamic model, with the options
 * for transferring their values. The grid works on `sqlSwelkinAcoplados`; `unidade_` selects which
 * expression of the query its time column shows, and rows are edited in seconds because the other
 * units are computed. Import reads a file, has its titles matched to models, stores the rows and
 * reopens the query; the graph button writes the wave parameters to a file and draws it. Both ask
 * the user through `dialogos`, whose default methods lead back to the dialogs built here.
 */
#include "PaginaRoteiroOndas.h"

#include "AbasAcopladas.h"
#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSetModel.h"
#include "DataSource.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "Grapher.h"
#include "GuardedAction.h"
#include "MessageDlg.h"
#include "PapelControle.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "SchemaColumns.h"
#include "TdmKqz.h"
#include "TemposModelo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The script rows with their times in hours, days and as a date.
const QString kSqlRoteiro = QStringLiteral(
    "SELECT P.*, P.POHTEMPOFINAL / 3600.0 AS TEMPOHRS, P.POHTEMPOFINAL / 86400.0 AS TEMPODIAS, (SELECT "
    "datetime(M.MDHDATAINICIALMODELO, '+' || P.POHTEMPOFINAL || ' seconds') FROM MODELOHIDRODINAMICO M WHERE "
    "M.MDHID = P.MDHID) AS TEMPODATA FROM PROPAGONDAACOPLADOMH P WHERE P.MDHID = :MDHID ORDER BY P.POHTEMPOFINAL");

// The title of a propagation model of the study's list.
QString tituloModelo(const corvane::SqlDataset& ds, int id)
{
    // A closed list, or an id that is not in it, gives an empty title, so the grid cell is blank
    // rather than showing a number.
    if (!ds.Active())
        return {};
    // The field positions are looked up once, before the loop, because this runs for each painted
    // cell of the model column.
    const int k = ds.FieldByName(col::REFDIF::RDFID).Index();
    const int t = ds.FieldByName(col::REFDIF::RDFTITULO).Index();
    for (int i = 0; i < ds.RecordCount(); ++i)
        if (ds.valueAt(i, k).toInt() == id)
            return ds.valueAt(i, t).toString();
    return {};
}

// Shared by the grid editor and the import dialog. Both read the chosen model back with
// `currentData()`, so the item data has to stay the model id and not the title.
QComboBox* comboModelos(QWidget* pai, const corvane::SqlDataset& ds, int atual)
{
    auto* c = new QComboBox(pai);
    EncheLista(c, ds, col::REFDIF::RDFID, col::REFDIF::RDFTITULO, atual);
    return c;
}

// An edit of a column of the model record.
TDBEditZv* editDoRegistro(QWidget* pai, TDataSource* src, const char* nome, const char* campo)
{
    auto* e = new TDBEditZv(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDataSource(src);
    e->setDataField(QString::fromLatin1(campo));
    return e;
}

// The "Modelo" column: the model's title, chosen in a list.
class DelegadoModelo : public QStyledItemDelegate {
public:
    // The list is held by reference and read at each paint, so titles appear once the query is
    // open. The dataset has to outlive the grid that owns the delegate.
    DelegadoModelo(QObject* dono, const corvane::SqlDataset& ds) : QStyledItemDelegate(dono), ds_(ds) {}
    QString displayText(const QVariant& v, const QLocale&) const override { return tituloModelo(ds_, v.toInt()); }
    QWidget* createEditor(QWidget* p, const QStyleOptionViewItem&, const QModelIndex& i) const override
    {
        // The edit role carries the stored id, whereas `displayText` shows the title; the combo
        // needs the id to select the current model.
        return comboModelos(p, ds_, i.data(Qt::EditRole).toInt());
    }
    // Deliberately empty: `createEditor` has already selected the current model. The default would
    // write the cell's value, an id, into the combo's text property, and would do so again
    // whenever the cell's data changed during editing.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget* e, QAbstractItemModel* m, const QModelIndex& i) const override
    {
        // No choice gives an invalid value, which `toInt` turns into 0, and anything not above 0
        // is stored as null. `BeforePost` tests for that null, so a row without a model is caught
        // there instead of being saved with id 0.
        const QVariant id = static_cast<QComboBox*>(e)->currentData();
        m->setData(i, id.toInt() > 0 ? id : QVariant());
    }

private:
    const corvane::SqlDataset& ds_;
};

// The time column: editable only while it shows seconds.
class DelegadoTempo : public QStyledItemDelegate {
public:
    // Keeps a reference to the page's `unidade_`, so a change of unit takes effect at the next
    // edit without informing the delegate.
    DelegadoTempo(QObject* dono, const int& unidade) : QStyledItemDelegate(dono), unidade_(unidade) {}
    QWidget* createEditor(QWidget* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // Returning null tells the view to open no editor. Days, hours and date are expressions of
        // the query with no column behind them to write to.
        return unidade_ == 0 ? QStyledItemDelegate::createEditor(p, o, i) : nullptr;
    }

private:
    const int& unidade_;
};

} // namespace

// Both queries are created before the body runs because the grid, its delegates and the event
// handlers refer to them. They are filtered differently: the script by the model, the list of
// propagation models by the study.
TPaginaRoteiroOndas::TPaginaRoteiroOndas(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlSwelkinAcoplados(detalhe(kSqlRoteiro, InvalidaQuando::PostEDelete)),
      sqlModeloPropagacaoOndas(detalhe(QStringLiteral("SELECT RDFID, RDFTITULO, RDFESTADOEXECUCAO FROM REFDIF WHERE "
                                                      "ESTID = :ESTID ORDER BY RDFTITULO"),
                                       InvalidaQuando::Nunca))
{
    QWidget* tabRoteiro = AbaOndas(janela, "tabRoteiro");
    // The switch of wave effects stands above the wave model pages it opens.
    QWidget* tabOndas = aba("tabOndas");
    chkInluiEfeitoOndas = new TCheckBoxZv(tabOndas);
    chkInluiEfeitoOndas->setObjectName(QStringLiteral("chkInluiEfeitoOndas"));
    chkInluiEfeitoOndas->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Inclui efeito de ondas")));
    ligaChave(chkInluiEfeitoOndas, col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS, 1, 0);
    LayoutDaPagina(tabOndas)->insertWidget(0, chkInluiEfeitoOndas);
    criaRoteiro(tabRoteiro);
    criaTransferencia(AbaOndas(janela, "tabNosAcoplados"));
}

void TPaginaRoteiroOndas::criaRoteiro(QWidget* tab)
{
    // The order of the columns matters: the delegates are attached to columns 0 and 1 by number,
    // and `rgrTempoRoteiroMPOClick` rewrites column 1. Moving a column means changing those places
    // too.
    grdModeloPropagOndas =
        grade(tab, "grdModeloPropagOndas", fonte(tab, sqlSwelkinAcoplados),
              {coluna(col::PROPAGONDAACOPLADOMH::RDFID, QT_TRANSLATE_NOOP("Corvane", "Modelo")),
               coluna(col::PROPAGONDAACOPLADOMH::POHTEMPOFINAL, QT_TRANSLATE_NOOP("Corvane", "Tempo (s)")),
               coluna(col::PROPAGONDAACOPLADOMH::POHNIVELMARE, QT_TRANSLATE_NOOP("Corvane", "Nivel Maré")),
               coluna(col::PROPAGONDAACOPLADOMH::POHPERIODO, QT_TRANSLATE_NOOP("Corvane", "Período")),
               coluna(col::PROPAGONDAACOPLADOMH::POHAMPLITUDE, QT_TRANSLATE_NOOP("Corvane", "Amplitude")),
               coluna(col::PROPAGONDAACOPLADOMH::POHAZIMUTE, QT_TRANSLATE_NOOP("Corvane", "Azimute"))});
    grdModeloPropagOndas->setItemDelegateForColumn(0,
                                                   new DelegadoModelo(grdModeloPropagOndas, sqlModeloPropagacaoOndas));
    grdModeloPropagOndas->setItemDelegateForColumn(1, new DelegadoTempo(grdModeloPropagOndas, unidade_));
    // Makes a button whose click calls the given member function inside `protegido`. `f` is
    // captured by value because the lambda outlives this local helper.
    const auto b = [&](const char* nome, const char* texto, const char* dica, void (TPaginaRoteiroOndas::*f)()) {
        return botao(tab, nome, texto, dica, [this, f] { protegido([this, f] { (this->*f)(); }); });
    };
    btnInsereModeloPropagOnda =
        b("btnInsereModeloPropagOnda", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um novo modelo de propagação de onda"),
          &TPaginaRoteiroOndas::btnInsereModeloPropagOndaClick);
    btnRemoveSwelkin =
        b("btnRemoveSwelkin", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o modelo de propagação de onda acoplado"),
          &TPaginaRoteiroOndas::btnRemoveSwelkinClick);
    btnImportaRoteiro =
        b("btnImportaRoteiro", "…", QT_TRANSLATE_NOOP("Corvane", "Importação do roteiro de propagação de onda"),
          &TPaginaRoteiroOndas::btnImportaRoteiroClick);
    btnSerieTemporalParamOnda = b("btnSerieTemporalParamOnda", QT_TRANSLATE_NOOP("Corvane", "Gráfico..."),
                                  QT_TRANSLATE_NOOP("Corvane", "Série temporal dos parâmetros de onda"),
                                  &TPaginaRoteiroOndas::btnSerieTemporalParamOndaClick);
    // The graph of the wave parameters reads them: the page enables it by
    // the list, also on a model that ran.
    MarcaLeitura(btnSerieTemporalParamOnda);
    grpTipoTempoRoteiroMPO = new TGroupBoxZv(tab);
    grpTipoTempoRoteiroMPO->setObjectName(QStringLiteral("grpTipoTempoRoteiroMPO"));
    // The unit the times are listed in, also on a model that ran.
    MarcaLeitura(grpTipoTempoRoteiroMPO);
    grpTipoTempoRoteiroMPO->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Listagem")));
    auto* gl = new QHBoxLayout(grpTipoTempoRoteiroMPO);
    const char* const unidades[] = {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Dias"),
                                    QT_TRANSLATE_NOOP("Corvane", "Data hh:mm"), QT_TRANSLATE_NOOP("Corvane", "Horas")};
    for (int u = 0; u < 4; ++u) {
        rgrTempo[u] = new QRadioButton(traduz(unidades[u]), grpTipoTempoRoteiroMPO);
        rgrTempo[u]->setObjectName(QStringLiteral("rgrTempoRoteiroMPO%1").arg(u));
        // `clicked` reacts to the user and not to `setChecked`. Code that changes the unit must
        // therefore do both: check the button and call `rgrTempoRoteiroMPOClick`.
        QObject::connect(rgrTempo[u], &QRadioButton::clicked, rgrTempo[u],
                         corvane::guarded(rgrTempo[u], [this, u] { rgrTempoRoteiroMPOClick(u); }));
        gl->addWidget(rgrTempo[u]);
    }
    rgrTempo[0]->setChecked(true);
    auto* lay = LayoutDaPagina(tab);
    lay->addLayout(comBotoes(grdModeloPropagOndas, {btnInsereModeloPropagOnda, btnRemoveSwelkin, btnImportaRoteiro,
                                                    btnSerieTemporalParamOnda}),
                   1);
    lay->addWidget(grpTipoTempoRoteiroMPO);

    // The query selects rows by MDHID, so a new row needs the id of the current model or it would
    // be missing when the query is reopened.
    sqlSwelkinAcoplados.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::PROPAGONDAACOPLADOMH::MDHID).setValue(janela.IdModelo());
    };
    // The time is tested before the model, so with both blank the message about the time comes
    // first.
    sqlSwelkinAcoplados.BeforePost = [this](corvane::SqlDataset& ds) {
        if (ds.FieldByName(col::PROPAGONDAACOPLADOMH::POHTEMPOFINAL).IsNull())
            janela.Recusa(grdModeloPropagOndas,
                          traduz(QT_TRANSLATE_NOOP("Corvane", "O tempo é de preenchimento obrigatório.")));
        if (ds.FieldByName(col::PROPAGONDAACOPLADOMH::RDFID).IsNull())
            janela.Recusa(grdModeloPropagOndas,
                          traduz(QT_TRANSLATE_NOOP("Corvane",
                                                   "O modelo de propagação de onda é de preenchimento "
                                                   "obrigatório.")));
    };
    recalculaAposGravar(sqlSwelkinAcoplados);
    // Starting an edit while another unit is listed brings the grid back to seconds, the unit that
    // can be typed. `rgrTempoRoteiroMPOClick` sets `unidade_` before it touches the grid, so a
    // further state event during the switch finds 0 and does not repeat it.
    sqlSwelkinAcoplados.AddDataLink([this](corvane::DataEvent ev, int) {
        if (ev == corvane::DataEvent::StateChanged && corvane::isEditing(sqlSwelkinAcoplados) && unidade_ != 0) {
            rgrTempo[0]->setChecked(true);
            rgrTempoRoteiroMPOClick(0);
        }
        // A change to a field cannot make the list empty or non-empty, so the button levels are
        // not recalculated for it.
        if (ev != corvane::DataEvent::FieldChanged)
            niveis();
    });
}

// Fills the transfer panel. The edits, the radio group and the spin box are bound to the model
// record by data source and field; the filter check box goes through `ligaChave`, and its state
// decides whether the filter group can be edited.
void TPaginaRoteiroOndas::criaTransferencia(QWidget* tab)
{
    TDataSource* src = janela.srcModelo();
    auto* caixa = new QWidget(tab);
    caixa->setObjectName(QStringLiteral("pnlTransferenciaMPO"));
    auto* f = new QFormLayout(caixa);
    f->addRow(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Valor Limite de Batimetria (m)")),
        editDoRegistro(caixa, src, "txtValorLimiteBatimetria", col::MODELOHIDRODINAMICO::MDHVALORLIMITEBATIMETRIA));
    rgrTipoTransferenciaValores = new TDBRadioGroupZv(caixa);
    rgrTipoTransferenciaValores->setObjectName(QStringLiteral("rgrTipoTransferenciaValores"));
    rgrTipoTransferenciaValores->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Transferência de Valores")));
    rgrTipoTransferenciaValores->setItems({traduz(QT_TRANSLATE_NOOP("Corvane", "Interpolação Ponderada")),
                                           traduz(QT_TRANSLATE_NOOP("Corvane", "Vizinho mais Próximo")),
                                           traduz(QT_TRANSLATE_NOOP("Corvane", "Interpolação Surfer"))});
    // Matched to the items by position: the second item, "Vizinho mais Próximo", is stored as "1".
    // A new or moved item needs the same change in both lists, or existing records would show
    // another method.
    rgrTipoTransferenciaValores->Values() = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    rgrTipoTransferenciaValores->setDataSource(src);
    rgrTipoTransferenciaValores->setDataField(col::MODELOHIDRODINAMICO::MDHTIPOTRANSFVALORES);
    f->addRow(rgrTipoTransferenciaValores);
    chkComFiltroMPO = new TCheckBoxZv(caixa);
    chkComFiltroMPO->setObjectName(QStringLiteral("chkComFiltroMPO"));
    chkComFiltroMPO->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Com Filtro")));
    ligaChave(chkComFiltroMPO, col::MODELOHIDRODINAMICO::MDHCOMFILTROMPO, 1, 0);
    // Covers clicks by the user; when the record changes, `registroAtual` makes the same call.
    QObject::connect(chkComFiltroMPO, &QAbstractButton::clicked, chkComFiltroMPO,
                     corvane::guarded(chkComFiltroMPO, [this] { chkComFiltroMPOClick(); }));
    f->addRow(chkComFiltroMPO);
    grpFiltroMPO = new TGroupBoxZv(caixa);
    grpFiltroMPO->setObjectName(QStringLiteral("grpFiltroMPO"));
    auto* ff = new QFormLayout(grpFiltroMPO);
    ff->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Peso de Ponderação")),
               editDoRegistro(grpFiltroMPO, src, "txtPesoPondMPO", col::MODELOHIDRODINAMICO::MDHPESOPONDMPO));
    auto* vezes = new TDbSpinEditzv(grpFiltroMPO);
    vezes->setObjectName(QStringLiteral("txtNumVezFiltraMPO"));
    // The spin box does not go below one pass; doing without the filter is the check box's task.
    vezes->setMinimum(1);
    vezes->setDataSource(src);
    vezes->setDataField(col::MODELOHIDRODINAMICO::MDHNUMVEZFILTRAMPO);
    ff->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "N° vezes:")), vezes);
    f->addRow(grpFiltroMPO);
    LayoutDaPagina(tab)->addWidget(caixa);
}

// Each opening starts in seconds, whatever unit was listed before. The handler is called
// explicitly because checking the button in code does not emit `clicked`.
void TPaginaRoteiroOndas::abre()
{
    TPaginaEntradas::abre();
    rgrTempo[0]->setChecked(true);
    rgrTempoRoteiroMPOClick(0);
    niveis();
}

// The order counts: `mostraChaves` brings the check boxes to the current record, and
// `chkComFiltroMPOClick` then reads the filter box to set the level of its group.
void TPaginaRoteiroOndas::registroAtual()
{
    mostraChaves();
    chkComFiltroMPOClick();
    niveis();
}

// Removing and drawing need at least one row. `Active` is tested first, so a closed query is not
// asked whether it is empty and simply leaves both buttons read-only.
void TPaginaRoteiroOndas::niveis()
{
    const TAccessLevel n = sqlSwelkinAcoplados.Active() && !sqlSwelkinAcoplados.IsEmpty() ? alFull : alReadOnly;
    btnRemoveSwelkin->S()->setAccessLevel(n);
    btnSerieTemporalParamOnda->S()->setAccessLevel(n);
}

void TPaginaRoteiroOndas::chkComFiltroMPOClick()
{
    grpFiltroMPO->S()->setAccessLevel(chkComFiltroMPO->isChecked() ? alFull : alReadOnly);
}

// Changes the field and caption of the time column; the stored rows stay as they are. A time of
// 5400 s shows as 5400 for unit 0, 0.0625 for unit 1, the start date plus one and a half hours for
// unit 2 and 1.5 for unit 3.
void TPaginaRoteiroOndas::rgrTempoRoteiroMPOClick(int unidade)
{
    // Set before the grid changes, since the time delegate and the data link both consult it.
    unidade_ = unidade;
    struct Coluna {
        const char* campo;
        const char* titulo;
        const char* unidade;
    };
    // Checked in the order date, hours, seconds, days.
    static const Coluna colunas[] = {{col::PROPAGONDAACOPLADOMH::POHTEMPOFINAL, "Tempo", " (s)"},
                                     {"TEMPODIAS", "Tempo", " (dias)"},
                                     {"TEMPODATA", "Data", " hh:mm"},
                                     {"TEMPOHRS", "Tempo", " (h)"}};
    // The index follows the order of the `rgrTempo` buttons: seconds, days, date, hours. Unit 3
    // thus takes TEMPOHRS and the suffix " (h)". The clamp keeps the access inside the table.
    const Coluna& c = colunas[std::clamp(unidade, 0, 3)];
    // The column list is copied, one entry changed and the whole list set again, so the other
    // columns keep their fields and captions.
    std::vector<TGridColumn> cols = grdModeloPropagOndas->Columns();
    cols[1].FieldName = QString::fromLatin1(c.campo);
    cols[1].Caption = traduz(c.titulo) + QString::fromLatin1(c.unidade);
    grdModeloPropagOndas->setColumns(cols);
}

// The switch to seconds comes before `Append`, so the new row's time can be typed at once and the
// data link finds nothing left to switch.
void TPaginaRoteiroOndas::btnInsereModeloPropagOndaClick()
{
    rgrTempo[0]->setChecked(true);
    rgrTempoRoteiroMPOClick(0);
    sqlSwelkinAcoplados.Append();
    grdModeloPropagOndas->setFocus();
}

void TPaginaRoteiroOndas::btnRemoveSwelkinClick()
{
    // The empty test comes first, so no confirmation is asked when there is nothing to remove.
    if (sqlSwelkinAcoplados.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do modelo de propagação de onda?"))))
        return;
    sqlSwelkinAcoplados.Delete();
}

// Nothing is stored before the titles have been associated: a cancelled file choice, a read error
// or a cancelled association each return before `GravaRoteiro`. The steps before it touch the
// scratch file and, through the pending post, a row the user had begun.
void TPaginaRoteiroOndas::btnImportaRoteiroClick()
{
    QStringList linhas;
    if (!leArquivo(linhas))
        return;
    // A row still being edited is posted first; otherwise closing the query at the end could lose
    // it.
    corvane::postPendingEdit(sqlSwelkinAcoplados);
    const QString trabalho = ArquivoRascunho(kArquivoRoteiroOndas);
    // Removed before reading, so a failed import does not leave the table of an earlier one
    // behind.
    QFile::remove(trabalho);
    TRoteiroLido r;
    try {
        // Without the data module the study id passed is 0. A read error is shown to the user and
        // ends the import here.
        r = LeRoteiro(linhas, dmKqz ? dmKqz->EstudoID() : 0);
    } catch (const std::exception& e) {
        erro(QString::fromUtf8(e.what()));
        return;
    }
    // Written once as read and again after the dialog, because `associaModelos` changes the model
    // ids in `r`. After a cancel the file holds the first version.
    GravaTabelaRoteiro(r, trabalho);
    if (!dialogos->associaModelos(*this, r))
        return;
    GravaTabelaRoteiro(r, trabalho);
    TImportacaoUi ui = uiImportacao();
    // Qt keeps override cursors on a stack, so each call with true needs one with false, or the
    // wait cursor remains.
    ui.hourGlass = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    GravaRoteiro(r, janela.IdModelo(), ui,
                 [](const QString& m) { corvane::showMessageBox(nullptr, mtWarning, m, mbOK); });
    // `GravaRoteiro` receives the model id and not this dataset, so the grid sees the imported
    // rows only after the query is run again.
    sqlSwelkinAcoplados.Close();
    sqlSwelkinAcoplados.Open();
    // The imported rows did not pass through the dataset's own post, so the verification is
    // invalidated explicitly.
    janela.InvalidaVerificacao();
}

void TPaginaRoteiroOndas::btnSerieTemporalParamOndaClick()
{
    // `GravaParametrosOnda` is given only the model id and so cannot see an unposted edit; the row
    // is posted first to be included in the graph.
    corvane::postPendingEdit(sqlSwelkinAcoplados);
    TDialogoParametrosOnda d;
    // A proposal for the dialog, which can replace it with the path the user types or picks.
    d.arquivo = ArquivoRascunho(kArquivoParametrosOnda);
    if (!dialogos->pedeParametros(*this, d))
        return;
    const TField& data = janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO);
    const QDateTime dt = data.AsDateTime();
    TCursorEspera espera;
    // A missing or invalid start date is passed as 0 days. The file has to be written before
    // `DesenhaParametrosOnda`, which is given its path and the result `n`.
    const int n = GravaParametrosOnda(d.arquivo, janela.IdModelo(), dt.isValid() ? corvane::daysFromDateTime(dt) : 0);
    TGrapher app;
    DesenhaParametrosOnda(app, d.arquivo, d.eixo, n, d.parametros);
}

// The default answer opens the page's own dialog. Since the page asks through `dialogos`, another
// implementation can answer without a window; false stops the import.
bool TDialogosRoteiroOndas::associaModelos(TPaginaRoteiroOndas& pagina, TRoteiroLido& roteiro)
{
    return pagina.dialogoAssociacao(roteiro);
}

// As above for the graph: false leaves without writing or drawing anything.
bool TDialogosRoteiroOndas::pedeParametros(TPaginaRoteiroOndas& pagina, TDialogoParametrosOnda& d)
{
    return pagina.dialogoParametros(d);
}

// Shows one row for each title read, with a combo for its model, and writes the choices into `r`.
// Returns true only when accepted with a model for each title.
bool TPaginaRoteiroOndas::dialogoAssociacao(TRoteiroLido& r)
{
    QDialog d;
    d.setObjectName(QStringLiteral("dlgImportaRoteiro"));
    d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Importação de Roteiro de Propagação de Onda")));
    auto* lay = new QVBoxLayout(&d);
    auto* t = new QTableWidget(static_cast<int>(r.titulos.size()), 2, &d);
    t->setHorizontalHeaderLabels({traduz(QT_TRANSLATE_NOOP("Corvane", "Título lido")),
                                  traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo de Propagação de Onda"))});
    t->horizontalHeader()->setStretchLastSection(true);
    // Entry i belongs to row i and to `r.titulos[i]`; the accept handler relies on this shared
    // index to write the ids back.
    std::vector<QComboBox*> combos;
    for (size_t i = 0; i < r.titulos.size(); ++i) {
        auto* item = new QTableWidgetItem(r.titulos[i].NOME);
        // The title comes from the file and serves as a label; only the model beside it can be
        // chosen.
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        t->setItem(static_cast<int>(i), 0, item);
        // An id already found for the title is passed as the current one, so the user need only
        // complete the rest.
        combos.push_back(comboModelos(t, sqlModeloPropagacaoOndas, r.titulos[i].ID));
        t->setCellWidget(static_cast<int>(i), 1, combos.back());
    }
    lay->addWidget(t);
    auto* bb = new QDialogButtonBox(&d);
    bb->addButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita")), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btnAceitaAssociacaoMPO"));
    bb->addButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Cancela")), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btnCancelaImportacaoRoteiro"));
    // The handler captures the locals by reference, which holds because `exec` below does not
    // return until the dialog is closed.
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, [&] {
        // The ids are copied before the test because `TituloSemModelo` examines `r`, not the
        // combos. A combo without a choice gives 0.
        for (size_t i = 0; i < combos.size(); ++i)
            r.titulos[i].ID = combos[i]->currentData().toInt();
        const QString falta = TituloSemModelo(r);
        if (!falta.isEmpty()) {
            erro(
                Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Forneça o modelo de propagação de onda para o título %s.")),
                       {falta}));
            // Returning without `accept` leaves the dialog open with the choices made so far, so
            // the user can supply the one that is lacking.
            return;
        }
        d.accept();
    });
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(bb);
    return d.exec() == QDialog::Accepted;
}

// Collects file, time axis and parameters for the wave graph. `p.arquivo` supplies the initial
// path, while the axis and boxes start from fixed defaults; `p` is changed only when the user
// accepts.
bool TPaginaRoteiroOndas::dialogoParametros(TDialogoParametrosOnda& p)
{
    QDialog d;
    d.setObjectName(QStringLiteral("dlgDesenhaSerieTemporalOnda"));
    d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Desenha Série Temporal de Onda")));
    auto* f = new QFormLayout(&d);
    auto* linha = new QHBoxLayout();
    auto* arquivo = new QLineEdit(p.arquivo, &d);
    arquivo->setObjectName(QStringLiteral("txtArquivoParamOnda"));
    linha->addWidget(arquivo, 1);
    auto* procura = new QPushButton(QStringLiteral("…"), &d);
    procura->setObjectName(QStringLiteral("btnSelecionaArqParamOnda"));
    procura->setToolTip(traduz(QT_TRANSLATE_NOOP("Corvane", "Procura o arquivo")));
    QObject::connect(procura, &QPushButton::clicked, &d, corvane::guarded(procura, [arquivo] {
                         // A cancelled file dialog leaves the typed path as it was.
                         TFileDialogZv& s = corvane::dmResources().dlgSalvaArquivo;
                         if (s.Execute())
                             arquivo->setText(s.FileName());
                     }));
    linha->addWidget(procura);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo")), linha);
    auto* eixo = new TRadioGroupZv(&d);
    eixo->setObjectName(QStringLiteral("rgrEixoXSerieParamOnda"));
    eixo->setItems({traduz(QT_TRANSLATE_NOOP("Corvane", "Segundos")), traduz(QT_TRANSLATE_NOOP("Corvane", "Horas")),
                    traduz(QT_TRANSLATE_NOOP("Corvane", "Dias")),
                    traduz(QT_TRANSLATE_NOOP("Corvane", "Data && Hora"))});
    // Item 1 is "Horas", so the axis starts in hours.
    eixo->setItemIndex(1);
    f->addRow(eixo);
    const std::pair<TParametroOnda, const char*> nomes[] = {
        {TParametroOnda::AlturaSignificativa, QT_TRANSLATE_NOOP("Corvane", "Altura Significativa")},
        {TParametroOnda::NivelMare, QT_TRANSLATE_NOOP("Corvane", "Nível Maré")},
        {TParametroOnda::Amplitude, QT_TRANSLATE_NOOP("Corvane", "Amplitude")},
        {TParametroOnda::Azimute, QT_TRANSLATE_NOOP("Corvane", "Azimute")},
        {TParametroOnda::Periodo, QT_TRANSLATE_NOOP("Corvane", "Período")}};
    std::vector<std::pair<TParametroOnda, QCheckBox*>> caixas;
    for (const auto& [par, nome] : nomes) {
        auto* c = new QCheckBox(traduz(nome), &d);
        // Only the tide level starts checked, so accepting without changes asks for one curve.
        c->setChecked(par == TParametroOnda::NivelMare);
        f->addRow(c);
        caixas.emplace_back(par, c);
    }
    auto* bb = new QDialogButtonBox(&d);
    bb->addButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita")), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btnFazGraficoParametrosOnda"));
    bb->addButton(QDialogButtonBox::Cancel);
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, [&] {
        p.arquivo = arquivo->text();
        // The axis is numbered from 1 while the items count from 0: "Horas", item 1, gives 2.
        // Reordering the items would change the meaning of the number passed to
        // `DesenhaParametrosOnda`.
        p.eixo = eixo->ItemIndex() + 1;
        // Emptied first, since the parameters are appended below. With wave height and tide level
        // checked the result is tide level, then height, although the height box stands first.
        p.parametros.clear();
        // Drawn in the graph's order, whatever the order of the boxes.
        for (TParametroOnda o : {TParametroOnda::NivelMare, TParametroOnda::AlturaSignificativa,
                                 TParametroOnda::Amplitude, TParametroOnda::Periodo, TParametroOnda::Azimute})
            for (const auto& [par, c] : caixas)
                if (par == o && c->isChecked())
                    p.parametros.push_back(o);
        // The check gets the page's question and error messages as callbacks, so it can speak to
        // the user without knowing the dialog.
        const bool ok = AceitaParametrosOnda(
            p, [this](const QString& q) { return pergunta(q); }, [this](const QString& m) { erro(m); });
        // Closes the dialog in both cases: unlike the association dialog, a refused check counts
        // as a cancel and the user has to press the graph button again.
        d.done(ok ? QDialog::Accepted : QDialog::Rejected);
    });
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    f->addRow(bb);
    return d.exec() == QDialog::Accepted;
}

std::unique_ptr<TPaginaModelo> CriaPaginaRoteiroOndas(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaRoteiroOndas>(janela);
}
