/*
 * Lets the user chain selected sections into a reach, edit or remove reaches and connections, and
 * turn the network round by changing a boundary type. Selection changes feed OrdemSelecao, whose
 * order conectaSecoes turns into rows of CONECSECAO1D. The buttons write through SQL and then go
 * through aposAlterarConexoes, which clears the verified flag, runs the check and rereads the
 * datasets; edits in the grids are handled by the BeforePost and AfterPost hooks instead.
 * Hydrodynamic models that depend on the mesh are removed, with the user's consent, before its
 * connections change.
 */
#include "PaginaConectividade1D.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "GridZv.h"
#include "MessageDlg.h"
#include "PaginaSecoes1D.h"
#include "RedeMalha1D.h"
#include "SchemaColumns.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {
namespace s = col::SECAO1D;
namespace c = col::CONECSECAO1D;

QString campoDe(const char* x)
{
    return QString::fromLatin1(x);
}

// QT_TRANSLATE_NOOP only marks the text for the translators; it is translated when shown, through
// traduz, which is why podeAlterar takes the raw pointer.
const char* kPerguntaConectividade = QT_TRANSLATE_NOOP(
    "Corvane",
    "Para alterar a conectividade, serão removidos todos os modelos hidrodinâmicos 1D associados a esta malha. "
    "Confirma?");
const char* kPerguntaConeccao = QT_TRANSLATE_NOOP(
    "Corvane",
    "Para remover a conecção, serão removidos todos os modelos hidrodinâmicos 1D associados a esta malha. Confirma?");

// A column whose field holds a key while the grid shows the matching text from another dataset.
// Only the address of that dataset is kept, so it has to outlive the grid.
TGridColumn listaDe(const char* campo, const char* titulo, corvane::SqlDataset& lista, const char* chave,
                    const char* texto)
{
    TGridColumn g;
    g.FieldName = campoDe(campo);
    g.Caption = QString::fromUtf8(titulo);
    g.LookupDataSet = &lista;
    g.KeyFieldName = campoDe(chave);
    g.ListFieldNames = campoDe(texto);
    return g;
}

} // namespace

// Rebuilds the order in three passes: ids already placed and still selected, then ids selected but
// of unknown place, then the ids of this change. With order 5, 3 and a Ctrl+click on 7 the result
// is 5, 3, 7; a plain click on 9 leaves only 9 in agora, so the order becomes 9.
void TOrdemSelecao::muda(const std::vector<int>& selecionadas, const std::vector<int>& agora)
{
    const auto tem = [](const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); };
    std::vector<int> nova;
    // Drops ids that are no longer selected and ids already placed, so the order never holds a
    // section twice, whichever pass offers it.
    const auto poe = [&](int id) {
        if (tem(agora, id) && !tem(nova, id))
            nova.push_back(id);
    };
    for (int id : ordem_)
        if (!tem(selecionadas, id))
            poe(id);
    // Rows selected before with no known place: a range's anchor, kept
    // selected while the range grows from it.
    for (int id : agora)
        if (!tem(selecionadas, id))
            poe(id);
    // An id in this change that already had a place was skipped by the first pass, so it moves to
    // the end here.
    for (int id : selecionadas)
        poe(id);
    ordem_ = std::move(nova);
}

// sqlsetor is the master of sqlConec and is built first because the class declares it first; the
// initializer list does not decide that order, so the two declarations must not be swapped.
TPaginaConectividade1D::TPaginaConectividade1D(TJanelaModelo& janela, TServicosMalha1D& malha)
    : TPaginaEntradas(janela),
      sqlsetor(detalhe(QStringLiteral("SELECT SETNOME, SETID, M1DID FROM SETOR WHERE M1DID = :M1DID ORDER BY SETNOME"),
                       InvalidaQuando::Nunca)),
      sqlConec(subDetalhe(sqlsetor,
                          QStringLiteral("SELECT * FROM CONECSECAO1D WHERE M1DID = :M1DID AND SETID = :SETID "
                                         "ORDER BY DESE1ID, PARASE1ID"),
                          InvalidaQuando::Nunca)),
      malha_(malha)
{
    sqlsetor.setIdField(campoDe(col::SETOR::SETID));
    QWidget* aba = this->aba("tabConectividade");
    auto* lay = new QHBoxLayout(aba);
    TADOQueryZv& secao = malha.sqlSecao();
    grdSecaoConec = grade(
        aba, "grdSecaoConec", fonte(aba, secao),
        {coluna(s::SE1NOME, QT_TRANSLATE_NOOP("Corvane", "Seção")),
         coluna(s::SE1DISTANCIA, QT_TRANSLATE_NOOP("Corvane", "Distância (m)")),
         listaDe(s::SE1TIPO, QT_TRANSLATE_NOOP("Corvane", "Tipo"), malha.sqlTipoSecao1D(), "CISEQ", "CIDESCRICAO")});
    // Index 1 is the distance column in the list above; a column inserted before it would take the
    // format instead.
    QuatroCasas(grdSecaoConec, {1});
    // Ctrl and Shift selection is what gives OrdemSelecao more than one section. Selecting whole
    // rows keeps each change in terms of sections, not of single cells.
    grdSecaoConec->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdSecaoConec->setSelectionBehavior(QAbstractItemView::SelectRows);
    lay->addWidget(grdSecaoConec, 2);
    btnConectaSecao = botao(
        aba, "btnConectaSecao", QT_TRANSLATE_NOOP("Corvane", "Conecta >>"),
        QT_TRANSLATE_NOOP("Corvane", "Conecta as seções selecionadas"),
        [this] { protegido([this] { conectaSecoes(); }); }, lay);

    auto* trechos = nomeado<QGroupBox>(aba, "grpTrecho");
    trechos->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Trecho")));
    auto* layTrecho = new QVBoxLayout(trechos);
    grdTrecho = grade(trechos, "grdTrecho", fonte(trechos, sqlsetor),
                      {coluna(col::SETOR::SETNOME, QT_TRANSLATE_NOOP("Corvane", "Trecho"))});
    btnInsereTrecho =
        botao(trechos, "btnInsereTrecho", QT_TRANSLATE_NOOP("Corvane", "Insere"),
              QT_TRANSLATE_NOOP("Corvane", "Insere um novo trecho"), [this] { protegido([this] { insereTrecho(); }); });
    btnRemoveTrecho = botao(trechos, "btnRemoveTrecho", QT_TRANSLATE_NOOP("Corvane", "Remove"),
                            QT_TRANSLATE_NOOP("Corvane", "Remove o trecho selecionado"),
                            [this] { protegido([this] { removeTrecho(); }); });
    layTrecho->addLayout(comBotoes(grdTrecho, {btnInsereTrecho, btnRemoveTrecho}), 1);
    grdConec =
        grade(trechos, "grdConec", fonte(trechos, sqlConec),
              {listaDe(c::DESE1ID, QT_TRANSLATE_NOOP("Corvane", "De"), malha.sqlListaSecao(), "SE1ID", "SE1NOME"),
               listaDe(c::PARASE1ID, QT_TRANSLATE_NOOP("Corvane", "Para"), malha.sqlListaSecao(), "SE1ID", "SE1NOME")});
    btnRemoveConexao = botao(trechos, "btnRemoveConexao", QT_TRANSLATE_NOOP("Corvane", "Remove"),
                             QT_TRANSLATE_NOOP("Corvane", "Remove a conexão selecionada"),
                             [this] { protegido([this] { removeConexao(); }); });
    layTrecho->addLayout(comBotoes(grdConec, {btnRemoveConexao}), 2);
    lay->addWidget(trechos, 2);

    // Connected after the grid has its model, since Qt gives a view a new selection model with
    // each setModel; a model set later would leave this connection on the old one.
    QObject::connect(grdSecaoConec->selectionModel(), &QItemSelectionModel::selectionChanged, grdSecaoConec,
                     [this](const QItemSelection& a, const QItemSelection&) { selecaoMudou(a); });
    encadeia(secao.BeforePost, [this](corvane::SqlDataset&) { antesDeGravarSecao(); });
    encadeia(secao.AfterPost, [this](corvane::SqlDataset&) { aposGravarSecao(); });
    encadeia(secao.AfterOpen, [this](corvane::SqlDataset&) { mostraBotoes(); });
    encadeia(sqlsetor.AfterScroll, [this](corvane::SqlDataset&) { mostraBotoes(); });
    encadeia(sqlsetor.AfterOpen, [this](corvane::SqlDataset&) { mostraBotoes(); });
    encadeia(sqlConec.AfterOpen, [this](corvane::SqlDataset&) { mostraBotoes(); });
    encadeia(sqlConec.AfterDelete, [this](corvane::SqlDataset&) { mostraBotoes(); });
    // Keeps "De" as it was when the edit began; by BeforePost the field already holds the new
    // value, and antesDeGravarConexao needs both.
    encadeia(sqlConec.AfterEdit,
             [this](corvane::SqlDataset& d) { deAntes_ = d.FieldByName(campoDe(c::DESE1ID)).Value(); });
    encadeia(sqlConec.BeforePost, [this](corvane::SqlDataset&) { antesDeGravarConexao(); });
    // A connection edited in the grid only clears the flag; unlike the button actions, it does not
    // start the verification.
    encadeia(sqlConec.AfterPost, [this](corvane::SqlDataset&) {
        malha_.MarcaVerificada(false);
        mostraBotoes();
    });
    // Gives every new reach its mesh, so the code that appends one only sets the name.
    sqlsetor.OnNewRecord = [this](corvane::SqlDataset& d) {
        d.FieldByName(campoDe(col::SETOR::M1DID)).setValue(malha_.M1DID());
    };
}

void TPaginaConectividade1D::bloqueio(bool editavel)
{
    // Kept in a member because mostraBotoes also runs from dataset events, long after this call,
    // and must still respect the lock.
    editavel_ = editavel;
    for (QWidget* w : std::initializer_list<QWidget*>{grdTrecho, grdConec})
        w->setEnabled(editavel);
    mostraBotoes();
}

void TPaginaConectividade1D::mostraBotoes()
{
    const TADOQueryZv& secao = malha_.sqlSecao();
    const bool temSecao = secao.Active() && !secao.IsEmpty();
    const bool temTrecho = sqlsetor.Active() && !sqlsetor.IsEmpty();
    const bool temConexao = sqlConec.Active() && !sqlConec.IsEmpty();
    // Full access needs both an editable page and the condition of the button; otherwise the
    // button falls to the level given as senao. With the page locked, btnRemoveConexao gets
    // alDenied and the others alReadOnly.
    const auto nivel = [this](bool ok, TAccessLevel senao) { return editavel_ && ok ? alFull : senao; };
    btnInsereTrecho->S()->setInterfaceLevel(nivel(temSecao, alReadOnly));
    // An open reach list is enough even when empty, because conectaSecoes creates "TRECHO 1" by
    // itself.
    btnConectaSecao->S()->setInterfaceLevel(nivel(temSecao && (temTrecho || sqlsetor.Active()), alReadOnly));
    btnRemoveTrecho->S()->setInterfaceLevel(nivel(temTrecho, alReadOnly));
    btnRemoveConexao->S()->setInterfaceLevel(nivel(temConexao, alDenied));
}

// Translates a selection change from grid rows to section ids, taking the row number in the grid
// as the row number in the dataset.
void TPaginaConectividade1D::selecaoMudou(const QItemSelection& selecionadas)
{
    const TADOQueryZv& secao = malha_.sqlSecao();
    const TField* id = secao.FindField(campoDe(s::SE1ID));
    if (!id)
        return;
    // The selection lists one index per cell, so a row appears once for each column; the set
    // reduces them to distinct rows in ascending order.
    const auto linhas = [](const QModelIndexList& indices) {
        std::set<int> l;
        for (const QModelIndex& i : indices)
            l.insert(i.row());
        return std::vector<int>(l.begin(), l.end());
    };
    const auto ids = [&secao, id](const std::vector<int>& l) {
        std::vector<int> r;
        for (int linha : l)
            r.push_back(secao.valueAt(linha, id->Index()).toInt());
        return r;
    };
    // A range runs from its anchor to the row clicked, which comes last.
    std::vector<int> novas = linhas(selecionadas.indexes());
    // When the current row is the lowest of the new ones, the range grew upwards and its rows have
    // to be reversed. With the anchor on row 5 and a Shift+click on row 2, the new rows 2, 3, 4
    // become 4, 3, 2, and the order reads 5, 4, 3, 2.
    if (novas.size() > 1 && novas.front() == grdSecaoConec->currentIndex().row())
        std::reverse(novas.begin(), novas.end());
    OrdemSelecao.muda(ids(novas), ids(linhas(grdSecaoConec->selectionModel()->selectedIndexes())));
}

// True without a question when the mesh is unverified or has no models. After a Yes the models are
// already gone when it returns, so a caller should have made its own early checks before calling.
bool TPaginaConectividade1D::podeAlterar(const char* pergunta)
{
    if (!malha_.Verificada() || !malha_.ExistemModelos())
        return true;
    if (!malha_.PerguntaModelos(traduz(pergunta)))
        return false;
    malha_.RemoveModelosMalha();
    return true;
}

// A change of the connections leaves the mesh unverified until the check
// that follows it passes.
void TPaginaConectividade1D::aposAlterarConexoes()
{
    malha_.MarcaVerificada(false);
    malha_.ReabreSecoes();
    malha_.VerificaMalha();
    // The changes were made by SQL outside these datasets, so their grids would go on showing the
    // old types and connections; a closed dataset stays closed.
    for (TADOQueryZv* q : {&sqlConec, &malha_.sqlSecao()})
        if (q->Active())
            q->Requery();
    mostraBotoes();
}

void TPaginaConectividade1D::conectaSecoes()
{
    if (malha_.ExistemModelos()) {
        if (!malha_.PerguntaModelos(traduz(kPerguntaConectividade)))
            return;
        malha_.RemoveModelosMalha();
    }
    const std::vector<int> ordem = OrdemSelecao.ordem();
    if (ordem.size() < 2) {
        janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "É necessário selecionar no mínimo 2 seções!")),
                        mtInformation);
        return;
    }
    const int m1did = malha_.M1DID();
    // The connections need a reach to belong to, so a mesh without one gets its first here.
    if (sqlsetor.IsEmpty()) {
        sqlsetor.Append();
        sqlsetor.FieldByName(campoDe(col::SETOR::SETNOME)).setValue(QStringLiteral("TRECHO 1"));
    }
    TCursorEspera espera;
    // The reach has to be in the table before its SETID is read and used by the connections below.
    corvane::postPendingEdit(sqlsetor);
    const int setid = sqlsetor.FieldByName(campoDe(col::SETOR::SETID)).AsInteger();
    ExecutaVinculado(QStringLiteral("UPDATE SECAO1D SET SE1TIPO=0 WHERE M1DID=?1"), {m1did});
    try {
        corvane::Savepoint sp(janela.conexao(), QStringLiteral("conecta1d"));
        // Joins each section to the next one in selection order: 4, 9, 7 gives the connections 4
        // to 9 and 9 to 7, so n sections make n - 1 rows.
        for (std::size_t i = 0; i + 1 < ordem.size(); ++i)
            ExecutaVinculado(
                QStringLiteral("INSERT INTO CONECSECAO1D (DESE1ID, PARASE1ID, M1DID, SETID) VALUES (?1,?2,?3,?4)"),
                {ordem[i], ordem[i + 1], m1did, setid});
        // Reached only when all the inserts have passed; one that fails, such as a connection that
        // already exists, jumps to the message with the savepoint unreleased.
        sp.release();
    } catch (const corvane::DatabaseError&) {
        janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                 "Não foi possível inserir as conexões selecionadas. "
                                                 "Verifique se elas já existem.")),
                        mtError);
    }
    // Also runs after a failed insert: the section types were already set to 0 before the
    // savepoint, so the mesh has to be marked unverified and checked again either way.
    aposAlterarConexoes();
    OrdemSelecao.limpa();
}

void TPaginaConectividade1D::insereTrecho()
{
    if (!podeAlterar(kPerguntaConeccao))
        return;
    // Counted before the Append so that the new row cannot count itself: with two reaches the new
    // one is "TRECHO 3".
    const int n = sqlsetor.RecordCount();
    sqlsetor.Append();
    sqlsetor.FieldByName(campoDe(col::SETOR::SETNOME))
        .setValue(Format(traduz(QT_TRANSLATE_NOOP("Corvane", "TRECHO %d")), {n + 1}));
    sqlsetor.Post();
    mostraBotoes();
}

void TPaginaConectividade1D::removeTrecho()
{
    if (!sqlsetor.Active() || sqlsetor.IsEmpty())
        return;
    // One question is asked, not two: the one about the models when there are any on a verified
    // mesh, otherwise the plain confirmation.
    if (malha_.Verificada() && malha_.ExistemModelos()) {
        if (!podeAlterar(kPerguntaConeccao))
            return;
    } else if (!janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do trecho?")))) {
        return;
    }
    // Read now, while the current row is still the reach to remove; the statements below work by
    // this key alone.
    const int setid = sqlsetor.FieldByName(campoDe(col::SETOR::SETID)).AsInteger();
    {
        corvane::Savepoint sp(janela.conexao(), QStringLiteral("removetrecho1d"));
        // A section may be at either end of a connection, so both columns are covered: for 4 to 9
        // and 9 to 7 the first pass resets 4 and 9, the second 9 and 7. This has to precede the
        // DELETE, since the subquery finds the sections through those connections. A column name
        // cannot be a bound value, hence the arg().
        for (const char* lado : {"DESE1ID", "PARASE1ID"})
            ExecutaVinculado(QStringLiteral("UPDATE SECAO1D SET SE1TIPO=0 WHERE SE1ID IN "
                                            "(SELECT %1 FROM CONECSECAO1D WHERE SETID=?1)")
                                 .arg(QLatin1String(lado)),
                             {setid});
        ExecutaVinculado(QStringLiteral("DELETE FROM CONECSECAO1D WHERE SETID=?1"), {setid});
        ExecutaVinculado(QStringLiteral("DELETE FROM SETOR WHERE SETID=?1"), {setid});
        sp.release();
    }
    // aposAlterarConexoes does not reread the reaches, so the removed one would stay in the grid
    // without this.
    sqlsetor.Requery();
    aposAlterarConexoes();
}

void TPaginaConectividade1D::removeConexao()
{
    if (!sqlConec.Active() || sqlConec.IsEmpty())
        return;
    if (malha_.Verificada() && malha_.ExistemModelos()) {
        if (!podeAlterar(kPerguntaConeccao))
            return;
    } else if (!janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da conecção?")))) {
        return;
    }
    // Both ends are copied before anything is written, because they serve two statements and the
    // dataset is read again afterwards.
    const QVariant de = sqlConec.FieldByName(campoDe(c::DESE1ID)).Value();
    const QVariant para = sqlConec.FieldByName(campoDe(c::PARASE1ID)).Value();
    {
        corvane::Savepoint sp(janela.conexao(), QStringLiteral("removeconexao1d"));
        ExecutaVinculado(QStringLiteral("UPDATE SECAO1D SET SE1TIPO=0 WHERE SE1ID IN (?1, ?2)"), {de, para});
        ExecutaVinculado(QStringLiteral("DELETE FROM CONECSECAO1D WHERE DESE1ID=?1 AND PARASE1ID=?2"), {de, para});
        sp.release();
    }
    aposAlterarConexoes();
}

// A changed "De" of a verified mesh with models asks first; "Para" is
// accepted as it is. Either leaves the mesh unverified after the post.
void TPaginaConectividade1D::antesDeGravarConexao()
{
    if (!malha_.Verificada() || !malha_.ExistemModelos())
        return;
    const TField& de = sqlConec.FieldByName(campoDe(c::DESE1ID));
    // A row being inserted has no earlier "De", so it counts as changed and deAntes_, left from
    // some other edit, is not looked at.
    const bool mudouDe = sqlConec.State() != dsEdit || deAntes_.toString() != de.Value().toString();
    if (!mudouDe)
        return;
    if (!malha_.PerguntaModelos(traduz(kPerguntaConectividade))) {
        // Cancel discards the typed values and the exception stops the post under way; returning
        // normally would let it continue.
        sqlConec.Cancel();
        throw corvane::EAbort();
    }
    malha_.RemoveModelosMalha();
}

// The type column: only a boundary (1 or 6) may change, only into the other
// boundary type, and only without models; an accepted change reverses the
// network after the post.
void TPaginaConectividade1D::antesDeGravarSecao()
{
    TADOQueryZv& secao = malha_.sqlSecao();
    // Cleared at every post, since a post that failed after an accepted change would leave it set
    // and a later edit of, say, the name would reverse the network.
    TrocaOrdem = false;
    if (secao.State() != dsEdit)
        return;
    const QVariant novo = secao.FieldByName(campoDe(s::SE1TIPO)).Value();
    // The old type is read from the table because the dataset's row already holds the edited one.
    const QVariant antigo = ValorVinculado(QStringLiteral("SELECT SE1TIPO FROM SECAO1D WHERE SE1ID=?1"),
                                           {secao.FieldByName(campoDe(s::SE1ID)).Value()});
    if (novo.toString() == antigo.toString())
        return;
    if (malha_.ExistemModelos())
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP(
            "Corvane", "Antes de editar o tipo de conectividade é necessário remover os modelos associados.")));
    const int a = antigo.toInt(), n = novo.toInt();
    if ((a != SecaoFronteiraAberta && a != SecaoFronteiraMontante) ||
        (n != SecaoFronteiraAberta && n != SecaoFronteiraMontante))
        throw corvane::ComponentError(
            traduz(QT_TRANSLATE_NOOP("Corvane", "Só pode mudar o tipo de seções de fronteira.")));
    TrocaOrdem = true;
}

void TPaginaConectividade1D::aposGravarSecao()
{
    if (!TrocaOrdem)
        return;
    // Cleared before the work starts, so that neither an exception nor another post on the
    // sections can trigger a second reversal.
    TrocaOrdem = false;
    const std::initializer_list<QWidget*> controles{grdConec, grdTrecho, btnConectaSecao};
    for (QWidget* w : controles)
        w->setEnabled(false);
    // The controls are disabled while the connections are rewritten; if the reversal fails they
    // are enabled again before the exception goes on, or the page would stay blocked.
    try {
        InverteRede1D(malha_.M1DID());
    } catch (...) {
        for (QWidget* w : controles)
            w->setEnabled(true);
        throw;
    }
    for (QWidget* w : controles)
        w->setEnabled(true);
    // The reversal receives only the mesh key and works outside sqlConec, whose rows are therefore
    // read again to show the new direction.
    if (sqlConec.Active())
        sqlConec.Requery();
    malha_.ReabreSecoes();
}
