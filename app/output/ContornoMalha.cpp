/*
 * Turns a finite element mesh into text files for the map program: outlines, inner lines, element
 * numbers at the centres and a table of node properties. EscreveBLNMalhaEm loads each element into
 * an Elemento, checks its nodes, finds its centre, shrinks it towards that centre and passes it to
 * EscritorMalha. The text gathers in memory in TextoSaida objects and reaches the disk only when
 * grava is called after the loop. A bad element therefore throws before any file is replaced. Node
 * and element numbers count from 1, while the spans count from 0.
 */
#include "ContornoMalha.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "ArquivosRascunho.h"
#include "DelphiFormat.h"
#include "ElementGeometry.h"
#include "ShellState.h"

namespace {

// A text file written through a large buffer, CR LF line ends.
class TextoSaida {
public:
    // The spare 256 bytes leave room for the line that crosses the block limit, because the size
    // is checked only at line ends.
    explicit TextoSaida(std::string nome) : nome_(std::move(nome)) { buf_.reserve(kBloco + 256); }
    void linha() { buf_ += "\r\n", despeja(); }
    std::string& buf() { return buf_; }
    // The whole text to the file, replacing any file of that name.
    void grava()
    {
        // Binary mode keeps the CR LF pairs exactly as built, and the unique_ptr closes the file
        // when a write throws too.
        std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(nome_.c_str(), "wb"), &std::fclose);
        if (!f)
            throw std::runtime_error(fmt::format("Não foi possível gravar o arquivo {}.", nome_));
        for (const auto& b : blocos_)
            escreve(f.get(), b);
        escreve(f.get(), buf_);
        // Buffered data may fail to reach the disk only here, and the result of the fclose in the
        // deleter is not seen, so the flush is what reports it.
        if (std::fflush(f.get()) != 0)
            throw std::runtime_error(fmt::format("Não foi possível gravar o arquivo {}.", nome_));
    }

private:
    static constexpr size_t kBloco = 1 << 20;
    void despeja()
    {
        if (buf_.size() >= kBloco) {
            // Swapping hands the full block over without copying it and leaves `buf_` empty; the
            // blocks stay in writing order for grava.
            blocos_.emplace_back().swap(buf_);
            buf_.reserve(kBloco + 256);
        }
    }
    void escreve(FILE* f, const std::string& s)
    {
        if (!s.empty() && std::fwrite(s.data(), 1, s.size(), f) != s.size())
            throw std::runtime_error(fmt::format("Não foi possível gravar o arquivo {}.", nome_));
    }
    std::string nome_;
    std::string buf_;
    std::vector<std::string> blocos_;
};

// The general number format with the decimal point: up to 15 significant
// digits, no trailing zeros, exponent form outside 1e-5 <= |x| < 1e15.
void numero(std::string& s, double v)
{
    // The "g" format turns to exponents below 1e-4, so 0.00005 would come out as 5e-05. Such
    // values, and those from 1e15 up, go through FloatToStr instead.
    const double a = std::fabs(v);
    if (v == 0 || (a >= 1e-4 && a < 1e15))
        fmt::format_to(std::back_inserter(s), "{:.15g}", v);
    else
        s += FloatToStr(v, FormatoPrograma()).toStdString();
}

// Number of nodes of each element kind (index = kind).
constexpr std::array<int, 6> kNosPorTipo{0, 3, 6, 8, 9, 4};

// One element as the writers use it: node numbers and reduced coordinates
// by connectivity column (1-based, index 0 unused).
struct Elemento {
    int tipo = 0;
    std::array<int, 10> no{};
    std::array<double, 10> x{}, y{};
};

// Holds the two line files and the record of sides already drawn, so one object must serve the
// whole mesh. The files are public because the caller saves them after the last element.
class EscritorMalha {
public:
    EscritorMalha(const std::string& pasta, size_t numNos)
        : contorno_((std::filesystem::path(pasta) / kArquivoContornoMalha.toStdString()).string()),
          internas_((std::filesystem::path(pasta) / kArquivoLinhasInternasMalha.toStdString()).string()),
          desenhado_(numNos, 0)
    {
    }
    TextoSaida contorno_, internas_;

    // A polyline of the element's vertices (connectivity columns) into a file.
    void polilinha(TextoSaida& out, const Elemento& e, std::initializer_list<int> colunas)
    {
        // Each polyline opens with its point count: columns {5, 8} give a line with 2 and 1, then
        // two lines of x and y.
        fmt::format_to(std::back_inserter(out.buf()), "{}\t1", colunas.size());
        out.linha();
        for (int c : colunas) {
            numero(out.buf(), e.x[size_t(c)]);
            out.buf() += '\t';
            numero(out.buf(), e.y[size_t(c)]);
            out.linha();
        }
    }

    // The sides of a quadratic quadrilateral not yet drawn by a neighbour.
    void lados(const Elemento& e)
    {
        static constexpr int kLados[4][3] = {{1, 5, 2}, {2, 6, 3}, {3, 7, 4}, {4, 8, 1}};
        // The middle entry is the side's midside node, which belongs to that side alone, so its
        // mark tells whether a neighbour drew the side. A corner could not tell, being shared by
        // several sides.
        for (const auto& l : kLados)
            if (desenhado_[size_t(e.no[size_t(l[1])] - 1)] == 0)
                polilinha(contorno_, e, {l[0], l[1], l[2]});
        // Marks are set after all four sides are tested, so the element does not affect its own
        // test. Corners are marked too but never tested.
        for (int c = 1; c <= kNosPorTipo[size_t(e.tipo)]; ++c)
            desenhado_[size_t(e.no[size_t(c)] - 1)] = 1;
    }

    // The cuts of a 9-node element into triangles: parallel to the diagonal
    // 2-4 (pattern P) or to the diagonal 1-3 (pattern Q). The cut is taken
    // along the diagonal of larger direction angle, the first element's
    // along 2-4.
    void triangulariza(const Elemento& e, int numero)
    {
        // For the square (0,0), (1,0), (1,1), (0,1), a13 is 45 degrees and a24 is 135, so the cut
        // follows 2-4. With the centre lines written by `escreve`, the three cuts make eight
        // triangles. Equal angles choose 1-3, except in element 1.
        const double a13 = std::atan2(e.y[3] - e.y[1], e.x[3] - e.x[1]);
        const double a24 = std::atan2(e.y[4] - e.y[2], e.x[4] - e.x[2]);
        if (numero == 1 || a24 > a13) {
            polilinha(internas_, e, {5, 8});
            polilinha(internas_, e, {7, 6});
            polilinha(internas_, e, {2, 9, 4});
        } else {
            polilinha(internas_, e, {5, 6});
            polilinha(internas_, e, {7, 8});
            polilinha(internas_, e, {1, 9, 3});
        }
    }

    void escreve(const Elemento& e, int numero, int linhasInternas)
    {
        // Any positive value draws the basic inner lines; the further cuts of 4-node and 9-node
        // elements need exactly liTriangularizaTodos.
        const bool internas = linhasInternas > 0, todas = linhasInternas == liTriangularizaTodos;
        switch (e.tipo) {
        case 1:
            polilinha(contorno_, e, {1, 2, 3, 1});
            break;
        case 5:
            polilinha(contorno_, e, {1, 2, 3, 4, 1});
            if (todas)
                polilinha(internas_, e, {1, 3}); // the diagonal, two triangles
            break;
        case 2:
            // Nodes 4 to 6 are the midside nodes, so the outline alternates corner and midside and
            // returns to node 1. The inner lines join the midsides and make four triangles.
            polilinha(contorno_, e, {1, 4, 2, 5, 3, 6, 1});
            if (internas)
                polilinha(internas_, e, {4, 5, 6, 4});
            break;
        case 3:
            lados(e);
            if (internas)
                polilinha(internas_, e, {5, 6, 7, 8, 5});
            break;
        default:
            lados(e);
            if (internas) {
                polilinha(internas_, e, {5, 9, 7});
                polilinha(internas_, e, {6, 9, 8});
            }
            if (todas)
                triangulariza(e, numero);
            break;
        }
    }

private:
    std::vector<int> desenhado_; // per node: a side through it was written
};

// One row per node, with x, y, depth less the level difference, roughness, the same depth with its
// sign reversed, and the node number. A depth of 5 with a difference of 2 gives 3 and -3. The
// other spans must be at least as long as `x`, since they are indexed without a check.
void escrevePropriedadesNos(const std::string& nome, std::span<const double> x, std::span<const double> y,
                            std::span<const double> h, std::span<const double> rh, double diferencaNivel)
{
    TextoSaida out(nome);
    for (size_t i = 0; i < x.size(); ++i) {
        fmt::format_to(std::back_inserter(out.buf()), "{:.10E}\t{:.10E}\t{:.6E}\t{:.6E}\t{:.6E}\t{}", x[i], y[i],
                       h[i] - diferencaNivel, rh[i], diferencaNivel - h[i], i + 1);
        out.linha();
    }
    out.grava();
}

// Guards the unchecked indexing into the coordinates and into the drawn-side marks, where a node
// number of 0 would read before the start.
void verificaNo(int no, size_t numNos, int elemento)
{
    if (no < 1 || size_t(no) > numNos)
        throw std::runtime_error(fmt::format("O elemento {} refere o nó {}, que não existe na malha.", elemento, no));
}

} // namespace

void CentroElemento(int tipo, int n1, int n2, int n3, int n4, std::span<const double> x, std::span<const double> y,
                    double& xc, double& yc)
{
    const auto X = [&](int n) { return x[size_t(n - 1)]; };
    const auto Y = [&](int n) { return y[size_t(n - 1)]; };
    // Triangles use their three corners only; `n4` is not read, so it may hold no valid node.
    if (tipo == 1 || tipo == 2) {
        xc = (X(n1) + X(n2) + X(n3)) / 3;
        yc = (Y(n1) + Y(n2) + Y(n3)) / 3;
        return;
    }
    // The mean of the four side midpoints, which equals the mean of the corners. Corner x values
    // 0, 4, 4, 0 give midpoints 2, 4, 2, 0 and a centre of 2.
    xc = ((X(n2) + (X(n1) - X(n2)) / 2) + (X(n3) + (X(n2) - X(n3)) / 2) + (X(n4) + (X(n3) - X(n4)) / 2) +
          (X(n1) + (X(n4) - X(n1)) / 2)) /
         4;
    yc = ((Y(n2) + (Y(n1) - Y(n2)) / 2) + (Y(n3) + (Y(n2) - Y(n3)) / 2) + (Y(n4) + (Y(n3) - Y(n4)) / 2) +
          (Y(n1) + (Y(n4) - Y(n1)) / 2)) /
         4;
}

void EscreveBLNMalhaEm(const std::string& pasta, int32_t numElementos, std::span<const int32_t> conectividade,
                       std::span<const double> x, std::span<const double> y, std::span<const double> profundidade,
                       std::span<const double> rugosidade, const std::string& arquivoNumElementos,
                       const std::string& arquivoPropNos, bool escrevePropNos, bool escreveNumElementos,
                       double fatorReducao, double diferencaNivel, int32_t linhasInternas)
{
    // The table needs nine columns for every element, whatever its kind. A negative count is taken
    // as zero here and skips the loop, leaving the line files empty.
    if (conectividade.size() < size_t(std::max(numElementos, 0)) * 9)
        throw std::runtime_error("A conectividade da malha está incompleta.");
    EscritorMalha escritor(pasta, x.size());
    TextoSaida numeros(arquivoNumElementos);
    const double f = fatorReducao;
    Elemento e;
    for (int el = 1; el <= numElementos; ++el) {
        e.tipo = TipoElemento(el, numElementos, conectividade);
        const int nn = kNosPorTipo[size_t(e.tipo)];
        // Connectivity is stored column by column: with 100 elements, column 3 of element 2 is at
        // index 2 * 100 + 1 = 201.
        for (int c = 1; c <= 9; ++c)
            e.no[size_t(c)] = conectividade[size_t(c - 1) * size_t(numElementos) + size_t(el - 1)];
        // Only the columns this kind uses are checked, so the rest may hold anything. It must come
        // before CentroElemento, which indexes by these numbers.
        for (int c = 1; c <= nn; ++c)
            verificaNo(e.no[size_t(c)], x.size(), el);
        double xc, yc;
        CentroElemento(e.tipo, e.no[1], e.no[2], e.no[3], e.no[4], x, y, xc, yc);
        if (escreveNumElementos) {
            numero(numeros.buf(), xc);
            numeros.buf() += ',';
            numero(numeros.buf(), yc);
            fmt::format_to(std::back_inserter(numeros.buf()), ",{}", el);
            numeros.linha();
        }
        for (int c = 1; c <= nn; ++c) {
            const double xn = x[size_t(e.no[size_t(c)] - 1)], yn = y[size_t(e.no[size_t(c)] - 1)];
            // Shrinks the element about its centre: a factor of 0.8 takes a node at 10 with the
            // centre at 5 to 8 + 1 = 9. The centre was found from the unreduced nodes.
            e.x[size_t(c)] = f == 1 ? xn : xn * f + (1 - f) * xc;
            e.y[size_t(c)] = f == 1 ? yn : yn * f + (1 - f) * yc;
        }
        escritor.escreve(e, el, linhasInternas);
    }
    // Uses the mesh's own coordinates, so the node labels stay at the true nodes when the elements
    // are drawn reduced.
    if (escrevePropNos)
        escrevePropriedadesNos(arquivoPropNos, x, y, profundidade, rugosidade, diferencaNivel);
    // The files are saved one after another, so a failure here leaves those already saved in their
    // new form.
    escritor.contorno_.grava();
    escritor.internas_.grava();
    if (escreveNumElementos)
        numeros.grava();
}

// Only the outline and inner-line files go to the scratch folder; the two file names passed in are
// used as given.
void EscreveBLNMalha(int32_t numElementos, std::span<const int32_t> conectividade, std::span<const double> x,
                     std::span<const double> y, std::span<const double> profundidade,
                     std::span<const double> rugosidade, const std::string& arquivoNumElementos,
                     const std::string& arquivoPropNos, bool escrevePropNos, bool escreveNumElementos,
                     double fatorReducao, double diferencaNivel, int32_t linhasInternas)
{
    EscreveBLNMalhaEm(DiretorioRascunho().toStdString(), numElementos, conectividade, x, y, profundidade, rugosidade,
                      arquivoNumElementos, arquivoPropNos, escrevePropNos, escreveNumElementos, fatorReducao,
                      diferencaNivel, linhasInternas);
}
