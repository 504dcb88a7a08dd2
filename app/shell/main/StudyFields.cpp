/*
 * Sets the size and display width of the study name and base folder fields, skipping one the
 * dataset lacks.
 */
#include "StudyFields.h"

#include "SqlDataset.h"
#include "TField.h"

namespace corvane {

void setStudyFieldWidths(SqlDataset& ds)
{
    if (TField* f = ds.FindField(QStringLiteral("ESTNOME"))) {
        f->setSize(150);
        f->setDisplayWidth(150);
    }
    if (TField* f = ds.FindField(QStringLiteral("ESTDIRETORIOBASE"))) {
        f->setSize(250);
        f->setDisplayWidth(250);
    }
}

} // namespace corvane
