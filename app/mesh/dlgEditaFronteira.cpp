/*
 * Builds three node dialogs that share one caption and differ in their fields. The constructor
 * runs one builder per dialog and then connects the cancel buttons; the accept buttons get no
 * handler here, so the holder of the public pointers supplies it. Two combo boxes come from the
 * caller and are moved into the second and third dialogs. In the second dialog the value fields
 * are repeated on stacked pages, and the vectors filled beside them give access by page index.
 */
#include "dlgEditaFronteira.h"

#include "DialogZv.h"
#include "MeshViewDialogParts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTabWidget>

namespace meshview {

TDialogosFronteira::TDialogosFronteira(QWidget* janela, QComboBox* cmbTipoValor, QComboBox* cmbSedimento)
    : QObject(janela)
{
    // The builders run before the connects because they assign the button and dialog pointers;
    // connecting first would read uninitialised members.
    montaHidro(janela);
    montaEuleriano(janela, cmbTipoValor);
    montaSedimento(janela, cmbSedimento);
    connect(btnCancelaEdicaoFronteira, &QPushButton::clicked, this, [this] { dlgEditaFronteira->Close(mrCancel); });
    connect(btnCancelaEdicaoFrontEuleriano, &QPushButton::clicked, this,
            [this] { dlgEditaFrontEuleriano->Close(mrCancel); });
    connect(btnCancelaEdicaoFrontMS, &QPushButton::clicked, this, [this] { dlgEditaFrontMS->Close(mrCancel); });
}

namespace {

// Every dialog made here gets the same caption, so the object name is what tells the three apart
// at run time.
TDialogZv* novoDialogo(QWidget* janela, const char* nome, QSize tamanho)
{
    auto* d = new TDialogZv(janela);
    d->setObjectName(QString::fromLatin1(nome));
    d->setCaption(textoDialogo("Edita Nó"));
    d->resize(tamanho);
    return d;
}

// The page starts without a parent; addTab hands it to the tab widget, which owns it from then on.
// Tabs appear in the order of the calls, so the land page has index 0 and the water page index 1.
QWidget* pagina(QTabWidget* abas, const char* nome, const char* titulo)
{
    auto* p = new QWidget;
    p->setObjectName(QString::fromLatin1(nome));
    abas->addTab(p, textoDialogo(titulo));
    return p;
}

} // namespace

void TDialogosFronteira::montaHidro(QWidget* janela)
{
    dlgEditaFronteira = novoDialogo(janela, "dlgEditaFronteira", {360, 250});
    bokFronteira = new QTabWidget(dlgEditaFronteira);
    bokFronteira->setObjectName(QStringLiteral("bokFronteira"));
    bokFronteira->setGeometry(8, 8, 344, 192);
    tabNoTerra = pagina(bokFronteira, "tabNoTerra", "&Terra");
    tabNoAgua = pagina(bokFronteira, "tabNoAgua", "Á&gua");
    txtTipoNoTerra = campoNumerico(tabNoTerra, "txtTipoNoTerra", "Tipo do Nó", {8, 26, 100, 24}, 0);
    txtAngulo = campoNumerico(tabNoTerra, "txtAngulo", "Ângulo", {118, 26, 100, 24}, 4);
    txtTalude = campoNumerico(tabNoTerra, "txtTalude", "Talude", {228, 26, 100, 24}, 2);
    txtVazao = campoNumerico(tabNoTerra, "txtVazao", "Vazão/Velocidade", {8, 82, 150, 24}, 4);
    txtCotaAlagamento = campoNumerico(tabNoTerra, "txtCotaAlagamento", "Cota Alagamento", {168, 82, 150, 24}, 4);
    txtTipoNoAgua = campoNumerico(tabNoAgua, "txtTipoNoAgua", "Tipo do Nó", {8, 26, 100, 24}, 0);
    txtAnguloAgua = campoNumerico(tabNoAgua, "txtAnguloAgua", "Ângulo", {118, 26, 100, 24}, 4);
    txtDifFase = campoNumerico(tabNoAgua, "txtDifFase", "Dif. Fase", {8, 82, 150, 24}, 2);
    txtNivelMedio = campoNumerico(tabNoAgua, "txtNivelMedio", "Nível Médio", {168, 82, 150, 24}, 4);
    btnAceitaEdicaoFronteira = botaoDialogo(dlgEditaFronteira, "btnAceitaEdicaoFronteira", "Aceita", {84, 210, 90, 28});
    btnCancelaEdicaoFronteira =
        botaoDialogo(dlgEditaFronteira, "btnCancelaEdicaoFronteira", "Cancela", {184, 210, 90, 28});
}

void TDialogosFronteira::montaEuleriano(QWidget* janela, QComboBox* cmbTipoValor)
{
    dlgEditaFrontEuleriano = novoDialogo(janela, "dlgEditaFrontEuleriano", {360, 290});
    QWidget* d = dlgEditaFrontEuleriano;
    // Reparenting comes first because the geometry is relative to the new parent, and because
    // setParent hides a widget: without the later show() the list could stay invisible when the
    // dialog opens. From here on the list is deleted together with this dialog, so the caller must
    // not delete it afterwards as its own.
    cmbTipoValor->setParent(d);
    cmbTipoValor->setGeometry(8, 8, 200, 26);
    cmbTipoValor->show();
    bokFrontModTransp = new QTabWidget(d);
    bokFrontModTransp->setObjectName(QStringLiteral("bokFrontModTransp"));
    bokFrontModTransp->setGeometry(8, 42, 344, 196);
    tabTerraFront = pagina(bokFrontModTransp, "tabTerraFront", "&Terra");
    tabAguaFront = pagina(bokFrontModTransp, "tabAguaFront", "Á&gua");
    bokFrontEulerianoTerra = new QStackedWidget(tabTerraFront);
    bokFrontEulerianoTerra->setObjectName(QStringLiteral("bokFrontEulerianoTerra"));
    bokFrontEulerianoTerra->setGeometry(0, 0, 340, 80);
    bokFrontEulerianoAgua = new QStackedWidget(tabAguaFront);
    bokFrontEulerianoAgua->setObjectName(QStringLiteral("bokFrontEulerianoAgua"));
    bokFrontEulerianoAgua->setGeometry(0, 0, 340, 80);
    // Each pass adds one page to both stacks and one entry to each vector, so entry k of a vector
    // is always the field on page k. The object names repeat on all pages, so a lookup by name
    // can't pick a given page; use the vectors for that.
    for (int k = 0; k < kPaginas; ++k) {
        auto* terra = new QWidget;
        tipoNoTerraPagina.push_back(campoNumerico(terra, "txtTipoNoTerraEuleriano", "Tipo do Nó", {8, 26, 100, 24}, 0));
        valorTerraPagina.push_back(campoNumerico(terra, "txtValor", "Valor", {118, 26, 150, 24}, 4));
        bokFrontEulerianoTerra->addWidget(terra);
        auto* agua = new QWidget;
        valorAguaPagina.push_back(campoNumerico(agua, "txtValorAgua", "Fluxo ou Valor", {8, 26, 150, 24}, 4));
        bokFrontEulerianoAgua->addWidget(agua);
    }
    // These three pointers are shortcuts into the vectors, not extra fields. The land ones refer
    // to page 0, the water one to the last page, index 10 with kPaginas at 11.
    txtTipoNoTerraEuleriano = tipoNoTerraPagina.front();
    txtValor = valorTerraPagina.front();
    txtValorAgua = valorAguaPagina.back();
    // This field and txtPeriodo sit on the tabs themselves, at y 112 and so below the stacks,
    // which end at y 80. They therefore stay in view and keep their content whichever page is
    // shown.
    txtTempoTransicaoFT =
        campoNumerico(tabTerraFront, "txtTempoTransicaoFT", "Tempo de Transição", {8, 112, 150, 24}, 4);
    txtPeriodo = campoNumerico(tabAguaFront, "txtPeriodo", "Tempo de Transição", {8, 112, 150, 24}, 4);
    btnAceitaEdicaoFrontEuleriano = botaoDialogo(d, "btnAceitaEdicaoFrontEuleriano", "Aceita", {84, 250, 90, 28});
    btnCancelaEdicaoFrontEuleriano = botaoDialogo(d, "btnCancelaEdicaoFrontEuleriano", "Cancela", {184, 250, 90, 28});
}

void TDialogosFronteira::montaSedimento(QWidget* janela, QComboBox* cmbSedimento)
{
    dlgEditaFrontMS = novoDialogo(janela, "dlgEditaFrontMS", {320, 200});
    QWidget* d = dlgEditaFrontMS;
    txtTipoNoFrontMS = campoNumerico(d, "txtTipoNoFrontMS", "Tipo do Nó", {12, 26, 100, 24}, 0);
    auto* grupo = new QGroupBox(textoDialogo("Sedimento"), d);
    grupo->setGeometry(8, 60, 304, 84);
    // As with the other list, the new parent has to be set before the geometry and show() after
    // it. The coordinates count from the group box, not from the dialog.
    cmbSedimento->setParent(grupo);
    cmbSedimento->setGeometry(8, 44, 150, 26);
    cmbSedimento->show();
    txtVazaoSolida = campoNumerico(grupo, "txtVazaoSolida", "Vazão Sólida", {168, 44, 120, 24}, 4);
    btnAceitaEdicaoFrontMS = botaoDialogo(d, "btnAceitaEdicaoFrontMS", "Aceita", {64, 160, 90, 28});
    btnCancelaEdicaoFrontMS = botaoDialogo(d, "btnCancelaEdicaoFrontMS", "Cancela", {164, 160, 90, 28});
}

} // namespace meshview
