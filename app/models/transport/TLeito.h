// The bed of a cohesive-sediment model: its regions (critical erosion
// stress, dry density of the deposit, erosion limit, name), the region of
// each node and the strata of each region by depth. The model reads it to
// run; the transport editor reads it to turn stored depth changes into dry
// mass per area.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TLeito {
public:
    // Reads the bed of model mt2Id. With numNos >= 0 the node table has that
    // many entries and rows of other node numbers are ignored; otherwise it
    // grows to the largest node number listed.
    explicit TLeito(int mt2Id, int numNos = -1);

    // Dry density of the deposit of the region of node `no` (1-based); 0 for
    // a node in no region.
    double MassaSeca(int no) const;

    // Number of strata of all regions.
    int numEstratos() const { return static_cast<int>(fParamEstrat.size() / 3); }

    std::vector<int32_t> fQdtEstRegiao; // strata per region
    std::vector<int32_t> fRegiaoID;     // region ids, ascending
    std::vector<int32_t> fRegiaoNo;     // per node: 1-based region position, 0 none
    std::vector<double> fETC;           // critical erosion stress per region, N/m²
    std::vector<double> fMASSAESPSECO;  // dry density of the deposit per region, kg/m³
    std::vector<double> fLimiteErosao;  // erosion limit depth per region, m
    // Per stratum, regions in id order and by depth: bed depth (m), critical
    // stress (N/m²), bulk density (kg/m³).
    std::vector<double> fParamEstrat;
    std::vector<QString> fNomeRegiao;

private:
    void leRegioes(int mt2Id);
    void leNos(int mt2Id, int numNos);
    void leEstratos(int mt2Id);
};
