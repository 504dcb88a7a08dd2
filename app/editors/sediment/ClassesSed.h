// The sediment classes and bed regions of a model, apart from the window:
// the critical shear stress of a grain class, the tolerance suggestion, the
// checks of a class row, the rows that follow a new class or region, and the
// merge of a node list into a region.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TADOConnectionZV;

// The dimensionless grain diameter D* and the critical Shields parameter.
struct TTensaoCriticaSed {
    double dEstrela = 0; // D*
    double theta = 0;    // critical Shields parameter
    double tensao = 0;   // critical shear stress, N/m²
};
// `diametroMm` in mm, densities in kg/m³, `g` in m/s², `nu` in m²/s. All
// zero when the water or grain density or the viscosity is zero.
TTensaoCriticaSed TensaoCriticaSed(double diametroMm, double massaGraos, double massaAgua, double g, double nu);
// The critical Shields parameter of a D* (0 for D* = 0).
double ShieldsCritico(double dEstrela);

// The tolerance (%) suggested for class `foco` among the stresses of the
// grid's classes, in grid order.
double SugestaoToleranciaSed(const std::vector<double>& tensoes, int foco);

// The name of a class added to a list of `existentes` classes.
QString NomeNovaClasseSed(int existentes);
// The first failed check of a class row (empty when it passes).
QString ChecaClasseSed(double diametroMm, double massaGraos, double porosidade);

// The rows a new class needs: a 0 % composition row in each region of the
// model and a constant zero discharge per boundary node of the model on its
// mesh (the model's own boundary rows, which those discharges hang from).
void LinhasNovaClasseSed(TADOConnectionZV& c, int msdid, int malid, int clsid);
// The 0 % composition rows of a new region, one per class of the model.
void LinhasNovaRegiaoSed(TADOConnectionZV& c, int msdid, int funid);

// The sum of a region's class percentages; false when it has none.
bool TotalRegiaoSed(TADOConnectionZV& c, int funid, double& total);

// The node numbers of a region-node file, in file order: the first field of
// each non-blank line. Raises "Formato de arquivo incorreto" for a first
// field that is not an integer, "Número de nó inválido." past `totalNos`.
std::vector<int> LeNosRegiaoSed(const QStringList& linhas, int totalNos);

// Merges `nos` into region `funid`: nodes the region lacks are added, the
// rest stay; an empty list empties the region. Returns the nodes refused
// because another region of the model holds them, in list order.
std::vector<int> InsereNosRegiaoSed(TADOConnectionZV& c, int msdid, int malid, int funid, const std::vector<int>& nos);
// The picked selection of a region replaces its nodes (one transaction):
// nodes left out go, new ones come; nodes of other regions are refused and
// returned, as above.
std::vector<int> SubstituiNosRegiaoSed(TADOConnectionZV& c, int msdid, int malid, int funid,
                                       const std::vector<int>& nos);
// Moves `nos` of the model's other regions into region `funid`.
void TransfereNosRegiaoSed(TADOConnectionZV& c, int msdid, int malid, int funid, const std::vector<int>& nos);
// "7, 3, 5".
QString ListaNosSed(const std::vector<int>& nos);
