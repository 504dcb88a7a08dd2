// The mesh view's profile dialog of a 1D section: the bottom along the
// section (distance from the left bank, -h) as a line chart, shown modally.
#pragma once

#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

class QDialog;

namespace meshview {

// Shows the dialog titled `titulo` with one chart point per profile point.
// `aoMostrar`, when given, is called with the dialog once it is shown (tests
// read it there and close it).
void MostraDlgPerfil(const QString& titulo, const std::vector<QPointF>& pontos,
                     const std::function<void(QDialog&)>& aoMostrar = {});

} // namespace meshview
