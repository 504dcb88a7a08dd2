// The in-memory form of one 1D mesh: a river network of cross-sections with
// their profiles and downstream connections, loaded from the project
// database, edited by the mesh view and written back; and the stations of a
// 1D model placed on it.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

namespace meshview {

class TMesh1D;

struct TConec {
    int pos = 0;    // index of the downstream section in the mesh's section array
    int setID = -1; // sector (river reach) of the link; -1 not yet assigned
};

struct TPerfil1D {
    double distancia = 0; // from the left bank towards the right bank
    double h = 0;         // depth
    double Rugosidade = 0;
};

class TSecao1D {
public:
    explicit TSecao1D(TMesh1D* owner) : FOwner(owner) {}

    double GetXC() const { return (XDireita + XEsquerda) / 2; }
    double GetYC() const { return (YDireita + YEsquerda) / 2; }
    // Move the section without turning it.
    void SetXC(double x);
    void SetYC(double y);
    // Bank points from a centre, `Angulo` and `Largura`.
    void PosicionaMargens(double xc, double yc);

    TMesh1D* FOwner;
    double XDireita = 0, YDireita = 0;
    double XEsquerda = 0, YEsquerda = 0;
    double Angulo = 0;     // degrees, left bank to right bank, counter-clockwise from x
    double Largura = 0;    // bank-to-bank width
    int tpModificacao = 0; // 0 unchanged, 1 moved, resized or renamed, 2 profile changed
    int ID = -1;           // SE1ID; -1 not yet stored
    QString nome;
    int tipo = 0;
    bool flag = false;
    std::vector<TConec> Para;
    std::vector<TPerfil1D> perfil;
};

struct TTrechoRio {
    QString nome;
    QString noInicial; // SE1ID of the reach's first section
    std::vector<int> trecho;
};
using TArrayTrechoRio = std::vector<TTrechoRio>;

struct TLimites {
    double minx = 0, miny = 0, maxx = 0, maxy = 0;
};

class TMesh1D {
public:
    // Loads mesh m1did from the project database.
    TMesh1D(int ind, int m1did);
    // An empty mesh that is not loaded (for building networks in memory).
    TMesh1D() = default;

    int InsereSecao(int daSecao, int ateSecao, double x, double y);
    int InsereConeccao(int daSecao, int paraSecao);
    void RemoveSecao(int posSecao);
    bool BuscaSecao(int comeco, int secaoID) const;
    bool ExisteSegmentoAnormal(const TArrayTrechoRio& trechoRio) const;
    // Writes the mesh back; a failed network rewrite is rolled back, reported
    // and leaves `tipoAlteracao` as it was (false then).
    bool SalvaMalha();

    int GetNumSecoes() const { return static_cast<int>(secao.size()); }
    int NumSecoes() const { return GetNumSecoes(); }
    const std::vector<int>& SecoesIniciais() const { return fsecoesIniciais; }
    const TLimites& Limites() const { return fLimites; }
    double HMax() const { return maximoH; }
    double HMin() const { return minimoH; }
    double RugMax() const { return maximaRug; }
    double RugMin() const { return minimaRug; }
    // The index of the section with the id, -1 when none was loaded with it.
    int IndiceDoId(int se1id) const;

    int tipoAlteracao = 0; // 0 unchanged, 1 sections changed, 2 network changed
    std::vector<int> fsecoesIniciais;
    std::vector<std::unique_ptr<TSecao1D>> secao;
    QString nome;
    int id = 0;
    int indice = 0;

private:
    void carrega();
    void salvaSecoes();
    void salvaRede();
    TLimites fLimites;
    double maximoH = -1.7976931348623157e308, minimoH = 1.7976931348623157e308;
    double maximaRug = -1.7976931348623157e308, minimaRug = 1.7976931348623157e308;
    std::map<int, int> secaoId_; // SE1ID -> index, as loaded
};

struct TEstacao1D {
    int secaoID = 0;
    int secao = 0;
    double x = 0, y = 0;
    QString nome;
};
using TEstacoes1D = std::vector<TEstacao1D>;

enum class TTipoModelo1D { ModeloHidro1D, modeloSORVEL };

class TEstModelo1D {
public:
    // Stations of a 1D hydrodynamic or transport model; a station on a
    // section the mesh does not hold is skipped and written to the log.
    TEstModelo1D(const TMesh1D& mesh, int malhaID, int modID, TTipoModelo1D tipo);
    int fMalha1D = 0;
    int fModID = 0;
    TEstacoes1D fEstacoes;
};

} // namespace meshview
