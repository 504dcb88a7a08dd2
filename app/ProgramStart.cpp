#include "ProgramStart.h"

#include "ProgramServices.h"
#include "ProgramWindows.h"
#include "QueryStart.h"

namespace corvane {

FormClasses installProgram()
{
    // The application control creates every window by its class name; the
    // main menu reaches the windows of higher layers through entry points.
    FormClasses classes = programFormClasses();
    registerProgramEntryPoints();
    // The mesh services and the model classes.
    installModelServices();
    // The generated menu of stored queries.
    installStoredQueries();
    return classes;
}

} // namespace corvane
