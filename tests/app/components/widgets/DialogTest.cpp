// The dialog kept inside its window.
#include "DialogZv.h"
#include "PlainEdits.h"
#include "WidgetTestSupport.h"

#include <QTimer>

TEST(Dialog, ExecuteMovesControlsAndBringsThemBackInTabOrder)
{
    TFormZv owner;
    TDialogZv dlg(&owner);
    dlg.setObjectName("dlgOpcoes");
    dlg.setCaption("Opções");
    auto* first = new TEditZv(&dlg);
    auto* second = new TEditZv(&dlg);
    first->setGeometry(10, 10, 80, 20);
    ASSERT_EQ(first->nextInFocusChain(), second);

    int nested = -1;
    QString title;
    dlg.OnShow = [&](TFormZv* f) {
        EXPECT_EQ(first->parentWidget(), f);
        title = f->windowTitle();
        EXPECT_EQ(f->objectName(), "dlgOpcoes_Dlg");
        nested = dlg.Execute(); // a second dialog window is refused
        first->setText("12.5");
        QTimer::singleShot(0, &dlg, [&] { dlg.Close(mrOk); });
    };
    EXPECT_EQ(dlg.Execute(), mrOk);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(title, "Opções");
    EXPECT_EQ(first->parentWidget(), &dlg);
    EXPECT_EQ(second->parentWidget(), &dlg);
    EXPECT_EQ(first->text(), "12.5");
    EXPECT_EQ(first->geometry(), QRect(10, 10, 80, 20));
    EXPECT_EQ(first->nextInFocusChain(), second);
    EXPECT_EQ(dlg.FormInstance(), nullptr);
}

TEST(Dialog, DeniedDialogStillReturnsItsControls)
{
    TFormZv owner;
    TDialogZv dlg(&owner);
    auto* edit = new TEditZv(&dlg);
    dlg.S()->setAccessLevel(alDenied);
    EXPECT_THROW(dlg.Execute(), std::exception);
    EXPECT_EQ(edit->parentWidget(), &dlg);
    EXPECT_EQ(dlg.FormInstance(), nullptr);
    try {
        dlg.Show();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "This method cannot be called directly, use execute instead");
    }
}

TEST(Dialog, ModelessStaysUntilClosed)
{
    TFormZv owner;
    TDialogZv dlg(&owner);
    auto* edit = new TEditZv(&dlg);
    dlg.ExecuteModeless();
    ASSERT_TRUE(dlg.Visible());
    EXPECT_EQ(edit->window(), dlg.FormInstance());
    dlg.ExecuteModeless(); // nothing while one is open
    dlg.CloseModeless();
    EXPECT_FALSE(dlg.Visible());
    EXPECT_EQ(edit->parentWidget(), &dlg);
}
