/*
 * Builds and runs the transport editor's page for absorption groups: a grid of groups, a grid of
 * the current group's nodes, and a stack showing either fixed values or a time series. The
 * handlers that need a group begin with grupoAtual, which posts pending edits and returns the
 * group's key, or 0 to stop. Single rows are inserted and removed through the datasets. Bulk work
 * (mesh selection, automatic nodes, coefficient recalculation, import) goes straight through the
 * connection or a helper, so those handlers requery the dataset afterwards to show what was
 * stored.
 */
#include "ConstrutorForm.h"
#include "EditoresGrade.h"
#include "GridZv.h"
#include "ImportaAbsorcao.h"
#include "NosAbsorcao.h"
#include "PaginasEntradaTransporte.h"
#include "PlainButtons.h"
#include "SchemaColumns.h"
#include "SelecaoNosAbsorcao.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TMalha.h"
#include "TdlgCoefAbsorcao.h"
#include "TdmMQA.h"
#include "TextFileLines.h"
#include "TfrmVisualizaMalha.h"
#include "UiImportacao.h"

#include "DataSource.h"
#include "MessageDlg.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

// The order inside matters: the stack and its two sheets have to exist before the data link near
// the end is added, because the link's handler switches between them. Buttons that depend on a
// current row are kept in local variables so they can be handed to SegueLista at the end.
TPaginaAbsorcaoTransporte::TPaginaAbsorcaoTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    QWidget* pagina = aba("tabAbsorcao");
    auto* grupos = MontaGrade(pagina, new TDataSource(pagina, &dados().sqlGrupoAbsorcao), "grdGrupoAbsorcao");
    auto* nos = MontaGrade(pagina, new TDataSource(pagina, &dados().sqlNosGrupoAbs), "grdNosGrupoAbsorcao");
    // QT_TRANSLATE_NOOP at the call sites only marks the caption for extraction; the translation
    // itself happens here, when the column is built.
    const auto coluna = [](const char* campo, const char* rotulo) {
        TGridColumn c;
        c.FieldName = QString::fromLatin1(campo);
        c.Caption = traduz(rotulo);
        return c;
    };
    // The keys of a group, its nodes and its values are the page's own: the
    // grids show what the user edits.
    grupos->setColumns({coluna(col::GRUPOABSORCAOMT::GRATITULO, QT_TRANSLATE_NOOP("Corvane", "Grupo")),
                        coluna(col::GRUPOABSORCAOMT::GRATIPOABSORCAO, QT_TRANSLATE_NOOP("Corvane", "Tipo"))});
    // Column 1 counts from zero, so this is GRATIPOABSORCAO. The row stores 0 or 1 and the
    // delegate offers the matching words; vieGrupoComAbsorcaoTipoPropertiesEditValueChanged tests
    // the stored 1.
    grupos->setItemDelegateForColumn(
        1, new TDelegadoOpcoes(grupos, {{QStringLiteral("0"), traduz(QT_TRANSLATE_NOOP("Corvane", "Permanente"))},
                                        {QStringLiteral("1"), traduz(QT_TRANSLATE_NOOP("Corvane", "Variável"))}}));
    nos->setColumns({coluna(col::NOSGRUPOABSORCAOMT::NGQNO, QT_TRANSLATE_NOOP("Corvane", "Nó")),
                     coluna(col::NOSGRUPOABSORCAOMT::NGQCOEFICIENTE, QT_TRANSLATE_NOOP("Corvane", "Coeficiente"))});
    auto* lay = qobject_cast<QVBoxLayout*>(pagina->layout());
    // Both grids already sit directly in the page's layout. They are taken out here so that each
    // can be added again inside a row with its buttons.
    lay->removeWidget(grupos);
    lay->removeWidget(nos);
    auto* removeGrupo = botao(pagina, "btnRemoveGrupoAbsorcao", "−",
                              QT_TRANSLATE_NOOP("Corvane", "Remove o grupo de absorção selecionado"),
                              [this] { btnRemoveGrupoAbsorcaoClick(); });
    // The insert button stays out of the local variables because it has to work with an empty
    // list, when the first group is created.
    lay->addLayout(comBotoes(grupos, {botao(pagina, "btnInsereGrupo", "+",
                                            QT_TRANSLATE_NOOP("Corvane", "Insere um novo grupo de absorção"),
                                            [this] { btnInsereGrupoClick(); }),
                                      removeGrupo}),
                   1);
    auto* autoNos =
        botao(pagina, "btnAutoNos", QT_TRANSLATE_NOOP("Corvane", "Auto Nós"), nullptr, [this] { btnAutoNosClick(); });
    auto* calculaCoef = botao(pagina, "btnCalculaCoefNosAbsorcao", QT_TRANSLATE_NOOP("Corvane", "Calc. Coef."), nullptr,
                              [this] { btnCalculaCoefNosAbsorcaoClick(); });
    auto* insereNo =
        botao(pagina, "btnInsereNoAbsorcao", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um nó ao grupo selecionado"),
              [this] { btnInsereNoAbsorcaoClick(); });
    auto* removeNo =
        botao(pagina, "btnRemoveNoGrupoAbsorcao", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o nó selecionado"),
              [this] { btnRemoveNoGrupoAbsorcaoClick(); });
    auto* btnSelNos = botao(pagina, "btnSelecionaNos", QT_TRANSLATE_NOOP("Corvane", "Malha..."),
                            QT_TRANSLATE_NOOP("Corvane", "Seleciona os nós "), [this] { btnSelecionaNosClick(); });
    lay->addLayout(comBotoes(nos, {insereNo, removeNo, btnSelNos, autoNos, calculaCoef}), 1);
    // The group's values: one per substance (type 0) or a series (type 1).
    bokAbsorcao = nomeado<QStackedWidget>(pagina, "bokAbsorcao");
    lay->addWidget(bokAbsorcao, 1);
    tabGrupoPermanente = nomeado<QWidget>(bokAbsorcao, "tabGrupoPermanente");
    bokAbsorcao->addWidget(tabGrupoPermanente);
    namespace g = col::GRUPOABSORCAOMT;
    // The fixed values are columns of the group row itself, so these fields edit the same dataset
    // as the group grid, and posting the group stores them too.
    MontaCampos(tabGrupoPermanente, new TDataSource(pagina, &dados().sqlGrupoAbsorcao),
                {{"txtAbsSalinidade", g::GRASALINIDADE, QT_TRANSLATE_NOOP("Corvane", "Salinidade")},
                 {"txtAbsTemperatura", g::GRATEMPERATURA, QT_TRANSLATE_NOOP("Corvane", "Temperatura")},
                 {"txtAbsAmonia", g::GRAAMONIA, QT_TRANSLATE_NOOP("Corvane", "Amônio")},
                 {"txtAbsNitrato", g::GRANITRATO, QT_TRANSLATE_NOOP("Corvane", "Nitrato")},
                 {"txtAbsNitOrg", g::GRANITROGENIOORG, QT_TRANSLATE_NOOP("Corvane", "Nitrogênio Orgânico")},
                 {"txtAbsFosfInorg", g::GRAFOSFINORGANICO, QT_TRANSLATE_NOOP("Corvane", "Fósforo Inorgânico")},
                 {"txtAbsFosfOrg", g::GRAFOSFORGANICO, QT_TRANSLATE_NOOP("Corvane", "Fósforo Orgânico")},
                 {"txtAbsOD", g::GRAOD, QT_TRANSLATE_NOOP("Corvane", "OD")},
                 {"txtAbsDBO", g::GRADBO, QT_TRANSLATE_NOOP("Corvane", "DBO")},
                 {"txtAbsClorofila", g::GRACLOROFILA, QT_TRANSLATE_NOOP("Corvane", "Clorofila")},
                 {"txtAbsZooplancton", g::GRAZOOPLANCTON, QT_TRANSLATE_NOOP("Corvane", "Zooplâncton")}});
    tabGrupoVariavel = nomeado<QWidget>(bokAbsorcao, "tabGrupoVariavel");
    bokAbsorcao->addWidget(tabGrupoVariavel);
    auto* laySerie = new QVBoxLayout(tabGrupoVariavel);
    auto* serie = nomeado<TGridZv>(tabGrupoVariavel, "grdAbsorcaoVariavel");
    // Unlike the fixed values, the series has rows of its own in a separate dataset, tied to the
    // group by GRAID.
    serie->setDataSource(new TDataSource(pagina, &dados().sqlAbsorcaoVariavel));
    {
        namespace v = col::CONCVARGRUPOABSMT;
        // The grid shows TEMPO, while btnInsereConcVariavelClick sets CVGPASSOTEMPO; the step
        // number itself is not a column here.
        serie->setColumns({coluna("TEMPO", QT_TRANSLATE_NOOP("Corvane", "Tempo (s)")),
                           coluna(v::CVGCONCSALINIDADE, QT_TRANSLATE_NOOP("Corvane", "Salinidade")),
                           coluna(v::CVGCONCTEMPERATURA, QT_TRANSLATE_NOOP("Corvane", "Temperatura")),
                           coluna(v::CVGCONCAMONIA, QT_TRANSLATE_NOOP("Corvane", "Amônio")),
                           coluna(v::CVGCONCNITRATO, QT_TRANSLATE_NOOP("Corvane", "Nitrato")),
                           coluna(v::CVGCONCNITROGENIOORG, QT_TRANSLATE_NOOP("Corvane", "Nitrogênio Orgânico")),
                           coluna(v::CVGCONCFOSFINORG, QT_TRANSLATE_NOOP("Corvane", "Fósforo Inorgânico")),
                           coluna(v::CVGCONCFOSFORG, QT_TRANSLATE_NOOP("Corvane", "Fósforo Orgânico")),
                           coluna(v::CVGCONCOD, QT_TRANSLATE_NOOP("Corvane", "OD")),
                           coluna(v::CVGCONCDBO, QT_TRANSLATE_NOOP("Corvane", "DBO")),
                           coluna(v::CVGCONCCLOROFILA, QT_TRANSLATE_NOOP("Corvane", "Clorofila")),
                           coluna(v::CVGCONCZOOPLANCTON, QT_TRANSLATE_NOOP("Corvane", "Zooplâncton"))});
    }
    auto* insereConc = botao(pagina, "btnInsereConcVariavel", "+",
                             QT_TRANSLATE_NOOP("Corvane", "Insere um novo valor a ser absorvido"),
                             [this] { btnInsereConcVariavelClick(); });
    auto* removeConc =
        botao(pagina, "btnRemoveConcVariavel", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o item selecionado"),
              [this] { btnRemoveConcVariavelClick(); });
    laySerie->addLayout(
        comBotoes(serie, {insereConc, removeConc,
                          botao(pagina, "btnImportaConcentracaoAbsorcao", "…",
                                QT_TRANSLATE_NOOP("Corvane", "Importa as concentrações a serem absorvidas"),
                                [this] { btnImportaConcentracaoAbsorcaoClick(); })}),
        1);
    // Held in a replaceable function. `selecao` goes in as the current choice and comes back as
    // the new one, and `mudou` reports whether it changed; btnSelecionaNosClick relies on both.
    selecionaNos = [](int malid, const TIntArray& outros, TIntArray& selecao, bool& mudou) {
        meshview::TfrmVisualizaMalha::SelecionaNosFundo(malid, 0, outros, selecao, mudou);
    };
    // The lambda holds a bare `this`, so the weak pointer is tested first: once the page is gone
    // it has expired and no member is touched. Closing the dataset is skipped; other events
    // refresh the visible sheet.
    dados().sqlGrupoAbsorcao.AddDataLink([this, vivo = std::weak_ptr<bool>(vivo_)](corvane::DataEvent e, int) {
        if (!vivo.expired() && e != corvane::DataEvent::Closed)
            vieGrupoComAbsorcaoTipoPropertiesEditValueChanged();
    });
    // What acts on a current group, node or value waits for one.
    dados().SegueLista(dados().sqlGrupoAbsorcao, {removeGrupo, insereConc, autoNos, insereNo, btnSelNos});
    // Recalculating needs at least one node, so it follows the node list, while the buttons that
    // add nodes follow the group list above.
    dados().SegueLista(dados().sqlNosGrupoAbs, {calculaCoef, removeNo});
    dados().SegueLista(dados().sqlAbsorcaoVariavel, {removeConc});
}

// Picks the sheet from the current group's type: 1 shows the series, any other value the fixed
// fields. A group being inserted into an empty list counts as present, so its values can be typed
// before it is first posted.
void TPaginaAbsorcaoTransporte::vieGrupoComAbsorcaoTipoPropertiesEditValueChanged()
{
    corvane::SqlDataset& g = dados().sqlGrupoAbsorcao;
    const bool variavel = g.Active() && (!g.IsEmpty() || g.State() == dsInsert) &&
                          g.FieldByName(QStringLiteral("GRATIPOABSORCAO")).AsInteger() == 1;
    bokAbsorcao->setCurrentWidget(variavel ? tabGrupoVariavel : tabGrupoPermanente);
    // The group's values show only while there is a group.
    bokAbsorcao->setVisible(g.Active() && (!g.IsEmpty() || g.State() == dsInsert));
}

void TPaginaAbsorcaoTransporte::btnInsereNoAbsorcaoClick()
{
    const int grupo = grupoAtual();
    corvane::SqlDataset& nos = dados().sqlNosGrupoAbs;
    if (!grupo || !nos.Active())
        return;
    // A node still being edited is stored before a new row is opened. grupoAtual has already
    // posted the group, so the new node refers to a stored one.
    if (corvane::isEditing(nos))
        nos.Post();
    nos.Append();
    // The grid only offers the node number and its coefficient, so the keys for group, model and
    // mesh are filled in here.
    nos.FieldByName(QStringLiteral("GRAID")).setValue(grupo);
    nos.FieldByName(QStringLiteral("MT2ID")).setValue(janela.IdModelo());
    nos.FieldByName(QStringLiteral("MALID")).setValue(janela.IdMalha());
}

void TPaginaAbsorcaoTransporte::btnRemoveNoGrupoAbsorcaoClick()
{
    if (!grupoAtual())
        return;
    corvane::SqlDataset& nos = dados().sqlNosGrupoAbs;
    if (!nos.Active() || (nos.IsEmpty() && nos.State() != dsInsert))
        return;
    if (!janela.Pergunta(traduz("Confirma a remoção do nó da composição da região?")))
        return;
    // A row still being inserted is not in the table yet, so it is cancelled; only a stored row is
    // deleted.
    if (nos.State() == dsInsert)
        nos.Cancel();
    else
        nos.Delete();
}

void TPaginaAbsorcaoTransporte::btnSelecionaNosClick()
{
    corvane::SqlDataset& nos = dados().sqlNosGrupoAbs;
    // A new row without a node number is dropped first, since the Post further down would
    // otherwise try to store it.
    if (nos.State() == dsInsert && nos.FieldByName(QStringLiteral("NGQNO")).IsNull())
        nos.Cancel();
    const int grupo = grupoAtual();
    if (!grupo || !selecionaNos)
        return;
    if (corvane::isEditing(nos))
        nos.Post();
    TIntArray antigos, outros;
    // Read after the Post, so a node just typed in the grid is part of the starting selection.
    for (nos.First(); !nos.Eof(); nos.Next())
        antigos.push_back(nos.FieldByName(QStringLiteral("NGQNO")).AsInteger());
    // Sorted by node number, the same order the query below gives the other groups' nodes.
    std::sort(antigos.begin(), antigos.end());
    {
        // Nodes held by the other groups of the same model, which the mesh window receives apart
        // from this group's own. The inner block ends the query before the window opens.
        TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT NGQNO FROM NOSGRUPOABSORCAOMT N, GRUPOABSORCAOMT G "
                                                        "WHERE G.GRAID <> :GRAID AND G.MT2ID = :MT2ID AND G.GRAID = "
                                                        "N.GRAID ORDER BY NGQNO"));
        q.SetParam(QStringLiteral("GRAID"), grupo, ftInteger);
        q.SetParam(QStringLiteral("MT2ID"), janela.IdModelo(), ftInteger);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            outros.push_back(q.Fields(0).AsInteger());
    }
    // The window edits a copy and `antigos` stays as it was, so both lists reach
    // AplicaSelecaoAbsorcao. With {3, 5} before and {3, 9} after, the difference is node 5 leaving
    // and node 9 entering.
    TIntArray selecao = antigos;
    bool mudou = false;
    selecionaNos(janela.IdMalha(), outros, selecao, mudou);
    if (mudou &&
        janela.Pergunta(traduz("A composição de nós da região foi modificada. Deseja salvar as alterações?"))) {
        const TGrupoAbsorcaoModelo g{grupo, janela.IdModelo(), janela.IdMalha()};
        const std::vector<int> falhas = AplicaSelecaoAbsorcao(janela.conexao(), g, antigos, selecao);
        // The returned nodes were not inserted because another group holds them. They change group
        // only after this second question; answering no leaves them where they are, and the rest
        // of the selection stays applied.
        if (!falhas.empty()) {
            QStringList lista;
            for (int n : falhas)
                lista << QString::number(n);
            if (janela.Pergunta(FormataPonto(traduz("Os nós %s não foram inseridos pois já fazem parte de outro grupo. "
                                                    "Deseja que eles mudem para este grupo?"),
                                             {lista.join(QStringLiteral(", "))})))
                MoveNosAbsorcao(janela.conexao(), g, falhas);
        }
    }
    // Runs even when nothing was saved, because the loop above left the dataset past its last row.
    nos.Requery();
}

void TPaginaAbsorcaoTransporte::btnImportaConcentracaoAbsorcaoClick()
{
    const int grupo = grupoAtual();
    if (!grupo)
        return;
    // `escolheArquivo`, when set, replaces the file dialog. An empty name means the choice was
    // cancelled and ends the import silently.
    const QString arquivo = escolheArquivo ? escolheArquivo()
                                           : QFileDialog::getOpenFileName(janela.janelaWidget(), QString(),
                                                                          DiretorioBase() + QStringLiteral("Planilhas"),
                                                                          traduz("Arquivos de Texto (*.txt)"));
    if (arquivo.isEmpty())
        return;
    QStringList linhas;
    if (!readUserTextLines(arquivo, linhas)) {
        janela.Mensagem(FormataPonto(traduz("Não foi possível abrir o arquivo %s."), {arquivo}), mtError);
        return;
    }
    // Starts from the program's own callbacks and replaces two of them, so that questions and
    // errors raised during the import go through this window.
    TImportacaoUi ui = UiImportacaoDoPrograma();
    ui.confirm = [this](const QString& t) { return janela.Pergunta(t); };
    ui.showError = [this](const QString& t) { janela.Mensagem(t, mtError); };
    {
        TCursorEspera espera;
        ImportaConcentracoesAbsorcao(linhas, grupo, tipo_, ui);
    }
    dados().sqlAbsorcaoVariavel.Requery();
}

// Both coefficient dialogs pass through here. `executaDialogo`, when set, decides the result
// instead of the modal run; false makes the caller stop before it writes anything.
bool TPaginaAbsorcaoTransporte::executa(TdlgCoefAbsorcao& d)
{
    if (executaDialogo)
        return executaDialogo(d);
    return d.exec() == QDialog::Accepted;
}

void TPaginaAbsorcaoTransporte::btnInsereGrupoClick()
{
    corvane::SqlDataset& g = dados().sqlGrupoAbsorcao;
    if (!g.Active() || janela.IdModelo() == 0)
        return;
    // Stores a group still being edited before the new row is opened.
    if (corvane::isEditing(g))
        g.Post();
    g.Append();
}

void TPaginaAbsorcaoTransporte::btnRemoveGrupoAbsorcaoClick()
{
    corvane::SqlDataset& g = dados().sqlGrupoAbsorcao;
    if (!g.Active() || (g.IsEmpty() && g.State() != dsInsert))
        return;
    if (janela.Pergunta(traduz("Confirma a remoção do grupo?")))
        g.Delete();
}

namespace {

// The metric coordinates of the model's mesh (node n at n - 1).
struct TCoordenadas {
    TRealArray x, y;
};

// Loads the whole mesh on each call, so the callers wait until their dialog is accepted. The mesh
// is local, which lets its vectors be moved out instead of copied.
TCoordenadas coordenadas(int malha)
{
    int carregada = 0;
    TMalha m;
    CarregaMalha(malha, carregada, m);
    return TCoordenadas{std::move(m.nos.X), std::move(m.nos.Y)};
}

} // namespace

// The current group posted; 0 when there is none.
int TPaginaAbsorcaoTransporte::grupoAtual()
{
    corvane::SqlDataset& g = dados().sqlGrupoAbsorcao;
    // An empty list in insert state still has a group: the first one, not yet posted.
    if (!g.Active() || (g.IsEmpty() && g.State() != dsInsert))
        return 0;
    // The post comes before the key is read, so callers that write rows with this GRAID refer to a
    // stored group.
    if (corvane::isEditing(g))
        g.Post();
    return g.FieldByName(QStringLiteral("GRAID")).AsInteger();
}

void TPaginaAbsorcaoTransporte::btnAutoNosClick()
{
    const int grupo = grupoAtual();
    if (!grupo)
        return;
    // The `true` form of the dialog supplies the rectangle and the law used below;
    // btnCalculaCoefNosAbsorcaoClick uses the `false` form, with a node list and a pivot.
    TdlgCoefAbsorcao d(true, janela.janelaWidget());
    d.grupo(dados().sqlGrupoAbsorcao.FieldByName(QStringLiteral("GRATITULO")).AsString());
    if (!executa(d))
        return;
    const TCoordenadas c = coordenadas(janela.IdMalha());
    const TParametrosSql chave{{QStringLiteral("GRAID"), grupo}};
    // The question appears only if the group already has nodes. Answering no keeps them, and the
    // automatic nodes are then inserted beside them.
    if (ValorSql(janela.conexao(), QStringLiteral("SELECT COUNT(GRAID) FROM NOSGRUPOABSORCAOMT WHERE GRAID = :GRAID"),
                 chave)
                .toInt() > 0 &&
        janela.Pergunta(traduz("Deseja remover os nós já existentes no grupo?")))
        ExecutaSql(janela.conexao(), QStringLiteral("DELETE FROM NOSGRUPOABSORCAOMT WHERE GRAID = :GRAID"), chave);
    const TImportacaoUi ui = UiImportacaoDoPrograma();
    QStringList ignorados;
    {
        TCursorEspera espera;
        // The progress total is the number of mesh nodes, one per x coordinate. Each callback may
        // be unset, so it is tested before use.
        if (ui.waitStart)
            ui.waitStart(static_cast<int>(c.x.size()));
        // If the insertion throws, the progress display is closed before the exception travels on;
        // otherwise it would stay open.
        try {
            ignorados = InsereNosAutoAbsorcao(janela.conexao(), {grupo, janela.IdModelo(), janela.IdMalha()},
                                              d.retangulo(), d.lei(), c.x, c.y, [&ui](int) {
                                                  if (ui.waitStep)
                                                      ui.waitStep();
                                              });
        } catch (...) {
            if (ui.waitClose)
                ui.waitClose();
            throw;
        }
        for (const QString& m : ignorados)
            if (ui.addLog)
                ui.addLog(m);
        if (ui.waitClose)
            ui.waitClose();
    }
    // The messages are shown after the block has ended, so the wait cursor is already gone when
    // the user has to answer.
    if (!ignorados.isEmpty())
        janela.Mensagem(ignorados.join(QLatin1Char('\n')), mtWarning);
    dados().sqlNosGrupoAbs.Requery();
}

void TPaginaAbsorcaoTransporte::btnCalculaCoefNosAbsorcaoClick()
{
    const int grupo = grupoAtual();
    if (!grupo)
        return;
    corvane::SqlDataset& nos = dados().sqlNosGrupoAbs;
    // Posting first puts a node still being edited into the list offered as pivots and among the
    // stored rows that are recalculated.
    if (corvane::isEditing(nos))
        nos.Post();
    std::vector<int> lista;
    for (nos.First(); !nos.Eof(); nos.Next())
        lista.push_back(nos.FieldByName(QStringLiteral("NGQNO")).AsInteger());
    TdlgCoefAbsorcao d(false, janela.janelaWidget());
    d.nos(lista);
    if (!executa(d))
        return;
    const TCoordenadas c = coordenadas(janela.IdMalha());
    {
        TCursorEspera espera;
        // Works on the group's stored rows by key, not on the dataset, hence the requery that
        // follows.
        RecalculaCoeficientesPivo(janela.conexao(), grupo, d.pivo(), d.lei(), c.x, c.y);
    }
    nos.Requery();
    nos.First();
}

void TPaginaAbsorcaoTransporte::btnInsereConcVariavelClick()
{
    const int grupo = grupoAtual();
    corvane::SqlDataset& v = dados().sqlAbsorcaoVariavel;
    if (!grupo || !v.Active())
        return;
    // The pending row must be stored before the query below, or its step would be missing from the
    // maximum and could be given out twice.
    if (corvane::isEditing(v))
        v.Post();
    // The next step follows the last one: a step removed before leaves its
    // gap, and no two rows share a step.
    const int passo = ValorSql(janela.conexao(),
                               QStringLiteral("SELECT COALESCE(MAX(CVGPASSOTEMPO), 0) FROM CONCVARGRUPOABSMT WHERE "
                                              "GRAID = :GRAID"),
                               {{QStringLiteral("GRAID"), grupo}})
                          .toInt() +
                      1;
    janela.PermiteInserir();
    v.Append();
    v.FieldByName(QStringLiteral("GRAID")).setValue(grupo);
    // With steps 1, 2 and 4 stored, the maximum is 4 and the new row gets 5; step 3 stays unused.
    // With no rows, COALESCE gives 0 and the series starts at 1.
    v.FieldByName(QStringLiteral("CVGPASSOTEMPO")).setValue(passo);
}

void TPaginaAbsorcaoTransporte::btnRemoveConcVariavelClick()
{
    corvane::SqlDataset& v = dados().sqlAbsorcaoVariavel;
    // A row being inserted into an empty series passes this test, so the button also acts on a
    // first value not yet posted.
    if (!v.Active() || (v.IsEmpty() && v.State() != dsInsert))
        return;
    if (janela.Pergunta(traduz("Confirma a remoção da concentração ?")))
        v.Delete();
}
