/*
 * Turns two grid rows into an approximate distance in kilometres and shows it on a label. The -1
 * that extensaoKm returns for a missing row can go straight to mostraExtensao, which shows it as
 * zero.
 */
#include "ExtensaoLimites.h"

#include "SharedRoutines.h"

#include <QLabel>

#include <cmath>

namespace corvane::netcdf {

double extensaoKm(const std::vector<double>& values, int i, int j, bool longitude)
{
    if (i < 0 || j < 0 || i >= static_cast<int>(values.size()) || j >= static_cast<int>(values.size()))
        return -1;
    double a = values[static_cast<size_t>(i)], b = values[static_cast<size_t>(j)];
    // Keeps a box across the 180 degree meridian short: 170 and -170 become 170 and 190, 20
    // degrees apart and not 340.
    if (longitude) {
        a = a < 0 ? a + 360 : a;
        b = b < 0 ? b + 360 : b;
    }
    return std::fabs(a - b) * 111.3;
}

QString textoExtensaoZero()
{
    return QString("Cerca de %1 km").arg("0");
}

void mostraExtensao(QLabel* label, double km)
{
    // The normal colour is taken from the parent, because the label's own palette may still hold
    // the red of an earlier call.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, km > 200 ? QColor(Qt::red)
                                     : label->parentWidget()
                                         ? label->parentWidget()->palette().color(QPalette::WindowText)
                                         : QPalette().color(QPalette::WindowText));
    label->setPalette(p);
    label->setText(km < 0 ? textoExtensaoZero() : QString("Cerca de %1 km").arg(FormataReal("#0.0", km)));
}

} // namespace corvane::netcdf
