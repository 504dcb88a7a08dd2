#include "GmshReadBack.h"

#include "DatabaseError.h"
#include "TAppControl.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace meshview {

namespace {

[[noreturn]] void formatoIncorreto()
{
    throw corvane::ComponentError(FormatoArquivoIncorreto());
}

// The lines of the file, one at a time, split into fields at blanks, tabs
// and commas. A line ends at LF, CR LF or a CR alone.
class TLinhasMsh {
public:
    explicit TLinhasMsh(const QByteArray& texto) : texto_(texto.constData(), size_t(texto.size())) {}

    // The next line; false at the end of the file.
    bool proxima()
    {
        if (pos_ >= texto_.size())
            return false;
        const size_t fim = std::min(texto_.find_first_of("\r\n", pos_), texto_.size());
        linha_ = texto_.substr(pos_, fim - pos_);
        pos_ = fim + 1;
        if (fim < texto_.size() && texto_[fim] == '\r' && pos_ < texto_.size() && texto_[pos_] == '\n')
            ++pos_;
        ++numero_;
        campos_.clear();
        size_t i = 0;
        while (i < linha_.size()) {
            while (i < linha_.size() && separador(linha_[i]))
                ++i;
            const size_t j = i;
            while (i < linha_.size() && !separador(linha_[i]))
                ++i;
            if (i > j)
                campos_.push_back(linha_.substr(j, i - j));
        }
        return true;
    }
    // The next line, which must exist.
    void exige()
    {
        if (!proxima())
            formatoIncorreto();
    }
    // Skips to the line starting with `marca`; false when the file ends first.
    bool procura(std::string_view marca)
    {
        while (proxima())
            if (linha_.substr(0, marca.size()) == marca)
                return true;
        return false;
    }
    std::string_view linha() const { return linha_; }
    // The 1-based number of the line read last.
    int numero() const { return numero_; }
    // Bytes not read yet: a bound on what the rest of the file can hold.
    size_t restante() const { return texto_.size() - std::min(pos_, texto_.size()); }
    // Field k (1-based) as a number of type T.
    template <typename T>
    T campo(size_t k) const
    {
        if (k < 1 || k > campos_.size())
            formatoIncorreto();
        const std::string_view c = campos_[k - 1];
        T v{};
        const auto [fim, erro] = std::from_chars(c.data(), c.data() + c.size(), v);
        if (erro != std::errc() || fim != c.data() + c.size())
            formatoIncorreto();
        return v;
    }

private:
    static bool separador(char c) { return c == ' ' || c == '\t' || c == ','; }
    std::string_view texto_, linha_;
    size_t pos_ = 0;
    int numero_ = 0;
    std::vector<std::string_view> campos_;
};

void leFormato(TLinhasMsh& l)
{
    // "$MeshFormat" then "version file-type data-size"; only ASCII 4.x is read.
    l.exige();
    const double versao = l.campo<double>(1);
    if (versao < 4 || versao >= 5 || l.campo<int>(2) != 0)
        formatoIncorreto();
}

// A coordinate of the line just read, which must be a finite number: a NaN
// or an infinity would make every later sum and test of the mesh meaningless.
double coordenada(const TLinhasMsh& l, size_t k, const QString& arquivo)
{
    const double v = l.campo<double>(k);
    if (!std::isfinite(v))
        throw corvane::ComponentError(
            QCoreApplication::translate("Corvane",
                                        "O arquivo \"%1\" tem na linha %2 uma coordenada que não é um número finito.")
                .arg(arquivo)
                .arg(l.numero()));
    return v;
}

void leNos(TLinhasMsh& l, TMalhaGmsh& m, std::unordered_map<int64_t, int>& indice, const QString& arquivo)
{
    l.exige();
    const int64_t blocos = l.campo<int64_t>(1), total = l.campo<int64_t>(2);
    if (blocos < 0 || total < 0)
        formatoIncorreto();
    // A node takes a tag line and a coordinate line, at least four bytes:
    // the counts are bounded by what is left of the file, never trusted to
    // size an array on their own.
    const auto cabem = [&l] { return int64_t(l.restante() / 4); };
    const size_t previstos = size_t(std::min(total, cabem()));
    m.x.reserve(previstos);
    m.y.reserve(previstos);
    indice.reserve(previstos);
    std::vector<int64_t> tags;
    for (int64_t b = 0; b < blocos; ++b) {
        l.exige();
        const int64_t n = l.campo<int64_t>(4);
        if (n < 0 || n > total - int64_t(m.x.size()) || n > cabem())
            formatoIncorreto();
        tags.resize(size_t(n));
        for (int64_t k = 0; k < n; ++k) {
            l.exige();
            tags[size_t(k)] = l.campo<int64_t>(1);
        }
        for (int64_t k = 0; k < n; ++k) {
            l.exige();
            if (!indice.emplace(tags[size_t(k)], int(m.x.size())).second)
                formatoIncorreto(); // a tag defined twice
            m.x.push_back(coordenada(l, 1, arquivo));
            m.y.push_back(coordenada(l, 2, arquivo));
        }
    }
}

void leElementos(TLinhasMsh& l, TMalhaGmsh& m, const std::unordered_map<int64_t, int>& indice)
{
    l.exige();
    const int64_t blocos = l.campo<int64_t>(1);
    if (blocos < 0)
        formatoIncorreto();
    for (int64_t b = 0; b < blocos; ++b) {
        l.exige();
        const int tipo = l.campo<int>(3);
        const int64_t n = l.campo<int64_t>(4);
        if (n < 0)
            formatoIncorreto();
        const int cantos = tipo == 2 ? 3 : tipo == 3 ? 4 : 0;
        for (int64_t k = 0; k < n; ++k) {
            l.exige();
            if (cantos == 0)
                continue;
            TMalhaGmsh::Elemento e;
            e.numvertices = cantos;
            for (int c = 0; c < cantos; ++c) {
                const auto it = indice.find(l.campo<int64_t>(size_t(c) + 2));
                if (it == indice.end())
                    formatoIncorreto();
                e.canto[size_t(c)] = it->second;
            }
            m.elementos.push_back(e);
        }
    }
}

} // namespace

TMalhaGmsh LeMalhaGmsh(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        formatoIncorreto();
    const QByteArray texto = f.readAll();
    TLinhasMsh l(texto);
    TMalhaGmsh m;
    // The format line is checked when the file has one; then nothing before
    // the node section matters.
    bool nosAchados = false;
    while (l.proxima()) {
        if (l.linha().substr(0, 11) == "$MeshFormat")
            leFormato(l);
        else if (l.linha().substr(0, 6) == "$Nodes") {
            nosAchados = true;
            break;
        }
    }
    if (!nosAchados)
        formatoIncorreto();
    std::unordered_map<int64_t, int> indice;
    leNos(l, m, indice, arquivo);
    if (!l.procura("$Elements"))
        formatoIncorreto();
    leElementos(l, m, indice);
    return m;
}

void CriaNoIntermediario(TNos& nos, int k, int elemento, double x, double y)
{
    TNo& no = nos[size_t(k)];
    no = TNo{};
    no.x = x;
    no.y = y;
    no.tipoNoElem = 5;
    no.indRegiao = 1;
    no.numero = k;
    no.elemento = {elemento};
}

namespace {

// Nodes kept from the file: index in the view's array, -1 for a dropped one.
std::vector<int> incorporaNos(TNos& nos, const TMalhaGmsh& malha)
{
    std::vector<char> usado(malha.x.size(), 0);
    for (const TMalhaGmsh::Elemento& e : malha.elementos)
        for (int c = 0; c < e.numvertices; ++c)
            usado[size_t(e.canto[size_t(c)])] = 1;
    std::vector<int> destino(malha.x.size(), -1);
    int l = static_cast<int>(nos.size());
    for (size_t i = 0; i < malha.x.size(); ++i)
        if (usado[i]) {
            destino[i] = l;
            TNo no;
            no.x = malha.x[i];
            no.y = malha.y[i];
            no.indRegiao = 1;
            no.numero = l++;
            nos.push_back(std::move(no));
        }
    return destino;
}

uint64_t chaveLado(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    return (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
}

// The new elements in the order of their bounding boxes (ascending xMin,
// then yMin), the order in which their mid-side nodes are numbered.
std::vector<int> ordemCaixas(const TNos& nos, const TElementos& elementos, int e0)
{
    struct Caixa {
        double xMin, yMin;
        int numero;
    };
    std::vector<Caixa> caixas;
    caixas.reserve(elementos.size() - size_t(e0));
    for (int i = e0; i < int(elementos.size()); ++i) {
        const TElemento& e = elementos[size_t(i)];
        Caixa c{nos[e.vertice[0]].x, nos[e.vertice[0]].y, i};
        for (int j = 1; j < e.numvertices; ++j) {
            c.xMin = std::min(c.xMin, nos[e.vertice[j]].x);
            c.yMin = std::min(c.yMin, nos[e.vertice[j]].y);
        }
        caixas.push_back(c);
    }
    std::stable_sort(caixas.begin(), caixas.end(), [](const Caixa& a, const Caixa& b) {
        return a.xMin != b.xMin ? a.xMin < b.xMin : a.yMin < b.yMin;
    });
    std::vector<int> ordem;
    ordem.reserve(caixas.size());
    for (const Caixa& c : caixas)
        ordem.push_back(c.numero);
    return ordem;
}

// One mid-side node per side: the first element to reach a side creates the
// node at its midpoint, the element across it takes the same node.
int criaNosLaterais(TNos& nos, TElementos& elementos, const std::vector<int>& ordem, int s)
{
    std::unordered_map<uint64_t, int> lados;
    lados.reserve(ordem.size() * 3);
    for (int i : ordem) {
        TElemento& e = elementos[size_t(i)];
        const int nv = e.numvertices;
        for (int p = 0; p < nv; ++p) {
            const int a = e.vertice[p], b = e.vertice[(p + 1) % nv];
            const auto [it, novo] = lados.emplace(chaveLado(a, b), s);
            if (novo) {
                CriaNoIntermediario(nos, s, i, (nos[a].x + nos[b].x) / 2, (nos[a].y + nos[b].y) / 2);
                ++s;
            } else {
                nos[it->second].elemento.push_back(i);
            }
            e.vertice[nv + p] = it->second;
        }
    }
    return s;
}

} // namespace

int IncorporaMalhaGmsh(TNos& nos, TElementos& elementos, const TMalhaGmsh& malha, const TOrientaNovoElemento& orienta)
{
    const std::vector<int> destino = incorporaNos(nos, malha);
    const int e0 = static_cast<int>(elementos.size());
    int q = 0;
    for (const TMalhaGmsh::Elemento& m : malha.elementos) {
        TElemento e;
        e.numvertices = m.numvertices;
        for (int c = 0; c < m.numvertices; ++c)
            e.vertice[c] = destino[size_t(m.canto[size_t(c)])];
        e.indRegiao = 1;
        e.fechado = true;
        elementos.push_back(e);
        q += m.numvertices == 4 ? 5 : 3;
    }
    const int nTot = static_cast<int>(nos.size());
    nos.resize(size_t(nTot) + size_t(q));
    int s = nTot;
    for (int i = e0; i < int(elementos.size()); ++i) {
        if (orienta)
            orienta(i + 1);
        TElemento& e = elementos[size_t(i)];
        for (int j = 0; j < e.numvertices; ++j)
            nos[e.vertice[j]].elemento.push_back(i);
        if (e.numvertices == 4) {
            double x = 0, y = 0;
            for (int j = 0; j < 4; ++j) {
                x += nos[e.vertice[j]].x;
                y += nos[e.vertice[j]].y;
            }
            CriaNoIntermediario(nos, s, i, x / 4, y / 4);
            e.vertice[8] = s++;
        }
    }
    if (AppControl)
        AppControl->AddLog(QStringLiteral("lista elem - no  = %1 ").arg(s));
    s = criaNosLaterais(nos, elementos, ordemCaixas(nos, elementos, e0), s);
    nos.resize(size_t(s));
    return static_cast<int>(elementos.size()) - e0;
}

} // namespace meshview
