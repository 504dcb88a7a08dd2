/*
 * Saves a plot when given a file name, then removes the document from its application, possibly
 * destroying it.
 */
#include "MapProgramDocument.h"

#include "MapProgram.h"
#include "PlotDocument.h"

namespace corvane {

void Document::Close(int, const std::string& fileName)
{
    if (!fileName.empty())
        if (auto* plot = dynamic_cast<PlotDocument*>(this))
            plot->SaveAs(fileName);
    if (Application)
        Application->closeDocument(this);
}

} // namespace corvane
