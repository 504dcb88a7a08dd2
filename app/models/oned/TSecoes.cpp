#include "TSecoes.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

double orZero(const TField& f)
{
    return f.IsNull() ? 0.0 : f.AsFloat();
}

// One row of the mesh's sections.
struct LinhaSecao {
    int32_t id = 0, tipo = 0;
    double distancia = 0, dirX = 0, dirY = 0, esqX = 0, esqY = 0;
    QString nome;
};

// One directed connection De -> Para.
struct Ligacao {
    int32_t de = 0, para = 0;
};

// The mesh's rows and the connections in the order the placing walks them:
// the sections by key, the links by target and then source, so that the
// first link into a confluence comes from its smaller source key and the
// links out of a bifurcation come by target key.
class Rede {
public:
    explicit Rede(int m1did)
    {
        leSecoes(m1did);
        leLigacoes(m1did);
    }

    std::vector<LinhaSecao> secoes;
    std::vector<Ligacao> ligacoes;

    // Index of the section row of a key, or -1.
    int linha(int32_t id) const
    {
        const auto it = linhaDe.find(id);
        return it == linhaDe.end() ? -1 : it->second;
    }
    // The links leaving a section (by target key) and entering it (by source key).
    const std::vector<int>& saidas(int32_t id) const { return lista(saem, id); }
    const std::vector<int>& entradas(int32_t id) const { return lista(entram, id); }

private:
    static const std::vector<int>& lista(const std::unordered_map<int32_t, std::vector<int>>& m, int32_t id)
    {
        static const std::vector<int> vazia;
        const auto it = m.find(id);
        return it == m.end() ? vazia : it->second;
    }

    void leSecoes(int m1did)
    {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT SE1ID,SE1TIPO,SE1DISTANCIA,SE1MARGEMDIRX,SE1MARGEMDIRY,SE1MARGEMESQX,"
                                     "SE1MARGEMESQY,SE1NOME FROM SECAO1D WHERE M1DID=:M1DID ORDER BY SE1ID"));
        q.SetParam(QStringLiteral("M1DID"), m1did, ftInteger);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            LinhaSecao s;
            s.id = q.Fields(0).AsInteger();
            s.tipo = q.Fields(1).IsNull() ? 0 : q.Fields(1).AsInteger();
            s.distancia = orZero(q.Fields(2));
            s.dirX = orZero(q.Fields(3));
            s.dirY = orZero(q.Fields(4));
            s.esqX = orZero(q.Fields(5));
            s.esqY = orZero(q.Fields(6));
            s.nome = q.Fields(7).AsString();
            linhaDe.emplace(s.id, static_cast<int>(secoes.size()));
            secoes.push_back(s);
        }
    }

    void leLigacoes(int m1did)
    {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT DESE1ID,PARASE1ID FROM CONECSECAO1D C LEFT JOIN SECAO1D S ON "
                                     "(S.SE1ID=C.DESE1ID) WHERE S.M1DID=:M1DID ORDER BY PARASE1ID,DESE1ID"));
        q.SetParam(QStringLiteral("M1DID"), m1did, ftInteger);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const Ligacao l{q.Fields(0).AsInteger(), q.Fields(1).AsInteger()};
            saem[l.de].push_back(static_cast<int>(ligacoes.size()));
            entram[l.para].push_back(static_cast<int>(ligacoes.size()));
            ligacoes.push_back(l);
        }
    }

    std::unordered_map<int32_t, int> linhaDe;
    std::unordered_map<int32_t, std::vector<int>> saem, entram;
};

// Lays the sections out chain after chain. Every failure of the network's
// shape (a walk that leaves the mesh, places a section twice or runs past N
// sections) stops the layout and reports false; nothing is written outside
// the arrays.
class Colocacao {
public:
    Colocacao(TSecoes& s, const Rede& r) : sec(s), rede(r), perfil(&ProjectConnection())
    {
        perfil.setSQLText(
            QStringLiteral("SELECT PS1DISTANCIA,PS1PROFUNDIDADE,PS1RUGOSIDADE FROM PERFILSECAO1D WHERE SE1ID=:SE1ID "
                           "ORDER BY PS1DISTANCIA"));
        posicaoDaLinha.assign(rede.secoes.size(), -1);
    }

    bool colocaCadeias(const std::vector<int>& inicios, const std::vector<int32_t>& juncoes)
    {
        for (int linha : inicios)
            if (!colocaCadeia(linha, juncoes))
                return false;
        return k == N();
    }

    // 0-based position of a section key among the placed sections, or -1.
    int posicao(int32_t id) const
    {
        const int l = rede.linha(id);
        return l < 0 ? -1 : posicaoDaLinha[l];
    }

private:
    int N() const { return sec.NumSecoes(); }

    bool coloca(int linha, int32_t a, int32_t b, int32_t c)
    {
        if (linha < 0 || k >= N() || posicaoDaLinha[linha] >= 0)
            return false;
        const LinhaSecao& r = rede.secoes[linha];
        posicaoDaLinha[linha] = k;
        sec.fid[k] = TSecID{r.id, k};
        sec.fX[k] = r.distancia;
        sec.fXDireita[k] = r.dirX;
        sec.fYDireita[k] = r.dirY;
        sec.fXEsquerda[k] = r.esqX;
        sec.fYEsquerda[k] = r.esqY;
        sec.fNome[k] = r.nome;
        sec.fJ1[k] = a;
        sec.fJ2[k] = b;
        sec.fJ3[k] = c;
        sec.fTipo[k] = r.tipo;
        lePerfil(r.id);
        ++k;
        return true;
    }
    bool comoAnterior(int linha) { return coloca(linha, sec.fJ1[k - 1], sec.fJ2[k - 1], sec.fJ3[k - 1]); }

    void lePerfil(int32_t id)
    {
        perfil.Close();
        perfil.SetParam(QStringLiteral("SE1ID"), id, ftInteger);
        perfil.Open();
        if (perfil.IsEmpty() && sec.fcodErro == TSecoes::SemErro)
            sec.fcodErro = TSecoes::SecaoSemPerfil;
        sec.fPerfilInic[k] = p + 1;
        int n = 0;
        for (; !perfil.Eof(); perfil.Next(), ++n, ++p) {
            sec.fDistancia.push_back(orZero(perfil.Fields(0)));
            sec.fProfundidade.push_back(-orZero(perfil.Fields(1)));
            sec.fRugosidade.push_back(orZero(perfil.Fields(2)));
        }
        sec.fPerfil[k] = n;
    }

    // The first link leaving a section, or -1.
    int primeiraSaida(int32_t id) const
    {
        const auto& s = rede.saidas(id);
        return s.empty() ? -1 : s.front();
    }

    // A chain: its start and second section share the stencil of the first
    // three; each later section stands at the middle of its own, up to the
    // section that ends the chain (a junction or a section without outgoing
    // link), which shares the stencil of the one before it.
    bool colocaCadeia(int linhaInicio, const std::vector<int32_t>& juncoes)
    {
        const int32_t inicio = rede.secoes[linhaInicio].id;
        int atual = primeiraSaida(inicio);
        if (!coloca(linhaInicio, k + 1, k + 2, k + 3))
            return false;
        const int32_t segunda = rede.ligacoes[atual].para;
        atual = primeiraSaida(segunda);
        if (atual < 0 || !comoAnterior(rede.linha(segunda)))
            return false;
        for (;;) {
            const int32_t t = rede.ligacoes[atual].para;
            const int seguinte = primeiraSaida(t);
            const bool fim = seguinte < 0 || std::find(juncoes.begin(), juncoes.end(), t) != juncoes.end();
            if (fim)
                return comoAnterior(rede.linha(t));
            if (!coloca(rede.linha(t), sec.fJ2[k - 1], sec.fJ3[k - 1], k + 2))
                return false;
            atual = seguinte;
        }
    }

    TSecoes& sec;
    const Rede& rede;
    TADOQueryZv perfil;
    std::vector<int> posicaoDaLinha;
    int k = 0; // sections placed
    int p = 0; // points placed
};

// Confluence j (kind 5): its two inflowing sections, the one of smaller key
// first, and the three carry each other's positions.
bool ligaConfluencia(TSecoes& s, const Rede& rede, const Colocacao& c, int j)
{
    if (j < 0)
        return false;
    const auto& ent = rede.entradas(s.fid[j].id);
    if (ent.size() < 2)
        return false;
    const int k = c.posicao(rede.ligacoes[ent[0]].de), l = c.posicao(rede.ligacoes[ent[1]].de);
    if (k < 0 || l < 0)
        return false;
    s.fCon1[j] = k + 1;
    s.fCon2[k] = j + 1;
    s.fCon2[j] = l + 1;
    s.fCon1[k] = l + 1;
    s.fCon1[l] = k + 1;
    s.fCon2[l] = j + 1;
    s.fX[l] = s.fX[k] = s.fX[j];
    return true;
}

// Bifurcation j (kind 3): its two outflowing sections, by target key.
bool ligaBifurcacao(TSecoes& s, const Rede& rede, const Colocacao& c, int32_t id)
{
    const int j = c.posicao(id);
    const auto& sai = rede.saidas(id);
    if (j < 0 || sai.size() < 2)
        return false;
    const int k = c.posicao(rede.ligacoes[sai[0]].para), l = c.posicao(rede.ligacoes[sai[1]].para);
    if (k < 0 || l < 0)
        return false;
    s.fCon1[j] = k + 1;
    s.fCon1[k] = j + 1;
    s.fCon2[j] = l + 1;
    s.fCon2[k] = l + 1;
    s.fCon1[l] = j + 1;
    s.fCon2[l] = k + 1;
    s.fX[l] = s.fX[k] = s.fX[j];
    return true;
}

// A broken layout may hold references past the last section (the stencil
// of a short last chain): they become "none".
bool referenciasValidas(TSecoes& s)
{
    const int32_t n = s.NumSecoes();
    bool ok = true;
    for (auto* v : {&s.fJ1, &s.fJ2, &s.fJ3, &s.fCon1, &s.fCon2})
        for (int32_t& r : *v)
            if (r < 0 || r > n) {
                r = 0;
                ok = false;
            }
    for (int32_t r : s.fJ2)
        ok = ok && r != 0;
    return ok;
}

} // namespace

void TSecoes::Carrega(int m1did)
{
    const Rede rede(m1did);
    const auto n = rede.secoes.size();
    fid.assign(n, TSecID{});
    for (auto* v : {&fTipo, &fPerfil, &fPerfilInic, &fCon1, &fCon2, &fJ1, &fJ2, &fJ3})
        v->assign(n, 0);
    for (auto* v : {&fXDireita, &fYDireita, &fXEsquerda, &fYEsquerda, &fX})
        v->assign(n, 0.0);
    fNome.assign(n, QString());
    fDistancia.clear();
    fProfundidade.clear();
    fRugosidade.clear();
    fcodErro = SemErro;

    // Chain starts: any section with an outgoing link that is neither interior
    // nor a junction end; the junction ends close the chains that reach them.
    std::vector<int> inicios;
    std::vector<int32_t> bifurcacoes, juncoes;
    for (std::size_t i = 0; i < n; ++i) {
        const LinhaSecao& s = rede.secoes[i];
        if (s.tipo == 3 || s.tipo == 4) {
            juncoes.push_back(s.id);
            if (s.tipo == 3)
                bifurcacoes.push_back(s.id);
        } else if (s.tipo != 2 && !rede.saidas(s.id).empty()) {
            inicios.push_back(static_cast<int>(i));
        }
    }

    Colocacao c(*this, rede);
    bool ok = c.colocaCadeias(inicios, juncoes);
    for (int linha : inicios)
        if (ok && rede.secoes[linha].tipo == 5)
            ok = ligaConfluencia(*this, rede, c, c.posicao(rede.secoes[linha].id));
    for (int32_t id : bifurcacoes)
        ok = ok && ligaBifurcacao(*this, rede, c, id);
    ok = referenciasValidas(*this) && ok;
    if (!ok)
        fcodErro = RedeInvalida;
}

double TSecoes::GetDx(int sec) const
{
    const int32_t a = fJ1[sec], c = fJ3[sec];
    if (a < 1 || c < 1)
        return 0.0;
    return std::fabs(fX[c - 1] - fX[a - 1]);
}

int TSecoes::BuscaPosicao(int32_t secaoID) const
{
    for (std::size_t i = 0; i < fid.size(); ++i)
        if (fid[i].id == secaoID)
            return static_cast<int>(i);
    return -1;
}

int TSecoes::BuscaPosicao(const QString& nomeSecao) const
{
    for (std::size_t i = 0; i < fNome.size(); ++i)
        if (fNome[i] == nomeSecao)
            return static_cast<int>(i);
    return -1;
}

int TSecoes::BuscaPosicao(double x) const
{
    for (std::size_t i = 0; i < fX.size(); ++i)
        if (fX[i] == x)
            return static_cast<int>(i);
    return -1;
}
