/*
 * Compares a result file's row count with the count the model needs and turns a mismatch, or an
 * exception from the reader, into one message for the user. ProblemaLinhasCampo does the
 * comparison: ProblemaCampoArmazenado gives it a count read from the file, ExigeLinhasCampo one
 * its caller already has, and throws the text instead of returning it. An empty string means the
 * counts match.
 */
#include "CampoArmazenado.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"

#include <QFileInfo>

namespace {

QString nomeItens(ItensCampo itens)
{
    switch (itens) {
    case ItensCampo::NosMalha:
        return QStringLiteral("uma por nó da malha");
    case ItensCampo::Secoes:
        return QStringLiteral("uma por seção");
    case ItensCampo::Estacoes:
        return QStringLiteral("uma por estação");
    }
    return QString();
}

} // namespace

QString ProblemaLinhasCampo(const QString& arquivo, std::size_t lidas, std::size_t linhas, ItensCampo itens)
{
    // The match is exact, not a minimum: 101 rows for 100 nodes are refused just as 99 are.
    if (lidas == linhas)
        return QString();
    return QStringLiteral(
               "O arquivo de resultados %1 tem %2 linhas e o modelo precisa de %3 (%4): o arquivo está "
               "incompleto ou não é deste modelo.")
        .arg(QFileInfo(arquivo).filePath())
        .arg(static_cast<qulonglong>(lidas))
        .arg(static_cast<qulonglong>(linhas))
        .arg(nomeItens(itens));
}

QString ProblemaCampoArmazenado(const QString& arquivo, std::size_t linhas, ItensCampo itens)
{
    // A std::exception thrown while counting becomes message text, so callers test one string for
    // both an unreadable file and a wrong count.
    try {
        return ProblemaLinhasCampo(arquivo, corvane::ClientDataSet::storedRowCount(arquivo), linhas, itens);
    } catch (const std::exception& e) {
        return TextoCampoIlegivel(arquivo, QString::fromUtf8(e.what()));
    }
}

QString TextoCampoIlegivel(const QString& arquivo, const QString& motivo)
{
    return QStringLiteral("O arquivo de resultados %1 não pode ser lido: %2").arg(arquivo, motivo);
}

void ExigeLinhasCampo(const QString& arquivo, std::size_t lidas, std::size_t linhas, ItensCampo itens)
{
    const QString problema = ProblemaLinhasCampo(arquivo, lidas, linhas, itens);
    if (!problema.isEmpty())
        throw corvane::ComponentError(problema);
}

QString TextoListaInterrompida(const QString& problema)
{
    return problema + QStringLiteral(" Os tempos de resultado seguintes não são listados.");
}
