/*
 * Moves a hydrodynamic model to another mesh and stores what comes back from the mesh view.
 * AlteraMalhaModelo checks for couplings, asks the user, then inside one savepoint either re-keys
 * the model's rows to the new mesh or deletes them and lays defaults. GravaRetornoVista takes new
 * stations first and boundary edits second, calling RemoveResultadosModelo when results must go.
 * Both paths share marcaVerificado, which resets states in the database and hands back the result
 * folders. Those are emptied after the savepoint is released, because deleted files cannot be
 * rolled back.
 */
#include "TrocaMalha.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "EstadosExecucao.h"
#include "RunState.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

// Takes the untranslated literal: QT_TRANSLATE_NOOP at the call sites only marks it for
// extraction, and the translation happens here when the exception is built.
void recusa(const char* texto)
{
    throw std::runtime_error(traduz(texto).toStdString());
}

// Throws for the first coupled model found, so the user is told of one coupling at a time. An id
// of 0 or less counts as not coupled. It has to run before any question or write, since it undoes
// nothing.
void confereAcoplados(const TModeloMalha& m)
{
    if (m.msdid > 0)
        recusa(QT_TRANSLATE_NOOP("Corvane",
                                 "Desvincule o modelo de sedimento não coesivo acoplado antes de alterar a malha."));
    if (m.mt2idCoesivo > 0)
        recusa(QT_TRANSLATE_NOOP("Corvane",
                                 "Desvincule o modelo de sedimento coesivo acoplado antes de alterar a malha."));
    if (m.mgoid > 0)
        recusa(QT_TRANSLATE_NOOP("Corvane", "Desvincule o modelo de ondas acoplado antes de alterar a malha."));
    if (m.mt2id > 0)
        recusa(QT_TRANSLATE_NOOP("Corvane",
                                 "Desvincule o modelo de salinidade & temperatura acoplado antes de alterar a malha."));
}

// The model's rows follow the new mesh (compatible meshes: same node and
// element numbers). The boundary series are keyed by mesh and node as well.
void rechaveia(const TExecutaSql& executa, const ValoresColunas& ids)
{
    // `ids` carries the new mesh in :MALID. These tables are matched by model alone, so the old
    // mesh number is not needed.
    for (const char* tabela : {"CONDICOESFRONTEIRA", "ELEVACAOFRONTEIRAABERTA", "VALORFRONTEIRATERRA",
                               "SEGMENTOFRONTABERTA", "VISCOSIDADEMH", "CONDICAOINICIAL"})
        executa(QStringLiteral("UPDATE %1 SET MALID=:MALID WHERE MDHID=:MDHID").arg(QLatin1String(tabela)), ids);
    // Rows with a null MALID are not tied to a mesh and must stay that way, hence the extra
    // condition.
    for (const char* tabela : {"ESTACAO", "NOSMODELOONDAACOPLADOS"})
        executa(QStringLiteral("UPDATE %1 SET MALID=:MALID WHERE MDHID=:MDHID AND MALID IS NOT NULL")
                    .arg(QLatin1String(tabela)),
                ids);
    executa(QStringLiteral("UPDATE ESTACAOVENTONOESP SET MALID=:MALID WHERE MALID IS NOT NULL AND "
                           "VENID IN (SELECT VENID FROM VENTO WHERE MDHID=:MDHID)"),
            ids);
    // FLUTIPO is added to a fresh copy on each pass. Appending to one shared list would leave the
    // earlier passes' values in it.
    for (int tipo = 1; tipo <= 3; ++tipo) {
        ValoresColunas v = ids;
        v.emplace_back(col::FLUXOSPORAREA::FLUTIPO, tipo);
        executa(QStringLiteral("UPDATE ESTACAOFLUXOSNOESP SET MALID=:MALID WHERE MALID IS NOT NULL AND "
                               "FLUID IN (SELECT FLUID FROM FLUXOSPORAREA WHERE MDHID=:MDHID AND FLUTIPO=:FLUTIPO)"),
                v);
    }
    executa(QStringLiteral("UPDATE NOSDUTOMH SET MALID=:MALID WHERE DUTID IN (SELECT DUTID FROM DUTOMH WHERE "
                           "MDHID=:MDHID)"),
            ids);
    executa(QStringLiteral("UPDATE NOSSOLEIRAMH SET MALID=:MALID WHERE SOLID IN (SELECT SOLID FROM SOLEIRAMH "
                           "WHERE MDHID=:MDHID)"),
            ids);
    // Contour keys differ between meshes.
    executa(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CONID=(SELECT F.CONID FROM FRONTEIRA F WHERE "
                           "F.MALID=:MALID AND F.NONUMERO=CONDICOESFRONTEIRA.NONUMERO) WHERE MDHID=:MDHID AND "
                           "NONUMERO IN (SELECT NONUMERO FROM FRONTEIRA WHERE MALID=:MALID)"),
            ids);
}

// The mesh-bound rows of the model go, the boundary series with their rows.
void removeLinhas(const TExecutaSql& executa, int mdhid, int malidAntiga)
{
    // Two lists, so that each statement is given just the parameters it names: `id` for deletes by
    // model, `ids` for those that also name the old mesh.
    const ValoresColunas id = {{QStringLiteral("MDHID"), mdhid}};
    const ValoresColunas ids = {{QStringLiteral("MDHID"), mdhid}, {QStringLiteral("MALID"), malidAntiga}};
    for (const char* tabela :
         {"ELEVACAOFRONTEIRAABERTA", "VALORFRONTEIRATERRA", "CONDICOESFRONTEIRA", "SEGMENTOFRONTABERTA",
          "VISCOSIDADEMH", "CONDICAOINICIAL", "NOSMODELOONDAACOPLADOS", "ESTACAO"})
        executa(QStringLiteral("DELETE FROM %1 WHERE MDHID=:MDHID").arg(QLatin1String(tabela)), id);
    // FLUXOSPORAREA and VENTO rows themselves are kept; only their station rows on the old mesh
    // go. This needs the old MALID, not the one being applied.
    executa(QStringLiteral("DELETE FROM ESTACAOFLUXOSNOESP WHERE MALID=:MALID AND FLUID IN (SELECT FLUID FROM "
                           "FLUXOSPORAREA WHERE MDHID=:MDHID)"),
            ids);
    executa(QStringLiteral("DELETE FROM ESTACAOVENTONOESP WHERE MALID=:MALID AND VENID IN (SELECT VENID FROM VENTO "
                           "WHERE MDHID=:MDHID)"),
            ids);
    for (const char* tabela : {"NOSGRUPOABSORCAO", "DUTOMH", "SOLEIRAMH"})
        executa(QStringLiteral("DELETE FROM %1 WHERE MDHID=:MDHID").arg(QLatin1String(tabela)), id);
}

// Writes the starting rows for the mesh in `ids`: a boundary condition for each FRONTEIRA node and
// a zero initial condition for each mesh node. With 100 nodes, 30 of them on the boundary, that
// makes 30 and 100 rows. It inserts without looking for existing rows, so the model's old ones
// must be gone first.
void lancaPadroes(const TExecutaSql& executa, const ValoresColunas& ids)
{
    // The boundary type and position come from the mesh, while the flooding level is the node's Z
    // with its sign turned: Z = 5.0 gives -5.0. The inner join leaves out a boundary node that has
    // no [NO] row.
    executa(QStringLiteral("INSERT INTO CONDICOESFRONTEIRA (CONID, MALID, NONUMERO, MDHID, CFRDEFASAGEM, "
                           "CFRANGNORMALX, CFRELEVACAOBASE, CFRDECLIVIDADE, CFRVAZAO, CFRTEMPORADIACAO, "
                           "CFRTIPOFRONTEIRA, CFRPOSICAO, CFRPOSICAOCONABERTO, CFRTIPONO, CFRTIPONOABERTO, "
                           "CFRCOTAALAGAMENTO) SELECT F.CONID, F.MALID, F.NONUMERO, :MDHID, 0.0, 0.0, 0.0, 0.0, 0.0, "
                           "0.0, F.FROTIPOFRONTEIRA, F.FROPOSICAO, F.FROPOSICAOCONABERTO, '0', '0', -N.NOCOORDENADAZ "
                           "FROM FRONTEIRA F INNER JOIN [NO] N ON F.MALID = N.MALID AND F.NONUMERO = N.NONUMERO "
                           "WHERE F.MALID = :MALID"),
            ids);
    executa(QStringLiteral("INSERT INTO CONDICAOINICIAL (MDHID, MALID, NONUMERO, CDIELEVACAO, CDIU, CDIV) "
                           "SELECT :MDHID, MALID, NONUMERO, 0.0, 0.0, 0.0 FROM [NO] WHERE MALID = :MALID"),
            ids);
}

// The dependent models and the model itself to "VE" (states only; the
// folders to empty are returned).
QStringList marcaVerificado(const TExecutaSql& executa, const TModeloMalha& m)
{
    // Filled by the propagation with the dependents' folders; nothing is deleted here, because the
    // caller's savepoint may still roll back.
    QStringList pastas;
    // When reached from AlteraMalhaModelo, mgoid is never positive, as confereAcoplados has
    // refused that case. RemoveResultadosModelo makes no such check, so a wave coupling can arrive
    // here.
    PropagaEstadoExecucao(m.mdhid, kEstadoVerificado, m.mgoid, {{TModelos::Kelvradinamico, uint32_t(m.mdhid)}},
                          &pastas);
    executa(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO=:ESTADO, MDHGEROUBASE='F' WHERE "
                           "MDHID=:MDHID"),
            {{QStringLiteral("MDHID"), m.mdhid}, {QStringLiteral("ESTADO"), kEstadoVerificado}});
    pastas.prepend(m.diretorio);
    return pastas;
}

// Call it only once the database changes are released: a rollback could restore the rows but not
// the files.
void removeArquivos(const QStringList& pastas)
{
    for (const QString& p : pastas)
        corvane::deleteResultFiles(p);
}

} // namespace

// Each call builds its own query and binds by name, so no parameter lingers from one statement to
// the next. It runs on ProjectConnection, the connection the savepoints here are opened on, which
// is what lets them cover its statements.
TExecutaSql ExecutorPadrao()
{
    return [](const QString& sql, const ValoresColunas& valores) {
        TADOQueryZv q(&ProjectConnection(), sql);
        for (const auto& [nome, valor] : valores)
            q.SetParam(nome, valor);
        q.ExecSQL();
    };
}

TTrocaMalha AlteraMalhaModelo(const TModeloMalha& modelo, int novaMalid,
                              const std::function<bool(const QString&)>& confirma, const TExecutaSql& executa)
{
    TTrocaMalha r;
    // Choosing the current mesh again returns aplicada = false, the same as a declined question.
    // The test precedes the coupling check, so this choice does not raise even on a coupled model.
    if (modelo.malid && *modelo.malid == novaMalid)
        return r;
    confereAcoplados(modelo);
    const ValoresColunas ids = {{QStringLiteral("MDHID"), modelo.mdhid}, {QStringLiteral("MALID"), novaMalid}};
    // With no previous mesh there is nothing to carry over or lose, so no question is asked and no
    // state is reset. A model not stored yet (mdhid 0) only gets aplicada = true, with nothing
    // written.
    if (!modelo.malid) {
        r.aplicada = true;
        if (modelo.mdhid > 0) {
            corvane::Savepoint sp(ProjectConnection(), QStringLiteral("troca_malha"));
            executa(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MALID=:MALID WHERE MDHID=:MDHID"), ids);
            lancaPadroes(executa, ids);
            sp.release();
        }
        return r;
    }
    const bool compativeis = MalhasIguais(*modelo.malid, novaMalid);
    // Asked only for compatible meshes. Yes keeps the inputs and skips the second question; No
    // does not cancel but leads on to it. So No followed by Yes gives rechaveada = false and
    // aplicada = true, and the inputs are laid anew.
    r.rechaveada =
        compativeis &&
        confirma(traduz("Os resultados serão removidos, mas porque as malhas são compatíveis, as condições de "
                        "fronteiras podem ser mantidas. Confirma?"));
    r.aplicada =
        r.rechaveada ||
        confirma(traduz("As condições de fronteira e os resultados que possam existir serão removidos, inclusive "
                        "as do modelo de transporte. Confirma?"));
    if (!r.aplicada)
        return r;
    // Declared outside the savepoint's block so that the folders outlive it. For a model not
    // stored it stays empty and no file is touched.
    QStringList pastas;
    if (modelo.mdhid > 0) {
        // If a statement throws, the block is left without release() and the changes are undone
        // together, including the states set by marcaVerificado.
        corvane::Savepoint sp(ProjectConnection(), QStringLiteral("troca_malha"));
        if (r.rechaveada)
            rechaveia(executa, ids);
        pastas = marcaVerificado(executa, modelo);
        // Must come before lancaPadroes: most deletes match by MDHID alone and would take the new
        // default rows too. It is given the old mesh, which `modelo` still holds.
        if (!r.rechaveada)
            removeLinhas(executa, modelo.mdhid, *modelo.malid);
        executa(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MALID=:MALID WHERE MDHID=:MDHID"), ids);
        if (!r.rechaveada)
            lancaPadroes(executa, ids);
        sp.release();
    }
    removeArquivos(pastas);
    return r;
}

// Resets the states and empties the folders, leaving mesh and input rows alone. It asks nothing,
// so the caller must have the user's consent already.
void RemoveResultadosModelo(const TModeloMalha& modelo)
{
    // The inner block closes the savepoint before the files are deleted.
    QStringList pastas;
    {
        corvane::Savepoint sp(ProjectConnection(), QStringLiteral("remove_resultados"));
        pastas = marcaVerificado(ExecutorPadrao(), modelo);
        sp.release();
    }
    removeArquivos(pastas);
}

// Only updates: a node without a CONDICOESFRONTEIRA row for this model is passed over silently.
// One savepoint covers the whole list, so either every edit is kept or none.
void GravaNosAlterados(int mdhid, const std::vector<TNoAlterado>& nos)
{
    corvane::Savepoint sp(ProjectConnection(), QStringLiteral("nos_alterados"));
    // Prepared once and run per node; every parameter is set again on each pass, so no value
    // carries over from the previous node.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO=:TIPONO, CFRTIPONOABERTO=:TIPOABERTO, "
                                 "CFRANGNORMALX=:ANGULO, CFRDECLIVIDADE=:TALUDE, CFRVAZAO=:VAZAO, "
                                 "CFRDEFASAGEM=:DIFFASE, CFRELEVACAOBASE=:NIVEL, CFRCOTAALAGAMENTO=:COTA "
                                 "WHERE MDHID=:MDHID AND NONUMERO=:NONUMERO"));
    for (const TNoAlterado& n : nos) {
        // The two node types are bound as text, matching the '0' that lancaPadroes writes.
        q.SetParam(QStringLiteral("TIPONO"), QString::number(n.tipoNoTerra));
        q.SetParam(QStringLiteral("TIPOABERTO"), QString::number(n.tipoNoAgua));
        q.SetParam(QStringLiteral("ANGULO"), n.angulo, ftFloat);
        q.SetParam(QStringLiteral("TALUDE"), n.talude, ftFloat);
        q.SetParam(QStringLiteral("VAZAO"), n.vazao, ftFloat);
        q.SetParam(QStringLiteral("DIFFASE"), n.diffase, ftFloat);
        q.SetParam(QStringLiteral("NIVEL"), n.nivelmedio, ftFloat);
        q.SetParam(QStringLiteral("COTA"), n.cotaAlag, ftFloat);
        q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        q.SetParam(QStringLiteral("NONUMERO"), n.no, ftInteger);
        q.ExecSQL();
    }
    sp.release();
}

TRetornoVista GravaRetornoVista(const TModeloMalha& modelo, bool somenteLeitura, int n,
                                const std::vector<TEstacaoVista>& estacoes, const std::vector<TNoAlterado>& nos,
                                const TPerguntasVista& perguntas,
                                const std::function<void(const TEstacaoVista&, int numero)>& insereEstacao)
{
    TRetornoVista r;
    const int m = static_cast<int>(estacoes.size());
    // Stations are recognised as new purely by position: with n = 3 and five in the list, indexes
    // 3 and 4 are inserted as numbers 4 and 5. This relies on the stored ones coming first.
    if (m > n) {
        // No ends the whole return here, so the boundary edits are neither asked about nor stored.
        if (!perguntas.confirma(Format(traduz("Foram definidas %d novas estações. Confirma as alterações?"), {m - n})))
            return r;
        if (somenteLeitura &&
            perguntas.confirma(traduz("Para salvar as novas estações incluidas neste modelo realizadas durante a "
                                      "visualização, serão removidos todos os resultados deste modelo e dos modelos de "
                                      "transporte associados. Confirma as alterações?"))) {
            RemoveResultadosModelo(modelo);
            // With the results gone the model is editable: the stations are inserted, and the
            // boundary edits below get the plain Yes/No question. If the user declines, the flag
            // stays set, the stations are skipped and the boundary edits are still offered.
            somenteLeitura = false;
            r.resultadosRemovidos = true;
        }
        if (!somenteLeitura)
            for (int i = n; i < m; ++i) {
                insereEstacao(estacoes[static_cast<size_t>(i)], i + 1);
                ++r.estacoesNovas;
            }
    }
    if (nos.empty())
        return r;
    const int k = static_cast<int>(nos.size());
    bool grava;
    if (somenteLeitura) {
        // Remove and Mantem both store the edits, and only Remove deletes the results first; Nao
        // stores nothing.
        const TOpcaoResultados op =
            perguntas.opcaoResultados(Format(traduz("Foram alteradas as condições de fronteira de %d nós."), {k}));
        grava = op != TOpcaoResultados::Nao;
        if (op == TOpcaoResultados::Remove) {
            RemoveResultadosModelo(modelo);
            r.resultadosRemovidos = true;
        }
    } else {
        grava = perguntas.confirma(
            Format(traduz("Foram alteradas as condições de fronteira de %d nós. Confirma as alterações?"), {k}));
    }
    if (grava) {
        GravaNosAlterados(modelo.mdhid, nos);
        r.nosGravados = true;
    }
    return r;
}
