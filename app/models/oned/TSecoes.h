// The sections of a 1D mesh in the order the 1D hydrodynamic engine takes
// them: chain after chain along the connections, each section with its
// profile points, its three-section stencil and, at junctions, the two other
// sections that meet there. Read-only once loaded.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// A section key and its 0-based position in the arrays of its TSecoes.
struct TSecID {
    int32_t id = 0;
    int32_t pos = 0;
};

class TSecoes {
public:
    // Geometry errors of a loaded network (fcodErro).
    enum : int32_t {
        SemErro = 0,
        SecaoSemPerfil = 1, // some section has no profile point
        RedeInvalida = 2,   // the connections cannot be laid out as chains
    };

    TSecoes() = default;

    // Builds the network of mesh m1did from the database. A network that the
    // chains cannot place leaves fcodErro = RedeInvalida (the arrays keep
    // their size N, and every stored position stays within 0..N).
    void Carrega(int m1did);

    // |X(J3) - X(J1)|: the length the section's stencil spans.
    double GetDx(int sec) const;
    // Midpoint of the two bank points.
    double GetXC(int sec) const { return (fXDireita[sec] + fXEsquerda[sec]) / 2; }
    double GetYC(int sec) const { return (fYDireita[sec] + fYEsquerda[sec]) / 2; }
    int32_t GetID(int pos) const { return fid[pos].id; }
    // First position (network order) of the section, or -1.
    int BuscaPosicao(int32_t secaoID) const;
    int BuscaPosicao(const QString& nomeSecao) const;
    int BuscaPosicao(double x) const;

    int NumSecoes() const { return static_cast<int>(fid.size()); }
    int numPontos() const { return static_cast<int>(fRugosidade.size()); }
    const std::vector<QString>& nome() const { return fNome; }
    const std::vector<double>& X() const { return fX; }
    const std::vector<double>& XEsquerda() const { return fXEsquerda; }
    const std::vector<double>& YEsquerda() const { return fYEsquerda; }
    const std::vector<double>& XDireita() const { return fXDireita; }
    const std::vector<double>& YDireita() const { return fYDireita; }
    const std::vector<double>& Rugosidade() const { return fRugosidade; }

    // Per section (length N); references are 1-based positions, 0 = none.
    std::vector<TSecID> fid;
    std::vector<int32_t> fTipo, fPerfil, fPerfilInic, fCon1, fCon2, fJ1, fJ2, fJ3;
    std::vector<double> fXDireita, fYDireita, fXEsquerda, fYEsquerda, fX;
    std::vector<QString> fNome;
    // Profile points of every section, section after section.
    std::vector<double> fDistancia, fProfundidade, fRugosidade;
    int32_t fcodErro = SemErro;
};
