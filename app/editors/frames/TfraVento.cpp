/*
 * Builds the wind editing panel and runs its buttons. One tab holds the general field as a stack
 * of pages (uniform, uniform series, stations, stations with series) and the other the values at
 * chosen nodes. The constructor creates the controls, then `liga` gives them the host's data
 * sources, which the handlers later read back from `fontes_`. Button clicks pass through the
 * optional `envolve` hook into a few shared helpers: `importa`, `insereLinha`, `inserePasso`,
 * `removeLinha` and `removePasso`. The step helpers depend on each other: inserting numbers a step
 * from the row count, so removal must leave the numbering without gaps.
 */
#include "TfraVento.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DBControls.h"
#include "DBLookupCombo.h"
#include "DataSource.h"
#include "GridZv.h"
#include "GuardedAction.h"
#include "PapelControle.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "SchemaColumns.h"
#include "VentoImportacao.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Builds one grid column from a field name and a title. Titles arrive as untranslated source text
// and are translated here, at run time, so callers pass the marked literal and not a translated
// string.
TGridColumn coluna(const char* campo, const char* titulo)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(campo);
    c.Caption = traduz(titulo);
    return c;
}

// The order of `colunas` matters for the series grids: the time column has to come first, because
// `mostraUnidade` later swaps the field of the first column.
TGridZv* grade(QWidget* pai, const char* nome, const std::vector<TGridColumn>& colunas)
{
    auto* g = nomeado<TGridZv>(pai, nome);
    g->setClipboardDelimiter(QLatin1Char('\t'));
    g->setColumns(colunas);
    return g;
}

// QT_TRANSLATE_NOOP marks the text for the translation tools and leaves it as it is. The
// translation itself happens when `coluna` or another user passes it to `traduz`.
const char* const kTituloTempo = QT_TRANSLATE_NOOP("Corvane", "Tempo");
const char* const kTituloIntensidade = QT_TRANSLATE_NOOP("Corvane", "Intensidade");
const char* const kTituloDirecao = QT_TRANSLATE_NOOP("Corvane", "Direção");

} // namespace

TfraVento::TfraVento(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("fraVento"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    bokVento = nomeado<QTabWidget>(this, "bokVento");
    lay->addWidget(bokVento);
    // Both builders parent their tab to `bokVento`, so it must exist before they run. Their order
    // is also the order of the tabs.
    buildGeral();
    buildEspecifico();
}

// Creates a button, registers it by name and connects its click. `operacao` may be left empty, as
// the drawing buttons do; such a button does nothing by itself and relies on the hook `envolve` to
// act on its name.
TBitBtnZv* TfraVento::novoBotao(QWidget* pai, const char* nome, const char* texto, const char* dica,
                                std::function<void()> operacao)
{
    // The global `::botao` must be qualified: inside the class the plain name finds the member
    // that looks a button up.
    TBitBtnZv* b = ::botao(pai, nome, texto, dica);
    const QString n = QString::fromLatin1(nome);
    // The map is keyed by object name, so names must be unique within the frame. A repeated name
    // would replace the earlier entry, and `botao` would then return the later button.
    botoes_[n] = b;
    QObject::connect(b, &QPushButton::clicked, this, corvane::guarded(b, [this, n, op = std::move(operacao)] {
                         // Gives the hook a body it can call even for a button without an
                         // operation; calling an empty std::function would throw.
                         const std::function<void()> corpo = op ? op : [] {};
                         // The hook is tested at the click and not at construction, so a host may
                         // set or change it after the frame is built. It receives the button's
                         // name and the body, and decides whether and when the body runs.
                         if (envolve)
                             envolve(n, corpo);
                         else
                             corpo();
                     }));
    return b;
}

// Looks up with `find`, so an unknown name gives nullptr and adds no entry to the map.
TBitBtnZv* TfraVento::botao(const QString& nome) const
{
    const auto it = botoes_.find(nome);
    return it == botoes_.end() ? nullptr : it->second;
}

// Fills the caller's array with four radio buttons whose index is the unit code used by
// `unidadeDe` and `campoTempo`: 0 seconds, 1 hours, 2 days, 3 date and time. The order of
// `textos`, of the caller's `nomes` and of the cases in `campoTempo` must therefore agree.
TGroupBoxZv* TfraVento::grupoUnidades(QWidget* pai, const char* nome, QRadioButton* (&botoes)[4],
                                      const char* const nomes[4], std::function<void()> clique)
{
    static const char* const textos[4] = {QT_TRANSLATE_NOOP("Corvane", "Segundos"),
                                          QT_TRANSLATE_NOOP("Corvane", "Horas"), QT_TRANSLATE_NOOP("Corvane", "Dias"),
                                          QT_TRANSLATE_NOOP("Corvane", "Data e Hora")};
    auto* g = nomeado<TGroupBoxZv>(pai, nome);
    g->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo em")));
    // The unit the times are listed in, also on a model that ran.
    MarcaLeitura(g);
    auto* l = new QHBoxLayout(g);
    for (int i = 0; i < 4; ++i) {
        botoes[i] = nomeado<QRadioButton>(g, nomes[i]);
        botoes[i]->setText(traduz(textos[i]));
        l->addWidget(botoes[i]);
        // The four buttons share one handler. It is not told which was clicked and asks the group
        // for the checked one, which Qt has already updated when `clicked` is emitted.
        QObject::connect(botoes[i], &QRadioButton::clicked, this, corvane::guarded(botoes[i], clique));
    }
    // Checking by code emits no `clicked`, so the handler does not run here. Nothing is lost: the
    // series grids are built with the field TEMPO, the one for unit 0.
    botoes[0]->setChecked(true);
    return g;
}

// Builds the general tab: the fields shared by the modes on top and, below, the stack with one
// page per mode. The page functions parent their widgets to `bokVentoGeral`, so the stack has to
// be created before they are called.
void TfraVento::buildGeral()
{
    tabGeral = nomeado<QWidget>(bokVento, "tabGeral");
    bokVento->addTab(tabGeral, traduz(QT_TRANSLATE_NOOP("Corvane", "Geral")));
    auto* lay = new QVBoxLayout(tabGeral);
    auto* topo = new QHBoxLayout();
    auto* f = new QFormLayout();
    cmbVento = nomeado<TDBLookupComboBoxZv>(tabGeral, "cmbVento");
    cmbVento->setDataField(col::VENTO::VENTIPODISTGERAL);
    cmbVento->setKeyField(QStringLiteral("CODIGO"));
    cmbVento->setListField(QStringLiteral("TIPO"));
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo")), cmbVento);
    txtParametroCwGeral = nomeado<TDBEditZv>(tabGeral, "txtParametroCwGeral");
    txtParametroCwGeral->setDataField(col::VENTO::VENPARAMETROCWGERAL);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Parâmetro de Calibração Cw")), txtParametroCwGeral);
    topo->addLayout(f, 1);
    rgrTipoVento = nomeado<TDBRadioGroupZv>(tabGeral, "rgrTipoVento");
    rgrTipoVento->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Direção")));
    rgrTipoVento->setItems({traduz(QT_TRANSLATE_NOOP("Corvane", "Azimute")), QStringLiteral("AngVento_X")});
    // Values pair with items by position: the first item, Azimute, stands for "1" in the field and
    // the second for "0". Reordering the items without the values would change the meaning of
    // stored rows.
    rgrTipoVento->Values() = {QStringLiteral("1"), QStringLiteral("0")};
    rgrTipoVento->setDataField(col::VENTO::VENTIPODIRECAOGERAL);
    topo->addWidget(rgrTipoVento);
    auto* desenhos = new QVBoxLayout();
    // Made without an operation: the drawing is left to whoever handles the name `btnDesenhaVento`
    // in `envolve`.
    desenhos->addWidget(novoBotao(tabGeral, "btnDesenhaVento", QT_TRANSLATE_NOOP("Corvane", "Mapa..."),
                                  QT_TRANSLATE_NOOP("Corvane", "Desenha o campo de vento no Surfer")));
    desenhos->addWidget(novoBotao(tabGeral, "btnDesenhaRosaDosVentos", QT_TRANSLATE_NOOP("Corvane", "Rosa..."),
                                  QT_TRANSLATE_NOOP("Corvane", "Desenha a rosa dos ventos no Grapher")));
    topo->addLayout(desenhos);
    lay->addLayout(topo);

    bokVentoGeral = nomeado<QStackedWidget>(tabGeral, "bokVentoGeral");
    tabEstavelHomogeneo = nomeado<QWidget>(bokVentoGeral, "tabEstavelHomogeneo");
    auto* fe = new QFormLayout(tabEstavelHomogeneo);
    txtIntensidade = campo(fe, nullptr, "txtIntensidade", col::VENTO::VENINTENSIDADE, kTituloIntensidade, 14);
    txtAngulo = campo(fe, nullptr, "txtAngulo", col::VENTO::VENANGULO, kTituloDirecao, 14);
    // The first page added to a QStackedWidget becomes the current one, so the steady uniform page
    // shows until another is selected.
    bokVentoGeral->addWidget(tabEstavelHomogeneo);
    bokVentoGeral->addWidget(pageUniforme());
    bokVentoGeral->addWidget(pageEstacaoPermanente());
    bokVentoGeral->addWidget(pageEstacaoVariavel());
    lay->addWidget(bokVentoGeral, 1);
}

// Page of the uniform wind that varies in time: the interval between values, the unit of the time
// column and the grid of steps.
QWidget* TfraVento::pageUniforme()
{
    tabInstavelHomogeneo = nomeado<QWidget>(bokVentoGeral, "tabInstavelHomogeneo");
    QWidget* p = tabInstavelHomogeneo;
    auto* lay = new QVBoxLayout(p);
    auto* f = new QFormLayout();
    txtIntTempoGeral = campo(f, nullptr, "txtIntTempoGeral", col::VENTO::VENINTTEMPOGERAL,
                             QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo entre Valores (s)"), 14);
    lay->addLayout(f);
    static const char* const nomes[4] = {"rgrSegVentoVarTempo", "rgrHorasVentoVarTempo", "rgrDiasVentoVarTempo",
                                         "rgrDataHoraVentoVarTempo"};
    // The group writes its buttons into `unidadesUniforme_`, which `unidadeUniforme` reads. The
    // named pointers set below are aliases to the same four buttons.
    grpTipoTempoVentoVarTempo =
        grupoUnidades(p, "grpTipoTempoVentoVarTempo", unidadesUniforme_, nomes, [this] { rgrSegVentoVarTempoClick(); });
    rgrSegVentoVarTempo = unidadesUniforme_[0];
    rgrHorasVentoVarTempo = unidadesUniforme_[1];
    rgrDiasVentoVarTempo = unidadesUniforme_[2];
    rgrDataHoraVentoVarTempo = unidadesUniforme_[3];
    lay->addWidget(grpTipoTempoVentoVarTempo);
    grdVentoVariavelTempo =
        grade(p, "grdVentoVariavelTempo",
              {coluna("TEMPO", kTituloTempo), coluna(col::VENTOVARIAVELNOTEMPO::VVTINTENSIDADE, kTituloIntensidade),
               coluna(col::VENTOVARIAVELNOTEMPO::VVTANGULO, kTituloDirecao)});
    lay->addLayout(
        comBotoes(grdVentoVariavelTempo,
                  {novoBotao(p, "btnImportaVento", "…", QT_TRANSLATE_NOOP("Corvane", "Importa a série de vento"),
                             [this] { btnImportaVentoClick(); }),
                   novoBotao(p, "btnInsereVentoVariavel", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um valor"),
                             [this] { btnInsereVentoVariavelClick(); }),
                   novoBotao(p, "btnRemoveVentoVariavel", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o valor"),
                             [this] { btnRemoveVentoVariavelClick(); }),
                   novoBotao(p, "btnDesenhaRosaDosVentosInstavelHomogeneo", QT_TRANSLATE_NOOP("Corvane", "Rosa..."),
                             QT_TRANSLATE_NOOP("Corvane", "Desenha a rosa dos ventos no Grapher")),
                   novoBotao(p, "btnProduzMapaDosVentosInstavelHomogeneo", QT_TRANSLATE_NOOP("Corvane", "Vetores..."),
                             QT_TRANSLATE_NOOP("Corvane", "Produz a série de mapas de vetores do vento"))}),
        1);
    return p;
}

// Page of the stations with constant wind. Direction and intensity are columns of the station row
// itself, so one grid is enough, unlike the page of stations with series.
QWidget* TfraVento::pageEstacaoPermanente()
{
    tabEstacaoPermanente = nomeado<QWidget>(bokVentoGeral, "tabEstacaoPermanente");
    QWidget* p = tabEstacaoPermanente;
    auto* lay = new QVBoxLayout(p);
    auto* f = new QFormLayout();
    // Minimum distance and power use the same columns as the two edits on the page of stations
    // with series. Both pages edit one stored value, not one per mode.
    txtDistMinimaPerm = campo(f, nullptr, "txtDistMinimaPerm", col::VENTO::VENDISTMINIMA,
                              QT_TRANSLATE_NOOP("Corvane", "Distância Mínima (m)"), 14);
    txtPotenciaPerm =
        campo(f, nullptr, "txtPotenciaPerm", col::VENTO::VENPOTENCIA, QT_TRANSLATE_NOOP("Corvane", "Potência"), 14);
    lay->addLayout(f);
    grdEstacaoVentoPermanente =
        grade(p, "grdEstacaoVentoPermanente",
              {coluna(col::ESTACAOVENTO::EVHESTACAO, QT_TRANSLATE_NOOP("Corvane", "Estação")),
               coluna(col::ESTACAOVENTO::EVHCOORDX, "X"), coluna(col::ESTACAOVENTO::EVHCOORDY, "Y"),
               coluna(col::ESTACAOVENTO::EVHANGULO, kTituloDirecao),
               coluna(col::ESTACAOVENTO::EVHINTENSIDADE, kTituloIntensidade)});
    lay->addLayout(
        comBotoes(
            grdEstacaoVentoPermanente,
            {novoBotao(p, "btnImportaVentoPermanente", "…", QT_TRANSLATE_NOOP("Corvane", "Importa as estações"),
                       [this] { btnImportaVentoPermanenteClick(); }),
             novoBotao(p, "btnInsEstacaoPermanente", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma estação"),
                       [this] { btnInsereEstacaoClick(); }),
             novoBotao(p, "btnRemoveEstacaoVentoPermanente", "−", QT_TRANSLATE_NOOP("Corvane", "Remove a estação"),
                       [this] { btnRemoveEstacaoVentoPermanenteClick(); })}),
        1);
    return p;
}

// Page of the stations with series, in two levels: the upper grid lists the stations and the lower
// one the steps. A new step takes its key from the current row of the upper grid's dataset.
QWidget* TfraVento::pageEstacaoVariavel()
{
    tabEstacaoVariavel = nomeado<QWidget>(bokVentoGeral, "tabEstacaoVariavel");
    QWidget* p = tabEstacaoVariavel;
    auto* lay = new QVBoxLayout(p);
    auto* f = new QFormLayout();
    txtDistMinimaVar = campo(f, nullptr, "txtDistMinimaVar", col::VENTO::VENDISTMINIMA,
                             QT_TRANSLATE_NOOP("Corvane", "Distância Mínima (m)"), 14);
    txtPotenciaVar =
        campo(f, nullptr, "txtPotenciaVar", col::VENTO::VENPOTENCIA, QT_TRANSLATE_NOOP("Corvane", "Potência"), 14);
    // Bound to the same column as the interval on the uniform series page, so a change made on one
    // page applies to the other mode too.
    txtIntTempoGeralVar = campo(f, nullptr, "txtIntTempoGeralVar", col::VENTO::VENINTTEMPOGERAL,
                                QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo entre Valores (s)"), 14);
    lay->addLayout(f);
    grdEstacaoVentoVar = grade(p, "grdEstacaoVentoVar",
                               {coluna(col::ESTACAOVENTO::EVHESTACAO, QT_TRANSLATE_NOOP("Corvane", "Estação")),
                                coluna(col::ESTACAOVENTO::EVHCOORDX, "X"), coluna(col::ESTACAOVENTO::EVHCOORDY, "Y")});
    lay->addLayout(
        comBotoes(grdEstacaoVentoVar,
                  {novoBotao(p, "btnImportaVentoEstacao", "…",
                             QT_TRANSLATE_NOOP("Corvane", "Importa uma estação com a sua série"),
                             [this] { btnImportaVentoEstacaoClick(); }),
                   novoBotao(p, "btnInsereEstacaoVentoVar", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma estação"),
                             [this] { btnInsereEstacaoVentoVarClick(); }),
                   novoBotao(p, "btnRemoveEstacaoVentoVar", "−", QT_TRANSLATE_NOOP("Corvane", "Remove a estação"),
                             [this] { btnRemoveEstacaoVentoVarClick(); }),
                   novoBotao(p, "btnProduzMapaVento", QT_TRANSLATE_NOOP("Corvane", "Vetores..."),
                             QT_TRANSLATE_NOOP("Corvane", "Produz a série de mapas de vetores do vento"))}),
        1);
    static const char* const nomes[4] = {"rgrSeg", "rgrHoras", "rgrDias", "rgrDataHora"};
    grpTipoTempoVentoVarEstacao =
        grupoUnidades(p, "grpTipoTempoVentoVarEstacao", unidadesEstacao_, nomes, [this] { rgrSegClick(); });
    rgrSeg = unidadesEstacao_[0];
    rgrHoras = unidadesEstacao_[1];
    rgrDias = unidadesEstacao_[2];
    rgrDataHora = unidadesEstacao_[3];
    lay->addWidget(grpTipoTempoVentoVarEstacao);
    grdVentoVarTempoEstacao =
        grade(p, "grdVentoVarTempoEstacao",
              {coluna("TEMPO", kTituloTempo), coluna(col::ESTACAOVENTOVARTEMPO::EVTINTENSIDADE, kTituloIntensidade),
               coluna(col::ESTACAOVENTOVARTEMPO::EVTANGULO, kTituloDirecao)});
    lay->addLayout(comBotoes(grdVentoVarTempoEstacao,
                             {novoBotao(p, "btnInsereVentoVar", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um valor"),
                                        [this] { btnInsereVentoVarClick(); }),
                              novoBotao(p, "btnRemoveVentoVar", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o valor"),
                                        [this] { btnRemoveVentoVarClick(); })}),
                   1);
    return p;
}

// Builds the tab of the node values: a choice between permanent and variable on top and a stack
// with one page for each. Both pages list the same node rows; the variable one adds a grid with
// the steps of a node.
void TfraVento::buildEspecifico()
{
    tabEspecifico = nomeado<QWidget>(bokVento, "tabEspecifico");
    bokVento->addTab(tabEspecifico, traduz(QT_TRANSLATE_NOOP("Corvane", "Valores Locais")));
    auto* lay = new QVBoxLayout(tabEspecifico);
    auto* topo = new QHBoxLayout();
    rgrTipoDistVentoEsp = nomeado<TDBRadioGroupZv>(tabEspecifico, "rgrTipoDistVentoEsp");
    rgrTipoDistVentoEsp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Valores Locais")));
    rgrTipoDistVentoEsp->setItems(
        {traduz(QT_TRANSLATE_NOOP("Corvane", "Permanentes")), traduz(QT_TRANSLATE_NOOP("Corvane", "Variáveis"))});
    // The first item, permanent, is stored as "14" and the second, variable, as "24".
    // `rgrTipoDistVentoEspChange` works with the item's position, so item order, values and pages
    // have to stay in step.
    rgrTipoDistVentoEsp->Values() = {QStringLiteral("14"), QStringLiteral("24")};
    rgrTipoDistVentoEsp->setDataField(col::VENTO::VENTIPODISTESPECIFICO);
    // The handler uses `bokVentoEsp` and its two pages, which are created further down. Nothing
    // placed between here and there may change the selected item.
    QObject::connect(rgrTipoDistVentoEsp, &TRadioGroupZv::itemIndexChanged, this,
                     [this] { rgrTipoDistVentoEspChange(); });
    topo->addWidget(rgrTipoDistVentoEsp);
    rgrTipoDirecaoVentoEsp = nomeado<TDBRadioGroupZv>(tabEspecifico, "rgrTipoDirecaoVentoEsp");
    rgrTipoDirecaoVentoEsp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Direção")));
    rgrTipoDirecaoVentoEsp->setItems({traduz(QT_TRANSLATE_NOOP("Corvane", "Azimute")), QStringLiteral("AngVento_X")});
    rgrTipoDirecaoVentoEsp->Values() = {QStringLiteral("1"), QStringLiteral("0")};
    rgrTipoDirecaoVentoEsp->setDataField(col::VENTO::VENTIPODIRECAOESPECIFICO);
    topo->addWidget(rgrTipoDirecaoVentoEsp);
    auto* f = new QFormLayout();
    txtParametroCwEsp = nomeado<TDBEditZv>(tabEspecifico, "txtParametroCwEsp");
    txtParametroCwEsp->setDataField(col::VENTO::VENPARAMETROCWESPECIFICO);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Parâmetro de Calibração Cw")), txtParametroCwEsp);
    topo->addLayout(f, 1);
    auto* desenhos = new QVBoxLayout();
    desenhos->addWidget(novoBotao(tabEspecifico, "btnDesenhaSurferVentoEspecifico",
                                  QT_TRANSLATE_NOOP("Corvane", "Mapa..."),
                                  QT_TRANSLATE_NOOP("Corvane", "Desenha os valores locais de vento no Surfer")));
    desenhos->addWidget(novoBotao(tabEspecifico, "btnDesenhaRosaDosVentosVentoEsp",
                                  QT_TRANSLATE_NOOP("Corvane", "Rosa..."),
                                  QT_TRANSLATE_NOOP("Corvane", "Desenha a rosa dos ventos no Grapher")));
    topo->addLayout(desenhos);
    lay->addLayout(topo);

    bokVentoEsp = nomeado<QStackedWidget>(tabEspecifico, "bokVentoEsp");
    tabEstacaoPermVentoEsp = nomeado<QWidget>(bokVentoEsp, "tabEstacaoPermVentoEsp");
    auto* lp = new QVBoxLayout(tabEstacaoPermVentoEsp);
    QWidget* p = tabEstacaoPermVentoEsp;
    grdEstacaoVentoPermEsp = grade(
        p, "grdEstacaoVentoPermEsp",
        {coluna(col::NO::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")), coluna("COORDX", "X"), coluna("COORDY", "Y"),
         coluna("EVEANGULO", kTituloDirecao), coluna("EVEINTENSIDADE", kTituloIntensidade)});
    lp->addLayout(
        comBotoes(grdEstacaoVentoPermEsp,
                  {novoBotao(p, "btnImportaEstacaoVentoPermEsp", "…",
                             QT_TRANSLATE_NOOP("Corvane", "Importa os valores locais"),
                             [this] { btnImportaEstacaoVentoPermEspClick(); }),
                   novoBotao(p, "btnInsereEstacaoVentoPermEsp", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um nó"),
                             [this] { btnInsereEstacaoVentoPermEspClick(); }),
                   novoBotao(p, "btnRemoveEstacaoVentoPermEsp", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o nó"),
                             [this] { btnRemoveEstacaoVentoPermEspClick(); })}),
        1);
    bokVentoEsp->addWidget(tabEstacaoPermVentoEsp);

    tabEstacaoVariavelVentoEsp = nomeado<QWidget>(bokVentoEsp, "tabEstacaoVariavelVentoEsp");
    // From here `p` stands for the second page. The button handlers capture `this` and not `p`, so
    // reusing the variable does not affect the buttons made above.
    p = tabEstacaoVariavelVentoEsp;
    auto* lv = new QVBoxLayout(p);
    auto* fv = new QFormLayout();
    txtIntTempoEsp = campo(fv, nullptr, "txtIntTempoEsp", col::VENTO::VENINTTEMPOESPECIFICO,
                           QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo entre Valores (s)"), 14);
    lv->addLayout(fv);
    grdEstacaoVentoVarEsp = grade(
        p, "grdEstacaoVentoVarEsp",
        {coluna(col::NO::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")), coluna("COORDX", "X"), coluna("COORDY", "Y")});
    lv->addLayout(comBotoes(grdEstacaoVentoVarEsp,
                            {novoBotao(p, "btnInsEstVarEsp", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um nó"),
                                       [this] { btnInsEstVarEspClick(); }),
                             novoBotao(p, "btnRemoveEstEsp", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o nó"),
                                       [this] { btnRemoveEstEspClick(); })}),
                  1);
    static const char* const nomes[4] = {"rgrSegEspVar", "rgrHorasEspVar", "rgrDiasEspVar", "rgrDataHoraEspVar"};
    // The handler carries the name of the days button but serves the whole group, as in the other
    // two unit groups.
    GroupBoxZv1 = grupoUnidades(p, "GroupBoxZv1", unidadesNo_, nomes, [this] { rgrDiasEspVarClick(); });
    rgrSegEspVar = unidadesNo_[0];
    rgrHorasEspVar = unidadesNo_[1];
    rgrDiasEspVar = unidadesNo_[2];
    rgrDataHoraEspVar = unidadesNo_[3];
    lv->addWidget(GroupBoxZv1);
    grdVentoVarTempoNoEsp =
        grade(p, "grdVentoVarTempoNoEsp",
              {coluna("TEMPO", kTituloTempo), coluna(col::VENTOVARTEMPONOESP::VVEINTENSIDADE, kTituloIntensidade),
               coluna(col::VENTOVARTEMPONOESP::VVEANGULO, kTituloDirecao)});
    lv->addLayout(
        comBotoes(grdVentoVarTempoNoEsp,
                  {novoBotao(p, "btnImportaEstEsp", "…", QT_TRANSLATE_NOOP("Corvane", "Importa a série do nó"),
                             [this] { btnImportaEstEspClick(); }),
                   novoBotao(p, "btnInsereValorEsp", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um valor"),
                             [this] { btnInsereValorEspClick(); }),
                   novoBotao(p, "btnRemoveValorEsp", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o valor"),
                             [this] { btnRemoveValorEspClick(); })}),
        1);
    bokVentoEsp->addWidget(tabEstacaoVariavelVentoEsp);
    lay->addWidget(bokVentoEsp, 1);
}

// Connects the controls to the host's data sources. It has to run before the handlers can do
// anything useful, and again if the host changes its sources, because they are kept as a copy in
// `fontes_`.
void TfraVento::liga(const TFontesVento& f)
{
    fontes_ = f;
    // These controls edit columns of the single wind row. The element type is spelled out because
    // the list mixes several control classes, from which the compiler could not deduce a common
    // one.
    for (TDataControl* c : std::initializer_list<TDataControl*>{
             cmbVento, rgrTipoVento, rgrTipoDistVentoEsp, rgrTipoDirecaoVentoEsp, txtParametroCwGeral, txtIntensidade,
             txtAngulo, txtIntTempoGeral, txtDistMinimaPerm, txtPotenciaPerm, txtDistMinimaVar, txtPotenciaVar,
             txtIntTempoGeralVar, txtParametroCwEsp, txtIntTempoEsp})
        c->setDataSource(f.vento);
    // The combo has two sources: the wind row, set in the loop above, holds the chosen code, and
    // this list offers the codes (CODIGO) with their text (TIPO).
    cmbVento->setListSource(f.modoVarMet);
    grdVentoVariavelTempo->setDataSource(f.ventoVariavelTempo);
    // Both station grids sit on one dataset, so a station inserted, removed or imported from one
    // page belongs to the other as well. The two node grids below share theirs in the same way.
    grdEstacaoVentoPermanente->setDataSource(f.estacaoVento);
    grdEstacaoVentoVar->setDataSource(f.estacaoVento);
    grdVentoVarTempoEstacao->setDataSource(f.ventoVarTempoEstacao);
    grdEstacaoVentoPermEsp->setDataSource(f.estacaoVentoEsp);
    grdEstacaoVentoVarEsp->setDataSource(f.estacaoVentoEsp);
    grdVentoVarTempoNoEsp->setDataSource(f.ventoVarTempoNoEsp);
}

// Only the outer size is set; the Qt layouts built in the constructor distribute it among the
// controls.
void TfraVento::ConfiguraAparencia(int largura, int altura)
{
    resize(largura, altura);
}

// Lets callers pass a source that was not given: null in, null out. They test the resulting
// dataset once instead of testing source and dataset separately.
corvane::SqlDataset* TfraVento::dataset(TDataSource* s) const
{
    return s ? s->DataSet() : nullptr;
}

// ---- time units

QString TfraVento::campoTempo(int unidade)
{
    // Turns a unit code into the field that holds the time in that unit: 2 gives TEMPODIAS, for
    // instance. Code 0 and values outside 1 to 3 fall back to TEMPO, the time in seconds.
    switch (unidade) {
    case 1:
        return QStringLiteral("TEMPOHRS");
    case 2:
        return QStringLiteral("TEMPODIAS");
    case 3:
        return QStringLiteral("TEMPODTHR");
    default:
        return QStringLiteral("TEMPO");
    }
}

int TfraVento::unidadeDe(QRadioButton* const (&botoes)[4])
{
    for (int i = 0; i < 4; ++i)
        if (botoes[i]->isChecked())
            return i;
    // With no button checked the answer is seconds, the same unit the groups start in.
    return 0;
}

int TfraVento::unidadeUniforme() const
{
    return unidadeDe(unidadesUniforme_);
}
int TfraVento::unidadeEstacao() const
{
    return unidadeDe(unidadesEstacao_);
}
int TfraVento::unidadeNo() const
{
    return unidadeDe(unidadesNo_);
}

// Switches the unit of a series grid by pointing its time column at another field; the stored data
// is not touched and the caption stays the same. Choosing hours gives unit 1, so the first column
// goes from TEMPO to TEMPOHRS.
void TfraVento::mostraUnidade(TGridZv* g, int unidade)
{
    std::vector<TGridColumn> c = g->Columns();
    // Works on a copy of the columns that is handed back with `setColumns`. It needs a grid with
    // at least one column, the time being the first.
    c.front().FieldName = campoTempo(unidade);
    g->setColumns(c);
}

void TfraVento::rgrSegVentoVarTempoClick()
{
    mostraUnidade(grdVentoVariavelTempo, unidadeUniforme());
}
void TfraVento::rgrSegClick()
{
    mostraUnidade(grdVentoVarTempoEstacao, unidadeEstacao());
}
void TfraVento::rgrDiasEspVarClick()
{
    mostraUnidade(grdVentoVarTempoNoEsp, unidadeNo());
}

// Index 0 shows the permanent page; every other index, including -1 for no selection, shows the
// variable one.
void TfraVento::rgrTipoDistVentoEspChange()
{
    bokVentoEsp->setCurrentWidget(rgrTipoDistVentoEsp->ItemIndex() == 0 ? tabEstacaoPermVentoEsp
                                                                        : tabEstacaoVariavelVentoEsp);
}

// Reports the time of the focused step of a series, in seconds and in the unit chosen on its page.
// When there is no step to report, the result comes back as it was default-constructed, so callers
// have to recognise that state.
TTempoSelecionado TfraVento::TempoSelecionado() const
{
    TTempoSelecionado r;
    if (bokVento->currentWidget() != tabGeral)
        return r;
    TDataSource* serie = nullptr;
    int unidade = 0;
    if (bokVentoGeral->currentWidget() == tabEstacaoVariavel) {
        serie = fontes_.ventoVarTempoEstacao;
        unidade = unidadeEstacao();
    } else if (bokVentoGeral->currentWidget() == tabInstavelHomogeneo) {
        serie = fontes_.ventoVariavelTempo;
        unidade = unidadeUniforme();
    } else if (bokVentoEsp->currentWidget() == tabEstacaoVariavelVentoEsp) {
        serie = fontes_.ventoVarTempoNoEsp;
        unidade = unidadeNo();
    }
    // A page without a series leaves `serie` null, which `dataset` passes on, so that case ends
    // here together with a closed or empty series.
    corvane::SqlDataset* ds = dataset(serie);
    if (!ds || !ds->Active() || ds->IsEmpty())
        return r;
    // The seconds come from TEMPO whatever unit is chosen, while `tempo` below follows the unit.
    // With unit 3, `tempo` is read from TEMPODTHR and `ehData` is true, telling the caller to
    // treat it as a date.
    r.segundos = ds->FieldByName(QStringLiteral("TEMPO")).AsFloat();
    r.unidade = unidade;
    r.ehData = unidade == 3;
    r.tempo = ds->FieldByName(campoTempo(unidade)).Value();
    return r;
}

// ---- imports

TImportacaoUi TfraVento::uiImportacao() const
{
    // Asks the host anew at each import, so the interface can differ from one call to the next.
    // Without a provider the importers get a default-constructed one.
    return ui ? ui() : TImportacaoUi{};
}

// Common path of the imports: get the lines of a file, hand them to the importer, then reload the
// dataset the importer wrote behind. `importacao` is called before this returns, which is why
// callers may capture their locals by reference.
void TfraVento::importa(const std::function<bool(const QStringList&)>& importacao, TDataSource* reabrir)
{
    QStringList linhas;
    // Without a file reader, or when it returns false, nothing is imported and the dataset is not
    // reloaded.
    if (!leArquivo || !leArquivo(linhas))
        return;
    importacao(linhas);
    // The reload does not depend on the importer's result, so the grid shows what the table holds
    // after a refused import too. A closed dataset stays closed.
    if (corvane::SqlDataset* ds = dataset(reabrir); ds && ds->Active())
        ds->Requery();
}

namespace {
// Reads an integer from the current row, with 0 meaning "no value": no dataset, closed, empty or a
// null field. Callers use 0 as a test for a missing key, so a real key of 0 could not be told
// apart. `removePasso` also reads the step number with it.
int chave(corvane::SqlDataset* ds, const char* campo)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return 0;
    const TField& f = ds->FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? 0 : f.AsInteger();
}
} // namespace

void TfraVento::btnImportaVentoClick()
{
    const int venid = chave(dataset(fontes_.vento), col::VENTO::VENID);
    importa([&](const QStringList& l) { return ImportaVentoUniforme(l, venid, uiImportacao()); },
            fontes_.ventoVariavelTempo);
}

void TfraVento::btnImportaVentoPermanenteClick()
{
    const int venid = chave(dataset(fontes_.vento), col::VENTO::VENID);
    importa([&](const QStringList& l) { return ImportaEstacoesVentoPermanentes(l, venid, uiImportacao()); },
            fontes_.estacaoVento);
}

// Imports one station with its series and leaves that station as the current row.
void TfraVento::btnImportaVentoEstacaoClick()
{
    const int venid = chave(dataset(fontes_.vento), col::VENTO::VENID);
    // Set inside the lambda and read after `importa` returns. It stays 0 if no file was read or
    // the importer gave no station, and the search below is then skipped.
    int evhid = 0;
    importa(
        [&](const QStringList& l) {
            evhid = ImportaEstacaoVento(l, venid, uiImportacao());
            return evhid != 0;
        },
        fontes_.estacaoVento);
    // Must come after `importa`, whose reload brings the new station into the dataset; before that
    // there would be no such row to find.
    if (corvane::SqlDataset* ds = dataset(fontes_.estacaoVento); evhid && ds && ds->Active())
        ds->Locate(col::ESTACAOVENTO::EVHID, {evhid});
}

void TfraVento::btnImportaEstacaoVentoPermEspClick()
{
    const int venid = chave(dataset(fontes_.vento), col::ESTACAOVENTO::VENID);
    // The nodes belong to a mesh, whose id the host supplies; without a supplier the importer
    // receives 0.
    const int m = malid ? malid() : 0;
    importa([&](const QStringList& l) { return ImportaNosVentoPermanentes(l, venid, m, uiImportacao()); },
            fontes_.estacaoVentoEsp);
}

void TfraVento::btnImportaEstEspClick()
{
    const int eveid = chave(dataset(fontes_.estacaoVentoEsp), col::ESTACAOVENTONOESP::EVEID);
    // The series hangs on the current node row, so with no node the import stops before the file
    // dialog opens.
    if (!eveid)
        return;
    importa([&](const QStringList& l) { return ImportaSerieNoVento(l, eveid, uiImportacao()); },
            fontes_.ventoVarTempoNoEsp);
}

// ---- inserts

void TfraVento::insereLinha(TDataSource* pai, TDataSource* filha, const char* chavePai, const char* chaveFilha,
                            TGridZv* g)
{
    // Adds a row under a parent, for stations and nodes. Only the link to the parent is filled in;
    // the row is left unposted and the grid gets the focus so the user can type the rest.
    corvane::SqlDataset* p = dataset(pai);
    corvane::SqlDataset* f = dataset(filha);
    if (!p || !f || !f->Active())
        return;
    // Stores an edit still open on the parent before a child refers to it. The key is read after
    // this, so it is the key of the stored row.
    corvane::postPendingEdit(*p);
    const int k = chave(p, chavePai);
    f->Append();
    f->FieldByName(QString::fromLatin1(chaveFilha)).setValue(k);
    g->setFocus();
}

// Adds the next step to a series. `campoChave` names the key in the parent and in the series
// alike, so both tables must use the same column name for it.
void TfraVento::inserePasso(TDataSource* pai, TDataSource* serie, const char* campoChave, const char* passo, TGridZv* g)
{
    corvane::SqlDataset* s = dataset(serie);
    corvane::SqlDataset* p = dataset(pai);
    // A parent without a key, such as an empty list of stations, ends here: a step cannot exist
    // without its owner. This test comes before the post, so nothing is stored in that case.
    if (!s || !p || !s->Active() || !chave(p, campoChave))
        return;
    corvane::postPendingEdit(*p);
    // Counted before `Append`, so the new row cannot be included. Steps run from 1 without gaps:
    // with 3 rows the new one gets step 4, and an empty series starts at 1.
    const int n = s->RecordCount();
    const int k = chave(p, campoChave);
    s->Append();
    s->FieldByName(QString::fromLatin1(campoChave)).setValue(k);
    s->FieldByName(QString::fromLatin1(passo)).setValue(n + 1);
    g->setFocus();
}

void TfraVento::btnInsereEstacaoClick()
{
    insereLinha(fontes_.vento, fontes_.estacaoVento, col::VENTO::VENID, col::VENTO::VENID, grdEstacaoVentoPermanente);
}
// Inserts into the same dataset as the permanent stations page; what differs is the grid that
// receives the focus.
void TfraVento::btnInsereEstacaoVentoVarClick()
{
    insereLinha(fontes_.vento, fontes_.estacaoVento, col::VENTO::VENID, col::VENTO::VENID, grdEstacaoVentoVar);
}
void TfraVento::btnInsereEstacaoVentoPermEspClick()
{
    insereLinha(fontes_.vento, fontes_.estacaoVentoEsp, col::VENTO::VENID, col::VENTOVARIAVELNOTEMPO::VENID,
                grdEstacaoVentoPermEsp);
}
void TfraVento::btnInsEstVarEspClick()
{
    insereLinha(fontes_.vento, fontes_.estacaoVentoEsp, col::VENTOVARIAVELNOTEMPO::VENID,
                col::VENTOVARIAVELNOTEMPO::VENID, grdEstacaoVentoVarEsp);
}
void TfraVento::btnInsereVentoVariavelClick()
{
    inserePasso(fontes_.vento, fontes_.ventoVariavelTempo, col::VENTOVARIAVELNOTEMPO::VENID,
                col::VENTOVARIAVELNOTEMPO::VVTPASSOTEMPO, grdVentoVariavelTempo);
}
// The parent here is the current station, not the wind row, so the step goes to the station
// selected in the upper grid.
void TfraVento::btnInsereVentoVarClick()
{
    inserePasso(fontes_.estacaoVento, fontes_.ventoVarTempoEstacao, col::ESTACAOVENTOVARTEMPO::EVHID,
                col::ESTACAOVENTOVARTEMPO::EVTPASSOTEMPO, grdVentoVarTempoEstacao);
}
// Same pattern one level down: the step belongs to the current node row.
void TfraVento::btnInsereValorEspClick()
{
    inserePasso(fontes_.estacaoVentoEsp, fontes_.ventoVarTempoNoEsp, col::VENTOVARTEMPONOESP::EVEID,
                col::VENTOVARTEMPONOESP::VVEPASSOTEMPO, grdVentoVarTempoNoEsp);
}

// ---- removals

void TfraVento::removeLinha(TDataSource* s, const char* texto)
{
    // Removes the current station or node row after confirmation. These rows carry no sequence
    // number, so the dataset's own `Delete` is enough, unlike in `removePasso`.
    corvane::SqlDataset* ds = dataset(s);
    // The tests run in this order so that the user is asked only when there is a row to remove.
    // Without a `pergunta` callback nothing is removed.
    if (!ds || !ds->Active() || ds->IsEmpty() || !pergunta || !pergunta(traduz(texto)))
        return;
    // A row still being inserted is not in the table yet, so dropping it is the whole removal.
    if (ds->State() == dsInsert) {
        ds->Cancel();
        return;
    }
    ds->Delete();
}

void TfraVento::removePasso(TDataSource* s, const char* tabela, const char* campoChave, const char* passo)
{
    // Removes one step and keeps the numbering that `inserePasso` relies on. A plain delete of
    // step 2 out of 5 would leave 1, 3, 4, 5; the next insert would count 4 rows and number the
    // new one 5 again.
    corvane::SqlDataset* ds = dataset(s);
    if (!ds || !ds->Active() || ds->IsEmpty() || !pergunta ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do item?"))))
        return;
    // A step not yet stored is simply dropped. It was given the last number, so the others keep
    // theirs.
    if (ds->State() == dsInsert) {
        ds->Cancel();
        return;
    }
    // Drops typed changes to the row that is about to go, so key and step are read from the stored
    // values and no edit is pending when the dataset reloads.
    if (ds->State() == dsEdit)
        ds->Cancel();
    // Owner and step are taken from the current row now, while it still exists in the dataset.
    const int k = chave(ds, campoChave);
    const int n = chave(ds, passo);
    // Works on the table by name and not through the dataset. The condition limits it to one
    // owner: the key column's name replaces %1, and `k` is the value for the parameter ?1. Without
    // it, steps of other stations or nodes would be affected.
    RemovePassoRenumerando(QString::fromLatin1(tabela), QString::fromLatin1(passo),
                           QStringLiteral("%1=?1").arg(QString::fromLatin1(campoChave)), {k}, n);
    // The table changed behind the dataset, so the rows and step numbers it holds are out of date
    // until this reload.
    ds->Requery();
    // The dataset took no part in the deletion, so the host is told of the change explicitly. The
    // cancelled insert above returns earlier and reports nothing, as the table did not change.
    if (alterou)
        alterou();
}

void TfraVento::btnRemoveEstacaoVentoPermanenteClick()
{
    removeLinha(fontes_.estacaoVento, QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da estação de vento?"));
}
// Acts on the dataset shared with the permanent stations page, so the station disappears from both
// grids.
void TfraVento::btnRemoveEstacaoVentoVarClick()
{
    removeLinha(fontes_.estacaoVento, QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da estação de vento?"));
}
void TfraVento::btnRemoveEstacaoVentoPermEspClick()
{
    removeLinha(fontes_.estacaoVentoEsp, QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da estação de vento?"));
}
// Removes the node row itself, from the list that the permanent page also shows;
// `btnRemoveValorEspClick` removes one step of its series.
void TfraVento::btnRemoveEstEspClick()
{
    removeLinha(fontes_.estacaoVentoEsp, QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da estação de vento?"));
}
// The table name given here must match the dataset in the first argument: one is changed, the
// other supplies the key and is reloaded. The same holds for the two handlers below.
void TfraVento::btnRemoveVentoVariavelClick()
{
    removePasso(fontes_.ventoVariavelTempo, "VENTOVARIAVELNOTEMPO", col::VENTOVARIAVELNOTEMPO::VENID,
                col::VENTOVARIAVELNOTEMPO::VVTPASSOTEMPO);
}
// The key column is the station's, so only the series of the current step's station is renumbered.
void TfraVento::btnRemoveVentoVarClick()
{
    removePasso(fontes_.ventoVarTempoEstacao, "ESTACAOVENTOVARTEMPO", col::ESTACAOVENTOVARTEMPO::EVHID,
                col::ESTACAOVENTOVARTEMPO::EVTPASSOTEMPO);
}
void TfraVento::btnRemoveValorEspClick()
{
    removePasso(fontes_.ventoVarTempoNoEsp, "VENTOVARTEMPONOESP", col::VENTOVARTEMPONOESP::EVEID,
                col::VENTOVARTEMPONOESP::VVEPASSOTEMPO);
}
