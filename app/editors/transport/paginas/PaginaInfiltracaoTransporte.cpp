/*
 * Builds and drives the page of a transport model where infiltration rates are entered, for the
 * whole area as uniform values or stations, and at given mesh nodes. One dataset, sqlInfiltracao,
 * holds the main row for the substance letter in use, and two distribution codes in that row
 * decide which sheet of each stack is shown. Changing the tab, the type or the record reloads that
 * dataset, and its events bring the sheets and map buttons up to date. Most handlers first ask
 * infid() for the key of the stored main row, then insert a row or hand the key to an import, and
 * reread the datasets that the import touched. The map handler gathers a time, the options and a
 * calculation, stores pending edits and then draws.
 */
#include "PaginaInfiltracaoTransporte.h"

#include "CodigosSubstancia.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DBControls.h"
#include "DelphiFormat.h"
#include "DialogZv.h"
#include "EditNum.h"
#include "EditoresGrade.h"
#include "Extensions.h"
#include "GlifosBotao.h"
#include "GridZv.h"
#include "ImportLine.h"
#include "ImportaTabelaFluxos.h"
#include "InfiltracaoTransporte.h"
#include "MapaInfiltracaoTransporte.h"
#include "PaginaEntradas.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "SubstanceList.h"
#include "TdmMQA.h"
#include "TextFileLines.h"
#include "TextImport.h"
#include "UiImportacaoTransporte.h"
#include "dlgMapaDadosMet.h"

#include "DataSource.h"
#include "MessageDlg.h"

#include <QDateTimeEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace c = col::INFILTRACAOMT;

namespace {

TGridColumn coluna(const char* campo, const char* titulo)
{
    TGridColumn k;
    k.FieldName = QString::fromLatin1(campo);
    k.Caption = traduz(titulo);
    return k;
}

// A first row still being typed counts as a row, although the dataset may report itself empty
// until that row is posted. Active() is tested first, so a closed dataset is never asked for its
// contents.
bool temLinha(corvane::SqlDataset& ds)
{
    return ds.Active() && (!ds.IsEmpty() || ds.State() == dsInsert);
}

// Gives back the layout already on the widget, because Qt accepts only one per widget and several
// steps of the constructor add to the same sheet. The widget must have no layout or a vertical
// one; with another kind the new layout would not be installed.
QVBoxLayout* vertical(QWidget* w)
{
    if (auto* v = qobject_cast<QVBoxLayout*>(w->layout()))
        return v;
    return new QVBoxLayout(w);
}

// A sheet of `pilha` named `nome`.
QWidget* folha(QStackedWidget* pilha, const char* nome)
{
    // Sheets take their index from the order of these calls, which matters for bokFluxoEsp, where
    // the sheet is chosen by index.
    auto* f = nomeado<QWidget>(pilha, nome);
    pilha->addWidget(f);
    return f;
}

// A distribution choice with its map button at its top right.
void escolhaComMapa(QWidget* pagina, QWidget* escolha, QWidget* mapa)
{
    auto* topo = new QHBoxLayout;
    topo->addWidget(escolha, 1);
    topo->addWidget(mapa, 0, Qt::AlignTop);
    vertical(pagina)->addLayout(topo);
}

// One source may serve several grids. The steady and the variable sheets share theirs, so both
// list the same stations and work on the same dataset.
TGridZv* grade(QWidget* pai, TDataSource* fonte, const char* nome, std::vector<TGridColumn> colunas)
{
    auto* g = nomeado<TGridZv>(pai, nome);
    g->setDataSource(fonte);
    g->setColumns(colunas);
    return g;
}

} // namespace

TPaginaInfiltracaoTransporte::TPaginaInfiltracaoTransporte(TJanelaModelo& j)
    : TPaginaSubstancia(j, "tabFluxo", "tbcInfiltracao", true)
{
    ColocaNaAba(abasDe("tabFluxo"), 1);
    TdmMQA& d = dados();
    auto* fonte = new TDataSource(pagina_, &d.sqlInfiltracao);

    // General values.
    QWidget* geral = aba("tabFluxoGeral");
    // The time step and the power each appear twice with different captions. Both edits of a pair
    // are bound to the same column, so they show and change one stored value.
    MontaCampos(geral, fonte,
                {{"txtIntTempo", c::INFINTTEMPOGERAL, QT_TRANSLATE_NOOP("Corvane", "Intervalo de tempo (s)")},
                 {"txtIntervaloTempo", c::INFINTTEMPOGERAL,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo de tempo das estações (s)")},
                 {"txtPotencia", c::INFPOTENCIA, QT_TRANSLATE_NOOP("Corvane", "Potência")},
                 {"txtPotenciaVariavel", c::INFPOTENCIA, QT_TRANSLATE_NOOP("Corvane", "Potência das estações")},
                 {"txtDistMinima", c::INFDISTMINIMA, QT_TRANSLATE_NOOP("Corvane", "Distância mínima")}});
    // Captions and stored codes are paired by position, so the two lists must keep the same order.
    // In the codes, the first digit is 1 for steady and 2 for variable, and the second is 1 for
    // uniform and 3 for stations: "Variável por estações" stores 23. mostraDistribuicao tests
    // these same numbers.
    rgrDistGeral = radios(
        geral, fonte, "rgrTipoDistGeral", c::INFTIPODISTGERAL, QT_TRANSLATE_NOOP("Corvane", "Distribuição"),
        {traduz("Nenhuma"), traduz("Permanente homogênea"), traduz("Variável homogênea"),
         traduz("Permanente por estações"), traduz("Variável por estações")},
        {QStringLiteral("0"), QStringLiteral("11"), QStringLiteral("21"), QStringLiteral("13"), QStringLiteral("23")});
    rgrDistGeral->setColumns(3);
    btnDesenhaTaxa = botao(geral, "btnDesenhaTaxa", QT_TRANSLATE_NOOP("Corvane", "Mapa..."),
                           QT_TRANSLATE_NOOP("Corvane", "Apresenta o vento em forma de mapa no Surfer."),
                           [this] { mapaTaxas(PartesGeral); });
    escolhaComMapa(geral, rgrDistGeral, btnDesenhaTaxa);
    bokFluxoGeral = nomeado<QStackedWidget>(geral, "bokFluxoGeral");
    vertical(geral)->addWidget(bokFluxoGeral, 1);

    // The object names of these four sheets work as keys: mostraDistribuicao finds a sheet by its
    // name and TempoSelecionado compares the name of the current one. Renaming a sheet means
    // changing those methods too.
    QWidget* homogeneo = folha(bokFluxoGeral, "tabEstavelHomogeneo");
    MontaCampos(homogeneo, fonte, {{"txtTaxa", c::INFTAXA, QT_TRANSLATE_NOOP("Corvane", "Taxa (mm/h)")}});
    vertical(homogeneo)->addStretch(1);

    QWidget* instavel = folha(bokFluxoGeral, "tabInstavelHomogeneo");
    grdInfiltVarTempo = grade(instavel, new TDataSource(instavel, &d.sqlInfiltVarTempo), "grdInfiltVarTempo",
                              {coluna("TEMPO", "Tempo"), coluna("IVTTAXA", "Valor")});
    vertical(instavel)->addLayout(
        comBotoes(grdInfiltVarTempo,
                  {botao(instavel, "btnImportaEvapVarTempo", "…", QT_TRANSLATE_NOOP("Corvane", "Importa os valores"),
                         [this] { btnImportaEvapVarTempoClick(); })}));

    // Shared by the steady and variable station sheets, so switching between the two distributions
    // keeps the list of stations; only the place where the rates are entered differs.
    auto* estacoes = new TDataSource(pagina_, &d.sqlEstacaoInfiltracao);
    QWidget* permanente = folha(bokFluxoGeral, "tabEstacaoPermanente");
    grdEstacaoPermanente = grade(permanente, estacoes, "grdEstacaoPermanente",
                                 {coluna("EILESTACAO", "Estação"), coluna("EILCOORDX", "Coordenada X"),
                                  coluna("EILCOORDY", "Coordenada Y"), coluna("EILTAXA", "Valor")});
    vertical(permanente)
        ->addLayout(comBotoes(
            grdEstacaoPermanente,
            {botao(permanente, "btnInsEstacaoPermanente", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma estação"),
                   [this] { btnInsEstacaoPermanenteClick(); }),
             botao(permanente, "btnRemoveEstacaoPermanente", "−",
                   QT_TRANSLATE_NOOP("Corvane", "Remove a estação selecionada"), [this] { btnRemoveEstacaoClick(); }),
             botao(permanente, "btnImportaEstacoesPermanentes", "…",
                   QT_TRANSLATE_NOOP("Corvane", "Importa as estações"),
                   [this] { btnImportaEstacoesPermanentesClick(); })}));

    QWidget* variavel = folha(bokFluxoGeral, "tabEstacaoVariavel");
    grdEstacaoFluxoVarTempo =
        grade(variavel, estacoes, "grdEstacaoFluxoVarTempo",
              {coluna("EILESTACAO", "Est."), coluna("EILCOORDX", "Coordenada X"), coluna("EILCOORDY", "Coordenada Y")});
    grdEstacaoVartempo = grade(variavel, new TDataSource(variavel, &d.sqlEstacaoInfiltVarTempo), "grdEstacaoVartempo",
                               {coluna("TEMPO", "Tempo"), coluna("EITTAXA", "Valor")});
    auto* lv = new QHBoxLayout;
    lv->addLayout(
        comBotoes(
            grdEstacaoFluxoVarTempo,
            {botao(variavel, "btnInsereEstacaoVariavel", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma estação"),
                   [this] { btnInsereEstacaoVariavelClick(); }),
             botao(variavel, "btnRemoveEstacaoVariavel", "−",
                   QT_TRANSLATE_NOOP("Corvane", "Remove a estação selecionada"), [this] { btnRemoveEstacaoClick(); }),
             botao(variavel, "btnImportaEstacao", "…",
                   QT_TRANSLATE_NOOP("Corvane", "Importa um arquivo com os valores de uma estação"),
                   [this] { btnImportaEstacaoClick(); })}),
        1);
    lv->addWidget(grdEstacaoVartempo, 1);
    vertical(variavel)->addLayout(lv, 1);

    // Values at given nodes.
    QWidget* esp = aba("tabFluxoEsp");
    MontaCampos(esp, fonte,
                {{"txtIntTempoEspecifico", c::INFINTTEMPOESPECIFICO,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo de tempo dos nós (s)")}});
    // Follows the same pattern as the general codes, with 4 as the second digit for nodes: 14 is
    // steady and 24 is variable.
    rgrDistEspecifico = radios(
        esp, fonte, "rgrTipoDistEspecifico", c::INFTIPODISTESPECIFICO, QT_TRANSLATE_NOOP("Corvane", "Nós específicos"),
        {traduz("Permanentes"), traduz("Variáveis")}, {QStringLiteral("14"), QStringLiteral("24")});
    rgrDistEspecifico->setColumns(2);
    btnMostraFluxoEspVar = botao(esp, "btnMostraFluxoEspVar", QT_TRANSLATE_NOOP("Corvane", "Mapa..."),
                                 QT_TRANSLATE_NOOP("Corvane", "Apresenta o vento em forma de mapa no Surfer."),
                                 [this] { mapaTaxas(PartesEspecifico); });
    escolhaComMapa(esp, rgrDistEspecifico, btnMostraFluxoEspVar);
    bokFluxoEsp = nomeado<QStackedWidget>(esp, "bokFluxoEsp");
    vertical(esp)->addWidget(bokFluxoEsp, 1);
    auto* nos = new TDataSource(pagina_, &d.sqlEstacaoInfiltEsp);
    // The steady sheet must be added first and the variable one second: mostraDistribuicao and
    // TempoSelecionado rely on their being at index 0 and 1.
    QWidget* permEsp = folha(bokFluxoEsp, "tabEstacaoPermEsp");
    grdEstacaoPermEsp = grade(permEsp, nos, "grdEstacaoPermEsp",
                              {coluna("NONUMERO", "Nó"), coluna("COORDX", "Coordenada X"),
                               coluna("COORDY", "Coordenada Y"), coluna("EIETAXA", "Valor")});
    vertical(permEsp)->addLayout(comBotoes(
        grdEstacaoPermEsp,
        {botao(permEsp, "btnInsereEstacaoPermEsp", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma estação"),
               [this] { btnInsereEstacaoPermEspClick(); }),
         botao(permEsp, "btnRemoveEstacaoPermEsp", "−", QT_TRANSLATE_NOOP("Corvane", "Remove a estação selecionada"),
               [this] { btnRemoveEstacaoEspClick(); }),
         botao(permEsp, "btnImportaEstacaoPermEsp", "…", QT_TRANSLATE_NOOP("Corvane", "Importa as estação "),
               [this] { btnImportaEstacaoPermEspClick(); }),
         botao(permEsp, "btnIncluiInfiltracaoDoMH", QT_TRANSLATE_NOOP("Corvane", "Inclui Infiltração do MH"), nullptr,
               [this] { btnIncluiInfiltracaoDoMHClick(); }),
         comGlifo(botao(permEsp, "btnAlteralInfiltracaoEstacoesNosEspecificos", nullptr,
                        QT_TRANSLATE_NOOP("Corvane", "Edita a(as) estações selecionadas"),
                        [this] { btnAlteralInfiltracaoEstacoesNosEspecificosClick(); }),
                  TGlifo::Edita)}));
    QWidget* varEsp = folha(bokFluxoEsp, "tabEstacaoVarEsp");
    grdEstacaoVarNosEsp =
        grade(varEsp, nos, "grdEstacaoVarNosEsp",
              {coluna("NONUMERO", "Nó"), coluna("COORDX", "Coordenada X"), coluna("COORDY", "Coordenada Y")});
    grdFluxoVarNoEsp = grade(varEsp, new TDataSource(varEsp, &d.sqlInfiltVarTempoNoEsp), "grdFluxoVarNoEsp",
                             {coluna("TEMPO", "Tempo"), coluna("IVETAXA", "Valor")});
    auto* le = new QHBoxLayout;
    le->addLayout(
        comBotoes(grdEstacaoVarNosEsp,
                  {botao(varEsp, "btnInsEstVarEsp", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma estação"),
                         [this] { btnInsEstVarEspClick(); }),
                   botao(varEsp, "btnRemoveEstEsp", "−", QT_TRANSLATE_NOOP("Corvane", "Remove a estação selecionada"),
                         [this] { btnRemoveEstacaoEspClick(); }),
                   botao(varEsp, "btnImportaEstVarNosEsp", "…",
                         QT_TRANSLATE_NOOP("Corvane", "Importa um arquivo com as taxas de uma estação"),
                         [this] { btnImportaEstVarNosEspClick(); })}),
        1);
    le->addLayout(comBotoes(grdFluxoVarNoEsp,
                            {botao(varEsp, "btnImportaEstEsp", "…", QT_TRANSLATE_NOOP("Corvane", "Importa taxas"),
                                   [this] { btnImportaEstEspClick(); })}),
                  1);
    vertical(varEsp)->addLayout(le, 1);

    // Needs the four station grids, so it can only run once all the sheets are built.
    ligaColunasEstacoes();

    // The tab bar is also the context object, so the connection ends with it.
    QObject::connect(abas(), &QTabBar::currentChanged, abas(), [this](int) { tbcInfiltracaoChange(); });
    for (TDBRadioGroupZv* r : {rgrDistGeral, rgrDistEspecifico})
        QObject::connect(r, &TRadioGroupZv::itemIndexChanged, r, [this](int) { mostraDistribuicao(); });
    // The lambda keeps a bare pointer to the page, so it also holds a weak reference to vivo_.
    // Once the page is gone the reference has expired and later events of the dataset do nothing,
    // instead of reaching a destroyed object.
    d.sqlInfiltracao.AddDataLink([this, vivo = std::weak_ptr<bool>(vivo_)](corvane::DataEvent e, int) {
        if (!vivo.expired() && (e == corvane::DataEvent::Opened || e == corvane::DataEvent::Scrolled ||
                                e == corvane::DataEvent::RowUpdated || e == corvane::DataEvent::FieldChanged ||
                                e == corvane::DataEvent::Closed))
            mostraDistribuicao();
    });
    // The map buttons also follow their station lists as rows come and go.
    for (corvane::SqlDataset* lista : {&d.sqlEstacaoInfiltracao, &d.sqlEstacaoInfiltEsp})
        lista->AddDataLink([this, vivo = std::weak_ptr<bool>(vivo_)](corvane::DataEvent e, int) {
            // The map buttons depend on whether a list is open and how many rows it has. Typing in
            // a field, a change of state or a move to another row alters neither, so those events
            // are skipped.
            if (!vivo.expired() && e != corvane::DataEvent::FieldChanged && e != corvane::DataEvent::StateChanged &&
                e != corvane::DataEvent::Scrolled)
                ajustaMapas();
        });
}

// Sets how the station grids show and edit their columns. Free stations get an editable number
// format on their coordinates, while node stations get computed text there and a list of nodes in
// their first column.
void TPaginaInfiltracaoTransporte::ligaColunasEstacoes()
{
    // Coordinates in the mesh's units: degrees need more places.
    TJanelaModelo* j = &janela;
    // The format is worked out at each call and not once here, so it follows a later change of
    // mesh. Without a mesh the query is skipped and four decimals are used; a mesh flagged as
    // long/lat gets eight.
    const auto formato = [j] {
        const bool geografica =
            j->IdMalha() != 0 &&
            ValorVinculado(QStringLiteral("SELECT MALUSALONGLAT FROM MALHA WHERE MALID=?1"), {j->IdMalha()}).toInt() ==
                1;
        return geografica ? QStringLiteral("#0.00000000") : QStringLiteral("#0.0000");
    };
    // Columns 1 and 2 are the X and Y coordinates in all four station grids, counting from 0.
    // Reordering the column lists in the constructor would put the formats on the wrong columns.
    for (TGridZv* g : {grdEstacaoPermanente, grdEstacaoFluxoVarTempo})
        for (const int k : {1, 2})
            g->setItemDelegateForColumn(k, new TDelegadoFormato(g, formato));
    // The node stations' coordinates come from their nodes: shown, never edited.
    const auto texto = [formato](int, const QVariant& v) {
        double x = 0;
        const QString t = v.toString().trimmed();
        // Blank or non-numeric text is shown as it stands. The conversion is tried before
        // formatting, so x holds a parsed number whenever FormatFloat is reached.
        return t.isEmpty() || !TryStrToFloat(t, x) ? t : FormatFloat(formato(), x);
    };
    for (TGridZv* g : {grdEstacaoPermEsp, grdEstacaoVarNosEsp})
        for (const int k : {1, 2})
            ColunaCalculada(g, k, texto);
    // The node column offers the mesh's nodes.
    for (TGridZv* g : {grdEstacaoPermEsp, grdEstacaoVarNosEsp})
        g->setItemDelegateForColumn(0, new TDelegadoLista(
                                           g, [j] { return ItensNosMalha(j->IdMalha()); }, false));
    // A node changed in the grid shows its coordinates once stored.
    encadeia(dados().sqlEstacaoInfiltEsp.AfterPost, [](corvane::SqlDataset& ds) { ds.Requery(); });
}

// The base class applies the type first, because the reload that follows asks letra() for the
// letter to filter by.
void TPaginaInfiltracaoTransporte::aplicaTipo(int tipo)
{
    TPaginaSubstancia::aplicaTipo(tipo);
    tbcInfiltracaoChange();
}

// Another current record calls for the same full reload as a change of tab, since the rows on show
// belong to the previous one.
void TPaginaInfiltracaoTransporte::registroAtual()
{
    tbcInfiltracaoChange();
}

// Reloads the infiltration row for the current substance letter by posting, closing, setting the
// parameter and opening again. A pending edit has to be posted before the close, or it would be
// lost when the rows of the new letter are read.
void TPaginaInfiltracaoTransporte::tbcInfiltracaoChange()
{
    corvane::SqlDataset& inf = dados().sqlInfiltracao;
    TCursorEspera espera;
    if (inf.Active() && corvane::isEditing(inf))
        inf.Post();
    // Kept before closing, because Active() is false from then on and the decision to reopen needs
    // the earlier state.
    const bool aberto = inf.Active();
    if (aberto)
        inf.Close();
    dados().sqlInfiltracao.SetParam(QStringLiteral("TIPOSUBST"), letra());
    // A dataset that was open is always reopened. One that was closed opens only when the model
    // has a row, so with no model it stays closed.
    if (aberto || temLinha(janela.tblModelo()))
        inf.Open();
    // Called directly as well as through the data link, because no event comes when the dataset
    // was closed and stays closed.
    mostraDistribuicao();
}

// Shows the sheet that matches each distribution code. It reads the codes from the dataset and not
// from the radio buttons, so it gives the same result whether a click, a scroll or a reload led
// here.
void TPaginaInfiltracaoTransporte::mostraDistribuicao()
{
    corvane::SqlDataset& inf = dados().sqlInfiltracao;
    // Without a row the defaults are 0, which hides the general stack, and 14, which leaves the
    // steady node sheet on show.
    const int geral = temLinha(inf) ? inf.FieldByName(QString::fromLatin1(c::INFTIPODISTGERAL)).AsInteger() : 0;
    const int esp = temLinha(inf) ? inf.FieldByName(QString::fromLatin1(c::INFTIPODISTESPECIFICO)).AsInteger() : 14;
    bokFluxoGeral->setVisible(geral != 0);
    const char* nome = geral == 11   ? "tabEstavelHomogeneo"
                       : geral == 21 ? "tabInstavelHomogeneo"
                       : geral == 13 ? "tabEstacaoPermanente"
                       : geral == 23 ? "tabEstacaoVariavel"
                                     : nullptr;
    // A nonzero code outside the four leaves the name null, and the stack keeps the sheet it had.
    // For code 13 the name is tabEstacaoPermanente and that sheet comes to the front.
    if (nome)
        bokFluxoGeral->setCurrentWidget(bokFluxoGeral->findChild<QWidget*>(QString::fromLatin1(nome)));
    // Only 24 selects the variable sheet; any other code falls back to the steady one at index 0.
    bokFluxoEsp->setCurrentIndex(esp == 24 ? 1 : 0);
    ajustaMapas();
}

void TPaginaInfiltracaoTransporte::ajustaMapas()
{
    TdmMQA& d = dados();
    corvane::SqlDataset& inf = d.sqlInfiltracao;
    const int geral = temLinha(inf) ? inf.FieldByName(QString::fromLatin1(c::INFTIPODISTGERAL)).AsInteger() : 0;
    corvane::SqlDataset& estacoes = d.sqlEstacaoInfiltracao;
    // The general map needs a distribution and an open station list, and a variable distribution
    // with exactly one station is ruled out. So code 23 with one station turns the button off and
    // with two turns it on, while code 13 with one station leaves it on. Uniform codes do not need
    // any station.
    const bool campoGeral = geral != 0 && estacoes.Active() && !(estacoes.RecordCount() == 1 && geral == 23);
    // The button is switched through its interface level and not by disabling the widget. A button
    // without extensions is left as it is.
    const auto nivel = [](QWidget* b, bool usavel) {
        if (TExtensions* e = TExtensions::GetExtensions(b))
            e->setInterfaceLevel(IIfLevel(usavel, alFull, alReadOnly));
    };
    nivel(btnDesenhaTaxa, campoGeral);
    corvane::SqlDataset& nos = d.sqlEstacaoInfiltEsp;
    nivel(btnMostraFluxoEspVar, nos.Active() && !nos.IsEmpty());
}

// Gives the key of the infiltration row, or 0 when there is none, which callers take as a reason
// to stop. It is more than a getter: a pending edit is posted first, so that the key belongs to a
// stored row before station or series rows refer to it.
int TPaginaInfiltracaoTransporte::infid()
{
    corvane::SqlDataset& inf = dados().sqlInfiltracao;
    if (!temLinha(inf))
        return 0;
    if (corvane::isEditing(inf))
        inf.Post();
    return inf.FieldByName(QStringLiteral("INFID")).AsInteger();
}

// A function set in escolheArquivo replaces the dialog. An empty name means that the user
// cancelled.
QString TPaginaInfiltracaoTransporte::arquivo()
{
    if (escolheArquivo)
        return escolheArquivo();
    // Qt expects the filters in one string, separated by two semicolons.
    return QFileDialog::getOpenFileName(janela.janelaWidget(), traduz("Importação"), DiretorioBase(),
                                        FiltroArquivosFluxos().join(QStringLiteral(";;")));
}

// Returns false both when the user cancels and when the file cannot be read, but shows a message
// only in the second case. Callers may use the lines only after true.
bool TPaginaInfiltracaoTransporte::linhas(QStringList& l)
{
    const QString nome = arquivo();
    if (nome.isEmpty())
        return false;
    if (readUserTextLines(nome, l))
        return true;
    janela.Mensagem(FormataPonto(traduz("Não foi possível abrir o arquivo %s."), {nome}), mtError);
    return false;
}

namespace {

} // namespace

void TPaginaInfiltracaoTransporte::btnIncluiInfiltracaoDoMHClick()
{
    const int id = infid();
    corvane::SqlDataset& m = janela.tblModelo();
    if (!id || !temLinha(m))
        return;
    {
        TCursorEspera espera;
        // The copy works through the connection and not through the dataset, so the grid shows the
        // new node rows only after the Requery below.
        CopiaInfiltracaoMH(janela.conexao(), id, m.FieldByName(QStringLiteral("MDHID")).AsInteger(), janela.IdMalha(),
                           UiImportacaoTransporte(janela));
    }
    dados().sqlEstacaoInfiltEsp.Requery();
}

// Writes one typed rate to every node station the grid currently shows. Keys are gathered first,
// the update is done through the connection, and the dataset is then reread and put back on its
// row.
void TPaginaInfiltracaoTransporte::btnAlteralInfiltracaoEstacoesNosEspecificosClick()
{
    const int id = infid();
    corvane::SqlDataset& nos = dados().sqlEstacaoInfiltEsp;
    if (!id || !nos.Active())
        return;
    if (corvane::isEditing(nos))
        nos.Post();
    // A present rate is offered only when there is a single row; with several there is no one
    // value to start from, so the box opens empty.
    const QString inicial = nos.RecordCount() == 1 ? nos.FieldByName(QStringLiteral("EIETAXA")).AsString() : QString();
    std::optional<QString> valor;
    if (pedeValor) {
        valor = pedeValor(inicial);
    } else {
        bool ok = false;
        const QString v = QInputDialog::getText(janela.janelaWidget(), traduz("Altera"), traduz("Valor "),
                                                QLineEdit::Normal, inicial, &ok);
        if (ok)
            valor = v;
    }
    // Cancelling and leaving the box blank have the same effect: nothing is changed.
    if (!valor || valor->trimmed().isEmpty())
        return;
    const double v = LeRealImportacao(valor->trimmed());
    // Saved before the loop, which leaves the cursor at the end. With rows 7, 8 and 9 and the
    // cursor on 8, all three keys are collected and the cursor returns to 8 after the Requery. A
    // value of 0 stands for an empty list, and then no row is looked up.
    const int atual = nos.IsEmpty() ? 0 : nos.FieldByName(QStringLiteral("EIEID")).AsInteger();
    std::vector<int> ids;
    // The rows the grid shows: the dataset's filter decides.
    for (nos.First(); !nos.Eof(); nos.Next())
        ids.push_back(nos.FieldByName(QStringLiteral("EIEID")).AsInteger());
    {
        TCursorEspera espera;
        AlteraTaxaNosEspecificos(janela.conexao(), id, ids, v);
    }
    nos.Requery();
    if (atual)
        nos.Locate(QStringLiteral("EIEID"), {atual});
}

void TPaginaInfiltracaoTransporte::btnImportaEvapVarTempoClick()
{
    const int id = infid();
    if (!id)
        return;
    const QString nome = arquivo();
    if (!nome.isEmpty()) {
        // Describes the columns the import fills: the step is declared as a counter and is given
        // no position, while the rate is a real number at position 2.
        TCamposTabela passo;
        passo.nome = QStringLiteral("IVTPASSOTEMPO");
        passo.tipo = tcContador;
        TCamposTabela taxa;
        taxa.nome = QStringLiteral("IVTTAXA");
        taxa.tipo = tcReal;
        taxa.posicao = 2;
        ImportaSerie(nome, QStringLiteral("INFILTRACAOVARIAVELNOTEMPO"), QStringLiteral("INFID"), id, {passo, taxa},
                     dados().sqlInfiltVarTempo.RecordCount(), {}, QString(), UiImportacaoTransporte(janela));
    }
    // Also runs when no file was chosen; the same rows are then simply read again.
    dados().sqlInfiltVarTempo.Requery();
}

// Starts a new station row and leaves it in insert state for the user to fill in the grid. Nothing
// is stored until that row is posted, so the removal button can still cancel it.
void TPaginaInfiltracaoTransporte::insereEstacao(corvane::SqlDataset& ds, QWidget* g, bool noDaMalha)
{
    const int id = infid();
    if (!id || !ds.Active())
        return;
    // Posts the row being edited in this list before a new one is appended; infid() has only taken
    // care of the main row.
    if (corvane::isEditing(ds))
        ds.Post();
    ds.Append();
    ds.FieldByName(QStringLiteral("INFID")).setValue(id);
    // Node stations also carry the mesh key, because a node number only has meaning within its
    // mesh. General stations have their own coordinates and do not get one.
    if (noDaMalha)
        ds.FieldByName(QStringLiteral("MALID")).setValue(janela.IdMalha());
    g->setFocus();
}

void TPaginaInfiltracaoTransporte::btnInsEstacaoPermanenteClick()
{
    insereEstacao(dados().sqlEstacaoInfiltracao, grdEstacaoPermanente, false);
}

void TPaginaInfiltracaoTransporte::btnInsereEstacaoVariavelClick()
{
    insereEstacao(dados().sqlEstacaoInfiltracao, grdEstacaoFluxoVarTempo, false);
}

// Both node sheets show the same dataset, so a node added here is listed on the variable sheet
// too; only the grid that takes the focus differs.
void TPaginaInfiltracaoTransporte::btnInsereEstacaoPermEspClick()
{
    insereEstacao(dados().sqlEstacaoInfiltEsp, grdEstacaoPermEsp, true);
}

void TPaginaInfiltracaoTransporte::btnInsEstVarEspClick()
{
    insereEstacao(dados().sqlEstacaoInfiltEsp, grdEstacaoVarNosEsp, true);
}

namespace {

void removeAtual(TJanelaModelo& janela, corvane::SqlDataset& ds)
{
    if (!temLinha(ds) || !janela.Pergunta(traduz("Confirma a remoção da estação ?")))
        return;
    // A row still being inserted is not stored yet, so it is cancelled; a stored one is deleted.
    // The question is asked in both cases, but not when there is no row.
    if (ds.State() == dsInsert)
        ds.Cancel();
    else
        ds.Delete();
}

} // namespace

void TPaginaInfiltracaoTransporte::btnRemoveEstacaoClick()
{
    removeAtual(janela, dados().sqlEstacaoInfiltracao);
}

void TPaginaInfiltracaoTransporte::btnRemoveEstacaoEspClick()
{
    removeAtual(janela, dados().sqlEstacaoInfiltEsp);
}

void TPaginaInfiltracaoTransporte::btnImportaEstacoesPermanentesClick()
{
    QStringList l;
    const int id = infid();
    // The key is tested before the lines are read, so no file dialog opens when there is no
    // infiltration row. The main row is already posted by then, even if the user cancels the
    // dialog.
    if (!id || !linhas(l))
        return;
    {
        TCursorEspera espera;
        ImportaEstacoesPermanentesInfiltracao(l, false, id, janela.IdMalha(), UiImportacaoTransporte(janela));
    }
    dados().sqlEstacaoInfiltracao.Requery();
}

void TPaginaInfiltracaoTransporte::btnImportaEstacaoPermEspClick()
{
    QStringList l;
    const int id = infid();
    if (!id || !linhas(l))
        return;
    {
        TCursorEspera espera;
        // Passing true makes this the import for node stations, while the general stations use the
        // same routine with false. Each handler rereads the list it fills.
        ImportaEstacoesPermanentesInfiltracao(l, true, id, janela.IdMalha(), UiImportacaoTransporte(janela));
    }
    dados().sqlEstacaoInfiltEsp.Requery();
}

void TPaginaInfiltracaoTransporte::btnImportaEstacaoClick()
{
    QStringList l;
    const int id = infid();
    if (!id || !linhas(l))
        return;
    corvane::SqlDataset& e = dados().sqlEstacaoInfiltracao;
    // Posted before the import, so that what the user typed is stored before the Requery below
    // rereads the list.
    if (corvane::isEditing(e))
        e.Post();
    int nova = 0;
    {
        TCursorEspera espera;
        nova = ImportaEstacaoSerieInfiltracao(l, id, UiImportacaoTransporte(janela));
    }
    e.Requery();
    // Moves to the station just imported, so the user sees it selected. A result of 0 means there
    // is no new station to go to.
    if (nova)
        e.Locate(QStringLiteral("EILID"), {nova});
    dados().sqlEstacaoInfiltVarTempo.Requery();
}

void TPaginaInfiltracaoTransporte::btnImportaEstVarNosEspClick()
{
    QStringList l;
    const int id = infid();
    if (!id || !linhas(l))
        return;
    corvane::SqlDataset& e = dados().sqlEstacaoInfiltEsp;
    if (corvane::isEditing(e))
        e.Post();
    {
        TCursorEspera espera;
        ImportaNosSerieInfiltracao(l, id, janela.IdMalha(), UiImportacaoTransporte(janela));
    }
    e.Requery();
    // The import touches both the nodes and their series, so the series is reread after the list
    // it belongs to.
    dados().sqlInfiltVarTempoNoEsp.Requery();
}

// Imports a series for the current node station only. It needs that row's key and not the key of
// the main row, so infid() is not called.
void TPaginaInfiltracaoTransporte::btnImportaEstEspClick()
{
    corvane::SqlDataset& e = dados().sqlEstacaoInfiltEsp;
    if (!temLinha(e))
        return;
    if (corvane::isEditing(e))
        e.Post();
    // Read after the Post above, because a row being inserted is stored only then and the imported
    // rates are tied to this key.
    const int eieid = e.FieldByName(QStringLiteral("EIEID")).AsInteger();
    QStringList l;
    if (!linhas(l))
        return;
    {
        TCursorEspera espera;
        ImportaSerieNoInfiltracao(l, eieid, UiImportacaoTransporte(janela));
    }
    dados().sqlInfiltVarTempoNoEsp.Requery();
}

// Finds the time of the current row in the series on show. It returns false and leaves tempoSeg
// untouched when the visible sheet has no series, or when its series is closed or empty.
bool TPaginaInfiltracaoTransporte::TempoSelecionado(double& tempoSeg) const
{
    // The series on show: the uniform or the station series of the general
    // values, or the series of a node station.
    corvane::SqlDataset* serie = nullptr;
    QTabWidget* folhas = abasDe("tabFluxo");
    const QWidget* atual = folhas ? folhas->currentWidget() : nullptr;
    const QString nomeGeral = bokFluxoGeral->currentWidget() ? bokFluxoGeral->currentWidget()->objectName() : QString();
    // The stack keeps its last sheet even after distribution 0 hides it, so the sheet's name alone
    // could point to a series that is no longer shown.
    if (atual == aba("tabFluxoGeral") && !bokFluxoGeral->isHidden()) {
        if (nomeGeral == QLatin1String("tabEstacaoVariavel"))
            serie = &dados().sqlEstacaoInfiltVarTempo;
        else if (nomeGeral == QLatin1String("tabInstavelHomogeneo"))
            serie = &dados().sqlInfiltVarTempo;
    } else if (atual == aba("tabFluxoEsp") && bokFluxoEsp->currentIndex() == 1) {
        serie = &dados().sqlInfiltVarTempoNoEsp;
    }
    if (!serie || !serie->Active() || serie->IsEmpty())
        return false;
    tempoSeg = serie->FieldByName(QStringLiteral("TEMPO")).AsFloat();
    return true;
}

// Draws the rates of the parts given by the button pressed, general or at nodes. The options are
// asked for first, so cancelling leaves pending edits as they were.
void TPaginaInfiltracaoTransporte::mapaTaxas(int partes)
{
    double tempo = 0;
    const bool temTempo = TempoSelecionado(tempo);
    const std::optional<TOpcoesMapaFluxo> o = pedeMapa ? pedeMapa(tempo, temTempo) : dialogoMapa(tempo, temTempo);
    if (!o)
        return;
    corvane::SqlDataset& r = janela.tblModelo();
    // The model and infiltration rows are posted before the calculation, which is given the model
    // by its key and not the values on screen.
    if (corvane::isEditing(r))
        r.Post();
    corvane::postPendingEdit(dados().sqlInfiltracao);
    const double inicio = r.FieldByName(QStringLiteral("MT2TEMPOINICIALSIMULACAOTRANSP")).AsFloat();
    // The flag decides and not the value, so a selected time of 0 is kept. With no series on show
    // the map uses the start of the simulation.
    const double tempoMapa = temTempo ? tempo : inicio;
    const QString l = letra();
    const int sub = l.isEmpty() ? -1 : SubstanciaDaLetra(l.at(0));
    // An empty letter or one that maps to no substance ends up as -1 and is treated as Euleriano,
    // so the cast never receives a negative number.
    const TTipoSubstancia substancia = sub < 0 ? TTipoSubstancia::Euleriano : static_cast<TTipoSubstancia>(sub);
    const TCalculaFluxo calcula =
        calculaFluxo ? calculaFluxo
                     : InfiltracaoDoModeloTransporte(janela.IdModelo(), janela.IdMalha(), substancia, inicio);
    DesenhaMapaFluxo(janela.janelaWidget(), janela.IdModelo(), janela.IdMalha(), partes, MapaInfiltracao, tempoMapa, *o,
                     calcula);
}

std::optional<TOpcoesMapaFluxo> TPaginaInfiltracaoTransporte::dialogoMapa(double tempo, bool temTempo)
{
    QWidget* w = janela.janelaWidget();
    if (!w)
        return std::nullopt;
    // Created on first use and kept for later maps. It gets the mesh through a function, so the
    // reused dialog follows a change of mesh. Without a window there is no dialog, and the caller
    // sees the same empty result as for a cancel.
    if (!dlgMapaDadosMet_)
        dlgMapaDadosMet_ = new TdlgMapaDadosMet(w, [this] { return janela.IdMalha(); });
    // The series list their times in seconds: never a date.
    return PerguntaMapaFluxo(*dlgMapaDadosMet_, tempo, temTempo, false);
}
