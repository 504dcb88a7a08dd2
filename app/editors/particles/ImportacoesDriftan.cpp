/*
 * Brings text files into the tables of a particle model by two routes. Most imports pass
 * ImportaSerie a target table, the key of the owning row, a field layout and the number of rows
 * that key already has. ImportaPares reads its file itself, deletes the rows of one key and
 * inserts two values per line. ImportaCurvaRegiao takes the second route and asks for a
 * transaction. The layouts tie each column to its place on the line, so a layout and the file
 * format it reads must change together.
 */
#include "ImportacoesDriftan.h"

#include "ImportTransaction.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "ImportLine.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TextFileLines.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <optional>

namespace {
// One entry of a layout. Positions count from 1; the id columns (tcIdField) carry 0 because their
// value has no place on the line.
TCamposTabela c(const char* nome, TTipoCampo tipo, int posicao)
{
    TCamposTabela r;
    r.nome = QString::fromLatin1(nome);
    r.tipo = tipo;
    r.posicao = posicao;
    return r;
}

// The number of rows of `tabela` whose `chave` equals `valor`. A table or column name cannot be a
// bound parameter, so both go into the SQL text as they are and must be fixed names, as they are
// for the callers here. Only the value is bound.
int conta(const char* tabela, const char* chave, int valor)
{
    return ValorSql(ProjectConnection(),
                    QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=:V")
                        .arg(QString::fromLatin1(tabela), QString::fromLatin1(chave)),
                    {{QStringLiteral("V"), valor}})
        .toInt();
}
} // namespace

// A source line has 20 fields. The decay kind at position 19 is tcIndArquivo, not a plain integer
// as the other flags are; ImportaFontes also hands over the curve layout and its table for it.
std::vector<TCamposTabela> CamposFontes()
{
    return {
        c("FONNUMERO", tcInteiro, 1),
        c("FONFORMAREGIAOFONTE", tcInteiro, 2),
        c("FONVALORCONDICIONANTE", tcReal, 3),
        c("FONTOLERANCIA", tcReal, 4),
        c("FONVELSEDIMENTACAO", tcReal, 5),
        c("FONCOORDENADAX", tcReal, 6),
        c("FONCOORDENADAY", tcReal, 7),
        c("FONDIMENSAOX", tcReal, 8),
        c("FONDIMENSAOY", tcReal, 9),
        c("FONANGULO", tcReal, 10),
        c("FONTEMPOINICIALLANCAMENTO", tcReal, 11),
        c("FONTEMPOFINALLANCAMENTO", tcReal, 12),
        c("FONVAZAO", tcReal, 13),
        c("FONCONCENTRACAOINICIAL", tcReal, 14),
        c("FONNUMEROPARTICULAS", tcInteiro, 15),
        c("FONPROFFONTE", tcReal, 16),
        c("FONUSAPROFLOCAL", tcInteiro, 17),
        c("FONESPESSURAFONTE", tcReal, 18),
        c("FONTIPODEDECAIMENTO", tcIndArquivo, 19),
        c("FONCONSTANTEDECAIMENTO", tcReal, 20),
        c("FONID", tcIdField, 0),
    };
}

std::vector<TCamposTabela> CamposCurvaFonte()
{
    return {c("DECTEMPO", tcReal, 1), c("DECDECAIMENTO", tcReal, 2), c("DECID", tcIdField, 0)};
}

// The same scheme as the sources, with 17 fields and the decay kind at position 16. The four
// corner points follow as X, Y pairs from position 8 to 15.
std::vector<TCamposTabela> CamposRegioes()
{
    return {
        c("REGNUMERO", tcInteiro, 1),
        c("REGCONCENTRACAO", tcReal, 2),
        c("REGUSAPROFLOCAL", tcInteiro, 3),
        c("REGVELSEDIMENTACAO", tcReal, 4),
        c("REGVALORCONDICIONANTE", tcReal, 5),
        c("REGTOLERANCIA", tcInteiro, 6),
        c("REGESPESSURA", tcReal, 7),
        c("REGCOORDXPONTO1", tcReal, 8),
        c("REGCOORDYPONTO1", tcReal, 9),
        c("REGCOORDXPONTO2", tcReal, 10),
        c("REGCOORDYPONTO2", tcReal, 11),
        c("REGCOORDXPONTO3", tcReal, 12),
        c("REGCOORDYPONTO3", tcReal, 13),
        c("REGCOORDXPONTO4", tcReal, 14),
        c("REGCOORDYPONTO4", tcReal, 15),
        c("REGTIPODEDECAIMENTO", tcIndArquivo, 16),
        c("REGCONSTANTEDECAIMENTO", tcReal, 17),
        c("REGID", tcIdField, 0),
    };
}

std::vector<TCamposTabela> CamposCurvaRegiao()
{
    return {c("DERTEMPO", tcReal, 1), c("DERDECAIMENTO", tcReal, 2), c("DERID", tcIdField, 0)};
}

std::vector<TCamposTabela> CamposPosicoesRegiao()
{
    return {c("CCICOORDX", tcReal, 1), c("CCICOORDY", tcReal, 2)};
}

std::vector<TCamposTabela> CamposPosicoesContencao()
{
    return {c("PSCTEMPO", tcReal, 1), c("PSCAX", tcReal, 2), c("PSCAY", tcReal, 3),
            c("PSCBX", tcReal, 4),    c("PSCBY", tcReal, 5), c("PSCCX", tcReal, 6),
            c("PSCCY", tcReal, 7),    c("PSCDX", tcReal, 8), c("PSCDY", tcReal, 9)};
}

// The row count is an argument, so it is taken before ImportaSerie starts to change the table. The
// curve layout and DECAIMENTOFONTE describe the second level, the curve of each source.
bool ImportaFontes(const QString& arquivo, int mtlid, const TImportacaoUi& ui)
{
    return ImportaSerie(arquivo, QStringLiteral("FONTEDRIFTAN"), QStringLiteral("MTLID"), mtlid, CamposFontes(),
                        conta("FONTEDRIFTAN", "MTLID", mtlid), CamposCurvaFonte(), QStringLiteral("DECAIMENTOFONTE"),
                        ui);
}

bool ImportaRegioes(const QString& arquivo, int mtlid, const TImportacaoUi& ui)
{
    return ImportaSerie(arquivo, QStringLiteral("REGIAODRIFTAN"), QStringLiteral("MTLID"), mtlid, CamposRegioes(),
                        conta("REGIAODRIFTAN", "MTLID", mtlid), CamposCurvaRegiao(), QStringLiteral("DECAIMENTOREGIAO"),
                        ui);
}

// A curve point has no curve of its own, so the second level gets an empty layout and no table
// name. The key here is the source, not the model.
bool ImportaCurvaFonte(const QString& arquivo, int fonid, const TImportacaoUi& ui)
{
    return ImportaSerie(arquivo, QStringLiteral("DECAIMENTOFONTE"), QStringLiteral("FONID"), fonid, CamposCurvaFonte(),
                        conta("DECAIMENTOFONTE", "FONID", fonid), {}, QString(), ui);
}

bool ImportaPosicoesRegiao(const QString& arquivo, int regid, const TImportacaoUi& ui)
{
    return ImportaSerie(arquivo, QStringLiteral("COMPREGIAOMLPORCONDINICIAL"), QStringLiteral("REGID"), regid,
                        CamposPosicoesRegiao(), conta("COMPREGIAOMLPORCONDINICIAL", "REGID", regid), {}, QString(), ui);
}

bool ImportaPosicoesContencao(const QString& arquivo, int cttid, const TImportacaoUi& ui)
{
    return ImportaSerie(arquivo, QStringLiteral("POSICAOBARREIRACONTENCAO"), QStringLiteral("CTTID"), cttid,
                        CamposPosicoesContencao(), conta("POSICAOBARREIRACONTENCAO", "CTTID", cttid), {}, QString(),
                        ui);
}

// With `emTransacao` false the delete and the inserts done before a failure are still pending on
// return. The exception becomes a log entry and a line number, so the caller must look at the
// result to decide whether to roll back.
int ImportaPares(const QString& tabela, const QString& campo1, const QString& campo2, const QString& campoId,
                 const QString& campoChave, int valorChave, const QString& arquivo, bool emTransacao,
                 const TImportacaoUi& ui)
{
    // Lets waiting window events, such as repaints, run before the reading and the inserts hold
    // the thread.
    QCoreApplication::processEvents();
    if (!QFileInfo(arquivo).isFile())
        return -1;
    // The whole file is read before anything is deleted, so a file that cannot be read leaves the
    // old rows alone.
    QStringList linhas;
    if (!readUserTextLines(arquivo, linhas))
        return -1;
    TADOConnectionZV& conn = ProjectConnection();
    // Lives outside `corpo` because the error paths read it after the throw: it then holds the
    // line being worked on.
    int linha = 0;
    const auto corpo = [&] {
        ExecutaSql(conn, QStringLiteral("DELETE FROM %1 WHERE %2=:CHAVE").arg(tabela, campoChave),
                   {{QStringLiteral("CHAVE"), valorChave}});
        // Each name serves as column and as parameter, so SetParam below can use the column names.
        // For the region curve the text becomes INSERT INTO DECAIMENTOREGIAO
        // (REGID,DERID,DERDECAIMENTO,DERTEMPO) with parameters of the same names.
        TADOQueryZv q(&conn, QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5) VALUES (:%2,:%3,:%4,:%5)")
                                 .arg(tabela, campoChave, campoId, campo2, campo1));
        q.setIdField(campoId);
        // The maximum is taken over the whole table, not over this key, because the ids are shared
        // by the rows of all keys. An empty table gives NULL, read as 0, and then no last id is
        // set.
        const qlonglong maior =
            ValorSql(conn, QStringLiteral("SELECT MAX(%1) FROM %2").arg(campoId, tabela)).toLongLong();
        if (maior > 0)
            q.setLastID(static_cast<uint32_t>(maior));
        for (const QString& texto : linhas) {
            ++linha;
            const QString t = texto.trimmed();
            if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
                continue;
            TLinhaImportacao l(texto, linha);
            q.SetParam(campoChave, valorChave);
            q.SetParam(campo1, l.real(1));
            q.SetParam(campo2, l.real(2));
            // Comes before ExecSQL, so a line refused here is not inserted.
            l.confere(2);
            q.ExecSQL();
        }
    };
    if (!emTransacao) {
        // Inside the caller's transaction, which keeps or drops the rows.
        try {
            corpo();
        } catch (const std::exception& e) {
            if (ui.addLog)
                ui.addLog(QString::fromUtf8(e.what()));
            return linha;
        }
        return 0;
    }
    if (ui.hourGlass)
        ui.hourGlass(true);
    // Any failing line is an error, the last one too: nothing is kept.
    const TRegrasImportacao regras{[&](const std::exception&) { return TextoFormatoIncorreto(linha); }, {}, {}};
    if (!ImportaEmTransacao(conn, ui, regras, corpo))
        return linha;
    if (ui.hourGlass)
        ui.hourGlass(false);
    return 0;
}

// Time is the first field and decay the second, as in CamposCurvaRegiao. Keep the two in step,
// since ImportaRegioes loads the same table through that layout.
int ImportaCurvaRegiao(const QString& arquivo, int regid, const TImportacaoUi& ui)
{
    return ImportaPares(QStringLiteral("DECAIMENTOREGIAO"), QStringLiteral("DERTEMPO"), QStringLiteral("DERDECAIMENTO"),
                        QStringLiteral("DERID"), QStringLiteral("REGID"), regid, arquivo, true, ui);
}
