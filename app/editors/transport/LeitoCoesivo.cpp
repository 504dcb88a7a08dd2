/*
 * Two pure functions pick the Portuguese wording for a cohesive bed from one flag. Both must get
 * the same flag, or the column caption and the help would describe different bed types.
 */
#include "LeitoCoesivo.h"

#include "ConstrutorForm.h"

#include <QStringList>

QString RotuloTensaoErosao(bool estratificado)
{
    return estratificado ? traduz("T. de erosão (N/m²)") : traduz("T.crítica de erosão (N/m²)");
}

QString AjudaRegioesLeito(bool estratificado)
{
    // Each use of this empty entry becomes a blank line once the list is joined.
    const QString vazia;
    // Shared by both bed types, so the dry-density paragraphs explain both cases. The two empty
    // entries at the end set the closing section apart.
    QStringList l{
        traduz("Massa Específica seca:"),
        vazia,
        traduz("A massa específica seca é rD = (1 - p)rs, onde rs é a massa específica do grão de sedimento."),
        vazia,
        traduz("Para o caso de leito homogêneo, corresponde ao valor de massa específica seca do sedimento no "
               "leito. "),
        traduz("No caso de leito estratificado, corresponde à massa específica seca do sedimento recém-depositado."),
        vazia,
        traduz("Valores usuais são na faixa de 150 a 300 Kg/m³. Valor presumido é de 250 Kg/m³."),
        vazia,
        vazia,
        traduz("Limite de Erosão:"),
        vazia,
        traduz("Espessura do estoque de sedimento fino disponível para erosão na região; esgotado esse estoque, "
               "não há mais erosão."),
        vazia,
        traduz("O valor presumido desse parâmetro é de 1 m."),
        vazia,
        vazia,
    };
    // Only this last section depends on the bed: the presumed stress is 0.05 N/m² for fresh
    // deposits and 0.1 N/m² for a homogeneous bed.
    if (estratificado)
        l << traduz("Tensão de erosão do material depositado:") << vazia
          << traduz(
                 "Tensão a partir da qual o sedimento recém-depositado, ainda não consolidado, volta a ser "
                 "erodido.")
          << vazia << traduz("Valor presumido é de 0.05 N/m².");
    else
        l << traduz("Tensão Crítica de erosão") << vazia
          << traduz(
                 "Só haverá erosão de sedimentos se a tensão do escoamento for maior que a Tensão crítica de "
                 "erosão. Valores podem variar de 0.01 N/m² para lama fluida, até 10 N/m² para leitos em "
                 "estágios avançados de consolidação.")
          << traduz("Valor presumido é de 0.1 N/m².");
    // Newlines go between entries only, so the text ends without one.
    return l.join(QLatin1Char('\n'));
}
