// The shared file dialogs offer a window the file picked last in that
// window, never the file another window picked with the same dialog.
#include "FileDialogs.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QTimer>

namespace {

TEST(SharedFileDialog, OffersEachWindowOnlyTheFilePickedThere)
{
    QStringList oferecidos, respostas;
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        oferecidos << d.FileName();
        if (respostas.isEmpty() || respostas.front().isEmpty()) {
            if (!respostas.isEmpty())
                respostas.removeFirst();
            return false;
        }
        d.setFileName(respostas.takeFirst());
        return true;
    });
    struct Solta {
        ~Solta() { TFileDialogZv::setHook({}); }
    } solta;
    TFileDialogZv d(TFileDialogZv::Open, QStringLiteral("Seleciona Arquivo"), QStringLiteral("*.txt"), {});
    QDialog vento, batimetria, outraBatimetria;
    vento.setObjectName(QStringLiteral("dlgConverteVento"));
    batimetria.setObjectName(QStringLiteral("dlgInterpolar"));
    // The same dialog made anew for another use is the same window.
    outraBatimetria.setObjectName(QStringLiteral("dlgInterpolar"));

    // Shown over its window while that window is modal, as the program
    // shows both.
    const auto escolhe = [&](QDialog& janela, const QString& resposta) {
        respostas << resposta;
        bool escolhido = false;
        QTimer::singleShot(0, &janela, [&] {
            escolhido = d.Execute(&janela);
            janela.reject();
        });
        janela.exec();
        return escolhido;
    };
    EXPECT_TRUE(escolhe(vento, QStringLiteral("/dados/vento.txt")));
    EXPECT_TRUE(escolhe(batimetria, QStringLiteral("/dados/pontos.xyz")));
    EXPECT_FALSE(escolhe(vento, QString()));
    EXPECT_FALSE(escolhe(outraBatimetria, QString()));
    // A caller that names its own file has it preselected.
    d.setFileName(QStringLiteral("/dados/campo.txt"));
    EXPECT_FALSE(escolhe(vento, QString()));
    // Cancelled: the window keeps the file it picked before.
    EXPECT_FALSE(escolhe(vento, QString()));
    EXPECT_EQ(oferecidos, (QStringList{QString(), QString(), QStringLiteral("/dados/vento.txt"),
                                       QStringLiteral("/dados/pontos.xyz"), QStringLiteral("/dados/campo.txt"),
                                       QStringLiteral("/dados/vento.txt")}));
}

} // namespace
