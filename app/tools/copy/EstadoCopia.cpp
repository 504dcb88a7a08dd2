/*
 * Runs the chosen copy steps in the order of one table, each inside a savepoint on the target
 * connection. Executa picks the steps whose new name is not blank, and executaPasso turns a
 * failure into a log line and one error that ends the run. The helpers below settle which mesh the
 * models use, translate old boundary and section keys into new ones, and send row copies down the
 * path for the same or another base. Steps pass results on through the members, so the order of
 * the table matters.
 */
#include "EstadoCopia.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "RecordDuplication.h"
#include "RowCopy.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "TdmKqz.h"

namespace corvane::copy {

QString nomeDoTipo(TItemCopia item)
{
    switch (item) {
    case TItemCopia::Hidrodinamico:
        return QStringLiteral("Modelo Hidrodinâmico");
    case TItemCopia::QualidadeAgua:
        return QStringLiteral("Modelo de Qualidade de Água");
    case TItemCopia::Euleriano:
        return QStringLiteral("Modelo de Transporte Euleriano");
    case TItemCopia::Lagrangeano:
        return QStringLiteral("Modelo Lagrangeano");
    case TItemCopia::SedimentoCoesivo:
        return QStringLiteral("Modelo de Transporte de Sedimento Coesivo");
    case TItemCopia::SedimentoNaoCoesivo:
        return QStringLiteral("Modelo de Transporte de Sedimento Não Coesivo");
    case TItemCopia::GeracaoOnda:
        return QStringLiteral("Modelo de Geração de Onda");
    case TItemCopia::PropagacaoOnda:
        return QStringLiteral("Modelo de Propagação de Onda");
    case TItemCopia::Hidrodinamico1D:
        return QStringLiteral("Modelo Hidrodinâmico 1D");
    case TItemCopia::Euleriano1D:
        return QStringLiteral("Modelo de Transporte Euleriano 1D");
    case TItemCopia::QualidadeAgua1D:
        return QStringLiteral("Modelo de Qualidade de Água 1D");
    // The mesh messages in passos() are complete sentences without %s, so no name is needed.
    case TItemCopia::Malha:
    case TItemCopia::Malha1D:
        break;
    }
    return QString();
}

// The table fixes the run order. Each mesh comes before its models, which read the target mesh,
// and the hydrodynamic model comes before the coupled ones, which write their keys into its new
// row.
const std::vector<TEstadoCopia::TPasso>& TEstadoCopia::passos()
{
    const QString modelo = QStringLiteral("Não foi possível fazer a cópia do %s.");
    static const std::vector<TPasso> table = {
        {TItemCopia::Malha, &TEstadoCopia::CopiaMalha, QStringLiteral("Não foi possível fazer a cópia da malha.")},
        {TItemCopia::Hidrodinamico, &TEstadoCopia::CopiaHidrodinamico,
         QStringLiteral("A cópia do modelo %s esta incompleta.")},
        {TItemCopia::SedimentoCoesivo, &TEstadoCopia::CopiaSedimentoCoesivo, modelo},
        {TItemCopia::QualidadeAgua, &TEstadoCopia::CopiaQualidadeAgua, modelo},
        {TItemCopia::Euleriano, &TEstadoCopia::CopiaEuleriano, modelo},
        {TItemCopia::Lagrangeano, &TEstadoCopia::CopiaLagrangeano, modelo},
        {TItemCopia::SedimentoNaoCoesivo, &TEstadoCopia::CopiaSedimentoNaoCoesivo, modelo},
        {TItemCopia::PropagacaoOnda, &TEstadoCopia::CopiaPropagacaoOnda, modelo},
        {TItemCopia::GeracaoOnda, &TEstadoCopia::CopiaGeracaoOnda, modelo},
        {TItemCopia::Malha1D, &TEstadoCopia::CopiaMalha1D,
         QStringLiteral("Não foi possível fazer a cópia da malha 1D.")},
        {TItemCopia::Hidrodinamico1D, &TEstadoCopia::CopiaHidrodinamico1D, modelo},
        {TItemCopia::Euleriano1D, &TEstadoCopia::CopiaEuleriano1D, modelo},
        {TItemCopia::QualidadeAgua1D, &TEstadoCopia::CopiaQualidadeAgua1D, modelo},
    };
    return table;
}

// The choice is copied but the connection is held by reference, so it must outlive this object.
TEstadoCopia::TEstadoCopia(TADOConnectionZV& destino, const TEscolhaCopia& e)
    : Destino(destino), escolha(e), OutraBase(e.outraBase), EstudoDestino(e.estudoDestino)
{
    MalhaOrigem = escolha[TItemCopia::Malha].origem;
    Malha1DOrigem = escolha[TItemCopia::Malha1D].origem;
    // With the link box ticked and no mesh copied, the models stay on the chosen mesh.
    if (escolha.vinculaMalha && !escolha[TItemCopia::Malha].conta())
        MalhaDestino = MalhaOrigem;
    if (escolha.vinculaMalha1D && !escolha[TItemCopia::Malha1D].conta())
        Malha1DDestino = Malha1DOrigem;
    log = [](const QString& s) {
        if (AppControl)
            AppControl->AddLog(s);
    };
}

// An exception from a step leaves this loop, so the later steps do not run.
void TEstadoCopia::Executa()
{
    for (const TPasso& passo : passos())
        if (escolha[passo.item].conta())
            executaPasso(passo);
}

// VerificaAcoplamentos runs outside the try block, so its refusal reaches the caller with its own
// text, neither logged here nor replaced by the step's message.
void TEstadoCopia::executaPasso(const TPasso& passo)
{
    // The coupling checks refuse before anything of the model is written.
    if (passo.item == TItemCopia::Hidrodinamico)
        VerificaAcoplamentos();
    const QString falha =
        passo.falha.contains(QLatin1String("%s")) ? Format(passo.falha, {nomeDoTipo(passo.item)}) : passo.falha;
    try {
        // The savepoint lives inside the try block, so on an exception it is destroyed before the
        // handler runs. Only a step that reaches release() keeps its rows.
        Savepoint sp(Destino, QStringLiteral("copia_malhas_modelos"));
        (this->*passo.executa)();
        // Called before the release, so an exception from the hook undoes the step too.
        if (aoFimDoPasso)
            aoFimDoPasso(passo.item);
        sp.release();
    } catch (const std::exception& e) {
        const QString sep = passo.item == TItemCopia::Malha ? QStringLiteral(" ") : QString();
        if (log)
            log(falha + sep + QString::fromUtf8(e.what()));
        // The caller gets only the step's message; the cause is in the log line.
        throw ComponentError(falha);
    }
}

// Chooses the mesh for one model: the linked target, else the chosen source mesh, else the mesh of
// the model's list row. With source 3 and target 9, a linked model goes to 9 and an unlinked one
// to 3.
void TEstadoCopia::defineMalhaDestino(TItemCopia item)
{
    // Linked to a mesh only when there is one (the box may stay ticked
    // after the mesh chooser was emptied).
    if (escolha.vinculaMalha && MalhaDestino != 0)
        return;
    if (MalhaOrigem != 0) {
        MalhaDestino = MalhaOrigem;
    } else {
        MalhaDestino = escolha[item].malhaDoModelo;
        // contornosMapeados selects boundaries by MalhaOrigem, so it must name the fallback mesh
        // as well.
        MalhaOrigem = MalhaDestino;
    }
}

// Follows the same order of choice for the 1D mesh; secoesMapeadas then reads the sections of
// Malha1DOrigem.
void TEstadoCopia::defineMalha1DDestino(TItemCopia item)
{
    if (escolha.vinculaMalha1D && Malha1DDestino != 0)
        return;
    if (Malha1DOrigem != 0) {
        Malha1DDestino = Malha1DOrigem;
    } else {
        Malha1DDestino = escolha[item].malhaDoModelo;
        Malha1DOrigem = Malha1DDestino;
    }
}

void TEstadoCopia::copiaConjunto(const QString& tabela, const TParametros& filtros, const TParametros& overrides)
{
    if (OutraBase)
        CopiaRegistrosEntreBases(Destino, tabela, filtros, overrides);
    else
        CopiaRegistrosNaBase(Destino, tabela, filtros, overrides);
}

// Every call hands over the same antigos and novos, so a caller that needs the keys after another
// call must copy them first.
void TEstadoCopia::duplica(const TDuplicacao& d)
{
    DuplicaRegistro(Destino, d.tabela, d.campoId, d.filhas, d.campoIdFilha, d.campoPai, d.campoLista, d.paiAntigo,
                    d.paiNovo, antigos, novos, d.overrides, d.overridesFilhas);
}

// Pairs by position, so NovosContornos must be in CONTITULO order. Source keys 5 and 8 with new
// keys 21 and 22 give (5, 21) and (8, 22); with only 21 in the list, 8 stays 8.
std::vector<std::pair<int, int>> TEstadoCopia::contornosMapeados() const
{
    // Models that keep the source mesh keep its boundaries.
    const bool novos = malhaCopiada && escolha.vinculaMalha;
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT * FROM CONTORNO WHERE MALID=%1 ORDER BY CONTITULO").arg(MalhaOrigem));
    q.Open();
    std::vector<std::pair<int, int>> out;
    for (q.First(); !q.Eof(); q.Next()) {
        const int conid = q.FieldByName(QStringLiteral("CONID")).AsInteger();
        const size_t i = out.size();
        out.emplace_back(conid, novos && i < NovosContornos.size() ? NovosContornos[i] : conid);
    }
    return out;
}

// Works like contornosMapeados for the 1D sections, with SE1ID as the order that SecoesNovas must
// match.
std::vector<std::pair<int, int>> TEstadoCopia::secoesMapeadas() const
{
    const bool novas = malha1DCopiada && escolha.vinculaMalha1D;
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT * FROM SECAO1D WHERE M1DID=%1 ORDER BY SE1ID").arg(Malha1DOrigem));
    q.Open();
    std::vector<std::pair<int, int>> out;
    for (q.First(); !q.Eof(); q.Next()) {
        const int se1id = q.FieldByName(QStringLiteral("SE1ID")).AsInteger();
        const size_t i = out.size();
        out.emplace_back(se1id, novas && i < SecoesNovas.size() ? SecoesNovas[i] : se1id);
    }
    return out;
}

// Looks one section up by its key in SecoesOrigem; a key not found there comes back unchanged.
int TEstadoCopia::secaoMapeada(int secao) const
{
    if (!malha1DCopiada || !escolha.vinculaMalha1D)
        return secao;
    for (size_t i = 0; i < SecoesOrigem.size() && i < SecoesNovas.size(); ++i)
        if (SecoesOrigem[i] == secao)
            return SecoesNovas[i];
    return secao;
}

int TEstadoCopia::copiaModelo(const QString& tabela, const QString& chave, int origem, TParametros overrides)
{
    // Inside the same base the row keeps its study; in another base that key would belong to
    // different data, so the target study replaces it.
    if (OutraBase)
        overrides.push_back({QStringLiteral("ESTID"), EstudoDestino});
    return CopiaRegistro(Destino, tabela, chave, origem, overrides, true);
}

void TEstadoCopia::execute(const QString& sql)
{
    Destino.Execute(sql);
}

} // namespace corvane::copy
