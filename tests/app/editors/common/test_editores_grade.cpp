/*
 * Checks that a plain grid delegate and a formatted one both ask the row predicate given to
 * setEditavel before createEditor builds an editor.
 */
#include "EditoresGrade.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <memory>

// A row the grid may not edit gets no editor, whatever the cell's delegate.
TEST(EditoresGrade, ARowThatMayNotBeEditedGetsNoEditor)
{
    QStandardItemModel modelo(2, 1);
    modelo.setData(modelo.index(0, 0), 1.5);
    modelo.setData(modelo.index(1, 0), 2.5);
    QWidget pai;
    const QStyleOptionViewItem o;
    TDelegadoGrade simples(nullptr);
    TDelegadoFormato formato(nullptr, [] { return QStringLiteral("#0.0000"); });
    for (TDelegadoGrade* d : {&simples, static_cast<TDelegadoGrade*>(&formato)}) {
        d->setEditavel([](int linha) { return linha == 0; });
        // The test owns this editor, so the unique_ptr destroys it at the end of each pass, before
        // its parent pai goes.
        const std::unique_ptr<QWidget> primeira(d->createEditor(&pai, o, modelo.index(0, 0)));
        EXPECT_NE(primeira, nullptr);
        EXPECT_EQ(d->createEditor(&pai, o, modelo.index(1, 0)), nullptr);
    }
}
