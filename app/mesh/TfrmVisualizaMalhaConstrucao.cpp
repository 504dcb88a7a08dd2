// Building the mesh by clicking with the editing tool: the corners of a 2DH
// element (on existing nodes or new ones) until it closes, the sections and
// connections of a 1D network, the rubber band that shows the next sides,
// the profile of a clicked 1D section, and the view opened for the mesh
// form's editing.
#include "TfrmVisualizaMalha.h"

#include "Coordinates.h"

#include <QCoreApplication>

#include <algorithm>

namespace meshview {

namespace {

QString txt(const char* t)
{
    return QCoreApplication::translate("Corvane", t);
}

// The corner of the element holding node `no`, -1 for none.
int cantoDoNo(const TElemento& el, int no)
{
    for (int k = 0; k < el.numvertices; ++k)
        if (el.vertice[k] == no)
            return k;
    return -1;
}

double lado(TPosicao a, TPosicao b, TPosicao p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Whether the straight line through a and b separates the ends of segment
// c-d (the new fourth side would fold over the first one).
bool retaCruzaSegmento(TPosicao a, TPosicao b, TPosicao c, TPosicao d)
{
    return lado(a, b, c) * lado(a, b, d) < 0;
}

bool compartilhamElemento(const TNo& a, const TNo& b)
{
    return std::any_of(a.elemento.begin(), a.elemento.end(),
                       [&b](int e) { return std::find(b.elemento.begin(), b.elemento.end(), e) != b.elemento.end(); });
}

} // namespace

void TfrmVisualizaMalha::constroiElemento(int x, int y)
{
    const bool sobreNo = SobreNo >= 0 && SobreNo < static_cast<int>(NosM.size()) && NosM[SobreNo].indRegiao >= 0;
    TPosicao P;
    if (sobreNo)
        P = {NosM[SobreNo].x, NosM[SobreNo].y};
    else
        imgMapa->WindowToReal(x, y, P.x, P.y);
    const bool aberto = !Elementos.empty() && !Elementos.back().fechado;
    if (aberto && doNo > 0) {
        const TElemento& el = Elementos.back();
        if (sobreNo) {
            // A corner clicked again: the third one closes the triangle, the
            // first one closes it through its region; any other is refused.
            const int k = cantoDoNo(el, SobreNo);
            if (k >= 0 && !(k == 2 && el.numvertices == 3)) {
                if (!(k == 0 && el.numvertices >= 3))
                    Bipe();
                return;
            }
        }
        const TNo& atual = NosM[doNo - 1];
        if (quadtree && quadtree->ExisteElementosSobreReta(atual.x, atual.y, P.x, P.y)) {
            Bipe();
            return;
        }
        if (el.numvertices == 3) {
            TPosicao c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = {NosM[el.vertice[k]].x, NosM[el.vertice[k]].y};
            TPosicao novo = P;
            if (geografico)
                for (TPosicao* q : {&c[0], &c[1], &c[2], &novo})
                    GeoParaMetrico(origem, q->x, q->y);
            if (retaCruzaSegmento(c[2], novo, c[0], c[1]))
                Bipe();
        }
    }
    if (!aberto) {
        TElemento novo;
        novo.numvertices = 0;
        novo.fechado = false;
        Elementos.push_back(novo);
        ajustaVertice = false;
    }
    TElemento& el = Elementos.back();
    if (!sobreNo) {
        const int n = InsereNo(0, 0, P.x, P.y);
        NosM[n - 1].indRegiao = InsereRegiao(n - 1, 0, 0, 0);
        doNo = n;
    } else {
        doNo = SobreNo + 1;
        if (el.numvertices > 0 && pixel(P.x, P.y) != QPoint(x, y))
            ajustaVertice = true;
    }
    const bool fecha = el.numvertices == 3 && el.vertice[2] == doNo - 1;
    if (!fecha)
        el.vertice[el.numvertices++] = doNo - 1;
    PosIniDistX = P.x;
    PosIniDistY = P.y;
    if (el.numvertices == 4 || fecha) {
        FechaElemento(static_cast<int>(Elementos.size()), true);
        if (doNo > 0) {
            // The shape was refused: building goes on from the previous corner.
            PosIniDistX = NosM[doNo - 1].x;
            PosIniDistY = NosM[doNo - 1].y;
        }
        LimpaSobreposicao();
        AtualizaMapa();
        return;
    }
    elasticoConstrucao(x, y);
}

void TfrmVisualizaMalha::constroiRede1D(int x, int y)
{
    TMesh1D& m = *malha1D.front();
    if (SobreSecao1D < 0) {
        double X = 0, Y = 0;
        imgMapa->WindowToReal(x, y, X, Y);
        daSecao = m.InsereSecao(daSecao, -1, X, Y);
        AtualizaMapa();
        return;
    }
    if (SobreMalha1D != 0 || SobreSecao1D >= m.NumSecoes())
        return;
    if (daSecao < 0) {
        if (m.secao[SobreSecao1D]->Para.empty())
            daSecao = SobreSecao1D;
        return;
    }
    const std::vector<int>& iniciais = m.SecoesIniciais();
    if (std::find(iniciais.begin(), iniciais.end(), SobreSecao1D) == iniciais.end())
        return;
    m.InsereConeccao(daSecao, SobreSecao1D);
    daSecao = SobreSecao1D;
    AtualizaMapa();
}

void TfrmVisualizaMalha::fechaElementoAberto()
{
    if (!Elementos.empty() && !Elementos.back().fechado && Elementos.back().numvertices >= 3) {
        FechaElemento(static_cast<int>(Elementos.size()), true);
        LimpaSobreposicao();
        AtualizaMapa();
        return;
    }
    daSecao = -1;
    LimpaSobreposicao();
    PosFimDistY = 0;
}

// The sides built so far, and the lines from the current corner and from
// the first corner to the cursor; or the line from the current 1D section.
void TfrmVisualizaMalha::elasticoConstrucao(int x, int y)
{
    const QColor cor = ToQColor(cores.linha);
    const bool havia = !linhasSobrepostas_.empty();
    linhasSobrepostas_.clear();
    const QPoint cursor(x, y);
    if (doNo > 0 && doNo <= static_cast<int>(NosM.size()) && !Elementos.empty() && !Elementos.back().fechado) {
        const TElemento& el = Elementos.back();
        auto ponto = [this](int no) { return pixel(NosM[no].x, NosM[no].y); };
        for (int k = 0; k + 1 < el.numvertices; ++k)
            if (!compartilhamElemento(NosM[el.vertice[k]], NosM[el.vertice[k + 1]]))
                linhasSobrepostas_.push_back({QLine(ponto(el.vertice[k]), ponto(el.vertice[k + 1])), cor, 1});
        linhasSobrepostas_.push_back({QLine(ponto(doNo - 1), cursor), cor, 1});
        if (el.numvertices >= 2) {
            linhasSobrepostas_.push_back({QLine(ponto(el.vertice[0]), cursor), cor, 1});
            LinhaVisivel = true;
        }
        ajustaVertice = false;
    } else if (daSecao >= 0 && !malha1D.empty() && daSecao < malha1D.front()->NumSecoes()) {
        const TSecao1D& s = *malha1D.front()->secao[daSecao];
        linhasSobrepostas_.push_back({QLine(pixel(s.GetXC(), s.GetYC()), cursor), cor, 1});
    } else {
        if (havia)
            mostraSobreposicao();
        return;
    }
    PosFimDistX = x;
    PosFimDistY = y;
    mostraSobreposicao();
}

// The depth profile of the 1D section under the cursor, depths downwards.
void TfrmVisualizaMalha::mostraPerfilSecao()
{
    if (SobreMalha1D < 0 || SobreMalha1D >= static_cast<int>(malha1D.size()) || SobreSecao1D < 0 ||
        SobreSecao1D >= malha1D[SobreMalha1D]->NumSecoes())
        return;
    const TSecao1D& s = *malha1D[SobreMalha1D]->secao[SobreSecao1D];
    std::vector<QPointF> pontos;
    pontos.reserve(s.perfil.size());
    for (const TPerfil1D& p : s.perfil)
        pontos.push_back({p.distancia, -p.h});
    const QString titulo = txt("Seção") + QLatin1Char(' ') + s.nome;
    SobreSecao1D = -1;
    if (mostraPerfil)
        mostraPerfil(titulo, pontos);
}

void TfrmVisualizaMalha::MostraEdicaoMalha(int MalID, const TIntArray& NosSel, TEstadoEdicao& estado)
{
    TfrmVisualizaMalha& f = Instancia();
    f.MalhaID = MalID;
    f.ModeloHidroID = 0;
    // The mesh form edits the 2DH mesh alone: no 1D mesh of an earlier use.
    f.MalhaID1D.clear();
    f.nosSelecionados.clear();
    f.ConfiguraModo(TModoOperacao::EditarMalha, true);
    f.nosSelecionados = NosSel;
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.undo.Limpa();
    f.ShowModal();
    estado.NosM = &f.NosM;
    estado.Elementos = &f.Elementos;
    estado.otimiza = f.otimiza && !f.falhaCarga;
    estado.nosModificados = f.falhaCarga ? TIntArray{} : f.nosModificados;
    estado.nosSelecionados = f.nosSelecionados;
}

} // namespace meshview
