// The mesh records of the mesh view and a region quadtree over the mesh's
// bounding rectangle that indexes its elements (polygons of their 3 or 4
// corners) to find the element that holds a point and whether any element
// side crosses a segment.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace meshview {

struct TNo {
    double x = 0, y = 0;   // metres, or longitude and latitude in degrees
    double z = 0;          // depth h = -Z of the bed
    double rugosidade = 0; // bed roughness
    double diffase = 0;
    double angulo = 0;
    double talude = 0;
    double areaInfluencia = 0;
    double cotaAlag = 0;
    double nivelmedio = 0;
    int numero = 0;
    int tipoNoElem = 0; // 5 mid-side or centre node, 0 corner node
    int tipo = 0;       // 1 land, 2 open, 3 both, 0 interior
    QString TipoNo;
    QString TipoNoAberto;
    double vazao = 0;
    std::vector<int> elemento; // 0-based indices of the elements using the node
    int indRegiao = 0;         // -1 marks a deleted node
    bool Selecionado = false;
};
using TNos = std::vector<TNo>;

struct TElemento {
    // 0-based nodes in the order ELENO1..ELENO9: corners, mid-sides, centre; -1 empty.
    std::array<int, 9> vertice{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int numvertices = 3; // 3 for a 6-node triangle, 4 for a 9-node quadrilateral
    int indRegiao = 0;   // -1 marks a deleted element
    bool Selecionado = false;
    bool fechado = false;
    bool SelPorOutrosGrupos = false;
};
using TElementos = std::vector<TElemento>;
using pTNos = TNos*;
using pTElementos = TElementos*;

// Whether (x, y) lies in the element (on its border counts as inside).
bool PontoNoElemento(const TNos& nos, const TElemento& el, double x, double y);

class TQuadTree {
public:
    // The arrays are read through the pointers, so the index follows their
    // reallocation; element numbers are 1-based.
    TQuadTree(double xMinMalha, double yMinMalha, double xMaxMalha, double yMaxMalha, pTNos pNos,
              pTElementos pElementos, bool emLongLat);
    ~TQuadTree();
    TQuadTree(const TQuadTree&) = delete;
    TQuadTree& operator=(const TQuadTree&) = delete;

    void Insere(int ne);
    // Removes element ne from every leaf its current geometry reaches: remove
    // before its corners move and insert again afterwards.
    void Remove(int ne);
    // The number of an element containing the point, 0 for none.
    int QualElementoContemPonto(double x, double y) const;
    // Whether some element side crosses the segment away from the ends of both.
    bool ExisteElementosSobreReta(double xi, double yi, double xf, double yf) const;
    void Libera();

    // Leaves deeper than this keep every element that reaches them.
    static constexpr int kMaxLevel = 24;
    static constexpr int kLeafCapacity = 20;

    struct Node;
    const Node* Raiz() const { return fRaiz.get(); }

private:
    int quadrants(int ne, double mx, double my) const;
    void insere(double x0, double y0, int ne, Node* atual);
    bool remove(double x0, double y0, int ne, Node* atual);
    int pointQuery(double x0, double y0, double x, double y, const Node* atual) const;
    void segmentQuery(double x0, double y0, const double seg[4], const Node* atual, bool& found) const;
    bool segmentCrossesLeaf(const Node* leaf, const double seg[4]) const;
    double midX(double x0, int level) const;
    double midY(double y0, int level) const;

    double fXMinMalha, fYMinMalha, fXMaxMalha, fYMaxMalha;
    double fDistX, fDistY;
    std::unique_ptr<Node> fRaiz;
    pTNos fNos;
    pTElementos fElem;
    bool fEmLongLat;
};

struct TQuadTree::Node {
    bool inner = false;
    int level = 1;
    Node* parent = nullptr;
    std::vector<int> elements;                  // a leaf's element numbers in insertion order
    std::array<std::unique_ptr<Node>, 4> child; // upper-left, upper-right, lower-right, lower-left
};

} // namespace meshview
