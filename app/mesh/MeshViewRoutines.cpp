// The mesh check, isoline levels, element area, marker radius and substance
// list of the mesh view.
#include "MeshViewRoutines.h"

#include "DelphiFormat.h"
#include "MeshVerification.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace meshview {

namespace {

QString txt(const char* t)
{
    return QCoreApplication::translate("Corvane", t);
}

// Takes the corners from the first 3 or 4 slots of vertice, so mid-side nodes play no part. A
// corner index outside the node array fails the element before any coordinate is read through it.
bool elementoRuim(const TNos& nos, const TElemento& el)
{
    const int cantos = el.numvertices < 4 ? 3 : 4;
    double x[4], y[4];
    for (int k = 0; k < cantos; ++k) {
        if (el.vertice[k] < 0 || el.vertice[k] >= static_cast<int>(nos.size()))
            return true;
        x[k] = nos[el.vertice[k]].x;
        y[k] = nos[el.vertice[k]].y;
    }
    return CantosComAnguloRuim(x, y, cantos);
}

} // namespace

// Deleted elements are skipped but still counted in the numbering, so the numbers match positions
// in the array: failures at indices 0 and 3 give "1, 4, ".
QString ElementosComAngulosRuins(const TNos& nos, const TElementos& elementos)
{
    QString lista;
    for (size_t i = 0; i < elementos.size(); ++i) {
        if (elementos[i].indRegiao < 0)
            continue;
        if (elementoRuim(nos, elementos[i]))
            lista += QString::number(i + 1) + QStringLiteral(", ");
    }
    return lista;
}

QString MensagemVerificacao(const QString& lista)
{
    return Format(txt("O(s) elemento(s) %s possui(em) ângulo(s) interno(s) > 160° ou <20°"), {lista});
}

std::vector<double> NiveisIsolinhas(std::vector<double> valores)
{
    std::vector<double> niveis;
    if (valores.empty())
        return niveis;
    std::sort(valores.begin(), valores.end());
    const int ultimo = static_cast<int>(valores.size()) - 1;
    // The integer division is above 0 from ultimo = 20, that is from 21 values on. With 41 values,
    // ultimo is 40 and level i takes rank 2 * i, from the smallest value to the largest.
    if (ultimo / 20 > 0) {
        for (int i = 0; i <= 20; ++i)
            niveis.push_back(valores[static_cast<size_t>(Round(double(i) * ultimo / 20))]);
    } else {
        niveis = valores;
    }
    for (double& n : niveis)
        n += 0.0001;
    // The first level was already raised by 0.0001, so taking off 0.0002 leaves it that much below
    // the minimum: {1, 2, 3} becomes {0.9999, 2.0001, 3.0001}. The list cannot be empty here
    // because of the early return.
    niveis.front() -= 0.0002;
    return niveis;
}

double AreaElemento(const double* x, const double* y, int numvertices)
{
    // Gives twice the signed area of a triangle. The signs are kept until the sum, so clockwise
    // and anticlockwise corners give the same result; a 2 by 1 rectangle gives (2 + 2) / 2 = 2.
    auto tri = [&](int i, int j, int k) { return x[i] * (y[j] - y[k]) + x[j] * (y[k] - y[i]) + x[k] * (y[i] - y[j]); };
    if (numvertices < 4)
        return std::abs(tri(0, 1, 2)) / 2;
    return std::abs(tri(0, 1, 2) + tri(0, 2, 3)) / 2;
}

int RaioMarca(double fracaoLargura, double fracaoAltura, bool escalada, double fator)
{
    // A fraction of exactly 0.08 counts as not zoomed in and gives 2. When scaled, radius 4 with
    // factor 1.5 is 6.3, rounded to 6.
    int r = fracaoLargura < 0.08 || fracaoAltura < 0.08 ? 4 : 2;
    if (escalada)
        r = static_cast<int>(Round(r * fator * 1.05));
    return r;
}

// The slots do not follow the list order (10 comes before 7 and 6), so use the number of each pair
// and not its position. Kind 2 with varying salinity and constant temperature gives slots 0, 8 and
// 9.
std::vector<std::pair<QString, int>> SubstanciasDoModelo(int tp, bool SalConst, bool TempConst)
{
    if (tp == 0)
        return {{txt("Fluxo ou Conc."), 0}};
    if (tp == 20)
        return {{txt("Sed. ou SST"), 0}};
    auto em = [tp](std::initializer_list<int> tipos) {
        return std::find(tipos.begin(), tipos.end(), tp) != tipos.end();
    };
    std::vector<std::pair<QString, int>> lista;
    if (em({1, 4, 5}) || !SalConst)
        lista.push_back({txt("Salinidade"), 0});
    if (em({1, 5, 6}) || !TempConst)
        lista.push_back({txt("Temperatura"), 1});
    if (em({1, 3, 8})) {
        lista.push_back({txt("Amônio"), 2});
        lista.push_back({txt("Nitrato"), 3});
        lista.push_back({txt("Zooplâncton"), 4});
        lista.push_back({txt("Nitrogênio Orgânico"), 5});
        lista.push_back({txt("Clorofila"), 10});
    }
    if (em({1, 7, 8})) {
        lista.push_back({txt("Fósforo Orgânico"), 7});
        lista.push_back({txt("Fósforo Inorgânico"), 6});
    }
    if (em({1, 2})) {
        lista.push_back({txt("DBO"), 8});
        lista.push_back({txt("OD"), 9});
    }
    return lista;
}

} // namespace meshview
