// Element geometry of the finite-element mesh and plane polygons: element
// kinds from the connectivity, element centres, point location, the shape
// functions of the element kinds and point-in-polygon tests. No state: the
// model threads call these routines too.
#pragma once

#include <span>
#include <vector>

struct TPosicao {
    double x = 0;
    double y = 0;
};
using TPoligono = std::vector<TPosicao>;

// A vertex of a structure's outline.
struct TVertEstrut {
    double param = 0;
    double x = 0;
    double y = 0;
};
using TPoligEstrut = std::vector<TVertEstrut>;

// Connectivity is stored by columns: node k (1..9) of element e (1-based)
// sits at index (k - 1) * NumElementos + e - 1; 0 marks an empty position.
// The mesh object's array reserves 11 columns per element.
inline constexpr int kColunasConectividade = 11;

// Element kinds: 1 = 3-node triangle, 2 = 6-node triangle, 3 = 8-node
// quadrilateral, 4 = 9-node quadrilateral, 5 = 4-node quadrilateral.
int TipoElemento(int Elemento, int NumElementos, std::span<const int> Conectividade);

// Centre of an element; X and Y are indexed by node - 1.
void CentroElementoMalha(int Elemento, int NumElementos, std::span<const int> Conectividade, std::span<const double> X,
                         std::span<const double> Y, double& Xc, double& Yc);

// The first element, in numbering order, that contains (X0, Y0); 0 when none.
int LocalizaElemento(int NumElementos, double X0, double Y0, std::span<const double> X, std::span<const double> Y,
                     std::span<const int> Conectividade);

// Whether the element (of the mesh object's connectivity, 11 columns per
// element) contains the point, tested on its corners.
bool PontoNoElemento(int Elemento, double X0, double Y0, std::span<const int> Conectividade, std::span<const double> X,
                     std::span<const double> Y);

// Convex polygon of N = 3 or 4 corners; a point within 0.01 m^2 of the line
// of a side (inside the corners' box) counts as inside.
bool PontoNoPoligonoConvexo(double X0, double Y0, const double Xs[4], const double Ys[4], int N);
bool PontoNoQuadrilatero(double X0, double Y0, double X1, double X2, double X3, double X4, double Y1, double Y2,
                         double Y3, double Y4);

// Shape function of local node No at (Xi, Eta) for element kind Tipo; 0 for
// a node or kind outside the element tables.
double FuncaoForma(int No, double Xi, double Eta, int Tipo);

// Crossing-number tests: inside when a ray to +x crosses an odd number of sides.
bool PontoNoPoligono(const TPoligono& Poligono, double X0, double Y0);
bool PontoNoPoligonoEstrut(const TPoligEstrut& Poligono, double X0, double Y0);
