// Every kind of control a page can hold, of the library and plain Qt, as
// the tests of the edit lock make them, and whether the user can give a
// control anything (click, tick, pick, type, edit a cell).
#pragma once

#include "DBControls.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include <functional>
#include <vector>

namespace editortest {

struct TipoControle {
    const char* nome;
    std::function<QWidget*(QWidget*)> cria;
};

inline const std::vector<TipoControle>& tiposControle()
{
    static const std::vector<TipoControle> t = {
        {"QPushButton", [](QWidget* p) { return new QPushButton(QStringLiteral("botão"), p); }},
        {"QToolButton", [](QWidget* p) { return new QToolButton(p); }},
        {"QCheckBox", [](QWidget* p) { return new QCheckBox(p); }},
        {"QRadioButton", [](QWidget* p) { return new QRadioButton(p); }},
        {"QComboBox",
         [](QWidget* p) {
             auto* c = new QComboBox(p);
             c->addItems({QStringLiteral("a"), QStringLiteral("b")});
             return c;
         }},
        {"editable QComboBox",
         [](QWidget* p) {
             auto* c = new QComboBox(p);
             c->setEditable(true);
             return c;
         }},
        {"QSpinBox", [](QWidget* p) { return new QSpinBox(p); }},
        {"QDoubleSpinBox", [](QWidget* p) { return new QDoubleSpinBox(p); }},
        {"QDateEdit", [](QWidget* p) { return new QDateEdit(p); }},
        {"QLineEdit", [](QWidget* p) { return new QLineEdit(p); }},
        {"QPlainTextEdit", [](QWidget* p) { return new QPlainTextEdit(p); }},
        {"QTextEdit", [](QWidget* p) { return new QTextEdit(p); }},
        {"QSlider", [](QWidget* p) { return new QSlider(p); }},
        {"QTableView",
         [](QWidget* p) {
             auto* v = new QTableView(p);
             v->setModel(new QStandardItemModel(2, 2, v));
             return v;
         }},
        {"TBitBtnZv", [](QWidget* p) { return new TBitBtnZv(p); }},
        {"TSpeedButtonZv", [](QWidget* p) { return new TSpeedButtonZv(p); }},
        {"TCheckBoxZv", [](QWidget* p) { return new TCheckBoxZv(p); }},
        {"TRadioButtonZv", [](QWidget* p) { return new TRadioButtonZv(p); }},
        {"TComboBoxZv", [](QWidget* p) { return new TComboBoxZv(p); }},
        {"TEditZv", [](QWidget* p) { return new TEditZv(p); }},
        {"TMemoZv", [](QWidget* p) { return new TMemoZv(p); }},
        {"TSpinEditzv", [](QWidget* p) { return new TSpinEditzv(p); }},
        {"TDateEditZv", [](QWidget* p) { return new TDateEditZv(p); }},
    };
    return t;
}

// Whether the user can give `w` anything.
inline bool usavel(const QWidget* w)
{
    if (!w->isEnabled())
        return false;
    if (auto* v = qobject_cast<const QAbstractItemView*>(w))
        return v->editTriggers() != QAbstractItemView::NoEditTriggers;
    const QVariant soLeitura = w->property("readOnly");
    return !soLeitura.isValid() || !soLeitura.toBool();
}

// A control typed in: a line, text or spin edit.
inline bool ehCampo(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// Whether a field shows the read-only look the program gives it.
inline bool pareceSoLeitura(const QWidget* w)
{
    return w->palette().color(QPalette::Active, QPalette::Base) == QApplication::palette().color(QPalette::Button);
}

} // namespace editortest
