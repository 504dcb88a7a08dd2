// A copy of the state that the engine calls of one step change: arrays and
// scalars named once at the start of a run, copied before the step's first
// call and put back whole when a call fails, so the step can be repeated
// from exactly where it began. The copies are sized when an array is named
// (or changes size), so taking and restoring allocate nothing.
#pragma once

#include <cstddef>
#include <vector>

class InstantaneoPasso {
public:
    // Forgets every array and scalar named.
    void Limpa();
    // Names an array or scalar to keep; it must stay where it is (an array
    // may change its values, not move) until Limpa.
    void Acompanha(std::vector<double>& v);
    void Acompanha(double& x);
    // Copies every named array and scalar.
    void Guarda();
    // Puts back what Guarda copied.
    void Restaura();
    // Doubles copied by Guarda.
    std::size_t tamanho() const;

private:
    struct Copia {
        std::vector<double>* origem;
        std::vector<double> valores;
    };
    std::vector<Copia> fVetores;
    std::vector<double*> fEscalares;
    std::vector<double> fValoresEscalares;
};
