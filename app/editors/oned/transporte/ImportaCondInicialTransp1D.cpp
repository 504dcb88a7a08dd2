/*
 * Loads one constituent's initial condition from text lines, writing all of them or none. The
 * column name and the number of lines are checked before the transaction opens; inside it each
 * data line is parsed, its section looked up by name in the mesh, and the model's row updated. The
 * line counter, the numero flag and the missing section's name are shared with the error callback,
 * which builds the message from whatever they hold when a line fails.
 */
#include "ImportaCondInicialTransp1D.h"

#include "ImportTransaction.h"

#include "ColunasSubstancia1D.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportLine.h"
#include "TADOConnectionZV.h"
#include "u_str.h"

#include <stdexcept>

namespace {

// The column goes into the statement's text: only an initial-condition
// column of a constituent is accepted.
void verificaColuna(const QString& coluna)
{
    // Throws before the transaction opens, so a wrong column reaches the caller as an exception
    // and not as a text in the result.
    for (int i = 0; i <= static_cast<int>(TTipoSubstancia::Euleriano); ++i)
        if (coluna == QLatin1String(ColunasSubstancia1D(i).condInicial))
            return;
    throw std::invalid_argument("not an initial-condition column: " + coluna.toStdString());
}

// Carries the name as a QString so that the error callback can tell this failure from others and
// quote the section.
struct TSecaoInexistente : std::runtime_error {
    explicit TSecaoInexistente(const QString& s) : std::runtime_error(s.toStdString()), secao(s) {}
    QString secao;
};

} // namespace

TImportacaoCondInicial1D ImportaCondInicialArquivoTransp1D(TADOConnectionZV& conexao, const QStringList& linhas,
                                                           int mt1id, int m1did, const QString& coluna)
{
    verificaColuna(coluna);
    const TParametrosSql malha = {{QStringLiteral("M1DID"), m1did}};
    const int secoes =
        ValorSql(conexao, QStringLiteral("SELECT COUNT(*) FROM SECAO1D WHERE M1DID = :M1DID"), malha).toInt();
    // The count takes in blank and comment lines too: a mesh of 5 sections refuses a file of 4
    // lines before anything is written.
    if (linhas.size() < secoes)
        return {{traduz(QT_TRANSLATE_NOOP("Corvane", "Não existem linhas suficientes no arquivo para todos os nós."))},
                {}};
    int lida = 0;
    bool numero = true;
    TImportacaoCondInicial1D f;
    QString secaoInexistente;
    // A field that does not convert is the format message of its line; a
    // section the mesh lacks is named before the line.
    const auto texto = [&](const std::exception& e) {
        if (const auto* s = dynamic_cast<const TSecaoInexistente*>(&e))
            secaoInexistente = s->secao;
        return numero ? Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                        "Erro ocorrido durante a importação da condição inicial, na "
                                                        "linha %d.")),
                               {lida})
                      : TextoFormatoIncorreto(lida);
    };
    TImportacaoUi ui;
    ui.addLog = [&f](const QString& registro) { f.registro = registro; };
    QString falha;
    const bool gravou = ImportaEmTransacao(conexao, ui, {texto, {}, {}}, falha, [&] {
        const QString sql = QStringLiteral(
                                "UPDATE CONDICAOINICIALSORVEL SET %1 = :VALOR WHERE MT1ID = :MT1ID AND "
                                "SE1ID = :SE1ID")
                                .arg(coluna);
        for (const QString& texto : linhas) {
            // Counted before the skip, so the number in a message matches the line in the file.
            ++lida;
            if (AllTrim(texto).isEmpty() || texto.startsWith(QLatin1Char('#')))
                continue;
            TLinhaImportacao linha(texto, lida);
            const QString secao = linha.campo(1);
            // False only while the value is converted and the line checked: a failure there gives
            // the format message, one in the lookup or the update gives the general one.
            numero = false;
            const double valor = linha.real(2);
            linha.confere(2);
            numero = true;
            // The mesh is part of the search because a name is only looked for among its own
            // sections. If two lines name the same section, the later value stays.
            const QVariant se1id =
                ValorSql(conexao, QStringLiteral("SELECT SE1ID FROM SECAO1D WHERE M1DID = :M1DID AND SE1NOME = :NOME"),
                         {malha.front(), {QStringLiteral("NOME"), secao}});
            if (!se1id.isValid())
                throw TSecaoInexistente(secao);
            ExecutaSql(
                conexao, sql,
                {{QStringLiteral("VALOR"), valor}, {QStringLiteral("MT1ID"), mt1id}, {QStringLiteral("SE1ID"), se1id}});
        }
    });
    if (gravou)
        return {};
    // The missing section's text comes first, followed by the message with the line number.
    if (!secaoInexistente.isEmpty())
        f.textos << traduz(QT_TRANSLATE_NOOP("Corvane", "A seção %s não existe. "))
                        .replace(QStringLiteral("%s"), secaoInexistente);
    f.textos << falha;
    return f;
}
