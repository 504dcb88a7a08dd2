// The exchange files of a 1D mesh for the map program: the outline file
// "Secoes.BLN" (each section a 3-point line left bank, centre, right bank,
// then each link of the network a 2-point line between section centres), the
// names file and the section property file, and the layers they make in a
// plot document.
#pragma once

#include "ComposicaoMapa.h"
#include "Mesh1D.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace meshview {

// Every link (upstream, downstream section index) once, in the order of a
// walk from each initial section in list order along `Para`.
std::vector<std::pair<int, int>> LigacoesDaRede(const TMesh1D& malha);

// A profile point's position: from the left bank along the section's angle.
void PosicaoPontoPerfil(const TSecao1D& s, const TPerfil1D& p, double& x, double& y);

QStringList LinhasArqProp(const TMesh1D& malha, double difRN);
QStringList LinhasSecoesBLN(const TMesh1D& malha);
QStringList LinhasNomesSecoes(const TMesh1D& malha);

void MontaArqProp(const TMesh1D& malha, const QString& ArqProp, double difRN);

// The label layers' names, columns and placement.
struct TCamadaRotulo1D {
    QString nome;
    int coluna = 3;
    int casas = 0;
    int LabelPos = 1;
    double xOffset = 0, yOffset = 0;
    bool nomes = false; // from the names file (else the property file)
};
std::vector<TCamadaRotulo1D> CamadasRotulo1D(bool comNomes, bool comProf, bool comRug);

// Writes "Secoes.BLN" in the study's scratch folder (and the names and
// property files asked for) and adds the layers to the plot.
void DesenhaMalhaSurfer(const TMesh1D& malha, const TPlotDocument& docPost, double difRN, bool comNomes, bool comProf,
                        bool comRug, const QString& ArqNomeSecoes, const QString& ArqProp, const QString& fonte,
                        double tamFonte);

} // namespace meshview
