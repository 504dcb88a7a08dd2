#include "NosMortos.h"

#include "ElementGeometry.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// The sum window of two consecutive turning angles, as the single-precision
// radian constants of 160 and 200 degrees.
constexpr double kSomaMinima = 2.7925267219543457;
constexpr double kSomaMaxima = 3.4906585216522217;
// The turning angle before the first corner: larger than any angle.
constexpr double kSentinela = 200;
using Elementos = TElementosNo; // 0 = empty slot

struct Walk {
    const std::vector<TEntradaTerra>& L;
    std::vector<Elementos> elementos;
    const TMalhaNosMortos& malha;
    int n() const { return static_cast<int>(L.size()); }
    // Positions wrap around the contour.
    int idx(int i) const { return ((i % n()) + n()) % n(); }
    const TEntradaTerra& at(int i) const { return L[static_cast<size_t>(idx(i))]; }
    const Elementos& els(int i) const { return elementos[static_cast<size_t>(idx(i))]; }
    // Whether a non-empty element of one entry is one of the other's.
    bool partilham(int a, int b) const
    {
        for (int ea : els(a))
            if (ea != 0)
                for (int eb : els(b))
                    if (ea == eb)
                        return true;
        return false;
    }
};

Elementos elementosDoNo(const TMalhaNosMortos& m, int no)
{
    if (no < 1 || static_cast<size_t>(no) > m.elementos.size())
        return {};
    return m.elementos[static_cast<size_t>(no - 1)];
}

double anguloDeVirada(const TEntradaTerra& p0, const TEntradaTerra& v, const TEntradaTerra& p4)
{
    double u = std::atan2(p0.y - v.y, p0.x - v.x) - std::atan2(p4.y - v.y, p4.x - v.x);
    if (u < 0)
        u += 2 * std::numbers::pi;
    return u == 0 ? std::numbers::pi : u;
}

// The centre of an element: its centre node for a quadrilateral, the mean of
// its corners for a triangle.
void centro(const TMalhaNosMortos& m, int elemento, double& cx, double& cy)
{
    const auto no = [&](int pos) { return m.nod[static_cast<size_t>(elemento - 1 + m.nElem * (pos - 1))]; };
    if (no(7) != 0) {
        cx = m.x[static_cast<size_t>(no(9) - 1)];
        cy = m.y[static_cast<size_t>(no(9) - 1)];
        return;
    }
    cx = cy = 0;
    for (int p = 1; p <= 3; ++p) {
        cx += m.x[static_cast<size_t>(no(p) - 1)] / 3;
        cy += m.y[static_cast<size_t>(no(p) - 1)] / 3;
    }
}

// The inflow test at corner s: whether the midpoint of the nodes just outside
// the two corners lies in the mesh, and the marks it gives.
bool afluxo(const Walk& w, int s, int next, std::vector<TMarcaNoMorto>& marcas)
{
    const double mx = (w.at(s - 1).x + w.at(next - 1).x) / 2, my = (w.at(s - 1).y + w.at(next - 1).y) / 2;
    bool dentro = false;
    for (int k : {s - 1, s + 1, s + 3}) {
        const int e = w.els(k)[0];
        dentro = e != 0 && PontoNoElemento(e, mx, my, w.malha.nod, w.malha.x, w.malha.y);
        if (dentro)
            break;
    }
    if (!dentro)
        return false;
    const int e = w.els(s + 1)[0];
    if (e == 0)
        return true;
    double cx, cy;
    centro(w.malha, e, cx, cy);
    const double alfa = std::atan2(w.at(s + 1).y - cy, w.at(s + 1).x - cx) * 180 / std::numbers::pi;
    marcas.push_back({'6', {w.at(s).no, w.at(s + 1).no, w.at(s + 2).no}, alfa});
    return true;
}

} // namespace

std::vector<TElementosNo> ElementosDosNos(const TIntArray& nod, int nElem, int nNos)
{
    std::vector<TElementosNo> r(static_cast<size_t>(std::max(nNos, 0)), TElementosNo{});
    std::vector<unsigned char> usados(r.size(), 0);
    for (int e = 0; e < nElem; ++e)
        for (int pos = 0; pos < 9; ++pos) {
            const int no = nod[static_cast<size_t>(e + nElem * pos)];
            if (no < 1 || no > nNos)
                continue;
            const auto i = static_cast<size_t>(no - 1);
            // A node named twice by one element counts once; an eighth
            // element is not kept.
            if (usados[i] > 0 && r[i][usados[i] - 1] == e + 1)
                continue;
            if (usados[i] < r[i].size())
                r[i][usados[i]++] = e + 1;
        }
    return r;
}

std::vector<TMarcaNoMorto> PercorreContorno(std::vector<TEntradaTerra> L, bool externo, const TMalhaNosMortos& malha,
                                            double limiarGraus, bool marcaAfluxo)
{
    std::vector<TMarcaNoMorto> marcas;
    if (L.size() >= 2 && L[0].juncao && L[1].juncao)
        L.push_back(L[0]); // the land part wraps past the first position
    if (L.size() < 5)
        return marcas;
    Walk w{L, {}, malha};
    for (const TEntradaTerra& e : L)
        w.elementos.push_back(elementosDoNo(malha, e.no));
    const int n = w.n();
    const int s0 = w.partilham(0, 1) ? 0 : 1;
    bool F = w.partilham(0, 1);
    double prev = kSentinela;
    const double limiar = limiarGraus * std::numbers::pi / 180;
    for (int s = s0, next = s0 + 4;;) {
        const double u = anguloDeVirada(w.at(s), w.at(s + 2), w.at(next));
        if (u < limiar)
            marcas.push_back({'5', {w.at(s + 2).no}, 0});
        const double soma = std::abs(prev) + std::abs(u);
        if (marcaAfluxo && externo && soma > kSomaMinima && soma < kSomaMaxima)
            F = afluxo(w, s, next, marcas);
        s += 2;
        if (externo && !w.partilham(s, s + 2))
            s -= 1;
        next = s < n - 4 ? s + 4 : s0;
        if ((s >= n - 2 && F) || (s >= n - 4 && !F))
            break;
        prev = u;
    }
    return marcas;
}

int CalculaNosMortos(int mdhid, int malid, TMalhaCarregada& m, double limiarGraus, bool marcaAfluxo)
{
    TADOConnectionZV& conn = ProjectConnection();
    corvane::Savepoint sp(conn, QStringLiteral("nos_mortos"));
    CarregaMalha(malid, m.MalhaRecuperadaID, m.malha);
    const TMalha& carregada = m.malha;
    const TRealArray& xc = carregada.nos.X;
    const TRealArray& yc = carregada.nos.Y;
    const std::vector<TElementosNo> elementos =
        ElementosDosNos(carregada.Elementos, carregada.NumElementos, static_cast<int>(xc.size()));
    const TMalhaNosMortos malha{carregada.Elementos, carregada.NumElementos, xc, yc, elementos};
    TADOQueryZv contornos(&conn, QStringLiteral("SELECT CONID, CONTIPOCONTORNO FROM CONTORNO WHERE MALID=:MALID AND "
                                                "(CONTIPOCONTORNO IS NULL OR CONTIPOCONTORNO<>'IU')"));
    contornos.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    contornos.Open();
    TADOQueryZv lista(&conn, QStringLiteral("SELECT NONUMERO, CFRTIPOFRONTEIRA FROM CONDICOESFRONTEIRA WHERE "
                                            "MDHID=:MDHID AND CONID=:CONID AND CFRTIPOFRONTEIRA<>'AG' ORDER BY "
                                            "CFRPOSICAO"));
    TADOQueryZv cinco(&conn, QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO='5' WHERE MDHID=:MDHID AND "
                                            "NONUMERO=:N1 AND CFRTIPONO='0'"));
    TADOQueryZv seis(&conn, QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO='6', CFRANGNORMALX=:ANGULO WHERE "
                                           "MDHID=:MDHID AND NONUMERO IN (:N1, :N2, :N3) AND CFRTIPONO='0'"));
    int alteradas = 0;
    for (contornos.First(); !contornos.Eof(); contornos.Next()) {
        lista.Close();
        lista.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
        lista.SetParam(QStringLiteral("CONID"), contornos.Fields(0).AsInteger(), ftInteger);
        lista.Open();
        std::vector<TEntradaTerra> L;
        for (lista.First(); !lista.Eof(); lista.Next()) {
            const int no = lista.Fields(0).AsInteger();
            if (no < 1 || static_cast<size_t>(no) > xc.size())
                continue;
            L.push_back({no, xc[static_cast<size_t>(no - 1)], yc[static_cast<size_t>(no - 1)],
                         lista.Fields(1).AsString() == QLatin1String("TA")});
        }
        const bool externo = contornos.Fields(1).AsString() == QLatin1String("EX");
        for (const TMarcaNoMorto& marca : PercorreContorno(L, externo, malha, limiarGraus, marcaAfluxo)) {
            TADOQueryZv& q = marca.tipo == '5' ? cinco : seis;
            q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
            for (size_t k = 0; k < marca.nos.size(); ++k)
                q.SetParam(QStringLiteral("N%1").arg(k + 1), marca.nos[k], ftInteger);
            if (marca.tipo == '6')
                q.SetParam(QStringLiteral("ANGULO"), marca.angulo, ftFloat);
            if (q.ExecSQL() > 0)
                ++alteradas;
        }
    }
    sp.release();
    return alteradas;
}
