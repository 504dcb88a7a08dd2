// Three consecutive samples of value series kept per node, read one step at a
// time from the database and interpolated by the parabola through them. The
// boundaries of the hydrodynamic model read their hydrographs through it: one
// query per series step, never one per model step.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class SeriesWindow {
public:
    // Fills `valores` (one entry per series, already holding the previous
    // step's values) with the samples of step `passo` (1-based).
    using LePasso = std::function<void(int32_t passo, std::vector<double>& valores)>;

    // `numSeries` series of `numPassos` samples each, sample 1 at t0, one
    // every `intervalo` seconds.
    void define(int32_t numSeries, int32_t numPassos, double t0, double intervalo);

    // Moves the window to cover `tempo`: the first call seeks the step of the
    // elapsed time, later calls read as many steps as the time has passed
    // (a model step longer than the interval never leaves the window behind).
    // Past the end it stays on the last three samples.
    void cobre(double tempo, const LePasso& le);

    // The parabola of series i at `tempo`, clamped into its three samples' range.
    double valor(int32_t i, double tempo) const;

    int32_t passoTempo() const { return fPassoTempo; }
    // Start of the window: the time of its oldest sample.
    double inicio() const { return fIntervalo * (fPassoTempo - 3) + fT0; }

private:
    void leProximo(const LePasso& le);

    int32_t fPassoTempo = 0;
    int32_t fNumPassos = 0;
    double fT0 = 0;
    double fIntervalo = 0;
    std::vector<double> bl1, bl2, bl3;
};
