/*
 * Builds the frame that edits flux rates, either by a general distribution mode or at single
 * nodes, and connects its controls to datasets owned by the host. The constructor creates the
 * pages and wires the buttons; the host then hands over its data sources with liga() and picks the
 * visible page with mostraModo(). The button handlers are thin and share a few helpers that
 * append, delete or import rows in those datasets. A time series stores step numbers counted from
 * 1, not times: the displayed time is computed at each paint from the host's `tempoDoPasso` and
 * the unit chosen beside the grid. The host callbacks may be empty, and each use tests for that
 * first.
 */
#include "TfraFluxosPorArea.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DBControls.h"
#include "DBLookupCombo.h"
#include "DataPrograma.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "Extensions.h"
#include "FileDialogs.h"
#include "GridZv.h"
#include "GuardedAction.h"
#include "ImportaTabelaFluxos.h"
#include "MessageDlg.h"
#include "PapelControle.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "SchemaColumns.h"
#include "TextFileLines.h"
#include "TextImport.h"
#include "UiImportacao.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

namespace {

// A read-only column shown through a text of its own (the time of a step).
class DelegadoTempo : public QStyledItemDelegate {
public:
    DelegadoTempo(QObject* dono, std::function<QString(const QVariant&)> texto)
        : QStyledItemDelegate(dono), texto_(std::move(texto))
    {
    }
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base call fills in the whole option first and would overwrite the text if it ran
        // afterwards. The raw step number is read through EditRole, so `texto_` receives the
        // stored value and not an already formatted one.
        QStyledItemDelegate::initStyleOption(o, i);
        o->text = texto_(i.data(Qt::EditRole));
    }
    // Without an editor the view cannot start editing in this column, so step numbers change only
    // through the insert, remove and import actions.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }

private:
    std::function<QString(const QVariant&)> texto_;
};

// Creates a numeric edit bound to a column of the flux record. The data source is still missing
// here and is set later by liga(); the edits take at most 10 characters and no negative values.
TDBEditZv* edita(QWidget* pai, const char* nome, const char* campo)
{
    auto* e = nomeia(new TDBEditZv(pai), nome);
    e->setDataField(QString::fromLatin1(campo));
    e->setMaxLength(10);
    e->setNegativeAccepted(false);
    e->setChangeFocusEnter(true);
    return e;
}

// Creates a grid whose columns follow the order of the list. That order matters elsewhere: the
// time delegate is put on column 0, and columns are hidden by their index. Captions arrive as
// marked source texts and are translated here.
TGridZv* grade(QWidget* pai, const char* nome, std::vector<std::pair<const char*, const char*>> colunas)
{
    auto* g = nomeia(new TGridZv(pai), nome);
    g->setClipboardDelimiter(QLatin1Char('\t'));
    std::vector<TGridColumn> cs;
    for (const auto& [campo, titulo] : colunas) {
        TGridColumn c;
        c.FieldName = QString::fromLatin1(campo);
        c.Caption = traduz(titulo);
        cs.push_back(c);
    }
    g->setColumns(cs);
    return g;
}

// Station names are shown 10 characters wide, in the first column of the
// station grids.
void larguraNomeEstacao(TGridZv* g)
{
    // The column list is changed as a whole and set again. front() requires a grid that already
    // has columns, so this runs after grade().
    std::vector<TGridColumn> cs = g->Columns();
    cs.front().DisplayWidth = 10;
    g->setColumns(cs);
}

// A unit group: seconds (checked), hours, days, date and time.
TGroupBoxZv* unidades(QWidget* pai, const char* nome, QRadioButton** r, const char* const nomes[4])
{
    auto* g = nomeia(new TGroupBoxZv(pai), nome);
    // The unit the times are listed in, also on a model that ran.
    MarcaLeitura(g);
    auto* l = new QHBoxLayout(g);
    const char* const textos[4] = {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                                   QT_TRANSLATE_NOOP("Corvane", "Dias"), QT_TRANSLATE_NOOP("Corvane", "Data && Hora")};
    // The position in `r` is the unit code that unidade() returns, so the texts, `nomes` and the
    // callers' arrays must all keep the order seconds, hours, days, date.
    for (int i = 0; i < 4; ++i) {
        r[i] = nomeia(new QRadioButton(traduz(textos[i]), g), nomes[i]);
        l->addWidget(r[i]);
    }
    r[0]->setChecked(true);
    return g;
}

// Stacks the given buttons in a column; the stretch placed first pushes them to the bottom, beside
// the end of the grid.
QWidget* coluna(QWidget* pai, std::initializer_list<QWidget*> ws)
{
    auto* c = new QWidget(pai);
    auto* l = new QVBoxLayout(c);
    l->setContentsMargins(0, 0, 0, 0);
    l->addStretch(1);
    for (QWidget* w : ws)
        l->addWidget(w);
    return c;
}

// The unit chosen in a group (0 s, 1 h, 2 days, 3 date): the first checked
// in the order date, hours, seconds, days.
int unidade(QRadioButton* const r[4])
{
    // The buttons of one group exclude each other, so the search order matters only if several
    // were checked at once. With none checked the result falls back to seconds.
    for (int i : {3, 1, 0, 2})
        if (r[i]->isChecked())
            return i;
    return 0;
}

} // namespace

TfraFluxosPorArea::TfraFluxosPorArea(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("fraFluxosPorArea"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    bokTipoFluxo = nomeia(new QTabWidget(this), "bokTipoFluxo");
    tabFluxoGeral = nomeia(new QWidget(), "tabFluxoGeral");
    tabFluxoEsp = nomeia(new QWidget(), "tabFluxoEsp");
    bokTipoFluxo->addTab(tabFluxoGeral, traduz("Taxas"));
    bokTipoFluxo->addTab(tabFluxoEsp, traduz("Nós Específicos"));
    l->addWidget(bokTipoFluxo);
    // The order is fixed: constroiEspecifico() also registers the insert and remove buttons of the
    // grids made by constroiGeral(), and ligaBotoes() connects controls of both pages. Run
    // earlier, either would use pointers that are not set yet.
    constroiGeral();
    constroiEspecifico();
    ligaBotoes();
    // Mode 0 hides the general pages until the host reports the mode of its record.
    mostraModo(0);
    // The page of the node values is chosen once by hand, since no change of the radio group has
    // been signalled yet.
    rgrTipoDistEspChange();
    uiImportacao = UiImportacaoDoPrograma();
    // The question goes through `uiImportacao` at the time of the call, so replacing that member
    // later also changes this prompt. Without a confirm function the answer is no, and nothing is
    // deleted.
    pergunta = [this](const QString& q) { return uiImportacao.confirm && uiImportacao.confirm(q); };
    // Default file reader: asks for a file with the program's shared open dialog and reads its
    // lines. It returns false on cancel, and otherwise whatever the reading returns. `nome` is set
    // before the reading, so a filled name alone does not mean the lines were read.
    leArquivo = [](QStringList& linhas, QString* nome) {
        TFileDialogZv& d = corvane::dmResources().dlgAbreArquivo;
        if (!d.Execute())
            return false;
        if (nome)
            *nome = d.FileName();
        return readUserTextLines(d.FileName(), linhas);
    };
}

void TfraFluxosPorArea::constroiGeral()
{
    auto* l = new QVBoxLayout(tabFluxoGeral);
    auto* topo = new QHBoxLayout();
    lblDistFluxos = nomeia(new QLabel(traduz("Modo no tempo e no espaço"), tabFluxoGeral), "lblDistFluxos");
    cmbDistFluxos = nomeia(new TDBLookupComboBoxZv(tabFluxoGeral), "cmbDistFluxos");
    // The combo writes the CODIGO of the chosen mode to the flux record and lists the modes by
    // their TIPO text; liga() supplies the two sources separately.
    cmbDistFluxos->setDataField(col::FLUXOSPORAREA::FLUTIPODISTGERAL);
    cmbDistFluxos->setKeyField(QStringLiteral("CODIGO"));
    cmbDistFluxos->setListField(QStringLiteral("TIPO"));
    btnDesenhaTaxa = botao(tabFluxoGeral, "btnDesenhaTaxa", "Mapa...", "Apresenta o vento em forma de mapa no Surfer.");
    topo->addWidget(lblDistFluxos);
    topo->addWidget(cmbDistFluxos, 1);
    topo->addWidget(btnDesenhaTaxa);
    l->addLayout(topo);
    bokFluxoGeral = nomeia(new QStackedWidget(tabFluxoGeral), "bokFluxoGeral");
    l->addWidget(bokFluxoGeral, 1);

    tabEstavelHomogeneo = nomeia(new QWidget(), "tabEstavelHomogeneo");
    auto* p1 = new QHBoxLayout(tabEstavelHomogeneo);
    p1->addWidget(nomeia(new QLabel(traduz("Taxa (mm/h)"), tabEstavelHomogeneo), "lblTaxa"));
    txtTaxa = edita(tabEstavelHomogeneo, "txtTaxa", col::FLUXOSPORAREA::FLUTAXA);
    p1->addWidget(txtTaxa);
    p1->addStretch(1);

    tabInstavelHomogeneo = nomeia(new QWidget(), "tabInstavelHomogeneo");
    auto* p2 = new QGridLayout(tabInstavelHomogeneo);
    p2->addWidget(nomeia(new QLabel(traduz("Intervalo de Tempo (s)"), tabInstavelHomogeneo), "lblIntervalodeTempo"), 0,
                  0);
    txtIntervaloTempo = edita(tabInstavelHomogeneo, "txtIntervaloTempo", col::FLUXOSPORAREA::FLUINTTEMPOGERAL);
    p2->addWidget(txtIntervaloTempo, 0, 1);
    // The first column must stay the step number: ligaBotoes() replaces its text with the time of
    // the step.
    grdFluxoVariavel = grade(tabInstavelHomogeneo, "grdFluxoVariavel",
                             {{col::FLUXOVARIAVELNOTEMPO::FVTPASSOTEMPO, QT_TRANSLATE_NOOP("Corvane", "Tempo")},
                              {col::FLUXOVARIAVELNOTEMPO::FVTTAXA, QT_TRANSLATE_NOOP("Corvane", "Taxa (mm/h)")}});
    p2->addWidget(grdFluxoVariavel, 1, 0, 1, 2);
    static const char* const n1[4] = {"rgrSegVarTempo", "rgrHorasVarTempo", "rgrDiasVarTempo", "rgrDataHoraVarTempo"};
    QRadioButton* r1[4];
    grpTipoTempoVarTempo = unidades(tabInstavelHomogeneo, "grpTipoTempoVarTempo", r1, n1);
    // unidades() fills the local array in unit order; the named members are the same buttons, used
    // later for the click handlers and the delegates.
    rgrSegVarTempo = r1[0], rgrHorasVarTempo = r1[1], rgrDiasVarTempo = r1[2], rgrDataHoraVarTempo = r1[3];
    p2->addWidget(grpTipoTempoVarTempo, 2, 0, 1, 2);
    btnImportaEvapVarTempo = botao(tabInstavelHomogeneo, "btnImportaEvapVarTempo", "…", "Importa as taxas");
    btnInsereFluxoVariavel = botao(tabInstavelHomogeneo, "btnInsereFluxoVariavel", "+", "Insere uma taxa");
    btnRemoveFluxoVariavel = botao(tabInstavelHomogeneo, "btnRemoveFluxoVariavel", "−", "Remove a taxa selecionada");
    p2->addWidget(
        coluna(tabInstavelHomogeneo, {btnImportaEvapVarTempo, btnInsereFluxoVariavel, btnRemoveFluxoVariavel}), 1, 2);

    tabEstacaoPermanente = nomeia(new QWidget(), "tabEstacaoPermanente");
    auto* p3 = new QGridLayout(tabEstacaoPermanente);
    p3->addWidget(nomeia(new QLabel(traduz("Distância Mínima "), tabEstacaoPermanente), "lblDistMinAdmissivel"), 0, 0);
    txtDistMinAdmissivel = edita(tabEstacaoPermanente, "txtDistMinAdmissivel", col::FLUXOSPORAREA::FLUDISTMINIMA);
    p3->addWidget(txtDistMinAdmissivel, 0, 1);
    p3->addWidget(nomeia(new QLabel(traduz("Potência"), tabEstacaoPermanente), "lblPotencia"), 0, 2);
    txtPotencia = edita(tabEstacaoPermanente, "txtPotencia", col::FLUXOSPORAREA::FLUPOTENCIA);
    p3->addWidget(txtPotencia, 0, 3);
    // Here each station carries one constant rate, so the rate is a column of the station itself.
    // On the variable page the same stations are listed without it, and their rates stand in a
    // second grid.
    grdEstacaoPermanente = grade(tabEstacaoPermanente, "grdEstacaoPermanente",
                                 {{col::ESTACAODEFLUXOS::EFLESTACAO, QT_TRANSLATE_NOOP("Corvane", "Estação")},
                                  {col::ESTACAODEFLUXOS::EFLCOORDX, QT_TRANSLATE_NOOP("Corvane", "Coordenada X")},
                                  {col::ESTACAODEFLUXOS::EFLCOORDY, QT_TRANSLATE_NOOP("Corvane", "Coordenada Y")},
                                  {col::ESTACAODEFLUXOS::EFLTAXA, QT_TRANSLATE_NOOP("Corvane", "Taxa (mm/h)")}});
    larguraNomeEstacao(grdEstacaoPermanente);
    p3->addWidget(grdEstacaoPermanente, 1, 0, 1, 4);
    btnImportaEstacoesPermanentes =
        botao(tabEstacaoPermanente, "btnImportaEstacoesPermanentes", "…", "Importa as estações");
    btnInsEstacaoPermanente = botao(tabEstacaoPermanente, "btnInsEstacaoPermanente", "+", "Insere uma nova estação");
    btnRemoveEstacaoPermanente =
        botao(tabEstacaoPermanente, "btnRemoveEstacaoPermanente", "−", "Remove a estação selecionada");
    p3->addWidget(coluna(tabEstacaoPermanente,
                         {btnImportaEstacoesPermanentes, btnInsEstacaoPermanente, btnRemoveEstacaoPermanente}),
                  1, 4);

    tabEstacaoVariavel = nomeia(new QWidget(), "tabEstacaoVariavel");
    auto* p4 = new QGridLayout(tabEstacaoVariavel);
    p4->addWidget(new QLabel(traduz("Distância Mínima "), tabEstacaoVariavel), 0, 0);
    // Distance, power and interval on this page are bound to the same columns of the flux record
    // as the edits on the other general pages. They are second views of one value, so a change
    // made in one mode is also found in the other.
    txtDistMinEstVar = edita(tabEstacaoVariavel, "txtDistMinEstVar", col::FLUXOSPORAREA::FLUDISTMINIMA);
    p4->addWidget(txtDistMinEstVar, 0, 1);
    p4->addWidget(new QLabel(traduz("Potência"), tabEstacaoVariavel), 0, 2);
    txtPotenciaVariavel = edita(tabEstacaoVariavel, "txtPotenciaVariavel", col::FLUXOSPORAREA::FLUPOTENCIA);
    p4->addWidget(txtPotenciaVariavel, 0, 3);
    p4->addWidget(nomeia(new QLabel(traduz("Intervalo de Tempo (s)"), tabEstacaoVariavel), "LabelZv26"), 0, 4);
    txtIntTempo = edita(tabEstacaoVariavel, "txtIntTempo", col::FLUXOSPORAREA::FLUINTTEMPOGERAL);
    p4->addWidget(txtIntTempo, 0, 5);
    grdEstacaoFluxoVarTempo = grade(tabEstacaoVariavel, "grdEstacaoFluxoVarTempo",
                                    {{col::ESTACAODEFLUXOS::EFLESTACAO, QT_TRANSLATE_NOOP("Corvane", "Est.")},
                                     {col::ESTACAODEFLUXOS::EFLCOORDX, QT_TRANSLATE_NOOP("Corvane", "Coordenada X")},
                                     {col::ESTACAODEFLUXOS::EFLCOORDY, QT_TRANSLATE_NOOP("Corvane", "Coordenada Y")}});
    larguraNomeEstacao(grdEstacaoFluxoVarTempo);
    p4->addWidget(grdEstacaoFluxoVarTempo, 1, 0, 1, 3);
    btnImportaEstacao =
        botao(tabEstacaoVariavel, "btnImportaEstacao", "…", "Importa um arquivo com as taxas de uma estação");
    btnInsereEstacaoVariavel = botao(tabEstacaoVariavel, "btnInsereEstacaoVariavel", "+", "Insere uma estação");
    btnRemoveEstacaoVariavel =
        botao(tabEstacaoVariavel, "btnRemoveEstacaoVariavel", "−", "Remove a estação de selecionada");
    p4->addWidget(coluna(tabEstacaoVariavel, {btnImportaEstacao, btnInsereEstacaoVariavel, btnRemoveEstacaoVariavel}),
                  1, 3);
    // Shows the steps of the station series and not of the flux record itself. Its time column is
    // also column 0, as the delegate expects.
    grdEstacaoVartempo = grade(tabEstacaoVariavel, "grdEstacaoVartempo",
                               {{col::ESTACAOFLUXOVARTEMPO::EFTPASSOTEMPO, QT_TRANSLATE_NOOP("Corvane", "Tempo")},
                                {col::ESTACAOFLUXOVARTEMPO::EFTTAXA, QT_TRANSLATE_NOOP("Corvane", "Taxa")}});
    p4->addWidget(grdEstacaoVartempo, 1, 4, 1, 2);
    btnInsereFluxoVar = botao(tabEstacaoVariavel, "btnInsereFluxoVar", "+", "Insere um item");
    btnRemoveVariavel =
        botao(tabEstacaoVariavel, "btnRemoveVariavel", "−", "Remove a informação selecionada na tabela ao lado");
    p4->addWidget(coluna(tabEstacaoVariavel, {btnInsereFluxoVar, btnRemoveVariavel}), 1, 6);
    static const char* const n2[4] = {"rgrSeg", "rgrHoras", "rgrDias", "rgrDataHora"};
    QRadioButton* r2[4];
    grpTipoTempoEstVar = unidades(tabEstacaoVariavel, "grpTipoTempoEstVar", r2, n2);
    rgrSeg = r2[0], rgrHoras = r2[1], rgrDias = r2[2], rgrDataHora = r2[3];
    p4->addWidget(grpTipoTempoEstVar, 2, 4, 1, 3);

    // The order of this list sets the page indices 0 to 3 that mostraModo() selects. A page added
    // or moved here needs the same change there.
    for (QWidget* p : {tabEstavelHomogeneo, tabInstavelHomogeneo, tabEstacaoPermanente, tabEstacaoVariavel})
        bokFluxoGeral->addWidget(p);
}

void TfraFluxosPorArea::constroiEspecifico()
{
    auto* l = new QVBoxLayout(tabFluxoEsp);
    auto* topo = new QHBoxLayout();
    rgrTipoDistEsp = nomeia(new TDBRadioGroupZv(tabFluxoEsp), "rgrTipoDistEsp");
    rgrTipoDistEsp->setTitle(traduz("Valores Locais"));
    rgrTipoDistEsp->setItems({traduz("Permanentes"), traduz("Variáveis")});
    rgrTipoDistEsp->setColumns(2);
    // The stored values pair with the items by position: "Permanentes" is saved as 14 and
    // "Variáveis" as 24. rgrTipoDistEspChange() relies on the same order when it picks the page by
    // item index.
    rgrTipoDistEsp->Values() = {QStringLiteral("14"), QStringLiteral("24")};
    rgrTipoDistEsp->setDataField(col::FLUXOSPORAREA::FLUTIPODISTESPECIFICO);
    btnMostraFluxoEspVar =
        botao(tabFluxoEsp, "btnMostraFluxoEspVar", "Mapa...", "Apresenta o vento em forma de mapa no Surfer.");
    topo->addWidget(rgrTipoDistEsp, 1);
    topo->addWidget(btnMostraFluxoEspVar);
    l->addLayout(topo);
    bokFluxoEsp = nomeia(new QStackedWidget(tabFluxoEsp), "bokFluxoEsp");
    l->addWidget(bokFluxoEsp, 1);

    tabEstacaoPermEsp = nomeia(new QWidget(), "tabEstacaoPermEsp");
    auto* p1 = new QHBoxLayout(tabEstacaoPermEsp);
    grdEstacaoPermEsp = grade(tabEstacaoPermEsp, "grdEstacaoPermEsp",
                              {{col::NO::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")},
                               {"COORDX", QT_TRANSLATE_NOOP("Corvane", "Coordenada X")},
                               {"COORDY", QT_TRANSLATE_NOOP("Corvane", "Coordenada Y")},
                               {"EFETAXA", QT_TRANSLATE_NOOP("Corvane", "Taxa (mm/h)")},
                               {"AREAINFLUENCIA", QT_TRANSLATE_NOOP("Corvane", "Área Influência")}});
    // Index 4 is AREAINFLUENCIA, the last of the five columns above; inserting a column before it
    // would hide the wrong one.
    grdEstacaoPermEsp->setColumnHidden(4, true);
    p1->addWidget(grdEstacaoPermEsp, 1);
    btnImportaNoPermEsp = botao(tabEstacaoPermEsp, "btnImportaNoPermEsp", "…", "Importa as estação ");
    btnInsereNoPermEsp = botao(tabEstacaoPermEsp, "btnInsereNoPermEsp", "+", "Insere uma estação");
    btnRemovNoPermEsp = botao(tabEstacaoPermEsp, "btnRemovNoPermEsp", "−", "Remove o nó selecionado");
    p1->addWidget(coluna(tabEstacaoPermEsp, {btnImportaNoPermEsp, btnInsereNoPermEsp, btnRemovNoPermEsp}));

    tabEstacaoVariavelEsp = nomeia(new QWidget(), "tabEstacaoVariavelEsp");
    auto* p2 = new QGridLayout(tabEstacaoVariavelEsp);
    p2->addWidget(nomeia(new QLabel(traduz("Intervalo de Tempo (s)"), tabEstacaoVariavelEsp), "LabelZv90"), 0, 0);
    txtIntTempoFluxoEsp =
        edita(tabEstacaoVariavelEsp, "txtIntTempoFluxoEsp", col::FLUXOSPORAREA::FLUINTTEMPOESPECIFICO);
    p2->addWidget(txtIntTempoFluxoEsp, 0, 1);
    grdEstacaoVarNosEsp = grade(tabEstacaoVariavelEsp, "grdEstacaoVarNosEsp",
                                {{col::NO::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")},
                                 {"COORDX", QT_TRANSLATE_NOOP("Corvane", "Coordenada X")},
                                 {"COORDY", QT_TRANSLATE_NOOP("Corvane", "Coordenada Y")},
                                 {"AREAINFLUENCIA", QT_TRANSLATE_NOOP("Corvane", "Área Inf.")}});
    // This grid has no rate column, so the influence area sits at index 3 here and not at 4 as in
    // the permanent grid.
    grdEstacaoVarNosEsp->setColumnHidden(3, true);
    p2->addWidget(grdEstacaoVarNosEsp, 1, 0, 1, 2);
    btnImportaEstVarNosEsp =
        botao(tabEstacaoVariavelEsp, "btnImportaEstVarNosEsp", "…", "Importa um arquivo com as taxas de uma estação");
    btnInsEstVarEsp = botao(tabEstacaoVariavelEsp, "btnInsEstVarEsp", "+", "Insere uma estação ");
    btnRemoveEstEsp = botao(tabEstacaoVariavelEsp, "btnRemoveEstEsp", "−", "Remove a estação de selecionada");
    p2->addWidget(coluna(tabEstacaoVariavelEsp, {btnImportaEstVarNosEsp, btnInsEstVarEsp, btnRemoveEstEsp}), 1, 2);
    grdFluxoVarNoEsp = grade(tabEstacaoVariavelEsp, "grdFluxoVarNoEsp",
                             {{col::FLUXOVARIAVELNOTEMPO::FVTPASSOTEMPO, QT_TRANSLATE_NOOP("Corvane", "Tempo")},
                              {col::FLUXOVARIAVELNOTEMPO::FVTTAXA, QT_TRANSLATE_NOOP("Corvane", "Taxa (mm/h)")}});
    p2->addWidget(grdFluxoVarNoEsp, 1, 3);
    btnImportaEstEsp = botao(tabEstacaoVariavelEsp, "btnImportaEstEsp", "…", "Importa taxas");
    btnInsereValorEsp = botao(tabEstacaoVariavelEsp, "btnInsereValorEsp", "+", "Insere um item");
    btnRemoveValorEsp =
        botao(tabEstacaoVariavelEsp, "btnRemoveValorEsp", "−", "Remove a informação selecionada na tabela ao lado");
    p2->addWidget(coluna(tabEstacaoVariavelEsp, {btnImportaEstEsp, btnInsereValorEsp, btnRemoveValorEsp}), 1, 4);
    static const char* const n3[4] = {"rgrSegEspVar", "rgrHorasEspVar", "rgrDiasEspVar", "rgrDataHoraEspVar"};
    QRadioButton* r3[4];
    GroupBoxZv2 = unidades(tabEstacaoVariavelEsp, "GroupBoxZv2", r3, n3);
    rgrSegEspVar = r3[0], rgrHorasEspVar = r3[1], rgrDiasEspVar = r3[2], rgrDataHoraEspVar = r3[3];
    p2->addWidget(GroupBoxZv2, 2, 3, 1, 2);

    // These two pages are selected by widget pointer, so unlike the general pages their order in
    // the stack has no effect.
    bokFluxoEsp->addWidget(tabEstacaoPermEsp);
    bokFluxoEsp->addWidget(tabEstacaoVariavelEsp);

    // The grids' own buttons act on a row being typed before it is posted.
    for (auto [g, insere, remove] :
         {std::tuple{grdFluxoVariavel, btnInsereFluxoVariavel, btnRemoveFluxoVariavel},
          std::tuple{grdEstacaoPermanente, btnInsEstacaoPermanente, btnRemoveEstacaoPermanente},
          std::tuple{grdEstacaoFluxoVarTempo, btnInsereEstacaoVariavel, btnRemoveEstacaoVariavel},
          std::tuple{grdEstacaoVartempo, btnInsereFluxoVar, btnRemoveVariavel},
          std::tuple{grdEstacaoPermEsp, btnInsereNoPermEsp, btnRemovNoPermEsp},
          std::tuple{grdEstacaoVarNosEsp, btnInsEstVarEsp, btnRemoveEstEsp},
          std::tuple{grdFluxoVarNoEsp, btnInsereValorEsp, btnRemoveValorEsp}}) {
        // Each grid has to be told of both its buttons. A new grid with such buttons belongs in
        // this list too.
        g->addOwnButton(insere);
        g->addOwnButton(remove);
    }
}

// Connects every button to its handler and gives the three series grids their time column. It runs
// once, from the constructor; connecting a second time would make each click act twice.
void TfraFluxosPorArea::ligaBotoes()
{
    // A refused post or a database error inside a handler is shown, never
    // let out of the event loop.
    const auto liga = [this](QAbstractButton* b, void (TfraFluxosPorArea::*f)()) {
        // The handler is passed as a member pointer and called inside the guard. EAbort ends the
        // action silently, for instance when the user gave up, while other standard exceptions are
        // shown to the user.
        connect(b, &QAbstractButton::clicked, this, corvane::guarded(b, [this, f] {
                    try {
                        (this->*f)();
                    } catch (const corvane::EAbort&) {
                    } catch (const std::exception& e) {
                        corvane::showException(this, e);
                    }
                }));
    };
    // The four buttons of a unit group share one handler, because it only repaints; the delegate
    // finds out which button is checked when it draws.
    for (QRadioButton* r : {rgrSegVarTempo, rgrHorasVarTempo, rgrDiasVarTempo, rgrDataHoraVarTempo})
        liga(r, &TfraFluxosPorArea::rgrSegVarTempoClick);
    for (QRadioButton* r : {rgrSeg, rgrHoras, rgrDias, rgrDataHora})
        liga(r, &TfraFluxosPorArea::rgrSegClick);
    for (QRadioButton* r : {rgrSegEspVar, rgrHorasEspVar, rgrDiasEspVar, rgrDataHoraEspVar})
        liga(r, &TfraFluxosPorArea::rgrSegEspVarClick);
    // This handler takes no part in the exception wrapping: it only switches a page and does not
    // touch a dataset.
    connect(rgrTipoDistEsp, &TRadioGroupZv::itemIndexChanged, this, [this] { rgrTipoDistEspChange(); });
    liga(btnInsereFluxoVariavel, &TfraFluxosPorArea::btnInsereFluxoVariavelClick);
    liga(btnInsereFluxoVar, &TfraFluxosPorArea::btnInsereFluxoVarClick);
    liga(btnInsereValorEsp, &TfraFluxosPorArea::btnInsereValorEspClick);
    // The handler's name differs from the button's here: the insert button of the permanent
    // stations is served by btnInsereEstacaoClick.
    liga(btnInsEstacaoPermanente, &TfraFluxosPorArea::btnInsereEstacaoClick);
    liga(btnInsereEstacaoVariavel, &TfraFluxosPorArea::btnInsereEstacaoVariavelClick);
    liga(btnInsereNoPermEsp, &TfraFluxosPorArea::btnInsereNoPermEspClick);
    liga(btnInsEstVarEsp, &TfraFluxosPorArea::btnInsEstVarEspClick);
    liga(btnRemoveFluxoVariavel, &TfraFluxosPorArea::btnRemoveFluxoVariavelClick);
    liga(btnRemoveVariavel, &TfraFluxosPorArea::btnRemoveVariavelClick);
    liga(btnRemoveValorEsp, &TfraFluxosPorArea::btnRemoveValorEspClick);
    liga(btnRemoveEstacaoPermanente, &TfraFluxosPorArea::btnRemoveEstacaoPermanenteClick);
    liga(btnRemoveEstacaoVariavel, &TfraFluxosPorArea::btnRemoveEstacaoVariavelClick);
    liga(btnRemovNoPermEsp, &TfraFluxosPorArea::btnRemovNoPermEspClick);
    liga(btnRemoveEstEsp, &TfraFluxosPorArea::btnRemoveEstEspClick);
    liga(btnImportaEvapVarTempo, &TfraFluxosPorArea::btnImportaEvapVarTempoClick);
    liga(btnImportaEstacoesPermanentes, &TfraFluxosPorArea::btnImportaEstacoesPermanentesClick);
    liga(btnImportaEstacao, &TfraFluxosPorArea::btnImportaEstacaoClick);
    liga(btnImportaNoPermEsp, &TfraFluxosPorArea::btnImportaNoPermEspClick);
    liga(btnImportaEstVarNosEsp, &TfraFluxosPorArea::btnImportaEstVarNosEspClick);
    liga(btnImportaEstEsp, &TfraFluxosPorArea::btnImportaEstEspClick);

    // The time column of each series shows its step's time in the unit of
    // its group, from the host's interval as it stands (a changed interval
    // shows at once).
    const auto tempo = [this](TGridZv* g, std::vector<QRadioButton*> r, TSerieFluxo serie) {
        // The grid owns its delegate. The lambda captures `this` and looks up `tempoDoPasso` and
        // `dataInicial` at each paint, so the host may set them after the frame is built. The
        // buttons are captured as a vector copy because the caller's list is temporary.
        g->setItemDelegateForColumn(
            0, new DelegadoTempo(g, [this, r, serie](const QVariant& passo) -> QString {
                // A row that has no step number yet, or a frame whose host gave no time function,
                // shows an empty cell.
                if (passo.isNull() || !tempoDoPasso)
                    return {};
                QRadioButton* const u[4] = {r[0], r[1], r[2], r[3]};
                // The host answers in seconds and the other units are derived from that: 5400 s is
                // 1.5 hours, and 129600 s is 1.5 days.
                const double s = tempoDoPasso(serie, passo.toInt());
                switch (unidade(u)) {
                case 1:
                    return FormatFloat(QStringLiteral("#0.00"), s / 3600);
                case 2:
                    return FormatFloat(QStringLiteral("#0.00"), s / 86400);
                // Dates are counted in days, so the seconds are divided by 86400 before they are
                // added to the start. With a start at midnight, a step at 129600 s shows noon of
                // the following day. Without `dataInicial` the count begins at day 0.
                case 3:
                    return TextoDataPrograma(corvane::dateTimeFromDays((dataInicial ? dataInicial() : 0) + s / 86400),
                                             true);
                default:
                    return FormatFloat(QStringLiteral("#0.0000"), s);
                }
            }));
    };
    // The serie value tells the host which interval applies, as the uniform, station and node
    // series are timed separately. The buttons must be listed in unit order.
    tempo(grdFluxoVariavel, {rgrSegVarTempo, rgrHorasVarTempo, rgrDiasVarTempo, rgrDataHoraVarTempo},
          TSerieFluxo::Uniforme);
    tempo(grdEstacaoVartempo, {rgrSeg, rgrHoras, rgrDias, rgrDataHora}, TSerieFluxo::Estacao);
    tempo(grdFluxoVarNoEsp, {rgrSegEspVar, rgrHorasEspVar, rgrDiasEspVar, rgrDataHoraEspVar}, TSerieFluxo::No);
}

// Binds the controls to the host's sources. The sources are also kept in `fontes_`, because the
// insert, remove and import handlers work on the datasets directly; before this call they find no
// source and do nothing.
void TfraFluxosPorArea::liga(const Fontes& f)
{
    fontes_ = f;
    for (TDBEditZv* e : {txtTaxa, txtIntervaloTempo, txtDistMinAdmissivel, txtPotencia, txtDistMinEstVar,
                         txtPotenciaVariavel, txtIntTempo, txtIntTempoFluxoEsp})
        e->setDataSource(f.fluxo);
    cmbDistFluxos->setDataSource(f.fluxo);
    cmbDistFluxos->setListSource(f.modos);
    rgrTipoDistEsp->setDataSource(f.fluxo);
    grdFluxoVariavel->setDataSource(f.uniforme);
    // Both station grids share one source, so the current station is the same on the permanent and
    // the variable page, and an insert or removal on one shows on the other. The two node grids
    // below share theirs in the same way.
    grdEstacaoPermanente->setDataSource(f.estacoes);
    grdEstacaoFluxoVarTempo->setDataSource(f.estacoes);
    grdEstacaoVartempo->setDataSource(f.serieEstacao);
    grdEstacaoPermEsp->setDataSource(f.nos);
    grdEstacaoVarNosEsp->setDataSource(f.nos);
    grdFluxoVarNoEsp->setDataSource(f.serieNo);
}

// Shows the general page that belongs to a mode code: 11 selects page 0, 21 page 1, 13 page 2 and
// 23 page 3. Mode 0 hides the stack.
void TfraFluxosPorArea::mostraModo(int modo)
{
    bokFluxoGeral->setVisible(modo != 0);
    const int pagina = modo == 11 ? 0 : modo == 21 ? 1 : modo == 13 ? 2 : modo == 23 ? 3 : -1;
    // A code that is not listed leaves the current page as it is; a negative index is not passed
    // on to the stack.
    if (pagina >= 0)
        bokFluxoGeral->setCurrentIndex(pagina);
}

void TfraFluxosPorArea::ConfiguraAparencia(int largura, int altura)
{
    // The pages fill their parents through their layouts; the host fixes the
    // frame's own size.
    setFixedSize(largura, std::max(altura - 2, 0));
    // The tabs are kept a little smaller than the frame. A host size of 400 by 300 gives a frame
    // of 400 by 298 and tabs of 398 by 290; the lower bound of 0 keeps tiny sizes from turning
    // negative.
    bokTipoFluxo->setFixedSize(std::max(largura - 2, 0), std::max(altura - 10, 0));
}

void TfraFluxosPorArea::rgrSegVarTempoClick()
{
    // A repaint is enough, since the time texts are not stored and the delegate works them out
    // again in the new unit. The dataset is not touched.
    grdFluxoVariavel->viewport()->update();
}

void TfraFluxosPorArea::rgrSegClick()
{
    grdEstacaoVartempo->viewport()->update();
}

void TfraFluxosPorArea::rgrSegEspVarClick()
{
    grdFluxoVarNoEsp->viewport()->update();
}

void TfraFluxosPorArea::rgrTipoDistEspChange()
{
    // Item 1 is the variable mode. Item 0 and a negative index, when nothing is chosen, both lead
    // to the permanent page.
    bokFluxoEsp->setCurrentWidget(rgrTipoDistEsp->ItemIndex() > 0 ? tabEstacaoVariavelEsp : tabEstacaoPermEsp);
}

// Reports the time of the selected step on the series page now open, in seconds and in the unit of
// its group. `tempo` is -1 when there is no such step, and `tempoSeg` then keeps the caller's
// value, so `tempo` has to be tested first.
void TfraFluxosPorArea::TempoSelecionado(double& tempoSeg, double& tempo, bool& ehData) const
{
    ehData = false;
    TDataSource* serie = nullptr;
    QString coluna;
    std::vector<QRadioButton*> r;
    TSerieFluxo qual = TSerieFluxo::Uniforme;
    // The open tab and the open page inside it decide which series counts. Each branch sets
    // source, step column, series kind and buttons together, and these must match one another. On
    // a page without a series `serie` stays null.
    if (bokTipoFluxo->currentWidget() == tabFluxoGeral && bokFluxoGeral->currentWidget() == tabEstacaoVariavel) {
        serie = fontes_.serieEstacao, coluna = QString::fromLatin1(col::ESTACAOFLUXOVARTEMPO::EFTPASSOTEMPO),
        qual = TSerieFluxo::Estacao;
        r = {rgrSeg, rgrHoras, rgrDias, rgrDataHora};
    } else if (bokTipoFluxo->currentWidget() == tabFluxoGeral &&
               bokFluxoGeral->currentWidget() == tabInstavelHomogeneo) {
        serie = fontes_.uniforme, coluna = QString::fromLatin1(col::FLUXOVARIAVELNOTEMPO::FVTPASSOTEMPO),
        qual = TSerieFluxo::Uniforme;
        r = {rgrSegVarTempo, rgrHorasVarTempo, rgrDiasVarTempo, rgrDataHoraVarTempo};
    } else if (bokTipoFluxo->currentWidget() == tabFluxoEsp && bokFluxoEsp->currentWidget() == tabEstacaoVariavelEsp) {
        serie = fontes_.serieNo, coluna = QString::fromLatin1(col::FLUXOVARIAVELNOTEMPO::FVTPASSOTEMPO),
        qual = TSerieFluxo::No;
        r = {rgrSegEspVar, rgrHorasEspVar, rgrDiasEspVar, rgrDataHoraEspVar};
    }
    // Steps count from 1, so 0 can stand for no series page, no open dataset, no row or an empty
    // step field.
    const int passo = serie ? chave(serie, coluna) : 0;
    if (passo == 0 || !tempoDoPasso) {
        tempo = -1;
        return;
    }
    tempoSeg = tempoDoPasso(qual, passo);
    // A nonzero step means one of the branches above ran, so `r` holds its four buttons here.
    QRadioButton* const u[4] = {r[0], r[1], r[2], r[3]};
    switch (unidade(u)) {
    case 1:
        tempo = tempoSeg / 3600;
        break;
    case 2:
        tempo = tempoSeg / 86400;
        break;
    case 3:
        // The result is a day count and no longer a duration, which `ehData` tells the caller. A
        // start of 45000 and a step at 129600 s give 45001.5.
        tempo = (dataInicial ? dataInicial() : 0) + tempoSeg / 86400;
        ehData = true;
        break;
    default:
        tempo = tempoSeg;
    }
}

// Reads an integer field of the current row and returns 0 when there is no source, no open
// dataset, no row, no such field or a null value. The handlers therefore take 0 as "nothing
// selected" and stop there.
int TfraFluxosPorArea::chave(TDataSource* src, const QString& campo) const
{
    corvane::SqlDataset* ds = src ? src->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty())
        return 0;
    const TField* f = ds->FindField(campo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

void TfraFluxosPorArea::insereRegistro(TDataSource* src, TGridZv* g)
{
    if (!src || !src->DataSet())
        return;
    // The host's hook runs before the row is appended, so whatever it prepares is in place when
    // the new row begins.
    if (antesDeInserir)
        antesDeInserir();
    // The row is only begun here, not posted; the focus moves to the grid so that the user can
    // fill it in.
    src->DataSet()->Append();
    g->setFocus();
}

// Appends the next step to a series. The number is assigned here because the user cannot type it:
// the time column has no editor.
void TfraFluxosPorArea::inserePasso(TDataSource* pai, TDataSource* serie, const QString& coluna, TGridZv* g)
{
    if (!serie || !serie->DataSet())
        return;
    // A parent row still being edited is posted first, so the step is appended under a stored
    // record. If that post is refused, its exception leaves the method before the series is
    // touched.
    if (pai && pai->DataSet() && corvane::isEditing(*pai->DataSet()))
        pai->DataSet()->Post();
    corvane::SqlDataset& ds = *serie->DataSet();
    // The count is taken before the append, so the new row cannot be included. With 3 steps stored
    // the new one becomes 4. This depends on the steps running from 1 without gaps, which is why
    // removePasso() renumbers after a deletion.
    const int n = ds.Active() ? ds.RecordCount() : 0;
    if (antesDeInserir)
        antesDeInserir();
    ds.Append();
    ds.FieldByName(coluna).setValue(n + 1);
    g->setFocus();
}

// Deletes the current row after a confirmation. With no `pergunta` set nothing is deleted.
void TfraFluxosPorArea::removeRegistro(TDataSource* src, const QString& texto)
{
    if (!src || !src->DataSet() || !src->DataSet()->Active() || src->DataSet()->IsEmpty())
        return;
    if (pergunta && pergunta(texto))
        src->DataSet()->Delete();
}

void TfraFluxosPorArea::removePasso(TDataSource* serie, const QString& tabela, const QString& coluna,
                                    const QString& chavePai)
{
    // Both keys are read before the deletion, because afterwards the current row is a different
    // one or there is none.
    const int passo = chave(serie, coluna);
    const int pai = chave(serie, chavePai);
    if (passo == 0 || !pergunta || !pergunta(traduz("Confirma a remoção do item?")))
        return;
    corvane::SqlDataset& ds = *serie->DataSet();
    ds.Delete();
    // The condition limits the renumbering to the series of one parent: for the key column FLUID
    // and parent 7 it is "FLUID=?1" with 7 as its parameter. Without it the series of other
    // parents in the same table would be affected.
    RemovePassoRenumerando(tabela, coluna, chavePai + QStringLiteral("=?1"), {pai}, passo);
    // The renumbering is given the table name and not this dataset, so the dataset is reopened to
    // read the rows again.
    ds.Close();
    ds.Open();
}

void TfraFluxosPorArea::btnInsereFluxoVariavelClick()
{
    // The parent is the flux record itself, because the uniform series hangs directly on it.
    inserePasso(fontes_.fluxo, fontes_.uniforme, col::FLUXOVARIAVELNOTEMPO::FVTPASSOTEMPO, grdFluxoVariavel);
}

void TfraFluxosPorArea::btnInsereFluxoVarClick()
{
    // The parent here is the current station, so a station still being typed is posted before its
    // first step is added.
    inserePasso(fontes_.estacoes, fontes_.serieEstacao, col::ESTACAOFLUXOVARTEMPO::EFTPASSOTEMPO, grdEstacaoVartempo);
}

void TfraFluxosPorArea::btnInsereValorEspClick()
{
    // The same pattern with the current node as parent.
    inserePasso(fontes_.nos, fontes_.serieNo, col::FLUXOVARIAVELNOTEMPO::FVTPASSOTEMPO, grdFluxoVarNoEsp);
}

void TfraFluxosPorArea::btnInsereEstacaoClick()
{
    // This and the next handler append to the same station dataset and differ only in the grid
    // that takes the focus, which must be the one on the visible page. The two node handlers after
    // them follow the same pattern.
    insereRegistro(fontes_.estacoes, grdEstacaoPermanente);
}

void TfraFluxosPorArea::btnInsereEstacaoVariavelClick()
{
    insereRegistro(fontes_.estacoes, grdEstacaoFluxoVarTempo);
}

void TfraFluxosPorArea::btnInsereNoPermEspClick()
{
    insereRegistro(fontes_.nos, grdEstacaoPermEsp);
}

void TfraFluxosPorArea::btnInsEstVarEspClick()
{
    insereRegistro(fontes_.nos, grdEstacaoVarNosEsp);
}

void TfraFluxosPorArea::btnRemoveFluxoVariavelClick()
{
    grdFluxoVariavel->setUpdatesEnabled(false);
    removePasso(fontes_.uniforme, QStringLiteral("FLUXOVARIAVELNOTEMPO"), col::FLUXOVARIAVELNOTEMPO::FVTPASSOTEMPO,
                col::FLUXOVARIAVELNOTEMPO::FLUID);
    grdFluxoVariavel->setUpdatesEnabled(true);
}

void TfraFluxosPorArea::btnRemoveVariavelClick()
{
    // EFLID, the key of the station, limits the renumbering to the steps of the selected station.
    removePasso(fontes_.serieEstacao, QStringLiteral("ESTACAOFLUXOVARTEMPO"), col::ESTACAOFLUXOVARTEMPO::EFTPASSOTEMPO,
                col::ESTACAOFLUXOVARTEMPO::EFLID);
}

void TfraFluxosPorArea::btnRemoveValorEspClick()
{
    // The series of a node is keyed by EFEID, so the steps of the other nodes keep their numbers.
    removePasso(fontes_.serieNo, QStringLiteral("FLUXOSVARTEMPONOESP"), col::FLUXOSVARTEMPONOESP::FVTPASSOTEMPO,
                col::FLUXOSVARTEMPONOESP::EFEID);
}

void TfraFluxosPorArea::btnRemoveEstacaoPermanenteClick()
{
    // Both station pages remove from the one shared dataset, so the station disappears from both
    // grids.
    removeRegistro(fontes_.estacoes, traduz("Confirma a remoção da estação?"));
}

void TfraFluxosPorArea::btnRemoveEstacaoVariavelClick()
{
    removeRegistro(fontes_.estacoes, traduz("Confirma a remoção da estação?"));
}

void TfraFluxosPorArea::btnRemovNoPermEspClick()
{
    removeRegistro(fontes_.nos, traduz("Confirma a remoção do nó?"));
}

void TfraFluxosPorArea::btnRemoveEstEspClick()
{
    removeRegistro(fontes_.nos, traduz("Confirma a remoção do nó?"));
}

namespace {
// Closes and opens a dataset again so that rows written outside it appear. A dataset that was
// closed before is open afterwards. A null source is ignored.
void reabre(TDataSource* src)
{
    if (src && src->DataSet()) {
        src->DataSet()->Close();
        src->DataSet()->Open();
    }
}
// Posts a row that is still being edited, and does nothing for a dataset that is merely browsing.
// The imports call it ahead of their own writing and of the reopening that follows.
void gravaPendente(TDataSource* src)
{
    if (src && src->DataSet() && corvane::isEditing(*src->DataSet()))
        src->DataSet()->Post();
}
} // namespace

void TfraFluxosPorArea::btnImportaEvapVarTempoClick()
{
    const int fluid = chave(fontes_.fluxo, col::FLUXOSPORAREA::FLUID);
    QStringList linhas;
    QString nome;
    // ImportaSerie is given the file's name and not the lines, so any function put into
    // `leArquivo` has to fill `nome` as well.
    if (fluid != 0 && leArquivo && leArquivo(linhas, &nome)) {
        // Counts the steps already in the series, with a closed dataset counting as 0, and passes
        // that number to the import.
        const int n =
            fontes_.uniforme && fontes_.uniforme->DataSet()->Active() ? fontes_.uniforme->DataSet()->RecordCount() : 0;
        ImportaSerie(nome, QStringLiteral("FLUXOVARIAVELNOTEMPO"), col::FLUXOVARIAVELNOTEMPO::FLUID, fluid,
                     {{QStringLiteral("FVTPASSOTEMPO"), tcContador, 0, {}, false},
                      {QStringLiteral("FVTTAXA"), tcReal, 2, {}, false}},
                     n, {}, {}, uiImportacao);
    }
    reabre(fontes_.uniforme);
}

void TfraFluxosPorArea::btnImportaEstacoesPermanentesClick()
{
    // A key of 0 means there is no flux record the stations could belong to, and the button then
    // does nothing. No file is asked for here; ImportaTabelaFluxos receives the frame and the open
    // station dataset. Without a `malid` function the mesh is passed as 0.
    if (const int fluid = chave(fontes_.fluxo, col::ESTACAODEFLUXOS::FLUID); fluid != 0 && fontes_.estacoes)
        ImportaTabelaFluxos(this, false, fluid, QStringLiteral("ESTACAODEFLUXOS"), col::ESTACAODEFLUXOS::FLUID,
                            col::ESTACAODEFLUXOS::EFLID, col::ESTACAODEFLUXOS::EFLESTACAO,
                            col::ESTACAODEFLUXOS::EFLCOORDX, col::ESTACAODEFLUXOS::EFLCOORDY,
                            col::ESTACAODEFLUXOS::EFLTAXA, *fontes_.estacoes->DataSet(), malid ? malid() : 0);
}

void TfraFluxosPorArea::btnImportaNoPermEspClick()
{
    // The node variant passes true and leaves the name and coordinate columns empty, since the
    // rows written are nodes of the mesh and only the key and rate columns are named.
    if (const int fluid = chave(fontes_.fluxo, col::ESTACAOFLUXOSNOESP::FLUID); fluid != 0 && fontes_.nos)
        ImportaTabelaFluxos(this, true, fluid, QStringLiteral("ESTACAOFLUXOSNOESP"), col::ESTACAOFLUXOSNOESP::FLUID,
                            col::ESTACAOFLUXOSNOESP::EFEID, {}, {}, {}, QStringLiteral("EFETAXA"),
                            *fontes_.nos->DataSet(), malid ? malid() : 0);
}

void TfraFluxosPorArea::btnImportaEstacaoClick()
{
    const int fluid = chave(fontes_.fluxo, col::ESTACAOFLUXOSNOESP::FLUID);
    QStringList linhas;
    // The file is chosen before anything is posted, so a cancel leaves a row being typed just as
    // it was.
    if (fluid == 0 || !leArquivo || !leArquivo(linhas, nullptr))
        return;
    gravaPendente(fontes_.estacoes);
    const int eflid = ImportaEstacaoSerieFluxo(linhas, fluid, uiImportacao);
    // The station list is reopened ahead of its series, so the new station is already there when
    // the steps are read.
    reabre(fontes_.estacoes);
    reabre(fontes_.serieEstacao);
    // Reopening loses the current row, so the imported station is looked up by its key and
    // selected. A key of 0 means there is no station to go to.
    if (eflid != 0 && fontes_.estacoes)
        fontes_.estacoes->DataSet()->Locate(col::ESTACAODEFLUXOS::EFLID, {eflid});
}

void TfraFluxosPorArea::btnImportaEstVarNosEspClick()
{
    const int fluid = chave(fontes_.fluxo, col::ESTACAODEFLUXOS::FLUID);
    QStringList linhas;
    if (fluid == 0 || !leArquivo || !leArquivo(linhas, nullptr))
        return;
    gravaPendente(fontes_.nos);
    // The nodes belong to a mesh, so its number goes along with the flux key; it is 0 when the
    // host gave no `malid` function.
    ImportaNosSerieFluxo(linhas, fluid, malid ? malid() : 0, uiImportacao);
    // Nodes and steps may both have been written, so both datasets are read again, the parent
    // first.
    reabre(fontes_.nos);
    reabre(fontes_.serieNo);
}

void TfraFluxosPorArea::btnImportaEstEspClick()
{
    // The import goes into the node selected in the grid, so the key comes from the node row and
    // not from the flux record. Without a selected node no file is asked for.
    const int efeid = chave(fontes_.nos, col::ESTACAOFLUXOSNOESP::EFEID);
    QStringList linhas;
    if (efeid == 0 || !leArquivo || !leArquivo(linhas, nullptr))
        return;
    ImportaSerieNoFluxo(linhas, efeid, uiImportacao);
    // Only the steps are read again; the node list stays open and keeps its current row, so the
    // grid shows the series just imported.
    reabre(fontes_.serieNo);
}
