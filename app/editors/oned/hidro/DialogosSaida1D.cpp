/*
 * Two option dialogs for plots, one that gathers series for Grapher and one that gathers a map for
 * Surfer. Both follow the same path: the widgets hold the state, pedido() or mapa() reads them
 * into a plain struct, and the OK button calls aceita(), which checks that reading and lets the
 * dialog close only when it passes. Messages, questions and file choices go through the callbacks
 * erro, pergunta, escolheArquivo and escolheMapaBase. A missing erro makes a refusal silent, and a
 * missing pergunta counts as the answer no.
 */
#include "DialogosSaida1D.h"

#include "ConstrutorForm.h"
#include "GuardedAction.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "ScreenFit.h"
#include "SettingsFrames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Range and decimals are set before the value, because a spin box fits a value to the limits it
// has at that moment and its default range ends at 99.99. Values are held to two decimals.
QDoubleSpinBox* numero(QWidget* pai, const char* nome, double valor)
{
    auto* s = nomeado<QDoubleSpinBox>(pai, nome);
    s->setRange(-1e12, 1e12);
    s->setDecimals(2);
    s->setValue(valor);
    return s;
}

} // namespace

// Both pages, stations and sections, are built in every case; `porSecao` only picks the one shown.
// That page then remains the record of the mode, which porSecao() reads back.
TdlgGrapherPerfil1D::TdlgGrapherPerfil1D(const QStringList& estacoes, const QStringList& selecionadas,
                                         const QStringList& secoes, const QStringList& secoesListadas, bool porSecao,
                                         const QString& arquivo, QWidget* pai)
    : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgGrapherPerfil"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Series em Seções para Grapher")));
    auto* lay = new QVBoxLayout(this);
    auto* linhaArquivo = new QHBoxLayout;
    linhaArquivo->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo")), this));
    txtArquivoPerfil = nomeado<QLineEdit>(this, "txtArquivoPerfil");
    txtArquivoPerfil->setText(arquivo);
    linhaArquivo->addWidget(txtArquivoPerfil, 1);
    btnAbreArquivoPerfil = botao(
        this, "btnAbreArquivoPerfil", "...", nullptr, [this] { btnAbreArquivoPerfilClick(); }, linhaArquivo);
    lay->addLayout(linhaArquivo);
    auto* grupo = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Variáveis")), this);
    auto* g = new QGridLayout(grupo);
    const char* const rotulos[6] = {
        QT_TRANSLATE_NOOP("Corvane", "Elevação (m)"),        QT_TRANSLATE_NOOP("Corvane", "Velocidade (m/s)"),
        QT_TRANSLATE_NOOP("Corvane", "Vazão (m³/s)"),        QT_TRANSLATE_NOOP("Corvane", "Área Hidráulica (m²)"),
        QT_TRANSLATE_NOOP("Corvane", "Raio Hidráulico (m)"), QT_TRANSLATE_NOOP("Corvane", "Tensão de Fundo")};
    const char* const nomesChk[6] = {"chkElevacao", "chkVelocidade", "chkVazao",
                                     "chkAreaHid",  "chkRaioHid",    "chkTensaoFundo"};
    // The index ties label, object name and check box together and is also the position in the
    // request's `quantidades`, so the two tables must keep the same order. Two boxes go on each
    // row: index 3, the hydraulic area, lands in row 1, column 1.
    for (int i = 0; i < 6; ++i) {
        quantidades[static_cast<std::size_t>(i)] = nomeado<QCheckBox>(grupo, nomesChk[i]);
        quantidades[static_cast<std::size_t>(i)]->setText(traduz(rotulos[i]));
        g->addWidget(quantidades[static_cast<std::size_t>(i)], i / 2, i % 2);
    }
    quantidades[0]->setChecked(true);
    lay->addWidget(grupo);
    rgrTipoTempo = nomeado<TRadioGroupZv>(this, "rgrTipoTempo");
    rgrTipoTempo->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Eixo do Tempo")));
    // The position becomes `tipoTempo` in the request: 0 seconds, 1 hours, 2 days, 3 date and
    // time. The doubled ampersand shows as a single one, since one alone would mark a shortcut
    // key.
    rgrTipoTempo->setItems({traduz(QT_TRANSLATE_NOOP("Corvane", "Segundos")),
                            traduz(QT_TRANSLATE_NOOP("Corvane", "Horas")), traduz(QT_TRANSLATE_NOOP("Corvane", "Dias")),
                            traduz(QT_TRANSLATE_NOOP("Corvane", "Data && Hora"))});
    rgrTipoTempo->setColumns(4);
    rgrTipoTempo->setItemIndex(1);
    lay->addWidget(rgrTipoTempo);

    bokLista = nomeado<QStackedWidget>(this, "bokLista");
    // The stations: those to plot on the left, the others on the right.
    tabEstacoes = nomeado<QWidget>(bokLista, "tabEstacoes");
    auto* le = new QHBoxLayout(tabEstacoes);
    le->setContentsMargins(0, 0, 0, 0);
    const auto lista = [](QWidget* pai, const char* nome) {
        auto* l = nomeado<QListWidget>(pai, nome);
        l->setMinimumHeight(120);
        return l;
    };
    const auto coluna = [](QWidget* pai, const char* titulo, QListWidget* l) {
        auto* c = new QVBoxLayout;
        c->addWidget(new QLabel(traduz(titulo), pai));
        c->addWidget(l, 1);
        return c;
    };
    grdEstSel = lista(tabEstacoes, "grdEstSel");
    grdEstNaoSel = lista(tabEstacoes, "grdEstNaoSel");
    le->addLayout(coluna(tabEstacoes, QT_TRANSLATE_NOOP("Corvane", "Selecionadas"), grdEstSel), 1);
    auto* meio = new QVBoxLayout;
    meio->addStretch(1);
    btnSelecionaEstacao = botao(
        tabEstacoes, "btnSelecionaEstacao", "<", nullptr, [this] { btnSelecionaEstacaoClick(); }, meio);
    btnDesselecionaEstacao = botao(
        tabEstacoes, "btnDesselecionaEstacao", ">", nullptr, [this] { btnDesselecionaEstacaoClick(); }, meio);
    meio->addStretch(1);
    le->addLayout(meio);
    le->addLayout(coluna(tabEstacoes, QT_TRANSLATE_NOOP("Corvane", "Não selecionadas"), grdEstNaoSel), 1);
    bokLista->addWidget(tabEstacoes);
    // The sections: a list built from the network's names.
    tabSecoes = nomeado<QWidget>(bokLista, "tabSecoes");
    auto* ls = new QHBoxLayout(tabSecoes);
    ls->setContentsMargins(0, 0, 0, 0);
    grdsecaoSel = lista(tabSecoes, "grdsecaoSel");
    ls->addLayout(coluna(tabSecoes, QT_TRANSLATE_NOOP("Corvane", "Seção"), grdsecaoSel), 1);
    auto* escolha = new QVBoxLayout;
    cmbSecaoSel = nomeado<QComboBox>(tabSecoes, "cmbSecaoSel");
    // Editable, so a section name outside the network's list can be typed as well.
    cmbSecaoSel->setEditable(true);
    // A copy, because sort() works in place and the caller's list is const.
    QStringList ordenadas = secoes;
    ordenadas.sort();
    cmbSecaoSel->addItems(ordenadas);
    // Filling an empty combo selects its first item; clearing that makes the insert button ask for
    // a section until one is really chosen.
    cmbSecaoSel->setCurrentIndex(-1);
    escolha->addWidget(cmbSecaoSel);
    btnInsereNoLista = botao(
        tabSecoes, "btnInsereNoLista", QT_TRANSLATE_NOOP("Corvane", "Insere"), nullptr,
        [this] { btnInsereNoListaClick(); }, escolha);
    btnRemoveNoLista = botao(
        tabSecoes, "btnRemoveNoLista", QT_TRANSLATE_NOOP("Corvane", "Remove"), nullptr,
        [this] { btnRemoveNoListaClick(); }, escolha);
    escolha->addStretch(1);
    ls->addLayout(escolha);
    bokLista->addWidget(tabSecoes);
    lay->addWidget(bokLista, 1);

    // The station lists in the grid's order; the section list as it was.
    for (const QString& e : estacoes)
        (selecionadas.contains(e) ? grdEstSel : grdEstNaoSel)->addItem(e.trimmed());
    grdsecaoSel->addItems(secoesListadas);
    bokLista->setCurrentWidget(porSecao ? tabSecoes : tabEstacoes);
    // The move buttons act on the current row, so each list that has items starts with one;
    // otherwise the first click would do nothing.
    if (grdEstNaoSel->count() > 0)
        grdEstNaoSel->setCurrentRow(0);
    if (grdEstSel->count() > 0)
        grdEstSel->setCurrentRow(0);

    auto* b = new QDialogButtonBox(this);
    btnChamaGrapher = botao(this, "btnChamaGrapher", QT_TRANSLATE_NOOP("Corvane", "OK"));
    btnCancelaGrapher = botao(this, "btnCancelaGrapher", QT_TRANSLATE_NOOP("Corvane", "Cancela"));
    b->addButton(btnChamaGrapher, QDialogButtonBox::AcceptRole);
    b->addButton(btnCancelaGrapher, QDialogButtonBox::RejectRole);
    // The box's accepted signal is left unconnected, so this handler is the only way the OK button
    // closes the dialog.
    connect(btnChamaGrapher, &QPushButton::clicked, this, corvane::guarded(btnChamaGrapher, [this] {
                if (aceita())
                    accept();
            }));
    connect(btnCancelaGrapher, &QPushButton::clicked, this, &QDialog::reject);
    lay->addWidget(b);
    // The default chooser returns an empty name when the user cancels, and
    // btnAbreArquivoPerfilClick then keeps the present text.
    escolheArquivo = [this](const QString& atual) {
        return QFileDialog::getSaveFileName(
            this, traduz(QT_TRANSLATE_NOOP("Corvane", "Salva Arquivo")), atual,
            traduz(QT_TRANSLATE_NOOP("Corvane", "*.dat (*.dat);;Todos os arquivos (*.*) (*)")));
    };
    // Needs both lists filled, as it enables each button by the count of the list it takes from.
    atualizaBotoes();
    // The deselect button starts usable, as the dialog always opened it.
    btnDesselecionaEstacao->setEnabled(true);
    // At the size its choices ask for, not two thirds of the screen.
    corvane::sizeToContent(this);
}

bool TdlgGrapherPerfil1D::porSecao() const
{
    return bokLista->currentWidget() == tabSecoes;
}

// The texts in list order; for stations that is the order the lists have after any moves, not
// necessarily the grid's.
QStringList TdlgGrapherPerfil1D::nomes(const QListWidget* lista)
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->text();
    return r;
}

void TdlgGrapherPerfil1D::atualizaBotoes()
{
    btnSelecionaEstacao->setEnabled(grdEstNaoSel->count() > 0);
    btnDesselecionaEstacao->setEnabled(grdEstSel->count() > 0);
}

// Moves the current item of `de` to the end of `para` and selects it there. Inside this class the
// name hides QWidget::move, which would have to be called with its class name.
void TdlgGrapherPerfil1D::move(QListWidget* de, QListWidget* para)
{
    const int linha = de->currentRow();
    // Covers a click with no current row, which can happen because the deselect button starts
    // enabled even over an empty list.
    if (linha < 0 || linha >= de->count())
        return;
    // takeItem gives up ownership of the item and addItem takes it over, so nothing is copied or
    // deleted.
    para->addItem(de->takeItem(linha));
    para->setCurrentRow(para->count() - 1);
    // Keeps the selection at the same place so repeated clicks work through the list. Taking row 2
    // of three leaves two items and selects row min(2, 1) = 1; taking the last remaining item
    // gives min(0, -1) = -1, no selection.
    de->setCurrentRow(std::min(linha, de->count() - 1));
    atualizaBotoes();
}

void TdlgGrapherPerfil1D::btnSelecionaEstacaoClick()
{
    move(grdEstNaoSel, grdEstSel);
}

void TdlgGrapherPerfil1D::btnDesselecionaEstacaoClick()
{
    move(grdEstSel, grdEstNaoSel);
}

void TdlgGrapherPerfil1D::btnInsereNoListaClick()
{
    // Reads the edit text rather than the selected item, so typed names count; blanks around them
    // are dropped before the empty and duplicate tests.
    const QString secao = cmbSecaoSel->currentText().trimmed();
    if (secao.isEmpty()) {
        if (erro)
            erro(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione primeiro uma seção.")));
        return;
    }
    // The comparison is exact, including upper and lower case, so names that differ only in case
    // can both be listed.
    if (nomes(grdsecaoSel).contains(secao)) {
        if (erro)
            erro(traduz(QT_TRANSLATE_NOOP("Corvane", "Esta seção já foi selecionada.")));
        return;
    }
    grdsecaoSel->addItem(secao);
    grdsecaoSel->setCurrentRow(grdsecaoSel->count() - 1);
    cmbSecaoSel->setCurrentIndex(-1);
    // Clearing the index is not enough: a typed name may stand there while the index is already
    // -1, and it would then stay in the field.
    cmbSecaoSel->setEditText(QString());
    cmbSecaoSel->setFocus();
}

void TdlgGrapherPerfil1D::btnRemoveNoListaClick()
{
    const int linha = grdsecaoSel->currentRow();
    // takeItem hands the item to the caller, so it must be deleted here. With no current row
    // nothing happens.
    if (linha >= 0)
        delete grdsecaoSel->takeItem(linha);
}

void TdlgGrapherPerfil1D::btnAbreArquivoPerfilClick()
{
    // An empty name, from a cancelled or missing chooser, leaves the field as it was.
    const QString nome = escolheArquivo ? escolheArquivo(arquivo()) : QString();
    if (!nome.isEmpty())
        txtArquivoPerfil->setText(nome);
}

// Collects the request from the widgets without checking it; aceita() uses the same reading, so
// what is tested is what a caller gets.
TPedidoGrafico1D TdlgGrapherPerfil1D::pedido() const
{
    TPedidoGrafico1D p;
    p.porSecao = porSecao();
    // Only the list of the page in use counts; names on the other page are ignored.
    p.nomes = nomes(p.porSecao ? grdsecaoSel : grdEstSel);
    for (std::size_t q = 0; q < 6; ++q)
        p.quantidades[q] = quantidades[q]->isChecked();
    p.tipoTempo = rgrTipoTempo->ItemIndex();
    p.planilha = arquivo();
    return p;
}

QString TdlgGrapherPerfil1D::arquivo() const
{
    return txtArquivoPerfil->text().trimmed();
}

// Checks the request in order and stops at the first failure: some station or section, a file
// name, consent to overwrite, an existing folder. It writes nothing to disk.
bool TdlgGrapherPerfil1D::aceita()
{
    const auto falha = [this](const QString& t) {
        if (erro)
            erro(t);
        return false;
    };
    // The message depends on the page shown, since the empty list is the one that page supplies.
    if (pedido().nomes.isEmpty())
        return falha(porSecao() ? traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma seção."))
                                : traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma estação.")));
    if (arquivo().isEmpty())
        return falha(traduz(QT_TRANSLATE_NOOP("Corvane", "O nome do arquivo é de preenchimento obrigatório.")));
    // Asks only when the file exists. A no returns without a message, because the user has just
    // made that choice. The name replaces %s after translation, so the lookup text stays constant.
    if (QFileInfo::exists(arquivo()) &&
        !(pergunta && pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %s já existe. Deseja sobrescreve-lo?"))
                                   .replace(QStringLiteral("%s"), arquivo()))))
        return false;
    // A bare name such as "perfil.dat" resolves against the current directory, so it passes
    // whenever that directory exists. The folder is not created here.
    const QString pasta = QFileInfo(arquivo()).absolutePath();
    if (!QDir(pasta).exists())
        return falha(
            traduz(QT_TRANSLATE_NOOP("Corvane", "O caminho %s não existe.")).replace(QStringLiteral("%s"), pasta));
    return true;
}

// Builds the choices common to the whole map on top and one tab each for isolines, mesh and
// vectors below. The frames and check boxes must all exist before aplicaEscolhas() runs at the
// end, as it uses them without testing for null.
TdlgSurferMapa1D::TdlgSurferMapa1D(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgSurferMapa"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saída para o Surfer")));
    auto* lay = new QVBoxLayout(this);
    const auto chk = [](QWidget* pai, const char* nome, const char* texto, bool marcado) {
        auto* c = nomeado<QCheckBox>(pai, nome);
        c->setText(traduz(texto));
        c->setChecked(marcado);
        return c;
    };
    auto* topo = new QHBoxLayout;
    auto* tipo = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo de Mapa")), this);
    tipo->setObjectName(QStringLiteral("grpTipodografico"));
    auto* lt = new QVBoxLayout(tipo);
    chkMalha = chk(tipo, "chkMalha", QT_TRANSLATE_NOOP("Corvane", "Malha"), false);
    chkIsolinhas = chk(tipo, "chkIsolinhas", QT_TRANSLATE_NOOP("Corvane", "Isolinhas"), true);
    chkMapaBase = chk(tipo, "chkMapaBase", QT_TRANSLATE_NOOP("Corvane", "Mapa Base"), true);
    chkVetores = chk(tipo, "chkVetores", QT_TRANSLATE_NOOP("Corvane", "Vetores"), true);
    for (QWidget* w : std::initializer_list<QWidget*>{chkMalha, chkIsolinhas, chkMapaBase, chkVetores})
        lt->addWidget(w);
    topo->addWidget(tipo);
    auto* lim = new QGroupBox(this);
    auto* ll = new QGridLayout(lim);
    chkDefineLImites = chk(lim, "chkDefineLImites", QT_TRANSLATE_NOOP("Corvane", "Define Limites do Mapa"), false);
    ll->addWidget(chkDefineLImites, 0, 0, 1, 4);
    txtXminimo = numero(lim, "txtXminimo", 0);
    txtXmaximo = numero(lim, "txtXmaximo", 0);
    txtYMinimo = numero(lim, "txtYMinimo", 0);
    txtYMaximo = numero(lim, "txtYMaximo", 0);
    const char* const rotulosLimite[4] = {"X min", "X max", "Y min", "Y max"};
    int c = 0;
    // The label table and this list share one order. Each pair takes a label column and a value
    // column, two pairs to a row: for c = 3, "Y max", the row is 1 + 3/2 = 2, the label column 2
    // and the field column 3.
    for (QDoubleSpinBox* s : {txtXminimo, txtXmaximo, txtYMinimo, txtYMaximo}) {
        ll->addWidget(new QLabel(QString::fromLatin1(rotulosLimite[c]), lim), 1 + c / 2, (c % 2) * 2);
        ll->addWidget(s, 1 + c / 2, (c % 2) * 2 + 1);
        ++c;
    }
    // The limits fill rows 1 and 2, so the alternative base map starts at row 3.
    ll->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo com mapa base alternativo (*.srf)")), lim), 3,
                  0, 1, 4);
    txtArqMapaBaseAlternativo = nomeado<QLineEdit>(lim, "txtArqMapaBaseAlternativo");
    ll->addWidget(txtArqMapaBaseAlternativo, 4, 0, 1, 3);
    btnProcuraMapaBaseAlternativo =
        botao(lim, "btnProcuraMapaBaseAlternativo", "...", nullptr, [this] { btnProcuraMapaBaseAlternativoClick(); });
    ll->addWidget(btnProcuraMapaBaseAlternativo, 4, 3);
    chkUsaRNProjeto_Surfer =
        chk(lim, "chkUsaRNProjeto_Surfer", QT_TRANSLATE_NOOP("Corvane", "Adota RN de Projeto"), false);
    ll->addWidget(chkUsaRNProjeto_Surfer, 5, 0, 1, 4);
    topo->addWidget(lim, 1);
    lay->addLayout(topo);

    bokSurferMapa = nomeado<QTabWidget>(this, "bokSurferMapa");
    // The pages scroll on a small screen (the isoline frame is tall).
    const auto rolante = [](QWidget* pagina) {
        auto* r = new TScrollBoxZv;
        r->setWidgetResizable(true);
        r->setFrameShape(QFrame::NoFrame);
        r->setWidget(pagina);
        return r;
    };
    auto* iso = new QWidget;
    auto* layIso = new QVBoxLayout(iso);
    rgrTIpoIsolinha2D = nomeado<TRadioGroupZv>(iso, "rgrTIpoIsolinha2D");
    rgrTIpoIsolinha2D->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo")));
    // The position goes out as `tipoIsolinha`, from 0 for elevation to 5 for hydraulic radius, so
    // changing the order changes what a choice means.
    rgrTIpoIsolinha2D->setItems(
        {traduz(QT_TRANSLATE_NOOP("Corvane", "Elevação")), traduz(QT_TRANSLATE_NOOP("Corvane", "Velocidade")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão ")), traduz(QT_TRANSLATE_NOOP("Corvane", "Tensão no fundo")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Área Hidráulica")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Raio Hidráulico"))});
    rgrTIpoIsolinha2D->setColumns(3);
    rgrTIpoIsolinha2D->setItemIndex(0);
    layIso->addWidget(rgrTIpoIsolinha2D);
    fraIsoSurfer = new TframeIsolinha(iso);
    fraIsoSurfer->setObjectName(QStringLiteral("fraIsoSurfer"));
    layIso->addWidget(fraIsoSurfer, 1);
    bokSurferMapa->addTab(rolante(iso), traduz(QT_TRANSLATE_NOOP("Corvane", "&Isolinhas")));
    fraMalha = new TframeMalha;
    fraMalha->setObjectName(QStringLiteral("fraMalha"));
    AjustaQuadroMalha1D(*fraMalha);
    bokSurferMapa->addTab(rolante(fraMalha), traduz(QT_TRANSLATE_NOOP("Corvane", "&Malha")));

    auto* vet = new QWidget;
    auto* lv = new QVBoxLayout(vet);
    chkDefineEscala = chk(vet, "chkDefineEscala", QT_TRANSLATE_NOOP("Corvane", "Define Escala da Seta"), true);
    lv->addWidget(chkDefineEscala);
    grpLimiteEscala = nomeado<QGroupBox>(vet, "grpLimiteEscala");
    auto* fe = new QFormLayout(grpLimiteEscala);
    // Two size and value pairs define the arrow scale. The rows below interleave them, minimum
    // size with minimum value and then the maxima; the starting values say 0 cm stands for 0 and 1
    // cm for 1.
    txtAlturaMinima = numero(grpLimiteEscala, "txtAlturaMinima", 0);
    txtAlturaMaxima = numero(grpLimiteEscala, "txtAlturaMaxima", 1);
    txtValorMinimo = numero(grpLimiteEscala, "txtValorMinimo", 0);
    txtValorMaximo = numero(grpLimiteEscala, "txtValorMaximo", 1);
    fe->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tamanho (cm) =")), txtAlturaMinima);
    fe->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "corresponde ao valor ")), txtValorMinimo);
    fe->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tamanho (cm) =")), txtAlturaMaxima);
    fe->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "corresponde ao valor ")), txtValorMaximo);
    lv->addWidget(grpLimiteEscala);
    rgrProporcaoModulo = nomeado<TRadioGroupZv>(vet, "rgrProporcaoModulo");
    rgrProporcaoModulo->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Proporção do Módulo")));
    // mapa() tests for position 1, the square root; the other position means linear.
    rgrProporcaoModulo->setItems(
        {traduz(QT_TRANSLATE_NOOP("Corvane", "Linear")), traduz(QT_TRANSLATE_NOOP("Corvane", "Raiz Quadrada"))});
    rgrProporcaoModulo->setItemIndex(0);
    lv->addWidget(rgrProporcaoModulo);
    rgrSimbolo = nomeado<TRadioGroupZv>(vet, "rgrSimbolo");
    rgrSimbolo->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Posição da Seta")));
    // Position 0 is what mapa() reports as a centred arrow, so these two entries cannot be swapped
    // alone.
    rgrSimbolo->setItems({traduz(QT_TRANSLATE_NOOP("Corvane", "Seta centrada no ponto")),
                          traduz(QT_TRANSLATE_NOOP("Corvane", "Raiz da seta no ponto"))});
    rgrSimbolo->setItemIndex(0);
    lv->addWidget(rgrSimbolo);
    lv->addStretch(1);
    bokSurferMapa->addTab(rolante(vet), traduz(QT_TRANSLATE_NOOP("Corvane", "Vetores")));
    lay->addWidget(bokSurferMapa, 1);

    auto* b = new QDialogButtonBox(this);
    auto* ok = botao(this, "btnChamaSurfer", QT_TRANSLATE_NOOP("Corvane", "OK"));
    auto* sai = botao(this, "btnSaiSurfer", QT_TRANSLATE_NOOP("Corvane", "Cancela"));
    b->addButton(ok, QDialogButtonBox::AcceptRole);
    b->addButton(sai, QDialogButtonBox::RejectRole);
    connect(ok, &QPushButton::clicked, this, corvane::guarded(ok, [this] {
                if (aceita())
                    accept();
            }));
    connect(sai, &QPushButton::clicked, this, &QDialog::reject);
    lay->addWidget(b);
    // These three boxes are the ones whose state enables other controls. The remaining boxes are
    // simply read when the map is collected.
    for (QCheckBox* k : {chkIsolinhas, chkMalha, chkDefineEscala})
        connect(k, &QCheckBox::toggled, this, corvane::guarded(k, [this] { aplicaEscolhas(); }));
    escolheMapaBase = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("*.srf (*.srf)"));
    };
    // The boxes got their starting state before the signals were connected, so no toggle has
    // reached the handler yet; this call brings the dependent controls in line.
    aplicaEscolhas();
    // At the size its choices ask for, not two thirds of the screen.
    corvane::sizeToContent(this);
}

// Readies the dialog for one mesh and its extent, and returns to the isoline tab. The choices are
// applied again last, so the enabled state matches the check boxes whatever the preparation did to
// the frames.
void TdlgSurferMapa1D::prepara(int m1did, double minX, double maxX, double minY, double maxY)
{
    PreparaQuadrosMapa1D(*fraMalha, *fraIsoSurfer, m1did, minX, maxX, minY, maxY);
    bokSurferMapa->setCurrentIndex(0);
    aplicaEscolhas();
}

// Derives the enabled state of the dependent controls from the check boxes alone, so it can be
// called at any time and as often as needed. It changes no entered value.
void TdlgSurferMapa1D::aplicaEscolhas()
{
    const bool iso = chkIsolinhas->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{fraIsoSurfer->grpGridIsolinha, fraIsoSurfer->cmbMetodoInterpolacao,
                                         fraIsoSurfer->chkEscalaCores, fraIsoSurfer->rgrModoSubdivisao})
        w->setEnabled(iso);
    // The mesh frame is switched by interface level, between full and read only, instead of being
    // disabled like the isoline controls.
    fraMalha->setInterfaceLevel(chkMalha->isChecked() ? alFull : alReadOnly);
    // With the scale undefined neither its limits nor its proportion can be edited, but mapa()
    // still reads them, next to `defineEscala`.
    grpLimiteEscala->setEnabled(chkDefineEscala->isChecked());
    rgrProporcaoModulo->setEnabled(chkDefineEscala->isChecked());
}

void TdlgSurferMapa1D::btnProcuraMapaBaseAlternativoClick()
{
    // As with the Grapher file, an empty answer keeps the path already entered.
    const QString arquivo = escolheMapaBase ? escolheMapaBase() : QString();
    if (!arquivo.isEmpty())
        txtArqMapaBaseAlternativo->setText(arquivo);
}

// Reads the whole dialog into one struct, including values whose check box is off; the flags
// beside them tell whether they were asked for.
TMapa1D TdlgSurferMapa1D::mapa() const
{
    TMapa1D m;
    m.malha = chkMalha->isChecked();
    m.isolinhas = chkIsolinhas->isChecked();
    m.mapaBase = chkMapaBase->isChecked();
    m.vetores = chkVetores->isChecked();
    m.tipoIsolinha = rgrTIpoIsolinha2D->ItemIndex();
    m.setaCentrada = rgrSimbolo->ItemIndex() == 0;
    m.defineEscala = chkDefineEscala->isChecked();
    m.raizQuadrada = rgrProporcaoModulo->ItemIndex() == 1;
    m.tamanhoMinimo = txtAlturaMinima->value();
    m.tamanhoMaximo = txtAlturaMaxima->value();
    m.valorMinimo = txtValorMinimo->value();
    m.valorMaximo = txtValorMaximo->value();
    m.defineLimites = chkDefineLImites->isChecked();
    m.xMin = txtXminimo->value();
    m.xMax = txtXmaximo->value();
    m.yMin = txtYMinimo->value();
    m.yMax = txtYMaximo->value();
    m.mapaBaseAlternativo = txtArqMapaBaseAlternativo->text().trimmed();
    LeQuadrosMapa1D(*fraMalha, *fraIsoSurfer, m.quadros);
    // These flags repeat the dialog's own check boxes inside `quadros`, the part that
    // VerificaMapa1D receives. They are set after the frames are read, so the reading cannot
    // overwrite them and both copies agree.
    m.quadros.malha = m.malha;
    m.quadros.isolinhas = m.isolinhas;
    m.quadros.mapaBase = m.mapaBase;
    m.quadros.usaRN = chkUsaRNProjeto_Surfer->isChecked();
    return m;
}

// Works on a single reading of the widgets: first the frame settings, then the map limits. The
// first failure keeps the dialog open.
bool TdlgSurferMapa1D::aceita()
{
    const auto falha = [this](const QString& t) {
        if (erro)
            erro(t);
        return false;
    };
    const TMapa1D m = mapa();
    // The check can refuse in two ways: a false answer closes the matter without a further
    // message, while an exception has its text shown through erro. Catching it here turns it into
    // an ordinary refusal with the dialog still open.
    try {
        // The level file, the label files and the map kinds, as the mesh
        // window checks them.
        if (!VerificaMapa1D(m.quadros, [this](const QString& q) { return pergunta && pergunta(q); }))
            return false;
    } catch (const std::exception& e) {
        // The exception text is taken as UTF-8, which keeps accented letters intact.
        return falha(QString::fromUtf8(e.what()));
    }
    // Limits are compared only when the user asked to define them. The comparison is strict, so
    // ticking the box and leaving the zeros fails on X, as 0 < 0 is false; X from 0 to 100 with Y
    // still 0 to 0 fails on Y.
    if (m.defineLimites) {
        if (!(m.xMin < m.xMax))
            return falha(traduz(QT_TRANSLATE_NOOP("Corvane", "O X mínimo do mapa deve ser menor que o X máximo.")));
        if (!(m.yMin < m.yMax))
            return falha(traduz(QT_TRANSLATE_NOOP("Corvane", "O Y mínimo do mapa deve ser menor que o Y máximo.")));
    }
    return true;
}
