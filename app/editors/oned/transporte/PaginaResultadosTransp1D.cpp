/*
 * Builds the output page and wires it: a list of stored times on the left, the unit choice and the
 * section series on the right. A button click or a newly chosen unit is handed through `protegido`
 * to the callback the window has set, and nothing happens while that callback is empty. The
 * section names come from a detail query on the record's mesh: a new record refills the combo from
 * it, and a changed mesh column requeries it first when it is open.
 */
#include "PaginaResultadosTransp1D.h"

#include "AbasAcopladas.h"
#include "ConstrutorForm.h"
#include "PapelControle.h"
#include "SchemaColumns.h"
#include "WindowParts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const char* const kTabela = QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela");

} // namespace

TPaginaResultadosTransp1D::TPaginaResultadosTransp1D(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlSecoes(detalhe(QStringLiteral("SELECT SE1NOME FROM SECAO1D WHERE M1DID = :M1DID ORDER BY SE1NOME"),
                        InvalidaQuando::Nunca))
{
    QWidget* tab = aba("tabResultados");
    auto* linha = new QHBoxLayout;
    // The time list takes the page's room down to its bottom; the groups
    // beside it keep their own height from the top.
    QBoxLayout* pagina = LayoutDaPagina(tab);
    pagina->addLayout(linha, 1);

    grpMapa = nomeado<QGroupBox>(tab, "grpMapa");
    grpMapa->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Mapa ou Filme")));
    auto* lm = new QVBoxLayout(grpMapa);
    // The unit of the listed times: one column of the list at a time.
    rgrResult = nomeado<QGroupBox>(tab, "rgrResult");
    rgrResult->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Listagem")));
    auto* lu = new QGridLayout(rgrResult);
    unidades = new QButtonGroup(rgrResult);
    const std::pair<const char*, const char*> itens[] = {
        {"rgrResultSegundos", QT_TRANSLATE_NOOP("Corvane", "Segundos")},
        {"rgrResultHoras", QT_TRANSLATE_NOOP("Corvane", "Horas")},
        {"rgrResultDias", QT_TRANSLATE_NOOP("Corvane", "Dias")},
        {"rgrResultDataHora", QT_TRANSLATE_NOOP("Corvane", "Data hh:mm")}};
    // The loop index is the button's id as well as its grid cell: u = 2 (days) lands in row 1,
    // column 0. `unidadeTempo` returns that id, so the order of `itens` fixes the meaning of the
    // numbers.
    for (int u = 0; u < 4; ++u) {
        auto* r = nomeado<QRadioButton>(rgrResult, itens[u].first);
        r->setText(traduz(itens[u].second));
        // Seconds start checked. This comes before the connection below, so building the page does
        // not call `mudaUnidade`.
        r->setChecked(u == 0);
        unidades->addButton(r, u);
        lu->addWidget(r, u / 2, u % 2);
    }
    // A change of unit toggles two buttons, the one released and the one chosen; testing `marcado`
    // makes it one call of `mudaUnidade`.
    QObject::connect(unidades, &QButtonGroup::idToggled, rgrResult, [this](int u, bool marcado) {
        if (marcado && mudaUnidade)
            protegido([this, u] { mudaUnidade(u); });
    });
    vieResult = nomeado<QTableView>(grpMapa, "vieResult");
    vieResult->setSelectionBehavior(QAbstractItemView::SelectRows);
    vieResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vieResult->horizontalHeader()->setStretchLastSection(true);
    // Four times in sight; the notebook's height does not stretch it.
    vieResult->setMinimumHeight(5 * vieResult->verticalHeader()->defaultSectionSize());
    // With the vertical policy ignored, the view's size hint does not count: the minimum height
    // and the layout's stretch decide how tall it is.
    vieResult->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    lm->addWidget(vieResult, 1);
    auto* botoesMapa = new QHBoxLayout;
    // The callback is tested at the click, not here, so the window can set it after the page is
    // built. Calling an empty std::function would throw.
    btnVeResult = botao(
        grpMapa, "btnVeResult", QT_TRANSLATE_NOOP("Corvane", "Tabela..."), kTabela,
        [this] {
            if (veResultado)
                protegido(veResultado);
        },
        botoesMapa);
    btnsurferConcentracao = botao(
        grpMapa, "btnsurferConcentracao", QT_TRANSLATE_NOOP("Corvane", "Surfer..."),
        QT_TRANSLATE_NOOP("Corvane", "Mapa de isolinhas no Surfer"),
        [this] {
            if (veMapa)
                protegido(veMapa);
        },
        botoesMapa);
    botoesMapa->addStretch(1);
    lm->addLayout(botoesMapa);
    linha->addWidget(grpMapa, 2);
    auto* direita = new QVBoxLayout;
    direita->addWidget(rgrResult);

    grpSerieSecao = nomeado<QGroupBox>(tab, "grpSerieSecao");
    grpSerieSecao->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Série em Seção")));
    auto* ls = new QVBoxLayout(grpSerieSecao);
    cmbSecao = nomeado<QComboBox>(grpSerieSecao, "cmbSecao");
    // Keeps room for about ten characters, so the combo has a usable width while it is still
    // empty.
    cmbSecao->setMinimumContentsLength(10);
    ls->addWidget(cmbSecao);
    btnVeSerieSecao = botao(
        grpSerieSecao, "btnVeSerieSecao", QT_TRANSLATE_NOOP("Corvane", "Tabela..."), kTabela,
        [this] {
            if (veSerieSecao)
                protegido(veSerieSecao);
        },
        ls);
    btnVeGraficoSerieSecao = botao(
        grpSerieSecao, "btnVeGraficoSerieSecao", QT_TRANSLATE_NOOP("Corvane", "Grapher..."),
        QT_TRANSLATE_NOOP("Corvane", "Gráfico da série no Grapher"),
        [this] {
            if (veGraficoSecao)
                protegido(veGraficoSecao);
        },
        ls);
    direita->addWidget(grpSerieSecao);
    direita->addStretch(1);
    linha->addLayout(direita, 1);

    // The outputs read stored results: they stay usable on a model that
    // ran, whose inputs are locked.
    for (QWidget* w : std::initializer_list<QWidget*>{vieResult, rgrResult, cmbSecao, btnVeResult,
                                                      btnsurferConcentracao, btnVeSerieSecao, btnVeGraficoSerieSecao})
        MarcaLeitura(w);
}

void TPaginaResultadosTransp1D::campoAlterado(const QString& campo)
{
    if (campo != QString::fromLatin1(col::MODTRANSP1D::M1DID))
        return;
    // A closed query stays closed here; `PreencheSecoes` then leaves the combo empty.
    if (sqlSecoes.Active())
        sqlSecoes.Requery();
    PreencheSecoes();
}

void TPaginaResultadosTransp1D::PreencheSecoes()
{
    // Cleared before the test, so that the names of the previous mesh do not stay when the query
    // is closed.
    cmbSecao->clear();
    if (!sqlSecoes.Active())
        return;
    QStringList nomes;
    for (sqlSecoes.First(); !sqlSecoes.Eof(); sqlSecoes.Next())
        nomes << sqlSecoes.FieldByName(QString::fromLatin1(col::SECAO1D::SE1NOME)).AsString().trimmed();
    // Sorted again after trimming: this order, by character code with capitals before small
    // letters, replaces the query's own.
    nomes.sort();
    cmbSecao->addItems(nomes);
    // Qt selects the first item added to an empty combo; -1 takes that back, so the user has to
    // choose a section.
    cmbSecao->setCurrentIndex(-1);
}

int TPaginaResultadosTransp1D::unidadeTempo() const
{
    // `checkedId` gives -1 when no button is checked, which becomes 0, seconds.
    return std::max(0, unidades->checkedId());
}
