/*
 * Writes sediment transport vectors to a text file, one line per point with its position and the
 * modulus and direction of each vector. The writer checks its arrays, gets up to two point sets
 * for the requested position and walks the mesh once for each. The walk hands every point over as
 * node indices with weights, so one callback serves nodes and interior points alike. Outside the
 * plain node set, points are produced element by element, so one on a shared edge comes out once
 * for each element. The largest and smallest moduli are gathered during writing and returned.
 */
#include "VetoresSed.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "ElementGeometry.h"
#include "TextoRealPonto.h"

#include <QSaveFile>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kGrausPorRadiano = 180.0 / 3.14159265358979323846;

// Kinds 1 and 2 are triangles with 3 and 6 nodes; kinds 3, 4 and 5 are quadrilaterals with 8, 9
// and 4. Any other kind gives 0, which makes the caller skip the element.
int nosDoTipo(int tipo)
{
    static constexpr int nos[] = {0, 3, 6, 8, 9, 4};
    return tipo >= 1 && tipo <= 5 ? nos[tipo] : 0;
}

// The points of one element of kind `tipo` with nodes `nos` (0-based).
class TElementoVetores {
public:
    // The node array and the callback are held by reference and must outlive this object.
    TElementoVetores(int tipo, const std::array<int, 9>& nos, const TPontoVetorSed& ponto)
        : tipo_(tipo), n_(nosDoTipo(tipo)), nos_(nos), ponto_(ponto)
    {
    }
    // Lays a square grid over local coordinates from -1 to 1: grid points for the lower codes,
    // cell centres from cpEntreNos on.
    void quadrilatero(int conjunto)
    {
        if (conjunto == cpCentro) {
            // A 9-node element has its centre node; a 4- or 8-node one has
            // none, so its centre comes from the shape functions at (0, 0).
            if (tipo_ == 4)
                no(nos_[8]);
            else
                local(0, 0);
            return;
        }
        const int grupo = conjunto % 3; // 0: codes 3; 1: codes 1 and 4; 2: codes 2 and 5
        static constexpr double passos4[] = {2.0, 1.0, 0.666666666666};
        static constexpr double passos89[] = {1.0, 0.5, 0.333333333333};
        // The 4-node step is twice the other, as that element has no mid-side nodes. For kind 5
        // and group 1, s = 1 and t = 2: grid points fall at -1, 0 and 1, and cell centres at -0.5
        // and 0.5.
        const double s = tipo_ == 5 ? passos4[grupo] : passos89[grupo];
        // Adding 0.5 rounds to the nearest integer, since the truncated decimals in the tables do
        // not divide 2 exactly.
        const int t = static_cast<int>(2 / s + 0.5);
        const bool centros = conjunto >= cpEntreNos;
        const int r = centros ? t : t + 1;
        const double d = centros ? 0.5 : 1.0;
        for (int a = 1; a <= r; ++a)
            for (int b = 1; b <= r; ++b)
                local((a - d) * s - 1, (b - d) * s - 1);
    }
    void triangulo(int conjunto)
    {
        if (conjunto == cpCentro) {
            local(1.0 / 3, 1.0 / 3);
            return;
        }
        // A 6-node triangle has mid-side nodes, so its sides are already cut in two.
        const int m = tipo_ == 1 ? 1 : 2;
        double s = 1.0 / m;
        if (conjunto == cpUmIntermedio || conjunto == cpEntreUm)
            s = 0.5 / m;
        else if (conjunto == cpDoisIntermedios || conjunto == cpEntreDois)
            s = 1.0 / (3 * m);
        const int t = static_cast<int>(1 / s + 0.5);
        if (conjunto <= cpDoisIntermedios) {
            passe(t + 1, 0, s);
            return;
        }
        // Centroids of the small triangles: those pointing like the element,
        // then the inverted ones.
        const double u = s / 3;
        // For a 3-node element with s = 0.5, t is 2: the first pass gives 3 centroids and the
        // second gives the inverted one at (1/3, 1/3). With t = 1 the second pass is empty.
        passe(t, u, s);
        passe(t - 1, 2 * u, s);
    }

private:
    // Each row is one point shorter than the last, which keeps the points inside the triangle; 3
    // rows give 3 + 2 + 1 = 6 points.
    void passe(int linhas, double u, double s)
    {
        for (int a = 1; a <= linhas; ++a)
            for (int b = 1; b <= linhas - a + 1; ++b)
                local((a - 1) * s + u, (b - 1) * s + u);
    }
    void no(int i)
    {
        const double um = 1;
        // The callback receives addresses of locals, so it must use them before returning.
        ponto_(&i, &um, 1);
    }
    void local(double xi, double eta)
    {
        std::array<double, 9> w{};
        for (int k = 1; k <= n_; ++k)
            w[static_cast<std::size_t>(k - 1)] = FuncaoForma(k, xi, eta, tipo_);
        ponto_(nos_.data(), w.data(), n_);
    }
    int tipo_, n_;
    const std::array<int, 9>& nos_;
    const TPontoVetorSed& ponto_;
};

// Appends "%g" with a point.
void numero(std::string& s, double v)
{
    char buf[kTamanhoTextoReal];
    s.append(buf, static_cast<std::size_t>(TextoRealPonto(v, buf)));
}

} // namespace

// The node set visits each mesh node once and needs no connectivity; the other sets go through the
// elements.
void PontosVetoresSed(int conjunto, const TMalhaVetoresSed& m, const TPontoVetorSed& ponto)
{
    const int N = static_cast<int>(m.x.size());
    if (conjunto == cpNos) {
        for (int i = 0; i < N; ++i) {
            const double um = 1;
            ponto(&i, &um, 1);
        }
        return;
    }
    if (m.numElementos < 0 || m.nod.size() < std::size_t(kColunasConectividade - 2) * std::size_t(m.numElementos))
        throw std::invalid_argument("PontosVetoresSed: connectivity shorter than its elements");
    const std::span<const int> nod(m.nod.data(), m.nod.size());
    std::array<int, 9> nos{};
    for (int e = 0; e < m.numElementos; ++e) {
        const int tipo = TipoElemento(e + 1, m.numElementos, nod);
        const int n = nosDoTipo(tipo);
        if (n == 0)
            continue;
        for (int k = 1; k <= n; ++k) {
            // Connectivity is stored column by column: with 100 elements, the second node of the
            // element at e = 4 is at index 104. Numbers start at 1 and are checked before use,
            // because the callback indexes the coordinates with them.
            const int no = nod[std::size_t(k - 1) * std::size_t(m.numElementos) + std::size_t(e)];
            if (no < 1 || no > N)
                throw std::runtime_error(
                    traduz("O elemento %1 tem o nó %2, que não é da malha.").arg(e + 1).arg(no).toStdString());
            nos[static_cast<std::size_t>(k - 1)] = no - 1;
        }
        TElementoVetores el(tipo, nos, ponto);
        if (tipo <= 2)
            el.triangulo(conjunto);
        else
            el.quadrilatero(conjunto);
    }
}

// Classes A and B give "X,Y,Mod-A,Dir-A,Mod-B,Dir-B,Mod-Total,Dir-Total". By formula, a single
// space replaces the total columns, as it does on the data lines.
QString CabecalhoVetoresSed(const TEntradaVetoresSed& e)
{
    QString c = QStringLiteral("X,Y");
    for (const QString& k : e.classes)
        c += QStringLiteral(",Mod-%1,Dir-%1").arg(k);
    c += e.porFormula ? QStringLiteral(" ") : QStringLiteral(",Mod-Total,Dir-Total");
    return c;
}

TExtremosVetoresSed EscreveArquivoVetoresSed(const QString& arquivo, TPosicaoVetores posicao,
                                             const TEntradaVetoresSed& e)
{
    const std::size_t N = e.malha.x.size(), C = static_cast<std::size_t>(e.classes.size());
    // By formula the arrays hold one block of N values per formula, so formula 2 with 100 nodes
    // needs 300. Otherwise they hold C values per node.
    const std::size_t precisa = e.porFormula ? (static_cast<std::size_t>(e.formula) + 1) * N : N * C;
    if (e.qx.size() < precisa || e.qy.size() < precisa || e.malha.y.size() != N)
        throw std::invalid_argument("EscreveArquivoVetoresSed: result arrays shorter than the mesh");
    // QSaveFile replaces the target at commit(), so an exception before that leaves an existing
    // file as it was.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(Format(traduz("Não foi possível gravar o arquivo %s."), {arquivo}).toStdString());
    std::string s = CabecalhoVetoresSed(e).toStdString() + '\n';
    const auto descarrega = [&] {
        if (f.write(s.data(), qint64(s.size())) != qint64(s.size()))
            throw std::runtime_error(f.errorString().toStdString());
        s.clear();
    };
    TExtremosVetoresSed v;
    const auto vetor = [&](double qx, double qy, bool total) {
        const double modulo = std::sqrt(qx * qx + qy * qy);
        if (modulo > v.maximo)
            v.maximo = modulo;
        // The total counts towards the maximum but not the minimum.
        if (!total && modulo < v.minimo)
            v.minimo = modulo;
        s += ',';
        numero(s, modulo);
        s += ',';
        // The direction is in degrees from the x axis, counter-clockwise, between -180 and 180;
        // (0, 1) gives 90.
        numero(s, std::atan2(qy, qx) * kGrausPorRadiano);
    };
    const std::size_t base = e.porFormula ? static_cast<std::size_t>(e.formula) * N : 0;
    const TPontoVetorSed ponto = [&](const int* nos, const double* pesos, int n) {
        double x = 0, y = 0, tx = 0, ty = 0;
        for (int k = 0; k < n; ++k) {
            x += pesos[k] * e.malha.x[std::size_t(nos[k])];
            y += pesos[k] * e.malha.y[std::size_t(nos[k])];
        }
        numero(s, x);
        s += ',';
        numero(s, y);
        for (std::size_t c = 0; c < C; ++c) {
            double qx = 0, qy = 0;
            for (int k = 0; k < n; ++k) {
                // Node 4 with 3 classes and c = 1 reads index 13; by formula 2 with 100 nodes it
                // reads 204. Components are interpolated before the modulus is taken, so opposing
                // vectors cancel.
                const std::size_t i = e.porFormula ? base + std::size_t(nos[k]) : std::size_t(nos[k]) * C + c;
                qx += pesos[k] * e.qx[i];
                qy += pesos[k] * e.qy[i];
            }
            tx += qx, ty += qy;
            vetor(qx, qy, false);
        }
        if (e.porFormula)
            s += ' ';
        else
            vetor(tx, ty, true);
        s += '\n';
        // Flushing beyond 1 MiB bounds the memory used on large meshes; the rest goes out after
        // the loop.
        if (s.size() > (std::size_t(1) << 20))
            descarrega();
    };
    // A negative code means no set, so a position may use one set or two.
    int primeiro = -1, segundo = -1;
    ConjuntosDaPosicao(posicao, primeiro, segundo);
    for (int conjunto : {primeiro, segundo})
        if (conjunto >= 0)
            PontosVetoresSed(conjunto, e.malha, ponto);
    descarrega();
    if (!f.commit())
        throw std::runtime_error(Format(traduz("Não foi possível gravar o arquivo %s."), {arquivo}).toStdString());
    return v;
}
