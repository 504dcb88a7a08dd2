// The program's side of a text import: the data module's Yes/No question,
// the error box (over the wait window while it shows), the program log and
// the wait window.
#pragma once

#include "TextImport.h"

TImportacaoUi UiImportacaoDoPrograma();
