/*
 * Changes the boundary rows of a 1D transport model in the database: it removes a time step,
 * imports a list of values into one constituent's column, and rebuilds the lateral boundary from
 * the sections of FRONTLATERALPRADUN. Removal and rebuilding each run under a savepoint released
 * after the last statement, and the import runs in a transaction. Steps are numbered from 1 by the
 * import and closed up again by the removal, so the rows of a boundary can be addressed by
 * position.
 */
#include "FronteiraTransp1D.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "ImportLine.h"
#include "TADOConnectionZV.h"
#include "u_str.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The comparison with this list is exact, letter case included; a column for a further constituent
// must be added here before it can be imported.
const char* const kColunasPasso[] = {
    "CFVVALOR",           "CFVVALOR_OD",          "CFVVALOR_DBO",
    "CFVVALOR_AMONIA",    "CFVVALOR_NITRATO",     "CFVVALOR_FOSFORG",
    "CFVVALOR_FOSFINORG", "CFVVALOR_NITROGORG",   "CFVVALOR_ZOOPLANCTON",
    "CFVVALOR_CLOROFILA", "CFVVALOR_TEMPERATURA",
};

// The column goes into the statement's text: only a step column of a
// constituent is accepted.
void verificaColuna(const QString& coluna)
{
    for (const char* c : kColunasPasso)
        if (coluna == QLatin1String(c))
            return;
    throw std::invalid_argument("not a boundary step column: " + coluna.toStdString());
}

TParametrosSql chave(int mt1id, int se1id, TFronteiraTransp1D tipo)
{
    // The names must match the placeholders of the statements below. Callers append the step or
    // the value to their own copy.
    return {{QStringLiteral("MT1ID"), mt1id},
            {QStringLiteral("SE1ID"), se1id},
            {QStringLiteral("FR1TIPO"), static_cast<int>(tipo)}};
}

} // namespace

void RemovePassoFronteiraTransp1D(TADOConnectionZV& conexao, int mt1id, int se1id, TFronteiraTransp1D tipo, int passo)
{
    corvane::Savepoint sp(conexao, QStringLiteral("remove_passo_fronteira1d"));
    TParametrosSql p = chave(mt1id, se1id, tipo);
    p.push_back({QStringLiteral("PASSO"), passo});
    const QString onde = QStringLiteral("MT1ID = :MT1ID AND SE1ID = :SE1ID AND FR1TIPO = :FR1TIPO");
    ExecutaSql(conexao,
               QStringLiteral("DELETE FROM CONDFRONTSORVELVARTEMPO WHERE %1 AND CFVPASSOTEMPO = :PASSO").arg(onde), p);
    // The step is part of the key: numbered down in increasing order, each
    // new number is free when it is written.
    const int ultimo =
        ValorSql(
            conexao,
            QStringLiteral("SELECT COALESCE(MAX(CFVPASSOTEMPO), 0) FROM CONDFRONTSORVELVARTEMPO WHERE %1").arg(onde),
            chave(mt1id, se1id, tipo))
            .toInt();
    // Removing step 2 of 5 leaves 1, 3, 4 and 5; then 3 becomes 2, 4 becomes 3 and 5 becomes 4.
    // `ultimo` is read after the delete, so removing the last step, or the only one (COALESCE
    // gives 0), runs no update.
    for (int s = passo + 1; s <= ultimo; ++s) {
        TParametrosSql q = chave(mt1id, se1id, tipo);
        q.push_back({QStringLiteral("PASSO"), s});
        ExecutaSql(conexao,
                   QStringLiteral("UPDATE CONDFRONTSORVELVARTEMPO SET CFVPASSOTEMPO = CFVPASSOTEMPO - 1 WHERE %1 AND "
                                  "CFVPASSOTEMPO = :PASSO")
                       .arg(onde),
                   q);
    }
    sp.release();
}

TImportacaoFronteira1D ImportaValoresFronteiraTransp1D(TADOConnectionZV& conexao, const QStringList& linhas, int mt1id,
                                                       int se1id, TFronteiraTransp1D tipo, const QString& coluna)
{
    verificaColuna(coluna);
    TImportacaoFronteira1D r;
    // Counts blank and comment lines too, so a failure is reported by its place in the list given.
    int lida = 0;
    // The window names the failing line with the format message; a base that
    // refuses and a decimal comma are told in their own words.
    const TRegrasImportacao regras{[](const std::exception&) { return QString(); }, {}, {}};
    QString falha;
    const bool gravou = ImportaEmTransacao(conexao, TImportacaoUi{}, regras, falha, [&] {
        // Decided once, before the first row is written; asked again inside the loop, it would
        // turn to updating after the first insert. With existing steps only `coluna` changes, so
        // the values of the other constituents stay.
        const bool insere =
            ValorSql(conexao,
                     QStringLiteral("SELECT COUNT(*) FROM CONDFRONTSORVELVARTEMPO WHERE MT1ID = :MT1ID AND SE1ID = "
                                    ":SE1ID AND FR1TIPO = :FR1TIPO"),
                     chave(mt1id, se1id, tipo))
                .toInt() == 0;
        // Both statements use the same parameter names, so one parameter list serves either.
        const QString sql = insere
                                ? QStringLiteral(
                                      "INSERT INTO CONDFRONTSORVELVARTEMPO (MT1ID, SE1ID, FR1TIPO, CFVPASSOTEMPO, %1) "
                                      "VALUES (:MT1ID, :SE1ID, :FR1TIPO, :PASSO, :VALOR)")
                                      .arg(coluna)
                                : QStringLiteral(
                                      "UPDATE CONDFRONTSORVELVARTEMPO SET %1 = :VALOR WHERE MT1ID = :MT1ID AND SE1ID = "
                                      ":SE1ID AND FR1TIPO = :FR1TIPO AND CFVPASSOTEMPO = :PASSO")
                                      .arg(coluna);
        int passo = 0;
        for (const QString& texto : linhas) {
            ++lida;
            if (AllTrim(texto).isEmpty() || texto.startsWith(QLatin1Char('#')))
                continue;
            TLinhaImportacao linha(texto, lida);
            const double valor = linha.real(2);
            linha.confere(2);
            TParametrosSql p = chave(mt1id, se1id, tipo);
            // The step comes from the order of the data lines, not from their text: after a
            // comment and a blank line, the third line is step 1.
            p.push_back({QStringLiteral("PASSO"), ++passo});
            p.push_back({QStringLiteral("VALOR"), valor});
            // An update that meets no row means there are more values than steps. Importing 12
            // values over 10 steps counts 2 here and adds no rows.
            if (ExecutaSql(conexao, sql, p) == 0)
                ++r.semPasso;
        }
    });
    // `lida` still holds the line being handled when the import failed, or 0 if it failed before
    // the first line, which is raised to 1. The count of values without a step is cleared because
    // none of the import stands.
    if (!gravou) {
        r.linhaErro = std::max(lida, 1);
        r.semPasso = 0;
        r.erroBase = falha;
    }
    return r;
}

bool RecriaFronteiraLateralTransp1D(TADOConnectionZV& conexao, int mt1id, int mh1id)
{
    const TParametrosSql mh = {{QStringLiteral("MH1ID"), mh1id}};
    // Without lateral sections for this MH1ID nothing is touched: the existing boundary stays and
    // the caller gets false.
    if (ValorSql(conexao, QStringLiteral("SELECT COUNT(*) FROM FRONTLATERALPRADUN WHERE MH1ID = :MH1ID"), mh).toInt() ==
        0)
        return false;
    corvane::Savepoint sp(conexao, QStringLiteral("recria_fronteira_lateral1d"));
    // ZERO is bound as a real number for the concentration and interval columns. The deletes below
    // take only the first parameter, as their text has no :ZERO. They go from the steps through
    // the sections to the header, so no row is left pointing at a deleted one.
    const TParametrosSql p = {{QStringLiteral("MT1ID"), mt1id}, {QStringLiteral("ZERO"), 0.0}};
    // The section rows and their steps go with the header; written out so
    // that a connection without cascades leaves nothing behind.
    for (const char* tabela : {"CONDFRONTSORVELVARTEMPO", "CONDFRONTEIRASORVEL", "FRONTEIRA1D"})
        ExecutaSql(conexao,
                   QStringLiteral("DELETE FROM %1 WHERE MT1ID = :MT1ID AND FR1TIPO = 2").arg(QLatin1String(tabela)),
                   {p.front()});
    // The header goes in before its section rows, the reverse of the delete order.
    ExecutaSql(conexao,
               QStringLiteral(
                   "INSERT INTO FRONTEIRA1D (MT1ID, FR1TIPO, FR1TIPODISTRIB, FR1TIPODISTRIB_OD, FR1TIPODISTRIB_DBO, "
                   "FR1TIPODISTRIB_AMONIA, FR1TIPODISTRIB_NITRATO, FR1TIPODISTRIB_FOSFORG, FR1TIPODISTRIB_FOSFINORG, "
                   "FR1TIPODISTRIB_NITROGORG, FR1TIPODISTRIB_ZOOPLANCTON, FR1TIPODISTRIB_CLOROFILA, "
                   "FR1TIPODISTRIB_TEMPERATURA, FR1INTERVALOTEMPO, FR1INTERVALOTEMPO_OD, FR1INTERVALOTEMPO_DBO, "
                   "FR1INTERVALOTEMPO_AMONIA, FR1INTERVALOTEMPO_NITRATO, FR1INTERVALOTEMPO_FOSFORG, "
                   "FR1INTERVALOTEMPO_FOSFINORG, FR1INTERVALOTEMPO_NITROGORG, FR1INTERVALOTEMPO_ZOOPLANCTON, "
                   "FR1INTERVALOTEMPO_CLOROFILA, FR1INTERVALOTEMPO_TEMPERATURA) VALUES (:MT1ID, 2, 0, 0, 0, 0, 0, 0, "
                   "0, 0, 0, 0, 0, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO)"),
               p);
    TParametrosSql q = p;
    q.push_back(mh.front());
    // DISTINCT gives one row per section even if FRONTLATERALPRADUN lists it several times. No
    // steps are created, so the next import for this boundary inserts them.
    ExecutaSql(conexao,
               QStringLiteral(
                   "INSERT INTO CONDFRONTEIRASORVEL (SE1ID, MT1ID, FR1TIPO, CT1CONC, CT1CONCOD, CT1CONCDBO, "
                   "CT1TEMPOTRANSICAO, CT1CONCAMONIA, CT1CONCNITRATO, CT1CONCFOSFORG, CT1CONCFOSFINORG, "
                   "CT1CONCNITROGORG, CT1CONCZOOPLANCTON, CT1CONCCLOROFILA, CT1CONCTEMPERATURA, "
                   "CT1TIPODISTRIBACOPLAMENTO) SELECT DISTINCT F.SE1ID, :MT1ID, 2, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, "
                   ":ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, 0 FROM FRONTLATERALPRADUN F WHERE F.MH1ID = "
                   ":MH1ID"),
               q);
    sp.release();
    return true;
}
