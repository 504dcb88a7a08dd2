/*
 * Moves the internal conditions of a sediment model between the database and text lines, edits the
 * numbered steps of a condition's series, and derives conditions from the sills and ducts of a
 * hydrodynamic model. Export and import share one layout in which the kind in field 4 decides
 * which fields follow, so a change to one side needs the same change on the other. The imports
 * share a line counter with their error rule, so that a failure can name the line it happened on.
 * Each import or replacement runs its deletes and inserts in one transaction.
 */
#include "CondicaoInternaSed.h"

#include "ImportLine.h"
#include "ImportTransaction.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <algorithm>
#include <exception>

namespace {

// A comment is a "#" in the first column; an indented "#" is data (and fails).
bool linhaDeDados(const QString& linha)
{
    return !linha.trimmed().isEmpty() && !linha.startsWith(QLatin1Char('#'));
}

// "%12.4f" with a decimal point whatever the user's settings.
QString f12(double v)
{
    // The plain %1 marker formats in the C locale, which is what fixes the point. The number is
    // padded on the left to 12 characters, so 3.5 becomes six blanks and "3.5000".
    return QStringLiteral("%1").arg(v, 12, 'f', 4);
}

// A failure while line `linha` is read or stored: the format message of
// that line (a base that refuses, a decimal comma in their own words).
TRegrasImportacao regrasDaLinha(const int& linha)
{
    return {[&linha](const std::exception&) { return TextoFormatoIncorreto(std::max(linha, 1)); }, {}, {}};
}

} // namespace

QStringList ExportaCondInternaSed(TADOConnectionZV& c, int msdid)
{
    QStringList linhas;
    // The fields are read below by position, so the column order of this SELECT is part of the
    // code.
    TADOQueryZv q(&c, QStringLiteral("SELECT CISNOCONDICIONADO_A, CISNO_A, CISNO_B, CISTIPO, CISINTVARIACAO, "
                                     "CISCOEF_A, CISCOEF_B, CISVALORINDEPENDENTE FROM CONDICAOINTERNAMODSED WHERE "
                                     "MSDID = :MSDID ORDER BY CISNOCONDICIONADO_A"));
    q.SetParam(QStringLiteral("MSDID"), msdid);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int tipo = q.Fields(3).AsInteger();
        QString l = QStringLiteral("%1\t%2\t%3\t%4")
                        .arg(q.Fields(0).AsInteger())
                        .arg(q.Fields(1).AsInteger())
                        .arg(q.Fields(2).AsInteger())
                        .arg(tipo);
        // The extra fields per kind are the interval for a variable condition, the independent
        // value for a sill, and both coefficients and the value for a permanent one; a duct adds
        // none. The import reads them back from field 5 on.
        if (tipo == ciVariavel)
            l += QLatin1Char('\t') + f12(q.Fields(4).AsFloat());
        else if (tipo == ciSoleira)
            l += QLatin1Char('\t') + f12(q.Fields(7).AsFloat());
        else if (tipo == ciPermanente)
            l += QLatin1Char('\t') + f12(q.Fields(5).AsFloat()) + QLatin1Char('\t') + f12(q.Fields(6).AsFloat()) +
                 QLatin1Char('\t') + f12(q.Fields(7).AsFloat());
        linhas << l;
    }
    return linhas;
}

TErroImportacaoSed ImportaCondInternaSed(TADOConnectionZV& c, int msdid, bool substitui, const QStringList& linhas,
                                         const std::function<void()>& passo)
{
    // Counts every line, comments and blanks included, so that it matches the position in the
    // file.
    int n = 0;
    QString falha;
    if (!ImportaEmTransacao(c, TImportacaoUi{}, regrasDaLinha(n), falha, [&] {
            // The removal sits inside the transaction so that a bad line later in the file brings
            // the old conditions back.
            if (substitui)
                ExecutaSql(c, QStringLiteral("DELETE FROM CONDICAOINTERNAMODSED WHERE MSDID = :MSDID"),
                           {{QStringLiteral("MSDID"), msdid}});
            corvane::SqliteStatement st(
                c.handle(), QStringLiteral("INSERT INTO CONDICAOINTERNAMODSED (MSDID, CISNOCONDICIONADO_A, CISNO_A, "
                                           "CISNO_B, CISTIPO, CISCOEF_A, CISCOEF_B, CISVALORINDEPENDENTE, "
                                           "CISINTVARIACAO) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"));
            for (const QString& texto : linhas) {
                ++n;
                // Called before the filter, so skipped lines advance the progress as well.
                if (passo)
                    passo();
                if (!linhaDeDados(texto))
                    continue;
                TLinhaImportacao linha(texto, n);
                // The kind is read ahead of the first three fields because it decides how many
                // fields the line must have.
                const int tipo = linha.inteiro(4);
                // Values the kind does not use stay unset variants instead of becoming zeros.
                QVariant a, b, independente, intervalo;
                if (tipo == ciPermanente) {
                    a = linha.real(5);
                    b = linha.real(6);
                    independente = linha.real(7);
                } else if (tipo == ciVariavel) {
                    intervalo = linha.real(5);
                } else if (tipo == ciSoleira) {
                    independente = linha.real(5);
                } else if (tipo != ciDuto) {
                    // An unknown kind ends the whole import; the rule built from the counter turns
                    // this into the message for the line.
                    throw corvane::ComponentError(FormatoArquivoIncorreto());
                }
                // The order follows the numbered parameters of the INSERT, where the interval
                // comes last, not the order of the fields in the file.
                const QVariantList valores{msdid, linha.inteiro(1), linha.inteiro(2), linha.inteiro(3), tipo, a,
                                           b,     independente,     intervalo};
                linha.confere(linha.lidos()); // the fields of its kind
                st.reset();
                VinculaValores(st, valores);
                st.step();
            }
        }))
        return {std::max(n, 1), falha};
    return {};
}

TErroImportacaoSed ImportaSerieCondInternaSed(TADOConnectionZV& c, int msdid, int no, const QStringList& linhas,
                                              const std::function<void()>& passo)
{
    int n = 0;
    QString falha;
    if (!ImportaEmTransacao(c, TImportacaoUi{}, regrasDaLinha(n), falha, [&] {
            // Unlike the conditions import, the old series goes without a choice, since the steps
            // are numbered from 1 again and would otherwise mix with the old ones.
            ExecutaSql(c,
                       QStringLiteral("DELETE FROM CONDICAOINTERNAMODSEDVARIAVEL WHERE MSDID = :MSDID AND "
                                      "CISNOCONDICIONADO_A = :NO"),
                       {{QStringLiteral("MSDID"), msdid}, {QStringLiteral("NO"), no}});
            corvane::SqliteStatement st(c.handle(),
                                        QStringLiteral("INSERT INTO CONDICAOINTERNAMODSEDVARIAVEL (MSDID, "
                                                       "CISNOCONDICIONADO_A, CIVPASSOTEMPO, CIVCOEF_A, CIVCOEF_B, "
                                                       "CIVVALORINDEPENDENTE) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
            int k = 0;
            for (const QString& texto : linhas) {
                ++n;
                if (passo)
                    passo();
                if (!linhaDeDados(texto))
                    continue;
                TLinhaImportacao linha(texto, n);
                const QVariantList valores{msdid, no, ++k, linha.real(2), linha.real(3), linha.real(4)};
                linha.confere(4);
                st.reset();
                VinculaValores(st, valores);
                st.step();
            }
        }))
        return {std::max(n, 1), falha};
    return {};
}

void RemovePassoCondInternaSed(TADOConnectionZV& c, int msdid, int no, int passo)
{
    NumaTransacao(c, [&] {
        const TParametrosSql p{
            {QStringLiteral("K"), passo}, {QStringLiteral("MSDID"), msdid}, {QStringLiteral("NO"), no}};
        // The delete must come before the shift. Removing step 3 of 5 turns 4 into 3 and 5 into 4;
        // if the shift ran first, the old step 4 would already be numbered 3 and would be deleted
        // too.
        ExecutaSql(c,
                   QStringLiteral("DELETE FROM CONDICAOINTERNAMODSEDVARIAVEL WHERE CIVPASSOTEMPO = :K AND MSDID = "
                                  ":MSDID AND CISNOCONDICIONADO_A = :NO"),
                   p);
        ExecutaSql(c,
                   QStringLiteral("UPDATE CONDICAOINTERNAMODSEDVARIAVEL SET CIVPASSOTEMPO = CIVPASSOTEMPO - 1 WHERE "
                                  "CIVPASSOTEMPO > :K AND MSDID = :MSDID AND CISNOCONDICIONADO_A = :NO"),
                   p);
    });
}

int ContaSoleirasDutosHidro(TADOConnectionZV& c, int mdhid)
{
    const TParametrosSql p{{QStringLiteral("MDHID"), mdhid}};
    // These joins match the two queries of the import from the hydrodynamic model, so the sum
    // equals the number of times it calls `passo`. A sill with four node pairs counts four, one
    // without pairs counts none.
    return ValorSql(c,
                    QStringLiteral("SELECT COUNT(*) FROM SOLEIRAMH S, NOSSOLEIRAMH N WHERE S.MDHID = :MDHID AND "
                                   "S.SOLID = N.SOLID"),
                    p)
               .toInt() +
           ValorSql(c,
                    QStringLiteral("SELECT COUNT(*) FROM DUTOMH D, NOSDUTOMH N WHERE D.MDHID = :MDHID AND D.DUTID = "
                                   "N.DUTID"),
                    p)
               .toInt();
}

bool CondInternaDoHidroSed(TADOConnectionZV& c, int msdid, int mdhid, bool substitui,
                           const std::function<void()>& passo)
{
    // The exception is caught outside the transaction, so it passes through NumaTransacao first;
    // the caller learns only that the import failed, not why.
    try {
        NumaTransacao(c, [&] {
            if (substitui)
                ExecutaSql(c, QStringLiteral("DELETE FROM CONDICAOINTERNAMODSED WHERE MSDID = :MSDID"),
                           {{QStringLiteral("MSDID"), msdid}});
            // CISCOEF_A is the literal 0.0, so the numbering skips it: ?7 fills CISCOEF_B with the
            // gate height, ?8 the independent value with the crest level and ?9 the gate type.
            corvane::SqliteStatement st(
                c.handle(), QStringLiteral("INSERT INTO CONDICAOINTERNAMODSED (MSDID, CISNOCONDICIONADO_A, "
                                           "CISNOCONDICIONADO_B, CISNO_A, CISNO_B, CISTIPO, CISCOEF_A, CISCOEF_B, "
                                           "CISVALORINDEPENDENTE, CISTIPOCOMPORTA) VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
                                           "0.0, ?7, ?8, ?9)"));
            TADOQueryZv s(&c, QStringLiteral("SELECT S.SOLNIVELNOA, S.SOLNIVELNOB, NSLNOA, NSLNOB, SOLCOTACRISTA, "
                                             "SOLALTURACOMPORTA, SOLPORTABASCULANTE FROM SOLEIRAMH S, NOSSOLEIRAMH N "
                                             "WHERE S.MDHID = :MDHID AND S.SOLID = N.SOLID"));
            s.SetParam(QStringLiteral("MDHID"), mdhid);
            s.Open();
            for (; !s.Eof(); s.Next()) {
                if (passo)
                    passo();
                const QString porta = s.Fields(6).AsString().trimmed().toUpper();
                // Any gate text other than "A" or "B", blank included, leaves type 0 and height 0;
                // the stored height is used for "B" alone.
                int comporta = 0;
                double altura = 0;
                if (porta == QStringLiteral("A")) {
                    comporta = 1;
                } else if (porta == QStringLiteral("B")) {
                    comporta = 2;
                    altura = s.Fields(5).AsFloat();
                }
                st.reset();
                // The node pair of the join (fields 2 and 3) becomes the conditioned nodes, and
                // the sill's own level nodes (fields 0 and 1) become nodes A and B.
                VinculaValores(st, {msdid, s.Fields(2).AsInteger(), s.Fields(3).AsInteger(), s.Fields(0).AsInteger(),
                                    s.Fields(1).AsInteger(), static_cast<int>(ciSoleira), altura, s.Fields(4).AsFloat(),
                                    comporta});
                st.step();
            }
            // The first four columns keep the same roles as in the sill query, so the binding
            // below swaps the pairs in the same way.
            TADOQueryZv d(&c, QStringLiteral("SELECT D.DUTNIVELNOA, D.DUTNIVELNOB, NDTNOA, NDTNOB FROM DUTOMH D, "
                                             "NOSDUTOMH N WHERE D.MDHID = :MDHID AND D.DUTID = N.DUTID"));
            d.SetParam(QStringLiteral("MDHID"), mdhid);
            d.Open();
            for (; !d.Eof(); d.Next()) {
                if (passo)
                    passo();
                st.reset();
                // A duct has no gate, height or crest, so the last three values are zeros.
                VinculaValores(st, {msdid, d.Fields(2).AsInteger(), d.Fields(3).AsInteger(), d.Fields(0).AsInteger(),
                                    d.Fields(1).AsInteger(), static_cast<int>(ciDuto), 0.0, 0.0, 0});
                st.step();
            }
        });
    } catch (const std::exception&) {
        return false;
    }
    return true;
}
