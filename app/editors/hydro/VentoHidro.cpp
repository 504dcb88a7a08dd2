/*
 * Decides which wind buttons are usable, checks a node number and picks the coordinate format. The
 * functions are pure and hold no state, so the window can call them in any order.
 */
#include "VentoHidro.h"

#include "DelphiFormat.h"
#include "SchemaColumns.h"
#include "SqlDataset.h"

#include <QCoreApplication>

bool MapaVentoUsavelPeloTipo(int k, bool estacoesAbertas, int numEstacoes)
{
    return k != 0 && estacoesAbertas && numEstacoes != 1 && (k == 13 || k == 23);
}

bool MapaVentoUsavelPelasEstacoes(int k, int numEstacoes)
{
    return k == 23 && numEstacoes != 1;
}

bool RosaVentoUsavel(int k)
{
    return k == 21 || k == 23;
}

// The upper bound is inclusive: with 500 nodes, 500 passes and 501 is refused.
QString ChecaNoVento(const QVariant& nonumero, int totalNos)
{
    if (nonumero.isNull() || !nonumero.isValid())
        return {};
    const int no = nonumero.toInt();
    if (no == 0)
        return QCoreApplication::translate("Corvane", "O número do nó não pode ser 0.");
    if (no > totalNos)
        return Format(QCoreApplication::translate(
                          "Corvane", "O Número do nó não pode ser maior que o total de nós da malha (%s)."),
                      {QString::number(totalNos)});
    return {};
}

QString FormatoCoordenadasVento(bool geografica)
{
    // Degrees need more decimals: 0.00000001 degree is about a millimetre on the ground.
    return geografica ? QStringLiteral("#0.00000000") : QStringLiteral("#0.0000");
}
