// Nodes added to a cohesive bed region (from a file's node list), and the
// move of nodes that another region of the model holds. Each runs as one
// transaction on the project connection with bound values.
#pragma once

#include <QString>

#include <vector>

class TADOConnectionZV;

// The region, its model and the model's mesh.
struct TRegiaoLeito {
    int regiao = 0;
    int modelo = 0;
    int malha = 0;
};

// The region's node numbers in ascending order.
std::vector<int> NosDaRegiao(TADOConnectionZV& conexao, int regiao);

// Inserts each node of `nos` (which the region lacks); a node that another
// region of the model holds is not inserted and comes back, in order.
std::vector<int> InsereNosRegiao(TADOConnectionZV& conexao, const TRegiaoLeito& r, const std::vector<int>& nos);

// The region's nodes replaced by `nos` (a mesh-view selection): in one
// transaction its old nodes go and each node of `nos` is inserted, except
// those another region of the model holds, which come back in order.
std::vector<int> SubstituiNosRegiao(TADOConnectionZV& conexao, const TRegiaoLeito& r, const std::vector<int>& nos);

// Moves the nodes `nos` of the model's other regions to the region.
void TransfereNosRegiao(TADOConnectionZV& conexao, const TRegiaoLeito& r, const std::vector<int>& nos);

// "Os nós %s não foram inseridos pois já fazem parte de outra região. Deseja
// que eles mudem para esta região?" with the nodes joined by ", ".
QString PerguntaTransfereNosRegiao(const std::vector<int>& nos);
