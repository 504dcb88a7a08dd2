/*
 * Keeps a one-dimensional river network in memory, lets it be edited and writes it back. Sections
 * sit in a vector and their links hold positions in it, not database ids, so whatever removes a
 * section must renumber the links and the list of initial sections. Loading fills the vector and
 * the map from id to position; edits then raise tipoAlteracao to 1 for moved sections or 2 for a
 * changed network, and SalvaMalha picks the lighter or the full write from it. Stations are
 * matched against a mesh that is already loaded.
 */
#include "Mesh1D.h"

#include "MessageDlg.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "TdmKqz.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace meshview {

namespace {
// Angulo is kept in degrees while the trigonometric functions work in radians; these two convert
// between them.
constexpr double kGrau = 0.017453292519943295;
constexpr double kRadiano = 57.29577951308232;

QString nomeNovaSecao(int numero)
{
    // Pads to four digits: 7 gives S-0007, and 12345 stays whole as S-12345.
    QString n = QString::number(numero);
    if (n.size() < 4)
        n = QString(4 - n.size(), '0') + n;
    return QStringLiteral("S-") + n;
}

TADOQueryZv query(const QString& sql)
{
    // Each query runs on the project connection, the same one on which salvaRede opens its
    // transaction, so statements made here during that save belong to it.
    return TADOQueryZv(&ProjectConnection(), sql);
}
} // namespace

// ---------------------------------------------------------------- sections

void TSecao1D::PosicionaMargens(double xc, double yc)
{
    // Angulo and Largura must be set first. With angle 45, width 150 and centre (0, 0) the right
    // margin falls at about (53.03, 53.03) and the left one at the opposite point.
    const double c = std::cos(Angulo * kGrau), s = std::sin(Angulo * kGrau);
    XDireita = xc + Largura / 2 * c;
    YDireita = yc + Largura / 2 * s;
    XEsquerda = xc - Largura / 2 * c;
    YEsquerda = yc - Largura / 2 * s;
}

void TSecao1D::SetXC(double x)
{
    // Both margins move by the same distance, so width and angle are kept: a centre moved from 10
    // to 14 adds 4 to each.
    const double d = x - GetXC();
    XDireita += d;
    XEsquerda += d;
    tpModificacao = 1;
    // Raised only from 0, because lowering a pending 2 to 1 would make SalvaMalha skip the
    // rewriting of the network.
    if (FOwner && FOwner->tipoAlteracao == 0)
        FOwner->tipoAlteracao = 1;
}

void TSecao1D::SetYC(double y)
{
    const double d = y - GetYC();
    YDireita += d;
    YEsquerda += d;
    tpModificacao = 1;
    if (FOwner && FOwner->tipoAlteracao == 0)
        FOwner->tipoAlteracao = 1;
}

// ---------------------------------------------------------------- loading

TMesh1D::TMesh1D(int ind, int m1did) : id(m1did), indice(ind)
{
    carrega();
}

int TMesh1D::IndiceDoId(int se1id) const
{
    // The map is filled by carrega and rebuilt at the end of salvaRede, while the edits in between
    // leave it alone, so its positions hold after a load or a full save. An unknown id gives -1.
    const auto it = secaoId_.find(se1id);
    return it == secaoId_.end() ? -1 : it->second;
}

void TMesh1D::carrega()
{
    // The sections some connection leads to, read once: a count per section
    // scans the connections table each time (no index on PARASE1ID).
    std::set<int> comEntrada;
    {
        TADOQueryZv entradas = query(QStringLiteral("SELECT DISTINCT PARASE1ID FROM CONECSECAO1D WHERE M1DID=:M1DID"));
        entradas.SetParam(QStringLiteral("M1DID"), id);
        entradas.Open();
        for (entradas.First(); !entradas.Eof(); entradas.Next())
            comEntrada.insert(entradas.Fields(0).AsInteger());
    }
    // One query serves all sections; it is closed, given the next id and reopened inside the loop.
    TADOQueryZv perfis =
        query(QStringLiteral("SELECT PS1DISTANCIA,PS1PROFUNDIDADE,PS1RUGOSIDADE FROM PERFILSECAO1D "
                             "WHERE SE1ID = :SE1ID ORDER BY PS1DISTANCIA"));
    TADOQueryZv secoes = query(QStringLiteral(
        "SELECT SE1ID,SE1MARGEMDIRX,SE1MARGEMDIRY,SE1MARGEMESQX,SE1MARGEMESQY,SE1NOME,SE1TIPO,M.M1DTITULO "
        "FROM SECAO1D S LEFT JOIN MALHA1D M ON (S.M1DID=M.M1DID) WHERE S.M1DID=:M1DID ORDER BY SE1DISTANCIA"));
    secoes.SetParam(QStringLiteral("M1DID"), id);
    secoes.Open();
    // The limits start inverted at the largest double, so the first section replaces all four.
    fLimites = {1.7976931348623157e308, 1.7976931348623157e308, -1.7976931348623157e308, -1.7976931348623157e308};
    if (!secoes.IsEmpty())
        nome = secoes.FieldByName(QStringLiteral("M1DTITULO")).AsString();
    for (secoes.First(); !secoes.Eof(); secoes.Next()) {
        auto s = std::make_unique<TSecao1D>(this);
        s->XDireita = secoes.FieldByName(QStringLiteral("SE1MARGEMDIRX")).AsFloat();
        s->YDireita = secoes.FieldByName(QStringLiteral("SE1MARGEMDIRY")).AsFloat();
        s->XEsquerda = secoes.FieldByName(QStringLiteral("SE1MARGEMESQX")).AsFloat();
        s->YEsquerda = secoes.FieldByName(QStringLiteral("SE1MARGEMESQY")).AsFloat();
        // The reverse of PosicionaMargens: the vector from the centre to the right margin gives
        // angle and half width. With dx = 30 and dy = 40 the angle is about 53.13 degrees and the
        // width 2 * (0.6 * 30 + 0.8 * 40) = 100.
        const double dx = s->XDireita - s->GetXC(), dy = s->YDireita - s->GetYC();
        const double a = std::atan2(dy, dx);
        s->Largura = 2 * (std::cos(a) * dx + std::sin(a) * dy);
        s->Angulo = a * kRadiano;
        s->ID = secoes.FieldByName(QStringLiteral("SE1ID")).AsInteger();
        s->nome = secoes.FieldByName(QStringLiteral("SE1NOME")).AsString();
        s->tipo = secoes.FieldByName(QStringLiteral("SE1TIPO")).AsInteger();
        fLimites.maxx = std::max({s->XDireita, s->XEsquerda, fLimites.maxx});
        fLimites.minx = std::min({s->XDireita, s->XEsquerda, fLimites.minx});
        fLimites.maxy = std::max({s->YDireita, s->YEsquerda, fLimites.maxy});
        fLimites.miny = std::min({s->YDireita, s->YEsquerda, fLimites.miny});
        // Taken before the push_back below, so it is the position this section is about to get.
        const int j = static_cast<int>(secao.size());
        // A section that no connection leads to is where the river starts.
        if (!comEntrada.count(s->ID))
            fsecoesIniciais.push_back(j);
        secaoId_.emplace(s->ID, j);
        perfis.Close();
        perfis.SetParam(QStringLiteral("SE1ID"), s->ID);
        perfis.Open();
        for (perfis.First(); !perfis.Eof(); perfis.Next()) {
            TPerfil1D p{perfis.Fields(0).AsFloat(), perfis.Fields(1).AsFloat(), perfis.Fields(2).AsFloat()};
            s->perfil.push_back(p);
            maximaRug = std::max(maximaRug, p.Rugosidade);
            minimaRug = std::min(minimaRug, p.Rugosidade);
            maximoH = std::max(maximoH, p.h);
            minimoH = std::min(minimoH, p.h);
        }
        secao.push_back(std::move(s));
    }
    // Without sections the inverted start values would remain, so the limits are reset.
    if (secao.empty())
        fLimites = {};

    // Connection rows per upstream section, in the order of the query.
    TADOQueryZv conexoes =
        query(QStringLiteral("SELECT DESE1ID,PARASE1ID,SETID FROM CONECSECAO1D WHERE M1DID=:M1DID ORDER BY DESE1ID"));
    conexoes.SetParam(QStringLiteral("M1DID"), id);
    conexoes.Open();
    std::vector<std::vector<TConec>> rows(secao.size());
    for (conexoes.First(); !conexoes.Eof(); conexoes.Next()) {
        // A connection with an end outside this mesh is dropped here, which keeps the positions in
        // Para valid as indexes.
        const int de = IndiceDoId(conexoes.Fields(0).AsInteger());
        const int para = IndiceDoId(conexoes.Fields(1).AsInteger());
        if (de >= 0 && para >= 0)
            rows[de].push_back({para, conexoes.Fields(2).AsInteger()});
    }
    // Depth-first from every initial section, then from any section a cycle
    // keeps without an initial one; an explicit stack serves long rivers.
    std::vector<char> carregada(secao.size(), 0);
    // Initial sections come first, then every position; those already reached are skipped by
    // carregada, so the repeats do no harm.
    std::vector<int> ordem = fsecoesIniciais;
    for (int i = 0; i < static_cast<int>(secao.size()); ++i)
        ordem.push_back(i);
    for (int inicio : ordem) {
        if (carregada[inicio])
            continue;
        carregada[inicio] = 1;
        std::vector<std::pair<int, size_t>> pilha{{inicio, 0}};
        while (!pilha.empty()) {
            auto& [i, next] = pilha.back();
            if (next >= rows[i].size()) {
                pilha.pop_back();
                continue;
            }
            // next advances before the push below, since push_back may move the stack and leave
            // the references i and next dangling.
            const TConec c = rows[i][next++];
            auto& para = secao[i]->Para;
            // Of two rows joining the same pair of sections, only the first one read is kept, with
            // its sector.
            if (std::any_of(para.begin(), para.end(), [&c](const TConec& p) { return p.pos == c.pos; }))
                continue;
            para.push_back(c);
            if (!carregada[c.pos]) {
                carregada[c.pos] = 1;
                pilha.push_back({c.pos, 0});
            }
        }
    }
    // Filling the mesh is not an edit, so there is nothing to save yet.
    tipoAlteracao = 0;
}

// ---------------------------------------------------------------- editing

int TMesh1D::InsereSecao(int daSecao, int ateSecao, double x, double y)
{
    tipoAlteracao = 2;
    // The position the new section will have. Links to it are made before it is in the vector and
    // become valid with the push_back at the end.
    const int a = static_cast<int>(secao.size());
    // A negative daSecao starts a new river, and ateSecao -1 hangs the section below daSecao; with
    // both given, the link between them is split further down. The -1 in the new link means it has
    // no sector yet.
    if (daSecao < 0)
        fsecoesIniciais.push_back(a);
    else if (ateSecao == -1)
        secao[daSecao]->Para.push_back({a, -1});
    auto s = std::make_unique<TSecao1D>(this);
    s->Angulo = 45;
    s->Largura = 150;
    s->PosicionaMargens(x, y);
    // A negative id marks a section the database does not hold; salvaRede inserts such sections
    // and gives them their key.
    s->ID = -1;
    s->nome = nomeNovaSecao(a + 1);
    if (daSecao >= 0 && ateSecao != -1) {
        auto& para = secao[daSecao]->Para;
        const auto link =
            std::find_if(para.begin(), para.end(), [ateSecao](const TConec& c) { return c.pos == ateSecao; });
        if (link != para.end()) {
            // Splits the link and keeps its sector on both halves. If 3 leads to 5 in sector 8 and
            // the new section is 9, the result is 9 to 5 and 3 to 9, both in sector 8.
            s->Para.push_back({ateSecao, link->setID});
            link->pos = a;
        } else {
            // Not a link of daSecao: the new section follows daSecao alone.
            para.push_back({a, -1});
        }
    }
    secao.push_back(std::move(s));
    return a;
}

int TMesh1D::InsereConeccao(int daSecao, int paraSecao)
{
    tipoAlteracao = 2;
    // The target now has a section leading to it, so it can no longer be an initial one.
    const auto it = std::find(fsecoesIniciais.begin(), fsecoesIniciais.end(), paraSecao);
    if (it != fsecoesIniciais.end())
        fsecoesIniciais.erase(it);
    auto& para = secao[daSecao]->Para;
    // A section holds one link per target, so joining the same pair again adds nothing. Both
    // positions must be valid, as they are not checked.
    if (std::none_of(para.begin(), para.end(), [paraSecao](const TConec& c) { return c.pos == paraSecao; }))
        para.push_back({paraSecao, -1});
    return paraSecao;
}

void TMesh1D::RemoveSecao(int p)
{
    tipoAlteracao = 2;
    // A copy, because the link lists are changed below and section p itself is destroyed at the
    // end.
    const std::vector<TConec> abaixo = secao[p]->Para;
    const auto ini = std::find(fsecoesIniciais.begin(), fsecoesIniciais.end(), p);
    if (ini != fsecoesIniciais.end()) {
        if (abaixo.empty()) {
            fsecoesIniciais.erase(ini);
        } else {
            *ini = abaixo[0].pos;
            for (size_t k = 1; k < abaixo.size(); ++k)
                fsecoesIniciais.push_back(abaixo[k].pos);
        }
    } else {
        // Joins each section above p to those below it. If 2 leads to 4 and 4 to 5 and 6, removing
        // 4 turns the link 2 to 4 into 2 to 5 with its sector kept, and adds 2 to 6 without a
        // sector.
        for (auto& s : secao) {
            auto& para = s->Para;
            // k does not advance after an erase, because the next link has slid into its place.
            for (size_t k = 0; k < para.size();) {
                if (para[k].pos != p) {
                    ++k;
                    continue;
                }
                if (abaixo.empty()) {
                    para.erase(para.begin() + k);
                    continue;
                }
                // A link that already exists is not made twice (a section
                // holds one link per downstream section).
                auto liga = [&para](int alvo) {
                    return std::any_of(para.begin(), para.end(), [alvo](const TConec& c) { return c.pos == alvo; });
                };
                if (liga(abaixo[0].pos)) {
                    para.erase(para.begin() + k);
                } else {
                    para[k].pos = abaixo[0].pos;
                    ++k;
                }
                for (size_t m = 1; m < abaixo.size(); ++m)
                    if (!liga(abaixo[m].pos))
                        para.push_back({abaixo[m].pos, -1});
            }
        }
    }
    // Positions after p drop by one to match the erase below: with section 4 removed, links and
    // initial entries that said 5 now say 4. Leaving this out would make them point at the wrong
    // section.
    for (int& i : fsecoesIniciais)
        if (i > p)
            --i;
    for (auto& s : secao)
        for (TConec& c : s->Para)
            if (c.pos > p)
                --c.pos;
    secao.erase(secao.begin() + p);
}

bool TMesh1D::BuscaSecao(int comeco, int secaoID) const
{
    // Searches downstream from comeco for a section with the given id, the start included; a start
    // outside the vector finds nothing. Unsaved sections share the id -1, so that value matches
    // whichever is met first.
    if (comeco < 0 || comeco >= NumSecoes())
        return false;
    if (secao[comeco]->ID == secaoID)
        return true;
    std::vector<char> visto(secao.size(), 0);
    visto[comeco] = 1;
    std::vector<std::pair<int, size_t>> pilha{{comeco, 0}};
    while (!pilha.empty()) {
        auto& [i, next] = pilha.back();
        if (next >= secao[i]->Para.size()) {
            pilha.pop_back();
            continue;
        }
        const int alvo = secao[i]->Para[next++].pos;
        if (secao[alvo]->ID == secaoID)
            return true;
        // Marking each section once keeps a cycle in the river from running forever.
        if (!visto[alvo]) {
            visto[alvo] = 1;
            pilha.push_back({alvo, 0});
        }
    }
    return false;
}

bool TMesh1D::ExisteSegmentoAnormal(const TArrayTrechoRio& trechoRio) const
{
    for (const TTrechoRio& t : trechoRio) {
        const int sid = t.noInicial.toInt();
        const auto first = std::find_if(secao.begin(), secao.end(), [sid](const auto& s) { return s->ID == sid; });
        // A stretch whose initial node matches no section's id is passed over.
        if (first == secao.end())
            continue;
        for (const TConec& c : (*first)->Para) {
            // Length of the unbranched chain from the target.
            int comprimento = 0;
            // Remembers the sections already walked, so that a chain closing on itself comes to an
            // end.
            std::set<int> contadas;
            int k = c.pos;
            while (true) {
                ++comprimento;
                contadas.insert(k);
                // The chain stops at a river end, at a fork or at a section already counted.
                if (secao[k]->Para.size() != 1 || contadas.count(secao[k]->Para[0].pos))
                    break;
                k = secao[k]->Para[0].pos;
            }
            // A target that ends or forks at once has length 1 and makes the mesh abnormal; a
            // target followed by one more section has length 2 and passes.
            if (comprimento < 2)
                return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- writing back

bool TMesh1D::SalvaMalha()
{
    // Moved sections need only their own rows updated, so the network is left as stored.
    if (tipoAlteracao == 1) {
        salvaSecoes();
        tipoAlteracao = 0;
        return true;
    }
    // With no change pending there is nothing to write, and that counts as success.
    if (tipoAlteracao != 2)
        return true;
    try {
        salvaRede();
    } catch (const std::exception& e) {
        corvane::showMessageBox(
            nullptr, mtError,
            QString::fromUtf8("Não foi possível gravar a malha 1D %1: %2").arg(nome, QString::fromUtf8(e.what())));
        // tipoAlteracao stays at 2 after a failure, so the next call tries the whole write again.
        return false;
    }
    tipoAlteracao = 0;
    return true;
}

namespace {

void gravaPerfil(const TSecao1D& s, int se1id)
{
    // The profile is replaced as a whole: the old points go first, then the current ones are
    // inserted. The id comes as a parameter because a new section still carries -1 in its own ID
    // until the transaction commits.
    TADOQueryZv apaga = query(QStringLiteral("DELETE FROM PERFILSECAO1D WHERE SE1ID=:SE1ID"));
    apaga.SetParam(QStringLiteral("SE1ID"), se1id);
    apaga.ExecSQL();
    TADOQueryZv insere =
        query(QStringLiteral("INSERT INTO PERFILSECAO1D (SE1ID,PS1DISTANCIA,PS1PROFUNDIDADE,PS1RUGOSIDADE,PS1ORDEM) "
                             "VALUES (:SE1ID,:PS1DISTANCIA,:PS1PROFUNDIDADE,:PS1RUGOSIDADE,:PS1ORDEM)"));
    for (size_t k = 0; k < s.perfil.size(); ++k) {
        insere.SetParam(QStringLiteral("SE1ID"), se1id);
        insere.SetParam(QStringLiteral("PS1DISTANCIA"), s.perfil[k].distancia);
        insere.SetParam(QStringLiteral("PS1PROFUNDIDADE"), s.perfil[k].h);
        insere.SetParam(QStringLiteral("PS1RUGOSIDADE"), s.perfil[k].Rugosidade);
        // Numbers the points from 0 in the order of the vector.
        insere.SetParam(QStringLiteral("PS1ORDEM"), static_cast<int>(k));
        insere.ExecSQL();
    }
}

void gravaSecao(const TSecao1D& s, int se1id, bool comNomeETipo)
{
    // The short form writes only the margins. NOME and TIPO are bound below under the same
    // condition, because the parameters must match the statement chosen here.
    TADOQueryZv upd =
        query(comNomeETipo ? QStringLiteral("UPDATE SECAO1D SET SE1MARGEMDIRX=:DX,SE1MARGEMDIRY=:DY,SE1MARGEMESQX=:EX,"
                                            "SE1MARGEMESQY=:EY,SE1NOME=:NOME,SE1TIPO=:TIPO WHERE SE1ID=:SE1ID")
                           : QStringLiteral("UPDATE SECAO1D SET SE1MARGEMDIRX=:DX,SE1MARGEMDIRY=:DY,SE1MARGEMESQX=:EX,"
                                            "SE1MARGEMESQY=:EY WHERE SE1ID=:SE1ID"));
    upd.SetParam(QStringLiteral("DX"), s.XDireita);
    upd.SetParam(QStringLiteral("DY"), s.YDireita);
    upd.SetParam(QStringLiteral("EX"), s.XEsquerda);
    upd.SetParam(QStringLiteral("EY"), s.YEsquerda);
    if (comNomeETipo) {
        upd.SetParam(QStringLiteral("NOME"), s.nome);
        upd.SetParam(QStringLiteral("TIPO"), s.tipo);
    }
    upd.SetParam(QStringLiteral("SE1ID"), se1id);
    upd.ExecSQL();
}

} // namespace

void TMesh1D::salvaSecoes()
{
    for (auto& s : secao) {
        // 0 means unchanged, 1 means the section's row is to be written, and 2 means its profile
        // as well.
        if (s->tpModificacao <= 0)
            continue;
        gravaSecao(*s, s->ID, true);
        if (s->tpModificacao == 2)
            gravaPerfil(*s, s->ID);
        s->tpModificacao = 0;
    }
}

void TMesh1D::salvaRede()
{
    TADOConnectionZV& conn = ProjectConnection();
    // Everything up to the commit succeeds or fails together. The order matters: old connections
    // go first, then sections are updated, deleted and inserted, and the connections come last
    // because they need the new keys.
    conn.BeginTrans();
    // Ids and sectors reach the sections only once the transaction commits.
    std::vector<int> novoId(secao.size());
    std::vector<std::vector<int>> novoSetor(secao.size());
    try {
        TADOQueryZv cont = query(QStringLiteral("SELECT COUNT(SETID) FROM SETOR WHERE M1DID=:M1DID"));
        cont.SetParam(QStringLiteral("M1DID"), id);
        cont.Open();
        // The number of sectors before this save, used to name a new one: with 3 stored it becomes
        // Trecho-4.
        const int n = cont.Fields(0).AsInteger();
        cont.Close();
        // The connections are rewritten in full below, so the old rows must go, or they would be
        // doubled and could still name a deleted section.
        TADOQueryZv apagaCon = query(QStringLiteral("DELETE FROM CONECSECAO1D WHERE M1DID=:M1DID"));
        apagaCon.SetParam(QStringLiteral("M1DID"), id);
        apagaCon.ExecSQL();

        // Holds only the sections the database already knows; new ones have a negative id and are
        // inserted further down.
        std::map<int, const TSecao1D*> porId;
        for (const auto& s : secao)
            if (s->ID >= 0)
                porId[s->ID] = s.get();
        TADOQueryZv linhas = query(QStringLiteral("SELECT SE1ID FROM SECAO1D WHERE M1DID=:M1DID"));
        linhas.SetParam(QStringLiteral("M1DID"), id);
        linhas.Open();
        // Gathered first and deleted after the query is closed, so rows are not removed while it
        // is being read.
        std::vector<int> removidas;
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            const int sid = linhas.Fields(0).AsInteger();
            const auto it = porId.find(sid);
            // A stored row without a section in memory belongs to one removed by an edit. The
            // others get their margins written, and name and type only if the section was
            // modified.
            if (it == porId.end())
                removidas.push_back(sid);
            else
                gravaSecao(*it->second, sid, it->second->tpModificacao > 0);
            if (it != porId.end() && it->second->tpModificacao == 2)
                gravaPerfil(*it->second, sid);
        }
        linhas.Close();
        for (int sid : removidas) {
            // The profile points go before the section they belong to.
            TADOQueryZv del = query(QStringLiteral("DELETE FROM PERFILSECAO1D WHERE SE1ID=:SE1ID"));
            del.SetParam(QStringLiteral("SE1ID"), sid);
            del.ExecSQL();
            TADOQueryZv delS = query(QStringLiteral("DELETE FROM SECAO1D WHERE SE1ID=:SE1ID"));
            delS.SetParam(QStringLiteral("SE1ID"), sid);
            delS.ExecSQL();
        }
        TADOQueryZv ins = query(QStringLiteral(
            "INSERT INTO SECAO1D (SE1ID,SE1MARGEMDIRX,SE1MARGEMDIRY,SE1MARGEMESQX,SE1MARGEMESQY,M1DID,SE1NOME,SE1TIPO) "
            "VALUES (:SE1ID,:SE1MARGEMDIRX,:SE1MARGEMDIRY,:SE1MARGEMESQX,:SE1MARGEMESQY,:M1DID,:SE1NOME,:SE1TIPO)"));
        ins.setIdField(QStringLiteral("SE1ID"));
        for (size_t i = 0; i < secao.size(); ++i) {
            const TSecao1D& s = *secao[i];
            // Indexed by position, like the links, so that a link's pos can be turned into a
            // database key below. The list must be complete before the first connection is
            // written.
            novoId[i] = s.ID;
            if (s.ID >= 0)
                continue;
            ins.SetParam(QStringLiteral("SE1MARGEMDIRX"), s.XDireita);
            ins.SetParam(QStringLiteral("SE1MARGEMDIRY"), s.YDireita);
            ins.SetParam(QStringLiteral("SE1MARGEMESQX"), s.XEsquerda);
            ins.SetParam(QStringLiteral("SE1MARGEMESQY"), s.YEsquerda);
            ins.SetParam(QStringLiteral("M1DID"), id);
            ins.SetParam(QStringLiteral("SE1NOME"), s.nome);
            ins.SetParam(QStringLiteral("SE1TIPO"), s.tipo);
            ins.ExecSQL();
            // The new key is read back after the insert, and the profile on the next line needs
            // it.
            novoId[i] = static_cast<qint32>(ins.LastID());
            gravaPerfil(s, novoId[i]);
        }

        TADOQueryZv con =
            query(QStringLiteral("INSERT INTO CONECSECAO1D (DESE1ID,PARASE1ID,SETID,M1DID) "
                                 "VALUES (:DESE1ID,:PARASE1ID,:SETID,:M1DID)"));
        TADOQueryZv setor =
            query(QStringLiteral("INSERT INTO SETOR (SETID,SETNOME,M1DID) VALUES (:SETID,:SETNOME,:M1DID)"));
        setor.setIdField(QStringLiteral("SETID"));
        // One new sector serves all links without one in this save, and it is created only when
        // the first is met. With 3 sectors stored, two new links both go to Trecho-4.
        int setorNovo = -1;
        std::vector<char> visitada(secao.size(), 0);
        std::vector<int> ordem = fsecoesIniciais;
        for (int i = 0; i < static_cast<int>(secao.size()); ++i)
            ordem.push_back(i); // sections a cycle keeps without an initial one
        // The same walk as in carrega: each section is entered once, so each link is written once,
        // even in a cycle.
        for (int inicio : ordem) {
            if (visitada[inicio])
                continue;
            visitada[inicio] = 1;
            std::vector<std::pair<int, size_t>> pilha{{inicio, 0}};
            while (!pilha.empty()) {
                auto& [i, next] = pilha.back();
                if (next >= secao[i]->Para.size()) {
                    pilha.pop_back();
                    continue;
                }
                // Copies of the stack's values, since the push_back below may move the stack that
                // i and next refer to.
                const size_t k = next++;
                const int sec = i;
                const TConec& c = secao[sec]->Para[k];
                int setId = c.setID;
                if (setId < 0) {
                    if (setorNovo < 0) {
                        setor.SetParam(QStringLiteral("SETNOME"), QStringLiteral("Trecho-%1").arg(n + 1));
                        setor.SetParam(QStringLiteral("M1DID"), id);
                        setor.ExecSQL();
                        setorNovo = static_cast<qint32>(setor.LastID());
                    }
                    setId = setorNovo;
                }
                // Sized on the first link of a section; one without links keeps an empty list, and
                // the loop after the commit then has nothing to copy.
                if (novoSetor[sec].empty())
                    novoSetor[sec].resize(secao[sec]->Para.size(), -1);
                novoSetor[sec][k] = setId;
                con.SetParam(QStringLiteral("DESE1ID"), novoId[sec]);
                con.SetParam(QStringLiteral("PARASE1ID"), novoId[c.pos]);
                con.SetParam(QStringLiteral("SETID"), setId);
                con.SetParam(QStringLiteral("M1DID"), id);
                con.ExecSQL();
                if (!visitada[c.pos]) {
                    visitada[c.pos] = 1;
                    pilha.push_back({c.pos, 0});
                }
            }
        }
        conn.CommitTrans();
    } catch (...) {
        // Undoes the database work and passes the error on to SalvaMalha, which reports it. The
        // sections in memory still have their old ids and sectors.
        conn.RollbackTrans();
        throw;
    }
    // Reached only after the commit. Ids and sectors now go into memory and the map is rebuilt, as
    // edits may have changed the positions.
    secaoId_.clear();
    for (size_t i = 0; i < secao.size(); ++i) {
        TSecao1D& s = *secao[i];
        s.ID = novoId[i];
        s.flag = false;
        s.tpModificacao = 0;
        secaoId_[s.ID] = static_cast<int>(i);
        for (size_t k = 0; k < novoSetor[i].size(); ++k)
            s.Para[k].setID = novoSetor[i][k];
    }
}

// ---------------------------------------------------------------- stations

TEstModelo1D::TEstModelo1D(const TMesh1D& mesh, int malhaID, int modID, TTipoModelo1D tipo)
    : fMalha1D(malhaID), fModID(modID)
{
    // Both queries return their columns in the same order, so the loop can read section and name
    // from fields 0 and 3 for either kind of model.
    TADOQueryZv q = query(tipo == TTipoModelo1D::ModeloHidro1D
                              ? QStringLiteral("SELECT SE1ID,0,0,EH1NOME FROM ESTACAOPRADUN WHERE MH1ID=:MODID")
                              : QStringLiteral("SELECT SE1ID,0,0,EQ1NOME FROM ESTACAOSORVEL WHERE MT1ID=:MODID"));
    q.SetParam(QStringLiteral("MODID"), modID);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        TEstacao1D e;
        e.secaoID = q.Fields(0).AsInteger();
        e.nome = q.Fields(3).AsString();
        e.secao = mesh.IndiceDoId(e.secaoID);
        // A station whose section is not in the mesh is logged, when a log is there, and left out,
        // so each station kept has a valid section position.
        if (e.secao < 0) {
            if (AppControl)
                AppControl->AddLog(QString::fromUtf8("Estação %1 ignorada: a seção %2 não pertence à malha 1D %3.")
                                       .arg(e.nome)
                                       .arg(e.secaoID)
                                       .arg(malhaID));
            continue;
        }
        // The coordinates are taken now; a section moved later does not move its station.
        e.x = mesh.secao[e.secao]->GetXC();
        e.y = mesh.secao[e.secao]->GetYC();
        fEstacoes.push_back(e);
    }
}

} // namespace meshview
