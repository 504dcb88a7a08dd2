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
    openHelpTopic(queryHelpTopic(n));
}

void openHelpTopic(const QString& topic)
{
    const QString file = HelpFile();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(topic);
    QDesktopServices::openUrl(url);
}
