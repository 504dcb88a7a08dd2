// The particle window and its dialogs at the screen size the test runs at
// (CTest runs it at 1366x768 and 1920x1080): every control visible at a
// usable size, no button box cut off, the window on the screen.
#include "DriftanFixture.h"

#include "LayoutCheck.h"
#include "PaginaFontesML.h"
#include "PaginaFronteiraML.h"
#include "PaginaRegioesML.h"

namespace drifttest {
namespace {

class LayoutDriftan : public DriftanTest {
protected:
    void modelos() override { modelo(101, QStringLiteral("NT")); }
};

TEST_F(LayoutDriftan, TheWindowAndItsDialogsFitTheScreen)
{
    TfrmDriftan& w = abre();
    const QStringList janela = testsupport::showAndCheckLayout(&w);
    EXPECT_TRUE(janela.isEmpty()) << janela.join("\n").toStdString();
    const std::initializer_list<QDialog*> dialogos = {&w.dlgConfigExec(),
                                                      &w.dlgMalha(),
                                                      w.paginaDe<TPaginaFontesML>()->dlgFonte,
                                                      w.paginaDe<TPaginaRegioesML>()->dlgRegiao,
                                                      w.paginaDe<TPaginaFronteiraML>()->dlgAlteraFronteiraTerra,
                                                      &w.dlgLimites()};
    for (QDialog* d : dialogos) {
        const QStringList problemas = testsupport::showAndCheckLayout(d);
        EXPECT_TRUE(problemas.isEmpty()) << d->objectName().toStdString() << ":\n"
                                         << problemas.join("\n").toStdString();
        d->hide();
    }
}

} // namespace
} // namespace drifttest
