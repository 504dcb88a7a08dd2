/*
 * Fills the infiltration tables of a transport model by copying nodes from a hydrodynamic model or
 * by reading text lines, and also edits rates and removes T90 steps. Where existing rows may be
 * replaced by the code here, the user is asked before the transaction opens and the delete runs
 * inside it, so a failure restores what was there. The line imports keep the current line number
 * in a variable shared with the transaction helper, which uses it to report a failure. In a series
 * import the parent row goes in first, because its generated key is needed by the step rows.
 */
#include "InfiltracaoTransporte.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "ImportaTabelaFluxos.h"
#include "LeituraCampos.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "UiImportacaoTransporte.h"
#include "u_str.h"

#include <exception>

namespace {

// Without a confirm callback the answer is no, so existing rows are kept.
bool pergunta(const TImportacaoUi& ui, const QString& texto)
{
    return ui.confirm && ui.confirm(texto);
}

// Runs `corpo` in one transaction of the project connection; `linha` is the
// 1-based line being read when a failure stops it.
template <class F>
bool transacao(const TImportacaoUi& ui, int& linha, F&& corpo)
{
    // `linha` goes by reference, so a body must set it before parsing a line or the failure would
    // name an earlier one.
    return ImportaEmTransacao(ui, linha, corpo);
}

// The index of the first line not starting with "#" (its 1-based number in
// `linha`); a file without one fails on its first line.
int primeiraLinha(const QStringList& linhas, int& linha)
{
    int i = 0;
    while (i < linhas.size() && linhas[i].startsWith(QLatin1Char('#')))
        ++i;
    // Also covers an empty list, where there is no line to index.
    if (i >= linhas.size()) {
        linha = 1;
        throw corvane::ComponentError(FormatoArquivoIncorreto());
    }
    // With two "#" lines at the top, `linha` becomes 3 and the returned index is 2.
    linha = i + 1;
    return i;
}

bool temLinhas(TADOConnectionZV& db, const QString& tabela, const QString& chave, int valor)
{
    return ValorSql(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :K").arg(tabela, chave),
                    {{QStringLiteral("K"), valor}})
               .toInt() > 0;
}

} // namespace

// Takes the nodes from the flow stations of model `mdhid` whose FLUTIPO is 1, in EFEID order, and
// inserts each into group `infid` with rate 0.
bool CopiaInfiltracaoMH(TADOConnectionZV& db, int infid, int mdhid, int malid, const TImportacaoUi& ui)
{
    const bool remove = temLinhas(db, QStringLiteral("ESTACAOINFILTRACAOMTNOESP"), QStringLiteral("INFID"), infid) &&
                        pergunta(ui, traduz("Remove as infiltrações de nós específicos existentes"));
    // The list is read completely before writing starts: its size is needed for the progress
    // display, and the inner block ends the reading query before the transaction begins.
    std::vector<int> nos;
    {
        TADOQueryZv s(&db, QStringLiteral("SELECT E.NONUMERO FROM ESTACAOFLUXOSNOESP E, FLUXOSPORAREA F WHERE "
                                          "E.FLUID = F.FLUID AND F.MDHID = :MDHID AND F.FLUTIPO = 1 ORDER BY E.EFEID"));
        s.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        s.Open();
        for (s.First(); !s.Eof(); s.Next())
            nos.push_back(s.Fields(0).AsInteger());
    }
    if (ui.waitStart)
        ui.waitStart(static_cast<int>(nos.size()));
    return CopiaEmTransacao(db, ui, [&] {
        if (remove)
            ExecutaSql(db, QStringLiteral("DELETE FROM ESTACAOINFILTRACAOMTNOESP WHERE INFID = :INFID"),
                       {{QStringLiteral("INFID"), infid}});
        TADOQueryZv q(&db, QStringLiteral("INSERT INTO ESTACAOINFILTRACAOMTNOESP (EIEID, EIETAXA, INFID, MALID, "
                                          "NONUMERO) VALUES (:EIEID, 0, :INFID, :MALID, :NONUMERO)"));
        q.setIdField(QStringLiteral("EIEID"));
        q.SetParam(QStringLiteral("INFID"), infid, ftInteger);
        q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
        for (int no : nos) {
            if (ui.waitStep)
                ui.waitStep();
            // Checked before each insert and inside the body, so a cancelled copy ends within the
            // transaction together with its delete.
            ConfereCancelamento(ui);
            q.SetParam(QStringLiteral("NONUMERO"), no, ftInteger);
            q.ExecSQL();
        }
    });
}

// Returns the number of rows updated. An id that belongs to another group matches nothing: for ids
// 5, 6 and 9, with 9 outside `infid`, the result is 2.
int AlteraTaxaNosEspecificos(TADOConnectionZV& db, int infid, const std::vector<int>& eieids, double valor)
{
    corvane::SqliteStatement q(db.handle(),
                               QStringLiteral("UPDATE ESTACAOINFILTRACAOMTNOESP SET EIETAXA = ?1 WHERE INFID = ?2 AND "
                                              "EIEID = ?3"));
    int n = 0;
    NumaTransacao(db, [&] {
        for (int id : eieids) {
            // SQLite does not accept new bindings on a statement that has been stepped until it is
            // reset.
            q.reset();
            q.bind(1, valor);
            q.bind(2, infid);
            q.bind(3, id);
            q.step();
            n += q.changes();
        }
    });
    return n;
}

// Closes the gap left by the removed step: with steps 1 to 5 and `passo` 3, the old 4 and 5 become
// 3 and 4. The delete has to run first, otherwise the old step 4 would already be numbered 3 and
// be deleted as well.
void RemovePassoT90(TADOConnectionZV& db, int mt2id, int passo)
{
    const TParametrosSql p{{QStringLiteral("MT2ID"), mt2id}, {QStringLiteral("PASSO"), passo}};
    NumaTransacao(db, [&] {
        ExecutaSql(db, QStringLiteral("DELETE FROM T90MODTRANSP WHERE MT2ID = :MT2ID AND T90PASSOTEMPO = :PASSO"), p);
        ExecutaSql(db,
                   QStringLiteral("UPDATE T90MODTRANSP SET T90PASSOTEMPO = T90PASSOTEMPO - 1 WHERE MT2ID = :MT2ID AND "
                                  "T90PASSOTEMPO > :PASSO"),
                   p);
    });
}

// Describes the target table and leaves the reading to the shared flow-table import. The per-node
// table has no station name or coordinates, so those three entries stay empty; the order of the
// entries must match the members of TTabelaFluxos.
bool ImportaEstacoesPermanentesInfiltracao(const QStringList& linhas, bool porNo, int infid, int malid,
                                           const TImportacaoUi& ui)
{
    TTabelaFluxos t;
    if (porNo) {
        t = {QStringLiteral("ESTACAOINFILTRACAOMTNOESP"),
             QStringLiteral("INFID"),
             QStringLiteral("EIEID"),
             {},
             {},
             {},
             QStringLiteral("EIETAXA")};
    } else {
        t = {QStringLiteral("ESTACAODEINFILTRACAOMT"),
             QStringLiteral("INFID"),
             QStringLiteral("EILID"),
             QStringLiteral("EILESTACAO"),
             QStringLiteral("EILCOORDX"),
             QStringLiteral("EILCOORDY"),
             QStringLiteral("EILTAXA")};
    }
    return ImportaTabelaFluxosLinhas(
        linhas, porNo, infid, t, temLinhas(ProjectConnection(), t.tabela, QStringLiteral("INFID"), infid), malid, ui);
}

// Creates one station from the first line not starting with "#" and hangs the following lines on
// it as steps. Returns the new station's key, or 0 when nothing was stored.
int ImportaEstacaoSerieInfiltracao(const QStringList& linhas, int infid, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    const bool remove = temLinhas(db, QStringLiteral("ESTACAODEINFILTRACAOMT"), QStringLiteral("INFID"), infid) &&
                        pergunta(ui, traduz("Deseja remover as estações existentes?"));
    int linha = 1, eilid = 0;
    const bool ok = transacao(ui, linha, [&] {
        if (remove)
            ExecutaSql(db, QStringLiteral("DELETE FROM ESTACAODEINFILTRACAOMT WHERE INFID = :INFID"),
                       {{QStringLiteral("INFID"), infid}});
        const int h = primeiraLinha(linhas, linha);
        // The station line's numbers fail inside the transaction, like a series line.
        TADOQueryZv estacao(&db, QStringLiteral("INSERT INTO ESTACAODEINFILTRACAOMT (INFID, EILID, EILCOORDX, "
                                                "EILCOORDY, EILESTACAO) VALUES (:INFID, :EILID, :EILCOORDX, "
                                                ":EILCOORDY, :EILESTACAO)"));
        estacao.setIdField(QStringLiteral("EILID"));
        estacao.SetParam(QStringLiteral("INFID"), infid, ftInteger);
        TLinhaImportacao cabecalho(linhas[h], linha);
        // Field 1 of the station line is the name, fields 2 and 3 the coordinates.
        estacao.SetParam(QStringLiteral("EILCOORDX"), cabecalho.real(2), ftFloat);
        estacao.SetParam(QStringLiteral("EILCOORDY"), cabecalho.real(3), ftFloat);
        estacao.SetParam(QStringLiteral("EILESTACAO"), cabecalho.campo(1), ftString);
        cabecalho.confere();
        estacao.ExecSQL();
        // Valid only after the insert above; every step row refers to this key.
        eilid = static_cast<int>(estacao.LastID());
        corvane::SqliteStatement passo(db.handle(), QStringLiteral("INSERT INTO ESTACAOINFILTRACAOVARTEMPOMT (EILID, "
                                                                   "EITPASSOTEMPO, EITTAXA) VALUES (?1, ?2, ?3)"));
        int k = 0;
        for (int i = h + 1; i < linhas.size(); ++i) {
            linha = i + 1;
            if (LinhaSemDados(linhas[i]))
                continue;
            TLinhaImportacao l(linhas[i], linha);
            const double taxa = l.real(2);
            l.confere(2);
            passo.reset();
            passo.bind(1, eilid);
            // Only lines with data advance the step, so skipped lines leave no gap in the
            // numbering.
            passo.bind(2, ++k);
            passo.bind(3, taxa);
            passo.step();
        }
    });
    // `eilid` may already be set when a later series line fails, so the outcome of the transaction
    // decides, not the variable.
    return ok ? eilid : 0;
}

// Reads a matrix: the header lists the nodes and each later data line holds one rate per node.
// Node rows are inserted first, and `ids` keeps their keys in header order so that column j of a
// line can find its node.
bool ImportaNosSerieInfiltracao(const QStringList& linhas, int infid, int malid, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    const bool remove = temLinhas(db, QStringLiteral("ESTACAOINFILTRACAOMTNOESP"), QStringLiteral("INFID"), infid) &&
                        pergunta(ui, traduz("Deseja remover as estações existentes?"));
    if (ui.waitStart)
        ui.waitStart(static_cast<int>(linhas.size()));
    int linha = 1;
    const bool ok = transacao(ui, linha, [&] {
        if (remove)
            ExecutaSql(db, QStringLiteral("DELETE FROM ESTACAOINFILTRACAOMTNOESP WHERE INFID = :INFID"),
                       {{QStringLiteral("INFID"), infid}});
        const int h = primeiraLinha(linhas, linha);
        // The node's own rate stays NULL; the rates of this import go to
        // INFILTRACAOMTVARTEMPONOESP, one row per step.
        TADOQueryZv no(&db, QStringLiteral("INSERT INTO ESTACAOINFILTRACAOMTNOESP (INFID, EIEID, MALID, NONUMERO, "
                                           "EIETAXA) VALUES (:INFID, :EIEID, :MALID, :NONUMERO, NULL)"));
        no.setIdField(QStringLiteral("EIEID"));
        no.SetParam(QStringLiteral("INFID"), infid, ftInteger);
        no.SetParam(QStringLiteral("MALID"), malid, ftInteger);
        std::vector<int> ids;
        TLinhaImportacao cabecalho(linhas[h], linha);
        std::vector<int> numeros;
        // The header carries no count, so fields are read until one fails to convert: 12, 15, 18
        // gives three nodes.
        for (int k = 1;; ++k) {
            try {
                numeros.push_back(cabecalho.inteiro(k));
            } catch (const corvane::ComponentError&) {
                break; // the list ends at the first field that is not a node
            }
        }
        cabecalho.confere();
        for (int k = 1; k <= static_cast<int>(numeros.size()); ++k) {
            const int numero = numeros[static_cast<size_t>(k - 1)];
            try {
                no.SetParam(QStringLiteral("NONUMERO"), numero, ftInteger);
                no.ExecSQL();
            } catch (const corvane::DatabaseError&) {
                // A refusal of the first node ends the list with no ids and lets the import run
                // on; a refusal of any later node is rethrown and undoes everything.
                if (k > 1)
                    throw;
                break;
            }
            ids.push_back(static_cast<int>(no.LastID()));
        }
        // Shown only when no node was stored and the header is the very first line of the file,
        // with more than one character.
        if (ids.empty() && linhas[h].size() > 1 && h == 0 && ui.showError)
            ui.showError(traduz("Formato errado na primeira linha, a lista de nós não deve começar com um separador"));
        corvane::SqliteStatement passo(db.handle(), QStringLiteral("INSERT INTO INFILTRACAOMTVARTEMPONOESP (EIEID, "
                                                                   "IVEPASSOTEMPO, IVETAXA) VALUES (?1, ?2, ?3)"));
        int p = 0;
        for (int i = h + 1; i < linhas.size(); ++i) {
            linha = i + 1;
            if (ui.waitStep)
                ui.waitStep();
            ConfereCancelamento(ui);
            if (LinhaSemDados(linhas[i]))
                continue;
            // Counts data lines only, so all nodes of a line share one step number and blank lines
            // do not use one up.
            ++p;
            // The rates follow the unused index, in the order of the nodes.
            TLinhaImportacao l(linhas[i], linha);
            // All rates of the line are converted and checked before the first one is stored. With
            // two nodes, fields 2 and 3 are read and confere gets 3.
            std::vector<double> taxas;
            for (size_t j = 0; j < ids.size(); ++j)
                taxas.push_back(l.real(static_cast<int>(j) + 2));
            // Without a node (a header already refused) the lines store nothing.
            if (ids.empty())
                l.confere();
            else
                l.confere(static_cast<int>(ids.size()) + 1);
            for (size_t j = 0; j < ids.size(); ++j) {
                passo.reset();
                passo.bind(1, ids[j]);
                passo.bind(2, p);
                passo.bind(3, taxas[j]);
                passo.step();
            }
        }
    });
    // Runs after success and failure alike, since `ok` is not tested here.
    if (ui.waitClose)
        ui.waitClose();
    return ok;
}

// Replaces the series of one node or continues it, depending on the answer to the question;
// without a confirm callback it continues.
bool ImportaSerieNoInfiltracao(const QStringList& linhas, int eieid, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    const TParametrosSql chave{{QStringLiteral("EIEID"), eieid}};
    // First holds the number of rows, to know whether there is anything to ask about, and then the
    // last step in use.
    int passo =
        ValorSql(db, QStringLiteral("SELECT COUNT(*) FROM INFILTRACAOMTVARTEMPONOESP WHERE EIEID = :EIEID"), chave)
            .toInt();
    const bool remove = passo > 0 && pergunta(ui, traduz("Deseja remover as informações existentes?"));
    if (remove)
        passo = 0;
    else if (passo > 0)
        passo = ValorSql(db,
                         QStringLiteral("SELECT MAX(IVEPASSOTEMPO) FROM INFILTRACAOMTVARTEMPONOESP WHERE EIEID = "
                                        ":EIEID"),
                         chave)
                    .toInt();
    int linha = 1;
    return transacao(ui, linha, [&] {
        if (remove)
            ExecutaSql(db, QStringLiteral("DELETE FROM INFILTRACAOMTVARTEMPONOESP WHERE EIEID = :EIEID"), chave);
        corvane::SqliteStatement q(db.handle(), QStringLiteral("INSERT INTO INFILTRACAOMTVARTEMPONOESP (EIEID, "
                                                               "IVEPASSOTEMPO, IVETAXA) VALUES (?1, ?2, ?3)"));
        for (int i = 0; i < linhas.size(); ++i) {
            linha = i + 1;
            if (LinhaSemDados(linhas[i]))
                continue;
            TLinhaImportacao l(linhas[i], linha);
            const double taxa = l.real(2);
            l.confere(2);
            q.reset();
            q.bind(1, eieid);
            q.bind(2, ++passo);
            q.bind(3, taxa);
            q.step();
        }
    });
}
