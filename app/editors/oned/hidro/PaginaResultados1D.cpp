/*
 * Builds the results tab and keeps its controls in step with the current model and its edit lock.
 * The constructor sets up two detail queries, the stations of the model and the sections of its
 * mesh, and wires each button either to a station handler of the page or to a callback that the
 * owning window fills in. Inserting and importing go through helper calls rather than the dataset,
 * so those handlers requery afterwards. The lock state given to bloqueio is kept in
 * secaoEditavel_, because the field flags made from it have to be set again each time the station
 * query opens.
 */
#include "PaginaResultados1D.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DBControls.h"
#include "DataSource.h"
#include "EntradasPradun.h"
#include "FileDialogs.h"
#include "GridZv.h"
#include "GuardedAction.h"
#include "PapelControle.h"
#include "SchemaColumns.h"
#include "TdmKqz.h"
#include "TextFileLines.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

// The LEFT JOIN keeps stations that have no matching section, with an empty COORDX; an inner join
// would drop them from the grid. The order by EH1NUMERO is also relied on by
// btnInsereEstacaoClick, which finds the new station on the last row.
TPaginaResultados1D::TPaginaResultados1D(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlEstacao(detalhe(QStringLiteral("SELECT E.*, S.SE1DISTANCIA AS COORDX FROM ESTACAOPRADUN E LEFT JOIN "
                                        "SECAO1D S ON S.SE1ID = E.SE1ID WHERE E.MH1ID = :MH1ID ORDER BY E.EH1NUMERO"),
                         InvalidaQuando::PostEDelete, true)),
      sqlSecoes(
          detalhe(QStringLiteral("SELECT * FROM SECAO1D WHERE M1DID = :M1DID ORDER BY SE1NOME"), InvalidaQuando::Nunca))
{
    // Only a default: the member is public, so another source of the file name can be put in its
    // place before the import button is used.
    escolheArquivo = ArquivoDeEntrada;
    recalculaAposGravar(sqlEstacao);
    // aplicaNiveisEstacao does nothing on a closed query, so a lock that arrives before the
    // stations are open takes effect through this hook.
    encadeia(sqlEstacao.AfterOpen, [this](corvane::SqlDataset&) { aplicaNiveisEstacao(); });
    QWidget* tab = aba("tabResultados");
    auto* lay = new QHBoxLayout(tab);
    auto* esquerda = new QVBoxLayout;
    auto* estacoes = nomeado<QGroupBox>(tab, "grpEstacoes");
    estacoes->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Estações")));
    auto* le = new QVBoxLayout(estacoes);
    // The column order counts: index 1 gets the section lookup just below, and indexes 2 and 3 are
    // marked as calculated further down. Moving a column means changing those indexes too.
    grdEstacao = grade(estacoes, "grdEstacao", fonte(estacoes, sqlEstacao),
                       {coluna(col::ESTACAOPRADUN::EH1NOME, QT_TRANSLATE_NOOP("Corvane", "Estação")),
                        coluna(col::ESTACAOPRADUN::SE1ID, QT_TRANSLATE_NOOP("Corvane", "Seção")),
                        coluna("COORDX", QT_TRANSLATE_NOOP("Corvane", "Distância à Origem")),
                        coluna(col::ESTACAOPRADUN::EH1NUMERO, QT_TRANSLATE_NOOP("Corvane", "Num."))});
    {
        // The columns are edited in a copy, so nothing changes in the grid until setColumns hands
        // them back.
        std::vector<TGridColumn> cols = grdEstacao->Columns();
        // The station row stores the section's SE1ID while the user picks and sees SE1NOME.
        cols[1].LookupDataSet = &sqlSecoes;
        cols[1].KeyFieldName = QString::fromLatin1(col::SECAO1D::SE1ID);
        cols[1].ListFieldNames = QString::fromLatin1(col::SECAO1D::SE1NOME);
        grdEstacao->setColumns(cols);
    }
    btnInsereEstacao = botao(estacoes, "btnInsereEstacao", QT_TRANSLATE_NOOP("Corvane", "Insere"), nullptr,
                             [this] { protegido([this] { btnInsereEstacaoClick(); }); });
    btnRemoveEstacao = botao(estacoes, "btnRemoveEstacao", QT_TRANSLATE_NOOP("Corvane", "Remove"), nullptr,
                             [this] { protegido([this] { btnRemoveEstacaoClick(); }); });
    btnImportaEstacao = botao(estacoes, "btnImportaEstacao", QT_TRANSLATE_NOOP("Corvane", "Importa..."),
                              QT_TRANSLATE_NOOP("Corvane", "Importa as estações"),
                              [this] { protegido([this] { btnImportaEstacaoClick(); }); });
    // These three handlers alter the stored stations; the two buttons that follow only show
    // results and are left unmarked.
    for (TBitBtnZv* b : {btnInsereEstacao, btnRemoveEstacao, btnImportaEstacao})
        b->setProperty("ActionType", atChange);
    // The callback is tested at the click and not here, so the window may assign it after the page
    // is built. Until then the button does nothing, where calling an empty std::function would
    // throw. The other output buttons work the same way.
    btnVePerfil = botao(estacoes, "btnVePerfil", QT_TRANSLATE_NOOP("Corvane", "Série..."), nullptr, [this] {
        if (veEstacao)
            protegido(veEstacao);
    });
    // As with the grid below, the button stops following the level of its parents, so a stored
    // series can still be opened while the inputs are locked.
    btnVePerfil->S()->setParentLevel(false);
    btnGrapherPerfil = botao(estacoes, "btnGrapherPerfil", QT_TRANSLATE_NOOP("Corvane", "Gráfico..."), nullptr, [this] {
        if (veGrafico)
            protegido(veGrafico);
    });
    btnGrapherPerfil->S()->setParentLevel(false);
    // Inserts, removals and requeries change whether there is a row to remove, so the button state
    // follows the dataset's events. The link comes after btnRemoveEstacao is created because
    // atualizaBotoes uses that pointer without a test.
    sqlEstacao.AddDataLink([this](corvane::DataEvent, int) { atualizaBotoes(); });
    // The distance and the number are the program's.
    for (int c : {2, 3})
        ColunaCalculada(grdEstacao, c, {});
    // The station names stay editable on a model that ran.
    grdEstacao->S()->setParentLevel(false);
    le->addLayout(
        comBotoes(grdEstacao, {btnInsereEstacao, btnRemoveEstacao, btnImportaEstacao, btnVePerfil, btnGrapherPerfil}));
    esquerda->addWidget(estacoes, 1);
    auto* intervalos = nomeado<QGroupBox>(tab, "grpIntervalos");
    intervalos->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo dos Resultados")));
    auto* fi = new QFormLayout(intervalos);
    // Both intervals belong to the model's own record, not to the stations, hence the window's
    // data source instead of the grid's.
    campo(fi, janela.srcModelo(), "txtIntTempoResult", col::KELVRA1D::MH1INTTEMPORESULT,
          QT_TRANSLATE_NOOP("Corvane", "Espacial (s)"));
    campo(fi, janela.srcModelo(), "txtIntTempoResultTemp", col::KELVRA1D::MH1INTTEMPORESULTTEMP,
          QT_TRANSLATE_NOOP("Corvane", "Temporal (s)"));
    esquerda->addWidget(intervalos);
    lay->addLayout(esquerda, 1);

    auto* saida = nomeado<QGroupBox>(tab, "grpSaidaResultados");
    saida->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultados")));
    saida->setMinimumWidth(220);
    // The results, their listed times and series read what a run stored:
    // usable on a model that ran.
    MarcaLeitura(saida);
    auto* ls = new QVBoxLayout(saida);
    vieResultados = nomeado<QTableView>(saida, "vieResultados");
    vieResultados->setSelectionBehavior(QAbstractItemView::SelectRows);
    vieResultados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vieResultados->horizontalHeader()->setStretchLastSection(true);
    // The unit of the listed times: one column shown at a time.
    auto* unidades = new QHBoxLayout;
    // The position in this array is the column number in vieResultados: 0 seconds, 1 hours, 2
    // days, 3 date and time. The results model must keep its columns in that order.
    const std::pair<const char*, const char*> radios[] = {
        {"rgrSegResult", QT_TRANSLATE_NOOP("Corvane", "Segundos")},
        {"rgrHorasResult", QT_TRANSLATE_NOOP("Corvane", "Horas")},
        {"rgrDiasResult", QT_TRANSLATE_NOOP("Corvane", "Dias")},
        {"rgrDataHoraResult", QT_TRANSLATE_NOOP("Corvane", "Data hh:mm")}};
    for (int c = 0; c < 4; ++c) {
        auto* r = nomeado<QRadioButton>(saida, radios[c].first);
        r->setText(traduz(radios[c].second));
        // Seconds start as the chosen unit. The check is set before the connect, so the handler
        // answers later changes only.
        r->setChecked(c == 0);
        QObject::connect(r, &QRadioButton::toggled, saida, corvane::guarded(r, [this, c](bool marcado) {
                             // A change of unit toggles two buttons, and only the one switched on
                             // acts. Choosing hours (c = 1) shows column 1 and hides 0, 2 and 3.
                             if (!marcado)
                                 return;
                             for (int k = 0; k < 4; ++k)
                                 vieResultados->setColumnHidden(k, k != c);
                         }));
        unidades->addWidget(r);
    }
    ls->addLayout(unidades);
    ls->addWidget(vieResultados, 1);
    btnVeResult = botao(
        saida, "btnVeResult", QT_TRANSLATE_NOOP("Corvane", "Tabela..."), nullptr,
        [this] {
            if (veResultado)
                protegido(veResultado);
        },
        ls);
    btnVeResult->S()->setParentLevel(false);
    btnsurferConcentracao = botao(
        saida, "btnsurferConcentracao", QT_TRANSLATE_NOOP("Corvane", "Mapa..."), nullptr,
        [this] {
            if (veMapa)
                protegido(veMapa);
        },
        ls);
    btnsurferConcentracao->S()->setParentLevel(false);
    auto* serie = nomeado<QGroupBox>(saida, "grpSerieSecao");
    serie->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Série em Seção")));
    auto* lss = new QHBoxLayout(serie);
    cmbSecao = nomeado<QComboBox>(serie, "cmbSecao");
    lss->addWidget(cmbSecao, 1);
    btnVeSerieSecao = botao(
        serie, "btnVeSerieSecao", QT_TRANSLATE_NOOP("Corvane", "Tabela..."), nullptr,
        [this] {
            if (veSerieSecao)
                protegido(veSerieSecao);
        },
        lss);
    btnVeSerieSecao->S()->setParentLevel(false);
    btnVeGraficoSerieSecao = botao(
        serie, "btnVeGraficoSerieSecao", QT_TRANSLATE_NOOP("Corvane", "Gráfico..."), nullptr,
        [this] {
            if (veGraficoSecao)
                protegido(veGraficoSecao);
        },
        lss);
    btnVeGraficoSerieSecao->S()->setParentLevel(false);
    ls->addWidget(serie);
    lay->addWidget(saida, 1);
}

// Refills the section list for the current model. The clear comes before the test, so a model
// whose sections are not open gets an empty list and not the names of the previous one.
void TPaginaResultados1D::registroAtual()
{
    cmbSecao->clear();
    if (!sqlSecoes.Active())
        return;
    for (sqlSecoes.First(); !sqlSecoes.Eof(); sqlSecoes.Next())
        cmbSecao->addItem(sqlSecoes.FieldByName(QString::fromLatin1(col::SECAO1D::SE1NOME)).AsString().trimmed());
    // Adding the first item to an empty combo box selects it; the reset leaves no section chosen
    // until the user picks one.
    cmbSecao->setCurrentIndex(-1);
}

// The flag is stored first because aplicaNiveisEstacao reads it, both now and when the station
// query is next opened.
void TPaginaResultados1D::bloqueio(bool editavel)
{
    secaoEditavel_ = editavel;
    aplicaNiveisEstacao();
    atualizaBotoes();
}

void TPaginaResultados1D::aplicaNiveisEstacao()
{
    if (!sqlEstacao.Active())
        return;
    // The section is read-only exactly when the page is locked, while number and distance are
    // read-only in both states. EH1NOME is absent from the list, which is what leaves the names
    // editable. A field the query does not have is passed over.
    const std::pair<const char*, bool> campos[] = {
        {col::ESTACAOPRADUN::SE1ID, !secaoEditavel_}, {col::ESTACAOPRADUN::EH1NUMERO, true}, {"COORDX", true}};
    for (const auto& [c, somenteLeitura] : campos)
        if (TField* f = sqlEstacao.FindField(QString::fromLatin1(c)))
            f->setReadOnly(somenteLeitura);
}

// Removal is offered only with the query open and at least one row in it.
void TPaginaResultados1D::atualizaBotoes()
{
    btnRemoveEstacao->S()->setAccessLevel(sqlEstacao.Active() && !sqlEstacao.IsEmpty() ? alFull : alReadOnly);
}

// A pending edit is posted before the requery, which rereads the rows. With stations 1, 2 and 4
// the new one gets 5, where count + 1 would give a second 4.
void TPaginaResultados1D::btnInsereEstacaoClick()
{
    corvane::postPendingEdit(sqlEstacao);
    // The largest number + 1: after a removal a count would repeat one.
    const int numero = ProximoNumeroEstacao(janela.IdModelo());
    InsereEstacao(janela.IdModelo(), 0, NomeEstacao(numero), numero);
    sqlEstacao.Requery();
    // The rows are ordered by number and the new number is the largest, so the last row is the new
    // station.
    sqlEstacao.Last();
    grdEstacao->setFocus();
    janela.InvalidaVerificacao();
}

void TPaginaResultados1D::btnRemoveEstacaoClick()
{
    if (!sqlEstacao.Active() || sqlEstacao.IsEmpty())
        return;
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da estação ?"))))
        return;
    sqlEstacao.Delete();
    janela.InvalidaVerificacao();
}

// The file is chosen and read before anything is deleted, so cancelling the dialog or failing to
// read the file leaves the stations as they were.
void TPaginaResultados1D::btnImportaEstacaoClick()
{
    corvane::postPendingEdit(sqlEstacao);
    const QString arquivo = escolheArquivo();
    if (arquivo.isEmpty())
        return;
    QStringList linhas;
    if (!readUserTextLines(arquivo, linhas))
        return;
    const int mh1id = janela.IdModelo();
    // The question is asked only when there are stations. Answering no keeps them, and the
    // imported ones are added to them.
    if (!sqlEstacao.IsEmpty() &&
        pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Deseja remover as estações existentes?"))))
        ExecutaVinculado(QStringLiteral("DELETE FROM ESTACAOPRADUN WHERE MH1ID = ?1"), {mh1id});
    TCursorEspera espera;
    // An import error shows each of its messages and then goes on to the requery, so the grid
    // shows what the database holds after the attempt and the verification is invalidated in that
    // case too.
    try {
        ImportaEstacoes(linhas, mh1id, janela.IdMalha());
    } catch (const TErroImportacao& e) {
        for (const QString& t : e.textos)
            erro(t);
    }
    sqlEstacao.Requery();
    janela.InvalidaVerificacao();
}

// Returns a copy of the row's values, which stays valid when the grid moves on. Callers tell an
// empty result by numero being 0.
TPaginaResultados1D::TEstacaoAtual TPaginaResultados1D::estacaoAtual() const
{
    if (!sqlEstacao.Active() || sqlEstacao.IsEmpty())
        return {};
    return {sqlEstacao.FieldByName(QString::fromLatin1(col::ESTACAOPRADUN::EH1NOME)).AsString().trimmed(),
            sqlEstacao.FieldByName(QString::fromLatin1(col::ESTACAOPRADUN::EH1NUMERO)).AsInteger(),
            sqlEstacao.FieldByName(QString::fromLatin1(col::ESTACAOPRADUN::SE1ID)).AsInteger()};
}
