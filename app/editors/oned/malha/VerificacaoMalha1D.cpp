/*
 * Decides whether the sections and connections of one 1D mesh form a usable river network, and
 * returns the first problem found as a message with its box type. Two checks query the database
 * directly; the others work on a TRede1D read once from it, and the last two also need a TMesh1D.
 * The order matters: the cycle check has to come before anything that follows the connections from
 * section to section. The helpers only report what they find, and VerificaRede1D turns it into the
 * result.
 */
#include "VerificacaoMalha1D.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DelphiFormat.h"
#include "Mesh1D.h"
#include "RedeMalha1D.h"

#include <QCoreApplication>

#include <map>
#include <set>

namespace {

TResultadoVerificacao1D falha(const QString& texto, TMsgDlgType tipo = mtError)
{
    return {false, texto, tipo};
}

QString nomeDaSecao(int se1id)
{
    return ValorVinculado(QStringLiteral("SELECT SE1NOME FROM SECAO1D WHERE SE1ID=?1"), {se1id}).toString();
}

// Used for both a cycle and a double node, so the message alone does not tell which of the two
// checks failed.
QString textoSecaoNoDuasVezes(const QString& nome)
{
    return Format(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Verifique a conectividade da seção %s nos diversos trechos do rio.")),
        {nome});
}

// Sections that no connection names at all.
QString desconectadas(int m1did)
{
    QString nomes;
    for (const QVariant& v : ColunaVinculada(
             QStringLiteral("SELECT SE1NOME FROM SECAO1D WHERE M1DID=?1 AND "
                            "SE1ID NOT IN (SELECT DESE1ID FROM CONECSECAO1D WHERE M1DID=?1) AND "
                            "SE1ID NOT IN (SELECT PARASE1ID FROM CONECSECAO1D WHERE M1DID=?1) ORDER BY SE1NOME"),
             {m1did}))
        nomes += v.toString() + QStringLiteral(", ");
    return nomes;
}

// Two connections of one reach arriving at one section: that section.
std::optional<int> juncaoDeUmTrecho(int m1did)
{
    // Grouping by section and SETID separates a real junction from a doubled arrival. Two
    // connections into section 7 with SETID 3 and 4 form two groups of one and pass; both with
    // SETID 3 form a group of two, and 7 is returned.
    const QVariant v = ValorVinculado(
        QStringLiteral("SELECT PARASE1ID FROM CONECSECAO1D WHERE M1DID=?1 AND PARASE1ID IN "
                       "(SELECT PARASE1ID FROM CONECSECAO1D WHERE M1DID=?1 GROUP BY PARASE1ID HAVING COUNT(*) > 1) "
                       "GROUP BY PARASE1ID, SETID HAVING COUNT(*) > 1 ORDER BY PARASE1ID"),
        {m1did});
    if (!v.isValid())
        return std::nullopt;
    return v.toInt();
}

// A section that is a node twice: a chain start leaving in two directions,
// or a section with two connections in and two out.
std::optional<int> noDuasVezes(const TRede1D& rede)
{
    for (std::size_t i = 0; i < rede.secoes.size(); ++i) {
        // A fork (one in, two out) and a confluence (two in, one out) are both accepted. None in
        // with two out, or two in with two out, is what gets returned.
        const std::size_t entram = rede.entradas[i].size(), saem = rede.saidas[i].size();
        if ((entram == 0 && saem >= 2) || (entram >= 2 && saem >= 2))
            return rede.secoes[i].id;
    }
    return std::nullopt;
}

// The node sections (chain starts and junctions) as the mesh's reaches.
meshview::TArrayTrechoRio trechosDosNos(const TRede1D& rede)
{
    meshview::TArrayTrechoRio trechos;
    for (std::size_t i = 0; i < rede.secoes.size(); ++i)
        if (rede.entradas[i].empty() || rede.entradas[i].size() >= 2 || rede.saidas[i].size() >= 2) {
            // Only noInicial is filled, with the section id as text. For connections 1→2, 4→2 and
            // 2→3 the list holds 1 and 4 (nothing enters) and 2 (two enter), but not 3, which is a
            // plain end.
            meshview::TTrechoRio t;
            t.noInicial = QString::number(rede.secoes[i].id);
            trechos.push_back(t);
        }
    return trechos;
}

// One reachable end is enough for each start. The starts come from the mesh, while the ends are
// the network's sections without an exit.
bool iniciosChegamAoFim(const meshview::TMesh1D& malha, const TRede1D& rede)
{
    std::vector<int> fins;
    for (std::size_t i = 0; i < rede.secoes.size(); ++i)
        if (rede.saidas[i].empty())
            fins.push_back(rede.secoes[i].id);
    for (int inicio : malha.SecoesIniciais()) {
        bool chega = false;
        // The assignment inside the condition is intended: it stops at the first end reached and
        // keeps the answer for the test after the loop.
        for (int fim : fins)
            if ((chega = malha.BuscaSecao(inicio, fim)))
                break;
        if (!chega)
            return false;
    }
    return true;
}

} // namespace

// Callers must read `passou`, not the box type: success carries mtWarning, while unconnected
// sections fail with mtInformation.
TResultadoVerificacao1D VerificaRede1D(int m1did, bool temModelos)
{
    if (const QString nomes = desconectadas(m1did); !nomes.isEmpty())
        return falha(
            Format(traduz(QT_TRANSLATE_NOOP("Corvane", "A(s) seção(ões) %s não está(ão) conectada(s).")), {nomes}),
            mtInformation);
    const TRede1D rede = TRede1D::Le(m1did);
    // A cycle would make every walk along the connections endless.
    if (const auto ciclo = SecaoEmCiclo1D(rede))
        return falha(textoSecaoNoDuasVezes(nomeDaSecao(*ciclo)));
    if (const auto juncao = juncaoDeUmTrecho(m1did))
        return falha(Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                     "Verifique a concectividade. Existe 2 seções que pertencem a um "
                                                     "mesmo trecho chegando na seção %s. Elas devem pertencer a "
                                                     "trechos diferentes.")),
                            {nomeDaSecao(*juncao)}));
    if (const auto no = noDuasVezes(rede))
        return falha(textoSecaoNoDuasVezes(nomeDaSecao(*no)));
    // Reached only when the connectivity checks above have passed. The two checks below can still
    // fail after the types have been classified.
    if (!temModelos)
        ClassificaSecoes1D(m1did);
    const meshview::TMesh1D malha(1, m1did);
    if (malha.ExisteSegmentoAnormal(trechosDosNos(rede)))
        return falha(traduz(QT_TRANSLATE_NOOP("Corvane", "Existe(m) trecho(s) de rio(s) com apenas 2 seções.")));
    if (!iniciosChegamAoFim(malha, rede))
        return falha(traduz(QT_TRANSLATE_NOOP("Corvane", "Existem trechos de rios desconexos.")));
    return {true, traduz(QT_TRANSLATE_NOOP("Corvane", "As seções estão todas conectadas.")), mtWarning};
}
