#include "RedeMalha1D.h"

#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

namespace {

using corvane::SqliteStatement;

// Runs one statement of SQLite's dialect with ?1.. bound in order.
void executa(const QString& sql, const QVariantList& valores)
{
    SqliteStatement st(ProjectConnection().handle(), sql);
    for (int i = 0; i < valores.size(); ++i)
        st.bind(i + 1, valores[i]);
    while (st.step()) {
    }
}

double distancia(const TRede1D::Secao& a, const TRede1D::Secao& b)
{
    return std::hypot(b.xc - a.xc, b.yc - a.yc);
}

} // namespace

// The rules run in memory over the network read once (a statement per rule
// with a count per connection scans the connections table for each row);
// the types that changed are written in one transaction.
void ClassificaSecoes1D(int m1did)
{
    const TRede1D rede = TRede1D::Le(m1did);
    const int n = static_cast<int>(rede.secoes.size());
    std::vector<int> tipo(n);
    for (int i = 0; i < n; ++i)
        tipo[i] = rede.secoes[i].tipo; // -1: null, which stays null
    for (int i = 0; i < n; ++i)
        if (tipo[i] >= 0 && tipo[i] != SecaoFronteiraAberta && tipo[i] != SecaoFronteiraMontante)
            tipo[i] = SecaoNaoDefinida;
    for (int i = 0; i < n; ++i)
        if (tipo[i] == SecaoNaoDefinida && rede.entradas[i].empty())
            tipo[i] = SecaoFronteiraAberta;
    for (int i = 0; i < n; ++i)
        if (tipo[i] == SecaoNaoDefinida && rede.saidas[i].empty())
            tipo[i] = SecaoFronteiraMontante;
    // The connections of the junctions, in ascending order of Para and then
    // De ids; a later write wins where a section is both.
    std::vector<std::pair<int, int>> bifurcacoes, confluencias; // (para, de) indices
    for (int de = 0; de < n; ++de)
        for (int para : rede.saidas[de]) {
            if (rede.saidas[de].size() > 1)
                bifurcacoes.emplace_back(para, de);
            if (rede.entradas[para].size() > 1)
                confluencias.emplace_back(para, de);
        }
    const auto porIds = [&rede](const std::pair<int, int>& a, const std::pair<int, int>& b) {
        return std::pair(rede.secoes[a.first].id, rede.secoes[a.second].id) <
               std::pair(rede.secoes[b.first].id, rede.secoes[b.second].id);
    };
    std::sort(bifurcacoes.begin(), bifurcacoes.end(), porIds);
    std::sort(confluencias.begin(), confluencias.end(), porIds);
    for (const auto& [para, de] : bifurcacoes) {
        tipo[para] = SecaoSecundariaSaida;
        tipo[de] = SecaoJusanteConfluencia;
    }
    for (const auto& [para, de] : confluencias) {
        if (tipo[de] == SecaoNaoDefinida)
            tipo[de] = SecaoSecundariaEntrada;
        tipo[para] = SecaoMontanteConfluencia;
    }
    for (int& t : tipo)
        if (t == SecaoNaoDefinida)
            t = SecaoInterior;

    corvane::Savepoint sp(ProjectConnection(), QStringLiteral("classifica1d"));
    SqliteStatement u(ProjectConnection().handle(), QStringLiteral("UPDATE SECAO1D SET SE1TIPO=?1 WHERE SE1ID=?2"));
    for (int i = 0; i < n; ++i) {
        if (tipo[i] == rede.secoes[i].tipo)
            continue;
        u.reset();
        u.bind(1, tipo[i]);
        u.bind(2, rede.secoes[i].id);
        while (u.step()) {
        }
    }
    sp.release();
}

// ---------------------------------------------------------------- the network in memory

int TRede1D::adiciona(int id, int tipo, double xEsq, double yEsq, double xDir, double yDir)
{
    Secao s;
    s.id = id;
    s.tipo = tipo;
    s.temMargens = true;
    s.xEsq = xEsq;
    s.xc = (xEsq + xDir) / 2;
    s.yc = (yEsq + yDir) / 2;
    const int i = static_cast<int>(secoes.size());
    secoes.push_back(s);
    saidas.emplace_back();
    entradas.emplace_back();
    indice.emplace(id, i);
    return i;
}

void TRede1D::conecta(int de, int para)
{
    saidas[de].push_back(para);
    entradas[para].push_back(de);
}

TRede1D TRede1D::Le(int m1did)
{
    TRede1D r;
    sqlite3* db = ProjectConnection().handle();
    SqliteStatement s(db, QStringLiteral("SELECT SE1ID, SE1TIPO, SE1MARGEMESQX, SE1MARGEMESQY, SE1MARGEMDIRX, "
                                         "SE1MARGEMDIRY FROM SECAO1D WHERE M1DID=?1 ORDER BY SE1ID"));
    s.bind(1, m1did);
    while (s.step()) {
        Secao x;
        x.id = s.value(0).toInt();
        x.tipo = s.value(1).isNull() ? -1 : s.value(1).toInt();
        x.temMargens = true;
        double m[4] = {};
        for (int k = 0; k < 4; ++k) {
            const QVariant v = s.value(2 + k);
            x.temMargens = x.temMargens && !v.isNull();
            m[k] = v.toDouble();
        }
        x.xEsq = m[0];
        x.xc = (m[0] + m[2]) / 2;
        x.yc = (m[1] + m[3]) / 2;
        const int i = static_cast<int>(r.secoes.size());
        r.secoes.push_back(x);
        r.indice.emplace(x.id, i);
    }
    r.saidas.assign(r.secoes.size(), {});
    r.entradas.assign(r.secoes.size(), {});
    SqliteStatement c(db, QStringLiteral("SELECT DESE1ID, PARASE1ID FROM CONECSECAO1D WHERE M1DID=?1 "
                                         "ORDER BY DESE1ID, PARASE1ID"));
    c.bind(1, m1did);
    while (c.step()) {
        const auto de = r.indice.find(c.value(0).toInt());
        const auto para = r.indice.find(c.value(1).toInt());
        if (de != r.indice.end() && para != r.indice.end())
            r.conecta(de->second, para->second);
    }
    return r;
}

// ---------------------------------------------------------------- the distance walk

namespace {

// One call of the walk: from section `s` forward, or backward excluding `excluida`.
struct Chamada {
    int s;
    bool frente;
    int excluida; // -1: none
    double D;
    bool iniciada = false;
    std::size_t proxima = 0;
};

std::uint64_t chave(const Chamada& c)
{
    return (std::uint64_t(std::uint32_t(c.s)) << 33) | (std::uint64_t(std::uint32_t(c.excluida + 1)) << 1) |
           (c.frente ? 1u : 0u);
}

} // namespace

void PercorreRede1D(TRede1D& rede, int s, double D)
{
    // A call already made walks the same sections again (whatever its
    // distance, since only the first value stays), so it is made once; a
    // call still on the stack met again is a cycle, ended there.
    std::unordered_set<std::uint64_t> feitas;
    std::vector<Chamada> pilha{{s, true, -1, D}};
    while (!pilha.empty()) {
        Chamada& c = pilha.back();
        if (!c.iniciada) {
            if (!feitas.insert(chave(c)).second) {
                pilha.pop_back();
                continue;
            }
            c.iniciada = true;
        }
        const std::vector<int>& lista = c.frente ? rede.saidas[c.s] : rede.entradas[c.s];
        // Backward walks pass over the excluded section.
        while (c.proxima < lista.size() && !c.frente && lista[c.proxima] == c.excluida)
            ++c.proxima;
        if (c.proxima >= lista.size()) {
            pilha.pop_back();
            continue;
        }
        const int atual = c.s, excluida = c.excluida;
        const bool frente = c.frente;
        const double Datual = c.D;
        const int p = lista[c.proxima++];
        TRede1D::Secao& alvo = rede.secoes[p];
        if (!alvo.temMargens)
            continue;
        const double d = distancia(rede.secoes[atual], alvo);
        const double Dp = frente ? Datual + d : Datual - d;
        if (!alvo.distancia)
            alvo.distancia = Dp;
        // The later call goes first on the stack, so the walk on p's own
        // side ends before the walk into the branches joining p begins.
        // (`c` is not used past this point: the pushes may move the stack.)
        if (alvo.tipo == SecaoMontanteConfluencia)
            pilha.push_back({p, false, atual, Dp});
        pilha.push_back({p, frente, frente ? -1 : excluida, Dp});
    }
}

void CalculaDistancias1D(int m1did)
{
    TRede1D rede = TRede1D::Le(m1did);
    // The start: of the sections of type 1 or 6 that no connection leads
    // to, the first by type and then by left-bank X.
    int inicio = -1;
    for (int i = 0; i < static_cast<int>(rede.secoes.size()); ++i) {
        const TRede1D::Secao& s = rede.secoes[i];
        if ((s.tipo != SecaoFronteiraAberta && s.tipo != SecaoFronteiraMontante) || !rede.entradas[i].empty())
            continue;
        if (inicio < 0 || s.tipo < rede.secoes[inicio].tipo ||
            (s.tipo == rede.secoes[inicio].tipo && s.xEsq < rede.secoes[inicio].xEsq))
            inicio = i;
    }
    if (inicio >= 0 && rede.secoes[inicio].temMargens) {
        rede.secoes[inicio].distancia = 0.0;
        PercorreRede1D(rede, inicio, 0.0);
    }
    corvane::Savepoint sp(ProjectConnection(), QStringLiteral("distancias1d"));
    executa(QStringLiteral("UPDATE SECAO1D SET SE1DISTANCIA=NULL WHERE M1DID=?1"), {m1did});
    SqliteStatement u(ProjectConnection().handle(),
                      QStringLiteral("UPDATE SECAO1D SET SE1DISTANCIA=?1 WHERE SE1ID=?2"));
    for (const TRede1D::Secao& s : rede.secoes) {
        if (!s.distancia)
            continue;
        u.reset();
        u.bind(1, *s.distancia);
        u.bind(2, s.id);
        while (u.step()) {
        }
    }
    sp.release();
}

// ---------------------------------------------------------------- cycles

std::optional<int> SecaoEmCiclo1D(const TRede1D& rede)
{
    const int n = static_cast<int>(rede.secoes.size());
    // 0 not reached, 1 on the current path, 2 done.
    std::vector<char> cor(n, 0);
    std::vector<int> ordem;
    for (int i = 0; i < n; ++i)
        if (rede.entradas[i].empty())
            ordem.push_back(i);
    for (int i = 0; i < n; ++i)
        ordem.push_back(i);
    for (int inicio : ordem) {
        if (cor[inicio])
            continue;
        std::vector<std::pair<int, std::size_t>> pilha{{inicio, 0}};
        cor[inicio] = 1;
        while (!pilha.empty()) {
            auto& [s, proxima] = pilha.back();
            if (proxima >= rede.saidas[s].size()) {
                cor[s] = 2;
                pilha.pop_back();
                continue;
            }
            const int p = rede.saidas[s][proxima++];
            if (cor[p] == 1)
                return rede.secoes[p].id;
            if (cor[p] == 0) {
                cor[p] = 1;
                pilha.push_back({p, 0});
            }
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- reversal

void InverteRede1D(int m1did)
{
    TADOConnectionZV& conn = ProjectConnection();
    corvane::Savepoint sp(conn, QStringLiteral("inverte1d"));
    executa(QStringLiteral("UPDATE SECAO1D SET SE1TIPO=0 WHERE M1DID=?1"), {m1did});
    struct Conexao {
        QVariant de, para, setid;
    };
    std::vector<Conexao> conexoes;
    {
        SqliteStatement q(conn.handle(),
                          QStringLiteral("SELECT DESE1ID, PARASE1ID, SETID FROM CONECSECAO1D WHERE M1DID=?1"));
        q.bind(1, m1did);
        while (q.step())
            conexoes.push_back({q.value(0), q.value(1), q.value(2)});
    }
    executa(QStringLiteral("DELETE FROM CONECSECAO1D WHERE M1DID=?1"), {m1did});
    SqliteStatement ins(
        conn.handle(),
        QStringLiteral("INSERT INTO CONECSECAO1D (DESE1ID, PARASE1ID, M1DID, SETID) VALUES (?1,?2,?3,?4)"));
    for (const Conexao& c : conexoes) {
        ins.reset();
        ins.bind(1, c.para);
        ins.bind(2, c.de);
        ins.bind(3, m1did);
        ins.bind(4, c.setid);
        while (ins.step()) {
        }
    }
    ClassificaSecoes1D(m1did);
    CalculaDistancias1D(m1did);
    sp.release();
}
