// The time-axis group of the variable mean-level graph dialog: four items
// in two columns, filled column by column (seconds and hours, then days and
// date).
#include "DialogosFronteira.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(ColunasNivelMedio, TimeAxisItemsFillTheFirstColumnFirst)
{
    TDialogoNivel d;
    QStringList porPosicao(4);
    DialogoDesenhaNivel(nullptr, d, {}, [&](QDialog& dlg) {
        auto* grupo = dlg.findChild<QGroupBox*>(QStringLiteral("rgrTipoTempoNV"));
        ASSERT_NE(grupo, nullptr);
        auto* grade = static_cast<QGridLayout*>(grupo->layout());
        for (QRadioButton* b : grupo->findChildren<QRadioButton*>()) {
            int linha, coluna, nl, nc;
            grade->getItemPosition(grade->indexOf(b), &linha, &coluna, &nl, &nc);
            porPosicao[coluna * 2 + linha] = b->text();
        }
        QTimer::singleShot(0, &dlg, &QDialog::reject);
    });
    // "&&" is one ampersand on the screen, not a mnemonic.
    EXPECT_EQ(porPosicao, (QStringList{"Segundos", "Horas", "Dias", "Data && Hora"}));
}
