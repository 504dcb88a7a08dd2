/*
 * Builds the plane and depth choices of the 3D results tab and starts the vector time-series maps
 * from them. Radio buttons decide which input of a group can be edited; `escolhaMapa` and
 * `escolhaGrafico` turn the state of the controls into plain values, which the check functions
 * receive when a map button is pressed. A refusal passes through `recusa`, and the map is made by
 * `vetores` once its dialog is accepted. `vetores` and `noNodal3d` are read at click time, so the
 * window can set them after construction.
 */
#include "PaginaResultados3D.h"
#include "ColunasResultado.h"

#include "PaginaSerieNodal.h"

#include "ConstrutorForm.h"
#include "EditNum.h"
#include "ItensResultados3D.h"
#include "MessageDlg.h"
#include "OpcoesFramesMapa.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "WindowParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Runs `acao` when the watched control loses the focus.
class AoSair : public QObject {
public:
    // Owned by the watched control through `pai`, so nobody has to remove the filter.
    AoSair(QObject* pai, std::function<void()> acao) : QObject(pai), acao_(std::move(acao)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            acao_();
        // The base result is passed on, so the control still handles the focus change itself.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> acao_;
};

TGroupBoxZv* grupo(QWidget* pai, const char* nome, const char* titulo)
{
    auto* g = new TGroupBoxZv(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setTitle(traduz(titulo));
    g->S()->setParentLevel(false); // results stay usable under the edit lock
    ColunaGruposResultado(pai)->addWidget(g);
    return g;
}

// The button is checked here, before any caller connects `toggled`, so building a group does not
// run its click handler. This is why the constructor calls both handlers at its end.
QRadioButton* opcao(QGridLayout* l, int linha, const char* nome, const char* texto, bool marcada)
{
    auto* b = nomeia(new QRadioButton(traduz(texto)), nome);
    b->setChecked(marcada);
    l->addWidget(b, linha, 0);
    return b;
}

// The parent must already have its layout when this is called: the cast gives null for a missing
// layout or a grid. `grpGrafico3d` has a vertical box around the inner grid, so its button gets a
// real layout.
TBitBtnZv* botaoMapa(QWidget* pai, const char* nome)
{
    return botao(pai, nome, QT_TRANSLATE_NOOP("Corvane", "Mapa"),
                 QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de mapa no Surfer."),
                 qobject_cast<QBoxLayout*>(pai->layout()));
}

} // namespace

TPaginaResultados3D::TPaginaResultados3D(TJanelaModelo& j) : TPaginaModelo(j)
{
    QWidget* tab = aba("tab3d");
    // Without the tab the control pointers stay null. The handlers and the `escolha` methods use
    // them untested, so they may be called only when the tab exists.
    if (!tab)
        return;
    buildFiltroMapa(tab);
    buildGrafico(tab);
    QWidget* w = tab->window();
    const TPaginaSerieNodal* nodal = paginaCriada<TPaginaSerieNodal>();
    // `BitBtnZv10` stands in a group owned by the nodal series page; it stays null when that page
    // or its 3D group does not exist.
    if (QWidget* serie = nodal ? nodal->grpSerieNodal3d : nullptr) {
        BitBtnZv10 = botaoMapa(serie, "BitBtnZv10");
        QObject::connect(BitBtnZv10, &QPushButton::clicked, BitBtnZv10,
                         corvane::guarded(w, [this] { BitBtnZv10Click(); }));
    }
    QObject::connect(btnMapaVetores3d, &QPushButton::clicked, btnMapaVetores3d,
                     corvane::guarded(w, [this] { btnMapaVetores3dClick(); }));
    FiltroMapaClick();
    FiltroGraficoClick();
}

void TPaginaResultados3D::buildFiltroMapa(QWidget* tab)
{
    grpFiltroMapa = grupo(tab, "grpFiltroMapa", "Seleção de Planos");
    auto* l = new QGridLayout(grpFiltroMapa);
    rgrNivelZ = opcao(l, 0, "rgrNivelZ", "Nível Z:", true);
    rgrProfundidade = opcao(l, 1, "rgrProfundidade", "Profundidade (m):", false);
    cmbNivelZMapa = nomeia(new QComboBox, "cmbNivelZMapa");
    cmbNivelZMapa->setEditable(true);
    cmbProfundidadeMapa3D = nomeia(new QComboBox, "cmbProfundidadeMapa3D");
    cmbProfundidadeMapa3D->setEditable(true);
    l->addWidget(cmbNivelZMapa, 0, 1);
    l->addWidget(cmbProfundidadeMapa3D, 1, 1);
    // Changing the choice emits `toggled` twice, from the button switched off and the one switched
    // on. The handler derives both levels from the current state, so the second run changes
    // nothing.
    for (QRadioButton* b : {rgrNivelZ, rgrProfundidade})
        QObject::connect(b, &QRadioButton::toggled, b, corvane::guarded(b, [this] { FiltroMapaClick(); }));
    cmbNivelZMapa->installEventFilter(new AoSair(cmbNivelZMapa, [this] { cmbNivelZMapaExit(); }));
}

void TPaginaResultados3D::buildGrafico(QWidget* tab)
{
    grpGrafico3d = grupo(tab, "grpGrafico3d", "Opções de Gráficos");
    auto* v = new QVBoxLayout(grpGrafico3d);
    auto* filtro = nomeia(new TGroupBoxZv(grpGrafico3d), "grpFiltroGrafico");
    filtro->setTitle(traduz("Séries Temporais ou Elipses"));
    v->addWidget(filtro);
    auto* l = new QGridLayout(filtro);
    rgrNivelZGrafico = opcao(l, 0, "rgrNivelZGrafico", "Nível Z:", true);
    rgrProfundidadeGrafico = opcao(l, 1, "rgrProfundidadeGrafico", "Profundidade (m):", false);
    rgrTempo = opcao(l, 2, "rgrTempo", "Tempo:", false);
    cmbNivelZGrafico = nomeia(new QComboBox, "cmbNivelZGrafico");
    txtProfundidade = nomeia(new TEditNum, "txtProfundidade");
    txtProfundidade->setDecimalPlaces(5);
    txtProfundidade->setNegativeAccepted(true);
    // With this setting the initial value 0 appears as an empty field.
    txtProfundidade->setZeroAsBlank(true);
    txtProfundidade->setValue(0);
    cmbTempo = nomeia(new QComboBox, "cmbTempo");
    l->addWidget(cmbNivelZGrafico, 0, 1);
    l->addWidget(txtProfundidade, 1, 1);
    l->addWidget(cmbTempo, 2, 1);
    for (QRadioButton* b : {rgrNivelZGrafico, rgrProfundidadeGrafico, rgrTempo})
        QObject::connect(b, &QRadioButton::toggled, b, corvane::guarded(b, [this] { FiltroGraficoClick(); }));
    btnMapaVetores3d = botaoMapa(grpGrafico3d, "btnMapaVetores3d");
}

// The plane count is read at the moment of the call. After `cmbNivelZMapa` is filled or emptied
// this has to run again, or the combo keeps its old access level; at construction it is empty and
// so starts read-only.
void TPaginaResultados3D::FiltroMapaClick()
{
    DefineNivelAcesso(cmbProfundidadeMapa3D, rgrProfundidade->isChecked() ? alFull : alReadOnly);
    // Planes are offered only when the model lists any; an empty list leaves the combo read-only.
    const bool planos = cmbNivelZMapa->count() > 0;
    DefineNivelAcesso(cmbNivelZMapa, rgrNivelZ->isChecked() && planos ? alFull : alReadOnly);
}

void TPaginaResultados3D::FiltroGraficoClick()
{
    DefineNivelAcesso(txtProfundidade, rgrProfundidadeGrafico->isChecked() ? alFull : alReadOnly);
    DefineNivelAcesso(cmbNivelZGrafico, rgrNivelZGrafico->isChecked() ? alFull : alReadOnly);
    DefineNivelAcesso(cmbTempo, rgrTempo->isChecked() ? alFull : alReadOnly);
}

void TPaginaResultados3D::cmbNivelZMapaExit()
{
    if (!NivelZValido(cmbNivelZMapa->currentText()))
        janela.Mensagem(traduz(textos_resultados_3d::kNivelInvalido), mtError);
}

// The first member is true for a choice by level and false for one by depth. Both texts are always
// handed over, trimmed, whichever is in use: " 2 " arrives as "2".
TEscolhaMapa3D TPaginaResultados3D::escolhaMapa() const
{
    return {!rgrProfundidade->isChecked(), cmbNivelZMapa->currentText().trimmed(),
            cmbProfundidadeMapa3D->currentText().trimmed()};
}

TEscolhaGrafico3D TPaginaResultados3D::escolhaGrafico() const
{
    TEscolhaGrafico3D e;
    using T = TEscolhaGrafico3D::Tipo;
    // Time is tested first, then depth; level is what remains, so the type is defined even if no
    // button is checked.
    e.tipo = rgrTempo->isChecked() ? T::Tempo : rgrProfundidadeGrafico->isChecked() ? T::Profundidade : T::Nivel;
    // An index of -1 means nothing is selected, as in an empty combo; the text is then empty too.
    e.itemNivel = cmbNivelZGrafico->currentIndex();
    e.textoNivel = cmbNivelZGrafico->currentText();
    e.profundidade = txtProfundidade->Value();
    e.textoProfundidade = txtProfundidade->text().trimmed();
    e.itemTempo = cmbTempo->currentIndex();
    e.textoTempo = cmbTempo->currentText();
    e.segundosTempo = SegundosTempoPerfil(*cmbTempo);
    return e;
}

// An empty optional means the check had no objection. A refusal without a control name gives a
// null control, and the message then comes with no control to focus.
void TPaginaResultados3D::recusa(const std::optional<TRecusa3D>& r)
{
    if (!r)
        return;
    janela.Recusa(r->controle.isEmpty() ? nullptr : janela.pagina(r->controle), r->mensagem);
}

// Without a linked node combo the node text is empty, and without `vetores` the node total is 0;
// the check receives these values instead of a null pointer being followed.
void TPaginaResultados3D::BitBtnZv10Click()
{
    const QString texto = noNodal3d ? noNodal3d->currentText() : QString();
    recusa(VerificaNoMapa3D(escolhaMapa(), texto, vetores ? vetores->totalNos() : 0));
    if (vetores && vetores->mostraDialogo())
        vetores->gera(texto.trimmed().toInt(), 0, 0);
}

// The same path as the nodal button, but the choice comes from the graph group and no node is
// involved, so the first argument of `gera` is 0.
void TPaginaResultados3D::btnMapaVetores3dClick()
{
    recusa(VerificaMapaGrafico3D(escolhaGrafico()));
    if (vetores && vetores->mostraDialogo())
        vetores->gera(0, 0, 0);
}

std::unique_ptr<TPaginaModelo> CriaPaginaResultados3D(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaResultados3D>(janela);
}
