/*
 * Keeps the child lists and derived data of a transport model in step with its model row, which
 * belongs to the window. A new row gets its defaults and key, then its mesh; its first post
 * creates the initial child rows, and later posts refresh the settings of the coupled 1D models.
 * Scrolling and column changes read the mesh limits and the run list again. The handlers share
 * `tipoModelo`, set when the lists are opened, and `modeloHidroId`, whose sign is only a flag.
 * Lists opened through `abre` are remembered so that closing can undo them in reverse.
 */
#include "TdmMQA.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "EstadosExecucao.h"
#include "LinhasIniciaisTransporte.h"
#include "MessageDlg.h"
#include "PaginaModelo.h"
#include "RemocaoModelo.h"
#include "RunState.h"
#include "SettingsFrames.h"
#include "StudyFolders.h"
#include "TdmKqz.h"
#include "TiposModeloTransporte.h"
#include "ValoresPadraoTransporte.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace {

// Lets the handlers name columns with plain Latin-1 literals. The column has to exist; where it
// may be absent, FindField is used and its result tested.
TField& campo(corvane::SqlDataset& ds, const char* nome)
{
    return ds.FieldByName(QString::fromLatin1(nome));
}

} // namespace

// The window is held by reference and must outlive the module. Each list gets the window's
// connection before ligaRegras attaches the rules, so a rule may rely on it.
TdmMQA::TdmMQA(TJanelaModelo& janela) : frm(janela)
{
    for (TADOQueryZv* q : {&tblParamFonteTransp,
                           &sqlContorno,
                           &sqlCondFronteiraTerra,
                           &sqlConcVariavelTempo,
                           &sqlCondFronteiraAberta,
                           &sqlFAbertaVariavelTempo,
                           &sqlCondicaoInicial,
                           &sqlEstacao,
                           &sqlFonte,
                           &sqlValorConcFonte,
                           &sqlNosRecirc,
                           &sqlNosRecircVar,
                           &sqlRegiao,
                           &sqlNosdaRegiao,
                           &sqlEstratos,
                           &sqlInfiltracao,
                           &sqlT90Variavel,
                           &sqlGrupoAbsorcao,
                           &sqlNosGrupoAbs,
                           &sqlAbsorcaoVariavel,
                           &sqlRadTempUmd,
                           &sqlTipoConc,
                           &sqlLimites,
                           &sqlEstacaoInfiltEsp,
                           &sqlInfiltVarTempoNoEsp,
                           &sqlEstacaoInfiltracao,
                           &sqlEstacaoInfiltVarTempo,
                           &sqlInfiltVarTempo,
                           &sqlAcoplamento1D,
                           &sqlKelvra})
        q->setConnection(&conexao());
    ligaRegras();
}

TdmMQA::~TdmMQA()
{
    // The links sit on the window's row and their callbacks hold this module, so they go first.
    // Otherwise an event on that row could still call into a module being destroyed.
    for (const int link : linksModelo_)
        tblTransp2DH().RemoveDataLink(link);
    FechaArquivos();
}

TADOConnectionZV& TdmMQA::conexao() const
{
    return frm.conexao();
}

corvane::SqlDataset& TdmMQA::tblTransp2DH()
{
    return frm.tblModelo();
}

QString TdmMQA::FiltroModelos(int estudo) const
{
    // A window tied to a hydrodynamic run lists the models of that run whatever the study. The
    // sign is dropped: with modeloHidroId -7 and type 20 the filter is MDHID=7 AND
    // MT2TIPOMODELO=20.
    if (modeloHidroId != 0)
        return QStringLiteral("MDHID=%1 AND MT2TIPOMODELO=%2").arg(std::abs(modeloHidroId)).arg(tipoModelo);
    return QStringLiteral("ESTID=%1 AND MT2TIPOMODELO=%2").arg(estudo).arg(tipoModelo);
}

void TdmMQA::abre(TADOQueryZv& ds)
{
    ds.Open();
    // Recorded only after Open succeeded, so a list whose opening threw is not among those
    // FechaArquivos posts and closes.
    abertos_.push_back(&ds);
}

void TdmMQA::AbreArquivos(int tipo)
{
    // Set before any list opens, because the model filter, the default values and the initial
    // child rows all depend on it.
    tipoModelo = tipo;
    abre(sqlAcoplamento1D);
    for (TADOQueryZv* q :
         {&tblParamFonteTransp, &sqlInfiltracao, &sqlEstacaoInfiltEsp, &sqlInfiltVarTempoNoEsp, &sqlEstacaoInfiltracao,
          &sqlEstacaoInfiltVarTempo, &sqlInfiltVarTempo, &sqlNosRecircVar, &sqlValorConcFonte, &sqlEstacao,
          &sqlContorno, &sqlCondFronteiraTerra, &sqlCondFronteiraAberta, &sqlCondicaoInicial, &sqlGrupoAbsorcao,
          &sqlAbsorcaoVariavel, &sqlNosGrupoAbs})
        abre(*q);
    // Strata, regions and region nodes are opened for type 20 only; for other types they stay
    // closed and out of `abertos_`.
    if (tipo == 20)
        for (TADOQueryZv* q : {&sqlEstratos, &sqlNosdaRegiao, &sqlRegiao})
            abre(*q);
    abre(sqlT90Variavel);
    for (TADOQueryZv* q : {&sqlFonte, &sqlNosRecirc, &sqlConcVariavelTempo, &sqlFAbertaVariavelTempo, &sqlRadTempUmd})
        abre(*q);
}

void TdmMQA::FechaArquivos()
{
    // Last opened, first closed. Each list is handled on its own, so one that cannot store its
    // edit does not keep the others open.
    for (auto it = abertos_.rbegin(); it != abertos_.rend(); ++it) {
        try {
            corvane::postPendingEdit(**it);
        } catch (...) {
            // A pending edit the closing window cannot keep is dropped.
            (*it)->Cancel();
        }
        (*it)->Close();
    }
    abertos_.clear();
    // These two are opened by AtualizaLimites and AbreKelvra rather than by `abre`, so they are
    // not in `abertos_` and need their own close.
    sqlLimites.Close();
    sqlKelvra.Close();
}

void TdmMQA::tblTransp2DHNewRecord()
{
    auto& t = tblTransp2DH();
    const int estid = dmKqz ? dmKqz->EstudoID() : 0;
    // Defaults go by column name, and one whose column the row lacks is skipped. Without a data
    // module the study passed on is 0.
    for (const auto& [coluna, valor] : ValoresPadraoTransporte(tipoModelo, estid))
        if (TField* f = t.FindField(coluna))
            f->setValue(valor);
    // The key comes with the row (above every key the table holds), so the
    // window can name the row's folder and its child rows before the post.
    uint32_t id = NewClockId();
    // The clock gives the key unless the table already reaches it: with a highest key of 500, a
    // clock value of 480 becomes 501, while 900 stays. An empty table reads as 0.
    const auto maior = static_cast<uint32_t>(
        ValorSql(conexao(), QStringLiteral("SELECT MAX(MT2ID) FROM MODELOTRANSPORTE2DH")).toLongLong());
    if (id <= maior)
        id = maior + 1;
    campo(t, "MT2ID").setValue(QVariant(qlonglong(id)));
}

bool TdmMQA::tblTransp2DHAfterInsert()
{
    auto& t = tblTransp2DH();
    // A mesh given beforehand skips the dialog and brings the hydrodynamic run with it, again
    // without the sign. Otherwise the mesh is asked for, and a missing callback counts as a
    // cancelled dialog.
    if (malhaid != 0) {
        campo(t, "MALID").setValue(malhaid);
        campo(t, "MDHID").setValue(std::abs(modeloHidroId));
        return true;
    }
    const int malid = escolheMalha ? escolheMalha() : 0;
    if (malid <= 0)
        return false;
    campo(t, "MALID").setValue(malid);
    return true;
}

void TdmMQA::tblTransp2DHAfterPost(bool primeira)
{
    auto& t = tblTransp2DH();
    // Remembers the folder as stored, so that a later change of MT2DIRETORIO can be compared with
    // it.
    DiretorioAntes = campo(t, "MT2DIRETORIO").AsString();
    const int id = campo(t, "MT2ID").AsInteger();
    // The source parameters need a row to hold their values, so one is added whenever the open
    // list has none, not just after the first post.
    if (tblParamFonteTransp.Active() && tblParamFonteTransp.IsEmpty()) {
        tblParamFonteTransp.Append();
        tblParamFonteTransp.Post();
    }
    // The defaults of the child tables follow the row's first post, not an
    // empty land-boundary list (also empty after a mesh change or on a mesh
    // without land nodes).
    if (primeira) {
        TCursorEspera espera;
        // The initial rows are written through the connection, behind the lists' backs. Closing
        // them first and opening them again makes the new rows appear; a list that AbreArquivos
        // had not opened stays closed.
        for (TADOQueryZv* q : {&sqlCondFronteiraTerra, &sqlCondFronteiraAberta, &sqlCondicaoInicial, &sqlInfiltracao})
            q->Close();
        CriaLinhasIniciais(conexao(), tipoModelo, id, campo(t, "MALID").AsInteger());
        for (TADOQueryZv* q : {&sqlCondFronteiraTerra, &sqlCondFronteiraAberta, &sqlCondicaoInicial, &sqlInfiltracao})
            if (std::find(abertos_.begin(), abertos_.end(), q) != abertos_.end())
                q->Open();
    }
    if (primeira) {
        // AtualizaLimites returns early while a row is being inserted, so a new model gets its
        // limits only now.
        AtualizaLimites();
        // A model stored on its hydrodynamic run for the first time: its
        // couplings to the run's 1D models.
        AcoplaModelos1D();
    }
    // Turning 7 into -7 makes the test fail on later posts, so this happens once per opening. The
    // filters take the absolute value and still find run 7.
    if (modeloHidroId > 0 && modeloHidroId == campo(t, "MDHID").AsInteger() && sqlEstacao.Active() &&
        sqlEstacao.IsEmpty())
        modeloHidroId = -modeloHidroId;
    atualizaAcoplamentos1D();
}

void TdmMQA::atualizaAcoplamentos1D()
{
    // Copies the simulation period, velocity cycle and result steps from the stored row to each 1D
    // model coupled to it. It runs after every post, so the coupled models follow each stored
    // change. The cycle flag is text here and a number there: T becomes 1, anything else 0.
    auto& t = tblTransp2DH();
    const TParametrosSql v = {
        {QStringLiteral("INI"), campo(t, "MT2TEMPOINICIALSIMULACAOTRANSP").Value()},
        {QStringLiteral("FIM"), campo(t, "MT2TEMPOFINALSIMULACAOTRANSP").Value()},
        {QStringLiteral("CICLO"), campo(t, "MT2CICLOVELOCIDADE").AsString() == QLatin1String("T") ? 1 : 0},
        {QStringLiteral("CINI"), campo(t, "MT2TEMPOINICIALCICLOVEL").Value()},
        {QStringLiteral("CFIM"), campo(t, "MT2TEMPOFINALCICLOVEL").Value()},
        {QStringLiteral("TEMP"), campo(t, "MT2INTTEMPORESULTTEMP").Value()},
        {QStringLiteral("ESP"), campo(t, "MT2INTTEMPORESULTESP").Value()},
        {QStringLiteral("MT2ID"), campo(t, "MT2ID").AsInteger()},
    };
    ExecutaSql(
        conexao(),
        QStringLiteral("UPDATE MODTRANSP1D SET MT1TEMPOINICIAL=:INI, MT1TEMPOFINAL=:FIM, MT1CICLOVELOCIDADE=:CICLO, "
                       "MT1TEMPOINICIALCICLOVEL=:CINI, MT1TEMPOFINALCICLOVEL=:CFIM, MT1INTTEMPORESULTTEMP=:TEMP, "
                       "MT1INTTEMPORESULTTESP=:ESP WHERE MT1ID IN (SELECT MT1ID FROM ACOPLAMENTOMT1D WHERE "
                       "MT2ID=:MT2ID)"),
        v);
}

void TdmMQA::srcTransp2DHStateChange()
{
    auto& t = tblTransp2DH();
    // Only an edit or insert counts, and `notNow` keeps out state changes caused by the module's
    // own writes.
    if (notNow || (t.State() != dsEdit && t.State() != dsInsert))
        return;
    TField& estado = campo(t, "MT2ESTADOEXECUCAO");
    if (estado.AsString() != kEstadoVerificado)
        return;
    // Written before the propagation. Once the state is no longer the verified one, further calls
    // for the same edit stop at the test above.
    estado.setValue(kEstadoNaoExecutado);
    const int id = campo(t, "MT2ID").AsInteger();
    // A run may refer to this model through either of two columns. When none does, there is
    // nothing to propagate and the change stays in this row.
    const QVariant mdhid = ValorSql(
        conexao(),
        QStringLiteral("SELECT MDHID FROM MODELOHIDRODINAMICO WHERE MT2ID=:MT2ID OR MDHMT2ID_MSEDCOESIVO=:MT2ID "
                       "ORDER BY MDHID"),
        {{QStringLiteral("MT2ID"), id}});
    if (!mdhid.isValid() || mdhid.isNull())
        return;
    // The exceptions name the rows that an open editor holds: this model, whose new state is
    // already in its edit buffer, and the run as well when the window came from the hydrodynamic
    // editor.
    TExcecoes excecoes = {{TModelos::ModTranspEuleriano, static_cast<uint32_t>(id)}};
    if (abertoDoHidro && abertoDoHidro())
        excecoes.push_back({TModelos::Kelvradinamico, static_cast<uint32_t>(mdhid.toInt())});
    PropagaEstadoExecucao(mdhid.toInt(), kEstadoNaoExecutado, std::nullopt, excecoes);
}

void TdmMQA::PostaModelo()
{
    auto& t = tblTransp2DH();
    try {
        t.Post();
    } catch (const corvane::DatabaseError& e) {
        if (ReleuDB)
            throw;
        // Raised before the message is shown. The second Post runs inside the handler, so its
        // error goes straight to the caller, as does a first error when the flag is already up.
        ReleuDB = true;
        frm.Mensagem(e.message(), mtInformation);
        t.Post();
    }
}

void TdmMQA::tblTransp2DHAfterScroll()
{
    auto& t = tblTransp2DH();
    // With no current row the remembered folder is emptied, so the folder of the previous model is
    // not carried over.
    DiretorioAntes = t.Active() && !t.IsEmpty() ? campo(t, "MT2DIRETORIO").AsString() : QString();
    AtualizaLimites();
    AbreKelvra();
}

void TdmMQA::AtualizaLimites()
{
    auto& t = tblTransp2DH();
    if (!t.Active() || t.IsEmpty() || t.State() == dsInsert)
        return;
    const TField& malha = campo(t, "MALID");
    if (malha.IsNull())
        return;
    const int malid = malha.AsInteger();
    const QString chave = QStringLiteral("MALID");
    // The query parameter doubles as the memory of the mesh last read, so scrolling between models
    // of one mesh costs no new query.
    if (sqlLimites.Active() && sqlLimites.Parameters().ParamByName(chave).Value.toInt() == malid)
        return;
    sqlLimites.Close();
    sqlLimites.SetParam(chave, malid);
    sqlLimites.Open();
    if (!fraIsolinhas)
        return;
    const auto limite = [this](const char* nome) { return campo(sqlLimites, nome).AsFloat(); };
    fraIsolinhas->ConfiguraCampos(malid, limite("MINX"), limite("MAXX"), limite("MINY"), limite("MAXY"), 0, 0, 0, 0,
                                  100, 40);
}

void TdmMQA::srcTransp2DHDataChange(const QString& campo)
{
    // The parameter `campo` hides the helper function of the same name here. The mesh refresh
    // comes before the `notNow` test, so it also happens when the module itself writes MALID.
    if (campo.compare(QLatin1String("MALID"), Qt::CaseInsensitive) == 0) {
        AtualizaLimites();
        AbreKelvra();
    }
    if (notNow)
        return;
    if (campo.compare(QLatin1String("MDHID"), Qt::CaseInsensitive) == 0)
        AcoplaModelos1D();
    if (campo.compare(QLatin1String("MT2INTTEMPOSIMULACAOTRANSP"), Qt::CaseInsensitive) == 0) {
        if (avisaHidro)
            avisaHidro();
    } else if (campo.compare(QLatin1String("MT2TIPOCALCSALINIDADE"), Qt::CaseInsensitive) == 0 ||
               campo.compare(QLatin1String("MT2TIPOCALCTEMPERATURA"), Qt::CaseInsensitive) == 0) {
        if (abasMudaram)
            abasMudaram();
    }
}

void TdmMQA::BeforeInsert(corvane::SqlDataset&)
{
    // The permission is used up by the insert it lets through, so the button has to set it again
    // for each new row. Without it, EAbort stops the insert before a row exists.
    if (!permiteInserir)
        throw corvane::EAbort();
    permiteInserir = false;
}
