// The number cells of the mesh view's grids (densifiers, a 1D section's
// profile): a value shows as "#0.0000" with the user's decimal separator, a
// null cell shows nothing.
#pragma once

#include <QStyledItemDelegate>
#include <QVariant>

namespace meshview {

QString TextoCelulaGrade(const QVariant& valor);

class TFormatoNumeroGrade : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& valor, const QLocale& locale) const override;
};

} // namespace meshview
