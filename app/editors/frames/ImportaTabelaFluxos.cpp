/*
 * Loads flux rates from text lines into the project database, either into a flat table whose names
 * the caller supplies or as numbered steps under station and node rows. Each import runs its body
 * through transacao and shares a line counter with it, so that a failure can be tied to the line
 * being read. Inside a body the order matters: the removal question, the header where there is
 * one, the parent rows, then the rates that need the parent ids. Node numbers are checked against
 * the mesh before their insert.
 */
#include "ImportaTabelaFluxos.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "LeituraCampos.h"
#include "SchemaColumns.h"
#include "SqlDataset.h"
#include "SqliteStatement.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TextFileLines.h"
#include "UiImportacao.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <set>

namespace {

// A node the mesh lacks: its own message instead of the line's.
class NoInexistente : public EImportacaoRecusada {
public:
    explicit NoInexistente(int no) : EImportacaoRecusada(Format(traduz("O nó %d não existe"), {no})), no_(no) {}
    int no() const { return no_; }

private:
    int no_;
};

// Names go into the statement text: plain identifiers only.
void confereNome(const QString& nome)
{
    // Static, so the pattern is compiled once. It needs at least one character, so an empty name
    // is refused too; FLUID passes, "A B" and "1A" do not.
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!simples.match(nome).hasMatch())
        throw std::invalid_argument("flux import: not a plain column or table name");
}

// The node numbers of one mesh, fetched in a single query so that the imports can test each node
// in memory. NO is also an SQL keyword, hence the brackets around the table name. A mesh without
// nodes gives an empty set, and then any node number is refused.
std::set<int> nosDaMalha(int malid)
{
    std::set<int> nos;
    for (const QVariant& v : ColunaVinculada(QStringLiteral("SELECT NONUMERO FROM [NO] WHERE MALID=?1"), {malid}))
        nos.insert(v.toInt());
    return nos;
}

// Runs one import in a transaction; `linha` is the line being read when a
// failure stops it.
template <class F>
bool transacao(const TImportacaoUi& ui, int& linha, F&& corpo)
{
    return ImportaEmTransacao(ui, linha, corpo);
}

// A missing confirm callback counts as No, so without one the old rows stay.
bool pergunta(const TImportacaoUi& ui, const QString& texto)
{
    return ui.confirm && ui.confirm(texto);
}

// Index of the header line: the first one whose first character is not "#"
// (a blank line is a header, and fails as one). Advances `linha` to it.
int cabecalho(const QStringList& linhas, int& linha)
{
    // Two "#" lines before the header give i = 2 and linha = 3: i indexes the list, linha is the
    // 1-based number for the message.
    int i = 0;
    while (i < linhas.size() && linhas[i].startsWith(QLatin1Char('#')))
        ++i;
    linha = i + 1;
    // An empty list, or one made of "#" lines alone, has no header; stopping here keeps the
    // callers from reading past the end at linhas[h].
    if (i >= linhas.size())
        throw corvane::ComponentError(FormatoArquivoIncorreto());
    return i;
}

} // namespace

QStringList FiltroArquivosFluxos()
{
    return {traduz("Arquivos de Texto (*.txt)"), QStringLiteral("*.inp (*.inp)"), traduz("Todos os Arquivos (*.*)")};
}

bool ImportaTabelaFluxosLinhas(const QStringList& linhas, bool porNo, int idPai, const TTabelaFluxos& t, bool temLinhas,
                               int malid, const TImportacaoUi& ui)
{
    // Checked outside the transaction, so a bad name reaches the caller as std::invalid_argument
    // and is not treated as a bad line.
    for (const QString& n : {t.tabela, t.campoPai, t.campoId, t.campoTaxa})
        confereNome(n);
    // Node tables leave these three empty, and confereNome refuses an empty name, so they are
    // tested for stations alone.
    if (!porNo)
        for (const QString& n : {t.campoEstacao, t.campoX, t.campoY})
            confereNome(n);
    int linha = 0;
    return transacao(ui, linha, [&] {
        // temLinhas stands first so that no question appears for an empty table.
        if (temLinhas && pergunta(ui, traduz("Deseja remover as estações existentes?")))
            ExecutaVinculado(QStringLiteral("DELETE FROM %1 WHERE %2=?1").arg(t.tabela, t.campoPai), {idPai});
        // Each column marker stands twice, as the column and, behind a colon, as its parameter: a
        // campoTaxa of TAXA yields TAXA and :TAXA. The SetParam calls can therefore go by column
        // name.
        const QString sql =
            porNo ? QStringLiteral(
                        "INSERT INTO %1 (%2, %3, %4, MALID, NONUMERO) VALUES (:%2, :%3, :%4, :MALID, "
                        ":NONUMERO)")
                        .arg(t.tabela, t.campoPai, t.campoId, t.campoTaxa)
                  : QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (:%2, :%3, :%4, :%5, :%6, :%7)")
                        .arg(t.tabela, t.campoPai, t.campoId, t.campoEstacao, t.campoX, t.campoY, t.campoTaxa);
        TADOQueryZv q(&ProjectConnection(), sql);
        // The id column is part of the insert but gets no SetParam here; setIdField names it to
        // the query.
        q.setIdField(t.campoId);
        q.SetParam(t.campoPai, idPai, ftInteger);
        std::set<int> nos;
        if (porNo) {
            q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
            nos = nosDaMalha(malid);
        }
        for (const QString& texto : linhas) {
            // Counted before the skip, so that the number matches the file's own lines.
            ++linha;
            if (LinhaSemDados(texto))
                continue;
            TLinhaImportacao l(texto, linha);
            if (porNo) {
                const int no = l.inteiro(1);
                q.SetParam(t.campoTaxa, l.real(2), ftFloat);
                // The line's form is checked before the mesh, so the missing-node message is left
                // for well-formed lines.
                l.confere(2);
                if (!nos.count(no))
                    throw NoInexistente(no);
                q.SetParam(QStringLiteral("NONUMERO"), no, ftInteger);
            } else {
                q.SetParam(t.campoEstacao, l.campo(1).left(10), ftString);
                q.SetParam(t.campoX, l.real(2), ftFloat);
                q.SetParam(t.campoY, l.real(3), ftFloat);
                q.SetParam(t.campoTaxa, l.real(4), ftFloat);
                l.confere(4);
            }
            q.ExecSQL();
        }
    });
}

void ImportaTabelaFluxos(QWidget* owner, bool porNo, int idPai, const QString& tabela, const QString& campoPai,
                         const QString& campoId, const QString& campoEstacao, const QString& campoX,
                         const QString& campoY, const QString& campoTaxa, corvane::SqlDataset& dados, int malid)
{
    TFileDialogZv d(TFileDialogZv::Open, QString(), QString(), FiltroArquivosFluxos());
    if (!d.Execute(owner))
        return;
    QStringList linhas;
    if (!readUserTextLines(d.FileName(), linhas))
        throw corvane::ComponentError(Format(traduz("O arquivo %s não foi encontrado"), {d.FileName()}));
    // A closed dataset counts as having no rows, so the removal question is then not asked.
    const bool temLinhas = dados.Active() && !dados.IsEmpty();
    ImportaTabelaFluxosLinhas(linhas, porNo, idPai,
                              {tabela, campoPai, campoId, campoEstacao, campoX, campoY, campoTaxa}, temLinhas, malid,
                              UiImportacaoDoPrograma());
    // The import's result is not used: the dataset is reopened after a rollback too.
    dados.Close();
    dados.Open();
}

int ImportaEstacaoSerieFluxo(const QStringList& linhas, int fluid, const TImportacaoUi& ui)
{
    int linha = 0, eflid = 0;
    const bool ok = transacao(ui, linha, [&] {
        // ValorVinculado gives an invalid QVariant when no row matches, so SELECT 1 serves as the
        // test for existing stations.
        if (ValorVinculado(QStringLiteral("SELECT 1 FROM ESTACAODEFLUXOS WHERE FLUID=?1"), {fluid}).isValid() &&
            pergunta(ui, traduz("Deseja remover as estações existentes?")))
            ExecutaVinculado(QStringLiteral("DELETE FROM ESTACAODEFLUXOS WHERE FLUID=?1"), {fluid});
        const int h = cabecalho(linhas, linha);
        TADOQueryZv estacao(&ProjectConnection(),
                            QStringLiteral("INSERT INTO ESTACAODEFLUXOS (FLUID, EFLID, EFLCOORDX, EFLCOORDY, "
                                           "EFLESTACAO) VALUES (:FLUID, :EFLID, :X, :Y, :NOME)"));
        estacao.setIdField(col::ESTACAODEFLUXOS::EFLID);
        estacao.SetParam(QStringLiteral("FLUID"), fluid, ftInteger);
        TLinhaImportacao c(linhas[h], linha);
        estacao.SetParam(QStringLiteral("X"), c.real(2), ftFloat);
        estacao.SetParam(QStringLiteral("Y"), c.real(3), ftFloat);
        estacao.SetParam(QStringLiteral("NOME"), c.campo(1), ftString);
        c.confere(4); // the fourth, the number of values, is not read
        estacao.ExecSQL();
        // The steps refer to the station by this id, so its row must be inserted before the
        // series.
        eflid = static_cast<int>(estacao.LastID());
        corvane::SqliteStatement passo(
            ProjectConnection().handle(),
            QStringLiteral("INSERT INTO ESTACAOFLUXOVARTEMPO (EFLID, EFTPASSOTEMPO, EFTTAXA) VALUES (?1,?2,?3)"));
        // k counts data lines, not file lines: with a blank line between two rates the steps are
        // still 1 and 2.
        int k = 0;
        for (int i = h + 1; i < linhas.size(); ++i) {
            linha = i + 1;
            if (LinhaSemDados(linhas[i]))
                continue;
            TLinhaImportacao l(linhas[i], linha);
            // Field 1 is not read; the step number comes from k alone.
            const double taxa = l.real(2);
            l.confere(2);
            // SQLite takes no new bindings on a stepped statement until it is reset.
            passo.reset();
            passo.bind(1, eflid);
            passo.bind(2, ++k);
            passo.bind(3, taxa);
            passo.step();
        }
    });
    // eflid may already hold an id when a later line fails; that station is rolled back, so the
    // caller gets 0.
    return ok ? eflid : 0;
}

bool ImportaNosSerieFluxo(const QStringList& linhas, int fluid, int malid, const TImportacaoUi& ui)
{
    int linha = 0;
    return transacao(ui, linha, [&] {
        if (ValorVinculado(QStringLiteral("SELECT 1 FROM ESTACAOFLUXOSNOESP WHERE FLUID=?1"), {fluid}).isValid() &&
            pergunta(ui, traduz("Deseja remover as estações existentes?")))
            ExecutaVinculado(QStringLiteral("DELETE FROM ESTACAOFLUXOSNOESP WHERE FLUID=?1"), {fluid});
        const int h = cabecalho(linhas, linha);
        TLinhaImportacao c(linhas[h], linha);
        // A header with the fields 2, 15 and 27 means n = 2, with nodes 15 and 27 in fields 2 and
        // 3.
        const int n = c.inteiro(1);
        const std::set<int> daMalha = nosDaMalha(malid);
        TADOQueryZv no(&ProjectConnection(),
                       QStringLiteral("INSERT INTO ESTACAOFLUXOSNOESP (FLUID, EFEID, MALID, NONUMERO) VALUES (:FLUID, "
                                      ":EFEID, :MALID, :NONUMERO)"));
        no.setIdField(col::ESTACAOFLUXOSNOESP::EFEID);
        no.SetParam(QStringLiteral("FLUID"), fluid, ftInteger);
        no.SetParam(QStringLiteral("MALID"), malid, ftInteger);
        // efeids runs parallel to numeros: efeids[j] is the new row of node numeros[j], and the
        // rate in field j + 2 belongs to it. With n = 2, field 2 goes to efeids[0] and field 3 to
        // efeids[1].
        std::vector<int> efeids;
        std::vector<int> numeros;
        for (int j = 1; j <= n; ++j)
            numeros.push_back(c.inteiro(j + 1));
        c.confere(n + 1);
        for (const int numero : numeros) {
            if (!daMalha.count(numero))
                throw NoInexistente(numero);
            no.SetParam(QStringLiteral("NONUMERO"), numero, ftInteger);
            no.ExecSQL();
            efeids.push_back(static_cast<int>(no.LastID()));
        }
        corvane::SqliteStatement passo(
            ProjectConnection().handle(),
            QStringLiteral("INSERT INTO FLUXOSVARTEMPONOESP (EFEID, FVTPASSOTEMPO, FVTTAXA) VALUES (?1,?2,?3)"));
        int k = 0;
        for (int i = h + 1; i < linhas.size(); ++i) {
            linha = i + 1;
            if (LinhaSemDados(linhas[i]))
                continue;
            // One data line is one step, so the n inserts below share this k.
            ++k;
            TLinhaImportacao l(linhas[i], linha);
            // All rates of the line are read and checked before the first of them is inserted.
            std::vector<double> taxas;
            for (int j = 0; j < n; ++j)
                taxas.push_back(l.real(j + 2));
            l.confere(n + 1);
            for (int j = 0; j < n; ++j) {
                passo.reset();
                passo.bind(1, efeids[static_cast<std::size_t>(j)]);
                passo.bind(2, k);
                passo.bind(3, taxas[static_cast<std::size_t>(j)]);
                passo.step();
            }
        }
    });
}

bool ImportaSerieNoFluxo(const QStringList& linhas, int efeid, const TImportacaoUi& ui)
{
    int linha = 0;
    return transacao(ui, linha, [&] {
        // k starts as the number of stored steps and is raised before each bind. With 12 steps
        // stored, the first new one is 13 after No and 1 after Yes.
        int k =
            ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM FLUXOSVARTEMPONOESP WHERE EFEID=?1"), {efeid}).toInt();
        if (k > 0 && pergunta(ui, traduz("Deseja remover as informações existentes?"))) {
            ExecutaVinculado(QStringLiteral("DELETE FROM FLUXOSVARTEMPONOESP WHERE EFEID=?1"), {efeid});
            k = 0;
        }
        corvane::SqliteStatement passo(
            ProjectConnection().handle(),
            QStringLiteral("INSERT INTO FLUXOSVARTEMPONOESP (EFEID, FVTPASSOTEMPO, FVTTAXA) VALUES (?1,?2,?3)"));
        for (const QString& texto : linhas) {
            ++linha;
            if (LinhaSemDados(texto))
                continue;
            TLinhaImportacao l(texto, linha);
            const double taxa = l.real(2);
            l.confere(2);
            passo.reset();
            passo.bind(1, efeid);
            passo.bind(2, ++k);
            passo.bind(3, taxa);
            passo.step();
        }
    });
}
