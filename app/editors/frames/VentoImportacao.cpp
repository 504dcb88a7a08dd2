/*
 * Stores wind data from text lines in the project database. Each import first reduces the text to
 * its data lines, then runs inside emTransacao: it offers to remove the rows already there, parses
 * each line and inserts it through one prepared statement. The variable linha ties the steps
 * together, as it tells the error handling which line was being worked on. Series rows go through
 * insereSerie, which numbers the steps itself and ignores any index in the text.
 */
#include "VentoImportacao.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "LeituraCampos.h"
#include "SchemaColumns.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"
#include "u_str.h"

#include <QCoreApplication>

#include <functional>

namespace {

// The data lines of a file with their 1-based line numbers.
struct LinhaDados {
    int numero;
    QString texto;
};
std::vector<LinhaDados> linhasDeDados(const QStringList& linhas)
{
    std::vector<LinhaDados> r;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (!LinhaSemDados(linhas[i]))
            r.push_back({static_cast<int>(i + 1), linhas[i]});
    return r;
}

// Runs `corpo` in one transaction of the project connection. A failure while
// line `linha` is read or stored rolls everything back and is reported with
// that line; a failure before the first line (the removal) is raised.
bool emTransacao(const TImportacaoUi& ui, const std::function<void(int& linha)>& corpo)
{
    // Stays 0 until the body reaches a data line, and the second rule reads that 0 as a failure to
    // be raised. A body must therefore set linha before it parses each line, or the failure is
    // raised or blamed on the previous line.
    int linha = 0;
    const TRegrasImportacao regras{
        [&linha](const std::exception&) { return TextoFormatoIncorreto(linha); }, [&linha] { return linha == 0; }, {}};
    return ImportaEmTransacao(ProjectConnection(), ui, regras, [&] { corpo(linha); });
}

// Asks `pergunta` when the key has rows in `tabela`; Yes removes them.
// Returns the number of rows that stay.
int removeExistentes(const QString& tabela, const QString& coluna, const QVariant& chave, const char* pergunta,
                     const TImportacaoUi& ui)
{
    // Table and column names cannot be bound as SQL parameters, so they are placed in the text and
    // must come from constants; the key is bound.
    const int n =
        ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=?1").arg(tabela, coluna), {chave}).toInt();
    // Without a confirm handler the rows stay, as if the answer were No. The removal belongs to
    // the caller's transaction, so a bad line later on brings the rows back.
    if (n > 0 && ui.confirm && ui.confirm(traduz(pergunta))) {
        ExecutaVinculado(QStringLiteral("DELETE FROM %1 WHERE %2=?1").arg(tabela, coluna), {chave});
        return 0;
    }
    // The series imports use this count as the last step number, which relies on the stored steps
    // running from 1 to n without gaps.
    return n;
}

void insere(corvane::SqliteStatement& st, const QVariantList& valores)
{
    // SQLite accepts new bindings only on a statement that has been reset after its last step, so
    // the reset has to come first.
    st.reset();
    VinculaValores(st, valores);
    st.step();
}

// A series of (step, speed field 2, direction field 3) rows after `passo`.
void insereSerie(const std::vector<LinhaDados>& dados, std::size_t desde, const QString& sql, const QVariant& chave,
                 int passo, int& linha)
{
    // Prepared once and run again for each row. The SQL passed in must take its parameters in the
    // order key, step, speed, direction.
    corvane::SqliteStatement st(ProjectConnection().handle(), sql);
    for (std::size_t i = desde; i < dados.size(); ++i) {
        linha = dados[i].numero;
        TLinhaImportacao l(dados[i].texto, linha);
        // Field 1 is not read; the step number comes from passo.
        const double intensidade = l.real(2), angulo = l.real(3);
        l.confere(3);
        // Incremented before it is bound: with 24 rows kept, passo arrives as 24 and the first new
        // row is step 25; after a removal it arrives as 0 and numbering starts at 1.
        insere(st, {chave, ++passo, intensidade, angulo});
    }
}

} // namespace

bool ImportaVentoUniforme(const QStringList& linhas, int venid, const TImportacaoUi& ui)
{
    const auto dados = linhasDeDados(linhas);
    // The question comes before any line is read, so a text with no data lines still asks it.
    return emTransacao(ui, [&](int& linha) {
        const int n = removeExistentes(QStringLiteral("VENTOVARIAVELNOTEMPO"), col::VENTOVARIAVELNOTEMPO::VENID, venid,
                                       textos_vento::kRemoveRegistros, ui);
        insereSerie(dados, 0,
                    QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO (VENID, VVTPASSOTEMPO, VVTINTENSIDADE, "
                                   "VVTANGULO) VALUES (?1, ?2, ?3, ?4)"),
                    venid, n, linha);
    });
}

bool ImportaEstacoesVentoPermanentes(const QStringList& linhas, int venid, const TImportacaoUi& ui)
{
    const auto dados = linhasDeDados(linhas);
    return emTransacao(ui, [&](int& linha) {
        // The count is not needed here: stations are told apart by EVHID and not by a running
        // number, so new ones simply join those that stay.
        removeExistentes(QStringLiteral("ESTACAOVENTO"), col::ESTACAOVENTO::VENID, venid, textos_vento::kRemoveEstacoes,
                         ui);
        corvane::SqliteStatement st(
            ProjectConnection().handle(),
            QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, "
                           "EVHCOORDY, EVHANGULO, EVHINTENSIDADE) VALUES (?1,?2,?3,?4,?5,?6,?7)"));
        for (const LinhaDados& d : dados) {
            linha = d.numero;
            TLinhaImportacao l(d.texto, linha);
            // Direction is field 4 and speed field 5, the reverse of the series lines, where speed
            // comes first. The order of this list must follow the column order of the INSERT.
            const QVariantList valores{static_cast<qint64>(NewClockId()),
                                       venid,
                                       l.campo(1).left(10),
                                       l.real(2),
                                       l.real(3),
                                       l.real(4),
                                       l.real(5)};
            l.confere(5);
            insere(st, valores);
        }
    });
}

int ImportaEstacaoVento(const QStringList& linhas, int venid, const TImportacaoUi& ui)
{
    const auto dados = linhasDeDados(linhas);
    // Declared outside the body so that it outlives the transaction and can be returned.
    qint64 evhid = 0;
    const bool ok = emTransacao(ui, [&](int& linha) {
        removeExistentes(QStringLiteral("ESTACAOVENTO"), col::ESTACAOVENTO::VENID, venid, textos_vento::kRemoveEstacoes,
                         ui);
        // Leaves evhid at 0, so the caller learns that no station was created.
        if (dados.empty())
            return;
        const LinhaDados& cabeca = dados.front();
        linha = cabeca.numero;
        // Taken before the inserts because the station row and all its series rows carry the same
        // key.
        evhid = NewClockId();
        corvane::SqliteStatement st(ProjectConnection().handle(),
                                    QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, "
                                                   "EVHCOORDY) VALUES (?1,?2,?3,?4,?5)"));
        TLinhaImportacao l(cabeca.texto, linha);
        const QVariantList valores{evhid, venid, l.campo(1).left(15), l.real(2), l.real(3)};
        l.confere(3);
        insere(st, valores);
        // Starts at index 1 to pass over the station line, and at step 0 because a new station has
        // no steps. Of three data lines, the first makes the station and the other two become
        // steps 1 and 2.
        insereSerie(dados, 1,
                    QStringLiteral("INSERT INTO ESTACAOVENTOVARTEMPO (EVHID, EVTPASSOTEMPO, EVTINTENSIDADE, "
                                   "EVTANGULO) VALUES (?1, ?2, ?3, ?4)"),
                    evhid, 0, linha);
    });
    // After a rollback evhid may already hold a key that no row has, hence the test of ok.
    return ok ? static_cast<int>(evhid) : 0;
}

bool ImportaNosVentoPermanentes(const QStringList& linhas, int venid, int malid, const TImportacaoUi& ui)
{
    const auto dados = linhasDeDados(linhas);
    return emTransacao(ui, [&](int& linha) {
        removeExistentes(QStringLiteral("ESTACAOVENTONOESP"), col::ESTACAOVENTONOESP::VENID, venid,
                         textos_vento::kRemoveInformacoes, ui);
        corvane::SqliteStatement st(ProjectConnection().handle(),
                                    QStringLiteral("INSERT INTO ESTACAOVENTONOESP (EVEID, VENID, MALID, NONUMERO, "
                                                   "EVEANGULO, EVEINTENSIDADE) VALUES (?1,?2,?3,?4,?5,?6)"));
        for (const LinhaDados& d : dados) {
            linha = d.numero;
            TLinhaImportacao l(d.texto, linha);
            // The whole line is read before the check for a repeated node, so an unreadable number
            // stops the import even on a line that would be skipped.
            const int no = l.inteiro(1);
            const double angulo = l.real(2);
            const double intensidade = l.real(3);
            l.confere(3);
            // The query sees rows inserted earlier in this same transaction, so it finds both
            // nodes kept after a No and nodes repeated within the text. If node 7 appears twice,
            // the first line is stored and the second reported.
            if (ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM ESTACAOVENTONOESP WHERE VENID=?1 AND NONUMERO=?2"),
                               {venid, no})
                    .toInt() > 0) {
                if (ui.showError)
                    ui.showError(Format(traduz(textos_vento::kNoRepetido), {no}));
                // A repeated node only loses its line; raising here would roll back the whole
                // import. With no showError handler the line is skipped without a message.
                continue;
            }
            insere(st, {static_cast<qint64>(NewClockId()), venid, malid, no, angulo, intensidade});
        }
    });
}

bool ImportaSerieNoVento(const QStringList& linhas, int eveid, const TImportacaoUi& ui)
{
    const auto dados = linhasDeDados(linhas);
    return emTransacao(ui, [&](int& linha) {
        // Steps that stay are not renumbered; the new ones are appended after them under the same
        // node point.
        const int n = removeExistentes(QStringLiteral("VENTOVARTEMPONOESP"), col::VENTOVARTEMPONOESP::EVEID, eveid,
                                       textos_vento::kRemoveInformacoes, ui);
        insereSerie(dados, 0,
                    QStringLiteral("INSERT INTO VENTOVARTEMPONOESP (EVEID, VVEPASSOTEMPO, VVEINTENSIDADE, "
                                   "VVEANGULO) VALUES (?1, ?2, ?3, ?4)"),
                    eveid, n, linha);
    });
}
