/*
 * Builds and runs the window that edits one mesh record together with its nodes, elements,
 * boundary segments, tide constants and map files. The constructor prepares the datasets, creates
 * the controls page by page and binds the two through data sources; showing the window opens the
 * datasets and closing it stores pending input, then closes them. Queries for the detail rows take
 * the mesh id as a parameter, so they follow the current record of the mesh table. The loaded
 * mesh, its influence areas and the id of the loaded mesh form a cache that the window clears as
 * it closes. Build order matters, because later pages and tools use controls made by earlier ones.
 */
#include "TfrmMalha.h"

#include "ArquivosRascunho.h"
#include "BoundaryPage.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "GridZv.h"
#include "InterpolationDialog.h"
#include "MeshDialogs.h"
#include "MeshEditWriteBack.h"
#include "MeshMapDialog.h"
#include "MeshStatistics.h"
#include "NodeTools.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "TfrmResultado.h"
#include "TidePage.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Looks the text up in the translation context "Corvane". The source text is itself the key, and
// Qt returns it unchanged when no translation exists, so rewording a caption detaches it from its
// translation.
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Places the label by coordinates inside its parent, outside any layout. The parent owns it, so
// callers may ignore the returned pointer.
QLabel* caption(const char* text, QWidget* parent, int x, int y)
{
    auto* l = new QLabel(txt(text), parent);
    l->move(x, y);
    return l;
}

// Creates an edit tied to one field of the data source. The name and field go through Latin-1, so
// both must stay plain identifiers; visible text goes through txt instead.
TDBEditZv* fieldEdit(QWidget* parent, TDataSource* src, const char* name, const char* field, const QRect& g)
{
    auto* e = new TDBEditZv(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setDataSource(src);
    e->setDataField(QString::fromLatin1(field));
    e->setGeometry(g);
    return e;
}

// A labelled field edit: the caption above the box.
TDBEditZv* labelled(QWidget* parent, TDataSource* src, const char* label, const char* name, const char* field, int x,
                    int y, int w = 110)
{
    // The box starts 18 pixels below its caption and is 24 high. With y = 20 it covers 38 to 62,
    // which leaves room for a second row whose caption is at 66.
    caption(label, parent, x, y);
    return fieldEdit(parent, src, name, field, {x, y + 18, w, 24});
}

// Sets the field and the heading; the other properties of the column keep their defaults.
TGridColumn column(const QString& field, const QString& caption)
{
    TGridColumn c;
    c.FieldName = field;
    c.Caption = caption;
    return c;
}

// Creates the grid and fills the parent with it. The parent must not have a layout yet, since the
// new QVBoxLayout installs itself as the parent's layout; buildNodePage later fetches that layout
// to add a button bar under the grid.
TGridZv* grid(QWidget* parent, TDataSource* src, const char* name, const std::vector<TGridColumn>& cols)
{
    auto* g = new TGridZv(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setDataSource(src);
    g->setColumns(cols);
    auto* layout = new QVBoxLayout(parent);
    layout->addWidget(g);
    return g;
}

// The node grid's column of influence areas.
constexpr int kColunaArea = 5;

// The influence area of a row's node, "0.0000E+00", empty when the node has
// none (a mesh without elements).
class TDelegadoAreaNo : public QStyledItemDelegate {
public:
    using Area = std::function<std::optional<double>(int linha)>;
    // The delegate belongs to dono, while the callback may refer to other objects, which must live
    // as long as the grid can still paint.
    TDelegadoAreaNo(QObject* dono, Area area) : QStyledItemDelegate(dono), area_(std::move(area)) {}
    // The base class fills the option from the model first, and the text is replaced afterwards;
    // in the reverse order the empty AREA value would overwrite the area. The callback is asked
    // each time the option is prepared, so a repaint picks up new areas without rerunning the
    // query.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        const std::optional<double> a = area_(i.row());
        o->text = a ? FormatFloat(QStringLiteral("0.0000E+00"), *a) : QString();
        o->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

private:
    Area area_;
};

} // namespace

// Without the data module the datasets are built with a null connection instead of dereferencing
// dmKqz. The node query uses left joins, so a node that lies on no boundary still gives a row,
// with the boundary and contour columns null. The rows are ordered by node number, and the area
// column finds its node by the number in the row, not by the row's position.
TfrmMalha::TfrmMalha(QWidget* owner)
    : TformCorvane(txt("MD - Malhas & Domínios de Modelagem"), owner),
      tblMalha(dmKqz ? &dmKqz->bdKqzADO : nullptr, QStringLiteral("MALHA")),
      sqlNo(dmKqz ? &dmKqz->bdKqzADO : nullptr,
            // AREA holds no stored value: the node grid shows the window's
            // influence area of the row's node in its place.
            QStringLiteral("SELECT N.MALID, N.NONUMERO, N.NOCOORDENADAX, N.NOCOORDENADAY, N.NOCOORDENADAZ, "
                           "N.NORUGOSIDADE, N.NOVERTICE, F.FROPOSICAO, F.FROTIPOFRONTEIRA, C.CONTITULO, NULL AS AREA "
                           "FROM ([NO] N "
                           "LEFT JOIN FRONTEIRA F ON F.MALID = N.MALID AND F.NONUMERO = N.NONUMERO) LEFT JOIN "
                           "CONTORNO C ON C.MALID = F.MALID AND C.CONID = F.CONID WHERE N.MALID = :MALID ORDER BY "
                           "N.NONUMERO")),
      sqlElemento(dmKqz ? &dmKqz->bdKqzADO : nullptr,
                  QStringLiteral("SELECT * FROM ELEMENTO WHERE MALID = :MALID ORDER BY ELENUMERO")),
      sqlContorno(dmKqz ? &dmKqz->bdKqzADO : nullptr,
                  QStringLiteral("SELECT * FROM CONTORNO WHERE MALID = :MALID ORDER BY CONTIPOCONTORNO, CONTITULO")),
      sqlRodada(dmKqz ? &dmKqz->bdKqzADO : nullptr,
                QStringLiteral("SELECT MDHESTADOEXECUCAO, MDHID FROM MODELOHIDRODINAMICO WHERE MALID = :MALID")),
      sqlEstudo(dmKqz ? &dmKqz->bdKqzADO : nullptr,
                QStringLiteral("SELECT ESTNOME, ESTID, ESTDIRETORIOBASE FROM ESTUDO WHERE ESTID = :ESTID"))
{
    setObjectName(QStringLiteral("frmMalha"));
    setHelpContext(1);
    resize(760, 650);
    tblMalha.setIdField(QStringLiteral("MALID"));
    tblMalha.setIndexFieldNames(QStringLiteral("MALNOME"));
    sqlContorno.setIdField(QStringLiteral("CONID"));
    // Creates the data sources and the pages. It has to run in the constructor, because
    // closeDataSets, which the destructor also calls, uses pagFronteiras and pagMare without
    // testing them.
    buildControls();
    bindDataSets();
    dlgImportacao = new TdlgImportacaoMalha(this);
    dlgExportacao = new TdlgExportacaoMalha(this);
    buildConfirmDialog();
}

// The datasets are members and are destroyed as soon as this body ends, whereas the child controls
// are deleted later by the QWidget destructor. Clearing the sources in between keeps the controls
// from reaching a destroyed dataset.
TfrmMalha::~TfrmMalha()
{
    closeDataSets();
    // The controls outlive the datasets: they let go of them first.
    for (TDataSource* s : {srcMalha, srcNo, srcElemento, srcContorno})
        s->setDataSet(nullptr);
}

// The window is obtained through CriaForm, which is given the class name and a factory. If w is
// still null afterwards, qobject_cast gives null as well and nothing is shown.
void TfrmMalha::edita()
{
    QWidget* w = nullptr;
    AppControl->CriaForm(
        QStringLiteral("TfrmMalha"), [] { return new TfrmMalha(); }, w);
    if (auto* f = qobject_cast<TfrmMalha*>(w))
        f->ShowModal();
}

double TfrmMalha::GravidadeSugerida(double latitude, double altitude)
{
    const double phi = latitude * M_PI / 180;
    const double s = std::sin(phi), s2 = std::sin(2 * phi);
    return 9.780327 * (1 + 0.0053024 * s * s - 0.0000058 * s2 * s2) - 0.000003086 * altitude;
}

// Returns 0 when the table is closed or empty, so callers can test one value instead of the state
// of the dataset. The field is read after both tests.
int TfrmMalha::MalID() const
{
    if (!tblMalha.Active() || tblMalha.IsEmpty())
        return 0;
    return tblMalha.FieldByName(QStringLiteral("MALID")).AsInteger();
}

// The data sources come first because the page builders bind controls to them. The general page
// must precede buildMapFiles, which puts buttons beside its boxes, and the node page must precede
// the node tools and the interpolation dialog, which receive its button bar.
void TfrmMalha::buildControls()
{
    srcMalha = new TDataSource(this, &tblMalha);
    srcNo = new TDataSource(this, &sqlNo);
    srcElemento = new TDataSource(this, &sqlElemento);
    srcContorno = new TDataSource(this, &sqlContorno);

    QLabel* lblNome = caption("Nome", this, 12, 8);
    // The coordinates given here, and those of the pages, buttons and navigator below, are
    // starting values: layOutWindow puts these controls into layouts, which then decide their
    // positions.
    txtNome = fieldEdit(this, srcMalha, "txtNome", "MALNOME", {60, 6, 680, 24});
    txtNome->setMaxLength(160);
    bokMalha = new TPageControlcxZV(this);
    bokMalha->setObjectName(QStringLiteral("bokMalha"));
    bokMalha->setGeometry(8, 38, 744, 470);
    tabInformacoes = buildGeneralPage();
    tabNos = buildNodePage();
    tabElementos = buildElementPage();
    tabFronteira = buildBoundaryPage();
    tabConstantesHarmonicas = buildTidePage();
    // Needs barraNos and tabElementos, so both pages must have been built by now.
    ferramentasNos = new TferramentasNos(this, barraNos, tabElementos);
    dlgInterpolar = new TdlgInterpolar(this, barraNos);
    tabObservacoes = new QWidget;
    tabObservacoes->setObjectName(QStringLiteral("tabObservacoes"));
    txtObservacao = new TDBMemoZv(tabObservacoes);
    txtObservacao->setObjectName(QStringLiteral("txtObservacao"));
    txtObservacao->setDataSource(srcMalha);
    txtObservacao->setDataField(QStringLiteral("MALOBSERVACAO"));
    auto* obs = new QVBoxLayout(tabObservacoes);
    // Placed above the notes. This call also creates the file buttons that sit on the general
    // page, not just those of the group it returns.
    obs->addWidget(buildMapFiles(tabObservacoes));
    obs->addWidget(txtObservacao);
    const std::pair<QWidget*, const char*> pages[] = {{tabInformacoes, "&Informações Gerais"},
                                                      {tabNos, "&Nós"},
                                                      {tabElementos, "&Elementos"},
                                                      {tabFronteira, "&Fronteiras"},
                                                      {tabConstantesHarmonicas, "&Constantes Harmônicas"},
                                                      {tabObservacoes, "&Observações"}};
    // The array order is the tab order. The ampersand in each title marks its keyboard shortcut.
    for (const auto& [page, title] : pages)
        bokMalha->addTab(page, txt(title));

    btnExportar = corvane::placeButton(this, "btnExportar", txt("&Exportar..."), {8, 516, 100, 28});
    btnImportar = corvane::placeButton(this, "btnImportar", txt("&Importar..."), {114, 516, 100, 28});
    btnVisualizar = corvane::placeButton(this, "btnVisualizar", txt("Visualizar..."), {220, 516, 100, 28});
    btnSurfer = corvane::placeButton(this, "btnSurfer", txt("Surfer..."), {326, 516, 100, 28});
    // The mesh view's editing mode is installed by the program.
    btnVisualizar->S()->setInterfaceLevel(alteraMalha() ? alFull : alDenied);
    dlgSurfer = new TdlgSurferMalha(this);
    connect(btnSurfer, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { dlgSurfer->btnVeResultadosSurfer3DClick(); }));
    connect(btnVisualizar, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnVisualizarClick(); }));
    for (TBitBtnZv* b : {btnExportar, btnImportar})
        b->S()->setInterfaceLevel(alReadOnly);
    connect(btnImportar, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnImportarClick(); }));
    btnVerifica = corvane::placeButton(this, "btnVerifica", txt("Verificar..."), {432, 516, 100, 28});
    btnVerifica->setToolTip(txt("Verifica a cotas e rugosidade"));
    connect(btnVerifica, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnVerificaClick(); }));
    connect(btnExportar, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnExportarClick(); }));

    navMalha = new TDBNavigatorKqz(this);
    navMalha->setObjectName(QStringLiteral("navMalha"));
    navMalha->setDataSource(srcMalha);
    // Each mask has one bit per button, at the position given by the enumerator: an enumerator of
    // value 2 contributes 4. The navigator takes separate masks for the editing and inserting
    // states, so a button wanted in both must appear in both.
    navMalha->setVisibleEditBtn((1 << ebPrior) | (1 << ebNext) | (1 << ebInsert) | (1 << ebDelete) | (1 << ebUndo) |
                                (1 << ebExit) | (1 << ebHelp));
    navMalha->setVisibleInsertBtn((1 << ibPost) | (1 << ibCancel) | (1 << ibHelp));
    navMalha->setVisibleUserBtn(1 << ubUsr1);
    navMalha->UserButton(1)->setHint(txt("Edita"));
    navMalha->UserButton(1)->setGlyph(TDBNavigatorZv::editGlyph());
    // The navigator's own question is turned off because BeforeAction below takes over the
    // deletion.
    navMalha->setConfirmDelete(false);
    navMalha->setLookupIndex(QStringLiteral("MALNOME"));
    navMalha->setLookupDisplay(QStringLiteral("MALNOME"));
    navMalha->setGeometry(8, 550, 744, 64);
    // deleteCurrent does the whole deletion, and the exception then stops the navigator from going
    // on with its own. Without the throw, a second deletion would follow on whichever record had
    // become current.
    navMalha->BeforeAction = [this](QWidget*, TNavigateBtn b) {
        if (b == nbDelete) {
            deleteCurrent();
            throw corvane::EAbort();
        }
    };
    navMalha->OnButtonClick = [this](TDBNavigatorZv*, TAllButtons b) {
        // guarded only returns a callable, so the trailing parentheses are needed to run it here;
        // elsewhere the callable is handed to connect, which runs it on the signal.
        if (b == abUsr1)
            corvane::guarded(this, [this] { editaMalhaTravada(); })();
    };
    // Comes last, since it adds the buttons and the navigator to the layouts and they must exist.
    layOutWindow(lblNome);
}

// The name, the pages, the buttons and the navigator from top to bottom,
// the pages taking what the screen leaves.
void TfrmMalha::layOutWindow(QLabel* lblNome)
{
    auto* janela = new QVBoxLayout(this);
    auto* nome = new QHBoxLayout;
    nome->addWidget(lblNome);
    nome->addWidget(txtNome, 1);
    janela->addLayout(nome);
    // The pages have the only stretch factor in this column, so extra height goes to them while
    // the name, the buttons and the navigator keep theirs.
    janela->addWidget(bokMalha, 1);
    auto* botoes = new QHBoxLayout;
    for (QWidget* b : {btnExportar, btnImportar, btnVisualizar, btnSurfer, btnVerifica})
        botoes->addWidget(b);
    // Takes the spare width, which keeps the buttons together at the left.
    botoes->addStretch();
    janela->addLayout(botoes);
    janela->addWidget(navMalha);
}

// Builds the page without a parent; buildControls hands it to the page control with addTab.
// Controls inside a group have fixed coordinates, while the groups themselves are arranged by a
// grid layout.
QWidget* TfrmMalha::buildGeneralPage()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tabInformacoes"));
    // Each group keeps its drawn size; the page lays them out in three
    // columns under the base map's row.
    auto* base = new QWidget(p);
    // Children placed by coordinates give the layout no size hint, so the minimum size is what
    // reserves their room. The same holds for the groups below: in the gravity group the lower
    // boxes end at 66 + 18 + 24 = 108, inside its height of 116. Moving or adding a control means
    // checking this size too.
    base->setMinimumSize(744, 50);
    caption("Arquivo Surfer do Mapa Base", base, 8, 6);
    txtArquivoMapaBase = new TEditZv(base);
    txtArquivoMapaBase->setObjectName(QStringLiteral("txtArquivoMapaBase"));
    txtArquivoMapaBase->setReadOnly(true);
    txtArquivoMapaBase->setGeometry(8, 24, 480, 24);
    lblArquivoSurferNaoExiste = new QLabel(txt("***  O arquivo não foi encontrado ***"), base);
    lblArquivoSurferNaoExiste->setObjectName(QStringLiteral("lblArquivoSurferNaoExiste"));
    lblArquivoSurferNaoExiste->setStyleSheet(QStringLiteral("color: red"));
    lblArquivoSurferNaoExiste->setGeometry(300, 6, 240, 18);
    // The warning starts hidden and shares the caption's row, so showing it moves nothing else.
    lblArquivoSurferNaoExiste->hide();

    // The doubled ampersand shows as one; a single one would be taken as a shortcut mark.
    auto* gravidade = new QGroupBox(txt("Gravidade && Massa Específica"), p);
    gravidade->setMinimumSize(360, 116);
    txtMassaEspecificaAgua =
        labelled(gravidade, srcMalha, "Água (kg/m³)", "txtMassaEspecificaAgua", "MALMASSAESPECIFICAAGUA", 8, 20);
    txtMassaEspecificaAr =
        labelled(gravidade, srcMalha, "Ar (kg/m³)", "txtMassaEspecificaAr", "MALMASSAESPECIFICAAR", 124, 20);
    txtGravidade = labelled(gravidade, srcMalha, "Gravidade (m/s²)", "txtGravidade", "MALCONSTANTEDAGRAVIDADE", 8, 66);
    caption("Gravidade sugerida", gravidade, 124, 66);
    // Has no data source, unlike the gravity box beside it, so the suggestion is not written to
    // the mesh record through this control.
    txtGravidadeSugerida = new TEditZv(gravidade);
    txtGravidadeSugerida->setObjectName(QStringLiteral("txtGravidadeSugerida"));
    txtGravidadeSugerida->setReadOnly(true);
    txtGravidadeSugerida->setGeometry(124, 84, 110, 24);

    auto* resumo = new QGroupBox(txt("Resumo dos dados da malha"), p);
    resumo->setObjectName(QStringLiteral("grpResumo"));
    resumo->setMinimumSize(356, 380);
    txtNivelAguaMedio =
        labelled(resumo, srcMalha, "Nível de água médio (m)", "txtNivelAguaMedio", "MALNIVELAGUAMEDIO", 8, 20);
    txtInf = new QTextEdit(resumo);
    txtInf->setObjectName(QStringLiteral("txtInf"));
    txtInf->setReadOnly(true);
    txtInf->setGeometry(8, 70, 340, 302);
    // Replaces the standard text menu. Without this policy Qt does not emit the signal connected
    // below.
    txtInf->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtInf, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(txtInf);
        QAction* a = menu.addAction(txt("Recalcula"));
        a->setObjectName(QStringLiteral("mnuRecalculaProp"));
        // exec waits until the menu closes and returns null when it is dismissed, so a cancelled
        // menu recalculates nothing.
        if (menu.exec(txtInf->mapToGlobal(at)) == a)
            corvane::guarded(this, [this] { mnuRecalculaPropClick(); })();
    });

    auto* rn = new QGroupBox(txt("RN (datum vertical) && Coordenadas"), p);
    rn->setMinimumSize(360, 140);
    txtDiferencaRN = labelled(rn, srcMalha, "RNM – RNO (m)", "txtDiferencaRN", "MALDIFERENCARN", 8, 20);
    rgrCoordenadas = new TDBRadioGroupZv(rn);
    rgrCoordenadas->setObjectName(QStringLiteral("rgrCoordenadas"));
    rgrCoordenadas->setItems({txt("Métricas locais, UTM ou similar"), txt("Geográficas em grau decimal (Long, Lat)")});
    // Stored values run parallel to the items above: the first choice stores "0", the second "1".
    // showEvent treats 1 as geographic coordinates, so the order of the two lists must change
    // together.
    rgrCoordenadas->Values() = QStringList{QStringLiteral("0"), QStringLiteral("1")};
    rgrCoordenadas->setDataSource(srcMalha);
    rgrCoordenadas->setDataField(QStringLiteral("MALUSALONGLAT"));
    rgrCoordenadas->setGeometry(8, 62, 344, 76);

    auto* geo = new QGroupBox(txt("Georeferenciamento"), p);
    geo->setMinimumSize(360, 116);
    txtLongitude = labelled(geo, srcMalha, "Longitude", "txtLongitude", "MALLONGITUDE", 8, 20);
    txtLatitude = labelled(geo, srcMalha, "Latitude", "txtLatitude", "MALLATITUDE", 124, 20);
    txtAltitude = labelled(geo, srcMalha, "Altitude (m)", "txtAltitude", "MALALTITUDE", 8, 66);
    txtAngulo = labelled(geo, srcMalha, "Ângulo Norte-X (grau)", "txtAngulo", "MALANGULOENTRENORTEEIXOX", 124, 66);
    auto* grade = new QGridLayout(p);
    grade->addWidget(base, 0, 0, 1, 3);
    grade->addWidget(gravidade, 1, 0);
    grade->addWidget(rn, 2, 0);
    grade->addWidget(geo, 3, 0);
    // Spans rows 1 to 3, standing beside the three groups of the first column; the image group
    // does the same in column 2.
    grade->addWidget(resumo, 1, 1, 3, 1);
    grade->addWidget(buildImageGroup(p), 1, 2, 3, 1, Qt::AlignTop);
    // Row 4 and column 3 hold no widget. Giving them the stretch lets them absorb the extra space,
    // so the groups stay together at the upper left.
    grade->setRowStretch(4, 1);
    grade->setColumnStretch(3, 1);
    return p;
}

// Builds the image group from a table of its coordinate boxes. The page is the parent, and the
// caller puts the returned group in its grid.
QWidget* TfrmMalha::buildImageGroup(QWidget* page)
{
    auto* g = new QGroupBox(txt("Imagem"), page);
    g->setObjectName(QStringLiteral("grpImagem"));
    g->setMinimumSize(300, 280);
    caption("Mapa da Visualização", g, 8, 20);
    txtArqMapaVisualiza = new TEditZv(g);
    txtArqMapaVisualiza->setObjectName(QStringLiteral("txtArqMapaVisualiza"));
    txtArqMapaVisualiza->setReadOnly(true);
    txtArqMapaVisualiza->setGeometry(8, 38, 206, 24);
    lblArqMapaVisualizaNaoExiste = new QLabel(txt("***  O arquivo não foi encontrado ***"), g);
    lblArqMapaVisualizaNaoExiste->setStyleSheet(QStringLiteral("color: red"));
    lblArqMapaVisualizaNaoExiste->setGeometry(8, 64, 284, 18);
    lblArqMapaVisualizaNaoExiste->hide();
    // P1 (lower left) and P2 (upper right) side by side, X above Y; the
    // translation under them.
    caption("P1", g, 8, 88);
    caption("P2", g, 154, 88);
    caption("Translação", g, 8, 208);
    // The double pointers let the table fill the window's own members. A null rotulo means that
    // the caption need not be kept for later use.
    struct Canto {
        TDBEditZv** edit;
        QLabel** rotulo;
        const char* nome;
        const char* campo;
        const char* texto;
        int x, y;
    };
    const Canto cantos[] = {
        {&txtLongitudeP1, &lblLongitudeP1, "txtLongitudeP1", "MALLONGITUDEP1", "Coordenada X (m)", 8, 106},
        {&txtLatitudeP1, &lblLatitudeP1, "txtLatitudeP1", "MALLATITUDEP1", "Coordenada Y (m)", 8, 154},
        {&txtLongitudeP2, &lblLongitudeP2, "txtLongitudeP2", "MALLONGITUDEP2", "Coordenada X (m)", 154, 106},
        {&txtLatitudeP2, &lblLatitudeP2, "txtLatitudeP2", "MALLATITUDEP2", "Coordenada Y (m)", 154, 154},
        {&txtTranslacaoX, nullptr, "txtTranslacaoX", "MALDISTXTRANSLACAOIMAGEM", "X", 8, 226},
        {&txtTranslacaoY, nullptr, "txtTranslacaoY", "MALDISTYTRANSLACAOIMAGEM", "Y", 154, 226},
    };
    for (const Canto& c : cantos) {
        QLabel* l = caption(c.texto, g, c.x, c.y);
        if (c.rotulo) {
            // Skips the "txt" prefix: "txtLongitudeP1" becomes "lblLongitudeP1". A table row that
            // keeps its label therefore needs a name with a three-letter prefix.
            l->setObjectName(QLatin1String("lbl") + QLatin1String(c.nome + 3));
            *c.rotulo = l;
        }
        *c.edit = fieldEdit(g, srcMalha, c.nome, c.campo, {c.x, c.y + 18, 138, 24});
    }
    return g;
}

// Builds the node grid with a button bar under it. The bar is kept in barraNos because the node
// tools and the interpolation dialog are given it later.
QWidget* TfrmMalha::buildNodePage()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tabNos"));
    // AREA has to stay the sixth column, index 5 counting from 0, because kColunaArea tells the
    // grid which column gets the area delegate. Inserting a column before it means changing that
    // constant.
    grdNo = grid(p, srcNo, "grdNo",
                 {column("NONUMERO", txt("Número")), column("NOCOORDENADAX", QStringLiteral("X")),
                  column("NOCOORDENADAY", QStringLiteral("Y")), column("NOCOORDENADAZ", txt("h = - Z do fundo")),
                  column("NORUGOSIDADE", txt("Rugosidade")), column("AREA", txt("Área Influência")),
                  column("FROTIPOFRONTEIRA", QStringLiteral("TF")), column("FROPOSICAO", txt("Pos.")),
                  column("CONTITULO", txt("Contorno"))});
    // Turns a grid row into a node number and then into its area. With the query closed, campo is
    // -1 and no field is looked up; a row at or past the record count has no record behind it.
    // Both cases give an empty value, which the delegate draws as a blank cell.
    const auto areaDaLinha = [this](int linha) {
        const int campo = sqlNo.Active() ? sqlNo.FieldByName(QStringLiteral("NONUMERO")).Index() : -1;
        if (campo < 0 || linha >= sqlNo.RecordCount())
            return std::optional<double>();
        return AreaInfluenciaNo(sqlNo.valueAt(linha, campo).toInt());
    };
    // The view does not take ownership of a column delegate, so the grid is passed as its parent
    // to have it deleted with the grid.
    grdNo->setItemDelegateForColumn(kColunaArea, new TDelegadoAreaNo(grdNo, areaDaLinha));
    barraNos = new QWidget(p);
    auto* botoes = new QHBoxLayout(barraNos);
    botoes->setContentsMargins(0, 0, 0, 0);
    // The cast relies on grid having installed a QVBoxLayout on the page; a different layout there
    // would make it invalid.
    static_cast<QVBoxLayout*>(p->layout())->addWidget(barraNos);
    btnCalculaAreaInfluencia =
        corvane::placeButton(barraNos, "btnCalculaAreaInfluencia", txt("Área de Influência..."), {});
    botoes->addWidget(btnCalculaAreaInfluencia);
    botoes->addStretch();
    connect(btnCalculaAreaInfluencia, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnCalculaAreaInfluenciaClick(); }));
    return p;
}

// Shows the elements for reading only, with one column per node position.
QWidget* TfrmMalha::buildElementPage()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tabElementos"));
    std::vector<TGridColumn> cols{column("ELENUMERO", txt("Número"))};
    // The fields run from ELENO1 to ELENO9, so k starts at 1. The caption is translated with its
    // placeholder still in it and numbered afterwards, so one translation serves the nine columns.
    for (int k = 1; k <= 9; ++k)
        cols.push_back(column(QStringLiteral("ELENO%1").arg(k), txt("Nó %1").arg(k)));
    grdElemento = grid(p, srcElemento, "grdElemento", cols);
    grdElemento->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return p;
}

// The page is returned for the tab and also kept in pagFronteiras, because closeDataSets has to
// close it. The segment grid is added here, bound to the window's own contour query.
QWidget* TfrmMalha::buildBoundaryPage()
{
    pagFronteiras = new TpagFronteiras(this);
    pagFronteiras->setObjectName(QStringLiteral("tabFronteira"));
    grdContorno = new TGridZv(pagFronteiras);
    grdContorno->setObjectName(QStringLiteral("grdContornos"));
    grdContorno->setDataSource(srcContorno);
    grdContorno->setColumns({column("CONTITULO", txt("Nome do Segmento"))});
    grdContorno->setGeometry(8, 8, 400, 146);
    return pagFronteiras;
}

// Puts the meteorological tide fields above the page of harmonic constants, which takes the
// remaining height.
QWidget* TfrmMalha::buildTidePage()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tabConstantesHarmonicas"));
    auto* met = new QGroupBox(txt("Maré Meteorológica"), p);
    // Phases are labelled in degrees when TipoFase is 1 or there is no data module, otherwise in
    // radians. This chooses the caption and converts no value.
    const bool grau = !dmKqz || dmKqz->TipoFase() == 1;
    struct Campo {
        const char* rotulo;
        TDBEditZv** edit;
        const char* nome;
        const char* campo;
    };
    const Campo campos[] = {
        {"Fator de amplificação", &txtFatorAmplificacao, "txtFatorAmplificacao", "MALFATORAMPLIFICACAO"},
        {"Período (s)", &txtperiodo, "txtperiodo", "MALPERIODO"},
        {"Amplitude (m)", &txtAmplitude, "txtAmplitude", "MALAMPLITUDE"},
        {grau ? "Fase (grau)" : "Fase (rad)", &txtFase, "txtFase", "MALFASE"},
    };
    // Each caption above its box, the columns as wide as the longest caption.
    auto* grade = new QGridLayout(met);
    for (int i = 0; i < int(std::size(campos)); ++i) {
        grade->addWidget(new QLabel(txt(campos[i].rotulo), met), 0, i);
        *campos[i].edit = fieldEdit(met, srcMalha, campos[i].nome, campos[i].campo, {});
        grade->addWidget(*campos[i].edit, 1, i);
    }
    // The index is one past the last field: four fields use columns 0 to 3, and the empty column 4
    // takes the spare width.
    grade->setColumnStretch(int(std::size(campos)), 1);
    pagMare = new TpagConstantesHarmonicas(this, p);
    auto* pagina = new QVBoxLayout(p);
    pagina->addWidget(met);
    pagina->addWidget(pagMare, 1);
    return p;
}

// Builds the group for the land and sea contour files, then adds the buttons of the four map
// files. Two of those boxes belong to the general page, which must already exist.
QWidget* TfrmMalha::buildMapFiles(QWidget* page)
{
    auto* g = new QGroupBox(txt("Arquivos de Mapas"), page);
    g->setMinimumHeight(136);
    struct Linha {
        const char* rotulo;
        const char* caixa;
        TEditZv** edit;
        QLabel** aviso;
    };
    const Linha linhas[] = {{"Contorno de Terra", "txtArqContornoTerra", &txtArqContornoTerra, &lblArqTerraNaoExiste},
                            {"Contorno de Mar", "txtArqContornoMar", &txtArqContornoMar, &lblArqMarNaoExiste}};
    int y = 20;
    for (const Linha& l : linhas) {
        caption(l.rotulo, g, 8, y);
        *l.edit = new TEditZv(g);
        (*l.edit)->setObjectName(QString::fromLatin1(l.caixa));
        (*l.edit)->setReadOnly(true);
        (*l.edit)->setGeometry(8, y + 18, 480, 24);
        *l.aviso = new QLabel(txt("***  O arquivo não foi encontrado ***"), g);
        (*l.aviso)->setStyleSheet(QStringLiteral("color: red"));
        (*l.aviso)->setGeometry(300, y, 240, 18);
        (*l.aviso)->hide();
        // Each entry takes 54 pixels: the captions are at 20 and 74, and the second box ends at 74
        // + 18 + 24 = 116, within the minimum height of 136.
        y += 54;
    }
    // Pickers and removers beside their boxes: the base map's and the
    // image's on the general page.
    for (int i = 0; i < 4; ++i) {
        // The index identifies the file throughout: 0 is the base map, 1 the land contour, 2 the
        // sea contour and 3 the image map. It is passed to escolheArquivoMapa and
        // removeArquivoMapa, so this order and that of nomes below must agree with what they
        // expect.
        TEditZv* const caixas[] = {txtArquivoMapaBase, txtArqContornoTerra, txtArqContornoMar, txtArqMapaVisualiza};
        // The buttons share the parent of their box, so the geometry of the box can be used
        // directly as their coordinates.
        QWidget* dono = caixas[i]->parentWidget();
        const QRect caixa = caixas[i]->geometry();
        // QRect::right is left + width - 1. For a box at 8 that is 480 wide it is 487, so the
        // picker starts at 493 and, being 32 wide, ends at 524; the remover starts at 529.
        btnAbreArquivoMapa[i] = corvane::placeButton(dono, "btnAbreArquivoMapa", QStringLiteral("..."),
                                                     {caixa.right() + 6, caixa.top() - 1, 32, 26});
        btnRemoveArquivoMapa[i] = corvane::placeButton(dono, "btnRemoveArquivoMapa", QStringLiteral("X"),
                                                       {caixa.right() + 42, caixa.top() - 1, 32, 26});
        connect(btnAbreArquivoMapa[i], &QPushButton::clicked, this,
                corvane::guarded(this, [this, i] { escolheArquivoMapa(i); }));
        connect(btnRemoveArquivoMapa[i], &QPushButton::clicked, this,
                corvane::guarded(this, [this, i] { removeArquivoMapa(i); }));
    }
    const char* const nomes[][2] = {{"btnAbreArquivoSurfer", "btnRemoveArqBase"},
                                    {"btnAbreArqTerra", "btnRemoveArqTerra"},
                                    {"btnAbreArqMar", "btnRemoveArqMar"},
                                    {"btnAbreMapa", "btnRemoveMapa"}};
    // Gives each button its own object name in place of the one shared by the loop above, so a
    // search by name finds one button.
    for (int i = 0; i < 4; ++i) {
        btnAbreArquivoMapa[i]->setObjectName(QString::fromLatin1(nomes[i][0]));
        btnRemoveArquivoMapa[i]->setObjectName(QString::fromLatin1(nomes[i][1]));
    }
    return g;
}

// Closes the two pages before the window's datasets. It runs on closing and again from the
// destructor, so every step here has to accept being repeated on something already closed.
void TfrmMalha::closeDataSets()
{
    pagFronteiras->fecha();
    pagMare->fecha();
    // The list type is spelled out so that the addresses convert to pointers to the common base
    // class.
    for (corvane::SqlDataset* ds : std::initializer_list<corvane::SqlDataset*>{&sqlElemento, &sqlNo, &sqlContorno,
                                                                               &sqlRodada, &tblMalha, &sqlEstudo})
        ds->Close();
}

// Each showing starts on the general page with a fresh load, since closeEvent left the datasets
// closed and the cache empty.
void TfrmMalha::showEvent(QShowEvent* e)
{
    TformCorvane::showEvent(e);
    HourGlass(true);
    // Zero means that malha holds no loaded mesh, matching the 0 that MalID returns for no record.
    MalhaRecuperadaID = 0;
    bokMalha->setCurrentWidget(tabInformacoes);
    openDataSets();
    // The windows that convert coordinates read whether this mesh is geographic.
    if (!tblMalha.IsEmpty())
        setMalhaGeografica(tblMalha.FieldByName(QStringLiteral("MALUSALONGLAT")).AsInteger() == 1);
    // With no mesh stored, the window opens on a new record, so the bound controls have something
    // to edit.
    if (tblMalha.IsEmpty())
        tblMalha.Append();
    // Runs after the append, so it sees the record the window will really show, stored or new.
    recordChanged();
    HourGlass(false);
}

void TfrmMalha::closeEvent(QCloseEvent* e)
{
    // What was typed (the mesh and the rows of its grids) is stored before
    // the datasets close; any refusal keeps the window open for a
    // correction, but input a read-only base cannot take is given up.
    if (!postWindowInput(this, {&tblMalha})) {
        // Returns before anything is closed or cleared, so the user goes on with the same record
        // and the same input.
        e->ignore();
        return;
    }
    HourGlass(true);
    closeDataSets();
    // The mesh, its areas and its id are dropped together; an id left behind would claim that the
    // emptied malha is still loaded.
    malha = TMalha();
    area.clear();
    MalhaRecuperadaID = 0;
    HourGlass(false);
    TformCorvane::closeEvent(e);
}

// The window is refreshed after the dialog whatever its outcome, since no result is returned to
// tell whether the mesh changed.
void TfrmMalha::btnImportarClick()
{
    dlgImportacao->abre();
    recordChanged();
}

// Loads the current mesh, computes the influence area of its nodes, writes the areas to a result
// file in the draft directory and shows the result window. Without a current mesh it does nothing.
void TfrmMalha::btnCalculaAreaInfluenciaClick()
{
    const int malid = MalID();
    if (malid == 0)
        return;
    HourGlass(true);
    // Restores the cursor from a destructor, so it also happens when loading, computing or writing
    // throws.
    struct Cursor {
        TfrmMalha* w;
        ~Cursor() { w->HourGlass(false); }
    } cursor{this};
    // The id travels with malha, as the two describe one cache: which mesh is loaded, and its
    // data.
    CarregaMalha(malid, MalhaRecuperadaID, malha);
    AreasInfluencia(malha.NumElementos, malha.Elementos, malha.nos.X, malha.nos.Y, area);
    // Written before the result window opens, because Mostra is given neither the areas nor the
    // path. The areas also remain in the member area after this method ends.
    GravaAreasInfluencia(QDir(DiretorioRascunho()).filePath(kArquivoResultado), area);
    TfrmResultado::Mostra(txt("Àrea de influência dos nós"), 20);
}

// Unlike the import, nothing is refreshed afterwards.
void TfrmMalha::btnExportarClick()
{
    dlgExportacao->abre();
}
