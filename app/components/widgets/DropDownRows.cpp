/*
 * Gives a combo box its row limit together with the style that makes the box honour it. One style
 * object, made at the first call, serves the boxes passed in here.
 */
#include "DropDownRows.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QProxyStyle>

namespace corvane {
namespace {

// The application's style, but for the list: dropped down, not popped up.
class DropDownStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

QStyle* dropDownStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        // Built from the style's name, because a QProxyStyle given the application's style object
        // would take ownership of it. setStyle takes no ownership, so qApp becomes the parent.
        style = new DropDownStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void setDropDownRows(QComboBox* combo, int rows)
{
    combo->setMaxVisibleItems(rows);
    combo->setStyle(dropDownStyle());
}

} // namespace corvane
