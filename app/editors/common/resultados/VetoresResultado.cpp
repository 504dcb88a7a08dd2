/*
 * Turns the mesh results into the comma-separated vector table. GeraArquivoVetores writes the
 * header, asks ConjuntosDaPosicao for up to two point sets and passes them one after the other to
 * EscreveVetoresPosicao, which runs a TEscritor over the nodes or over the elements. Node rows and
 * interpolated rows both end in TEscritor::linha, which derives speed and direction, widens the
 * shared extremes and appends to the shared text buffer. That buffer goes to the file in large
 * blocks, and the target file is replaced only by the commit that follows the last block.
 */
#include "VetoresResultado.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "ConstrutorForm.h"
#include "Coordinates.h"
#include "DelphiFormat.h"
#include "ElementGeometry.h"
#include "ResultadosCalculo.h"
#include "TextoRealPonto.h"

namespace {

// The limit is tested after a whole row is appended, so a block exceeds it by at most one row and
// never splits a row.
constexpr size_t kTamanhoBloco = size_t(1) << 20;
constexpr double kGrausPorRadiano = 180.0 / 3.14159265358979323846;

// Node count by element type: 1 and 2 are triangles, 3 to 5 quadrilaterals. The order is not by
// size: type 4 has 9 nodes and type 5 has 4. Unknown types give 0, which elementos() takes as
// "skip".
int nosDoTipo(int tipo)
{
    static constexpr int nos[] = {0, 3, 6, 8, 9, 4};
    return tipo >= 1 && tipo <= 5 ? nos[tipo] : 0;
}

// The values of one point, at a node or interpolated in an element.
struct TPonto {
    // doNo fills these fields by position, so their order must match its list. The zero defaults
    // matter as well, because reticulado starts its sums from them.
    double x = 0, y = 0, rugosidade = 0, u = 0, v = 0, elevacao = 0, profundidade = 0, rugosidadeCorrigida = 0, UBM = 0,
           DPO = 0;
};

// The rows of one point set.
class TEscritor {
public:
    TEscritor(const TEntradaVetores& e, TSaidaVetores& s, TExtremosVelocidade& v) : e_(e), s_(s), v_(v) {}
    void nos();
    void elementos(int conjunto);

private:
    TPonto doNo(int i) const;
    void linha(TPonto p, bool deNo);
    void numero(double x, bool virgula);
    // elemento counts from 0 and k from 1, and the node number returned counts from 1. With 100
    // elements, node 2 of element 0 is at index 100.
    int noDe(int elemento, int k) const { return e_.nod[size_t(k - 1) * size_t(e_.numElementos) + size_t(elemento)]; }
    // EscreveVetoresElemento: the lattice rows of the current element.
    void reticulado(int i0, int i1, int j0, int j1, int encolhe, double passo, double c, double deslocamento);
    void triangulo(int conjunto);
    void quadrilatero(int conjunto, std::vector<int>& marcas);

    // References, not copies: the input, the buffer and the extremes must outlive the writer.
    const TEntradaVetores& e_;
    TSaidaVetores& s_;
    TExtremosVelocidade& v_;
    int elemento_ = 0, tipo_ = 0, numNos_ = 0;
    // Node numbers (from 1) of the current element. Entries from numNos_ on are left over from
    // earlier elements and must not be read.
    std::array<int, 9> nosElemento_{};
};

TPonto TEscritor::doNo(int i) const
{
    return {e_.x[i],   e_.y[i],        e_.rugosidade[i],   e_.U[i],
            e_.V[i],   e_.elevacao[i], e_.profundidade[i], e_.rugosidadeCorrigida[i],
            e_.UBM[i], e_.DPO[i]};
}

void TEscritor::numero(double x, bool virgula)
{
    char buf[kTamanhoTextoReal];
    const int n = TextoRealPonto(x, buf);
    s_.linhas.append(buf, size_t(n));
    if (virgula)
        s_.linhas.push_back(',');
}

void TEscritor::linha(TPonto p, bool deNo)
{
    // Only values taken straight from a node have tiny components cleared. p is a copy, so the
    // node arrays stay untouched.
    if (deNo) {
        if (std::fabs(p.u) < 1e-20)
            p.u = 0;
        if (std::fabs(p.v) < 1e-20)
            p.v = 0;
    }
    // Total water depth. A dry point takes its roughness as depth instead, and that value then
    // enters both the discharge and the bottom stress.
    double H = p.profundidade + p.elevacao;
    if (H <= 0)
        H = p.rugosidade;
    double qx = p.u, qy = p.v;
    // With numVert = 2 the divisor is 1, so u = 0.5 and H = 4 give qx = 2. numVert must be at
    // least 2 here, or the divisor becomes zero.
    if (e_.vazao) {
        qx = p.u * H / (e_.numVert - 1);
        qy = p.v * H / (e_.numVert - 1);
    }
    // Length of what is written, so with vazao set the extremes are those of the discharge.
    const double modulo = std::sqrt(qx * qx + qy * qy);
    if (modulo > v_.maximo)
        v_.maximo = modulo;
    if (modulo < v_.minimo)
        v_.minimo = modulo;
    // Degrees counterclockwise from the x axis, from -180 to 180: qx = 0, qy = 1 gives 90. A
    // vector too short to have a meaningful direction gets 0.
    const double direcao = modulo > 1e-8 ? kGrausPorRadiano * std::atan2(qy, qx) : 0.0;
    // Converted only now, since the interpolation works on metric coordinates.
    if (e_.geografica)
        MetricoParaGeo(e_.origem, p.x, p.y);
    numero(p.x, true);
    numero(p.y, true);
    numero(modulo, true);
    numero(direcao, true);
    // These two columns must be present exactly when CabecalhoVetores names them. The stress is
    // computed from the velocity p.u, p.v, even when the table shows discharge.
    if (!e_.tresD) {
        numero(p.elevacao + e_.RN, true);
        numero(CalculaTensaoFundo(e_.ondas, e_.rhoG, p.u, p.v, H, p.rugosidadeCorrigida, p.DPO, p.UBM), true);
    }
    numero(qx, true);
    numero(qy, false);
    s_.linhas.append("\r\n", 2);
    if (s_.grava && s_.linhas.size() >= kTamanhoBloco)
        s_.descarrega();
}

void TEscritor::nos()
{
    const int total = int(e_.U.size());
    for (int i = 0; i < total; ++i)
        linha(doNo(i), true);
}

// Walks a lattice in the element's local coordinates, each being (index - c) * passo +
// deslocamento, and writes one interpolated row per point. encolhe shortens every following line
// of points: 1 fills a triangle (3 + 2 + 1 points for 3 per side), 0 a full square.
void TEscritor::reticulado(int i0, int i1, int j0, int j1, int encolhe, double passo, double c, double deslocamento)
{
    int ultimo = j1;
    for (int i = i0; i <= i1; ++i) {
        const double xi = (i - c) * passo + deslocamento;
        for (int j = j0; j <= ultimo; ++j) {
            const double eta = (j - c) * passo + deslocamento;
            TPonto p;
            for (int k = 1; k <= numNos_; ++k) {
                const double N = FuncaoForma(k, xi, eta, tipo_);
                const int no = nosElemento_[size_t(k - 1)] - 1;
                p.x += N * e_.x[no];
                p.y += N * e_.y[no];
                p.rugosidade += N * e_.rugosidade[no];
                p.u += N * e_.U[no];
                p.v += N * e_.V[no];
                p.elevacao += N * e_.elevacao[no];
                p.profundidade += N * e_.profundidade[no];
                p.rugosidadeCorrigida += N * e_.rugosidadeCorrigida[no];
                p.UBM += N * e_.UBM[no];
                p.DPO += N * e_.DPO[no];
            }
            linha(p, false);
        }
        ultimo -= encolhe;
    }
}

void TEscritor::triangulo(int conjunto)
{
    // One point at (1/3, 1/3), the triangle's centroid.
    if (conjunto == cpCentro) {
        reticulado(1, 1, 1, 1, 1, 0.333333333333, 0, 0);
        return;
    }
    // For triangles the type number is also the number of node intervals per side: 1 with 3 nodes,
    // 2 with 6. One intermediate point in a 6-node element gives s = 0.25, N = 5 and 15 points.
    const int o = tipo_;
    double s = 1.0 / o;
    if (conjunto == cpDoisIntermedios || conjunto == cpEntreDois)
        s = 1.0 / (3 * o);
    else if (conjunto == cpUmIntermedio || conjunto == cpEntreUm)
        s = 0.5 / o;
    // The added 0.5 rounds to nearest; truncation alone could lose a point when 1 / s falls just
    // below a whole number.
    const int N = int(1 / s + 0.5) + 1;
    if (conjunto <= cpDoisIntermedios) {
        reticulado(1, N, 1, N, 1, s, 1, 0);
        return;
    }
    // Centroids of the lattice's small triangles: first those pointing like
    // the element, then the inverted ones.
    const double deslocamento = o * s * (1.0 / (3 * o));
    // deslocamento works out to s / 3. For a 6-node element with cpEntreNos, s = 0.5 and N = 3:
    // three upright centroids starting at (1/6, 1/6), then one inverted at (1/3, 1/3). With N = 2
    // the second call has an empty range and writes nothing.
    reticulado(1, N - 1, 1, N - 1, 1, s, 1, deslocamento);
    reticulado(1, N - 2, 1, N - 2, 1, s, 1, 2 * deslocamento);
}

void TEscritor::quadrilatero(int conjunto, std::vector<int>& marcas)
{
    if (conjunto == cpCentro) {
        // The centre node of a 9-node element; the others have none, so
        // their centre comes from the shape functions.
        if (tipo_ == 4)
            linha(doNo(nosElemento_[8] - 1), true);
        else
            reticulado(1, 1, 1, 1, 0, 0, 0, 0);
        return;
    }
    // Steps over local coordinates from -1 to 1. Neighbouring nodes are 2 apart in a 4-node
    // element and 1 apart in those with mid-side nodes.
    static constexpr double passos4[] = {2.0, 1.0, 0.666666666666};
    static constexpr double passos89[] = {1.0, 0.5, 0.333333333333};
    // Sets 3, 4, 5 share the spacing of 0, 1, 2: cpEntreDois (5) gives 2.
    const int grupo = conjunto % 3;
    const double s = tipo_ == 5 ? passos4[grupo] : passos89[grupo];
    // Rounded because the steps are truncated decimals: 2 / 0.666666666666 gives 3, so N = 4.
    const int N = int(2 / s + 0.5) + 1;
    int i0 = 1, j0 = 1, i1 = N, j1 = N;
    double c = 1;
    // Half an index off the lattice gives the cell centres: with s = 1 they lie at -0.5 and 0.5.
    // They are inside the element, so no side is shared and no marks are needed.
    if (conjunto >= cpEntreNos) {
        i1 = j1 = N - 1;
        c = 0.5;
    } else if (tipo_ != 5) {
        // A side whose mid-side node an earlier element wrote is not written
        // again (one low and one high side at most per element).
        auto marcado = [&](int k) { return marcas[size_t(nosElemento_[size_t(k - 1)] - 1)] != 0; };
        // Nodes 5, 8, 7 and 6 stand for the sides eta = -1, xi = -1, eta = 1 and xi = 1; leaving
        // out a side drops its whole line of points, corners included.
        if (marcado(5))
            j0 = 2;
        else if (marcado(8))
            i0 = 2;
        if (marcado(7))
            j1 = N - 1;
        else if (marcado(6))
            i1 = N - 1;
        // Marked only after the tests above, or the element would find its own sides already
        // written.
        for (int k = 5; k <= 8; ++k)
            marcas[size_t(nosElemento_[size_t(k - 1)] - 1)] = 1;
    }
    // The shift of -1 moves the lattice's origin to the corner (-1, -1).
    reticulado(i0, i1, j0, j1, 0, s, c, -1);
}

void TEscritor::elementos(int conjunto)
{
    // Fresh marks for each point set, so one set's sides do not suppress another's.
    std::vector<int> marcas(e_.U.size(), 0);
    for (elemento_ = 0; elemento_ < e_.numElementos; ++elemento_) {
        tipo_ = TipoElemento(elemento_ + 1, e_.numElementos, e_.nod);
        numNos_ = nosDoTipo(tipo_);
        if (numNos_ == 0)
            continue;
        // Every node is checked before the element is written, because the interpolation indexes
        // the arrays without a test. Rows of earlier elements may already have gone out when this
        // raises.
        for (int k = 1; k <= numNos_; ++k) {
            const int no = noDe(elemento_, k);
            if (no < 1 || size_t(no) > e_.U.size())
                throw std::runtime_error(
                    traduz("O elemento %1 tem o nó %2, que não é da malha.").arg(elemento_ + 1).arg(no).toStdString());
            nosElemento_[size_t(k - 1)] = no;
        }
        if (tipo_ <= 2)
            triangulo(conjunto);
        else
            quadrilatero(conjunto, marcas);
    }
}

} // namespace

// If grava raises, the rows stay in linhas, since they are cleared only after it returns.
void TSaidaVetores::descarrega()
{
    if (grava && !linhas.empty()) {
        grava(linhas);
        linhas.clear();
    }
}

// The column order must follow the order in which TEscritor::linha writes its values.
QString CabecalhoVetores(bool vazao, bool tresD)
{
    using namespace textos_vetores;
    const QString virgula = QStringLiteral(",");
    if (tresD)
        return vazao ? QStringLiteral("X,Y,Mod-Q,Dir-Q,Q-X,Q-Y")
                     : QStringLiteral("X,Y,Mod-Vel,Dir-Vel,") + traduz(kVelX) + virgula + traduz(kVelY);
    const QString comum = traduz(kElevacao) + virgula + traduz(kTensaoFundo) + virgula;
    return vazao ? QStringLiteral("X,Y,Mod-Q,Dir-Q,") + comum + QStringLiteral("Q-X,Q-Y")
                 : QStringLiteral("X,Y,Mod-Vel,Dir-Vel,") + comum + traduz(kVelX) + virgula + traduz(kVelY);
}

// For combined positions the in-between points come first: Bb gives cpEntreUm, then
// cpUmIntermedio. Centro uses only the second slot.
void ConjuntosDaPosicao(TPosicaoVetores posicao, int& primeiro, int& segundo)
{
    using P = TPosicaoVetores;
    primeiro = posicao == P::a || posicao == P::Aa   ? cpEntreNos
               : posicao == P::b || posicao == P::Bb ? cpEntreUm
               : posicao == P::c || posicao == P::Cc ? cpEntreDois
                                                     : -1;
    segundo = posicao == P::A || posicao == P::Aa   ? cpNos
              : posicao == P::B || posicao == P::Bb ? cpUmIntermedio
              : posicao == P::C || posicao == P::Cc ? cpDoisIntermedios
              : posicao == P::Centro                ? cpCentro
                                                    : -1;
}

void EscreveVetoresPosicao(int conjunto, const TEntradaVetores& e, TSaidaVetores& saida, TExtremosVelocidade& v)
{
    const size_t n = e.U.size();
    // Node numbers are later checked against U alone, so equal lengths are what make them valid
    // for the other arrays. The list copies views, not data.
    for (const auto& a : {e.V, e.elevacao, e.profundidade, e.x, e.y, e.rugosidade, e.rugosidadeCorrigida, e.UBM, e.DPO})
        if (a.size() != n)
            throw std::invalid_argument("EscreveVetoresPosicao: node arrays of different lengths");
    if (e.numElementos < 0 || e.nod.size() < size_t(kColunasConectividade - 2) * size_t(e.numElementos))
        throw std::invalid_argument("EscreveVetoresPosicao: connectivity shorter than its elements");
    TEscritor w(e, saida, v);
    if (conjunto == cpNos)
        w.nos();
    else
        w.elementos(conjunto);
}

TExtremosVelocidade GeraArquivoVetores(const QString& arquivo, TPosicaoVetores posicao, const TEntradaVetores& e)
{
    // QSaveFile writes to a temporary file; an exception before commit() discards it and leaves an
    // existing file as it was.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(Format(traduz("Não foi possível gravar o arquivo %s."), {arquivo}).toStdString());
    TSaidaVetores saida;
    saida.grava = [&f](std::string_view bloco) {
        if (f.write(bloco.data(), qint64(bloco.size())) != qint64(bloco.size()))
            throw std::runtime_error(f.errorString().toStdString());
    };
    // Room for a full block plus the row that passes the limit, to avoid regrowing the buffer.
    saida.linhas.reserve(kTamanhoBloco + 4096);
    saida.linhas.append(CabecalhoVetores(e.vazao, e.tresD).toStdString()).append("\r\n");
    TExtremosVelocidade v;
    int primeiro = -1, segundo = -1;
    ConjuntosDaPosicao(posicao, primeiro, segundo);
    // Both sets share v, so the returned range covers the whole table; with no rows it keeps its
    // inverted starting values.
    for (int conjunto : {primeiro, segundo})
        if (conjunto >= 0)
            EscreveVetoresPosicao(conjunto, e, saida, v);
    // The last partial block must be written before the commit.
    saida.descarrega();
    if (!f.commit())
        throw std::runtime_error(Format(traduz("Não foi possível gravar o arquivo %s."), {arquivo}).toStdString());
    return v;
}
