/*
 * Turns the text lines of a mesh export into node and element lists, stopping at the first line
 * that does not fit. CamposLinha splits a line and Linha converts its fields on demand.
 * LeLinhasExp finds the layout from the counts and the first data line, then runs leNos before
 * leElementos, because elements are translated through the number-to-position map that the node
 * pass fills. The N layout gets a last pass that adds the nodes the file leaves out. Helpers
 * refuse by throwing Recusa, which LeLinhasExp turns into false and a message; the output lists
 * may then be partly filled.
 */
#include "ArgusReader.h"

#include "ImportTransaction.h"

#include "DelphiFormat.h"
#include "TextFileLines.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>
#include <span>
#include <unordered_map>

namespace importacao {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// A refusal of the file, with its message.
struct Recusa {
    QString mensagem;
};

[[noreturn]] void formato(int linha)
{
    throw Recusa{TextoFormatoIncorreto(linha)};
}

[[noreturn]] void noInvalido(int valor, int linha)
{
    throw Recusa{tr("Número de nó inválido %1. Verifique linha %2.").arg(valor).arg(linha)};
}

// One line split into fields, with line and field numbers counted from 1. The constructor refuses
// a line number outside the list, so leNos and leElementos need no range check of their own.
class Linha {
public:
    Linha(const QStringList& linhas, int numero) : numero_(numero)
    {
        if (numero < 1 || numero > linhas.size())
            formato(numero);
        campos_ = CamposLinha(linhas[numero - 1]);
    }
    int numero() const { return numero_; }
    // A field past the end reads as empty, so the numeric conversions fail on it instead of
    // indexing out of range.
    QString campo(int k) const { return k >= 1 && k <= campos_.size() ? campos_[k - 1] : QString(); }
    // For fields that may be missing: failure comes back as the result, with v at 0, and does not
    // refuse the file.
    bool inteiro(int k, int& v) const
    {
        bool ok = false;
        v = campo(k).toInt(&ok);
        return ok;
    }
    int inteiro(int k) const
    {
        int v;
        if (!inteiro(k, v))
            formato(numero_);
        return v;
    }
    double real(int k) const
    {
        double v;
        if (!TryStrToFloat(campo(k), v, FormatoPrograma()))
            formato(numero_);
        return v;
    }

private:
    int numero_;
    QStringList campos_;
};

// The created mid-side and centre nodes by their exact position, so that two
// elements sharing a side share its node.
class NosCriados {
public:
    explicit NosCriados(Tnos& nos) : nos_(nos) {}
    // Returns the 1-based position of the created node at (x, y), appending it on the first
    // request. The map knows created nodes but not those read from the file.
    int NoDoPonto(double x, double y)
    {
        const auto [it, fresh] = porPonto_.try_emplace(key(x, y), 0);
        if (fresh) {
            nos_.push_back(Tno{x, y, 0, 0});
            it->second = static_cast<int>(nos_.size());
        }
        return it->second;
    }

private:
    struct Key {
        uint64_t x, y;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& k) const { return std::hash<uint64_t>()(k.x * 0x9E3779B97F4A7C15ull ^ k.y); }
    };
    // Compares exact bits, without a tolerance. Two elements that run along a side as 1-2 and as
    // 2-1 still meet, because p.x + q.x gives the same double in either order.
    static Key key(double x, double y)
    {
        Key k;
        x += 0.0; // -0 and +0 are the same point
        y += 0.0;
        std::memcpy(&k.x, &x, 8);
        std::memcpy(&k.y, &y, 8);
        return k;
    }
    Tnos& nos_;
    std::unordered_map<Key, int, Hash> porPonto_;
};

void criaNosIntermediarios(Tnos& nos, Telem& elementos)
{
    NosCriados criados(nos);
    // Slots a and b count from 1 and must be filled already; nodes at (0, 0) and (2, 0) give one
    // at (1, 0). p and q refer into nos, which NoDoPonto may reallocate, so they must not be used
    // after that call.
    auto meio = [&](TIntArray& e, int a, int b) {
        const Tno& p = nos[e[a - 1] - 1];
        const Tno& q = nos[e[b - 1] - 1];
        return criados.NoDoPonto((p.x + q.x) / 2, (p.y + q.y) / 2);
    };
    // Each missing node at the middle of its side, in the order 5, 6, 8, 7, 9
    // of a quadrilateral (the centre between the mid-sides of 3-4 and 1-2)
    // and 4, 5, 6 of a triangle; a node the file gives stays.
    struct Rule {
        int slot, a, b;
    };
    // Slot 9 reads slots 7 and 5, so its rule has to come after theirs. The order also decides the
    // positions the new nodes get.
    static constexpr Rule kQuad[] = {{5, 1, 2}, {6, 2, 3}, {8, 1, 4}, {7, 3, 4}, {9, 7, 5}};
    static constexpr Rule kTri[] = {{4, 1, 2}, {5, 2, 3}, {6, 1, 3}};
    for (TIntArray& e : elementos) {
        const bool quad = e.size() == 9;
        for (const Rule& r : quad ? std::span<const Rule>(kQuad) : std::span<const Rule>(kTri))
            if (e[r.slot - 1] == 0)
                e[r.slot - 1] = meio(e, r.a, r.b);
    }
}

void leNos(const QStringList& linhas, int inicio, int nNos, int s, bool comProfundidade, Tnos& nos,
           std::unordered_map<int, int>& posicao)
{
    nos.assign(nNos, Tno{});
    posicao.reserve(nNos);
    for (int i = 0; i < nNos; ++i) {
        const Linha L(linhas, inicio + i);
        const int numero = L.inteiro(s + 1);
        Tno& n = nos[i];
        n.x = L.real(s + 2);
        n.y = L.real(s + 3);
        if (comProfundidade) {
            // An empty depth or roughness keeps the default of Tno, while a filled field that is
            // not a number refuses the file.
            if (!L.campo(4).isEmpty())
                n.profundidade = L.real(4);
            if (!L.campo(5).isEmpty())
                n.rugosidade = L.real(5);
        }
        // File numbers 10, 20, 30 map to 1, 2, 3. When a number is repeated the first line keeps
        // the mapping, though the later node still takes its place in the list.
        posicao.try_emplace(numero, i + 1);
    }
}

void leElementos(const QStringList& linhas, int inicio, int nElem, bool layoutN,
                 const std::unordered_map<int, int>& posicao, Telem& elementos)
{
    elementos.assign(nElem, TIntArray{});
    const int s = layoutN ? 1 : 0;
    for (int e = 0; e < nElem; ++e) {
        const Linha L(linhas, inicio + e);
        int nSlots = 0, v = 0;
        if (layoutN) {
            // Corners are fields 3 to 6 here, so a positive integer in field 6 means a fourth
            // corner and nine slots.
            nSlots = L.inteiro(6, v) && v > 0 ? 9 : 6;
        } else {
            // The last positive integer among fields 2 to 10 sets the slot count: for "7 1 2 3"
            // that is field 4, so 3 slots.
            for (int k = 10; k >= 2 && nSlots == 0; --k)
                if (L.inteiro(k, v) && v >= 1)
                    nSlots = k - 1;
            if (nSlots == 0)
                formato(L.numero());
        }
        TIntArray& el = elementos[e];
        el.assign(nSlots, 0);
        int preenchidos = 0;
        for (; preenchidos < nSlots; ++preenchidos) {
            // Ends at the first field that is not an integer. In the N layout the slots left at 0
            // mark the nodes criaNosIntermediarios has to add; in the other layout they are cut
            // off below.
            if (!L.inteiro(s + 2 + preenchidos, v))
                break;
            const auto it = posicao.find(v);
            if (v < 1 || it == posicao.end())
                noInvalido(v, L.numero());
            el[preenchidos] = it->second;
        }
        // Corners are what the created nodes stand on; a file without them
        // has no element there.
        const int cantos = layoutN ? (nSlots == 9 ? 4 : 3) : 3;
        if (preenchidos < cantos)
            formato(L.numero());
        if (!layoutN)
            el.resize(preenchidos);
    }
}

} // namespace

QStringList CamposLinha(const QString& linha)
{
    QStringList campos;
    enum { Between, Inside } state = Between;
    int counter = 1;
    bool quote = false;
    auto campo = [&]() -> QString& {
        // Fields appear when a character is written to them, so skipped ones are filled in as
        // empty and separators at the end of the line add none: "5,,7" gives 5, empty, 7.
        while (campos.size() < counter)
            campos.append(QString());
        return campos[counter - 1];
    };
    const int n = static_cast<int>(linha.size());
    for (int i = 0; i < n; ++i) {
        QChar c = linha[i];
        if (c == QLatin1Char('\'')) {
            // An apostrophe between fields opens a quote and one inside a field ends it; the mark
            // is dropped and the next character handled in its place.
            quote = state == Between;
            if (++i >= n)
                break;
            c = linha[i];
        }
        const bool sep = !quote && (c == QLatin1Char('\t') || c == QLatin1Char(' ') || c == QLatin1Char(','));
        if (state == Between) {
            if (sep) {
                // The separator that ended the field has already advanced the counter, so further
                // blanks must not.
                if (c != QLatin1Char(' '))
                    ++counter;
            } else {
                state = Inside;
                if (c != QLatin1Char('\t'))
                    campo() += c;
            }
        } else if (sep) {
            state = Between;
            ++counter;
        } else {
            campo() += c;
        }
    }
    return campos;
}

bool LeLinhasExp(const QStringList& linhas, int& nElem, int& nNos, Tnos& nos, Telem& elementos, bool& semProfundidade,
                 QString& mensagem)
{
    try {
        const Linha primeira(linhas, 1);
        nElem = primeira.inteiro(1);
        nNos = primeira.inteiro(2);
        if (nElem < 0 || nNos < 0)
            formato(1);
        int atual = 2;
        if (linhas.size() >= 2 && CamposLinha(linhas[1]).value(0).isEmpty())
            atual = 3;
        // Every announced line must be there before anything is sized by the counts.
        if (int64_t(atual) - 1 + nNos + nElem > linhas.size())
            formato(static_cast<int>(linhas.size()) + 1);
        const bool layoutN = nNos > 0 && Linha(linhas, atual).campo(1) == QLatin1String("N");
        semProfundidade = layoutN;
        const int inicioNos = layoutN ? atual : atual + nElem;
        const int inicioElementos = layoutN ? atual + nNos : atual;
        std::unordered_map<int, int> posicao;
        leNos(linhas, inicioNos, nNos, layoutN ? 1 : 0, !layoutN, nos, posicao);
        leElementos(linhas, inicioElementos, nElem, layoutN, posicao, elementos);
        if (layoutN)
            criaNosIntermediarios(nos, elementos);
        nNos = static_cast<int>(nos.size());
        return true;
    } catch (const Recusa& r) {
        mensagem = r.mensagem;
        return false;
    }
}

bool LeArquivoExp(const QString& arquivo, int& nElem, int& nNos, Tnos& nos, Telem& elementos, bool& semProfundidade,
                  QString& mensagem)
{
    QStringList linhas;
    if (!QFileInfo::exists(arquivo)) {
        mensagem = tr("O arquivo especificado não existe");
        return false;
    }
    if (!readUserTextLines(arquivo, linhas)) {
        mensagem = TextoFormatoIncorreto(1);
        return false;
    }
    return LeLinhasExp(linhas, nElem, nNos, nos, elementos, semProfundidade, mensagem);
}

} // namespace importacao
