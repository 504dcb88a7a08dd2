/*
 * Runs a stored query and shows its result as a grid or a chart, with a panel of buttons to switch
 * between the kinds the query allows. The static entry points go through prepare, which reads the
 * definition row, may log the use, collects the parameters and runs the SQL. Two datasets carry
 * the state: tblConsuTab_ holds the definition and sqlMutante_ the result, which reaches the grid
 * and the hidden memo through srcMutante_. The definition must be located first, because the
 * title, the SQL and the visible buttons are all read from it. TipoConsulta holds the kind being
 * shown and decides both the page and the window size.
 */
#include "TfrmCT_MostraCons.h"

#include "DBControls.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "PlainButtons.h"
#include "QueryHelp.h"
#include "QueryKindIcons.h"
#include "TADOConnectionZV.h"
#include "TField.h"
#include "TMetaConsulta.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kNoConnection = QStringLiteral("QUELLAN: DatabaseName ou Connection não definida");

// The panel's buttons in their order: bit and hint.
struct KindButton {
    // Serves both as a bit position in the TIPOCONSULTA mask and as the kind number kept in
    // TipoConsulta.
    int bit;
    const char* hint;
};
// The position here is the button's place in the panel and its index in buttons_, and it differs
// from the bit: bit 9 stands at index 1. The loops over 12 entries rely on this size.
const KindButton kButtons[12] = {{0, "Tabela"},
                                 {9, "Bolhas"},
                                 {10, "Flechas"},
                                 {1, "Linha"},
                                 {2, "Barras Verticais"},
                                 {3, "Barras Horizontais"},
                                 {4, "Área"},
                                 {5, "Ponto"},
                                 {6, "Pizza"},
                                 {7, "Log / lin"},
                                 {8, "Gantt"},
                                 {11, "Relatório"}};

// Checks the connection before any work starts, so a missing one surfaces as a single clear
// message and not as a failing query later.
TMetaConsulta& catalogue()
{
    TMetaConsulta& c = MetaConsulta();
    if (!c.IsADO())
        throw corvane::ComponentError(kNoConnection);
    return c;
}

} // namespace

// The definition is read over the catalogue's own connection and the result over its read
// connection. The datasets and srcMutante_ come before buildWindow because the grid and the memo
// bind to that source while they are built.
TfrmCT_MostraCons::TfrmCT_MostraCons(QWidget* owner) : TFormZv(owner)
{
    TMetaConsulta& cat = catalogue();
    setObjectName(QStringLiteral("frmCT_MostraCons"));
    setWindowTitle(QStringLiteral("Consultas"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    tblConsuTab_ = std::make_unique<TADOQueryZv>(
        cat.Connection(), QStringLiteral("SELECT * FROM CT_CONSULTAS WHERE CONSULTAID = :CONSULTAID"));
    sqlMutante_ = std::make_unique<TConsultaLeitura>(&cat.ReadConnection());
    srcMutante_ = new TDataSource(this, nullptr);
    buildWindow();
    // Taken after buildWindow, since the size hint comes from the finished layout; the window
    // never gets smaller than 500 by 416.
    setMinimumSize(minimumSizeHint().expandedTo(QSize(500, 416)));
}

// The datasets are members and die before the base class deletes the child widgets, so every link
// from a widget to a dataset has to be cut here.
TfrmCT_MostraCons::~TfrmCT_MostraCons()
{
    FormClose();
    // The grids let go of their rows before the rows go.
    grid_->setDataSource(nullptr);
    reportGrid_->setDataSource(nullptr);
    srcRelatorio_->setDataSet(nullptr);
    srcMutante_->setDataSet(nullptr);
}

// Builds the button panel and three pages without running anything; the sources have no dataset
// yet and the kind buttons stay hidden until a definition has been read.
void TfrmCT_MostraCons::buildWindow()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlBotoes"));
    panel->setFixedWidth(34);
    auto* pl = new QVBoxLayout(panel);
    pl->setContentsMargins(1, 1, 1, 1);
    pl->setSpacing(1);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < 12; ++i) {
        const KindButton& b = kButtons[i];
        auto* btn = new QToolButton(panel);
        btn->setObjectName(QStringLiteral("btnTipo%1").arg(b.bit));
        btn->setToolTip(QString::fromUtf8(b.hint));
        // A picture of the kind: two letters of the hints read alike
        // ("Ba" for both bar kinds).
        btn->setText(QString::fromUtf8(b.hint));
        btn->setIcon(queryKindIcon(b.bit));
        btn->setIconSize(QSize(24, 24));
        btn->setToolButtonStyle(Qt::ToolButtonIconOnly);
        btn->setFixedSize(32, 32);
        btn->setVisible(false);
        // Kinds are states, so they are checkable and exclude one another in the group. The report
        // is an action that leaves the shown kind as it is, so its button stays outside the group.
        if (b.bit != tsRelatorio) {
            btn->setCheckable(true);
            group->addButton(btn);
            // Qt does not support exceptions leaving a slot, so each handler catches them and
            // shows the message itself.
            connect(btn, &QToolButton::clicked, this, [this, bit = b.bit] {
                try {
                    btngridgraficoClick(bit);
                } catch (const std::exception& e) {
                    corvane::showException(this, e);
                }
            });
        } else {
            connect(btn, &QToolButton::clicked, this, [this] {
                try {
                    btnRelatorioClick();
                } catch (const std::exception& e) {
                    corvane::showException(this, e);
                }
            });
        }
        pl->addWidget(btn);
        buttons_[static_cast<size_t>(i)] = btn;
    }
    pl->addStretch(1);
    layout->addWidget(panel);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("bokConsultas"));
    layout->addWidget(pages_, 1);

    auto makeButton = [this](QWidget* parent, const char* name, const QString& text) {
        auto* b = new TBitBtnZv(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        return b;
    };
    // Wraps an action in the same catch-and-show handling. The action is copied into the result
    // because the connection outlives this method.
    auto guarded = [this](auto fn) {
        return [this, fn] {
            try {
                fn();
            } catch (const std::exception& e) {
                corvane::showException(this, e);
            }
        };
    };

    // Chart page.
    tabGrafico_ = new QWidget(pages_);
    tabGrafico_->setObjectName(QStringLiteral("tabGrafico"));
    tabGrafico_->setWindowTitle(QStringLiteral("Gráfico"));
    auto* gl = new QVBoxLayout(tabGrafico_);
    chart_ = new QueryChartView(tabGrafico_);
    chart_->setObjectName(QStringLiteral("chart2"));
    gl->addWidget(chart_, 1);
    auto* gb = new QHBoxLayout;
    chkMarcas_ = new QCheckBox(QStringLiteral("Marcas"), tabGrafico_);
    chkMarcas_->setObjectName(QStringLiteral("chkmostramarcas"));
    chkMarcas_->setToolTip(QStringLiteral("Exibe as marcas para o gráfico"));
    gb->addWidget(chkMarcas_);
    gb->addStretch(1);
    auto* setupG = makeButton(tabGrafico_, "btnSetupPrintGraf", QStringLiteral("Configuração da Impressora"));
    auto* printG = makeButton(tabGrafico_, "btnPrintGraf", QStringLiteral("Imprime"));
    auto* exitG = makeButton(tabGrafico_, "btnExitGraf", QStringLiteral("Sai"));
    gb->addWidget(setupG);
    gb->addWidget(printG);
    gb->addWidget(exitG);
    gl->addLayout(gb);
    pages_->addWidget(tabGrafico_);
    // Works on a copy of the chart's document and hands it back, so the marks of all series change
    // together in one update.
    connect(chkMarcas_, &QCheckBox::toggled, this, [this](bool on) {
        QueryChartDoc doc = chart_->document();
        for (QuerySeries& s : doc.series)
            s.marksVisible = on;
        chart_->setDocument(doc);
    });

    // Grid page.
    tabGrid_ = new QWidget(pages_);
    tabGrid_->setObjectName(QStringLiteral("tabGrid"));
    tabGrid_->setWindowTitle(QStringLiteral("Título"));
    auto* tl = new QVBoxLayout(tabGrid_);
    lblTitulo_ = new QLabel(tabGrid_);
    lblTitulo_->setObjectName(QStringLiteral("lblTitulo"));
    QFont tf = lblTitulo_->font();
    tf.setBold(true);
    lblTitulo_->setFont(tf);
    tl->addWidget(lblTitulo_);
    grid_ = new TDBPrintGrid(tabGrid_);
    grid_->setObjectName(QStringLiteral("grdConsulta"));
    grid_->setDataSource(srcMutante_);
    configurePrint(*grid_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tl->addWidget(grid_, 1);
    // The report prints as the grid prints, from a grid never shown.
    reportGrid_ = new TDBPrintGrid(tabGrid_);
    reportGrid_->setObjectName(QStringLiteral("grdRelatorio"));
    reportGrid_->setVisible(false);
    configurePrint(*reportGrid_);
    srcRelatorio_ = new TDataSource(this, nullptr);
    reportGrid_->setDataSource(srcRelatorio_);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        // Widths set by the program raise the "applying" property on the header; without this test
        // they would be taken for a resize by the user.
        if (!grid_->horizontalHeader()->property("applying").toBool())
            try {
                GridAfterColumnResize(col, size, grid_->fontMetrics().horizontalAdvance(QLatin1Char('0')));
            } catch (const std::exception& e) {
                corvane::showException(this, e);
            }
    });
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        try {
            // The handler expects the field's index in the dataset, which need not equal the grid
            // column, so the column is translated first. A column without a field is ignored.
            if (TField* f = grid_->dataModel()->fieldOf(i.column()))
                GridDblClick(f->Index());
        } catch (const std::exception& e) {
            corvane::showException(this, e);
        }
    });
    auto* bb = new QHBoxLayout;
    auto* setup = makeButton(tabGrid_, "btnSetupPrintGrid", QStringLiteral("Configuração da Impressora"));
    auto* save = makeButton(tabGrid_, "btnArquivoGrid", QStringLiteral("Salva"));
    auto* print = makeButton(tabGrid_, "btnPrintGrid", QStringLiteral("Imprime"));
    auto* exit = makeButton(tabGrid_, "btnExit", QStringLiteral("Sai"));
    // The help button shows the window's help text under it, as every help
    // button does; F1 opens the help file.
    auto* help = makeButton(tabGrid_, "btnHelpGrid", QString());
    help->setKind(bkHelp);
    help->setText(QStringLiteral("Ajuda"));
    S()->setHelpText({QStringLiteral("Formulário de visualização de consultas.")});
    auto* format = makeButton(tabGrid_, "btnFormato", QStringLiteral("&Formatação..."));
    // Stays hidden unless prepare is called with projeto set; FormClose hides it again.
    format->setVisible(false);
    btnFormatacao_ = format;
    for (QWidget* w : {static_cast<QWidget*>(setup), static_cast<QWidget*>(save), static_cast<QWidget*>(print),
                       static_cast<QWidget*>(exit), static_cast<QWidget*>(help), static_cast<QWidget*>(format)})
        bb->addWidget(w);
    tl->addLayout(bb);
    pages_->addWidget(tabGrid_);

    // The hidden page: a hidden memo on the result, on its first memo column.
    auto* nula = new QWidget(pages_);
    nula->setObjectName(QStringLiteral("tabNula"));
    nula->setWindowTitle(QStringLiteral("Nula"));
    auto* nl = new QVBoxLayout(nula);
    memoNula_ = new TDBMemoZv(nula);
    memoNula_->setObjectName(QStringLiteral("DBMemo1"));
    memoNula_->setReadOnly(true);
    memoNula_->setVisible(false);
    memoNula_->setDataSource(srcMutante_);
    nl->addWidget(memoNula_);
    pages_->addWidget(nula);

    connect(setup, &QPushButton::clicked, this, guarded([this] { btnSetupPrintGridClick(); }));
    connect(setupG, &QPushButton::clicked, this, guarded([this] { btnSetupPrintGridClick(); }));
    connect(save, &QPushButton::clicked, this, guarded([this] { btnArquivoGridClick(); }));
    connect(print, &QPushButton::clicked, this, guarded([this] { printGrid(); }));
    connect(printG, &QPushButton::clicked, this, guarded([this] { printChart(); }));
    connect(exit, &QPushButton::clicked, this, [this] {
        sqlMutante_->Close();
        close();
    });
    connect(exitG, &QPushButton::clicked, this, [this] {
        sqlMutante_->Close();
        close();
    });
    connect(format, &QPushButton::clicked, this, guarded([this] { btnFormatoClick(); }));
    VCallHelp = [this](TFormZv*) { openQueryHelp(onGridPage() ? 2 : 3); };
    // The caption comes from the page's own title, so a page must receive its title before it is
    // made current. Connecting after the pages were added keeps their insertion from firing this.
    connect(pages_, &QStackedWidget::currentChanged, this, [this](int) {
        setWindowTitle(QStringLiteral("Consulta: ") + pages_->currentWidget()->windowTitle());
        showKindButtons();
    });
    resize(520, 397);
}

// Both grids get their margins, fonts and lines from here, so the report and the plain grid print
// alike. The header and footer callbacks hold this window, which owns the grids.
void TfrmCT_MostraCons::configurePrint(TDBPrintGrid& g)
{
    g.ColSizing = UserDefined;
    g.LeftMargin = 20;
    g.RightMargin = 15;
    g.HeaderOffset = 25;
    g.FooterOffset = 10;
    g.RowSpacing = 1;
    g.ColSpacing = 1;
    g.RepeatGridTitle = true;
    g.PrintColors.FirstRow = QColor(0xC0, 0xC0, 0xC0);
    g.PrintFonts.FixedCols = QFont(QStringLiteral("Arial"), 13);
    g.PrintFonts.FirstRow = QFont(QStringLiteral("Arial"), 12, QFont::Bold);
    g.PrintFonts.Data = QFont(QStringLiteral("Arial"), 12);
    g.LinesWidth = {3, 3, 2, 2, 2, 2};
    g.OnPrintHeader = [this](int down, int across, int) { GridPrintHeader(down, across); };
    g.OnPrintFooter = [this](int down, int across, int) { GridPrintFooter(down, across); };
}

// Looks up by bit, not by panel position: bit 9 gives the button at index 1. An unknown bit gives
// null, which SelConsulta checks for.
QToolButton* TfrmCT_MostraCons::kindButton(int bit) const
{
    for (int i = 0; i < 12; ++i)
        if (kButtons[i].bit == bit)
            return buttons_[static_cast<size_t>(i)];
    return nullptr;
}

QList<int> TfrmCT_MostraCons::shownKinds() const
{
    QList<int> out;
    // isHidden tells whether the button itself was hidden. isVisible would be false for all of
    // them while the window is not on screen.
    for (int i = 0; i < 12; ++i)
        if (!buttons_[static_cast<size_t>(i)]->isHidden())
            out.append(kButtons[i].bit);
    return out;
}

bool TfrmCT_MostraCons::onGridPage() const
{
    return pages_->currentWidget() == tabGrid_;
}

// A missing column reads as an empty text, which showKindButtons then turns into the mask 0, with
// no kind on offer.
QString TfrmCT_MostraCons::consultaValue(const char* column) const
{
    TField* f = tblConsuTab_->FindField(QString::fromLatin1(column));
    return f ? f->AsString() : QString();
}

// The number is kept for the log and the parameter dialog. The query is closed before its
// parameter changes, so that opening it reads the new row.
void TfrmCT_MostraCons::locate(int consultaId)
{
    consultaId_ = consultaId;
    tblConsuTab_->Close();
    tblConsuTab_->SetParam(QStringLiteral("CONSULTAID"), consultaId);
    tblConsuTab_->Open();
}

// Records one use of the query, with the user and the local time. The values travel as parameters,
// so the date needs no formatting for the database.
void TfrmCT_MostraCons::writeLog()
{
    TADOQueryZv log(MetaConsulta().Connection(),
                    QStringLiteral("INSERT INTO CT_LOG (CONSULTAID, USRID, DATAHORA, NUMERO, PLATAFORMA) VALUES "
                                   "(:CONSULTAID, :USRID, :DATAHORA, :NUMERO, :PLATAFORMA)"));
    log.SetParam(QStringLiteral("CONSULTAID"), consultaId_);
    log.SetParam(QStringLiteral("USRID"), MetaConsulta().UsrID);
    log.SetParam(QStringLiteral("DATAHORA"), QDateTime::currentDateTime(), ftDateTime);
    log.SetParam(QStringLiteral("NUMERO"), 1);
    log.SetParam(QStringLiteral("PLATAFORMA"), QStringLiteral("W"));
    log.ExecSQL();
}

// Returns a window whose query has already run, or null when the definition does not exist or the
// parameters were not supplied. The window is owned by the returned pointer, so on each early
// return it is destroyed with its datasets.
std::unique_ptr<TfrmCT_MostraCons> TfrmCT_MostraCons::prepare(int consultaId, int tipo, bool projeto, bool log,
                                                              QImage* image, const QStringList* parametros)
{
    catalogue();
    auto w = std::make_unique<TfrmCT_MostraCons>();
    w->primeiraConsulta_ = true;
    w->projeto_ = projeto;
    w->btnFormatacao_->setVisible(projeto);
    w->vgJpeg_ = image;
    w->locate(consultaId);
    if (image)
        QCoreApplication::processEvents();
    if (w->tblConsuTab_->IsEmpty()) {
        // With an image wanted there may be nobody at the screen, so the missing definition is
        // reported by the null result alone.
        if (!image)
            corvane::showMessageBox(nullptr, mtError, QStringLiteral("Erro no cadastro de consultas"), mbOK);
        return nullptr;
    }
    // Must be set before prepareAndRun, because SelConsulta picks the page and the checked button
    // from it.
    w->TipoConsulta = tipo;
    // Logged before the parameters are asked for, so a query that the user then cancels is in the
    // log as well.
    if (log)
        w->writeLog();
    if (!w->prepareAndRun(parametros))
        return nullptr;
    if (image)
        QCoreApplication::processEvents();
    return w;
}

void TfrmCT_MostraCons::MostraConsulta(int consultaId, int tipo, const QString&, const QString&, bool projeto)
{
    catalogue();
    std::unique_ptr<TfrmCT_MostraCons> w = prepare(consultaId, tipo, projeto, true);
    if (w) {
        w->FormShow();
        // A report-only query: its report prints once the result shows.
        if (tipo == tsRelatorio)
            QTimer::singleShot(0, w.get(), [form = w.get()] {
                try {
                    form->btnRelatorioClick();
                } catch (const std::exception& e) {
                    corvane::showException(form, e);
                }
            });
        w->ShowModal();
    }
}

// With an image the query is run but the window is never shown, and it is destroyed on return.
// Without one it behaves like a normal display, except that no log row is written.
void TfrmCT_MostraCons::MostraConsultaGrafico(int consultaId, int tipo, const QString&, const QString&, bool projeto,
                                              QImage* image, const QStringList* parametros)
{
    catalogue();
    std::unique_ptr<TfrmCT_MostraCons> w = prepare(consultaId, tipo, projeto, false, image, parametros);
    if (w && !image) {
        w->FormShow();
        w->ShowModal();
    }
}

// Loads the stored SQL, lets the parameters be filled in and runs it. False means the user was
// already told or backed out, and prepare then drops the window.
bool TfrmCT_MostraCons::prepareAndRun(const QStringList* parametros)
{
    dlgVisible_.fill(0);
    sqlMutante_->Close();
    sqlMutante_->setSQLText(consultaValue("SQL"));
    NumParam = sqlMutante_->Parameters().Count();
    // Checked before the dialog is built, as it has room for kMaxParams entries. The message
    // spells its figure out, so the two have to be changed together.
    if (NumParam > TfrmCTParametro::kMaxParams) {
        corvane::showMessageBox(nullptr, mtWarning, QStringLiteral("Número de parâmetros não pode ser maior que 10"),
                                mbOK);
        return false;
    }
    // A query without parameters skips the dialog altogether and goes straight to running.
    if (NumParam > 0 && !TfrmCTParametro::MontaConsulta(parametros, NumParam, consultaId_, ParamPrint, *sqlMutante_,
                                                        MetaConsulta(), false, true))
        return false;
    SelConsulta();
    return true;
}

// Runs the query and chooses the page. The order matters: the dataset is attached and opened
// first, then the fields are synchronised and formatted, and the grid or chart is shown from them
// last.
void TfrmCT_MostraCons::SelConsulta()
{
    TMetaConsulta& cat = MetaConsulta();
    // The hook runs once per window, before the first opening, and may still alter the dataset.
    // The flag falls after the call, so a hook that throws would be called again.
    if (primeiraConsulta_ && cat.AntesConsulta) {
        cat.AntesConsulta(this, *sqlMutante_);
        primeiraConsulta_ = false;
    }
    titulo_ = consultaValue("TITULO");
    // Removes the first ampersand, the mark for a shortcut letter in captions: "&Vendas" becomes
    // "Vendas". Further ones stay.
    const int amp = titulo_.indexOf(QLatin1Char('&'));
    if (amp >= 0)
        titulo_.remove(amp, 1);
    HourGlass(true);
    // Restores the cursor from its destructor, so it is reset on the normal way out and when an
    // exception passes through.
    struct Cursor {
        TfrmCT_MostraCons* w;
        ~Cursor() { w->HourGlass(false); }
    } cursor{this};
    try {
        srcMutante_->setDataSet(sqlMutante_.get());
        showKindButtons();
        if (QToolButton* b = kindButton(TipoConsulta))
            b->setChecked(true);
        // A dataset that is already open, for instance through the hook above, is used as it
        // stands and not run a second time.
        if (!sqlMutante_->Active())
            sqlMutante_->Open();
        runs_ = true;
        SincronizaCampos();
        AplicaFormatoCampos();
        // Kind 0 is the table, and a report also shows its rows in the grid; every other kind is
        // drawn as a chart.
        if (TipoConsulta != 0 && TipoConsulta != tsRelatorio)
            MontaGrafico(TipoConsulta);
        else
            showGridPage();
    } catch (...) {
        // A failed run leaves no half-filled window: the result and the window are closed, and the
        // error goes on to the caller.
        sqlMutante_->Close();
        close();
        throw;
    }
}

void TfrmCT_MostraCons::showGridPage()
{
    lblTitulo_->setText(titulo_);
    // Set before the page is switched, because the currentChanged handler copies this title into
    // the window's caption.
    tabGrid_->setWindowTitle(titulo_);
    pages_->setCurrentWidget(tabGrid_);
}

// Shows one button for each bit set in TIPOCONSULTA: the value 7 is 1 + 2 + 4, which gives the
// table, the line and the vertical bars.
void TfrmCT_MostraCons::showKindButtons()
{
    const int tipo = consultaValue("TIPOCONSULTA").toInt();
    for (int i = 0; i < 12; ++i) {
        const int bit = kButtons[i].bit;
        // The range 2048 to 4095 means that bit 11 is the highest one set. With 2049 the report
        // button appears next to the table button.
        if (bit == tsRelatorio)
            buttons_[static_cast<size_t>(i)]->setVisible(tipo >= 2048 && tipo <= 4095);
        else
            buttons_[static_cast<size_t>(i)]->setVisible((tipo & (1 << bit)) != 0);
    }
}

// Switches the view over the result that is already open. The kind is stored first so that it
// matches the page while the page is being built.
void TfrmCT_MostraCons::btngridgraficoClick(int bit)
{
    TipoConsulta = bit;
    if (bit == 0)
        showGridPage();
    else
        MontaGrafico(bit);
}

QSize TfrmCT_MostraCons::clientSizeForShow() const
{
    // A chart scales to its space, so it gets a fixed size; the grid below is measured.
    if (TipoConsulta != 0 && TipoConsulta != tsRelatorio)
        return {504, 432};
    // The grid's columns as they were laid (their widths in characters, or
    // their titles), with the grid's frame, its row numbers and room for its
    // scroll bar, so that the last column does not hide behind the bar; and
    // at least the title's width.
    int columns = 0;
    for (int c = 0; grid_->model() && c < grid_->model()->columnCount(); ++c)
        if (!grid_->isColumnHidden(c))
            columns += grid_->columnWidth(c);
    const QHeaderView* rows = grid_->verticalHeader();
    // With columns of 400 pixels, row numbers of 30, a frame of 1 and a scroll bar of 16, this
    // gives 400 + 30 + 2 + 16 = 448.
    const int grid = columns + (rows->isHidden() ? 0 : rows->sizeHint().width()) + 2 * grid_->frameWidth() +
                     grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
    const QMargins m = tabGrid_->layout()->contentsMargins();
    // The 34 is the fixed width of the button panel set in buildWindow; a change there has to be
    // repeated here.
    const int around = 34 + layout()->spacing() + m.left() + m.right();
    return {around + std::max(grid, lblTitulo_->sizeHint().width()), 432};
}

// Sizes and centres the window before it is shown. The size is cut to the free screen area before
// moving, because the centre is worked out from the final size.
void TfrmCT_MostraCons::FormShow()
{
    resize(clientSizeForShow().expandedTo(minimumSize()));
    if (QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        resize(size().boundedTo(area.size()));
        move(area.center() - rect().center());
    }
}

// Releases the data before the base class handles the event, whichever way the window is closed.
void TfrmCT_MostraCons::closeEvent(QCloseEvent* e)
{
    FormClose();
    TFormZv::closeEvent(e);
}

// Runs on closing and again from the destructor, so each step must bear being repeated and checks
// that its object exists.
void TfrmCT_MostraCons::FormClose()
{
    if (sqlMutante_)
        sqlMutante_->Close();
    if (tblConsuTab_)
        tblConsuTab_->Close();
    if (btnFormatacao_)
        btnFormatacao_->setVisible(false);
    // The memo windows are closed and deleted here; the test skips places where none is open.
    for (auto& d : dlgMemo_)
        if (d) {
            d->close();
            delete d.data();
        }
    // With the windows gone their visibility marks are cleared as well, as prepareAndRun does
    // before each run.
    dlgVisible_.fill(0);
}
