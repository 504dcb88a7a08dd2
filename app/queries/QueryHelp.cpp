/*
 * Builds the numbered help topic names and hands topics to HtmlHelpTopic for opening.
 */
#include "QueryHelp.h"

#include "globalzv.h"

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
    HtmlHelpTopic(topic);
}
