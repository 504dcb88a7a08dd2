// The incident waves of one wave propagation model: its frequencies (each
// with a tide level, a density variation and a number of directional
// components) and, per component, an amplitude and a direction in the
// propagation grid's frame; and the script row of a coupled run that
// replaces them by one wave.
//
// `freqs` holds wave periods in seconds (the REFDIFCOMPFREQUENCIA column
// RCFFREQUENCIA stores the period), which is what the propagation library
// takes and what the amplitude check compares against.
#pragma once

#include <cstdint>
#include <vector>

// One wave condition of a coupled propagation script.
struct TRoteiro {
    double tempo = 0;     // time at which the condition holds, s
    double amplitude = 0; // wave amplitude
    double periodo = 0;   // wave period, s
    double direcao = 0;   // incidence angle in the propagation grid, degrees
    double nivelMare = 0; // tide level
    int32_t IndMPO = 0;   // index into the script's list of propagation models
};

// What the wave components read of their propagation model.
struct TOndasModelo {
    int32_t mpoid = 0;          // RDFID of the model
    int32_t iwave = 0;          // wave-field type (RDFTIPOCAMPOONDA): 0 from another model, 1, 2, 3
    int32_t modeloAcoplado = 0; // RDFID of the model that feeds a type-0 model
    double nivelMareOnda = 0;   // tide level of every frequency of a type-3 model
    double anguloLTCNorte = 0;  // angle between the grid's LTC side and north, degrees
};

class TOndas {
public:
    // Reads the components of the model from the project database (bound
    // parameters): type 0 the frequencies of the feeding model, type 2 the
    // frequencies with 32 zero components each, types 1 and 3 the
    // frequencies and their components.
    explicit TOndas(const TOndasModelo& modelo);

    // One frequency with one component, taken from a script row.
    void AssimilaRoteiro(const TRoteiro& roteiro);

    int32_t GetNumFreqs() const { return static_cast<int32_t>(idfreqs.size()); }

    // The direction of a component as stored: 180 - (azimuth + LTC-to-north
    // angle), reduced modulo 360 with the sign of the value (-220 stays,
    // 400 becomes 40).
    static double DirecaoNaGrade(double azimute, double anguloLTCNorte);

    std::vector<double> amp;      // component j of frequency i at j * NumFreqs + i
    std::vector<double> dir;      // degrees, same layout
    std::vector<double> freqs;    // per frequency: period, s
    std::vector<double> tide;     // per frequency: tide level
    std::vector<double> edens;    // per frequency: density variation
    std::vector<int32_t> idfreqs; // per frequency: RCFID
    std::vector<int32_t> nwavs;   // per frequency: components, or the spreading factor of type 2
    int32_t _ncompwave = 0;       // components per frequency held in amp and dir
    int32_t _totalAmpl = 0;       // components read

private:
    void leOutroModelo(int32_t rdfid);
    void leProprias(const TOndasModelo& modelo);
};
