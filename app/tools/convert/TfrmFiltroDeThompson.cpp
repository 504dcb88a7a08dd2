/*
 * Imports or edits a time series, runs the Thompson filter on it and shows the filtered series and
 * the filter's response, in grids and in Grapher charts. serie_ and resultado_ hold the working
 * data; dados_ holds datasets that are rewritten from them, so a change to either must be followed
 * by the matching mostra method. The periods to zero work the other way round: they live in their
 * editable dataset and are read from it when needed. A filter run also fills the time lists of the
 * chart dialog and enables the chart buttons. Copies of the data go to a scratch folder when it
 * exists.
 */
#include "TfrmFiltroDeThompson.h"

#include "ArquivosRascunho.h"
#include "DataPrograma.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "EngineBindings.h"
#include "FileDialogs.h"
#include "GraficosThompson.h"
#include "Grapher.h"
#include "GridZv.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "ShellState.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSaveFile>
#include <QVBoxLayout>

using namespace corvane;
using namespace corvane::convert;

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

TBitBtnZv* botao(const char* name, const QString& text, const QString& hint, QWidget* parent)
{
    auto* b = new TBitBtnZv(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

// The fields built with this hold seconds or a count of weights, so negative input is refused at
// entry.
TEditNumKqz* numero(const char* name, int decimals, double value, QWidget* parent)
{
    auto* e = new TEditNumKqz(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setDecimalPlaces(decimals);
    e->setNegativeAccepted(false);
    e->setValue(value);
    return e;
}

// A column made with visivel false is still part of the grid's list, which lets colunasSerie()
// define two time columns and show one.
TGridColumn coluna(const QString& campo, const QString& titulo, bool visivel = true)
{
    TGridColumn c;
    c.FieldName = campo;
    c.Caption = titulo;
    c.Visible = visivel;
    return c;
}

// A data grid on `source`; only an editable one takes typing and pasting.
TGridZv* grade(const char* name, TDataSource* source, QWidget* parent, bool editavel)
{
    auto* g = new TGridZv(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setMinimumSize(220, 160);
    g->setDataSource(source);
    if (editavel)
        g->setAllowPaste(true);
    else
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

// A group holding a table and the buttons beside it.
QGroupBox* grupoGrade(const QString& title, TGridZv* g, std::initializer_list<QWidget*> botoes, QWidget* parent)
{
    auto* box = new TGroupBoxZv(parent);
    box->setTitle(title);
    auto* row = new QHBoxLayout(box);
    row->addWidget(g, 1);
    auto* col = new QVBoxLayout;
    for (QWidget* b : botoes)
        col->addWidget(b);
    col->addStretch();
    row->addLayout(col);
    return box;
}

// QSaveFile writes to a temporary file and replaces the target at commit(), so a failure at any of
// the three steps leaves an earlier file as it was. The chain stops at the first failing step, and
// errorString() then describes that one.
void gravaTexto(const QString& arquivo, const QString& texto)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
        throw ComponentError(f.errorString());
}

} // namespace

TdlgImportaArquivo::TdlgImportaArquivo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgImportaArquivo"));
    setWindowTitle(txt("Importa Arquivo"));
    auto* main = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* arquivo = new QHBoxLayout;
    txtNomeArquivo = new TEditZv(this);
    txtNomeArquivo->setObjectName(QStringLiteral("txtNomeArquivo"));
    txtNomeArquivo->setMinimumWidth(300);
    btnAbreArqLVL = botao("btnAbreArqLVL", QStringLiteral("..."), txt("Procura o arquivo"), this);
    arquivo->addWidget(txtNomeArquivo);
    arquivo->addWidget(btnAbreArqLVL);
    form->addRow(txt("Nome do Arquivo (*.txt)"), arquivo);
    chkPrimLInha = new TCheckBoxZv(this);
    chkPrimLInha->setObjectName(QStringLiteral("chkPrimLInha"));
    chkPrimLInha->setText(txt("A primeira linha contém títulos"));
    chkPrimLInha->setChecked(true);
    form->addRow(chkPrimLInha);
    cmbColunasFiltrar = new QListWidget(this);
    cmbColunasFiltrar->setObjectName(QStringLiteral("cmbColunasFiltrar"));
    cmbColunasFiltrar->setMinimumHeight(100);
    form->addRow(txt("Colunas"), cmbColunasFiltrar);
    main->addLayout(form);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnImporta = botao("btnImporta", txt("Importa"), txt("Importa"), this);
    btnCancelaImportacao = botao("btnCancelaImportacao", txt("Cancela"), txt("Cancela"), this);
    botoes->addWidget(btnImporta);
    botoes->addWidget(btnCancelaImportacao);
    main->addLayout(botoes);
    // Typing a path and choosing one in the dialog both end in textChanged, so the list has one
    // way of being filled. Half-typed paths are ignored by PreencheColunas() until they name a
    // real file.
    connect(txtNomeArquivo, &QLineEdit::textChanged, this, [this] { PreencheColunas(); });
    connect(chkPrimLInha, &QCheckBox::toggled, this, [this] { PreencheColunas(); });
    connect(btnAbreArqLVL, &QPushButton::clicked, this, [this] {
        TFileDialogZv& d = dmResources().dlgAbreArquivo;
        if (d.Execute(this))
            txtNomeArquivo->setText(d.FileName());
    });
    connect(btnImporta, &QPushButton::clicked, this, [this] {
        try {
            btnImportaClick();
        } catch (const std::exception& e) {
            showException(this, e);
        }
    });
    connect(btnCancelaImportacao, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgImportaArquivo::PreencheColunas()
{
    if (!QFileInfo(txtNomeArquivo->text()).isFile())
        return;
    // Rebuilding the list drops the user's ticks, so changing the file or the title box brings
    // back the default selection.
    cmbColunasFiltrar->clear();
    const std::vector<ColunaSerie> colunas = ColunasDoArquivo(txtNomeArquivo->text(), chkPrimLInha->isChecked());
    for (const ColunaSerie& c : colunas) {
        auto* item = new QListWidgetItem(c.texto, cmbColunasFiltrar);
        // A column that can't be used is greyed out but keeps its row. Leaving it out would shift
        // the rows after it, and colunasMarcadas() returns row numbers as column numbers.
        item->setFlags(c.habilitada ? (item->flags() | Qt::ItemIsUserCheckable) : Qt::NoItemFlags);
        // Setting a state is also what makes the list draw a tick box; an item without one shows
        // plain text.
        item->setCheckState(Qt::Unchecked);
    }
    if (!colunas.empty()) {
        // One column is ticked in advance, unless it is disabled: a ticked disabled row could not
        // be cleared by the user and would still be imported.
        QListWidgetItem* inicial = cmbColunasFiltrar->item(ColunaInicial(colunas.size()));
        if (inicial->flags() & Qt::ItemIsEnabled)
            inicial->setCheckState(Qt::Checked);
    }
}

// Checks go from the empty name to the missing file to the ticks, so each message fits the first
// problem found. With nothing ticked the dialog stays open, which means an accepted dialog has at
// least one column.
void TdlgImportaArquivo::btnImportaClick()
{
    if (txtNomeArquivo->text().trimmed().isEmpty())
        throw ComponentError(txt("O nome do arquivo é de preechimento obrigatório."));
    if (!QFileInfo(txtNomeArquivo->text()).isFile())
        throw ComponentError(Format(txt("O arquivo %s não foi encontrado"), {txtNomeArquivo->text()}));
    if (!colunasMarcadas().empty())
        accept();
}

// Returns zero-based rows in ascending order: ticks on the second and fourth rows give 1 and 3.
std::vector<int> TdlgImportaArquivo::colunasMarcadas() const
{
    std::vector<int> c;
    for (int i = 0; i < cmbColunasFiltrar->count(); ++i)
        if (cmbColunasFiltrar->item(i)->checkState() == Qt::Checked)
            c.push_back(i);
    return c;
}

// Walks the same rows in the same order as colunasMarcadas(), so name number n belongs to column
// number n of that list.
QStringList TdlgImportaArquivo::nomesMarcados() const
{
    QStringList n;
    for (int i : colunasMarcadas())
        n << cmbColunasFiltrar->item(i)->text();
    return n;
}

TdlgGrafico::TdlgGrafico(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgGrafico"));
    setWindowTitle(txt("Gera Gráfico"));
    auto* main = new QVBoxLayout(this);
    rgrTipoTempo = new TRadioGroupZv(this);
    rgrTipoTempo->setObjectName(QStringLiteral("rgrTipoTempo"));
    rgrTipoTempo->setTitle(txt("Eixo do Tempo"));
    // btnGraficoSerieFiltradaClick() casts the item's position to EixoTempo, so the order of these
    // items is part of the logic. The doubled ampersand shows as a single one, since Qt reads a
    // lone one as a shortcut mark.
    rgrTipoTempo->setItems({txt("Segundos"), txt("Horas"), txt("Dias"), txt("Data && Hora")});
    rgrTipoTempo->setItemIndex(0);
    main->addWidget(rgrTipoTempo);
    auto* form = new QFormLayout;
    cmbTempoInicial = new TComboBoxZv(this);
    cmbTempoInicial->setObjectName(QStringLiteral("cmbTempoInicial"));
    cmbTempoInicial->setMinimumContentsLength(14);
    cmbTempoFinal = new TComboBoxZv(this);
    cmbTempoFinal->setObjectName(QStringLiteral("cmbTempoFinal"));
    cmbTempoFinal->setMinimumContentsLength(14);
    form->addRow(txt("Tempo Inicial"), cmbTempoInicial);
    form->addRow(txt("Tempo Final"), cmbTempoFinal);
    main->addLayout(form);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnChamaGrapher = botao("btnChamaGrapher", txt("OK"), txt("Aceita"), this);
    btnChamaGrapher->setDefault(true);
    btnCancelaGrapher = botao("btnCancelaGrapher", txt("Cancela"), txt("Cancela"), this);
    botoes->addWidget(btnChamaGrapher);
    botoes->addWidget(btnCancelaGrapher);
    main->addLayout(botoes);
    connect(btnChamaGrapher, &QPushButton::clicked, this, [this] {
        try {
            btnChamaGrapherClick();
        } catch (const std::exception& e) {
            showException(this, e);
        }
    });
    connect(btnCancelaGrapher, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgGrafico::btnChamaGrapherClick()
{
    // Compares list positions, not times, which works because both lists are filled with the same
    // entries. Start 5 with end 3 is refused, while equal positions pass. An unset list counts as
    // -1, so leaving both unset passes too, and an unset end with a chosen start is refused.
    if (cmbTempoFinal->currentIndex() < cmbTempoInicial->currentIndex())
        throw ComponentError(txt("O tempo inicial deve ser menor que o tempo final."));
    accept();
}

TfrmFiltroDeThompson::TfrmFiltroDeThompson(QWidget* owner) : TformCorvane(txt("Filtro de Thompson"), owner)
{
    setObjectName(QStringLiteral("frmFiltroDeThompson"));
    setWindowTitle(txt("Filtro de Thompson"));
    // The four sources below take addresses of datasets inside this object, so it must exist
    // before them and stay in place until they are detached.
    dados_ = std::make_unique<TDadosThompson>();
    srcSerie_ = new TDataSource(this, &dados_->serie());
    srcFiltrada_ = new TDataSource(this, &dados_->filtrada());
    srcPeriodos_ = new TDataSource(this, &dados_->periodos());
    srcResposta_ = new TDataSource(this, &dados_->resposta());
    buildControls();
    // The chart button asks through this callable instead of calling exec() itself, so another
    // function can supply the answer. It has to return a dialog code, as the caller compares it
    // with QDialog::Accepted.
    executaDialogoGrafico = [](TdlgGrafico& d) { return d.exec(); };
}

TfrmFiltroDeThompson::~TfrmFiltroDeThompson()
{
    // The edits lose their focus while the children are destroyed and would
    // call back into this half-destroyed window.
    for (QObject* c : findChildren<QObject*>())
        QObject::disconnect(c, nullptr, this, nullptr);
    // The sender of this connection is the application object, not a child of the window, so the
    // loop above does not reach it.
    QObject::disconnect(saidaDaGrade_); // the focus leaves as the window hides
    // The periods and the series stay in the scratch folder until the next opening.
    try {
        // The copies are written while the datasets are still attached, since periodos() reads its
        // values from one of them. Without a scratch folder this step is skipped.
        if (!DiretorioRascunho().isEmpty() && QFileInfo(DiretorioRascunho()).isDir()) {
            GravaPeriodos(rascunho(kArquivoPeriodosZerar), periodos());
            GravaSerie(rascunho(kArquivoSerieFinal), serie_);
        }
    } catch (const std::exception&) {
        // Nothing to report while closing: the files are only scratch copies.
    }
    // The grids and sources let go of the datasets before these go.
    for (TDataSource* src : {srcSerie_, srcFiltrada_, srcPeriodos_, srcResposta_})
        src->setDataSet(nullptr);
}

void TfrmFiltroDeThompson::buildControls()
{
    auto* main = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* form = new QFormLayout;
    // The interval starts at 0 because it depends on the data, whereas the other numbers start
    // with usable values.
    txtIntAquisicaoDados = numero("txtIntAquisicaoDados", 4, 0, this);
    txtNumPesos = numero("txtNumPesos", 0, 120, this);
    form->addRow(txt("Int. Aquisição Dados (s)"), txtIntAquisicaoDados);
    form->addRow(txt("Número de pesos"), txtNumPesos);
    topo->addLayout(form);
    auto* corte = new TGroupBoxZv(this);
    corte->setTitle(txt("Períodos de Corte"));
    auto* corteForm = new QFormLayout(corte);
    // Both limits are in seconds: 259200 is 72 hours and 90000 is 25 hours.
    txtPeriodosCorteMaior = numero("txtPeriodosCorteMaior", 4, 259200, corte);
    txtPeriodosCorteMenor = numero("txtPeriodosCorteMenor", 4, 90000, corte);
    corteForm->addRow(txt("Maior (s)"), txtPeriodosCorteMaior);
    corteForm->addRow(txt("Menor (s)"), txtPeriodosCorteMenor);
    topo->addWidget(corte);
    auto* unidades = new TGroupBoxZv(this);
    unidades->setTitle(txt("Séries Temporais"));
    auto* unidadesGrid = new QGridLayout(unidades);
    const auto radio = [unidades](const char* name, const QString& text) {
        auto* r = new TRadioButtonZv(unidades);
        r->setObjectName(QString::fromLatin1(name));
        r->setText(text);
        return r;
    };
    rgrSegResult = radio("rgrSegResult", txt("Segundos"));
    rgrHorasResult = radio("rgrHorasResult", txt("Horas"));
    rgrDiasResult = radio("rgrDiasResult", txt("Dias"));
    rgrDataHoraResult = radio("rgrDataHoraResult", txt("Data && Hora"));
    rgrSegResult->setChecked(true);
    txtDataInicResult = new QDateTimeEdit(unidades);
    txtDataInicResult->setObjectName(QStringLiteral("txtDataInicResult"));
    txtDataInicResult->setDisplayFormat(PadraoDataPrograma(true));
    // The minimum, day zero of Delphi dates, stands for "no date". At that value the field shows
    // the special text, a single blank, and dataInicial() returns nothing. The text can't be an
    // empty string, because Qt takes that as having no special text and would show the date.
    txtDataInicResult->setMinimumDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    txtDataInicResult->setSpecialValueText(QStringLiteral(" "));
    txtDataInicResult->setDateTime(txtDataInicResult->minimumDateTime());
    unidadesGrid->addWidget(rgrSegResult, 0, 0);
    unidadesGrid->addWidget(rgrHorasResult, 0, 1);
    unidadesGrid->addWidget(rgrDiasResult, 1, 0);
    unidadesGrid->addWidget(rgrDataHoraResult, 1, 1);
    unidadesGrid->addWidget(txtDataInicResult, 2, 0, 1, 2);
    topo->addWidget(unidades);
    btnCalculaCurvaMare = botao("btnCalculaCurvaMare", txt("Executa Filtro"), QString(), this);
    topo->addWidget(btnCalculaCurvaMare, 0, Qt::AlignBottom);
    main->addLayout(topo);

    // The series grids are read-only because their datasets are copies: something typed there
    // would not reach serie_ and would vanish at the next rewrite. The periods grid is editable,
    // as its dataset is the original.
    grdSerieFinal = grade("grdSerieFinal", srcSerie_, this, false);
    BitBtnZv3 = botao("BitBtnZv3", QStringLiteral("+"), txt("Insere um novo valor na série"), this);
    BitBtnZv2 = botao("BitBtnZv2", QStringLiteral("-"), txt("Remove o valor selecionado"), this);
    BitBtnZv1 = botao("BitBtnZv1", txt("Importa"), txt("Importa valores de um arquivo"), this);
    GridZv1 = grade("GridZv1", srcFiltrada_, this, false);
    btnGraficoSerieFiltrada = botao("btnGraficoSerieFiltrada", txt("Gráfico"),
                                    txt("Apresenta resultados em forma de gráfico no Grapher."), this);
    // Both chart buttons stay disabled until a filter run has succeeded, since the charts are
    // drawn from its result.
    btnGraficoSerieFiltrada->setEnabled(false);
    grdPeriodosaZerar = grade("grdPeriodosaZerar", srcPeriodos_, this, true);
    grdPeriodosaZerar->setColumns({coluna(QStringLiteral("PERIODO"), txt("Período"))});
    btnImportaNos = botao("btnImportaNos", txt("Importa"), txt("Importa períodos de um arquivo"), this);
    btnremoveNoDaRegiao = botao("btnremoveNoDaRegiao", QStringLiteral("-"), txt("Remove o período selecionado"), this);
    btnInsereNosFundo = botao("btnInsereNosFundo", QStringLiteral("+"), txt("Insere um novo período"), this);
    grdPeriodosaZerar->addOwnButton(btnInsereNosFundo);
    grdPeriodosaZerar->addOwnButton(btnremoveNoDaRegiao);
    grdResultado = grade("grdResultado", srcResposta_, this, false);
    grdResultado->setColumns({coluna(QStringLiteral("X"), QStringLiteral("XOmega")),
                              coluna(QStringLiteral("R"), QStringLiteral("R")),
                              coluna(QStringLiteral("L"), QStringLiteral("L"))});
    btnGrapherPerfil =
        botao("btnGrapherPerfil", txt("Gráfico"), txt("Apresenta resultados em forma de gráfico no Grapher."), this);
    btnGrapherPerfil->setEnabled(false);
    auto* grades = new QGridLayout;
    grades->addWidget(grupoGrade(txt("Série"), grdSerieFinal, {BitBtnZv3, BitBtnZv2, BitBtnZv1}, this), 0, 0);
    grades->addWidget(grupoGrade(txt("Série Filtrada"), GridZv1, {btnGraficoSerieFiltrada}, this), 0, 1);
    grades->addWidget(grupoGrade(txt("Períodos a Zerar"), grdPeriodosaZerar,
                                 {btnImportaNos, btnremoveNoDaRegiao, btnInsereNosFundo}, this),
                      1, 0);
    grades->addWidget(
        grupoGrade(txt("Curva de Resposta do Filtro (úlitima coluna)"), grdResultado, {btnGrapherPerfil}, this), 1, 1);
    main->addLayout(grades, 1);
    auto* fim = new QHBoxLayout;
    fim->addStretch();
    btnSaiExecuta = botao("btnSaiExecuta", txt("Fecha"), txt("Fecha o diálogo"), this);
    fim->addWidget(btnSaiExecuta);
    main->addLayout(fim);

    // Both dialogs are created once and live as long as the window, so the path, ticks and time
    // axis chosen last are still there at the next opening. Other methods also read their widgets
    // after exec() has returned.
    dlgImportaArquivo = new TdlgImportaArquivo(this);
    dlgGrafico = new TdlgGrafico(this);

    // Wraps a click method in a slot that shows its exceptions, as Qt does not support them
    // passing through a signal. The click methods can therefore throw freely, provided they undo
    // their own state, such as the hourglass, first.
    const auto guarded = [this](void (TfrmFiltroDeThompson::*f)()) {
        return [this, f] {
            try {
                (this->*f)();
            } catch (const std::exception& e) {
                showException(this, e);
            }
        };
    };
    connect(BitBtnZv1, &QPushButton::clicked, this, guarded(&TfrmFiltroDeThompson::BitBtnZv1Click));
    connect(BitBtnZv2, &QPushButton::clicked, this, guarded(&TfrmFiltroDeThompson::BitBtnZv2Click));
    connect(BitBtnZv3, &QPushButton::clicked, this, guarded(&TfrmFiltroDeThompson::BitBtnZv3Click));
    connect(btnImportaNos, &QPushButton::clicked, this, guarded(&TfrmFiltroDeThompson::btnImportaNosClick));
    connect(btnInsereNosFundo, &QPushButton::clicked, this, guarded(&TfrmFiltroDeThompson::btnInsereNosFundoClick));
    connect(btnremoveNoDaRegiao, &QPushButton::clicked, this, guarded(&TfrmFiltroDeThompson::btnremoveNoDaRegiaoClick));
    connect(btnCalculaCurvaMare, &QPushButton::clicked, this, guarded(&TfrmFiltroDeThompson::btnCalculaCurvaMareClick));
    connect(btnGraficoSerieFiltrada, &QPushButton::clicked, this,
            guarded(&TfrmFiltroDeThompson::btnGraficoSerieFiltradaClick));
    connect(btnGrapherPerfil, &QPushButton::clicked, this, guarded(&TfrmFiltroDeThompson::btnGrapherPerfilClick));
    for (TRadioButtonZv* r : {rgrSegResult, rgrHorasResult, rgrDiasResult, rgrDataHoraResult})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rgrSegResultClick();
        });
    // The interval is part of tempo(), so the series is rewritten when it changes. Waiting for the
    // end of editing avoids doing so at each keystroke.
    connect(txtIntAquisicaoDados, &QLineEdit::editingFinished, this, [this] { mostraSerie(); });
    connect(txtDataInicResult, &QDateTimeEdit::dateTimeChanged, this, [this] { rgrSegResultClick(); });
    connect(btnSaiExecuta, &QPushButton::clicked, this, &QDialog::reject);
    // Leaving the periods grid posts the period being typed.
    saidaDaGrade_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        // The editor opened inside a cell is a descendant of the grid, so moving between cell and
        // grid does not count as leaving. A null widget counts as outside, which means that
        // switching to another application posts the period too.
        const auto naGrade = [this](QWidget* w) {
            return w && (w == grdPeriodosaZerar || grdPeriodosaZerar->isAncestorOf(w));
        };
        if (!naGrade(antes) || naGrade(agora))
            return;
        try {
            TADOQueryZv& p = dados_->periodos();
            // Post() is called just for a row being edited or inserted; when browsing there is
            // nothing pending.
            if (p.State() == dsEdit || p.State() == dsInsert)
                p.Post();
        } catch (const std::exception& e) {
            showException(this, e);
        }
    });
}

// Joins the names and nothing more: it neither creates the folder nor checks that it exists.
QString TfrmFiltroDeThompson::rascunho(const QString& nome) const
{
    return QDir(DiretorioRascunho()).filePath(nome);
}

void TfrmFiltroDeThompson::showEvent(QShowEvent* e)
{
    TformCorvane::showEvent(e);
    // Nothing is carried over from an earlier opening.
    if (!DiretorioRascunho().isEmpty())
        for (const QString* f : {&kArquivoPeriodosZerar, &kArquivoResultadoFiltro})
            QFile::remove(rascunho(*f));
    // Fills both datasets and sets the grid columns for the unit now checked, also when no series
    // has been loaded yet.
    rgrSegResultClick();
}

// Seconds is the fallback of the chain, so its own button is never tested.
EixoTempo TfrmFiltroDeThompson::unidade() const
{
    return rgrHorasResult->isChecked()      ? EixoTempo::Horas
           : rgrDiasResult->isChecked()     ? EixoTempo::Dias
           : rgrDataHoraResult->isChecked() ? EixoTempo::DataHora
                                            : EixoTempo::Segundos;
}

// The field's minimum means that no date was given. Any later value becomes a number of days with
// the time of day as its fraction.
std::optional<double> TfrmFiltroDeThompson::dataInicial() const
{
    if (txtDataInicResult->dateTime() == txtDataInicResult->minimumDateTime())
        return std::nullopt;
    return daysFromDateTime(txtDataInicResult->dateTime());
}

// Gathers all that decides how times are shown, read fresh from the widgets at each call. The date
// pattern is the programme's own date and time formats joined by a blank.
TempoThompson TfrmFiltroDeThompson::tempo() const
{
    const TFormatSettings& p = FormatoPrograma();
    return {unidade(), txtIntAquisicaoDados->Value(), dataInicial(),
            p.ShortDateFormat + QLatin1Char(' ') + p.ShortTimeFormat};
}

// Serves the four unit buttons and the date field alike. It changes how times are displayed and
// does not run the filter again.
void TfrmFiltroDeThompson::rgrSegResultClick()
{
    mostraSerie();
    mostraFiltrada();
}

void TfrmFiltroDeThompson::colunasSerie(TGridZv* g, const QString& campoTempo)
{
    // With "Data && Hora" the date-time column shows, with the other units
    // the time column.
    const bool data = unidade() == EixoTempo::DataHora;
    // Both time columns are listed and one is hidden. With hours selected and two value columns,
    // the grid gets four columns: the time shown, the date-time hidden and then the two values.
    std::vector<TGridColumn> colunas = {coluna(campoTempo, txt("Tempo"), !data),
                                        coluna(QStringLiteral("@DATAHORA@"), txt("Tempo"), data)};
    // Both grids take their value columns from serie_, the filtered one included. A value column
    // without a title gets a blank caption instead of an index past the end of the title list.
    for (std::size_t c = 0; c < serie_.valores.size(); ++c)
        colunas.push_back(coluna(TDadosThompson::campoValor(c), static_cast<qsizetype>(c) < serie_.titulos.size()
                                                                    ? serie_.titulos[static_cast<qsizetype>(c)]
                                                                    : QString()));
    g->setColumns(colunas);
}

// Must follow each change to serie_, since the grid shows the dataset and not the vectors. Columns
// are set again as well, because an import can change their number and titles.
void TfrmFiltroDeThompson::mostraSerie()
{
    dados_->escreveSerie(serie_, tempo());
    colunasSerie(grdSerieFinal, QStringLiteral("@TEMPO@"));
}

void TfrmFiltroDeThompson::mostraFiltrada()
{
    dados_->escreveFiltrada(serie_, resultado_, tempo());
    colunasSerie(GridZv1, QStringLiteral("@TEMPOCONV@"));
}

void TfrmFiltroDeThompson::mostraResposta()
{
    dados_->escreveResposta(resultado_);
}

// Returns false when the user prefers to keep the present series, and throws when the file cannot
// be imported. In both cases serie_ is left as it was.
bool TfrmFiltroDeThompson::importaSerie(const QString& arquivo, bool titulos, const std::vector<int>& colunas,
                                        const QStringList& nomes)
{
    if (serie_.linhas() > 0) {
        if (serie_.valores.size() == static_cast<std::size_t>(dlgImportaArquivo->cmbColunasFiltrar->count())) {
            // No keeps the series and cancels the import.
            if (MessageDlg(txt("Remove a série existente?"), mtConfirmation, mbYes | mbNo) != mrYes)
                return false;
        } else {
            MessageDlg(txt("O arquivo anterior será removido pois possui quantidades de colunas diferentes."),
                       mtWarning, mbOK);
        }
    }
    HourGlass(true);
    try {
        // The file is read into a local first and moved into serie_ after it has been read whole,
        // so a bad file does not cost the user the series already loaded.
        SerieThompson nova = ImportaSerie(arquivo, titulos, colunas, nomes);
        serie_ = std::move(nova);
    } catch (...) {
        HourGlass(false);
        // serie_ is unchanged here; the grids are rewritten from it before the error goes on to
        // the slot that shows it.
        rgrSegResultClick();
        throw;
    }
    if (!DiretorioRascunho().isEmpty() && QFileInfo(DiretorioRascunho()).isDir())
        GravaSerie(rascunho(kArquivoSerieFinal), serie_);
    HourGlass(false);
    rgrSegResultClick();
    return true;
}

// An accepted dialog guarantees an existing file and at least one ticked column. Columns and names
// come from the same ticks, so the two lists have equal length.
void TfrmFiltroDeThompson::BitBtnZv1Click()
{
    if (dlgImportaArquivo->exec() != QDialog::Accepted)
        return;
    importaSerie(dlgImportaArquivo->txtNomeArquivo->text(), dlgImportaArquivo->chkPrimLInha->isChecked(),
                 dlgImportaArquivo->colunasMarcadas(), dlgImportaArquivo->nomesMarcados());
}

void TfrmFiltroDeThompson::BitBtnZv3Click()
{
    // Each value column grows by one zero, which keeps them all the same length: three columns of
    // 10 values become three of 11. With no columns loaded nothing is added.
    for (std::vector<double>& c : serie_.valores)
        c.push_back(0);
    mostraSerie();
    // Moving to the new row has to wait until mostraSerie() has rewritten the dataset.
    dados_->serie().Last();
    grdSerieFinal->setFocus();
}

void TfrmFiltroDeThompson::BitBtnZv2Click()
{
    // Uses the grid's selected row, counted from 0, or else the dataset's record number, which
    // counts from 1 and so loses one. An empty dataset at record 0 gives -1 and is turned away by
    // the range test below.
    const int r =
        grdSerieFinal->currentIndex().isValid() ? grdSerieFinal->currentIndex().row() : dados_->serie().RecNo() - 1;
    if (r < 0 || r >= static_cast<int>(serie_.linhas()))
        return;
    if (MessageDlg(txt("Confirma a remoção do valor?"), mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // The rows after it move up one number: row numbers follow positions.
    for (std::vector<double>& c : serie_.valores)
        c.erase(c.begin() + r);
    mostraSerie();
    // Selects the value that took the removed one's place. Removing index 3 of 10 goes to record
    // 4; removing the last, index 9, would give record 10, which is cut to the 9 that remain.
    if (!dados_->serie().IsEmpty())
        dados_->serie().setRecNo(std::min(r + 1, dados_->serie().RecordCount()));
}

std::vector<double> TfrmFiltroDeThompson::periodos()
{
    return dados_->valoresPeriodos();
}

void TfrmFiltroDeThompson::importaPeriodos(const QString& arquivo)
{
    // The file is read before the question, so an unreadable one leaves the existing periods
    // alone. Answering No keeps them and adds the new ones after them; with none present the
    // question is skipped.
    const std::vector<double> novos = ImportaPeriodos(arquivo);
    if (!dados_->periodos().IsEmpty() &&
        MessageDlg(txt("Remove os períodos existentes?"), mtConfirmation, mbYes | mbNo) == mrYes)
        dados_->removePeriodos();
    dados_->acrescentaPeriodos(novos);
}

void TfrmFiltroDeThompson::btnImportaNosClick()
{
    TFileDialogZv& d = dmResources().dlgAbreArquivo;
    d.setInitialDir(DiretorioBase());
    if (d.Execute(this))
        importaPeriodos(d.FileName());
}

// The new row stays in insert state while the user types. It is posted when the focus leaves the
// grid, through the connection made in buildControls().
void TfrmFiltroDeThompson::btnInsereNosFundoClick()
{
    dados_->periodos().Append();
    grdPeriodosaZerar->setFocus();
}

void TfrmFiltroDeThompson::btnremoveNoDaRegiaoClick()
{
    TADOQueryZv& p = dados_->periodos();
    // A row still being inserted is not stored yet, so it is cancelled; deleting is for rows
    // already posted. With an empty list and no pending row nothing happens.
    if (p.State() == dsInsert)
        p.Cancel();
    else if (!p.IsEmpty())
        p.Delete();
}

void TfrmFiltroDeThompson::btnCalculaCurvaMareClick()
{
    ParametrosThompson p;
    p.numPesos = txtNumPesos->Value();
    p.dt = txtIntAquisicaoDados->Value();
    p.menor = txtPeriodosCorteMenor->Value();
    p.maior = txtPeriodosCorteMaior->Value();
    p.periodos = periodos();
    // Checks the parameters against the length of the series before the hourglass and the engine
    // come into play.
    VerificaFiltro(p, serie_.linhas());
    HourGlass(true);
    try {
        // A filter function set in filtro_ takes the place of the engine's own. The assignment
        // happens after a successful return, so a failed run keeps the previous result.
        resultado_ = ExecutaFiltro(serie_, p, filtro_ ? filtro_ : engines().marquel.FILTHOMPSON);
    } catch (...) {
        HourGlass(false);
        throw;
    }
    if (!DiretorioRascunho().isEmpty() && QFileInfo(DiretorioRascunho()).isDir())
        GravaSerieFiltrada(rascunho(kArquivoSerieFiltrada), serie_, resultado_);
    // Both lists get the same times in the same order, so their positions can be compared with
    // each other and passed on as row positions. They start unselected, because choices made for
    // an earlier result may no longer fit.
    for (TComboBoxZv* c : {dlgGrafico->cmbTempoInicial, dlgGrafico->cmbTempoFinal}) {
        c->clear();
        c->addItems(resultado_.temposTexto);
        c->setCurrentIndex(-1);
    }
    mostraResposta();
    rgrSegResultClick();
    HourGlass(false);
    // Reached after the result has been stored and shown, so the charts become available with data
    // behind them.
    btnGraficoSerieFiltrada->setEnabled(true);
    btnGrapherPerfil->setEnabled(true);
}

void TfrmFiltroDeThompson::btnGraficoSerieFiltradaClick()
{
    if (executaDialogoGrafico(*dlgGrafico) != QDialog::Accepted)
        return;
    // The Grapher link is created at the first chart and then shared by both chart buttons.
    // grapher_ is the pointer in use and grapherProprio_ the owner, so a link that is already set
    // is used without being owned here.
    if (!grapher_) {
        grapherProprio_ = std::make_unique<TGrapher>();
        grapher_ = grapherProprio_.get();
    }
    HourGlass(true);
    try {
        // Connecting comes first, so if Grapher can't be reached the chart file is not rewritten.
        grapher_->Connect();
        // The unit comes from the chart dialog and is independent of the one shown in the grids.
        // An unselected group gives -1, which the clamp turns into 0, seconds.
        const auto eixo = static_cast<EixoTempo>(std::clamp(dlgGrafico->rgrTipoTempo->ItemIndex(), 0, 3));
        const QString arquivo = rascunho(kArquivoValorFiltrado);
        // The data reaches the chart through this text file, so it must be complete before the
        // drawing call receives its path.
        gravaTexto(arquivo, TextoSerieFiltrada(serie_, resultado_, txtIntAquisicaoDados->Value(), eixo, dataInicial(),
                                               dlgGrafico->cmbTempoInicial->currentIndex(),
                                               dlgGrafico->cmbTempoFinal->currentIndex()));
        DesenhaSerieFiltrada(*grapher_, arquivo, serie_.titulos, eixo);
    } catch (...) {
        HourGlass(false);
        throw;
    }
    HourGlass(false);
}

void TfrmFiltroDeThompson::btnGrapherPerfilClick()
{
    // Without a filter run there are no response points; checking here avoids starting Grapher for
    // an empty chart.
    if (resultado_.x.empty())
        throw ComponentError(txt("Execute o filtro primeiro."));
    if (!grapher_) {
        grapherProprio_ = std::make_unique<TGrapher>();
        grapher_ = grapherProprio_.get();
    }
    HourGlass(true);
    try {
        grapher_->Connect();
        const QString arquivo = rascunho(kArquivoRespostaFiltro);
        // Same sequence as for the filtered series, but with the whole response: no interval or
        // time axis is asked for.
        gravaTexto(arquivo, TextoResposta(resultado_));
        DesenhaResposta(*grapher_, arquivo);
    } catch (...) {
        HourGlass(false);
        throw;
    }
    HourGlass(false);
}
