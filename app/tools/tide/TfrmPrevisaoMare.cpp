/*
 * Runs the tide prediction window: a station record with its harmonic constants goes in, and two
 * series come out, heights at regular times and the maxima and minima. The station dataset is the
 * master of the constants; a data link on each marks the results stale when their input changes.
 * btnPrevisaoClick stores pending edits, checks the parameters and fills dadoPrev, which both
 * result models read. A separate dialog draws or tabulates a tide curve from the same constants.
 * The result objects live from formCorvaneShow to formCorvaneClose, so code that uses the two
 * series sources has to allow for null.
 */
#include "TfrmPrevisaoMare.h"

#include "ArquivosRascunho.h"
#include "CurvaPrevisaoMare.h"
#include "DBControls.h"
#include "DataPrograma.h"
#include "DataSetModel.h"
#include "DatabaseError.h"
#include "DateTextEdit.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "EntryPoints.h"
#include "GraficoSerieMare.h"
#include "Grapher.h"
#include "MessageDlg.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "TfrmResultado.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Null when there is no data module. The four datasets take this pointer once, in the constructor,
// so the data module has to exist before the window is created if they are to have a connection.
TADOConnectionZV* conexao()
{
    return dmKqz ? &dmKqz->bdKqzADO : nullptr;
}

// The phase unit of the project: 1 captions the phases in degrees, another value in radians. The
// same number goes to the code that reads the constants, so captions and calculation follow one
// source. Without a data module it falls back to degrees.
int tipoFase()
{
    return dmKqz ? dmKqz->TipoFase() : 1;
}

// A constituent's substitute is asked about in a box centred on the window.
TPerguntaSimNao perguntaSobre(QWidget* janela)
{
    return [janela](const QString& texto) { return corvane::askYesNoCentred(janela, texto); };
}

// Creates an edit bound to one field of the data source. The width is given in digits and turned
// into pixels with the control's own font plus 16 for the frame; 0 leaves the width to the layout.
TDBEditZv* campo(QWidget* parent, TDataSource* src, const char* nome, const char* field, int largura = 0)
{
    auto* e = new TDBEditZv(parent);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDataSource(src);
    e->setDataField(QString::fromLatin1(field));
    if (largura > 0)
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * largura + 16);
    return e;
}

TBitBtnZv* botao(QWidget* parent, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new TBitBtnZv(parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

TGridColumn coluna(const char* field, const QString& caption, int largura, bool visivel = true)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Caption = caption;
    c.Visible = visivel;
    c.DisplayWidth = largura;
    return c;
}

// Turns a null field into an invalid QVariant, so that null has a single form. The comparison in
// estacaoMudou and the isValid test in constanteBeforePost rely on that.
QVariant valorOuNulo(const TField& f)
{
    return f.IsNull() ? QVariant() : f.Value();
}

// Fields whose change makes the heights stale, the extremes stale, or both.
const std::vector<const char*> kCamposAlturas = {
    "PRMDATAINICIALALTMARE", "PRMDATAFINALALTMARE", "PRMAJUSTEINTERVALOALTMARE",
    "PRMINTERVALOALTMARE",   "PRMLATITUDE",         "PRMNIVELMEDIO"};
// PRMLATITUDE and PRMNIVELMEDIO stand in both lists, so changing either makes both series stale,
// while a date or interval affects the series it belongs to. A new input of the calculation has to
// be added here too, or old results would go on looking current.
const std::vector<const char*> kCamposExtremos = {"PRMDATAINICIALEXTREMOS", "PRMDATAFINALEXTREMOS",
                                                  "PRMINTERVALOEXTREMOS", "PRMLATITUDE", "PRMNIVELMEDIO"};

// The "Data" column of the result grids: short date and short time; the
// extremes' heights "#0.00000000".
class TDelegadoSerie : public QStyledItemDelegate {
public:
    TDelegadoSerie(QObject* dono, bool extremos) : QStyledItemDelegate(dono), extremos_(extremos) {}
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base class fills the option first, text included; the lines below then replace the
        // text. Called later, it would overwrite the formatted value.
        QStyledItemDelegate::initStyleOption(o, i);
        const QVariant v = i.data(Qt::EditRole);
        if (!v.isValid())
            return;
        // Column 0 holds the time as a count of days and is shown as date and time. The other
        // column keeps the model's own text for heights and gets eight decimals for extremes.
        if (i.column() == 0) {
            o->text = TextoDataPrograma(corvane::dateTimeFromDays(v.toDouble()), true);
        } else if (extremos_) {
            o->text = FormatFloat(QStringLiteral("#0.00000000"), v.toDouble());
        }
    }

private:
    bool extremos_;
};

// FREQUENCIA (cycles per hour) and PERIODO (s) of a constant from its
// constituent's frequency in degrees per hour; empty when not found.
class TDelegadoConstantes : public QStyledItemDelegate {
public:
    // Keeps a pointer to the window's frequency map, not a copy. The delegate is created with the
    // page, while the map is filled later, in formCorvaneShow, so a copy would stay empty.
    TDelegadoConstantes(QObject* dono, TGridZv* grade, const std::map<int, double>* frequencias)
        : QStyledItemDelegate(dono), grade_(grade), frequencias_(frequencias)
    {
    }
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        TField* f = grade_->dataModel()->fieldOf(i.column());
        if (!f || (f->FieldName() != QLatin1String("FREQUENCIA") && f->FieldName() != QLatin1String("PERIODO")))
            return;
        // The text is cleared before the lookup, so each early return below leaves the cell blank
        // rather than showing the placeholder value of the query.
        o->text.clear();
        corvane::SqlDataset* ds = grade_->dataModel()->DataSet();
        TField* numero = ds ? ds->FindField(QStringLiteral("NCMNUMERO")) : nullptr;
        if (!numero)
            return;
        // The value is read by row number, without moving the dataset's current record. Painting
        // runs for many rows at a time, and moving the cursor here would fire the data links that
        // mark the results stale.
        const QVariant n = ds->valueAt(i.row(), numero->Index());
        const auto it = n.isNull() ? frequencias_->end() : frequencias_->find(n.toInt());
        if (it == frequencias_->end())
            return;
        // In the units of the column captions, a constituent of 30 degrees per hour makes 30/360,
        // about 0.08333333 cycles per hour, and has a period of 12 hours, or 43200 s.
        const TCamposConstante campos = CamposCalculadosConstante(it->second);
        const double valor = f->FieldName() == QLatin1String("FREQUENCIA") ? campos.frequencia : campos.periodo;
        o->text = FormatFloat(QStringLiteral("#0.00000000"), valor);
        o->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

private:
    TGridZv* grade_;
    const std::map<int, double>* frequencias_;
};

} // namespace

// The constants query adds two NULL columns, FREQUENCIA and PERIODO, so that the grid has fields
// to hang those columns on; TDelegadoConstantes supplies what they show. The name query is opened
// twice as two datasets: one serves the grid's lookup and the other is walked to fill the
// frequency map, which leaves the lookup's position alone.
TfrmPrevisaoMare::TfrmPrevisaoMare(QWidget* owner)
    : TformCorvane(txt("Previsão de Marés"), owner),
      tblPrevisaoMare(conexao(), QStringLiteral("PREVISAOMARE")),
      sqlconstantesPrevisao(conexao(), QStringLiteral("SELECT *, NULL AS FREQUENCIA, NULL AS PERIODO\nFROM "
                                                      "CONSTANTESDAPREVISAO\nWHERE PRMID=:PRMID")),
      sqlNomeConstante(conexao(),
                       QStringLiteral("SELECT *\nFROM NOMECONSTANTEMARE\nWHERE NCMNUMERO<>216 \nORDER BY NCMNOME")),
      sqlNomeConstanteCalculo(
          conexao(), QStringLiteral("SELECT *\nFROM NOMECONSTANTEMARE\nWHERE NCMNUMERO<>216 \nORDER BY NCMNOME"))
{
    setObjectName(QStringLiteral("frmPrevisaoMare"));
    tblPrevisaoMare.setIdField(QStringLiteral("PRMID"));
    tblPrevisaoMare.setIndexFieldNames(QStringLiteral("PRMNOMEESTACAO"));
    // The order below matters: the edits are bound to the data sources as they are built, and
    // bindDataSets connects to the check box and the grid, which must exist by then.
    srcPrevisaoMare = new TDataSource(this, &tblPrevisaoMare);
    srcConstantesPrevisao = new TDataSource(this, &sqlconstantesPrevisao);
    buildControls();
    buildCurveDialog();
    bindDataSets();
    // Showing and closing run through guarded, as the button handlers do, so that an exception
    // from a dataset is dealt with there and doesn't escape into Qt's event loop.
    OnShow = [this](TFormZv*) { corvane::guarded(this, [this] { formCorvaneShow(); })(); };
    OnClose = [this](TFormZv*) { corvane::guarded(this, [this] { formCorvaneClose(); })(); };
}

TfrmPrevisaoMare::~TfrmPrevisaoMare()
{
    // Covers a window destroyed without being closed. After a normal close this second run finds
    // the datasets inactive and the result pointers null.
    formCorvaneClose();
    // The data sources are children of the window and are destroyed after its dataset members, so
    // they have to let go of the datasets here.
    srcPrevisaoMare->setDataSet(nullptr);
    srcConstantesPrevisao->setDataSet(nullptr);
}

void TfrmPrevisaoMare::Mostra()
{
    QWidget* w = nullptr;
    AppControl->CriaForm(
        QStringLiteral("TfrmPrevisaoMare"), [] { return new TfrmPrevisaoMare(); }, w);
    if (auto* f = qobject_cast<TfrmPrevisaoMare*>(w))
        f->ShowModal();
}

// ---- controls

void TfrmPrevisaoMare::buildControls()
{
    txtNome = campo(this, srcPrevisaoMare, "txtNome", "PRMNOMEESTACAO");
    txtLongitude = campo(this, srcPrevisaoMare, "txtLongitude", "PRMLONGITUDE", 10);
    txtLatitude = campo(this, srcPrevisaoMare, "txtLatitude", "PRMLATITUDE", 10);
    for (TDBEditZv* e : {txtLongitude, txtLatitude})
        e->setNegativeAccepted(true);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(txt("Nome da Estação"), this));
    topo->addWidget(txtNome, 1);
    topo->addWidget(new QLabel(txt("Longitude"), this));
    topo->addWidget(txtLongitude);
    topo->addWidget(new QLabel(txt("Latitude"), this));
    topo->addWidget(txtLatitude);

    bokPrevisao = new QTabWidget(this);
    bokPrevisao->setObjectName(QStringLiteral("bokPrevisao"));
    tabParametros = buildParametersPage();
    tabConstantes = buildConstantsPage();
    tabResultados = buildResultsPage();
    bokPrevisao->addTab(tabParametros, txt("&Parâmetros"));
    bokPrevisao->addTab(tabConstantes, txt("&Constantes"));
    bokPrevisao->addTab(tabResultados, txt("&Resultados"));

    btnPrevisao = botao(this, "btnPrevisao", txt("Gera Previsão"));
    connect(btnPrevisao, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnPrevisaoClick(); }));
    navPrevisao = new TDBNavigatorKqz(this);
    navPrevisao->setObjectName(QStringLiteral("navPrevisao"));
    navPrevisao->setDataSource(srcPrevisaoMare);
    // Each mask has one bit per button, at the position of the button's enum value. A button left
    // out of the mask isn't offered, so adding one means adding its shifted bit.
    navPrevisao->setVisibleEditBtn((1 << ebPrior) | (1 << ebNext) | (1 << ebInsert) | (1 << ebDelete) | (1 << ebUndo) |
                                   (1 << ebExit) | (1 << ebHelp));
    navPrevisao->setVisibleInsertBtn((1 << ibPost) | (1 << ibCancel) | (1 << ibHelp));
    navPrevisao->setConfirmDelete(true);
    navPrevisao->setLookupIndex(QStringLiteral("PRMNOMEESTACAO"));
    navPrevisao->setLookupDisplay(QStringLiteral("PRMNOMEESTACAO"));

    auto* janela = new QVBoxLayout(this);
    janela->addLayout(topo);
    janela->addWidget(bokPrevisao, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnPrevisao);
    botoes->addStretch();
    janela->addLayout(botoes);
    janela->addWidget(navPrevisao);
}

QWidget* TfrmPrevisaoMare::buildParametersPage()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tabParametros"));
    auto leitura = [p](const char* nome) {
        auto* e = new QLineEdit(p);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        return e;
    };
    // These date edits get the dataset and a field name instead of a data source. They are
    // therefore refreshed by hand, with carrega in estacaoMudou, and written by hand, with grava
    // in btnPrevisaoClick.
    auto data = [this](QWidget* pai, const char* nome, const char* field, const char* rotulo) {
        auto* e = new TDateTextEdit(pai, &tblPrevisaoMare, QString::fromLatin1(field), txt(rotulo));
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    auto* serie = new QGroupBox(txt("Série Temporal de Valores"), p);
    txtDataInicialAlt = data(serie, "txtDataInicialAlt", "PRMDATAINICIALALTMARE", "Data Inicial");
    txtDataFinalAlt = data(serie, "txtDataFinalAlt", "PRMDATAFINALALTMARE", "Data Final");
    // No field stands behind the two mean dates; mostraCamposCalculados computes their text from
    // the current parameters, which is why the edits are read-only.
    txtDataMediaAlt = leitura("txtDataMediaAlt");
    txtIntervaloAlt = campo(serie, srcPrevisaoMare, "txtIntervaloAlt", "PRMINTERVALOALTMARE", 10);
    chkAjustaIntervalo =
        new QCheckBox(txt("Ajusta o intervalo de tempo para gerar número inteiro de amostras por hora"), serie);
    chkAjustaIntervalo->setObjectName(QStringLiteral("chkAjustaIntervalo"));
    auto* fs = new QFormLayout(serie);
    fs->addRow(txt("Data Inicial"), txtDataInicialAlt);
    fs->addRow(txt("Data Final"), txtDataFinalAlt);
    fs->addRow(txt("Data Média"), txtDataMediaAlt);
    fs->addRow(txt("Intervalo (minutos)"), txtIntervaloAlt);
    fs->addRow(chkAjustaIntervalo);

    auto* extremos = new QGroupBox(txt("Série de Máximos && Mínimos"), p);
    txtDataInicialExt = data(extremos, "txtDataInicialExt", "PRMDATAINICIALEXTREMOS", "Data Inicial");
    txtDataFinalExt = data(extremos, "txtDataFinalExt", "PRMDATAFINALEXTREMOS", "Data Final");
    txtDataMediaExt = leitura("txtDataMediaExt");
    txtIntervaloExt = campo(extremos, srcPrevisaoMare, "txtIntervaloExt", "PRMINTERVALOEXTREMOS", 10);
    auto* fe = new QFormLayout(extremos);
    fe->addRow(txt("Data Inicial"), txtDataInicialExt);
    fe->addRow(txt("Data Final"), txtDataFinalExt);
    fe->addRow(txt("Data Média"), txtDataMediaExt);
    fe->addRow(txt("Intervalo (minutos)"), txtIntervaloExt);

    txtNivelMedio = campo(p, srcPrevisaoMare, "txtNivelMedio", "PRMNIVELMEDIO", 10);
    txtNivelMedio->setNegativeAccepted(true);
    auto* grupos = new QHBoxLayout;
    grupos->addWidget(serie, 1);
    grupos->addWidget(extremos, 1);
    auto* nivel = new QHBoxLayout;
    nivel->addWidget(new QLabel(txt("Nível Médio (m)"), p));
    nivel->addWidget(txtNivelMedio);
    nivel->addStretch();
    auto* v = new QVBoxLayout(p);
    v->addLayout(grupos);
    v->addLayout(nivel);
    v->addStretch();
    return p;
}

QWidget* TfrmPrevisaoMare::buildConstantsPage()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tabConstantes"));
    // The column stores the constituent's number but shows and offers its name, looked up in
    // sqlNomeConstante. That dataset has to be open while the grid is in use; formCorvaneShow
    // opens it.
    TGridColumn numero = coluna("NCMNUMERO", txt("Constante"), 10);
    numero.LookupDataSet = &sqlNomeConstante;
    numero.KeyFieldName = QStringLiteral("NCMNUMERO");
    numero.ListFieldNames = QStringLiteral("NCMNOME");
    grdConstantesdaPrevisao = new TGridZv(p);
    grdConstantesdaPrevisao->setObjectName(QStringLiteral("grdConstantesdaPrevisao"));
    grdConstantesdaPrevisao->setDataSource(srcConstantesPrevisao);
    grdConstantesdaPrevisao->setColumns(
        {numero, coluna("FREQUENCIA", txt("Frequência (1/h)"), 14, false), coluna("PERIODO", txt("Periodo (s)"), 16),
         coluna("CDAAMPLITUDE", txt("Amplitude (m)"), 12),
         coluna("CDAFASE", tipoFase() == 1 ? txt("Fase (grau)") : txt("Fase (rad)"), 12)});
    grdConstantesdaPrevisao->setPostWhenComplete(true);
    grdConstantesdaPrevisao->setItemDelegate(
        new TDelegadoConstantes(grdConstantesdaPrevisao, grdConstantesdaPrevisao, &frequencias_));
    btnInsereConstante = botao(p, "btnInsereConstante", txt("Insere"), txt("Insere uma nova constante "));
    btnRemoveConstante = botao(p, "btnRemoveConstante", txt("Remove"), txt("Remove a constante selecionada"));
    grdConstantesdaPrevisao->addOwnButton(btnInsereConstante);
    grdConstantesdaPrevisao->addOwnButton(btnRemoveConstante);
    btnveCurvaMare = botao(p, "btnveCurvaMare", txt("Tabela..."), txt("Mostra a curva de maré"));
    btnCurvaMare = botao(p, "btnCurvaMare", txt("Gráfico..."), txt("Calcula a curva de maré"));
    connect(btnInsereConstante, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnInsereConstanteClick(); }));
    connect(btnRemoveConstante, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnRemoveConstanteClick(); }));
    connect(btnveCurvaMare, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnveCurvaMareClick(); }));
    connect(btnCurvaMare, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnCurvaMareClick(); }));

    auto* mmet = new QGroupBox(txt("Maré Meteorológica"), p);
    txtPeriodoMMet = campo(mmet, srcPrevisaoMare, "txtPeriodoMMet", "PRMPERIODOMMET", 10);
    txtAmplitudeMMet = campo(mmet, srcPrevisaoMare, "txtAmplitudeMMet", "PRMAMPLITUDEMMET", 10);
    txtFaseMMet = campo(mmet, srcPrevisaoMare, "txtFaseMMet", "PRMFASEMMET", 10);
    txtFatorMMet = campo(mmet, srcPrevisaoMare, "txtFatorMMet", "PRMFATORAMPLIFICACAOMMET", 10);
    txtFaseMMet->setNegativeAccepted(true);
    auto* fm = new QFormLayout(mmet);
    fm->addRow(txt("Período (s)"), txtPeriodoMMet);
    fm->addRow(txt("Amplitude (m)"), txtAmplitudeMMet);
    // Left without text here, because the caption depends on the project's phase unit;
    // formCorvaneShow sets it at each showing together with the phase column of the grid.
    lblFaseMMet = new QLabel(mmet);
    fm->addRow(lblFaseMMet, txtFaseMMet);
    fm->addRow(txt("Mult. de defasagem"), txtFatorMMet);

    auto* lado = new QVBoxLayout;
    lado->addWidget(btnInsereConstante);
    lado->addWidget(btnRemoveConstante);
    lado->addSpacing(12);
    lado->addWidget(btnveCurvaMare);
    lado->addWidget(btnCurvaMare);
    lado->addSpacing(12);
    lado->addWidget(mmet);
    lado->addStretch();
    auto* h = new QHBoxLayout(p);
    h->addWidget(grdConstantesdaPrevisao, 1);
    h->addLayout(lado);
    return p;
}

QWidget* TfrmPrevisaoMare::buildResultsPage()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tabResultados"));
    auto grade = [p](const char* nome) {
        auto* g = new QTableView(p);
        g->setObjectName(QString::fromLatin1(nome));
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->horizontalHeader()->setStretchLastSection(true);
        // Wide enough for "dd/mm/yyyy hh:nn" in every column.
        g->horizontalHeader()->setDefaultSectionSize(
            g->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00")) + 24);
        g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
        return g;
    };
    auto* alturas = new QGroupBox(txt("Série Temporal de Valores"), p);
    // The two result tables get their models in formCorvaneShow and lose them in formCorvaneClose;
    // between showings they are empty views.
    grdAlturaMare = grade("grdAlturaMare");
    grdAlturaMare->setParent(alturas);
    btnCurvaMarePrevisao = botao(alturas, "btnCurvaMarePrevisao", txt("Gráfico..."), txt("Curva de Maré "));
    auto* va = new QVBoxLayout(alturas);
    va->addWidget(grdAlturaMare, 1);
    va->addWidget(btnCurvaMarePrevisao, 0, Qt::AlignLeft);
    auto* extremos = new QGroupBox(txt("Série de Máximos && Mínimos"), p);
    grdExtremoMare = grade("grdExtremoMare");
    grdExtremoMare->setParent(extremos);
    btnCurvaExtremosMare = botao(extremos, "btnCurvaExtremosMare", txt("Gráfico..."), txt("Curva de Maré "));
    auto* ve = new QVBoxLayout(extremos);
    ve->addWidget(grdExtremoMare, 1);
    ve->addWidget(btnCurvaExtremosMare, 0, Qt::AlignLeft);
    connect(btnCurvaMarePrevisao, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnCurvaMarePrevisaoClick(); }));
    connect(btnCurvaExtremosMare, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnCurvaExtremosMareClick(); }));
    auto* h = new QHBoxLayout(p);
    h->addWidget(alturas, 1);
    h->addWidget(extremos, 1);
    return p;
}

// Builds the one dialog that both curve buttons share. The table button hides the file row and the
// graph button shows it, and the type of calculation switches the other rows, so all the controls
// exist from the start and are shown or hidden later.
void TfrmPrevisaoMare::buildCurveDialog()
{
    dlgCurvaMare = new TDialogZv(this);
    dlgCurvaMare->setObjectName(QStringLiteral("dlgCurvaMare"));
    dlgCurvaMare->setCaption(txt("Desenha Curva de Maré"));
    dlgCurvaMare->hide();
    QWidget* d = dlgCurvaMare;
    rgrTipodecalculo = new TRadioGroupZv(d);
    rgrTipodecalculo->setObjectName(QStringLiteral("rgrTipodecalculo"));
    rgrTipodecalculo->setTitle(txt("Tipo de Cálculo"));
    rgrTipodecalculo->setItems({txt("Maré genérica"), txt("Maré datada")});
    rgrTipodecalculo->setColumns(2);
    rgrTipodecalculo->setItemIndex(0);
    lblDataInicialCurva = new QLabel(txt("Data Inicial"), d);
    txtDataInicialCurva = new TEditZv(d);
    txtDataInicialCurva->setObjectName(QStringLiteral("txtDataInicialCurva"));
    chkUtilizaMareMet = new TCheckBoxZv(d);
    chkUtilizaMareMet->setObjectName(QStringLiteral("chkUtilizaMareMet"));
    chkUtilizaMareMet->setText(txt("Utiliza Maré Meteorológica"));
    auto numero = [d](const char* nome, const QString& valor) {
        auto* e = new TEditZv(d);
        e->setObjectName(QString::fromLatin1(nome));
        e->setText(valor);
        return e;
    };
    txtTempoInicial = numero("txtTempoInicial", QStringLiteral("0"));
    // The defaults span 172800 s, which is 48 hours, in steps of 1800 s, or half an hour: 96
    // steps.
    txtTempoFinal = numero("txtTempoFinal", QStringLiteral("172800"));
    txtIncremento = numero("txtIncremento", QStringLiteral("1800"));
    auto eixo = [d](const char* nome, const QStringList& itens) {
        auto* r = new TRadioGroupZv(d);
        r->setObjectName(QString::fromLatin1(nome));
        r->setTitle(txt("Tempo no Eixo do Gráfico"));
        r->setItems(itens);
        r->setColumns(static_cast<int>(itens.size()));
        r->setItemIndex(0);
        return r;
    };
    // The position of an item is its meaning: 0 seconds, 1 hours, 2 date and hour. pedidoCurva
    // copies the index and btnCurvaMareClick picks the axis title from it, so the two groups must
    // keep the same order.
    rgrEixoGenerico = eixo("rgrEixoGenerico", {txt("Segundos"), txt("Horas")});
    rgrEixoDatado = eixo("rgrEixoDatado", {txt("Segundos"), txt("Horas"), txt("Data e Hora")});
    lblArquivoCurva = new QLabel(txt("Arquivo"), d);
    txtArquivoCurva = new TEditZv(d);
    txtArquivoCurva->setObjectName(QStringLiteral("txtArquivoCurva"));
    btnAbreArquivoPerfil = botao(d, "btnAbreArquivoPerfil", QStringLiteral("..."));
    btnAbreArquivoPerfil->setMaximumWidth(
        btnAbreArquivoPerfil->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 24);
    txtArquivoCurva->setMinimumWidth(txtArquivoCurva->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 30);
    btnCalculaCurvaMare = botao(d, "btnCalculaCurvaMare", txt("OK"), txt("Aceita"));
    btnCancelaCurvaMare = botao(d, "btnCancelaCurvaMare", txt("Cancelar"));

    auto* g = new QGridLayout(d);
    g->addWidget(rgrTipodecalculo, 0, 0, 1, 3);
    g->addWidget(lblDataInicialCurva, 1, 0);
    g->addWidget(txtDataInicialCurva, 1, 1, 1, 2);
    g->addWidget(chkUtilizaMareMet, 2, 0, 1, 3);
    g->addWidget(new QLabel(txt("Tempo Inicial (s)"), d), 3, 0);
    g->addWidget(txtTempoInicial, 3, 1, 1, 2);
    g->addWidget(new QLabel(txt("Tempo Final (s)"), d), 4, 0);
    g->addWidget(txtTempoFinal, 4, 1, 1, 2);
    g->addWidget(new QLabel(txt("Incremento (s)"), d), 5, 0);
    g->addWidget(txtIncremento, 5, 1, 1, 2);
    g->addWidget(rgrEixoGenerico, 6, 0, 1, 3);
    g->addWidget(rgrEixoDatado, 7, 0, 1, 3);
    g->addWidget(lblArquivoCurva, 8, 0);
    g->addWidget(txtArquivoCurva, 8, 1);
    g->addWidget(btnAbreArquivoPerfil, 8, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnCalculaCurvaMare);
    botoes->addWidget(btnCancelaCurvaMare);
    g->addLayout(botoes, 9, 0, 1, 3);
    g->setColumnStretch(1, 1);

    connect(rgrTipodecalculo, &TRadioGroupZv::itemIndexChanged, this, [this](int) { rgrTipodecalculoClick(); });
    connect(btnAbreArquivoPerfil, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnAbreArquivoPerfilClick(); }));
    // The dialog closes with mrOk just when the check returns true. On false, or when the check
    // throws, Close isn't reached and the user can correct the input.
    connect(btnCalculaCurvaMare, &QPushButton::clicked, this, corvane::guarded(this, [this] {
                if (btnCalculaCurvaMareClick())
                    dlgCurvaMare->Close(mrOk);
            }));
    connect(btnCancelaCurvaMare, &QPushButton::clicked, this, [this] { dlgCurvaMare->Close(mrCancel); });
    // Brings the visible rows in line with the selected type each time the dialog opens, since
    // itemIndexChanged reports changes and not the initial state.
    dlgCurvaMare->OnExecute = [this](TFormZv*) { rgrTipodecalculoClick(); };
}

// ---- data

void TfrmPrevisaoMare::bindDataSets()
{
    tblPrevisaoMare.AfterOpen = [](corvane::SqlDataset& ds) {
        for (const char* f : {"PRMLATITUDE", "PRMLONGITUDE", "PRMINTERVALOALTMARE", "PRMINTERVALOEXTREMOS"})
            ds.FieldByName(QString::fromLatin1(f)).setDisplayFormat(QStringLiteral("#0.0000"));
    };
    // Defaults of a new station: it belongs to the active study, which is also what the filter in
    // formCorvaneShow selects by, has no interval adjustment, a mean level of 0 and one height
    // every 30 minutes.
    tblPrevisaoMare.OnNewRecord = [](corvane::SqlDataset& ds) {
        ds.FieldByName(QStringLiteral("ESTID")).setValue(dmKqz ? dmKqz->EstudoID() : 0);
        ds.FieldByName(QStringLiteral("PRMAJUSTEINTERVALOALTMARE")).setValue(QStringLiteral("0"));
        ds.FieldByName(QStringLiteral("PRMNIVELMEDIO")).setValue(0.0);
        ds.FieldByName(QStringLiteral("PRMINTERVALOALTMARE")).setValue(30.0);
    };
    // AfterPost can't tell a new station from an edited one, so the insertion is noted here and
    // registraEstacao consumes the note.
    tblPrevisaoMare.AfterInsert = [this](corvane::SqlDataset&) { Inserindo = true; };
    tblPrevisaoMare.AfterPost = [this](corvane::SqlDataset&) { registraEstacao(); };
    tblPrevisaoMare.AddDataLink([this](corvane::DataEvent e, int) { estacaoMudou(e); });

    // Ties the :PRMID parameter of the constants query to the current station, so moving to
    // another station brings up that station's constants.
    sqlconstantesPrevisao.setMasterDataSet(&tblPrevisaoMare);
    sqlconstantesPrevisao.AfterOpen = [](corvane::SqlDataset& ds) {
        for (const char* f : {"CDAAMPLITUDE", "CDAFASE"})
            ds.FieldByName(QString::fromLatin1(f)).setDisplayFormat(QStringLiteral("#0.000000"));
    };
    // Every new constant, typed or pasted, belongs to the station shown.
    sqlconstantesPrevisao.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(QStringLiteral("PRMID")).setValue(tblPrevisaoMare.FieldByName(QStringLiteral("PRMID")).Value());
    };
    sqlconstantesPrevisao.BeforePost = [this](corvane::SqlDataset&) { constanteBeforePost(); };
    // Remembers the constituent before the row is edited; constanteBeforePost needs it to tell an
    // unchanged number from a new duplicate.
    sqlconstantesPrevisao.BeforeEdit = [this](corvane::SqlDataset& ds) {
        numeroAntes_ = valorOuNulo(ds.FieldByName(QStringLiteral("NCMNUMERO")));
    };
    // The check box isn't bound to its field, so this handler does the binding's work: it ignores
    // changes that come from loading a record, puts the dataset into edit mode if needed and
    // stores "1" or "0".
    connect(chkAjustaIntervalo, &QCheckBox::toggled, this, [this](bool marcado) {
        corvane::guarded(this, [this, marcado] {
            if (carregando_)
                return;
            // With no station there is nowhere to store the choice. Calling estacaoMudou reloads
            // the box from the record, which clears the mark just made.
            if (!tblPrevisaoMare.Active() || (tblPrevisaoMare.IsEmpty() && !corvane::isEditing(tblPrevisaoMare))) {
                estacaoMudou(corvane::DataEvent::RowUpdated);
                return;
            }
            if (!corvane::isEditing(tblPrevisaoMare))
                tblPrevisaoMare.Edit();
            tblPrevisaoMare.FieldByName(QStringLiteral("PRMAJUSTEINTERVALOALTMARE"))
                .setValue(marcado ? QStringLiteral("1") : QStringLiteral("0"));
        })();
    });
    sqlconstantesPrevisao.AddDataLink([this](corvane::DataEvent e, int) {
        // The Closed event is left out, so closing the constants doesn't touch the series. The
        // null tests are needed because events can arrive before the first showing or after a
        // close, when there are no series sources.
        if (tblPrevisaoMare.Active() && e != corvane::DataEvent::Closed) {
            // A changed constant or a move to another one: both series stale.
            if (srcAlturaMare)
                srcAlturaMare->setDataMustChange(true);
            if (srcExtremoMare)
                srcExtremoMare->setDataMustChange(true);
        }
        niveis();
    });

    connect(grdConstantesdaPrevisao, &QAbstractItemView::pressed, this, [this] { colagem.TotalFase = 0; });
    // Runs on each row before it is pasted. The grid's Tag is copied into colagem and back again,
    // so whatever PreparaFaseColada keeps there passes from one row to the next; a press on the
    // grid resets TotalFase beforehand. The record count and phase unit go along, with a callback
    // for its yes/no question.
    grdConstantesdaPrevisao->OnBeforeSetPasteData = [this](TGridZv* g, QStringList& valores) {
        colagem.Tag = g->Tag();
        PreparaFaseColada(valores, colagem, sqlconstantesPrevisao.RecordCount(), tipoFase(),
                          [this](const QString& t) { return MessageDlg(t, mtConfirmation, mbYes | mbNo) == mrYes; });
        g->setTag(colagem.Tag);
        // The period is calculated from the constituent.
        if (valores.size() > 1)
            valores[1].clear();
    };
    grdConstantesdaPrevisao->OnPasteError = [this](TGridZv*, int falhas) {
        MessageDlg(Format(txt("Não foram inseridas %d linhas na importação. Veja a lista de constantes harmonicas "
                              "disponíveis, no item maré da tela de abertura do Corvane."),
                          {falhas}),
                   mtError, mbOK);
    };
}

// Prepares a showing from scratch: new result objects, the frequency map, then the datasets, and
// last the controls that depend on them. The station is opened before its constants because the
// constants query takes its parameter from it.
void TfrmPrevisaoMare::formCorvaneShow()
{
    bokPrevisao->setCurrentWidget(tabParametros);
    delete srcAlturaMare;
    delete srcExtremoMare;
    delete dadoPrev;
    dadoPrev = new TMare;
    // The sources receive the address of the dadoPrev pointer, not the object, so they see
    // whichever TMare it currently points to. Type 0 presents the heights and type 1 the extremes
    // of the same object.
    srcAlturaMare = new TUserDataSource(&dadoPrev, this);
    srcAlturaMare->setShowType(0);
    srcAlturaMare->setCaptions(txt("Data"), txt("Valor (m)"));
    srcExtremoMare = new TUserDataSource(&dadoPrev, this);
    srcExtremoMare->setShowType(1);
    srcExtremoMare->setCaptions(txt("Data"), txt("Max & Min (m)"));
    grdAlturaMare->setModel(srcAlturaMare);
    grdAlturaMare->setItemDelegate(new TDelegadoSerie(grdAlturaMare, false));
    grdExtremoMare->setModel(srcExtremoMare);
    grdExtremoMare->setItemDelegate(new TDelegadoSerie(grdExtremoMare, true));

    sqlNomeConstante.Open();
    sqlNomeConstanteCalculo.Open();
    // Rebuilt at each showing, so a frequency changed in the database is picked up. The key is the
    // constituent's number, which TDelegadoConstantes looks up while painting.
    frequencias_.clear();
    for (sqlNomeConstanteCalculo.First(); !sqlNomeConstanteCalculo.Eof(); sqlNomeConstanteCalculo.Next())
        frequencias_[sqlNomeConstanteCalculo.FieldByName(QStringLiteral("NCMNUMERO")).AsInteger()] =
            sqlNomeConstanteCalculo.FieldByName(QStringLiteral("NCMFREQUENCIA")).AsFloat();

    tblPrevisaoMare.setFilter(QStringLiteral("ESTID = ") + QString::number(dmKqz ? dmKqz->EstudoID() : 0));
    tblPrevisaoMare.setFiltered(true);
    tblPrevisaoMare.Open();
    sqlconstantesPrevisao.Open();
    // Sizes the result arrays for the station shown. The counts come from the same parameters the
    // calculation gets later; without a station the default parameters are used.
    const TParametrosPrevisao p = parametros();
    dadoPrev->setDim(ContagemArredondada(NumObsAlturaMare(p)), ContagemArredondada(NumObsExtremoMare(p)));
    // The phase captions follow the project's phase unit.
    const QString fase = tipoFase() == 1 ? txt("Fase (grau)") : txt("Fase (rad)");
    // This is a copy of the columns, so the new caption takes effect when the list is handed back
    // with setColumns.
    std::vector<TGridColumn> colunas = grdConstantesdaPrevisao->Columns();
    for (TGridColumn& c : colunas)
        if (c.FieldName == QLatin1String("CDAFASE"))
            c.Caption = fase;
    grdConstantesdaPrevisao->setColumns(colunas);
    lblFaseMMet->setText(fase);
    // Opened counts as a change of record, so both series start out stale and the dates, check box
    // and access levels are loaded once, now that the series sources exist.
    estacaoMudou(corvane::DataEvent::Opened);
}

void TfrmPrevisaoMare::closeEvent(QCloseEvent* e)
{
    // What was typed (the station and the row of its constants) is stored,
    // or the window stays with it.
    if (!postWindowInput(this, {&tblPrevisaoMare})) {
        e->ignore();
        return;
    }
    TformCorvane::closeEvent(e);
}

// Ends a showing: stores or drops pending edits, closes the datasets and frees the results. It
// also runs from the destructor, so each step has to cope with having been done already.
void TfrmPrevisaoMare::formCorvaneClose()
{
    if (tblPrevisaoMare.Active()) {
        try {
            corvane::postPendingEdit(sqlconstantesPrevisao);
            corvane::postPendingEdit(tblPrevisaoMare);
        } catch (const std::exception&) {
            if (corvane::isEditing(sqlconstantesPrevisao))
                sqlconstantesPrevisao.Cancel();
            if (corvane::isEditing(tblPrevisaoMare))
                tblPrevisaoMare.Cancel();
        }
    }
    // The constants close before the station they depend on, so they don't follow its closing with
    // a new query.
    sqlconstantesPrevisao.Close();
    tblPrevisaoMare.Close();
    sqlNomeConstante.Close();
    sqlNomeConstanteCalculo.Close();
    // The views let go of the models before these are deleted, and the models go before the TMare
    // they read. The pointers are then cleared, since marcaObsoleta, the constants' data link and
    // a second close test or delete them again.
    if (grdAlturaMare)
        grdAlturaMare->setModel(nullptr);
    if (grdExtremoMare)
        grdExtremoMare->setModel(nullptr);
    delete srcAlturaMare;
    delete srcExtremoMare;
    srcAlturaMare = srcExtremoMare = nullptr;
    delete dadoPrev;
    dadoPrev = nullptr;
}

// Takes the parameters from the current record, including edits not yet posted. A null number
// becomes an empty optional and a null date an invalid QDate, so the checks can tell "not filled
// in" from 0; the mean level is the exception and counts as 0.
TParametrosPrevisao TfrmPrevisaoMare::parametros() const
{
    TParametrosPrevisao p;
    // The first station being typed into an empty table may still count as empty, hence the test
    // of the insert state. Without a record the default parameters are returned.
    if (!tblPrevisaoMare.Active() || (tblPrevisaoMare.IsEmpty() && tblPrevisaoMare.State() != dsInsert))
        return p;
    auto numero = [this](const char* f) -> std::optional<double> {
        const TField& c = tblPrevisaoMare.FieldByName(QString::fromLatin1(f));
        return c.IsNull() ? std::nullopt : std::optional<double>(c.AsFloat());
    };
    auto data = [this](const char* f) {
        const TField& c = tblPrevisaoMare.FieldByName(QString::fromLatin1(f));
        return c.IsNull() ? QDate() : c.AsDateTime().date();
    };
    p.latitude = numero("PRMLATITUDE");
    p.longitude = numero("PRMLONGITUDE");
    p.dataInicialAlt = data("PRMDATAINICIALALTMARE");
    p.dataFinalAlt = data("PRMDATAFINALALTMARE");
    p.ajustaIntervalo =
        tblPrevisaoMare.FieldByName(QStringLiteral("PRMAJUSTEINTERVALOALTMARE")).AsString() == QLatin1String("1");
    p.intervaloAlt = numero("PRMINTERVALOALTMARE");
    p.dataInicialExt = data("PRMDATAINICIALEXTREMOS");
    p.dataFinalExt = data("PRMDATAFINALEXTREMOS");
    p.intervaloExt = numero("PRMINTERVALOEXTREMOS");
    p.nivelMedio = numero("PRMNIVELMEDIO").value_or(0);
    return p;
}

// Flags a series as out of date and, if its table is showing it, tells the view. Does nothing
// between a close and the next showing, when the source is null.
void TfrmPrevisaoMare::marcaObsoleta(TUserDataSource* src, QTableView* grade)
{
    if (!src)
        return;
    src->setDataMustChange(true);
    if (grade->model() == src)
        src->DataChanged();
}

// Handles events of the station dataset and is also called directly to resynchronise the window. A
// change of record makes both series stale; otherwise the watched fields decide. Changing just
// PRMDATAFINALEXTREMOS, for example, marks the extremes and leaves the heights alone. The controls
// that aren't bound to the record are reloaded in either case.
void TfrmPrevisaoMare::estacaoMudou(corvane::DataEvent e)
{
    using corvane::DataEvent;
    const bool registro =
        e == DataEvent::Opened || e == DataEvent::Scrolled || e == DataEvent::Closed || e == DataEvent::RowRemoved;
    // The watched fields that differ from their values at the last look.
    const bool comRegistro =
        tblPrevisaoMare.Active() && !(tblPrevisaoMare.IsEmpty() && !corvane::isEditing(tblPrevisaoMare));
    // Compares and remembers in one step: a second call for the same field reports no change. A
    // field not seen before counts as changed.
    auto mudou = [this, comRegistro](const char* f) {
        const QString nome = QString::fromLatin1(f);
        const QVariant v = comRegistro ? valorOuNulo(tblPrevisaoMare.FieldByName(nome)) : QVariant();
        const auto it = observados_.find(nome);
        const bool diferente = it == observados_.end() || it->second != v;
        observados_[nome] = v;
        return diferente;
    };
    // The changed names are collected once for both lists, because mudou reports a change a single
    // time; asked separately, the second list would miss a change of the latitude. The fields are
    // looked at even when the record changed, so the remembered values belong to the new record.
    std::set<QString> mudados;
    for (const auto* lista : {&kCamposAlturas, &kCamposExtremos})
        for (const char* f : *lista)
            if (!mudados.count(QString::fromLatin1(f)) && mudou(f))
                mudados.insert(QString::fromLatin1(f));
    auto algum = [&mudados](const auto& lista) {
        return std::any_of(std::begin(lista), std::end(lista),
                           [&mudados](const char* f) { return mudados.count(QString::fromLatin1(f)) > 0; });
    };
    const bool alturas = registro || algum(kCamposAlturas);
    const bool extremos = registro || algum(kCamposExtremos);
    if (alturas)
        marcaObsoleta(srcAlturaMare, grdAlturaMare);
    if (extremos)
        marcaObsoleta(srcExtremoMare, grdExtremoMare);
    for (TDateTextEdit* d : {txtDataInicialAlt, txtDataFinalAlt, txtDataInicialExt, txtDataFinalExt})
        d->carrega();
    // setChecked emits toggled when the state changes. The flag keeps the handler from taking that
    // for a click and putting the record into edit mode.
    carregando_ = true;
    chkAjustaIntervalo->setChecked(
        tblPrevisaoMare.Active() && !tblPrevisaoMare.IsEmpty() &&
        tblPrevisaoMare.FieldByName(QStringLiteral("PRMAJUSTEINTERVALOALTMARE")).AsString() == QLatin1String("1"));
    carregando_ = false;
    mostraCamposCalculados();
    niveis();
}

void TfrmPrevisaoMare::mostraCamposCalculados()
{
    const TParametrosPrevisao p = parametros();
    // A mean can fall inside a day; floor cuts a day count of 2.5 down to 2, and just the date is
    // shown. Without a mean the edit is cleared.
    auto data = [](const std::optional<double>& d) {
        return d ? TextoDataPrograma(corvane::dateTimeFromDays(std::floor(*d)), false) : QString();
    };
    txtDataMediaAlt->setText(data(DataMediaAlturaMare(p)));
    txtDataMediaExt->setText(data(DataMediaExtremoMare(p)));
}

// Sets what the user may do now. A station still being inserted counts as no station, so
// predicting, inserting and pasting constants wait until it has been posted; removing needs at
// least one constant.
void TfrmPrevisaoMare::niveis()
{
    const bool semEstacao =
        !tblPrevisaoMare.Active() || tblPrevisaoMare.State() == dsInsert || tblPrevisaoMare.IsEmpty();
    const TAccessLevel nivel = semEstacao ? alDenied : alFull;
    btnPrevisao->S()->setInterfaceLevel(nivel);
    btnInsereConstante->S()->setInterfaceLevel(nivel);
    grdConstantesdaPrevisao->setAllowPaste(!semEstacao);
    const bool semConstantes = !sqlconstantesPrevisao.Active() || sqlconstantesPrevisao.IsEmpty();
    btnRemoveConstante->S()->setInterfaceLevel(semConstantes ? alDenied : alFull);
}

// Runs after each post of the station, but goes on just when AfterInsert has set Inserindo, so
// saving an ordinary edit doesn't offer the station for registration again.
void TfrmPrevisaoMare::registraEstacao()
{
    if (!Inserindo)
        return;
    // Clears the flag on the way out, even when the registration throws; otherwise the next post
    // would try to register the station again.
    struct Limpa {
        bool& b;
        ~Limpa() { b = false; }
    } limpa{Inserindo};
    TEstacaoRegistro e;
    e.estid = dmKqz ? dmKqz->EstudoID() : 0;
    e.nome = tblPrevisaoMare.FieldByName(QStringLiteral("PRMNOMEESTACAO")).AsString();
    e.latitude = tblPrevisaoMare.FieldByName(QStringLiteral("PRMLATITUDE")).AsFloat();
    e.longitude = tblPrevisaoMare.FieldByName(QStringLiteral("PRMLONGITUDE")).AsFloat();
    RegistraEstacaoAnalise(e,
                           [this](const QString& t) { return MessageDlg(t, mtConfirmation, mbYes | mbNo) == mrYes; });
}

// Refuses a constituent the station already has. The count is taken by station and number, so an
// edit that leaves the number alone has to return earlier: with number 5 unchanged, the stored row
// itself would count as 1 and block the post.
void TfrmPrevisaoMare::constanteBeforePost()
{
    const TField& numero = sqlconstantesPrevisao.FieldByName(QStringLiteral("NCMNUMERO"));
    if (numero.IsNull())
        return;
    // An edit that keeps the constituent is no duplicate of itself.
    if (sqlconstantesPrevisao.State() == dsEdit && numeroAntes_.isValid() && numeroAntes_.toInt() == numero.AsInteger())
        return;
    const int prmid = sqlconstantesPrevisao.FieldByName(QStringLiteral("PRMID")).AsInteger();
    if (ContaConstanteDaEstacao(prmid, numero.AsInteger()) > 0) {
        MessageDlg(Format(txt("Esta constante já foi cadastrada %d."), {numero.AsInteger()}), mtError, mbOK);
        // Stops the post. The message has already been shown, so the silent exception is used.
        throw corvane::EAbort();
    }
}

// ---- the prediction

QWidget* TfrmPrevisaoMare::controle(TCampoPrevisao campo) const
{
    switch (campo) {
    case TCampoPrevisao::Latitude:
        return txtLatitude;
    case TCampoPrevisao::Longitude:
        return txtLongitude;
    case TCampoPrevisao::NomeEstacao:
        return txtNome;
    case TCampoPrevisao::DataInicialAlt:
        return txtDataInicialAlt;
    case TCampoPrevisao::DataFinalAlt:
        return txtDataFinalAlt;
    case TCampoPrevisao::IntervaloAlt:
        return txtIntervaloAlt;
    case TCampoPrevisao::DataInicialExt:
        return txtDataInicialExt;
    case TCampoPrevisao::IntervaloExt:
        return txtIntervaloExt;
    }
    return nullptr;
}

void TfrmPrevisaoMare::focaliza(QWidget* c)
{
    // The page comes first, since a control on a hidden tab can't take the focus visibly. Name,
    // longitude and latitude stand above the tabs and are reachable either way.
    bokPrevisao->setCurrentWidget(tabParametros);
    if (c && c->isEnabled())
        c->setFocus();
}

void TfrmPrevisaoMare::btnPrevisaoClick()
{
    // Text still in the edits has to reach the database before the calculation: first the dates,
    // which write themselves, then the bound edits through UpdateRecord, then the posts. The
    // station is posted before its constants, which refer to it by PRMID.
    for (TDateTextEdit* d : {txtDataInicialAlt, txtDataFinalAlt, txtDataInicialExt, txtDataFinalExt})
        if (d->isModified())
            d->grava();
    srcPrevisaoMare->UpdateRecord();
    corvane::postPendingEdit(tblPrevisaoMare);
    corvane::postPendingEdit(sqlconstantesPrevisao);
    const TParametrosPrevisao p = parametros();
    const bool temConstantes = sqlconstantesPrevisao.Active() && !sqlconstantesPrevisao.IsEmpty();
    // The checks run in the order of the list and stop at the first one not passed. A check
    // without a question is an error; one with a question lets the user go on with Yes, while No
    // ends the prediction without a further message.
    for (const TVerificacaoPrevisao& v : VerificacoesPrevisao()) {
        if (!v.falha(p, temConstantes))
            continue;
        focaliza(controle(v.campo));
        if (!v.pergunta)
            throw corvane::ComponentError(v.texto);
        if (MessageDlg(v.texto, mtConfirmation, mbYes | mbNo) != mrYes)
            throw corvane::EAbort();
    }
    HourGlass(true);
    // Restores the cursor on each way out, including the exceptions below.
    struct Ampulheta {
        TfrmPrevisaoMare* f;
        ~Ampulheta() { f->HourGlass(false); }
    } ampulheta{this};
    const TDadosMare conjunto;
    const int prmid = tblPrevisaoMare.FieldByName(QStringLiteral("PRMID")).AsInteger();
    // The constants are read by the station's id and not from the grid's dataset, which is why the
    // pending row was posted above. Constituents left out are named to the user, and the
    // prediction goes on with the rest.
    const TConstantesPrevisao k = LeConstantesPrevisao(prmid, p.nivelMedio, tipoFase(), perguntaSobre(this));
    if (!k.descartadas.isEmpty())
        MessageDlg(Format(txt("A(s) constante(s) %s não será(ão) considerada(s)."), {k.descartadas.join(',')}),
                   mtInformation, mbOK);
    // Marked stale before the calculation writes into dadoPrev, so a failure can't leave
    // half-filled results looking current. The marks are taken off once the code is PREVISAO_OK.
    marcaObsoleta(srcAlturaMare, grdAlturaMare);
    marcaObsoleta(srcExtremoMare, grdExtremoMare);
    const int32_t codigo = CalculaPrevisao(conjunto, p, k, *dadoPrev);
    if (codigo != PREVISAO_OK)
        throw corvane::ComponentError(Format(txt("A previsão de maré não pôde ser calculada (código %d)."), {codigo}));
    // The flags are cleared before DataChanged, so the views reread a series that counts as valid.
    // The extremes are announced just when the parameters ask for them.
    srcAlturaMare->setDataMustChange(false);
    srcExtremoMare->setDataMustChange(false);
    if (ComExtremos(p))
        srcExtremoMare->DataChanged();
    srcAlturaMare->DataChanged();
}

void TfrmPrevisaoMare::btnInsereConstanteClick()
{
    // The station has to be stored before a constant is added, because OnNewRecord copies its
    // PRMID into the new row.
    corvane::postPendingEdit(tblPrevisaoMare);
    sqlconstantesPrevisao.Append();
    grdConstantesdaPrevisao->setFocus();
}

void TfrmPrevisaoMare::btnRemoveConstanteClick()
{
    if (sqlconstantesPrevisao.IsEmpty() ||
        MessageDlg(txt("Confirma a remoção da constituinte?"), mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    sqlconstantesPrevisao.Delete();
    niveis();
}

// ---- graphs

void TfrmPrevisaoMare::graficoSerie(TUserDataSource* src, const QString& arquivo)
{
    if (!src || src->GetRecordCount() == 0)
        throw corvane::ComponentError(txt("Faça primeiro a previsão de maré."));
    GraficoSerieMare(this, *src, QDir(DiretorioRascunho()).filePath(arquivo));
}

void TfrmPrevisaoMare::btnCurvaMarePrevisaoClick()
{
    graficoSerie(srcAlturaMare, kArquivoSerieTemporalValores);
}

void TfrmPrevisaoMare::btnCurvaExtremosMareClick()
{
    graficoSerie(srcExtremoMare, kArquivoSerieMaximosMinimos);
}

// ---- the tide curve

void TfrmPrevisaoMare::rgrTipodecalculoClick()
{
    // A dated curve needs a start date and can have date and hour on its axis; a generic one
    // offers the meteorological tide and an axis in seconds or hours. The two axis groups share
    // their place, with one visible at a time.
    const bool datada = rgrTipodecalculo->ItemIndex() == 1;
    lblDataInicialCurva->setVisible(datada);
    txtDataInicialCurva->setVisible(datada);
    chkUtilizaMareMet->setVisible(!datada);
    rgrEixoGenerico->setVisible(!datada);
    rgrEixoDatado->setVisible(datada);
}

// Reads the dialog into a request, with the axis index taken from the group that goes with the
// type. The dialog's controls keep their values after it closes, so this can be called again
// later, as btnCurvaMareClick does.
TPedidoCurva TfrmPrevisaoMare::pedidoCurva() const
{
    TPedidoCurva p;
    p.datada = rgrTipodecalculo->ItemIndex() == 1;
    if (p.datada) {
        p.data = DataProgramaDoTexto(txtDataInicialCurva->text(), false).date();
        if (!p.data.isValid())
            throw corvane::ComponentError(txt("'%1' não é uma data válida").arg(txtDataInicialCurva->text().trimmed()));
    }
    p.t0 = StrToFloat(txtTempoInicial->text());
    p.tf = StrToFloat(txtTempoFinal->text());
    p.dt = StrToFloat(txtIncremento->text());
    p.eixo = p.datada ? rgrEixoDatado->ItemIndex() : rgrEixoGenerico->ItemIndex();
    p.latitude = tblPrevisaoMare.FieldByName(QStringLiteral("PRMLATITUDE")).AsFloat();
    return p;
}

// Checks the dialog before it closes. Wrong input throws with a message; false is for a declined
// overwrite, where the user has already answered and nothing more needs saying.
bool TfrmPrevisaoMare::btnCalculaCurvaMareClick()
{
    if (StrToFloat(txtTempoInicial->text()) > StrToFloat(txtTempoFinal->text()))
        throw corvane::ComponentError(txt("O tempo inicial deve ser menor que o tempo final."));
    // Written as a negated comparison so that a NaN is refused along with 0 and negative steps,
    // with which the curve would not advance to its final time.
    if (!(StrToFloat(txtIncremento->text()) > 0)) {
        txtIncremento->setFocus();
        throw corvane::ComponentError(txt("O incremento deve ser maior que 0."));
    }
    // The file row matters just for the graph. The "mostrado" property, set by the two buttons
    // before the dialog opens, says whether the row is in use, so the table's curve isn't stopped
    // by an empty name or an existing file.
    if (txtArquivoCurva->isVisible() || lblArquivoCurva->property("mostrado").toBool()) {
        const QString nome = txtArquivoCurva->text().trimmed();
        if (nome.isEmpty())
            throw corvane::ComponentError(txt("O nome do arquivo é de preenchimento obrigatório."));
        const QFileInfo info(nome);
        if (info.exists() && MessageDlg(Format(txt("O arquivo %s já existe. Deseja sobrescreve-lo?"), {nome}),
                                        mtConfirmation, mbYes | mbNo) != mrYes)
            return false;
        if (!info.absoluteDir().exists())
            throw corvane::ComponentError(Format(txt("O caminho %s não existe."), {info.absolutePath()}));
    }
    if (rgrTipodecalculo->ItemIndex() == 1 && txtDataInicialCurva->text().trimmed().isEmpty()) {
        txtDataInicialCurva->setFocus();
        throw corvane::ComponentError(txt("A data inicial é de preechimento obrigatório."));
    }
    return true;
}

void TfrmPrevisaoMare::btnAbreArquivoPerfilClick()
{
    const QString nome = QFileDialog::getSaveFileName(this, txt("Arquivo"), txtArquivoCurva->text());
    // A cancelled file dialog returns an empty name, and the earlier one is then kept.
    if (!nome.isEmpty())
        txtArquivoCurva->setText(nome);
}

// Computes the curve from the dialog's values and the station's stored constants and writes it to
// the file, as text for the graph or as a table for the result window. Callers post the pending
// constant first, because the terms are read by PRMID.
void TfrmPrevisaoMare::GeraCurvaMare(const QString& arquivo, bool comoTexto)
{
    const TPedidoCurva pedido = pedidoCurva();
    TMareMeteorologica mmet;
    mmet.periodo = tblPrevisaoMare.FieldByName(QStringLiteral("PRMPERIODOMMET")).AsFloat();
    mmet.amplitude = tblPrevisaoMare.FieldByName(QStringLiteral("PRMAMPLITUDEMMET")).AsFloat();
    mmet.fase = tblPrevisaoMare.FieldByName(QStringLiteral("PRMFASEMMET")).AsFloat();
    const int prmid = tblPrevisaoMare.FieldByName(QStringLiteral("PRMID")).AsInteger();
    const std::vector<TTermoCurva> termos =
        LeConstantesCurva(prmid, pedido.datada, chkUtilizaMareMet->isChecked(), mmet, tipoFase(), perguntaSobre(this),
                          [this](const QString& t) { MessageDlg(t, mtWarning, mbOK); });
    // The tide data set is built for a dated curve alone; a generic curve passes null to
    // CalculaCurva and is spared the loading.
    std::optional<TDadosMare> conjunto;
    if (pedido.datada)
        conjunto.emplace();
    const TCurva curva = CalculaCurva(termos, pedido, conjunto ? &*conjunto : nullptr);
    if (comoTexto)
        GravaCurvaTexto(arquivo, curva, pedido);
    else
        GravaCurvaTabela(arquivo, curva, pedido);
}

void TfrmPrevisaoMare::btnveCurvaMareClick()
{
    // Turns the file checks of btnCalculaCurvaMareClick off: the table goes to a fixed name in the
    // draft folder and replaces the previous one.
    lblArquivoCurva->setProperty("mostrado", false);
    for (QWidget* w : std::initializer_list<QWidget*>{lblArquivoCurva, txtArquivoCurva, btnAbreArquivoPerfil})
        w->hide();
    if (dlgCurvaMare->Execute() != mrOk)
        return;
    corvane::postPendingEdit(sqlconstantesPrevisao);
    const QString tabela = QDir(DiretorioRascunho()).filePath(kArquivoResultado);
    GeraCurvaMare(tabela, false);
    // The harmonic-constant view of the result window, on the file just written.
    TfrmResultado::Instancia()->MostraArquivo(tabela, txt("Curva de Maré "), 11);
}

void TfrmPrevisaoMare::btnCurvaMareClick()
{
    // Grapher is connected before the dialog opens, so a failure to connect shows up before the
    // user has filled anything in.
    TGrapher app;
    app.Connect();
    txtArquivoCurva->setText(QDir(DiretorioRascunho()).filePath(kArquivoCurvaMare));
    lblArquivoCurva->setProperty("mostrado", true);
    for (QWidget* w : std::initializer_list<QWidget*>{lblArquivoCurva, txtArquivoCurva, btnAbreArquivoPerfil})
        w->show();
    if (dlgCurvaMare->Execute() != mrOk)
        return;
    corvane::postPendingEdit(sqlconstantesPrevisao);
    HourGlass(true);
    const QString arquivo = txtArquivoCurva->text().trimmed();
    // An error puts the cursor back before it travels on to the guarded click handler, which has
    // no knowledge of the hourglass.
    try {
        GeraCurvaMare(arquivo, true);
    } catch (...) {
        HourGlass(false);
        throw;
    }
    const TPedidoCurva pedido = pedidoCurva();
    TOpcoesGraficoMare o;
    switch (pedido.eixo) {
    case 0:
        o.tituloX = Format(QStringLiteral("%s (%s)"), {txt("Tempo"), txt("Seg")});
        break;
    case 1:
        o.tituloX = Format(QStringLiteral("%s (%s)"), {txt("Tempo"), txt("Hora")});
        break;
    default:
        o.tituloX = txt("Data");
    }
    // Date labels need a dated curve with axis choice 2. The axis then starts at the serial number
    // of the start date; with seconds or hours minimoX keeps its default.
    o.rotulosData = pedido.datada && pedido.eixo == 2;
    o.formatoMenor = false;
    if (o.rotulosData)
        o.minimoX = SerialData(pedido.data);
    o.recarregaPlanilhas = false;
    DesenhaGraficoMare(app, this, arquivo, o);
}

void registerTidePredictionEntryPoints()
{
    // Makes the window reachable by name, so callers need not include its class. The integer
    // argument of the entry point isn't used.
    corvane::registerEntryPoint(QStringLiteral("TfrmPrevisaoMare::Mostra"), [](int) { TfrmPrevisaoMare::Mostra(); });
}
