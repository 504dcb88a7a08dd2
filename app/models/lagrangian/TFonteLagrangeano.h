// The particle sources of a particle model as parallel arrays, one entry per
// source, in the layout the particle engine takes: loaded from the project
// database with their decay curves, checked before a run, and extended with
// the near-field sources and the initial regions, which the run treats as
// further sources.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class ModeloParticulas;
class TADOQueryZv;
class TMalha;
class TRegiaoLagrangeano;

class TFonteLagrangeano {
public:
    // One list check of Verifica: the sources for which `inclui` holds are
    // named in `texto` (its %1); `aplica` tells whether the check runs.
    struct Verificacao {
        int codCtrl;
        int codigo;
        QString texto;
        std::function<bool(const ModeloParticulas&)> aplica;
        std::function<bool(const TFonteLagrangeano&, int k, const ModeloParticulas&)> inclui;
    };
    // The list checks in their order (those between the curve-unit question
    // and the per-source element checks).
    static const std::vector<Verificacao>& verificacoes();

    int numFontes() const { return _numFontes; }
    // Sizes every per-source array to n, keeping the first entries.
    void setNumFontes(int n);
    int numDecai() const { return _numDecai; }
    void setNumDecai(int n);

    // Loads the sources of the model and estimates the particles a source
    // keeps alive at once (npm); a centre outside the mesh is reported (1026)
    // without stopping.
    void CarregaFontes(ModeloParticulas& ml);
    // The checks of a run; may correct FONPROFFONTE when the user agrees.
    void Verifica(ModeloParticulas& ml);
    void IncluiFontes(const TFonteLagrangeano& outras);
    void IncluiRegioes(const TRegiaoLagrangeano& regioes);

    // First curve point of source k in t and decai.
    int inicioCurva(int k) const;

    int32_t npm = 0;
    std::vector<int16_t> pluma, tolerancia, npc, ielipse, iti90, pfix, elemento;
    std::vector<int32_t> np, NumFonte;
    std::vector<double> xcf, ycf, ang, xf, yf, qe, valcond, velSed, til, tfl, ci, xk;
    std::vector<double> t, decai;
    std::vector<double> hc, Prof;
    std::vector<QString> nome;

private:
    void leFonte(int k, const TADOQueryZv& q, const TMalha& malha);
    void verificaElementos(ModeloParticulas& ml);

    int32_t _numFontes = 0;
    int32_t _numDecai = 0;
};
