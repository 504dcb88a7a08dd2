// The mesh view's editing panels: the generation panel's values and its
// button, the densifier buttons and grid, the structure panel's removal of
// an outline, the dialog "Insere Pontos", and the window's set-up of its
// commands, dialogs and handlers.
#include "TfrmVisualizaMalha.h"

#include "DialogZv.h"
#include "MeshGeneration.h"
#include "MeshViewDialogParts.h"
#include "MeshViewGrids.h"
#include "PlainChoices.h"
#include "ShellState.h"
#include "WindowParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace meshview {

namespace {

// Hands the mouse position over a widget to `aoMover`.
class TMovimentoMouse : public QObject {
public:
    // Parented to the watched widget, so Qt deletes the filter together with it and the caller can
    // drop the pointer. A callback must only capture things that live at least as long as the
    // widget.
    TMovimentoMouse(QWidget* w, std::function<void(QPoint)> aoMover) : QObject(w), aoMover_(std::move(aoMover))
    {
        // Without tracking, Qt sends move events only while a mouse button is held down.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove)
            aoMover_(static_cast<QMouseEvent*>(e)->position().toPoint());
        // The event is passed on rather than consumed, so the widget still gets its own mouse
        // handling.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(QPoint)> aoMover_;
};

// Makes a two-state tool button owned by `pai`, with the same text as caption and tooltip. An
// empty `g` is enough where a layout places the button afterwards.
QToolButton* botaoPonto(QWidget* pai, const char* nome, const char* texto, const QRect& g)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(textoDialogo(texto));
    b->setToolTip(textoDialogo(texto));
    b->setCheckable(true);
    b->setGeometry(g);
    return b;
}

} // namespace

// The order matters: montaPainelGeracao reads the model of Adensadores, so that object has to
// exist first, and ligaComandos connects widgets and the selection model that the panel set-up
// creates.
void TfrmVisualizaMalha::FormZvCreate()
{
    Adensadores = std::make_unique<TAdensadores>(imgMapa);
    montaPainelGeracao();
    montaDialogos();
    ligaComandos();
    funcaoAtiva = TFuncoes::EmEspera;
    popMenuAberto = permiteEdicao = permiteEdicaoFronteira = mostraEstacao = MostrandoInfo = false;
    NoMarcado = -1;
    ElementoMarcado = 0;
}

void TfrmVisualizaMalha::montaPainelGeracao()
{
    // Laid out from top to bottom in the panel's width: each box beside or
    // under its caption, the densifier buttons two by two.
    auto* g = new QWidget(pnlGeraMalha);
    // The label already sits in the panel's own layout. It is taken out here and given to the
    // inner widget further down, where it shares a row with its box.
    pnlGeraMalha->layout()->removeWidget(lblLadoMedio);
    pnlGeraMalha->layout()->addWidget(g);
    auto* coluna = new QVBoxLayout(g);
    coluna->setContentsMargins(0, 0, 0, 0);
    rgrTipoMalha = new TRadioGroupZv(g);
    rgrTipoMalha->setObjectName(QStringLiteral("rgrTipoMalha"));
    rgrTipoMalha->setTitle(textoDialogo("Tipo de Elemento"));
    rgrTipoMalha->setItems({textoDialogo("Triangular"), textoDialogo("Quadrangular e Triangular")});
    // Starts on the second choice. The index goes unchanged into tipoElemento when the mesh is
    // generated, so reordering the items would change what is asked of the generator.
    rgrTipoMalha->setItemIndex(1);
    rgrTipoMalha->setMinimumHeight(84);
    coluna->addWidget(rgrTipoMalha);
    auto* tamanho = new QGroupBox(textoDialogo("Tamanho Elemento"), g);
    auto* gradeTamanho = new QGridLayout(tamanho);
    txtTamMinElemento = campoNumerico(tamanho, "txtTamMinElemento", nullptr, {}, 4);
    txtTamMaxElemento = campoNumerico(tamanho, "txtTamMaxElemento", nullptr, {}, 4);
    gradeTamanho->addWidget(new QLabel(textoDialogo("Mínimo"), tamanho), 0, 0);
    gradeTamanho->addWidget(new QLabel(textoDialogo("Máximo"), tamanho), 0, 1);
    gradeTamanho->addWidget(txtTamMinElemento, 1, 0);
    gradeTamanho->addWidget(txtTamMaxElemento, 1, 1);
    coluna->addWidget(tamanho);
    auto* lado = new QGridLayout;
    txtLadoMedio = campoNumerico(g, "txtLadoMedio", nullptr, {}, 4);
    txtFatorEscala = campoNumerico(g, "txtFatorEscala", nullptr, {}, 2);
    // The limits come before the starting value, so 1.2 is set with the range 1 to 10 already in
    // force.
    txtFatorEscala->setMinValue(1.0);
    txtFatorEscala->setMaxValue(10.0);
    txtFatorEscala->setValue(1.2);
    lblLadoMedio->setParent(g);
    lado->addWidget(lblLadoMedio, 0, 0);
    lado->addWidget(txtLadoMedio, 0, 1);
    lado->addWidget(new QLabel(textoDialogo("Fator Escala"), g), 1, 0);
    lado->addWidget(txtFatorEscala, 1, 1);
    coluna->addLayout(lado);
    btnFazMalha = botaoDialogo(g, "btnFazMalha", "Gerar Malha", {});
    coluna->addWidget(btnFazMalha);
    pnlEdicaoAdensadores = new QGroupBox(textoDialogo("Edição de Adensadores"), g);
    pnlEdicaoAdensadores->setObjectName(QStringLiteral("pnlEdicaoAdensadores"));
    coluna->addWidget(pnlEdicaoAdensadores, 1);
    QWidget* a = pnlEdicaoAdensadores;
    auto* adensa = new QVBoxLayout(a);
    auto* botoes = new QGridLayout;
    btnComecaEdicaoAdensador = botaoPonto(a, "btnComecaEdicaoAdensador", "Edita", {});
    btnRemovePontoAdensador = botaoPonto(a, "btnRemovePontoAdensador", "Remove Pontos", {});
    btnInserePontoAgregador = botaoPonto(a, "btnInserePontoAgregador", "Inclui Pontos", {});
    btnMovePontoAdensador = botaoPonto(a, "btnMovePontoAdensador", "Move Pontos", {});
    btnSelecionaAdensador = botaoPonto(a, "btnSelecionaAdensador", "Seleciona ", {});
    // botaoPonto makes every button checkable. This one is a plain push command and stays outside
    // the exclusive group in ligaComandos.
    btnSelecionaAdensador->setCheckable(false);
    // The longest text ("Remove Pontos") takes a row of its own.
    const std::pair<QToolButton*, QRect> lugares[] = {{btnComecaEdicaoAdensador, {0, 0, 1, 1}},
                                                      {btnSelecionaAdensador, {1, 0, 1, 1}},
                                                      {btnInserePontoAgregador, {0, 1, 1, 1}},
                                                      {btnMovePontoAdensador, {1, 1, 1, 1}},
                                                      {btnRemovePontoAdensador, {0, 2, 2, 1}}};
    for (const auto& [b, l] : lugares) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The rectangle is read as grid cells: x is the column, y the row, width the column span
        // and height the row span. So {0, 2, 2, 1} becomes row 2, column 0, one row high and two
        // columns wide. Note that addWidget takes the row before the column.
        botoes->addWidget(b, l.y(), l.x(), l.height(), l.width());
    }
    adensa->addLayout(botoes);
    vieAdensadores = new QTableView(a);
    vieAdensadores->setObjectName(QStringLiteral("vieAdensadores"));
    // Setting the model also gives the view a new selection model. ligaComandos connects to that
    // one, so a later setModel would leave the row handler attached to the old one.
    vieAdensadores->setModel(Adensadores->Model());
    Adensadores->Model()->setHorizontalHeaderLabels(
        {textoDialogo("Distância") + QLatin1Char('\n') + textoDialogo("Mínima"),
         textoDialogo("Distância") + QLatin1Char('\n') + textoDialogo("Máxima"),
         textoDialogo("Lado Médio") + QLatin1Char('\n') + textoDialogo("Mínimo"),
         textoDialogo("Lado Médio") + QLatin1Char('\n') + textoDialogo("Máximo")});
    // A view does not take ownership of its delegate; the parent passed here is what frees it.
    vieAdensadores->setItemDelegate(new TFormatoNumeroGrade(vieAdensadores));
    vieAdensadores->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    vieAdensadores->setMinimumHeight(120);
    adensa->addWidget(vieAdensadores, 1);
    // "Insere Pontos": the mean distance of the points put on an edge.
    dlgInsereVariosPontosContorno = new TDialogZv(this);
    dlgInsereVariosPontosContorno->setObjectName(QStringLiteral("dlgInsereVariosPontosContorno"));
    dlgInsereVariosPontosContorno->setCaption(textoDialogo("Insere Pontos"));
    dlgInsereVariosPontosContorno->resize(260, 100);
    txtDistMedia =
        campoNumerico(dlgInsereVariosPontosContorno, "txtDistMedia", "Distância Média", {12, 26, 120, 24}, 4);
    btnIniciaInsercaoVariosPontos =
        botaoDialogo(dlgInsereVariosPontosContorno, "btnIniciaInsercaoVariosPontos", "Aceita", {30, 62, 90, 28});
    btnCancelaInsercaoVariosPontos =
        botaoDialogo(dlgInsereVariosPontosContorno, "btnCancelaInsercaoVariosPontos", "Cancela", {130, 62, 90, 28});
}

void TfrmVisualizaMalha::ligaComandos()
{
    // Wraps handlers that can throw, such as the densifier modes without a selection or a failed
    // generation, since an exception must not travel out through Qt's event loop.
    auto guarda = [this](auto acao) { return corvane::guarded(this, acao); };
    const std::vector<QToolButton*> grupo = {btnComecaEdicaoAdensador, btnRemovePontoAdensador, btnInserePontoAgregador,
                                             btnMovePontoAdensador};
    // Keeps at most one of the four buttons down, while a second click on the pressed one leaves
    // them all up. The lambda copies the list because it outlives this function. setChecked does
    // not emit clicked, so releasing the others does not run this handler again.
    for (QToolButton* b : grupo)
        connect(b, &QToolButton::clicked, this, [this, b, grupo, guarda](bool baixo) {
            if (baixo)
                for (QToolButton* o : grupo)
                    if (o != b)
                        o->setChecked(false);
            // Runs after the others are released, because the handler finds the mode from the
            // buttons' states in a fixed order. With "Move Pontos" down and "Remove Pontos"
            // clicked, it would otherwise still see the move button first and choose mode 3
            // instead of 2.
            guarda([this] { btnComecaEdicaoAdensadorClick(); })();
        });
    connect(btnSelecionaAdensador, &QToolButton::clicked, this, [this] {
        modoEdicao = 5;
        PosFimDistY = -50;
    });
    // When the grid loses its current row the index is invalid, and -1 is passed on to clear the
    // selected densifier.
    connect(
        vieAdensadores->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& atual) { vieAdensadoresFocusedRecordChanged(atual.isValid() ? atual.row() : -1); });
    connect(btnFazMalha, &QPushButton::clicked, this, guarda([this] { btnFazMalhaClick(); }));
    connect(btnIniciaInsercaoVariosPontos, &QPushButton::clicked, this,
            [this] { btnIniciaInsercaoVariosPontosClick(); });
    connect(btnCancelaInsercaoVariosPontos, &QPushButton::clicked, this,
            [this] { dlgInsereVariosPontosContorno->Close(mrCancel); });
    // The click handler indexes entry 4 without a check of its own, so the connection is made only
    // when that entry exists.
    if (botoesEstrutura.size() > 4)
        connect(botoesEstrutura[4], &QToolButton::clicked, this, [this] { btnRemoveContornoEstruturaClick(); });
    // Not a leak: the filter becomes a child of atbMenu.
    new TMovimentoMouse(atbMenu, [this](QPoint p) { atbMenuMouseMove(p.x(), p.y()); });
    // The activated signal comes only from a choice by the user, so filling or setting the lists
    // from code does not run these handlers.
    connect(cmbEstrutura, &QComboBox::activated, this, [this] { cmbEstruturaChange(); });
    connect(cmbBarreira, &QComboBox::activated, this, [this] { cmbBarreiraChange(); });
    connect(cmbNo->lineEdit(), &QLineEdit::textEdited, this, guarda([this] { cmbNoChange(); }));
    connect(cmbNo, &QComboBox::activated, this, guarda([this] { cmbNoChange(); }));
    connect(cmbelemento->lineEdit(), &QLineEdit::textEdited, this, guarda([this] { cmbelementoChange(); }));
    connect(cmbelemento, &QComboBox::activated, this, guarda([this] { cmbelementoChange(); }));
    connect(cmbMalha1d, &QComboBox::activated, this, [this] { cmbMalha1dPropertiesChange(); });
    connect(cmbSecao1d, &QComboBox::activated, this, [this] { cmbSecao1dPropertiesChange(); });
    // Typed text is taken once, on Enter or when the box loses focus, not at each keystroke as in
    // the node and element boxes.
    connect(cmbSecao1d->lineEdit(), &QLineEdit::editingFinished, this, [this] { cmbSecao1dPropertiesChange(); });
}

// ---- densifiers

void TfrmVisualizaMalha::btnComecaEdicaoAdensadorClick()
{
    // Moving, removing and inserting points act on a selected densifier. Without one the button is
    // raised before the throw, so it does not stay down for a mode that was not entered.
    auto exigeSelecao = [this](QToolButton* b) {
        if (Adensadores->GetConSel() < 0) {
            b->setChecked(false);
            throw std::runtime_error(textoDialogo("Selecione antes adensador.").toStdString());
        }
    };
    if (btnComecaEdicaoAdensador->isChecked()) {
        // The only one of the four modes that needs no selected densifier.
        modoEdicao = 6;
    } else if (btnMovePontoAdensador->isChecked()) {
        exigeSelecao(btnMovePontoAdensador);
        modoEdicao = 3;
    } else if (btnRemovePontoAdensador->isChecked()) {
        exigeSelecao(btnRemovePontoAdensador);
        modoEdicao = 2;
    } else if (btnInserePontoAgregador->isChecked()) {
        exigeSelecao(btnInserePontoAgregador);
        modoEdicao = 1;
    } else {
        // Reached when the pressed button was clicked again, which ends the editing. MostraPontos
        // needs the last position, so PosFimDistY is reset only after the call.
        modoEdicao = 0;
        Adensadores->MostraPontos(PosFimDistX, PosFimDistY);
        PosFimDistY = -50;
    }
}

void TfrmVisualizaMalha::vieAdensadoresColumn1GetDisplayText(const QVariant& valor, QString& texto) const
{
    texto = TextoCelulaGrade(valor);
}

// The grid row serves directly as the densifier's index, so it must lie within both the densifiers
// and the model's rows, which are counted separately. With 3 densifiers, rows 0 to 2 select and
// row 3 or -1 clears the selection. The map is redrawn either way.
void TfrmVisualizaMalha::vieAdensadoresFocusedRecordChanged(int linha)
{
    if (linha >= 0 && linha < Adensadores->GetNumAdensadores() && linha < Adensadores->Model()->rowCount()) {
        Adensadores->SetConSel(linha);
        selecionaNos = 2;
    } else {
        Adensadores->SetConSel(-1);
    }
    AtualizaMapa();
}

// ---- structures and contours

void TfrmVisualizaMalha::btnRemoveContornoEstruturaClick()
{
    // Raised at once, so the button acts as a single command and not as a lasting mode.
    botoesEstrutura[4]->setChecked(false);
    estruturas->LimpaContornoSelecionado();
    modoEdicao = 0;
    PosFimDistY = -50;
    AtualizaMapa();
}

void TfrmVisualizaMalha::btnIniciaInsercaoVariosPontosClick()
{
    dlgInsereVariosPontosContorno->Close(mrOk);
}

// Returns true only if the dialog was closed with "Aceita". Otherwise `distancia` keeps the
// caller's value. The edge length is not used.
bool TfrmVisualizaMalha::PerguntaDistanciaMedia(double /*comprimento*/, double& distancia)
{
    if (dlgInsereVariosPontosContorno->Execute() != mrOk)
        return false;
    distancia = txtDistMedia->Value();
    return true;
}

// ---- generation

void TfrmVisualizaMalha::AjustaPainelGeracao()
{
    const int casas = geografico ? 6 : 4;
    for (TEditNumKqz* e : {txtTamMinElemento, txtTamMaxElemento, txtLadoMedio}) {
        // The value is read before the number of decimals changes and written back afterwards, so
        // the box shows the same number in the new format: 6 places for geographic coordinates, 4
        // otherwise.
        const double v = e->Value();
        e->setDecimalPlaces(casas);
        e->setValue(v);
    }
    // Replaces the value just restored for this box with the mean side of the current contours.
    txtLadoMedio->setValue(contornos->LadoMedio());
}

void TfrmVisualizaMalha::btnFazMalhaClick()
{
    TParametrosGeracao p;
    p.tipoElemento = rgrTipoMalha->ItemIndex();
    p.tamMin = txtTamMinElemento->Value();
    p.tamMax = txtTamMaxElemento->Value();
    p.ladoMedio = txtLadoMedio->Value();
    p.fatorEscala = txtFatorEscala->Value();
    bool alterou = false;
    // Shared ending for a finished and a failed run: cursor back, no active function, and the menu
    // action raised before executaGerarMalha is called.
    auto fim = [this] {
        HourGlass(false);
        funcaoAtiva = TFuncoes::EmEspera;
        actGerarMalha->setChecked(false);
        executaGerarMalha();
    };
    // Checked before the hourglass is shown, so an exception from here leaves neither a waiting
    // cursor nor a changed mesh state behind.
    VerificaParametrosGeracao(p);
    HourGlass(true);
    bool gerou = false;
    try {
        gerou = GeraMalha(
            *contornos, *Adensadores, p, DiretorioRascunho(), {NosM, Elementos, alterou},
            [this](int e) { OrientaElemento(e); }, QStringLiteral("gmsh"), this);
    } catch (...) {
        // A failed run may already have altered the mesh, so the flag is carried over before the
        // exception goes on to the guarded slot. Using "or" keeps a true left by an earlier run.
        otimiza = otimiza || alterou;
        fim();
        throw;
    }
    otimiza = otimiza || alterou;
    // Three outcomes remain: nothing generated or altered stops here, altered but not generated
    // skips the combo refresh and still ends the tool, and a generated mesh does both.
    if (!gerou && !alterou) {
        // A densifier was refused with its own message: the tool stays on.
        HourGlass(false);
        return;
    }
    // The lists are rebuilt only when there is a new mesh to list.
    if (gerou)
        MontaCombos();
    fim();
}

} // namespace meshview
