/*
 * Writes boundary conditions of a transport model into the land and open boundary tables, from
 * text lines or from arrays edited in the mesh view. The text imports prepare one statement, then
 * parse, check and execute line by line inside a transaction body. Counters declared outside that
 * body are captured by the error rules, which turn the point of failure into a message for the
 * caller. The mesh-view path instead assembles its two UPDATEs from the column groups that the
 * model kind enables.
 */
#include "ImportaFronteiraTransporte.h"

#include "ImportLine.h"
#include "ImportTransaction.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TiposModeloTransporte.h"
#include "u_str.h"

#include <stdexcept>

namespace {

QString s(const char* t)
{
    return QString::fromLatin1(t);
}

QString linhaErrada(int linha)
{
    return TextoFormatoIncorreto(linha);
}

QString foraDoContorno(int no, int linha)
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "O nó %1 não faz parte do contorno, na linha %2.")).arg(no).arg(linha);
}

// The selected column is the one compared with :NO, so a row that is found yields a valid value
// and a missing one an invalid value.
bool temNo(TADOConnectionZV& c, const char* tabela, int mt2id, int no)
{
    return ValorSql(c, QStringLiteral("SELECT NONUMERO FROM %1 WHERE NONUMERO=:NO AND MT2ID=:MT2ID").arg(s(tabela)),
                    {{QStringLiteral("NO"), no}, {QStringLiteral("MT2ID"), mt2id}})
        .isValid();
}

// A field that does not convert, told apart from a database refusal.
struct TCampoRuim : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Rewraps whatever the field read throws, keeping its text, so that the error rules can recognise
// a bad field with a dynamic_cast.
int inteiro(TLinhaImportacao& l, int i)
{
    try {
        return l.inteiro(i);
    } catch (const std::exception& e) {
        throw TCampoRuim(e.what());
    }
}

double real(TLinhaImportacao& l, int i)
{
    try {
        return l.real(i);
    } catch (const std::exception& e) {
        throw TCampoRuim(e.what());
    }
}

} // namespace

// Runs one prepared UPDATE per data line. `no` and `linha` live outside the transaction body
// because the error rule reads them to know where the import stopped.
TResultadoImportacaoTransporte ImportaValoresTerra(TADOConnectionZV& c, int mt2id, const TColunasFronteira& colunas,
                                                   const QStringList& linhas)
{
    TResultadoImportacaoTransporte r;
    // Column names cannot be bound, so they are placed in the text from `colunas`; the values are
    // all parameters.
    TADOQueryZv q(&c, QStringLiteral("UPDATE CONDFRONTTERRAEULERIANO SET %1=:TIPO, %2=:VALOR, CFETEMPOTRANSICAO="
                                     ":TRANSICAO WHERE MT2ID=:MT2ID AND NONUMERO=:NONUMERO")
                          .arg(s(colunas.tipoTerra), s(colunas.valorTerra)));
    q.SetParam(QStringLiteral("MT2ID"), mt2id);
    int no = 0, linha = 0;
    // A field that does not convert names its line; a node the boundary
    // lacks is said so.
    const TRegrasImportacao regras{[&](const std::exception& e) {
                                       // The type test must come first: when field 1 does not
                                       // convert, `no` still holds the node of the line before (or
                                       // 0), and looking that one up would blame the wrong node.
                                       // For other failures `no` is the current node, and its
                                       // presence in the table decides between the two messages.
                                       return dynamic_cast<const TCampoRuim*>(&e) ||
                                                      temNo(c, "CONDFRONTTERRAEULERIANO", mt2id, no)
                                                  ? linhaErrada(linha)
                                                  : foraDoContorno(no, linha);
                                   },
                                   {},
                                   {}};
    QString falha;
    // The ui passed here has no callbacks, so the text of a failure comes back through `falha` and
    // is handed to the caller in the result.
    r.gravou = ImportaEmTransacao(c, TImportacaoUi{}, regras, falha, [&] {
        for (linha = 1; linha <= linhas.size(); ++linha) {
            const QString texto = linhas[linha - 1].trimmed();
            if (texto.isEmpty() || texto.startsWith(QLatin1Char('#')))
                continue;
            TLinhaImportacao l(texto, linha);
            no = inteiro(l, 1);
            int tipo = inteiro(l, 2);
            // One subtraction only: 12 is stored as 2, 9 stays 9 and 25 becomes 15. The type is
            // then bound as text.
            if (tipo >= 10)
                tipo -= 10;
            q.SetParam(QStringLiteral("NONUMERO"), no);
            q.SetParam(QStringLiteral("TIPO"), QString::number(tipo));
            q.SetParam(QStringLiteral("VALOR"), real(l, 3), ftFloat);
            q.SetParam(QStringLiteral("TRANSICAO"), real(l, 4), ftFloat);
            // Checked before ExecSQL, so a malformed line does not reach the table.
            l.confere(4);
            q.ExecSQL();
        }
    });
    if (!r.gravou)
        r.mensagem = falha;
    return r;
}

// Follows the scheme of the land import with three fields per line, and asks the open boundary
// table whether the node exists to choose the message.
TResultadoImportacaoTransporte ImportaValoresAberta(TADOConnectionZV& c, int mt2id, const TColunasFronteira& colunas,
                                                    const QStringList& linhas)
{
    TResultadoImportacaoTransporte r;
    TADOQueryZv q(&c, QStringLiteral("UPDATE CONDFRONTABERTAEULERIANO SET %1=:VALOR, CFAPERIODO=:CFAPERIODO WHERE "
                                     "MT2ID=:MT2ID AND NONUMERO=:NONUMERO")
                          .arg(s(colunas.valorAberta)));
    q.SetParam(QStringLiteral("MT2ID"), mt2id);
    int no = 0, linha = 0;
    const TRegrasImportacao regras{
        [&](const std::exception&) {
            return temNo(c, "CONDFRONTABERTAEULERIANO", mt2id, no) ? linhaErrada(linha) : foraDoContorno(no, linha);
        },
        {},
        {}};
    QString falha;
    r.gravou = ImportaEmTransacao(c, TImportacaoUi{}, regras, falha, [&] {
        for (linha = 1; linha <= linhas.size(); ++linha) {
            // Trimming serves only the "#" test; the parser receives the line as it is, blank ones
            // included, and those fail on field 1.
            if (linhas[linha - 1].trimmed().startsWith(QLatin1Char('#')))
                continue;
            TLinhaImportacao l(linhas[linha - 1], linha);
            no = inteiro(l, 1);
            q.SetParam(QStringLiteral("NONUMERO"), no);
            q.SetParam(QStringLiteral("VALOR"), real(l, 2), ftFloat);
            q.SetParam(QStringLiteral("CFAPERIODO"), real(l, 3), ftFloat);
            l.confere(3);
            q.ExecSQL();
        }
    });
    if (!r.gravou)
        r.mensagem = falha;
    return r;
}

// Works in two stages: the header and the range of step lines are settled first, then the old
// series is deleted and the new one inserted in one transaction. An empty file returns at once
// with no message and `gravou` false, leaving the table untouched.
TResultadoImportacaoTransporte ImportaSerieFronteira(TADOConnectionZV& c, bool aberta, int mt2id, int malid,
                                                     QChar letra, const QStringList& linhas,
                                                     const std::function<bool()>& cancela)
{
    TResultadoImportacaoTransporte r;
    if (linhas.isEmpty())
        return r;
    // Line 1: the count and the nodes.
    std::vector<int> nos;
    // Parsed before any SQL runs, so a bad header leaves the old series alone. Field 1 is the
    // count and the nodes follow it: for 3, 10, 11, 12 the loop reads fields 2 to 4 and confere
    // gets 4.
    try {
        TLinhaImportacao cabecalho(linhas[0], 1);
        const int n = inteiro(cabecalho, 1);
        for (int k = 0; k < n; ++k)
            nos.push_back(inteiro(cabecalho, k + 2));
        cabecalho.confere(n + 1);
    } catch (const std::exception& e) {
        r.mensagem = TextoDaFalha(e, linhaErrada(1));
        return r;
    }
    const TParametrosSql chave = {{QStringLiteral("MT2ID"), mt2id}, {QStringLiteral("LETRA"), QString(letra)}};
    TADOQueryZv q(&c, aberta
                          ? QStringLiteral("INSERT INTO FLUXOVARIAVELFRONTABERTAMT (MT2ID, NONUMERO, MALID, FVAFLUXO, "
                                           "FVAPASSOTEMPO, FVATIPOSUBST) VALUES (:MT2ID, :NONUMERO, :MALID, :VALOR, "
                                           ":PASSO, :LETRA)")
                          : QStringLiteral("INSERT INTO CONCENTRACAOFRONTTERRA (CFTID, MT2ID, NONUMERO, MALID, "
                                           "CFTVALOR, CFTPASSOTEMPO, CFTTIPOCONC) VALUES (:CFTID, :MT2ID, :NONUMERO, "
                                           ":MALID, :VALOR, :PASSO, :LETRA)"));
    // Only the land table has a key of its own here. The query's last id is seeded with the
    // largest CFTID; MAX over an empty table is null, which converts to 0.
    if (!aberta) {
        q.setIdField(QStringLiteral("CFTID"));
        q.setLastID(static_cast<uint32_t>(
            ValorSql(c, QStringLiteral("SELECT MAX(CFTID) FROM CONCENTRACAOFRONTTERRA")).toLongLong()));
    }
    // These three are bound once and hold for every insert; the loop below changes only node,
    // value and step.
    q.SetParam(QStringLiteral("MT2ID"), mt2id);
    q.SetParam(QStringLiteral("MALID"), malid);
    q.SetParam(QStringLiteral("LETRA"), QString(letra));
    // Index of the last line to import. With six lines and a blank one at index 4 it becomes 3, so
    // indexes 1 to 3 are read; without a stopping line it is 5. If index 1 already stops, it is 0
    // and no step is inserted.
    int ultima = int(linhas.size()) - 1;
    for (int i = 1; i < linhas.size(); ++i)
        if (linhas[i].trimmed().isEmpty() || linhas[i].trimmed().startsWith(QLatin1Char('#'))) {
            ultima = i - 1;
            break;
        }
    // Declared outside the body because the rules below read them: `i` is 0 while the old series
    // is being deleted and afterwards the index of the current line, and `no` is the node last
    // sent to the table.
    int no = 0, i = 0;
    // A failing last line keeps the steps before it, and is told; any other
    // failure names its line (a field that does not convert) or its node.
    const TRegrasImportacao regras{
        [&](const std::exception& e) {
            // Tested before the field type, so a bad field on the last line also gets this
            // message, which tells the user that the earlier lines were kept.
            if (i == ultima)
                return traduz(QT_TRANSLATE_NOOP("Corvane",
                                                "A linha %1 do arquivo não foi importada; as anteriores foram."))
                    .arg(i + 1);
            if (dynamic_cast<const TCampoRuim*>(&e))
                return linhaErrada(i + 1);
            return aberta ? traduz(QT_TRANSLATE_NOOP("Corvane", "O nó %1 não faz parte da fronteira aberta.")).arg(no)
                          : traduz(QT_TRANSLATE_NOOP("Corvane", "O nó %1 não faz parte da fronteira de terra (%2)."))
                                .arg(no)
                                .arg(QString::fromUtf8(e.what()));
        },
        [&] { return i == 0; }, [&] { return i == ultima; }};
    QString falha;
    r.gravou = ImportaEmTransacao(c, TImportacaoUi{}, regras, falha, [&] {
        // Runs inside the transaction, so undoing the import brings the old series back. Rows are
        // chosen by model and substance letter, so other substances of the model stay.
        ExecutaSql(
            c,
            aberta
                ? QStringLiteral("DELETE FROM FLUXOVARIAVELFRONTABERTAMT WHERE MT2ID =:MT2ID AND FVATIPOSUBST=:LETRA")
                : QStringLiteral("DELETE FROM CONCENTRACAOFRONTTERRA WHERE MT2ID =:MT2ID AND CFTTIPOCONC=:LETRA"),
            chave);
        for (i = 1; i <= ultima; ++i) {
            TLinhaImportacao l(linhas[i], i + 1);
            // The whole line is converted and checked before its first insert, so a bad field in a
            // late column stops the line before any of its nodes is written.
            std::vector<double> valores;
            for (size_t k = 0; k < nos.size(); ++k)
                valores.push_back(real(l, int(k) + 2));
            l.confere(static_cast<int>(nos.size()) + 1);
            // One line in a savepoint of its own, gone again when the line fails.
            corvane::Savepoint sl(c, QStringLiteral("passo_serie"));
            for (size_t k = 0; k < nos.size(); ++k) {
                no = nos[k];
                q.SetParam(QStringLiteral("NONUMERO"), no);
                q.SetParam(QStringLiteral("VALOR"), valores[k], ftFloat);
                // The header is index 0, so the index of a line is also its step number, starting
                // at 1.
                q.SetParam(QStringLiteral("PASSO"), i);
                q.ExecSQL();
            }
            // Reached only when every node of the line went in. If the third of five nodes is
            // refused, the two rows before it go with the savepoint, and no step is left half
            // filled.
            sl.release();
            // Cancelled: nothing of the file stays.
            if (cancela && cancela())
                throw corvane::EAbort();
        }
    });
    // Depends on the text and not on `gravou`, unlike the node imports: a failing last line keeps
    // the earlier steps and still has something to report.
    if (!falha.isEmpty())
        r.mensagem = falha;
    return r;
}

// Numbers the columns of the enabled groups 0, 1, 2 and so on; that number names the placeholders
// and is also the index into the view's arrays. Changing the order of groups or columns here
// therefore requires the same change in whatever fills those arrays. `tipos`, `valores` and
// `limites` need an entry for each node, since only the inner arrays are checked for length.
void GravaEdicoesVista(TADOConnectionZV& c, int mt2id, int tipo, bool calcSal, bool calcTemp, const TIntArray& nos,
                       const TIntArrays& tipos, const std::vector<TRealArray>& valores,
                       const std::vector<TRealArray>& limites, const TRealArray& periodos)
{
    // Kind 10 is handled as kind 1, which appears in the list of every group below and so enables
    // them all.
    if (tipo == 10)
        tipo = 1;
    // The groups of the kind, in the order the view's arrays hold them:
    // land type and value columns, open value columns.
    struct TGrupo {
        bool usa;
        std::vector<std::pair<const char*, const char*>> terra;
        std::vector<const char*> aberta;
    };
    // Within a group, `terra` and `aberta` must have the same length, because one index walks
    // both. Kind 8 enables the third and fourth groups, giving slots 0 to 4 and 5 to 6. Kind 2
    // with `calcSal` gives slot 0 to CFECONCENTRACAO, 1 to CFECONCDBO and 2 to CFECONCOD.
    const std::vector<TGrupo> grupos = {
        {TipoEm(tipo, {0, 1, 4, 5}) || calcSal, {{"CFETIPONO", "CFECONCENTRACAO"}}, {"CFACONCENTRACAO"}},
        {TipoEm(tipo, {1, 5, 6}) || calcTemp, {{"CFETIPONOTEMP", "CFECONCTEMP"}}, {"CFACONCTEMP"}},
        {TipoEm(tipo, {1, 3, 8}),
         {{"CFETIPONOAMONIA", "CFECONCAMONIA"},
          {"CFETIPONONITRATO", "CFECONCNITRATO"},
          {"CFETIPONOZOOPLANCTON", "CFECONCZOOPLANCTON"},
          {"CFETIPONONITORG", "CFECONCNITORG"},
          {"CFETIPONOCLOROFILA", "CFECONCCLOROFILA"}},
         {"CFACONCAMONIA", "CFACONCNITRATO", "CFACONCZOOPLANCTON", "CFACONCNITORG", "CFACONCCLOROFILA"}},
        {TipoEm(tipo, {1, 7, 8}),
         {{"CFETIPONOFOSFORG", "CFECONCFOSFORG"}, {"CFETIPONOFOSFINORG", "CFECONCFOSFINORG"}},
         {"CFACONCFOSFORG", "CFACONCFOSFINORG"}},
        {TipoEm(tipo, {1, 2, 9}),
         {{"CFETIPONODBO", "CFECONCDBO"}, {"CFETIPONOOD", "CFECONCOD"}},
         {"CFACONCDBO", "CFACONCOD"}},
    };
    // The open list starts with the period, so its UPDATE is valid even when no group is enabled;
    // the land list can end up empty.
    QStringList terra, aberta = {QStringLiteral("CFAPERIODO=:PERIODO")};
    int k = 0;
    for (const TGrupo& g : grupos) {
        if (!g.usa)
            continue;
        for (size_t j = 0; j < g.terra.size(); ++j, ++k) {
            // The last arg fills both uses of %3: slot 0 of kind 0 gives "CFETIPONO=:T0,
            // CFECONCENTRACAO=:V0".
            terra << QStringLiteral("%1=:T%3, %2=:V%3").arg(s(g.terra[j].first), s(g.terra[j].second)).arg(k);
            aberta << QStringLiteral("%1=:L%2").arg(s(g.aberta[j])).arg(k);
        }
    }
    // Spans the updates of all nodes and is released only after the last one, so an exception
    // midway does not leave part of the edits stored.
    corvane::Savepoint sp(c, QStringLiteral("edicoes_vista"));
    TADOQueryZv qt(&c, QStringLiteral("UPDATE CONDFRONTTERRAEULERIANO SET %1 WHERE MT2ID=:MT2ID AND NONUMERO=:NO")
                           .arg(terra.join(QStringLiteral(", "))));
    TADOQueryZv qa(&c, QStringLiteral("UPDATE CONDFRONTABERTAEULERIANO SET %1 WHERE MT2ID=:MT2ID AND NONUMERO=:NO")
                           .arg(aberta.join(QStringLiteral(", "))));
    for (size_t i = 0; i < nos.size(); ++i) {
        // An inner array shorter than the number of slots reads as 0 for the missing places.
        const auto valor = [](const auto& v, int j) { return j < int(v.size()) ? double(v[size_t(j)]) : 0.0; };
        // Both statements are run for each node without asking which boundary it is on; the UPDATE
        // whose table lacks the node simply matches no row.
        for (TADOQueryZv* q : {&qt, &qa}) {
            q->SetParam(QStringLiteral("MT2ID"), mt2id);
            q->SetParam(QStringLiteral("NO"), nos[i]);
        }
        for (int j = 0; j < k; ++j) {
            qt.SetParam(QStringLiteral("T%1").arg(j), QString::number(int(valor(tipos[i], j))));
            qt.SetParam(QStringLiteral("V%1").arg(j), valor(valores[i], j), ftFloat);
            qa.SetParam(QStringLiteral("L%1").arg(j), valor(limites[i], j), ftFloat);
        }
        qa.SetParam(QStringLiteral("PERIODO"), i < periodos.size() ? periodos[i] : 0.0, ftFloat);
        // With no group enabled the land statement has an empty SET list and must not be executed.
        if (k > 0)
            qt.ExecSQL();
        qa.ExecSQL();
    }
    sp.release();
}
