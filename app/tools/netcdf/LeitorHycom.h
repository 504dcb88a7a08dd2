// The description of an ocean-model dataset: its offered variables (16-bit
// or 32-bit float), its latitude, longitude and depth axes and its time axis.
#pragma once

#include "NetcdfFile.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace corvane::netcdf {

struct VariavelHycom {
    QString descricao; // long_name + " - " + name
    QString nome;      // full name
    int rank = 0;
    int posicao = 0; // position in its dataset's list of variables
};

// The time axis of an open dataset (the variable and dimension "time").
// Raises "Calendário utilizado não foi reconhecido - %s." for a calendar other
// than gregorian, standard or proleptic_gregorian, "Erro ao buscar os
// tempos" and "Unidade do tempo utilizada não foi reconhecida".
std::vector<QDateTime> LeEixoTempoNetcdf(const NcDataset& ds);

class LeitorHycom {
public:
    // Binds the library and reads the description of the entry's dataset
    // for `year` (entry 2: its four sub-datasets in turn, axes from the last).
    // The lists hold what was read before a failure. The dataset opened last
    // stays open.
    void descreve(int entry, int year);

    int entrada() const { return entry_; }
    int ano() const { return year_; }
    const std::vector<VariavelHycom>& variaveis() const { return vars_; }
    const std::vector<double>& latitudes() const { return lat_; }
    // As the dataset stores them (0 to 360 east, or -180 to 180).
    const std::vector<double>& longitudes() const { return lon_; }
    // Kept from the previous dataset when this one has no "depth".
    const std::vector<double>& profundidades() const { return depth_; }
    // Whether the dataset described last had a "depth" axis.
    bool temProfundidade() const { return hasDepth_; }
    const std::vector<QDateTime>& tempos() const { return tempos_; }
    NcDataset& dataset() { return ds_; }
    void fecha() { ds_.close(); }

private:
    void leVariaveis();
    void leEixos();

    NcDataset ds_;
    int entry_ = -1, year_ = 0;
    bool hasDepth_ = false;
    std::vector<VariavelHycom> vars_;
    std::vector<double> lat_, lon_, depth_;
    std::vector<QDateTime> tempos_;
};

} // namespace corvane::netcdf
