/*
 * Edits and imports the solid discharges of a sediment model's boundary nodes. CONDFRONTMODSED
 * holds the type of a node in a segment, and VAZAOMODSED holds its discharges by class and time
 * step, where step 0 is the permanent value and higher steps form the series. Each writing
 * function does its work in one transaction and reuses prepared statements, or one shared
 * condition, for its rows. The two imports read text lines while counting them, and that count
 * reaches the caller in TErroImportacaoSed when something throws.
 */
#include "FronteiraSed.h"

#include "ImportLine.h"
#include "ImportTransaction.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"

#include <QCoreApplication>

#include <algorithm>

// The letter is "V" when the land boundary varies and either the node is marked variable or its
// type is 1, 7, 8 or 9. Type "1" with both flags false and a discharge of -2 gives "P1-"; with
// terraVariavel true it gives "V1", whatever the sign. A discharge of zero adds no "-".
QString TipoFronteiraHidroSed(const QString& tipoNo, double vazao, bool variavelNoNo, bool terraVariavel)
{
    static const QStringList variaveis{QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("8"),
                                       QStringLiteral("9")};
    QChar letra = QLatin1Char('P');
    if ((variavelNoNo || variaveis.contains(tipoNo)) && terraVariavel)
        letra = QLatin1Char('V');
    QString t = letra + tipoNo;
    if (letra == QLatin1Char('P') && vazao < 0)
        t += QLatin1Char('-');
    return t;
}

namespace {

// ImportaVazaoVariavelSed recognises this message by its opening words "O nó", so the text and
// that test must change together.
QString foraDaFronteira(int no)
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "O nó %1 não faz parte da fronteira de terra.")).arg(no);
}

// Trimming comes first, so a "#" after leading spaces still marks a comment line.
bool leLinhaDeDados(const QString& linha)
{
    const QString t = linha.trimmed();
    return !t.isEmpty() && !t.startsWith(QLatin1Char('#'));
}

} // namespace

void AlteraFronteiraSed(TADOConnectionZV& c, int msdid, int malid, const std::vector<TLinhaFronteiraSed>& linhas,
                        std::optional<int> tipo, std::optional<double> vazao)
{
    // With nothing to change, no transaction is opened.
    if (!tipo && !vazao)
        return;
    NumaTransacao(c, [&] {
        // The type has no class in its key, so rows that differ only in class write the same type
        // to the same record. The discharge statement below does include the class.
        corvane::SqliteStatement st(c.handle(), QStringLiteral("UPDATE CONDFRONTMODSED SET FTSTIPONO = ?1 WHERE "
                                                               "MSDID = ?2 AND MALID = ?3 AND CONID = ?4 AND "
                                                               "NONUMERO = ?5"));
        corvane::SqliteStatement sv(c.handle(), QStringLiteral("UPDATE VAZAOMODSED SET VTSVAZAOSOLIDA = ?1 WHERE "
                                                               "MSDID = ?2 AND MALID = ?3 AND VTSPASSOTEMPO = 0 AND "
                                                               "CONID = ?4 AND CLSID = ?5 AND NONUMERO = ?6"));
        for (const TLinhaFronteiraSed& l : linhas) {
            if (tipo) {
                // A statement that has been stepped must be reset before it takes the values of
                // the next row.
                st.reset();
                VinculaValores(st, {QString::number(*tipo), msdid, malid, l.conid, l.nonumero});
                st.step();
            }
            if (vazao) {
                sv.reset();
                VinculaValores(sv, {*vazao, msdid, malid, l.conid, l.clsid, l.nonumero});
                sv.step();
            }
        }
    });
}

void RemovePassoVazaoSed(TADOConnectionZV& c, int msdid, int malid, const TLinhaFronteiraSed& s, int passo)
{
    NumaTransacao(c, [&] {
        const TParametrosSql p{{QStringLiteral("MSDID"), msdid},   {QStringLiteral("MALID"), malid},
                               {QStringLiteral("NO"), s.nonumero}, {QStringLiteral("CONID"), s.conid},
                               {QStringLiteral("CLSID"), s.clsid}, {QStringLiteral("K"), passo}};
        // The condition stops right after the step column, so each statement adds its own
        // comparison: "= :K" for the delete and "> :K" for the shift.
        const QString serie = QStringLiteral(
            " WHERE MSDID = :MSDID AND MALID = :MALID AND NONUMERO = :NO AND "
            "CONID = :CONID AND CLSID = :CLSID AND VTSPASSOTEMPO");
        // The delete must precede the shift. Removing step 3 frees its number, then 4 becomes 3
        // and 5 becomes 4; in the opposite order the old step 4 would be deleted as well.
        ExecutaSql(c, QStringLiteral("DELETE FROM VAZAOMODSED") + serie + QStringLiteral(" = :K"), p);
        ExecutaSql(c,
                   QStringLiteral("UPDATE VAZAOMODSED SET VTSPASSOTEMPO = VTSPASSOTEMPO - 1") + serie +
                       QStringLiteral(" > :K"),
                   p);
    });
}

TErroImportacaoSed ImportaVazaoPermanenteSed(TADOConnectionZV& c, int msdid, int malid, int conid, int clsid,
                                             const QStringList& linhas)
{
    TErroImportacaoSed erro;
    int n = 0;
    // A node outside the boundary is said so; any other failure is the
    // format message of its line.
    const TRegrasImportacao regras{[&n](const std::exception& e) {
                                       const auto* m = dynamic_cast<const corvane::ComponentError*>(&e);
                                       return m && m->message().contains(QStringLiteral("contorno"))
                                                  ? m->message()
                                                  : TextoFormatoIncorreto(std::max(n, 1));
                                   },
                                   {},
                                   {}};
    if (!ImportaEmTransacao(c, TImportacaoUi{}, regras, erro.texto, [&] {
            // Neither the segment nor the class limits this update: the new type reaches the node
            // in all its segments on this mesh, even when conid selects one.
            corvane::SqliteStatement st(c.handle(), QStringLiteral("UPDATE CONDFRONTMODSED SET FTSTIPONO = ?1 "
                                                                   "WHERE MSDID = ?2 AND NONUMERO = ?3 AND MALID = "
                                                                   "?4"));
            // A conid of 0 makes the segment test true for every row. As an update it changes
            // existing step-0 rows and creates none.
            corvane::SqliteStatement sv(c.handle(),
                                        QStringLiteral("UPDATE VAZAOMODSED SET VTSVAZAOSOLIDA = ?1 WHERE "
                                                       "VTSPASSOTEMPO = 0 AND MSDID = ?2 AND NONUMERO = ?3 AND MALID "
                                                       "= ?4 AND (?5 = 0 OR CONID = ?5) AND CLSID = ?6"));
            corvane::SqliteStatement existe(c.handle(), QStringLiteral("SELECT 1 FROM CONDFRONTMODSED WHERE "
                                                                       "NONUMERO = ?1 AND MSDID = ?2"));
            for (const QString& texto : linhas) {
                // Counted before the skip, so blank and comment lines keep the numbers in step
                // with the file.
                ++n;
                if (!leLinhaDeDados(texto))
                    continue;
                TLinhaImportacao linha(texto, n);
                const int no = linha.inteiro(1);
                existe.reset();
                VinculaValores(existe, {no, msdid});
                // An update that matches no row is not an error in SQL, so an unknown node has to
                // be looked up to be reported.
                if (!existe.step())
                    throw corvane::ComponentError(
                        traduz(QT_TRANSLATE_NOOP("Corvane", "O nó %1 não faz parte do contorno, na linha %2."))
                            .arg(no)
                            .arg(n));
                // A line such as "12 3 0.5" sets node 12 to type 3 with discharge 0.5. All three
                // fields are read and checked before either update runs.
                const int tipo = linha.inteiro(2);
                const double vazao = linha.real(3);
                linha.confere(3);
                st.reset();
                VinculaValores(st, {QString::number(tipo), msdid, no, malid});
                st.step();
                sv.reset();
                VinculaValores(sv, {vazao, msdid, no, malid, conid, clsid});
                sv.step();
            }
        }))
        erro.linha = std::max(n, 1);
    return erro;
}

TErroImportacaoSed ImportaVazaoVariavelSed(TADOConnectionZV& c, int msdid, int malid, int conid, int clsid,
                                           const QStringList& linhas)
{
    TErroImportacaoSed erro;
    int n = 0;
    // A node outside the land boundary is said so; any other failure is the
    // format message of its line.
    const TRegrasImportacao regras{[&n](const std::exception& e) {
                                       const auto* m = dynamic_cast<const corvane::ComponentError*>(&e);
                                       return m && m->message().startsWith(QStringLiteral("O nó"))
                                                  ? m->message()
                                                  : TextoFormatoIncorreto(std::max(n, 1));
                                   },
                                   {},
                                   {}};
    if (!ImportaEmTransacao(c, TImportacaoUi{}, regras, erro.texto, [&] {
            if (linhas.isEmpty())
                throw corvane::ComponentError(FormatoArquivoIncorreto());
            n = 1;
            TLinhaImportacao cabecalho(linhas.front(), 1);
            // The header "3 10 11 12" gives nos = 3 and takes the nodes from fields 2 to 4, hence
            // nos + 1 fields in all.
            const int nos = cabecalho.inteiro(1);
            // Each node's segment: the selected one, or its own under every segment.
            std::vector<std::pair<int, int>> ordem; // node, segment
            // With conid 0 a node lying in several segments takes the one with the lowest CONID,
            // since a single row is read from the ordered result.
            corvane::SqliteStatement seg(c.handle(), QStringLiteral("SELECT CONID FROM CONDFRONTMODSED WHERE "
                                                                    "MSDID = ?1 AND MALID = ?2 AND NONUMERO = ?3 AND "
                                                                    "(?4 = 0 OR CONID = ?4) ORDER BY CONID"));
            for (int j = 1; j <= nos; ++j) {
                const int no = cabecalho.inteiro(j + 1);
                seg.reset();
                VinculaValores(seg, {msdid, malid, no, conid});
                if (!seg.step())
                    throw corvane::ComponentError(foraDaFronteira(no));
                // The position in ordem is the column of the node in the lines below, so the
                // header order must be kept.
                ordem.emplace_back(no, seg.value(0).toInt());
            }
            cabecalho.confere(nos + 1);
            corvane::SqliteStatement del(c.handle(), QStringLiteral("DELETE FROM VAZAOMODSED WHERE MSDID = ?1 AND "
                                                                    "VTSPASSOTEMPO <> 0 AND CLSID = ?2 AND CONID = "
                                                                    "?3"));
            // The old series goes only after the whole header has been accepted. Step 0, the
            // permanent value, is kept in both branches.
            if (conid == 0) {
                ExecutaSql(c,
                           QStringLiteral("DELETE FROM VAZAOMODSED WHERE MSDID = :MSDID AND VTSPASSOTEMPO <> 0 AND "
                                          "CLSID = :CLSID"),
                           {{QStringLiteral("MSDID"), msdid}, {QStringLiteral("CLSID"), clsid}});
            } else {
                VinculaValores(del, {msdid, clsid, conid});
                del.step();
            }
            corvane::SqliteStatement ins(c.handle(), QStringLiteral("INSERT INTO VAZAOMODSED (MSDID, NONUMERO, MALID, "
                                                                    "VTSVAZAOSOLIDA, VTSPASSOTEMPO, CLSID, CONID) "
                                                                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
            int passo = 1;
            for (int i = 1; i < linhas.size(); ++i, ++passo) {
                n = i + 1;
                if (!leLinhaDeDados(linhas[i]))
                    continue;
                TLinhaImportacao linha(linhas[i], n);
                // All values of the line are read and checked before its first insert. Field 1,
                // the index, is not used, so the position of the line alone decides the step.
                std::vector<double> vazoes;
                for (int j = 1; j <= nos; ++j)
                    vazoes.push_back(linha.real(j + 1));
                linha.confere(nos + 1);
                for (int j = 1; j <= nos; ++j) {
                    // Column j pairs the value with the node and segment found for it in the
                    // header.
                    const auto& [no, segmento] = ordem[static_cast<std::size_t>(j - 1)];
                    ins.reset();
                    VinculaValores(ins,
                                   {msdid, no, malid, vazoes[static_cast<std::size_t>(j - 1)], passo, clsid, segmento});
                    ins.step();
                }
            }
        }))
        erro.linha = std::max(n, 1);
    return erro;
}
