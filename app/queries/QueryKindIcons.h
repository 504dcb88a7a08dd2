// The pictures of the run window's output-kind buttons: each kind drawn as
// the output it gives (a table, bubbles, arrows, a line, vertical or
// horizontal bars, an area, points, a pie, a logarithmic curve, a Gantt
// chart, a report page), so that the buttons tell themselves apart at a
// glance. The hint still names the kind.
#pragma once

#include <QIcon>

QIcon queryKindIcon(int bit);
