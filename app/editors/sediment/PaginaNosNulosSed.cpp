/*
 * Keeps the list of mesh nodes with null transverse transport for the current model. Nodes are
 * added and removed one at a time through the dataset, or as a set picked on the mesh, which is
 * written by SQL in one transaction. Because that second path goes round the dataset, it
 * invalidates the verification and requeries by itself. The controls are placed inside a group
 * owned by the parameters page when that page exists.
 */
#include "PaginaNosNulosSed.h"

#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "PaginaParametrosSed.h"
#include "PlainContainers.h"
#include "SchemaColumns.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TfrmVisualizaMalha.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include <set>

namespace {
const char kNonumero[] = "NONUMERO";
}

// Page order matters here: the parameters page is looked up while this one is built, so it has to
// exist already for the group to land inside it.
TPaginaNosNulosSed::TPaginaNosNulosSed(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlNosNulos(detalhe(QStringLiteral("SELECT * FROM NOSTRANSPTRANSVNULO WHERE MSDID=:MSDID ORDER BY NONUMERO"),
                          InvalidaQuando::PostEDelete))
{
    selecionaNosMalha = [](int malid, TIntArray& sel, bool& mudou) {
        meshview::TfrmVisualizaMalha::SelecionaNosMalha(malid, sel, mudou);
    };
    // The null nodes sit in the transverse transport group of the parameters
    // page, built before this one.
    const auto* parametros = paginaCriada<TPaginaParametrosSed>();
    // Without the parameters page, or without its group, the controls go to the tab itself.
    QWidget* transversal = parametros ? parametros->grpTranspTransversal : nullptr;
    QWidget* pai = transversal ? transversal : aba("tabParamVanRijn2007");
    grpValoresNulos = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Valores Nulos")), pai);
    grpValoresNulos->setObjectName(QStringLiteral("grpValoresNulos"));
    vieNosNulos = grade(grpValoresNulos, "vieNosNulos", fonte(grpValoresNulos, sqlNosNulos),
                        {coluna(kNonumero, QT_TRANSLATE_NOOP("Corvane", "Nó"))});
    listaNos(vieNosNulos, 0, nosMalha());
    btnIncluiValoresNulos = botao(grpValoresNulos, "btnIncluiValoresNulos", "+",
                                  QT_TRANSLATE_NOOP("Corvane", "Insere um valor na tabela ao lado"),
                                  [this] { protegido([this] { IncluiNo(); }); });
    btnExcluiValoresNulos =
        botao(grpValoresNulos, "btnExcluiValoresNulos", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o nó selecionado"),
              [this] { protegido([this] { ExcluiNo(); }); });
    btnSelecionaNosNulos = botao(grpValoresNulos, "btnSelecionaNosNulos", QT_TRANSLATE_NOOP("Corvane", "Malha..."),
                                 QT_TRANSLATE_NOOP("Corvane", "Seleciona os nós nulos"),
                                 [this] { protegido([this] { SelecionaNos(); }); });
    auto* l = new QVBoxLayout(grpValoresNulos);
    l->addLayout(comBotoes(vieNosNulos, {btnIncluiValoresNulos, btnExcluiValoresNulos, btnSelecionaNosNulos}));
    // The group joins the transverse group as a form row if that group has a form layout;
    // otherwise it goes into whatever layout the parent already has.
    if (auto* f = transversal ? qobject_cast<QFormLayout*>(transversal->layout()) : nullptr)
        f->addRow(grpValoresNulos);
    else if (pai->layout())
        pai->layout()->addWidget(grpValoresNulos);
    // The grid shows only the node number, so the model and mesh ids of a new row are filled in
    // here.
    sqlNosNulos.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::MODELOSEDIMENTO::MSDID).setValue(janela.IdModelo());
        ds.FieldByName(col::MODELOSEDIMENTO::MALID).setValue(janela.IdMalha());
    };
    // A change of a field's value cannot alter whether the list is empty, so that event is ignored
    // and the others refresh the remove button.
    sqlNosNulos.AddDataLink([this](corvane::DataEvent e, int) {
        if (e != corvane::DataEvent::FieldChanged)
            apresenta();
    });
}

void TPaginaNosNulosSed::apresenta()
{
    btnExcluiValoresNulos->S()->setInterfaceLevel(sqlNosNulos.Active() && !sqlNosNulos.IsEmpty() ? alFull : alReadOnly);
}

void TPaginaNosNulosSed::IncluiNo()
{
    janela.PermiteInserir();
    sqlNosNulos.Append();
    vieNosNulos->setFocus();
}

void TPaginaNosNulosSed::ExcluiNo()
{
    // The empty test comes first, so an empty list returns without asking for a confirmation.
    if (sqlNosNulos.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do nó selecionado?"))))
        return;
    sqlNosNulos.Delete();
}

// Opens the mesh view with the listed nodes selected and, if the user agrees, saves the new
// selection. The view also opens for a model that is not editable, but then nothing is asked or
// saved.
void TPaginaNosNulosSed::SelecionaNos()
{
    // A row still being inserted is dropped, so that its unfinished node number does not enter the
    // list read below.
    if (sqlNosNulos.State() == dsInsert)
        sqlNosNulos.Cancel();
    TIntArray lista;
    const int campo = sqlNosNulos.FieldByName(QString::fromLatin1(kNonumero)).Index();
    for (int i = 0; i < sqlNosNulos.RecordCount(); ++i)
        lista.push_back(sqlNosNulos.valueAt(i, campo).toInt());
    const bool tinha = !lista.empty();
    bool mudou = false;
    TIntArray selecao = lista;
    selecionaNosMalha(janela.IdMalha(), selecao, mudou);
    if (!janela.Editavel() || !mudou ||
        !pergunta(
            traduz(QT_TRANSLATE_NOOP("Corvane", "A composição de nós foi modificada. Deseja salvar as alterações?"))))
        return;
    // Replacing is offered only if there were nodes to remove; for an empty list the picked nodes
    // are simply inserted.
    const bool substitui =
        tinha && pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Deseja remover os nós já existentes?")));
    TCursorEspera espera;
    TADOConnectionZV& c = janela.conexao();
    // The removal and the inserts share one transaction, so a failed insert does not leave the old
    // list deleted.
    NumaTransacao(c, [&] {
        // Holds the nodes that need no insert. With 3 and 7 listed and 7 and 9 picked, adding
        // skips 7 and inserts 9, giving 3, 7 and 9; a node deselected in the view therefore stays.
        // Replacing starts with an empty set, so 7 and 9 are both inserted and 3 is gone.
        std::set<int> presentes;
        if (substitui)
            ExecutaSql(c, QStringLiteral("DELETE FROM NOSTRANSPTRANSVNULO WHERE MSDID = :MSDID"),
                       {{QStringLiteral("MSDID"), janela.IdModelo()}});
        else
            presentes.insert(lista.begin(), lista.end());
        corvane::SqliteStatement ins(c.handle(), QStringLiteral("INSERT OR IGNORE INTO NOSTRANSPTRANSVNULO "
                                                                "(MALID, NONUMERO, MSDID) VALUES (?1, ?2, ?3)"));
        for (int no : selecao) {
            if (!presentes.insert(no).second)
                continue;
            // The statement is reused for each node, and SQLite accepts new bindings only after a
            // reset. The values follow the order of the columns: mesh, node, model.
            ins.reset();
            VinculaValores(ins, {janela.IdMalha(), no, janela.IdModelo()});
            ins.step();
        }
    });
    janela.InvalidaVerificacao();
    sqlNosNulos.Requery();
}
