/*
 * Reads the test database back as text and runs the page tests with message boxes recorded and
 * answered Yes. The hook goes in after the project is built and comes out before it is torn down,
 * since it captures the fixture.
 */
#include "EntradasFixture.h"

#include "MessageDlg.h"
#include "SqliteStatement.h"
#include "TfrmModeloHidrodinamico.h"

namespace hydrotest {

QStringList EntradasProject::linhas(const QString& sql)
{
    corvane::SqliteStatement st(conn().handle(), sql);
    QStringList r;
    while (st.step()) {
        QStringList c;
        for (int i = 0; i < st.columnCount(); ++i) {
            const QVariant v = st.value(i);
            c << (v.isNull() ? QStringLiteral("-") : v.toString());
        }
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

QString EntradasProject::valor(const QString& sql)
{
    const QStringList r = linhas(sql);
    // No row gives a null string, while a NULL column gives "-".
    return r.isEmpty() ? QString() : r.front();
}

void PaginasProject::SetUp()
{
    EntradasProject::SetUp();
    corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
        caixas << r.text;
        return mrYes;
    });
}

void PaginasProject::TearDown()
{
    corvane::setMessageBoxHook({});
    EntradasProject::TearDown();
}

void PaginasProject::mostra(TfrmModeloHidrodinamico& w)
{
    w.show();
    // A failed ASSERT_TRUE leaves only this method, not the calling test.
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
}

} // namespace hydrotest
