/*
 * Shows the stations of a sediment model in a grid on the results tab and lets the user type,
 * import, copy or remove them and view their results. A station sits either on a mesh node or at a
 * free point, and the code keeps the two forms apart while the row is edited: consistencia reacts
 * to each field change, and antesDeGravarEstacao checks and completes the row before it is posted.
 * Manual insertion and import both start a row in acrescenta, so they meet the same rules. The
 * remembered node and coordinates tell which field has just changed, and atualizando_ marks writes
 * made by the code itself. Changes made by direct SQL are followed by a requery, because the
 * dataset does not see them.
 */
#include "PaginaEstacoesSed.h"

#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "EstadosExecucao.h"
#include "LeitorLinhaSed.h"
#include "MessageDlg.h"
#include "SchemaColumns.h"
#include "SeriesSed.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TAppControl.h"
#include "TfrmResultado.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>

#include <QGroupBox>
#include <QVBoxLayout>
#include <algorithm>

namespace E = col::ESTACAOMODSED;

// Builds the group from the dataset outwards: query, grid, buttons, layout, then the data rules.
// The query lists the stations of one model in the order of EMSNUMERO, so row 1 of the grid is the
// lowest number.
TPaginaEstacoesSed::TPaginaEstacoesSed(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlEstacao(detalhe(QStringLiteral("SELECT * FROM ESTACAOMODSED WHERE MSDID=:MSDID ORDER BY EMSNUMERO"),
                         InvalidaQuando::PostEDelete))
{
    sqlEstacao.setIdField(E::EMSID);
    QWidget* p = aba("tabResultado");
    grpEstacoes = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Estações")), p);
    grpEstacoes->setObjectName(QStringLiteral("grpEstacoes"));
    grdEstacao = grade(grpEstacoes, "grdEstacao", fonte(grpEstacoes, sqlEstacao),
                       {coluna(E::EMSNOME, QT_TRANSLATE_NOOP("Corvane", "Estação")),
                        coluna(E::EMSELEMENTO, QT_TRANSLATE_NOOP("Corvane", "Elemento")),
                        coluna(E::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")),
                        coluna(E::EMSCOORDENADAX, QT_TRANSLATE_NOOP("Corvane", "Coordenada_X")),
                        coluna(E::EMSCOORDENADAY, QT_TRANSLATE_NOOP("Corvane", "Coordenada_Y")),
                        coluna(E::EMSNUMERO, QT_TRANSLATE_NOOP("Corvane", "Num."))});
    // Columns 1 and 5 are the element and the number. Both are filled by code (the element in
    // antesDeGravarEstacao, the number in acrescenta), so the grid gets a plain text function for
    // them.
    const auto soLeitura = [](int, const QVariant& v) { return v.toString(); };
    for (int c : {1, 5})
        ColunaCalculada(grdEstacao, c, soLeitura);
    // Column 2 is the node column in the list above; moving a column there means changing this
    // index and the pair 1 and 5.
    listaNos(grdEstacao, 2, nosMalha());
    btnInsereEstacao = botao(grpEstacoes, "btnInsereEstacao", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma estação"),
                             [this] { protegido([this] { InsereEstacao(); }); });
    btnRemoveEstacao = botao(grpEstacoes, "btnRemoveEstacao", "−",
                             QT_TRANSLATE_NOOP("Corvane", "Remove a estação selecionada na tabela ao lado"),
                             [this] { protegido([this] { RemoveEstacao(); }); });
    btnImportaEstacoes = botao(grpEstacoes, "btnImportaEstacoes", QT_TRANSLATE_NOOP("Corvane", "Importar"),
                               QT_TRANSLATE_NOOP("Corvane", "Importa as coordenadas das estações"),
                               [this] { protegido([this] { ImportaEstacoes(); }); });
    btnImportaEstacoes->S()->setHelpText(
        {traduz(QT_TRANSLATE_NOOP("Corvane",
                                  "Arquivo texto, uma estação por linha, campos separados por tabulação: o nome, o "
                                  "número do nó (ou vazio), X e Y (usados sem nó). Linhas vazias e linhas iniciadas "
                                  "por \"#\" são ignoradas."))});
    btnCopiaEstacoes = botao(grpEstacoes, "btnCopiaEstacoes", QT_TRANSLATE_NOOP("Corvane", "Copiar"),
                             QT_TRANSLATE_NOOP("Corvane", "Copia as estações do modelo hidrodinâmico"), [this] {
                                 // The question is asked here and not in
                                 // CopiaEstacoesHidrodinamico, so a direct call to that method
                                 // replaces the stations without asking.
                                 protegido([this] {
                                     if (pergunta(traduz(QT_TRANSLATE_NOOP(
                                             "Corvane", "Deseja copiar as estações do modelo hidrodinâmico?"))))
                                         CopiaEstacoesHidrodinamico();
                                 });
                             });
    auto* l = new QVBoxLayout(grpEstacoes);
    btnVePerfil = botao(grpEstacoes, "btnVePerfil", QT_TRANSLATE_NOOP("Corvane", "Tabela"),
                        QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"),
                        [this] { protegido([this] { VePerfil(); }); });
    btnGrapherPerfil =
        botao(grpEstacoes, "btnGrapherPerfil", QT_TRANSLATE_NOOP("Corvane", "Gráfico"),
              QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de gráfico no Grapher."), [this] {
                  // aoGrafico and aoMapa are set from outside the page. Calling an empty
                  // std::function throws, hence the test before each call.
                  protegido([this] {
                      if (aoGrafico)
                          aoGrafico();
                  });
              });
    // The map of the results, as "Mapa..." of the results page.
    btnMapaEstacao = botao(grpEstacoes, "btnMapaEstacao", QT_TRANSLATE_NOOP("Corvane", "Mapa"),
                           QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de mapa no Surfer."), [this] {
                               protegido([this] {
                                   if (aoMapa)
                                       aoMapa();
                               });
                           });
    // The level of these three comes from niveisResultados, which can leave them usable while the
    // rest of the group is locked.
    for (TBitBtnZv* b : {btnVePerfil, btnGrapherPerfil, btnMapaEstacao})
        b->S()->setParentLevel(false);
    // A replaceable function, so a caller can take the title and type without opening the window.
    // VePerfil writes the series before it calls this.
    mostraResultado = [](const QString& titulo, int tipo) {
        TfrmResultado::Instancia()->MostraArquivo(ArquivoTabelaSed(), titulo, tipo);
    };
    l->addLayout(comBotoes(grdEstacao, {btnInsereEstacao, btnRemoveEstacao, btnImportaEstacoes, btnCopiaEstacoes,
                                        btnVePerfil, btnGrapherPerfil, btnMapaEstacao}));
    // The group takes the spare height of the tab. If the tab has no box layout, the group is
    // still a child of the tab but is not placed by it.
    if (auto* lp = qobject_cast<QBoxLayout*>(p->layout()))
        lp->addWidget(grpEstacoes, 1);
    // Runs last because the data link set there uses btnRemoveEstacao without a null test.
    regras();
}

void TPaginaEstacoesSed::regras()
{
    // The query filters by MSDID, so a new row without the model's key would not come back on the
    // next requery.
    sqlEstacao.OnNewRecord = [this](corvane::SqlDataset& ds) { ds.FieldByName(E::MSDID).setValue(janela.IdModelo()); };
    sqlEstacao.BeforePost = [this](corvane::SqlDataset& ds) { antesDeGravarEstacao(ds); };
    // Two kinds of event arrive here. A field change goes to consistencia and stops; any other
    // event refreshes the remembered values and the buttons.
    sqlEstacao.AddDataLink([this](corvane::DataEvent e, int) {
        if (e == corvane::DataEvent::FieldChanged) {
            consistencia();
            return;
        }
        // The remembered values are taken from the row only in browse state. During an edit
        // consistencia keeps them, and reading them here could hide a change it has yet to handle.
        if (sqlEstacao.Active() && sqlEstacao.State() == dsBrowse) {
            // Cleared first, so that an empty list leaves null values and not those of the last
            // station shown.
            ultimoNo_ = ultimoX_ = ultimoY_ = QVariant();
            if (!sqlEstacao.IsEmpty()) {
                ultimoNo_ = sqlEstacao.FieldValues(E::NONUMERO);
                ultimoX_ = sqlEstacao.FieldValues(E::EMSCOORDENADAX);
                ultimoY_ = sqlEstacao.FieldValues(E::EMSCOORDENADAY);
            }
        }
        btnRemoveEstacao->S()->setInterfaceLevel(sqlEstacao.Active() && !sqlEstacao.IsEmpty() ? alFull : alDenied);
        niveisResultados();
    });
}

// A node typed gives the station its coordinates; a coordinate typed makes
// it a point station.
void TPaginaEstacoesSed::consistencia()
{
    // The writes below raise field changes that lead back here; the flag ends that recursion.
    // Outside an edit there is nothing to adjust.
    if (atualizando_ || !corvane::isEditing(sqlEstacao))
        return;
    const QVariant no = sqlEstacao.FieldValues(E::NONUMERO);
    const QVariant x = sqlEstacao.FieldValues(E::EMSCOORDENADAX), y = sqlEstacao.FieldValues(E::EMSCOORDENADAY);
    atualizando_ = true;
    try {
        // The comparison with the remembered values tells which field was typed. With node 12 at x
        // = 100, typing x = 150 leaves the node equal to ultimoNo_, so the second branch clears
        // it. A changed node wins over changed coordinates, and a node that was just emptied
        // leaves the coordinates alone.
        if (no != ultimoNo_ && !no.isNull()) {
            const int n = no.toInt();
            const QVariant nx = ValorSql(janela.conexao(),
                                         QStringLiteral("SELECT NOCOORDENADAX FROM [NO] WHERE MALID=:M AND "
                                                        "NONUMERO=:N"),
                                         {{QStringLiteral("M"), janela.IdMalha()}, {QStringLiteral("N"), n}});
            const QVariant ny = ValorSql(janela.conexao(),
                                         QStringLiteral("SELECT NOCOORDENADAY FROM [NO] WHERE MALID=:M AND "
                                                        "NONUMERO=:N"),
                                         {{QStringLiteral("M"), janela.IdMalha()}, {QStringLiteral("N"), n}});
            // A number not found in the mesh leaves the coordinates as they were;
            // antesDeGravarEstacao tests the number again when the row is posted.
            if (nx.isValid()) {
                sqlEstacao.FieldByName(E::EMSCOORDENADAX).setValue(nx);
                sqlEstacao.FieldByName(E::EMSCOORDENADAY).setValue(ny);
            }
            // The element belongs to point stations, so it is emptied as soon as a node is given.
            sqlEstacao.FieldByName(E::EMSELEMENTO).setValue(QVariant());
        } else if (x != ultimoX_ || y != ultimoY_) {
            sqlEstacao.FieldByName(E::NONUMERO).setValue(QVariant());
        }
    } catch (...) {
        // The flag must come down on failure too. Left up, it would turn this method off for later
        // edits.
        atualizando_ = false;
        throw;
    }
    atualizando_ = false;
    // Read back from the dataset and not from x and y above, since the branches may have changed
    // the fields. With the old values, coordinates brought by a node would look typed at the next
    // change and clear that node.
    ultimoNo_ = sqlEstacao.FieldValues(E::NONUMERO);
    ultimoX_ = sqlEstacao.FieldValues(E::EMSCOORDENADAX);
    ultimoY_ = sqlEstacao.FieldValues(E::EMSCOORDENADAY);
}

// Runs before each post. It decides between node and point station, refuses incomplete or
// impossible rows and fills in MALID and the element. The steps after a Recusa assume that the
// check passed, so Recusa has to leave the method, not return to it.
void TPaginaEstacoesSed::antesDeGravarEstacao(corvane::SqlDataset& ds)
{
    TField& no = ds.FieldByName(E::NONUMERO);
    // Writes a field with the flag up. Without it consistencia would treat the write as typing,
    // and setting a coordinate could clear the node written just before.
    const auto define = [&](const char* campo, const QVariant& v) {
        atualizando_ = true;
        ds.FieldByName(campo).setValue(v);
        atualizando_ = false;
    };
    if (no.IsNull()) {
        // MALID goes together with the node number: both are set for a node station and both are
        // null for a point station.
        define(E::MALID, QVariant());
        if (ds.FieldByName(E::EMSCOORDENADAX).IsNull() || ds.FieldByName(E::EMSCOORDENADAY).IsNull())
            janela.Recusa(grdEstacao, traduz(QT_TRANSLATE_NOOP("Corvane",
                                                               "As coordenadas da estação ou o número do "
                                                               "nó são de preenchimento obrigatório.")));
    } else {
        // The count stands for the highest node number, so nodes are taken as numbered from 1 to
        // total. In a mesh of 500 nodes, 500 is accepted, while 0 and 501 are refused.
        const int total = ValorSql(janela.conexao(), QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID=:M"),
                                   {{QStringLiteral("M"), janela.IdMalha()}})
                              .toInt();
        if (no.AsInteger() == 0)
            janela.Recusa(grdEstacao, traduz(QT_TRANSLATE_NOOP("Corvane", "O número do nó não pode ser 0.")));
        if (no.AsInteger() > total)
            janela.Recusa(grdEstacao, traduz(QT_TRANSLATE_NOOP("Corvane",
                                                               "O Número do nó não pode ser maior que o "
                                                               "total de nós da malha (%1)."))
                                          .arg(total));
        define(E::MALID, janela.IdMalha());
    }
    malha_.carrega(janela.IdMalha());
    // A node station needs no place in an element, so the searches below are for points.
    if (!no.IsNull())
        return;
    const double x = ds.FieldByName(E::EMSCOORDENADAX).AsFloat(), y = ds.FieldByName(E::EMSCOORDENADAY).AsFloat();
    // A point very close to a node is offered that node. If the user agrees, the row becomes a
    // node station; if not, it goes on as a point and gets its element below.
    if (const std::optional<int> perto = NoProximoSed(malha_, x, y)) {
        if (pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                              "A posição definida para a estação está muito próxima da posição do nó "
                                              "%1. Escolha este nó para definir a estação. Confirma o posicionamento "
                                              "da estação neste nó?"))
                         .arg(*perto))) {
            define(E::EMSELEMENTO, QVariant());
            define(E::MALID, janela.IdMalha());
            define(E::NONUMERO, *perto);
            // Node numbers start at 1 and the coordinate arrays at 0, so node 37 is read at index
            // 36. The station takes the exact position of the node, not the one typed.
            define(E::EMSCOORDENADAX, malha_.malha.nos.XOriginal[static_cast<std::size_t>(*perto - 1)]);
            define(E::EMSCOORDENADAY, malha_.malha.nos.YOriginal[static_cast<std::size_t>(*perto - 1)]);
            return;
        }
    }
    // Element 0 means that no element contains the point, which is why a station outside the mesh
    // is refused before the element is stored.
    const int elemento = ElementoDoPontoSed(malha_, x, y);
    if (elemento == 0)
        janela.Recusa(grdEstacao, traduz(QT_TRANSLATE_NOOP("Corvane",
                                                           "As coordenadas dadas são de um ponto fora da "
                                                           "malha! De coordenadas de ponto dentro da "
                                                           "malha.")));
    define(E::EMSELEMENTO, elemento);
}

// Opens a new row with its number and a default name and leaves it unposted, for the user or the
// import to complete. With 4 stations present, the new one gets number 5 and the name
// NomeEstacao(5).
void TPaginaEstacoesSed::acrescenta()
{
    const int existentes = sqlEstacao.RecordCount();
    const QString recusa = ChecaNovaEstacaoSed(existentes);
    if (!recusa.isEmpty())
        janela.Recusa(grdEstacao, recusa);
    // Comes before Append, so that if it throws no half-made row is left in the grid.
    janela.PermiteInserir();
    sqlEstacao.Append();
    atualizando_ = true;
    sqlEstacao.FieldByName(E::EMSNUMERO).setValue(existentes + 1);
    sqlEstacao.FieldByName(E::EMSNOME).setValue(NomeEstacao(existentes + 1));
    atualizando_ = false;
    // Forgets the previous row, so that the first value typed counts as a change. If the last
    // station was on node 12 and the new one is put on node 12 too, equal values would keep its
    // coordinates from being fetched.
    ultimoNo_ = ultimoX_ = ultimoY_ = QVariant();
}

void TPaginaEstacoesSed::InsereEstacao()
{
    // A pending row is posted first, which runs its checks and makes it part of the count that
    // gives the next number.
    if (corvane::isEditing(sqlEstacao))
        sqlEstacao.Post();
    acrescenta();
    grdEstacao->setFocus();
}

void TPaginaEstacoesSed::RemoveEstacao()
{
    if (sqlEstacao.IsEmpty() || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da estação ?"))))
        return;
    // A row still being inserted is not in the table yet, so cancelling it is the whole removal.
    if (sqlEstacao.State() == dsInsert) {
        sqlEstacao.Cancel();
        return;
    }
    // Pending changes are dropped, not posted: a row about to be removed need not pass the checks
    // of antesDeGravarEstacao.
    if (corvane::isEditing(sqlEstacao))
        sqlEstacao.Cancel();
    RemoveEstacaoSed(janela.conexao(), janela.IdModelo(), sqlEstacao.FieldByName(E::EMSID).AsInteger());
    // The removal runs on the connection and not through the dataset, so the check of the model
    // has to be invalidated here and the rows read again.
    janela.InvalidaVerificacao();
    sqlEstacao.Requery();
}

void TPaginaEstacoesSed::ImportaEstacoes()
{
    QStringList linhas;
    if (leArquivo(linhas))
        ImportaEstacoesDeLinhas(linhas);
}

// Reads one station per line, for example "P1", tab, "37" for a node, or a name, an empty node, X
// and Y for a point. A line that fails is reported and skipped, and the others still go in.
void TPaginaEstacoesSed::ImportaEstacoesDeLinhas(const QStringList& linhas)
{
    if (corvane::isEditing(sqlEstacao))
        sqlEstacao.Post();
    if (!sqlEstacao.IsEmpty() &&
        pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Deseja remover os registros existentes?")))) {
        // Refusing this question keeps the existing stations, and the file is added after them
        // with the numbers that follow.
        ExecutaSql(janela.conexao(), QStringLiteral("DELETE FROM ESTACAOMODSED WHERE MSDID = :MSDID"),
                   {{QStringLiteral("MSDID"), janela.IdModelo()}});
        sqlEstacao.Requery();
    }
    TCursorEspera espera;
    for (const QString& linha : linhas) {
        // The "#" must be the first character of the line; after a space it does not mark a
        // comment.
        if (linha.trimmed().isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        // Taken before the try so that the message in the catch can name the station.
        const QString nome = GetField(linha, 1, QLatin1Char('\t'));
        try {
            // The row is opened before the line is parsed; a line that cannot be read therefore
            // leaves an open insert, which the catch cancels.
            acrescenta();
            const TLinhaEstacaoSed e = LeLinhaEstacaoSed(linha);
            if (e.no) {
                // Set without the flag on purpose: the change passes through consistencia, which
                // brings the coordinates of the node.
                sqlEstacao.FieldByName(E::NONUMERO).setValue(*e.no);
            } else {
                sqlEstacao.FieldByName(E::EMSCOORDENADAX).setValue(e.x);
                sqlEstacao.FieldByName(E::EMSCOORDENADAY).setValue(e.y);
            }
            atualizando_ = true;
            // Replaces the default name given by acrescenta and cuts it to 50 characters.
            sqlEstacao.FieldByName(E::EMSNOME).setValue(nome.left(50));
            atualizando_ = false;
            sqlEstacao.Post();
        } catch (const std::exception& e) {
            // The exception may come while the flag is up, here or inside acrescenta, so it is
            // lowered before the next line.
            atualizando_ = false;
            if (AppControl)
                AppControl->AddLog(QString::fromUtf8(e.what()));
            erro(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível incluir a estação %1.")).arg(nome));
            if (corvane::isEditing(sqlEstacao))
                sqlEstacao.Cancel();
            // At the limit every further line would be refused with its own message, so the import
            // stops. Below it, the error concerns this line alone.
            if (sqlEstacao.RecordCount() >= kMaxEstacoesSed)
                break;
        }
    }
    // Done once for the whole file; it also covers the case where the old stations were deleted
    // and no new one was posted.
    janela.InvalidaVerificacao();
}

void TPaginaEstacoesSed::CopiaEstacoesHidrodinamico()
{
    // The source is the hydrodynamic model linked to this sediment model by MDHID.
    const int mdhid = janela.tblModelo().FieldByName(col::MODELOSEDIMENTO::MDHID).AsInteger();
    CopiaEstacoesHidroSed(janela.conexao(), janela.IdModelo(), mdhid);
    sqlEstacao.Requery();
}

void TPaginaEstacoesSed::VePerfil()
{
    if (!sqlEstacao.Active() || sqlEstacao.IsEmpty()) {
        erro(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione antes uma estação")));
        return;
    }
    // Posted first, so that the series is computed for the number and position that are saved,
    // after the checks have had their chance to complete them.
    if (corvane::isEditing(sqlEstacao))
        sqlEstacao.Post();
    const QString nome = sqlEstacao.FieldByName(E::EMSNOME).AsString().trimmed();
    const TModeloSerieSed m = ModeloSerieSed(janela.conexao(), janela.IdModelo());
    {
        // The inner block ends the wait cursor before the result window opens.
        TCursorEspera espera;
        const TEstacaoMS e{sqlEstacao.FieldByName(E::EMSNUMERO).AsInteger(),
                           sqlEstacao.FieldByName(E::EMSCOORDENADAX).AsFloat(),
                           sqlEstacao.FieldByName(E::EMSCOORDENADAY).AsFloat()};
        // The same routine takes lists of stations and names; here both hold one item, and they
        // must stay in step.
        GravaSerieEstacoesSed(
            QDir(DiretorioRascunho()).filePath(kArquivoResultado), m,
            DiretorioResultados(janela.tblModelo().FieldByName(col::MODELOSEDIMENTO::MSDDIRETORIO).AsString()), {e},
            {nome}, false, kSemSecaoSed);
    }
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado da estação %1")).arg(nome), m.unico ? 18 : 21);
}

void TPaginaEstacoesSed::nomesSelecionados(QStringList& selecionadas, QStringList& outras) const
{
    selecionadas.clear();
    outras.clear();
    if (!sqlEstacao.Active())
        return;
    // One flag per record, in grid order. With four stations and rows 4 and 2 selected,
    // selecionadas gets 2 and 4 and outras gets 1 and 3, whatever the order of the clicks.
    std::vector<bool> sel(static_cast<std::size_t>(sqlEstacao.RecordCount()), false);
    if (QItemSelectionModel* s = grdEstacao->selectionModel())
        for (const QModelIndex& i : s->selectedRows())
            if (i.row() >= 0 && static_cast<std::size_t>(i.row()) < sel.size())
                sel[static_cast<std::size_t>(i.row())] = true;
    // RecNo starts at 1 and the flags at 0, so record 3 sets flag 2; max covers a RecNo of 0.
    if (std::find(sel.begin(), sel.end(), true) == sel.end() && !sqlEstacao.IsEmpty())
        sel[static_cast<std::size_t>(std::max(0, sqlEstacao.RecNo() - 1))] = true;
    // The rows are read by index, which leaves the current record of the grid where it is.
    const int campo = sqlEstacao.FieldByName(E::EMSNOME).Index();
    for (std::size_t i = 0; i < sel.size(); ++i)
        (sel[i] ? selecionadas : outras) << sqlEstacao.valueAt(static_cast<int>(i), campo).toString().trimmed();
}

void TPaginaEstacoesSed::bloqueio(bool editavel)
{
    // Stored because niveisResultados also runs on data events, when no lock state is passed in.
    editavel_ = editavel;
    niveisResultados();
}

void TPaginaEstacoesSed::niveisResultados()
{
    // Can be called before all the buttons exist, in which case there is nothing to set yet.
    if (!btnVePerfil || !btnGrapherPerfil || !btnMapaEstacao)
        return;
    corvane::SqlDataset& m = janela.tblModelo();
    // Active and IsEmpty are tested first, so the field is read only when there is a model row.
    const bool de =
        m.Active() && !m.IsEmpty() && m.FieldByName(col::MODELOSEDIMENTO::MSDESTADOEXECUCAO).AsString() == kEstadoDebug;
    // An editable model in another state gets read-only buttons even with stations; a locked one,
    // or one in state kEstadoDebug, gets full buttons once the list has a row.
    const bool estacoes = (!editavel_ || de) && sqlEstacao.Active() && !sqlEstacao.IsEmpty();
    for (TBitBtnZv* b : {btnVePerfil, btnGrapherPerfil, btnMapaEstacao})
        b->S()->setInterfaceLevel(estacoes ? alFull : alReadOnly);
}
