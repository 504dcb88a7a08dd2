/*
 * Builds and drives the boundary-condition page of a transport model: a contour list beside a land
 * sheet and an open-boundary sheet, each with a node grid, a search, an edit dialog, text import
 * and a time series panel. The substance tab decides which columns, fields and series letter both
 * sheets use, so the tab change handler rebinds them all and the other operations look the
 * substance up again when they run. Most operations take one flag, true for the open boundary and
 * false for land, and pick dataset, table and column names from it. Bulk changes go straight to
 * the database, so the affected queries are closed or reopened around them to show the new rows.
 * The mesh view hands back edited nodes and new stations, which are stored after confirmation,
 * with a stricter question when the model is not editable.
 */
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "EditoresGrade.h"
#include "EsperaModelo.h"
#include "EstadosExecucao.h"
#include "Extensions.h"
#include "FiltroGradeDialogo.h"
#include "FronteirasTransporte.h"
#include "GridZv.h"
#include "ImportaFronteiraTransporte.h"
#include "JanelaTransporte.h"
#include "MessageDlg.h"
#include "ModelMessages.h"
#include "PaginasEntradaTransporte.h"
#include "PapelControle.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TADOConnectionZV.h"
#include "TdlgFronteiraTransporte.h"
#include "TdmMQA.h"
#include "TextFileLines.h"
#include "TfrmVisualizaMalha.h"
#include "WindowMessages.h"

#include "DBControls.h"
#include "DataSource.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>
#include <stdexcept>

namespace c = col::MODELOTRANSPORTE2DH;

namespace {

// Pairs a database field with its translated caption. The caption goes through traduz here, so
// callers pass the raw text marked for translation.
TGridColumn coluna(const char* campo, const char* titulo)
{
    TGridColumn g;
    g.FieldName = QString::fromLatin1(campo);
    g.Caption = traduz(titulo);
    return g;
}

// A closed or empty dataset yields 0 instead of a field access, so callers can read a key without
// checking first; 0 then has to be taken as "no row".
int inteiro(corvane::SqlDataset& ds, const char* campo)
{
    return ds.Active() && !ds.IsEmpty() ? ds.FieldByName(QString::fromLatin1(campo)).AsInteger() : 0;
}

} // namespace

// The order matters: the contour list takes over the sheets' tab widget first, the fixed fields
// follow, and the two control passes come last. The grids get no columns here; these arrive with
// tbcFronteiraChange, which is connected at the end.
TPaginaFronteirasTransporte::TPaginaFronteirasTransporte(TJanelaModelo& j)
    : TPaginaSubstancia(j, "tabFronteira", "tbcFronteira", false)
{
    montaContornos();
    TDataSource* s = janela.srcModelo();
    MontaCampos(aba("tabFronteiraTerra"), s,
                {{"txtIntTempoFrontTerra", c::MT2INTTEMPOCONCFRONTTERRA,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo de tempo (s)")}});
    // The delegate below is set on column 2, counted from 0: node, order, type. It must stay in
    // step with the column list in tbcFronteiraChange, or the captions would land on another
    // field.
    TGridZv* grdTerra = MontaGrade(aba("tabFronteiraTerra"), new TDataSource(pagina_, &dados().sqlCondFronteiraTerra),
                                   "grdFronteiraTerra");
    // The node's type, whichever substance's column it shows, by its caption.
    grdTerra->setItemDelegateForColumn(2, new TDelegadoLista(
                                              grdTerra,
                                              [] {
                                                  // A type's code is its position in TiposNoTerra: the
                                                  // first caption is stored as 0, the second as 1, and
                                                  // so on. Reordering that list would change the
                                                  // meaning of stored values.
                                                  TItensGrade itens;
                                                  int codigo = 0;
                                                  for (const char* t : TiposNoTerra())
                                                      itens.emplace_back(QString::number(codigo++), traduz(t));
                                                  return itens;
                                              },
                                              true));
    // The interval of the tab's substance on each side (bound as the tab changes).
    MontaCampos(aba("tabFronteiraAberta"), s,
                {{"txtIntervalodeTempoFA", c::MT2INTTEMPOFLUXOFTABERTA,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo de tempo (s)")}});
    MontaGrade(aba("tabFronteiraAberta"), new TDataSource(pagina_, &dados().sqlCondFronteiraAberta),
               "grdFronteiraAberta");
    // How the vertex nodes of the boundary are treated.
    QWidget* terra = aba("tabFronteiraTerra");
    // The stored values run against the item order: the first item, the weighted one, stores "1"
    // and the second "0". The flux mode groups store "0" for their first item.
    auto* vertices = radios(terra, s, "rgrModoDosVertices", c::MT2MODOVERTICES,
                            QT_TRANSLATE_NOOP("Corvane", "Modo de Cálculo nos Vértices"),
                            {traduz(QT_TRANSLATE_NOOP("Corvane",
                                                      "Nós de vértice ponderados com vizinhos (recomendado).  "
                                                      "Peso de Ponderação =")),
                             traduz(QT_TRANSLATE_NOOP("Corvane", "Todos os nós com o mesmo tratamento "))},
                            {QStringLiteral("1"), QStringLiteral("0")});
    // Placed at the top for now; montaControles(false) later inserts the flux mode group at the
    // same index 0, so on the land sheet that group ends up above this one.
    static_cast<QVBoxLayout*>(terra->layout())->insertWidget(0, vertices);
    // The weight beside the item that ends with it.
    auto* peso = nomeado<TDBEditZv>(vertices, "txtPesoPonderacao");
    peso->setDataSource(s);
    peso->setDataField(QString::fromLatin1(c::MT2PESOPONDERACAO));
    // Room for eight characters such as "0.000000" in the current font, plus 16 pixels for the
    // frame and margins, so that the edit stays short beside its caption.
    peso->setMaximumWidth(peso->fontMetrics().horizontalAdvance(QStringLiteral("0.000000")) + 16);
    if (auto* grade = qobject_cast<QGridLayout*>(vertices->layout()))
        grade->addWidget(peso, 0, 1, Qt::AlignLeft);
    // One pass per sheet, land then open. Both must be done before mostraPaineis runs, since it
    // uses the groups and panels of both sheets.
    montaControles(false);
    montaControles(true);
    // The tab bar is also the receiver, so the connection ends with it.
    QObject::connect(abas(), &QTabBar::currentChanged, abas(), [this](int) { tbcFronteiraChange(); });
}

// Moves the existing sheets into a horizontal row with the contour list on their left, and watches
// the open-boundary query to enable or disable its sheet.
void TPaginaFronteirasTransporte::montaContornos()
{
    // The contour list beside the land and open sheets: the sheets show the
    // rows of its current contour ("_Todos": every contour).
    QTabWidget* bokFront = abasDe("tabFronteira");
    auto* linha = new QHBoxLayout;
    grdContornos = nomeado<TGridZv>(pagina_, "grdContornos");
    grdContornos->setDataSource(new TDataSource(pagina_, &dados().sqlContorno));
    grdContornos->setColumns({coluna("CONTITULO", QT_TRANSLATE_NOOP("Corvane", "Nome do Segmento"))});
    // The list serves to choose a contour: its cells cannot be typed in, and a click selects the
    // whole row.
    grdContornos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdContornos->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Wide enough for its caption; the name takes the rest.
    grdContornos->horizontalHeader()->setStretchLastSection(true);
    // Caption width plus the row header and 24 pixels of slack, as a minimum; the layout may give
    // it more.
    grdContornos->setMinimumWidth(
        grdContornos->fontMetrics().horizontalAdvance(traduz(QT_TRANSLATE_NOOP("Corvane", "Nome do Segmento"))) +
        grdContornos->verticalHeader()->sizeHint().width() + 24);
    // Stretch 1 against 4: the sheets get about four fifths of the spare width.
    linha->addWidget(grdContornos, 1);
    linha->addWidget(bokFront, 4);
    static_cast<QVBoxLayout*>(pagina_->layout())->addLayout(linha, 1);
    // An open sheet only for a contour with open nodes.
    dados().sqlCondFronteiraAberta.AddDataLink([this](corvane::DataEvent e, int) {
        // Changes of a field or of the edit state leave the set of rows as it is, so they are
        // skipped; other events, such as opening the query or moving to another contour, may
        // change whether there are open nodes.
        if (e != corvane::DataEvent::FieldChanged && e != corvane::DataEvent::StateChanged)
            srcContornoDataChange();
    });
}

// Decides from the open-boundary query alone whether the open sheet can be used. A closed query
// counts as having no open nodes.
void TPaginaFronteirasTransporte::srcContornoDataChange()
{
    QTabWidget* bokFront = abasDe("tabFronteira");
    auto& abertos = dados().sqlCondFronteiraAberta;
    const bool comAbertos = abertos.Active() && !abertos.IsEmpty();
    // Greyed rather than hidden: a hidden tab still counts in the bar's
    // minimum width, and the bar is then cut.
    if (!comAbertos)
        bokFront->setCurrentWidget(aba("tabFronteiraTerra"));
    // Done after the land sheet was made current, so that the sheet being disabled is not the one
    // on show.
    bokFront->setTabEnabled(bokFront->indexOf(aba("tabFronteiraAberta")), comAbertos);
    // The data link exists before montaControles(true) creates the button, so an early event may
    // find it null; the level is then simply not set.
    if (auto* e = btnEditaNoAgua ? TExtensions::GetExtensions(btnEditaNoAgua) : nullptr)
        e->setInterfaceLevel(comAbertos ? alFull : alReadOnly);
}

void TPaginaFronteirasTransporte::LocalizaContorno(int conid)
{
    dados().LocalizaContorno(conid);
}

// Builds the row of buttons, the flux mode group and the series panel of one sheet. Both sheets
// share this code, and each control gets its own object name per sheet, which the findChild
// lookups and the layout of names depend on.
void TPaginaFronteirasTransporte::montaControles(bool aberta)
{
    QWidget* folha = aba(aberta ? "tabFronteiraAberta" : "tabFronteiraTerra");
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Busca o nó número:")), folha));
    auto* busca = nomeado<QLineEdit>(folha, aberta ? "txtBuscaNoAberta" : "txtBuscaNoTerra");
    linha->addWidget(busca);
    // The search finds a node in the grid, also on a model that ran.
    MarcaLeitura(busca);
    MarcaLeitura(botao(
        folha, aberta ? "btnBuscaNOFronteiraAberta" : "btnBuscaNOFronteiraTerra", QT_TRANSLATE_NOOP("Corvane", "Busca"),
        QT_TRANSLATE_NOOP("Corvane", "Busca o nó número:"),
        [this, aberta, busca] {
            // Text that is not a number is ignored without a message. A decimal is rounded to the
            // nearest node: "12.6" searches node 13.
            bool ok = false;
            const double v = busca->text().trimmed().toDouble(&ok);
            if (ok)
                BuscaNo(aberta, int(std::lround(v)));
        },
        linha));
    auto* edita = botao(
        folha, aberta ? "btnEditaNoAgua" : "btnEditaNoTerra", QT_TRANSLATE_NOOP("Corvane", "Edita..."),
        aberta ? QT_TRANSLATE_NOOP("Corvane", "Edita o nó da fronteira aberta selecionado")
               : QT_TRANSLATE_NOOP("Corvane", "Edita o nó de terra selecionado"),
        [this, aberta] { EditaNos(aberta); }, linha);
    // Kept for the open sheet only, because srcContornoDataChange lowers its level when the
    // contour has no open nodes.
    if (aberta)
        btnEditaNoAgua = edita;
    botao(
        folha, aberta ? "btnImportaFrontAberta" : "btnImportaFrontTerra", QT_TRANSLATE_NOOP("Corvane", "Importa..."),
        aberta ? QT_TRANSLATE_NOOP("Corvane", "Importa os valores da fronteira aberta")
               : QT_TRANSLATE_NOOP("Corvane", "Importa os valores da fronteira de terra"),
        [this, aberta] { ImportaFronteira(aberta, false); }, linha);
    // The same import routine as the button above, with its second argument true: the file then
    // fills the time series instead of the values of the node grid.
    botao(
        folha, aberta ? "btnImportaValVariaveisFrontAberta" : "btnImportaValorFrontTerra",
        QT_TRANSLATE_NOOP("Corvane", "Importa Série..."),
        aberta ? QT_TRANSLATE_NOOP("Corvane", "Importa os valores variáveis da fronteira aberta")
               : QT_TRANSLATE_NOOP("Corvane", "Importa os valores variáveis da fronteira de terra"),
        [this, aberta] { ImportaFronteira(aberta, true); }, linha);
    // The mesh view covers both kinds of boundary in one go, so a single button on the land sheet
    // is enough.
    if (!aberta)
        botao(
            folha, "btnVisualizarMalha", QT_TRANSLATE_NOOP("Corvane", "Vi&sualizar Malha..."), nullptr,
            [this] { btnVisualizarClick(); }, linha);
    linha->addStretch(1);
    static_cast<QVBoxLayout*>(folha->layout())->addLayout(linha);
    // The flux mode of the tab's substance, and its series panel shown only
    // for "Alguns nós com fluxos/valores variáveis".
    TDBRadioGroupZv*& modo = aberta ? rgrMododeFluxoFA : rgrMododeFluxoFT;
    // `modo` is a reference to the member pointer, so this assignment also fills rgrMododeFluxoFA
    // or rgrMododeFluxoFT. The field bound here is a starting one; the tab change replaces it with
    // that of the substance.
    modo = radios(folha, janela.srcModelo(), aberta ? "rgrMododeFluxoFA" : "rgrMododeFluxoFT",
                  aberta ? "MT2MODOFLUXOFTABERTA" : "MT2MODODEFLUXO", QT_TRANSLATE_NOOP("Corvane", "Modo de Fluxo"),
                  {traduz(QT_TRANSLATE_NOOP("Corvane", "Permanente em todos os nós")),
                   traduz(QT_TRANSLATE_NOOP("Corvane", "Alguns nós com fluxos/valores variáveis"))},
                  {QStringLiteral("0"), QStringLiteral("1")});
    static_cast<QVBoxLayout*>(folha->layout())->insertWidget(0, modo);
    // Again a reference to the member, so that mostraPaineis finds the panel created in the next
    // statement.
    QWidget*& painel = aberta ? pnlConcentracaoFA : pnlConcentracao;
    painel = nomeado<QWidget>(folha, aberta ? "pnlConcentracaoFA" : "pnlConcentracao");
    auto* lp = new QVBoxLayout(painel);
    lp->setContentsMargins(0, 0, 0, 0);
    corvane::SqlDataset& serie = aberta ? dados().sqlFAbertaVariavelTempo : dados().sqlConcVariavelTempo;
    auto* grade = nomeado<TGridZv>(painel, aberta ? "vieFAbertaVariavel" : "vieConcVariavel");
    // The panel owns this data source, so it goes away together with the grid it feeds.
    grade->setDataSource(new TDataSource(painel, &serie));
    auto* insere = botao(painel, aberta ? "btnInsereValorFA" : "btnInsereValor", QT_TRANSLATE_NOOP("Corvane", "+"),
                         nullptr, [this, aberta] { InserePasso(aberta); });
    auto* remove = botao(painel, aberta ? "btnDeletaValorFA" : "btnDeletaValor", QT_TRANSLATE_NOOP("Corvane", "-"),
                         nullptr, [this, aberta] { RemovePasso(aberta); });
    lp->addLayout(comBotoes(grade, {insere, remove}));
    static_cast<QVBoxLayout*>(folha->layout())->addWidget(painel, 1);
    // A change in either group refreshes both panels, which costs little and spares a handler per
    // sheet.
    QObject::connect(modo, &TRadioGroupZv::itemIndexChanged, modo, [this](int) { mostraPaineis(); });
}

// Item 1, stored as "1", is the mode with variable values. With item 0, or with nothing selected,
// the panel is hidden.
void TPaginaFronteirasTransporte::mostraPaineis()
{
    pnlConcentracao->setVisible(rgrMododeFluxoFT->ItemIndex() == 1);
    pnlConcentracaoFA->setVisible(rgrMododeFluxoFA->ItemIndex() == 1);
}

// Derived on each call from the model's edited type and the current tab, with no cached copy, so
// the result follows the tab at once. A caller needs a valid tab index.
TTipoSubstancia TPaginaFronteirasTransporte::substancia() const
{
    return SubstanciaFronteira(Transporte(janela).tipoEditado(), abas()->currentIndex());
}

// Points the grids, mode groups, interval edits and series queries at the columns of the newly
// chosen substance. The rows of the two node grids stay the same; only the fields they show
// change.
void TPaginaFronteirasTransporte::tbcFronteiraChange()
{
    // A tab bar without tabs reports -1, for which there is no substance.
    if (abas()->currentIndex() < 0)
        return;
    TCursorEspera espera;
    TdmMQA& dm = dados();
    // Edits typed for the previous substance are posted before the columns change, while the grids
    // still show the fields they belong to.
    for (corvane::SqlDataset* ds : {static_cast<corvane::SqlDataset*>(&dm.sqlCondFronteiraAberta),
                                    static_cast<corvane::SqlDataset*>(&dm.sqlCondFronteiraTerra)})
        if (ds->Active())
            corvane::postPendingEdit(*ds);
    const TColunasFronteira& k = ColunasFronteira(substancia());
    // The node type's column shows its longest caption whole.
    TGridColumn tipoNo = coluna(k.tipoTerra, QT_TRANSLATE_NOOP("Corvane", "Tipo"));
    // The width is the longest translated caption plus 2: if that has 20 characters the column
    // gets 22. Taking the maximum means a short caption cannot shrink it.
    for (const char* t : TiposNoTerra())
        tipoNo.DisplayWidth = std::max(tipoNo.DisplayWidth, static_cast<int>(traduz(t).size()) + 2);
    // Type comes third to match the delegate set on column 2 in the constructor. The type and
    // value fields depend on the substance; the other four are common to all.
    if (auto* g = janela.janelaWidget()->findChild<TGridZv*>(QStringLiteral("grdFronteiraTerra")))
        g->setColumns({coluna("NONUMERO", QT_TRANSLATE_NOOP("Corvane", "Nó")),
                       coluna("CFEPOSICAO", QT_TRANSLATE_NOOP("Corvane", "Ord.")), tipoNo,
                       coluna(k.valorTerra, QT_TRANSLATE_NOOP("Corvane", "Fluxo ou Valor")),
                       coluna("CFETEMPOTRANSICAO", QT_TRANSLATE_NOOP("Corvane", "Tempo Transição")),
                       coluna("CFRTIPONO", QT_TRANSLATE_NOOP("Corvane", "MH"))});
    if (auto* g = janela.janelaWidget()->findChild<TGridZv*>(QStringLiteral("grdFronteiraAberta")))
        g->setColumns({coluna("NONUMERO", QT_TRANSLATE_NOOP("Corvane", "Nó")),
                       coluna("CFAPOSICAOCONABERTO", QT_TRANSLATE_NOOP("Corvane", "Ord.")),
                       coluna(k.valorAberta, QT_TRANSLATE_NOOP("Corvane", "Valor")),
                       coluna("CFAPERIODO", QT_TRANSLATE_NOOP("Corvane", "Tempo Transição"))});
    // After this the groups read the mode of the new substance, so the panels have to be refreshed
    // below, once both are rebound.
    rgrMododeFluxoFT->setDataField(QString::fromLatin1(k.modoTerra));
    rgrMododeFluxoFA->setDataField(QString::fromLatin1(k.modoAberta));
    for (const auto& [nome, intervalo] :
         {std::pair{"txtIntTempoFrontTerra", k.intervaloTerra}, std::pair{"txtIntervalodeTempoFA", k.intervaloAberta}})
        if (auto* e = pagina_->findChild<TDBEditZv*>(QString::fromLatin1(nome)))
            e->setDataField(QString::fromLatin1(intervalo));
    mostraPaineis();
    const QString letra(LetraSubstancia(substancia()));
    // The series rows are selected by the substance's letter. Each query is closed to take the new
    // parameter and reopened only if it was open, so a closed one stays closed but is ready for
    // its next opening.
    for (TADOQueryZv* q : {&dm.sqlFAbertaVariavelTempo, &dm.sqlConcVariavelTempo}) {
        const bool aberto = q->Active();
        q->Close();
        q->SetParam(QStringLiteral("TIPOSUBST"), letra);
        if (aberto)
            q->Open();
    }
}

// Looks the node up in the database first, not in the grid, since the grid may be showing another
// contour.
void TPaginaFronteirasTransporte::BuscaNo(bool aberta, int no)
{
    TdmMQA& dm = dados();
    const std::optional<int> conid = ContornoDoNo(janela.conexao(), aberta, janela.IdModelo(), no);
    if (!conid) {
        janela.Mensagem(
            QString(traduz(aberta ? QT_TRANSLATE_NOOP("Corvane", "O nó %1 não faz parte da fronteira aberta.")
                                  : QT_TRANSLATE_NOOP("Corvane", "O nó %1 não faz parte da fronteira de terra.")))
                .arg(no),
            mtInformation);
        return;
    }
    // Another contour: the window's own message brings the contour list
    // there, so that the grid holds the node.
    corvane::SqlDataset& ds = aberta ? static_cast<corvane::SqlDataset&>(dm.sqlCondFronteiraAberta)
                                     : static_cast<corvane::SqlDataset&>(dm.sqlCondFronteiraTerra);
    // An empty grid gives 0 here, which normally differs from the contour found, so the message is
    // sent as well. It must be handled before the Locate below, which searches only the rows then
    // loaded.
    if (*conid != inteiro(ds, "CONID"))
        corvane::sendMessage(janela.janelaWidget(), ModelMessage::LocalizaNo, {}, *conid, 0);
    ds.Locate(QStringLiteral("NONUMERO"), {no});
    if (auto* g = janela.janelaWidget()->findChild<TGridZv*>(aberta ? QStringLiteral("grdFronteiraAberta")
                                                                    : QStringLiteral("grdFronteiraTerra")))
        g->setFocus();
}

// One dialog changes all nodes in view: those of the current contour, narrowed by the grid's
// filter if there is one. The new values are written by SQL and the query is then reopened.
void TPaginaFronteirasTransporte::EditaNos(bool aberta)
{
    TdmMQA& dm = dados();
    corvane::SqlDataset& ds = aberta ? static_cast<corvane::SqlDataset&>(dm.sqlCondFronteiraAberta)
                                     : static_cast<corvane::SqlDataset&>(dm.sqlCondFronteiraTerra);
    if (!ds.Active())
        return;
    // A half-typed row is stored first, so that the dialog starts from it and the reopening at the
    // end does not drop it.
    corvane::postPendingEdit(ds);
    const TColunasFronteira& k = ColunasFronteira(substancia());
    TdlgAlteraFronteira d(aberta, janela.janelaWidget());
    // With a single row the dialog shows its present values. With several there is no common value
    // to show, so it opens without them.
    if (ds.RecordCount() == 1) {
        const QString valor = QString::fromLatin1(aberta ? k.valorAberta : k.valorTerra);
        d.preenche(
            ds.FieldByName(valor).AsFloat(),
            ds.FieldByName(aberta ? QStringLiteral("CFAPERIODO") : QStringLiteral("CFETEMPOTRANSICAO")).AsFloat(),
            aberta ? -1 : ds.FieldByName(QString::fromLatin1(k.tipoTerra)).AsInteger());
    }
    if (!(executaDialogo ? executaDialogo(d) : d.exec() == QDialog::Accepted))
        return;
    TCursorEspera espera;
    // Remembered before the query is reopened, to bring the cursor back to the same node
    // afterwards.
    const int no = inteiro(ds, "NONUMERO");
    const int malid = janela.IdMalha();
    const TFiltroGrade& filtro = aberta ? filtroAberta : filtroTerra;
    const char* tabela = aberta ? "CONDFRONTABERTAEULERIANO" : "CONDFRONTTERRAEULERIANO";
    // A filter on a column the table lacks (the hydrodynamic type) goes node
    // by node over the shown rows; one on its own columns in one statement.
    std::optional<std::vector<int>> nos;
    // Three cases: no filter leaves both `nos` and `criterios` null; a filter on the table's own
    // columns is passed as criteria; any other filter is turned into a list of the visible node
    // numbers. An empty list is still passed as a list, and so differs from null.
    if (!filtro.vazio() && !FiltroNaTabela(janela.conexao(), tabela, filtro))
        nos = ChavesVisiveis(ds, filtro, QStringLiteral("NONUMERO"));
    const TFiltroGrade* criterios = filtro.vazio() || nos ? nullptr : &filtro;
    if (aberta)
        AlteraNosAberta(janela.conexao(), janela.IdModelo(), malid, dm.ContornoAtual(), d.aberta(), k,
                        nos ? &*nos : nullptr, criterios);
    else
        AlteraNosTerra(janela.conexao(), janela.IdModelo(), malid, dm.ContornoAtual(), d.terra(), k,
                       nos ? &*nos : nullptr, criterios);
    // The update went past the dataset, so the rows it holds are stale until it is opened again.
    ds.Close();
    ds.Open();
    ds.Locate(QStringLiteral("NONUMERO"), {no});
}

// Keeps the filter as well as applying it, because EditaNos needs its criteria to change just the
// rows shown.
void TPaginaFronteirasTransporte::filtraGrade(bool aberta, const TFiltroGrade& filtro)
{
    (aberta ? filtroAberta : filtroTerra) = filtro;
    TdmMQA& dm = dados();
    corvane::SqlDataset& ds = aberta ? static_cast<corvane::SqlDataset&>(dm.sqlCondFronteiraAberta)
                                     : static_cast<corvane::SqlDataset&>(dm.sqlCondFronteiraTerra);
    ds.setFilter(filtro.expressao());
    // An empty filter switches filtering off and brings all rows back.
    ds.setFiltered(!filtro.vazio());
}

// Appends the next time step to the series of the current boundary node. The row is left in
// insertion, with its keys filled in and its value still to be typed; nothing is posted here.
void TPaginaFronteirasTransporte::InserePasso(bool aberta)
{
    TdmMQA& dm = dados();
    corvane::SqlDataset& mestre = aberta ? static_cast<corvane::SqlDataset&>(dm.sqlCondFronteiraAberta)
                                         : static_cast<corvane::SqlDataset&>(dm.sqlCondFronteiraTerra);
    corvane::SqlDataset& serie = aberta ? static_cast<corvane::SqlDataset&>(dm.sqlFAbertaVariavelTempo)
                                        : static_cast<corvane::SqlDataset&>(dm.sqlConcVariavelTempo);
    // Without a current node there is nothing to hang the step on, and a closed series cannot take
    // a row.
    if (!mestre.Active() || mestre.IsEmpty() || !serie.Active())
        return;
    const QString letra(LetraSubstancia(substancia()));
    const int no = inteiro(mestre, "NONUMERO");
    // Asked for before Append, for this node and this substance's letter, so that each series has
    // its own numbering.
    const int passo = ProximoPassoSerie(janela.conexao(), aberta, janela.IdModelo(), no, letra.at(0));
    // Must be set before Append; the station insertion further down does the same.
    dm.permiteInserir = true;
    serie.Append();
    const auto poe = [&serie](const char* campo, const QVariant& v) {
        serie.FieldByName(QString::fromLatin1(campo)).setValue(v);
    };
    poe(aberta ? "FVATIPOSUBST" : "CFTTIPOCONC", letra);
    poe("MT2ID", janela.IdModelo());
    poe("NONUMERO", no);
    // The mesh comes from the boundary row, so that the step carries the same key as its node.
    poe("MALID", inteiro(mestre, "MALID"));
    poe(aberta ? "FVAPASSOTEMPO" : "CFTPASSOTEMPO", passo);
}

// Deletes the current step of the series after a confirmation. The deletion is done by key,
// outside the dataset.
void TPaginaFronteirasTransporte::RemovePasso(bool aberta)
{
    TdmMQA& dm = dados();
    TADOQueryZv& serie = aberta ? dm.sqlFAbertaVariavelTempo : dm.sqlConcVariavelTempo;
    if (!serie.Active() || serie.IsEmpty())
        return;
    if (!janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do fluxo ou valor ?"))))
        return;
    // Step and node are read while the query is open: after Close there is no current row to read
    // them from.
    const int passo = inteiro(serie, aberta ? "FVAPASSOTEMPO" : "CFTPASSOTEMPO");
    const int no = inteiro(serie, "NONUMERO");
    const QString letra(LetraSubstancia(substancia()));
    serie.Close();
    RemovePassoSerieFronteira(aberta, janela.IdModelo(), no, letra.at(0), passo);
    serie.Open();
}

// Reads a text file into one of four targets: node values or time series, for land or open
// boundary. An empty file name, from a cancelled dialog, ends it without a message.
void TPaginaFronteirasTransporte::ImportaFronteira(bool aberta, bool serie)
{
    // Only the land series starts in the base folder itself; the other three imports start in its
    // "Planilhas" subfolder.
    const QString inicio = DiretorioBase() + (serie && !aberta ? QString() : QStringLiteral("Planilhas"));
    const QString arquivo = escolheArquivo ? escolheArquivo()
                                           : QFileDialog::getOpenFileName(janela.janelaWidget(), QString(), inicio,
                                                                          traduz("Arquivos de Texto (*.txt)"));
    if (arquivo.isEmpty())
        return;
    QStringList linhas;
    if (!readUserTextLines(arquivo, linhas)) {
        janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível abrir o arquivo %1.")).arg(arquivo),
                        mtError);
        return;
    }
    TdmMQA& dm = dados();
    // The query that shows the rows about to be replaced. It is closed during the import and
    // reopened if it was open.
    TADOQueryZv& lista = serie ? (aberta ? dm.sqlFAbertaVariavelTempo : dm.sqlConcVariavelTempo)
                               : (aberta ? dm.sqlCondFronteiraAberta : dm.sqlCondFronteiraTerra);
    TResultadoImportacaoTransporte r;
    {
        TCursorEspera espera;
        const bool aberto = lista.Active();
        // Pending edits are posted before the import, so the imported values are written after
        // them and not the other way round.
        if (aberto)
            corvane::postPendingEdit(lista);
        lista.Close();
        const TColunasFronteira& k = ColunasFronteira(substancia());
        if (!serie)
            r = aberta ? ImportaValoresAberta(janela.conexao(), janela.IdModelo(), k, linhas)
                       : ImportaValoresTerra(janela.conexao(), janela.IdModelo(), k, linhas);
        else if (!aberta)
            r = ImportaSerieFronteira(janela.conexao(), aberta, janela.IdModelo(), janela.IdMalha(),
                                      LetraSubstancia(substancia()), linhas);
        else {
            // The open series with the wait window: Cancel keeps the old series.
            const std::shared_ptr<TEsperaModelo> espera = EsperaModelo();
            const int total = int(linhas.size());
            // Raised before each use, so for a file of 10 lines the first message reads 2/10.
            int linha = 1;
            if (espera)
                espera->configura(total);
            r = ImportaSerieFronteira(
                janela.conexao(), aberta, janela.IdModelo(), janela.IdMalha(), LetraSubstancia(substancia()), linhas,
                [&] {
                    // Without a wait window the import runs on with no progress shown and no way
                    // to cancel.
                    if (!espera)
                        return false;
                    espera->passo(
                        traduz(QT_TRANSLATE_NOOP("Corvane", "Importando linha %1/%2. ")).arg(++linha).arg(total), 1);
                    // True tells the import to stop.
                    return espera->cancelado();
                });
            if (espera)
                espera->fecha();
        }
        if (aberto)
            lista.Open();
    }
    // A message does not always mean failure: when rows were written it is shown as a warning,
    // otherwise as an error. No message means nothing to report.
    if (r.mensagem)
        janela.Mensagem(*r.mensagem, r.gravou ? mtWarning : mtError);
}

// Stores the stations added in the mesh view. False comes back only when the user declines the
// first question, and the caller then drops the boundary edits too. `travado` is cleared if the
// results are removed here, so the caller does not ask about them again.
bool TPaginaFronteirasTransporte::EstacoesDaVista(bool& travado)
{
    TdmMQA& dm = dados();
    auto& est = dm.sqlEstacao;
    if (!est.Active())
        return true;
    // A station still being typed is posted first so that it enters the count below.
    corvane::postPendingEdit(est);
    const meshview::TEstacoes vista =
        estacoesVista ? estacoesVista() : meshview::TfrmVisualizaMalha::Instancia().GetEstacoes();
    const int n = est.RecordCount();
    const int m = static_cast<int>(vista.size());
    // New stations are recognised by count alone: the view's list is taken to begin with those
    // already stored. With 3 stored and 5 in the view, the last 2 are new; with 5 or more stored,
    // nothing is done.
    if (m <= n)
        return true;
    if (!janela.Pergunta(
            Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Foram definidas %d novas estações. Confirma as alterações?")),
                   {m - n})))
        return false;
    auto& t = janela.tblModelo();
    // On a locked model new stations cost the results, hence a second question. Declining it
    // returns true: the stations are left out, but the boundary edits still go on.
    if (travado) {
        if (!janela.Pergunta(traduz(QT_TRANSLATE_NOOP(
                "Corvane",
                "Para salvar as novas estações incluidas neste modelo realizadas durante a visualização, "
                "serão removidos todos os resultados deste modelo. Confirma as alterações?"))))
            return true;
        // The results of the folder the row was loaded with, then the row
        // back to "NT" and open to edits.
        corvane::deleteResultFiles(dm.DiretorioAntes);
        ExecutaSql(janela.conexao(),
                   QStringLiteral("UPDATE FONTEBRISOL SET FOETEMPOINICIAL=-1 WHERE MT2ID=:MT2ID AND MALID=:MALID"),
                   {{QStringLiteral("MT2ID"), janela.IdModelo()}, {QStringLiteral("MALID"), janela.IdMalha()}});
        if (!corvane::isEditing(t))
            t.Edit();
        t.FieldByName(QStringLiteral("MT2ESTADOEXECUCAO")).setValue(kEstadoNaoExecutado);
        dm.PostaModelo();
        // From here on the model counts as editable, and btnVisualizarClick asks its simple
        // question.
        travado = false;
    }
    TCursorEspera espera;
    // Starts at the first station not yet stored: with n = 3 and m = 5 it takes indexes 3 and 4,
    // which get the numbers 4 and 5.
    for (int i = n; i < m; ++i) {
        const meshview::TEstacao& e = vista[static_cast<size_t>(i)];
        // The try is inside the loop, so a refused station does not stop those after it.
        try {
            dm.permiteInserir = true;
            est.Append();
            est.FieldByName(QStringLiteral("MT2ID")).setValue(janela.IdModelo());
            est.FieldByName(QStringLiteral("ESTNOME")).setValue(e.nome);
            est.FieldByName(QStringLiteral("ESTCOORDENADAX")).setValue(e.x);
            est.FieldByName(QStringLiteral("ESTCOORDENADAY")).setValue(e.y);
            // A station without a positive node number keeps the field unset.
            if (e.no > 0)
                est.FieldByName(QStringLiteral("NONUMERO")).setValue(e.no);
            est.FieldByName(QStringLiteral("ESTNUMERO")).setValue(i + 1);
            est.Post();
        } catch (const std::exception& ex) {
            // A station the rules refuse is said and left out; the others
            // and the boundary edits go on.
            if (est.State() == dsInsert)
                est.Cancel();
            janela.Mensagem(QString::fromUtf8(ex.what()), mtError);
        }
    }
    return true;
}

// Opens the mesh view and stores what was edited there. Stations are handled first and on their
// own, so they are kept even when no boundary node was changed.
void TPaginaFronteirasTransporte::btnVisualizarClick()
{
    auto& t = janela.tblModelo();
    if (!t.Active() || t.IsEmpty())
        return;
    TIntArray nos;
    TIntArrays tipos;
    std::vector<TRealArray> valores, limites;
    TRealArray periodos;
    const int tipo = Transporte(janela).tipoEditado();
    const QString sal = t.FieldByName(QStringLiteral("MT2TIPOCALCSALINIDADE")).AsString();
    const QString temp = t.FieldByName(QStringLiteral("MT2TIPOCALCTEMPERATURA")).AsString();
    // Either way the five arrays are filled by the call; an empty `nos` afterwards means that no
    // node was changed.
    if (mostraMalhaEdicao)
        mostraMalhaEdicao(nos, tipos, valores, limites, periodos);
    else
        meshview::TfrmVisualizaMalha::MostraMalhaEuleriano(
            janela.IdMalha(), t.FieldByName(QStringLiteral("MDHID")).AsInteger(), janela.IdModelo(), tipo,
            sal == QLatin1String("0"), temp == QLatin1String("0"), janela.Editavel(), nos, tipos, valores, limites,
            periodos);
    // Read after the view returns, and passed by reference because storing stations may unlock the
    // model.
    bool travado = !janela.Editavel();
    // Declining the stations added in the view drops its boundary edits too.
    if (!EstacoesDaVista(travado))
        return;
    if (nos.empty())
        return;
    const int n = int(nos.size());
    bool grava = false, remove = false;
    if (travado) {
        const QString texto =
            traduz(QT_TRANSLATE_NOOP("Corvane", "Foram alteradas as condições de fronteira de %1 nós.")).arg(n);
        // Starts as "do not confirm". 0 saves and removes the results, 1 saves and keeps them, 2
        // leaves everything as it was.
        int op = 2;
        if (opcaoResultados) {
            op = opcaoResultados(texto);
        } else {
            QMessageBox m(QMessageBox::Question, traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma")), texto,
                          QMessageBox::NoButton, janela.janelaWidget());
            m.setObjectName(QStringLiteral("dlgConfirmaAlteracaoMalha"));
            auto* b0 = m.addButton(
                traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma as alterações feitas e remove todos os resultados.")),
                QMessageBox::AcceptRole);
            auto* b1 = m.addButton(
                traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma as alterações feitas e mantém todos os resultados.")),
                QMessageBox::AcceptRole);
            auto* b2 = m.addButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Não confirma as alterações.")),
                                   QMessageBox::RejectRole);
            // The default button is the one that changes nothing, so pressing Enter by habit does
            // not delete results.
            m.setDefaultButton(b2);
            m.exec();
            // Any outcome other than the two accepting buttons counts as 2.
            op = m.clickedButton() == b0 ? 0 : m.clickedButton() == b1 ? 1 : 2;
        }
        grava = op != 2;
        remove = op == 0;
    } else {
        grava = janela.Pergunta(
            traduz(QT_TRANSLATE_NOOP("Corvane",
                                     "Foram alteradas as condições de fronteira de %1 nós. Confirma as alterações?"))
                .arg(n));
    }
    if (!grava)
        return;
    TdmMQA& dm = dados();
    TCursorEspera espera;
    // Closed before the write and reopened on both ways out, after a failure as well as after
    // success.
    for (TADOQueryZv* q : {&dm.sqlCondFronteiraTerra, &dm.sqlCondFronteiraAberta})
        q->Close();
    try {
        // The node edits and the source update belong together: release is reached only when both
        // have run without an exception.
        corvane::Savepoint sp(janela.conexao(), QStringLiteral("edicoes_vista_modelo"));
        GravaEdicoesVista(janela.conexao(), janela.IdModelo(), tipo, sal == QLatin1String("1"),
                          temp == QLatin1String("1"), nos, tipos, valores, limites, periodos);
        if (remove) {
            ExecutaSql(janela.conexao(),
                       QStringLiteral("UPDATE FONTEBRISOL SET FOETEMPOINICIAL=-1 WHERE MT2ID=:MT2ID AND MALID=:MALID"),
                       {{QStringLiteral("MT2ID"), janela.IdModelo()}, {QStringLiteral("MALID"), janela.IdMalha()}});
        }
        sp.release();
    } catch (...) {
        for (TADOQueryZv* q : {&dm.sqlCondFronteiraTerra, &dm.sqlCondFronteiraAberta})
            q->Open();
        // The grids are open again, but the error still goes to the caller, and the result files
        // below are not touched.
        throw;
    }
    if (remove) {
        // Files cannot be brought back by the database, so they are deleted only after the edits
        // went through. The model row then returns to the not-run state to match.
        corvane::deleteResultFiles(t.FieldByName(QStringLiteral("MT2DIRETORIO")).AsString());
        if (!corvane::isEditing(t))
            t.Edit();
        t.FieldByName(QStringLiteral("MT2ESTADOEXECUCAO")).setValue(kEstadoNaoExecutado);
        dm.PostaModelo();
    }
    for (TADOQueryZv* q : {&dm.sqlCondFronteiraTerra, &dm.sqlCondFronteiraAberta})
        q->Open();
}
