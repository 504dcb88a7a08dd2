// What the program's start-up installs of the stored queries: the builder
// of the main window's "&Consultas" menu, and the entry point of the query
// definition window.
#pragma once

namespace corvane {
void installStoredQueries();
void registerQueryEntryPoints();
} // namespace corvane
