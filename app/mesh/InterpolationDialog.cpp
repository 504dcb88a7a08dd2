/*
 * Builds the dialog that sets up interpolation of a mesh property from a point cloud or a ready
 * grid file, and a second dialog that asks where the cloud's origin should move. The constructor
 * adds a button to the host window's button row, builds both dialogs and only then connects their
 * widgets. Opening a cloud reads it into nuvem, fills the column lists from its first line and
 * derives the grid geometry from the chosen X and Y columns. Later changes to columns, titles or
 * geometry boxes recompute from that stored cloud and the current box values, without reading the
 * file again.
 */
#include "InterpolationDialog.h"

#include "ImportTransaction.h"

#include "ComposicaoMapa.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "GridSync.h"
#include "MeshMaps.h"
#include "MessageDlg.h"
#include "SecurityZV.h"
#include "ShellState.h"
#include "TAppSurfer.h"
#include "TfrmMalha.h"
#include "WindowParts.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>

namespace {

// Translations are looked up under the single context "Corvane", with the UTF-8 source text as the
// key, so rewording a caption here also changes its key.
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

TEditNumKqz* numero(QWidget* parent, const char* name, int x, int y)
{
    auto* e = new TEditNumKqz(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setNegativeAccepted(true);
    e->setGeometry(x, y, 100, 24);
    return e;
}

// The y given is the top of the label; the list sits 18 pixels lower. For cmbMetodo, y = 40 puts
// the list at 58 to 82, just clear of the columns group at 86.
QComboBox* lista(QWidget* parent, const char* name, const char* label, int x, int y)
{
    (new QLabel(txt(label), parent))->move(x, y);
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(x, y + 18, 150, 24);
    return c;
}

} // namespace

TdlgInterpolar::TdlgInterpolar(TfrmMalha* janela, QWidget* botoes) : QObject(janela), janela_(janela)
{
    // The panel must already have a QHBoxLayout: the cast gives null for any other layout, and the
    // pointer is used below without a test.
    auto* linha = qobject_cast<QHBoxLayout*>(botoes->layout());
    btnInterpolar = corvane::placeButton(botoes, "btnInterpolar", txt("Interpolar..."), {});
    btnInterpolar->setToolTip(txt("Interpola a Coordenada Z ou a Rugosidade usando o Surfer"));
    linha->insertWidget(0, btnInterpolar);
    // Both builders must run before the connections below, which use the widgets they create.
    buildDialog();
    buildShiftDialog();
    connect(btnInterpolar, &QPushButton::clicked, janela_, corvane::guarded(janela_, [this] { btnInterpolarClick(); }));
    connect(btnAbreArquivoNuvem, &QPushButton::clicked, janela_,
            corvane::guarded(janela_, [this] { btnAbreArquivoNuvemClick(); }));
    connect(btnAbreArquivoGrid, &QPushButton::clicked, janela_, [this] {
        // The file dialog is held by reference because it belongs to the shared resources.
        // Cancelling it leaves the previous grid path in place.
        TFileDialogZv& d = corvane::dmResources().dlgAbreArquivoGrid;
        if (d.Execute(janela_))
            txtArquivoGrid->setText(d.FileName());
    });
    connect(btnAceitaInterpolacao, &QPushButton::clicked, janela_,
            corvane::guarded(janela_, [this] { btnAceitaInterpolacaoClick(); }));
    connect(btnCancelaInterpolacao, &QPushButton::clicked, this, [this] { dlgInterpolar->Close(mrCancel); });
    connect(btnAceitaTransladarNuvem, &QPushButton::clicked, janela_,
            corvane::guarded(janela_, [this] { btnAceitaTransladarNuvemClick(); }));
    connect(btnCancelaTransladarNuvem, &QPushButton::clicked, this, [this] { dlgTransladaNuvem->Close(mrCancel); });
    connect(chkComTitulos, &QCheckBox::clicked, janela_, corvane::guarded(janela_, [this] { chkComTitulosClick(); }));
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // refilling the lists does not recompute the geometry once per list. The property list is left
    // out because the geometry depends on X and Y alone.
    for (QComboBox* c : {cmbCoordenadaX, cmbCoordenadaY})
        connect(c, &QComboBox::activated, janela_, corvane::guarded(janela_, [this] { AjustaGeometriaNuvem(); }));
    for (TRadioButtonZv* r : {rgrGerarGrid, rgrUtilizarGrid})
        connect(r, &QRadioButton::clicked, this, [this] { rgrGerarGridClick(); });
}

void TdlgInterpolar::buildDialog()
{
    dlgInterpolar = new TDialogZv(janela_);
    dlgInterpolar->setObjectName(QStringLiteral("dlgInterpolar"));
    dlgInterpolar->setCaption(txt("Interpola"));
    dlgInterpolar->resize(560, 560);
    // The two radio buttons exclude each other because they share the dialog as parent; moving one
    // into a group box would break that.
    rgrGerarGrid = new TRadioButtonZv(dlgInterpolar);
    rgrGerarGrid->setText(txt("Gera grid"));
    rgrGerarGrid->setChecked(true);
    rgrGerarGrid->setGeometry(12, 8, 200, 22);
    rgrUtilizarGrid = new TRadioButtonZv(dlgInterpolar);
    rgrUtilizarGrid->setText(txt("Interpola usando grid do usuário"));
    rgrUtilizarGrid->setGeometry(220, 8, 300, 22);
    grpGerarGrid = new QGroupBox(dlgInterpolar);
    grpGerarGrid->setGeometry(8, 34, 544, 330);
    txtArquivoNuvem = new TEditZv(grpGerarGrid);
    txtArquivoNuvem->setObjectName(QStringLiteral("txtArquivoNuvem"));
    txtArquivoNuvem->setReadOnly(true);
    txtArquivoNuvem->setGeometry(8, 12, 480, 24);
    btnAbreArquivoNuvem =
        corvane::placeButton(grpGerarGrid, "btnAbreArquivoNuvem", QStringLiteral("..."), {494, 11, 40, 26});
    cmbMetodo = lista(grpGerarGrid, "cmbMetodo", "Método de Interpolação:", 8, 40);
    cmbMetodo->addItems({txt("Kriging"), txt("Vizinho mais Próximo"), txt("Triangulação Linear"),
                         txt("Distância Inversa Quadrática"), txt("Vizinho Natural"), txt("Curvatura Mínima"),
                         txt("Média Móvel")});
    cmbMetodo->setFixedWidth(220);
    grpColunas = new QGroupBox(txt("Colunas"), grpGerarGrid);
    grpColunas->setGeometry(8, 86, 528, 96);
    cmbCoordenadaX = lista(grpColunas, "cmbCoordenadaX", "Coordenada X", 8, 18);
    cmbCoordenadaY = lista(grpColunas, "cmbCoordenadaY", "Coordenada Y", 166, 18);
    cmbPropriedade = lista(grpColunas, "cmbPropriedade", "Propriedade", 324, 18);
    chkComTitulos = new TCheckBoxZv(grpColunas);
    chkComTitulos->setObjectName(QStringLiteral("chkComTitulos"));
    chkComTitulos->setText(txt("A primeira linha contém os títulos"));
    chkComTitulos->setChecked(true);
    chkComTitulos->setGeometry(8, 66, 300, 22);
    buildGeometry();
    grpUtilizarGrid = new QGroupBox(txt("Nome do Arquivo (*.grd)"), dlgInterpolar);
    grpUtilizarGrid->setGeometry(8, 370, 544, 56);
    txtArquivoGrid = new TEditZv(grpUtilizarGrid);
    txtArquivoGrid->setObjectName(QStringLiteral("txtArquivoGrid"));
    txtArquivoGrid->setReadOnly(true);
    txtArquivoGrid->setGeometry(8, 22, 480, 24);
    btnAbreArquivoGrid =
        corvane::placeButton(grpUtilizarGrid, "btnAbreArquivoGrid", QStringLiteral("..."), {494, 21, 40, 26});
    rgrPropriedade = new TRadioGroupZv(dlgInterpolar);
    rgrPropriedade->setTitle(txt("Propriedade a Interpolar"));
    rgrPropriedade->setItems({txt("Batimetria (h = -Z do fundo)"), txt("Rugosidade")});
    rgrPropriedade->setItemIndex(0);
    rgrPropriedade->setGeometry(8, 430, 300, 76);
    lblEstado = new QLabel(dlgInterpolar);
    lblEstado->setGeometry(316, 440, 236, 60);
    lblEstado->setWordWrap(true);
    btnAceitaInterpolacao = corvane::placeButton(dlgInterpolar, "btnAceitaInterpolacao", txt("OK"), {180, 520, 90, 28});
    btnCancelaInterpolacao =
        corvane::placeButton(dlgInterpolar, "btnCancelaInterpolacao", txt("Cancela"), {280, 520, 90, 28});
    // Runs at each opening, so the method returns to the first entry while the cloud and grid
    // paths stay. Columns and geometry are enabled only once a cloud file has been named.
    // Geographic meshes get 7 decimals, since 0.0000001 degree is about 1 cm on the ground; others
    // get 4.
    dlgInterpolar->OnExecute = [this](TFormZv*) {
        const bool nomeado = !txtArquivoNuvem->text().isEmpty();
        for (QGroupBox* g : {grpColunas, grpGeometria})
            g->setEnabled(nomeado);
        cmbMetodo->setCurrentIndex(0);
        const bool geo = janela_->malha.Georeferencia().geografica;
        for (TEditNumKqz* e : {txtMinimoX, txtMaximoX, txtEspacamentoX, txtMinimoY, txtMaximoY, txtEspacamentoY})
            e->setDecimalPlaces(geo ? 7 : 4);
        rgrGerarGridClick();
    };
}

void TdlgInterpolar::buildGeometry()
{
    grpGeometria = new QGroupBox(txt("Geometria da Grid"), grpGerarGrid);
    grpGeometria->setGeometry(8, 188, 528, 130);
    const char* const titulos[] = {"Mínimo", "Máximo", "Espaçamento", "Subdivisões"};
    for (int c = 0; c < 4; ++c)
        (new QLabel(txt(titulos[c]), grpGeometria))->move(40 + 110 * c, 20);
    (new QLabel(QStringLiteral("X"), grpGeometria))->move(12, 44);
    (new QLabel(QStringLiteral("Y"), grpGeometria))->move(12, 84);
    // Addresses of the member pointers, so that one loop can create the boxes and store them. Rows
    // are the axes and columns follow titulos; nomes must keep the same order. For l = 1, c = 2
    // the loop makes txtEspacamentoY at (260, 80).
    TEditNumKqz** caixas[2][4] = {{&txtMinimoX, &txtMaximoX, &txtEspacamentoX, &txtSubDivisoesX},
                                  {&txtMinimoY, &txtMaximoY, &txtEspacamentoY, &txtSubDivisoesY}};
    const char* const nomes[2][4] = {{"txtMinimoX", "txtMaximoX", "txtEspacamentoX", "txtSubDivisoesX"},
                                     {"txtMinimoY", "txtMaximoY", "txtEspacamentoY", "txtSubDivisoesY"}};
    for (int l = 0; l < 2; ++l)
        for (int c = 0; c < 4; ++c) {
            TEditNumKqz* e = *caixas[l][c] = numero(grpGeometria, nomes[l][c], 40 + 110 * c, 40 + 40 * l);
            e->OnExit = [this, e](TEditNum*) { redimensiona(e); };
        }
    // Subdivisions are counts, so these two boxes show whole numbers.
    for (TEditNumKqz* e : {txtSubDivisoesX, txtSubDivisoesY})
        e->setDecimalPlaces(0);
}

void TdlgInterpolar::buildShiftDialog()
{
    dlgTransladaNuvem = new TDialogZv(janela_);
    dlgTransladaNuvem->setObjectName(QStringLiteral("dlgTransladaNuvem"));
    dlgTransladaNuvem->setCaption(txt("Translada a nuvem "));
    dlgTransladaNuvem->resize(300, 150);
    auto* g = new QGroupBox(txt("Posição da Origem"), dlgTransladaNuvem);
    g->setGeometry(8, 8, 284, 90);
    (new QLabel(txt("Eixo X"), g))->move(8, 22);
    (new QLabel(txt("Eixo Y"), g))->move(146, 22);
    txtorigemx = numero(g, "txtorigemx", 8, 44);
    txtOrigemY = numero(g, "txtOrigemY", 146, 44);
    btnAceitaTransladarNuvem =
        corvane::placeButton(dlgTransladaNuvem, "btnAceitaTransladarNuvem", txt("OK"), {50, 110, 90, 28});
    btnCancelaTransladarNuvem =
        corvane::placeButton(dlgTransladaNuvem, "btnCancelaTransladarNuvem", txt("Cancela"), {150, 110, 90, 28});
}

// Disabling a group box also disables its children but keeps their own enabled flags, so the
// columns and geometry groups regain their earlier state when grid generation is chosen again.
void TdlgInterpolar::rgrGerarGridClick()
{
    const bool gera = rgrGerarGrid->isChecked();
    grpGerarGrid->setEnabled(gera);
    grpUtilizarGrid->setEnabled(!gera);
}

void TdlgInterpolar::btnInterpolarClick()
{
    lblEstado->clear();
    dlgInterpolar->Execute();
}

void TdlgInterpolar::btnAbreArquivoNuvemClick()
{
    TFileDialogZv& d = corvane::dmResources().dlgAbreArquivo;
    if (d.Execute(janela_))
        abreNuvem(d.FileName());
}

void TdlgInterpolar::abreNuvem(const QString& arquivo)
{
    // Lets pending events run, such as repainting the area the file dialog covered, before the
    // read occupies the thread.
    QApplication::processEvents();
    janela_->HourGlass(true);
    // The destructor switches the hourglass off on every way out: the throw for an unreadable
    // file, the early return for an invalid cloud and the normal end.
    struct Cursor {
        TfrmMalha* w;
        ~Cursor() { w->HourGlass(false); }
    } cursor{janela_};
    txtArquivoNuvem->setText(arquivo);
    for (QGroupBox* g : {grpColunas, grpGeometria})
        g->setEnabled(true);
    if (!LeNuvemPontos(arquivo, nuvem))
        throw std::runtime_error(TextoFormatoIncorreto(1).toStdString());
    // Must come before the geometry step, which reads the column indexes set here.
    PreencheColunasNuvem();
    // An invalid cloud is reported and the geometry boxes keep their former values; the column
    // lists have already been refilled by then.
    try {
        FaixasColunasNuvem(nuvem);
    } catch (const ENuvemInvalida& e) {
        corvane::showMessageBox(nullptr, mtError, QString::fromUtf8(e.what()));
        return;
    }
    AjustaGeometriaNuvem();
}

void TdlgInterpolar::PreencheColunasNuvem()
{
    // An unticked title box is overruled when the first line is not numeric, since text there
    // cannot be a data point. Setting the box in code emits no clicked signal, so
    // chkComTitulosClick is not entered again.
    if (!chkComTitulos->isChecked() && !PrimeiraLinhaNumerica(nuvem.primLinha)) {
        corvane::showMessageBox(
            nullptr, mtError,
            txt("A primeira linha parece conter títulos, será marcada a opção de primeira linha com "
                "títulos."));
        chkComTitulos->setChecked(true);
    }
    const QStringList itens = ItensColunasNuvem(nuvem.primLinha, chkComTitulos->isChecked());
    // Default columns for X, Y and the property, limited to what the file has: with two columns
    // the property falls back to index 1, and with none the index is -1, meaning no selection.
    // Each refill discards the user's earlier choice.
    const int escolhas[] = {0, 1, 2};
    int k = 0;
    for (QComboBox* c : {cmbCoordenadaX, cmbCoordenadaY, cmbPropriedade}) {
        c->clear();
        c->addItems(itens);
        c->setCurrentIndex(std::min(escolhas[k++], int(itens.size()) - 1));
    }
}

// The title option changes both the list entries and whether the first line counts as data, so
// lists and geometry are both redone, in that order.
void TdlgInterpolar::chkComTitulosClick()
{
    PreencheColunasNuvem();
    AjustaGeometriaNuvem();
}

void TdlgInterpolar::AjustaGeometriaNuvem()
{
    // Without a first line there is no cloud to measure, so the boxes are left as they are.
    if (nuvem.primLinha.isEmpty())
        return;
    // The leading :: is needed to reach the free function, which the method of the same name would
    // otherwise hide.
    const TGeometriaNuvem g = ::AjustaGeometriaNuvem(nuvem, cmbCoordenadaX->currentIndex(),
                                                     cmbCoordenadaY->currentIndex(), chkComTitulos->isChecked(), 0, 0);
    // While the flag is up the boxes hold a mix of old and new values; redimensiona hands it to
    // SincronizaGrade so that the two can be told apart from a user's edit.
    notNow = true;
    txtMaximoX->setValue(g.xMax);
    txtMinimoX->setValue(g.xMin);
    txtMaximoY->setValue(g.yMax);
    txtMinimoY->setValue(g.yMin);
    txtSubDivisoesX->setValue(g.nx);
    txtSubDivisoesY->setValue(g.ny);
    txtEspacamentoX->setValue(g.dx);
    txtEspacamentoY->setValue(g.dy);
    notNow = false;
}

// Called when any of the eight geometry boxes loses focus. The first argument is false after a
// spacing box and true after a limit or subdivision box. Limits go in as plain values, while
// subdivisions and spacings go in as boxes.
void TdlgInterpolar::redimensiona(QObject* caixa)
{
    const bool espacamento = caixa == txtEspacamentoX || caixa == txtEspacamentoY;
    SincronizaGrade(!espacamento, notNow, txtMaximoX->Value(), txtMaximoY->Value(), txtMinimoX->Value(),
                    txtMinimoY->Value(), txtSubDivisoesX, txtSubDivisoesY, txtEspacamentoX, txtEspacamentoY);
}

// Checks that the cloud's rectangle, keeping its size but starting at the typed origin, still
// meets the mesh's bounding rectangle. With a width of 100 and origin 500 it spans 500 to 600 in
// X: a mesh from 550 to 700 passes, one from 650 to 700 is refused. Touching edges pass, as the
// comparisons are strict. A refusal leaves the dialog open for another origin.
bool TdlgInterpolar::btnAceitaTransladarNuvemClick()
{
    const TLimitesMalha m = LeLimitesMalha(janela_->MalID());
    const double ox = txtorigemx->Value(), oy = txtOrigemY->Value();
    // The cloud's size comes from the limits now in the geometry boxes, so limits edited by the
    // user count here too.
    const double lx = txtMaximoX->Value() - txtMinimoX->Value(), ly = txtMaximoY->Value() - txtMinimoY->Value();
    if (m.minX > ox + lx || m.maxX < ox || m.minY > oy + ly || m.maxY < oy) {
        corvane::showMessageBox(nullptr, mtError, txt("Todos os pontos da malha continuam fora da nuvem de pontos."));
        return false;
    }
    dlgTransladaNuvem->Close(mrOk);
    return true;
}
