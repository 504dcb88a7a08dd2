/*
 * Turns the lines of a text file into a sorted node list without repeats, then picks out the nodes
 * a region does not hold yet, a set difference that relies on both lists being ascending.
 */
#include "NosRegiaoArquivo.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "ImportLine.h"
#include "SharedRoutines.h"
#include "u_str.h"

#include <algorithm>
#include <iterator>

std::vector<int> LeNosRegiao(const QStringList& linhas, int totalNos)
{
    std::vector<int> nos;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (AllTrim(linhas[i]).isEmpty())
            continue;
        // Lines are numbered from 1 with the skipped blank ones counted, so the number matches the
        // file.
        TLinhaImportacao linha(linhas[i], static_cast<int>(i + 1));
        const int no = linha.inteiro(1);
        linha.confere();
        if (no < 1)
            throw corvane::ComponentError(traduz("Número de nó inválido."));
        if (no > totalNos)
            throw corvane::ComponentError(
                FormataPonto(traduz("O Número do nó não pode ser maior que o total de nós da malha (%s)."),
                             {QString::number(totalNos)}));
        nos.push_back(no);
    }
    std::sort(nos.begin(), nos.end());
    // unique drops adjacent repeats only, so the sort comes first: 7, 3, 7 ends as 3, 7.
    nos.erase(std::unique(nos.begin(), nos.end()), nos.end());
    return nos;
}

std::vector<int> NosNovosRegiao(const std::vector<int>& arquivo, const std::vector<int>& regiao)
{
    std::vector<int> novos;
    std::set_difference(arquivo.begin(), arquivo.end(), regiao.begin(), regiao.end(), std::back_inserter(novos));
    return novos;
}
