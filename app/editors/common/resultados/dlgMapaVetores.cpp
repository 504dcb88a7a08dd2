/*
 * Builds and runs the dialog that gathers the choices for a vector time-series map. Executa stores
 * the window's callbacks and starts the dialog, whose execute handler posts the pending edit,
 * reads the model's values and fills both time lists from them. Those values stay in modelo_,
 * where the proposed end time, the accept checks and opcoes() all use them, so the choices are
 * judged against the model as it was at the last show.
 */
#include "dlgMapaVetores.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DialogZv.h"
#include "EditNum.h"
#include "FileDialogs.h"
#include "OpcoesFramesMapa.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "VerificaMapaVetores.h"
#include "WindowParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

#include <stdexcept>

namespace tx = textos_mapa_vetores;

namespace {

// The label belongs to pai, which deletes it, so no pointer is kept.
void rotulo(QWidget* pai, const char* texto, int x, int y)
{
    (new QLabel(traduz(texto), pai))->move(x, y);
}

TCheckBoxZv* marca(QWidget* pai, const char* nome, const char* texto, const QRect& g, bool marcado)
{
    auto* c = nomeia(new TCheckBoxZv(pai), nome, g);
    c->setText(traduz(texto));
    c->setChecked(marcado);
    return c;
}

// A colour-scale field: one decimal; blank means the map frame's own value.
TEditNumKqz* campoEscala(QWidget* pai, const char* nome, const QRect& g)
{
    auto* e = nomeia(new TEditNumKqz(pai), nome, g);
    e->setDecimalPlaces(1);
    e->setAllowMissing(true);
    // -1 is the mark for "no value", so setting it below starts the field blank. opcoes() passes
    // the field's value on as it is.
    e->setMissingSign(-1);
    e->setMissingDisplay(QString());
    e->setValue(-1);
    return e;
}

} // namespace

TdlgMapaVetores::TdlgMapaVetores(QWidget* janela) : QObject(janela), janela_(janela)
{
    dlgMapaVetores = new TDialogZv(janela);
    dlgMapaVetores->setObjectName(QStringLiteral("dlgMapaVetores"));
    dlgMapaVetores->setCaption(traduz(tx::kTitulo));
    dlgMapaVetores->resize(480, 330);
    buildTempos();
    buildIsolinhas();
    btnAceita = corvane::placeButton(dlgMapaVetores, "btnAceita", traduz("OK"), {140, 290, 90, 28});
    btnCancela = corvane::placeButton(dlgMapaVetores, "btnCancela", traduz("Cancela"), {250, 290, 90, 28});
    // Must follow both build steps, since it connects the controls they create.
    liga();
    // Qt's clicked signal comes only from the user, not from setChecked, so the groups' first
    // access levels are set by calling the handlers directly.
    chkUsaPadraoIsolinhaClick();
    chkEscalaCoresClick();
}

void TdlgMapaVetores::buildTempos()
{
    rotulo(dlgMapaVetores, "Tempo Inicial", 12, 14);
    cmbTempoInicialMapaVet = nomeia(new QComboBox(dlgMapaVetores), "cmbTempoInicialMapaVet", {110, 10, 200, 26});
    rotulo(dlgMapaVetores, "Tempo Final", 12, 48);
    cmbTempoFinalMapaVet = nomeia(new QComboBox(dlgMapaVetores), "cmbTempoFinalMapaVet", {110, 44, 200, 26});
    rotulo(dlgMapaVetores, "Int. Tempo (h)", 12, 82);
    txtIntTempoValores = nomeia(new TEditNumKqz(dlgMapaVetores), "txtIntTempoValores", {110, 78, 100, 24});
    txtIntTempoValores->setDecimalPlaces(4);
    txtIntTempoValores->setValue(1.0);
}

void TdlgMapaVetores::buildIsolinhas()
{
    chkUsaPadraoIsolinha =
        marca(dlgMapaVetores, "chkUsaPadraoIsolinha", "Padrão de isolinhas prescrito", {12, 112, 300, 22}, false);
    grpArqIsolinha = nomeia(new TGroupBoxZv(dlgMapaVetores), "grpArqIsolinha", {8, 136, 464, 52});
    rotulo(grpArqIsolinha, "Nome do Arquivo (*.lvl)", 8, 22);
    txtNomeArquivoLVL = nomeia(new TEditZv(grpArqIsolinha), "txtNomeArquivoLVL", {160, 18, 250, 24});
    btnAbreArqLVL = corvane::placeButton(grpArqIsolinha, "btnAbreArqLVL", QStringLiteral("..."), {416, 17, 40, 26});
    chkEscalaCores = marca(dlgMapaVetores, "chkEscalaCores", "Escala de Cores", {12, 194, 300, 22}, true);
    grpEscalaCores = nomeia(new TGroupBoxZv(dlgMapaVetores), "grpEscalaCores", {8, 218, 464, 64});
    const char* rotulos[] = {"X na tela (cm)", "Y na tela (cm)", "Largura (cm)", "Altura (cm)"};
    const char* nomes[] = {"txtEscalaLeft", "txtEscalaTop", "txtEscalaLargura", "txtEscalaAltura"};
    // Addresses of the members, so that the loop can store each new field in its own one. The
    // three arrays run in parallel and must keep the same order.
    TEditNumKqz** campos[] = {&txtEscalaLeft, &txtEscalaTop, &txtEscalaLargura, &txtEscalaAltura};
    // Columns 114 apart: fields start at x = 8, 122, 236 and 350, and the last ends at 450 inside
    // the 464-wide group.
    for (int i = 0; i < 4; ++i) {
        rotulo(grpEscalaCores, rotulos[i], 8 + 114 * i, 14);
        *campos[i] = campoEscala(grpEscalaCores, nomes[i], {8 + 114 * i, 32, 100, 24});
    }
}

void TdlgMapaVetores::liga()
{
    // activated is emitted for a choice by the user only; code that changes the index has to call
    // the handler itself.
    connect(cmbTempoInicialMapaVet, &QComboBox::activated, this,
            corvane::guarded(cmbTempoInicialMapaVet, [this] { cmbTempoInicialMapaVetChange(); }));
    connect(chkUsaPadraoIsolinha, &QCheckBox::clicked, this,
            corvane::guarded(chkUsaPadraoIsolinha, [this] { chkUsaPadraoIsolinhaClick(); }));
    connect(chkEscalaCores, &QCheckBox::clicked, this,
            corvane::guarded(chkEscalaCores, [this] { chkEscalaCoresClick(); }));
    connect(btnAbreArqLVL, &QPushButton::clicked, this,
            corvane::guarded(btnAbreArqLVL, [this] { btnAbreArqLVLClick(); }));
    connect(btnAceita, &QPushButton::clicked, this, corvane::guarded(janela_, [this] { btnAceitaClick(); }));
    connect(btnCancela, &QPushButton::clicked, this,
            corvane::guarded(btnCancela, [this] { dlgMapaVetores->Close(mrCancel); }));
    // Passes the stored callbacks, so Executa must set fonte_ before it runs the dialog.
    dlgMapaVetores->OnExecute = [this](TFormZv*) { dlgMapaVetoresExecute(fonte_); };
}

bool TdlgMapaVetores::Executa(const TJanelaMapaVetores& janela)
{
    fonte_ = janela;
    return dlgMapaVetores->Execute() == mrOk;
}

void TdlgMapaVetores::dlgMapaVetoresExecute(const TJanelaMapaVetores& janela)
{
    fonte_ = janela;
    // Posted before modelo() is called, so that the values read include an edit still pending.
    if (fonte_.postaModelo)
        fonte_.postaModelo();
    // Without a modelo callback the defaults apply, and their zero interval is refused just below.
    modelo_ = fonte_.modelo ? fonte_.modelo() : TModeloMapaVetores{};
    // The callback shows the refusal in the window and may raise by itself. The throw after it
    // stops the opening when it returns normally or is not set.
    if (modelo_.intervaloResultados == 0) {
        if (fonte_.recusaIntervaloResultados)
            fonte_.recusaIntervaloResultados(traduz(tx::kSemIntervaloResultados));
        throw std::runtime_error(traduz(tx::kSemIntervaloResultados).toStdString());
    }
    QStringList itens;
    try {
        itens = ItensTempoSerieVetores(modelo_.tempoInicial, modelo_.tempoFinal, modelo_.intervaloResultados,
                                       modelo_.unidade, modelo_.dataInicial);
    } catch (const corvane::ComponentError& e) {
        // An interval too small for the model's span: refused on its field.
        if (fonte_.recusaIntervaloResultados)
            fonte_.recusaIntervaloResultados(e.message());
        // Passes the same exception on, so the opening fails even if the callback returned.
        throw;
    }
    cmbTempoInicialMapaVet->clear();
    cmbTempoInicialMapaVet->addItems(itens);
    // Tested between the two lists: a refusal here leaves the start list new and the end list as
    // it was.
    if (modelo_.textoIntervalo.trimmed().isEmpty())
        throw std::runtime_error(traduz(tx::kSemIntervalo).toStdString());
    cmbTempoFinalMapaVet->clear();
    cmbTempoFinalMapaVet->addItems(itens);
    // Selecting in code emits no activated signal, hence the explicit call that proposes the end.
    // Both lists must be filled by then.
    cmbTempoInicialMapaVet->setCurrentIndex(0);
    cmbTempoInicialMapaVetChange();
}

void TdlgMapaVetores::cmbTempoInicialMapaVetChange()
{
    const int inicio = cmbTempoInicialMapaVet->currentIndex();
    // Nothing to propose without a chosen start or while the end list is empty.
    if (inicio < 0 || cmbTempoFinalMapaVet->count() == 0)
        return;
    cmbTempoFinalMapaVet->setCurrentIndex(
        ItemFinalSerieVetores(inicio, modelo_.intervaloResultados, cmbTempoFinalMapaVet->count()));
}

void TdlgMapaVetores::btnAbreArqLVLClick()
{
    // The dialog object is the program's shared one, held by reference. Cancelling it keeps the
    // name already in the field.
    TFileDialogZv& d = corvane::dmResources().dlgAbreArqLVL;
    if (d.Execute(janela_))
        txtNomeArquivoLVL->setText(d.FileName());
}

void TdlgMapaVetores::btnAceitaClick()
{
    // Raises on the first failed check, so Close is not reached. The unit and start date are those
    // the list texts were made with, as the texts are checked against them.
    VerificaMapaVetores(modelo_.unidade, cmbTempoInicialMapaVet->currentText(), cmbTempoFinalMapaVet->currentText(),
                        modelo_.dataInicial, txtIntTempoValores->Value());
    dlgMapaVetores->Close(mrOk);
}

void TdlgMapaVetores::chkUsaPadraoIsolinhaClick()
{
    // Unticking only makes the group read-only: the file name stays and opcoes() still returns it,
    // so readers must look at usaPadraoIsolinha first.
    DefineNivelAcesso(grpArqIsolinha, chkUsaPadraoIsolinha->isChecked() ? alFull : alReadOnly);
}

void TdlgMapaVetores::chkEscalaCoresClick()
{
    // As with the level file, the four measures keep their values while the scale is off;
    // escalaCores tells whether they count.
    DefineNivelAcesso(grpEscalaCores, chkEscalaCores->isChecked() ? alFull : alReadOnly);
}

// Takes the unit and start date from modelo_ and the rest from the controls as they are now.
// Before the first show the unit is 0, the date is null and both indices are -1, because the lists
// are still empty.
TOpcoesSerieVetores TdlgMapaVetores::opcoes() const
{
    TOpcoesSerieVetores o;
    o.unidade = modelo_.unidade;
    o.dataInicial = modelo_.dataInicial;
    o.textoInicial = cmbTempoInicialMapaVet->currentText();
    o.textoFinal = cmbTempoFinalMapaVet->currentText();
    o.indiceInicial = cmbTempoInicialMapaVet->currentIndex();
    o.indiceFinal = cmbTempoFinalMapaVet->currentIndex();
    o.intervaloHoras = txtIntTempoValores->Value();
    o.usaPadraoIsolinha = chkUsaPadraoIsolinha->isChecked();
    o.arquivoNiveis = txtNomeArquivoLVL->text().trimmed();
    o.escalaCores = chkEscalaCores->isChecked();
    o.escalaEsquerda = txtEscalaLeft->Value();
    o.escalaTopo = txtEscalaTop->Value();
    o.escalaLargura = txtEscalaLargura->Value();
    o.escalaAltura = txtEscalaAltura->Value();
    return o;
}
