/*
 * Builds two dialogs and keeps their edits coherent; the interpolation itself is left to the
 * owner's aoAceitar callback. A chosen cloud path goes through leLinhas to analisaNuvem, which
 * fills the column lists and stores the parsed cloud in nuvem, and then ajustaGeometria writes its
 * extents, counts and spacings into the geometry edits. Later edits pass through sincroniza, and
 * geometria() reads the final figures back. The callbacks are plain std::function members tested
 * before use, so an unset one acts as a cancelled or failed step. The second dialog takes only an
 * origin point.
 */
#include "DialogoInterpolacaoSed.h"

#include "ImportTransaction.h"

#include "ConstrutorForm.h"
#include "EditNum.h"
#include "GridSync.h"
#include "GuardedAction.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The edit must be a child of `pai` under a stable object name. `negativos` is true for
// coordinates and false for spacings and counts, which have no meaning below zero.
TEditNumKqz* numero(QWidget* pai, const char* nome, int decimais, bool negativos)
{
    auto* e = nomeado<TEditNumKqz>(pai, nome);
    e->setDecimalPlaces(decimais);
    e->setNegativeAccepted(negativos);
    e->setMinimumWidth(90);
    return e;
}

QComboBox* lista(QWidget* pai, const char* nome)
{
    auto* c = nomeado<QComboBox>(pai, nome);
    c->setMinimumContentsLength(12);
    return c;
}

// Blank is tested first and means "not set", returned as 0. Otherwise the value goes to the
// nearest whole number, ties to the even one in the default rounding mode (2.5 gives 2, 3.5 gives
// 4), and a negative becomes 0.
int contagem(const TEditNumKqz* e)
{
    return e->text().trimmed().isEmpty() ? 0 : std::max(0, static_cast<int>(std::nearbyint(e->Value())));
}

} // namespace

// The monta functions create the widgets, so they have to run before the connections below, which
// use the member pointers directly.
TdlgInterpolarSed::TdlgInterpolarSed(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgInterpolar"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Interpola")));
    auto* l = new QVBoxLayout(this);
    rgrGerarGrid = nomeado<QRadioButton>(this, "rgrGerarGrid");
    rgrGerarGrid->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Gera grid")));
    rgrGerarGrid->setChecked(true);
    l->addWidget(rgrGerarGrid);
    l->addWidget(montaNuvem());
    rgrUtilizarGrid = nomeado<QRadioButton>(this, "rgrUtilizarGrid");
    rgrUtilizarGrid->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Interpola usando grid do usuário")));
    l->addWidget(rgrUtilizarGrid);
    l->addWidget(montaGrade());
    l->addWidget(montaPaginas());
    // clicked comes from the user, not from setChecked, so code that changes the mode itself has
    // to call mostraModos afterwards.
    for (QRadioButton* r : {rgrGerarGrid, rgrUtilizarGrid})
        connect(r, &QRadioButton::clicked, this, corvane::guarded(r, [this] { mostraModos(); }));
    // textChanged also fires for setText, so the columns and geometry groups open as soon as
    // analisaNuvem stores the path.
    connect(txtArquivoNuvem, &QLineEdit::textChanged, this, [this] { mostraModos(); });
    // activated is not sent by clear, addItems or setCurrentIndex. That lets analisaNuvem refill
    // the three lists without recomputing the geometry from half-filled ones.
    for (QComboBox* c : {cmbCoordenadaX, cmbCoordenadaY, cmbPropriedade})
        connect(c, &QComboBox::activated, this, corvane::guarded(c, [this] { ajustaGeometria(); }));
    connect(btnAbreArquivoNuvem, &QPushButton::clicked, this, corvane::guarded(btnAbreArquivoNuvem, [this] {
                const QString f = escolheNuvem ? escolheNuvem() : QString();
                // An empty path means cancelled, or no escolheNuvem set; the present cloud and its
                // path stay as they are.
                if (f.isEmpty())
                    return;
                QStringList linhas;
                // A missing reader is treated like a failed read. Nothing has been changed at this
                // point, so the dialog still shows the earlier cloud.
                if (!leLinhas || !leLinhas(f, linhas)) {
                    if (mostraErro)
                        mostraErro(TextoFormatoIncorreto(1));
                    return;
                }
                TCursorEspera espera;
                // A bad cloud becomes a message and the dialog stays usable; exceptions of other
                // types go on to the corvane::guarded wrapper.
                try {
                    analisaNuvem(f, linhas);
                } catch (const ENuvemLimiteSed& e) {
                    if (mostraErro)
                        mostraErro(QString::fromUtf8(e.what()));
                }
            }));
    // The grid path is only recorded here; the file is not opened by this dialog.
    connect(btnAbreArquivoGrid, &QPushButton::clicked, this, corvane::guarded(btnAbreArquivoGrid, [this] {
                const QString f = escolheGrade ? escolheGrade() : QString();
                if (!f.isEmpty())
                    txtArquivoGrid->setText(f);
            }));
    // Sets the starting levels: cloud mode enabled, but its columns and geometry closed while the
    // path is empty.
    mostraModos();
}

QWidget* TdlgInterpolarSed::montaNuvem()
{
    // Must be assigned before montaGeometria is called below, which uses this group as the parent
    // of its own.
    grpGerarGrid = nomeado<QGroupBox>(this, "grpGerarGrid");
    auto* l = new QVBoxLayout(grpGerarGrid);
    auto* arq = new QHBoxLayout;
    arq->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo X,Y,Limite Erosão")), grpGerarGrid));
    txtArquivoNuvem = nomeado<QLineEdit>(grpGerarGrid, "txtArquivoNuvem");
    // Read-only, so the path changes through the button and its analysis and cannot drift from the
    // lists by typing.
    txtArquivoNuvem->setReadOnly(true);
    txtArquivoNuvem->setMinimumWidth(300);
    arq->addWidget(txtArquivoNuvem, 1);
    btnAbreArquivoNuvem = nomeado<QPushButton>(grpGerarGrid, "btnAbreArquivoNuvem");
    btnAbreArquivoNuvem->setText(QStringLiteral("..."));
    arq->addWidget(btnAbreArquivoNuvem);
    l->addLayout(arq);
    grpColunas = nomeado<QGroupBox>(grpGerarGrid, "grpColunas");
    grpColunas->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Colunas")));
    auto* c = new QFormLayout(grpColunas);
    cmbCoordenadaX = lista(grpColunas, "cmbCoordenadaX");
    cmbCoordenadaY = lista(grpColunas, "cmbCoordenadaY");
    cmbPropriedade = lista(grpColunas, "cmbPropriedade");
    c->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Coordenada X")), cmbCoordenadaX);
    c->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Coordenada Y")), cmbCoordenadaY);
    c->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Propriedade")), cmbPropriedade);
    l->addWidget(grpColunas);
    l->addWidget(montaGeometria());
    auto* m = new QHBoxLayout;
    m->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Método de Interpolação:")), grpGerarGrid));
    cmbMetodo = lista(grpGerarGrid, "cmbMetodo");
    // The position in this list is the method's index, 0 for the first and 6 for the last;
    // inserting an item in the middle shifts those after it.
    cmbMetodo->addItems({traduz(QT_TRANSLATE_NOOP("Corvane", "Kriging")),
                         traduz(QT_TRANSLATE_NOOP("Corvane", "Vizinho mais Próximo")),
                         traduz(QT_TRANSLATE_NOOP("Corvane", "Triangulação Linear")),
                         traduz(QT_TRANSLATE_NOOP("Corvane", "Distância Inversa Quadrática")),
                         traduz(QT_TRANSLATE_NOOP("Corvane", "Vizinho Natural")),
                         traduz(QT_TRANSLATE_NOOP("Corvane", "Curvatura Mínima")),
                         traduz(QT_TRANSLATE_NOOP("Corvane", "Média Móvel"))});
    // addItems selects the first item of an empty combo box, so the selection is removed again.
    // Until the user chooses, the index is -1, which a reader of cmbMetodo has to expect.
    cmbMetodo->setCurrentIndex(-1);
    m->addWidget(cmbMetodo, 1);
    l->addLayout(m);
    return grpGerarGrid;
}

QWidget* TdlgInterpolarSed::montaGeometria()
{
    grpGeometria = nomeado<QGroupBox>(grpGerarGrid, "grpGeometria");
    grpGeometria->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Geometria da Grid")));
    auto* g = new QGridLayout(grpGeometria);
    // The texts are only marked for translation here; traduz looks them up in the loop, when the
    // dialog is built.
    const char* const titulos[] = {QT_TRANSLATE_NOOP("Corvane", "Mínimo"), QT_TRANSLATE_NOOP("Corvane", "Máximo"),
                                   QT_TRANSLATE_NOOP("Corvane", "Espaçamento"),
                                   QT_TRANSLATE_NOOP("Corvane", "Subdivisões")};
    for (int k = 0; k < 4; ++k)
        g->addWidget(new QLabel(traduz(titulos[k]), grpGeometria), 0, k + 1);
    g->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Direção X")), grpGeometria), 1, 0);
    g->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Direção Y")), grpGeometria), 2, 0);
    txtMinimoX = numero(grpGeometria, "txtMinimoX", 3, true);
    txtMaximoX = numero(grpGeometria, "txtMaximoX", 3, true);
    txtEspacamentoX = numero(grpGeometria, "txtEspacamentoX", 3, false);
    txtSubDivisoesX = numero(grpGeometria, "txtSubDivisoesX", 0, false);
    txtMinimoY = numero(grpGeometria, "txtMinimoY", 3, true);
    txtMaximoY = numero(grpGeometria, "txtMaximoY", 3, true);
    txtEspacamentoY = numero(grpGeometria, "txtEspacamentoY", 3, false);
    txtSubDivisoesY = numero(grpGeometria, "txtSubDivisoesY", 0, false);
    // Table row and column give the place in the grid, shifted by one for the captions:
    // txtEspacamentoY is [1][2] and lands in row 2, column 3.
    TEditNumKqz* const caixas[2][4] = {{txtMinimoX, txtMaximoX, txtEspacamentoX, txtSubDivisoesX},
                                       {txtMinimoY, txtMaximoY, txtEspacamentoY, txtSubDivisoesY}};
    for (int lin = 0; lin < 2; ++lin)
        for (int k = 0; k < 4; ++k) {
            TEditNumKqz* e = caixas[lin][k];
            g->addWidget(e, lin + 1, k + 1);
            // The pointer is captured by value, so each edit reports itself to sincroniza when the
            // user leaves it.
            e->OnExit = [this, e](TEditNum*) { sincroniza(e); };
        }
    for (TEditNumKqz* e : {txtEspacamentoX, txtEspacamentoY})
        e->setZeroAsBlank(true);
    // The counts start empty, which contagem reads as 0, so the first cloud is analysed with no
    // count imposed.
    for (TEditNumKqz* e : {txtSubDivisoesX, txtSubDivisoesY}) {
        e->setAllowMissing(true);
        e->clear();
    }
    return grpGeometria;
}

QWidget* TdlgInterpolarSed::montaGrade()
{
    grpUtilizarGrid = nomeado<QGroupBox>(this, "grpUtilizarGrid");
    auto* l = new QHBoxLayout(grpUtilizarGrid);
    l->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Nome do Arquivo (*.grd)")), grpUtilizarGrid));
    txtArquivoGrid = nomeado<QLineEdit>(grpUtilizarGrid, "txtArquivoGrid");
    txtArquivoGrid->setReadOnly(true);
    l->addWidget(txtArquivoGrid, 1);
    btnAbreArquivoGrid = nomeado<QPushButton>(grpUtilizarGrid, "btnAbreArquivoGrid");
    btnAbreArquivoGrid->setText(QStringLiteral("..."));
    l->addWidget(btnAbreArquivoGrid);
    return grpUtilizarGrid;
}

// The pages are added in the order of the enum Pagina, because mostraPagina uses its value as the
// index. Only the first page has buttons; the other two are for the time the work is running.
QWidget* TdlgInterpolarSed::montaPaginas()
{
    bokInterpolar = nomeado<QStackedWidget>(this, "bokInterpolar");
    auto* inicio = new QWidget(bokInterpolar);
    inicio->setObjectName(QStringLiteral("comecando"));
    auto* caixa = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, inicio);
    btnAceitaInterpolacao = caixa->button(QDialogButtonBox::Ok);
    btnAceitaInterpolacao->setObjectName(QStringLiteral("btnAceitaInterpolacao"));
    // A refused or failed interpolation keeps the dialog open.
    connect(caixa, &QDialogButtonBox::accepted, this, [this] {
        if (aoAceitar && aoAceitar())
            accept();
    });
    connect(caixa, &QDialogButtonBox::rejected, this, &QDialog::reject);
    (new QVBoxLayout(inicio))->addWidget(caixa);
    bokInterpolar->addWidget(inicio);

    auto* guarda = new QWidget(bokInterpolar);
    guarda->setObjectName(QStringLiteral("interpolando"));
    auto* lg = new QVBoxLayout(guarda);
    lg->addWidget(
        new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Guardando os valores interpolados. Aguarde...")), guarda));
    // The bar is only created here; its range and progress are set by whoever does the storing.
    gauInterpolando = nomeado<QProgressBar>(guarda, "gauInterpolando");
    lg->addWidget(gauInterpolando);
    bokInterpolar->addWidget(guarda);

    auto* mapa = new QWidget(bokInterpolar);
    mapa->setObjectName(QStringLiteral("surfer"));
    (new QVBoxLayout(mapa))
        ->addWidget(new QLabel(
            traduz(QT_TRANSLATE_NOOP("Corvane", "Utilizando o programa Surfer para interpolar os valores. Aguarde...")),
            mapa));
    bokInterpolar->addWidget(mapa);
    return bokInterpolar;
}

void TdlgInterpolarSed::mostraPagina(Pagina p)
{
    // Works only while the enum values 0, 1 and 2 match the order of the addWidget calls in
    // montaPaginas.
    bokInterpolar->setCurrentIndex(p);
}

void TdlgInterpolarSed::mostraModos()
{
    const bool gera = rgrGerarGrid->isChecked();
    grpUtilizarGrid->setEnabled(!gera);
    grpGerarGrid->setEnabled(gera);
    const bool nomeado = !txtArquivoNuvem->text().isEmpty();
    // Both groups lie inside grpGerarGrid, so in user-grid mode they stay disabled with it even
    // when a path makes these calls pass true.
    grpColunas->setEnabled(nomeado);
    grpGeometria->setEnabled(nomeado);
}

// Runs in two passes: the first line alone gives the column items, then all the lines give the
// data.
void TdlgInterpolarSed::analisaNuvem(const QString& arquivo, const QStringList& linhas)
{
    txtArquivoNuvem->setText(arquivo);
    // The lists are filled from line 1 before the data are read, so that a
    // malformed line leaves them filled.
    TNuvemLimiteSed cabeca = AnalisaNuvemLimiteSed(linhas.mid(0, 1));
    const QStringList itens = ItensColunasNuvemSed(cabeca);
    int k = 0;
    for (QComboBox* c : {cmbCoordenadaX, cmbCoordenadaY, cmbPropriedade}) {
        c->clear();
        c->addItems(itens);
        // Defaults to the first three columns in order, held at the last one when there are fewer:
        // two items give 0, 1, 1, and an empty list gives -1.
        c->setCurrentIndex(std::min(k++, static_cast<int>(itens.size()) - 1));
    }
    // If this raises, the assignment does not happen and ajustaGeometria is not reached, so nuvem
    // and the geometry edits keep their former values.
    nuvem = AnalisaNuvemLimiteSed(linhas);
    ajustaGeometria();
}

void TdlgInterpolarSed::ajustaGeometria()
{
    // Without an analysed cloud there are no columns to measure, and the edits are left alone.
    if (nuvem.titulos.isEmpty())
        return;
    // The counts already typed are passed in, blank ones as 0, and the result brings back both
    // counts and spacings to be shown.
    const TGeometriaLimiteSed g =
        GeometriaNuvemSed(nuvem, cmbCoordenadaX->currentIndex(), cmbCoordenadaY->currentIndex(),
                          contagem(txtSubDivisoesX), contagem(txtSubDivisoesY));
    // The flag is raised while the eight edits are written one by one, because sincroniza hands it
    // to SincronizaGrade and the set is consistent only after the last one.
    notNow_ = true;
    txtMaximoX->setValue(g.xMax);
    txtMinimoX->setValue(g.xMin);
    txtMaximoY->setValue(g.yMax);
    txtMinimoY->setValue(g.yMin);
    txtSubDivisoesX->setValue(g.nx);
    txtSubDivisoesY->setValue(g.ny);
    txtEspacamentoX->setValue(g.dx);
    txtEspacamentoY->setValue(g.dy);
    notNow_ = false;
}

// Tells SincronizaGrade which side was edited. Leaving txtEspacamentoY passes false; leaving a
// count, a minimum or a maximum passes true. Both axes are sent whichever one was edited.
void TdlgInterpolarSed::sincroniza(TEditNumKqz* editado)
{
    const bool espacamento = editado == txtEspacamentoX || editado == txtEspacamentoY;
    SincronizaGrade(!espacamento, notNow_, txtMaximoX->Value(), txtMaximoY->Value(), txtMinimoX->Value(),
                    txtMinimoY->Value(), txtSubDivisoesX, txtSubDivisoesY, txtEspacamentoX, txtEspacamentoY);
}

// Copies the edits without comparing them: a minimum above its maximum or a count of 0 reaches the
// caller as typed.
TGeometriaLimiteSed TdlgInterpolarSed::geometria() const
{
    TGeometriaLimiteSed g;
    g.xMin = txtMinimoX->Value();
    g.xMax = txtMaximoX->Value();
    g.yMin = txtMinimoY->Value();
    g.yMax = txtMaximoY->Value();
    g.nx = contagem(txtSubDivisoesX);
    g.ny = contagem(txtSubDivisoesY);
    g.dx = txtEspacamentoX->Value();
    g.dy = txtEspacamentoY->Value();
    return g;
}

// Asks for the X and Y of the new origin and checks nothing itself; the caller reads the two edits
// after the dialog is accepted. Coordinates take four decimals here, against three in the grid
// geometry, and may be negative.
TdlgTransladaNuvemSed::TdlgTransladaNuvemSed(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgTransladaNuvem"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Translada a nuvem ")));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Posição da Origem")), this);
    auto* f = new QFormLayout(g);
    txtorigemx = numero(g, "txtorigemx", 4, true);
    txtOrigemY = numero(g, "txtOrigemY", 4, true);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Eixo X")), txtorigemx);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Eixo Y")), txtOrigemY);
    l->addWidget(g);
    auto* caixa = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(caixa, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(caixa, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(caixa);
}
