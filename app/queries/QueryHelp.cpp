#include "QueryHelp.h"

#include "globalzv.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

QString queryHelpTopic(int n)
{
    return QStringLiteral("P_TFRMMOSTRACONSULTA_%1").arg(n);
}

void openQueryHelp(int n)
{
    const QString file = HelpFile();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(queryHelpTopic(n));
    QDesktopServices::openUrl(url);
}
