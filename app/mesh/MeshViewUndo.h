// The undo list of the mesh view's editing: deleted and closed elements,
// moved nodes and node joins, taken back one record (one whole join) at a time.
#pragma once

#include <cstdint>
#include <vector>

namespace meshview {

class TDadosVisualizaMalha;

enum class TOperacoes : uint8_t {
    ApagaElemento = 0,
    CriaElemento = 1,
    JuntaNO = 2,
    AlterouPosicaoNO = 3,
    JuntaNOCont = 4,
    FezMalha = 5,
};

struct TPonto2D {
    double x = 0, y = 0;
};

class TUndo {
public:
    explicit TUndo(TDadosVisualizaMalha* frmVisualiza);

    void Limpa();
    void Insere(TOperacoes Operacao, int32_t objeto);
    void Insere(TOperacoes Operacao, int32_t objeto, double x, double y);
    void Insere(TOperacoes Operacao, int32_t objeto1, int32_t objeto2);
    void ApagaUltimo();
    // Takes back the last record; a join's further pairs go back with it.
    void Desfaz();

    std::vector<TOperacoes> Op;
    std::vector<int32_t> Obj;
    std::vector<int32_t> obj2;
    int32_t qtd = 0;
    std::vector<TPonto2D> posAntNo;
    TDadosVisualizaMalha* formulario;

private:
    void desfazUm();
};

} // namespace meshview
