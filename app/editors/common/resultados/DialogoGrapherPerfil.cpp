/*
 * Builds the graph output dialog, wires its controls and checks the choices before it closes. The
 * constructor creates the controls first and connects them afterwards, so the start values set
 * while building run no handler and have to agree with each other by hand. Station and node
 * choices have no store of their own: the grids hold them, and the handlers read a grid into a
 * list, change the list and write the grid back. The accept button runs the checks, which either
 * throw with the focus on the control at fault or let the dialog close with result 1, after which
 * the caller reads the controls directly.
 */
#include "DialogoGrapherPerfil.h"

#include "ConstrutorForm.h"
#include "CurvaMare.h"
#include "DialogZv.h"
#include "EditNum.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "StrGdZv.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Creates a named control under `pai` and, when `lay` is given, places it there. A null `lay` is
// for notebook pages and for controls that the caller puts into a grid cell itself. `texto` is the
// untranslated source text, since the translation happens here.
template <class T>
T* controle(QWidget* pai, QLayout* lay, const char* nome, const char* texto = nullptr)
{
    auto* c = nomeado<T>(pai, nome);
    // Types without setText, such as a plain QWidget page, drop this branch at compile time;
    // without the test the template would not compile for them.
    if constexpr (requires { c->setText(QString()); })
        if (texto)
            c->setText(traduz(texto));
    if (lay)
        lay->addWidget(c);
    return c;
}

// `indice` is the start choice and is set after the items, as it refers to one of them. It is also
// the number that callers later read through ItemIndex(), so reordering `itens` changes what a
// choice means to them.
TRadioGroupZv* radios(QWidget* pai, QLayout* lay, const char* nome, const char* titulo,
                      std::initializer_list<const char*> itens, int indice)
{
    auto* r = controle<TRadioGroupZv>(pai, lay, nome);
    r->setTitle(traduz(titulo));
    QStringList l;
    for (const char* i : itens)
        l << traduz(i);
    r->setItems(l);
    r->setItemIndex(indice);
    return r;
}

// One column with a header row and one blank data row, the same shape that PreencheGradeNomes
// gives an empty list.
TStringGridZv* gradeNomes(QWidget* pai, QLayout* lay, const char* nome)
{
    auto* g = controle<TStringGridZv>(pai, lay, nome);
    g->setColCount(1);
    g->setRowCount(2);
    g->setFixedRows(1);
    g->setCells(0, 0, traduz("Nome"));
    return g;
}

// Puts the focus on the control at fault and leaves by exception, so the code after a call can
// rely on the check having passed. The text travels as UTF-8 inside the exception; whoever catches
// it has to decode it the same way, as btnChamaGrapherClick does.
[[noreturn]] void recusa(QWidget* c, const QString& texto)
{
    if (c)
        c->setFocus();
    throw std::runtime_error(texto.toStdString());
}

} // namespace

// Rewrites the whole grid: no names give 2 rows (header and a blank one), three names give 4.
// Names go in from row 1 without gaps, which lets other methods test row 1 alone for "empty" and
// turn row r into list index r - 1. The heading goes back to "Nome", so callers filling grdNoSel
// must set its own heading again afterwards.
void PreencheGradeNomes(TStringGridZv& grade, const QStringList& nomes)
{
    grade.setRowCount(1 + std::max<int>(1, int(nomes.size())));
    grade.setCells(0, 0, traduz("Nome"));
    // With an empty list the loop below writes nothing, so without this the name that stood in row
    // 1 would stay and still count as listed.
    grade.setCells(0, 1, QString());
    for (int i = 0; i < nomes.size(); ++i)
        grade.setCells(0, i + 1, nomes[i]);
}

// Reads the names in row order, trimmed. Blank rows are skipped, so the placeholder row of an
// empty grid gives an empty list and not one empty name.
QStringList NomesDaGrade(const TStringGridZv& grade)
{
    QStringList l;
    for (int r = 1; r < grade.RowCount(); ++r)
        if (const QString nome = grade.Cells(0, r).trimmed(); !nome.isEmpty())
            l << nome;
    return l;
}

// liga() connects controls that build() creates, so the order is fixed. The connections capture
// `this` while the controls belong to the window's widgets, so this object has to stay alive as
// long as they can send signals.
TDialogoGrapherPerfil::TDialogoGrapherPerfil(QWidget* dono)
{
    build(dono);
    liga();
}

void TDialogoGrapherPerfil::build(QWidget* dono)
{
    dlgGrapherPerfil = new TDialogZv(dono);
    dlgGrapherPerfil->setObjectName(QStringLiteral("dlgGrapherPerfil"));
    dlgGrapherPerfil->setCaption(traduz(QT_TRANSLATE_NOOP("Corvane", "Saida para o Grapher")));
    dlgGrapherPerfil->hide();
    dlgGrapherPerfil->resize(640, 820);
    // The choices scroll on a short screen; OK and Cancela stay below them.
    auto* janela = new QVBoxLayout(dlgGrapherPerfil);
    auto* rolagem = new TScrollBoxZv(dlgGrapherPerfil);
    rolagem->setObjectName(QStringLiteral("rolGrapherPerfil"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    // Made without a parent because setWidget hands it to the scroll area, and its layout is in
    // place before that call. The controls below are created as children of the dialog, but adding
    // them to layouts under `lay` moves them into this widget, so they scroll with it.
    auto* corpo = new QWidget;
    auto* lay = new QVBoxLayout(corpo);
    lay->setContentsMargins(0, 0, 0, 0);
    rolagem->setWidget(corpo);
    janela->addWidget(rolagem, 1);
    auto* topo = new QHBoxLayout;
    lay->addLayout(topo);
    rgrTipoGrafico = radios(dlgGrapherPerfil, topo, "rgrTipoGrafico", QT_TRANSLATE_NOOP("Corvane", "Tipo do Gráfico"),
                            {QT_TRANSLATE_NOOP("Corvane", "Séries Temporais"), QT_TRANSLATE_NOOP("Corvane", "Elipses"),
                             QT_TRANSLATE_NOOP("Corvane", "Vazão em uma seção")},
                            0);
    // The three kinds side by side: the top row stays short.
    rgrTipoGrafico->setColumns(3);
    // Takes the place of rgrTipoGrafico: PreparaDialogoGrapher shows this label just when the
    // choice of graph kind is hidden.
    lblPerfilVertical = controle<TLabelZv>(dlgGrapherPerfil, topo, "lblPerfilVertical",
                                           QT_TRANSLATE_NOOP("Corvane", "Perfil  Vertical"));
    lblPerfilVertical->hide();
    auto* opcoes = new QVBoxLayout;
    topo->addLayout(opcoes);
    chkIncluiMeioPoroso = controle<TCheckBoxZv>(dlgGrapherPerfil, opcoes, "chkIncluiMeioPoroso",
                                                QT_TRANSLATE_NOOP("Corvane", "Inclui meio poroso"));
    chkUsaRNProjeto_Grapher = controle<TCheckBoxZv>(dlgGrapherPerfil, opcoes, "chkUsaRNProjeto_Grapher",
                                                    QT_TRANSLATE_NOOP("Corvane", "Adota RN de Projeto"));
    // The three page builders add their pages to bokEixos, so it must exist before they run. In
    // the same way buildListas has to fill bokLista before its size hint is read.
    bokEixos = controle<TNotebookZv>(dlgGrapherPerfil, lay, "bokEixos");
    buildSeries(bokEixos);
    buildElipse(bokEixos);
    buildVazao(bokEixos);
    buildListas(dlgGrapherPerfil);
    // Never shorter than its station lists need.
    bokLista->setMinimumHeight(std::max(200, bokLista->minimumSizeHint().height()));
    lay->addWidget(bokLista, 1);

    // The file beside the Y axis format, both below the lists.
    auto* baixo = new QHBoxLayout;
    lay->addLayout(baixo);
    auto* arq = new QHBoxLayout;
    baixo->addLayout(arq, 1);
    arq->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo")), dlgGrapherPerfil));
    txtArquivoPerfil = controle<TEditZv>(dlgGrapherPerfil, arq, "txtArquivoPerfil");
    txtArquivoPerfil->setMinimumWidth(240);
    btnAbreArquivoPerfil = controle<TBitBtnZv>(dlgGrapherPerfil, arq, "btnAbreArquivoPerfil", "...");

    grpFormatoEixoY = controle<TGroupBoxZv>(dlgGrapherPerfil, baixo, "grpFormatoEixoY");
    grpFormatoEixoY->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Eixo Y")));
    auto* fy = new QHBoxLayout(grpFormatoEixoY);
    // The order is fixed by use: rgrFormatoLabelClick takes index 2 as "Compacto", and the index
    // itself goes into the graph request.
    rgrFormatoLabel = radios(grpFormatoEixoY, fy, "rgrFormatoLabel", QT_TRANSLATE_NOOP("Corvane", "Formato Numérico"),
                             {QT_TRANSLATE_NOOP("Corvane", "Exponencial"), QT_TRANSLATE_NOOP("Corvane", "Decimal"),
                              QT_TRANSLATE_NOOP("Corvane", "Compacto")},
                             1);
    rgrFormatoLabel->setColumns(3);
    lblDigitosDecimais =
        controle<TLabelZv>(grpFormatoEixoY, fy, "lblDigitosDecimais", QT_TRANSLATE_NOOP("Corvane", "Dígitos Decimais"));
    lblDigitosSignificativos = controle<TLabelZv>(grpFormatoEixoY, fy, "lblDigitosSignificativos",
                                                  QT_TRANSLATE_NOOP("Corvane", "Dígitos Signif."));
    // Matches the start choice "Decimal", as rgrFormatoLabelClick has not run yet. Both labels
    // belong to the single edit txtDigitosDecimais, whose number means decimal places or
    // significant digits depending on the format.
    lblDigitosSignificativos->hide();
    txtDigitosDecimais = controle<TEditNum>(grpFormatoEixoY, fy, "txtDigitosDecimais");
    txtDigitosDecimais->setDecimalPlaces(0);
    txtDigitosDecimais->setValue(2);

    auto* botoes = new QHBoxLayout;
    janela->addLayout(botoes);
    botoes->addStretch();
    btnChamaGrapher = controle<TBitBtnZv>(dlgGrapherPerfil, botoes, "btnChamaGrapher", "OK");
    btnChamaGrapher->setKind(bkOK);
    btnCancelaGrapher =
        controle<TBitBtnZv>(dlgGrapherPerfil, botoes, "btnCancelaGrapher", QT_TRANSLATE_NOOP("Corvane", "Cancela"));
    btnCancelaGrapher->setKind(bkCancel);
}

// Fills the page for time series: the variable boxes and the unit of the time axis.
void TDialogoGrapherPerfil::buildSeries(QWidget* pai)
{
    tabSerieTemporal = controle<QWidget>(pai, nullptr, "tabSerieTemporal");
    bokEixos->addWidget(tabSerieTemporal);
    auto* lay = new QHBoxLayout(tabSerieTemporal);
    grpVariaveis = controle<TGroupBoxZv>(tabSerieTemporal, lay, "grpVariaveis");
    grpVariaveis->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Variáveis a serem plotadas")));
    auto* g = new QGridLayout(grpVariaveis);
    g->setVerticalSpacing(6);
    // Each entry pairs the address of a member with its object name and caption, so the loop can
    // create the box and store it in the member. This is the order on screen only; variaveis() has
    // an order of its own, and changing one does not change the other.
    const std::pair<TCheckBoxZv**, std::pair<const char*, const char*>> caixas[] = {
        {&chkElevacao, {"chkElevacao", QT_TRANSLATE_NOOP("Corvane", "Elevação")}},
        {&chkModuloVelocidade, {"chkModuloVelocidade", QT_TRANSLATE_NOOP("Corvane", "Módulo da Velocidade")}},
        {&chkVelocidadeEmX, {"chkVelocidadeEmX", QT_TRANSLATE_NOOP("Corvane", "Velocidade em X (U)")}},
        {&chkVelocidadeEmY, {"chkVelocidadeEmY", QT_TRANSLATE_NOOP("Corvane", "Velocidade em Y (V)")}},
        {&chkTensaoFundo, {"chkTensaoFundo", QT_TRANSLATE_NOOP("Corvane", "Módulo da Tensão no Fundo")}},
        {&chkProfundidade, {"chkProfundidade", QT_TRANSLATE_NOOP("Corvane", "Coluna de Água (H)")}},
        {&chkModuloVazaoNodal, {"chkModuloVazaoNodal", QT_TRANSLATE_NOOP("Corvane", "Módulo da Vazão Nodal")}},
        {&chkVazaoNodalU, {"chkVazaoNodalU", QT_TRANSLATE_NOOP("Corvane", "Vazão Nodal em X (Q_U)")}},
        {&chkVazaoNodalV, {"chkVazaoNodalV", QT_TRANSLATE_NOOP("Corvane", "Vazão Nodal em Y (Q_V)")}},
        {&chkAlturaOnda, {"chkAlturaOnda", QT_TRANSLATE_NOOP("Corvane", "Altura da Onda (Hs)")}},
        {&chkDirecaoOnda, {"chkDirecaoOnda", QT_TRANSLATE_NOOP("Corvane", "Direção da Onda (Dp_X)")}},
        {&chkTP, {"chkTP", QT_TRANSLATE_NOOP("Corvane", "Período de Pico (Tp)")}},
        {&chkUbMax, {"chkUbMax", QT_TRANSLATE_NOOP("Corvane", "Ubmax (m/s)")}},
    };
    int i = 0;
    for (const auto& [c, nomes] : caixas) {
        *c = controle<TCheckBoxZv>(grpVariaveis, nullptr, nomes.first, nomes.second);
        // Fills column by column, five boxes to a column: i = 7 (chkVazaoNodalU) lands in row 2,
        // column 1, and the 13 boxes make columns of 5, 5 and 3.
        g->addWidget(*c, i % 5, i / 5);
        ++i;
    }
    // One variable is on from the start, so an untouched dialog passes the check in verifica().
    chkElevacao->setChecked(true);
    // The doubled && shows as one ampersand, since Qt takes a single one as a shortcut mark. The
    // start unit is "Horas" here, while the flow page starts with "Segundos"; the two choices are
    // kept and passed on separately.
    rgrTipoTempo = radios(tabSerieTemporal, lay, "rgrTipoTempo", QT_TRANSLATE_NOOP("Corvane", "Indicação do Tempo"),
                          {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                           QT_TRANSLATE_NOOP("Corvane", "Dias"), QT_TRANSLATE_NOOP("Corvane", "Data && Hora")},
                          1);
}

void TDialogoGrapherPerfil::buildElipse(QWidget* pai)
{
    tabElipse = controle<QWidget>(pai, nullptr, "tabElipse");
    bokEixos->addWidget(tabElipse);
    auto* lay = new QHBoxLayout(tabElipse);
    // A single choice for X, against check boxes for Y that allow several curves. The start state
    // is U on X (index 1) against V on Y.
    rgrEixoX = radios(tabElipse, lay, "rgrEixoX", QT_TRANSLATE_NOOP("Corvane", "Eixo X"),
                      {QT_TRANSLATE_NOOP("Corvane", "Elevação"), QT_TRANSLATE_NOOP("Corvane", "Velocidade em X (U)"),
                       QT_TRANSLATE_NOOP("Corvane", "Velocidade em Y (V)")},
                      1);
    GrpEixoY = controle<TGroupBoxZv>(tabElipse, lay, "GrpEixoY");
    GrpEixoY->setTitle(traduz("Eixo Y"));
    auto* y = new QVBoxLayout(GrpEixoY);
    chkElevacaoEixoY = controle<TCheckBoxZv>(GrpEixoY, y, "chkElevacaoEixoY", QT_TRANSLATE_NOOP("Corvane", "Elevação"));
    chkVelocidadeXeixoY =
        controle<TCheckBoxZv>(GrpEixoY, y, "chkVelocidadeXeixoY", QT_TRANSLATE_NOOP("Corvane", "Velocidade em X (U)"));
    chkVelocidadeYEixoY =
        controle<TCheckBoxZv>(GrpEixoY, y, "chkVelocidadeYEixoY", QT_TRANSLATE_NOOP("Corvane", "Velocidade em Y (V)"));
    chkVelocidadeYEixoY->setChecked(true);
}

void TDialogoGrapherPerfil::buildVazao(QWidget* pai)
{
    tabVazao = controle<QWidget>(pai, nullptr, "tabVazao");
    bokEixos->addWidget(tabVazao);
    auto* lay = new QVBoxLayout(tabVazao);
    auto* l1 = new QHBoxLayout;
    lay->addLayout(l1);
    // Unchecked, the angle is worked out from the first and last listed points, and the edit
    // beside it is not used.
    chkDefineAngulo = controle<TCheckBoxZv>(tabVazao, l1, "chkDefineAngulo",
                                            QT_TRANSLATE_NOOP("Corvane", "Define ângulo da seção com X"));
    txtAnguloFluxo = controle<TEditNum>(tabVazao, l1, "txtAnguloFluxo");
    txtAnguloFluxo->setDecimalPlaces(2);
    txtAnguloFluxo->setNegativeAccepted(true);
    txtAnguloFluxo->setValue(0);
    // Agrees with chkDefineAngulo starting unchecked; chkDefineAnguloClick changes it from then
    // on. The value is typed in degrees and may be negative.
    txtAnguloFluxo->S()->setInterfaceLevel(alReadOnly);
    rgrEixoTempoVazao = radios(tabVazao, lay, "rgrEixoTempoVazao", QT_TRANSLATE_NOOP("Corvane", "Eixo do Tempo"),
                               {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                                QT_TRANSLATE_NOOP("Corvane", "Dias"), QT_TRANSLATE_NOOP("Corvane", "Data && Hora")},
                               0);
    rgrEixoTempoVazao->setColumns(4);
    // Two labels carry the same hint, one for node lists and one for station lists; preparaListas
    // shows one and hides the other. The hint holds because the section runs from the first listed
    // point to the last, so reversing the list turns it round.
    lblAvisoNo =
        controle<TLabelZv>(tabVazao, lay, "lblAvisoNo",
                           QT_TRANSLATE_NOOP("Corvane", "Dica: Invertendo a ordem da lista, troca o sinal da vazão."));
    lblAvisoEstacao =
        controle<TLabelZv>(tabVazao, lay, "lblAvisoEstacao",
                           QT_TRANSLATE_NOOP("Corvane", "Dica: Invertendo a ordem da lista, troca o sinal da vazão."));
    for (TLabelZv* l : {lblAvisoNo, lblAvisoEstacao})
        l->setWordWrap(true);
}

// Builds the notebook with one page for stations and one for nodes. The page in front is more than
// display: verifica() uses it to decide which list must not be empty.
void TDialogoGrapherPerfil::buildListas(QWidget* pai)
{
    bokLista = controle<TNotebookZv>(pai, nullptr, "bokLista");
    tabEstacoes = controle<QWidget>(bokLista, nullptr, "tabEstacoes");
    tabNos = controle<QWidget>(bokLista, nullptr, "tabNos");
    bokLista->addWidget(tabEstacoes);
    bokLista->addWidget(tabNos);
    auto* le = new QHBoxLayout(tabEstacoes);
    auto* grpEstacoes = controle<TGroupBoxZv>(tabEstacoes, le, "grpEstacoes");
    grpEstacoes->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Estações ")));
    auto* ge = new QGridLayout(grpEstacoes);
    ge->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecionadas")), grpEstacoes), 0, 0);
    ge->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Não selecionadas")), grpEstacoes), 0, 2);
    grdEstSel = gradeNomes(grpEstacoes, nullptr, "grdEstSel");
    grdEstNaoSel = gradeNomes(grpEstacoes, nullptr, "grdEstNaoSel");
    // Each list shows its header and six stations before it scrolls.
    for (TStringGridZv* gr : {grdEstSel, grdEstNaoSel}) {
        gr->horizontalHeader()->setStretchLastSection(true);
        gr->setMinimumHeight(7 * gr->verticalHeader()->defaultSectionSize() + 2 * gr->frameWidth());
    }
    // Both lists span rows 1 and 2, with one move button beside each half; the equal row stretches
    // below keep the halves the same height.
    ge->addWidget(grdEstSel, 1, 0, 2, 1);
    ge->addWidget(grdEstNaoSel, 1, 2, 2, 1);
    btnSelecionaEstacao = controle<TBitBtnZv>(grpEstacoes, nullptr, "btnSelecionaEstacao", "<");
    btnDesselecionaEstacao = controle<TBitBtnZv>(grpEstacoes, nullptr, "btnDesselecionaEstacao", ">");
    ge->addWidget(btnSelecionaEstacao, 1, 1);
    ge->addWidget(btnDesselecionaEstacao, 2, 1);
    ge->setRowStretch(1, 1);
    ge->setRowStretch(2, 1);

    auto* ln = new QGridLayout(tabNos);
    ln->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Lista de nós selecionados")), tabNos), 0, 0, 1, 2);
    cmbNoSecao = controle<TComboBoxZv>(tabNos, nullptr, "cmbNoSecao");
    // Editable, so a node number can be typed as well as picked; btnInsereNoListaClick reads the
    // text and not the index.
    cmbNoSecao->setEditable(true);
    ln->addWidget(cmbNoSecao, 1, 0);
    btnInsereNoLista = controle<TBitBtnZv>(tabNos, nullptr, "btnInsereNoLista", "+");
    btnRemoveNoLista = controle<TBitBtnZv>(tabNos, nullptr, "btnRemoveNoLista", "-");
    ln->addWidget(btnInsereNoLista, 1, 1);
    ln->addWidget(btnRemoveNoLista, 2, 1);
    grdNoSel = gradeNomes(tabNos, nullptr, "grdNoSel");
    // gradeNomes has just written "Nome" here, and PreencheGradeNomes writes it again at each
    // refill, hence the same line after its calls for this grid.
    grdNoSel->setCells(0, 0, traduz(QT_TRANSLATE_NOOP("Corvane", "Nós Selecionados")));
    grdNoSel->horizontalHeader()->setStretchLastSection(true);
    ln->addWidget(grdNoSel, 2, 0, 2, 1);
}

void TDialogoGrapherPerfil::liga()
{
    QWidget* janela = dlgGrapherPerfil;
    // The button is the connection's context object, so the connection ends with it. The action
    // runs inside corvane::guarded because several handlers refuse by throwing, and an exception
    // must not escape into Qt's event loop.
    const auto clique = [janela](QAbstractButton* b, auto acao) {
        QObject::connect(b, &QAbstractButton::clicked, b, corvane::guarded(janela, acao));
    };
    QObject::connect(rgrTipoGrafico, &TRadioGroupZv::itemIndexChanged, rgrTipoGrafico,
                     [this] { rgrTipoGraficoClick(); });
    QObject::connect(rgrFormatoLabel, &TRadioGroupZv::itemIndexChanged, rgrFormatoLabel,
                     [this] { rgrFormatoLabelClick(); });
    clique(chkDefineAngulo, [this] { chkDefineAnguloClick(); });
    clique(btnSelecionaEstacao, [this] { btnSelecionaEstacaoClick(); });
    clique(btnDesselecionaEstacao, [this] { btnDesselecionaEstacaoClick(); });
    clique(btnInsereNoLista, [this] { btnInsereNoListaClick(); });
    clique(btnRemoveNoLista, [this] { btnRemoveNoListaClick(); });
    clique(btnAbreArquivoPerfil, [this] { btnAbreArquivoPerfilClick(); });
    clique(btnChamaGrapher, [this] { btnChamaGrapherClick(); });
    // Closes without any check, so a half-filled dialog can be left; the choices stay in the
    // controls for the next showing.
    clique(btnCancelaGrapher, [this] { dlgGrapherPerfil->Close(mrCancel); });
    // Enter in the node box moves to the insert button.
    QObject::connect(cmbNoSecao, &QComboBox::activated, btnInsereNoLista,
                     corvane::guarded(cmbNoSecao, [this] { btnInsereNoLista->setFocus(); }));
}

std::vector<TCheckBoxZv*> TDialogoGrapherPerfil::variaveis() const
{
    // The position is the meaning: pedidoGrafico copies box i into entry i of the request.
    // chkModuloVelocidade, for example, is second on screen but has index 3 here. A new variable
    // must be added at the same place in both lists.
    return {chkElevacao,    chkVelocidadeEmX,    chkVelocidadeEmY, chkModuloVelocidade, chkProfundidade, chkVazaoNodalU,
            chkVazaoNodalV, chkModuloVazaoNodal, chkTensaoFundo,   chkAlturaOnda,       chkDirecaoOnda,  chkTP,
            chkUbMax};
}

// The clamp keeps the cast inside the three kinds, so a group with no choice (-1) counts as index
// 0.
TTipoGrafico TDialogoGrapherPerfil::tipo() const
{
    return static_cast<TTipoGrafico>(std::clamp(rgrTipoGrafico->ItemIndex(), 0, 2));
}

// Brings the page in front into line with the chosen kind and locks the Y number format for
// ellipses. PreparaDialogoGrapher also calls it directly, after it may have changed the index
// itself.
void TDialogoGrapherPerfil::rgrTipoGraficoClick()
{
    const int i = rgrTipoGrafico->ItemIndex();
    bokEixos->setCurrentWidget(i == 0 ? tabSerieTemporal : i == 1 ? tabElipse : tabVazao);
    grpFormatoEixoY->S()->setInterfaceLevel(i == 1 ? alReadOnly : alFull);
}

void TDialogoGrapherPerfil::chkDefineAnguloClick()
{
    // Only the access changes; the typed angle stays in the edit and is there again when the box
    // is checked once more.
    txtAnguloFluxo->S()->setInterfaceLevel(chkDefineAngulo->isChecked() ? alFull : alReadOnly);
}

void TDialogoGrapherPerfil::rgrFormatoLabelClick()
{
    const bool compacto = rgrFormatoLabel->ItemIndex() == 2;
    lblDigitosSignificativos->setVisible(compacto);
    lblDigitosDecimais->setVisible(!compacto);
}

// In node mode `linhas` is ignored and grdNoSel is left alone, so nodes chosen at an earlier
// showing are still listed. In station mode both grids are replaced, and moves made earlier last
// only if the caller passes them back in `linhas`.
void TDialogoGrapherPerfil::preparaListas(bool estacoes, const QString& arquivo,
                                          const std::vector<std::pair<QString, bool>>& linhas)
{
    txtArquivoPerfil->setText(arquivo);
    if (estacoes) {
        QStringList sel, naoSel;
        for (const auto& [nome, selecionada] : linhas)
            (selecionada ? sel : naoSel) << nome.trimmed();
        PreencheGradeNomes(*grdEstSel, sel);
        PreencheGradeNomes(*grdEstNaoSel, naoSel);
        // With nothing left to select the button has no work. Its counterpart is not set here:
        // PreparaDialogoGrapher opens it after this call.
        btnSelecionaEstacao->S()->setInterfaceLevel(naoSel.isEmpty() ? alReadOnly : alFull);
        bokLista->setCurrentWidget(tabEstacoes);
    } else
        bokLista->setCurrentWidget(tabNos);
    lblAvisoEstacao->setVisible(estacoes);
    lblAvisoNo->setVisible(!estacoes);
}

QStringList TDialogoGrapherPerfil::estacoesSelecionadas() const
{
    return NomesDaGrade(*grdEstSel);
}

// Grid order is kept, and it matters for a flow graph, where the first and last entries set the
// direction of the section.
QStringList TDialogoGrapherPerfil::nosSelecionados() const
{
    return NomesDaGrade(*grdNoSel);
}

// Blank and repeated nodes are dropped in silence, which lets PreparaDialogoGrapher offer the
// page's node at every showing without piling up copies. The comparison is on text: " 12 " equals
// "12" after trimming, but "012" would be a second entry.
void TDialogoGrapherPerfil::acrescentaNo(const QString& no)
{
    const QString n = no.trimmed();
    QStringList nos = nosSelecionados();
    if (n.isEmpty() || nos.contains(n))
        return;
    nos << n;
    PreencheGradeNomes(*grdNoSel, nos);
    grdNoSel->setCells(0, 0, traduz("Nós Selecionados"));
}

namespace {

// Moves the current data row of `de` to the end of `para`.
void moveNome(TStringGridZv& de, TStringGridZv& para)
{
    // The header row or no current row at all counts as row 1, so a click with nothing marked
    // moves the first name. With A, B, C in `de` and row 2 current, B goes to the end of `para`
    // and A, C stay.
    const int r = std::max(1, de.currentRow());
    const QString nome = de.Cells(0, r).trimmed();
    if (nome.isEmpty())
        return;
    // The name is looked up by text, as blank rows are not in the list and could shift its
    // indexes. If a name occurs twice, its first occurrence is the one removed.
    QStringList origem = NomesDaGrade(de);
    if (const qsizetype i = origem.indexOf(nome); i >= 0)
        origem.removeAt(i);
    QStringList destino = NomesDaGrade(para);
    destino << nome;
    PreencheGradeNomes(de, origem);
    PreencheGradeNomes(para, destino);
}

} // namespace

void TDialogoGrapherPerfil::btnSelecionaEstacaoClick()
{
    moveNome(*grdEstNaoSel, *grdEstSel);
    // The emptied side loses its button, and the other button opens because its list now has
    // something to give back. btnDesselecionaEstacaoClick mirrors this.
    btnSelecionaEstacao->S()->setInterfaceLevel(NomesDaGrade(*grdEstNaoSel).isEmpty() ? alReadOnly : alFull);
    btnDesselecionaEstacao->S()->setInterfaceLevel(alFull);
}

void TDialogoGrapherPerfil::btnDesselecionaEstacaoClick()
{
    moveNome(*grdEstSel, *grdEstNaoSel);
    btnDesselecionaEstacao->S()->setInterfaceLevel(NomesDaGrade(*grdEstSel).isEmpty() ? alReadOnly : alFull);
    btnSelecionaEstacao->S()->setInterfaceLevel(alFull);
}

// Checks for blank and repeated nodes itself, because acrescentaNo would ignore both without
// telling the user.
void TDialogoGrapherPerfil::btnInsereNoListaClick()
{
    const QString no = cmbNoSecao->currentText().trimmed();
    if (no.isEmpty())
        recusa(cmbNoSecao, traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione primeiro um nó.")));
    if (nosSelecionados().contains(no))
        recusa(cmbNoSecao, traduz(QT_TRANSLATE_NOOP("Corvane", "Este nó já foi selecionado.")));
    acrescentaNo(no);
    // Clears the picked item as well as any typed text and returns the focus, so that the next
    // node can be entered straight away.
    cmbNoSecao->setCurrentIndex(-1);
    cmbNoSecao->setEditText(QString());
    cmbNoSecao->setFocus();
}

void TDialogoGrapherPerfil::btnRemoveNoListaClick()
{
    const int r = grdNoSel->currentRow();
    QStringList nos = nosSelecionados();
    // Row 3 is list index 2. The header, no current row and the blank row of an empty list all
    // fail this test, and the list is then written back unchanged.
    if (r >= 1 && r - 1 < nos.size())
        nos.removeAt(r - 1);
    PreencheGradeNomes(*grdNoSel, nos);
    grdNoSel->setCells(0, 0, traduz("Nós Selecionados"));
}

void TDialogoGrapherPerfil::btnAbreArquivoPerfilClick()
{
    // The hook replaces Qt's dialog when it is set. An empty answer means cancelled and leaves the
    // earlier file name standing.
    const QString a =
        arquivoParaGravar ? arquivoParaGravar() : QFileDialog::getSaveFileName(dlgGrapherPerfil->window());
    if (!a.isEmpty())
        txtArquivoPerfil->setText(a);
}

// Returns only if the choices can be drawn, and otherwise throws at the first one missing: the
// variables, then the list of points. The variables are checked for time series alone, as the
// other kinds do not use those boxes.
void TDialogoGrapherPerfil::verifica()
{
    if (tipo() == TTipoGrafico::SeriesTemporais) {
        const auto v = variaveis();
        if (std::none_of(v.begin(), v.end(), [](TCheckBoxZv* c) { return c->isChecked(); }))
            recusa(chkElevacao, traduz("Selecione uma variável a ser plotada."));
    }
    // Looking at row 1 is enough, since the lists are filled from there without gaps.
    if (bokLista->currentWidget() == tabEstacoes && grdEstSel->Cells(0, 1).trimmed().isEmpty())
        recusa(grdEstSel, traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma estação.")));
    if (bokLista->currentWidget() == tabNos && grdNoSel->Cells(0, 1).trimmed().isEmpty())
        recusa(grdNoSel, traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione um nó.")));
}

void TDialogoGrapherPerfil::btnChamaGrapherClick()
{
    // Stays outside the try below: its refusals have already set the focus on their own control,
    // and the catch would move it to the file edit.
    verifica();
    // Yes lets the process go on; the message box is used only when no `pergunta` hook is set.
    const auto confirma = [this](const QString& texto) {
        return pergunta
                   ? pergunta(texto)
                   : corvane::showMessageBox(dlgGrapherPerfil->window(), mtConfirmation, texto, mbYes | mbNo) == mrYes;
    };
    bool segue = false;
    try {
        segue = ConfereArquivoGrafico(txtArquivoPerfil->text(), confirma);
    } catch (const std::runtime_error& e) {
        // The file check knows nothing of the dialog, so its error is raised again here with the
        // focus on the file name.
        recusa(txtArquivoPerfil, QString::fromUtf8(e.what()));
    }
    // When the check answers false nothing is raised, and the dialog stays open for another file
    // name.
    if (segue)
        dlgGrapherPerfil->Close(TModalResult(1));
}
