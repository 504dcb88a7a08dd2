// The node list of a bed region read from a text file, and the nodes of that
// list a region does not hold yet.
#pragma once

#include <QStringList>

#include <vector>

// The node numbers of the file's lines: a line blank after trimming is
// skipped, the first field of any other is an integer node number. A node
// above `totalNos` (the mesh's node count) raises "O Número do nó não pode ser
// maior que o total de nós da malha (%s)." with that count; a field that is
// not an integer raises "Formato de arquivo incorreto". The list comes back in
// ascending order (a file in any order reads the same), each node once.
std::vector<int> LeNosRegiao(const QStringList& linhas, int totalNos);

// The nodes of `arquivo` (ascending) that `regiao` (ascending) lacks, in order.
std::vector<int> NosNovosRegiao(const std::vector<int>& arquivo, const std::vector<int>& regiao);
