/*
 * Builds and drives two pages of the particle model: the barriers with their points, and the
 * containment equipment with its positions over time. Each page has a master dataset keyed by the
 * model and a detail dataset that follows the current master row. Dataset events lead to habilita,
 * which sets the buttons, and the button handlers post the master before they touch what depends
 * on it. Drawing a barrier and showing retained volumes are left to functions in the services
 * object, which may be unset. Barrier points come back from the drawing and are written straight
 * to the database, so the detail is closed and reopened around that step.
 */
#include "PaginaBarreiraML.h"

#include "ConstrutorForm.h"
#include "DadosDriftan.h"
#include "DataSource.h"
#include "ImportacoesDriftan.h"
#include "ItensDriftan.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// A closed dataset counts as empty, so the callers need not test Active first.
bool vazio(const corvane::SqlDataset& ds)
{
    return !ds.Active() || ds.IsEmpty();
}
} // namespace

// The points query takes sqlBarreira as its master, so that member has to be constructed first.
// C++ follows the order of declaration in the class, not the order written here.
TPaginaBarreiraML::TPaginaBarreiraML(TJanelaModelo& j, TServicosDriftan& servicos)
    : TPaginaItensML(j),
      sqlBarreira(detalhe(QStringLiteral("SELECT * FROM BARREIRA WHERE MTLID=:MTLID ORDER BY BARNOME"),
                          InvalidaQuando::PostEDelete)),
      sqlPontosBarreira(
          subDetalhe(sqlBarreira, QStringLiteral("SELECT * FROM PONTOSDABARREIRA WHERE BARID=:BARID ORDER BY PTBORDEM"),
                     InvalidaQuando::PostEDelete)),
      servicos_(servicos)
{
    sqlBarreira.setIdField(QStringLiteral("BARID"));
    sqlBarreira.OnNewRecord = [this](corvane::SqlDataset& ds) { ValorInicial(ds, "MTLID", janela.IdModelo()); };
    // A new point is tied to the current barrier and numbered after the existing ones: with three
    // points it gets PTBORDEM 4. The detail query sorts by this column, and so does the drawing.
    sqlPontosBarreira.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ValorInicial(ds, "BARID", ChaveAtual(sqlBarreira, QStringLiteral("BARID")));
        ValorInicial(ds, "PTBORDEM", sqlPontosBarreira.RecordCount() + 1);
    };
    // A changed field value cannot alter whether there are rows, so that event is skipped. The
    // links are made before the buttons exist and habilita uses the buttons, so no dataset may be
    // opened until the rest of the constructor has run.
    for (TADOQueryZv* ds : {&sqlBarreira, &sqlPontosBarreira})
        ds->AddDataLink([this](corvane::DataEvent e, int) {
            if (e != corvane::DataEvent::FieldChanged)
                habilita();
        });
    QWidget* w = aba("tabBarreira");
    auto* lay = new QHBoxLayout(w);
    grdBarreira = grade(w, "grdBarreira", fonte(w, sqlBarreira),
                        {coluna("BARNOME", QT_TRANSLATE_NOOP("Corvane", "Nome da Barreira"))});
    btnInsereBarreira = botao(w, "btnInsereBarreira", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma barreira"),
                              [this] { protegido([this] { btnInsereBarreiraClick(); }); });
    btnRemoveBarreira =
        botao(w, "btnRemoveBarreira", "-", QT_TRANSLATE_NOOP("Corvane", "Remove a barreira selecionada"),
              [this] { protegido([this] { btnRemoveBarreiraClick(); }); });
    lay->addLayout(comBotoes(grdBarreira, {btnInsereBarreira, btnRemoveBarreira}), 1);
    auto* grupo = nomeado<QGroupBox>(w, "grpBarreira");
    grupo->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Barreira")));
    auto* lg = new QVBoxLayout(grupo);
    grdPontosBarreira = grade(grupo, "grdPontosBarreira", fonte(grupo, sqlPontosBarreira),
                              {coluna("PTBCOORDENADAX", QT_TRANSLATE_NOOP("Corvane", "Coordenada X")),
                               coluna("PTBCOORDENADAY", QT_TRANSLATE_NOOP("Corvane", "Coordenada Y"))});
    grdPontosBarreira->setMinimumHeight(120);
    EnterAvanca(grdPontosBarreira);
    btnDesenhaBarreira = botao(grupo, "btnDesenhaBarreira", QT_TRANSLATE_NOOP("Corvane", "Desenha"),
                               QT_TRANSLATE_NOOP("Corvane", "Seleciona nós que fazem parte da barreira"),
                               [this] { protegido([this] { btnDesenhaBarreiraClick(); }); });
    lg->addLayout(comBotoes(grdPontosBarreira, {btnDesenhaBarreira}));
    lay->addWidget(grupo, 1);
}

// The buttons are set once after the base class has done its part, so they are right whatever
// events came before.
void TPaginaBarreiraML::abre()
{
    TPaginaItensML::abre();
    habilita();
}

// Drawing needs a barrier to put the points in, so it follows the same condition as removal.
void TPaginaBarreiraML::habilita()
{
    const bool tem = !vazio(sqlBarreira);
    btnRemoveBarreira->S()->setInterfaceLevel(tem ? alFull : alDenied);
    btnDesenhaBarreira->S()->setInterfaceLevel(tem ? alFull : alDenied);
}

// Posting first stores the barrier being typed, or raises its error before a new row is begun.
void TPaginaBarreiraML::btnInsereBarreiraClick()
{
    corvane::postPendingEdit(sqlBarreira);
    sqlBarreira.Append();
    grdBarreira->setFocus();
}

// The question is asked only when there is a row to remove.
void TPaginaBarreiraML::btnRemoveBarreiraClick()
{
    if (!vazio(sqlBarreira) && pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da Barreira?"))))
        sqlBarreira.Delete();
}

// Hands all barriers of the model to the drawing service and stores the points of those marked as
// edited. With no barrier or no service set it does nothing.
void TPaginaBarreiraML::btnDesenhaBarreiraClick()
{
    if (vazio(sqlBarreira) || !servicos_.criaBarreira)
        return;
    // The list below is read by separate queries, which see only what is stored; an unposted name
    // or a new barrier would be absent from the drawing.
    corvane::postPendingEdit(sqlBarreira);
    const int atual = ChaveAtual(sqlBarreira, QStringLiteral("BARID"));
    std::vector<TBarreiraDesenho> barreiras;
    TADOQueryZv lista(&janela.conexao(), QStringLiteral("SELECT BARNOME, BARID FROM BARREIRA WHERE MTLID=:MTLID"));
    lista.SetParam(QStringLiteral("MTLID"), janela.IdModelo());
    lista.Open();
    for (lista.First(); !lista.Eof(); lista.Next()) {
        TBarreiraDesenho b;
        b.nome = lista.Fields(0).AsString();
        b.barid = lista.Fields(1).AsInteger();
        // Marks the current barrier. With barriers 4, 7 and 9 and the grid on 7, only 7 starts
        // with the mark; the others go along with their points but unmarked.
        b.editou = b.barid == atual;
        // The points are read in PTBORDEM order because their order in the vector is all that
        // tells the service how the line runs.
        TADOQueryZv pontos(&janela.conexao(),
                           QStringLiteral("SELECT PTBCOORDENADAX, PTBCOORDENADAY FROM PONTOSDABARREIRA "
                                          "WHERE BARID=:BARID ORDER BY PTBORDEM"));
        pontos.SetParam(QStringLiteral("BARID"), b.barid);
        pontos.Open();
        for (pontos.First(); !pontos.Eof(); pontos.Next())
            b.pontos.emplace_back(pontos.Fields(0).AsFloat(), pontos.Fields(1).AsFloat());
        barreiras.push_back(b);
    }
    servicos_.criaBarreira(janela.IdMalha(), barreiras);
    TCursorEspera espera;
    // The grid's dataset is closed while its table is written behind it; the reopening below reads
    // the new points.
    sqlPontosBarreira.Close();
    {
        // One savepoint spans all marked barriers, and release is reached only when every one has
        // been written. The inner braces end it before the dataset is opened again.
        corvane::Savepoint sp(janela.conexao(), QStringLiteral("barreiras_ml"));
        for (const TBarreiraDesenho& b : barreiras)
            if (b.editou)
                GravaPontosBarreira(janela.conexao(), b.barid, b.pontos);
        sp.release();
    }
    sqlPontosBarreira.Open();
    // Needed here because the points were not posted through sqlPontosBarreira, so its own
    // invalidation on post or delete does not cover them.
    janela.InvalidaVerificacao();
}

// Follows the same plan as the barrier page: the position query depends on sqlContencao, which
// must therefore be declared before it.
TPaginaContencaoML::TPaginaContencaoML(TJanelaModelo& j, TServicosDriftan& servicos)
    : TPaginaItensML(j),
      sqlContencao(detalhe(QStringLiteral("SELECT * FROM CONTENCAODRIFTAN WHERE MTLID=:MTLID ORDER BY CTTID"),
                           InvalidaQuando::PostEDelete)),
      sqlPosicaoContencao(subDetalhe(
          sqlContencao, QStringLiteral("SELECT * FROM POSICAOBARREIRACONTENCAO WHERE CTTID=:CTTID ORDER BY PSCTEMPO"),
          InvalidaQuando::PostEDelete)),
      servicos_(servicos)
{
    sqlContencao.setIdField(QStringLiteral("CTTID"));
    // Starting values in the units of the grid captions: 40 m³, 3 h, 1 mm and 0.0033 m³/s, the
    // last being about 11.9 m³ per hour. A change of unit in a caption would need new numbers
    // here.
    sqlContencao.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ValorInicial(ds, "MTLID", janela.IdModelo());
        ValorInicial(ds, "CTTVOLUMESATURACAO", 40.0);
        ValorInicial(ds, "CTTTEMPOPARADA", 3.0);
        ValorInicial(ds, "CTTESPMEIASATURACAO", 1.0);
        ValorInicial(ds, "CTTVAZAOMAXIMA", 0.0033);
    };
    // A position belongs to the current equipment row, so that row must have its key before a
    // position is added.
    sqlPosicaoContencao.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ValorInicial(ds, "CTTID", ChaveAtual(sqlContencao, QStringLiteral("CTTID")));
    };
    // As on the barrier page, habilita relies on buttons created further down, so the datasets
    // stay closed until then.
    for (TADOQueryZv* ds : {&sqlContencao, &sqlPosicaoContencao})
        ds->AddDataLink([this](corvane::DataEvent e, int) {
            if (e != corvane::DataEvent::FieldChanged)
                habilita();
        });
    QWidget* w = aba("tabContencaoRecolhimento");
    auto* lay = new QVBoxLayout(w);
    grdContencao = grade(w, "grdContencao", fonte(w, sqlContencao),
                         {coluna("CTTEQUIPAMENTO", QT_TRANSLATE_NOOP("Corvane", "Equipamento")),
                          coluna("CTTVOLUMESATURACAO", QT_TRANSLATE_NOOP("Corvane", "Volume Saturação (m³)")),
                          coluna("CTTTEMPOPARADA", QT_TRANSLATE_NOOP("Corvane", "Tempo Parada (h)")),
                          coluna("CTTESPMEIASATURACAO", QT_TRANSLATE_NOOP("Corvane", "Esp. 1/2 Saturação (mm)")),
                          coluna("CTTVAZAOMAXIMA", QT_TRANSLATE_NOOP("Corvane", "Vazão Máxima (m³/s)"))});
    grdContencao->setMinimumHeight(100);
    btnInsereContencao =
        botao(w, "btnInsereContencao", "+",
              QT_TRANSLATE_NOOP("Corvane", "Insere a capacidade de recolhimento por densidade de óleo"),
              [this] { protegido([this] { btnInsereContencaoClick(); }); });
    btnRemoveContencao =
        botao(w, "btnRemoveContencao", "-",
              QT_TRANSLATE_NOOP("Corvane", "Remove a capacidade de recolhimento por densidade de óleo selecioanda"),
              [this] { protegido([this] { btnRemoveContencaoClick(); }); });
    btnVeResultContencao = botao(w, "btnVeResultContencao", QT_TRANSLATE_NOOP("Corvane", "Resultados..."),
                                 QT_TRANSLATE_NOOP("Corvane", "Mostra os volumes retidos pelo contentor selecionado"),
                                 [this] { protegido([this] { btnVeResultContencaoClick(); }); });
    lay->addLayout(comBotoes(grdContencao, {btnInsereContencao, btnRemoveContencao, btnVeResultContencao}), 1);
    QTabWidget* sub = abasDe("tabContencaoRecolhimento");
    QWidget* pagina = aba("tabPosicionamentoContencao");
    auto* lp = new QVBoxLayout(pagina);
    std::vector<TGridColumn> colunas = {coluna("PSCTEMPO", QT_TRANSLATE_NOOP("Corvane", "Tempo (s)"))};
    // Column and caption pairs for the four corners. After the time they follow the order in which
    // CamposPosicoesContencao reads the fields, so the grid shows a line of the import file as it
    // is written.
    const char* cantos[][2] = {{"PSCAX", "Ax"}, {"PSCAY", "Ay"}, {"PSCBX", "Bx"}, {"PSCBY", "By"},
                               {"PSCCX", "Cx"}, {"PSCCY", "Cy"}, {"PSCDX", "Dx"}, {"PSCDY", "Dy"}};
    for (const auto& c : cantos)
        colunas.push_back(coluna(c[0], c[1]));
    grdPosicaoContencao = grade(pagina, "grdPosicaoContencao", fonte(pagina, sqlPosicaoContencao), colunas);
    grdPosicaoContencao->setMinimumHeight(100);
    btnInserePosicao = botao(pagina, "btnInserePosicao", "+",
                             QT_TRANSLATE_NOOP("Corvane", "Insere uma posição para a barreira de contenção"),
                             [this] { protegido([this] { btnInserePosicaoClick(); }); });
    btnRemovePosicao =
        botao(pagina, "btnRemovePosicao", "-", QT_TRANSLATE_NOOP("Corvane", "Remove posição selecionada"),
              [this] { protegido([this] { btnRemovePosicaoClick(); }); });
    btnImportaPosicao = botao(pagina, "btnImportaPosicao", "...",
                              QT_TRANSLATE_NOOP("Corvane", "Importa o posicionamento da barreira de contenção"),
                              [this] { protegido([this] { btnImportaPosicaoClick(); }); });
    lp->addLayout(comBotoes(grdPosicaoContencao, {btnInserePosicao, btnRemovePosicao, btnImportaPosicao}));
    lay->addWidget(sub, 1);
    // Replaces the default, which opens the dialog without a parent, so that it belongs to this
    // tab's window.
    escolheArquivo = [w] { return EscolheArquivoImportacao(w); };
}

void TPaginaContencaoML::abre()
{
    TPaginaItensML::abre();
    habilita();
}

// Adding or importing positions needs an equipment row to own them, while removing one depends on
// the position list itself. The results button is not set here; its handler checks for an empty
// list.
void TPaginaContencaoML::habilita()
{
    const bool tem = !vazio(sqlContencao);
    for (TBitBtnZv* b : {btnRemoveContencao, btnInserePosicao, btnImportaPosicao})
        b->S()->setInterfaceLevel(tem ? alFull : alDenied);
    btnRemovePosicao->S()->setInterfaceLevel(!vazio(sqlPosicaoContencao) ? alFull : alDenied);
}

void TPaginaContencaoML::btnInsereContencaoClick()
{
    corvane::postPendingEdit(sqlContencao);
    sqlContencao.Append();
    grdContencao->setFocus();
}

void TPaginaContencaoML::btnRemoveContencaoClick()
{
    if (!vazio(sqlContencao) && pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da contenção ?"))))
        sqlContencao.Delete();
}

// The equipment row is posted, not the position row: the new position takes its CTTID from it.
void TPaginaContencaoML::btnInserePosicaoClick()
{
    corvane::postPendingEdit(sqlContencao);
    sqlPosicaoContencao.Append();
    grdPosicaoContencao->setFocus();
}

// Looks at the position list and not at the equipment, which may have a row without any position.
void TPaginaContencaoML::btnRemovePosicaoClick()
{
    if (!vazio(sqlPosicaoContencao) &&
        pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do posicionamento ?"))))
        sqlPosicaoContencao.Delete();
}

// The equipment is the list to post and the source of the key; the positions are the list read
// again afterwards.
void TPaginaContencaoML::btnImportaPosicaoClick()
{
    importa(sqlContencao, ChaveAtual(sqlContencao, QStringLiteral("CTTID")), ImportaPosicoesContencao,
            sqlPosicaoContencao);
}

// Without an equipment row, or with no function set for showing results, the click does nothing.
void TPaginaContencaoML::btnVeResultContencaoClick()
{
    if (vazio(sqlContencao) || !servicos_.mostraContencao)
        return;
    servicos_.mostraContencao(sqlContencao.FieldByName(QStringLiteral("CTTID")).AsInteger());
}
