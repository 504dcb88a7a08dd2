/*
 * Writes the sections of a 1D mesh as text lines and reads such lines, or the profile of one
 * section, back into the database. Both imports run their body through emTransacao, which turns
 * any failure into a TErroImportacao1D. They share the counter `lida`, raised as each line is
 * taken, so the error can name the line being read. Section keys come from novaChave, which must
 * know the highest key in the table before the first insert.
 */
#include "ArquivosSecoes1D.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DatabaseError.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "PaginaSecoes1D.h"
#include "SharedRoutines.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"
#include "u_str.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

bool ignorada(const QString& linha)
{
    const QString t = linha.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('#'));
}

bool separador(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char(' ') || c == QLatin1Char(',');
}

// A profile line's three values from field `primeiro` on.
void leValores(TLinhaImportacao& linha, int primeiro, QVariantList& valores)
{
    // The values go after those already in the list, in the order the insert statement expects:
    // distance, depth, roughness.
    for (int k = 0; k < 3; ++k)
        valores << linha.real(primeiro + k);
    // Checked against the last field used: field 4 when reading starts at 2, field 3 when it
    // starts at 1.
    linha.confere(primeiro + 2);
}

// A new key above every key of SECAO1D.
qlonglong novaChave(qlonglong& maior)
{
    qlonglong id = NewClockId();
    // The clock can give a key already used, as when two sections are read in the same tick. With
    // a highest key of 500 and a clock key of 500, the result is 501, and the clock is told so
    // that its next key starts from there.
    if (id <= maior) {
        id = maior + 1;
        corvane::setLastClockId(static_cast<uint32_t>(id));
    }
    maior = id;
    return id;
}

// The failure of an import as the mesh window tells it: a decimal comma and
// a base that refuses in their own words, any other by the line being read.
TErroImportacao1D comoErro1D(const std::exception& e, int lida)
{
    // The order matters: an error already in final form keeps its own line and kind, and a refused
    // line keeps its own number. Only the rest get the line being read.
    if (const auto* f = dynamic_cast<const TErroImportacao1D*>(&e))
        return *f;
    if (const auto* v = dynamic_cast<const ELinhaRecusada*>(&e))
        return TErroImportacao1D(v->linha(), v->message(), false);
    // A busy or read-only database is not the file's fault, so `formato` is false and the message
    // is shown as it is.
    const bool base = corvane::isBusyDatabaseError(e) || corvane::isReadOnlyDatabaseError(e);
    return TErroImportacao1D(lida, QString::fromUtf8(e.what()), !base);
}

// Runs an import in one import transaction: a failure rolls it back whole
// and is raised as TErroImportacao1D (`lida`: the line being read).
void emTransacao(const int& lida, const std::function<void()>& corpo)
{
    std::optional<TErroImportacao1D> erro;
    // The transaction routine takes back only a text, so the full error is kept aside here and
    // raised after the rollback. `lida` is a reference and holds the value at the moment of
    // failure.
    const auto texto = [&](const std::exception& e) {
        erro = comoErro1D(e, lida);
        return erro->texto;
    };
    QString falha;
    if (!ImportaEmTransacao(ProjectConnection(), TImportacaoUi{}, {texto, {}, {}}, falha, corpo) && erro)
        throw *erro;
}

const char* kInserePonto =
    "INSERT INTO PERFILSECAO1D (PS1ORDEM, SE1ID, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE) VALUES (?1,?2,?3,?4,?5)";

} // namespace

QString NomeDaLinhaSecao(const QString& linha, bool& comApostrofo)
{
    const QString t = linha.trimmed();
    comApostrofo = false;
    // A quoted name must close before a separator or the end of the line. 'Foz 1' followed by a
    // tab passes; 'D'Agua' closes after D with an A next to it, so it has an apostrophe of its
    // own, as does a name that never closes.
    if (t.startsWith(QLatin1Char('\''))) {
        const int fim = t.indexOf(QLatin1Char('\''), 1);
        comApostrofo = fim < 0 || (fim + 1 < t.size() && !separador(t.at(fim + 1)));
    } else {
        int fim = 0;
        // Without an opening quote the name ends at the first separator, and only that part is
        // searched: an apostrophe later in the line does not count.
        while (fim < t.size() && !separador(t.at(fim)))
            ++fim;
        comApostrofo = t.left(fim).contains(QLatin1Char('\''));
    }
    return GetField(linha, 1);
}

QStringList LinhasSecoes1D(int m1did)
{
    QStringList linhas;
    sqlite3* db = ProjectConnection().handle();
    corvane::SqliteStatement s(db, QStringLiteral("SELECT SE1ID, SE1NOME, SE1MARGEMESQX, SE1MARGEMESQY, SE1MARGEMDIRX, "
                                                  "SE1MARGEMDIRY FROM SECAO1D WHERE M1DID=?1 ORDER BY SE1ID"));
    s.bind(1, m1did);
    corvane::SqliteStatement p(db, QStringLiteral("SELECT PS1ORDEM, PS1DISTANCIA, PS1PROFUNDIDADE, PS1RUGOSIDADE FROM "
                                                  "PERFILSECAO1D WHERE SE1ID=?1 ORDER BY PS1ORDEM"));
    while (s.step()) {
        QStringList pontos;
        // One statement serves all sections; SQLite refuses a new binding on a statement still in
        // progress, so it is reset first.
        p.reset();
        p.bind(1, s.value(0));
        while (p.step())
            pontos << FormataPonto(QStringLiteral("%d\t%g\t%g\t%g"), {p.value(0).toInt(), p.value(1).toDouble(),
                                                                      p.value(2).toDouble(), p.value(3).toDouble()});
        // Written after the points are gathered, because the section line ends with their count,
        // by which the import knows how many lines follow.
        linhas << FormataPonto(QStringLiteral("'%s'\t%g\t%g\t%g\t%g\t%d"),
                               {s.value(1).toString(), s.value(2).toDouble(), s.value(3).toDouble(),
                                s.value(4).toDouble(), s.value(5).toDouble(), static_cast<int>(pontos.size())});
        linhas << pontos;
    }
    return linhas;
}

void ImportaSecoes1D(int m1did, const QStringList& linhas, bool removeExistentes)
{
    int lida = 0;
    emTransacao(lida, [&] {
        if (removeExistentes) {
            ExecutaVinculado(QStringLiteral("DELETE FROM CONECSECAO1D WHERE M1DID=?1"), {m1did});
            ExecutaVinculado(QStringLiteral("DELETE FROM SECAO1D WHERE M1DID=?1"), {m1did});
        }
        // The maximum is over all meshes, not just this one, since the keys share one table. An
        // empty table gives null, read as 0.
        qlonglong maior = ValorVinculado(QStringLiteral("SELECT MAX(SE1ID) FROM SECAO1D")).toLongLong();
        while (lida < linhas.size()) {
            // Raised as the line is taken, so from here on `lida` is its 1-based number.
            const QString texto = linhas[lida++];
            if (ignorada(texto))
                continue;
            bool apostrofo = false;
            const QString nome = NomeDaLinhaSecao(texto, apostrofo);
            if (apostrofo)
                throw TErroImportacao1D(lida, RecusaNomeSecao(QStringLiteral("'")), false);
            TLinhaImportacao linha(texto, lida);
            QVariantList margens;
            for (int k = 2; k <= 5; ++k)
                margens << linha.real(k);
            const int n = linha.inteiro(6);
            linha.confere(6);
            // Zero is accepted and makes a section without points; only a negative count is
            // refused.
            if (n < 0)
                throw TErroImportacao1D(lida, FormatoArquivoIncorreto(), true);
            const qlonglong se1id = novaChave(maior);
            ExecutaVinculado(QStringLiteral("INSERT INTO SECAO1D (M1DID, SE1ID, SE1NOME, SE1MARGEMESQX, SE1MARGEMESQY, "
                                            "SE1MARGEMDIRX, SE1MARGEMDIRY) VALUES (?1,?2,?3,?4,?5,?6,?7)"),
                             QVariantList{m1did, se1id, nome} + margens);
            for (int i = 1; i <= n; ++i) {
                // The file ended before the number of points its section line promised; the error
                // names the last line.
                if (lida >= linhas.size())
                    throw TErroImportacao1D(lida, FormatoArquivoIncorreto(), true);
                QVariantList ponto{i, se1id};
                ++lida;
                TLinhaImportacao l(linhas[lida - 1], lida);
                // Reading starts at field 2: the order number written in field 1 is ignored and
                // the loop's own count is stored.
                leValores(l, 2, ponto);
                ExecutaVinculado(QString::fromLatin1(kInserePonto), ponto);
            }
        }
    });
}

void ImportaPerfil1D(int se1id, const QStringList& linhas, bool removeExistentes)
{
    int lida = 0;
    emTransacao(lida, [&] {
        if (removeExistentes)
            ExecutaVinculado(QStringLiteral("DELETE FROM PERFILSECAO1D WHERE SE1ID=?1"), {se1id});
        int ordem = 0;
        while (lida < linhas.size()) {
            const QString texto = linhas[lida++];
            if (ignorada(texto))
                continue;
            TLinhaImportacao linha(texto, lida);
            // Only data lines raise the order, so skipped lines leave no gap in the numbering.
            QVariantList ponto{++ordem, se1id};
            leValores(linha, 1, ponto);
            ExecutaVinculado(QString::fromLatin1(kInserePonto), ponto);
        }
    });
}
