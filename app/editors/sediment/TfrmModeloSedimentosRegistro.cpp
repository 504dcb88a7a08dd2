// The sediment model record: its new row, checks and rows made after a post,
// the refresh after a row change, the reactions to single columns, the mesh
// change, the deletion rules, the run states and the "Edita" button.
#include "TfrmModeloSedimentos.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "EstadoModelo.h"
#include "EstadosExecucao.h"
#include "MessageDlg.h"
#include "ModelMessages.h"
#include "PaginaFronteiraSed.h"
#include "PaginaParametrosSed.h"
#include "PaginasSed.h"
#include "RegistroModSed.h"
#include "RunState.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TdmKqz.h"
#include "TemposResultado.h"
#include "WindowMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
namespace C = col::MODELOSEDIMENTO;
QString nomeCol(const char* c)
{
    return QString::fromLatin1(c);
}
} // namespace

// A row being inserted counts as a row although the dataset may still be empty; without any row
// the result is an empty string.
QString TfrmModeloSedimentos::diretorioDoModelo() const
{
    return tabela_.Active() && (!tabela_.IsEmpty() || tabela_.State() == dsInsert) ? campo(C::MSDDIRETORIO).AsString()
                                                                                   : QString();
}

// An empty column name stands for no single column: it just refreshes DiretorioAntes, and does so
// even while NotNow is set. The other reactions are chosen by column name.
void TfrmModeloSedimentos::campoAlterado(const QString& coluna)
{
    if (coluna.isEmpty()) {
        DiretorioAntes = diretorioDoModelo();
        return;
    }
    // novoRegistro and mudouEstado set NotNow around their own writes, so those writes start no
    // reaction here.
    if (NotNow)
        return;
    if (coluna == nomeCol(C::MSDPASSOTEMPO)) {
        if (HidroHnd)
            corvane::postMessage(HidroHnd, ModelMessage::ListaSedimentoMudou);
    } else if (coluna == nomeCol(C::MALID)) {
        // Zero makes CarregaMalhaModelo read the mesh again instead of keeping the one of the
        // former id.
        if (campo(C::MALID).AsInteger() != MalharecuperadaId)
            MalharecuperadaId = 0;
    } else if (coluna == nomeCol(C::MSDESTADOEXECUCAO))
        reacaoEstado();
}

// Writes the default values with reactions muted, then gives the row its key. A default whose
// column the dataset lacks is skipped.
void TfrmModeloSedimentos::novoRegistro()
{
    NotNow = true;
    for (const auto& [coluna, valor] : ValoresPadraoModSed(dmKqz ? dmKqz->EstudoID() : 0))
        if (TField* f = tabela_.FindField(nomeCol(coluna)))
            f->setValue(valor);
    NotNow = false;
    // The key comes with the row, so that the pages' lists follow it.
    uint32_t id = NewClockId();
    // The key has to lie above every stored MSDID. With a maximum of 500 and a clock id of 480 the
    // row gets 501; an empty table yields NULL, which reads as 0, and the clock id stands.
    const auto maior = static_cast<uint32_t>(
        ValorSql(ProjectConnection(), QStringLiteral("SELECT MAX(MSDID) FROM MODELOSEDIMENTO")).toLongLong());
    if (id <= maior)
        id = maior + 1;
    campo(C::MSDID).setValue(QVariant(qlonglong(id)));
}

// Handles two cases: a row entering insertion gets its mesh, and a verified row entering edition
// loses its verified state.
void TfrmModeloSedimentos::mudouEstado()
{
    if (tabela_.State() == dsInsert) {
        bokModelo->setCurrentWidget(tabParametros);
        // With a mesh given to the window, the new row takes it, and the hydrodynamic model too if
        // there is one. The flag makes depoisDeGravar report MDHID after the first post.
        if (MalhaID != 0) {
            campo(C::MALID).setValue(MalhaID);
            if (modeloHidroId != 0)
                campo(C::MDHID).setValue(modeloHidroId);
            MudouModeloHidro = true;
        } else {
            // Without a chooser, or when no mesh is chosen, the result is not positive and the
            // insertion is cancelled, so no model starts without a mesh.
            const int malha = escolheMalha ? escolheMalha(0) : 0;
            if (malha <= 0) {
                tabela_.Cancel();
                return;
            }
            campo(C::MALID).setValue(malha);
        }
        txtTitulo->setFocus();
        return;
    }
    // A verified model whose inputs change is no longer verified, and neither
    // is the hydrodynamic model that runs it, nor the models built on that one.
    if (NotNow || !corvane::isEditing(tabela_) || campo(C::MSDESTADOEXECUCAO).AsString() != kEstadoVerificado)
        return;
    // While this is set, campoAlterado ignores the state write and this method returns early if
    // re-entered. The display is therefore refreshed by the explicit reacaoEstado call below.
    NotNow = true;
    campo(C::MSDESTADOEXECUCAO).setValue(kEstadoNaoExecutado);
    NotNow = false;
    reacaoEstado();
    const int msdid = campo(C::MSDID).AsInteger();
    // The list names the models the propagation must skip. This one is already changed in its own
    // row; the hydrodynamic model joins the list when its window is open, because that window has
    // been told by message.
    TExcecoes excecoes{{TModelos::TolvikmentoNaoCoesivo, static_cast<uint32_t>(msdid)}};
    int mdhid = 0;
    QString mascara;
    if (ModeloHidroAcoplado(mdhid, mascara)) {
        if (HidroHnd) {
            enviaEstadoHidro(kEstadoNaoExecutado);
            excecoes.push_back({TModelos::Kelvradinamico, static_cast<uint32_t>(mdhid)});
        }
        PropagaEstadoExecucao(mdhid, kEstadoNaoExecutado, std::nullopt, excecoes);
    }
}

// Edit() changes the dataset's state, the event mudouEstado answers. A row already in edition has
// no such change to come, so mudouEstado is called directly. The post then stores the row,
// together with whatever other edits were pending in it.
void TfrmModeloSedimentos::InvalidaVerificacao()
{
    if (!tabela_.Active() || tabela_.IsEmpty() || campo(C::MSDESTADOEXECUCAO).AsString() != kEstadoVerificado)
        return;
    // A change of an input kept outside the record: the stored row at once.
    if (!corvane::isEditing(tabela_))
        tabela_.Edit();
    else
        mudouEstado();
    if (corvane::isEditing(tabela_))
        tabela_.Post();
}

void TfrmModeloSedimentos::enviaEstadoHidro(const QString& codigo)
{
    if (HidroHnd)
        corvane::sendMessage(HidroHnd, ModelMessage::EstadoAcoplado, std::make_shared<QString>(codigo));
}

// Creates the limit and boundary rows as the two flags ask; a row without a mesh gets none. The
// first flag passed on is fixed at false here, whereas TrocaMalhaGravada asks for all three kinds.
void TfrmModeloSedimentos::insereLinhasDependentes(bool limites, bool fronteira)
{
    const int msdid = campo(C::MSDID).AsInteger();
    const int malid = campo(C::MALID).AsInteger();
    if (malid <= 0 || (!limites && !fronteira))
        return;
    CriaLinhasMalha(ProjectConnection(), msdid, malid, {false, limites, fronteira});
}

// Runs after each post but fills a table just when it holds no row for this model, so rows already
// entered are kept. A failure there is shown to the user and the method still returns true.
bool TfrmModeloSedimentos::depoisDeGravar(bool)
{
    const int msdid = campo(C::MSDID).AsInteger();
    const TParametrosSql p{{QStringLiteral("MSDID"), msdid}};
    // The query yields at most one row; an invalid QVariant means that there was none.
    const auto vazia = [&](const char* tabela) {
        return !ValorSql(ProjectConnection(),
                         QStringLiteral("SELECT 1 FROM %1 WHERE MSDID=:MSDID LIMIT 1").arg(QLatin1String(tabela)), p)
                    .isValid();
    };
    try {
        insereLinhasDependentes(vazia("LIMITEEROSAOSED"), vazia("CONDFRONTMODSED"));
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
    }
    if (MudouModeloHidro) {
        // Cleared before the report, so that a post started by the report would not send it again.
        MudouModeloHidro = false;
        relataCampo(nomeCol(C::MDHID));
    }
    // The lists and the record follow the row as stored, every time.
    return true;
}

// Answers 0 without touching the files when the state has no results and nothing is running, or
// when the row is new or absent. In those cases problema is left as the caller passed it.
int TfrmModeloSedimentos::ContaTemposResultado(QString* problema) const
{
    const QString e = campo(C::MSDESTADOEXECUCAO).AsString();
    if (!EstadoTemResultados(e) && !Executando())
        return 0;
    if (tabela_.State() == dsInsert || tabela_.IsEmpty())
        return 0;
    // The :: is needed: without it the name would resolve to this member, which hides the free
    // function.
    return ::ContaTemposResultado(DiretorioResultados(campo(C::MSDDIRETORIO).AsString()),
                                  campo(C::MSDTEMPOINICIAL).AsFloat(), campo(C::MSDTEMPOFINAL).AsFloat(),
                                  campo(C::MSDPASSOTEMPO).AsFloat(), campo(C::MSDINTTEMPORESULTESP).AsFloat(),
                                  NosMalhaResultado(campo(C::MALID).AsInteger()), problema);
}

void TfrmModeloSedimentos::registroAtual()
{
    tblModeloSedimentoAfterScroll();
}

// Brings the window in line with the row just reached: the result times, the result buttons, the
// hydrodynamic choice and the state text. Without a row it goes on with zero times, which empties
// the list and disables the buttons.
void TfrmModeloSedimentos::tblModeloSedimentoAfterScroll()
{
    // Forces RecuperaCondicaoContinuacao to read condIni again, since the values held may belong
    // to another model.
    CondicaoInicialRecuperada = 0;
    if (!tabela_.Active())
        return TFormModelo::registroAtual();
    const bool linha = !tabela_.IsEmpty() || tabela_.State() == dsInsert;
    // In edition the field may already hold a changed folder, so DiretorioAntes keeps the earlier
    // one.
    if (tabela_.State() != dsEdit && linha)
        DiretorioAntes = campo(C::MSDDIRETORIO).AsString();
    QString problema;
    const int n = linha ? ContaTemposResultado(&problema) : 0;
    AvisaTemposInterrompidos(problema);
    temposResultado.clear();
    // Each time is computed from the start rather than added to the previous one, so rounding does
    // not build up. A start of 0, an interval of 0.5 and n = 4 give 0, 0.5, 1 and 1.5.
    for (int i = 0; i < n; ++i)
        temposResultado.push_back(campo(C::MSDTEMPOINICIAL).AsFloat() + i * campo(C::MSDINTTEMPORESULTESP).AsFloat());
    if (auto* r = paginaResultados())
        r->MostraTempos(temposResultado, dataInicialResultados());
    HabilitaResultados(n > 0);
    // The hydrodynamic model cannot be chosen freely when the window was given one or when a
    // coupled model already uses this one.
    if (auto* p = paginaParametros())
        p->hidroFixo = modeloHidroId != 0 || (linha && Acoplado());
    reacaoEstado();
}

// Calls the base class version by name: this class's own registroAtual leads to
// tblModeloSedimentoAfterScroll, which ends here again, and the calls would never stop. The two
// special texts come afterwards so that they replace what the base displays.
void TfrmModeloSedimentos::reacaoEstado()
{
    TFormModelo::registroAtual();
    if (Executando())
        txtEstadoExecucao->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Executando")));
    else if (tabela_.Active() && !tabela_.IsEmpty() && campo(C::MSDESTADOEXECUCAO).AsString() == kEstadoParciaisAceitos)
        txtEstadoExecucao->clear();
}

void TfrmModeloSedimentos::HabilitaResultados(bool temResultados)
{
    // The result buttons of the result page follow (once it is built).
    if (TPaginaResultadosSed* p = paginaResultados())
        for (QWidget* b : {p->btnsurferMapas, p->btnVeMapas, p->btnVeNoNodal, p->btnVeGraficoSerieNodal,
                           p->btnVeResultadoProbabilidade, p->btnVeMapaProbabilidade, p->btnAnimacao})
            if (b)
                b->setEnabled(temResultados);
    // Remembered even when the result page is not built, so the state does not depend on the
    // buttons existing.
    resultadosHabilitados = temResultados;
}

// True when a hydrodynamic model refers to this one and has MDHCOMTOLVIK at '1'.
// ModeloHidroAcoplado is wider: it accepts any model that refers to this one, whatever that column
// holds.
bool TfrmModeloSedimentos::Acoplado() const
{
    if (!tabela_.Active() || tabela_.IsEmpty())
        return false;
    return ValorSql(ProjectConnection(),
                    QStringLiteral("SELECT MDHTITULORODADAMH FROM MODELOHIDRODINAMICO WHERE MSDID=:MSDID AND "
                                   "MDHCOMTOLVIK='1'"),
                    {{QStringLiteral("MSDID"), campo(C::MSDID).AsInteger()}})
        .isValid();
}

// With several referring models the one with the lowest MDHID is taken. When there is none, mdhid
// is 0 and mascara keeps the caller's value.
bool TfrmModeloSedimentos::ModeloHidroAcoplado(int& mdhid, QString& mascara) const
{
    mdhid = 0;
    TADOQueryZv q(
        &ProjectConnection(),
        QStringLiteral("SELECT MDHDIRETORIO, MDHID FROM MODELOHIDRODINAMICO WHERE MSDID=:MSDID ORDER BY MDHID"));
    q.SetParam(QStringLiteral("MSDID"), campo(C::MSDID).AsInteger());
    q.Open();
    if (q.Eof())
        return false;
    mdhid = q.Fields(1).AsInteger();
    mascara = q.Fields(0).AsString();
    return true;
}

// Changes the model's mesh after asking the user. Nothing happens for an invalid id or for the
// mesh already in use. A stored model is converted at once by TrocaMalhaGravada, while a new one
// just carries the new id.
void TfrmModeloSedimentos::btnAceitaMalhaClick(int nova)
{
    const int velha = campo(C::MALID).AsInteger();
    if (nova <= 0 || nova == velha)
        return;
    TCursorEspera espera;
    bool mantem = false;
    const bool gravado = tabela_.State() != dsInsert;
    const int msdid = campo(C::MSDID).AsInteger();
    // The questions first: nothing is written before the user has agreed.
    if (velha > 0) {
        // The first question appears only if the meshes match. Answering No to it does not cancel:
        // it leads to the second question, which offers to go on without the boundary conditions,
        // and a No there ends the change.
        mantem = MalhasIguais(velha, nova) &&
                 MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                     "Os resultados serão removidos, mas porque as malhas são "
                                                     "compatíveis, as condições de fronteiras podem ser "
                                                     "mantidas. Confirma?")),
                            mtConfirmation, mbYes | mbNo) != mrNo;
        if (!mantem && MessageDlg(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                           "As condições de fronteira e as rodadas que possam "
                                                           "existir serão removidas. Confirma?")),
                                  mtConfirmation, mbYes | mbNo) == mrNo)
            return;
    }
    if (!corvane::isEditing(tabela_))
        tabela_.Edit();
    campo(C::MALID).setValue(nova);
    // The link to the hydrodynamic model is dropped together with the old mesh.
    campo(C::MDHID).setValue(QVariant());
    if (!gravado)
        return; // a new model's rows are made at its first post
    TrocaMalhaGravada(msdid, velha, nova, mantem);
}

// Expects the row in edition with the new MALID already set. With mantem the entries move from the
// old mesh to the new one; otherwise all dependent rows are created anew for the new mesh.
void TfrmModeloSedimentos::TrocaMalhaGravada(int msdid, int velha, int nova, bool mantem)
{
    // The row with its new mesh, the old mesh's rows and the new mesh's go in
    // one transaction; the result files only once it is committed.
    const QString pasta = campo(C::MSDDIRETORIO).AsString();
    // The savepoint lives inside the try block, so it is already destroyed when the handler runs.
    // The handler's requery therefore reads the base as it stands after the failure, and the
    // exception still reaches the caller.
    try {
        corvane::Savepoint sp(ProjectConnection(), QStringLiteral("troca_malha_sed"));
        tabela_.Post();
        if (mantem)
            MoveEntradasParaMalha(ProjectConnection(), msdid, velha, nova);
        else
            CriaLinhasMalha(ProjectConnection(), msdid, nova, {true, true, true});
        sp.release();
    } catch (...) {
        // The dataset may believe the row stored: it follows the base again.
        if (!corvane::isEditing(tabela_)) {
            tabela_.Requery();
            tabela_.Locate(QString::fromLatin1(C::MSDID), {msdid});
        }
        throw;
    }
    corvane::deleteResultFiles(pasta);
    tabela_.Requery();
    tabela_.Locate(QString::fromLatin1(C::MSDID), {msdid});
    // The pages' open detail lists may still hold rows of the old mesh, so they are read again;
    // closed ones have nothing to refresh.
    for (auto& pg : paginas_)
        for (const auto& d : pg->detalhes())
            if (d->Active())
                d->Requery();
}

// Has three outcomes: a text refuses the removal, an empty string lets it go on, and EAbort ends
// it when the user says no. With more than one user model it returns empty and releases none,
// leaving the wording to textoRemocaoRecusada if the deletion fails.
QString TfrmModeloSedimentos::remocaoRecusada()
{
    const TUsoModSed uso = UsoModSed(ProjectConnection(), campo(C::MSDID).AsInteger());
    // Reset first, so that antesDeRemover cannot act on an id left by an earlier attempt.
    usoAoRemover_ = 0;
    if (uso.quantos != 1)
        return {};
    if (uso.rodado)
        return Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                               "O modelo sendo utilizado pelo um modelo "
                                               "hidrodinâmico: %s, que já foi rodado.")),
                      {uso.titulo});
    if (!Pergunta(Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                  "O modelo esta sendo utilizado pelo modelo "
                                                  "hidrodinâmico: %s. Deseja continuar a remoção ?")),
                         {uso.titulo})))
        throw corvane::EAbort();
    usoAoRemover_ = uso.mdhid;
    return {};
}

// Depends on remocaoRecusada having run for this row, since that is where usoAoRemover_ is set.
// Clearing the reference first keeps that model from blocking the deletion.
void TfrmModeloSedimentos::antesDeRemover()
{
    // The hydrodynamic model lets go of it in the same transaction.
    if (usoAoRemover_ > 0)
        ExecutaSql(ProjectConnection(), QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MSDID=NULL WHERE MDHID=:MDHID"),
                   {{QStringLiteral("MDHID"), usoAoRemover_}});
}

// An error without a referrer keeps its own message. Otherwise the uses are counted again, and
// just a count above one gets the special text; for example, 3 models give the message with 3 in
// it.
QString TfrmModeloSedimentos::textoRemocaoRecusada(const corvane::CascadeDeleteError& e) const
{
    if (e.referrer().isEmpty())
        return e.message();
    const TUsoModSed uso = UsoModSed(ProjectConnection(), campo(C::MSDID).AsInteger());
    if (uso.quantos > 1)
        return Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                               "O modelo não pode ser removido pois esta sendo "
                                               "utilizado por %d modelos hidrodinâmicos.")),
                      {uso.quantos});
    return e.message();
}

// Describes what else is released along with this model's results. Uncoupled, it returns the
// default value. When the hydrodynamic window is open its model is listed as an exception, because
// liberaAcoplados informs that window itself.
TFormModelo::TLiberacao TfrmModeloSedimentos::liberacao()
{
    TLiberacao l;
    int mdhid = 0;
    QString pastaHidro;
    if (!ModeloHidroAcoplado(mdhid, pastaHidro))
        return l;
    l.acoplados = traduz(QT_TRANSLATE_NOOP("Corvane", " Inclusive os resultados hidrodinâmicos."));
    l.pastas = {pastaHidro};
    l.hidro = mdhid;
    if (HidroHnd)
        l.excecoes.push_back({TModelos::Kelvradinamico, static_cast<uint32_t>(mdhid)});
    return l;
}

// The state is sent before the notice about the stored times, so the window already has its new
// state when that notice arrives.
void TfrmModeloSedimentos::liberaAcoplados(const TLiberacao& l)
{
    if (l.hidro <= 0 || !HidroHnd)
        return;
    enviaEstadoHidro(kEstadoVerificado);
    corvane::sendMessage(HidroHnd, ModelMessage::TemposGuardadosMH);
}

// Gives a null QDateTime when there is no row, no hydrodynamic model or no date stored in it; a
// row being inserted is accepted.
QDateTime TfrmModeloSedimentos::dataInicialResultados() const
{
    if (!tabela_.Active() || (tabela_.IsEmpty() && tabela_.State() != dsInsert) || campo(C::MDHID).IsNull())
        return {};
    const QVariant d =
        ValorSql(conexao(), QStringLiteral("SELECT MDHDATAINICIALMODELO FROM MODELOHIDRODINAMICO WHERE MDHID=:MDHID"),
                 {{QStringLiteral("MDHID"), campo(C::MDHID).Value()}});
    return d.isNull() ? QDateTime() : d.toDateTime();
}
