/*
 * Applies the values typed in the mesh dialogs to the working arrays of nodes, boundaries and 1D
 * sections. The node edits share one pattern: walk the selection of 1-based node numbers, skip
 * those outside the array, store just the fields that hold a value, then record the node's
 * zero-based index as modified. Smoothing runs first and works on a compact copy of the live mesh,
 * whose results are copied back once every engine call has succeeded. The selection must be in
 * ascending order, because smoothing and node marking search it by bisection.
 */
#include "MeshViewNodeEdits.h"

#include "DelphiFormat.h"
#include "MeshDragging.h"
#include "MeshEngines.h"
#include "SharedRoutines.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

namespace meshview {

namespace {

QString txt(const char* t)
{
    return QCoreApplication::translate("Corvane", t);
}

// Node types are kept as text, so a typed number is rounded to an integer first: 2.0 is stored as
// "2".
QString textoTipo(double v)
{
    return QString::number(Round(v));
}

bool valido(int n, size_t tamanho)
{
    // The lower bound matters because 0 would pass the size test alone and then be used as index n
    // - 1.
    return n >= 1 && static_cast<size_t>(n) <= tamanho;
}

// The live mesh in compact numbering, as the smoothing routine takes it.
struct TMalhaCompacta {
    TIntArray numero; // compact number (1-based) of each node index, 0 when deleted
    TRealArray x, y, z, rug;
    TIntArray conectividade; // 11 columns, column by column
    int32_t nElem = 0;
};

// Deleted nodes and elements (indRegiao below 0) are left out, so live nodes are renumbered
// without gaps. With three nodes and the second deleted, numero is {1, 0, 2} and x holds two
// values.
TMalhaCompacta compacta(const TNos& nos, const TElementos& elementos)
{
    TMalhaCompacta m;
    m.numero.assign(nos.size(), 0);
    for (size_t k = 0; k < nos.size(); ++k)
        if (nos[k].indRegiao >= 0) {
            m.x.push_back(nos[k].x);
            m.y.push_back(nos[k].y);
            m.z.push_back(nos[k].z);
            m.rug.push_back(nos[k].rugosidade);
            m.numero[k] = static_cast<int>(m.x.size());
        }
    std::vector<const TElemento*> vivos;
    for (const TElemento& e : elementos)
        if (e.indRegiao >= 0)
            vivos.push_back(&e);
    m.nElem = static_cast<int32_t>(vivos.size());
    m.conectividade.assign(static_cast<size_t>(m.nElem) * 11, 0);
    for (size_t e = 0; e < vivos.size(); ++e) {
        // Quadrilaterals fill 9 slots and triangles 6; the remaining columns keep the 0 they were
        // assigned.
        const int ocupados = vivos[e]->numvertices == 4 ? 9 : 6;
        for (int c = 0; c < ocupados; ++c) {
            const int v = vivos[e]->vertice[c];
            // Column c of element e lies at c * element count + e: with 3 live elements, column 2
            // of element 1 is entry 7. A slot without a valid node index stays 0, and vertice is
            // zero-based while the stored number is 1-based.
            if (v >= 0 && v < static_cast<int>(nos.size()))
                m.conectividade[static_cast<size_t>(c) * vivos.size() + e] = m.numero[v];
        }
    }
    return m;
}

// Turns an engine's return code into an exception, which leaves suaviza before its copy-back loop
// and so keeps the nodes as they were.
void verificaCodigo(int32_t codigo)
{
    if (codigo != FILTRO_OK)
        throw std::runtime_error(Format(txt("Erro %d na suavização da malha."), {codigo}).toStdString());
}

// One FILTRAVALOR call: the fixed nodes keep their values, distance weights,
// no limits, mid-side nodes back on their sides.
void filtra(const TMalhaCompacta& m, const TIntArray& porNo, const TIntArray& fixos, int passos, TRealArray& campo)
{
    // Gives the engine a valid address to receive when a list is empty; the matching count is then
    // 0.
    static const int32_t nenhum = 0;
    FiltroFiltravalorArgs a{};
    // Counts and switches.
    a.NE = m.nElem;
    a.NN = static_cast<int32_t>(m.x.size());
    a.NumNosSel = static_cast<int32_t>(fixos.size());
    a.NumNosFront = 0;
    a.NumPassos = passos;
    a.PonderaCoord = 1;
    a.ComLimites = 0;
    a.CampoCoord = 1;
    // Connectivity, elements per node, an empty boundary list, the fixed nodes.
    a.Elementos = m.conectividade.data();
    a.NumElemNo = porNo.data();
    a.NosFront = &nenhum;
    a.NosSel = fixos.empty() ? &nenhum : fixos.data();
    // Coordinates and the field smoothed in place; limits unused.
    a.X = m.x.data();
    a.Y = m.y.data();
    a.Valores = campo.data();
    a.ValorMax = 0.0;
    a.ValorMin = 0.0;
    verificaCodigo(a.callWith(filtroEngines().FILTRAVALOR));
}

// Smooths the ticked fields in the compact copy, then writes back the selected nodes alone. Nodes
// held fixed still take part, so the smoothed area stays joined to its surroundings.
void suaviza(TNos& nos, const TElementos& elementos, const TIntArray& sel, const TEdicaoNo& e)
{
    TMalhaCompacta m = compacta(nos, elementos);
    TIntArray fixos;
    for (size_t k = 0; k < nos.size(); ++k) {
        if (m.numero[k] == 0)
            continue;
        int pos = 0;
        const bool selecionado = BuscaBinaria(static_cast<int>(k + 1), sel, pos);
        // A node is held when it is unselected or lies on a boundary (tipo 1 to 3). The list takes
        // compact numbers, not the mesh's own, and comes out ascending because k rises.
        if (!selecionado || (nos[k].tipo >= 1 && nos[k].tipo <= 3))
            fixos.push_back(m.numero[k]);
    }
    TIntArray porNo(m.x.size(), 0);
    // Fills porNo, which every filtra call below passes on, so it has to run before them.
    verificaCodigo(
        filtroEngines().INIFLT(m.nElem, static_cast<int32_t>(m.x.size()), m.conectividade.data(), porNo.data()));
    // The coordinates go first, so the roughness and depth passes are weighted with the smoothed
    // positions when both are ticked.
    if (e.suavizaXY) {
        filtra(m, porNo, fixos, e.passos, m.x);
        filtra(m, porNo, fixos, e.passos, m.y);
    }
    if (e.suavizaRugosidade)
        filtra(m, porNo, fixos, e.passos, m.rug);
    if (e.suavizaH)
        filtra(m, porNo, fixos, e.passos, m.z);
    for (int n : sel) {
        if (!valido(n, nos.size()) || m.numero[n - 1] == 0)
            continue;
        TNo& no = nos[n - 1];
        // Compact numbers are 1-based, hence the step back by one to reach the arrays.
        const size_t c = static_cast<size_t>(m.numero[n - 1] - 1);
        if (e.suavizaXY) {
            no.x = m.x[c];
            no.y = m.y[c];
        }
        if (e.suavizaRugosidade)
            no.rugosidade = m.rug[c];
        if (e.suavizaH)
            no.z = m.z[c];
    }
}

} // namespace

TTiposSelecao TiposFronteiraSelecao(const TNos& nos, const TIntArray& nosSelecionados)
{
    TTiposSelecao t;
    for (int n : nosSelecionados) {
        if (!valido(n, nos.size()))
            continue;
        const int tipo = nos[n - 1].tipo;
        t.terra = t.terra || tipo == 1 || tipo == 3;
        t.agua = t.agua || tipo == 2 || tipo == 3;
        // Nothing further can change once both kinds are found; a single node of tipo 3 is enough
        // for that.
        if (t.terra && t.agua)
            break;
    }
    return t;
}

void AplicaEdicaoNo(TNos& nos, const TElementos& elementos, const TIntArray& nosSelecionados, const TEdicaoNo& e,
                    TIntArray& nosModificados)
{
    // Smoothing comes before the loop so that an engine error is raised before any node is changed
    // or marked.
    if (nosSelecionados.size() > 9 && (e.suavizaXY || e.suavizaH || e.suavizaRugosidade))
        suaviza(nos, elementos, nosSelecionados, e);
    for (int n : nosSelecionados) {
        if (!valido(n, nos.size()))
            continue;
        TNo& no = nos[n - 1];
        // The factor takes effect only together with a typed value. A depth of 4 with factor 0.5
        // and value 1 becomes 4 * 0.5 + 1 = 3; factor 0 replaces the depth and factor 1 adds to
        // it.
        if (!e.suavizaH && e.cotaDoFundo)
            no.z = no.z * e.fatorZfundo + *e.cotaDoFundo;
        if (!e.suavizaRugosidade && e.rugosidade)
            no.rugosidade = no.rugosidade * e.fatorRugosidade + *e.rugosidade;
        MarcaNoModificado(nosModificados, n - 1);
    }
}

void AplicaFronteiraHidro(TNos& nos, const TIntArray& nosSelecionados, const TEdicaoFronteiraHidro& e,
                          TIntArray& nosModificados)
{
    for (int n : nosSelecionados) {
        if (!valido(n, nos.size()))
            continue;
        TNo& no = nos[n - 1];
        if (e.tipoNoTerra)
            no.TipoNo = textoTipo(*e.tipoNoTerra);
        if (e.tipoNoAgua)
            no.TipoNoAberto = textoTipo(*e.tipoNoAgua);
        if (e.angulo)
            no.angulo = *e.angulo;
        // This must follow the general angle, which it overwrites for tipo 2; a node of tipo 3
        // keeps the general one.
        if (no.tipo == 2 && e.anguloAgua)
            no.angulo = *e.anguloAgua;
        auto aplica = [](const TCampo& c, double& v) {
            if (c)
                v = *c;
        };
        aplica(e.difFase, no.diffase);
        aplica(e.nivelMedio, no.nivelmedio);
        aplica(e.vazao, no.vazao);
        aplica(e.talude, no.talude);
        aplica(e.cotaAlagamento, no.cotaAlag);
        MarcaNoModificado(nosModificados, n - 1);
    }
}

// Entry k of the edit lists belongs to slot indConc[k] of the node's subst. With indConc {0, 5},
// the second entry edits subst[5]. The edit lists may be shorter than indConc; the entries they
// lack count as empty.
void AplicaFronteiraEuleriano(TNosT& nosT, const std::vector<int>& indConc, const TIntArray& nosSelecionados,
                              const TEdicaoFronteiraEuleriano& e, TIntArray& nosModificados)
{
    for (int n : nosSelecionados) {
        if (!valido(n, nosT.size()))
            continue;
        TNoT& no = nosT[n - 1];
        for (size_t k = 0; k < indConc.size(); ++k) {
            const int s = indConc[k];
            // Slots outside 0 to 11 are skipped, which keeps the access to subst within its 12
            // entries.
            if (s < 0 || s >= 12)
                continue;
            TSubstFronteira& sub = no.subst[s];
            if (k < e.tipoNo.size() && e.tipoNo[k])
                sub.TipoNo = textoTipo(*e.tipoNo[k]);
            if (k < e.valor.size() && e.valor[k])
                sub.valor = *e.valor[k];
            if (k < e.limite.size() && e.limite[k])
                sub.limite = *e.limite[k];
        }
        if (e.periodo)
            no.tempoTransicao = *e.periodo;
        // Both pages write the same field, so the land value is stored last in order to prevail.
        if (e.tempoTransicaoTerra)
            no.tempoTransicao = *e.tempoTransicaoTerra;
        MarcaNoModificado(nosModificados, n - 1);
    }
}

void AplicaFronteiraSedimento(TNosFMS& nosFMS, const TIntArray& nosSelecionados, const TCampo& tipoNo,
                              const std::vector<QVariant>& vazaoSolida, TIntArray& nosModificados)
{
    for (int n : nosSelecionados) {
        if (!valido(n, nosFMS.size()))
            continue;
        TNoFMS& no = nosFMS[n - 1];
        if (tipoNo)
            no.TipoNo = textoTipo(*tipoNo);
        for (size_t j = 0; j < vazaoSolida.size(); ++j) {
            if (vazaoSolida[j].isNull())
                continue;
            // The list grows to the full class count at the first typed value it cannot hold, with
            // 0 for the others: an empty list and entries {null, 5, null} give {0, 5, 0}. It never
            // shrinks here.
            if (no.vazao.size() <= j)
                no.vazao.resize(vazaoSolida.size(), 0);
            no.vazao[j] = vazaoSolida[j].toDouble();
        }
        MarcaNoModificado(nosModificados, n - 1);
    }
}

void AplicaNoSedimento(TNosFMS& nosFMS, const TIntArray& nosSelecionados, const TCampo& limiteErosao,
                       const QString& tipoNo, TIntArray& nosModificados)
{
    const QString tipo = tipoNo.trimmed();
    for (int n : nosSelecionados) {
        if (!valido(n, nosFMS.size()))
            continue;
        TNoFMS& no = nosFMS[n - 1];
        if (limiteErosao)
            no.limiteErosao = *limiteErosao;
        // Blank text leaves the type as it is. Otherwise the trimmed text itself is stored, and
        // the integer serves just for the range check.
        if (!tipo.isEmpty()) {
            const int t = StrToInt(tipo);
            if (t < 0 || t > 3)
                throw std::runtime_error(txt("O tipo do nó deve ser um valor entre 0 e 3").toStdString());
            no.TipoNo = tipo;
        }
        MarcaNoModificado(nosModificados, n - 1);
    }
}

// When the number is absent, the search leaves in pos the place that keeps the list ascending: 7
// put into {2, 5, 9} goes to position 2 and gives {2, 5, 7, 9}.
bool MarcaNoLista(TIntArray& nosSelecionados, int no)
{
    int pos = 0;
    if (BuscaBinaria(no, nosSelecionados, pos))
        return false;
    nosSelecionados.insert(nosSelecionados.begin() + pos, no);
    return true;
}

QString NomeNovaEstacao(int existentes)
{
    return QString(QChar(65 + existentes));
}

void AplicaEdicaoSecao(TSecao1D& secao, TMesh1D& malha, const TEdicaoSecao& e)
{
    secao.nome = e.nome;
    secao.Largura = e.largura;
    secao.Angulo = e.angulo;
    // Each column is compared with its own stored field; a changed row count
    // also rewrites the stored profile, so rows removed at its end go too.
    secao.tpModificacao = e.perfil.size() != secao.perfil.size() ? 2 : 1;
    secao.perfil.resize(e.perfil.size());
    for (size_t i = 0; i < e.perfil.size(); ++i) {
        TPerfil1D& p = secao.perfil[i];
        const TPerfil1D& q = e.perfil[i];
        if (q.distancia != p.distancia || q.h != p.h || q.Rugosidade != p.Rugosidade) {
            p = q;
            secao.tpModificacao = 2;
        }
    }
    // The centre is read before the ends are overwritten, so the section turns and widens about
    // its present centre.
    const double xc = secao.GetXC(), yc = secao.GetYC();
    // Only an unmarked mesh is set to 1; a mark already there is kept.
    if (malha.tipoAlteracao == 0)
        malha.tipoAlteracao = 1;
    // Degrees to radians. With centre (10, 0), width 4 and angle 0, the right end falls at (12, 0)
    // and the left end at (8, 0).
    const double a = secao.Angulo * 0.017453292519943295;
    const double meia = secao.Largura / 2;
    secao.XDireita = xc + meia * std::cos(a);
    secao.YDireita = yc + meia * std::sin(a);
    secao.XEsquerda = xc - meia * std::cos(a);
    secao.YEsquerda = yc - meia * std::sin(a);
}

} // namespace meshview
