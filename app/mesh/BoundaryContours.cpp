/*
 * Extracts the edges of a mesh from its connectivity and stores them. MontaContornos takes the
 * unshared sides from boundarySegments and links them end to end into a flat integer list,
 * removing segments from a FreeIndex as it uses them. GravaContornos walks such a list twice:
 * first to check the node numbers and pick the external contour, then to insert the rows in a
 * transaction. The overload without coordinates loads them from the mesh and calls the other.
 */
#include "BoundaryContours.h"

#include "DatabaseError.h"
#include "ElementGeometry.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TdmKqz.h"

#include <QCoreApplication>

#include <limits>
#include <set>
#include <unordered_map>

namespace {

struct Segment {
    int a, b, elem; // elem 0 once chained
};

// Key of a node pair regardless of order, with the smaller number in the upper half: (7, 3) and
// (3, 7) are equal. Neighbours may run along a shared side in opposite directions and still have
// to meet.
uint64_t pairKey(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    return uint64_t(uint32_t(a)) << 32 | uint32_t(b);
}

// Kinds 1 and 2 have three corners, the rest are handled as having four. Separately from this,
// boundarySegments treats kinds 1 and 5 as linear and the others as having mid-side nodes.
int cornerCount(int kind)
{
    return kind == 1 || kind == 2 ? 3 : 4;
}

// The boundary segments in element and side order. A side of a linear
// element is free when no other element holds both its corners; a side of a
// quadratic element when no other element holds its mid-side node among its
// mid-side slots.
std::vector<Segment> boundarySegments(int nElem, const TIntArray& nod)
{
    // nod is stored column by column, with e counted from 0 and slot from 1: with 10 elements,
    // slot 3 of e = 2 is nod[22].
    auto at = [&](int e, int slot) { return nod[e + size_t(nElem) * (slot - 1)]; };
    std::unordered_map<uint64_t, std::pair<int, int>> cornerPairs; // first element, distinct holders
    std::unordered_map<int, std::pair<int, int>> midsides;
    // Remembering the last holder is enough to count distinct elements, because they are visited
    // in ascending order; a key met twice within one element counts once.
    auto count = [](auto& map, auto key, int e) {
        auto [it, fresh] = map.try_emplace(key, e, 1);
        if (!fresh && it->second.first != e) {
            it->second.first = e;
            ++it->second.second;
        }
    };
    std::vector<int> kinds(nElem);
    for (int e = 0; e < nElem; ++e) {
        const int kind = kinds[e] = TipoElemento(e + 1, nElem, nod);
        const int c = cornerCount(kind);
        if (kind == 1 || kind == 5) {
            // Enters the diagonals of a quadrilateral too, so a side whose nodes are opposite
            // corners of another element is not free.
            for (int i = 1; i <= c; ++i)
                for (int j = i + 1; j <= c; ++j)
                    count(cornerPairs, pairKey(at(e, i), at(e, j)), e);
        } else {
            // Slots 4 to 6 of a triangle, 5 to 8 of a quadrilateral. The centre node in slot 9
            // lies on no side and stays out.
            for (int k = c + 1; k <= 2 * c; ++k)
                count(midsides, at(e, k), e);
        }
    }
    std::vector<Segment> segs;
    for (int e = 0; e < nElem; ++e) {
        const int kind = kinds[e], c = cornerCount(kind);
        for (int k = 1; k <= c; ++k) {
            const int a = at(e, k), b = at(e, k == c ? 1 : k + 1);
            if (kind == 1 || kind == 5) {
                if (cornerPairs.at(pairKey(a, b)).second == 1)
                    segs.push_back({a, b, e + 1});
            } else {
                // The node between corners k and k + 1 is in slot c + k: slot 6 for side 2-3 of a
                // quadrilateral. A free side gives two segments, which puts its mid-side node into
                // the contour.
                const int m = at(e, c + k);
                if (midsides.at(m).second == 1) {
                    segs.push_back({a, m, e + 1});
                    segs.push_back({m, b, e + 1});
                }
            }
        }
    }
    return segs;
}

// The free segments touching each node, by segment number, for the scans of
// the chaining.
class FreeIndex {
public:
    explicit FreeIndex(const std::vector<Segment>& segs)
    {
        for (int i = 0; i < int(segs.size()); ++i) {
            byNode_[segs[i].a].insert(i);
            byNode_[segs[i].b].insert(i);
        }
    }
    // The first free segment at or after `from` that touches `node`, or -1.
    int next(int node, int from) const
    {
        const auto it = byNode_.find(node);
        if (it == byNode_.end())
            return -1;
        // The set is ordered, so this is the segment a forward scan from `from` would meet first.
        const auto s = it->second.lower_bound(from);
        return s == it->second.end() ? -1 : *s;
    }
    // Removes the segment at both ends; otherwise next could return it again and the chain would
    // walk back over it.
    void use(const Segment& s, int i)
    {
        byNode_[s.a].erase(i);
        byNode_[s.b].erase(i);
    }

private:
    std::unordered_map<int, std::set<int>> byNode_;
};

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

} // namespace

bool MontaContornos(int nElem, const TIntArray& nod, TIntArray& contornos)
{
    // A lone linear triangle 1-2-3 gives segments 1-2, 2-3 and 3-1, and the finished list is 0, 1,
    // 4, 1, 2, 3, 1.
    std::vector<Segment> segs = boundarySegments(nElem, nod);
    contornos.assign(2, 0);
    FreeIndex free(segs);
    bool fechados = true;
    int first = 0;
    while (first < int(segs.size())) {
        // A contour starts at the first free segment and follows the current
        // end through repeated scans from the segment after it, each scan in
        // segment order, until a whole scan finds nothing to chain.
        Segment& s0 = segs[first];
        free.use(s0, first);
        s0.elem = 0;
        const int scanStart = first + 1;
        const int startPoint = s0.a;
        int end = s0.b, chained = 1;
        // The point count is not known yet, so its place is reserved here and filled when the
        // chain ends.
        const size_t countAt = contornos.size();
        contornos.push_back(0);
        contornos.push_back(startPoint);
        int from = scanStart;
        bool chainedInPass = false;
        // Returning to startPoint does not end the loop; finding no free segment at the current
        // end does. Contours that touch at a node can therefore come out as one. Each chained
        // segment leaves the index, so the loop terminates.
        for (;;) {
            int i = free.next(end, from);
            if (i < 0) {
                if (!chainedInPass)
                    break;
                // The continuing segment may have a lower number than the last one chained, so the
                // scan starts over.
                chainedInPass = false;
                from = scanStart;
                continue;
            }
            Segment& s = segs[i];
            contornos.push_back(end);
            // A segment can be met from either end, so the new end is whichever of its nodes is
            // not the current one.
            end = s.a == end ? s.b : s.a;
            free.use(s, i);
            s.elem = 0;
            ++chained;
            chainedInPass = true;
            from = i + 1;
        }
        // A chain that does not come back keeps its last node before the
        // closing repeat.
        if (end != startPoint) {
            // Segments 1-2 and 2-3 alone give the same list as the closed triangle 1-2-3; the
            // return value is what tells them apart.
            fechados = false;
            contornos.push_back(end);
        }
        contornos.push_back(startPoint);
        contornos[countAt] = static_cast<int>(contornos.size() - countAt - 1);
        ++contornos[1];
        // A chain may take segments from anywhere further on, so the next start is the first one
        // still unchained.
        while (first < int(segs.size()) && segs[first].elem == 0)
            ++first;
    }
    return fechados;
}

void GravaContornos(int malid, const TIntArray& contornos, int ultimo, const TRealArray& x,
                    const TProgressoContornos& progresso)
{
    const int maximo = 3 * ultimo + 5;
    int pos = 0;
    auto avanca = [&](int n) {
        pos += n;
        if (progresso)
            progresso(pos, maximo);
    };
    avanca(1);
    const int C = ultimo >= 1 ? contornos[1] : 0;
    auto erroMalha = [] { throw corvane::ComponentError(tr("Erro na malha")); };
    // The external contour: the one whose points reach the smallest x.
    int externo = -1;
    double menor = std::numeric_limits<double>::max();
    for (int i = 0, p = 2; i < C && p <= ultimo; ++i) {
        const int n = contornos[p];
        // Stopping before n leaves out the closing repeat of the first point.
        for (int k = 1; k < n; ++k) {
            const int no = contornos[p + k];
            if (no < 1 || no > int(x.size()))
                erroMalha();
            // Strictly less, so on equal x the earlier contour stays the external one.
            if (x[no - 1] < menor) {
                menor = x[no - 1];
                externo = i;
            }
            avanca(1);
        }
        p += n + 1;
    }
    avanca(1);

    TADOConnectionZV& db = ProjectConnection();
    // Opened after the walk above has checked the node numbers, so a bad one raises before
    // anything is written.
    db.BeginTrans();
    try {
        TADOQueryZv contorno(&db, QStringLiteral("INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) "
                                                 "VALUES (:CONID, :MALID, :CONTITULO,:CONTIPOCONTORNO)"));
        contorno.setIdField(QStringLiteral("CONID"));
        TADOQueryZv fronteira(&db, QStringLiteral("INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO,FROTIPOFRONTEIRA, "
                                                  "FROPOSICAO, FROCONTORNOMALHA) VALUES (:CONID, :MALID, "
                                                  ":NONUMERO, :FROTIPOFRONTEIRA, :FROPOSICAO, 'T')"));
        for (int i = 0, p = 2; i < C && p <= ultimo; ++i) {
            const bool ex = i == externo;
            contorno.SetParam(QStringLiteral("MALID"), malid, ftInteger);
            // Islands are numbered without a gap for the external contour: with externo 1 of three
            // contours the titles are Ilha-001, Margens, Ilha-002.
            contorno.SetParam(QStringLiteral("CONTITULO"),
                              ex ? QStringLiteral("Margens")
                                 : QStringLiteral("Ilha-%1").arg(i < externo ? i + 1 : i, 3, 10, QLatin1Char('0')),
                              ftString);
            contorno.SetParam(QStringLiteral("CONTIPOCONTORNO"), ex ? QStringLiteral("EX") : QStringLiteral("IM"),
                              ftString);
            contorno.ExecSQL();
            avanca(2);
            // The FRONTEIRA rows carry this key, so the contour's row has to be inserted before
            // them.
            const int conid = static_cast<int>(contorno.LastID());
            const int n = contornos[p];
            for (int k = 1; k < n; ++k) {
                fronteira.SetParam(QStringLiteral("CONID"), conid, ftInteger);
                fronteira.SetParam(QStringLiteral("MALID"), malid, ftInteger);
                fronteira.SetParam(QStringLiteral("NONUMERO"), contornos[p + k], ftInteger);
                fronteira.SetParam(QStringLiteral("FROTIPOFRONTEIRA"), QStringLiteral("TE"), ftString);
                fronteira.SetParam(QStringLiteral("FROPOSICAO"), k, ftInteger);
                fronteira.ExecSQL();
            }
            p += n + 1;
        }
        db.CommitTrans();
    } catch (...) {
        db.RollbackTrans();
        throw;
    }
    avanca(1);
}

void GravaContornos(int malid, const TIntArray& contornos, int ultimo, const TProgressoContornos& progresso)
{
    const TMalha m(malid);
    // The x of node n at n - 1; a stored number outside 1..numNos has no place.
    TRealArray x;
    for (int i = 0; i < m.numNos; ++i) {
        const int n = m.nos.Numero[i];
        if (n >= 1 && n <= m.numNos) {
            // Rows may come in any number order, so the array grows to the highest number met so
            // far, and places in between hold 0.0 until their own row fills them.
            x.resize(std::max<size_t>(x.size(), n), 0.0);
            x[n - 1] = m.nos.XOriginal[i];
        }
    }
    GravaContornos(malid, contornos, ultimo, x, progresso);
}
