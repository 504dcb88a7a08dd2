// What the program's start-up installs of the stored queries: the builder
// of the main window's "&Consultas" menu.
#pragma once

namespace corvane {
void installStoredQueries();
}
