// The program's side of the transport editor's imports: the window's own
// questions and error boxes, the program log, and a wait window whose Cancel
// rolls the import back.
#pragma once

#include "TextImport.h"

class TJanelaModelo;

TImportacaoUi UiImportacaoTransporte(TJanelaModelo& janela);

// Raises corvane::EAbort when the user cancelled the wait window.
void ConfereCancelamento(const TImportacaoUi& ui);
