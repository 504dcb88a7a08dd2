/*
 * Turns text lines or a stored result into SQL writes on the tables of one model (MH1ID) and its
 * mesh (M1DID). The two imports of discharges and initial conditions from text run inside
 * emTransacao, which carries failures out as TErroImportacao; the import from a result and the
 * bulk edit use NumaTransacao, and the station import writes line by line with no transaction of
 * its own. Text lines pass through pulada to drop the ones without data, then through numero and,
 * in the transactional imports, confere. Sections are always resolved within the given mesh, by
 * name, id or distance. Stations get their number from ProximoNumeroEstacao and their key from
 * InsereEstacao.
 */
#include "EntradasPradun.h"

#include "ImportLine.h"
#include "ImportTransaction.h"

#include "ClientDataSet.h"
#include "ClockId.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DatabaseError.h"
#include "FileDialogs.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"
#include "u_str.h"

#include <functional>
#include <map>

namespace {

// Callers test this before parsing, so blank lines and those starting with '#' (after leading
// spaces) reach no field check. They still advance the loop index, which is why line numbers and
// data counts can differ.
bool pulada(const QString& linha)
{
    const QString t = linha.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('#'));
}

// A number of a field of the line (the user's format or a decimal point);
// none when the field is no number.
std::optional<double> numero(TLinhaImportacao& linha, int campo)
{
    try {
        return linha.real(campo);
    } catch (const corvane::ComponentError&) {
        // Only a ComponentError means "no number"; other exceptions pass through. The caller
        // chooses the message, since each import words this failure differently.
        return std::nullopt;
    }
}

// The line's decimal commas and its fields beyond the `campos` of its
// format, refused in their own words.
void confere(TLinhaImportacao& linha, int campos)
{
    try {
        linha.confere(campos);
    } catch (const ELinhaRecusada& e) {
        // Rethrown as TErroImportacao so that emTransacao keeps the message as a text of its own.
        throw TErroImportacao({e.message()});
    }
}

// Runs an import of the window in one import transaction: a failure rolls
// it back whole and is raised as TErroImportacao with its texts (a base that
// refuses in its own words).
void emTransacao(const std::function<void()>& corpo)
{
    // Filled by the rule below while the import fails: ImportaEmTransacao hands back a single
    // string, and the list is what keeps separate texts apart for the caller's boxes.
    QStringList textos;
    const TRegrasImportacao regras{[&textos](const std::exception& e) {
                                       const auto* t = dynamic_cast<const TErroImportacao*>(&e);
                                       // A TErroImportacao gives its list as it is; any other
                                       // exception gives one text, its what() read as UTF-8.
                                       textos = t ? t->textos : QStringList{QString::fromUtf8(e.what())};
                                       return textos.join(QLatin1Char(' '));
                                   },
                                   {},
                                   {}};
    QString falha;
    // A false result with an empty message also returns quietly; only a failure with a text is
    // raised.
    if (ImportaEmTransacao(ProjectConnection(), TImportacaoUi{}, regras, falha, corpo) || falha.isEmpty())
        return;
    // The list is empty when the failure never went through the rule above; its single message is
    // used then.
    throw TErroImportacao(textos.isEmpty() ? QStringList{falha} : textos);
}

QString linhaIncorreta(int n)
{
    return TextoFormatoIncorreto(n);
}

} // namespace

QString ArquivoDeEntrada()
{
    TFileDialogZv& d = corvane::dmResources().dlgAbreArquivo;
    return d.Execute() ? d.FileName() : QString();
}

void ImportaVazaoMontante(const QStringList& linhas, int mh1id, int se1id)
{
    emTransacao([&] {
        // Deleting inside the transaction lets a later bad line bring the old series back. A file
        // without data lines leaves the section with no series.
        ExecutaVinculado(QStringLiteral("DELETE FROM VAZAOMONTANTEPRADUN WHERE MH1ID = ?1 AND SE1ID = ?2"),
                         {mh1id, se1id});
        int c = 1;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (pulada(linhas[i]))
                continue;
            TLinhaImportacao linha(linhas[i], static_cast<int>(i + 1));
            // Read before confere, so an unreadable value is reported with its data line number
            // ahead of any complaint about the line's form.
            const auto v = numero(linha, 2);
            if (!v)
                throw TErroImportacao({linhaIncorreta(c)});
            confere(linha, 2);
            try {
                ExecutaVinculado(
                    QStringLiteral("INSERT INTO VAZAOMONTANTEPRADUN (MH1ID, SE1ID, VMHPASSOTEMPO, VMHVAZAO) "
                                   "VALUES (?1, ?2, ?3, ?4)"),
                    {mh1id, se1id, c, *v});
            } catch (const std::exception& e) {
                throw TErroImportacao({corvane::importFailureText(e, linhaIncorreta(c))});
            }
            ++c;
        }
    });
}

void ImportaCondInicialArquivo(const QStringList& linhas, int mh1id, int m1did)
{
    const int secoes = ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM SECAO1D WHERE M1DID = ?1"), {m1did}).toInt();
    // The comparison uses the raw line count, blank and '#' lines included, and runs before the
    // transaction starts, so nothing has been touched when it raises.
    if (linhas.size() < secoes)
        throw TErroImportacao(
            {traduz(QT_TRANSLATE_NOOP("Corvane", "Não existem linhas suficientes no arquivo para todos os nós."))});
    emTransacao([&] {
        for (int i = 0; i < linhas.size(); ++i) {
            if (pulada(linhas[i]))
                continue;
            // Here the number is the position in the file, skipped lines included, unlike the step
            // count of ImportaVazaoMontante.
            const int n = i + 1;
            TLinhaImportacao linha(linhas[i], n);
            const QString nome = linha.campo(1);
            const QVariant se1id = ValorVinculado(
                QStringLiteral("SELECT SE1ID FROM SECAO1D WHERE M1DID = ?1 AND SE1NOME = ?2"), {m1did, nome});
            // Built ahead of the checks because two failures use it: as the second text after an
            // unknown section, and as the fallback when the update fails.
            const QString geral =
                traduz(QT_TRANSLATE_NOOP("Corvane",
                                         "Erro ocorrido durante a importação da condição inicial, na linha %d."))
                    .replace(QStringLiteral("%d"), QString::number(n));
            if (!se1id.isValid() || se1id.isNull())
                throw TErroImportacao({traduz(QT_TRANSLATE_NOOP("Corvane", "A seção %s não existe. "))
                                           .replace(QStringLiteral("%s"), nome),
                                       geral});
            const auto elevacao = numero(linha, 2);
            const auto valor = numero(linha, 3);
            if (!elevacao || !valor)
                throw TErroImportacao({linhaIncorreta(n)});
            confere(linha, 3);
            try {
                // Existing rows are updated and none is created; sections the file does not name
                // keep their values.
                ExecutaVinculado(QStringLiteral("UPDATE CONDINICPRADUN SET CIHELEVACAO = ?1, CIHVELOCIDADE = ?2 WHERE "
                                                "MH1ID = ?3 AND SE1ID = ?4"),
                                 {*elevacao, *valor, mh1id, se1id});
            } catch (const std::exception& e) {
                throw TErroImportacao({corvane::importFailureText(e, geral)});
            }
        }
    });
}

QStringList ImportaCondInicialResultado(const QString& arquivo, int mh1id, int m1did, int tipoValor)
{
    corvane::ClientDataSet ds(arquivo);
    ds.open();
    ds.setLogChanges(false);
    const bool porId = ds.findField(QStringLiteral("IDENT")) != nullptr;
    const int ce = ds.fieldByName(QStringLiteral("ELEVACAO")).index();
    // Kind 1 reads the discharge, any other kind the velocity; both end up in CIHVELOCIDADE.
    const int cv = ds.fieldByName(tipoValor == 1 ? QStringLiteral("VAZAO") : QStringLiteral("VELOCIDADE")).index();
    std::map<QString, int> porNome;
    std::map<int, int> existentes;
    for (const QVariant& v : ColunaVinculada(QStringLiteral("SELECT SE1ID FROM SECAO1D WHERE M1DID = ?1"), {m1did}))
        existentes[v.toInt()] = v.toInt();
    {
        // The names and ids come from two queries with the same ORDER BY, so equal positions
        // belong to the same section; changing one order alone would mix them up. If a name
        // repeats, the largest id wins.
        const auto ids =
            ColunaVinculada(QStringLiteral("SELECT SE1ID FROM SECAO1D WHERE M1DID = ?1 ORDER BY SE1ID"), {m1did});
        const auto nomes =
            ColunaVinculada(QStringLiteral("SELECT SE1NOME FROM SECAO1D WHERE M1DID = ?1 ORDER BY SE1ID"), {m1did});
        for (std::size_t i = 0; i < ids.size() && i < nomes.size(); ++i)
            porNome[nomes[i].toString().trimmed()] = ids[i].toInt();
    }
    QStringList fora;
    NumaTransacao(ProjectConnection(), [&] {
        for (std::size_t i = 0; i < ds.rowCount(); ++i) {
            const QString chave = ds.stringAt(i, 0).trimmed();
            // Zero marks a section not found. A key that is not a number also converts to 0.
            int se1id = 0;
            if (porId) {
                if (existentes.count(chave.toInt()))
                    se1id = chave.toInt();
            } else if (const auto it = porNome.find(chave); it != porNome.end()) {
                se1id = it->second;
            }
            // A row of a section the mesh lacks has no place in the model.
            if (se1id == 0) {
                fora << traduz(QT_TRANSLATE_NOOP("Corvane", "%1: a seção não pertence à malha do modelo.")).arg(chave);
                continue;
            }
            // An update that touches no row means the model has no initial condition there. It is
            // reported, not raised, so the other rows are still stored.
            if (ExecutaVinculado(QStringLiteral("UPDATE CONDINICPRADUN SET CIHELEVACAO = ?1, CIHVELOCIDADE = ?2 "
                                                "WHERE MH1ID = ?3 AND SE1ID = ?4"),
                                 {ds.floatAt(i, ce), ds.floatAt(i, cv), mh1id, se1id}) == 0)
                fora << traduz(QT_TRANSLATE_NOOP("Corvane", "%1: o modelo não tem condição inicial nesta seção."))
                            .arg(chave);
        }
    });
    return fora;
}

void EditaCondInicial1D(int mh1id, const TEdicaoCondInicial1D& e, const std::optional<std::vector<int>>& secoes)
{
    if (!e.elevacao && !e.velocidade)
        return;
    // The flags ?1 and ?4 switch each column on, so one statement serves every combination. With
    // factor 2 and value -0.5, an elevation of 10 becomes 19.5; a column without a value keeps its
    // contents whatever its factor.
    const QString sql = QStringLiteral(
        "UPDATE CONDINICPRADUN SET CIHELEVACAO = CASE WHEN ?1 THEN CIHELEVACAO * ?2 + ?3 "
        "ELSE CIHELEVACAO END, CIHVELOCIDADE = CASE WHEN ?4 THEN CIHVELOCIDADE * ?5 + ?6 "
        "ELSE CIHVELOCIDADE END WHERE MH1ID = ?7");
    const QVariantList base = {e.elevacao.has_value() ? 1 : 0,
                               e.fatorElevacao,
                               e.elevacao.value_or(0),
                               e.velocidade.has_value() ? 1 : 0,
                               e.fatorVelocidade,
                               e.velocidade.value_or(0),
                               mh1id};
    NumaTransacao(ProjectConnection(), [&] {
        // No list at all means every row of the model, while a list with no elements changes
        // nothing. A section listed twice would be scaled twice.
        if (!secoes) {
            ExecutaVinculado(sql, base);
        } else {
            for (int se1id : *secoes) {
                QVariantList v = base;
                v << se1id;
                // The section is bound as ?8, right after the seven values of the base list, whose
                // order must match the statement.
                ExecutaVinculado(sql + QStringLiteral(" AND SE1ID = ?8"), v);
            }
        }
    });
}

int ProximoNumeroEstacao(int mh1id)
{
    // A model without stations starts at 1. Gaps are not refilled: numbers 1, 2 and 5 give 6.
    return ValorVinculado(QStringLiteral("SELECT COALESCE(MAX(EH1NUMERO), 0) + 1 FROM ESTACAOPRADUN WHERE MH1ID = ?1"),
                          {mh1id})
        .toInt();
}

int InsereEstacao(int mh1id, int se1id, const QString& nome, int numero)
{
    uint32_t id = NewClockId();
    // The largest key is taken over the whole table, not just this model, and an empty table gives
    // 0. A clock id that is not above it is replaced: with 1000 stored and 900 drawn, the key is
    // 1001.
    const auto maior =
        static_cast<uint32_t>(ValorVinculado(QStringLiteral("SELECT MAX(EH1ID) FROM ESTACAOPRADUN")).toLongLong());
    if (id <= maior)
        id = maior + 1;
    // A section id of zero or less is stored as NULL, and the name is cut to 50 characters.
    ExecutaVinculado(QStringLiteral("INSERT INTO ESTACAOPRADUN (EH1ID, SE1ID, EH1NOME, MH1ID, EH1NUMERO) VALUES "
                                    "(?1, ?2, ?3, ?4, ?5)"),
                     {qlonglong(id), se1id > 0 ? QVariant(se1id) : QVariant(), nome.left(50), mh1id, numero});
    return static_cast<int>(id);
}

int ImportaEstacoes(const QStringList& linhas, int mh1id, int m1did)
{
    // The section nearest the start of the mesh, ties going to the lowest id, serves lines that
    // name no section before any other has been set. A mesh without sections gives 0, which
    // InsereEstacao stores as NULL.
    const auto primeira = ValorVinculado(
        QStringLiteral("SELECT SE1ID FROM SECAO1D WHERE M1DID = ?1 ORDER BY SE1DISTANCIA, SE1ID LIMIT 1"), {m1did});
    int anterior = primeira.toInt();
    int gravadas = 0;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (pulada(linhas[i]))
            continue;
        // Fields parted by TABs alone: a comma splits no number.
        TLinhaImportacao linha(linhas[i], static_cast<int>(i + 1), QLatin1Char('\t'));
        const QString nome = linha.campo(1).trimmed();
        const QString secao = linha.campo(2).trimmed();
        const QString posicao = linha.campo(3).trimmed();
        // A line with neither name nor position takes the section of the station before it. When
        // both are given, the name decides and the position is not read as a number.
        int se1id = anterior;
        if (!secao.isEmpty()) {
            const QVariant v = ValorVinculado(
                QStringLiteral("SELECT SE1ID FROM SECAO1D WHERE M1DID = ?1 AND SE1NOME = ?2"), {m1did, secao});
            if (!v.isValid() || v.isNull())
                throw TErroImportacao({traduz(QT_TRANSLATE_NOOP("Corvane", "A seção '%s' não existe."))
                                           .replace(QStringLiteral("%s"), secao)});
            se1id = v.toInt();
        } else if (!posicao.isEmpty()) {
            const auto d = numero(linha, 3);
            if (!d)
                throw TErroImportacao({QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(posicao)});
            // The position must equal a stored distance exactly; no nearest section is sought.
            const QVariant v = ValorVinculado(
                QStringLiteral("SELECT SE1ID FROM SECAO1D WHERE M1DID = ?1 AND SE1DISTANCIA = ?2"), {m1did, *d});
            if (!v.isValid() || v.isNull())
                throw TErroImportacao({traduz(QT_TRANSLATE_NOOP("Corvane", "Não existe uma seção na posição '%s'"))
                                           .replace(QStringLiteral("%s"), posicao)});
            se1id = v.toInt();
        }
        // Asked again for every line, because each insert changes both the count and the largest
        // number. With stations 1, 2 and 5 the count gives 4 and the largest gives 6, so 6 is
        // used.
        const int n =
            ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM ESTACAOPRADUN WHERE MH1ID = ?1"), {mh1id}).toInt();
        // The count alone could repeat a number after a removal.
        InsereEstacao(mh1id, se1id, nome, std::max(n + 1, ProximoNumeroEstacao(mh1id)));
        anterior = se1id;
        ++gravadas;
    }
    return gravadas;
}
